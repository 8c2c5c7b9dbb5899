/*
 * Writes feature and match files to a temporary directory, reads them back and checks both the
 * data and the messages reported on the way. Besides files made by the library's own writers there
 * are older formats and deliberately inconsistent containers, both laid down byte by byte with
 * Bytes and CraftedContainer. Messages records what goes to a FeatureLogger, while LevelSink
 * listens to the calibration log, a separate channel. The remaining tests cover the queries on a
 * container's layout and the in-memory behaviour of MatchSet and FeatureSet, on which reading and
 * merging rest.
 */
#include "../../kwarel_calibration_ioutils/tests/LogSourceTestAccess.h"
#include "kwarel_calibration_features/FeatureSet.h"
#include "FeatureSetTestAccess.h"
#include "kwarel_calibration_features/MatchSet.h"
#include "kwarel_calibration_features/ViewQueries.h"

#include "kwarel_calibration_imageprocessing/ThreadBudget.h"
#include "kwarel_calibration_ioutils/CalibrationLog.h"
#include "testing/TempDir.h"

#include <gtest/gtest.h>

#include <cstring>
#include <fstream>

using namespace kwarel::calibration;
namespace ylm = kwarel::ylm;
using tillora::testing::TempDirTest;

namespace {

// The lambdas made by logger() hold a pointer to this object. It must outlive whatever received
// the logger and must stay at its address; the tests therefore declare it before the managers that
// use it.
struct Messages {
    std::vector<std::string> error, warning, info, verbose;
    FeatureLogger logger()
    {
        FeatureLogger l;
        l.error = [this](const std::string& m) { error.push_back(m); };
        l.warning = [this](const std::string& m) { warning.push_back(m); };
        l.info = [this](const std::string& m) { info.push_back(m); };
        l.verbose = [this](const std::string& m) { verbose.push_back(m); };
        return l;
    }
};

// Little-endian byte writer for hand-made legacy files.
struct Bytes {
    std::vector<std::uint8_t> data;
    template <class T>
    Bytes& put(T v)
    {
        // Copies the value's bytes as they lie in memory, so T must be a plain type. Callers name
        // T explicitly because it decides the width in the file: put<std::uint64_t>(2) writes 8
        // bytes, while a bare 2 would write an int.
        const auto* p = reinterpret_cast<const std::uint8_t*>(&v);
        data.insert(data.end(), p, p + sizeof(T));
        return *this;
    }
    // A string is a 32-bit length followed by its characters without a terminator, so "/old/a.jpg"
    // takes 4 + 10 = 14 bytes.
    Bytes& str(const std::string& s)
    {
        put<std::uint32_t>(static_cast<std::uint32_t>(s.size()));
        data.insert(data.end(), s.begin(), s.end());
        return *this;
    }
    Bytes& zeros(std::size_t n)
    {
        data.insert(data.end(), n, 0);
        return *this;
    }
    void save(const std::filesystem::path& p) const
    {
        // Binary mode keeps the bytes as they are on platforms that would otherwise translate line
        // ends. An existing file of that name is replaced.
        std::ofstream f(p, std::ios::binary);
        f.write(reinterpret_cast<const char*>(data.data()), static_cast<std::streamsize>(data.size()));
    }
};

// Collects the calibration log's records of one level while alive.
class LevelSink : public LogSink {
public:
    // The log keeps the address of this sink, so the object must not be copied or moved while
    // registered. The destructor takes it off again before the texts are destroyed.
    explicit LevelSink(std::uint8_t level) : level_(level) { kwarel::calibration::LogSourceTestAccess::addSink(logSource(), this); }
    ~LevelSink() override { kwarel::calibration::LogSourceTestAccess::removeSink(logSource(), this); }
    void consume(const LogRecord& r) override
    {
        // Compares for equality, not as a threshold: records of other levels, higher or lower, are
        // ignored.
        if (r.level == level_)
            texts.push_back(r.text);
    }
    std::vector<std::string> texts;

private:
    std::uint8_t level_;
};

class WarningSink : public LevelSink {
public:
    WarningSink() : LevelSink(LevelWarning) {}
};

// Makes a set whose content tells its origin. Image i gets i + 2 keypoints, moved by 100 columns
// and 200 rows when stored, so keypoint 2 of image 1 lies at x = 10 * 2 + 1 + 100 = 121 and y = 6
// + 200 = 206.
FeatureSet sampleSet(std::uint8_t type, const std::vector<std::uint64_t>& uids)
{
    FeatureSetSettings s;
    s.descriptorType = type;
    // The size must agree with the type, 128 for type 1 and 16 for the other type used here, as
    // both go into the settings that are written and compared.
    s.descriptorSize = type == 1 ? 128 : 16;
    s.selectionType = 1;
    s.targetFeatures = 5000;
    s.imageScale = 0.5;
    FeatureSet set = makeFeatureSet(s, uids.size(), 0, 0, 0);
    // The set is created from a number of images only, so the UIDs have to be put in separately,
    // one per image in the same order.
    set.cameraUids() = uids;
    for (std::size_t i = 0; i < uids.size(); ++i) {
        KeypointList kps;
        for (int k = 0; k < static_cast<int>(i) + 2; ++k)
            kps.push_back(DetectedKeypoint(10.0f * k + static_cast<float>(i), 3.0f * k, 1.5f + k, 0, 1, 0, 1));
        DescMat d(static_cast<std::int64_t>(kps.size()), type);
        for (std::size_t w = 0; w < d.words.size(); ++w)
            d.words[w] = w * 977 + i;
        FeatureSetTestAccess::addFeatures(set, i, kps, d, 100, 200);
        // A different bin and value per image, bin 0 with 7 for the first and bin 1 with 8 for the
        // second, so that a swapped histogram is noticed.
        set.histograms()[i].bins[i] = static_cast<std::int32_t>(7 + i);
    }
    return set;
}

} // namespace

TEST(ViewQueries, LayoutAndQueries)
{
    ViewContainer c = kwarel::ylm::createFeatureContainer();
    EXPECT_TRUE(c.blocks.empty());
    for (std::uint32_t v = 0; v < 3; ++v) {
        kwarel::ylm::View view;
        view.key = {100 + v, 0};
        // The three views hold 1, 2 and 3 items.
        view.itemCount = v + 1;
        view.attributes.push_back({"A", 4});
        // The middle view lacks the item attribute, which makes positions depend on which views
        // have it and not simply on the index.
        if (v != 1)
            view.itemAttributes.push_back({"P", 12});
        c.views.push_back(view);
    }
    layOutForWriting(c);
    // view attribute block first, then the item attribute of views 0 and 2 only
    EXPECT_EQ(attributePosition(c, "A"), (std::pair<std::uint64_t, std::uint64_t>(0, 12)));
    // Attribute A takes 3 views * 4 bytes = 12 bytes from 0. P follows at 12 and takes 12 bytes
    // for each of the 1 + 3 items of views 0 and 2, 48 in all, which gives the 60 bytes of data.
    EXPECT_EQ(attributePosition(c, "P"), (std::pair<std::uint64_t, std::uint64_t>(12, 48)));
    EXPECT_EQ(c.data.size(), 60u);
    // Position of view 2's value: 0 + 2 * 4 = 8.
    EXPECT_EQ(*queryViewAttribute(c, "A", 2, 4), 8u);
    const ItemSpan s2 = queryItemAttribute(c, "P", 2, 12);
    EXPECT_EQ(s2.count, 3u);
    // P starts at 12 and the single item of view 0 takes 12 bytes, so view 2 begins at 24. View 1
    // adds nothing, although it has 2 items.
    EXPECT_EQ(s2.position, 12u + 12u);
    const ItemSpan s1 = queryItemAttribute(c, "P", 1, 12);
    // A view without the attribute gives an empty span and no error, as long as another view has
    // it. A name that no view has, such as Q below, throws.
    EXPECT_EQ(s1.count, 0u);
    EXPECT_EQ(s1.position, 0u);
    EXPECT_TRUE(hasItemAttribute(c, "P"));
    EXPECT_FALSE(hasItemAttribute(c, "A"));

    try {
        // There are three views, so 3 is the first index past the end.
        queryViewAttribute(c, "A", 3, 4);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "ViewContainer query attribute \"A\" at index 3 is out of bounds.");
    }
    try {
        queryViewAttribute(c, "Z", 0, 4);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "ViewContainer query attribute \"Z\" not found");
    }
    try {
        // The attribute exists with 4 bytes per element. Asking for 8 is a runtime_error, while an
        // unknown name or index is an invalid_argument.
        queryViewAttribute(c, "A", 0, 8);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(),
                     "ViewContainer cannot get data for attribute \"A\": size per element does not match, got 4 "
                     "expected 8 bytes.");
    }
    try {
        queryItemAttribute(c, "Q", 0, 4);
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "ViewContainer query item attribute \"Q\" not found");
    }
    try {
        attributePosition(c, "Q");
        FAIL();
    } catch (const std::invalid_argument& e) {
        EXPECT_STREQ(e.what(), "ViewContainer attribute id \"Q\" not found");
    }
    c.data.resize(30); // data shorter than the layout
    try {
        // The layout says that view 2's items run from byte 24 to 60, but only 30 bytes are there.
        // This variant compares the span with the data as well as with the layout.
        queryItemAttributeChecked(c, "P", 2, 12);
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "Data not loaded for item attribute with id \"P\" at index 2");
    }
    c.data.resize(6); // a view value past the data is refused too
    // The value would occupy bytes 8 to 12, and the data now ends at 6.
    EXPECT_THROW(queryViewAttribute(c, "A", 2, 4), std::runtime_error);
}

TEST(ViewQueries, FeatureViewLayoutsAndByteRegistration)
{
    ViewContainer c = kwarel::ylm::createFeatureContainer();
    // The key is 7 and the item count 3. Of the names, five go to attributes of the view and three
    // to attributes of its items.
    addViewLdahFeaturesWithDepth(c, 7, 3, "a", "b", "c", "d", "e", "p", "q", "r");
    ASSERT_EQ(c.views.size(), 1u);
    EXPECT_EQ(c.views[0].attributes.size(), 5u);
    EXPECT_EQ(c.views[0].attributes[4].elementSize, 4096);
    ASSERT_EQ(c.views[0].itemAttributes.size(), 3u);
    EXPECT_EQ(c.views[0].itemAttributes[1].elementSize, 16);
    EXPECT_EQ(c.views[0].itemAttributes[2].elementSize, 8);
    // The names are taken in argument order.
    EXPECT_EQ(c.views[0].attributes[0].id, "a");
    EXPECT_EQ(c.views[0].attributes[4].id, "e");
    EXPECT_EQ(c.views[0].itemAttributes[0].id, "p");
    EXPECT_EQ(c.views[0].itemAttributes[2].id, "r");
    EXPECT_EQ(c.views[0].key[0], 7u);
    EXPECT_EQ(c.views[0].itemCount, 3u);
    addViewSiftFeatures(c, 8, 1, "a", "b", "c", "d", "e", "p", "q");
    // The SIFT layout takes one item name fewer, having no depth, and its second item attribute
    // has 512 bytes where the LDAH one has 16.
    EXPECT_EQ(c.views[1].itemAttributes[1].elementSize, 512);

    std::vector<kwarel::ylm::AttributeBlock> table;
    std::set<std::string> a;
    std::set<std::string> b;
    const std::vector<kwarel::ylm::AttributeDescriptor> ldah{{"YLM-Point", 12}, {"KWAREL-Descriptor-0", 16}};
    // Views without attributes must leave the table untouched.
    registerAttributeBytes(table, {}, 10, a, b);
    EXPECT_TRUE(table.empty());
    registerAttributeBytes(table, ldah, 1000, a, b);
    registerAttributeBytes(table, ldah, 500, a, b);
    ASSERT_EQ(table.size(), 2u);
    // Sizes add up over the calls instead of being replaced: 12 * (1000 + 500) = 18000 bytes for
    // the points and 16 * 1500 = 24000 for the descriptors.
    EXPECT_EQ(table[0].size, 18000u);
    EXPECT_EQ(table[1].size, 24000u);
    // The ids were registered twice but are collected once.
    EXPECT_EQ(a.size(), 2u);
}

TEST(MatchSetTest, PairsResetsAndRemapping)
{
    MatchSet s;
    s.cameraUids = {10, 20, 30};
    // With no pairs there is nothing left to match, so an empty set counts as fully matched.
    EXPECT_TRUE(s.allMatched());
    EXPECT_EQ(s.addPair({0, 1}), 0u);
    // Pairs are ordered, so (1, 0) is a new pair beside (0, 1). Adding (0, 1) again below returns
    // its old index and does not store it twice.
    EXPECT_EQ(s.addPair({1, 0}), 1u);
    EXPECT_EQ(s.addPair({0, 1}), 0u);
    EXPECT_EQ(s.addPair({1, 2}), 2u);
    // A pair that is not stored gives npos, which must be tested before the result is used as an
    // index.
    EXPECT_EQ(s.findPair({2, 0}), MatchSet::npos);
    s.matched = {true, true, true};
    s.matches[0] = {{1, 2, 0.5f}};
    s.matches[2] = {{3, 4, 0.7f}};
    // The argument is an image, not a pair. Only the pair (1, 2) touches image 2, so it loses its
    // matches and its matched state while the other two keep theirs.
    s.resetImages({2});
    EXPECT_EQ(s.unmatchedPairs(), (std::vector<std::size_t>{2}));
    EXPECT_TRUE(s.matches[2].empty());
    EXPECT_FALSE(s.allMatched());

    // New image order 30, 20, 10: the pair (20 -> 10) is stored as (1, 0) of the old order and
    // (10 -> 20) as (0, 1); a swapped pair starts unmatched.
    LevelSink info(LevelInfo);
    s.remapPairs({{2, 1}, {1, 2}, {0, 0}}, {30, 20, 10});
    // Remapping announces nothing, not even the pair that starts empty.
    EXPECT_TRUE(info.texts.empty());
    ASSERT_EQ(s.pairs.size(), 3u);
    EXPECT_TRUE(s.matched[0]);
    ASSERT_EQ(s.matches[0].size(), 1u);
    // The match indices refer to keypoints inside the images, so they stay as they are when the
    // images are renumbered.
    EXPECT_EQ(s.matches[0][0].first, 1u);
    EXPECT_TRUE(s.matched[1]); // (20 -> 10) was (1, 0)
    // This is image 30 paired with itself, which the old set did not contain.
    EXPECT_FALSE(s.matched[2]);
    EXPECT_EQ(s.cameraUids, (std::vector<std::uint64_t>{30, 20, 10}));
}

TEST(MatchSetTest, SettingPairsNamesThePairsThatStartEmpty)
{
    // The four arguments run parallel: image UIDs, pairs as indices into them, one matched flag
    // per pair and one match list per pair. The second pair is matched with no matches, which is
    // different from being unmatched.
    MatchSet s({10, 20, 30}, {{0, 1}, {1, 2}}, {true, true}, {{{1, 2, 0.5f}}, {}});
    LevelSink info(LevelInfo);
    // New order 30, 20, 10: (10 -> 20) was (0, 1) and keeps its state; (30 -> 20), the stored
    // (20 -> 30) swapped, and (30 -> 30) start empty.
    s.setPairs({{2, 1}, {0, 1}, {0, 0}}, {30, 20, 10});
    // The messages name UIDs, not indices, and come in the order in which the pairs were asked
    // for. Index 0 of the new order is UID 30 and index 1 is UID 20.
    EXPECT_EQ(info.texts, (std::vector<std::string>{"Found new pair 30,20", "Found new pair 30,30"}));
    ASSERT_EQ(s.pairs.size(), 3u);
    EXPECT_TRUE(s.matched[0]);
    ASSERT_EQ(s.matches[0].size(), 1u);
    EXPECT_FALSE(s.matched[1]);
    EXPECT_FALSE(s.matched[2]);
}

class MatchFiles : public TempDirTest {};

// A set saved before every pair is matched keeps which pairs are still open: a resumed run must
// match them instead of taking them as matched with no matches.
TEST_F(MatchFiles, ContainerRoundTripKeepsUnmatchedPairs)
{
    // The middle pair is the open one, so its flag must come back from the file at the right
    // position between two matched pairs.
    MatchSet s({10, 20, 30}, {{0, 1}, {2, 1}, {1, 2}}, {true, false, true},
               {{{1, 2, 0.25f}, {3, 4, 0.75f}}, {}, {{9, 8, 0.5f}}});
    const auto path = (tempDir / "results/matches.bin").string();
    // The results directory has not been made by the test, so the writer must create it.
    ASSERT_TRUE(writeMatchSet(path, s));
    Messages msg;
    // The container stores UIDs, which alone tie the pairs to images here; the names a, b and c
    // are not in the file.
    const auto back = readMatchSet(path, {"a", "b", "c"}, {10, 20, 30}, msg.logger());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pairs, s.pairs);
    EXPECT_EQ(back->matched, s.matched); // a resumed run still matches the open pair
    EXPECT_FALSE(back->allMatched());
    EXPECT_EQ(back->unmatchedPairs(), (std::vector<std::size_t>{1}));
    EXPECT_TRUE(back->matches[1].empty());
    const auto container = kwarel::ylm::readMatchContainer(path);
    ASSERT_TRUE(container.has_value());
    ASSERT_EQ(container.value().views.size(), 3u);
    // The open pair has no items but still declares the same attributes as the others, so a reader
    // finds the same layout in all three views.
    for (const auto& view : container.value().views) {
        ASSERT_EQ(view.attributes.size(), 1u);
        EXPECT_EQ(view.attributes[0].id, kMatchedAttribute);
        ASSERT_EQ(view.itemAttributes.size(), 2u);
        EXPECT_EQ(view.itemAttributes[0].id, kwarel::ylm::kFeatureIndicesAttribute);
        EXPECT_EQ(view.itemAttributes[1].id, kwarel::ylm::kScoreAttribute);
    }
    ASSERT_EQ(back->matches[0].size(), 2u);
    EXPECT_EQ(back->matches[0][1].second, 4u);
    EXPECT_EQ(back->matches[0][1].score, 0.75f);
    EXPECT_EQ(back->matches[2][0].first, 9u);

    // Unknown UIDs give a (0, 0) pair without matches.
    const auto other = readMatchSet(path, {"a", "b"}, {10, 20}, msg.logger());
    ASSERT_TRUE(other);
    // The stored pair joins UIDs 30 and 20, and 30 is missing from the list given now. It keeps
    // its place as an empty (0, 0), so the indices of the other pairs do not shift.
    EXPECT_EQ(other->pairs[1], (ImagePair{0, 0}));
    EXPECT_TRUE(other->matches[1].empty());
    EXPECT_EQ(other->pairs[0], (ImagePair{0, 1}));

    // A missing file is answered with an empty optional, not with an exception.
    EXPECT_FALSE(readMatchSet((tempDir / "missing.bin").string(), {}, {}, msg.logger()));
    // A path beneath a regular file cannot be written.
    std::ofstream((tempDir / "plain").string()) << "x";
    EXPECT_FALSE(writeMatchSet((tempDir / "plain/matches.bin").string(), s));
}

TEST_F(MatchFiles, AContainerThatCannotBeConvertedIsReported)
{
    // A matches container without the score attribute.
    ViewContainer c = kwarel::ylm::createMatchContainer(1, 0);
    kwarel::ylm::View view;
    view.key = {10, 20};
    view.itemCount = 1;
    // The one item attribute holds the two 32-bit keypoint indices of a match, 8 bytes. Since
    // nothing declares scores, the container can be loaded but not turned into matches.
    view.itemAttributes.push_back({kwarel::ylm::kFeatureIndicesAttribute, 8});
    c.views.push_back(view);
    // Laying out sizes the data according to the views, so it has to come after the views are
    // complete and before the container is written.
    layOutForWriting(c);
    const auto path = (tempDir / "matches.bin").string();
    ASSERT_TRUE(kwarel::ylm::writeMatchContainer(c, path).has_value());
    Messages msg;
    EXPECT_FALSE(readMatchSet(path, {"a", "b"}, {10, 20}, msg.logger()));
    ASSERT_EQ(msg.error.size(), 1u);
    // rfind with start position 0 can only match at the beginning, which makes it a prefix test;
    // the rest of the message is left open.
    EXPECT_EQ(msg.error[0].rfind("Error converting VESK matches: ", 0), 0u) << msg.error[0];
}

// Enough matches (about 55 MB) that writing and reading spread over several threads.
TEST_F(MatchFiles, LargeSetsRoundTripOnSeveralThreads)
{
    // Allows eight threads for as long as this object lives, so both the writing and the reading
    // below fall under it.
    ThreadBudgetScope budget(8);
    std::vector<std::uint64_t> uids;
    for (std::uint64_t i = 0; i < 40; ++i)
        uids.push_back(100 + i);
    std::vector<ImagePair> pairs;
    std::vector<bool> matched;
    std::vector<std::vector<DescriptorMatch>> matches;
    for (std::uint32_t a = 0; a < 40; ++a)
        for (std::uint32_t b = a + 1; b < 40; b += 3) {
            // Taking every third partner gives 273 pairs.
            pairs.push_back({a, b});
            matched.push_back((a + b) % 5 != 0);
            // The pair has already been added, so the size starts at 1: the lists grow from 12037
            // to 22101 matches. Unequal lengths make a wrong offset between two threads' parts
            // show up.
            std::vector<DescriptorMatch> list(12000 + 37 * pairs.size());
            for (std::uint32_t i = 0; i < list.size(); ++i)
                list[i] = {i * 3 + a, i * 7 + b, static_cast<float>(i % 1000) / 1000.0f};
            matches.push_back(std::move(list));
        }
    const MatchSet s(uids, pairs, matched, matches);
    const auto path = (tempDir / "large.bin").string();
    ASSERT_TRUE(writeMatchSet(path, s));
    // The reader wants one name per UID, and any names do for a container.
    std::vector<std::string> names;
    for (std::uint64_t uid : uids)
        names.push_back(std::to_string(uid));
    Messages msg;
    const auto back = readMatchSet(path, names, uids, msg.logger());
    ASSERT_TRUE(back);
    EXPECT_EQ(back->pairs, s.pairs);
    EXPECT_EQ(back->matched, s.matched);
    ASSERT_EQ(back->matches.size(), s.matches.size());
    for (std::size_t k = 0; k < s.matches.size(); ++k) {
        ASSERT_EQ(back->matches[k].size(), s.matches[k].size()) << k;
        // A match is two 32-bit indices and a float, 12 bytes without gaps, so the lists can be
        // compared as raw memory. This also demands scores that are identical bit for bit.
        EXPECT_EQ(std::memcmp(back->matches[k].data(), s.matches[k].data(), s.matches[k].size() * 12), 0) << k;
    }
}

TEST_F(MatchFiles, LegacyFiles)
{
    Bytes b;
    // The old layout begins with the version, here 2, and the number of images, followed by their
    // paths. It identifies images by path and has no UIDs.
    b.put<std::int32_t>(2).put<std::uint64_t>(3).str("/old/a.jpg").str("/old/b.jpg").str("/old/c.jpg");
    // Two pairs as indices into the paths: (0, 2) and (2, 1).
    b.put<std::uint64_t>(2).put<std::uint32_t>(0).put<std::uint32_t>(2).put<std::uint32_t>(2).put<std::uint32_t>(1);
    // After the pairs comes one list per pair, a 64-bit count followed by the matches. The first
    // pair has the match 5 to 6 with score 0.5, the second has none.
    b.put<std::uint64_t>(1).put<std::uint32_t>(5).put<std::uint32_t>(6).put<float>(0.5f);
    b.put<std::uint64_t>(0);
    const auto path = tempDir / "old.bin";
    b.save(path);
    Messages msg;
    // No path matches and the counts agree: mapped by position.
    auto s = readMatchSet(path.string(), {"x", "y", "z"}, {7, 8, 9}, msg.logger());
    ASSERT_TRUE(s);
    EXPECT_EQ(s->cameraUids, (std::vector<std::uint64_t>{7, 8, 9}));
    ASSERT_EQ(s->pairs.size(), 2u);
    EXPECT_EQ(s->matches[0][0].second, 6u);
    // This layout has no matched flags, so stored pairs count as matched, including the one
    // without matches.
    EXPECT_TRUE(s->allMatched());
    EXPECT_EQ(msg.verbose, (std::vector<std::string>{"Read matches."}));

    // Paths matched partly: pairs touching an unknown image are dropped and reported.
    s = readMatchSet(path.string(), {"/old/c.jpg", "/old/a.jpg"}, {30, 10}, msg.logger());
    ASSERT_TRUE(s);
    // The UIDs follow the order of the paths in the file, a then c, not the order of the caller's
    // list, which names c first.
    EXPECT_EQ(s->cameraUids, (std::vector<std::uint64_t>{10, 30}));
    ASSERT_EQ(s->pairs.size(), 1u);
    // The file's pair (0, 2) joins a and c. With b gone c moves to index 1, so the pair becomes
    // (0, 1), and the pair (2, 1) is dropped with b.
    EXPECT_EQ(s->pairs[0], (ImagePair{0, 1}));
    EXPECT_EQ(msg.info, (std::vector<std::string>{
                            "Cannot find image path /old/b.jpg in camera UID list, ignoring matches."}));

    // Names and UIDs must have the same length, as they are matched up by position. One name for
    // two UIDs throws instead of giving an empty result.
    EXPECT_THROW(readMatchSet(path.string(), {"a"}, {1, 2}, msg.logger()), std::runtime_error);

    Bytes v1;
    v1.put<std::int32_t>(1).put<std::uint64_t>(0);
    v1.save(tempDir / "v1.bin");
    // The check below is about this one call, so earlier errors are cleared first. A version 1
    // file is turned down without any error message.
    msg.error.clear();
    EXPECT_FALSE(readMatchSet((tempDir / "v1.bin").string(), {}, {}, msg.logger()));
    EXPECT_TRUE(msg.error.empty());

    Bytes cut;
    // The file ends with the 64-bit count of the second pair's matches. Removing 6 bytes leaves 2
    // of its 8, so reading fails in the middle of a number.
    cut.data.assign(b.data.begin(), b.data.end() - 6);
    cut.save(tempDir / "cut.bin");
    EXPECT_FALSE(readMatchSet((tempDir / "cut.bin").string(), {"x", "y", "z"}, {7, 8, 9}, msg.logger()));
    EXPECT_TRUE(msg.warning.empty());
    ASSERT_EQ(msg.error.size(), 1u);
    EXPECT_EQ(msg.error[0], "Loading matches from '" + (tempDir / "cut.bin").string() + "' failed: file too small");
}

TEST(FeatureSetTest, ResizeAddMergeAndHistograms)
{
    FeatureSet set = sampleSet(0, {1, 2});
    EXPECT_EQ(set.imageCount(), 2u);
    EXPECT_EQ(set.keypointCount(1), 3u);
    EXPECT_EQ(set.keypoints()[1][2].x, 10.0f * 2 + 1 + 100);
    EXPECT_EQ(set.keypoints()[1][2].y, 6.0f + 200);
    EXPECT_EQ(FeatureSetTestAccess::keypointSelectorAlgo(set), 2); // CustomNumberOfKeypoints -> SDCOri
    // a second tile appends after the first
    FeatureSetTestAccess::addFeatures(set, 0, {DetectedKeypoint(1, 1, 2, 0, 1, 0, 1)}, DescMat(1, 0), 1000, 0);
    EXPECT_EQ(set.keypoints()[0].back().x, 1001.0f);
    // Two rows from the first tile and one from the second.
    EXPECT_EQ(set.descriptors()[0].rows, 3);
    EXPECT_TRUE(set.depths()[0].empty());
    set.depths()[1].assign(3, 2.0f);
    FeatureSetTestAccess::addFeatures(set, 1, {DetectedKeypoint()}, DescMat(1, 0), 0, 0);
    // Once an image has depths, new keypoints get an entry without a value, so that depths and
    // keypoints stay the same length.
    ASSERT_EQ(set.depths()[1].size(), 4u);
    EXPECT_FALSE(set.depths()[1][3].has_value());
    // A row of type 1 must not join rows of type 0. The count of 4 keypoints checked below also
    // shows that the refused call left none behind.
    EXPECT_THROW(FeatureSetTestAccess::addFeatures(set, 1, {DetectedKeypoint()}, DescMat(1, 1), 0, 0), std::runtime_error);

    set.resize(3);
    EXPECT_EQ(set.histograms()[2].bins[0], 0);
    EXPECT_EQ(set.keypointCount(1), 4u);
    set.resize(0);
    EXPECT_EQ(set.imageCount(), 0u);
    // The UID list is separate from the per-image data and survives even a resize to nothing.
    EXPECT_EQ(set.cameraUids().size(), 2u);

    FeatureSet a = sampleSet(0, {1, 2, 3});
    FeatureSet b = sampleSet(0, {3, 9});
    // UID 3 is image 2 with 4 keypoints in the one set and image 0 with 2 in the other. Cutting
    // the latter to 1 gives a count that can only come from the merge.
    b.keypoints()[0].resize(1);
    EXPECT_TRUE(a.takeFeaturesFrom(b));
    EXPECT_EQ(a.keypointCount(2), 1u);
    // Bin 0 with 7 is the mark of image 0 in the other set; image 2 of this set had its mark in
    // bin 2. The histogram has therefore come over with the keypoints.
    EXPECT_EQ(a.histograms()[2].bins[0], 7);
    FeatureSet none = sampleSet(0, {77});
    EXPECT_TRUE(a.takeFeaturesFrom(none));
    a.clearImage(0);
    EXPECT_EQ(a.keypointCount(0), 0u);
    EXPECT_EQ(a.histograms()[0].bins[0], 7); // histogram kept

    // Replaces the marks put in by hand with histograms computed for these two images. Image 0
    // keeps its hand-made one, so the distance between 1 and 0 must not be zero.
    a.computeHistogram(1);
    a.computeHistogram(2);
    EXPECT_EQ(a.histogramDistance(1, 1), 0);
    EXPECT_GT(a.histogramDistance(1, 0), 0);
}

TEST(FeatureSetTest, CameraAssignment)
{
    LevelSink sink(3); // the feature files report an unassigned image at level 3
    FeatureSet set = makeFeatureSet(FeatureSetSettings{}, 0, 0, 0, 0);
    auto pos = matchImagePathsToCameras(set, {"p1", "p2", "p3"}, {{"p3", 30}, {"p1", 10}});
    // The result gives, for each path, its position in the new UID list, or nothing. Path p2 is
    // unknown and takes no position, so p3 lands at 1, not at 2.
    EXPECT_EQ(pos[0], std::optional<std::uint64_t>(0));
    EXPECT_FALSE(pos[1]);
    EXPECT_EQ(pos[2], std::optional<std::uint64_t>(1));
    EXPECT_EQ(set.cameraUids(), (std::vector<std::uint64_t>{10, 30}));
    ASSERT_EQ(sink.texts.size(), 1u);
    EXPECT_EQ(sink.texts[0], "Cannot find image path p2 in camera UID list, ignoring features.");

    FeatureSet byOrder = makeFeatureSet(FeatureSetSettings{}, 0, 0, 0, 0);
    // No path is known, but there are as many paths as cameras, so they are paired in the order
    // given. Nothing is reported in that case.
    pos = matchImagePathsToCameras(byOrder, {"p1", "p2"}, {{"q1", 1}, {"q2", 2}});
    EXPECT_EQ(pos[1], std::optional<std::uint64_t>(1));
    EXPECT_EQ(byOrder.cameraUids(), (std::vector<std::uint64_t>{1, 2}));
    EXPECT_EQ(sink.texts.size(), 1u);

    FeatureSet none = makeFeatureSet(FeatureSetSettings{}, 0, 0, 0, 0);
    // The comparison respects case, so P3 is not p3 and no path matches. Three paths against two
    // cameras rule out pairing by order as well, which leaves the list empty and adds three
    // messages to the one before.
    pos = matchImagePathsToCameras(none, {"p1", "p2", "P3"}, {{"p3", 1}, {"q2", 2}});
    EXPECT_TRUE(none.cameraUids().empty());
    EXPECT_EQ(sink.texts.size(), 4u);

    FeatureSet dup = makeFeatureSet(FeatureSetSettings{}, 0, 0, 0, 0);
    matchImagePathsToCameras(dup, {"p"}, {{"p", 5}, {"p", 6}});
    // With two cameras under one path the first one listed is taken.
    EXPECT_EQ(dup.cameraUids(), (std::vector<std::uint64_t>{5}));
}

class FeatureFiles : public TempDirTest {};

TEST_F(FeatureFiles, ContainerRoundTripWithDepthsAndBothDescriptorTypes)
{
    for (std::uint8_t type : {std::uint8_t(0), std::uint8_t(1)}) {
        FeatureSet set = sampleSet(type, {11, 22, 33});
        // Covers the three cases of a depth: a value, none, and a negative number.
        set.depths()[1] = {1.5f, std::nullopt, -2.0f};
        Messages msg;
        FeatureManager writer(msg.logger());
        // The manager takes the set over. The originals are therefore read back through
        // writer.featureSet below and no longer through the local variable.
        writer.install(std::move(set));
        const auto path = (tempDir / "out" / ("features" + std::to_string(type) + ".bin")).string();
        ASSERT_TRUE(writer.writeFeatures(path));

        FeatureManager reader(msg.logger());
        // The images come in a different order from the file and include UID 44, which the file
        // does not hold.
        const ImageList images{{"c", 33}, {"a", 11}, {"b", 22}, {"x", 44}};
        ASSERT_TRUE(reader.readFeatures(path, images, true));
        ASSERT_TRUE(reader.featureSet);
        const FeatureSet& back = *reader.featureSet;
        EXPECT_EQ(back.imageCount(), 4u);
        // The set follows the caller's image list. UID 44 still gets a place, with UID 0 in it, so
        // that indices into the list stay valid.
        EXPECT_EQ(back.cameraUids(), (std::vector<std::uint64_t>{33, 11, 22, 0}));
        EXPECT_EQ(back.descriptorType(), type);
        EXPECT_EQ(back.settings().imageScale, 0.5);
        EXPECT_EQ(back.settings().targetFeatures, 5000u);
        const FeatureSet& orig = *writer.featureSet;
        for (std::size_t k = 0; k < 3; ++k) {
            const std::size_t t = (k + 1) % 3; // 11 -> 1, 22 -> 2, 33 -> 0
            ASSERT_EQ(back.keypointCount(t), orig.keypointCount(k));
            for (std::size_t i = 0; i < orig.keypointCount(k); ++i)
                EXPECT_EQ(back.keypoints()[t][i].x, orig.keypoints()[k][i].x);
            EXPECT_EQ(back.descriptors()[t].words, orig.descriptors()[k].words);
            EXPECT_EQ(back.histograms()[t].bins, orig.histograms()[k].bins);
        }
        ASSERT_EQ(back.depths()[2].size(), 3u);
        EXPECT_EQ(back.depths()[2][0], std::optional<float>(1.5f));
        EXPECT_FALSE(back.depths()[2][1]);
        EXPECT_FALSE(back.depths()[2][2]); // negative depths come back absent
        // UID 33 was stored without depths. It must come back with an empty list, not with a list
        // of absent values.
        EXPECT_TRUE(back.depths()[0].empty());

        // Without readDepths no depths are read.
        FeatureManager noDepth(msg.logger());
        // The same file read again with the last argument false: its depths are skipped although
        // they are there.
        ASSERT_TRUE(noDepth.readFeatures(path, images, false));
        EXPECT_TRUE(noDepth.featureSet->depths()[2].empty());
        EXPECT_TRUE(msg.error.empty());
    }
}

TEST_F(FeatureFiles, IncompatibleSettingsAndMergeIntoTheManagersSet)
{
    FeatureSet stored = sampleSet(0, {1, 2});
    Messages msg;
    FeatureManager writer(msg.logger());
    writer.install(std::move(stored));
    const auto path = (tempDir / "features.bin").string();
    ASSERT_TRUE(writer.writeFeatures(path));

    // The manager's set has other settings: nothing is read, the set stays.
    FeatureSettings other;
    // Selection type 0 and scale 1.0 against the stored 1 and 0.5, which makes the two sets
    // incompatible.
    other.selectionType = 0;
    other.imageScale = 1.0;
    FeatureManager m(msg.logger(), other, {1, 2});
    // Incompatible settings in a container are no failure: the call answers true and the manager
    // keeps its own empty images.
    ASSERT_TRUE(m.readFeatures(path, {{"a", 1}, {"b", 2}}, false));
    EXPECT_EQ(m.featureSet->keypointCount(0), 0u);

    // Compatible settings: the stored images are merged in.
    FeatureSettings same;
    // These three values repeat what sampleSet puts in the stored settings. Changing them there
    // without changing them here would turn this into the incompatible case.
    same.selectionType = 1;
    same.targetNumberOfKeypoints = 5000;
    same.imageScale = 0.5;
    FeatureManager m2(msg.logger(), same, {2, 1, 3});
    ASSERT_TRUE(m2.readFeatures(path, {{"b", 2}, {"a", 1}, {"c", 3}}, false));
    // UID 2 was the second stored image with 3 keypoints and is first in this manager, so the
    // merge goes by UID. UID 3 is not in the file and stays empty.
    EXPECT_EQ(m2.featureSet->keypointCount(0), 3u);
    EXPECT_EQ(m2.featureSet->keypointCount(1), 2u);
    EXPECT_EQ(m2.featureSet->keypointCount(2), 0u);

    FeatureManager empty(msg.logger());
    // A manager without a set has nothing to write and says so by answering false.
    EXPECT_FALSE(empty.writeFeatures((tempDir / "none.bin").string()));
    EXPECT_FALSE(empty.readFeatures((tempDir / "missing.bin").string(), {}, false));
}

TEST_F(FeatureFiles, UnloadableFileAnswersFalseWithoutAMessage)
{
    // A file that cannot be loaded (here: none at all) is no damaged file: no error is reported.
    Messages msg;
    FeatureManager m(msg.logger());
    EXPECT_FALSE(m.readFeatures((tempDir / "missing.bin").string(), {{"a", 1}}, false));
    EXPECT_TRUE(msg.error.empty());
    // A failed read must not leave an empty set behind that could be taken for a loaded one.
    EXPECT_FALSE(m.featureSet);
}

TEST_F(FeatureFiles, LegacyVersions)
{
    // Writes a file of the given version with two images. Later versions add fields in the middle:
    // settings from 5, a scale from 6 and a depth flag per image from 7, while the two extra
    // numbers at the front occur in version 5 only. The headers of both images come first and
    // their bodies after them, in the same order.
    auto legacy = [&](std::int32_t version, bool depths) {
        Bytes b;
        b.put<std::int32_t>(version);
        if (version == 5)
            b.put<std::int32_t>(-1).put<std::int32_t>(-1);
        b.put<std::uint64_t>(2);
        if (version >= 5)
            b.put<std::int32_t>(0).put<std::int32_t>(16).put<std::int32_t>(0x101).put<std::int64_t>(0);
        if (version >= 6)
            b.put<double>(1.0);
        // An image header is the path and the number of keypoints, here 2; the body further on has
        // no count of its own.
        b.str("/img/a.jpg").put<std::uint64_t>(2);
        if (version >= 7)
            b.put<std::uint8_t>(depths ? 1 : 0);
        b.str("/img/b.jpg").put<std::uint64_t>(1);
        if (version >= 7)
            b.put<std::uint8_t>(0);
        // bodies
        b.put<std::int32_t>(5).zeros(4092);
        // Three floats per keypoint, so these are the two keypoints of the first image, the second
        // with x = 4. They follow 4096 bytes of histogram, whose first bin is 5.
        b.put<float>(1).put<float>(2).put<float>(3).put<float>(4).put<float>(5).put<float>(6);
        // Two 64-bit words per descriptor, which puts 0xCC and 0xDD in the second row.
        b.put<std::uint64_t>(0xAA).put<std::uint64_t>(0xBB).put<std::uint64_t>(0xCC).put<std::uint64_t>(0xDD);
        // The second image's body starts here, again with 4096 bytes of histogram, and holds one
        // keypoint and one descriptor.
        b.zeros(4096);
        b.put<float>(7).put<float>(8).put<float>(9);
        b.put<std::uint64_t>(0xEE).put<std::uint64_t>(0xFF);
        // A depth is a presence byte, followed by the float only if that byte is set. The first
        // keypoint thus takes 1 byte and the second 5.
        if (version >= 7 && depths)
            b.put<std::uint8_t>(0).put<std::uint8_t>(1).put<float>(12.5f);
        return b;
    };
    Messages msg;
    for (std::int32_t version : {4, 5, 6, 7}) {
        legacy(version, true).save(tempDir / "kwb.bin");
        FeatureManager m(msg.logger());
        ASSERT_TRUE(m.readFeatures((tempDir / "kwb.bin").string(), {{"/img/b.jpg", 20}, {"/img/a.jpg", 10}}, true))
            << version;
        const FeatureSet& s = *m.featureSet;
        ASSERT_EQ(s.imageCount(), 2u);
        // The set follows the file, which has a before b, although the caller lists b first.
        EXPECT_EQ(s.cameraUids(), (std::vector<std::uint64_t>{10, 20}));
        EXPECT_EQ(s.keypoints()[0][1].x, 4.0f);
        EXPECT_EQ(s.descriptors()[0].row(1)[1], 0xDDu);
        EXPECT_EQ(s.descriptors()[1].row(0)[0], 0xEEu);
        EXPECT_EQ(s.histograms()[0].bins[0], 5);
        // Version 4 has no settings in the file, so size and selection type come out as 0.
        EXPECT_EQ(s.settings().descriptorSize, version >= 5 ? 16 : 0);
        EXPECT_EQ(s.settings().selectionType, version >= 5 ? 1 : 0); // lowest byte of 0x101
        if (version >= 7) {
            ASSERT_EQ(s.depths()[0].size(), 2u);
            EXPECT_FALSE(s.depths()[0][0]);
            EXPECT_EQ(s.depths()[0][1], std::optional<float>(12.5f));
        }
    }
    EXPECT_TRUE(msg.error.empty());
    EXPECT_EQ(msg.verbose.front(), "Read keypoints.");

    Bytes v3;
    v3.put<std::int32_t>(3).put<std::uint64_t>(0);
    v3.save(tempDir / "v3.bin");
    FeatureManager m(msg.logger());
    EXPECT_FALSE(m.readFeatures((tempDir / "v3.bin").string(), {}, false));
    EXPECT_EQ(msg.error.back(), "Reading keypoints: cannot process file version 3, expecting >=4");

    Bytes header = legacy(6, false);
    // In version 6 the first 12 bytes are the version and the image count, so 20 bytes end after
    // two of the settings, before any image header is complete.
    header.data.resize(20);
    header.save(tempDir / "h.bin");
    EXPECT_FALSE(m.readFeatures((tempDir / "h.bin").string(), {}, false));
    EXPECT_EQ(msg.error.back(), "Unable to read keypoints header: file too small");

    Bytes body = legacy(6, false);
    // Without depths the file ends with the last descriptor, so the headers are whole and the cut
    // falls in the body. That is why the message differs from the one above.
    body.data.resize(body.data.size() - 5);
    body.save(tempDir / "b.bin");
    EXPECT_FALSE(m.readFeatures((tempDir / "b.bin").string(), {{"/img/a.jpg", 1}, {"/img/b.jpg", 2}}, false));
    EXPECT_EQ(msg.error.back(), "Unable to read keypoints body: file too small");
    // This manager has now failed on three files in a row and must still have no set, not one
    // filled halfway.
    EXPECT_FALSE(m.featureSet);

    // A manager whose settings differ refuses the file.
    FeatureSettings sift;
    sift.detectorType = 1;
    FeatureManager siftManager(msg.logger(), sift, {1});
    legacy(6, false).save(tempDir / "ok.bin");
    // In contrast to a container with other settings, an old file that does not fit the manager's
    // settings answers false, and the reason goes to the info channel, not to the errors.
    EXPECT_FALSE(siftManager.readFeatures((tempDir / "ok.bin").string(), {{"/img/a.jpg", 1}}, false));
    EXPECT_EQ(msg.info.back(), "Due to changes in the settings, keypoints need to be recomputed.");
}

namespace {

// Hand-made container bytes for files a reader must refuse.
struct CraftedContainer : Bytes {
    // The file opens with the characters of the type name, without a length, and two 16-bit
    // numbers and the 64-bit view count come after them.
    CraftedContainer(const std::string& typeName, std::uint64_t viewCount)
    {
        data.assign(typeName.begin(), typeName.end());
        put<std::uint16_t>(1).put<std::uint16_t>(0).put<std::uint64_t>(viewCount);
    }
    // Writes a 16-bit count, then for every attribute a name length in one byte, the name, and a
    // 16-bit element size. Names are therefore limited to 255 characters.
    CraftedContainer& declarations(const std::vector<ylm::AttributeDescriptor>& list)
    {
        put<std::uint16_t>(static_cast<std::uint16_t>(list.size()));
        for (const auto& d : list) {
            put<std::uint8_t>(static_cast<std::uint8_t>(d.id.size()));
            data.insert(data.end(), d.id.begin(), d.id.end());
            put<std::uint16_t>(d.elementSize);
        }
        return *this;
    }
    // Describes one view: its key words, the item count and the two attribute lists. Feature views
    // have one key word and match views two. Nothing here compares the count with the data, which
    // lets a test declare more items than it supplies. The views must be added before the data, as
    // the data follows the last of them.
    CraftedContainer& view(std::vector<std::uint64_t> key, std::uint32_t items,
                           const std::vector<ylm::AttributeDescriptor>& attributes,
                           const std::vector<ylm::AttributeDescriptor>& itemAttributes)
    {
        for (std::uint64_t k : key)
            put<std::uint64_t>(k);
        put<std::uint32_t>(items);
        return declarations(attributes).declarations(itemAttributes);
    }
};

// These take 1 + 4 + 4 = 9 bytes per view, the 9 that the sizes of the test data below are built
// from.
const std::vector<ylm::AttributeDescriptor> kSmallViewAttributes{
    {ylm::kSelectionTypeAttribute, 1}, {ylm::kTargetFeaturesAttribute, 4}, {ylm::kImageScaleAttribute, 4}};

} // namespace

class CraftedFiles : public TempDirTest {};

TEST_F(CraftedFiles, FeatureCountsWithoutTheirBytesAreRefused)
{
    // Each file declares more keypoints for image 2 than it holds; the reader once sized its
    // lists from the count alone (gigabytes for a file of a few hundred bytes) and answered true.
    struct Case {
        const char* name;
        std::vector<ylm::AttributeDescriptor> secondItems;
        std::uint32_t count;
    };
    const Case cases[] = {
        {"no item attributes", {}, 0xFFFFFFFFu},
        {"empty elements", {{ylm::kPointAttribute, 0}, {ylm::kDescriptor0Attribute, 0}}, 0xFFFFFFFFu},
        {"points without descriptors", {{ylm::kPointAttribute, 12}}, 2},
        {"smaller elements", {{ylm::kPointAttribute, 4}, {ylm::kDescriptor0Attribute, 4}}, 3},
    };
    for (const Case& c : cases) {
        CraftedContainer file(ylm::kFeatureTypeName, 2);
        // The first image is well formed and empty, so the attribute names are all present in the
        // file and only the second image is at odds with its count.
        file.view({1}, 0, kSmallViewAttributes, {{ylm::kPointAttribute, 12}, {ylm::kDescriptor0Attribute, 16}});
        file.view({2}, c.count, kSmallViewAttributes, c.secondItems);
        // Summed in 64 bits, since the counts go up to 2^32 - 1 and a 32-bit product could wrap.
        // The four cases need 0, 0, 24 and 24 bytes.
        std::uint64_t itemBytes = 0;
        for (const auto& d : c.secondItems)
            itemBytes += std::uint64_t{d.elementSize} * c.count;
        // Supplies exactly as many bytes as the views declare. The file is thus not too short, and
        // the refusal has to come from comparing counts with element sizes.
        file.zeros(2 * 9 + itemBytes);
        const auto path = tempDir / "crafted.bin";
        file.save(path);
        Messages msg;
        FeatureManager m(msg.logger());
        EXPECT_FALSE(m.readFeatures(path.string(), {{"a", 1}, {"b", 2}}, true)) << c.name;
        EXPECT_FALSE(msg.error.empty()) << c.name;
        EXPECT_FALSE(m.featureSet) << c.name;
    }
}

TEST_F(CraftedFiles, FeatureFileWithoutDescriptorsOrItsAttributesAnswersFalse)
{
    CraftedContainer noDescriptors(ylm::kFeatureTypeName, 1);
    // Nine bytes for the view's own attributes and 12 for its one point, so only the descriptor
    // attribute is missing.
    noDescriptors.view({1}, 1, kSmallViewAttributes, {{ylm::kPointAttribute, 12}}).zeros(9 + 12);
    noDescriptors.save(tempDir / "nodesc.bin");
    CraftedContainer noSelection(ylm::kFeatureTypeName, 1);
    // Here the view has a descriptor attribute but no selection type or target. Its 4 bytes of
    // data are the image scale, as there are no items.
    noSelection.view({1}, 0, {{ylm::kImageScaleAttribute, 4}}, {{ylm::kDescriptor0Attribute, 16}}).zeros(4);
    noSelection.save(tempDir / "nosel.bin");
    for (const char* name : {"nodesc.bin", "nosel.bin"}) {
        Messages msg;
        FeatureManager m(msg.logger());
        // Starts as true, so the false expected below must have come from the call.
        bool read = true;
        ASSERT_NO_THROW(read = m.readFeatures((tempDir / name).string(), {{"a", 1}}, false)) << name;
        EXPECT_FALSE(read) << name;
        ASSERT_FALSE(msg.error.empty()) << name;
    }
}

TEST_F(CraftedFiles, MatchCountsWithoutTheirBytesAreRefused)
{
    // 47 bytes: one pair declaring 2^32-1 matches and no match attributes.
    CraftedContainer bare(ylm::kMatchTypeName, 1);
    bare.view({1, 2}, 0xFFFFFFFFu, {}, {});
    // The sum is 11 bytes of type name, 12 for the rest of the header, 16 of key, 4 of item count
    // and 2 for each of the two empty attribute lists.
    ASSERT_EQ(bare.data.size(), 47u);
    bare.save(tempDir / "bare.bin");
    // Indices without scores, and elements smaller than a match.
    CraftedContainer indicesOnly(ylm::kMatchTypeName, 1);
    // Three matches * 8 bytes of indices = 24, so the declared data is complete and only the
    // scores are lacking.
    indicesOnly.view({1, 2}, 3, {}, {{ylm::kFeatureIndicesAttribute, 8}}).zeros(24);
    indicesOnly.save(tempDir / "indices.bin");
    CraftedContainer small(ylm::kMatchTypeName, 1);
    // Four matches with 2 + 2 bytes each. The names are right, but a match needs 8 bytes of
    // indices and 4 of score.
    small.view({1, 2}, 4, {}, {{ylm::kFeatureIndicesAttribute, 2}, {ylm::kScoreAttribute, 2}}).zeros(16);
    small.save(tempDir / "small.bin");
    for (const char* name : {"bare.bin", "indices.bin", "small.bin"}) {
        Messages msg;
        std::optional<MatchSet> set;
        // Bad counts must end in an empty result and a message, not in an exception or a huge
        // allocation.
        ASSERT_NO_THROW(set = readMatchSet((tempDir / name).string(), {"a", "b"}, {1, 2}, msg.logger())) << name;
        EXPECT_FALSE(set) << name;
        EXPECT_FALSE(msg.error.empty()) << name;
    }
    // The same pair with its bytes present reads.
    CraftedContainer whole(ylm::kMatchTypeName, 1);
    // Shows that the refusals above are not caused by the hand-made format itself. The view also
    // has no matched attribute, and the reader accepts that.
    whole.view({1, 2}, 1, {}, {{ylm::kFeatureIndicesAttribute, 8}, {ylm::kScoreAttribute, 4}});
    // One match takes 8 + 4 bytes. Data is stored attribute by attribute, so the indices 5 and 6
    // come before the score.
    whole.put<std::uint32_t>(5).put<std::uint32_t>(6).put<float>(0.5f);
    whole.save(tempDir / "whole.bin");
    Messages msg;
    const auto set = readMatchSet((tempDir / "whole.bin").string(), {"a", "b"}, {1, 2}, msg.logger());
    ASSERT_TRUE(set);
    ASSERT_EQ(set->matches[0].size(), 1u);
    EXPECT_EQ(set->matches[0][0].second, 6u);
}
