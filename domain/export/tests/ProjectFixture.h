#pragma once

// An open project for the export tests: the orthophoto as an image layer named "Field 1" with
// two annotations (an area and a point), a boundary shown on the map, annotations visible.
#include "testing/TempDir.h"

#include <QGeoRectangle>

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
};

} // namespace rendertest
