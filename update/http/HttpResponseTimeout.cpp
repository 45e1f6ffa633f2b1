#include "update/http/HttpResponseTimeout.h"

#include <QTimer>

namespace ZelQt {

HttpResponseTimeout::HttpResponseTimeout(QObject *parent, int msec)
    : QObject(parent)
{
    if (msec > 0)
        QTimer::singleShot(msec, parent, SLOT(onTimeout()));
}

HttpResponseTimeout::~HttpResponseTimeout() = default;

} // namespace ZelQt
