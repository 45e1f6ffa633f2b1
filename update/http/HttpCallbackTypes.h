/*
 * Makes a fixed set of std::function types known to Qt's meta-type system, so that a QVariant can
 * hold such a callback and give it back by type. For each type the macro specialises QMetaTypeId,
 * whose function registers the type on first use and keeps the id in a static atomic; later calls
 * return that id. Zero stands for not registered yet. Two threads that both see zero may both
 * register, which does no harm because the same name yields the same id. The non-null dummy
 * pointer makes Qt register a new type; with null it would ask this very function for the id and
 * recurse.
 */
#pragma once

#include <QAuthenticator>
#include <QByteArray>
#include <QList>
#include <QMap>
#include <QMetaType>
#include <QNetworkReply>
#include <QSslError>
#include <QSslPreSharedKeyAuthenticator>
#include <QString>
#include <QUrl>
#include <QVariantMap>

#include <functional>

// Callbacks of the function form travel inside a QVariant, so every std::function type that a
// response signal can feed is a meta-type. Each is registered under the text a reader expects
// ("std::function<void(QString)>"), which is also what the response compares an entry's text
// against; Qt keeps the name in its normalised spelling.
#define ZELQT_DECLARE_FUNCTION_METATYPE(NAME, ...)                                                 \
    template <> struct QMetaTypeId<__VA_ARGS__>                                                    \
    {                                                                                              \
        enum { Defined = 1 };                                                                      \
        static int qt_metatype_id()                                                                \
        {                                                                                          \
            static QBasicAtomicInt metatypeId = Q_BASIC_ATOMIC_INITIALIZER(0);                     \
            if (const int id = metatypeId.loadAcquire())                                           \
                return id;                                                                         \
            const int newId = qRegisterMetaType<__VA_ARGS__>(                                      \
                NAME, reinterpret_cast<__VA_ARGS__ *>(quintptr(-1)));                              \
            metatypeId.storeRelease(newId);                                                        \
            return newId;                                                                          \
        }                                                                                          \
    };

// These lines must stay at global scope, where QMetaTypeId lives, and be seen before the type is
// first used as a meta-type. A type may appear only once, as a second specialisation does not
// compile. Signatures have to match exactly: QVariantMap and QMap<QString, QString> are different
// types, so each has its own entry, and a callback with a new parameter list needs another line
// here.
ZELQT_DECLARE_FUNCTION_METATYPE("std::function<void(void)>", std::function<void()>)
ZELQT_DECLARE_FUNCTION_METATYPE("std::function<void(QByteArray)>", std::function<void(QByteArray)>)
ZELQT_DECLARE_FUNCTION_METATYPE("std::function<void(QString)>", std::function<void(QString)>)
ZELQT_DECLARE_FUNCTION_METATYPE(
    "std::function<void(QVariantMap)>", std::function<void(QVariantMap)>)
ZELQT_DECLARE_FUNCTION_METATYPE(
    "std::function<void(QNetworkReply *)>", std::function<void(QNetworkReply *)>)
ZELQT_DECLARE_FUNCTION_METATYPE(
    "std::function<void(qint64, qint64)>", std::function<void(qint64, qint64)>)
ZELQT_DECLARE_FUNCTION_METATYPE("std::function<void(QNetworkReply::NetworkError)>",
    std::function<void(QNetworkReply::NetworkError)>)
ZELQT_DECLARE_FUNCTION_METATYPE("std::function<void(QSslPreSharedKeyAuthenticator *)>",
    std::function<void(QSslPreSharedKeyAuthenticator *)>)
ZELQT_DECLARE_FUNCTION_METATYPE("std::function<void(QUrl)>", std::function<void(QUrl)>)
ZELQT_DECLARE_FUNCTION_METATYPE(
    "std::function<void(QList<QSslError>)>", std::function<void(QList<QSslError>)>)
ZELQT_DECLARE_FUNCTION_METATYPE(
    "std::function<void(QAuthenticator *)>", std::function<void(QAuthenticator *)>)
ZELQT_DECLARE_FUNCTION_METATYPE("std::function<void(QList<QNetworkReply::RawHeaderPair>)>",
    std::function<void(QList<QNetworkReply::RawHeaderPair>)>)
ZELQT_DECLARE_FUNCTION_METATYPE(
    "std::function<void(QMap<QString, QString>)>", std::function<void(QMap<QString, QString>)>)

#undef ZELQT_DECLARE_FUNCTION_METATYPE
