/*
 * Keeps one panel's list of finished outputs in step with the history in the database.
 * loadConvertHistory fixes the conversion type and reads the history once; after that the
 * database's signals add, renumber and remove the rows. Adding or removing rows and searching all
 * end in refreshState, which chooses between guide, list and no-match page and sets the count.
 * m_filterText holds the current search, and m_unread marks a failed read that is tried again when
 * the database reports itself free.
 */
#include "finished/FinishedWd.h"

#include "core/TextUtils.h"
#include "ui_FinishedWd.h"
#include "widgets/StdDeleteFileQuestionDialog.h"

#include <QDropEvent>
#include <QEvent>
#include <QFile>
#include <QScrollBar>

namespace {
const int kNoMatchTextWidth = 330;
} // namespace

FinishedWd::FinishedWd(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::FinishedWd)
{
    m_ui->setupUi(this);
    m_ui->finishedListWidget->verticalScrollBar()->setMinimumHeight(40);
    m_ui->finishedSearchEdit->setCleanIcon(QStringLiteral(":/image/downloaded_search_x.png"), 20);
    m_ui->finishedSearchEdit->setEnterIcon(QStringLiteral(":/image/downloaded_search_o.png"), 16);

    connect(
        m_ui->finishedSearchEdit, &QLineEdit::textChanged, this, &FinishedWd::onSearchEditChanged);
    connect(
        m_ui->finishedSearchEdit, &StdSearchInput::sEnterIconClicked, this, &FinishedWd::onSearch);
    // Additions and clearings carry a conversion type, which the slots compare with this panel's
    // own. Deletions and renumbering go by record id, and a list without that id is left as it is.
    Database *db = Database::instance();
    connect(db, &Database::sConvertHistoryItemAdded, this, &FinishedWd::onListItemAdded);
    connect(db, &Database::sConvertHistoryItemDeleted, this, &FinishedWd::onListItemDeleted);
    connect(db, &Database::sConvertHistoryItemsDeleted, this, &FinishedWd::onListItemsDeleted);
    connect(db, &Database::sConvertHistoryItemCleared, this, &FinishedWd::onListItemCleared);
    connect(db, &Database::sConvertHistoryItemStored, m_ui->finishedListWidget,
        &FinishedListWidget::renumberHistoryItem);
    connect(db, &Database::sFreeAgain, this, [this] {
        // A panel whose history was read, or never asked for, has nothing to catch up on.
        if (m_unread)
            readHistory();
    });
    connect(m_ui->addFileWd, &AddFileWd::sAddFileClicked, this, &FinishedWd::sAddFileClicked);
    connect(m_ui->addFileWd, &AddFileWd::sFileDropped, this, &FinishedWd::sFileDropped);

    refreshState();
}

FinishedWd::~FinishedWd() = default;

// Only the first call counts, even if its read fails; the retry then comes from sFreeAgain, not
// from calling this again.
void FinishedWd::loadConvertHistory(Database::ConvertType convertType)
{
    if (m_loaded)
        return;
    m_loaded = true;
    m_convertType = convertType;
    readHistory();
}

void FinishedWd::readHistory()
{
    bool read = false;
    // The list fetches each picture when its row is first shown.
    const QList<Database::ConvertHistoryItem> items
        = Database::instance()->convertHistory(m_convertType, Database::WithoutThumbnails, &read);
    m_unread = !read;
    // Checked before the list is cleared, so a failed read keeps the rows already shown.
    if (!read) {
        refreshState();
        return;
    }
    // Records made while the history could not be read are in it now, under the numbers the
    // file gave them: the rows shown for them meanwhile make way.
    FinishedListWidget *list = m_ui->finishedListWidget;
    list->clear();
    for (const Database::ConvertHistoryItem &item : items)
        list->addHistoryItem(item, false);
    // The new rows all start visible, so the current search is applied again; this also refreshes
    // the page and the count.
    applyFilter(m_filterText);
}

void FinishedWd::setAddFileIcon(const QPixmap &pixmap)
{
    m_ui->addFileWd->setImage(pixmap);
}

void FinishedWd::setAddFilePicture(const QString &picture)
{
    m_ui->addFileWd->setPicture(picture);
}

void FinishedWd::setAddFileTitle(const QString &title)
{
    m_ui->addFileWd->setTitle(title);
}

bool FinishedWd::isEmpty() const
{
    return m_ui->finishedListWidget->count() == 0;
}

// Changing the text emits textChanged, and onSearchEditChanged then brings every row back.
void FinishedWd::clearSearch()
{
    m_ui->finishedSearchEdit->setText(QString());
}

void FinishedWd::onSearchEditChanged(QString text)
{
    m_ui->finishedSearchEdit->setCleanIconVisible(!text.isEmpty());
    m_ui->finishedSearchEdit->setEnterIconVisible(text.isEmpty());
    applyFilter(text);
}

void FinishedWd::onSearch()
{
    onSearchEditChanged(m_ui->finishedSearchEdit->text());
}

void FinishedWd::onListItemAdded(Database::ConvertHistoryItem item)
{
    // An output finished before this panel has its type is passed over here; loadConvertHistory
    // reads the history later.
    if (!hasType() || item.convert_type != m_convertType)
        return;
    m_ui->finishedListWidget->addHistoryItem(item, true);
    refreshState();
}

void FinishedWd::onListItemCleared(Database::ConvertType convertType)
{
    if (!hasType() || convertType != m_convertType)
        return;
    m_ui->finishedListWidget->clear();
    refreshState();
}

void FinishedWd::onListItemDeleted(int fileId)
{
    m_ui->finishedListWidget->removeHistoryItem(fileId);
    refreshState();
}

void FinishedWd::onListItemsDeleted(const QList<int> &fileIds)
{
    m_ui->finishedListWidget->removeHistoryItems(fileIds);
    refreshState();
}

// To be called after every change to the rows. The count is of visible rows: 50 outputs with 3
// matches show "3". An empty list also counts as all hidden, but then finished_widget is hidden
// and the guide shows.
void FinishedWd::refreshState()
{
    FinishedListWidget *list = m_ui->finishedListWidget;
    const bool hasRows = list->count() >= 1;
    m_ui->finished_guide_widget->setVisible(!hasRows);
    m_ui->finished_widget->setVisible(hasRows);
    showNoMatch(list->allRowsHidden(), m_filterText);
    m_ui->label_itemCount->setText(QString::number(list->visibleRowCount()));
}

void FinishedWd::applyFilter(const QString &text)
{
    // Spaces around the text do not count: " clip " searches for "clip", and blanks alone show
    // every row.
    m_filterText = text.trimmed();
    m_ui->finishedListWidget->filterByName(m_filterText);
    refreshState();
}

void FinishedWd::showNoMatch(bool allHidden, const QString &text)
{
    if (!allHidden) {
        m_ui->stackedWidget->setCurrentWidget(m_ui->finished_page);
        return;
    }
    updateNoMatchText(text);
    m_ui->stackedWidget->setCurrentWidget(m_ui->nofilesPage);
}

// The text is rich text, so what the user typed is escaped. It is shortened first: cutting after
// escaping could split an entity such as "&lt;" and would measure characters nobody sees.
void FinishedWd::updateNoMatchText(const QString &text)
{
    QLabel *label = m_ui->could_not_find_label;
    label->setText(tr("We couldn't find a match for \"")
        + QStringLiteral("<span style=\"color: #7419E3\">")
        + elideTextRight(text, label->font(), kNoMatchTextWidth).toHtmlEscaped()
        + QStringLiteral("</span>\""));
}

void FinishedWd::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        // retranslateUi puts the form's own text back into this label, so the count is saved and
        // restored around it.
        const QString count = m_ui->label_itemCount->text();
        m_ui->retranslateUi(this);
        m_ui->label_itemCount->setText(count);
        // The search box's width follows its hint.
        m_ui->finishedSearchEdit->updateGeometry();
        // This message is put together in code, so it has to be rebuilt in the new language.
        updateNoMatchText(m_filterText);
        return;
    }
    QWidget::changeEvent(event);
}

// Returns true only when the history was cleared; an empty list or a declined question gives false
// and changes nothing.
bool FinishedWd::clearHistory(const QString &questionText)
{
    if (isEmpty())
        return false;
    StdDeleteFileQuestionDialog question(window());
    question.setText(questionText);
    if (question.exec() != QDialog::Accepted)
        return false;
    Database *database = Database::instance();
    // The paths come from the history, so the files have to go before the records do.
    if (question.isDeleteFileChecked()) {
        // Outputs already gone or not removable are passed over; the history goes regardless.
        for (const Database::ConvertHistoryItem &record :
            database->convertHistory(m_convertType, Database::WithoutThumbnails))
            QFile::remove(record.dest_path);
    }
    // The rows are not touched here; onListItemCleared empties the list when the database reports
    // the clearing.
    database->clearConvertHistory(m_convertType);
    return true;
}
