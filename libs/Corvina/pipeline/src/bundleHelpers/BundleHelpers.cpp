/*
 * Connects the image graph with the camera rigs: it separates anchor sensors from secondary ones,
 * carries focal lengths from graph nodes into rigs and captures, orders band kinds by how many
 * rigs offer them, and exports the graph as points and lines. The functions do not call one
 * another and share no state; each works on its arguments alone. Where graph and rigs meet, a rig
 * camera's hash is matched against a node's sensorId.
 */
#include "pipeline/BundleHelpers.h"

#include "../checkedLookup.h"

#include "bundle/transformCameraParameters.h"
#include "image/BandType.h"
#include "utils/Graph.h"
#include "utils/Log.h"
#include "utils/parallelFor.h"

#include <algorithm>
#include <array>
#include <stdexcept>
#include <sstream>
#include <unordered_map>
#include <unordered_set>

namespace corv::pipeline {

namespace {

// An unordered pair of sensors; {a, a} for a sensor with itself.
struct SensorPair {
    uint64_t low, high;
    // Sorting the two makes (7, 3) and (3, 7) the same key, so an edge is counted alike in either
    // direction.
    SensorPair(uint64_t a, uint64_t b) : low(std::min(a, b)), high(std::max(a, b)) {}
    bool operator==(const SensorPair&) const = default;
};
struct SensorPairHash {
    size_t operator()(const SensorPair& p) const noexcept
    {
        // Only the low half is multiplied, as the product binds tighter than the exclusive or.
        // Without the factor, every pair of a sensor with itself would hash to 0 and share one
        // bucket.
        return std::hash<uint64_t>()(p.low) * 0x9e3779b97f4a7c15ULL ^ std::hash<uint64_t>()(p.high);
    }
};

std::string joined(const std::vector<uint64_t>& values)
{
    std::ostringstream out;
    out << "[";
    for (size_t i = 0; i < values.size(); ++i) out << (i ? ", " : "") << values[i];
    out << "]";
    return out.str();
}

// 11 - the position of the best band kind of the camera in the preference table; 0 when none is listed.
int32_t bandScore(const std::vector<image::BandInfo>& bands)
{
    const auto& table = image::preferredBandTypes;
    int32_t best = 0;
    for (const image::BandInfo& band : bands)
    {
        const auto it = std::find(table.begin(), table.end(), band.type);
        // The last listed kind still scores 1, which keeps it above a camera without any listed
        // kind.
        if (it != table.end()) best = std::max(best, static_cast<int32_t>(table.size() - (it - table.begin())));
    }
    return best;
}

} // namespace

// Links sensor a to b when a's images connect to b's at least as often as to each other, then
// groups mutually linked sensors into components. A component that reaches no other supplies one
// anchor; all remaining sensors are secondary. With 10 edges within a, 12 between a and b and 20
// within b, a links to b but not the reverse, so b is the anchor and a is secondary. With 11
// within b, both link and the scores decide.
std::set<uint64_t> findSecondarySensors(const std::map<uint64_t, rig::Rig>& rigs, const graph::ImageGraph& graph)
{
    std::vector<uint64_t> sensors;
    for (const auto& node : graph.nodes()) sensors.push_back(node.sensorId);
    std::sort(sensors.begin(), sensors.end());
    // unique removes only adjacent duplicates, hence the sort before it.
    sensors.erase(std::unique(sensors.begin(), sensors.end()), sensors.end());

    std::unordered_map<SensorPair, uint64_t, SensorPairHash> count;
    // Each edge adds one, however many matches it holds.
    for (const auto& edge : graph.edges())
        ++count[SensorPair(graph.node(edge.first).sensorId, graph.node(edge.second).sensorId)];
    // A pair without edges counts as 0. The value is a double so that the ratio logged below does
    // not become an integer division by zero.
    const auto countOf = [&count](uint64_t a, uint64_t b) {
        const auto it = count.find(SensorPair(a, b));
        return it == count.end() ? 0.0 : static_cast<double>(it->second);
    };
    utils::DirectedGraph links;
    for (const uint64_t a : sensors)
    {
        auto& targets = links[a];
        for (const uint64_t b : sensors)
        {
            CORV_LOG(log::Debug) << a << " -> " << b << ": " << countOf(a, b) / countOf(a, a);
            // Comparing counts instead of the ratio also covers a sensor with no edges among its
            // own images: 0 >= 0 holds, so it links to every sensor.
            if (a == b || countOf(a, b) >= countOf(a, a)) targets.insert(b);
        }
    }
    const utils::ComponentList components = utils::stronglyConnectedComponents(links);
    const utils::DirectedGraph dominating = utils::componentLinks(links, components);

    std::unordered_map<uint64_t, std::pair<int64_t, int32_t>> scores;
    // Pairs compare by pixel count first, and the band score matters only between cameras of equal
    // size.
    for (const auto& [id, rig] : rigs)
        for (const rig::RigCamera& camera : rig.cameras())
            scores[camera.hash] = {camera.rows * camera.cols, bandScore(camera.bands)};

    std::vector<uint64_t> anchors;
    for (const auto& members : components)
    {
        const auto& reached = dominating.at(members.front());
        std::vector<uint64_t> sortedReached(reached.begin(), reached.end());
        std::sort(sortedReached.begin(), sortedReached.end());
        CORV_LOG(log::Debug) << "component " << joined(members) << " is dominated by " << joined(sortedReached);
        // Reaching a second component means this one is dominated, so it supplies no anchor.
        if (reached.size() >= 2) continue;
        uint64_t anchor = members.front();
        // Scores are looked up only when there is a choice. A lone sensor may therefore be absent
        // from the rigs, whereas in a larger component a member without a score makes at() throw.
        if (members.size() > 1)
        {
            auto best = scores.at(anchor);
            // The strict comparison keeps the earlier member on a tie.
            for (const uint64_t m : members)
                if (scores.at(m) > best)
                {
                    best = scores.at(m);
                    anchor = m;
                }
        }
        CORV_LOG(log::Debug) << "choosing anchor " << anchor;
        anchors.push_back(anchor);
    }
    CORV_LOG(log::Debug) << "anchors are " << joined(anchors);
    std::set<uint64_t> secondary;
    for (const uint64_t s : sensors)
        if (std::find(anchors.begin(), anchors.end(), s) == anchors.end()) secondary.insert(s);
    CORV_LOG(log::Debug) << "secondary sensors: " << joined(std::vector<uint64_t>(secondary.begin(), secondary.end()));
    return secondary;
}

// Scales all cameras of a rig by one factor, the graph node's focal length over that of its
// capture, then passes the new internals to every capture of the rig. A node at 4040 against a
// capture at 4000 gives 1.01.
void updateRigFocalLengths(std::map<uint64_t, rig::Rig>& rigs, const graph::ImageGraph& graph, CameraMap& cameras,
                           std::uint64_t threads)
{
    for (auto& [rigId, rig] : rigs) {
        std::set<std::uint64_t> ids;
        for (const auto& camera : rig.cameras()) ids.insert(camera.hash);
        const graph::NodePayload* node = nullptr;
        for (const auto& candidate : graph.nodes())
            if (candidate.enabled && ids.count(candidate.sensorId)) {
                // The first enabled node from any of the rig's sensors speaks for the whole rig; a
                // rig without one is left as it is.
                node = &candidate;
                break;
            }
        if (!node) continue;
        const auto& capture = checkedAt(cameras, node->id);
        const double factor = static_cast<double>(node->focalLength) / capture->focalLength();
        // Compared in single precision, so that a factor such as 1.00000001, which rounds to 1,
        // does not trigger an update.
        if (static_cast<float>(factor) == 1.0f) {
            CORV_LOG(corv::log::Debug) << "focal length for rig " << rigId << " unchanged";
            continue;
        }
        CORV_LOG(corv::log::Debug) << "focal length " << capture->focalLength() << " -> " << node->focalLength;
        CORV_LOG(corv::log::Info) << "adjusting rig " << rigId << " focal lengths by factor " << factor;
        std::vector<geocamera::CameraInternals> internals;
        for (const auto& camera : rig.cameras()) {
            // The scaled copy goes in as the last argument, next to the unscaled internals; the
            // mapping passed along divides points by the same factor.
            geocamera::CameraInternals start = camera.internals;
            start.focalLength *= factor;
            const std::array<std::int64_t, 2> size{camera.rows, camera.cols};
            internals.push_back(bundle::transformCameraParameters(
                camera.kind, camera.internals, size.data(),
                [factor](const Eigen::Vector2d& p) { return Eigen::Vector2d(p * (1.0 / factor)); }, start));
        }
        // Rotations and translations are handed back unchanged; the internals must follow the
        // order of rig.cameras().
        rig.setCameraParameters(rig.relativeRotations(), rig.relativeTranslations(), internals);
        // Read after the rig's update, so that the captures receive the size belonging to the new
        // internals.
        const auto [width, height] = rig.virtualImageSize();
        std::vector<geocamera::GeolocatedCamera*> captures;
        for (auto& [index, c] : cameras)
            if (c && c->rigId() == rigId) captures.push_back(c.get());
        const rig::Rig& updated = rig;
        // The workers share the rig only through a const reference, and each call writes to its
        // own capture.
        utils::parallelForEach({}, threads, captures, [&](geocamera::GeolocatedCamera* c) {
            std::vector<geocamera::PlacedRigCamera> records = c->cameras();
            // Records and rig cameras are paired by index below, so differing counts would mix up
            // cameras or read past the end.
            if (records.size() != updated.cameras().size())
                throw std::logic_error("geometries.size() != rig.getRigCameras.size()");
            for (std::size_t i = 0; i < records.size(); ++i) records[i].internals = updated.cameras()[i].internals;
            c->setBands(records, static_cast<std::int64_t>(height), static_cast<std::int64_t>(width));
        });
    }
}

// Orders the preferred kinds by the number of rigs in which some camera picks them, most first. If
// A is picked in one rig and B in two, the preference A, B becomes B, A. Kinds picked in no rig
// are dropped, so without rigs the result is empty.
std::vector<int> featureBandOrder(const std::vector<int>& preference, const std::map<uint64_t, rig::Rig>& rigs)
{
    std::vector<image::BandType> types;
    for (const int kind : preference) types.push_back(static_cast<image::BandType>(kind));
    std::vector<std::unordered_set<std::string>> names;
    for (const auto& [id, rig] : rigs)
    {
        // One set per rig, so several cameras picking the same kind still count as one rig.
        auto& set = names.emplace_back();
        for (const rig::RigCamera& camera : rig.cameras())
        {
            // An index at or past the end means the camera has none of the preferred kinds.
            const size_t picked = image::firstBandOfTypes(camera.bands, types);
            if (picked < camera.bands.size()) set.insert(image::bandTypeName(camera.bands[picked].type));
        }
    }
    // The descending key order puts the most widespread kinds first; within a bucket, kinds keep
    // their order of preference.
    std::map<size_t, std::vector<int>, std::greater<>> buckets;
    for (const int kind : preference)
    {
        const std::string name = image::bandTypeName(static_cast<image::BandType>(kind));
        const auto n = static_cast<size_t>(
            std::count_if(names.begin(), names.end(), [&name](const auto& set) { return set.count(name) > 0; }));
        if (n > 0) buckets[n].push_back(kind);
    }
    std::vector<int> order;
    for (const auto& [n, kinds] : buckets) order.insert(order.end(), kinds.begin(), kinds.end());
    return order;
}

// Appends one point per node and one line per edge to whatever the group already holds. Node
// positions are relative to origin, which is added back before the conversion to latitude and
// longitude; the height is not used.
void addGraphToGeometry(const graph::ImageGraph& graph, const Eigen::Vector3d& origin,
                        const coordinates::ProjectedCoordinates& coordinates,
                        geometry::GeometryGroup<coordinates::LatLng>& group)
{
    group.reserve(group.size() + graph.nodeCount());
    const auto toLatLng = [&](const graph::NodePayload& node) {
        const Eigen::Vector3d& p = node.position;
        return coordinates.metersToLatLng(Eigen::Vector2d(p.x() + origin.x(), p.y() + origin.y()));
    };
    for (const auto& node : graph.nodes())
    {
        // A node's identifier is its capture key, not its place in the node list.
        const size_t index = group.appendPointGeometry(toLatLng(node));
        group.setGeometryAttribute(index, "id", static_cast<double>(node.id));
        group.setGeometryAttribute(index, "featuresCount", static_cast<double>(node.features.size()));
    }
    for (const auto& edge : graph.edges())
    {
        // Edges name their ends by node identifier, so both positions are looked up through the
        // graph instead of through the point indices returned above.
        const size_t index = group.appendLineGeometry({toLatLng(graph.node(edge.first)), toLatLng(graph.node(edge.second))});
        group.setGeometryAttribute(index, "id", static_cast<double>(edge.id));
        group.setGeometryAttribute(index, "measurementsCount", static_cast<double>(edge.measurements.size()));
        group.setGeometryAttribute(index, "matchesCount", static_cast<double>(edge.matches.size()));
    }
}

} // namespace corv::pipeline
