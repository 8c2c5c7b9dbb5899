/*
 * Tests the dashboard's list models and its backend on entries made in memory: rows and roles,
 * change signals, sorting, grouping, filters and selection. Most list tests attach a
 * QAbstractItemModelTester, which checks the model against Qt's rules whenever it signals a
 * change. Signal spies are set up after the initial fill where only later edits should count. The
 * dashboard settings are shared by the whole process, so the fixture clears their group around
 * each test.
 */
#include "dashboard/DashboardBackend.h"
#include "dashboard/ProjectDemoItemModel.h"

#include "core/ApplicationSettings.h"

#include <QAbstractItemModelTester>
#include <QPointer>
#include <QSignalSpy>
#include <QTest>
#include <QUuid>

#include <memory>

#include <gtest/gtest.h>

using application::ProjectGroupType;
using application::ProjectSortOption;

namespace {

// Without an id the entry gets a random one, so entries made by name alone stay distinct. The
// caller owns the result until it is handed to a model.
ProjectItem* entry(const QString& name, const QString& id = {}, int version = 31,
                   const QDateTime& modified = QDateTime::currentDateTimeUtc())
{
    return new ProjectItem(name, id.isEmpty() ? QUuid::createUuid().toString(QUuid::WithoutBraces) : id, modified, {},
                           {}, {}, 0.0, 0, static_cast<application::ProjectVersion>(version));
}

// Reads through rowCount() and data() as a view does, so a visible placeholder row shows up as a
// trailing empty string.
QStringList titles(const QAbstractItemModel& model)
{
    QStringList list;
    for (int row = 0; row < model.rowCount(); ++row)
        list << model.data(model.index(row, 0), ProjectItemModel::Title).toString();
    return list;
}

void clearDashboardSettings()
{
    DashboardSettings::instance()->removeGroup("ProjectInfo");
}

// Clearing before a test covers what an aborted run left behind, and clearing after it keeps this
// test's values from the next user of the settings.
class DashboardModelsTest : public ::testing::Test {
protected:
    void SetUp() override { clearDashboardSettings(); }
    void TearDown() override { clearDashboardSettings(); }
};

} // namespace

TEST_F(DashboardModelsTest, ProjectItemModelRowsRolesAndNewProjectRow)
{
    ProjectItemModel model;
    // In Fatal mode a broken model rule ends the test program at the point where it happens.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    model.setNewProjectItemVisible(true);
    model.setItems({entry("gamma"), entry("alpha"), entry("Beta"), entry("", "empty-name")});
    // Four entries and the placeholder row make five.
    EXPECT_EQ(model.rowCount(), 5);
    const QModelIndex last = model.index(4);
    EXPECT_TRUE(model.data(last, ProjectItemModel::IsInvalid).toBool());
    EXPECT_EQ(model.data(last, ProjectItemModel::Title).toString(), "");
    EXPECT_EQ(model.data(last, ProjectItemModel::SnapshotFilePath).toString(), "");
    // The placeholder can be read but not edited, since setData() accepts rows of real entries
    // only.
    EXPECT_FALSE(model.setData(last, "x", ProjectItemModel::Title));
    // Row 3 is a real entry, but its name is empty, and IsInvalid goes by the name.
    EXPECT_TRUE(model.data(model.index(3), ProjectItemModel::IsInvalid).toBool());
    // Past the last row data() gives an invalid QVariant, unlike the placeholder's title, which is
    // a valid empty string.
    EXPECT_FALSE(model.data(model.index(9), ProjectItemModel::Title).isValid());
    EXPECT_EQ(model.roleNames().size(), 12);
    EXPECT_FALSE(model.roleNames().contains(ProjectItemModel::Farm));

    model.sortItems(ProjectSortOption::NAME);
    // The first empty title is the nameless entry, which sorts before all the names; the last is
    // the placeholder, which takes no part in sorting. "Beta" between "alpha" and "gamma" shows
    // that case is ignored.
    EXPECT_EQ(titles(model), (QStringList{"", "alpha", "Beta", "gamma", ""}));
    model.sortItems(ProjectSortOption::NAME_REVERSE);
    // The nameless entry now sits at row 3 and the placeholder at row 4, so the three named rows
    // are compared alone.
    EXPECT_EQ(titles(model).mid(0, 3), (QStringList{"gamma", "Beta", "alpha"}));

    // A null id selects row 4, the placeholder, for which selectedItem() has no entry to return.
    model.setSelectedId(QString());
    EXPECT_EQ(model.selectedItem(), nullptr);
    model.setSelectedId(model.items()[1]->id());
    EXPECT_EQ(model.selectedItem(), model.items()[1]);
    model.setSelectedId("missing");
    EXPECT_EQ(model.selectedIndex(), -1);

    // The values sit on both edges of the supported range: 0 and 32 just outside it, 1 and 31 just
    // inside.
    for (auto [version, supported] : {std::pair{0, false}, {1, true}, {31, true}, {32, false}}) {
        // These entries never reach a model, so the test has to delete them itself.
        std::unique_ptr<ProjectItem> item(entry("v", {}, version));
        EXPECT_EQ(item->isSupportedVersion(), supported) << version;
    }
}

TEST_F(DashboardModelsTest, GroupValueChangesSignalAndStampTheEntry)
{
    ProjectItemModel model;
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // A date three days back makes a fresh stamp plainly later, with no need to wait between two
    // clock readings.
    const QDateTime old = QDateTime::currentDateTimeUtc().addDays(-3);
    ProjectItem* item = entry("A", "a", 31, old);
    // Set on the entry before the model has it, so no model signal is sent and the date stays at
    // the old value.
    item->setGroupValue(ProjectGroupType::FARM, "North");
    model.setItems({item});
    QSignalSpy changed(&model, &ProjectItemModel::itemGroupChanged);
    QSignalSpy data(&model, &QAbstractItemModel::dataChanged);
    // The entry is already in "North", so the write is refused before dataChanged, and with it the
    // stamp, can happen.
    EXPECT_FALSE(model.setDataById("a", "North", ProjectItemModel::Farm));
    EXPECT_EQ(changed.count(), 0);
    EXPECT_EQ(item->dateModified(), old);
    EXPECT_TRUE(model.setDataById("a", "South", ProjectItemModel::Farm));
    // Stops the test here on failure, because changed[0] below needs a recorded signal.
    ASSERT_EQ(changed.count(), 1);
    // The signal carries the role, the old value and the new one, in that order.
    EXPECT_EQ(changed[0], (QList<QVariant>{int(ProjectItemModel::Farm), "North", "South"}));
    EXPECT_EQ(data.count(), 1);
    EXPECT_GT(item->dateModified(), old);
    // An unknown id and a null one both end at row -1, where setDataById() gives up.
    EXPECT_FALSE(model.setDataById("missing", "x", ProjectItemModel::Farm));
    EXPECT_FALSE(model.setDataById(QString(), "x", ProjectItemModel::Farm));
}

TEST_F(DashboardModelsTest, CaptureDateTexts)
{
    const QDateTime start(QDate(2023, 5, 1), QTime(9, 0));
    struct Case {
        ProjectItem::CaptureDates dates;
        bool sameDay, empty;
    };
    using helpers::datetime::END;
    using helpers::datetime::START;
    // 9000 seconds are two and a half hours, so the first range runs from 09:00 to 11:30 on one
    // day. The second ends a day later, and the third has no end at all.
    for (const Case& c : {Case{{{START, start}, {END, start.addSecs(9000)}}, true, false},
                          Case{{{START, start}, {END, start.addDays(1)}}, false, false}, Case{{{START, start}}, false, true}}) {
        ProjectItemModel model;
        model.setItems({new ProjectItem("A", "a", {}, {}, {}, c.dates, 0, 0, application::ProjectVersion::V31)});
        const QString display = model.data(model.index(0), ProjectItemModel::DisplayCaptureDate).toString();
        const QString full = model.data(model.index(0), ProjectItemModel::FullCaptureDateTime).toString();
        if (c.empty) {
            EXPECT_TRUE(display.isEmpty());
            EXPECT_TRUE(full.isEmpty());
            continue;
        }
        EXPECT_TRUE(display.startsWith("Captured ")) << display.toStdString();
        // The short text joins two dates with " to " only when the days differ, whereas the full
        // text below always names both ends.
        EXPECT_EQ(display.contains(" to "), !c.sameDay) << display.toStdString();
        EXPECT_TRUE(full.contains(" to ")) << full.toStdString();
        // Counting the year counts the dates shown: on one day the end is a bare time, so 2023
        // appears once, otherwise twice.
        EXPECT_EQ(full.count("2023"), c.sameDay ? 1 : 2) << full.toStdString();
    }
}

TEST_F(DashboardModelsTest, GroupModelOrderCollapseAndEdits)
{
    ProjectGroupModel model(ProjectGroupType::FARM);
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Saved before the values arrive, because setValues() arranges them by the stored order rather
    // than by the order given.
    DashboardSettings::instance()->setGroupOrder(ProjectGroupType::FARM, {"Gamma", "Alpha", "Beta"});
    model.setValues({"Beta", "Alpha", "Gamma"});
    EXPECT_EQ(model.values(), (QStringList{"Gamma", "Alpha", "Beta"}));
    EXPECT_TRUE(model.setData(model.index(1), true, ProjectGroupModel::Collapsed));
    // A value's text cannot be changed through setData(), although its collapsed state can.
    EXPECT_FALSE(model.setData(model.index(1), "x", ProjectGroupModel::Value));
    // The refill adds "Delta" and changes the order. The collapsed state has to follow "Alpha" by
    // value, not stay at row 1, and a new value starts expanded.
    model.setValues({"Alpha", "Delta", "Gamma", "Beta"});
    EXPECT_TRUE(model.data(model.index(model.indexOf("Alpha")), ProjectGroupModel::Collapsed).toBool());
    EXPECT_FALSE(model.data(model.index(model.indexOf("Delta")), ProjectGroupModel::Collapsed).toBool());
    // Unsaved values count as the first place.
    EXPECT_EQ(model.values().mid(0, 2), (QStringList{"Delta", "Gamma"}));

    ProjectGroupModel plain(ProjectGroupType::CLIENT);
    // No order is saved for clients after the fixture's clearing, so the values keep the order
    // given.
    plain.setValues({"Alpha", "Beta", "Gamma"});
    QSignalSpy appended(&plain, &ProjectGroupModel::itemAppended), moved(&plain, &ProjectGroupModel::itemMoved);
    // A value already present is not added a second time, and nothing is signalled.
    plain.append("Beta");
    EXPECT_EQ(appended.count(), 0);
    // Takes "Gamma" from row 2 to the front and shifts the other two down.
    plain.move(2, 0);
    EXPECT_EQ(plain.values(), (QStringList{"Gamma", "Alpha", "Beta"}));
    EXPECT_EQ(moved.count(), 1);
    // Refused moves: a source before the first row, a source one past the last of three, a
    // negative target, and a move onto itself. The signal count stays at 1.
    for (auto [from, to] : {std::pair{-1, 0}, {3, 0}, {0, -1}, {1, 1}})
        plain.move(from, to);
    EXPECT_EQ(moved.count(), 1);
    plain.move(0, 5); // a drop after the last value
    EXPECT_EQ(plain.values(), (QStringList{"Alpha", "Beta", "Gamma"}));
}

TEST_F(DashboardModelsTest, FilterFollowsValuesRenamesAndTheNewProjectRow)
{
    DashboardBackend backend;
    ProjectItemModel* projects = backend.projectsModel();
    projects->setNewProjectItemVisible(true);
    ProjectItem* a = entry("A", "a");
    ProjectItem* b = entry("B", "b");
    ProjectItem* c = entry("C", "c");
    // "A" and "C" share a farm and "B" has none, which fills both the "North" filter and the
    // ungrouped one.
    a->setGroupValue(ProjectGroupType::FARM, "North");
    c->setGroupValue(ProjectGroupType::FARM, "North");
    backend.setCurrentGroupType(ProjectGroupType::FARM);
    backend.setProjects({a, b, c});
    backend.groupModel(ProjectGroupType::FARM)->setValues({"North"});

    ProjectItemGroupFilterModel* north = backend.filterModel("North");
    QAbstractItemModelTester tester(north, QAbstractItemModelTester::FailureReportingMode::Fatal);
    // Filters are cached per value, so asking twice gives the same object and views keep their
    // model.
    EXPECT_EQ(backend.filterModel("North"), north);
    // The placeholder passes the filter as well, hence the trailing empty title.
    EXPECT_EQ(titles(*north), (QStringList{"A", "C", ""}));
    ProjectItemGroupFilterModel* ungrouped = backend.filterModel(QString());
    // A null and an empty string name the same ungrouped filter.
    EXPECT_EQ(backend.filterModel(""), ungrouped);
    EXPECT_EQ(titles(*ungrouped), (QStringList{"B", ""}));
    EXPECT_TRUE(ungrouped->hasNonInvalidItems());

    QSignalSpy leaving(ungrouped, &ProjectItemGroupFilterModel::hasNonInvalidItemsChanged);
    // "B" was the last real entry without a farm, so the ungrouped filter loses its only entry and
    // "North" gains it in source order.
    backend.setProjectGroupValue("b", ProjectGroupType::FARM, "North");
    EXPECT_EQ(leaving.count(), 1);
    EXPECT_FALSE(ungrouped->hasNonInvalidItems()); // only the new-project row is left
    EXPECT_EQ(titles(*north), (QStringList{"A", "B", "C", ""}));

    // A renamed farm keeps its filter and its entries.
    for (const char* id : {"a", "b", "c"})
        backend.setProjectGroupValue(id, ProjectGroupType::FARM, "North West");
    // The entries already carry the new name at this point; the rename then moves the cached
    // filter to the new key, so the same object answers for "North West".
    backend.renameGroupValue(ProjectGroupType::FARM, "North", "North West");
    EXPECT_EQ(backend.filterModel("North West"), north);
    EXPECT_EQ(titles(*north), (QStringList{"A", "B", "C", ""}));
    // The saved order must name the new value too, or the renamed farm would lose its place at the
    // next fill.
    EXPECT_EQ(DashboardSettings::instance()->groupOrder(ProjectGroupType::FARM), QStringList{"North West"});
    EXPECT_TRUE(backend.projectGroupExists(ProjectGroupType::FARM, "North West"));
    EXPECT_FALSE(backend.projectGroupExists(ProjectGroupType::CLIENT, "North West"));

    // A deleted farm drops its cached filter.
    QSignalSpy destroyed(north, &QObject::destroyed);
    backend.removeGroupValue(ProjectGroupType::FARM, "North West");
    // The filter is not destroyed until the event loop runs, so the spy waits up to a second for
    // it.
    EXPECT_TRUE(destroyed.wait(1000));
    // The old pointer is dangling here and its address could be reused, so the test only asks that
    // a filter is made again.
    EXPECT_NE(backend.filterModel("North West"), nullptr);
}

TEST_F(DashboardModelsTest, BackendKeepsSelectionAndGroupingOverARefill)
{
    DashboardBackend backend;
    backend.setCurrentGroupType(ProjectGroupType::FARM);
    backend.setProjects({entry("A", "a"), entry("B", "b")});
    backend.projectsModel()->setSelectedId("b");
    ProjectItemGroupFilterModel* before = backend.filterModel("x");
    QSignalSpy destroyed(before, &QObject::destroyed);
    QSignalSpy grouping(&backend, &DashboardBackend::projectGroupChanged);
    // The refill brings new entry objects with the same ids, so the selection can only be restored
    // by id: "b" was at row 1 and is now at row 0.
    backend.setProjects({entry("B", "b"), entry("C", "c"), entry("A", "a")});
    EXPECT_EQ(backend.projectsModel()->selectedId(), "b");
    EXPECT_EQ(backend.projectsModel()->selectedIndex(), 0);
    EXPECT_EQ(DashboardSettings::instance()->projectGroupFilter(), ProjectGroupType::FARM);
    EXPECT_EQ(backend.projectGroupModel(), backend.projectsFarmModel());
    EXPECT_GE(grouping.count(), 1);
    // A refill also drops the filters made before it, once the event loop has run.
    EXPECT_TRUE(destroyed.wait(1000));

    backend.groupModel(ProjectGroupType::CLIENT)->setValues({"A", "B", "C"});
    // Moves "A" from the first place to the last, and the new order is written to the settings at
    // once.
    backend.moveGroupValue(ProjectGroupType::CLIENT, 0, 2);
    EXPECT_EQ(DashboardSettings::instance()->groupOrder(ProjectGroupType::CLIENT), (QStringList{"B", "C", "A"}));
}

// An entry is a named item as QML's shared views take it: id, name and description through the
// named item, its name and description changes announced there. (Its missing-data check against
// the stored project is tested with a storage in the archive tests.)
TEST_F(DashboardModelsTest, EntryIsANamedItem)
{
    std::unique_ptr<ProjectItem> item(new ProjectItem("North field", "entry", {}, "Spring survey", {}, {}, 0, 0, application::ProjectVersion::V31));
    AbstractNamedItem* named = qobject_cast<AbstractNamedItem*>(item.get());
    ASSERT_NE(named, nullptr);
    EXPECT_EQ(named->id(), "entry");
    EXPECT_EQ(named->name(), "North field");
    EXPECT_EQ(named->description(), "Spring survey");
    // The spies watch the base class pointer, so signals that a subclass redeclared under the same
    // names would not satisfy them.
    QSignalSpy renamed(named, &AbstractNamedItem::nameChanged);
    QSignalSpy described(named, &AbstractNamedItem::descriptionChanged);
    EXPECT_TRUE(item->setName("South field"));
    EXPECT_TRUE(item->setDescription("Autumn survey"));
    EXPECT_EQ(named->name(), "South field");
    EXPECT_EQ(renamed.count(), 1);
    EXPECT_EQ(described.count(), 1);
}

// The tutorial cards' model shows the cards it was given by role and owns them: a new list
// deletes the old cards at once, and so does the model's end.
TEST_F(DashboardModelsTest, TutorialCardsAreOwnedAndShownByRole)
{
    auto model = std::make_unique<ProjectDemoItemModel>();
    // The tester is a child of the model and is deleted with it, which matters because the model
    // is destroyed before the test ends.
    new QAbstractItemModelTester(model.get(), QAbstractItemModelTester::FailureReportingMode::Warning, model.get());
    // QPointer turns null when its object is destroyed, which lets the test see the deletion
    // without touching freed memory.
    QPointer<ProjectDemoItem> first = new ProjectDemoItem("Community", "https://example.org/community",
                                                          "Share your experience", "qrc:/images/card.png");
    EXPECT_EQ(first->parent(), nullptr);
    model->setItems({first.data(), new ProjectDemoItem("Videos", "", "Watch", "")});
    ASSERT_EQ(model->rowCount(), 2);
    // A card has no rows below it.
    EXPECT_EQ(model->rowCount(model->index(0, 0)), 0);
    const QModelIndex row = model->index(0, 0);
    EXPECT_EQ(model->data(row, ProjectDemoItemModel::Title).toString(), "Community");
    EXPECT_EQ(model->data(row, ProjectDemoItemModel::Description).toString(), "Share your experience");
    EXPECT_EQ(model->data(row, ProjectDemoItemModel::SnapshotFilePath).toUrl(), QUrl("qrc:/images/card.png"));
    EXPECT_EQ(model->data(row, ProjectDemoItemModel::Link).toString(), "https://example.org/community");
    EXPECT_EQ(model->data(model->index(1, 0), ProjectDemoItemModel::Link).toString(), "");
    // A role outside the model's own four gives an invalid QVariant.
    EXPECT_FALSE(model->data(row, Qt::DisplayRole).isValid());
    EXPECT_FALSE(model->data(model->index(2, 0), ProjectDemoItemModel::Title).isValid());
    // The role numbers are fixed here as well as the names; 257 is Qt::UserRole + 1.
    const QHash<int, QByteArray> names{{257, "title"}, {258, "description"}, {259, "snapshotFilePath"}, {260, "link"}};
    EXPECT_EQ(model->roleNames(), names);

    QPointer<ProjectDemoItem> second = new ProjectDemoItem("Support", "https://example.org/chat", "Ask", "");
    model->setItems({second.data()});
    // No event loop has run since the call, so a null pointer here proves direct deletion, unlike
    // the deferred one in ProjectItemModel.
    EXPECT_TRUE(first.isNull());
    EXPECT_EQ(model->rowCount(), 1);
    EXPECT_EQ(model->data(model->index(0, 0), ProjectDemoItemModel::Title).toString(), "Support");
    model.reset();
    EXPECT_TRUE(second.isNull());
}
