// The whole state of the program: the optical situation, the view of the 3D
// picture, the scene's dimensions and the readout texts. Plain module-level
// variables under the names the rest of the program uses; they live for the
// entire run. Values without an initialiser start as zero or empty.
#pragma once

#include <cstdint>
#include <string>

// Constants and inputs of the optics.
extern double Pi_halbe;
extern double Brechzahl_1;
extern double Brechzahl_2;
extern double rel_Brechzahl;
extern double Brechzahl_2_Vorgabe;
extern std::int16_t Einfallswinkel_Vorgabe;
extern double Einfallswinkel_Grad;

// Constants of the drawing primitives.
extern double Pfeilspitze_Laenge;
extern std::int16_t Spitzenlaenge_Teiler;
extern std::int16_t Spitzenbreite_Teiler;

// Optics computed from the inputs.
extern double Einfallswinkel;
extern double sin_Brechungswinkel;
extern double Brechungswinkel;
extern double Brechungswinkel_Grad;
extern double r_senkrecht;
extern double r_parallel;
extern double t_senkrecht;
extern double t_parallel;
extern double R_senkrecht;
extern double R_parallel;
extern double Reflexionsgrad;
extern double Durchlaessigkeit;
extern double Summe_R_T;

// View of the 3D picture.
extern std::int16_t Drehung_x;
extern std::int16_t Drehung_y;
extern std::int16_t Drehung_z;
extern double Groesse;
extern double Groesse_Basis;
extern double Verschiebung_x;
extern double Verschiebung_y;
extern double Verschiebung_z;
extern double Betrachterabstand;

// The default view that grundeinstellung sets; texts that name the defaults
// read them here, without changing the view.
inline constexpr std::int16_t Drehung_x_Vorgabe = 10;
inline constexpr std::int16_t Drehung_y_Vorgabe = -65;
inline constexpr std::int16_t Drehung_z_Vorgabe = -10;
inline constexpr double Verschiebung_x_Vorgabe = 0;
inline constexpr double Verschiebung_y_Vorgabe = -50;

// Dimensions of the drawn scene, in scene units.
extern double Block_halbe_Laenge;
extern double Block_Tiefe;
extern double Block_halbe_Breite;
extern double Ebene_halbe_Laenge;
extern double Ebene_Hoehe;
extern double Ebene_z;
extern double Strahllaenge;

// Last formatted number of each readout.
extern std::string Text_Einfallswinkel;
extern std::string Text_Brechungswinkel;
extern std::string Text_Brechzahl;
extern std::string Text_R_senkrecht;
extern std::string Text_R_parallel;
extern std::string Text_Reflexionsgrad;
extern std::string Text_Durchlaessigkeit;
extern std::string Text_Summe;

// Once at program start, before any window exists.
void startwerte_setzen();

// Every user-changeable input and the view back to the defaults. Recomputes
// nothing: the caller runs the optics and the drawing afterwards.
void grundeinstellung();

// pi to double precision, the one value of pi the program uses.
inline constexpr double Pi = 3.14159265358979323846;

// Degrees to radians and back, multiplying first or dividing first as the
// readouts always have.
inline double grad_in_bogen(double grad)
{
    return Pi * grad / 180;
}
inline double bogen_in_grad(double bogen)
{
    return bogen / Pi * 180;
}
