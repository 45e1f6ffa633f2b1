#include "core/KeptChangesFile.h"
#include "tests/support/LegacyKeptFiles.h"
#include "tests/support/MessageCapture.h"

#include <QDateTime>
#include <QImage>
#include <QRect>
#include <QTemporaryDir>
#include <QUuid>
#include <QtTest>

#include <fcntl.h>

#include <sys/resource.h>
#include <unistd.h>

using namespace testsupport::legacykept;

namespace {

const QByteArray kMark = "0f8e5a2c-3b1d-4c7e-9a6f-2d4b8c1e7f30";
const QByteArray kOtherMark = "7c2e9b41-5d3a-4f8e-b1c6-9e0a4d2f6b85";

template <typename T> QByteArray streamed(const T &value)
{
    QByteArray bytes;
    QDataStream out(&bytes, QIODevice::WriteOnly);
    out.setVersion(kStreamVersion);
    out << value;
    return bytes;
}

QByteArray picture()
{
    return QByteArray("\x89PNG\r\n\x1a\n", 8) + QByteArray(300, '\x7f');
}

// A record as the program adds it when it knows everything of it, and one when it knows little.
DatabaseChange fullRecord()
{
    return DatabaseChange { DatabaseChange::AddHistory, -1,
        { { ":date", "2026-12-14" }, { ":src_path", QString::fromUtf8("/src/Clip é 🎬.mp4") },
            { ":dest_path", "/out/clip.mp4" }, { ":convert_type", "Convert" },
            { ":resolution", "1920*1080" }, { ":duration", qint64(42) },
            { ":thumbnail", picture() }, { ":note", "0:03 of 0:05 could be read" } } };
}

DatabaseChange bareRecord()
{
    return DatabaseChange { DatabaseChange::AddHistory, -2,
        { { ":date", "2026-12-15" }, { ":src_path", "/src/take.wav" },
            { ":dest_path", "/out/take.wav" }, { ":convert_type", "Enhancer" },
            { ":resolution", "" }, { ":duration", qint64(0) }, { ":thumbnail", QByteArray() },
            { ":note", QString() } } };
}

// Every kind of change, each value form among them, as the program keeps them.
QList<DatabaseChange> everyKind()
{
    QList<DatabaseChange> changes {
        fullRecord(),
        bareRecord(),
        { DatabaseChange::UpdateDestPath, -1, { { ":dest_path", "/out/clip (1).mp4" } } },
        { DatabaseChange::DeleteHistory, 17, {} },
        { DatabaseChange::ClearHistory, 0, { { ":convert_type", "Trim" } } },
        { DatabaseChange::SetConfig, 0, { { ":key", "language" }, { ":value", "fr" } } },
        { DatabaseChange::SetConfig, 0,
            { { ":key", "settings_language" }, { ":value", QStringLiteral("") } } },
    };
    for (int i = 0; i < changes.size(); ++i)
        changes[i].order = 1000 + i;
    // A record of a run taken over, changed by the run that took it.
    changes[2].run = kOtherMark;
    return changes;
}

// A change's body as format 2 writes it, with the values' bytes as given.
QByteArray body(const DatabaseChange &change, const QByteArray &values)
{
    return streamed(change.order) + streamed(qint32(change.kind)) + streamed(qint32(change.id))
        + streamed(change.run) + values;
}

QByteArray withLength(const QByteArray &body)
{
    return streamed(quint32(body.size())) + body;
}

// The values of change, the one at key written as raw instead: a value no writer writes.
QByteArray valuesWith(const DatabaseChange &change, const QString &key, const QByteArray &raw)
{
    QByteArray bytes = streamed(quint32(change.values.size()));
    for (auto it = change.values.cbegin(); it != change.values.cend(); ++it)
        bytes += streamed(it.key()) + (it.key() == key ? raw : streamed(it.value()));
    return bytes;
}

// A good change, then one whose note is raw, in a run's file.
QByteArray runWithNote(const QByteArray &raw)
{
    DatabaseChange crafted = bareRecord();
    crafted.order = 1;
    return appendedFile(kMark, { fullRecord() })
        + withLength(body(crafted, valuesWith(crafted, ":note", raw)));
}

QByteArray valueHeader(int type)
{
    return streamed(quint32(type)) + streamed(qint8(0));
}

QByteArray listOfCount(int type, quint32 count)
{
    return valueHeader(type) + streamed(count);
}

QByteArray nestedLists(int depth)
{
    QByteArray bytes;
    bytes.reserve(depth * 9 + 16);
    for (int i = 0; i < depth; ++i)
        bytes += listOfCount(QMetaType::QVariantList, 1);
    return bytes + streamed(QVariant(QStringLiteral("deep")));
}

// Allows the process only margin more address space than it has while it lives: an allocation
// made from a count in a file, rather than from the bytes it holds, fails under it.
class AddressSpaceLimit
{
public:
    explicit AddressSpaceLimit(qint64 margin)
    {
        ::getrlimit(RLIMIT_AS, &m_previous);
        QFile statm("/proc/self/statm");
        statm.open(QIODevice::ReadOnly);
        const qint64 pages = statm.readAll().split(' ').value(0).toLongLong();
        struct rlimit limited = m_previous;
        limited.rlim_cur = rlim_t(pages * ::sysconf(_SC_PAGESIZE) + margin);
        m_set = pages > 0 && ::setrlimit(RLIMIT_AS, &limited) == 0;
    }
    ~AddressSpaceLimit() { ::setrlimit(RLIMIT_AS, &m_previous); }
    bool isSet() const { return m_set; }

private:
    struct rlimit m_previous
    {
    };
    bool m_set = false;
};

// A file of kept changes as far as the order it is taken in goes: its run, named by a letter,
// its form ("appended", "whole" or "damaged"), when its first change was kept, and the run, if
// any, whose record it changes.
struct Outlined
{
    char run;
    QString form;
    qint64 first;
    char names;
};

QByteArray markOf(char run)
{
    const QByteArray c(1, run);
    return c.repeated(8) + "-" + c.repeated(4) + "-4" + c.repeated(3) + "-8" + c.repeated(3) + "-"
        + c.repeated(12);
}

} // namespace

Q_DECLARE_METATYPE(Outlined)

class tst_KeptChangesFile : public QObject
{
    Q_OBJECT

    QTemporaryDir m_dir;
    QString m_store;

    static void compareChanges(const QList<DatabaseChange> &read, const QList<DatabaseChange> &kept)
    {
        QCOMPARE(read.size(), kept.size());
        for (int i = 0; i < kept.size(); ++i) {
            QCOMPARE(read[i].kind, kept[i].kind);
            QCOMPARE(read[i].id, kept[i].id);
            QCOMPARE(read[i].order, kept[i].order);
            QCOMPARE(read[i].run, kept[i].run);
            QCOMPARE(read[i].values.keys(), kept[i].values.keys());
            for (const QString &key : kept[i].values.keys()) {
                const QVariant value = read[i].values.value(key);
                const QVariant written = kept[i].values.value(key);
                QCOMPARE(value.userType(), written.userType());
                // A null text is bound as no text at all, an empty one as a text.
                QCOMPARE(value.isNull(), written.isNull());
                QCOMPARE(value, written);
            }
        }
    }

private slots:
    void init()
    {
        QVERIFY(m_dir.isValid());
        m_store = m_dir.filePath(QUuid::createUuid().toString(QUuid::WithoutBraces) + ".db");
    }

    // A file that cannot be opened for want of a descriptor is no worse for it: it is left
    // for a later start, not refused.
    void aFileOutOfReachForAMomentIsNotRefused()
    {
        const QString path = wholePath(m_store);
        QVERIFY(write(path, wholeFile({ { "a run", everyKind() } })));
        rlimit before {};
        QCOMPARE(getrlimit(RLIMIT_NOFILE, &before), 0);
        // A limit a little above what is open, and every descriptor below it taken.
        int highest = 0;
        for (const QString &fd : QDir("/proc/self/fd").entryList(QDir::Files | QDir::System))
            highest = qMax(highest, fd.toInt());
        rlimit low = before;
        low.rlim_cur = rlim_t(highest + 16);
        QCOMPARE(setrlimit(RLIMIT_NOFILE, &low), 0);
        const auto restore = qScopeGuard([&before] { setrlimit(RLIMIT_NOFILE, &before); });
        QList<int> taken;
        KeptChangesFile::Loaded loaded = KeptChangesFile::Loaded::Read;
        {
            testsupport::MessageCapture capture;
            for (int fd = 0; (fd = ::open("/dev/null", O_RDONLY | O_CLOEXEC)) >= 0;)
                taken.append(fd);
            QList<DatabaseChangeRun> runs;
            loaded = KeptChangesFile::load(path, &runs);
            for (const int fd : qAsConst(taken))
                ::close(fd);
        }
        QVERIFY(!taken.isEmpty());
        QCOMPARE(loaded, KeptChangesFile::Loaded::NotNow);
        QVERIFY(QFileInfo::exists(path));
        QList<DatabaseChangeRun> runs;
        QCOMPARE(KeptChangesFile::load(path, &runs), KeptChangesFile::Loaded::Read);
    }

    // What the releases wrote is read back as they kept it, every value form included: a
    // record with its picture and a note, one with none, a null note and an empty size, every
    // other kind of change, settings.
    void bothFormsReadBackWhatWasWritten_data()
    {
        QTest::addColumn<QString>("form");
        QTest::newRow("one file of every run") << "whole";
        QTest::newRow("a run's file of appended changes") << "appended";
        QTest::newRow("a run's file rewritten whole") << "whole of a run";
    }
    void bothFormsReadBackWhatWasWritten()
    {
        QFETCH(QString, form);
        QList<DatabaseChange> earlier = everyKind();
        // The whole form kept no times or runs of records.
        for (DatabaseChange &change : earlier) {
            change.order = 0;
            change.run.clear();
        }
        QList<DatabaseChangeRun> kept;
        QString path;
        if (form == "whole") {
            kept = { { "a run", earlier.mid(0, 3) }, { "another run", earlier.mid(3) } };
            path = wholePath(m_store);
            QVERIFY(write(path, wholeFile(kept)));
        } else if (form == "whole of a run") {
            kept = { { kMark, earlier } };
            path = runPath(m_store, kMark);
            QVERIFY(write(path, wholeFile(kept)));
        } else {
            kept = { { kMark, everyKind() } };
            path = runPath(m_store, kMark);
            QVERIFY(write(path, appendedFile(kMark, kept.first().changes)));
        }

        testsupport::MessageCapture capture;
        QList<DatabaseChangeRun> runs;
        QCOMPARE(KeptChangesFile::load(path, &runs), KeptChangesFile::Loaded::Read);
        QCOMPARE(capture.messages(QtWarningMsg), QStringList());
        QCOMPARE(runs.size(), kept.size());
        for (int r = 0; r < kept.size(); ++r) {
            QCOMPARE(runs[r].mark, kept[r].mark);
            compareChanges(runs[r].changes, kept[r].changes);
            if (QTest::currentTestFailed())
                return;
        }
    }

    // Files no release writes, some made to take the reader down: each is refused whole, said
    // why, without more allocated for it than it holds.
    void craftedFilesAreRefused_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<bool>("ofARun");
        QTest::addColumn<QString>("because");
        const QString notWritten = "a value of type %1, which the program never writes";
        const quint32 huge = 0x7fffffff;
        QTest::newRow("a list of 2^31-1 values")
            << runWithNote(listOfCount(QMetaType::QVariantList, huge)) << true
            << notWritten.arg(QMetaType::QVariantList);
        QTest::newRow("a polygon of 2^31-1 points")
            << runWithNote(listOfCount(QMetaType::QPolygon, huge)) << true
            << notWritten.arg(QMetaType::QPolygon);
        QTest::newRow("a list of 2^31-1 texts")
            << runWithNote(listOfCount(QMetaType::QStringList, huge)) << true
            << notWritten.arg(QMetaType::QStringList);
        QTest::newRow("a list in a list of 2^31-1 values")
            << runWithNote(listOfCount(QMetaType::QVariantList, 1)
                   + listOfCount(QMetaType::QVariantList, huge))
            << true << notWritten.arg(QMetaType::QVariantList);
        QTest::newRow("lists 100000 deep")
            << runWithNote(nestedLists(100000)) << true << notWritten.arg(QMetaType::QVariantList);
        QImage image(2, 2, QImage::Format_RGB32);
        image.fill(Qt::blue);
        QTest::newRow("an image") << runWithNote(valueHeader(QMetaType::QImage) + streamed(image))
                                  << true << notWritten.arg(QMetaType::QImage);
        QTest::newRow("a rectangle")
            << runWithNote(valueHeader(QMetaType::QRect) + streamed(QRect(1, 2, 3, 4))) << true
            << notWritten.arg(QMetaType::QRect);
        QTest::newRow("a time") << runWithNote(valueHeader(QMetaType::QDateTime)
            + streamed(QDateTime(QDate(2026, 12, 14), QTime(8, 0))))
                                << true << notWritten.arg(QMetaType::QDateTime);
        QTest::newRow("a type by its name")
            << runWithNote(valueHeader(QMetaType::User) + streamed("DatabaseChange")) << true
            << notWritten.arg(QMetaType::User);
        QTest::newRow("a number told null") << runWithNote(
            streamed(quint32(QMetaType::LongLong)) + streamed(qint8(1)) + streamed(qint64(5)))
                                            << true << "a number told null";
        QTest::newRow("a text told null") << runWithNote(streamed(quint32(QMetaType::QString))
            + streamed(qint8(1)) + streamed(QStringLiteral("note")))
                                          << true << "a value told null that is not";
        QTest::newRow("a value neither null nor not") << runWithNote(
            streamed(quint32(QMetaType::QString)) + streamed(qint8(2)) + streamed(QString()))
                                                      << true << "neither null nor not";
        QTest::newRow("a text of 2^31-2 bytes")
            << runWithNote(valueHeader(QMetaType::QString) + streamed(quint32(0x7ffffffe))) << true
            << "a text of 2147483646 bytes";
        QTest::newRow("a text of an odd length")
            << runWithNote(valueHeader(QMetaType::QString) + streamed(quint32(3)) + "abc") << true
            << "a text of 3 bytes";

        DatabaseChange crafted = bareRecord();
        crafted.order = 1;
        const QByteArray good = appendedFile(kMark, { fullRecord() });
        QTest::newRow("2^31-1 values")
            << good + withLength(body(crafted, streamed(huge) + QByteArray(64, '\0'))) << true
            << "2147483647 values";
        QByteArray twice = streamed(quint32(2)) + streamed(QStringLiteral(":key"))
            + streamed(QVariant("language")) + streamed(QStringLiteral(":key"))
            + streamed(QVariant("language"));
        QTest::newRow("a value twice")
            << good + withLength(body(crafted, twice)) << true << ":key twice";
        QTest::newRow("bytes after a change's values")
            << good + withLength(body(crafted, streamed(crafted.values) + "x")) << true
            << "1 bytes after a change's values";
        DatabaseChange earlier = crafted;
        earlier.order = -1;
        QTest::newRow("a change kept before the one in front")
            << good + withLength(body(earlier, streamed(earlier.values))) << true
            << "kept before the one in front of it";
        DatabaseChange ofARun = crafted;
        ofARun.run = "a run";
        QTest::newRow("a change of a run of no mark")
            << good + withLength(body(ofARun, streamed(ofARun.values))) << true
            << "a run's mark of 5 bytes";
        DatabaseChange undated = crafted;
        undated.values[":date"] = QByteArray("2026-12-14");
        QTest::newRow("a change the program never makes")
            << good + withLength(body(undated, streamed(undated.values))) << true
            << "change 2 of run 1: :date holds a QByteArray";

        // Lengths no writer writes, and so no end a writer was ended in.
        const QList<QPair<const char *, quint32>> lengths {
            { "a change of 2^31 bytes", 0x80000000u },
            { "a change of 2^32-1 bytes", 0xffffffffu },
            { "a change of 64 MiB", quint32(KeptChangesFile::kMaxBytes) },
            { "a change of fewer bytes than a change has", 8 },
        };
        for (const auto &[row, length] : lengths) {
            QTest::newRow(row)
                << good + streamed(length) + QByteArray(32, '\0') << true
                << QString("a change of %1 bytes, which no writer writes").arg(length);
        }
        QTest::newRow("a run's mark of another length")
            << appendedFile("a run", { fullRecord() }) << true << "a run's mark of 5 bytes";
        QTest::newRow("a run's file of another run") << appendedFile(kOtherMark, { fullRecord() })
                                                     << true << "as not of the run it is named by";
        QTest::newRow("a run's file cut short in another's header")
            << appendedHeader(kOtherMark).left(30) << true << "at byte 12: bytes of 36 where";
        QTest::newRow("a run's file of two runs")
            << wholeFile({ { kMark, { fullRecord() } }, { kOtherMark, {} } }) << true
            << "as not of the run it is named by";

        const QByteArray whole = wholeFile({ { "a run", { fullRecord(), bareRecord() } } });
        const QByteArray start = streamed(kMagic) + streamed(kWholeFormat);
        QTest::newRow("2^31-1 runs") << start + streamed(huge) + QByteArray(64, '\0') << false
                                     << "2147483647 runs in 64 bytes";
        QTest::newRow("2^31-1 changes of a run") << start + streamed(quint32(1))
                + streamed(QByteArray("a run")) + streamed(huge)
                + QByteArray(64, '\0') << false << "2147483647 changes in 64 bytes";
        QTest::newRow("a run of no mark")
            << wholeFile({ { "", { fullRecord() } } }) << false << "run 1 has no mark";
        QTest::newRow("bytes after the last change")
            << whole + "xyz" << false << "3 bytes after the last change";
        QTest::newRow("a whole file cut short")
            << whole.left(whole.size() - 3) << false << "a text of 16 bytes where 13 are left";
        QTest::newRow("a form there is not")
            << streamed(kMagic) + streamed(quint32(3)) + QByteArray(64, '\0') << false
            << "a file of form 3, which the program never writes";
        QTest::newRow("not kept changes")
            << QByteArray("SQLite format 3\0", 16) << false << "not a file of kept changes";
    }
    void craftedFilesAreRefused()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(bool, ofARun);
        QFETCH(QString, because);
        const QString path = ofARun ? runPath(m_store, kMark) : wholePath(m_store);
        QVERIFY(write(path, bytes));

        testsupport::MessageCapture capture;
        QList<DatabaseChangeRun> runs { { "left from before", {} } };
        KeptChangesFile::Loaded loaded;
        {
            // Far above the file, far below what any count in it would have allocated.
            AddressSpaceLimit limit(256 * 1024 * 1024);
            QVERIFY(limit.isSet());
            loaded = KeptChangesFile::load(path, &runs);
        }
        QCOMPARE(loaded, KeptChangesFile::Loaded::Refused);
        QVERIFY(runs.isEmpty());
        const QStringList warnings = capture.messages(QtWarningMsg);
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains("refusing the kept changes in"),
            qPrintable(warnings.first()));
        QVERIFY2(warnings.first().contains(because), qPrintable(warnings.first()));
    }

    // A run's writer ended in the middle of writing a change down: the changes before it were
    // kept whole and are taken, and the file is not called damaged. Its first change goes in one
    // write with the file's header, which it can so end inside of too.
    void aChangeCutShortKeepsThoseBefore_data()
    {
        QTest::addColumn<QByteArray>("bytes");
        QTest::addColumn<int>("before");
        const QList<DatabaseChange> kept = everyKind();
        const QByteArray two = appendedFile(kMark, kept.mid(0, 2));
        const QByteArray last = appendedRecord(kept.at(2));
        QTest::newRow("inside its length") << two + last.left(2) << 2;
        QTest::newRow("after its length") << two + last.left(4) << 2;
        QTest::newRow("inside its values") << two + last.left(last.size() - 1) << 2;
        const QByteArray first = appendedFile(kMark, kept.mid(0, 1));
        const int header = appendedHeader(kMark).size();
        QTest::newRow("before the first") << QByteArray() << 0;
        QTest::newRow("inside the header") << first.left(header - 5) << 0;
        QTest::newRow("inside the first") << first.left(header + 10) << 0;
    }
    void aChangeCutShortKeepsThoseBefore()
    {
        QFETCH(QByteArray, bytes);
        QFETCH(int, before);
        const QString path = runPath(m_store, kMark);
        QVERIFY(write(path, bytes));

        testsupport::MessageCapture capture;
        QList<DatabaseChangeRun> runs;
        QCOMPARE(KeptChangesFile::load(path, &runs), KeptChangesFile::Loaded::Read);
        const QStringList warnings = capture.messages(QtWarningMsg);
        QCOMPARE(warnings.size(), 1);
        QVERIFY2(warnings.first().contains("was cut short"), qPrintable(warnings.first()));
        QCOMPARE(runs.size(), 1);
        QCOMPARE(runs.first().mark, kMark);
        compareChanges(runs.first().changes, everyKind().mid(0, before));
    }

    // Taken one file at a time, the files are taken in the order their changes were kept: those
    // that kept no order first, then each run's by its first change whatever its file's age,
    // but after the run whose record it changes; runs that change each other's records by
    // their first change, and a file whose changes cannot be read last.
    void filesAreTakenInTheOrderTheirChangesWereKept_data()
    {
        QTest::addColumn<QList<Outlined>>("files"); // oldest first
        QTest::addColumn<QByteArray>("order");
        QTest::newRow("by the first change") << QList<Outlined> { { 'a', "appended", 5, 0 },
            { 'b', "appended", 2, 0 } } << QByteArray("ba");
        QTest::newRow("a file of the form that kept no order first")
            << QList<Outlined> { { 'a', "appended", 1, 0 }, { 'b', "whole", 0, 0 } }
            << QByteArray("ba");
        QTest::newRow("after the run whose record it changes") << QList<Outlined> {
            { 'a', "appended", 1, 'c' }, { 'b', "appended", 2, 0 }, { 'c', "appended", 3, 0 }
        } << QByteArray("bca");
        QTest::newRow("a run named whose file is gone")
            << QList<Outlined> { { 'a', "appended", 2, 'z' }, { 'b', "appended", 1, 0 } }
            << QByteArray("ba");
        QTest::newRow("runs changing each other's records")
            << QList<Outlined> { { 'a', "appended", 2, 'b' }, { 'b', "appended", 1, 'a' } }
            << QByteArray("ba");
        QTest::newRow("a damaged file last") << QList<Outlined> { { 'a', "damaged", 0, 0 },
            { 'b', "appended", 7, 0 } } << QByteArray("ba");
    }
    void filesAreTakenInTheOrderTheirChangesWereKept()
    {
        QFETCH(QList<Outlined>, files);
        QFETCH(QByteArray, order);
        const QDateTime made = QDateTime::currentDateTimeUtc().addDays(-1);
        for (int i = 0; i < files.size(); ++i) {
            const Outlined &file = files.at(i);
            DatabaseChange set { DatabaseChange::SetConfig, 0,
                { { ":key", "language" }, { ":value", "fr" } } };
            set.order = file.first;
            QList<DatabaseChange> changes { set };
            if (file.names) {
                DatabaseChange rename { DatabaseChange::UpdateDestPath, -1,
                    { { ":dest_path", "/out/renamed.mp4" } } };
                rename.order = file.first + 10;
                rename.run = markOf(file.names);
                changes << rename;
            }
            const QByteArray mark = markOf(file.run);
            const QString path = runPath(m_store, mark);
            const QByteArray bytes = file.form == "whole" ? wholeFile({ { mark, changes } })
                : file.form == "damaged"                  ? QByteArray("not kept changes")
                                                          : appendedFile(mark, changes);
            QVERIFY(write(path, bytes));
            QFile written(path);
            QVERIFY(written.open(QIODevice::ReadWrite));
            QVERIFY(written.setFileTime(made.addSecs(i), QFileDevice::FileModificationTime));
        }
        QByteArray taken;
        for (const QString &path : KeptChangesFile::takingOrder(m_store))
            taken += KeptChangesFile::markOf(path).left(1);
        QCOMPARE(taken, order);
    }

    // There is not the memory to read a file of kept changes: it is refused, and the program
    // goes on.
    void aFileThereIsNoMemoryForIsRefused()
    {
        DatabaseChange large = fullRecord();
        large.values[":note"] = QString(8 * 1024 * 1024, QLatin1Char('n'));
        const QString path = runPath(m_store, kMark);
        QVERIFY(write(path, appendedFile(kMark, { large })));

        testsupport::MessageCapture capture;
        QList<DatabaseChangeRun> runs;
        KeptChangesFile::Loaded loaded;
        {
            AddressSpaceLimit limit(4 * 1024 * 1024);
            QVERIFY(limit.isSet());
            loaded = KeptChangesFile::load(path, &runs);
        }
        QCOMPARE(loaded, KeptChangesFile::Loaded::Refused);
        QVERIFY(runs.isEmpty());
        QCOMPARE(capture.messages(QtWarningMsg).size(), 1);
        QVERIFY(capture.messages(QtWarningMsg).first().contains("not the memory"));
        // The same file, with the memory for it, is read.
        QCOMPARE(KeptChangesFile::load(path, &runs), KeptChangesFile::Loaded::Read);
        QCOMPARE(runs.value(0).changes.size(), 1);
    }
};

QTEST_GUILESS_MAIN(tst_KeptChangesFile)
#include "tst_KeptChangesFile.moc"
