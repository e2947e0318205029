// Runs lumirax-export with arguments and collects what it printed.
#pragma once

#include <string>
#include <vector>

struct Programmlauf {
    int status = -1;
    std::string ausgabe; // standard output
    std::string fehler;  // standard error
};

Programmlauf export_starten(const std::vector<std::string>& argumente);
