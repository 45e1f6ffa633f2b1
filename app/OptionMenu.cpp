/*
 * Builds the option menu from two sources: the interface languages go into a submenu, and a fixed
 * table supplies the entries below it. The main window receives every trigger, through a lambda
 * for a language and through a slot pointer for a table entry. Nothing is kept from one call to
 * the next; the stored language is read while the menu is built.
 */
#include "app/OptionMenu.h"

#include "app/InterfaceLanguage.h"
#include "app/MainWindow.h"
#include "core/GAnalytics.h"
#include "core/StoragePath.h"

#include <QCoreApplication>
#include <QMenu>

namespace OptionMenu {

namespace {

// The menu's texts belong to the main window's translations.
QString translated(const char *text)
{
    // The context has to match the one in the QT_TRANSLATE_NOOP marks below, or the lookup finds
    // nothing and the English text comes back.
    return QCoreApplication::translate("MainWindow", text);
}

void addLanguages(QMenu *menu, MainWindow *window)
{
    const QString current = InterfaceLanguage::menuCode(StoragePath::persistedLanguage());
    auto *languages = new QMenu(translated("Language"), menu);
    menu->addMenu(languages);
    const QVector<InterfaceLanguage::Entry> &entries = InterfaceLanguage::menuEntries();
    for (int i = 0; i < entries.size(); ++i) {
        const InterfaceLanguage::Entry entry = entries.at(i);
        auto *action = new QAction(entry.label, menu);
        if (entry.code == current)
            action->setIcon(QIcon(QStringLiteral(":/image/opt_lang_checked@2x.png")));
        // The lambda holds its own copy of the entry, since the action fires long after the loop
        // variable is gone.
        QObject::connect(action, &QAction::triggered, window, [window, entry] {
            window->changeLanguage(entry.code);
            GAnalytics::instance()->sendEvent(QStringLiteral("User"),
                QStringLiteral("set_language"), QStringLiteral("language_id"),
                entry.analyticsValue);
        });
        languages->addAction(action);
        // Separators stand only between languages: with three entries, the first two are followed
        // by one and the last is not.
        if (i + 1 < entries.size())
            languages->addSeparator();
    }
}

} // namespace

QMenu *create(MainWindow *window)
{
    auto *menu = new QMenu(window);
    menu->setObjectName(QStringLiteral("option_menu"));
    // The submenu and the actions are the menu's, so all go together once it has closed and
    // its action has run.
    QObject::connect(menu, &QMenu::aboutToHide, menu, &QObject::deleteLater);
    addLanguages(menu, window);

    const struct
    {
        const char *text;
        void (MainWindow::*slot)();
    } items[] = {
        { QT_TRANSLATE_NOOP("MainWindow", "Help Center"), &MainWindow::onOptionOpenHelpCenter },
        { QT_TRANSLATE_NOOP("MainWindow", "Check for Updates"), &MainWindow::onCheckUpdate },
        { QT_TRANSLATE_NOOP("MainWindow", "Feedback"), &MainWindow::onBtnFeedbackClicked },
        { QT_TRANSLATE_NOOP("MainWindow", "About Us"), &MainWindow::onOptionAbout },
    };
    for (const auto &item : items) {
        menu->addSeparator();
        QAction *action = menu->addAction(translated(item.text));
        QObject::connect(action, &QAction::triggered, window, item.slot);
    }
    return menu;
}

} // namespace OptionMenu
