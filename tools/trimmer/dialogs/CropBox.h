#pragma once

#include <QObject>
#include <QRect>

class QLineEdit;
class QWidget;
class ResizableWidgetContainer;
struct AVCutInfo;

// The crop rectangle of the trim dialog: the movable, resizable frame over the preview and the
// four edits that show and set its origin and size, in preview pixels.
class CropBox : public QObject
{
    Q_OBJECT

public:
    // Lays the frame over preview; the edits are x, y, width and height.
    CropBox(QWidget *preview, QLineEdit *x, QLineEdit *y, QLineEdit *width, QLineEdit *height,
        QObject *parent);

    ResizableWidgetContainer *container() const { return m_container; }

    // The edits back to the whole preview; the frame stays where it is.
    void resetValues();
    // A stored crop in frame and edits; a negative origin leaves both as they are.
    void showCrop(const AVCutInfo &cut);
    // The edits that differ from rect are rewritten.
    void showInEdits(const QRect &rect);
    // The frame after the user typed text into edit, kept inside the preview.
    void applyEdit(const QObject *edit, const QString &text);
    // The frame over the whole preview again.
    void coverPreview();
    // The frame over the preview again after the preview was shown, above the player.
    void placeOverPreview();
    // The crop and the preview size into a record.
    void fillRecord(AVCutInfo &cut) const;

private:
    QWidget *m_preview;
    QLineEdit *m_x;
    QLineEdit *m_y;
    QLineEdit *m_width;
    QLineEdit *m_height;
    ResizableWidgetContainer *m_container;
};
