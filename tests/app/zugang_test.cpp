// What a screen reader gets of the main window: the accessible tree with a
// name in words for every control, readout and panel, value texts that follow
// the inputs, and the change events that announce them.
#include "fenster_vorrichtung.h"

#include "toolkit/button.h"
#include "toolkit/mainmenu.h"
#include "toolkit/scrollbar.h"

#include <QAccessible>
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
        {"ScrollBar1", "Einfallswinkel", "45.0 \u00B0"},
        {"ScrollBar2", "Relative Brechzahl", "1.50"},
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
    const QString bild = beschreibung(form_->Zeichenflaeche);
    for (const char* teil :
         {"Einfallswinkel 45.0 \u00B0", "Brechzahl 1.50", "Brechungswinkel 28.1 \u00B0", "Reflexionsgrad 0.0502"})
        EXPECT_TRUE(bild.contains(QString::fromUtf8(teil))) << teil << " in " << bild.toStdString();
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
        EXPECT_EQ(beschreibung(form_->ScrollBar1).toStdString(), z.winkeltext);
        EXPECT_EQ(beschreibung(form_->ScrollBar2).toStdString(), z.brechzahltext);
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
    EXPECT_TRUE(ereignisse.gesendet(form_->ScrollBar1, QAccessible::DescriptionChanged));
    for (QObject* o : {form_->Panel1, form_->Panel2, form_->Panel4, form_->Panel5, form_->Panel7, form_->Panel8})
        EXPECT_TRUE(ereignisse.gesendet(o, QAccessible::NameChanged)) << o->objectName().toStdString();
    EXPECT_TRUE(ereignisse.gesendet(form_->Zeichenflaeche, QAccessible::DescriptionChanged));
    // The sum stays 1.0000: nothing to announce.
    EXPECT_FALSE(ereignisse.gesendet(form_->Panel9, QAccessible::NameChanged));

    form_->ScrollBar2->setFocus();
    ereignisse.leeren();
    QTest::keyClick(form_->ScrollBar2, Qt::Key_PageDown);
    EXPECT_EQ(ereignisse.werte(form_->ScrollBar2), std::vector<int>({160}));
    EXPECT_TRUE(ereignisse.gesendet(form_->ScrollBar2, QAccessible::DescriptionChanged));
    EXPECT_TRUE(ereignisse.gesendet(form_->Panel3, QAccessible::NameChanged));
    EXPECT_TRUE(ereignisse.gesendet(form_->Zeichenflaeche, QAccessible::DescriptionChanged));
    EXPECT_FALSE(ereignisse.gesendet(form_->Panel1, QAccessible::NameChanged));
}

} // namespace
