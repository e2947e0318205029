// The record of drawing calls and what a window is told after a copy.
#include "toolkit/grafik.h"

#include "tests/bildpruefung.h"

#include <gtest/gtest.h>

#include <functional>
#include <vector>

namespace {

// One pass: clear, then the drawing of `zeichnen`.
void durchgang(TBitmap& bitmap, const std::function<void(TCanvas&)>& zeichnen)
{
    PatBlt(bitmap.Canvas().Handle(), 0, 0, bitmap.Width(), bitmap.Height(), WHITENESS);
    zeichnen(bitmap.Canvas());
}

TBitmap& neue_bitmap(std::vector<std::unique_ptr<TBitmap>>& alle)
{
    alle.push_back(std::make_unique<TBitmap>());
    alle.back()->setWidth(64);
    alle.back()->setHeight(48);
    return *alle.back();
}

void figuren(TCanvas& c, int versatz, TColor farbe, bool mit_linienzug)
{
    c.Pen.Color = clBlack;
    c.Pen.Width = 2;
    c.MoveTo(4, 4);
    c.LineTo(30, 10 + versatz);
    c.Pen.Width = 1;
    c.Brush.Color = farbe;
    const TPoint viereck[4] = {{40, 20}, {60, 22}, {58, 40}, {42, 44}};
    c.Polygon(viereck, 4);
    c.Pen.Mode = pmMaskNotPen;
    c.Brush.Color = clGray;
    const TPoint ebene[4] = {{2, 30}, {30, 28}, {32, 46}, {4, 46}};
    c.Polygon(ebene, 4);
    c.Pen.Mode = pmCopy;
    if (mit_linienzug) {
        c.Pen.Style = psDot;
        const TPoint zug[5] = {{10, 40}, {50, 5}, {60, 5}, {60, 12}, {10, 40}};
        Polyline(c.Handle(), zug, 5);
        c.Pen.Style = psSolid;
    }
}

// For passes that differ in one way each: every pixel that differs lies in
// the region, and a call that did not change adds nothing.
TEST(Zeichenprotokoll, TheDifferenceHoldsEveryChangedPixelAndNoUnchangedCall)
{
    struct Fall {
        const char* was;
        int versatz;
        TColor farbe;
        bool mit_linienzug;
        QRect ausserhalb; // untouched by the change
    };
    const Fall faelle[] = {
        {"same calls", 0, clAqua, false, QRect(0, 0, 64, 48)},
        {"line moved", 9, clAqua, false, QRect(38, 18, 24, 28)},
        {"fill colour", 0, clRed, false, QRect(0, 0, 34, 18)},
        {"one more call", 0, clAqua, true, QRect(0, 44, 8, 4)},
    };
    std::vector<std::unique_ptr<TBitmap>> bitmaps;
    TBitmap& alt = neue_bitmap(bitmaps);
    durchgang(alt, [](TCanvas& c) { figuren(c, 0, clAqua, false); });
    for (const Fall& f : faelle) {
        SCOPED_TRACE(f.was);
        TBitmap& neu = neue_bitmap(bitmaps);
        durchgang(neu, [&](TCanvas& c) { figuren(c, f.versatz, f.farbe, f.mit_linienzug); });
        const std::optional<QRegion> bereich = unterschied(alt.Canvas().Protokoll(), neu.Canvas().Protokoll());
        ASSERT_TRUE(bereich.has_value());
        int abweichend = 0;
        for (int y = 0; y < 48; ++y)
            for (int x = 0; x < 64; ++x) {
                if (pixel(alt.Bild(), x, y) == pixel(neu.Bild(), x, y)) continue;
                ++abweichend;
                EXPECT_TRUE(bereich->contains(QPoint(x, y))) << x << "," << y;
            }
        EXPECT_EQ(abweichend == 0, bereich->isEmpty());
        EXPECT_FALSE(bereich->intersects(f.ausserhalb));
    }
}

// A copy from another image, or an image of unknown content, leaves nothing
// to compare; the next full clear starts a new record.
TEST(Zeichenprotokoll, SaysNothingAfterACopyIntoTheImageUntilTheNextClear)
{
    std::vector<std::unique_ptr<TBitmap>> bitmaps;
    TBitmap& a = neue_bitmap(bitmaps);
    TBitmap& b = neue_bitmap(bitmaps);
    EXPECT_TRUE(unterschied(a.Canvas().Protokoll(), b.Canvas().Protokoll()).has_value());
    BitBlt(a.Canvas().Handle(), 0, 0, 10, 10, b.Canvas().Handle(), 0, 0, SRCCOPY);
    EXPECT_FALSE(unterschied(a.Canvas().Protokoll(), b.Canvas().Protokoll()).has_value());
    PatBlt(a.Canvas().Handle(), 0, 0, 64, 48, WHITENESS);
    EXPECT_TRUE(unterschied(a.Canvas().Protokoll(), b.Canvas().Protokoll()).has_value());
    QImage fremd = leeres_bild(8, 8, schwarz);
    TCanvas fremder(&fremd);
    EXPECT_FALSE(fremder.Protokoll().bestimmt());
}

class AufzeichnendeAnzeige : public TAnzeige {
public:
    QSize groesse{40, 30};
    std::vector<QRegion> geaendert;
    QRect quelle_rechteck;
    QPoint ziel_ort;

    QSize Groesse() const override { return groesse; }
    void kopie_zeigen(std::weak_ptr<TGeraetekontext> quelle, const QRect& rechteck, QPoint ort,
                      const QRegion& bereich) override
    {
        EXPECT_FALSE(quelle.expired());
        quelle_rechteck = rechteck;
        ziel_ort = ort;
        geaendert.push_back(bereich);
    }
};

// The first copy, and any copy of another extent, covers all that it copies;
// a repeated pass only what its changed calls touched, in window coordinates.
TEST(TAnzeige, IsToldWhatChangedSinceTheLastCopy)
{
    std::vector<std::unique_ptr<TBitmap>> bitmaps;
    TBitmap& bitmap = neue_bitmap(bitmaps);
    AufzeichnendeAnzeige anzeige;
    TCanvas fenster(&anzeige);
    const auto kopieren = [&] { BitBlt(fenster.Handle(), 1, 1, 100, 100, bitmap.Canvas().Handle(), 2, 2, SRCCOPY); };

    durchgang(bitmap, [](TCanvas& c) { figuren(c, 0, clAqua, false); });
    kopieren();
    EXPECT_EQ(anzeige.quelle_rechteck, QRect(2, 2, 39, 29));
    EXPECT_EQ(anzeige.ziel_ort, QPoint(1, 1));
    EXPECT_EQ(anzeige.geaendert.back(), QRegion(QRect(1, 1, 39, 29)));

    durchgang(bitmap, [](TCanvas& c) { figuren(c, 0, clAqua, false); });
    kopieren();
    EXPECT_TRUE(anzeige.geaendert.back().isEmpty());

    durchgang(bitmap, [](TCanvas& c) { figuren(c, 0, clRed, false); });
    kopieren();
    const QRegion rot = anzeige.geaendert.back();
    EXPECT_FALSE(rot.isEmpty());
    // The filled square lies right of x = 35 and below y = 15 in the bitmap.
    EXPECT_FALSE(rot.intersects(QRect(0, 0, 33, 30)));
    EXPECT_FALSE(rot.intersects(QRect(0, 0, 40, 13)));

    anzeige.groesse = QSize(20, 20);
    kopieren();
    EXPECT_EQ(anzeige.geaendert.back(), QRegion(QRect(1, 1, 19, 19)));
}

} // namespace
