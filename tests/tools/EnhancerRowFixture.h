#pragma once

#include "EnhancerStandIn.h"

#include "core/StoragePath.h"
#include "jobs/ActiveWork.h"
#include "jobs/JobManager.h"
#include "media/FFProbe.h"
#include "platform/ToolLocator.h"
#include "tools/enhancer/AVEnhancerListItemWidget.h"

#include <QDir>
#include <QListWidget>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QtTest>

#include <memory>

// Rows in a list as the page builds them, over the dialog stand-in, for the export tests.
class EnhancerRowFixture : public QObject
{
protected:
    static constexpr int ExportTimeoutMs = 180000;

    // The case's folder and the recording its rows are made of.
    QTemporaryDir m_dir;
    QString m_source;
    MediaInfo m_sourceInfo;

    QListWidget *m_list = nullptr;
    AVEnhancerListWidgetItem *m_item = nullptr;
    AVEnhancerListItemWidget *m_row = nullptr;

    static AVOutputFormat audioFormat(const QString &suffix)
    {
        AVOutputFormat format;
        format.mediaType = MediaKind::Audio;
        format.suffix = suffix;
        format.audioPreset = AudioPreset(0, "Same as source");
        return format;
    }

    // The export modes a run is checked in: the denoise model, with and without levelling.
    static void addModeRows()
    {
        QTest::addColumn<bool>("music");
        QTest::addColumn<bool>("levelling");
        QTest::newRow("voice") << false << false;
        QTest::newRow("voice, levelled") << false << true;
        QTest::newRow("music, levelled") << true << true;
    }

    static MediaInfo probed(const QString &path)
    {
        FFProbe probe;
        return probe.probe(path, 10000) ? probe.getMediaInfo() : MediaInfo();
    }

    // Files whose name holds the pending token, in the temporary and the output folder.
    static QStringList pendingFiles()
    {
        QStringList found;
        for (const QString &dir : { StoragePath::tempDir(), StoragePath::outputDir() }) {
            for (const QString &name : QDir(dir).entryList(QDir::Files | QDir::Hidden))
                if (name.contains(".pending_"))
                    found << dir + name;
        }
        return found;
    }

    // Files of an export, in the temporary and the output folder: the queue's pending files,
    // and the runs' work files and pipes.
    static QStringList exportFiles()
    {
        QStringList found;
        for (const QString &dir : { StoragePath::tempDir(), StoragePath::outputDir() }) {
            for (const QString &name :
                QDir(dir).entryList(QDir::Files | QDir::Hidden | QDir::System))
                if (name.contains(".pending_") || name.startsWith(".voice_")
                    || name.startsWith(".music_"))
                    found << dir + name;
        }
        return found;
    }

    static bool stateReported(const QSignalSpy &states, AbstractJob::JobState state)
    {
        for (const QList<QVariant> &args : states)
            if (args.at(1).value<AbstractJob::JobState>() == state)
                return true;
        return false;
    }

    void makeRow(const QString &path, const MediaInfo &info, const AVOutputFormat &format)
    {
        m_item = new AVEnhancerListWidgetItem(Database::Enhancer);
        m_item->setFilePath(path);
        m_item->setMediaInfo(info);
        m_list->addItem(m_item);
        m_row = new AVEnhancerListItemWidget(m_list);
        m_row->setListWidgetItem(m_item);
        m_row->updateStateView();
        m_list->setItemWidget(m_item, m_row);
        m_row->onOutputFormatChanged(format);
    }

    EnhancerStandIn *dialog() const
    {
        return static_cast<EnhancerStandIn *>(m_row->enhancerSetting());
    }

    // The run of the row's own export under way; null when there is none.
    static AudioEnhancementRun *exportRun(const AVEnhancerListItemWidget *row)
    {
        for (AudioEnhancementRun *run :
            row->findChildren<AudioEnhancementRun *>(QString(), Qt::FindDirectChildrenOnly))
            if (!run->isFinished())
                return run;
        return nullptr;
    }

    // The row's end, heard from the start of its export in the case's mode on.
    std::unique_ptr<QSignalSpy> m_finished;

    // Gives the list the case's setting (see addModeRows), makes an MP3 row of source, which
    // takes the setting as its own, and starts its export; returns the denoise mode asked for.
    int startExportInCaseMode(const QString &source, const MediaInfo &info)
    {
        QFETCH(bool, music);
        QFETCH(bool, levelling);
        Config::instance()->setEnhancerSetting(music, levelling);
        makeRow(source, info, audioFormat("MP3"));
        m_finished = std::make_unique<QSignalSpy>(m_row, &AVEnhancerListItemWidget::sItemFinished);
        startExport();
        return music ? AudioEnhancementRun::Music : AudioEnhancementRun::Voice;
    }

    // Starts the row's export and keeps its denoising thread, whose end the fixture waits for.
    void startExport()
    {
        m_row->onBtnConvertClicked();
        if (AudioEnhancementRun *run = exportRun(m_row))
            m_threads << run->thread();
    }

    bool threadsGone() const
    {
        for (const QPointer<QObject> &thread : m_threads)
            if (thread)
                return false;
        return EnhancerStandIn::ownThreadsGone();
    }

    QList<QPointer<QObject>> m_threads;

    void startFixture()
    {
        // A test process that was killed or failed half-way may have left its files in the
        // test's home, which outlives it.
        for (const QString &leftover : exportFiles())
            QFile::remove(leftover);
        Config::instance()->setEnhancerSetting(false, false);
        EnhancerStandIn::install();
        m_list = new QListWidget;
        m_list->resize(1100, 200);
        m_list->show();
    }

    void endFixture()
    {
        m_finished.reset();
        delete m_list;
        m_list = nullptr;
        QTRY_VERIFY_WITH_TIMEOUT(threadsGone(), 60000);
        m_threads.clear();
        EnhancerStandIn::uninstall();
        ActiveWork::stopAll();
        platform::ToolLocator::setSearchDirectory(QString());
    }
};
