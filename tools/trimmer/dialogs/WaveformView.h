#pragma once

#include <QObject>

#include <functional>

class QWidget;

// What the audio trim dialog uses of the view that shows the waveform page: a widget to place,
// scripts run in the page, and the page's load and calls as signals. The program's view is the
// embedded browser; tests put a recording stand-in here through setFactory().
class WaveformView : public QObject
{
    Q_OBJECT

public:
    using Factory = std::function<WaveformView *(QWidget *parent)>;

    // The view for a dialog, its widget a child of parent: the page at the program folder's
    // "web/waveform.html", or what an installed factory makes.
    static WaveformView *create(QWidget *parent);
    // Replaces the factory for every later create(); an empty one restores the browser view.
    static void setFactory(const Factory &factory);

    virtual QWidget *widget() const = 0;
    virtual void executeJavascript(const QString &script) = 0;

signals:
    void sLoadFinished(bool ok);
    void sWebCall(const QString &data, int viewid, int pageid);

protected:
    using QObject::QObject;
};
