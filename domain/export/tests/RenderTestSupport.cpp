/*
 * Builds what the offscreen rendering tests draw from and compare against. TileServer cuts a
 * raster into PNG tiles and answers loopback requests from them, ProbeRenderer keeps the data and
 * settings of the last overlay call, and LogCapture sends the console log into a string for its
 * lifetime. The free functions take a separate path through GDAL, cs2cs and OpenCV, so a test can
 * hold a rendered image or a projected point against a result reached without the renderer.
 */
#include "RenderTestSupport.h"

#include "common/storage/Layer.h"
#include "kwimage/ImageManager.h"
#include "kwproject/models/ImageLayer.h"
#include "utils/Log.h"

#include "testing/Command.h"
#include "testing/SharedData.h"

#include <QUuid>

#include <gdal_priv.h>
#include <ogr_spatialref.h>
#include <opencv2/imgproc.hpp>

#include <fstream>
#include <thread>

namespace fs = std::filesystem;

namespace rendertest {

std::optional<fs::path> orthophoto() { return tillora::testing::sharedData("webodm_fixtures/orthophoto.tif"); }

// The tiles are cut before the server starts, so the handler only reads finished files. In the
// class the server is declared last and so destroyed first, while the sets, the counter and the
// directory its handler uses still exist.
TileServer::TileServer(const fs::path& source, int z) : zoom(z)
{
    const std::string out = (dir.path() / "tiles").string();
    const std::string command = "gdal2tiles.py --xyz -q -w none -z " + std::to_string(zoom - 1) + "-" + std::to_string(zoom) + " '" + source.string() +
                                "' '" + out + "' 2>&1";
    tillora::testing::runCommand(command);
    const fs::path root = dir.path() / "tiles";
    server = std::make_unique<tillora::testing::LoopbackHttpServer>([this, root](const auto& request) {
        // Counted before the wait and the lookups, so 404 and garbage answers count too.
        ++requests;
        if (const int wait = hangMs.load(); wait > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(wait));
        tillora::testing::HttpResponse response;
        const std::string target = request.target;
        // The sets hold full request targets with the leading slash, such as /19/5/7.png; a target
        // in both sets answers 404.
        if (missing.count(target)) {
            response.status = 404;
            response.reason = "Not Found";
            return response;
        }
        if (garbage.count(target)) {
            response.body = "this is no image";
            return response;
        }
        // The leading slash is cut off because appending an absolute path to root would replace
        // root.
        std::ifstream file(root / target.substr(1), std::ios::binary);
        if (!file) {
            response.status = 404;
            response.reason = "Not Found";
            return response;
        }
        std::ostringstream bytes;
        bytes << file.rdbuf();
        response.body = bytes.str();
        response.headers["Content-Type"] = "image/png";
        return response;
    });
}

QString TileServer::urlTemplate() const
{
    return QString::fromStdString(server->baseUrl()) + QStringLiteral("/{z}/{x}/{y}.png");
}

void ProbeRenderer::drawOverlays(QPainter&, const MapRenderData& data, const Settings& settings)
{
    lastData = data;
    lastSettings = settings;
}

LogCapture::LogCapture() : previousLevel(corv::utils::logLevel())
{
    corv::utils::setLogLevel(4);
    corv::utils::logToConsole();
    corv::utils::setLogConsoleStream(&stream);
}

LogCapture::~LogCapture()
{
    // The log must let go of the stream before that member is destroyed.
    corv::utils::setLogConsoleStream(nullptr);
    corv::utils::setLogLevel(previousLevel);
}

int LogCapture::count(const std::string& needle) const
{
    const std::string all = text();
    int n = 0;
    for (auto at = all.find(needle); at != std::string::npos; at = all.find(needle, at + needle.size()))
        ++n;
    return n;
}

QGeoRectangle orthophotoBounds(const fs::path& path)
{
    GDALAllRegister();
    std::unique_ptr<GDALDataset> ds(GDALDataset::Open(path.string().c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY));
    double gt[6];
    ds->GetGeoTransform(gt);
    OGRSpatialReference src(ds->GetProjectionRef()), dst;
    dst.importFromEPSG(4326);
    // Keeps x as longitude and y as latitude; EPSG:4326 by its own definition puts latitude first,
    // which would swap the two below.
    dst.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    src.SetAxisMappingStrategy(OAMS_TRADITIONAL_GIS_ORDER);
    std::unique_ptr<OGRCoordinateTransformation> ct(OGRCreateCoordinateTransformation(&src, &dst));
    double minLat = 90, maxLat = -90, minLon = 180, maxLon = -180;
    // All four corners are projected, since a rotated or reprojected raster need not have its
    // extremes at two opposite ones.
    for (const auto& [px, py] : {std::pair{0, 0}, {ds->GetRasterXSize(), 0}, {0, ds->GetRasterYSize()},
                                 {ds->GetRasterXSize(), ds->GetRasterYSize()}}) {
        double x = gt[0] + px * gt[1] + py * gt[2], y = gt[3] + px * gt[4] + py * gt[5];
        ct->Transform(1, &x, &y);
        minLon = std::min(minLon, x), maxLon = std::max(maxLon, x);
        minLat = std::min(minLat, y), maxLat = std::max(maxLat, y);
    }
    return QGeoRectangle(QGeoCoordinate(maxLat, minLon), QGeoCoordinate(minLat, maxLon));
}

std::vector<QPointF> toWebMercator(const std::vector<QGeoCoordinate>& coordinates)
{
    std::ostringstream input;
    // Twelve significant digits leave ten decimals for 46.84; the default six would leave four, a
    // step of about ten metres.
    input.precision(12);
    for (const auto& c : coordinates)
        input << c.latitude() << ' ' << c.longitude() << '\n';
    const std::string output = tillora::testing::runCommand("printf '" + input.str() +
                                                            "' | cs2cs -f %.6f EPSG:4326 EPSG:3857");
    std::istringstream lines(output);
    std::vector<QPointF> points;
    double x = 0, y = 0, z = 0;
    while (lines >> x >> y >> z)
        points.emplace_back(x, y);
    return points;
}

QImage readWithGdal(const std::string& path)
{
    GDALAllRegister();
    std::unique_ptr<GDALDataset> ds(GDALDataset::Open(path.c_str(), GDAL_OF_RASTER | GDAL_OF_READONLY));
    if (!ds)
        return {};
    const int w = ds->GetRasterXSize(), h = ds->GetRasterYSize(), bands = ds->GetRasterCount();
    QImage image(w, h, QImage::Format_RGBA8888);
    // With three bands RasterIO leaves the fourth byte alone, so the white fill keeps alpha at
    // 255.
    image.fill(Qt::white);
    const int count = std::min(bands, 4);
    int map[4] = {1, 2, 3, 4};
    // Pixel step 4 and band step 1 interleave the bands as RGBA; bytesPerLine is the row step of
    // the image.
    if (ds->RasterIO(GF_Read, 0, 0, w, h, image.bits(), w, h, GDT_Byte, count, map, 4, image.bytesPerLine(), 1,
                     nullptr) != CE_None)
        return {};
    return image;
}

double phaseShift(const QImage& a, const QImage& b, const QRect& area, double* response)
{
    const auto grey = [&area](const QImage& image) {
        const QImage part = image.copy(area).convertToFormat(QImage::Format_RGBA8888);
        cv::Mat out(part.height(), part.width(), CV_64F);
        for (int y = 0; y < part.height(); ++y) {
            const uchar* row = part.constScanLine(y);
            for (int x = 0; x < part.width(); ++x) {
                const uchar* p = row + 4 * x;
                // Alpha scales the grey value, so transparent pixels count as black: white at
                // alpha 51 gives 255 * 0.2 = 51.
                out.at<double>(y, x) = (0.299 * p[0] + 0.587 * p[1] + 0.114 * p[2]) * (p[3] / 255.0);
            }
        }
        return out;
    };
    double r = 0;
    const cv::Point2d shift = cv::phaseCorrelate(grey(a), grey(b), cv::noArray(), &r);
    if (response)
        *response = r;
    // The direction is dropped: a shift of (3, -4) pixels gives 5.
    return std::hypot(shift.x, shift.y);
}

std::unique_ptr<ImageLayer> orthophotoLayer(const fs::path& path, std::shared_ptr<ImageManager>& manager)
{
    manager = std::make_shared<ImageManager>();
    data::storage::Layer record;
    record.setUuid(QUuid::createUuid());
    record.setDisplayName("Orthophoto");
    record.setLayerType(static_cast<int>(application::LayerType::IMAGE));
    record.setImageType(static_cast<int>(application::ImageLayerType::ORTHOMOSAIC));
    record.setFileName(QString::fromStdString(path.filename().string()));
    // The image is registered under the record's id before the layer is built on it; when that
    // fails the caller gets null, with manager already replaced.
    if (!manager->addGeoTiffImage(record.uuid(), QString::fromStdString(path.string())))
        return {};
    return std::make_unique<ImageLayer>(record, manager);
}

} // namespace rendertest
