/*
 * Runs what the tool pages have in common: taking files in, listing them as rows, starting or
 * cancelling their jobs, and switching between the processing and finished sides. Files chosen or
 * dropped go to a parse worker, whose results pass through one arrival queue and become rows
 * through the page's addRow. Changes to the list or to a job end in updateUI, which derives the
 * visible panel and the main button from the list's present state. A derived page calls
 * setUpSkeleton before anything else here, since that fills the form, the setup and the helper
 * objects the other methods use.
 */
#include "tools/common/ToolPage.h"

#include "core/StoragePath.h"
#include "core/TextUtils.h"
#include "core/ui/IMainWindow.h"
#include "finished/FinishedWd.h"
#include "formats/ui/OutputFormatDialog.h"
#include "jobs/JobManager.h"
#include "media/SupportedFormats.h"
#include "media/intake/AddFileDialog.h"
#include "media/intake/AddFileFailedDialog.h"
#include "media/intake/AddFileWd.h"
#include "media/intake/MediaAddRoad.h"
#include "tools/common/AddsUnderWay.h"
#include "tools/common/ArrivalQueue.h"
#include "tools/common/HoverIcons.h"
#include "tools/common/OutputFolderBar.h"
#include "tools/common/ToolListWidget.h"
#include "tools/common/ToolRowWidget.h"
#include "widgets/ListRowFocus.h"
#include "widgets/MessageDialog.h"
#include "widgets/QuestionDialog.h"
#include "widgets/StdButton.h"
#include "widgets/TabFocus.h"

#include <QButtonGroup>
#include <QDropEvent>
#include <QPointer>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

#include <memory>

namespace {

QStringList suffixesOf(ToolPage::PageFiles files)
{
    switch (files) {
    case ToolPage::PageFiles::Video:
        return supportedVideoFormats();
    case ToolPage::PageFiles::Audio:
        return supportedAudioFormats();
    case ToolPage::PageFiles::Image:
        return supportedImageFormats();
    // Media leaves the switch for the return below, which also answers any value without a case.
    case ToolPage::PageFiles::Media:
        break;
    }
    return supportedMediaFormats();
}

QString fileFilterOf(ToolPage::PageFiles files)
{
    switch (files) {
    case ToolPage::PageFiles::Video:
        return videoFileFilter();
    case ToolPage::PageFiles::Audio:
        return audioFileFilter();
    case ToolPage::PageFiles::Image:
        return imageFileFilter();
    case ToolPage::PageFiles::Media:
        break;
    }
    return mediaFileFilter();
}

const char *const kBadgeColour = "#FF5555";
const QRect kBadgeRect(19, 4, 8, 8);

} // namespace

ToolPage::ToolPage(QWidget *parent)
    : QWidget(parent)
{
}

// The rows go with the page's children, after this; their jobs' last state changes must not
// reach a page that is no longer whole.
ToolPage::~ToolPage()
{
    // Left to QObject's own destructor, the connections would be cut only after QWidget's
    // destructor has deleted the children, so updateUI could still run on a list already gone.
    disconnect(JobManager::instance(), nullptr, this, nullptr);
}

// Form and setup are copied into members first, because pageText callers, showAddPanel and the
// slots read them from there, during this call as well as later.
void ToolPage::setUpSkeleton(const Form &form, Database::ConvertType convertType)
{
    m_form = form;
    m_setup = setupOf(convertType);
    const Setup &setup = m_setup;
    const Form &ui = m_form;
    if (setup.processingText)
        ui.btnProcessing->setText(pageText(setup.processingText));
    // The starting state is the add panel on the processing side. Both calls are made directly, as
    // no button is connected yet.
    showAddPanel(true);
    onBtnProcessingClicked();

    const QString picture = QString::fromLatin1(setup.addFileImage);
    const QString title = pageText(setup.toolTitle);
    ui.page_processing_add_file->setPicture(picture);
    ui.page_processing_add_file->setTitle(title);
    ui.page_finished->setAddFilePicture(picture);
    ui.page_finished->setAddFileTitle(title);

    auto *hoverIcons = new HoverIcons(this);
    hoverIcons->follow(ui.btnChangeFolder, QStringLiteral(":/image/change_folder.png"),
        QStringLiteral(":/image/change_folder_hover.png"));
    hoverIcons->follow(ui.btnOpenFolder, QStringLiteral(":/image/center.bottom.selectfolder.png"),
        QStringLiteral(":/image/center.bottom.selectfolder.hover.png"));
    hoverIcons->follow(ui.btnClearList, QStringLiteral(":/image/center.top.clearlist.png"),
        QStringLiteral(":/image/center.top.clearlist.hover.png"), HoverIcons::WhenEnabled);

    m_tabGroup = new QButtonGroup(this);
    // Exclusive, so exactly one of the two tabs is checked; onBtnClearListClicked relies on that
    // to know which list is meant.
    m_tabGroup->setExclusive(true);
    m_tabGroup->addButton(ui.btnProcessing);
    m_tabGroup->addButton(ui.btnFinished);
    ui.btnProcessing->setCheckable(true);
    ui.btnFinished->setCheckable(true);
    ui.btnProcessing->setChecked(true);

    // No pointer is kept: the bar makes the page its parent and is deleted with it.
    new OutputFolderBar(this, ui.path_edit, ui.btnChangeFolder, ui.btnOpenFolder,
        { pageText("Change Folder"), pageText("Open Folder") });
    ui.btnConvertAll->setText(pageText(m_setup.convertAll));
    // The list starts empty; updateButtons enables the button once there is a row.
    ui.btnConvertAll->setEnabled(false);

    connect(ui.btnAddFiles, &QPushButton::clicked, this, &ToolPage::onBtnAddFilesClicked);
    connect(ui.btnAddFilesMore, &QPushButton::clicked, this, &ToolPage::onPopupMenuAddFile);
    connect(ui.btnClearList, &QPushButton::clicked, this, &ToolPage::onBtnClearListClicked);
    connect(ui.btnConvertAll, &QPushButton::clicked, this, &ToolPage::onBtnConvertAllClicked);
    connect(ui.btnProcessing, &QPushButton::clicked, this, &ToolPage::onBtnProcessingClicked);
    connect(ui.btnFinished, &QPushButton::clicked, this, &ToolPage::onBtnFinishedClicked);
    connect(ui.page_processing_add_file, &AddFileWd::sAddFileClicked, this,
        &ToolPage::onBtnAddFilesClicked);
    connect(ui.page_processing_add_file, &AddFileWd::sFileDropped, this, &ToolPage::onFileDropped);
    connect(ui.page_finished, &FinishedWd::sAddFileClicked, this, &ToolPage::onBtnAddFilesClicked);
    connect(ui.page_finished, &FinishedWd::sFileDropped, this, &ToolPage::onFileDropped);
    connect(ui.list, &ToolListWidget::sFileDropped, this, &ToolPage::onFileDropped);
    connect(ui.list, &ToolListWidget::sItemRemoved, this, &ToolPage::updateUI);
    // The signal comes from the one shared database, so items of other tools arrive here too and
    // are dropped by their type. The badge stays until the finished tab is clicked.
    connect(Database::instance(), &Database::sConvertHistoryItemAdded, this,
        [this](const Database::ConvertHistoryItem &item) {
            if (item.convert_type == m_form.page_finished->convertType())
                showFinishedBadge(true);
        });
    connect(ui.btnFinished, &QPushButton::clicked, this, [this] { showFinishedBadge(false); });
    // The job manager is shared by the pages, so this also runs for other pages' jobs. That does
    // no harm, since updateUI looks only at this page's list.
    connect(JobManager::instance(), &JobManager::jobStateChanged, this, &ToolPage::updateUI);

    ui.page_finished->loadConvertHistory(setup.convertType);
    // The page has no parent yet when the main window builds it, so this is the page itself.
    m_addFileDialog = new AddFileDialog(window());
    m_addsUnderWay = new AddsUnderWay(this);
    // The queue calls this once for all rows placed in a pass, so twenty rows placed together cost
    // one scroll and one updateUI. It is updateUI that then puts the list in place of the add
    // panel.
    m_arrivals = new ArrivalQueue(
        [this] {
            m_form.list->scrollToBottom();
            updateUI();
        },
        this);
}

void ToolPage::showAddPanel(bool show)
{
    // A list emptied while it has the focus gives way to the add panel, which takes the focus in
    // its place. Hidden with the focus, the list would hand it on in Tab order, out of the page;
    // the page holds it meanwhile.
    const bool focusInList = show && ListRowFocus::isInList(m_form.list);
    if (focusInList)
        setFocus(Qt::OtherFocusReason);
    // Some forms keep the two panels in a stack, which shows one at a time; without a stack, both
    // visibilities are set by hand and must stay opposite.
    if (m_form.stack) {
        m_form.stack->setCurrentWidget(show
                ? static_cast<QWidget *>(m_form.page_processing_add_file)
                : m_form.page_processing_list);
    } else {
        m_form.page_processing_add_file->setVisible(show);
        m_form.page_processing_list->setVisible(!show);
    }
    // Done after the switch, because a hidden widget cannot take the focus. If the panel has no
    // tab stop, the page itself keeps the focus it took above.
    if (focusInList) {
        if (QWidget *first = firstTabStop(m_form.page_processing_add_file))
            first->setFocus(Qt::OtherFocusReason);
    }
}

// Picks where focus goes when its holder can no longer keep it: the list if it is visible and has
// rows, else the add panel's first tab stop. It is null when neither is on screen, as on the
// finished side, and callers must expect that.
QWidget *ToolPage::focusKeeper() const
{
    if (m_form.list->isVisible() && m_form.list->count() > 0)
        return m_form.list;
    return m_form.page_processing_add_file->isVisible()
        ? firstTabStop(m_form.page_processing_add_file)
        : nullptr;
}

bool ToolPage::focusNextPrevChild(bool next)
{
    // Qt would pass the focus on in the window's Tab order, which after the page's last control
    // is the window's title bar: a Space meant for the page would press a button there. A row's
    // own controls are its list's to look after.
    QWidget *focus = window()->focusWidget();
    // Steps in only when the focused control is in this page and has just become hidden or
    // disabled, such as the convert button after the last row left. An ordinary Tab from a usable
    // control falls through to Qt's own order.
    if (focus && m_form.list && isAncestorOf(focus) && (!focus->isVisible() || !focus->isEnabled())
        && !ListRowFocus::isInList(m_form.list)) {
        if (QWidget *keeper = focusKeeper()) {
            keeper->setFocus(Qt::OtherFocusReason);
            return true;
        }
    }
    return QWidget::focusNextPrevChild(next);
}

void ToolPage::showFinishedBadge(bool show)
{
    if (show)
        m_form.btnFinished->setBadgeRightMargin(20);
    m_form.btnFinished->showBadge(show, QLatin1String(kBadgeColour), kBadgeRect);
}

void ToolPage::onBtnAddFilesClicked()
{
    const QStringList files
        = MediaAddRoad::chooseFiles(this, pageText("Select files"), fileFilterOf(m_setup.files));
    if (!files.isEmpty())
        doAddFileAsync(files);
}

void ToolPage::onBtnAddFolderClicked()
{
    // The folder test is handed over as a call back into folderHoldsFiles, so a derived page's
    // stricter answer is used.
    const QString folder = MediaAddRoad::chooseFolder(this, emptyFolderText(),
        [this](const QString &picked) { return folderHoldsFiles(picked); });
    if (!folder.isEmpty())
        doAddFileAsync({ folder });
}

void ToolPage::onPopupMenuAddFile()
{
    MediaAddRoad::popUpMenu(
        this, m_form.btnAddFiles, [this] { onBtnAddFilesClicked(); },
        [this] { onBtnAddFolderClicked(); });
}

void ToolPage::onFileDropped(QDropEvent *event)
{
    doAddFileAsync(MediaAddRoad::droppedFiles(event));
}

void ToolPage::doAddFileAsync(const QStringList &fileOrFolderList)
{
    addFiles(fileOrFolderList, false);
}

// Starts one parse and links it to the list. Each parsed file becomes a queued step that places a
// row, and the end of the parse becomes a queued step too. With openSetting, a row's settings open
// after it is placed. Several adds may run at once, each with its own worker and row list but
// sharing the arrival queue and the progress dialog.
void ToolPage::addFiles(const QStringList &fileOrFolderList, bool openSetting)
{
    // The rows this add makes, for the page to see at its end.
    auto rows = std::make_shared<QList<QPointer<QWidget>>>();
    MediaAddRoad::Parse parse;
    parse.fileOrFolderList = fileOrFolderList;
    parse.supportedFormats = suffixesOf(m_setup.files);
    parse.videoRequired = m_setup.files == PageFiles::Video;
    // Ending the parse at once would overtake files still waiting in the queue. Queued behind
    // them, endParse finds their rows in the list: with three files handed over, it runs as the
    // fourth step. The lambdas share ownership of rows, so the list outlives this call.
    parse.finished = [this, rows](AVFileParseWorker *worker, const QStringList &unsupported,
                         const QStringList &cantParse) {
        queueArrival([this, rows, worker, unsupported, cantParse] {
            endParse(worker, unsupported, cantParse, *rows);
        });
    };
    AVFileParseWorker *worker = MediaAddRoad::prepareParse(this, m_addFileDialog, parse);
    parseStarted(worker);
    // Connected before startParse, so that no file can be handed over while nobody listens.
    connect(worker, &AVFileParseWorker::sFileAdded, this,
        [this, rows, openSetting](const AVFileParseWorker::AVFileInfo &fileInfo) {
            queueArrival([this, rows, openSetting, fileInfo] {
                placeParsedFile(fileInfo, openSetting, rows.get());
            });
        });
    MediaAddRoad::startParse(worker);
}

void ToolPage::queueArrival(const std::function<void()> &step)
{
    m_arrivals->queue(step);
}

// The worker is registered before the dialog gets the delegate, so a Cancel reaches it along with
// the parses already under way. Setting the same delegate again for a later parse changes nothing.
void ToolPage::parseStarted(QObject *worker)
{
    m_addsUnderWay->add(worker);
    m_addFileDialog->setCancelDelegate(m_addsUnderWay);
}

// Closes one add, with rows holding what it placed; entries turn null if their row has since been
// deleted.
void ToolPage::endParse(QObject *worker, const QStringList &unsupported,
    const QStringList &cantParse, const QList<QPointer<QWidget>> &rows)
{
    // The rows must come into view now, as a refusal dialog or addEnded may hold up the rest of
    // this pass, and with it the showing at its end.
    m_arrivals->showPlacedRows();
    m_addsUnderWay->remove(worker);
    // The dialog is shared: when two drops overlap, the end of the first leaves one worker
    // registered and the dialog up, and the end of the second hides it.
    if (m_addsUnderWay->isEmpty())
        m_addFileDialog->hide();
    worker->deleteLater();
    if (unsupported.isEmpty() && cantParse.isEmpty()) {
        addEnded(nullptr, rows);
        return;
    }
    addEnded(showAddFailure(unsupported, cantParse), rows);
}

AddFileFailedDialog *ToolPage::showAddFailure(
    const QStringList &unsupported, const QStringList &cantParse)
{
    // This runs inside the delivery of queued parse results.
    return MediaAddRoad::showRefusals(window(), pageText("Add file"), unsupported, cantParse);
}

void ToolPage::onFileAdded(AVFileParseWorker::AVFileInfo avFileInfo)
{
    placeParsedFile(avFileInfo, false, nullptr);
}

// The steps keep this order: the page comes to the front, the derived page makes the row, then the
// row is announced to the queue. A null rowsOfAdd means the row belongs to no parse whose end
// wants to see it, as from onFileAdded.
void ToolPage::placeParsedFile(const AVFileParseWorker::AVFileInfo &fileInfo, bool openSetting,
    QList<QPointer<QWidget>> *rowsOfAdd)
{
    beginAddedRow();
    QWidget *row = addRow(fileInfo);
    if (rowsOfAdd)
        rowsOfAdd->append(row);
    endAddedRow(row, openSetting);
}

void ToolPage::beginAddedRow()
{
    if (IMainWindow *window = IMainWindow::instance())
        window->showPage(m_setup.page);
    // A click, not a call of the slot, because it also checks the tab, which onBtnClearListClicked
    // reads.
    m_form.btnProcessing->click();
}

void ToolPage::endAddedRow(QWidget *row, bool openSetting)
{
    // Inside a pass this only marks the row, and the scroll and updateUI wait for the pass's end;
    // outside one they happen at once.
    m_arrivals->rowPlaced();
    if (!openSetting)
        return;
    // Once the new row has painted; a row removed before then opens nothing.
    QTimer::singleShot(0, row, [this, row] { openRowSetting(row); });
}

// Connects a row to its page; without this neither its remove request nor its finish would take it
// off the list.
void ToolPage::followRow(ToolRowWidget *row)
{
    connect(row, &ToolRowWidget::sRemoveItem, this, &ToolPage::removeItemFromList);
    connect(row, &ToolRowWidget::sItemFinished, this, &ToolPage::onItemConvertFinished);
}

QString ToolPage::emptyFolderText() const
{
    return pageText("This folder has no supported audio or video.");
}

QString ToolPage::pageText(const char *source) const
{
    // metaObject is virtual, so the translation context is the derived page's class, not ToolPage.
    // A page needs Q_OBJECT for its own texts to be found.
    return metaObject()->tr(source, nullptr);
}

// Called by the timer in endAddedRow, for rows added with openSetting.
void ToolPage::openRowSetting(QWidget *) { }

bool ToolPage::folderHoldsFiles(const QString &) const
{
    return true;
}

// Called at the end of each parse; the dialog is null when no file was refused.
void ToolPage::addEnded(AddFileFailedDialog *, const QList<QPointer<QWidget>> &) { }

// Called once the user has confirmed, while the rows and their jobs still exist.
void ToolPage::beforeClearingList() { }

void ToolPage::updateUI()
{
    const bool empty = m_form.list->count() == 0;
    showAddPanel(empty);
    updateButtons(empty);
}

void ToolPage::updateButtons(bool empty)
{
    // Label and action rest on the same test: onBtnConvertAllClicked also asks hasRunningItem, so
    // the button does what it says.
    m_form.btnConvertAll->setText(
        hasRunningItem() ? pageText("Cancel All") : pageText(m_setup.convertAll));
    m_form.btnConvertAll->setEnabled(!empty);
}

bool ToolPage::hasRunningItem()
{
    return m_form.list->hasRunningItem();
}

bool ToolPage::isAllFinishedOrFailed()
{
    return m_form.list->isAllFinishedOrFailed();
}

void ToolPage::onBtnConvertAllClicked()
{
    if (hasRunningItem()) {
        QuestionDialog question(pageText("Are you sure you want to cancel conversion?"), window());
        question.setCancelButtonText(pageText("No"));
        if (question.exec() != QDialog::Accepted)
            return;
        // Jobs may finish and rows leave while the question is open. cancelAll gathers the rows
        // only now, so it works on those that remain.
        m_form.list->cancelAll();
    } else {
        m_form.list->convertAll();
    }
    updateUI();
}

void ToolPage::onItemConvertFinished(QWidget *row)
{
    // A finished row leaves the list unless the derived page keeps it; either way updateUI runs,
    // through removeItemFromList in the second case.
    if (keepsFinishedRow(row)) {
        updateUI();
        return;
    }
    removeItemFromList(row);
}

bool ToolPage::keepsFinishedRow(const QWidget *) const
{
    return false;
}

void ToolPage::removeItemFromList(QWidget *itemWidget)
{
    m_form.list->removeItemByWidget(itemWidget);
    // After the last row has gone, this brings the add panel back and disables the convert button.
    updateUI();
}

void ToolPage::onBtnClearListClicked()
{
    if (m_form.btnProcessing->isChecked())
        clearProcessingList();
    else
        clearFinishedList();
}

void ToolPage::clearFinishedList()
{
    if (m_form.page_finished->clearHistory(pageText("Do you really want to delete the list?")))
        updateUI();
}

void ToolPage::clearProcessingList()
{
    // An empty list is left without asking.
    if (m_form.list->count() == 0)
        return;
    QuestionDialog question(pageText("Do you really want to delete the list?"), window());
    if (question.exec() != QDialog::Accepted)
        return;
    beforeClearingList();
    m_form.list->removeAll();
    updateUI();
}

void ToolPage::onBtnProcessingClicked()
{
    m_form.page_processing->show();
    m_form.page_finished->hide();
}

void ToolPage::onBtnFinishedClicked()
{
    m_form.page_processing->hide();
    m_form.page_finished->show();
    // Each visit starts without the search left from the last one.
    m_form.page_finished->clearSearch();
}

void ToolPage::onBtnSelectOutputFormatClicked()
{
    if (!m_outputFormatButton)
        return;
    OutputFormatDialog *chooser = OutputFormatDialog::instance();
    // Just above its button, their left edges in line.
    chooser->move(m_outputFormatButton->mapToGlobal(QPoint(0, -chooser->height())));
    chooser->setOutputFormatChangable(nullptr);
    // The call does not wait for a choice; that arrives later in onOutputFormatChanged.
    chooser->show();
}

// Registers what to do with a format chosen for the whole page. The button may be null for a page
// that opens the chooser in another way. Call it once per page: a second call would connect again,
// and each choice would then be handled twice.
void ToolPage::followOutputFormatChooser(
    const std::function<void(const AVOutputFormat &)> &forAll, QPushButton *button)
{
    m_outputFormatForAll = forAll;
    m_outputFormatButton = button;
    if (button) {
        button->setText(AVOutputFormat().displayText());
        connect(button, &QPushButton::clicked, this, &ToolPage::onBtnSelectOutputFormatClicked);
    }
    // Deferred to the event loop, so that setting up the page does not itself ask for the shared
    // chooser.
    QTimer::singleShot(0, this, [this] {
        connect(OutputFormatDialog::instance(), &OutputFormatDialog::outputFormatChanged, this,
            &ToolPage::onOutputFormatChanged);
    });
}

void ToolPage::onOutputFormatChanged(AVOutputFormat fmt)
{
    // Every page hears the one chooser; only the page on screen chose.
    if (!isVisible() || !m_outputFormatForAll)
        return;
    m_outputFormatForAll(fmt);
    if (m_outputFormatButton)
        m_outputFormatButton->setText(fmt.displayText());
    // Stored last, so while m_outputFormatForAll runs, m_outputFormat still holds the previous
    // choice.
    m_outputFormat = fmt;
}

void ToolPage::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_retranslate(this);
        // Runs after m_retranslate, so the convert button ends with the label that fits the jobs,
        // in the new language.
        updateUI();
        return;
    }
    QWidget::changeEvent(event);
}
