#include "app/stoffefenster.h"

#include "app/fensterrahmen.h"
#include "optics/anzeige.h"
#include "optics/koeffizienten.h"
#include "optics/stoffe.h"
#include "optics/zahlformat.h"
#include "optics/zustand.h"
#include "toolkit/scrollbar.h"
#include "toolkit/zugang.h"

#include <QComboBox>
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

QString text(const std::string& s)
{
    return QString::fromStdString(s);
}

QString vierstellig(double wert)
{
    return text(zahl_formatieren(wert, 1, 4));
}

QString zweistellig(double wert)
{
    return text(zahl_formatieren(wert, 1, 2));
}

const QString Pfeil = QStringLiteral(" \u2192 ");

QString uebergang(const TStoff& stoff, bool hinaus)
{
    const QString luft = QStringLiteral("Luft");
    const QString name = QString::fromUtf8(stoff.Name);
    return hinaus ? name + Pfeil + luft : luft + Pfeil + name;
}

// A window of its own that the window manager keeps above the maximized main
// window (a dialog's stacking), yet modeless, resizable and maximizable.
constexpr Qt::WindowFlags Fensterart = Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                                       Qt::WindowMaximizeButtonHint | Qt::WindowCloseButtonHint;

} // namespace

TStoffefenster::TStoffefenster(QWidget* hauptfenster, TScrollBar& winkel, TScrollBar& brechzahl,
                               TSkalierung skalierung)
    : QWidget(hauptfenster, Fensterart), winkel_(winkel), brechzahl_(brechzahl), skalierung_(skalierung)
{
    setObjectName(QStringLiteral("Stoffefenster"));
    setWindowTitle(QStringLiteral("Stoffe"));
    zugang_benennen(this, windowTitle());

    Wellenlaenge = new QComboBox(this);
    Wellenlaenge->setObjectName(QStringLiteral("Wellenlaenge"));
    int natrium = 0;
    for (const TWellenlaenge& w : wellenlaengen()) {
        if (w.Nanometer == Natrium_D_Nanometer) natrium = Wellenlaenge->count();
        Wellenlaenge->addItem(QString::fromUtf8(w.Name), w.Nanometer);
    }
    Wellenlaenge->setCurrentIndex(natrium);
    WellenlaengeLabel = new QLabel(QStringLiteral("&Wellenl\u00E4nge:"), this);
    WellenlaengeLabel->setBuddy(Wellenlaenge);
    zugang_benennen(Wellenlaenge, QStringLiteral("Wellenl\u00E4nge"));

    Liste = new QListWidget(this);
    Liste->setObjectName(QStringLiteral("Liste"));
    zugang_benennen(Liste, QStringLiteral("Stoffe und \u00DCberg\u00E4nge"),
                    QStringLiteral("Relative Brechzahlen gegen Luft; die Wahl stellt die Brechzahl im Hauptfenster ein"));
    StoffLabel = new QLabel(QStringLiteral("&Stoff, \u00DCbergang und Brechzahl:"), this);
    StoffLabel->setBuddy(Liste);

    Eingestellt = new QLabel(QStringLiteral("Noch kein Stoff gew\u00E4hlt."), this);
    Eingestellt->setObjectName(QStringLiteral("Eingestellt"));
    Eingestellt->setWordWrap(true);
    Eingestellt->setTextFormat(Qt::PlainText);

    Brewster = new QPushButton(QStringLiteral("&Brewster-Winkel einstellen"), this);
    Brewster->setObjectName(QStringLiteral("Brewster"));
    Grenzwinkel = new QPushButton(QStringLiteral("&Grenzwinkel einstellen"), this);
    Grenzwinkel->setObjectName(QStringLiteral("Grenzwinkel"));
    Winkelmeldung = new QLabel(this);
    Winkelmeldung->setObjectName(QStringLiteral("Winkelmeldung"));
    Winkelmeldung->setWordWrap(true);
    Winkelmeldung->setTextFormat(Qt::PlainText);

    Schliessen = new QPushButton(QStringLiteral("Schlie\u00DFen"), this);
    Schliessen->setObjectName(QStringLiteral("Schliessen"));
    zugang_benennen(Schliessen, QStringLiteral("Stoffe schlie\u00DFen"));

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

    zeilen_fuellen();
    connect(Wellenlaenge, &QComboBox::currentIndexChanged, this, [this] {
        zeilen_fuellen();
        // The chosen material at the new colour: the class sees the index move.
        gewaehlt();
    });
    // The selection, not the current row: the list makes its first row current
    // when it gets the focus, which must choose nothing.
    connect(Liste, &QListWidget::itemSelectionChanged, this, [this] {
        const QList<QListWidgetItem*> gewaehlt = Liste->selectedItems();
        zeile_ = gewaehlt.isEmpty() ? -1 : Liste->row(gewaehlt.first());
        this->gewaehlt();
    });
    connect(Brewster, &QPushButton::clicked, this, &TStoffefenster::brewster_einstellen);
    connect(Grenzwinkel, &QPushButton::clicked, this, &TStoffefenster::grenzwinkel_einstellen);
    connect(Schliessen, &QPushButton::clicked, this, &QWidget::close);
    auto* escape = new QShortcut(QKeySequence(Qt::Key_Escape), this);
    connect(escape, &QShortcut::activated, this, &QWidget::close);

    resize(skalierung_(460), skalierung_(520));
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
    Liste->clear();
    const QString farbe = Wellenlaenge->currentText().section(QLatin1Char(' '), 0, 1);
    int nummer = 0;
    for (const TStoff& stoff : stoffe()) {
        // Air to air is one row; every other material both ways.
        for (bool hinaus : {false, true}) {
            if (hinaus && stoff.n_D == 1.0) continue;
            auto* eintrag = new QListWidgetItem(Liste);
            eintrag->setData(Stoffrolle, nummer);
            eintrag->setData(Hinausrolle, hinaus);
            const std::optional<double> n = brechzahl_der_zeile(Liste->count() - 1);
            if (!n) {
                eintrag->setText(QStringLiteral("%1: bei %2 nicht bekannt (nur bei 589.3 nm)")
                                     .arg(uebergang(stoff, hinaus), farbe));
                eintrag->setFlags(Qt::NoItemFlags);
                continue;
            }
            const QString wert = hinaus ? QStringLiteral("1 / %1 = %2").arg(vierstellig(1 / *n), vierstellig(*n))
                                        : vierstellig(*n);
            const double gitter = naechste_brechzahlposition(*n) / static_cast<double>(Brechzahlregler.Teiler);
            eintrag->setText(QStringLiteral("%1: n = %2 \u2192 %3").arg(uebergang(stoff, hinaus), wert, zweistellig(gitter)));
        }
        ++nummer;
    }
    // The chosen row stays chosen where the new colour has a value for it.
    if (zeile_ >= 0 && (Liste->item(zeile_)->flags() & Qt::ItemIsEnabled))
        Liste->setCurrentRow(zeile_);
}

void TStoffefenster::gewaehlt()
{
    const int zeile = zeile_;
    if (zeile < 0) return;
    const std::optional<double> n = brechzahl_der_zeile(zeile);
    if (!n) {
        Eingestellt->setText(QStringLiteral("F\u00FCr %1 ist bei %2 nm kein Wert bekannt; die Rel. Brechzahl bleibt %3.")
                                 .arg(QString::fromUtf8(stoffe()[static_cast<std::size_t>(
                                                             Liste->item(zeile)->data(Stoffrolle).toInt())].Name),
                                      text(zahl_formatieren(nanometer(), 1, 1)),
                                      zweistellig(brechzahl_.Position() / static_cast<double>(Brechzahlregler.Teiler))));
        zugang_benennen(Eingestellt, Eingestellt->text());
        return;
    }
    const int position = naechste_brechzahlposition(*n);
    // Through the scrollbar, whose change handler recomputes the main window.
    brechzahl_.setPosition(position);
    const QListWidgetItem* eintrag = Liste->item(zeile);
    const TStoff& stoff = stoffe()[static_cast<std::size_t>(eintrag->data(Stoffrolle).toInt())];
    Eingestellt->setText(QStringLiteral("Eingestellt: Rel. Brechzahl %1 (%2 bei %3 nm: n = %4)")
                             .arg(zweistellig(position / static_cast<double>(Brechzahlregler.Teiler)),
                                  uebergang(stoff, eintrag->data(Hinausrolle).toBool()),
                                  text(zahl_formatieren(nanometer(), 1, 1)), vierstellig(*n)));
    zugang_benennen(Eingestellt, Eingestellt->text());
}

void TStoffefenster::knoepfe_anpassen()
{
    const double n = brechzahl_.Position() / static_cast<double>(Brechzahlregler.Teiler);
    Brewster->setEnabled(brewsterwinkel(n).has_value());
    Grenzwinkel->setEnabled(grenzwinkel(n).has_value());
}

void TStoffefenster::winkel_einstellen(const QString& name, double grad)
{
    const int position = std::clamp(regler_position(Winkelregler, grad), Winkelregler.Min, Winkelregler.Max);
    winkel_.setPosition(position);
    const double n = brechzahl_.Position() / static_cast<double>(Brechzahlregler.Teiler);
    Winkelmeldung->setText(QStringLiteral("%1 bei Rel. Brechzahl %2: genau %3 \u00B0, eingestellt %4")
                               .arg(name, zweistellig(n), zweistellig(grad),
                                    text(grad_beschriftung(winkel_text(position / static_cast<double>(Winkelregler.Teiler))))));
    zugang_benennen(Winkelmeldung, Winkelmeldung->text());
}

void TStoffefenster::brewster_einstellen()
{
    const double n = brechzahl_.Position() / static_cast<double>(Brechzahlregler.Teiler);
    if (const std::optional<double> winkel = brewsterwinkel(n))
        winkel_einstellen(QStringLiteral("Brewster-Winkel"), bogen_in_grad(*winkel));
}

void TStoffefenster::grenzwinkel_einstellen()
{
    const double n = brechzahl_.Position() / static_cast<double>(Brechzahlregler.Teiler);
    if (const std::optional<double> winkel = grenzwinkel(n))
        winkel_einstellen(QStringLiteral("Grenzwinkel"), bogen_in_grad(*winkel));
}

void TStoffefenster::showEvent(QShowEvent* ereignis)
{
    if (!platziert_ && parentWidget() != nullptr) {
        // Beside the picture, at the main window's left edge below the
        // reflectance panel.
        platziert_ = true;
        const QRect haupt = parentWidget()->geometry();
        const QSize rahmen = rahmen_schaetzen(*this);
        move(haupt.left() + skalierung_(16), haupt.bottom() - height() - rahmen.height() - skalierung_(16));
    }
    if (!brechzahl_verbindung_)
        brechzahl_verbindung_ = connect(&brechzahl_, &QScrollBar::valueChanged, this, &TStoffefenster::knoepfe_anpassen);
    knoepfe_anpassen();
    QWidget::showEvent(ereignis);
}

void TStoffefenster::hideEvent(QHideEvent* ereignis)
{
    disconnect(brechzahl_verbindung_);
    brechzahl_verbindung_ = {};
    QWidget::hideEvent(ereignis);
}
