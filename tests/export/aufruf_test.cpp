// lumirax-export's answers about itself, and its refusal of what it does not know.
#include "programmlauf.h"

#include <gtest/gtest.h>

namespace {

TEST(Aufruf, VersionHelpAndWhatIsNotACommand)
{
    const auto version = export_starten({"--version"});
    EXPECT_EQ(version.status, 0);
    EXPECT_EQ(version.ausgabe, "lumirax-export " LUMIRAX_VERSION "\n");
    EXPECT_EQ(version.fehler, "");

    const auto hilfe = export_starten({"--help"});
    EXPECT_EQ(hilfe.status, 0);
    EXPECT_NE(hilfe.ausgabe.find("--version"), std::string::npos) << hilfe.ausgabe;

    const auto falsch = export_starten({"--versions"});
    EXPECT_EQ(falsch.status, 2);
    EXPECT_EQ(falsch.ausgabe, "");
    EXPECT_EQ(falsch.fehler, "lumirax-export: unknown command '--versions'; try --help\n");
}

} // namespace
