// The prompt stack, the keys and clicks and the usage event over a pipeline whose answers the
// tests choose.
#include "SamProjectFixture.h"

#include "kwproject/helpers/geometry/PolygonHelpers.h"
#include "kwproject/services/AnnotationBackend.h"
#include "kwproject/models/VisualGeometryTypes.h"
#include "kwproject/services/BoundaryBackend.h"
#include "kwproject/services/MapItemPicker.h"
#include "kwsam/MixpanelEventGenerator.h"
#include "kwsam/SAMPipeline.h"
#include "SubsetStack.h"
#include "kwsam/UserInputHandler.h"
#include "mixpanel/MixpanelService.h"
#include "spatial/RTree.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QTest>

#include <boost/geometry.hpp>

#include <functional>

using namespace kwsam;
namespace bg = boost::geometry;

// Each case starts with the analytics service as after construction.
struct MixpanelServiceProbe {
  // The service is one shared instance, so what an earlier case left in it would still be there.
  // Cases that count events call this before they attach their spy.
  static void reset() { MixpanelService::instance()->resetForTests(); }
};

namespace {

// The ring is closed: the first corner is repeated as the fifth point. `half` is half the side in
// degrees, so square(10, 10, 0.001) spans 9.999 to 10.001 both ways.
QGeoPolygon square(double lat, double lon, double half) {
  return QGeoPolygon({{lat + half, lon - half}, {lat + half, lon + half}, {lat - half, lon + half},
                      {lat - half, lon - half}, {lat + half, lon - half}});
}

// Boost gives a signed area that depends on the ring's direction; the absolute value makes results
// comparable whichever way a ring runs. The cases only compare areas, so the unit does not matter.
double area(const QList<QGeoPolygon>& polygons) {
  core::helpers::BoostMultiPolygon boost;
  core::helpers::convertToBoostGeometry(polygons, boost);
  return std::abs(bg::area(boost));
}

int holes(const QList<QGeoPolygon>& polygons) {
  int n = 0;
  for (const QGeoPolygon& p : polygons) n += p.holesCount();
  return n;
}

class FakePipeline : public SAMPipeline {
public:
  FakePipeline() : SAMPipeline("") {}
  bool isReady() const override { return ready; }
  // Runs within the caller's own call, so results can be checked right after a prompt. Calls are
  // counted even when `answer` is null, which stands for a model that finds nothing.
  QList<QGeoPolygon> segment(const QList<MapPrompt>& prompts) override {
    ++calls;
    return answer ? answer(prompts) : QList<QGeoPolygon>();
  }
  bool ready = true;
  int calls = 0;
  // Some cases store lambdas that refer to their own local variables, so such an answer may only
  // be used while those variables exist.
  std::function<QList<QGeoPolygon>(const QList<MapPrompt>&)> answer;
};

// A square of 0.001 degrees around the last positive prompt.
QList<QGeoPolygon> aroundLastPositive(const QList<MapPrompt>& prompts) {
  // Walks from the newest prompt back and skips negative ones: after a positive at (10, 10) and a
  // negative at (10.0002, 10) the square still lies around (10, 10).
  for (auto it = prompts.crbegin(); it != prompts.crend(); ++it)
    if (it->label) return {square(it->coordinate.latitude(), it->coordinate.longitude(), 0.001)};
  return {};
}

class KeyTarget : public QObject {
public:
  // A press that an event filter stops is never delivered here, so `presses` tells whether a key
  // was passed on or taken. Releases are not counted.
  bool event(QEvent* e) override {
    if (e->type() == QEvent::KeyPress) ++presses;
    return QObject::event(e);
  }
  int presses = 0;
};

// sendEvent returns only after the event was handled, so callers can check the effect at once
// without running an event loop.
void press(QObject& target, int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
  QKeyEvent event(QEvent::KeyPress, key, modifiers);
  QCoreApplication::sendEvent(&target, &event);
  QKeyEvent up(QEvent::KeyRelease, key, modifiers);
  QCoreApplication::sendEvent(&target, &up);
}

class SubsetsTest : public samtest::SamProjectTest {
protected:
  void SetUp() override {
    samtest::SamProjectTest::SetUp();
    pipeline = std::make_shared<FakePipeline>();
    pipeline->answer = aroundLastPositive;
    subsets = std::make_shared<SubsetStack>(pipeline);
  }
  std::shared_ptr<FakePipeline> pipeline;
  std::shared_ptr<SubsetStack> subsets;
};

}  // namespace

TEST_F(SubsetsTest, PromptsBeforeTheModelIsReadyAreDropped) {
  pipeline->ready = false;
  QSignalSpy updated(subsets.get(), &SegmentationSubsetsManager::subsetsUpdated);
  subsets->addPrompt({QGeoCoordinate(10, 10), 1});
  EXPECT_EQ(subsets->subsetCount(), 0);
  EXPECT_EQ(updated.count(), 0);
  // A missing pipeline is treated like one that is not ready: the prompt is ignored and no subset
  // is made.
  SubsetStack noPipeline(nullptr);
  noPipeline.addPrompt({QGeoCoordinate(10, 10), 1});
  EXPECT_EQ(noPipeline.subsetCount(), 0);
}

TEST_F(SubsetsTest, TabFreezesAnObjectAndUndoReturnsToIt) {
  QSignalSpy updated(subsets.get(), &SegmentationSubsetsManager::subsetsUpdated);
  // On an empty stack the first prompt also creates the first subset.
  subsets->addPrompt({QGeoCoordinate(10, 10), 1});
  ASSERT_EQ(updated.count(), 1);
  EXPECT_EQ(updated.last().at(0).value<QList<QGeoPolygon>>().size(), 1);
  subsets->startNewSubset();
  subsets->startNewSubset();  // the top has no prompts: nothing
  EXPECT_EQ(subsets->subsetCount(), 2);
  EXPECT_EQ(subsets->completedPolygons().size(), 1);
  // A second, separate object is kept beside the first.
  subsets->addPrompt({QGeoCoordinate(10.01, 10.01), 1});
  // The squares span 9.999 to 10.001 and 10.009 to 10.011, so they do not touch and merging leaves
  // two polygons.
  EXPECT_EQ(updated.last().at(0).value<QList<QGeoPolygon>>().size(), 2);
  EXPECT_EQ(updated.last().at(2).toInt(), 0) << "the box of the first merged polygon holds the last click";
  // Undo of the top's only prompt removes the top too; one subset left reports an empty result.
  subsets->undo();
  EXPECT_EQ(subsets->subsetCount(), 1);
  EXPECT_TRUE(updated.last().at(0).value<QList<QGeoPolygon>>().isEmpty());
  // The next click extends the first object.
  subsets->addPrompt({QGeoCoordinate(10.0005, 10.0005), 1});
  // One subset with two positive prompts shows that the undo gave back the first object with its
  // old prompt, instead of starting a fresh one.
  EXPECT_EQ(subsets->subsetCount(), 1);
  EXPECT_EQ(subsets->positivePrompts()->numberOfObjects(), 2);
  // Ctrl+Tab on a single subset does nothing.
  subsets->subtractCurrentSubset();
  EXPECT_EQ(subsets->subsetCount(), 1);
}

TEST_F(SubsetsTest, NothingFoundKeepsPolygonsOnAClickButNotOnUndoOrRefresh) {
  subsets->addPrompt({QGeoCoordinate(10, 10), 1});
  const auto before = subsets->processingPolygons();
  pipeline->answer = nullptr;
  // The pipeline now finds nothing. A click without a result must not wipe what the user already
  // sees, so the earlier polygons stay.
  subsets->addPrompt({QGeoCoordinate(10.0002, 10), 0});
  EXPECT_EQ(subsets->processingPolygons(), before);
  subsets->refreshCurrentSubset();
  EXPECT_TRUE(subsets->processingPolygons().isEmpty());
  pipeline->answer = aroundLastPositive;
  // The refresh runs the prompts that are still stored, so the object comes back without a new
  // click.
  subsets->refreshCurrentSubset();
  EXPECT_FALSE(subsets->processingPolygons().isEmpty());
  pipeline->answer = nullptr;
  // This takes back the negative click only. The positive prompt remains, so the empty result
  // comes from the pipeline's answer and not from a subset without prompts.
  subsets->undo();
  EXPECT_TRUE(subsets->processingPolygons().isEmpty());
}

TEST_F(SubsetsTest, CutsMakeHolesOrSplitAndDropSmallPieces) {
  struct Case {
    const char* name;
    QGeoPolygon cut;
    int pieces;
    int holes;
  };
  // The object is 0.002 degrees on a side, from 9.999 to 10.001. The band leaves two pieces 0.0008
  // high, 40% of the object each; the sliver cut leaves 0.00015, which is 7.5%.
  const QGeoPolygon object = square(10, 10, 0.001);
  const Case cases[] = {
      {"inside", square(10, 10, 0.0003), 1, 1},
      // A band across the middle leaves two halves.
      {"across", QGeoPolygon({{10.0002, 9.998}, {10.0002, 10.002}, {9.9998, 10.002}, {9.9998, 9.998}, {10.0002, 9.998}}), 2, 0},
      // A cut leaving only a sliver under a tenth of the object drops it.
      {"sliver", QGeoPolygon({{10.002, 9.998}, {10.002, 10.002}, {9.99915, 10.002}, {9.99915, 9.998}, {10.002, 9.998}}), 0, 0},
      {"disjoint", square(11, 11, 0.001), 1, 0},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    // A manager of its own for each cut keeps the stack height and the selection of one case out
    // of the next.
    SubsetStack manager(pipeline);
    pipeline->answer = [&](const QList<MapPrompt>&) { return QList<QGeoPolygon>{object}; };
    manager.addPrompt({QGeoCoordinate(10, 10), 1});
    manager.startNewSubset();
    pipeline->answer = [&](const QList<MapPrompt>&) { return QList<QGeoPolygon>{c.cut}; };
    // The pipeline returns the cut whatever the prompt is; the prompt is needed so that the top
    // subset holds something to subtract.
    manager.addPrompt({c.cut.boundingGeoRectangle().center(), 1});
    // Attached after both prompts, so the one signal expected below can only come from the
    // subtraction.
    QSignalSpy updated(&manager, &SegmentationSubsetsManager::subsetsUpdated);
    manager.subtractCurrentSubset();
    ASSERT_EQ(updated.count(), 1);
    const auto result = updated.last().at(0).value<QList<QGeoPolygon>>();
    EXPECT_EQ(result.size(), c.pieces);
    EXPECT_EQ(holes(result), c.holes);
    // The height goes from two to three: the object and the cut stay on the stack and the result
    // goes above them. This holds even when nothing is left of the object.
    EXPECT_EQ(manager.subsetCount(), 3);
    EXPECT_EQ(manager.completedPolygons(), result);
  }
}

TEST_F(SubsetsTest, AFailedCutKeepsTheSelectionSoFar) {
  subsets->addPrompt({QGeoCoordinate(10, 10), 1});
  subsets->startNewSubset();
  const auto selection = subsets->completedPolygons();
  // A ring that crosses itself cannot be made valid.
  const QGeoPolygon bowTie({{10.001, 9.999}, {9.999, 10.001}, {10.001, 10.001}, {9.999, 9.999}, {10.001, 9.999}});
  // The first and third edges of this ring cross at (10, 10), in the middle of the object to be
  // cut.
  pipeline->answer = [&](const QList<MapPrompt>&) { return QList<QGeoPolygon>{bowTie}; };
  subsets->addPrompt({QGeoCoordinate(10, 10), 1});
  QSignalSpy updated(subsets.get(), &SegmentationSubsetsManager::subsetsUpdated);
  subsets->subtractCurrentSubset();
  // A failed cut is silent and leaves the stack as it was, with the top still holding its prompt.
  EXPECT_EQ(updated.count(), 0);
  EXPECT_EQ(subsets->subsetCount(), 2);
  // Tab now freezes what was selected, not an empty result.
  pipeline->answer = aroundLastPositive;
  subsets->startNewSubset();
  EXPECT_EQ(subsets->completedPolygons(), selection);
}

TEST_F(SubsetsTest, BufferGrowsAndShrinksTheCurrentObject) {
  subsets->addPrompt({QGeoCoordinate(45, 10), 1});
  const double before = area(subsets->processingPolygons());
  subsets->bufferCurrentSubset(10.0);
  const double grown = area(subsets->processingPolygons());
  EXPECT_GT(grown, before);
  // Shrinking by more than was added must end below the starting area, not merely below the grown
  // one.
  subsets->bufferCurrentSubset(-20.0);
  EXPECT_LT(area(subsets->processingPolygons()), before);
  // Square of 0.002 degrees: about 157 x 222 m in Web Mercator at 45 degrees; 10 m all round.
  const auto grownRing = core::helpers::bufferPolygon(square(45, 10, 0.001).perimeter(), 10.0);
  ASSERT_EQ(grownRing.size(), 1);
  // Longitude is linear in Web Mercator, so the width has an exact expected value: 10 m on both
  // sides is 20 / 6378137 radians, about 0.00018 degrees.
  const QGeoRectangle box = grownRing.first().boundingGeoRectangle();
  EXPECT_NEAR(box.width() - 0.002, 2 * 10.0 / 6378137.0 * 180.0 / M_PI, 1e-7);
}

TEST_F(SubsetsTest, RemovingTheLastSubsetReportsTheNewTop) {
  subsets->addPrompt({QGeoCoordinate(10, 10), 1});
  subsets->startNewSubset();
  subsets->addPrompt({QGeoCoordinate(10.01, 10.01), 1});
  QSignalSpy updated(subsets.get(), &SegmentationSubsetsManager::subsetsUpdated);
  // Unlike the undo that empties the top, this reports the polygons of the subset that remains.
  subsets->removeLastSubset();
  ASSERT_EQ(updated.count(), 1);
  EXPECT_EQ(updated.last().at(0).value<QList<QGeoPolygon>>().size(), 1);
  subsets->clear();
  EXPECT_EQ(subsets->subsetCount(), 0);
  // With no subset left there is no prompt list either, so callers must check the pointer before
  // they use it.
  EXPECT_FALSE(subsets->positivePrompts());
}

TEST_F(SubsetsTest, ClearingEmptiesTheViewBeforeThePromptsGo) {
  subsets->addPrompt({QGeoCoordinate(10, 10), 1});
  subsets->startNewSubset();
  subsets->addPrompt({QGeoCoordinate(10.01, 10.01), 0});
  QStringList order;
  const QStringList expected = {QStringLiteral("subsets"), QStringLiteral("positive"), QStringLiteral("negative")};
  // The start values differ from those expected after clearing, so the checks below fail if the
  // signal never arrives or carries something else.
  QList<QGeoPolygon> reported = {square(0, 0, 1)};
  QGeoRectangle box(QGeoCoordinate(1, 0), QGeoCoordinate(0, 1));
  int selected = -1;
  QObject::connect(subsets.get(), &SegmentationSubsetsManager::subsetsUpdated,
          [&](const QList<QGeoPolygon>& polygons, const QGeoRectangle& bbox, int index) {
            order << QStringLiteral("subsets");
            reported = polygons;
            box = bbox;
            selected = index;
          });
  QObject::connect(subsets.get(), &SegmentationSubsetsManager::positivePromptsChanged,
          [&] { order << QStringLiteral("positive"); });
  QObject::connect(subsets.get(), &SegmentationSubsetsManager::negativePromptsChanged,
          [&] { order << QStringLiteral("negative"); });
  subsets->clear();
  EXPECT_EQ(order, expected);
  EXPECT_TRUE(reported.isEmpty());
  EXPECT_FALSE(box.isValid());
  EXPECT_EQ(selected, 0);
  EXPECT_EQ(subsets->subsetCount(), 0);
  EXPECT_FALSE(subsets->positivePrompts());
  EXPECT_TRUE(subsets->completedPolygons().isEmpty());
  // An empty stack clears the same way.
  order.clear();
  // All three signals are sent even when there is nothing to remove, so listeners can rely on them
  // after every clear.
  subsets->clear();
  EXPECT_EQ(order, expected);
}

TEST_F(SubsetsTest, HandlerTurnsClicksAndKeysIntoSubsetOperations) {
  TILLORA_REQUIRE_SHARED_DATA(ortho, "webodm_fixtures/orthophoto.tif");
  AbstractLayer* layer = addOrthophoto(ortho);
  const QGeoCoordinate centre = layer->bounds().center();
  UserInputHandler handler(project->mapItemPicker(), subsets);
  QSignalSpy right(&handler, &UserInputHandler::mouseRightButtonClicked);
  QSignalSpy left(&handler, &UserInputHandler::mouseLeftButtonClicked);
  KeyTarget target;

  // The return value tells whether the click was taken.
  EXPECT_TRUE(handler.onClick(application::MapPosition::LEFT, 19, centre, Qt::LeftButton));
  EXPECT_EQ(left.count(), 1);
  // Shift+left click is a negative prompt.
  QKeyEvent shift(QEvent::KeyPress, Qt::Key_Shift, Qt::ShiftModifier);
  // onClick has no argument for modifiers, so the handler learns of Shift from key events. The
  // press and release are sent by hand because the click must fall between them.
  QCoreApplication::sendEvent(&target, &shift);
  EXPECT_TRUE(handler.onClick(application::MapPosition::LEFT, 19, centre, Qt::LeftButton));
  QKeyEvent shiftUp(QEvent::KeyRelease, Qt::Key_Shift, Qt::NoModifier);
  QCoreApplication::sendEvent(&target, &shiftUp);
  // A Shift+left click is announced through the right button's signal, since both mean a negative
  // prompt.
  EXPECT_EQ(right.count(), 1);
  EXPECT_EQ(subsets->negativePrompts()->numberOfObjects(), 1);

  // Key 1 grows the object by five of the layer's pixels, key 2 shrinks it.
  const double before = area(subsets->processingPolygons());
  press(target, Qt::Key_1);
  EXPECT_GT(area(subsets->processingPolygons()), before);
  // One growth and two shrinks leave the outline inside where it began, hence the smaller area.
  press(target, Qt::Key_2);
  press(target, Qt::Key_2);
  EXPECT_LT(area(subsets->processingPolygons()), before);
  // Z without Control reaches the focused object.
  press(target, Qt::Key_Z);
  // Shift, 1 and both presses of 2 went to the same target before, so a count of one means the
  // handler kept all of those.
  EXPECT_EQ(target.presses, 1);
  QSignalSpy undo(&handler, &UserInputHandler::ctrlZClicked);
  press(target, Qt::Key_Z, Qt::ControlModifier);
  EXPECT_EQ(undo.count(), 1);
  // The negative prompt was the latest one, so it is what the undo removes.
  EXPECT_EQ(subsets->negativePrompts()->numberOfObjects(), 0);
  EXPECT_EQ(target.presses, 1);

  // The shape-detail slider re-segments every time and says so.
  QSignalSpy distance(&handler, &UserInputHandler::maxDistanceForSimplificationChanged);
  const int calls = pipeline->calls;
  // The same value is set twice on purpose: the second call must segment and signal again too.
  handler.setMaxDistanceForSimplification(3);
  handler.setMaxDistanceForSimplification(3);
  EXPECT_EQ(pipeline->calls, calls + 2);
  EXPECT_EQ(distance.count(), 2);
  // The on-screen buttons act without the key's signal.
  QSignalSpy tab(&handler, &UserInputHandler::tabClicked);
  handler.onTabKeyClicked();
  EXPECT_EQ(subsets->subsetCount(), 2);
  EXPECT_EQ(tab.count(), 0);

  // Outside the annotate and boundary states the keys pass; clicks still become prompts.
  emit project->annotationBackend()->annotationStateChanged(application::AnnotationState::ADD);
  // The same key that was handled as a command before the state change now arrives at the target,
  // and tabClicked stays silent.
  press(target, Qt::Key_Tab);
  EXPECT_EQ(target.presses, 2);
  EXPECT_EQ(tab.count(), 0);
  EXPECT_TRUE(handler.onClick(application::MapPosition::LEFT, 19, centre, Qt::RightButton));
  // A click outside the layer is not taken.
  EXPECT_FALSE(handler.onClick(application::MapPosition::LEFT, 19, QGeoCoordinate(0, 0), Qt::LeftButton));

  // Without a picker the handler registers nowhere and still works.
  UserInputHandler detached(nullptr, subsets);
  EXPECT_TRUE(detached.onClick(application::MapPosition::LEFT, 19, centre, Qt::LeftButton));
}

TEST_F(SubsetsTest, OneUsageEventPerUseWithItsCounts) {
  MixpanelServiceProbe::reset();
  QSignalSpy sent(MixpanelService::instance(), &MixpanelService::eventReceived);
  auto generator = pipeline->mixpanelEventGenerator();
  ASSERT_TRUE(generator);
  // Start and end times travel in the signals, so the durations are exact and need no waiting.
  const QDateTime t0 = QDateTime::currentDateTime();
  emit pipeline->encodingStarted(t0);
  emit pipeline->encodingFinished(t0.addMSecs(40));
  emit pipeline->encodingStarted(t0);
  emit pipeline->encodingFinished(t0.addMSecs(40));  // the same duration counts once
  emit pipeline->encodingStarted(t0);
  emit pipeline->encodingFinished(t0.addMSecs(100));
  auto handler = std::make_shared<UserInputHandler>(nullptr, subsets);
  generator->startUsageEvent(handler, subsets);
  subsets->addPrompt({QGeoCoordinate(10, 10), 1});
  subsets->addPrompt({QGeoCoordinate(10.0001, 10), 1});
  subsets->undo();  // counts stay at their last non-zero values
  // The undo above was called on the subsets directly, past the handler, so the handler's signal
  // is raised here by hand.
  emit handler->ctrlZClicked();
  generator->finishUsageEvent();
  ASSERT_EQ(sent.count(), 1);
  EXPECT_EQ(sent.first().at(0).toString(), "SAM_MODEL_USED");
  const auto properties = sent.first().at(1).value<QMultiMap<QString, QVariant>>();
  // The keys must match the sent spelling exactly. A missing key reads as 0 or false, so a check
  // that expects those values would pass unnoticed.
  EXPECT_EQ(properties.value("SAM_POSITVE_PROMPTS_COUNT").toInt(), 2);
  EXPECT_EQ(properties.value("SAM_NEGATIVE_PROMPTS_COUNT").toInt(), 0);
  // The distinct durations are 40 and 100 ms, which average 70; counting the repeated 40 would
  // give 60.
  EXPECT_EQ(properties.value("SAM_AVG_EMBEDDNG_TIME").toInt(), 70);
  EXPECT_EQ(properties.value("SAM_FOUND_OBJECTS_COUNT").toInt(), 1);
  EXPECT_TRUE(properties.value("SAM_UNDO_USED").toBool());
  EXPECT_FALSE(properties.value("SAM_CUSTOM_SIMPLIFICATION_USED").toBool());
  EXPECT_EQ(properties.value("SAM_USED_MODE").toString(), "ANNOTATION");
  // Finishing a closed event sends nothing; destroying the generator with an open one sends it.
  generator->finishUsageEvent();
  EXPECT_EQ(sent.count(), 1);
  generator->startUsageEvent(handler, nullptr);
  // The case lets go of everything it holds before it counts, so that no pointer of its own keeps
  // the generator alive with the event still open.
  generator.reset();
  handler.reset();
  pipeline.reset();
  subsets.reset();
  EXPECT_EQ(sent.count(), 2);
}

TEST_F(SubsetsTest, UsageEventTellsTheModeAndTheStartTime) {
  MixpanelServiceProbe::reset();
  QSignalSpy sent(MixpanelService::instance(), &MixpanelService::eventReceived);
  auto generator = pipeline->mixpanelEventGenerator();
  emit pipeline->initStarted();
  // The start-up duration is measured on the clock, so the case really waits. The check asks for
  // 50 ms, not 60, to allow for timer inaccuracy.
  QTest::qWait(60);
  emit pipeline->initFinished(true);
  emit pipeline->initStarted();
  // This second start takes almost no time; had it replaced the first duration, the 50 ms check
  // would fail.
  emit pipeline->initFinished(false);  // a failed start keeps the last duration
  emit pipeline->gpuInited();
  project->createBoundaryBackend();
  // Drawing an obstacle with this geometry type is what turns the reported mode into OBSTACLE.
  project->boundaryBackend()->addBoundaryStart(geometry::VisualGeometryType::OBSTACLE_SAM);
  // Both arguments may be null: the event is still sent, with the mode, start-up time and GPU flag
  // that do not depend on them.
  generator->startUsageEvent(nullptr, nullptr);
  generator->finishUsageEvent();
  ASSERT_EQ(sent.count(), 1);
  const auto properties = sent.first().at(1).value<QMultiMap<QString, QVariant>>();
  EXPECT_EQ(properties.value("SAM_USED_MODE").toString(), "OBSTACLE");
  EXPECT_GE(properties.value("SAM_INIT_TIME").toInt(), 50);
  EXPECT_TRUE(properties.value("SAM_GPU_USED").toBool());
  EXPECT_EQ(properties.value("SAM_AVG_EMBEDDNG_TIME").toInt(), 0) << "no encoding during the use";
}
