/*
 * Tests five independent helpers: upload counting, file suffixes, disk space needs, progress
 * updates and uniform buffer packing. The progress tests share a fixture that installs a recording
 * target, so the calls of an updater can be checked without a bar. The disk tests ask the real
 * file system, and their comparison with df runs only where df is found. RecordingTarget declares
 * Q_OBJECT in a source file, which is why the generated moc file is included at the very end.
 */
#include "core/ApplicationSettings.h"
#include "core/FileExtensionHelper.h"
#include "core/LowDiskSpaceChecker.h"
#include "../src/LowDiskSpaceNeeds.h"
#include "core/ProgressUpdater.h"
#include "core/UniformBufferWriter.h"
#include "core/UploadAttemptTracker.h"

#include "TestEnvironment.h"

#include "testing/TempDir.h"

#include <QProcess>
#include <QStandardPaths>
#include <QStorageInfo>

#include <gtest/gtest.h>

using E = FileExtensionHelper::Extension;
using application::Result;

TEST(UploadAttemptTracker, CompletesOnceAndIgnoresLaterAttempts)
{
    // Attempts count whether or not they succeed, and only the one that reaches the total returns
    // true. Here true, false, true ends at the third call with 2 successes, and a fourth call
    // changes nothing.
    upload::UploadAttemptTracker tracker(3);
    EXPECT_FALSE(tracker.recordAttempt(true));
    EXPECT_FALSE(tracker.recordAttempt(false));
    EXPECT_TRUE(tracker.recordAttempt(true));
    EXPECT_FALSE(tracker.allSucceeded());
    EXPECT_EQ(tracker.succeededCount(), 2);
    EXPECT_FALSE(tracker.recordAttempt(true));
    EXPECT_EQ(tracker.succeededCount(), 2);
    EXPECT_EQ(tracker.total(), 3);

    // With nothing to upload, success holds from the start and no attempt ever reports completion.
    // Code that waits for recordAttempt to return true would wait forever in this case.
    upload::UploadAttemptTracker empty(0);
    EXPECT_TRUE(empty.allSucceeded());
    EXPECT_FALSE(empty.recordAttempt(true));
    EXPECT_EQ(empty.succeededCount(), 0);
}

TEST(FileExtensionHelperTest, SuffixListsDefaultsAndFilters)
{
    EXPECT_EQ(FileExtensionHelper::defaultSuffix(E::JPG), "jpeg");
    EXPECT_EQ(FileExtensionHelper::defaultSuffix(E::GEOMETRY), "zip");
    // A combined type has no single default, so the suffix is empty.
    EXPECT_EQ(FileExtensionHelper::defaultSuffix(E::TIF_AND_JPG), "");
    EXPECT_EQ(FileExtensionHelper::asString(E::TIF), ".tif .tiff");
    EXPECT_EQ(FileExtensionHelper::asString(E::GEOMETRY), ".geojson .json .kml .shp .zip");
    EXPECT_EQ(FileExtensionHelper::suffixes(E::ATTACHMENT_IMAGE),
              (QStringList{"png", "svg", "jpg", "jpeg", "tif", "tiff"}));
    EXPECT_EQ(FileExtensionHelper::fileDialogNameFilter(E::GEOJSON), " (*.geojson *.json)");
    EXPECT_EQ(FileExtensionHelper::nameFilterPatterns(E::TIF_AND_JPG), (QStringList{"*.tif", "*.tiff", "*.jpg", "*.jpeg"}));
    EXPECT_EQ(FileExtensionHelper::asString(E::PRJIO), ".kwz");
    // The match ignores case but looks at the end of the name: "a.KWZ" passes, while
    // "IMG_0001.JPG.bak" fails although it contains ".JPG".
    EXPECT_TRUE(FileExtensionHelper::hasExtension(E::PRJIO, QFileInfo("/x/a.KWZ")));
    EXPECT_TRUE(FileExtensionHelper::hasExtension(E::TIF_AND_JPG, QFileInfo("IMG_0001.JPG")));
    EXPECT_FALSE(FileExtensionHelper::hasExtension(E::TIF_AND_JPG, QFileInfo("IMG_0001.JPG.bak")));
}

TEST(FileExtensionHelperTest, DefaultSuffixIsAppendedOnlyWhenMissing)
{
    const struct {
        const char* given;
        E extension;
        const char* expected;
    } cases[] = {
        {"file:///a/b.TIFF", E::TIF, "file:///a/b.TIFF"},
        {"file:///a/b.tif", E::TIF, "file:///a/b.tif"},
        // Only the suffix as listed or in upper case counts.
        {"file:///a/b.Tif", E::TIF, "file:///a/b.Tif.tif"},
        // The bare suffix is tested: a name that ends in the suffix's letters is left as it is.
        {"file:///a/motif", E::TIF, "file:///a/motif"},
        {"file:///a/Eastkml", E::KML, "file:///a/Eastkml"},
        {"file:///a/map", E::GEOJSON, "file:///a/map.geojson"},
        {"file:///a/map.json", E::GEOJSON, "file:///a/map.json"},
        {"file:///a/x", E::TIF_AND_JPG, "file:///a/x."},  // no default suffix: the bare dot
    };
    for (const auto& c : cases)
        EXPECT_EQ(FileExtensionHelper::appendDefaultSuffix(QUrl(c.given), c.extension), QUrl(c.expected)) << c.given;
}

TEST(LowDiskSpace, RequirementsOfTheFixedJobs)
{
    // R is the fixed part of each requirement below, so even a job of size 0 needs R bytes.
    constexpr qint64 R = 5368706120;
    EXPECT_EQ(lowdiskspace::trimNeed(0), R);
    EXPECT_EQ(lowdiskspace::geoTiffImportNeed(1000), 1000 + 1500 + R);
    // Fractions round up: a fifth of 1001 is 200.2, which becomes 201. In the same way 3 * 1.5 =
    // 4.5 becomes 5 for the overviews.
    EXPECT_EQ(lowdiskspace::indexGenerationNeed(1001), 201 + R);
    EXPECT_EQ(lowdiskspace::overviewsNeed(3), 5 + R);
    EXPECT_EQ(lowdiskspace::processingDataNeed(1000), 2200 + 3300 + R);
    EXPECT_EQ(lowdiskspace::processingTempNeed(1000), 3960 + R);
    // Single-precision product for the overview factor: 16777217 * 1.5f rounds in float.
    EXPECT_EQ(lowdiskspace::overviewsNeed(16777217), static_cast<qint64>(std::ceil(16777217.0f * 1.5f)) + R);
}

TEST(LowDiskSpace, AvailableBytesAgreeWithDf)
{
    tillora::testing::TempDir dir;
    const QString path = QString::fromStdString(dir.path().string());
    const DiskSpaceCheckResult exact = LowDiskSpaceChecker::check(path, 0);
    ASSERT_GT(exact.bytesAvailable, 0);
    EXPECT_TRUE(exact.enough);
    // The extra 1 TiB keeps the check failing even if other processes free some space between the
    // two calls.
    EXPECT_FALSE(LowDiskSpaceChecker::check(path, exact.bytesAvailable + (1ll << 40)).enough);
    // A folder that does not exist yet still gets a figure, so space can be checked before the
    // output folder is made.
    EXPECT_EQ(LowDiskSpaceChecker::check(path + "/not/yet/made", 1).bytesAvailable > 0, true);
    const QString df = QStandardPaths::findExecutable("df");
    // The skip leaves the test here, after the checks that do not need df have already run.
    if (df.isEmpty())
        GTEST_SKIP() << "df is not installed";
    QProcess process;
    // -B1 makes df count in single bytes, the unit of bytesAvailable. The output is a header line
    // and one number, hence the two lines expected below.
    process.start(df, {"-B1", "--output=avail", path});
    ASSERT_TRUE(process.waitForFinished(10000));
    const QStringList lines = QString::fromLatin1(process.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 2);
    const qint64 dfAvailable = lines[1].trimmed().toLongLong();
    // Other processes write meanwhile: agree within 64 MiB.
    EXPECT_NEAR(static_cast<double>(exact.bytesAvailable), static_cast<double>(dfAvailable), 64.0 * 1024 * 1024);
}

namespace {

// Records what an updater asks of its target. Steps are kept as numbers, apart from the text
// events, so the order between a step and an event cannot be read back.
class RecordingTarget : public helpers::progress::ProgressTarget {
    Q_OBJECT
public:
    void startProgress(quint32 flags) override { events << QString("start %1").arg(flags); }
    void setProgressMessage(const QString& message) override { events << "message " + message; }
    void incrementProgress(float step) override { steps.push_back(step); }
    void completeProgress() override { events << "complete"; }
    void stopProgress() override { events << "stop"; }
    void cancel() { emit progressCancelled(); }
    QStringList events;
    std::vector<float> steps;

signals:
    // Emitted by cancel() to stand for a user's confirmed cancel; callbacks set with connectCancel
    // run in response.
    void progressCancelled();
};

// Installs the target for the length of one test. The installed pointer is shared by the whole
// process, so TearDown resets it before the target member is destroyed.
class ProgressUpdaterTest : public ::testing::Test {
protected:
    void SetUp() override { helpers::progress::ProgressTarget::setTarget(&target); }
    void TearDown() override { helpers::progress::ProgressTarget::setTarget(nullptr); }
    RecordingTarget target;
};

} // namespace

TEST_F(ProgressUpdaterTest, OwnedProgressStartsIncrementsAndCompletes)
{
    // The leading 0 makes this updater the owner of the bar, and 2.0 scales its steps. Updates are
    // totals, not increments: 0.5 sends 1.0, the lower 0.3 sends nothing, and 0.6 sends (0.6 -
    // 0.5) * 2 = 0.2.
    auto updater = helpers::progress::ProgressUpdater::create({0, 2.0f});
    updater->start("Exporting…", 3);
    updater->update(0.5f);
    updater->update(0.3f);
    updater->update(0.6f);
    ASSERT_EQ(target.steps.size(), 2u);
    EXPECT_FLOAT_EQ(target.steps[0], 1.0f);
    EXPECT_NEAR(target.steps[1], 0.2f, 1e-6);
    // These two results send nothing to the target; SUCCESS sends "complete" and FAILED sends
    // "stop".
    updater->finish(Result::CANCELLED);
    updater->finish(Result::INCOMPLETE);
    EXPECT_EQ(target.events, (QStringList{"start 3", "message Exporting…"}));
    updater->finish(Result::SUCCESS);
    updater->finish(Result::FAILED);
    EXPECT_EQ(target.events, (QStringList{"start 3", "message Exporting…", "complete", "stop"}));
    // Dropping an owning updater adds no closing step, unlike a weighted one.
    updater.reset();
    EXPECT_EQ(target.steps.size(), 2u);
}

TEST_F(ProgressUpdaterTest, WeightedPartAddsItsWholeShareWhenDropped)
{
    // A weighted part sends no start, message or finish, only steps. The update sends 0.25 * 0.5 =
    // 0.125 and the destructor the remaining 0.75 * 0.5 = 0.375, so the part always ends at its
    // share of 0.5.
    auto updater = helpers::progress::ProgressUpdater::create({1, 0.5f});
    updater->start("ignored", 3);
    updater->update(0.25f);
    updater->finish(Result::SUCCESS);
    EXPECT_TRUE(target.events.isEmpty());
    updater.reset();
    ASSERT_EQ(target.steps.size(), 2u);
    EXPECT_FLOAT_EQ(target.steps[1], 0.75f * 0.5f);
}

TEST_F(ProgressUpdaterTest, CancelCallbackRunsUntilFinished)
{
    QObject context;
    int cancelled = 0;
    auto updater = helpers::progress::ProgressUpdater::create({0, 1.0f});
    updater->connectCancel(&context, [&] { ++cancelled; });
    // A second connectCancel replaces the first: one cancel gives 10, not 11.
    updater->connectCancel(&context, [&] { cancelled += 10; });
    target.cancel();
    EXPECT_EQ(cancelled, 10);
    // Finishing ends the connection even with CANCELLED, so a later cancel no longer reaches the
    // callback.
    updater->finish(Result::CANCELLED);
    target.cancel();
    EXPECT_EQ(cancelled, 10);
}

namespace core::helpers {
// Exposes the writer's offset, which shows the padding as well as the data.
struct UniformBufferWriterProbe {
    static int offset(const UniformBufferWriter& writer) { return writer.offset; }
};
} // namespace core::helpers

// Rows are 16 bytes long. A value that would cross a row boundary is moved to the start of the
// next row, and the bytes in between are skipped.
TEST(UniformBufferWriterTest, ValuesThatCrossARowStartOnTheNext)
{
    using core::helpers::UniformBufferWriterProbe;
    QByteArray buffer(32, '\0');
    core::helpers::UniformBufferWriter writer(&buffer);
    const float v4[4] = {1, 2, 3, 4};
    const std::uint32_t one = 0x01020304;
    // 12 + 4 ends exactly on the boundary at 16, so the value fits the row and is written at 12
    // without padding.
    writer.addOrSkipData(12);
    writer.addOrSkipData(4, [&](const auto& write) { write(&one); });
    EXPECT_EQ(UniformBufferWriterProbe::offset(writer), 16);
    EXPECT_EQ(std::memcmp(buffer.constData() + 12, &one, 4), 0);
    // The offset is now 18, and 18 + 16 would cross 32, so the value starts at 32 and ends at 48.
    // The offset advances although the 32-byte buffer has no room for the write.
    writer.addOrSkipData(2);
    writer.addOrSkipData(16, [&](const auto& write) { write(v4); });
    EXPECT_EQ(UniformBufferWriterProbe::offset(writer), 48);
    // The second value started at 32 and did not fit: nothing was written past the buffer.
    EXPECT_EQ(buffer.size(), 32);
    // A new writer starts again at 0 on the same buffer. 14 + 4 would cross 16, so the value goes
    // to 16 and the offset ends at 20.
    core::helpers::UniformBufferWriter shifted(&buffer);
    shifted.addOrSkipData(14);
    shifted.addOrSkipData(4, [&](const auto& write) { write(&one); });
    EXPECT_EQ(UniformBufferWriterProbe::offset(shifted), 20);
    EXPECT_EQ(std::memcmp(buffer.constData() + 16, &one, 4), 0);
    // Without a buffer the offset still advances, so a layout can be measured before memory is
    // allocated for it.
    core::helpers::UniformBufferWriter noBuffer(nullptr);
    noBuffer.addOrSkipData(4, [&](const auto& write) { write(&one); });
    EXPECT_EQ(UniformBufferWriterProbe::offset(noBuffer), 4);
}

#include "SmallServicesTest.moc"
