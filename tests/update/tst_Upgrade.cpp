/*
 * Runs update checks against a local HTTP server and compares the dialog each one ends in, the
 * marks it leaves and the requests it sent. Upgrade and StdUpgradeManager are shared instances
 * that outlive a test, so init() sets their version, address, marks and timeout again before every
 * test and every data row. Dialog answers are queued by class name before a check starts, and the
 * list of answered dialogs afterwards tells what was shown.
 */
#include "tests/support/LocalHttpServer.h"
#include "update/StdUpgradeManager.h"
#include "update/Upgrade.h"
#include "update/UpgradeBaseDialog.h"

#include <QtTest>

#include <memory>

using testsupport::LocalHttpServer;

namespace {

// Every dialog a check may end in is answered, so none blocks: the required update with the
// Escape it refuses, the others with their close cross.
void dismissEveryOutcome()
{
    UpgradeBaseDialog::setNextAnswer("UpgradeForceDlg", UpgradeBaseDialog::Dismiss);
    for (const char *name : { "UpgradeDlg", "UpgradeLatestVersion", "UpgradeNetFailDlg" })
        UpgradeBaseDialog::setNextAnswer(name, UpgradeBaseDialog::CloseButton);
}

// The checking dialog is a step on the way, not a result. Taking it out lets all modes be compared
// with the same expected dialog; the others keep their order.
QStringList outcomeDialogs()
{
    QStringList shown = UpgradeBaseDialog::answeredDialogs();
    shown.removeAll(QStringLiteral("UpgradeChecking"));
    return shown;
}

} // namespace

class tst_Upgrade : public QObject
{
    Q_OBJECT

private:
    // New for each test and data row, so the request count starts from zero and no reply is left
    // from the run before.
    std::unique_ptr<LocalHttpServer> m_server;

private slots:
    void init()
    {
        m_server.reset(new LocalHttpServer);
        QVERIFY(m_server->listen());
        StdUpgradeManager *settings = StdUpgradeManager::instance();
        // The manifests below are measured against this version: 3.1.0 and 3.0.1 are newer, 3.0.0
        // is equal and 2.0.0 is older.
        settings->setAppVersion(QStringLiteral("3.0.0"));
        settings->setUpgradeJsonUrl(m_server->baseUrl() + "/updates/lumtrel-win.json");
        Upgrade::instance()->setSilent(false);
        Upgrade::instance()->setClosedByUser(false);
        // The stall rows of outcomes() shorten this timeout, and the shared instance would keep
        // the short one.
        Upgrade::instance()->setTransferTimeoutMs(Upgrade::kTransferTimeoutMs);
        // Clearing has to come first, or it would drop the answers that dismissEveryOutcome()
        // queues.
        UpgradeBaseDialog::clearAnswers();
        dismissEveryOutcome();
    }
    void cleanup()
    {
        UpgradeBaseDialog::clearAnswers();
        m_server.reset();
    }

    // Together the rows fix the rule: parts are compared as numbers from left to right, the first
    // difference decides, a part that is no number counts as 0, and versions with different
    // numbers of parts are never newer.
    void versionRule_data()
    {
        QTest::addColumn<QString>("remote");
        QTest::addColumn<QString>("local");
        QTest::addColumn<bool>("newer");
        QTest::newRow("minor step") << "3.1.0"
                                    << "3.0.0" << true;
        // As text, "3.0.10" would sort before "3.0.9", because 1 comes before 9.
        QTest::newRow("numbers, not text") << "3.0.10"
                                           << "3.0.9" << true;
        QTest::newRow("equal") << "3.0.0"
                               << "3.0.0" << false;
        QTest::newRow("older") << "2.9.9"
                               << "3.0.0" << false;
        // If the missing part were read as 0, 3.1.0 would beat 3.0.0; the differing number of
        // parts rules that out.
        QTest::newRow("fewer parts") << "3.1"
                                     << "3.0.0" << false;
        QTest::newRow("more parts") << "3.1.0.0"
                                    << "3.0.0" << false;
        // Reads as 3.0.1 against 3.0.1, which is equal and so not newer.
        QTest::newRow("empty part is 0") << "3..1"
                                         << "3.0.1" << false;
        // "0-beta" is no number and counts as 0, so both sides are 3.1.0.
        QTest::newRow("suffix makes the part 0") << "3.1.0-beta"
                                                 << "3.1.0" << false;
        // "v4" counts as 0, and 0 against 3 is older, however large the digit after the letter.
        QTest::newRow("letter first") << "v4.0.0"
                                      << "3.0.0" << false;
        QTest::newRow("no version against one part") << ""
                                                     << "0" << false;
        QTest::newRow("later part decides after equal") << "3.0.1"
                                                        << "3.0.0" << true;
        // The later parts, 0.0 against 9.9, must not outweigh the first one.
        QTest::newRow("earlier part decides") << "4.0.0"
                                              << "3.9.9" << true;
    }
    void versionRule()
    {
        QFETCH(QString, remote);
        QFETCH(QString, local);
        QFETCH(bool, newer);
        QCOMPARE(Upgrade::isNewerVersion(remote, local), newer);
    }

    // A manifest (or a failure) against each way a check runs: which dialog opens, and the
    // marks it leaves.
    void outcomes_data()
    {
        QTest::addColumn<QString>("reply");
        QTest::addColumn<QByteArray>("body");
        QTest::addColumn<QString>("mode");
        QTest::addColumn<QString>("dialog");

        // Here outcome is what the reply means by itself; the loop below turns it into the dialog
        // expected in each mode.
        struct Row
        {
            const char *name;
            const char *reply;
            QByteArray body;
            const char *outcome; // newer, forced, none, failed
        };
        // Forcing matters only for a newer version, as the equal row shows, and only as a JSON
        // boolean: the text "true" gives the ordinary dialog.
        const QList<Row> rows {
            { "newer", "200",
                "{\"version\":\"3.1.0\",\"remark\":\"<b>new</b>\",\"forceUpdate\":false}",
                "newer" },
            { "equal", "200", "{\"version\":\"3.0.0\",\"forceUpdate\":true}", "none" },
            { "older", "200", "{\"version\":\"2.0.0\"}", "none" },
            { "forced", "200", "{\"version\":\"3.0.1\",\"forceUpdate\":true}", "forced" },
            { "forced as text", "200", "{\"version\":\"3.0.1\",\"forceUpdate\":\"true\"}",
                "newer" },
            { "members missing", "200", "{\"other\":1}", "none" },
            { "not JSON", "200", "<html>hello</html>", "failed" },
            { "not an object", "200", "[1,2,3]", "failed" },
            { "redirect", "302", "moved here", "failed" },
            { "not found", "404", "nothing here", "failed" },
            { "stall", "stall", "", "failed" },
        };
        // Each reply is tried in four modes, so the 11 replies make 44 runs.
        for (const Row &row : rows) {
            const QString outcome = QString::fromLatin1(row.outcome);
            const QString newer = outcome == "forced" ? "UpgradeForceDlg" : "UpgradeDlg";
            const bool found = outcome == "newer" || outcome == "forced";
            const QString onRequest = found ? newer
                : outcome == "none"         ? QStringLiteral("UpgradeLatestVersion")
                                            : QStringLiteral("UpgradeNetFailDlg");
            // A silent check speaks up only when it found an update. Being up to date or failing
            // leaves no dialog, written as an empty name.
            QTest::addRow("%s, silent", row.name)
                << row.reply << row.body << "silent" << (found ? newer : QString());
            QTest::addRow("%s, on request", row.name)
                << row.reply << row.body << "request" << onRequest;
            // Closing the checking dialog with its cross holds back only a found update; the
            // up-to-date and failure dialogs still appear.
            QTest::addRow("%s, cancelled", row.name)
                << row.reply << row.body << "cancelled" << (found ? QString() : onRequest);
            // Escape on the checking dialog does not count as cancelling, so the result is the
            // same as on request.
            QTest::addRow("%s, Escape", row.name) << row.reply << row.body << "escape" << onRequest;
        }
    }
    void outcomes()
    {
        QFETCH(QString, reply);
        QFETCH(QByteArray, body);
        QFETCH(QString, mode);
        QFETCH(QString, dialog);

        // Captured by value, because the handler runs later, when a request comes in.
        m_server->setHandler([=](const LocalHttpServer::Request &) {
            if (reply == "stall")
                return LocalHttpServer::stall();
            // A redirect needs a target instead of a body, so it is built apart and given its body
            // afterwards. The other replies are plain status codes, for example "404" to 404.
            LocalHttpServer::Reply r = reply == "302"
                ? LocalHttpServer::redirect("/elsewhere.json")
                : LocalHttpServer::answer(reply.toInt(), body);
            r.body = body;
            return r;
        });
        // Nothing ever answers a stalled request, so only the timeout can end it. 300 ms stays
        // well inside the 10 seconds allowed below.
        if (reply == "stall")
            Upgrade::instance()->setTransferTimeoutMs(300);
        // The user acts on the checking dialog as soon as it opens, before any reply.
        if (mode == "cancelled")
            UpgradeBaseDialog::setNextAnswer("UpgradeChecking", UpgradeBaseDialog::CloseButton);
        else if (mode == "escape")
            UpgradeBaseDialog::setNextAnswer("UpgradeChecking", UpgradeBaseDialog::Dismiss);

        Upgrade *upgrade = Upgrade::instance();
        if (mode == "silent") {
            StdUpgradeManager::instance()->silentUpgradeCheck();
            // A silent check returns while the request is still under way, so it must count as
            // checking here.
            QVERIFY(upgrade->isChecking());
        } else {
            StdUpgradeManager::instance()->showUpgradeCheck();
        }
        QTRY_VERIFY_WITH_TIMEOUT(!upgrade->isChecking(), 10000);

        QCOMPARE(outcomeDialogs(), dialog.isEmpty() ? QStringList() : QStringList { dialog });
        // The checking dialog is recorded only where an answer was queued for it. On request it
        // stays up unanswered until the check ends.
        QCOMPARE(UpgradeBaseDialog::answeredDialogs().contains("UpgradeChecking"),
            mode == "cancelled" || mode == "escape");
        // False even after a cancelled run: the check has to use up the mark, or it would carry
        // over to the next one.
        QCOMPARE(upgrade->isClosedByUser(), false);
        // The silent mark stays set only if a silent check opened a dialog: "newer, silent" leaves
        // it true, "equal, silent" false.
        QCOMPARE(upgrade->isSilent(), mode == "silent" && !dialog.isEmpty());
        // One request in every case also means that the redirect was not followed, since its
        // target lies on this same server and would be counted.
        QCOMPARE(m_server->requestCount(), 1);
        QCOMPARE(m_server->requests().at(0).header("content-type"), QByteArray("application/json"));
    }

    void manifestIsReadWhole()
    {
        // The version equals the local one, so no dialog is due, yet the members must still be
        // stored. The checksum comes back trimmed and in lower case, " ABCDEF " as "abcdef", the
        // unknown member is ignored, and the absent forceUpdate counts as false.
        m_server->setDefaultReply(LocalHttpServer::answer(200,
            "{\"version\":\"3.0.0\",\"date\":\"2026-12-01\",\"remark\":\"<p>notes</"
            "p>\",\"sha256\":\" ABCDEF \",\"extra\":[1]}"));
        StdUpgradeManager::instance()->silentUpgradeCheck();
        QTRY_VERIFY(!Upgrade::instance()->isChecking());
        Upgrade *upgrade = Upgrade::instance();
        QCOMPARE(upgrade->remoteVersion(), QStringLiteral("3.0.0"));
        QCOMPARE(upgrade->remoteDate(), QStringLiteral("2026-12-01"));
        QCOMPARE(upgrade->remark(), QStringLiteral("<p>notes</p>"));
        QCOMPARE(upgrade->installerSha256(), QStringLiteral("abcdef"));
        QVERIFY(!upgrade->isForceUpdate());
    }

    // Answers far larger than any manifest, plain, endless or packed, fail the check as they
    // arrive; a packed answer is never unpacked, since the manifest is asked for as it is.
    void oversizedManifestsFailTheCheck_data()
    {
        QTest::addColumn<QString>("kind"); // plain, endless, gzip
        QTest::addColumn<qint64>("size"); // of the unpacked body
        QTest::addColumn<QString>("dialog");
        // Taken from the class itself, so the two edge rows move along if the limit is changed.
        const qint64 limit = Upgrade::kMaxManifestBytes;
        QTest::newRow("at the limit") << "plain" << limit << "UpgradeDlg";
        QTest::newRow("just over the limit") << "plain" << limit + 1 << "UpgradeNetFailDlg";
        QTest::newRow("endless") << "endless" << qint64(0) << "UpgradeNetFailDlg";
        QTest::newRow("gzip, small when packed")
            << "gzip" << qint64(8) * 1024 * 1024 << "UpgradeNetFailDlg";
        QTest::newRow("gzip bomb") << "gzip" << qint64(200) * 1024 * 1024 << "UpgradeNetFailDlg";
    }
    void oversizedManifestsFailTheCheck()
    {
        QFETCH(QString, kind);
        QFETCH(qint64, size);
        QFETCH(QString, dialog);
        const QByteArray head = "{\"version\":\"3.1.0\",\"pad\":\"";
        const QByteArray tail = "\"}";
        // Makes the whole body exactly size bytes long. The head has 26 bytes and the tail 2, so 8
        // MiB, or 8388608, needs 8388580 spaces. The endless row does not use this value.
        const qint64 pad = size - head.size() - tail.size();
        LocalHttpServer::Reply reply;
        if (kind == "plain") {
            reply = LocalHttpServer::answer(200, head + QByteArray(pad, ' ') + tail);
        } else if (kind == "endless") {
            // Paced, so that a reader without a limit fills memory slowly enough to be seen.
            reply = LocalHttpServer::answer(200, head).inChunks(64 * 1024, 5).thenEndless(" ");
        } else {
            // Packed by the system's gzip, so the whole body never sits in this process.
            QProcess gzip;
            // The head and tail serve as printf formats inside single quotes, so they must not
            // contain a percent sign, a backslash or a single quote. tr turns the zero bytes into
            // spaces, which keeps the unpacked body valid JSON.
            gzip.start("sh",
                { "-c",
                    QString("{ printf '%1'; head -c %2 /dev/zero | tr '\\0' ' '; printf '%3'; } "
                            "| gzip -c -9")
                        .arg(QString::fromLatin1(head))
                        .arg(pad)
                        .arg(QString::fromLatin1(tail)) });
            QVERIFY(gzip.waitForFinished(120000));
            reply = LocalHttpServer::answer(200, gzip.readAllStandardOutput());
            // Makes sure the body really went out packed: deflate shrinks a run of equal bytes
            // about a thousand to one, so 200 MiB comes to roughly 200 KB.
            QVERIFY(reply.body.size() < 1024 * 1024);
            reply.header("Content-Encoding", "gzip");
        }
        m_server->enqueueReply(reply);
        StdUpgradeManager::instance()->showUpgradeCheck();
        QTRY_VERIFY_WITH_TIMEOUT(!Upgrade::instance()->isChecking(), 20000);
        QCOMPARE(outcomeDialogs(), QStringList { dialog });
        QCOMPARE(m_server->requestCount(), 1);
        // "identity" asks for an unpacked answer. The gzip rows play a server that packs it all
        // the same.
        QCOMPARE(m_server->requests().at(0).header("accept-encoding"), QByteArray("identity"));
    }

    void refusedAddressFailsTheCheck_data()
    {
        QTest::addColumn<QString>("address");
        // Names under .invalid never resolve, so even an attempted request would reach no host.
        QTest::newRow("plain http elsewhere") << "http://example.invalid/updates.json";
        QTest::newRow("a file") << "file:///etc/hostname";
        QTest::newRow("empty") << "";
    }
    void refusedAddressFailsTheCheck()
    {
        QFETCH(QString, address);
        StdUpgradeManager::instance()->setUpgradeJsonUrl(address);
        StdUpgradeManager::instance()->showUpgradeCheck();
        // Checked without waiting: a refused address must end the check within the call itself.
        QVERIFY(!Upgrade::instance()->isChecking());
        QCOMPARE(outcomeDialogs(), QStringList { "UpgradeNetFailDlg" });
    }

    void silentCheckInFlightShowsItsOutcomeWhenAsked()
    {
        m_server->setDefaultReply(LocalHttpServer::answer(200, "{\"version\":\"3.0.0\"}"));
        // Queued only as a trap: if a checking dialog did open, it would be answered and turn up
        // in the full list compared below.
        UpgradeBaseDialog::setNextAnswer("UpgradeChecking", UpgradeBaseDialog::Dismiss);
        StdUpgradeManager::instance()->silentUpgradeCheck();
        StdUpgradeManager::instance()->showUpgradeCheck(); // no checking dialog: one is in flight
        QTRY_VERIFY(!Upgrade::instance()->isChecking());
        // The silent check alone would end quietly on an equal version. Asking while it runs makes
        // it report, with one request serving both calls.
        QCOMPARE(UpgradeBaseDialog::answeredDialogs(), QStringList { "UpgradeLatestVersion" });
        QCOMPARE(m_server->requestCount(), 1);
    }

    void cancelMarkLeftOverDoesNotSwallowTheNextUpdate()
    {
        m_server->setDefaultReply(LocalHttpServer::answer(200, "{\"version\":\"3.1.0\"}"));
        // Stands for a mark left by an earlier cancel. The new check has to reset it, or the
        // update would be held back as in the cancelled rows of outcomes().
        Upgrade::instance()->setClosedByUser(true);
        StdUpgradeManager::instance()->showUpgradeCheck();
        // There is no wait before this line, so showUpgradeCheck() must not return until the
        // outcome dialog has been answered.
        QCOMPARE(outcomeDialogs(), QStringList { "UpgradeDlg" });
    }
};

QTEST_MAIN(tst_Upgrade)
#include "tst_Upgrade.moc"
