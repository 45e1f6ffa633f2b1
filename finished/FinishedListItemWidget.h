#pragma once

#include "core/Database.h"

#include <QMetaType>
#include <QString>
#include <QWidget>
#include <memory>

class QDialog;

namespace Ui {
class FinishedListItemWidget;
}

// One finished output in a finished list: thumbnail, name, format, resolution, size, and the
// actions on the file (play, show in folder, rename, delete, hand to another tool). Rename and
// delete change the history record directly; the panel hears of a deletion from the database.
class FinishedListItemWidget : public QWidget
{
    Q_OBJECT

public:
    explicit FinishedListItemWidget(QWidget *parent = nullptr);
    ~FinishedListItemWidget() override;

    void setHistoryItem(const Database::ConvertHistoryItem &item);
    void setAddToOtherVisible(bool visible);
    QString fileBaseName() const;
    int historyId() const { return m_historyId; }
    // The record's number in the store, once a record listed under a provisional one is stored.
    void setHistoryId(int id) { m_historyId = id; }
    QString destPath() const { return m_destPath; }
    bool isVideoFile() const;
    void setDestPath(const QString &path);
    void showFinishedMenu(QPoint pos);

    // The suffixes of the files the joiner accepts from here.
    static bool isVideoSuffix(const QString &suffix);
    // The pictures beside a finished file's format and beside its second fact: a picture, a
    // video or a music note by the kind of file; a picture size, or a bit rate for sound.
    struct FactPictures
    {
        QString format;
        QString secondFact;
    };
    static FactPictures factPictures(
        Database::ConvertType type, const QString &suffix, const QString &secondFact);

signals:
    void sRemoveItem(FinishedListItemWidget *item);

public slots:
    void onBtnRemoveItemClicked();
    void onBtnPlayClicked();
    void onOpenOutputFile();
    void onPreviewImage();
    void onShowAddToOtherMenu();
    void onBtnRenameClicked();
    void onRenameDone();
    void onDelete();
    void onBtnShowMenuClicked();

protected:
    void keyPressEvent(QKeyEvent *event) override;
    // A control of the row hidden while it has the focus (the name's box when a rename ends)
    // hands the focus on through here.
    bool focusNextPrevChild(bool next) override;
    void enterEvent(QEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void resizeEvent(QResizeEvent *event) override;
    void contextMenuEvent(QContextMenuEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    bool isPictureType() const;
    void showFileMissing();
    // Names the second fact beside its picture: a picture size, or a bit rate for sound.
    void showSecondFactTip();
    void openPopup(QDialog *menu, QPoint anchor);
    // Where a pop-up of this size goes when asked for at anchor: 9 pixels up and left of it,
    // pulled back inside the primary screen's available area.
    static QPoint placePopup(QPoint anchor, QSize size);

    std::unique_ptr<Ui::FinishedListItemWidget> m_ui;
    QString m_destPath;
    bool m_renameDone = false;
    int m_historyId = -1;
    int m_convertType = Database::Convert;
};

Q_DECLARE_METATYPE(FinishedListItemWidget *)
