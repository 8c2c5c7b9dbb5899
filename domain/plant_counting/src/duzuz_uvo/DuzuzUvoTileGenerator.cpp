/*
 * Turns labelled circles on a layer into square tiles, saved as TIFF and PNG, and describes them
 * in a dataset. generate() drives the run: it takes a snapshot of the layer, assigns the circles
 * to tiles, gives the tiles ids, cuts and writes them, then hashes the files and emits the
 * dataset. The steps hand over through circlesByTile and filesByTile, so their order is fixed and
 * one object serves one run at a time. A run reads the layer on the object's own thread, while the
 * pixels come from the file on disk.
 */
#include "plant_counting/duzuz_uvo/DuzuzUvoTileGenerator.h"

#include "core/ApplicationPaths.h"
#include "didar_adar/utils/ImageUtils.h"
#include "didar_adar/utils/StepOnObjectThread.h"
#include "image/BandType.h"
#include "imageio/Io.h"
#include "imageio/TiffReader.h"
#include "kwimage/GeoTiffImage.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/models/ImageLayer.h"
#include "plant_counting/duzuz_uvo/DuzuzUvoTileFiles.h"
#include "utils/Log.h"

#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QRect>
#include <QThread>

#include <cmath>
#include <exception>
#include <limits>
#include <optional>
#include <stdexcept>

namespace plant_counting::duzuz_uvo {

namespace {

constexpr const char* kLog = "DuzuzUvoTileGenerator: ";

// Rounds up for either sign of a, given b above 0: 7 by 3 gives 9 / 3 = 3, and -7 by 3 gives -(7 /
// 3) = -2. The first formula would not do for a negative a, because C++ division cuts toward zero:
// -5 / 3 gives -1.
qint64 ceilDiv(qint64 a, qint64 b) { return a >= 0 ? (a + b - 1) / b : -((-a) / b); }

// Copies the crop into the top left corner of a square image of the same pixel type. Tile origins
// are not negative, so a tile can stick out of the raster at the right and bottom only, and the
// pixels keep their place relative to the tile origin. What the crop leaves uncovered stays 0, or
// NaN in the case below.
template <class T>
std::unique_ptr<corv::image::ImageBase> padTyped(const corv::image::ImageBase& base, int side)
{
    const auto& crop = corv::image::imageCast<T>(base);
    std::unique_ptr<corv::image::ImageBase> made = base.createEmpty();
    // createEmpty() returns the base type; the cast proves that the new image has pixel type T
    // before its bands are written.
    auto* padded = dynamic_cast<corv::image::Image<T>*>(made.get());
    if (!padded)
        throw std::runtime_error("Failed to cast padded image to correct type - cloneType() type mismatch");
    padded->resizeFilled(crop.bandCount(), side, side, true, T(0));
    padded->setBandInfos(crop.bandInfos());
    // A one-band float raster has no data beyond its edge: NaN there.
    if constexpr (std::is_same_v<T, float>)
        if (crop.bandCount() == 1)
            corv::image::fillPixels(padded->band(0).pixels, std::numeric_limits<float>::quiet_NaN());
    // A crop larger than the tile is cut, since block() must stay inside both images.
    const Eigen::Index rows = std::min<Eigen::Index>(crop.rows(), side);
    const Eigen::Index cols = std::min<Eigen::Index>(crop.cols(), side);
    for (std::size_t b = 0; b < crop.bandCount(); ++b)
        padded->band(b).pixels.block(0, 0, rows, cols) = crop.band(b).pixels.block(0, 0, rows, cols);
    return made;
}

// What read() takes of a layer, read on the thread of owner (the layers' thread). Read from the
// pool thread, the layer races its deletion when the user leaves the mode, and the run crashes.
// Empty (as read() gives for an expired layer) when the task is cancelled before the read.
template <class Read>
auto readOnThreadOf(QObject* owner, const WorkflowTask& task, Read read) -> decltype(read())
{
    using Result = decltype(read());
    if (QThread::currentThread() == owner->thread())
        return read();
    // The step holds a share of the result, not a reference into this frame, so it has a place to
    // write even when the wait here has ended early.
    const auto taken = std::make_shared<Result>();
    const bool done = didar_adar::utils::runStepPartOnThreadOf(owner, task, [taken, read](std::function<void(bool)> end) {
        *taken = read();
        end(true);
    });
    return done ? *taken : Result{};
}

} // namespace

// Copies out the values a run needs, so that it need not go back to the layer for them. The source
// path is required because the tiles are cut from that file; an image without a path gives an
// empty result, as does a null layer.
std::optional<DuzuzUvoTileGenerator::LayerSnapshot> DuzuzUvoTileGenerator::LayerSnapshot::of(const ImageLayer* layer)
{
    if (!layer)
        return std::nullopt;
    const auto image = layer->geoTiffImage();
    if (!image || image->sourcePath().isEmpty())
        return std::nullopt;
    return LayerSnapshot{image->sourcePath(), image->geoImageTransform(), image->width(), image->height(),
                         LayerRendering::of(*layer)};
}

DuzuzUvoTileGenerator::DuzuzUvoTileGenerator(QObject* parent, int tileLimit,
                                             std::shared_ptr<DuzuzUvoTileFileRegistry> registry)
    : QObject(parent), tileLimit(tileLimit), registry(std::move(registry))
{
}

// Gives the origins, on the stride grid, of the tiles that contain coordinate c on an axis of n
// pixels. With a tile size of 10 and a stride of 5, n = 23 puts the last tile at 5 * ceil(13 / 5)
// = 15, and c = 12 puts the first at 5 * ceil(3 / 5) = 5. The loop then gives 5 and 10, whose
// tiles span 5 to 14 and 10 to 19. A negative c gives none, as the first start is clamped to 0.
QList<qint64> DuzuzUvoTileGenerator::tileStartsCovering(int c, int n)
{
    QList<qint64> starts;
    if (n <= 0)
        return starts;
    // In 64 bits: a coordinate near the int range would overflow the subtraction and the stride steps.
    const qint64 last = kStride * std::max<qint64>(0, ceilDiv(qint64(n) - kTileSize, kStride));
    const qint64 first = kStride * std::max<qint64>(0, ceilDiv(qint64(c) - (kTileSize - 1), kStride));
    for (qint64 s = first; s <= c && s <= last; s += kStride)
        starts.append(s);
    return starts;
}

// A tile covers a point when it does so on both axes, so the two lists are crossed: 2 starts in x
// and 2 in y make 4 tiles. An empty list on either axis leaves no tile.
QList<TileKey> DuzuzUvoTileGenerator::tileOriginsCovering(int x, int y, int width, int height)
{
    QList<TileKey> origins;
    const QList<qint64> xs = tileStartsCovering(x, width);
    const QList<qint64> ys = tileStartsCovering(y, height);
    for (qint64 ty : ys)
        for (qint64 tx : xs)
            origins.append({tx, ty});
    return origins;
}

// Rebuilds circlesByTile and succeeds only when every label found a tile. One label that is too
// small or outside the tiles makes the result false, although the map then still holds the others.
// An empty label set also fails.
bool DuzuzUvoTileGenerator::assignCirclesToTiles(const CircleLabelMap& labels, int width, int height)
{
    CORV_LOG(corv::log::Debug) << kLog << "assignCirclesToTiles - Starting with " << labels.size() << " labels on layer size "
                               << width << "x" << height;
    circlesByTile.clear();
    int tooSmall = 0, notCovered = 0, uniqueAssigned = 0, assignments = 0;
    for (const auto& [pixel, label] : labels) {
        if (label.radiusPixels < kMinimumRadius) {
            ++tooSmall;
            continue;
        }
        // Made outside the tile loop, so that a circle that falls into several tiles keeps one id
        // in all of them.
        const QUuid id = QUuid::createUuid();
        const QString type = label.isPositive ? QStringLiteral("pos") : QStringLiteral("neg");
        const int x = static_cast<int>(pixel.column);
        const int y = static_cast<int>(pixel.row);
        const QList<TileKey> tiles = tileOriginsCovering(x, y, width, height);
        for (const TileKey& tile : tiles) {
            // Positions are relative to the tile and lie between 0 and kTileSize - 1: column 12
            // becomes 7 in a tile that starts at 5, and 2 in one that starts at 10.
            circlesByTile[tile].append(
                {id, static_cast<int>(x - tile.x), static_cast<int>(y - tile.y), label.radiusPixels, type});
            ++assignments;
        }
        ++(tiles.isEmpty() ? notCovered : uniqueAssigned);
    }
    CORV_LOG(corv::log::Info) << kLog << "assignCirclesToTiles - Summary:";
    CORV_LOG(corv::log::Info) << kLog << "  Total labels: " << labels.size();
    CORV_LOG(corv::log::Info) << kLog << "  Too small (<4px): " << tooSmall;
    CORV_LOG(corv::log::Info) << kLog << "  Center not covered by any tile: " << notCovered;
    CORV_LOG(corv::log::Info) << kLog << "  Unique circles assigned: " << uniqueAssigned;
    CORV_LOG(corv::log::Info) << kLog << "  Total tile-circle assignments: " << assignments;
    CORV_LOG(corv::log::Info) << kLog << "  Tiles with circles: " << circlesByTile.size();
    return !labels.empty() && uniqueAssigned == static_cast<int>(labels.size());
}

// Runs the same assignment as generate(), so the count matches the tiles an upload would make. No
// circles mean 0, while an empty optional means that no count could be made. The layer is read
// directly, so the call belongs on the layer's thread, and circlesByTile is overwritten, so it
// must not overlap a run.
std::optional<int> DuzuzUvoTileGenerator::countSelectedUploadTiles(QPointer<ImageLayer> layer, const CircleLabelMap& labels)
{
    CORV_LOG(corv::log::Info) << kLog << "Counting selected upload tiles for " << labels.size() << " circles";
    if (labels.empty())
        return 0;
    const auto source = LayerSnapshot::of(layer.data());
    if (!source) {
        CORV_LOG(corv::log::Error) << kLog << "Cannot count selected upload tiles for invalid image layer";
        return std::nullopt;
    }
    if (!assignCirclesToTiles(labels, static_cast<int>(source->width), static_cast<int>(source->height))) {
        CORV_LOG(corv::log::Error) << kLog << "Cannot count selected upload tiles because circle assignment failed";
        return std::nullopt;
    }
    return static_cast<int>(circlesByTile.size());
}

// Gives the full tile square, also where the tile reaches past the raster and was padded.
// signDataset() signs this text as it stands, so a change in key order or number format changes
// the signature.
QString DuzuzUvoTileGenerator::tileFootprintGeoJson(const TileKey& tile, const corv::geoimage::GeoImageTransform& transform)
{
    const double x = static_cast<double>(tile.x), y = static_cast<double>(tile.y), s = kTileSize;
    // Pairs of row and column, in the order pixelToLatLng() is given them. Going down first makes
    // the ring run counterclockwise on a north-up raster, and the fifth pair closes it.
    const double corners[5][2] = {{y, x}, {y + s, x}, {y + s, x + s}, {y, x + s}, {y, x}};
    QJsonArray ring;
    for (const auto& corner : corners) {
        const auto position = transform.pixelToLatLng(corner[0], corner[1]);
        // GeoJSON puts the longitude first.
        ring.append(QJsonArray{position.longitude, position.latitude});
    }
    // Written by hand to keep "coordinates" before "type".
    return QStringLiteral("{\"coordinates\":%1,\"type\":\"Polygon\"}")
        .arg(QString::fromUtf8(QJsonDocument(QJsonArray{ring}).toJson(QJsonDocument::Compact)));
}

// Hashes the open file as a stream, so it need not be held in memory whole. The 32 digest bytes
// make 44 Base64 characters; an empty text therefore means failure.
QString DuzuzUvoTileGenerator::fileSha256Base64(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        CORV_LOG(corv::log::Error) << kLog << "Cannot open file for hashing: " << path.toStdString();
        return {};
    }
    QCryptographicHash hash(QCryptographicHash::Sha256);
    if (!hash.addData(&file)) {
        CORV_LOG(corv::log::Error) << kLog << "Failed to compute hash for: " << path.toStdString();
        return {};
    }
    return QString::fromLatin1(hash.result().toBase64());
}

// Picks the template by the pixel type known at run time. Other types give a null pointer, which
// extractTiles() treats as a failure of the run.
std::unique_ptr<corv::image::ImageBase> DuzuzUvoTileGenerator::padTileImage(const corv::image::ImageBase& crop)
{
    switch (crop.pixelType()) {
    case corv::image::UInt8: return padTyped<std::uint8_t>(crop, kTileSize);
    case corv::image::UInt16: return padTyped<std::uint16_t>(crop, kTileSize);
    case corv::image::Float32: return padTyped<float>(crop, kTileSize);
    case corv::image::Int32: return padTyped<std::int32_t>(crop, kTileSize);
    default: return nullptr;
    }
}

// Works on the circlesByTile left by assignCirclesToTiles(). With no tiles it succeeds without
// asking for the layer. Otherwise the layer still has to exist, for its rendering, although the
// pixels come from geoTiffPath.
bool DuzuzUvoTileGenerator::extractTileImages(QPointer<ImageLayer> layer, const QString& geoTiffPath,
                                              const QString& outputFolder, const QHash<TileKey, QUuid>& tileIds,
                                              WorkflowTask& task)
{
    CORV_LOG(corv::log::Info) << kLog << "extractTileImages - Extracting " << circlesByTile.size() << " tiles with circles";
    if (circlesByTile.isEmpty()) {
        CORV_LOG(corv::log::Debug) << kLog << "No tiles selected for extraction";
        return true;
    }
    // Each tile is rendered as the layer shows: its colour map and composite, read once here.
    const auto rendering = readOnThreadOf(this, task, [layer]() -> std::optional<LayerRendering> {
        return layer ? std::optional(LayerRendering::of(*layer)) : std::nullopt;
    });
    if (!rendering) {
        CORV_LOG(corv::log::Error) << kLog << "Missing image layer for tile extraction";
        return false;
    }
    return extractTiles(*rendering, geoTiffPath, outputFolder, tileIds, &task);
}

// Writes two files per tile and is all or nothing: the first failure or a cancellation ends the
// loop and removes the files written so far. On success the files stay registered, so a cleaner
// that shares the registry leaves them alone until they are unregistered.
bool DuzuzUvoTileGenerator::extractTiles(const LayerRendering& rendering, const QString& geoTiffPath,
                                         const QString& outputFolder, const QHash<TileKey, QUuid>& tileIds,
                                         const WorkflowTask* task)
{
    QDir().mkpath(outputFolder);
    filesByTile.clear();
    QStringList registered;
    QStringList written;
    bool failed = false;
    // Unless the run succeeds, its files go and their registrations with them.
    const auto cleanUp = [&] {
        // A file that cannot be removed because it no longer exists is no cause for a warning.
        for (const QString& path : std::as_const(written))
            if (!QFile::remove(path) && QFile::exists(path))
                CORV_LOG(corv::log::Warning) << kLog << "Failed to remove generated tile file: " << path.toStdString();
        // Done after the removal and from the full list, which also holds paths whose files were
        // not written.
        if (registry)
            registry->unregisterFiles(registered);
    };
    // Records a failure without throwing. An empty message, used for cancellation, leaves the
    // error log alone.
    const auto fail = [&failed](const std::string& message) {
        if (!message.empty())
            CORV_LOG(corv::log::Error) << kLog << message;
        failed = true;
    };
    // One window at a time, in the tile map's order, through one reader.
    std::unique_ptr<corv::imageio::GeoTiffReader> reader;
    try {
        reader = std::make_unique<corv::imageio::GeoTiffReader>(geoTiffPath.toStdString());
    } catch (const std::exception& error) {
        // Nothing is registered or written yet, so this exit needs no cleanUp().
        CORV_LOG(corv::log::Error) << kLog << "Exception in extractTileImages: " << error.what() << " after writing 0 files";
        return false;
    }
    const qint64 width = reader->width(), height = reader->height();
    CORV_LOG(corv::log::Debug) << kLog << "Layer dimensions: " << width << "x" << height;
    QHash<TileKey, TileFiles> done;
    bool noDataRead = false;
    std::optional<double> noData;
    const auto extract = [&](const TileKey& tile) {
        const QRect rect(static_cast<int>(tile.x), static_cast<int>(tile.y), kTileSize, kTileSize);
        // Cuts off what lies outside the raster: a tile of 10 that starts at 15 in a width of 23
        // keeps 8 columns, and the padding later adds 2.
        const QRect crop = rect.intersected(QRect(0, 0, static_cast<int>(width), static_cast<int>(height)));
        CORV_LOG(corv::log::Debug) << kLog << "Extracting tile (" << tile.x << "," << tile.y << ") footprint ("
                                   << rect.x() << "," << rect.y() << ") source crop (" << crop.x() << "," << crop.y()
                                   << ") size " << crop.width() << "x" << crop.height() << " offset ("
                                   << crop.x() - rect.x() << "," << crop.y() - rect.y() << ")";
        const auto id = tileIds.constFind(tile);
        if (id == tileIds.cend())
            return fail("Tile ID not found for tile (" + std::to_string(tile.x) + "," + std::to_string(tile.y) + ")");
        const QString base = outputFolder + QDir::separator() + id->toString(QUuid::WithoutBraces);
        const TileFiles files{base + QStringLiteral(".tif"), base + QStringLiteral(".png")};
        // Registered before the first byte is written, or an orphan cleaning in between would find
        // a file nobody refers to and delete it.
        if (registry) {
            registry->registerFile(files.tiffPath);
            registry->registerFile(files.pngPath);
            registered << files.tiffPath << files.pngPath;
        }
        // The reader is given row before column and height before width, unlike QRect.
        const auto window =
            crop.isEmpty() ? nullptr : reader->readGeolocated(crop.y(), crop.x(), crop.height(), crop.width(), 1.0);
        if (!window || !window->image())
            return fail("Failed to read tile region from GeoTIFF");
        CORV_LOG(corv::log::Debug) << kLog << "  Extracted image: " << window->image()->cols() << "x"
                                   << window->image()->rows() << ", " << window->image()->bandCount() << " bands";
        std::unique_ptr<corv::image::ImageBase> padded = padTileImage(*window->image());
        if (!padded)
            return fail("Failed to pad upload tile image");
        // Rendered before applyAlphaBandNoData() works on the padded image, so the PNG is drawn
        // from the values as read and the no-data step reaches the TIFF alone.
        const QImage rendered = renderLayerPatch(*padded, rendering);
        if (padded->hasBand(corv::image::BandType::Alpha)) {
            // Every tile of the file has the same alpha band: its no-data value is read once.
            if (!noDataRead) {
                noData = didar_adar::utils::alphaBandNoDataValue(geoTiffPath.toStdString(), *padded);
                noDataRead = true;
            }
            if (noData)
                didar_adar::utils::applyAlphaBandNoData(*padded, *noData);
        }
        if (rendered.isNull() || !rendered.save(files.pngPath, "PNG"))
            return fail("Failed to save PNG: " + files.pngPath.toStdString());
        // Listed before the TIFF is tried, since a failure there must remove the PNG too.
        written << files.pngPath;
        if (!corv::imageio::writeImage(*padded, files.tiffPath.toStdString()))
            return fail("Failed to save TIFF: " + files.tiffPath.toStdString());
        written << files.tiffPath;
        done.insert(tile, files);
        CORV_LOG(corv::log::Debug) << kLog << "Tile (" << tile.x << "," << tile.y << ") saved: TIFF="
                                   << files.tiffPath.toStdString() << ", PNG=" << files.pngPath.toStdString();
    };
    for (auto it = circlesByTile.cbegin(); it != circlesByTile.cend() && !failed; ++it) {
        // Checked between tiles, so a tile already begun is finished first.
        if (task && task->isCanceled()) {
            CORV_LOG(corv::log::Debug) << kLog << "Tile extraction canceled after writing " << written.size() << " files";
            fail({});
            break;
        }
        // A reader or writer that throws has to be caught here, or cleanUp() would be skipped.
        try {
            extract(it.key());
        } catch (const std::exception& error) {
            CORV_LOG(corv::log::Error) << kLog << "Exception in extractTileImages: " << error.what() << " after writing "
                                       << written.size() << " files";
            failed = true;
        }
    }
    // The tiles done so far stay listed, also after a failure.
    filesByTile = done;
    if (failed) {
        // filesByTile now names files that were to be removed, so its paths are of use only after
        // a true result.
        cleanUp();
        return false;
    }
    CORV_LOG(corv::log::Info) << kLog << "Successfully extracted " << filesByTile.size() << " tiles";
    return true;
}

// Reports through generationFinished or generationFailed, except in two cases that are only
// logged: nobody is logged in, or there are more tiles than the limit. A cancellation noticed
// before or during extraction comes out as generationFailed, because the steps return it as an
// ordinary failure.
void DuzuzUvoTileGenerator::generate(WorkflowTask& task, QPointer<ImageLayer> layer, const CircleLabelMap& labels,
                                     const DuzuzUvoDataset& datasetTemplate)
{
    CORV_LOG(corv::log::Info) << kLog << "Starting tile generation for " << labels.size() << " circles";
    if (datasetTemplate.creator_kwarel_user_id.isEmpty()) {
        CORV_LOG(corv::log::Error) << kLog << "Skipping DuzuzUvo upload because nobody is logged in";
        return;
    }
    const auto source = readOnThreadOf(this, task, [layer] { return LayerSnapshot::of(layer.data()); });
    if (!source) {
        CORV_LOG(corv::log::Error) << kLog << "Invalid image layer";
        emit generationFailed(QStringLiteral("Invalid image layer"));
        return;
    }
    const double gsd = source->transform.pixelSizeInMeters();
    const int width = static_cast<int>(source->width), height = static_cast<int>(source->height);
    CORV_LOG(corv::log::Debug) << kLog << "Layer: " << width << "x" << height << ", GSD: " << gsd;
    if (!assignCirclesToTiles(labels, width, height)) {
        CORV_LOG(corv::log::Error) << kLog << "Failed to assign circles to tiles";
        emit generationFailed(QStringLiteral("Failed to assign circles to tiles"));
        return;
    }
    const int tiles = static_cast<int>(circlesByTile.size());
    CORV_LOG(corv::log::Info) << kLog << "Assigned circles to " << tiles << " tiles";
    if (tiles == 0) {
        CORV_LOG(corv::log::Error) << kLog << "No tiles to export after assignment";
        emit generationFailed(QStringLiteral("Failed to select tiles with circles"));
        return;
    }
    // A count equal to the limit still passes.
    if (tiles > tileLimit) {
        CORV_LOG(corv::log::Notice) << kLog << "Skipping DuzuzUvo upload because " << tiles << " tiles exceed the "
                                    << tileLimit << " tile limit";
        return;
    }
    // The ids come before extraction because they name the files. The same id goes into the
    // dataset's tile, which ties the files to it.
    QHash<TileKey, QUuid> ids;
    for (auto it = circlesByTile.cbegin(); it != circlesByTile.cend(); ++it)
        ids.insert(it.key(), QUuid::createUuid());
    if (!extractTileImages(layer, source->geoTiffPath, QDir::cleanPath(ApplicationPaths::tempStoragePath()), ids, task)) {
        CORV_LOG(corv::log::Error) << kLog << "Failed to extract tile images";
        emit generationFailed(QStringLiteral("Failed to extract tile images"));
        return;
    }
    DuzuzUvoDataset dataset = datasetTemplate;
    dataset.id = QUuid::createUuid();
    // Counted from the local clock; after the metadata upload the uploader reports the server's
    // own limit in a separate signal.
    dataset.expiration_date = QDateTime::currentDateTimeUtc().addDays(30);
    for (auto it = circlesByTile.cbegin(); it != circlesByTile.cend(); ++it) {
        DuzuzUvoTile tile;
        tile.id = ids.value(it.key());
        tile.geo_json = tileFootprintGeoJson(it.key(), source->transform);
        const TileFiles files = filesByTile.value(it.key());
        tile.tiff_path = files.tiffPath;
        tile.png_path = files.pngPath;
        // Hashed from the finished files, after both have been written, so the digests cover the
        // bytes on disk and not the image in memory.
        tile.data_tiff_sha256_base64 = fileSha256Base64(files.tiffPath);
        tile.rgb_png_sha256_base64 = fileSha256Base64(files.pngPath);
        for (const CircleInTile& circle : it.value()) {
            // A circle in 2 tiles gets 1 definition and 2 positions; its radius and type are the
            // same in both.
            if (!dataset.circles.contains(circle.circleId))
                dataset.circles.insert(circle.circleId, {circle.radius, circle.type});
            tile.circle_positions.append({circle.circleId, circle.x, circle.y});
        }
        dataset.tiles.insert(tile.id, tile);
    }
    CORV_LOG(corv::log::Info) << kLog << "Dataset created with " << dataset.circles.size() << " unique circle definitions and "
                              << dataset.tiles.size() << " tiles";
    emit generationFinished(dataset);
}

} // namespace plant_counting::duzuz_uvo
