/*
 * Converts points between coordinate systems and compares the results with the cs2cs command line
 * tool, then checks error texts, raw pipelines, basis matrices, copies and use from several
 * threads. fromUser builds the systems, errorOf turns an expected exception into a value whose
 * code and text can be compared, and expectNear compares three components with a tolerance. The
 * fixture skips its tests when cs2cs is not there. Points follow the axis order of their system,
 * so EPSG:4326 takes latitude before longitude.
 */
#include "srs/CoordinatesConverter.h"

#include "SrsTestSupport.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <thread>

namespace srs = kwarel::srs;
using srs::CoordinatesConverter;
using srs::SpatialReference;

namespace {

class CoordinatesConverterTest : public srs_test::ProjTest {
protected:
    // The base set-up has to run first because it is overridden here. A skip raised in SetUp also
    // keeps the test body from running, so no test needs its own check for cs2cs.
    void SetUp() override {
        srs_test::ProjTest::SetUp();
        if (!srs_test::haveTool("cs2cs"))
            GTEST_SKIP() << "cs2cs missing";
    }
};

SpatialReference fromUser(const std::string& text) { return srs::makeSpatialReference(text); }

// Hands back a copy of the caught error so that code and text can be checked after the action. If
// nothing is thrown, the test is marked as failed but goes on with an InternalError. Exceptions of
// other types pass through to the test framework.
srs::Error errorOf(const std::function<void()>& action) {
    try {
        action();
    } catch (const srs::Error& e) {
        return e;
    }
    ADD_FAILURE() << "no error";
    return srs::Error(srs::ErrorCode::InternalError, "none");
}

bool endsWith(const std::string& text, const std::string& tail) {
    // The size test must come first: with a tail longer than the text the unsigned difference
    // would wrap round and compare would throw.
    return text.size() >= tail.size() && text.compare(text.size() - tail.size(), tail.size(), tail) == 0;
}

void expectNear(const Eigen::Vector3d& ours, const std::vector<double>& theirs, double tolerance) {
    // The assertion leaves this helper only, not the calling test. It keeps the loop from indexing
    // a result of cs2cs that has fewer than three numbers.
    ASSERT_EQ(theirs.size(), 3u);
    for (int i = 0; i < 3; ++i)
        EXPECT_NEAR(ours[i], theirs[static_cast<std::size_t>(i)], tolerance) << "component " << i;
}

} // namespace

TEST_F(CoordinatesConverterTest, GeographicToUtmMatchesCs2cs) {
    const CoordinatesConverter converter(fromUser("EPSG:4326"), fromUser("EPSG:32632"));
    // The points cover a plain case, a non-zero height, a latitude south of the equator, where
    // this northern zone gives a negative northing, and longitude 4, which lies outside the zone's
    // 6 to 12 degrees.
    const struct {
        double lat, lon, h;
    } points[] = {{47.4, 8.5, 0}, {46.0, 6.1, 412.5}, {-1.0, 9.0, 0}, {60.0, 4.0, 1000}};
    for (const auto& p : points) {
        // The tolerance is in metres, so 1e-6 is a micrometre.
        expectNear(converter.transform(Eigen::Vector3d(p.lat, p.lon, p.h)),
                   srs_test::cs2cs("EPSG:4326", "EPSG:32632", {p.lat, p.lon, p.h}), 1e-6);
    }
    // Two components: z = 0 goes in and the computed z is dropped.
    const Eigen::Vector2d flat = converter.transform(Eigen::Vector2d(47.4, 8.5));
    const auto expected = srs_test::cs2cs("EPSG:4326", "EPSG:32632", {47.4, 8.5, 0});
    EXPECT_NEAR(flat.x(), expected[0], 1e-6);
    EXPECT_NEAR(flat.y(), expected[1], 1e-6);
    // Every entry point gives the same result.
    const auto [x, y, z] = converter.transform(47.4, 8.5, 0.0);
    EXPECT_DOUBLE_EQ(x, flat.x());
    const auto tuple = converter.transform(std::make_tuple(47.4, 8.5, 0.0));
    EXPECT_DOUBLE_EQ(std::get<1>(tuple), y);
    const auto array = converter.transform(std::array<double, 3>{47.4, 8.5, 0.0});
    EXPECT_DOUBLE_EQ(array[2], z);
    const Eigen::Vector4d timed = converter.transform(Eigen::Vector4d(47.4, 8.5, 0.0, 2020.0));
    EXPECT_DOUBLE_EQ(timed[0], x);
    EXPECT_DOUBLE_EQ(timed[3], 2020.0);
    // PROJ takes an infinite time coordinate as no time given. The easting must then be the same
    // as for the year 2020 above, since this conversion does not depend on time.
    const Eigen::Vector4d untimed =
        converter.transform(Eigen::Vector4d(47.4, 8.5, 0.0, std::numeric_limits<double>::infinity()));
    EXPECT_DOUBLE_EQ(untimed[0], x);
}

TEST_F(CoordinatesConverterTest, EllipsoidalToGeoidHeightMatchesCs2cs) {
    // The expected height depends on this geoid grid, so without the file there is nothing
    // meaningful to compare.
    if (!std::filesystem::exists(srs_test::systemProjData() / "egm96_15.gtx"))
        GTEST_SKIP() << "egm96_15.gtx not installed";
    const CoordinatesConverter converter(fromUser("EPSG:4979"), fromUser("EPSG:4326+5773"));
    const auto expected = srs_test::cs2cs("EPSG:4979", "EPSG:4326+5773", {47.4, 8.5, 500});
    expectNear(converter.transform(Eigen::Vector3d(47.4, 8.5, 500)), expected, 1e-6);
    EXPECT_GT(std::abs(expected[2] - 500.0), 1.0); // the geoid really applied

    // convertPoint does the same conversion without a converter in the caller's hands. Both its
    // forms, three numbers and one array, are held against the same cs2cs height.
    const auto [x, y, z] = fromUser("EPSG:4979").convertPoint(fromUser("EPSG:4326+5773"), 47.4, 8.5, 500.0);
    EXPECT_NEAR(z, expected[2], 1e-6);
    const auto array = fromUser("EPSG:4979").convertPoint(fromUser("EPSG:4326+5773"), {47.4, 8.5, 500.0});
    EXPECT_NEAR(array[2], expected[2], 1e-6);
}

TEST_F(CoordinatesConverterTest, BestOperationWithMissingGridStillConverts) {
    // NAD27 -> NAD83: every candidate but the ballpark one needs a grid that proj-data lacks.
    const auto listing = srs_test::projinfo("-s EPSG:4267 -t EPSG:4269 --spatial-test intersects -o PROJ --summary");
    // Checks the premise: the test says something about missing grids only while projinfo reports
    // one for this pair. The listing is printed if that changes.
    ASSERT_NE(listing.find("at least one grid missing"), std::string::npos) << listing;
    const CoordinatesConverter converter(fromUser("EPSG:4267"), fromUser("EPSG:4269"));
    const Eigen::Vector3d result = converter.transform(Eigen::Vector3d(40.0, -100.0, 0.0));
    EXPECT_TRUE(result.allFinite());
    // The converter works between the 3D forms; cs2cs is given the same 3D definitions.
    const auto nad27 = fromUser("EPSG:4267").promotedTo3D().toWkt(srs::WktConvention::Wkt2_2019);
    const auto nad83 = fromUser("EPSG:4269").promotedTo3D().toWkt(srs::WktConvention::Wkt2_2019);
    // These are degrees, so 1e-9 is about a tenth of a millimetre on the ground.
    expectNear(result, srs_test::cs2cs(nad27, nad83, {40.0, -100.0, 0.0}), 1e-9);
    // Horizontally the same as the 2D conversion.
    const auto flat = srs_test::cs2cs("EPSG:4267", "EPSG:4269", {40.0, -100.0, 0.0});
    // at() throws if cs2cs gave no numbers, where plain indexing would read outside the vector.
    EXPECT_NEAR(result.x(), flat.at(0), 1e-9);
    EXPECT_NEAR(result.y(), flat.at(1), 1e-9);
}

TEST_F(CoordinatesConverterTest, FailedPointNamesPointAndSystems) {
    const CoordinatesConverter converter(fromUser("EPSG:4326"), fromUser("EPSG:32632"));
    // Far outside the zone the projection gives up; cs2cs agrees that this point does not convert.
    const auto theirs = srs_test::cs2cs("EPSG:4326", "EPSG:32632", {95.0, 8.5, 0.0});
    // cs2cs may report the failure by giving no numbers or by giving a non-finite one. The empty
    // test comes first so that theirs[0] is not read from an empty vector.
    EXPECT_TRUE(theirs.empty() || !std::isfinite(theirs[0]));
    const auto failed = errorOf([&] { converter.transform(Eigen::Vector3d(95.0, 8.5, 0.0)); });
    EXPECT_EQ(failed.code(), srs::ErrorCode::ConversionFailed);
    // The text shows the input point with nine decimals and the systems by name, not by EPSG code,
    // so a change of the number format or of the names breaks this comparison.
    EXPECT_EQ(std::string(failed.what()),
              "[kwarel::srs::Error] Error while converting coordinates: (95.000000000  8.500000000  0.000000000) "
              "from WGS 84 to WGS 84 / UTM zone 32N");
    // The converter stays usable.
    EXPECT_TRUE(converter.transform(Eigen::Vector3d(47.4, 8.5, 0)).allFinite());
}

TEST_F(CoordinatesConverterTest, NotANumberIsNoSuccess) {
    const CoordinatesConverter converter(fromUser("EPSG:4326"), fromUser("EPSG:32632"));
    const double nan = std::numeric_limits<double>::quiet_NaN();
    // NaN is placed in one component at a time. The height counts too, although easting and
    // northing of a UTM projection do not depend on it.
    for (const Eigen::Vector3d& p : {Eigen::Vector3d(nan, 8.5, 0), Eigen::Vector3d(47.0, nan, 0),
                                     Eigen::Vector3d(47.0, 8.5, nan)}) {
        EXPECT_EQ(errorOf([&] { converter.transform(p); }).code(), srs::ErrorCode::ConversionFailed)
            << p.transpose();
    }
    // A pipeline whose result is NaN in the second component only.
    const CoordinatesConverter pipeline("+proj=affine +xoff=1", false);
    // The offset applies to x alone: 1 becomes 2 while y stays NaN. A finite first component must
    // therefore not be taken as success.
    EXPECT_EQ(errorOf([&] { pipeline.transform(Eigen::Vector2d(1.0, nan)); }).code(), srs::ErrorCode::ConversionFailed);
}

TEST_F(CoordinatesConverterTest, PipelinesForwardAndInverse) {
    // The steps spell out the EPSG:4326 to EPSG:32632 conversion. axisswap turns (47.4, 8.5) into
    // (8.5, 47.4), unitconvert makes radians of the degrees, and utm projects them, which is why
    // the result can be compared with cs2cs for the two EPSG codes.
    const std::string text = "+proj=pipeline +step +proj=axisswap +order=2,1 +step +proj=unitconvert +xy_in=deg "
                             "+xy_out=rad +step +proj=utm +zone=32 +ellps=WGS84";
    const CoordinatesConverter forward(text, false);
    const Eigen::Vector3d projected = forward.transform(Eigen::Vector3d(47.4, 8.5, 0));
    expectNear(projected, srs_test::cs2cs("EPSG:4326", "EPSG:32632", {47.4, 8.5, 0}), 1e-6);
    // The flag runs the same text backwards, so metres go in and degrees come out, latitude first
    // again.
    const CoordinatesConverter inverse(text, true);
    const Eigen::Vector3d back = inverse.transform(projected);
    EXPECT_NEAR(back.x(), 47.4, 1e-9);
    EXPECT_NEAR(back.y(), 8.5, 1e-9);

    const auto failure = errorOf([&] { inverse.transform(Eigen::Vector3d(std::nan(""), 0, 0)); });
    // Only the tail is compared, which keeps the test independent of how NaN is printed. A
    // pipeline has no system names, so the message quotes its text and marks the inverse direction
    // with (INV).
    EXPECT_TRUE(endsWith(failure.what(), " with projpipeline " + text + " (INV)")) << failure.what();

    // A pipeline is built without source and target systems, so there are no axis directions to
    // report, and a basis change matrix is refused because no projected target is known.
    EXPECT_FALSE(inverse.axisDirections().has_value());
    EXPECT_EQ(errorOf([&] { forward.basisChangeMatrix(Eigen::Vector3d(47.4, 8.5, 0)); }).code(),
              srs::ErrorCode::UnsupportedConversion);
}

TEST_F(CoordinatesConverterTest, PipelineConstructionFailures) {
    auto text = [](const std::function<void()>& action) { return std::string(errorOf(action).what()); };
    EXPECT_EQ(text([] { CoordinatesConverter c("", false); }),
              "[kwarel::srs::Error] Cannot initialize the spatial reference system conversion: Cannot initialize "
              "converter with empty pipeline");
    EXPECT_EQ(text([] { CoordinatesConverter c("+proj=nonsense_op", false); }),
              "[kwarel::srs::Error] Cannot initialize the spatial reference system conversion: Cannot initialize "
              "converter pipeline: +proj=nonsense_op");
    // Laskowski has a forward projection only.
    const std::string oneWay = "+proj=lask +ellps=WGS84";
    // The same text works forwards, which shows that the failure below comes from the direction
    // and not from the definition.
    EXPECT_NO_THROW(CoordinatesConverter(oneWay, false));
    EXPECT_EQ(text([&] { CoordinatesConverter c(oneWay, true); }),
              "[kwarel::srs::Error] Cannot initialize the spatial reference system conversion: Cannot create inverse "
              "converter for pipeline: " + oneWay);
}

TEST_F(CoordinatesConverterTest, EngineeringAndOneAxisSystemsAreRefused) {
    const SpatialReference engineering3D(
        srs::engineeringWkt(srs::EngineeringKind::Cartesian3D, "site", srs::LinearUnit::Metre));
    const auto error = errorOf([&] { CoordinatesConverter c(engineering3D, fromUser("EPSG:4979")); });
    EXPECT_EQ(error.code(), srs::ErrorCode::ConversionInitFailed);
    EXPECT_TRUE(endsWith(error.what(), "Engineering spatial reference systems are not allowed"));

    // One engineering part is enough for refusal: here only the horizontal half of the compound is
    // engineering, its heights are EPSG:5773, and it stands on the target side.
    const SpatialReference site(srs::engineeringWkt(srs::EngineeringKind::Horizontal2D, "site", srs::LinearUnit::Metre));
    const SpatialReference compound(site, fromUser("EPSG:5773"));
    EXPECT_TRUE(endsWith(errorOf([&] { CoordinatesConverter c(fromUser("EPSG:4979"), compound); }).what(),
                         "Engineering spatial reference systems are not allowed"));
    // A vertical system alone cannot be promoted to 3D.
    EXPECT_EQ(errorOf([&] { CoordinatesConverter c(fromUser("EPSG:5773"), fromUser("EPSG:4979")); }).code(),
              srs::ErrorCode::WrongType);
}

TEST_F(CoordinatesConverterTest, AxisDirectionsAndSetters) {
    CoordinatesConverter converter(fromUser("EPSG:4326"), fromUser("EPSG:32632"));
    using D = srs::AxisDirection;
    ASSERT_TRUE(converter.axisDirections().has_value());
    // The list holds the three source axes followed by the three target axes. Both systems are 2D
    // as given, so the two Up entries come from their promotion to 3D.
    EXPECT_EQ(*converter.axisDirections(), (CoordinatesConverter::Directions{D::North, D::East, D::Up, D::East,
                                                                              D::North, D::Up}));
    // All six directions are replaced at once; here the first two source axes are swapped.
    converter.setAxisDirections({D::East, D::North, D::Up, D::East, D::North, D::Up});
    EXPECT_EQ((*converter.axisDirections())[0], D::East);
}

TEST_F(CoordinatesConverterTest, BasisChangeMatrixFromCentralDifferences) {
    const Eigen::Vector3d p(47.4, 8.5, 400.0);
    const auto source = fromUser("EPSG:4326");
    const auto target = fromUser("EPSG:32632");
    const Eigen::Matrix3d basis = source.basisChangeMatrix(target, {p.x(), p.y(), p.z()});
    // Steps: 0.001 degree across, 10 metres up; differences taken with cs2cs.
    const double steps[] = {0.001, 0.001, 10.0};
    // Column i is the direction in which the projected point moves along source axis i. For i = 0
    // the latitudes 47.401 and 47.399 are converted with longitude and height unchanged, and the
    // second result is subtracted from the first.
    for (int i = 0; i < 3; ++i) {
        Eigen::Vector3d plus = p;
        Eigen::Vector3d minus = p;
        plus[i] += steps[i];
        minus[i] -= steps[i];
        const auto a = srs_test::cs2cs("EPSG:4326", "EPSG:32632", {plus.x(), plus.y(), plus.z()});
        const auto b = srs_test::cs2cs("EPSG:4326", "EPSG:32632", {minus.x(), minus.y(), minus.z()});
        ASSERT_EQ(a.size(), 3u);
        ASSERT_EQ(b.size(), 3u);
        Eigen::Vector3d d(a[0] - b[0], a[1] - b[1], a[2] - b[2]);
        // Normalising removes the step length and the scale of the axis units, so degrees and
        // metres become comparable and only the direction is left.
        d.normalize();
        EXPECT_NEAR((basis.col(i) - d).norm(), 0.0, 1e-6) << i;
        EXPECT_NEAR(basis.col(i).norm(), 1.0, 1e-12);
    }
    EXPECT_TRUE(basis.isApprox(source.basisChangeMatrix(target, p.x(), p.y(), p.z())));

    // With the two systems exchanged the target is geographic, which is refused.
    const auto error = errorOf([&] { fromUser("EPSG:32632").basisChangeMatrix(fromUser("EPSG:4326"), 5e5, 5e6, 0); });
    EXPECT_EQ(error.code(), srs::ErrorCode::UnsupportedConversion);
    EXPECT_TRUE(endsWith(error.what(), "The target CRS of a basis change matrix must be projected"));

    // A pipeline converter flagged by hand steps by 10 on axes that do not count as horizontal.
    CoordinatesConverter pipeline("+proj=affine +s11=2 +s22=3 +s33=4", false);
    // Without this flag the call below would throw UnsupportedConversion, as it does for the
    // unflagged pipeline in the pipeline test.
    pipeline.setTargetIsProjected(true);
    const Eigen::Matrix3d scaled = pipeline.basisChangeMatrix(Eigen::Vector3d(1, 2, 3));
    // In x the two points are 1 + 10 and 1 - 10, which scale to 22 and -18. The difference (40, 0,
    // 0) normalises to (1, 0, 0); y and z work the same way, so the factors 2, 3 and 4 vanish.
    EXPECT_TRUE(scaled.isApprox(Eigen::Matrix3d::Identity()));
}

TEST_F(CoordinatesConverterTest, CopiesAreIndependent) {
    auto original = std::make_unique<CoordinatesConverter>(fromUser("EPSG:4326"), fromUser("EPSG:32632"));
    const Eigen::Vector3d expected = original->transform(Eigen::Vector3d(47.4, 8.5, 0));
    CoordinatesConverter copy(*original);
    CoordinatesConverter assigned("+proj=affine", false);
    // The target of the assignment already holds a pipeline, which has to be replaced completely.
    assigned = *original;
    // The original is destroyed before the copies are used, so neither of them may depend on
    // anything it owned.
    original.reset();
    // Equality is exact here, without a tolerance: a copy must compute the very same numbers.
    EXPECT_EQ(copy.transform(Eigen::Vector3d(47.4, 8.5, 0)), expected);
    EXPECT_EQ(assigned.transform(Eigen::Vector3d(47.4, 8.5, 0)), expected);

    // Copies run on other threads at the same time.
    std::vector<std::thread> threads;
    std::vector<Eigen::Vector3d> results(4);
    for (std::size_t t = 0; t < results.size(); ++t) {
        // The capture local = copy is made on this thread, one per worker, so no converter is
        // shared. t is captured by value because the loop changes it, and each worker writes only
        // its own element of results, which therefore needs no lock.
        threads.emplace_back([&, t, local = copy] {
            for (int i = 0; i < 200; ++i)
                results[t] = local.transform(Eigen::Vector3d(47.4, 8.5, 0));
        });
    }
    // The results may be read only after the joins.
    for (auto& thread : threads)
        thread.join();
    for (const auto& r : results)
        EXPECT_EQ(r, expected);

    CoordinatesConverter moved(std::move(copy));
    EXPECT_EQ(moved.transform(Eigen::Vector3d(47.4, 8.5, 0)), expected);

    // A converter holding several candidate operations copies too.
    auto several = std::make_unique<CoordinatesConverter>(fromUser("EPSG:4267"), fromUser("EPSG:4269"));
    const Eigen::Vector3d nad83 = several->transform(Eigen::Vector3d(40.0, -100.0, 0.0));
    const CoordinatesConverter severalCopy(*several);
    several.reset();
    EXPECT_EQ(severalCopy.transform(Eigen::Vector3d(40.0, -100.0, 0.0)), nad83);
}

TEST_F(CoordinatesConverterTest, ThreadsBuildTheirOwnConverters) {
    // Each thread opens its own database and context; they are released when the thread ends.
    std::vector<std::thread> threads;
    std::vector<Eigen::Vector3d> results(4);
    for (std::size_t t = 0; t < results.size(); ++t) {
        // Only the results and the index are captured. The systems are built inside the thread as
        // well, so no reference system or converter crosses from one thread to another.
        threads.emplace_back([&results, t] {
            const CoordinatesConverter converter(fromUser("EPSG:4326"), fromUser("EPSG:32632"));
            results[t] = converter.transform(Eigen::Vector3d(47.4, 8.5, 0));
        });
    }
    for (auto& thread : threads)
        thread.join();
    const auto expected = srs_test::cs2cs("EPSG:4326", "EPSG:32632", {47.4, 8.5, 0});
    for (const auto& r : results)
        expectNear(r, expected, 1e-6);
}

TEST_F(CoordinatesConverterTest, LinearUnitChangeConvertsInFeet) {
    // The unit is changed in the target only, so the input stays in degrees with its height in
    // metres.
    const auto feet = fromUser("EPSG:32632").withLinearUnit(srs::LinearUnit::UsSurveyFoot);
    const CoordinatesConverter converter(fromUser("EPSG:4326"), feet);
    const Eigen::Vector3d ours = converter.transform(Eigen::Vector3d(47.4, 8.5, 100));
    const auto metres = srs_test::cs2cs("EPSG:4326", "EPSG:32632", {47.4, 8.5, 100});
    ASSERT_EQ(metres.size(), 3u);
    // cs2cs gives metres, which are divided by the length of one US survey foot. For the height,
    // 100 metres become about 328.0833 feet.
    EXPECT_NEAR(ours.x(), metres[0] / 0.30480060960121924, 1e-5);
    EXPECT_NEAR(ours.y(), metres[1] / 0.30480060960121924, 1e-5);
    EXPECT_NEAR(ours.z(), 100 / 0.30480060960121924, 1e-5); // the promoted height axis is in feet too
}
