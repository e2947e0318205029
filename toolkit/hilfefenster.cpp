#include "toolkit/hilfefenster.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>
#include <QTextBrowser>
#include <QUrl>

namespace {

const QString Inhaltsthema = QStringLiteral("Inhalt");

QString ordnername(const std::string& datei)
{
    return QFileInfo(QString::fromStdString(datei)).completeBaseName();
}

} // namespace

QStringList hilfeverzeichnisse(const QString& programmordner)
{
    QDir programm(programmordner);
    return {QDir::cleanPath(programm.absoluteFilePath(QStringLiteral("../share/lumirax/help"))),
            QDir::cleanPath(programm.absoluteFilePath(QStringLiteral("../help")))};
}

THilfefenster::THilfefenster(QStringList verzeichnisse) : verzeichnisse_(std::move(verzeichnisse)) {}

THilfefenster::~THilfefenster() = default;

QString THilfefenster::ordner_finden(const std::string& datei) const
{
    QString name = ordnername(datei);
    if (name.isEmpty())
        return {};
    for (const QString& verzeichnis : verzeichnisse_) {
        QDir ordner(QDir(verzeichnis).absoluteFilePath(name));
        if (ordner.exists(Inhaltsthema + QStringLiteral(".html")))
            return ordner.absolutePath();
    }
    return {};
}

bool THilfefenster::inhalt_zeigen(const std::string& datei)
{
    QString ordner = ordner_finden(datei);
    if (ordner.isEmpty()) {
        meldung(QStringLiteral("Die Hilfedatei \u201E%1\u201C wurde nicht gefunden.")
                    .arg(QString::fromStdString(datei)));
        return false;
    }
    zeigen(QDir(ordner).absoluteFilePath(Inhaltsthema + QStringLiteral(".html")));
    return true;
}

bool THilfefenster::makro_ausfuehren(const std::string& datei, const std::string& makro)
{
    static const QRegularExpression sprung(QString::fromLatin1(R"re(^JumpID\("([^"]*)","([^"]*)"\)$)re"));
    QRegularExpressionMatch treffer = sprung.match(QString::fromStdString(makro));
    if (!treffer.hasMatch())
        return false;
    // An empty file name means the current help file.
    std::string ziel = treffer.captured(1).isEmpty() ? datei : treffer.captured(1).toStdString();
    QString thema = treffer.captured(2);
    QString ordner = ordner_finden(ziel);
    QString seite = ordner.isEmpty() ? QString() : QDir(ordner).absoluteFilePath(thema + QStringLiteral(".html"));
    if (seite.isEmpty() || !QFileInfo::exists(seite)) {
        meldung(QStringLiteral("Das Thema \u201E%1\u201C steht nicht in der Hilfedatei \u201E%2\u201C.")
                    .arg(thema, QString::fromStdString(ziel)));
        return false;
    }
    zeigen(seite);
    return true;
}

bool THilfefenster::beenden(const std::string&)
{
    if (fenster_)
        fenster_->close();
    return true;
}

QTextBrowser& THilfefenster::fenster_bereit()
{
    if (!fenster_) {
        fenster_ = std::make_unique<QTextBrowser>();
        fenster_->setObjectName(QStringLiteral("Hilfefenster"));
        fenster_->setWindowTitle(QStringLiteral("LUMIRAX \u2013 Theorie / Hilfe"));
        // The help alone never keeps the program running.
        fenster_->setAttribute(Qt::WA_QuitOnClose, false);
        fenster_->resize(640, 560);
    }
    fenster_->show();
    fenster_->raise();
    return *fenster_;
}

void THilfefenster::zeigen(const QString& seite)
{
    fenster_bereit().setSource(QUrl::fromLocalFile(seite));
}

void THilfefenster::meldung(const QString& text)
{
    QTextBrowser& fenster = fenster_bereit();
    fenster.setSource(QUrl());
    fenster.setHtml(QStringLiteral("<h2>Hilfe</h2><p>%1</p>").arg(text.toHtmlEscaped()));
}
