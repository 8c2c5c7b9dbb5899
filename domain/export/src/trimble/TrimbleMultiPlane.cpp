#include "export/trimble/TrimbleMultiPlane.h"

#include "image/Image.h"
#include "imageio/TiffReader.h"

#include <QDebug>
#include <QSaveFile>

#include <cmath>
#include <cstdio>
#include <exception>
#include <string>

namespace exportTrimble {

namespace {

constexpr double feetPerMetre = 1.0 / 0.3048;
// The overview the grid is sampled from holds about this many pixels at most.
constexpr double overviewPixels = 44000.0;

std::string formatted(const char* format, double value)
{
    char buffer[64];
    const int n = std::snprintf(buffer, sizeof buffer, format, value);
    return std::string(buffer, static_cast<size_t>(n));
}
std::string fixed3(double value)
{
    return formatted("%.3f", value);
}
std::string general6(double value)
{
    return formatted("%g", value);
}

struct Surface {
    corv::geoimage::GeoImageTransform transform;
    std::unique_ptr<corv::geoimage::GeolocatedImage> overview;
    const corv::image::Image<float>* values = nullptr;
    double scale = 1.0;

    // The nearest pixel corner in metres and the overview pixel holding it, when inside.
    bool snap(const corv::coordinates::LatLng& p, double& x, double& y, float& value) const
    {
        const auto [col, row] = transform.latLngToPixelIndex(p);
        const Eigen::Vector2d m = transform.pixelToMeters(static_cast<double>(row), static_cast<double>(col));
        x = m.x();
        y = m.y();
        const auto r = static_cast<std::int64_t>(std::floor(static_cast<double>(row) / scale));
        const auto c = static_cast<std::int64_t>(std::floor(static_cast<double>(col) / scale));
        if (r < 0 || c < 0 || r >= values->rows() || c >= values->cols())
            return false;
        value = values->band(0).pixels(r, c);
        return true;
    }
};

} // namespace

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
    const auto height = [&](double metres) { return input.imperial ? metres * feetPerMetre : metres; };
    QSaveFile file(input.outputPath);
    if (!file.open(QIODevice::WriteOnly)) {
        qWarning().noquote() << "TrimbleMultiPlaneConverter: cannot open file " + input.outputPath;
        return Outcome::FAILED;
    }
    try {
        corv::imageio::GeoTiffReader reader(input.dsmPath.toStdString());
        Surface surface{reader.geoImageTransform(), nullptr, nullptr, 1.0};
        const auto rows = surface.transform.rows, cols = surface.transform.cols;
        const double wanted = std::sqrt(static_cast<double>(rows) * static_cast<double>(cols) / overviewPixels);
        while (surface.scale * 2.0 <= wanted)
            surface.scale *= 2.0;
        surface.overview = reader.readGeolocated(0, 0, rows, cols, surface.scale);
        surface.values = surface.overview ? dynamic_cast<const corv::image::Image<float>*>(surface.overview->image())
                                          : nullptr;
        if (!surface.values || surface.values->bands().empty()) {
            qWarning() << "TrimbleMultiPlaneConverter: cannot convert to floating image!";
            return Outcome::FAILED;
        }

        std::string text;
        int pointCounter = 1;
        double bx = 0, by = 0;
        float benchmarkHeight = 0;
        if (!surface.snap(input.benchmark, bx, by, benchmarkHeight)) {
            qWarning() << "TrimbleMultiPlaneConverter: master benchmark coordinate is out of range!";
            return Outcome::FAILED;
        }
        text += "0001\t0.000\t0.000\t" + fixed3(height(benchmarkHeight)) + "\tMB " +
                toDms(input.benchmark.latitude, true).toStdString() + " / " +
                toDms(input.benchmark.longitude, false).toStdString() + "\t0.000\n";
        if (progress && !progress(0.1f))
            return Outcome::CANCELLED;

        for (const auto& geometry : input.boundary)
            for (const auto& part : geometry.parts)
                for (const auto& vertex : part.outer) {
                    double x = 0, y = 0;
                    float value = 0;
                    if (!surface.snap(vertex, x, y, value)) {
                        qCritical() << "TrimbleMultiPlaneConverter: failed while trying to get a value for a boundary "
                                       "vertice!";
                        return Outcome::INVALID_BOUNDARY;
                    }
                    text += std::to_string(++pointCounter) + "\t" + general6(x - bx) + "\t" + general6(y - by) + "\t" +
                            fixed3(height(value)) + "\tB\n";
                }
        if (progress && !progress(0.3f))
            return Outcome::CANCELLED;

        const auto [minimum, maximum] = reader.minMax(0, {});
        if (progress && !progress(0.4f))
            return Outcome::CANCELLED;
        const auto& pixels = surface.values->band(0).pixels;
        const auto overviewRows = surface.values->rows(), overviewCols = surface.values->cols();
        for (std::int64_t r = 0; r < overviewRows; ++r) {
            for (std::int64_t c = 0; c < overviewCols; ++c) {
                const double v = pixels(r, c);
                if (!(v >= minimum && v <= maximum))
                    continue;
                const Eigen::Vector2d m = surface.transform.pixelToMeters(std::floor(surface.scale * r),
                                                                          std::floor(c * surface.scale));
                text += std::to_string(++pointCounter) + "\t" + fixed3(m.y() - by) + "\t" + fixed3(m.x() - bx) +
                        "\t" + fixed3(height(v)) + "\n";
            }
            if (progress && !progress(0.4f + 0.6f * static_cast<float>(r + 1) / static_cast<float>(overviewRows)))
                return Outcome::CANCELLED;
        }
        if (file.write(text.data(), static_cast<qint64>(text.size())) != static_cast<qint64>(text.size()) ||
            !file.commit())
            return Outcome::FAILED;
        qInfo() << "TrimbleMultiPlaneConverter: generation finished.";
        return Outcome::SUCCESS;
    } catch (const std::exception& e) {
        qCritical().noquote() << "TrimbleMultiPlaneConverter: could not open dsm layer: " + input.dsmPath + " (" +
                                     QString::fromLocal8Bit(e.what()) + ")";
        return Outcome::FAILED;
    }
}

} // namespace exportTrimble
