#include "data/backup.h"
#include "data/connection.h"
#include "data/copy.h"
#include "data/deletion.h"
#include "data/dialect.h"
#include "data/location.h"
#include "data/rounds.h"
#include "reports/csv.h"
#include "sampledata.h"

#include "pgserver.h"
#include "data/csv.h"
#include "testmain.h"
#include "testsupport.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

using namespace parlog;

namespace {

const rounds::Filter kEverything{
    {}, {}, {}, QStringLiteral("1900-01-01"), QStringLiteral("2100-01-01")};

qint64 count(const QString& location, const QString& table = QStringLiteral("score"))
{
    Connection c(location);
    if (!c.open(Connection::Check::Full, Connection::Missing::Refuse))
        return -1;
    return sql::value(c, QStringLiteral("SELECT count(*) FROM %1").arg(table)).valueOr(-1).toLongLong();
}

// A sample register with one leaf page of the rounds damaged.
QString damagedSample(const QTemporaryDir& dir)
{
    const QString path = dir.filePath(QStringLiteral("damaged.mdb"));
    tools::SampleSizes sizes;
    sizes.rounds = 5000;
    if (!tools::writeSampleDatabase(path, sizes).isEmpty() || !test::damageARoundsPage(path))
        return {};
    return path;
}

} // namespace

// What must never happen to a register: a damaged page read as the end of a table, a
// copy that stops half way looking whole, a backup named that is not there, a round
// deleted that no copy holds, a restore that doubles, a password shown.
class TestSafety : public QObject {
    Q_OBJECT
private Q_SLOTS:
    void aDamagedPageIsAnError_data();
    void aDamagedPageIsAnError();
    void aSourceThatIsNotThereIsRefused();
    void aCopyIsWholeOrNothing();
    void backupsKeepTheNewestTenByTime();
    void aBackupFolderOthersCanWriteIsRefused();
    void serverNamesMakeSafeFileNames_data();
    void serverNamesMakeSafeFileNames();
    void restoringTwiceAddsNothing();
    void csvNeverHandsASpreadsheetAFormula_data();
    void csvNeverHandsASpreadsheetAFormula();
    void passwordsAreNeverShown();
    void aDeletionTakesExactlyTheRoundsItCounted_data();
    void aDeletionTakesExactlyTheRoundsItCounted();
    void aFileWithoutItsTablesMayBeDamaged();
};

void TestSafety::aDamagedPageIsAnError_data()
{
    QTest::addColumn<QString>("path");
    for (const char* path : {"copy", "restore", "feed", "csv"})
        QTest::newRow(path) << QString::fromLatin1(path);
}

// Each way of reading rows stops with the damaged-file message instead of handing
// over the rows before the page as if they were all.
void TestSafety::aDamagedPageIsAnError()
{
    QFETCH(QString, path);
    QTemporaryDir dir;
    const QString damaged = damagedSample(dir);
    if (damaged.isEmpty())
        QSKIP("this SQLite has no dbstat table to find a page of the rounds by");
    const QString target = dir.filePath(QStringLiteral("target.mdb"));
    QString error;
    if (path == u"copy") {
        const auto copied = copyRegister(damaged, target);
        error = copied.error();
        QVERIFY(!copied);
        QVERIFY(!QFileInfo::exists(target));
        QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden).size(), 1);
    } else if (path == u"restore") {
        { Connection made(target); QVERIFY(made.open()); }
        const auto restored = restoreRounds(damaged, target);
        error = restored.error();
        QVERIFY(!restored);
        QCOMPARE(count(target), 0);
    } else {
        const auto fed = rounds::feed(Connection(damaged), kEverything, QStringLiteral("net"));
        QVERIFY2(fed, qPrintable(fed.error()));
        const report::DataSource source = report::DataSource::fed(*fed);
        if (path == u"feed") {
            int n = 0;
            while (source.hasRow(n))
                ++n;
            QVERIFY(n < 5000);
            error = source.readError();
        } else {
            const Status written = report::writeCsv(source, {QStringLiteral("net")}, target);
            error = written.error();
            QVERIFY(!written);
            QVERIFY(!QFileInfo::exists(target));
        }
    }
    QVERIFY2(error.contains(QStringLiteral("it is damaged")), qPrintable(error));
    QVERIFY(error.contains(QStringLiteral("damaged.mdb")));
}

void TestSafety::aSourceThatIsNotThereIsRefused()
{
    QTemporaryDir dir;
    const QString typo = dir.filePath(QStringLiteral("typo.mdb"));
    const QString target = dir.filePath(QStringLiteral("out.mdb"));
    const auto copied = copyRegister(typo, target);
    QVERIFY(!copied);
    QVERIFY(copied.error().contains(QStringLiteral("typo.mdb\": there is no such file")));
    { Connection made(target); QVERIFY(made.open()); }
    const auto restored = restoreRounds(typo, target);
    QVERIFY(!restored);
    QVERIFY(restored.error().contains(QStringLiteral("there is no such file")));
    QCOMPARE(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"out.mdb"});
}

// Onto a server in one transaction, into a file under another name: a copy that
// fails in its last table leaves an empty database, or no file.
void TestSafety::aCopyIsWholeOrNothing()
{
    QTemporaryDir dir;
    const QString damaged = damagedSample(dir);
    if (damaged.isEmpty())
        QSKIP("this SQLite has no dbstat table to find a page of the rounds by");
    const QString file = dir.filePath(QStringLiteral("copy.mdb"));
    QVERIFY(!copyRegister(damaged, file));
    QVERIFY(!QFileInfo::exists(file));
    // A good copy lands whole, and a second one into it is refused.
    tools::SampleSizes sizes;
    sizes.rounds = 300;
    const QString good = dir.filePath(QStringLiteral("good.mdb"));
    QCOMPARE(tools::writeSampleDatabase(good, sizes), QString());
    PARLOG_VERIFY_OK(copyRegister(good, file));
    QCOMPARE(count(file), 300);
    QVERIFY(!copyRegister(good, file));
    QCOMPARE(count(file), 300);

    PARLOG_NEEDS_SERVER(server);
    const auto failed = copyRegister(damaged, server);
    QVERIFY(!failed);
    QVERIFY2(failed.error().contains(QStringLiteral("holds no row")), qPrintable(failed.error()));
    for (const QString& table : QStringList{"player", "courses", "division", "score"})
        QCOMPARE(count(server, table), 0);
    PARLOG_VERIFY_OK(copyRegister(good, server));
    QCOMPARE(count(server), 300);
}

void TestSafety::backupsKeepTheNewestTenByTime()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("parlog.mdb"));
    Connection c(path);
    QVERIFY(c.open());
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("backups")));
    const QDir backups(dir.filePath(QStringLiteral("backups")));
    // Ten copies whose names carry a later date, written an hour ago and before, and
    // a file of the user's own.
    const QDateTime now = QDateTime::currentDateTime();
    for (int i = 0; i < 10; ++i) {
        QFile copy(backups.filePath(QStringLiteral("parlog-2099%1-120000-000.mdb").arg(1010 + i)));
        QVERIFY(copy.open(QIODevice::WriteOnly));
        copy.setFileTime(now.addSecs(-3600 * (i + 1)), QFileDevice::FileModificationTime);
    }
    QFile mine(backups.filePath(QStringLiteral("parlog-notes.mdb")));
    QVERIFY(mine.open(QIODevice::WriteOnly));
    mine.setFileTime(now.addYears(-3), QFileDevice::FileModificationTime);
    mine.close();
    const auto made = backupRegister(c);
    PARLOG_VERIFY_OK(made);
    QVERIFY(QFileInfo::exists(*made));
    QVERIFY(mine.exists());
    // The oldest written went, whatever its name.
    QVERIFY(!backups.exists(QStringLiteral("parlog-20991019-120000-000.mdb")));
    QCOMPARE(backups.entryList(QDir::Files).size(), 11);
}

void TestSafety::aBackupFolderOthersCanWriteIsRefused()
{
    QTemporaryDir dir;
    Connection c(dir.filePath(QStringLiteral("parlog.mdb")));
    QVERIFY(c.open());
    const QString link = dir.filePath(QStringLiteral("backups"));
    // A link that points nowhere is named as one.
    QVERIFY(QFile::link(dir.filePath(QStringLiteral("gone")), link));
    auto made = backupRegister(c);
    QVERIFY(!made);
    QVERIFY2(made.error().contains(QStringLiteral("is a link to")) &&
                 made.error().contains(QStringLiteral("which does not exist")),
             qPrintable(made.error()));
    // A link to a folder anyone may write in holds nothing of ours.
    const QString open = dir.filePath(QStringLiteral("gone"));
    QVERIFY(QDir().mkdir(open));
    QVERIFY(::chmod(QFile::encodeName(open).constData(), 0777) == 0);
    made = backupRegister(c);
    QVERIFY(!made);
    QVERIFY2(made.error().contains(QStringLiteral("can be written by other users")),
             qPrintable(made.error()));
    QCOMPARE(QDir(open).entryList(QDir::Files | QDir::Hidden).size(), 0);
    // A sticky folder lets nobody delete what is ours.
    QVERIFY(::chmod(QFile::encodeName(open).constData(), 01777) == 0);
    PARLOG_VERIFY_OK(backupRegister(c));
}

void TestSafety::serverNamesMakeSafeFileNames_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QString>("stem");
    QTest::newRow("plain") << "parlog" << "parlog";
    QTest::newRow("up and out") << "../../../../elsewhere/x" << "____________elsewhere_x";
    QTest::newRow("slash") << "club/2024" << "club_2024";
    QTest::newRow("hidden") << ".club" << "_club";
    QTest::newRow("empty") << "" << "club";
}

void TestSafety::serverNamesMakeSafeFileNames()
{
    QFETCH(QString, name);
    QFETCH(QString, stem);
    QCOMPARE(safeFileStem(name), stem);
}

// A backup taken before a deletion on a file is the whole register: restoring it, or
// restoring twice, adds only what is missing. A round without a date is named.
void TestSafety::restoringTwiceAddsNothing()
{
    QTemporaryDir dir;
    tools::SampleSizes sizes;
    sizes.rounds = 400;
    const QString backup = dir.filePath(QStringLiteral("backup.mdb"));
    const QString target = dir.filePath(QStringLiteral("parlog.mdb"));
    QCOMPARE(tools::writeSampleDatabase(backup, sizes), QString());
    QVERIFY(QFile::copy(backup, target));
    {
        Connection c(target);
        QVERIFY(c.open());
        QVERIFY(sql::run(c, QStringLiteral("DELETE FROM score WHERE rowid % 4 = 0")));
        Connection b(backup);
        QVERIFY(b.open());
        QVERIFY(sql::run(b, QStringLiteral("UPDATE score SET strdate = NULL WHERE rowid = 3")));
    }
    const auto first = restoreRounds(backup, target);
    PARLOG_VERIFY_OK(first);
    QCOMPARE(first->restored, 100);
    QCOMPARE(first->alreadyThere, 299); // round 3 is in the target with its date
    QCOMPARE(first->notRestored.size(), 1);
    QVERIFY(first->notRestored[0].contains(QStringLiteral("has no date")));
    const auto second = restoreRounds(backup, target);
    PARLOG_VERIFY_OK(second);
    QCOMPARE(second->restored, 0);
    QCOMPARE(second->alreadyThere, 399);
    QCOMPARE(count(target), 400);
}

void TestSafety::csvNeverHandsASpreadsheetAFormula_data()
{
    QTest::addColumn<QVariant>("value");
    QTest::addColumn<QString>("field");
    QTest::newRow("equals") << QVariant("=HYPERLINK(\"x\")") << "'=HYPERLINK(\"x\")";
    QTest::newRow("at") << QVariant("@SUM(1+1)*cmd|' /C calc'!A0") << "'@SUM(1+1)*cmd|' /C calc'!A0";
    QTest::newRow("sum") << QVariant("-2+3") << "'-2+3";
    QTest::newRow("plus") << QVariant("+353 1 234") << "'+353 1 234";
    QTest::newRow("tab") << QVariant("\tx") << "'\tx";
    QTest::newRow("return") << QVariant("\rx") << "'\rx";
    QTest::newRow("negative text number") << QVariant("-3") << "-3";
    QTest::newRow("negative number") << QVariant(-3) << "-3";
    QTest::newRow("name") << QVariant("O'Brien") << "O'Brien";
}

void TestSafety::csvNeverHandsASpreadsheetAFormula()
{
    QFETCH(QVariant, value);
    QFETCH(QString, field);
    QCOMPARE(csv::field(value), field);
}

void TestSafety::passwordsAreNeverShown()
{
    const QString address = QStringLiteral("postgresql://parlog:clubpw@127.0.0.1:1/club");
    QCOMPARE(serverAddress(address)->password, QStringLiteral("clubpw"));
    QCOMPARE(shownLocation(address), QStringLiteral("postgresql://parlog@127.0.0.1:1/club"));
    QCOMPARE(withoutPassword(address), QStringLiteral("postgresql://parlog@127.0.0.1:1/club"));
    // Nobody listens on port 1: the failure names the server, not the password.
    Connection c(address);
    const Status opened = c.open();
    QVERIFY(!opened);
    QVERIFY2(!opened.error().contains(QStringLiteral("clubpw")), qPrintable(opened.error()));
    QVERIFY(opened.error().contains(QStringLiteral("postgresql://parlog@127.0.0.1:1/club")));
    const auto copied = copyRegister(address, QStringLiteral("/nonexistent/x.mdb"));
    QVERIFY(!copied.error().contains(QStringLiteral("clubpw")));
}

void TestSafety::aDeletionTakesExactlyTheRoundsItCounted_data()
{
    QTest::addColumn<QString>("engine");
    QTest::newRow("sqlite") << QStringLiteral("sqlite");
    QTest::newRow("postgresql") << QStringLiteral("postgresql");
}

// Between the count and the deletion another PC edits a counted round, deletes one and
// saves a new card that matches: the copy holds the edited round as it went, the new
// card stays, and the one already gone is said.
void TestSafety::aDeletionTakesExactlyTheRoundsItCounted()
{
    QFETCH(QString, engine);
    QTemporaryDir dir;
    QString location = dir.filePath(QStringLiteral("parlog.mdb"));
    if (engine != u"sqlite") {
        PARLOG_NEEDS_SERVER(server);
        location = server;
    }
    tools::SampleSizes sizes;
    sizes.rounds = 200;
    const QString sample = dir.filePath(QStringLiteral("sample.mdb"));
    QCOMPARE(tools::writeSampleDatabase(sample, sizes), QString());
    if (engine == u"sqlite")
        QVERIFY(QFile::rename(sample, location));
    else
        PARLOG_VERIFY_OK(copyRegister(sample, location));
    Connection mine(location);
    QVERIFY(mine.open());
    const auto doomed = roundsToDelete(mine, kEverything);
    PARLOG_VERIFY_OK(doomed);
    QCOMPARE(doomed->keys.size(), 200);
    {
        Connection other(location);
        QVERIFY(other.open());
        const QString key = other.dialect().roundKey();
        QVERIFY(sql::run(other, QStringLiteral("UPDATE score SET comment = 'edited' WHERE %1 = ?")
                                    .arg(key),
                         {doomed->keys[0]}));
        QVERIFY(sql::run(other, QStringLiteral("DELETE FROM score WHERE %1 = ?").arg(key),
                         {doomed->keys[1]}));
        QVERIFY(sql::run(other, QStringLiteral("INSERT INTO score(playerID, strdate, comment) "
                                               "VALUES ('Late', '2004-01-01', 'new')")));
    }
    const auto done = deleteRounds(mine, *doomed);
    PARLOG_VERIFY_OK(done);
    QCOMPARE(done->deleted, 199);
    QCOMPARE(done->leftAlone, 1);
    QCOMPARE(count(location), 1);
    QCOMPARE(sql::value(mine, QStringLiteral("SELECT comment FROM score")).valueOr({}).toString(),
             QStringLiteral("new"));
    Connection copy(done->backup);
    QVERIFY(copy.open());
    QCOMPARE(sql::value(copy, QStringLiteral("SELECT count(*) FROM score WHERE comment = 'edited'"))
                 .valueOr({})
                 .toInt(),
             1);
    QCOMPARE(QFileInfo(done->backup).permissions() & 0x0077, 0);
}

void TestSafety::aFileWithoutItsTablesMayBeDamaged()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("parlog.mdb"));
    {
        Connection c(path);
        QVERIFY(c.open());
    }
    // Four bytes of the first page's tree header, after the 100-byte file header.
    QFile file(path);
    QVERIFY(file.open(QIODevice::ReadWrite) && file.seek(100));
    QCOMPARE(file.write(QByteArray(4, '\xA5')), 4);
    file.close();
    Connection c(path);
    const Status opened = c.open();
    QVERIFY(!opened);
    QVERIFY2(opened.error().contains(QStringLiteral("may be damaged")) ||
                 opened.error().contains(QStringLiteral("it is damaged")),
             qPrintable(opened.error()));
}

PARLOG_TEST(TestSafety)
#include "tst_safety.moc"
