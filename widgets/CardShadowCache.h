#pragma once

#include <QByteArray>
#include <QColor>
#include <QImage>
#include <QPointF>
#include <QSize>

#include <functional>
#include <list>

class QPixmap;

// Everything a finished card shadow is made from. Sources with equal keys get the same shadow to
// the last bit, so the shadow made for one key serves every effect that asks with it.
struct CardShadowKey
{
    // The source's alpha channel, a byte per pixel row by row: all of the source the shadow shows.
    QByteArray alpha;
    QSize size;
    qreal ratio = 0;
    QColor color;
    QPointF offset;
    qreal radius = 0;
    bool quality = false;

    static QByteArray alphaOf(const QPixmap &source);
    // Whether source's alpha channel is the one kept here, read in place: a repaint of an
    // unchanged card finds its shadow without copying a byte of the source.
    bool alphaMatches(const QPixmap &source) const;
    // Alike in all but the alpha channel.
    bool sameSettings(const CardShadowKey &other) const;
};

// Exact, every byte and every setting alike: a shadow is never shared on a close likeness.
bool operator==(const CardShadowKey &a, const CardShadowKey &b);
inline bool operator!=(const CardShadowKey &a, const CardShadowKey &b)
{
    return !(a == b);
}
uint qHash(const CardShadowKey &key, uint seed = 0);

// Finished shadows kept for whichever effect asks next, so that a dialog showing for the first
// time draws the shadow a dialog of its kind and size made before rather than a blur of its own,
// often most of a frame of the GUI thread. Bounded in bytes, the least recently used
// shadow going first. Effects paint on the GUI thread only, and so is this used.
class CardShadowCache
{
public:
    static constexpr qint64 MaxBytes = 8 * 1024 * 1024;

    // The one every effect of the process shares.
    static CardShadowCache &shared();

    // The shadow made for key: the one kept, or else what make() returns, kept from then on.
    QImage shadow(const CardShadowKey &key, const std::function<QImage()> &make);

    // The bytes held, the shadows' and their keys' alpha channels.
    qint64 bytes() const { return m_bytes; }
    int count() const { return int(m_entries.size()); }
    void clear();

private:
    struct Entry
    {
        uint hash;
        CardShadowKey key;
        QImage shadow;
        qint64 bytes;
    };
    std::list<Entry> m_entries; // the most recently used first
    qint64 m_bytes = 0;
};
