// Contributed runs kept as JSON records in the temporary storage folder: their form, reading
// back, what makes a record unreadable (label files outside the run's own names included), and
// the label files of a run.
#include "didar_adar/vadi_dura/RunRecords.h"

#include "PlantCountingTestSupport.h"

#include <QJsonDocument>

#include <cmath>

using namespace didar_adar::vadi_dura;
using namespace plant_counting_testing;

namespace {

// Gives the tests the storage folder, files with arbitrary content, and a cell that passes the
// checks made on loading, so that each test can spoil a single thing.
class RunRecordsTest : public ProjectTest {
protected:
    // File names are appended to this path directly, so the tests count on it ending with a
    // separator.
    QString storage() const { return ApplicationPaths::tempStoragePath(); }
    void touch(const QString& path)
    {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("x");
    }
    // Goes round save() and puts any bytes where load(id) looks for the record, the way to get a
    // record that save() would not write.
    void writeRaw(const QUuid& id, const QByteArray& bytes)
    {
        QFile file(JsonObjectStorage::objectFilePath(id, "json"));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
    }
    // The label file names carry the run's id, so `run` must be the id of the run that will hold
    // the cell; with another id the saved record does not load.
    DidarAdarSelectedCell cell(const QUuid& run, qint64 x, qint64 y, int type)
    {
        DidarAdarSelectedCell c;
        c.cellType = type;
        const QString base = labelFileBasePath(run, x, y);
        c.tiffPath = base + ".tif";
        c.rgbPath = base + ".png";
        corv::geometry::GeometryPart<corv::coordinates::LatLng> part;
        // Four corners of a rectangle, without repeating the first to close the ring. The
        // round-trip test counts on these four points.
        part.outer = {{44.1, -89.5}, {44.1, -89.4}, {44.2, -89.4}, {44.2, -89.5}};
        c.geometry.parts.push_back(part);
        c.geometry.kind = corv::geometry::POLYGON;
        return c;
    }
};

} // namespace

TEST_F(RunRecordsTest, SavedRecordReadsBackFieldByField)
{
    DidarAdarRunInput run;
    const QDateTime now = QDateTime::currentDateTimeUtc();
    // A new run expires 30 days after its creation. The run and `now` read the clock one after the
    // other, hence the few seconds of tolerance.
    EXPECT_LE(std::abs(run.expirationDate.secsTo(now.addDays(30))), 5);
    run.creatorKwarelUserId = "user-1";
    run.metadata.layerName = "Ortho";
    run.metadata.gsd = 0.03128;
    run.metadata.bandNames = {"Red", "Green", "Blue"};
    run.metadata.exportType = 3;
    // The second cell has a negative column, so its file names contain a minus sign that loading
    // has to accept.
    run.selectedCells = {cell(run.objectId(), 12, 7, 0), cell(run.objectId(), -1, 3, 1)};
    run.selectedCells[0].uploadingInformation.tiffPath = QUrl("http://127.0.0.1:9/bucket");
    run.selectedCells[0].uploadingInformation.tiffFields = QJsonObject{{"key", "a b"}};
    run.selectedCells[0].uploadingInformation.tiffLoaded = true;
    ASSERT_TRUE(run.save());

    // The file is parsed here without load(), so a mistake made alike in writing and reading
    // cannot hide.
    QFile file(JsonObjectStorage::objectFilePath(run.objectId(), "json"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QJsonObject object = QJsonDocument::fromJson(file.readAll()).object();
    // keys() returns the names sorted, whatever the order of writing. The list is the complete top
    // level of the record: a new field there fails this line until it is added.
    EXPECT_EQ(object.keys(), QStringList({"creatorKwarelUserId", "expirationDate", "isCellGeometryUploaded", "metadata",
                                          "objectId", "selectedCells"}));
    EXPECT_TRUE(object.value("expirationDate").toString().endsWith("Z"));
    // An unset time is written as an explicit null. A key left out would give an undefined value,
    // which does not equal null.
    EXPECT_EQ(object.value("metadata").toObject().value("acquisitionTime"), QJsonValue(QJsonValue::Null));

    DidarAdarRunInput back;
    ASSERT_TRUE(back.load(run.objectId()));
    // Comparing the JSON forms covers each field that is written, without an equality operator on
    // the run. A field missing from toJson() would go unnoticed, so some are also checked
    // directly.
    EXPECT_EQ(back.toJson(), run.toJson());
    EXPECT_EQ(back.selectedCells[1].geometry.parts.front().outer.size(), 4u);
    EXPECT_EQ(back.selectedCells[0].uploadingInformation.tiffFields.value("key").toString(), "a b");
    EXPECT_FALSE(back.metadata.acquisitionTime.has_value());
    EXPECT_TRUE(back.isOwnedBy("user-1"));
    EXPECT_FALSE(back.isOwnedBy("USER-1"));
    // A run without a creator belongs to any user, while a set creator is compared with regard to
    // case.
    back.creatorKwarelUserId.clear();
    EXPECT_TRUE(back.isOwnedBy("anyone"));
}

TEST_F(RunRecordsTest, ValuesThatAreMissingOrOfAnotherForm)
{
    // No part or two parts: no "geometry", and it comes back as one empty part.
    DidarAdarSelectedCell none;
    EXPECT_FALSE(none.toJson().contains("geometry"));
    DidarAdarSelectedCell two = cell(QUuid::createUuid(), 0, 0, 0);
    // The second part is a copy of the first, so the cell differs from a well-formed one in
    // nothing but the number of parts.
    two.geometry.parts.push_back(two.geometry.parts.front());
    EXPECT_FALSE(two.toJson().contains("geometry"));
    DidarAdarSelectedCell back;
    back.fromJson(two.toJson());
    ASSERT_EQ(back.geometry.parts.size(), 1u);
    EXPECT_TRUE(back.geometry.parts.front().outer.empty());
    EXPECT_EQ(back.geometry.kind, corv::geometry::POLYGON);

    VadiDuraMetadata data;
    // JSON has no NaN, so the value cannot survive; it is read back as 0.0.
    data.gsd = std::nan("");
    VadiDuraMetadata read;
    read.fromJson(data.toJson());
    EXPECT_EQ(read.gsd, 0.0);
    // An empty string is a value and differs from no value: the optional is set and holds "". A
    // number given as text is accepted, "12" becoming 12.
    read.fromJson(QJsonObject{{"acquisitionTime", ""}, {"numberOfCells", "12"}});
    ASSERT_TRUE(read.acquisitionTime.has_value());
    EXPECT_TRUE(read.acquisitionTime->isEmpty());
    EXPECT_EQ(read.numberOfCells, 12);
    // The same object is read into again: a key that is absent clears the earlier value and does
    // not leave it standing.
    read.fromJson(QJsonObject{});
    EXPECT_FALSE(read.acquisitionTime.has_value());
}

TEST_F(RunRecordsTest, UnreadableRecordsAndOtherFilesOfTheFolder)
{
    DidarAdarRunInput good;
    good.selectedCells = {cell(good.objectId(), 1, 2, 0)};
    ASSERT_TRUE(good.save());
    const QUuid mismatched = QUuid::createUuid(), empty = QUuid::createUuid(), array = QUuid::createUuid();
    DidarAdarRunInput other;
    // Well-formed in itself, but the id inside is that of `other` while the file is named after
    // `mismatched`; the two must agree.
    writeRaw(mismatched, QJsonDocument(other.toJson()).toJson());
    writeRaw(empty, "");
    // Valid JSON, yet an array where a record must be an object.
    writeRaw(array, "[]");
    // Neither this name, with a word before the id, nor the next one, without an id, is a record's
    // name. Both are passed over and not reported as unreadable, as the expected list shows.
    touch(storage() + "DuzuzUvo_" + QUuid::createUuid().toString(QUuid::WithoutBraces) + ".json");
    touch(storage() + "notes.json");

    DidarAdarRunInput probe;
    EXPECT_FALSE(probe.load(mismatched));
    EXPECT_FALSE(probe.load(empty));
    EXPECT_FALSE(probe.load(QUuid::createUuid())); // no file

    QList<QUuid> unreadable;
    // One bad record does not end the walk: its id goes to the callback and the remaining files
    // are still read.
    const auto all = JsonObjectStorage::loadAll<DidarAdarRunInput>([&](const QUuid& id) { unreadable.append(id); });
    ASSERT_EQ(all.size(), 1);
    EXPECT_EQ(all.front().objectId(), good.objectId());
    // The files may be met in any order, so both lists are sorted before they are compared.
    std::sort(unreadable.begin(), unreadable.end());
    QList<QUuid> expected{mismatched, empty, array};
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(unreadable, expected);
    EXPECT_TRUE(QFile::exists(storage() + "notes.json")); // left alone
}

// The cells' file paths come back from the record and are later deleted or uploaded: only the
// run's own label files directly in the storage folder are accepted.
TEST_F(RunRecordsTest, CellsMayNameOnlyTheirRunsLabelFiles)
{
    const QUuid otherRun = QUuid::createUuid();
    // The path is given as a function because a run's id exists only once the loop below has
    // created the run. The digit cases sit at the edge of a 64-bit index: 1234567890123456789 is
    // below the largest value, 9223372036854775807, while a number of 20 digits is above it.
    struct Case {
        const char* name;
        std::function<QString(const QUuid&)> tiff;
        bool readable;
    } cases[] = {
        {"own label file", [](const QUuid& id) { return labelFileBasePath(id, 3, 4) + ".tif"; }, true},
        {"outside the folder", [](const QUuid&) { return QStringLiteral("/etc/passwd"); }, false},
        {"climbing out", [this](const QUuid& id) { return storage() + "../" + labelFilePrefix(id) + "3_4.tif"; }, false},
        {"in a sub-folder", [this](const QUuid& id) { return storage() + "sub/" + labelFilePrefix(id) + "3_4.tif"; }, false},
        {"another run's file", [otherRun](const QUuid&) { return labelFileBasePath(otherRun, 3, 4) + ".tif"; }, false},
        {"wrong suffix", [](const QUuid& id) { return labelFileBasePath(id, 3, 4) + ".png"; }, false},
        {"not a cell name", [this](const QUuid& id) { return storage() + labelFilePrefix(id) + "x.tif"; }, false},
        {"negative cell", [this](const QUuid& id) { return storage() + labelFilePrefix(id) + "-3_-4.tif"; }, true},
        {"19 digits", [this](const QUuid& id) { return storage() + labelFilePrefix(id) + "1234567890123456789_0.tif"; }, true},
        {"20 digits", [this](const QUuid& id) { return storage() + labelFilePrefix(id) + "12345678901234567890_0.tif"; }, false},
        {"no second index", [this](const QUuid& id) { return storage() + labelFilePrefix(id) + "3_.tif"; }, false},
        {"a minus alone", [this](const QUuid& id) { return storage() + labelFilePrefix(id) + "-_4.tif"; }, false},
        {"a third index", [this](const QUuid& id) { return storage() + labelFilePrefix(id) + "3_4_5.tif"; }, false},
        {"two suffixes", [this](const QUuid& id) { return storage() + labelFilePrefix(id) + "3_4.png.tif"; }, false},
        {"empty", [](const QUuid&) { return QString(); }, false},
    };
    for (const Case& c : cases) {
        DidarAdarRunInput run;
        DidarAdarSelectedCell one = cell(run.objectId(), 3, 4, 0);
        // Just the TIFF path is replaced. The PNG path stays valid, so the result depends on the
        // one path under test.
        one.tiffPath = c.tiff(run.objectId());
        run.selectedCells = {one};
        // Saving succeeds with a bad path as well; it is loading that turns the record down.
        ASSERT_TRUE(run.save()) << c.name;
        DidarAdarRunInput back;
        EXPECT_EQ(back.load(run.objectId()), c.readable) << c.name;
        JsonObjectStorage::remove<DidarAdarRunInput>(run.objectId());
        EXPECT_FALSE(QFile::exists(JsonObjectStorage::objectFilePath(run.objectId(), "json")));
    }
}

TEST_F(RunRecordsTest, LabelFilesOfARunAreDeletedTogether)
{
    // A fixed id lets the next line spell out the whole name: the prefix, the id in braces, then
    // column and row.
    const QUuid run = QUuid::fromString(QStringLiteral("0f8fad5b-d9cb-469f-a165-70867728950e"));
    EXPECT_EQ(labelFileBasePath(run, 12, 7), storage() + "Label_{0f8fad5b-d9cb-469f-a165-70867728950e}_12_7");
    const QUuid other = QUuid::createUuid();
    // Cell (0, 1) exists in both runs, so the id alone tells their files apart.
    for (const QString& base : {labelFileBasePath(run, 12, 7), labelFileBasePath(run, 0, 1), labelFileBasePath(other, 0, 1)}) {
        touch(base + ".tif");
        touch(base + ".png");
    }
    // Two cells with a TIFF and a PNG each make four files. The second call finds none left and
    // returns 0, so deleting again is no error.
    EXPECT_EQ(deleteLabelFiles(run), 4);
    EXPECT_EQ(deleteLabelFiles(run), 0);
    EXPECT_TRUE(QFile::exists(labelFileBasePath(other, 0, 1) + ".tif"));
}
