// The prescription export screen's background checks run through a real check queue (one job at
// a time, every request in turn) against stand-in requests: results announced in order, the
// open project marked busy but not blocked during each check and released after it, also when a
// check throws, and nothing done once the project has closed.
#include "export/checks/PrescriptionExportChecks.h"

#include "ExportFileChecks.h"
#include "core/BusyStateController.h"
#include "kwproject/entities/Project.h"
#include "kwproject/services/project/ProjectService.h"
#include "qtgenerics/helpers/ObjectsQueueAsyncHandler.h"

#include "testing/QmlTestSupport.h"

#include <QDeadlineTimer>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <stdexcept>
#include <thread>

using exportChecks::waitUntil;

namespace {

// The export screen's controller as far as the checks see it.
class FakeExportController : public QObject {
    Q_OBJECT
signals:
    void exportOptionDisabled(bool value);
    void isAreaEmpty(bool value);
    void pointsExceeded(bool value);
};

// A check request: fixed answers, an optional wait, an optional failure, and what it saw.
struct FakeRequest {
    // What run() returns, and so what the job should announce when the check does not throw.
    bool answer = false;
    int waitMs = 0;
    bool throws = false;
    BusyStateController* busy = nullptr;
    // Stays -1 until run() starts. After that it is 0 for a project not busy, 1 for busy and 2 for
    // busy and blocked. It is atomic because the check writes it while the test may read it from
    // another thread, and mutable because the probes are const.
    mutable std::atomic<int> busyDuringCheck{-1};

    bool run() const
    {
        // The state is noted before the wait and the throw, so even a failing check leaves proof
        // that it ran.
        if (busy)
            busyDuringCheck = busy->isBusy() ? (busy->isBlocked() ? 2 : 1) : 0;
        if (waitMs > 0)
            std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
        if (throws)
            throw std::runtime_error("broken zone data");
        return answer;
    }
    bool checkShapefileExportDisabled() const { return run(); }
    bool checkAppliedAreaEmpty() const { return run(); }
    bool checkPointsExceeded() const { return run(); }
};

using Queue = qtgenerics::helpers::ObjectsQueueAsyncHandler<std::shared_ptr<FakeRequest>, bool>;
using Job = prescriptionChecks::CheckJob<FakeExportController, FakeRequest>;

// The three jobs as the export controller binds them: probe and result signal.
Job exportOptionDisabledJob(FakeExportController* c)
{
    // The job calls the probe through its member pointer and hands the answer to the signal. The
    // three factories differ only in that pair.
    return {c, &FakeRequest::checkShapefileExportDisabled, &FakeExportController::exportOptionDisabled};
}
Job areaEmptyJob(FakeExportController* c)
{
    return {c, &FakeRequest::checkAppliedAreaEmpty, &FakeExportController::isAreaEmpty};
}
Job pointsExceededJob(FakeExportController* c)
{
    return {c, &FakeRequest::checkPointsExceeded, &FakeExportController::pointsExceeded};
}


} // namespace

// Each test gets an empty current project wired to a busy controller that the fixture keeps, so
// the tests can watch from outside what a job does to the project.
class PrescriptionChecksTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tillora::testing::guiApplication();
        ProjectDependencies dependencies;
        dependencies.busyStateController = busy;
        ProjectService::instance()->setCurrentProject(
            Project::createEmptyProject(QUuid::createUuid(), "Farm", dependencies));
        // A fatal failure in SetUp skips the test body, so the tests can take a current project
        // for granted.
        ASSERT_NE(ProjectService::instance()->currentProject(), nullptr);
    }
    // TearDown runs before the members are destroyed, so the project is unloaded while its busy
    // controller still exists.
    void TearDown() override { ProjectService::instance()->unloadCurrentProject(); }

    std::shared_ptr<FakeRequest> request(bool answer, int waitMs = 0)
    {
        // The atomic member makes a request impossible to copy. Sharing one object also lets the
        // test read what the check recorded in it.
        auto r = std::make_shared<FakeRequest>();
        r->answer = answer;
        r->waitMs = waitMs;
        r->busy = busy;
        return r;
    }

    std::unique_ptr<BusyStateController> ownBusy = std::make_unique<BusyStateController>(0);
    // Members are initialised in the order they are declared, so this must stay below ownBusy.
    BusyStateController* busy = ownBusy.get();
};

TEST_F(PrescriptionChecksTest, EveryWaitingRequestRunsInOrderWhileTheProjectIsBusy)
{
    FakeExportController controller;
    QSignalSpy announced(&controller, &FakeExportController::pointsExceeded);
    // The busy states the project went through, as its controller took them in.
    std::vector<std::pair<bool, bool>> states;
    // With busy as the context object the lambda runs in that object's thread, so the list is
    // filled from one thread. The values are those at the time the lambda runs, not at the time of
    // the signal.
    QObject::connect(busy, &BusyStateController::isBusyChanged, busy,
                     [&] { states.emplace_back(busy->isBusy(), busy->isBlocked()); });
    Queue queue(pointsExceededJob(&controller), false, -1);
    // The first check lasts 300 ms, so the next three are queued while it is still running and
    // really have to wait.
    const auto slow = request(true, 300);
    queue.enqueue(slow);
    const std::vector<bool> answers{false, true, false};
    std::vector<std::shared_ptr<FakeRequest>> waiting;
    for (bool answer : answers) {
        waiting.push_back(request(answer));
        queue.enqueue(waiting.back());
    }
    ASSERT_TRUE(waitUntil([&] { return announced.count() == 4; }, 10000)) << announced.count();
    std::vector<bool> order;
    for (const auto& arguments : announced)
        order.push_back(arguments.first().toBool());
    // The slow request answers true and the others false, true, false. Because neighbours differ,
    // a dropped or swapped result would change this list.
    EXPECT_EQ(order, (std::vector<bool>{true, false, true, false}));
    for (const auto& r : waiting)
        EXPECT_NE(r->busyDuringCheck.load(), -1) << "every request was checked";
    queue.waitForIdle();
    // result() holds the last answer, and the last request answered false.
    EXPECT_FALSE(queue.result());
    // The mark may be lifted slightly after the last announcement, hence a wait and not a direct
    // check.
    ASSERT_TRUE(waitUntil([&] { return !busy->isBusy(); }, 5000)) << "the busy mark ends with the job";
    ASSERT_FALSE(states.empty());
    // One busy entry must be present, because the none_of check below would also hold for a
    // project that was never marked.
    EXPECT_TRUE(std::any_of(states.begin(), states.end(), [](const auto& s) { return s.first && !s.second; }))
        << "busy, never blocked";
    EXPECT_TRUE(std::none_of(states.begin(), states.end(), [](const auto& s) { return s.second; }));
}

TEST_F(PrescriptionChecksTest, QueuesRunSideBySideAndAFailingCheckReleasesTheProject)
{
    FakeExportController controller;
    QSignalSpy shapefile(&controller, &FakeExportController::exportOptionDisabled);
    QSignalSpy area(&controller, &FakeExportController::isAreaEmpty);
    Queue shapefileQueue(exportOptionDisabledJob(&controller),
                         false, -1);
    Queue areaQueue(areaEmptyJob(&controller), false, -1);
    // A long shapefile check does not hold up the area check.
    shapefileQueue.enqueue(request(true, 1500));
    areaQueue.enqueue(request(true));
    // The limit of 1000 ms lies below the 1500 ms of the shapefile check. If the two queues shared
    // one worker, the area result could not arrive in time.
    ASSERT_TRUE(waitUntil([&] { return area.count() == 1; }, 1000));
    EXPECT_EQ(shapefile.count(), 0);
    ASSERT_TRUE(waitUntil([&] { return shapefile.count() == 1; }, 10000));

    auto failing = request(true);
    // Set before enqueue, since the queue may start the check at once.
    failing->throws = true;
    areaQueue.enqueue(failing);
    areaQueue.waitForIdle();
    // An announcement could still be waiting in the event loop after the queue is idle. Running
    // the loop for 50 ms lets it arrive, so the unchanged count means something.
    QTest::qWait(50);
    EXPECT_EQ(area.count(), 1) << "a check that throws announces nothing";
    ASSERT_TRUE(waitUntil([&] { return !busy->isBusy(); }, 5000)) << "and leaves the project free";
}

TEST_F(PrescriptionChecksTest, NothingIsCheckedOnceTheProjectHasClosed)
{
    FakeExportController controller;
    QSignalSpy announced(&controller, &FakeExportController::isAreaEmpty);
    const auto r = request(true);
    ProjectService::instance()->unloadCurrentProject();
    ASSERT_EQ(ProjectService::instance()->currentProject(), nullptr);
    // The job is called directly, without a queue. The request would answer true, so false can
    // only mean that the probe was passed over.
    EXPECT_FALSE((areaEmptyJob(&controller)(r)));
    EXPECT_EQ(r->busyDuringCheck.load(), -1) << "the check did not run";
    EXPECT_EQ(announced.count(), 0);
}

#include "PrescriptionExportChecksTest.moc"
