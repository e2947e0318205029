#include "app/stoffefenster.h"

#include "app/fensterplatz.h"
#include "app/modell.h"
#include "optics/anzeige.h"
#include "optics/koeffizienten.h"
#include "optics/stoffe.h"
#include "optics/zahlformat.h"
#include "optics/zustand.h"
#include "toolkit/zeichenkette.h"
#include "toolkit/zugang.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QLabel>
#include <QListWidget>
#include <QPushButton>
#include <QShortcut>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// A row's material and direction, kept in the row.
constexpr int Stoffrolle = Qt::UserRole;
constexpr int Hinausrolle = Qt::UserRole + 1;

QString vierstellig(double wert)
{
    return text(zahl_formatieren(wert, 1, 4));
}

QString zweistellig(double wert)
{
    return text(zahl_formatieren(wert, 1, 2));
}

const QString Pfeil = QStringLiteral(" \u2192 ");

// The name of `stoff` in the program's language.
QString stoffname(const TStoff& stoff)
{
    return QCoreApplication::translate("Stoffe", stoff.Name);
}

QString uebergang(const TStoff& stoff, bool hinaus)
{
    const QString luft = TStoffefenster::tr("Luft");
    const QString name = stoffname(stoff);
    return hinaus ? name + Pfeil + luft : luft + Pfeil + name;
}

// A window of its own that the window manager keeps above the maximized main
// window (a dialog's stacking), yet modeless, resizable and maximizable.
constexpr Qt::WindowFlags Fensterart = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                       Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;

} // namespace

TStoffefenster::TStoffefenster(QWidget* hauptfenster, TModell& modell, TSkalierung skalierung)
    : QWidget(hauptfenster, Fensterart), modell_(modell), skalierung_(skalierung)
{
    setObjectName(QStringLiteral("Stoffefenster"));
    setWindowTitle(tr("Stoffe"));
    // A window of its own to a screen reader; as a dialog its title and
    // labels would be spoken again before every announcement.
    zugang_rolle(this, QAccessible::Window);
    zugang_benennen(this, windowTitle());

    Wellenlaenge = new QComboBox(this);
    Wellenlaenge->setObjectName(QStringLiteral("Wellenlaenge"));
    int natrium = 0;
    for (const TWellenlaenge& w : wellenlaengen()) {
        if (w.Nanometer == Natrium_D_Nanometer) natrium = Wellenlaenge->count();
        Wellenlaenge->addItem(QCoreApplication::translate("Stoffe", w.Name), w.Nanometer);
    }
    Wellenlaenge->setCurrentIndex(natrium);
    WellenlaengeLabel = new QLabel(tr("&Wellenlänge:"), this);
    WellenlaengeLabel->setBuddy(Wellenlaenge);
    zugang_benennen(Wellenlaenge, tr("Wellenlänge"));

    Liste = new QListWidget(this);
    Liste->setObjectName(QStringLiteral("Liste"));
    zugang_benennen(Liste, tr("Stoffe und Übergänge"),
                    tr("Relative Brechzahlen gegen Luft; die Wahl stellt die Brechzahl im Hauptfenster ein"));
    StoffLabel = new QLabel(tr("&Stoff, Übergang und Brechzahl:"), this);
    StoffLabel->setBuddy(Liste);

    Eingestellt = new QLabel(tr("Noch kein Stoff gewählt."), this);
    Eingestellt->setObjectName(QStringLiteral("Eingestellt"));
    Eingestellt->setWordWrap(true);
    Eingestellt->setTextFormat(Qt::PlainText);
    Eingestellt->setAlignment(Qt::AlignLeft | Qt::AlignTop);

    Brewster = new QPushButton(tr("&Brewster-Winkel einstellen"), this);
    Brewster->setObjectName(QStringLiteral("Brewster"));
    Grenzwinkel = new QPushButton(tr("&Grenzwinkel einstellen"), this);
    Grenzwinkel->setObjectName(QStringLiteral("Grenzwinkel"));
    Winkelmeldung = new QLabel(this);
    Winkelmeldung->setObjectName(QStringLiteral("Winkelmeldung"));
    Winkelmeldung->setWordWrap(true);
    Winkelmeldung->setTextFormat(Qt::PlainText);
    Winkelmeldung->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Room for two lines each, so that a longer message moves no button
    // away from under the pointer.
    for (QLabel* meldung : {Eingestellt, Winkelmeldung})
        meldung->setMinimumHeight(2 * meldung->fontMetrics().lineSpacing());

    Schliessen = new QPushButton(tr("Schließen"), this);
    Schliessen->setObjectName(QStringLiteral("Schliessen"));
    zugang_benennen(Schliessen, tr("Stoffe schließen"));

    auto* oben = new QHBoxLayout;
    oben->addWidget(WellenlaengeLabel);
    oben->addWidget(Wellenlaenge, 1);
    auto* knoepfe = new QHBoxLayout;
    knoepfe->addWidget(Brewster);
    knoepfe->addWidget(Grenzwinkel);
    knoepfe->addStretch(1);
    auto* unten = new QHBoxLayout;
    unten->addStretch(1);
    unten->addWidget(Schliessen);
    auto* spalte = new QVBoxLayout(this);
    spalte->addLayout(oben);
    spalte->addWidget(StoffLabel);
    spalte->addWidget(Liste, 1);
    spalte->addWidget(Eingestellt);
    spalte->addLayout(knoepfe);
    spalte->addWidget(Winkelmeldung);
    spalte->addLayout(unten);
    setTabOrder(Wellenlaenge, Liste);
    setTabOrder(Liste, Brewster);
    setTabOrder(Brewster, Grenzwinkel);
    setTabOrder(Grenzwinkel, Schliessen);
    Ansage = new TAnsage(this);
    Fokusrahmen = new TFokusrahmen(this);

    zeilen_fuellen();
    connect(Wellenlaenge, &QComboBox::currentIndexChanged, this, [this] {
        zeilen_fuellen();
        // The chosen material at the new colour: the class sees the index move.
        gewaehlt();
        Ansage->nach_ruhe([this] {
            const QString farbe = tr("Wellenlänge %1").arg(Wellenlaenge->currentText());
            return zeile_ >= 0 ? farbe + QStringLiteral(". ") + Eingestellt->text() : farbe;
        });
    });
    // The selection, not the current row: the list makes its first row current
    // when it gets the focus, which must choose nothing.
    connect(Liste, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> gewaehlt = Liste->selectedItems();
        zeile_ = gewaehlt.isEmpty() ? -1 : Liste->row(gewaehlt.first());
        this->gewaehlt();
        if (zeile_ >= 0) Ansage->nach_ruhe([this] { return zeile_ >= 0 ? Eingestellt->text() : QString(); });
    });
    connect(Brewster, &QPushButton::clicked, this, &TStoffefenster::brewster_einstellen);
    connect(Grenzwinkel, &QPushButton::clicked, this, &TStoffefenster::grenzwinkel_einstellen);
    connect(Schliessen, &QPushButton::clicked, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    resize(skalierung_(520), skalierung_(540));
}

double TStoffefenster::nanometer() const
{
    return Wellenlaenge->currentData().toDouble();
}

std::optional<double> TStoffefenster::brechzahl_der_zeile(int zeile) const
{
    const QListWidgetItem* eintrag = Liste->item(zeile);
    if (eintrag == nullptr) return std::nullopt;
    const TStoff& stoff = stoffe()[static_cast<std::size_t>(eintrag->data(Stoffrolle).toInt())];
    const std::optional<double> n = brechzahl_bei(stoff, nanometer());
    if (!n) return std::nullopt;
    return eintrag->data(Hinausrolle).toBool() ? 1 / *n : *n;
}

void TStoffefenster::zeilen_fuellen()
{
    const QSignalBlocker still(Liste);
    // The rows stay the same for every colour, only their texts change: made
    // once, then written over in place. Made anew, the list would make a row
    // current again, and Qt reports a new current row as the focus, so a
    // screen reader would leave the colour box for the list.
    const bool neu = Liste->count() == 0;
    int nummer = 0;
    int zeile = 0;
    for (const TStoff& stoff : stoffe()) {
        // Air to air is one row; every other material both ways.
        for (bool hinaus : {false, true}) {
            if (hinaus && stoff.n_D == 1.0) continue;
            QListWidgetItem* eintrag = neu ? new QListWidgetItem(Liste) : Liste->item(zeile);
            ++zeile;
            if (neu) {
                eintrag->setData(Stoffrolle, nummer);
                eintrag->setData(Hinausrolle, hinaus);
            }
            const std::optional<double> n = brechzahl_der_zeile(zeile - 1);
            if (!n) {
                const TSellmeier* formel = stoff.Dispersion;
                if (formel != nullptr && formel->bis_Nanometer > 0)
                    eintrag->setText(tr("%1: nur von %2 bis %3 nm bekannt")
                                         .arg(uebergang(stoff, hinaus),
                                              text(zahl_formatieren(formel->von_Nanometer, 1, 1)),
                                              text(zahl_formatieren(formel->bis_Nanometer, 1, 1))));
                else
                    eintrag->setText(
                        tr("%1: nur bei %2 nm bekannt")
                            .arg(uebergang(stoff, hinaus), text(zahl_formatieren(Natrium_D_Nanometer, 1, 1))));
                eintrag->setFlags(Qt::NoItemFlags);
                continue;
            }
            eintrag->setFlags(Qt::ItemIsSelectable | Qt::ItemIsEnabled);
            const QString wert = hinaus ? QStringLiteral("1 / %1 = %2").arg(vierstellig(1 / *n), vierstellig(*n))
                                        : vierstellig(*n);
            const double gitter = regler_wert(Brechzahlregler, naechste_brechzahlposition(*n));
            eintrag->setText(
                QStringLiteral("%1: n = %2 \u2192 %3").arg(uebergang(stoff, hinaus), wert, zweistellig(gitter)));
        }
        ++nummer;
    }
}

void TStoffefenster::meldung_setzen(QLabel* meldung, const QString& text_der_meldung)
{
    meldung->setText(text_der_meldung);
    zugang_benennen(meldung, text_der_meldung);
}

void TStoffefenster::gewaehlt()
{
    const int zeile = zeile_;
    if (zeile < 0) return;
    const QListWidgetItem* eintrag = Liste->item(zeile);
    const TStoff& stoff = stoffe()[static_cast<std::size_t>(eintrag->data(Stoffrolle).toInt())];
    const std::optional<double> n = brechzahl_der_zeile(zeile);
    if (!n) {
        stoff_brechzahl_ = modell_.brechzahl_position();
        meldung_setzen(Eingestellt, tr("Für %1 ist bei %2 kein Wert bekannt; die Rel. Brechzahl bleibt %3.")
                                        .arg(stoffname(stoff), wellenlaenge_text(),
                                             zweistellig(regler_wert(Brechzahlregler, stoff_brechzahl_))));
        return;
    }
    const int position = naechste_brechzahlposition(*n);
    // Known before the model reports the change back.
    stoff_brechzahl_ = position;
    // Through the model, which every window follows.
    modell_.brechzahl_setzen(position);
    meldung_setzen(Eingestellt, tr("Eingestellt: Rel. Brechzahl %1 (%2 bei %3: n = %4)")
                                    .arg(zweistellig(regler_wert(Brechzahlregler, position)),
                                         uebergang(stoff, eintrag->data(Hinausrolle).toBool()), wellenlaenge_text(),
                                         vierstellig(*n)));
}

QString TStoffefenster::wellenlaenge_text() const
{
    return text(zahl_formatieren(nanometer(), 1, 1)) + QStringLiteral("\u00A0nm");
}

void TStoffefenster::folgen()
{
    brechzahl_gefolgt();
    winkel_gefolgt();
}

void TStoffefenster::brechzahl_gefolgt()
{
    const int position = modell_.brechzahl_position();
    const double n = regler_wert(Brechzahlregler, position);
    Brewster->setEnabled(brewsterwinkel(n).has_value());
    Grenzwinkel->setEnabled(grenzwinkel(n).has_value());
    // Set elsewhere (the main window, Reset): the messages name an index
    // that no longer holds, and the chosen row is no longer what is set.
    if (winkel_brechzahl_ >= 0 && winkel_brechzahl_ != position) {
        winkel_brechzahl_ = -1;
        winkel_position_ = -1;
        meldung_setzen(Winkelmeldung, QString());
    }
    if (stoff_brechzahl_ >= 0 && stoff_brechzahl_ != position) {
        stoff_brechzahl_ = -1;
        zeile_ = -1;
        const QSignalBlocker still(Liste);
        Liste->clearSelection();
        meldung_setzen(Eingestellt,
                       tr("Rel. Brechzahl %1 im Hauptfenster eingestellt; kein Stoff gewählt.").arg(zweistellig(n)));
    }
}

void TStoffefenster::winkel_gefolgt()
{
    // Set elsewhere (the main window, the curves, Reset): the message names
    // an angle that no longer holds.
    if (winkel_position_ >= 0 && winkel_position_ != modell_.winkel_position()) {
        winkel_position_ = -1;
        winkel_brechzahl_ = -1;
        meldung_setzen(Winkelmeldung, QString());
    }
}

void TStoffefenster::winkel_einstellen(const QString& satz, double grad, int position)
{
    // Known before the model reports the change back.
    winkel_position_ = position;
    winkel_brechzahl_ = modell_.brechzahl_position();
    modell_.winkel_setzen(position);
    const double n = regler_wert(Brechzahlregler, winkel_brechzahl_);
    // A value and its unit kept on one line.
    const QString eingestellt = text(grad_beschriftung(winkel_text(regler_wert(Winkelregler, position))))
                                    .replace(QStringLiteral(" \u00B0"), QStringLiteral("\u00A0\u00B0"));
    meldung_setzen(Winkelmeldung, satz.arg(zweistellig(n), zweistellig(grad), eingestellt));
    Ansage->ansagen(Winkelmeldung->text());
}

void TStoffefenster::brewster_einstellen()
{
    const double n = regler_wert(Brechzahlregler, modell_.brechzahl_position());
    if (const std::optional<double> winkel = brewsterwinkel(n)) {
        const double grad = bogen_in_grad(*winkel);
        const int position = std::clamp(regler_position(Winkelregler, grad), Winkelregler.Min, Winkelregler.Max);
        winkel_einstellen(
            tr("Brewster-Winkel bei Rel. Brechzahl %1: genau %2 °, eingestellt %3, der nächste Winkel der Skala"), grad,
            position);
    }
}

void TStoffefenster::grenzwinkel_einstellen()
{
    const int brechzahl = modell_.brechzahl_position();
    const std::optional<double> winkel = grenzwinkel(regler_wert(Brechzahlregler, brechzahl));
    // The nearest grid angle can lie just below the critical angle, where the
    // light is still refracted: the first one the program shows totally
    // reflected is set.
    const std::optional<int> position = totalreflexion_ab_position(brechzahl);
    if (winkel && position)
        winkel_einstellen(tr("Grenzwinkel bei Rel. Brechzahl %1: genau %2 °, eingestellt %3, der kleinste Winkel "
                             "der Skala mit Totalreflexion"),
                          bogen_in_grad(*winkel), *position);
}

void TStoffefenster::showEvent(QShowEvent* ereignis)
{
    if (!platziert_ || deckt_bedienfeld(*this)) {
        // Left of the main window, or over it clear of its visible panels;
        // placed again where it would cover one shown since.
        platziert_ = true;
        neben_platzieren(*this, TSeite::links, skalierung_(16));
    }
    if (!verbindung_) verbindung_ = connect(&modell_, &TModell::geaendert, this, &TStoffefenster::folgen);
    folgen();
    // Opened again, the window starts on its list, not on the last button used.
    Liste->setFocus(Qt::OtherFocusReason);
    QWidget::showEvent(ereignis);
}

void TStoffefenster::hideEvent(QHideEvent* ereignis)
{
    disconnect(verbindung_);
    verbindung_ = {};
    QWidget::hideEvent(ereignis);
}
