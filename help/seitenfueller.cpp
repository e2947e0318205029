// Fills the book's page templates at build time: every number a page names is
// computed here by the program's own optics and formatted as the readouts
// format it, so no page can drift from what the window shows.
//
//   lumirax-seitenfueller [--language SPRACHE] VORLAGE.html.in SEITE.html
//       copies the template, replacing each {{name arguments}} (list below);
//       the words among them (titles, the way to the neighbours, "bei")
//       come in SPRACHE ("de", the default, or one of translations/), from
//       the program's own catalogue, and the page says so in lang="…";
//   lumirax-seitenfueller --brewster-winkel N
//       prints the angle control's value nearest to the Brewster angle for
//       index N ("56.3"), for the pictures the build makes.
//
// Angles are given as the angle control takes them (0 to 90 in tenths),
// indices as the index control takes them (0.01 to 3.01).

#include "help/seiten.h"
#include "optics/anzeige.h"
#include "optics/koeffizienten.h"
#include "optics/polarisation.h"
#include "optics/uebersetzbar.h"
#include "optics/zahlformat.h"
#include "optics/zustand.h"
#include "toolkit/uebersetzung.h"
#include "view/ansichtsschritte.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <fstream>
#include <functional>
#include <map>
#include <sstream>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include <QString>

namespace {

// A text of the book (German, marked for lupdate in the context "Buch") in
// the language of the page being filled.
std::string buchtext(const char* quelle)
{
    return uebersetzt("Buch", quelle).toStdString();
}

// A sentence with its %1, %2 … filled in, in the page's language.
std::string buchsatz(const char* quelle, std::initializer_list<std::string> teile)
{
    QString satz = uebersetzt("Buch", quelle);
    for (const std::string& teil : teile) satz = satz.arg(QString::fromStdString(teil));
    return satz.toStdString();
}

// The speed of light in vacuum, in km/s.
constexpr double Lichtgeschwindigkeit_km_s = 299792.458;

struct Fehler : std::runtime_error {
    using std::runtime_error::runtime_error;
};

double zahl(const std::string& text)
{
    double wert = 0;
    const auto res = std::from_chars(text.data(), text.data() + text.size(), wert);
    if (res.ec != std::errc() || res.ptr != text.data() + text.size()) throw Fehler("'" + text + "' is no number");
    return wert;
}

// A value on a control's grid to its position.
int position(const TRegler& regler, const std::string& text)
{
    const double wert = zahl(text);
    const int p = regler_position(regler, wert);
    if (p < regler.Min || p > regler.Max || std::abs(p - wert * regler.Teiler) > 1e-6)
        throw Fehler("'" + text + "' is not on the control's grid");
    return p;
}

// The angle control's step nearest to the Brewster angle of an index.
int brewster_position(const std::string& brechzahl)
{
    const auto b = brewsterwinkel(regler_wert(Brechzahlregler, position(Brechzahlregler, brechzahl)));
    if (!b) throw Fehler("no Brewster angle for index " + brechzahl);
    return regler_position(Winkelregler, bogen_in_grad(*b));
}

// The window's state after the two scrollbars were set so; the angle
// "brewster" is the step nearest to the Brewster angle.
// The setting einstellen made last, which the placeholders "at a setting" read.
TEinstellung Hier{};

void einstellen(const std::string& winkel, const std::string& brechzahl)
{
    const int w = winkel == "brewster" ? brewster_position(brechzahl) : position(Winkelregler, winkel);
    Hier = einstellung_berechnen(eingaben_aus_positionen(w, position(Brechzahlregler, brechzahl)));
}

// A signed coefficient with a typographic minus.
std::string vorzeichen(const std::string& text)
{
    if (!text.empty() && text[0] == '-') return "\u2212" + text.substr(1);
    return text;
}

std::string grad(double wert)
{
    return grad_beschriftung(winkel_text(wert));
}

std::string ganz_grad(int wert)
{
    return vorzeichen(std::to_string(wert)) + " \u00B0";
}

std::string reglerwert(const TRegler& regler, int p, int stellen)
{
    return zahl_formatieren(regler_wert(regler, p), 1, stellen);
}

double brechzahl_von(const std::string& text)
{
    return regler_wert(Brechzahlregler, position(Brechzahlregler, text));
}

std::string brewster(const std::string& n)
{
    const auto b = brewsterwinkel(brechzahl_von(n));
    if (!b) throw Fehler("no Brewster angle for index " + n);
    return grad(bogen_in_grad(*b));
}

std::string grenzwinkel_text(const std::string& n)
{
    const auto g = grenzwinkel(brechzahl_von(n));
    if (!g) throw Fehler("no critical angle for index " + n);
    return grad(bogen_in_grad(*g));
}

// The optics at control positions, as the window computes it.
TOptik optik_bei(int winkel_position, int brechzahl_position)
{
    const TEingaben e = eingaben_aus_positionen(winkel_position, brechzahl_position);
    return optik_berechnen(e.Einfallswinkel, e.Brechzahl_2);
}

// The settings where the optics reflects totally although the sine of the
// refraction angle lies above the bound but not above 1.
std::string schwellenfaelle()
{
    std::string liste;
    for (int n = Brechzahlregler.Min; n <= Brechzahlregler.Max; ++n) {
        std::vector<int> winkel;
        for (int w = Winkelregler.Min; w <= Winkelregler.Max; ++w) {
            const TOptik o = optik_bei(w, n);
            if (o.totalreflexion && o.sin_Brechungswinkel <= 1) winkel.push_back(w);
        }
        if (winkel.empty()) continue;
        if (!liste.empty()) liste += ", ";
        const std::string n_text = reglerwert(Brechzahlregler, n, 2);
        const std::string von = grad_beschriftung(reglerwert(Winkelregler, winkel.front(), 1));
        if (winkel.size() > 1)
            liste += buchsatz(QT_TRANSLATE_NOOP("Buch", "n = %1 bei %2 bis %3"),
                              {n_text, von, grad_beschriftung(reglerwert(Winkelregler, winkel.back(), 1))});
        else
            liste += buchsatz(QT_TRANSLATE_NOOP("Buch", "n = %1 bei %2"), {n_text, von});
    }
    return liste;
}

// The first angle on the control's grid at which the optics reflects totally.
std::string total_ab(const std::string& n)
{
    const int b = position(Brechzahlregler, n);
    for (int w = Winkelregler.Min; w <= Winkelregler.Max; ++w) {
        if (optik_bei(w, b).totalreflexion) return grad_beschriftung(reglerwert(Winkelregler, w, 1));
    }
    throw Fehler("no total reflection for index " + n);
}

// The first and the last angle on the control's grid at which the readout of
// R parallel shows zero for an index: the four decimals round a whole band
// around the Brewster angle to zero, not just the angle itself.
std::pair<std::string, std::string> parallel_null_bereich(const std::string& n)
{
    const int b = position(Brechzahlregler, n);
    const std::string null = zahl_formatieren(0.0, 1, 4);
    int erster = -1;
    int letzter = -1;
    for (int w = Winkelregler.Min; w <= Winkelregler.Max; ++w) {
        const TEinstellung e = einstellung_berechnen(eingaben_aus_positionen(w, b));
        if (e.optik.rel_Brechzahl == 1.0) throw Fehler("R parallel is zero at every angle for index " + n);
        if (e.texte.Text_R_parallel != null) continue;
        if (erster < 0)
            erster = w;
        else if (w != letzter + 1)
            throw Fehler("R parallel reads zero in more than one band for index " + n);
        letzter = w;
    }
    if (erster < 0) throw Fehler("R parallel never reads zero for index " + n);
    return {grad_beschriftung(reglerwert(Winkelregler, erster, 1)),
            grad_beschriftung(reglerwert(Winkelregler, letzter, 1))};
}

// How far, at most over the index control, total reflection starts before
// the critical angle because of the sine bound, in degrees.
std::string schwellenabstand()
{
    double groesster = 0;
    for (int p = Brechzahlregler.Min; p < Brechzahlregler.Teiler; ++p) {
        const double n = regler_wert(Brechzahlregler, p);
        groesster = std::max(groesster, bogen_in_grad(std::asin(n) - std::asin(Totalreflexion_ab_Sinus * n)));
    }
    return grad_beschriftung(zahl_formatieren(groesster, 1, 2));
}

// Under total reflection the readouts show no phase; the polarisation optics
// has it, for the setting made by einstellen. kappa = sqrt(sin² α − n²), the
// decay of the field in the second medium.
TPolarisation hier_total()
{
    const double s = std::sin(Hier.eingaben.Einfallswinkel);
    if (s <= Hier.optik.rel_Brechzahl) throw Fehler("no total reflection at this setting");
    return polarisation_berechnen(Hier.eingaben.Einfallswinkel, Hier.eingaben.Brechzahl_2);
}

double kappa()
{
    return hier_total().amplituden.abklingmass;
}

// The phase advances of the reflected wave against the program's reference
// directions, in degrees: both 0 at the critical angle, where the optics
// sets r = +1, and 180 at grazing incidence.
double phase_senkrecht()
{
    return *hier_total().phase_senkrecht;
}

double phase_parallel()
{
    return *hier_total().phase_parallel;
}

// The phases of t⊥ and t∥ under total reflection, in degrees: the field
// behind the surface runs ahead of the incident one.
double phase_t_senkrecht()
{
    return bogen_in_grad(std::arg(hier_total().amplituden.t_senkrecht));
}

double phase_t_parallel()
{
    return bogen_in_grad(std::arg(hier_total().amplituden.t_parallel));
}

// |t⊥| and |t∥| under total reflection: the field at the surface.
double t_senkrecht_betrag()
{
    return std::abs(hier_total().amplituden.t_senkrecht);
}

double t_parallel_betrag()
{
    return std::abs(hier_total().amplituden.t_parallel);
}

// The depth at which the field in the second medium has fallen to 1/e, in
// wavelengths of the first medium.
double eindringtiefe()
{
    return *hier_total().eindringtiefe;
}

// A number on a page: the readouts' format with a typographic minus.
std::string zahl_text(double wert, int stellen)
{
    return vorzeichen(zahl_formatieren(wert, 1, stellen));
}

// The percentage of a fraction as a page writes it after the decimal: the
// readout's four decimals are two in per cent.
std::string prozent(const std::string& anteil)
{
    std::string text = anteil;
    // Appended to a new string: GCC 12 at -O3 warns (-Wrestrict, falsely)
    // on "-" + text.substr(3) and on text.replace.
    const std::string minus = "\u2212";
    if (text.rfind(minus, 0) == 0) text = std::string("-").append(text, minus.size());
    return vorzeichen(zahl_formatieren(zahl(text) * 100, 1, 2)) + "&nbsp;%";
}

// The angle below (erste) or above the Brewster angle at which R∥ of an index
// equals `wert`, by bisection on the optics between 0°, the Brewster angle
// and 90°; R∥ falls to 0 on the first part and rises again on the second.
double winkel_fuer_R_parallel(double brechzahl, double wert, bool erste)
{
    const auto b = brewsterwinkel(brechzahl);
    if (!b) throw Fehler("R parallel is zero at every angle for equal indices");
    double unten = erste ? 0.0 : *b;
    double oben = erste ? *b : Pi_halbe;
    const auto R = [brechzahl](double a) { return optik_berechnen(a, brechzahl).R_parallel; };
    if ((R(unten) - wert) * (R(oben) - wert) > 0) throw Fehler("R parallel does not reach the value there");
    for (int i = 0; i < 200; ++i) {
        const double mitte = (unten + oben) / 2;
        if ((R(unten) - wert) * (R(mitte) - wert) <= 0)
            oben = mitte;
        else
            unten = mitte;
    }
    return bogen_in_grad((unten + oben) / 2);
}

// The acceptance angle of a fibre in air: the core's index against air, the
// cladding's relative to the core, whose critical angle the light must reach.
double akzeptanzwinkel(double kern, double mantel_relativ)
{
    const auto g = grenzwinkel(mantel_relativ);
    if (!g) throw Fehler("the cladding must be thinner than the core");
    const double s = kern * std::sin(Pi_halbe - *g);
    if (s >= 1) return 90;
    return bogen_in_grad(std::asin(s));
}

// The way to the neighbours in reading order and to the contents; the
// teachers' part leads back to the worksheets it answers.
std::string navigation(const std::string& thema)
{
    const auto verweis = [](const TBuchseite& s, const std::string& text) {
        return "<a href=\"" + std::string(s.thema) + ".html\">" + text + "</a>";
    };
    const auto titel = [](const TBuchseite& s) { return buchtext(s.titel); };
    if (thema == Lehrerseite.thema) {
        std::string zeile = "<p class=\"navigation\">" +
                            buchtext(QT_TRANSLATE_NOOP("Buch", "Für Lehrkräfte zu den Blättern:")) + " ";
        for (std::size_t i = 0; i < Arbeitsblaetter.size(); ++i)
            zeile += (i > 0 ? " &nbsp;|&nbsp; " : "") + verweis(Arbeitsblaetter[i], titel(Arbeitsblaetter[i]));
        return zeile + " &nbsp;|&nbsp; " + verweis(Lesefolge[0], titel(Lesefolge[0])) + "</p>";
    }
    const int anzahl = static_cast<int>(Lesefolge.size());
    int hier = -1;
    for (int i = 0; i < anzahl; ++i)
        if (thema == Lesefolge[i].thema) hier = i;
    if (hier < 0) throw Fehler("page '" + thema + "' is not in the book's order");
    std::vector<std::string> teile;
    if (hier > 0) {
        teile.push_back(verweis(Lesefolge[hier - 1], "\u2190 " + titel(Lesefolge[hier - 1])));
        if (hier > 1) teile.push_back(verweis(Lesefolge[0], titel(Lesefolge[0])));
    }
    if (hier + 1 < anzahl) teile.push_back(verweis(Lesefolge[hier + 1], titel(Lesefolge[hier + 1]) + " \u2192"));
    std::string zeile = "<p class=\"navigation\">";
    for (std::size_t i = 0; i < teile.size(); ++i) zeile += (i > 0 ? " &nbsp;|&nbsp; " : "") + teile[i];
    return zeile + "</p>";
}

const TBuchseite& seite_von(const std::string& thema)
{
    for (const TBuchseite& s : Buchseiten)
        if (thema == s.thema) return s;
    throw Fehler("page '" + thema + "' is not in the book's list (help/seiten.h)");
}

// The head of every page: its title, the book's few styles, the way to the
// neighbours and the title again as a heading.
std::string kopf(const std::string& thema)
{
    const std::string titel = buchtext(seite_von(thema).titel);
    return "<!DOCTYPE html>\n<html lang=\"" + aktuelle_sprache().toStdString() +
           "\">\n<head>\n<meta charset=\"utf-8\">\n<title>LUMIRAX \u2013 " + titel +
           "</title>\n<style>\n"
           "body { font-family: 'DejaVu Sans', Arial, sans-serif; font-size: 11pt; }\n"
           "h1 { color: #000080; font-size: 17pt; }\n"
           "h2 { color: #800080; font-size: 13pt; }\n"
           ".navigation { font-size: 10pt; color: #404040; }\n"
           ".formel { font-size: 12pt; margin-left: 2em; }\n"
           ".anzeige { font-family: 'DejaVu Sans Mono', monospace; font-weight: bold; }\n"
           "th { background-color: #e8e8f0; }\n"
           "</style>\n</head>\n<body>\n" +
           navigation(thema) + "\n<h1>" + titel + "</h1>\n";
}

std::string fuss(const std::string& thema)
{
    return "<hr>\n" + navigation(thema) + "\n</body>\n</html>\n";
}

const TDrehbereich& drehbereich(const std::string& achse)
{
    if (achse == "x") return Drehbereich_x;
    if (achse == "y") return Drehbereich_y;
    if (achse == "z") return Drehbereich_z;
    throw Fehler("no axis '" + achse + "'");
}

std::int16_t drehung_vorgabe(const std::string& achse)
{
    TAnsicht ansicht;
    grundeinstellung(ansicht);
    if (achse == "x") return ansicht.Drehung_x;
    if (achse == "y") return ansicht.Drehung_y;
    if (achse == "z") return ansicht.Drehung_z;
    throw Fehler("no axis '" + achse + "'");
}

using Argumente = std::vector<std::string>;

// One placeholder: how many arguments it takes and what it becomes.
struct TPlatzhalter {
    std::size_t argumente;
    std::function<std::string(const Argumente&)> wert;
};

// The readout texts and coefficients at a setting (angle, index).
TPlatzhalter an_der_einstellung(std::function<std::string()> wert)
{
    return {2, [wert](const Argumente& a) {
                einstellen(a[0], a[1]);
                return wert();
            }};
}

// The transmitted share of one polarisation, t² with the energy flux factor
// n · cos β / cos α of the transmittance.
double durchgelassen(double t)
{
    return std::cos(Hier.optik.Brechungswinkel) * (t * t * Hier.optik.rel_Brechzahl) /
           std::cos(Hier.eingaben.Einfallswinkel);
}

// The polarisation window's numbers at a setting of the two scrollbars, for
// unpolarised incident light or linear light at ψ.
TPolarisation polarisation_bei(const std::string& winkel, const std::string& brechzahl)
{
    return polarisation_berechnen(winkel_aus_position(position(Winkelregler, winkel)), brechzahl_von(brechzahl));
}

TStokes reflektiert_bei(const Argumente& a, TEinfall einfall = {})
{
    return reflektiert_stokes(polarisation_bei(a[0], a[1]).amplituden, einfall);
}

std::string vorhanden(const std::optional<double>& wert, const char* was,
                      const std::function<std::string(double)>& text)
{
    if (!wert) throw Fehler(std::string("no ") + was + " at this setting");
    return text(*wert);
}

std::string phase(double wert)
{
    return vorzeichen(grad_beschriftung(phase_text(wert)));
}

// The setting's phase difference for light going from a medium of index
// `brechzahl_1` into air, off the index grid: the exact Fresnel rhomb.
std::string phasendifferenz_aus(const std::string& winkel, const std::string& brechzahl_1)
{
    const TPolarisation p = polarisation_berechnen(winkel_aus_position(position(Winkelregler, winkel)),
                                                   1 / zahl(brechzahl_1));
    return vorhanden(p.phasendifferenz, "phase difference", phase);
}

// The phase difference of largest size under total reflection for light
// from a medium of index `brechzahl_1` into air, off the index grid, found
// to a hundredth of a degree of the angle.
double groesste_phasendifferenz_aus(const std::string& brechzahl_1)
{
    double groesste = 0;
    for (int w = 0; w <= 9000; ++w) {
        const TPolarisation p = polarisation_berechnen(grad_in_bogen(w / 100.0), 1 / zahl(brechzahl_1));
        if (p.amplituden.totalreflexion && p.phasendifferenz && std::abs(*p.phasendifferenz) > std::abs(groesste))
            groesste = *p.phasendifferenz;
    }
    if (groesste == 0) throw Fehler("no total reflection from index " + brechzahl_1);
    return groesste;
}

// A depth rounded to two significant digits: near the critical angle one
// step of the control changes it so much that more digits would mislead.
std::string zwei_stellen(double wert)
{
    if (!(wert > 0)) throw Fehler("no positive depth");
    const int exponent = static_cast<int>(std::floor(std::log10(wert)));
    const double einheit = std::pow(10.0, exponent - 1);
    return zahl_formatieren(std::round(wert / einheit) * einheit, 1, std::max(0, 1 - exponent));
}

// The phase difference of largest size under total reflection over the
// angle control's grid, and where it lies.
std::pair<double, int> groesste_phasendifferenz(const std::string& brechzahl)
{
    std::pair<double, int> groesste{0, -1};
    for (int w = Winkelregler.Min; w <= Winkelregler.Max; ++w) {
        const TPolarisation p = polarisation_berechnen(winkel_aus_position(w), brechzahl_von(brechzahl));
        if (p.amplituden.totalreflexion && p.phasendifferenz && std::abs(*p.phasendifferenz) > std::abs(groesste.first))
            groesste = {*p.phasendifferenz, w};
    }
    if (groesste.second < 0) throw Fehler("no total reflection for index " + brechzahl);
    return groesste;
}

std::map<std::string, TPlatzhalter> platzhalter(const std::string& thema)
{
    const auto anteil = [](double x) { return anteil_text(x); };
    std::map<std::string, TPlatzhalter> p;
    p["beta"] = an_der_einstellung([] {
        return Hier.optik.totalreflexion ? buchtext(QT_TRANSLATE_NOOP("Buch", "Totalreflexion"))
                                         : grad_beschriftung(Hier.texte.Text_Brechungswinkel);
    });
    p["total_ab"] = {1, [](const Argumente& a) { return total_ab(a[0]); }};
    p["schwellenabstand"] = {0, [](const Argumente&) { return schwellenabstand(); }};
    p["Rp_null_von"] = {1, [](const Argumente& a) { return parallel_null_bereich(a[0]).first; }};
    p["Rp_null_bis"] = {1, [](const Argumente& a) { return parallel_null_bereich(a[0]).second; }};
    p["einfall"] = an_der_einstellung([] { return grad_beschriftung(Hier.texte.Text_Einfallswinkel); });
    p["brechung"] = an_der_einstellung([] { return grad_beschriftung(Hier.texte.Text_Brechungswinkel); });
    p["Rs"] = an_der_einstellung([] { return Hier.texte.Text_R_senkrecht; });
    p["Rp"] = an_der_einstellung([] { return Hier.texte.Text_R_parallel; });
    p["R"] = an_der_einstellung([] { return Hier.texte.Text_Reflexionsgrad; });
    p["T"] = an_der_einstellung([] { return Hier.texte.Text_Durchlaessigkeit; });
    p["Summe"] = an_der_einstellung([] { return Hier.texte.Text_Summe; });
    p["rs"] = an_der_einstellung([anteil] { return vorzeichen(anteil(Hier.optik.r_senkrecht)); });
    p["rp"] = an_der_einstellung([anteil] { return vorzeichen(anteil(Hier.optik.r_parallel)); });
    p["ts"] = an_der_einstellung([anteil] { return vorzeichen(anteil(Hier.optik.t_senkrecht)); });
    p["tp"] = an_der_einstellung([anteil] { return vorzeichen(anteil(Hier.optik.t_parallel)); });
    p["sin_beta"] = an_der_einstellung([anteil] { return anteil(Hier.optik.sin_Brechungswinkel); });
    p["sin_alpha"] = an_der_einstellung([anteil] { return anteil(std::sin(Hier.eingaben.Einfallswinkel)); });
    p["Ts"] = an_der_einstellung([anteil] { return anteil(durchgelassen(Hier.optik.t_senkrecht)); });
    p["Tp"] = an_der_einstellung([anteil] { return anteil(durchgelassen(Hier.optik.t_parallel)); });
    p["faktor"] = an_der_einstellung([anteil] {
        return anteil(std::cos(Hier.optik.Brechungswinkel) * Hier.optik.rel_Brechzahl /
                      std::cos(Hier.eingaben.Einfallswinkel));
    });
    p["brewster"] = {1, [](const Argumente& a) { return brewster(a[0]); }};
    p["grenzwinkel"] = {1, [](const Argumente& a) { return grenzwinkel_text(a[0]); }};
    p["schwelle"] = {0, [](const Argumente&) { return zahl_formatieren(Totalreflexion_ab_Sinus, 1, 4); }};
    p["schwellenfaelle"] = {0, [](const Argumente&) { return schwellenfaelle(); }};
    p["winkel_min"] = {0, [](const Argumente&) {
                           return grad_beschriftung(reglerwert(Winkelregler, Winkelregler.Min, 1));
                       }};
    p["winkel_max"] = {0, [](const Argumente&) {
                           return grad_beschriftung(reglerwert(Winkelregler, Winkelregler.Max, 1));
                       }};
    p["winkel_schritt"] = {0, [](const Argumente&) {
                               return grad_beschriftung(reglerwert(Winkelregler, Winkelregler.SmallChange, 1));
                           }};
    p["winkel_grob"] = {0, [](const Argumente&) {
                            return grad_beschriftung(reglerwert(Winkelregler, Winkelregler.LargeChange, 1));
                        }};
    p["brechzahl_min"] = {0, [](const Argumente&) { return reglerwert(Brechzahlregler, Brechzahlregler.Min, 2); }};
    p["brechzahl_max"] = {0, [](const Argumente&) { return reglerwert(Brechzahlregler, Brechzahlregler.Max, 2); }};
    p["brechzahl_schritt"] = {0, [](const Argumente&) {
                                  return reglerwert(Brechzahlregler, Brechzahlregler.SmallChange, 2);
                              }};
    p["brechzahl_grob"] = {0, [](const Argumente&) {
                               return reglerwert(Brechzahlregler, Brechzahlregler.LargeChange, 2);
                           }};
    p["winkel_vorgabe"] = {0, [](const Argumente&) { return grad(starteingaben().Einfallswinkel_Grad); }};
    p["brechzahl_vorgabe"] = {0, [](const Argumente&) { return brechzahl_text(starteingaben().Brechzahl_2); }};
    const auto drehbereich_text = [](const Argumente& a) {
        const TDrehbereich& b = drehbereich(a[0]);
        return buchsatz(QT_TRANSLATE_NOOP("Buch", "%1 bis %2"), {ganz_grad(b.Kleinste), ganz_grad(b.Groesste)});
    };
    p["drehbereich"] = {1, drehbereich_text};
    p["drehung_vorgabe"] = {1, [](const Argumente& a) { return ganz_grad(drehung_vorgabe(a[0])); }};
    p["ansichtsschritt"] = {0, [](const Argumente&) { return std::to_string(Ansichtsschritt); }};
    p["vergroesserungen"] = {0, [](const Argumente&) { return std::to_string(Vergroesserungen); }};
    p["verkleinerungen"] = {0, [](const Argumente&) { return std::to_string(Verkleinerungen); }};
    // The polarisation window (angle, index[, ψ or φ]).
    const auto anteil4 = [](double x) { return anteil_text(x); };
    p["P_r"] = {2, [anteil4](const Argumente& a) {
                    return vorhanden(polarisation_bei(a[0], a[1]).P_reflektiert, "reflected light", anteil4);
                }};
    p["P_t"] = {2, [anteil4](const Argumente& a) {
                    return vorhanden(polarisation_bei(a[0], a[1]).P_gebrochen, "transmitted light", anteil4);
                }};
    p["phase_s"] = {2, [](const Argumente& a) {
                        return vorhanden(polarisation_bei(a[0], a[1]).phase_senkrecht, "phase", phase);
                    }};
    p["phase_p"] = {2, [](const Argumente& a) {
                        return vorhanden(polarisation_bei(a[0], a[1]).phase_parallel, "phase", phase);
                    }};
    p["phase_diff"] = {2, [](const Argumente& a) {
                           return vorhanden(polarisation_bei(a[0], a[1]).phasendifferenz, "phase difference", phase);
                       }};
    p["phase_diff_aus"] = {2, [](const Argumente& a) { return phasendifferenz_aus(a[0], a[1]); }};
    p["phase_diff_max"] = {1, [](const Argumente& a) { return phase(groesste_phasendifferenz(a[0]).first); }};
    p["phase_diff_max_bei"] = {1, [](const Argumente& a) {
                                   return grad_beschriftung(
                                       reglerwert(Winkelregler, groesste_phasendifferenz(a[0]).second, 1));
                               }};
    p["kehrwert"] = {1, [](const Argumente& a) { return zahl_formatieren(1 / zahl(a[0]), 1, 4); }};
    // Behind the analyser in the reflected beam, unpolarised light: at φ,
    // and the darkest position with its intensity.
    p["analysator_r"] = {3, [anteil4](const Argumente& a) {
                             return anteil4(analysator_intensitaet(reflektiert_bei(a), zahl(a[2])));
                         }};
    p["dunkel_r"] = {2, [](const Argumente& a) {
                         const double phi = dunkelste_stellung_grad(reflektiert_bei(a));
                         // On the analyser's grid of tenths, as the window's button sets it.
                         return grad(std::fmod(std::round(phi * 10), 1800) / 10);
                     }};
    p["dunkel_r_wert"] = {2, [anteil4](const Argumente& a) {
                              const TStokes s = reflektiert_bei(a);
                              return anteil4(analysator_intensitaet(s, dunkelste_stellung_grad(s)));
                          }};
    // Linear light at ψ reflected: the ellipticity angle of its ellipse.
    p["elliptizitaet_r"] = {3, [](const Argumente& a) {
                                return grad(lichtzustand(reflektiert_bei(a, {false, zahl(a[2])})).elliptizitaet);
                            }};
    p["brewster2"] = {1, [](const Argumente& a) {
                          const auto b = brewsterwinkel(brechzahl_von(a[0]));
                          if (!b) throw Fehler("no Brewster angle for index " + a[0]);
                          return grad_beschriftung(zahl_formatieren(bogen_in_grad(*b), 1, 2));
                      }};
    p["grenzwinkel4"] = {1, [](const Argumente& a) {
                             const auto g = grenzwinkel(brechzahl_von(a[0]));
                             if (!g) throw Fehler("no critical angle for index " + a[0]);
                             return grad_beschriftung(zahl_formatieren(bogen_in_grad(*g), 1, 4));
                         }};
    p["grenzwinkel2"] = {1, [](const Argumente& a) {
                             const auto g = grenzwinkel(brechzahl_von(a[0]));
                             if (!g) throw Fehler("no critical angle for index " + a[0]);
                             return grad_beschriftung(zahl_formatieren(bogen_in_grad(*g), 1, 2));
                         }};
    p["brewster_einstellbar"] = {1, [](const Argumente& a) {
                                     return grad_beschriftung(reglerwert(Winkelregler, brewster_position(a[0]), 1));
                                 }};
    p["kappa"] = an_der_einstellung([] { return zahl_text(kappa(), 4); });
    p["delta_s"] = an_der_einstellung([] { return grad_beschriftung(zahl_formatieren(phase_senkrecht(), 1, 1)); });
    p["delta_p"] = an_der_einstellung([] { return grad_beschriftung(zahl_formatieren(phase_parallel(), 1, 1)); });
    // Δ = δ⊥ − δ∥, in the order of the polarisation window and the export.
    p["delta"] = an_der_einstellung(
        [] { return grad_beschriftung(zahl_text(phase_senkrecht() - phase_parallel(), 1)); });
    p["ts_betrag"] = an_der_einstellung([] { return zahl_text(t_senkrecht_betrag(), 3); });
    p["phase_ts"] = an_der_einstellung([] { return grad_beschriftung(zahl_text(phase_t_senkrecht(), 1)); });
    p["phase_tp"] = an_der_einstellung([] { return grad_beschriftung(zahl_text(phase_t_parallel(), 1)); });
    p["tiefe_rund"] = an_der_einstellung([] { return zwei_stellen(eindringtiefe()); });
    p["phase_diff_max_aus"] = {1, [](const Argumente& a) {
                                   return grad_beschriftung(zahl_text(groesste_phasendifferenz_aus(a[0]), 1));
                               }};
    p["tp_betrag"] = an_der_einstellung([] { return zahl_text(t_parallel_betrag(), 3); });
    p["tiefe"] = an_der_einstellung([] { return zahl_text(eindringtiefe(), 3); });
    // The depth in nanometres for a wavelength in the first medium.
    p["tiefe_nm"] = {3, [](const Argumente& a) {
                         einstellen(a[0], a[1]);
                         return zahl_formatieren(eindringtiefe() * zahl(a[2]), 1, 0) + "&nbsp;nm";
                     }};
    // The share of R⊥ in the reflected light, R⊥ / (R⊥ + R∥).
    p["anteil_s"] = an_der_einstellung(
        [] { return anteil_text(Hier.optik.R_senkrecht / (Hier.optik.R_senkrecht + Hier.optik.R_parallel)); });
    p["Rs_quadrat"] = an_der_einstellung([] { return anteil_text(Hier.optik.R_senkrecht * Hier.optik.R_senkrecht); });
    // T of one surface to the k-th power: k surfaces one after another.
    p["T_hoch"] = {3, [](const Argumente& a) {
                       einstellen(a[0], a[1]);
                       return anteil_text(std::pow(Hier.optik.Durchlaessigkeit, zahl(a[2])));
                   }};
    p["verlust_hoch"] = {3, [](const Argumente& a) {
                             einstellen(a[0], a[1]);
                             return anteil_text(1 - std::pow(Hier.optik.Durchlaessigkeit, zahl(a[2])));
                         }};
    p["Rp_gleich"] = {3, [](const Argumente& a) {
                          const double w = winkel_fuer_R_parallel(brechzahl_von(a[0]), zahl(a[1]), a[2] == "1");
                          return grad_beschriftung(zahl_formatieren(w, 1, 1));
                      }};
    p["Rp_halb"] = an_der_einstellung([] { return anteil_text(Hier.optik.R_parallel / 2); });
    // A sample measurement: the reflectivities to three decimals, as a
    // school's photodiode gives them.
    p["R3s"] = an_der_einstellung([] { return zahl_formatieren(Hier.optik.R_senkrecht, 1, 3); });
    p["R3p"] = an_der_einstellung([] { return zahl_formatieren(Hier.optik.R_parallel, 1, 3); });
    // Stokes' relations: the way back from the second medium at the
    // refraction angle, with the exact index 1 / n, off the index grid.
    p["stokes_r_rueck"] = {2, [](const Argumente& a) {
                               const double n = brechzahl_von(a[1]);
                               const double b = std::asin(std::sin(grad_in_bogen(zahl(a[0]))) / n);
                               return zahl_text(optik_berechnen(b, 1 / n).r_senkrecht, 4);
                           }};
    p["stokes_tt"] = {2, [](const Argumente& a) {
                          const double n = brechzahl_von(a[1]);
                          const double alpha = grad_in_bogen(zahl(a[0]));
                          const double b = std::asin(std::sin(alpha) / n);
                          return zahl_text(optik_berechnen(alpha, n).t_senkrecht *
                                               optik_berechnen(b, 1 / n).t_senkrecht,
                                           4);
                      }};
    p["stokes_eins"] = {2, [](const Argumente& a) {
                            const double r =
                                optik_berechnen(grad_in_bogen(zahl(a[0])), brechzahl_von(a[1])).r_senkrecht;
                            return zahl_text(1 - r * r, 4);
                        }};
    // r⊥ from a layer of index n1 into a medium of index n2 (both against
    // air), off the grid.
    p["rs_aus"] = {3, [](const Argumente& a) {
                       return zahl_text(optik_berechnen(grad_in_bogen(zahl(a[0])), zahl(a[1]) / zahl(a[2])).r_senkrecht,
                                        4);
                   }};
    // A quarter-wave layer of index n_s on glass n_g at normal incidence:
    // both surfaces' amplitudes with the layer's half-wave round trip and
    // all its multiple reflections, r = (r1 − r2) / (1 − r1 r2).
    p["entspiegelt"] = {2, [](const Argumente& a) {
                            const double r1 = optik_berechnen(0, zahl(a[0])).r_senkrecht;
                            const double r2 = optik_berechnen(0, zahl(a[1]) / zahl(a[0])).r_senkrecht;
                            const double r = (r1 - r2) / (1 - r1 * r2);
                            return anteil_text(r * r);
                        }};
    p["wurzel"] = {1, [](const Argumente& a) { return zahl_formatieren(std::sqrt(zahl(a[0])), 1, 2); }};
    p["Rp_gleich2"] = {3, [](const Argumente& a) {
                           const double w = winkel_fuer_R_parallel(brechzahl_von(a[0]), zahl(a[1]), a[2] == "1");
                           return grad_beschriftung(zahl_formatieren(w, 1, 2));
                       }};
    // The control's first step inside the band where R∥ lies below the value
    // (from the first angle) or its last (from the second).
    p["Rp_gleich_schritt"] = {3, [](const Argumente& a) {
                                  const bool erste = a[2] == "1";
                                  const double w = winkel_fuer_R_parallel(brechzahl_von(a[0]), zahl(a[1]), erste);
                                  const double schritte = w * Winkelregler.Teiler;
                                  const int p = static_cast<int>(erste ? std::ceil(schritte) : std::floor(schritte));
                                  return grad_beschriftung(reglerwert(Winkelregler, p, 1));
                              }};
    // The grid step nearest to where R∥ equals the value, with its readout.
    p["Rp_gleich_einstellung"] = {3, [](const Argumente& a) {
                                      const double w = winkel_fuer_R_parallel(brechzahl_von(a[0]), zahl(a[1]),
                                                                              a[2] == "1");
                                      const std::string winkel = reglerwert(Winkelregler,
                                                                            regler_position(Winkelregler, w), 1);
                                      einstellen(winkel, a[0]);
                                      return buchsatz(QT_TRANSLATE_NOOP("Buch", "R∥ = %1 bei %2"),
                                                      {Hier.texte.Text_R_parallel, grad_beschriftung(winkel)});
                                  }};
    // The critical angle for light from a medium of index n into air, 1/n.
    p["grenzwinkel_aus"] = {1, [](const Argumente& a) {
                                const auto g = grenzwinkel(1 / zahl(a[0]));
                                if (!g) throw Fehler("no critical angle from index " + a[0]);
                                return grad_beschriftung(zahl_formatieren(bogen_in_grad(*g), 1, 1));
                            }};
    p["akzeptanz"] = {2, [](const Argumente& a) {
                          return grad_beschriftung(
                              zahl_formatieren(akzeptanzwinkel(brechzahl_von(a[0]), brechzahl_von(a[1])), 1, 1));
                      }};
    // The angle β to the fibre's axis at which light meets the cladding at
    // the critical angle, and the control's step at the acceptance angle
    // with the refraction angle the window shows there.
    p["akzeptanz_beta"] = {1, [](const Argumente& a) {
                               const auto g = grenzwinkel(brechzahl_von(a[0]));
                               if (!g) throw Fehler("no critical angle for index " + a[0]);
                               return grad_beschriftung(zahl_formatieren(90 - bogen_in_grad(*g), 1, 1));
                           }};
    p["akzeptanz_probe"] = {2, [](const Argumente& a) {
                                const double w = akzeptanzwinkel(brechzahl_von(a[0]), brechzahl_von(a[1]));
                                const std::string winkel = reglerwert(Winkelregler, regler_position(Winkelregler, w),
                                                                      1);
                                einstellen(winkel, a[0]);
                                return buchsatz(QT_TRANSLATE_NOOP("Buch", "Bei %1 zeigt <b>Ausfall:</b> %2"),
                                                {grad_beschriftung(winkel),
                                                 grad_beschriftung(Hier.texte.Text_Brechungswinkel)});
                            }};
    p["sin_grenz"] = {1, [](const Argumente& a) {
                          const auto g = grenzwinkel(brechzahl_von(a[0]));
                          if (!g) throw Fehler("no critical angle for index " + a[0]);
                          return anteil_text(std::cos(*g));
                      }};
    // The speed of light in a medium of index n, c / n, in km/s to a thousand.
    p["geschwindigkeit"] = {1, [](const Argumente& a) {
                                const long tausend = std::lround(Lichtgeschwindigkeit_km_s / zahl(a[0]) / 1000);
                                return std::to_string(tausend) + "&nbsp;000&nbsp;km/s";
                            }};
    // c itself to a kilometre per second, the value the table divides.
    p["lichtgeschwindigkeit"] = {0, [](const Argumente&) {
                                     const long c = std::lround(Lichtgeschwindigkeit_km_s);
                                     char tausender[8];
                                     std::snprintf(tausender, sizeof tausender, "%03ld", c % 1000);
                                     return std::to_string(c / 1000) + "&nbsp;" + tausender + "&nbsp;km/s";
                                 }};
    p["navigation"] = {0, [thema](const Argumente&) { return navigation(thema); }};
    p["kopf"] = {0, [thema](const Argumente&) { return kopf(thema); }};
    p["fuss"] = {0, [thema](const Argumente&) { return fuss(thema); }};
    return p;
}

Argumente woerter(const std::string& text)
{
    Argumente w;
    std::istringstream strom(text);
    for (std::string wort; strom >> wort;) w.push_back(wort);
    return w;
}

std::string fuellen(const std::string& vorlage, const std::string& thema)
{
    const auto tabelle = platzhalter(thema);
    std::string seite;
    std::size_t pos = 0;
    for (;;) {
        const std::size_t anfang = vorlage.find("{{", pos);
        if (anfang == std::string::npos) break;
        const std::size_t ende = vorlage.find("}}", anfang);
        if (ende == std::string::npos) throw Fehler("'{{' without '}}'");
        seite += vorlage.substr(pos, anfang - pos);
        Argumente w = woerter(vorlage.substr(anfang + 2, ende - anfang - 2));
        if (w.empty()) throw Fehler("empty placeholder");
        // "{{% R 45 1.50}}": the value and its percentage beside it;
        // "{{%nur R 45 1.50}}": the percentage alone.
        const std::string mit_prozent = w[0] == "%" || w[0] == "%nur" ? w[0] : "";
        if (!mit_prozent.empty()) {
            w.erase(w.begin());
            if (w.empty()) throw Fehler("'%' without a placeholder");
        }
        const auto eintrag = tabelle.find(w[0]);
        if (eintrag == tabelle.end()) throw Fehler("unknown placeholder '" + w[0] + "'");
        const std::string name = w[0];
        w.erase(w.begin());
        if (w.size() != eintrag->second.argumente)
            throw Fehler("'" + name + "' takes " + std::to_string(eintrag->second.argumente) + " arguments");
        const std::string wert = eintrag->second.wert(w);
        if (mit_prozent == "%")
            seite += wert + " (" + prozent(wert) + ")";
        else if (mit_prozent == "%nur")
            seite += prozent(wert);
        else
            seite += wert;
        pos = ende + 2;
    }
    seite += vorlage.substr(pos);
    // A number and its degree sign stay on one line.
    for (std::size_t p = 0; (p = seite.find(" \u00B0", p)) != std::string::npos;) seite.replace(p, 1, "&nbsp;");
    return seite;
}

std::string thema_von(const std::string& pfad)
{
    std::string name = pfad.substr(pfad.find_last_of('/') + 1);
    const std::size_t punkt = name.find('.');
    return name.substr(0, punkt);
}

} // namespace

int main(int argc, char** argv)
{
    const char* vorlage_pfad = nullptr;
    const char* seite_pfad = nullptr;
    try {
        if (argc == 3 && std::string(argv[1]) == "--brewster-winkel") {
            std::printf("%s\n", reglerwert(Winkelregler, brewster_position(argv[2]), 1).c_str());
            return 0;
        }
        int erstes = 1;
        if (argc == 5 && std::string(argv[1]) == "--language") {
            const auto sprache = sprache_erkennen(QString::fromUtf8(argv[2]));
            if (!sprache) throw Fehler(std::string("no language '") + argv[2] + "'");
            sprache_einrichten(*sprache);
            // A catalogue that is not found would fill the page in German.
            if (aktuelle_sprache() != *sprache) throw Fehler(std::string("no catalogue for '") + argv[2] + "'");
            erstes = 3;
        } else {
            sprache_einrichten(QStringLiteral("de"));
        }
        if (argc != erstes + 2) {
            std::fputs("usage: lumirax-seitenfueller [--language LANG] TEMPLATE PAGE | --brewster-winkel N\n", stderr);
            return 2;
        }
        vorlage_pfad = argv[erstes];
        seite_pfad = argv[erstes + 1];
        std::ifstream ein(vorlage_pfad, std::ios::binary);
        if (!ein) throw Fehler(std::string("cannot read ") + vorlage_pfad);
        std::ostringstream vorlage;
        vorlage << ein.rdbuf();
        const std::string seite = fuellen(vorlage.str(), thema_von(seite_pfad));
        std::ofstream aus(seite_pfad, std::ios::binary | std::ios::trunc);
        aus << seite;
        aus.close();
        if (!aus) throw Fehler(std::string("cannot write ") + seite_pfad);
        return 0;
    } catch (const Fehler& f) {
        if (seite_pfad != nullptr) std::remove(seite_pfad);
        std::fprintf(stderr, "lumirax-seitenfueller: %s: %s\n", vorlage_pfad != nullptr ? vorlage_pfad : "", f.what());
        return 1;
    }
}
