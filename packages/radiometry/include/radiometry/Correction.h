#pragma once

#include "radiometry/Enums.h"
#include "radiometry/SensorInfo.h"
#include "radiometry/SequoiaPlusParameters.h"
#include "radiometry/SkyModel.h"
#include "radiometry/Types.h"

#include "ioimage/ChannelView.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace kwarel::radiometry::optical {

// value -> scale * value + offset.
using LinearTransformation = ioimage::ScaleOffset;

// The bands of one image window, all of one size, row-major.
using Bands = std::vector<Matrix<float>>;

// Top-left pixel of a window in the full image.
struct WindowOrigin {
    int32_t x = 0;
    int32_t y = 0;
};

// Everything the correction chain needs about one image; referenced objects belong to the
// caller and outlive the call.
struct RadiometricCorrectionInput {
    SensorInfo sensorInfo;
    ImageInfo imageInfo;
    Location location;
    const SurfaceNormals* surfaceNormals = nullptr;
    const SequoiaPlusParameters* sequoiaPlusParameters = nullptr;
    const ISkyModel* skyModel = nullptr;
    LinearTransformation loadingTransformation;
    std::vector<double> targetSensitivity;  // per band; empty without a reflectance target
};
using CorrectionInputs = RadiometricCorrectionInput;

namespace corrector {
class ICorrector;
}

namespace datasource {

class IDataSource {
public:
    virtual ~IDataSource() = default;
    virtual void accept(corrector::ICorrector& corrector) const = 0;
};


struct ImageNormalization : IDataSource {
    void accept(corrector::ICorrector& corrector) const override;
    LinearTransformation imageTransformation;
    LinearTransformation loadingImageTransformation;
};
struct ImageInfo : IDataSource {
    void accept(corrector::ICorrector& corrector) const override;
    radiometry::ImageInfo info;
};
struct Sensor : IDataSource {
    void accept(corrector::ICorrector& corrector) const override;
    SensorInfo info;
};
struct UserSettings : IDataSource {
    void accept(corrector::ICorrector& corrector) const override;
    CorrectionType correctionType = CorrectionType::None;
};
struct ParrotSequoiaPlusCMOS : IDataSource {
    void accept(corrector::ICorrector& corrector) const override;
    const Matrix<float>* deltaExposurePattern = nullptr;
    double sensitivityScale = 0.0;
};
struct DarkCurrentModel : IDataSource {
    void accept(corrector::ICorrector& corrector) const override;
    std::vector<Matrix<float>> maps;  // per band, digital numbers
};
struct VignettingModel : IDataSource {
    void accept(corrector::ICorrector& corrector) const override;
    Matrix<float> inverse;  // 1 / V
};
struct SkyModel : IDataSource {
    void accept(corrector::ICorrector& corrector) const override;
    const ISkyModel* model = nullptr;
};
struct SurfaceNormals : IDataSource {
    void accept(corrector::ICorrector& corrector) const override;
    const optical::SurfaceNormals* normals = nullptr;
};
struct Location : IDataSource {
    void accept(corrector::ICorrector& corrector) const override;
    radiometry::Location location;
};
struct ReflectanceTarget : IDataSource {
    void accept(corrector::ICorrector& corrector) const override;
    std::vector<float> reciprocals;  // 1 / target-derived sensitivity
};

using DataSourceList = std::vector<std::shared_ptr<const IDataSource>>;

} // namespace datasource

namespace corrector {

// One physical correction. Every data source is offered through visit before isApplicable
// and apply; the default visits ignore the source.
class ICorrector {
public:
    virtual ~ICorrector() = default;
    virtual void visit(const datasource::VignettingModel&) {}
    virtual void visit(const datasource::UserSettings&) {}
    virtual void visit(const datasource::SurfaceNormals&) {}
    virtual void visit(const datasource::SkyModel&) {}
    virtual void visit(const datasource::Sensor&) {}
    virtual void visit(const datasource::ReflectanceTarget&) {}
    virtual void visit(const datasource::ParrotSequoiaPlusCMOS&) {}
    virtual void visit(const datasource::Location&) {}
    virtual void visit(const datasource::ImageNormalization&) {}
    virtual void visit(const datasource::ImageInfo&) {}
    virtual void visit(const datasource::DarkCurrentModel&) {}
    virtual bool isApplicable() const = 0;
    virtual void apply(Bands& bands, WindowOrigin origin) = 0;
};

using CorrectorChain = std::vector<std::unique_ptr<ICorrector>>;

} // namespace corrector


// Throws InvalidData "<context>: invalid number of channels, found F but expected E from image metadata".
void checkChannelCount(uint64_t found, uint64_t expected, const std::string& context);
// Throws InvalidData unless rows x cols splits into equal whole blocks (block sizes above 0).
void checkBlockDivision(int64_t rows, int64_t cols, int64_t blockRows, int64_t blockCols, const std::string& context);

} // namespace kwarel::radiometry::optical
