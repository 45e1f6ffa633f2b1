/*
 * Keeps a crop frame drawn over the preview and four number edits in step. Typed numbers pass
 * through VideoCutRules::editedCrop to the frame, and showInEdits writes a rectangle back to the
 * edits. The record is filled from the edits, not from the frame.
 */
#include "tools/trimmer/dialogs/CropBox.h"

#include "jobs/AVCutInfo.h"
#include "tools/trimmer/dialogs/VideoCutRules.h"
#include "widgets/ResizableWidgetContainer.h"

#include <QIntValidator>
#include <QLineEdit>

namespace {

int editValue(const QLineEdit *edit)
{
    // Empty or unreadable text counts as 0.
    return edit->text().toInt(nullptr, 10);
}

} // namespace

CropBox::CropBox(QWidget *preview, QLineEdit *x, QLineEdit *y, QLineEdit *width, QLineEdit *height,
    QObject *parent)
    : QObject(parent)
    , m_preview(preview)
    , m_x(x)
    , m_y(y)
    , m_width(width)
    , m_height(height)
{
    auto *across = new QIntValidator(this);
    auto *down = new QIntValidator(this);
    m_x->setValidator(across);
    m_width->setValidator(across);
    m_y->setValidator(down);
    m_height->setValidator(down);

    m_container = new ResizableWidgetContainer(preview);
    // The container is the preview's child, so it takes the preview's rect, whose origin is 0,0,
    // and not its geometry.
    m_container->setGeometry(preview->rect());
    m_container->show();
    m_container->setMaximumSize(preview->size());
}

void CropBox::resetValues()
{
    m_x->setText(QStringLiteral("0"));
    m_y->setText(QStringLiteral("0"));
    m_width->setText(QString::number(m_preview->width()));
    m_height->setText(QString::number(m_preview->height()));
}

void CropBox::showCrop(const AVCutInfo &cut)
{
    if (cut.x < 0 || cut.y < 0)
        return;
    const QRect rect(cut.x, cut.y, cut.width, cut.height);
    m_container->setResizableGeometry(rect);
    showInEdits(rect);
}

void CropBox::showInEdits(const QRect &rect)
{
    const int values[] = { rect.x(), rect.y(), rect.width(), rect.height() };
    QLineEdit *edits[] = { m_x, m_y, m_width, m_height };
    for (int i = 0; i < 4; ++i) {
        const QString text = QString::number(values[i]);
        // Rewriting an equal text would move the cursor of an edit the user is typing in.
        if (edits[i]->text() != text)
            edits[i]->setText(text);
    }
}

void CropBox::applyEdit(const QObject *edit, const QString &text)
{
    using VideoCutRules::CropField;
    // Any object other than the first three edits is taken for the height edit.
    const CropField field = edit == m_x ? VideoCutRules::X
        : edit == m_y                   ? VideoCutRules::Y
        : edit == m_width               ? VideoCutRules::Width
                                        : VideoCutRules::Height;
    const QRect rect = VideoCutRules::editedCrop(field, text.toInt(nullptr, 10),
        m_container->resizableGeometry(), m_preview->size(), m_container->borderMargin());
    m_container->setResizableGeometry(rect);
}

void CropBox::coverPreview()
{
    m_container->setResizableGeometry(m_container->rect());
}

void CropBox::placeOverPreview()
{
    m_container->setGeometry(m_preview->rect());
    m_container->show();
    m_container->raise();
}

void CropBox::fillRecord(AVCutInfo &cut) const
{
    cut.x = editValue(m_x);
    cut.y = editValue(m_y);
    cut.width = editValue(m_width);
    cut.height = editValue(m_height);
    // The crop is in preview pixels and means something only against this size: x = 160 in a frame
    // 640 wide is a quarter across.
    cut.frameWidth = m_container->width();
    cut.frameHeight = m_container->height();
}
