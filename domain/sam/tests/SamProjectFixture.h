#pragma once

// An open project with the shared orthophoto as its selected layer, the tiny segment-anything
// models in the models folder and the test model key set.

#include "LayerTestSupport.h"
#include "TestSupport.h"
#include "testing/SharedData.h"

#include "kwimage/ImageManager.h"
#include "kwmap/MapService.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/ImageLayer.h"
#include "kwproject/services/project/LayerService.h"
#include "kwproject/services/project/ProjectService.h"
#include "utils/Log.h"

#include <QDir>
#include <QFile>
#include <QGeoRectangle>
#include <QSignalSpy>

#include <sstream>

namespace samtest {

// Collects the log lines written while it lives.
class LogCapture {
public:
  LogCapture() {
    corv::utils::setLogLevel(5);
    corv::utils::logToConsole();
    corv::utils::setLogConsoleStream(&stream_);
  }
  ~LogCapture() { corv::utils::setLogConsoleStream(nullptr); }
  bool contains(const std::string& part) const { return stream_.str().find(part) != std::string::npos; }
  std::string text() const { return stream_.str(); }

private:
  std::ostringstream stream_;
};

inline QString q(const std::filesystem::path& p) { return QString::fromStdString(p.string()); }

class SamProjectTest : public layer_testing::ProjectFolderTest {
protected:
  void SetUp() override {
    layer_testing::ProjectFolderTest::SetUp();
    ProjectService::instance()->setCurrentProject(Project::createEmptyProject(QUuid::createUuid(), "Field", {}));
    project = ProjectService::instance()->currentProject();
    models = data + "sam/";
    QDir().mkpath(models);
  }
  void TearDown() override {
    project.reset();
    ProjectService::instance()->unloadCurrentProject();
    layer_testing::ProjectFolderTest::TearDown();
  }

  // The tiny encoder and the decoder that answers masks of the orthophoto's 212 x 212 overview.
  void installModels() {
    ASSERT_TRUE(QFile::copy(QStringLiteral(INFER_TEST_DATA "/sam/sam_encoder_vit_b.eonnx"),
                            models + "sam_encoder_vit_b.eonnx"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(INFER_TEST_DATA "/ortho212/sam/sam_decoder_vit_b.eonnx"),
                            models + "sam_decoder_vit_b.eonnx"));
  }

  ImageLayer* addOrthophoto(const std::filesystem::path& source) {
    auto& layers = LayerService::instance();
    auto* layer = layers.createOrthomosaicLayer("Ortho", project->imageManager(), {}, {});
    EXPECT_TRUE(copyIn(source, layer->fileName()));
    EXPECT_EQ(layers.loadLayerImage(layer, data + layer->fileName(), project->imageManager()),
              application::LayerServiceErrorCode::NONE);
    project->addLayer(layer);
    project->setSelectedLayer(layer->id());
    return layer;
  }

  // The map shows the whole layer and a margin around it.
  void showWholeLayer(const QGeoRectangle& bounds) {
    QGeoRectangle view = bounds;
    view.setWidth(bounds.width() * 1.5);
    view.setHeight(bounds.height() * 1.5);
    view.setCenter(bounds.center());
    emit project->mapService()->mapCenterChanged(application::MapPosition::LEFT, view, view.center(), 19.0);
  }

  kwarel::infer::test::ScopedTestKey key;
  std::shared_ptr<Project> project;
  QString models;
};

}  // namespace samtest
