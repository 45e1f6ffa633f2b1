#pragma once

// Header-only: for tests that link lumtrel_web.

#include "player/web/CefViewWidget.h"
#include "player/web/PageMessage.h"

#include <QDeadlineTimer>
#include <QEventLoop>
#include <QJsonObject>
#include <QList>
#include <QPointer>
#include <QTimer>
#include <QVariant>
#include <QWebEnginePage>
#include <QWebEngineView>
#include <QtTest>

#include <memory>

namespace testsupport {

// Keeps every call a page makes on a view, in order, with the JSON object of each call whose
// text is one.
class WebCallRecorder
{
public:
    struct Call
    {
        QString data;
        int viewId;
        int pageId;
        QJsonObject message;
    };

    explicit WebCallRecorder(CefViewWidget *view)
    {
        QObject::connect(view, &CefViewWidget::sWebCall, &m_context,
            [this](const QString &data, int viewId, int pageId) {
                Call call { data, viewId, pageId, QJsonObject() };
                PageMessage::parse(data, &call.message);
                m_calls.append(call);
            });
    }

    const QList<Call> &calls() const { return m_calls; }
    void clear() { m_calls.clear(); }

    QList<QJsonObject> messagesOfType(const QString &type) const
    {
        QList<QJsonObject> found;
        for (const Call &call : m_calls)
            if (call.message.value(QStringLiteral("type")).toString() == type)
                found.append(call.message);
        return found;
    }

    // Waits until count messages of the type have come, at most timeoutMs.
    bool waitForType(const QString &type, int count = 1, int timeoutMs = 60000) const
    {
        QDeadlineTimer deadline(timeoutMs);
        while (messagesOfType(type).size() < count) {
            if (deadline.hasExpired())
                return false;
            QTest::qWait(10);
        }
        return true;
    }

private:
    QObject m_context;
    QList<Call> m_calls;
};

// Runs a script in the page of the first engine view under root and returns its result; an
// invalid variant when none came within timeoutMs.
inline QVariant evaluateScript(QWidget *root, const QString &script, int timeoutMs = 10000)
{
    auto *view = root->findChild<QWebEngineView *>();
    if (!view)
        return QVariant();
    // The answer may come after the wait has given up, so it goes to storage that outlives it.
    struct Answer
    {
        bool done = false;
        QVariant value;
    };
    auto answer = std::make_shared<Answer>();
    QEventLoop loop;
    QPointer<QEventLoop> guard(&loop);
    view->page()->runJavaScript(script, [answer, guard](const QVariant &value) {
        answer->value = value;
        answer->done = true;
        if (guard)
            guard->quit();
    });
    QTimer::singleShot(timeoutMs, &loop, &QEventLoop::quit);
    if (!answer->done)
        loop.exec();
    return answer->value;
}

} // namespace testsupport
