// Hand-run: how long a finished panel takes to become usable with 5,000 records of its type,
// beside the bare database query that reads them as the panel does (pictures left in the
// database until their row is shown), measured in turns in the same run, and the longest time
// the GUI thread stayed away from its event loop meanwhile. At the end, the same query with
// every picture decoded, for scale.

#include "core/Database.h"
#include "finished/FinishedListWidget.h"
#include "finished/FinishedWd.h"
#include "widgets/StdSearchInput.h"

#include <QApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPainter>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

namespace {

const int kRecords = 5000;
const int kRounds = 3;

// Records the longest gap between two turns of the event loop while it runs.
class StallMeter : public QObject
{
public:
    StallMeter()
    {
        m_timer.setInterval(0);
        connect(&m_timer, &QTimer::timeout, this,
            [this] { m_longest = qMax(m_longest, m_sinceLast.restart()); });
    }
    void start()
    {
        m_longest = 0;
        m_sinceLast.start();
        m_timer.start();
    }
    qint64 stop()
    {
        m_timer.stop();
        return qMax(m_longest, m_sinceLast.elapsed());
    }

private:
    QTimer m_timer;
    QElapsedTimer m_sinceLast;
    qint64 m_longest = 0;
};

QPixmap thumbnail(int i)
{
    QPixmap pixmap(160, 90);
    pixmap.fill(QColor::fromHsv(i % 360, 160, 200));
    QPainter painter(&pixmap);
    painter.drawText(pixmap.rect(), Qt::AlignCenter, QString::number(i));
    return pixmap;
}

bool fillHistory(const QTemporaryDir &dir)
{
    Database *db = Database::instance();
    db->transaction();
    for (int i = 0; i < kRecords; ++i) {
        const QString path = dir.filePath(QStringLiteral("output %1.mp4").arg(i));
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly) || file.write("x") != 1)
            return false;
        Database::ConvertHistoryItem item;
        item.date = QStringLiteral("2026-01-01");
        item.src_path = QStringLiteral("/in/source.mp4");
        item.dest_path = path;
        item.convert_type = Database::Convert;
        item.resolution = QStringLiteral("1920*1080");
        item.duration = i % 4000;
        item.thumbnail = thumbnail(i);
        db->addConvertHistory(item);
    }
    return db->commit();
}

// Waits until the panel has built and painted the rows in view.
void settle(FinishedListWidget *list)
{
    QElapsedTimer limit;
    limit.start();
    while (!list->itemWidget(list->item(0)) && limit.elapsed() < 10000)
        QCoreApplication::processEvents();
    list->window()->repaint();
    QCoreApplication::processEvents();
}

long long ms(qint64 value)
{
    return static_cast<long long>(value);
}

} // namespace

int main(int argc, char **argv)
{
    QApplication app(argc, argv);
    QTemporaryDir dir;
    if (!dir.isValid())
        return 1;
    Database::setInstance(new Database(dir.filePath(QStringLiteral("history.db")),
        QLatin1String(QSqlDatabase::defaultConnection)));
    if (!fillHistory(dir)) {
        std::fprintf(stderr, "could not write the history\n");
        return 1;
    }

    std::printf("%d records of one type, %d rounds of the bare query and a new panel in turn\n",
        kRecords, kRounds);
    std::printf("round  bare query  panel usable  over the query  longest stall\n");
    StallMeter meter;
    QElapsedTimer clock;
    bool ok = true;
    for (int round = 1; round <= kRounds; ++round) {
        clock.start();
        const int read = Database::instance()
                             ->convertHistory(Database::Convert, Database::WithoutThumbnails)
                             .size();
        const qint64 queryMs = clock.elapsed();

        FinishedWd panel;
        panel.resize(1000, 700);
        panel.show();
        QCoreApplication::processEvents();
        auto *list = panel.findChild<FinishedListWidget *>(QStringLiteral("finishedListWidget"));
        meter.start();
        clock.restart();
        panel.loadConvertHistory(Database::Convert);
        settle(list);
        const qint64 panelMs = clock.elapsed();
        const qint64 stallMs = meter.stop();
        std::printf("%5d  %7lld ms  %9lld ms  %11lld ms  %10lld ms\n", round, ms(queryMs),
            ms(panelMs), ms(panelMs - queryMs), ms(stallMs));
        ok = ok && read == kRecords && list->count() == kRecords;

        if (round < kRounds)
            continue;
        // One keystroke in the search box filters every row; clearing it shows them all again.
        auto *search = panel.findChild<StdSearchInput *>(QStringLiteral("finishedSearchEdit"));
        meter.start();
        clock.restart();
        search->setText(QStringLiteral("output 49"));
        QCoreApplication::processEvents();
        search->setText(QString());
        settle(list);
        std::printf("search and clear: %lld ms, longest stall %lld ms\n", ms(clock.elapsed()),
            ms(meter.stop()));

        // Scrolling to the end builds only the rows that come into view.
        meter.start();
        clock.restart();
        list->scrollToBottom();
        while (!list->itemWidget(list->item(list->count() - 1)) && clock.elapsed() < 10000)
            QCoreApplication::processEvents();
        std::printf("scroll to the last row: %lld ms, longest stall %lld ms\n", ms(clock.elapsed()),
            ms(meter.stop()));
        int built = 0;
        for (int row = 0; row < list->count(); ++row)
            built += list->itemWidget(list->item(row)) ? 1 : 0;
        std::printf("row widgets built: %d of %d\n", built, list->count());
    }

    clock.restart();
    const int withPictures = Database::instance()->convertHistory(Database::Convert).size();
    std::printf("the query with every picture decoded: %lld ms\n", ms(clock.elapsed()));
    ok = ok && withPictures == kRecords;
    return ok ? 0 : 1;
}
