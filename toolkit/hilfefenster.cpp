#include "toolkit/hilfefenster.h"

#include "toolkit/anwendung.h"
#include "toolkit/browser.h"
#include "toolkit/meldetext.h"

#include <QApplication>
#include <QCoreApplication>
#include <QDesktopServices>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QKeySequence>
#include <QLocale>
#include <QMessageBox>
#include <QPageLayout>
#include <QPageSize>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QShortcut>
#include <QTextBrowser>
#include <QTextDocument>
#include <QUrl>
#include <QVBoxLayout>
#include <QWidget>
#include <QWindow>

#include <algorithm>
#include <cerrno>
#include <memory>

#include <fcntl.h>
#ifdef _WIN32
#include <io.h>
#else
#include <unistd.h>
#endif

namespace {

const QString Inhaltsthema = QStringLiteral("Inhalt");
QString fenstertitel()
{
    return QCoreApplication::translate("THilfefenster", "LUMIRAX – Theorie / Hilfe");
}

// Wide enough for the book's 680-pixel pictures beside the scrollbar.
constexpr int Bevorzugte_Breite = 780;
constexpr int Bevorzugte_Hoehe = 720;

QString fehlt_thema(const QString& thema, const std::string& datei)
{
    return QCoreApplication::translate("THilfefenster", "Das Thema „%1“ steht nicht in der Hilfedatei „%2“.")
        .arg(thema, QString::fromStdString(datei));
}

QString ordnername(const std::string& datei)
{
    return QFileInfo(QString::fromStdString(datei)).completeBaseName();
}

// Larger than any page of the book by far; a page beyond it would hold the
// window for seconds and take memory by the gigabyte.
constexpr qint64 Groesste_Seite = 4 * 1024 * 1024;

// Empty when the page `pfad` can be shown, else why not, in one sentence.
QString seite_pruefen(const QString& pfad)
{
    const QFileInfo info(pfad);
    const QString name = QDir::toNativeSeparators(info.absoluteFilePath());
    if (!info.isFile())
        return QCoreApplication::translate("THilfefenster",
                                           "Die Hilfeseite „%1“ ist keine gewöhnliche Datei und wird nicht gelesen.")
            .arg(name);
    if (info.size() > Groesste_Seite) {
        return QStringLiteral(
                   "Die Hilfeseite \u201E%1\u201C ist mit %2 MB zu gro\u00DF; gezeigt werden Seiten bis %3 MB.")
            .arg(name, QLocale(QLocale::German).toString(info.size() / (1024.0 * 1024.0), 'f', 1))
            .arg(Groesste_Seite / (1024 * 1024));
    }
    // Opened here only to learn whether, and why not, it can be read.
#ifdef _WIN32
    // A name in UTF-16; a pipe was already refused above, so nothing waits.
    const int fd = ::_wopen(reinterpret_cast<const wchar_t*>(pfad.utf16()), _O_RDONLY | _O_BINARY);
#else
    const int fd = ::open(QFile::encodeName(pfad).constData(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
#endif
    if (fd < 0)
        return QCoreApplication::translate("THilfefenster", "Die Hilfeseite „%1“ kann nicht gelesen werden: %2.")
            .arg(name, ursache_text(errno));
    ::close(fd);
    return {};
}

} // namespace

QStringList hilfeverzeichnisse(const QString& programmordner, const QString& sprache)
{
    QDir programm(programmordner);
    const QStringList deutsch = {QDir::cleanPath(programm.absoluteFilePath(QStringLiteral("../share/lumirax/help"))),
                                 QDir::cleanPath(programm.absoluteFilePath(QStringLiteral("../help")))};
    if (sprache == QStringLiteral("de")) return deutsch;
    QStringList v;
    for (const QString& ordner : deutsch) v << ordner + u'/' + sprache;
    return v + deutsch;
}

THilfefenster::THilfefenster(QStringList verzeichnisse) : verzeichnisse_(std::move(verzeichnisse)) {}

THilfefenster::~THilfefenster() = default;

QString THilfefenster::ordner_finden(const std::string& datei) const
{
    QString name = ordnername(datei);
    if (name.isEmpty()) return {};
    for (const QString& verzeichnis : verzeichnisse_) {
        QDir ordner(QDir(verzeichnis).absoluteFilePath(name));
        if (ordner.exists(Inhaltsthema + QStringLiteral(".html"))) return ordner.absolutePath();
    }
    return {};
}

bool THilfefenster::inhalt_zeigen(const std::string& datei)
{
    datei_ = datei;
    QString ordner = ordner_finden(datei);
    if (ordner.isEmpty()) {
        QStringList gesucht;
        for (const QString& verzeichnis : verzeichnisse_)
            gesucht << QCoreApplication::translate("THilfefenster", "„%1“")
                           .arg(QDir::toNativeSeparators(QDir(verzeichnis).absoluteFilePath(ordnername(datei))));
        meldung(gesucht.isEmpty()
                    ? QCoreApplication::translate("THilfefenster",
                                                  "Die Hilfedatei „%1“ wurde nicht gefunden; gesucht wurde in keinem "
                                                  "Ordner.")
                          .arg(QString::fromStdString(datei))
                    : QCoreApplication::translate("THilfefenster",
                                                  "Die Hilfedatei „%1“ wurde nicht gefunden; gesucht wurde in %2.")
                          .arg(QString::fromStdString(datei),
                               gesucht.join(QCoreApplication::translate("THilfefenster", " und "))));
        return false;
    }
    return zeigen(QDir(ordner).absoluteFilePath(Inhaltsthema + QStringLiteral(".html")));
}

bool THilfefenster::makro_ausfuehren(const std::string& datei, const std::string& makro)
{
    static const QRegularExpression sprung(QString::fromLatin1(R"re(^JumpID\("([^"]*)","([^"]*)"\)$)re"));
    QRegularExpressionMatch treffer = sprung.match(QString::fromStdString(makro));
    if (!treffer.hasMatch()) return false;
    // An empty file name means the current help file.
    std::string ziel = treffer.captured(1).isEmpty() ? datei : treffer.captured(1).toStdString();
    QString thema = treffer.captured(2);
    QString ordner = ordner_finden(ziel);
    QString seite = ordner.isEmpty() ? QString() : QDir(ordner).absoluteFilePath(thema + QStringLiteral(".html"));
    if (seite.isEmpty() || !QFileInfo::exists(seite)) {
        meldung(fehlt_thema(thema, ziel));
        return false;
    }
    datei_ = ziel;
    return zeigen(seite);
}

bool THilfefenster::beenden(const std::string&)
{
    if (fenster_) fenster_->close();
    return true;
}

QWidget& THilfefenster::fenster_bereit()
{
    browser_schriften_nachladen();
    if (!fenster_) {
        fenster_ = std::make_unique<QWidget>();
        fenster_->setObjectName(QStringLiteral("Hilfefenster"));
        fenster_->setWindowTitle(fenstertitel());
        // The help alone never keeps the program running.
        fenster_->setAttribute(Qt::WA_QuitOnClose, false);

        zurueck_ = new QPushButton(QCoreApplication::translate("THilfefenster", "← &Zurück"), fenster_.get());
        vor_ = new QPushButton(QCoreApplication::translate("THilfefenster", "&Vor →"), fenster_.get());
        inhalt_ = new QPushButton(QCoreApplication::translate("THilfefenster", "&Inhalt"), fenster_.get());
        zurueck_->setObjectName(QStringLiteral("Zurueck"));
        vor_->setObjectName(QStringLiteral("Vor"));
        inhalt_->setObjectName(QStringLiteral("Inhalt"));
        zurueck_->setToolTip(QCoreApplication::translate("THilfefenster", "Zur vorigen Seite (Alt+←)"));
        vor_->setToolTip(QCoreApplication::translate("THilfefenster", "Zur nächsten Seite (Alt+→)"));
        inhalt_->setToolTip(QCoreApplication::translate("THilfefenster", "Zum Inhalt (Alt+Pos1)"));
        drucken_ = new QPushButton(QCoreApplication::translate("THilfefenster", "&Drucken …"), fenster_.get());
        pdf_ = new QPushButton(QCoreApplication::translate("THilfefenster", "Als &PDF speichern …"), fenster_.get());
        drucken_->setObjectName(QStringLiteral("Drucken"));
        pdf_->setObjectName(QStringLiteral("Pdf"));
        drucken_->setToolTip(QCoreApplication::translate("THilfefenster", "Diese Seite drucken (Strg+P)"));
        pdf_->setToolTip(QCoreApplication::translate("THilfefenster", "Diese Seite als PDF-Datei speichern"));
        zurueck_->setEnabled(false);
        vor_->setEnabled(false);
        seite_ = new QTextBrowser(fenster_.get());
        seite_->setObjectName(QStringLiteral("Hilfeseite"));
        // Links are followed here, so that a missing page is told like a
        // missing topic.
        seite_->setOpenLinks(false);

        auto* knoepfe = new QHBoxLayout;
        knoepfe->addWidget(zurueck_);
        knoepfe->addWidget(vor_);
        knoepfe->addWidget(inhalt_);
        knoepfe->addStretch(1);
        knoepfe->addWidget(drucken_);
        knoepfe->addWidget(pdf_);
        auto* spalte = new QVBoxLayout(fenster_.get());
        spalte->setContentsMargins(6, 6, 6, 6);
        spalte->addLayout(knoepfe);
        spalte->addWidget(seite_, 1);

        QObject::connect(drucken_, &QPushButton::clicked, seite_, [this] { drucken_fragen(); });
        QObject::connect(pdf_, &QPushButton::clicked, seite_, [this] { pdf_fragen(); });
        QObject::connect(zurueck_, &QPushButton::clicked, seite_, &QTextBrowser::backward);
        QObject::connect(vor_, &QPushButton::clicked, seite_, &QTextBrowser::forward);
        QObject::connect(inhalt_, &QPushButton::clicked, seite_, [this] { inhalt_anzeigen(); });
        QObject::connect(seite_, &QTextBrowser::backwardAvailable, zurueck_, &QPushButton::setEnabled);
        QObject::connect(seite_, &QTextBrowser::forwardAvailable, vor_, &QPushButton::setEnabled);
        QObject::connect(seite_, &QTextBrowser::anchorClicked, seite_,
                         [this](const QUrl& ziel) { verweis_folgen(ziel); });
        QObject::connect(seite_, &QTextBrowser::sourceChanged, seite_, [this] {
            const QString titel = seite_->documentTitle();
            fenster_->setWindowTitle(titel.isEmpty() ? fenstertitel() : titel);
        });

        const auto taste = [this](const QKeySequence& folge, auto wirkung) {
            auto* kuerzel = new QShortcut(folge, fenster_.get());
            kuerzel->setContext(Qt::WindowShortcut);
            QObject::connect(kuerzel, &QShortcut::activated, fenster_.get(), wirkung);
        };
        taste(QKeySequence(Qt::Key_Escape), [this] { fenster_->close(); });
        taste(QKeySequence(Qt::ALT | Qt::Key_Left), [this] { seite_->backward(); });
        taste(QKeySequence(Qt::ALT | Qt::Key_Right), [this] { seite_->forward(); });
        taste(QKeySequence(Qt::ALT | Qt::Key_Home), [this] { inhalt_anzeigen(); });
        taste(QKeySequence::Print, [this] { drucken_fragen(); });
    }
    if (!fenster_->isVisible()) {
        platzieren();
        fenster_->show();
    }
    fenster_->raise();
    fenster_->activateWindow();
    return *fenster_;
}

// Centred over the owner (the main window), within the owner's screen, and
// kept above it by the window manager.
void THilfefenster::platzieren()
{
    // Without an owner, the window the help was asked from.
    QWidget* besitzer = besitzer_;
    if (besitzer == nullptr && QApplication::activeWindow() != fenster_.get()) besitzer = QApplication::activeWindow();
    QScreen* schirm = besitzer != nullptr && besitzer->screen() != nullptr ? besitzer->screen()
                                                                           : QGuiApplication::primaryScreen();
    const QRect verfuegbar = schirm != nullptr ? schirm->availableGeometry() : QRect(0, 0, 1024, 768);
    const QRect ueber = besitzer != nullptr ? besitzer->frameGeometry() : verfuegbar;
    const int breite = std::min(Bevorzugte_Breite, verfuegbar.width() * 9 / 10);
    const int hoehe = std::min(Bevorzugte_Hoehe, verfuegbar.height() * 9 / 10);
    fenster_->resize(breite, hoehe);
    QRect ziel(0, 0, breite, hoehe);
    ziel.moveCenter(ueber.center());
    ziel.moveLeft(std::clamp(ziel.left(), verfuegbar.left(),
                             std::max(verfuegbar.left(), verfuegbar.left() + verfuegbar.width() - breite)));
    ziel.moveTop(std::clamp(ziel.top(), verfuegbar.top(),
                            std::max(verfuegbar.top(), verfuegbar.top() + verfuegbar.height() - hoehe)));
    fenster_->move(ziel.topLeft());
    if (besitzer != nullptr && besitzer->windowHandle() != nullptr) {
        fenster_->winId();
        if (QWindow* eigenes = fenster_->windowHandle()) eigenes->setTransientParent(besitzer->windowHandle());
    }
}

bool THilfefenster::zeigen(const QString& seite)
{
    if (const QString warum = seite_pruefen(seite); !warum.isEmpty()) {
        meldung(warum);
        return false;
    }
    fenster_bereit();
    seite_->setSource(QUrl::fromLocalFile(seite));
    return true;
}

void THilfefenster::verweis_folgen(const QUrl& ziel)
{
    const QUrl url = seite_->source().resolved(ziel);
    if (!url.isLocalFile()) {
        QDesktopServices::openUrl(url);
        return;
    }
    QUrl ohne_anker = url;
    ohne_anker.setFragment(QString());
    const bool handout = !ohne_anker.toLocalFile().endsWith(QStringLiteral(".html"));
    // A handout (PDF) is no page of the book: the desktop's viewer shows it;
    // the browser fetches it from beside its page, where the site keeps it.
    if (Im_Browser && handout) {
        browser_buchdatei_anbieten(ohne_anker.toLocalFile());
        return;
    }
    if (!QFileInfo::exists(ohne_anker.toLocalFile())) {
        meldung(fehlt_thema(QFileInfo(ohne_anker.toLocalFile()).completeBaseName(), datei_));
        return;
    }
    if (handout) {
        QDesktopServices::openUrl(ohne_anker);
        return;
    }
    if (const QString warum = seite_pruefen(ohne_anker.toLocalFile()); !warum.isEmpty()) {
        meldung(warum);
        return;
    }
    seite_->setSource(url);
}

void THilfefenster::inhalt_anzeigen()
{
    if (!datei_.empty()) inhalt_zeigen(datei_);
}

void THilfefenster::meldung(const QString& text)
{
    fenster_bereit();
    seite_->setSource(QUrl());
    seite_->setHtml(QCoreApplication::translate("THilfefenster", "<h2>Hilfe</h2><p>%1</p>").arg(text.toHtmlEscaped()));
    fenster_->setWindowTitle(fenstertitel());
}

namespace {

// Prints the page onto paper: a copy of its document without the width of
// the window, so that it is laid out afresh on the paper's pages, with
// margins and a number at each foot, and finds its pictures beside its file.
void papier_drucken(const QTextBrowser& seite, QPagedPaintDevice& papier)
{
    const std::unique_ptr<QTextDocument> kopie(seite.document()->clone());
    kopie->setPageSize(QSizeF());
    kopie->setTextWidth(-1);
    kopie->setMetaInformation(QTextDocument::DocumentUrl, seite.source().toString());
    kopie->print(&papier);
}

// The page's title for a file name: "Totalreflexion" from its source.
QString seitenname(const QTextBrowser* seite)
{
    const QString name = QFileInfo(seite->source().toLocalFile()).completeBaseName();
    return name.isEmpty() ? QCoreApplication::translate("THilfefenster", "Hilfe") : name;
}

} // namespace

bool THilfefenster::pdf_schreiben(const QString& pfad, QString& fehler) const
{
    if (seite_ == nullptr) {
        fehler = QCoreApplication::translate("THilfefenster", "Es ist keine Seite geöffnet.");
        return false;
    }
    QPdfWriter pdf(pfad);
    pdf.setTitle(seite_->documentTitle());
    pdf.setCreator(QStringLiteral("LUMIRAX"));
    pdf.setPageLayout(QPageLayout(QPageSize(QPageSize::A4), QPageLayout::Portrait, QMarginsF(0, 0, 0, 0)));
    pdf.setResolution(300);
    papier_drucken(*seite_, pdf);
    if (QFileInfo(pfad).size() <= 0) {
        fehler = QCoreApplication::translate("THilfefenster", "Die Datei „%1“ ließ sich nicht schreiben.").arg(pfad);
        return false;
    }
    return true;
}

void THilfefenster::drucken_fragen()
{
    if (seite_ == nullptr) return;
    // The browser has no printers: it prints the PDF it is handed.
    if constexpr (Im_Browser) {
        pdf_fragen();
        return;
    }
    // The printer lives as long as its dialog: the connection holds it.
    auto drucker = std::make_shared<QPrinter>(QPrinter::HighResolution);
    drucker->setPageSize(QPageSize(QPageSize::A4));
    drucker->setDocName(seite_->documentTitle());
    auto* dialog = new QPrintDialog(drucker.get(), fenster_.get());
    dialog->setWindowTitle(QCoreApplication::translate("THilfefenster", "Seite drucken"));
    QObject::connect(dialog, &QDialog::accepted, seite_, [this, drucker] { papier_drucken(*seite_, *drucker); });
    dialog_zeigen(dialog);
}

void THilfefenster::pdf_fragen()
{
    if (seite_ == nullptr) return;
    const QString name = seitenname(seite_) + QStringLiteral(".pdf");
    const auto speichern = [this](QString pfad) {
        if (!pfad.endsWith(QStringLiteral(".pdf"), Qt::CaseInsensitive)) pfad += QStringLiteral(".pdf");
        QString fehler;
        if (!pdf_schreiben(pfad, fehler))
            meldung_zeigen(fenster_.get(), QMessageBox::Warning,
                           QCoreApplication::translate("THilfefenster", "Als PDF speichern"), fehler);
    };
    if constexpr (Im_Browser) {
        browser_speichern(name, speichern);
        return;
    }
    // As QFileDialog::getSaveFileName asks, without waiting for the answer.
    auto* dialog = new QFileDialog(fenster_.get(), QCoreApplication::translate("THilfefenster", "Als PDF speichern"),
                                   QDir::home().filePath(name),
                                   QCoreApplication::translate("THilfefenster", "PDF-Dateien (*.pdf)"));
    dialog->setAcceptMode(QFileDialog::AcceptSave);
    dialog->setFileMode(QFileDialog::AnyFile);
    QObject::connect(dialog, &QDialog::finished, seite_, [dialog, speichern](int ergebnis) {
        if (ergebnis == QDialog::Accepted && !dialog->selectedFiles().isEmpty())
            speichern(dialog->selectedFiles().first());
    });
    dialog_zeigen(dialog);
}
