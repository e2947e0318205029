#include "toolkit/uebersetzung.h"

#include "toolkit/browser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFileInfo>
#include <QLibraryInfo>
#include <QLocale>
#include <QSettings>
#include <QTranslator>

#include <memory>

#ifdef _WIN32
#include "toolkit/windows_api.h"

#include <string>
#endif

namespace {

const QString Deutsch = QStringLiteral("de");

QString Sprache = Deutsch;
// The program's own texts of this run; none for German. They live until the
// program ends, also for messages after the application object is gone.
std::unique_ptr<QTranslator> Programmtexte;
bool Programmtexte_installiert = false;

QSettings einstellungen()
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, QStringLiteral("lumirax"),
                     QStringLiteral("lumirax"));
}

} // namespace

QStringList sprachen()
{
    return {Deutsch, QStringLiteral("en")};
}

std::optional<QString> sprache_erkennen(const QString& name)
{
    // "en", "en_GB", "en-US", "de_AT.UTF-8": the language is the first part.
    const QString kurz = name.section(u'.', 0, 0).section(u'@', 0, 0).section(u'_', 0, 0).section(u'-', 0, 0).toLower();
    if (sprachen().contains(kurz)) return kurz;
    return std::nullopt;
}

QString sprache_aus_liste(const QStringList& wunsch)
{
    for (const QString& eintrag : wunsch)
        if (std::optional<QString> sprache = sprache_erkennen(eintrag)) return *sprache;
    return Deutsch;
}

std::optional<QString> gespeicherte_sprache()
{
    return sprache_erkennen(einstellungen().value(QStringLiteral("Sprache")).toString());
}

void sprache_speichern(const QString& sprache)
{
    QSettings s = einstellungen();
    s.setValue(QStringLiteral("Sprache"), sprache);
    s.sync();
    // In the browser the page chooses the book before the program starts.
    browser_sprache_merken(sprache);
}

QString sprache_waehlen(const std::optional<QString>& befehlszeile)
{
    if (befehlszeile) return *befehlszeile;
    if (std::optional<QString> gespeichert = gespeicherte_sprache()) return *gespeichert;
    return sprache_aus_liste(QLocale::system().uiLanguages());
}

QStringList uebersetzungsverzeichnisse(const QString& programmordner)
{
    QDir programm(programmordner);
    return {QDir::cleanPath(programm.absoluteFilePath(QStringLiteral("../share/qt6/translations"))),
            QDir::cleanPath(programm.absoluteFilePath(QStringLiteral("../translations"))),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
}

QStringList programmtextverzeichnisse(const QString& programmordner)
{
    QDir programm(programmordner);
    return {QDir::cleanPath(programm.absoluteFilePath(QStringLiteral("../share/lumirax/translations"))),
            QDir::cleanPath(programm.absoluteFilePath(QStringLiteral("../translations")))};
}

namespace {

// The program's folder, also before the application object exists (Linux).
QString programmordner()
{
    if (QCoreApplication::instance() != nullptr) return QCoreApplication::applicationDirPath();
#ifdef _WIN32
    // Windows has no /proc; the system names the program's file itself.
    std::wstring pfad(32768, L'\0');
    const DWORD laenge = GetModuleFileNameW(nullptr, pfad.data(), static_cast<DWORD>(pfad.size()));
    return QFileInfo(QString::fromWCharArray(pfad.data(), static_cast<qsizetype>(laenge))).absolutePath();
#else
    return QFileInfo(QStringLiteral("/proc/self/exe")).canonicalFilePath().section(u'/', 0, -2);
#endif
}

} // namespace

void sprache_einrichten(const QString& sprache)
{
    if (Programmtexte_installiert) QCoreApplication::removeTranslator(Programmtexte.get());
    Programmtexte_installiert = false;
    Programmtexte.reset();
    Sprache = sprache;
    if (sprache == Deutsch) return;
    auto texte = std::make_unique<QTranslator>();
    for (const QString& verzeichnis : programmtextverzeichnisse(programmordner())) {
        if (texte->load(QStringLiteral("lumirax_") + sprache, verzeichnis)) {
            Programmtexte = std::move(texte);
            return;
        }
    }
    // Without its texts the program speaks its own language.
    Sprache = Deutsch;
}

QString aktuelle_sprache()
{
    return Sprache;
}

QString uebersetzt(const char* kontext, const char* quelle)
{
    // Before the texts are installed (no application object yet, or one still
    // connecting to its display) they are read directly.
    if (Programmtexte && !Programmtexte_installiert) {
        const QString text = Programmtexte->translate(kontext, quelle);
        return text.isEmpty() ? QString::fromUtf8(quelle) : text;
    }
    return QCoreApplication::translate(kontext, quelle);
}

QTranslator* qt_uebersetzung_laden(QCoreApplication& anwendung)
{
    auto* uebersetzer = new QTranslator(&anwendung);
    for (const QString& verzeichnis : uebersetzungsverzeichnisse(QCoreApplication::applicationDirPath())) {
        if (uebersetzer->load(QStringLiteral("qtbase_de"), verzeichnis) &&
            QCoreApplication::installTranslator(uebersetzer))
            return uebersetzer;
    }
    delete uebersetzer;
    return nullptr;
}

void sprache_anwenden(QCoreApplication& anwendung)
{
    if (!Programmtexte) {
        qt_uebersetzung_laden(anwendung);
        return;
    }
    Programmtexte_installiert = QCoreApplication::installTranslator(Programmtexte.get());
}
