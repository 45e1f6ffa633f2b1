#pragma once

#include <QList>
#include <QPair>
#include <QString>
#include <QStringList>
#include <QtGlobal>

namespace testsupport {

// Records every Qt log message while it lives (debug lines included, whatever the logging
// rules say), and passes none on. One at a time.
class MessageCapture
{
public:
    MessageCapture();
    ~MessageCapture();
    MessageCapture(const MessageCapture &) = delete;
    MessageCapture &operator=(const MessageCapture &) = delete;

    QList<QPair<QtMsgType, QString>> messages() const;
    QStringList messages(QtMsgType type) const;
    void clear();

private:
    QtMessageHandler m_previous;
};

} // namespace testsupport
