/*
 * Turns an asynchronous reply into a blocking wait by running a nested event loop inside the
 * constructor.
 */
#include "update/http/HttpBlocker.h"

#include <QNetworkReply>

namespace ZelQt {

HttpBlocker::HttpBlocker(QNetworkReply *reply, bool blocking)
    : QEventLoop(reply)
{
    // A finished reply has already sent its signal, so waiting for it would never end.
    if (!blocking || reply->isFinished())
        return;
    connect(reply, &QNetworkReply::finished, this, &QEventLoop::quit);
    exec(QEventLoop::AllEvents);
}

} // namespace ZelQt
