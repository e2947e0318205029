// The one reader of every command's options: what it hands to the value
// readers, where it stops, what it reports, and how it lays out the help.
#include "export/optionen.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A command with a switch, a value option and a required value option; every
// value taken is recorded as "name=value".
class Optionen : public ::testing::Test {
protected:
    std::vector<std::string> genommen;

    TBefehl befehl()
    {
        const auto merken = [this](const std::string& name) {
            return [this, name](const std::string& wert) {
                if (wert == "schlecht") return "'" + wert + "' refused";
                genommen.push_back(name + "=" + wert);
                return std::string();
            };
        };
        return {"prog cmd",
                "Usage: prog cmd\n\n",
                {
                    {"--still", "", "a switch", merken("--still")},
                    {"--wert", "W", "a value\nover two lines", merken("--wert")},
                    {"-o", "DATEI", "the file", merken("-o"), "-o DATEI"},
                }};
    }

    TGelesen lesen(std::vector<std::string> argumente)
    {
        argumente.insert(argumente.begin(), "cmd");
        std::vector<char*> argv;
        for (auto& a : argumente) argv.push_back(a.data());
        return optionen_lesen(befehl(), static_cast<int>(argv.size()), argv.data());
    }
};

TEST_F(Optionen, ReadersGetTheirValuesInOrderOrTheFirstRefusalStops)
{
    struct Fall {
        std::vector<std::string> argumente;
        TGelesen::Art art;
        int status;
        std::string meldung;
        std::vector<std::string> genommen;
    };
    const std::vector<Fall> faelle = {
        {{"-o", "a", "--still", "--wert", "-1"}, TGelesen::Art::weiter, 0, "", {"-o=a", "--still=", "--wert=-1"}},
        {{"-o", "a", "-o", "b"}, TGelesen::Art::weiter, 0, "", {"-o=a", "-o=b"}},
        {{"-o", ""}, TGelesen::Art::weiter, 0, "", {"-o="}},
        {{"--wert", "1"}, TGelesen::Art::fehler, 2, "prog cmd: missing -o DATEI; try --help\n", {"--wert=1"}},
        {{"--still", "x", "-o", "a"},
         TGelesen::Art::fehler,
         2,
         "prog cmd: unknown option 'x'; try --help\n",
         {"--still="}},
        {{"-o", "a", "--wert"}, TGelesen::Art::fehler, 2, "prog cmd: --wert needs a value; try --help\n", {"-o=a"}},
        {{"--wert", "--still", "-o", "a"},
         TGelesen::Art::fehler,
         2,
         "prog cmd: --wert needs a value, not the option '--still'; try --help\n",
         {}},
        {{"--wert", "-h"},
         TGelesen::Art::fehler,
         2,
         "prog cmd: --wert needs a value, not the option '-h'; try --help\n",
         {}},
        {{"--wert", "schlecht", "-o", "a"}, TGelesen::Art::fehler, 2, "prog cmd: 'schlecht' refused\n", {}},
        {{"--wert=1", "-o", "a"}, TGelesen::Art::fehler, 2, "prog cmd: unknown option '--wert=1'; try --help\n", {}},
    };
    for (const Fall& fall : faelle) {
        genommen.clear();
        testing::internal::CaptureStderr();
        const TGelesen gelesen = lesen(fall.argumente);
        const std::string meldung = testing::internal::GetCapturedStderr();
        std::string aufruf;
        for (const auto& a : fall.argumente) aufruf += "[" + a + "] ";
        EXPECT_EQ(gelesen.art, fall.art) << aufruf;
        EXPECT_EQ(gelesen.status, fall.status) << aufruf;
        EXPECT_EQ(gelesen.beendet(), fall.art != TGelesen::Art::weiter) << aufruf;
        EXPECT_EQ(meldung, fall.meldung) << aufruf;
        EXPECT_EQ(genommen, fall.genommen) << aufruf;
    }
}

TEST_F(Optionen, HelpStopsBeforeLaterArgumentsAndIsLaidOutFromTheTable)
{
    testing::internal::CaptureStdout();
    testing::internal::CaptureStderr();
    const TGelesen gelesen = lesen({"--still", "-h", "--unbekannt", "--wert", "schlecht"});
    const std::string ausgabe = testing::internal::GetCapturedStdout();
    const std::string meldung = testing::internal::GetCapturedStderr();
    EXPECT_EQ(gelesen.art, TGelesen::Art::hilfe);
    EXPECT_EQ(gelesen.status, 0);
    EXPECT_TRUE(gelesen.beendet());
    EXPECT_EQ(meldung, "");
    EXPECT_EQ(genommen, std::vector<std::string>{"--still="});
    EXPECT_EQ(ausgabe,
              "Usage: prog cmd\n"
              "\n"
              "  --still   a switch\n"
              "  --wert W  a value\n"
              "            over two lines\n"
              "  -o DATEI  the file\n"
              "  --help    this text\n");
    EXPECT_EQ(ausgabe, hilfe_text(befehl()));
}

} // namespace
