#pragma once

#include <QHash>
#include <QObject>
#include <QString>

class QAbstractButton;

// Buttons that show another icon while the pointer is over them.
class HoverIcons : public QObject
{
public:
    using QObject::QObject;

    enum When { Always, WhenEnabled };
    // The button shows hover while the pointer is over it (while it is enabled, for
    // WhenEnabled) and normal when it leaves.
    void follow(
        QAbstractButton *button, const QString &normal, const QString &hover, When when = Always);

protected:
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    struct Icons
    {
        QString normal;
        QString hover;
        When when;
    };
    QHash<QObject *, Icons> m_icons;
};
