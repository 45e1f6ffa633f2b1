#include "tools/enhancer/AudioEnhancerSetting.h"
#include "ui_AudioEnhancerSetting.h"

#include "core/Config.h"
#include "core/GAnalytics.h"
#include "core/TextUtils.h"
#include "player/WaveformFeed.h"
#include "player/web/CefViewWidget.h"
#include "player/web/PageMessage.h"
#include "player/web/QCefSetting.h"
#include "tools/enhancer/AVEnhancerListWidgetItem.h"
#include "tools/enhancer/AudioEnhancementRun.h"
#include "tools/enhancer/AudioEnhancerLook.h"
#include "tools/enhancer/EnhancerPageMessages.h"
#include "tools/enhancer/KeptListeningCopies.h"
#include "tools/enhancer/ResultChoice.h"
#include "widgets/LabelText.h"
#include "widgets/LoadingWd.h"

#include <QButtonGroup>
#include <QCoreApplication>
#include <QDebug>
#include <QEvent>
#include <QFileInfo>
#include <QSignalBlocker>
#include <QTime>
#include <QTimer>
#include <QVBoxLayout>

AudioEnhancerSetting::AudioEnhancerSetting(const QString &filePath, QWidget *parent)
    : AudioEnhancerSettingBase(parent)
    , m_ui(new Ui::audio_enhancer_setting)
    , m_filePath(filePath)
    , m_runs(this)
{
    auto *form = new QWidget(contentFrame());
    m_ui->setupUi(form);
    auto *frameLayout = new QVBoxLayout(contentFrame());
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(form);
    contentFrame()->resize(form->size());
    adjustToContent();
    setTitleHeight(40);
    setTitleVisible(false);
    setMovable(true);
    setBorderRadius(8);

    m_ui->play_btn->hide();
    m_ui->lab_time->hide();
    m_veil = new QWidget(m_ui->main);
    m_veil->hide();

    AudioEnhancerLook::setHelpButton(
        m_ui->help, tr(" Analyze audio loudness and balance the volume automatically."));

    setEnhancedView(true);

    m_buttonGroup = new QButtonGroup(this);
    m_buttonGroup->setObjectName(QStringLiteral("buttonGroup"));
    m_buttonGroup->setExclusive(true);
    m_buttonGroup->addButton(m_ui->music_btn, 0);
    m_buttonGroup->addButton(m_ui->voice_btn, 1);
    loadSettings(false);

    QTimer::singleShot(50, this, [this] {
        // The card's place in the dialog from its margin: the row shows the dialog after this,
        // before which its layout has not placed the card yet.
        const QPoint card = contentGeometry().topLeft() - pos();
        m_loading->move((width() - m_loading->width()) / 2 - card.x(),
            (height() - m_loading->height()) / 2 - card.y());
        // A page already showing how far a result has got needs no spinner over it.
        if (!m_runs.awaiting() || !m_webView->isLoaded())
            showLoading();
    });

    m_loading = new LoadingWd(nullptr);
    // On the card itself, not on the dialog beside it: the card's drop shadow makes Qt repaint
    // it over the bounding rectangle of what changed (the page and the turning spinner at once),
    // while a widget laid over the card from outside is repainted only where it changed itself,
    // so the card's form was painted over the box and left it in pieces.
    m_loading->setParent(contentFrame());
    m_loading->hide();
    AudioEnhancerLook::applyFonts(*m_ui);

    showTitle();

    initWebView();

    AudioEnhancerLook::setHelpButton(
        m_ui->help_2, tr(" These settings will be applied to all files in the list."));

    // A click shows at once; what it starts (a run, a tool, another file for the page) follows
    // from the event loop, after the click has been painted.
    connect(m_buttonGroup, &QButtonGroup::idClicked, this, [this](int mode) {
        showClicked(m_buttonGroup->button(mode));
        // Export, clicked before the work follows, takes the mode shown.
        m_mode = mode;
        later([this, mode] { onModeChanged(mode); });
    });
    connect(m_ui->ok_btn, &QPushButton::clicked, this, &AudioEnhancerSetting::onSave);
    connect(m_ui->cancel_btn, &QPushButton::clicked, this, &AudioEnhancerSetting::pauseAndClose);
    connect(m_ui->close_btn, &QPushButton::clicked, this, &AudioEnhancerSetting::pauseAndClose);
    connect(m_ui->openEnhanced, &QPushButton::clicked, this, [this] {
        setEnhancedView(true);
        showClicked(m_ui->widget_3);
        later([this] { onChangedFile(true); });
    });
    connect(m_ui->closeEnhanced, &QPushButton::clicked, this, [this] {
        setEnhancedView(false);
        showClicked(m_ui->widget_3);
        later([this] { onChangedFile(false); });
    });
    connect(m_ui->play_btn, &QPushButton::clicked, this, &AudioEnhancerSetting::togglePlay);
    connect(m_ui->loudnorChecked, &QCheckBox::stateChanged, this, [this](int checked) {
        showClicked(m_ui->loudnorChecked);
        later([this, checked] { onLoudnorChange(checked); });
    });
    setControlsEnabled(false);
}

AudioEnhancerSetting::~AudioEnhancerSetting()
{
    // The listening copies a long recording's dialog finished are kept: opening the dialog again
    // in choices it showed shows them at once. Runs still going stop and take their own files
    // with them; the results of the other finished ones are of no use once the dialog is gone.
    KeptListeningCopies::keep(m_filePath, m_runs.finishedCopies(m_mode));
    m_runs.discardAll();
    delete m_ui;
}

void AudioEnhancerSetting::initWebView()
{
    if (m_webView)
        return;
    QCefSetting setting;
    setting.setWindowlessFrameRate(60);
    const QString page
        = QCoreApplication::applicationDirPath() + QStringLiteral("/web/waveform.html");
    m_webView = new CefViewWidget(page, &setting, -1, m_ui->cefContaint);
    m_ui->cefContaint->layout()->setContentsMargins(0, 0, 0, 0);
    m_ui->cefContaint->layout()->addWidget(m_webView);
    m_webView->show();
    m_feed = new WaveformFeed(
        [this](const QJsonObject &message) {
            // Once the waveform shows how far its peaks have got, the spinner would only hide
            // the controls beneath it; they stay disabled until the page answers. Until the
            // page is there, the spinner says how far they have got in its stead.
            if (message.value(QLatin1String("type")) == QLatin1String("peaks")) {
                if (m_webView->isLoaded())
                    hideLoading();
                else
                    m_loading->setText(WaveformFeed::loadingText(m_peaksLead
                        + (1 - m_peaksLead) * message.value(QLatin1String("progress")).toDouble()));
            }
            sendToPage(message);
        },
        this);
    connect(m_feed, &WaveformFeed::sUnplayable, this, [this] {
        // Nothing will come from the page: the dialog must not stay locked.
        hideLoading();
        setControlsEnabled(true);
    });
    connect(m_webView, &CefViewWidget::sLoadFinished, this, [this](bool ok) {
        // The page shows the wait for a result, or its peaks, from here on: the spinner only
        // stood in for it.
        if (m_runs.awaiting() || !m_loading->text().isEmpty())
            hideLoading();
        onWebFinished(ok);
    });
    connect(m_webView, &CefViewWidget::sWebCall, this, &AudioEnhancerSetting::onWebCall);
}

void AudioEnhancerSetting::setListItem(AVEnhancerListWidgetItem *item)
{
    m_item = item;
}

void AudioEnhancerSetting::showClicked(QWidget *control)
{
    if (control && control->isVisible())
        control->repaint();
}

void AudioEnhancerSetting::later(const std::function<void()> &work)
{
    // A timer, not a queued call: the window's repaint is a posted event of low priority, which
    // a queued call would overtake.
    QTimer::singleShot(1, this, work);
}

void AudioEnhancerSetting::setControlsEnabled(bool enabled)
{
    m_lock.setEnabled(this,
        { m_ui->play_btn, m_ui->widget_3, m_ui->music_btn, m_ui->voice_btn, m_ui->ok_btn,
            m_ui->loudnorChecked },
        enabled, m_buttonGroup->checkedButton());
}

void AudioEnhancerSetting::showLoading()
{
    m_loading->raise();
    m_loading->show();
}

void AudioEnhancerSetting::hideLoading()
{
    m_loading->hide();
    m_loading->setText(QString());
}

void AudioEnhancerSetting::showWaitShare()
{
    const double share = m_runs.waitShare();
    sendToPage(WaveformFeed::progressMessage(share));
    if (!m_webView->isLoaded())
        m_loading->setText(WaveformFeed::loadingText(share));
}

void AudioEnhancerSetting::sendToPage(const QJsonObject &message)
{
    if (m_webView)
        m_webView->executeJavascript(PageMessage::script(message));
}

void AudioEnhancerSetting::prepareAudio(const QString &path, double lead)
{
    // The source and its results share one timeline: the page keeps its place across them.
    m_peaksLead = lead;
    m_feed->load(path, true, lead);
    if (m_resumeOnLoad) {
        // Paused only while the result was being made: it plays on from the same place.
        m_resumeOnLoad = false;
        sendToPage(EnhancerPageMessages::play(true));
    }
}

void AudioEnhancerSetting::onWebCall(QString data, int viewid, int pageid)
{
    Q_UNUSED(viewid)
    Q_UNUSED(pageid)
    hideLoading();
    setControlsEnabled(true);
    EnhancerPageMessages::Report report;
    if (!EnhancerPageMessages::read(data, &report))
        return;
    if (report.type == QLatin1String("curTime")) {
        m_position = report.seconds;
        m_ui->lab_time->setText(timeText(m_position) + QLatin1Char('/') + m_totalTimeText);
    } else if (report.type == QLatin1String("audioReady")) {
        m_duration = report.seconds;
        m_webView->show();
        m_ui->play_btn->show();
        m_ui->lab_time->show();
        // The length the file's row shows: the probed one, in the rows' form. The page's
        // decoded length can fall a little short of it and would then lose a second.
        const qint64 probed = m_item ? m_item->duration() : 0;
        m_totalTimeText = formatHms(probed > 0 ? probed : m_duration);
        m_ui->lab_time->setText(timeText(m_position) + QLatin1Char('/') + m_totalTimeText);
    }
    qDebug().noquote() << data;
}

void AudioEnhancerSetting::onWebFinished(bool ok)
{
    Q_UNUSED(ok)
}

QString AudioEnhancerSetting::timeText(qint64 seconds)
{
    if (seconds < 0)
        return QString();
    return QTime(int(seconds / 3600), int(seconds % 3600 / 60), int(seconds % 60))
        .toString(QStringLiteral("HH:mm:ss"));
}

void AudioEnhancerSetting::togglePlay()
{
    m_resumeOnLoad = false;
    m_playing = !m_playing;
    m_ui->play_btn->setIcon(QIcon(m_playing ? QStringLiteral(":/image/audio_tool/pause.png")
                                            : QStringLiteral(":/image/audio_tool/play.png")));
    sendToPage(EnhancerPageMessages::play(m_playing));
}

void AudioEnhancerSetting::pauseAndClose()
{
    m_playing = true;
    togglePlay();
    close();
}

void AudioEnhancerSetting::closeEvent(QCloseEvent *event)
{
    // However the dialog goes (Esc as well as its buttons), the preview stops with it.
    if (m_playing)
        togglePlay();
    AudioEnhancerSettingBase::closeEvent(event);
}

void AudioEnhancerSetting::setEnhancedView(bool enhanced)
{
    QPushButton *selected = enhanced ? m_ui->openEnhanced : m_ui->closeEnhanced;
    QPushButton *other = enhanced ? m_ui->closeEnhanced : m_ui->openEnhanced;
    AudioEnhancerLook::styleSwitch(selected, other, enhanced);
    selected->setChecked(true);
    other->setChecked(false);
    if (enhanced) {
        m_veil->hide();
        return;
    }
    AudioEnhancerLook::coverSettings(m_veil, *m_ui);
    m_veil->raise();
    m_veil->show();
}

QString AudioEnhancerSetting::workPath(int mode) const
{
    return m_runs.workPath(mode);
}

void AudioEnhancerSetting::startEnhance(bool previewOnly, bool convertAll)
{
    Q_UNUSED(convertAll)
    if (!m_item) {
        qWarning() << "enhancement of" << m_filePath << "asked before its row was bound";
        return;
    }
    m_mode = chosenMode();
    GAnalytics::instance()->sendEvent(m_mode == AudioEnhancementRun::Music
            ? QStringLiteral("Enhancer_music")
            : QStringLiteral("Enhancer_voice"));
    auto *run = new AudioEnhancementRun(
        *m_item, m_mode, m_ui->loudnorChecked->isChecked(), previewOnly, this);
    m_runs.setLatest(*run);
    m_previewStarted = previewOnly;
    startRun(run, false);
}

int AudioEnhancerSetting::chosenMode() const
{
    return m_ui->music_btn->isChecked() ? AudioEnhancementRun::Music : AudioEnhancementRun::Voice;
}

bool AudioEnhancerSetting::chosenAutoVolume() const
{
    return m_ui->loudnorChecked->isChecked();
}

void AudioEnhancerSetting::startRun(AudioEnhancementRun *run, bool loudnessOnly)
{
    connect(run, &AudioEnhancementRun::sFinished, this,
        [this, run](bool ok) { onRunFinished(run, ok); });
    connect(run, &AudioEnhancementRun::sProgress, this,
        [this, run, loudnessOnly](
            int step, double done) { showRunProgress(run, loudnessOnly, step, done); });
    if (!run->previewOnly())
        followExport(run);
    if (loudnessOnly)
        run->startLoudness();
    else
        run->start();
}

void AudioEnhancerSetting::showRunProgress(
    const AudioEnhancementRun *run, bool loudnessOnly, int step, double done)
{
    if (!m_runs.awaiting() || !run->previewOnly() || !m_runs.isCurrent(*run, m_mode))
        return;
    if (m_runs.advanceWait(*run, loudnessOnly, step, done))
        showWaitShare();
}

void AudioEnhancerSetting::runAutoVolume(bool preview)
{
    if (preview) {
        // A wait of its own: the levelling is the whole of what is being made.
        m_runs.dropWait();
        awaitResult();
    }
    startRun(new AudioEnhancementRun(workPath(m_mode), m_mode, preview, this), true);
}

void AudioEnhancerSetting::makeAnew(bool preview)
{
    AudioEnhancementRun::removeWorkFiles(workPath(m_mode));
    if (preview) {
        m_runs.dropWait();
        awaitResult();
    }
    startEnhance(preview, false);
}

void AudioEnhancerSetting::awaitResult()
{
    // Whatever played would go on under a switch that no longer names it: the page pauses, and
    // the result the switch names plays on from there once it shows. The play button keeps
    // saying that playing is wanted.
    if (m_playing && !m_resumeOnLoad) {
        m_resumeOnLoad = true;
        sendToPage(EnhancerPageMessages::play(false));
    }
    setControlsEnabled(false);
    // From the first moment the page shows how far the result has got, in the user's words
    // (no file may have brought them yet); the spinner stands in only until the page is there
    // to show it.
    m_runs.beginWait();
    sendToPage(WaveformFeed::textsMessage());
    showWaitShare();
    if (m_webView->isLoaded())
        hideLoading();
    else
        showLoading();
}

void AudioEnhancerSetting::onRunFinished(AudioEnhancementRun *run, bool ok)
{
    run->deleteLater();
    const bool current = m_runs.isCurrent(*run, m_mode);
    if (!ok) {
        // The row hears of its own export's end before the general report.
        if (!run->previewOnly())
            emit sExportFailed(run->failureReason(), run->failureCause());
        emit sEnhancerFinish(false);
        if (run->previewOnly() && current) {
            // Nothing will come from the page for this run: unlock the dialog, and have the
            // page say why instead of waiting on.
            m_runs.dropWait();
            sendToPage(WaveformFeed::failedMessage(run->failureReason()));
            hideLoading();
            setControlsEnabled(true);
            if (m_resumeOnLoad)
                togglePlay();
        }
        return;
    }
    // Any of the runs may be the one whose file Export hands over.
    if (m_item && run->decodeErrors() >= 0)
        m_item->setSourceDecodeErrors(run->decodeErrors());
    // The result goes to the page only while the switch reads "Enhanced".
    if (isVisible() && current && m_enhancedView)
        showResult();
    if (!run->previewOnly())
        emit sCommitConverter(run->resultPath());
    if (run->loudnessRan()) {
        if (current) {
            hideLoading();
            setControlsEnabled(true);
        }
        emit sEnhancerFinish(true);
    }
}

void AudioEnhancerSetting::showResult()
{
    const ResultChoice::Choice choice = ResultChoice::forPreview(
        workPath(m_mode), m_ui->loudnorChecked->isChecked(), m_runs.busy(m_mode));
    // A run under way shows the result at its end.
    if (choice.step == ResultChoice::Step::Wait)
        awaitResult();
    else if (choice.step == ResultChoice::Step::Use)
        prepareAudio(choice.path, m_runs.takeWaitShare());
    else if (choice.step == ResultChoice::Step::Level)
        runAutoVolume(true);
    else
        makeAnew(true);
}

void AudioEnhancerSetting::onChangedFile(bool enhanced)
{
    GAnalytics::instance()->sendEvent(QStringLiteral("Enhancer_enhanced_original"));
    m_enhancedView = enhanced;
    if (!enhanced) {
        // A result still being made is no longer what the page waits for.
        m_runs.dropWait();
        prepareAudio(m_filePath);
        return;
    }
    showResult();
}

void AudioEnhancerSetting::onModeChanged(int mode)
{
    m_mode = mode;
    // With "Original" shown the choice applies when Enhanced is selected or on Export.
    if (m_enhancedView)
        showResult();
}

void AudioEnhancerSetting::onLoudnorChange(int checked)
{
    Q_UNUSED(checked)
    // The box is read again when Enhanced is selected, on Export and when a run of this mode
    // under way ends; what "Original" plays does not depend on it.
    if (!m_enhancedView || m_runs.busy(m_mode))
        return;
    showResult();
}

void AudioEnhancerSetting::onSave()
{
    m_playing = true;
    togglePlay();
    hide();
    const ResultChoice::Choice choice
        = ResultChoice::forExport(workPath(m_mode), m_ui->loudnorChecked->isChecked());
    AudioEnhancementRun *going = m_runs.going(m_mode);
    if (exportUnderWay()) {
        // The row's export keeps going; a second one of the same file would undo it.
    } else if (going && !AudioEnhancementRun::isListeningCopy(going->workPath())) {
        // The files of a run under way are its own until it ends, and go with it when it is
        // stopped: the preview making them becomes the export, rather than one reading them.
        going->handOver(m_ui->loudnorChecked->isChecked());
        followExport(going);
    } else if (choice.step == ResultChoice::Step::Use) {
        emit sCommitConverter(choice.path);
    } else if (choice.step == ResultChoice::Step::Level) {
        // Only the loudness pass is missing: it runs now and hands its file over.
        runAutoVolume(false);
    } else {
        // A run of its own makes the audio and hands it over.
        makeAnew(false);
    }
    if (m_ui->applyAll->isChecked()) {
        Config::instance()->setEnhancerSetting(
            m_ui->music_btn->isChecked(), m_ui->loudnorChecked->isChecked());
        emit sUpdateAllSetting();
    }
    // Accepted, not merely closed: the row keeps what was chosen only on Export.
    accept();
}

void AudioEnhancerSetting::loadSettings(bool rerun)
{
    bool music = false;
    bool autoVolume = false;
    Config::instance()->getEnhancerSetting(music, autoVolume);
    showSettings(
        music ? AudioEnhancementRun::Music : AudioEnhancementRun::Voice, autoVolume, rerun);
}

void AudioEnhancerSetting::showSettings(int mode, bool autoVolume, bool rerun)
{
    m_ui->applyAll->setChecked(false);
    const bool music = mode == AudioEnhancementRun::Music;
    {
        const QSignalBlocker musicBlocked(m_ui->music_btn), voiceBlocked(m_ui->voice_btn),
            levelBlocked(m_ui->loudnorChecked);
        (music ? m_ui->music_btn : m_ui->voice_btn)->setChecked(true);
        m_ui->loudnorChecked->setChecked(autoVolume);
    }
    m_mode = music ? AudioEnhancementRun::Music : AudioEnhancementRun::Voice;
    if (rerun)
        onModeChanged(m_mode);
}

void AudioEnhancerSetting::reject()
{
    // Cancel, the close button and Esc all come here: what was tried in the dialog is taken
    // back, so the row's next export runs as if the dialog had not been opened. The results
    // made meanwhile stay for the next opening.
    showSettings(m_openedMode, m_openedAutoVolume, false);
    AudioEnhancerSettingBase::reject();
}

void AudioEnhancerSetting::showEvent(QShowEvent *event)
{
    AudioEnhancerSettingBase::showEvent(event);
    m_openedMode = chosenMode();
    m_openedAutoVolume = chosenAutoVolume();
    if (!m_previewStarted) {
        startEnhance(true, false);
        return;
    }
    // A result awaited while the dialog was hidden (a kept listening copy is there at once,
    // before the row shows the dialog) shows now.
    if (m_runs.awaiting() && m_enhancedView && !workPath(m_mode).isEmpty() && !m_runs.busy(m_mode))
        showResult();
}

void AudioEnhancerSetting::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(m_ui->main->parentWidget());
        showTitle();
        return;
    }
    AudioEnhancerSettingBase::changeEvent(event);
}

void AudioEnhancerSetting::showTitle()
{
    LabelText::showElided(
        m_ui->title_label, tr("File") + QLatin1Char(' ') + QFileInfo(m_filePath).fileName());
}

void AudioEnhancerSetting::onFadeInSliderValueChanged(int value)
{
    sendToPage(EnhancerPageMessages::fade(QStringLiteral("fadeIn"), value));
}

void AudioEnhancerSetting::onFadeOutSliderValueChanged(int value)
{
    sendToPage(EnhancerPageMessages::fade(QStringLiteral("fadeOut"), value));
}

void AudioEnhancerSetting::onVolumeSliderValueChanged(int value)
{
    sendToPage(EnhancerPageMessages::volume(value));
}

void AudioEnhancerSetting::onSnapToStep(QSlider *slider, int step)
{
    Q_UNUSED(slider)
    sendToPage(EnhancerPageMessages::speed(step));
}

void AudioEnhancerSetting::onStartTimeChanged(QTime time)
{
    Q_UNUSED(time)
    sendToPage(EnhancerPageMessages::handleMove());
}

void AudioEnhancerSetting::onEndTimeChanged(QTime time)
{
    Q_UNUSED(time)
    sendToPage(EnhancerPageMessages::handleMove());
}
