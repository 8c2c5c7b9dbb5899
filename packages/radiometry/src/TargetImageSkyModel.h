#pragma once

#include "radiometry/SkyModel.h"

#include <unordered_map>

namespace kwarel::radiometry::optical {

// The fixed per-band irradiance of one reflectance-target image; only the target measurement
// builds it.
class TargetImageSkyModel : public ISkyModel {
public:
    void set(const BandKey& band, double value) { values_[band] = value; }
    double irradiance(int64_t time, const Location& location, const BandKey& band) const override;
    Matrix<double> irradianceForNormals(int64_t time, const Location& location, const BandKey& band,
                                        const SurfaceNormals& normals) const override;

private:
    std::unordered_map<BandKey, double, BandKeyHash> values_;
};

} // namespace kwarel::radiometry::optical
