/*
 * Extracts and compares the alpha channels that identify a shadow, and keeps finished shadows in a
 * list ordered by last use. A lookup either moves a matching entry to the front or calls the
 * maker, then evicts from the back until the new entry fits. The byte total must change together
 * with the list, since eviction relies on it.
 */
#include "widgets/CardShadowCache.h"

#include <QHashFunctions>
#include <QPixmap>

namespace {

// Both 32-bit ARGB formats can be read as QRgb with the same alpha, premultiplied or not, so only
// other formats pay for a conversion.
QImage argbOf(const QPixmap &source)
{
    QImage image = source.toImage();
    if (image.format() != QImage::Format_ARGB32_Premultiplied
        && image.format() != QImage::Format_ARGB32)
        image = image.convertToFormat(QImage::Format_ARGB32_Premultiplied);
    return image;
}

} // namespace

QByteArray CardShadowKey::alphaOf(const QPixmap &source)
{
    const QImage image = argbOf(source);
    const int width = image.width();
    // Left uninitialised because the loops below write every byte.
    QByteArray alpha(width * image.height(), Qt::Uninitialized);
    char *out = alpha.data();
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x)
            *out++ = char(qAlpha(line[x]));
    }
    return alpha;
}

bool CardShadowKey::alphaMatches(const QPixmap &source) const
{
    const QImage image = argbOf(source);
    const int width = image.width();
    // Keeps the reads below inside the stored bytes. It does not tell 20 by 30 from 30 by 20, both
    // 600 bytes; sameSettings compares the size for that.
    if (qint64(width) * image.height() != alpha.size())
        return false;
    const auto *expected = reinterpret_cast<const uchar *>(alpha.constData());
    for (int y = 0; y < image.height(); ++y) {
        const auto *line = reinterpret_cast<const QRgb *>(image.constScanLine(y));
        for (int x = 0; x < width; ++x) {
            if (uchar(qAlpha(line[x])) != expected[x])
                return false;
        }
        expected += width;
    }
    return true;
}

// Doubles compared as they are, not fuzzily as QPointF's == does: offsets a hair apart may place
// the source on different pixels.
bool CardShadowKey::sameSettings(const CardShadowKey &other) const
{
    return size == other.size && ratio == other.ratio && color == other.color
        && offset.x() == other.offset.x() && offset.y() == other.offset.y()
        && radius == other.radius && quality == other.quality;
}

bool operator==(const CardShadowKey &a, const CardShadowKey &b)
{
    // The cheap settings go first, so the alpha bytes are compared only when the rest agrees.
    return a.sameSettings(b) && a.alpha == b.alpha;
}

// Equal keys must hash alike, so a field may be hashed here only if sameSettings or the alpha
// comparison covers it.
uint qHash(const CardShadowKey &key, uint seed)
{
    QtPrivate::QHashCombine combine;
    uint hash = qHash(key.alpha, seed);
    hash = combine(hash, key.size.width());
    hash = combine(hash, key.size.height());
    hash = combine(hash, key.ratio);
    hash = combine(hash, key.color.rgba());
    hash = combine(hash, key.offset.x());
    hash = combine(hash, key.offset.y());
    hash = combine(hash, key.radius);
    return combine(hash, key.quality);
}

CardShadowCache &CardShadowCache::shared()
{
    static CardShadowCache cache;
    return cache;
}

QImage CardShadowCache::shadow(const CardShadowKey &key, const std::function<QImage()> &make)
{
    const uint hash = qHash(key);
    for (auto it = m_entries.begin(); it != m_entries.end(); ++it) {
        // The hash only rules entries out quickly; the full comparison decides, so a collision
        // cannot return a wrong shadow.
        if (it->hash == hash && it->key == key) {
            // Splicing relinks the node without copying it, and the iterator stays valid for the
            // return.
            m_entries.splice(m_entries.begin(), m_entries, it);
            return it->shadow;
        }
    }
    const QImage made = make();
    const qint64 bytes = made.sizeInBytes() + key.alpha.size();
    // One that alone passes the bound would only empty the cache for nothing.
    if (made.isNull() || bytes > MaxBytes)
        return made;
    // With 7 MiB held and 2 MiB to add, entries leave the back until at most 6 MiB remain.
    while (!m_entries.empty() && m_bytes + bytes > MaxBytes) {
        m_bytes -= m_entries.back().bytes;
        m_entries.pop_back();
    }
    m_entries.push_front(Entry { hash, key, made, bytes });
    m_bytes += bytes;
    return made;
}

void CardShadowCache::clear()
{
    m_entries.clear();
    m_bytes = 0;
}
