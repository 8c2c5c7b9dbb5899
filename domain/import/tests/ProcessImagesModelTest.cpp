/*
 * Checks that the model keeps one row per capture number. Adding a picture under a number already
 * present replaces that row's data and announces no new row, and geometry updates reach a row
 * through the same number. The tests read rows back through the model's role, as a view would.
 */
#include "import/ProcessImagesModel.h"

#include "kwmap/MapImageData.h"

#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {

MapImageData* preview(double latitude, bool visible)
{
    auto* data = new MapImageData();
    data->setZoomLevel(19);
    data->setCoordinate(QGeoCoordinate(latitude, 8.0));
    data->setVisible(visible);
    return data;
}

// The role is looked up by name, so the tests don't depend on its number. An invalid value casts
// to null.
MapImageData* rowData(const ProcessImagesModel& model, int row)
{
    return qobject_cast<MapImageData*>(model.data(model.index(row), model.roleNames().key("mapImageData")).value<QObject*>());
}

} // namespace

TEST(ProcessImagesModel, ASecondPictureOfACaptureReplacesItsRow)
{
    ProcessImagesModel model;
    QSignalSpy inserted(&model, &QAbstractItemModel::rowsInserted);
    model.addItem(preview(47.0, false), 7, QUuid::createUuid());
    model.addItem(preview(47.1, false), 8, QUuid::createUuid());
    const QUuid orthorectified = QUuid::createUuid();
    // Capture 7 was added first, so its second picture lands in row 0: latitude 47.0 becomes 47.2,
    // while both counts stay at 2.
    model.addItem(preview(47.2, true), 7, orthorectified);
    EXPECT_EQ(model.rowCount(), 2);
    EXPECT_EQ(inserted.count(), 2);
    MapImageData* first = rowData(model, 0);
    ASSERT_NE(first, nullptr);
    EXPECT_DOUBLE_EQ(first->coordinate().latitude(), 47.2);
    EXPECT_TRUE(first->visible());
    EXPECT_TRUE(first->imageSource().contains(orthorectified.toString(QUuid::WithoutBraces)) ||
                first->imageSource().contains(orthorectified.toString()));
    EXPECT_EQ(model.roleNames().value(Qt::UserRole + 1), "mapImageData");
    EXPECT_FALSE(model.data(model.index(5), model.roleNames().key("mapImageData")).isValid());
}

TEST(ProcessImagesModel, GeometryUpdatesMoveKnownCapturesOnly)
{
    ProcessImagesModel model;
    model.addItem(preview(47.0, false), 1, QUuid::createUuid());
    QMatrix4x4 transform;
    transform.scale(2.0f);
    model.updateItemGeometry(1, transform, QGeoCoordinate(46.5, 7.5), true);
    // Capture 99 was never added, so this must neither create a row nor move row 0 from 46.5.
    model.updateItemGeometry(99, transform, QGeoCoordinate(0.0, 0.0), true);
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(rowData(model, 0)->transform(), transform);
    EXPECT_DOUBLE_EQ(rowData(model, 0)->coordinate().latitude(), 46.5);
    model.clear();
    EXPECT_EQ(model.rowCount(), 0);
}
