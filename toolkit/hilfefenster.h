// A small help viewer: one window that shows the HTML pages of a help file.
// A help file "Name.hlp" is the folder "Name" in the help directory, one page
// "<topic>.html" per topic; its contents page is the topic "Inhalt".
#pragma once

#include "toolkit/hilfe.h"

#include <QString>
#include <QStringList>

#include <memory>

class QTextBrowser;

class THilfefenster : public THilfeanzeige {
public:
    // `verzeichnisse`: where help files are looked for, in this order.
    explicit THilfefenster(QStringList verzeichnisse);
    ~THilfefenster() override;

    bool inhalt_zeigen(const std::string& datei) override;
    bool makro_ausfuehren(const std::string& datei, const std::string& makro) override;
    bool beenden(const std::string& datei) override;

    // The viewer's window, created on first use.
    QTextBrowser* Fenster() const { return fenster_.get(); }

    // The folder of the help file, empty if it is nowhere.
    QString ordner_finden(const std::string& datei) const;

private:
    QTextBrowser& fenster_bereit();
    void zeigen(const QString& seite);
    void meldung(const QString& text);

    QStringList verzeichnisse_;
    std::unique_ptr<QTextBrowser> fenster_;
};

// The help directories, found from the executable's folder alone: the install
// prefix's share/lumirax/help, then the book staged in a build tree, whose
// programs sit one folder below its top. No path of the build is compiled in.
QStringList hilfeverzeichnisse(const QString& programmordner);
