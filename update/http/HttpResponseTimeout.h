#pragma once

#include <QObject>

namespace ZelQt {

class HttpResponse;

// Arms a single-shot timer that calls its parent response's onTimeout(); the timer goes with
// the parent.
class HttpResponseTimeout : public QObject
{
    Q_OBJECT

public:
    HttpResponseTimeout(HttpResponse *parent, int msec);
    ~HttpResponseTimeout() override;
};

} // namespace ZelQt
