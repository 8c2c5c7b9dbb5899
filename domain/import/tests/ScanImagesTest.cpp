/*
 * Tests the image import from the choice of files to the hand-over of a read dataset for
 * processing. ScanImagesSummary and the entry model are tried on their own; the ScanBackend tests
 * build a ScanImagesBackend over a scripted pipeline, add files, run the event loop until
 * scanningImagesCompleted arrives and then inspect models, settings and signals. The pipeline
 * factory is shared by the whole process and must be set before the back end is constructed,
 * because the constructor already creates the pipeline. Some tests use the real pipeline instead
 * and compare its results with what exiftool or gdalinfo reads.
 */
#include "import/ScanImagesBackend.h"
#include "core/BusyStateController.h"
#include "import/ScanImagesSummary.h"

#include "ReportRecords.h"
#include "ScriptedPipeline.h"
#include "TestProduct.h"

#include "core/ProgressService.h"
#include "core/ProgressUpdater.h"
#include "import/DatasetChecks.h"
#include "import/PhotoUsage.h"
#include "import/ProcessingAnalytics.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "mixpanel/helpers/MixpanelEventsTestAccess.h"
#include "testing/Command.h"
#include "testing/LogCapture.h"

#include <QDir>
#include <QMetaEnum>
#include <QFile>
#include <QFileInfo>
#include <QLocale>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <iostream>
#include <mutex>
#include <thread>

using scanImages::ScannedImageType;

namespace {

// The entries of a warnings or errors model, read through its roles as the views read them.
QList<ScanImagesSummaryModel::Entry> entriesOf(const ScanImagesSummaryModel* model)
{
    // The entries are copied out, so a list taken earlier does not change when the model does.
    QList<ScanImagesSummaryModel::Entry> entries;
    for (int row = 0; row < model->rowCount(); ++row) {
        const QModelIndex index = model->index(row);
        // The values are given by position, so their order has to follow the fields of Entry:
        // summary, description, type, extra data.
        entries.append({model->data(index, ScanImagesSummaryModel::SummaryRole).toString(),
                        model->data(index, ScanImagesSummaryModel::DescriptionRole).toString(),
                        ScanImagesSummaryModel::EntryType(model->data(index, ScanImagesSummaryModel::EntryTypeRole).toInt()),
                        model->data(index, ScanImagesSummaryModel::ExtraDataRole)});
    }
    return entries;
}

// Creates the file and any missing parent folders. Opening with WriteOnly truncates, so a second
// call on the same path replaces the file with one of the new size. The content is no image, which
// suits tests that depend on names and sizes alone. A failed assertion leaves this helper but not
// the calling test.
void touch(const QString& path, int bytes = 1)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(QByteArray(bytes, 'x'));
}

// The summary gets its name patterns from the caller, so the tests that use it without a back end
// pass this list.
const QStringList kFilters = {"*.tif", "*.tiff", "*.jpg", "*.jpeg", "*.TIF", "*.TIFF", "*.JPG", "*.JPEG"};

} // namespace

TEST(ScanImagesSummary, CollectsTiffAndJpegFilesRecursively)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // The sizes differ, so the sum of 60 proves that each of the three images was counted once: 10
    // here, 20 in a subfolder and 30 in a hidden folder. The PNG and the text file below must not
    // count.
    touch(root.filePath("a.JPG"), 10);
    touch(root.filePath("sub/b.jpeg"), 20);
    touch(root.filePath(".hidden/c.jpg"), 30);
    touch(root.filePath("d.png"));
    touch(root.filePath("notes.txt"));
    ScanImagesSummary summary;
    // One call may bring in many files and paths but is to announce itself once, so views refresh
    // a single time.
    QSignalSpy changed(&summary, &ScanImagesSummary::summaryChanged);
    tillora::testing::LogCapture log(5);
    summary.addFilesOrFolder({QUrl::fromLocalFile(root.path()), QUrl::fromLocalFile(root.filePath("missing"))}, kFilters);
    EXPECT_EQ(changed.count(), 1);
    // Through the program's own log, each line beginning with the class's prefix.
    EXPECT_TRUE(log.contains("WARNING: Scan File: Ignoring non-existing file path '" + root.filePath("missing").toStdString() + "'"))
        << log.text();
    EXPECT_TRUE(log.contains("Scan File: Adding JPG image '" + root.filePath("sub/b.jpeg").toStdString() + "'")) << log.text();
    EXPECT_EQ(log.text().find("qt-msg"), std::string::npos) << log.text();
    EXPECT_EQ(summary.scannedImageType(), ScannedImageType::JPG);
    EXPECT_EQ(summary.imageCount(), 3);
    EXPECT_EQ(summary.storageSize(), 60);
    // The same folder again adds nothing.
    summary.addFilesOrFolder({QUrl::fromLocalFile(root.path())}, kFilters);
    EXPECT_EQ(summary.imageCount(), 3);
    EXPECT_TRUE(summary.imagesImportFolders().startsWith("1. "));
    EXPECT_FALSE(summary.hasMoreTifThanJpgImages());

    // A single file is taken whatever the filters say; a TIFF then mixes the kinds.
    touch(root.filePath("x/e.TIFF"), 5);
    summary.addFilesOrFolder({QUrl::fromLocalFile(root.filePath("x/e.TIFF"))}, {"*.jpg"});
    EXPECT_EQ(summary.scannedImageType(), ScannedImageType::MIXED);
    EXPECT_EQ(summary.imageCount(ScannedImageType::TIF), 1);
    EXPECT_EQ(summary.imageCount(), 4);
    // Choosing a kind narrows the file list, the count and the size at once, without another scan:
    // of 4 files with 65 bytes, the one TIFF with 5 bytes is left.
    summary.setScannedImageType(ScannedImageType::TIF);
    EXPECT_EQ(summary.files().size(), 1);
    EXPECT_EQ(summary.storageSize(), 5);
    // The count follows the chosen kind, so it is 0 once the only TIFF has gone, even though JPEG
    // files had been collected too.
    summary.removeFiles({root.filePath("x/e.TIFF")});
    EXPECT_EQ(summary.imageCount(), 0);
}

TEST(ScanImagesSummary, SuffixesAsWrittenFoldersPerKindAndRemovalNeverBelowZero)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    touch(root.filePath("one/a.TIF"), 10);
    touch(root.filePath("one/b.jpeg"), 20);
    touch(root.filePath("two/c.jpg"), 30);
    ScanImagesSummary summary;
    // Before anything is added there are no suffixes and no folders, which must not read as
    // several folders.
    EXPECT_TRUE(summary.fileSuffixes().isEmpty());
    EXPECT_FALSE(summary.multipleFoldersImported());
    summary.addFilesOrFolder({QUrl::fromLocalFile(root.filePath("one"))}, kFilters);
    ASSERT_EQ(summary.scannedImageType(), ScannedImageType::MIXED);
    // The suffixes keep the spelling found on disk, upper case included, and are not merged into
    // one name for each kind.
    EXPECT_EQ(summary.fileSuffixes(), QSet<QString>({"TIF", "jpeg"}));
    // One TIFF folder and one JPEG folder entry: two entries in all while both kinds count.
    EXPECT_TRUE(summary.multipleFoldersImported());
    // With one kind chosen only that kind's folders count. Folder "one" is the single TIFF folder,
    // so the answer turns to false although nothing was removed.
    summary.setScannedImageType(ScannedImageType::TIF);
    EXPECT_EQ(summary.fileSuffixes(), QSet<QString>({"TIF"}));
    EXPECT_FALSE(summary.multipleFoldersImported());
    summary.setScannedImageType(ScannedImageType::JPG);
    // This adds a second JPEG folder, so several folders are reported for JPEG alone. The size is
    // 20 + 30 = 50; the 10 bytes of the TIFF are left out while JPG is chosen.
    summary.addFilesOrFolder({QUrl::fromLocalFile(root.filePath("two/c.jpg"))}, kFilters);
    EXPECT_EQ(summary.fileSuffixes(), QSet<QString>({"jpeg", "jpg"}));
    EXPECT_TRUE(summary.multipleFoldersImported());
    ASSERT_EQ(summary.storageSize(), 50);

    // A file that grew on disk since the scan cannot take the size below zero.
    touch(root.filePath("two/c.jpg"), 400);
    // The size is taken off at the file's present length, 400 bytes, not at the 30 seen during the
    // scan. 50 - 400 would give -350, so the result is held at 0, while the count goes from 2 to 1
    // as usual.
    summary.removeFiles({root.filePath("two/c.jpg")});
    EXPECT_EQ(summary.imageCount(), 1);
    EXPECT_EQ(summary.storageSize(), 0);
    // Suffixes and folders stay as they were.
    EXPECT_EQ(summary.fileSuffixes(), QSet<QString>({"jpeg", "jpg"}));
}

TEST(ScanImagesSummary, StatisticsTextPerKindAndAcquisitionText)
{
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    // The sizes are whole multiples of 1024, so the expected texts have no rounding in them: 1024
    // bytes of TIFF, 2 x 2048 = 4096 of JPEG and 5120 together make 1, 4 and 5 KiB.
    touch(root.filePath("a.tif"), 1024);
    touch(root.filePath("b.jpg"), 2048);
    touch(root.filePath("c.jpg"), 2048);
    ScanImagesSummary summary;
    summary.addFilesOrFolder({QUrl::fromLocalFile(root.path())}, kFilters);
    ASSERT_EQ(summary.scannedImageType(), ScannedImageType::MIXED);
    using scanImages::ShowFileType;
    struct Case {
        ScannedImageType type;
        ShowFileType show;
        QString text;
    };
    // Sizes in base 1024 say so with their units.
    const QString kb = QStringLiteral("1.00 KiB");
    const QString four = QStringLiteral("4.00 KiB");
    const QString five = QStringLiteral("5.00 KiB");
    // Each row asks for a kind by argument while the summary itself stays on MIXED, so the text
    // must follow the argument. NONE gives an empty text, not a list of zeros, and NOT_SHOW drops
    // just the "File type" line.
    for (const Case& c : {Case{ScannedImageType::NONE, ShowFileType::SHOW, ""},
                          Case{ScannedImageType::TIF, ShowFileType::SHOW,
                               "File type: TIF\nNumber of images: 1\nStorage size: " + kb},
                          Case{ScannedImageType::JPG, ShowFileType::NOT_SHOW, "Number of images: 2\nStorage size: " + four},
                          Case{ScannedImageType::MIXED, ShowFileType::SHOW,
                               "File type: TIF, JPG\nNumber of images: 3\nStorage size: " + five}})
        EXPECT_EQ(summary.imageFileStatsForScannedImageType(c.type, c.show), c.text) << int(c.type);
    // The property describes the chosen kind with its file type.
    EXPECT_EQ(summary.imagesFileStatsString(), "File type: TIF, JPG\nNumber of images: 3\nStorage size: " + five);

    EXPECT_EQ(summary.imageAcquisitionString(), "Information not available");
    QSignalSpy changed(&summary, &ScanImagesSummary::summaryChanged);
    // A duration of zero still counts as a known acquisition: the fixed text has to give way,
    // though the new text is not compared word for word.
    summary.setAcquisitionTime(1700000000, 0.0f);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_NE(summary.imageAcquisitionString(), "Information not available");
    EXPECT_FALSE(summary.imageAcquisitionString().isEmpty());
}

namespace {
// A located capture of one image, which the report counts as processed.
void addOneImageCapture(corv::pipeline::DatasetReport& report, const QString& path, bool valid)
{
    // The position keeps the missing-GPS error away, while the NaN altitude marks the height as
    // unknown. The valid flag ends up as the capture's supported flag, which decides whether the
    // image counts as usable.
    report.captures.push_back(reportRecords::capture(1.0, 2.0, qQNaN(), {path}, valid));
}

using Camera = reportRecords::Report::CameraData;
// Lets the tests write plain literals. An unknown text is passed as "" and not as a null pointer,
// since each argument is turned into a std::string.
Camera camera(bool supported, const char* maker, const char* model, const char* lens, const char* focal,
              const char* size, const char* firmware)
{
    return reportRecords::camera(supported, maker, model, lens, focal, size, firmware);
}
} // namespace

// Fixture for the tests that need a back end. The installed factories often capture the test's
// locals by reference, so TearDown puts an empty one in their place; otherwise a later test could
// call a factory whose captured variables no longer exist.
class ScanBackend : public ::testing::Test {
protected:
    void TearDown() override { import::setPipelineFactory({}); }
    // Installs a factory that builds scripted pipelines. setUp runs on each new pipeline before
    // the back end receives it, so the report and the hooks are in place when the scan starts.
    // Call this before constructing the back end, and keep whatever setUp captures by reference
    // alive for as long as that factory can run.
    std::shared_ptr<ScriptedPipeline::Record> useScriptedPipeline(std::function<void(ScriptedPipeline&)> setUp)
    {
        // The record is shared with the pipeline, so the test can still read which paths were
        // added after the back end has taken or destroyed the pipeline.
        auto record = std::make_shared<ScriptedPipeline::Record>();
        import::setPipelineFactory([record, setUp](const corv::config::Config&, const QString&) {
            auto pipeline = std::make_unique<ScriptedPipeline>(record);
            setUp(*pipeline);
            return pipeline;
        });
        return record;
    }
};

TEST_F(ScanBackend, FirstReportPresetsTheSettingsAndOffersThem)
{
    QTemporaryDir root;
    touch(root.filePath("a.tif"));
    touch(root.filePath("b.tif"));
    touch(root.filePath("c.tif"));
    // The captures are added in the order a, c, b with rising times. The first is at 10:00:00 and
    // the last at 10:02:04, so the acquisition lasts 2 minutes 4 seconds, the 124 expected below.
    auto record = useScriptedPipeline([&](ScriptedPipeline& p) {
        p.report.cameras.push_back(camera(true, "MicaSense", "RedEdge", "", "5.4", "1280x960", "v2.1.2"));
        auto capture = reportRecords::capture(47.0, 8.0, qQNaN(), {root.filePath("a.tif")});
        capture.time = "2019:05:01 10:00:00";
        p.report.captures.push_back(capture);
        capture.time = "2019:05:01 10:01:00";
        capture.files = {root.filePath("c.tif").toStdString()};
        p.report.captures.push_back(capture);
        capture.time = "2019:05:01 10:02:04";
        capture.files = {root.filePath("b.tif").toStdString()};
        p.report.captures.push_back(capture);
        // These three flags drive the presets: radiometry and the rig correction are switched on
        // because the report offers them, and the GPU is switched off because the report does not
        // allow it.
        p.report.radiometricCorrectionAvailable = true;
        p.report.hasRigImages = true;
        p.report.gpuAllowed = false;
    });
    ScanImagesBackend backend(nullptr, corv::config::Config(), {}, nullptr, nullptr, true);
    QSignalSpy completed(&backend, &ScanImagesBackend::scanningImagesCompleted);
    QSignalSpy offered(&backend, &ScanImagesBackend::showProcessingSettings);
    backend.importImages({QUrl::fromLocalFile(root.path())}, 0, {});
    // The scan finishes asynchronously, so wait() runs the event loop until the signal comes or 5
    // seconds have passed.
    ASSERT_TRUE(completed.wait(5000));
    EXPECT_EQ(completed.first().first().value<application::Result>(), application::Result::SUCCESS);
    // The scan's event is sent with its report; the run's event waits for the processing.
    EXPECT_FALSE(MixpanelEventsTestAccess::isPending(application::mixpanel::MixpanelEventType::IMPORTED_IMAGES_SCANNED));
    EXPECT_TRUE(MixpanelEventsTestAccess::isPending(application::mixpanel::MixpanelEventType::PROCESSING_FINISHED));
    EXPECT_EQ(record->addedPaths.size(), 3);
    // The options are offered exactly once, and only because the report held no errors; the next
    // test shows that errors suppress the offer.
    EXPECT_EQ(offered.count(), 1);
    EXPECT_FALSE(backend.importedDataHasError());
    EXPECT_TRUE(backend.processingSettings()->enableRadiometry());
    EXPECT_TRUE(backend.processingSettings()->enableAlgorithmicRigRelativesCorrection());
    EXPECT_FALSE(backend.processingSettings()->enableGPU());
    EXPECT_EQ(backend.scanImagesSummary()->acquisitionDuration(), 124);

    // Taking the input hands the pipeline, the settings and the images over to the caller.
    // Afterwards processingSettings() is null, which is why the presets are checked before this
    // call.
    auto input = backend.takeProcessingInput();
    EXPECT_TRUE(input.pipeline);
    EXPECT_TRUE(input.processingSettings);
    EXPECT_EQ(input.images.size(), 3);
    EXPECT_FALSE(backend.processingSettings());
}

// The scan itself runs to completion in both cases. What is wrong with the dataset is told through
// the errors model, in a fixed order, and not by a missing completion signal.
TEST_F(ScanBackend, ErrorsOfAReportThatCannotBeProcessed)
{
    struct Case {
        const char* name;
        std::function<void(corv::pipeline::DatasetReport&, const QString&)> fill;
        QStringList errors;
    };
    // The empty report must give all its errors together, so that the user does not meet them one
    // scan at a time.
    const Case cases[] = {
        {"empty report", [](corv::pipeline::DatasetReport&, const QString&) {},
         {"No cameras were detected.", "No GPS information found in your images.", "No image was processed."}},
        {"unsupported camera",
         [](corv::pipeline::DatasetReport& r, const QString& image) {
             // The camera is unsupported and its only capture is invalid, so nothing can be
             // processed. The expected text lists the model, the image size and the focal length;
             // the empty lens text gets no list item of its own.
             r.cameras.push_back(camera(false, "Acme", "Blur 1", "", "4.0", "640x480", ""));
             r.captures.push_back(reportRecords::capture(1.0, 2.0, qQNaN(), {image}, false));
         },
         {"Your camera(s) is not supported at this time.<br/><br/>Camera found<br/><ul><li>Blur 1</li><li>640x480</li><li>4.0</li></ul>",
          "<br/><br/>Good news!"}},
    };
    for (const Case& c : cases) {
        QTemporaryDir root;
        touch(root.filePath("a.jpg"));
        useScriptedPipeline([&](ScriptedPipeline& p) { c.fill(p.report, root.filePath("a.jpg")); });
        ScanImagesBackend backend(nullptr, corv::config::Config(), {}, nullptr, nullptr, true);
        QSignalSpy completed(&backend, &ScanImagesBackend::scanningImagesCompleted);
        QSignalSpy offered(&backend, &ScanImagesBackend::showProcessingSettings);
        backend.addFilesOrFolder({QUrl::fromLocalFile(root.path())});
        ASSERT_TRUE(completed.wait(5000)) << c.name;
        // Asserted before use, since the next line reads through the pointer. The size check after
        // it protects the indexing of the expected texts in the same way.
        ASSERT_TRUE(backend.errorsModel()) << c.name;
        const auto entries = entriesOf(backend.errorsModel());
        ASSERT_EQ(entries.size(), c.errors.size()) << c.name;
        // Only the beginnings are compared, so the longer help texts can be reworded at their ends
        // without touching this test.
        for (int i = 0; i < entries.size(); ++i)
            EXPECT_TRUE(entries[i].summary.startsWith(c.errors[i])) << c.name << ": " << entries[i].summary.toStdString();
        EXPECT_TRUE(backend.importedDataHasError());
        EXPECT_EQ(offered.count(), 0) << "no options dialog over errors";
    }
}

TEST(ScanImagesSummaryModel, RolesAndTheExtraDataOfTheFirstHolderReplaced)
{
    ScanImagesSummaryModel model;
    struct Case {
        QVariant extraData;
        bool isUrl;
    };
    // The flag tells whether the extra data can be opened as a link. An invalid variant and an
    // empty string both give false.
    const Case cases[] = {{QUrl("https://example.invalid/help"), true},
                          {QVariant(), false},
                          {QString(), false},
                          // A serial number parses as a relative address.
                          {QString("PI040416AA0001"), true}};
    for (const Case& c : cases)
        model.addEntry("summary", ScanImagesSummaryModel::TEXT, "description", c.extraData);
    ASSERT_EQ(model.rowCount(), 4);
    // The list is flat: by the convention of Qt's item models a row must report no children of its
    // own.
    EXPECT_EQ(model.rowCount(model.index(0)), 0);
    // The roles are written as numbers to pin them. Qt::UserRole is 256, and from 257 on they are
    // the summary, the description, the entry type, the extra data and the link flag, so
    // reordering the role enum fails here.
    for (int row = 0; row < 4; ++row)
        EXPECT_EQ(model.data(model.index(row), 261).toBool(), cases[row].isUrl) << row;
    EXPECT_EQ(model.data(model.index(0), 257).toString(), "summary");
    EXPECT_EQ(model.data(model.index(0), 258).toString(), "description");
    EXPECT_EQ(model.data(model.index(0), 259).toInt(), int(ScanImagesSummaryModel::TEXT));
    // 262 is one past the last role, and row 4 is one past the last of the four rows. Both must
    // give an invalid variant, not a stale or default text.
    EXPECT_FALSE(model.data(model.index(0), 262).isValid());
    EXPECT_FALSE(model.data(model.index(4), 257).isValid());

    // Two entries of one camera's serial: the first is solved, the second keeps it.
    model.addEntry("again", ScanImagesSummaryModel::SEQUOIA_THERM_DAT_MISSING, {}, QString("PI040416AA0001"));
    // The spy is created after the last entry was added, so it counts nothing but the changes made
    // by replaceExtraData.
    QSignalSpy changed(&model, &QAbstractItemModel::dataChanged);
    model.replaceExtraData(QString("PI040416AA0001"), QString());
    ASSERT_EQ(changed.count(), 1);
    // Rows 3 and 4 hold the same serial number. First and last changed row are both 3, so only the
    // first match was replaced, and row 4 still has its serial number below.
    EXPECT_EQ(changed.first().at(0).value<QModelIndex>().row(), 3);
    EXPECT_EQ(changed.first().at(1).value<QModelIndex>().row(), 3);
    EXPECT_EQ(changed.first().at(2).value<QList<int>>(), QList<int>({260}));
    EXPECT_EQ(model.data(model.index(3), 260).toString(), "");
    EXPECT_EQ(model.data(model.index(4), 260).toString(), "PI040416AA0001");
    // A value that no entry holds changes nothing and must not make the views refresh: the signal
    // count stays at 1.
    model.replaceExtraData(QString("unknown"), QString());
    EXPECT_EQ(changed.count(), 1);
}

// The unsupported-camera entries, a warning beside a supported camera or the closing error of a
// dataset no camera of which is supported, link to the help on camera parameters files.
TEST_F(ScanBackend, UnsupportedCameraEntriesLinkToTheCameraParametersHelp)
{
    // Overrides just the link, so the test can recognise in the entry that the address came from
    // the product.
    struct HelpProduct : TestProduct {
        QUrl cameraParametersFileKnowledgeBaseUrl() const override { return QUrl("https://example.invalid/cameras"); }
    };
    // The product is one instance for the whole process. It is set before the back ends are built
    // and cleared at the end, so later tests do not see this link.
    Product::setInstance(std::make_unique<HelpProduct>());
    struct Case {
        const char* name;
        bool supportedBeside; // a second, supported camera with a valid capture
        bool warning;         // the entry is a warning, else an error
    };
    for (const Case& c : {Case{"one of two cameras", true, true}, Case{"no supported camera", false, false}}) {
        QTemporaryDir root;
        touch(root.filePath("a.jpg"));
        useScriptedPipeline([&](ScriptedPipeline& p) {
            p.report.cameras.push_back(camera(false, "Acme", "Blur 1", "", "4.0", "640x480", ""));
            // The same flag makes the capture valid and adds the supported camera. With both, the
            // dataset can still be processed and the unsupported camera is a warning; with
            // neither, it becomes an error.
            addOneImageCapture(p.report, root.filePath("a.jpg"), c.supportedBeside);
            if (c.supportedBeside)
                p.report.cameras.push_back(camera(true, "DJI", "FC6310", "", "8.8", "5472x3648", ""));
        });
        ScanImagesBackend backend(nullptr, corv::config::Config(), {}, nullptr, nullptr, true);
        QSignalSpy completed(&backend, &ScanImagesBackend::scanningImagesCompleted);
        backend.addFilesOrFolder({QUrl::fromLocalFile(root.path())});
        ASSERT_TRUE(completed.wait(5000)) << c.name;
        // The entry is searched in the one model where it belongs, so an entry filed with the
        // wrong severity fails the row check below.
        ScanImagesSummaryModel* model = c.warning ? backend.warningsModel() : backend.errorsModel();
        ASSERT_TRUE(model) << c.name;
        // Stays -1 when no entry has the type, which the assertion after the loop catches before
        // the row is used as an index.
        int row = -1;
        for (int i = 0; i < model->rowCount(); ++i)
            if (model->data(model->index(i), 259).toInt() == ScanImagesSummaryModel::UNSUPPORTED_CAMERAS)
                row = i;
        ASSERT_GE(row, 0) << c.name;
        EXPECT_EQ(model->data(model->index(row), 260).toUrl(), QUrl("https://example.invalid/cameras")) << c.name;
        EXPECT_TRUE(model->data(model->index(row), 261).toBool()) << c.name;
    }
    Product::setInstance(nullptr);
}

// Images a DJI drone took with "dewarping" on give one warning with the help link; other makes,
// images whose metadata is unknown and other warning kinds give none.
TEST_F(ScanBackend, DewarpedDjiImagesGiveOneWarningWithTheHelpLink)
{
    // Overrides just this link, so a match in the entry below proves that it was taken from the
    // product.
    struct HelpProduct : TestProduct {
        QUrl dewarpingLearnMoreUrl() const override { return QUrl("https://example.invalid/dewarping"); }
    };
    Product::setInstance(std::make_unique<HelpProduct>());
    using Image = corv::pipeline::ImportFile;
    using Metadata = Image::Metadata;
    struct Case {
        const char* name;
        std::vector<corv::pipeline::ImportWarning> warnings;
        bool warned;
    };
    // The metadata holds the make and the flag for dewarping. The four images differ in nothing
    // else, so each case isolates one condition: both must fit, and an image without metadata
    // cannot fit.
    const Image dewarped{"a.jpg", std::nullopt, Metadata{"DJI", true}};
    const Image plain{"a.jpg", std::nullopt, Metadata{"DJI", false}};
    const Image otherMake{"a.jpg", std::nullopt, Metadata{"Hasselblad", true}};
    const Image unknown{"a.jpg", std::nullopt, std::nullopt};
    const auto undistorted = corv::pipeline::ImportWarningKind::UndistortedImage;
    // In the second case three images that do not fit stand before two that do, so the search has
    // to go past them and still give one entry. In the seventh the first warning of this kind
    // holds no fitting image, and the fitting one in the second warning is not looked at.
    for (const Case& c : {Case{"dewarped DJI image", {{undistorted, {dewarped}, ""}}, true},
                          Case{"after images that do not count", {{undistorted, {unknown, plain, otherMake, dewarped, dewarped}, ""}}, true},
                          Case{"flag off", {{undistorted, {plain}, ""}}, false},
                          Case{"another make", {{undistorted, {otherMake}, ""}}, false},
                          Case{"metadata unknown", {{undistorted, {unknown}, ""}}, false},
                          Case{"another warning kind", {{corv::pipeline::ImportWarningKind::InvalidExif, {dewarped}, ""}}, false},
                          Case{"only the first such warning counts", {{undistorted, {plain}, ""}, {undistorted, {dewarped}, ""}}, false},
                          Case{"no warning", {}, false}}) {
        QTemporaryDir root;
        touch(root.filePath("a.jpg"));
        useScriptedPipeline([&](ScriptedPipeline& p) {
            // A supported camera with a valid capture keeps the dataset processable, so the
            // dewarping entry is judged apart from camera errors.
            p.report.cameras.push_back(camera(true, "DJI", "M3M", "", "12.3", "5280x3956", ""));
            addOneImageCapture(p.report, root.filePath("a.jpg"), true);
            p.report.importWarnings = c.warnings;
        });
        ScanImagesBackend backend(nullptr, corv::config::Config(), {}, nullptr, nullptr, true);
        QSignalSpy completed(&backend, &ScanImagesBackend::scanningImagesCompleted);
        backend.addFilesOrFolder({QUrl::fromLocalFile(root.path())});
        ASSERT_TRUE(completed.wait(5000)) << c.name;
        ScanImagesSummaryModel* model = backend.warningsModel();
        // The model must exist even where no dewarping entry is expected, so that a count of 0
        // means "no such entry" and not "no model".
        ASSERT_TRUE(model) << c.name;
        std::vector<int> rows;
        for (int i = 0; i < model->rowCount(); ++i)
            if (model->data(model->index(i), 259).toInt() == ScanImagesSummaryModel::DJI_MAVIC3_DEWARPING)
                rows.push_back(i);
        // An exact count also catches a second entry for the same dataset. It guarantees one row
        // before rows.front() is used further down.
        ASSERT_EQ(rows.size(), c.warned ? 1u : 0u) << c.name;
        if (!c.warned)
            continue;
        const QModelIndex entry = model->index(rows.front());
        EXPECT_EQ(model->data(entry, 257).toString(), "Data acquired with \"dewarping\" turned on");
        EXPECT_TRUE(model->data(entry, 258).toString().startsWith(
            "The images were captured with the \"dewarping\" feature of the drone turned on."));
        EXPECT_TRUE(model->data(entry, 258).toString().endsWith("accuracy.<br/><br/>"));
        EXPECT_EQ(model->data(entry, 260).toUrl(), QUrl("https://example.invalid/dewarping"));
    }
    Product::setInstance(nullptr);
}

TEST_F(ScanBackend, MixedFolderWaitsForAChoiceAndCancelStopsTheRead)
{
    QTemporaryDir root;
    touch(root.filePath("a.tif"));
    touch(root.filePath("b.jpg"));
    touch(root.filePath("c.jpg"));
    // Atomic because the reading hook sets it while the test's own thread is running. It is
    // declared before the back end and captured by reference, so it still exists while the back
    // end is being destroyed.
    std::atomic<bool> stopped{false};
    auto record = useScriptedPipeline([&](ScriptedPipeline& p) {
        p.onAddImages = [&stopped](const QStringList&, const import::ProcessingPipeline::Progress& progress) {
            // Up to 500 steps of at least 2 ms make the read last a second or more, so the cancel
            // sent about 30 ms in arrives in the middle of it. The progress callback returns false
            // to ask for a stop; a read that ran through would leave the flag false.
            for (int i = 0; i < 500; ++i) {
                if (!progress(i / 500.0f)) {
                    stopped = true;
                    return;
                }
                std::this_thread::sleep_for(std::chrono::milliseconds(2));
            }
        };
    });
    // The program's progress relay, whose confirmed cancel the scan listens to.
    ProgressService* progressService = ProgressService::instance();
    ScanImagesBackend backend(nullptr, corv::config::Config(), {}, nullptr, nullptr, true);
    QSignalSpy restrict(&backend, &ScanImagesBackend::showRestrictScannedImageTypeDialog);
    QSignalSpy completed(&backend, &ScanImagesBackend::scanningImagesCompleted);
    backend.addFilesOrFolder({QUrl::fromLocalFile(root.path())});
    // A folder with both kinds stops the flow here: the dialog is requested, no completion is
    // sent, and the read starts when restrictToScannedImageType gives the choice.
    ASSERT_TRUE(restrict.wait(5000));
    EXPECT_EQ(completed.count(), 0);
    EXPECT_TRUE(backend.scanImagesSummary()->hasMoreTifThanJpgImages() == false);
    backend.restrictToScannedImageType(ScannedImageType::JPG);
    // Gives the read time to start, so that the cancel meets a running read and not one that has
    // yet to begin.
    QTest::qWait(30);
    // The progress bar's Cancel, once the user confirmed it.
    emit progressService->progressCancelled();
    ASSERT_TRUE(completed.wait(5000));
    EXPECT_EQ(completed.first().first().value<application::Result>(), application::Result::CANCELLED);
    // The hook has seen the refusal by the time completion is reported, so a cancelled scan does
    // not finish ahead of its read.
    EXPECT_TRUE(stopped);
    EXPECT_EQ(record->addedPaths.size(), 2) << "only the chosen kind is read";
    // A read that was broken off leaves no report behind, so a partial dataset cannot be taken for
    // a scanned one.
    EXPECT_FALSE(backend.datasetReportAvailable());
}

// The file collection and the metadata read each hold a busy handle of the controller the back
// end was given, busy while they run; both are gone once the scan has completed.
TEST_F(ScanBackend, CollectionAndReadAreBusyOnTheController)
{
    QTemporaryDir root;
    touch(root.filePath("a.jpg"));
    // Holds the read open until the test has seen the busy state. Without it the single-file read
    // could be over before isBusy() is asked for the first time.
    std::atomic<bool> release{false};
    auto record = useScriptedPipeline([&](ScriptedPipeline& p) {
        p.onAddImages = [&release](const QStringList&, const import::ProcessingPipeline::Progress&) {
            while (!release)
                std::this_thread::sleep_for(std::chrono::milliseconds(1));
        };
    });
    // Declared before the back end, so it is destroyed after it; the back end is given a plain
    // pointer to it and has busy handles on it.
    BusyStateController controller(0);
    ScanImagesBackend backend(nullptr, corv::config::Config(), {}, nullptr, &controller, true);
    QSignalSpy completed(&backend, &ScanImagesBackend::scanningImagesCompleted);
    backend.addFilesOrFolder({QUrl::fromLocalFile(root.path())});
    // The busy state is polled with the event loop running, because the work starts some time
    // after the call returned.
    QTRY_VERIFY_WITH_TIMEOUT(controller.isBusy(), 5000);
    release = true;
    ASSERT_TRUE(completed.wait(5000));
    // Polled as well, since the last handle may be let go a little after the completion signal.
    QTRY_VERIFY_WITH_TIMEOUT(!controller.isBusy(), 5000);
    EXPECT_EQ(record->addedPaths.size(), 1);
}

// The first metadata scan fixes the kind of image file that further additions collect, by name
// pattern in either case.
TEST_F(ScanBackend, FirstScanFixesTheAllowedImageKind)
{
    QTemporaryDir root;
    touch(root.filePath("a.tif"));
    touch(root.filePath("b.tiff"));
    auto record = useScriptedPipeline([](ScriptedPipeline&) {});
    ScanImagesBackend backend(nullptr, corv::config::Config(), {}, nullptr, nullptr, true);
    // Until a scan has been made no kind is fixed, which the extension reports as INVALID.
    EXPECT_EQ(backend.allowedImageExtension(), int(FileExtensionHelper::Extension::INVALID));
    QSignalSpy changed(&backend, &ScanImagesBackend::allowedImageExtensionChanged);
    QSignalSpy completed(&backend, &ScanImagesBackend::scanningImagesCompleted);
    backend.addFilesOrFolder({QUrl::fromLocalFile(root.path())});
    ASSERT_TRUE(completed.wait(5000));
    EXPECT_EQ(backend.allowedImageExtension(), int(FileExtensionHelper::Extension::TIF));
    // The .tif and the .tiff file belong to one kind, so the change from INVALID to TIF is
    // announced once and not for each suffix.
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(record->addedPaths.size(), 2);


    // Further additions collect the allowed kind only, in either case of its suffixes.
    QTemporaryDir more;
    // Three of these five are TIFF files. With a.tif and b.tiff from the first scan the summary
    // must hold 5 images; the two JPEG files are left out without the dialog for mixed folders.
    for (const char* name : {"c.TIF", "d.TIFF", "e.JPG", "f.jpeg", "g.tif"})
        touch(more.filePath(name));
    completed.clear();
    backend.addFilesOrFolder({QUrl::fromLocalFile(more.path())});
    ASSERT_TRUE(completed.wait(5000));
    EXPECT_EQ(backend.scanImagesSummary()->imageCount(), 5);
    QStringList added;
    for (const QUrl& url : backend.scanImagesSummary()->files())
        added.append(url.fileName());
    // Sorting frees the comparison from the order in which the folder is read. The names all start
    // with different lower-case letters, so the case of the suffixes does not affect the order.
    added.sort();
    EXPECT_EQ(added.join(' ').toStdString(), "a.tif b.tiff c.TIF d.TIFF g.tif");
}

// Before any scan both kinds are collected, upper-case suffixes included.
TEST_F(ScanBackend, FirstAdditionCollectsEitherKindInEitherCase)
{
    // Each case adds a single file, so the kind fixed by the scan can come from that file's suffix
    // alone.
    const struct {
        const char* name;
        FileExtensionHelper::Extension allowed;
    } cases[] = {
        {"A.JPG", FileExtensionHelper::Extension::JPG},   {"a.jpeg", FileExtensionHelper::Extension::JPG},
        {"A.TIFF", FileExtensionHelper::Extension::TIF},  {"a.tif", FileExtensionHelper::Extension::TIF},
    };
    for (const auto& c : cases) {
        QTemporaryDir root;
        touch(root.filePath(c.name));
        auto record = useScriptedPipeline([](ScriptedPipeline&) {});
        ScanImagesBackend backend(nullptr, corv::config::Config(), {}, nullptr, nullptr, false);
        QSignalSpy completed(&backend, &ScanImagesBackend::scanningImagesCompleted);
        backend.addFilesOrFolder({QUrl::fromLocalFile(root.path())});
        ASSERT_TRUE(completed.wait(5000)) << c.name;
        EXPECT_EQ(completed.first().first().value<application::Result>(), application::Result::SUCCESS) << c.name;
        EXPECT_EQ(record->addedPaths.size(), 1) << c.name;
        EXPECT_EQ(backend.allowedImageExtension(), int(c.allowed)) << c.name;
    }
}

TEST_F(ScanBackend, NothingToReadFailsAndAnEmptyListDoesNothing)
{
    QTemporaryDir root;
    touch(root.filePath("a.png"));
    useScriptedPipeline([](ScriptedPipeline&) {});
    ScanImagesBackend backend(nullptr, corv::config::Config(), {}, nullptr, nullptr, true);
    QSignalSpy completed(&backend, &ScanImagesBackend::scanningImagesCompleted);
    // An empty list, such as a file dialog closed without a choice may give, is no scan: not even
    // a failure is signalled.
    backend.addFilesOrFolder({});
    QTest::qWait(20);
    EXPECT_EQ(completed.count(), 0);
    // A PNG named directly is not taken either. Unlike the empty list this counts as an attempt,
    // so it completes as FAILED with a text for the user.
    backend.addFilesOrFolder({QUrl::fromLocalFile(root.filePath("a.png"))});
    ASSERT_TRUE(completed.wait(5000));
    EXPECT_EQ(completed.first().first().value<application::Result>(), application::Result::FAILED);
    EXPECT_TRUE(backend.failureText().startsWith("Could not find image files"));
}

// The product of both sides is given in millions and rounded to two decimals: 5472 x 3648 =
// 19,961,856 gives 19.96. A text of another form or a negative side gives -1. The pointers for the
// two sides can be left out.
TEST(ScanAnalytics, CameraMegapixelsFromTheImageSize)
{
    int width = 0, height = 0;
    EXPECT_DOUBLE_EQ(import::analytics::megapixels("4000x3000", &width, &height), 12.0);
    EXPECT_EQ(width, 4000);
    EXPECT_EQ(height, 3000);
    EXPECT_DOUBLE_EQ(import::analytics::megapixels("5472x3648"), 19.96);
    EXPECT_DOUBLE_EQ(import::analytics::megapixels("4000 by 3000"), -1.0);
    EXPECT_DOUBLE_EQ(import::analytics::megapixels("-1x3000"), -1.0);
}

#include "core/DateTimeHelpers.h"
#include "import/CorvinaPipeline.h"
#include "testing/Command.h"
#include "testing/SharedData.h"

#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>

TEST_F(ScanBackend, RealBeachPhotosBecomeEighteenCapturesAtTheirExifPositions)
{
    TILLORA_REQUIRE_SHARED_DATA(beach, "brighton_beach");
    import::setPipelineFactory(import::corvinaPipelineFactory());
    ScanImagesBackend backend(nullptr, corv::config::Config(), {}, nullptr, nullptr, true);
    QSignalSpy completed(&backend, &ScanImagesBackend::scanningImagesCompleted);
    backend.addFilesOrFolder({QUrl::fromLocalFile(QString::fromStdString(beach.string()))});
    // The real pipeline opens all the photos, so the limit is two minutes instead of the few
    // seconds that scripted reads get.
    ASSERT_TRUE(completed.wait(120000));
    ASSERT_EQ(completed.first().first().value<application::Result>(), application::Result::SUCCESS);
    ASSERT_NE(backend.datasetReport(), nullptr);
    // A reference into the back end, not a copy, so it is good only while the back end holds this
    // report.
    const corv::pipeline::DatasetReport& report = *backend.datasetReport();
    // A report with neither captures nor cameras is taken as a build that reads no metadata and
    // skips the test. One of the two without the other goes on and fails the counts below.
    if (report.captures.empty() && report.cameras.empty())
        GTEST_SKIP() << "the pipeline's graph builder does not read image metadata in this build yet";
    EXPECT_FALSE(backend.importedDataHasError());
    ASSERT_EQ(report.captures.size(), 18u);
    EXPECT_EQ(import::checks::validCaptureCount(report), 18);
    EXPECT_TRUE(report.capturesWithoutGps.empty());
    EXPECT_EQ(backend.scanImagesSummary()->acquisitionDuration(), 124) << "16:31:59 to 16:34:03";
    // the texts shown start at the first photo, not half a flight before it
    const ScanImagesSummary& summary = *backend.scanImagesSummary();
    // The shared acquisition text alone, without a photo count of its own: the stored time is the
    // flight's middle, half its duration after the start.
    const float duration = float(summary.acquisitionDuration());
    // The start is 16:31:59 and the duration 124 seconds, so the stored time is 62 seconds later,
    // 16:33:01. The helper is given this middle, and it must yield the same text as the summary.
    EXPECT_EQ(summary.imageAcquisitionString(),
              helpers::datetime::acquisitionTimeText(summary.acquisitionStart().toSecsSinceEpoch() + qint64(duration / 2),
                                                     duration));
    EXPECT_EQ(summary.acquisitionStart()
                  .toLocalTime()
                  .time(),
              QTime(16, 31, 59));
    EXPECT_EQ(backend.scanImagesSummary()->scannedImageType(), ScannedImageType::JPG);

    if (!tillora::testing::hasCommand("exiftool"))
        GTEST_SKIP() << "exiftool is not installed";
    // -n makes exiftool print signed decimal degrees instead of formatted text. The folder is
    // quoted but the pattern is not, so the shell expands it, and error output is dropped to keep
    // the JSON readable.
    const std::string json = tillora::testing::runCommand(
        "exiftool -n -json -GPSLatitude -GPSLongitude '" + beach.string() + "'/*.JPG 2>/dev/null");
    const QJsonArray entries = QJsonDocument::fromJson(QByteArray::fromStdString(json)).array();
    ASSERT_EQ(entries.size(), 18);
    for (const QJsonValue& value : entries) {
        const QJsonObject entry = value.toObject();
        // Photos are matched by file name, because exiftool and the report may write the same path
        // differently.
        const QString file = QFileInfo(entry["SourceFile"].toString()).fileName();
        bool found = false;
        for (const auto& capture : report.captures) {
            // A capture without images is passed over before front() is called, which is undefined
            // on an empty list.
            if (capture.imagePaths().empty() || QFileInfo(QString::fromStdString(capture.imagePaths().front())).fileName() != file)
                continue;
            found = true;
            // 1e-7 degrees is about a centimetre of latitude, enough for rounding in the two
            // readers but not for a wrong position.
            EXPECT_NEAR(capture.latitude, entry["GPSLatitude"].toDouble(), 1e-7) << file.toStdString();
            EXPECT_NEAR(capture.longitude, entry["GPSLongitude"].toDouble(), 1e-7) << file.toStdString();
        }
        // Without this a photo that is in no capture would pass unnoticed, because the comparisons
        // above would simply not run for it.
        EXPECT_TRUE(found) << file.toStdString();
    }
}

#include "mixpanel/MixpanelService.h"

#include <QRegularExpression>
#include <QSet>

// What a real scan leaves in the processing event: the bands, rig, camera and image values of the
// multispectral rig's flight and of the RGB camera's, checked against exiftool's reading of them.
TEST_F(ScanBackend, RealFlightsTellTheirBandsRigAndCameraToTheProcessingEvent)
{
    // These flights are found through an environment variable. If it is unset or either folder is
    // missing the whole test is skipped, since both flights are needed.
    const QString extra = qEnvironmentVariable("TILLORA_EXTRA_DATA");
    if (extra.isEmpty() || !QFileInfo::exists(extra + "/garfield_msp") || !QFileInfo::exists(extra + "/garfield_rgb"))
        GTEST_SKIP() << "no $TILLORA_EXTRA_DATA/garfield_msp and garfield_rgb";
    if (!tillora::testing::hasCommand("exiftool"))
        GTEST_SKIP() << "exiftool is not installed";
    using application::mixpanel::MixpanelEventType;
    import::setPipelineFactory(import::corvinaPipelineFactory());
    struct Case {
        const char* flight;
        const char* pattern;
        bool rig;
        QString format;
    };
    for (const Case& c : {Case{"garfield_msp", "*.TIF", true, "TIF"}, Case{"garfield_rgb", "*.JPG", false, "JPG"}}) {
        SCOPED_TRACE(c.flight);
        const QString folder = extra + "/" + c.flight;
        const std::string json = tillora::testing::runCommand("exiftool -n -json -BandName -Model -ImageSize -Software '" +
                                                              folder.toStdString() + "'/" + c.pattern + " 2>/dev/null");
        const QJsonArray photos = QJsonDocument::fromJson(QByteArray::fromStdString(json)).array();
        ASSERT_FALSE(photos.isEmpty());
        QSet<QString> bandNames, models, sizes, firmwares;
        // The expected values are collected as sets, so a value repeated in many photos counts
        // once. The band name is taken only where the tag is present, and for the RGB flight the
        // fixed names Red, Green and Blue are expected instead.
        for (const QJsonValue& photo : photos) {
            const QJsonObject o = photo.toObject();
            if (o.contains("BandName"))
                bandNames << o["BandName"].toString();
            models << o["Model"].toString();
            sizes << o["ImageSize"].toString();
            firmwares << o["Software"].toString();
        }
        // The checks below take the first element of these sets as the one value of the flight,
        // which holds only if all photos agree.
        ASSERT_EQ(models.size(), 1);
        ASSERT_EQ(sizes.size(), 1);

        import::analytics::startProcessingFinished(0, {});
        // The processing event is started just before this, so that the scan has an open event to
        // add its values to. finishEvent further down then sends it with everything collected.
        ScanImagesBackend backend(nullptr, corv::config::Config(), {}, nullptr, nullptr, true);
        QSignalSpy completed(&backend, &ScanImagesBackend::scanningImagesCompleted);
        backend.addFilesOrFolder({QUrl::fromLocalFile(folder)});
        ASSERT_TRUE(completed.wait(300000));
        ASSERT_EQ(completed.first().first().value<application::Result>(), application::Result::SUCCESS);
        // Created before the event is finished, so that a sending within that call is caught too.
        QSignalSpy sent(MixpanelService::instance(), &MixpanelService::eventReceived);
        MixpanelEventsHelper::finishEvent(MixpanelEventType::PROCESSING_FINISHED);
        QMultiMap<QString, QVariant> event;
        // The event may already be in the spy or may arrive later. The first pass looks at what is
        // there and otherwise waits up to 5 seconds, and the second looks again. Other events that
        // arrive meanwhile are skipped by name.
        for (int attempt = 0; attempt < 2 && event.isEmpty(); ++attempt) {
            for (const auto& arguments : sent)
                if (arguments[0].toString() == "PROCESSING_FINISHED")
                    event = arguments[1].value<QMultiMap<QString, QVariant>>();
            if (event.isEmpty())
                sent.wait(5000);
        }
        ASSERT_FALSE(event.isEmpty());

        EXPECT_EQ(event.value("CAMERA_RIG").toBool(), c.rig);
        const QStringList bands = event.value("CAMERA_BANDS").toStringList();
        if (c.rig)
            EXPECT_EQ(QSet<QString>(bands.cbegin(), bands.cend()), bandNames) << bands.join(", ").toStdString();
        else
            EXPECT_EQ(bands, (QStringList{"Red", "Green", "Blue"}));
        EXPECT_EQ(event.value("CAMERA_EXIF_NAME").toStringList(), QStringList{*models.cbegin()});
        const QStringList ids = event.value("CAMERA_EXIF_ID").toStringList();
        ASSERT_EQ(ids.size(), 1);
        EXPECT_TRUE(ids.first().contains(*models.cbegin())) << ids.first().toStdString();
        // exiftool -n writes the size as "width height".
        const QStringList size = sizes.cbegin()->split(QRegularExpression("[^0-9]+"), Qt::SkipEmptyParts);
        // The text was split at whatever is not a digit, so "1280 960" and "1280x960" both give
        // two parts, width first. Anything but two parts would make the comparisons below
        // meaningless.
        ASSERT_EQ(size.size(), 2) << sizes.cbegin()->toStdString();
        EXPECT_EQ(event.value("CAMERA_IMAGE_WIDTH").toInt(), size.value(0).toInt());
        EXPECT_EQ(event.value("CAMERA_IMAGE_HEIGHT").toInt(), size.value(1).toInt());
        const QStringList firmware = event.value("CAMERA_FIRMWARES").toStringList();
        // Compared as sets, because neither the order nor repeats of a firmware text matter.
        EXPECT_EQ(QSet<QString>(firmware.cbegin(), firmware.cend()), firmwares);
        EXPECT_EQ(event.value("NUMBER_OF_PROCESSED_FILES").toInt(), photos.size());
        EXPECT_EQ(event.value("IMAGE_FORMAT").toStringList(), QStringList{c.format});
        EXPECT_FALSE(event.value("MULTIPLE_FOLDERS_IMPORTED").toBool());
        EXPECT_TRUE(event.contains("REFLECTANCE_TARGET_TYPE"));
        // The reflectance target values depend on the flight, so they are printed for a person to
        // read; above, just the presence of the target type is required.
        std::cout << c.flight << ": bands " << bands.join(", ").toStdString() << "; id " << ids.first().toStdString()
                  << "; targets " << event.value("REFLECTANCE_TARGET_TYPE").toStringList().join(", ").toStdString()
                  << "; detection " << event.value("DETECTION_OF_REFLECTANCE_TARGET").toString().toStdString() << "\n";
    }
}

TEST_F(ScanBackend, ThermalCalibrationFileIsLocatedOnceAndRadiometryTogglesItsWarning)
{
    QTemporaryDir root;
    // The image lies in a subfolder, so the test can tell whether the calibration file is put
    // beside the image or merely into the chosen folder.
    touch(root.filePath("flight/IMG_0001.TIF"));
    QTemporaryDir elsewhere;
    // 64 bytes here and 8 in the second file: the size tells afterwards which of the two was
    // copied.
    touch(elsewhere.filePath("sequoia_therm.dat"), 64);
    auto located = std::make_shared<bool>(false);
    useScriptedPipeline([&, located](ScriptedPipeline& p) {
        p.report.cameras.push_back(camera(true, "Parrot", "Sequoia", "", "4.0", "1280x960", ""));
        auto capture = reportRecords::capture(47.0, 8.0, 400.0, {root.filePath("flight/IMG_0001.TIF")});
        // The image carries the same serial number that the report lists as missing its
        // calibration. This link is how a serial number leads to the folder that needs the file.
        reportRecords::setSerialNumbers(capture, {"PI040416AA0001"});
        p.report.captures.push_back(capture);
        p.report.radiometricCorrectionAvailable = true;
        p.report.reflectanceTargetDetection = corv::pipeline::ReflectanceTargetDetectionType(2);
        p.report.missingThermalCalibrationSerials = {"PI040416AA0001"};
    });
    ScanImagesBackend backend(nullptr, corv::config::Config(), {}, nullptr, nullptr, true);
    QSignalSpy completed(&backend, &ScanImagesBackend::scanningImagesCompleted);
    backend.addFilesOrFolder({QUrl::fromLocalFile(root.path())});
    ASSERT_TRUE(completed.wait(5000));
    // A precondition for the rest: the calibration warning and the detection text are shown only
    // while radiometry is on.
    ASSERT_TRUE(backend.processingSettings()->enableRadiometry());
    EXPECT_TRUE(backend.reflectanceTargetDetectionDescription().startsWith("Some reflectance targets were not found."));
    ASSERT_TRUE(backend.warningsModel());
    ASSERT_EQ(entriesOf(backend.warningsModel()).size(), 1);
    EXPECT_EQ(entriesOf(backend.warningsModel()).first().entryType, ScanImagesSummaryModel::SEQUOIA_THERM_DAT_MISSING);
    // The serial number travels as the entry's extra data, so the page can hand it back to
    // setSequoiaThermDatFilePath with the chosen file.
    EXPECT_EQ(entriesOf(backend.warningsModel()).first().extraData.toString(), "PI040416AA0001");

    backend.setSequoiaThermDatFilePath(QUrl::fromLocalFile(elsewhere.filePath("sequoia_therm.dat")), "PI040416AA0001");
    EXPECT_TRUE(QFileInfo::exists(root.filePath("flight/sequoia_therm.dat")));
    // A second copy never replaces the first.
    touch(elsewhere.filePath("other/sequoia_therm.dat"), 8);
    backend.setSequoiaThermDatFilePath(QUrl::fromLocalFile(elsewhere.filePath("other/sequoia_therm.dat")), "PI040416AA0001");
    EXPECT_EQ(QFileInfo(root.filePath("flight/sequoia_therm.dat")).size(), 64);

    // Switching the option off must update the model and the text at once, without another scan:
    // both speak of a correction that will no longer be made.
    backend.processingSettings()->setEnableRadiometry(false);
    EXPECT_TRUE(entriesOf(backend.warningsModel()).isEmpty());
    EXPECT_TRUE(backend.reflectanceTargetDetectionDescription().isEmpty());
}

#include "core/NotificationService.h"

TEST_F(ScanBackend, RemovingImagesAsksFirstAndALateAnswerDoesNothing)
{
    QTemporaryDir root;
    touch(root.filePath("a.jpg"));
    touch(root.filePath("b.jpg"));
    auto record = useScriptedPipeline([](ScriptedPipeline&) {});
    // Held by pointer so that the test can destroy the back end while a question is still open.
    auto backend = std::make_unique<ScanImagesBackend>(nullptr, corv::config::Config(), QString(), nullptr, nullptr, true);
    QSignalSpy completed(backend.get(), &ScanImagesBackend::scanningImagesCompleted);
    backend->addFilesOrFolder({QUrl::fromLocalFile(root.path())});
    ASSERT_TRUE(completed.wait(5000));
    NotificationDataPtr question;
    // The handler has no context object, so it runs directly inside the emitting call, and the
    // question is there as soon as askRemoveImagePaths returns.
    const auto connection = QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged,
                                             [&](NotificationDataPtr n) { question = n; });
    backend->askRemoveImagePaths({root.filePath("a.jpg")});
    ASSERT_TRUE(question);
    EXPECT_EQ(question->code, notification::Code::CONFIRM_REMOVE_IMAGE_FILES);
    EXPECT_EQ(backend->scanImagesSummary()->imageCount(), 2) << "nothing goes before the answer";
    // Calls the Yes answer as the dialog would. The removal happens inside the callback, so the
    // count can be checked right after it.
    question->optionCallbacks[notification::YES]();
    EXPECT_EQ(backend->scanImagesSummary()->imageCount(), 1);

    // Cleared so that the next assertion proves a new question was asked and does not find the old
    // one again.
    question.reset();
    backend->askRemoveImagePaths({root.filePath("b.jpg")});
    ASSERT_TRUE(question);
    backend.reset();
    // Nothing is asserted afterwards: the test passes if the callback notices that its back end is
    // gone and does not touch it.
    question->optionCallbacks[notification::YES](); // the back end is gone
    // The service outlives this test and the handler writes to a local variable, so the connection
    // must not stay.
    QObject::disconnect(connection);
}

TEST(ScanImagesSummary, RealMixedFixturesPreferTiff)
{
    TILLORA_REQUIRE_SHARED_DATA(fixtures, "webodm_fixtures");
    ScanImagesSummary summary;
    summary.addFilesOrFolder({QUrl::fromLocalFile(QString::fromStdString(fixtures.string()))}, kFilters);
    EXPECT_EQ(summary.scannedImageType(), ScannedImageType::MIXED);
    EXPECT_EQ(summary.imageCount(ScannedImageType::TIF), 2);
    EXPECT_EQ(summary.imageCount(ScannedImageType::JPG), 2);
    // With two files of each kind the answer is still true, so a tie goes to TIFF. One TIFF
    // against two JPEG files gives false in the cancel test above.
    EXPECT_TRUE(summary.hasMoreTifThanJpgImages());
}

// A band of the five-band camera cut in half (its directory, at the file's end, is lost): the scan's
// warning names the file, and the photo's reason gives libtiff's, as gdalinfo prints it last.
TEST_F(ScanBackend, UnreadBandIsListedWithLibtiffsReason)
{
    TILLORA_REQUIRE_SHARED_DATA(rededge, "micasense_rededge");
    // The photos are copied first, because one of them is damaged on purpose and the shared data
    // must stay whole.
    QTemporaryDir root;
    ASSERT_TRUE(root.isValid());
    for (const QString& name : QDir(QString::fromStdString(rededge.string())).entryList({"*.tif"}, QDir::Files))
        ASSERT_TRUE(QFile::copy(QString::fromStdString(rededge.string()) + "/" + name, root.filePath(name)));
    const QString cut = root.filePath("IMG_0001_3.tif");
    {
        // ReadWrite keeps the content; opening with WriteOnly alone would empty the file before it
        // could be halved. The inner block closes it before another program reads it.
        QFile file(cut);
        ASSERT_TRUE(file.open(QIODevice::ReadWrite));
        ASSERT_TRUE(file.resize(file.size() / 2));
    }
    // gdalinfo writes its errors to the error stream, so that stream is joined to the output that
    // is captured.
    const QString gdal = QString::fromStdString(tillora::testing::runCommand("gdalinfo '" + cut.toStdString() + "' 2>&1"));
    const QStringList errors = gdal.split('\n', Qt::SkipEmptyParts).filter("ERROR 1: ");
    ASSERT_FALSE(errors.isEmpty()) << gdal.toStdString();
    // The last error line holds the library's own reason. Removing the prefix with the file's path
    // leaves just the text that the photo's reason is expected to quote.
    QString libtiff = errors.last();
    libtiff.remove("ERROR 1: " + cut + ": ");
    ASSERT_TRUE(libtiff.startsWith("TIFFReadDirectory:")) << gdal.toStdString();

    import::setPipelineFactory(import::corvinaPipelineFactory());
    ScanImagesBackend backend(nullptr, corv::config::Config(), {}, nullptr, nullptr, true);
    QSignalSpy completed(&backend, &ScanImagesBackend::scanningImagesCompleted);
    backend.addFilesOrFolder({QUrl::fromLocalFile(root.path())});
    ASSERT_TRUE(completed.wait(120000));
    ASSERT_TRUE(backend.warningsModel());
    QString listed;
    for (const auto& entry : entriesOf(backend.warningsModel()))
        if (entry.summary == "Some files in your dataset could not be processed.")
            listed = entry.description;
    // Exactly one path with its line end: the other bands of the same camera must not be listed
    // with the damaged one.
    EXPECT_EQ(listed, cut + "\n");
    // Joins the files of the summary with the report and the files set aside, and gives a reason
    // for each photo that was not used. The reasons are keyed by absolute path, so the lookup has
    // to use that form.
    const import::GivenPhotos given = import::givenPhotos(backend.scanImagesSummary()->files(), *backend.datasetReport(), backend.setAside());
    EXPECT_EQ(given.reasons.value(QFileInfo(cut).absoluteFilePath()),
              "it could not be read as a photo (Unable to open image for reading: " + libtiff + ")");
}

// The import pages read the reflectance target kinds by key.
TEST(ScanBackendEnums, ReflectanceTargetKinds)
{
    const QMetaEnum kinds = QMetaEnum::fromType<ScanImagesBackend::ReflectanceTargetType>();
    const std::pair<const char*, int> expected[] = {{"NONE", 0}, {"CUSTOM", 1}, {"ZUZIZUVO", 2}, {"MICASENSE", 3}};
    // The count is pinned along with the pairs, so a new kind has to be entered here too.
    ASSERT_EQ(kinds.keyCount(), 4);
    for (const auto& [key, value] : expected)
        EXPECT_EQ(kinds.keyToValue(key), value) << key;
}

// The custom camera file reaches the pipeline only when it exists and its cameras load; a broken
// or missing one is ignored (with the reason in the log) and the built-in cameras serve.
TEST_F(ScanBackend, CustomCameraFileReachesThePipelineOnlyWhenValid)
{
    QTemporaryDir folder;
    const QString broken = folder.filePath("broken.json");
    {
        // The block closes the file, so its text is on disk before a back end reads it.
        QFile file(broken);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("{ not json");
    }
    // Processing reads the file as XML: a JSON camera database is ignored as well.
    const QString shipped = QCoreApplication::applicationDirPath() + "/../share/kwarelLegacyInternalsDB.json";
    // Without this check a missing file would pass the test too, since it is ignored just as a
    // file of the wrong format is.
    ASSERT_TRUE(QFileInfo::exists(shipped)) << shipped.toStdString();
    const QString user = QStringLiteral(USER_CAMERAS_XML);
    ASSERT_TRUE(QFileInfo::exists(user)) << user.toStdString();
    struct Case {
        QString file;
        QString reaches;
    };
    for (const Case& c : {Case{broken, QString()}, Case{folder.filePath("missing.json"), QString()}, Case{QString(), QString()},
                          Case{shipped, QString()}, Case{user, QFileInfo(user).absoluteFilePath()}}) {
        // A mark that tells "the factory was not called" from "called with an empty path", which
        // is the expected result in four of the five cases.
        QString given = QStringLiteral("(not created)");
        import::setPipelineFactory([&given](const corv::config::Config&, const QString& cameraFile) {
            given = cameraFile;
            return std::make_unique<ScriptedPipeline>(std::make_shared<ScriptedPipeline::Record>());
        });
        ScanImagesBackend backend(nullptr, corv::config::Config(), c.file, nullptr, nullptr, true);
        // No scan is needed: the constructor has already called the factory, so the path it passed
        // on can be compared at once. A valid file arrives as an absolute path.
        EXPECT_EQ(given, c.reaches) << c.file.toStdString();
    }
}

// The read's fractions set the progress bar while the pipeline reads, clamped to the bar's range;
// the bar is completed only after the report has been taken.
TEST_F(ScanBackend, ReadingTheImagesMovesTheProgressBar)
{
    ProgressService* service = ProgressService::instance();
    std::mutex mutex;
    QStringList events;
    // These handlers run in whichever thread emits the signal, which may be the reading one, so
    // the list is guarded by a mutex.
    const auto record = [&](const QString& event) {
        std::lock_guard lock(mutex);
        events << event;
    };
    // The service outlives this test and the handlers refer to its locals, so the connections are
    // kept in order to be cut before those locals go.
    std::vector<QMetaObject::Connection> connections{
        QObject::connect(service, &ProgressService::requestStartProgress,
                         [&](bool cancel, bool visible, bool estimate) {
                             // The three switches become digits in the order cancel, visible,
                             // estimate, so "start 110" is a visible bar that can be cancelled and
                             // makes no estimate.
                             record(QStringLiteral("start %1%2%3").arg(int(cancel)).arg(int(visible)).arg(int(estimate)));
                         }),
        QObject::connect(service, &ProgressService::requestSetProgressMessage,
                         [&](const QString& message) { record(QStringLiteral("message ") + message); }),
        QObject::connect(service, &ProgressService::requestSetProgress,
                         [&](float value) { record(QStringLiteral("set %1").arg(value)); }),
        QObject::connect(service, &ProgressService::requestIncrementProgress,
                         [&](float step) { record(QStringLiteral("increment %1").arg(step)); }),
        QObject::connect(service, &ProgressService::requestCompleteProgress, [&] { record("complete"); }),
        QObject::connect(service, &ProgressService::requestStopProgress, [&] { record("stop"); }),
    };
    QTemporaryDir root;
    touch(root.filePath("a.jpg"));
    touch(root.filePath("b.jpg"));
    useScriptedPipeline([](ScriptedPipeline& p) {
        p.onAddImages = [](const QStringList&, const import::ProcessingPipeline::Progress& progress) {
            // The first and last fractions lie outside the bar's range: -0.5 must arrive as 0 and
            // 1.5 as 1.
            for (const float f : {-0.5f, 0.25f, 0.5f, 0.75f, 1.5f})
                progress(f);
        };
    });
    ScanImagesBackend backend(nullptr, corv::config::Config(), {}, nullptr, nullptr, true);
    // Recorded in the same list as the bar's signals, so that their order relative to the report
    // can be compared.
    QObject::connect(&backend, &ScanImagesBackend::datasetReportChanged, [&] { record("report"); });
    QSignalSpy completed(&backend, &ScanImagesBackend::scanningImagesCompleted);
    backend.addFilesOrFolder({QUrl::fromLocalFile(root.path())});
    ASSERT_TRUE(completed.wait(5000));
    for (const auto& connection : connections)
        QObject::disconnect(connection);
    std::lock_guard lock(mutex);
    // The hook's fractions account for one "set 0" and one "set 1"; the second of each comes from
    // the back end itself. No increment and no stop may appear, and the report has to come before
    // the completion.
    EXPECT_EQ(events, (QStringList{"start 110", QStringLiteral("message Scanning files\u2026"), "set 0", "set 0",
                                   "set 0.25", "set 0.5", "set 0.75", "set 1", "set 1", "report", "complete"}));
}

// A folder that adds no new image is refused with the suffixes of the kind the scan reads.
TEST_F(ScanBackend, AFolderWithoutNewImagesNamesTheAllowedSuffixes)
{
    QTemporaryDir root;
    touch(root.filePath("a.tif"));
    auto record = useScriptedPipeline([](ScriptedPipeline&) {});
    ScanImagesBackend backend(nullptr, corv::config::Config(), {}, nullptr, nullptr, true);
    QSignalSpy completed(&backend, &ScanImagesBackend::scanningImagesCompleted);
    backend.addFilesOrFolder({QUrl::fromLocalFile(root.path())});
    ASSERT_TRUE(completed.wait(5000));
    NotificationDataPtr refusal;
    const auto connection = QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged,
                                             [&](NotificationDataPtr n) { refusal = n; });
    // The same folder once more: its one file is known already, so nothing new is left to read.
    backend.addFilesOrFolder({QUrl::fromLocalFile(root.path())});
    QTRY_VERIFY_WITH_TIMEOUT(refusal != nullptr, 5000);
    QObject::disconnect(connection);
    EXPECT_EQ(refusal->code, notification::Code::FAILED_IMPORTING_MORE_IMAGE_FOLDER);
    // Just the TIFF suffixes are named, because the first scan has fixed the kind; JPEG files
    // would not be accepted now either.
    EXPECT_TRUE(refusal->message.contains("'.tif .tiff'")) << refusal->message.toStdString();
    // The refusal is a notification and not a second, failed scan, so the first scan's completion
    // stays the only one.
    EXPECT_EQ(completed.count(), 1);
}

// Correction types that disagree keep radiometry off in the first settings and are warned about.
TEST_F(ScanBackend, InconsistentCorrectionTypesKeepRadiometryOffAndWarn)
{
    for (const bool inconsistent : {false, true}) {
        SCOPED_TRACE(inconsistent);
        QTemporaryDir root;
        touch(root.filePath("a.tif"));
        auto record = useScriptedPipeline([inconsistent](ScriptedPipeline& p) {
            // Available in both rounds, so the difference in the result comes from the
            // compatibility list alone.
            p.report.radiometricCorrectionAvailable = true;
            if (inconsistent)
                p.report.correctionTypeCompatibility = {{"none", false, {}}, {"sky_sensor_without_angle", false, {}}};
        });
        std::vector<notification::Code> codes;
        // The service can announce an empty notification, so the pointer is tested before its code
        // is read.
        const auto connection = QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged,
                                                 [&](NotificationDataPtr n) { if (n) codes.push_back(n->code); });
        ScanImagesBackend backend(nullptr, corv::config::Config(), {}, nullptr, nullptr, true);
        QSignalSpy completed(&backend, &ScanImagesBackend::scanningImagesCompleted);
        backend.importImages({QUrl::fromLocalFile(root.path())}, 0, {});
        ASSERT_TRUE(completed.wait(5000));
        // Delivers what is still queued before the handler is cut off, so a late warning is
        // counted and its absence in the first round means something.
        QCoreApplication::processEvents();
        QObject::disconnect(connection);
        ASSERT_NE(backend.processingSettings(), nullptr);
        EXPECT_EQ(backend.processingSettings()->enableRadiometry(), !inconsistent);
        EXPECT_EQ(std::count(codes.begin(), codes.end(), notification::Code::INCONSISTENT_CORRECTION_TYPE),
                  inconsistent ? 1 : 0);
    }
}

// The detection outcome and the options' capabilities come from the held report: nothing
// without one, no detection without radiometry, and values outside the table read as none.
TEST_F(ScanBackend, DetectionTypeAndCapabilitiesFollowTheHeldReport)
{
    using Detection = ScanImagesBackend::ReflectanceTargetDetectionType;
    // 5 is accepted, while 6 and -1 fall outside the table and read as NONE. The second row keeps
    // its detection although the weather does not matter, and the last loses it because radiometry
    // is unavailable, although 2 is a known value.
    const struct {
        int value;
        bool radiometry;
        bool weather;
        Detection expected;
    } cases[] = {
        {0, true, true, Detection::NONE},
        {1, true, false, Detection::ALL_CAMERAS},
        {5, true, true, Detection::ALL_CAMERAS_BUT_SOME_BAD_EXPOSURE},
        {6, true, true, Detection::NONE},
        {-1, true, true, Detection::NONE},
        {2, false, true, Detection::NONE},
    };
    for (const auto& c : cases) {
        QTemporaryDir root;
        touch(root.filePath("a.tif"));
        // Two switches of each case drive five report flags. The rig flag is set to the opposite
        // of the GPU flag, so a capability that read the wrong one of the two would fail.
        useScriptedPipeline([&](ScriptedPipeline& p) {
            addOneImageCapture(p.report, root.filePath("a.tif"), true);
            p.report.radiometricCorrectionAvailable = c.radiometry;
            p.report.weatherConditionRelevant = c.weather;
            p.report.reflectanceTargetDetection = corv::pipeline::ReflectanceTargetDetectionType(c.value);
            p.report.gpuAllowed = c.weather;
            p.report.hasRigImages = !c.weather;
            p.report.panchromaticSharpeningPossible = c.radiometry;
        });
        ScanImagesBackend backend(nullptr, corv::config::Config(), {}, nullptr, nullptr, false);
        // Before the scan there is no report, so nothing is detected and no capability is offered;
        // asking must still be possible.
        EXPECT_EQ(backend.reflectanceTargetDetectionType(), Detection::NONE);
        EXPECT_FALSE(backend.isRadiometryAvailable() || backend.isWeatherSelectionAvailable() ||
                     backend.isGpuSwitchAvailable() || backend.isRigRelativesSwitchAvailable() ||
                     backend.isPanSharpeningAvailable());
        QSignalSpy completed(&backend, &ScanImagesBackend::scanningImagesCompleted);
        backend.addFilesOrFolder({QUrl::fromLocalFile(root.path())});
        ASSERT_TRUE(completed.wait(5000)) << c.value;
        EXPECT_EQ(backend.reflectanceTargetDetectionType(), c.expected) << c.value;
        // The new settings take over the outcome as a yes or no: the targets are used whenever the
        // detection is something other than NONE.
        EXPECT_EQ(backend.processingSettings()->reflectanceTargetsUsed(), c.expected != Detection::NONE) << c.value;
        EXPECT_EQ(backend.isRadiometryAvailable(), c.radiometry) << c.value;
        // The weather choice needs both flags, since it is an option of the radiometric
        // correction. In the last case the weather matters but radiometry is unavailable, so the
        // choice is not offered.
        EXPECT_EQ(backend.isWeatherSelectionAvailable(), c.radiometry && c.weather) << c.value;
        EXPECT_EQ(backend.isGpuSwitchAvailable(), c.weather) << c.value;
        EXPECT_EQ(backend.isRigRelativesSwitchAvailable(), !c.weather) << c.value;
        EXPECT_EQ(backend.isPanSharpeningAvailable(), c.radiometry) << c.value;
    }
}
