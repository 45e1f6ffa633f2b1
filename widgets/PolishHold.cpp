/*
 * Keeps polish events from the widgets under a registered root and delivers them later in one
 * walk. The constructor registers the root with a shared application filter, which swallows the
 * events and notes each widget that missed its polish. end() unregisters the root, then walks the
 * tree, so the root must still exist when it is called.
 */
#include "widgets/PolishHold.h"

#include <QChildEvent>
#include <QCoreApplication>
#include <QHash>

// One filter on the application sees every polish; it is put on once and stays, passing every
// other event over at the first test.
class PolishHold::Filter : public QObject
{
public:
    using QObject::QObject;

    // Holds only the trees still held: the constructor adds an entry, and end() or the destructor
    // takes it out.
    QHash<const QWidget *, PolishHold *> roots;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override
    {
        const QEvent::Type type = event->type();
        if ((type != QEvent::Polish && type != QEvent::PolishRequest) || roots.isEmpty()
            || !watched->isWidgetType())
            return false;
        auto *widget = static_cast<QWidget *>(watched);
        PolishHold *hold = holding(widget);
        if (!hold)
            return false;
        // A request only leads to the polish, which Qt takes as done once it has sent it.
        if (type == QEvent::Polish)
            hold->m_setAside << widget;
        return true;
    }
};

namespace {

// Goes null when the application deletes the filter, so a hold destroyed after that does not
// create a new one.
QPointer<QObject> filterOnApplication;

} // namespace

PolishHold::Filter *PolishHold::filter()
{
    if (!filterOnApplication) {
        auto *made = new Filter(QCoreApplication::instance());
        QCoreApplication::instance()->installEventFilter(made);
        filterOnApplication = made;
    }
    return static_cast<Filter *>(filterOnApplication.data());
}

PolishHold::PolishHold(QWidget *root)
    : m_root(root)
{
    filter()->roots.insert(root, this);
}

PolishHold::~PolishHold()
{
    if (m_held && filterOnApplication)
        filter()->roots.remove(m_root);
}

PolishHold *PolishHold::holding(QWidget *widget)
{
    const QHash<const QWidget *, PolishHold *> &roots = filter()->roots;
    // The nearest registered ancestor wins. A part is looked up before the window test, so a root
    // that is itself a window is found, while a dialog under a root ends the search.
    for (QWidget *part = widget; part; part = part->parentWidget()) {
        if (PolishHold *hold = roots.value(part))
            return hold;
        if (part->isWindow())
            return nullptr;
    }
    return nullptr;
}

void PolishHold::end()
{
    if (!m_held)
        return;
    m_held = false;
    // Must come before the polishing, or the filter would swallow the events sent below and set
    // the widgets aside again.
    filter()->roots.remove(m_root);
    // The list can name a widget twice or hold pointers to deleted ones; the set leaves one entry
    // for each living widget.
    QSet<QWidget *> setAside;
    for (const QPointer<QWidget> &widget : qAsConst(m_setAside)) {
        if (widget)
            setAside.insert(widget);
    }
    m_setAside.clear();
    polishTree(m_root, setAside);
    // One taken out of the tree meanwhile is polished all the same.
    for (QWidget *widget : qAsConst(setAside))
        polishSetAside(widget);
}

void PolishHold::polishTree(QWidget *widget, QSet<QWidget *> &setAside)
{
    // ensurePolished() does nothing for a widget Qt has already marked as polished, so one set
    // aside needs its event sent by hand.
    if (setAside.remove(widget))
        polishSetAside(widget);
    else
        widget->ensurePolished();
    // A copy, since handling a polish may add or remove children during the walk.
    const QObjectList children = widget->children();
    for (QObject *child : children) {
        auto *part = qobject_cast<QWidget *>(child);
        if (part && !part->isWindow())
            polishTree(part, setAside);
    }
}

void PolishHold::polishSetAside(QWidget *widget)
{
    QEvent polish(QEvent::Polish);
    QCoreApplication::sendEvent(widget, &polish);
    if (QWidget *parent = widget->parentWidget()) {
        QChildEvent polished(QEvent::ChildPolished, widget);
        QCoreApplication::sendEvent(parent, &polished);
    }
}
