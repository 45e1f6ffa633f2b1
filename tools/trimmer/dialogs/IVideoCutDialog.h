#pragma once

#include "jobs/AVCutInfo.h"

#include <QObject>

#include <functional>

class AVConverterListWidgetItem;

// The shared video trim-and-crop dialog as the list rows drive it: prepared for one entry, shown
// without blocking, and heard by every row when the user saves. The dialog itself installs a
// factory for instance(); until one is installed there is no dialog and the rows' video trim
// does nothing.
class IVideoCutDialog : public QObject
{
    Q_OBJECT

public:
    using Factory = std::function<IVideoCutDialog *()>;

    // The one dialog, made by the factory on the first call; null while no factory is installed.
    static IVideoCutDialog *instance();
    // Replaces the factory and forgets the dialog made by the previous one (which its factory
    // owns).
    static void setFactory(const Factory &factory);
    // Whether the dialog is up now; false while none has been made.
    static bool isAnyOpen();

    virtual void resetCropValues() = 0;
    virtual void setModal(bool modal) = 0;
    virtual void setVideoFile(const QString &path) = 0;
    virtual void setListItem(AVConverterListWidgetItem *item) = 0;
    virtual AVConverterListWidgetItem *listItem() const = 0;
    virtual void setCutInfo(const AVCutInfo &cutInfo) = 0;
    virtual void show() = 0;
    virtual bool isOpen() const = 0;
    // The GIF size row, which only GIF rows ask for; a dialog without one ignores this.
    virtual void setGifOutputSizeVisible(bool /*visible*/) { }

signals:
    // Saved: the dialog has already stored the record in its list item.
    void videoCutInfoChanged(AVCutInfo trimInfo);

protected:
    using QObject::QObject;
};
