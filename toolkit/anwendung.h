// The application object: runs the event loop, and shows an error that
// escapes an event handler in a message box instead of ending the program.
#pragma once

#include <QApplication>

class TAnwendung : public QApplication {
    Q_OBJECT
public:
    TAnwendung(int& argc, char** argv);

    bool notify(QObject* empfaenger, QEvent* ereignis) override;
};
