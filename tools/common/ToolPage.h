#pragma once

#include "core/Database.h"
#include "core/ui/IMainWindow.h"
#include "formats/AVOutputFormat.h"
#include "media/intake/AVFileParseWorker.h"

#include <QList>
#include <QPointer>
#include <QStringList>
#include <QWidget>

#include <functional>
#include <memory>

class AddFileDialog;
class AddFileFailedDialog;
class AddFileWd;
class AddsUnderWay;
class ArrivalQueue;
class FinishedWd;
class QButtonGroup;
class QDropEvent;
class QLineEdit;
class QPushButton;
class QStackedWidget;
class StdButton;
class ToolListWidget;
class ToolRowWidget;

// What every tool page is made of: the Processing/Finished switch with the Finished panel and
// its badge, the empty-state panel, the ways files come in (pickers, the add menu, drops, the
// parse behind the progress dialog, the failure dialog), the output-folder line and its chooser,
// Convert All / Cancel All, Clear List on both tabs, the hover icons and the language change.
// The intake queue (ArrivalQueue, AddsUnderWay), the output-folder line (OutputFolderBar) and
// the hover icons (HoverIcons) are pieces of their own that the page sets up.
// A page hands over the parts of its form, says how a parsed file becomes its row, and gives its
// texts through the virtual functions below, so they stay in the page's translation context.
class ToolPage : public QWidget
{
    Q_OBJECT

public:
    // The files a page takes.
    enum class PageFiles { Media, Video, Audio, Image };

    explicit ToolPage(QWidget *parent = nullptr);
    ~ToolPage() override;

    // The format chosen for the whole list, which new rows take.
    AVOutputFormat outputFormat() const { return m_outputFormat; }

public slots:
    void updateUI();
    void removeItemFromList(QWidget *itemWidget);
    virtual void onBtnConvertAllClicked();
    // The page's format button: the one output-format chooser opens above it, for the whole list.
    virtual void onBtnSelectOutputFormatClicked();
    // A format from the one chooser for the whole list; only the page on screen takes it.
    void onOutputFormatChanged(AVOutputFormat fmt);
    // A row whose job has finished leaves the list.
    void onItemConvertFinished(QWidget *row);
    void onBtnAddFilesClicked();
    void onBtnAddFolderClicked();
    void onPopupMenuAddFile();
    void onBtnClearListClicked();
    void onBtnProcessingClicked();
    void onBtnFinishedClicked();
    void onFileDropped(QDropEvent *event);
    bool hasRunningItem();
    bool isAllFinishedOrFailed();
    // Parses the files and folders on a thread of their own; every file accepted becomes a row.
    virtual void doAddFileAsync(const QStringList &fileOrFolderList);
    // A parsed file becomes a row, as if it came in by the page's own add.
    void onFileAdded(AVFileParseWorker::AVFileInfo avFileInfo);

protected:
    // The parts of the page's form the skeleton drives. Where the form switches the empty panel
    // and the list in a stack, stack names it.
    struct Form
    {
        StdButton *btnProcessing = nullptr;
        StdButton *btnFinished = nullptr;
        QWidget *page_processing = nullptr;
        FinishedWd *page_finished = nullptr;
        AddFileWd *page_processing_add_file = nullptr;
        QWidget *page_processing_list = nullptr;
        QStackedWidget *stack = nullptr;
        QPushButton *btnAddFiles = nullptr;
        QPushButton *btnAddFilesMore = nullptr;
        QPushButton *btnClearList = nullptr;
        QPushButton *btnConvertAll = nullptr;
        QPushButton *btnChangeFolder = nullptr;
        QPushButton *btnOpenFolder = nullptr;
        QLineEdit *path_edit = nullptr;
        ToolListWidget *list = nullptr;
    };

    // Builds the page's designer form on the page and keeps it as long as the page lives; on a
    // language change the form relabels itself (its retranslateUi).
    template <class PageForm> PageForm *buildForm()
    {
        auto *form = new PageForm;
        m_pageForm = { form, [](void *kept) { delete static_cast<PageForm *>(kept); } };
        form->setupUi(this);
        m_retranslate = [form](QWidget *page) { form->retranslateUi(page); };
        return form;
    }

    // The parts of a page form whose object names are the ones every page form uses.
    template <class PageForm>
    static Form formOf(PageForm &ui, ToolListWidget *list, QStackedWidget *stack = nullptr)
    {
        return { ui.btnProcessing, ui.btnFinished, ui.page_processing, ui.page_finished,
            ui.page_processing_add_file, ui.page_processing_list, stack, ui.btnAddFiles,
            ui.btnAddFilesMore, ui.btnClearList, ui.btnConvertAll, ui.btnChangeFolder,
            ui.btnOpenFolder, ui.path_edit, list };
    }

    // The list entry of a parsed file, sized as every row is; the page puts it into its list.
    template <class Entry>
    static Entry *entryOf(Entry *entry, const AVFileParseWorker::AVFileInfo &fileInfo)
    {
        entry->setSizeHint(QSize(600, 116));
        entry->setFilePath(fileInfo.filePath);
        entry->setThumbnail(fileInfo.thumbnail);
        entry->setMediaInfo(fileInfo.mediaInfo);
        return entry;
    }

    // Follows what every row reports the same way: its remove button and the end of its job.
    void followRow(ToolRowWidget *row);

    // The page takes a format for its whole list from the one output-format chooser, which its
    // format button (where the form shows one) opens and names.
    template <class List> void followOutputFormat(List *list, QPushButton *button = nullptr)
    {
        followOutputFormatChooser(
            [list](const AVOutputFormat &fmt) { list->setOutputFormatForAll(fmt); }, button);
    }
    void setOutputFormat(const AVOutputFormat &fmt) { m_outputFormat = fmt; }

    // What makes the skeleton one page's rather than another's. The texts are sources in the
    // page's translation context (its class name), translated when shown.
    struct Setup
    {
        // The history the Finished tab shows; it names the page.
        Database::ConvertType convertType;
        // The picture of the empty panel and of the Finished tab's empty state.
        const char *addFileImage;
        // The Processing tab's text; null keeps the form's.
        const char *processingText;
        const char *toolTitle;
        const char *convertAll;
        // What the shared road takes and the file dialogs show; a video page refuses a file
        // without a video stream.
        PageFiles files;
        // Brings the page up in the main window when a file arrives.
        IMainWindow::PageKind page;
    };
    // The setup of the page whose history is convertType; one table holds every page's.
    static const Setup &setupOf(Database::ConvertType convertType);

    // Called by the page once its form is set up: looks, wiring and history.
    void setUpSkeleton(const Form &form, Database::ConvertType convertType);
    const Form &form() const { return m_form; }
    AddFileDialog *addFileDialog() const { return m_addFileDialog; }

    // The message for a picked folder with nothing the page takes.
    virtual QString emptyFolderText() const;
    // A text every page shows, translated in the page's own context (the class of the page), so
    // each page's catalogue entry for it stays in use. lupdate cannot follow this lookup: each
    // page lists the texts it shows this way (its kSkeletonTexts) for the extraction.
    QString pageText(const char *source) const;

    // Makes the row of a parsed file and puts it into the list; returns the row widget.
    virtual QWidget *addRow(const AVFileParseWorker::AVFileInfo &fileInfo) = 0;
    // A row added for the home page's settings card, once it has painted.
    virtual void openRowSetting(QWidget *row);
    // Whether a picked folder holds anything the page takes, beyond not being empty.
    virtual bool folderHoldsFiles(const QString &folder) const;
    // Lists the files an add refused; by default without a nested event loop, returning the
    // dialog, as further results of another add may still arrive.
    virtual AddFileFailedDialog *showAddFailure(
        const QStringList &unsupported, const QStringList &cantParse);
    // An add has ended, with the failure dialog when some files were refused, and the rows that
    // add made (each add keeps its own, as adds may run at the same time).
    virtual void addEnded(AddFileFailedDialog *failed, const QList<QPointer<QWidget>> &rows);
    // The bottom buttons after the rows changed; by default Convert All / Cancel All.
    virtual void updateButtons(bool empty);
    // Before Clear List empties the processing list.
    virtual void beforeClearingList();
    // Whether a row whose export has finished stays in the processing list, to tell something
    // of its end; by default it leaves at once.
    virtual bool keepsFinishedRow(const QWidget *row) const;

    // Runs step once everything that arrived before it has been placed. Arrivals are worked
    // through on passes of the event loop, each a short time, however fast parses hand files
    // over, so the window keeps answering; the list scrolls and the buttons follow once a pass.
    void queueArrival(const std::function<void()> &step);
    // The shared road, for a page with its own parse: before and after a row is placed.
    void beginAddedRow();
    void endAddedRow(QWidget *row, bool openSetting);
    // A parse of this page has started, its progress dialog up: the dialog stays until the last
    // of the page's parses under way has ended, and its Cancel stops all of them.
    void parseStarted(QObject *worker);
    // Ends a parse: the progress dialog goes once no other parse is under way, refused files
    // are listed.
    void endParse(QObject *worker, const QStringList &unsupported, const QStringList &cantParse,
        const QList<QPointer<QWidget>> &rows = {});
    void showFinishedBadge(bool show);
    // Parses with the shared road; openSetting marks the rows for openRowSetting.
    void addFiles(const QStringList &fileOrFolderList, bool openSetting);

    void changeEvent(QEvent *event) override;
    // A control of the page hidden or disabled while it has the focus (Convert All once the last
    // row has left) hands the focus on through here.
    bool focusNextPrevChild(bool next) override;

private:
    // Hears the one output-format chooser, which is made on the first pass of the event loop,
    // not while the main window builds its pages.
    void followOutputFormatChooser(
        const std::function<void(const AVOutputFormat &)> &forAll, QPushButton *button);
    void placeParsedFile(const AVFileParseWorker::AVFileInfo &fileInfo, bool openSetting,
        QList<QPointer<QWidget>> *rowsOfAdd);
    void showAddPanel(bool show);
    // What holds the focus on the Processing tab in place of a control that gave way: the list
    // while it shows, else the add panel's first control; none on the Finished tab.
    QWidget *focusKeeper() const;
    void clearProcessingList();
    void clearFinishedList();

    Form m_form;
    Setup m_setup {};
    AddFileDialog *m_addFileDialog = nullptr;
    AddsUnderWay *m_addsUnderWay = nullptr;
    QButtonGroup *m_tabGroup = nullptr;
    std::function<void(const AVOutputFormat &)> m_outputFormatForAll;
    QPushButton *m_outputFormatButton = nullptr;
    AVOutputFormat m_outputFormat;
    std::unique_ptr<void, void (*)(void *)> m_pageForm { nullptr, nullptr };
    std::function<void(QWidget *page)> m_retranslate;
    ArrivalQueue *m_arrivals = nullptr;
};
