// PDF report pages beside GDAL's PDF driver: one map page of the orthophoto at 300 dpi (the map
// rendered from the layer without basemap, laid out with its tables and written through the
// report document) against gdal_translate -of PDF -co DPI=300 of the same raster; and a 20-page
// report of that page, with pages/s and the peak resident memory.
// Run: build/bench/pdf_report_bench --benchmark_min_time=0.01
#include "BenchMemory.h"
#include "RenderTestSupport.h"

#include "export/MapRenderer.h"
#include "export/pdf/PdfFormatting.h"
#include "export/pdf/PdfReportDocument.h"
#include "export/pdf/ReportImageLayerSection.h"
#include "export/utils/ExportHelpers.h"
#include "kwimage/GeoTiffImage.h"
#include "kwimage/ImageManager.h"
#include "kwmap/MapService.h"
#include "kwproject/models/ImageLayer.h"

#include "testing/QmlTestSupport.h"
#include "testing/TempDir.h"

#include <benchmark/benchmark.h>
#include <cpl_string.h>
#include <gdal_priv.h>

#include <memory>

namespace {

using corv::reporting::PageImageLayer;
using corv::reporting::ReportPageSettings;
using corv::reporting::ReportTableModel;

struct Setup {
    std::filesystem::path ortho;
    std::shared_ptr<ImageManager> manager;
    std::unique_ptr<ImageLayer> layer;
    QGeoRectangle region;
    bool ok = false;
};

Setup& setup()
{
    static Setup s = [] {
        Setup made;
        tillora::testing::guiApplication();
        GDALAllRegister();
        const auto path = rendertest::orthophoto();
        if (!path)
            return made;
        made.ortho = *path;
        made.layer = rendertest::orthophotoLayer(*path, made.manager);
        made.region = rendertest::orthophotoBounds(*path);
        made.ok = made.layer != nullptr;
        return made;
    }();
    return s;
}

QSharedPointer<ReportTableModel> details()
{
    auto table = QSharedPointer<ReportTableModel>::create(QStringLiteral("Layer details"));
    table->addRow({QStringLiteral("Acquisition time"), QStringLiteral("Information not available")});
    table->addRow({QStringLiteral("GSD"), QStringLiteral("2.000 cm/px")});
    return table;
}

// The page of the orthophoto's map, laid out on the document's sheet.
QSharedPointer<PageImageLayer> mapPage(Setup& s, PdfReportDocument& document, int number)
{
    const auto tiff = s.layer->geoTiffImage();
    auto page = QSharedPointer<PageImageLayer>::create(
        &document.pageSettings(), QStringLiteral("Orthophoto %1").arg(number), QStringLiteral("Orthomosaic"),
        QSize(int(tiff->width()), int(tiff->height())), QImage(), QString(), nullptr, nullptr, details(), nullptr);
    page->computeImageSize(document);
    return page;
}

QImage renderMap(Setup& s, MapRenderer& renderer, const QSize& size)
{
    MapRenderer::Settings settings = pdf::reportMapSettings();
    settings.size = size;
    settings.geoRectangle = s.region;
    settings.showBasemap = false;
    settings.layer = s.layer.get();
    return renderer.render(settings, 0.0f, {});
}

// Pages of the orthophoto's map; returns the page count written. With `map` given, every page
// takes that picture instead of a fresh rendering.
int writeReport(Setup& s, MapService& service, const std::string& file, int pages, const QImage* map = nullptr)
{
    PdfReportDocument document(ReportPageSettings::forPageSize(QPageSize(QPageSize::A4)), QString::fromStdString(file),
                               QStringLiteral("bench"));
    MapRenderer renderer(&service);
    for (int i = 0; i < pages; ++i) {
        auto page = mapPage(s, document, i + 1);
        const QImage image = map ? *map : renderMap(s, renderer, page->imageSize());
        if (image.isNull()) {
            return 0;
        }
        page->setImage(image);
        document.addSection(page, {});
    }
    return document.finish() ? document.sectionCount() : 0;
}

// The map size of the page on a sheet of the document (the file is never written).
QSize pageMapSize(Setup& s, const std::string& file)
{
    PdfReportDocument document(ReportPageSettings::forPageSize(QPageSize(QPageSize::A4)), QString::fromStdString(file),
                               QStringLiteral("bench"));
    return mapPage(s, document, 1)->imageSize();
}

// The two steps of one map page on their own: the map rendering, and the page written from an
// already rendered map.
void BM_ReportMapRenderOnly(benchmark::State& state)
{
    Setup& s = setup();
    if (!s.ok) {
        state.SkipWithError("shared data absent");
        return;
    }
    MapService service;
    MapRenderer renderer(&service);
    tillora::testing::TempDir dir;
    const QSize size = pageMapSize(s, (dir.path() / "unused.pdf").string());
    for (auto _ : state) {
        benchmark::DoNotOptimize(renderMap(s, renderer, size));
    }
    state.counters["map_px"] = double(size.width()) * size.height();
}
BENCHMARK(BM_ReportMapRenderOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReportPageWriteOnly(benchmark::State& state)
{
    Setup& s = setup();
    if (!s.ok) {
        state.SkipWithError("shared data absent");
        return;
    }
    MapService service;
    MapRenderer renderer(&service);
    tillora::testing::TempDir dir;
    const std::string file = (dir.path() / "page.pdf").string();
    const QImage map = renderMap(s, renderer, pageMapSize(s, file));
    for (auto _ : state) {
        benchmark::DoNotOptimize(writeReport(s, service, file, 1, &map));
    }
}
BENCHMARK(BM_ReportPageWriteOnly)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_ReportMapPage300dpi(benchmark::State& state)
{
    Setup& s = setup();
    if (!s.ok) {
        state.SkipWithError("shared data absent");
        return;
    }
    MapService service;
    tillora::testing::TempDir dir;
    const std::string file = (dir.path() / "page.pdf").string();
    for (auto _ : state) {
        benchmark::DoNotOptimize(writeReport(s, service, file, 1));
    }
    state.counters["file_MiB"] = double(std::filesystem::file_size(file)) / (1024.0 * 1024.0);
}
BENCHMARK(BM_ReportMapPage300dpi)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_GdalTranslatePdf300dpi(benchmark::State& state)
{
    Setup& s = setup();
    if (!s.ok) {
        state.SkipWithError("shared data absent");
        return;
    }
    tillora::testing::TempDir dir;
    const std::string file = (dir.path() / "gdal.pdf").string();
    for (auto _ : state) {
        char** arguments = nullptr;
        arguments = CSLAddString(arguments, "-of");
        arguments = CSLAddString(arguments, "PDF");
        arguments = CSLAddString(arguments, "-co");
        arguments = CSLAddString(arguments, "DPI=300");
        gdalTranslate(s.ortho.string(), file, arguments);
        CSLDestroy(arguments);
    }
    state.counters["file_MiB"] = double(std::filesystem::file_size(file)) / (1024.0 * 1024.0);
}
BENCHMARK(BM_GdalTranslatePdf300dpi)->Unit(benchmark::kMillisecond)->UseRealTime();

void BM_Report20Pages(benchmark::State& state)
{
    Setup& s = setup();
    if (!s.ok) {
        state.SkipWithError("shared data absent");
        return;
    }
    MapService service;
    tillora::testing::TempDir dir;
    const std::string file = (dir.path() / "report.pdf").string();
    tillora::bench::resetPeakRss();
    int pages = 0;
    for (auto _ : state) {
        pages += writeReport(s, service, file, 20);
    }
    state.counters["pages/s"] = benchmark::Counter(pages, benchmark::Counter::kIsRate);
    state.counters["peak_rss_MiB"] = tillora::bench::statusMiB("VmHWM:");
}
BENCHMARK(BM_Report20Pages)->Unit(benchmark::kMillisecond)->UseRealTime();

} // namespace

BENCHMARK_MAIN();
