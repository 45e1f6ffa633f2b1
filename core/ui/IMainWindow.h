#pragma once

#include <QString>

class QWidget;

// What the pages, rows, menus and dialogs may ask of the main window. The window implements
// it and registers itself once it is built; until then (and in a page tested on its own)
// instance() is null, or a stand-in a test installed.
class IMainWindow
{
public:
    virtual ~IMainWindow();

    static IMainWindow *instance();
    // The window registers itself here; a test installs its stand-in (nullptr removes it).
    static void setInstance(IMainWindow *window);

    // The widget dialogs and overlays are parented to.
    virtual QWidget *widget() = 0;

    // The pages of the window's navigation column.
    enum class PageKind {
        Home,
        Converter,
        VideoToGif,
        Trimmer,
        Merger,
        Downloader,
        ImageConverter,
        Compressor,
        Products,
        Enhancer,
    };
    // Shows the page as its navigation button does.
    virtual void showPage(PageKind kind) = 0;
    // A home card: nPageType is a HomePage::HomePageType value.
    virtual void onHomePageBtnClicked(int nPageType, bool openFile, bool openAudioSetting) = 0;

    // Hand-over of one file to another tool page; the page parses it and comes forward.
    virtual void addFileToConverter(const QString &fileName) = 0;
    virtual void addFileToCompressor(const QString &fileName) = 0;
    virtual void addFileToTrimmer(const QString &fileName) = 0;
    virtual void addFileToMerger(const QString &fileName) = 0;

    // The dimming layer over the window while a modal dialog blocks it.
    virtual void showMaskLayer(bool show) = 0;
};

// The widget to parent a dialog to: the main window when there is one, else fallback.
QWidget *mainWindowWidget(QWidget *fallback = nullptr);
