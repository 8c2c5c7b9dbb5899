#pragma once

// An open, empty project in a private projects folder, and orthomosaic layers made from real
// rasters copied into its data folder, loaded and added to it.
#include "LayerTestSupport.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/services/project/LayerService.h"

#include <QFile>

#include <filesystem>

namespace layer_testing {

inline ImageLayer* addOrthomosaic(Project& project, const QString& dataFolder, const std::filesystem::path& source,
                                  const QString& name)
{
    auto& layers = LayerService::instance();
    auto* layer = layers.createOrthomosaicLayer(name, project.imageManager(), {}, {});
    EXPECT_TRUE(QFile::copy(q(source), dataFolder + layer->fileName()));
    EXPECT_EQ(layers.loadLayerImage(layer, dataFolder + layer->fileName(), project.imageManager()),
              application::LayerServiceErrorCode::NONE);
    project.addLayer(layer);
    return layer;
}

class OpenProjectTest : public ProjectFolderTest {
protected:
    void SetUp() override
    {
        ProjectFolderTest::SetUp();
        project = Project::createEmptyProject(QUuid::createUuid(), "Field", {});
    }
    void TearDown() override
    {
        project.reset();
        ProjectFolderTest::TearDown();
    }
    ImageLayer* addOrthomosaic(const std::filesystem::path& source, const QString& name)
    {
        return layer_testing::addOrthomosaic(*project, data, source, name);
    }
    std::unique_ptr<Project> project;
};

} // namespace layer_testing
