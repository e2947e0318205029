// The window used from the keyboard alone: the scrollbars' steps, buttons
// clicked by Space and Enter, the menu bar reached by Alt or F10, the focus
// frame of a scrollbar, and one walk through the whole tab order.
#include "fenster_vorrichtung.h"

#include "toolkit/bitbtn.h"
#include "toolkit/button.h"
#include "toolkit/mainmenu.h"
#include "toolkit/scrollbar.h"

#include <QAction>
#include <QKeySequence>
#include <QMenu>
#include <QSignalSpy>

#include <cmath>
#include <functional>

namespace {

class Tastatur : public FensterVorrichtung {
protected:
    void SetUp() override
    {
        FensterVorrichtung::SetUp();
        form_->an1->trigger();
        QCoreApplication::processEvents();
    }

    // The key goes where a real one would: to the widget with the focus.
    void taste(Qt::Key k, Qt::KeyboardModifiers mod = Qt::NoModifier)
    {
        QWidget* ziel = QApplication::focusWidget();
        ASSERT_NE(ziel, nullptr);
        QTest::keyClick(ziel, k, mod);
    }

    QString fokus() const
    {
        QWidget* w = QApplication::focusWidget();
        return w ? w->objectName() : QStringLiteral("(keiner)");
    }
};

std::string tastenname(Qt::Key k)
{
    return QKeySequence(k).toString().toStdString();
}

struct Schritt {
    const char* schieber;
    Qt::Key taste;
    int position;
    const char* anzeige; // Panel1 for the angle, Panel3 for the index
};

TEST_F(Tastatur, ScrollbarKeysStepTowardsMaxOnRightAndDownAndReachTheEnds)
{
    const Schritt tabelle[] = {
        {"ScrollBar1", Qt::Key_Right, 451, "45.1 \u00B0"},
        {"ScrollBar1", Qt::Key_Down, 451, "45.1 \u00B0"},
        {"ScrollBar1", Qt::Key_Left, 449, "44.9 \u00B0"},
        {"ScrollBar1", Qt::Key_Up, 449, "44.9 \u00B0"},
        {"ScrollBar1", Qt::Key_PageDown, 460, "46.0 \u00B0"},
        {"ScrollBar1", Qt::Key_PageUp, 440, "44.0 \u00B0"},
        {"ScrollBar1", Qt::Key_Home, 0, "0.0 \u00B0"},
        {"ScrollBar1", Qt::Key_End, 900, "90.0 \u00B0"},
        {"ScrollBar2", Qt::Key_Right, 151, "1.51"},
        {"ScrollBar2", Qt::Key_Down, 151, "1.51"},
        {"ScrollBar2", Qt::Key_Left, 149, "1.49"},
        {"ScrollBar2", Qt::Key_Up, 149, "1.49"},
        {"ScrollBar2", Qt::Key_PageDown, 160, "1.60"},
        {"ScrollBar2", Qt::Key_PageUp, 140, "1.40"},
        {"ScrollBar2", Qt::Key_Home, 1, "0.01"},
        {"ScrollBar2", Qt::Key_End, 301, "3.01"},
    };
    for (const Schritt& z : tabelle) {
        SCOPED_TRACE(std::string(z.schieber) + " " + tastenname(z.taste));
        form_->Neu1->trigger();
        auto* schieber = form_->findChild<TScrollBar*>(z.schieber);
        schieber->setFocus();
        int vorher = gezeichnet();
        taste(z.taste);
        EXPECT_EQ(schieber->Position(), z.position);
        TPanel* anzeige = schieber == form_->ScrollBar1 ? form_->Panel1 : form_->Panel3;
        EXPECT_EQ(caption(anzeige), z.anzeige);
        EXPECT_EQ(gezeichnet(), vorher + 1);
    }
}

// Everything a view button can change, to see that a key did what a click does.
struct Ansicht {
    int dx, dy, dz;
    double vx, vy, g;
    bool operator==(const Ansicht&) const = default;
};

Ansicht knopfwerte(const TAnsicht& a)
{
    return {a.Drehung_x, a.Drehung_y, a.Drehung_z, a.Verschiebung_x, a.Verschiebung_y, a.Groesse};
}

TEST_F(Tastatur, SpaceReturnAndEnterEachClickAFocusedButtonOnce)
{
    const char* knoepfe[] = {"Button1", "Button2",  "Button3",  "Button4",  "Button5", "Button6",
                             "BitBtn9", "BitBtn10", "BitBtn11", "BitBtn12", "BitBtn1", "BitBtn2"};
    for (const char* name : knoepfe) {
        SCOPED_TRACE(name);
        auto* knopf = form_->findChild<TButton*>(name);
        ASSERT_NE(knopf, nullptr);
        // What two clicks do, then the same by keyboard.
        form_->Neu1->trigger();
        knopf->click();
        knopf->click();
        const Ansicht zwei_klicks = knopfwerte(ansicht());
        form_->Neu1->trigger();
        knopf->setFocus();
        QSignalSpy geklickt(knopf, &QAbstractButton::clicked);
        int vorher = gezeichnet();
        taste(Qt::Key_Space);
        EXPECT_EQ(gezeichnet(), vorher + 1);
        taste(Qt::Key_Return);
        EXPECT_EQ(gezeichnet(), vorher + 2);
        EXPECT_EQ(knopfwerte(ansicht()), zwei_klicks);
        // A third step may reach a limit and draw nothing; it is still one
        // click.
        taste(Qt::Key_Enter, Qt::KeypadModifier);
        EXPECT_EQ(geklickt.count(), 3);
        EXPECT_EQ(fokus(), QString::fromLatin1(name));
    }
}

QMenu* offenes_menue()
{
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

TEST_F(Tastatur, AltAloneOrF10PutsTheFocusOnTheMenuBarTheArrowsWalkItEscapeLeaves)
{
    TMainMenu* leiste = form_->MainMenu1;
    const QImage ohne_fokus = leiste->grab().toImage();
    for (Qt::Key eingang : {Qt::Key_Alt, Qt::Key_F10}) {
        SCOPED_TRACE(tastenname(eingang));
        form_->ScrollBar2->setFocus();
        taste(eingang);
        EXPECT_EQ(fokus(), QStringLiteral("MainMenu1"));
        EXPECT_EQ(leiste->activeAction(), form_->Datei1->menuAction());
        // The marked menu shows, though none is open.
        EXPECT_EQ(offenes_menue(), nullptr);
        EXPECT_NE(leiste->grab().toImage(), ohne_fokus);

        taste(Qt::Key_Right);
        EXPECT_EQ(leiste->activeAction(), form_->Bildeinstellung1->menuAction());
        taste(Qt::Key_Right);
        taste(Qt::Key_Right);
        taste(Qt::Key_Right);
        EXPECT_EQ(leiste->activeAction(), form_->TheorieHilfe1);
        taste(Qt::Key_Left);
        taste(Qt::Key_Left);
        taste(Qt::Key_Left);
        EXPECT_EQ(leiste->activeAction(), form_->Bildeinstellung1->menuAction());
        taste(Qt::Key_Down);
        ASSERT_EQ(offenes_menue(), form_->Bildeinstellung1);
        // Escape closes the menu first, then leaves the bar.
        QTest::keyClick(offenes_menue(), Qt::Key_Escape);
        EXPECT_EQ(offenes_menue(), nullptr);
        taste(Qt::Key_Escape);
        EXPECT_EQ(fokus(), QStringLiteral("ScrollBar2"));
        EXPECT_EQ(leiste->activeAction(), nullptr);
        EXPECT_EQ(leiste->grab().toImage(), ohne_fokus);
        EXPECT_EQ(form_->ScrollBar2->Position(), 150);
    }
    // Pressed again, Alt and F10 give the focus back as well.
    for (Qt::Key eingang : {Qt::Key_Alt, Qt::Key_F10}) {
        SCOPED_TRACE(tastenname(eingang));
        form_->ScrollBar1->setFocus();
        taste(eingang);
        ASSERT_EQ(fokus(), QStringLiteral("MainMenu1"));
        taste(eingang);
        EXPECT_EQ(fokus(), QStringLiteral("ScrollBar1"));
    }
}

TEST_F(Tastatur, MenuCommandsByKeyboardAlone)
{
    // F10, walk to "Reflexionsvermögen", open it, choose the first item.
    form_->ScrollBar1->setFocus();
    taste(Qt::Key_F10);
    taste(Qt::Key_Right);
    taste(Qt::Key_Right);
    taste(Qt::Key_Down);
    ASSERT_EQ(offenes_menue(), form_->Reflexions1);
    QTest::keyClick(offenes_menue(), Qt::Key_Return);
    EXPECT_TRUE(form_->Reflexionsvermoegen->isVisible());
    // "Theorie / Hilfe" has no menu: Enter on the bar opens the help.
    taste(Qt::Key_Alt);
    for (int i = 0; i < 4; ++i) taste(Qt::Key_Right);
    taste(Qt::Key_Return);
    EXPECT_EQ(anzeige_.Aufrufe,
              std::vector<std::string>({"Inhalt Hilfe0.hlp", "Makro Hilfe0.hlp JumpID(\"\",\"Inhalt\")"}));
}

// Relative luminance and contrast ratio of two colours, as accessibility
// guidelines define them.
double leuchtdichte(QColor c)
{
    auto kanal = [](double v) {
        v /= 255.0;
        return v <= 0.03928 ? v / 12.92 : std::pow((v + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * kanal(c.red()) + 0.7152 * kanal(c.green()) + 0.0722 * kanal(c.blue());
}

double kontrast(QColor a, QColor b)
{
    double la = leuchtdichte(a), lb = leuchtdichte(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

TEST_F(Tastatur, AFocusedScrollbarShowsAFrameOfAtLeastThreeToOneContrast)
{
    TPanel* feld = form_->Winkel_Einstellfeld;
    form_->BitBtn9->setFocus();
    const QImage ohne = feld->grab().toImage();
    for (TScrollBar* schieber : {form_->ScrollBar1, form_->ScrollBar2}) {
        SCOPED_TRACE(schieber->objectName().toStdString());
        schieber->setFocus();
        const QImage mit = feld->grab().toImage();
        const QRect r = schieber->geometry();
        // Across each edge's middle: the panel outside, the frame, the scrollbar inside.
        struct Kante {
            QPoint rahmen, aussen, innen;
        };
        const int b = TScrollBar::Fokusrahmen;
        const QPoint mitte = r.center();
        const Kante kanten[] = {
            {{r.left(), mitte.y()}, {r.left() - 1, mitte.y()}, {r.left() + b, mitte.y()}},
            {{r.right(), mitte.y()}, {r.right() + 1, mitte.y()}, {r.right() - b, mitte.y()}},
            {{mitte.x(), r.top()}, {mitte.x(), r.top() - 1}, {mitte.x(), r.top() + b}},
            {{mitte.x(), r.bottom()}, {mitte.x(), r.bottom() + 1}, {mitte.x(), r.bottom() - b}},
        };
        for (const Kante& k : kanten) {
            const QColor rahmen = mit.pixelColor(k.rahmen);
            EXPECT_GE(kontrast(rahmen, mit.pixelColor(k.aussen)), 3.0) << k.rahmen.x() << "," << k.rahmen.y();
            EXPECT_GE(kontrast(rahmen, mit.pixelColor(k.innen)), 3.0) << k.rahmen.x() << "," << k.rahmen.y();
            // Without the focus the edge is the scrollbar's own, of low contrast.
            EXPECT_LT(kontrast(ohne.pixelColor(k.rahmen), ohne.pixelColor(k.aussen)), 3.0);
        }
        // Only the focused scrollbar changed.
        const TScrollBar* anderer = schieber == form_->ScrollBar1 ? form_->ScrollBar2 : form_->ScrollBar1;
        EXPECT_EQ(mit.copy(anderer->geometry()), ohne.copy(anderer->geometry()));
        EXPECT_NE(mit.copy(r), ohne.copy(r));
    }
    // With the focus on a button again, the panel is as it was.
    form_->Button1->setFocus();
    EXPECT_EQ(feld->grab().toImage(), ohne);
}

TEST_F(Tastatur, TheFocusIsVisibleOnEveryControlTheTabKeyReaches)
{
    // Reached by Tab, as from the keyboard: each control with the focus, then
    // the same control after the focus moved on.
    form_->BitBtn9->setFocus();
    taste(Qt::Key_Tab, Qt::ShiftModifier);
    taste(Qt::Key_Tab);
    for (int i = 0; i < 14; ++i) {
        QWidget* w = QApplication::focusWidget();
        ASSERT_NE(w, nullptr);
        SCOPED_TRACE(w->objectName().toStdString());
        const QImage mit = w->grab().toImage();
        taste(Qt::Key_Tab);
        ASSERT_NE(QApplication::focusWidget(), w);
        const QImage ohne = w->grab().toImage();
        ASSERT_EQ(mit.size(), ohne.size());
        // Pixels the focus changed, with at least 3:1 against the panel the
        // control sits on, enough of them to outline the control.
        const QColor umgebung = w->parentWidget()->palette().color(QPalette::Button);
        int deutlich = 0;
        for (int y = 0; y < mit.height(); ++y)
            for (int x = 0; x < mit.width(); ++x)
                if (mit.pixel(x, y) != ohne.pixel(x, y) && kontrast(mit.pixelColor(x, y), umgebung) >= 3.0) ++deutlich;
        EXPECT_GE(deutlich, w->width() + w->height());
    }
}

struct Tabhalt {
    const char* name;
    Qt::Key taste;
    std::function<void(Ansicht&, int&, int&)> wirkung;
};

TEST_F(Tastatur, TheWholeTabOrderByKeyboardEachControlPressedOnce)
{
    const Tabhalt folge[] = {
        {"BitBtn9", Qt::Key_Space, [](Ansicht& a, int&, int&) { a.vy += 5; }},
        {"BitBtn10", Qt::Key_Return, [](Ansicht& a, int&, int&) { a.vx -= 5; }},
        {"BitBtn11", Qt::Key_Space, [](Ansicht& a, int&, int&) { a.vx += 5; }},
        {"BitBtn12", Qt::Key_Return, [](Ansicht& a, int&, int&) { a.vy -= 5; }},
        {"Button1", Qt::Key_Space, [](Ansicht& a, int&, int&) { a.dx += 5; }},
        {"Button3", Qt::Key_Return, [](Ansicht& a, int&, int&) { a.dy += 5; }},
        {"Button5", Qt::Key_Space, [](Ansicht& a, int&, int&) { a.dz += 5; }},
        {"Button4", Qt::Key_Return, [](Ansicht& a, int&, int&) { a.dy -= 5; }},
        {"Button6", Qt::Key_Space, [](Ansicht& a, int&, int&) { a.dz -= 5; }},
        {"Button2", Qt::Key_Return, [](Ansicht& a, int&, int&) { a.dx -= 5; }},
        {"BitBtn1", Qt::Key_Space, [](Ansicht& a, int&, int&) { a.g += 5; }},
        {"BitBtn2", Qt::Key_Return, [](Ansicht& a, int&, int&) { a.g -= 5; }},
        {"ScrollBar1", Qt::Key_Right, [](Ansicht&, int& p1, int&) { p1 += 1; }},
        {"ScrollBar2", Qt::Key_Left, [](Ansicht&, int&, int& p2) { p2 -= 1; }},
    };
    form_->BitBtn9->setFocus();
    Ansicht erwartet = knopfwerte(ansicht());
    int p1 = form_->ScrollBar1->Position(), p2 = form_->ScrollBar2->Position();
    for (const Tabhalt& halt : folge) {
        SCOPED_TRACE(halt.name);
        ASSERT_EQ(fokus(), QString::fromLatin1(halt.name));
        int vorher = gezeichnet();
        taste(halt.taste);
        halt.wirkung(erwartet, p1, p2);
        EXPECT_EQ(knopfwerte(ansicht()), erwartet);
        EXPECT_EQ(form_->ScrollBar1->Position(), p1);
        EXPECT_EQ(form_->ScrollBar2->Position(), p2);
        EXPECT_EQ(gezeichnet(), vorher + 1);
        taste(Qt::Key_Tab);
    }
    EXPECT_EQ(fokus(), QStringLiteral("BitBtn9"));
}

} // namespace
