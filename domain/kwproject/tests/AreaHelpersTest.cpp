#include "kwproject/helpers/geometry/AreaHelpers.h"

#include "kwimage/FileAccessLocks.h"
#include "testing/SharedData.h"

#include <QDir>

#include <gtest/gtest.h>

// The orthophoto's valid area in UTM 15N (gdal_polygonize.py and python-gdal: 10990.96 m²).
TEST(AreaHelpersTest, OrthophotoAreaInItsUtmZone)
{
    TILLORA_REQUIRE_SHARED_DATA(file, "webodm_fixtures/orthophoto.tif");
    const QStringList before = QDir(QString::fromStdString(file.parent_path().string())).entryList(QDir::Files);
    const auto polygons = helpers::area::polygonizeInUtm(file.string(), 15.0);
    EXPECT_EQ(polygons.utmZone, 15);
    const auto area = helpers::area::calculateArea(file.string(), 15.0);
    ASSERT_TRUE(area);
    EXPECT_NEAR(*area, 10990.96, 1.0);

    // The same file twice counts once; progress reaches 0.9 and can cancel.
    QList<double> steps;
    const double twice = helpers::area::calculateUnionArea({file.string(), file.string()}, [&](double fraction) {
        steps.append(fraction);
        return true;
    }, 15.0);
    EXPECT_NEAR(twice, 10990.96, 1.0);
    EXPECT_EQ(steps, (QList<double>{0.45, 0.9}));
    EXPECT_EQ(helpers::area::calculateUnionArea({file.string()}, [](double) { return false; }, 15.0), 0.0);
    EXPECT_EQ(helpers::area::calculateUnionArea({}, {}, 15.0), 0.0);
    // The footprint service's names measure the same.
    EXPECT_EQ(AreaHelpers::footprintArea(file.string(), 15.0), area);
    EXPECT_NEAR(AreaHelpers::unionFootprintArea({file.string()}, [](double) { return true; }, 15.0), *area, 1e-6);
    EXPECT_EQ(QDir(QString::fromStdString(file.parent_path().string())).entryList(QDir::Files), before);

    // While overviews are written the file is skipped.
    const auto writing = fileaccess::lockForWriting(QDir::cleanPath(QString::fromStdString(file.string())));
    EXPECT_FALSE(helpers::area::calculateArea(file.string(), 15.0));
}
