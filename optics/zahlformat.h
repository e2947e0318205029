#pragma once

#include <string>

// Fixed-point text of x with `stellen` decimals, right-aligned to at least
// `breite` characters. Halves are rounded away from zero, judged on the first
// 18 significant decimal digits of x; the decimal separator is always a point.
std::string zahl_formatieren(double x, int breite, int stellen);
