#pragma once

#include "tools/image/ImageOutputFormat.h"
#include "widgets/BaseDialog.h"

#include <QList>
#include <QMap>
#include <QPointer>
#include <memory>

class IImageOutputFormatChangable;
class QTableWidget;

namespace Ui {
class ImageOutputFormatDialog;
}

// The popup in which the output type and size of image conversions is picked: an "Image" tab with
// built-in presets and the user's custom sizes per suffix, and a "Recent" tab. A choice goes to
// the receiver that opened the popup, or, with none set, out by outputFormatChanged().
class ImageOutputFormatDialog : public BaseDialog
{
    Q_OBJECT

public:
    // The one dialog, created on first use as a child of the main window.
    static ImageOutputFormatDialog *instance();
    static QString customFormatsFilePath();

    explicit ImageOutputFormatDialog(QWidget *parent = nullptr);
    ~ImageOutputFormatDialog() override;

    // The receiver of the next choice; null announces it by outputFormatChanged(). A receiver that
    // is a QObject is watched: once it is destroyed, choices meant for it are dropped.
    void setImageOutputFormatChangable(IImageOutputFormatChangable *receiver);
    void notifyOutputFormat(const ImageOutputFormat &format);
    QString currentSuffix() const { return m_currentSuffix; }

signals:
    void outputFormatChanged(ImageOutputFormat fmt);

public slots:
    void onRemoveRecentRow();
    void onRemoveImageRow();
    void onFilterImage(QString text);
    void onImageSuffixChanged(int rowIndex);
    void onSelectImageFormat(int row, int col);
    void onBtnAddCustomSettingsClicked();
    void onSelectRecentlyFormat(int row, int col);
    void refreshRecentlyTable();

private:
    void initImageFormats();
    void initUI();
    void initImageTab();
    void initRecentlyTable();
    void initConnections();
    void saveCustomFormats(const QString &suffix);
    void loadCustomFormats(const QString &suffix);
    static int rowOfButton(QTableWidget *table, QObject *button);

    std::unique_ptr<Ui::ImageOutputFormatDialog> m_ui;
    QString m_currentSuffix = QStringLiteral("PNG");
    QMap<QString, QList<ImageOutputFormat>> m_formatsBySuffix;
    IImageOutputFormatChangable *m_receiver = nullptr;
    QPointer<QObject> m_receiverObject;
    bool m_receiverGuarded = false;
};
