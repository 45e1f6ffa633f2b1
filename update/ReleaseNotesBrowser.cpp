/*
 * Displays release notes as text and hands clicked http and https links to the system, ignoring
 * other schemes.
 */
#include "update/ReleaseNotesBrowser.h"

#include "platform/DesktopServices.h"

ReleaseNotesBrowser::ReleaseNotesBrowser(QWidget *parent)
    : QTextBrowser(parent)
{
    setOpenLinks(false);
    setOpenExternalLinks(false);
    connect(this, &QTextBrowser::anchorClicked, this, [](const QUrl &url) {
        const QString scheme = url.scheme().toLower();
        if (scheme == QLatin1String("http") || scheme == QLatin1String("https"))
            platform::openUrl(url);
    });
}

QVariant ReleaseNotesBrowser::loadResource(int, const QUrl &)
{
    // An invalid variant leaves the named resource out; the base class would try to read it.
    return QVariant();
}
