#pragma once

// The look the program gives itself at start, for the app tests that measure or picture what it
// draws: its name, no analytics, its style sheet, its own fonts and its English texts.

#include "app/StartUp.h"
#include "core/FennetTranslatorManage.h"
#include "core/GAnalytics.h"
#include "tests/support/Screenshot.h"

#include <QApplication>

namespace programlook {

// False when the style sheet or the fonts cannot be loaded.
inline bool apply()
{
    QApplication::setApplicationName("Lumtrel");
    QApplication::setApplicationVersion("3.0.0");
    GAnalytics::instance()->setEnabled(false);
    if (!testsupport::applyGlobalStyleSheet() || StartUp::registerFonts() <= 0)
        return false;
    QApplication::setFont(StartUp::applicationFont());
    FennetTranslatorManage::instance()->loadContextMap(":/ts/en.ts");
    return true;
}

} // namespace programlook
