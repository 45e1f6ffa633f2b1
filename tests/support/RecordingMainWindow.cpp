/*
 * Turns calls on the main window interface into text lines that tests can compare. Each recording
 * override appends its own name, a blank and its arguments to calls, and callsOf() relies on that
 * form to pick out one method's lines. Construction registers the object in place of the previous
 * instance, which destruction puts back.
 */
#include "tests/support/RecordingMainWindow.h"

namespace testsupport {

static QString yesNo(bool value)
{
    return value ? QStringLiteral("true") : QStringLiteral("false");
}

RecordingMainWindow::RecordingMainWindow()
    : m_previous(IMainWindow::instance())
{
    m_widget.resize(1044, 680);
    IMainWindow::setInstance(this);
}

RecordingMainWindow::~RecordingMainWindow()
{
    // An instance registered after this one stays in place.
    if (IMainWindow::instance() == this)
        IMainWindow::setInstance(m_previous);
}

QStringList RecordingMainWindow::callsOf(const QString &name) const
{
    QStringList out;
    // The trailing blank keeps a name from matching a longer one that begins with it. "showPage
    // Home" yields "Home"; a line without arguments yields an empty entry, so the call still
    // counts.
    const QString prefix = name + QLatin1Char(' ');
    for (const QString &line : calls) {
        if (line == name)
            out.append(QString());
        else if (line.startsWith(prefix))
            out.append(line.mid(prefix.size()));
    }
    return out;
}

void RecordingMainWindow::showPage(PageKind kind)
{
    // Indexed by the numeric value of kind, so the order here must follow PageKind.
    static const char *const names[] = { "Home", "Converter", "VideoToGif", "Trimmer", "Merger",
        "Downloader", "ImageConverter", "Compressor", "Products", "Enhancer" };
    record(QStringLiteral("showPage ") + QLatin1String(names[int(kind)]));
}

void RecordingMainWindow::onHomePageBtnClicked(int nPageType, bool openFile, bool openAudioSetting)
{
    record(QStringLiteral("onHomePageBtnClicked %1 %2 %3")
               .arg(nPageType)
               .arg(yesNo(openFile), yesNo(openAudioSetting)));
}

void RecordingMainWindow::addFileToConverter(const QString &fileName)
{
    record(QStringLiteral("addFileToConverter ") + fileName);
}

void RecordingMainWindow::addFileToCompressor(const QString &fileName)
{
    record(QStringLiteral("addFileToCompressor ") + fileName);
}

void RecordingMainWindow::addFileToTrimmer(const QString &fileName)
{
    record(QStringLiteral("addFileToTrimmer ") + fileName);
}

void RecordingMainWindow::addFileToMerger(const QString &fileName)
{
    record(QStringLiteral("addFileToMerger ") + fileName);
}

void RecordingMainWindow::showMaskLayer(bool show)
{
    record(QStringLiteral("showMaskLayer ") + yesNo(show));
}

} // namespace testsupport
