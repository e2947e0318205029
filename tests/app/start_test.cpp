// Start-up: what the window holds after creation and after the first paint.
#include "fenster_vorrichtung.h"

#include "toolkit/bitbtn.h"
#include "toolkit/grafik.h"
#include "toolkit/scrollbar.h"
#include "view/projektion.h"

#include <QFontMetricsF>
#include <QLabel>
#include <QScrollArea>

#include <algorithm>
#include <map>
#include <string>
#include <vector>

namespace {

class Start : public FensterVorrichtung {
protected:
    void SetUp() override { erzeugen(); }
};

TEST_F(Start, ReadoutsAndControlsBeforeTheWindowIsShown)
{
    EXPECT_EQ(caption(form_->Panel1), "45.0 \u00B0");
    EXPECT_EQ(caption(form_->Panel2), "28.1 \u00B0");
    EXPECT_EQ(caption(form_->Panel3), "1.50");
    EXPECT_EQ(caption(form_->Panel4), "0.0920");
    EXPECT_EQ(caption(form_->Panel5), "0.0085");
    EXPECT_EQ(caption(form_->Panel7), "0.0502");
    EXPECT_EQ(caption(form_->Panel8), "0.9498");
    EXPECT_EQ(caption(form_->Panel9), "1.0000");
    EXPECT_EQ(form_->ScrollBar1->Position(), 450);
    EXPECT_EQ(form_->ScrollBar2->Position(), 150);
    EXPECT_TRUE(form_->Bild_menue->isHidden());
    EXPECT_TRUE(form_->Reflexionsvermoegen->isHidden());
    EXPECT_FALSE(form_->Winkel_Einstellfeld->isHidden());
    EXPECT_FALSE(form_->DurchlaessigkeitsPanel->isHidden());
    EXPECT_FALSE(form_->isVisible());
    EXPECT_EQ(hilfe_.HelpFile, "Hilfe0.hlp");
    // Creation draws nothing; the first paint does.
    EXPECT_EQ(gezeichnet(), 0);
}

TEST_F(Start, FirstPaintDrawsThePictureAndShowsIt)
{
    zeigen();
    EXPECT_GE(gezeichnet(), 1);
    EXPECT_EQ(gezeigt(), gezeichnet());
}

// A window that keeps its pixels in RGBA byte order (Qt's in the browser)
// gets the picture converted to it: the same pixels as in the desktop's
// order, the copy's place and its colours (red and blue not swapped).
TEST_F(Start, ThePictureShowsTheSameInEitherOrderOfTheWindowsPixels)
{
    zeigen();
    TZeichenflaeche* flaeche = form_->Zeichenflaeche;
    // A part away from the corner, so that a copy from the wrong place shows.
    const QRect teil(7, 5, flaeche->width() - 20, flaeche->height() - 11);
    const auto zeigen_in = [&](QImage::Format format) {
        QImage fenster(teil.size(), format);
        fenster.fill(Qt::black);
        // The area alone, without the panels on it.
        flaeche->render(&fenster, QPoint(), QRegion(teil), QWidget::DrawWindowBackground);
        return fenster.convertToFormat(QImage::Format_RGB32);
    };
    const QImage woerter = zeigen_in(QImage::Format_RGB32);
    const QImage bytes = zeigen_in(QImage::Format_RGBA8888);
    EXPECT_EQ(woerter, flaeche->Bild().copy(teil));
    EXPECT_EQ(bytes, woerter);
    EXPECT_EQ(zeigen_in(QImage::Format_RGBA8888_Premultiplied), woerter);
}

class Platzierung : public FensterVorrichtung, public testing::WithParamInterface<TFenstermasse> {
protected:
    void SetUp() override { erzeugen(GetParam()); }
};

TEST_P(Platzierung, PanelsAtTheRightEdgeAndBitmapAtTheMaximizedOuterSize)
{
    const TFenstermasse m = GetParam();
    EXPECT_EQ(form_->Winkel_Einstellfeld->geometry(), QRect(m.ClientWidth - 138, 0, 130, 233));
    EXPECT_EQ(form_->Reflexionsvermoegen->geometry(), QRect(m.ClientWidth - 315, 0, 177, 89));
    EXPECT_EQ(form_->DurchlaessigkeitsPanel->geometry(), QRect(0, 0, 145, 105));
    EXPECT_EQ(form_->Bild_menue->geometry(), QRect(152, 105, 130, 192));
    ASSERT_NE(form_->Grafik.Bildpuffer, nullptr);
    EXPECT_EQ(form_->Grafik.Bildpuffer->Width(), m.Width);
    EXPECT_EQ(form_->Grafik.Bildpuffer->Height(), m.Height);
}

INSTANTIATE_TEST_SUITE_P(Fenstergroessen, Platzierung, testing::Values(maximiert(648, 488), maximiert(1288, 1000)));

TEST_F(Start, RestoringAndResizingMovesNoPanelAndKeepsTheBitmap)
{
    zeigen();
    const QRect winkel = form_->Winkel_Einstellfeld->geometry();
    const QRect reflexion = form_->Reflexionsvermoegen->geometry();
    form_->showNormal();
    form_->resize(500, 380);
    QCoreApplication::processEvents();
    ASSERT_NE(form_->Zeichenflaeche->width(), 640);
    EXPECT_EQ(form_->Winkel_Einstellfeld->geometry(), winkel);
    EXPECT_EQ(form_->Reflexionsvermoegen->geometry(), reflexion);
    EXPECT_EQ(form_->Grafik.Bildpuffer->Width(), 648);
    EXPECT_EQ(form_->Grafik.Bildpuffer->Height(), 488);
    // The resized client area was painted anew, and that picture reached it.
    EXPECT_EQ(gezeigt(), gezeichnet());
}

TEST_F(Start, ChildrenOfTheGroupPanelsSitInsideTheirBorderLine)
{
    // Design positions are relative to the inside of the 1-pixel border.
    EXPECT_EQ(form_->Panel1->geometry(), QRect(25, 62, 49, 25));
    EXPECT_EQ(form_->ScrollBar1->geometry(), QRect(89, 6, 33, 145));
    EXPECT_EQ(form_->Panel9->geometry(), QRect(5, 77, 65, 25));
    EXPECT_EQ(form_->BitBtn10->geometry(), QRect(55, 109, 25, 24));
}

TEST_F(Start, AScreenOfTwiceTheResolutionDoublesTheLayout)
{
    form_.reset();
    erzeugen(maximiert(1288, 1000, 240));
    double faktor = form_->Winkel_Einstellfeld->width() / 130.0;
    EXPECT_NEAR(faktor, 2.0, 0.1);
    EXPECT_NEAR(form_->Label10->font().pixelSize() / 17.0, faktor, 0.1);
    EXPECT_NEAR(form_->BitBtn1->Glyph().width() / 29.0, faktor, 0.1);
    // The arrows come from their pictures drawn at twice the size.
    for (const auto& [pfeil, name] : {std::pair{form_->BitBtn9, "hoch"}, std::pair{form_->BitBtn10, "links"},
                                      std::pair{form_->BitBtn11, "rechts"}, std::pair{form_->BitBtn12, "runter"}}) {
        SCOPED_TRACE(name);
        const QImage einfach(QStringLiteral(":/glyphen/pfeil_%1.xpm").arg(QLatin1String(name)));
        const QImage fein(QStringLiteral(":/glyphen/pfeil_%1_2x.xpm").arg(QLatin1String(name)));
        ASSERT_FALSE(einfach.isNull() || fein.isNull());
        const QSize groesse = pfeil->Glyph().size();
        EXPECT_NEAR(groesse.width() / double(einfach.width()), faktor, 0.1);
        EXPECT_EQ(pfeil->Glyph(), fein.scaled(groesse, Qt::IgnoreAspectRatio, Qt::FastTransformation));
        EXPECT_NE(pfeil->Glyph(), einfach.scaled(groesse, Qt::IgnoreAspectRatio, Qt::FastTransformation));
    }
    EXPECT_EQ(form_->font().pixelSize(), 36);
    // The right edge keeps its 8 pixels whatever the scale.
    EXPECT_EQ(form_->Winkel_Einstellfeld->x() + form_->Winkel_Einstellfeld->width(), 1280 - 8);
}

TEST_F(Start, ACoarserScreenKeepsTheDesign)
{
    form_.reset();
    erzeugen(maximiert(1288, 1000, 96));
    EXPECT_EQ(form_->Winkel_Einstellfeld->geometry(), QRect(1280 - 138, 0, 130, 233));
    EXPECT_EQ(form_->Label10->font().pixelSize(), 17);
    EXPECT_EQ(form_->font().pixelSize(), 18);
}

TEST_F(Start, LabelsTextsAndFontsAsDesigned)
{
    struct Zeile {
        QLabel* label;
        const char* text;
        int pixel;
        bool fett;
        QRgb farbe;
    };
    const QRgb blau = qRgb(0, 0, 255), lila = qRgb(128, 0, 128), schwarz = qRgb(0, 0, 0);
    const Zeile zeilen[] = {
        {form_->Label4, "Grafik", 15, true, blau},
        {form_->Label2, "Drehen", 13, true, schwarz},
        {form_->Label3, "Gr\u00F6\u00DFe", 13, true, schwarz},
        {form_->Label10, "WINKEL", 17, true, blau},
        {form_->Label11, "Rel. Brechzahl", 17, true, lila},
        {form_->Label12, "Reflexionsverm\u00F6gen:", 17, true, lila},
        {form_->Label13, "E    senkr.    /    parallel ", 13, true, schwarz},
        {form_->Label14, "    zur Einfallsebene", 13, true, schwarz},
        {form_->Label16, "Durchl\u00E4ssigkeit:", 17, true, lila},
    };
    for (const Zeile& z : zeilen) {
        SCOPED_TRACE(z.label->objectName().toStdString());
        EXPECT_EQ(z.label->text().toStdString(), z.text);
        EXPECT_EQ(z.label->font().pixelSize(), z.pixel);
        EXPECT_TRUE(z.label->font().stretch() == QFont::AnyStretch || z.label->font().stretch() >= 90);
        EXPECT_EQ(z.label->font().bold(), z.fett);
        EXPECT_EQ(z.label->palette().color(QPalette::WindowText).rgb(), z.farbe);
        // Liberation Sans is installed and chosen for Arial.
        EXPECT_EQ(QFontInfo(z.label->font()).family().toStdString(), "Liberation Sans");
        // Every text fits its label to within a pixel, and every label its panel.
        EXPECT_LE(QFontMetricsF(z.label->font()).horizontalAdvance(z.label->text()), z.label->width() + 1);
        EXPECT_LE(z.label->geometry().right(), z.label->parentWidget()->width() - 2);
    }
    EXPECT_EQ(form_->windowTitle().toStdString(), "LUMIRAX");
    EXPECT_EQ(form_->Button5->toolTip().toStdString(), "Drehung um z-Achse");
    EXPECT_EQ(form_->BitBtn1->Glyph().size(), QSize(29, 29));
    EXPECT_EQ(form_->BitBtn2->Glyph().size(), QSize(29, 29));
    EXPECT_NE(form_->BitBtn1->Glyph(), form_->BitBtn2->Glyph());
}

// Dark pixels of an image, as points.
std::vector<QPoint> dunkle_pixel(const QImage& bild)
{
    std::vector<QPoint> punkte;
    for (int y = 0; y < bild.height(); ++y)
        for (int x = 0; x < bild.width(); ++x)
            if (qAlpha(bild.pixel(x, y)) == 255 && qGray(bild.pixel(x, y)) < 64) punkte.push_back({x, y});
    return punkte;
}

// The shift arrows are pictures of their own: no caption, whatever the font,
// each pointing its way, shown whole on its button.
TEST_F(Start, Pfeile_sind_Bilder_ohne_Schrift)
{
    struct Pfeil {
        TBitBtn* knopf;
        QPoint richtung;
    };
    for (const Pfeil& p : {Pfeil{form_->BitBtn9, {0, -1}}, Pfeil{form_->BitBtn10, {-1, 0}},
                           Pfeil{form_->BitBtn11, {1, 0}}, Pfeil{form_->BitBtn12, {0, 1}}}) {
        SCOPED_TRACE(p.knopf->objectName().toStdString());
        EXPECT_TRUE(p.knopf->text().isEmpty());
        const auto glyphe = dunkle_pixel(p.knopf->Glyph());
        ASSERT_GT(glyphe.size(), 30u);

        // Along the arrow, the head is the widest part and lies at the tip's end.
        const auto laengs = [&](QPoint q) { return q.x() * p.richtung.x() + q.y() * p.richtung.y(); };
        const auto quer = [&](QPoint q) { return q.x() * p.richtung.y() + q.y() * p.richtung.x(); };
        std::map<int, std::pair<int, int>> breite; // along → (smallest, largest across)
        for (QPoint q : glyphe) {
            auto [it, neu] = breite.try_emplace(laengs(q), quer(q), quer(q));
            it->second = {std::min(it->second.first, quer(q)), std::max(it->second.second, quer(q))};
        }
        const int spitze = breite.rbegin()->first, ende = breite.begin()->first;
        const auto breiteste = std::max_element(breite.begin(), breite.end(), [](const auto& a, const auto& b) {
            return a.second.second - a.second.first < b.second.second - b.second.first;
        });
        EXPECT_GT(2 * breiteste->first, spitze + ende);
        EXPECT_GE(spitze - ende, 10);

        // Painted whole and the same with a font that does not exist.
        const QImage bild = p.knopf->grab().toImage();
        EXPECT_EQ(dunkle_pixel(bild).size(), glyphe.size());
        const QFont vorher = p.knopf->font();
        p.knopf->setFont(QFont(QStringLiteral("Keine solche Schrift"), 40));
        EXPECT_EQ(p.knopf->grab().toImage(), bild);
        p.knopf->setFont(vorher);
        // Pressed, the arrow stays where it is, as a caption does.
        p.knopf->setDown(true);
        EXPECT_EQ(dunkle_pixel(p.knopf->grab().toImage()), dunkle_pixel(bild));
        p.knopf->setDown(false);
    }
}

} // namespace

// Screens too small for the panels as laid out (a 320 x 240 screen, or one of
// 240 pixels per inch that doubles the layout): the drawing area keeps the
// size the panels need and scrolls, every group panel inside it and apart
// from the others, every control scrollable into view. Where the panels fit,
// the drawing area is the window's own, as always.
TEST_F(Start, OnASmallScreenEveryControlCanBeScrolledTo)
{
    struct Fall {
        TFenstermasse masse;
        bool rollt;
    };
    const Fall faelle[] = {
        {maximiert(320, 240), true},
        {maximiert(640, 480, 240), true},
        {maximiert(648, 488), false},
        {maximiert(1288, 1000, 240), false},
    };
    for (const Fall& fall : faelle) {
        SCOPED_TRACE(std::to_string(fall.masse.Width) + "x" + std::to_string(fall.masse.Height) + " at " +
                     std::to_string(fall.masse.Pixel_pro_Zoll));
        form_.reset();
        erzeugen(fall.masse);
        auto* rollbereich = qobject_cast<QScrollArea*>(form_->centralWidget());
        EXPECT_EQ(rollbereich != nullptr, fall.rollt);
        if (rollbereich == nullptr) {
            EXPECT_EQ(form_->centralWidget(), form_->Zeichenflaeche);
            continue;
        }
        zeigen();
        form_->showNormal();
        form_->resize(fall.masse.ClientWidth, fall.masse.ClientHeight);
        form_->Bild_menue->show();
        form_->Reflexionsvermoegen->show();
        QCoreApplication::processEvents();
        const QRect flaeche = form_->Zeichenflaeche->rect();
        const std::vector<QWidget*> felder = {form_->Bild_menue, form_->Winkel_Einstellfeld, form_->Reflexionsvermoegen,
                                              form_->DurchlaessigkeitsPanel};
        for (QWidget* feld : felder) {
            EXPECT_TRUE(flaeche.contains(feld->geometry())) << feld->objectName().toStdString();
            for (QWidget* anderes : felder) {
                if (anderes != feld) {
                    EXPECT_FALSE(feld->geometry().intersects(anderes->geometry()));
                }
            }
        }
        for (QWidget* steuer : form_->Zeichenflaeche->findChildren<QWidget*>()) {
            if (steuer->focusPolicy() == Qt::NoFocus) continue;
            rollbereich->ensureWidgetVisible(steuer, 0, 0);
            const QRect sichtbar(steuer->mapTo(rollbereich->viewport(), QPoint(0, 0)), steuer->size());
            EXPECT_TRUE(rollbereich->viewport()->rect().contains(sichtbar)) << steuer->objectName().toStdString();
        }
    }
}
