#pragma once

#include <QString>
#include <QTemporaryDir>

namespace testsupport {

// Points HOME and the XDG base folders at a new empty temporary folder for as long as the object
// lives, so the per-user locations (data, Videos, Music) start empty on every run. Create it
// before anything reads a location; the previous values come back when it is destroyed.
class FreshHome
{
public:
    FreshHome();
    ~FreshHome();
    FreshHome(const FreshHome &) = delete;
    FreshHome &operator=(const FreshHome &) = delete;

    bool isValid() const { return m_dir.isValid(); }
    QString path() const { return m_dir.path(); }

private:
    QTemporaryDir m_dir;
    QByteArray m_saved[4];
};

} // namespace testsupport
