#include "core/ImageUtils.h"

#include <QBuffer>
#include <QClipboard>
#include <QCryptographicHash>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QFontDatabase>
#include <QGuiApplication>
#include <QImageReader>
#include <QJsonDocument>
#include <QMutex>
#include <QMutexLocker>
#include <QNetworkProxy>
#include <QNetworkProxyFactory>
#include <QNetworkProxyQuery>
#include <QPainter>
#include <QPainterPath>
#include <QRegExp>
#include <QScopeGuard>
#include <QUrl>
#include <QtEndian>

#include <cstring>
#include <zlib.h>

namespace {

QByteArray jsonBytes(const QString &text)
{
    QByteArray bytes = text.toUtf8();
    const int zero = bytes.indexOf('\0');
    if (zero >= 0)
        bytes.truncate(zero);
    return bytes;
}

bool prepareReader(
    QImageReader &reader, const QString &path, const QSize &maxSize, const char *caller)
{
    if (!QFile::exists(path)) {
        qDebug() << caller << "[load_image_from_file] Image File not exist" << path;
        return false;
    }
    reader.setFileName(path);
    reader.setDecideFormatFromContent(true);
    if (!reader.canRead())
        return false;
    const QSize size = reader.size();
    if (maxSize.width() >= 1 && maxSize.height() >= 1
        && (size.width() > maxSize.width() || size.height() > maxSize.height()))
        reader.setScaledSize(size.scaled(maxSize, Qt::KeepAspectRatio));
    return true;
}

// The most a PNG of size may unpack to: at the deepest, 8 bytes a pixel, and a filter byte
// starting every row of every pass, of which interlacing makes fewer than seven for each row of
// pixels.
qint64 mostUnpackedBytes(const QSize &size)
{
    return qint64(size.height()) * (8 * qint64(size.width()) + 7);
}

// Unpacks length bytes of data on through stream, counting what comes out no further than just
// past limit; false once the stream has ended, or is no zlib.
bool unpack(z_stream &stream, const char *data, qint64 length, qint64 limit)
{
    char scratch[16 * 1024];
    stream.next_in = reinterpret_cast<Bytef *>(const_cast<char *>(data));
    stream.avail_in = uInt(length);
    while (stream.avail_in > 0 && qint64(stream.total_out) <= limit) {
        stream.next_out = reinterpret_cast<Bytef *>(scratch);
        stream.avail_out = uInt(sizeof scratch);
        if (inflate(&stream, Z_NO_FLUSH) != Z_OK)
            return false;
    }
    return true;
}

// Where the zlib stream in the data of a chunk of type starts: after a text's or a colour
// profile's name and the way it is packed. -1 when the chunk holds none.
qint64 streamStart(const QByteArray &type, const char *data, qint64 length)
{
    const auto afterName = [data, length](qint64 from) -> qint64 {
        const void *end
            = from < length ? memchr(data + from, '\0', size_t(length - from)) : nullptr;
        return end ? static_cast<const char *>(end) - data + 1 : -1;
    };
    if (type == "zTXt" || type == "iCCP") {
        const qint64 method = afterName(0);
        return method < 0 ? -1 : method + 1;
    }
    if (type == "iTXt") {
        // Its name, whether it is packed and how, its language, and its name in that language.
        const qint64 packed = afterName(0);
        if (packed < 0 || packed + 2 > length || data[packed] != 1)
            return -1;
        const qint64 language = afterName(packed + 2);
        return language < 0 ? -1 : afterName(language);
    }
    return -1;
}

struct Unpacked
{
    qint64 pixels = 0;
    // Texts and a colour profile.
    qint64 rest = 0;
};

// What the zlib streams in the chunks of png unpack to, each part counted no further than just
// past its limit. libpng unpacks a packed text or colour profile in full as it reads the header,
// and the pixels' stream however far it runs past the last row: a picture of less than a
// megabyte could make seconds of work of that. A chunk cut short, or a stream that is not zlib,
// ends the count: decoding then says what is wrong.
Unpacked unpackedBytes(const QByteArray &png, qint64 pixelLimit, qint64 restLimit)
{
    Unpacked unpacked;
    z_stream pixels {};
    z_stream rest {};
    if (inflateInit(&pixels) != Z_OK)
        return unpacked;
    const auto endPixels = qScopeGuard([&pixels] { inflateEnd(&pixels); });
    if (inflateInit(&rest) != Z_OK)
        return unpacked;
    const auto endRest = qScopeGuard([&rest] { inflateEnd(&rest); });
    bool pixelsGoOn = true;
    const qint64 signatureBytes = 8;
    // Each chunk: its length, its type, its data and a checksum.
    const qint64 framingBytes = 12;
    for (qint64 at = signatureBytes; at + framingBytes <= png.size();) {
        const char *chunk = png.constData() + at;
        const qint64 length = qFromBigEndian<quint32>(chunk);
        if (length > png.size() - at - framingBytes)
            break;
        const QByteArray type = QByteArray::fromRawData(chunk + 4, 4);
        const char *data = chunk + 8;
        if (type == "IEND")
            break;
        if (type == "IDAT" && pixelsGoOn) {
            pixelsGoOn = unpack(pixels, data, length, pixelLimit);
            unpacked.pixels = qint64(pixels.total_out);
        }
        const qint64 start = streamStart(type, data, length);
        if (start >= 0) {
            inflateReset(&rest);
            unpack(rest, data + start, length - start, restLimit - unpacked.rest);
            unpacked.rest += qint64(rest.total_out);
        }
        if (unpacked.pixels > pixelLimit || unpacked.rest > restLimit)
            break;
        at += framingBytes + length;
    }
    return unpacked;
}

QList<QNetworkProxy> systemProxies()
{
    const QNetworkProxyQuery query(
        QUrl(QStringLiteral("https://www.example.com")), QNetworkProxyQuery::UrlRequest);
    return QNetworkProxyFactory::systemProxyForQuery(query);
}

const QRegExp &urlPattern()
{
    static const QRegExp pattern(
        QStringLiteral("^((http|https|ftp)://|(www)\\.)(\\w+)(\\.?[\\.a-z0-9/:?%&=\\-_+#;]*)"),
        Qt::CaseInsensitive);
    return pattern;
}

} // namespace

QString loadApplicationFont(const QString &path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qDebug() << "Open font file error" << path;
        return QString();
    }
    const int id = QFontDatabase::addApplicationFontFromData(file.readAll());
    const QStringList families = QFontDatabase::applicationFontFamilies(id);
    file.close();
    return families.isEmpty() ? QString() : families.first();
}

QImage fitImageFileToCanvas(const QString &path, int width, int height)
{
    QImage canvas(width, height, QImage::Format_ARGB32);
    canvas.fill(Qt::white);

    QImage image(path);
    if (!image.isNull()) {
        if (image.width() > width || image.height() > height)
            image = image.scaled(width, height, Qt::KeepAspectRatio, Qt::SmoothTransformation);
        QPainter painter(&canvas);
        painter.drawImage((width - image.width()) / 2, (height - image.height()) / 2, image);
    }
    canvas.save(path);
    return canvas;
}

bool image_from_file(QImage &image, const QString &path, const QSize &maxSize)
{
    QImageReader reader;
    if (!prepareReader(reader, path, maxSize, "image_from_file"))
        return false;
    image = reader.read();
    return true;
}

bool pixmap_from_file(QPixmap &pixmap, const QString &path, const QSize &maxSize)
{
    QImageReader reader;
    if (!prepareReader(reader, path, maxSize, "pixmap_from_file"))
        return false;
    pixmap = QPixmap::fromImageReader(&reader);
    return true;
}

QSize imageFileSize(const QString &path)
{
    QImageReader reader(path);
    reader.setDecideFormatFromContent(true);
    return reader.size();
}

QPixmap roundedPixmap(const QPixmap &pixmap, const QSize &size, int radius)
{
    if (pixmap.isNull())
        return pixmap;
    const QSize target(size.width(), size.height() == 0 ? size.width() : size.height());
    const QPixmap scaled = pixmap.scaled(target, Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
    QPixmap result(target);
    result.fill(Qt::transparent);
    QPainter painter(&result);
    painter.setRenderHints(QPainter::Antialiasing | QPainter::SmoothPixmapTransform);
    QPainterPath clip;
    clip.addRoundedRect(QRectF(QPointF(0, 0), QSizeF(target)), radius, radius);
    painter.setClipPath(clip);
    painter.drawPixmap(0, 0, scaled);
    return result;
}

bool storedPictureFits(qint64 bytes, const QString &record)
{
    if (bytes <= kStoredPictureBytes)
        return true;
    qWarning().noquote() << QStringLiteral("The picture of %1 is refused: it is %2 bytes, more "
                                           "than the %3 a stored picture may be")
                                .arg(record)
                                .arg(bytes)
                                .arg(kStoredPictureBytes);
    return false;
}

QPixmap pixmapFromStoredPicture(const QByteArray &bytes, const QString &record)
{
    if (bytes.isEmpty() || !storedPictureFits(bytes.size(), record))
        return QPixmap();
    // Read before the header, which libpng reads with every text and colour profile before the
    // pixels; a picture of any size the header may claim is counted as far as the largest may go.
    const Unpacked unpacked
        = unpackedBytes(bytes, mostUnpackedBytes(kStoredPictureLimit), kStoredPictureBytes);
    if (unpacked.rest > kStoredPictureBytes) {
        qWarning().noquote() << QStringLiteral("The picture of %1 is refused: its texts and colour "
                                               "profile unpack to more than the %2 bytes a stored "
                                               "picture may be")
                                    .arg(record)
                                    .arg(kStoredPictureBytes);
        return QPixmap();
    }
    QBuffer buffer;
    buffer.setData(bytes);
    buffer.open(QIODevice::ReadOnly);
    // The store writes nothing but PNGs, whose header tells exactly what decoding them takes;
    // no other kind is tried.
    QImageReader reader(&buffer, "png");
    reader.setAutoDetectImageFormat(false);
    const QSize size = reader.size();
    if (!size.isValid()) {
        qWarning().noquote() << "The picture of" << record
                             << "is refused: its header cannot be read as a PNG";
        return QPixmap();
    }
    if (size.width() > kStoredPictureLimit.width()
        || size.height() > kStoredPictureLimit.height()) {
        qWarning().noquote() << QStringLiteral("The picture of %1 is refused: it is %2x%3 pixels, "
                                               "more than the %4x%5 a stored picture may be")
                                    .arg(record)
                                    .arg(size.width())
                                    .arg(size.height())
                                    .arg(kStoredPictureLimit.width())
                                    .arg(kStoredPictureLimit.height());
        return QPixmap();
    }
    const qint64 most = mostUnpackedBytes(size);
    if (unpacked.pixels > most) {
        qWarning().noquote() << QStringLiteral("The picture of %1 is refused: its data unpacks to "
                                               "more than the %2 bytes its %3x%4 pixels could need")
                                    .arg(record)
                                    .arg(most)
                                    .arg(size.width())
                                    .arg(size.height());
        return QPixmap();
    }
    const QImage image = reader.read();
    if (image.isNull()) {
        qWarning().noquote() << "The picture of" << record
                             << "is refused: it cannot be decoded:" << reader.errorString();
        return QPixmap();
    }
    return QPixmap::fromImage(image);
}

int parseJsonObject(const QString &text, QJsonObject &object)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(jsonBytes(text), &error);
    if (error.error != QJsonParseError::NoError || !doc.isObject())
        return -1;
    object = doc.object();
    return 0;
}

int parseJsonArray(const QString &text, QJsonArray &array)
{
    QJsonParseError error;
    const QJsonDocument doc = QJsonDocument::fromJson(jsonBytes(text), &error);
    if (error.error != QJsonParseError::NoError || !doc.isArray())
        return -1;
    array = doc.array();
    return 0;
}

QString jsonObjectToText(const QJsonObject &object)
{
    return QString::fromUtf8(QJsonDocument(object).toJson(QJsonDocument::Indented));
}

QString md5Hex(const QString &text)
{
    return QString::fromLatin1(
        QCryptographicHash::hash(text.toUtf8(), QCryptographicHash::Md5).toHex());
}

QString fileMd5Hex(const QString &path)
{
    QFile file(path);
    QByteArray content;
    if (file.open(QIODevice::ReadOnly))
        content = file.readAll();
    return QString::fromLatin1(QCryptographicHash::hash(content, QCryptographicHash::Md5).toHex());
}

QString clipboardText()
{
    return QGuiApplication::clipboard()->text(QClipboard::Clipboard);
}

void setClipboardText(const QString &text)
{
    static QMutex mutex;
    QMutexLocker lock(&mutex);
    QGuiApplication::clipboard()->setText(text, QClipboard::Clipboard);
}

bool isUrl(const QString &text)
{
    const QString trimmed = text.trimmed();
    if (trimmed.contains(QLatin1Char('\n')) || trimmed.contains(QLatin1Char(' ')))
        return false;
    return matchesUrlPattern(trimmed);
}

bool matchesUrlPattern(const QString &text)
{
    QRegExp pattern = urlPattern();
    return pattern.indexIn(text) == 0;
}

QString faviconUrl(const QString &text)
{
    if (!isUrl(text))
        return QString();
    const int slash = text.indexOf(QLatin1Char('/'), 8);
    return (slash < 0 ? text : text.left(slash)) + QLatin1String("/favicon.ico");
}

bool system_proxy_server(QString &host, QString &credentials)
{
    host.clear();
    credentials.clear();
    bool found = false;
    for (const QNetworkProxy &proxy : systemProxies()) {
        if (proxy.hostName().trimmed().isEmpty())
            continue;
        host = proxy.hostName();
        if (proxy.type() == QNetworkProxy::Socks5Proxy)
            host.prepend(QLatin1String("socks5h://"));
        if (proxy.port() != 0)
            host += QLatin1Char(':') + QString::number(proxy.port());
        if (!proxy.user().trimmed().isEmpty() && !proxy.password().trimmed().isEmpty())
            credentials = proxy.user() + QLatin1Char(':') + proxy.password();
        found = true;
        break;
    }
    // The password is never written out, only whether there is one.
    for (const QNetworkProxy &proxy : systemProxies()) {
        qDebug() << "[system_proxy_server] list"
                 << "isSocks5:" << (proxy.type() == QNetworkProxy::Socks5Proxy)
                 << "host:" << proxy.hostName() << "port:" << proxy.port()
                 << "user:" << proxy.user()
                 << "password: " << (proxy.password().isEmpty() ? "(none)" : "(set)");
    }
    if (!found) {
        qDebug() << "[system_proxy_server] failed";
        return false;
    }
    qDebug() << "[system_proxy_server]" << host
             << (credentials.isEmpty() ? "without credentials" : "with credentials");
    return true;
}

bool use_system_proxy_server()
{
    for (const QNetworkProxy &proxy : systemProxies()) {
        if (proxy.hostName().trimmed().isEmpty())
            continue;
        QNetworkProxy::setApplicationProxy(proxy);
        qDebug() << "[use_system_proxy_server]" << proxy.type() << proxy.hostName() << proxy.port();
        return true;
    }
    qDebug() << "[use_system_proxy_server] failed";
    return false;
}
