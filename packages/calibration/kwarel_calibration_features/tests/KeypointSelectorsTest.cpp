/*
 * Pins down which keypoints the selectors keep, in what order, and with which error texts. The
 * helpers build synthetic keypoints and ready-to-run selectors. A test configures a selector
 * through setParameters and setParameter, runs select into a separate output, then compares the
 * result with values worked out by hand or with workingOrder. Some tests also read state that
 * select leaves in the object, such as history and candidates, so those members must stay readable
 * after a run.
 */
#include "kwarel_calibration_features/KeypointSelectors.h"

#include <gtest/gtest.h>

#include <random>

using namespace kwarel::calibration;

namespace {

// The response comes before the angle here, while the DetectedKeypoint constructor takes the angle
// first, so the two swap places on the way through. The default octave 0 and level 1 give level
// key 0 in the DoG tests.
DetectedKeypoint kp(float x, float y, float response, float angle = 0.0f, std::uint8_t octave = 0,
                    std::uint8_t level = 1)
{
    return DetectedKeypoint(x, y, 2.0f, angle, response, octave, level);
}

// The generator is seeded afresh on each call, so equal arguments give the same list within one
// build. The distributions are implementation-defined, so tests compare against a reference result
// or bounds instead of fixed coordinates. Width and height must exceed 1 for the ranges to be
// valid.
KeypointList randomKeypoints(std::size_t n, float width, float height, unsigned seed = 3)
{
    std::mt19937 rng(seed);
    std::uniform_real_distribution<float> ux(0.0f, width - 1.0f);
    std::uniform_real_distribution<float> uy(0.0f, height - 1.0f);
    std::uniform_real_distribution<float> ur(0.01f, 1.0f);
    KeypointList list;
    for (std::size_t i = 0; i < n; ++i)
        list.push_back(kp(ux(rng), uy(rng), ur(rng)));
    return list;
}

// KeypointSelectorSdcOrientations is absent because it accepts in == out, which the refusal loop
// using this list would report as a failure.
std::vector<std::unique_ptr<IKeypointSelector>> allSelectors()
{
    std::vector<std::unique_ptr<IKeypointSelector>> s;
    // setParameters takes different arguments per class, so these objects are configured through
    // their concrete type before they move into the interface pointer.
    auto d = std::make_unique<KeypointSelectorDefault>();
    d->setParameters(640, 480);
    s.push_back(std::move(d));
    s.push_back(std::make_unique<KeypointSelectorDoGLevels>());
    s.push_back(std::make_unique<KeypointSelectorTop>());
    auto sdc = std::make_unique<KeypointSelectorSdc>();
    sdc->setParameters(640, 480, 0.25f, 0.1f);
    s.push_back(std::move(sdc));
    s.push_back(std::make_unique<KeypointSelectorANMS>());
    s.push_back(std::make_unique<KeypointSelectorAnmsBound>());
    s.push_back(std::make_unique<KeypointSelectorAnmsOri>());
    s.push_back(std::make_unique<KeypointSelectorAnmsOriginal>());
    for (auto& x : s)
        x->setParameter(5);
    return s;
}

} // namespace

TEST(KeypointSelectors, InPlaceSelectionIsRefusedExceptWithOrientations)
{
    for (auto& s : allSelectors()) {
        KeypointList list = randomKeypoints(20, 640, 480);
        try {
            // FAIL returns from the test without throwing, so the handler below sees only
            // exceptions from select, and an exception of an unrelated type still fails the test.
            s->select(list, list);
            FAIL() << "selection in place was accepted";
        } catch (const std::runtime_error& e) {
            EXPECT_STREQ(e.what(), "keypoint selectors cannot do selection in-place (in == out)");
        }
    }
    KeypointSelectorSdcOrientations ori;
    ori.setParameters(640, 480, 0.25f, 0.1f);
    ori.setParameter(30);
    KeypointList list = randomKeypoints(200, 640, 480);
    KeypointList expected;
    // The reference must be computed before the in-place call, which overwrites the shared input.
    // Copying the selector gives both runs the same parameters.
    KeypointSelectorSdcOrientations copy(ori);
    copy.select(list, expected);
    ori.select(list, list);
    ASSERT_EQ(list.size(), expected.size());
    for (std::size_t i = 0; i < list.size(); ++i)
        EXPECT_EQ(list[i].x, expected[i].x);
}

TEST(KeypointSelectors, StrengthOrder)
{
    // With equal responses the larger angle wins. At equal response and angle the larger x wins,
    // and y decides only when x is equal too: (5, 0) beats (4, 9), which beats (4, 8).
    EXPECT_TRUE(isStronger(kp(0, 0, 2.0f, 1.0f), kp(0, 0, 2.0f, 0.5f)));
    EXPECT_FALSE(isStronger(kp(0, 0, 2.0f, 0.5f), kp(0, 0, 2.0f, 1.0f)));
    EXPECT_TRUE(isStronger(kp(5, 0, 1.0f), kp(4, 9, 1.0f)));
    EXPECT_TRUE(isStronger(kp(4, 9, 1.0f), kp(4, 8, 1.0f)));
    // A keypoint is not stronger than its equal; a sort needs such a strict order.
    EXPECT_FALSE(isStronger(kp(4, 8, 1.0f), kp(4, 8, 1.0f)));
    // A NaN response compares false in both directions, so it neither beats a number nor is beaten
    // by one.
    EXPECT_FALSE(isStronger(kp(0, 0, std::nanf("")), kp(0, 0, 1.0f)));
    EXPECT_FALSE(isStronger(kp(0, 0, 1.0f), kp(0, 0, std::nanf(""))));
    const auto w = workingOrder({kp(0, 0, 2.0f, 0.5f), kp(0, 0, 2.0f, 1.0f), kp(0, 0, 3.0f)});
    EXPECT_EQ(w[0].response, 3.0f);
    EXPECT_EQ(w[1].angle, 1.0f);
}

TEST(KeypointSelectors, ParameterSettersRejectNonPositiveValues)
{
    KeypointSelectorSdc sdc;
    sdc.setParameters(100, 50, 0.5f, 0.2f);
    // The inner handler checks the text and rethrows, so the outer macro can still check the
    // exception type.
    EXPECT_THROW(
        {
            try {
                sdc.setParameters(640, 480, 0.25f, 0.0f);
            } catch (const std::out_of_range& e) {
                EXPECT_STREQ(e.what(), "Some of the parameters is out of range");
                throw;
            }
        },
        std::out_of_range);
    // Only the last argument was invalid, yet the width stays 100 instead of becoming 640: a
    // rejected call must change nothing, so validation has to precede every assignment.
    EXPECT_EQ(sdc.width, 100);
    EXPECT_EQ(sdc.tolerance, 0.2f);
    KeypointSelectorDefault d;
    EXPECT_THROW(d.setParameters(0, 480), std::out_of_range);
    EXPECT_EQ(d.width, 0);
}

TEST(KeypointSelectorDefault, ErrorsAndGridSizes)
{
    KeypointSelectorDefault d;
    KeypointList in;
    KeypointList out;
    try {
        // The frame is unset and the input is empty at the same time; the missing parameters must
        // be reported first.
        d.select(in, out);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Parameters have not been set");
    }
    d.setParameters(40, 30);
    try {
        d.select(in, out);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Input keypoints are empty");
    }
    PositionList positions;
    EXPECT_THROW(d.select(in, positions), std::runtime_error);

    // 40 x 30 frame: rows limited to 10, cols 14; cell keys are trunc(10/30*y+0.5)*14 + trunc(14/40*x+0.5).
    // Low responses: the first pass finds nothing above the threshold, the second admits all.
    in = {kp(0.0f, 0.0f, 0.001f), kp(1.0f, 1.0f, 0.002f), kp(39.0f, 29.0f, 0.003f), kp(1.2f, 0.4f, 0.002f)};
    // The far corner gets row trunc(10/30*29+0.5) = 10 and column trunc(14/40*39+0.5) = 14, hence
    // key 154, and has that cell to itself.
    d.select(in, out);
    // (0,0),(1,1),(1.2,0.4) all in key 0: the two with response 0.002 remain, in input order.
    ASSERT_EQ(out.size(), 3u);
    // Output is grouped by cell: x = 1.2 precedes x = 39 although it comes later in the input.
    EXPECT_EQ(out[0].x, 1.0f);
    EXPECT_EQ(out[1].x, 1.2f);
    EXPECT_EQ(out[2].x, 39.0f);
}

TEST(KeypointSelectorDefault, FirstPassGridOf4000By3000Frame)
{
    // The first pass lays 300 x 400 cells over a 4000 x 3000 frame: keypoints on every 10th pixel
    // of 100 columns fall into distinct cells, so all 30000 (within 20000..80000) survive.
    KeypointSelectorDefault d;
    d.setParameters(4000, 3000);
    KeypointList in;
    float response = 0.5f;
    for (int r = 0; r < 300; ++r)
        for (int c = 0; c < 100; ++c) {
            // The step is large enough to change a float near 0.5, so no two grid keypoints tie,
            // and a tie occurs only where the test adds one.
            response += 1e-6f;
            in.push_back(kp(c * 10.0f, r * 10.0f, response));
        }
    KeypointList out;
    d.select(in, out);
    EXPECT_EQ(out.size(), 30000u);
    // A weaker keypoint in an occupied cell is dropped; an equally strong one is kept beside it.
    in.push_back(kp(10.1f, 0.1f, 0.1f));
    // Both extra keypoints land in occupied cells: x = 10.1 rounds to column 1, where 0.1 loses to
    // about 0.5, and x = 0.2 rounds to column 0, where it ties with the first keypoint. That makes
    // 30000 + 1.
    in.push_back(kp(0.2f, 0.1f, in.front().response));
    d.select(in, out);
    EXPECT_EQ(out.size(), 30001u);
    EXPECT_EQ(out[0].x, 0.0f);
    EXPECT_EQ(out[1].x, 0.2f);

    // 120000 distinct cells are more than 80000: the grid is rebuilt for 80000 cells (245 x 327).
    in.clear();
    for (int r = 0; r < 300; ++r)
        for (int c = 0; c < 400; ++c) {
            response += 1e-6f;
            in.push_back(kp(c * 10.0f, r * 10.0f, response));
        }
    d.select(in, out);
    // Adding 0.5 before truncation allows indices 0 to 245 and 0 to 327, one more per axis than
    // the cell counts, hence 246 * 328.
    EXPECT_LE(out.size(), 246u * 328u);
    EXPECT_GT(out.size(), 70000u);
}

TEST(KeypointSelectorDoGLevels, LevelsSurviveCoarsestFirst)
{
    // The keys fit 3 * octave + level - 1. Each level has its own x, so the output shows which
    // level a keypoint came from.
    auto levels = [](int a, int b, int c) {
        KeypointList in;
        for (int i = 0; i < a; ++i)
            in.push_back(kp(1, 1, 0.5f, 0, 2, 1)); // key 6, coarsest
        for (int i = 0; i < b; ++i)
            in.push_back(kp(2, 2, 0.5f, 0, 1, 1)); // key 3
        for (int i = 0; i < c; ++i)
            in.push_back(kp(3, 3, 0.5f, 0, 0, 1)); // key 0
        return in;
    };
    KeypointSelectorDoGLevels s;
    KeypointList out;
    s.setParameter(100);
    // Whole levels are added, coarsest first, until the running total exceeds the parameter. 60 +
    // 40 = 100 does not exceed 100, so the last 30 join as well and the result is 130.
    s.select(levels(60, 40, 30), out);
    EXPECT_EQ(out.size(), 130u);
    EXPECT_EQ(out.front().x, 3.0f); // finest surviving level first
    s.setParameter(50);
    // The coarsest 60 already exceed 50, so no finer level is added.
    s.select(levels(60, 40, 30), out);
    EXPECT_EQ(out.size(), 60u);
    s.setParameter(0);
    // An empty coarsest level leaves the total at 0, which does not exceed 0, so the next level is
    // still taken and its 40 end the selection.
    s.select(levels(0, 40, 30), out);
    EXPECT_EQ(out.size(), 40u);
    // octave 0 level 0 gives key -1, which is finer than everything
    s.setParameter(1000);
    s.select({kp(9, 9, 0.5f, 0, 0, 0), kp(1, 1, 0.5f, 0, 2, 1)}, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out.front().x, 9.0f);
    // responses below the threshold are dropped
    s.select({kp(9, 9, 0.001f, 0, 0, 1), kp(1, 1, 0.5f, 0, 2, 1)}, out);
    EXPECT_EQ(out.size(), 1u);
}

TEST(KeypointSelectorTop, StrongestN)
{
    KeypointSelectorTop t;
    KeypointList out;
    t.setParameter(2);
    t.select({kp(1, 1, 0.1f), kp(2, 2, 0.9f), kp(3, 3, 0.5f)}, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].x, 2.0f);
    EXPECT_EQ(out[1].x, 3.0f);
    // Asking for more than the input holds returns everything and is no error, unlike asking for
    // 0.
    t.setParameter(10);
    t.select({kp(1, 1, 0.1f), kp(2, 2, 0.9f)}, out);
    EXPECT_EQ(out.size(), 2u);
    t.setParameter(0);
    try {
        t.select({kp(1, 1, 0.1f)}, out);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Number of keypoints to select or the number of input keypoints is 0");
    }
    PositionList p;
    EXPECT_THROW(t.select({kp(1, 1, 0.1f)}, p), std::runtime_error);
}

TEST(KeypointSelectorSdc, SpreadSelectionWithinTheToleranceWindow)
{
    const auto in = randomKeypoints(5000, 640, 480);
    for (std::uint64_t n : {50u, 300u, 1000u}) {
        KeypointSelectorSdc s;
        s.setParameters(640, 480, 0.25f, 0.1f);
        s.setParameter(n);
        KeypointList out;
        s.select(in, out);
        EXPECT_LE(out.size(), n);
        // The lower bound leaves 10 percent of slack below n, for example 45 for n = 50.
        EXPECT_GE(out.size(), n * 9 / 10) << n; // the search lands in [n, 1.1 n] and keeps n
        // spread: keypoints are not all from one corner
        float minX = 1e9f;
        float maxX = -1e9f;
        for (const auto& k : out) {
            minX = std::min(minX, k.x);
            maxX = std::max(maxX, k.x);
        }
        EXPECT_GT(maxX - minX, 400.0f);
        // the first selected is the strongest of all
        EXPECT_EQ(out.front().response, workingOrder(in).front().response);
    }
}

TEST(KeypointSelectorSdc, FirstPassGeometryAndErrors)
{
    KeypointSelectorSdc s;
    KeypointList out;
    s.setParameter(1);
    try {
        // The count is set but the frame is not; below, the frame is set and the count is 0, so
        // each error is provoked alone.
        s.select(randomKeypoints(3, 640, 480), out);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "parameters have not been set");
    }
    s.setParameter(0);
    s.setParameters(640, 480, 0.25f, 0.1f);
    try {
        s.select(randomKeypoints(3, 640, 480), out);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Keypoints to select or the number of input keypoints is 0");
    }
    // More requested than present: no search, the input in working order.
    s.setParameter(10);
    const auto three = randomKeypoints(3, 640, 480);
    s.select(three, out);
    ASSERT_EQ(out.size(), 3u);
    EXPECT_EQ(out[0].response, workingOrder(three)[0].response);
    PositionList positions;
    EXPECT_THROW(s.select(three, positions), std::runtime_error);

    // One keypoint per 57-pixel cell is far too many for n = 1: after the first pass (radius 320,
    // cell 57, R = 5) the history holds cell size 57.
    s.setParameter(1);
    s.select(randomKeypoints(50, 640, 480), out);
    // The figure agrees with 320 * 0.25 / sqrt(2) = 56.6, rounded to 57.
    EXPECT_EQ(s.history.count(57u), 1u);
    EXPECT_EQ(out.size(), 1u);

    // A frame narrower than 6 pixels makes the first cell size 0: nothing is selected.
    KeypointSelectorSdc narrow;
    narrow.setParameters(5, 480, 0.25f, 0.1f);
    narrow.setParameter(2);
    // Three keypoints for two wanted force the search to run; with no more than requested, the
    // input would come back unchanged. Half of width 5 gives 2.5 * 0.25 / sqrt(2) = 0.44, which
    // rounds to 0.
    narrow.select({kp(1, 1, 0.5f), kp(2, 2, 0.4f), kp(3, 3, 0.3f)}, out);
    EXPECT_TRUE(out.empty());
}

TEST(KeypointSelectorSdc, OrientationsAtOneLocationComeTogether)
{
    // Three orientations share one exact location, a weaker keypoint sits 0.002 pixels beside
    // them, and one lies far away. The 40 weak ones below push the input well past the requested
    // count, so the search really runs.
    KeypointList in{kp(100, 100, 0.9f, 0.1f), kp(100, 100, 0.9f, 0.2f), kp(100, 100, 0.9f, 0.3f),
                    kp(100.002f, 100, 0.8f, 0.4f), kp(500, 400, 0.7f)};
    for (int i = 0; i < 40; ++i)
        in.push_back(kp(110.0f + static_cast<float>(i), 105.0f, 0.1f));
    KeypointSelectorSdcOrientations ori;
    ori.setParameters(640, 480, 0.25f, 0.1f);
    ori.setParameter(4);
    KeypointList out;
    ori.select(in, out);
    int atLocation = 0;
    for (const auto& k : out)
        atLocation += (k.x == 100.0f && k.y == 100.0f) ? 1 : 0;
    // All three orientations count towards the result, but the near neighbour must not ride along,
    // since its location is not identical.
    EXPECT_EQ(atLocation, 3);
    for (const auto& k : out)
        EXPECT_NE(k.x, 100.002f);

    KeypointSelectorSdc plain;
    plain.setParameters(640, 480, 0.25f, 0.1f);
    plain.setParameter(2);
    plain.select(in, out);
    atLocation = 0;
    for (const auto& k : out)
        atLocation += (k.x == 100.0f && k.y == 100.0f) ? 1 : 0;
    // The plain class treats the orientations as competitors, so only one of them survives.
    EXPECT_EQ(atLocation, 1);
}

// The candidates one selection of two keypoints leaves behind.
template <class Selector>
std::vector<AnmsCandidate> candidatesOf(const KeypointList& in)
{
    // The selector is local, so its candidates are returned as a copy. Tests pass exactly two
    // keypoints, and the radii must be filled in even though nothing has to be dropped.
    Selector s;
    s.setParameter(2);
    KeypointList out;
    s.select(in, out);
    return s.candidates;
}

TEST(KeypointSelectorAnms, RadiiPerClass)
{
    using Run = std::vector<AnmsCandidate> (*)(const KeypointList&);
    // The order matters: the expected radii further down are matched by index, with the
    // orientation class third.
    const Run classes[] = {candidatesOf<KeypointSelectorANMS>, candidatesOf<KeypointSelectorAnmsBound>,
                           candidatesOf<KeypointSelectorAnmsOri>, candidatesOf<KeypointSelectorAnmsOriginal>};
    // Two keypoints 3 pixels apart: the weaker gets squared radius 9 with every class.
    for (const Run run : classes) {
        const std::vector<AnmsCandidate> candidates = run({kp(10, 10, 0.5f), kp(10, 13, 1.0f)});
        ASSERT_EQ(candidates.size(), 2u);
        // The stronger keypoint moves to the front although it was passed second. Nothing
        // suppresses it, so it keeps the largest 32-bit value as its radius.
        EXPECT_EQ(candidates[0].squaredRadius, 4294967295u);
        EXPECT_EQ(candidates[0].keypoint.response, 1.0f);
        EXPECT_EQ(candidates[1].squaredRadius, 9u);
    }
    // 0.4 pixels apart: radius 0, except the orientation class, which inherits the stronger's radius.
    const std::uint32_t expected[] = {0u, 0u, 4294967295u, 0u};
    for (std::size_t c = 0; c < 4; ++c) {
        // The squared distance is 0.16, which comes out as 0.
        const std::vector<AnmsCandidate> candidates = classes[c]({kp(10, 10, 0.5f), kp(10.4f, 10, 1.0f)});
        EXPECT_EQ(candidates[1].squaredRadius, expected[c]) << c;
    }
}

TEST(KeypointSelectorAnms, RobustnessAndOrder)
{
    // Keypoints within 0.8 of the strongest count no candidate in the plain class.
    KeypointSelectorANMS anms;
    anms.setParameter(10);
    KeypointList out;
    // 0.9 lies above 0.8 * 1.0, so the second keypoint is not suppressed and ties with the
    // strongest at the unlimited radius; response then orders the two. Asking for 10 returns all
    // four, sorted by radius.
    anms.select({kp(0, 0, 1.0f), kp(1, 0, 0.9f), kp(50, 0, 0.5f), kp(2, 0, 0.1f)}, out);
    ASSERT_EQ(out.size(), 4u);
    EXPECT_EQ(out[0].response, 1.0f);
    EXPECT_EQ(out[1].response, 0.9f);
    EXPECT_EQ(out[2].response, 0.5f); // radius 49^2 to (1,0)
    EXPECT_EQ(out[3].response, 0.1f); // radius 1
    PositionList positions;
    anms.setParameter(2);
    // Working order is 1.0, 0.5, 0.1 with squared radii unlimited, 2500 and 4, so positions 0 and
    // 1 win; as input indices they would be 1 and 2.
    anms.select({kp(2, 0, 0.1f), kp(0, 0, 1.0f), kp(50, 0, 0.5f)}, positions);
    EXPECT_EQ(positions, (PositionList{0, 1})); // working positions, not input indices

    // The integer threshold of the original form: all responses below 1 count nothing.
    KeypointSelectorAnmsOriginal original;
    original.setParameter(2);
    // With nothing suppressed all three radii tie, so the two strongest responses are chosen.
    original.select({kp(0, 0, 0.3f), kp(1, 0, 0.9f), kp(2, 0, 0.5f)}, out);
    ASSERT_EQ(out.size(), 2u);
    EXPECT_EQ(out[0].response, 0.9f);
    EXPECT_EQ(out[1].response, 0.5f);

    original.setParameter(0);
    try {
        original.select({kp(0, 0, 0.3f)}, out);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Number of keypoints to select or the number of input keypoints is 0");
    }
}

TEST(KeypointSelectors, CloneCopiesParameters)
{
    KeypointSelectorSdc sdc;
    sdc.setParameters(300, 200, 0.5f, 0.3f);
    sdc.setParameter(7);
    auto copy = sdc.clone();
    // The cast proves that clone keeps the concrete type behind the interface pointer.
    auto* c = dynamic_cast<KeypointSelectorSdc*>(copy.get());
    ASSERT_NE(c, nullptr);
    EXPECT_EQ(c->width, 300);
    EXPECT_EQ(c->numberToSelect, 7u);
    KeypointSelectorAnmsBound b;
    // Robustness has its own setter, so clone must carry it over in addition to the selection
    // count.
    b.setRobustness(0.5f);
    auto bc = b.clone();
    EXPECT_EQ(dynamic_cast<KeypointSelectorAnmsBase*>(bc.get())->robustness, 0.5f);
}
