#include "toolkit/uebersetzung.h"

#include <QCoreApplication>
#include <QDir>
#include <QLibraryInfo>
#include <QTranslator>

QStringList uebersetzungsverzeichnisse(const QString& programmordner)
{
    QDir programm(programmordner);
    return {QDir::cleanPath(programm.absoluteFilePath(QStringLiteral("../share/qt6/translations"))),
            QDir::cleanPath(programm.absoluteFilePath(QStringLiteral("../translations"))),
            QLibraryInfo::path(QLibraryInfo::TranslationsPath)};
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
