#include "export/trimble/TrimbleMultiPlane.h"

#include "image/Image.h"
#include "imageio/RegionReader.h"
#include "utils/Log.h"
#include "utils/Numbers.h"

#include <QSaveFile>

#include <cmath>
#include <exception>
#include <locale>
#include <memory>
#include <sstream>
#include <string>
#include <utility>

namespace exportTrimble {

namespace {

constexpr double feetPerMetre = 1.0 / 0.3048;
// The overview the grid is sampled from holds about this many megapixels at most (at the
// reader's minimum scale, more).
constexpr double overviewMegapixels = 0.044;

// The survey file's numbers always take "." as the decimal separator. printf follows the C
// locale, which a Qt program sets to the user's: under a German or French locale the heights and
// offsets were written as "1,500" and a controller reads such a file wrongly or not at all.
std::string fixed3(double value)
{
    return corv::utils::classicFixed(value, 3);
}
// printf's "%g" (six significant digits) in the classic locale.
std::string general6(double value)
{
    std::ostringstream text;
    text.imbue(std::locale::classic());
    text << value;
    return text.str();
}

} // namespace

// The survey file in the order it is written: the inputs, the master benchmark, the boundary's
// vertices, the surface model's value range and the grid. The text is kept until the grid is
// done and only then replaces the output file: a failed or cancelled run must not leave a cut-off
// survey file (or an empty one in place of the previous good file) that a controller would load
// as a whole field.
class MultiPlaneWriter {
public:
    explicit MultiPlaneWriter(const Input& input) : input(input), file(input.outputPath) {}

    bool openInputs()
    {
        if (!file.open(QIODevice::WriteOnly)) {
            CORV_LOG(corv::log::Warning) << "TrimbleMultiPlaneConverter: cannot open file " << input.outputPath.toStdString();
            return false;
        }
        // The whole raster at the power-of-two scale that keeps it within the pixel budget, never
        // finer than the reader allows (an untiled raster wider than 32768 pixels reads at 2 or more).
        reader = std::make_unique<corv::imageio::GeoTiffRegionReader>(input.dsmPath.toStdString());
        transform = reader->transform();
        // The reader's own megapixel request goes through the latitude/longitude box of the whole
        // world, which projected rasters cannot always map back; the whole pixel window at the
        // same scale is that request without the round trip.
        const double pixels = static_cast<double>(transform.rows) * static_cast<double>(transform.cols);
        const corv::imageio::ReadRequest request = reader->makeRequest(
            0, 0, transform.rows, transform.cols, std::sqrt(pixels / 1000000.0 / overviewMegapixels), 0);
        if (request.status != 1) {
            CORV_LOG(corv::log::Warning) << "TrimbleMultiPlaneConverter: overview with the desired limits of resolution is not found!";
            return false;
        }
        overviewScale = request.scale;
        overview = reader->read(request);
        values = overview ? dynamic_cast<const corv::image::Image<float>*>(overview->image()) : nullptr;
        if (!values || values->bands().empty()) {
            CORV_LOG(corv::log::Warning) << "TrimbleMultiPlaneConverter: cannot convert to floating image!";
            return false;
        }
        return true;
    }

    bool writeMasterBenchmark()
    {
        float benchmarkHeight = 0;
        const bool onSurface = snap(input.benchmark, benchmarkPosition, benchmarkHeight);
        if (input.benchmarkHeight) {
            benchmarkHeight = *input.benchmarkHeight; // a given height needs no surface value
        } else if (!onSurface) {
            CORV_LOG(corv::log::Warning) << "TrimbleMultiPlaneConverter: master benchmark coordinate is out of range!";
            return false;
        }
        text += "0001\t0.000\t0.000\t" + fixed3(height(benchmarkHeight)) + "\tMB " +
                toDms(input.benchmark.latitude, true).toStdString() + " / " +
                toDms(input.benchmark.longitude, false).toStdString() + "\t0.000\n";
        pointCounter = 1;
        return true;
    }

    // False at the first vertex off the surface model (invalidBoundary() then holds).
    bool writeBoundary()
    {
        for (const auto& geometry : input.boundary)
            for (const auto& part : geometry.parts)
                for (const auto& vertex : part.outer)
                    if (!writeBoundaryVertex(vertex)) {
                        invalid = true;
                        return false;
                    }
        return true;
    }

    void computeValueRange(const std::function<bool(float)>& progress) { valueRange = reader->reader().minMax(0, progress); }

    // Progress runs over the grid's rows; false from it stops the grid and nothing is written.
    bool writeGrid(const std::function<bool(float)>& progress)
    {
        const auto [minimum, maximum] = valueRange;
        const auto& pixels = values->band(0).pixels;
        const auto overviewRows = values->rows(), overviewCols = values->cols();
        for (std::int64_t r = 0; r < overviewRows; ++r) {
            for (std::int64_t c = 0; c < overviewCols; ++c) {
                const double v = pixels(r, c);
                if (!(v >= minimum && v <= maximum))
                    continue;
                const Eigen::Vector2d m =
                    transform.pixelToMeters(std::floor(overviewScale * r), std::floor(c * overviewScale));
                text += std::to_string(++pointCounter) + "\t" + fixed3(m.y() - benchmarkPosition.y()) + "\t" +
                        fixed3(m.x() - benchmarkPosition.x()) + "\t" + fixed3(height(v)) + "\n";
            }
            if (progress && !progress(static_cast<float>(r + 1) / static_cast<float>(overviewRows)))
                return false;
        }
        return true;
    }

    bool commit()
    {
        return file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size()) &&
               file.commit();
    }

    bool invalidBoundary() const { return invalid; }

private:
    double height(double metres) const { return input.imperial ? metres * feetPerMetre : metres; }

    // The nearest pixel corner in metres and the overview pixel holding it, when inside.
    bool snap(const corv::coordinates::LatLng& p, Eigen::Vector2d& position, float& value) const
    {
        const auto [col, row] = transform.latLngToPixelIndex(p);
        position = transform.pixelToMeters(static_cast<double>(row), static_cast<double>(col));
        const auto r = static_cast<std::int64_t>(std::floor(static_cast<double>(row) / overviewScale));
        const auto c = static_cast<std::int64_t>(std::floor(static_cast<double>(col) / overviewScale));
        if (r < 0 || c < 0 || r >= values->rows() || c >= values->cols())
            return false;
        value = values->band(0).pixels(r, c);
        return true;
    }

    bool writeBoundaryVertex(const corv::coordinates::LatLng& vertex)
    {
        Eigen::Vector2d position;
        float value = 0;
        if (!snap(vertex, position, value)) {
            CORV_LOG(corv::log::Critical) << "TrimbleMultiPlaneConverter: failed while trying to get a value for a boundary vertice!";
            return false;
        }
        text += std::to_string(++pointCounter) + "\t" + general6(position.x() - benchmarkPosition.x()) + "\t" +
                general6(position.y() - benchmarkPosition.y()) + "\t" + fixed3(height(value)) + "\tB\n";
        return true;
    }

    const Input& input;
    QSaveFile file;
    std::unique_ptr<corv::imageio::GeoTiffRegionReader> reader;
    corv::geoimage::GeoImageTransform transform;
    std::unique_ptr<corv::geoimage::GeolocatedImage> overview;
    const corv::image::Image<float>* values = nullptr;
    double overviewScale = 1.0;          // full-resolution pixels per overview pixel
    Eigen::Vector2d benchmarkPosition{0.0, 0.0}; // metres; the origin of every offset
    int pointCounter = 0;
    std::pair<double, double> valueRange{0.0, 0.0};
    bool invalid = false;
    std::string text;
};

QString toDms(double degrees, bool latitude)
{
    const double a = std::abs(degrees);
    const double d = std::floor(a);
    const double m = std::floor((a - d) * 60.0);
    const double s = (a - d - m / 60.0) * 3600.0;
    const char letter = latitude ? (degrees >= 0 ? 'N' : 'S') : (degrees > 0 ? 'E' : 'W');
    return QString::fromStdString(std::string(1, letter) + std::to_string(static_cast<long long>(d)) + ":" +
                                  std::to_string(static_cast<long long>(m)) + ":" + general6(s));
}

Outcome writeTrimbleMultiPlane(const Input& input, const std::function<bool(float)>& progress)
{
    try {
        MultiPlaneWriter writer(input);
        if (!writer.openInputs() || !writer.writeMasterBenchmark())
            return Outcome::FAILED;
        if (progress && !progress(0.1f))
            return Outcome::CANCELLED;
        if (!writer.writeBoundary())
            return writer.invalidBoundary() ? Outcome::INVALID_BOUNDARY : Outcome::FAILED;
        if (progress && !progress(0.3f))
            return Outcome::CANCELLED;
        writer.computeValueRange({});
        if (progress && !progress(0.4f))
            return Outcome::CANCELLED;
        const auto gridProgress = [&progress](float done) { return !progress || progress(0.4f + 0.6f * done); };
        if (!writer.writeGrid(gridProgress))
            return Outcome::CANCELLED;
        if (!writer.commit())
            return Outcome::FAILED;
        CORV_LOG(corv::log::Info) << "TrimbleMultiPlaneConverter: generation finished.";
        return Outcome::SUCCESS;
    } catch (const std::exception&) {
        CORV_LOG(corv::log::Critical) << "TrimbleMultiPlaneConverter: could not open dsm layer: "
                                      << input.dsmPath.toStdString();
        return Outcome::FAILED;
    }
}

MultiPlaneFile::MultiPlaneFile(Input given) : input(std::move(given)) {}

MultiPlaneFile::~MultiPlaneFile() = default;

bool MultiPlaneFile::openInputs()
{
    try {
        writer = std::make_unique<MultiPlaneWriter>(input);
        return writer->openInputs();
    } catch (const std::exception&) {
        CORV_LOG(corv::log::Critical) << "TrimbleMultiPlaneConverter: could not open dsm layer: "
                                      << input.dsmPath.toStdString();
        writer.reset();
        return false;
    }
}

bool MultiPlaneFile::writeMasterBenchmark() { return writer && writer->writeMasterBenchmark(); }

bool MultiPlaneFile::writeBoundary() { return writer && writer->writeBoundary(); }

bool MultiPlaneFile::invalidBoundary() const { return writer && writer->invalidBoundary(); }

void MultiPlaneFile::computeValueRange(const std::function<bool(float)>& progress)
{
    if (writer)
        writer->computeValueRange(progress);
}

bool MultiPlaneFile::writeGridAndCommit(const std::function<void(float)>& progress)
{
    if (!writer)
        return false;
    writer->writeGrid([&progress](float done) {
        if (progress)
            progress(done);
        return true;
    });
    return writer->commit();
}

} // namespace exportTrimble
