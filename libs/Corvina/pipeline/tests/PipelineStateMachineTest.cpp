/*
 * Steps a small scripted state machine and then real Pipeline objects, and checks which state
 * follows which. A call to step executes the current state and returns the state that comes next.
 * Pipelines go from START to SETUP, which leads to BUILD_GRAPH or ACCURATE_CALIBRATION depending
 * on the workflow. No test supplies images, so runs that are carried on end in ERROR. The memory
 * budget of these pipelines is set through the configuration, and log checks read what the fixture
 * has captured so far.
 */
#include "pipeline/DatasetReport.h"
#include "pipeline/Pipeline.h"
#include "pipeline/StateMachine.h"
#include "Pipeline/MemoryBudget.h"

#include "PipelineHarness.h"
#include "PipelineLogCapture.h"
#include "utils/Config.h"

#include <gtest/gtest.h>

#include <chrono>
#include <deque>

using namespace corv;
using namespace corv::pipeline;
using S = PipelineState;

namespace {

// A machine answering a scripted list of statuses.
enum class Light { Red, Green, Amber };
// Three transitions form a ring from Red to Green to Amber and back. Amber is left on ALTERNATE,
// the other two on DONE; a status with no transition for the current state keeps the machine where
// it is.
class Scripted : public StateMachine<Light> {
public:
    // Needs one status for every call to step, since executeState takes the front without checking
    // for an empty queue.
    std::deque<ExecuteStatus> answers;
    Scripted()
    {
        setTransition(Light::Red, DONE, Light::Green);
        setTransition(Light::Green, DONE, Light::Amber);
        setTransition(Light::Amber, ALTERNATE, Light::Red);
    }

protected:
    ExecuteStatus executeState() override
    {
        auto a = answers.front();
        answers.pop_front();
        return a;
    }
};

// An empty workflow leaves the key unset, so the workflow in Settings decides.
config::Config smallBudget(const std::string& workflow = {})
{
    config::Config c;
    c.set("pipeline", "max_mem_mb", "64");
    if (!workflow.empty()) c.set("pipeline", "workflow", workflow);
    return c;
}

Settings withWorkflow(WorkflowType workflow)
{
    Settings s;
    s.workflow = workflow;
    return s;
}

} // namespace

TEST(StateMachineTest, FollowsTransitionsAndRepeatsOnMissingPairs)
{
    Scripted m;
    EXPECT_EQ(m.state(), Light::Red);
    // One answer for each of the five steps below; the first and third have no transition and test
    // staying in place.
    m.answers = {Scripted::REPEAT, Scripted::DONE, Scripted::SKIP, Scripted::DONE, Scripted::ALTERNATE};
    EXPECT_EQ(m.step(), Light::Red);    // no (Red, REPEAT): stays
    EXPECT_EQ(m.step(), Light::Green);
    EXPECT_EQ(m.step(), Light::Green);  // no (Green, SKIP)
    EXPECT_EQ(m.step(), Light::Amber);
    EXPECT_EQ(m.step(), Light::Red);
}

TEST(PipelineStateTest, NamesOfStates)
{
    EXPECT_EQ(toString(S::START), "START");
    EXPECT_EQ(toString(S::BUNDLE_ADJUSTMENT), "BUNDLE_ADJUSTMENT");
    EXPECT_EQ(toString(S::ERROR), "ERROR");
    // A value outside the enum gives an empty text, unlike the workflow texts, which give
    // "unknown".
    EXPECT_EQ(toString(static_cast<S>(11)), "");
}

// Standard keeps back 4096 MB: 10000 - 4096 = 5904. With 3000 MB the difference would be negative,
// so the result is held at 1 instead of wrapping around. CalibrationOnly gives 0, which the other
// workflows do not reach here even when memory is short.
TEST(PipelineStateTest, MemoryBudgetRule)
{
    EXPECT_EQ(maxMemoryMbFor(WorkflowType::Standard, 3000), 1u);
    EXPECT_EQ(maxMemoryMbFor(WorkflowType::Standard, 10000), 5904u);
    EXPECT_EQ(maxMemoryMbFor(WorkflowType::Accurate, 1500), 1u);
    EXPECT_EQ(maxMemoryMbFor(WorkflowType::CalibrationOnly, 10000), 0u);
    EXPECT_EQ(defaultMaxMemoryMb(withWorkflow(WorkflowType::CalibrationOnly)), 0u);
}

using PipelineRun = pipeline_test::PipelineLogCapture;

// The same function logs as a side effect: a plain line for 3000 MB and a warning for 1500 MB.
TEST_F(PipelineRun, MemoryBudgetLogLines)
{
    maxMemoryMbFor(WorkflowType::Standard, 3000);
    EXPECT_NE(logText().find("Creating Pipeline. 3000 MB of available memory detected."), std::string::npos);
    maxMemoryMbFor(WorkflowType::Standard, 1500);
    EXPECT_NE(logText().find("WARNING"), std::string::npos);
    EXPECT_NE(logText().find("Only 1500 MB of available memory detected."), std::string::npos);
}

TEST_F(PipelineRun, FreshPipelineStartsAndAnnouncesEachStateOnce)
{
    Pipeline pipeline(Settings(), smallBudget(), {});
    EXPECT_EQ(pipeline.state(), S::START);
    EXPECT_EQ(pipeline.processReport().maxMemoryMb, 64u);
    EXPECT_EQ(pipeline.step(), S::SETUP);
    EXPECT_EQ(pipeline.step(), S::BUILD_GRAPH);
    EXPECT_EQ(pipeline.step(), S::WAIT_FOR_IMAGES);
    // The flag is set once the pipeline is already in WAIT_FOR_IMAGES, and holds it there until it
    // is cleared.
    pipeline.setWaitForImages(true);
    const auto before = std::chrono::steady_clock::now();
    EXPECT_EQ(pipeline.step(), S::WAIT_FOR_IMAGES);
    EXPECT_EQ(pipeline.step(), S::WAIT_FOR_IMAGES);
    // Two waiting steps take at least 200 ms together, so a waiting step pauses instead of keeping
    // the caller's loop spinning.
    EXPECT_GE(std::chrono::steady_clock::now() - before, std::chrono::milliseconds(200));
    pipeline.setWaitForImages(false);
    EXPECT_EQ(pipeline.step(), S::ERROR);  // no camera at all
    // ERROR is final: another step stays there.
    EXPECT_EQ(pipeline.step(), S::ERROR);
    const auto log = logText();
    auto count = [&](const std::string& what) {
        std::size_t n = 0;
        // Moves on by one character after each match and stops when find gives npos.
        for (auto at = log.find(what); at != std::string::npos; at = log.find(what, at + 1)) ++n;
        return n;
    };
    EXPECT_EQ(count("--- Executing state: START"), 1u);
    // The state was executed three times, twice waiting and once leaving, but is announced only on
    // entry.
    EXPECT_EQ(count("--- Executing state: WAIT_FOR_IMAGES"), 1u);
    EXPECT_EQ(count("--- Executing state: ERROR"), 1u);
    EXPECT_EQ(count("Dataset report:\n"), 1u);
    EXPECT_EQ(count("WAIT_FOR_IMAGES took"), 0u);  // its lap is never logged
}

// A workflow named in the configuration wins over the one in Settings, in both directions. An
// empty or unknown name falls back to Settings, so "no_such_workflow" with CalibrationOnly goes to
// BUILD_GRAPH.
TEST_F(PipelineRun, WorkflowRoutes)
{
    struct Case {
        std::string configured;
        WorkflowType settings;
        S afterSetup;
    };
    const std::vector<Case> cases = {
        {"", WorkflowType::Standard, S::BUILD_GRAPH},
        {"accurate", WorkflowType::Standard, S::ACCURATE_CALIBRATION},
        {"", WorkflowType::Accurate, S::ACCURATE_CALIBRATION},
        {"no_such_workflow", WorkflowType::CalibrationOnly, S::BUILD_GRAPH},
        {"detailed_dsm", WorkflowType::Accurate, S::BUILD_GRAPH},
    };
    for (const auto& c : cases) {
        Pipeline pipeline(withWorkflow(c.settings), smallBudget(c.configured), {});
        // Executes START; the step after it executes SETUP and takes the route under test.
        pipeline.step();
        EXPECT_EQ(pipeline.step(), c.afterSetup) << c.configured;
    }
    EXPECT_NE(logText().find("Workflow type: accurate"), std::string::npos);
    try {
        // The constructor itself rejects an unknown workflow, so no step is needed to see the
        // error.
        Pipeline broken(withWorkflow(static_cast<WorkflowType>(7)), smallBudget(), {});
        FAIL();
    } catch (const std::runtime_error& e) {
        EXPECT_STREQ(e.what(), "workflow type with undefined step weights");
    }
}

TEST_F(PipelineRun, AccurateRunWithoutImagesFails)
{
    Pipeline pipeline(withWorkflow(WorkflowType::Accurate), smallBudget(), {});
    pipeline.step();
    pipeline.step();
    // Asserted, because the next check is only meaningful if the failing step starts from this
    // state.
    ASSERT_EQ(pipeline.state(), S::ACCURATE_CALIBRATION);
    EXPECT_EQ(pipeline.step(), S::ERROR);
    EXPECT_NE(logText().find("No images to process"), std::string::npos) << logText();
}

TEST_F(PipelineRun, StepRangesFollowTheSettings)
{
    Pipeline pipeline(withWorkflow(WorkflowType::Accurate), smallBudget(), {});
    EXPECT_EQ(pipeline.stepRange(0), std::make_pair(0.0f, 0.0f));
    EXPECT_EQ(pipeline.stepRange(3).second, Pipeline::stepWeights(0, WorkflowType::Accurate).at(3));
    auto s = withWorkflow(WorkflowType::Standard);
    s.rigAlignment = false;
    pipeline.updateSettings(s);
    EXPECT_NEAR(pipeline.stepRange(0).second, 0.0617f, 1e-4);
    EXPECT_EQ(pipeline.stepRange(2), std::make_pair(1.0f, 1.0f));  // no rig alignment: constant 1
    EXPECT_THROW(pipeline.stepRange(7), std::out_of_range);
    // a step without an entry fails at its own end too, not only at the end of the step before
    EXPECT_THROW(pipeline.stepRange(6), std::out_of_range);
    EXPECT_FALSE(pipeline.computeRigRelatives());
    config::Config forced = smallBudget();
    // The configuration key wins over rigAlignment being false in the same settings. Step 2 then
    // starts at 0.81 instead of 1.
    forced.set("pipeline", "compute_rig_relatives", "1");
    Pipeline configured(s, forced, {});
    EXPECT_TRUE(configured.computeRigRelatives());
    EXPECT_NEAR(configured.stepRange(2).first, 0.81f, 1e-5);
}

TEST_F(PipelineRun, WorkflowChangedBetweenStepsRewiresOnlyItsTwoTransitions)
{
    Pipeline pipeline(withWorkflow(WorkflowType::Standard), smallBudget(), {});
    // Only START has run, so the route out of SETUP can still change with the settings.
    pipeline.step();
    pipeline.updateSettings(withWorkflow(WorkflowType::Accurate));
    EXPECT_EQ(pipeline.step(), S::ACCURATE_CALIBRATION);
    Pipeline invalid(withWorkflow(WorkflowType::Standard), smallBudget(), {});
    invalid.step();
    EXPECT_THROW(invalid.updateSettings(withWorkflow(static_cast<WorkflowType>(9))), std::runtime_error);
    // SETUP stores the settings again and throws; the worker ends such a run as ERROR.
    EXPECT_THROW(invalid.step(), std::runtime_error);
    // A throw during a step leaves the state as it was, since the machine moves only after the
    // state has returned a status.
    EXPECT_EQ(invalid.state(), S::SETUP);
}

// Runs whole pipelines through the harness instead of single steps. Without images they reach
// ERROR with an empty error text and no output paths, and cancel stays false, so the result must
// not count as cancelled.
TEST_F(PipelineRun, WorkerLoopEndsRunsWithoutImagesInError)
{
    for (auto workflow : {WorkflowType::Standard, WorkflowType::Accurate, WorkflowType::CalibrationOnly}) {
        Pipeline pipeline(withWorkflow(workflow), smallBudget(), {});
        std::atomic<bool> cancel{false};
        const auto result = pipeline_test::runLikeWorker(pipeline, cancel);
        EXPECT_EQ(result.state, S::ERROR) << toString(workflow);
        EXPECT_FALSE(result.cancelled);
        EXPECT_TRUE(result.error.empty()) << result.error;
        EXPECT_TRUE(pipeline.outputPaths().empty());
        // Every reported progress value must stay between 0 and 1, even in a run that fails.
        for (const auto& [state, f] : result.progress) {
            EXPECT_GE(f, 0.0f);
            EXPECT_LE(f, 1.0f);
        }
    }
}
