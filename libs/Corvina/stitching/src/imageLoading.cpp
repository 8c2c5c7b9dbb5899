#include "stitching/imageLoading.h"

#include "captureImageLoading.h"

#include "geocamera/GeolocatedCamera.h"
#include "geocamera/RigManager.h"
#include "image/ByteConversion.h"
#include "image/ImageErrors.h"
#include "imageio/Io.h"
#include "stitching/RadiometryWrapper.h"
#include "stitching/Status.h"
#include "utils/Log.h"

#include <algorithm>
#include <filesystem>
#include <stdexcept>

namespace corv::stitching {

void saveCorrectedImage(const image::ImageBase& image, const std::string& sourcePath,
                        const RadiometryDebugParameters& debug, bool grey, float maxValue)
{
    const std::string name =
        std::string(grey ? "gr_" : "") + "_" + std::filesystem::path(sourcePath).stem().string() + ".tif";
    const std::string path = (std::filesystem::path(debug.correctedPath) / name).string();
    CORV_LOG(log::Info) << "Saving corrected image: " << path;
    if (!grey) {
        imageio::writeImage(image, path);
        return;
    }
    const auto& values = image::imageCast<float>(image);
    // an image without bands has no first band to render: reading it would crash the run
    if (values.bandCount() == 0)
        return;
    image::Image<std::uint8_t> rendering(image::toUint8Band(values.band(0).pixels, 0.0f, maxValue));
    rendering.band(0).type = image::BandType::Gray;
    imageio::writeImage(rendering, path);
}

void saveCorrectedImages(const std::vector<std::unique_ptr<image::ImageBase>>& images,
                         const std::vector<std::string>& sourcePaths, const RadiometryDebugParameters& debug)
{
    for (std::size_t i = 0; i < images.size(); ++i) {
        const auto type = static_cast<int>(images[i]->pixelType());
        if (type != static_cast<int>(image::Float32))
            throw image::BadImageCast(type, static_cast<int>(image::Float32));
        const std::string& source = sourcePaths.at(i);
        saveCorrectedImage(*images[i], source, debug, false, 0.0f);
        if (debug.correctedMaxValue > 0.0f)
            saveCorrectedImage(*images[i], source, debug, true, debug.correctedMaxValue);
    }
}

CaptureImages loadCorrectedCaptureImages(const geocamera::GeolocatedCamera& capture, const CaptureCorrector& corrector)
{
    CaptureImages images;
    for (const auto& held : capture.images()) {
        if (!held)
            continue;
        image::visitImage(*held, [&](const auto& typed) {
            images.push_back(std::make_unique<std::decay_t<decltype(typed)>>(typed));
        });
    }
    if (images.empty())
        images = geocamera::reloadImages(capture.fileNames(), capture.bands());
    if (images.size() != capture.lensCount()) {
        std::string names;
        for (const auto& name : capture.fileNames())
            names += (names.empty() ? "" : ", ") + name;
        throw InvalidInputError("Failed to read image from file(s) " + names);
    }
    if (!corrector)
        return images;
    try {
        return corrector(capture, std::move(images));
    } catch (const std::exception& e) {
        // The capture leaves the run. Left enabled, the steps that test the flag (the fallback
        // observation search, the GPU camera tables, the bounds and GSD scans) would keep choosing a
        // capture that has no images to give, and what it was chosen for would stay without data
        // although other captures see it.
        // Captures live in a mutable table; the stitching steps only see them through const pointers.
        const_cast<geocamera::GeolocatedCamera&>(capture).disable();
        CORV_LOG(log::Warning) << "Capture could not be corrected for rig with ID " << capture.rigId()
                               << ". Error: " << e.what();
        return {};
    }
}

CaptureImages loadCaptureImages(const geocamera::GeolocatedCamera& capture, const RadiometryWrapper* radiometry)
{
    return loadCorrectedCaptureImages(capture, captureCorrector(radiometry));
}

std::vector<std::vector<CoefficientRow>> buildBandCoefficientTables(const std::vector<BandCoefficientRecord>& bands,
                                                                    std::size_t cameraCount)
{
    if (bands.empty())
        return {};
    // A camera id at or past the camera count would be written past the end of the table: the
    // table grows to hold it (the ids of a run may be sparse).
    std::size_t rows = cameraCount;
    for (const auto& record : bands)
        for (const std::int32_t id : record.indices)
            if (id > 0)
                rows = std::max(rows, static_cast<std::size_t>(id) + 1);
    std::vector<std::vector<CoefficientRow>> table(rows,
                                                   std::vector<CoefficientRow>(bands.size(), {1, 0, 0, 0, 0, 0}));
    for (std::size_t i = 0; i < bands.size(); ++i) {
        const auto& record = bands[i];
        for (std::size_t j = 0; j < record.indices.size(); ++j) {
            const std::int32_t id = record.indices[j];
            if (id <= 0)
                continue;
            // an index without its coefficient row would be read past the end of the matrix
            if (j >= record.coefficients.size())
                throw std::out_of_range("band coefficients name camera " + std::to_string(id) + " without its row");
            table[static_cast<std::size_t>(id)][i] = record.coefficients[j];
        }
    }
    return table;
}

std::vector<std::array<std::uint64_t, 2>> buildCameraTable(
    const std::vector<std::pair<std::uint64_t, std::array<std::uint64_t, 2>>>& cameras, std::size_t cameraCount)
{
    // as above: an id at or past the camera count grows the table instead of writing past it
    std::size_t rows = cameraCount;
    for (const auto& entry : cameras)
        rows = std::max<std::size_t>(rows, entry.first + 1);
    std::vector<std::array<std::uint64_t, 2>> table(rows, {0, 0});
    for (const auto& [id, value] : cameras)
        table[id] = value;
    return table;
}

} // namespace corv::stitching
