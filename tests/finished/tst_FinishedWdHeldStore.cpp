// The finished panel of a program that starts while another process holds its store against
// every reader: the panel fills once that process lets go, without a restart.
#include "finished/FinishedListItemWidget.h"
#include "finished/FinishedListWidget.h"
#include "finished/FinishedWd.h"
#include "tests/finished/FinishedTesting.h"

#include <QProcess>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QtTest>

#include <cstdio>
#include <iostream>
#include <string>

using namespace finishedtesting;

namespace {

const char *const kHolderVariable = "TST_FINISHED_HOLDER";

// The other process: takes the store with an exclusive transaction, says so, and lets go when
// told to on its input.
int runHolder(const QString &path)
{
    int code = 1;
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "holder");
        db.setDatabaseName(path);
        QSqlQuery query(db);
        if (db.open() && query.exec("BEGIN EXCLUSIVE")) {
            std::printf("held\n");
            std::fflush(stdout);
            std::string line;
            std::getline(std::cin, line);
            code = query.exec("COMMIT") ? 0 : 1;
        }
    }
    QSqlDatabase::removeDatabase("holder");
    return code;
}

} // namespace

class tst_FinishedWdHeldStore : public QObject
{
    Q_OBJECT

private slots:
    void fillsOnceTheStoreIsFree()
    {
        QTemporaryDir dir;
        QVERIFY(dir.isValid());
        const QString path = dir.filePath("history.db");
        const QDir outputs(dir.path());
        {
            Database earlier(path, "earlier");
            earlier.addConvertHistory(record(makeFile(outputs, "a.wav"), Database::Enhancer));
            earlier.addConvertHistory(record(makeFile(outputs, "b.wav"), Database::Enhancer));
        }
        QProcess holder;
        QVERIFY(hold(holder, path));

        // As start-up opens it.
        openHistory(dir.path());
        QVERIFY(Database::instance()->isHeldElsewhere());
        FinishedWd panel;
        panel.loadConvertHistory(Database::Enhancer);
        QVERIFY(panel.isEmpty());
        auto *list = panel.findChild<FinishedListWidget *>("finishedListWidget");
        const auto listed = [list] {
            QStringList names;
            for (int row = 0; row < list->count(); ++row)
                names << QFileInfo(list->rowWidget(row)->destPath()).fileName();
            return names;
        };
        // An export finished meanwhile is listed at once, while the store is still held, and
        // once only after.
        Database::instance()->addConvertHistory(
            record(makeFile(outputs, "c.wav"), Database::Enhancer));
        QCOMPARE(listed(), QStringList { "c.wav" });
        QVERIFY(Database::instance()->isHeldElsewhere());
        QCOMPARE(holder.state(), QProcess::Running);

        QVERIFY(letGo(holder));
        QTRY_COMPARE_WITH_TIMEOUT(listed(), (QStringList { "c.wav", "b.wav", "a.wav" }), 30000);
        QVERIFY(!Database::instance()->isHeldElsewhere());
        for (int row = 0; row < list->count(); ++row)
            QVERIFY(list->rowWidget(row)->historyId() > 0);

        // Held again after the panel has read the history: the row of an export finished
        // meanwhile goes by the store's number once the store has it, so that a rename or a
        // delete from it, or the clean-up of its missing output, reaches that record.
        QProcess again;
        QVERIFY(hold(again, path));
        Database::instance()->addConvertHistory(
            record(makeFile(outputs, "d.wav"), Database::Enhancer));
        QCOMPARE(listed(), (QStringList { "d.wav", "c.wav", "b.wav", "a.wav" }));
        QVERIFY(list->rowWidget(0)->historyId() < 0);
        QVERIFY(letGo(again));
        QTRY_VERIFY_WITH_TIMEOUT(!Database::instance()->isHeldElsewhere(), 30000);
        QCOMPARE(listed(), (QStringList { "d.wav", "c.wav", "b.wav", "a.wav" }));
        QVERIFY(list->rowWidget(0)->historyId() > list->rowWidget(1)->historyId());
        QFile::remove(outputs.filePath("d.wav"));
        QTRY_COMPARE_WITH_TIMEOUT(listed(), (QStringList { "c.wav", "b.wav", "a.wav" }), 30000);
    }

private:
    static bool hold(QProcess &holder, const QString &path)
    {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(kHolderVariable, path);
        holder.setProcessEnvironment(env);
        holder.setProcessChannelMode(QProcess::ForwardedErrorChannel);
        holder.start(QCoreApplication::applicationFilePath(), QStringList());
        return holder.waitForReadyRead(30000) && holder.readAllStandardOutput() == "held\n";
    }
    static bool letGo(QProcess &holder)
    {
        holder.write("\n");
        holder.closeWriteChannel();
        return holder.waitForFinished(30000) && holder.exitCode() == 0;
    }
};

int main(int argc, char *argv[])
{
    const QString holderPath = qEnvironmentVariable(kHolderVariable);
    if (!holderPath.isEmpty()) {
        QCoreApplication app(argc, argv);
        return runHolder(holderPath);
    }
    QApplication app(argc, argv);
    tst_FinishedWdHeldStore test;
    QTEST_SET_MAIN_SOURCE_PATH
    return QTest::qExec(&test, argc, argv);
}
#include "tst_FinishedWdHeldStore.moc"
