// The photos a run was given against those its orthomosaic was made of: one line per photo left
// out with why (the run's reason first, then what the scan knew), "N of M photos used", and the
// note of a size limit that made the orthomosaic coarser than the photos allow.
#include "import/PhotoUsage.h"

#include "ReportRecords.h"

#include <QUrl>

#include <gtest/gtest.h>

namespace {

QList<QUrl> urls(const QStringList& paths)
{
    QList<QUrl> list;
    for (const QString& path : paths)
        list << QUrl::fromLocalFile(path);
    return list;
}

corv::pipeline::DatasetReport scanOf(const QStringList& processed)
{
    corv::pipeline::DatasetReport scan;
    for (const QString& path : processed)
        scan.captures.push_back(reportRecords::capture(qQNaN(), qQNaN(), qQNaN(), {path}));
    return scan;
}

} // namespace

TEST(PhotoUsage, EveryPhotoLeftOutHasALineWithItsReason)
{
    const QStringList all = {"/f/a.jpg", "/f/b.jpg", "/f/c.jpg", "/f/d.jpg", "/f/e.jpg", "/f/f.jpg"};
    corv::pipeline::DatasetReport scan = scanOf({"/f/a.jpg", "/f/c.jpg", "/f/d.jpg", "/f/e.jpg", "/f/f.jpg"});
    // b.jpg was refused by the scan: the details name the file, the line names it once.
    corv::pipeline::ImportFailure cut;
    cut.kind = corv::pipeline::ImportFailureKind::FileCorrupted;
    cut.files = {{"/f/b.jpg", std::nullopt, std::nullopt}};
    cut.details = "The JPEG /f/b.jpg is cut short (Premature end of JPEG file)";
    scan.importFailures.push_back(cut);
    scan.capturesWithoutGps = {1}; // c.jpg
    scan.captures[2].supported = false; // d.jpg

    import::RunReport run;
    run.usedImages = {"/f/a.jpg", "/f/f.jpg"};
    run.leftOutReasons.insert("/f/c.jpg", "it has no usable GPS position"); // the run's own word wins

    const import::PhotoUsage usage = import::photoUsage(import::givenPhotos(urls(all), scan, {}), run);
    EXPECT_EQ(usage.given, 6);
    EXPECT_EQ(usage.used, 2);
    EXPECT_EQ(usage.summary(), "2 of 6 photos used");
    EXPECT_EQ(usage.leftOut, QStringList({
                                 "/f/b.jpg left out: the file is damaged (The JPEG is cut short (Premature end of JPEG file))",
                                 "/f/c.jpg left out: it has no usable GPS position",
                                 "/f/d.jpg left out: its camera is not supported",
                                 "/f/e.jpg left out: it could not be placed among the other photos",
                             }));
}

// However the engine quotes the file in its details, the line names it once and keeps the rest
// (a header claiming 1e9 x 1e9 pixels: the size beyond what can be read).
TEST(PhotoUsage, TheFileNamedInTheDetailsLeavesNoEmptyQuotes)
{
    struct Case {
        const char* details;
        const char* reason;
    };
    for (const Case& c : {
             Case{"Cannot read image \"/f/b.tif\": too large (1000000000 x 1000000000 pixels need 953674316406 MiB, "
                  "8243 MiB of memory available)",
                  "the file could not be read (Cannot read image: too large (1000000000 x 1000000000 pixels need "
                  "953674316406 MiB, 8243 MiB of memory available))"},
             Case{"Cannot access file '/f/b.tif'", "the file could not be read (Cannot access file)"},
             Case{"Error reading image contents of \"/f/b.tif\" (TIFFReadEncodedStrip() failed)",
                  "the file could not be read (Error reading image contents (TIFFReadEncodedStrip() failed))"},
             Case{"", "the file could not be read"},
         }) {
        corv::pipeline::DatasetReport scan = scanOf({"/f/a.tif"});
        corv::pipeline::ImportFailure refused;
        refused.kind = corv::pipeline::ImportFailureKind::FileAccessError;
        refused.files = {{"/f/b.tif", std::nullopt, std::nullopt}};
        refused.details = QString(c.details).toStdString();
        scan.importFailures.push_back(refused);
        import::RunReport run;
        run.usedImages = {"/f/a.tif"};
        const auto usage = import::photoUsage(import::givenPhotos(urls({"/f/a.tif", "/f/b.tif"}), scan, {}), run);
        EXPECT_EQ(usage.leftOut, QStringList({QStringLiteral("/f/b.tif left out: ") + c.reason})) << c.details;
    }
}

TEST(PhotoUsage, AllUsedGivesNoLineAndAFileNotReadGivesItsOwn)
{
    const QStringList all = {"/f/a.jpg", "/f/b.jpg"};
    import::RunReport run;
    run.usedImages = all;
    auto usage = import::photoUsage(import::givenPhotos(urls(all), scanOf(all), {}), run);
    EXPECT_TRUE(usage.leftOut.isEmpty());
    EXPECT_EQ(usage.summary(), "2 of 2 photos used");

    // A file the scan found but never made a capture of, with no issue recorded.
    run.usedImages = {"/f/a.jpg"};
    usage = import::photoUsage(import::givenPhotos(urls(all), scanOf({"/f/a.jpg"}), {}), run);
    EXPECT_EQ(usage.leftOut, QStringList({"/f/b.jpg left out: it could not be read as a photo"}));
}

TEST(PhotoUsage, SizeLimitNoteOnlyWhenTheLimitCoarsenedTheMosaic)
{
    struct Case {
        const char* name;
        double limit, gsd, unlimitedGsd;
        quint64 height;
        const char* note;
    };
    const Case cases[] = {
        {"limited", 50.0, 0.075, 0.025, 6000,
         "the orthomosaic was limited to 50 megapixels: 7.5 cm per pixel (8000 x 6000 pixels), where the photos allow "
         "2.5 cm per pixel"},
        {"no limit", 0.0, 0.075, 0.025, 6000, ""},
        {"limit not reached", 50.0, 0.025, 0.025, 6000, ""},
        // 31 MP under a 50 MP limit: coarser for another reason than the limit.
        {"mosaic well below the limit", 50.0, 0.0151, 0.0149, 3900, ""},
        {"no resolution known", 50.0, 0.0, 0.0, 6000, ""},
    };
    for (const Case& c : cases) {
        import::RunReport run;
        run.sizeLimit = c.limit;
        run.orthoGsd = c.gsd;
        run.unlimitedOrthoGsd = c.unlimitedGsd;
        run.orthoWidth = 8000;
        run.orthoHeight = c.height;
        EXPECT_EQ(import::sizeLimitNote(run), QString::fromUtf8(c.note)) << c.name;
    }
}

// A surface model partly filled from the ground model says how much, and that the file marks the
// filled cells; one the photos measured whole says so too; a run that did not tell says nothing.
TEST(PhotoUsage, TheSurfaceModelNoteGivesTheMeasuredAndFilledShares)
{
    struct Case {
        quint64 cells, measured;
        const char* note;
    };
    for (const Case& c : {
             Case{13095, 4974, "the surface model: 38 % measured by the photos, 62 % filled from the ground model "
                               "(its filled cells are masked in the file)"},
             Case{500, 500, "the surface model: 100 % measured by the photos, 0 % filled from the ground model"},
             Case{500, 900, "the surface model: 100 % measured by the photos, 0 % filled from the ground model"},
             Case{0, 0, ""},
         }) {
        import::RunReport run;
        run.surfaceCells = c.cells;
        run.measuredSurfaceCells = c.measured;
        EXPECT_EQ(import::surfaceModelNote(run), QString::fromUtf8(c.note)) << c.cells << " " << c.measured;
    }
}
