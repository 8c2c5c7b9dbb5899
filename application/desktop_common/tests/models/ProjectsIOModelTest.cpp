#include "../ProjectsFixture.h"
#include "../WorkspaceProject.h"

#include "desktop_common/controllers/ProjectsIOControllerBase.h"
#include "desktop_common/models/ProjectsIOModel.h"

#include "core/BusyStateController.h"
#include "core/NotificationService.h"
#include "core/ProgressService.h"
#include "kwproject/services/OverlayController.h"
#include "mixpanel/MixpanelEventsHelper.h"
#include "testing/LogCapture.h"

#include <QAbstractItemModelTester>

using application::ProjectGroupType;
using application::ProjectsIOStorageStatus;
using projectsIO::ProjectsIOControllerBase;
using projectsIO::ProjectsIOModel;

namespace {

QStringList names(const QAbstractItemModel& model)
{
    QStringList list;
    for (int row = 0; row < model.rowCount(); ++row)
        list << model.data(model.index(row, 0), ProjectsIOModel::Name).toString();
    return list;
}

// A controller with a fixed free space and a plain selection text.
class TestController : public ProjectsIOControllerBase {
public:
    qint64 freeBytes = qint64(1) << 40;
    int listed = 0;

protected:
    void onProjectsListed() override { ++listed; }
    QString selectionInfoText(int checkedCount, qint64 selectedBytes) const override
    {
        return QString("%1/%2").arg(checkedCount).arg(selectedBytes);
    }
    qint64 storageFreeBytes() const override { return freeBytes; }
    qint64 folderFreeBytes(const QString&) const override { return freeBytes; }
};

void waitForListing(TestController& controller)
{
    QSignalSpy spy(&controller, &ProjectsIOControllerBase::projectsModelChanged);
    ASSERT_TRUE(spy.count() == 1 || spy.wait(20000));
}

class ProjectsIOModelTest : public ProjectArchivesTest {
protected:
    void storeThreeFarms()
    {
        for (auto [name, farm] : {std::pair{"A", "North"}, {"B", ""}, {"C", "South"}}) {
            const QUuid id = storeProject(name, QByteArray(name[0] == 'C' ? 300 : 10, 'x'));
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
    QAbstractItemModelTester tester(&model, QAbstractItemModelTester::FailureReportingMode::Fatal);
    const ProjectsIOModel::Listing listing = ProjectsIOModel::listProjectsForExport([](double) { return true; });
    ASSERT_TRUE(listing.ok);
    model.install(listing);
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.numberOfCheckedItems(), 3);
    EXPECT_EQ(model.groupEntries().value("FARM"),
              (QSet<QString>{"North", "South", ProjectsIOModel::notSetEntryText()}));
    const QModelIndex first = model.index(0);
    EXPECT_FALSE(model.data(first, ProjectsIOModel::DiskSize).toString().isEmpty());
    EXPECT_FALSE(model.data(first, ProjectsIOModel::HasMissingItems).toBool());

    struct Case {
        int kind;
        QString text;
        QStringList expected;
    };
    for (const Case& c : {Case{int(ProjectGroupType::FARM), ProjectsIOModel::anyEntryText(), {"A", "C"}},
                          Case{int(ProjectGroupType::FARM), ProjectsIOModel::notSetEntryText(), {"B"}},
                          Case{int(ProjectGroupType::FARM), "North", {"A"}}, Case{int(ProjectGroupType::FARM), "", {}},
                          Case{int(ProjectGroupType::NONE), "whatever", {"A", "B", "C"}}}) {
        model.filterByGroup(c.kind, c.text);
        QStringList shown = names(model);
        shown.sort();
        EXPECT_EQ(shown, c.expected) << c.text.toStdString();
        EXPECT_EQ(model.numberOfCheckedItems(), c.expected.size());
    }
    model.sort(1, Qt::DescendingOrder);
    EXPECT_EQ(names(model).first(), "C"); // the largest raster
    model.sort(0, Qt::AscendingOrder);
    EXPECT_EQ(names(model), (QStringList{"A", "B", "C"}));
    // A new filter keeps the order last chosen.
    model.sort(1, Qt::DescendingOrder);
    model.filterByGroup(int(ProjectGroupType::FARM), ProjectsIOModel::anyEntryText());
    EXPECT_EQ(names(model).first(), "C");
    model.filterByGroup(int(ProjectGroupType::NONE), QString());
    EXPECT_EQ(names(model).first(), "C");
    EXPECT_EQ(model.numberOfCheckedItems(), 3);

    // A project whose raster is gone is marked.
    const auto project = storage->projects().front();
    QFile::remove(ApplicationPaths::projectsDataPath() + storage->layer(project->layers().first())->fileName());
    QHash<QString, QSet<QString>> entries;
    EXPECT_TRUE(ProjectsIOModel::describeProject(*storage, *project, entries).value("hasMissingItems").toBool());
}

TEST(ProjectsIOModelOrderingTest, ColumnsCompareNamesCaselessSizesAsNumbersAndDatesInUtc)
{
    const auto entry = [](const QString& name, qint64 size, const QDateTime& created, const QDateTime& modified) {
        return ProjectsIOModel::Entry{name, true, true,
                                      QVariantHash{{"diskSizeNumeric", size},
                                                   {"creationDateAsDate", created},
                                                   {"modifiedDateAsDate", modified}}};
    };
    // 10:00 at UTC+2 is earlier than 09:00 UTC.
    const QDateTime early(QDate(2026, 5, 1), QTime(10, 0), Qt::OffsetFromUTC, 7200);
    const QDateTime late(QDate(2026, 5, 1), QTime(9, 0), Qt::UTC);
    const ProjectsIOModel::Entry a = entry("apple", 9, early, late);
    const ProjectsIOModel::Entry b = entry("Banana", 10, late, early);
    struct Case {
        bool (*less)(const ProjectsIOModel::Entry&, const ProjectsIOModel::Entry&);
        bool aBeforeB;
    };
    for (const Case& c : {Case{&ProjectsIOModel::lessByName, true}, Case{&ProjectsIOModel::lessByDiskSize, true},
                          Case{&ProjectsIOModel::lessByCreationDate, true},
                          Case{&ProjectsIOModel::lessByModifiedDate, false}}) {
        EXPECT_EQ(c.less(a, b), c.aBeforeB);
        EXPECT_EQ(c.less(b, a), !c.aBeforeB);
    }
}

TEST_F(ProjectsIOModelTest, ExportListingOfAnEmptyStorageFails)
{
    EXPECT_FALSE(ProjectsIOModel::listProjectsForExport([](double) { return true; }).ok);
}

TEST_F(ProjectsIOModelTest, ImportListingReportsBadArchivesAndMarksPresentProjects)
{
    const QUuid a = storeProject("Alpha", "alpha");
    const QUuid b = storeProject("Beta", "beta");
    ProjectsIOBackend backend(nullptr, nullptr, nullptr);
    const QString folder = exportProjects(backend, {a, b});
    QDir().mkpath(root + "/in");
    ASSERT_TRUE(QFile::copy(folder + "Alpha.kwz", root + "/in/Alpha.kwz"));
    // An archive named on another system, its suffix in upper case, is listed as any other.
    ASSERT_TRUE(QFile::copy(folder + "Beta.kwz", root + "/in/Upper.KWZ"));
    writeBytes(root + "/in/broken.kwz", "not an archive");
    pythonZip(root + "/in/nodoc.kwz", QJsonArray{QJsonArray{"Data/x.tif", "x"}});
    pythonZip(root + "/in/badjson.kwz", QJsonArray{QJsonArray{"P.kwf", "{"}});
    QList<QUrl> urls;
    for (const char* name : {"Alpha.kwz", "Upper.KWZ", "broken.kwz", "nodoc.kwz", "badjson.kwz"})
        urls << QUrl::fromLocalFile(root + "/in/" + name);
    tillora::testing::LogCapture log;
    const ProjectsIOModel::Listing listing = ProjectsIOModel::listProjectsForImport(urls, [](double) { return true; });
    ASSERT_TRUE(listing.ok);
    // Each archive that fails says at which step.
    const std::string in = (root + "/in/").toStdString();
    for (const std::string& line : {"Failed to list archive " + in + "broken.kwz",
                                    "no project file in archive " + in + "nodoc.kwz",
                                    "Failed to read project file " + in + "badjson.kwz",
                                    "archive File: " + in + "Alpha.kwz", std::string("file in archive: P.kwf"),
                                    std::string("parsed project Alpha")})
        EXPECT_TRUE(log.contains(line)) << line << "\n" << log.text();
    EXPECT_EQ(listing.result.projectNames, (QStringList{"Alpha", "Beta"}));
    EXPECT_EQ(listing.result.failedArchives, (QStringList{"broken.kwz", "nodoc.kwz", "badjson.kwz"}));
    ASSERT_EQ(listing.entries.size(), 2);
    EXPECT_FALSE(listing.entries[0].checked);
    EXPECT_TRUE(listing.entries[0].description.value("isAlreadyPresent").toBool());
    EXPECT_EQ(listing.entries[0].description.value("projectPath").toString(), root + "/in/Alpha.kwz");
    EXPECT_EQ(listing.entries[1].description.value("projectPath").toString(), root + "/in/Upper.KWZ");

    // Cancelled: nothing is left, neither shown nor kept for a later filter.
    ProjectsIOModel model;
    model.install(listing);
    ASSERT_EQ(model.rowCount(), 2);
    const ProjectsIOModel::Listing stopped = ProjectsIOModel::listProjectsForImport(urls, [](double) { return false; });
    EXPECT_FALSE(stopped.ok);
    model.install(stopped);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_TRUE(model.groupEntries().isEmpty());
    model.filterByGroup(int(ProjectGroupType::NONE), QString());
    EXPECT_EQ(model.rowCount(), 0);
}

TEST_F(ProjectsIOModelTest, FailedListingsLeaveTheEntriesAsTheyWentAway)
{
    storeThreeFarms();
    ProjectsIOModel model;
    const auto all = [&] {
        model.filterByGroup(int(ProjectGroupType::NONE), QString());
        return model.rowCount();
    };
    model.install(ProjectsIOModel::listProjectsForExport([](double) { return true; }));
    ASSERT_EQ(all(), 3);
    // A cancelled export listing has emptied every entry.
    model.install(ProjectsIOModel::listProjectsForExport([](double) { return false; }));
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(all(), 0);
    EXPECT_FALSE(model.groupEntries().isEmpty());
    // A listing that fails at its start only hides the entries; one that never began keeps them.
    model.install(ProjectsIOModel::listProjectsForExport([](double) { return true; }));
    ProjectsIOModel::Listing failed;
    failed.clearing = ProjectsIOModel::Listing::Clearing::None;
    model.install(failed);
    EXPECT_EQ(model.rowCount(), 3);
    failed.clearing = ProjectsIOModel::Listing::Clearing::Shown;
    model.install(failed);
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(all(), 3);
}

TEST(ProjectsIOStorageStatus, RatioOfSelectionToFreeSpace)
{
    struct Case {
        qint64 selected, free;
        ProjectsIOStorageStatus expected;
    };
    for (const Case& c : {Case{95, 100, ProjectsIOStorageStatus::STORAGE_CAUTION},
                          Case{89, 100, ProjectsIOStorageStatus::STORAGE_OK},
                          Case{101, 100, ProjectsIOStorageStatus::STORAGE_INSUFFICIENT},
                          Case{100, 100, ProjectsIOStorageStatus::STORAGE_CAUTION},
                          Case{0, 0, ProjectsIOStorageStatus::STORAGE_CAUTION},
                          Case{5, 0, ProjectsIOStorageStatus::STORAGE_INSUFFICIENT}})
        EXPECT_EQ(ProjectsIOControllerBase::storageStatus(c.selected, c.free), c.expected) << c.selected << "/" << c.free;
}

TEST_F(ProjectsIOModelTest, ControllerListsExportsAndImportsThroughTheBackend)
{
    storeThreeFarms();
    ProjectsIOBackend backend(nullptr, nullptr, nullptr);
    TestController controller;
    controller.setProjectsIOBackend(&backend);
    controller.listProjectsForExport();
    waitForListing(controller);
    EXPECT_EQ(controller.listed, 1);
    EXPECT_EQ(controller.model()->rowCount(), 3);
    EXPECT_TRUE(controller.projectsSelectionInfoText().startsWith("3/"));
    EXPECT_EQ(controller.projectsSelectionStorageStatus(), ProjectsIOStorageStatus::STORAGE_OK);
    EXPECT_TRUE(controller.storageInfoText().isEmpty()); // export mode keeps them

    QSignalSpy closed(&controller, &ProjectsIOControllerBase::closeListing);
    controller.model()->setItemChecked(0, false);
    EXPECT_TRUE(controller.projectsSelectionInfoText().startsWith("2/"));
    controller.exportProjects(QUrl::fromLocalFile(root + "/out"));
    EXPECT_TRUE(MixpanelEventsHelper::isPending(application::mixpanel::MixpanelEventType::PROJECTS_EXPORT));
    ASSERT_TRUE(closed.wait(20000));
    // The back end completed and sent the analytics event.
    EXPECT_FALSE(MixpanelEventsHelper::isPending(application::mixpanel::MixpanelEventType::PROJECTS_EXPORT));
    EXPECT_EQ(QDir(backend.exportFolder()).entryList(QDir::Files).size(), 2);

    // A single project always goes with its data.
    controller.setExcludeData(true);
    QSignalSpy excluded(&controller, &ProjectsIOControllerBase::excludeDataChanged);
    controller.exportProject(uuidToString(storage->projects().front()->uuid()), QUrl::fromLocalFile(root + "/one"));
    EXPECT_EQ(excluded.count(), 1);
    EXPECT_FALSE(controller.excludeData());
    ASSERT_TRUE(closed.wait(20000));

    // Import listing, then the import of the checked entries; too little space asks first.
    const QString archive = QDir(backend.exportFolder()).entryInfoList(QDir::Files).first().absoluteFilePath();
    controller.importProjectsSelection({});
    EXPECT_FALSE(controller.isListing());
    controller.importProjectsSelection({QUrl::fromLocalFile(archive)});
    waitForListing(controller);
    controller.model()->checkAll();
    controller.freeBytes = 100;
    EXPECT_EQ(controller.projectsSelectionStorageStatus(), ProjectsIOStorageStatus::STORAGE_OK);
    controller.model()->checkAll(); // recomputed against the new free space
    EXPECT_EQ(controller.projectsSelectionStorageStatus(), ProjectsIOStorageStatus::STORAGE_INSUFFICIENT);
    QList<NotificationDataPtr> shown;
    QObject receiver;
    QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged, &receiver,
                     [&](const NotificationDataPtr& n) {
                         if (n)
                             shown << n;
                     });
    controller.importProjects();
    ASSERT_EQ(shown.size(), 1);
    EXPECT_EQ(shown[0]->code, notification::Code::NOTIFY_INSUFICIENT_DISK_SPACE_AT_IMPORT);
    EXPECT_EQ(storage->projects().size(), 3u);
    shown[0]->optionCallbacks.value(notification::OK)(); // go on anyway
    ASSERT_TRUE(closed.wait(20000));
    EXPECT_EQ(storage->projects().size(), 4u);
    NotificationService::clear();
}

TEST_F(ProjectsIOModelTest, OpenProjectWithCommercialSatelliteImageryAsksForTheTermsFirst)
{
    const QUuid sentinel = storeProject("Sentinel");
    const QUuid maxar = storeProject("Maxar");
    for (auto [id, provider] : {std::pair{sentinel, data::satellite::ProviderType::SENTINEL},
                                {maxar, data::satellite::ProviderType::MAXAR}}) {
        auto layer = storage->layer(storage->project(id)->layers().first());
        layer->setCreationType(static_cast<int>(application::LayerCreationType::SATELLITE));
        layer->satelliteOptions().setSatelliteProviderType(static_cast<int>(provider));
        ASSERT_TRUE(storage->saveLayer(*layer));
    }
    EXPECT_FALSE(ProjectsIOControllerBase::holdsCommercialSatelliteImagery(sentinel));
    EXPECT_TRUE(ProjectsIOControllerBase::holdsCommercialSatelliteImagery(maxar));

    ProjectsIOBackend backend(nullptr, nullptr, nullptr);
    TestController controller;
    controller.setProjectsIOBackend(&backend);
    // The project open in the workspace, with the overlay that shows its dialogs.
    OverlayController overlay;
    BusyStateController busy{0};
    QUuid current;
    const auto open = [&](const QUuid& id) {
        openWorkspaceProject(id, storage->project(id)->name(), &overlay, &busy);
        current = id;
    };
    ProjectsIOControllerBase::setCurrentProjectProvider([&] { return current; });
    QSignalSpy closed(&controller, &ProjectsIOControllerBase::closeListing);
    open(sentinel);
    controller.showTermsAndExport(QUrl::fromLocalFile(root + "/open"));
    // No terms for freely licensed imagery.
    EXPECT_EQ(overlay.currentDialog(), application::OverlayControllerDialog::NONE);
    ASSERT_TRUE(closed.wait(20000));

    open(maxar);
    controller.showTermsAndExport(QUrl::fromLocalFile(root + "/open"));
    EXPECT_EQ(overlay.currentDialog(), application::OverlayControllerDialog::SATELLITE_TERMS);
    EXPECT_FALSE(closed.wait(200)); // nothing exported before the terms are accepted
    // Closed without accepting: nothing is exported.
    overlay.showDialog(application::OverlayControllerDialog::NONE);
    emit overlay.termsAccepted();
    EXPECT_FALSE(closed.wait(200));
    EXPECT_FALSE(QFileInfo::exists(backend.exportFolder() + "Maxar.kwz"));
    // Asked again and accepted: the project is exported.
    controller.showTermsAndExport(QUrl::fromLocalFile(root + "/open"));
    EXPECT_EQ(overlay.currentDialog(), application::OverlayControllerDialog::SATELLITE_TERMS);
    emit overlay.termsAccepted();
    ASSERT_TRUE(closed.wait(20000));
    EXPECT_TRUE(QFileInfo::exists(backend.exportFolder() + "Maxar.kwz"));
    closeWorkspaceProject();
    ProjectsIOControllerBase::setCurrentProjectProvider({});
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
    EXPECT_EQ(messages, QStringList({"<start>", "Listing projects…", "<complete>"}));
    EXPECT_EQ(cancellable, QList<bool>{true});

    messages.clear();
    QSignalSpy closed(&controller, &ProjectsIOControllerBase::closeListing);
    controller.exportProjects(QUrl::fromLocalFile(root + "/out"));
    ASSERT_TRUE(closed.wait(20000));
    // Started first, so that the text and the button are not cleared by the start.
    ASSERT_GE(messages.size(), 3);
    EXPECT_EQ(messages.first(), "<start>");
    EXPECT_EQ(messages.at(1), "Exporting…");
    EXPECT_EQ(messages.last(), "<complete>");
    EXPECT_EQ(buttonTexts, QStringList{"Stop exporting"});
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(backend.exportFolder())});
}
