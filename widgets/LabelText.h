#pragma once

#include <QString>
#include <Qt>

class QLabel;

namespace LabelText {

// Shows text on one line exactly as it is (never read as markup), cut with "…" where it does
// not fit width pixels (the label's own room when width is negative). A cut text keeps the whole
// in the label's tool tip; a whole one has no tool tip.
void showElided(
    QLabel *label, const QString &text, Qt::TextElideMode mode = Qt::ElideRight, int width = -1);

// As showElided in the label's own room, now and again whenever the label's width changes, for a
// label whose layout gives it the room the row or window has.
void keepElided(QLabel *label, const QString &text, Qt::TextElideMode mode = Qt::ElideRight);

} // namespace LabelText
