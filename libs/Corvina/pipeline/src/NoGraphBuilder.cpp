/*
 * Finds which nodes lie near each other on the plane and estimates the homography between matched
 * pairs. For neighbours, one position index is built per camera model, then each node is searched
 * in its own group first and in the other groups after that, on several threads if asked for. For
 * pairs, matches become point samples, RANSAC fits a HomographyModel to them, and the result is
 * stored as a calibrated homography with its inlier matches.
 */
#include "pipeline/NeighbourSearch.h"

#include "flatearth/GroundPlane.h"
#include "pipeline/FeatureMatcher.h"
#include "pipeline/PointIndex.h"
#include "utils/Log.h"

#include <Eigen/Dense>

#include <cmath>
#include <exception>
#include <limits>
#include <map>
#include <mutex>
#include <random>
#include <stdexcept>
#include <thread>

namespace corv::pipeline {
namespace {

using GroupIndex = PointIndex<128>;

// Unit directions whose dot product reaches this value are at most 15 degrees apart and count as
// the same direction.
constexpr double cos15 = 0.96592582628906831; // cos(0.2617993877991494)

// Nearest nodes of one group around a position, in distinct directions with distance cut-offs.
std::vector<std::uint64_t> groupNeighbours(GroupIndex::Searcher& searcher, const std::vector<PlanarNode>& nodes,
                                           std::uint64_t node)
{
    std::vector<std::uint64_t> accepted;
    accepted.reserve(8);
    std::vector<Eigen::Vector2d> directions;
    double cut = std::numeric_limits<double>::max();
    double second = 0.0;
    const auto& candidates = searcher.query({nodes[node].x, nodes[node].y}, GroupIndex::kNoBound, 36);
    for (const auto& [d, index] : candidates) {
        if (index == node)
            continue;
        // Ending the scan here, not just skipping the candidate, relies on the candidates arriving
        // in order of increasing distance.
        if (d > cut)
            break;
        Eigen::Vector2d v(nodes[index].x - nodes[node].x, nodes[index].y - nodes[node].y);
        const double length = v.norm();
        // A node at the same position has no direction. Its vector stays zero, which avoids a
        // division by zero and gives a dot product of 0 with every other direction, so it is never
        // similar to one.
        if (length != 0.0)
            v /= length;
        bool similar = false;
        for (const auto& u : directions)
            similar = similar || v.dot(u) >= cos15;
        if (similar)
            continue;
        accepted.push_back(index);
        directions.push_back(v);
        // The distances act as squared ones, so the factor 100 means ten times the length. With
        // accepted distances 4, 9 and 16 the cut is first 400, then 1.44 * (9 + 16) = 36, that is
        // a length of 6. Later neighbours leave it unchanged.
        if (accepted.size() == 1)
            cut = 100.0 * d;
        else if (accepted.size() == 2)
            second = d;
        else if (accepted.size() == 3)
            cut = 1.44 * (second + d);
    }
    return accepted;
}

double squaredDistance(const PlanarNode& a, const PlanarNode& b)
{
    return (a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y);
}

// Takes both the fixed-size array of a minimal sample and the vector used for a refit.
template <class Samples>
std::vector<HomographyPointPair> homographyPairs(const Samples& samples)
{
    std::vector<HomographyPointPair> pairs;
    pairs.reserve(samples.size());
    for (const auto& p : samples)
        pairs.push_back({{p.x1, p.y1}, {p.x2, p.y2}});
    return pairs;
}

} // namespace


void HomographyModel::minimalFit(const std::array<Sample, kSampleSize>& samples)
{
    // A set the fit refuses (a degenerate sample) gives no hypothesis: its NaN transform finds no
    // inlier.
    if (!estimateHomography(homographyPairs(samples), transform)) {
        // Both matrices are overwritten, so nothing of an earlier hypothesis stays behind in the
        // transform. Comparisons with NaN are false, which is what makes the inlier tests fail.
        transform.matrix.setConstant(std::numeric_limits<double>::quiet_NaN());
        transform.inverse = transform.matrix;
    }
}

// Too few samples cannot determine a homography, so the current transform is then kept.
void HomographyModel::fit(const std::vector<Sample>& samples)
{
    if (samples.size() < kSampleSize)
        return;
    estimateHomography(homographyPairs(samples), transform);
}

// The transfer error is compared with the squared threshold, and an error equal to the limit still
// counts as an inlier. The score's error is the mean of the squared errors of the inliers: errors
// 1 and 3 give (1 + 9) / 2 = 5.
fitting::Score HomographyModel::score(const std::vector<Sample>& samples, double threshold,
                                      std::vector<bool>& mask) const
{
    const double limit = threshold * threshold;
    // The mask is filled only if the caller sized it for all samples; a shorter one, such as an
    // empty vector, is left alone.
    const bool writeMask = mask.size() >= samples.size();
    fitting::Score result{0, 0.0};
    for (std::size_t k = 0; k < samples.size(); ++k) {
        const double e = symmetricTransferError(transform, samples[k]);
        const bool inlier = e <= limit;
        if (writeMask)
            mask[k] = inlier;
        if (inlier) {
            ++result.inliers;
            result.error += e * e;
        }
    }
    // No inlier: a NaN error, so such a hypothesis never replaces the starting one.
    result.error /= static_cast<double>(result.inliers);
    return result;
}

// Uses the same limit and the same inclusive comparison as score, so for one transform and
// threshold the list is as long as the inlier count there.
std::vector<std::uint64_t> HomographyModel::inlierIndices(const std::vector<Sample>& samples,
                                                          double threshold) const
{
    const double limit = threshold * threshold;
    std::vector<std::uint64_t> out;
    for (std::size_t k = 0; k < samples.size(); ++k)
        if (symmetricTransferError(transform, samples[k]) <= limit)
            out.push_back(k);
    return out;
}

// Checks a candidate against the points already drawn, in both images, because points that
// coincide or lie on one line in either image make the sample degenerate.
bool HomographyModel::isValidSample(const std::vector<Sample>& samples, const std::vector<std::uint64_t>& accepted,
                                    std::uint64_t candidate) const
{
    const auto point = [&](std::uint64_t i, int image) {
        const auto& s = samples[i];
        return image == 0 ? Eigen::Vector2d(s.x1, s.y1) : Eigen::Vector2d(s.x2, s.y2);
    };
    for (int image = 0; image < 2; ++image) {
        const Eigen::Vector2d c = point(candidate, image);
        for (const auto i : accepted)
            if ((point(i, image) - c).squaredNorm() < 1e-10)
                return false;
        for (std::size_t a = 0; a < accepted.size(); ++a)
            for (std::size_t b = a + 1; b < accepted.size(); ++b) {
                const Eigen::Vector2d pa = point(accepted[a], image);
                const Eigen::Vector2d u = pa - point(accepted[b], image);
                const Eigen::Vector2d v = pa - c;
                // This is the squared cross product of u and v, which is 0 when the three points
                // lie on a line. For u = (1, 0), v = (0, 1) gives 1 and passes, while v = (2, 0)
                // gives 1 * 4 - 4 = 0 and is refused.
                const double cross = u.squaredNorm() * v.squaredNorm() - u.dot(v) * u.dot(v);
                if (cross < 1e-6)
                    return false;
            }
    }
    return true;
}

namespace {

// One index per camera model: the node positions, the node index as payload. Ordered by key, not
// hashed: the other groups are then visited in the same order on every run, so the same photos
// give the same neighbour lists and the same map.
std::map<std::uint64_t, GroupIndex> buildPositionIndex(const std::vector<PlanarNode>& nodes)
{
    std::map<std::uint64_t, GroupIndex> groups;
    for (std::uint64_t i = 0; i < nodes.size(); ++i)
        groups[nodes[i].cameraModel].insert(nodes[i].x, nodes[i].y, i, false);
    // Has to run after the last insertion and before a Searcher is built on the index.
    for (auto& [key, index] : groups)
        index.finishSplits();
    return groups;
}

using Searchers = std::map<std::uint64_t, GroupIndex::Searcher>;

// The node's neighbours in its own camera model's index, then those reached in every other one.
std::vector<std::uint64_t> nodeNeighbours(Searchers& searchers, const std::vector<PlanarNode>& nodes,
                                          std::uint64_t node)
{
    const auto own = searchers.find(nodes[node].cameraModel);
    // Cannot happen while the searchers come from the same nodes, because each node was inserted
    // under its own camera model.
    if (own == searchers.end())
        throw std::out_of_range("key was not found in unordered_node_map");
    auto list = groupNeighbours(own->second, nodes, node);
    // Without a neighbour in its own group there is no distance to judge the other groups by, and
    // front() on an empty list would be undefined. Such a node ends with an empty list.
    if (list.empty())
        return list;
    const double first = squaredDistance(nodes[node], nodes[list.front()]);
    const double last = squaredDistance(nodes[node], nodes[list.back()]);
    for (auto& [key, searcher] : searchers) {
        if (key == nodes[node].cameraModel)
            continue;
        // Another group contributes only if it has a node within the distance of the farthest
        // neighbour accepted in the own group.
        const auto& nearest = searcher.query({nodes[node].x, nodes[node].y}, last, 1);
        if (nearest.empty())
            continue;
        // Copied by value, because groupNeighbours below queries the same searcher again and could
        // replace what nearest refers to.
        const auto [d, q] = nearest.front();
        // On squared distances 0.04 is a fifth of the length: with the nearest own neighbour 10
        // away, a node less than 2 away counts as the same spot. The search then starts from q,
        // which has to be added by hand as groupNeighbours skips its own centre. Started from the
        // node itself, it would accept q first and let that tiny distance set the cut.
        if (d < 0.04 * first) {
            list.push_back(q);
            const auto more = groupNeighbours(searcher, nodes, q);
            list.insert(list.end(), more.begin(), more.end());
        } else {
            const auto more = groupNeighbours(searcher, nodes, node);
            list.insert(list.end(), more.begin(), more.end());
        }
    }
    return list;
}

} // namespace

std::vector<std::vector<std::uint64_t>> computeNeighbours(const std::vector<PlanarNode>& nodes,
                                                          std::size_t threadCount)
{
    const std::map<std::uint64_t, GroupIndex> groups = buildPositionIndex(nodes);
    std::vector<std::vector<std::uint64_t>> result(nodes.size());
    // Each worker gets its own searchers, as a query needs a mutable one; the indexes beneath are
    // shared and only read.
    const auto makeSearchers = [&] {
        Searchers searchers;
        for (const auto& [key, index] : groups)
            searchers.emplace(key, GroupIndex::Searcher(index));
        return searchers;
    };
    const auto neighboursOf = [&](Searchers& searchers, std::uint64_t node) {
        return nodeNeighbours(searchers, nodes, node);
    };

    // There are never more threads than nodes. A thread count of 0 or 1 runs on the calling
    // thread.
    const std::size_t workers = std::min(threadCount, nodes.size());
    if (workers < 2) {
        auto searchers = makeSearchers();
        for (std::uint64_t i = 0; i < nodes.size(); ++i)
            result[i] = neighboursOf(searchers, i);
        return result;
    }
    std::mutex mutex;
    std::exception_ptr error;
    std::uint64_t cursor = 0;
    std::vector<std::thread> threads;
    threads.reserve(workers);
    for (std::size_t w = 0; w < workers; ++w)
        threads.emplace_back([&] {
            // The mutex guards cursor and error, and it is held whenever the loop condition is
            // checked. It is released only while neighbours are computed; writing the result then
            // needs no lock because each node index is handed out once.
            std::unique_lock lock(mutex);
            auto searchers = makeSearchers();
            while (cursor < nodes.size()) {
                const std::uint64_t node = cursor++;
                lock.unlock();
                try {
                    result[node] = neighboursOf(searchers, node);
                } catch (...) {
                    // An exception leaving the thread function would end the program, so the first
                    // one is kept for the caller. Moving the cursor to the end makes the other
                    // workers stop after their current node, and continue returns to the loop
                    // condition with the lock held, as it expects.
                    lock.lock();
                    if (!error)
                        error = std::current_exception();
                    cursor = nodes.size();
                    continue;
                }
                lock.lock();
            }
        });
    // All threads are joined before rethrowing, since destroying a joinable std::thread terminates
    // the program.
    for (auto& t : threads)
        t.join();
    if (error)
        std::rethrow_exception(error);
    return result;
}

namespace {

// These two overloads give both match types one shape, which lets a single template serve both.
std::pair<std::int64_t, std::int64_t> indices(const features::BinaryFeatureMatch& m) { return {m.first, m.second}; }
std::pair<std::int64_t, std::int64_t> indices(const Match& m) { return {m.index1, m.index2}; }

// Returns false, with relation untouched, for fewer than 10 matches. Otherwise it returns true
// even if no homography was found; an empty inlierMatches tells that case apart.
template <class M>
bool relationFromMatches(const std::vector<M>& matches, const RelationNode& a, const RelationNode& b,
                         PairRelation& relation)
{
    if (matches.size() < 10) {
        CORV_LOG(log::Info) << "Unable to find matches";
        return false;
    }
    // Falls back to the feature's scale when the node has no uncertainties. If it has them, there
    // must be one per feature, as the feature index is used directly.
    const auto uncertainty = [](const RelationNode& n, std::int64_t i) {
        const auto k = static_cast<std::size_t>(i);
        return n.uncertainties && !n.uncertainties->empty() ? (*n.uncertainties)[k] : (*n.features)[k].scale;
    };
    std::vector<fitting::PointPair> samples;
    samples.reserve(matches.size());
    double sum = 0.0;
    for (const auto& m : matches) {
        const auto [ia, ib] = indices(m);
        const auto& fa = (*a.features)[static_cast<std::size_t>(ia)];
        const auto& fb = (*b.features)[static_cast<std::size_t>(ib)];
        samples.push_back({fa.x, fa.y, fb.x, fb.y});
        sum += uncertainty(a, ia) + uncertainty(b, ib);
    }
    // Averages over both features of each match: 10 matches with uncertainties 2 and 4 give 60 /
    // 20 = 3, and so an inlier threshold of 9 pixels below.
    const double u = sum / (2.0 * static_cast<double>(matches.size()));
    CORV_LOG(log::Debug) << "Average uncertainty is " << u << " pixels.";

    // The fixed seed makes the same matches draw the same random numbers on every run.
    std::mt19937 generator(0);
    HomographyModel model;
    std::vector<std::uint64_t> inliers;
    const bool ok = fitting::Ransac<HomographyModel>::run(generator, model, samples, 3.0 * u, inliers,
                                                          fitting::RefinementMode::LocalOptimization, true,
                                                          0.995, 20, 1500);
    Eigen::Matrix3d h = Eigen::Matrix3d::Identity();
    if (ok && inliers.size() >= 20) {
        h = model.transform.matrix;
    } else {
        CORV_LOG(log::Info) << "Unable to find homography from RANSAC from " << matches.size() << " matches";
        // Inliers of a rejected fit are dropped, so the list never accompanies the identity used
        // in its place.
        inliers.clear();
    }
    relation.homography = flatearth::calibratedHomography(h, a.focalLength, b.focalLength, {a.halfWidth, a.halfHeight},
                                               {b.halfWidth, b.halfHeight});
    relation.inlierMatches.clear();
    for (const auto i : inliers)
        relation.inlierMatches.emplace_back(indices(matches[i]));
    relation.matches.clear();
    relation.matches.reserve(matches.size());
    for (const auto& m : matches)
        relation.matches.emplace_back(indices(m));
    return true;
}

} // namespace

bool estimatePairRelation(const std::vector<features::BinaryFeatureMatch>& matches, const RelationNode& a,
                          const RelationNode& b, PairRelation& relation)
{
    return relationFromMatches(matches, a, b, relation);
}

bool estimatePairRelation(const std::vector<Match>& matches, const RelationNode& a, const RelationNode& b,
                          PairRelation& relation)
{
    return relationFromMatches(matches, a, b, relation);
}

} // namespace corv::pipeline
