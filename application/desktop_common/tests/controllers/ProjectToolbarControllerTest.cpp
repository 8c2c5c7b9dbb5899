/*
 * Clicks toolbar buttons on a real controller and checks what it asks of the open project and
 * which signals it emits. A StandIn swaps the process-wide workspace source for a lambda returning
 * a RecordingProject, so the controller's calls end up as readable strings in that project's call
 * list. The tests then compare the list, whose order matters, and count the processed and canceled
 * signals. Questions about an unfinished annotation are held in the recording project until the
 * test answers them, which lets it choose the moment and even outlive the controller.
 */
#include "desktop_common/controllers/ProjectToolbarController.h"

#include "controllers/ProjectWorkspace.h"

#include <QMetaEnum>
#include <QSignalSpy>
#include <QStringList>

#include <utility>

#include <gtest/gtest.h>

using application::GeometryType;
using application::MapDisplayMode;
using application::ProjectState;
using application::ProjectToolbarButtonId;
using application::controllers::ProjectToolbarController;
using application::controllers::ProjectWorkspace;
using geometry::VisualGeometryType;

namespace {

// Stands a recording project in for the project service's current one while it lives.
class StandIn {
public:
    // Exchange reads the old source and installs the new one in a single step, so the saved value
    // is the one that was active just before. This relies on projectWorkspaceSource() handing out
    // a reference to the shared source.
    explicit StandIn(application::controllers::ProjectWorkspaceSource source)
        : m_saved(std::exchange(application::controllers::projectWorkspaceSource(), std::move(source)))
    {
    }
    // Puts the saved source back, so one test's project does not leak into the next. Nested
    // instances unwind correctly because locals are destroyed in reverse order.
    ~StandIn() { application::controllers::projectWorkspaceSource() = std::move(m_saved); }

private:
    application::controllers::ProjectWorkspaceSource m_saved;
};

template <typename E>
QString name(E value)
{
    // valueToKey returns null for a number without an enumerator, and fromLatin1 turns that into
    // an empty string. The row with button 99 can therefore still build its failure message.
    return QString::fromLatin1(QMetaEnum::fromType<E>().valueToKey(int(value)));
}

// A project that records what the toolbar does to it.
class RecordingProject : public ProjectWorkspace {
public:
    ProjectState state = ProjectState::DEFAULT;
    bool annotations = true, editing = false, boundaries = true, measurements = true;
    // Holds the controller's callback instead of calling it, so that a test can look at the state
    // between question and answer.
    std::function<void(notification::Option)> pendingAnswer;
    QStringList calls;

    ProjectState projectState() const override { return state; }
    void setProjectState(ProjectState value) override
    {
        // The state really changes here, since later clicks depend on it: DOUBLE_SCREEN asks for
        // COMPARE first and for the double display once COMPARE is active.
        state = value;
        calls << "state " + name(value);
    }
    void setMapDisplayMode(MapDisplayMode mode) override { calls << "display " + name(mode); }
    bool hasAnnotationBackend() const override { return annotations; }
    bool editingAnnotation() const override { return editing; }
    void askForCancelAnnotation(std::function<void(notification::Option)> answer) override
    {
        calls << "question";
        pendingAnswer = std::move(answer);
    }
    void addAnnotationStart(GeometryType type) override { calls << "annotation " + name(type); }
    void addPolygonStart(VisualGeometryType type) override { calls << "polygon " + name(type); }
    bool hasBoundaryBackend() const override { return boundaries; }
    void addBoundaryStart(VisualGeometryType type) override { calls << "boundary " + name(type); }
    bool hasMeasurementBackend() const override { return measurements; }
    void enterMeasurementMode(GeometryType type) override { calls << "measure " + name(type); }
};

// One click: the button, the project state before it, and the exact calls expected, in order.
struct Row {
    ProjectToolbarButtonId button;
    ProjectState before;
    QStringList calls;
};

} // namespace

TEST(ProjectToolbarController, EachButtonsAction)
{
    using B = ProjectToolbarButtonId;
    using S = ProjectState;
    // Where a row has two calls, the state switch comes first and the tool starts inside the new
    // state. The starting state matters too: SPLIT_SCREEN from DEFAULT gives "state COMPARE" and
    // "display SPLIT", but from COMPARE just "display SPLIT". The last two rows cover a button
    // without an action and a number outside the enum, and both must leave the project untouched.
    const Row rows[] = {
        {B::IMPORT, S::DEFAULT, {"state IMPORT"}},
        {B::EXPORT, S::DEFAULT, {"state EXPORT"}},
        {B::CREATE_INDICES, S::DEFAULT, {"state INDEX"}},
        {B::CREATE_OPERATION, S::DEFAULT, {"state TARGETED_OPERATION"}},
        {B::CREATE_BASEMAP_LAYER, S::DEFAULT, {"state BASEMAP_LAYER"}},
        {B::MAGIC_TOOL, S::DEFAULT, {"state MAGIC_TOOL"}},
        {B::PLANT_COUNTING, S::DEFAULT, {"state PLANT_COUNTING"}},
        {B::ANNOTATE_ADD_POINT, S::DEFAULT, {"state ANNOTATE", "annotation POINT"}},
        {B::ANNOTATE_ADD_LINE, S::DEFAULT, {"state ANNOTATE", "annotation LINE"}},
        {B::ANNOTATE_ADD_AREA, S::DEFAULT, {"state ANNOTATE", "annotation POLYGON"}},
        {B::ANNOTATE_COUNT, S::DEFAULT, {"state ANNOTATE", "annotation MULTIPOINT"}},
        {B::ANNOTATE_SAM, S::DEFAULT, {"state ANNOTATE", "polygon ANNOTATION_SAM"}},
        {B::DOUBLE_SCREEN, S::DEFAULT, {"state COMPARE"}},
        {B::DOUBLE_SCREEN, S::COMPARE, {"display DOUBLE"}},
        {B::SPLIT_SCREEN, S::DEFAULT, {"state COMPARE", "display SPLIT"}},
        {B::SPLIT_SCREEN, S::COMPARE, {"display SPLIT"}},
        {B::MEASURE_LINE, S::DEFAULT, {"state MEASURE", "measure LINE"}},
        {B::MEASURE_AREA, S::DEFAULT, {"state MEASURE", "measure POLYGON"}},
        {B::DEFAULT_VIEW, S::BOUNDARY, {"state DEFAULT"}},
        {B::BOUNDARY, S::DEFAULT, {"state BOUNDARY"}},
        {B::BOUNDARY_ADD_DEFAULT, S::BOUNDARY, {"boundary BOUNDARY"}},
        {B::BOUNDARY_ADD_SAM, S::BOUNDARY, {"boundary BOUNDARY_SAM"}},
        {B::BOUNDARY_ADD_OBSTACLE, S::BOUNDARY, {"boundary OBSTACLE"}},
        {B::BOUNDARY_ADD_OBSTACLE_SAM, S::BOUNDARY, {"boundary OBSTACLE_SAM"}},
        {B::BOUNDARY_TOPS_ADD_DEFAULT, S::TARGETED_OPERATION, {"state ANNOTATE", "polygon BOUNDARY_TOPS"}},
        {B::BOUNDARY_TOPS_ADD_OBSTACLE, S::TARGETED_OPERATION, {"state ANNOTATE", "polygon OBSTACLE_TOPS"}},
        {B::INVALID, S::DEFAULT, {}},
        {ProjectToolbarButtonId(99), S::DEFAULT, {}},
    };
    for (const Row& row : rows) {
        // A fresh project and controller per row keep the state and calls of one click from
        // colouring the next.
        auto project = std::make_shared<RecordingProject>();
        project->state = row.before;
        ProjectToolbarController controller;
        const StandIn standIn([project] { return project; });
        QSignalSpy processed(&controller, &ProjectToolbarController::buttonClickProcessed);
        controller.buttonClicked(row.button);
        EXPECT_EQ(project->calls, row.calls) << name(row.button).toStdString();
        // A click that led to no call must not be reported as processed; one with two calls is
        // still reported once.
        EXPECT_EQ(processed.count(), row.calls.isEmpty() ? 0 : 1) << name(row.button).toStdString();
    }
}

TEST(ProjectToolbarController, MissingBackEndsAndNoProject)
{
    auto project = std::make_shared<RecordingProject>();
    // Both back ends are absent, so the mode may change but no tool may start.
    project->boundaries = project->measurements = false;
    ProjectToolbarController controller;
    const StandIn standIn([project] { return project; });
    QSignalSpy processed(&controller, &ProjectToolbarController::buttonClickProcessed);
    controller.buttonClicked(ProjectToolbarButtonId::MEASURE_AREA);
    controller.buttonClicked(ProjectToolbarButtonId::BOUNDARY_ADD_DEFAULT);
    // MEASURE_AREA still switches the state and merely skips "measure POLYGON".
    // BOUNDARY_ADD_DEFAULT has no state switch of its own and leaves no trace.
    EXPECT_EQ(project->calls, QStringList({"state MEASURE"}));
    EXPECT_EQ(processed.count(), 2);  // reported all the same

    ProjectToolbarController closed;
    const StandIn noProject([] { return std::shared_ptr<ProjectWorkspace>(); });
    QSignalSpy nothing(&closed, &ProjectToolbarController::buttonClickProcessed);
    closed.buttonClicked(ProjectToolbarButtonId::IMPORT);
    closed.buttonClicked(ProjectToolbarButtonId::DEFAULT_VIEW);
    EXPECT_EQ(nothing.count(), 0);
}

TEST(ProjectToolbarController, AnnotationBeingEdited)
{
    auto project = std::make_shared<RecordingProject>();
    project->state = ProjectState::ANNOTATE;
    project->editing = true;
    ProjectToolbarController controller;
    const StandIn standIn([project] { return project; });
    QSignalSpy processed(&controller, &ProjectToolbarController::buttonClickProcessed);
    QSignalSpy canceled(&controller, &ProjectToolbarController::buttonClickCanceled);

    // A workspace button switches without asking.
    controller.buttonClicked(ProjectToolbarButtonId::IMPORT);
    EXPECT_EQ(project->calls, QStringList({"state IMPORT"}));
    // Emptied between steps so that the next comparison sees the calls of one click alone.
    project->calls.clear();

    // A tool button asks first; keeping the edit changes nothing.
    controller.buttonClicked(ProjectToolbarButtonId::DEFAULT_VIEW);
    EXPECT_EQ(project->calls, QStringList({"question"}));
    // Calling an empty std::function throws, so the test stops here if no question was asked.
    ASSERT_TRUE(project->pendingAnswer);
    project->pendingAnswer(notification::NO);
    EXPECT_EQ(project->calls, QStringList({"question"}));
    ASSERT_EQ(canceled.count(), 1);
    // The signal carries the button that was refused, not just the fact of a refusal.
    EXPECT_EQ(canceled.first().first().value<ProjectToolbarButtonId>(), ProjectToolbarButtonId::DEFAULT_VIEW);

    // Abandoning it runs the action.
    project->calls.clear();
    controller.buttonClicked(ProjectToolbarButtonId::MEASURE_LINE);
    project->pendingAnswer(notification::YES);
    EXPECT_EQ(project->calls, QStringList({"question", "state MEASURE", "measure LINE"}));
    // IMPORT and MEASURE_LINE are the two. The refused DEFAULT_VIEW went out as canceled instead.
    EXPECT_EQ(processed.count(), 2);

    // Without an annotation back end nothing is asked.
    project->annotations = false;
    project->calls.clear();
    controller.buttonClicked(ProjectToolbarButtonId::BOUNDARY);
    EXPECT_EQ(project->calls, QStringList({"state BOUNDARY"}));
}

TEST(ProjectToolbarController, LateAnswerActsOnTheProjectOfTheClick)
{
    auto first = std::make_shared<RecordingProject>();
    first->editing = true;
    std::shared_ptr<RecordingProject> current = first;
    std::function<void(notification::Option)> answer;
    {
        ProjectToolbarController controller;
        // Captures by reference: assigning to current later changes what the source returns, just
        // as opening another project would.
        const StandIn standIn([&current] { return current; });
        controller.buttonClicked(ProjectToolbarButtonId::ANNOTATE_ADD_POINT);
        // Copied out because it has to be called after the controller's scope has ended.
        answer = first->pendingAnswer;
        current = std::make_shared<RecordingProject>();  // another project opened meanwhile
    }
    // Drops the "question" entry, leaving room for the calls the answer triggers.
    first->calls.clear();
    ASSERT_TRUE(answer);
    answer(notification::YES);  // the controller is gone; the project of the click still gets the action
    EXPECT_EQ(first->calls, QStringList({"state ANNOTATE", "annotation POINT"}));
    EXPECT_TRUE(current->calls.isEmpty());
}
