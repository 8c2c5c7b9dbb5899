/*
 * Runs the radiometric correction of one image: it wraps the input in data sources, builds an
 * ordered chain of correctors and lets them change the bands one after another. Models such as
 * dark current and vignetting are computed while the sources are built, before a band is touched.
 * The sources are then shown to each corrector, which decides from them whether it applies.
 * Several sources point into the input, so the input must outlive the run.
 */
#include "radiometry/CorrectionChain.h"

#include "radiometry/CorrectionModels.h"
#include "radiometry/Correctors.h"
#include "radiometry/Errors.h"

#include "ioimage/PixelType.h"

namespace kwarel::radiometry::optical {
namespace {

// Sequoia+ parameters that cannot serve a correction (an empty exposure pattern or a scale not
// above 0) are treated as absent: otherwise the Sequoia+ corrector would apply with a pattern it
// cannot index, and the dark-current model would be built from it. Such an image is corrected as
// one without Sequoia+ parameters (the first-generation corrector's case).
const SequoiaPlusParameters* usableSequoiaPlus(const RadiometricCorrectionInput& input)
{
    // Null means absent to the callers below, which pass the pointer on to the model factories.
    return input.sequoiaPlusParameters && isUsable(*input.sequoiaPlusParameters) ? input.sequoiaPlusParameters : nullptr;
}

// The correctors walk all bands with the size of the first one; a smaller band would be read and
// written past its end. Such input is refused before any band is changed.
void checkEqualBandSizes(const Bands& bands)
{
    // An empty band list passes: the loop body, and with it front(), is not reached.
    for (const auto& band : bands)
        if (band.rows() != bands.front().rows() || band.cols() != bands.front().cols())
            throw InvalidData("Radiometric correction: bands of unequal size");
}

} // namespace

// Maps the range of the pixel type onto 0 to 1. A range of -100 to 100 gives scale 0.005 and
// offset 0.5, so -100 becomes 0 and 100 becomes 1.
LinearTransformation normalizationForPixelType(int32_t pixelType)
{
    // A pixel type of 0 is handled as UInt16.
    const auto type = pixelType == 0 ? ioimage::PixelType::UInt16 : static_cast<ioimage::PixelType>(pixelType);
    const auto range = ioimage::pixelRange(type);
    const double scale = 1.0 / static_cast<double>(range.max - range.min);
    return {scale, -static_cast<double>(range.min) * scale};
}

// The order of the chain is the order in which the bands are changed, so moving an entry changes
// the result. Correctors keep what they learn from the sources, which is why a fresh chain is
// built for each run.
corrector::CorrectorChain buildCorrectorChain(const RadiometricCorrectionInput& input)
{
    using namespace corrector;
    CorrectorChain chain;
    chain.push_back(std::make_unique<GammaRelinearization>());
    chain.push_back(std::make_unique<BadPixelMasking>());
    chain.push_back(std::make_unique<BadExposureMasking>());
    chain.push_back(std::make_unique<DarkCurrent>());
    chain.push_back(std::make_unique<corrector::Vignetting>());
    chain.push_back(std::make_unique<ColorMatrix>());
    // The case numbers are positions in the cameraCalibration variant; reordering its alternatives
    // would pick the wrong camera corrector without a compile error.
    switch (input.sensorInfo.cameraCalibration.index()) {
    case 1:
        chain.push_back(std::make_unique<MicaSenseRedEdgeOpticalCamera>());
        break;
    case 2:
        // Both generations are added; isApplicable() settles which one runs, depending on whether
        // usable Sequoia+ parameters were visited.
        chain.push_back(std::make_unique<ParrotSequoiaV1OpticalCamera>());
        chain.push_back(std::make_unique<ParrotSequoiaPlusOpticalCamera>());
        break;
    default:
        chain.push_back(std::make_unique<BasicOpticalCamera>());
    }
    chain.push_back(std::make_unique<corrector::SkyModel>());
    chain.push_back(std::make_unique<corrector::ReflectanceTarget>());
    return chain;
}

datasource::DataSourceList buildDataSources(const RadiometricCorrectionInput& input, CorrectionType type)
{
    using namespace datasource;
    DataSourceList sources;
    const auto& sensor = input.sensorInfo;
    const auto& image = input.imageInfo;

    auto normalization = std::make_shared<ImageNormalization>();
    const auto& loading = input.loadingTransformation;
    normalization->imageTransformation = loading;
    normalization->loadingImageTransformation = loading;
    // The two transformations differ only in this case, where the loading transformation changes
    // values and there is one gamma transform per band. loadingImageTransformation still holds
    // what was done on loading.
    if (!ioimage::isIdentity(loading) && sensor.gammaTransforms.size() == image.bandCount)
        normalization->imageTransformation = normalizationForPixelType(image.pixelType);
    sources.push_back(normalization);

    auto imageInfo = std::make_shared<datasource::ImageInfo>();
    imageInfo->info = image;
    sources.push_back(imageInfo);
    auto sensorSource = std::make_shared<Sensor>();
    sensorSource->info = sensor;
    sources.push_back(sensorSource);
    auto settings = std::make_shared<UserSettings>();
    settings->correctionType = type;
    sources.push_back(settings);

    const SequoiaPlusParameters* sequoiaPlus = usableSequoiaPlus(input);
    if (sequoiaPlus) {
        auto cmos = std::make_shared<ParrotSequoiaPlusCMOS>();
        // Points into the input, which therefore has to outlive the returned list.
        cmos->deltaExposurePattern = &sequoiaPlus->deltaExposurePattern;
        cmos->sensitivityScale = sequoiaPlus->sensitivityScale;
        sources.push_back(cmos);
    }
    // Sequoia+ parameters are enough on their own, since their model derives the dark current
    // without the sensor's list.
    if (!sensor.darkCurrent.empty() || sequoiaPlus) {
        auto dark = std::make_shared<DarkCurrentModel>();
        // The model keeps references to its arguments in the Sequoia+ case, so it is used up at
        // once and only the finished maps are stored. Inconsistent dark current data throws here.
        dark->maps = createDarkCurrentModel(sensorSource->info, image, sequoiaPlus)->compute();
        sources.push_back(dark);
    }
    if (const auto model = createVignettingModel(sensor, image, sequoiaPlus)) {
        auto vignetting = std::make_shared<VignettingModel>();
        // Stored as reciprocals, cell by cell: a vignetting value of 0.8 becomes 1.25.
        vignetting->inverse = model->compute().cwiseInverse();
        sources.push_back(vignetting);
    }
    if (input.skyModel) {
        auto sky = std::make_shared<datasource::SkyModel>();
        sky->model = input.skyModel;
        sources.push_back(sky);
    }
    if (input.surfaceNormals) {
        auto normals = std::make_shared<datasource::SurfaceNormals>();
        normals->normals = input.surfaceNormals;
        sources.push_back(normals);
    }
    auto location = std::make_shared<datasource::Location>();
    location->location = input.location;
    sources.push_back(location);
    if (!input.targetSensitivity.empty()) {
        auto target = std::make_shared<datasource::ReflectanceTarget>();
        // Divides in double and narrows afterwards, so a sensitivity of 0.5 is stored as 2.0 and
        // the corrector only has to multiply.
        for (double s : input.targetSensitivity) target->reciprocals.push_back(static_cast<float>(1.0 / s));
        sources.push_back(target);
    }
    return sources;
}

void runChain(corrector::CorrectorChain& chain, const datasource::DataSourceList& sources, Bands& bands,
              WindowOrigin origin)
{
    for (auto& corrector : chain) {
        // All sources are visited before isApplicable(), because the answer depends on state set
        // by the visits. If a later corrector throws, the bands keep the changes of the earlier
        // ones.
        for (const auto& source : sources) source->accept(*corrector);
        if (corrector->isApplicable()) corrector->apply(bands, origin);
    }
}

// Changes the bands in place. Size check, sources and chain come before the first corrector, so a
// failure in one of them leaves the bands as they were.
void applyRadiometricCorrection(const RadiometricCorrectionInput& input, CorrectionType type, Bands& bands,
                                WindowOrigin origin)
{
    if (type == CorrectionType::None) return;
    checkEqualBandSizes(bands);
    const auto sources = buildDataSources(input, type);
    auto chain = buildCorrectorChain(input);
    runChain(chain, sources, bands, origin);
}

} // namespace kwarel::radiometry::optical
