// The application's side of the help: the name of its help file and the three
// requests it sends to a help viewer.
#pragma once

#include <string>

// What the program asks of a help viewer. Each request names the help file;
// the result tells whether the viewer accepted it.
class THilfeanzeige {
public:
    virtual ~THilfeanzeige() = default;
    // Shows the contents of the help file.
    virtual bool inhalt_zeigen(const std::string& datei) = 0;
    // Runs a help macro such as JumpID("","Inhalt") on the help file.
    virtual bool makro_ausfuehren(const std::string& datei, const std::string& makro) = 0;
    // The program is done with the help file: the viewer closes.
    virtual bool beenden(const std::string& datei) = 0;
};

class THilfe {
public:
    explicit THilfe(THilfeanzeige& anzeige) : anzeige_(anzeige) {}

    std::string HelpFile;

    // Opens the contents first and only if that succeeded jumps to the topic.
    bool HelpJump(const std::string& thema);
    bool HelpQuit();

private:
    THilfeanzeige& anzeige_;
};

// The jump macro for a topic of the current help file.
std::string sprungmakro(const std::string& thema);
