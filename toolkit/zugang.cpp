#include "toolkit/zugang.h"

#include "toolkit/panel.h"
#include "toolkit/scrollbar.h"

#include <QAccessibleWidget>
#include <QAction>
#include <QApplication>
#include <QEvent>
#include <QKeySequence>
#include <QMenu>
#include <QMenuBar>
#include <QPainter>
#include <QVariant>

#include <cmath>

namespace {

const char* const Rolleneigenschaft = "lumirax_zugangsrolle";
const char* const Namenseigenschaft = "lumirax_zugangsname";
const char* const Bildeigenschaft = "lumirax_bildbeschreibung";

#if QT_VERSION >= QT_VERSION_CHECK(6, 8, 0)
// Newer screen readers (Orca 48) read a value as text from the object
// attribute "valuetext" and, without it, round it to a whole number (45 for
// 45.1): Qt's bridge hands over no value text of its own.
class TWerttextMerkmal : public QAccessibleAttributesInterface {
public:
    explicit TWerttextMerkmal(TScrollBar* balken) : balken_(balken) {}

    void* als(QAccessible::InterfaceType art)
    {
        return art == QAccessible::AttributesInterface ? static_cast<QAccessibleAttributesInterface*>(this) : nullptr;
    }
    QList<QAccessible::Attribute> attributeKeys() const override { return {QAccessible::Attribute::Custom}; }
    QVariant attributeValue(QAccessible::Attribute schluessel) const override
    {
        if (schluessel != QAccessible::Attribute::Custom || !balken_) return {};
        QHash<QString, QString> merkmale;
        merkmale.insert(QStringLiteral("valuetext"), zugang_werttext(*balken_));
        return QVariant::fromValue(merkmale);
    }

private:
    QPointer<TScrollBar> balken_;
};
#else
// Qt hands object attributes over only from 6.8 on.
class TWerttextMerkmal {
public:
    explicit TWerttextMerkmal(TScrollBar*) {}
    void* als(QAccessible::InterfaceType) { return nullptr; }
};
#endif

// A scrollbar's value as what it stands for (45.1 for the position 451), with
// its range and its small step in the same unit: a screen reader reads the
// step's decimals off the step and speaks "45.1", not "451".
class TRollbalkenZugang : public QAccessibleWidget, public QAccessibleValueInterface, public TWerttextMerkmal {
public:
    explicit TRollbalkenZugang(TScrollBar* balken)
        : QAccessibleWidget(balken, QAccessible::ScrollBar), TWerttextMerkmal(balken)
    {
    }

    void* interface_cast(QAccessible::InterfaceType art) override
    {
        if (art == QAccessible::ValueInterface) return static_cast<QAccessibleValueInterface*>(this);
        if (void* merkmal = als(art)) return merkmal;
        return QAccessibleWidget::interface_cast(art);
    }

    QVariant currentValue() const override { return wert(balken()->Position()); }
    void setCurrentValue(const QVariant& neu) override
    {
        balken()->setPosition(static_cast<int>(std::lround(neu.toDouble() * balken()->Wertteiler())));
    }
    QVariant maximumValue() const override { return wert(balken()->Max()); }
    QVariant minimumValue() const override { return wert(balken()->Min()); }
    QVariant minimumStepSize() const override { return wert(balken()->singleStep()); }

    QStringList actionNames() const override
    {
        return QAccessibleWidget::actionNames() << increaseAction() << decreaseAction();
    }
    void doAction(const QString& aktion) override
    {
        if (aktion == increaseAction())
            balken()->triggerAction(QAbstractSlider::SliderSingleStepAdd);
        else if (aktion == decreaseAction())
            balken()->triggerAction(QAbstractSlider::SliderSingleStepSub);
        else
            QAccessibleWidget::doAction(aktion);
    }

private:
    TScrollBar* balken() const { return static_cast<TScrollBar*>(widget()); }
    double wert(int position) const { return position / static_cast<double>(balken()->Wertteiler()); }
};

// A picture whose description says what it shows, also as its text: Orca's
// flat review reads an object's text, and a picture has no other way to it.
class TBildZugang : public QAccessibleWidget, public QAccessibleTextInterface {
public:
    explicit TBildZugang(QWidget* w) : QAccessibleWidget(w, QAccessible::Graphic) {}

    void* interface_cast(QAccessible::InterfaceType art) override
    {
        if (art == QAccessible::TextInterface) return static_cast<QAccessibleTextInterface*>(this);
        return QAccessibleWidget::interface_cast(art);
    }

    void selection(int, int* anfang, int* ende) const override { *anfang = *ende = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int anfang, int ende) const override { return inhalt().mid(anfang, ende - anfang); }
    QString text(QAccessible::Text art) const override
    {
        return art == QAccessible::Description ? inhalt() : QAccessibleWidget::text(art);
    }
    int characterCount() const override { return int(inhalt().size()); }
    QRect characterRect(int) const override { return rect(); }
    int offsetAtPoint(const QPoint&) const override { return 0; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* anfang, int* ende) const override
    {
        *anfang = 0;
        *ende = characterCount();
        return {};
    }

private:
    QString inhalt() const { return zugang_bildbeschreibung(widget()); }
};

// A menu entry under the name given to it, its caption left alone. Otherwise
// it does what Qt's own entry does: it can be pressed, and it is focused
// while the menu marks it.
class TMenueeintragZugang : public QAccessibleInterface, public QAccessibleActionInterface {
public:
    explicit TMenueeintragZugang(QAction* eintrag) : eintrag_(eintrag) {}

    bool isValid() const override { return eintrag_ && besitzer(); }
    QObject* object() const override { return eintrag_; }
    QWindow* window() const override
    {
        QWidget* b = besitzer();
        return b ? b->window()->windowHandle() : nullptr;
    }
    QAccessibleInterface* parent() const override { return QAccessible::queryAccessibleInterface(besitzer()); }
    // An entry of the menu bar holds its menu.
    QAccessibleInterface* child(int i) const override
    {
        return i == 0 && untermenue() ? QAccessible::queryAccessibleInterface(untermenue()) : nullptr;
    }
    int childCount() const override { return untermenue() ? 1 : 0; }
    int indexOfChild(const QAccessibleInterface* kind) const override
    {
        return kind && untermenue() && kind->object() == untermenue() ? 0 : -1;
    }
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* focusChild() const override { return nullptr; }

    QString text(QAccessible::Text art) const override
    {
        if (!eintrag_) return {};
        if (art == QAccessible::Name) return eintrag_->property(Namenseigenschaft).toString();
        if (art == QAccessible::Accelerator) {
            if (!eintrag_->shortcut().isEmpty()) return eintrag_->shortcut().toString(QKeySequence::NativeText);
            return QKeySequence::mnemonic(eintrag_->text()).toString(QKeySequence::NativeText);
        }
        return {};
    }
    void setText(QAccessible::Text, const QString&) override {}

    QRect rect() const override
    {
        QWidget* b = besitzer();
        if (!b) return {};
        QRect r;
        if (auto* menue = qobject_cast<QMenu*>(b))
            r = menue->actionGeometry(eintrag_);
        else if (auto* leiste = qobject_cast<QMenuBar*>(b))
            r = leiste->actionGeometry(eintrag_);
        return QRect(b->mapToGlobal(r.topLeft()), r.size());
    }
    QAccessible::Role role() const override { return QAccessible::MenuItem; }
    QAccessible::State state() const override
    {
        QAccessible::State s;
        QWidget* b = besitzer();
        if (!b || !eintrag_) {
            s.invalid = true;
            return s;
        }
        s.focusable = true;
        if (!b->isVisible() || !eintrag_->isVisible()) s.invisible = true;
        if (!eintrag_->isEnabled()) s.disabled = true;
        if (eintrag_->isCheckable()) {
            s.checkable = true;
            s.checked = eintrag_->isChecked();
        }
        if (untermenue()) s.hasPopup = true;
        auto* menue = qobject_cast<QMenu*>(b);
        auto* leiste = qobject_cast<QMenuBar*>(b);
        if ((menue && menue->activeAction() == eintrag_) || (leiste && leiste->activeAction() == eintrag_))
            s.focused = true;
        return s;
    }

    void* interface_cast(QAccessible::InterfaceType art) override
    {
        return art == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this) : nullptr;
    }
    QStringList actionNames() const override
    {
        return untermenue() ? QStringList{showMenuAction()} : QStringList{pressAction()};
    }
    void doAction(const QString& aktion) override
    {
        if (!eintrag_ || !eintrag_->isEnabled()) return;
        if (aktion == showMenuAction() && untermenue()) {
            if (auto* leiste = qobject_cast<QMenuBar*>(besitzer())) leiste->setActiveAction(eintrag_);
            return;
        }
        if (aktion != pressAction()) return;
        if (auto* menue = qobject_cast<QMenu*>(besitzer())) menue->hide();
        eintrag_->trigger();
    }
    QStringList keyBindingsForAction(const QString&) const override { return {}; }

private:
    QMenu* untermenue() const { return eintrag_ ? eintrag_->menu() : nullptr; }
    // The menu (or menu bar) that shows the entry.
    QWidget* besitzer() const
    {
        if (!eintrag_) return nullptr;
        for (QObject* o : eintrag_->associatedObjects())
            if (qobject_cast<QMenu*>(o) || qobject_cast<QMenuBar*>(o)) return static_cast<QWidget*>(o);
        return nullptr;
    }

    QPointer<QAction> eintrag_;
};

QAccessibleInterface* schnittstelle(const QString& klasse, QObject* objekt)
{
    if (!objekt) return nullptr;
    // Only for the object's own class: its base classes keep Qt's interfaces.
    if (klasse != QLatin1String(objekt->metaObject()->className())) return nullptr;
    if (auto* eintrag = qobject_cast<QAction*>(objekt))
        return eintrag->property(Namenseigenschaft).isValid() ? new TMenueeintragZugang(eintrag) : nullptr;
    if (!objekt->isWidgetType()) return nullptr;
    auto* w = static_cast<QWidget*>(objekt);
    QVariant rolle = objekt->property(Rolleneigenschaft);
    if (rolle.isValid()) {
        const auto r = static_cast<QAccessible::Role>(rolle.toInt());
        return r == QAccessible::Graphic ? new TBildZugang(w) : new QAccessibleWidget(w, r);
    }
    if (auto* balken = qobject_cast<TScrollBar*>(objekt)) return new TRollbalkenZugang(balken);
    if (auto* panel = qobject_cast<TPanel*>(objekt))
        // A panel with a border line groups controls; one without is a readout.
        return new QAccessibleWidget(w, panel->BorderStyle() == bsSingle ? QAccessible::Grouping
                                                                         : QAccessible::StaticText);
    return nullptr;
}

void vergessen(QObject* o)
{
    // An interface made before the object was complete (while its base class
    // was being built, or before it had its name) would keep what it had.
    if (QAccessibleInterface* alt = QAccessible::queryAccessibleInterface(o))
        QAccessible::deleteAccessibleInterface(QAccessible::uniqueId(alt));
}

} // namespace

QString zugang_werttext(const TScrollBar& balken)
{
    int stellen = 0;
    for (int teiler = balken.Wertteiler(); teiler >= 10; teiler /= 10) ++stellen;
    return QString::number(balken.Position() / static_cast<double>(balken.Wertteiler()), 'f', stellen);
}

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

void zugang_bild_beschreiben(QWidget* bild, const QString& beschreibung)
{
    bild->setProperty(Bildeigenschaft, beschreibung);
}

QString zugang_bildbeschreibung(const QWidget* bild)
{
    const QVariant eigene = bild->property(Bildeigenschaft);
    return eigene.isValid() ? eigene.toString() : bild->accessibleDescription();
}

void zugang_benennen(QAction* eintrag, const QString& name)
{
    zugang_einrichten();
    eintrag->setProperty(Namenseigenschaft, name);
    vergessen(eintrag);
}

void zugang_rolle(QWidget* w, QAccessible::Role rolle)
{
    zugang_einrichten();
    w->setProperty(Rolleneigenschaft, int(rolle));
    zugang_erneuern(w);
}

void zugang_erneuern(QWidget* w)
{
    vergessen(w);
}

TAnsage::TAnsage(QWidget* fenster) : QWidget(fenster)
{
    setObjectName(QStringLiteral("Ansage"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    setGeometry(0, 0, 0, 0);
    zugang_rolle(this, QAccessible::Notification);
    warten_.setSingleShot(true);
    warten_.setInterval(Ruhe_ms);
    connect(&warten_, &QTimer::timeout, this, &TAnsage::jetzt);
    // Never shown as a widget: it would be reported shown, and spoken, with
    // its window. Only ansagen reports it shown.
    setAttribute(Qt::WA_DontShowOnScreen);
    hide();
}

void TAnsage::ansagen(const QString& text)
{
    text_ = text;
    setAccessibleName(text);
    QAccessibleEvent gezeigt(this, QAccessible::ObjectShow);
    QAccessible::updateAccessibility(&gezeigt);
    emit angesagt(text);
}

void TAnsage::nach_ruhe(std::function<QString()> text)
{
    spaeter_ = std::move(text);
    warten_.start();
}

void TAnsage::jetzt()
{
    warten_.stop();
    if (!spaeter_) return;
    const QString text = spaeter_();
    spaeter_ = nullptr;
    if (!text.isEmpty()) ansagen(text);
}

TFokusrahmen::TFokusrahmen(QWidget* fenster) : QFocusFrame(fenster)
{
    // A focus frame, which Qt keeps out of what a screen reader sees; it
    // follows its widget here, not through the style's margins.
    setObjectName(QStringLiteral("Fokusrahmen"));
    setFocusPolicy(Qt::NoFocus);
    setAttribute(Qt::WA_TransparentForMouseEvents);
    hide();
    connect(qApp, &QApplication::focusChanged, this, [this](QWidget*, QWidget* neu) {
        folgen(neu && neu != this && neu->window() == window() ? neu : nullptr);
    });
}

void TFokusrahmen::folgen(QWidget* neu)
{
    if (ziel_ == neu) {
        anpassen();
        return;
    }
    if (ziel_) ziel_->removeEventFilter(this);
    ziel_ = neu;
    if (ziel_) ziel_->installEventFilter(this);
    anpassen();
}

void TFokusrahmen::anpassen()
{
    if (!ziel_ || !ziel_->isVisible() || !ziel_->hasFocus()) {
        hide();
        return;
    }
    const QRect innen(ziel_->mapTo(parentWidget(), QPoint(0, 0)), ziel_->size());
    const QRect aussen = innen.adjusted(-Breite, -Breite, Breite, Breite);
    setGeometry(aussen);
    // Only the ring: everything inside stays the framed widget's own.
    setMask(QRegion(rect()).subtracted(QRegion(rect().adjusted(Breite, Breite, -Breite, -Breite))));
    raise();
    show();
    update();
}

bool TFokusrahmen::eventFilter(QObject* objekt, QEvent* ereignis)
{
    if (objekt == ziel_) {
        switch (ereignis->type()) {
        case QEvent::Move:
        case QEvent::Resize:
        case QEvent::Show:
        case QEvent::Hide:
        case QEvent::FocusIn:
        case QEvent::FocusOut:
            anpassen();
            break;
        default:
            break;
        }
    }
    return QObject::eventFilter(objekt, ereignis);
}

void TFokusrahmen::paintEvent(QPaintEvent*)
{
    QPainter p(this);
    p.fillRect(rect(), Qt::black);
}
