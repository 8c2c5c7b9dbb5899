/*
 * Runs the zone grid image migration against real PNG files and a JSON storage inside a temporary
 * folder. The fixture points the application's settings and storage at that folder, stores layers
 * and then the projects that list them, and writes colour grids whose red channel holds the zone
 * values. run() starts the asynchronous migration, waits for its callback and returns the reported
 * result; most checks then reopen the files and compare format and pixel values. Files and records
 * must exist before run(), since the migration finds its images through the stored projects.
 */
#include "targeted_operations/entities/TOPSImageFormatMigrator.h"

#include <QStringList>

#include "common/enums/ApplicationEnums.h"
#include "common/storage/Layer.h"
#include "common/storage/Project.h"
#include "core/ApplicationPaths.h"
#include "core/ApplicationSettings.h"
#include "core/ProgressService.h"
#include "core/StorageProvider.h"
#include "json_storage/JsonStorage.h"
#include "testing/LogCapture.h"
#include "testing/TempDir.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

using tops::entities::TOPSImageFormatMigrator;

namespace {

class TOPSImageFormatMigratorTest : public tillora::testing::TempDirTest {
protected:
    void SetUp() override
    {
        const QString root = QString::fromStdString(tempDir.path().string());
        ApplicationSettings::instance()->setProjectsLocation(root + "/projects");
        QDir().mkpath(ApplicationPaths::projectsDataPath());
        storage = new json_storage::JsonStorage(0);
        ASSERT_TRUE(storage->open(root + "/db/"));
        StorageProvider::setStorage(storage);
    }
    // Storage and settings are process-wide, so both are reset here; otherwise the next test would
    // start with this test's storage and folder.
    void TearDown() override
    {
        StorageProvider::setStorage(nullptr);
        ApplicationSettings::instance()->setProjectsLocation({});
    }

    // Uses EXPECT because gtest's ASSERT macros return without a value and do not compile in a
    // function that returns one. The layer belongs to no project until storeProject() lists its
    // id.
    QUuid storeLayer(const QString& zoneGridFile, application::LayerType type = application::LayerType::TARGETED_OPERATION)
    {
        data::storage::Layer layer;
        layer.setUuid(QUuid::createUuid());
        layer.setLayerType(static_cast<int>(type));
        layer.targetedOperationsSettings().setZonesGridFileName(zoneGridFile);
        EXPECT_TRUE(storage->saveLayer(layer));
        return layer.uuid();
    }
    QUuid storeProject(const QList<QUuid>& layers)
    {
        data::storage::Project project;
        project.setUuid(QUuid::createUuid());
        project.setName("P");
        for (const QUuid& id : layers)
            project.addLayer(id);
        EXPECT_TRUE(storage->saveProject(project));
        return project.uuid();
    }
    // The default null id asks for all stored projects. Waits up to 20 seconds for the callback,
    // checks that it came once, and returns false when it did not come in time. The lambda writes
    // to locals of this method, so the wait must precede the return.
    bool run(const QUuid& project = {})
    {
        TOPSImageFormatMigrator migrator;
        QObject parent;
        int calls = 0;
        bool result = false;
        migrator.migrateIfNeeded(&parent, [&](bool ok) { ++calls; result = ok; }, project);
        EXPECT_TRUE(QTest::qWaitFor([&] { return calls > 0; }, 20000));
        EXPECT_EQ(calls, 1);
        return result;
    }
    // The run of one project with every line it logged (its worker threads' too).
    // The migration's log lines at every level, each without its level tag.
    QStringList runLoggingLines(const QUuid& project, bool& migrated)
    {
        const tillora::testing::LogCapture log(corv::log::Verbose);
        migrated = run(project);
        QStringList lines;
        for (const QString& line : QString::fromStdString(log.text()).split(QLatin1Char('\n'), Qt::SkipEmptyParts)) {
            // Cuts through the first colon and space only: "WARNING: TOPSImageFormatMigrator:
            // layer" becomes "TOPSImageFormatMigrator: layer", so a doubled or absent prefix stays
            // visible to the test. A line without that separator is kept whole.
            const qsizetype tag = line.indexOf(QLatin1String(": "));
            lines << (tag >= 0 ? line.mid(tag + 2) : line);
        }
        return lines;
    }
    static QString dataFile(const QString& name) { return ApplicationPaths::projectsDataPath() + name; }
    static void writeRgbGrid(const QString& name, const QList<int>& values)
    {
        QImage rgb(4, 4, QImage::Format_RGB32);
        // Repeats the values over the 16 pixels, row by row: with four values, pixel 6 lies at
        // column 2, row 1 and takes the third value. The value sits in red alone; green and blue
        // hold 9, so a plain grey conversion would give a different number.
        for (int i = 0; i < 16; ++i)
            rgb.setPixel(i % 4, i / 4, qRgb(values[i % values.size()], 9, 9));
        ASSERT_TRUE(rgb.save(dataFile(name), "PNG"));
    }

    json_storage::JsonStorage* storage = nullptr;
};

TEST_F(TOPSImageFormatMigratorTest, RewritesRgbGridsOfEveryProject)
{
    EXPECT_EQ(TOPSImageFormatMigrator().id(), 28);
    writeRgbGrid("tops_zgf_a.png", {1, 2, 251, 0});
    writeRgbGrid("tops_zgf_b.png", {3});
    writeRgbGrid("not_a_tops_layer.png", {3});
    // The image layer shares the project with an operation layer, so the migrator has to pick by
    // layer and not by project.
    storeProject({storeLayer("tops_zgf_a.png"), storeLayer("not_a_tops_layer.png", application::LayerType::IMAGE)});
    storeProject({storeLayer("tops_zgf_b.png")});
    storeProject({});
    ASSERT_TRUE(run());

    const QImage a(dataFile("tops_zgf_a.png"));
    ASSERT_EQ(a.format(), QImage::Format_Grayscale8);
    EXPECT_EQ(a.size(), QSize(4, 4));
    // The stored bytes are the old red values. Qt's usual grey mix of the first pixel (1, 9, 9)
    // would give (11 + 144 + 45) / 32 = 6 and not 1.
    EXPECT_EQ(QList<int>({a.constScanLine(0)[0], a.constScanLine(0)[1], a.constScanLine(0)[2], a.constScanLine(0)[3]}),
              QList<int>({1, 2, 251, 0}));
    EXPECT_EQ(QImage(dataFile("tops_zgf_b.png")).format(), QImage::Format_Grayscale8);
    EXPECT_NE(QImage(dataFile("not_a_tops_layer.png")).format(), QImage::Format_Grayscale8);
}

// A missing file is skipped with a warning; a stored name that leads out of the data folder is
// left out with a warning naming the layer, and the file it names is neither read nor written.
TEST_F(TOPSImageFormatMigratorTest, MissingFilesAndUnsafeNamesAreSkipped)
{
    writeRgbGrid("../outside.png", {3});
    const QUuid unsafe = storeLayer("../outside.png");
    const QUuid absent = storeLayer("tops_zgf_missing.png");
    const QUuid missing = storeProject({absent, unsafe});
    const tillora::testing::LogCapture log(corv::log::Verbose);
    EXPECT_TRUE(run(missing));
    EXPECT_TRUE(log.contains("WARNING: TOPSImageFormatMigrator: the zone grid file tops_zgf_missing.png of layer " +
                             absent.toString(QUuid::WithoutBraces).toStdString() + " is missing"))
        << log.text();
    EXPECT_TRUE(log.contains("WARNING: TOPSImageFormatMigrator: layer " + unsafe.toString(QUuid::WithoutBraces).toStdString() +
                             " has no usable zone grid file name"))
        << log.text();
    // The unusable name itself must not appear in the log; the warning identifies the layer by its
    // id alone.
    EXPECT_FALSE(log.contains("outside")) << log.text();
    EXPECT_NE(QImage(dataFile("../outside.png")).format(), QImage::Format_Grayscale8);
    EXPECT_TRUE(run(QUuid::createUuid())); // an unknown project has nothing to do
}

// A damaged zone grid file among good layers is left as it is; the good layers of its
// project and of the other projects are migrated, and the migration succeeds.
TEST_F(TOPSImageFormatMigratorTest, ADamagedZoneGridFileIsSkippedAndTheOtherLayersAreMigrated)
{
    writeRgbGrid("tops_zgf_before.png", {5});
    writeRgbGrid("tops_zgf_after.png", {6});
    writeRgbGrid("tops_zgf_other.png", {7});
    QFile broken(dataFile("tops_zgf_broken.png"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    // Starts with a valid PNG signature but has no image data behind it, so the file looks like a
    // PNG and fails on decoding. Its layer is listed between two good ones to show that the work
    // goes on after the failure.
    broken.write("\x89PNG\r\n\x1a\n broken");
    broken.close();
    const QUuid damaged = storeProject(
        {storeLayer("tops_zgf_before.png"), storeLayer("tops_zgf_broken.png"), storeLayer("tops_zgf_after.png")});
    storeProject({storeLayer("tops_zgf_other.png")});

    bool migrated = false;
    const QStringList lines = runLoggingLines(damaged, migrated);
    EXPECT_TRUE(migrated);
    // Every line of the migration carries the migrator's prefix once.
    {
        ASSERT_TRUE(lines.contains(QStringLiteral("TOPSImageFormatMigrator: going to run migration for project %1")
                                       .arg(damaged.toString(QUuid::WithoutBraces))))
            << lines.join('\n').toStdString();
        bool namesTheBrokenFile = false;
        for (const QString& line : lines) {
            // Other code may log during the run too, so only lines about zone grid files or the
            // migration are held to the prefix rule.
            if (!line.contains(QLatin1String("zone grid file")) && !line.contains(QLatin1String("migration")))
                continue;
            EXPECT_TRUE(line.startsWith(QLatin1String("TOPSImageFormatMigrator: "))) << line.toStdString();
            EXPECT_FALSE(line.contains(QLatin1String(":  "))) << line.toStdString();
            namesTheBrokenFile = namesTheBrokenFile || line.contains(QLatin1String("tops_zgf_broken.png"));
        }
        // The damaged file is passed over with an error line of its own.
        EXPECT_TRUE(namesTheBrokenFile) << lines.join('\n').toStdString();
    }
    EXPECT_EQ(QImage(dataFile("tops_zgf_before.png")).format(), QImage::Format_Grayscale8);
    EXPECT_EQ(QImage(dataFile("tops_zgf_after.png")).format(), QImage::Format_Grayscale8);
    EXPECT_EQ(QImage(dataFile("tops_zgf_after.png")).constScanLine(0)[0], 6);

    // This run meets the two files already converted, the damaged one and the still unconverted
    // one of the other project, and must succeed all the same.
    EXPECT_TRUE(run()); // every stored project
    const QImage other(dataFile("tops_zgf_other.png"));
    EXPECT_EQ(other.format(), QImage::Format_Grayscale8);
    EXPECT_EQ(other.constScanLine(3)[3], 7);
    ASSERT_TRUE(broken.open(QIODevice::ReadOnly));
    EXPECT_EQ(broken.readAll(), QByteArray("\x89PNG\r\n\x1a\n broken"));
}

// The run shows itself in the global progress as "Migrating…", without a cancel button, and ends it.
TEST_F(TOPSImageFormatMigratorTest, RunsInTheGlobalProgressWithoutCancel)
{
    writeRgbGrid("tops_zgf_c.png", {4});
    const QUuid project = storeProject({storeLayer("tops_zgf_c.png")});
    ProgressService* progress = ProgressService::instance();
    QSignalSpy started(progress, &ProgressService::requestStartProgress);
    QSignalSpy message(progress, &ProgressService::requestSetProgressMessage);
    QSignalSpy completed(progress, &ProgressService::requestCompleteProgress);
    ASSERT_TRUE(run(project));
    ASSERT_EQ(started.count(), 1);
    EXPECT_FALSE(started.first().at(0).toBool()) << "a migration cannot be cancelled";
    ASSERT_EQ(message.count(), 1);
    EXPECT_EQ(message.first().at(0).toString(), QStringLiteral("Migrating…"));
    // Completion may be signalled after the migration's callback, so it gets its own wait of up to
    // five seconds.
    EXPECT_TRUE(QTest::qWaitFor([&] { return completed.count() > 0; }, 5000));
    EXPECT_EQ(QImage(dataFile("tops_zgf_c.png")).format(), QImage::Format_Grayscale8);
}

TEST_F(TOPSImageFormatMigratorTest, WithoutStorageTheRunFails)
{
    // Even without storage the callback must come, with false: run() also checks that it was
    // called once.
    StorageProvider::setStorage(nullptr);
    EXPECT_FALSE(run());
}

} // namespace
