#include "toolkit/zeichenprotokoll.h"

#include <algorithm>

void TZeichenprotokoll::leeren()
{
    werte_.clear();
    eintraege_.clear();
    bestimmt_ = true;
}

void TZeichenprotokoll::aufnehmen(std::initializer_list<int> kopf, const QPoint* punkte, int anzahl,
                                  const QRect& kasten)
{
    const int anfang = static_cast<int>(werte_.size());
    werte_.insert(werte_.end(), kopf);
    for (int i = 0; i < anzahl; ++i) {
        werte_.push_back(punkte[i].x());
        werte_.push_back(punkte[i].y());
    }
    eintraege_.push_back({anfang, static_cast<int>(werte_.size()) - anfang, kasten});
}

std::optional<QRegion> unterschied(const TZeichenprotokoll& alt, const TZeichenprotokoll& neu)
{
    if (!alt.bestimmt() || !neu.bestimmt()) return std::nullopt;
    // A pixel outside every box of a differing call is set by the same calls,
    // in the same order, in both images.
    QRegion bereich;
    const std::size_t gemeinsam = std::min(alt.eintraege_.size(), neu.eintraege_.size());
    for (std::size_t i = 0; i < gemeinsam; ++i) {
        const auto& a = alt.eintraege_[i];
        const auto& n = neu.eintraege_[i];
        const bool gleich = a.laenge == n.laenge && a.kasten == n.kasten &&
                            std::equal(alt.werte_.begin() + a.anfang, alt.werte_.begin() + a.anfang + a.laenge,
                                       neu.werte_.begin() + n.anfang);
        if (gleich) continue;
        bereich += a.kasten;
        bereich += n.kasten;
    }
    for (std::size_t i = gemeinsam; i < alt.eintraege_.size(); ++i) bereich += alt.eintraege_[i].kasten;
    for (std::size_t i = gemeinsam; i < neu.eintraege_.size(); ++i) bereich += neu.eintraege_[i].kasten;
    return bereich;
}
