#include "FocusWalk.h"

#include <QApplication>
#include <QImage>
#include <QtTest>

namespace testsupport {

namespace {

void settle()
{
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::processEvents();
        QTest::qWait(10);
    }
}

// The control and a few pixels around it, where a ring drawn outside its edge would show.
QImage pictureAround(QWidget *window, QWidget *control)
{
    const QRect area(control->mapTo(window, QPoint(0, 0)), control->size());
    return window->grab(area.adjusted(-3, -3, 3, 3)).toImage();
}

// Whether later starts before earlier when both are read left to right, top to bottom: above
// it, or on the same line (their heights overlap) and to its left.
bool readBefore(const QWidget *later, const QWidget *earlier)
{
    const QRect a(later->mapToGlobal(QPoint(0, 0)), later->size());
    const QRect b(earlier->mapToGlobal(QPoint(0, 0)), earlier->size());
    const bool sameLine = a.top() < b.bottom() && b.top() < a.bottom();
    if (sameLine)
        return a.left() < b.left();
    return a.top() < b.top();
}

} // namespace

QString describeWidget(const QWidget *widget)
{
    QStringList path;
    for (const QWidget *w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            path.prepend(w->objectName());
    }
    return QStringLiteral("%1 (%2)").arg(path.join('/'), widget->metaObject()->className());
}

FocusWalk walkFocus(QWidget *window, int maxTabs)
{
    FocusWalk walk;
    QApplication::setActiveWindow(window);
    settle();
    QList<QWidget *> seen;
    for (int i = 0; i < maxTabs; ++i) {
        QWidget *from = QApplication::focusWidget();
        QTest::keyClick(from ? from : window, Qt::Key_Tab);
        settle();
        QWidget *control = QApplication::focusWidget();
        if (!control || control == window || seen.contains(control))
            break;
        if (!seen.isEmpty() && seen.last()->parentWidget() == control->parentWidget()
            && readBefore(control, seen.last()))
            walk.outOfOrder << QStringLiteral("%1 -> %2")
                                   .arg(describeWidget(seen.last()), describeWidget(control));
        seen << control;
        walk.reached << describeWidget(control);
        const QImage focused = pictureAround(window, control);
        control->clearFocus();
        settle();
        const QImage plain = pictureAround(window, control);
        control->setFocus(Qt::TabFocusReason);
        settle();
        if (focused == plain)
            walk.unseen << QStringLiteral("%1 %2x%3")
                               .arg(describeWidget(control))
                               .arg(control->width())
                               .arg(control->height());
    }
    return walk;
}

} // namespace testsupport
