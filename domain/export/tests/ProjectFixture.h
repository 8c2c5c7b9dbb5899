#pragma once

// An open project for the export tests: the orthophoto as an image layer named "Field 1" with
// two annotations (an area and a point), a boundary shown on the map, annotations visible.
#include "testing/TempDir.h"

#include "common/enums/ApplicationEnums.h"

#include <QGeoRectangle>
#include <QString>

#include <filesystem>
#include <memory>

class ImageLayer;
class Project;

namespace rendertest {

struct OpenProject {
    tillora::testing::TempDir root;
    std::shared_ptr<Project> project;
    ImageLayer* layer = nullptr;
    QGeoRectangle region;
    bool copied = false;
    bool registered = false;

    explicit OpenProject(const std::filesystem::path& ortho);
    ~OpenProject();

    // A private copy of the raster in the projects data folder, added as an image layer of the
    // type; null when the copy or the image cannot be made.
    ImageLayer* addImageLayer(const std::filesystem::path& source, const QString& displayName,
                              application::ImageLayerType type);
};

} // namespace rendertest
