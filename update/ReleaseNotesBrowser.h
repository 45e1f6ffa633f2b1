#pragma once

#include <QTextBrowser>

// Shows release notes from the update service as rich text. It follows no link itself (web
// links go to the browser) and loads no image or file the notes name.
class ReleaseNotesBrowser : public QTextBrowser
{
    Q_OBJECT

public:
    explicit ReleaseNotesBrowser(QWidget *parent = nullptr);

    QVariant loadResource(int type, const QUrl &name) override;
};
