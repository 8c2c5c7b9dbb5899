#include "didar_adar/DidarAdarService.h"

#include "core/BusyStateController.h"

#include "testing/QtTestApplication.h"

#include <QCoreApplication>
#include <QSignalSpy>

#include <gtest/gtest.h>

using application::ProjectState;
using didar_adar::DidarAdarBackend;
using didar_adar::DidarAdarService;
using didar_adar::enums::MagicToolExportType;

TEST(DidarAdarService, BackEndExistsExactlyInTheMagicToolMode)
{
    QObject provider;
    DidarAdarService service(&provider, {});
    EXPECT_EQ(service.didarAdarBackend(), nullptr);

    service.onProjectStateChanged(ProjectState::TARGETED_OPERATION, ProjectState::MAGIC_TOOL);
    ASSERT_NE(service.didarAdarBackend(), nullptr);
    EXPECT_TRUE(service.didarAdarBackend()->wasStartedFromTops());
    EXPECT_EQ(service.didarAdarBackend()->imageProvider(), &provider);

    // Leaving: the property reads null when the change is announced, and the old one goes after.
    QPointer<DidarAdarBackend> old = service.didarAdarBackend();
    bool nullWhenAnnounced = false;
    QObject::connect(&service, &DidarAdarService::didarAdarBackendChanged, [&] {
        nullWhenAnnounced = service.didarAdarBackend() == nullptr && old;
    });
    service.onProjectStateChanged(ProjectState::MAGIC_TOOL, ProjectState::DEFAULT);
    EXPECT_TRUE(nullWhenAnnounced);
    EXPECT_TRUE(old.isNull());

    service.onProjectStateChanged(ProjectState::DEFAULT, ProjectState::MAGIC_TOOL);
    ASSERT_NE(service.didarAdarBackend(), nullptr);
    EXPECT_FALSE(service.didarAdarBackend()->wasStartedFromTops());
}

struct ExportCase {
    const char* name;
    MagicToolExportType type;
    QString writtenPath;
    int created;  // what the boundary import reports; -1: the project has no boundary back end
    bool annotationAdded;
    bool success;
    int visualType;  // the type the boundary import is asked for (0: not asked)
};

TEST(DidarAdarService, ExportEndsAndReleasesTheBusyStateWhateverTheImportAdds)
{
    const ExportCase cases[] = {
        {"annotation added", MagicToolExportType::AREA_ANNOTATION, "/tmp/a.geo.json", 0, true, true, 0},
        {"annotation not added", MagicToolExportType::AREA_ANNOTATION, "/tmp/a.geo.json", 0, false, false, 0},
        {"no file written", MagicToolExportType::AREA_ANNOTATION, "", 0, true, false, 0},
        {"boundaries created", MagicToolExportType::BOUNDARY, "/tmp/b.geo.json", 2, false, true, 2},
        {"obstacle created", MagicToolExportType::OBSTACLE, "/tmp/o.geo.json", 1, false, true, 4},
        // An import that adds nothing ends the export instead of holding it for ever.
        {"boundary import adds nothing", MagicToolExportType::BOUNDARY, "/tmp/b.geo.json", 0, false, false, 2},
        {"obstacle import adds nothing", MagicToolExportType::OBSTACLE, "/tmp/o.geo.json", 0, false, false, 4},
        {"no boundary back end", MagicToolExportType::BOUNDARY, "/tmp/b.geo.json", -1, false, false, 0},
        {"operation", MagicToolExportType::OPERATION, "/tmp/x.geo.json", 1, true, false, 0},
    };
    for (const ExportCase& test : cases) {
        BusyStateController busy(0);
        int askedVisualType = 0;
        DidarAdarService::ProjectAccess project;
        project.writeResult = [&](const DidarAdarBackend&) { return test.writtenPath; };
        project.importAnnotations = [&](const QString&) { return test.annotationAdded; };
        if (test.created >= 0)
            project.importBoundaries = [&](const QString&, int visualType, std::function<void(int)> done) {
                askedVisualType = visualType;
                done(test.created);
            };
        DidarAdarService service(nullptr, project, &busy);
        service.onProjectStateChanged(ProjectState::DEFAULT, ProjectState::MAGIC_TOOL);
        DidarAdarBackend* backend = service.didarAdarBackend();
        backend->setExportType(test.type);
        QSignalSpy finished(&service, &DidarAdarService::exportFinished);
        backend->requestExport();
        ASSERT_TRUE(finished.count() == 1 || finished.wait(2000)) << test.name;
        EXPECT_EQ(finished.first().first().toBool(), test.success) << test.name;
        // Only a successful export moves the back end on (from its first step here).
        EXPECT_EQ(backend->currentState(), static_cast<int>(test.success ? didar_adar::enums::MagicToolState::GRID_SETUP
                                                                         : didar_adar::enums::MagicToolState::LAYER_SELECTION))
            << test.name;
        EXPECT_EQ(askedVisualType, test.visualType) << test.name;
        EXPECT_FALSE(service.isExporting()) << test.name;
        EXPECT_EQ(busy.handleCount(), 0) << test.name << ": the busy state is released";
    }
}

TEST(DidarAdarService, LeavingTheModeDuringAnExportSkipsTheNextStep)
{
    std::function<void(int)> pending;
    DidarAdarService::ProjectAccess project;
    project.writeResult = [](const DidarAdarBackend&) { return QStringLiteral("/tmp/b.geo.json"); };
    project.importBoundaries = [&](const QString&, int, std::function<void(int)> done) { pending = std::move(done); };
    BusyStateController busy(0);
    DidarAdarService service(nullptr, project, &busy);
    service.onProjectStateChanged(ProjectState::DEFAULT, ProjectState::MAGIC_TOOL);
    service.didarAdarBackend()->setExportType(MagicToolExportType::BOUNDARY);
    QSignalSpy finished(&service, &DidarAdarService::exportFinished);
    service.didarAdarBackend()->requestExport();
    QCoreApplication::processEvents();
    ASSERT_TRUE(pending);
    EXPECT_TRUE(busy.isBusy());  // blocked while the import runs
    EXPECT_TRUE(service.isExporting());
    service.onProjectStateChanged(ProjectState::MAGIC_TOOL, ProjectState::DEFAULT);
    pending(1);  // the boundaries were added; there is no back end to advance
    ASSERT_EQ(finished.count(), 1);
    EXPECT_TRUE(finished.first().first().toBool());
    EXPECT_FALSE(busy.isBusy());
}
