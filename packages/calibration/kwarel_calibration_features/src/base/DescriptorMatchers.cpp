/*
 * Finds matching rows between two descriptor matrices, either by a distance bound with a
 * nearest-to-second-nearest ratio test or as plain mutual nearest neighbours. The ratio matchers
 * compute the distances of one query row at a time, reduce them to the two nearest rows, and keep
 * or reject the match. With the cross-check on, the chosen target rows are then searched in the
 * other direction, and only pairs that choose each other remain. The GPU matcher applies the same
 * rule to distances from the device and hands the whole job to the CPU matcher when its inputs do
 * not suit or a device call fails.
 */
#include "kwarel_calibration_features/DescriptorMatchers.h"

#include "FloatCandidates.h"
#include "SquaredDistance.h"
#include "kwarel_calibration_features/GpuApi.h"
#include "kwarel_calibration_imageprocessing/ThreadBudget.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <optional>
#include <stdexcept>
#include <type_traits>
#include <unordered_map>

namespace kwarel::calibration {

namespace {

// Query rows per parallel task. With 1000 binary queries there are two tasks, rows 0 to 727 and
// 728 to 999. The float value applies to the full scan, not to the candidate search.
constexpr std::int64_t kBinaryBlock = 728;
constexpr std::int64_t kFloatBlock = 8;

// The processor is asked once, at the first call; later calls return the stored answer.
bool cpuHasPopcount()
{
    static const bool has = [] {
        __builtin_cpu_init();
        return __builtin_cpu_supports("popcnt") != 0;
    }();
    return has;
}

// Bit count without the popcount instruction, adding up neighbouring fields of 2, 4 and 8 bits. A
// byte 0xFF becomes 0xAA (four pairs of 2), then 0x44 (two halves of 4), then 0x08. The
// multiplication sums the eight bytes into the top one.
std::uint32_t swarCount(std::uint64_t v)
{
    v = v - ((v >> 1) & 0x5555555555555555ull);
    v = (v & 0x3333333333333333ull) + ((v >> 2) & 0x3333333333333333ull);
    v = (v + (v >> 4)) & 0x0f0f0f0f0f0f0f0full;
    return static_cast<std::uint32_t>((v * 0x0101010101010101ull) >> 56);
}

// The distances of one row to every row of `other`, a whole row per call: a popcount instruction
// only inlines into code built for it, and a call per pair of rows cost more than the count.
template <int Words>
void hammingRowSwar(const std::uint64_t* a, const DescMat& other, std::uint32_t* out)
{
    for (std::int64_t j = 0; j < other.rows; ++j) {
        const std::uint64_t* b = other.row(j);
        std::uint32_t d = 0;
        for (int k = 0; k < Words; ++k)
            d += swarCount(a[k] ^ b[k]);
        out[j] = d;
    }
}

// The hardware count over the row's own width: a fixed two-word count would read past the end of
// one-word rows and leave the words beyond the second of wider rows uncounted (wrong matches).
template <int Words>
__attribute__((target("popcnt"))) void hammingRowHw(const std::uint64_t* a, const DescMat& other, std::uint32_t* out)
{
    for (std::int64_t j = 0; j < other.rows; ++j) {
        const std::uint64_t* b = other.row(j);
        std::uint32_t d = 0;
        for (int k = 0; k < Words; ++k)
            d += static_cast<std::uint32_t>(__builtin_popcountll(a[k] ^ b[k]));
        out[j] = d;
    }
}


// The two nearest rows seen so far of one query, offered in scan order, and the selection rule
// on them: the nearest within the bound, its ratio to the second below the fraction.
template <class D>
struct NearestTwo {
    // With a single candidate the second distance stays at the largest value of D, so the ratio is
    // close to 0 and the match passes the ratio test whenever it lies within the distance bound.
    D best = std::numeric_limits<D>::max();
    D second = std::numeric_limits<D>::max();
    std::int64_t bestIndex = -1;

    // Takes row j at distance d; false when the scan may end (a second nearest at distance 0).
    bool offer(D d, std::int64_t j)
    {
        // Written as a negation so that a NaN distance is skipped too. A distance equal to the
        // second is also passed over, since it would change nothing.
        if (!(d < second))
            return true;
        if (d < best) {
            // The old nearest must move to second place before it is overwritten. Distances 30,
            // 20, 25 leave best 20 and second 25.
            second = best;
            best = d;
            bestIndex = j;
            return true;
        }
        // A distance equal to the best lands here, so the earlier row stays the nearest and the
        // ratio becomes 1.
        second = d;
        // The second is never smaller than the best, so a second of 0 means two exact hits. The
        // result is then no match whatever follows, and the scan can end: 0, 5, 0 stops at the
        // third row.
        return !(d == D(0));
    }

    std::optional<DescriptorMatch> result(std::uint32_t query, D maxDistance, float fraction) const
    {
        // Excluding a second distance of 0 also keeps the division below from being 0 / 0.
        if (bestIndex < 0 || !(best <= maxDistance) || second == D(0))
            return std::nullopt;
        // A best of 20 and a second of 40 give ratio 0.5. With a fraction of 0.8 the match is kept
        // with score 0.5; a second of 24 gives about 0.83 and no match. Larger scores thus mean
        // clearer matches.
        const float ratio = static_cast<float>(best) / static_cast<float>(second);
        if (!(ratio < fraction))
            return std::nullopt;
        return DescriptorMatch{query, static_cast<std::uint32_t>(bestIndex), 1.0f - ratio};
    }
};

// The selection rule for one query over the candidate rows rowOf(0) .. rowOf(count - 1), in that order.
template <class D, class Dist, class Row>
std::optional<DescriptorMatch> bestMatchAmong(std::uint32_t query, std::int64_t count, D maxDistance, float fraction,
                                              Dist&& distance, Row&& rowOf)
{
    NearestTwo<D> nearest;
    for (std::int64_t t = 0; t < count; ++t) {
        const std::int64_t j = rowOf(t);
        if (!nearest.offer(distance(j), j))
            break;
    }
    return nearest.result(query, maxDistance, fraction);
}

// The rule over all candidate rows.
template <class D, class Dist>
std::optional<DescriptorMatch> bestMatch(std::uint32_t query, std::int64_t candidates, D maxDistance, float fraction,
                                         Dist&& distance)
{
    return bestMatchAmong<D>(query, candidates, maxDistance, fraction, distance, [](std::int64_t t) { return t; });
}

// The rule of bestMatchAmong over a whole row of integer distances, in the same order: the
// second-best only falls as the scan goes, so a group of rows none of which is below it at the
// group's start holds nothing the rule would take, and is passed over in one vector comparison.
std::optional<DescriptorMatch> bestMatchInRow(std::uint32_t query, const std::uint32_t* row, std::int64_t count,
                                              std::uint32_t maxDistance, float fraction)
{
    constexpr std::int64_t kGroup = 16;
    NearestTwo<std::uint32_t> nearest;
    std::int64_t j = 0;
    bool stopped = false;
    while (j < count && !stopped) {
        const std::int64_t end = std::min(count, j + kGroup);
        // Only full groups are tested ahead; a shorter tail goes straight to offer. For 40 rows,
        // the groups 0 to 15 and 16 to 31 are tested and rows 32 to 39 are offered one by one.
        if (end - j == kGroup) {
            bool any = false;
            // The second-best is not updated inside this loop, so the test may let through rows
            // that no longer qualify once the group is scanned. That costs time only, because
            // offer checks each row again.
            for (std::int64_t k = 0; k < kGroup; ++k)
                any |= row[j + k] < nearest.second;
            if (!any) {
                j = end;
                continue;
            }
        }
        for (; j < end && !stopped; ++j)
            stopped = !nearest.offer(row[j], j);
    }
    return nearest.result(query, maxDistance, fraction);
}

template <class D>
std::optional<DescriptorMatch> bestMatchOfRow(std::uint32_t query, const std::vector<D>& row, D maxDistance,
                                              float fraction)
{
    // The number of candidates is the size of the row buffer, so the buffer must have exactly one
    // entry per row of the other matrix.
    if constexpr (std::is_same_v<D, std::uint32_t>) {
        return bestMatchInRow(query, row.data(), static_cast<std::int64_t>(row.size()), maxDistance, fraction);
    } else {
        return bestMatch<D>(query, static_cast<std::int64_t>(row.size()), maxDistance, fraction,
                            [&](std::int64_t j) { return row[static_cast<std::size_t>(j)]; });
    }
}

// body(begin, end) over consecutive ranges of [0, count) of `block` rows, in parallel when the work
// (count x other rows) is large enough.
template <class Body>
void forBlocks(std::int64_t count, std::int64_t block, std::int64_t work, Body&& body)
{
    // Rounded up so that a partial last block gets its own task; a count of 0 gives no task.
    const std::int64_t blocks = (count + block - 1) / block;
    // The bodies may run at the same time, so each must write only to entries belonging to its own
    // range. The limit is exclusive: 1024 x 1024 rows make exactly 2^20 and still pass 1 as the
    // last argument.
    parallelTasks(
        static_cast<std::size_t>(blocks),
        [&](std::size_t b) {
            const auto begin = static_cast<std::int64_t>(b) * block;
            body(begin, std::min(count, begin + block));
        },
        work > (1 << 20) ? ~0u : 1u);
}

// Drops the forward matches whose target does not choose the same row back.
void keepMutual(std::vector<std::optional<DescriptorMatch>>& forward,
                const std::vector<std::optional<DescriptorMatch>>& reverse)
{
    // The two lists are indexed by opposite sides: forward by rows of the first matrix, reverse by
    // rows of the second. If forward[3] chose row 7, then reverse[7] must hold a match whose
    // second is 3. A target whose own search failed the distance or ratio test drops the match as
    // well.
    for (auto& m : forward) {
        if (!m)
            continue;
        const auto& r = reverse[m->second];
        if (!r || r->second != m->first)
            m.reset();
    }
}

// Replaces the contents of result and keeps the matches in query order, at most one per row of the
// first matrix.
void collect(const std::vector<std::optional<DescriptorMatch>>& forward, std::vector<DescriptorMatch>& result)
{
    result.clear();
    for (const auto& m : forward)
        if (m)
            result.push_back(*m);
}

// Rows of the second matrix chosen by some forward match, increasing.
std::vector<std::uint32_t> chosenTargets(const std::vector<std::optional<DescriptorMatch>>& forward,
                                         std::int64_t rowsB)
{
    // Marking the rows first removes repeats, so a target chosen by several queries is searched
    // back only once. Forward matches to rows 7, 3 and 7 give 3, 7.
    std::vector<std::uint8_t> needed(static_cast<std::size_t>(rowsB), 0);
    for (const auto& m : forward)
        if (m)
            needed[m->second] = 1;
    std::vector<std::uint32_t> rows;
    for (std::size_t j = 0; j < needed.size(); ++j)
        if (needed[j])
            rows.push_back(static_cast<std::uint32_t>(j));
    return rows;
}

// `distances(query, reversed, out)` writes the distances of row `query` of A (of B when reversed)
// to every row of the other matrix into out.
template <class D, class RowDistances>
void forwardAndCross(std::int64_t rowsA, std::int64_t rowsB, std::int64_t block, D maxDistance, float fraction,
                     bool cross, RowDistances&& distances, std::vector<DescriptorMatch>& result)
{
    std::vector<std::optional<DescriptorMatch>> forward(static_cast<std::size_t>(rowsA));
    forBlocks(rowsA, block, rowsA * rowsB, [&](std::int64_t begin, std::int64_t end) {
        // Each task has its own distance buffer, reused for its queries, so tasks share nothing
        // they write except separate entries of forward.
        std::vector<D> row(static_cast<std::size_t>(rowsB));
        for (std::int64_t i = begin; i < end; ++i) {
            distances(i, false, row.data());
            forward[static_cast<std::size_t>(i)] =
                bestMatchOfRow<D>(static_cast<std::uint32_t>(i), row, maxDistance, fraction);
        }
    });
    if (cross) {
        // Reverse result of every needed target row, computed once each.
        const std::vector<std::uint32_t> targets = chosenTargets(forward, rowsB);
        // Sized for all rows of the second matrix so that it can be indexed by row number. Rows
        // that were not chosen stay empty, and keepMutual does not read them.
        std::vector<std::optional<DescriptorMatch>> reverse(static_cast<std::size_t>(rowsB));
        forBlocks(static_cast<std::int64_t>(targets.size()), block, rowsA * rowsB,
                  [&](std::int64_t begin, std::int64_t end) {
                      std::vector<D> row(static_cast<std::size_t>(rowsA));
                      for (std::int64_t t = begin; t < end; ++t) {
                          const std::uint32_t j = targets[static_cast<std::size_t>(t)];
                          // Here the query is row j of the second matrix, so the match found has j
                          // as its first index and a row of the first matrix as its second.
                          distances(j, true, row.data());
                          reverse[j] = bestMatchOfRow<D>(j, row, maxDistance, fraction);
                      }
                  });
        keepMutual(forward, reverse);
    }
    collect(forward, result);
}

// The same rule for 128-float rows, each query scanning only the candidates the blocked product
// leaves. False when that search is not available here (the caller scans all rows).
bool forwardAndCrossBlocked(const DescMat& A, const DescMat& B, float maxDistance, float fraction, bool cross,
                            std::vector<DescriptorMatch>& result)
{
    // Searches rows of Q in C; a null row list stands for all of Q. Results are stored under the
    // row number in Q, not under the position in the list, which is what keepMutual expects.
    auto run = [&](const DescMat& Q, const DescMat& C, const std::vector<std::uint32_t>* rows,
                   std::vector<std::optional<DescriptorMatch>>& out) {
        return detail::visitFloatCandidates(
            Q, rows, C, [&](std::uint32_t q, const std::uint32_t* candidates, std::size_t count) {
                const float* v = floatRow(Q, q);
                // The choice among the candidates rests on distances computed here with the same
                // function as the full scan, and j is already a row number of C.
                out[q] = bestMatchAmong<float>(
                    q, static_cast<std::int64_t>(count), maxDistance, fraction,
                    [&](std::int64_t j) { return detail::squaredDistance128(v, floatRow(C, j)); },
                    [&](std::int64_t t) { return static_cast<std::int64_t>(candidates[t]); });
            });
    };
    std::vector<std::optional<DescriptorMatch>> forward(static_cast<std::size_t>(A.rows));
    if (!run(A, B, nullptr, forward))
        return false;
    if (cross) {
        const std::vector<std::uint32_t> targets = chosenTargets(forward, B.rows);
        std::vector<std::optional<DescriptorMatch>> reverse(static_cast<std::size_t>(B.rows));
        // Leaving here discards the forward matches as well. The result list is not touched before
        // collect, so the caller can start the full scan with an empty list.
        if (!run(B, A, &targets, reverse))
            return false;
        keepMutual(forward, reverse);
    }
    collect(forward, result);
    return true;
}

// Best score first, equal scores by the larger first index and then the larger second index. The
// index comparisons matter because std::sort may reorder equal elements, and the output order
// would otherwise not be fixed.
void sortMatches(std::vector<DescriptorMatch>& matches)
{
    std::sort(matches.begin(), matches.end(), [](const DescriptorMatch& a, const DescriptorMatch& b) {
        if (a.score != b.score)
            return a.score > b.score;
        if (a.first != b.first)
            return a.first > b.first;
        return a.second > b.second;
    });
}

// Words must equal the words per row of both matrices, because the loops read exactly that many
// from each row; matchCpu selects the instance from the actual width.
template <int Words>
void binaryMatch(const DescMat& A, const DescMat& B, const DescMatcherDistFracBase& p, bool hardware,
                 std::vector<DescriptorMatch>& out)
{
    // The inner out is the buffer for one row of distances and hides the match list of the same
    // name.
    auto dist = [&](std::int64_t q, bool reversed, std::uint32_t* out) {
        const std::uint64_t* a = reversed ? B.row(q) : A.row(q);
        const DescMat& other = reversed ? A : B;
        if (hardware)
            hammingRowHw<Words>(a, other, out);
        else
            hammingRowSwar<Words>(a, other, out);
    };
    forwardAndCross<std::uint32_t>(A.rows, B.rows, kBinaryBlock, static_cast<std::uint32_t>(p.maxBinaryDistance),
                                   p.distanceFraction, p.crossCheck, dist, out);
}

} // namespace

// ---- factory and helpers ----

std::unique_ptr<IDescriptorMatcher> createDescriptorMatcher(const std::string& name)
{
    // Names are compared exactly, including case, and an unknown one throws instead of returning a
    // null pointer.
    if (name == "LeftRight")
        return std::make_unique<DescMatcherLeftRight>();
    if (name == "DistFrac")
        return std::make_unique<DescMatcherDistFrac>();
    if (name == "DistFracCuda")
        return std::make_unique<DescMatcherDistFracCuda>();
    throw std::runtime_error("Unknown type " + name + " for class IDescriptorMatcher");
}

std::unique_ptr<IDescriptorMatcher> IDescriptorMatcher::create(const std::string& name)
{
    return createDescriptorMatcher(name);
}

// The type of the distance argument selects the overload, and with it the bound that is set: 60
// sets the limit for binary descriptors, 60.0f the one for float descriptors. A matcher that is
// not a DescMatcherDistFracBase makes the cast return null and the call throw.
void setDistFracParameters(IDescriptorMatcher& matcher, std::int32_t maxDistance, float fraction, bool crossCheck)
{
    auto* p = dynamic_cast<DescMatcherDistFracBase*>(&matcher);
    if (!p)
        throw std::runtime_error("Operation only implemented for the DistFract Descriptor Matcher");
    p->setParameters(maxDistance, fraction, crossCheck);
}

void setDistFracParameters(IDescriptorMatcher& matcher, float maxDistance, float fraction, bool crossCheck)
{
    auto* p = dynamic_cast<DescMatcherDistFracBase*>(&matcher);
    if (!p)
        throw std::runtime_error("Operation only implemented for the DistFract Descriptor Matcher");
    p->setParameters(maxDistance, fraction, crossCheck);
}

// The bound for binary descriptors keeps its value. The fraction and the cross-check flag serve
// both kinds of descriptors, so after calls to both overloads the later call decides them.
void DescMatcherDistFracBase::setParameters(float maxFloat, float fraction, bool cross)
{
    maxFloatDistance = maxFloat;
    distanceFraction = fraction;
    crossCheck = cross;
}

void DescMatcherDistFracBase::setParameters(std::int32_t maxBinary, float fraction, bool cross)
{
    maxBinaryDistance = maxBinary;
    distanceFraction = fraction;
    crossCheck = cross;
}

std::vector<DescriptorMatch> IDescriptorMatcher::matchSubsets(const DescMat& first, const DescMat& second,
                                                              const std::vector<std::uint32_t>& firstRows,
                                                              const std::vector<std::uint32_t>& secondRows)
{
    // The chosen rows are copied into compact matrices, so the indices in the returned matches are
    // positions in firstRows and secondRows. With firstRows 5, 9 a match whose first is 1 means
    // row 9. Passing the same two lists to remapFeatureIndices turns positions back into row
    // numbers. A row number outside its matrix makes copyRow throw.
    DescMat a(static_cast<std::int64_t>(firstRows.size()), first.type);
    DescMat b(static_cast<std::int64_t>(secondRows.size()), second.type);
    for (std::size_t i = 0; i < firstRows.size(); ++i)
        first.copyRow(firstRows[i], a, static_cast<std::int64_t>(i));
    for (std::size_t i = 0; i < secondRows.size(); ++i)
        second.copyRow(secondRows[i], b, static_cast<std::int64_t>(i));
    return match(a, b);
}

std::vector<DescriptorMatch> filterMatchesByScore(const std::vector<DescriptorMatch>& matches, float threshold)
{
    std::vector<DescriptorMatch> out;
    // A score equal to the threshold is dropped, and the order of the rest is kept. Matches of
    // DescMatcherLeftRight all score 1, so a threshold of 1 removes them all.
    for (const auto& m : matches)
        if (m.score > threshold)
            out.push_back(m);
    return out;
}

void removeMatchesWithInvalidPoints(std::vector<DescriptorMatch>& matches, const std::vector<double>& firstPoints,
                                    const std::vector<double>& secondPoints)
{
    auto invalid = [](const std::vector<double>& points, std::uint32_t index) {
        // Three consecutive coordinates per feature: index 4 reads entries 12 to 14 and needs at
        // least 15 values. An index beyond the list counts as invalid, so an empty point list
        // removes every match.
        const std::size_t k = static_cast<std::size_t>(index) * 3;
        if (k + 3 > points.size())
            return true;
        double n = 0.0;
        for (int c = 0; c < 3; ++c) {
            const double v = points[k + static_cast<std::size_t>(c)];
            if (!std::isfinite(v))
                return true;
            n += v * v;
        }
        // A point with all three coordinates zero counts as having no position.
        return n == 0.0;
    };
    // One invalid side is enough to drop a match. The remaining matches keep their order.
    matches.erase(std::remove_if(matches.begin(), matches.end(),
                                 [&](const DescriptorMatch& m) {
                                     return invalid(firstPoints, m.first) || invalid(secondPoints, m.second);
                                 }),
                  matches.end());
}

void remapFeatureIndices(std::vector<DescriptorMatch>& matches, const std::vector<std::uint32_t>& firstTable,
                         const std::vector<std::uint32_t>& secondTable)
{
    for (auto& m : matches) {
        // Each old index is a position in the table of its own side. An index past the table's end
        // throws std::out_of_range, and matches handled before it have by then been rewritten.
        m.first = firstTable.at(m.first);
        m.second = secondTable.at(m.second);
    }
}

// ---- distance fraction on the CPU ----

std::unique_ptr<IDescriptorMatcher> DescMatcherDistFrac::clone() const
{
    return std::make_unique<DescMatcherDistFrac>(*this);
}

std::vector<DescriptorMatch> DescMatcherDistFrac::matchCpu(const DescMat& A, const DescMat& B, bool hardware)
{
    std::vector<DescriptorMatch> out;
    if (A.empty() || B.empty())
        return out;
    // One non-binary side is enough to take the float path, which then requires 64 words, that is
    // 128 floats, on both sides. Mixing a narrower binary matrix with a float one therefore
    // throws.
    if (!A.isBinary() || !B.isBinary()) {
        if (A.wordsPerRow != 64 || B.wordsPerRow != 64)
            throw std::runtime_error("The current descriptor-matcher only accept LDAH descriptors");
        implementationName = "CPU Float";
        // The candidate search is tried only with the hardware flag set, so matchPortable always
        // runs the full scan. If the search reports false, out is still empty and the full scan
        // below fills it.
        if (hardware && forwardAndCrossBlocked(A, B, maxFloatDistance, distanceFraction, crossCheck, out)) {
            sortMatches(out);
            return out;
        }
        auto dist = [&](std::int64_t q, bool reversed, float* out) {
            const float* v = reversed ? floatRow(B, q) : floatRow(A, q);
            const DescMat& other = reversed ? A : B;
            for (std::int64_t c = 0; c < other.rows; ++c)
                out[c] = detail::squaredDistance128(v, floatRow(other, c));
        };
        forwardAndCross<float>(A.rows, B.rows, kFloatBlock, maxFloatDistance, distanceFraction, crossCheck, dist, out);
        sortMatches(out);
        return out;
    }
    // Binary matrices of different widths give an empty result, not an exception.
    if (A.wordsPerRow != B.wordsPerRow)
        return out;
    // Turns the run-time width into a template argument, so that the inner counting loops have a
    // fixed length. Other widths yield no matches.
    switch (A.wordsPerRow) {
    case 1: binaryMatch<1>(A, B, *this, hardware, out); break;
    case 2: binaryMatch<2>(A, B, *this, hardware, out); break;
    case 4: binaryMatch<4>(A, B, *this, hardware, out); break;
    case 8: binaryMatch<8>(A, B, *this, hardware, out); break;
    case 16: binaryMatch<16>(A, B, *this, hardware, out); break;
    default: return out;
    }
    if (hardware)
        implementationName = "CPU SSE";
    sortMatches(out);
    return out;
}

std::vector<DescriptorMatch> DescMatcherDistFrac::match(const DescMat& first, const DescMat& second)
{
    return matchCpu(first, second, cpuHasPopcount());
}

// Takes the route without the popcount instruction on any processor. For binary rows both routes
// count the same bits and apply the same rule, so the matches are equal.
std::vector<DescriptorMatch> DescMatcherDistFrac::matchPortable(const DescMat& first, const DescMat& second)
{
    return matchCpu(first, second, false);
}

// ---- distance fraction on the GPU ----

std::unique_ptr<IDescriptorMatcher> DescMatcherDistFracCuda::clone() const
{
    return std::make_unique<DescMatcherDistFracCuda>(*this);
}

std::vector<DescriptorMatch> DescMatcherDistFracCuda::match(const DescMat& A, const DescMat& B)
{
    if (A.empty() || B.empty())
        return {};
    // Only a binary first matrix with a non-binary second is refused here. A non-binary first
    // matrix goes on to the CPU matcher, which makes its own checks.
    if (A.isBinary() && !B.isBinary())
        throw std::runtime_error("The current descriptor-matcher only accept LDAH descriptors");
    // Rows of different widths stay on the CPU: the GPU search takes one descriptor size for both
    // sides and would compare each query with the bytes of two train rows.
    if (!A.isBinary() || A.rows < 1024 || B.rows < 1024 || A.wordsPerRow != B.wordsPerRow)
        return DescMatcherDistFrac::match(A, B);

    const auto maxD = static_cast<std::uint32_t>(maxBinaryDistance);
    // The rule of NearestTwo::result, applied to the two smallest distances that the device
    // reports for a query. It must stay in step with that function, or the result would depend on
    // whether the GPU was used.
    auto apply = [&](std::uint32_t query, std::uint32_t index, std::uint32_t best,
                     std::uint32_t second) -> std::optional<DescriptorMatch> {
        if (!(best <= maxD) || second == 0)
            return std::nullopt;
        const float ratio = static_cast<float>(best) / static_cast<float>(second);
        if (!(ratio < distanceFraction))
            return std::nullopt;
        return DescriptorMatch{query, index, 1.0f - ratio};
    };
    const auto n = static_cast<std::size_t>(A.rows);
    std::vector<std::uint32_t> idx(n);
    std::vector<std::uint32_t> best(n);
    std::vector<std::uint32_t> second(n);
    // A non-zero return means failure. The whole match is then repeated on the CPU, so no partly
    // filled buffer is used.
    if (gpuApi().hammingDistance(A.words.data(), n, B.words.data(), static_cast<std::size_t>(B.rows), idx.data(),
                                 best.data(), second.data(), A.rowBytes()) != 0)
        return DescMatcherDistFrac::match(A, B);
    std::vector<std::optional<DescriptorMatch>> forward(n);
    // The number of forward matches sets the size of the reverse query matrix, and a count of 0
    // skips the reverse search.
    std::size_t valid = 0;
    for (std::size_t i = 0; i < n; ++i) {
        forward[i] = apply(static_cast<std::uint32_t>(i), idx[i], best[i], second[i]);
        valid += forward[i] ? 1 : 0;
    }
    if (crossCheck && valid > 0) {
        // Made with the type of A but filled from B. copyRow demands equal widths, which the test
        // at the start has ensured.
        DescMat targets(static_cast<std::int64_t>(valid), A.type);
        // Maps a row of B to its place in targets. Forward matches 0 to 7, 2 to 7 and 5 to 3 fill
        // targets with rows 7, 7, 3, so rowOf[7] ends as 1 and rowOf[3] as 2. Both copies of row 7
        // hold the same descriptor, so one reverse answer serves for both matches.
        std::unordered_map<std::uint32_t, std::size_t> rowOf;
        std::size_t k = 0;
        for (const auto& m : forward) {
            if (!m)
                continue;
            B.copyRow(m->second, targets, static_cast<std::int64_t>(k));
            rowOf[m->second] = k; // a repeated target: the later row wins
            ++k;
        }
        std::vector<std::uint32_t> rIdx(valid);
        std::vector<std::uint32_t> rBest(valid);
        std::vector<std::uint32_t> rSecond(valid);
        if (gpuApi().hammingDistance(targets.words.data(), valid, A.words.data(), n, rIdx.data(), rBest.data(),
                                     rSecond.data(), A.rowBytes()) != 0)
            return DescMatcherDistFrac::match(A, B);
        for (auto& m : forward) {
            if (!m)
                continue;
            // r is a position in targets, not a row of B, so the first index of back has no
            // meaning here. Its second index is a row of A and must be the query that chose this
            // target.
            const std::size_t r = rowOf[m->second];
            const auto back = apply(static_cast<std::uint32_t>(r), rIdx[r], rBest[r], rSecond[r]);
            if (!back || back->second != m->first)
                m.reset();
        }
    }
    std::vector<DescriptorMatch> out;
    for (const auto& m : forward)
        if (m)
            out.push_back(*m);
    sortMatches(out);
    // Reached only when the device produced the result; the fallbacks above return earlier, with
    // the name left to the CPU matcher.
    setActiveGpuName(implementationName);
    return out;
}

// ---- mutual nearest neighbours ----

std::unique_ptr<IDescriptorMatcher> DescMatcherLeftRight::clone() const
{
    return std::make_unique<DescMatcherLeftRight>(*this);
}

std::string DescMatcherLeftRight::name() const
{
    return cpuHasPopcount() ? "CPU SSE" : "";
}

std::vector<DescriptorMatch> DescMatcherLeftRight::match(const DescMat& A, const DescMat& B)
{
    std::vector<DescriptorMatch> out;
    // Unlike the ratio matchers, unsuitable input is answered with an empty list and never an
    // exception. Float rows of 64 words are turned away by the width test below.
    if (A.empty() || B.empty() || A.wordsPerRow != B.wordsPerRow)
        return out;
    const std::uint64_t w = A.wordsPerRow;
    if (w != 1 && w != 2 && w != 4 && w != 8 && w != 16)
        return out;
    const bool hw = cpuHasPopcount();
    // One pass over all pairs fills both directions, since the distance from i to j is also the
    // distance from j to i. No bound and no ratio test applies.
    std::vector<std::uint32_t> nearestA(static_cast<std::size_t>(A.rows), 0);
    std::vector<std::uint32_t> distA(static_cast<std::size_t>(A.rows), 4294967295u);
    std::vector<std::uint32_t> nearestB(static_cast<std::size_t>(B.rows), 0);
    std::vector<std::uint32_t> distB(static_cast<std::size_t>(B.rows), 4294967295u);
    for (std::int64_t i = 0; i < A.rows; ++i) {
        for (std::int64_t j = 0; j < B.rows; ++j) {
            std::uint32_t d = 0;
            const std::uint64_t* a = A.row(i);
            const std::uint64_t* b = B.row(j);
            for (std::uint64_t k = 0; k < w; ++k)
                d += hw ? static_cast<std::uint32_t>(__builtin_popcountll(a[k] ^ b[k])) : swarCount(a[k] ^ b[k]);
            // Strict comparisons keep the lowest index among equally near rows on both sides, so
            // duplicate descriptors still give at most one match per row.
            if (d < distA[static_cast<std::size_t>(i)]) {
                distA[static_cast<std::size_t>(i)] = d;
                nearestA[static_cast<std::size_t>(i)] = static_cast<std::uint32_t>(j);
            }
            if (d < distB[static_cast<std::size_t>(j)]) {
                distB[static_cast<std::size_t>(j)] = d;
                nearestB[static_cast<std::size_t>(j)] = static_cast<std::uint32_t>(i);
            }
        }
    }
    // A pair is kept when each side is the other's nearest: nearestA[2] = 5 needs nearestB[5] = 2.
    // The score is a constant 1 and says nothing about the distance, and the list comes out in
    // rising order of the first index.
    for (std::int64_t i = 0; i < A.rows; ++i) {
        const std::uint32_t j = nearestA[static_cast<std::size_t>(i)];
        if (nearestB[j] == static_cast<std::uint32_t>(i))
            out.push_back({static_cast<std::uint32_t>(i), j, 1.0f});
    }
    return out;
}

} // namespace kwarel::calibration
