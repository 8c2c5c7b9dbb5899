/*
 * Pins down how the list model base class handles its selected index: the initial value, the order
 * of the two change signals, the lack of range checks and the Qt property that exposes it. A
 * minimal concrete model with fixed rows stands in for real ones, and signals are observed through
 * lambdas or QSignalSpy.
 */
#include "qtgenerics/AbstractListModel.h"

#include <gtest/gtest.h>

#include <QMetaMethod>
#include <QMetaProperty>
#include <QSignalSpy>

#include <vector>

namespace {

class FixedModel : public AbstractListModel {
public:
    using AbstractListModel::AbstractListModel;
    int rowCount(const QModelIndex& = {}) const override { return 3; }
    QVariant data(const QModelIndex&, int) const override { return {}; }
    // Gives the tests access to the protected reset calls, without changing any rows.
    void reset()
    {
        beginResetModel();
        endResetModel();
    }
};

TEST(AbstractListModel, StartsWithoutSelection)
{
    QObject parent;
    FixedModel model(&parent);
    EXPECT_EQ(model.selectedIndex(), -1);
    EXPECT_EQ(model.parent(), &parent);
}

TEST(AbstractListModel, ChangeEmitsAboutToBeChangedWhileOldValueIsStillReadable)
{
    FixedModel model;
    std::vector<std::pair<const char*, int>> seen;
    // Each entry stores the index as read inside the signal, which shows whether the new value was
    // already in place.
    QObject::connect(&model, &AbstractListModel::selectedIndexAboutToBeChanged,
                     [&] { seen.emplace_back("about", model.selectedIndex()); });
    QObject::connect(&model, &AbstractListModel::selectedIndexChanged,
                     [&] { seen.emplace_back("changed", model.selectedIndex()); });

    model.setSelectedIndex(2);
    model.setSelectedIndex(-1);

    // Two changes give four entries: about -1, changed 2, about 2, changed -1.
    ASSERT_EQ(seen.size(), 4u);
    EXPECT_STREQ(seen[0].first, "about");
    EXPECT_EQ(seen[0].second, -1);
    EXPECT_STREQ(seen[1].first, "changed");
    EXPECT_EQ(seen[1].second, 2);
    EXPECT_STREQ(seen[2].first, "about");
    EXPECT_EQ(seen[2].second, 2);
    EXPECT_EQ(seen[3].second, -1);
}

TEST(AbstractListModel, SettingTheSameValueEmitsNothing)
{
    FixedModel model;
    model.setSelectedIndex(1);
    // The spies are attached after the first assignment, so they count the repeated one alone.
    QSignalSpy about(&model, &AbstractListModel::selectedIndexAboutToBeChanged);
    QSignalSpy changed(&model, &AbstractListModel::selectedIndexChanged);
    model.setSelectedIndex(1);
    EXPECT_EQ(about.count(), 0);
    EXPECT_EQ(changed.count(), 0);
}

TEST(AbstractListModel, ValueBeyondRowCountIsStoredAndSurvivesReset)
{
    FixedModel model;
    // The model has three rows, yet 42 is neither clamped nor rejected.
    model.setSelectedIndex(42);
    EXPECT_EQ(model.selectedIndex(), 42);
    model.reset();
    EXPECT_EQ(model.selectedIndex(), 42);
}

TEST(AbstractListModel, PropertyIsVisibleToQml)
{
    FixedModel model;
    const QMetaObject* meta = &AbstractListModel::staticMetaObject;
    const int index = meta->indexOfProperty("selectedIndex");
    ASSERT_GE(index, 0);
    const QMetaProperty property = meta->property(index);
    EXPECT_EQ(property.metaType(), QMetaType::fromType<int>());
    EXPECT_TRUE(property.isWritable());
    ASSERT_TRUE(property.hasNotifySignal());
    EXPECT_EQ(property.notifySignal().name(), QByteArray("selectedIndexChanged"));

    QSignalSpy changed(&model, &AbstractListModel::selectedIndexChanged);
    // QObject::setProperty returns true for a declared property; an undeclared name would become a
    // dynamic property and return false.
    EXPECT_TRUE(model.setProperty("selectedIndex", 0));
    EXPECT_EQ(model.selectedIndex(), 0);
    EXPECT_EQ(changed.count(), 1);
    EXPECT_EQ(model.property("selectedIndex").toInt(), 0);

    // The two signals, in order, are the class's own methods.
    ASSERT_EQ(meta->methodCount() - meta->methodOffset(), 2);
    // Indexes below methodOffset belong to the base classes.
    EXPECT_EQ(meta->method(meta->methodOffset()).name(), QByteArray("selectedIndexAboutToBeChanged"));
    EXPECT_EQ(meta->method(meta->methodOffset() + 1).name(), QByteArray("selectedIndexChanged"));
}

} // namespace
