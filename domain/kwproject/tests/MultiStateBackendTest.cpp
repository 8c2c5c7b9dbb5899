// The shared base of the step-by-step tool back ends: registration with the open project, source
// layer models, the result layer's name, leaving the tool and the base's discard answer.
#include "kwproject/services/MultiStateBackend.h"

#include "LayerTestSupport.h"

#include "kwproject/entities/Project.h"
#include "kwproject/models/ListModels.h"
#include "kwproject/services/project/ProjectService.h"

#include <QCoreApplication>
#include <QPointer>
#include <QSignalSpy>

struct MultiStateBackendTestAccess {
    static QUuid previousLayer(const MultiStateBackend& backend) { return backend.previousLayer(); }
    static QString layerName(const MultiStateBackend& backend) { return backend.layerName; }
};

namespace {

class StepTool : public MultiStateBackend {
public:
    using MultiStateBackend::MultiStateBackend;
    int stateIndex() const override { return 0; }
    int currentState() const override { return 0; }
    int totalStates() const override { return 3; }
    void goToNextState() override {}
    bool canGoToNextState() const override { return true; }
};

class MultiStateBackendTest : public layer_testing::ProjectFolderTest {
protected:
    void SetUp() override
    {
        ProjectFolderTest::SetUp();
        ProjectService::instance()->setCurrentProject(Project::createEmptyProject(QUuid::createUuid(), "Tools", {}));
        project = ProjectService::instance()->currentProject();
    }
    void TearDown() override
    {
        project.reset();
        ProjectService::instance()->unloadCurrentProject();
        ProjectFolderTest::TearDown();
    }
    std::shared_ptr<Project> project;
};

} // namespace

TEST_F(MultiStateBackendTest, TheNewestBackEndIsTheProjectsActiveOne)
{
    auto* older = new StepTool;
    EXPECT_EQ(project->activeMultiStateBackend(), older);
    auto* newer = new StepTool;
    EXPECT_EQ(project->activeMultiStateBackend(), newer);
    delete older;  // not the registered one: the newer stays
    EXPECT_EQ(project->activeMultiStateBackend(), newer);
    EXPECT_EQ(project->activeBackend(), newer);
    delete newer;
    EXPECT_EQ(project->activeBackend(), nullptr);
}

TEST_F(MultiStateBackendTest, NameSourceModelsAndDiscardAnswer)
{
    StepTool tool;
    QSignalSpy canGo(&tool, &StateControllerBase::canGoToNextStateChanged);
    tool.setLayerName("Zones");
    tool.setLayerName("Zones");
    EXPECT_EQ(canGo.size(), 1);
    tool.setLayerName(QString());  // stored, no layer renamed (none is selected either)
    EXPECT_EQ(MultiStateBackendTestAccess::layerName(tool), QString());
    EXPECT_EQ(canGo.size(), 2);

    QSignalSpy models(&tool, &MultiStateBackend::sourceLayersModelChanged);
    tool.createSourceLayersModel(LayersListFilterModel::IMAGE_LAYERS);
    QPointer<LayersListFilterModel> first = tool.sourceLayersModel();
    ASSERT_TRUE(first);
    tool.createSourceLayersModel(LayersListFilterModel::IMAGE_LAYERS);
    EXPECT_EQ(models.size(), 2);
    EXPECT_FALSE(first.isNull()) << "views bound to the replaced list see the new one first";
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_TRUE(first.isNull());  // replaced and deleted
    EXPECT_TRUE(tool.sourceLayersModel());

    bool called = false;
    EXPECT_FALSE(tool.confirmDiscardOnClose([&](bool) { called = true; }));
    EXPECT_FALSE(called);
}

TEST_F(MultiStateBackendTest, LeavingTheToolMovesTheWorkspaceOn)
{
    project->setProjectState(application::ProjectState::MAGIC_TOOL);
    ASSERT_EQ(project->projectState(), application::ProjectState::MAGIC_TOOL);
    StepTool tool;
    EXPECT_TRUE(MultiStateBackendTestAccess::previousLayer(tool).isNull());
    QSignalSpy exiting(&tool, &MultiStateBackend::aboutToExit);
    tool.exitMode();
    EXPECT_EQ(exiting.size(), 1);
    EXPECT_EQ(project->projectState(), application::ProjectState::DEFAULT);
    EXPECT_EQ(project->selectedLayer(), nullptr);
}
