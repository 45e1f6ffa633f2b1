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
const QChar WordJoiner(0x2060);

bool isPathSeparator(QChar c)
{
    return c == QLatin1Char('/') || c == QLatin1Char('\\');
}

// Marks a break after every character: for a name wider than the whole line.
void appendBreakingAnywhere(QString &out, const QString &word)
{
    for (int i = 0; i < word.size(); ++i) {
        out += word.at(i);
        // Never split a surrogate pair.
        if (word.at(i).isHighSurrogate() && i + 1 < word.size())
            out += word.at(++i);
        if (i + 1 < word.size())
            out += ZeroWidthSpace;
    }
}

// Joins the characters so that no line breaks between them: a line breaker would also break
// after a hyphen or before a bracket.
void appendJoined(QString &out, const QString &part)
{
    for (int i = 0; i < part.size(); ++i) {
        if (i > 0 && !part.at(i).isLowSurrogate())
            out += WordJoiner;
        out += part.at(i);
    }
}

// A name in a path that is wider than the line breaks at its blanks, and a word of it that is
// wider still, anywhere.
void appendLongName(QString &out, const QString &name, const QFontMetrics &metrics, int width)
{
    const QStringList words = name.split(QChar::Nbsp);
    for (int i = 0; i < words.size(); ++i) {
        if (i > 0)
            out += QLatin1Char(' ');
        if (metrics.horizontalAdvance(words.at(i)) <= width)
            out += words.at(i);
        else
            appendBreakingAnywhere(out, words.at(i));
    }
}

void appendWord(QString &out, const QString &word, const QFontMetrics &metrics, int width)
{
    if (word.isEmpty())
        return;
    if (!std::any_of(word.cbegin(), word.cend(), isPathSeparator)) {
        if (metrics.horizontalAdvance(word) <= width)
            out += word;
        else
            appendBreakingAnywhere(out, word);
        return;
    }
    // A path breaks after its separators and nowhere else, so each name in it is read whole;
    // only a name wider than the line itself breaks inside.
    int start = 0;
    while (start < word.size()) {
        int end = start;
        while (end < word.size() && !isPathSeparator(word.at(end)))
            ++end;
        if (end < word.size())
            ++end;
        const QString part = word.mid(start, end - start);
        if (start > 0)
            out += ZeroWidthSpace;
        if (metrics.horizontalAdvance(part) <= width)
            appendJoined(out, part);
        else
            appendLongName(out, part, metrics, width);
        start = end;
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
        // A no-break space joins: it is how a path keeps the blanks in its names (pathAsOneWord).
        if (c.isSpace() && c != QChar::Nbsp) {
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

QString pathAsOneWord(const QString &path)
{
    return QString(path).replace(QLatin1Char(' '), QChar::Nbsp);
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
