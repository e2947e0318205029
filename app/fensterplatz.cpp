#include "app/fensterplatz.h"

#include "app/fensterrahmen.h"
#include "toolkit/panel.h"

#include <QScreen>
#include <QWidget>

#include <algorithm>
#include <cstdlib>
#include <limits>
#include <vector>

namespace {

long long ueberdeckt(const QRect& fenster, std::span<const QRect> freihalten)
{
    long long flaeche = 0;
    for (const QRect& r : freihalten) {
        const QRect s = fenster.intersected(r);
        if (!s.isEmpty()) flaeche += static_cast<long long>(s.width()) * s.height();
    }
    return flaeche;
}

} // namespace

QPoint platz_neben(const QRect& haupt, const QRect& bildschirm, QSize fenster, TSeite seite, int abstand,
                   std::span<const QRect> freihalten)
{
    const bool rechts_frei = bildschirm.right() - haupt.right() >= fenster.width() + abstand;
    const bool links_frei = haupt.left() - bildschirm.left() >= fenster.width() + abstand;
    const int rechts_daneben = haupt.right() + 1 + abstand;
    const int links_daneben = haupt.left() - abstand - fenster.width();
    // Left and top edges win where the window is larger than the screen: the
    // title bar stays reachable.
    auto auf_schirm = [&](QPoint platz) {
        platz.setX(std::max(std::min(platz.x(), bildschirm.right() + 1 - fenster.width()), bildschirm.left()));
        platz.setY(std::max(std::min(platz.y(), bildschirm.bottom() + 1 - fenster.height()), bildschirm.top()));
        return platz;
    };
    if (seite == TSeite::rechts && rechts_frei) return auf_schirm({rechts_daneben, haupt.top()});
    if (seite == TSeite::links && links_frei) return auf_schirm({links_daneben, haupt.top()});
    if (rechts_frei) return auf_schirm({rechts_daneben, haupt.top()});
    if (links_frei) return auf_schirm({links_daneben, haupt.top()});

    // No room beside it: over the main window. The places tried are its
    // corners and every place just beside a panel; the first choice is the
    // lower corner on `seite`, the nearest place that covers no panel wins,
    // and where every place covers one, the one that covers least.
    const QPoint ecke(seite == TSeite::rechts ? haupt.right() + 1 - abstand - fenster.width() : haupt.left() + abstand,
                      haupt.bottom() + 1 - abstand - fenster.height());
    std::vector<int> xs{ecke.x(), haupt.left() + abstand, haupt.right() + 1 - abstand - fenster.width()};
    std::vector<int> ys{ecke.y(), haupt.top() + abstand};
    for (const QRect& r : freihalten) {
        xs.push_back(r.right() + 1 + abstand);
        xs.push_back(r.left() - abstand - fenster.width());
        ys.push_back(r.bottom() + 1 + abstand);
        ys.push_back(r.top() - abstand - fenster.height());
    }
    QPoint bester = auf_schirm(ecke);
    long long beste_deckung = std::numeric_limits<long long>::max();
    long long bester_weg = std::numeric_limits<long long>::max();
    for (int x : xs)
        for (int y : ys) {
            const QPoint platz = auf_schirm({x, y});
            const long long deckung = ueberdeckt(QRect(platz, fenster), freihalten);
            const long long weg = std::abs(static_cast<long long>(platz.x() - ecke.x())) +
                                  std::abs(static_cast<long long>(platz.y() - ecke.y()));
            if (deckung < beste_deckung || (deckung == beste_deckung && weg < bester_weg)) {
                bester = platz;
                beste_deckung = deckung;
                bester_weg = weg;
            }
        }
    return bester;
}

std::vector<QRect> bedienfelder(const QWidget& fenster)
{
    std::vector<QRect> felder;
    const QWidget* haupt = fenster.parentWidget() ? fenster.parentWidget()->window() : nullptr;
    if (haupt == nullptr) return felder;
    for (const TPanel* p : haupt->findChildren<TPanel*>())
        if (p->BorderStyle() == bsSingle && p->isVisibleTo(haupt))
            felder.emplace_back(p->mapToGlobal(QPoint(0, 0)), p->size());
    return felder;
}

void neben_platzieren(QWidget& fenster, TSeite seite, int abstand)
{
    const QWidget* haupt = fenster.parentWidget() ? fenster.parentWidget()->window() : nullptr;
    if (haupt == nullptr) return;
    const QScreen* schirm = haupt->screen();
    const QRect bildschirm = schirm ? schirm->availableGeometry() : haupt->frameGeometry();
    const std::vector<QRect> felder = bedienfelder(fenster);
    fenster.move(platz_neben(haupt->frameGeometry(), bildschirm, fenster.size() + rahmen_schaetzen(fenster), seite,
                             abstand, felder));
}

bool deckt_bedienfeld(const QWidget& fenster)
{
    const QRect aussen(fenster.pos(), fenster.size() + rahmen_schaetzen(fenster));
    const std::vector<QRect> felder = bedienfelder(fenster);
    return ueberdeckt(aussen, felder) > 0;
}
