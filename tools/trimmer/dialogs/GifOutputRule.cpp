/*
 * Fills and reads the list of GIF sizes, with list entries of the form "480*270" as the only store
 * of the choice. VideoCutRules works out the sizes, and fillRecord parses the selected text back
 * into a record, so fill and fillRecord must agree on that format. A changed crop goes through
 * refresh, which relies on a source size given to rememberSource earlier.
 */
#include "tools/trimmer/dialogs/GifOutputRule.h"

#include "jobs/AVCutInfo.h"
#include "tools/converter/item/AVConverterListWidgetItem.h"
#include "tools/trimmer/dialogs/VideoCutRules.h"
#include "widgets/StdIconDropdown.h"

#include <QWidget>

GifOutputRule::GifOutputRule(
    QWidget *row, StdIconDropdown *sizes, QWidget *preview, QObject *parent)
    : QObject(parent)
    , m_row(row)
    , m_sizes(sizes)
    , m_preview(preview)
{
}

void GifOutputRule::setVisible(bool visible)
{
    m_row->setVisible(visible);
}

void GifOutputRule::hide()
{
    m_row->hide();
}

// Asks whether the row is hidden relative to its window, so the answer holds even while the dialog
// itself is not on screen.
bool GifOutputRule::isShown() const
{
    return m_row->isVisibleTo(m_row->window());
}

void GifOutputRule::rememberSource(const QSize &source)
{
    m_sourceSize = source;
}

void GifOutputRule::fill(const AVCutInfo &cut)
{
    // Sizes follow the picture the GIF is made of: the cropped part when there is a crop.
    const QSize picture = VideoCutRules::gifPictureSize(
        cut, QSize(cut.sourceVideoWidth, cut.sourceVideoHeight), m_preview->size());
    m_sizes->clear();
    int selected = 0;
    const QList<QSize> sizes = VideoCutRules::gifSizes(picture.width(), picture.height());
    for (int i = 0; i < sizes.size(); ++i) {
        m_sizes->addItem(
            QStringLiteral("%1*%2").arg(sizes.at(i).width()).arg(sizes.at(i).height()));
        // Matched by width alone, since a changed crop can change the height of the same step.
        // Without a match the first entry is selected.
        if (sizes.at(i).width() == cut.outputSize.width())
            selected = i;
    }
    if (m_sizes->count() > 0)
        m_sizes->setCurrentIndex(selected);
}

// Takes the record by value, so putting in the remembered source size leaves the caller's record
// alone.
void GifOutputRule::refresh(AVCutInfo cut)
{
    cut.sourceVideoWidth = m_sourceSize.width();
    cut.sourceVideoHeight = m_sourceSize.height();
    fill(cut);
}

void GifOutputRule::fillRecord(AVCutInfo &cut) const
{
    // An empty list gives a single empty part, and the record then keeps the output size it had.
    const QStringList size = m_sizes->currentText().split(QLatin1Char('*'));
    if (size.size() == 2)
        cut.outputSize = QSize(size.at(0).toInt(), size.at(1).toInt());
}

bool GifOutputRule::appliesTo(const AVConverterListWidgetItem *item)
{
    return item && item->convertType() == Database::ToGif;
}

bool GifOutputRule::wholeVideoSelected(const AVCutInfo &cut, const AVConverterListWidgetItem &item)
{
    return cut.durationSeconds() == item.duration();
}
