#include "jobs/EnhancedStream.h"

#include "jobs/HelperArguments.h"
#include "platform/ToolLocator.h"
#include "platform/ToolStream.h"

#include <QDebug>
#include <QFile>

namespace {

// After its input has ended, the levelling pass only has its last seconds of audio left.
constexpr int EndLimitMs = 120000;

} // namespace

EnhancedStream::EnhancedStream(const Setup &setup, std::function<bool()> stopped)
    : m_setup(setup)
    , m_stopped(std::move(stopped))
{
}

EnhancedStream::~EnhancedStream()
{
    // The levelling ffmpeg is killed with its stream; then the encoder sees its input end.
    m_levelling.reset();
    m_encoder.close();
    // Only a stream that ended well leaves a levelled file.
    if (!m_ended && m_setup.levelling)
        QFile::remove(m_setup.loudnessPath);
}

bool EnhancedStream::begin()
{
    const bool encoded = !m_setup.encoderPipe.isEmpty();
    if (m_setup.levelling) {
        m_levelling
            = std::make_unique<platform::ToolStream>(platform::ProcessPriority::BelowNormal);
        m_levelling->setStopCheck(m_stopped);
        if (encoded) {
            m_levelling->setOutputHandler([this](const QByteArray &bytes) {
                return toEncoder(bytes.constData(), bytes.size());
            });
        }
        const QStringList arguments = encoded
            ? levelledStreamArguments(m_setup.loudnessPath, m_setup.sampleRate)
            : loudnormArguments(QStringLiteral("pipe:0"), m_setup.loudnessPath, m_setup.sampleRate);
        if (!m_levelling->start(platform::ToolLocator::ffmpeg(), arguments)) {
            m_failed = true;
            return false;
        }
    }
    return true;
}

bool EnhancedStream::toEncoder(const char *data, qint64 size)
{
    if (m_setup.encoderPipe.isEmpty())
        return true;
    if (!m_encoder.isOpen() && !m_encoder.open(m_setup.encoderPipe, m_stopped))
        return false;
    return m_encoder.write(data, size, m_stopped);
}

bool EnhancedStream::take(const char *data, qint64 size)
{
    if (m_failed)
        return false;
    const bool ok = m_levelling ? m_levelling->write(data, size) : toEncoder(data, size);
    m_failed = !ok;
    return ok;
}

bool EnhancedStream::end()
{
    if (m_levelling && !m_failed) {
        m_levelling->closeInput();
        const platform::ToolResult result = m_levelling->finish(EndLimitMs);
        if (!result.succeeded()) {
            if (!(m_stopped && m_stopped()))
                qWarning().noquote() << "levelling into" << m_setup.loudnessPath
                                     << "failed:" << platform::errorTail(result.errorOutput);
            m_failed = true;
        }
    }
    // An encoder that got nothing yet is let in before its input ends.
    if (!m_failed && !m_setup.encoderPipe.isEmpty() && !m_encoder.isOpen())
        m_failed = !m_encoder.open(m_setup.encoderPipe, m_stopped);
    if (!m_failed)
        m_encoder.close();
    m_ended = !m_failed;
    return m_ended;
}
