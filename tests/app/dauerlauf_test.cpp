// Long runs of random user actions on the real window. After every action the
// state must lie within what the handlers allow, every readout must show the
// state formatted here on its own, the window must show exactly the bitmap's
// picture, and that must be the picture of the pass drawn whole on a fresh
// bitmap; after Reset the bitmap holds the start picture again.
// A failure names the seed and the last actions.
#include "fenster_vorrichtung.h"

#include "app/kurvenfenster.h"
#include "app/polarisationsfenster.h"
#include "app/stoffefenster.h"
#include "optics/anzeige.h"
#include "toolkit/bitbtn.h"
#include "toolkit/scrollbar.h"
#include "view/ansichtsschritte.h"
#include "view/ersatzfenster.h"
#include "view/projektion.h"
#include "view/szene.h"

#include <QAction>
#include <QBackingStore>
#include <QClipboard>
#include <QFile>
#include <QKeyEvent>
#include <QPushButton>
#include <QTemporaryDir>
#include <QWindow>

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <deque>
#include <functional>
#include <random>
#include <sstream>
#include <vector>

namespace {

#if defined(__SANITIZE_ADDRESS__)
constexpr int Aktionen_im_Dauerlauf = 20000;
#else
constexpr int Aktionen_im_Dauerlauf = 100000;
#endif

std::string formatiert(double wert, int breite, int stellen)
{
    char text[64];
    std::snprintf(text, sizeof text, "%*.*f", breite, stellen, wert);
    return text;
}

class Dauerlauf : public FensterVorrichtung {
protected:
    void SetUp() override
    {
        FensterVorrichtung::SetUp();
        start_bild_ = bild().copy();
        ASSERT_TRUE(ordner_.isValid());
        // The file dialog answers at once: a file now and then, else Cancel.
        form_->Dialoge.speichern_unter = [this](const QString&, const QString&, const QString&, const QString&,
                                                const std::function<void(const QString&)>& weiter) {
            datei_ = zahl(0, 7) == 0 ? ordner_.filePath(QStringLiteral("datei")) : QString();
            merken(datei_.isEmpty() ? "  cancelled" : "  saved");
            if (!datei_.isEmpty()) weiter(datei_);
        };
        form_->Dialoge.fehler_melden = [this](const QString& titel, const QString& text) {
            ADD_FAILURE() << (titel + ": " + text).toStdString() << "\n" << bericht();
        };
        aktionen_ = {
            {"Button1", [this] { knopf(form_->Button1); }},
            {"Button2", [this] { knopf(form_->Button2); }},
            {"Button3", [this] { knopf(form_->Button3); }},
            {"Button4", [this] { knopf(form_->Button4); }},
            {"Button5", [this] { knopf(form_->Button5); }},
            {"Button6", [this] { knopf(form_->Button6); }},
            {"BitBtn9", [this] { knopf(form_->BitBtn9); }},
            {"BitBtn10", [this] { knopf(form_->BitBtn10); }},
            {"BitBtn11", [this] { knopf(form_->BitBtn11); }},
            {"BitBtn12", [this] { knopf(form_->BitBtn12); }},
            {"BitBtn1", [this] { knopf(form_->BitBtn1); }},
            {"BitBtn2", [this] { knopf(form_->BitBtn2); }},
            {"angle key", [this] { taste(form_->ScrollBar1); }},
            {"index key", [this] { taste(form_->ScrollBar2); }},
            {"angle action", [this] { schritt(form_->ScrollBar1); }},
            {"index action", [this] { schritt(form_->ScrollBar2); }},
            {"angle drag", [this] { ziehen(form_->ScrollBar1); }},
            {"index drag", [this] { ziehen(form_->ScrollBar2); }},
            {"Neu1", [this] { menue(form_->Neu1); }},
            {"an1", [this] { menue(form_->an1); }},
            {"aus1", [this] { menue(form_->aus1); }},
            {"Anzeigen1", [this] { menue(form_->Anzeigen1); }},
            {"aus2", [this] { menue(form_->aus2); }},
            {"an2", [this] { menue(form_->an2); }},
            {"aus3", [this] { menue(form_->aus3); }},
            {"TheorieHilfe1", [this] { hilfe_oeffnen(); }},
            {"Kurven1", [this] { menue(form_->Kurven1); }},
            {"Stoffe1", [this] { menue(form_->Stoffe1); }},
            {"close Kurven", [this] { schliessen(form_->Kurvenfenster); }},
            {"close Stoffe", [this] { schliessen(form_->Stoffefenster); }},
            {"Polarisation1", [this] { menue(form_->Polarisation1); }},
            {"close Polarisation", [this] { schliessen(form_->Polarisationsfenster); }},
            {"BildSpeichern1", [this] { bild_speichern(); }},
            {"BildKopieren1", [this] { bild_kopieren(); }},
            {"TabelleSpeichern1", [this] { tabelle_speichern(); }},
            {"Beenden1", [this] { beenden(); }},
            {"restore", [this] { fenster([this] { form_->showNormal(); }); }},
            {"maximize", [this] { fenster([this] { form_->showMaximized(); }); }},
            {"resize", [this] { groesse_aendern(); }},
        };
    }

    int zahl(int von, int bis) { return std::uniform_int_distribution<int>(von, bis)(zufall_); }

    void merken(std::string text)
    {
        letzte_.push_back(std::move(text));
        if (letzte_.size() > 25) letzte_.pop_front();
    }

    std::string bericht() const
    {
        std::ostringstream s;
        s << "seed " << saat_ << " (LUMIRAX_DAUERLAUF_SAAT), action " << nummer_ << ", last actions:";
        for (const std::string& a : letzte_) s << "\n  " << a;
        return s.str();
    }

    // A view button as the user reaches it: on its panel, which is shown
    // first when hidden.
    void knopf(QPushButton* k)
    {
        if (!form_->Bild_menue->isVisible()) {
            merken("  (an1 first)");
            menue(form_->an1);
        }
        QTest::mouseClick(k, Qt::LeftButton);
    }

    void taste(TScrollBar* leiste)
    {
        static const Qt::Key tasten[] = {Qt::Key_Up,     Qt::Key_Down,     Qt::Key_Left, Qt::Key_Right,
                                         Qt::Key_PageUp, Qt::Key_PageDown, Qt::Key_Home, Qt::Key_End};
        const Qt::Key t = tasten[zahl(0, 7)];
        merken("  key " + QKeySequence(t).toString().toStdString());
        leiste->setFocus();
        QTest::keyClick(leiste, t);
    }

    void schritt(TScrollBar* leiste)
    {
        static const QAbstractSlider::SliderAction schritte[] = {QAbstractSlider::SliderSingleStepAdd,
                                                                 QAbstractSlider::SliderSingleStepSub,
                                                                 QAbstractSlider::SliderPageStepAdd,
                                                                 QAbstractSlider::SliderPageStepSub,
                                                                 QAbstractSlider::SliderToMinimum,
                                                                 QAbstractSlider::SliderToMaximum};
        const int i = zahl(0, 5);
        merken("  action " + std::to_string(i));
        leiste->triggerAction(schritte[i]);
    }

    // The thumb pressed, moved through a few positions, some beyond the
    // ends, and let go.
    void ziehen(TScrollBar* leiste)
    {
        leiste->setSliderDown(true);
        const int zuege = zahl(1, 4);
        for (int i = 0; i < zuege; ++i) {
            const int ziel = zahl(leiste->Min() - 20, leiste->Max() + 20);
            merken("  drag to " + std::to_string(ziel));
            leiste->setSliderPosition(ziel);
        }
        leiste->setSliderDown(false);
    }

    void menue(QAction* eintrag)
    {
        eintrag->trigger();
        ruhen();
    }

    void hilfe_oeffnen()
    {
        anzeige_.Aufrufe.clear();
        menue(form_->TheorieHilfe1);
        const std::vector<std::string> erwartet = {"Inhalt Hilfe0.hlp", "Makro Hilfe0.hlp JumpID(\"\",\"Inhalt\")"};
        ASSERT_EQ(anzeige_.Aufrufe, erwartet) << bericht();
    }

    void schliessen(QWidget* fenster)
    {
        if (fenster != nullptr) fenster->close();
        ruhen();
    }

    static QImage rgb32(const QImage& bild) { return bild.convertToFormat(QImage::Format_RGB32); }

    // The saved file holds the bitmap's picture.
    void bild_speichern()
    {
        QFile::remove(ordner_.filePath(QStringLiteral("datei")));
        menue(form_->BildSpeichern1);
        if (datei_.isEmpty()) return;
        const QImage gespeichert(datei_, "PNG");
        ASSERT_FALSE(gespeichert.isNull()) << bericht();
        ASSERT_TRUE(rgb32(gespeichert) == rgb32(bild())) << "saved picture differs\n" << bericht();
    }

    void bild_kopieren()
    {
        menue(form_->BildKopieren1);
        ASSERT_TRUE(rgb32(QApplication::clipboard()->image()) == rgb32(bild())) << "copied picture differs\n"
                                                                                << bericht();
    }

    // A heading and one row for every angle of the scrollbar.
    void tabelle_speichern()
    {
        QFile::remove(ordner_.filePath(QStringLiteral("datei")));
        menue(form_->TabelleSpeichern1);
        if (datei_.isEmpty()) return;
        QFile tabelle(datei_);
        ASSERT_TRUE(tabelle.open(QIODevice::ReadOnly)) << bericht();
        ASSERT_EQ(tabelle.readAll().count('\n'), Winkelregler.Max - Winkelregler.Min + 2) << bericht();
    }

    // The window closes with the exit command, which also closes the help;
    // the next run starts the window again.
    void beenden()
    {
        anzeige_.Aufrufe.clear();
        form_->Beenden1->trigger();
        ASSERT_FALSE(form_->isVisible()) << bericht();
        ASSERT_EQ(anzeige_.Aufrufe.back(), "Beenden Hilfe0.hlp") << bericht();
        zeigen();
        ruhen();
    }

    void fenster(const std::function<void()>& schritt)
    {
        schritt();
        ruhen();
    }

    void groesse_aendern()
    {
        // Mostly ordinary sizes, now and then a tiny or a huge one.
        int breite = zahl(200, 1400), hoehe = zahl(150, 1000);
        const int art = zahl(0, 9);
        if (art == 0) {
            breite = zahl(1, 60);
            hoehe = zahl(1, 60);
        } else if (art == 1) {
            breite = zahl(2000, 4000);
            hoehe = zahl(1500, 2500);
        }
        merken("  size " + std::to_string(breite) + "x" + std::to_string(hoehe));
        form_->showNormal();
        form_->resize(breite, hoehe);
        ruhen();
    }

    // Lets the window system's paints run, including updates that Qt defers
    // to its next round.
    void ruhen()
    {
        QCoreApplication::processEvents();
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }

    // Cheap checks, after every action.
    void zustand_pruefen()
    {
        const TEinstellung& e = form_->Modell.einstellung();
        const double werte[] = {e.eingaben.Einfallswinkel_Grad,
                                e.eingaben.Einfallswinkel,
                                e.eingaben.Brechzahl_2,
                                e.optik.rel_Brechzahl,
                                e.optik.Brechungswinkel,
                                e.optik.Brechungswinkel_Grad,
                                e.optik.r_senkrecht,
                                e.optik.r_parallel,
                                e.optik.t_senkrecht,
                                e.optik.t_parallel,
                                e.optik.R_senkrecht,
                                e.optik.R_parallel,
                                e.optik.Reflexionsgrad,
                                e.optik.Durchlaessigkeit,
                                e.optik.Summe_R_T,
                                ansicht().Groesse,
                                ansicht().Verschiebung_x,
                                ansicht().Verschiebung_y,
                                ansicht().Verschiebung_z};
        for (double w : werte) ASSERT_TRUE(std::isfinite(w)) << bericht();

        ASSERT_EQ(e.eingaben.Einfallswinkel_Grad, form_->ScrollBar1->Position() / 10.0) << bericht();
        ASSERT_EQ(e.eingaben.Brechzahl_2, form_->ScrollBar2->Position() / 100.0) << bericht();
        ASSERT_GE(e.eingaben.Einfallswinkel_Grad, 0.0) << bericht();
        ASSERT_LE(e.eingaben.Einfallswinkel_Grad, 90.0) << bericht();
        ASSERT_GE(e.eingaben.Brechzahl_2, 0.01) << bericht();
        ASSERT_LE(e.eingaben.Brechzahl_2, 3.01) << bericht();
        ASSERT_GE(e.optik.Brechungswinkel, 0.0) << bericht();
        ASSERT_LE(e.optik.Brechungswinkel, Pi_halbe) << bericht();
        ASSERT_GE(e.optik.Reflexionsgrad, 0.0) << bericht();
        ASSERT_LE(e.optik.Reflexionsgrad, 1.0 + 1e-12) << bericht();
        ASSERT_GE(e.optik.Durchlaessigkeit, 0.0) << bericht();

        const std::pair<int16_t, TDrehbereich> drehungen[] = {{ansicht().Drehung_x, Drehbereich_x},
                                                              {ansicht().Drehung_y, Drehbereich_y},
                                                              {ansicht().Drehung_z, Drehbereich_z}};
        for (const auto& [drehung, bereich] : drehungen) {
            ASSERT_GE(drehung, bereich.Kleinste) << bericht();
            ASSERT_LE(drehung, bereich.Groesste) << bericht();
            ASSERT_EQ(drehung % Ansichtsschritt, 0) << bericht();
        }
        ASSERT_GE(ansicht().Groesse, ansicht().Groesse_Basis - Verkleinerungen * Ansichtsschritt - 1e-9) << bericht();
        ASSERT_LE(ansicht().Groesse, ansicht().Groesse_Basis + Vergroesserungen * Ansichtsschritt + 1e-9) << bericht();

        const std::pair<TPanel*, std::string> anzeigen[] = {
            {form_->Panel1, formatiert(e.eingaben.Einfallswinkel_Grad, 2, 1) + " \u00B0"},
            {form_->Panel2, formatiert(e.optik.Brechungswinkel / Pi * 180, 2, 1) + " \u00B0"},
            {form_->Panel3, formatiert(e.eingaben.Brechzahl_2, 1, 2)},
            {form_->Panel4, formatiert(e.optik.R_senkrecht, 1, 4)},
            {form_->Panel5, formatiert(e.optik.R_parallel, 1, 4)},
            {form_->Panel7, formatiert(e.optik.Reflexionsgrad, 1, 4)},
            {form_->Panel8, formatiert(e.optik.Durchlaessigkeit, 1, 4)},
            {form_->Panel9, formatiert(e.optik.Summe_R_T, 1, 4)},
        };
        for (const auto& [panel, text] : anzeigen)
            ASSERT_EQ(caption(panel), text) << panel->objectName().toStdString() << "\n" << bericht();
    }

    // The picture area as the window shows it, from the window's backing
    // store, against the bitmap: where the copy reaches, its pixels; the
    // window colour elsewhere. Only what no panel covers is compared.
    void fenster_pruefen()
    {
        TZeichenflaeche* flaeche = form_->Zeichenflaeche;
        QPaintDevice* geraet = form_->backingStore()->paintDevice();
        ASSERT_EQ(geraet->devType(), QInternal::Image);
        const QImage& gezeigt = *static_cast<QImage*>(geraet);
        const QImage& bild = form_->Grafik.Bildpuffer->Bild();
        const QPoint versatz = flaeche->mapTo(form_.get(), QPoint(0, 0));
        const QRect kopie = QRect(1, 1, bild.width() - 1, bild.height() - 1) & flaeche->rect();
        const QRgb fensterfarbe = flaeche->palette().color(QPalette::Base).rgb();
        ASSERT_EQ(gezeigt.format(), bild.format());
        const auto abweichung = [&](int x, int y, QRgb soll) {
            const QRgb ist = gezeigt.pixel(x + versatz.x(), y + versatz.y());
            FAIL() << "window shows " << std::hex << ist << " at " << std::dec << x << "," << y << " instead of "
                   << std::hex << soll << std::dec << " (client " << flaeche->width() << "x" << flaeche->height()
                   << ")\n"
                   << bericht();
        };
        const QRegion sichtbar = flaeche->visibleRegion();
        // Rows of the copy compared as memory, the rest pixel by pixel.
        for (const QRect& r : sichtbar.intersected(kopie))
            for (int y = r.top(); y <= r.bottom(); ++y) {
                const QRgb* ist = reinterpret_cast<const QRgb*>(gezeigt.constScanLine(y + versatz.y())) + versatz.x();
                const QRgb* soll = reinterpret_cast<const QRgb*>(bild.constScanLine(y));
                if (std::memcmp(ist + r.left(), soll + r.left(), std::size_t(r.width()) * 4) == 0) continue;
                for (int x = r.left(); x <= r.right(); ++x)
                    if (ist[x] != soll[x]) return abweichung(x, y, soll[x]);
            }
        const std::vector<QRgb> farbzeile(std::size_t(std::max(flaeche->width(), 0)), fensterfarbe);
        for (const QRect& r : sichtbar.subtracted(kopie))
            for (int y = r.top(); y <= r.bottom(); ++y) {
                const QRgb* ist = reinterpret_cast<const QRgb*>(gezeigt.constScanLine(y + versatz.y())) + versatz.x();
                if (std::memcmp(ist + r.left(), farbzeile.data(), std::size_t(r.width()) * 4) == 0) continue;
                for (int x = r.left(); x <= r.right(); ++x)
                    if (ist[x] != fensterfarbe) return abweichung(x, y, fensterfarbe);
            }
    }

    // The bitmap draws a pass only where it differs from the picture it
    // holds: the same pass drawn whole must give the same picture.
    void ganz_gezeichnet_pruefen()
    {
        const TGrafik& grafik = form_->Grafik;
        TBitmap& bitmap = *grafik.Bildpuffer;
        if (!vergleich_.Bildpuffer) vergleich_.Bildpuffer = std::make_unique<TBitmap>();
        TBitmap& ganz_bitmap = *vergleich_.Bildpuffer;
        if (ganz_bitmap.Width() != bitmap.Width() || ganz_bitmap.Height() != bitmap.Height()) {
            ganz_bitmap.setWidth(bitmap.Width());
            ganz_bitmap.setHeight(bitmap.Height());
        }
        vergleich_.Bildmitte_x = grafik.Bildmitte_x;
        vergleich_.Bildmitte_y = grafik.Bildmitte_y;
        // A copy into the bitmap leaves nothing known of its picture, so
        // that its next pass draws all of it.
        BitBlt(ganz_bitmap.Canvas().Handle(), 0, 0, 1, 1, bitmap.Canvas().Handle(), 0, 0, SRCCOPY);
        // A pass starts from the pen and brush the last one left.
        ganz_bitmap.Canvas().Pen = bitmap.Canvas().Pen;
        ganz_bitmap.Canvas().Brush = bitmap.Canvas().Brush;
        szene_zeichnen(ohne_fenster_, vergleich_, ansicht(), form_->Modell.einstellung());
        const QImage& ganz = ganz_bitmap.Bild();
        const QImage& bild = bitmap.Bild();
        for (int y = 0; y < bild.height(); ++y)
            ASSERT_EQ(std::memcmp(ganz.constScanLine(y), bild.constScanLine(y), std::size_t(bild.width()) * 4), 0)
                << "row " << y << " differs from the pass drawn whole\n"
                << bericht();
    }

    // `anzahl` random actions, each followed by all checks.
    void laufen(unsigned long saat, int anzahl)
    {
        const char* vorgabe = std::getenv("LUMIRAX_DAUERLAUF_SAAT");
        saat_ = vorgabe ? std::strtoul(vorgabe, nullptr, 10) : saat;
        zufall_.seed(saat_);
        for (nummer_ = 1; nummer_ <= anzahl; ++nummer_) {
            const auto& [name, ausfuehren] = aktionen_[std::size_t(zahl(0, int(aktionen_.size()) - 1))];
            merken(name);
            ausfuehren();
            ASSERT_FALSE(HasFatalFailure());
            zustand_pruefen();
            ASSERT_FALSE(HasFatalFailure());
            const bool reset = name == std::string("Neu1");
            if (reset) {
                ASSERT_TRUE(bild() == start_bild_) << "not the start picture\n" << bericht();
            }
            fenster_pruefen();
            ASSERT_FALSE(HasFatalFailure());
            ganz_gezeichnet_pruefen();
            ASSERT_FALSE(HasFatalFailure());
        }
    }

    struct TAktion {
        const char* name;
        std::function<void()> ausfuehren;
    };
    std::vector<TAktion> aktionen_;
    std::mt19937 zufall_;
    unsigned long saat_ = 0;
    int nummer_ = 0;
    std::deque<std::string> letzte_;
    QImage start_bild_;
    TGrafik vergleich_;
    TErsatzfenster ohne_fenster_{2, 2, 1, 1};
    QTemporaryDir ordner_;
    QString datei_;
};

// A short run of its own seed, to find a fault in the picture shown soon.
TEST_F(Dauerlauf, TheWindowShowsTheBitmapAfterEveryAction)
{
    laufen(20261222, 3000);
}

TEST_F(Dauerlauf, ManyActionsKeepStateReadoutsAndPictureRight)
{
    laufen(20261223, Aktionen_im_Dauerlauf);
}

} // namespace
