#include "view/strichprotokoll.h"

namespace {

TStrichprotokoll* aktives_protokoll = nullptr;

}  // namespace

TStrichprotokoll::TStrichprotokoll() : vorheriges_(aktives_protokoll)
{
    aktives_protokoll = this;
}

TStrichprotokoll::~TStrichprotokoll()
{
    aktives_protokoll = vorheriges_;
}

void strich_melden(const TVektor& von, const TVektor& bis, bool gezeichnet)
{
    if (aktives_protokoll != nullptr) {
        aktives_protokoll->striche_.push_back({von, bis, gezeichnet});
    }
}
