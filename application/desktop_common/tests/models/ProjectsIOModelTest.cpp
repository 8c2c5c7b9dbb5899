/*
 * Lists, filters, sorts, exports and imports project archives against a real storage and file
 * system, first through the model alone and then through the controller and its back end. Listing
 * bodies run as workflow tasks on a pool thread, so the helpers start the work, spin the event
 * loop until a signal arrives and then read the model or the report. TestController replaces the
 * measured free space with a settable number, which lets the tests drive the disk space questions.
 * Notifications are collected as they are published and answered by calling their option
 * callbacks, as a user's click would.
 */
#include "../ProjectsFixture.h"
#include "../ProjectsIOBackendTestAccess.h"
#include "../WorkspaceProject.h"

#include "desktop_common/controllers/ProjectsIOControllerBase.h"
#include "desktop_common/models/ProjectsIOModel.h"

#include "core/ArchiveService.h"
#include "core/BusyStateController.h"
#include "core/NotificationService.h"
#include "core/ProgressService.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/services/OverlayController.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "mixpanel/helpers/MixpanelEventsTestAccess.h"
#include "testing/LogCapture.h"

#include <QAbstractItemModelTester>
#include <QTest>

using application::ProjectGroupType;
using application::ProjectsIOStorageStatus;
using projectsIO::ProjectsIOControllerBase;
using projectsIO::ProjectsIOModel;

namespace {

// Reads through the model's public rows, so filtering and sorting show up in the result.
QStringList names(const QAbstractItemModel& model)
{
    QStringList list;
    for (int row = 0; row < model.rowCount(); ++row)
        list << model.data(model.index(row, 0), ProjectsIOModel::Name).toString();
    return list;
}

// Runs a listing body as the controller does, as the one task of a workflow on the global pool;
// with `cancel` the workflow is cancelled as the body starts. The report once it has ended.
WorkflowReport runListing(const std::function<bool(WorkflowTask&)>& body, bool cancel = false)
{
    Workflow workflow;
    QSignalSpy finished(&workflow, &Workflow::uiProcessFinished);
    // Capturing by reference is sound because this function does not return before the workflow
    // has reported its end.
    workflow.addTask(WorkflowTaskOptions{1.0f, false, true}, [&](WorkflowTask& task) {
        // Cancelling before the body is entered makes the case repeatable: the listing finds the
        // workflow cancelled from its first step instead of at a random point.
        if (cancel)
            workflow.cancel();
        return body(task);
    });
    workflow.start();
    // The signal may have arrived already, and wait() would then sit out its full time waiting for
    // another, so the count is looked at first.
    EXPECT_TRUE(finished.count() == 1 || finished.wait(20000));
    return workflow.report();
}

bool listForExport(ProjectsIOModel& model, bool cancel = false)
{
    // Success means that the whole workflow succeeded, so a cancelled run counts as false just
    // like a body that returned false.
    return runListing([&](WorkflowTask& task) { return model.listProjectsForExport(task); }, cancel).result() ==
           application::Result::SUCCESS;
}

} // namespace

namespace projectsIO {
struct ProjectsIOControllerBaseTestAccess {
    static bool isListing(const ProjectsIOControllerBase& c) { return c.isListing(); }
    static application::ProjectsIOStorageStatus storageStatus(qint64 selected, qint64 free)
    {
        return ProjectsIOControllerBase::storageStatus(selected, free);
    }
    static void setFreeSpaceSource(ProjectsIOControllerBase& c, std::function<qint64(const QString&)> source)
    {
        c.setFreeSpaceSource(std::move(source));
    }
};
} // namespace projectsIO

namespace {
using projectsIO::ProjectsIOControllerBaseTestAccess;

// A controller with a fixed free space and a plain selection text.
class TestController : public ProjectsIOControllerBase {
public:
    using ProjectsIOControllerBase::model;

    TestController()
    {
        // Reads the field at the time of the call, so a test can change freeBytes later and have
        // the next computation use it.
        ProjectsIOControllerBaseTestAccess::setFreeSpaceSource(*this, [this](const QString&) { return freeBytes; });
    }
    bool isListing() const { return ProjectsIOControllerBaseTestAccess::isListing(*this); }
    static application::ProjectsIOStorageStatus storageStatus(qint64 selected, qint64 free)
    {
        return ProjectsIOControllerBaseTestAccess::storageStatus(selected, free);
    }

    // One tebibyte, far more than the test projects need. The cast comes first because shifting a
    // plain int by 40 bits is undefined.
    qint64 freeBytes = qint64(1) << 40;
    // Counts onProjectsListed calls; the tests expect it after a failed listing as well.
    int listed = 0;

protected:
    void onProjectsListed() override { ++listed; }
    QString selectionInfoText(int checkedCount, qint64 selectedBytes) const override
    {
        // Puts the count first, so a test can check "3/" as a prefix without knowing the size in
        // bytes.
        return QString("%1/%2").arg(checkedCount).arg(selectedBytes);
    }
};

void waitForListing(TestController& controller)
{
    // Call this right after starting a listing, with no event processing in between. The spy sees
    // just what is emitted after its creation, and a signal delivered earlier would leave it
    // waiting for the full 20 seconds.
    QSignalSpy spy(&controller, &ProjectsIOControllerBase::projectsModelChanged);
    ASSERT_TRUE(spy.count() == 1 || spy.wait(20000));
}

class ProjectsIOModelTest : public ProjectArchivesTest {
protected:
    // The controller over the back end, its export listing done.
    void listThroughTheController(TestController& controller, ProjectsIOBackend& backend)
    {
        // The back end is handed over as a bare pointer, so the caller's object has to stay alive
        // while the controller uses it.
        controller.setProjectsIOBackend(&backend);
        controller.listProjectsForExport();
        waitForListing(controller);
    }

    void storeThreeFarms()
    {
        // The three differ on purpose: A and C have farms, B has none, and C's raster is 300 bytes
        // against 10 for the others, which makes it first when sorting by size downwards.
        for (auto [name, farm] : {std::pair{"A", "North"}, {"B", ""}, {"C", "South"}}) {
            const QUuid id = storeProject(name, QByteArray(name[0] == 'C' ? 300 : 10, 'x'));
            // Looks at the first character: the empty string of B skips the block and leaves its
            // farm unset, which the listing shows as the "not set" entry.
            if (*farm) {
                auto project = storage->project(id);
                project->setFarmId(groupEntities::getOrCreateGroupEntity(*storage, ProjectGroupType::FARM, farm));
                ASSERT_TRUE(storage->saveProject(*project));
            }
        }
    }
};

} // namespace

TEST_F(ProjectsIOModelTest, ExportListingGroupsFiltersAndSorts)
{
    storeThreeFarms();
    ProjectsIOModel model;
    // Checks the model's signals and indexes on each change and aborts the run on a violation, so
    // the steps below also test the row insertions and removals.
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    QSignalSpy allChanged(&model, &CheckableItemModel::allItemsChanged);
    ASSERT_TRUE(listForExport(model));
    // One signal for the listing as a whole, not one per project.
    EXPECT_EQ(allChanged.count(), 1);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.numberOfCheckedItems(), 3);
    EXPECT_EQ(model.groupEntries().value("FARM"),
              (QSet<QString>{"North", "South", ProjectsIOModel::notSetEntryText()}));
    // Listed in the order of the stored projects' uuids.
    QList<std::pair<QUuid, QString>> byId;
    // Uuids are fresh for each run, so the expected order has to be computed from the storage
    // instead of being written down.
    for (const auto& project : storage->projects())
        byId.append({project->uuid(), project->name()});
    // Pairs compare by their first member, so this sorts by uuid; names would matter only for
    // equal uuids.
    std::sort(byId.begin(), byId.end());
    QStringList listingOrder;
    for (const auto& [id, name] : byId)
        listingOrder << name;
    EXPECT_EQ(names(model), listingOrder);
    const QModelIndex first = model.index(0);
    const QVariantHash description = model.data(first, ProjectsIOModel::ItemReference).toHash();
    // The separate roles and the item reference must agree, since both describe the same entry.
    EXPECT_EQ(description.value("projectName").toString(), model.data(first, ProjectsIOModel::Name).toString());
    EXPECT_EQ(model.data(first, ProjectsIOModel::DiskSize), description.value("diskSize"));
    EXPECT_EQ(model.data(first, ProjectsIOModel::CreationDate), description.value("creationDate"));
    EXPECT_FALSE(model.data(first, ProjectsIOModel::DiskSize).toString().isEmpty());
    EXPECT_FALSE(model.data(first, ProjectsIOModel::HasMissingItems).toBool());
    EXPECT_TRUE(model.data(first, ProjectsIOModel::Enabled).toBool());
    // Export descriptions carry neither an archive path nor a duplicate flag.
    EXPECT_FALSE(model.data(first, ProjectsIOModel::IsAlreadyPresent).isValid());
    EXPECT_FALSE(description.contains("projectPath"));
    EXPECT_FALSE(model.data(first, ProjectsIOModel::IsAlreadyPresent + 1).isValid());
    // Row 3 is one past the last of three rows, so the index is invalid and yields no data.
    EXPECT_FALSE(model.data(model.index(3), ProjectsIOModel::Name).isValid());

    struct Case {
        int kind;
        QString text;
        QStringList expected;
    };
    // "Any" means that a farm is set, so it shows A and C but not B, while "not set" shows B
    // alone. An empty text is taken literally and matches no farm. With the kind NONE the text is
    // ignored and all three appear.
    for (const Case& c : {Case{int(ProjectGroupType::FARM), ProjectsIOModel::anyEntryText(), {"A", "C"}},
                          Case{int(ProjectGroupType::FARM), ProjectsIOModel::notSetEntryText(), {"B"}},
                          Case{int(ProjectGroupType::FARM), "North", {"A"}}, Case{int(ProjectGroupType::FARM), "", {}},
                          Case{int(ProjectGroupType::NONE), "whatever", {"A", "B", "C"}}}) {
        // Starting from nothing checked proves that the filter itself checks what it shows: the
        // count goes from 0 to 2 for "any" and to 1 for "North".
        model.uncheckAll();
        model.filterByGroup(c.kind, c.text);
        QStringList shown = names(model);
        // The filter shows entries in uuid order, which varies by run, so the names are sorted
        // before comparing.
        shown.sort();
        EXPECT_EQ(shown, c.expected) << c.text.toStdString();
        EXPECT_EQ(model.numberOfCheckedItems(), c.expected.size());
    }
    model.sort(int(application::ProjectsIOColumnHeaders::SIZE), Qt::DescendingOrder);
    EXPECT_EQ(names(model).first(), "C"); // the largest raster
    model.sort(int(application::ProjectsIOColumnHeaders::NAME), Qt::AscendingOrder);
    EXPECT_EQ(names(model), (QStringList{"A", "B", "C"}));
    // Sorting moves the shown entries only: a new filter shows them in listing order again.
    model.filterByGroup(int(ProjectGroupType::NONE), QString());
    EXPECT_EQ(names(model), listingOrder);
    EXPECT_EQ(model.numberOfCheckedItems(), 3);

    // A project whose raster is gone is marked.
    const auto project = storage->projects().front();
    // Deletes the raster behind the storage's back: the layer record stays, and only a look at the
    // disk can notice the loss.
    QFile::remove(ApplicationPaths::projectsDataPath() + storage->layer(project->layers().first())->fileName());
    ProjectsIOModel::GroupEntries entries;
    EXPECT_TRUE(ProjectsIOModel::describeProject(*project, entries).value("hasMissingItems").toBool());
}

TEST(ProjectsIOModelRoles, BaseRolesFirstThenTheDescriptionValues)
{
    const ProjectsIOModel model;
    // The numbers are pinned along with the names. Qt leaves roles from 256 upwards to the
    // application, and a role inserted in the middle would shift those after it.
    const QHash<int, QByteArray> expected{{257, "name"},         {258, "checked"},      {259, "itemReference"},
                                          {260, "enabled"},      {261, "diskSize"},     {262, "creationDate"},
                                          {263, "modifiedDate"}, {264, "hasMissingItems"}, {265, "isAlreadyPresent"}};
    EXPECT_EQ(model.roleNames(), expected);
    EXPECT_EQ(int(ProjectsIOModel::IsAlreadyPresent), 265);
}

namespace projectsIO {
// Reaches the sort columns' orderings, which the model keeps for itself.
struct ProjectsIOModelTestAccess {
    // The wrappers return the model's own comparison unchanged, so the test below exercises the
    // functions themselves.
    static bool lessByName(const CheckableItem& a, const CheckableItem& b) { return ProjectsIOModel::lessByName(a, b); }
    static bool lessByDiskSize(const CheckableItem& a, const CheckableItem& b)
    {
        return ProjectsIOModel::lessByDiskSize(a, b);
    }
    static bool lessByCreationDate(const CheckableItem& a, const CheckableItem& b)
    {
        return ProjectsIOModel::lessByCreationDate(a, b);
    }
    static bool lessByModifiedDate(const CheckableItem& a, const CheckableItem& b)
    {
        return ProjectsIOModel::lessByModifiedDate(a, b);
    }
};
} // namespace projectsIO

using OrderingProbe = projectsIO::ProjectsIOModelTestAccess;

TEST(ProjectsIOModelOrderingTest, ColumnsCompareNamesCaselessSizesAsNumbersAndDatesInUtc)
{
    // Fills just the values the orderings need: the raw number and real dates, as opposed to the
    // display texts.
    const auto entry = [](const QString& name, qint64 size, const QDateTime& created, const QDateTime& modified) {
        return CheckableItem(name, true,
                             QVariantHash{{"diskSizeNumeric", size},
                                          {"creationDateAsDate", created},
                                          {"modifiedDateAsDate", modified}},
                             true);
    };
    // 10:00 at UTC+2 is earlier than 09:00 UTC.
    const QDateTime early(QDate(2026, 5, 1), QTime(10, 0), Qt::OffsetFromUTC, 7200);
    const QDateTime late(QDate(2026, 5, 1), QTime(9, 0), Qt::UTC);
    // The values are picked to expose a wrong comparison. By character code "Banana" would precede
    // "apple", and as text "10" would precede "9". The early date reads 10:00 but is 08:00 UTC,
    // before the late one at 09:00 UTC. The modified dates are swapped, so that column must give
    // the opposite answer.
    const CheckableItem a = entry("apple", 9, early, late);
    const CheckableItem b = entry("Banana", 10, late, early);
    struct Case {
        bool (*less)(const CheckableItem&, const CheckableItem&);
        bool aBeforeB;
    };
    for (const Case& c : {Case{&OrderingProbe::lessByName, true}, Case{&OrderingProbe::lessByDiskSize, true},
                          Case{&OrderingProbe::lessByCreationDate, true},
                          Case{&OrderingProbe::lessByModifiedDate, false}}) {
        EXPECT_EQ(c.less(a, b), c.aBeforeB);
        // Asking the other way round rules out a comparison that answers the same for both orders.
        EXPECT_EQ(c.less(b, a), !c.aBeforeB);
    }
    // Names that differ in letter case only are equal.
    const CheckableItem upper = entry("APPLE", 1, early, early);
    // Neither is less than the other, which is how a strict ordering expresses equality.
    EXPECT_FALSE(OrderingProbe::lessByName(a, upper));
    EXPECT_FALSE(OrderingProbe::lessByName(upper, a));
}

TEST_F(ProjectsIOModelTest, ExportListingOfAnEmptyStorageFails)
{
    ProjectsIOModel model;
    tillora::testing::LogCapture log;
    // An empty storage counts as a failure of the listing, not as a successful empty list.
    EXPECT_FALSE(listForExport(model));
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_TRUE(log.contains("ProjectsIOModel: Failed to list existing projects for export")) << log.text();
}

TEST_F(ProjectsIOModelTest, ImportListingReportsBadArchivesAndMarksPresentProjects)
{
    const QUuid a = storeProject("Alpha", "alpha");
    const QUuid b = storeProject("Beta", "beta");
    ProjectsIOBackend backend(nullptr, nullptr, nullptr);
    // Real archives are made first, while both projects are still stored; Beta is removed further
    // down.
    const QString folder = exportProjects(backend, {a, b});
    QDir().mkpath(root + "/in");
    ASSERT_TRUE(QFile::copy(folder + "Alpha.kwz", root + "/in/Alpha.kwz"));
    ASSERT_TRUE(QFile::copy(folder + "Beta.kwz", root + "/in/Beta.kwz"));
    // The suffix is compared in its own letter case: this one is neither listed nor reported.
    ASSERT_TRUE(QFile::copy(folder + "Beta.kwz", root + "/in/Upper.KWZ"));
    writeBytes(root + "/in/broken.kwz", "not an archive");
    // A readable zip holding data but no project document, so it fails one step later than
    // broken.kwz, which cannot even be listed.
    pythonZip(root + "/in/nodoc.kwz", QJsonArray{QJsonArray{"Data/x.tif", "x"}});
    // Has a document in the right place, but the lone brace is not complete JSON, so it fails at
    // parsing.
    pythonZip(root + "/in/badjson.kwz", QJsonArray{QJsonArray{"P.kwf", "{"}});
    // A project file whose name leads out of the listing's folder is never read.
    pythonZip(root + "/in/escape.kwz", QJsonArray{QJsonArray{"../escape.kwf", "{}"}});
    // The document is the one ".kwf" at the archive's root, as the import takes it: two there, or
    // one only in a folder, is no project.
    pythonZip(root + "/in/twodocs.kwz", QJsonArray{QJsonArray{"P.kwf", "{}"}, QJsonArray{"Q.kwf", "{}"}});
    pythonZip(root + "/in/nested.kwz", QJsonArray{QJsonArray{"sub/P.kwf", "{}"}});
    // From here on Alpha is in the storage and Beta is not, which separates the duplicate from the
    // new project.
    storage->removeProject(b);
    QList<QUrl> urls;
    // The order is part of the test, as the results are expected in it. Beta stands last, behind
    // all the bad archives, to show that a failure does not end the listing.
    for (const char* name : {"Alpha.kwz", "Upper.KWZ", "broken.kwz", "nodoc.kwz", "badjson.kwz", "escape.kwz",
                             "twodocs.kwz", "nested.kwz", "Beta.kwz"})
        urls << QUrl::fromLocalFile(root + "/in/" + name);
    tillora::testing::LogCapture log;
    ProjectsIOModel model;
    QSignalSpy allChanged(&model, &CheckableItemModel::allItemsChanged);
    std::optional<ProjectsIOModel::ListingResult> result;
    const WorkflowReport report = runListing([&](WorkflowTask& task) {
        const bool ok = model.listProjectsForImport(task, urls);
        // Takes the result while the task is at hand; the report is checked separately for holding
        // exactly one.
        result = task.result<ProjectsIOModel::ListingResult>();
        return ok;
    });
    ASSERT_EQ(report.result(), application::Result::SUCCESS);
    ASSERT_TRUE(result);
    EXPECT_EQ(report.results<ProjectsIOModel::ListingResult>().size(), 1u);
    // Each archive that fails says at which step.
    const std::string in = (root + "/in/").toStdString();
    // The list needs a single element type, hence the explicit std::string around the plain
    // literals next to the concatenated ones.
    for (const std::string& line : {"ProjectsIOModel: Failed to list archive " + in + "broken.kwz",
                                    "ProjectsIOModel: no project file in archive " + in + "nodoc.kwz",
                                    std::string("ProjectsIOModel: Failed to read project file"),
                                    "ProjectsIOModel: no project file in archive " + in + "escape.kwz",
                                    "ProjectsIOModel: no project file in archive " + in +
                                        "twodocs.kwz: several kwf files at the archive's root",
                                    "ProjectsIOModel: no project file in archive " + in + "nested.kwz: no kwf file in archive",
                                    "archive File: " + in + "Alpha.kwz", std::string("file in archive: Alpha.kwf"),
                                    std::string("parsed project Alpha")})
        EXPECT_TRUE(log.contains(line)) << line << "\n" << log.text();
    EXPECT_FALSE(log.contains("archive File: " + in + "Upper.KWZ"));
    // The progress lines of the listing carry no prefix; only the failures do.
    for (const char* step : {" -- ENTRY -- ", " archive File: ", "file in archive: ", "extracting in [", "localfile: ",
                             "parsed project "}) {
        EXPECT_TRUE(log.contains(step)) << step;
        // Checked with and without a blank after the colon, because some of the steps start with a
        // blank themselves.
        EXPECT_FALSE(log.contains(std::string("ProjectsIOModel: ") + step)) << step;
        EXPECT_FALSE(log.contains(std::string("ProjectsIOModel:") + step)) << step;
    }
    // The duplicate is named here too: being present already makes a project unchecked, not
    // invalid. Upper.KWZ appears in neither list.
    EXPECT_EQ(result->projectNames, (QStringList{"Alpha", "Beta"}));
    EXPECT_EQ(result->failedArchives,
              (QStringList{"broken.kwz", "nodoc.kwz", "badjson.kwz", "escape.kwz", "twodocs.kwz", "nested.kwz"}));
    // The stored project is a duplicate and starts unchecked; the other one is checked. Entries
    // stay in listing order.
    ASSERT_EQ(model.rowCount(), 2);
    // One signal although nine files were given and two entries came out.
    EXPECT_EQ(allChanged.count(), 1);
    EXPECT_EQ(names(model), (QStringList{"Alpha", "Beta"}));
    // Unchecked by default, so an import started without further clicks brings in Beta alone.
    EXPECT_FALSE(model.data(model.index(0), ProjectsIOModel::Checked).toBool());
    EXPECT_TRUE(model.data(model.index(0), ProjectsIOModel::IsAlreadyPresent).toBool());
    EXPECT_TRUE(model.data(model.index(1), ProjectsIOModel::Checked).toBool());
    EXPECT_FALSE(model.data(model.index(1), ProjectsIOModel::IsAlreadyPresent).toBool());
    const QVariantHash alpha = model.data(model.index(0), ProjectsIOModel::ItemReference).toHash();
    EXPECT_EQ(alpha.value("projectPath").toString(), root + "/in/Alpha.kwz");
    EXPECT_EQ(alpha.value("projectId").toUuid(), a);
    EXPECT_FALSE(alpha.value("excludeData").toBool());
    EXPECT_FALSE(alpha.value("hasMissingItems").toBool());
    EXPECT_GT(alpha.value("diskSizeNumeric").toLongLong(), 0);
    // Neither project was given a farm, so "not set" is the sole entry.
    EXPECT_EQ(model.groupEntries().value("FARM"), QSet<QString>{ProjectsIOModel::notSetEntryText()});

    // Cancelled: nothing is shown, nor kept for a later filter, and no result is left.
    const WorkflowReport stopped = runListing([&](WorkflowTask& task) { return model.listProjectsForImport(task, urls); },
                                              true);
    EXPECT_EQ(stopped.result(), application::Result::CANCELLED);
    EXPECT_TRUE(stopped.results<ProjectsIOModel::ListingResult>().empty());
    EXPECT_EQ(model.rowCount(), 0);
    // The group entries were reset as the listing began and stay empty.
    EXPECT_TRUE(model.groupEntries().isEmpty());
    model.filterByGroup(int(ProjectGroupType::NONE), QString());
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(ProjectsIOModelTest, FailedListingsLeaveTheEntriesAsTheyWentAway)
{
    storeThreeFarms();
    ProjectsIOModel model;
    // Lifting the filter brings back entries that the model keeps but does not show. Comparing
    // rowCount before and after the call tells hidden entries from deleted ones.
    const auto all = [&] {
        model.filterByGroup(int(ProjectGroupType::NONE), QString());
        return model.rowCount();
    };
    ASSERT_TRUE(listForExport(model));
    ASSERT_EQ(all(), 3);
    // A cancelled export listing has emptied every entry; the group entries stay.
    EXPECT_FALSE(listForExport(model, true));
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(all(), 0);
    EXPECT_FALSE(model.groupEntries().isEmpty());
    // One that finds no stored project only hides the entries of the last listing.
    ASSERT_TRUE(listForExport(model));
    ProjectsIOModel::GroupEntries unused;
    for (const auto& project : storage->projects())
        storage->removeProject(project->uuid());
    EXPECT_FALSE(listForExport(model));
    EXPECT_EQ(model.rowCount(), 0);
    // The three come back although their projects are gone from the storage: the failed listing
    // did not touch the kept entries.
    EXPECT_EQ(all(), 3);
}

TEST(ProjectsIOStorageStatus, RatioOfSelectionToFreeSpace)
{
    struct Case {
        qint64 selected, free;
        ProjectsIOStorageStatus expected;
    };
    // Going over the free space is insufficient, so 101 of 100 fails while exactly 100 of 100 is
    // just a caution. The step from OK to caution lies somewhere above 89 and up to 95 percent.
    // With no free space the result must not depend on a division: 0 of 0 is a caution, 5 of 0 is
    // insufficient.
    for (const Case& c : {Case{95, 100, ProjectsIOStorageStatus::STORAGE_CAUTION},
                          Case{89, 100, ProjectsIOStorageStatus::STORAGE_OK},
                          Case{101, 100, ProjectsIOStorageStatus::STORAGE_INSUFFICIENT},
                          Case{100, 100, ProjectsIOStorageStatus::STORAGE_CAUTION},
                          Case{0, 0, ProjectsIOStorageStatus::STORAGE_CAUTION},
                          Case{5, 0, ProjectsIOStorageStatus::STORAGE_INSUFFICIENT}})
        EXPECT_EQ(TestController::storageStatus(c.selected, c.free), c.expected) << c.selected << "/" << c.free;
}

TEST_F(ProjectsIOModelTest, ControllerListsExportsAndImportsThroughTheBackend)
{
    storeThreeFarms();
    ProjectsIOBackend backend(nullptr, nullptr, nullptr);
    TestController controller;
    listThroughTheController(controller, backend);
    EXPECT_EQ(controller.listed, 1);
    EXPECT_EQ(controller.model()->rowCount(), 3);
    EXPECT_TRUE(controller.projectsSelectionInfoText().startsWith("3/"));
    EXPECT_EQ(controller.projectsSelectionStorageStatus(), ProjectsIOStorageStatus::STORAGE_OK);
    EXPECT_TRUE(controller.storageInfoText().isEmpty()); // export mode keeps them

    QSignalSpy closed(&controller, &ProjectsIOControllerBase::closeListing);
    // Unchecking one of three shows up twice: at once in the selection text, and later as two
    // files in the export folder.
    controller.model()->setItemChecked(0, false);
    EXPECT_TRUE(controller.projectsSelectionInfoText().startsWith("2/"));
    controller.exportProjects(QUrl::fromLocalFile(root + "/out"));
    // The analytics event is begun with the export and stays pending until the back end is done.
    EXPECT_TRUE(MixpanelEventsTestAccess::isPending(application::mixpanel::MixpanelEventType::PROJECTS_EXPORT));
    ASSERT_TRUE(closed.wait(20000));
    // The back end completed and sent the analytics event.
    EXPECT_FALSE(MixpanelEventsTestAccess::isPending(application::mixpanel::MixpanelEventType::PROJECTS_EXPORT));
    EXPECT_EQ(QDir(projectsIO::ProjectsIOBackendTestAccess::exportFolder(backend)).entryList(QDir::Files).size(), 2);

    // A single project always goes with its data.
    controller.setExcludeData(true);
    QSignalSpy excluded(&controller, &ProjectsIOControllerBase::excludeDataChanged);
    // Exclude-data was switched on before the spy was made, so the one signal counted is the
    // controller switching it back off.
    controller.exportProject(uuidToString(storage->projects().front()->uuid()), QUrl::fromLocalFile(root + "/one"));
    EXPECT_EQ(excluded.count(), 1);
    EXPECT_FALSE(controller.excludeData());
    // wait() needs a new emission, so the closeListing of the first export cannot satisfy it.
    ASSERT_TRUE(closed.wait(20000));

    // Import listing, then the import of the checked entries; too little space asks first.
    const QString archive = QDir(projectsIO::ProjectsIOBackendTestAccess::exportFolder(backend)).entryInfoList(QDir::Files).first().absoluteFilePath();
    // An empty selection must not start a listing, otherwise the next call would meet one already
    // under way.
    controller.importProjectsSelection({});
    EXPECT_FALSE(controller.isListing());
    controller.importProjectsSelection({QUrl::fromLocalFile(archive)});
    waitForListing(controller);
    // The archived project is still stored, so it is listed unchecked and has to be checked by
    // hand before an import.
    controller.model()->checkAll();
    controller.freeBytes = 100;
    // The status is a stored result. Lowering the free space alone does not alter it; a change of
    // the selection triggers the new computation.
    EXPECT_EQ(controller.projectsSelectionStorageStatus(), ProjectsIOStorageStatus::STORAGE_OK);
    controller.model()->checkAll(); // recomputed against the new free space
    EXPECT_EQ(controller.projectsSelectionStorageStatus(), ProjectsIOStorageStatus::STORAGE_INSUFFICIENT);
    QList<NotificationDataPtr> shown;
    QObject receiver;
    QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged, &receiver,
                     [&](const NotificationDataPtr& n) {
                         // The signal can also carry a null pointer, which is no notification to
                         // answer.
                         if (n)
                             shown << n;
                     });
    controller.importProjects();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0]->code, notification::Code::NOTIFY_INSUFICIENT_DISK_SPACE_AT_IMPORT);
    // Nothing may be imported while the question is open.
    EXPECT_EQ(storage->projects().size(), 3u);
    shown[0]->optionCallbacks.value(notification::OK)(); // go on anyway
    ASSERT_TRUE(closed.wait(20000));
    // Four, not three: the import adds the project beside the one already stored.
    EXPECT_EQ(storage->projects().size(), 4u);
    NotificationService::clear();
}

namespace {
// Collects the notifications published while it lives.
struct PublishedNotifications {
    PublishedNotifications()
    {
        QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged, &receiver,
                         [this](const NotificationDataPtr& n) {
                             if (n)
                                 shown << n;
                         });
    }
    // Withdraws what is still showing, as the service is shared by all tests in the process.
    ~PublishedNotifications() { NotificationService::clear(); }
    // Declared before receiver and so destroyed after it. The connection ends with receiver, and
    // no late notification can reach a list that is gone.
    QList<NotificationDataPtr> shown;
    QObject receiver;
};
} // namespace

TEST_F(ProjectsIOModelTest, ListingsHoldTheBusyStateAndReportWhatWentWrong)
{
    // Declared before the controller, which receives its address, so that it outlives the
    // controller.
    BusyStateController busy{0};
    TestController controller;
    controller.setBusyStateController(&busy);
    QSignalSpy repeat(&controller, &ProjectsIOControllerBase::repeatSelection);
    PublishedNotifications notifications;
    tillora::testing::LogCapture log;

    // No file chosen: nothing is listed.
    controller.importProjectsSelection({});
    EXPECT_FALSE(controller.isListing());
    EXPECT_TRUE(log.contains("ProjectsIOControllerBase: empty import selection"));
    // An empty storage: the export listing fails, the dialog still gets its (empty) list.
    controller.listProjectsForExport();
    // Already true on return, although the work itself ends later in the event loop.
    EXPECT_TRUE(controller.isListing());
    waitForListing(controller);
    EXPECT_FALSE(controller.isListing());
    // Polled for up to two seconds instead of being checked once, so the busy state need not drop
    // in the same instant as the model signal.
    EXPECT_TRUE(QTest::qWaitFor([&] { return !busy.isBusy(); }, 2000));
    EXPECT_EQ(controller.listed, 1);
    EXPECT_TRUE(log.contains("ProjectsIOControllerBase: listing projects failed"));
    EXPECT_FALSE(log.contains("listing projects errors"));
    // Having nothing to export is logged but not shown to the user, in contrast to the import
    // below.
    EXPECT_TRUE(notifications.shown.isEmpty());
    // An import listing of nothing: no valid project, the user chooses again.
    controller.listProjectsForImport({});
    waitForListing(controller);
    EXPECT_TRUE(log.contains("ProjectsIOControllerBase: listing projects errors"));
    ASSERT_EQ(notifications.shown.size(), 1);
    EXPECT_EQ(notifications.shown[0]->code, notification::Code::INVALID_FILES_SELECTED_FOR_IMPORT);
    // The new selection waits for the user's OK; publishing the notification does not open it yet.
    EXPECT_EQ(repeat.count(), 0);
    notifications.shown[0]->optionCallbacks.value(notification::OK)();
    EXPECT_EQ(repeat.count(), 1);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !busy.isBusy(); }, 2000));
}

TEST_F(ProjectsIOModelTest, ExportNeedsStrictlyLessThanTheFreeSpace)
{
    storeThreeFarms();
    ProjectsIOBackend backend(nullptr, nullptr, nullptr);
    TestController controller;
    listThroughTheController(controller, backend);
    // With one argument the sort is ascending.
    controller.sortProjects(int(application::ProjectsIOColumnHeaders::NAME));
    EXPECT_EQ(names(*controller.projectsModel()), (QStringList{"A", "B", "C"}));
    qint64 needed = 0;
    // Adds up the raw sizes of the checked entries, all three here, to find the exact amount the
    // export asks for.
    for (const QVariant& entry : controller.projectsModel()->checkedItemReferences())
        needed += entry.toHash().value("diskSizeNumeric").toLongLong();
    ASSERT_GT(needed, 0);
    // Free space equal to the need is the boundary. The storage status calls 100 of 100 a caution,
    // but the export still asks, because it wants the need to be below the free space.
    controller.freeBytes = needed;
    PublishedNotifications notifications;
    QSignalSpy repeat(&controller, &ProjectsIOControllerBase::repeatSelection);
    QSignalSpy exported(&backend, &ProjectsIOBackend::exportFinished);
    controller.exportProjects(QUrl::fromLocalFile(root + "/out"));
    ASSERT_EQ(notifications.shown.size(), 1);
    EXPECT_EQ(notifications.shown[0]->code, notification::Code::NOTIFY_INSUFICIENT_DISK_SPACE_AT_EXPORT);
    // Declining sends the user back to the selection, and the short wait that follows shows that
    // no export was started.
    notifications.shown[0]->optionCallbacks.value(notification::CANCEL)();
    NotificationService::clear();
    EXPECT_EQ(repeat.count(), 1);
    EXPECT_FALSE(exported.wait(200));
    // Going on anyway exports, with the exclude-data choice as it is when the user goes on.
    controller.exportProjects(QUrl::fromLocalFile(root + "/out"));
    ASSERT_EQ(notifications.shown.size(), 2);
    // Set while the question is already showing, to prove that the choice is read when the user
    // answers and not when the export was requested.
    controller.setExcludeData(true);
    notifications.shown[1]->optionCallbacks.value(notification::OK)();
    // The export may have finished before the wait begins, so the count is checked first.
    ASSERT_TRUE(exported.count() == 1 || exported.wait(20000));
    const QStringList archives = QDir(projectsIO::ProjectsIOBackendTestAccess::exportFolder(backend)).entryList({"*.kwz"}, QDir::Files);
    EXPECT_EQ(archives.size(), 3);
    // Archives written without data hold their project documents alone.
    for (const QString& archive : archives)
        EXPECT_EQ(archiveService::listFiles(projectsIO::ProjectsIOBackendTestAccess::exportFolder(backend) + archive).files.size(), 1) << archive.toStdString();
}

TEST_F(ProjectsIOModelTest, OpenProjectWithCommercialSatelliteImageryAsksForTheTermsFirst)
{
    const QUuid sentinel = storeProject("Sentinel");
    const QUuid maxar = storeProject("Maxar");
    // Both projects get the same kind of layer and differ in the provider alone, so the provider
    // is what decides whether the terms appear.
    for (auto [id, provider] : {std::pair{sentinel, data::satellite::ProviderType::SENTINEL},
                                {maxar, data::satellite::ProviderType::MAXAR}}) {
        auto layer = storage->layer(storage->project(id)->layers().first());
        layer->setCreationType(static_cast<int>(application::LayerCreationType::SATELLITE));
        layer->satelliteOptions().setSatelliteProviderType(static_cast<int>(provider));
        ASSERT_TRUE(storage->saveLayer(*layer));
    }
    ProjectsIOBackend backend(nullptr, nullptr, nullptr);
    TestController controller;
    controller.setProjectsIOBackend(&backend);
    QSignalSpy closed(&controller, &ProjectsIOControllerBase::closeListing);
    // No project open: nothing happens.
    controller.showTermsAndExport(QUrl::fromLocalFile(root + "/open"));
    // No signal within 200 milliseconds stands for "nothing happened"; the wait also gives a
    // mistaken export the chance to show itself.
    EXPECT_FALSE(closed.wait(200));
    // The project open in the workspace with its stored satellite layer, and the overlay that
    // shows its dialogs.
    OverlayController overlay;
    BusyStateController busy{0};
    // Makes the project current together with its satellite layer. The layer is added separately
    // because the check for imagery needs it in the workspace.
    const auto open = [&](const QUuid& id) {
        openWorkspaceProject(id, storage->project(id)->name(), &overlay, &busy);
        addWorkspaceImageLayer(*storage->layer(storage->project(id)->layers().first()));
    };
    open(sentinel);
    // A single project always goes with its data.
    controller.setExcludeData(true);
    controller.showTermsAndExport(QUrl::fromLocalFile(root + "/open"));
    EXPECT_FALSE(controller.excludeData());
    // No terms for freely licensed imagery.
    EXPECT_EQ(overlay.currentDialog(), application::OverlayControllerDialog::NONE);
    // The export starts without any answer from the user, since no dialog stood in the way.
    ASSERT_TRUE(closed.wait(20000));

    open(maxar);
    controller.showTermsAndExport(QUrl::fromLocalFile(root + "/open"));
    EXPECT_EQ(overlay.currentDialog(), application::OverlayControllerDialog::SATELLITE_TERMS);
    EXPECT_FALSE(closed.wait(200)); // nothing exported before the terms are accepted
    // Closed without accepting: nothing is exported.
    overlay.showDialog(application::OverlayControllerDialog::NONE);
    emit overlay.termsAccepted();
    EXPECT_FALSE(closed.wait(200));
    EXPECT_FALSE(QFileInfo::exists(projectsIO::ProjectsIOBackendTestAccess::exportFolder(backend) + "Maxar.kwz"));
    // Asked again and accepted: the project is exported.
    controller.showTermsAndExport(QUrl::fromLocalFile(root + "/open"));
    EXPECT_EQ(overlay.currentDialog(), application::OverlayControllerDialog::SATELLITE_TERMS);
    // Emitted by hand in place of the dialog's button; this time a request is waiting for it.
    emit overlay.termsAccepted();
    ASSERT_TRUE(closed.wait(20000));
    EXPECT_TRUE(QFileInfo::exists(projectsIO::ProjectsIOBackendTestAccess::exportFolder(backend) + "Maxar.kwz"));
    // The open project was given pointers to overlay and busy, which are locals of this test, so
    // it is closed while they still exist.
    closeWorkspaceProject();
}

// What the progress bar says: "Listing projects…" with its cancel button while the list is
// made, the export's own text and button while archives are written, and the full bar at the end.
TEST_F(ProjectsIOModelTest, ProgressBarTextsOfListingAndExport)
{
    storeThreeFarms();
    ProgressService* progress = ProgressService::instance();
    QStringList messages;
    QList<bool> cancellable;
    QObject receiver;
    // Texts, starts and completions go into one list, because the test is about their order
    // relative to one another.
    QObject::connect(progress, &ProgressService::requestSetProgressMessage, &receiver, [&](const QString& m) { messages << m; });
    QObject::connect(progress, &ProgressService::requestStartProgress, &receiver,
                     [&](bool canCancel, bool, bool) { cancellable << canCancel; messages << "<start>"; });
    QObject::connect(progress, &ProgressService::requestCompleteProgress, &receiver, [&] { messages << "<complete>"; });
    QStringList buttonTexts;
    QObject::connect(progress, &ProgressService::requestSetCancelButtonText, &receiver, [&](const QString& t) { buttonTexts << t; });

    ProjectsIOBackend backend(nullptr, nullptr, nullptr);
    TestController controller;
    controller.setProjectsIOBackend(&backend);
    controller.listProjectsForExport();
    waitForListing(controller);
    // The text has to follow the start, and the list being equal also rules out further messages
    // during the listing.
    EXPECT_EQ(messages, QStringList({"<start>", "Listing projects…", "<complete>"}));
    // A single start, and one that offers the cancel button.
    EXPECT_EQ(cancellable, QList<bool>{true});

    // Removes the listing's three messages so that the export's sequence begins at index 0. The
    // button texts are kept on purpose.
    messages.clear();
    QSignalSpy closed(&controller, &ProjectsIOControllerBase::closeListing);
    controller.exportProjects(QUrl::fromLocalFile(root + "/out"));
    ASSERT_TRUE(closed.wait(20000));
    // Started first, so that the text and the button are not cleared by the start.
    ASSERT_GE(messages.size(), 3);
    EXPECT_EQ(messages.first(), "<start>");
    EXPECT_EQ(messages.at(1), "Exporting…");
    EXPECT_EQ(messages.last(), "<complete>");
    // Covers the listing as well, so the listing set no button text of its own.
    EXPECT_EQ(buttonTexts, QStringList{"Stop exporting"});
    // Once the archives are written, the export folder is opened for the user, exactly once.
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(projectsIO::ProjectsIOBackendTestAccess::exportFolder(backend))});
}
