#include "widgets/DialogText.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetrics>
#include <QLabel>
#include <QTextDocument>
#include <QTextEdit>
#include <QUrl>

#include <algorithm>
#include <cmath>

namespace DialogText {

namespace {
const QChar ZeroWidthSpace(0x200B);

void appendWord(QString &out, const QString &word, const QFontMetrics &metrics, int width)
{
    if (word.isEmpty())
        return;
    if (metrics.horizontalAdvance(word) <= width) {
        out += word;
        return;
    }
    for (int i = 0; i < word.size(); ++i) {
        out += word.at(i);
        // Never split a surrogate pair.
        if (word.at(i).isHighSurrogate() && i + 1 < word.size())
            out += word.at(++i);
        if (i + 1 < word.size())
            out += ZeroWidthSpace;
    }
}
} // namespace

QString wrappable(const QString &text, const QFont &font, int width)
{
    const QFontMetrics metrics(font);
    QString out;
    out.reserve(text.size() * 2);
    QString word;
    for (const QChar c : text) {
        if (c.isSpace()) {
            appendWord(out, word, metrics, width);
            word.clear();
            out += c;
        } else {
            word += c;
        }
    }
    appendWord(out, word, metrics, width);
    return out;
}

void holdWholeText(QTextEdit *box)
{
    box->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    const auto fit = [box] {
        const int height = int(std::ceil(box->document()->size().height())) + 2 * box->frameWidth();
        if (box->height() != height || box->minimumHeight() != height)
            box->setFixedHeight(height);
    };
    // The box lays its document out at its viewport's width; a new width or text sizes it anew.
    QObject::connect(box->document()->documentLayout(),
        &QAbstractTextDocumentLayout::documentSizeChanged, box, fit);
    fit();
}

void setWrappedText(QLabel *label, const QString &text, int minimumHeight)
{
    label->ensurePolished();
    const int width = label->maximumWidth();
    label->setText(wrappable(text, label->font(), width));
    // A label measures its text no lower than its minimum: a longer text's must go first.
    label->setMinimumHeight(0);
    label->setMinimumHeight(std::max(minimumHeight, label->heightForWidth(width)));
}

bool isOpenableLink(const QUrl &url)
{
    if (!url.isValid())
        return false;
    const QString scheme = url.scheme().toLower();
    if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
        return !url.host().isEmpty();
    if (scheme == QLatin1String("mailto"))
        return !url.path().isEmpty();
    return false;
}

} // namespace DialogText
