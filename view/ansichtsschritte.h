// The view buttons' steps and limits, shared by the window's buttons and the
// picture export so that both reach the same views. Every press moves a
// rotation, a shift or the scale by one step; a rotation and the scale are
// then clamped to their limits, the shifts have none.
#pragma once

#include <cstdint>

struct TAnsicht;

inline constexpr int Ansichtsschritt = 5;

// Limits of one rotation, whole degrees.
struct TDrehbereich {
    std::int16_t Kleinste;
    std::int16_t Groesste;
};

inline constexpr TDrehbereich Drehbereich_x{0, 35};
inline constexpr TDrehbereich Drehbereich_y{-80, -40};
inline constexpr TDrehbereich Drehbereich_z{-60, 0};

// The scale reaches Groesse_Basis + Vergroesserungen steps and
// Groesse_Basis − Verkleinerungen steps.
inline constexpr int Vergroesserungen = 5;
inline constexpr int Verkleinerungen = 8;

// One step up or down of a rotation, in 16-bit whole degrees, clamped.
void drehung_erhoehen(std::int16_t& drehung, const TDrehbereich& bereich);
void drehung_verringern(std::int16_t& drehung, const TDrehbereich& bereich);

// One step of a shift; `richtung` is +1 or −1.
void verschieben(double& verschiebung, int richtung);

// One step of the scale, clamped around the view's Groesse_Basis.
void groesse_erhoehen(TAnsicht& ansicht);
void groesse_verringern(TAnsicht& ansicht);
