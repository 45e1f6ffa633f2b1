/*
 * Filters the events of a pop-up menu so that the keyboard can walk its buttons while the menu
 * itself has the focus. Showing the menu records the opener and picks the first entry; keys then
 * go through move() or click the current entry. Every change of entry ends in makeCurrent(), which
 * also places the ring.
 */
#include "widgets/MenuKeys.h"

#include <QAbstractButton>
#include <QApplication>
#include <QFrame>
#include <QKeyEvent>

namespace {

// The ring of the program's focus, drawn round the current entry.
const char kRingSheet[] = "QFrame { border: 2px solid #4A0E9C; border-radius: 4px; "
                          "background: transparent; }";

} // namespace

MenuKeys::MenuKeys(QWidget *menu, const QList<QAbstractButton *> &entries)
    : QObject(menu)
    , m_menu(menu)
    , m_entries(entries)
{
    menu->installEventFilter(this);
}

QAbstractButton *MenuKeys::current() const
{
    return m_current;
}

QList<QAbstractButton *> MenuKeys::shownEntries() const
{
    QList<QAbstractButton *> shown;
    for (QAbstractButton *entry : m_entries) {
        // Visibility is asked relative to the menu, so entries count even while the menu itself is
        // not on screen.
        if (entry->isVisibleTo(m_menu) && entry->isEnabled())
            shown << entry;
    }
    return shown;
}

void MenuKeys::makeCurrent(QAbstractButton *entry)
{
    m_current = entry;
    if (!entry) {
        if (m_ring)
            m_ring->hide();
        return;
    }
    // The ring must share the entry's parent, because geometry() is in that parent's coordinates;
    // an entry with a different parent gets a new ring.
    if (!m_ring || m_ring->parentWidget() != entry->parentWidget()) {
        delete m_ring;
        m_ring = new QFrame(entry->parentWidget());
        m_ring->setObjectName(QStringLiteral("menuKeyRing"));
        // Lets clicks through to the entry under the ring.
        m_ring->setAttribute(Qt::WA_TransparentForMouseEvents);
        m_ring->setStyleSheet(QLatin1String(kRingSheet));
    }
    m_ring->setGeometry(entry->geometry().adjusted(2, 0, -2, 0));
    m_ring->raise();
    m_ring->show();
}

void MenuKeys::move(int step)
{
    const QList<QAbstractButton *> shown = shownEntries();
    if (shown.isEmpty())
        return;
    const int at = shown.indexOf(m_current);
    // With three entries, stepping down from 2 gives (2 + 1 + 3) % 3 = 0, and up from 0 gives (0 -
    // 1 + 3) % 3 = 2. Adding the size keeps the sum from going negative. A current entry no longer
    // shown starts at the first going down, at the last going up.
    const int to
        = at < 0 ? (step > 0 ? 0 : shown.size() - 1) : (at + step + shown.size()) % shown.size();
    makeCurrent(shown.at(to));
}

bool MenuKeys::eventFilter(QObject *watched, QEvent *event)
{
    if (watched != m_menu)
        return QObject::eventFilter(watched, event);
    switch (event->type()) {
    case QEvent::Show: {
        QWidget *focus = QApplication::focusWidget();
        // A widget inside the menu is not taken as the opener.
        if (focus && focus->window() != m_menu)
            m_opener = focus;
        const QList<QAbstractButton *> shown = shownEntries();
        // With no entry shown, value(0) is null and the ring is hidden.
        makeCurrent(shown.value(0));
        break;
    }
    // The entries are laid out, or laid out again, once the menu is shown.
    case QEvent::LayoutRequest:
    case QEvent::Resize:
        if (m_current)
            makeCurrent(m_current);
        break;
    case QEvent::KeyPress: {
        auto *key = static_cast<QKeyEvent *>(event);
        switch (key->key()) {
        case Qt::Key_Down:
        case Qt::Key_Tab:
            move(1);
            return true;
        case Qt::Key_Up:
        case Qt::Key_Backtab:
            move(-1);
            return true;
        case Qt::Key_Return:
        case Qt::Key_Enter:
        case Qt::Key_Space:
            // A key held down is swallowed, so it does not click the entry again and again.
            if (key->isAutoRepeat())
                return true;
            if (QAbstractButton *entry = m_current)
                entry->click();
            return true;
        case Qt::Key_Escape: {
            // Copied first, since nothing of this object, a child of the menu, need be read after
            // the close. The pointer turns null if the opener is destroyed meanwhile.
            const QPointer<QWidget> opener = m_opener;
            m_menu->close();
            if (opener) {
                opener->activateWindow();
                opener->setFocus(Qt::PopupFocusReason);
            }
            return true;
        }
        default:
            break;
        }
        break;
    }
    default:
        break;
    }
    return QObject::eventFilter(watched, event);
}
