#include "toolkit/anwendung.h"

#include <QDialog>

#include <exception>

void dialog_zeigen(QDialog* dialog)
{
    dialog->setAttribute(Qt::WA_DeleteOnClose);
    dialog->setWindowModality(Qt::ApplicationModal);
    dialog->show();
}

void meldung_zeigen(QWidget* eltern, QMessageBox::Icon art, const QString& titel, const QString& text)
{
    dialog_zeigen(new QMessageBox(art, titel, text, QMessageBox::Ok, eltern));
}

TAnwendung::TAnwendung(int& argc, char** argv) : QApplication(argc, argv) {}

bool TAnwendung::notify(QObject* empfaenger, QEvent* ereignis)
{
    try {
        return QApplication::notify(empfaenger, ereignis);
    } catch (const std::exception& fehler) {
        meldung_zeigen(activeWindow(), QMessageBox::Critical, applicationName(), QString::fromLocal8Bit(fehler.what()));
    } catch (...) {
        meldung_zeigen(activeWindow(), QMessageBox::Critical, applicationName(), tr("Unbekannter Fehler"));
    }
    return false;
}
