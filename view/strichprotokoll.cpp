#include "view/strichprotokoll.h"

namespace {

TStrichprotokoll* aktives_protokoll = nullptr;

} // namespace

TStrichprotokoll::TStrichprotokoll() : vorheriges_(aktives_protokoll)
{
    aktives_protokoll = this;
}

TStrichprotokoll::~TStrichprotokoll()
{
    aktives_protokoll = vorheriges_;
}

void strich_melden(const TVektor& von, const TVektor& bis, TPoint S1, TPoint S2, bool gezeichnet)
{
    if (aktives_protokoll != nullptr) {
        aktives_protokoll->striche_.push_back({von, bis, gezeichnet, S1, S2});
    }
}

void figur_melden(bool gefuellt, const TVektor* ecken, const TPoint* punkte, int anzahl, bool gezeichnet)
{
    if (aktives_protokoll != nullptr) {
        aktives_protokoll->figuren_.push_back({gefuellt, std::vector<TVektor>(ecken, ecken + anzahl),
                                               std::vector<TPoint>(punkte, punkte + anzahl), gezeichnet});
    }
}
