/*
 * Checks how the index model finds and removes entries by id when two entries share one id. The
 * rule throughout is that the first holder wins, so removing by id takes one entry and leaves the
 * other to be found next. The lookup exists for the model's own entries and, as a static function,
 * for a list handed to it.
 */
#include "kwproject/models/CustomIndexModel.h"

#include <QAbstractItemModelTester>
#include <QSignalSpy>

#include <gtest/gtest.h>

namespace {
// The first row whose id role holds the id, -1 when none: what the model shows of its entries.
int firstRowWithId(const CustomIndexModel& model, const QUuid& id)
{
    // Goes through data() row by row and not through indexOfId(), so the tests can hold the
    // model's own lookup against an independent answer.
    for (int row = 0; row < model.rowCount(); ++row)
        if (model.data(model.index(row), CustomIndexModel::IdRole).value<QUuid>() == id)
            return row;
    return -1;
}
} // namespace

TEST(CustomIndexModelTest, LooksUpAndRemovesTheFirstEntryWithAnId)
{
    CustomIndexModel model;
    // Watches the signals of the model and checks them against its rows during the whole test. In
    // Warning mode a broken rule is logged and does not fail the test.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Warning);
    EXPECT_EQ(model.rowCount(), 0);
    // An empty model has no row 0, so index(0) is invalid and data() must answer with an empty
    // variant.
    EXPECT_FALSE(model.data(model.index(0), CustomIndexModel::NameRole).isValid());
    EXPECT_EQ(model.indexOfId(QUuid::createUuid()), -1);
    EXPECT_EQ(model.itemById(QUuid::createUuid()), nullptr);

    // Given to rows 2 and 5 below; the other rows get ids of their own.
    const QUuid twice = QUuid::createUuid();
    QList<CustomIndexModel::Entry> entries;
    for (int i = 0; i < 6; ++i)
        entries.append({QString("index %1").arg(i), "(nir - red) / (nir + red)",
                        i == 2 || i == 5 ? twice : QUuid::createUuid()});
    model.setItems(entries);
    EXPECT_EQ(model.indexOfId(twice), 2);
    EXPECT_EQ(model.indexOfId(QUuid::createUuid()), -1);
    EXPECT_EQ(firstRowWithId(model, twice), 2);
    EXPECT_EQ(model.data(model.index(2), CustomIndexModel::IdRole).value<QUuid>(), twice);
    // value<QUuid>() would also convert a string, so the type of the variant is checked on its
    // own.
    EXPECT_EQ(model.data(model.index(2), CustomIndexModel::IdRole).metaType(), QMetaType::fromType<QUuid>());
    ASSERT_NE(model.itemById(twice), nullptr);
    EXPECT_EQ(model.itemById(twice)->name, "index 2");
    EXPECT_EQ(model.itemById(QUuid::createUuid()), nullptr);

    QSignalSpy removed(&model, &QAbstractItemModel::rowsRemoved);
    // An unknown id removes nothing and sends no signal.
    model.removeById(QUuid::createUuid());
    EXPECT_EQ(removed.count(), 0);
    model.removeById(twice);
    ASSERT_EQ(removed.count(), 1);
    // The second argument of rowsRemoved is the first removed row: the holder in row 2 goes, not
    // the one in row 5.
    EXPECT_EQ(removed.at(0).at(1).toInt(), 2);
    EXPECT_EQ(model.rowCount(), 5);
    // Row 5 moves up by one when row 2 is gone.
    EXPECT_EQ(firstRowWithId(model, twice), 4); // the second holder remains
    // The model's own lookup finds the second holder, now in row 4.
    EXPECT_EQ(model.indexOfId(twice), 4);
    ASSERT_NE(model.itemById(twice), nullptr);
    EXPECT_EQ(model.itemById(twice)->name, "index 5");

    // An empty list clears the model.
    model.setItems({});
    EXPECT_EQ(model.rowCount(), 0);
}

TEST(CustomIndexModelTest, IndexOfIdSearchesOnlyTheListItIsGiven)
{
    const QUuid twice = QUuid::createUuid();
    QList<CustomIndexModel::Entry> entries;
    for (int i = 0; i < 6; ++i)
        entries.append({QString("index %1").arg(i), "nir / red", i == 2 || i == 5 ? twice : QUuid::createUuid()});
    // An empty list gives -1, like an id that is not in the list.
    EXPECT_EQ(CustomIndexModel::indexOfId({}, twice), -1);
    EXPECT_EQ(CustomIndexModel::indexOfId(entries, twice), 2);
    EXPECT_EQ(CustomIndexModel::indexOfId(entries, entries.at(0).id), 0);
    EXPECT_EQ(CustomIndexModel::indexOfId(entries, QUuid::createUuid()), -1);
    // A model holding other entries does not change the answer for a given list.
    CustomIndexModel model;
    model.setItems({{"other", "nir", twice}});
    EXPECT_EQ(model.indexOfId(twice), 0);
    // mid(3) keeps the entries 3 to 5, so the holder at 5 is now at 2. The position counts within
    // the given list, and the model, which has the id in row 0, plays no part.
    EXPECT_EQ(CustomIndexModel::indexOfId(entries.mid(3), twice), 2);
}
