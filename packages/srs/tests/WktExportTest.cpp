/*
 * Tests the export of reference systems as WKT and PROJJSON. The output is compared with projinfo,
 * which is given our own WKT2 text as input so that both start from one definition. Where projinfo
 * consults its database for names and our formatter does not, the differing names are removed
 * before comparing. The remaining tests check the layout flag and the error raised for invalid
 * flags or for a system that a convention cannot express.
 */
#include "srs/WktExport.h"

#include "SrsTestSupport.h"
#include "srs/Error.h"
#include "srs/SpatialReference.h"

#include <gtest/gtest.h>


namespace srs = kwarel::srs;

namespace {
class WktExportTest : public srs_test::ProjTest {};

// The text with every datum's name emptied: DATUM["..." becomes DATUM["".
std::string withoutDatumNames(std::string text)
{
    const std::string opening = "DATUM[\"";
    for (std::size_t at = text.find(opening); at != std::string::npos; at = text.find(opening, at)) {
        // Moves to the first character of the name. After the erase, that position holds the
        // closing quote, and stepping over it lets the next search go on behind this datum. For
        // example, DATUM["WGS_1984",SPHEROID becomes DATUM["",SPHEROID.
        at += opening.size();
        const std::size_t end = text.find('"', at);
        // A name without a closing quote leaves nothing to delimit, so the text is returned as it
        // stands.
        if (end == std::string::npos) break;
        text.erase(at, end - at);
        ++at;
    }
    return text;
}
} // namespace

TEST_F(WktExportTest, MatchesProjinfoInEveryConvention) {
    if (!srs_test::haveTool("projinfo"))
        GTEST_SKIP() << "projinfo missing";
    const auto reference = srs::makeSpatialReference("EPSG:32632");
    // projinfo reads the very same definition text as ours.
    const std::string input = "'" + reference.toWkt(srs::WktConvention::Wkt2_2019, 0) + "'";
    EXPECT_EQ(reference.toWkt(srs::WktConvention::Wkt2_2019, 0),
              srs_test::projinfo("-o WKT2_2019 --single-line " + input));

    // WKT1_GDAL with its axes; projinfo names the datum through the database, ours has none.
    const std::string gdal = reference.toWkt(srs::WktConvention::Wkt1Gdal, 0);
    // Looks for the axes in our text directly, so a failure here points to the axes and not to
    // some other difference from projinfo.
    EXPECT_NE(gdal.find("AXIS[\"Easting\",EAST],AXIS[\"Northing\",NORTH]"), std::string::npos) << gdal;
    EXPECT_EQ(withoutDatumNames(gdal), withoutDatumNames(srs_test::projinfo("-o WKT1_GDAL --single-line " + input)));

    // ESRI: projinfo maps the name through the database; our formatter has no database.
    std::string esri = reference.toWkt(srs::WktConvention::Wkt1Esri, 0);
    std::string expected = srs_test::projinfo("-o WKT1_ESRI --single-line " + input);
    // Both texts must start as projected systems before the cut below, which drops the keyword and
    // the differing name and leaves everything from ",GEOGCS" on for the comparison.
    ASSERT_EQ(esri.rfind("PROJCS[\"", 0), 0u);
    ASSERT_EQ(expected.rfind("PROJCS[\"", 0), 0u);
    esri.erase(0, esri.find(",GEOGCS"));
    expected.erase(0, expected.find(",GEOGCS"));
    EXPECT_EQ(esri, expected);
}

TEST_F(WktExportTest, Wkt1GdalGeographicHasAxes) {
    const auto wkt = srs::makeSpatialReference("EPSG:4326").toWkt(srs::WktConvention::Wkt1Gdal, 0);
    EXPECT_NE(wkt.find("AXIS[\"Latitude\",NORTH]"), std::string::npos) << wkt;
    EXPECT_NE(wkt.find("AXIS[\"Longitude\",EAST]"), std::string::npos) << wkt;
}

TEST_F(WktExportTest, MultiLineFlagAndInvalidFlags) {
    const auto crs = srs::makeSpatialReference("EPSG:4326").crs();
    const auto single = srs::exportWkt(crs, srs::WktConvention::Wkt2_2019, 0);
    const auto multi = srs::exportWkt(crs, srs::WktConvention::Wkt2_2019, srs::kWktMultiLine);
    EXPECT_EQ(single.find('\n'), std::string::npos);
    EXPECT_NE(multi.find('\n'), std::string::npos);
    // Line breaks and indentation are layout only: both texts must parse to equal systems.
    EXPECT_EQ(srs::SpatialReference(single), srs::SpatialReference(multi));
    // The value 3 combines the lowest bit with the bit already refused as 2, so one unknown bit is
    // enough to refuse the whole set.
    for (unsigned flags : {2u, 3u, 0x80u}) {
        try {
            srs::exportWkt(crs, srs::WktConvention::Wkt2_2019, flags);
            FAIL() << flags;
        } catch (const srs::Error& e) {
            EXPECT_EQ(e.code(), srs::ErrorCode::InvalidOption);
            EXPECT_STREQ(e.what(), "[kwarel::srs::Error] Invalid option: Invalid flag in export options");
        }
    }
    // The flag test comes before PROJ is touched: even a missing CRS reports the flag.
    EXPECT_THROW(srs::exportWkt(nullptr, srs::WktConvention::Wkt2_2019, 2u), srs::Error);
}

TEST_F(WktExportTest, RefusedConventionReportsCodeTextOnly) {
    // Strict WKT1 has no 3D geographic systems; ESRI WKT has no geocentric ones (projinfo agrees).
    const struct {
        const char* code;
        srs::WktConvention convention;
    } cases[] = {{"EPSG:4979", srs::WktConvention::Wkt1Gdal}, {"EPSG:4978", srs::WktConvention::Wkt1Esri}};
    for (const auto& c : cases) {
        try {
            // Creating the system succeeds; the refusal comes from toWkt, because the convention
            // has no form for this kind of system.
            srs::makeSpatialReference(c.code).toWkt(c.convention, 0);
            FAIL() << c.code;
        } catch (const srs::Error& e) {
            EXPECT_EQ(e.code(), srs::ErrorCode::WktExportFailed);
            // The whole message is compared, so any PROJ detail appended to the fixed text would
            // fail the test.
            EXPECT_STREQ(e.what(), "[kwarel::srs::Error] Failed to produce WKT for the spatial reference frame in "
                                   "the requested convention");
        }
    }
}

TEST_F(WktExportTest, ProjJsonMatchesProjinfo) {
    if (!srs_test::haveTool("projinfo"))
        GTEST_SKIP() << "projinfo missing";
    const auto reference = srs::makeSpatialReference("EPSG:4326");
    const std::string input = "'" + reference.toWkt(srs::WktConvention::Wkt2_2019, 0) + "'";
    // The second argument selects the multi-line layout; false matches projinfo's --single-line,
    // and the check below uses true.
    EXPECT_EQ(srs::exportProjJson(reference.crs(), false), srs_test::projinfo("-o PROJJSON --single-line " + input));
    EXPECT_NE(srs::exportProjJson(reference.crs(), true).find('\n'), std::string::npos);
}
