#pragma once

#include "core/Config.h"
#include "jobs/ActiveWork.h"
#include "jobs/DenoiseThread.h"
#include "tools/enhancer/AVEnhancerListWidgetItem.h"
#include "tools/enhancer/AudioEnhancementRun.h"
#include "tools/enhancer/AudioEnhancerSettingBase.h"

#include <QFile>
#include <QList>
#include <QPointer>
#include <QStringList>

// A row's enhancement dialog without the waveform page: its runs are real (the engine's
// denoising threads and loudness pass), in the mode and Auto Volume it shows chosen (the list
// setting unless the test chooses), and hand their file over as the real dialog does. Install it
// with install() before rows are bound.
class EnhancerStandIn : public AudioEnhancerSettingBase
{
public:
    explicit EnhancerStandIn(QWidget *parent)
        : AudioEnhancerSettingBase(parent)
    {
        Config::instance()->getEnhancerSetting(m_music, m_autoVolume);
        s_made.append(this);
    }
    // As the real dialog: runs still going stop, and the files of the finished ones go.
    ~EnhancerStandIn() override
    {
        for (const QPointer<AudioEnhancementRun> &run : qAsConst(runs))
            delete run.data();
        for (const QString &work : qAsConst(workPaths))
            AudioEnhancementRun::removeWorkFiles(work);
        for (const QString &result : qAsConst(results))
            QFile::remove(result);
    }

    static void install()
    {
        setFactory([](const QString &, QWidget *parent) { return new EnhancerStandIn(parent); });
    }
    static void uninstall()
    {
        setFactory(Factory());
        s_made.clear();
        s_threads.clear();
    }
    // Every stand-in made since install(), deleted ones as null.
    static QList<QPointer<EnhancerStandIn>> made() { return s_made; }
    // Whether every denoising thread any stand-in started has ended and gone, and nothing else
    // (the rows' own runs) is still at work.
    static bool threadsGone() { return ownThreadsGone() && !ActiveWork::any(); }
    // Only the threads of the stand-ins' runs.
    static bool ownThreadsGone()
    {
        for (const QPointer<QObject> &t : s_threads)
            if (t)
                return false;
        return true;
    }

    void setListItem(AVEnhancerListWidgetItem *item) override { m_item = item; }
    // As the real dialog, it shows the list setting when it is made, and then what its row
    // tells it.
    void showSettings(int mode, bool autoVolume, bool rerun) override
    {
        calls << QStringLiteral("showSettings %1 %2 %3").arg(mode).arg(autoVolume).arg(rerun);
        choose(mode, autoVolume);
    }
    int chosenMode() const override
    {
        return m_music ? AudioEnhancementRun::Music : AudioEnhancementRun::Voice;
    }
    bool chosenAutoVolume() const override { return m_autoVolume; }
    // What the user picks in the dialog.
    void choose(int mode, bool autoVolume)
    {
        m_music = mode == AudioEnhancementRun::Music;
        m_autoVolume = autoVolume;
    }
    void startEnhance(bool previewOnly, bool convertAll) override
    {
        calls << QStringLiteral("startEnhance %1 %2").arg(previewOnly).arg(convertAll);
        auto *run = new AudioEnhancementRun(*m_item, chosenMode(), m_autoVolume, previewOnly, this);
        runs << run;
        workPaths << run->workPath();
        if (!previewOnly)
            followExport(run);
        connect(run, &AudioEnhancementRun::sFinished, this, [this, run](bool ok) {
            if (ok) {
                if (run->loudnessRan())
                    emit sEnhancerFinish(true);
                if (!run->previewOnly())
                    emit sCommitConverter(run->resultPath());
            } else {
                if (!run->previewOnly())
                    emit sExportFailed(run->failureReason(), run->failureCause());
                emit sEnhancerFinish(false);
            }
            run->deleteLater();
        });
        run->start();
        threads << run->thread();
        s_threads << run->thread();
    }

    // The dialog's own Export while nothing of the chosen mode is ready yet; as every Export,
    // it closes the dialog accepted.
    void exportFromDialog()
    {
        if (!exportUnderWay())
            startEnhance(false, false);
        accept();
    }
    // The dialog's own Export of the result it has ready, at path: handed over at once, the
    // dialog already hidden, as the real one hands it over. As the real dialog's results, the
    // file is the dialog's, and goes with it.
    void exportReady(const QString &path)
    {
        results << path;
        hide();
        if (!exportUnderWay())
            emit sCommitConverter(path);
        accept();
    }

    QStringList calls;
    QList<QPointer<AudioEnhancementRun>> runs;
    QStringList workPaths;
    // The results exportReady() handed over.
    QStringList results;
    // The denoising threads of the runs; null once a thread has ended and gone.
    QList<QPointer<QObject>> threads;

private:
    AVEnhancerListWidgetItem *m_item = nullptr;
    bool m_music = false;
    bool m_autoVolume = false;
    static inline QList<QPointer<EnhancerStandIn>> s_made;
    static inline QList<QPointer<QObject>> s_threads;
};
