/*
 * Swaps a recording function in as Qt's message handler for the lifetime of an object and puts the
 * former handler back at its end. The handler is a plain function with no context argument, so the
 * messages sit in one file-wide list that construction empties.
 */
#include "tests/support/MessageCapture.h"

#include <QLoggingCategory>

namespace testsupport {

namespace {

QList<QPair<QtMsgType, QString>> g_messages;

void record(QtMsgType type, const QMessageLogContext &, const QString &message)
{
    g_messages.append({ type, message });
}

} // namespace

MessageCapture::MessageCapture()
{
    g_messages.clear();
    QLoggingCategory::defaultCategory()->setEnabled(QtDebugMsg, true);
    m_previous = qInstallMessageHandler(record);
}

MessageCapture::~MessageCapture()
{
    qInstallMessageHandler(m_previous);
}

QList<QPair<QtMsgType, QString>> MessageCapture::messages() const
{
    return g_messages;
}

QStringList MessageCapture::messages(QtMsgType type) const
{
    QStringList texts;
    for (const auto &m : qAsConst(g_messages)) {
        if (m.first == type)
            texts << m.second;
    }
    return texts;
}

void MessageCapture::clear()
{
    g_messages.clear();
}

} // namespace testsupport
