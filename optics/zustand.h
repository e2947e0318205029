// The optics' constants, the two optics inputs as a value, and the view of
// the 3D picture as a value.
#pragma once

#include <cstdint>

// pi to double precision, the one value of pi the program uses.
inline constexpr double Pi = 3.14159265358979323846;
inline constexpr double Pi_halbe = Pi / 2;

// The first medium and the defaults of the two inputs.
inline constexpr double Brechzahl_1 = 1.0;
inline constexpr double Brechzahl_2_Vorgabe = 1.5;
inline constexpr std::int16_t Einfallswinkel_Vorgabe = 45;

// Constants of the drawing primitives.
inline constexpr double Pfeilspitze_Laenge = 0.3;
inline constexpr std::int16_t Spitzenlaenge_Teiler = 5;
inline constexpr std::int16_t Spitzenbreite_Teiler = 7;

// Dimensions of the drawn scene, in scene units.
inline constexpr double Block_halbe_Laenge = 8;
inline constexpr double Block_Tiefe = 3;
inline constexpr double Block_halbe_Breite = 4;
inline constexpr double Ebene_halbe_Laenge = 8;
inline constexpr double Ebene_Hoehe = 5;
inline constexpr double Ebene_z = 0;
inline constexpr double Strahllaenge = 8;

// The two optics inputs, as the scrollbars set them (optics/anzeige.h).
struct TEingaben {
    double Einfallswinkel_Grad;
    double Einfallswinkel; // radians
    double Brechzahl_2;
};

// View of the 3D picture: the window's is in its model (app/modell.h), the
// export and the tests hold their own. Groesse_Basis follows the window's
// width (grafik_vorbereiten, view/projektion.h); the view buttons move the
// rest (view/ansichtsschritte.h).
struct TAnsicht {
    std::int16_t Drehung_x = 0;
    std::int16_t Drehung_y = 0;
    std::int16_t Drehung_z = 0;
    double Groesse = 0;
    double Groesse_Basis = 0;
    double Verschiebung_x = 0;
    double Verschiebung_y = 0;
    double Verschiebung_z = 0;
    double Betrachterabstand = 0;

    bool operator==(const TAnsicht&) const = default;
};

// The default view that grundeinstellung sets; texts that name the defaults
// read them here, without changing the view.
inline constexpr std::int16_t Drehung_x_Vorgabe = 10;
inline constexpr std::int16_t Drehung_y_Vorgabe = -65;
inline constexpr std::int16_t Drehung_z_Vorgabe = -10;
inline constexpr double Verschiebung_x_Vorgabe = 0;
inline constexpr double Verschiebung_y_Vorgabe = -50;

// The view back to the defaults, keeping its Groesse_Basis (the inputs'
// defaults are starteingaben in optics/anzeige.h).
void grundeinstellung(TAnsicht& ansicht);

// Degrees to radians and back, multiplying first or dividing first as the
// readouts always have. An angle control position becomes radians through
// winkel_aus_position (optics/anzeige.h), never through these.
inline double grad_in_bogen(double grad)
{
    return Pi * grad / 180;
}
inline double bogen_in_grad(double bogen)
{
    return bogen / Pi * 180;
}
