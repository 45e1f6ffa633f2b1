#pragma once

#include "core/ui/IMainWindow.h"

#include <QVector>

class MenuButton;
class QStackedWidget;
class QWidget;

// The window's navigation column, one table: for each kind of page its button, the button's
// title and pictures, the page it brings up in the stack and the analytics event a visit sends.
class NavigationColumn
{
public:
    using PageKind = IMainWindow::PageKind;

    struct Entry
    {
        PageKind kind;
        MenuButton *button;
        QWidget *page;
        const char *title;
        // Pictures under :/image/, unchecked and checked.
        const char *normal;
        const char *checked;
        const char *analyticsEvent;
    };

    NavigationColumn(QWidget *column, QStackedWidget *stack);

    // Takes the table and gives each button its title and pictures.
    void setEntries(const QVector<Entry> &entries);
    const QVector<Entry> &entries() const { return m_entries; }

    // Checks the kind's button and brings its page up, sending its analytics event.
    void show(PageKind kind);
    // Makes the style look at the buttons' new checked states.
    void restyle();

private:
    const Entry &entryOf(PageKind kind) const;

    QWidget *m_column;
    QStackedWidget *m_stack;
    QVector<Entry> m_entries;
};
