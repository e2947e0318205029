#include "toolkit/zugang.h"

#include "toolkit/panel.h"

#include <QAccessibleWidget>
#include <QVariant>
#include <QWidget>

namespace {

const char* const Rolleneigenschaft = "lumirax_zugangsrolle";

QAccessibleInterface* schnittstelle(const QString& klasse, QObject* objekt)
{
    if (!objekt || !objekt->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(objekt);
    // Only for the object's own class: its base classes keep Qt's interfaces.
    if (klasse != QLatin1String(objekt->metaObject()->className())) return nullptr;
    QVariant rolle = objekt->property(Rolleneigenschaft);
    if (rolle.isValid()) return new QAccessibleWidget(w, static_cast<QAccessible::Role>(rolle.toInt()));
    if (auto* panel = qobject_cast<TPanel*>(objekt))
        // A panel with a border line groups controls; one without is a readout.
        return new QAccessibleWidget(w, panel->BorderStyle() == bsSingle ? QAccessible::Grouping
                                                                         : QAccessible::StaticText);
    return nullptr;
}

} // namespace

void zugang_einrichten()
{
    static const bool eingerichtet = [] {
        QAccessible::installFactory(schnittstelle);
        return true;
    }();
    (void)eingerichtet;
}

void zugang_benennen(QWidget* w, const QString& name, const QString& beschreibung)
{
    w->setAccessibleName(name);
    if (!beschreibung.isEmpty()) w->setAccessibleDescription(beschreibung);
}

void zugang_rolle(QWidget* w, QAccessible::Role rolle)
{
    zugang_einrichten();
    w->setProperty(Rolleneigenschaft, int(rolle));
    zugang_erneuern(w);
}

void zugang_erneuern(QWidget* w)
{
    // An interface made before the widget was complete (while its base class
    // was being built) would keep that class's role.
    if (QAccessibleInterface* alt = QAccessible::queryAccessibleInterface(w))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(alt));
}
