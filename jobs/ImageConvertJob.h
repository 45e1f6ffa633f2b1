#pragma once

#include <QSize>

#include "jobs/AbstractJob.h"

#include <QStringList>
#include <QTimer>

// Runs the image tool's convert. It prints no progress, so progress is simulated.
class ImageConvertJob : public AbstractJob
{
    Q_OBJECT
public:
    ImageConvertJob();
    ~ImageConvertJob() override;

    QString getPendingName() const { return m_pendingName; }
    void setArguments(const QStringList &arguments) { m_arguments = arguments; }
    QStringList arguments() const { return m_arguments; }

    // Starts at once a run that writes a 130 by 84 thumbnail of input to output. Image-tool
    // lists name every input through imageToolInputPath; thumbnailArguments is empty for a file
    // that is not a supported picture.
    void generateThumbnail(const QString &input, const QString &output);
    // With the picture's size known, a drawing (SVG) is rendered at the density that makes it
    // about thumbnail-sized instead of at its full size.
    static QStringList thumbnailArguments(
        const QString &input, const QString &output, const QSize &size = QSize());

public slots:
    void start() override;
    void onReadyRead() override;
    void onFinished(int exitCode, QProcess::ExitStatus exitStatus = QProcess::NormalExit) override;

private:
    void onProgressTick();
    QString outputPath() const;

    QString m_pendingName;
    QStringList m_arguments;
    QTimer m_progressTimer;
    double m_simulatedPercent = 0;
};
