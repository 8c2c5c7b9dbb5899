/*
 * Prepares what radiometric correction needs for a set of captures, then corrects their images.
 * The constructor settles the correction types, gathers the inputs of each image, disables
 * captures that lack data, builds one sky model per type and derives band sensitivities from
 * reflectance targets. correctImage later reads these maps by rig camera, type and file name and
 * changes the float band arrays in place. The remaining functions convert images to such arrays
 * and back, report the counts and log what was applied.
 */
#include "stitching/RadiometryWrapper.h"

#include "captureImageLoading.h"

#include "coordinates/Coordinates.h"
#include "ioimage/converters/Conversions.h"
#include "ioimage/readers/ImageReaderDriver.h"
#include "radiometry/CorrectionChain.h"
#include "radiometry/CorrectionTypeEstimation.h"
#include "radiometry/Errors.h"
#include "radiometry/TargetMeasurement.h"
#include "stitching/helper.h"
#include "utils/Log.h"
#include "utils/MapLookup.h"
#include "image/Image.h"

#include <algorithm>
#include <sstream>
#include <stdexcept>
#include <variant>

namespace corv::stitching {

namespace optical = kwarel::radiometry::optical;
using optical::CorrectionType;

namespace {

// What each correction type requires of an image's sun-sensor data and capture time.
std::uint32_t requiredInformation(CorrectionType type)
{
    // The bits are those of optical::missingInformation, and the constructor combines both with a
    // bitwise and. A type that needs 1 | 2 | 8 = 11 tolerates a missing 4, as 4 & 11 is 0, but a
    // missing 6 leaves 2 and discards the capture. Types under default require nothing.
    switch (type) {
    case CorrectionType::SkySensorWithoutAngle: return 1;
    case CorrectionType::SkySensorWithAnglePoseFromCamera:
    case CorrectionType::SkySensorWithAnglePoseFromIMU: return 1 | 2 | 8;
    case CorrectionType::SkySensorWithProvidedIlluminationModel: return 4 | 8;
    default: return 0;
    }
}

// The correction package's pixel type code of an image library pixel type.
std::int32_t correctionPixelType(std::int32_t imageType)
{
    switch (imageType) {
    case image::UInt8: return 0;
    case image::UInt16: return 2;
    default: return 3; // float, and 32-bit integers read as float
    }
}

kwarel::radiometry::ImageInfo imageRecordOf(const geocamera::GeolocatedCamera& camera, std::size_t index,
                                            std::int32_t pixelType)
{
    // Throws std::out_of_range when the capture has more images than its rig has cameras.
    const auto& lens = camera.rigCameras().at(index);
    kwarel::radiometry::ImageInfo info;
    info.pixelType = correctionPixelType(pixelType);
    info.width = lens.cols;
    info.height = lens.rows;
    // A rig camera without its own band list takes the capture's band of that image: without it the
    // correction finds no band to correct and the user's map is left radiometrically uncorrected.
    std::vector<image::BandInfo> bands = lens.bands;
    if (bands.empty() && index < camera.bands().size())
        bands.push_back(camera.bands()[index]);
    info.bandCount = bands.size();
    // An empty name is passed on as no name, which findSequoiaPlusModel tests for. Negative
    // wavelengths become 0 first, because the cast to unsigned would turn -1 into 4294967295.
    for (const auto& band : bands)
        info.bands.push_back({band.name.empty() ? std::nullopt : std::optional<std::string>(band.name),
                              static_cast<std::uint32_t>(std::max(band.centralWavelength, 0)),
                              static_cast<std::uint32_t>(std::max(band.wavelengthFwhm, 0))});
    if (const auto time = camera.captureTime()) {
        info.hasCaptureTime = true;
        info.captureTime = time->seconds;
        info.timeZoneState = time->absolute ? 1 : 0;
    }
    return info;
}

} // namespace

// The order of the steps matters: the types decide which images are gathered, the gathered images
// feed the sky models, and the target evaluation at the end looks up both the models and the
// Sequoia+ parameters. The cameras are changed on the way, since captures that cannot be corrected
// are disabled.
RadiometryWrapper::RadiometryWrapper(const MutableCameraMap& cameras, const ImageInfos& imageInfos,
                                     const RadiometricCorrectionSettings& settings, const RadiometryInfo& info,
                                     const coordinates::ProjectedCoordinates& coordinates)
    : imageInfos(imageInfos)
{
    collectCorrectionTypes(cameras, info);

    ImagesByType imagesByType;
    KeysByType keysByType;
    std::size_t reserve = 0;
    // A size hint taken from the first capture: 200 captures of 5 images reserve 1000 entries for
    // each type in use. A rig with more images just makes the vectors grow.
    if (!cameras.empty())
        reserve = cameras.size() * cameras.begin()->second->imageFileNames().size();
    for (const auto& [key, camera] : cameras) {
        if (!camera->isEnabled())
            continue;
        // Computed once per capture and shared by its images.
        const auto photo = photogrammetryInfoOf(*camera, coordinates);
        for (std::uint64_t i = 0; i < camera->imageFileNames().size(); ++i) {
            const geocamera::RigCameraId id{camera->rigId(), i};
            // Cannot miss: collectCorrectionTypes has entered the rig cameras of the whole map,
            // disabled captures included, or has thrown.
            const CorrectionType type = correctionTypes.at(id);
            if (type == CorrectionType::None)
                continue;
            const std::string& fileName = camera->imageFileNames()[i];
            const auto sensor = info.sensorInfos.find(fileName);
            if (sensor == info.sensorInfos.end())
                continue; // fails when the image is loaded
            const auto record = imageRecordOf(*camera, i, utils::lookup(imageInfos, id).pixelType);
            RadiometryImageTriple triple{sensor->second, record, photo};
            // Stores a copy, as the triple itself is moved into the type's list further down. This
            // happens before the check for missing data, so the inputs of a discarded image are
            // recorded as well.
            imageInputs.emplace(fileName, triple);
            const std::uint32_t missing =
                optical::missingInformation(sensor->second, record, type) & requiredInformation(type);
            if (missing != 0) {
                CORV_LOG(log::Warning) << "Discarding image " << fileName << " with Rig ID '" << id.rigId
                                       << "', Camera index '" << i << "' and correction type '"
                                       << optical::toString(type)
                                       << "' for radiometry correction. Missing: " << missingInformationText(missing);
                // Switches off the whole capture, while the loop goes on with its other images.
                // The counter therefore counts lacking images: a capture with two of them adds 2.
                camera->disable();
                ++discardedImageCount;
                continue;
            }
            auto& images = imagesByType[type];
            auto& keys = keysByType[type];
            if (images.empty()) {
                images.reserve(reserve);
                keys.reserve(reserve);
            }
            // Images and keys grow in step, so that position n in both lists means the same image.
            // The sky model warnings carry such a position and are turned back into a capture key
            // through the key list.
            images.push_back(std::move(triple));
            keys.push_back(key);
        }
    }

    loadSequoiaPlusFiles(info);

    for (const auto& [key, warning] :
         createSkyModelForCorrectionTypes(settings.weatherCondition, imagesByType, keysByType, coordinates)) {
        CORV_LOG(log::Warning) << "Discarding geocamera with index " << key
                               << " during sky model creation. Warning: " << optical::toString(warning);
        cameras.at(key)->disable();
        ++discardedImageCount;
    }

    TargetImages targetImages;
    targetImages.reserve(info.reflectanceTargets.size());
    for (const auto& [id, observation] : info.reflectanceTargets) {
        const auto& sensor = utils::lookup(info.sensorInfos, observation.imagePath);
        // Sensitivities are stored per rig camera, so a second target for the same one is refused
        // rather than silently ignored.
        if (!targetImages.emplace(id, sensor).second)
            throw std::runtime_error("multiple reflectance targets for rig camera");
    }
    evaluateReflectanceTargets(settings.weatherCondition, info, targetImages, coordinates);
}

RadiometryWrapper::~RadiometryWrapper() = default;

// Copies the type of each rig camera the captures use and throws at the first one without a type.
// The distinct types are kept in a sorted list, into which lower_bound finds the place of a new
// one.
void RadiometryWrapper::collectCorrectionTypes(const MutableCameraMap& cameras, const RadiometryInfo& info)
{
    std::vector<CorrectionType> distinct;
    for (const auto& id : rigCameraIdsOf(cameras)) {
        const auto found = info.correctionTypes.find(id);
        if (found == info.correctionTypes.end())
            throw std::runtime_error("Correction type was not provided for image with Rig ID (" +
                                     std::to_string(id.rigId) + ") and Camera Index (" +
                                     std::to_string(id.cameraIndex) + ")");
        correctionTypes[id] = found->second;
        const auto at = std::lower_bound(distinct.begin(), distinct.end(), found->second);
        if (at == distinct.end() || *at != found->second)
            distinct.insert(at, found->second);
    }
    // Also true for an empty list, so a map without any image ends here just as one whose types
    // are all None.
    if (std::none_of(distinct.begin(), distinct.end(), [](CorrectionType t) { return t != CorrectionType::None; }))
        throw std::runtime_error("No radiometric correction to be performed.");
}

void RadiometryWrapper::loadSequoiaPlusFiles(const RadiometryInfo& info)
{
    for (const auto& [serial, path] : info.sequoiaPlusFiles) {
        // The keys come from the file's own content; the serial number listed with the path is
        // used for the log line.
        for (auto& [key, parameters] : optical::readSequoiaPlusParameterFile(path))
            sequoiaPlusModels.emplace(key, std::move(parameters));
        CORV_LOG(log::Notice) << "Loaded Sequoia+ file " << path << " for serial number " << serial;
    }
}

// Builds one model per correction type from the images of that type together, and returns the
// capture key and warning for each image the model creation complained about. Disabling those
// captures is left to the constructor.
std::vector<std::pair<std::uint64_t, optical::SkyModelWarningEntry::Type>>
RadiometryWrapper::createSkyModelForCorrectionTypes(WeatherCondition weather, const ImagesByType& images,
                                                    const KeysByType& keys,
                                                    const coordinates::ProjectedCoordinates& coordinates)
{
    std::vector<std::pair<std::uint64_t, optical::SkyModelWarningEntry::Type>> discarded;
    const kwarel::radiometry::CoordinateSystemProvider provider = [&coordinates](const kwarel::radiometry::Location& position) {
        return locationOf(position, coordinates);
    };
    for (const auto& [type, triples] : images) {
        // Measurements with a direct sunlight fraction of 0.1 is the default. Just a sunny sky
        // combined with a type that uses the sun angle switches to the clear sky model, whose
        // fraction is computed from the images.
        SkyModelKind kind = SkyModelKind::Measurements;
        double fraction = 0.1;
        if (weather == WeatherCondition::Sunny && optical::usesSunAngle(type)) {
            kind = SkyModelKind::ClearSky;
            fraction = clearSkyDirectSunlightFraction(triples);
        }
        auto result = optical::createSkyModel(triples, provider, fraction, type,
                                              kind == SkyModelKind::ClearSky ? optical::SkyModelKind::LinearClearSky
                                                                             : optical::SkyModelKind::DirectMeasurement);
        CORV_LOG(log::Info) << "Creating sky model " << (kind == SkyModelKind::ClearSky ? "Clear sky" : "Measurements")
                            << " for correction type " << optical::toString(type);
        // The warning's index is a position in the triples, which the key list of the same type
        // mirrors.
        for (const auto& warning : result.warnings)
            discarded.emplace_back(utils::lookup(keys, type).at(warning.index), warning.type);
        // The kind is kept beside the model because the target evaluation uses a stored model just
        // when it is a clear sky one.
        skyModels[type] = std::make_pair(kind, std::move(result.model));
    }
    return discarded;
}

// Returns null for other sensors and for a version 2 Sequoia without a matching entry in the
// loaded files; the correction then runs without these parameters. The pointer leads into
// sequoiaPlusModels, so that map must not change while a correction uses it.
const optical::SequoiaPlusParameters*
RadiometryWrapper::findSequoiaPlusModel(const std::optional<std::string>& serialNumber,
                                        const std::vector<kwarel::radiometry::BandInfo>& bands,
                                        const optical::CameraCalibration& model) const
{
    const auto* sequoia = std::get_if<optical::SequoiaCalibration>(&model);
    if (sequoia == nullptr || sequoia->version != 2)
        return nullptr;
    // The lookup key is the pair of serial number and band name, so exactly one named band and a
    // serial number are needed. Their absence is an error, unlike a key that is not found.
    if (bands.size() != 1 || !bands.front().name || !serialNumber)
        throw std::runtime_error("Missing information for Sequoia+");
    const auto found = sequoiaPlusModels.find({*serialNumber, *bands.front().name});
    return found == sequoiaPlusModels.end() ? nullptr : &found->second;
}

kwarel::radiometry::optical::ReflectanceFactors
reflectanceFactorTable(const std::vector<kwarel::reflectancetarget::ReflectArea>& areas,
                       const std::vector<kwarel::radiometry::BandKey>& bands)
{
    // One row per reflecting area and one column per band, in the order given: 4 areas and 5 bands
    // make 4 rows of 5 factors.
    optical::ReflectanceFactors table(areas.size(), std::vector<float>(bands.size(), 0.0f));
    for (std::size_t n = 0; n < areas.size(); ++n) {
        for (std::size_t b = 0; b < bands.size(); ++b) {
            const auto factor = kwarel::reflectancetarget::reflectanceFor(areas[n].reflectance, bands[b]);
            // Throws rather than leave the initial 0 in the table, where it would pass for a real
            // reflectance.
            if (!factor)
                throw std::runtime_error("missing reflectance factor in selected reflectance target");
            table[n][b] = *factor;
        }
    }
    return table;
}

// Derives the band sensitivities of each rig camera that has a target image and stores them for
// correctImage. It needs the correction types, the Sequoia+ parameters and the sky models, and so
// runs last in the constructor.
void RadiometryWrapper::evaluateReflectanceTargets(WeatherCondition weather, const RadiometryInfo& info,
                                                   const TargetImages& targetImages,
                                                   const coordinates::ProjectedCoordinates& coordinates)
{
    for (const auto& [id, observation] : info.reflectanceTargets) {
        const auto type = correctionTypes.find(id);
        // No type is stored when none of the captures uses the target's rig camera; its
        // sensitivity would not be looked up.
        if (type == correctionTypes.end()) {
            CORV_LOG(log::Warning) << "Not evaluating reflectance target for rig camera (" << id.rigId << ", "
                                   << id.cameraIndex << ") because it was removed from processing.";
            continue;
        }
        const auto photo = kwarel::ioimage::readers::readImage({observation.imagePath, 0});
        const ImageInfo& loading = utils::lookup(imageInfos, id);
        // The panel takes the rig camera's normalization, as correctImage gives every image of this
        // rig camera, so that the sensitivity is derived in the scale it is applied in.
        auto bands = kwarel::ioimage::converters::bandsAsFloat(*photo, {loading.normalization, loading.offset});
        optical::PixelPolygons polygons;
        // The polygons keep the order of the areas, as do the rows of the factor table, so
        // result.areaIndex selects the matching entry in both.
        for (const auto& area : observation.target.reflectAreas)
            polygons.push_back(area.pixelPolygon);
        std::vector<kwarel::radiometry::BandKey> keys;
        for (const auto& band : observation.imageInfo.bands)
            keys.push_back(kwarel::radiometry::bandKey(band));
        const auto factors = reflectanceFactorTable(observation.target.reflectAreas, keys);
        const auto& sensor = utils::lookup(targetImages, id);

        optical::CorrectionInputs inputs;
        inputs.sensorInfo = sensor;
        inputs.imageInfo = observation.imageInfo;
        inputs.loadingTransformation = {loading.normalization, loading.offset};
        const kwarel::radiometry::Location position = observation.position.value_or(kwarel::radiometry::Location{});
        inputs.location = position;
        inputs.sequoiaPlusParameters =
            findSequoiaPlusModel(loading.serialNumber, observation.imageInfo.bands, sensor.cameraCalibration);

        const auto sky = skyModels.find(type->second);
        // A measurement model is not used for the target: that case takes the other branch, which
        // works from the target's own sensor record, position and orientation.
        const bool clearSky = sky != skyModels.end() && sky->second.first == SkyModelKind::ClearSky;
        optical::TargetEvaluation result;
        try {
            if (clearSky) {
                inputs.skyModel = sky->second.second.get();
                result = optical::evaluateReflectanceTargetWithSkyModel(polygons, factors, inputs, type->second, bands,
                                                                        {});
            } else {
                double fraction = 0.1;
                if (weather == WeatherCondition::Sunny && optical::usesSunAngle(type->second)) {
                    // The fraction comes from the target image alone, passed as a list of one, and
                    // not from the captures of the survey.
                    kwarel::radiometry::PhotogrammetryInfo photo;
                    photo.location = position;
                    fraction = clearSkyDirectSunlightFraction({{sensor, observation.imageInfo, photo}});
                }
                // Only the sun-angle types read the local axes. A target without position lies at
                // (0, 0), which many projected systems cannot express: asking for its axes would throw
                // and end the whole set-up for a target whose type never uses them.
                const auto system = optical::usesSunAngle(type->second) ? locationOf(position, coordinates)
                                                                        : kwarel::radiometry::CoordinateSystemInfo{};
                result = optical::evaluateReflectanceTarget(polygons, factors, observation.target.orientation, inputs,
                                                            system, fraction, type->second, bands, {});
            }
        } catch (const kwarel::radiometry::Error& error) {
            // Adds the image path to errors of the radiometry library; other exceptions pass
            // through unchanged.
            throw std::runtime_error("Evaluating reflectance target image " + observation.imagePath + ": " +
                                     error.what());
        }
        // Written as !(s > 0.0) so that NaN is refused along with zero and negative values; s <=
        // 0.0 would let NaN through.
        if (std::any_of(result.sensitivity.begin(), result.sensitivity.end(), [](double s) { return !(s > 0.0); }))
            throw std::runtime_error("Invalid sensitivity obtained for reflectance target " + observation.imagePath);
        targetSensitivities[id] = result.sensitivity;
        // Guards the unchecked accesses to polygons and factors in the log text, which have one
        // entry per area each.
        if (result.areaIndex >= polygons.size())
            throw std::out_of_range("invalid vector subscript");
        // The text is put together just when the log level lets it appear.
        if (utils::logLevel() >= log::Notice) {
            std::ostringstream line;
            line << "Using reflectance target " << observation.imagePath << " of type "
                 << optical::toString(observation.target.type) << " for " << id.rigId << "," << id.cameraIndex
                 << ": Reflect area [ ";
            for (const auto& point : polygons[result.areaIndex])
                line << "(" << point.x() << ", " << point.y() << ") ";
            line << "], corrected value " << result.means << " +/- " << result.standardDeviations
                 << (clearSky ? " using clear sky model" : "") << ", nominal reflectance "
                 << factors[result.areaIndex] << ", sensitivity " << result.sensitivity;
            CORV_LOG(log::Notice) << line.str();
        }
    }
    if (info.reflectanceTargets.empty())
        CORV_LOG(log::Notice) << "No reflectance targets";
}

// Corrects the bands of one image in place, with the inputs the constructor stored under its file
// name. An image of type None returns untouched and uncounted.
void RadiometryWrapper::correctImage(const geocamera::RigCameraId& id, const std::string& fileName,
                                     BandArrays& bands) const
{
    const CorrectionType type = utils::lookup(correctionTypes, id);
    if (type == CorrectionType::None)
        return;
    optical::CorrectionInputs inputs;
    const auto sky = skyModels.find(type);
    // Without a model for this type the pointer keeps its initial value.
    if (sky != skyModels.end())
        inputs.skyModel = sky->second.second.get();
    const auto triple = imageInputs.find(fileName);
    // Reached for an image that had no sensor record in the constructor, or whose capture was
    // already disabled then and so was not gathered.
    if (triple == imageInputs.end()) {
        CORV_LOG(log::Warning) << "Cannot radiometrically correct " << fileName << ": Missing information";
        throw std::runtime_error("Radiometric correction failed");
    }
    inputs.sensorInfo = std::get<0>(triple->second);
    inputs.imageInfo = std::get<1>(triple->second);
    inputs.location = std::get<2>(triple->second).location;
    const ImageInfo& loading = utils::lookup(imageInfos, id);
    // The normalization is applied to the pixels first and also handed over as
    // loadingTransformation, so the correction knows the scale of the values it receives. Both
    // must use the same two numbers.
    applyNormalization(loading.normalization, loading.offset, bands);
    inputs.loadingTransformation = {loading.normalization, loading.offset};
    const auto sensitivity = targetSensitivities.find(id);
    // Left empty without a target, which the log reports as no reflectance target.
    if (sensitivity != targetSensitivities.end())
        inputs.targetSensitivity = sensitivity->second;
    inputs.sequoiaPlusParameters =
        findSequoiaPlusModel(loading.serialNumber, inputs.imageInfo.bands, inputs.sensorInfo.cameraCalibration);
    optical::correctImageBands(inputs, type, bands);
    // Comes after the correction, so an image whose correction throws is not counted. The atomic
    // add keeps the count right when several threads correct images through this const method.
    correctedImageCount.fetch_add(1);
    logCorrectionDescription(inputs, loading.normalization, loading.offset, fileName, type);
}

void RadiometryWrapper::correctCapture(std::uint64_t rigId, const std::vector<std::string>& fileNames,
                                       std::vector<BandArrays>& images) const
{
    // The position in the file list is also the camera index and the position in images; at()
    // throws if there are fewer images than names. When one image fails, those before it have
    // already been changed.
    for (std::uint64_t i = 0; i < fileNames.size(); ++i)
        correctImage({rigId, i}, fileNames[i], images.at(i));
}

// Takes the images over and returns float images whatever their pixel type was. A null image
// becomes an empty entry on the way, and bandArraysToImages refuses that with an exception.
CaptureImages RadiometryWrapper::correctCaptureImages(const geocamera::GeolocatedCamera& capture,
                                                      CaptureImages images) const
{
    auto arrays = imagesToBandArrays(images);
    correctCapture(capture.rigId(), capture.imageFileNames(), arrays);
    return bandArraysToImages(arrays);
}

// Reads the counters as they stand, so it belongs after the images have been corrected; before
// that radiometryApplied is false.
RadiometryReport RadiometryWrapper::makeReport() const
{
    RadiometryReport report;
    report.radiometryApplied = correctedImageCount.load() > 0;
    report.reflectanceTargetsUsed = !targetSensitivities.empty();
    for (const auto& [id, type] : correctionTypes)
        report.correctionTypes[id] = optical::toString(type);
    report.correctedImageCount = correctedImageCount.load();
    report.discardedImageCount = discardedImageCount;
    return report;
}

CaptureCorrector captureCorrector(const RadiometryWrapper* wrapper)
{
    // Without a wrapper the corrector is empty, and a caller has to test it before calling it.
    if (wrapper == nullptr)
        return {};
    // Captures the bare pointer without sharing ownership: the wrapper must outlive the returned
    // corrector.
    return [wrapper](const geocamera::GeolocatedCamera& capture, CaptureImages images) {
        return wrapper->correctCaptureImages(capture, std::move(images));
    };
}

// Ids repeat when captures share a rig: two captures of one rig with 5 images each give 10 ids, 5
// of them distinct.
std::vector<geocamera::RigCameraId> rigCameraIdsOf(const MutableCameraMap& cameras)
{
    std::vector<geocamera::RigCameraId> ids;
    for (const auto& [key, camera] : cameras)
        for (std::uint64_t i = 0; i < camera->imageFileNames().size(); ++i)
            ids.push_back({camera->rigId(), i});
    return ids;
}

void logCorrectionDescription(const optical::RadiometricCorrectionInput& inputs, double normalization, double offset,
                              const std::string& fileName, optical::CorrectionType type)
{
    const auto& sensor = inputs.sensorInfo;
    std::ostringstream description;
    std::ostringstream sensitivity;
    // Starts with the sensor's own band sensitivity, which is replaced further down when Sequoia+
    // parameters were used.
    sensitivity << sensor.bandSensitivity;
    // Dark current and vignetting are listed just for images corrected without Sequoia+
    // parameters.
    if (inputs.sequoiaPlusParameters == nullptr) {
        description << "Dark current ";
        writeList(description, sensor.darkCurrent) << '\n';
        if (const auto* radial = std::get_if<optical::RadialVignetting>(&sensor.vignetting))
            description << "Vignetting: Radial polynomial center " << radial->centerX << ' ' << radial->centerY
                        << " poly " << radial->coefficients << '\n';
        else if (const auto* poly = std::get_if<optical::Polynomial2dVignetting>(&sensor.vignetting))
            description << "Vignetting: 2D polynomial\n" << poly->coefficients << '\n';
    }
    if (const auto* micasense = std::get_if<optical::MicaSenseCalibration>(&sensor.cameraCalibration))
        description << "MicaSense model: " << micasense->coefficient2 << ' ' << micasense->coefficient3 << '\n';
    if (const auto* sequoia = std::get_if<optical::SequoiaCalibration>(&sensor.cameraCalibration)) {
        description << (sequoia->version == 2 ? "Sequoia+" : "Sequoia v1");
        if (inputs.sequoiaPlusParameters != nullptr) {
            description << " with sequoia_therm.dat";
            // Empties the stream so that the scale from the parameters replaces the earlier text
            // instead of following it.
            sensitivity.str("");
            sensitivity << static_cast<float>(inputs.sequoiaPlusParameters->sensitivityScale);
        } else {
            description << " with g_E " << sequoia->sensorModelC;
        }
        description << '\n';
    }
    if (sensor.colorTransform.size() > 0)
        description << "Colour correction matrix:\n" << sensor.colorTransform << '\n';
    if (inputs.targetSensitivity.empty())
        description << "No reflectance target\n";
    else
        description << "Reflectance target derived sensitivity " << inputs.targetSensitivity << '\n';
    const std::string text = description.str();
    CORV_LOG(log::Debug) << "Corrected " << fileName << " with type " << optical::toString(type) << '\n'
                         << "ISO " << sensor.iso << " exposure " << sensor.exposureTime << " f-num " << sensor.fNumber
                         << " sensitivity " << sensitivity.str() << '\n'
                         << "Sun value " << sensor.sunSensorIrradiance << " exposure " << sensor.sunSensorExposureTime
                         << " sensitivity " << sensor.sunSensorSensitivity << '\n'
                         << "Normalization: " << normalization << " offset " << offset << '\n'
                         << text;
}

// Converts each band to float. 8-bit and 16-bit values stay exact; 32-bit integers beyond 2^24 may
// be rounded, so 16777217 becomes 16777216.
template <class T>
BandArrays bandArraysOf(const image::Image<T>& image)
{
    BandArrays arrays;
    arrays.reserve(image.bandCount());
    for (std::size_t b = 0; b < image.bandCount(); ++b)
        arrays.push_back(image.band(b).pixels.template cast<float>());
    return arrays;
}

// Instantiated for the four pixel types that imagesToBandArrays tells apart.
template BandArrays bandArraysOf(const image::Image<std::uint8_t>&);
template BandArrays bandArraysOf(const image::Image<std::uint16_t>&);
template BandArrays bandArraysOf(const image::Image<float>&);
template BandArrays bandArraysOf(const image::Image<std::int32_t>&);

std::vector<BandArrays> imagesToBandArrays(const std::vector<std::unique_ptr<image::ImageBase>>& images)
{
    std::vector<BandArrays> result(images.size());
    for (std::size_t i = 0; i < images.size(); ++i) {
        const auto* base = images[i].get();
        // The null image keeps its place as an empty entry, so the later positions still match the
        // camera indices.
        if (base == nullptr)
            continue;
        // The static casts rely on pixelType() naming the actual image class. Another type leaves
        // an empty entry, as a null image does.
        switch (base->pixelType()) {
        case image::UInt8: result[i] = bandArraysOf(static_cast<const image::Image<std::uint8_t>&>(*base)); break;
        case image::UInt16: result[i] = bandArraysOf(static_cast<const image::Image<std::uint16_t>&>(*base)); break;
        case image::Float32: result[i] = bandArraysOf(static_cast<const image::Image<float>&>(*base)); break;
        case image::Int32: result[i] = bandArraysOf(static_cast<const image::Image<std::int32_t>&>(*base)); break;
        default: break;
        }
    }
    return result;
}

std::vector<std::unique_ptr<image::ImageBase>> bandArraysToImages(const std::vector<BandArrays>& arrays)
{
    std::vector<std::unique_ptr<image::ImageBase>> images;
    images.reserve(arrays.size());
    for (const auto& bands : arrays) {
        // an entry without arrays has no size to take; refused rather than read past its end
        if (bands.empty())
            throw std::invalid_argument("An image needs at least one band");
        auto image = std::make_unique<image::Image<float>>();
        // The size is taken from the first band, which is why an empty entry is refused above.
        image->resize(bands.size(), bands.front().rows(), bands.front().cols(), false);
        for (std::size_t b = 0; b < bands.size(); ++b)
            image->band(b).pixels = bands[b];
        images.push_back(std::move(image));
    }
    return images;
}

} // namespace corv::stitching
