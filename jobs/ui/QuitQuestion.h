#pragma once

class QWidget;

// The question before the program ends while work is under way (a queued or running job, a
// denoising, a levelling pass): asked over parent, and on "Yes" the work is stopped. Its text
// belongs to the main window's translations. True when nothing runs any more and the program
// may end; false when the user chose to keep the work going.
bool confirmQuitStoppingWork(QWidget *parent);
