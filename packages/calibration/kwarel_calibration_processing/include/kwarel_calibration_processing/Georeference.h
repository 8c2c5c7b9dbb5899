#pragma once

// The similarity that carries a calibrated block from its reconstruction frame onto the
// georeferenced processing frame, from ground control points, camera geotags or scale and
// orientation constraints between control points. Computed and logged, never applied here.

#include <Eigen/Core>

#include <cstddef>
#include <optional>
#include <random>
#include <vector>

#include "kwarel_calibration_types/Constraints.h"
#include "kwarel_calibration_types/ControlPointTypes.h"
#include "kwarel_calibration_types/GeotagsAgainstPhotos.h"
#include "kwarel_calibration_types/LoggerCallbacks.h"
#include "kwarel_calibration_types/RigidTransform.h"
#include "kwarel_calibration_types/TrackFiles.h"

namespace kwarel::calibration {

class CameraImage;
class CameraImageVector;

// Robust similarity with targets ~ T(sources), per-point tolerances; a vanishing scale gives the
// identity rotation and scale 1.
RigidTransform estimateGeoRigidTransform(const std::vector<Eigen::Vector3d>& targets,
                                         const std::vector<Eigen::Vector3d>& sources,
                                         const std::vector<Eigen::Vector3d>& tolerances, std::mt19937& generator);

bool computeScaleOrientationTransform(const PointTrackControlVector& controls, const ScaleConstraintVector& scales,
                                      const OrientationConstraintVector& orientations, RigidTransform& transform,
                                      std::vector<double>& orientationWeights, const LoggerCallbacks& logger);

// Control points first (three or more, or two when fewer than three geotags), then constraints;
// false when the block is to be georeferenced by its geotags or cannot be.
bool computeGeoreferenceTransform(const CameraImageVector& cameras, const PointTrackControlVector& controls,
                                  const ScaleConstraintVector& scales, const OrientationConstraintVector& orientations,
                                  std::mt19937& generator, RigidTransform& transform,
                                  std::vector<double>& orientationWeights, const LoggerCallbacks& logger);

// Judging geotags by the photos. A consumer camera's GPS errs far beyond the accuracy it claims
// (its altitude climbing a hundred metres over one flight, positions tens of metres off), and a
// block bent onto such geotags comes out stretched (a quarter longer one way) with its image
// centres 40 m from the GPS, while every check that measures the map against the same geotags
// passes it as a success. The functions below set the block adjusted on its tie points against
// its geotags, so that the calibration output carries what the photos found
// (CalibrationOutput::geotagsAgainstPhotos) and the GPS check of the run can refuse a map out of
// shape instead of reporting it as good.

// Fewest geotags a block must have for its photos to judge them.
constexpr std::size_t kMinGeotagsToJudge = 8;
// Geotags whose horizontal residuals against the block exceed their claimed accuracy this many
// times are worse than they claim.
constexpr double kGeotagsWorseThanClaimed = 1.5;

// Geotags (with the accuracies they claim) against the camera centres of a block, index by index:
// the least-squares similarity carrying the centres onto them (of the horizontal plane, the
// heights at its scale with their own shift), and the residuals' RMS per axis (corrected for the
// parameters fitted); the shape is the least-squares linear map of the geotags onto the carried
// centres, so a block stretched against its geotags shows as unequal singular values. Empty
// with fewer than kMinGeotagsToJudge geotags, lists of unequal length, or geotags that span no
// area (along a single line no shape can be fitted).
std::optional<GeotagsAgainstPhotos> compareGeotagsWithCentres(const std::vector<Eigen::Vector3d>& geotags,
                                                              const std::vector<Eigen::Vector3d>& centres,
                                                              const std::vector<Eigen::Vector3d>& accuracies);

// The geotag heights that the block, carried onto the geotags by the similarity found, puts
// farther from them than the heights' own spread allows (beyond the median offset, more than three
// robust sigmas and at least kMinHeightOutlier): a receiver lagging behind a climb gives such
// heights at the start of a flight. For each of those the height the photos give it, at the level
// of the other geotags; nothing for the others.
inline constexpr double kMinHeightOutlier = 5.0;
std::vector<std::optional<double>> heightsThePhotosGive(const std::vector<Eigen::Vector3d>& geotags,
                                                        const std::vector<Eigen::Vector3d>& centres,
                                                        const GeotagsAgainstPhotos& found);

// The usable geotags of the block's primary images (inBlock by image index; empty for all)
// against the block, as compareGeotagsWithCentres.
std::optional<GeotagsAgainstPhotos> compareGeotagsWithBlock(const CameraImageVector& cameras,
                                                            const std::vector<bool>& inBlock);

// For a block adjusted on its tie points alone: when its geotags are worse than they claim,
// each geotag of the block takes kJudgedGeotagsLoosening times the accuracy the block shows (never
// below the claimed one), so that the bundles that follow bend the block far less to the geotags'
// shape, and the block is marked for carryBlockOntoJudgedGeotags. The finding is logged. True when
// the accuracies changed.
bool takeGeotagAccuracyFromBlock(CameraImageVector& cameras, const std::vector<bool>& inBlock,
                                 const LoggerCallbacks& logger);

// Geotags found worse than they claim bend the block however loosely they are weighed, and
// weighed loosely enough to keep its shape they no longer hold its scale: the bundles take them
// at this many times the accuracy found, and the adjusted block is then carried onto them by a
// similarity (carryBlockOntoJudgedGeotags).
constexpr double kJudgedGeotagsLoosening = 2.0;

// The upward unit normal of the plane the tracks seen in kGroundPointViews images or more lie on:
// heights fitted over the horizontal plane by least squares, again without the points more than
// three robust sigmas off (trees, roofs). Empty with fewer than kMinGroundPoints such tracks.
inline constexpr std::size_t kGroundPointViews = 3;
inline constexpr std::size_t kMinGroundPoints = 20;
std::optional<Eigen::Vector3d> groundNormalOfTracks(const PointTrackVector& tracks);

// The vertical a nadir block's photos show: the ground its tracks lie on (groundNormalOfTracks)
// and the mean of its cameras' axes, each weighed by how far it may stray from the vertical (in
// degrees: a farm's fields from level, the mean axis of a camera held without a gimbal). Neither
// may lean farther than kLevelledBlockMaxLean.
inline constexpr double kGroundLevelSpread = 2.0;
inline constexpr double kMeanAxisSpread = 3.0;
inline constexpr double kLevelledBlockMaxLean = 15.0;

// The whole scene (enabled images, tracks, tie points) turned about its cameras' centroid so that
// the vertical its photos show points up: for a block whose tilt nothing but its start at the
// geotags set. The angle turned (degrees), or nothing when the block shows no ground or its ground
// or its cameras' mean axis leans farther than kLevelledBlockMaxLean.
std::optional<double> levelBlockByItsPhotos(CameraImageVector& cameras, PointTrackVector& tracks,
                                            IntersectionTrackVector& tiePoints);

// For a block whose geotags were found worse than they claim and without control points: the
// whole scene (enabled images, tracks, tie points) levelled by its photos (levelBlockByItsPhotos:
// the bundles started from the geotags and those set its tilt), then carried by the similarity
// compareGeotagsWithBlock finds, so that the geotags give the block its place, its turn about the
// vertical and its scale on average. Logged; true when carried.
bool carryBlockOntoJudgedGeotags(CameraImageVector& cameras, PointTrackVector& tracks,
                                 const PointTrackControlVector& controls, IntersectionTrackVector& tiePoints,
                                 const LoggerCallbacks& logger);

}  // namespace kwarel::calibration
