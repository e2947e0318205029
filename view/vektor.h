#pragma once

// A point or direction in scene coordinates: x right, y up, z toward the viewer.
struct TVektor {
    double x;
    double y;
    double z;
};

TVektor vektor_addieren(const TVektor& a, const TVektor& b);
TVektor vektor_skalieren(double k, const TVektor& v);
