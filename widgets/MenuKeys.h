#pragma once

#include <QList>
#include <QObject>
#include <QPointer>

class QAbstractButton;
class QFrame;
class QWidget;

// The keyboard of a pop-up menu made of buttons (a page's add menu, a finished row's menus). The
// menu keeps the focus itself, so that losing it still closes the menu; one entry is current,
// ringed, the first shown when the menu opens: Up and Down (and Tab, Shift+Tab) move it round the
// entries shown, Return, Enter and Space choose it, and Esc closes the menu and gives the focus
// back to the control that had it when the menu opened.
class MenuKeys : public QObject
{
    Q_OBJECT

public:
    MenuKeys(QWidget *menu, const QList<QAbstractButton *> &entries);

    QAbstractButton *current() const;

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    QList<QAbstractButton *> shownEntries() const;
    void makeCurrent(QAbstractButton *entry);
    // Steps the current entry by step among those shown, coming round at either end.
    void move(int step);

    QWidget *m_menu;
    QList<QAbstractButton *> m_entries;
    QPointer<QAbstractButton> m_current;
    QPointer<QWidget> m_opener;
    QFrame *m_ring = nullptr;
};
