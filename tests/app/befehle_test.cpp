// The handlers of the controls, driven through the real widgets.
#include "fenster_vorrichtung.h"

#include "toolkit/bitbtn.h"
#include "toolkit/grafik.h"
#include "toolkit/scrollbar.h"
#include "view/projektion.h"

#include <QPushButton>

#include <functional>

namespace {

class Befehle : public FensterVorrichtung {
protected:
    void SetUp() override
    {
        FensterVorrichtung::SetUp();
        form_->an1->trigger();
        QCoreApplication::processEvents();
        start_ = gezeichnet();
    }

    // Every handler's picture reached the screen before the handler returned.
    void jedes_bild_gezeigt() { EXPECT_EQ(gezeigt(), gezeichnet()); }

    int start_ = 0;
};

struct Ansichtsknopf {
    const char* name;
    std::function<double()> wert;
    // Values after each press, from the Reset state.
    std::vector<double> folge;
};

TEST_F(Befehle, ViewButtonsStepByFiveWithinTheirLimitsAndRedrawOncePerPress)
{
    const Ansichtsknopf tabelle[] = {
        {"Button1", [this] { return double(ansicht().Drehung_x); }, {15, 20, 25, 30, 35, 35}},
        {"Button2", [this] { return double(ansicht().Drehung_x); }, {5, 0, 0}},
        {"Button3", [this] { return double(ansicht().Drehung_y); }, {-60, -55, -50, -45, -40, -40}},
        {"Button4", [this] { return double(ansicht().Drehung_y); }, {-70, -75, -80, -80}},
        {"Button5", [this] { return double(ansicht().Drehung_z); }, {-5, 0, 0}},
        {"Button6",
         [this] { return double(ansicht().Drehung_z); },
         {-15, -20, -25, -30, -35, -40, -45, -50, -55, -60, -60}},
        {"BitBtn9", [this] { return ansicht().Verschiebung_y; }, {-45, -40}},
        {"BitBtn12", [this] { return ansicht().Verschiebung_y; }, {-55, -60}},
        {"BitBtn10", [this] { return ansicht().Verschiebung_x; }, {-5, -10}},
        {"BitBtn11", [this] { return ansicht().Verschiebung_x; }, {5, 10}},
        {"BitBtn1", [this] { return ansicht().Groesse - ansicht().Groesse_Basis; }, {5, 10, 15, 20, 25, 25}},
        {"BitBtn2",
         [this] { return ansicht().Groesse - ansicht().Groesse_Basis; },
         {-5, -10, -15, -20, -25, -30, -35, -40, -40}},
    };
    const std::string angezeigt = caption(form_->Panel2) + caption(form_->Panel7);
    for (const Ansichtsknopf& zeile : tabelle) {
        SCOPED_TRACE(zeile.name);
        form_->Neu1->trigger();
        auto* knopf = form_->findChild<QPushButton*>(zeile.name);
        ASSERT_NE(knopf, nullptr);
        for (double erwartet : zeile.folge) {
            const int vorher = gezeichnet();
            const double bisher = zeile.wert();
            QTest::mouseClick(knopf, Qt::LeftButton);
            EXPECT_DOUBLE_EQ(zeile.wert(), erwartet);
            // At a limit the press changes nothing, and nothing is drawn.
            EXPECT_EQ(gezeichnet(), vorher + (erwartet != bisher ? 1 : 0));
            jedes_bild_gezeigt();
        }
        // View commands leave the optics readouts alone.
        EXPECT_EQ(caption(form_->Panel2) + caption(form_->Panel7), angezeigt);
    }
}

TEST_F(Befehle, EveryArrowActivationIsOneStepOfFive)
{
    // Mouse click, keyboard, and back again: left and right cancel.
    QTest::mouseClick(form_->BitBtn10, Qt::LeftButton);
    EXPECT_EQ(ansicht().Verschiebung_x, -5);
    EXPECT_EQ(gezeichnet(), start_ + 1);
    QTest::mouseClick(form_->BitBtn11, Qt::LeftButton);
    EXPECT_EQ(ansicht().Verschiebung_x, 0);
    form_->BitBtn10->setFocus();
    QTest::keyClick(form_->BitBtn10, Qt::Key_Space);
    EXPECT_EQ(ansicht().Verschiebung_x, -5);
    // A right-button press does nothing, as on every other button.
    QTest::mouseClick(form_->BitBtn10, Qt::RightButton);
    EXPECT_EQ(ansicht().Verschiebung_x, -5);
    // A press released outside the button is no activation.
    QTest::mousePress(form_->BitBtn10, Qt::LeftButton);
    QTest::mouseRelease(form_->BitBtn10, Qt::LeftButton, {}, QPoint(-20, -20));
    EXPECT_EQ(ansicht().Verschiebung_x, -5);
    EXPECT_EQ(gezeichnet(), start_ + 3);
    jedes_bild_gezeigt();
}

struct Schieberzeile {
    const char* name;
    Qt::Key taste;
    int position;
    const char* panel1;
    const char* panel3;
};

TEST_F(Befehle, ScrollbarKeysSetTheInputsRecomputeAndRedrawOnce)
{
    const Schieberzeile tabelle[] = {
        {"ScrollBar1", Qt::Key_End, 900, "90.0 \u00B0", "1.50"},
        {"ScrollBar1", Qt::Key_Home, 0, "0.0 \u00B0", "1.50"},
        {"ScrollBar1", Qt::Key_Down, 1, "0.1 \u00B0", "1.50"},
        {"ScrollBar1", Qt::Key_PageDown, 11, "1.1 \u00B0", "1.50"},
        {"ScrollBar2", Qt::Key_Home, 1, "1.1 \u00B0", "0.01"},
        {"ScrollBar2", Qt::Key_End, 301, "1.1 \u00B0", "3.01"},
        {"ScrollBar2", Qt::Key_PageUp, 291, "1.1 \u00B0", "2.91"},
    };
    for (const Schieberzeile& z : tabelle) {
        SCOPED_TRACE(std::string(z.name) + " " + std::to_string(z.position));
        auto* schieber = form_->findChild<TScrollBar*>(z.name);
        schieber->setFocus();
        int vorher = gezeichnet();
        QTest::keyClick(schieber, z.taste);
        EXPECT_EQ(schieber->Position(), z.position);
        EXPECT_EQ(caption(form_->Panel1), z.panel1);
        EXPECT_EQ(caption(form_->Panel3), z.panel3);
        EXPECT_EQ(gezeichnet(), vorher + 1);
        jedes_bild_gezeigt();
    }
    EXPECT_DOUBLE_EQ(form_->Modell.einstellung().eingaben.Einfallswinkel_Grad, 1.1);
    EXPECT_DOUBLE_EQ(form_->Modell.einstellung().eingaben.Einfallswinkel, 11 * Pi / 1800);
    EXPECT_DOUBLE_EQ(form_->Modell.einstellung().eingaben.Brechzahl_2, 2.91);
    // At an end, the key changes nothing and runs no handler.
    int vorher = gezeichnet();
    QTest::keyClick(form_->ScrollBar2, Qt::Key_PageUp);
    QTest::keyClick(form_->ScrollBar2, Qt::Key_End);
    QTest::keyClick(form_->ScrollBar2, Qt::Key_End);
    EXPECT_EQ(gezeichnet(), vorher + 2);
}

TEST_F(Befehle, AngleExtremesAndEqualIndices)
{
    form_->ScrollBar1->setPosition(900);
    EXPECT_EQ(form_->Modell.einstellung().eingaben.Einfallswinkel_Grad, 90.0);
    EXPECT_EQ(form_->Modell.einstellung().eingaben.Einfallswinkel, 900 * Pi / 1800);
    form_->ScrollBar1->setPosition(0);
    EXPECT_EQ(form_->Modell.einstellung().eingaben.Einfallswinkel_Grad, 0.0);
    EXPECT_EQ(form_->Modell.einstellung().eingaben.Einfallswinkel, 0.0);
    form_->ScrollBar2->setPosition(100);
    EXPECT_EQ(form_->Modell.einstellung().eingaben.Brechzahl_2, 1.0);
    EXPECT_EQ(caption(form_->Panel3), "1.00");
    // Total reflection: index 0.50 at 45 degrees.
    form_->ScrollBar1->setPosition(450);
    form_->ScrollBar2->setPosition(50);
    EXPECT_EQ(caption(form_->Panel2), "90.0 \u00B0");
    EXPECT_EQ(caption(form_->Panel8), "0.0000");
    EXPECT_EQ(caption(form_->Panel9), "1.0000");
}

struct Resetfall {
    const char* name;
    int winkel;
    int index;
};

// Whichever input moved, Reset brings the inputs, the readouts, the view and
// with them the picture back to the start, and leaves the panels as they are.
TEST_F(Befehle, ResetBringsBackInputsReadoutsViewAndPictureButNotThePanels)
{
    ASSERT_TRUE(QTest::qWaitFor([this] { return gezeigt() == gezeichnet(); }, 2000));
    const QImage start = bild().copy();
    const Resetfall faelle[] = {
        {"nothing moved", 450, 150},
        {"index moved", 450, 120},
        {"angle moved", 300, 150},
        {"both moved", 300, 120},
    };
    for (const Resetfall& f : faelle) {
        SCOPED_TRACE(f.name);
        form_->ScrollBar1->setPosition(f.winkel);
        form_->ScrollBar2->setPosition(f.index);
        ansicht_aendern([](TAnsicht& a) {
            a.Drehung_x = 35;
            a.Verschiebung_x = 40;
            a.Groesse = a.Groesse_Basis - 40;
        });
        form_->Reflexionsvermoegen->show();
        form_->DurchlaessigkeitsPanel->hide();
        // The paint under the hidden panel draws the view changed above; the
        // rest of that picture follows with the window's next update.
        QCoreApplication::processEvents();
        ASSERT_TRUE(QTest::qWaitFor([this] { return gezeigt() == gezeichnet(); }, 2000));
        const int vorher = gezeichnet();
        form_->Neu1->trigger();
        EXPECT_GT(gezeichnet(), vorher);
        jedes_bild_gezeigt();
        EXPECT_TRUE(bild() == start);
        EXPECT_EQ(form_->ScrollBar1->Position(), 450);
        EXPECT_EQ(form_->ScrollBar2->Position(), 150);
        EXPECT_EQ(caption(form_->Panel1), "45.0 \u00B0");
        EXPECT_EQ(caption(form_->Panel2), "28.1 \u00B0");
        EXPECT_EQ(caption(form_->Panel3), "1.50");
        EXPECT_EQ(caption(form_->Panel7), "0.0502");
        EXPECT_EQ(ansicht().Drehung_x, 10);
        EXPECT_EQ(ansicht().Verschiebung_x, 0);
        EXPECT_EQ(ansicht().Groesse, ansicht().Groesse_Basis);
        // Reset leaves the panels as they were.
        EXPECT_TRUE(form_->Reflexionsvermoegen->isVisible());
        EXPECT_FALSE(form_->DurchlaessigkeitsPanel->isVisible());
        EXPECT_TRUE(form_->Bild_menue->isVisible());
        form_->an2->trigger();
        form_->aus2->trigger();
    }
}

} // namespace
