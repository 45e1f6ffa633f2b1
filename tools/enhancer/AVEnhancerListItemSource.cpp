// How a row makes sure its facts are of the file under its source's name before it uses them.
#include "tools/enhancer/AVEnhancerListItemWidget.h"

#include "media/SourceFacts.h"
#include "platform/FileIdentity.h"

#include <QDebug>
#include <QFileInfo>
#include <QtConcurrent>

namespace {

// As long as an add waits for a file: far above what reading a local file takes, even on a
// busy machine.
constexpr int SourceReadLimitMs = 30000;

} // namespace

void AVEnhancerListItemWidget::whenSourceKnown(const std::function<void()> &then)
{
    m_afterSourceRead << then;
    if (m_sourceReading)
        return;
    const platform::FileIdentity now = platform::fileIdentity(m_item->filePath());
    // Only new content can bring new facts: permissions changed or another hard link made leave
    // the file what it was, and content no tool could read is not worth another wait.
    if (!now.known || now.sameContent(m_item->sourceIdentity())
        || now.sameContent(m_unreadableSource)) {
        onSourceRead();
        return;
    }
    qDebug() << m_item->filePath() << "is another file than when it was added: read again";
    auto *reading = new QFutureWatcher<SourceFacts>(this);
    m_sourceReading = reading;
    connect(reading, &QFutureWatcherBase::finished, this, &AVEnhancerListItemWidget::onSourceRead);
    reading->setFuture(QtConcurrent::run(
        readSourceFacts, QFileInfo(m_item->filePath()).absoluteFilePath(), SourceReadLimitMs));
}

void AVEnhancerListItemWidget::onSourceRead()
{
    if (QFutureWatcher<SourceFacts> *reading = m_sourceReading) {
        m_sourceReading = nullptr;
        reading->deleteLater();
        const SourceFacts facts = reading->result();
        // A file that has no length to the tools is told by the work that reads it.
        if (facts.info && facts.info->format.duration > 0) {
            m_unreadableSource = {};
            m_item->takeSourceFacts(facts);
            showEntry();
        } else {
            m_unreadableSource = facts.identity;
            qWarning() << m_item->filePath() << "could not be read again; its row keeps its facts";
        }
    }
    const QVector<std::function<void()>> waiting = std::move(m_afterSourceRead);
    m_afterSourceRead.clear();
    for (const std::function<void()> &then : waiting)
        then();
}

void AVEnhancerListItemWidget::dropSourceReading()
{
    m_afterSourceRead.clear();
    // A reading under way goes on in its worker to its end, heard by nobody.
    delete m_sourceReading;
}
