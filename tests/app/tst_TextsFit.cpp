// Every text the main window shows on its tool pages fits the widget that shows it, in every
// language of the program, or is shortened with an ellipsis and carries the whole text in its
// tool tip. Labels and buttons are measured with their own font against the room their style
// leaves for text, clipped by the widgets around them.
#include "app/MainWindow.h"
#include "app/StartUp.h"
#include "core/Config.h"
#include "core/FennetTranslatorManage.h"
#include "core/GAnalytics.h"
#include "core/StoragePath.h"
#include "tests/support/LocalHttpServer.h"
#include "tests/support/RemoteConfigService.h"
#include "tests/support/Screenshot.h"

#include <QAbstractButton>
#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QStackedWidget>
#include <QStyle>
#include <QStyleOptionButton>
#include <QTextDocument>
#include <QToolButton>
#include <QtTest>

namespace {

const QChar kEllipsis(0x2026);

struct Page
{
    const char *name;
    // The main window's slot that brings the page forward.
    const char *show;
};

const QList<Page> kPages {
    { "audioEnhancerPage", "onBtnEnhancerClicked" },
    { "videoConvertPage", "onBtnConverterClicked" },
    { "avCompressorPage", "onBtnCompressorClicked" },
    { "videoTrimmerPage", "onBtnTrimmerClicked" },
    { "videoMergerPage", "onBtnMergerClicked" },
    { "videoToGifPage", "onBtnVideoToGifClicked" },
    { "imageConverterPage", "onBtnImageConverterClicked" },
};

QStringList languages()
{
    QStringList codes;
    for (const QString &file : QDir(QStringLiteral(":/ts")).entryList({ QStringLiteral("*.ts") }))
        codes << file.chopped(3);
    return codes;
}

QString plain(const QString &text)
{
    if (!Qt::mightBeRichText(text))
        return text;
    QTextDocument document;
    document.setHtml(text);
    return document.toPlainText();
}

// The part of rect (in widget's coordinates) that its parents leave on screen.
QRect visiblePart(const QWidget *widget, QRect rect)
{
    for (const QWidget *p = widget->parentWidget(); p; p = p->parentWidget()) {
        rect &= QRect(widget->mapFrom(p, QPoint(0, 0)), p->size());
        if (p->isWindow())
            break;
    }
    return rect;
}

// The room a widget leaves for its text, and the text as it is drawn; an empty text when the
// widget draws none this test can measure.
struct Shown
{
    QString text;
    int room = 0;
};

Shown shownBy(QWidget *widget)
{
    Shown shown;
    if (auto *label = qobject_cast<QLabel *>(widget)) {
        if (label->wordWrap() || label->textFormat() == Qt::RichText
            || (label->textFormat() == Qt::AutoText && Qt::mightBeRichText(label->text())))
            return shown;
        QRect room = label->contentsRect();
        const int margin = label->margin();
        room.adjust(margin, 0, -margin, 0);
        if (label->indent() > 0)
            room.adjust(label->indent(), 0, 0, 0);
        shown.text = label->text();
        shown.room = visiblePart(label, room).width();
        return shown;
    }
    auto *button = qobject_cast<QAbstractButton *>(widget);
    if (!button || button->text().isEmpty())
        return shown;
    if (auto *tool = qobject_cast<QToolButton *>(button)) {
        if (tool->toolButtonStyle() == Qt::ToolButtonIconOnly)
            return shown;
    }
    QStyleOptionButton option;
    option.initFrom(button);
    option.text = button->text();
    option.icon = button->icon();
    option.iconSize = button->iconSize();
    QStyle::SubElement contents = QStyle::SE_PushButtonContents;
    int iconRoom = button->icon().isNull() ? 0 : button->iconSize().width() + 4;
    if (qobject_cast<QCheckBox *>(button)) {
        contents = QStyle::SE_CheckBoxContents;
    } else if (qobject_cast<QRadioButton *>(button)) {
        contents = QStyle::SE_RadioButtonContents;
    } else if (auto *push = qobject_cast<QPushButton *>(button)) {
        if (push->isFlat())
            option.features |= QStyleOptionButton::Flat;
        if (push->autoDefault())
            option.features |= QStyleOptionButton::AutoDefaultButton;
    }
    const QRect room = button->style()->subElementRect(contents, &option, button);
    shown.text = button->text();
    shown.text.replace(QStringLiteral("&&"), QStringLiteral("\x01"))
        .remove('&')
        .replace('\x01', '&');
    shown.room = visiblePart(button, room).width() - iconRoom;
    return shown;
}

// A text cut with an ellipsis whose tool tip holds the whole of it: the parts either side of the
// ellipsis begin and end the tool tip.
bool elidedWithWholeTip(const QString &text, const QString &toolTip)
{
    const int cut = text.indexOf(kEllipsis);
    if (cut < 0)
        return false;
    const QString tip = plain(toolTip).trimmed();
    const QString head = text.left(cut);
    const QString tail = text.mid(cut + 1);
    return tip.size() > head.size() + tail.size() && tip.startsWith(head) && tip.endsWith(tail);
}

QString describe(QWidget *widget)
{
    QStringList path;
    for (QWidget *w = widget; w && !w->isWindow(); w = w->parentWidget()) {
        if (!w->objectName().isEmpty() && !w->objectName().startsWith(QLatin1String("qt_")))
            path.prepend(w->objectName());
    }
    return QStringLiteral("%1 (%2)").arg(path.join('/'), widget->metaObject()->className());
}

} // namespace

class tst_TextsFit : public QObject
{
    Q_OBJECT

private:
    testsupport::LocalHttpServer m_configService;
    MainWindow *m_window = nullptr;

    QWidget *page(const Page &page) const
    {
        return m_window->findChild<QWidget *>(QLatin1String(page.name));
    }

    void settle()
    {
        for (int i = 0; i < 3; ++i) {
            QCoreApplication::processEvents();
            QTest::qWait(10);
        }
    }

    // The texts on screen that neither fit nor are shortened with their whole text as tip.
    QStringList clippedTexts() const
    {
        QStringList clipped;
        const QList<QWidget *> widgets = m_window->findChildren<QWidget *>();
        for (QWidget *widget : widgets) {
            if (!widget->isVisible())
                continue;
            const Shown shown = shownBy(widget);
            if (shown.text.trimmed().isEmpty())
                continue;
            const int needed = widget->fontMetrics().horizontalAdvance(shown.text);
            if (needed <= shown.room && !shown.text.contains(kEllipsis))
                continue;
            if (needed <= shown.room && elidedWithWholeTip(shown.text, widget->toolTip()))
                continue;
            clipped << QStringLiteral("%1: \"%2\" needs %3 px, has %4 px%5")
                           .arg(describe(widget), shown.text)
                           .arg(needed)
                           .arg(shown.room)
                           .arg(shown.text.contains(kEllipsis)
                                   ? QStringLiteral(", tool tip \"%1\"").arg(widget->toolTip())
                                   : QString());
        }
        return clipped;
    }

private slots:
    void initTestCase()
    {
        QApplication::setApplicationName("Lumtrel");
        QApplication::setApplicationVersion("3.0.0");
        GAnalytics::instance()->setEnabled(false);
        QVERIFY(testsupport::applyGlobalStyleSheet());
        QVERIFY(StartUp::registerFonts() > 0);
        QApplication::setFont(StartUp::applicationFont());
        FennetTranslatorManage::instance()->loadContextMap(":/ts/en.ts");
        QVERIFY(m_configService.listen());
        m_configService.setDefaultReply(testsupport::LocalHttpServer::answer(
            200, testsupport::remoteConfigAnswer("{\"productUrl\":\"\"}")));
        testsupport::useRemoteConfigService(m_configService.baseUrl());

        m_window = new MainWindow;
        m_window->show();
        m_window->setGeometry(0, 0, 1280, 800);
        QVERIFY(QTest::qWaitForWindowExposed(m_window));
        QTRY_VERIFY_WITH_TIMEOUT(m_configService.requestCount() > 0, 10000);
    }

    void cleanupTestCase()
    {
        delete m_window;
        FennetTranslatorManage::instance()->setLanguage(QString());
        QFile::remove(StoragePath::defaultOutputDir() + ".lan");
    }

    void everyTextFitsOrIsShortenedWithItsTip_data()
    {
        QTest::addColumn<QString>("language");
        const QStringList codes = languages();
        QCOMPARE(codes.size(), 13);
        for (const QString &code : codes)
            QTest::newRow(qPrintable(code)) << code;
    }

    void everyTextFitsOrIsShortenedWithItsTip()
    {
        QFETCH(QString, language);
        m_window->changeLanguage(language);
        QStringList clipped;
        for (const Page &shown : kPages) {
            QVERIFY(QMetaObject::invokeMethod(m_window, shown.show));
            settle();
            QCOMPARE(
                m_window->findChild<QStackedWidget *>("rightWd")->currentWidget(), page(shown));
            for (const char *tab : { "btnProcessing", "btnFinished" }) {
                page(shown)->findChild<QPushButton *>(QLatin1String(tab))->click();
                settle();
                for (const QString &text : clippedTexts()) {
                    if (!clipped.contains(text))
                        clipped << text;
                }
            }
            page(shown)->findChild<QPushButton *>("btnProcessing")->click();
        }
        if (qEnvironmentVariableIsSet("LUMTREL_TEXTS_FIT_SHOTS")) {
            for (const Page &shown : kPages) {
                QMetaObject::invokeMethod(m_window, shown.show);
                settle();
                m_window->grab().save(QStringLiteral("%1/%2-%3.png")
                                          .arg(qEnvironmentVariable("LUMTREL_TEXTS_FIT_SHOTS"),
                                              QLatin1String(shown.name), language));
            }
        }
        QVERIFY2(clipped.isEmpty(), qPrintable(clipped.join('\n')));
    }
};

QTEST_MAIN(tst_TextsFit)
#include "tst_TextsFit.moc"
