/*
 * Reports which rigs and cameras have a radiometric correction, and narrows a sensor record to a
 * chosen set of bands. The queries read the correction types, keyed by rig id and camera index,
 * and the log joins them with the rigs to name the bands. selectBands checks the indices against
 * each per-band list and the colour matrix before it replaces the first of them.
 */
#include "stitching/RadiometryInfo.h"

#include "stitching/radiometryHelper.h"

#include "image/BandType.h"
#include "utils/Log.h"

#include <algorithm>
#include <stdexcept>
#include <string>

namespace corv::stitching {

using kwarel::radiometry::optical::CorrectionType;

bool RadiometryInfo::hasCorrection(const std::set<std::uint64_t>& rigIds) const
{
    return hasRadiometricCorrection(correctionTypes, rigIds);
}

void RadiometryInfo::logCorrectionTypes(const std::map<std::uint64_t, rig::Rig>& rigs) const
{
    for (const auto& [id, type] : correctionTypes) {
        if (type == CorrectionType::None)
            continue;
        const auto rig = rigs.find(id.rigId);
        if (rig == rigs.end())
            continue;
        const auto& cameras = rig->second.cameras();
        // The index is used unchecked on the camera list below, so a mismatch between correction
        // types and rig is logged and skipped here.
        if (id.cameraIndex >= cameras.size()) {
            CORV_LOG(log::Warning) << "Inconsistent camera index " << id.cameraIndex << " for rig id " << id.rigId;
            continue;
        }
        std::string bands;
        for (const auto& band : cameras[id.cameraIndex].bands)
            bands += image::bandTypeName(band.type) + " ";
        const std::string text = kwarel::radiometry::optical::toString(type);
        CORV_LOG(log::Notice) << "Correction type for " << bands << "(" << id.rigId << ", " << id.cameraIndex
                              << "): " << text;
    }
}

namespace {

// An index beyond a band list would read past it; every list is checked before any is changed,
// so a refused selection leaves the record whole.
template <class V>
void checkIndices(const V& values, const std::vector<std::size_t>& bands)
{
    // An empty list holds no per-band data, so no index is refused on its account; pick leaves
    // such a list empty too.
    if (values.empty())
        return;
    for (const auto b : bands)
        if (b >= static_cast<std::size_t>(values.size()))
            throw std::out_of_range("band index " + std::to_string(b) + " beyond the sensor's " +
                                    std::to_string(values.size()) + " bands");
}

// Rebuilds the list in the order of the selection: {a, b, c} with bands {2, 0} becomes {c, a}, and
// a repeated index repeats its value.
template <class V>
void pick(V& values, const std::vector<std::size_t>& bands)
{
    if (values.empty())
        return;
    V picked;
    picked.reserve(bands.size());
    for (const auto b : bands)
        picked.push_back(values[b]);
    values = std::move(picked);
}

} // namespace

void selectBands(kwarel::radiometry::optical::SensorInfo& info, const std::vector<std::size_t>& bands)
{
    // An empty selection keeps the record as it is.
    if (bands.empty())
        return;
    checkIndices(info.darkCurrent, bands);
    checkIndices(info.bandSensitivity, bands);
    checkIndices(info.badPixels, bands);
    checkIndices(info.gammaTransforms, bands);
    // Each band index serves as both row and column, so the smaller dimension is the limit.
    const auto n = static_cast<std::size_t>(std::min(info.colorTransform.rows(), info.colorTransform.cols()));
    if (info.colorTransform.size() != 0)
        for (const auto b : bands)
            if (b >= n)
                throw std::out_of_range("band index " + std::to_string(b) + " beyond the colour transform");
    pick(info.darkCurrent, bands);
    pick(info.bandSensitivity, bands);
    pick(info.badPixels, bands);
    pick(info.gammaTransforms, bands);
    if (info.colorTransform.size() != 0) {
        // A separate matrix, since the old one is still read while this one fills. With bands {2,
        // 0}, the new entry (0, 1) is the old entry (2, 0).
        kwarel::radiometry::optical::Matrix<float> m(bands.size(), bands.size());
        for (std::size_t i = 0; i < bands.size(); ++i)
            for (std::size_t j = 0; j < bands.size(); ++j)
                m(static_cast<Eigen::Index>(i), static_cast<Eigen::Index>(j)) =
                    info.colorTransform(static_cast<Eigen::Index>(bands[i]), static_cast<Eigen::Index>(bands[j]));
        info.colorTransform = std::move(m);
    }
}

} // namespace corv::stitching
