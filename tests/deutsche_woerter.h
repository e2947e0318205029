// German words, for the tests that nothing German is left in English: the
// words of German texts that no English translation of lumirax_en.ts uses
// ("parallel", "Reset" and "Ethanol" are both).
#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QSet>
#include <QString>
#include <QStringList>
#include <QXmlStreamReader>

#include <gtest/gtest.h>

inline QStringList woerter(QString text)
{
    // Access keys split no word ("Bild k&opieren").
    text.remove(u'&');
    // Not a part of a file or object name ("Hilfe0.hlp", "R_senkrecht").
    static const QRegularExpression wort(
        QStringLiteral("(?<![\\w/.])[A-Za-z\u00C4\u00D6\u00DC\u00E4\u00F6\u00FC\u00DF]{3,}(?![\\w/]|\\.\\w)"));
    QStringList gefunden;
    for (auto t = wort.globalMatch(text); t.hasNext();) {
        const QString w = t.next().captured();
        // Abbreviations and variables (PNG, LANG) are no words of either.
        if (w.size() <= 4 && w == w.toUpper()) continue;
        gefunden << w.toLower();
    }
    return gefunden;
}

// The words of the German sources in the .ts `ts` and of `weitere` German
// texts, less the words its English translations use.
inline QSet<QString> deutsche_woerter(const QString& ts, const QStringList& weitere = {})
{
    QFile datei(ts);
    EXPECT_TRUE(datei.open(QIODevice::ReadOnly)) << ts.toStdString();
    QXmlStreamReader xml(&datei);
    QSet<QString> deutsch, englisch;
    for (const QString& text : weitere)
        for (const QString& w : woerter(text)) deutsch.insert(w);
    while (!xml.atEnd()) {
        if (xml.readNext() != QXmlStreamReader::StartElement) continue;
        if (xml.name() == QLatin1String("source")) {
            for (const QString& w : woerter(xml.readElementText())) deutsch.insert(w);
        } else if (xml.name() == QLatin1String("translation") || xml.name() == QLatin1String("numerusform")) {
            if (xml.name() == QLatin1String("translation") && xml.attributes().hasAttribute(QLatin1String("type")))
                continue;
            for (const QString& w : woerter(xml.readElementText(QXmlStreamReader::IncludeChildElements)))
                englisch.insert(w);
        }
    }
    EXPECT_FALSE(xml.hasError()) << xml.errorString().toStdString();
    deutsch.subtract(englisch);
    return deutsch;
}
