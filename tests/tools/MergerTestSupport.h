#pragma once

// Shared by the merger tests: real clips made for the test, and the merger page driven as the
// user drives it.

#include "ToolPageTestSupport.h"

#include "tests/support/MediaFactory.h"
#include "tools/converter/AVConverterListWidget.h"
#include "tools/merger/AVMergerListItemWidget.h"
#include "tools/merger/AVMergerPage.h"

#include <QApplication>
#include <QDropEvent>
#include <QMimeData>
#include <QPushButton>
#include <QTest>
#include <QUrl>

namespace mergertest {

// A testsrc2 clip at the given rate, with a 44.1 kHz mono tone when audio is set.
inline bool makeClip(
    const QString &path, double seconds, int width, int height, int fps, bool audio)
{
    QStringList args { "-f", "lavfi", "-i",
        QStringLiteral("testsrc2=size=%1x%2:rate=%3:duration=%4")
            .arg(width)
            .arg(height)
            .arg(fps)
            .arg(seconds) };
    if (audio)
        args << "-f"
             << "lavfi"
             << "-i"
             << QStringLiteral("sine=frequency=440:sample_rate=44100:duration=%1").arg(seconds);
    args << "-pix_fmt"
         << "yuv420p"
         << "-shortest" << path;
    return testsupport::MediaFactory::runFfmpeg(args);
}

using toolpagetest::child;

inline AVConverterListWidget *listOf(QWidget *page)
{
    return child<AVConverterListWidget>(page, "avconverterListWidget");
}

inline QList<AVMergerListItemWidget *> rowsOf(QWidget *page)
{
    QList<AVMergerListItemWidget *> rows;
    AVConverterListWidget *list = listOf(page);
    for (int i = 0; i < list->count(); ++i)
        rows << qobject_cast<AVMergerListItemWidget *>(list->itemWidget(list->item(i)));
    return rows;
}

// Adds files the way a drop or a hand-over does and waits until parsing has ended.
inline bool addFiles(AVMergerPage *page, const QStringList &paths, int rowsAfter)
{
    page->doAddFileAsync(paths);
    return toolpagetest::waitForRows(listOf(page), rowsAfter);
}

// Drops local files on a widget as a file manager does: the drag enters, then drops.
inline void dropFiles(QWidget *target, const QStringList &paths)
{
    QMimeData files;
    QList<QUrl> urls;
    for (const QString &path : paths)
        urls << QUrl::fromLocalFile(path);
    files.setUrls(urls);
    QDragEnterEvent enter(QPoint(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &enter);
    QDropEvent drop(QPointF(5, 5), Qt::CopyAction, &files, Qt::LeftButton, Qt::NoModifier);
    QApplication::sendEvent(target, &drop);
}

} // namespace mergertest
