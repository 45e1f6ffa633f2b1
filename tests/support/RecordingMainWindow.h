#pragma once

#include "core/ui/IMainWindow.h"

#include <QPointer>
#include <QStringList>
#include <QWidget>

namespace testsupport {

// Stands in for the main window in page tests: installs itself as IMainWindow::instance()
// while it lives and records every call as a line ("showPage Converter",
// "addFileToConverter /tmp/a.mp4", "onHomePageBtnClicked 1 true false", "showMaskLayer true").
class RecordingMainWindow : public IMainWindow
{
public:
    RecordingMainWindow();
    ~RecordingMainWindow() override;

    QStringList calls;
    // Lines of calls whose name is name, without the name ("addFileToMerger" gives the paths).
    QStringList callsOf(const QString &name) const;

    QWidget *widget() override { return &m_widget; }

    // Recorded as "showPage Converter".
    void showPage(PageKind kind) override;
    void onHomePageBtnClicked(int nPageType, bool openFile, bool openAudioSetting) override;
    void addFileToConverter(const QString &fileName) override;
    void addFileToCompressor(const QString &fileName) override;
    void addFileToTrimmer(const QString &fileName) override;
    void addFileToMerger(const QString &fileName) override;
    void showMaskLayer(bool show) override;

private:
    void record(const QString &line) { calls.append(line); }
    QWidget m_widget;
    IMainWindow *m_previous = nullptr;
};

} // namespace testsupport
