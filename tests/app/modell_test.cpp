// The model every window follows: positions within the controls' ranges, one
// change signal per change and none without, the setting at the positions,
// and the plot keys as the angle scrollbar's steps.
#include "app/modell.h"

#include <QKeyEvent>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

TEST(Modell, SignalsOncePerChangeAndNeverWithoutOne)
{
    TModell modell;
    QSignalSpy geaendert(&modell, &TModell::geaendert);
    EXPECT_EQ(modell.winkel_position(), 450);
    EXPECT_EQ(modell.brechzahl_position(), 150);
    EXPECT_EQ(modell.einstellung().texte.Text_Brechungswinkel, "28.1");

    EXPECT_FALSE(modell.positionen_setzen(450, 150));
    EXPECT_EQ(geaendert.count(), 0);
    EXPECT_TRUE(modell.positionen_setzen(600, 67));
    EXPECT_EQ(geaendert.count(), 1);
    // What the watchers read is already the new setting.
    EXPECT_TRUE(modell.einstellung().optik.totalreflexion);
    EXPECT_EQ(modell.einstellung().texte.Text_Einfallswinkel, "60.0");
    EXPECT_EQ(modell.einstellung().texte.Text_Brechzahl, "0.67");
    EXPECT_TRUE(modell.brechzahl_setzen(150));
    EXPECT_EQ(modell.winkel_position(), 600);
    EXPECT_EQ(geaendert.count(), 2);
}

// The view is the model's too: a new view is one change, the same view
// none; Reset is one change for everything it moves, and none where nothing
// moved. A view change leaves the setting as it was.
TEST(Modell, ViewAndResetAreOneChangeEachAndNoneWithout)
{
    TModell modell;
    TAnsicht start;
    start.Groesse_Basis = 47.4609375;
    grundeinstellung(start);
    EXPECT_TRUE(modell.ansicht_setzen(start));
    QSignalSpy geaendert(&modell, &TModell::geaendert);
    EXPECT_FALSE(modell.ansicht_setzen(start));
    EXPECT_FALSE(modell.zuruecksetzen());
    EXPECT_EQ(geaendert.count(), 0);

    TAnsicht gedreht = start;
    gedreht.Drehung_y = -40;
    gedreht.Groesse = start.Groesse_Basis + 25;
    EXPECT_TRUE(modell.ansicht_setzen(gedreht));
    EXPECT_EQ(geaendert.count(), 1);
    EXPECT_EQ(modell.ansicht(), gedreht);
    EXPECT_EQ(modell.winkel_position(), 450);
    EXPECT_EQ(modell.einstellung().texte.Text_Brechungswinkel, "28.1");

    modell.positionen_setzen(300, 120);
    EXPECT_EQ(geaendert.count(), 2);
    EXPECT_TRUE(modell.zuruecksetzen());
    EXPECT_EQ(geaendert.count(), 3);
    EXPECT_EQ(modell.ansicht(), start);
    EXPECT_EQ(modell.winkel_position(), 450);
    EXPECT_EQ(modell.brechzahl_position(), 150);
    EXPECT_EQ(modell.einstellung().texte.Text_Brechungswinkel, "28.1");
}

TEST(Modell, PositionsStayWithinTheControls)
{
    TModell modell;
    modell.positionen_setzen(-5, 999);
    EXPECT_EQ(modell.winkel_position(), 0);
    EXPECT_EQ(modell.brechzahl_position(), 301);
    modell.positionen_setzen(901, 0);
    EXPECT_EQ(modell.winkel_position(), 900);
    EXPECT_EQ(modell.brechzahl_position(), 1);
}

TEST(Modell, PlotKeysStepTheAngleAsItsScrollbarDoes)
{
    struct Fall {
        Qt::Key taste;
        int von, nach;
    };
    const Fall faelle[] = {
        {Qt::Key_Right, 450, 451},    {Qt::Key_Down, 450, 451},   {Qt::Key_Left, 450, 449}, {Qt::Key_Up, 450, 449},
        {Qt::Key_PageDown, 450, 460}, {Qt::Key_PageUp, 450, 440}, {Qt::Key_Home, 450, 0},   {Qt::Key_End, 450, 900},
        {Qt::Key_PageDown, 895, 900}, {Qt::Key_Left, 0, 0},
    };
    for (const Fall& f : faelle) {
        TModell modell;
        modell.winkel_setzen(f.von);
        const QKeyEvent taste(QEvent::KeyPress, f.taste, Qt::NoModifier);
        EXPECT_TRUE(modell.winkeltaste(taste)) << f.taste;
        EXPECT_EQ(modell.winkel_position(), f.nach) << f.taste << " from " << f.von;
        EXPECT_EQ(modell.brechzahl_position(), 150);
    }
    TModell modell;
    EXPECT_FALSE(modell.winkeltaste(QKeyEvent(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier)));
    EXPECT_EQ(modell.winkel_position(), 450);
}

} // namespace
