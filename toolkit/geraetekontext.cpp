#include "toolkit/geraetekontext.h"

#include <QPolygon>

#include <algorithm>
#include <cstdint>
#include <cstdlib>

QColor qt_farbe(TColor farbe)
{
    // TColor keeps red in the lowest byte.
    return QColor(int(farbe & 0xFF), int((farbe >> 8) & 0xFF), int((farbe >> 16) & 0xFF));
}

namespace {

Qt::PenStyle qt_linienart(TPenStyle art)
{
    switch (art) {
    case psDot:
        return Qt::DotLine;
    case psDashDot:
        return Qt::DashDotLine;
    case psSolid:
        break;
    }
    return Qt::SolidLine;
}

int wirksame_breite(const TPen& stift)
{
    return std::max(stift.Width, 1);
}

bool ist_schwarz(TColor farbe)
{
    return (farbe & 0xFFFFFF) == 0;
}

// Crossed diagonals every 8 pixels in the brush colour, transparent between
// them. A wide tile rather than Qt's own 8x8 hatch pattern: Qt fills large
// areas with it several times faster.
const QImage& schraffur(TGeraetekontext& dc, QColor farbe)
{
    const TColor pinselfarbe = dc.pinsel.Color & 0xFFFFFF;
    if (dc.schraffur.isNull() || dc.schraffur_farbe != pinselfarbe) {
        QImage kachel(256, 8, QImage::Format_ARGB32_Premultiplied);
        kachel.fill(Qt::transparent);
        for (int y = 0; y < kachel.height(); ++y)
            for (int x = 0; x < kachel.width(); ++x)
                if ((x - y) % 8 == 0 || (x + y) % 8 == 7) kachel.setPixelColor(x, y, farbe);
        dc.schraffur = kachel;
        dc.schraffur_farbe = pinselfarbe;
    }
    return dc.schraffur;
}

} // namespace

// Where the recording path starts: each drawing call comes here before it
// draws (see toolkit/zeichenprotokoll.h for where the record goes from here).
void aufruf_aufnehmen(TGeraetekontext& dc, TAufrufart art, const QPoint* punkte, int anzahl)
{
    if (!dc.hat_bild()) return;
    const TPen& stift = dc.stift;
    const TBrush& pinsel = dc.pinsel;
    QRect kasten;
    if (punkte != nullptr && anzahl > 0) {
        std::int64_t links = punkte[0].x(), rechts = links, oben = punkte[0].y(), unten = oben;
        for (int i = 1; i < anzahl; ++i) {
            links = std::min<std::int64_t>(links, punkte[i].x());
            rechts = std::max<std::int64_t>(rechts, punkte[i].x());
            oben = std::min<std::int64_t>(oben, punkte[i].y());
            unten = std::max<std::int64_t>(unten, punkte[i].y());
        }
        // Fills stay within their corners; a line of width w reaches w/2
        // beside itself, and a mitred corner at most w beyond its point.
        const std::int64_t rand = 2 * std::int64_t(wirksame_breite(stift)) + 1;
        const QRect bild = dc.ziel->rect();
        links = std::max<std::int64_t>(links - rand, bild.left());
        oben = std::max<std::int64_t>(oben - rand, bild.top());
        rechts = std::min<std::int64_t>(rechts + rand, bild.right());
        unten = std::min<std::int64_t>(unten + rand, bild.bottom());
        if (links <= rechts && oben <= unten)
            kasten = QRect(QPoint(int(links), int(oben)), QPoint(int(rechts), int(unten)));
    }
    // A solid line does not use the brush: its settings would only make
    // equal lines differ.
    const bool mit_pinsel = art == apPolygon || stift.Style != psSolid;
    dc.protokoll.aufnehmen({int(art), int(stift.Color), int(stift.Style), stift.Width, int(stift.Mode),
                            mit_pinsel ? int(pinsel.Color) : 0, mit_pinsel ? int(pinsel.Style) : 0},
                           punkte, anzahl, kasten);
}

void aufruf_aufnehmen(TGeraetekontext& dc, TAufrufart art, const TPoint* punkte, int anzahl)
{
    if (!dc.hat_bild()) return;
    dc.punkte_puffer.clear();
    for (int i = 0; punkte != nullptr && i < anzahl; ++i) dc.punkte_puffer.emplace_back(punkte[i].X, punkte[i].Y);
    aufruf_aufnehmen(dc, art, dc.punkte_puffer.data(), static_cast<int>(dc.punkte_puffer.size()));
}

bool maler_oeffnen(QPainter& maler, TGeraetekontext& dc)
{
    if (!dc.hat_bild() || !maler.begin(dc.ziel)) return false;
    const TPen& stift = dc.stift;
    const TBrush& pinsel = dc.pinsel;

    maler.setRenderHint(QPainter::Antialiasing, false);
    // Clipping to the image changes no pixel, but with a clip rectangle in
    // force Qt draws thin lines about twice as fast.
    maler.setClipRect(dc.ziel->rect());
    // Flat caps keep the end pixel of a line unset; miter joins keep the
    // corners of wide outlines square.
    maler.setPen(QPen(QBrush(qt_farbe(stift.Color)), wirksame_breite(stift), qt_linienart(stift.Style), Qt::FlatCap,
                      Qt::MiterJoin));
    const QColor pinselfarbe = qt_farbe(pinsel.Color);
    if (pinsel.Style == bsSolid) {
        maler.setBrush(QBrush(pinselfarbe, Qt::SolidPattern));
        // A solid brush also fills the gaps of dotted lines.
        maler.setBackgroundMode(Qt::OpaqueMode);
        maler.setBackground(QBrush(pinselfarbe));
    } else {
        maler.setBrush(QBrush(schraffur(dc, pinselfarbe)));
        maler.setBackgroundMode(Qt::TransparentMode);
    }
    // On RGB32 this raster op keeps the alpha byte at 0xFF.
    maler.setCompositionMode(stift.Mode == pmMaskNotPen ? QPainter::RasterOp_NotSourceAndDestination
                                                        : QPainter::CompositionMode_SourceOver);
    return true;
}

bool stift_wirkungslos(const TGeraetekontext& dc)
{
    const TPen& stift = dc.stift;
    const TBrush& pinsel = dc.pinsel;
    const bool luecken_maskieren = stift.Style != psSolid && pinsel.Style == bsSolid && !ist_schwarz(pinsel.Color);
    return stift.Mode == pmMaskNotPen && ist_schwarz(stift.Color) && !luecken_maskieren;
}

void strecke_zeichnen(QPainter& maler, QPoint a, QPoint b, int stiftbreite)
{
    if (a == b) return;
    const int dx = b.x() - a.x();
    const int dy = b.y() - a.y();
    const bool waagrecht = std::abs(dx) >= std::abs(dy);
    // Qt runs every line from its lower to its higher end along the major
    // axis and leaves out the higher end pixel, whichever way it was given.
    // That is what we want only when the line runs that way itself.
    const bool rueckwaerts = waagrecht ? dx < 0 : dy < 0;
    if (!rueckwaerts) {
        maler.drawLine(a, b);
        return;
    }
    if (stiftbreite <= 1) {
        // Let Qt step from b as it always does, but clip away b's column (or
        // row) and set a by hand. Shifting the end points instead would move
        // them off the pixel grid, and Qt's rounding then misses a.
        const QRect bild(0, 0, maler.device()->width(), maler.device()->height());
        const QRect ohne_b = waagrecht ? QRect(QPoint(b.x() + 1, bild.top()), bild.bottomRight())
                                       : QRect(QPoint(bild.left(), b.y() + 1), bild.bottomRight());
        maler.setClipRect(ohne_b);
        maler.drawLine(a, b);
        maler.drawPoint(a);
        // Back to the clip the painter was opened with, which keeps later
        // thin lines on Qt's fast path.
        maler.setClipRect(bild);
        return;
    }
    // A wide line is a filled band that Qt samples at pixel centres; moving
    // it back by one step along itself includes a and leaves out b.
    const int schritte = std::max(std::abs(dx), std::abs(dy));
    const QPointF schritt(double(dx) / schritte, double(dy) / schritte);
    maler.drawLine(QPointF(a) - schritt, QPointF(b) - schritt);
}

void linienzug_zeichnen(QPainter& maler, const TPoint* punkte, int anzahl, bool geschlossen, int stiftbreite)
{
    if (punkte == nullptr || anzahl < 2) return;
    QPolygon zug(anzahl);
    for (int i = 0; i < anzahl; ++i) zug[i] = QPoint(punkte[i].X, punkte[i].Y);
    if (stiftbreite <= 1) {
        // Thin lines one by one, so each has exactly the pixels of LineTo.
        for (int i = 0; i + 1 < anzahl; ++i) strecke_zeichnen(maler, zug[i], zug[i + 1], stiftbreite);
        if (geschlossen) strecke_zeichnen(maler, zug[anzahl - 1], zug[0], stiftbreite);
        return;
    }
    // Wide lines as one stroke, so that the corners are mitred, not notched.
    maler.save();
    maler.setBrush(Qt::NoBrush);
    if (geschlossen)
        maler.drawPolygon(zug);
    else
        maler.drawPolyline(zug);
    maler.restore();
}
