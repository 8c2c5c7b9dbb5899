#pragma once

// The steps before the calibration on the 18 brighton_beach photos, with the run's defaults:
// keypoints at half resolution, pairs, verified matches and candidate tracks. The photos carry
// their GPS positions (UTM 15N, moved near (1000, 1000)); the unmoved ones are kept for checks.

#include <Eigen/Core>

#include <filesystem>
#include <memory>
#include <optional>
#include <vector>

#include "BrightonPhotos.h"
#include "PhotoPositions.h"
#include "kwarel_calibration_impl/FeatureExtraction.h"
#include "kwarel_calibration_impl/FeatureMatching.h"
#include "kwarel_calibration_impl/InitialProcessing.h"
#include "kwarel_calibration_impl/PairGenerator.h"
#include "kwarel_calibration_impl/TrackGenerator.h"

namespace kwarel::calibration::testphotos {

struct BrightonSteps {
  Photos photos;
  std::vector<Eigen::Vector3d> gps;  // UTM 15N metres and altitude, per photo
  std::unique_ptr<FeatureSet> features;
  MatchSet matches;
  PointTrackStructVector tracks;
};

// Empty when a photo has no GPS position.
inline std::optional<BrightonSteps> runStepsBeforeCalibration(const std::filesystem::path& folder,
                                                              const std::filesystem::path& work) {
  BrightonSteps steps;
  steps.photos = loadPhotos(folder);
  InitialProcessingSettings settings;
  settings.featuresImageScale = 0.5;
  settings.maxCPUs = 4;
  settings.maxRamMB = 8000;
  // Geometrically verified, cross-checked matches at 4 px on the CPU, as these steps were measured with.
  settings.matchingAlgo = 1;
  settings.doMatchesCrossCheck = true;
  settings.inliersThreshold = 4.0;
  settings.useGpu = false;
  settings.featuresPath = (work / "features.bin").string();
  settings.initTracksPath = (work / "tracks_initial.kwb").string();
  settings.initCameraImageVectorPath = (work / "cameras_initial.kwb").string();
  settings.originalMatchesPath = (work / "originalMatches.bin").string();
  settings.matchesPath = (work / "matches.bin").string();
  settings.imageRelationPath = (work / "image_relations.kwb").string();
  InitialProcessingCallbacks callbacks;
  auto stepLogger = std::make_unique<LoggerCallbacks>();
  auto [features, processed] = modules::extractFeatures(settings, steps.photos.infos, steps.photos.ranges,
                                                        steps.photos.cameras, stepLogger, callbacks, {});
  HeightMap heights;
  for (std::size_t i = 0; i < steps.photos.cameras.size(); ++i) {
    heights[i] = 0.0;
    const auto position = utmPosition(steps.photos.cameras[i].path);
    if (!position) return std::nullopt;
    steps.gps.push_back(*position);
    const Eigen::Vector3d relative = *position - steps.gps.front() + Eigen::Vector3d(1000, 1000, 0);
    steps.photos.cameras[i].setGeolocation(relative.x(), relative.y(), position->z());
  }
  const SelectedPairs selected = selectImagePairs(makePairGeneratorSettings(settings), features.get(),
                                                  steps.photos.cameras, heights, PointTrackControlVector(),
                                                  stepLogger, callbacks);
  auto [matches, relations] = modules::matchFeatures(settings, selected.pairs, processed, steps.photos.cameras,
                                                     *features, false, stepLogger, callbacks);
  steps.tracks = buildTracks(settings, *features, matches, *stepLogger, callbacks, steps.photos.cameras);
  steps.features = std::move(features);
  steps.matches = std::move(matches);
  return steps;
}

}  // namespace kwarel::calibration::testphotos
