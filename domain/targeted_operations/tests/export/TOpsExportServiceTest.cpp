#include "targeted_operations/services/TOpsExportService.h"

#include "ExportFixture.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QSignalSpy>
#include <QTemporaryDir>

using namespace tops::common;
using tops::services::TOpsExportService;

namespace {

QStringList filesBelow(const QString& folder)
{
    QStringList out;
    QDirIterator it(folder, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    while (it.hasNext())
        out << QDir(folder).relativeFilePath(it.next());
    out.sort();
    return out;
}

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
    QSignalSpy finished(&service, &TOpsExportService::exportFinished);
    service.exportOperation();
    if (cancel && service.currentWorkflow())
        service.currentWorkflow()->cancel();
    EXPECT_TRUE(finished.wait(60000));
    EXPECT_EQ(finished.size(), 1);
    return finished.isEmpty() ? WorkflowReport() : finished.first().first().value<WorkflowReport>();
}

} // namespace

TEST(TOpsExportService, DeliversTheExportRootAndKeepsOtherFilesThere)
{
    tops_test::ExportField field;
    QTemporaryDir destination;
    writeText(destination.path() + "/Project A/Rx/Field 7_Rx.dbf", "old");
    writeText(destination.path() + "/Project A/notes.txt", "mine");
    TOpsExportService service(field.data(GENERIC_SHAPEFILE, destination.path()));
    ASSERT_FALSE(service.temporaryFolderPath().isEmpty());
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
    TOpsExportService service(field.data(GENERIC_GEOTIFF, destination.path()));
    EXPECT_EQ(runExport(service).result(), application::Result::SUCCESS);
    EXPECT_EQ(filesBelow(destination.path()).filter(QRegularExpression("\\.(tif|shp)$")),
              QStringList({"Project A/Boundary/Field 7_Boundary.shp", "Project A/Rx/Field 7_Rx.tif"}));
    const Workflow* first = service.currentWorkflow();
    const WorkflowReport again = runExport(service);
    EXPECT_EQ(again.result(), application::Result::SUCCESS);
    EXPECT_EQ(again.succeeded, 5) << "folder, queue, two writers and the copy";
    EXPECT_NE(service.currentWorkflow(), first);
}

TEST(TOpsExportService, FailingWriterLeavesTheDestinationUntouched)
{
    tops_test::ExportField field;
    QTemporaryDir destination;
    TOpsExportService service(field.data(ISOXML, destination.path(), {}, false, 0.0)); // no grid at 0 m cells
    const WorkflowReport report = runExport(service);
    EXPECT_NE(report.result(), application::Result::SUCCESS);
    EXPECT_EQ(report.messages.size(), 1u);
    EXPECT_TRUE(filesBelow(destination.path()).isEmpty());
}

TEST(TOpsExportService, CancellingLeavesTheDestinationUntouched)
{
    tops_test::ExportField field;
    QTemporaryDir destination;
    TOpsExportService service(field.data(HARDI_GEOTIFF, destination.path()));
    const WorkflowReport report = runExport(service, true);
    EXPECT_EQ(report.result(), application::Result::CANCELLED);
    EXPECT_TRUE(QDir(destination.path()).isEmpty());
}

TEST(TOpsExportService, WithoutTemporaryFolderNothingIsWritten)
{
    tops_test::ExportField field;
    QTemporaryDir destination;
    const QByteArray previous = qgetenv("TMPDIR");
    qputenv("TMPDIR", "/proc"); // a folder where nothing can be made, even by root
    TOpsExportService service(field.data(ISOXML, destination.path()));
    qputenv("TMPDIR", previous);
    ASSERT_TRUE(service.temporaryFolderPath().isEmpty());
    const WorkflowReport report = runExport(service);
    EXPECT_EQ(report.result(), application::Result::FAILED);
    EXPECT_EQ(report.messages.size(), 1u);
    EXPECT_TRUE(QDir(destination.path()).isEmpty());
}

TEST(TOpsExportService, MissingDestinationFailsTheCopy)
{
    tops_test::ExportField field;
    QTemporaryDir destination;
    TOpsExportService service(field.data(JOHNDEERE_SHAPEFILE, destination.path() + "/gone"));
    const WorkflowReport report = runExport(service);
    EXPECT_NE(report.result(), application::Result::SUCCESS);
    ASSERT_EQ(report.messages.size(), 1u);
    EXPECT_TRUE(report.messages[0].contains("gone/Project A")) << report.messages[0].toStdString();
}
