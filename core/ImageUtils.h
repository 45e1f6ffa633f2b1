#pragma once

#include <QByteArray>
#include <QImage>
#include <QJsonArray>
#include <QJsonObject>
#include <QPixmap>
#include <QSize>
#include <QString>

// Fonts and pictures.
QString loadApplicationFont(const QString &path);
// Draws the picture at path centred on a white width x height canvas (shrunk to fit, never
// enlarged), writes the canvas over the file and returns it.
QImage fitImageFileToCanvas(const QString &path, int width, int height);
bool image_from_file(QImage &image, const QString &path, const QSize &maxSize);
bool pixmap_from_file(QPixmap &pixmap, const QString &path, const QSize &maxSize);
QSize imageFileSize(const QString &path);
QPixmap roundedPixmap(const QPixmap &pixmap, const QSize &size, int radius);

// The largest picture a record of the store may hold. The program stores 130 by 84
// thumbnails; four times that each way leaves room for any it may make larger, while a
// picture at the limit still decodes into less than a megabyte.
constexpr QSize kStoredPictureLimit(4 * 130, 4 * 84);
// The most bytes a stored picture may take: one at kStoredPictureLimit written without any
// compression at four bytes a pixel, and half as much again for the chunks and streams around
// it. Well past what a PNG the program writes takes, and read in a moment.
constexpr qint64 kStoredPictureBytes
    = qint64(kStoredPictureLimit.width()) * kStoredPictureLimit.height() * 4 * 3 / 2;
// Whether a stored picture of so many bytes may be read at all; warns, naming record, when not.
// A reader asks before it fetches the bytes.
bool storedPictureFits(qint64 bytes, const QString &record);
// Decodes the picture a record of the store holds (a PNG, as the store writes them); null when
// there is none. The file may have been written by anything, so a picture past
// kStoredPictureBytes, one whose header cannot be read or claims more than kStoredPictureLimit
// on either side, one whose data unpacks to more than its pixels could need, and one whose texts
// and colour profile unpack to more than kStoredPictureBytes, is refused before any of it is
// decoded: one row must not be able to make a list that shows it take gigabytes or seconds.
// Every refusal is warned about, naming record.
QPixmap pixmapFromStoredPicture(const QByteArray &bytes, const QString &record);

// JSON: 0 on success, -1 on failure (the out-parameter is then left alone).
int parseJsonObject(const QString &text, QJsonObject &object);
int parseJsonArray(const QString &text, QJsonArray &array);
QString jsonObjectToText(const QJsonObject &object);

// Digests, clipboard, URLs and the system proxy.
QString md5Hex(const QString &text);
QString fileMd5Hex(const QString &path);
QString clipboardText();
void setClipboardText(const QString &text);
bool isUrl(const QString &text);
bool matchesUrlPattern(const QString &text);
QString faviconUrl(const QString &text);
bool system_proxy_server(QString &host, QString &credentials);
bool use_system_proxy_server();
