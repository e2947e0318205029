// Qt's own texts (context menus, the buttons of message boxes) in German, as
// the rest of the program speaks: Qt's translation catalogue for German,
// looked for from the program's folder, as an installed program or in a build tree.
#pragma once

#include <QString>
#include <QStringList>

class QCoreApplication;
class QTranslator;

// Where Qt's catalogue is looked for, in this order: the install prefix's
// share/qt6/translations, the copy a build tree keeps at its top
// (translations/), and the folder Qt itself was installed with.
QStringList uebersetzungsverzeichnisse(const QString& programmordner);

// Installs Qt's German catalogue on `anwendung`, which owns it. Returns the
// installed translator, or nullptr if the catalogue is nowhere (Qt then
// speaks English, and the program goes on).
QTranslator* qt_uebersetzung_laden(QCoreApplication& anwendung);
