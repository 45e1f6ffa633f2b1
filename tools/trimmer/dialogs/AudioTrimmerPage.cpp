/*
 * Runs the audio trim dialog by passing JSON messages between the form's controls and a waveform
 * page. When the page has loaded, the file goes to WaveformFeed; the page's audioReady message
 * then reveals the preview controls and limits the time edits, and its curTime and handleMove
 * messages keep the playhead and the range up to date. In the other direction, changes to the
 * controls go out through sendToPage, so the preview follows the form. Save reads the controls,
 * checks the range and puts the result into one AVCutInfo for the list item and for listeners of
 * videoCutInfoChanged.
 */
#include "tools/trimmer/dialogs/AudioTrimmerPage.h"
#include "ui_AudioTrimmerPage.h"

#include "player/WaveformFeed.h"
#include "player/web/PageMessage.h"
#include "tools/converter/item/AVConverterListWidgetItem.h"
#include "tools/trimmer/dialogs/WaveformView.h"
#include "widgets/MessageDialog.h"

#include <QDebug>
#include <QEvent>
#include <QHBoxLayout>
#include <QTime>
#include <QVBoxLayout>

namespace {

const QString kType = QStringLiteral("type");
const QString kValue = QStringLiteral("value");

// Covers messages that carry a single value; fades and handle moves need further keys and build
// their object in place.
QJsonObject message(const QString &type, const QJsonValue &value)
{
    return { { kType, type }, { kValue, value } };
}

} // namespace

// The form must be set up before initWebView, which places the page in one of its widgets. The
// signals are connected last, so filling in the form sends nothing to the page.
AudioTrimmerPage::AudioTrimmerPage(const QString &filePath, QWidget *parent)
    : BaseDialog(parent, true)
    , m_ui(new Ui::audio_trimmer_pageClass)
    , m_filePath(filePath)
{
    m_form = new QWidget(contentFrame());
    m_ui->setupUi(m_form);
    auto *frameLayout = new QVBoxLayout(contentFrame());
    frameLayout->setContentsMargins(0, 0, 0, 0);
    frameLayout->addWidget(m_form);
    contentFrame()->resize(m_form->size());
    adjustToContent();
    setTitleHeight(40);
    setTitleVisible(false);
    setMovable(true);
    setContentSize(580, 460);
    setBorderRadius(8);

    // Both stay hidden until audioReady arrives, as there is nothing to play and no duration to
    // show before that.
    m_ui->play_btn->hide();
    m_ui->lab_time->hide();
    initWebView();

    const QPixmap tip(QStringLiteral(":/image/question_tip@2x.png"));
    m_ui->help->setNormalPixmap(tip);
    m_ui->help->setPressedPixmap(tip);
    m_ui->help->setHoverPixmap(QPixmap(QStringLiteral(":/image/question_tip.hover@2x.png")));
    m_ui->help->setHoverTip(tr(" Analyze audio loudness and balance the volume automatically."));

    QFont timeFont(QStringLiteral("Courier New"), 12);
    timeFont.setStyleHint(QFont::Monospace);
    m_ui->lab_time->setFont(timeFont);

    m_ui->fadein_slider->setEnabled(m_ui->fadein_check->isChecked());
    m_ui->fadeout_slider->setEnabled(m_ui->fadeout_check->isChecked());
    m_ui->audio_level_check->hide();
    m_ui->help->hide();

    Ui::audio_trimmer_pageClass &ui = *m_ui;
    connect(ui.fadein_slider, &QSlider::valueChanged, this,
        &AudioTrimmerPage::onFadeInSliderValueChanged);
    connect(ui.fadeout_slider, &QSlider::valueChanged, this,
        &AudioTrimmerPage::onFadeOutSliderValueChanged);
    connect(ui.volume_slider, &QSlider::valueChanged, this,
        &AudioTrimmerPage::onVolumeSliderValueChanged);
    // The slider counts hundredths of the speed factor, so a step of 25 gives quarter speeds such
    // as 1.25.
    connect(ui.speed_slider, &QSlider::valueChanged, this,
        [this] { onSnapToStep(m_ui->speed_slider, 25); });
    connect(
        ui.start_time_edit, &QTimeEdit::timeChanged, this, &AudioTrimmerPage::onStartTimeChanged);
    connect(ui.end_time_edit, &QTimeEdit::timeChanged, this, &AudioTrimmerPage::onEndTimeChanged);
    // Automatic levelling and a manual volume exclude each other: the slider is locked while the
    // box is checked, and onSave then stores a volume of 1.0.
    connect(ui.audio_level_check, &QCheckBox::toggled, this, [this](bool checked) {
        m_ui->volume_slider->setEnabled(!checked);
        sendToPage(message(QStringLiteral("autoLeveling"), checked));
    });
    connect(ui.reverse_audio_check, &QCheckBox::toggled, this,
        [this](bool checked) { sendToPage(message(QStringLiteral("reverse"), checked)); });
    connect(ui.fadein_check, &QCheckBox::toggled, this, &AudioTrimmerPage::sendFadeIn);
    connect(ui.fadeout_check, &QCheckBox::toggled, this, &AudioTrimmerPage::sendFadeOut);
    connect(ui.start_curtime_btn, &QPushButton::clicked, this,
        &AudioTrimmerPage::setHandleToCurrentTime);
    connect(
        ui.end_curtime_btn, &QPushButton::clicked, this, &AudioTrimmerPage::setHandleToCurrentTime);
    connect(ui.ok_btn, &QPushButton::clicked, this, &AudioTrimmerPage::onSave);
    connect(ui.cancel_btn, &QPushButton::clicked, this, &AudioTrimmerPage::pauseAndClose);
    connect(ui.close_btn, &QPushButton::clicked, this, &AudioTrimmerPage::pauseAndClose);
    connect(ui.play_btn, &QPushButton::clicked, this, &AudioTrimmerPage::togglePlay);
}

AudioTrimmerPage::~AudioTrimmerPage()
{
    // The Ui object is no QObject and has no parent, so it is deleted by hand; the widgets it
    // points to go with their parents.
    delete m_ui;
}

void AudioTrimmerPage::initWebView()
{
    m_webView = WaveformView::create(m_ui->cefContaint);
    QWidget *view = m_webView->widget();
    view->hide();
    // The file is handed over only after the page has loaded. The handler goes through m_feed,
    // which therefore has to be created before the load can finish.
    connect(m_webView, &WaveformView::sLoadFinished, this, [this, view] {
        prepareAudio(m_filePath);
        view->show();
    });
    connect(m_webView, &WaveformView::sWebCall, this, &AudioTrimmerPage::onWebCall);
    m_feed = new WaveformFeed([this](const QJsonObject &message) { sendToPage(message); }, this);
    connect(m_feed, &WaveformFeed::sUnplayable, this, [this] {
        // No copy, no audio: the page stays hidden and the strip under it says why; the range
        // can still be typed and saved.
        m_webView->widget()->hide();
        m_ui->label_5->setAlignment(Qt::AlignCenter);
        m_ui->label_5->setStyleSheet(
            QStringLiteral("background: rgb(9, 73, 123); color: white; font-size: 12px;"));
        m_ui->label_5->setText(tr("This audio cannot be previewed."));
    });
    // This dialog edits a range: the page shows its handles.
    sendToPage(message(QStringLiteral("range"), true));
    auto *layout = new QHBoxLayout(m_ui->cefContaint);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(view);
}

// The item is not owned and is used only by onSave, so it must still exist then. Without one, the
// result goes out through the signal alone.
void AudioTrimmerPage::setListItem(AVConverterListWidgetItem *item)
{
    m_listItem = item;
}

void AudioTrimmerPage::sendToPage(const QJsonObject &message)
{
    // Written as a script string literal: a file name cannot end the string and run script.
    m_webView->executeJavascript(PageMessage::script(message));
}

void AudioTrimmerPage::prepareAudio(const QString &path)
{
    m_feed->load(path);
}

// m_playing is the dialog's own record of the state: it is flipped first, then the icon and the
// page are made to match. No message handled in onWebCall changes it.
void AudioTrimmerPage::togglePlay()
{
    m_playing = !m_playing;
    m_ui->play_btn->setIcon(QIcon(m_playing ? QStringLiteral(":/image/audio_tool/pause.png")
                                            : QStringLiteral(":/image/audio_tool/play.png")));
    sendToPage(message(QStringLiteral("play"), m_playing));
}

// Setting the flag to true first makes togglePlay act as a pause whatever the state was. It leaves
// the flag false, so closeEvent does not toggle a second time.
void AudioTrimmerPage::pauseAndClose()
{
    m_playing = true;
    togglePlay();
    close();
}

void AudioTrimmerPage::closeEvent(QCloseEvent *event)
{
    // However the dialog goes (Esc as well as its buttons), the preview stops with it.
    if (m_playing)
        togglePlay();
    BaseDialog::closeEvent(event);
}

// Passing true matches the check box, since the slider can be moved by the user only while the
// fade is switched on.
void AudioTrimmerPage::onFadeInSliderValueChanged(int value)
{
    m_ui->fadein_lab->setText(QString::number(value) + QLatin1Char('s'));
    sendFadeIn(true);
}

void AudioTrimmerPage::onFadeOutSliderValueChanged(int value)
{
    m_ui->fadeout_lab->setText(QString::number(value) + QLatin1Char('s'));
    sendFadeOut(true);
}

// Serves both the check box and the slider. The length is sent even when the fade is off; isOpen
// tells the page whether to apply it.
void AudioTrimmerPage::sendFadeIn(bool open)
{
    m_ui->fadein_slider->setEnabled(open);
    sendToPage({ { kType, QStringLiteral("fadeIn") }, { kValue, m_ui->fadein_slider->value() },
        { QStringLiteral("isOpen"), open } });
}

void AudioTrimmerPage::sendFadeOut(bool open)
{
    m_ui->fadeout_slider->setEnabled(open);
    sendToPage({ { kType, QStringLiteral("fadeOut") }, { kValue, m_ui->fadeout_slider->value() },
        { QStringLiteral("isOpen"), open } });
}

// The slider holds an offset from normal volume: 0 reads as 100% and -40 as 60%. The page gets the
// raw offset, while onSave turns it into a factor, 0.6 for -40.
void AudioTrimmerPage::onVolumeSliderValueChanged(int value)
{
    m_ui->volume_lab->setText(QString::number(value + 100) + QLatin1Char('%'));
    sendToPage(message(QStringLiteral("volume"), value));
}

void AudioTrimmerPage::onSnapToStep(QSlider *slider, int step)
{
    const int min = slider->minimum();
    // Rounds to the nearest step counted from the minimum. With a minimum of 50 and a step of 25,
    // 60 gives 50 + 25 * (22 / 25) = 50, and 63 gives 50 + 25 * (25 / 25) = 75.
    const int snapped
        = qBound(min, min + step * ((slider->value() - min + step / 2) / step), slider->maximum());
    // If this changes the value, valueChanged calls the method again before the next line. The
    // nested call ends there, because a snapped value snaps to itself.
    slider->setValue(snapped);
    const double factor = snapped / 100.0;
    m_ui->speed_lab->setText(QString::number(factor, 'g', 6) + QLatin1Char('x'));
    sendToPage(message(QStringLiteral("speed"), factor));
    m_speed = float(factor);
}

// Handle positions go to the page as whole seconds, whereas the page reports its own handle moves
// as "HH:mm:ss" texts.
void AudioTrimmerPage::sendHandles(int leftSeconds, int rightSeconds)
{
    sendToPage(
        { { kType, QStringLiteral("handleMove") }, { QStringLiteral("leftTime"), leftSeconds },
            { QStringLiteral("rightTime"), rightSeconds } });
}

// The argument is not needed: the page takes both handles in one message, so both edits are read
// again whichever of them changed.
void AudioTrimmerPage::onStartTimeChanged(QTime time)
{
    Q_UNUSED(time)
    sendHandles(
        timeToSeconds(m_ui->start_time_edit->time()), timeToSeconds(m_ui->end_time_edit->time()));
}

void AudioTrimmerPage::onEndTimeChanged(QTime time)
{
    onStartTimeChanged(time);
}

// Serves both "current time" buttons and tells them apart by sender(), so it has to be reached
// through their clicked signals. The end that was not clicked stays put, and the playhead value is
// shifted if it would leave less than a second: with the end at 10 and the playhead at 12, the
// start becomes 9.
void AudioTrimmerPage::setHandleToCurrentTime()
{
    const int start = timeToSeconds(m_ui->start_time_edit->time());
    const int end = timeToSeconds(m_ui->end_time_edit->time());
    if (sender() == m_ui->start_curtime_btn) {
        // The start stays a second before the end, and never before the beginning.
        if (m_currentSeconds >= end)
            m_currentSeconds = qMax(end - 1, 0);
        m_ui->start_time_edit->setTime(QTime(0, 0).addSecs(int(m_currentSeconds)));
        // setTime reports to the page only if the edit's time changes; this call sends the handles
        // in the unchanged case too.
        sendHandles(int(m_currentSeconds), timeToSeconds(m_ui->end_time_edit->time()));
    } else {
        // Mirrors the start case: with the start at 10 and the playhead at 4, the end becomes 11.
        if (start >= m_currentSeconds)
            m_currentSeconds = start + 1;
        m_ui->end_time_edit->setTime(QTime(0, 0).addSecs(int(m_currentSeconds)));
        sendHandles(timeToSeconds(m_ui->start_time_edit->time()), int(m_currentSeconds));
    }
}

void AudioTrimmerPage::showTime()
{
    m_ui->lab_time->setText(
        secondsToText(int(m_currentSeconds)) + QLatin1Char('/') + m_durationText);
    // The label's light backing sits over the waveform, so it hugs the text.
    m_ui->lab_time->adjustSize();
}

// Entry point for what the page reports. Data that does not parse is dropped; a type not listed
// here is only logged.
void AudioTrimmerPage::onWebCall(const QString &data, int viewid, int pageid)
{
    Q_UNUSED(viewid)
    Q_UNUSED(pageid)
    QJsonObject call;
    if (!PageMessage::parse(data, &call))
        return;
    const QString type = call.value(kType).toString();
    if (type == QLatin1String("curTime")) {
        // Fractions of a second are cut off, so 12.7 counts as 12.
        m_currentSeconds = qint64(call.value(QStringLiteral("pos")).toDouble());
        showTime();
    } else if (type == QLatin1String("handleMove")) {
        const QString format = QStringLiteral("HH:mm:ss");
        for (const auto &edit : { qMakePair(m_ui->start_time_edit, QStringLiteral("leftTime")),
                 qMakePair(m_ui->end_time_edit, QStringLiteral("rightTime")) }) {
            // Without the blocker, setting the edit would send the handles straight back to the
            // page that has just moved them.
            const QSignalBlocker blocker(edit.first);
            edit.first->setTime(QTime::fromString(call.value(edit.second).toString(), format));
        }
    } else if (type == QLatin1String("audioReady")) {
        m_durationSeconds = qint64(call.value(QStringLiteral("duration")).toDouble());
        m_webView->widget()->show();
        m_ui->play_btn->show();
        m_ui->lab_time->show();
        m_durationText = secondsToText(int(m_durationSeconds));
        showTime();
        // Keeps the page below the play button, which it could otherwise cover once shown.
        m_webView->widget()->stackUnder(m_ui->play_btn);
        const QTime zero(0, 0);
        // Narrowing a range can move an edit's time and emit timeChanged; the blockers keep that
        // from being sent to the page as a handle move.
        const QSignalBlocker startBlocker(m_ui->start_time_edit);
        const QSignalBlocker endBlocker(m_ui->end_time_edit);
        // The limits leave room for at least one second between the ends. For a duration of 90 s,
        // the start runs from 00:00:00 to 00:01:29 and the end from 00:00:01 to 00:01:30.
        m_ui->start_time_edit->setTimeRange(zero, zero.addSecs(int(m_durationSeconds) - 1));
        m_ui->end_time_edit->setTimeRange(zero.addSecs(1), zero.addSecs(int(m_durationSeconds)));
    }
    qDebug().noquote() << "waveform page:" << data;
}

// The range is checked before anything else changes, so a refused save neither stops the preview
// nor touches the list item.
void AudioTrimmerPage::onSave()
{
    const int start = timeToSeconds(m_ui->start_time_edit->time());
    const int end = timeToSeconds(m_ui->end_time_edit->time());
    const QString problem = rangeProblem(start, end);
    if (!problem.isEmpty()) {
        // The dialog stays open on the range as it is, for the user to correct.
        MessageDialog::showMessage(problem, this);
        return;
    }
    // Forces a pause in the same way as pauseAndClose.
    m_playing = true;
    togglePlay();

    // The record is built from scratch, with its video part switched off. Fade lengths are stored
    // even when their fade is off, and the speed is always marked enabled, staying at 1.0 if its
    // slider was not moved.
    AVCutInfo cut;
    cut.videoCut = false;
    AudioEditInfo &audio = cut.audioEdit;
    audio.audioCut = true;
    audio.trim = true;
    audio.start = start;
    audio.end = end;
    audio.fadeIn = m_ui->fadein_check->isChecked();
    audio.fadeInSeconds = m_ui->fadein_slider->value();
    audio.fadeOut = m_ui->fadeout_check->isChecked();
    audio.fadeOutSeconds = m_ui->fadeout_slider->value();
    audio.speedEnabled = true;
    audio.speed = m_speed;
    audio.volumeEnabled = true;
    audio.volume
        = m_ui->audio_level_check->isChecked() ? 1.0 : 0.01 * (m_ui->volume_slider->value() + 100);
    audio.reverse = m_ui->reverse_audio_check->isChecked();
    audio.normalize = m_ui->audio_level_check->isChecked();

    if (m_listItem)
        m_listItem->setCutInfo(cut);
    else
        qWarning() << "audio trim of" << m_filePath << "saved without a list entry";
    // Emitted with or without a list item, after the item has its record, so listeners find the
    // item up to date.
    emit videoCutInfoChanged(cut);
    close();
}

QString AudioTrimmerPage::secondsToText(int seconds)
{
    if (seconds < 0 || seconds >= 24 * 3600)
        return QString();
    // The operators apply from left to right: 3725 gives 3725 / 3600 = 1 hour, 125 / 60 = 2
    // minutes and 5 seconds, "01:02:05".
    return QTime(seconds / 3600, seconds % 3600 / 60, seconds % 60)
        .toString(QStringLiteral("HH:mm:ss"));
}

QString AudioTrimmerPage::rangeProblem(int startSeconds, int endSeconds)
{
    // An end even one second after the start is accepted. Of the rest, equal times are reported as
    // an empty range and an earlier end as a reversed one.
    if (endSeconds > startSeconds)
        return QString();
    const QString start = secondsToText(startSeconds);
    const QString end = secondsToText(endSeconds);
    if (endSeconds == startSeconds) {
        return tr("The range from %1 to %2 is empty. Set an end time after the start time.")
            .arg(start, end);
    }
    return tr("The end time %1 is before the start time %2. Set an end time after the start "
              "time.")
        .arg(end, start);
}

int AudioTrimmerPage::timeToSeconds(const QTime &time)
{
    if (!time.isValid())
        return -1;
    return time.hour() * 3600 + time.minute() * 60 + time.second();
}

void AudioTrimmerPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        return;
    }
    BaseDialog::changeEvent(event);
}
