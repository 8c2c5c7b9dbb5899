#include "../ProjectsFixture.h"
#include "../ProjectsIOBackendTestAccess.h"

#include "archives/ProjectsIOResults.h"

#include "core/BusyStateController.h"
#include "core/NotificationService.h"
#include "core/NotificationTypes.h"
#include "core/ProgressService.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "kwproject/services/OverlayController.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "mixpanel/MixpanelKeys.h"
#include "mixpanel/MixpanelService.h"
#include "testing/LogCapture.h"

#include <QRegularExpression>

namespace {

using application::OverlayControllerDialog;
using application::mixpanel::keyText;
using application::mixpanel::MixpanelEventType;
using application::mixpanel::MixpanelProperty;

// What the progress service was asked while an operation ran.
struct ProgressRecord {
    QObject receiver;
    QStringList messages;
    QStringList buttonTexts;
    QList<notification::Code> cancelCodes;
    QList<bool> cancellable;
    double total = 0.0;
    int completed = 0;

    ProgressRecord()
    {
        ProgressService* progress = ProgressService::instance();
        QObject::connect(progress, &ProgressService::requestSetProgressMessage, &receiver, [this](const QString& m) { messages << m; });
        QObject::connect(progress, &ProgressService::requestSetCancelButtonText, &receiver, [this](const QString& t) { buttonTexts << t; });
        QObject::connect(progress, &ProgressService::requestSetCancelNotificationCode, &receiver,
                         [this](notification::Code code) { cancelCodes << code; });
        QObject::connect(progress, &ProgressService::requestStartProgress, &receiver,
                         [this](bool canCancel, bool, bool) { cancellable << canCancel; });
        QObject::connect(progress, &ProgressService::requestIncrementProgress, &receiver, [this](float step) { total += step; });
        QObject::connect(progress, &ProgressService::requestCompleteProgress, &receiver, [this] { ++completed; });
    }
};

// The properties of the analytics events of one kind sent while the spy listened.
QList<QMultiMap<QString, QVariant>> sentEvents(const QSignalSpy& sent, MixpanelEventType type)
{
    QList<QMultiMap<QString, QVariant>> events;
    for (const QList<QVariant>& event : sent)
        if (event.at(0).toString() == keyText(type))
            events << event.at(1).value<QMultiMap<QString, QVariant>>();
    return events;
}

void openExportEvent(int selected)
{
    MixpanelEventsHelper::startEvent(MixpanelEventType::PROJECTS_EXPORT,
                                     {{MixpanelProperty::NUMBER_OF_PROJECTS_SELECTED, selected},
                                      {MixpanelProperty::NUMBER_OF_PROJECTS_PROCESSED, 0},
                                      {MixpanelProperty::PROJECTS_OPERATION_RESULT, QStringLiteral("FAILED")},
                                      {MixpanelProperty::PROJECTS_OPERATION_DURATION, 0.0}});
}

// The entries of an archive with their bytes.
QMap<QString, QByteArray> archiveContents(const QString& archive, const QString& scratch)
{
    static int unpacked = 0;
    const QString folder = scratch + QString("/contents-%1").arg(unpacked++);
    QMap<QString, QByteArray> contents;
    archiveService::OperationProgressInfo info([](float) { return true; });
    EXPECT_EQ(archiveService::extractFiles(folder, archive, info), Result::SUCCESS) << archive.toStdString();
    for (const QString& entry : archiveService::listFiles(archive).files)
        contents.insert(entry, readAll(folder + "/" + entry));
    return contents;
}

// The archive fixture under a suite name of this file's own.
class ProjectsIOWorkflowTest : public ProjectArchivesTest {};

} // namespace

// The export is one workflow: the listing, one packing task per project, the follow-up that adds
// them, and the clean-up; the bar says "Exporting…" with its "Stop exporting" button and the
// export's cancel question, its shares add up to the whole, and the busy state is held until the end.
TEST_F(ProjectsIOWorkflowTest, ExportRunsAsOneWorkflowWithItsBarAndBusyState)
{
    const QUuid a = storeProject("Alpha", QByteArray(300000, 'a'));
    const QUuid b = storeProject("Beta", "b");
    BusyStateController busy(0);
    ProjectsIOBackend backend(nullptr, nullptr, &busy);
    ProgressRecord progress;
    QSignalSpy finished(&backend, &ProjectsIOBackend::exportFinished);
    QSignalSpy blocked(&busy, &BusyStateController::isBlockedChanged);
    backend.exportProjects(QUrl::fromLocalFile(root + "/out"), selection({a, b}), false);
    ASSERT_TRUE(finished.wait(20000));
    // Blocked while it ran, released at the end.
    EXPECT_EQ(blocked.count(), 2);
    EXPECT_FALSE(busy.isBusy());

    EXPECT_EQ(progress.messages, QStringList{"Exporting…"});
    EXPECT_EQ(progress.buttonTexts, QStringList{"Stop exporting"});
    EXPECT_EQ(progress.cancelCodes, QList<notification::Code>{notification::Code::CONFIRM_CANCEL_EXPORT});
    EXPECT_EQ(progress.cancellable, QList<bool>{true});
    EXPECT_NEAR(progress.total, 1.0, 0.01);
    EXPECT_EQ(progress.completed, 1);

    ASSERT_TRUE(projectsIO::ProjectsIOBackendTestAccess::workflow(backend));
    const WorkflowReport& report = projectsIO::ProjectsIOBackendTestAccess::workflow(backend)->report();
    EXPECT_EQ(report.result(), Result::SUCCESS);
    EXPECT_EQ(report.succeeded.load(), 5); // listing, follow-up, two packings, clean-up
    const auto packed = report.results<projectsIO::ArchiveStatus>();
    ASSERT_EQ(packed.size(), 2u);
    QStringList archives;
    for (const auto& [path, status] : packed) {
        EXPECT_EQ(status, Result::SUCCESS);
        archives << QFileInfo(path).fileName();
    }
    archives.sort();
    EXPECT_EQ(archives, QStringList({"Alpha.kwz", "Beta.kwz"}));
    EXPECT_EQ(filesBelow(projectsIO::ProjectsIOBackendTestAccess::exportFolder(backend)), archives);
}

// Packed side by side with others, a project's archive holds exactly what it holds when packed alone.
TEST_F(ProjectsIOWorkflowTest, ParallelPackingWritesTheSameArchives)
{
    QList<QUuid> ids;
    for (int i = 0; i < 4; ++i)
        ids << storeProject(QString("Field %1").arg(i), QByteArray(200000 * (i + 1), char('a' + i)));
    ProjectsIOBackend backend(nullptr, nullptr, nullptr);
    QMap<QString, QMap<QString, QByteArray>> alone;
    for (const QUuid& id : ids) {
        const QString folder = exportProjects(backend, {id});
        ASSERT_EQ(projectsIO::ProjectsIOBackendTestAccess::lastResult(backend), Result::SUCCESS);
        const QString name = storage->project(id)->name() + ".kwz";
        QTemporaryDir scratch(root + "/s-XXXXXX");
        alone.insert(name, archiveContents(folder + name, scratch.path()));
    }
    const QString together = exportProjects(backend, ids);
    ASSERT_EQ(projectsIO::ProjectsIOBackendTestAccess::lastResult(backend), Result::SUCCESS);
    ASSERT_EQ(filesBelow(together), alone.keys());
    for (auto it = alone.cbegin(); it != alone.cend(); ++it) {
        QTemporaryDir scratch(root + "/s-XXXXXX");
        const auto contents = archiveContents(together + it.key(), scratch.path());
        EXPECT_EQ(contents.keys(), it.value().keys()) << it.key().toStdString();
        EXPECT_EQ(contents, it.value()) << it.key().toStdString();
    }
}

// One of three projects cannot be packed (its document's name is longer than a file name may be):
// its archive goes, the two others stay, two count as processed, and the overlay lists its name.
TEST_F(ProjectsIOWorkflowTest, ProjectThatCannotBePackedIsListedInTheOverlay)
{
    const QString longName = QString(300, QLatin1Char('L'));
    const QUuid a = storeProject("Alpha", "a");
    const QUuid failing = storeProject(longName, "l");
    const QUuid c = storeProject("Gamma", "c");
    OverlayController overlay;
    ProjectsIOBackend backend(nullptr, &overlay, nullptr);
    QSignalSpy sent(MixpanelService::instance(), &MixpanelService::eventReceived);
    openExportEvent(3);
    const QString folder = exportProjects(backend, {a, failing, c});
    EXPECT_EQ(projectsIO::ProjectsIOBackendTestAccess::lastResult(backend), Result::INCOMPLETE);
    EXPECT_EQ(overlay.currentDialog(), OverlayControllerDialog::PROJECTS_IO_INCOMPLETE_LIST);
    const QVariantMap shown = overlay.dialogProperties();
    EXPECT_EQ(shown.value("projectsList").toStringList(), QStringList{longName});
    EXPECT_EQ(shown.value("title").toString(), "Export errors");
    EXPECT_EQ(shown.value("subtitle").toString(), "The following projects encountered errors during export:");
    EXPECT_TRUE(QTest::qWaitFor([&] { return filesBelow(folder) == QStringList({"Alpha.kwz", "Gamma.kwz"}); }, 10000))
        << filesBelow(folder).join(", ").toStdString();
    EXPECT_TRUE(opened.isEmpty());
    const auto events = sentEvents(sent, MixpanelEventType::PROJECTS_EXPORT);
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events.first().value(keyText(MixpanelProperty::NUMBER_OF_PROJECTS_PROCESSED)).toInt(), 2);
    EXPECT_EQ(events.first().value(keyText(MixpanelProperty::PROJECTS_OPERATION_RESULT)).toString(), "INCOMPLETE");
}

// A project whose files cannot be listed packs nothing: the export ends incomplete with nothing
// processed, its folder goes and the overlay shows the (empty) list. An empty selection leaves an
// empty folder, succeeds with nothing processed and opens the folder.
TEST_F(ProjectsIOWorkflowTest, UnlistableSelectionLeavesNothingAndAnEmptyOneSucceeds)
{
    const QUuid a = storeProject("Alpha", "a");
    OverlayController overlay;
    ProjectsIOBackend backend(nullptr, &overlay, nullptr);
    QSignalSpy sent(MixpanelService::instance(), &MixpanelService::eventReceived);
    openExportEvent(2);
    QVariantList projects = selection({a});
    projects << QVariantHash{{"projectId", QUuid::createUuid()}, {"projectName", "Gone"}};
    QSignalSpy finished(&backend, &ProjectsIOBackend::exportFinished);
    backend.exportProjects(QUrl::fromLocalFile(root + "/out"), projects, false);
    ASSERT_TRUE(finished.wait(20000));
    const QString folder = projectsIO::ProjectsIOBackendTestAccess::exportFolder(backend);
    EXPECT_EQ(projectsIO::ProjectsIOBackendTestAccess::lastResult(backend), Result::INCOMPLETE);
    EXPECT_EQ(overlay.currentDialog(), OverlayControllerDialog::PROJECTS_IO_INCOMPLETE_LIST);
    EXPECT_TRUE(overlay.dialogProperties().value("projectsList").toStringList().isEmpty());
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QFileInfo::exists(folder); }, 10000));
    auto events = sentEvents(sent, MixpanelEventType::PROJECTS_EXPORT);
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events.first().value(keyText(MixpanelProperty::NUMBER_OF_PROJECTS_PROCESSED)).toInt(), 0);

    sent.clear();
    openExportEvent(0);
    const QString empty = exportProjects(backend, {});
    EXPECT_EQ(projectsIO::ProjectsIOBackendTestAccess::lastResult(backend), Result::SUCCESS);
    EXPECT_TRUE(QFileInfo(empty).isDir());
    EXPECT_TRUE(filesBelow(empty).isEmpty());
    EXPECT_EQ(opened, QList<QUrl>{QUrl::fromLocalFile(empty)});
    events = sentEvents(sent, MixpanelEventType::PROJECTS_EXPORT);
    ASSERT_EQ(events.size(), 1);
    EXPECT_EQ(events.first().value(keyText(MixpanelProperty::NUMBER_OF_PROJECTS_PROCESSED)).toInt(), 0);
    EXPECT_EQ(events.first().value(keyText(MixpanelProperty::PROJECTS_OPERATION_RESULT)).toString(), "SUCCESS");
}

// Cancelling while a project is packed leaves no folder behind and shows no notification.
TEST_F(ProjectsIOWorkflowTest, CancelledExportShowsNoNotification)
{
    const QUuid a = storeProject("A", QByteArray(16 << 20, 'x'));
    ProjectsIOBackend backend(nullptr, nullptr, nullptr);
    QStringList notices;
    QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged, &backend,
                     [&notices](const NotificationDataPtr& shown) { notices << shown->message; });
    QSignalSpy finished(&backend, &ProjectsIOBackend::exportFinished);
    backend.exportProjects(QUrl::fromLocalFile(root + "/out"), selection({a}), false);
    projectsIO::ProjectsIOBackendTestAccess::workflow(backend)->cancel();
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_EQ(projectsIO::ProjectsIOBackendTestAccess::lastResult(backend), Result::CANCELLED);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !QFileInfo::exists(projectsIO::ProjectsIOBackendTestAccess::exportFolder(backend)); }, 10000));
    EXPECT_TRUE(notices.isEmpty()) << notices.join(" | ").toStdString();
    EXPECT_TRUE(opened.isEmpty());
}

// Both imports are one workflow, the unpacking and then the migration: the bar says "Importing…"
// with its "Stop importing" button and the import's cancel question, and the busy state is held
// until the end. A failed import names its reason in the log, and the notification is the plain one.
TEST_F(ProjectsIOWorkflowTest, ImportRunsAsOneWorkflowAndLogsWhyItFailed)
{
    const QUuid a = storeProject("Alpha", "a");
    ProjectsIOBackend exporter(nullptr, nullptr, nullptr);
    const QString archive = exportProjects(exporter, {a}) + "Alpha.kwz";

    BusyStateController busy(0);
    ProjectsIOBackend backend(nullptr, nullptr, &busy);
    {
        ProgressRecord progress;
        QSignalSpy finished(&backend, &ProjectsIOBackend::importOneFinished);
        QSignalSpy blocked(&busy, &BusyStateController::isBlockedChanged);
        backend.importProject(archive);
        ASSERT_TRUE(finished.wait(20000));
        EXPECT_FALSE(finished.first().first().toUuid().isNull());
        // Blocked while it ran, released at the end.
        EXPECT_EQ(blocked.count(), 2);
        EXPECT_FALSE(busy.isBusy());
        EXPECT_EQ(progress.messages, QStringList{"Importing…"});
        EXPECT_EQ(progress.buttonTexts, QStringList{"Stop importing"});
        EXPECT_EQ(progress.cancelCodes, QList<notification::Code>{notification::Code::CONFIRM_CANCEL_IMPORT});
        EXPECT_EQ(progress.cancellable, QList<bool>{true});
        EXPECT_NEAR(progress.total, 1.0, 0.01);
        EXPECT_EQ(projectsIO::ProjectsIOBackendTestAccess::workflow(backend)->report().succeeded.load(), 2); // unpacking, migration
    }

    QStringList notices;
    QObject::connect(NotificationService::instance(), &NotificationService::notificationChanged, &backend,
                     [&notices](const NotificationDataPtr& shown) { notices << shown->message; });
    pythonZip(root + "/empty.kwz", QJsonArray{QJsonArray{"Data/a.txt", "x"}});
    const tillora::testing::LogCapture log(int(corv::log::Warning));
    importSelection(backend, {root + "/empty.kwz"});
    EXPECT_EQ(projectsIO::ProjectsIOBackendTestAccess::lastResult(backend), Result::FAILED);
    // The catalogue's message as it stands; each archive's reason goes to the log.
    EXPECT_EQ(notices.filter(QRegularExpression("^R0174: Project import failed$")).size(), 1)
        << notices.join(" | ").toStdString();
    EXPECT_NE(log.text().find("ProjectsIOBackend: import failed for empty.kwz: no kwf file in archive"), std::string::npos)
        << log.text();
}

// A cancel during the unpacking of a selection ends it cancelled with nothing stored.
TEST_F(ProjectsIOWorkflowTest, CancelledUnpackingStoresNothing)
{
    const QUuid a = storeProject("Alpha", QByteArray(16 << 20, 'a'));
    ProjectsIOBackend exporter(nullptr, nullptr, nullptr);
    const QString archive = exportProjects(exporter, {a}) + "Alpha.kwz";
    const size_t before = storage->projects().size();
    ProjectsIOBackend backend(nullptr, nullptr, nullptr);
    QSignalSpy finished(&backend, &ProjectsIOBackend::importFinished);
    backend.importSelectedProjects({QVariantHash{{"projectPath", archive}, {"projectName", QString()},
                                                 {"excludeData", false}, {"diskSizeNumeric", QFileInfo(archive).size()}}});
    emit ProgressService::instance()->progressCancelled();
    ASSERT_TRUE(finished.wait(20000));
    EXPECT_EQ(projectsIO::ProjectsIOBackendTestAccess::lastResult(backend), Result::CANCELLED);
    EXPECT_EQ(storage->projects().size(), before);
}
