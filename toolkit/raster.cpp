// The raw raster calls on a device handle. Clearing and copying touch the
// image memory directly: they run on every full redraw of a large bitmap and
// must cost no more than a plain fill and a plain copy.
#include "toolkit/geraetekontext.h"
#include "toolkit/grafik.h"

#include <QPainter>
#include <QRect>

#include <algorithm>
#include <cstring>
#include <optional>

bool PatBlt(HKontext dc, int x, int y, int breite, int hoehe, TRasterOp rop)
{
    if (dc == nullptr || rop != WHITENESS) return false;
    if (dc->hat_bild()) {
        const QRect flaeche = QRect(x, y, breite, hoehe) & dc->ziel->rect();
        if (flaeche == dc->ziel->rect()) {
            ganz_leeren(*dc);
        } else if (!flaeche.isEmpty()) {
            const QPoint ecken[2] = {flaeche.topLeft(), flaeche.bottomRight()};
            aufruf_ausfuehren(*dc, apRechteck, ecken, 2);
        }
    }
    dc->gezeichnet();
    return true;
}

bool Polyline(HKontext dc, const TPoint* punkte, int anzahl)
{
    if (dc == nullptr) return false;
    aufruf_ausfuehren(*dc, apLinienzug, punkte, anzahl);
    dc->gezeichnet();
    return true;
}

const QImage& bild_lesen(HKontext quelle)
{
    static const QImage kein_bild;
    if (quelle == nullptr || quelle->ziel == nullptr) return kein_bild;
    ausstehendes_zeichnen(*quelle);
    return *quelle->ziel;
}

namespace {

// Copies the rectangle `quelle_rechteck` of `quelle` to `ziel_ort` in `ziel`;
// both rectangles lie inside their images.
void rechteck_kopieren(QImage& ziel, QPoint ziel_ort, const QImage& quelle, const QRect& quelle_rechteck)
{
    if (ziel.format() != quelle.format() || ziel.depth() != 32) {
        QPainter maler(&ziel);
        maler.setCompositionMode(QPainter::CompositionMode_Source);
        maler.drawImage(ziel_ort, quelle, quelle_rechteck);
        return;
    }
    // Fetch the target first: if it is shared, this detaches it before the
    // source (possibly the same image) is read.
    uchar* ziel_daten = ziel.bits();
    const uchar* quelle_daten = quelle.constBits();
    const qsizetype ziel_zeile = ziel.bytesPerLine();
    const qsizetype quelle_zeile = quelle.bytesPerLine();
    const std::size_t laenge = std::size_t(quelle_rechteck.width()) * 4;
    const int zeilen = quelle_rechteck.height();
    // Within one image the rows must not be overwritten before they are read.
    const bool von_unten = quelle_daten == ziel_daten && ziel_ort.y() > quelle_rechteck.y();
    for (int i = 0; i < zeilen; ++i) {
        const int z = von_unten ? zeilen - 1 - i : i;
        uchar* nach = ziel_daten + (ziel_ort.y() + z) * ziel_zeile + qsizetype(ziel_ort.x()) * 4;
        const uchar* von = quelle_daten + (quelle_rechteck.y() + z) * quelle_zeile + qsizetype(quelle_rechteck.x()) * 4;
        std::memmove(nach, von, laenge);
    }
}

// A copy into a window: the window is told which part of it may differ from
// what its previous copy of the same kind showed.
void in_anzeige_kopieren(TGeraetekontext& ziel, TGeraetekontext& quelle, const QRect& lesbar, QPoint versatz)
{
    const bool wie_zuvor = ziel.gezeigt_bekannt && ziel.gezeigt_quellgroesse == quelle.ziel->size() &&
                           ziel.gezeigt_rechteck == lesbar && ziel.gezeigt_versatz == versatz;
    std::optional<QRegion> geaendert;
    if (wie_zuvor) geaendert = unterschied(ziel.gezeigt, quelle.protokoll);
    const QRegion bereich = geaendert ? (*geaendert & lesbar).translated(versatz) : QRegion(lesbar.translated(versatz));
    ziel.gezeigt = quelle.protokoll;
    ziel.gezeigt_bekannt = true;
    ziel.gezeigt_quellgroesse = quelle.ziel->size();
    ziel.gezeigt_rechteck = lesbar;
    ziel.gezeigt_versatz = versatz;
    ziel.anzeige->kopie_zeigen(std::shared_ptr<TGeraetekontext>(quelle.lebenszeichen, &quelle), lesbar,
                               lesbar.topLeft() + versatz, bereich);
}

} // namespace

bool BitBlt(HKontext ziel, int x, int y, int breite, int hoehe, HKontext quelle, int qx, int qy, TRasterOp rop)
{
    if (ziel == nullptr || quelle == nullptr || rop != SRCCOPY) return false;
    const QPoint versatz(x - qx, y - qy);
    // The source is read, and an image target written, as they stand after
    // every call so far.
    bild_lesen(quelle);
    bild_lesen(ziel);
    if (ziel->anzeige != nullptr && quelle->hat_bild()) {
        const QRect lesbar = QRect(qx, qy, breite, hoehe) & quelle->ziel->rect() &
                             QRect(QPoint(0, 0), ziel->anzeige->Groesse()).translated(-versatz);
        if (!lesbar.isEmpty()) in_anzeige_kopieren(*ziel, *quelle, lesbar, versatz);
        return true;
    }
    if (ziel->hat_bild() && quelle->hat_bild()) {
        // Clip in source coordinates to both images, then shift to the target.
        const QRect lesbar = QRect(qx, qy, breite, hoehe) & quelle->ziel->rect() &
                             ziel->ziel->rect().translated(-versatz);
        if (!lesbar.isEmpty()) {
            rechteck_kopieren(*ziel->ziel, lesbar.topLeft() + versatz, *quelle->ziel, lesbar);
            ziel->protokoll.unbestimmt_machen();
            ziel->gehalten.unbestimmt_machen();
        }
    }
    ziel->gezeichnet();
    return true;
}
