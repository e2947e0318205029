#pragma once

#include <charconv>
#include <string>

// Fixed-point text of x with `stellen` decimals, right-aligned to at least
// `breite` characters. Halves are rounded away from zero, judged on the first
// 18 significant decimal digits of x; the decimal separator is always a point.
std::string zahl_formatieren(double x, int breite, int stellen);

// The same text, always through the full 18-digit decimal expansion of x.
// zahl_formatieren takes a shorter road where that gives the same text; the
// tests compare the two.
std::string zahl_formatieren_genau(double x, int breite, int stellen);

// x with `genauigkeit` digits in `format`, the text std::to_chars gives
// (a point, whatever the locale). The browser build's standard library has no
// to_chars for double; there the C library's printf writes the same text.
std::string gleitkomma_text(double x, std::chars_format format, int genauigkeit);
