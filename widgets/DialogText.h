#pragma once

#include <QString>

class QFont;
class QLabel;
class QTextEdit;
class QUrl;

namespace DialogText {

// The text with a zero-width space after every character of each word that is wider than
// width in font, so a word-wrapped label can break a long file name or path anywhere
// instead of letting it run past the label's edge. Words that fit are left alone.
QString wrappable(const QString &text, const QFont &font, int width);

// Gives a fixed-width, word-wrapped label the text (made wrappable) and a minimum height
// that holds all of its lines, never less than minimumHeight.
void setWrappedText(QLabel *label, const QString &text, int minimumHeight);

// Keeps a read-only text box as tall as its text at its width, now and whenever the text or the
// width changes, so its message is read whole without scrolling.
void holdWholeText(QTextEdit *box);

// True for the only links a dialog hands to the user's programs: valid http and https
// addresses with a host, and mailto addresses with a recipient.
bool isOpenableLink(const QUrl &url);

} // namespace DialogText
