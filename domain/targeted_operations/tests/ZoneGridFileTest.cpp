/*
 * Checks how zone grids are stored as PNG files: naming, saving, loading, setting unreadable files
 * aside and migrating older grids to greyscale. Each test works in its own temporary folder and
 * usually writes a small grid, passes it through the service and compares cell values and status
 * codes. Where the GDAL command-line tools are installed, they serve as a second reader
 * independent of Qt. The status codes matter as much as the pixels, because a missing file may
 * simply be created while an unreadable one must be preserved.
 */
#include "targeted_operations/services/ZoneGridFile.h"

#include "targeted_operations/helpers/ZoneGridOperations.h"

#include <QDir>
#include <QFile>
#include <QImageReader>
#include <QProcess>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTimeZone>

#include <gtest/gtest.h>

namespace zgf = tops::services::zonegridfile;

namespace {

// Output of a GDAL command-line tool, or nothing when the tool is not installed.
std::optional<QString> runTool(const QString& tool, const QStringList& arguments)
{
    if (QStandardPaths::findExecutable(tool).isEmpty())
        return std::nullopt;
    QProcess process;
    process.start(tool, arguments);
    // A tool that is installed but fails, or runs longer than 60 seconds, gives an empty string
    // rather than nullopt, so callers can tell failure from absence.
    if (!process.waitForFinished(60000) || process.exitCode() != 0)
        return QString();
    return QString::fromUtf8(process.readAllStandardOutput());
}

QImage sampleGrid()
{
    // A new grid is filled with 251. The four cells changed here are addressed as scanLine(y)[x],
    // one byte per cell, and lie off the diagonal in part, so that swapped axes would show up.
    QImage image = tops::helpers::newZoneGrid(6);
    image.scanLine(0)[0] = 0;
    image.scanLine(1)[2] = 3;
    image.scanLine(5)[4] = 250;
    image.scanLine(3)[3] = 7;
    return image;
}

// The test framework builds a new fixture for each test, so files never carry over; the folder is
// removed with it.
class ZoneGridFileTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }
    QTemporaryDir dir;
};

TEST_F(ZoneGridFileTest, FileNamesAndUnsafeStoredNames)
{
    const QUuid id("{6F9619FF-8B86-D011-B42D-00C04FC964FF}");
    // The name uses the id in lower case without braces. A stored name is kept only when it is a
    // plain file name; an empty one, or one that leads into another folder, is replaced by the
    // name built from the id.
    EXPECT_EQ(zgf::zoneGridFileName(id), "tops_zgf_6f9619ff-8b86-d011-b42d-00c04fc964ff.png");
    EXPECT_EQ(zgf::safeZoneGridFileName("tops_zgf_x.png", id), "tops_zgf_x.png");
    for (const QString& unsafe : {QString(), QString(".."), QString("../a.png"), QString("sub/a.png"),
                                  QString("/etc/passwd")})
        EXPECT_EQ(zgf::safeZoneGridFileName(unsafe, id), zgf::zoneGridFileName(id)) << unsafe.toStdString();
}

TEST_F(ZoneGridFileTest, SavedGridIsAnEightBitGreyPngThatGdalReads)
{
    const QImage image = sampleGrid();
    const QString file = path("tops_zgf_a.png");
    ASSERT_TRUE(zgf::save(image, file));
    EXPECT_FALSE(QDir(dir.path()).entryList(QDir::Files).join(",").contains(".tmp")); // no temporary left
    // The second argument is the expected side length in cells; a grid of another size is not
    // loaded.
    const auto loaded = zgf::load(file, 6);
    ASSERT_EQ(loaded.status, zgf::LoadStatus::Loaded);
    EXPECT_EQ(*loaded.image, image);

    const auto info = runTool("gdalinfo", {file});
    // Skipping ends the test here, so the checks that need only Qt have to come first.
    if (!info)
        GTEST_SKIP() << "gdalinfo is not installed";
    EXPECT_TRUE(info->contains("Size is 6, 6"));
    EXPECT_TRUE(info->contains("Type=Byte, ColorInterp=Gray"));
    EXPECT_FALSE(info->contains("Band 2"));
    struct Probe {
        int x, y, value;
    };
    // The probes repeat the cells set in sampleGrid as column and row, plus the untouched cell (5,
    // 5), which must still read 251.
    for (const Probe p : {Probe{0, 0, 0}, Probe{2, 1, 3}, Probe{4, 5, 250}, Probe{3, 3, 7}, Probe{5, 5, 251}}) {
        const auto value = runTool("gdallocationinfo", {"-valonly", file, QString::number(p.x), QString::number(p.y)});
        ASSERT_TRUE(value);
        EXPECT_EQ(value->trimmed().toInt(), p.value) << p.x << "," << p.y;
    }
}

TEST_F(ZoneGridFileTest, UnreadableFilesAreReportedAndKeptAside)
{
    EXPECT_EQ(zgf::load(path("missing.png"), 6).status, zgf::LoadStatus::Missing);

    const QString wrongSize = path("wrong.png");
    // A valid PNG of 4 x 4 cells is unreadable to a caller that expects 6 x 6.
    ASSERT_TRUE(zgf::save(tops::helpers::newZoneGrid(4), wrongSize));
    EXPECT_EQ(zgf::load(wrongSize, 6).status, zgf::LoadStatus::Unreadable);

    const QString garbage = path("garbage.png");
    {
        QFile f(garbage);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        // The content starts with the PNG signature, so the file looks like a PNG but can't be
        // decoded. The inner block closes the file, which flushes it before load reads it.
        f.write("\x89PNG\r\n\x1a\nnot really a png");
    }
    const auto result = zgf::load(garbage, 6);
    EXPECT_EQ(result.status, zgf::LoadStatus::Unreadable);
    EXPECT_EQ(result.image, nullptr);
    // The time is passed in, which makes the suffix predictable: year down to second, zero-padded.
    // The file is moved, not copied, so its old path becomes free.
    const QString aside = zgf::setAside(garbage, QDateTime(QDate(2026, 5, 4), QTime(3, 2, 1), QTimeZone::utc()));
    EXPECT_EQ(aside, garbage + ".unreadable-20260504030201");
    EXPECT_TRUE(QFile::exists(aside));
    EXPECT_FALSE(QFile::exists(garbage));
}

TEST_F(ZoneGridFileTest, OpeningKeepsUnreadableZonesAsideBeforeStartingANewGrid)
{
    const QString file = path("tops_zgf_layer.png");
    // Nothing exists yet, so the status is Missing, but the caller still gets an empty grid that
    // has already been written to disk.
    const auto created = zgf::openOrCreate(file, 6);
    EXPECT_EQ(created.status, zgf::LoadStatus::Missing);
    ASSERT_TRUE(created.image);
    EXPECT_EQ(*created.image, tops::helpers::newZoneGrid(6));
    EXPECT_TRUE(QFile::exists(file));

    ASSERT_TRUE(zgf::save(sampleGrid(), file));
    const auto opened = zgf::openOrCreate(file, 6);
    EXPECT_EQ(opened.status, zgf::LoadStatus::Loaded);
    EXPECT_EQ(*opened.image, sampleGrid());
    EXPECT_TRUE(opened.setAsidePath.isEmpty());

    // A grid of another size counts as unreadable: the user's file survives beside the new grid.
    const auto resized = zgf::openOrCreate(file, 8);
    EXPECT_EQ(resized.status, zgf::LoadStatus::Unreadable);
    ASSERT_FALSE(resized.setAsidePath.isEmpty());
    // QImage equality also compares formats, so the file that was set aside is brought to the
    // greyscale format of the sample before comparing.
    EXPECT_EQ(QImage(resized.setAsidePath).convertToFormat(QImage::Format_Grayscale8), sampleGrid());
    EXPECT_EQ(QImage(file).size(), QSize(8, 8));
}

TEST_F(ZoneGridFileTest, FailedSaveIsReported)
{
    // The parent folders don't exist and save doesn't create them; it reports failure through its
    // return value.
    EXPECT_FALSE(zgf::save(sampleGrid(), path("no/such/folder/grid.png")));
}

TEST_F(ZoneGridFileTest, AllocationLimitIsRaisedButNeverLifted)
{
    // The limit is shared by the whole process, so it is put back at the end for the tests that
    // follow. Setting 256 MB first makes the check independent of earlier loads that may have
    // raised it already.
    const int before = QImageReader::allocationLimit();
    QImageReader::setAllocationLimit(256);
    ASSERT_TRUE(zgf::save(sampleGrid(), path("g.png")));
    zgf::load(path("g.png"), 6);
    EXPECT_EQ(QImageReader::allocationLimit(), zgf::readerAllocationLimitMb);
    QImageReader::setAllocationLimit(before);
}

TEST_F(ZoneGridFileTest, OlderRgbGridsAreRewrittenAsGreyscale)
{
    QImage rgb(6, 6, QImage::Format_RGB32);
    // All three channels are equal, as in a grey picture stored as RGB, so the expected cell
    // values are simply the channel values.
    rgb.fill(qRgb(251, 251, 251));
    rgb.setPixel(1, 2, qRgb(3, 3, 3));
    rgb.setPixel(4, 4, qRgb(250, 250, 250));
    const QString file = path("tops_zgf_old.png");
    ASSERT_TRUE(rgb.save(file, "PNG"));
    // These checks are left out both when the tool is absent and when it fails; the Qt checks
    // below run in either case.
    if (const auto before = runTool("gdalinfo", {file}); before && !before->isEmpty()) {
        EXPECT_TRUE(before->contains("Band 3")); // the fixture really is RGB
    }

    EXPECT_EQ(zgf::migrateToGrayscale(file), zgf::MigrationResult::Rewritten);
    QImage converted(file);
    ASSERT_EQ(converted.format(), QImage::Format_Grayscale8);
    EXPECT_EQ(converted.constScanLine(2)[1], 3);
    EXPECT_EQ(converted.constScanLine(4)[4], 250);
    EXPECT_EQ(converted.constScanLine(0)[0], 251);
    if (const auto after = runTool("gdalinfo", {file}); after && !after->isEmpty()) {
        EXPECT_TRUE(after->contains("Type=Byte, ColorInterp=Gray"));
        EXPECT_FALSE(after->contains("Band 2"));
    }

    EXPECT_EQ(zgf::migrateToGrayscale(path("absent.png")), zgf::MigrationResult::Missing);
    const QString broken = path("broken.png");
    {
        QFile f(broken);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write("broken");
    }
    EXPECT_EQ(zgf::migrateToGrayscale(broken), zgf::MigrationResult::Failed);
    QFile f(broken);
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(f.readAll(), QByteArray("broken")); // left as it was
}

// The migration does not look at the file first: an 8-bit greyscale grid (here written with the
// strongest compression) and an indexed one are read and written again, with their values.
TEST_F(ZoneGridFileTest, EveryReadableGridIsWrittenAgain)
{
    QImage grey(4, 4, QImage::Format_Grayscale8);
    grey.fill(0);
    grey.scanLine(0)[1] = 1;
    grey.scanLine(0)[2] = 2;
    grey.scanLine(3)[3] = 251;
    const QString file = path("tops_zgf_grey.png");
    ASSERT_TRUE(grey.save(file, "PNG", 0));
    QFile before(file);
    ASSERT_TRUE(before.open(QIODevice::ReadOnly));
    const QByteArray compressed = before.readAll();
    // Close the file before migrating, since an open handle can block its replacement on some
    // platforms.
    before.close();

    EXPECT_EQ(zgf::migrateToGrayscale(file), zgf::MigrationResult::Rewritten);
    QFile after(file);
    ASSERT_TRUE(after.open(QIODevice::ReadOnly));
    EXPECT_NE(after.readAll(), compressed); // written again, uncompressed
    const QImage reread(file);
    ASSERT_EQ(reread.format(), QImage::Format_Grayscale8);
    EXPECT_EQ(reread.constScanLine(0)[1], 1);
    EXPECT_EQ(reread.constScanLine(0)[2], 2);
    EXPECT_EQ(reread.constScanLine(3)[3], 251);
    EXPECT_EQ(reread.constScanLine(1)[1], 0);

    QImage indexed(3, 3, QImage::Format_Indexed8);
    // The table must be set before setPixel, which rejects an index beyond its end. Here fill and
    // setPixel take table indices, not colours.
    indexed.setColorTable({qRgb(0, 0, 0), qRgb(7, 7, 7), qRgb(200, 10, 10)});
    indexed.fill(1);
    indexed.setPixel(2, 2, 2);
    const QString other = path("tops_zgf_indexed.png");
    ASSERT_TRUE(indexed.save(other, "PNG"));
    EXPECT_EQ(zgf::migrateToGrayscale(other), zgf::MigrationResult::Rewritten);
    const QImage kept(other);
    ASSERT_FALSE(kept.isNull());
    // pixel() looks the colour up, so this compares colours whatever format the file has now. The
    // unequal channels at (2, 2) show that the colour was not reduced to a grey value.
    EXPECT_EQ(kept.pixel(0, 0), qRgb(7, 7, 7));
    EXPECT_EQ(kept.pixel(2, 2), qRgb(200, 10, 10));
}

} // namespace
