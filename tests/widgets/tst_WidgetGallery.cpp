// Shows every styled control in its states with the global style sheet and fonts, and saves one
// picture of them all to look at (LUMTREL_GALLERY, else widget-gallery.png in the screenshot
// folder) when pictures are wanted.
#include "tests/support/Screenshot.h"
#include "widgets/ArrowTipWidget.h"
#include "widgets/AutoCloseFloatTipImpl.h"
#include "widgets/BubbleWidget.h"
#include "widgets/ClickableSlider.h"
#include "widgets/CustomCombos.h"
#include "widgets/CustomShadowEffect.h"
#include "widgets/HoverMoveWd.h"
#include "widgets/LoadingButton.h"
#include "widgets/LoadingWd.h"
#include "widgets/MenuButton.h"
#include "widgets/ResizableWidgetContainer.h"
#include "widgets/StdButton.h"
#include "widgets/StdIconDropdown.h"
#include "widgets/StdLabel.h"
#include "widgets/StdLoading.h"
#include "widgets/StdSearchInput.h"
#include "widgets/StdWidget.h"
#include "widgets/TableRowHoverDelegate.h"
#include "widgets/custom_switch_button.h"

#include <QAbstractItemView>
#include <QDirIterator>
#include <QFontDatabase>
#include <QLabel>
#include <QPainter>
#include <QTableWidget>
#include <QtTest>

namespace {

struct Shot
{
    QString caption;
    QImage image;
};

bool galleryWanted()
{
    // Either the variable or the general screenshot switch is enough. Without them the controls
    // are still built and drawn, but letPaint does not wait and no file is written.
    return qEnvironmentVariableIsSet("LUMTREL_GALLERY") || testsupport::screenshotsWanted();
}

// Time for fades and hover effects to reach the picture; only worth it when one is saved.
void letPaint(int ms)
{
    if (galleryWanted())
        QTest::qWait(ms);
}

void sendEnter(QWidget *w)
{
    QEvent e(QEvent::Enter);
    QApplication::sendEvent(w, &e);
}

// A white card holding one widget, so it is drawn as it would be on a page.
class Card
{
public:
    explicit Card(QSize size, const QString &style = "background: #FFFFFF;")
    {
        m_host.setObjectName("galleryCard");
        m_host.setAttribute(Qt::WA_StyledBackground);
        // The style is tied to the host's object name; a bare background rule would pass down to
        // the widgets on the card.
        m_host.setStyleSheet("QWidget#galleryCard {" + style + "}");
        m_host.resize(size);
    }
    QWidget *host() { return &m_host; }
    QImage grab()
    {
        // Showing a visible host again does nothing, so a block may show it early to prepare a
        // state and still call this, even more than once.
        m_host.show();
        letPaint(30);
        return m_host.grab().toImage();
    }

private:
    QWidget m_host;
};

} // namespace

// One long slot draws the controls block by block, and each picture goes through add() into
// m_shots. initTestCase has to load the fonts and the style sheet before that, since they shape
// what is drawn. The end of gallery() works out places for the shots in the order they were added,
// paints them on one page, saves it if wanted and then checks that no picture is null.
class tst_WidgetGallery : public QObject
{
    Q_OBJECT

public:
    static void initMain()
    {
        // The offscreen platform is forced where DISPLAY is missing or empty; otherwise the choice
        // is left to Qt.
        if (qEnvironmentVariableIsEmpty("DISPLAY"))
            qputenv("QT_QPA_PLATFORM", "offscreen");
    }

private slots:
    void initTestCase();
    void gallery();

private:
    QList<Shot> m_shots;
    void add(const QString &caption, const QImage &image) { m_shots.append({ caption, image }); }
};

void tst_WidgetGallery::initTestCase()
{
    QDirIterator fonts(":/font");
    while (fonts.hasNext())
        QFontDatabase::addApplicationFont(fonts.next());
    QFile qss(":/qss/default.qss");
    // A missing style sheet fails here, and Qt Test then does not run gallery(), so no pictures
    // are made in the default look.
    QVERIFY(qss.open(QIODevice::ReadOnly));
    qApp->setStyleSheet(QString::fromUtf8(qss.readAll()));
    QFont font({ "Poppins" }, 12);
    // Replaces the 12 points given to the constructor, so the text height does not vary with the
    // screen's resolution.
    font.setPixelSize(12);
    QApplication::setFont(font);
}

void tst_WidgetGallery::gallery()
{
    // StdButton in its states.
    for (int state = 0; state < 5; ++state) {
        // A fresh card and button for each state, so that a hover or a press does not carry over
        // into the next picture.
        Card card(QSize(120, 56));
        auto *b = new StdButton(card.host());
        b->setGeometry(10, 12, 100, 32);
        b->setText(" Folder");
        b->setIconSize(QSize(18, 18));
        b->setStyleSheet("QPushButton{border:1px solid #DEE3EF;border-radius:4px;"
                         "background:#FFFFFF;color:#101417;}");
        b->setNormalPixmap(QPixmap(":/image/folder_18x18@2x.png"));
        b->setHoverPixmap(QPixmap(":/image/folder_18x18.hover@2x.png"));
        b->setPressedPixmap(QPixmap(":/image/folder_18x18.hover@2x.png"));
        b->setDisabledPixmap(QPixmap(":/image/slider_disable.png"));
        b->setBadgeRightMargin(20);
        const char *names[] = { "StdButton", "hovered", "pressed", "disabled", "badge" };
        if (state == 1)
            sendEnter(b);
        if (state == 2)
            QTest::mousePress(b, Qt::LeftButton, {}, QPoint(50, 16));
        if (state == 3)
            b->setEnabled(false);
        if (state == 4)
            b->showBadge(true, "#FF5555", QRect(0, 0, 8, 8));
        add(names[state], card.grab());
        // The button is held down during the grab and released only now, before it is destroyed at
        // the end of the round.
        if (state == 2)
            QTest::mouseRelease(b, Qt::LeftButton, {}, QPoint(50, 16));
    }
    {
        StdButton b;
        b.setHoverTip("Open output folder");
        // setHoverTip has to create the tip as a child straight away, since it is looked up here;
        // grab() draws it without its being shown.
        add("hover tip", b.findChild<ArrowTipWidget *>()->grab().toImage());
        ArrowTipWidget tip;
        tip.setTipText("No arrow, radius 8", false, 0, 8, 4, 6, 4, true);
        tip.setRadius(8);
        tip.setBackgroundColor(QColor(116, 25, 227));
        add("ArrowTipWidget", tip.grab().toImage());
    }
    {
        Card card(QSize(200, 40));
        auto *l = new StdLabel(card.host());
        l->setGeometry(10, 10, 180, 20);
        l->setText("Learn more at <a href=\"https://example.invalid\">our site</a>");
        add("StdLabel", card.grab());
    }
    {
        Card card(QSize(140, 70), "background: #F1F4F8;");
        auto *w = new StdWidget(card.host());
        w->setObjectName("styled");
        w->setStyleSheet("QWidget#styled{background:#7419E3;border-radius:12px;}");
        w->setGeometry(10, 10, 120, 50);
        add("StdWidget", card.grab());
    }
    // Spinners.
    {
        Card card(QSize(110, 56));
        auto *dots = new StdLoading(card.host());
        dots->setGeometry(8, 8, 40, 40);
        auto *image = new StdLoading(card.host());
        image->setImageMode();
        image->setGeometry(60, 12, 32, 32);
        card.host()->show();
        for (int i = 0; i < 3; ++i) {
            // repaint() draws at once but does nothing on a hidden widget, hence the show() before
            // the loop. Three rounds put some paints behind the spinners before the picture is
            // taken.
            dots->repaint();
            image->repaint();
        }
        add("StdLoading dots/image", card.grab());
    }
    {
        Card card(QSize(220, 40));
        auto *b = new LoadingButton(card.host());
        b->move(10, 8);
        b->setLabelText("Generating preview...");
        b->setStyleSheet("LoadingButton{border:1px solid #7419E3;border-radius:4px;"
                         "background:#FFFFFF;}");
        b->startLoading();
        add("LoadingButton", card.grab());
    }
    {
        Card card(QSize(320, 160), "background: #DDE3EA;");
        auto *overlay = new LoadingWd(card.host());
        overlay->move(10, 8);
        add("LoadingWd", card.grab());
    }
    {
        Card card(QSize(320, 160), "background: #DDE3EA;");
        auto *overlay = new LoadingWd(card.host());
        overlay->move(10, 8);
        overlay->setText("Loading waveform 40%");
        add("with text", card.grab());
    }
    // Slider with its value bubble.
    {
        Card card(QSize(240, 90));
        auto *s = new ClickableSlider(card.host());
        s->setOrientation(Qt::Horizontal);
        s->setRange(0, 100);
        s->setGeometry(10, 58, 220, 20);
        card.host()->show();
        s->setValueTipEnabled(true);
        s->setValue(70);
        QImage image = card.grab();
        QPainter p(&image);
        // The bubble's position is taken as a screen position, so it is grabbed separately and
        // painted onto the card's picture. Its offset is its position minus the host's: a host at
        // (100, 100) and a bubble at (250, 130) give (150, 30).
        const QPoint tipAt = s->valueTip()->pos() - card.host()->mapToGlobal(QPoint(0, 0));
        p.drawImage(tipAt, s->valueTip()->grab().toImage());
        p.end();
        add("ClickableSlider + bubble", image);
    }
    // Combo boxes.
    {
        Card card(QSize(180, 150));
        auto *c = new CustomCombos(card.host());
        c->setGeometry(10, 10, 160, 28);
        c->addItems({ "AAC", "MP3", "OPUS", "FLAC" });
        card.host()->show();
        // The closed box is grabbed first. The open list is a window of its own that a grab of the
        // card leaves out, so it is drawn over the picture. The box ends at y 38, which leaves 112
        // px of the card for the list.
        QImage image = card.grab();
        c->showPopup();
        letPaint(50);
        QWidget *popup = c->view()->window();
        QPainter p(&image);
        p.drawImage(popup->pos() - card.host()->mapToGlobal(QPoint(0, 0)), popup->grab().toImage());
        p.end();
        c->hidePopup();
        add("CustomCombos open", image);
    }
    for (int state = 0; state < 3; ++state) {
        // The open state needs room for the list: the control ends at y 40, leaving 190 px below
        // it.
        Card card(QSize(180, state == 2 ? 230 : 50));
        auto *d = new StdIconDropdown(card.host());
        d->setGeometry(10, 10, 160, 30);
        QPixmap video(":/image/center.list.video.png");
        d->addItem(QIcon(video), "1920x1080");
        d->addItem(QIcon(video), "1280x720");
        d->addItem(QIcon(video), "854x480");
        if (state == 1) {
            d->setIconPixmap(QPixmap(":/image/image.png"));
            d->setStyleSheet("StdIconDropdown{padding-left:36px;}");
        }
        card.host()->show();
        QImage image = card.grab();
        if (state == 2) {
            // Opened by a click, so the control's own mouse handling is used and not just
            // showPopup(). The card is grabbed again afterwards to catch the look of the control
            // while open.
            QTest::mouseClick(d, Qt::LeftButton, {}, QPoint(40, 15));
            letPaint(50);
            image = card.grab();
            QWidget *popup = d->view()->window();
            QPainter p(&image);
            p.drawImage(
                popup->pos() - card.host()->mapToGlobal(QPoint(0, 0)), popup->grab().toImage());
            p.end();
            d->hidePopup();
        }
        const char *names[] = { "StdIconDropdown", "with icon", "open" };
        add(names[state], image);
    }
    // Switches.
    for (int state = 0; state < 4; ++state) {
        Card card(QSize(60, 36));
        auto *s = new custom_switch_button(card.host());
        s->setGeometry(10, 8, 40, 20);
        s->setTrackColor("#7419E3");
        if (state == 1)
            s->switchOn();
        if (state == 2)
            sendEnter(s);
        if (state == 3)
            s->setSwitchEnabled(false);
        const char *names[] = { "switch off", "on", "hovered", "disabled" };
        add(names[state], card.grab());
    }
    // Hover lift and shadow.
    {
        Card card(QSize(300, 110), "background: #F1F4F8;");
        for (int i = 0; i < 2; ++i) {
            auto *w = new HoverMoveWd(card.host());
            w->setObjectName("card");
            w->setStyleSheet("QWidget#card{background:#FFFFFF;border-radius:8px;"
                             "border:1px solid #E4D6FA;}");
            // x is 20 for the first and 160 for the second; both are 120 wide, which leaves 20 px
            // between them and at the right edge.
            w->setGeometry(20 + i * 140, 30, 120, 60);
            auto *l = new QLabel(i ? "hovered" : "resting", w);
            l->move(30, 20);
            if (i) {
                // Shown in the second round, when both cards and their labels exist: a child added
                // to a visible parent stays hidden until it is shown itself. The wait gives the
                // lift time to move the card.
                card.host()->show();
                sendEnter(w);
                letPaint(200);
            }
        }
        add("HoverMoveWd", card.grab());
    }
    {
        Card card(QSize(160, 110), "background: #FFFFFF;");
        auto *w = new QWidget(card.host());
        w->setObjectName("shadowed");
        w->setStyleSheet("QWidget#shadowed{background:#7419E3;border-radius:6px;}");
        // Margins of at least 25 px leave the shadow room inside the card, as anything beyond the
        // host's edge would be cut off.
        w->setGeometry(40, 25, 80, 50);
        auto *effect = new CustomShadowEffect(w);
        effect->setColor(QColor(0, 0, 0, 120));
        effect->setBlurRadius(12);
        w->setGraphicsEffect(effect);
        add("CustomShadowEffect", card.grab());
    }
    {
        Card card(QSize(260, 160), "background: #20242A;");
        auto *c = new ResizableWidgetContainer(card.host());
        c->setGeometry(10, 10, 240, 140);
        card.host()->show();
        c->setResizableGeometry(QRect(60, 30, 120, 70));
        // Keyboard focus goes to a widget in the active window, so the window is activated first;
        // otherwise setFocus() would only be remembered for later.
        QApplication::setActiveWindow(card.host());
        c->resizableWidget()->setFocus();
        letPaint(50);
        add("ResizableWidgetContainer", card.grab());
    }
    // Float tips.
    for (int kind = 0; kind < 3; ++kind) {
        Card card(QSize(340, 70), "background: #FFFFFF;");
        using Show = void (*)(QWidget *, const QString &, bool, int);
        const Show show[] = { showFailedTip, showSuccessTip, showInfoTip };
        const char *texts[]
            = { "Conversion failed.", "Thanks for your feedback.", "Saved to the output folder." };
        // A tip centres itself in its parent's window, so that window must exist first.
        card.host()->show();
        show[kind](card.host(), texts[kind], false, 60000);
        add(kind == 0 ? "float tips" : "", card.grab());
    }
    {
        BubbleWidget bubble;
        bubble.setText("42%");
        add("BubbleWidget", bubble.grab().toImage());
    }
    // Navigation buttons.
    {
        Card card(QSize(180, 110), "background: rgba(241, 244, 248, 1);");
        const char *titles[] = { "Converter", "Compressor", "Trimmer" };
        const char *icons[] = { "left.converter", "compressor", "left.trimmer" };
        QList<MenuButton *> buttons;
        for (int i = 0; i < 3; ++i) {
            auto *b = new MenuButton(card.host());
            b->setGeometry(0, 8 + i * 34, 171, 30);
            b->setTextColor("#797979");
            b->setTitle(titles[i]);
            b->setIcons(QPixmap(QString(":/image/%1@2x.png").arg(icons[i])),
                QPixmap(QString(":/image/%1.hover@2x.png").arg(icons[i])));
            buttons << b;
        }
        card.host()->show();
        buttons[0]->setChecked(true);
        sendEnter(buttons[2]);
        add("MenuButton checked/-/hover", card.grab());
    }
    // Search input.
    for (int state = 0; state < 2; ++state) {
        Card card(QSize(240, 50));
        auto *s = new StdSearchInput(card.host());
        s->setGeometry(10, 10, 220, 30);
        card.host()->show();
        letPaint(150);
        if (state == 1)
            s->setText("holiday");
        add(state ? "search filled" : "StdSearchInput", card.grab());
    }
    // Row hover.
    {
        Card card(QSize(260, 130));
        auto *t = new QTableWidget(3, 2, card.host());
        t->setGeometry(10, 10, 240, 110);
        t->setStyleSheet("QTableWidget{border:none;}QTableWidget::item:hover{background:#E4D6FA;}");
        for (int r = 0; r < 3; ++r)
            for (int c = 0; c < 2; ++c)
                t->setItem(r, c, new QTableWidgetItem(c ? "1920x1080" : "MP4 HD"));
        auto *delegate = new TableRowHoverDelegate(t, t);
        t->setItemDelegate(delegate);
        card.host()->show();
        // Acts as the pointer entering a cell. Row index 1 is the second row, hence the caption;
        // the :hover rule colours a cell when the delegate gives it the mouse-over state.
        emit t->itemEntered(t->item(1, 0));
        add("row hover (row 2)", card.grab());
    }

    // Compose: captions above the pictures, in rows of a fixed width.
    const int pageWidth = 1280;
    int x = 10, y = 10, rowHeight = 0;
    QList<QPair<QPoint, int>> places;
    // This pass only works out places. The page's height is not known until the last row has been
    // laid out, so painting waits for a second loop.
    for (const Shot &s : m_shots) {
        // Starts a new row when the picture would cross x 1270: at x 1140, one 140 px wide would
        // end at 1280 and wraps. The 30 px added to the row's height cover the 18 px caption strip
        // and a 12 px gap.
        if (x + s.image.width() > pageWidth - 10) {
            x = 10;
            y += rowHeight + 30;
            rowHeight = 0;
        }
        places.append({ QPoint(x, y), 0 });
        // Narrow pictures count as 90 px so that their captions have room: a 60 px switch card
        // moves x on by 106.
        x += qMax(s.image.width(), 90) + 16;
        rowHeight = qMax(rowHeight, s.image.height());
    }
    // Pictures are drawn 18 px below y, so the 40 px leave 22 below the last row.
    QImage page(pageWidth, y + rowHeight + 40, QImage::Format_RGB32);
    page.fill(QColor("#C9CED6"));
    QPainter painter(&page);
    painter.setFont(QFont("Poppins", 8));
    for (int i = 0; i < m_shots.size(); ++i) {
        const QPoint at = places.at(i).first;
        painter.setPen(Qt::black);
        painter.drawText(at + QPoint(0, 12), m_shots.at(i).caption);
        painter.drawImage(at + QPoint(0, 18), m_shots.at(i).image);
    }
    painter.end();
    if (galleryWanted()) {
        // The variable's value is the file to write; if it is not set, the picture goes to the
        // screenshot folder under a fixed name.
        const QString path = qEnvironmentVariable("LUMTREL_GALLERY",
            QDir(testsupport::screenshotFolder()).filePath("widget-gallery.png"));
        QVERIFY(page.save(path));
        qInfo("gallery saved to %s", qPrintable(path));
    }
    // Runs whether or not a file was wanted, and after saving, so the page can be looked at when a
    // picture is missing.
    for (const Shot &s : m_shots)
        QVERIFY2(!s.image.isNull(), qPrintable(s.caption));
}

QTEST_MAIN(tst_WidgetGallery)
#include "tst_WidgetGallery.moc"
