#include "bundle/meshRefinement.h"

#include "meshBundleScene.h"

#include "utils/Log.h"

#include <gtest/gtest.h>

#include <Eigen/Geometry>

#include <algorithm>
#include <cmath>
#include <optional>
#include <set>
#include <sstream>

using namespace corv::bundle;
using corv::surface::Mesh;
using corv::surface::Plane;

namespace {

const Plane kGround{{0, 0, 1}, 0};

// Two flat faces at height 0 over the scene's whole area.
Mesh coarseMesh(const Mesh& truth)
{
    Eigen::AlignedBox2d box;
    for (const auto& v : truth.vertices()) box.extend(v.position.head<2>());
    Mesh mesh;
    mesh.addVertex({box.min().x(), box.min().y(), 0});
    mesh.addVertex({box.max().x(), box.min().y(), 0});
    mesh.addVertex({box.max().x(), box.max().y(), 0});
    mesh.addVertex({box.min().x(), box.max().y(), 0});
    mesh.addFace(0, 1, 2);
    mesh.addFace(0, 2, 3);
    return mesh;
}

std::uint64_t totalMeasurements(const Mesh& mesh)
{
    std::uint64_t n = 0;
    for (const auto& [id, face] : mesh.faces()) n += face.measurements.size();
    return n;
}

} // namespace

TEST(MeshRefinementCosts, ZeroOnTheTruthAndNaNWithoutMeasurements)
{
    MeshBundleScene scene;
    EXPECT_LT(averageCostMeters(scene.truthGraph, scene.truthMesh, 20.0), 1e-4);
    EXPECT_LT(averageCostPixels(scene.truthGraph, scene.truthMesh, 1000.0), 1e-3);
    Mesh empty = scene.truthMesh;
    empty.clearFaceMeasurements();
    EXPECT_TRUE(std::isnan(averageCostMeters(scene.truthGraph, empty, 20.0)));
    // On the flat coarse mesh the rolling ground leaves metres of residual; a clamp below them all
    // leaves nothing to average.
    Mesh coarse = coarseMesh(scene.truthMesh);
    addGraphMeasurementsToMesh(scene.truthGraph, coarse, kGround, MatchesFilterParameters{}, "");
    EXPECT_GT(averageCostMeters(scene.truthGraph, coarse, 20.0), 0.05);
    EXPECT_TRUE(std::isnan(averageCostMeters(scene.truthGraph, coarse, 1e-9)));

    Eigen::Vector3d mean, deviation;
    coarse.edgeHeightStatistics(mean, deviation);
    EXPECT_EQ(mean, Eigen::Vector3d::Zero());
    EXPECT_EQ(deviation, Eigen::Vector3d::Zero());
    Eigen::Vector4d transferMean, transferDeviation;
    transferErrorStatistics(scene.truthGraph, scene.truthMesh, transferMean, transferDeviation);
    EXPECT_LT(transferMean.norm(), 1e-3);
    EXPECT_LT(transferDeviation.norm(), 1e-3);
}

// A flat mesh gives the face-height spread zero: the face prior weight would be x / 0, and with one
// measurement the transfer deviation 0 / 0. Both keep their base values.
TEST(MeshRefinementCosts, GraphBundleWeightsKeepTheirBaseWhenNotFinite)
{
    MeshBundleScene scene;
    Mesh flat = coarseMesh(scene.truthMesh);
    MeshBundleSettings base;
    base.locationPriorFactor = 0.7;
    base.horizontalPriorFactor = 0.3;
    MeshBundleSettings settings = prepareGraphBundleSettings(scene.truthGraph, flat, kGround, MatchesFilterParameters{}, base);
    EXPECT_TRUE(std::isfinite(settings.locationPriorFactor));
    EXPECT_NE(settings.locationPriorFactor, 0.7);
    EXPECT_EQ(settings.horizontalPriorFactor, 0.3);

    auto lonely = scene.truthGraph;
    for (std::size_t e = 1; e < lonely.edgeCount(); ++e) lonely.edge(e).matches.clear();
    lonely.edge(0).matches.resize(1);
    settings = prepareGraphBundleSettings(lonely, flat, kGround, MatchesFilterParameters{}, base);
    EXPECT_LE(totalMeasurements(flat), 1u);
    EXPECT_EQ(settings.locationPriorFactor, 0.7);
    EXPECT_EQ(settings.horizontalPriorFactor, 0.3);

    // On the rolling truth both weights come from the statistics.
    Mesh rolling = scene.truthMesh;
    settings = prepareGraphBundleSettings(scene.truthGraph, rolling, kGround, MatchesFilterParameters{}, base);
    EXPECT_NE(settings.horizontalPriorFactor, 0.3);
    EXPECT_TRUE(std::isfinite(settings.horizontalPriorFactor));
}

TEST(MeshRefinement, SplitsOnlyFacesOverTheirThresholds)
{
    MeshBundleScene scene;
    Mesh mesh = coarseMesh(scene.truthMesh);
    addGraphMeasurementsToMesh(scene.truthGraph, mesh, kGround, MatchesFilterParameters{}, "");
    const std::uint64_t stored = totalMeasurements(mesh);
    std::uint64_t most = 0;
    for (const auto& [id, face] : mesh.faces()) most = std::max<std::uint64_t>(most, face.measurements.size());
    struct Case {
        const char* name;
        MeshRefinementSettings settings;
        bool splits;
    };
    MeshRefinementSettings defaults;
    MeshRefinementSettings atCount = defaults;
    atCount.min_measurements_per_face = most;
    MeshRefinementSettings bigFaces = defaults;
    bigFaces.min_face_size_meters = 1e4;
    MeshRefinementSettings tolerant = defaults;
    tolerant.face_error_threshold = 100;
    for (const Case& c : {Case{"defaults", defaults, true}, Case{"count equal to the minimum", atCount, false},
                          Case{"faces not larger than the minimum size", bigFaces, false},
                          Case{"residuals under the threshold", tolerant, false}}) {
        Mesh copy = mesh;
        const std::uint64_t added = splitCostlyFaces(copy, c.settings, scene.truthGraph);
        EXPECT_EQ(added > 0, c.splits) << c.name;
        EXPECT_EQ(copy.faces().size(), mesh.faces().size() + added) << c.name;
        EXPECT_EQ(totalMeasurements(copy), stored) << c.name << ": measurements move to the new faces";
        for (const auto& [id, face] : copy.faces())
            for (const auto& m : face.measurements) EXPECT_EQ(copy.findFace(m.point), id) << c.name;
    }
}

TEST(MeshRefinement, SteppedProgressAndSummaryText)
{
    std::vector<float> seen;
    SteppedProgress stepped([&](float f) {
        seen.push_back(f);
        return true;
    });
    stepped.remainingSteps = 2;
    stepped.nextStep()(1.0f);
    EXPECT_FLOAT_EQ(seen.back(), 0.5f);
    stepped.callback.lastReport -= 20'000'000;
    stepped.nextStep()(0.5f);
    EXPECT_FLOAT_EQ(seen.back(), 0.75f);
    // One step more than planned takes the whole rest, with a warning.
    std::ostringstream log;
    const int level = corv::utils::logLevel();
    corv::utils::setLogLevel(4);
    corv::utils::setLogConsoleStream(&log);
    stepped.callback.lastReport -= 20'000'000;
    stepped.nextStep()(0.0f);
    corv::utils::setLogConsoleStream(nullptr);
    corv::utils::setLogLevel(level);
    EXPECT_NE(log.str().find("exceeded expected remaining steps for progress logging"), std::string::npos);
    EXPECT_FLOAT_EQ(seen.back(), 1.0f);

    MeshRefinementSummary summary;
    summary.meshSuccessfulIterations = 7;
    summary.meshFailedIterations = 2;
    summary.totalTime = 1500;
    const std::string text = summary.toString();
    EXPECT_EQ(text.rfind("\nMesh Refinement Summary:      \n\nMesh Bundle:                  \nTotal iterations              9", 0), 0u)
        << text;
    EXPECT_NE(text.find("Total time                    1.5 s"), std::string::npos) << text;
}

// From two flat faces over rolling ground, the refinement splits where the ground bends and ends
// with the cameras near where they were and the mesh near the ground. The free-position bundles
// with their location priors let the block drift by decimetres, as on real data.
TEST(MeshRefinement, RefinesACoarseMeshToTheGround)
{
    MeshBundleScene scene;
    auto graph = scene.truthGraph;
    Mesh mesh = coarseMesh(scene.truthMesh);
    MatchesFilterParameters thresholds;
    addGraphMeasurementsToMesh(graph, mesh, kGround, thresholds, "");
    MeshRefinementSettings refinement;
    refinement.min_measurements_per_face = 10;
    refinement.face_error_threshold = 0.05;
    MeshBundleSettings settings;
    const auto meanHeightError = [&](const Mesh& m) {
        double sum = 0;
        int count = 0;
        for (const auto& p : scene.groundPoints) {
            const std::uint64_t face = m.findFace(p);
            if (face == 0) continue;
            sum += std::abs(m.faceHeight(face, p.x(), p.y()) - p.z());
            ++count;
        }
        return sum / count;
    };
    const double coarseError = meanHeightError(mesh);
    const double coarseCost = averageCostMeters(graph, mesh, thresholds.homography_error_threshold_meter);
    int progressCalls = 0;
    std::vector<std::uint64_t> planeCameras;
    ASSERT_TRUE(refineMesh(graph, mesh, kGround, [&](float) { return ++progressCalls > 0; },
                           [&](std::uint64_t i, const Plane&) { planeCameras.push_back(i); }, settings, thresholds,
                           refinement, ""));
    EXPECT_GT(mesh.faces().size(), 20u);
    EXPECT_GT(progressCalls, 0);
    EXPECT_FALSE(planeCameras.empty()) << "the disconnected bundles report the planes at their end";
    for (const auto& [id, face] : mesh.faces()) EXPECT_FALSE(face.disconnected);
    double worstRotation = 0;
    for (std::size_t i = 0; i < graph.nodeCount(); ++i) {
        EXPECT_TRUE(graph.node(i).enabled);
        worstRotation = std::max(worstRotation, graph.node(i).rotation.angularDistance(scene.truthGraph.node(i).rotation));
        EXPECT_LT((graph.node(i).position - scene.truthGraph.node(i).position).norm(), 1.0) << i;
        EXPECT_LT(std::acos(-(graph.node(i).rotation * Eigen::Vector3d::UnitZ()).z()), 2 * M_PI / 180) << "near nadir";
    }
    EXPECT_LT(worstRotation, M_PI / 180);
    EXPECT_GT(coarseError, 0.8);
    EXPECT_LT(meanHeightError(mesh), 0.4 * coarseError);
    EXPECT_LT(averageCostMeters(graph, mesh, thresholds.homography_error_threshold_meter), 0.3 * coarseCost);
}

TEST(MeshRefinement, CancellingReturnsFalse)
{
    MeshBundleScene scene;
    auto graph = scene.truthGraph;
    Mesh mesh = coarseMesh(scene.truthMesh);
    addGraphMeasurementsToMesh(graph, mesh, kGround, MatchesFilterParameters{}, "");
    EXPECT_FALSE(refineMesh(graph, mesh, kGround, [](float) { return false; }, {}, MeshBundleSettings{},
                            MatchesFilterParameters{}, MeshRefinementSettings{}, ""));
}

// A judge that finds the free block off its priors carries it back by a similarity that also moves
// and turns it horizontally: the ground goes along, so that after the last bundles the mesh lies under
// the carried cameras at the carried ground's heights, and no face keeps the ground of before.
TEST(MeshRefinement, TheGroundGoesWithTheBlockTheJudgeCarries)
{
    MeshBundleScene scene;
    auto graph = scene.truthGraph;
    Mesh mesh = coarseMesh(scene.truthMesh);
    MatchesFilterParameters thresholds;
    addGraphMeasurementsToMesh(graph, mesh, kGround, thresholds, "");
    MeshRefinementSettings refinement;
    refinement.min_measurements_per_face = 10;
    refinement.face_error_threshold = 0.05;
    LocationPriorJudgement similarity;
    const double angle = 4.0 * M_PI / 180.0;
    similarity.turn << std::cos(angle), -std::sin(angle), std::sin(angle), std::cos(angle);
    similarity.offset = {40.0, -30.0};
    similarity.heightShift = 12.0;
    const auto carried = [&](const Eigen::Vector3d& p) {
        Eigen::Vector3d out;
        out.head<2>() = similarity.scale * (similarity.turn * p.head<2>()) + similarity.offset;
        out.z() = similarity.scale * p.z() + similarity.heightShift;
        return out;
    };
    // The GPS lies where the similarity carries the true block.
    for (std::size_t i = 0; i < graph.nodeCount(); ++i) graph.node(i).priorPosition = carried(scene.truthGraph.node(i).position);
    // The judge carries the free block as it finds it, wherever its weak priors let it float (here
    // about half way to the GPS, 13 m up and 40 m along): back onto the true block, by the least
    // squares similarity of its cameras, then by the similarity onto the GPS.
    int judged = 0;
    const LocationPriorJudge judge = [&](corv::graph::ImageGraph& free) -> std::optional<LocationPriorJudgement> {
        ++judged;
        const Eigen::Index n = Eigen::Index(free.nodeCount());
        Eigen::Matrix2Xd floated(2, n), truth(2, n);
        for (Eigen::Index i = 0; i < n; ++i) {
            floated.col(i) = free.node(i).position.head<2>();
            truth.col(i) = scene.truthGraph.node(i).position.head<2>();
        }
        const Eigen::Matrix3d back = Eigen::umeyama(floated, truth, true);
        const double backScale = std::sqrt(back.topLeftCorner<2, 2>().determinant());
        double backShift = 0.0;
        for (Eigen::Index i = 0; i < n; ++i)
            backShift += scene.truthGraph.node(i).position.z() - backScale * free.node(i).position.z();
        backShift /= double(n);
        LocationPriorJudgement judgement;
        judgement.scale = similarity.scale * backScale;
        judgement.turn = similarity.turn * (back.topLeftCorner<2, 2>() / backScale);
        judgement.offset = similarity.scale * (similarity.turn * back.topRightCorner<2, 1>()) + similarity.offset;
        judgement.heightShift = similarity.scale * backShift + similarity.heightShift;
        return judgement;
    };
    ASSERT_TRUE(refineMesh(graph, mesh, kGround, [](float) { return true; }, {}, MeshBundleSettings{}, thresholds,
                           refinement, "", judge));
    EXPECT_EQ(judged, 1);
    for (std::size_t i = 0; i < graph.nodeCount(); ++i)
        EXPECT_LT((graph.node(i).position - carried(scene.truthGraph.node(i).position)).norm(), 1.0) << i;
    std::vector<double> errors;
    std::size_t outside = 0;
    for (const auto& p : scene.groundPoints) {
        if (!std::isfinite(scene.trueHeight(p.x(), p.y()))) continue;
        const Eigen::Vector3d q = carried(p);
        const std::uint64_t face = mesh.findFace(q);
        if (face == 0) {
            ++outside;
            continue;
        }
        errors.push_back(std::abs(mesh.faceHeight(face, q.x(), q.y()) - q.z()));
    }
    ASSERT_FALSE(errors.empty());
    EXPECT_LT(outside, scene.groundPoints.size() / 20) << "the mesh moved with the cameras";
    std::sort(errors.begin(), errors.end());
    EXPECT_LT(errors[errors.size() / 2], 0.6);
    EXPECT_LT(errors[errors.size() * 95 / 100], 3.0) << "no pits or spikes where the old ground stayed";
}

// Before the free bundle the ground lies where the block its priors held put it (here 6 m too low);
// the free bundle solves the corners of the faces it measures. Around one vertex in the block's
// middle no ground point was matched, so none of its faces enters that bundle: its ground must move
// with the ground around it before the block is carried back, or it stays behind as a pit.
TEST(MeshRefinement, GroundTheFreeBundleCannotMeasureMovesWithTheGroundAroundIt)
{
    MeshBundleScene scene;
    auto graph = scene.truthGraph;
    const Eigen::Vector2d hole(45, 15);
    std::set<std::pair<std::uint64_t, std::uint64_t>> unmatched; // edge, first keypoint
    for (const auto& [id, face] : scene.truthMesh.faces())
        for (const auto& m : face.measurements)
            if ((m.point.head<2>() - hole).lpNorm<Eigen::Infinity>() < 20.0) unmatched.insert({m.edge, m.firstKeypoint});
    ASSERT_FALSE(unmatched.empty());
    for (std::uint64_t e = 0; e < graph.edgeCount(); ++e)
        for (auto* pairs : {&graph.edge(e).matches, &graph.edge(e).measurements})
            std::erase_if(*pairs, [&](const auto& pair) { return unmatched.count({e, pair.first}) > 0; });

    Mesh mesh = scene.truthMesh;
    mesh.clearFaceMeasurements();
    for (auto& vertex : mesh.vertices()) vertex.position.z() -= 6.0;
    mesh.initCornerHeights();
    std::uint64_t centre = mesh.vertices().size();
    for (std::uint64_t v = 0; v < mesh.vertices().size(); ++v)
        if ((mesh.vertices()[v].position.head<2>() - hole).norm() < 1e-9) centre = v;
    ASSERT_LT(centre, mesh.vertices().size());

    Plane plane = kGround;
    const LocationPriorJudge judge = [](corv::graph::ImageGraph&) { return std::optional<LocationPriorJudgement>(LocationPriorJudgement{}); };
    ASSERT_TRUE(freeBlockForJudge(graph, mesh, plane, MeshBundleSettings{}, MatchesFilterParameters{}, judge,
                                  [](float) { return true; })
                    .has_value());
    for (const std::uint64_t face : mesh.vertices()[centre].faces)
        ASSERT_TRUE(mesh.faces().at(face).measurements.empty()) << "the free bundle measured face " << face;

    // The free block floats in height (its priors barely hold it): against the true ground, the
    // corners the bundle left out lie as high as those it solved.
    const std::uint64_t minimum = MeshBundleSettings{}.minNumberOfMeasurementsDisconnectedFace;
    const auto offsetOf = [&](std::uint64_t id, int k) {
        const Eigen::Vector3d corner = mesh.faceCorners(id)[k];
        return corner.z() - scene.options.ground(corner.x(), corner.y());
    };
    std::vector<double> solved;
    for (const auto& [id, face] : mesh.faces())
        if (face.measurements.size() >= minimum)
            for (int k = 0; k < 3; ++k) solved.push_back(offsetOf(id, k));
    ASSERT_GT(solved.size(), 30u);
    std::nth_element(solved.begin(), solved.begin() + solved.size() / 2, solved.end());
    const double level = solved[solved.size() / 2];
    double worst = 0.0, worstAtCentre = 0.0;
    for (const auto& [id, face] : mesh.faces()) {
        if (face.measurements.size() >= minimum) continue;
        for (int k = 0; k < 3; ++k) {
            const double error = std::abs(offsetOf(id, k) - level);
            worst = std::max(worst, error);
            if (face.vertices[k] == centre) worstAtCentre = std::max(worstAtCentre, error);
        }
    }
    // Left where it was, the unmeasured vertex would lie about 7 m below the ground around it.
    EXPECT_LT(worstAtCentre, 2.5) << "the unmeasured vertex stayed where the ground was";
    EXPECT_LT(worst, 3.0);
}
