/*
 * Supplies the audio trim dialog's waveform view. create() asks the installed factory first and
 * otherwise builds the browser view, which loads waveform.html and passes the page's load and call
 * signals on as its own. A factory set later does not touch views already made.
 */
#include "tools/trimmer/dialogs/WaveformView.h"

#include "player/web/CefViewWidget.h"
#include "player/web/QCefSetting.h"

#include <QCoreApplication>

namespace {

// The browser view of the page, owned (through the widget tree) by the dialog's waveform area.
class BrowserWaveformView : public WaveformView
{
public:
    explicit BrowserWaveformView(QWidget *parent)
        : WaveformView(parent)
    {
        QCefSetting setting;
        setting.setWindowlessFrameRate(60);
        const QString page
            = QCoreApplication::applicationDirPath() + QStringLiteral("/web/waveform.html");
        // The browser widget belongs to parent, as this object does, so m_view is a plain pointer
        // that is not deleted here.
        m_view = new CefViewWidget(page, &setting, -1, parent);
        connect(m_view, &CefViewWidget::sLoadFinished, this, &WaveformView::sLoadFinished);
        connect(m_view, &CefViewWidget::sWebCall, this, &WaveformView::sWebCall);
    }

    QWidget *widget() const override { return m_view; }
    void executeJavascript(const QString &script) override { m_view->executeJavascript(script); }

private:
    CefViewWidget *m_view = nullptr;
};

WaveformView::Factory &factory()
{
    static WaveformView::Factory f;
    return f;
}

} // namespace

WaveformView *WaveformView::create(QWidget *parent)
{
    if (factory())
        return factory()(parent);
    return new BrowserWaveformView(parent);
}

void WaveformView::setFactory(const Factory &f)
{
    factory() = f;
}
