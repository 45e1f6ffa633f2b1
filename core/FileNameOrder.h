#pragma once

#include <QCollator>
#include <QString>
#include <QStringList>

// Orders file paths the way people read a folder: names compared folder by folder, letters as
// the user's language sorts them (letter case only parting names that are otherwise the same)
// and runs of digits by their value, so "take 2" comes before "take 10" and "take 04" before
// "take 15". Names the collation deems equal ("take 4", "take 04") keep a fixed order by their
// characters, so the same files always come in the same order.
class FileNameOrder
{
public:
    FileNameOrder();

    // Less than zero when a comes first, zero only for the same path, more than zero otherwise.
    int compare(const QString &a, const QString &b) const;
    bool operator()(const QString &a, const QString &b) const { return compare(a, b) < 0; }

    static void sort(QStringList *paths);

private:
    QCollator m_collator;
};
