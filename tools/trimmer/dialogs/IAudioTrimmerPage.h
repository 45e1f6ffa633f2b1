#pragma once

#include "jobs/AVCutInfo.h"

#include <QObject>

#include <functional>

class AVConverterListWidgetItem;
class QWidget;

// The audio trim dialog as a list row drives it: one per row, made for the row's file with the
// row as parent, given the entry and run modally; it announces a saved record. The dialog
// installs a factory for create(); until one is installed a row cannot trim audio.
class IAudioTrimmerPage : public QObject
{
    Q_OBJECT

public:
    using Factory = std::function<IAudioTrimmerPage *(const QString &sourcePath, QWidget *parent)>;

    // A new dialog owned by parent (through the QObject tree), or null without a factory.
    static IAudioTrimmerPage *create(const QString &sourcePath, QWidget *parent);
    static void setFactory(const Factory &factory);

    virtual void setListItem(AVConverterListWidgetItem *item) = 0;
    virtual int exec() = 0;
    // Runs the dialog (exec) and counts it as open until it returns.
    int runModal();
    // How many audio trim dialogs are running now.
    static int openCount();

signals:
    // Saved: the dialog has already stored the record in its list item.
    void videoCutInfoChanged(AVCutInfo trimInfo);

protected:
    using QObject::QObject;
};
