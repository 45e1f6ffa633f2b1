// MenuButton: highlight by check and hover, exclusivity and re-translation of its title.
#include "core/FennetTranslatorManage.h"
#include "widgets/MenuButton.h"

#include <QHBoxLayout>
#include <QLabel>
#include <QTemporaryDir>
#include <QTranslator>
#include <QVBoxLayout>
#include <QtTest>

namespace {

// A label of the button's form, by its name there.
QLabel *part(const MenuButton &b, const char *name)
{
    // The result is null when no label has that name, and the callers use it unchecked, so
    // renaming a label in the form crashes these tests instead of failing a comparison.
    return b.findChild<QLabel *>(QLatin1String(name));
}

// The test icons are filled with one colour, so a single pixel tells which of the two pictures the
// button shows at the moment.
QColor iconColor(const MenuButton &b)
{
    return part(b, "head")->pixmap(Qt::ReturnByValue).toImage().pixelColor(4, 4);
}

QPixmap solid(const QColor &c)
{
    QPixmap p(16, 16);
    p.fill(c);
    return p;
}

// The event is delivered before sendEvent() returns, so the caller can check the new look on its
// next line, and no real pointer has to move.
void sendEnter(QWidget *w)
{
    QEvent e(QEvent::Enter);
    QApplication::sendEvent(w, &e);
}

void sendLeave(QWidget *w)
{
    QEvent e(QEvent::Leave);
    QApplication::sendEvent(w, &e);
}

// A translator that knows one text in one context.
class OneTextTranslator : public QTranslator
{
public:
    QString translate(const char *context, const char *source, const char *, int) const override
    {
        if (qstrcmp(context, "MainWindow") == 0 && qstrcmp(source, "Converter") == 0)
            return QStringLiteral("Konverter");
        // A null string means "not known here", and Qt then falls back to other translators and
        // finally to the source text.
        return QString();
    }
    // No catalogue is loaded into this translator, so the base class would call it empty, and
    // installTranslator() announces no language change for an empty one.
    bool isEmpty() const override { return false; }
};

} // namespace

class tst_MenuButton : public QObject
{
    Q_OBJECT

public:
    static void initMain() { qputenv("QT_QPA_PLATFORM", "offscreen"); }

private slots:
    // A window too narrow for every hint squeezes a column to its minimum: the column of
    // entries must keep room for its widest title, as a German one at the window's first size.
    void columnKeepsRoomForItsWidestTitle()
    {
        QWidget window;
        auto *row = new QHBoxLayout(&window);
        row->setContentsMargins(0, 0, 0, 0);
        auto *column = new QWidget;
        // An explicit minimum overrides the size hint when the layout runs short, so the column
        // could be squeezed to 171 even with its fixed policy.
        column->setMinimumWidth(171);
        column->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Preferred);
        auto *entries = new QVBoxLayout(column);
        entries->setContentsMargins(0, 0, 0, 0);
        auto *wide = new MenuButton(column);
        auto *gone = new MenuButton(column);
        entries->addWidget(wide);
        entries->addWidget(gone);
        auto *page = new QWidget;
        page->setMinimumWidth(300);
        row->addWidget(column);
        row->addWidget(page);
        wide->setTitle(QStringLiteral("Audio-Verbesserer mit langem Titel"));
        // This title is longer than the other one, so a column that counted the hidden entry would
        // come out visibly too wide.
        gone->setTitle(QStringLiteral("Ein noch viel längerer Titel, der nicht gezeigt wird"));
        gone->hide();
        // The width is just the two minimums added up, 471, which leaves the column nothing beyond
        // its own minimum.
        window.resize(171 + 300, 120);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        QTRY_VERIFY(wide->width() >= wide->sizeHint().width());
        // A hidden entry takes no room.
        QVERIFY(column->width() < gone->sizeHint().width());
    }

    // Qt Test runs this slot before the tests wherever it is declared, so the test declared above
    // it also starts with the context map loaded.
    void initTestCase();
    void hoverAndCheck();
    void columnIsExclusive();
    void setIconsOnCheckedButton();
    void titleIsTranslatedFromItsContext();
};

void tst_MenuButton::initTestCase()
{
    // The language manager learns source texts and their contexts from the English catalogue.
    QTemporaryDir dir;
    const QString ts = dir.filePath("en.ts");
    QFile f(ts);
    QVERIFY(f.open(QIODevice::WriteOnly));
    f.write("<?xml version=\"1.0\" encoding=\"utf-8\"?><!DOCTYPE TS><TS version=\"2.1\">"
            "<context><name>MainWindow</name><message><source>Converter</source>"
            "<translation type=\"unfinished\"></translation></message></context></TS>");
    // The write is buffered; closing the file puts the catalogue on disk before the manager reads
    // it by its path.
    f.close();
    FennetTranslatorManage::instance()->loadContextMap(ts);
    QCOMPARE(FennetTranslatorManage::instance()->contextOf("Converter"), QByteArray("MainWindow"));
}

// Follows one button through hover, leave and check, reading icon and title colour after each
// step. Grey stands for the normal picture and magenta for the highlighted one.
void tst_MenuButton::hoverAndCheck()
{
    QWidget column;
    auto *button = new MenuButton(&column);
    button->setTextColor("#797979");
    button->setIcons(solid(Qt::gray), solid(Qt::magenta));
    button->setTitle("Converter");
    // isVisible() is true only when the parents are shown too, so the later check of the tail
    // label depends on this.
    column.show();
    QCOMPARE(iconColor(*button), QColor(Qt::gray));
    QCOMPARE(part(*button, "title")->geometry(), QRect(40, 0, 160, 30));

    sendEnter(button);
    QCOMPARE(iconColor(*button), QColor(Qt::magenta));
    QCOMPARE(part(*button, "title")->styleSheet(), QString("color: #101417;"));
    sendLeave(button);
    QCOMPARE(iconColor(*button), QColor(Qt::gray));
    QCOMPARE(part(*button, "title")->styleSheet(), QString("color: #797979;"));

    button->setChecked(true);
    QVERIFY(part(*button, "tail")->isVisible());
    // Leaving an unchecked button brings back the grey look, as above; on a checked one the same
    // pair of events must leave the highlight in place.
    sendEnter(button);
    sendLeave(button);
    QCOMPARE(iconColor(*button), QColor(Qt::magenta));
    QCOMPARE(part(*button, "title")->styleSheet(), QString("color: #101417;"));
    QVERIFY(!part(*button, "number")->isVisible());
}

// The two buttons share nothing but their parent widget, and no button group is set up: checking
// one has to uncheck its sibling and also give it back its normal icon and hide its tail.
void tst_MenuButton::columnIsExclusive()
{
    QWidget column;
    auto *a = new MenuButton(&column);
    auto *b = new MenuButton(&column);
    a->setIcons(solid(Qt::gray), solid(Qt::magenta));
    b->setIcons(solid(Qt::gray), solid(Qt::magenta));
    column.show();
    QTest::mouseClick(a, Qt::LeftButton);
    QVERIFY(a->isChecked());
    QTest::mouseClick(b, Qt::LeftButton);
    QVERIFY(b->isChecked());
    QVERIFY(!a->isChecked());
    QCOMPARE(iconColor(*a), QColor(Qt::gray));
    QVERIFY(!part(*a, "tail")->isVisible());
}

void tst_MenuButton::setIconsOnCheckedButton()
{
    MenuButton button;
    // Checked before it has any icons, the button must pick the highlighted picture as soon as
    // they are set, without waiting for another check or hover.
    button.setChecked(true);
    button.setIcons(solid(Qt::gray), solid(Qt::magenta));
    QCOMPARE(iconColor(button), QColor(Qt::magenta));
    QCOMPARE(part(button, "head")->geometry(), QRect(12, 7, 16, 16));
}

// One title is in the context map loaded by initTestCase() and the other is not. The first follows
// the language in both directions; the second keeps its text as it was set.
void tst_MenuButton::titleIsTranslatedFromItsContext()
{
    MenuButton known, unknown;
    known.setTitle("Converter");
    unknown.setTitle("Konverter Pro");
    OneTextTranslator german;
    QCoreApplication::installTranslator(&german);
    // The language change reaches widgets through the event loop.
    QTRY_COMPARE(part(known, "title")->text(), QString("Konverter"));
    // title() still returns the source text while the label shows the translation; without the
    // source kept, the button could not be translated again or go back to English.
    QCOMPARE(known.title(), QString("Converter"));
    QCOMPARE(part(unknown, "title")->text(), QString("Konverter Pro"));
    QCoreApplication::removeTranslator(&german);
    QTRY_COMPARE(part(known, "title")->text(), QString("Converter"));
}

QTEST_MAIN(tst_MenuButton)
#include "tst_MenuButton.moc"
