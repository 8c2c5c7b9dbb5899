/*
 * Checks how coordinate text is recognised and parsed, in degree-minute-second and in decimal
 * form. Tables of texts go through the recogniser and the parser, which must agree: rejected text
 * has to parse to an invalid coordinate. One test compares the parser with the cs2cs program where
 * that is installed.
 */
#include "kwmap/GeoStringHelper.h"

#include <QProcess>

#include <gtest/gtest.h>

using namespace GeoStringHelper;

namespace {
struct Dms {
    const char* text;
    double latitude;
    double longitude;
};
} // namespace

TEST(GeoStringHelperTest, DegreesMinutesSecondsForms)
{
    // The first row is 46 + 31/60 + 12.5/3600 = 46.520139. South, west or a leading minus gives a
    // negative value, and in the row with both N and S the leading N decides.
    for (const Dms& c : {Dms{"46°31'12.5˝N 6°37'45˝E", 46.520139, 6.629167},
                         Dms{"46°31'12.5\"N 6°37'45\"E", 46.520139, 6.629167},
                         Dms{"N46 31 12.5 E6 37 45", 46.520139, 6.629167},
                         Dms{"46 31 12.5 S, 6 37 45 W", -46.520139, -6.629167},
                         Dms{"-46°31'12˝ 6°37'45˝", -46.52, 6.629167},
                         Dms{"N46°31'12˝S 6°37'45˝E", 46.52, 6.629167},
                         Dms{"46°31′12˝N 6°37′45˝E", 46.52, 6.629167},
                         Dms{"90°0'0˝N 180°0'0˝E", 90.0, 180.0}}) {
        const QString text = QString::fromUtf8(c.text);
        EXPECT_TRUE(isDegreesMinutesSeconds(text)) << c.text;
        const QGeoCoordinate parsed = parseDegreesMinutesSeconds(text);
        EXPECT_NEAR(parsed.latitude(), c.latitude, 5e-7) << c.text;
        EXPECT_NEAR(parsed.longitude(), c.longitude, 5e-7) << c.text;
    }
    EXPECT_FALSE(isDegreesMinutesSeconds(QString::fromUtf8("91°0'0˝N 6°37'45˝E")));
    EXPECT_FALSE(parseDegreesMinutesSeconds("Lausanne").isValid());
}

TEST(GeoStringHelperTest, AgreesWithCs2cs)
{
    // cs2cs reads the same DMS notation (d, ', ") and prints decimal degrees.
    QProcess cs2cs;
    cs2cs.start("cs2cs", {"-f", "%.6f", "EPSG:4326", "EPSG:4326"});
    if (!cs2cs.waitForStarted(5000))
        GTEST_SKIP() << "cs2cs is not available";
    cs2cs.write("46d31'12.5\"N 6d37'45\"E\n");
    // End of input makes cs2cs finish; without it waitForFinished would run into its timeout.
    cs2cs.closeWriteChannel();
    ASSERT_TRUE(cs2cs.waitForFinished(10000));
    // The columns are separated by tabs and blanks, which simplified() turns into single blanks
    // before the split.
    const QStringList values = QString::fromUtf8(cs2cs.readAllStandardOutput()).simplified().split(' ');
    ASSERT_GE(values.size(), 2);
    const QGeoCoordinate parsed = parseDegreesMinutesSeconds(QString::fromUtf8("46°31'12.5\"N 6°37'45\"E"));
    EXPECT_NEAR(parsed.latitude(), values.at(0).toDouble(), 1e-6);
    EXPECT_NEAR(parsed.longitude(), values.at(1).toDouble(), 1e-6);
}

TEST(GeoStringHelperTest, DecimalDegrees)
{
    // The limits 90 and 180 are inclusive, and a comma between the numbers is required.
    for (const char* text : {"46.5, 6.6", "-46.5,-6.6", "90,180", "0.,0"})
        EXPECT_TRUE(isDecimalDegrees(text)) << text;
    for (const char* text : {"90.5,6", "46,181", "46.5 6.6", "a,b"})
        EXPECT_FALSE(isDecimalDegrees(text)) << text;
    const QGeoCoordinate parsed = parseDecimalDegrees(" 46.5 , 6.6");
    EXPECT_DOUBLE_EQ(parsed.latitude(), 46.5);
    EXPECT_DOUBLE_EQ(parsed.longitude(), 6.6);
    EXPECT_FALSE(parseDecimalDegrees("90.5,6").isValid());
    EXPECT_FALSE(parseDecimalDegrees("1,2,3").isValid());
}
