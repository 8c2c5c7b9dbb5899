/*
 * Renders views of known planes and turns sparse points on them into the starting state of an
 * expansion run. Constructing the block fixes the poses first, then draws each image from those
 * same poses and loads the image set from the providers. prepareCluster reads the finished block
 * and the settings already stored in its output record, and fills the rest of that record. Both
 * random generators have fixed seeds, so equal arguments draw the same texture and the same sparse
 * points.
 */
#pragma once

// A nadir block over a textured surface with known depth: 3 lines of 6 cameras, 13.6 m apart,
// 40 m up, 640 x 480 pixels. The noise texture is warped into every image through the plane
// homography of each camera, and the cluster is prepared as the densification package does it:
// image pyramids, seed initialisation, camera neighbours, cell grids and the seed queue.
#include <opencv2/imgproc.hpp>

#include <cmath>
#include <random>
#include <vector>

#include "PerspectiveCameraSetProbe.h"
#include "kwarel_calibration_types/PerspectiveCamera.h"
#include "kwarel_densify/ExpandScene.h"
#include "kwarel_patchscores/gpu/ImageFilters.h"

namespace kwarel::densify::testing {

// A plane through `point` with unit normal `normal`, textured in the plane's own coordinates.
struct TexturedPlane {
  Eigen::Vector3d point;
  // The z component must not be zero, since heightAt and render divide by it; vertical planes
  // cannot be described.
  Eigen::Vector3d normal;
  // Only the part with x >= xMin (in world units) exists when set.
  double xMin = -1e9;

  // Solves the plane equation for z. With point (0, 0, 0) and normal (0.6, 0, 0.8), x = 4 gives 0
  // - 2.4 / 0.8 = -3. The xMin limit is not applied here; callers test it themselves.
  double heightAt(double x, double y) const {
    return point.z() - (normal.x() * (x - point.x()) + normal.y() * (y - point.y())) / normal.z();
  }
};

struct SyntheticBlock {
  static constexpr int kWidth = 640, kHeight = 480;
  // Over ground at z = 0 one pixel covers 40 / 500 = 0.08 m, so an image spans 51.2 x 38.4 m. A
  // step of 13.6 m then leaves about 73 % overlap along a line and 65 % between lines.
  static constexpr double kFocal = 500.0, kSpacing = 13.6, kHeightAbove = 40.0;
  std::vector<CalibCamera> calib;
  PerspectiveCameraSet cameras;
  CameraLuts luts;
  std::vector<TexturedPlane> planes;
  std::vector<cv::Mat> images;
  patchscores::CpuImageSet imageSet;
  std::vector<patchscores::CameraImageProvider> providers;  // the pyramids of the cameras

  int lines = 3, perLine = 6;

  explicit SyntheticBlock(std::vector<TexturedPlane> surfaces, int lineCount = 3, int camerasPerLine = 6,
                          int levels = 2, uint8_t imageLevel = 1)
      : planes(std::move(surfaces)), lines(lineCount), perLine(camerasPerLine) {
    const PerspectiveCamera0 lens(kFocal, kWidth / 2.0, kHeight / 2.0, kWidth, kHeight);
    for (int line = 0; line < lines; ++line) {
      for (int k = 0; k < perLine; ++k) {
        CalibCamera camera(lens, 5, ShutterModel::GlobalShutter);
        // Three angles, then the position. The first angle of pi turns the camera to look down, so
        // surfaces have to lie below z = 40.
        const std::vector<double> pose{M_PI, 0.0, 0.0, kSpacing * k, kSpacing * line, kHeightAbove};
        camera.externals().setParameters(pose.data(), OptimExtType::All, true);
        calib.push_back(camera);
      }
    }
    // Must be filled before the image loop, because render reads poses and sensors back from this
    // set. The pictures thus match the geometry the later stages work with.
    cameras = *makePerspectiveCameraSet(calib);
    luts = computeLuts(4, calib);
    const cv::Mat texture = noiseTexture();
    for (std::size_t i = 0; i < cameras.size(); ++i) {
      images.push_back(render(i, texture));
      // Copying a cv::Mat shares its reference-counted pixels. The lambda captures this copy by
      // value, so image.data stays valid even when the images vector reallocates.
      const cv::Mat image = images.back();
      providers.push_back([image, levels, imageLevel](patchscores::ImageList& out, std::vector<int>& widths,
                                                      std::vector<int>& heights) {
        widths.clear();
        heights.clear();
        imageprocessing::cpu::buildImagePyramid<InterpAnchor::Center>(
            2, imageLevel, levels, image.data, image.rows, image.cols, out, widths, heights, {}, {1, 4, 6, 4, 1});
      });
    }
    patchscores::loadImages(imageSet, providers);
  }

  // Texels of 4 cm over the whole block, smoothed noise.
  static constexpr double kTexel = 0.04, kX0 = -40.0, kY0 = -35.0;
  // The texture has 4000 x 2000 texels, which is 160 x 80 m: x from -40 to 120 and y from -35 to
  // 45.
  static cv::Mat noiseTexture() {
    cv::Mat noise(2000, 4000, CV_32F);
    cv::RNG rng(7);
    rng.fill(noise, cv::RNG::UNIFORM, 0.0, 1.0);
    cv::GaussianBlur(noise, noise, cv::Size(0, 0), 2.5);
    cv::Mat out;
    // Blurring pulls the values towards their mean and they still lie within 0 to 1. Without
    // stretching them to 0..255 first, the 8-bit conversion would round everything to 0 or 1.
    cv::normalize(noise, noise, 0, 255, cv::NORM_MINMAX);
    noise.convertTo(out, CV_8U);
    return out;
  }

  // Warps the texture once per plane into a full-size layer, then picks for each pixel the layer
  // of the plane its ray meets first. Pixels that meet no plane stay 0.
  cv::Mat render(std::size_t i, const cv::Mat& texture) const {
    const auto& pose = PerspectiveCameraSetProbe::poses(cameras)[i];
    const auto& s = PerspectiveCameraSetProbe::sensors(cameras)[pose.sensorIndex];
    Eigen::Matrix3d K;
    K << s.focal, 0, s.cx, 0, s.focal, s.cy, 0, 0, 1;
    const Eigen::Matrix3d R = pose.rotation.cast<double>();
    const Eigen::Vector3d C = pose.center.cast<double>();
    cv::Mat result(kHeight, kWidth, CV_8U, cv::Scalar(0));
    std::vector<cv::Mat> layers;
    for (const TexturedPlane& plane : planes) {
      // Texel (u, v) lies at (x0 + s u, y0 + s v, height(x, y)) on the plane.
      const double zx = -plane.normal.x() / plane.normal.z(), zy = -plane.normal.y() / plane.normal.z();
      Eigen::Matrix3d M;
      // M takes (u, v, 1) to the surface point relative to the camera centre: one texel step along
      // each axis, including the height change by the slope, then the position of texel (0, 0).
      // Texel (1000, 875) lands at x = 0, y = 0.
      M.col(0) = Eigen::Vector3d(kTexel, 0, kTexel * zx);
      M.col(1) = Eigen::Vector3d(0, kTexel, kTexel * zy);
      M.col(2) = Eigen::Vector3d(kX0, kY0, plane.heightAt(kX0, kY0)) - C;
      const Eigen::Matrix3d H = K * R * M;
      cv::Mat h(3, 3, CV_64F);
      for (int r = 0; r < 3; ++r)
        for (int c = 0; c < 3; ++c) h.at<double>(r, c) = H(r, c);
      cv::Mat layer;
      // H maps texture to image, the direction warpPerspective expects without the inverse flag.
      // Where a view reaches past the texture, the reflected border continues the noise instead of
      // leaving a flat area.
      cv::warpPerspective(texture, layer, h, cv::Size(kWidth, kHeight), cv::INTER_LINEAR, cv::BORDER_REFLECT);
      layers.push_back(layer);
    }
    // Each pixel shows the nearest existing surface along its ray.
    for (int y = 0; y < kHeight; ++y) {
      for (int x = 0; x < kWidth; ++x) {
        // R turns world into camera axes, so its transpose brings the ray back to the world. The
        // ray has depth 1 along the viewing axis, hence t below is the depth and can be compared
        // between planes.
        const Eigen::Vector3d d = R.transpose() * Eigen::Vector3d((x - s.cx) / s.focal, (y - s.cy) / s.focal, 1.0);
        double best = 1e30;
        for (std::size_t k = 0; k < planes.size(); ++k) {
          // For a camera at height 40 looking straight down on z = 0, this is -(40) / (-1) = 40.
          const double t = -(C - planes[k].point).dot(planes[k].normal) / d.dot(planes[k].normal);
          const Eigen::Vector3d X = C + t * d;
          // Drops hits behind the camera, hits on the missing part of a plane and hits no nearer
          // than the best so far.
          if (t <= 0 || X.x() < planes[k].xMin || t >= best) continue;
          best = t;
          result.at<uint8_t>(y, x) = layers[k].at<uint8_t>(y, x);
        }
      }
    }
    return result;
  }

  // The surface point under (x, y) and its normal.
  const TexturedPlane& surfaceAt(double x, double y) const {
    // Seen from above, the highest plane that exists at x is the visible one; at equal height the
    // earlier plane wins. The fallback needs a non-empty planes list, and the returned reference
    // points into that list.
    const TexturedPlane* top = nullptr;
    for (const TexturedPlane& p : planes)
      if (x >= p.xMin && (top == nullptr || p.heightAt(x, y) > top->heightAt(x, y))) top = &p;
    return top != nullptr ? *top : planes.front();
  }
};

// Everything the run needs for one cluster.
struct PreparedCluster {
  // Input of prepareCluster, to be set before the call; the other members are its results.
  Parameters settings;
  CameraNeighbours neighbours;
  ExpansionState<patchscores::ReferenceTextures> state;
  SeedBuckets queue;
  int acceptedSeeds = 0;
};

// Seed initialisation: sparse points on the surface with a perturbed depth and normal, judged,
// optimised and judged again like candidates; the accepted ones make the camera neighbours and
// the first seeds.
inline void prepareCluster(const SyntheticBlock& block, PreparedCluster& out, int seedCount, int threads) {
  const Parameters& s = out.settings;
  const std::size_t N = block.cameras.size();
  // An alias into out.state: the stages below hand their results on through these arrays.
  auto& cp = out.state.candidates;
  std::mt19937 rng(3);
  // Points reach 5 m beyond the outer cameras; with 6 cameras per line x runs from -5 to 73.
  std::uniform_real_distribution<double> ux(-5.0, SyntheticBlock::kSpacing * (block.perLine - 1) + 5.0),
      uy(-5.0, SyntheticBlock::kSpacing * (block.lines - 1) + 5.0), noise(-1.0, 1.0);
  cp = CandidatePatches();
  // The cameras of seed i lie in seedCameras from offset i up to offset i + 1, so the list starts
  // with a 0.
  cp.seedCameraOffsets = {0};
  for (int i = 0; i < seedCount; ++i) {
    const double x = ux(rng), y = uy(rng);
    const TexturedPlane& plane = block.surfaceAt(x, y);
    // The depth error is at most 5 cm, and the normal below is tilted by up to 0.05 in x and y
    // before it is normalised again.
    const Vec3f X(static_cast<float>(x), static_cast<float>(y), static_cast<float>(plane.heightAt(x, y) + 0.05 * noise(rng)));
    Eigen::Vector3d n = plane.normal + Eigen::Vector3d(0.05 * noise(rng), 0.05 * noise(rng), 0.0);
    n.normalize();
    std::vector<uint16_t> seen;
    for (std::size_t c = 0; c < N; ++c) {
      Vec2f px;
      if (block.cameras.project(c, X, px)) seen.push_back(static_cast<uint16_t>(c));
    }
    // Skipped before anything is appended, so the parallel arrays stay in step. Fewer than
    // seedCount seeds may therefore be kept.
    if (seen.size() < 3) continue;
    for (int a = 0; a < 3; ++a) {
      cp.positions.push_back(X[a]);
      cp.normals.push_back(static_cast<float>(n[a]));
    }
    cp.seedCameras.insert(cp.seedCameras.end(), seen.begin(), seen.end());
    cp.seedCameraOffsets.push_back(static_cast<int32_t>(cp.seedCameras.size()));
    cp.seedReferenceCameras.push_back(0xFFFF);
    cp.seedLevels.push_back(255);
  }
  // Before any seed is judged every pair of cameras sharing a point may be paired.
  const CameraNeighbours initial = buildCameraNeighbours(N, 1, cp.seedCameraOffsets, cp.seedCameras);
  const int m = initializePatches(threads, s.init, s.score, block.cameras, block.luts, initial, block.imageSet,
                                  out.state);
  // Only the optimiser gets the Std dispersion; both judgements use s.score unchanged, which is
  // why a copy is altered.
  ScoreSettings stdScore = s.score;
  stdScore.dMethod = DispersionMethod::Std;
  optimizePatches(threads, s.opt, stdScore, block.imageSet, block.cameras, cp.referenceCameras, cp.cameraOffsets,
                  cp.cameraIndices, cp.positions, cp.normals, cp.cameraScores, cp.optimizationValues, nullptr,
                  out.state.jacobianBuffers, out.state.optimizationBuffers, out.state.patchFrames, block.luts,
                  cp.levels, cp.cameraLevels, out.state.projectionBuffers, *out.state.referenceData);
  // Comes after the optimiser and before evaluationArrays, which then describes the arrays as laid
  // out here for the second judgement.
  layoutPatchViewArrays(s.init.maxProjectionsCount, initial, m, cp.referenceCameras, cp.acceptedIndices, cp.statuses,
                        cp.cameraOffsets, cp.cameraCounts, cp.cameraIndices, cp.cameraLevels, cp.cameraScores);
  const CandidateEvaluationArrays a = evaluationArrays(cp, m);
  const int K = evaluateCandidatePatches(threads, s.init, s.score, block.cameras, block.luts, initial, block.imageSet,
                                         a.positions, a.normals, a.count, a.indices, a.referenceCameras, a.levels,
                                         a.cameraOffsets, a.statuses, a.cameraCounts, a.cameraIndices, a.cameraLevels,
                                         a.cameraScores, a.dispersions, out.state.projectionBuffers,
                                         *out.state.referenceData, out.state.evaluationWorkspace);
  out.acceptedSeeds = K;
  // Each accepted patch adds its reference camera followed by its other listed cameras. Reference
  // 4 with cameras 3 and 5 appends 4, 3, 5 and the offset 3.
  std::vector<int32_t> offsets{0};
  std::vector<uint16_t> lists;
  for (int t = 0; t < K; ++t) {
    // Accepted patches are reached through acceptedIndices; t counts them, while p addresses the
    // per-patch arrays.
    const int p = cp.acceptedIndices[t];
    lists.push_back(cp.referenceCameras[p]);
    for (int k = 0; k < cp.cameraCounts[p]; ++k) lists.push_back(cp.cameraIndices[cp.cameraOffsets[p] + k]);
    offsets.push_back(static_cast<int32_t>(lists.size()));
  }
  // The final neighbours come from accepted patches only and need minSharedPointCount shared
  // points, where the initial ones needed 1.
  out.neighbours = buildCameraNeighbours(N, s.cluster.minSharedPointCount, offsets, lists);
  // Cell size in full-resolution pixels. A cellSize of 2 at image level 1 gives 2 << 1 = 4, so 640
  // x 480 pixels span 160 x 120 cells.
  const int cellPixels = s.exp.cellSize << s.score.imageLevel;
  out.state.cellGrids.clear();
  for (std::size_t c = 0; c < N; ++c) {
    out.state.cellGrids.push_back(CellGrid::make(cellPixels, block.cameras.width(c), block.cameras.height(c)));
  }
  out.queue = SeedBuckets(s.init.minProjectionsCount, s.init.maxProjectionsCount);
  for (int t = 0; t < K; ++t) {
    const int p = cp.acceptedIndices[t];
    const Vec3f X(cp.positions[3 * p], cp.positions[3 * p + 1], cp.positions[3 * p + 2]);
    // Projects the optimised position, not the drawn one. With 4-pixel cells, x = 37.9 gives
    // 9.475, which the cast cuts to cell 9.
    auto cellOf = [&](uint16_t c) {
      Vec2f px;
      block.cameras.projectToImage(c, X, px);
      return SeedCell{static_cast<int16_t>(px.x() / cellPixels), static_cast<int16_t>(px.y() / cellPixels)};
    };
    SeedBucket& b = out.queue.bucketFor(cp.cameraCounts[p]);  // by the final cameras, as the seeding files them
    b.positions.push_back({X.x(), X.y(), X.z()});
    b.normals.push_back({cp.normals[3 * p], cp.normals[3 * p + 1], cp.normals[3 * p + 2]});
    b.camIdLists.emplace_back();
    b.camValueLists.emplace_back();
    for (int k = 0; k < cp.cameraCounts[p]; ++k) {
      const uint16_t c = cp.cameraIndices[cp.cameraOffsets[p] + k];
      const SeedCell cell = cellOf(c);
      // A camera whose cell falls outside its grid is left out of both lists, so ids and cells
      // stay paired. The lists can end up shorter than the count that chose the bucket.
      if (!out.state.cellGrids[c].inside(cell.x, cell.y)) continue;
      b.camIdLists.back().push_back(c);
      b.camValueLists.back().push_back(cell);
    }
    b.refCamIdHints.push_back(cp.referenceCameras[p]);
    b.refLevelIdHints.push_back(cp.levels[p]);
    // Every array of the bucket has now gained one entry, so a single index addresses the whole
    // seed.
    b.cells.push_back(cellOf(cp.referenceCameras[p]));
  }
}

}  // namespace kwarel::densify::testing
