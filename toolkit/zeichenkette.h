// The one bridge from the optics' and the formats' std::string to Qt's text.
#pragma once

#include <QString>

#include <string>

// UTF-8 bytes as a QString.
inline QString text(const std::string& s)
{
    return QString::fromStdString(s);
}
