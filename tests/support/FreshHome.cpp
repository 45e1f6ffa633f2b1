/*
 * Saves four environment variables, points them into a temporary folder and puts the saved values
 * back on destruction.
 */
#include "FreshHome.h"

#include <QDir>

namespace testsupport {

namespace {

// The order pairs each name with its slot in m_saved; both loops count to 4, as does that array.
const char *const kVariables[] = { "HOME", "XDG_CONFIG_HOME", "XDG_DATA_HOME", "XDG_CACHE_HOME" };

} // namespace

FreshHome::FreshHome()
{
    for (int i = 0; i < 4; ++i)
        m_saved[i] = qgetenv(kVariables[i]);
    const QString home = m_dir.path();
    QDir().mkpath(home + QLatin1String("/.config"));
    qputenv("HOME", home.toUtf8());
    qputenv("XDG_CONFIG_HOME", (home + QLatin1String("/.config")).toUtf8());
    qputenv("XDG_DATA_HOME", (home + QLatin1String("/.local/share")).toUtf8());
    qputenv("XDG_CACHE_HOME", (home + QLatin1String("/.cache")).toUtf8());
}

FreshHome::~FreshHome()
{
    for (int i = 0; i < 4; ++i)
        qputenv(kVariables[i], m_saved[i]);
}

} // namespace testsupport
