// Prints pages of the book into one PDF for the classroom: A4, page numbers
// at the foot, the pictures in, the book's navigation and links left out.
//
//   lumirax-heftdrucker ZIEL.pdf TITEL SEITE.html [SEITE.html ...]
//
// The pages are the filled ones of the staged book, so the handout shows
// the same numbers as the book and the program.

#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QRegularExpression>
#include <QStringList>
#include <QTextDocument>
#include <QUrl>

#include <cstdio>

namespace {

// The body of a page without the lines that lead through the book.
QString rumpf(const QString& html)
{
    QString text = html;
    const auto anfang = text.indexOf(QStringLiteral("<body>"));
    const auto ende = text.lastIndexOf(QStringLiteral("</body>"));
    if (anfang >= 0 && ende > anfang) text = text.mid(anfang + 6, ende - anfang - 6);
    text.remove(QRegularExpression(QStringLiteral("<p class=\"navigation\">.*?</p>"),
                                   QRegularExpression::DotMatchesEverythingOption));
    text.remove(QStringLiteral("<hr>"));
    // A link cannot be followed on paper; its words stay.
    text.remove(QRegularExpression(QStringLiteral("</?a\\b[^>]*>")));
    // The book's pictures are sized for the screen; on A4 they take the
    // width of the text.
    static const QRegularExpression bild(QStringLiteral("<img src=\"([^\"]*)\" width=\"(\\d+)\" height=\"(\\d+)\""));
    QString neu;
    qsizetype pos = 0;
    for (const auto& b : bild.globalMatch(text)) {
        neu += text.mid(pos, b.capturedStart() - pos);
        const double f = 560.0 / b.captured(2).toDouble();
        neu += QStringLiteral("<img src=\"%1\" width=\"%2\" height=\"%3\"")
                   .arg(b.captured(1))
                   .arg(560)
                   .arg(static_cast<int>(b.captured(3).toDouble() * f + 0.5));
        pos = b.capturedEnd();
    }
    return neu + text.mid(pos);
}

} // namespace

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fputs("usage: lumirax-heftdrucker FILE.pdf TITLE PAGE.html...\n", stderr);
        return 2;
    }
    qputenv("QT_QPA_PLATFORM", QByteArrayLiteral("offscreen"));
    const int anzahl = argc;
    QGuiApplication anwendung(argc, argv);
    // Qt's reading of the arguments: on Windows argv is in the legacy code
    // page and cannot hold every title or name.
    const QStringList argumente = QCoreApplication::arguments();
    if (argumente.size() != anzahl) {
        std::fputs("lumirax-heftdrucker: the arguments look like Qt's own options\n", stderr);
        return 2;
    }

    QString html = QStringLiteral(
        "<html><head><meta charset=\"utf-8\"><style>"
        "body { font-family: 'DejaVu Sans'; font-size: 10pt; }"
        "h1 { color: #000080; font-size: 16pt; }"
        "h2 { color: #800080; font-size: 12.5pt; }"
        ".formel { margin-left: 2em; }"
        "</style></head><body>");
    html += QStringLiteral("<p style=\"font-size: 9pt; color: #404040;\">LUMIRAX \u2013 %1</p>")
                .arg(argumente[2].toHtmlEscaped());
    QString ordner;
    for (int i = 3; i < argc; ++i) {
        QFile datei(argumente[i]);
        if (!datei.open(QIODevice::ReadOnly)) {
            std::fprintf(stderr, "lumirax-heftdrucker: cannot read %s\n", argumente[i].toUtf8().constData());
            return 1;
        }
        ordner = QFileInfo(datei).absolutePath();
        // Each page of the book begins a new sheet.
        if (i > 3) html += QStringLiteral("<p style=\"page-break-before: always;\"></p>");
        html += rumpf(QString::fromUtf8(datei.readAll()));
    }
    html += QStringLiteral("</body></html>");

    QTextDocument dokument;
    // The pictures' names are relative to the book's folder; the document
    // loads them from its own address.
    const QUrl adresse = QUrl::fromLocalFile(ordner + QStringLiteral("/"));
    dokument.setBaseUrl(adresse);
    dokument.setMetaInformation(QTextDocument::DocumentUrl, adresse.toString());
    dokument.setHtml(html);
    dokument.setMetaInformation(QTextDocument::DocumentTitle, argumente[2]);

    QPdfWriter pdf(argumente[1]);
    pdf.setTitle(QStringLiteral("LUMIRAX \u2013 ") + argumente[2]);
    pdf.setCreator(QStringLiteral("LUMIRAX"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    pdf.setResolution(300);
    // Without a page size of its own the document is laid out on the
    // writer's pages, with margins and a page number at each foot.
    dokument.print(&pdf);
    if (!QFileInfo(argumente[1]).size()) {
        std::fprintf(stderr, "lumirax-heftdrucker: cannot write %s\n", argumente[1].toUtf8().constData());
        return 1;
    }
    return 0;
}
