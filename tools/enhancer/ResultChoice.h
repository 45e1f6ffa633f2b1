#pragma once

#include <QString>

// Which file of a mode's latest work name serves the enhancement dialog's choices: what its
// enhanced side plays with or without Auto Volume, and what Export hands over. The unlevelled
// and the levelled file of a work name each serve their own Auto Volume; a kept listening copy
// may bring either or both. Reads only which files are there.
namespace ResultChoice {

enum class Step {
    // A run of the work name is under way: its end settles the choice.
    Wait,
    // The file at path serves the choices.
    Use,
    // The unlevelled file is there; only its levelling is missing.
    Level,
    // Nothing there serves: a run of its own makes it anew, the work name's files gone.
    Make,
};

struct Choice
{
    Step step = Step::Make;
    QString path;
};

// What the enhanced side shows, levelled with Auto Volume, while a run of the work name is busy
// or not. No work name yet: it is made.
Choice forPreview(const QString &workPath, bool levelled, bool busy);
// What Export does. A listening copy is for the ear only: Export makes its own audio.
Choice forExport(const QString &workPath, bool levelled);

} // namespace ResultChoice
