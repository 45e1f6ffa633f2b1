#pragma once

#include "jobs/AbstractJob.h"

#include <QStringList>
#include <QTimer>

// Runs ffmpeg with a prepared argument list, turns its "Duration:" and "time=" lines into a
// percentage, and retries once with a fallback list when the first run fails.
class FfmpegJob : public AbstractJob
{
    Q_OBJECT
public:
    FfmpegJob();
    ~FfmpegJob() override;

    QString getPendingName() const { return m_pendingName; }
    // Both take over the files the builders wrote for the lists (see TemporaryFiles).
    void setArguments(const QStringList &arguments);
    QStringList arguments() const { return m_arguments; }
    void setFallbackArguments(const QStringList &arguments);
    // Why the argument builder gave no list. A job without a list never starts ffmpeg: it
    // fails, with this reason as the last line of its log before the failure line.
    void setRefusal(const QString &reason) { m_refusal = reason; }
    void setDuration(qint64 milliseconds);
    void setSimulatedProgress() { m_simulated = true; }
    // How many times the present run reported data it could not decode; it goes on past them,
    // and ends with success all the same.
    int decodeErrors() const { return m_decodeErrors; }

public slots:
    void start() override;
    void onReadyRead() override;
    void onFinished(int exitCode, QProcess::ExitStatus exitStatus = QProcess::NormalExit) override;

private:
    void parseLine(const QString &line);
    void onSimulatedTick();

    QString m_pendingName;
    QStringList m_arguments;
    QStringList m_fallbackArguments;
    QString m_refusal;
    bool m_onFallback = false;
    qint64 m_totalDuration = 0;
    bool m_durationSet = false;
    QTimer m_simulatedTimer;
    bool m_simulated = false;
    double m_lastPercent = 0;
    int m_decodeErrors = 0;
};
