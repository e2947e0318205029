// The curves and materials windows on the real widgets: what they show
// follows the main window's scrollbars, and what they set reaches the main
// window through the scrollbars' own handlers.
#include "fenster_vorrichtung.h"

#include "app/kurvenfenster.h"
#include "app/stoffefenster.h"
#include "optics/anzeige.h"
#include "optics/koeffizienten.h"
#include "optics/stoffe.h"
#include "optics/zustand.h"
#include "toolkit/scrollbar.h"
#include "toolkit/zugang.h"

#include <QAccessible>
#include <QComboBox>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QPushButton>
#include <QRegularExpression>

#include <cmath>
#include <string>
#include <vector>

namespace {

class Extrafenster : public FensterVorrichtung {
protected:
    TKurvenfenster* kurven_oeffnen()
    {
        form_->Kurven1->trigger();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form_->Kurvenfenster));
        return form_->Kurvenfenster;
    }

    TStoffefenster* stoffe_oeffnen()
    {
        form_->Stoffe1->trigger();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form_->Stoffefenster));
        return form_->Stoffefenster;
    }

    // What the main window's readouts show, in the order the curves' cursor
    // names them.
    std::string readouts() const
    {
        return caption(form_->Panel3) + " " + caption(form_->Panel1) + " " + caption(form_->Panel4) + " " +
               caption(form_->Panel5) + " " + caption(form_->Panel7) + " " + caption(form_->Panel8);
    }

    static std::string cursor_text(const TKurvenflaeche* f)
    {
        // "Rel. Brechzahl 1.50, Einfallswinkel 45.0 °: R⊥ 0.0920, R∥ 0.0085, R 0.0502, T 0.9498; …"
        const QString d = zugang_bildbeschreibung(f);
        const QRegularExpression muster(QStringLiteral(
            "^Rel. Brechzahl (\\S+), Einfallswinkel (.+ \u00B0): R\u22A5 (\\S+), R\u2225 (\\S+), R (\\S+), T "
            "([0-9.]+)"));
        const auto treffer = muster.match(d);
        if (!treffer.hasMatch()) return "unlesbar: " + d.toStdString();
        QStringList teile;
        for (int i = 1; i <= 6; ++i) teile << treffer.captured(i);
        return teile.join(' ').toStdString();
    }

    static QImage plot(TKurvenflaeche* f) { return f->grab().toImage().convertToFormat(QImage::Format_RGB32); }

    // The plot as the curve module draws it for that index and angle.
    static QImage erwartet(QSize groesse, int brechzahl_position, int winkel_position)
    {
        QImage bild(groesse, QImage::Format_RGB32);
        QPainter maler(&bild);
        kurven_zeichnen(maler, QRectF(QPointF(0, 0), QSizeF(groesse)),
                        kurven_berechnen(regler_wert(Brechzahlregler, brechzahl_position)),
                        regler_wert(Winkelregler, winkel_position));
        return bild;
    }
};

TEST_F(Extrafenster, CurvesWindowIsItsOwnResizableWindowAboveTheMainWindow)
{
    TKurvenfenster* k = kurven_oeffnen();
    EXPECT_TRUE(k->isWindow());
    EXPECT_FALSE(k->isModal());
    EXPECT_EQ(k->windowTitle().toStdString(), "Kurven R(\u03B1), T(\u03B1)");
    EXPECT_EQ(k->parentWidget(), form_.get());
    // Resizable: a larger size is taken as asked.
    const QSize groesser = k->size() + QSize(120, 80);
    k->resize(groesser);
    QCoreApplication::processEvents();
    EXPECT_EQ(k->size(), groesser);
    EXPECT_GT(k->maximumWidth(), groesser.width());
    // Not modal: the main window's scrollbar still takes its keys, and the
    // plot follows.
    ASSERT_TRUE(aktivieren(form_.get()));
    form_->ScrollBar1->setFocus();
    QTest::keyClick(form_->ScrollBar1, Qt::Key_Down);
    EXPECT_EQ(form_->ScrollBar1->Position(), 451);
    EXPECT_EQ(cursor_text(k->Flaeche), readouts());
    // Opened again, it is the same window.
    form_->Kurven1->trigger();
    EXPECT_EQ(form_->Kurvenfenster, k);
}

TEST_F(Extrafenster, CursorAndCurvesFollowBothScrollbars)
{
    TKurvenfenster* k = kurven_oeffnen();
    TKurvenflaeche* f = k->Flaeche;
    // Without the focus frame the plot is the curve module's picture alone.
    k->Schliessen->setFocus();
    EXPECT_EQ(cursor_text(f), readouts());
    const struct {
        int winkel;
        int brechzahl;
    } schritte[] = {{563, 150}, {563, 67}, {0, 67}, {900, 67}, {417, 301}, {417, 1}, {892, 100}};
    for (const auto& s : schritte) {
        SCOPED_TRACE(std::to_string(s.winkel) + " " + std::to_string(s.brechzahl));
        form_->ScrollBar1->setPosition(s.winkel);
        form_->ScrollBar2->setPosition(s.brechzahl);
        QCoreApplication::processEvents();
        EXPECT_EQ(cursor_text(f), readouts());
        EXPECT_EQ(plot(f), erwartet(f->size(), s.brechzahl, s.winkel));
    }
}

TEST_F(Extrafenster, CurvesAreComputedOnlyForANewIndexAndNotWhileClosed)
{
    TKurvenfenster* k = kurven_oeffnen();
    const int anfang = k->Flaeche->berechnungen();
    for (int w = 300; w < 340; ++w) form_->ScrollBar1->setPosition(w);
    EXPECT_EQ(k->Flaeche->berechnungen(), anfang);
    form_->ScrollBar2->setPosition(151);
    form_->ScrollBar2->setPosition(152);
    EXPECT_EQ(k->Flaeche->berechnungen(), anfang + 2);

    k->close();
    form_->ScrollBar2->setPosition(90);
    form_->ScrollBar1->setPosition(700);
    EXPECT_EQ(k->Flaeche->berechnungen(), anfang + 2);
    // Opened again it catches up at once.
    kurven_oeffnen();
    EXPECT_EQ(k->Flaeche->berechnungen(), anfang + 3);
    EXPECT_EQ(cursor_text(k->Flaeche), readouts());
}

TEST_F(Extrafenster, MarkedAnglesAreTheOpticsOwn)
{
    TKurvenfenster* k = kurven_oeffnen();
    for (int position : {150, 133, 67, 100, 1, 301}) {
        SCOPED_TRACE(position);
        form_->ScrollBar2->setPosition(position);
        const double n = position / 100.0;
        const TKurven& kurven = k->Flaeche->Kurven();
        ASSERT_EQ(kurven.brewster_grad.has_value(), brewsterwinkel(n).has_value());
        if (kurven.brewster_grad) {
            EXPECT_DOUBLE_EQ(*kurven.brewster_grad, bogen_in_grad(*brewsterwinkel(n)));
            EXPECT_TRUE(zugang_bildbeschreibung(k->Flaeche).contains(brewster_beschriftung(*kurven.brewster_grad)));
        }
        ASSERT_EQ(kurven.grenz_grad.has_value(), n < 1);
        if (kurven.grenz_grad) {
            EXPECT_DOUBLE_EQ(*kurven.grenz_grad, bogen_in_grad(*grenzwinkel(n)));
            EXPECT_TRUE(zugang_bildbeschreibung(k->Flaeche).contains(grenzwinkel_beschriftung(*kurven.grenz_grad)));
        }
    }
}

// The marks' labels stay legible for every index: within the plot and never
// one over the other, also where both lines crowd the left edge (small n),
// in the window as it opens and resized.
TEST_F(Extrafenster, MarkLabelsStandSideBySideForEveryIndex)
{
    TKurvenfenster* k = kurven_oeffnen();
    for (const QSize groesse : {QSize(), QSize(900, 700), QSize(1600, 900)}) {
        if (groesse.isValid()) k->resize(groesse);
        QCoreApplication::processEvents();
        const QRectF flaeche(k->Flaeche->rect());
        for (int position = Brechzahlregler.Min; position <= Brechzahlregler.Max; ++position) {
            const TKurven kurven = kurven_berechnen(position / 100.0);
            const std::vector<TMarkenbeschriftung> b = marken_beschriftungen(flaeche, kurven, k->Flaeche);
            SCOPED_TRACE(std::to_string(k->Flaeche->width()) + " n = " + std::to_string(position));
            ASSERT_EQ(b.size(), std::size_t(kurven.brewster_grad.has_value()) + kurven.grenz_grad.has_value());
            for (const TMarkenbeschriftung& m : b) {
                EXPECT_TRUE(flaeche.contains(m.rahmen)) << m.text.toStdString();
                EXPECT_GT(m.rahmen.width(), 0);
            }
            if (b.size() == 2) {
                EXPECT_EQ(b[0].text, brewster_beschriftung(*kurven.brewster_grad));
                EXPECT_EQ(b[1].text, grenzwinkel_beschriftung(*kurven.grenz_grad));
                EXPECT_LT(b[0].rahmen.right(), b[1].rahmen.left());
            }
        }
    }
}

// A step of the angle repaints only the cursor's old and new place: all that
// the cursor paints lies there, and that is a small part of the plot.
TEST_F(Extrafenster, CursorPaintsOnlyWithinItsRegion)
{
    TKurvenfenster* k = kurven_oeffnen();
    const QRectF flaeche(k->Flaeche->rect());
    QImage ohne(k->Flaeche->size(), QImage::Format_RGB32);
    for (int brechzahl : {150, 67, 1, 100, 301}) {
        const TKurven kurven = kurven_berechnen(brechzahl / 100.0);
        {
            QPainter maler(&ohne);
            kurven_zeichnen(maler, flaeche, kurven);
        }
        for (double grad : {0.0, 0.1, 30.0, 45.0, 56.3, 89.9, 90.0}) {
            SCOPED_TRACE(std::to_string(brechzahl) + " " + std::to_string(grad));
            QImage mit = ohne.copy();
            {
                QPainter maler(&mit);
                kurven_cursor_zeichnen(maler, flaeche, kurven, grad);
            }
            QRegion bereich;
            for (const QRectF& teil : kurven_cursor_bereich(flaeche, kurven, grad, k->Flaeche))
                bereich += teil.toAlignedRect();
            int geaendert = 0, draussen = 0;
            for (int y = 0; y < mit.height(); ++y)
                for (int x = 0; x < mit.width(); ++x)
                    if (mit.pixel(x, y) != ohne.pixel(x, y)) {
                        ++geaendert;
                        if (!bereich.contains(QPoint(x, y))) ++draussen;
                    }
            EXPECT_GT(geaendert, 100);
            EXPECT_EQ(draussen, 0);
            qint64 flaeche_bereich = 0;
            for (const QRect& r : bereich) flaeche_bereich += qint64(r.width()) * r.height();
            EXPECT_LT(flaeche_bereich, qint64(mit.width()) * mit.height() / 5);
        }
    }
}

TEST_F(Extrafenster, ClickAndDragInThePlotSetTheAngleScrollbar)
{
    TKurvenfenster* k = kurven_oeffnen();
    TKurvenflaeche* f = k->Flaeche;
    const QRectF flaeche(f->rect());
    const int y = f->height() / 2;
    const int vorher = FensterVorrichtung::gezeichnet();
    const int x30 = int(std::lround(x_bei_winkel(flaeche, 30.0)));
    QTest::mouseClick(f, Qt::LeftButton, {}, QPoint(x30, y));
    EXPECT_EQ(form_->ScrollBar1->Position(), int(std::lround(winkel_bei(flaeche, x30) * 10)));
    EXPECT_NEAR(form_->ScrollBar1->Position(), 300, 1);
    // The main window followed through its handler: picture and readouts.
    EXPECT_GT(FensterVorrichtung::gezeichnet(), vorher);
    EXPECT_EQ(cursor_text(f), readouts());

    // A drag: pressed at 60°, moved to the right edge and beyond.
    const QPoint start(int(std::lround(x_bei_winkel(flaeche, 60.0))), y);
    QTest::mousePress(f, Qt::LeftButton, {}, start);
    EXPECT_NEAR(form_->ScrollBar1->Position(), 600, 1);
    for (int x : {start.x() + 10, f->width() - 1, f->width() + 40}) {
        QMouseEvent zug(QEvent::MouseMove, QPointF(x, y), f->mapToGlobal(QPointF(x, y)), Qt::NoButton, Qt::LeftButton,
                        Qt::NoModifier);
        QApplication::sendEvent(f, &zug);
        EXPECT_EQ(form_->ScrollBar1->Position(), int(std::lround(winkel_bei(flaeche, x) * 10))) << x;
    }
    EXPECT_EQ(form_->ScrollBar1->Position(), 900);
    QTest::mouseRelease(f, Qt::LeftButton, {}, QPoint(f->width() - 1, y));
    EXPECT_EQ(caption(form_->Panel1), "90.0 \u00B0");
    // Moving without a button changes nothing.
    QMouseEvent frei(QEvent::MouseMove, QPointF(start), f->mapToGlobal(QPointF(start)), Qt::NoButton, Qt::NoButton,
                     Qt::NoModifier);
    QApplication::sendEvent(f, &frei);
    EXPECT_EQ(form_->ScrollBar1->Position(), 900);
}

TEST_F(Extrafenster, KeysInThePlotStepTheAngleAsOnTheScrollbar)
{
    TKurvenfenster* k = kurven_oeffnen();
    k->Flaeche->setFocus();
    const struct {
        Qt::Key taste;
        int position;
    } faelle[] = {{Qt::Key_Right, 451},  {Qt::Key_Right, 452},  {Qt::Key_Left, 451},     {Qt::Key_PageDown, 461},
                  {Qt::Key_PageUp, 451}, {Qt::Key_PageUp, 441}, {Qt::Key_Down, 442},     {Qt::Key_Up, 441},
                  {Qt::Key_End, 900},    {Qt::Key_Right, 900},  {Qt::Key_PageDown, 900}, {Qt::Key_Home, 0},
                  {Qt::Key_Left, 0}};
    for (const auto& f : faelle) {
        QTest::keyClick(k->Flaeche, f.taste);
        EXPECT_EQ(form_->ScrollBar1->Position(), f.position) << QKeySequence(f.taste).toString().toStdString();
    }
    EXPECT_EQ(cursor_text(k->Flaeche), readouts());
    // Tab leads to the close button, Escape closes.
    QTest::keyClick(k->Flaeche, Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), k->Schliessen);
    QTest::keyClick(k, Qt::Key_Escape);
    EXPECT_FALSE(k->isVisible());
}

// The rows of the materials window in order, each with the index it stands
// for at `nanometer`, from the material data itself.
std::vector<std::optional<double>> zeilen_bei(double nanometer)
{
    std::vector<std::optional<double>> zeilen;
    for (const TStoff& s : stoffe()) {
        const std::optional<double> n = brechzahl_bei(s, nanometer);
        zeilen.push_back(n);
        if (s.n_D != 1.0) zeilen.push_back(n ? std::optional<double>(1 / *n) : std::nullopt);
    }
    return zeilen;
}

TEST_F(Extrafenster, EveryMaterialSetsTheStatedIndexAtEveryColour)
{
    TStoffefenster* s = stoffe_oeffnen();
    int gesetzt = 0;
    for (int farbe = 0; farbe < s->Wellenlaenge->count(); ++farbe) {
        s->Wellenlaenge->setCurrentIndex(farbe);
        const std::vector<std::optional<double>> zeilen = zeilen_bei(s->Wellenlaenge->currentData().toDouble());
        ASSERT_EQ(s->Liste->count(), int(zeilen.size()));
        for (int i = 0; i < s->Liste->count(); ++i) {
            SCOPED_TRACE(s->Liste->item(i)->text().toStdString());
            const bool waehlbar = s->Liste->item(i)->flags() & Qt::ItemIsEnabled;
            ASSERT_EQ(waehlbar, zeilen[i].has_value());
            if (!waehlbar) continue;
            s->Liste->setCurrentRow(i);
            const int position = naechste_brechzahlposition(*zeilen[i]);
            EXPECT_EQ(form_->ScrollBar2->Position(), position);
            const std::string stufe = brechzahl_text(position / 100.0);
            // The main window's readout, the row and the message name the same value.
            EXPECT_EQ(caption(form_->Panel3), stufe);
            EXPECT_TRUE(s->Liste->item(i)->text().endsWith(QString::fromStdString("\u2192 " + stufe)));
            EXPECT_TRUE(
                s->Eingestellt->text().startsWith(QString::fromStdString("Eingestellt: Rel. Brechzahl " + stufe)));
            EXPECT_TRUE(s->Eingestellt->text().contains(QString::fromStdString(anteil_text(*zeilen[i]))));
            ++gesetzt;
        }
    }
    // 17 rows at the D line; at the other colours all but ice and ethanol,
    // and acrylic glass only within its source's range (not at 404.7 nm).
    EXPECT_EQ(gesetzt, 17 + 4 * 13 + 11);
}

TEST_F(Extrafenster, BlueLightGetsTheHigherIndex)
{
    TStoffefenster* s = stoffe_oeffnen();
    const struct {
        int zeile;
        int farbe;
        int position;
    } faelle[] = {
        // Air into crown glass, from violet to red: 1.53, 1.52, 1.52, 1.52, 1.52, 1.51.
        {11, 0, 153},
        {11, 1, 152},
        {11, 5, 151},
        // Water into air: the colour stays chosen while the row changes.
        {4, 5, 75},
        {4, 0, 74},
    };
    for (const auto& f : faelle) {
        s->Liste->setCurrentRow(f.zeile);
        s->Wellenlaenge->setCurrentIndex(f.farbe);
        EXPECT_EQ(form_->ScrollBar2->Position(), f.position) << f.zeile << " " << f.farbe;
        EXPECT_EQ(s->Liste->currentRow(), f.zeile);
    }
    // A material without a formula keeps the index where the colour has no value.
    s->Wellenlaenge->setCurrentIndex(4);
    s->Liste->setCurrentRow(1); // air into ice
    EXPECT_EQ(form_->ScrollBar2->Position(), 131);
    s->Wellenlaenge->setCurrentIndex(0);
    EXPECT_EQ(form_->ScrollBar2->Position(), 131);
    EXPECT_TRUE(s->Eingestellt->text().contains("kein Wert"));
}

TEST_F(Extrafenster, AnotherColourRewritesTheRowsKeepingTheCurrentOne)
{
    // A list made anew makes a row current again, which Qt reports to a
    // screen reader as the focus: it would leave the colour box.
    TStoffefenster* s = stoffe_oeffnen();
    s->Liste->setCurrentRow(8);
    const QListWidgetItem* zeile = s->Liste->item(8);
    const QString vorher = zeile->text();
    int wechsel = 0;
    QObject::connect(s->Liste, &QListWidget::currentRowChanged, [&] { ++wechsel; });
    s->Wellenlaenge->setCurrentIndex(0);
    EXPECT_EQ(wechsel, 0);
    EXPECT_EQ(s->Liste->item(8), zeile);
    EXPECT_NE(zeile->text(), vorher);
    EXPECT_EQ(s->Liste->currentRow(), 8);
    EXPECT_EQ(s->Liste->selectedItems(), QList<QListWidgetItem*>{s->Liste->item(8)});
}

TEST_F(Extrafenster, BrewsterSetsTheNearestTenthCriticalTheFirstTenthTotallyReflected)
{
    TStoffefenster* s = stoffe_oeffnen();
    const QString kleinste = QStringLiteral(", der kleinste Winkel der Skala mit Totalreflexion");
    const QString naechste = QStringLiteral(", der n\u00E4chste Winkel der Skala");
    using TKnopf = QPushButton* TStoffefenster::*;
    const struct {
        int zeile;
        TKnopf knopf;
        QString meldung;
        int position;
    } faelle[] = {
        {3, &TStoffefenster::Brewster,
         "Brewster-Winkel bei Rel. Brechzahl 1.33: genau 53.06\u00A0\u00B0, eingestellt 53.1\u00A0\u00B0" + naechste,
         531},
        {4, &TStoffefenster::Brewster,
         "Brewster-Winkel bei Rel. Brechzahl 0.75: genau 36.87\u00A0\u00B0, eingestellt 36.9\u00A0\u00B0" + naechste,
         369},
        {4, &TStoffefenster::Grenzwinkel,
         "Grenzwinkel bei Rel. Brechzahl 0.75: genau 48.59\u00A0\u00B0, eingestellt 48.6\u00A0\u00B0" + kleinste, 486},
        // The nearest tenth, 43.6°, still refracts: sin 43.6° / 0.69 = 0.99946
        // stays below the optics' 0.9999.
        {8, &TStoffefenster::Grenzwinkel,
         "Grenzwinkel bei Rel. Brechzahl 0.69: genau 43.63\u00A0\u00B0, eingestellt 43.7\u00A0\u00B0" + kleinste, 437},
        {14, &TStoffefenster::Grenzwinkel,
         "Grenzwinkel bei Rel. Brechzahl 0.62: genau 38.32\u00A0\u00B0, eingestellt 38.4\u00A0\u00B0" + kleinste, 384},
        {16, &TStoffefenster::Grenzwinkel,
         "Grenzwinkel bei Rel. Brechzahl 0.41: genau 24.20\u00A0\u00B0, eingestellt 24.3\u00A0\u00B0" + kleinste, 243},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.meldung.toStdString());
        s->Liste->setCurrentRow(f.zeile);
        QPushButton* knopf = s->*f.knopf;
        ASSERT_TRUE(knopf->isEnabled());
        QTest::mouseClick(knopf, Qt::LeftButton);
        EXPECT_EQ(form_->ScrollBar1->Position(), f.position);
        EXPECT_EQ(s->Winkelmeldung->text(), f.meldung);
        // Said as it is shown.
        EXPECT_EQ(s->Ansage->Text(), f.meldung);
        EXPECT_EQ(caption(form_->Panel1), grad_beschriftung(winkel_text(f.position / 10.0)));
        if (knopf == s->Grenzwinkel) {
            // The main window shows total reflection there, and one tenth below not.
            EXPECT_TRUE(form_->Modell.einstellung().optik.totalreflexion);
            form_->ScrollBar1->setPosition(f.position - 1);
            EXPECT_FALSE(form_->Modell.einstellung().optik.totalreflexion);
        }
    }
    // An angle set elsewhere: the message spoke of another one.
    QTest::mouseClick(s->Grenzwinkel, Qt::LeftButton);
    EXPECT_FALSE(s->Winkelmeldung->text().isEmpty());
    form_->ScrollBar1->setPosition(700);
    EXPECT_EQ(s->Winkelmeldung->text(), QString());
    EXPECT_EQ(s->Liste->selectedItems().size(), 1);
    QTest::mouseClick(s->Grenzwinkel, Qt::LeftButton);
    // The buttons follow the index, also when it is set in the main window;
    // the messages and the row no longer speak of what is set then.
    form_->ScrollBar2->setPosition(150);
    EXPECT_EQ(s->Winkelmeldung->text(), QString());
    EXPECT_TRUE(s->Liste->selectedItems().isEmpty());
    EXPECT_EQ(s->Eingestellt->text().toStdString(),
              "Rel. Brechzahl 1.50 im Hauptfenster eingestellt; kein Stoff gew\u00E4hlt.");
    EXPECT_EQ(form_->ScrollBar2->Position(), 150);
    EXPECT_TRUE(s->Brewster->isEnabled());
    EXPECT_FALSE(s->Grenzwinkel->isEnabled());
    form_->ScrollBar2->setPosition(100);
    EXPECT_FALSE(s->Brewster->isEnabled());
    EXPECT_FALSE(s->Grenzwinkel->isEnabled());
    form_->ScrollBar2->setPosition(99);
    EXPECT_TRUE(s->Brewster->isEnabled());
    EXPECT_TRUE(s->Grenzwinkel->isEnabled());
}

TEST_F(Extrafenster, MaterialsWindowByKeyboard)
{
    TStoffefenster* s = stoffe_oeffnen();
    ASSERT_TRUE(aktivieren(s));
    s->Wellenlaenge->setFocus();
    // Access keys reach the list and the buttons; arrows choose.
    QTest::keyClick(s, Qt::Key_S, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), s->Liste);
    // Reaching the list chooses nothing yet.
    EXPECT_EQ(form_->ScrollBar2->Position(), 150);
    QTest::keyClick(s->Liste, Qt::Key_Down);
    QTest::keyClick(s->Liste, Qt::Key_Down);
    QTest::keyClick(s->Liste, Qt::Key_Down);
    EXPECT_EQ(s->Liste->currentRow(), 3);
    EXPECT_EQ(form_->ScrollBar2->Position(), 133);
    // A button's access key clicks it after a short animation.
    QTest::keyClick(s, Qt::Key_B, Qt::AltModifier);
    EXPECT_TRUE(QTest::qWaitFor([&] { return form_->ScrollBar1->Position() == 531; }, 2000));
    EXPECT_EQ(form_->ScrollBar1->Position(), 531);
    QTest::keyClick(s, Qt::Key_W, Qt::AltModifier);
    ASSERT_EQ(QApplication::focusWidget(), s->Wellenlaenge);
    // The tab order inside the window, with the critical button off for n > 1.
    std::vector<QWidget*> folge;
    for (int i = 0; i < 4; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        folge.push_back(QApplication::focusWidget());
    }
    EXPECT_EQ(folge, (std::vector<QWidget*>{s->Liste, s->Brewster, s->Schliessen, s->Wellenlaenge}));
    QTest::keyClick(s, Qt::Key_Escape);
    EXPECT_FALSE(s->isVisible());
}

TEST_F(Extrafenster, EveryControlOfTheNewWindowsHasAGermanName)
{
    TKurvenfenster* k = kurven_oeffnen();
    TStoffefenster* s = stoffe_oeffnen();
    for (QWidget* fenster : {static_cast<QWidget*>(k), static_cast<QWidget*>(s)}) {
        for (QWidget* w : fenster->findChildren<QWidget*>()) {
            if (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(fenster)) continue;
            QAccessibleInterface* zugang = QAccessible::queryAccessibleInterface(w);
            ASSERT_NE(zugang, nullptr);
            EXPECT_FALSE(zugang->text(QAccessible::Name).remove('&').trimmed().isEmpty())
                << w->metaObject()->className() << " " << w->objectName().toStdString();
        }
    }
    EXPECT_EQ(QAccessible::queryAccessibleInterface(k->Flaeche)->text(QAccessible::Name).toStdString(),
              "Kurven R(\u03B1), T(\u03B1)");
    EXPECT_EQ(QAccessible::queryAccessibleInterface(k->Flaeche)->role(), QAccessible::Graphic);
}

TEST_F(Extrafenster, BothWindowsAreWindowsToAScreenReaderTheirPlotAPictureOfTheCursorValues)
{
    TKurvenfenster* k = kurven_oeffnen();
    TStoffefenster* s = stoffe_oeffnen();
    EXPECT_EQ(QAccessible::queryAccessibleInterface(k)->role(), QAccessible::Window);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(s)->role(), QAccessible::Window);
    EXPECT_EQ(QAccessible::queryAccessibleInterface(k->Flaeche)->role(), QAccessible::Graphic);
    EXPECT_EQ(cursor_text(k->Flaeche), readouts());
}

TEST_F(Extrafenster, AReopenedWindowStartsOnItsMainControl)
{
    TKurvenfenster* k = kurven_oeffnen();
    ASSERT_TRUE(aktivieren(k));
    k->Schliessen->setFocus();
    QTest::keyClick(k, Qt::Key_Escape);
    ASSERT_FALSE(k->isVisible());
    k = kurven_oeffnen();
    ASSERT_TRUE(aktivieren(k));
    EXPECT_EQ(k->focusWidget(), k->Flaeche);
    // The keys act at once.
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Right);
    EXPECT_EQ(form_->ScrollBar1->Position(), 451);
    k->close();

    TStoffefenster* s = stoffe_oeffnen();
    EXPECT_EQ(s->focusWidget(), s->Liste);
    ASSERT_TRUE(aktivieren(s));
    s->Schliessen->setFocus();
    s->close();
    s = stoffe_oeffnen();
    EXPECT_EQ(s->focusWidget(), s->Liste);
}

TEST_F(Extrafenster, EveryFocusableWidgetShowsTwoBlackPixelsAroundItWhileFocused)
{
    TKurvenfenster* k = kurven_oeffnen();
    TStoffefenster* s = stoffe_oeffnen();
    s->Liste->setCurrentRow(4); // water into air: both angle buttons on
    for (QWidget* fenster : {static_cast<QWidget*>(k), static_cast<QWidget*>(s)}) {
        ASSERT_TRUE(aktivieren(fenster));
        auto* rahmen = fenster->findChild<TFokusrahmen*>();
        ASSERT_NE(rahmen, nullptr);
        int geprueft = 0;
        for (QWidget* w : fenster->findChildren<QWidget*>()) {
            if (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(fenster) || !w->isEnabled()) continue;
            SCOPED_TRACE(w->objectName().toStdString());
            w->setFocus(Qt::TabFocusReason);
            ASSERT_TRUE(w->hasFocus());
            ASSERT_EQ(rahmen->Ziel(), w);
            const QImage bild = fenster->grab().toImage().convertToFormat(QImage::Format_RGB32);
            const QRect r(w->mapTo(fenster, QPoint(0, 0)), w->size());
            // Both pixels outside each edge, at its middle, are black.
            const QPoint mitte = r.center();
            for (int d = 1; d <= TFokusrahmen::Breite; ++d)
                for (QPoint p : {QPoint(mitte.x(), r.top() - d), QPoint(mitte.x(), r.bottom() + d),
                                 QPoint(r.left() - d, mitte.y()), QPoint(r.right() + d, mitte.y())})
                    EXPECT_EQ(bild.pixel(p), qRgb(0, 0, 0)) << p.x() << "," << p.y();
            ++geprueft;
        }
        // Kurven: plot and button; Stoffe: colour, list, two buttons, close.
        EXPECT_EQ(geprueft, fenster == k ? 2 : 5);
        // Only drawn: a screen reader does not meet it.
        QAccessibleInterface* z = QAccessible::queryAccessibleInterface(fenster);
        for (int i = 0; i < z->childCount(); ++i) EXPECT_NE(z->child(i)->object(), rahmen);
        // Gone once the focus is elsewhere.
        form_->ScrollBar1->setFocus();
        ASSERT_TRUE(aktivieren(form_.get()));
        EXPECT_FALSE(rahmen->isVisible());
    }
}

TEST_F(Extrafenster, CursorStepsAndStoffeActionsAreSpokenOnceSettled)
{
    TKurvenfenster* k = kurven_oeffnen();
    ASSERT_TRUE(aktivieren(k));
    std::vector<std::string> gesagt;
    QObject::connect(k->Ansage, &TAnsage::angesagt, [&](const QString& t) { gesagt.push_back(t.toStdString()); });
    for (int i = 0; i < 4; ++i) QTest::keyClick(k->Flaeche, Qt::Key_Right);
    EXPECT_TRUE(gesagt.empty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !gesagt.empty(); }, 2000));
    QTest::qWait(2 * TAnsage::Ruhe_ms);
    ASSERT_EQ(gesagt.size(), 1u);
    // The main window's own readouts at 45.4°, as the cursor names them.
    EXPECT_EQ(gesagt[0], "Einfallswinkel " + caption(form_->Panel1) + ": R\u22A5 " + caption(form_->Panel4) +
                             ", R\u2225 " + caption(form_->Panel5) + ", R " + caption(form_->Panel7) + ", T " +
                             caption(form_->Panel8));
    k->close();

    TStoffefenster* s = stoffe_oeffnen();
    ASSERT_TRUE(aktivieren(s));
    gesagt.clear();
    QObject::connect(s->Ansage, &TAnsage::angesagt, [&](const QString& t) { gesagt.push_back(t.toStdString()); });
    s->Liste->setCurrentRow(8); // Quarzglas → Luft
    EXPECT_TRUE(QTest::qWaitFor([&] { return !gesagt.empty(); }, 2000));
    ASSERT_EQ(gesagt.size(), 1u);
    EXPECT_EQ(gesagt[0], s->Eingestellt->text().toStdString());
    EXPECT_EQ(gesagt[0].rfind("Eingestellt: Rel. Brechzahl 0.69", 0), 0u) << gesagt[0];
    // Another colour: the colour and what it set.
    gesagt.clear();
    s->Wellenlaenge->setCurrentIndex(1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !gesagt.empty(); }, 2000));
    ASSERT_EQ(gesagt.size(), 1u);
    EXPECT_EQ(gesagt[0].rfind("Wellenl\u00E4nge 486.1 nm (F, Wasserstoff, blau). Eingestellt: Rel. Brechzahl 0.68", 0),
              0u)
        << gesagt[0];
}

} // namespace
