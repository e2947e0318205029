#include "app/polarisationsfenster.h"

#include "app/fensterplatz.h"
#include "app/modell.h"
#include "optics/anzeige.h"
#include "optics/zahlformat.h"
#include "optics/zustand.h"
#include "toolkit/scrollbar.h"
#include "toolkit/zeichenkette.h"
#include "toolkit/zugang.h"
#include "view/kurvenbild.h"

#include <QGridLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QKeyEvent>
#include <QLabel>
#include <QMouseEvent>
#include <QPainter>
#include <QPainterPath>
#include <QPushButton>
#include <QRadioButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <cmath>

namespace {

// A window of its own that the window manager keeps above the maximized main
// window (a dialog's stacking), yet modeless, resizable and maximizable.
constexpr Qt::WindowFlags Fensterart = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                       Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;

QString grad(double wert)
{
    return text(grad_beschriftung(winkel_text(wert)));
}

QString phase(double wert)
{
    return text(grad_beschriftung(phase_text(wert)));
}

QString anteil(double wert)
{
    return text(anteil_text(wert));
}

double regler_grad(const TScrollBar* regler)
{
    return regler->Position() / static_cast<double>(Drehregler_Teiler);
}

// A scrollbar like the main window's, so that the keys and what a screen
// reader hears are the same there and here.
TScrollBar* drehregler(QWidget* eltern, const char* name)
{
    auto* r = new TScrollBar(Qt::Horizontal, eltern);
    r->setObjectName(QLatin1String(name));
    r->setRange(0, Drehregler_Max);
    r->setSingleStep(Drehregler_Teiler);
    r->setPageStep(15 * Drehregler_Teiler);
    r->setWertteiler(Drehregler_Teiler);
    r->setMinimumWidth(120);
    return r;
}

// Also the names of their readouts' objects, so not translated there.
const char* const Strahlnamen[2] = {QT_TRANSLATE_NOOP("TPolarisationsfenster", "Reflektiert"),
                                    QT_TRANSLATE_NOOP("TPolarisationsfenster", "Gebrochen")};

// The state of a beam in words: what the readout and a screen reader say.
QString zustand_text(const TLichtzustand& z, bool unpolarisiert)
{
    if (!z.polarisationsgrad) return TPolarisationsfenster::tr("kein Licht");
    const double p = *z.polarisationsgrad;
    if (unpolarisiert) {
        if (anteil_text(p) == anteil_text(0)) return TPolarisationsfenster::tr("unpolarisiert");
        if (anteil_text(p) == anteil_text(1))
            return TPolarisationsfenster::tr("linear polarisiert, Azimut %1").arg(grad(z.azimut_grad));
        return TPolarisationsfenster::tr("teilweise polarisiert, Vorzugsrichtung %1").arg(grad(z.azimut_grad));
    }
    const QString chi = grad(std::abs(z.elliptizitaet));
    if (chi == grad(0)) return TPolarisationsfenster::tr("linear, Azimut %1").arg(grad(z.azimut_grad));
    const QString sinn = z.elliptizitaet > 0 ? TPolarisationsfenster::tr("dreht von parallel nach senkrecht")
                                             : TPolarisationsfenster::tr("dreht von senkrecht nach parallel");
    if (chi == grad(45)) return TPolarisationsfenster::tr("zirkular, %1").arg(sinn);
    return TPolarisationsfenster::tr("elliptisch, Azimut %1, Elliptizität %2, %3").arg(grad(z.azimut_grad), chi, sinn);
}

} // namespace

TEllipsenbild::TEllipsenbild(QWidget* eltern) : QWidget(eltern), strahlen_{}
{
    setObjectName(QStringLiteral("Ellipsen"));
    setMinimumSize(360, 100);
    zugang_rolle(this, QAccessible::Graphic);
    zugang_benennen(this, tr("Schwingungsform des einfallenden, reflektierten und gebrochenen Lichts"));
}

void TEllipsenbild::setzen(const TStrahl& einfall, const TStrahl& reflektiert, const TStrahl& gebrochen)
{
    strahlen_[0] = einfall;
    strahlen_[1] = reflektiert;
    strahlen_[2] = gebrochen;
    update();
}

void TEllipsenbild::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    maler.setRenderHint(QPainter::Antialiasing, true);
    maler.fillRect(rect(), Qt::white);
    const QString titel[3] = {tr("einfallend"), tr("reflektiert"), tr("gebrochen")};
    const QColor farben[3] = {QColor(200, 0, 0), QColor(0, 0, 200), QColor(128, 0, 0)};
    const double breite = width() / 3.0;
    const QFontMetricsF m(font());
    for (int i = 0; i < 3; ++i) {
        const TStrahl& s = strahlen_[i];
        const QRectF feld(breite * i, 0, breite, height());
        if (i > 0) {
            // A thin line between the beams, whose titles run close together.
            maler.setPen(QPen(QColor(210, 210, 210), 1));
            maler.drawLine(QPointF(feld.left(), 0), QPointF(feld.left(), height()));
        }
        // The intensity beside the title where both fit, else on a line of
        // its own at the foot.
        const TLichtzustand z = lichtzustand(s.stokes);
        const QString staerke = QStringLiteral("I = ") + anteil(z.intensitaet);
        const bool daneben = m.horizontalAdvance(titel[i] + QStringLiteral("  ") + staerke) + 8 <= breite;
        const double r = std::max(8.0, std::min(breite, height() - (daneben ? 1.5 : 2.5) * m.height()) / 2 - 8);
        const QPointF mitte(feld.center().x(), m.height() * 1.3 + r + 4);
        // ∥ to the right, ⊥ upwards.
        const auto punkt = [&](double parallel, double senkrecht) {
            return QPointF(mitte.x() + parallel * r, mitte.y() - senkrecht * r);
        };
        maler.setPen(QPen(QColor(180, 180, 180), 1));
        maler.drawLine(punkt(-1.05, 0), punkt(1.05, 0));
        maler.drawLine(punkt(0, -1.05), punkt(0, 1.05));
        maler.setPen(Qt::black);
        maler.drawText(QPointF(feld.left() + 4, m.ascent() + 2), titel[i]);
        if (daneben)
            maler.drawText(QRectF(feld.left(), 2, breite - 4, m.height()), Qt::AlignRight | Qt::AlignTop, staerke);
        else
            maler.drawText(QRectF(feld.left(), height() - m.height() - 2, breite, m.height()), Qt::AlignCenter,
                           staerke);
        maler.drawText(punkt(1.05, 0) + QPointF(2, m.ascent() / 2), QStringLiteral("\u2225"));
        maler.drawText(punkt(0, 1.05) + QPointF(4, m.ascent() / 2), QStringLiteral("\u22A5"));
        if (!z.polarisationsgrad) {
            maler.drawText(QRectF(feld.left(), mitte.y() - m.height(), breite, 2 * m.height()), Qt::AlignCenter,
                           tr("kein Licht"));
            continue;
        }
        maler.setBrush(Qt::NoBrush);
        // The path of the field's tip over one period. Light from an
        // unpolarised source is split into its polarised part, drawn as that
        // path, and its unpolarised rest, whose direction changes faster than
        // any path can show: a dotted circle. Both amplitudes are shares of
        // the beam's own, sqrt(P) and sqrt(1 - P), so each panel is full size.
        const double p = s.unpolarisiert ? *z.polarisationsgrad : 1.0;
        if (p < 1) {
            const double rest = std::sqrt(1 - p);
            maler.setPen(QPen(farben[i], 1.5, Qt::DotLine));
            maler.drawEllipse(mitte, rest * r, rest * r);
        }
        const double a = std::sqrt(p);
        if (a * r >= 1) {
            maler.setPen(QPen(farben[i], 2));
            const double theta = grad_in_bogen(z.azimut_grad);
            const double chi = grad_in_bogen(z.elliptizitaet);
            QPainterPath weg;
            const int schritte = 96;
            for (int k = 0; k <= schritte; ++k) {
                const double t = 2 * Pi * k / schritte;
                const double u = a * std::cos(chi) * std::cos(t), v = a * std::sin(chi) * std::sin(t);
                const QPointF q = punkt(u * std::cos(theta) - v * std::sin(theta),
                                        u * std::sin(theta) + v * std::cos(theta));
                if (k == 0)
                    weg.moveTo(q);
                else
                    weg.lineTo(q);
            }
            maler.drawPath(weg);
            if (std::abs(z.elliptizitaet) > 1) {
                // The sense of turning: an arrowhead where the path starts.
                const double u = a * std::cos(chi), dv = a * std::sin(chi);
                const QPointF spitze = punkt(u * std::cos(theta), u * std::sin(theta));
                const QPointF richtung = punkt(-dv * std::sin(theta), dv * std::cos(theta)) - mitte;
                const double laenge = std::hypot(richtung.x(), richtung.y());
                if (laenge > 0) {
                    const QPointF e = richtung / laenge * 9.0, q(-e.y() * 0.5, e.x() * 0.5);
                    maler.setBrush(farben[i]);
                    maler.drawPolygon(QPolygonF({spitze + e, spitze - q, spitze + q}));
                    maler.setBrush(Qt::NoBrush);
                }
            }
        }
        if (s.analysator_grad) {
            const double b = grad_in_bogen(*s.analysator_grad);
            maler.setPen(QPen(Qt::black, 1.5, Qt::DashLine));
            maler.drawLine(punkt(-1.1 * std::cos(b), -1.1 * std::sin(b)), punkt(1.1 * std::cos(b), 1.1 * std::sin(b)));
        }
    }
}

TPhasenflaeche::TPhasenflaeche(TModell& modell, QWidget* eltern) : QWidget(eltern), modell_(modell)
{
    setObjectName(QStringLiteral("Phasenbild"));
    setFocusPolicy(Qt::StrongFocus);
    setMinimumSize(320, 100);
    setCursor(Qt::CrossCursor);
    zugang_rolle(this, QAccessible::Graphic);
    zugang_benennen(this, tr("Phasen der Reflexion über dem Einfallswinkel"));
}

void TPhasenflaeche::folgen(int winkel_position, int brechzahl_position)
{
    if (brechzahl_position != brechzahl_position_) {
        brechzahl_position_ = brechzahl_position;
        kurven_ = phasenkurven_berechnen(regler_wert(Brechzahlregler, brechzahl_position));
    } else if (winkel_position == winkel_position_) {
        return;
    }
    winkel_position_ = winkel_position;
    update();
}

void TPhasenflaeche::paintEvent(QPaintEvent*)
{
    QPainter maler(this);
    if (kurven_.werte.empty()) {
        maler.fillRect(rect(), Qt::white);
        return;
    }
    phasenkurven_zeichnen(maler, QRectF(rect()), kurven_, regler_wert(Winkelregler, winkel_position_));
}

void TPhasenflaeche::mousePressEvent(QMouseEvent* ereignis)
{
    if (ereignis->button() != Qt::LeftButton) {
        QWidget::mousePressEvent(ereignis);
        return;
    }
    setFocus(Qt::MouseFocusReason);
    const double g = winkel_bei(QRectF(rect()), ereignis->position().x());
    modell_.winkel_setzen(static_cast<int>(std::lround(g * Winkelregler.Teiler)));
}

void TPhasenflaeche::keyPressEvent(QKeyEvent* ereignis)
{
    if (!modell_.winkeltaste(*ereignis)) QWidget::keyPressEvent(ereignis);
}

TPolarisationsfenster::TPolarisationsfenster(QWidget* hauptfenster, TModell& modell, TSkalierung skalierung)
    : QWidget(hauptfenster, Fensterart), modell_(modell), skalierung_(skalierung)
{
    setObjectName(QStringLiteral("Polarisationsfenster"));
    setWindowTitle(tr("Polarisation"));
    // A window of its own to a screen reader, as the other Extras windows.
    zugang_rolle(this, QAccessible::Window);
    zugang_benennen(this, windowTitle());

    // The incident light.
    auto* einfall = new QGroupBox(tr("Einfallendes Licht"), this);
    Unpolarisiert = new QRadioButton(tr("&unpolarisiert"), einfall);
    Unpolarisiert->setObjectName(QStringLiteral("Unpolarisiert"));
    Linear = new QRadioButton(tr("&linear polarisiert, Azimut ψ:"), einfall);
    Linear->setObjectName(QStringLiteral("Linear"));
    Unpolarisiert->setChecked(true);
    Psi = drehregler(einfall, "Psi");
    Psi->setValue(45 * Drehregler_Teiler);
    PsiWert = new QLabel(einfall);
    PsiWert->setObjectName(QStringLiteral("PsiWert"));
    auto* einfall_zeilen = new QGridLayout(einfall);
    einfall_zeilen->addWidget(Unpolarisiert, 0, 0, 1, 3);
    einfall_zeilen->addWidget(Linear, 1, 0);
    einfall_zeilen->addWidget(Psi, 1, 1);
    einfall_zeilen->addWidget(PsiWert, 1, 2);
    einfall_zeilen->setColumnStretch(1, 1);

    // The two analysers.
    auto* analysatoren = new QGroupBox(tr("Analysator, Winkel φ gegen die Einfallsebene"), this);
    auto* analysator_zeilen = new QGridLayout(analysatoren);
    const auto analysator = [&](int zeile, const QString& beschriftung, const char* name, TScrollBar*& regler,
                                QLabel*& wert, QPushButton*& dunkel) {
        regler = drehregler(analysatoren, name);
        auto* label = new QLabel(beschriftung, analysatoren);
        label->setBuddy(regler);
        wert = new QLabel(analysatoren);
        wert->setObjectName(QLatin1String(name) + QStringLiteral("Wert"));
        dunkel = new QPushButton(tr("dunkelste Stellung"), analysatoren);
        dunkel->setObjectName(QStringLiteral("Dunkel") + QLatin1String(name + 3));
        // The label above its slider keeps the window narrow enough to stand
        // beside the picture on a screen 1600 pixels wide.
        analysator_zeilen->addWidget(label, 2 * zeile, 0, 1, 3);
        analysator_zeilen->addWidget(regler, 2 * zeile + 1, 0);
        analysator_zeilen->addWidget(wert, 2 * zeile + 1, 1);
        analysator_zeilen->addWidget(dunkel, 2 * zeile + 1, 2);
    };
    analysator(0, tr("im &reflektierten Strahl:"), "PhiReflektiert", PhiReflektiert, PhiReflektiertWert,
               DunkelReflektiert);
    analysator(1, tr("im &gebrochenen Strahl:"), "PhiGebrochen", PhiGebrochen, PhiGebrochenWert, DunkelGebrochen);
    analysator_zeilen->setColumnStretch(0, 1);
    zugang_benennen(DunkelReflektiert, tr("Analysator im reflektierten Strahl auf die dunkelste Stellung drehen"));
    zugang_benennen(DunkelGebrochen, tr("Analysator im gebrochenen Strahl auf die dunkelste Stellung drehen"));

    // The readouts.
    auto* werte = new QGroupBox(tr("Werte"), this);
    auto* tabelle = new QGridLayout(werte);
    const QString spalten[4] = {QStringLiteral("I\u22A5"), QStringLiteral("I\u2225"), tr("Polarisationsgrad"),
                                tr("hinter dem Analysator")};
    for (int s = 0; s < 4; ++s) {
        auto* kopf = new QLabel(QStringLiteral("<b>%1</b>").arg(spalten[s]), werte);
        kopf->setWordWrap(true);
        tabelle->addWidget(kopf, 0, s + 1);
    }
    // Each beam's numbers, and under them its state in words (the column
    // "Schwingungsform"), which needs the row's width.
    for (int b = 0; b < 2; ++b) {
        tabelle->addWidget(new QLabel(tr(Strahlnamen[b]), werte), 2 * b + 1, 0);
        for (int s = 0; s < 5; ++s) {
            Werte[b][s] = new QLabel(werte);
            Werte[b][s]->setObjectName(QStringLiteral("%1%2").arg(QString::fromUtf8(Strahlnamen[b])).arg(s));
            Werte[b][s]->setTextFormat(Qt::PlainText);
            Werte[b][s]->setFocusPolicy(Qt::TabFocus);
            if (s < 4)
                tabelle->addWidget(Werte[b][s], 2 * b + 1, s + 1);
            else
                tabelle->addWidget(Werte[b][s], 2 * b + 2, 1, 1, 4);
        }
    }
    Werte[0][4]->setWordWrap(true);
    Werte[1][4]->setWordWrap(true);
    tabelle->setColumnStretch(4, 1);
    Phasen = new QLabel(werte);
    Phasen->setObjectName(QStringLiteral("Phasen"));
    Phasen->setTextFormat(Qt::PlainText);
    Phasen->setWordWrap(true);
    Phasen->setFocusPolicy(Qt::TabFocus);
    tabelle->addWidget(Phasen, 5, 0, 1, 5);
    // Why the intensities are half the reflectivities of the main window.
    auto* haelfte = new QLabel(tr("Unpolarisiert trägt jede Schwingungsrichtung die Hälfte: I⊥ = R⊥ / 2, I∥ = R∥ / 2 "
                                  "(gebrochen T⊥ / 2, T∥ / 2)."),
                               werte);
    haelfte->setObjectName(QStringLiteral("Haelfte"));
    haelfte->setWordWrap(true);
    tabelle->addWidget(haelfte, 6, 0, 1, 5);

    Ellipsen = new TEllipsenbild(this);
    Phasenbild = new TPhasenflaeche(modell, this);

    Schliessen = new QPushButton(tr("Schließen"), this);
    Schliessen->setObjectName(QStringLiteral("Schliessen"));
    zugang_benennen(Schliessen, tr("Polarisationsfenster schließen"));
    connect(Schliessen, &QPushButton::clicked, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);
    auto* hinweis = new QLabel(tr("Die Pfeiltasten, Bild auf/ab, Pos 1 und Ende drehen den gewählten "
                                  "Schieber; im Phasenbild stellen sie den Einfallswinkel ein."),
                               this);
    hinweis->setWordWrap(true);
    // Small, so that the window fits below the angle panel.
    QFont klein = hinweis->font();
    klein.setPointSizeF(klein.pointSizeF() * 0.85);
    hinweis->setFont(klein);

    auto* unten = new QHBoxLayout;
    unten->addWidget(hinweis, 1);
    unten->addWidget(Schliessen, 0, Qt::AlignBottom);
    auto* spalte = new QVBoxLayout(this);
    // Tight margins, so that the window fits below the main window's angle
    // panel on a screen of 1600 x 1000, clear of the picture.
    spalte->setSpacing(skalierung_(4));
    spalte->setContentsMargins(skalierung_(6), skalierung_(6), skalierung_(6), skalierung_(6));
    for (QGridLayout* gitter : {einfall_zeilen, analysator_zeilen, tabelle}) {
        gitter->setContentsMargins(skalierung_(6), skalierung_(4), skalierung_(6), skalierung_(4));
        gitter->setVerticalSpacing(skalierung_(2));
    }
    spalte->addWidget(einfall);
    spalte->addWidget(analysatoren);
    spalte->addWidget(werte);
    spalte->addWidget(Ellipsen, 2);
    spalte->addWidget(Phasenbild, 3);
    spalte->addLayout(unten);

    QWidget* reihe[] = {Unpolarisiert, Linear,          Psi,         PhiReflektiert, DunkelReflektiert,
                        PhiGebrochen,  DunkelGebrochen, Werte[0][0], Werte[0][1],    Werte[0][2],
                        Werte[0][3],   Werte[0][4],     Werte[1][0], Werte[1][1],    Werte[1][2],
                        Werte[1][3],   Werte[1][4],     Phasen,      Phasenbild,     Schliessen};
    for (std::size_t i = 1; i < std::size(reihe); ++i) setTabOrder(reihe[i - 1], reihe[i]);

    Ansage = new TAnsage(this);
    Fokusrahmen = new TFokusrahmen(this);
    connect(Psi, &QScrollBar::valueChanged, this, [this] {
        anzeigen();
        ansagen(Psi->accessibleName());
    });
    for (TScrollBar* r : {PhiReflektiert, PhiGebrochen})
        connect(r, &QScrollBar::valueChanged, this, [this, r] {
            anzeigen();
            ansagen(r->accessibleName() + QStringLiteral(", ") + r->accessibleDescription());
        });
    connect(Unpolarisiert, &QRadioButton::toggled, this, &TPolarisationsfenster::anzeigen);
    connect(DunkelReflektiert, &QPushButton::clicked, this, [this] { dunkelste_stellung(0); });
    connect(DunkelGebrochen, &QPushButton::clicked, this, [this] { dunkelste_stellung(1); });

    // Narrow and short enough to stand below the main window's angle panel
    // on a screen of 1600 x 1000, beside the picture.
    resize(skalierung_(440), skalierung_(690));
}

TEinfall TPolarisationsfenster::einfall() const
{
    return {Unpolarisiert->isChecked(), regler_grad(Psi)};
}

TStokes TPolarisationsfenster::strahl(int welcher) const
{
    return welcher == 0 ? reflektiert_stokes(polarisation_.amplituden, einfall())
                        : gebrochen_stokes(polarisation_.amplituden, einfall());
}

void TPolarisationsfenster::dunkelste_stellung(int welcher)
{
    const int position = static_cast<int>(std::lround(dunkelste_stellung_grad(strahl(welcher)) * Drehregler_Teiler));
    TScrollBar* regler = welcher == 0 ? PhiReflektiert : PhiGebrochen;
    regler->setPosition(position % Drehregler_Max);
    // Said also when it stood there already.
    ansagen(regler->accessibleName() + QStringLiteral(", ") + regler->accessibleDescription());
}

void TPolarisationsfenster::folgen()
{
    polarisation_ = polarisation_berechnen(winkel_aus_position(modell_.winkel_position()),
                                           regler_wert(Brechzahlregler, modell_.brechzahl_position()));
    Phasenbild->folgen(modell_.winkel_position(), modell_.brechzahl_position());
    anzeigen();
    // Set from here (the phase plot) or from the main window: the phases are
    // what this window adds.
    ansagen(Phasen->accessibleName());
}

void TPolarisationsfenster::ansagen(const QString& was)
{
    // Only while this window is in use; the main window says its own.
    if (!isActiveWindow()) return;
    Ansage->nach_ruhe([this, was] { return isActiveWindow() ? was : QString(); });
}

void TPolarisationsfenster::anzeigen()
{
    const TEinfall licht = einfall();
    Psi->setEnabled(!licht.unpolarisiert);
    PsiWert->setText(grad(regler_grad(Psi)));
    zugang_benennen(Psi, tr("Azimut des einfallenden Lichts %1").arg(PsiWert->text()),
                    tr("0 ° schwingt parallel, 90 ° senkrecht zur Einfallsebene"));
    zugang_benennen(Unpolarisiert, tr("Einfallendes Licht unpolarisiert"));
    zugang_benennen(Linear, tr("Einfallendes Licht linear polarisiert"));

    const TAmplituden& a = polarisation_.amplituden;
    TScrollBar* regler[2] = {PhiReflektiert, PhiGebrochen};
    QLabel* reglerwert[2] = {PhiReflektiertWert, PhiGebrochenWert};
    TEllipsenbild::TStrahl bilder[3];
    bilder[0] = {einfall_stokes(licht), licht.unpolarisiert, std::nullopt};
    for (int b = 0; b < 2; ++b) {
        const TStokes s = strahl(b);
        const TLichtzustand z = lichtzustand(s);
        const double phi = regler_grad(regler[b]);
        reglerwert[b]->setText(grad(phi));
        const bool licht_da = z.polarisationsgrad.has_value();
        const QString texte[5] = {anteil((s.S0 - s.S1) / 2), anteil((s.S0 + s.S1) / 2),
                                  licht_da ? anteil(*z.polarisationsgrad) : QStringLiteral("\u2013"),
                                  anteil(analysator_intensitaet(s, phi)), zustand_text(z, licht.unpolarisiert)};
        const QString namen[5] = {tr("Intensität senkrecht zur Einfallsebene"),
                                  tr("Intensität parallel zur Einfallsebene"), tr("Polarisationsgrad"),
                                  tr("Intensität hinter dem Analysator"), tr("Schwingungsform")};
        for (int k = 0; k < 5; ++k) {
            Werte[b][k]->setText(texte[k]);
            zugang_benennen(Werte[b][k],
                            QStringLiteral("%1, %2 %3")
                                .arg(tr(Strahlnamen[b]), namen[k], licht_da || k != 2 ? texte[k] : tr("keiner")));
        }
        zugang_benennen(regler[b],
                        (b == 0 ? tr("Analysator im reflektierten Strahl %1")
                                : tr("Analysator im gebrochenen Strahl %1"))
                            .arg(grad(phi)),
                        tr("Intensität dahinter %1").arg(texte[3]));
        regler[b]->setEnabled(licht_da);
        (b == 0 ? DunkelReflektiert : DunkelGebrochen)->setEnabled(licht_da);
        bilder[b + 1] = {s, licht.unpolarisiert, phi};
    }

    // One whole sentence for each case. Nothing is reflected only at index
    // 1, where there is no total reflection; normal incidence never reflects
    // totally.
    QString phasen;
    if (polarisation_.phase_senkrecht && polarisation_.phase_parallel) {
        const QString werte[3] = {phase(*polarisation_.phase_senkrecht), phase(*polarisation_.phase_parallel),
                                  phase(*polarisation_.phasendifferenz)};
        if (a.totalreflexion && polarisation_.eindringtiefe)
            phasen = tr("Phasen der Reflexion: δ⊥ = %1, δ∥ = %2, δ⊥ − δ∥ = %3; Totalreflexion, Eindringtiefe der "
                        "evaneszenten Welle %4 λ₁ (Intensität: %5 λ₁; λ₁ Wellenlänge im ersten Stoff)")
                         .arg(werte[0], werte[1], werte[2], text(zahl_formatieren(*polarisation_.eindringtiefe, 1, 3)),
                              text(zahl_formatieren(*polarisation_.eindringtiefe / 2, 1, 3)));
        else if (a.totalreflexion)
            phasen = tr("Phasen der Reflexion: δ⊥ = %1, δ∥ = %2, δ⊥ − δ∥ = %3; Totalreflexion an der Sinusschwelle "
                        "knapp vor dem Grenzwinkel, ohne abklingende Welle")
                         .arg(werte[0], werte[1], werte[2]);
        // At normal incidence both directions are alike; the 180° come from
        // the reference directions alone.
        else if (modell_.winkel_position() == Winkelregler.Min)
            phasen = tr("Phasen der Reflexion: δ⊥ = %1, δ∥ = %2, δ⊥ − δ∥ = %3 (bei senkrechtem Einfall nur eine Folge "
                        "der Bezugsrichtungen: beide Schwingungsrichtungen werden gleich reflektiert)")
                         .arg(werte[0], werte[1], werte[2]);
        else
            phasen = tr("Phasen der Reflexion: δ⊥ = %1, δ∥ = %2, δ⊥ − δ∥ = %3").arg(werte[0], werte[1], werte[2]);
    } else {
        phasen = tr("Nichts wird reflektiert: keine Phase.");
    }
    Phasen->setText(phasen);
    QString gesprochen = phasen;
    gesprochen.replace(QStringLiteral("\u03B4\u22A5 \u2212 \u03B4\u2225"), tr("Phasendifferenz"))
        .replace(QStringLiteral("\u03B4\u22A5"), tr("Phase senkrecht"))
        .replace(QStringLiteral("\u03B4\u2225"), tr("Phase parallel"))
        .replace(QStringLiteral("\u03BB\u2081"), tr("Lambda 1"));
    zugang_benennen(Phasen, gesprochen);

    Ellipsen->setzen(bilder[0], bilder[1], bilder[2]);
    zugang_bild_beschreiben(Ellipsen, tr("Einfallend: %1. Reflektiert: %2. Gebrochen: %3.")
                                          .arg(zustand_text(lichtzustand(bilder[0].stokes), licht.unpolarisiert),
                                               Werte[0][4]->text(), Werte[1][4]->text()));
    zugang_bild_beschreiben(Phasenbild,
                            tr("Rel. Brechzahl %1, Einfallswinkel %2. %3")
                                .arg(text(brechzahl_text(Phasenbild->Kurven().brechzahl)),
                                     grad(regler_wert(Winkelregler, modell_.winkel_position())), gesprochen));
}

void TPolarisationsfenster::showEvent(QShowEvent* ereignis)
{
    if (!platziert_ || deckt_bedienfeld(*this)) {
        // Left of the main window, or over it clear of its visible panels
        // (on the left the reflectance panel is the shorter one); placed
        // again where it would cover one shown since.
        platziert_ = true;
        neben_platzieren(*this, TSeite::rechts, skalierung_(16));
    }
    if (!verbindung_) verbindung_ = connect(&modell_, &TModell::geaendert, this, &TPolarisationsfenster::folgen);
    folgen();
    QWidget::showEvent(ereignis);
}

void TPolarisationsfenster::hideEvent(QHideEvent* ereignis)
{
    disconnect(verbindung_);
    verbindung_ = {};
    QWidget::hideEvent(ereignis);
}
