#include "toolkit/geraetekontext.h"

#include <QPolygon>
#if QT_CONFIG(thread)
#include <QSemaphore>
#include <QThreadPool>
#endif

#include <algorithm>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>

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
const QImage& schraffur(TSchraffurKachel& k, TColor pinselfarbe, QColor farbe)
{
    pinselfarbe &= 0xFFFFFF;
    if (k.bild.isNull() || k.farbe != pinselfarbe) {
        QImage kachel(256, 8, QImage::Format_ARGB32_Premultiplied);
        kachel.fill(Qt::transparent);
        for (int y = 0; y < kachel.height(); ++y)
            for (int x = 0; x < kachel.width(); ++x)
                if ((x - y) % 8 == 0 || (x + y) % 8 == 7) kachel.setPixelColor(x, y, farbe);
        k.bild = kachel;
        k.farbe = pinselfarbe;
    }
    return k.bild;
}

// The pen and brush of a call in force on an open painter.
void maler_einrichten(QPainter& maler, TSchraffurKachel& kachel, const TPen& stift, const TBrush& pinsel)
{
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
        maler.setBrush(QBrush(schraffur(kachel, pinsel.Color, pinselfarbe)));
        maler.setBackgroundMode(Qt::TransparentMode);
    }
    // On RGB32 this raster op keeps the alpha byte at 0xFF.
    maler.setCompositionMode(stift.Mode == pmMaskNotPen ? QPainter::RasterOp_NotSourceAndDestination
                                                        : QPainter::CompositionMode_SourceOver);
}

// True when the pen would leave every pixel as it is (masking with black,
// and no gaps that the brush colour would mask), so drawing can be skipped.
bool stift_wirkungslos(const TPen& stift, const TBrush& pinsel)
{
    const bool luecken_maskieren = stift.Style != psSolid && pinsel.Style == bsSolid && !ist_schwarz(pinsel.Color);
    return stift.Mode == pmMaskNotPen && ist_schwarz(stift.Color) && !luecken_maskieren;
}

// A box that holds every pixel a call through the points may set.
QRect kasten_bestimmen(const QRect& bild, const TPen& stift, const QPoint* punkte, int anzahl)
{
    if (punkte == nullptr || anzahl <= 0) return QRect();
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
    links = std::max<std::int64_t>(links - rand, bild.left());
    oben = std::max<std::int64_t>(oben - rand, bild.top());
    rechts = std::min<std::int64_t>(rechts + rand, bild.right());
    unten = std::min<std::int64_t>(unten + rand, bild.bottom());
    if (links > rechts || oben > unten) return QRect();
    return QRect(QPoint(int(links), int(oben)), QPoint(int(rechts), int(unten)));
}

void weiss_fuellen(QImage& bild, const QRect& flaeche)
{
    const QRect r = flaeche & bild.rect();
    if (r.isEmpty()) return;
    if (r == bild.rect()) {
        bild.fill(0xFFFFFFFFu);
        return;
    }
    if (bild.depth() != 32) {
        QPainter maler(&bild);
        maler.setCompositionMode(QPainter::CompositionMode_Source);
        maler.fillRect(r, Qt::white);
        return;
    }
    for (int y = r.top(); y <= r.bottom(); ++y)
        std::memset(bild.scanLine(y) + std::size_t(r.left()) * 4, 0xFF, std::size_t(r.width()) * 4);
}

// Pen lines through the points, each leaving its end pixel to the next;
// `geschlossen` adds the line from the last point back to the first.
void linienzug_zeichnen(QPainter& maler, const QPoint* punkte, int anzahl, bool geschlossen, int stiftbreite,
                        TAusschnitt& ausschnitt)
{
    if (punkte == nullptr || anzahl < 2) return;
    if (stiftbreite <= 1) {
        // Thin lines one by one, so each has exactly the pixels of LineTo.
        for (int i = 0; i + 1 < anzahl; ++i)
            strecke_zeichnen(maler, punkte[i], punkte[i + 1], stiftbreite, &ausschnitt);
        if (geschlossen) strecke_zeichnen(maler, punkte[anzahl - 1], punkte[0], stiftbreite, &ausschnitt);
        return;
    }
    // Wide lines as one stroke, so that the corners are mitred, not notched.
    const QPolygon zug(QList<QPoint>(punkte, punkte + anzahl));
    maler.save();
    maler.setBrush(Qt::NoBrush);
    if (geschlossen)
        maler.drawPolygon(zug);
    else
        maler.drawPolyline(zug);
    maler.restore();
}

// Draws one recorded call where `rechteck` allows (the whole image when
// drawing all of it) on a painter open on `bild`.
void aufruf_zeichnen(QPainter& maler, QImage& bild, TSchraffurKachel& kachel, const TAufruf& aufruf,
                     const QPoint* punkte, const QRect& rechteck, std::mutex* ecken = nullptr)
{
    if (aufruf.art == apRechteck) {
        weiss_fuellen(bild, aufruf.kasten & rechteck);
        return;
    }
    // Masking with black changes nothing, and Qt's raster ops are slow on
    // single pixels: leave such a stroke out.
    const bool strich = !stift_wirkungslos(aufruf.stift, aufruf.pinsel);
    if (aufruf.art == apPolygon ? aufruf.anzahl < 2 : !strich) return;
    maler_einrichten(maler, kachel, aufruf.stift, aufruf.pinsel);
    TAusschnitt ausschnitt(bild, rechteck, aufruf, ecken);
    ausschnitt.anwenden(maler, bild.rect());
    switch (aufruf.art) {
    case apLinie:
        strecke_zeichnen(maler, punkte[0], punkte[1], aufruf.stift.Width, &ausschnitt);
        break;
    case apLinienzug:
        linienzug_zeichnen(maler, punkte, aufruf.anzahl, false, aufruf.stift.Width, ausschnitt);
        break;
    case apPolygon: {
        // Fill first, then the outline over it, as one figure.
        maler.save();
        maler.setPen(Qt::NoPen);
        maler.drawPolygon(QPolygon(QList<QPoint>(punkte, punkte + aufruf.anzahl)));
        maler.restore();
        if (strich) linienzug_zeichnen(maler, punkte, aufruf.anzahl, true, aufruf.stift.Width, ausschnitt);
        break;
    }
    case apRechteck:
        break;
    }
    ausschnitt.abschliessen();
}

bool maler_beginnen(QPainter& maler, QImage& bild)
{
    if (!maler.begin(&bild)) return false;
    maler.setRenderHint(QPainter::Antialiasing, false);
    return true;
}

} // namespace

TAusschnitt::TAusschnitt(QImage& bild, const QRect& rechteck, const TAufruf& aufruf, std::mutex* ecken)
    : bild_(bild), ganz_(bild.rect()), rechteck_(rechteck),
      frei_(rechteck == ganz_ || aufruf.kasten.isEmpty() || rechteck.contains(aufruf.kasten)),
      genau_(aufruf.stift.Width >= 2), ecken_(ecken)
{
}

void TAusschnitt::anwenden(QPainter& maler, const QRect& c)
{
    // A call that stays inside the rectangle draws as on the whole image.
    // Clipping with a clip rectangle in force is free of cost and, for thin
    // lines, about twice as fast as without.
    if (frei_) {
        maler.setClipRect(c);
        return;
    }
    const QRect innen = c & rechteck_;
    // Qt sets thin lines and fills the same under any clip rectangle.
    if (!genau_ || innen.isEmpty()) {
        maler.setClipRect(innen);
        return;
    }
    // Wide lines it lays out by the clip's bounding rectangle: that stays c
    // when c's corners are let through too, and they are put back after.
    QRegion bereich(innen);
    if (ecken_ && !gesperrt_) {
        ecken_->lock();
        gesperrt_ = true;
    }
    for (const QPoint ecke : {c.topLeft(), c.bottomRight()}) {
        if (rechteck_.contains(ecke)) continue;
        bereich += QRect(ecke, QSize(1, 1));
        bool schon = false;
        for (int i = 0; i < anzahl_gerettet_; ++i) schon = schon || gerettet_[i].ort == ecke;
        if (!schon && anzahl_gerettet_ < 4) gerettet_[anzahl_gerettet_++] = {ecke, bild_.pixel(ecke)};
    }
    maler.setClipRegion(bereich);
}

void TAusschnitt::abschliessen()
{
    for (int i = 0; i < anzahl_gerettet_; ++i) bild_.setPixel(gerettet_[i].ort, gerettet_[i].wert);
    anzahl_gerettet_ = 0;
    if (gesperrt_) {
        ecken_->unlock();
        gesperrt_ = false;
    }
}

void aufruf_ausfuehren(TGeraetekontext& dc, TAufrufart art, const QPoint* punkte, int anzahl)
{
    // Where the recording path starts: each drawing call comes here (see
    // toolkit/zeichenprotokoll.h for where the record goes from here).
    if (!dc.hat_bild()) return;
    QRect kasten;
    TPen stift;
    TBrush pinsel;
    if (art == apRechteck) {
        kasten = QRect(punkte[0], punkte[1]) & dc.ziel->rect();
    } else {
        stift = dc.stift;
        // A solid line does not use the brush: its settings would only make
        // equal lines differ.
        if (art == apPolygon || stift.Style != psSolid) pinsel = dc.pinsel;
        kasten = kasten_bestimmen(dc.ziel->rect(), stift, punkte, anzahl);
    }
    dc.protokoll.aufnehmen(art, stift, pinsel, punkte, anzahl, kasten);
    if (dc.zeichnet_spaeter()) {
        dc.ausstehend = true;
        return;
    }
    const TAufruf& aufruf = dc.protokoll.Aufruf(dc.protokoll.Anzahl() - 1);
    QPainter maler;
    if (art == apRechteck || maler_beginnen(maler, *dc.ziel))
        aufruf_zeichnen(maler, *dc.ziel, dc.schraffur, aufruf, dc.protokoll.Punkte(aufruf), dc.ziel->rect());
}

void aufruf_ausfuehren(TGeraetekontext& dc, TAufrufart art, const TPoint* punkte, int anzahl)
{
    if (!dc.hat_bild()) return;
    dc.punkte_puffer.clear();
    for (int i = 0; punkte != nullptr && i < anzahl; ++i) dc.punkte_puffer.emplace_back(punkte[i].X, punkte[i].Y);
    aufruf_ausfuehren(dc, art, dc.punkte_puffer.data(), static_cast<int>(dc.punkte_puffer.size()));
}

void ganz_leeren(TGeraetekontext& dc)
{
    if (!dc.hat_bild()) return;
    if (dc.aufschieben) {
        // Only a new pass starts: what the image holds stays until the pass
        // is drawn, and is what it is compared with then.
        dc.protokoll.leeren();
        dc.ausstehend = true;
        return;
    }
    dc.ziel->fill(0xFFFFFFFFu);
    dc.protokoll.leeren();
}

namespace {

// Makes the parts white and draws every call that reaches them again, in
// order, clipped to them. The parts lie in `bild`, which may be one of
// several headers over the same pixels, each drawn by its own thread.
void teile_zeichnen(QImage& bild, TSchraffurKachel& kachel, const TZeichenprotokoll& protokoll,
                    const std::vector<QRect>& teile, std::mutex* ecken = nullptr)
{
    QPainter maler;
    if (teile.empty() || !maler_beginnen(maler, bild)) return;
    for (const QRect& teil : teile) {
        const QRect rechteck = teil & bild.rect();
        if (rechteck.isEmpty()) continue;
        weiss_fuellen(bild, rechteck);
        const bool alles = rechteck == bild.rect();
        for (int i = 0; i < protokoll.Anzahl(); ++i) {
            const TAufruf& aufruf = protokoll.Aufruf(i);
            if (alles || aufruf.kasten.intersects(rechteck))
                aufruf_zeichnen(maler, bild, kachel, aufruf, protokoll.Punkte(aufruf), rechteck, ecken);
        }
    }
    maler.end();
}

#if QT_CONFIG(thread)
// Rows of a band: Qt hands a fill of 96 or more spans to its pool.
constexpr int Bandhoehe = 64;

std::vector<QRect> in_baender(const std::vector<QRect>& teile)
{
    std::vector<QRect> baender;
    for (const QRect& teil : teile)
        for (int y = teil.top(); y <= teil.bottom(); y += Bandhoehe)
            baender.emplace_back(teil.left(), y, teil.width(), std::min(Bandhoehe, teil.bottom() + 1 - y));
    return baender;
}

// At most this many threads draw one pass: each more one sets up again
// every call that reaches its share.
constexpr int Hoechstens_Faeden = 4;

// The rectangles of `flaeche`, cut by rows into `anzahl` shares of about
// equal area.
std::vector<std::vector<QRect>> in_anteile(const QRegion& flaeche, int anzahl)
{
    qint64 gesamt = 0;
    for (const QRect& r : flaeche) gesamt += qint64(r.width()) * r.height();
    std::vector<std::vector<QRect>> anteile(std::size_t(std::max(anzahl, 1)));
    const qint64 je_anteil = std::max<qint64>(1, (gesamt + anzahl - 1) / anzahl);
    std::size_t g = 0;
    qint64 bisher = 0;
    for (QRect r : flaeche) {
        while (!r.isEmpty()) {
            const qint64 platz = je_anteil - bisher;
            const qint64 flaeche_r = qint64(r.width()) * r.height();
            if (flaeche_r <= platz || g + 1 == anteile.size()) {
                anteile[g].push_back(r);
                bisher += flaeche_r;
                break;
            }
            const int zeilen = int(std::max<qint64>(1, platz / r.width()));
            anteile[g].push_back(QRect(r.left(), r.top(), r.width(), zeilen));
            r.setTop(r.top() + zeilen);
            ++g;
            bisher = 0;
        }
        if (bisher >= je_anteil && g + 1 < anteile.size()) {
            ++g;
            bisher = 0;
        }
    }
    return anteile;
}

// Tall parts on up to Hoechstens_Faeden threads of Qt's pool at once, each
// on its own header over the image's pixels, its own share of rows and its
// own hatch tile. The shares are disjoint; only the image's two corner
// pixels, which wide lines let through their clip (TAusschnitt), are
// shared: they are left out of the shares, changed only under `ecken`, and
// drawn here afterwards. A share no free pool thread takes is drawn here in
// bands too low for Qt to hand on.
void verteilt_zeichnen(TGeraetekontext& dc, const std::vector<QRect>& teile)
{
    QImage& bild = *dc.ziel;
    QRegion flaeche;
    for (const QRect& t : teile) flaeche += t & bild.rect();
    std::vector<QRect> eckpixel;
    for (const QPoint ecke : {bild.rect().topLeft(), bild.rect().bottomRight()})
        if (flaeche.contains(ecke)) {
            eckpixel.emplace_back(ecke, QSize(1, 1));
            flaeche -= QRegion(eckpixel.back());
        }
    QThreadPool* pool = QThreadPool::globalInstance();
    const int faeden = std::clamp(pool->maxThreadCount(), 1, Hoechstens_Faeden);
    const std::vector<std::vector<QRect>> anteile = in_anteile(flaeche, faeden);
    // Detached now, so that no header's drawing can make it copy itself.
    uchar* pixel = bild.bits();
    std::mutex ecken;
    QSemaphore fertig;
    int gestartet = 0;
    std::vector<QRect> hier;
    for (const std::vector<QRect>& anteil : anteile) {
        if (anteil.empty()) continue;
        const bool frei = pool->tryStart([&, anteil] {
            QImage kopf(pixel, bild.width(), bild.height(), bild.bytesPerLine(), bild.format());
            TSchraffurKachel kachel;
            teile_zeichnen(kopf, kachel, dc.protokoll, anteil, &ecken);
            fertig.release();
        });
        if (frei)
            ++gestartet;
        else
            hier.insert(hier.end(), anteil.begin(), anteil.end());
    }
    if (!hier.empty()) teile_zeichnen(bild, dc.schraffur, dc.protokoll, in_baender(hier), &ecken);
    fertig.acquire(gestartet);
    teile_zeichnen(bild, dc.schraffur, dc.protokoll, eckpixel);
}

#endif

} // namespace

void ausstehendes_zeichnen(TGeraetekontext& dc)
{
    if (!dc.ausstehend) return;
    dc.ausstehend = false;
    if (!dc.hat_bild()) return;
    // Where the pass differs from the picture held: the boxes of the calls
    // that one of the two records has and the other has not, joined into a
    // few rectangles. Each is made white and every call reaching it drawn
    // again, in order, clipped to it; outside them the picture held is
    // already the pass's. With nothing known of the picture, all of it.
    const std::optional<std::vector<QRect>> kaesten = geaenderte_kaesten(dc.gehalten, dc.protokoll);
    const std::vector<QRect> teile = kaesten ? rechtecke_zusammenfassen(*kaesten) : std::vector<QRect>{dc.ziel->rect()};
    // From a thread outside its global pool Qt hands each fill of 96 spans
    // or more to the pool's threads and waits for them: slower for these
    // fills than one thread, and a stall while the pool is busy. On one of
    // the pool's own threads it fills alone. Low parts are drawn here at
    // once; taller ones on threads of the pool, or, where none is free,
    // here in bands too low for Qt to hand on.
#if QT_CONFIG(thread)
    const bool niedrig = std::all_of(teile.begin(), teile.end(),
                                     [](const QRect& r) { return r.height() <= Bandhoehe; });
    if (niedrig)
        teile_zeichnen(*dc.ziel, dc.schraffur, dc.protokoll, teile);
    else
        verteilt_zeichnen(dc, teile);
#else
    // Without threads (the browser) there is no pool, neither ours nor Qt's.
    teile_zeichnen(*dc.ziel, dc.schraffur, dc.protokoll, teile);
#endif
    dc.gehalten = dc.protokoll;
}

bool maler_oeffnen(QPainter& maler, TGeraetekontext& dc)
{
    if (!dc.hat_bild() || !maler_beginnen(maler, *dc.ziel)) return false;
    // Clipping to the image changes no pixel, but with a clip rectangle in
    // force Qt draws thin lines about twice as fast.
    maler.setClipRect(dc.ziel->rect());
    maler_einrichten(maler, dc.schraffur, dc.stift, dc.pinsel);
    return true;
}

void strecke_zeichnen(QPainter& maler, QPoint a, QPoint b, int stiftbreite, TAusschnitt* ausschnitt)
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
        const QRect bild = ausschnitt ? ausschnitt->Bildrechteck()
                                      : QRect(0, 0, maler.device()->width(), maler.device()->height());
        const QRect ohne_b = waagrecht ? QRect(QPoint(b.x() + 1, bild.top()), bild.bottomRight())
                                       : QRect(QPoint(bild.left(), b.y() + 1), bild.bottomRight());
        const auto ausschneiden = [&](const QRect& c) {
            if (ausschnitt)
                ausschnitt->anwenden(maler, c);
            else
                maler.setClipRect(c);
        };
        ausschneiden(ohne_b);
        maler.drawLine(a, b);
        maler.drawPoint(a);
        // Back to the clip the painter was opened with, which keeps later
        // thin lines on Qt's fast path.
        ausschneiden(bild);
        return;
    }
    // A wide line is a filled band that Qt samples at pixel centres; moving
    // it back by one step along itself includes a and leaves out b.
    const int schritte = std::max(std::abs(dx), std::abs(dy));
    const QPointF schritt(double(dx) / schritte, double(dy) / schritte);
    maler.drawLine(QPointF(a) - schritt, QPointF(b) - schritt);
}
