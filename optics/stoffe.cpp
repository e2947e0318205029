#include "optics/stoffe.h"

#include "optics/anzeige.h"
#include "optics/koeffizienten.h"
#include "optics/uebersetzbar.h"
#include "optics/zustand.h"

#include <algorithm>
#include <cmath>

namespace {

// M. Daimon, A. Masumura, "Measurement of the refractive index of distilled
// water from the near-infrared region to the ultraviolet region", Appl. Opt.
// 46, 3811-3820 (2007), 20 °C, as tabulated by refractiveindex.info. Against
// vacuum.
constexpr TSellmeier Wasser_Formel{4,
                                   {5.684027565e-1, 1.726177391e-1, 2.086189578e-2, 1.130748688e-1},
                                   {5.101829712e-3, 1.821153936e-2, 2.620722293e-2, 1.069792721e1},
                                   true,
                                   0,
                                   0};

// I. H. Malitson, "Interspecimen comparison of the refractive index of fused
// silica", J. Opt. Soc. Am. 55, 1205-1208 (1965), 20 °C; relative to air.
constexpr TSellmeier Quarzglas_Formel{3,
                                      {0.6961663, 0.4079426, 0.8974794, 0},
                                      {0.0684043 * 0.0684043, 0.1162414 * 0.1162414, 9.896161 * 9.896161, 0},
                                      false,
                                      0,
                                      0};

// SCHOTT optical glass data sheet N-BK7 (crown), 22 °C; relative to air.
constexpr TSellmeier Kronglas_Formel{
    3, {1.03961212, 0.231792344, 1.01046945, 0}, {0.00600069867, 0.0200179144, 103.560653, 0}, false, 0, 0};

// SCHOTT optical glass data sheet F2 (flint), 22 °C; relative to air.
constexpr TSellmeier Flintglas_Formel{
    3, {1.34533359, 0.209073176, 0.937357162, 0}, {0.00997743871, 0.0470450767, 111.886764, 0}, false, 0, 0};

// F. Peter, Z. Phys. 15, 358-368 (1923), as tabulated by refractiveindex.info.
// Taken as relative to air: against vacuum the values would be 0.0007 higher,
// far below the index control's step.
constexpr TSellmeier Diamant_Formel{2, {0.3306, 4.3356, 0, 0}, {0.1750 * 0.1750, 0.1060 * 0.1060, 0, 0}, false, 0, 0};

// N. Sultanova, S. Kasarova, I. Nikolov, "Dispersion properties of optical
// polymers", Acta Phys. Pol. A 116, 585-587 (2009): PMMA, a one-term
// formula n² − 1 = 1.1819 λ² / (λ² − 0.011313), as tabulated by
// refractiveindex.info, with the range of its fit given there, 436.8 to
// 1052 nm; taken as relative to air, like the other glass formulas (against
// vacuum it would be 0.0004 higher, below the index control's step). At
// 589.3 nm it gives 1.4905.
constexpr TSellmeier Acrylglas_Formel{1, {1.1819, 0, 0, 0}, {0.011313, 0, 0, 0}, false, 436.8, 1052.0};

constexpr TStoff Stofftabelle[] = {
    // The reference medium itself.
    {QT_TRANSLATE_NOOP("Stoffe", "Luft"), 1.0, nullptr},
    // Warren & Brandt, "Optical constants of ice from the ultraviolet to the
    // microwave: a revised compilation", J. Geophys. Res. 113, D14220 (2008),
    // as tabulated by refractiveindex.info.
    {QT_TRANSLATE_NOOP("Stoffe", "Eis"), 1.309, nullptr},
    // CRC Handbook of Chemistry and Physics, index of refraction of water at
    // 20 °C: 1.33299 at 589 nm.
    {QT_TRANSLATE_NOOP("Stoffe", "Wasser"), 1.3330, &Wasser_Formel},
    // CRC Handbook of Chemistry and Physics, physical constants of organic
    // compounds: ethanol, n_D at 20 °C.
    {QT_TRANSLATE_NOOP("Stoffe", "Ethanol"), 1.3611, nullptr},
    // Malitson's formula (above) at 589.3 nm.
    {QT_TRANSLATE_NOOP("Stoffe", "Quarzglas"), 1.4584, &Quarzglas_Formel},
    // Sultanova's formula (above) at 589.3 nm.
    {QT_TRANSLATE_NOOP("Stoffe", "Acrylglas (PMMA)"), 1.4905, &Acrylglas_Formel},
    // The data sheet's formula (above) at 589.3 nm.
    {QT_TRANSLATE_NOOP("Stoffe", "Kronglas (N-BK7)"), 1.5167, &Kronglas_Formel},
    // The data sheet's formula (above) at 589.3 nm.
    {QT_TRANSLATE_NOOP("Stoffe", "Flintglas (F2)"), 1.6199, &Flintglas_Formel},
    // CRC Handbook of Chemistry and Physics, diamond at 589 nm: 2.417;
    // Peter's formula (above) gives 2.4173.
    {QT_TRANSLATE_NOOP("Stoffe", "Diamant"), 2.4173, &Diamant_Formel},
};

// Wavelengths in air, as the SCHOTT data sheets list the spectral lines h, F,
// e, d, D (the middle of the sodium doublet) and C.
constexpr TWellenlaenge Wellenlaengentabelle[] = {
    {QT_TRANSLATE_NOOP("Stoffe", "404.7 nm (h, Quecksilber, violett)"), 404.656},
    {QT_TRANSLATE_NOOP("Stoffe", "486.1 nm (F, Wasserstoff, blau)"), 486.1327},
    {QT_TRANSLATE_NOOP("Stoffe", "546.1 nm (e, Quecksilber, grün)"), 546.074},
    {QT_TRANSLATE_NOOP("Stoffe", "587.6 nm (d, Helium, gelb)"), 587.5618},
    {QT_TRANSLATE_NOOP("Stoffe", "589.3 nm (D, Natrium, gelb)"), Natrium_D_Nanometer},
    {QT_TRANSLATE_NOOP("Stoffe", "656.3 nm (C, Wasserstoff, rot)"), 656.2725},
};

// P. E. Ciddor, "Refractive index of air: new equations for the visible and
// near infrared", Appl. Opt. 35, 1566-1573 (1996): dry air at 15 °C,
// 101.325 kPa, 450 ppm CO2, at 589.3 nm.
constexpr double Luft_gegen_Vakuum = 1.000277;

} // namespace

std::span<const TStoff> stoffe()
{
    return Stofftabelle;
}

std::span<const TWellenlaenge> wellenlaengen()
{
    return Wellenlaengentabelle;
}

double luft_gegen_vakuum()
{
    return Luft_gegen_Vakuum;
}

double sellmeier(const TSellmeier& formel, double nanometer)
{
    const double l2 = (nanometer / 1000) * (nanometer / 1000);
    double summe = 1;
    for (int i = 0; i < formel.Terme; ++i) summe += formel.B[i] * l2 / (l2 - formel.C[i]);
    return std::sqrt(summe);
}

std::optional<double> brechzahl_bei(const TStoff& stoff, double nanometer)
{
    if (stoff.Dispersion != nullptr) {
        const TSellmeier& formel = *stoff.Dispersion;
        if (formel.bis_Nanometer > 0 && (nanometer < formel.von_Nanometer || nanometer > formel.bis_Nanometer))
            return std::nullopt;
        const double n = sellmeier(formel, nanometer);
        // The air's own dispersion over the visible changes this by less than
        // 1e-5, so its index at the D line serves for every colour.
        return stoff.Dispersion->gegen_Vakuum ? n / Luft_gegen_Vakuum : n;
    }
    if (stoff.n_D == 1.0 || nanometer == Natrium_D_Nanometer) return stoff.n_D;
    return std::nullopt;
}

int naechste_brechzahlposition(double brechzahl)
{
    return std::clamp(regler_position(Brechzahlregler, brechzahl), Brechzahlregler.Min, Brechzahlregler.Max);
}

std::optional<int> totalreflexion_ab_position(int brechzahl_position)
{
    // Through the optics the main window runs, position by position: its
    // threshold, not the exact critical angle, decides what the window shows.
    const double n = regler_wert(Brechzahlregler, brechzahl_position);
    // Into an equal or denser medium there is none, though at grazing
    // incidence the refraction angle reaches a right angle too.
    if (!grenzwinkel(n)) return std::nullopt;
    for (int p = Winkelregler.Min; p <= Winkelregler.Max; ++p)
        if (optik_berechnen(winkel_aus_position(p), n).totalreflexion) return p;
    return std::nullopt;
}
