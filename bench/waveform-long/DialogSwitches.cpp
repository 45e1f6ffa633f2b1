/*
 * Drives an open dialog through named steps by clicking its own controls, and reports how long
 * each took to show a waveform. runSwitches() finds the control for a step and hands it to
 * follow(), which clicks it and polls the page's state until that tells of a waveform or a
 * failure. Waiting runs the event loop, so the dialog and the callbacks go on working meanwhile.
 * The dialog is held in a QPointer, and later steps depend on its turning null on deletion.
 */
#include "bench/waveform-long/DialogSwitches.h"

#include "bench/support/BenchSupport.h"
#include "player/web/CefViewWidget.h"
#include "tools/enhancer/AudioEnhancerSettingBase.h"

#include <QAbstractButton>
#include <QCheckBox>
#include <QElapsedTimer>
#include <QJsonDocument>
#include <QJsonObject>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QTimer>
#include <QUrl>
#include <QWebEnginePage>
#include <QWebEngineView>

#include <cstdio>

namespace bench {

namespace {

// The control a switch clicks, and whether it is already where the switch would put it.
QAbstractButton *controlOf(AudioEnhancerSettingBase &dialog, const QString &step, bool *already)
{
    QAbstractButton *control = nullptr;
    bool wanted = true;
    if (step == "music" || step == "voice")
        control = dialog.findChild<QRadioButton *>(step + "_btn");
    else if (step == "auto-on" || step == "auto-off") {
        // One check box serves both steps; they differ in the state wanted.
        control = dialog.findChild<QCheckBox *>("loudnorChecked");
        wanted = step == "auto-on";
    }
    *already = control && control->isChecked() == wanted;
    return control;
}

// Clicks control from the event loop, as the user's click comes, and follows the page until the
// waveform the click leads to is drawn or the page says why it cannot be.
SwitchResult follow(AudioEnhancerSettingBase &dialog, QAbstractButton &control, qint64 limitMs)
{
    SwitchResult result;
    auto *cef = dialog.findChild<CefViewWidget *>();
    auto *view = dialog.findChild<QWebEngineView *>();
    if (!cef || !view) {
        result.error = "no page in the dialog";
        return result;
    }
    bool readySent = false;
    bool done = false;
    bool asking = false;
    const QMetaObject::Connection heard
        = QObject::connect(cef, &CefViewWidget::sWebCall, [&](const QString &data) {
              if (QJsonDocument::fromJson(data.toUtf8()).object().value("type").toString()
                  == "audioReady")
                  readySent = true;
          });
    QElapsedTimer clock;
    QTimer::singleShot(0, &control, [&] {
        // Started right before the click; until then the clock is invalid and the poll below does
        // nothing.
        clock.start();
        control.click();
    });
    QTimer watch;
    QObject::connect(&watch, &QTimer::timeout, [&] {
        // One question at a time: a busy page may take longer than 100 ms to answer, and further
        // polls would pile up.
        if (asking || !clock.isValid())
            return;
        asking = true;
        view->page()->runJavaScript(
            "JSON.stringify(window.waveformState())", [&](const QVariant &value) {
                asking = false;
                const QJsonObject state
                    = QJsonDocument::fromJson(value.toString().toUtf8()).object();
                const QString showing = state.value("showing").toString();
                const QString text = state.value("loadingText").toString();
                // Each text is kept once, so 5, 5, 40 % leaves two entries, which runSwitches()
                // reports as moved.
                if (showing == "progress" && !result.figures.contains(text))
                    result.figures << text;
                // Another poll may go out before the wait below notices done; its answer must not
                // overwrite the first time.
                if (done)
                    return;
                if (showing == "failed") {
                    // Without a reason of its own, the page says the file's peaks could not be
                    // read.
                    result.error = state.value("failedText").toString();
                    if (result.error.isEmpty())
                        result.error = "(peaks not read)";
                    result.drawnMs = clock.elapsed();
                    done = true;
                } else if (readySent && state.value("ready").toBool()) {
                    // Both signs are needed: the state alone could still describe the waveform
                    // shown before the click, while readySent starts false here. Polling makes the
                    // time late by up to about 100 ms plus the answer's delay.
                    result.drawnMs = clock.elapsed();
                    result.file = QUrl(state.value("url").toString()).fileName();
                    done = true;
                }
            });
    });
    watch.start(100);
    waitUntil([&] { return done; }, limitMs);
    watch.stop();
    // A pending answer writes into this function's locals, so it gets up to 10 s to arrive before
    // they go.
    waitUntil([&] { return !asking; }, 10000);
    // The lambda refers to the local readySent, so the connection must not outlast this call.
    QObject::disconnect(heard);
    return result;
}

} // namespace

void grabDialog(AudioEnhancerSettingBase *dialog, const QString &path)
{
    if (!dialog || path.isEmpty())
        return;
    // Window 0 is the screen itself, so the position has to be global, and anything lying over the
    // dialog is in the picture.
    const QPoint corner = dialog->mapToGlobal(QPoint(0, 0));
    dialog->screen()
        ->grabWindow(0, corner.x(), corner.y(), dialog->width(), dialog->height())
        .save(path);
}

QPointer<AudioEnhancerSettingBase> runSwitches(QPointer<AudioEnhancerSettingBase> dialog,
    const QStringList &steps, const Reopen &reopen, qint64 limitMs, const QString &shots)
{
    for (int i = 0; i < steps.size(); ++i) {
        const QString step = steps.at(i).trimmed();
        SwitchResult result;
        result.step = step;
        if (step == "close") {
            // Clicked from the event loop, as the user's click comes.
            QTimer::singleShot(0, [dialog] {
                if (dialog)
                    dialog->findChild<QPushButton *>("cancel_btn")->click();
            });
            // Waits for the dialog to be deleted, not just hidden: that is when the QPointer turns
            // null.
            waitUntil([&] { return dialog.isNull(); }, 30000);
            std::printf("  step %d %s: %s\n", i + 1, qPrintable(step),
                dialog ? "the dialog stayed" : "closed");
            std::fflush(stdout);
            continue;
        }
        if (step == "reopen") {
            if (dialog) {
                std::printf("  step %d reopen: the dialog is still open, skipped\n", i + 1);
                continue;
            }
            dialog = reopen(result);
        } else {
            bool already = false;
            QAbstractButton *control = dialog ? controlOf(*dialog, step, &already) : nullptr;
            if (!control) {
                std::printf(
                    "  step %d %s: no such switch, or no dialog\n", i + 1, qPrintable(step));
                continue;
            }
            // Clicking a chosen radio button changes nothing, and a click on the check box would
            // flip it the wrong way.
            if (already) {
                std::printf("  step %d %s: already so, skipped\n", i + 1, qPrintable(step));
                continue;
            }
            // A switch is locked while the dialog waits for a result.
            waitUntil([&] { return control->isEnabled(); }, limitMs);
            result = follow(*dialog, *control, limitMs);
            result.step = step;
        }
        // Texts running from 5 % to 40 % print as moved, a single one as stood still. qPrintable()
        // points into temporaries that last until this statement ends, so the pointers cannot be
        // stored beforehand.
        std::printf("  step %d %s: %s %.1f s, figure %s%s%s\n", i + 1, qPrintable(step),
            result.error.isEmpty() ? "waveform drawn after" : "error shown after",
            result.drawnMs / 1000.0,
            result.figures.size() > 1 ? "moved"
                                      : (result.figures.isEmpty() ? "not shown" : "stood still"),
            result.figures.isEmpty()
                ? ""
                : qPrintable(" (" + result.figures.first() + " .. " + result.figures.last() + ")"),
            result.error.isEmpty() ? qPrintable(", file " + result.file)
                                   : qPrintable(": \"" + result.error + "\""));
        std::fflush(stdout);
        // The page paints the drawn waveform a moment after it says so.
        if (!shots.isEmpty()) {
            waitUntil([] { return false; }, 1000);
            grabDialog(dialog, QString("%1/step-%2-%3.png").arg(shots).arg(i + 1).arg(step));
        }
    }
    return dialog;
}

} // namespace bench
