/*
 * Checks the transformation lists of CoordinatesConverter against the projinfo tool, operation by
 * operation and in the same order. A comparing test builds both systems from user text, lists with
 * a set of options, and hands projinfoOperations the command-line options that mean the same;
 * expectSameOperations then compares ids, names, accuracies and pipelines. The two sides are
 * configured separately, so changing an option on one side needs the matching change on the other.
 * Further tests cover converters built from a pipeline text, the wording for missing metadata, and
 * the last operation used, whose pipeline is replayed through cct.
 */
#include "srs/CoordinatesConverter.h"

#include "SrsTestSupport.h"
#include "TransformationListing.h"

#include <proj/common.hpp>
#include <proj/util.hpp>

#include <gtest/gtest.h>

namespace srs = kwarel::srs;
using srs::CoordinatesConverter;
using srs::SpatialReference;

namespace {

// Tests in this fixture are skipped without projinfo, including those that never call it.
class TransformationListingTest : public srs_test::ProjTest {
protected:
    void SetUp() override {
        // The base call sets the PROJ search paths and checks for proj.db. A GTEST_SKIP inside it
        // leaves only the base function, so the tool check below still runs; the test body is
        // skipped in either case.
        srs_test::ProjTest::SetUp();
        if (!srs_test::haveTool("projinfo"))
            GTEST_SKIP() << "projinfo missing";
    }
};

SpatialReference fromUser(const std::string& text) { return srs::makeSpatialReference(text); }

struct Listed {
    std::string summary; // projinfo's line: id, name, accuracy, area[, remarks]
    std::string pipeline;
};

// projinfo's candidate operations, in its order, for the 3D forms the converter works with.
std::vector<Listed> projinfoOperations(const SpatialReference& source, const SpatialReference& target,
                                       const std::string& options) {
    // WKT puts its names in double quotes, so single quotes keep the whole definition one shell
    // argument. Passing the promoted 3D form instead of the code makes projinfo search between the
    // same systems as the converter.
    const std::string s = "'" + source.promotedTo3D().toWkt(srs::WktConvention::Wkt2_2019) + "'";
    const std::string t = "'" + target.promotedTo3D().toWkt(srs::WktConvention::Wkt2_2019) + "'";
    // The parser below relies on --single-line, which keeps each PROJ string on one line. Errors
    // are discarded, so a failed run gives an empty list and shows up as a size mismatch in
    // expectSameOperations.
    const std::string output = srs_test::run("PROJ_NETWORK=OFF projinfo -o PROJ --single-line -s " + s + " -t " + t +
                                             " --pivot-crs if_no_direct_transformation --crs-extent-use smallest " + options + " 2>/dev/null");
    std::vector<Listed> operations;
    std::istringstream lines(output);
    std::string line;
    // The two flags form a small state machine: an "Operation No." heading announces a summary,
    // and "PROJ string:" announces a pipeline. Blank lines in between leave the flags set, and
    // other text is ignored while neither is set.
    bool expectSummary = false;
    bool expectPipeline = false;
    while (std::getline(lines, line)) {
        if (line.rfind("Operation No.", 0) == 0) {
            expectSummary = true;
        } else if (expectSummary && !line.empty()) {
            // The entry is added with an empty pipeline, which the "PROJ string:" section fills in
            // later or which causes the entry to be removed again.
            operations.push_back({line, {}});
            expectSummary = false;
        } else if (line == "PROJ string:") {
            expectPipeline = true;
        } else if (expectPipeline && !line.empty()) {
            // projinfo reports (on stderr) operations without a PROJ string; our list leaves them out.
            if (line.rfind("+", 0) == 0)
                operations.back().pipeline = line;
            else
                operations.pop_back();
            expectPipeline = false;
        }
    }
    return operations;
}

// Our description is "id, name, area[, ...]"; projinfo puts the accuracy after the name.
std::string idAndName(const std::string& description) {
    // Cuts at the second separator: "unknown id, shift, unknown domain of validity" becomes
    // "unknown id, shift". With fewer than two separators the second search gives npos and substr
    // returns the whole text. The cut is only right while neither id nor name contains ", "
    // itself.
    const auto first = description.find(", ");
    const auto second = description.find(", ", first + 2);
    return description.substr(0, second);
}

// Compares two lists position by position, so the order counts as well as the content.
void expectSameOperations(const std::vector<srs::TransformationDescription>& ours, const std::vector<Listed>& theirs) {
    // Lists of different length are reported once, side by side, and the function returns, since
    // the loop below indexes both lists with the same i.
    if (ours.size() != theirs.size()) {
        std::string both = "ours:\n";
        for (const auto& op : ours)
            both += "  " + op.description.substr(0, 90) + " | " + op.accuracy + "\n";
        both += "projinfo:\n";
        for (const auto& op : theirs)
            both += "  " + op.summary.substr(0, 110) + "\n";
        ADD_FAILURE() << both;
        return;
    }
    for (std::size_t i = 0; i < ours.size(); ++i) {
        // Rebuilds the start of projinfo's line by moving the accuracy behind the name, for
        // example "unknown id, shift, 0.5 m, ". The closing separator makes the accuracy match as
        // a whole field and not just as a prefix.
        const std::string expectedStart = idAndName(ours[i].description) + ", " + ours[i].accuracy + ", ";
        EXPECT_EQ(theirs[i].summary.rfind(expectedStart, 0), 0u) << theirs[i].summary << "\n" << ours[i].description;
        EXPECT_EQ(ours[i].projPipeline, theirs[i].pipeline) << i;
        // The lists compared here come from converters built on two systems, where the direction
        // is already part of the pipeline; the flag is for converters built from a pipeline text.
        EXPECT_FALSE(ours[i].inverse);
    }
}

// The same choices projinfo makes without extra options: superseded operations are dropped and
// ballpark ones kept. They are set explicitly so that the comparisons do not depend on the initial
// values of the options type.
srs::TransformationListOptions defaults() {
    srs::TransformationListOptions options;
    options.discardSuperseded = true;
    options.allowBallpark = true;
    return options;
}

} // namespace

TEST_F(TransformationListingTest, SingleConversionMatchesProjinfo) {
    const auto source = fromUser("EPSG:4326");
    const auto target = fromUser("EPSG:32632");
    const auto ours = CoordinatesConverter(source, target).listTransformations(defaults());
    // An assertion that stops the test, because ours[0] is read next.
    ASSERT_EQ(ours.size(), 1u);
    // A map projection is an exact definition and not a measured shift, so its accuracy is zero
    // and not unknown.
    EXPECT_EQ(ours[0].accuracy, "0 m");
    expectSameOperations(ours, projinfoOperations(source, target, "--spatial-test contains --grid-check sort"));
}

TEST_F(TransformationListingTest, CandidatesWithMissingGridsMatchProjinfo) {
    const auto source = fromUser("EPSG:4267");
    const auto target = fromUser("EPSG:4269");
    const CoordinatesConverter converter(source, target);
    // Without an area the unregistered 3D forms only contain the world-wide ballpark operation.
    expectSameOperations(converter.listTransformations(defaults()),
                         projinfoOperations(source, target, "--spatial-test contains --grid-check sort"));

    auto options = defaults();
    // Counterpart of "--spatial-test intersects"; without it an operation's area has to contain
    // the area searched, as with "--spatial-test contains".
    options.partialIntersection = true;
    const auto ours = converter.listTransformations(options);
    EXPECT_GT(ours.size(), 2u);
    expectSameOperations(ours, projinfoOperations(source, target, "--spatial-test intersects --grid-check sort"));
    // Requires both marks on the same operation: the ballpark note in the description and the
    // unknown accuracy. Finding them on two different operations would not be enough.
    bool ballpark = false;
    for (const auto& op : ours)
        ballpark |= op.description.find(", has ballpark transformation") != std::string::npos &&
                    op.accuracy == "unknown accuracy";
    EXPECT_TRUE(ballpark);

    // Each variant starts from a copy of the intersecting options, so discarding missing grids
    // does not leak into the ballpark variant below.
    auto discard = options;
    discard.discardMissingGrids = true;
    const auto available = converter.listTransformations(discard);
    expectSameOperations(available,
                         projinfoOperations(source, target, "--spatial-test intersects --grid-check discard_missing"));
    auto noBallpark = options;
    noBallpark.allowBallpark = false;
    expectSameOperations(converter.listTransformations(noBallpark),
                         projinfoOperations(source, target, "--spatial-test intersects --grid-check sort --hide-ballpark"));
}

TEST_F(TransformationListingTest, AreaOfInterestContainmentOrIntersection) {
    const auto source = fromUser("EPSG:4267");
    const auto target = fromUser("EPSG:4269");
    const CoordinatesConverter converter(source, target);
    auto options = defaults();
    // A box across the Quebec border.
    options.areaOfInterest = srs::AreaOfInterest{45.0, 47.0, -80.0, -78.0};
    // The same box in another order: projinfo takes west, south, east, north, while the options
    // above take the latitude range first (45 to 47) and then the longitude range (-80 to -78).
    const std::string bbox = "--bbox -80,45,-78,47 --grid-check sort";
    const auto strict = converter.listTransformations(options);
    expectSameOperations(strict, projinfoOperations(source, target, bbox + " --spatial-test contains"));
    options.partialIntersection = true;
    const auto partial = converter.listTransformations(options);
    expectSameOperations(partial, projinfoOperations(source, target, bbox + " --spatial-test intersects"));
    // Makes sure the box really separates the two rules; with a box inside a single area both
    // lists could be equal and the test would show nothing about partialIntersection.
    EXPECT_GT(partial.size(), strict.size());
}

TEST_F(TransformationListingTest, AccuracyFilterAndNegativeAccuracy) {
    const auto source = fromUser("EPSG:4267");
    const auto target = fromUser("EPSG:4269");
    const CoordinatesConverter converter(source, target);
    auto options = defaults();
    options.partialIntersection = true;
    // Corresponds to "--accuracy 1" on projinfo's side, in metres.
    options.minimumAccuracy = 1.0;
    expectSameOperations(converter.listTransformations(options),
                         projinfoOperations(source, target, "--spatial-test intersects --grid-check sort --accuracy 1"));
    // Zero is the lowest accepted limit; only a negative one is refused.
    options.minimumAccuracy = 0.0;
    EXPECT_NO_THROW(converter.listTransformations(options));
    options.minimumAccuracy = -1.0;
    try {
        // The negative value is detected when listing, not when it is assigned, so this call is
        // the one that has to throw.
        converter.listTransformations(options);
        FAIL();
    } catch (const srs::Error& e) {
        EXPECT_EQ(e.code(), srs::ErrorCode::ConversionFailed);
        // The inner "Invalid option" error is wrapped, with its own prefix, into the text of the
        // outer one. The code checked above is therefore ConversionFailed and not the code of the
        // inner error.
        EXPECT_STREQ(e.what(), "[kwarel::srs::Error] Error while converting coordinates: Error generating "
                               "PROJ-pipelines: [kwarel::srs::Error] Invalid option: Error: Minimum accuracy cannot "
                               "be negative");
    }
}

TEST_F(TransformationListingTest, TwoDimensionalAndNormalisedSearch) {
    const auto source = fromUser("EPSG:4326");
    const auto target = fromUser("EPSG:32632");
    const CoordinatesConverter converter(source, target);
    auto options = defaults();
    // The other tests search between 3D forms; this one covers the 2D search together with
    // longitude-first order and multi-line output.
    options.demoteTo2D = true;
    options.normalizeForVisualization = true;
    options.multiLine = true;
    const auto ours = converter.listTransformations(options);
    ASSERT_EQ(ours.size(), 1u);
    // Longitude first: no axis swap in front of the projection; one step per line.
    EXPECT_EQ(ours[0].projPipeline.find("axisswap"), std::string::npos) << ours[0].projPipeline;
    EXPECT_NE(ours[0].projPipeline.find('\n'), std::string::npos);
}

TEST_F(TransformationListingTest, PipelineConverterListsItself) {
    const std::string text = "+proj=pipeline +step +proj=unitconvert +xy_in=deg +xy_out=rad +step +proj=utm +zone=32";
    // The flag passed to the constructor is only reported back: the pipeline stays the text as
    // given, and it is up to the caller to apply it backwards. No database operation is behind it,
    // so description and accuracy are empty and not "unknown".
    const auto inverse = CoordinatesConverter(text, true).listTransformations(defaults());
    ASSERT_EQ(inverse.size(), 1u);
    EXPECT_EQ(inverse[0].description, "");
    EXPECT_EQ(inverse[0].projPipeline, text);
    EXPECT_EQ(inverse[0].accuracy, "");
    EXPECT_TRUE(inverse[0].inverse);
    EXPECT_FALSE(CoordinatesConverter(text, false).listTransformations(defaults())[0].inverse);
}

TEST_F(TransformationListingTest, SummaryFallbacksAndAccuracyTexts) {
    using namespace osgeo::proj;
    // The reference hands out a pointer to a const CRS, but PROJ's create functions take a
    // non-const one.
    const auto geographic = std::const_pointer_cast<crs::CRS>(fromUser("EPSG:4326").crs());
    // A method without parameters, because PROJ refuses a transformation whose number of values
    // differs from the number of parameters, and the value lists below are empty.
    const auto method = operation::OperationMethod::create(
        util::PropertyMap(), std::vector<operation::OperationParameterNNPtr>());
    // No name, identifier, domain or accuracy is set, so every part of the summary has to use its
    // fallback.
    const auto bare = operation::Transformation::create(util::PropertyMap(), NN_NO_CHECK(geographic),
                                                        NN_NO_CHECK(geographic), nullptr, method, {}, {});
    EXPECT_EQ(srs::detail::operationSummary(*bare), "unknown id, unknown name, unknown domain of validity");
    EXPECT_EQ(srs::detail::operationAccuracy(*bare), "unknown accuracy");
    // The accuracy here comes from the kind of operation: a conversion is exact although no
    // accuracy is recorded, while the equally bare transformation above is unknown.
    const auto conversion = operation::Conversion::createUTM(util::PropertyMap(), 32, true);
    EXPECT_EQ(srs::detail::operationAccuracy(*conversion), "0 m");
    const auto accurate = operation::Transformation::create(
        util::PropertyMap().set(common::IdentifiedObject::NAME_KEY, "shift"), NN_NO_CHECK(geographic),
        NN_NO_CHECK(geographic), nullptr, method, {}, {metadata::PositionalAccuracy::create("0.5")});
    EXPECT_EQ(srs::detail::operationAccuracy(*accurate), "0.5 m");
    EXPECT_EQ(srs::detail::operationSummary(*accurate), "unknown id, shift, unknown domain of validity");
}

TEST(AccuracyTextTest, SixSignificantDigitsInMetres) {
    EXPECT_EQ(srs::detail::accuracyText(0.5), "0.5 m");
    EXPECT_EQ(srs::detail::accuracyText(0.0), "0 m");
    // Six significant digits, not six decimals: 1234567 is rounded to 1.23457e+06.
    EXPECT_EQ(srs::detail::accuracyText(1234567.0), "1.23457e+06 m");
    // A negative number stands for an accuracy that is not known, while zero is a real value.
    EXPECT_EQ(srs::detail::accuracyText(-1.0), "unknown accuracy");
}

TEST_F(TransformationListingTest, LastTransformationDescribesTheOperationUsed) {
    const CoordinatesConverter several(fromUser("EPSG:4267"), fromUser("EPSG:4269"));
    try {
        // The converter has nothing to report until transform has run once, even though its
        // systems are already set.
        several.lastTransformation(false);
        FAIL() << "a last operation before any conversion";
    } catch (const srs::Error& e) {
        EXPECT_EQ(e.code(), srs::ErrorCode::UndefinedOperation);
        EXPECT_STREQ(e.what(), "[kwarel::srs::Error] Error asking for undefined operation: No last transformation to "
                               "query about");
    }
    // Coordinates follow the axis order of EPSG:4267, so 40 is the latitude and -100 the
    // longitude. This call also records the operation that lastTransformation describes.
    const Eigen::Vector3d converted = several.transform(Eigen::Vector3d(40.0, -100.0, 0.0));
    const auto used = several.lastTransformation(false);
    EXPECT_FALSE(used.description.empty());
    EXPECT_FALSE(used.inverse);
    // Which operation PROJ picks depends on the grids installed, so only the form of the text is
    // checked. The size test comes first because size() - 2 would wrap around on a shorter text.
    EXPECT_TRUE(used.accuracy == "unknown accuracy" ||
                (used.accuracy.size() > 2 && used.accuracy.substr(used.accuracy.size() - 2) == " m"))
        << used.accuracy;
    // Run the reported pipeline through cct: it must reproduce the conversion.
    if (srs_test::haveTool("cct")) {
        // The pipeline goes into the command unquoted so that its steps become separate arguments;
        // it must be the single-line form, since a line break would end the command. The fourth
        // input number is the time coordinate cct expects.
        const auto output = srs_test::run("echo '40 -100 0 0' | PROJ_NETWORK=OFF cct -d 10 " + used.projPipeline);
        std::istringstream values(output);
        double x = 0, y = 0, z = 0;
        values >> x >> y >> z;
        // cct prints ten decimals here, so its rounding stays well below the tolerance of 1e-9
        // degrees; the height is compared to 1e-6 metres.
        EXPECT_NEAR(x, converted.x(), 1e-9) << output;
        EXPECT_NEAR(y, converted.y(), 1e-9) << output;
        EXPECT_NEAR(z, converted.z(), 1e-6) << output;
    }

    const CoordinatesConverter utm(fromUser("EPSG:4326"), fromUser("EPSG:32632"));
    utm.transform(Eigen::Vector3d(47.4, 8.5, 0.0));
    const auto conversion = utm.lastTransformation(true);
    EXPECT_EQ(conversion.accuracy, "0 m");
    // Passing true asks for the multi-line layout, with each step indented on a line of its own;
    // the last check passes false to compare with the single-line text from the list.
    EXPECT_NE(conversion.projPipeline.find("\n  +step"), std::string::npos) << conversion.projPipeline;
    EXPECT_EQ(utm.listTransformations(defaults())[0].projPipeline, utm.lastTransformation(false).projPipeline);
}
