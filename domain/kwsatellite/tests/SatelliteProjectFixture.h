/*
 * Opens and stores an empty project before each test and unloads it afterwards, with helpers that
 * list its satellite layers and load it again from storage. All of this goes through the one
 * ProjectService instance, so tests share its current project and cannot hold two open side by
 * side.
 */
#pragma once

#include "SatelliteTestSupport.h"

#include "core/ApplicationPaths.h"
#include "core/ApplicationSettings.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/services/project/ProjectService.h"
#include "kwsatellite/SatelliteLayer.h"
#include "kwsatellite/SatelliteModule.h"

#include <QDir>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// An empty stored project opened as the current project, its data in a temporary folder.
class SatelliteProjectTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        // Stored and imported satellite layers are made by the satellite module's factory.
        kwsatellite::SatelliteModule module;
        // The location is set before the data folder and the project are created, so that both end
        // up in the temporary folder.
        ApplicationSettings::instance()->setProjectsLocation(projects.path());
        QDir().mkpath(ApplicationPaths::projectsDataPath());
        projectId = QUuid::createUuid();
        ProjectService::instance()->setCurrentProject(Project::createEmptyProject(projectId, "Farm", {}));
        ASSERT_TRUE(project());
        ASSERT_TRUE(project()->storeProject());
    }
    void TearDown() override { ProjectService::instance()->unloadCurrentProject(); }

    std::shared_ptr<Project> project() const { return ProjectService::instance()->currentProject(); }

    // Lists the layers in row order and skips other kinds; without a current project the list is
    // empty.
    QList<SatelliteLayer*> satelliteLayers() const
    {
        QList<SatelliteLayer*> out;
        auto current = project();
        if (!current)
            return out;
        for (int row = 0; row < current->layersModel()->rowCount(); ++row)
            if (auto* layer = qobject_cast<SatelliteLayer*>(current->layersModel()->itemAt(row)))
                out.append(layer);
        return out;
    }

    bool reopen()
    {
        ProjectService::instance()->unloadCurrentProject();
        QObject context;
        bool done = false;
        ProjectService::instance()->loadProject(projectId.toString(), application::ProjectState::DEFAULT, {}, &context,
                                                [&] { done = true; });
        // The callback tells that loading has ended, not that it worked, so the current project is
        // checked as well.
        const bool loaded = satellite_testing::waitFor([&] { return done; }, 120000);
        QCoreApplication::processEvents();
        return loaded && project() != nullptr;
    }

    QTemporaryDir projects;
    QUuid projectId;
};
