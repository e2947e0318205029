#include "toolkit/browser.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QFontDatabase>
#include <QStringList>

#if defined(__EMSCRIPTEN__)
#include <emscripten/val.h>
#endif

void browser_herunterladen(const QByteArray& inhalt, const QString& name)
{
    if constexpr (Im_Browser) QFileDialog::saveFileContent(inhalt, name);
}

void browser_speichern(const QString& name, const std::function<void(const QString& datei)>& schreiben)
{
    const QString datei = QDir::temp().filePath(name);
    QFile::remove(datei);
    schreiben(datei);
    QFile geschrieben(datei);
    // The file system's umask() answers 0777 here, so a file written with the
    // desktop's rights (0666 less the umask) cannot be read back as it is.
    geschrieben.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    if (geschrieben.open(QIODevice::ReadOnly)) browser_herunterladen(geschrieben.readAll(), name);
    geschrieben.remove();
}

bool browser_zwischenablage_offen()
{
#if defined(__EMSCRIPTEN__)
    using emscripten::val;
    const val ablage = val::global("navigator")["clipboard"];
    return val::global("window")["isSecureContext"].as<bool>() && !ablage.isUndefined() &&
           !ablage["write"].isUndefined() && !val::global("ClipboardItem").isUndefined();
#else
    return true;
#endif
}

void browser_buchdatei_anbieten(const QString& pfad)
{
#if defined(__EMSCRIPTEN__)
    using emscripten::val;
    // Qt from 6.5 on finds no file for the program in the browser and gives
    // its folder as the current one, "/", so the book's paths may begin with
    // "/.."; at the root that is the root itself.
    QString datei = QDir::cleanPath(pfad);
    while (datei.startsWith(QLatin1String("/../"))) datei.remove(0, 3);
    const QString adresse = QDir(QStringLiteral("/share/lumirax/help")).relativeFilePath(datei);
    val dokument = val::global("document");
    val verweis = dokument.call<val>("createElement", std::string("a"));
    verweis.set("href", adresse.toStdString());
    verweis.set("download", QFileInfo(pfad).fileName().toStdString());
    dokument["body"].call<void>("appendChild", verweis);
    verweis.call<void>("click");
    dokument["body"].call<void>("removeChild", verweis);
#else
    Q_UNUSED(pfad);
#endif
}

void browser_sprache_merken(const QString& sprache)
{
#if defined(__EMSCRIPTEN__)
    using emscripten::val;
    // Where the browser refuses the site storage (cookies off), asking for it
    // throws, and Qt keeps the choice in a file of this run only: the page
    // follows the browser's language.
    if (!val::global("navigator")["cookieEnabled"].as<bool>()) return;
    const val speicher = val::global("window")["localStorage"];
    if (!speicher.isUndefined() && !speicher.isNull())
        speicher.call<void>("setItem", std::string("lumirax-sprache"), sprache.toStdString());
#else
    Q_UNUSED(sprache);
#endif
}

void browser_schriften_nachladen()
{
    if constexpr (!Im_Browser) return;
    static QStringList registriert;
    const QDir ordner(
        QDir(QCoreApplication::applicationDirPath()).absoluteFilePath(QStringLiteral("../lib/fonts/buch")));
    for (const QString& datei : ordner.entryList({QStringLiteral("*.ttf")}, QDir::Files))
        if (!registriert.contains(datei) && QFontDatabase::addApplicationFont(ordner.filePath(datei)) >= 0)
            registriert << datei;
}
