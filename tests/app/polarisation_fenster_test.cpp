// The polarisation window on the real widgets: it follows the main window's
// scrollbars, its analysers find the dark positions the optics predicts, and
// every control is reachable by keys and named in German with its value.
#include "fenster_vorrichtung.h"

#include "app/polarisationsfenster.h"
#include "optics/anzeige.h"
#include "toolkit/scrollbar.h"
#include "toolkit/zugang.h"
#include "view/kurvenbild.h"
#include "view/phasenkurven.h"

#include <QLabel>
#include <QPainter>
#include <QPushButton>
#include <QRadioButton>
#include <QRegularExpression>
#include <QSlider>

#include <cmath>
#include <cstdio>
#include <numbers>
#include <vector>

namespace {

class Polarisationsfenster : public FensterVorrichtung {
protected:
    TPolarisationsfenster* oeffnen()
    {
        form_->Polarisation1->trigger();
        EXPECT_TRUE(QTest::qWaitForWindowExposed(form_->Polarisationsfenster));
        return form_->Polarisationsfenster;
    }

    void einstellen(int winkel, int brechzahl)
    {
        form_->ScrollBar2->setPosition(brechzahl);
        form_->ScrollBar1->setPosition(winkel);
        QCoreApplication::processEvents();
    }

    static std::string t(const QLabel* l) { return l->text().toStdString(); }
};

TEST_F(Polarisationsfenster, EigenesFensterDasDenSchiebernFolgt)
{
    TPolarisationsfenster* p = oeffnen();
    EXPECT_TRUE(p->isWindow());
    EXPECT_FALSE(p->isModal());
    EXPECT_EQ(p->windowTitle().toStdString(), "Polarisation");
    // 45°, n = 1.50, unpolarised: I⊥ = R⊥ / 2 = 0.0920 / 2, I∥ = 0.0085 / 2.
    EXPECT_EQ(t(p->Werte[0][0]), "0.0460");
    EXPECT_EQ(t(p->Werte[0][1]), "0.0042");

    // The step nearest to Brewster's angle for 1.50: r∥ = 0 to four decimals,
    // the reflected light polarised across the plane of incidence.
    einstellen(563, 150);
    EXPECT_EQ(t(p->Werte[0][2]), "1.0000");
    EXPECT_EQ(t(p->Werte[0][4]), "linear polarisiert, Azimut 90.0 \u00B0");
    p->DunkelReflektiert->click();
    EXPECT_EQ(t(p->PhiReflektiertWert), "0.0 \u00B0");
    EXPECT_EQ(t(p->Werte[0][3]), "0.0000");
    // An analyser across it lets half of R⊥ through.
    p->PhiReflektiert->setValue(900);
    EXPECT_EQ(t(p->Werte[0][3]), t(p->Werte[0][0]));

    // Glass to air at 60°: total reflection, the evanescent wave's depth
    // 1 / (2π √(sin²60° − 0.67²)) = 0.290 wavelengths, no transmitted light.
    einstellen(600, 67);
    const std::string phasen = t(p->Phasen);
    EXPECT_NE(phasen.find("\u03B4\u22A5 = 95.3 \u00B0, \u03B4\u2225 = 135.5 \u00B0"), std::string::npos) << phasen;
    EXPECT_NE(phasen.find("Eindringtiefe der evaneszenten Welle 0.290"), std::string::npos) << phasen;
    EXPECT_EQ(t(p->Werte[1][4]), "kein Licht");
    EXPECT_FALSE(p->DunkelGebrochen->isEnabled());
    EXPECT_EQ(p->Phasenbild->Kurven().brechzahl, 0.67);

    // Closed, it no longer follows; opened again, it catches up.
    p->close();
    einstellen(0, 150);
    EXPECT_EQ(p->Phasenbild->Kurven().brechzahl, 0.67);
    form_->Polarisation1->trigger();
    EXPECT_EQ(form_->Polarisationsfenster, p);
    EXPECT_EQ(p->Phasenbild->Kurven().brechzahl, 1.5);
    EXPECT_EQ(t(p->Werte[0][2]), "0.0000");
}

TEST_F(Polarisationsfenster, MalusMitDenTastenBeiGleichenBrechzahlen)
{
    TPolarisationsfenster* p = oeffnen();
    einstellen(400, 100);
    ASSERT_TRUE(aktivieren(p));
    p->Unpolarisiert->setFocus();
    // The access key checks the button after a short animation; the
    // polariser's slider is off until then.
    EXPECT_FALSE(p->Psi->isEnabled());
    QTest::keyClick(p, Qt::Key_L, Qt::AltModifier);
    ASSERT_TRUE(QTest::qWaitFor([&] { return p->Linear->isChecked(); }, 2000));
    EXPECT_TRUE(p->Psi->isEnabled());
    // The analysers' labels lead to their sliders.
    QTest::keyClick(p, Qt::Key_G, Qt::AltModifier);
    EXPECT_EQ(QApplication::focusWidget(), p->PhiGebrochen);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
    EXPECT_EQ(QApplication::focusWidget(), p->DunkelGebrochen);
    struct {
        int psi_schritte, phi_schritte; // key steps of 1° from 0
        const char* durch;              // cos²(φ − ψ)
    } const faelle[] = {{30, 75, "0.5000"}, {0, 90, "0.0000"}, {60, 60, "1.0000"}, {10, 70, "0.2500"}};
    for (const auto& f : faelle) {
        p->Psi->setFocus();
        QTest::keyClick(p->Psi, Qt::Key_Home);
        for (int i = 0; i < f.psi_schritte; ++i) QTest::keyClick(p->Psi, Qt::Key_Right);
        p->PhiGebrochen->setFocus();
        QTest::keyClick(p->PhiGebrochen, Qt::Key_Home);
        for (int i = 0; i < f.phi_schritte; ++i) QTest::keyClick(p->PhiGebrochen, Qt::Key_Right);
        EXPECT_EQ(t(p->Werte[1][3]), f.durch) << f.psi_schritte << " " << f.phi_schritte;
        // The darkest position is across ψ, and dark.
        p->DunkelGebrochen->setFocus();
        QTest::keyClick(p->DunkelGebrochen, Qt::Key_Space);
        EXPECT_EQ(p->PhiGebrochen->value(), (f.psi_schritte * 10 + 900) % 1800);
        EXPECT_EQ(t(p->Werte[1][3]), "0.0000");
    }
    // Nothing is reflected at n = 1.
    EXPECT_EQ(t(p->Werte[0][4]), "kein Licht");
    EXPECT_FALSE(p->PhiReflektiert->isEnabled());
    QTest::keyClick(p, Qt::Key_Escape);
    EXPECT_FALSE(p->isVisible());
}

TEST_F(Polarisationsfenster, PhasenbildTasteUndKlickStellenDenWinkel)
{
    TPolarisationsfenster* p = oeffnen();
    p->Phasenbild->setFocus();
    QTest::keyClick(p->Phasenbild, Qt::Key_Right);
    EXPECT_EQ(form_->ScrollBar1->Position(), 451);
    QTest::keyClick(p->Phasenbild, Qt::Key_End);
    EXPECT_EQ(form_->ScrollBar1->Position(), 900);
    const QRectF flaeche(p->Phasenbild->rect());
    QTest::mouseClick(p->Phasenbild, Qt::LeftButton, {}, QPoint(std::lround(x_bei_winkel(flaeche, 30)), 50));
    EXPECT_EQ(form_->ScrollBar1->Position(), 300);
    EXPECT_EQ(caption(form_->Panel1), "30.0 \u00B0");
}

TEST_F(Polarisationsfenster, FresnelRhombusImPhasenbild)
{
    // Glass (1.51) to air on the index grid: 0.66. Near 51° δ∥ runs furthest
    // ahead of δ⊥, by Δ = 46.3° (tan(Δ/2) = cos α √(sin²α − n²) / sin²α), so
    // δ⊥ − δ∥ = −46.3°.
    QImage bild(800, 500, QImage::Format_RGB32);
    QPainter maler(&bild);
    phasenkurven_zeichnen(maler, QRectF(0, 0, 800, 500), phasenkurven_berechnen(0.66));
    maler.end();
    const QRectF flaeche(0, 0, 800, 500);
    const int x = static_cast<int>(std::lround(x_bei_winkel(flaeche, 51.2)));
    const auto lila_bei = [&](double phase) {
        const int y = static_cast<int>(std::lround(y_bei_phase(flaeche, phase)));
        for (int dy = -2; dy <= 2; ++dy) {
            const QColor c = bild.pixelColor(x, y + dy);
            if (c.red() > 90 && c.blue() > 90 && c.green() < 60) return true;
        }
        return false;
    };
    EXPECT_TRUE(lila_bei(-46.3));
    EXPECT_FALSE(lila_bei(-30));
    EXPECT_FALSE(lila_bei(-60));
    EXPECT_FALSE(lila_bei(46.3));
}

// What the window says beside its numbers: the depth in wavelengths of the
// first medium, amplitude and intensity; why the intensities are half the
// reflectivities; and that the 180° at normal incidence are the convention's.
TEST_F(Polarisationsfenster, SagtWasSeineZahlenMeinen)
{
    TPolarisationsfenster* p = oeffnen();
    const auto* haelfte = p->findChild<QLabel*>(QStringLiteral("Haelfte"));
    ASSERT_NE(haelfte, nullptr);
    EXPECT_TRUE(haelfte->isVisibleTo(p));
    EXPECT_NE(haelfte->text().toStdString().find("I\u22A5 = R\u22A5\u00A0/\u00A02"), std::string::npos);

    // Glass to air at 60°: d = 1 / (2π √(sin²60° − 0.67²)) = 0.2897 λ₁, the
    // intensity's depth half of it.
    einstellen(600, 67);
    const double d = 1 / (2 * std::numbers::pi * std::sqrt(0.75 - 0.67 * 0.67));
    char erwartet[160];
    std::snprintf(erwartet, sizeof erwartet,
                  "Eindringtiefe der evaneszenten Welle %.3f \u03BB\u2081 (Intensit\u00E4t: %.3f \u03BB\u2081; "
                  "\u03BB\u2081 Wellenl\u00E4nge im ersten Stoff)",
                  d, d / 2);
    EXPECT_NE(t(p->Phasen).find(erwartet), std::string::npos) << t(p->Phasen);
    EXPECT_EQ(t(p->Phasen).find("\u03BB\u2080"), std::string::npos);

    // At normal incidence both directions are reflected alike; the window
    // says the 180° are the reference directions', and only there.
    einstellen(0, 150);
    EXPECT_NE(t(p->Phasen).find("\u03B4\u22A5 \u2212 \u03B4\u2225 = 180.0 \u00B0 (bei senkrechtem Einfall nur eine "
                                "Folge der Bezugsrichtungen"),
              std::string::npos)
        << t(p->Phasen);
    einstellen(1, 150);
    EXPECT_EQ(t(p->Phasen).find("senkrechtem Einfall"), std::string::npos) << t(p->Phasen);

    // The rhomb's reflection (0.66, 54.6°) of light at ψ = 45°: δ⊥ − δ∥ < 0,
    // E∥ leads, so the tip turns from parallel to perpendicular, as the
    // book's page on the rhomb's handedness says.
    einstellen(546, 66);
    p->Linear->setChecked(true);
    p->Psi->setValue(450);
    EXPECT_NE(t(p->Werte[0][4]).find("elliptisch"), std::string::npos) << t(p->Werte[0][4]);
    EXPECT_NE(t(p->Werte[0][4]).find("dreht von parallel nach senkrecht"), std::string::npos) << t(p->Werte[0][4]);
}

// The picture "Schwingungsform" draws the path of the field's tip: at the
// Brewster step the reflected light is a line across the plane of incidence,
// the unpolarised incident light a circle around an empty middle, not a star
// of the intensities an analyser would let through in every direction.
TEST_F(Polarisationsfenster, SchwingungsformZeigtDieBahnDerFeldspitze)
{
    TPolarisationsfenster* p = oeffnen();
    einstellen(563, 150);
    p->Ellipsen->resize(450, 150);
    const QImage bild = p->Ellipsen->grab().toImage();
    const int breite = bild.width() / 3;
    // The pixels of a beam's colour in its third of the picture.
    const auto punkte = [&](int feld, auto farbe) {
        std::vector<QPoint> liste;
        for (int y = 0; y < bild.height(); ++y)
            for (int x = feld * breite; x < (feld + 1) * breite; ++x)
                if (farbe(bild.pixelColor(x, y))) liste.emplace_back(x, y);
        return liste;
    };
    const auto rot = [](const QColor& c) { return c.red() > 150 && c.green() < 90 && c.blue() < 90; };
    const auto blau = [](const QColor& c) { return c.blue() > 150 && c.red() < 90 && c.green() < 90; };

    const std::vector<QPoint> reflektiert = punkte(1, blau);
    ASSERT_GT(reflektiert.size(), 20u);
    int links = bild.width(), rechts = 0, oben = bild.height(), unten = 0;
    for (const QPoint& q : reflektiert) {
        links = std::min(links, q.x());
        rechts = std::max(rechts, q.x());
        oben = std::min(oben, q.y());
        unten = std::max(unten, q.y());
    }
    EXPECT_LE(rechts - links, 4);
    EXPECT_GE(unten - oben, 40);

    const std::vector<QPoint> einfallend = punkte(0, rot);
    ASSERT_GT(einfallend.size(), 20u);
    double mx = 0, my = 0;
    for (const QPoint& q : einfallend) {
        mx += q.x();
        my += q.y();
    }
    mx /= static_cast<double>(einfallend.size());
    my /= static_cast<double>(einfallend.size());
    double naechster = 1e9, fernster = 0;
    for (const QPoint& q : einfallend) {
        const double abstand = std::hypot(q.x() - mx, q.y() - my);
        naechster = std::min(naechster, abstand);
        fernster = std::max(fernster, abstand);
    }
    EXPECT_GT(fernster, 20);
    EXPECT_GT(naechster, 0.8 * fernster);
}

TEST_F(Polarisationsfenster, JedesBedienelementHatEinenDeutschenNamenMitWert)
{
    TPolarisationsfenster* p = oeffnen();
    einstellen(600, 67);
    const QRegularExpression wort(QStringLiteral("[A-Za-z\u00C4\u00D6\u00DC\u00E4\u00F6\u00FC]{4,}"));
    for (QWidget* w : p->findChildren<QWidget*>()) {
        if (w->focusPolicy() == Qt::NoFocus || !w->isVisible()) continue;
        EXPECT_TRUE(wort.match(w->accessibleName()).hasMatch())
            << w->metaObject()->className() << " " << w->objectName().toStdString() << ": '"
            << w->accessibleName().toStdString() << "'";
    }
    // The names carry the values, without the symbols.
    EXPECT_EQ(p->PhiReflektiert->accessibleName().toStdString(), "Analysator im reflektierten Strahl 0.0 \u00B0");
    EXPECT_EQ(p->Werte[0][2]->accessibleName().toStdString(), "Reflektiert, Polarisationsgrad 0.0000");
    const std::string phasen = p->Phasen->accessibleName().toStdString();
    EXPECT_NE(phasen.find("Phase senkrecht = 95.3"), std::string::npos) << phasen;
    EXPECT_EQ(phasen.find("\u03B4"), std::string::npos) << phasen;
    EXPECT_NE(zugang_bildbeschreibung(p->Phasenbild).indexOf(QStringLiteral("Einfallswinkel 60.0")), -1);
}

TEST_F(Polarisationsfenster, AnsagenNachDerRuheUndDerFokusrahmen)
{
    TPolarisationsfenster* p = oeffnen();
    ASSERT_TRUE(aktivieren(p));
    std::vector<std::string> gesagt;
    QObject::connect(p->Ansage, &TAnsage::angesagt, [&](const QString& t) { gesagt.push_back(t.toStdString()); });
    p->PhiReflektiert->setFocus();
    for (int i = 0; i < 4; ++i) QTest::keyClick(p->PhiReflektiert, Qt::Key_Right);
    EXPECT_TRUE(gesagt.empty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !gesagt.empty(); }, 2000));
    QTest::qWait(2 * TAnsage::Ruhe_ms);
    // Only where the keys stopped: 4°, and what passes there.
    ASSERT_EQ(gesagt.size(), 1u);
    EXPECT_EQ(gesagt[0],
              "Analysator im reflektierten Strahl 4.0 \u00B0, Intensit\u00E4t dahinter " + t(p->Werte[0][3]));
    // A screen reader gets the degrees, not the raw position.
    QAccessibleValueInterface* wert = QAccessible::queryAccessibleInterface(p->PhiReflektiert)->valueInterface();
    ASSERT_NE(wert, nullptr);
    EXPECT_DOUBLE_EQ(wert->currentValue().toDouble(), 4.0);
    // The button says where it turned, also when it stood there already:
    // across the mostly perpendicular reflected light, R∥ / 2 passes.
    for (int mal = 0; mal < 2; ++mal) {
        gesagt.clear();
        p->DunkelReflektiert->click();
        EXPECT_TRUE(QTest::qWaitFor([&] { return !gesagt.empty(); }, 2000));
        EXPECT_EQ(gesagt.back(), "Analysator im reflektierten Strahl 0.0 \u00B0, Intensit\u00E4t dahinter 0.0042");
    }

    // Every control shows the frame while it has the focus.
    auto* rahmen = p->findChild<TFokusrahmen*>();
    ASSERT_NE(rahmen, nullptr);
    int geprueft = 0;
    for (QWidget* w : p->findChildren<QWidget*>()) {
        if (w->focusPolicy() == Qt::NoFocus || !w->isVisibleTo(p) || !w->isEnabled()) continue;
        w->setFocus(Qt::TabFocusReason);
        EXPECT_EQ(rahmen->Ziel(), w) << w->objectName().toStdString();
        ++geprueft;
    }
    EXPECT_GE(geprueft, 19);
}

} // namespace
