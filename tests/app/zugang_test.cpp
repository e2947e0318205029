// What a screen reader gets of the main window: the accessible tree with a
// name in words for every control, readout and panel, value texts that follow
// the inputs, and the change events that announce them.
#include "fenster_vorrichtung.h"

#include "toolkit/button.h"
#include "toolkit/mainmenu.h"
#include "toolkit/scrollbar.h"
#include "toolkit/zugang.h"

#include <QAccessible>
#include <QAction>
#include <QMenu>
#include <QMenuBar>
#include <QtGui/private/qguiapplication_p.h>
#include <qpa/qplatformaccessibility.h>
#include <qpa/qplatformintegration.h>

#include <algorithm>
#include <set>
#include <utility>
#include <vector>

namespace {

using Zugang = FensterVorrichtung;

bool hat_buchstaben(const QString& s)
{
    return std::any_of(s.begin(), s.end(), [](QChar c) { return c.isLetter(); });
}

struct Knoten {
    QAccessibleInterface* schnittstelle;
    QObject* objekt;
    QAccessible::Role rolle;
    QString name;
};

void sammeln(QAccessibleInterface* s, std::vector<Knoten>& knoten, int tiefe = 0)
{
    if (!s || tiefe > 30) return;
    knoten.push_back({s, s->object(), s->role(), s->text(QAccessible::Name)});
    for (int i = 0; i < s->childCount(); ++i) sammeln(s->child(i), knoten, tiefe + 1);
}

QAccessibleInterface* schnittstelle(QObject* o)
{
    return QAccessible::queryAccessibleInterface(o);
}

QString name(QObject* o)
{
    return schnittstelle(o)->text(QAccessible::Name);
}

QString beschreibung(QObject* o)
{
    return schnittstelle(o)->text(QAccessible::Description);
}

TEST_F(Zugang, EveryControlReadoutAndPanelInTheTreeHasANameInWords)
{
    form_->an1->trigger();
    form_->Anzeigen1->trigger();
    std::vector<Knoten> baum;
    sammeln(schnittstelle(form_.get()), baum);

    const std::set<QAccessible::Role> benannt = {
        QAccessible::PushButton, QAccessible::ScrollBar, QAccessible::StaticText, QAccessible::Grouping,
        QAccessible::Graphic,    QAccessible::MenuBar,   QAccessible::MenuItem,   QAccessible::PopupMenu,
        QAccessible::Client,     QAccessible::Window,
    };
    std::set<QObject*> erreicht;
    for (const Knoten& k : baum) {
        erreicht.insert(k.objekt);
        if (!benannt.count(k.rolle)) continue;
        // Separators are lines, not entries.
        if (auto* a = qobject_cast<QAction*>(k.objekt); a && a->isSeparator()) continue;
        EXPECT_TRUE(hat_buchstaben(k.name))
            << "role " << k.rolle << " of " << (k.objekt ? k.objekt->objectName().toStdString() : "?") << ": \""
            << k.name.toStdString() << "\"";
    }
    // The walk reached every control, readout and panel, each with its role.
    for (TPanel* p : form_->findChildren<TPanel*>()) {
        SCOPED_TRACE(p->objectName().toStdString());
        EXPECT_TRUE(erreicht.count(p));
        EXPECT_EQ(schnittstelle(p)->role(),
                  p->BorderStyle() == bsSingle ? QAccessible::Grouping : QAccessible::StaticText);
    }
    for (QWidget* w : form_->findChildren<QWidget*>()) {
        if (qobject_cast<TButton*>(w) || dynamic_cast<TScrollBar*>(w)) {
            SCOPED_TRACE(w->objectName().toStdString());
            EXPECT_TRUE(erreicht.count(w));
        }
    }
    EXPECT_TRUE(erreicht.count(form_->Zeichenflaeche));
    EXPECT_EQ(schnittstelle(form_->Zeichenflaeche)->role(), QAccessible::Graphic);
    // The menu entries keep their captions.
    EXPECT_EQ(form_->an1->text(), QStringLiteral("    &an"));
    EXPECT_EQ(form_->TheorieHilfe1->text(), QStringLiteral("  Theorie / Hilfe"));
}

struct Benennung {
    const char* objekt;
    const char* name;
    const char* beschreibung; // nullptr: not checked
};

TEST_F(Zugang, NamesAndValueTextsAtStart)
{
    const Benennung tabelle[] = {
        {"ScrollBar1", "Einfallswinkel", "0.0 bis 90.0 \u00B0, in Schritten von 0.1, Bild auf und ab 1.0"},
        {"ScrollBar2", "Relative Brechzahl", "0.01 bis 3.01, in Schritten von 0.01, Bild auf und ab 0.10"},
        {"Panel1", "Einfallswinkel 45.0 \u00B0", nullptr},
        {"Panel2", "Brechungswinkel 28.1 \u00B0", nullptr},
        {"Panel3", "Relative Brechzahl 1.50", nullptr},
        {"Panel4", "Reflexionsverm\u00F6gen senkrecht zur Einfallsebene 0.0920", nullptr},
        {"Panel5", "Reflexionsverm\u00F6gen parallel zur Einfallsebene 0.0085", nullptr},
        {"Panel7", "Reflexionsgrad 0.0502", nullptr},
        {"Panel8", "Durchl\u00E4ssigkeit 0.9498", nullptr},
        {"Panel9", "Summe aus Reflexionsgrad und Durchl\u00E4ssigkeit 1.0000", nullptr},
        {"Winkel_Einstellfeld", "Winkel", nullptr},
        {"Bild_menue", "Grafik", nullptr},
        {"Reflexionsvermoegen", "Reflexionsverm\u00F6gen", nullptr},
        {"DurchlaessigkeitsPanel", "Reflexionsgrad und Durchl\u00E4ssigkeit", nullptr},
        {"Button1", "Drehung um die x-Achse vergr\u00F6\u00DFern", nullptr},
        {"Button6", "Drehung um die z-Achse verkleinern", nullptr},
        {"BitBtn10", "Bild nach links schieben", nullptr},
        {"BitBtn9", "Bild nach oben schieben", nullptr},
        {"BitBtn1", "Bild vergr\u00F6\u00DFern", nullptr},
        {"BitBtn2", "Bild verkleinern", nullptr},
    };
    for (const Benennung& z : tabelle) {
        SCOPED_TRACE(z.objekt);
        QObject* o = form_->findChild<QObject*>(QLatin1String(z.objekt));
        ASSERT_NE(o, nullptr);
        EXPECT_EQ(name(o).toStdString(), z.name);
        if (z.beschreibung) {
            EXPECT_EQ(beschreibung(o).toStdString(), z.beschreibung);
        }
    }
    // The arrows' amplitudes at 45° and 1.50, by hand: w = √(2.25 − 0.5) =
    // 1.322876, r⊥ = −(w − cos)² / 1.25 = −0.303337, r∥ = (2.25 cos − w) /
    // (w + 2.25 cos) = 0.092013, t⊥ = (2 w cos − 1) / 1.25 = 0.696663,
    // t∥ = 3 cos / (w + 2.25 cos) = 0.728008.
    const QString bild = beschreibung(form_->Zeichenflaeche);
    for (const char* teil :
         {"Einfallswinkel 45.0 \u00B0", "Brechzahl 1.50", "Brechungswinkel 28.1 \u00B0", "Reflexionsgrad 0.0502",
          "r\u22A5 -0.3033", "r\u2225 0.0920", "t\u22A5 0.6967", "t\u2225 0.7280"})
        EXPECT_TRUE(bild.contains(QString::fromUtf8(teil))) << teil << " in " << bild.toStdString();
    // Also its text, which a screen reader's flat review reads.
    QAccessibleTextInterface* text = schnittstelle(form_->Zeichenflaeche)->textInterface();
    ASSERT_NE(text, nullptr);
    EXPECT_EQ(text->text(0, text->characterCount()), bild);
}

struct Regelwert {
    const char* objekt;
    double wert, min, max, schritt;
    // What a screen reader is to speak at start and after the steps below.
    const char* text_anfang;
    const char* text_danach;
};

TEST_F(Zugang, ScrollbarsGiveTheValueTheyStandForWithRangeAndStep)
{
    const Regelwert tabelle[] = {
        {"ScrollBar1", 45.0, 0.0, 90.0, 0.1, "45.0", "45.2"},
        {"ScrollBar2", 1.50, 0.01, 3.01, 0.01, "1.50", "1.52"},
    };
    for (const Regelwert& z : tabelle) {
        SCOPED_TRACE(z.objekt);
        auto* balken = form_->findChild<TScrollBar*>(QLatin1String(z.objekt));
        QAccessibleValueInterface* wert = schnittstelle(balken)->valueInterface();
        ASSERT_NE(wert, nullptr);
        EXPECT_EQ(schnittstelle(balken)->role(), QAccessible::ScrollBar);
        EXPECT_DOUBLE_EQ(wert->currentValue().toDouble(), z.wert);
        EXPECT_DOUBLE_EQ(wert->minimumValue().toDouble(), z.min);
        EXPECT_DOUBLE_EQ(wert->maximumValue().toDouble(), z.max);
        EXPECT_DOUBLE_EQ(wert->minimumStepSize().toDouble(), z.schritt);
        EXPECT_EQ(zugang_werttext(*balken), QLatin1String(z.text_anfang));
        // A value set from outside lands on the position it stands for.
        wert->setCurrentValue(z.wert + 3 * z.schritt);
        EXPECT_NEAR(balken->Position() * z.schritt, z.wert + 3 * z.schritt, 1e-9);
        // The steps a screen reader offers act as the keys do.
        QAccessibleActionInterface* aktionen = schnittstelle(balken)->actionInterface();
        ASSERT_NE(aktionen, nullptr);
        aktionen->doAction(QAccessibleActionInterface::decreaseAction());
        EXPECT_NEAR(wert->currentValue().toDouble(), z.wert + 2 * z.schritt, 1e-9);
        EXPECT_EQ(zugang_werttext(*balken), QLatin1String(z.text_danach));
#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
        // Where Qt hands object attributes over, the value text goes as "valuetext".
        QAccessibleAttributesInterface* merkmale = schnittstelle(balken)->attributesInterface();
        ASSERT_NE(merkmale, nullptr);
        const auto eigene = merkmale->attributeValue(QAccessible::Attribute::Custom).value<QHash<QString, QString>>();
        EXPECT_EQ(eigene.value(QStringLiteral("valuetext")), QLatin1String(z.text_danach));
#endif
    }
    EXPECT_EQ(form_->Panel1->Caption(), QStringLiteral("45.2 \u00B0"));
    EXPECT_EQ(form_->Panel3->Caption(), QStringLiteral("1.52"));
}

TEST_F(Zugang, MenuEntriesAreNamedByWhatTheyDoTheirCaptionsUnchanged)
{
    using TEintrag = QAction* THauptform::*;
    const struct {
        TEintrag eintrag;
        const char* beschriftung;
        const char* name;
    } tabelle[] = {
        {&THauptform::an1, "    &an", "Bild-Men\u00FC an"},
        {&THauptform::aus1, "   a&us", "Bild-Men\u00FC aus"},
        {&THauptform::Anzeigen1, "  &anzeigen", "Reflexionsverm\u00F6gen anzeigen"},
        {&THauptform::aus2, "      a&us", "Reflexionsverm\u00F6gen aus"},
        {&THauptform::an2, "anzeigen", "Durchl\u00E4ssigkeit anzeigen"},
        {&THauptform::aus3, "     aus", "Durchl\u00E4ssigkeit aus"},
        {&THauptform::TheorieHilfe1, "  Theorie / Hilfe", "Theorie / Hilfe"},
    };
    struct Eintrag {
        QAction* a;
        const char* beschriftung;
        const char* name;
    };
    std::vector<Eintrag> eintraege;
    for (const auto& z : tabelle) eintraege.push_back({form_.get()->*z.eintrag, z.beschriftung, z.name});
    // The menu bar's entries with their menus, whose captions only pad.
    eintraege.push_back({form_->Datei1->menuAction(), " &Datei ", "Datei"});
    eintraege.push_back({form_->Bildeinstellung1->menuAction(), " &Bild-Men\u00FC ", "Bild-Men\u00FC"});
    for (const Eintrag& z : eintraege) {
        QAction* a = z.a;
        SCOPED_TRACE(z.name);
        EXPECT_EQ(a->text().toStdString(), z.beschriftung);
        // As the menu hands its entry to a screen reader.
        QWidget* menue = nullptr;
        for (QObject* o : a->associatedObjects())
            if (qobject_cast<QMenu*>(o) || qobject_cast<QMenuBar*>(o)) menue = static_cast<QWidget*>(o);
        ASSERT_NE(menue, nullptr);
        QAccessibleInterface* m = schnittstelle(menue);
        QAccessibleInterface* kind = m->child(m->indexOfChild(schnittstelle(a)));
        ASSERT_NE(kind, nullptr);
        EXPECT_EQ(kind->object(), a);
        EXPECT_EQ(kind->text(QAccessible::Name).toStdString(), z.name);
        EXPECT_EQ(kind->role(), QAccessible::MenuItem);
        EXPECT_TRUE(static_cast<QWidget*>(kind->parent()->object())->actions().contains(a));
        // An entry of the bar leads on to its menu.
        if (a->menu()) {
            ASSERT_EQ(kind->childCount(), 1);
            EXPECT_EQ(kind->child(0)->object(), a->menu());
        }
    }
    // Pressed through the screen reader, an entry does what a click does.
    EXPECT_FALSE(form_->Bild_menue->isVisibleTo(form_.get()));
    schnittstelle(form_->an1)->actionInterface()->doAction(QAccessibleActionInterface::pressAction());
    EXPECT_TRUE(form_->Bild_menue->isVisibleTo(form_.get()));
}

struct Aenderung {
    const char* was;
    std::function<void(THauptform&)> tun;
    const char* winkeltext;
    const char* brechzahltext;
    const char* im_bild;
};

TEST_F(Zugang, ValueTextsAndThePictureFollowAngleAndIndex)
{
    const Aenderung folge[] = {
        {"angle one step",
         [](THauptform& f) {
             f.ScrollBar1->setFocus();
             QTest::keyClick(f.ScrollBar1, Qt::Key_Right);
         },
         "45.1 \u00B0", "1.50", "gebrochen"},
        {"index to its end",
         [](THauptform& f) {
             f.ScrollBar2->setFocus();
             QTest::keyClick(f.ScrollBar2, Qt::Key_End);
         },
         "45.1 \u00B0", "3.01", "gebrochen"},
        {"total reflection", [](THauptform& f) { f.ScrollBar2->setPosition(50); }, "45.1 \u00B0", "0.50",
         "total reflektiert"},
        {"equal indices", [](THauptform& f) { f.ScrollBar2->setPosition(100); }, "45.1 \u00B0", "1.00", "ungebrochen"},
        {"angle to zero",
         [](THauptform& f) {
             f.ScrollBar1->setFocus();
             QTest::keyClick(f.ScrollBar1, Qt::Key_Home);
         },
         "0.0 \u00B0", "1.00", "ungebrochen"},
        {"reset", [](THauptform& f) { f.Neu1->trigger(); }, "45.0 \u00B0", "1.50", "gebrochen"},
    };
    for (const Aenderung& z : folge) {
        SCOPED_TRACE(z.was);
        z.tun(*form_);
        EXPECT_EQ(schnittstelle(form_->ScrollBar1)->valueInterface()->currentValue().toDouble(),
                  std::stod(z.winkeltext));
        EXPECT_EQ(schnittstelle(form_->ScrollBar2)->valueInterface()->currentValue().toDouble(),
                  std::stod(z.brechzahltext));
        EXPECT_EQ(name(form_->Panel1).toStdString(), std::string("Einfallswinkel ") + z.winkeltext);
        EXPECT_EQ(name(form_->Panel3).toStdString(), std::string("Relative Brechzahl ") + z.brechzahltext);
        // Every readout's name ends in its current caption.
        for (TPanel* p : {form_->Panel2, form_->Panel4, form_->Panel5, form_->Panel7, form_->Panel8, form_->Panel9})
            EXPECT_EQ(name(p), p->Bedeutung() + " " + p->Caption()) << p->objectName().toStdString();
        const QString bild = beschreibung(form_->Zeichenflaeche);
        EXPECT_TRUE(bild.contains(QString::fromUtf8(z.im_bild))) << bild.toStdString();
        EXPECT_TRUE(bild.contains(QStringLiteral("Einfallswinkel ") + QString::fromUtf8(z.winkeltext)))
            << bild.toStdString();
        EXPECT_TRUE(bild.contains(QStringLiteral("Brechzahl ") + QString::fromUtf8(z.brechzahltext)))
            << bild.toStdString();
        EXPECT_TRUE(bild.contains(QStringLiteral("Reflexionsgrad ") + form_->Panel7->Caption())) << bild.toStdString();
    }
}

// The events of one action, recorded where the platform's bridge would get them.
class Ereignisse {
public:
    Ereignisse()
    {
        aktuell_ = this;
        vorher_ = QAccessible::installUpdateHandler(&aufzeichnen);
        // Offscreen there is no bridge; the platform's switch makes Qt send anyway.
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(true);
    }
    ~Ereignisse()
    {
        QGuiApplicationPrivate::platformIntegration()->accessibility()->setActive(false);
        QAccessible::installUpdateHandler(vorher_);
        aktuell_ = nullptr;
    }

    bool gesendet(QObject* o, QAccessible::Event art) const
    {
        return std::find(liste_.begin(), liste_.end(), std::make_pair(o, art)) != liste_.end();
    }
    std::vector<int> werte(QObject* o) const
    {
        std::vector<int> w;
        for (const auto& [objekt, wert] : werte_)
            if (objekt == o) w.push_back(wert);
        return w;
    }
    void leeren()
    {
        liste_.clear();
        werte_.clear();
    }

private:
    static void aufzeichnen(QAccessibleEvent* e)
    {
        aktuell_->liste_.emplace_back(e->object(), e->type());
        if (e->type() == QAccessible::ValueChanged)
            aktuell_->werte_.emplace_back(e->object(), static_cast<QAccessibleValueChangeEvent*>(e)->value().toInt());
    }

    static inline Ereignisse* aktuell_ = nullptr;
    QAccessible::UpdateHandler vorher_;
    std::vector<std::pair<QObject*, QAccessible::Event>> liste_;
    std::vector<std::pair<QObject*, int>> werte_;
};

TEST_F(Zugang, ChangesAreAnnouncedByEvents)
{
    form_->Anzeigen1->trigger();
    Ereignisse ereignisse;

    form_->ScrollBar1->setFocus();
    ereignisse.leeren();
    QTest::keyClick(form_->ScrollBar1, Qt::Key_Right);
    EXPECT_EQ(ereignisse.werte(form_->ScrollBar1), std::vector<int>({451}));
    for (QObject* o : {form_->Panel1, form_->Panel2, form_->Panel4, form_->Panel5, form_->Panel7, form_->Panel8})
        EXPECT_TRUE(ereignisse.gesendet(o, QAccessible::NameChanged)) << o->objectName().toStdString();
    // The picture's description follows without an event of its own: Orca 48
    // would read the whole picture on every step of a key repeat.
    EXPECT_FALSE(ereignisse.gesendet(form_->Zeichenflaeche, QAccessible::DescriptionChanged));
    EXPECT_NE(beschreibung(form_->Zeichenflaeche).indexOf(QStringLiteral("45.1")), -1);
    // The sum stays 1.0000: nothing to announce.
    EXPECT_FALSE(ereignisse.gesendet(form_->Panel9, QAccessible::NameChanged));

    form_->ScrollBar2->setFocus();
    ereignisse.leeren();
    QTest::keyClick(form_->ScrollBar2, Qt::Key_PageDown);
    EXPECT_EQ(ereignisse.werte(form_->ScrollBar2), std::vector<int>({160}));
    EXPECT_TRUE(ereignisse.gesendet(form_->Panel3, QAccessible::NameChanged));
    EXPECT_FALSE(ereignisse.gesendet(form_->Zeichenflaeche, QAccessible::DescriptionChanged));
    EXPECT_NE(beschreibung(form_->Zeichenflaeche).indexOf(QStringLiteral("1.60")), -1);
    EXPECT_FALSE(ereignisse.gesendet(form_->Panel1, QAccessible::NameChanged));
}

TEST_F(Zugang, SettledChangesAreSpokenOnceWithTheReadoutsTheyChanged)
{
    auto* ansage = form_->findChild<TAnsage*>();
    ASSERT_NE(ansage, nullptr);
    EXPECT_EQ(schnittstelle(ansage)->role(), QAccessible::Notification);
    Ereignisse ereignisse;
    std::vector<std::string> gesagt;
    QObject::connect(ansage, &TAnsage::angesagt, [&](const QString& t) { gesagt.push_back(t.toStdString()); });

    // A key repeat: the readouts once, where it ended, after it settled.
    form_->ScrollBar1->setFocus();
    for (int i = 0; i < 5; ++i) QTest::keyClick(form_->ScrollBar1, Qt::Key_Down);
    EXPECT_TRUE(gesagt.empty());
    EXPECT_FALSE(ereignisse.gesendet(ansage, QAccessible::ObjectShow));
    EXPECT_TRUE(QTest::qWaitFor([&] { return !gesagt.empty(); }, 2000));
    QTest::qWait(2 * TAnsage::Ruhe_ms);
    // Only the readouts shown, and only those that changed: not the index,
    // not the sum, not the hidden reflectivity panel.
    // asin(sin 45.5° / 1.5) = 28.39°; R = (0.09376 + 0.00790) / 2 = 0.0508.
    EXPECT_EQ(gesagt, std::vector<std::string>{"Einfallswinkel 45.5 \u00B0, Brechungswinkel 28.4 \u00B0, "
                                               "Reflexionsgrad 0.0508, Durchl\u00E4ssigkeit 0.9492"});
    EXPECT_TRUE(ereignisse.gesendet(ansage, QAccessible::ObjectShow));
    EXPECT_EQ(schnittstelle(ansage)->text(QAccessible::Name).toStdString(), gesagt.back());

    // The index: its readout first.
    gesagt.clear();
    form_->Anzeigen1->trigger();
    form_->ScrollBar2->setFocus();
    QTest::keyClick(form_->ScrollBar2, Qt::Key_Right);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !gesagt.empty(); }, 2000));
    ASSERT_EQ(gesagt.size(), 1u);
    // asin(sin 45.5° / 1.51) = 28.19°.
    EXPECT_EQ(gesagt[0].rfind("Relative Brechzahl 1.51, Brechungswinkel 28.2 \u00B0, Reflexionsverm\u00F6gen senkrecht",
                              0),
              0u)
        << gesagt[0];
}
} // namespace
