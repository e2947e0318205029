// A small help viewer: one window that shows the HTML pages of a help file.
// A help file "Name.hlp" is the folder "Name" in the help directory, one page
// "<topic>.html" per topic; its contents page is the topic "Inhalt".
//
// The window has the buttons "Zurück", "Vor" and "Inhalt" above the page
// (also Alt+Left, Alt+Right, Alt+Home), and "Drucken …" (Qt's print dialog,
// also Ctrl+P) and "Als PDF speichern …" for the page shown; Escape closes it. It opens centred
// over its owner window, the program's main window.
#pragma once

#include "toolkit/hilfe.h"

#include <QString>
#include <QStringList>

#include <memory>

class QPushButton;
class QTextBrowser;
class QUrl;
class QWidget;

class THilfefenster : public THilfeanzeige {
public:
    // `verzeichnisse`: where help files are looked for, in this order.
    explicit THilfefenster(QStringList verzeichnisse);
    ~THilfefenster() override;

    bool inhalt_zeigen(const std::string& datei) override;
    bool makro_ausfuehren(const std::string& datei, const std::string& makro) override;
    bool beenden(const std::string& datei) override;

    // The window the viewer opens over; it must outlive the viewer's showing.
    // Without one, the viewer opens over the active window.
    void besitzer_setzen(QWidget* besitzer) { besitzer_ = besitzer; }

    // The viewer's window and the page in it, created on first use.
    QWidget* Fenster() const { return fenster_.get(); }
    QTextBrowser* Seite() const { return seite_; }
    QPushButton* Zurueck() const { return zurueck_; }
    QPushButton* Vor() const { return vor_; }
    QPushButton* Inhalt() const { return inhalt_; }
    QPushButton* Drucken() const { return drucken_; }
    QPushButton* Pdf() const { return pdf_; }

    // Writes the page shown as a PDF, A4 with page numbers and its pictures,
    // as "Als PDF speichern …" does after asking for the file; on failure
    // `fehler` says why.
    bool pdf_schreiben(const QString& pfad, QString& fehler) const;

    // The folder of the help file, empty if it is nowhere.
    QString ordner_finden(const std::string& datei) const;

private:
    QWidget& fenster_bereit();
    void platzieren();
    // Shows the page, or, when it cannot be read or is too large, why not.
    bool zeigen(const QString& seite);
    void verweis_folgen(const QUrl& ziel);
    void inhalt_anzeigen();
    void meldung(const QString& text);
    void drucken_fragen();
    void pdf_fragen();

    QStringList verzeichnisse_;
    QWidget* besitzer_ = nullptr;
    std::unique_ptr<QWidget> fenster_;
    QTextBrowser* seite_ = nullptr;
    QPushButton* zurueck_ = nullptr;
    QPushButton* vor_ = nullptr;
    QPushButton* inhalt_ = nullptr;
    QPushButton* drucken_ = nullptr;
    QPushButton* pdf_ = nullptr;
    // The help file now shown, for the contents button and missing links.
    std::string datei_;
};

// The help directories, found from the executable's folder alone: the install
// prefix's share/lumirax/help, then the book staged in a build tree, whose
// programs sit one folder below its top. No path of the build is compiled in.
// For a language other than German (`sprache`, "en") its book comes first,
// in the folder of that name in each; its pages link only among themselves.
// The German book stays behind it for a copy that lacks the translation.
QStringList hilfeverzeichnisse(const QString& programmordner, const QString& sprache = QStringLiteral("de"));
