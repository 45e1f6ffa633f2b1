#pragma once

#include <QList>
#include <QPointer>
#include <QSet>
#include <QWidget>

// Holds back the style polish of a widget tree that has not been shown yet. Under a style
// sheet, polishing a widget works out and keeps the rules that match it, which for a list of
// thousands of rows is most of their memory; a row the user never scrolls to need never pay
// it. Qt polishes a new widget on the next pass of the event loop and a child whenever it is
// shown, hidden parent or not: while held, both are set aside (windows under the tree, such as
// dialogs, are not held). end() polishes the tree, what was set aside included, parents
// before their children as Qt does, so that it looks the same as one polished at once; the
// holder calls it before the tree first shows.
class PolishHold
{
public:
    explicit PolishHold(QWidget *root);
    ~PolishHold();
    PolishHold(const PolishHold &) = delete;
    PolishHold &operator=(const PolishHold &) = delete;

    bool isHeld() const { return m_held; }
    void end();

private:
    class Filter;
    friend class Filter;
    static Filter *filter();
    // The hold whose tree holds the widget, if any.
    static PolishHold *holding(QWidget *widget);
    // Parents before their children, as Qt's own polish goes; takes what it polishes out of
    // setAside.
    static void polishTree(QWidget *widget, QSet<QWidget *> &setAside);
    static void polishSetAside(QWidget *widget);

    QWidget *m_root;
    bool m_held = true;
    // The widgets whose polish was set aside after Qt took them as polished.
    QList<QPointer<QWidget>> m_setAside;
};
