// Prints pages of the book into one PDF for the classroom: A4, a header and
// a page number on every page, the pictures in, the book's navigation left
// out, and laid out as a teacher prints it: a section is never split from its
// heading or over two pages where a page can hold it, and a worksheet gives
// room to write.
//
//   lumirax-heftdrucker [--language SPRACHE] [--arbeitsblaetter] ZIEL.pdf TITEL SEITE.html [SEITE.html ...]
//   lumirax-heftdrucker [--language SPRACHE] --weiter ZIEL.pdf TITEL SEITE.html
//
// The printer's own words (the header, the title, where in the book) are in
// SPRACHE, the pages' language (German by default), from the program's
// catalogue; TITEL is given in German.
//
// With --weiter the printer goes on from the page through the book's own
// links to the next page, to the last: the whole book in its reading order,
// which so has its one home in the pages' navigation.
// With --arbeitsblaetter every experiment begins a sheet of its own with a
// field for name, class and date, the tables get cells a pen fits in, and the
// marks a page leaves for the print (HTML comments, invisible on screen)
// become lines to write on or a grid to draw a graph in:
//   <!-- druck: linien N -->       N ruled lines
//   <!-- druck: raster X Y -->     a grid with the axes X (right) and Y (up)
// The pages are the filled ones of the staged book, so the handout shows the
// same numbers as the book and the program.

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QFontMetricsF>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QStringList>
#include <QTextDocument>
#include <QUrl>

#include <QAbstractTextDocumentLayout>

#include "optics/uebersetzbar.h"
#include "toolkit/uebersetzung.h"

#include <algorithm>
#include <cstdio>
#include <memory>
#include <vector>

namespace {

// The titles the build gives, for lupdate: they are printed through uebersetzt.
[[maybe_unused]] const char* const Titel[] = {
    QT_TRANSLATE_NOOP("Buch", "Arbeitsblätter"),
    QT_TRANSLATE_NOOP("Buch", "Für Lehrkräfte"),
    QT_TRANSLATE_NOOP("Buch", "Das Buch"),
};

// What a page keeps on paper: no navigation, no link (a link cannot be
// followed; a reference to another page says where in the book to look), no
// sentence marked for the screen only, the pictures the width of the text.
QString rumpf(const QString& html, bool arbeitsblaetter)
{
    QString text = html;
    const auto anfang = text.indexOf(QStringLiteral("<body>"));
    const auto ende = text.lastIndexOf(QStringLiteral("</body>"));
    if (anfang >= 0 && ende > anfang) text = text.mid(anfang + 6, ende - anfang - 6);
    text.remove(QRegularExpression(QStringLiteral("<p class=\"navigation\">.*?</p>"),
                                   QRegularExpression::DotMatchesEverythingOption));
    text.remove(QRegularExpression(QStringLiteral("<span class=\"nur-bildschirm\">.*?</span>"),
                                   QRegularExpression::DotMatchesEverythingOption));
    text.remove(QStringLiteral("<hr>"));
    // A formula in running text (class "f") is not broken across lines.
    static const QRegularExpression formel(QStringLiteral("<span class=\"f\">(.*?)</span>"));
    QString ganz;
    qsizetype stelle = 0;
    for (const auto& f : formel.globalMatch(text)) {
        ganz += text.mid(stelle, f.capturedStart() - stelle);
        ganz += QString(f.captured(1)).replace(QLatin1Char(' '), QStringLiteral("&nbsp;"));
        stelle = f.capturedEnd();
    }
    text = ganz + text.mid(stelle);
    // "(Brewster-Winkel)", "(siehe Bedienung)", "(Hilfe: Fresnelsche Formeln …": where in the book,
    // in the words of the page's language.
    const auto verweis = [&text](const char* davor, const char* gedruckt) {
        const QString wort = davor == nullptr ? QString()
                                              : QRegularExpression::escape(uebersetzt("Buch", davor)) + u' ';
        text.replace(QRegularExpression(QStringLiteral("\\(") + wort + QStringLiteral("<a\\b[^>]*>")),
                     uebersetzt("Buch", gedruckt));
    };
    verweis(QT_TRANSLATE_NOOP("Buch", "siehe"), QT_TRANSLATE_NOOP("Buch", "(siehe im Buch: "));
    verweis(QT_TRANSLATE_NOOP("Buch", "Hilfe:"), QT_TRANSLATE_NOOP("Buch", "(Hilfe im Buch: "));
    verweis(nullptr, QT_TRANSLATE_NOOP("Buch", "(im Buch: "));
    text.remove(QRegularExpression(QStringLiteral("</?a\\b[^>]*>")));
    if (arbeitsblaetter)
        text.replace(QRegularExpression(QStringLiteral("cellpadding=\"\\d+\"")), QStringLiteral("cellpadding=\"14\""));
    static const QRegularExpression bild(QStringLiteral("<img src=\"([^\"]*)\" width=\"(\\d+)\" height=\"(\\d+)\""));
    QString neu;
    qsizetype pos = 0;
    for (const auto& b : bild.globalMatch(text)) {
        neu += text.mid(pos, b.capturedStart() - pos);
        const double f = 480.0 / b.captured(2).toDouble();
        neu += QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\"")
                   .arg(b.captured(1))
                   .arg(480)
                   .arg(static_cast<int>(b.captured(3).toDouble() * f + 0.5));
        pos = b.capturedEnd();
    }
    return neu + text.mid(pos);
}

// One piece of a section: text, or room to write or draw in.
struct TTeil {
    QString html;
    int linien = 0;
    QStringList raster; // the axes' names; empty: no grid
};

// A heading with what follows it up to the next heading; kept on one page
// where a page can hold it.
struct TAbschnitt {
    std::vector<TTeil> teile;
    bool neue_seite = false;
};

std::vector<TTeil> teile_von(const QString& html, bool arbeitsblaetter)
{
    static const QRegularExpression marke(QStringLiteral("<!-- druck: (linien|raster) ([^>]*)-->"));
    std::vector<TTeil> teile;
    qsizetype pos = 0;
    for (const auto& m : marke.globalMatch(html)) {
        teile.push_back({html.mid(pos, m.capturedStart() - pos), 0, {}});
        pos = m.capturedEnd();
        if (!arbeitsblaetter) continue;
        TTeil raum;
        if (m.captured(1) == QStringLiteral("linien"))
            raum.linien = std::max(1, m.captured(2).trimmed().toInt());
        else
            raum.raster = m.captured(2).split(' ', Qt::SkipEmptyParts);
        teile.push_back(raum);
    }
    teile.push_back({html.mid(pos), 0, {}});
    return teile;
}

// The sections of a page: split before every heading; a heading with
// nothing under it before the next one goes with that next one.
std::vector<TAbschnitt> abschnitte(const QString& html, bool arbeitsblaetter, bool erste_seite)
{
    static const QRegularExpression kopf(QStringLiteral("<h[123]\\b"));
    std::vector<qsizetype> grenzen{0};
    for (const auto& m : kopf.globalMatch(html))
        if (m.capturedStart() > 0) grenzen.push_back(m.capturedStart());
    grenzen.push_back(html.size());
    std::vector<TAbschnitt> liste;
    QString offen;
    for (std::size_t i = 0; i + 1 < grenzen.size(); ++i) {
        const QString stueck = html.mid(grenzen[i], grenzen[i + 1] - grenzen[i]);
        static const QRegularExpression nur_kopf(QStringLiteral("^\\s*<h[123][^>]*>.*?</h[123]>\\s*$"),
                                                 QRegularExpression::DotMatchesEverythingOption);
        if (nur_kopf.match(stueck).hasMatch() && i + 2 < grenzen.size()) {
            offen += stueck;
            continue;
        }
        TAbschnitt a;
        a.teile = teile_von(offen + stueck, arbeitsblaetter);
        // Every page of the book begins a new sheet; on the worksheets
        // every experiment too.
        a.neue_seite = (liste.empty() && !erste_seite) ||
                       (arbeitsblaetter &&
                        (offen + stueck).contains(QRegularExpression(QStringLiteral("<h2 id=\"v\\d"))));
        offen.clear();
        liste.push_back(a);
    }
    return liste;
}

// The PDF's pages with header and number; sections placed on them.
class TDrucker {
public:
    TDrucker(QPdfWriter& pdf, const QString& titel, bool arbeitsblaetter, const QUrl& adresse)
        : pdf_(pdf), titel_(titel), arbeitsblaetter_(arbeitsblaetter), adresse_(adresse), maler_(&pdf)
    {
        const double mm = pdf.resolution() / 25.4;
        mm_ = mm;
        rand_ = 20 * mm;
        breite_ = pdf.width() - 2 * rand_;
        oben_ = 24 * mm;
        unten_ = pdf.height() - 18 * mm;
        seite_beginnen();
    }

    void abschnitt(const TAbschnitt& a)
    {
        std::vector<double> hoehen;
        double summe = 0;
        for (const TTeil& t : a.teile) {
            hoehen.push_back(hoehe(t));
            summe += hoehen.back();
        }
        if (a.neue_seite && y_ > oben_) neue_seite();
        // Whole on this page, else whole on the next; only a section taller
        // than a page is split, between its pieces.
        if (y_ + summe > unten_ && y_ > oben_ && summe <= unten_ - oben_) neue_seite();
        for (std::size_t i = 0; i < a.teile.size(); ++i) {
            if (y_ + hoehen[i] > unten_ && y_ > oben_) neue_seite();
            zeichnen(a.teile[i], hoehen[i]);
        }
    }

    bool beenden()
    {
        seite_abschliessen();
        return maler_.end();
    }

private:
    std::unique_ptr<QTextDocument> dokument(const QString& html)
    {
        auto d = std::make_unique<QTextDocument>();
        d->documentLayout()->setPaintDevice(&pdf_);
        d->setBaseUrl(adresse_);
        d->setMetaInformation(QTextDocument::DocumentUrl, adresse_.toString());
        d->setDefaultStyleSheet(
            QStringLiteral("body { font-family: 'DejaVu Sans'; font-size: 10pt; }"
                           "h1 { color: #000080; font-size: 16pt; }"
                           "h2 { color: #800080; font-size: 12.5pt; }"
                           "h3 { font-size: 11pt; }"
                           ".formel { margin-left: 2em; white-space: nowrap; }"));
        d->setHtml(QStringLiteral("<html><body>") + html + QStringLiteral("</body></html>"));
        d->setTextWidth(breite_);
        return d;
    }

    double hoehe(const TTeil& t)
    {
        if (t.linien > 0) return t.linien * 9 * mm_ + 2 * mm_;
        if (!t.raster.isEmpty()) return 75 * mm_;
        if (t.html.trimmed().isEmpty()) return 0;
        return dokument(t.html)->size().height();
    }

    void zeichnen(const TTeil& t, double h)
    {
        if (t.linien > 0) {
            maler_.setPen(QPen(QColor(150, 150, 150), 0.25 * mm_));
            for (int i = 1; i <= t.linien; ++i) {
                const double y = y_ + i * 9 * mm_;
                maler_.drawLine(QPointF(rand_, y), QPointF(rand_ + breite_, y));
            }
        } else if (!t.raster.isEmpty()) {
            raster(t.raster);
        } else if (h > 0) {
            const auto d = dokument(t.html);
            if (h <= unten_ - oben_) {
                maler_.save();
                maler_.translate(rand_, y_);
                d->drawContents(&maler_);
                maler_.restore();
            } else {
                // Taller than a page: in page-high slices, laid out so that
                // no line of text is cut.
                d->setPageSize(QSizeF(breite_, unten_ - oben_));
                for (int s = 0; s < d->pageCount(); ++s) {
                    if (s > 0 || y_ > oben_) neue_seite();
                    maler_.save();
                    maler_.translate(rand_, y_ - s * (unten_ - oben_));
                    d->drawContents(&maler_, QRectF(0, s * (unten_ - oben_), breite_, unten_ - oben_));
                    maler_.restore();
                }
                y_ = unten_;
                return;
            }
        }
        y_ += h;
    }

    // A grid of 5 mm for a graph, its axes on the lower left and named.
    void raster(const QStringList& achsen)
    {
        const double breite = 120 * mm_, hoehe = 65 * mm_;
        const QPointF ecke(rand_ + 8 * mm_, y_ + 4 * mm_);
        maler_.setPen(QPen(QColor(200, 200, 200), 0.2 * mm_));
        for (double x = 0; x <= breite + 1; x += 5 * mm_)
            maler_.drawLine(ecke + QPointF(x, 0), ecke + QPointF(x, hoehe));
        for (double y = 0; y <= hoehe + 1; y += 5 * mm_)
            maler_.drawLine(ecke + QPointF(0, y), ecke + QPointF(breite, y));
        maler_.setPen(QPen(Qt::black, 0.35 * mm_));
        maler_.drawLine(ecke + QPointF(0, hoehe), ecke + QPointF(breite + 4 * mm_, hoehe));
        maler_.drawLine(ecke + QPointF(0, hoehe), ecke + QPointF(0, -3 * mm_));
        QFont schrift(QStringLiteral("DejaVu Sans"));
        schrift.setPointSizeF(10);
        maler_.setFont(schrift);
        if (achsen.size() > 0) maler_.drawText(ecke + QPointF(breite + 5 * mm_, hoehe + 1.5 * mm_), achsen[0]);
        if (achsen.size() > 1) maler_.drawText(ecke + QPointF(-6 * mm_, -1 * mm_), achsen[1]);
    }

    void seite_beginnen()
    {
        ++seite_;
        QFont schrift(QStringLiteral("DejaVu Sans"));
        schrift.setPointSizeF(9);
        maler_.setFont(schrift);
        maler_.setPen(QColor(64, 64, 64));
        const double grundlinie = 14 * mm_;
        maler_.drawText(QPointF(rand_, grundlinie), QStringLiteral("LUMIRAX \u2013 ") + titel_);
        if (arbeitsblaetter_) {
            const QString feld = uebersetzt(
                "Buch", QT_TRANSLATE_NOOP("Buch", "Name: ____________________   Klasse: ______   Datum: __________"));
            const double breite = QFontMetricsF(schrift, &pdf_).horizontalAdvance(feld);
            maler_.drawText(QPointF(rand_ + breite_ - breite, grundlinie), feld);
        }
        maler_.setPen(QPen(QColor(160, 160, 160), 0.2 * mm_));
        maler_.drawLine(QPointF(rand_, grundlinie + 2.5 * mm_), QPointF(rand_ + breite_, grundlinie + 2.5 * mm_));
        y_ = oben_;
    }

    void seite_abschliessen()
    {
        QFont schrift(QStringLiteral("DejaVu Sans"));
        schrift.setPointSizeF(9);
        maler_.setFont(schrift);
        maler_.setPen(Qt::black);
        maler_.drawText(QRectF(rand_, pdf_.height() - 14 * mm_, breite_, 6 * mm_), Qt::AlignCenter,
                        QString::number(seite_));
    }

    void neue_seite()
    {
        seite_abschliessen();
        pdf_.newPage();
        seite_beginnen();
    }

    QPdfWriter& pdf_;
    QString titel_;
    bool arbeitsblaetter_;
    QUrl adresse_;
    QPainter maler_;
    double mm_ = 0, rand_ = 0, breite_ = 0, oben_ = 0, unten_ = 0, y_ = 0;
    int seite_ = 0;
};

} // namespace

int main(int argc, char** argv)
{
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    const int anzahl = argc;
    QGuiApplication anwendung(argc, argv);
    // Qt's reading of the arguments: on Windows argv is in the legacy code
    // page and cannot hold every title or name.
    QStringList argumente = QCoreApplication::arguments();
    if (argumente.size() != anzahl) {
        std::fputs("lumirax-heftdrucker: the arguments look like Qt's own options\n", stderr);
        return 2;
    }
    QString sprache = QStringLiteral("de");
    if (argumente.size() > 2 && argumente[1] == QStringLiteral("--language")) {
        const auto erkannt = sprache_erkennen(argumente[2]);
        if (!erkannt) {
            std::fprintf(stderr, "lumirax-heftdrucker: no language '%s'\n", argumente[2].toUtf8().constData());
            return 2;
        }
        sprache = *erkannt;
        argumente.remove(1, 2);
    }
    sprache_einrichten(sprache);
    if (aktuelle_sprache() != sprache) {
        std::fprintf(stderr, "lumirax-heftdrucker: no catalogue for '%s'\n", sprache.toUtf8().constData());
        return 1;
    }
    const QString art = argumente.size() > 1 ? argumente[1] : QString();
    const bool arbeitsblaetter = art == QStringLiteral("--arbeitsblaetter");
    const bool weiter = art == QStringLiteral("--weiter");
    if (arbeitsblaetter || weiter) argumente.removeAt(1);
    if (argumente.size() < 4 || (weiter && argumente.size() != 4)) {
        std::fputs(
            "usage: lumirax-heftdrucker [--arbeitsblaetter] FILE.pdf TITLE PAGE.html...\n"
            "       lumirax-heftdrucker --weiter FILE.pdf TITLE FIRST.html\n",
            stderr);
        return 2;
    }

    std::vector<TAbschnitt> liste;
    QStringList seiten = argumente.mid(3);
    QStringList gedruckt;
    QString ordner;
    while (!seiten.isEmpty()) {
        const QString pfad = seiten.takeFirst();
        QFile datei(pfad);
        if (!datei.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "lumirax-heftdrucker: cannot read %s\n", pfad.toUtf8().constData());
            return 1;
        }
        ordner = QFileInfo(datei).absolutePath();
        const QString html = QString::fromUtf8(datei.readAll());
        const auto seite = abschnitte(rumpf(html, arbeitsblaetter), arbeitsblaetter, gedruckt.isEmpty());
        liste.insert(liste.end(), seite.begin(), seite.end());
        gedruckt << QFileInfo(pfad).fileName();
        if (weiter) {
            // The link to the next page: the one whose words end in an arrow.
            static const QRegularExpression naechste(QStringLiteral("<a href=\"([^\"#]+)\">[^<]*\u2192</a>"));
            const auto m = naechste.match(html);
            if (m.hasMatch() && !gedruckt.contains(m.captured(1)))
                seiten << QFileInfo(QDir(ordner), m.captured(1)).filePath();
        }
    }

    const QString titel = uebersetzt("Buch", argumente[2].toUtf8().constData());
    QPdfWriter pdf(argumente[1]);
    pdf.setTitle(QStringLiteral("LUMIRAX \u2013 ") + titel);
    pdf.setCreator(QStringLiteral("LUMIRAX"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    pdf.setResolution(300);
    // The pictures' names are relative to the book's folder; the documents
    // load them from its address.
    TDrucker drucker(pdf, titel, arbeitsblaetter, QUrl::fromLocalFile(ordner + QStringLiteral("/")));
    for (const TAbschnitt& a : liste) drucker.abschnitt(a);
    if (!drucker.beenden() || !QFileInfo(argumente[1]).size()) {
        std::fprintf(stderr, "lumirax-heftdrucker: cannot write %s\n", argumente[1].toUtf8().constData());
        return 1;
    }
    return 0;
}
