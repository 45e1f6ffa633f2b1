/*
 * Shows one history record as a row and carries out the actions on its output file. setHistoryItem
 * fills the row; from then on m_destPath and m_historyId tie it to its file and its record, and
 * play, show, rename and delete test that the file still exists before touching it. The buttons,
 * the More menu and the right-click menu lead to the same slots. Rename and delete deal with the
 * file first and the record second, so a failure on disk leaves the record as it was. Both pop-ups
 * pass through openPopup, which places them on the screen.
 */
#include "finished/FinishedListItemWidget.h"

#include "core/FileUtils.h"
#include "core/TextUtils.h"
#include "finished/AddToOtherMenu.h"
#include "finished/FinishedMenu.h"
#include "finished/RenameOutput.h"
#include "ui_FinishedListItemWidget.h"
#include "widgets/DesktopOpen.h"
#include "widgets/ListRowFocus.h"
#include "widgets/MessageDialog.h"
#include "widgets/PressElsewhereEndsEdit.h"
#include "widgets/StdDeleteFileQuestionDialog.h"

#include <QApplication>
#include <QContextMenuEvent>
#include <QDebug>
#include <QFile>
#include <QFileInfo>
#include <QGuiApplication>
#include <QKeyEvent>
#include <QLayout>
#include <QScreen>

namespace {

// Room the row keeps beside the name for the thumbnail, the margins and the buttons.
const int kNameReservedWidth = 340;
// When the name's label is narrow, the rename box still gets this much room to type in.
const int kRenameMinWidth = 120;
// placePopup moves a pop-up this far up and left of its anchor; onBtnShowMenuClicked adds the same
// amount first, so there the two cancel out.
const int kPopupOffset = 9;
// A maximised window leaves the More button at the far right; the menu opens left of it.
const int kMaximizedMenuShift = 186;
const QSize kThumbnailSize(130, 84);

// A file without a picture keeps its audio bit rate as second fact ("128kbps").
bool isBitRateFact(const QString &fact)
{
    // The test minds letter case and looks only at the end: "128kbps" passes, while "1920x1080"
    // and an empty text do not.
    return fact.endsWith(QLatin1String("kbps"));
}

// The pressed state gets the normal picture, so a button drops its hover look while it is held
// down.
void setPictures(StdButton *button, const char *normal, const char *hover)
{
    const QPixmap normalPixmap(QString::fromLatin1(normal));
    button->setNormalPixmap(normalPixmap);
    button->setHoverPixmap(QPixmap(QString::fromLatin1(hover)));
    button->setPressedPixmap(normalPixmap);
    button->setStyleSheet(borderlessButtonStyleSheet());
}

} // namespace

FinishedListItemWidget::FinishedListItemWidget(QWidget *parent)
    : QWidget(parent)
    , m_ui(new Ui::FinishedListItemWidget)
{
    // The list connects sRemoveItem as a queued signal, and Qt stores the arguments of a queued
    // signal through its meta-type system. Registering the same type again for each row changes
    // nothing.
    qRegisterMetaType<FinishedListItemWidget *>();
    m_ui->setupUi(this);
    // The list hands the focus to its current row; the row's sheet draws the ring round its card,
    // which a plain widget only does with a styled background.
    setAttribute(Qt::WA_StyledBackground);
    // The name's box shows only during a rename, the play button only under the mouse, and the
    // note only when the record has one.
    m_ui->lineEditRename->hide();
    m_ui->btnPlay->hide();
    m_ui->sourceDamage->hide();

    connect(m_ui->btnPlay, &QPushButton::clicked, this, &FinishedListItemWidget::onBtnPlayClicked);
    connect(m_ui->thumbnail, &StdLabel::sClicked, this, &FinishedListItemWidget::onPreviewImage);
    connect(
        m_ui->btnRename, &QPushButton::clicked, this, &FinishedListItemWidget::onBtnRenameClicked);
    connect(m_ui->lineEditRename, &QLineEdit::editingFinished, this,
        &FinishedListItemWidget::onRenameDone);
    PressElsewhereEndsEdit::install(m_ui->lineEditRename);
    connect(m_ui->btnOpenFileLocation, &QPushButton::clicked, this,
        &FinishedListItemWidget::onOpenOutputFile);
    connect(m_ui->btnShowMenu, &QPushButton::clicked, this,
        &FinishedListItemWidget::onBtnShowMenuClicked);
    connect(m_ui->btnShowAddToOtherMneu, &QPushButton::clicked, this,
        &FinishedListItemWidget::onShowAddToOtherMenu);

    setPictures(m_ui->btnOpenFileLocation, ":/image/folder_18x18@2x.png",
        ":/image/folder_18x18.hover@2x.png");
    setPictures(m_ui->btnRename, ":/image/rename@2x.png", ":/image/rename.hover@2x.png");
    setPictures(m_ui->btnShowMenu, ":/image/more_18x18@2x.png", ":/image/more_18x18.hover@2x.png");
    setPictures(m_ui->btnShowAddToOtherMneu, ":/image/add_file_18x18@2x.png",
        ":/image/add_file_18x18.hover@2x.png");
}

FinishedListItemWidget::~FinishedListItemWidget() = default;

// m_convertType is set early because isPictureType and the pictures depend on it. Meant for one
// record per widget: what is hidden below for a picture type is not shown again by a later call.
void FinishedListItemWidget::setHistoryItem(const Database::ConvertHistoryItem &item)
{
    m_historyId = item.id;
    m_convertType = item.convert_type;
    setDestPath(item.dest_path);

    // A null picture clears the label, as there is nothing to scale. Others are stretched to
    // exactly 130 by 84, whatever their proportions.
    if (item.thumbnail.isNull())
        m_ui->thumbnail->setPixmap(QPixmap());
    else
        m_ui->thumbnail->setPixmap(
            item.thumbnail.scaled(kThumbnailSize, Qt::IgnoreAspectRatio, Qt::SmoothTransformation));
    m_ui->lblResolution->setText(item.resolution);
    m_ui->videoDuration->setText(formatDuration(static_cast<int>(item.duration)));

    const QFileInfo info(item.dest_path);
    // isVideoFile reads this label later, so it must hold the bare suffix: "clip.mp4" shows as
    // MP4.
    m_ui->lblFormat->setText(info.suffix().toUpper());
    // The size comes from the disk at this moment, not from the record; a file that is gone counts
    // as 0 bytes.
    m_ui->lblFileSize->setText(formatFileSize(info.exists() ? info.size() : 0));

    const FactPictures pictures
        = factPictures(Database::ConvertType(m_convertType), info.suffix(), item.resolution);
    m_ui->label_2->setPicture(pictures.format);
    m_ui->label_6->setPicture(pictures.secondFact);
    showSecondFactTip();

    m_ui->sourceDamage->setText(item.note);
    m_ui->sourceDamage->setToolTip(plainToolTip(item.note));
    m_ui->sourceDamage->setVisible(!item.note.isEmpty());

    if (isPictureType())
        m_ui->videoDuration->hide();
    // A GIF goes nowhere else, but its empty column keeps the row's buttons in line.
    if (m_convertType == Database::ToGif)
        m_ui->btnShowAddToOtherMneu->hide();
}

void FinishedListItemWidget::setAddToOtherVisible(bool visible)
{
    m_ui->widget_4->setVisible(visible);
}

// Drops only the last suffix: "/out/my.clip.mp4" gives "my.clip". The rename box starts with this
// text, and the list's search matches against it.
QString FinishedListItemWidget::fileBaseName() const
{
    return QFileInfo(m_destPath).completeBaseName();
}

// Expects the suffix without its dot, in any letter case: "MP4" is found, ".mp4" and an empty
// suffix are not.
bool FinishedListItemWidget::isVideoSuffix(const QString &suffix)
{
    static const QStringList videoSuffixes { "mp4", "avi", "mkv", "mov", "wmv", "webm", "mpeg",
        "mpg", "ts", "rmvb", "3gp", "m4v", "vob", "ogv", "f4v" };
    return videoSuffixes.contains(suffix.toLower());
}

// The conversion type is asked before the suffix, so a GIF or converted image gets the image
// picture whatever its file is called. A suffix outside the video list, even an empty one, falls
// through to the audio picture. "mp3" with "128kbps" gives audio and bit rate; "mkv" with
// "1920x1080" gives video and resolution.
FinishedListItemWidget::FactPictures FinishedListItemWidget::factPictures(
    Database::ConvertType type, const QString &suffix, const QString &secondFact)
{
    FactPictures pictures;
    if (type == Database::ToGif || type == Database::ImageConverter)
        pictures.format = QStringLiteral(":/image/center.list.image.png");
    else if (isVideoSuffix(suffix))
        pictures.format = QStringLiteral(":/image/center.list.video.png");
    else
        pictures.format = QStringLiteral(":/image/center.list.audio.png");
    pictures.secondFact = isBitRateFact(secondFact)
        ? QStringLiteral(":/image/center.list.bitrate.png")
        : QStringLiteral(":/image/center.list.resolution.png");
    return pictures;
}

// Answers from the format label, so it holds only once setHistoryItem has filled that label;
// setDestPath leaves the label alone.
bool FinishedListItemWidget::isVideoFile() const
{
    return isVideoSuffix(m_ui->lblFormat->text());
}

// Changes only the row; a caller that renames the file must update the record itself. The name is
// cut to the row's current width: 600 pixels leave 260 for it, and the tool tip keeps the whole
// name.
void FinishedListItemWidget::setDestPath(const QString &path)
{
    const QString baseName = QFileInfo(path).completeBaseName();
    m_ui->lblFileName->setText(
        elideTextRight(baseName, m_ui->lblFileName->font(), width() - kNameReservedWidth));
    m_ui->lblFileName->setToolTip(plainToolTip(baseName));
    m_destPath = path;
}

void FinishedListItemWidget::showSecondFactTip()
{
    m_ui->label_6->setToolTip(
        isBitRateFact(m_ui->lblResolution->text()) ? tr("Bit Rate") : tr("Resolution"));
}

bool FinishedListItemWidget::isPictureType() const
{
    return m_convertType == Database::ToGif || m_convertType == Database::ImageConverter;
}

void FinishedListItemWidget::showFileMissing()
{
    MessageDialog::showMessage(tr("File does not exist"), window());
}

// Only reports. The list routes the signal back to onDelete through the event queue, so the
// question opens after the key handler has returned.
void FinishedListItemWidget::onBtnRemoveItemClicked()
{
    emit sRemoveItem(this);
}

// The file may have been moved or deleted since it was recorded, so it is looked for at each
// click.
void FinishedListItemWidget::onBtnPlayClicked()
{
    if (!QFile::exists(m_destPath)) {
        showFileMissing();
        return;
    }
    DesktopOpen::openFile(QFileInfo(m_destPath).absoluteFilePath(), window());
}

void FinishedListItemWidget::onOpenOutputFile()
{
    if (!QFile::exists(m_destPath)) {
        showFileMissing();
        return;
    }
    DesktopOpen::showFile(m_destPath, window());
}

// Other files are played with the button that enterEvent shows, so a click on their thumbnail does
// nothing.
void FinishedListItemWidget::onPreviewImage()
{
    if (isPictureType())
        onBtnPlayClicked();
}

void FinishedListItemWidget::onShowAddToOtherMenu()
{
    auto *menu = new AddToOtherMenu(m_destPath, this);
    // Each click makes a new menu; without this, closed ones would pile up as children of the row.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    if (!isVideoFile())
        menu->setAddToMergerVisible(false);
    QPushButton *button = m_ui->btnShowAddToOtherMneu;
    openPopup(menu, button->mapToGlobal(button->pos()));
}

void FinishedListItemWidget::onBtnRenameClicked()
{
    // Opens the way for onRenameDone, which acts once per edit and ignores further calls until
    // this is reset.
    m_renameDone = false;
    if (!QFile::exists(m_destPath)) {
        showFileMissing();
        return;
    }
    m_ui->btnRename->hide();
    m_ui->lblFileName->hide();
    m_ui->lineEditRename->setText(fileBaseName());
    m_ui->lineEditRename->show();
    // The hidden label still knows its last width: 200 gives a box of 230, while 60 gives 120
    // because 90 is below the minimum.
    m_ui->lineEditRename->setFixedWidth(qMax(m_ui->lblFileName->width() + 30, kRenameMinWidth));
    // The edit ends on Return or on focus loss, and neither can happen before the box has the
    // focus.
    m_ui->lineEditRename->setFocus();
}

void FinishedListItemWidget::onRenameDone()
{
    // Return and the focus loss that follows it both end the same edit.
    if (m_renameDone)
        return;
    // Set before the box is hidden, because hiding it takes its focus away and can emit
    // editingFinished again inside this call.
    m_renameDone = true;
    m_ui->lblFileName->show();
    m_ui->lineEditRename->hide();
    m_ui->btnRename->show();

    const RenameOutput rename = RenameOutput::plan(m_destPath, m_ui->lineEditRename->text());
    if (rename.verdict == RenameOutput::Refused) {
        MessageDialog::showMessage(
            tr("A file name cannot be blank, \".\" or \"..\", or contain \"/\" or \"\\\"."),
            window());
        return;
    }
    if (rename.verdict == RenameOutput::TooLong) {
        MessageDialog::showMessage(
            tr("This name is too long for a file name. Please choose a shorter one."), window());
        return;
    }
    // The remaining verdicts end the edit without a message; file, row and record stay as they
    // are.
    if (rename.verdict != RenameOutput::Accepted)
        return;
    QString error;
    if (!RenameOutput::moveOrCopy(m_destPath, rename.target, &error)) {
        MessageDialog::showMessage(tr("The file could not be renamed: %1").arg(error), window());
        return;
    }
    // Reached only when the file is at its new path. After a failure above, row and record both
    // keep the old one.
    setDestPath(rename.target);
    Database::instance()->updateDestPath(m_historyId, rename.target);
}

// With the box unticked only the record goes and the file stays. With it ticked, a file already
// gone is no obstacle, but one that cannot be removed stops the deletion.
void FinishedListItemWidget::onDelete()
{
    StdDeleteFileQuestionDialog question(window());
    if (question.exec() != QDialog::Accepted)
        return;
    // The record outlives a file that cannot be removed, so the user can still find it.
    if (question.isDeleteFileChecked() && QFile::exists(m_destPath) && !QFile::remove(m_destPath)) {
        qWarning() << "Could not delete the finished file" << m_destPath;
        MessageDialog::showMessage(
            tr("The file could not be deleted, so it stays in the list."), window());
        return;
    }
    // Kept last: the database's signal makes the panel take this row out of its list, so nothing
    // after it should rely on the row.
    Database::instance()->deleteConvertHistory(m_historyId);
}

// With the button at (1000, 300) the anchor is (1009, 309), and placePopup brings the menu back to
// (1000, 300) if it fits. In a maximised window the menu starts at x 814 instead.
void FinishedListItemWidget::onBtnShowMenuClicked()
{
    QPoint anchor = m_ui->widget_2->mapToGlobal(m_ui->btnShowMenu->pos())
        + QPoint(kPopupOffset, kPopupOffset);
    if (window()->isMaximized())
        anchor.rx() -= kMaximizedMenuShift;
    showFinishedMenu(anchor);
}

// The choices run the same slots as the row's buttons, so the checks for a missing file apply to
// both.
void FinishedListItemWidget::showFinishedMenu(QPoint pos)
{
    auto *menu = new FinishedMenu(this);
    menu->setAttribute(Qt::WA_DeleteOnClose);
    connect(menu, &FinishedMenu::sPlay, this, &FinishedListItemWidget::onBtnPlayClicked);
    connect(menu, &FinishedMenu::sFileLocation, this, &FinishedListItemWidget::onOpenOutputFile);
    connect(menu, &FinishedMenu::sDelete, this, &FinishedListItemWidget::onDelete);
    connect(menu, &FinishedMenu::sRename, this, &FinishedListItemWidget::onBtnRenameClicked);
    openPopup(menu, pos);
}

void FinishedListItemWidget::openPopup(QDialog *menu, QPoint anchor)
{
    // The entries' fonts come with the style sheets and can make the menu wider than its form;
    // settle its size before it is placed against the screen's edges.
    menu->ensurePolished();
    if (QLayout *layout = menu->layout())
        layout->activate();
    menu->move(placePopup(anchor, menu->size()));
    menu->show();
    // FinishedMenu closes itself on focus loss, which can only happen once it has had the focus.
    menu->activateWindow();
    menu->setFocus();
}

// Example: on an available area 1920 wide starting at 0, right() is 1919. A menu 200 wide asked
// for at x 1900 would start at 1891 and run over, so it is moved to 1719.
QPoint FinishedListItemWidget::placePopup(QPoint anchor, QSize size)
{
    QPoint p = anchor - QPoint(kPopupOffset, kPopupOffset);
    const QRect area = QGuiApplication::primaryScreen()->availableGeometry();
    if (p.x() + size.width() > area.right())
        p.setX(area.right() - size.width());
    if (p.y() + size.height() > area.bottom())
        p.setY(area.bottom() - size.height());
    return p;
}

void FinishedListItemWidget::keyPressEvent(QKeyEvent *event)
{
    // QWidget's handler marks an unused key as ignored, so the accept below has to come after this
    // call.
    QWidget::keyPressEvent(event);
    if (event->key() == Qt::Key_Delete) {
        // Handled here: the list around the row must not ask a second time.
        event->accept();
        onDelete();
    }
}

bool FinishedListItemWidget::focusNextPrevChild(bool next)
{
    // Qt would pass the focus on in the window's Tab order, out of the list and round to its
    // first control, the search box; the user is still on this row.
    if (ListRowFocus::keepInList(this, QApplication::focusWidget()))
        return true;
    return QWidget::focusNextPrevChild(next);
}

void FinishedListItemWidget::enterEvent(QEvent *event)
{
    // The hand tells that a click on the thumbnail opens the picture; see onPreviewImage.
    if (isPictureType())
        m_ui->thumbnail->setCursor(Qt::PointingHandCursor);
    else
        m_ui->btnPlay->show();
    QWidget::enterEvent(event);
}

void FinishedListItemWidget::leaveEvent(QEvent *event)
{
    m_ui->btnPlay->hide();
    QWidget::leaveEvent(event);
}

void FinishedListItemWidget::resizeEvent(QResizeEvent *event)
{
    // The path is unchanged; setting it again cuts the name afresh for the new width.
    setDestPath(m_destPath);
    QWidget::resizeEvent(event);
}

void FinishedListItemWidget::contextMenuEvent(QContextMenuEvent *event)
{
    QWidget::contextMenuEvent(event);
    // Starts from the mouse position in screen coordinates, which is what placePopup works in.
    QPoint anchor = event->globalPos();
    if (window()->isMaximized())
        anchor.rx() -= kMaximizedMenuShift;
    showFinishedMenu(anchor);
}

void FinishedListItemWidget::changeEvent(QEvent *event)
{
    if (event->type() == QEvent::LanguageChange) {
        m_ui->retranslateUi(this);
        // This tip is chosen in code by the kind of fact, so it is set again after the form's own
        // texts.
        showSecondFactTip();
        return;
    }
    QWidget::changeEvent(event);
}
