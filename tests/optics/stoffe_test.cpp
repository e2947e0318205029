// The materials' indices against the values their sources publish.
#include "optics/stoffe.h"

#include "optics/zustand.h"

#include <gtest/gtest.h>

#include <string>
#include <string_view>

namespace {

const TStoff& stoff(std::string_view name)
{
    for (const TStoff& s : stoffe())
        if (name == s.Name) return s;
    ADD_FAILURE() << "no material " << name;
    return stoffe().front();
}

double linie(char name)
{
    for (const TWellenlaenge& w : wellenlaengen())
        if (std::string(w.Name).find(std::string("(") + name + ",") != std::string::npos) return w.Nanometer;
    ADD_FAILURE() << "no line " << name;
    return 0;
}

double abbe(const TSellmeier& f)
{
    return (sellmeier(f, linie('d')) - 1) / (sellmeier(f, linie('F')) - sellmeier(f, linie('C')));
}

TEST(Stoffe, TheListHasTheMaterialsOfTheLessonAirFirst)
{
    std::vector<std::string> namen;
    for (const TStoff& s : stoffe()) namen.push_back(s.Name);
    EXPECT_EQ(namen, (std::vector<std::string>{"Luft", "Eis", "Wasser", "Ethanol", "Quarzglas", "Acrylglas (PMMA)",
                                               "Kronglas (N-BK7)", "Flintglas (F2)", "Diamant"}));
    for (std::size_t i = 1; i < stoffe().size(); ++i) {
        EXPECT_LT(stoffe()[i - 1].n_D, stoffe()[i].n_D) << namen[i];
    }
}

TEST(Stoffe, FormulasReproduceTheirPublishedIndicesAndAbbeNumbers)
{
    // n_d (587.6 nm) and the Abbe number V_d = (n_d − 1) / (n_F − n_C), as
    // the SCHOTT data sheets and refractiveindex.info list them for the
    // formulas' sources.
    const struct {
        const char* stoff;
        double n_d;
        double v_d;
    } faelle[] = {
        {"Kronglas (N-BK7)", 1.51680, 64.17},
        {"Flintglas (F2)", 1.62004, 36.37},
        {"Quarzglas", 1.45846, 67.82},
        {"Wasser", 1.3334, 55.76},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.stoff);
        const TSellmeier* formel = stoff(f.stoff).Dispersion;
        ASSERT_NE(formel, nullptr);
        EXPECT_NEAR(sellmeier(*formel, linie('d')), f.n_d, 0.6e-5 + (f.n_d < 1.4 ? 5e-5 : 0));
        EXPECT_NEAR(abbe(*formel), f.v_d, 0.006);
    }
}

TEST(Stoffe, IndicesRelativeToAirAtTheSodiumLine)
{
    // Handbook values at 589 nm relative to air; water's formula counts
    // against vacuum and is divided by the index of air.
    const struct {
        const char* stoff;
        double n;
        double toleranz;
    } faelle[] = {
        {"Luft", 1.0, 0},
        {"Wasser", 1.33299, 3e-5},
        {"Eis", 1.309, 0},
        {"Ethanol", 1.3611, 0},
        {"Quarzglas", 1.4584, 1e-4},
        {"Acrylglas (PMMA)", 1.4905, 5e-5},
        {"Kronglas (N-BK7)", 1.51673, 1e-5},
        {"Flintglas (F2)", 1.61989, 1e-5},
        {"Diamant", 2.417, 5e-4},
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.stoff);
        const std::optional<double> n = brechzahl_bei(stoff(f.stoff), Natrium_D_Nanometer);
        ASSERT_TRUE(n.has_value());
        EXPECT_NEAR(*n, f.n, f.toleranz);
        // The listed value agrees with the formula where there is one.
        EXPECT_NEAR(stoff(f.stoff).n_D, *n, 1e-4);
    }
    EXPECT_NEAR(brechzahl_bei(stoff("Wasser"), Natrium_D_Nanometer).value() * luft_gegen_vakuum(),
                sellmeier(*stoff("Wasser").Dispersion, Natrium_D_Nanometer), 1e-15);
}

TEST(Stoffe, BlueLightBendsMoreThanRed)
{
    for (const TStoff& s : stoffe()) {
        SCOPED_TRACE(s.Name);
        std::optional<double> vorher;
        for (const TWellenlaenge& w : wellenlaengen()) {
            const std::optional<double> n = brechzahl_bei(s, w.Nanometer);
            if (s.Dispersion == nullptr) {
                // Only the D line is known; air is air at every colour.
                EXPECT_EQ(n.has_value(), w.Nanometer == Natrium_D_Nanometer || s.n_D == 1.0) << w.Name;
                continue;
            }
            const TSellmeier& f = *s.Dispersion;
            if (f.bis_Nanometer > 0 && (w.Nanometer < f.von_Nanometer || w.Nanometer > f.bis_Nanometer)) {
                // Beyond what its source measured the formula is not used.
                EXPECT_FALSE(n.has_value()) << w.Name;
                continue;
            }
            ASSERT_TRUE(n.has_value()) << w.Name;
            if (vorher) {
                EXPECT_LT(*n, *vorher) << w.Name;
            }
            vorher = n;
        }
    }
    // Crown glass from violet to red: a spread of 0.016 that the index
    // control's step of 0.01 still shows.
    const TStoff& kron = stoff("Kronglas (N-BK7)");
    EXPECT_NEAR(*brechzahl_bei(kron, linie('h')) - *brechzahl_bei(kron, linie('C')), 0.0159, 1e-4);
}

TEST(Stoffe, AcrylglasFollowsSultanovasFormulaWithinItsRange)
{
    // n² − 1 = 1.1819 λ² / (λ² − 0.011313), worked out by hand: at the F line
    // λ² = 0.4861327² = 0.236325, the term 0.279312 / 0.225012 = 1.241322,
    // n = √2.241322 = 1.497105; at the C line λ² = 0.430693, the term
    // 0.509036 / 0.419380 = 1.213782, n = 1.487878.
    const TStoff& pmma = stoff("Acrylglas (PMMA)");
    EXPECT_NEAR(brechzahl_bei(pmma, linie('F')).value(), 1.497105, 2e-6);
    EXPECT_NEAR(brechzahl_bei(pmma, linie('C')).value(), 1.487878, 2e-6);
    // Its source measured from 436.8 nm on: the violet mercury line is not
    // in its range, the row says so instead of stretching the fit.
    EXPECT_FALSE(brechzahl_bei(pmma, linie('h')).has_value());
}

TEST(Stoffe, FirstAngleShownTotallyReflected)
{
    // The optics takes the wave as totally reflected once the sine of the
    // refraction angle passes 0.9999: at sin α > 0.9999 n. The positions
    // worked out by hand; the nearest tenth of the critical angle is one
    // below for the first three, where the light still refracts.
    const struct {
        int brechzahl;
        int position;
    } faelle[] = {
        {69, 437}, // Quarzglas → Luft: critical 43.63°, sin 43.6° = 0.68962 < 0.68993
        {62, 384}, // Flintglas → Luft: critical 38.32°, sin 38.3° = 0.61978 < 0.61994
        {41, 243}, // Diamant → Luft: critical 24.20°, sin 24.2° = 0.40992 < 0.40996
        {75, 486}, // Wasser → Luft: critical 48.59°, sin 48.5° = 0.74896 < 0.74992
        {100, -1}, // equal indices: never
        {150, -1}, // into a denser medium: never
    };
    for (const auto& f : faelle) {
        SCOPED_TRACE(f.brechzahl);
        const std::optional<int> ab = totalreflexion_ab_position(f.brechzahl);
        EXPECT_EQ(ab.value_or(-1), f.position);
    }
}

TEST(Stoffe, NearestPositionOfTheIndexControl)
{
    const struct {
        double n;
        int position;
    } faelle[] = {
        {1.0, 100},
        {1.33299, 133},
        {1 / 1.33299, 75},
        {1.4584, 146},
        {1 / 1.4584, 69},
        {2.417, 242},
        {1 / 2.417, 41},
        {3.5, 301},
        {0.001, 1},
        // Halfway between two steps: to the even one, as every position the
        // program rounds.
        {1.625, 162},
        {1.635, 164},
    };
    for (const auto& f : faelle) EXPECT_EQ(naechste_brechzahlposition(f.n), f.position) << f.n;
}

} // namespace
