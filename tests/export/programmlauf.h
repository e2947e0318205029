// Runs lumirax-export with arguments and collects what it printed.
#pragma once

#include <string>
#include <vector>

struct Programmlauf {
    int status = -1;
    std::string ausgabe; // standard output
    std::string fehler;  // standard error
};

// Where the program's standard output goes: collected into `ausgabe`, or the
// given descriptor, or closed.
struct Standardausgabe {
    static constexpr int gesammelt = -1;
    static constexpr int geschlossen = -2;
    int fd = gesammelt;
};

Programmlauf export_starten(const std::vector<std::string>& argumente, Standardausgabe aus = {});
