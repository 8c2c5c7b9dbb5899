// The crop step's option model: its rows and roles.
#include "plant_counting/DuzuzUvoCropOptionModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

using namespace plant_counting;

TEST(DuzuzUvoCropOptionModel, RowsRolesAndOutOfRange)
{
    QObject owner;
    DuzuzUvoCropOptionModel* model = DuzuzUvoCropOptionModel::createSelectOnly(&owner);
    QAbstractItemModelTester tester(model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_EQ(model->data(model->index(0), 257).toString(), "__select__");
    EXPECT_EQ(model->data(model->index(0), 258).toString(), "Select...");
    EXPECT_EQ(model->roleNames(), (QHash<int, QByteArray>{{257, "english"}, {258, "translated"}}));
    for (int role : {256, 259})
        EXPECT_FALSE(model->data(model->index(0), role).isValid());
    EXPECT_FALSE(model->data(model->index(1), 257).isValid());
    EXPECT_FALSE(model->data(QModelIndex(), 257).isValid());
    EXPECT_TRUE(model->english(-1).isEmpty());
    EXPECT_TRUE(model->translated(1).isEmpty());
    EXPECT_EQ(model->rowCount(model->index(0)), 0);
    QSignalSpy reset(model, &QAbstractItemModel::modelReset);
    model->setOptions(QList<DuzuzUvoCropOption>{});
    EXPECT_EQ(model->rowCount(), 0);
    EXPECT_EQ(reset.size(), 1);
}
