/*
 * Plays a scripted journey through the running window and writes its progress to a record file.
 * Stages are queued with their steps, then start() arms a timer whose ticks ask the current step
 * until it answers true, so waiting happens between ticks in the event loop. Steps come from the
 * makers, which look items up in the live item tree and send input to the window. The stage and
 * step indexes carry the position from tick to tick. The journey ends through finish(), with code
 * 0 after the last stage or 3 after a failure or timeout.
 */
#include "JourneyDriver.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QGuiApplication>
#include <QQuickItem>
#include <QQuickWindow>
#include <QWheelEvent>
#include <QtTest/QTest>

namespace journey {
namespace {

// Judges by the centre point: an item 200 wide whose left edge is at x = -120 has its centre at
// -20 and counts as hidden, though part of it shows. An item without a window skips that test.
bool effectivelyShown(const QQuickItem* item)
{
    if (!item || !item->isVisible() || item->width() <= 0 || item->height() <= 0)
        return false;
    // On screen: of the two maps' overlays, say, the one the user sees.
    if (const QQuickWindow* win = item->window()) {
        const QPointF centre = item->mapToScene(QPointF(item->width() / 2.0, item->height() / 2.0));
        if (!QRectF(0, 0, win->width(), win->height()).contains(centre))
            return false;
    }
    // isVisible() already takes the ancestors into account, but opacity() is the item's own value,
    // so a faded-out parent is found only by walking up.
    for (const QQuickItem* up = item; up; up = up->parentItem())
        if (up->opacity() <= 0.0)
            return false;
    return true;
}

// Depth first, a parent before its children. An invisible item ends its branch, but one that is
// merely zero-sized does not, since its children can have a size of their own.
QQuickItem* findShown(QQuickItem* item, const std::function<bool(QQuickItem*)>& wanted)
{
    if (!item || !item->isVisible())
        return nullptr;
    if (wanted(item) && effectivelyShown(item))
        return item;
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        if (QQuickItem* found = findShown(child, wanted))
            return found;
    return nullptr;
}

void collectTexts(QQuickItem* item, QStringList& texts)
{
    if (!item || !item->isVisible())
        return;
    if (const QString text = JourneyDriver::textOf(item); !text.isEmpty() && effectivelyShown(item))
        texts << text;
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        collectTexts(child, texts);
}

// A negative x stands for the centre, whatever y is: an 80 by 20 item gives (40, 10). Any other
// point is in the item's own coordinates.
QPointF centreInWindow(QQuickItem* item, QPointF at)
{
    const QPointF local = at.x() < 0 ? QPointF(item->width() / 2.0, item->height() / 2.0) : at;
    return item->mapToScene(local);
}

// The right and bottom edges are outside: in a window 800 wide, x = 799 passes and 800 does not.
// Needed beside effectivelyShown, which tests the centre and not a point chosen by the caller.
bool insideWindow(QQuickItem* item, QPointF scenePoint)
{
    QQuickWindow* win = item->window();
    return win && scenePoint.x() >= 0 && scenePoint.y() >= 0 && scenePoint.x() < win->width()
           && scenePoint.y() < win->height();
}

} // namespace

JourneyDriver::JourneyDriver(QString recordPath, QString screenshotFolder, QObject* parent)
    : QObject(parent), m_recordPath(std::move(recordPath)), m_shots(std::move(screenshotFolder))
{
    // TILLORA_JOURNEY_TICK_MS: how often steps are asked again (default 100 ms); timing runs ask
    // more often, so that what a step waits for is seen soon after it shows.
    const int tick = qEnvironmentVariableIntValue("TILLORA_JOURNEY_TICK_MS");
    // An unset or non-numeric variable reads as 0 and so falls back to 100, as a negative one
    // does.
    m_timer.setInterval(tick > 0 ? tick : 100);
    connect(&m_timer, &QTimer::timeout, this, &JourneyDriver::tick);
}

// Add stages before start(), not from inside a step: tick() holds a reference into m_stages while
// the steps run, and appending can move the elements.
void JourneyDriver::stage(const QString& name, QList<Step> steps, int limitSeconds)
{
    m_stages.append({name, std::move(steps), limitSeconds});
}

void JourneyDriver::start()
{
    // An empty folder name turns screenshots off.
    if (!m_shots.isEmpty())
        QDir().mkpath(m_shots);
    m_total.start();
    m_stageClock.start();
    m_stepClock.start();
    m_timer.start();
}

QQuickWindow* JourneyDriver::window()
{
    const QList<QWindow*> windows = QGuiApplication::topLevelWindows();
    for (QWindow* candidate : windows)
        if (auto* quick = qobject_cast<QQuickWindow*>(candidate); quick && quick->isVisible() && quick->contentItem())
            return quick;
    return nullptr;
}

QQuickItem* JourneyDriver::sceneRoot()
{
    // Popups live in the window's overlay, beside the content item.
    QQuickWindow* win = window();
    if (!win)
        return nullptr;
    QQuickItem* content = win->contentItem();
    return content->parentItem() ? content->parentItem() : content;
}

QString JourneyDriver::textOf(QQuickItem* item)
{
    if (!item)
        return {};
    // An item without such a property gives an invalid variant, and a "text" of another type is
    // not converted; both read as empty.
    const QVariant text = item->property("text");
    return text.metaType().id() == QMetaType::QString ? text.toString() : QString();
}

QQuickItem* JourneyDriver::visibleItem(const QString& objectName, const QString& text)
{
    QQuickItem* root = sceneRoot();
    if (!root)
        return nullptr;
    return findShown(root, [&](QQuickItem* item) {
        // Sidebar rows carry their label as leftText.
        return item->objectName() == objectName
               && (text.isEmpty() || textOf(item) == text || item->property("leftText").toString() == text);
    });
}

QQuickItem* JourneyDriver::visibleItemBelow(QQuickItem* under, const QString& objectName)
{
    return findShown(under, [&](QQuickItem* item) { return item->objectName() == objectName; });
}

QQuickItem* JourneyDriver::itemWithText(const QString& text, QQuickItem* under)
{
    // A null `under` widens the search to the whole window, whereas visibleItemBelow finds nothing
    // for null.
    QQuickItem* root = under ? under : sceneRoot();
    return findShown(root, [&](QQuickItem* item) { return textOf(item) == text; });
}

// The item's own text comes first, then its children's: "A" holding "B" and "C" gives "A|B|C".
QString JourneyDriver::visibleTexts(QQuickItem* item)
{
    QStringList texts;
    collectTexts(item, texts);
    return texts.join(QLatin1Char('|'));
}

// True means the click was sent, not that it had an effect; wait for the effect in a following
// step.
bool JourneyDriver::click(QQuickItem* item, QPointF at, Qt::MouseButton button)
{
    if (!effectivelyShown(item) || !item->isEnabled())
        return false;
    const QPointF point = centreInWindow(item, at);
    if (!insideWindow(item, point))
        return false;
    QTest::mouseClick(item->window(), button, Qt::NoModifier, point.toPoint());
    return true;
}

bool JourneyDriver::doubleClick(QQuickItem* item, QPointF at)
{
    if (!effectivelyShown(item) || !item->isEnabled())
        return false;
    const QPointF point = centreInWindow(item, at);
    if (!insideWindow(item, point))
        return false;
    doubleClickAt(point);
    return true;
}

void JourneyDriver::clickAt(QPointF windowPoint, Qt::MouseButton button)
{
    if (QQuickWindow* win = window())
        QTest::mouseClick(win, button, Qt::NoModifier, windowPoint.toPoint());
}

void JourneyDriver::doubleClickAt(QPointF windowPoint)
{
    QQuickWindow* win = window();
    if (!win)
        return;
    // A press, release, press, double-click, release: what a double click delivers.
    QTest::mousePress(win, Qt::LeftButton, Qt::NoModifier, windowPoint.toPoint());
    QTest::mouseRelease(win, Qt::LeftButton, Qt::NoModifier, windowPoint.toPoint());
    QTest::mouseDClick(win, Qt::LeftButton, Qt::NoModifier, windowPoint.toPoint());
}

namespace {

// Keys go to the active window: a program beside this one on the same display (no window
// manager) can take the activation, as another window can from a user, who clicks back first.
void activate(QQuickWindow* win)
{
    if (win->isActive())
        return;
    win->requestActivate();
    // Without a window manager the activation may never be reported; the events go to the window
    // all the same, so a window that stays inactive is no failure here.
    (void)QTest::qWaitForWindowActive(win, 2000);
}

} // namespace

// The characters reach whatever has the focus, so an earlier step must have focused the field.
void JourneyDriver::type(const QString& text)
{
    QQuickWindow* win = window();
    if (!win)
        return;
    activate(win);
    // One key press and release per character, as typing does (the journey types ASCII).
    for (const QChar c : text)
        QTest::keyClick(win, c.toLatin1());
}

void JourneyDriver::wheel(QPointF windowPoint, int angleDelta)
{
    QQuickWindow* win = window();
    if (!win)
        return;
    // The angle is in eighths of a degree: 120 is one notch of a common mouse wheel. The pixel
    // delta stays null, leaving the angle as the only distance given.
    QWheelEvent event(windowPoint, win->mapToGlobal(windowPoint), QPoint(), QPoint(0, angleDelta), Qt::NoButton,
                      Qt::NoModifier, Qt::NoScrollPhase, false);
    QCoreApplication::sendEvent(win, &event);
}

void JourneyDriver::key(int key, Qt::KeyboardModifiers modifiers)
{
    if (QQuickWindow* win = window()) {
        activate(win);
        QTest::keyClick(win, static_cast<Qt::Key>(key), modifiers);
    }
}

JourneyDriver::Step JourneyDriver::waitFor(std::function<bool()> condition, const QString& what)
{
    return [this, condition = std::move(condition), what] {
        // Set at each ask because tick() clears it after a finished step; a timeout message quotes
        // it.
        m_waitingFor = what;
        return condition();
    };
}

JourneyDriver::Step JourneyDriver::clickWhenReady(const QString& objectName, const QString& text)
{
    return [this, objectName, text] {
        m_waitingFor = QStringLiteral("a visible, enabled \"%1\"%2").arg(objectName, text.isEmpty() ? QString() : " " + text);
        // The item is looked up afresh at each ask, so one that is recreated between ticks leaves
        // no stale pointer here.
        return click(visibleItem(objectName, text));
    };
}

JourneyDriver::Step JourneyDriver::clickUntil(const QString& objectName, std::function<bool()> done, const QString& what,
                                              int everyMs)
{
    // Shared, so that copies of the step, which std::function makes freely, use one clock.
    auto last = std::make_shared<QElapsedTimer>();
    return [this, objectName, done = std::move(done), what, everyMs, last] {
        m_waitingFor = what;
        // Asked before clicking, so nothing is clicked when the goal already holds. Invalidating
        // the clock lets the same step be used again.
        if (done()) {
            last->invalidate();
            return true;
        }
        if (!last->isValid() || last->elapsed() > everyMs) {
            // The clock starts only after a click was sent; while the item is missing or disabled,
            // the next tick tries again without waiting for everyMs.
            if (click(visibleItem(objectName)))
                last->start();
        }
        return false;
    };
}

JourneyDriver::Step JourneyDriver::pause(int milliseconds)
{
    // Time counts from the first ask, not from the making of the step. With 100 ms ticks,
    // pause(250) ends at about 300 ms.
    auto started = std::make_shared<QElapsedTimer>();
    return [started, milliseconds] {
        if (!started->isValid())
            started->start();
        if (started->elapsed() < milliseconds)
            return false;
        started->invalidate();
        return true;
    };
}

JourneyDriver::Step JourneyDriver::mark(const QString& name)
{
    return [this, name] {
        record(QStringLiteral("mark|%1|%2").arg(name).arg(m_total.elapsed()));
        return true;
    };
}

JourneyDriver::Step JourneyDriver::act(std::function<void()> action)
{
    return [action = std::move(action)] {
        action();
        return true;
    };
}

void JourneyDriver::record(const QString& line) const
{
    // Opened and closed for each line, so the lines written so far remain if the program dies
    // midway.
    QFile file(m_recordPath);
    if (file.open(QIODevice::Append))
        file.write(line.toUtf8() + '\n');
}

void JourneyDriver::screenshot(const QString& name) const
{
    if (QQuickWindow* win = window(); win && !m_shots.isEmpty())
        win->grabWindow().save(m_shots + QLatin1Char('/') + name + QStringLiteral(".png"));
}

// The picture is taken before finish() ends the event loop. The stage name is empty when no stage
// is current.
void JourneyDriver::fail(const QString& why)
{
    record(QStringLiteral("failed|%1|%2").arg(m_stage < m_stages.size() ? m_stages[m_stage].name : QString(), why));
    screenshot(QStringLiteral("failed"));
    finish(3);
}

void JourneyDriver::tick()
{
    while (m_stage < m_stages.size()) {
        Stage& current = m_stages[m_stage];
        // The limit covers the whole stage and is tested before its steps are asked, so a step
        // that blocks is not interrupted. The step number reported counts from 0.
        if (m_stageClock.elapsed() > current.limitSeconds * 1000LL) {
            fail(QStringLiteral("timed out after %1 s at step %2, waiting for %3")
                     .arg(current.limitSeconds)
                     .arg(m_step)
                     .arg(m_waitingFor));
            return;
        }
        // Steps that are ready follow one another within a single tick; the first to answer false
        // keeps its index for the next tick.
        while (m_step < current.steps.size()) {
            if (!current.steps[m_step]())
                return;
            // fail() stops the timer, so a stopped timer shows that the step just run has ended
            // the journey, even if it answered true.
            if (!m_timer.isActive())
                return; // a step ended the journey
            ++m_step;
            m_waitingFor.clear();
        }
        // The number keeps files in stage order: the first stage, named "open", gives "01_open".
        // The stage time is read afterwards and so includes taking the picture.
        screenshot(QStringLiteral("%1_%2").arg(m_stage + 1, 2, 10, QLatin1Char('0')).arg(current.name));
        record(QStringLiteral("stage|%1|%2").arg(current.name).arg(m_stageClock.elapsed() / 1000.0, 0, 'f', 1));
        ++m_stage;
        m_step = 0;
        // Restarted here because the loop may enter the next stage in the same tick, and that
        // stage gets its full limit.
        m_stageClock.restart();
    }
    record(QStringLiteral("total|%1").arg(m_total.elapsed() / 1000.0, 0, 'f', 1));
    finish(0);
}

void JourneyDriver::finish(int code)
{
    // Stopped first, so that no further tick starts; exit() only asks the event loop to leave and
    // then returns to the caller.
    m_timer.stop();
    record(QStringLiteral("exit|%1").arg(code));
    QCoreApplication::exit(code);
}

} // namespace journey
