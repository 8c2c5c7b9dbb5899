/*
 * Checks the helpers that prepare bundle adjustment: choosing which sensors lean on others,
 * ordering feature bands and turning an image graph into geographic points and lines. The small
 * builders rigsOf and graphOf supply synthetic input, tied together by one number: a sensor's id
 * is the hash of its camera in the rigs and the sensorId of its nodes in the graph. The expected
 * sets of secondary sensors hold these same ids, not the rig keys.
 */
#include "pipeline/BundleHelpers.h"

#include "image/BandType.h"
#include "testing/Command.h"

#include <gtest/gtest.h>

#include <sstream>

using namespace corv::pipeline;
using corv::image::BandInfo;
using corv::image::BandType;

namespace {

struct SensorSpec {
    uint64_t id;
    int64_t rows, cols;
    BandType band;
};

// Makes one single-camera rig per sensor. The map key is id * 10, so sensor 2 sits under key 20,
// and a result holding rig keys instead of camera hashes could not match the expected sets.
std::map<uint64_t, corv::rig::Rig> rigsOf(const std::vector<SensorSpec>& sensors)
{
    std::map<uint64_t, corv::rig::Rig> rigs;
    for (const SensorSpec& s : sensors)
    {
        corv::rig::RigCamera camera;
        camera.hash = s.id;
        camera.rows = s.rows;
        camera.cols = s.cols;
        camera.bands = {BandInfo(s.band)};
        corv::rig::Rig rig;
        rig.addCamera(camera);
        rigs.emplace(s.id * 10, rig);
    }
    return rigs;
}

// Nodes of the given sensors; edges inside and between them by count.
corv::graph::ImageGraph graphOf(const std::vector<uint64_t>& nodeSensors,
                                const std::vector<std::tuple<uint64_t, uint64_t, int>>& edges)
{
    corv::graph::ImageGraph graph;
    for (const uint64_t s : nodeSensors)
    {
        auto& node = graph.addNode();
        // The count already includes the new node, so ids run 0, 1, 2 and equal the list
        // positions.
        node.id = graph.nodeCount() - 1;
        node.sensorId = s;
    }
    // Gives the k-th node of a sensor, wrapping round when k passes the end, so 100 edges can be
    // spread over two nodes. A sensor named in an edge needs at least one node, because the modulo
    // divides by the number found.
    const auto nodeOf = [&](uint64_t sensor, int k) {
        std::vector<uint64_t> nodes;
        for (const auto& n : graph.nodes())
            if (n.sensorId == sensor) nodes.push_back(n.id);
        return nodes[static_cast<size_t>(k) % nodes.size()];
    };
    for (const auto& [a, b, n] : edges)
        for (int k = 0; k < n; ++k)
        {
            corv::graph::EdgePayload edge;
            edge.id = graph.edges().size();
            edge.first = nodeOf(a, k);
            // Inside one sensor the second end is shifted by one so that the edge joins two
            // different nodes. With nodes 2 and 3 for sensor 2, k = 0 gives 2 to 3 and k = 1 gives
            // 3 to 2. A sensor with a single node would get an edge from the node to itself.
            edge.second = nodeOf(b, k + (a == b ? 1 : 0));
            graph.edges().push_back(edge);
        }
    return graph;
}

} // namespace

TEST(BundleHelpers, SecondarySensorsLeanOnTheirAnchors)
{
    const struct {
        const char* name;
        std::vector<SensorSpec> sensors;
        std::vector<uint64_t> nodes;
        std::vector<std::tuple<uint64_t, uint64_t, int>> edges;
        // Expected secondary sensors. In "B leans on A" the 50 edges across exceed the 10 inside
        // sensor 2 but not the 100 inside sensor 1, so 2 leans on 1. With 20 across against 5
        // inside each, both could lean on the other, and image size decides first: 120 pixels beat
        // 100.
        std::set<uint64_t> secondary;
    } cases[] = {
        {"one sensor", {{1, 10, 10, BandType::Red}}, {1, 1}, {{1, 1, 1}}, {}},
        {"no edges: the best-scored sensor anchors",
         {{1, 10, 10, BandType::Red}, {2, 20, 10, BandType::Red}, {3, 10, 10, BandType::Nir}},
         {1, 2, 3},
         {},
         {1, 3}},
        {"B leans on A", {{1, 10, 10, BandType::Red}, {2, 10, 10, BandType::Red}}, {1, 1, 2, 2},
         {{1, 1, 100}, {2, 2, 10}, {1, 2, 50}}, {2}},
        {"matched across: the larger image anchors",
         {{1, 10, 10, BandType::Red}, {2, 10, 12, BandType::Red}}, {1, 1, 2, 2},
         {{1, 1, 5}, {2, 2, 5}, {1, 2, 20}}, {1}},
        {"equal images: Green beats Red",
         {{1, 10, 10, BandType::Red}, {2, 10, 10, BandType::Green}}, {1, 1, 2, 2},
         {{1, 1, 5}, {2, 2, 5}, {1, 2, 20}}, {1}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(findSecondarySensors(rigsOf(c.sensors), graphOf(c.nodes, c.edges)), c.secondary) << c.name;
}

// Two sensors of equal image size matched more across than inside form one group: the better
// band score (11 - the best band's place in the preference table, 0 when none is listed) anchors
// it. The better camera is the second, so a tie would anchor the first instead.
TEST(BundleHelpers, BandScoresFollowThePreferenceTable)
{
    const struct {
        std::vector<BandType> worse, better;
    } cases[] = {
        {{BandType::Nir}, {BandType::Panchromatic}},                // 10 < 11
        {{BandType::Green}, {BandType::Red, BandType::Nir}},       // 8 < 10, the best band counts
        {{BandType::Dsm}, {BandType::ThermalIr}},                  // 0 (not listed) < 1
        {{BandType::Red}, {BandType::Green}},                      // 6 < 8
    };
    for (const auto& c : cases) {
        std::map<uint64_t, corv::rig::Rig> rigs;
        uint64_t id = 1;
        for (const auto* bands : {&c.worse, &c.better}) {
            corv::rig::RigCamera camera;
            camera.hash = id;
            camera.rows = camera.cols = 10;
            for (const BandType t : *bands) camera.bands.emplace_back(t);
            corv::rig::Rig rig;
            rig.addCamera(camera);
            rigs.emplace(id * 10, rig);
            ++id;
        }
        // 20 edges across against 5 inside either sensor puts both in one group, which leaves the
        // choice of anchor to the band score.
        const auto graph = graphOf({1, 1, 2, 2}, {{1, 1, 5}, {2, 2, 5}, {1, 2, 20}});
        EXPECT_EQ(findSecondarySensors(rigs, graph), (std::set<uint64_t>{1})) << int(c.better.front());
    }
}

TEST(BundleHelpers, FeatureBandsOrderedByHowManyRigsOfferThem)
{
    std::vector<int> preference;
    for (const BandType t : corv::image::preferredBandTypes) preference.push_back(static_cast<int>(t));
    EXPECT_TRUE(featureBandOrder(preference, {}).empty());
    std::map<uint64_t, corv::rig::Rig> rigs;
    corv::rig::Rig first;
    corv::rig::RigCamera rgb;
    rgb.bands = {BandInfo(BandType::Red), BandInfo(BandType::Green), BandInfo(BandType::Blue)};
    first.addCamera(rgb);
    rigs.emplace(1, first);
    corv::rig::Rig second;
    // Four cameras with one band each, where the first rig has one camera with three bands: the
    // count is per rig, however the bands are spread over cameras.
    for (const BandType t : {BandType::GreenNarrow, BandType::RedNarrow, BandType::RedEdge, BandType::Nir})
    {
        corv::rig::RigCamera camera;
        // The band's number serves as hash, which gives the four cameras distinct hashes within
        // the rig.
        camera.hash = static_cast<uint64_t>(t);
        camera.bands = {BandInfo(t)};
        ASSERT_TRUE(second.addCamera(camera));
    }
    rigs.emplace(2, second);
    // The rigs carry seven different bands between them, yet six entries are expected, and not in
    // ascending order.
    EXPECT_EQ(featureBandOrder(preference, rigs), (std::vector<int>{5, 6, 1, 2, 3, 4}));
}

// Node positions through the projected system against PROJ's own cs2cs.
TEST(BundleHelpers, GraphGeometriesInWgs84AgainstCs2cs)
{
    if (!tillora::testing::hasCommand("cs2cs")) GTEST_SKIP() << "cs2cs is not installed";
    const corv::coordinates::ProjectedCoordinates utm("EPSG:32615");
    // Built before the ids are changed below, so the edge keeps the ends 0 and 1 that graphOf gave
    // it.
    corv::graph::ImageGraph graph = graphOf({1, 1}, {{1, 1, 1}});
    graph.node(0).position = Eigen::Vector3d(10, 20, 40);
    graph.node(1).position = Eigen::Vector3d(-15, 5, 40);
    graph.node(0).features.resize(3);
    // Capture keys that are not list positions: positions come from the node itself.
    graph.node(0).id = 70;
    graph.node(1).id = 71;
    graph.edges()[0].matches.resize(12);
    graph.edges()[0].measurements.resize(11);
    // Node positions are offsets from this point in the projected system: node 0 lies at
    // 576705.106 + 10 = 576715.106 east and 5188170.605 + 20 = 5188190.605 north, the pair handed
    // to cs2cs below.
    const Eigen::Vector3d origin(576705.106, 5188170.605, 198.553);
    corv::geometry::GeometryGroup<corv::coordinates::LatLng> group;
    group.appendPointGeometry({1, 2});  // new geometries follow those already there
    addGraphToGeometry(graph, origin, utm, group);
    // One point that was there before, two nodes, then one edge.
    ASSERT_EQ(group.size(), 4u);
    EXPECT_EQ(group[1].kind, corv::geometry::POINT);
    EXPECT_EQ(group[3].kind, corv::geometry::LINE);
    EXPECT_EQ(group[1].attributes.at("featuresCount").number, 3.0);
    EXPECT_EQ(group[1].attributes.at("id").number, 70.0);
    EXPECT_EQ(group[2].attributes.at("id").number, 71.0);
    EXPECT_EQ(group[3].attributes.at("matchesCount").number, 12.0);
    EXPECT_EQ(group[3].attributes.at("measurementsCount").number, 11.0);
    // EPSG:4326 puts latitude first, so the output is read as latitude, then longitude. Ten
    // decimals leave the printed rounding well below the 1e-8 degree tolerance.
    const auto out = tillora::testing::runCommandChecked("echo '576715.106 5188190.605' | cs2cs -f %.10f EPSG:32615 EPSG:4326");
    ASSERT_TRUE(out);
    std::istringstream in(*out);
    double lat = 0, lon = 0;
    in >> lat >> lon;
    EXPECT_NEAR(group[1].point.latitude, lat, 1e-8);
    EXPECT_NEAR(group[1].point.longitude, lon, 1e-8);
    // The edge's ends are still 0 and 1 while the nodes are now called 70 and 71, so this holds
    // only if ends are looked up by list position.
    EXPECT_EQ(group[3].parts[0].outer[0], group[1].point);
    EXPECT_EQ(group[3].parts[0].outer[1], group[2].point);
}
