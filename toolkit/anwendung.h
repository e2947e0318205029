// The application object: runs the event loop, and shows an error that
// escapes an event handler in a message box instead of ending the program.
#pragma once

#include <QApplication>
#include <QMessageBox>

class QDialog;

class TAnwendung : public QApplication {
    Q_OBJECT
public:
    TAnwendung(int& argc, char** argv);

    bool notify(QObject* empfaenger, QEvent* ereignis) override;
};

// Shows `dialog` modal for the whole program, as exec() shows it, but returns
// at once (the browser has no nested event loop): what the user answers comes
// through the dialog's signals, and the dialog deletes itself when closed.
void dialog_zeigen(QDialog* dialog);

// A message box as QMessageBox's static functions show it, shown by
// dialog_zeigen.
void meldung_zeigen(QWidget* eltern, QMessageBox::Icon art, const QString& titel, const QString& text);
