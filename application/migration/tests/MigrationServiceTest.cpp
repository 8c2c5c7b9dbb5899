/*
 * Drives a MigrationService over marker files in a temporary data folder and checks which
 * migrators it calls, what it reports through finished and what it leaves on disk. The fixture
 * points the platform data location at that folder, opens a JsonStorage below it and gives its
 * fake migrators one shared call list, so a test can compare the exact order of calls. The fakes
 * answer through a zero timer, so a pass that calls them needs a running event loop, which the
 * waiting signal spy supplies. Marker files are planted before a call and read back after it, with
 * the clock sampled in between to recognise times taken during the run.
 */
#include "migration/MigrationService.h"
#include "ApplicationPathsTestAccess.h"

#include "core/ApplicationPaths.h"
#include "core/NotificationService.h"
#include "core/StorageProvider.h"
#include "json_storage/JsonStorage.h"

#include "testing/TempDir.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QSignalSpy>
#include <QTimer>

#include <gtest/gtest.h>

#include <sys/stat.h>

using migration::services::MigrationService;

namespace {

// The provider is handed over as a function address and can capture nothing, so the folder of the
// running test lives at namespace scope. SetUp has to fill it before it installs the provider.
QString g_dataRoot;
QString dataRoot() { return g_dataRoot; }

// Answers later, through the parent's event loop, as the real migrators do.
class FakeMigrator : public QObject, public common::interfaces::migration::MigratorImplInterface {
    Q_OBJECT
    Q_INTERFACES(common::interfaces::migration::MigratorImplInterface)
public:
    // The call list is borrowed and must outlive the migrator; the fixture's member does, since
    // the services are locals of the test bodies.
    FakeMigrator(int id, QList<QString>* calls, bool result = true) : m_id(id), m_calls(calls), m_result(result) {}
    int id() const override { return m_id; }
    void migrateIfNeeded(QObject* parent, std::function<void(bool)> done, QUuid project) override
    {
        // Recorded before the answer is posted, so a migrator that answers false still shows up.
        // Id 13 is noted as "13" in a storage pass and as "13:p" in a project run.
        m_calls->append(QString::number(m_id) + (project.isNull() ? "" : ":p"));
        const bool result = m_result;
        // The lambda holds copies only, so it does not touch the migrator when it fires. With
        // parent as the timer's context, the answer is dropped if parent is destroyed first.
        QTimer::singleShot(0, parent, [done, result] { done(result); });
    }

private:
    int m_id;
    QList<QString>* m_calls;
    bool m_result;
};

QByteArray readAll(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened reads like an empty one; tests that must tell the two apart ask
    // QFileInfo::exists.
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

void writeText(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    // A failed assertion leaves only this helper, not the calling test. The file is opened without
    // text mode, so "\r\n" in a case reaches the disk unchanged.
    ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
    f.write(text);
}

class MigrationServiceTest : public tillora::testing::TempDirTest {
protected:
    void SetUp() override
    {
        g_dataRoot = QString::fromStdString(tempDir.path().string());
        ApplicationPathsTestAccess::setPlatformDataLocationProvider(&dataRoot);
        // The closing slash is needed: the tests append names such as ".migration" directly.
        storageFolder = g_dataRoot + "/DBS/user/DB/";
        auto* storage = new json_storage::JsonStorage(0);
        ASSERT_TRUE(storage->open(storageFolder));
        StorageProvider::setStorage(storage);
    }
    void TearDown() override { StorageProvider::setStorage(nullptr); }

    // Runs one call and waits for its finished signal.
    QList<QVariant> run(MigrationService& service, const std::function<void()>& call)
    {
        // The spy has to exist before the call, because finished may be emitted inside it, as it
        // is for a refused call.
        QSignalSpy spy(&service, &MigrationService::finished);
        call();
        // If the signal has already come, waiting for another would only use up the five seconds.
        if (spy.isEmpty())
            spy.wait(5000);
        EXPECT_EQ(spy.count(), 1);
        return spy.isEmpty() ? QList<QVariant>() : spy.takeFirst();
    }

    void add(MigrationService& service, int id, bool result = true)
    {
        service.addMigrator(std::make_shared<FakeMigrator>(id, &calls, result));
    }

    QString storageFolder;
    QList<QString> calls;
};

} // namespace

// The entries of a marker file as the service writes them: "<id>|<seconds>" per line.
QMap<int, qint64> writtenMarkers(const QByteArray& text)
{
    QMap<int, qint64> markers;
    for (const QByteArray& line : text.split('\n')) {
        if (line.isEmpty())
            continue;
        // A line without a separator fails the size check, and value() then yields 0 for the
        // absent part instead of reading past the end.
        const QList<QByteArray> parts = line.split('|');
        EXPECT_EQ(parts.size(), 2) << line.constData();
        markers.insert(parts.value(0).toInt(), parts.value(1).toLongLong());
    }
    return markers;
}

// The user's marker file is read leniently and written back whole by a storage pass; the moment
// of reading stands for an id without seconds.
TEST_F(MigrationServiceTest, MarkerFilesAreReadLenientlyAndWrittenBackInIdOrder)
{
    constexpr qint64 kNow = -1; // an entry read without seconds: the moment of reading
    struct Case {
        QByteArray text;
        QMap<int, qint64> expected;
    };
    // An empty line counts as an entry with id 0 and no seconds, while "x|y" has a seconds part
    // that reads as 0. Of two entries for id 30 the first one stands.
    const QList<Case> cases = {
        {"13|1700000000\n", {{13, 1700000000}}},
        {"13|1700000000\r\n25|5\r\n", {{13, 1700000000}, {25, 5}}}, // written on Windows
        {"13\n", {{13, kNow}}},
        {"28|99|extra\n", {{28, 99}}},
        {"\n", {{0, kNow}}},
        {"x|y\n", {{0, 0}}},
        {"30|1\n30|2\n", {{30, 1}}},
        {"31|7", {{31, 7}}}, // no final terminator
    };
    for (const Case& c : cases) {
        MigrationService service;
        // Id 99 occurs in none of the texts, so each pass has one migrator to run and record;
        // take(99) below removes it again before the comparison.
        add(service, 99);
        writeText(storageFolder + ".migration", c.text);
        const qint64 before = QDateTime::currentSecsSinceEpoch();
        EXPECT_EQ(run(service, [&] { service.migrateUserStorage(); }), (QList<QVariant>{QUuid(), true}));
        QMap<int, qint64> written = writtenMarkers(readAll(storageFolder + ".migration"));
        EXPECT_GE(written.take(99), before) << c.text.constData();
        // A time taken during the run cannot be predicted, so it is folded into kNow when the case
        // expects that. Fixed times are compared as read: "25|5" must come back as 5.
        for (auto it = written.begin(); it != written.end(); ++it)
            if (c.expected.value(it.key()) == kNow && it.value() >= before)
                it.value() = kNow;
        EXPECT_EQ(written, c.expected) << c.text.constData();
    }
    // Every id recorded: nothing runs, and the file comes back in ascending id order.
    MigrationService service;
    add(service, 13);
    writeText(storageFolder + ".migration", "31|2\n13|1\n");
    EXPECT_EQ(run(service, [&] { service.migrateUserStorage(); }), (QList<QVariant>{QUuid(), true}));
    EXPECT_EQ(readAll(storageFolder + ".migration"), "13|1\n31|2\n");
}

TEST_F(MigrationServiceTest, EmptyRegistryFinishesAtOnceAndTouchesNoFile)
{
    MigrationService service;
    // A storage pass reports a null id and a project run the id it was given, which lets a
    // listener tell them apart.
    EXPECT_EQ(run(service, [&] { service.migrateUserStorage(); }), (QList<QVariant>{QUuid(), true}));
    const QUuid project = QUuid::createUuid();
    EXPECT_EQ(run(service, [&] { service.migrateProject(project); }), (QList<QVariant>{project, true}));
    EXPECT_FALSE(QFileInfo::exists(storageFolder + ".migration"));
}

TEST_F(MigrationServiceTest, StoragePassRunsOnlyUnrecordedMigratorsAndRecordsThem)
{
    MigrationService service;
    // Registered out of order on purpose: the calls must come in ascending id order.
    for (int id : {31, 13, 28, 25, 30})
        add(service, id);
    add(service, 30, false); // a second migrator with id 30 is never called
    // Three marker files are merged. This one outranks the later 25|999 and 13|555, and 28 comes
    // from the last file, so 30 and 31 are left to run.
    writeText(g_dataRoot + "/DBS/.migration", "13|100\n25|200\n");
    writeText(storageFolder + ".usermigration", "25|999\n");
    writeText(storageFolder + ".migration", "28\r\n13|555\r\n");
    const qint64 before = QDateTime::currentSecsSinceEpoch();
    EXPECT_EQ(run(service, [&] { service.migrateUserStorage(); }), (QList<QVariant>{QUuid(), true}));
    EXPECT_EQ(calls, (QList<QString>{"30", "31"}));
    const QMap<int, qint64> written = writtenMarkers(readAll(storageFolder + ".migration"));
    EXPECT_EQ(written.keys(), (QList<int>{13, 25, 28, 30, 31}));
    EXPECT_EQ(written[13], 100); // the first file naming an id keeps its time
    EXPECT_EQ(written[25], 200);
    EXPECT_GE(written[28], before); // an id alone gets the moment of reading
    EXPECT_GE(written[30], before);
    EXPECT_FALSE(readAll(storageFolder + ".migration").contains('\r'));
    // The markers are the user's alone like the store beside them, whatever the umask.
    struct stat markers {};
    ASSERT_EQ(::stat(QFile::encodeName(storageFolder + ".migration").constData(), &markers), 0);
    EXPECT_EQ(markers.st_mode & 0777, 0600u) << "written by the test with the umask's mode first";
    EXPECT_EQ(readAll(g_dataRoot + "/DBS/.migration"), "13|100\n25|200\n");

    // Everything recorded now: the next pass calls nobody.
    calls.clear();
    EXPECT_EQ(run(service, [&] { service.migrateUserStorage(); }), (QList<QVariant>{QUuid(), true}));
    EXPECT_TRUE(calls.isEmpty());
}

TEST_F(MigrationServiceTest, FailureStopsTheChainAndKeepsTheMarkers)
{
    MigrationService service;
    add(service, 13);
    add(service, 30, false);
    add(service, 31);
    writeText(storageFolder + ".migration", "25|1\n");
    EXPECT_EQ(run(service, [&] { service.migrateUserStorage(); }), (QList<QVariant>{QUuid(), false}));
    EXPECT_EQ(calls, (QList<QString>{"13", "30"}));
    // Markers are written only after a complete pass: 13 succeeded here but is not recorded.
    EXPECT_EQ(readAll(storageFolder + ".migration"), "25|1\n");
    // The service is idle again: a project run is accepted.
    calls.clear();
    const QUuid project = QUuid::createUuid();
    EXPECT_EQ(run(service, [&] { service.migrateProject(project); }), (QList<QVariant>{project, false}));
    EXPECT_EQ(calls, (QList<QString>{"13:p", "30:p"}));
}

TEST_F(MigrationServiceTest, ProjectRunCallsEveryMigratorAndWritesNothing)
{
    MigrationService service;
    add(service, 31);
    add(service, 13);
    // Both ids are recorded, yet both are called below, because a project run takes no notice of
    // the markers.
    writeText(storageFolder + ".migration", "13|1\n31|2\n");
    const QUuid project = QUuid::createUuid();
    EXPECT_EQ(run(service, [&] { service.migrateProject(project); }), (QList<QVariant>{project, true}));
    EXPECT_EQ(calls, (QList<QString>{"13:p", "31:p"}));
    EXPECT_EQ(readAll(storageFolder + ".migration"), "13|1\n31|2\n");
}

TEST_F(MigrationServiceTest, SecondCallWhileRunningIsRefused)
{
    MigrationService service;
    add(service, 13);
    QSignalSpy spy(&service, &MigrationService::finished);
    const QUuid project = QUuid::createUuid();
    // Still pending when the next call is made, since the fake answers only once the event loop
    // runs.
    service.migrateProject(project);
    service.migrateUserStorage(); // refused at once
    ASSERT_EQ(spy.count(), 1);
    EXPECT_EQ(spy.at(0), (QList<QVariant>{QUuid(), false}));
    ASSERT_TRUE(spy.wait(5000));
    EXPECT_EQ(spy.at(1), (QList<QVariant>{project, true}));
    EXPECT_EQ(calls, (QList<QString>{"13:p"}));
}

TEST_F(MigrationServiceTest, LegacyDatabaseStopsThePassUnlessItsConversionIsRecorded)
{
    MigrationService service;
    add(service, 13);
    writeText(storageFolder + "db.sqlite3", "old");
    QList<NotificationDataPtr> shown;
    // Declared after the list it fills, so it is destroyed first and the connection ends while the
    // list still exists.
    QObject receiver;
    QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged, &receiver,
                     [&](const NotificationDataPtr& n) { shown << n; });
    // A db.sqlite3 beside the store ends the pass with true, but with no migrator called, no
    // marker written and one notification shown.
    EXPECT_EQ(run(service, [&] { service.migrateUserStorage(); }), (QList<QVariant>{QUuid(), true}));
    EXPECT_TRUE(calls.isEmpty());
    EXPECT_FALSE(QFileInfo::exists(storageFolder + ".migration"));
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0]->code, notification::Code::COUCHBASE_DB_USE_ATTEMPT);
    EXPECT_EQ(shown[0]->optionCallbacks.keys(), (QList<notification::Option>{notification::OK}));
    NotificationService::clear();

    // With id 11 recorded the same db.sqlite3, still in place, no longer holds the pass back.
    writeText(storageFolder + ".migration", "11|5\n");
    EXPECT_EQ(run(service, [&] { service.migrateUserStorage(); }), (QList<QVariant>{QUuid(), true}));
    EXPECT_EQ(calls, (QList<QString>{"13"}));
}

#include "MigrationServiceTest.moc"
