// The theory command with the real viewer and the book the build stages.
#include "app/hauptform.h"
#include "fenster_vorrichtung.h"
#include "help/seiten.h"
#include "toolkit/hilfefenster.h"

#include <QCoreApplication>
#include <QTextBrowser>

#include <gtest/gtest.h>

namespace {

class HilfeImFenster : public testing::Test {
protected:
    void SetUp() override
    {
        const TFenstermasse masse = masse_648();
        form_.reset(new THauptform(hilfe_, [masse](int) { return masse; }));
        viewer_.besitzer_setzen(form_.get());
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        ASSERT_TRUE(aktivieren(form_.get()));
    }

    THilfefenster viewer_{hilfeverzeichnisse(QCoreApplication::applicationDirPath())};
    THilfe hilfe_{viewer_};
    std::unique_ptr<THauptform> form_;
};

TEST_F(HilfeImFenster, TheoryOpensTheBookOverTheMainWindow)
{
    form_->TheorieHilfe1->trigger();
    ASSERT_NE(viewer_.Fenster(), nullptr);
    EXPECT_TRUE(viewer_.Fenster()->isVisible());
    EXPECT_TRUE(viewer_.Seite()->toPlainText().contains(QStringLiteral("Die Seiten dieses Buches")));
    EXPECT_EQ(viewer_.Fenster()->windowTitle(), QStringLiteral("LUMIRAX \u2013 Inhalt"));
    const QRect hilfe = viewer_.Fenster()->frameGeometry();
    EXPECT_TRUE(hilfe.intersects(form_->frameGeometry()));
    EXPECT_NE(hilfe.topLeft(), QPoint(0, 0));

    // Beenden closes the viewer with the window.
    form_->Beenden1->trigger();
    EXPECT_FALSE(viewer_.Fenster()->isVisible());
}

// The teachers' part opens only through its own entry in Extras: no page of
// the students' leads there.
TEST_F(HilfeImFenster, TeachersPartOpensThroughItsOwnEntry)
{
    form_->Lehrkraefte1->trigger();
    ASSERT_NE(viewer_.Fenster(), nullptr);
    EXPECT_TRUE(viewer_.Fenster()->isVisible());
    EXPECT_EQ(viewer_.Fenster()->windowTitle(),
              QStringLiteral("LUMIRAX \u2013 ") + QString::fromUtf8(Lehrerseite.titel));
    EXPECT_TRUE(viewer_.Seite()->toPlainText().contains(QStringLiteral("L\u00F6sungen der Aufgaben")));
}

} // namespace
