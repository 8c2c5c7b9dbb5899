#include "didar_adar/onnx/FeatureComputation.h"

#include "imageio/TiffReader.h"
#include "imageio/TiffWriter.h"
#include "utils/Log.h"
#include "utils/Memory.h"

#include <cfloat>
#include <cmath>
#include <limits>
#include <sstream>
#include <stdexcept>

namespace corv::didaradar {

namespace {

std::int64_t nearest(double x)
{
    return static_cast<std::int64_t>(std::round(x));
}

std::int64_t ceilOf(double x)
{
    return static_cast<std::int64_t>(std::ceil(x));
}

} // namespace


void DidarAdarFeatures::merge(const DidarAdarFeatures& other)
{
    if (other.features.size() == 0)
        return;
    // Rows of another width would be cut or padded with garbage by the resize.
    if (features.rows() > 0 && features.cols() != other.features.cols())
        throw std::logic_error("feature stores of one run differ in width");
    const Eigen::Index oldRows = features.rows();
    features.conservativeResize(oldRows + other.features.rows(), other.features.cols());
    features.bottomRows(other.features.rows()) = other.features;
    const auto base = static_cast<Eigen::Index>(cells.size());
    for (const auto& [key, row] : other.cellIndex)
        cellIndex.emplace(key, base + row);
    cells.insert(cells.end(), other.cells.begin(), other.cells.end());
}

void DidarAdarFeatures::append(const CellKey& cell, const float* values, std::int64_t count, std::int64_t stride)
{
    // Rows of another width would be cut or padded with garbage by the resize.
    if (features.rows() > 0 && features.cols() != count)
        throw std::logic_error("feature rows of one run differ in width");
    const Eigen::Index row = features.rows();
    features.conservativeResize(row + 1, count);
    for (std::int64_t j = 0; j < count; ++j)
        features(row, j) = static_cast<double>(values[j * stride]);
    cellIndex.emplace(cell, static_cast<Eigen::Index>(cells.size()));
    cells.push_back(cell);
}

void DidarAdarFeatures::normalise()
{
    if (features.size() == 0)
        return;
    const auto n = static_cast<double>(features.rows());
    for (Eigen::Index j = 0; j < features.cols(); ++j) {
        auto column = features.col(j);
        column.array() -= column.sum() / n;
        const double range = column.maxCoeff() - column.minCoeff();
        column /= range > 0.0 ? range : 1.0;
    }
}

TileComputer::TileComputer(const geoimage::GeoImageTransformUnits& source, const Eigen::Matrix3d& gridToPixel,
                           std::pair<std::int64_t, std::int64_t> counts, std::pair<double, double> extent,
                           std::int32_t kernel, std::pair<float, float> valueRange)
    : Computation(source, gridToPixel, counts, extent, kernel, valueRange),
      m_features(std::make_shared<DidarAdarFeatures>())
{
    m_result = m_features;
}

TileComputer::~TileComputer()
{
    m_features.reset();
}

std::shared_ptr<image::statistics::Result> TileComputer::result()
{
    if (m_result)
        m_features->normalise();
    return std::move(m_result);
}

std::shared_ptr<image::statistics::Result> TileComputer::newTileResult()
{
    return std::make_shared<DidarAdarFeatures>();
}

void TileComputer::mergeTileResult(std::shared_ptr<image::statistics::Result>&& tileResult)
{
    if (const auto* tile = dynamic_cast<const DidarAdarFeatures*>(tileResult.get()))
        m_features->merge(*tile);
}

NNFeatureComputer::NNFeatureComputer(const geoimage::GeoImageTransformUnits& source, const Eigen::Matrix3d& gridToPixel,
                                     std::pair<std::int64_t, std::int64_t> counts, std::pair<double, double> extent,
                                     std::int32_t kernel, std::pair<float, float> valueRange)
    : TileComputer(source, gridToPixel, counts, extent, kernel, valueRange),
      m_model(didar_adar::utils::kCellFeaturesModelName)
{
    m_renderingData.colorConversion.min = std::numeric_limits<double>::max();
    m_renderingData.colorConversion.max = std::numeric_limits<double>::lowest();
    m_renderingData.renderMin = std::numeric_limits<double>::max();
    m_renderingData.renderMax = std::numeric_limits<double>::lowest();
}

std::size_t NNFeatureComputer::batchSize(std::int64_t cellSize, std::uint64_t availableBytes)
{
    const double s = static_cast<double>(cellSize);
    const double bytes = static_cast<double>(availableBytes) * static_cast<double>(0.8f) * 0.25;
    const double size = std::trunc(bytes / (75.0 * s * s + 131072.0));
    if (size <= 0.0)
        return std::numeric_limits<std::size_t>::max();
    return static_cast<std::size_t>(std::min<double>(size, std::numeric_limits<std::int32_t>::max()));
}

std::unique_ptr<geoimage::GeolocatedImage> NNFeatureComputer::processTile(imageio::InfoAndImage&& tile)
{
    DidarAdarFeatures store;
    if (!tile.image || !tile.image->image())
        return std::move(tile.image);
    const image::ImageBase& source = *tile.image->image();
    const auto patch = didar_adar::utils::generateImagePatch(
        source, std::optional<didar_adar::utils::IndexColorMapData>(m_renderingData), m_colorMap);
    const image::statistics::TileRect rect{tile.row, tile.col, tile.rows, tile.cols};
    image::statistics::forEachCellBatched(
        source, rect, m_gridSizeInPixels, m_cellCount, m_valueRange,
        [](std::int64_t cellSize) {
            return batchSize(cellSize, utils::getMemoryStatus().availablePhysical);
        },
        [&](const std::vector<image::statistics::CellData>& batch) { runBatch(patch, batch, store); });
    {
        const std::lock_guard lock(m_mutex);
        m_features->merge(store);
    }
    return std::move(tile.image);
}

void NNFeatureComputer::runBatch(const image::ImageBase& patch, const std::vector<image::statistics::CellData>& batch,
                                 DidarAdarFeatures& store) const
{
    if (batch.empty())
        return;
    // The copy below reads bands 0 to 2; a patch that failed to render (generateImagePatch gives
    // an image without bands) would otherwise be read past its bands.
    if (patch.bandCount() < 3)
        throw std::logic_error("the colour patch of a tile has fewer than three bands");
    const auto n = static_cast<std::uint64_t>(batch.size());
    const std::int64_t s = batch.front().cellSize;
    const auto su = static_cast<std::uint64_t>(s);
    didar_adar::utils::ONNXModelRun run(m_model, {{"input", kwarel::infer::TensorType::float32, {n, 3, su, su}}});
    std::vector<float> block(static_cast<std::size_t>(su * su));
    for (std::size_t i = 0; i < batch.size(); ++i) {
        const auto& cell = batch[i];
        // A cell of another size or reaching past the patch would be copied from outside the
        // patch's pixels (or past the end of the input tensor).
        if (cell.cellSize != s || cell.rowOffset < 0 || cell.columnOffset < 0 || cell.rowOffset + s > patch.rows()
            || cell.columnOffset + s > patch.cols())
            throw std::logic_error("a cell of the batch does not fit the patch");
        image::visitImage(patch, [&](const auto& typed) {
            for (std::size_t c = 0; c < 3; ++c) {
                const auto& pixels = typed.band(c).pixels;
                for (std::int64_t r = 0; r < s; ++r)
                    for (std::int64_t k = 0; k < s; ++k)
                        block[static_cast<std::size_t>(r * s + k)] =
                            static_cast<float>(pixels(cell.rowOffset + r, cell.columnOffset + k)) / 255.0f;
                run.fillInput("input", static_cast<std::int32_t>(i), 3, static_cast<std::int32_t>(c), block.data(),
                              static_cast<std::int32_t>(su * su));
            }
        });
    }
    run.run();
    const auto& output = run.output("output");
    const auto view = kwarel::infer::check_type<float, 2>(output);
    // One row per cell of the batch, no more and no fewer: fewer would be read past their end
    // below, more means the network is not the one the cells were cut for and its rows cannot be
    // matched to the cells.
    if (output.shape.size() != 2 || output.shape[0] != n)
        throw std::logic_error("the network's output does not hold one row per cell of the batch");
    const auto length = static_cast<std::int64_t>(output.shape[1]);
    for (std::size_t i = 0; i < batch.size(); ++i) {
        const CellKey key{batch[i].column, batch[i].row};
        store.append(key, view.data + static_cast<std::int64_t>(i) * static_cast<std::int64_t>(view.strides[0]), length,
                     static_cast<std::int64_t>(view.strides[1]));
    }
}

std::shared_ptr<TileComputer> createTileComputer(const falseColorComposite::FalseColorCompositeData& composite,
                                                 const geoimage::GeoImageTransformUnits& source,
                                                 std::pair<std::int64_t, std::int64_t> counts,
                                                 std::pair<double, double> extent,
                                                 const Eigen::Matrix3d& gridToPixel, std::int32_t kernel,
                                                 std::pair<float, float> valueRange,
                                                 const std::optional<didar_adar::utils::IndexColorMapData>& colorMap,
                                                 const TileComputerFactory& factory)
{
    if (factory)
        return factory(source, gridToPixel, counts, extent, kernel, valueRange);
    auto computer = std::make_shared<NNFeatureComputer>(source, gridToPixel, counts, extent, kernel, valueRange);
    if (colorMap)
        computer->m_renderingData = *colorMap;
    computer->m_colorMap = composite;
    return computer;
}

std::shared_ptr<DidarAdarFeatures> computeFeatures(imageio::GeoTiffReader& reader,
                                                   std::pair<std::int64_t, std::int64_t> counts,
                                                   const Eigen::Matrix3d& gridToPixel, std::int32_t kernel,
                                                   std::pair<float, float> valueRange,
                                                   const std::function<bool(float)>& progress,
                                                   std::pair<std::int64_t, std::int64_t> tileSize,
                                                   std::int32_t minCellSize,
                                                   const std::optional<didar_adar::utils::IndexColorMapData>& colorMap,
                                                   const falseColorComposite::FalseColorCompositeData& composite,
                                                   const TileComputerFactory& factory)
{
    const auto rowColumn = swapCellOrder(counts);
    // A grid without rows or columns would divide the extent by zero below.
    if (rowColumn.first <= 0 || rowColumn.second <= 0)
        throw std::invalid_argument("cell count must be positive");
    const auto extent = corv::image::statistics::gridExtentInPixels(gridToPixel, rowColumn);
    const Eigen::Matrix<std::int64_t, 2, 1> size(nearest(extent.first / static_cast<double>(rowColumn.first)),
                                                 nearest(extent.second / static_cast<double>(rowColumn.second)));
    if (size(0) < minCellSize || size(1) < minCellSize) {
        std::ostringstream text;
        text << "cell size must not be smaller than " << minCellSize << "px but was (" << size << ")";
        throw std::domain_error(text.str());
    }
    auto computer = createTileComputer(composite, reader.geoImageTransformUnits(), rowColumn, extent, gridToPixel,
                                       kernel, valueRange, colorMap, factory);
    const auto result = image::statistics::runComputation(reader, *computer,
                                                          image::DimensionsT(tileSize.first, tileSize.second),
                                                          progress ? progress : [](float) { return true; });
    return std::dynamic_pointer_cast<DidarAdarFeatures>(result);
}

std::shared_ptr<DidarAdarFeatures> computeFeatures(const std::string& path,
                                                   std::pair<std::int32_t, std::int32_t> counts,
                                                   const Eigen::Matrix3d& gridToPixel, std::int32_t kernel,
                                                   std::pair<float, float> valueRange,
                                                   const std::optional<didar_adar::utils::IndexColorMapData>& colorMap,
                                                   const falseColorComposite::FalseColorCompositeData& composite,
                                                   const std::function<bool(float)>& progress,
                                                   std::pair<std::int64_t, std::int64_t> tileSize,
                                                   std::int32_t minCellSize)
{
    const falseColorComposite::FalseColorCompositeData copy = composite;
    imageio::GeoTiffReader reader(path);
    return computeFeatures(reader, {counts.first, counts.second}, gridToPixel, kernel, valueRange, progress, tileSize,
                           minCellSize, colorMap, copy);
}

std::vector<image::BandInfo> writeGridCell(imageio::GeoTiffReader& reader, std::pair<std::int64_t, std::int64_t> counts,
                                           const Eigen::Matrix3d& gridToPixel, std::pair<std::int64_t, std::int64_t> cell,
                                           std::string path, std::int32_t kernel)
{
    const auto [nc, nr] = counts;
    const auto [column, row] = cell;
    if (!(column >= 0 && row >= 0 && column < nc && row < nr)) {
        std::ostringstream text;
        text << "cell coordinate outside of allowed range\n"
             << "cell coord:  [" << column << ", " << row << "]\n"
             << "cell counts: [" << nc << ", " << nr << "]";
        throw std::invalid_argument(text.str());
    }
    const auto rowColumn = swapCellOrder(counts);
    const auto [er, ec] = corv::image::statistics::gridExtentInPixels(gridToPixel, rowColumn);
    const double cellRows = er / static_cast<double>(nr);
    const double cellCols = ec / static_cast<double>(nc);
    imageio::InfoAndImage window;
    window.row = nearest(static_cast<double>(row) / static_cast<double>(nr) * er);
    window.col = nearest(static_cast<double>(column) / static_cast<double>(nc) * ec);
    window.rows = ceilOf(cellRows);
    window.cols = ceilOf(cellCols);
    TileComputer computer(reader.geoImageTransformUnits(), gridToPixel, rowColumn, {er, ec}, kernel,
                          {-FLT_MAX, FLT_MAX});
    auto tile = computer.readRotatedTile(window, reader);
    if (!tile.image || !tile.image->image())
        return {};
    const image::ImageBase& source = *tile.image->image();
    const std::vector<image::BandInfo> infos = source.bandInfos();

    if (nr <= 0 || nc <= 0)
        throw std::invalid_argument("cell count must be positive");
    const std::int64_t h = nearest(cellRows), w = nearest(cellCols);
    const std::int64_t orow = window.row, ocol = window.col;
    if (!(orow >= tile.row && orow + h <= tile.row + tile.rows && ocol >= tile.col && ocol + w <= tile.col + tile.cols)) {
        std::ostringstream text;
        text << "cell unexpectedly outside of the tile borders, tile: [(" << tile.row << ", " << tile.col << "), ("
             << tile.row + tile.rows << ", " << tile.col + tile.cols << ")] "
             << "cell: [(" << orow << ", " << ocol << "), (" << orow + h << ", " << ocol + w << ")]";
        CORV_LOG(log::Critical) << text.str();
        throw std::logic_error(text.str());
    }
    auto out = source.createEmpty();
    image::visitImage(source, [&](const auto& typed) {
        typed.copyWindow(image::PixelCoordT(orow - tile.row, ocol - tile.col), image::DimensionsT(h, w), *out);
    });
    imageio::TiffWriter writer(path, h, w, infos, static_cast<int>(source.pixelType()), imageio::TiffWriterOptions{});
    // A write that failed would otherwise hand back the bands of a file that is not there.
    if (!writer.write(*out, 0, 0) || !writer.flush(false, true))
        throw std::runtime_error("writing the grid cell failed: " + path);
    return infos;
}

} // namespace corv::didaradar
