#include "json_storage/JsonStorage.h"
#include "json_storage/JsonRepositoryBase.h"

#include "common/Product.h"
#include "common/storage/Boundary.h"
#include "common/storage/Layer.h"
#include "common/storage/Project.h"
#include "LogCapture.h"
#include "testing/TempDir.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>

#include <gtest/gtest.h>

#include <algorithm>
#include <csignal>
#include <sys/stat.h>
#include <cstdlib>
#include <functional>
#include <iostream>

using json_storage::JsonStorage;

namespace {

const QStringList kFileNames{"projects.json",      "layers.json",   "borders.json",   "formulas.json",
                             "clients.json",       "companies.json", "cropTypes.json", "cropVarieties.json",
                             "farms.json",         "vadudOravurov.json"};

class JsonStorageTest : public tillora::testing::TempDirTest {
protected:
    QString folder(const std::string& name = "DB") const
    {
        return QString::fromStdString((tempDir / name).string()) + "/";
    }
    static std::unique_ptr<data::storage::Project> project(const QString& name)
    {
        auto p = std::make_unique<data::storage::Project>();
        p->setUuid(QUuid::createUuid());
        p->setName(name);
        return p;
    }
    static std::unique_ptr<data::storage::Farm> farm(const QString& name)
    {
        auto f = std::make_unique<data::storage::Farm>();
        f->setUuid(QUuid::createUuid());
        f->setName(name);
        return f;
    }
    QString snapshotFolder(const QString& storage) const
    {
        return storage + "/first-run-of-version-backups/" + Product::applicationVersion().toString() + "/";
    }
};

} // namespace

TEST_F(JsonStorageTest, FileNamesAndPathAcrossStates)
{
    JsonStorage storage(1);
    EXPECT_EQ(storage.fileNames(), kFileNames);
    EXPECT_EQ(storage.storagePath(), QString());
    EXPECT_FALSE(storage.isOpen());
    EXPECT_TRUE(storage.close());
    ASSERT_TRUE(storage.open(folder()));
    EXPECT_TRUE(storage.isOpen());
    EXPECT_EQ(storage.fileNames(), kFileNames);
    EXPECT_TRUE(storage.close());
    EXPECT_FALSE(storage.isOpen());
    EXPECT_EQ(storage.storagePath(), folder());
    EXPECT_EQ(storage.fileNames(), kFileNames);
}

TEST_F(JsonStorageTest, OpenCreatesParentAndFolderAndLogsOnlyTheFolder)
{
    LogCapture log;
    JsonStorage storage(1);
    const QString path = folder("DBS/user/DB");
    ASSERT_TRUE(storage.open(path));
    EXPECT_TRUE(QFileInfo(path).isDir());
    EXPECT_EQ(log.count("JsonStorage: storage path does not exist, going to create: "), 1);
    EXPECT_TRUE(storage.projects().empty());
}

TEST_F(JsonStorageTest, OpenFailsWhenTheFolderCannotBeMade)
{
    tempDir.writeFile("file", "a regular file");
    JsonStorage storage(1);
    EXPECT_FALSE(storage.open(folder("file/DB")));
    EXPECT_FALSE(storage.isOpen());
    EXPECT_FALSE(storage.saveFarm(*farm("x")));
    EXPECT_TRUE(storage.farms().empty());
    EXPECT_EQ(storage.farm(QUuid::createUuid()), nullptr);
}

// A folder where a store file belongs: the store does not open (its changes could never be
// written) and says which file is in the way.
TEST_F(JsonStorageTest, OpenFailsWhenAStoreFileIsAFolder)
{
    for (const QString& name : {QStringLiteral("projects.json"), QStringLiteral("layers.json")}) {
        QDir(folder()).removeRecursively();
        ASSERT_TRUE(QDir().mkpath(folder() + name));
        LogCapture log;
        JsonStorage storage(1);
        EXPECT_FALSE(storage.open(folder()));
        EXPECT_FALSE(storage.isOpen());
        EXPECT_TRUE(log.contains(name.toStdString() + " is not a file")) << log.text();
    }
}

TEST_F(JsonStorageTest, ClosedStoreAnswersEmpty)
{
    JsonStorage storage(1);
    EXPECT_FALSE(storage.saveProject(data::storage::Project()));
    EXPECT_FALSE(storage.removeLayer(QUuid::createUuid()));
    EXPECT_TRUE(storage.allVadudOravurov().empty());
}

TEST_F(JsonStorageTest, EveryKindHasItsOwnFile)
{
    JsonStorage storage(1);
    ASSERT_TRUE(storage.open(folder()));
    auto withId = [](auto&& entity) -> decltype(auto) {
        entity.setUuid(QUuid::createUuid());
        return (entity);
    };
    EXPECT_TRUE(storage.saveProject(withId(data::storage::Project())));
    EXPECT_TRUE(storage.saveLayer(withId(data::storage::Layer())));
    EXPECT_TRUE(storage.saveBoundary(withId(data::storage::Boundary())));
    EXPECT_TRUE(storage.saveIndexFormula(withId(data::storage::IndexFormula())));
    EXPECT_TRUE(storage.saveClient(withId(data::storage::Client())));
    EXPECT_TRUE(storage.saveCompany(withId(data::storage::Company())));
    EXPECT_TRUE(storage.saveCropType(withId(data::storage::CropType())));
    EXPECT_TRUE(storage.saveCropVariety(withId(data::storage::CropVariety())));
    EXPECT_TRUE(storage.saveFarm(withId(data::storage::Farm())));
    EXPECT_TRUE(storage.saveVadudOravurov(withId(data::storage::VadudOravurov())));
    storage.close();
    for (const QString& name : kFileNames) {
        QFile f(folder() + "/" + name);
        ASSERT_TRUE(f.open(QIODevice::ReadOnly)) << name.toStdString();
        EXPECT_EQ(QJsonDocument::fromJson(f.readAll()).array().size(), 1) << name.toStdString();
    }
    ASSERT_TRUE(storage.open(folder()));
    EXPECT_EQ(storage.layers().size(), 1u);
    EXPECT_EQ(storage.cropVarieties().size(), 1u);
    EXPECT_EQ(storage.allVadudOravurov().size(), 1u);
}

TEST_F(JsonStorageTest, ReopenWritesPendingChangesAndReadsAgain)
{
    JsonStorage storage(1);
    ASSERT_TRUE(storage.open(folder("A")));
    std::vector<QUuid> ids;
    for (int i = 0; i < 50; ++i) {
        auto f = farm(QString::number(i));
        ids.push_back(f->uuid());
        storage.saveFarm(*f);
    }
    ASSERT_TRUE(storage.open(folder("B")));
    EXPECT_TRUE(storage.farms().empty());
    ASSERT_TRUE(storage.open(folder("A")));
    EXPECT_EQ(storage.farms().size(), 50u);
    EXPECT_TRUE(storage.farm(ids.back()));
}

TEST_F(JsonStorageTest, EncodingModesDoNotReadEachOther)
{
    {
        JsonStorage plain(0);
        ASSERT_TRUE(plain.open(folder()));
        plain.saveFarm(*farm("plain"));
    }
    JsonStorage base64(1);
    ASSERT_TRUE(base64.open(folder()));
    EXPECT_TRUE(base64.farms().empty());
}

TEST_F(JsonStorageTest, VersionSnapshotIsTakenOncePerVersion)
{
    const QString path = folder();
    {
        LogCapture log;
        JsonStorage storage(1);
        ASSERT_TRUE(storage.open(path));
        EXPECT_TRUE(log.contains("JsonStorage: creating backup for version: "));
        // A fresh store has no file yet: each of the ten copies fails, and the snapshot stays.
        EXPECT_EQ(log.count("JsonStorage: could not backup file; original path: "), 10);
        storage.saveFarm(*farm("f"));
        data::storage::Project p;
        p.setUuid(QUuid::createUuid());
        storage.saveProject(p);
    }
    EXPECT_TRUE(QDir(snapshotFolder(path)).exists());
    EXPECT_TRUE(QDir(snapshotFolder(path)).isEmpty());
    {
        LogCapture log;
        JsonStorage storage(1);
        ASSERT_TRUE(storage.open(path));
        EXPECT_FALSE(log.contains("creating backup for version"));
    }
    // A version never seen before copies every file that exists.
    QDir(snapshotFolder(path)).removeRecursively();
    LogCapture log;
    JsonStorage storage(1);
    ASSERT_TRUE(storage.open(path));
    EXPECT_EQ(log.count("JsonStorage: storage file backup complete; original path: "), 2);
    EXPECT_EQ(log.count("JsonStorage: could not backup file"), 8);
    EXPECT_TRUE(QFileInfo::exists(snapshotFolder(path) + "farms.json"));
}

// A snapshot that could not be made says why and is made again at the next start.
TEST_F(JsonStorageTest, VersionSnapshotThatFailsIsMadeAgain)
{
    const QString path = folder();
    {
        JsonStorage storage(1);
        ASSERT_TRUE(storage.open(path));
        storage.saveFarm(*farm("f"));
    }
    QDir(snapshotFolder(path)).removeRecursively();
    // A file where the snapshots' folder belongs.
    const QString snapshots = QDir(path).filePath("first-run-of-version-backups");
    QDir(snapshots).removeRecursively();
    {
        QFile blocker(snapshots);
        ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    }
    {
        LogCapture log;
        JsonStorage storage(1);
        ASSERT_TRUE(storage.open(path)) << "the store opens without its snapshot";
        EXPECT_EQ(log.count("JsonStorage: could not backup file; original path: "), 10) << log.text();
        EXPECT_EQ(storage.farms().size(), 1u);
    }
    ASSERT_TRUE(QFile::remove(snapshots));
    LogCapture log;
    JsonStorage storage(1);
    ASSERT_TRUE(storage.open(path));
    EXPECT_TRUE(log.contains("JsonStorage: creating backup for version: "));
    EXPECT_TRUE(QFileInfo::exists(snapshotFolder(path) + "farms.json"));
}

TEST_F(JsonStorageTest, RollingBackupIsMadeWhenAFileIsFirstRead)
{
    const QString path = folder();
    {
        JsonStorage storage(1);
        ASSERT_TRUE(storage.open(path));
        storage.saveFarm(*farm("f"));
    }
    JsonStorage storage(1);
    ASSERT_TRUE(storage.open(path));
    // Only the copy of the last write so far, no rolling backup.
    EXPECT_EQ(QDir(path + "backups").entryList(QDir::Files), QStringList{"farms.json.written"});
    storage.farms();
    EXPECT_EQ(QDir(path + "backups").entryList({"farms_*.bak"}, QDir::Files).size(), 1);
    EXPECT_TRUE(QDir(path + "backups").entryList({"projects_*.bak"}, QDir::Files).isEmpty());
}

// Child side of the crash test: saves farms until killed, reporting each count it knows is on disk.
TEST(StoreChild, SaveUntilKilled)
{
    const char* dir = std::getenv("TILLORA_STORE_CHILD_DIR");
    if (!dir)
        GTEST_SKIP() << "runs only as the child of KilledWriterLeavesAReadableStore";
    JsonStorage storage(1);
    ASSERT_TRUE(storage.open(QString::fromUtf8(dir)));
    for (int i = 1;; ++i) {
        data::storage::Farm f;
        f.setUuid(QUuid::createUuid());
        f.setName(QStringLiteral("farm %1").arg(i));
        storage.saveFarm(f);
        if (i % 25 == 0) {
            storage.waitForPendingWrites();
            std::cout << "committed " << i << std::endl;
        }
    }
}

TEST_F(JsonStorageTest, KilledWriterLeavesAReadableStore)
{
    const QString path = folder();
    QProcess child;
    QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
    env.insert("TILLORA_STORE_CHILD_DIR", path);
    child.setProcessEnvironment(env);
    child.start(QFile::symLinkTarget("/proc/self/exe"), {"--gtest_filter=StoreChild.SaveUntilKilled"});
    ASSERT_TRUE(child.waitForStarted());
    int committed = 0;
    while (committed < 200 && child.waitForReadyRead(20000)) {
        while (child.canReadLine()) {
            const QByteArray line = child.readLine().trimmed();
            if (line.startsWith("committed "))
                committed = line.mid(10).toInt();
        }
    }
    ::kill(static_cast<pid_t>(child.processId()), SIGKILL);
    child.waitForFinished();
    ASSERT_GE(committed, 200);

    JsonStorage storage(1);
    ASSERT_TRUE(storage.open(path));
    EXPECT_GE(storage.farms().size(), static_cast<std::size_t>(committed));
    EXPECT_TRUE(QDir(path).entryList({"*.corrupt-*"}).isEmpty());
}

TEST_F(JsonStorageTest, LeftoversOfInterruptedWritesAreRemovedAtOpen)
{
    // A kill between writing the new file and renaming it leaves "<name>.json.XXXXXX" behind.
    const QString db = folder();
    QDir().mkpath(db + "sub");
    QDir().mkpath(db + "backups");
    const QStringList leftovers{"farms.json.Ab12Cd", "projects.json.000000", "vadudOravurov.json.zZ9yY8",
                                "backups/layers.json.written.Qw12Er"};
    const QStringList kept{"farms.json",           "farms.json.bak",      "farms.json.Ab12C",
                           "farms.json.Ab12Cde",   "other.json.Ab12Cd",   "farms.json.Ab-2Cd",
                           "xfarms.json.Ab12Cd",   "sub/farms.json.Ab12Cd", "farms.json.Ab12Cd.keep",
                           "backups/layers.json.written", "backups/farms.json.Ab12Cd", "farms.json.written.Ab12Cd"};
    for (const QString& name : leftovers + kept) {
        QFile f(db + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly)) << name.toStdString();
        f.write("[]");
    }
    // A link of the pattern is not followed or removed.
    ASSERT_TRUE(QFile::link(db + "farms.json", db + "layers.json.Lnk123"));
    LogCapture log;
    JsonStorage storage(0);
    ASSERT_TRUE(storage.open(db));
    for (const QString& name : leftovers)
        EXPECT_FALSE(QFileInfo::exists(db + name)) << name.toStdString();
    for (const QString& name : kept)
        EXPECT_TRUE(QFileInfo::exists(db + name)) << name.toStdString();
    EXPECT_TRUE(QFileInfo(db + "layers.json.Lnk123").isSymLink());
    EXPECT_EQ(log.count("JsonStorage: removed the leftover of an interrupted write: "), 4) << log.text();
    EXPECT_TRUE(log.contains("farms.json.Ab12Cd")) << log.text();
}

// An entity file that no longer reads is kept aside and the newest backup that still reads takes
// its place: the store starts with the records of that backup, the observer hears of it, and an
// unreadable newer backup is passed over. Without any readable backup the store starts empty.
TEST_F(JsonStorageTest, UnreadableFileIsRestoredFromTheNewestReadableBackup)
{
    const QString path = folder();
    {
        JsonStorage storage(1);
        ASSERT_TRUE(storage.open(path));
        storage.saveFarm(*farm("North"));
        storage.saveFarm(*farm("South"));
    }
    {
        JsonStorage storage(1);
        ASSERT_TRUE(storage.open(path));
        ASSERT_EQ(storage.farms().size(), 2u);  // read once: the rolling backup is made
    }
    const QStringList backups = QDir(path + "backups").entryList({"farms_*.bak"}, QDir::Files, QDir::Name);
    ASSERT_EQ(backups.size(), 1);
    // Without the copy of the last write (an earlier version kept none), the rolling backups.
    ASSERT_TRUE(QFile::remove(path + "backups/farms.json.written"));
    // A newer backup that is itself damaged, and the store file truncated mid-record.
    {
        QFile newer(path + "backups/farms_9999-12-31_23-59-59.bak");
        ASSERT_TRUE(newer.open(QIODevice::WriteOnly));
        newer.write("[{\"x\": \"cut");
    }
    {
        QFile file(path + "farms.json");
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(file.size() / 2));
    }
    QStringList told;
    json_storage::JsonRepositoryBase::setRestoreObserver(
        [&](const QString& file, const QString& backup, const QString& aside, bool complete) {
            told << file << backup << aside << (complete ? "complete" : "partial");
        });
    LogCapture log;
    {
        JsonStorage storage(1);
        ASSERT_TRUE(storage.open(path));
        QStringList names;
        for (const auto& f : storage.farms())
            names << f->name();
        names.sort();
        EXPECT_EQ(names, QStringList({"North", "South"}));
    }
    json_storage::JsonRepositoryBase::setRestoreObserver({});
    ASSERT_EQ(told.size(), 4);
    EXPECT_EQ(QFileInfo(told[0]).fileName(), "farms.json");
    EXPECT_EQ(QFileInfo(told[1]).fileName(), backups.first());
    EXPECT_EQ(told[3], "partial");
    EXPECT_TRUE(QFileInfo(told[2]).fileName().startsWith("farms.json.corrupt-"));
    EXPECT_TRUE(QFileInfo(told[2]).isFile()) << "the unreadable file stays aside";
    EXPECT_TRUE(log.contains("does not read either"));
    EXPECT_TRUE(log.contains("from the backup "));
    // The restored file reads by itself at the next start.
    {
        JsonStorage storage(1);
        ASSERT_TRUE(storage.open(path));
        EXPECT_EQ(storage.farms().size(), 2u);
    }
    // No readable backup at all: empty, as before.
    for (const QString& name : QDir(path + "backups").entryList({"farms_*.bak", "farms.json.written"}, QDir::Files))
        QFile::remove(path + "backups/" + name);
    {
        QFile file(path + "farms.json");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("not json");
    }
    told.clear();
    json_storage::JsonRepositoryBase::setRestoreObserver(
        [&](const QString& file, const QString& backup, const QString& aside, bool complete) {
            told << file << backup << aside << (complete ? "complete" : "partial");
        });
    JsonStorage storage(1);
    ASSERT_TRUE(storage.open(path));
    EXPECT_TRUE(storage.farms().empty());
    json_storage::JsonRepositoryBase::setRestoreObserver({});
    EXPECT_TRUE(log.contains("Starting with empty storage."));
    // The loss is told as well: no backup, and where the unreadable file went.
    ASSERT_EQ(told.size(), 4);
    EXPECT_EQ(QFileInfo(told[0]).fileName(), "farms.json");
    EXPECT_TRUE(told[1].isEmpty());
    EXPECT_TRUE(QFileInfo(told[2]).fileName().startsWith("farms.json.corrupt-"));
}

// A record committed after the last start survives damage to its file: every write keeps a copy
// beside the rolling backups, and that copy, not the backup of the start, takes the file's place.
TEST_F(JsonStorageTest, DamagedFileIsRestoredWithEveryCommittedRecord)
{
    const QString path = folder();
    const auto older = project("Before the start");
    {
        JsonStorage storage(1);
        ASSERT_TRUE(storage.open(path));
        ASSERT_TRUE(storage.saveProject(*older));
    }
    const auto newer = project("Made since");
    {
        JsonStorage storage(1);
        ASSERT_TRUE(storage.open(path));
        ASSERT_EQ(storage.projects().size(), 1u);  // read: the rolling backup holds the older one only
        ASSERT_TRUE(storage.saveProject(*newer));
    }
    for (const QByteArray& damage : {QByteArray("[{\"x\": \"cut"), QByteArray(), QByteArray("[1]")}) {
        SCOPED_TRACE(damage.toStdString());
        {
            QFile file(path + "projects.json");
            ASSERT_TRUE(file.open(QIODevice::WriteOnly));
            file.write(damage);
        }
        QStringList told;
        json_storage::JsonRepositoryBase::setRestoreObserver(
            [&](const QString& file, const QString& backup, const QString&, bool complete) {
                told << QFileInfo(file).fileName() << QFileInfo(backup).fileName() << (complete ? "complete" : "partial");
            });
        {
            JsonStorage storage(1);
            ASSERT_TRUE(storage.open(path));
            QStringList names;
            for (const auto& p : storage.projects())
                names << p->name();
            names.sort();
            EXPECT_EQ(names, QStringList({"Before the start", "Made since"}));
        }
        json_storage::JsonRepositoryBase::setRestoreObserver({});
        EXPECT_EQ(told, QStringList({"projects.json", "projects.json.written", "complete"}));
    }
    const QFile::Permissions others = QFile::ReadGroup | QFile::WriteGroup | QFile::ReadOther | QFile::WriteOther;
    EXPECT_FALSE(QFileInfo(path + "backups/projects.json.written").permissions() & others)
        << "the copy is the user's alone";
}

// The store's folder, its user folder, the entity files and the backups are the user's alone,
// whatever the umask; a file an earlier version left world-readable is restricted at open.
TEST_F(JsonStorageTest, StoreFilesAndFoldersAreOwnerOnly)
{
    const mode_t previous = ::umask(022);
    const QString path = folder("user/DB");
    {
        JsonStorage storage(1);
        ASSERT_TRUE(storage.open(path));
        storage.saveFarm(*farm("f"));
    }
    ASSERT_TRUE(QFile::setPermissions(path + "farms.json", QFile::Permissions(0x6644)));
    {
        JsonStorage storage(1);
        ASSERT_TRUE(storage.open(path));
        storage.farms();
        storage.saveFarm(*farm("g"));
    }
    ::umask(previous);
    const auto mode = [](const QString& file) {
        struct stat info {};
        return ::stat(file.toLocal8Bit().constData(), &info) == 0 ? (info.st_mode & 0777) : 01000;
    };
    EXPECT_EQ(mode(path), 0700u);
    EXPECT_EQ(mode(folder("user")), 0700u);
    EXPECT_EQ(mode(path + "farms.json"), 0600u);
    // The copies' folders sit inside the owner-only store folder, out of other accounts' reach.
    for (const QString& name : QDir(path + "backups").entryList(QDir::Files))
        EXPECT_EQ(mode(path + "backups/" + name), 0600u) << name.toStdString();
    // The copies a new version takes of the store at its first run.
    ASSERT_TRUE(QFileInfo(snapshotFolder(path)).isDir());
    for (const QString& name : QDir(snapshotFolder(path)).entryList(QDir::Files))
        EXPECT_EQ(mode(snapshotFolder(path) + name), 0600u) << name.toStdString();
}

namespace {

// projects.json with the record of `last` at the end, cut where `cutAt` tells in its decoded
// payload: the offset in the written file that keeps that much of the record's beginning.
QByteArray projectsCutIn(const QByteArray& whole, const QUuid& last, bool base64, const std::function<qsizetype(const QByteArray&)>& cutAt)
{
    QJsonArray elements = QJsonDocument::fromJson(whole).array();
    QJsonObject lastElement;
    QJsonArray ordered;
    for (const QJsonValue& value : elements) {
        if (QUuid(value.toObject().constBegin().key()) == last)
            lastElement = value.toObject();
        else
            ordered.append(value);
    }
    ordered.append(lastElement);
    const QByteArray document = QJsonDocument(ordered).toJson(QJsonDocument::Compact);
    const QByteArray payload = lastElement.constBegin().value().toString().toUtf8();
    const QByteArray decoded = base64 ? QByteArray::fromBase64(payload) : payload;
    const qsizetype keep = cutAt(decoded);
    if (keep < 0)
        return document.left(document.indexOf(last.toString(QUuid::WithoutBraces).toUtf8()) - 2); // before it began
    // In the element: plain text keeps escaped quotes and line ends (one more byte each).
    qsizetype inPayload = base64 ? (keep + 2) / 3 * 4 : keep + decoded.left(keep).count('"') + decoded.left(keep).count('\n');
    const QByteArray key = last.toString(QUuid::WithoutBraces).toUtf8();
    const qsizetype start = document.indexOf(key) + key.size() + 3; // past "<key>":"
    return document.left(start + inPayload);
}

} // namespace

// Both copies of projects.json cut short while a project made since the start was being written:
// the store comes back from the rolling backup, and the lost project is rebuilt from what is left
// (its record's beginning in the damaged files, its layer and boundary records that no project
// names any more), so that its layers are the user's again and its name is not given away.
TEST_F(JsonStorageTest, ProjectLostWithBothCopiesOfItsFileIsRebuiltFromWhatIsLeft)
{
    struct Case {
        const char* what;
        int encoding;
        std::function<qsizetype(const QByteArray&)> cutAt; // bytes of the lost record kept; -1 none
        QString name;                                       // the rebuilt project's
        bool sameId;
        bool listKept; // its layers in their order
    };
    auto after = [](const char* member) {
        return [member](const QByteArray& decoded) {
            const qsizetype at = decoded.indexOf(QByteArray("\n    \"") + member + "\":");
            return decoded.indexOf(",\n    \"", at + 1) + 8; // that member whole, the next one begun
        };
    };
    const Case cases[] = {
        {"cut after its name", 0, after("name"), "Field B", true, true},
        {"cut after its name, Base64 store", 1, after("name"), "Field B", true, true},
        {"cut after its layers, before its name", 0, after("layers"), "Recovered project", true, true},
        {"cut in its first member", 0, [](const QByteArray&) { return qsizetype(12); }, "Recovered project", true, false},
        {"cut before it began", 0, [](const QByteArray&) { return qsizetype(-1); }, "Recovered project", false, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = folder(std::string("case") + std::to_string(&c - cases));
        const auto older = project("Before the start");
        {
            JsonStorage storage(c.encoding);
            ASSERT_TRUE(storage.open(path));
            ASSERT_TRUE(storage.saveProject(*older));
        }
        const auto lost = project("Field B");
        QList<QUuid> lostLayers;
        data::storage::Boundary boundary, orphan;
        boundary.setUuid(QUuid::createUuid());
        boundary.setFileName("brd_b.geojson");
        {
            JsonStorage storage(c.encoding);
            ASSERT_TRUE(storage.open(path));
            ASSERT_EQ(storage.projects().size(), 1u); // read: the rolling backup holds the older one only
            for (const char* name : {"Orthomosaic", "Surface model"}) {
                data::storage::Layer layer;
                layer.setUuid(QUuid::createUuid());
                layer.setDisplayName(name);
                layer.setFileName(QString("lay_%1.tif").arg(name));
                ASSERT_TRUE(storage.saveLayer(layer));
                lost->addLayer(layer.uuid());
                lostLayers << layer.uuid();
            }
            ASSERT_TRUE(storage.saveBoundary(boundary));
            // A boundary whose project record never named it before the cut: no project takes it.
            if (&c == cases) {
                orphan.setUuid(QUuid::createUuid());
                orphan.setFileName("brd_orphan.geojson");
                ASSERT_TRUE(storage.saveBoundary(orphan));
            }
            older->setName("Renamed since");
            ASSERT_TRUE(storage.saveProject(*older));
            lost->setBoundary(boundary.uuid());
            lost->setDescription("the north field");
            ASSERT_TRUE(storage.saveProject(*lost));
        }
        QFile whole(path + "projects.json");
        ASSERT_TRUE(whole.open(QIODevice::ReadOnly));
        const QByteArray damaged = projectsCutIn(whole.readAll(), lost->uuid(), c.encoding == 1, c.cutAt);
        whole.close();
        for (const QString& file : {path + "projects.json", path + "backups/projects.json.written"}) {
            QFile out(file);
            ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
            out.write(damaged);
        }
        QStringList told, rebuiltTold, notPlacedTold;
        json_storage::JsonRepositoryBase::setRestoreObserver(
            [&](const QString&, const QString&, const QString&, bool complete) { told << (complete ? "complete" : "partial"); });
        JsonStorage::setRebuildObserver([&](const QStringList& rebuilt, const QStringList& notPlaced) {
            rebuiltTold << rebuilt;
            notPlacedTold << notPlaced;
        });
        {
            JsonStorage storage(c.encoding);
            ASSERT_TRUE(storage.open(path));
            const auto all = storage.projects();
            json_storage::JsonRepositoryBase::setRestoreObserver({});
            JsonStorage::setRebuildObserver({});
            EXPECT_EQ(told, QStringList{"partial"});
            // What was rebuilt and what no project took, as the user is told it.
            EXPECT_EQ(rebuiltTold, QStringList{"\"" + c.name + "\" with 2 layers"});
            EXPECT_EQ(notPlacedTold, &c == cases ? QStringList{"boundary " + orphan.uuid().toString(QUuid::WithoutBraces)}
                                                 : QStringList());
            ASSERT_EQ(all.size(), 2u);
            // A record the damaged file still holds whole is newer than the backup's.
            ASSERT_TRUE(storage.project(older->uuid()));
            EXPECT_EQ(storage.project(older->uuid())->name(), "Renamed since");
            std::shared_ptr<data::storage::Project> rebuilt;
            for (const auto& p : storage.projects())
                if (p->uuid() != older->uuid())
                    rebuilt = p;
            EXPECT_EQ(rebuilt->name(), c.name);
            EXPECT_EQ(rebuilt->uuid() == lost->uuid(), c.sameId);
            QList<QUuid> layers = rebuilt->layers();
            if (!c.listKept) {
                std::sort(layers.begin(), layers.end());
                std::sort(lostLayers.begin(), lostLayers.end());
            }
            EXPECT_EQ(layers, lostLayers);
            EXPECT_EQ(rebuilt->boundary(), boundary.uuid());
            storage.waitForPendingWrites();
        }
        // Stored: a later start finds it as it is, with nothing left to rebuild.
        JsonStorage again(c.encoding);
        ASSERT_TRUE(again.open(path));
        ASSERT_EQ(again.projects().size(), 2u);
    }
}

// The projects file, the copy of its last write and every rolling backup damaged, so that no
// project record is left: each lost project whose trace (its log) names its layers comes back on
// its own with its own id and name, so that its name is not given to a new project; the layers
// that no trace names go to one recovered project, as before.
TEST_F(JsonStorageTest, ProjectsLostWithEveryCopyComeBackOnTheirOwnFromTheirTraces)
{
    const QString path = folder();
    struct Made {
        QUuid id;
        QString name;
        QList<QUuid> layers;
    };
    QList<Made> made;
    {
        JsonStorage storage(1);
        ASSERT_TRUE(storage.open(path));
        for (int i = 0; i < 3; ++i) {
            auto p = project(QString("Unnamed project %1").arg(i));
            Made m{p->uuid(), p->name(), {}};
            for (const char* name : {"Orthomosaic", "Surface model"}) {
                data::storage::Layer layer;
                layer.setUuid(QUuid::createUuid());
                layer.setDisplayName(name);
                layer.setFileName("img_" + layer.uuid().toString(QUuid::WithoutBraces) + ".tif");
                layer.setCreationDate(QDateTime::currentDateTimeUtc().addSecs(i * 10 + m.layers.size()));
                ASSERT_TRUE(storage.saveLayer(layer));
                p->addLayer(layer.uuid());
                m.layers << layer.uuid();
            }
            ASSERT_TRUE(storage.saveProject(*p));
            made << m;
        }
    }
    {
        JsonStorage storage(1); // a start that takes a rolling backup of the whole file
        ASSERT_TRUE(storage.open(path));
        ASSERT_EQ(storage.projects().size(), 3u);
    }
    QStringList damaged{path + "projects.json", path + "backups/projects.json.written"};
    for (const QString& name : QDir(path + "backups").entryList({"projects_*.bak"}, QDir::Files))
        damaged << path + "backups/" + name;
    ASSERT_GE(damaged.size(), 3);
    for (const QString& file : damaged) {
        QFile out(file);
        ASSERT_TRUE(out.open(QIODevice::WriteOnly | QIODevice::Truncate));
        out.write("[{\"");
    }
    // The first two projects' logs are there; the third's is not.
    JsonStorage::setTraceProvider([&] {
        QList<JsonStorage::ProjectTrace> traces;
        for (int i = 0; i < 2; ++i)
            traces.append({made[i].id, made[i].name, made[i].layers});
        // Another user's project (the log folder is shared): names no layer of this store.
        traces.append({QUuid::createUuid(), "Someone else's", {QUuid::createUuid()}});
        return traces;
    });
    QStringList rebuiltTold;
    JsonStorage::setRebuildObserver([&](const QStringList& rebuilt, const QStringList&) { rebuiltTold << rebuilt; });
    {
        JsonStorage storage(1);
        ASSERT_TRUE(storage.open(path));
        JsonStorage::setTraceProvider({});
        JsonStorage::setRebuildObserver({});
        rebuiltTold.sort();
        EXPECT_EQ(rebuiltTold, QStringList({"\"Recovered project\" with 2 layers", "\"Unnamed project 0\" with 2 layers",
                                            "\"Unnamed project 1\" with 2 layers"}));
        ASSERT_EQ(storage.projects().size(), 3u);
        for (int i = 0; i < 2; ++i) {
            const auto back = storage.project(made[i].id);
            ASSERT_TRUE(back) << i;
            EXPECT_EQ(back->name(), made[i].name);
            EXPECT_EQ(back->layers(), made[i].layers);
        }
        for (const auto& p : storage.projects())
            if (p->name() == "Recovered project") {
                QList<QUuid> layers = p->layers(), expected = made[2].layers;
                std::sort(layers.begin(), layers.end());
                std::sort(expected.begin(), expected.end());
                EXPECT_EQ(layers, expected);
            }
        storage.waitForPendingWrites();
    }
    JsonStorage again(1);
    ASSERT_TRUE(again.open(path));
    EXPECT_EQ(again.projects().size(), 3u);
}
