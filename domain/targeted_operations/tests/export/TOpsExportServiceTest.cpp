/*
 * Runs the export service from prepared data to delivered files and checks both the report and
 * what is left on disk. The access struct builds a service straight from export data and opens up
 * its temporary folder and workflow. A helper then starts the export, turns the event loop until
 * the finished signal comes and hands back its report. The tests compare that report with the
 * destination folder after success, a failing writer, a cancel and missing folders. The last test
 * asks the checks that come before an export, without running one.
 */
#include "targeted_operations/services/TOpsExportService.h"

#include "ExportFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QJsonObject>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace tops::common;
using tops::services::TOpsExportService;

namespace tops::services {
// The export's temporary folder and its workflow.
struct TOpsExportServiceTestAccess {
    static QString temporaryFolderPath(const TOpsExportService& service) { return service.temporaryFolderPath(); }
    static Workflow* currentWorkflow(const TOpsExportService& service) { return service.currentWorkflow(); }
    // A service over a prepared input, without an operation layer of the project.
    static std::unique_ptr<TOpsExportService> over(std::unique_ptr<entities::TOpsExportData> data)
    {
        // The new expression stands inside this struct, so this struct's access to the constructor
        // counts; std::make_unique would call it from library code.
        return std::unique_ptr<TOpsExportService>(new TOpsExportService(std::move(data)));
    }
};
} // namespace tops::services
using tops::services::TOpsExportServiceTestAccess;

namespace {

// Relative paths of the files at any depth. Hidden ones are included, so that leftovers whose
// names begin with a dot show up; empty folders do not appear.
QStringList filesBelow(const QString& folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(folder).relativeFilePath(it.next());
    // The iterator promises no order, and one test compares a whole list.
    out.sort();
    return out;
}

// Returns void because ASSERT_TRUE leaves the function with a plain return. A failure here ends
// this helper but not the test that called it.
void writeText(const QString& path, const QByteArray& text)
{
    QDir().mkpath(QFileInfo(path).absolutePath());
    QFile f(path);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(text);
}

// Runs one export and answers the report that exportFinished carried.
WorkflowReport runExport(TOpsExportService& service, bool cancel = false)
{
    // Connected before the start, so that no emission is lost.
    QSignalSpy finished(&service, &TOpsExportService::exportFinished);
    service.exportOperation();
    // The workflow is asked for only after exportOperation() has returned, and may be null. The
    // cancel goes in before the wait below turns the event loop.
    if (cancel && TOpsExportServiceTestAccess::currentWorkflow(service))
        TOpsExportServiceTestAccess::currentWorkflow(service)->cancel();
    EXPECT_TRUE(finished.wait(60000));
    EXPECT_EQ(finished.size(), 1);
    // After a timeout the list is empty and first() would be invalid, so the caller gets a default
    // report.
    return finished.isEmpty() ? WorkflowReport() : finished.first().first().value<WorkflowReport>();
}

} // namespace

TEST(TOpsExportService, DeliversTheExportRootAndKeepsOtherFilesThere)
{
    tops_test::ExportField field;
    QTemporaryDir destination;
    // Three bytes under a name that the export also writes; the size check at the end tells the
    // new file from this one.
    writeText(destination.path() + "/Project A/Rx/Field 7_Rx.dbf", "old");
    // A file the export does not know, in the folder it delivers to: delivery must merge into that
    // folder, not replace it.
    writeText(destination.path() + "/Project A/notes.txt", "mine");
    auto serviceOwned = TOpsExportServiceTestAccess::over(field.data(GENERIC_SHAPEFILE, destination.path()));
    TOpsExportService& service = *serviceOwned;
    ASSERT_FALSE(TOpsExportServiceTestAccess::temporaryFolderPath(service).isEmpty());
    const WorkflowReport report = runExport(service);
    EXPECT_EQ(report.result(), application::Result::SUCCESS);
    const QStringList files = filesBelow(destination.path());
    EXPECT_TRUE(files.contains("Project A/Rx/Field 7_Rx.shp"));
    EXPECT_TRUE(files.contains("Project A/Boundary/Field 7_Boundary.shp"));
    EXPECT_TRUE(files.contains("Project A/notes.txt"));
    EXPECT_EQ(files.filter(".tops-export").size(), 0) << files.join(", ").toStdString();
    EXPECT_GT(QFileInfo(destination.path() + "/Project A/Rx/Field 7_Rx.dbf").size(), 3) << "replaced";
}

TEST(TOpsExportService, TwoWritersOfOneTypeRunAndTheSecondExportReusesThem)
{
    tops_test::ExportField field;
    QTemporaryDir destination;
    auto serviceOwned = TOpsExportServiceTestAccess::over(field.data(GENERIC_GEOTIFF, destination.path()));
    TOpsExportService& service = *serviceOwned;
    EXPECT_EQ(runExport(service).result(), application::Result::SUCCESS);
    // The pattern keeps only the main files and drops the side files of the shapefile. It shows
    // one output from each writer.
    EXPECT_EQ(filesBelow(destination.path()).filter(QRegularExpression("\\.(tif|shp)$")),
              QStringList({"Project A/Boundary/Field 7_Boundary.shp", "Project A/Rx/Field 7_Rx.tif"}));
    const Workflow* first = TOpsExportServiceTestAccess::currentWorkflow(service);
    const WorkflowReport again = runExport(service);
    EXPECT_EQ(again.result(), application::Result::SUCCESS);
    // 1 folder + 1 queue + 2 writers + 1 copy = 5. The count covers the second run alone; steps
    // carried over from the first would raise it.
    EXPECT_EQ(again.succeeded, 5) << "folder, queue, two writers and the copy";
    EXPECT_NE(TOpsExportServiceTestAccess::currentWorkflow(service), first);
}

TEST(TOpsExportService, FailingWriterLeavesTheDestinationUntouched)
{
    tops_test::ExportField field;
    QTemporaryDir destination;
    auto serviceOwned = TOpsExportServiceTestAccess::over(field.data(ISOXML, destination.path(), {}, false, 0.0));
    TOpsExportService& service = *serviceOwned; // no grid at 0 m cells
    const WorkflowReport report = runExport(service);
    EXPECT_NE(report.result(), application::Result::SUCCESS);
    // One failure gives one message: the steps after the failed writer add none of their own.
    EXPECT_EQ(report.messages.size(), 1u);
    EXPECT_TRUE(filesBelow(destination.path()).isEmpty());
}

TEST(TOpsExportService, CancellingLeavesTheDestinationUntouched)
{
    tops_test::ExportField field;
    QTemporaryDir destination;
    auto serviceOwned = TOpsExportServiceTestAccess::over(field.data(HARDI_GEOTIFF, destination.path()));
    TOpsExportService& service = *serviceOwned;
    const WorkflowReport report = runExport(service, true);
    EXPECT_EQ(report.result(), application::Result::CANCELLED);
    // Stricter than a list of files, since a folder left behind would fail this too.
    EXPECT_TRUE(QDir(destination.path()).isEmpty());
}

TEST(TOpsExportService, WithoutTemporaryFolderNothingIsWritten)
{
    tops_test::ExportField field;
    QTemporaryDir destination;
    // TMPDIR is changed only around the making of the service, which is when its temporary folder
    // is set up. The destination is a QTemporaryDir as well and has to be made before the change.
    const QByteArray previous = qgetenv("TMPDIR");
    qputenv("TMPDIR", "/proc"); // a folder where nothing can be made, even by root
    auto serviceOwned = TOpsExportServiceTestAccess::over(field.data(ISOXML, destination.path()));
    TOpsExportService& service = *serviceOwned;
    qputenv("TMPDIR", previous);
    ASSERT_TRUE(TOpsExportServiceTestAccess::temporaryFolderPath(service).isEmpty());
    const WorkflowReport report = runExport(service);
    // The export still ends with its signal and a report, so a caller waiting for exportFinished
    // is not left hanging.
    EXPECT_EQ(report.result(), application::Result::FAILED);
    EXPECT_EQ(report.messages.size(), 1u);
    EXPECT_TRUE(QDir(destination.path()).isEmpty());
}

TEST(TOpsExportService, MissingDestinationFailsTheCopy)
{
    tops_test::ExportField field;
    QTemporaryDir destination;
    // The folder "gone" is never made. The export reports this as a failure instead of creating
    // the destination itself.
    auto serviceOwned = TOpsExportServiceTestAccess::over(field.data(JOHNDEERE_SHAPEFILE, destination.path() + "/gone"));
    TOpsExportService& service = *serviceOwned;
    const WorkflowReport report = runExport(service);
    EXPECT_NE(report.result(), application::Result::SUCCESS);
    // Has to stop the test on a mismatch, because the next line reads messages[0].
    ASSERT_EQ(report.messages.size(), 1u);
    EXPECT_TRUE(report.messages[0].contains("gone/Project A")) << report.messages[0].toStdString();
}

// One operation layer exported with every export type into one folder; each output file is read
// back with the GDAL/OGR tools.
TEST(TOpsExportService, EveryExportTypeDeliversItsFiles)
{
    tops_test::ExportField field;
    QTemporaryDir destination;
    // Walks the enum by number, so a type is covered only if its value lies between these two. The
    // types share one destination, and later exports run over the files of earlier ones.
    for (int type = DJI_SHAPEFILE; type <= ABZ_INNOVATION_SHAPEFILE; ++type) {
        if (type == JOHNDEERE_UPLOAD)
            continue;
        SCOPED_TRACE(type);
        auto serviceOwned = TOpsExportServiceTestAccess::over(field.data(type, destination.path()));
        TOpsExportService& service = *serviceOwned;
        const WorkflowReport report = runExport(service);
        ASSERT_EQ(report.result(), application::Result::SUCCESS) << QStringList(report.messages.begin(), report.messages.end()).join("; ").toStdString();
        // The names must match those the fixture's data carries, as these paths are worked out
        // apart from the service.
        const QStringList outputs = outputPaths({type, destination.path(), "Project A", "Field 7"});
        for (const QString& path : outputs) {
            ASSERT_TRUE(QFile::exists(path)) << path.toStdString();
            // Quoted for the shell, since "Project A" and "Field 7" contain spaces.
            const std::string file = QStringLiteral("'%1'").arg(path).toStdString();
            if (path.endsWith(".shp") || path.endsWith(".kml") || path.endsWith(".geojson")) {
                const std::string info = tops_test::runCommand("ogrinfo -ro -al -so " + file);
                EXPECT_NE(info.find("WGS 84"), std::string::npos) << info;
                // Matches a count of zero only: "Feature Count: 10" does not contain this text.
                EXPECT_EQ(info.find("Feature Count: 0"), std::string::npos) << info;
            } else if (path.endsWith(".tif")) {
                const std::string info = tops_test::runCommand("gdalinfo " + file);
                // The Hardi raster holds bytes, the other GeoTIFFs hold floats.
                EXPECT_NE(info.find("Type=" + std::string(type == HARDI_GEOTIFF ? "Byte" : "Float32")), std::string::npos) << info;
                EXPECT_EQ(info.find("NoData"), std::string::npos) << info;
            } else if (path.endsWith(".zip")) {
                const std::string listing = tops_test::runCommand("unzip -l " + file);
                EXPECT_NE(listing.find(type == HORSCH_SPOT_SPRAY ? "HorschSpotSpray.shp" : "TASKDATA.XML"), std::string::npos)
                    << listing;
            } else if (path.endsWith(".json")) {
                QFile json(path);
                ASSERT_TRUE(json.open(QIODevice::ReadOnly));
                // Broken JSON or a missing key also ends as an empty array here, so both fail the
                // check without a crash.
                EXPECT_FALSE(QJsonDocument::fromJson(json.readAll()).object()["weightData"].toArray().isEmpty());
            }
        }
    }
    // Looked at once after the loop, so leftovers of any of the exports are found.
    EXPECT_EQ(filesBelow(destination.path()).filter(".tops-export").size(), 0);
    EXPECT_EQ(filesBelow(destination.path()).filter("to-be-zipped").size(), 0);
}

TEST(TOpsExportService, PreExportChecksAnswerWithoutWriting)
{
    tops_test::ExportField field;
    auto serviceOwned = TOpsExportServiceTestAccess::over(field.data(XAG_JSON));
    TOpsExportService& service = *serviceOwned;
    EXPECT_FALSE(service.checkAmazonePointLimit());
    EXPECT_FALSE(service.checkDjiExportOption()) << "no zone of the field has a hole";
    EXPECT_FALSE(service.checkXagAreaEmpty());
    std::vector<ZoneGeometryRecord> zones;
    service.calculateXagZones(zones);
    // Guards the access to zones[1] below.
    ASSERT_EQ(zones.size(), 2u);
    EXPECT_EQ(zones[1].zoneValue, 2);
    // The checks compute their answers without leaving anything in the service's temporary folder.
    EXPECT_TRUE(QDir(TOpsExportServiceTestAccess::temporaryFolderPath(service)).isEmpty());

    auto empty = field.layer();
    auto none = std::make_shared<QImage>(field.cells, field.cells, QImage::Format_Grayscale8);
    // One value over the whole image. The layer snapshot and the grid come from the fixture, so it
    // is the image that makes the area count as empty.
    none->fill(251);
    auto blankOwned = TOpsExportServiceTestAccess::over(std::make_unique<tops::entities::TOpsExportData>(
        "P", nullptr, nullptr, none, field.grid, XAG_JSON, QString(), tops::entities::ExportOptions{}, 2.0, "", "", "",
        "", empty));
    TOpsExportService& blank = *blankOwned;
    EXPECT_TRUE(blank.checkXagAreaEmpty());
}
