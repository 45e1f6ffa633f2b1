/*
 * Offers output formats on five tabs (recent, video, audio, device, web video) and hands the
 * picked one to a registered receiver, or emits a signal if there is none. On four tabs a key list
 * chooses which presets the table beside it shows; the tabs differ only in the data listTabs
 * describes. A click on a table row builds or fetches an AVOutputFormat, passes it to
 * notifyOutputFormat and hides the popup. The catalogues must be loaded before the lists are set
 * up, and signals are connected only after that.
 */
#include "formats/ui/OutputFormatDialog.h"

#include <QApplication>
#include <QButtonGroup>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QScrollBar>
#include <QStackedWidget>
#include <QTableWidget>

#include "core/ui/FormStyle.h"
#include "formats/AudioFit.h"
#include "formats/CustomResolutions.h"
#include "formats/EncoderCapabilities.h"
#include "formats/FormatTable.h"
#include "formats/OutputFormatRecently.h"
#include "formats/PresetCatalogues.h"
#include "formats/ui/CustomOutputSettingsDialog.h"
#include "formats/ui/OutputFormatTabs.h"
#include "widgets/CardShadowEffect.h"

#include "ui_OutputFormatDialog.h"

using namespace OutputFormatTabs;

namespace {

// The recent list index a Recently row shows; rows and entries differ once an entry is skipped.
const char *const RecentIndexProperty = "recentIndex";

// The key icons mark the entries of the lists that choose a container, brand or site; the row
// icons fill the first column of the tables.
const QString VideoKeyIcon = QStringLiteral(":/image/dialog.outputformat.video.png");
const QString AudioKeyIcon = QStringLiteral(":/image/dialog.outputformat.audio.png");
const QString VideoRowIcon = QStringLiteral(":/image/dialog.outputformat.videoformat.png");
const QString AudioRowIcon = QStringLiteral(":/image/dialog.outputformat.audioformat.png");

// Looks the window up by class name, so its header is not needed here. Returns null if there is no
// such window yet, and the dialog is then created without a parent.
QWidget *findMainWindow()
{
    for (QWidget *widget : QApplication::topLevelWidgets()) {
        if (widget->inherits("MainWindow"))
            return widget;
    }
    return nullptr;
}

} // namespace

OutputFormatDialog *OutputFormatDialog::instance()
{
    // Owned by the main window, which deletes it when it goes.
    static QPointer<OutputFormatDialog> dialog;
    // The QPointer becomes null when the dialog is deleted with its parent, so a later call builds
    // a new one instead of returning a dangling pointer.
    if (!dialog)
        dialog = new OutputFormatDialog(findMainWindow());
    return dialog;
}

OutputFormatDialog::OutputFormatDialog(QWidget *parent)
    : FramelessDialog(parent, {}, Background::Opaque)
    , m_ui(std::make_unique<Ui::OutputFormatDialog>())
    , m_audioSuffix(QStringLiteral("MP3"))
    , m_videoSuffix(QStringLiteral("MP4"))
    , m_brandOrSite(tr("Apple"))
{
    // The four catalogues come first because initUi already fills the tables from them.
    // initConnections comes after initUi, so selecting the first rows during setup triggers no
    // handler; the init methods call the handlers themselves.
    initVideoFormats();
    initAudioFormats();
    initDeviceFormats();
    initWebVideoFormats();
    initUi();
    initConnections();
    connect(OutputFormatRecently::instance(), &OutputFormatRecently::dataChanged, this,
        &OutputFormatDialog::refreshRecentlyTable);
    // What the ffmpeg in use can write is learnt behind the dialog; a format found unwritable
    // is greyed out with the reason as soon as that is known.
    connect(EncoderCapabilities::instance(), &EncoderCapabilities::sLearned, this,
        &OutputFormatDialog::markUnavailableFormats);
    // Covers what was already learnt before the signal was connected.
    markUnavailableFormats();
}

OutputFormatDialog::~OutputFormatDialog() = default;

// The interface pointer alone cannot tell that its receiver was deleted, so a receiver that is
// also a QObject is tracked by a guarded pointer as well. The flag records that it was one: later
// a null guarded pointer could mean either a deleted object or a receiver that never was a
// QObject. Passing null removes the receiver, and picks are emitted as a signal again.
void OutputFormatDialog::setOutputFormatChangable(IOutputFormatChangable *changable)
{
    m_outputFormatChangable = changable;
    m_changableObject = dynamic_cast<QObject *>(changable);
    m_changableIsObject = !m_changableObject.isNull();
}

// Overwrites the entry of each catalogue suffix, which also drops the custom sizes appended to it.
// onVideoSuffixChanged depends on that to start from a clean list.
void OutputFormatDialog::initVideoFormats()
{
    const auto catalogue = PresetCatalogues::videoPresets();
    for (auto it = catalogue.cbegin(); it != catalogue.cend(); ++it)
        m_videoPresets[it.key()] = it.value();
}

// The standard presets are appended, not assigned, so a second call would double them; the
// constructor calls this once.
void OutputFormatDialog::initAudioFormats()
{
    m_standardAudioPresets += PresetCatalogues::standardAudioPresets();
    m_audioPresets = PresetCatalogues::audioPresets();
}

void OutputFormatDialog::initDeviceFormats()
{
    m_devicePresets = PresetCatalogues::devicePresets();
}

void OutputFormatDialog::initWebVideoFormats()
{
    m_webVideoPresets = PresetCatalogues::webVideoPresets();
}

void OutputFormatDialog::initUi()
{
    m_ui->setupUi(this);
    applyFormStyleSheet(this, QStringLiteral("OutputFormatDialog"));
    // Plain widgets paint the backgrounds and borders of the form's sheet only when told to.
    for (QWidget *panel :
        { m_ui->centerWidget, m_ui->widget, m_ui->left_4, m_ui->left_2, m_ui->left_6, m_ui->left_7,
            m_ui->widget_7, m_ui->widget_4, m_ui->widget_11, m_ui->widget_14, m_ui->right_4,
            m_ui->right_2, m_ui->right_6, m_ui->right_7, m_ui->widget_8 })
        panel->setAttribute(Qt::WA_StyledBackground);

    // The shadow is drawn outside centerWidget, in the window's margin, and needs the translucent
    // background set below to blend with what is behind the dialog. The system's own shadow is
    // turned off by the window flag so that there are not two.
    auto *shadow = new CardShadowEffect(this);
    shadow->setBlurRadius(10);
    shadow->setOffset(0, 0);
    m_ui->centerWidget->setGraphicsEffect(shadow);

    setFramelessFlags(this, Qt::Popup | Qt::NoDropShadowWindowHint);
    // The press that closes a popup is otherwise replayed to the widget under the mouse. Pressing
    // the button that opened the dialog would then close it and open it again at once.
    setAttribute(Qt::WA_NoMouseReplay);
    setAttribute(Qt::WA_TranslucentBackground);

    initTables();
    initVideoList();
    initAudioList();
    initDeviceList();
    initWebVideoList();
    initTabButtons();

    for (QLineEdit *search : { m_ui->lineEditSearchAudio, m_ui->lineEditSearchDevice,
             m_ui->lineEditSearchVideo, m_ui->lineEditSearchWebVideo })
        search->installEventFilter(this);
}

void OutputFormatDialog::initTables()
{
    setUpTable(m_ui->tableRecently, { 56, 100, 160, 160, 64 }, false, this);
    m_ui->tableRecently->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    m_ui->tableRecently->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_ui->tableRecently->horizontalScrollBar()->setEnabled(false);
    refreshRecentlyTable();
}

// Runs at construction and again each time something is learnt, so it sets the enabled flag as
// well as clearing it, and a row greyed earlier can come back. Only the video and audio lists name
// containers; the device and web lists hold brands and sites and are left alone.
void OutputFormatDialog::markUnavailableFormats()
{
    for (QListWidget *list : { m_ui->listVideo, m_ui->listAudio }) {
        for (int row = 0; row < list->count(); ++row) {
            QListWidgetItem *item = list->item(row);
            const QString suffix = item->text().toLower();
            // The lists show suffixes in capitals while the request takes lower case, so MP4 is
            // asked for as mp4. FitLearning::Later is passed because this runs on the interface's
            // thread for each row, and an answer not yet known is dealt with below.
            const FittedAudio audio
                = fitAudio(AudioRequest { suffix, containerAudioEncoder(suffix), 0, 0, 0 },
                    SourceAudio {}, FitLearning::Later);
            // An unknown answer counts as available: a row is greyed only once the encoder is
            // known to be missing, and the reason then becomes its tooltip.
            const bool available = !audio.learnt || audio.available;
            item->setFlags(
                available ? item->flags() | Qt::ItemIsEnabled : item->flags() & ~Qt::ItemIsEnabled);
            item->setToolTip(available ? QString() : audio.reason);
        }
    }
}

// The order matters, because the init methods pick their entry by the tab constants. The entries
// hold pointers to the form's widgets, so this can be called only after setupUi. The video table
// has a fourth column, 50 wide, for the Remove buttons of custom sizes.
QVector<OutputFormatDialog::ListTab> OutputFormatDialog::listTabs() const
{
    return {
        { m_ui->lineEditSearchAudio, m_ui->listAudio, m_ui->tableAudioFormat,
            PresetCatalogues::audioSuffixes(), AudioKeyIcon, { 56, 159, 100 },
            &OutputFormatDialog::onFilterAudio, &OutputFormatDialog::onAudioSuffixChanged,
            &OutputFormatDialog::onSelectAudioFormat },
        { m_ui->lineEditSearchVideo, m_ui->listVideo, m_ui->tableVideoFormat,
            PresetCatalogues::videoSuffixes(), VideoKeyIcon, { 56, 159, 100, 50 },
            &OutputFormatDialog::onFilterVideo, &OutputFormatDialog::onVideoSuffixChanged,
            &OutputFormatDialog::onSelectVideoFormat },
        { m_ui->lineEditSearchDevice, m_ui->listDevice, m_ui->tableDeviceFormat,
            PresetCatalogues::deviceBrands(), VideoKeyIcon, { 56, 159, 100 },
            &OutputFormatDialog::onFilterDevice, &OutputFormatDialog::onDeviceSuffixChanged,
            &OutputFormatDialog::onSelectDeviceFormat },
        { m_ui->lineEditSearchWebVideo, m_ui->listWebVideo, m_ui->tableWebVideo,
            PresetCatalogues::webVideoSites(), VideoKeyIcon, { 56, 159, 100 },
            &OutputFormatDialog::onFilterWebVideo, &OutputFormatDialog::onWebVideoSuffixChanged,
            &OutputFormatDialog::onSelectWebVideoFormat },
    };
}

void OutputFormatDialog::setUpListTab(const ListTab &tab)
{
    setUpList(tab.list, tab.keys, tab.icon);
    setUpTable(tab.table, tab.columnWidths, true, this);
    // No handler is connected to the list yet, so this only marks the row; the caller fills the
    // table by calling the handler with row 0.
    tab.list->setCurrentRow(0);
}

void OutputFormatDialog::initVideoList()
{
    setUpListTab(listTabs().at(VideoTab));
    onVideoSuffixChanged(0);
}

void OutputFormatDialog::initAudioList()
{
    setUpListTab(listTabs().at(AudioTab));
    onAudioSuffixChanged(0);
}

void OutputFormatDialog::initDeviceList()
{
    setUpListTab(listTabs().at(DeviceTab));
    onDeviceSuffixChanged(0);
}

void OutputFormatDialog::initWebVideoList()
{
    setUpListTab(listTabs().at(WebVideoTab));
    onWebVideoSuffixChanged(0);
}

void OutputFormatDialog::initTabButtons()
{
    m_tabGroup = new QButtonGroup(this);
    m_tabGroup->setExclusive(true);
    for (QPushButton *button :
        { m_ui->btnRecent, m_ui->btnVideo, m_ui->btnAudio, m_ui->btnDevice, m_ui->btnWebVideo }) {
        button->setCheckable(true);
        m_tabGroup->addButton(button);
    }
    // The click checks the button, but the connections that switch pages are made later in
    // initConnections, so the page is set by hand.
    m_ui->btnVideo->click();
    m_ui->stackedWidget->setCurrentWidget(m_ui->stackedWidgetVideo);
}

void OutputFormatDialog::initConnections()
{
    // When a list has no current row its signal carries -1. The handlers then find no item and
    // leave the table as it was.
    for (const ListTab &tab : listTabs()) {
        connect(tab.search, &QLineEdit::textChanged, this, tab.filter);
        connect(tab.list, &QListWidget::currentRowChanged, this, tab.keyChanged);
        connect(tab.table, &QTableWidget::cellClicked, this, tab.select);
    }

    connect(m_ui->tableRecently, &QTableWidget::cellClicked, this,
        &OutputFormatDialog::onSelectRecentlyFormat);
    connect(m_ui->btnAddVideoCustomSettings, &QPushButton::clicked, this,
        &OutputFormatDialog::onVideoCustomSettingClicked);

    const QList<QPair<QPushButton *, QWidget *>> tabs { { m_ui->btnRecent,
                                                            m_ui->stackedWidgetRecently },
        { m_ui->btnVideo, m_ui->stackedWidgetVideo }, { m_ui->btnAudio, m_ui->stackedWidgetAudio },
        { m_ui->btnDevice, m_ui->stackedWidgetDevice },
        { m_ui->btnWebVideo, m_ui->stackedWidgetWebVideo } };
    for (const auto &tab : tabs) {
        // The page is copied into the lambda by value, since the list the loop runs over is gone
        // when this method returns.
        QWidget *page = tab.second;
        connect(tab.first, &QPushButton::clicked, this,
            [this, page] { m_ui->stackedWidget->setCurrentWidget(page); });
    }
}

// Rebuilds the table from nothing each time the recent list reports a change, so the stored
// indices match the list again.
void OutputFormatDialog::refreshRecentlyTable()
{
    QTableWidget *table = m_ui->tableRecently;
    table->setRowCount(0);
    OutputFormatRecently *recently = OutputFormatRecently::instance();
    recently->load();
    const QVector<AVOutputFormat> formats = recently->formats();
    for (int index = 0; index < formats.size(); ++index) {
        const AVOutputFormat &format = formats.at(index);
        // Entries of another kind get no row but still count in the index. If the second of three
        // is skipped, rows 0 and 1 carry the indices 0 and 2.
        if (!isOutputKind(format.mediaType))
            continue;
        const int row = table->rowCount();
        table->insertRow(row);
        QTableWidgetItem *first;
        if (format.mediaType == MediaKind::Video) {
            first = iconItem(VideoRowIcon);
            const QString quality = format.qualityText();
            table->setItem(row, 1, textItem(format.displayText()));
            table->setItem(row, 2, textItem(quality));
            // For video an empty quality leaves column 2 blank and reads Auto in column 3.
            table->setItem(row, 3, textItem(quality.isEmpty() ? tr("Auto") : quality));
        } else {
            first = iconItem(AudioRowIcon);
            table->setItem(row, 1, textItem(format.suffix));
            table->setItem(row, 2, textItem(format.displayText()));
            table->setItem(row, 3, textItem(format.qualityText()));
        }
        // The whole format travels with the first cell, so a pick needs no index into the recent
        // list.
        first->setData(RecentFormatRole, QVariant::fromValue(format));
        table->setItem(row, 0, first);
        table->setItem(row, 4, textItem(QString()));
        QPushButton *remove = removeButton("btnDeleteRecently");
        remove->setProperty(RecentIndexProperty, index);
        connect(remove, &QPushButton::clicked, this, &OutputFormatDialog::onRemoveRecentRow);
        table->setCellWidget(row, 4, remove);
    }
    setRowHeights(table);
}

void OutputFormatDialog::onRemoveRecentRow()
{
    auto *button = qobject_cast<QPushButton *>(sender());
    if (!button)
        return;
    // The row is looked up at the time of the click, because removing a row above moves this one
    // up. The index into the recent list was fixed when the row was made and is read from the
    // button before the row goes.
    const int row = rowOfCellWidget(m_ui->tableRecently, 4, button);
    if (row < 0)
        return;
    const int index = button->property(RecentIndexProperty).toInt();
    // Removing the row deletes the button later, after its click has returned.
    m_ui->tableRecently->removeRow(row);
    OutputFormatRecently::instance()->removeAt(index);
    OutputFormatRecently::instance()->save();
}

// Row n shows presets.at(n), with no entry skipped; onRemoveVideoRow relies on this when it uses
// the row number as an index. The first cell also carries the preset itself, which pickVideoPreset
// reads back. Only custom presets get a Remove button, and only in the video table, which has the
// column for it.
void OutputFormatDialog::fillPresetTable(
    QTableWidget *table, const QVector<VideoFormat> &presets, bool withRemoveButtons)
{
    table->setRowCount(0);
    for (const VideoFormat &preset : presets) {
        const int row = table->rowCount();
        table->insertRow(row);
        QTableWidgetItem *first = iconItem(VideoRowIcon);
        first->setData(VideoFormatRole, QVariant::fromValue(preset));
        table->setItem(row, 0, first);
        table->setItem(row, 1, textItem(preset.displayText()));
        table->setItem(row, 2, textItem(preset.resolutionText()));
        if (withRemoveButtons) {
            table->setItem(row, 3, textItem(QString()));
            if (preset.custom) {
                QPushButton *remove = removeButton("btnDeleteVideoFormat");
                remove->setToolTip(tr("Remove"));
                connect(remove, &QPushButton::clicked, this, &OutputFormatDialog::onRemoveVideoRow);
                table->setCellWidget(row, 3, remove);
            }
        }
    }
    setRowHeights(table);
}

// Removes the same position from the table and from the presets of the current suffix, then stores
// the result. If the button is not found in the table the row is negative and neither is changed.
// The custom check keeps catalogue presets from being removed.
void OutputFormatDialog::onRemoveVideoRow()
{
    auto *button = qobject_cast<QPushButton *>(sender());
    if (!button)
        return;
    const int row = rowOfCellWidget(m_ui->tableVideoFormat, 3, button);
    if (row >= 0)
        m_ui->tableVideoFormat->removeRow(row);
    QVector<VideoFormat> presets = m_videoPresets.value(m_videoSuffix);
    if (row >= 0 && row < presets.size() && presets.at(row).custom)
        presets.removeAt(row);
    m_videoPresets[m_videoSuffix] = presets;
    saveCustomResolutions(m_videoSuffix, presets);
}

void OutputFormatDialog::onFilterAudio(const QString &text)
{
    filterList(m_ui->listAudio, text);
}

void OutputFormatDialog::onFilterVideo(const QString &text)
{
    filterList(m_ui->listVideo, text);
}

void OutputFormatDialog::onFilterDevice(const QString &text)
{
    filterList(m_ui->listDevice, text);
}

void OutputFormatDialog::onFilterWebVideo(const QString &text)
{
    filterList(m_ui->listWebVideo, text);
}

void OutputFormatDialog::onVideoSuffixChanged(int rowIndex)
{
    QListWidgetItem *item = m_ui->listVideo->item(rowIndex);
    if (!item)
        return;
    m_videoSuffix = item->text();
    // Resets the suffix to its catalogue presets before the stored custom sizes are added. Without
    // the reset, choosing MP4 twice would list its custom sizes twice.
    initVideoFormats();
    m_videoPresets[m_videoSuffix] += loadCustomResolutions(m_videoSuffix);
    fillPresetTable(m_ui->tableVideoFormat, m_videoPresets.value(m_videoSuffix), true);
}

void OutputFormatDialog::onAudioSuffixChanged(int rowIndex)
{
    QListWidgetItem *item = m_ui->listAudio->item(rowIndex);
    if (!item)
        return;
    m_audioSuffix = item->text();
    QTableWidget *table = m_ui->tableAudioFormat;
    table->setRowCount(0);
    for (const AudioPreset &preset : m_audioPresets.value(m_audioSuffix)) {
        const int row = table->rowCount();
        table->insertRow(row);
        table->setItem(row, 0, iconItem(AudioRowIcon));
        table->setItem(row, 1, textItem(preset.name));
        QString bitrate;
        // Quality 0 names no bitrate and has its own wording for FLAC. A value outside 0 to 3
        // leaves the cell empty.
        switch (preset.quality) {
        case 0:
            bitrate = m_audioSuffix == QLatin1String("FLAC") ? tr("Loseless Quality") : tr("Auto");
            break;
        case 1:
            bitrate = QStringLiteral("320kbps");
            break;
        case 2:
            bitrate = QStringLiteral("256kbps");
            break;
        case 3:
            bitrate = QStringLiteral("128kbps");
            break;
        }
        table->setItem(row, 2, textItem(bitrate));
    }
    setRowHeights(table);
}

void OutputFormatDialog::onDeviceSuffixChanged(int rowIndex)
{
    // The Video tab keeps its own container: a brand does not change what it hands over.
    QListWidgetItem *item = m_ui->listDevice->item(rowIndex);
    if (!item)
        return;
    // The device and web video tabs share this member. Each sets it just before using it to fill
    // its table, so it holds whichever brand or site was chosen last.
    m_brandOrSite = item->text();
    fillPresetTable(m_ui->tableDeviceFormat, m_devicePresets.value(m_brandOrSite), false);
}

void OutputFormatDialog::onWebVideoSuffixChanged(int rowIndex)
{
    QListWidgetItem *item = m_ui->listWebVideo->item(rowIndex);
    if (!item)
        return;
    m_brandOrSite = item->text();
    fillPresetTable(m_ui->tableWebVideo, m_webVideoPresets.value(m_brandOrSite), false);
}

// Serves the three video tables. The suffix comes from the caller: the Video tab passes its chosen
// container, while the device and web tabs pass MP4 whatever the Video tab shows. The receiver is
// told before the dialog hides, and a row without a first cell is ignored.
void OutputFormatDialog::pickVideoPreset(QTableWidget *table, int row, const QString &suffix)
{
    QTableWidgetItem *item = table->item(row, 0);
    if (!item)
        return;
    AVOutputFormat format;
    format.mediaType = MediaKind::Video;
    format.suffix = suffix;
    format.videoPreset = item->data(VideoFormatRole).value<VideoFormat>();
    notifyOutputFormat(format);
    hide();
}

void OutputFormatDialog::onSelectVideoFormat(int row, int /*col*/)
{
    pickVideoPreset(m_ui->tableVideoFormat, row, m_videoSuffix);
}

void OutputFormatDialog::onSelectDeviceFormat(int row, int /*col*/)
{
    pickVideoPreset(m_ui->tableDeviceFormat, row, QStringLiteral("MP4"));
}

void OutputFormatDialog::onSelectWebVideoFormat(int row, int /*col*/)
{
    pickVideoPreset(m_ui->tableWebVideo, row, QStringLiteral("MP4"));
}

void OutputFormatDialog::onSelectAudioFormat(int row, int /*col*/)
{
    if (row < 0 || row >= m_standardAudioPresets.size())
        return;
    AVOutputFormat format;
    format.mediaType = MediaKind::Audio;
    format.suffix = m_audioSuffix;
    format.audioPreset = m_standardAudioPresets.at(row);
    notifyOutputFormat(format);
    hide();
}

void OutputFormatDialog::onSelectRecentlyFormat(int row, int col)
{
    // Column 4 holds the Remove button; a click beside it is not a pick.
    if (col == 4)
        return;
    QTableWidgetItem *item = m_ui->tableRecently->item(row, 0);
    if (!item)
        return;
    // The stored format is complete, with media kind and suffix, so the other tabs' current
    // choices play no part.
    notifyOutputFormat(item->data(RecentFormatRole).value<AVOutputFormat>());
    hide();
}

void OutputFormatDialog::onVideoCustomSettingClicked()
{
    {
        // The inner block ends the size dialog before this one is shown again. Showing another
        // window closes an open popup, which is why show() is needed below even after Cancel.
        CustomOutputSettingsDialog dialog(window());
        dialog.setModal(true);
        dialog.setFormatText(m_videoSuffix);
        if (dialog.exec() == QDialog::Accepted) {
            // The new size is appended only so that it is saved with the rest. The call to
            // onVideoSuffixChanged then rebuilds the list from the catalogue and the stored sizes,
            // so the size appears once.
            m_videoPresets[m_videoSuffix].append(dialog.videoFormat());
            saveCustomResolutions(m_videoSuffix, m_videoPresets.value(m_videoSuffix));
        }
    }
    show();
    onVideoSuffixChanged(m_ui->listVideo->currentRow());
}

// A pick goes either to the signal or to the receiver, never to both. A receiver that is not a
// QObject cannot be tracked, so it has to outlive its registration or be replaced through
// setOutputFormatChangable.
void OutputFormatDialog::notifyOutputFormat(const AVOutputFormat &format)
{
    if (!m_outputFormatChangable) {
        emit outputFormatChanged(format);
        return;
    }
    // A receiver that was an object and has been deleted since: drop the pick.
    if (m_changableIsObject && m_changableObject.isNull())
        return;
    m_outputFormatChangable->onOutputFormatChanged(format);
}

bool OutputFormatDialog::eventFilter(QObject *watched, QEvent *event)
{
    // Swallows both Enter keys in the search fields. A line edit passes them on to the dialog, and
    // QDialog would answer by clicking its default button.
    if (event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent *>(event)->key();
        if (key == Qt::Key_Return || key == Qt::Key_Enter)
            return true;
    }
    return QDialog::eventFilter(watched, event);
}

void OutputFormatDialog::mousePressEvent(QMouseEvent *event)
{
    // Calls QDialog directly, which bypasses whatever FramelessDialog does with a mouse press.
    QDialog::mousePressEvent(event);
}

void OutputFormatDialog::showEvent(QShowEvent *event)
{
    QDialog::showEvent(event);
    // Clearing a field that held text emits textChanged, which runs that tab's filter again with
    // empty text, so a search from the last time does not carry over.
    m_ui->lineEditSearchAudio->clear();
    m_ui->lineEditSearchDevice->clear();
    m_ui->lineEditSearchVideo->clear();
    m_ui->lineEditSearchWebVideo->clear();
}

void OutputFormatDialog::changeEvent(QEvent *event)
{
    // The form sets its own texts again and the event stops here, without reaching the base class.
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        return;
    }
    QDialog::changeEvent(event);
}
