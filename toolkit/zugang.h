// What a screen reader learns of a control: its name, a description and the
// kind of thing it is. Names and descriptions are German, like every text the
// user sees; a name made only of symbols ("+", an arrow) tells a listener
// nothing, so every control is named by what it does.
#pragma once

#include <QAccessible>
#include <QString>

class QWidget;

// Name and, when given, description of `w` as assistive technology reads them.
void zugang_benennen(QWidget* w, const QString& name, const QString& beschreibung = {});

// The kind of thing `w` is for assistive technology (a picture, a readout),
// where its class alone does not tell.
void zugang_rolle(QWidget* w, QAccessible::Role rolle);

// Forgets the interface made for `w` so far, so that the next one is made for
// the complete widget with its own role.
void zugang_erneuern(QWidget* w);

// Installs, once, the interfaces that give panels and widgets with a role of
// their own that role. Safe to call often.
void zugang_einrichten();
