#pragma once

#include <QPointer>
#include <QRect>
#include <QWidget>

#include "widgets/ResizableWidget.h"

// The layer laid over a video preview that holds the one crop rectangle, and passes the
// rectangle's geometry changes on as its own.
class ResizableWidgetContainer : public QWidget
{
    Q_OBJECT

public:
    explicit ResizableWidgetContainer(QWidget *parent = nullptr);
    ~ResizableWidgetContainer() override;

    int borderMargin() const { return 20; }
    void setResizableGeometry(const QRect &rect);
    // In the container's coordinates.
    QRect resizableGeometry() const;

    ResizableWidget *resizableWidget() const { return m_inner; }

signals:
    void newGeometry(QRect rect);

protected:
    void resizeEvent(QResizeEvent *event) override;

private:
    // The rectangle deletes itself when closed; the guard keeps the container from touching it
    // afterwards.
    QPointer<ResizableWidget> m_inner;
};
