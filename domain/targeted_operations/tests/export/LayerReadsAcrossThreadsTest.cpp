// The boundaries, obstacles and spray areas of an operation layer read from the pool threads that
// the export checks and the PDF report run on while the GUI thread reads them too, and a layer
// that the project loader made on a pool thread and handed to the GUI thread, exported from there
// the way the export page does. The outputs are read back by independent tools.
#include "../OperationLayerFixture.h"
#include "ExportFixture.h"

#include "targeted_operations/entities/export/ExportTypes.h"
#include "targeted_operations/export/TOpsMapRenderer.h"
#include "targeted_operations/services/TOpsExportService.h"

#include "kwmap/MapService.h"
#include "testing/QmlTestSupport.h"

#include <gtest/gtest.h>

#include <QDir>
#include <QSignalSpy>
#include <QTemporaryDir>
#include <QThread>
#include <QThreadPool>

#include <atomic>
#include <vector>
#include <iostream>

using namespace tops_test;
using tops::services::TOpsExportService;

namespace {

// One item of each role: a boundary over most of the 20 x 20 cell grid, an obstacle and a spray
// area inside it.
void addRoleItems(OperationLayer& layer, const corv::image::GridDefinition& grid)
{
    addItem(layer, gridPolygonItem(grid, rectangle(2, 2, 18, 18), geometry::VisualGeometryType::BOUNDARY_TOPS));
    addItem(layer, gridPolygonItem(grid, rectangle(5, 5, 7, 7), geometry::VisualGeometryType::OBSTACLE_TOPS));
    addItem(layer, gridPolygonItem(grid, rectangle(10, 10, 12, 12), geometry::VisualGeometryType::ANNOTATION));
}

bool rolesAsAdded(const OperationLayer& layer)
{
    return layer.topsBoundaries().size() == 1 && layer.topsObstacles().size() == 1 &&
           layer.sprayAreas().size() == 1 && layer.hasSprayAreas();
}

// Rates 10, 20 and 30 l/ha.
std::unique_ptr<data::storage::Layer> ratedRecord()
{
    auto record = operationRecord(20);
    record->targetedOperationsSettings().setPrescriptionRates({{0, 0.001}, {1, 0.002}, {2, 0.003}});
    return record;
}

// Zones 1..3 by columns inside the boundary.
std::shared_ptr<QImage> zoneImage(int cells)
{
    auto zones = std::make_shared<QImage>(cells, cells, QImage::Format_Grayscale8);
    zones->fill(0);
    for (int r = 2; r < 18; ++r)
        for (int c = 2; c < 18; ++c)
            zones->scanLine(r)[c] = static_cast<uchar>(1 + c % 3);
    return zones;
}

// Made and filled on a thread of its own that then ends, and handed to the GUI thread on the way
// out, as the project loader does with the layers it restores. An object of the layer that did not
// follow it would keep pointing at the ended thread's thread-local data.
std::unique_ptr<OperationLayer> layerFromLoaderThread(const data::storage::Layer& record,
                                                      const corv::image::GridDefinition& grid)
{
    std::unique_ptr<OperationLayer> layer;
    QThread* gui = QCoreApplication::instance()->thread();
    std::unique_ptr<QThread> loader(QThread::create([&] {
        layer = std::make_unique<OperationLayer>(record, nullptr);
        addRoleItems(*layer, grid);
        layer->moveToThread(gui);
    }));
    loader->start();
    EXPECT_TRUE(loader->wait(30000));
    loader.reset();
    // As in the program, where the pool's idle threads end after a while: many threads at once,
    // so that the C library does not keep the ended loader's stack (with its thread-local data)
    // for reuse but gives it back.
    std::vector<std::unique_ptr<QThread>> others;
    for (int i = 0; i < 16; ++i) {
        others.emplace_back(QThread::create([] { QThread::msleep(50); }));
        others.back()->start();
    }
    for (auto& other : others)
        other->wait();
    return layer;
}

WorkflowReport runExport(TOpsExportService& service)
{
    QSignalSpy finished(&service, &TOpsExportService::exportFinished);
    service.exportOperation();
    EXPECT_TRUE(finished.wait(60000));
    return finished.isEmpty() ? WorkflowReport() : finished.first().first().value<WorkflowReport>();
}

std::string messagesOf(const WorkflowReport& report)
{
    return QStringList(report.messages.begin(), report.messages.end()).join("; ").toStdString();
}

class LayerReadsAcrossThreads : public ::testing::Test {
protected:
    static void SetUpTestSuite()
    {
        // An earlier test may leave TMPDIR set to an empty text; the temporary folders need a real one.
        const QString folder = qEnvironmentVariable("TMPDIR");
        if (qEnvironmentVariableIsSet("TMPDIR") && (folder.isEmpty() || !QDir(folder).exists()))
            qunsetenv("TMPDIR");
    }
    void SetUp() override { tillora::testing::guiApplication(); }
    ProjectsLocation location;
    MapService mapService;
    MapRenderer base{&mapService};
};

} // namespace

TEST_F(LayerReadsAcrossThreads, PoolThreadsReadTheRolesWhileTheGuiThreadDoes)
{
    auto record = ratedRecord();
    OperationLayer layer(*record, nullptr);
    const auto grid = smallGrid(1.0);
    addRoleItems(layer, *grid);
    // The export page's checks: a service made on the GUI thread, asked on pool threads.
    TOpsExportService probe(&layer, nullptr, zoneImage(grid->numberOfCells()), grid, tops::common::DJI_SHAPEFILE,
                            QString(), {}, 1.0);
    const QGeoRectangle extent = TOpsMapRenderer(base, &layer).operationExtent();
    ASSERT_TRUE(extent.isValid());

    constexpr int readers = 6;
    constexpr int rounds = 400;
    std::atomic<int> done{0};
    std::atomic<int> wrong{0};
    for (int t = 0; t < readers; ++t) {
        QThreadPool::globalInstance()->start([&, t] {
            for (int i = 0; i < rounds; ++i) {
                if (!rolesAsAdded(layer))
                    ++wrong;
                if (i % 100 == t) {
                    // The PDF report makes its renderer on its own thread.
                    if (TOpsMapRenderer(base, &layer).operationExtent() != extent)
                        ++wrong;
                    probe.checkDjiExportOption();
                }
            }
            ++done;
        });
    }
    int guiRounds = 0;
    while (done.load() < readers) {
        if (!rolesAsAdded(layer))
            ++wrong;
        ++guiRounds;
        QCoreApplication::processEvents(QEventLoop::AllEvents, 1);
    }
    QThreadPool::globalInstance()->waitForDone();
    EXPECT_EQ(wrong.load(), 0);
    EXPECT_GT(guiRounds, 0);
    EXPECT_TRUE(rolesAsAdded(layer));
}

TEST_F(LayerReadsAcrossThreads, ReplacedAnnotationModelIsReadAtOnce)
{
    auto record = ratedRecord();
    OperationLayer layer(*record, nullptr);
    const auto grid = smallGrid(1.0);
    addRoleItems(layer, *grid);
    ASSERT_TRUE(rolesAsAdded(layer));
    // A new, empty model: the getters answer from it, not from the one before.
    layer.layerItemsController()->createEmptyModel();
    EXPECT_TRUE(layer.topsBoundaries().isEmpty());
    EXPECT_FALSE(layer.hasSprayAreas());
    addItem(layer, gridPolygonItem(*grid, rectangle(3, 3, 9, 9), geometry::VisualGeometryType::BOUNDARY_TOPS));
    EXPECT_EQ(layer.topsBoundaries().size(), 1);
    EXPECT_TRUE(layer.topsObstacles().isEmpty());
}

TEST_F(LayerReadsAcrossThreads, LayerOfTheLoaderThreadExportsTaskDataAndRateShapefile)
{
    auto record = ratedRecord();
    const auto grid = smallGrid(1.0);
    const std::unique_ptr<OperationLayer> layer = layerFromLoaderThread(*record, *grid);
    ASSERT_TRUE(layer);
    ASSERT_EQ(layer->thread(), QCoreApplication::instance()->thread());
    ASSERT_TRUE(rolesAsAdded(*layer));
    ASSERT_TRUE(TOpsMapRenderer(base, layer.get()).operationExtent().isValid());

    const auto zones = zoneImage(grid->numberOfCells());
    QTemporaryDir destination;
    const tops::common::ExportPaths paths{tops::common::ISOXML, destination.path(), QString(), layer->displayName()};

    // ISO 11783 TaskData, read back by the npm isoxml reader.
    TOpsExportService isoxml(layer.get(), nullptr, zones, grid, tops::common::ISOXML, destination.path(), {}, 2.0);
    const WorkflowReport isoReport = runExport(isoxml);
    ASSERT_EQ(isoReport.result(), application::Result::SUCCESS) << messagesOf(isoReport);
    const QString zip = tops::common::isoxmlZipPath(paths);
    ASSERT_TRUE(QFile::exists(zip)) << zip.toStdString();
    const QString checker = isoxmlChecker();
    if (checker.isEmpty()) {
        std::cout << "[ SKIPPED  ] the npm isoxml reader is not available (node/npm)\n";
    } else {
        const std::string report = runCommand("node '" + checker.toStdString() + "' '" + zip.toStdString() + "'");
        EXPECT_NE(report.find("\"warnings\":[]"), std::string::npos) << report;
        EXPECT_NE(report.find("\"problems\":[]"), std::string::npos) << report;
        EXPECT_EQ(report.find("\"gridCells\":0,"), std::string::npos) << report;
    }

    // The rate shapefile, read back by ogrinfo with its rates.
    TOpsExportService shapefile(layer.get(), nullptr, zones, grid, tops::common::GENERIC_SHAPEFILE,
                                destination.path(), {}, 0.0);
    const WorkflowReport shapeReport = runExport(shapefile);
    ASSERT_EQ(shapeReport.result(), application::Result::SUCCESS) << messagesOf(shapeReport);
    const QString rx = destination.path() + "/_/Rx/Operation_Rx.shp";
    ASSERT_TRUE(QFile::exists(rx)) << rx.toStdString();
    if (!haveTool("ogrinfo")) {
        std::cout << "[ SKIPPED  ] ogrinfo is not available\n";
        return;
    }
    const std::string info = runCommand("ogrinfo -ro -al '" + rx.toStdString() + "'");
    EXPECT_NE(info.find("Feature Count: 3"), std::string::npos) << info;
    for (const char* rate : {"rate (Real) = 10", "rate (Real) = 20", "rate (Real) = 30"})
        EXPECT_NE(info.find(rate), std::string::npos) << rate << "\n" << info;
}
