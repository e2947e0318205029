// What the tests of the staged books share: reading a page, its matches,
// its text as a reader sees it, and poppler's tools on the handouts.
#pragma once

#include <QFile>
#include <QProcess>
#include <QRegularExpression>
#include <QString>
#include <QStringList>

inline QString lesen(const QString& pfad)
{
    QFile datei(pfad);
    if (!datei.open(QIODevice::ReadOnly)) return {};
    return QString::fromUtf8(datei.readAll());
}

inline QStringList treffer(const QString& text, const QString& muster)
{
    QStringList alle;
    for (const auto& t : QRegularExpression(muster).globalMatch(text)) alle << t.captured(1);
    return alle;
}

// The page's text without tags, as a reader sees it.
inline QString klartext(const QString& html)
{
    QString text = html;
    text.remove(
        QRegularExpression(QStringLiteral("<style>.*</style>"), QRegularExpression::DotMatchesEverythingOption));
    // Inline markup joins its text to its neighbours ("R<sub>⊥</sub>" is "R⊥").
    text.remove(QRegularExpression(QStringLiteral("</?(sub|sup|b|i|span|a)\\b[^>]*>")));
    text.replace(QRegularExpression(QStringLiteral("<[^>]*>")), QStringLiteral(" "));
    text.replace(QStringLiteral("&nbsp;"), QStringLiteral(" "));
    text.replace(QStringLiteral("&lt;"), QStringLiteral("<")).replace(QStringLiteral("&gt;"), QStringLiteral(">"));
    return text.simplified();
}

// Runs a tool of poppler over a file and returns what it printed.
inline QString poppler(const QString& programm, const QStringList& argumente)
{
    QProcess p;
    p.start(programm, argumente);
    if (!p.waitForFinished(30000) || p.exitStatus() != QProcess::NormalExit || p.exitCode() != 0) return {};
    return QString::fromUtf8(p.readAllStandardOutput());
}

// The contents page's entries, one "topic: title" a line, in its order.
inline QString inhaltszeilen(const QString& html)
{
    static const QRegularExpression zeile(
        QStringLiteral("<tr><td><a href=\"([^\"]+)\\.html\"><b>([^<]*)</b></a></td>"));
    QStringList gelistet;
    for (const auto& m : zeile.globalMatch(html)) gelistet << m.captured(1) + QStringLiteral(": ") + m.captured(2);
    return gelistet.join(u'\n');
}
