#pragma once

// The frame every tool-page test shares: one temporary folder holding the output folder, the
// page under test beside the recording main window, and the one-time dialog answers, the
// stand-in tool folder and the history reset for every test function.

#include "ToolPageTestSupport.h"

#include "core/Database.h"
#include "core/GAnalytics.h"
#include "core/StoragePath.h"
#include "core/ui/FileDialogs.h"
#include "media/intake/AddFileFailedDialog.h"
#include "platform/ToolLocator.h"
#include "tests/support/RecordingMainWindow.h"
#include "widgets/MessageDialog.h"
#include "widgets/QuestionDialog.h"
#include "widgets/StdDeleteFileQuestionDialog.h"

#include <QDir>
#include <QTemporaryDir>

#include <functional>

namespace toolpagetest {

// Row is the class of the list's row widgets, for a test that looks into them.
template <class Page, class List, class Row = QWidget> class PageFixture
{
protected:
    QTemporaryDir m_dir;
    QString m_out;
    Page *m_page = nullptr;
    testsupport::RecordingMainWindow *m_window = nullptr;

    List *list() const { return m_page->template findChild<List *>(); }
    QList<Row *> rowWidgets() const { return rowsOf<Row>(list()); }
    QStringList paths() const { return pathsOf<Row>(list()); }
    // Waits until the list has the rows and the page's add-file dialog is gone.
    bool waitForParsing(int rows) const { return waitForRows(list(), rows); }

    // Once per test case: no analytics, and the output folder inside the temporary folder.
    bool setUpCase()
    {
        GAnalytics::instance()->setEnabled(false);
        m_out = m_dir.filePath("out");
        if (!m_dir.isValid() || !QDir().mkpath(m_out))
            return false;
        StoragePath::setOutputDir(m_out);
        return true;
    }

    // A new page of the given size, shown in a window of its own or, with inWindow, inside the
    // main window's widget.
    bool openPage(const QSize &size, bool inWindow = false)
    {
        return openPage(
            [this, inWindow] { return inWindow ? new Page(m_window->widget()) : new Page; }, size,
            inWindow);
    }

    // The same with a page that make() builds once the main window is there.
    bool openPage(const std::function<Page *()> &make, const QSize &size, bool inWindow = false)
    {
        FileDialogs::clearAnswers();
        QuestionDialog::clearAnswers();
        MessageDialog::clearAnswers();
        StdDeleteFileQuestionDialog::clearAnswers();
        AddFileFailedDialog::clearAnswers();
        platform::ToolLocator::setSearchDirectory(QString());
        for (Database::ConvertType type :
            { Database::Convert, Database::Trim, Database::Merge, Database::ToGif,
                Database::ImageConverter, Database::Compressor, Database::Enhancer })
            Database::instance()->clearConvertHistory(type);
        m_window = new testsupport::RecordingMainWindow;
        m_page = make();
        QWidget *shown = m_page;
        if (inWindow) {
            shown = m_window->widget();
            shown->resize(size);
        }
        m_page->resize(size);
        shown->show();
        if (!QTest::qWaitForWindowExposed(shown))
            return false;
        // The output-format chooser is heard from the first pass of the event loop on.
        QCoreApplication::processEvents();
        return true;
    }

    // Stops what the rows run, and removes the page, the window and any failure dialog.
    void closePage()
    {
        if (m_page && list())
            list()->removeAll();
        delete m_page;
        m_page = nullptr;
        delete m_window;
        m_window = nullptr;
        while (AddFileFailedDialog *dialog = failureDialog())
            delete dialog;
    }
};

} // namespace toolpagetest
