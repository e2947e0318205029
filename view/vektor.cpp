#include "view/vektor.h"

TVektor vektor_addieren(const TVektor& a, const TVektor& b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}

TVektor vektor_skalieren(double k, const TVektor& v)
{
    return {k * v.x, k * v.y, k * v.z};
}
