#include "app/NavigationColumn.h"

#include "core/GAnalytics.h"
#include "widgets/MenuButton.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPixmap>
#include <QStackedWidget>

NavigationColumn::NavigationColumn(QWidget *column, QStackedWidget *stack)
    : m_column(column)
    , m_stack(stack)
{
}

void NavigationColumn::setEntries(const QVector<Entry> &entries)
{
    m_entries = entries;
    const QString imageRoot = QStringLiteral(":/image/");
    for (const Entry &entry : qAsConst(m_entries)) {
        // The button keeps the English title and translates it itself, now and on every
        // later language change.
        entry.button->setTitle(QLatin1String(entry.title));
        QEvent languageChange(QEvent::LanguageChange);
        QCoreApplication::sendEvent(entry.button, &languageChange);
        entry.button->setIcons(QPixmap(imageRoot + QLatin1String(entry.normal)),
            QPixmap(imageRoot + QLatin1String(entry.checked)));
    }
}

const NavigationColumn::Entry &NavigationColumn::entryOf(PageKind kind) const
{
    for (const Entry &entry : m_entries) {
        if (entry.kind == kind)
            return entry;
    }
    qFatal("No navigation entry for page kind %d", int(kind));
    return m_entries.first();
}

void NavigationColumn::show(PageKind kind)
{
    const Entry &entry = entryOf(kind);
    // A restyle re-polishes the whole column; the pages call this for every file they take in,
    // when nothing in the column changes.
    if (!entry.button->isChecked()) {
        entry.button->setChecked(true);
        restyle();
    }
    m_stack->setCurrentWidget(entry.page);
    if (entry.analyticsEvent)
        GAnalytics::instance()->sendEvent(QLatin1String(entry.analyticsEvent));
}

void NavigationColumn::restyle()
{
    // Setting the column's own sheet again makes the style look at the buttons' new states.
    m_column->setStyleSheet(m_column->styleSheet());
}
