// Panel commands, the menu with its access keys, the help and the exit.
#include "fenster_vorrichtung.h"

#include "toolkit/bitbtn.h"
#include "toolkit/mainmenu.h"
#include "toolkit/scrollbar.h"

#include <QAction>
#include <QMenu>
#include <QPushButton>

namespace {

using Fensterbefehle = FensterVorrichtung;

TEST_F(Fensterbefehle, An1PutsTheViewPanelInTheLowerRightCornerOfTheCurrentClientArea)
{
    form_->an1->trigger();
    QSize client = form_->Zeichenflaeche->size();
    EXPECT_TRUE(form_->Bild_menue->isVisible());
    EXPECT_EQ(form_->Bild_menue->geometry(), QRect(client.width() - 130, client.height() - 192, 130, 192));
    // Again while visible, after the window changed its size.
    form_->showNormal();
    form_->resize(520, 420);
    QCoreApplication::processEvents();
    client = form_->Zeichenflaeche->size();
    form_->an1->trigger();
    EXPECT_EQ(form_->Bild_menue->pos(), QPoint(client.width() - 130, client.height() - 192));
}

struct Panelbefehl {
    const char* zeigen;
    const char* verbergen;
    const char* panel;
};

TEST_F(Fensterbefehle, HidingAPanelRepaintsThePictureAndShowingAShownOneChangesNothing)
{
    const Panelbefehl tabelle[] = {
        {"an1", "aus1", "Bild_menue"},
        {"Anzeigen1", "aus2", "Reflexionsvermoegen"},
        {"an2", "aus3", "DurchlaessigkeitsPanel"},
    };
    for (const Panelbefehl& z : tabelle) {
        SCOPED_TRACE(z.panel);
        auto* zeigen = form_->findChild<QAction*>(z.zeigen);
        auto* verbergen = form_->findChild<QAction*>(z.verbergen);
        auto* panel = form_->findChild<TPanel*>(z.panel);
        zeigen->trigger();
        QCoreApplication::processEvents();
        EXPECT_TRUE(panel->isVisible());
        const QPoint ort = panel->pos();

        int vorher = gezeichnet();
        zeigen->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(gezeichnet(), vorher);
        EXPECT_EQ(panel->pos(), ort);

        vorher = gezeichnet();
        verbergen->trigger();
        QCoreApplication::processEvents();
        EXPECT_FALSE(panel->isVisible());
        EXPECT_EQ(gezeichnet(), vorher + 1);
        EXPECT_EQ(gezeigt(), gezeichnet());

        vorher = gezeichnet();
        verbergen->trigger();
        QCoreApplication::processEvents();
        EXPECT_EQ(gezeichnet(), vorher);
    }
}

TEST_F(Fensterbefehle, ReflectivityPanelAppearsWhereCreationPutIt)
{
    form_->Anzeigen1->trigger();
    EXPECT_EQ(form_->Reflexionsvermoegen->pos(), QPoint(640 - 315, 0));
    EXPECT_EQ(caption(form_->Panel4), "0.0920");
}

TEST_F(Fensterbefehle, MenuCaptionsAreExact)
{
    struct Zeile {
        const char* name;
        const char* text;
    };
    const Zeile tabelle[] = {
        {"Datei1", " &Datei "},
        {"Neu1", "&Reset"},
        {"Beenden1", "&Beenden"},
        {"Bildeinstellung1", " &Bild-Men\u00FC "},
        {"an1", "    &an"},
        {"aus1", "   a&us"},
        {"Reflexions1", "Reflexionsverm\u00F6gen"},
        {"Anzeigen1", "  &anzeigen"},
        {"aus2", "      a&us"},
        {"Reflexionsgrad1", "Durchl\u00E4ssigkeit"},
        {"an2", "anzeigen"},
        {"aus3", "     aus"},
        {"TheorieHilfe1", "  Theorie / Hilfe"},
    };
    QStringList leiste;
    for (QAction* a : form_->MainMenu1->actions()) leiste << a->objectName();
    EXPECT_EQ(leiste, QStringList({"Datei1", "Bildeinstellung1", "Reflexions1", "Reflexionsgrad1", "TheorieHilfe1",
                                   "Extras1"}));
    for (const Zeile& z : tabelle) {
        SCOPED_TRACE(z.name);
        auto* a = form_->findChild<QAction*>(z.name);
        ASSERT_NE(a, nullptr);
        EXPECT_EQ(a->text().toStdString(), z.text);
    }
    EXPECT_TRUE(form_->N2->isSeparator());
    EXPECT_EQ(form_->Datei1->actions(), QList<QAction*>({form_->Neu1, form_->N2, form_->Beenden1}));
    EXPECT_EQ(form_->TheorieHilfe1->menu(), nullptr);
}

QMenu* offenes_menue()
{
    return qobject_cast<QMenu*>(QApplication::activePopupWidget());
}

TEST_F(Fensterbefehle, AccessKeysOpenTheMenusAndChooseTheirItems)
{
    // Alt and the letter on the menu bar, the letter alone in the open menu.
    QTest::keyClick(form_.get(), Qt::Key_B, Qt::AltModifier);
    ASSERT_EQ(offenes_menue(), form_->Bildeinstellung1);
    QTest::keyClick(offenes_menue(), Qt::Key_A);
    EXPECT_TRUE(form_->Bild_menue->isVisible());
    EXPECT_EQ(offenes_menue(), nullptr);

    QTest::keyClick(form_.get(), Qt::Key_B, Qt::AltModifier);
    ASSERT_EQ(offenes_menue(), form_->Bildeinstellung1);
    QTest::keyClick(offenes_menue(), Qt::Key_U);
    EXPECT_FALSE(form_->Bild_menue->isVisible());

    ansicht_aendern([](TAnsicht& a) { a.Drehung_x = 35; });
    QTest::keyClick(form_.get(), Qt::Key_D, Qt::AltModifier);
    ASSERT_EQ(offenes_menue(), form_->Datei1);
    QTest::keyClick(offenes_menue(), Qt::Key_R);
    EXPECT_EQ(ansicht().Drehung_x, 10);

    // The reflectivity menu has no access key of its own; its items have.
    QTest::mouseClick(form_->MainMenu1, Qt::LeftButton, {},
                      form_->MainMenu1->actionGeometry(form_->Reflexions1->menuAction()).center());
    ASSERT_EQ(offenes_menue(), form_->Reflexions1);
    QTest::keyClick(offenes_menue(), Qt::Key_A);
    EXPECT_TRUE(form_->Reflexionsvermoegen->isVisible());
    QTest::mouseClick(form_->MainMenu1, Qt::LeftButton, {},
                      form_->MainMenu1->actionGeometry(form_->Reflexions1->menuAction()).center());
    ASSERT_EQ(offenes_menue(), form_->Reflexions1);
    QTest::keyClick(offenes_menue(), Qt::Key_U);
    EXPECT_FALSE(form_->Reflexionsvermoegen->isVisible());
}

TEST_F(Fensterbefehle, TheoryOpensTheContentsThenJumpsToInhalt)
{
    QTest::mouseClick(form_->MainMenu1, Qt::LeftButton, {},
                      form_->MainMenu1->actionGeometry(form_->TheorieHilfe1).center());
    EXPECT_EQ(anzeige_.Aufrufe,
              std::vector<std::string>({"Inhalt Hilfe0.hlp", "Makro Hilfe0.hlp JumpID(\"\",\"Inhalt\")"}));

    // No jump when the contents could not be opened.
    anzeige_.Aufrufe.clear();
    anzeige_.Inhalt_gelingt = false;
    form_->TheorieHilfe1->trigger();
    EXPECT_EQ(anzeige_.Aufrufe, std::vector<std::string>({"Inhalt Hilfe0.hlp"}));
}

TEST_F(Fensterbefehle, BeendenQuitsTheHelpAndClosesTheWindow)
{
    QTest::keyClick(form_.get(), Qt::Key_D, Qt::AltModifier);
    ASSERT_EQ(offenes_menue(), form_->Datei1);
    QTest::keyClick(offenes_menue(), Qt::Key_B);
    EXPECT_EQ(anzeige_.Aufrufe, std::vector<std::string>({"Beenden Hilfe0.hlp"}));
    EXPECT_FALSE(form_->isVisible());
}

TEST_F(Fensterbefehle, ClosingByTheFrameDoesNotQuitTheHelp)
{
    form_->close();
    EXPECT_FALSE(form_->isVisible());
    EXPECT_TRUE(anzeige_.Aufrufe.empty());
}

TEST_F(Fensterbefehle, TabVisitsTheControlsGroupByGroup)
{
    form_->an1->trigger();
    form_->BitBtn9->setFocus();
    QStringList besucht;
    for (int i = 0; i < 14; ++i) {
        QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
        besucht << QApplication::focusWidget()->objectName();
    }
    EXPECT_EQ(besucht,
              QStringList({"BitBtn10", "BitBtn11", "BitBtn12", "Button1", "Button3", "Button5", "Button4", "Button6",
                           "Button2", "BitBtn1", "BitBtn2", "ScrollBar1", "ScrollBar2", "BitBtn9"}));
}

} // namespace
