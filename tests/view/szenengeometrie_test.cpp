// Where a whole pass puts things: every stroke and every figure corner, at
// settings that take each branch of the scene, against the figures worked out
// here from their definitions (the rays as directions and lengths, the
// squares as centre ± half sides), never through the renderer's own helpers.
#include "optics/anzeige.h"
#include "optics/zustand.h"
#include "view/ablauf.h"
#include "view/ansichtsschritte.h"
#include "view/ersatzfenster.h"
#include "view/strichprotokoll.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <numbers>
#include <ostream>
#include <string>
#include <vector>

namespace {

constexpr double pi = std::numbers::pi;

// The scene's sizes at their defaults, in scene units.
constexpr double L = 8;     // ray length
constexpr double W = L / 6; // half side of a square, one unit of field
constexpr double Toleranz = 1e-9;

TVektor operator+(TVektor a, TVektor b)
{
    return {a.x + b.x, a.y + b.y, a.z + b.z};
}
TVektor operator-(TVektor a, TVektor b)
{
    return {a.x - b.x, a.y - b.y, a.z - b.z};
}
TVektor operator*(double k, TVektor a)
{
    return {k * a.x, k * a.y, k * a.z};
}
double betrag(TVektor a)
{
    return std::sqrt(a.x * a.x + a.y * a.y + a.z * a.z);
}

// The optics by the textbook: Snell's law and Fresnel's amplitude
// coefficients, with the two special cases taken as the program takes them.
struct TOptik {
    double theta_t;
    double rs, rp, ts, tp;
    bool reflektiert, gebrochen;
};

TOptik optik_von_hand(double grad, double n)
{
    const double ti = grad * pi / 180;
    if (n == 1) return {ti, 0, 0, 1, 1, false, true};
    const double s = std::sin(ti) / n;
    if (s > 0.9999) return {pi / 2, 1, 1, 0, 0, true, false};
    const double tt = std::asin(s);
    const double ci = std::cos(ti), ct = std::cos(tt);
    return {tt,
            (ci - n * ct) / (ci + n * ct),
            (n * ci - ct) / (n * ci + ct),
            2 * ci / (ci + n * ct),
            2 * ci / (n * ci + ct),
            true,
            true};
}

// A plain line, a ray arrow (head strokes 0.3 long) or a field arrow (head
// strokes 0.2 long, shorter for a vector under about 0.198).
enum class Art { Linie, Strahl, Feld };

struct TErwartung {
    std::string name;
    Art art;
    TVektor von, bis;
};

struct TEckenErwartung {
    std::string name;
    bool gefuellt;
    std::vector<TVektor> ecken;
};

struct TSzene {
    std::vector<TErwartung> striche;
    std::vector<TEckenErwartung> figuren;
};

// One wave-front square: centre A, Q across the ray in the plane of
// incidence, D across the plane; `vorwaerts` where its pieces start at A+Q.
void quadrat_hinten(TSzene& s, const std::string& welle, TVektor A, TVektor Q, TVektor D, bool vorwaerts)
{
    const TVektor s1 = vorwaerts ? A + Q : A - Q, s2 = vorwaerts ? A - Q : A + Q;
    s.figuren.push_back({welle + " rear 1", false, {s1, A, A - D, s1 - D, s1}});
    s.figuren.push_back({welle + " rear 2", false, {A, s2, s2 - D, A - D, A}});
}

void quadrat_vorn(TSzene& s, const std::string& welle, TVektor A, TVektor Q, TVektor D, bool vorwaerts)
{
    const TVektor s1 = vorwaerts ? A + Q : A - Q, s2 = vorwaerts ? A - Q : A + Q;
    s.figuren.push_back({welle + " front 1", true, {s1, A, A + D, s1 + D}});
    s.figuren.push_back({welle + " front 2", true, {A, s2, s2 + D, A + D}});
}

// The field at P: its parallel component U, its perpendicular component V and
// their sum, each an arrow. The settings below keep both components longer
// than 0.02, so no fall-back applies.
void feld(TSzene& s, const std::string& welle, TVektor P, TVektor U, TVektor V)
{
    EXPECT_GE(betrag(U), 0.02) << welle;
    EXPECT_GE(betrag(V), 0.02) << welle;
    s.striche.push_back({welle + " field parallel", Art::Feld, P, P + U});
    s.striche.push_back({welle + " field perpendicular", Art::Feld, P, P + V});
    s.striche.push_back({welle + " field resultant", Art::Feld, P, P + U + V});
}

TSzene szene_von_hand(double grad, double n)
{
    const TOptik o = optik_von_hand(grad, n);
    const double ti = grad * pi / 180;
    // Directions of travel.
    const TVektor einfall{std::sin(ti), -std::cos(ti), 0};
    const TVektor reflexion{std::sin(ti), std::cos(ti), 0};
    const TVektor brechung{std::sin(o.theta_t), -std::cos(o.theta_t), 0};
    const TVektor D{0, 0, W};

    // Incident: from L back along the ray to the origin; its square 0.4 of the
    // way back. Reflected: two thirds of L, the square at 0.87 of it.
    // Refracted: a third of L, the square at 0.4 of it.
    const TVektor start = -L * einfall;
    const TVektor A_e = 0.4 * start, Q_e = W * TVektor{std::cos(ti), std::sin(ti), 0};
    const TVektor spitze_r = (2 * L / 3) * reflexion;
    const TVektor A_r = 0.87 * spitze_r, Q_r = W * TVektor{-std::cos(ti), std::sin(ti), 0};
    const TVektor spitze_b = (L / 3) * brechung;
    const TVektor A_b = 0.4 * spitze_b, Q_b = W * TVektor{std::cos(o.theta_t), std::sin(o.theta_t), 0};

    TSzene s;
    // Block 8 long each way, 3 deep, 4 wide each way; plane 8 long, 5 high.
    s.figuren.push_back({"block end face", true, {{8, 0, -4}, {8, 0, 4}, {8, -3, 4}, {8, -3, -4}}});
    s.figuren.push_back({"block side face", true, {{-8, 0, 4}, {8, 0, 4}, {8, -3, 4}, {-8, -3, 4}}});
    s.figuren.push_back({"block top face", true, {{-8, 0, -4}, {8, 0, -4}, {8, 0, 4}, {-8, 0, 4}}});
    quadrat_hinten(s, "incident", A_e, Q_e, D, true);
    if (o.reflektiert) quadrat_hinten(s, "reflected", A_r, Q_r, D, false);
    if (o.gebrochen) quadrat_hinten(s, "refracted", A_b, Q_b, D, false);
    s.figuren.push_back({"plane of incidence", true, {{-8, 0, 0}, {8, 0, 0}, {8, 5, 0}, {-8, 5, 0}}});
    quadrat_vorn(s, "incident", A_e, Q_e, D, true);
    if (o.gebrochen) quadrat_vorn(s, "refracted", A_b, Q_b, D, false);
    if (o.reflektiert) quadrat_vorn(s, "reflected", A_r, Q_r, D, false);

    s.striche.push_back({"normal", Art::Linie, {0, 2.5, 0}, {0, -5.0 / 3, 0}});
    s.striche.push_back({"incident ray", Art::Strahl, start, {0, 0, 0}});
    feld(s, "incident", A_e, Q_e, {0, 0, -W});
    // The label: points A + u·Q + w·D of the incident square.
    const auto e = [&](double u, double w) { return A_e + u * Q_e + w * D; };
    s.striche.push_back({"label arrow", Art::Feld, e(0.8, 0.55), e(0.8, 0.15)});
    s.striche.push_back({"label bar 1", Art::Linie, e(0.7, 0.46), e(0.7, 0.16)});
    s.striche.push_back({"label bar 2", Art::Linie, e(0.55, 0.48), e(0.55, 0.18)});
    s.striche.push_back({"label bar 3", Art::Linie, e(0.4, 0.5), e(0.4, 0.2)});
    s.striche.push_back({"label stem", Art::Linie, e(0.7, 0.46), e(0.4, 0.5)});
    if (o.gebrochen) {
        s.striche.push_back({"refracted ray", Art::Strahl, {0, 0, 0}, spitze_b});
        feld(s, "refracted", A_b, o.tp * Q_b, {0, 0, -W * o.ts});
    }
    if (o.reflektiert) {
        s.striche.push_back({"reflected ray", Art::Strahl, {0, 0, 0}, spitze_r});
        feld(s, "reflected", A_r, o.rp * Q_r, {0, 0, -W * o.rs});
    }
    return s;
}

::testing::AssertionResult gleich(TVektor ist, TVektor soll)
{
    if (betrag(ist - soll) <= Toleranz) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << ist.x << ", " << ist.y << ", " << ist.z << ") instead of (" << soll.x
                                         << ", " << soll.y << ", " << soll.z << ")";
}

// The head strokes of an arrow: both from the tip, as long as its kind makes
// them.
void kopf_pruefen(const TErwartung& e, const TStrich& k1, const TStrich& k2)
{
    double laenge = 0.3;
    if (e.art == Art::Feld) {
        // Each stroke goes back s along the shaft and s/7 across it, with
        // s = 0.2 / sqrt(50/49), or the vector's own length if that is less.
        const double quer = std::sqrt(50.0 / 49);
        laenge = std::min(betrag(e.bis - e.von), 0.2 / quer) * quer;
    }
    for (const TStrich* k : {&k1, &k2}) {
        EXPECT_TRUE(gleich(k->von, e.bis)) << e.name << " head";
        EXPECT_NEAR(betrag(k->bis - k->von), laenge, Toleranz) << e.name << " head";
    }
}

struct TGeometriefall {
    const char* name; // also the test's name
    int winkel_position;
    int brechzahl_position;
    double grad, n;
    // The view: the default, or turned and enlarged.
    bool gedreht;
};

// Named in test output by its name alone.
void PrintTo(const TGeometriefall& e, std::ostream* os)
{
    *os << e.name;
}

// The settings cover each branch: both waves, total reflection (no refracted
// wave), equal indices at grazing incidence (no reflected wave, the refracted
// one along the interface) and normal incidence at the largest index; then
// the first again under another view.
const TGeometriefall Einstellungen[] = {
    {"Winkel450Brechzahl150", 450, 150, 45, 1.5, false},
    {"Winkel450Brechzahl050", 450, 50, 45, 0.5, false},
    {"Winkel900Brechzahl100", 900, 100, 90, 1.0, false},
    {"Winkel000Brechzahl301", 0, 301, 0, 3.01, false},
    {"Winkel450Brechzahl150GedrehtVergroessert", 450, 150, 45, 1.5, true},
};

// The turned view: rotations inside the buttons' limits, three presses of
// the enlarge button.
constexpr std::int16_t Gedreht_x = 30, Gedreht_y = -45, Gedreht_z = -50;
constexpr int Vergroesserungsdrucke = 3;

// The view of a 648 × 488 window by hand: scale, shift, rotation about z,
// then x, then y, and the perspective from 3000 pixels, rounded half to even,
// about the centre (223, 244).
struct TAnsicht {
    double groesse;
    double verschiebung_y;
    int a_x, a_y, a_z;
};

const TAnsicht Vorgabe_Ansicht{47.4609375, -50, 10, -65, -10};
const TAnsicht Gedrehte_Ansicht{47.4609375 + Vergroesserungsdrucke * 5, -50, Gedreht_x, Gedreht_y, Gedreht_z};

TPoint von_hand_projiziert(TVektor p, const TAnsicht& a)
{
    const auto drehen = [](double& u, double& v, int grad) {
        const double s = std::sin(grad * (pi / 180)), c = std::cos(grad * (pi / 180));
        const double u_neu = u * c - v * s, v_neu = u * s + v * c;
        u = u_neu;
        v = v_neu;
    };
    double x = p.x * a.groesse, y = p.y * a.groesse + a.verschiebung_y, z = p.z * a.groesse;
    drehen(x, y, a.a_z);
    drehen(y, z, a.a_x);
    drehen(z, x, a.a_y);
    const double D = 3000;
    return {static_cast<std::int16_t>(223 + std::nearbyint(x * D / (D - z))),
            static_cast<std::int16_t>(244 + std::nearbyint(-y * D / (D - z)))};
}

::testing::AssertionResult gleich(TPoint ist, TPoint soll)
{
    if (ist.X == soll.X && ist.Y == soll.Y) return ::testing::AssertionSuccess();
    return ::testing::AssertionFailure() << "(" << ist.X << ", " << ist.Y << ") instead of (" << soll.X << ", "
                                         << soll.Y << ")";
}

// The hand projection meets the worked ones of a 648 × 488 window.
TEST(HandProjektion, TrifftDieDurchgerechnetenPunkte)
{
    EXPECT_TRUE(gleich(von_hand_projiziert({0, 0, 0}, Vorgabe_Ansicht), TPoint{227, 292}));
    const TAnsicht ungedreht{47.4609375, 0, 0, 0, 0};
    EXPECT_TRUE(gleich(von_hand_projiziert({1, 0, 0}, ungedreht), TPoint{270, 244}));
    EXPECT_TRUE(gleich(von_hand_projiziert({0, 1, 0}, ungedreht), TPoint{223, 197}));
    EXPECT_TRUE(gleich(von_hand_projiziert({10, 0, 10}, ungedreht), TPoint{787, 244}));
}

// One recorded pass at the setting, set as the controls and the view buttons
// set it, and the scene worked out by hand for it.
class Szenengeometrie : public ::testing::TestWithParam<TGeometriefall> {
protected:
    void SetUp() override
    {
        const TGeometriefall& e = GetParam();
        ablauf_starten(fenster, ablauf);
        if (e.gedreht) {
            ablauf.ansicht.Drehung_x = Gedreht_x;
            ablauf.ansicht.Drehung_y = Gedreht_y;
            ablauf.ansicht.Drehung_z = Gedreht_z;
            for (int i = 0; i < Vergroesserungsdrucke; ++i) groesse_erhoehen(ablauf.ansicht);
        }
        neu_berechnen(&fenster, ablauf, eingaben_aus_positionen(e.winkel_position, e.brechzahl_position));
        soll = szene_von_hand(e.grad, e.n);
    }

    TErsatzfenster fenster{648, 488};
    TAblauf ablauf;
    TStrichprotokoll protokoll;
    TSzene soll;
};

TEST_P(Szenengeometrie, StricheWieAusDenFigurenBerechnet)
{
    const std::vector<TStrich>& ist = protokoll.Striche();
    std::size_t i = 0;
    for (const TErwartung& s : soll.striche) {
        const std::size_t anzahl = s.art == Art::Linie ? 1 : 3;
        ASSERT_LE(i + anzahl, ist.size()) << "missing from " << s.name << " on";
        EXPECT_TRUE(gleich(ist[i].von, s.von)) << s.name << " start";
        EXPECT_TRUE(gleich(ist[i].bis, s.bis)) << s.name << " end";
        EXPECT_TRUE(ist[i].gezeichnet) << s.name;
        if (s.art != Art::Linie) kopf_pruefen(s, ist[i + 1], ist[i + 2]);
        i += anzahl;
    }
    EXPECT_EQ(ist.size(), i) << "strokes beyond the last expected one";
}

TEST_P(Szenengeometrie, EckenWieAusDenFigurenBerechnet)
{
    const std::vector<TFigur>& ist = protokoll.Figuren();
    ASSERT_EQ(ist.size(), soll.figuren.size());
    for (std::size_t i = 0; i < soll.figuren.size(); ++i) {
        const TEckenErwartung& f = soll.figuren[i];
        EXPECT_EQ(ist[i].gefuellt, f.gefuellt) << f.name;
        EXPECT_TRUE(ist[i].gezeichnet) << f.name;
        ASSERT_EQ(ist[i].ecken.size(), f.ecken.size()) << f.name;
        for (std::size_t k = 0; k < f.ecken.size(); ++k)
            EXPECT_TRUE(gleich(ist[i].ecken[k], f.ecken[k])) << f.name << " corner " << k + 1;
    }
}

// Every screen point of the pass, strokes and figures alike, is its scene
// point under the view.
TEST_P(Szenengeometrie, BildpunkteFolgenDerAnsicht)
{
    const TAnsicht& ansicht = GetParam().gedreht ? Gedrehte_Ansicht : Vorgabe_Ansicht;
    ASSERT_FALSE(protokoll.Striche().empty());
    for (const TStrich& s : protokoll.Striche()) {
        EXPECT_TRUE(gleich(s.S1, von_hand_projiziert(s.von, ansicht)));
        EXPECT_TRUE(gleich(s.S2, von_hand_projiziert(s.bis, ansicht)));
    }
    ASSERT_FALSE(protokoll.Figuren().empty());
    for (const TFigur& f : protokoll.Figuren())
        for (std::size_t k = 0; k < f.ecken.size(); ++k)
            EXPECT_TRUE(gleich(f.punkte[k], von_hand_projiziert(f.ecken[k], ansicht))) << "corner " << k + 1;
}

INSTANTIATE_TEST_SUITE_P(Einstellungen, Szenengeometrie, ::testing::ValuesIn(Einstellungen),
                         [](const ::testing::TestParamInfo<TGeometriefall>& info) { return info.param.name; });

} // namespace
