#include "toolkit/anwendung.h"

#include <QMessageBox>

#include <exception>

TAnwendung::TAnwendung(int& argc, char** argv) : QApplication(argc, argv) {}

bool TAnwendung::notify(QObject* empfaenger, QEvent* ereignis)
{
    try {
        return QApplication::notify(empfaenger, ereignis);
    } catch (const std::exception& fehler) {
        QMessageBox::critical(activeWindow(), applicationName(), QString::fromLocal8Bit(fehler.what()));
    } catch (...) {
        QMessageBox::critical(activeWindow(), applicationName(), tr("Unbekannter Fehler"));
    }
    return false;
}
