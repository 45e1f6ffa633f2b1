/*
 * Arms a one-shot timer with the response as its context, so it lapses if the response is
 * destroyed first.
 */
#include "update/http/HttpResponseTimeout.h"

#include "update/http/HttpResponse.h"

#include <QTimer>

namespace ZelQt {

HttpResponseTimeout::HttpResponseTimeout(HttpResponse *parent, int msec)
    : QObject(parent)
{
    if (msec > 0)
        QTimer::singleShot(msec, parent, &HttpResponse::onTimeout);
}

HttpResponseTimeout::~HttpResponseTimeout() = default;

} // namespace ZelQt
