/*
 * Shows a popup for choosing an image output format, from presets and custom sizes per suffix or
 * from the recently used ones. Both tables keep the whole format in the item of column 0, and a
 * click hands it to notifyOutputFormat, which records it as recent and passes it to the set
 * receiver or, without one, to the outputFormatChanged signal. Custom formats live in an INI file;
 * the map in memory is rebuilt from presets and that file whenever a suffix is shown, so changes
 * must be saved before the table is reloaded.
 */
#include "tools/image/ImageOutputFormatDialog.h"

#include "ui_ImageOutputFormatDialog.h"

#include "core/Settings.h"
#include "core/ui/IMainWindow.h"
#include "formats/ui/CustomOutputSettingsDialog.h"
#include "tools/image/IImageOutputFormatChangable.h"
#include "tools/image/ImageOutputFormatRecently.h"
#include "widgets/TableRowHoverDelegate.h"

#include <QHeaderView>
#include <QPushButton>
#include <QScrollBar>
#include <QSettings>

namespace {

// Column 0 carries the format under this role, so a click reads back the exact value instead of
// parsing the displayed text.
const int kFormatRole = Qt::UserRole + 1;
const int kRowHeight = 48;
const char *const kImageIcon = ":/image/image.png";
const char *const kRecentIcon = ":/image/dialog.outputformat.videoformat.png";

// A QPointer turns null when the dialog is deleted along with its parent, so instance() makes a
// new one instead of returning a dangling pointer.
QPointer<ImageOutputFormatDialog> g_instance;

ImageOutputFormat preset(const QString &suffix, int width, int height)
{
    ImageOutputFormat format;
    format.setSuffix(suffix);
    format.setWidth(width);
    format.setHeight(height);
    return format;
}

// The button has no parent here; setCellWidget hands it to the table, which disposes of it with
// its row.
QPushButton *removeButton(const char *objectName)
{
    auto *button = new QPushButton;
    button->setObjectName(QLatin1String(objectName));
    button->setCursor(Qt::PointingHandCursor);
    button->setFixedSize(20, 20);
    return button;
}

QTableWidgetItem *formatItem(const ImageOutputFormat &format, const char *icon)
{
    auto *item = new QTableWidgetItem(QIcon(QLatin1String(icon)), QString());
    item->setData(kFormatRole, QVariant::fromValue(format));
    return item;
}

} // namespace

ImageOutputFormatDialog *ImageOutputFormatDialog::instance()
{
    if (!g_instance)
        g_instance = new ImageOutputFormatDialog(mainWindowWidget());
    return g_instance;
}

QString ImageOutputFormatDialog::customFormatsFilePath()
{
    return Settings::filePath(Setting::CustomImageFormats);
}

ImageOutputFormatDialog::ImageOutputFormatDialog(QWidget *parent)
    : BaseDialog(parent, false)
    , m_ui(new Ui::ImageOutputFormatDialog)
{
    // The order matters: initUI fills the widgets while their signals are still unconnected, so
    // filling them triggers no slot.
    initImageFormats();
    initUI();
    initConnections();
    connect(ImageOutputFormatRecently::instance(), &ImageOutputFormatRecently::dataChanged, this,
        &ImageOutputFormatDialog::refreshRecentlyTable);
}

ImageOutputFormatDialog::~ImageOutputFormatDialog() = default;

void ImageOutputFormatDialog::initImageFormats()
{
    // Assigns whole lists rather than appending, which throws away custom entries loaded before.
    // That lets onImageSuffixChanged load them again without doubling them. The keys match the
    // texts of the suffix list exactly.
    m_formatsBySuffix[QStringLiteral("PNG")]
        = { preset(QStringLiteral("PNG"), 0, 0), preset(QStringLiteral("PNG"), 1920, 1080) };
    m_formatsBySuffix[QStringLiteral("JPG")]
        = { preset(QStringLiteral("JPG"), 0, 0), preset(QStringLiteral("JPG"), 1920, 1080) };
}

void ImageOutputFormatDialog::initUI()
{
    m_ui->setupUi(contentFrame());
    adjustToContent();
    setBorderRadius(4);
    setTitleHeight(0);
    setMovable(false);
    setFramelessFlags(this, Qt::Popup | Qt::NoDropShadowWindowHint);
    // Keeps the mouse press that closes the popup from being passed on to the widget under it,
    // where it could, for instance, press the button that opens the popup again.
    setAttribute(Qt::WA_NoMouseReplay);
    initImageTab();
    initRecentlyTable();
}

void ImageOutputFormatDialog::initImageTab()
{
    QListWidget *list = m_ui->listWidget_image_suffix;
    list->setIconSize(QSize(32, 32));
    // These texts are also the keys of m_formatsBySuffix and the group names in the settings file,
    // so they must not be translated or change case on their own.
    for (const char *suffix : { "PNG", "JPG" })
        list->addItem(new QListWidgetItem(QIcon(QLatin1String(kImageIcon)), QLatin1String(suffix)));
    list->setVerticalScrollMode(QAbstractItemView::ScrollPerPixel);
    list->setCurrentRow(0);

    QTableWidget *table = m_ui->tableWidget_image_format;
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->horizontalHeader()->setStretchLastSection(true);
    table->setShowGrid(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setColumnCount(4);
    // Icon, display name, resolution and remove button; the last column stretches over the space
    // left.
    const int widths[] = { 56, 159, 100, 50 };
    for (int i = 0; i < 4; ++i)
        table->setColumnWidth(i, widths[i]);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setItemDelegate(new TableRowHoverDelegate(table, this));
    // The selection signal is not connected yet when row 0 is made current, so the first table is
    // filled by hand.
    onImageSuffixChanged(0);
}

void ImageOutputFormatDialog::initRecentlyTable()
{
    QTableWidget *table = m_ui->tableWidget_recently;
    table->horizontalHeader()->hide();
    table->verticalHeader()->hide();
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignLeft | Qt::AlignVCenter);
    table->horizontalScrollBar()->setDisabled(true);
    table->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    table->setShowGrid(false);
    table->setEditTriggers(QAbstractItemView::NoEditTriggers);
    table->setColumnCount(5);
    // Icon, suffix, display name, resolution and remove button. onSelectRecentlyFormat relies on
    // the button being in column 4.
    const int widths[] = { 56, 100, 160, 160, 64 };
    for (int i = 0; i < 5; ++i)
        table->setColumnWidth(i, widths[i]);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setSelectionMode(QAbstractItemView::SingleSelection);
    table->setItemDelegate(new TableRowHoverDelegate(table, this));
    refreshRecentlyTable();
}

void ImageOutputFormatDialog::initConnections()
{
    connect(m_ui->lineEdit_search, &QLineEdit::textChanged, this,
        &ImageOutputFormatDialog::onFilterImage);
    connect(m_ui->listWidget_image_suffix, &QListWidget::currentRowChanged, this,
        &ImageOutputFormatDialog::onImageSuffixChanged);
    connect(m_ui->tableWidget_image_format, &QTableWidget::cellClicked, this,
        &ImageOutputFormatDialog::onSelectImageFormat);
    connect(m_ui->tableWidget_recently, &QTableWidget::cellClicked, this,
        &ImageOutputFormatDialog::onSelectRecentlyFormat);
    connect(m_ui->pushButton_add_custom_settings, &QPushButton::clicked, this,
        &ImageOutputFormatDialog::onBtnAddCustomSettingsClicked);
}

void ImageOutputFormatDialog::setImageOutputFormatChangable(IImageOutputFormatChangable *receiver)
{
    m_receiver = receiver;
    // Looks for the QObject behind the interface so that its deletion can be noticed.
    // m_receiverGuarded remembers that there was one: a null object later then means a destroyed
    // receiver, not one that is no QObject or was never set.
    m_receiverObject = dynamic_cast<QObject *>(receiver);
    m_receiverGuarded = !m_receiverObject.isNull();
}

void ImageOutputFormatDialog::notifyOutputFormat(const ImageOutputFormat &format)
{
    // The receiver was deleted after it was set, so m_receiver dangles and must not be called. The
    // choice is dropped: it is neither recorded as recent nor sent to the whole list by the
    // signal.
    if (m_receiverGuarded && !m_receiverObject) {
        m_receiver = nullptr;
        m_receiverGuarded = false;
        return;
    }
    ImageOutputFormatRecently *recently = ImageOutputFormatRecently::instance();
    // Loaded first so that the check and the save work on the stored list; a format already in it
    // is not added again.
    recently->load();
    if (!recently->contains(format)) {
        recently->addFormat(format);
        recently->save();
    }
    if (m_receiver)
        m_receiver->onImageOutputFormatChanged(format);
    else
        emit outputFormatChanged(format);
}

void ImageOutputFormatDialog::onImageSuffixChanged(int rowIndex)
{
    QListWidgetItem *suffixItem = m_ui->listWidget_image_suffix->item(rowIndex);
    // Row -1, sent when the list has no current entry, has no item and leaves the table as it is.
    if (!suffixItem)
        return;
    m_currentSuffix = suffixItem->text();
    QTableWidget *table = m_ui->tableWidget_image_format;
    table->setRowCount(0);
    // Reset first, then load: loadCustomFormats only appends. The reset also drops the other
    // suffix's custom formats from memory until that suffix is shown, so only the current suffix
    // may be saved.
    initImageFormats();
    loadCustomFormats(m_currentSuffix);

    const QList<ImageOutputFormat> formats = m_formatsBySuffix.value(m_currentSuffix);
    // Rows follow the list's order, so row n shows entry n; onRemoveImageRow depends on this.
    for (const ImageOutputFormat &format : formats) {
        const int row = table->rowCount();
        table->insertRow(row);
        table->setItem(row, 0, formatItem(format, kImageIcon));
        table->setItem(row, 1, new QTableWidgetItem(format.getDisplayName()));
        table->setItem(row, 2, new QTableWidgetItem(format.getResolution()));
        table->setItem(row, 3, new QTableWidgetItem);
        // Presets get no remove button, since initImageFormats would bring them back anyway.
        if (format.isCustom()) {
            QPushButton *remove = removeButton("btnDeleteVideoFormat");
            remove->setToolTip(tr("Remove"));
            connect(
                remove, &QPushButton::clicked, this, &ImageOutputFormatDialog::onRemoveImageRow);
            table->setCellWidget(row, 3, remove);
        }
        table->setRowHeight(row, kRowHeight);
    }
}

void ImageOutputFormatDialog::refreshRecentlyTable()
{
    QTableWidget *table = m_ui->tableWidget_recently;
    table->setRowCount(0);
    ImageOutputFormatRecently *recently = ImageOutputFormatRecently::instance();
    recently->load();
    const QList<ImageOutputFormat> formats = recently->formats();
    // Rows are added in the order of formats(), which lets onRemoveRecentRow use a row number as
    // the index to remove.
    for (const ImageOutputFormat &format : formats) {
        const int row = table->rowCount();
        table->insertRow(row);
        table->setItem(row, 0, formatItem(format, kRecentIcon));
        table->setItem(row, 1, new QTableWidgetItem(format.getSuffix()));
        table->setItem(row, 2, new QTableWidgetItem(format.getDisplayName()));
        table->setItem(row, 3, new QTableWidgetItem(format.getResolution()));
        table->setItem(row, 4, new QTableWidgetItem);
        QPushButton *remove = removeButton("btnDeleteRecently");
        connect(remove, &QPushButton::clicked, this, &ImageOutputFormatDialog::onRemoveRecentRow);
        table->setCellWidget(row, 4, remove);
        table->setRowHeight(row, kRowHeight);
    }
}

void ImageOutputFormatDialog::onFilterImage(QString text)
{
    QListWidget *list = m_ui->listWidget_image_suffix;
    int firstMatch = -1;
    for (int i = 0; i < list->count(); ++i) {
        // An empty text is contained in every suffix, so clearing the search shows them all.
        // Typing "n" leaves PNG; typing "j" leaves JPG and makes it current, which refills the
        // format table.
        const bool match = list->item(i)->text().contains(text, Qt::CaseInsensitive);
        list->item(i)->setHidden(!match);
        if (match && firstMatch < 0)
            firstMatch = i;
    }
    // Without a match all suffixes are hidden, but the current one and its table stay.
    if (firstMatch >= 0)
        list->setCurrentRow(firstMatch);
}

void ImageOutputFormatDialog::onSelectImageFormat(int row, int)
{
    hide();
    QTableWidgetItem *item = m_ui->tableWidget_image_format->item(row, 0);
    if (item)
        notifyOutputFormat(item->data(kFormatRole).value<ImageOutputFormat>());
}

void ImageOutputFormatDialog::onSelectRecentlyFormat(int row, int col)
{
    hide();
    // A click beside the button in the remove column closes the popup without choosing the format.
    if (col == 4)
        return;
    QTableWidgetItem *item = m_ui->tableWidget_recently->item(row, 0);
    if (item)
        notifyOutputFormat(item->data(kFormatRole).value<ImageOutputFormat>());
}

int ImageOutputFormatDialog::rowOfButton(QTableWidget *table, QObject *button)
{
    auto *widget = qobject_cast<QWidget *>(button);
    if (!widget)
        return -1;
    // The row is found from where the button stands now, because rows below a removed one move up
    // and a number stored at creation would go stale. A position outside the rows gives -1, which
    // callers treat as nothing to do.
    return table->indexAt(widget->frameGeometry().topLeft()).row();
}

void ImageOutputFormatDialog::onRemoveImageRow()
{
    QTableWidget *table = m_ui->tableWidget_image_format;
    const int row = rowOfButton(table, sender());
    if (row < 0)
        return;
    table->removeRow(row);
    // Works because the table mirrors this list: with two PNG presets in rows 0 and 1, the first
    // custom format is row 2 and entry 2. The isCustom check keeps a preset from being removed.
    QList<ImageOutputFormat> &formats = m_formatsBySuffix[m_currentSuffix];
    if (row < formats.size() && formats.at(row).isCustom())
        formats.removeAt(row);
    saveCustomFormats(m_currentSuffix);
}

void ImageOutputFormatDialog::onRemoveRecentRow()
{
    QTableWidget *table = m_ui->tableWidget_recently;
    const int row = rowOfButton(table, sender());
    if (row < 0)
        return;
    // The row number was read before this call, which takes the clicked button away with its row.
    table->removeRow(row);
    ImageOutputFormatRecently *recently = ImageOutputFormatRecently::instance();
    recently->removeAt(row);
    recently->save();
}

void ImageOutputFormatDialog::onBtnAddCustomSettingsClicked()
{
    {
        CustomOutputSettingsDialog custom(this);
        custom.setModal(true);
        custom.setFormatText(m_currentSuffix);
        if (custom.exec() == QDialog::Accepted) {
            ImageOutputFormat format;
            format.setSuffix(m_currentSuffix);
            format.setWidth(custom.width());
            format.setHeight(custom.height());
            format.setCustom(true);
            // Saved right after appending, because onImageSuffixChanged below discards the map's
            // custom entries and reads them back from the file.
            m_formatsBySuffix[m_currentSuffix].append(format);
            saveCustomFormats(m_currentSuffix);
        }
    }
    // Runs after the custom dialog is destroyed and whether it was accepted or not, so the popup
    // is back on screen in both cases.
    show();
    onImageSuffixChanged(m_ui->listWidget_image_suffix->currentRow());
}

void ImageOutputFormatDialog::saveCustomFormats(const QString &suffix)
{
    QSettings settings(customFormatsFilePath(), QSettings::IniFormat);
    // Clears the old array first; writing two entries over three would otherwise leave the keys of
    // the third in the file.
    settings.remove(suffix);
    QList<ImageOutputFormat> custom;
    // Presets are skipped: written out, they would come back beside the ones initImageFormats
    // creates.
    for (const ImageOutputFormat &format : m_formatsBySuffix.value(suffix))
        if (format.isCustom())
            custom << format;
    settings.beginWriteArray(suffix, custom.size());
    for (int i = 0; i < custom.size(); ++i) {
        settings.setArrayIndex(i);
        settings.setValue(QStringLiteral("custom"), custom.at(i).isCustom());
        settings.setValue(QStringLiteral("width"), custom.at(i).getWidth());
        settings.setValue(QStringLiteral("height"), custom.at(i).getHeight());
        settings.setValue(QStringLiteral("suffix"), custom.at(i).getSuffix());
    }
    settings.endArray();
    settings.sync();
}

void ImageOutputFormatDialog::loadCustomFormats(const QString &suffix)
{
    QSettings settings(customFormatsFilePath(), QSettings::IniFormat);
    // A missing file or array reads as 0 entries, so nothing is added.
    const int count = settings.beginReadArray(suffix);
    for (int i = 0; i < count; ++i) {
        settings.setArrayIndex(i);
        ImageOutputFormat format;
        format.setSuffix(settings.value(QStringLiteral("suffix")).toString());
        format.setCustom(settings.value(QStringLiteral("custom")).toBool());
        format.setWidth(settings.value(QStringLiteral("width")).toInt());
        format.setHeight(settings.value(QStringLiteral("height")).toInt());
        // Filed under the suffix stored with the entry, which saveCustomFormats wrote from the
        // format itself. Entries are appended after the presets, so they show below them in the
        // table.
        m_formatsBySuffix[format.getSuffix()].append(format);
    }
    settings.endArray();
}
