#pragma once

#include <QString>
#include <QVector>

// The interface languages: the ones the option menu offers and the codes the program has
// catalogues for.
namespace InterfaceLanguage {

struct Entry
{
    QString label; // the language's own name, never translated
    QString code;
    QString analyticsValue;
};

// The option menu's languages, in menu order.
const QVector<Entry> &menuEntries();

// The code when it is one of the thirteen the program has catalogues for ("sv" and "nl" too),
// otherwise the empty text, which stands for English. Only such a code is ever put into a page
// script, a command line or a message.
QString knownCodeOrEnglish(const QString &code);

// The code the menu marks as current: the stored code, with English ("" or "en") as "en".
QString menuCode(const QString &storedCode);

} // namespace InterfaceLanguage
