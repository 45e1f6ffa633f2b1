#pragma once

// Header-only. How often the style has polished a widget, counted by an application style that
// passes everything on to Fusion: under a style sheet the sheet's style hands each polish on to
// the application's style, however it came about (a first show, a request on the event loop, a
// style sheet set again).

#include <QApplication>
#include <QHash>
#include <QProxyStyle>
#include <QStyleFactory>
#include <QWidget>

namespace testsupport {

class PolishCount : public QProxyStyle
{
public:
    // Makes the application's style one that counts, and returns it; the application owns it.
    static PolishCount *install()
    {
        auto *style = new PolishCount(QStyleFactory::create(QStringLiteral("Fusion")));
        QApplication::setStyle(style);
        return style;
    }

    using QProxyStyle::polish;
    void polish(QWidget *widget) override
    {
        ++m_polishes[widget];
        QProxyStyle::polish(widget);
    }

    // Widgets come and go at the same addresses: a test starts from no count.
    void forget() { m_polishes.clear(); }
    int of(const QWidget *widget) const { return m_polishes.value(widget); }
    // Of the widget and every widget under it.
    int inTree(const QWidget *root) const
    {
        int count = of(root);
        for (const QWidget *part : root->findChildren<QWidget *>())
            count += of(part);
        return count;
    }

private:
    using QProxyStyle::QProxyStyle;

    QHash<const QWidget *, int> m_polishes;
};

} // namespace testsupport
