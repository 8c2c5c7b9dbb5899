#include "zonation/ZonationService.h"

#include "zonation/ZonationComputation.h"

#include "core/ApplicationPaths.h"
#include "core/ApplicationSettings.h"
#include "core/NotificationService.h"
#include "kwimage/GeoTiffImage.h"
#include "kwimage/GridDefinition.h"
#include "testing/Command.h"
#include "testing/LogCapture.h"
#include "testing/QtTestApplication.h"
#include "testing/SharedData.h"

#include <QDir>
#include <QSignalSpy>
#include <QTest>
#include <QTemporaryDir>

#include <gdal.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <map>
#include <optional>

using corv::coordinates::LatLng;

// A running calculation and its scaled temporary file.
struct ZonationServiceTestAccess {
    static bool isCalculating(const ZonationService& service) { return service.isCalculating(); }
    static QString scaledFilePath(const ZonationService& service) { return service.scaledFilePath(); }
    static QString trimmedFilePath(const ZonationService& service) { return service.trimmedFilePath(); }
    static bool hasStatistics(const ZonationService& service) { return service.hasStatistics(); }
    static const ZonationSettings& settings(const ZonationService& service) { return service.settings(); }
    static ZonationService::GridPtr grid(const ZonationService& service) { return service.grid(); }
    static std::shared_ptr<const corv::zonation::ZonationRates> rates(const ZonationService& service)
    {
        return service.rates();
    }
    static const zonation::ZoneMap& zoneMap(const ZonationService& service) { return service.zoneMap(); }
    // The zone image lands in the test's own image instead of an operation's zone grid.
    static void calculate(ZonationService& service, ZonationService::ZoneImageSink sink, ZonationService::OnZoned onZoned,
                          ZonationService::OnFailed onFailed)
    {
        service.calculateInto(std::move(sink), std::move(onZoned), std::move(onFailed));
    }
    static void update(ZonationService& service, const ZonationSettings& settings, const PreviewSettings& preview,
                       ZonationService::ZoneImageSink sink, ZonationService::OnZoned onZoned)
    {
        service.updateInto(settings, preview, std::move(sink), std::move(onZoned));
    }
};

namespace {

class ZonationServiceTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        GDALAllRegister();
        ASSERT_TRUE(dir.isValid());
        ApplicationSettings::instance()->setProjectsLocation(dir.path() + "/projects");
        data = ApplicationPaths::projectsDataPath();
        QDir().mkpath(data);
    }

    // A square spray area from pixel (row0, col0) to (row1, col1) of the image.
    static ZonationService::SprayArea area(const GeoTiffImage& image, double row0, double col0, double row1,
                                           double col1)
    {
        const auto& t = image.geoImageTransform();
        corv::geometry::Geometry<LatLng> polygon;
        polygon.kind = corv::geometry::POLYGON;
        corv::geometry::GeometryPart<LatLng> part;
        part.outer = {t.pixelToLatLng(row0, col0), t.pixelToLatLng(row0, col1), t.pixelToLatLng(row1, col1),
                      t.pixelToLatLng(row1, col0), t.pixelToLatLng(row0, col0)};
        polygon.parts.push_back(part);
        return ZonationService::SprayArea{polygon};
    }

    static ZonationSettings settings(float low, float high, std::uint32_t zones)
    {
        ZonationSettings s;
        s.valueMin = low;
        s.valueMax = high;
        s.histogramMinValue = low;
        s.histogramMaxValue = high;
        s.numberOfRates = zones;
        s.histogram.min = std::numeric_limits<double>::max();
        s.histogram.max = -std::numeric_limits<double>::max();
        return s;
    }

    // Runs the calculation to its end; the zone image of the first preview lands in `image`.
    bool calculate(ZonationService& service, QImage& image, int& zoned, int& failed)
    {
        ZonationServiceTestAccess::calculate(service, [&image](const ZonationService::ZoneImageOperation& op) { op(image); },
                                      [&zoned](const auto&, const auto&) { ++zoned; }, [&failed] { ++failed; });
        if (!ZonationServiceTestAccess::isCalculating(service))
            return false;
        return QTest::qWaitFor([&service] { return !ZonationServiceTestAccess::isCalculating(service); }, 120000);
    }

    // Opening a layer caches its histograms beside the file: the tests open a private copy.
    QString privateDsm(const std::filesystem::path& shared) const
    {
        return QString::fromStdString(tillora::testing::privateCopy(shared, dir.path().toStdString(), "dsm.tif"));
    }

    QTemporaryDir dir;
    QString data;
};

} // namespace

TEST_F(ZonationServiceTest, EmptyRangeOrNoZonesOnlyWarns)
{
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM1.tif");
    auto image = std::make_shared<GeoTiffImage>();
    ASSERT_TRUE(image->open(privateDsm(dsm)));
    auto grid = std::make_shared<corv::image::GridDefinition>(image->geoImageTransform(), 1.0);
    for (const auto& s : {settings(331.0f, 331.0f, 3), settings(330.0f, 332.0f, 0),
                          settings(std::nanf(""), std::nanf(""), 0)}) {
        ZonationService service(image, grid, area(*image, 100, 100, 500, 400), s);
        QImage out;
        int zoned = 0, failed = 0;
        EXPECT_FALSE(calculate(service, out, zoned, failed));
        EXPECT_FALSE(ZonationServiceTestAccess::hasStatistics(service));
        EXPECT_EQ(zoned + failed, 0);
        EXPECT_TRUE(out.isNull());
    }
    // An update before any statistics does nothing.
    ZonationService service(image, grid, area(*image, 100, 100, 500, 400), settings(330.0f, 332.0f, 3));
    bool called = false;
    ZonationServiceTestAccess::update(service, ZonationServiceTestAccess::settings(service), {}, [&](const auto&) { called = true; },
                               [&](const auto&, const auto&) { called = true; });
    EXPECT_FALSE(called);
}

TEST_F(ZonationServiceTest, RealSurfaceModelIsZonedInsideTheSprayArea)
{
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM1.tif");
    auto image = std::make_shared<GeoTiffImage>();
    ASSERT_TRUE(image->open(privateDsm(dsm)));
    auto grid = std::make_shared<corv::image::GridDefinition>(image->geoImageTransform(), 1.0);
    const int n = grid->numberOfCells();
    // A boundary drawn inside the field: about 9 m by 31 m.
    ZonationService service(image, grid, area(*image, 600, 150, 1600, 450), settings(330.77f, 331.5f, 4));
    QImage zones;
    int zoned = 0, failed = 0;
    ASSERT_TRUE(calculate(service, zones, zoned, failed));
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(zoned, 1);
    EXPECT_FALSE(QFile::exists(ZonationServiceTestAccess::trimmedFilePath(service)));
    EXPECT_FALSE(QFile::exists(ZonationServiceTestAccess::scaledFilePath(service)));
    EXPECT_TRUE(ZonationServiceTestAccess::trimmedFilePath(service).startsWith(data + "temporary_trimmed_layer_"));
    EXPECT_EQ(ZonationServiceTestAccess::grid(service), grid); // 3 cm pixels: no upscaling
    ASSERT_EQ(zones.size(), QSize(n, n));
    const auto rates = ZonationServiceTestAccess::rates(service);
    ASSERT_TRUE(rates);
    ASSERT_GT(rates->cells.size(), 200u);
    EXPECT_LT(rates->cells.size(), 400u);
    // Cells-only preview: 251 on every counted cell, 0 elsewhere.
    int marked = 0;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c) {
            const int v = zones.constScanLine(r)[c];
            EXPECT_TRUE(v == 0 || v == 251);
            if (v == 251) {
                ++marked;
                EXPECT_TRUE(rates->cells.count({c, r}));
            }
        }
    EXPECT_EQ(marked, static_cast<int>(rates->cells.size()));

    // Quantiles: zone sizes ceil(k / n) in value order and the boundaries from a sort of the cells.
    std::vector<double> values;
    for (const auto& [cell, s] : rates->cells)
        values.push_back(s.mean);
    std::sort(values.begin(), values.end());
    ZonationSettings quantiles = ZonationServiceTestAccess::settings(service);
    quantiles.binGenerationMode = zonation::BinGenerationMode::QUANTILE;
    quantiles.computeHistogram = true;
    quantiles.ranges.clear();
    std::vector<double> reported;
    ZonationServiceTestAccess::update(service, quantiles, {}, [&](const auto& op) { op(zones); },
                               [&](const auto&, const std::vector<double>& r) { reported = r; });
    const std::size_t k = values.size(), per = (k + 3) / 4;
    std::map<int, std::size_t> sizes;
    for (int r = 0; r < n; ++r)
        for (int c = 0; c < n; ++c)
            if (const int v = zones.constScanLine(r)[c]; v != 0)
                ++sizes[v];
    for (int zone = 1; zone <= 4; ++zone)
        EXPECT_EQ(sizes[zone], std::min(per, k - per * static_cast<std::size_t>(zone - 1))) << zone;
    ASSERT_EQ(reported.size(), 5u);
    EXPECT_DOUBLE_EQ(reported[0], 330.77f);
    for (int i = 1; i < 4; ++i)
        EXPECT_DOUBLE_EQ(reported[static_cast<std::size_t>(i)], values[per * static_cast<std::size_t>(i)]);
    EXPECT_DOUBLE_EQ(reported[4], 331.5f);
    std::uint64_t counted = 0;
    for (auto b : ZonationServiceTestAccess::settings(service).histogram.buckets)
        counted += b;
    EXPECT_EQ(counted, k);

    // Equal intervals: the boundaries are an even spacing of the zoned range, notified after the
    // image operation ran; a smoothing-only change keeps the zones found.
    ZonationSettings linear = quantiles;
    linear.binGenerationMode = zonation::BinGenerationMode::LINEAR;
    linear.ranges.clear();
    PreviewSettings after;
    after.notifyAfterApply = true;
    bool imageFirst = false;
    ZonationServiceTestAccess::update(service, linear, after,
                               [&](const auto& op) {
                                   imageFirst = reported.empty();
                                   op(zones);
                               },
                               [&](const auto&, const std::vector<double>& r) { reported = r; });
    EXPECT_FALSE(imageFirst);
    ASSERT_EQ(reported.size(), 5u);
    for (int i = 0; i <= 4; ++i)
        EXPECT_NEAR(reported[static_cast<std::size_t>(i)], 330.77 + i * (331.5 - 330.77) / 4, 1e-4); // float bounds
    const auto zonesFound = ZonationServiceTestAccess::zoneMap(service);
    ZonationSettings smoother = ZonationServiceTestAccess::settings(service);
    smoother.mergeCells = 2;
    PreviewSettings keep;
    keep.keepZoneMap = true;
    QImage smoothed;
    ZonationServiceTestAccess::update(service, smoother, keep, [&](const auto& op) { op(smoothed); }, {});
    EXPECT_EQ(ZonationServiceTestAccess::zoneMap(service), zonesFound);
    EXPECT_EQ(smoothed.size(), zones.size());
}

TEST_F(ZonationServiceTest, SprayAreaOutsideTheLayerFailsWithTheTrimNotification)
{
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM1.tif");
    auto image = std::make_shared<GeoTiffImage>();
    ASSERT_TRUE(image->open(privateDsm(dsm)));
    auto grid = std::make_shared<corv::image::GridDefinition>(image->geoImageTransform(), 1.0);
    ZonationService service(image, grid, area(*image, -5000, -5000, -4000, -4000), settings(330.77f, 331.5f, 3));
    std::optional<NotificationData> shown;
    QObject context;
    QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged, &context,
                     [&](const NotificationDataPtr& n) {
                         if (n)
                             shown = *n;
                     });
    QImage out;
    int zoned = 0, failed = 0;
    ASSERT_TRUE(calculate(service, out, zoned, failed));
    QCoreApplication::processEvents();
    ASSERT_TRUE(shown.has_value());
    EXPECT_EQ(shown->code, notification::Code::TRIM_LAYER_NO_INTERSECT);
    EXPECT_EQ(shown->type, notification::Type::ERROR);
    EXPECT_EQ(failed, 0);
    ASSERT_TRUE(shown->optionCallbacks.contains(notification::OK));
    shown->optionCallbacks.value(notification::OK)();
    EXPECT_EQ(failed, 1);
    EXPECT_EQ(zoned, 0);
    EXPECT_FALSE(QFile::exists(ZonationServiceTestAccess::trimmedFilePath(service)));
    EXPECT_TRUE(out.isNull());
}

// An index layer from a real orthophoto, stored in its own projected coordinates, in Web
// Mercator or in degrees: a field boundary given in degrees inside it (as the boundary layer
// keeps them) is found in each and its cells are zoned, never "no intersection".
TEST_F(ZonationServiceTest, FieldInDegreesIsZonedOverIndexLayersInEveryCoordinateSystem)
{
    TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
    if (!tillora::testing::hasCommand("gdal_translate") || !tillora::testing::hasCommand("gdalwarp"))
        GTEST_SKIP() << "gdal_translate or gdalwarp is not available";
    // The green band as a float one-band layer, as an index layer is stored.
    const std::string green = (dir.path() + "/green.tif").toStdString();
    ASSERT_TRUE(tillora::testing::runCommandChecked("gdal_translate -q -b 2 -ot Float32 '" + ortho.string() + "' '" +
                                                    green + "'"));
    corv::geometry::Geometry<LatLng> field;
    field.kind = corv::geometry::POLYGON;
    corv::geometry::GeometryPart<LatLng> part;
    part.outer = {{46.84230, -91.99430}, {46.84230, -91.99330}, {46.84300, -91.99330}, {46.84300, -91.99430},
                  {46.84230, -91.99430}};
    field.parts.push_back(part);
    const struct {
        const char* name;
        const char* warp; // empty: the layer as the orthophoto stores it (UTM 15N)
    } layers[] = {{"utm", ""}, {"webMercator", "EPSG:3857"}, {"degrees", "EPSG:4326"}};
    for (const auto& layer : layers) {
        std::string path = green;
        if (*layer.warp) {
            path = (dir.path() + "/green_" + layer.name + ".tif").toStdString();
            ASSERT_TRUE(tillora::testing::runCommandChecked(std::string("gdalwarp -q -t_srs ") + layer.warp +
                                                            " -dstnodata nan '" + green + "' '" + path + "'"));
        }
        auto image = std::make_shared<GeoTiffImage>();
        ASSERT_TRUE(image->open(QString::fromStdString(path))) << layer.name;
        auto grid = std::make_shared<corv::image::GridDefinition>(image->geoImageTransform(), 2.0);
        ZonationService service(image, grid, ZonationService::SprayArea{field}, settings(1.0f, 255.0f, 3));
        QImage zones;
        int zoned = 0, failed = 0;
        ASSERT_TRUE(calculate(service, zones, zoned, failed)) << layer.name;
        EXPECT_EQ(failed, 0) << layer.name;
        EXPECT_EQ(zoned, 1) << layer.name;
        const auto rates = ZonationServiceTestAccess::rates(service);
        ASSERT_TRUE(rates) << layer.name;
        // The field is about 76 m by 78 m: some 1400 cells of 2 m (more in Web Mercator, whose
        // units are shorter than metres on the ground this far north).
        EXPECT_GT(rates->cells.size(), 800u) << layer.name;
    }
}

// A temporary file the clean-up cannot delete (here a folder in the way of the unused scaled
// file) is logged, and the run still ends with its zones: a failed clean-up would end it with
// neither result nor failure, leaving the exclusion step busy for ever.
TEST_F(ZonationServiceTest, ACleanUpThatCannotDeleteAFileStillZones)
{
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM1.tif");
    auto image = std::make_shared<GeoTiffImage>();
    ASSERT_TRUE(image->open(privateDsm(dsm)));
    auto grid = std::make_shared<corv::image::GridDefinition>(image->geoImageTransform(), 1.0);
    ZonationService service(image, grid, area(*image, 600, 150, 1600, 450), settings(330.77f, 331.5f, 4));
    QImage zones;
    int zoned = 0, failed = 0;
    const tillora::testing::LogCapture log;
    ZonationServiceTestAccess::calculate(service, [&zones](const ZonationService::ZoneImageOperation& op) { op(zones); },
                                         [&zoned](const auto&, const auto&) { ++zoned; }, [&failed] { ++failed; });
    ASSERT_TRUE(ZonationServiceTestAccess::isCalculating(service));
    // 3 cm pixels are not upscaled: the scaled file is never written, so the folder stays in its way.
    const QString blocked = ZonationServiceTestAccess::scaledFilePath(service);
    ASSERT_TRUE(QDir().mkpath(blocked));
    ASSERT_TRUE(QTest::qWaitFor([&service] { return !ZonationServiceTestAccess::isCalculating(service); }, 120000));
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(zoned, 1);
    EXPECT_TRUE(log.contains("ZonationService: could not delete the temporary file " + blocked.toStdString()))
        << log.text();
    EXPECT_FALSE(QFile::exists(ZonationServiceTestAccess::trimmedFilePath(service)));
    QDir(blocked).removeRecursively();
}

// A layer coarser than a metre is zoned over an upscaled copy, in the layer's own grid: the zone
// image is the grid the operation layer keeps, and its cells lie where the area is.
TEST_F(ZonationServiceTest, CoarseLayerIsUpscaledAndZonedInTheLayersOwnGrid)
{
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM1.tif");
    // A 1.5 m copy of the surface model made by GDAL itself.
    const QString coarse = dir.path() + "/dsm_1_5m.tif";
    if (!tillora::testing::hasCommand("gdal_translate"))
        GTEST_SKIP() << "gdal_translate is not available";
    ASSERT_TRUE(tillora::testing::runCommandChecked("gdal_translate -q -tr 1.5 1.5 -r average '" + dsm.string() +
                                                    "' '" + coarse.toStdString() + "'"));
    auto image = std::make_shared<GeoTiffImage>();
    ASSERT_TRUE(image->open(coarse));
    ASSERT_NEAR(image->pixelSizeInMeters(), 1.5, 1e-6);
    auto grid = std::make_shared<corv::image::GridDefinition>(image->geoImageTransform(), 1.0);
    grid->setRotationInRad(0.1);
    const double margin = 2.0;
    ZonationService service(image, grid,
                            area(*image, margin, margin, image->height() - margin, image->width() - margin),
                            settings(330.77f, 331.5f, 3));
    QImage zones;
    int zoned = 0, failed = 0;
    ASSERT_TRUE(calculate(service, zones, zoned, failed));
    EXPECT_EQ(failed, 0);
    EXPECT_EQ(zoned, 1);
    EXPECT_EQ(ZonationServiceTestAccess::grid(service), grid);
    EXPECT_FALSE(QFile::exists(ZonationServiceTestAccess::scaledFilePath(service)));
    EXPECT_FALSE(QFile::exists(ZonationServiceTestAccess::trimmedFilePath(service)));
    // 1 m cells over 1 m pixels: every cell holds about one pixel, all within the counted range,
    // and its centre lies on the layer inside the area (give or take a cell).
    const auto rates = ZonationServiceTestAccess::rates(service);
    ASSERT_TRUE(rates);
    ASSERT_GT(rates->cells.size(), 100u);
    const double cellPixels = 1.0 / 1.5;
    for (const auto& [cell, s] : rates->cells) {
        EXPECT_LE(s.count, 4);
        EXPECT_GE(s.min, 330.77f);
        EXPECT_LE(s.max, 331.5f);
        const Eigen::Vector3d centre = grid->gridToPixelMatrix() * Eigen::Vector3d(cell.first + 0.5, cell.second + 0.5, 1.0);
        EXPECT_GE(centre.x(), margin - 2 * cellPixels) << cell.first << "," << cell.second;
        EXPECT_GE(centre.y(), margin - 2 * cellPixels) << cell.first << "," << cell.second;
        EXPECT_LE(centre.x(), image->width() - margin + 2 * cellPixels) << cell.first << "," << cell.second;
        EXPECT_LE(centre.y(), image->height() - margin + 2 * cellPixels) << cell.first << "," << cell.second;
    }
    EXPECT_EQ(zones.width(), grid->numberOfCells());
}

TEST_F(ZonationServiceTest, FailedCellComputationFailsTheRunInsteadOfAnnouncingAnEmptyZonation)
{
    TILLORA_REQUIRE_SHARED_DATA(dsm, "fieldimager_dsm/EX_DSM1.tif");
    auto image = std::make_shared<GeoTiffImage>();
    ASSERT_TRUE(image->open(privateDsm(dsm)));
    // A grid without cells: the trim works, the cell statistics cannot be computed.
    auto grid = std::make_shared<corv::image::GridDefinition>(image->geoImageTransform(), -1.0);
    ZonationService service(image, grid, area(*image, 600, 150, 1600, 450), settings(330.77f, 331.5f, 4));
    std::optional<NotificationData> shown;
    QObject context;
    QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged, &context,
                     [&](const NotificationDataPtr& n) {
                         if (n && n->type == notification::Type::ERROR)
                             shown = *n;
                     });
    QImage out;
    int zoned = 0, failed = 0;
    ASSERT_TRUE(calculate(service, out, zoned, failed));
    QCoreApplication::processEvents();
    EXPECT_EQ(zoned, 0);
    EXPECT_TRUE(out.isNull());
    ASSERT_TRUE(shown.has_value());
    EXPECT_NE(shown->code, notification::Code::TRIM_LAYER_NO_INTERSECT);
    shown->optionCallbacks.value(notification::OK)();
    EXPECT_EQ(failed, 1);
    // The trimmed file of the run is gone all the same.
    EXPECT_FALSE(QFile::exists(ZonationServiceTestAccess::trimmedFilePath(service)));
    EXPECT_TRUE(QDir(data).entryList({"temporary_*"}, QDir::Files).isEmpty());
}
