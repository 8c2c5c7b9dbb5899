/*
 * Checks how entities travel between a repository and its JSON file: loading, saving, removal,
 * damaged input, concurrent saves and refused writes. Most tests prepare a file, open a repository
 * on it, read or change entities, and then inspect the file independently through the fixture's
 * helpers. Writing to disk is separate from save() and remove(), so a test looks at the file only
 * after waitForWrites() or after the block holding the repository has closed. Entities are
 * identified by the UUID inside their payload, while the file stores them as an array of objects
 * with one member each.
 */
#include "json_storage/JsonRepository.h"

#include "common/storage/Boundary.h"
#include "common/storage/Project.h"
#include "LogCapture.h"
#include "testing/FileSizeLimit.h"
#include "testing/TempDir.h"

#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>

#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <thread>

using data::storage::Farm;
using data::storage::Project;
using json_storage::JsonRepository;

namespace {

class JsonRepositoryTest : public tillora::testing::TempDirTest {
protected:
    QString filePath(const std::string& name = "farms.json") const
    {
        return QString::fromStdString((tempDir / name).string());
    }
    QByteArray fileBytes(const std::string& name = "farms.json") const
    {
        QFile f(filePath(name));
        // A file that cannot be opened and an empty one give the same result, so a test that cares
        // about the difference has to check for it separately.
        return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
    }
    // uuid text -> decoded payload object, as the file holds them now.
    QHash<QString, QJsonObject> fileEntities(bool base64 = true, const std::string& name = "farms.json") const
    {
        QHash<QString, QJsonObject> result;
        for (const QJsonValue& v : QJsonDocument::fromJson(fileBytes(name)).array()) {
            const QJsonObject element = v.toObject();
            // Needs at least one member in each element, since constBegin() of an empty object
            // must not be dereferenced.
            const QByteArray payload =
                json_storage::decodePayload(base64, element.constBegin().value().toString().toUtf8());
            // Equal names collapse into one entry, so size() counts distinct names. A payload that
            // cannot be decoded still counts, with an empty object as its value.
            result.insert(element.constBegin().key(), QJsonDocument::fromJson(payload).object());
        }
        return result;
    }
    // The member name is free and need not match the UUID in the payload, which lets tests tell
    // which of the two the repository goes by.
    static QJsonObject element(const QString& name, const QJsonObject& payload, bool base64 = true)
    {
        const QByteArray bytes = json_storage::encodePayload(base64, QJsonDocument(payload).toJson());
        return QJsonObject{{name, QString::fromUtf8(bytes)}};
    }
    void writeElements(const QJsonArray& elements, const std::string& name = "farms.json") const
    {
        tempDir.writeFile(name, QJsonDocument(elements).toJson(QJsonDocument::Compact).toStdString());
    }
    // The default argument is evaluated on each call, so farms made without an id get different
    // UUIDs.
    static std::unique_ptr<Farm> farm(const QString& name, QUuid id = QUuid::createUuid())
    {
        auto f = std::make_unique<Farm>();
        f->setUuid(id);
        f->setName(name);
        return f;
    }

    // Repositories receive the address of this flag, so it has to outlive them; as a fixture
    // member it does. The helpers' parameters of the same name hide it.
    bool base64 = true;
};

} // namespace

TEST_F(JsonRepositoryTest, MissingFileStartsEmptyWithoutBackupAndFirstSaveCreatesIt)
{
    {
        JsonRepository<Farm> repo(filePath(), &base64);
        EXPECT_TRUE(repo.all().empty());
        // Reading a missing file leaves nothing to copy, so not even the folder is made.
        EXPECT_FALSE(QFileInfo::exists(filePath("backups")));
        EXPECT_TRUE(repo.save(*farm("North")));
    }
    // The repository is gone by now, and closing it must have finished the pending write.
    const auto entities = fileEntities();
    ASSERT_EQ(entities.size(), 1);
    EXPECT_EQ(entities.constBegin().value().value("displayName").toString(), QStringLiteral("North"));
}

TEST_F(JsonRepositoryTest, FileFormatIsCompactArrayOfBase64IndentedPayloads)
{
    const auto fp = farm("North");
    const Farm& f = *fp;
    {
        JsonRepository<Farm> repo(filePath(), &base64);
        repo.save(f);
    }
    const QByteArray bytes = fileBytes();
    // The payload's own line breaks are hidden by base64, so a newline here could only come from
    // the outer array.
    EXPECT_FALSE(bytes.contains('\n'));
    const QJsonArray array = QJsonDocument::fromJson(bytes).array();
    ASSERT_EQ(array.size(), 1);
    const QJsonObject element = array[0].toObject();
    ASSERT_EQ(element.size(), 1);
    EXPECT_EQ(element.constBegin().key(), data::storage::uuidToString(f.uuid()));
    const QByteArray payload = QByteArray::fromBase64(element.constBegin().value().toString().toLatin1());
    // Compared byte for byte, so a change to the payload's indentation also fails here, even if
    // the JSON means the same.
    EXPECT_EQ(payload, QJsonDocument(f.toJson()).toJson(QJsonDocument::Indented));
}

TEST_F(JsonRepositoryTest, PlainModeStoresJsonText)
{
    bool plain = false;
    {
        JsonRepository<Farm> repo(filePath(), &plain);
        repo.save(*farm("North"));
    }
    const QJsonArray array = QJsonDocument::fromJson(fileBytes()).array();
    EXPECT_TRUE(array[0].toObject().constBegin().value().toString().startsWith('{'));
    JsonRepository<Farm> base64Reader(filePath(), &base64);
    // The mode is not detected from the content: a reader told to expect base64 gets no entities
    // from a file written as plain text.
    EXPECT_TRUE(base64Reader.all().empty());
}

TEST_F(JsonRepositoryTest, EmptyArrayIsBackedUp)
{
    tempDir.writeFile("farms.json", "[]");
    JsonRepository<Farm> repo(filePath(), &base64);
    EXPECT_TRUE(repo.all().empty());
    // An empty array is valid content and gets a copy, unlike a missing file.
    EXPECT_EQ(QDir(filePath("backups")).entryList({"farms_*.bak"}, QDir::Files).size(), 1);
}

TEST_F(JsonRepositoryTest, UnparsableFileIsKeptAsideAndNeverOverwritten)
{
    // Cut off inside a string, so the whole document fails to parse. There is no backup to fall
    // back on in this test, which is why the storage starts empty.
    const std::string corrupt = "[{\"abc\": \"trunc";
    tempDir.writeFile("farms.json", corrupt);
    LogCapture log;
    {
        JsonRepository<Farm> repo(filePath(), &base64);
        EXPECT_TRUE(repo.all().empty());
        repo.save(*farm("New"));
    }
    EXPECT_TRUE(log.contains("JsonRepository: Failed to parse file "));
    EXPECT_TRUE(log.contains("Starting with empty storage."));
    const QStringList aside = QDir(QString::fromStdString(tempDir.path().string()))
                                  .entryList({"farms.json.corrupt-*"}, QDir::Files);
    ASSERT_EQ(aside.size(), 1);
    // The damaged bytes must survive exactly, as they may be the only trace of the data.
    EXPECT_EQ(tillora::testing::readFile(tempDir / aside[0].toStdString()), corrupt);
    EXPECT_EQ(fileEntities().size(), 1);
}

TEST_F(JsonRepositoryTest, TopLevelObjectIsKeptAsideToo)
{
    // Valid JSON, but the top level has to be an array.
    tempDir.writeFile("farms.json", "{\"not\":\"an array\"}");
    {
        JsonRepository<Farm> repo(filePath(), &base64);
        EXPECT_TRUE(repo.all().empty());
        repo.save(*farm("New"));
    }
    EXPECT_EQ(QDir(QString::fromStdString(tempDir.path().string())).entryList({"farms.json.corrupt-*"}).size(), 1);
}

// A document that parses but is not a list of records is as unreadable as a truncated one: it
// is kept aside and the newest readable backup takes its place.
TEST_F(JsonRepositoryTest, DocumentOfTheWrongShapeIsKeptAsideAndTheBackupRestored)
{
    const auto kept = farm("Kept");
    // Covers elements that are not objects, an object without members, and members whose value is
    // not a string.
    for (const char* document : {"[1,2,3]", "[\"a\",\"b\"]", "[null]", "[{}]", "[{\"x\":1}]", "[[]]",
                                 "[{\"x\":{\"y\":\"z\"}}]"}) {
        SCOPED_TRACE(document);
        // Each round starts without backups or files set aside; otherwise the count of one below
        // would fail from the second document on.
        QDir(filePath("backups")).removeRecursively();
        for (const QString& name : QDir(filePath(".")).entryList({"farms.json.corrupt-*"}, QDir::Files))
            QFile::remove(filePath(name.toStdString()));
        writeElements({element(data::storage::uuidToString(kept->uuid()), kept->toJson())});
        {
            JsonRepository<Farm> repo(filePath(), &base64);
            ASSERT_EQ(repo.all().size(), 1u);  // read once: the rolling backup is made
        }
        tempDir.writeFile("farms.json", document);
        LogCapture log;
        {
            JsonRepository<Farm> repo(filePath(), &base64);
            const auto all = repo.all();
            ASSERT_EQ(all.size(), 1u);
            EXPECT_EQ(all[0]->name(), QStringLiteral("Kept"));
        }
        EXPECT_TRUE(log.contains("is not a stored record")) << log.text();
        const QStringList aside = QDir(filePath(".")).entryList({"farms.json.corrupt-*"}, QDir::Files);
        ASSERT_EQ(aside.size(), 1);
        EXPECT_EQ(tillora::testing::readFile(tempDir / aside[0].toStdString()), document);
        // Nothing was saved in this round, so the entity in the file comes from the restored
        // backup.
        EXPECT_EQ(fileEntities().size(), 1);
    }
}

TEST_F(JsonRepositoryTest, UnreadableElementIsKeptAndWrittenBackUnchanged)
{
    const auto goodp = farm("Good");
    const Farm& good = *goodp;
    // The shape is right, one member with a string value, so the file as a whole is accepted and
    // just this element is held back.
    const QJsonObject bad{{"bad-member", "%%% not base64 json %%%"}};
    writeElements({element(data::storage::uuidToString(good.uuid()), good.toJson()), bad});
    LogCapture log;
    {
        JsonRepository<Farm> repo(filePath(), &base64);
        ASSERT_EQ(repo.all().size(), 1u);
        repo.save(*farm("Another"));
    }
    EXPECT_TRUE(log.contains("JsonRepository: could not unserialize object bad-member"));
    const QJsonArray array = QJsonDocument::fromJson(fileBytes()).array();
    // Good, the unreadable element and Another.
    EXPECT_EQ(array.size(), 3);
    // contains() compares by value, so both the member name and its text must be unchanged.
    EXPECT_TRUE(array.contains(bad));
}

TEST_F(JsonRepositoryTest, ElementWithTwoMembersReadsTheFirstByName)
{
    const auto ap = farm("A");
    const Farm& a = *ap;
    const auto bp = farm("B");
    const Farm& b = *bp;
    // QJsonObject keeps its keys sorted, so "aaa" comes first although it is inserted second.
    QJsonObject two = element("zzz", b.toJson());
    // element() is used here just to encode the payload; its name "x" is dropped.
    two.insert("aaa", element("x", a.toJson()).constBegin().value());
    writeElements({two});
    JsonRepository<Farm> repo(filePath(), &base64);
    const auto all = repo.all();
    ASSERT_EQ(all.size(), 1u);
    EXPECT_EQ(all[0]->name(), QStringLiteral("A"));
}

TEST_F(JsonRepositoryTest, DuplicateUuidLaterWinsAndMissingUuidIsHeldUnderNull)
{
    const QUuid id = QUuid::createUuid();
    QJsonObject noUuid = farm("Nameless")->toJson();
    noUuid.remove("uuid");
    // The names x, y and z play no part in identity. The first two payloads share one UUID, so
    // three elements give two entities: Second, and Nameless under the null UUID.
    writeElements({element("x", farm("First", id)->toJson()), element("y", farm("Second", id)->toJson()),
                   element("z", noUuid)});
    {
        JsonRepository<Farm> repo(filePath(), &base64);
        ASSERT_EQ(repo.all().size(), 2u);
        EXPECT_EQ(repo.get(id)->name(), QStringLiteral("Second"));
        ASSERT_TRUE(repo.get(QUuid()));
        // Any successful save rewrites the file, which shows how the loaded entities are written
        // back.
        repo.save(*farm("Trigger"));
    }
    const auto entities = fileEntities();
    // Second, Nameless and Trigger. Nameless now has an empty member name instead of "z", so names
    // are derived from the UUID on writing.
    EXPECT_EQ(entities.size(), 3);
    EXPECT_TRUE(entities.contains(QString()));
}

TEST_F(JsonRepositoryTest, UnknownKeysSurviveUntilTheEntityIsSaved)
{
    const auto fp = farm("Keep");
    const Farm& f = *fp;
    QJsonObject withExtra = f.toJson();
    withExtra.insert("futureKey", 42);
    writeElements({element(data::storage::uuidToString(f.uuid()), withExtra)});
    const QString key = data::storage::uuidToString(f.uuid());
    {
        JsonRepository<Farm> repo(filePath(), &base64);
        // Rewrites the file for another entity's sake; the untouched one must keep its stored
        // payload, including keys that Farm does not know.
        repo.save(*farm("Other"));
    }
    EXPECT_EQ(fileEntities().value(key).value("futureKey").toInt(), 42);
    {
        JsonRepository<Farm> repo(filePath(), &base64);
        // Saving the entity itself builds its payload anew from the Farm, and the unknown key is
        // lost.
        repo.save(*repo.get(f.uuid()));
    }
    EXPECT_FALSE(fileEntities().value(key).contains("futureKey"));
}

TEST_F(JsonRepositoryTest, SaveStoresACopyAndReplacesTheHeldInstance)
{
    JsonRepository<Farm> repo(filePath(), &base64);
    auto fp = farm("One");
    Farm& f = *fp;
    repo.save(f);
    const auto first = repo.get(f.uuid());
    ASSERT_TRUE(first);
    EXPECT_NE(first.get(), &f);
    f.setName("Two");
    // Changing the caller's object after save() has no effect until it is saved again.
    EXPECT_EQ(repo.get(f.uuid())->name(), QStringLiteral("One"));
    repo.save(f);
    // A save swaps the held instance instead of altering it, so a pointer obtained earlier keeps
    // showing the old state.
    EXPECT_EQ(first->name(), QStringLiteral("One"));
    EXPECT_EQ(repo.get(f.uuid())->name(), QStringLiteral("Two"));
}

TEST_F(JsonRepositoryTest, NullUuidIsRefusedAndNothingIsWritten)
{
    LogCapture log;
    JsonRepository<Farm> repo(filePath(), &base64);
    Farm f;
    EXPECT_FALSE(repo.save(f));
    // Without this wait the file could be absent merely because a write was still pending.
    repo.waitForWrites();
    EXPECT_TRUE(log.contains("JsonRepository: unable to save object with null ID"));
    EXPECT_FALSE(QFileInfo::exists(filePath()));
    EXPECT_TRUE(repo.all().empty());
}

TEST_F(JsonRepositoryTest, RemoveTellsWhetherTheUuidWasHeld)
{
    JsonRepository<Farm> repo(filePath(), &base64);
    // Removing an unknown UUID changes nothing, so it must not cause a write that would create the
    // file.
    EXPECT_FALSE(repo.remove(QUuid::createUuid()));
    repo.waitForWrites();
    EXPECT_FALSE(QFileInfo::exists(filePath()));
    const auto fp = farm("Gone");
    const Farm& f = *fp;
    repo.save(f);
    EXPECT_TRUE(repo.remove(f.uuid()));
    repo.waitForWrites();
    EXPECT_TRUE(fileEntities().isEmpty());
    // The check before this one would also pass for a missing file. This one shows that removing
    // the last entity leaves an empty array on disk.
    EXPECT_EQ(fileBytes(), QByteArray("[]"));
}

TEST_F(JsonRepositoryTest, BurstsFromSeveralThreadsAllReachTheFile)
{
    // Each round ends with the file holding every saved entity: a change that arrives while the
    // writer finishes must never be left unwritten.
    JsonRepository<Farm> repo(filePath(), &base64);
    int expected = 0;
    for (int round = 0; round < 60; ++round) {
        std::vector<std::thread> threads;
        // Four threads with five saves each add 20 entities per round. Names repeat between
        // rounds, but each farm has a new UUID, so none replaces another; after 60 rounds there
        // are 1200.
        for (int t = 0; t < 4; ++t)
            threads.emplace_back([&repo, t] {
                for (int i = 0; i < 5; ++i)
                    repo.save(*farm(QStringLiteral("f%1-%2").arg(t).arg(i)));
            });
        // All saves must have returned before the wait below, or the expected count would not be
        // settled.
        for (auto& thread : threads)
            thread.join();
        expected += 20;
        repo.waitForWrites();
        ASSERT_EQ(fileEntities().size(), expected) << "round " << round;
    }
    // Coalescing: far fewer writes than saves.
    EXPECT_LT(repo.writeCount(), expected);
}

TEST_F(JsonRepositoryTest, FileThatCannotBeReplacedKeepsOldContentAndMemory)
{
    // A folder where the entity file should be: the save file cannot be opened there.
    QDir().mkpath(filePath());
    LogCapture log;
    JsonRepository<Farm> repo(filePath(), &base64);
    const auto fp = farm("InMemory");
    const Farm& f = *fp;
    // The result tells that the entity was accepted in memory. The failed write shows up later, in
    // the log.
    EXPECT_TRUE(repo.save(f));
    repo.waitForWrites();
    EXPECT_TRUE(log.contains("JsonRepository: Could not open QSaveFile for writing: "));
    EXPECT_EQ(repo.get(f.uuid())->name(), QStringLiteral("InMemory"));
}

// A write that the disk refuses (here: the process's file size limit, which fails writes the way
// a full disk does) is told with the file and the reason, leaves the old file as it was and is
// written once there is room again.
TEST_F(JsonRepositoryTest, WriteRefusedByTheDiskIsToldAndWrittenAgainOnceThereIsRoom)
{
    JsonRepository<Farm> repo(filePath(), &base64);
    const auto first = farm("North");
    ASSERT_TRUE(repo.save(*first));
    repo.waitForWrites();
    EXPECT_TRUE(repo.writeError().isEmpty());
    const QByteArray before = fileBytes();
    ASSERT_FALSE(before.isEmpty());
    // 20000 characters take over 26000 bytes in base64, far beyond the 100 bytes of headroom
    // allowed below.
    const auto big = farm(QString(20000, QLatin1Char('x')));
    {
        LogCapture log;
        // Holds until the end of this block. The limit lies above the old file's size, so it is
        // the larger new content that fails.
        tillora::testing::FileSizeLimit full(static_cast<uint64_t>(before.size()) + 100);
        ASSERT_TRUE(repo.save(*big));
        repo.waitForWrites();
        const QString error = repo.writeError();
        EXPECT_TRUE(error.startsWith("farms.json: ")) << error.toStdString();
        EXPECT_EQ(error, "farms.json: " + QString::fromLocal8Bit(std::strerror(EFBIG))) << "the system's reason";
        EXPECT_EQ(fileBytes(), before) << "the old file stays whole";
        // A retry under the same limit fails again and must say so.
        EXPECT_FALSE(repo.retryFailedWrite()) << "still no room";
        EXPECT_TRUE(log.contains("JsonRepository: FAILED to write all data to QSaveFile for: "));
    }
    // The entity was kept in memory, so the retry needs no new save() to bring it to disk.
    EXPECT_TRUE(repo.retryFailedWrite());
    EXPECT_TRUE(repo.writeError().isEmpty());
    EXPECT_EQ(fileEntities().size(), 2);
}

TEST_F(JsonRepositoryTest, EntitiesOfOtherKinds)
{
    JsonRepository<Project> repo(filePath("projects.json"), &base64);
    Project p;
    p.setUuid(QUuid::createUuid());
    p.setName("P");
    p.setFieldSize(2.5);
    repo.save(p);
    repo.waitForWrites();
    // The first repository is still open, so waitForWrites() is what guarantees that this second
    // one finds the project in the file and not just in the other's memory.
    JsonRepository<Project> reader(filePath("projects.json"), &base64);
    ASSERT_TRUE(reader.get(p.uuid()));
    EXPECT_DOUBLE_EQ(reader.get(p.uuid())->fieldSize(), 2.5);
}
