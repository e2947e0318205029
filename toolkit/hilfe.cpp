#include "toolkit/hilfe.h"

std::string sprungmakro(const std::string& thema)
{
    return "JumpID(\"\",\"" + thema + "\")";
}

bool THilfe::HelpJump(const std::string& thema)
{
    if (!anzeige_.inhalt_zeigen(HelpFile)) return false;
    return anzeige_.makro_ausfuehren(HelpFile, sprungmakro(thema));
}

bool THilfe::HelpQuit()
{
    return anzeige_.beenden(HelpFile);
}
