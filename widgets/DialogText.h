#pragma once

#include <QString>

class QFont;
class QLabel;
class QTextEdit;
class QUrl;

namespace DialogText {

// The text with marks for a word-wrapped label's line breaks. A word wider than width in font
// gets a zero-width space after each character, so the label breaks it instead of letting it run
// past its edge. A path (a word with a separator) breaks after its separators and nowhere else:
// word joiners hold each name in it whole, but for a name wider than width, which breaks at its
// blanks (and a word of it wider than width, anywhere). Other words are left alone.
QString wrappable(const QString &text, const QFont &font, int width);

// The path with its blanks made no-break spaces, which look the same: in a text made wrappable
// the path is then one word, broken after its separators (or inside a name wider than the line)
// and never at a blank inside a name.
QString pathAsOneWord(const QString &path);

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
