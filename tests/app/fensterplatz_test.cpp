// Where the extra windows first appear, for main windows maximized, restored
// and at the screen's edge.
#include "app/fensterplatz.h"

#include <gtest/gtest.h>

#include <vector>

namespace {

TEST(Fensterplatz, BesideTheMainWindowWhereThereIsRoomElseInItsLowerCorner)
{
    const QRect schirm(0, 0, 1920, 1080);
    const QRect voll(0, 0, 1920, 1080);
    const QRect mitte(546, 375, 475, 359);
    const struct {
        const char* fall;
        QRect bildschirm;
        QRect haupt;
        QSize fenster;
        TSeite seite;
        QPoint platz;
    } faelle[] = {
        {"maximized, right", schirm, voll, {600, 440}, TSeite::rechts, {1304, 624}},
        {"maximized, left", schirm, voll, {520, 540}, TSeite::links, {16, 524}},
        {"restored, right", schirm, mitte, {600, 440}, TSeite::rechts, {1037, 375}},
        {"restored, left fits", schirm, mitte, {500, 440}, TSeite::links, {30, 375}},
        {"restored, left too narrow: right", schirm, mitte, {540, 440}, TSeite::links, {1037, 375}},
        {"at the right edge: left", schirm, {1400, 100, 520, 400}, {600, 440}, TSeite::rechts, {784, 100}},
        {"low on the screen: lifted", schirm, {100, 900, 400, 150}, {600, 440}, TSeite::rechts, {516, 640}},
        {"larger than the screen: its top left", schirm, voll, {2000, 1200}, TSeite::rechts, {0, 0}},
        {"second screen", {1920, 0, 1280, 1024}, {1920, 0, 1280, 1024}, {600, 440}, TSeite::rechts, {2584, 568}},
    };
    for (const auto& f : faelle) {
        const QPoint platz = platz_neben(f.haupt, f.bildschirm, f.fenster, f.seite, 16);
        EXPECT_EQ(platz, f.platz) << f.fall << ": " << platz.x() << "," << platz.y();
        // Always on the screen.
        EXPECT_TRUE(f.bildschirm.contains(QRect(platz, f.fenster)) || f.fenster.width() > f.bildschirm.width())
            << f.fall;
    }
}

TEST(Fensterplatz, OverTheMainWindowClearOfItsVisiblePanelsWhereTheScreenHasRoom)
{
    const QRect schirm(0, 0, 1920, 1080);
    // The main window maximized, with the angle panel top right, the picture
    // menu bottom right and the reflectance panel top left.
    const QRect winkel(1650, 22, 260, 466);
    const QRect bildmenue(1656, 860, 260, 210);
    const QRect reflexion(0, 22, 290, 210);
    const std::vector<QRect> felder{winkel, bildmenue, reflexion};
    const struct {
        const char* fall;
        QSize fenster;
        TSeite seite;
        QPoint platz;
    } faelle[] = {
        // The lower right corner would cover the picture menu: just left of it.
        {"curves beside the picture menu", {600, 440}, TSeite::rechts, {1656 - 16 - 600, 624}},
        // The lower left corner is clear already.
        {"materials in the lower left corner", {520, 540}, TSeite::links, {16, 524}},
        // Too tall to pass below the angle panel: left of the picture menu,
        // which keeps it clear of the angle panel too.
        {"tall curves left of both right panels", {600, 1000}, TSeite::rechts, {1656 - 16 - 600, 64}},
    };
    for (const auto& f : faelle) {
        const QPoint platz = platz_neben(schirm, schirm, f.fenster, f.seite, 16, felder);
        EXPECT_EQ(platz, f.platz) << f.fall << ": " << platz.x() << "," << platz.y();
        for (const QRect& feld : felder) EXPECT_FALSE(QRect(platz, f.fenster).intersects(feld)) << f.fall;
    }
    // No place clear of every panel: on the screen, covering as little as any.
    const QPoint gross = platz_neben(schirm, schirm, {1800, 1000}, TSeite::rechts, 16, felder);
    EXPECT_TRUE(schirm.contains(QRect(gross, QSize(1800, 1000))));
}

} // namespace
