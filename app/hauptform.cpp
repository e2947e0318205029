#include "app/hauptform.h"

#include "app/zeichenflaeche.h"
#include "optics/anzeige.h"
#include "optics/koeffizienten.h"
#include "optics/zustand.h"
#include "toolkit/bitbtn.h"
#include "toolkit/button.h"
#include "toolkit/fensterverwaltung.h"
#include "toolkit/hilfe.h"
#include "toolkit/mainmenu.h"
#include "toolkit/panel.h"
#include "toolkit/scrollbar.h"
#include "toolkit/uebersetzung.h"
#include "toolkit/zeichenkette.h"
#include "view/projektion.h"
#include "view/szene.h"

#include <QAction>
#include <QFile>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QLabel>
#include <QMenu>
#include <QScreen>
#include <QScrollArea>
#include <QSignalBlocker>
#include <QStyle>
#include <QTimer>

#include <algorithm>
#include <cmath>

// The glyphs live in a static library, whose resources must be named once.
static void glyphen_laden()
{
    Q_INIT_RESOURCE(glyphen);
}

namespace {

// Arial's metric twin.
const QString Textschrift = QStringLiteral("Liberation Sans");

constexpr QRgb Schwarz = qRgb(0, 0, 0);
constexpr QRgb Blau = qRgb(0, 0, 255);
constexpr QRgb Lila = qRgb(128, 0, 128);

// Range, steps and the start position, before the change handler is bound.
void regler_einrichten(TScrollBar* schieber, const TRegler& regler, int position)
{
    schieber->setRange(regler.Min, regler.Max);
    schieber->setPosition(position);
    schieber->setSingleStep(regler.SmallChange);
    schieber->setPageStep(regler.LargeChange);
}

void schriftfarbe(QWidget* w, QRgb farbe)
{
    QPalette p = w->palette();
    p.setColor(QPalette::WindowText, QColor(farbe));
    p.setColor(QPalette::ButtonText, QColor(farbe));
    w->setPalette(p);
}

} // namespace

THauptform::THauptform(THilfe& hilfe, TMassquelle masse) : hilfe_(hilfe)
{
    setObjectName(QStringLiteral("Hauptform"));
    setWindowTitle(QStringLiteral("LUMIRAX"));

    // Before any Extras window, so that this window follows the model first.
    connect(&Modell, &TModell::geaendert, this, &THauptform::modell_zeigen);
    menue_erzeugen();
    erzeugung_ = masse(MainMenu1->sizeHint().height());

    fensterschrift_ = QFont(Textschrift);
    fensterschrift_.setStyleHint(QFont::SansSerif);
    fensterschrift_.setPixelSize(fensterschrift_pixel(erzeugung_.Pixel_pro_Zoll));
    setFont(fensterschrift_);
    MainMenu1->setFont(QGuiApplication::font());
    Skalierung = skalierung_fuer(erzeugung_.Pixel_pro_Zoll, fensterschrift_);

    glyphen_laden();
    komponenten_erzeugen();
    kleinen_schirm_einrichten();

    // The design bounds are only the restored bounds, centred on the screen.
    QSize normal(Skalierung(475), Skalierung(359));
    if (QScreen* schirm = QGuiApplication::primaryScreen())
        setGeometry(QStyle::alignedRect(Qt::LeftToRight, Qt::AlignCenter, normal, schirm->availableGeometry()));
    else
        resize(normal);
    setWindowState(Qt::WindowMaximized);

    FormCreate(this);
}

THauptform::~THauptform() = default;

int THauptform::Width() const
{
    return gezeigt_ ? frameGeometry().width() : erzeugung_.Width;
}

int THauptform::Height() const
{
    return gezeigt_ ? frameGeometry().height() : erzeugung_.Height;
}

int THauptform::ClientWidth() const
{
    return gezeigt_ ? Zeichenflaeche->width() : erzeugung_.ClientWidth;
}

int THauptform::ClientHeight() const
{
    return gezeigt_ ? Zeichenflaeche->height() : erzeugung_.ClientHeight;
}

TCanvas& THauptform::Canvas()
{
    return Zeichenflaeche->Canvas();
}

void THauptform::showEvent(QShowEvent* ereignis)
{
    if (!gezeigt_) {
        gezeigt_ = true;
        // A window manager maximizes the window and gives it a frame; where
        // none runs, the window is given the screen's free area itself. A
        // window manager that took the window over only after it was shown
        // (started together with the program) may leave it at its size: then
        // the window asks again.
        QTimer::singleShot(300, this, [this] {
            QScreen* schirm = screen();
            if (!schirm || !isMaximized() || frameGeometry().size() == schirm->availableGeometry().size()) return;
            if (fensterverwaltung_laeuft()) {
                setWindowState(Qt::WindowNoState);
                setWindowState(Qt::WindowMaximized);
            } else if (frameGeometry() == geometry()) {
                setGeometry(schirm->availableGeometry());
            }
        });
    }
    QMainWindow::showEvent(ereignis);
}

QFont THauptform::schrift(int pixel, bool fett) const
{
    QFont f(Textschrift);
    f.setStyleHint(QFont::SansSerif);
    f.setPixelSize(Skalierung(pixel));
    f.setBold(fett);
    return f;
}

void THauptform::platzieren(QWidget* w, int links, int oben, int breite, int hoehe)
{
    int rand = 0;
    if (auto* panel = qobject_cast<TPanel*>(w->parentWidget())) rand = panel->Rahmenbreite();
    w->setGeometry(Skalierung(links) + rand, Skalierung(oben) + rand, Skalierung(breite), Skalierung(hoehe));
}

QLabel* THauptform::label(TPanel* panel, const char* name, int links, int oben, int breite, int hoehe,
                          const QString& inhalt, const QFont& f, QRgb farbe)
{
    auto* l = new QLabel(panel);
    l->setObjectName(QLatin1String(name));
    l->setTextFormat(Qt::PlainText);
    l->setText(inhalt);
    l->setFont(f);
    l->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    schriftfarbe(l, farbe);
    platzieren(l, links, oben, breite, hoehe);
    // Liberation Sans sets some bold texts a little wider than the layout
    // allows; such a text is narrowed to its width instead of running past
    // the panel's edge.
    qreal text_breite = QFontMetricsF(f).horizontalAdvance(inhalt);
    // A translated caption is fitted once every control stands
    // (beschriftungen_einpassen).
    if (aktuelle_sprache() != QLatin1String("de")) text_breite = 0;
    if (text_breite > l->width() + 1) {
        QFont schmal = f;
        schmal.setStretch(static_cast<int>(100 * l->width() / text_breite));
        l->setFont(schmal);
    }
    if (l->sizeHint().height() > l->height()) l->resize(l->width(), l->sizeHint().height());
    return l;
}

void THauptform::beschriftungen_einpassen()
{
    // A caption longer than the German one it replaces takes the room to its
    // right up to the next control on its rows or the panel's edge; what
    // still does not fit is narrowed, as a German caption is.
    for (TPanel* panel : {Bild_menue, Winkel_Einstellfeld, Reflexionsvermoegen, DurchlaessigkeitsPanel}) {
        const QList<QWidget*> nachbarn = panel->findChildren<QWidget*>(Qt::FindDirectChildrenOnly);
        for (QLabel* l : panel->findChildren<QLabel*>(Qt::FindDirectChildrenOnly)) {
            const qreal text_breite = QFontMetricsF(l->font()).horizontalAdvance(l->text());
            if (text_breite <= l->width() + 1) continue;
            int grenze = panel->width() - panel->Rahmenbreite();
            for (QWidget* w : nachbarn) {
                const bool daneben = w != l && w->x() >= l->x() + l->width() && w->y() < l->y() + l->height() &&
                                     w->y() + w->height() > l->y();
                if (daneben) grenze = std::min(grenze, w->x() - 1);
            }
            l->resize(std::clamp(static_cast<int>(std::ceil(text_breite)) + 1, l->width(), grenze - l->x()),
                      l->height());
            if (text_breite > l->width() + 1) {
                QFont schmal = l->font();
                schmal.setStretch(static_cast<int>(100 * l->width() / text_breite));
                l->setFont(schmal);
            }
        }
    }
}

TPanel* THauptform::anzeige(TPanel* panel, const char* name, int links, int oben, int breite, int hoehe, const QFont& f)
{
    auto* p = new TPanel(panel, bsNone);
    p->setObjectName(QLatin1String(name));
    p->setFont(f);
    schriftfarbe(p, Schwarz);
    platzieren(p, links, oben, breite, hoehe);
    return p;
}

TPanel* THauptform::gruppe(const char* name, int links, int oben, int breite, int hoehe)
{
    auto* p = new TPanel(Zeichenflaeche, bsSingle);
    p->setObjectName(QLatin1String(name));
    platzieren(p, links, oben, breite, hoehe);
    return p;
}

void THauptform::menue_erzeugen()
{
    MainMenu1 = new TMainMenu(this);
    setMenuBar(MainMenu1);
    MainMenu1->setObjectName(QStringLiteral("MainMenu1"));
    // The menu belongs to the window, also where a desktop offers a global one.
    MainMenu1->setNativeMenuBar(false);

    auto eintrag = [this](QMenu* menue, const char* name, const QString& titel, void (THauptform::*handler)(QObject*)) {
        QAction* a = menue->addAction(titel);
        a->setObjectName(QLatin1String(name));
        connect(a, &QAction::triggered, this, [this, a, handler] { (this->*handler)(a); });
        return a;
    };
    auto menue = [this](const char* name, const QString& titel) {
        QMenu* m = MainMenu1->addMenu(titel);
        m->setObjectName(QLatin1String(name));
        m->menuAction()->setObjectName(QLatin1String(name));
        return m;
    };

    Datei1 = menue("Datei1", tr(" &Datei "));
    Neu1 = eintrag(Datei1, "Neu1", tr("&Reset"), &THauptform::Neu1Click);
    N2 = Datei1->addSeparator();
    N2->setObjectName(QStringLiteral("N2"));
    Beenden1 = eintrag(Datei1, "Beenden1", tr("&Beenden"), &THauptform::Beenden1Click);

    Bildeinstellung1 = menue("Bildeinstellung1", tr(" &Bild-Menü "));
    an1 = eintrag(Bildeinstellung1, "an1", tr("    &an"), &THauptform::an1Click);
    aus1 = eintrag(Bildeinstellung1, "aus1", tr("   a&us"), &THauptform::aus1Click);

    Reflexions1 = menue("Reflexions1", tr("Reflexionsvermögen"));
    Anzeigen1 = eintrag(Reflexions1, "Anzeigen1", tr("  &anzeigen"), &THauptform::Anzeigen1Click);
    aus2 = eintrag(Reflexions1, "aus2", tr("      a&us"), &THauptform::aus2Click);

    Reflexionsgrad1 = menue("Reflexionsgrad1", tr("Durchlässigkeit"));
    an2 = eintrag(Reflexionsgrad1, "an2", tr("anzeigen"), &THauptform::an2Click);
    aus3 = eintrag(Reflexionsgrad1, "aus3", tr("     aus"), &THauptform::aus3Click);

    TheorieHilfe1 = MainMenu1->addAction(tr("  Theorie / Hilfe"));
    TheorieHilfe1->setObjectName(QStringLiteral("TheorieHilfe1"));
    connect(TheorieHilfe1, &QAction::triggered, this, [this] { TheorieHilfe1Click(TheorieHilfe1); });

    extras_erzeugen();
}

void THauptform::komponenten_erzeugen()
{
    Zeichenflaeche = new TZeichenflaeche(this, [this] { FormPaint(this); });
    Zeichenflaeche->setObjectName(QStringLiteral("Zeichenflaeche"));
    setCentralWidget(Zeichenflaeche);

    bild_menue_erzeugen();
    winkel_einstellfeld_erzeugen();
    reflexionsvermoegen_erzeugen();
    durchlaessigkeit_erzeugen();
    if (aktuelle_sprache() != QLatin1String("de")) beschriftungen_einpassen();
    tabfolge_setzen();
    zugangstexte_setzen();

    Bild_menue->hide();
    Reflexionsvermoegen->hide();
}

void THauptform::bild_menue_erzeugen()
{
    Bild_menue = gruppe("Bild_menue", 152, 105, 130, 192);
    TPanel* p = Bild_menue;
    Label4 = label(p, "Label4", 1, 5, 43, 18, tr("Grafik"), schrift(15, true), Blau);
    Label2 = label(p, "Label2", 6, 32, 46, 16, tr("Drehen"), schrift(13, true), Schwarz);
    Label1 = label(p, "Label1", 6, 88, 60, 16, tr("Schieben"), schrift(13, true), Schwarz);
    Label3 = label(p, "Label3", 6, 163, 39, 16, tr("Größe"), schrift(13, true), Schwarz);
    Label5 = label(p, "Label5", 87, 9, 9, 19, QStringLiteral("x"), schrift(17, true), Schwarz);
    Label7 = label(p, "Label7", 87, 33, 9, 19, QStringLiteral("y"), schrift(17, true), Schwarz);
    Label6 = label(p, "Label6", 87, 57, 9, 19, QStringLiteral("z"), schrift(17, true), Schwarz);

    auto knopf = [this, p](const char* name, int links, int oben, const QString& aufschrift,
                           void (THauptform::*handler)(QObject*)) {
        auto* b = new TButton(aufschrift, p);
        b->setObjectName(QLatin1String(name));
        platzieren(b, links, oben, 25, 25);
        connect(b, &QPushButton::clicked, this, [this, b, handler] { (this->*handler)(b); });
        return b;
    };
    Button1 = knopf("Button1", 56, 3, QStringLiteral("+"), &THauptform::Button1Click);
    Button1->setFont(schrift(18, false));
    Button2 = knopf("Button2", 101, 3, QStringLiteral("-"), &THauptform::Button2Click);
    Button3 = knopf("Button3", 56, 27, QStringLiteral("+"), &THauptform::Button3Click);
    Button4 = knopf("Button4", 101, 27, QStringLiteral("-"), &THauptform::Button4Click);
    Button5 = knopf("Button5", 56, 51, QStringLiteral("+"), &THauptform::Button5Click);
    Button5->setToolTip(tr("Drehung um z-Achse"));
    Button6 = knopf("Button6", 101, 51, QStringLiteral("-"), &THauptform::Button6Click);

    auto bitknopf = [this, p](const char* name, int links, int oben, int breite, int hoehe,
                              void (THauptform::*handler)(QObject*)) {
        auto* b = new TBitBtn(p);
        b->setObjectName(QLatin1String(name));
        platzieren(b, links, oben, breite, hoehe);
        connect(b, &QPushButton::clicked, this, [this, b, handler] { (this->*handler)(b); });
        return b;
    };
    // Pictures drawn for the program, like the magnifiers: the arrows look
    // the same whichever fonts the system has. They stand where a caption
    // stood and, like one, do not move while pressed.
    BitBtn9 = bitknopf("BitBtn9", 78, 83, 25, 26, &THauptform::BitBtn9Click);
    BitBtn9->setGlyph(glyphe(QStringLiteral(":/glyphen/pfeil_hoch.xpm")), false);
    // One click on the left arrow is one step, like every other arrow.
    BitBtn10 = bitknopf("BitBtn10", 54, 108, 25, 24, &THauptform::BitBtn10Click);
    BitBtn10->setGlyph(glyphe(QStringLiteral(":/glyphen/pfeil_links.xpm")), false);
    BitBtn11 = bitknopf("BitBtn11", 102, 108, 25, 24, &THauptform::BitBtn11Click);
    BitBtn11->setGlyph(glyphe(QStringLiteral(":/glyphen/pfeil_rechts.xpm")), false);
    BitBtn12 = bitknopf("BitBtn12", 78, 130, 25, 26, &THauptform::BitBtn12Click);
    BitBtn12->setGlyph(glyphe(QStringLiteral(":/glyphen/pfeil_runter.xpm")), false);
    BitBtn1 = bitknopf("BitBtn1", 59, 163, 25, 25, &THauptform::BitBtn1Click);
    BitBtn1->setGlyph(glyphe(QStringLiteral(":/glyphen/vergroessern.xpm")));
    BitBtn2 = bitknopf("BitBtn2", 99, 163, 25, 25, &THauptform::BitBtn2Click);
    BitBtn2->setGlyph(glyphe(QStringLiteral(":/glyphen/verkleinern.xpm")));
}

QImage THauptform::glyphe(const QString& datei) const
{
    QImage bild(datei);
    if (Skalierung.M == Skalierung.D) return bild;
    // From one and a half times the design's size on, a picture drawn at
    // twice its size where there is one.
    QImage quelle = bild;
    const QString fein = QString(datei).replace(QLatin1String(".xpm"), QLatin1String("_2x.xpm"));
    if (2 * Skalierung.M >= 3 * Skalierung.D && QFile::exists(fein)) quelle = QImage(fein);
    // Whole pixels grow to blocks: the picture stays sharp.
    return quelle.scaled(Skalierung(bild.width()), Skalierung(bild.height()), Qt::IgnoreAspectRatio,
                         Qt::FastTransformation);
}

void THauptform::winkel_einstellfeld_erzeugen()
{
    Winkel_Einstellfeld = gruppe("Winkel_Einstellfeld", 320, 0, 130, 233);
    TPanel* p = Winkel_Einstellfeld;
    Label10 = label(p, "Label10", 8, 8, 66, 19, tr("WINKEL"), schrift(17, true), Blau);
    Label8 = label(p, "Label8", 16, 37, 53, 19, tr("Einfall:"), schrift(17, true), Blau);
    Panel1 = anzeige(p, "Panel1", 24, 61, 49, 25, fensterschrift_);
    Label9 = label(p, "Label9", 16, 94, 58, 19, tr("Ausfall:"), schrift(17, true), Blau);
    Panel2 = anzeige(p, "Panel2", 24, 117, 57, 25, fensterschrift_);

    ScrollBar1 = new TScrollBar(Qt::Vertical, p);
    ScrollBar1->setObjectName(QStringLiteral("ScrollBar1"));
    platzieren(ScrollBar1, 88, 5, 33, 145);
    regler_einrichten(ScrollBar1, Winkelregler, winkel_startposition());
    connect(ScrollBar1, &QScrollBar::valueChanged, this, [this] { ScrollBar1Change(ScrollBar1); });

    Label11 = label(p, "Label11", 5, 157, 114, 19, tr("Rel. Brechzahl"), schrift(17, true), Lila);
    Panel3 = anzeige(p, "Panel3", 35, 177, 65, 25, schrift(17, true));

    ScrollBar2 = new TScrollBar(Qt::Horizontal, p);
    ScrollBar2->setObjectName(QStringLiteral("ScrollBar2"));
    platzieren(ScrollBar2, 8, 206, 113, 21);
    regler_einrichten(ScrollBar2, Brechzahlregler, brechzahl_startposition());
    connect(ScrollBar2, &QScrollBar::valueChanged, this, [this] { ScrollBar2Change(ScrollBar2); });
}

void THauptform::reflexionsvermoegen_erzeugen()
{
    Reflexionsvermoegen = gruppe("Reflexionsvermoegen", 144, 0, 177, 89);
    TPanel* p = Reflexionsvermoegen;
    Label12 = label(p, "Label12", 8, 4, 165, 19, tr("Reflexionsvermögen:"), schrift(17, true), Lila);
    Label13 = label(p, "Label13", 16, 23, 151, 16, tr("E    senkr.    /    parallel "), schrift(13, true), Schwarz);
    Panel4 = anzeige(p, "Panel4", 24, 43, 65, 25, schrift(17, true));
    Panel5 = anzeige(p, "Panel5", 96, 43, 73, 25, schrift(17, true));
    Label14 = label(p, "Label14", 24, 70, 126, 16, tr("    zur Einfallsebene"), schrift(13, true), Schwarz);
}

void THauptform::durchlaessigkeit_erzeugen()
{
    DurchlaessigkeitsPanel = gruppe("DurchlaessigkeitsPanel", 0, 0, 145, 105);
    TPanel* p = DurchlaessigkeitsPanel;
    Label15 = label(p, "Label15", 8, 4, 123, 19, tr("Reflexionsgrad:"), schrift(17, true), Lila);
    Panel7 = anzeige(p, "Panel7", 72, 25, 65, 25, schrift(17, true));
    Label16 = label(p, "Label16", 8, 55, 127, 19, tr("Durchlässigkeit:"), schrift(17, true), Lila);
    Panel9 = anzeige(p, "Panel9", 4, 76, 65, 25, schrift(17, true));
    Panel8 = anzeige(p, "Panel8", 72, 75, 65, 25, schrift(17, true));
}

void THauptform::tabfolge_setzen()
{
    // The group panels order the groups; within a group the controls follow
    // their own order. Labels and readouts take no focus.
    const QWidget* folge[] = {BitBtn9, BitBtn10, BitBtn11, BitBtn12, Button1, Button3,    Button5,
                              Button4, Button6,  Button2,  BitBtn1,  BitBtn2, ScrollBar1, ScrollBar2};
    for (std::size_t i = 0; i + 1 < std::size(folge); ++i)
        setTabOrder(const_cast<QWidget*>(folge[i]), const_cast<QWidget*>(folge[i + 1]));
    for (QLabel* l : findChildren<QLabel*>()) l->setFocusPolicy(Qt::NoFocus);
}

QSize THauptform::platz_fuer_felder() const
{
    const QRect feste[] = {DurchlaessigkeitsPanel->geometry(), Bild_menue->geometry()};
    int hoehe = std::max(Winkel_Einstellfeld->height(), Reflexionsvermoegen->height());
    for (const QRect& r : feste) hoehe = std::max(hoehe, r.bottom() + 1);
    // The right panels stand at the right edge (FormCreate): widen until
    // they are clear of the left ones and of the left edge.
    for (int breite = 1;; ++breite) {
        const QRect winkel(breite - Winkel_Einstellfeld->width() - 8, 0, Winkel_Einstellfeld->width(),
                           Winkel_Einstellfeld->height());
        const QRect reflexion(winkel.x() - Reflexionsvermoegen->width(), 0, Reflexionsvermoegen->width(),
                              Reflexionsvermoegen->height());
        bool frei = reflexion.x() >= 0 && !feste[0].intersects(feste[1]);
        for (const QRect& r : feste)
            frei = frei && r.right() < breite && !r.intersects(winkel) && !r.intersects(reflexion);
        if (frei) return {breite, hoehe};
    }
}

void THauptform::kleinen_schirm_einrichten()
{
    const QSize noetig = platz_fuer_felder();
    if (erzeugung_.ClientWidth >= noetig.width() && erzeugung_.ClientHeight >= noetig.height()) return;
    // The panels and the picture as on a screen of that size: every control
    // can be scrolled to, by mouse and, following the focus, by keyboard.
    const int breite = std::max(erzeugung_.ClientWidth, noetig.width());
    const int hoehe = std::max(erzeugung_.ClientHeight, noetig.height());
    erzeugung_.Width += breite - erzeugung_.ClientWidth;
    erzeugung_.Height += hoehe - erzeugung_.ClientHeight;
    erzeugung_.ClientWidth = breite;
    erzeugung_.ClientHeight = hoehe;
    auto* rollbereich = new QScrollArea(this);
    rollbereich->setObjectName(QStringLiteral("Rollbereich"));
    rollbereich->setFrameShape(QFrame::NoFrame);
    takeCentralWidget();
    Zeichenflaeche->setFixedSize(breite, hoehe);
    rollbereich->setWidget(Zeichenflaeche);
    setCentralWidget(rollbereich);
}

void THauptform::FormCreate(QObject*)
{
    TAnsicht ansicht;
    grafik_vorbereiten(*this, Grafik, ansicht);
    {
        // Nothing is shown yet: the first paint draws the picture.
        const QSignalBlocker still(Modell);
        Modell.ansicht_setzen(ansicht);
    }
    hilfe_.HelpFile = "Hilfe0.hlp";
    Winkel_Einstellfeld->move(ClientWidth() - Winkel_Einstellfeld->width() - 8, 0);
    Reflexionsvermoegen->move(Winkel_Einstellfeld->x() - Reflexionsvermoegen->width(), 0);
    // Written before the window is shown: nothing to repaint yet.
    anzeigen_beschriften(false);
    Panel3->setCaption(text(Modell.einstellung().texte.Text_Brechzahl));
    gezeigte_positionen_ = std::pair{Modell.winkel_position(), Modell.brechzahl_position()};
    bild_beschreiben();
}

void THauptform::FormPaint(QObject*)
{
    szene_zeichnen(*this, Grafik, Modell.ansicht(), Modell.einstellung());
}
