// A bitmap draws a pass only where it differs from the picture it holds.
// That must never change a pixel: after every pass of random calls its
// picture is compared with the same calls drawn at once on a fresh image,
// and every call's box with the pixels the call really sets.
#include "toolkit/grafik.h"

#include "tests/bildpruefung.h"

#include <gtest/gtest.h>

#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

enum TArt { Linie, Vieleck, Linienzug, Rechteck };

// One call as the renderer makes it: kind, pen, brush and points.
struct TFigur {
    TArt art;
    TPen stift;
    TBrush pinsel;
    std::vector<TPoint> punkte;
};

class Zufall {
public:
    explicit Zufall(unsigned saat) : gen_(saat) {}
    int zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(gen_); }
    bool ja(double p) { return std::bernoulli_distribution(p)(gen_); }

    TColor farbe()
    {
        static const TColor farben[] = {clBlack, clWhite, clGray, clAqua, clRed, clFuchsia, clPurple, clMaroon};
        return ja(0.1) ? TColor(zahl(0, 0xFFFFFF)) : farben[zahl(0, 7)];
    }

    // Mostly inside the image, some beyond its edges, now and then far out.
    TPoint punkt(int breite, int hoehe)
    {
        if (ja(0.03)) return {std::int16_t(zahl(-32000, 32000)), std::int16_t(zahl(-32000, 32000))};
        return {std::int16_t(zahl(-breite / 4, breite * 5 / 4)), std::int16_t(zahl(-hoehe / 4, hoehe * 5 / 4))};
    }

    TFigur figur(int breite, int hoehe)
    {
        TFigur f;
        const int art = zahl(0, 19);
        f.art = art < 8 ? Linie : art < 14 ? Vieleck : art < 18 ? Linienzug : Rechteck;
        f.stift = {farbe(), TPenStyle(zahl(0, 2)), zahl(1, 3), ja(0.25) ? pmMaskNotPen : pmCopy};
        f.pinsel = {farbe(), ja(0.3) ? bsDiagCross : bsSolid};
        const int anzahl = f.art == Linie || f.art == Rechteck ? 2 : zahl(2, 6);
        for (int i = 0; i < anzahl; ++i) f.punkte.push_back(punkt(breite, hoehe));
        return f;
    }

    // A figure moved a little, or one of its settings changed.
    void veraendern(TFigur& f)
    {
        if (ja(0.7)) {
            const int dx = zahl(-6, 6), dy = zahl(-6, 6);
            for (TPoint& p : f.punkte) {
                if (ja(0.3) && f.art != Rechteck) continue;
                p.X = std::int16_t(std::clamp(p.X + dx, -32768, 32767));
                p.Y = std::int16_t(std::clamp(p.Y + dy, -32768, 32767));
            }
        } else if (ja(0.5)) {
            f.stift.Color = farbe();
        } else {
            f.stift.Width = zahl(1, 3);
            f.pinsel.Style = ja(0.5) ? bsDiagCross : bsSolid;
        }
    }

private:
    std::mt19937 gen_;
};

void zeichnen(TCanvas& c, const TFigur& f)
{
    c.Pen = f.stift;
    c.Brush = f.pinsel;
    const TPoint* p = f.punkte.data();
    switch (f.art) {
    case Linie:
        c.MoveTo(p[0].X, p[0].Y);
        c.LineTo(p[1].X, p[1].Y);
        break;
    case Vieleck:
        c.Polygon(p, int(f.punkte.size()));
        break;
    case Linienzug:
        Polyline(c.Handle(), p, int(f.punkte.size()));
        break;
    case Rechteck:
        PatBlt(c.Handle(), p[0].X, p[0].Y, p[1].X - p[0].X, p[1].Y - p[0].Y, WHITENESS);
        break;
    }
}

// The same calls drawn at once, one after the other, on a fresh white image.
QImage auf_einmal(const std::vector<TFigur>& figuren, int breite, int hoehe)
{
    QImage bild = leeres_bild(breite, hoehe);
    TCanvas canvas(&bild);
    for (const TFigur& f : figuren) zeichnen(canvas, f);
    return bild;
}

std::string erste_abweichung(const QImage& ist, const QImage& soll)
{
    for (int y = 0; y < soll.height(); ++y)
        for (int x = 0; x < soll.width(); ++x)
            if (ist.pixel(x, y) != soll.pixel(x, y)) {
                std::ostringstream s;
                s << "first difference at " << x << "," << y << ": " << farbtext(ist.pixel(x, y)) << " instead of "
                  << farbtext(soll.pixel(x, y));
                return s.str();
            }
    return "sizes differ";
}

// Passes where most figures stay, a few move or change, some are new and
// some go; now and then the picture is read halfway through a pass, a pass
// is never read, or the bitmap is resized.
TEST(Nachzeichnen, EveryPassEqualsTheSameCallsDrawnAtOnce)
{
    struct Fall {
        int breite, hoehe, durchgaenge;
        unsigned saat;
    };
    const Fall faelle[] = {{61, 47, 500, 1}, {160, 120, 400, 2}, {333, 250, 200, 3}, {40, 300, 300, 4}};
    for (const Fall& fall : faelle) {
        Zufall z(fall.saat);
        int breite = fall.breite, hoehe = fall.hoehe;
        TBitmap bitmap;
        bitmap.setWidth(breite);
        bitmap.setHeight(hoehe);
        std::vector<TFigur> figuren;
        for (int i = 0; i < 30; ++i) figuren.push_back(z.figur(breite, hoehe));
        for (int d = 0; d < fall.durchgaenge; ++d) {
            SCOPED_TRACE("seed " + std::to_string(fall.saat) + ", pass " + std::to_string(d) + ", " +
                         std::to_string(breite) + "x" + std::to_string(hoehe));
            std::vector<TFigur> neu;
            for (TFigur& f : figuren) {
                if (z.ja(0.04)) continue;
                if (z.ja(0.08)) z.veraendern(f);
                neu.push_back(f);
                if (z.ja(0.04)) neu.push_back(z.figur(breite, hoehe));
            }
            if (neu.size() < 10 || z.ja(0.05)) neu.push_back(z.figur(breite, hoehe));
            figuren = neu;
            if (z.ja(0.02)) {
                breite = std::max(1, breite + z.zahl(-20, 20));
                hoehe = std::max(1, hoehe + z.zahl(-20, 20));
                bitmap.setWidth(breite);
                bitmap.setHeight(hoehe);
            }

            TCanvas& c = bitmap.Canvas();
            PatBlt(c.Handle(), 0, 0, breite, hoehe, WHITENESS);
            const std::size_t halb = z.ja(0.05) ? figuren.size() / 2 : figuren.size();
            for (std::size_t i = 0; i < figuren.size(); ++i) {
                zeichnen(c, figuren[i]);
                if (i + 1 == halb && halb < figuren.size()) {
                    const std::vector<TFigur> bisher(figuren.begin(), figuren.begin() + std::ptrdiff_t(halb));
                    const QImage soll = auf_einmal(bisher, breite, hoehe);
                    ASSERT_TRUE(bitmap.Bild() == soll) << "halfway: " << erste_abweichung(bitmap.Bild(), soll);
                }
            }
            if (z.ja(0.05)) continue; // a pass nobody reads
            const QImage soll = auf_einmal(figuren, breite, hoehe);
            ASSERT_TRUE(bitmap.Bild() == soll) << erste_abweichung(bitmap.Bild(), soll);
        }
    }
}

// A call's box must hold every pixel it sets, or a later pass would leave a
// stale pixel outside every rectangle it draws again. Each random call is
// drawn on white and on black, so that whatever it paints shows on one.
TEST(Nachzeichnen, EveryCallsBoxHoldsEveryPixelItSets)
{
    Zufall z(7);
    constexpr int breite = 90, hoehe = 70;
    int gesetzt = 0;
    for (int i = 0; i < 6000; ++i) {
        const TFigur f = z.figur(breite, hoehe);
        for (std::uint32_t grund : {weiss, schwarz}) {
            QImage bild = leeres_bild(breite, hoehe, grund);
            TCanvas canvas(&bild);
            zeichnen(canvas, f);
            // A white rectangle over all of the image is a full clear, which
            // empties the record; one of no area is no call.
            ASSERT_LE(canvas.Protokoll().Anzahl(), 1);
            if (f.art == Rechteck && canvas.Protokoll().Anzahl() == 0) continue;
            const QRect kasten = canvas.Protokoll().Kasten(0);
            for (int y = 0; y < hoehe; ++y)
                for (int x = 0; x < breite; ++x) {
                    if (pixel(bild, x, y) == grund) continue;
                    ++gesetzt;
                    ASSERT_TRUE(kasten.contains(x, y))
                        << "call " << i << " (kind " << f.art << ", width " << f.stift.Width << ", style "
                        << f.stift.Style << ") set " << x << "," << y << " outside its box " << kasten.x() << ","
                        << kasten.y() << " " << kasten.width() << "x" << kasten.height();
                }
        }
    }
    EXPECT_GT(gesetzt, 100000);
}

} // namespace
