// A main window built as at program start, with the sizes of a maximized
// window given by the test and a help viewer that records what it is asked.
#pragma once

#include "app/hauptform.h"
#include "app/zeichenflaeche.h"
#include "optics/zustand.h"
#include "toolkit/hilfe.h"
#include "toolkit/panel.h"
#include "view/ersatzfenster.h"

#include <QTest>

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

class AufzeichnendeHilfe : public THilfeanzeige {
public:
    std::vector<std::string> Aufrufe;
    bool Inhalt_gelingt = true;

    bool inhalt_zeigen(const std::string& datei) override
    {
        Aufrufe.push_back("Inhalt " + datei);
        return Inhalt_gelingt;
    }
    bool makro_ausfuehren(const std::string& datei, const std::string& makro) override
    {
        Aufrufe.push_back("Makro " + datei + " " + makro);
        return true;
    }
    bool beenden(const std::string& datei) override
    {
        Aufrufe.push_back("Beenden " + datei);
        return true;
    }
};

// A maximized window of outer size breite × hoehe, with the frame of the
// window stand-in.
inline TFenstermasse maximiert(int breite, int hoehe, int pixel_pro_zoll = 120)
{
    const auto& r = TErsatzfenster::Rahmen;
    return {breite, hoehe, r.client_breite(breite), r.client_hoehe(hoehe, r.Menue), pixel_pro_zoll};
}

inline TFenstermasse masse_648()
{
    return maximiert(648, 488);
}

// Makes a shown window the active one, as a click on it would, and waits
// until the platform says so: keys go to the active window's focus widget.
// Activations still pending from windows just shown are delivered first, so
// that none of them takes the activation away afterwards.
[[nodiscard]] inline bool aktivieren(QWidget* fenster)
{
    QCoreApplication::processEvents();
    fenster->activateWindow();
    if (!QTest::qWaitForWindowActive(fenster)) return false;
    QCoreApplication::processEvents();
    return fenster->isActiveWindow();
}

class FensterVorrichtung : public testing::Test {
protected:
    void erzeugen(TFenstermasse masse = masse_648())
    {
        form_.reset(new THauptform(hilfe_, [masse](int) { return masse; }));
    }

    void zeigen()
    {
        form_->show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(form_.get()));
        ASSERT_TRUE(aktivieren(form_.get()));
        QCoreApplication::processEvents();
    }

    void SetUp() override
    {
        erzeugen();
        zeigen();
    }

    int gezeichnet() const { return form_->Zeichenflaeche->gezeichnete_bilder(); }
    int gezeigt() const { return form_->Zeichenflaeche->gezeigte_bilder(); }

    std::string caption(TPanel* p) const { return p->Caption().toStdString(); }

    const TAnsicht& ansicht() const { return form_->Modell.ansicht(); }
    const QImage& bild() const { return form_->Grafik.Bildpuffer->Bild(); }
    // The model's view changed as no button changes it, to see Reset bring
    // it back.
    template <class Aenderung>
    void ansicht_aendern(Aenderung aenderung)
    {
        TAnsicht a = ansicht();
        aenderung(a);
        form_->Modell.ansicht_setzen(a);
    }

    AufzeichnendeHilfe anzeige_;
    THilfe hilfe_{anzeige_};
    std::unique_ptr<THauptform> form_;
};
