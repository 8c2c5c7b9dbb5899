// The QML Misc helpers: names, files, winding order, highest and lowest points, fuzzy equality.
#include "kwproject/helpers/QmlMisc.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

using Option = QmlMisc::InvalidCharsOption;

TEST(QmlMisc, NamesFilesAndEmail)
{
    QmlMisc misc;
    // `all` is the answer under the default option, `separators` the one under SEPARATOR_ONLY.
    struct Case {
        QString name;
        bool all, separators;
    };
    // "field.tif" and "50%" fail by default but pass when only separators are barred; both kinds
    // of slash fail either way. An empty name passes both, so a caller that needs a name has to
    // check for that itself.
    const Case cases[] = {{"field.tif", false, true}, {"a/b", false, false}, {"a\\b", false, false},
                          {"North field", true, true}, {"", true, true}, {"50%", false, true}};
    for (const Case& c : cases) {
        EXPECT_EQ(misc.validFileOrFolderName(c.name), c.all) << c.name.toStdString();
        EXPECT_EQ(misc.validFileOrFolderName(c.name, Option::SEPARATOR_ONLY), c.separators) << c.name.toStdString();
    }
    QTemporaryDir dir;
    QFile file(dir.filePath("a.txt"));
    // The file is really created, because the helper answers with a folder only for an existing
    // file; a directory or a missing file gives an empty string.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    EXPECT_EQ(misc.folderContainingFile(QUrl::fromLocalFile(file.fileName())), QUrl::fromLocalFile(dir.path()).toString());
    EXPECT_TRUE(misc.folderContainingFile(QUrl::fromLocalFile(dir.path())).isEmpty());
    EXPECT_TRUE(misc.folderContainingFile(QUrl::fromLocalFile(dir.filePath("none.txt"))).isEmpty());
    EXPECT_TRUE(misc.validEmailRegEx().match("ada@example.com").hasMatch());
    EXPECT_TRUE(misc.validEmailRegEx().match("ada@[192.168.0.1]").hasMatch());
    EXPECT_FALSE(misc.validEmailRegEx().match("ada@example").hasMatch());
    EXPECT_EQ(misc.textFieldInvalidChars(Option::SEPARATOR_ONLY), "Invalid characters, /\\ not permitted");
}

TEST(QmlMisc, MapGeometryAndComparisons)
{
    QmlMisc misc;
    const QGeoCoordinate nw(55.01, 9.50), ne(55.01, 9.51), se(55.00, 9.51), sw(55.00, 9.50);
    EXPECT_TRUE(misc.isClockwiseWindingOrder({nw, ne, se, sw}));
    EXPECT_FALSE(misc.isClockwiseWindingOrder({sw, se, ne, nw}));
    EXPECT_TRUE(misc.isClockwiseWindingOrder({nw, ne, se, sw, nw}));
    // Two points enclose no area and still count as clockwise; a single point does not.
    EXPECT_TRUE(misc.isClockwiseWindingOrder({nw, ne}));
    EXPECT_FALSE(misc.isClockwiseWindingOrder({nw}));
    // The first of two equally high points; the lowest of the joined perimeters.
    EXPECT_EQ(misc.indexOfGeoCoordinateWithHighestPixelPosition({se, nw, ne}), 1);
    EXPECT_EQ(misc.indexOfGeoCoordinateWithHighestPixelPosition({}), -1);
    EXPECT_FALSE(misc.geoCoordinateWithHighestPixelPosition({}).isValid());
    const QGeoPolygon north({nw, ne, QGeoCoordinate(55.005, 9.505)});
    const QGeoPolygon south({QGeoCoordinate(54.99, 9.5), QGeoCoordinate(54.995, 9.51), QGeoCoordinate(54.995, 9.5)});
    // The lowest latitudes are 55.005 in `north` and 54.99 in `south`, so the answer comes from
    // the second polygon. For the highest, nw and ne tie at 55.01 and nw comes first.
    EXPECT_EQ(misc.geoCoordinateWithLowestPixelPosition({north, south}), QGeoCoordinate(54.99, 9.5));
    EXPECT_EQ(misc.getHighestPixelPointFromGeoPolygons({south, north}), nw);
    EXPECT_TRUE(misc.geoCoordinateToMapPixelPoints(10, QGeoCoordinate(), {nw}).isEmpty());
    const QVariantList points = misc.geoCoordinateToMapPixelPoints(0, sw, {ne});
    ASSERT_EQ(points.size(), 1);
    // At zoom 0 the world is 256 pixels wide for 360 degrees, and ne lies 0.01 degrees east of the
    // origin sw: 256 * 0.01 / 360 is about 0.0071 pixels.
    EXPECT_NEAR(points[0].toPointF().x(), 256.0 * 0.01 / 360.0, 1e-9);
    EXPECT_LT(points[0].toPointF().y(), 0.0);  // north is up
    EXPECT_FALSE(misc.almostEquals(std::nan(""), std::nan("")));
    // The two sides differ by about 5.6e-17 and already count as unequal, so callers can't rely on
    // this to absorb rounding from arithmetic.
    EXPECT_FALSE(misc.almostEquals(0.1 + 0.2, 0.3));
    EXPECT_TRUE(misc.almostEquals(0.5, 0.5));
    EXPECT_EQ(misc.formattedCalendarMonthYear("May", "24"), QString());
    EXPECT_EQ(misc.verticalFrameMargins(nullptr), 0);
}
