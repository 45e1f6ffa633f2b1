#pragma once

#include <QByteArray>
#include <QDesktopServices>
#include <QStringList>
#include <QTemporaryDir>

namespace testsupport {

// A desktop with no browser, mail program or player for as long as the object lives: no opener
// on PATH, no browser named in the environment and no handler installed in the process. The
// environment comes back when it goes; a test that installed handlers installs them again.
class RefusingDesktop
{
public:
    RefusingDesktop()
    {
        for (const char *name : { "PATH", "BROWSER", "DEFAULT_BROWSER" }) {
            m_saved << qgetenv(name);
            qunsetenv(name);
        }
        qputenv("PATH", m_empty.path().toUtf8());
        for (const char *scheme : { "http", "https", "mailto", "file" })
            QDesktopServices::unsetUrlHandler(QLatin1String(scheme));
    }
    ~RefusingDesktop()
    {
        int i = 0;
        for (const char *name : { "PATH", "BROWSER", "DEFAULT_BROWSER" }) {
            const QByteArray value = m_saved.value(i++);
            if (value.isEmpty())
                qunsetenv(name);
            else
                qputenv(name, value);
        }
    }

private:
    QList<QByteArray> m_saved;
    QTemporaryDir m_empty;
};

} // namespace testsupport
