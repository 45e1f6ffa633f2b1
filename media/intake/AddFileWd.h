#pragma once

#include <QWidget>
#include <memory>

class QDropEvent;

namespace Ui {
class AddFileWd;
}

// The empty-state panel of a tool page: picture, title, drop hint and an add button. It only
// reports drops and clicks; the page reads the dropped paths and starts its parse worker.
class AddFileWd : public QWidget
{
    Q_OBJECT

public:
    explicit AddFileWd(QWidget *parent = nullptr);
    ~AddFileWd() override;

    // Keeps the English text in the "txt" property so a language switch can translate it again.
    void setTitle(const QString &title);
    void setImage(const QPixmap &image);
    // Shows one of the interface pictures (core/ui/Picture.h), drawn at the size and scale it is
    // shown.
    void setPicture(const QString &picture);

    static const char *restingStyleSheet();
    static const char *dragOverStyleSheet();

signals:
    // The event lives only while this signal is delivered: connect directly and read its URLs
    // at once.
    void sFileDropped(QDropEvent *event);
    void sAddFileClicked();

protected:
    void dragEnterEvent(QDragEnterEvent *event) override;
    void dragMoveEvent(QDragMoveEvent *event) override;
    void dragLeaveEvent(QDragLeaveEvent *event) override;
    void dropEvent(QDropEvent *event) override;
    void changeEvent(QEvent *event) override;

private:
    std::unique_ptr<Ui::AddFileWd> m_ui;
};
