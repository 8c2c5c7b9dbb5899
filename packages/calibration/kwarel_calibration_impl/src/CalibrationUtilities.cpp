#include "kwarel_calibration_impl/CalibrationUtilities.h"

#include <cmath>

#include "kwarel_calibration_types/RigidTransform.h"
#include "kwarel_calibration_types/SceneTransform.h"

namespace kwarel::calibration {

double meanFeatureScale(const PointTrackStructVector& tracks) {
  double sum = 0.0;
  std::size_t count = 0;
  for (const PointTrackStruct& track : tracks) {
    for (const PointTrackObservationBase& o : track.observations) sum += o.scale;
    count += track.observations.size();
  }
  return count == 0 ? 0.0 : sum / static_cast<double>(count);
}

void scaleSceneToGeolocations(CameraImageVector& images, PointTrackVector& tracks, std::pair<uint32_t, uint32_t> pair,
                              const LoggerCallbacks& logger) {
  const CameraImage& a = images[pair.first];
  const CameraImage& b = images[pair.second];
  const Eigen::Vector3d ca = a.camera->externals().position();
  const Eigen::Vector3d cb = b.camera->externals().position();
  const double centreDistance = (ca - cb).norm();
  const double geoDistance = (a.geolocation - b.geolocation).norm();
  const double s = geoDistance / centreDistance;
  // A missing geolocation, coinciding centres or coinciding geolocations give a scale of 0, an
  // infinite one or NaN, which would collapse or blow up every camera and track of the block:
  // the scene is then left as it is, and a warning says why.
  if (!a.hasGeolocation() || !b.hasGeolocation() || !(centreDistance > 0.0) || !(geoDistance > 0.0) ||
      !std::isfinite(s)) {
    logger.log(30, "Scene not scaled to the geolocations of " + a.fileName() + " and " + b.fileName() +
                       ": they give no scale");
    return;
  }
  const Eigen::Vector3d t = a.geolocation - ca;
  if (std::abs(s - 1.0) <= 0.01 && t.norm() <= 0.01) return;
  tracks.applyRigidTransform(images, RigidTransform(Eigen::Matrix3d::Identity(), t, s), logger);
}

GeoCorrection geoCorrectionOfFirstCalibratedImage(const std::map<uint64_t, GeoCorrection>& corrections,
                                                  const CameraImageVector& images) {
  for (const CameraImage& image : images.images) {
    if (!image.isCalibratedAndEnabled()) continue;
    const auto found = corrections.find(image.sensorId());
    return found == corrections.end() ? GeoCorrection() : found->second;
  }
  return GeoCorrection();
}

}  // namespace kwarel::calibration
