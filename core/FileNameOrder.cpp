#include "core/FileNameOrder.h"

#include <QVector>

#include <algorithm>

namespace {

// The "C" locale orders by character codes alone and gives digits no value: "Take" before
// "take", "take 10" before "take 2". A user under it reads names as anyone else does.
QLocale orderingLocale()
{
    const QLocale locale;
    return locale.language() == QLocale::C ? QLocale(QLocale::English) : locale;
}

} // namespace

FileNameOrder::FileNameOrder()
    : m_collator(orderingLocale())
{
    m_collator.setNumericMode(true);
    m_collator.setCaseSensitivity(Qt::CaseSensitive);
}

int FileNameOrder::compare(const QString &a, const QString &b) const
{
    // Folder by folder, so a folder's files stay together: "a/z" comes before "a b/c", which a
    // comparison of the whole texts would turn round.
    const QVector<QStringRef> partsA = a.splitRef(QLatin1Char('/'));
    const QVector<QStringRef> partsB = b.splitRef(QLatin1Char('/'));
    const int shared = std::min(partsA.size(), partsB.size());
    for (int i = 0; i < shared; ++i) {
        const QString partA = partsA.at(i).toString();
        const QString partB = partsB.at(i).toString();
        if (const int order = m_collator.compare(partA, partB))
            return order;
        if (const int order = partA.compare(partB))
            return order;
    }
    return int(partsA.size()) - int(partsB.size());
}

void FileNameOrder::sort(QStringList *paths)
{
    const FileNameOrder order;
    std::sort(paths->begin(), paths->end(),
        [&order](const QString &a, const QString &b) { return order(a, b); });
}
