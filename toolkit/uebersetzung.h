// The program's language: German, its own, or English from translations/,
// chosen as Qt programs choose (the user's list of languages, else German), and
// Qt's own texts (context menus, the buttons of message boxes, file dialogs)
// in the same language: Qt's German catalogue for German, none for English.
#pragma once

#include <QString>
#include <QStringList>

#include <optional>

class QCoreApplication;
class QTranslator;

// The languages the program speaks, its own first ("de", "en").
QStringList sprachen();

// The first language of `wunsch` (as QLocale::uiLanguages gives them: "en-GB",
// "de", "C") the program speaks; German where none is one of them.
QString sprache_aus_liste(const QStringList& wunsch);

// "de" or "en" for a name the command line or the settings give, else nullopt.
std::optional<QString> sprache_erkennen(const QString& name);

// The language the user chose in the Extras menu, kept in the user's config
// folder (lumirax/lumirax.conf); nullopt when none was chosen. In the browser
// the choice is also kept for the page (browser_sprache_merken).
std::optional<QString> gespeicherte_sprache();
void sprache_speichern(const QString& sprache);

// The language of this run: `befehlszeile` (--language), else the saved
// choice, else the system's list of languages.
QString sprache_waehlen(const std::optional<QString>& befehlszeile);

// Loads the program's texts for `sprache` (none for German) and makes it the
// language of this run; German when they are nowhere. Can be called before the
// application object exists, for --help; `uebersetzt` then reads them.
void sprache_einrichten(const QString& sprache);

// The language set by sprache_einrichten, "de" before.
QString aktuelle_sprache();

// `quelle` (UTF-8, a German text marked with QT_TRANSLATE_NOOP in `kontext`)
// in the language of this run, also before the application object exists.
QString uebersetzt(const char* kontext, const char* quelle);

// Where the catalogues are looked for, in this order: for Qt's own the install
// prefix's share/qt6/translations, the copy a build tree keeps at its top
// (translations/), and the folder Qt itself was installed with; for the
// program's own share/lumirax/translations and the build tree's translations/.
QStringList uebersetzungsverzeichnisse(const QString& programmordner);
QStringList programmtextverzeichnisse(const QString& programmordner);

// Installs Qt's German catalogue on `anwendung`, which owns it. Returns the
// installed translator, or nullptr if the catalogue is nowhere (Qt then
// speaks English, and the program goes on).
QTranslator* qt_uebersetzung_laden(QCoreApplication& anwendung);

// Installs the texts of the language of this run on `anwendung`: the
// program's own (English), or Qt's German catalogue for German.
void sprache_anwenden(QCoreApplication& anwendung);
