// The main window: the picture over the whole client area, four panels on top
// of it, the main menu, the model it owns (inputs and view), and the handlers
// that turn the user's actions into changes of the model.
#pragma once

#include "app/fenstermasse.h"
#include "app/modell.h"
#include "toolkit/fenster.h"
#include "toolkit/mainmenu.h"
#include "toolkit/skalierung.h"
#include "view/projektion.h"

#include <QMainWindow>
#include <QString>

#include <functional>
#include <optional>
#include <utility>

class QAction;
class QLabel;
class QMenu;
class TBitBtn;
class TButton;
class TKurvenfenster;
class TPolarisationsfenster;
class TStoffefenster;
class THilfe;
class TPanel;
class TScrollBar;
class TZeichenflaeche;

class THauptform : public QMainWindow, public TFensterflaeche {
    Q_OBJECT
public:
    // Builds every component, and runs FormCreate with the
    // sizes of the maximized window from `masse`. The window stays hidden.
    THauptform(THilfe& hilfe, TMassquelle masse = bildschirm_masse);
    ~THauptform() override;

    int Width() const override;
    int Height() const override;
    int ClientWidth() const override;
    int ClientHeight() const override;
    TCanvas& Canvas() override;

    TZeichenflaeche* Zeichenflaeche;
    TSkalierung Skalierung;

    TMainMenu* MainMenu1;
    QMenu* Datei1;
    QAction* Neu1;
    QAction* N2;
    QAction* Beenden1;
    QMenu* Bildeinstellung1;
    QAction* an1;
    QAction* aus1;
    QMenu* Reflexions1;
    QAction* Anzeigen1;
    QAction* aus2;
    QMenu* Reflexionsgrad1;
    QAction* an2;
    QAction* aus3;
    QAction* TheorieHilfe1;
    QMenu* Extras1;
    QAction* Kurven1;
    QAction* Stoffe1;
    QAction* N3;
    QAction* BildSpeichern1;
    QAction* BildKopieren1;
    QAction* TabelleSpeichern1;
    QAction* N4;
    QAction* Polarisation1;
    QAction* N5;
    QAction* Lehrkraefte1;
    // Sprache / Language: Deutsch1, Englisch1.
    QMenu* Sprache1;

    TPanel* Bild_menue;
    QLabel* Label4;
    QLabel* Label2;
    QLabel* Label1;
    QLabel* Label3;
    QLabel* Label5;
    QLabel* Label7;
    QLabel* Label6;
    TButton* Button1;
    TButton* Button2;
    TButton* Button3;
    TButton* Button4;
    TButton* Button5;
    TButton* Button6;
    TBitBtn* BitBtn9;
    TBitBtn* BitBtn10;
    TBitBtn* BitBtn11;
    TBitBtn* BitBtn12;
    TBitBtn* BitBtn1;
    TBitBtn* BitBtn2;

    TPanel* Winkel_Einstellfeld;
    QLabel* Label10;
    QLabel* Label8;
    TPanel* Panel1;
    QLabel* Label9;
    TPanel* Panel2;
    TScrollBar* ScrollBar1;
    QLabel* Label11;
    TPanel* Panel3;
    TScrollBar* ScrollBar2;

    TPanel* Reflexionsvermoegen;
    QLabel* Label12;
    QLabel* Label13;
    TPanel* Panel4;
    TPanel* Panel5;
    QLabel* Label14;

    TPanel* DurchlaessigkeitsPanel;
    QLabel* Label15;
    TPanel* Panel7;
    QLabel* Label16;
    TPanel* Panel9;
    TPanel* Panel8;

    // What this window and the Extras windows show; the scrollbars and the
    // view buttons set it.
    TModell Modell;
    // This window's picture: drawn here under the model's view, then copied
    // into the client area.
    TGrafik Grafik;

    // Follows the model: the scrollbars, the picture, then the readouts
    // where the inputs moved.
    void modell_zeigen();

    void FormCreate(QObject* Sender);
    void FormPaint(QObject* Sender);

    void ScrollBar1Change(QObject* Sender);
    void ScrollBar2Change(QObject* Sender);
    void Button1Click(QObject* Sender);
    void Button2Click(QObject* Sender);
    void Button3Click(QObject* Sender);
    void Button4Click(QObject* Sender);
    void Button5Click(QObject* Sender);
    void Button6Click(QObject* Sender);
    void BitBtn9Click(QObject* Sender);
    void BitBtn10Click(QObject* Sender);
    void BitBtn11Click(QObject* Sender);
    void BitBtn12Click(QObject* Sender);
    void BitBtn1Click(QObject* Sender);
    void BitBtn2Click(QObject* Sender);
    void Neu1Click(QObject* Sender);
    void Beenden1Click(QObject* Sender);
    void an1Click(QObject* Sender);
    void aus1Click(QObject* Sender);
    void Anzeigen1Click(QObject* Sender);
    void aus2Click(QObject* Sender);
    void an2Click(QObject* Sender);
    void aus3Click(QObject* Sender);
    void TheorieHilfe1Click(QObject* Sender);
    void Kurven1Click(QObject* Sender);
    void Stoffe1Click(QObject* Sender);
    void BildSpeichern1Click(QObject* Sender);
    void BildKopieren1Click(QObject* Sender);
    void TabelleSpeichern1Click(QObject* Sender);
    void Polarisation1Click(QObject* Sender);
    void Lehrkraefte1Click(QObject* Sender);

    // The dialogs of the Extras menu; tests put their own in.
    struct TDialoge {
        // Asks for the file to save into and returns before the answer:
        // `weiter` gets the file once one is chosen and is not called when
        // the user cancels. `endung` is appended to a name typed without one.
        std::function<void(const QString& titel, const QString& vorschlag, const QString& filter, const QString& endung,
                           const std::function<void(const QString& datei)>& weiter)>
            speichern_unter;
        // Tells of a failure; returns before the user has read it.
        std::function<void(const QString& titel, const QString& text)> fehler_melden;
        std::function<void(const QString& titel, const QString& text)> hinweisen;
    };
    TDialoge Dialoge;
    // What the two save commands do once the file is chosen.
    void bild_speichern(const QString& titel, const QString& datei);
    void tabelle_speichern(const QString& titel, const QString& datei);

    // The Extras windows, made when first opened and kept for the run.
    TKurvenfenster* Kurvenfenster = nullptr;
    TStoffefenster* Stoffefenster = nullptr;
    TPolarisationsfenster* Polarisationsfenster = nullptr;

protected:
    void showEvent(QShowEvent* ereignis) override;

private:
    void komponenten_erzeugen();
    // The least client size at which the group panels, placed as at the
    // start, lie inside it and apart from each other.
    QSize platz_fuer_felder() const;
    // Where the screen is smaller than that, the drawing area keeps that size
    // and scrolls; elsewhere nothing changes.
    void kleinen_schirm_einrichten();
    void menue_erzeugen();
    void extras_erzeugen();
    void sprachmenue_erzeugen();
    void beschriftungen_einpassen();
    void bild_menue_erzeugen();
    void winkel_einstellfeld_erzeugen();
    void reflexionsvermoegen_erzeugen();
    void durchlaessigkeit_erzeugen();
    void tabfolge_setzen();
    // Accessible names and descriptions of every control, readout and panel.
    void zugangstexte_setzen();
    // The picture's accessible description, from the current readouts.
    void bild_beschreiben();
    // The captions of every readout but the index's, from the readout texts;
    // each panel repainted at once when `sofort_zeigen`.
    void anzeigen_beschriften(bool sofort_zeigen);

    QLabel* label(TPanel* panel, const char* name, int links, int oben, int breite, int hoehe, const QString& text,
                  const QFont& schrift, QRgb farbe);
    TPanel* anzeige(TPanel* panel, const char* name, int links, int oben, int breite, int hoehe, const QFont& schrift);
    TPanel* gruppe(const char* name, int links, int oben, int breite, int hoehe);
    void platzieren(QWidget* w, int links, int oben, int breite, int hoehe);
    QFont schrift(int pixel, bool fett) const;
    QImage glyphe(const QString& datei) const;

    THilfe& hilfe_;
    TFenstermasse erzeugung_;
    bool gezeigt_ = false;
    QFont fensterschrift_;
    // The positions whose readouts the panels show.
    std::optional<std::pair<int, int>> gezeigte_positionen_;
};
