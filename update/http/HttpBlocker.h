#pragma once

#include <QEventLoop>

class QNetworkReply;

namespace ZelQt {

// The blocking wait: with the flag set, the constructor returns only once the reply has
// finished, running the event loop meanwhile.
class HttpBlocker : public QEventLoop
{
    Q_OBJECT

public:
    HttpBlocker(QNetworkReply *reply, bool blocking);
};

} // namespace ZelQt
