#pragma once

#include <QPointer>
#include <QString>
#include <QStringList>

#include <functional>

class AudioEnhancerSettingBase;

// A sequence of the user's switches in an open enhancement dialog, each timed from its click to
// the page's "audioReady" for the file it leads to.
namespace bench {

// What one step showed until its waveform was drawn, the page said why not, or the limit passed.
struct SwitchResult
{
    QString step;
    qint64 drawnMs = -1;
    // The distinct "Loading waveform N%" texts shown meanwhile: more than one means the figure
    // moved.
    QStringList figures;
    QString error;
    // The file whose waveform was drawn.
    QString file;
};

// Opens the dialog again through the row and returns it once its waveform is drawn, with what
// that showed.
using Reopen = std::function<QPointer<AudioEnhancerSettingBase>(SwitchResult &)>;

// Runs steps (music, voice, auto-on, auto-off, close, reopen) one after the other on dialog,
// printing a line per step, with a screenshot at the end of each into shots when it is not
// empty. Returns the dialog open at the end, if any.
QPointer<AudioEnhancerSettingBase> runSwitches(QPointer<AudioEnhancerSettingBase> dialog,
    const QStringList &steps, const Reopen &reopen, qint64 limitMs, const QString &shots);

// Saves what the dialog shows now as a PNG at path.
void grabDialog(AudioEnhancerSettingBase *dialog, const QString &path);

} // namespace bench
