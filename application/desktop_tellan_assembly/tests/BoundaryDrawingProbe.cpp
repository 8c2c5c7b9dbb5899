// The boundary scripts of the workspace probe, driven through the window's own mouse and key
// events: the toolbar's Boundaries button, the map tools' "Draw boundary" choices, clicks on map
// positions, the tool bar's accept button, the Boundaries page's buttons and the notification's
// answer. Each step records what the window shows under a key, one line per key.
#include "BoundaryDrawingProbe.h"
#include "ProbeItems.h"

#include "core/ApplicationPaths.h"
#include "kwproject/entities/Project.h"
#include "kwproject/helpers/AnnotationHelper.h"
#include "kwproject/models/AnnotationModel.h"
#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/AttachmentModel.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/models/LayerItem.h"
#include "kwproject/services/AnnotationBackend.h"
#include "kwproject/services/BoundaryBackend.h"
#include "kwproject/services/project/ProjectService.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QGeoCoordinate>
#include <QGeoRectangle>
#include <QGuiApplication>
#include <QImage>
#include <QMetaEnum>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTextDocumentFragment>
#include <QTimer>
#include <QUrl>
#include <QtTest/QTest>

#include <algorithm>
#include <cmath>
#include <functional>

namespace {

using application::ProjectState;

// An unset variable comes back as an empty string. The callers lean on that: grab, for instance,
// takes an empty screenshot folder as a wish for no screenshots.
QString env(const char* name) { return QString::fromLocal8Bit(qgetenv(name)); }

// Opens the record file, appends one line and closes it again when the QFile goes out of scope, so
// the lines recorded before a failure or a crash are already on disk. A line is a key followed by
// its values, parted by '|', so values are joined with other signs ('+', ';', ','). If the file
// cannot be opened the line is dropped silently.
void record(const QString& line)
{
    QFile file(env("TILLORA_PROBE_RECORD"));
    if (file.open(QIODevice::Append))
        file.write(line.toUtf8() + '\n');
}

// Looked up anew on each call instead of being kept, so a window that comes up late or is replaced
// is still found. It answers null while no Quick window is visible, which root() and grab() check
// for.
QQuickWindow* window()
{
    for (QWindow* candidate : QGuiApplication::allWindows())
        if (auto* quick = qobject_cast<QQuickWindow*>(candidate); quick && quick->isVisible())
            return quick;
    return nullptr;
}

// Every item below `at` that is visible and has that object name, in tree order.
void collect(QQuickItem* at, const QString& name, QList<QQuickItem*>& found)
{
    // An invisible item ends the descent, so nothing beneath it is found. The scripts rely on
    // this: an item that exists but is hidden counts as not being there, which is how they tell
    // that a page, a question or an editor has gone.
    if (!at || !at->isVisible())
        return;
    if (at->objectName() == name)
        found << at;
    // `found` is added to and not cleared, and a parent comes before its children, so the first
    // entry is the outermost match of the first branch that has one.
    for (QQuickItem* child : at->childItems())
        collect(child, name, found);
}

// Runs its steps one tick at a time; a step answers true when it is done.
class Script : public QObject {
public:
    using Step = std::function<bool()>;

    // The script belongs to the application object, so the start functions need not keep or delete
    // it. The timer starts here with an empty step list, but it can fire only once control is back
    // in the event loop; by then the start function has queued its steps.
    explicit Script(std::function<void(int)> end) : QObject(QCoreApplication::instance()), end(std::move(end))
    {
        timer.setInterval(100);
        connect(&timer, &QTimer::timeout, this, [this] { tick(); });
        timer.start();
    }

    // Worked through by index and left in place. A step that answers false is called again from
    // its top on the next tick, so whatever it does before answering false is done again; a step
    // with a lasting effect should answer true at once afterwards.
    QList<Step> steps;

    // A plain pointer fetched anew each time, null while no project is open. Most steps use it
    // without a check because waitForProjectView has already waited for a project with a selected
    // layer.
    Project* project() const { return ProjectService::instance()->currentProject().get(); }
    BoundaryBackend* backend() const { return project() ? project()->boundaryBackend() : nullptr; }
    QQuickItem* root() const
    {
        // Popups (the notification window) live in the window's overlay, a child of this item.
        QQuickWindow* w = window();
        return w ? w->contentItem() : nullptr;
    }
    // Searches the tree as it is at this moment. The items belong to the window and can vanish
    // when a page or a list changes, so a step should search again and not hold pointers from an
    // earlier step.
    QList<QQuickItem*> shown(const QString& name) const
    {
        QList<QQuickItem*> found;
        collect(root(), name, found);
        return found;
    }
    QQuickItem* first(const QString& name) const
    {
        const QList<QQuickItem*> found = shown(name);
        return found.isEmpty() ? nullptr : found.first();
    }
    // A null item gives the word "none", so a lookup that found nothing shows up in the record as
    // such. An item without a text property gives an empty string instead.
    QString text(QQuickItem* item) const { return item ? item->property("text").toString() : QStringLiteral("none"); }
    // The item must not be null. Scene positions are the window's own coordinates, which is what
    // the QTest mouse functions expect, so the result can go straight to click().
    QPoint centre(QQuickItem* item) const { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint(); }
    void click(const QPoint& at) { QTest::mouseClick(window(), Qt::LeftButton, Qt::NoModifier, at); }
    // A left click on the middle of the first visible, enabled item of that name.
    bool clickItem(const QString& name)
    {
        // Passes over disabled matches and goes on to the next one. With no match it answers false
        // without failing, so callers can wrap it in until() and try again on the next tick.
        for (QQuickItem* item : shown(name))
            if (item->isEnabled()) {
                click(centre(item));
                return true;
            }
        return false;
    }
    QQuickItem* map() const { return first(QStringLiteral("projectMap")); }
    // The last argument, false, turns off clipping to the viewport: a coordinate outside the
    // visible map still gives a usable position. openLayer needs that, since the corners of the
    // layer may lie off screen. The result is rounded to whole pixels.
    QPoint onScreen(const QGeoCoordinate& at) const
    {
        QPointF point;
        QMetaObject::invokeMethod(map(), "fromCoordinate", Q_RETURN_ARG(QPointF, point), Q_ARG(QGeoCoordinate, at),
                                  Q_ARG(bool, false));
        return map()->mapToScene(point).toPoint();
    }
    // The way back from onScreen: the window position is first mapped into the map item's own
    // coordinates. As onScreen rounds to whole pixels, going there and back gives a coordinate
    // near the first one, not exactly the same.
    QGeoCoordinate underScreen(const QPoint& at) const
    {
        QGeoCoordinate coordinate;
        QMetaObject::invokeMethod(map(), "toCoordinate", Q_RETURN_ARG(QGeoCoordinate, coordinate),
                                  Q_ARG(QPointF, map()->mapFromScene(QPointF(at))), Q_ARG(bool, false));
        return coordinate;
    }
    QRectF sceneRect(QQuickItem* item) const { return item->mapRectToScene(QRectF(0, 0, item->width(), item->height())); }
    // Where the layer shows on the map between the two sidebars, in window coordinates.
    QRectF openLayer() const
    {
        QRectF open = sceneRect(map());
        if (QQuickItem* left = first(QStringLiteral("leftSidebar")))
            open.setLeft(std::max(open.left(), sceneRect(left).right()));
        // A right sidebar that is visible but has no width covers nothing, so it must not move the
        // edge.
        if (QQuickItem* right = first(QStringLiteral("rightSidebar")); right && right->width() > 0)
            open.setRight(std::min(open.right(), sceneRect(right).left()));
        const QGeoRectangle bounds = project()->selectedLayer()->bounds();
        return open.intersected(QRectF(onScreen(bounds.topLeft()), onScreen(bounds.bottomRight())).normalized());
    }
    // A point of that part, as fractions of it from its top left.
    QPoint openPoint(double across, double down) const
    {
        const QRectF open = openLayer();
        return (open.topLeft() + QPointF(across * open.width(), down * open.height())).toPoint();
    }
    void grab(const QString& name) const
    {
        const QString folder = env("TILLORA_SCREENSHOT_DIR");
        // Without a window or a folder nothing is taken, so the scripts run the same with or
        // without screenshots.
        if (QQuickWindow* w = window(); w && !folder.isEmpty())
            w->grabWindow().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }
    // Waits until the condition holds, at most `limit` ticks; then records the failure and ends.
    bool until(const std::function<bool()>& condition, int limit, const QString& what)
    {
        if (condition())
            return true;
        if (++waited < limit)
            return false;
        fail(what);
        return false;
    }
    // Ends the run with code 3 but does not leave the step that called it. The step still has to
    // answer false, since true would let the loop in tick() carry on with the next step in the
    // same pass.
    void fail(const QString& what)
    {
        record(QStringLiteral("failed|") + what);
        grab(QStringLiteral("failed"));
        stop(3);
    }
    // The first test falls in the tick that finished the step before. pause(5) therefore counts 1
    // to 5 as not yet and passes at 6, five timer intervals or about half a second later. In
    // between the event loop runs, so animations and bindings can settle.
    void pause(int ticks) { steps << [this, ticks] { return ++waited > ticks; }; }
    // Keys go to the active window, as a window manager makes the clicked window active; the test
    // display has none.
    void activate()
    {
        steps << [this] {
            return until([] {
                // Asks for activation again on each tick until the focus window is this one,
                // because the request is carried out later and the answer can be seen only after
                // the event loop has run.
                if (QGuiApplication::focusWindow() == window())
                    return true;
                window()->requestActivate();
                return false;
            }, 100, QStringLiteral("the window never became active"));
        };
    }
    // The first vertex of the outline being reshaped dragged by `by` screen pixels in small
    // moves; where it was and where it was dropped. False (the run failed) without vertices.
    bool dragFirstVertex(QPoint by, QGeoCoordinate& before, QPoint& to)
    {
        // The outline item exposes its vertex handles through a `nodes` object, and the handle of
        // vertex 0 is asked from that by index. The vertex's own coordinate is then the start of
        // the drag, so the press lands on the handle wherever the map happens to be.
        QQuickItem* shape = first(QStringLiteral("reshapedGeometry"));
        QObject* nodes = shape ? shape->property("nodes").value<QObject*>() : nullptr;
        QQuickItem* node = nullptr;
        if (nodes)
            QMetaObject::invokeMethod(nodes, "itemAt", Q_RETURN_ARG(QQuickItem*, node), Q_ARG(int, 0));
        if (!node) {
            fail(QStringLiteral("the editable outline has no nodes"));
            return false;
        }
        before = node->property("coordinate").value<QGeoCoordinate>();
        const QPoint from = onScreen(before);
        to = from + by;
        QTest::mousePress(window(), Qt::LeftButton, Qt::NoModifier, from);
        // Ten moves of a tenth each: for a drag by (40, 30) the first goes to (4, 3) and the last
        // to (40, 30). The wait after each move lets the window handle it, so the item sees a
        // continuing drag and not one jump between press and release.
        for (int step = 1; step <= 10; ++step) {
            QTest::mouseMove(window(), from + (to - from) * step / 10);
            QTest::qWait(20);
        }
        QTest::mouseRelease(window(), Qt::LeftButton, Qt::NoModifier, to);
        return true;
    }
    // Queues a step; nothing is pressed at the time of the call. The step tries on each tick until
    // a visible, enabled button of that name was clicked, then is done after that one click. It
    // does not look at whether the click had an effect, which is left to the next step.
    void pressOrFail(const QString& name)
    {
        steps << [this, name] {
            return until([this, name] { return clickItem(name); }, 100, QStringLiteral("no button ") + name);
        };
    }
    // Presses the button, then waits for what the press does; a press that the window swallowed
    // while it was still busy is made again every two seconds, as a user would, while the button
    // stays on screen.
    void pressUntil(const QString& name, const std::function<bool()>& done, const QString& what)
    {
        pressOrFail(name);
        steps << [this, name, done, what] {
            // The first pass, with `waited` still 0, comes right after the press and is left out.
            // Repeats then fall at 20, 40, 60 and 80 ticks, four at most before the limit of 100
            // ends the run.
            if (!done() && waited > 0 && waited % 20 == 0)
                clickItem(name);
            return until(done, 100, what);
        };
    }
    // The timer stops before the callback is called, so no further tick can start while the
    // callback closes things down. This usually runs inside a step, so the script object has to
    // outlive the call.
    void stop(int code)
    {
        timer.stop();
        end(code);
    }

    // The rows of one list of the Boundaries page: name=area text, from top to bottom.
    QStringList rows(const QString& prefix) const
    {
        QStringList texts;
        QList<QQuickItem*> ordered = shown(prefix + QStringLiteral("Row"));
        // Tree order need not be the order on screen, so the rows are sorted by their height in
        // the window.
        std::sort(ordered.begin(), ordered.end(), [](QQuickItem* a, QQuickItem* b) {
            return a->mapToScene(QPointF()).y() < b->mapToScene(QPointF()).y();
        });
        for (QQuickItem* row : ordered) {
            QList<QQuickItem*> names;
            QList<QQuickItem*> areas;
            collect(row, QStringLiteral("boundaryName"), names);
            collect(row, QStringLiteral("boundaryArea"), areas);
            // value(0) gives null for an empty list, which text() turns into "none", so a row
            // without a name or an area still gives an entry.
            texts << text(names.value(0)) + QLatin1Char('=') + text(areas.value(0));
        }
        return texts;
    }
    // Compares with the name as the page shows it, exactly and with case. It answers null when no
    // row matches, which the scripts also use to see that a boundary has been deleted; with two
    // rows of one name the first in tree order wins.
    QQuickItem* row(const QString& prefix, const QString& name) const
    {
        for (QQuickItem* candidate : shown(prefix + QStringLiteral("Row"))) {
            QList<QQuickItem*> names;
            collect(candidate, QStringLiteral("boundaryName"), names);
            if (text(names.value(0)) == name)
                return candidate;
        }
        return nullptr;
    }
    // The stored item of the layer with that name: its vertices as "lat,lon;..." and its area.
    LayerItem* storedItem(const QString& name) const
    {
        Project* p = project();
        auto* model = p ? p->boundaryModel() : nullptr;
        // The model hands out the item itself, as a pointer under the display role, so the name is
        // compared on the item.
        for (int i = 0; model && i < model->rowCount(); ++i)
            if (LayerItem* item = model->index(i, 0).data(Qt::DisplayRole).value<LayerItem*>(); item && item->displayName() == name)
                return item;
        return nullptr;
    }
    // Nine decimals of a degree are about a tenth of a millimetre of latitude, fine enough to tell
    // an untouched vertex from a moved one. Commas and semicolons keep the whole outline within
    // one '|' field of the record.
    static QString vertices(const QList<QGeoCoordinate>& points)
    {
        QStringList texts;
        for (const QGeoCoordinate& point : points)
            texts << QStringLiteral("%1,%2").arg(point.latitude(), 0, 'f', 9).arg(point.longitude(), 0, 'f', 9);
        return texts.join(QLatin1Char(';'));
    }
    // Tells "no model" (-1) from "a model without annotations" (0). Waits for an exact count
    // therefore do not pass merely because the model does not exist yet.
    int annotationCount() const
    {
        Project* p = project();
        auto* model = p && p->annotationBackend() ? p->annotationBackend()->annotationModel() : nullptr;
        return model ? model->rowCount() : -1;
    }

    // Has to come first in a script: later steps use the project, its selected layer and the map
    // without checking for null. The limit of 600 ticks is about a minute, as opening a project
    // takes longer than a click.
    void waitForProjectView()
    {
        steps << [this] {
            return until([this] {
                QQuickItem* image = first(QStringLiteral("selectedLayerImage"));
                return project() && image && project()->selectedLayer();
            }, 600, QStringLiteral("the project view never showed its layer"));
        };
        pause(10);
    }
    // The toolbar's Boundaries button, until the Boundaries page shows.
    void openBoundariesPage()
    {
        pressOrFail(QStringLiteral("boundaryButton"));
        steps << [this] {
            // Waits for both the state and the page, since the state can change before the page is
            // on screen and the next steps read the page's rows.
            return until([this] { return project()->projectState() == ProjectState::BOUNDARY && first(QStringLiteral("boundariesPage")); },
                         100, QStringLiteral("the Boundaries page never showed"));
        };
        pause(5);
    }
    // Back to the map view with the left sidebar's close button, until the default state.
    void backToMapView()
    {
        pressOrFail(QStringLiteral("sidebarBackButton"));
        steps << [this] {
            return until([this] { return project()->projectState() == ProjectState::DEFAULT; }, 100,
                         QStringLiteral("the map view never came back"));
        };
        pause(5);
    }
    // The pointer moved to a far corner of the layer, then the map's cursor appended to `into`.
    void readMapCursor(QStringList& into)
    {
        // The cursor follows the pointer only once the window has handled the move, so moving and
        // reading are separate steps with a pause between them.
        steps << [this] {
            QTest::mouseMove(window(), openPoint(0.9, 0.9));
            return true;
        };
        pause(3);
        steps << [this, &into] {
            into << QString::number(int(map()->property("cursorShape").value<Qt::CursorShape>()));
            return true;
        };
    }
    // "Draw boundary" of the map tools and one of its choices, until the back end adds.
    void chooseDrawing(const QString& choice)
    {
        pressOrFail(QStringLiteral("geometryTool"));
        pause(2);
        pressOrFail(choice);
        steps << [this] {
            return until([this] { return backend() && backend()->addingBoundary(); }, 100,
                         QStringLiteral("the boundary back end never entered add mode"));
        };
        pause(2);
    }
    // Clicks at the points (a pause after each, as a user takes); the last one a double click
    // when asked.
    void clickPoints(const std::function<QList<QPoint>()>& points, bool doubleClickLast, const QString& key)
    {
        steps << [this, points, doubleClickLast, key] {
            QStringList clicked;
            const QList<QPoint> at = points();
            for (int i = 0; i < at.size(); ++i) {
                const QPoint screen = at[i];
                // The coordinate is read before the click, while the map is still as it was when
                // the point was worked out.
                clicked << vertices({underScreen(screen)});
                if (doubleClickLast && i == at.size() - 1)
                    QTest::mouseDClick(window(), Qt::LeftButton, Qt::NoModifier, screen);
                else
                    click(screen);
                QTest::qWait(150);
                // One picture with three points placed. A shape of two points, such as the
                // abandoned one, gets none.
                if (i == 2)
                    grab(key + QStringLiteral("_drawing"));
            }
            // Records where the clicks went, so the stored outline can be compared with what was
            // drawn and not just counted.
            record(key + QStringLiteral("Clicked|") + clicked.join(QLatin1Char(';')));
            return true;
        };
    }

    // The Import shape button of the boundaries, the file named by the environment variable handed
    // over as the dialog's choice; then, once a row came or a notification shows, the rows and the
    // notification's text under `key` (and the notification answered with its last button).
    void importThroughPage(const QString& variable, const QString& key)
    {
        pressOrFail(QStringLiteral("boundaryImportButton"));
        pause(5);
        steps << [this, variable, key] {
            grab(key + QStringLiteral("_dialog"));
            QQuickItem* page = first(QStringLiteral("boundariesPage"));
            QObject* dialog = page ? page->findChild<QObject*>(QStringLiteral("importBoundaryFileDialog")) : nullptr;
            if (!dialog) {
                fail(QStringLiteral("no import dialog on the page"));
                return false;
            }
            // The visibility is recorded before the dialog is closed, as proof that the button did
            // open it.
            record(key + QStringLiteral("Dialog|%1").arg(dialog->property("visible").toBool() ? 1 : 0));
            // The dialog itself is not driven here: its choice is handed over as it would be.
            QMetaObject::invokeMethod(dialog, "close");
            // Must be counted before the file is handed over: the next step recognises a finished
            // import by a row count that differs from this one, and a count taken later could
            // already include the new row.
            rowsBeforeImport = rows(QStringLiteral("boundary")).size();
            QMetaObject::invokeMethod(dialog, "chosen", Q_ARG(QUrl, QUrl::fromLocalFile(env(variable.toLatin1().constData()))));
            return true;
        };
        steps << [this] {
            // Either outcome ends the wait: a changed number of rows, or a notification with its
            // buttons. A file that cannot be read adds no row, so waiting for rows alone would run
            // into the limit.
            return until([this] { return rows(QStringLiteral("boundary")).size() != rowsBeforeImport || first(QStringLiteral("buttonRow")); },
                         200, QStringLiteral("the import showed neither a row nor a notification"));
        };
        pause(10);
        steps << [this, key] {
            // The message may hold markup and line breaks. It is turned into plain text with
            // single spaces so that it fits on one line of the record; without a notification that
            // field stays empty.
            QQuickItem* buttons = first(QStringLiteral("buttonRow"));
            const QString message = buttons ? QTextDocumentFragment::fromHtml(text(first(QStringLiteral("message")))).toPlainText().simplified()
                                            : QString();
            record(key + QStringLiteral("|%1|%2").arg(rows(QStringLiteral("boundary")).join(QLatin1Char('+')), message));
            if (buttons) {
                grab(key + QStringLiteral("_notification"));
                const QList<QQuickItem*> answers = buttons->childItems();
                // Goes through the children from the back and clicks the first visible one that
                // has a text property. Children without such a property are not buttons and are
                // passed over.
                for (auto it = answers.crbegin(); it != answers.crend(); ++it)
                    if ((*it)->isVisible() && (*it)->property("text").isValid()) {
                        click(centre(*it));
                        break;
                    }
            }
            return true;
        };
        // Passes at once when no notification was shown. Otherwise it must be gone before the next
        // import starts, or that import's wait would take this old notification for its own
        // answer.
        steps << [this] {
            return until([this] { return first(QStringLiteral("buttonRow")) == nullptr; }, 50, QStringLiteral("the notification stayed"));
        };
    }
    // A member because it is set in one step and read in a later one; a local variable of
    // importThroughPage would be gone by then.
    int rowsBeforeImport = 0;
    // Clicks the notification's button of that text.
    bool answer(const QString& option)
    {
        QQuickItem* row = first(QStringLiteral("buttonRow"));
        for (QQuickItem* button : row ? row->childItems() : QList<QQuickItem*>())
            if (button->property("text").toString().compare(option, Qt::CaseInsensitive) == 0) {
                click(centre(button));
                return true;
            }
        return false;
    }

    // Ticks spent in the current step, counted by until() and pause() and set back to 0 by tick()
    // when a step is done. A step should use one of the two, not both.
    int waited = 0;
    // The attached photograph's copy in the projects data folder.
    QString attachmentFile;
    // The boundary names the page listed before drawing, and the name of the drawn one.
    QStringList namesBefore;
    QString drawnName;
    // Cuts each "name=area" entry at its first '=' and keeps the order from top to bottom.
    QStringList names(const QString& prefix) const
    {
        QStringList found;
        for (const QString& entry : rows(prefix))
            found << entry.section(QLatin1Char('='), 0, 0);
        return found;
    }

private:
    void tick()
    {
        // A limit on the run as a whole, on top of the limits of the single steps: 3000 ticks of
        // 100 ms are about five minutes. The number recorded is the zero-based index of the step
        // that was waiting.
        if (++ticks > 3000) {
            fail(QStringLiteral("timeout at step %1").arg(index));
            return;
        }
        // Runs steps back to back within one tick until one answers false, so steps that need time
        // in between have a pause or a wait queued between them. Reaching the end of the list does
        // not end the run; the last step has to call stop().
        while (index < steps.size()) {
            if (!steps[index]())
                return;
            ++index;
            // Set back after the step and not before the next one starts, so each step begins at 0
            // even when it runs in the same tick.
            waited = 0;
        }
    }

    std::function<void(int)> end;
    QTimer timer;
    int index = 0;
    int ticks = 0;
};

// The six corners of a hexagon about the middle of the open part of the layer.
QList<QPoint> hexagon(const Script& s)
{
    QList<QPoint> corners;
    const QRectF open = s.openLayer();
    const double radius = 0.3 * std::min(open.width(), open.height());
    for (int k = 0; k < 6; ++k) {
        const double angle = k * M_PI / 3.0;
        corners << (open.center() + QPointF(radius * std::cos(angle), radius * std::sin(angle))).toPoint();
    }
    return corners;
}

} // namespace

// The map's cursor in the annotate mode and back in the map view.
static QStringList hoverCursors;

// Queues the whole run and returns before any step has run. The parts build on one another: later
// ones need the drawn boundary's name, an obstacle list that was empty, or a layer whose
// annotations were deleted before, so they cannot be reordered or left out freely.
void startBoundaryDrawingScript(std::function<void(int)> finish)
{
    auto* s = new Script(std::move(finish));
    s->waitForProjectView();
    s->openBoundariesPage();
    s->steps << [s] {
        // The application picks the name of a new boundary, so the names present before drawing
        // are kept in order to tell the new one from them afterwards.
        s->namesBefore = s->names(QStringLiteral("boundary"));
        record(QStringLiteral("pageBefore|%1|%2").arg(s->rows(QStringLiteral("boundary")).join(QLatin1Char('+')),
                                                      s->rows(QStringLiteral("obstacle")).join(QLatin1Char('+'))));
        s->grab(QStringLiteral("boundaries_page"));
        return true;
    };

    // A boundary: six clicks, then the tool bar's accept button.
    s->chooseDrawing(QStringLiteral("boundaryChoice"));
    s->clickPoints([s] { return hexagon(*s); }, false, QStringLiteral("boundary"));
    s->pause(5);
    s->steps << [s] {
        // Read while the shape is still being drawn: the number of its vertices, whether its body
        // is on the map, and whether it could be accepted. A count of -1 means there was no shape,
        // as opposed to a shape without points.
        BoundaryBackend* b = s->backend();
        auto* shape = b && b->editableBoundary() ? b->editableBoundary()->geometry() : nullptr;
        record(QStringLiteral("drawing|%1|%2|%3")
                   .arg(shape ? shape->geoPoints().size() : -1)
                   .arg(s->first(QStringLiteral("drawnGeometryBody")) ? 1 : 0)
                   .arg(s->first(QStringLiteral("acceptButton")) && s->first(QStringLiteral("acceptButton"))->isEnabled() ? 1 : 0));
        s->grab(QStringLiteral("boundary_six_points"));
        return true;
    };
    s->pressOrFail(QStringLiteral("acceptButton"));
    s->steps << [s] {
        // The row alone is not enough: the back end must also have left geometry editing, or the
        // Edit area press that follows would come while the drawing is still being finished.
        return s->until([s] { return s->rows(QStringLiteral("boundary")).size() == s->namesBefore.size() + 1
                                     && !s->backend()->editingBoundaryGeometry(); },
                        100, QStringLiteral("the drawn boundary never showed on the page"));
    };
    s->pause(5);
    s->steps << [s] {
        const QStringList rows = s->rows(QStringLiteral("boundary"));
        // Takes the name that was not there before. If there were several, the last one in the
        // list would win, but the step before has waited for exactly one more row.
        for (const QString& name : s->names(QStringLiteral("boundary")))
            if (!s->namesBefore.contains(name))
                s->drawnName = name;
        const QString name = s->drawnName;
        LayerItem* stored = s->storedItem(name);
        // Sets the page's text beside the stored area and vertices. An area of -1.000 or a count
        // of -1 means that no stored item of that name was found.
        record(QStringLiteral("drawn|%1|%2|%3|%4|%5")
                   .arg(name)
                   .arg(rows.join(QLatin1Char('+')))
                   .arg(stored ? stored->sizeInMetric() : -1.0, 0, 'f', 3)
                   .arg(stored && stored->geometry() ? stored->geometry()->geoPoints().size() : -1)
                   .arg(stored && stored->geometry() ? Script::vertices(stored->geometry()->geoPoints()) : QString()));
        s->grab(QStringLiteral("boundary_drawn"));
        // Selects it: a click on its row.
        if (QQuickItem* row = s->row(QStringLiteral("boundary"), name))
            s->click(s->centre(row) - QPoint(int(row->width() / 4), 0));
        return true;
    };
    s->pause(10);

    // Its outline reshaped: "Edit area", vertex 0 dragged 40 px right and 30 px down, accept.
    s->pressOrFail(QStringLiteral("editBoundaryShape"));
    s->steps << [s] {
        // The vertices can be dragged only once the editable outline exists, and dragFirstVertex
        // ends the run when it does not, so this wait has to come first.
        return s->until([s] { return s->first(QStringLiteral("reshapedGeometry")) != nullptr; }, 100,
                        QStringLiteral("no editable outline after Edit area"));
    };
    s->pause(5);
    s->steps << [s] {
        s->grab(QStringLiteral("boundary_reshaping"));
        QGeoCoordinate before;
        QPoint to;
        // The helper has already recorded the failure and ended the run; answering false just
        // keeps the tick from going on.
        if (!s->dragFirstVertex(QPoint(40, 30), before, to))
            return false;
        // Where the vertex was and the coordinate under the drop point. The stored outline
        // recorded after accepting should show the second in place of the first.
        record(QStringLiteral("dragged|%1|%2").arg(Script::vertices({before}), Script::vertices({s->underScreen(to)})));
        return true;
    };
    s->pause(5);
    s->steps << [s] {
        s->grab(QStringLiteral("boundary_reshaped_unsaved"));
        return true;
    };
    s->pressOrFail(QStringLiteral("acceptButton"));
    s->steps << [s] {
        // Both edit flags must be down before the model is read, otherwise the outline from before
        // the drag could still be recorded.
        return s->until([s] { return !s->backend()->editingBoundaryGeometry() && !s->backend()->editingBoundaryContent(); }, 100,
                        QStringLiteral("the reshaped boundary was not stored"));
    };
    s->pause(5);
    s->steps << [s] {
        const QStringList rows = s->rows(QStringLiteral("boundary"));
        LayerItem* stored = s->storedItem(s->drawnName);
        // Same layout as a later comparison needs: the vertices recorded here are the ones the
        // revert has to bring back.
        record(QStringLiteral("reshaped|%1|%2|%3")
                   .arg(rows.join(QLatin1Char('+')))
                   .arg(stored ? stored->sizeInMetric() : -1.0, 0, 'f', 3)
                   .arg(stored && stored->geometry() ? Script::vertices(stored->geometry()->geoPoints()) : QString()));
        s->grab(QStringLiteral("boundary_reshaped"));
        return true;
    };

    // Reshaped again and thrown away: "Edit area", vertex 0 dragged, the tool bar's cancel button,
    // Yes to the revert question; the outline is as stored and the page's buttons work again.
    s->pressOrFail(QStringLiteral("editBoundaryShape"));
    s->steps << [s] {
        return s->until([s] { return s->first(QStringLiteral("reshapedGeometry")) != nullptr; }, 100,
                        QStringLiteral("no editable outline after the second Edit area"));
    };
    s->pause(5);
    s->steps << [s] {
        QGeoCoordinate before;
        QPoint to;
        // Dragged another way than the first time, so a cancelled drag that was stored after all
        // would show in the vertices. The positions themselves are not recorded.
        return s->dragFirstVertex(QPoint(-30, 25), before, to);
    };
    s->pause(5);
    s->pressOrFail(QStringLiteral("cancelButton"));
    // The question may take a few ticks to show, so the answer is tried until a Yes was there to
    // click.
    s->steps << [s] {
        return s->until([s] { return s->answer(QStringLiteral("Yes")); }, 50, QStringLiteral("no Yes in the revert question"));
    };
    s->steps << [s] {
        // Waits for two things: the question has closed, and the editable outline is gone with it.
        return s->until([s] { return !s->first(QStringLiteral("buttonRow")) && !s->first(QStringLiteral("reshapedGeometry")); },
                        50, QStringLiteral("the revert left the outline in editing"));
    };
    s->pause(10);
    s->steps << [s] {
        LayerItem* stored = s->storedItem(s->drawnName);
        QQuickItem* edit = s->first(QStringLiteral("editBoundaryShape"));
        QQuickItem* import = s->first(QStringLiteral("boundaryImportButton"));
        // Besides the vertices this records whether Edit area and Import can be pressed again; an
        // edit that did not end properly could leave them disabled although the outline looks
        // right.
        record(QStringLiteral("reverted|%1|%2|%3")
                   .arg(edit && edit->isEnabled() ? 1 : 0)
                   .arg(import && import->isEnabled() ? 1 : 0)
                   .arg(stored && stored->geometry() ? Script::vertices(stored->geometry()->geoPoints()) : QString()));
        s->grab(QStringLiteral("boundary_reverted"));
        return true;
    };

    // Renamed from the page: Rename, the new name typed, Enter.
    s->pressOrFail(QStringLiteral("renameBoundary"));
    s->steps << [s] {
        return s->until([s] { return s->first(QStringLiteral("boundaryNameField")) != nullptr; }, 50, QStringLiteral("no name field"));
    };
    s->pause(2);
    s->steps << [s] {
        // Select all first, so the typed name replaces the old one and is not added to it.
        QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
        for (const char key : QByteArrayLiteral("North field"))
            QTest::keyClick(window(), key);
        QTest::keyClick(window(), Qt::Key_Return);
        return true;
    };
    s->steps << [s] {
        // The failure text is put together anew on each tick, so it lists the rows as they were
        // when the wait ran out.
        return s->until([s] { return s->row(QStringLiteral("boundary"), QStringLiteral("North field")) != nullptr; }, 50,
                        QStringLiteral("the boundary was not renamed: ") + s->rows(QStringLiteral("boundary")).join(QLatin1Char('+')));
    };
    s->steps << [s] {
        record(QStringLiteral("renamed|%1").arg(s->rows(QStringLiteral("boundary")).join(QLatin1Char('+'))));
        s->grab(QStringLiteral("boundary_renamed"));
        return true;
    };

    // An obstacle inside it: three clicks and a double click on the fourth corner.
    s->chooseDrawing(QStringLiteral("obstacleChoice"));
    // A small box about the middle, from 0.42 to 0.58 both ways. The double click on the last
    // corner finishes the shape, so no accept button is pressed here, unlike for the boundary.
    s->clickPoints([s] {
        return QList<QPoint>{s->openPoint(0.42, 0.42), s->openPoint(0.58, 0.42), s->openPoint(0.58, 0.58),
                             s->openPoint(0.42, 0.58)};
    }, true, QStringLiteral("obstacle"));
    s->steps << [s] {
        // Expects exactly one obstacle row, so the project must have had no obstacles when the run
        // began.
        return s->until([s] { return s->rows(QStringLiteral("obstacle")).size() == 1 && !s->backend()->editingBoundaryGeometry(); },
                        100, QStringLiteral("the obstacle never showed on the page"));
    };
    s->pause(5);
    s->steps << [s] {
        const QStringList rows = s->rows(QStringLiteral("obstacle"));
        LayerItem* stored = s->storedItem(rows.value(0).section(QLatin1Char('='), 0, 0));
        // The last field tells whether an editable shape was left behind after the obstacle was
        // stored.
        record(QStringLiteral("obstacle|%1|%2|%3|%4")
                   .arg(rows.join(QLatin1Char('+')))
                   .arg(stored ? stored->sizeInMetric() : -1.0, 0, 'f', 3)
                   .arg(stored && stored->geometry() ? Script::vertices(stored->geometry()->geoPoints()) : QString())
                   .arg(s->backend()->editableBoundary() ? 1 : 0));
        s->grab(QStringLiteral("obstacle_drawn"));
        return true;
    };
    // The obstacle's inside as drawn: a row of pixels across its middle, each either of the
    // cross colour of its texture or not, and how often the row changes between the two.
    s->steps << [s] {
        // The grabbed image is in device pixels while the points are in window coordinates, hence
        // the ratio: at a ratio of 2, x 500 is read at image column 1000.
        const QImage image = window()->grabWindow();
        const qreal ratio = window()->devicePixelRatio();
        const QColor cross(QStringLiteral("#FB40F4"));
        // Less than 40 off in each channel counts as the cross colour, which leaves room for
        // blending at edges and with the map beneath. Red is 251, for example, so 212 and above
        // passes.
        const auto isCross = [&cross](const QColor& c) {
            return std::abs(c.red() - cross.red()) < 40 && std::abs(c.green() - cross.green()) < 40 &&
                   std::abs(c.blue() - cross.blue()) < 40;
        };
        int crossed = 0;
        int other = 0;
        int changes = 0;
        const QPoint from = s->openPoint(0.45, 0.5);
        const QPoint to = s->openPoint(0.55, 0.5);
        bool last = false;
        // Both ends are included, so a row from x 330 to x 390 gives 61 samples, and crossed plus
        // other always add up to that number.
        for (int x = from.x(); x <= to.x(); ++x) {
            const bool now = isCross(image.pixelColor(QPoint(int(x * ratio), int(from.y() * ratio))));
            (now ? crossed : other) += 1;
            // The first pixel has nothing before it to differ from. Five pixels of cross, cross,
            // other, other, cross give 3 crossed, 2 other and 2 changes; a plain fill would give
            // no change at all, which is what tells a texture from it.
            if (x > from.x() && now != last)
                ++changes;
            last = now;
        }
        record(QStringLiteral("obstacleFill|%1|%2|%3").arg(crossed).arg(other).arg(changes));
        return true;
    };

    // A shape abandoned: two clicks, the tool bar's cancel button, Yes to the question; nothing is
    // stored and the tool is ready for the next shape.
    s->chooseDrawing(QStringLiteral("obstacleChoice"));
    // Two points do not make an area yet, so this abandons a shape that could not have been
    // stored.
    s->clickPoints([s] { return QList<QPoint>{s->openPoint(0.2, 0.7), s->openPoint(0.3, 0.8)}; }, false, QStringLiteral("cancelled"));
    s->pause(3);
    s->pressOrFail(QStringLiteral("cancelButton"));
    s->steps << [s] {
        return s->until([s] { return s->first(QStringLiteral("buttonRow")) != nullptr; }, 50, QStringLiteral("no question before discarding"));
    };
    s->pause(5);
    s->steps << [s] {
        s->grab(QStringLiteral("cancel_question"));
        if (!s->answer(QStringLiteral("Yes")))
            s->fail(QStringLiteral("the discard question has no Yes"));
        return true;
    };
    s->steps << [s] {
        // The question can close before the shape is dropped, so both are waited for.
        return s->until([s] { return !s->backend()->editableBoundary() && !s->first(QStringLiteral("buttonRow")); }, 50,
                        QStringLiteral("the abandoned shape stayed"));
    };
    s->pause(3);
    s->steps << [s] {
        BoundaryBackend* b = s->backend();
        // The obstacle list should still hold the one obstacle from before. The two flags tell
        // whether the tool is still in add mode and whether a geometry is still being edited.
        record(QStringLiteral("cancelled|%1|%2|%3")
                   .arg(s->rows(QStringLiteral("obstacle")).join(QLatin1Char('+')))
                   .arg(b->addingBoundary() ? 1 : 0)
                   .arg(b->editingBoundaryGeometry() ? 1 : 0));
        return true;
    };

    // Boundary files from the page's import button: one that cannot be read, a GeoJSON file and a
    // KML file, each recorded with the rows and the notification it gave.
    s->importThroughPage(QStringLiteral("TILLORA_PROBE_BROKEN_FILE"), QStringLiteral("importedBroken"));
    s->importThroughPage(QStringLiteral("TILLORA_PROBE_IMPORT_FILE"), QStringLiteral("imported"));
    s->importThroughPage(QStringLiteral("TILLORA_PROBE_KML_FILE"), QStringLiteral("importedKml"));
    // The imported field chosen on the page comes into view: its yard, a hole, is outlined as the
    // field is.
    s->steps << [s] {
        // The click lands a quarter of the row's width from its left edge: half of a 280 px row is
        // 140, less 70 gives 70. If the row is not there nothing is clicked, and the record that
        // follows shows it.
        if (QQuickItem* row = s->row(QStringLiteral("boundary"), QStringLiteral("Imported field")))
            s->click(s->centre(row) - QPoint(int(row->width() / 4), 0));
        return true;
    };
    s->pause(10);
    s->steps << [s] {
        // Counted on the map: the outlines of holes and their highlights for the chosen field.
        // Both are 0 when the hole is not drawn.
        record(QStringLiteral("holeOutlines|%1|%2")
                   .arg(s->shown(QStringLiteral("boundaryHoleOutline")).size())
                   .arg(s->shown(QStringLiteral("boundaryHoleHighlight")).size()));
        s->grab(QStringLiteral("boundary_imported_with_yard"));
        return true;
    };
    // North field has to be chosen again, because the step before chose the imported field and the
    // delete that follows is meant for North field.
    s->steps << [s] {
        s->grab(QStringLiteral("boundary_imported"));
        if (QQuickItem* row = s->row(QStringLiteral("boundary"), QStringLiteral("North field")))
            s->click(s->centre(row) - QPoint(int(row->width() / 4), 0));
        return true;
    };
    s->pause(10);

    // "North field" deleted alone: Delete on its row, Yes in the question.
    s->pressOrFail(QStringLiteral("deleteBoundary"));
    s->steps << [s] {
        return s->until([s] { return s->first(QStringLiteral("buttonRow")) != nullptr; }, 50, QStringLiteral("no question before deleting"));
    };
    s->pause(5);
    s->steps << [s] {
        QQuickItem* message = s->first(QStringLiteral("message"));
        // Records whether the question names the boundary about to be deleted, which guards
        // against deleting another one after a missed selection.
        record(QStringLiteral("deleteQuestion|%1").arg(s->text(message).contains(QStringLiteral("North field")) ? 1 : 0));
        s->grab(QStringLiteral("boundary_delete_question"));
        if (s->answer(QStringLiteral("Yes")))
            return true;
        s->fail(QStringLiteral("the question has no Yes"));
        return false;
    };
    s->steps << [s] {
        return s->until([s] { return s->row(QStringLiteral("boundary"), QStringLiteral("North field")) == nullptr; }, 100,
                        QStringLiteral("North field was not deleted"));
    };
    s->pause(5);
    s->steps << [s] {
        // The obstacles are listed as well, to show that deleting the boundary left its obstacle
        // alone.
        record(QStringLiteral("deleted|%1|%2").arg(s->rows(QStringLiteral("boundary")).join(QLatin1Char('+')),
                                                  s->rows(QStringLiteral("obstacle")).join(QLatin1Char('+'))));
        s->grab(QStringLiteral("boundary_deleted"));
        return true;
    };

    // An area annotation: back to the map view (the left sidebar's close button), "Annotation" of
    // the map tools, "Area", four clicks and a double click on the fifth corner.
    s->backToMapView();
    s->steps << [s] {
        // No annotation model yet: no annotations.
        record(QStringLiteral("annotationsBefore|%1").arg(std::max(0, s->annotationCount())));
        return true;
    };
    s->pressOrFail(QStringLiteral("geometryTool"));
    s->pause(2);
    s->pressOrFail(QStringLiteral("areaChoice"));
    s->steps << [s] {
        return s->until([s] { return s->project()->projectState() == ProjectState::ANNOTATE; }, 100,
                        QStringLiteral("the annotate state was not entered"));
    };
    s->pause(5);
    // Five corners, the last a double click that also finishes the area, so again there is no
    // accept button.
    s->clickPoints([s] {
        return QList<QPoint>{s->openPoint(0.3, 0.3), s->openPoint(0.5, 0.25), s->openPoint(0.6, 0.45),
                             s->openPoint(0.45, 0.6), s->openPoint(0.3, 0.5)};
    }, true, QStringLiteral("annotation"));
    s->steps << [s] {
        AnnotationBackend* annotations = s->project()->annotationBackend();
        // The back end may exist before its model does, so the model is checked first. An empty
        // model is not enough either: the next step reads its last row without checking the count.
        return s->until([annotations] { return annotations && !annotations->editingGeometry() && annotations->annotationModel()
                                               && annotations->annotationModel()->rowCount() > 0; },
                        100, QStringLiteral("the area annotation was not stored"));
    };
    s->pause(5);
    s->steps << [s] {
        AnnotationModel* model = s->project()->annotationBackend()->annotationModel();
        LayerItem* last = model->index(model->rowCount() - 1, 0).data(Qt::DisplayRole).value<LayerItem*>();
        record(QStringLiteral("annotation|%1|%2|%3|%4")
                   .arg(model->rowCount())
                   .arg(last && last->geometry() ? int(last->geometry()->type()) : -1)
                   .arg(last && last->geometry() ? last->geometry()->geoPoints().size() : -1)
                   .arg(last ? last->sizeInMetric() : -1.0, 0, 'f', 3));
        s->grab(QStringLiteral("annotation_drawn"));
        return true;
    };

    // The annotation edited from the layer settings' Annotations tab: Edit, a typed name, the
    // first colour of the palette, the fill switched off, Save; then Delete on its row and Yes in
    // the question.
    s->pressOrFail(QStringLiteral("layerSettingsTab_2"));
    s->steps << [s] {
        return s->until([s] { return s->first(QStringLiteral("editAnnotationButton")) != nullptr; }, 100,
                        QStringLiteral("the Annotations tab lists no annotation"));
    };
    s->pause(3);
    s->pressOrFail(QStringLiteral("editAnnotationButton"));
    s->steps << [s] {
        // The name field can be there before the back end has an item to edit; typing before that
        // could be lost, so both are waited for.
        return s->until([s] { return s->first(QStringLiteral("annotationNameField")) && s->project()->annotationBackend()->editableAnnotation(); },
                        100, QStringLiteral("the annotation editor never showed"));
    };
    s->pause(3);
    s->steps << [s] {
        // The click gives the field the keyboard focus; the keys after it go to whatever item has
        // that focus.
        s->click(s->centre(s->first(QStringLiteral("annotationNameField"))));
        QTest::keyClick(window(), Qt::Key_A, Qt::ControlModifier);
        for (const QChar character : QStringLiteral("Weeds north"))
            QTest::keyClick(window(), character.toLatin1());
        return true;
    };
    s->pressOrFail(QStringLiteral("annotationColor_0"));
    s->pressOrFail(QStringLiteral("annotationFilledSwitch"));
    s->pause(3);
    s->steps << [s] {
        EditableAnnotationItem* edited = s->project()->annotationBackend()->editableAnnotation();
        // Taken from the item being edited, before Save. The annotationSaved line reads the same
        // values from the stored annotation, so the two show whether saving kept them.
        record(QStringLiteral("annotationEditor|%1|%2|%3|%4")
                   .arg(edited ? edited->labelText() : QStringLiteral("none"), edited ? edited->color().name() : QStringLiteral("none"))
                   .arg(s->first(QStringLiteral("editAnnotationShapeButton")) ? 1 : 0)
                   .arg(edited && edited->filled() ? "filled" : "outline"));
        s->grab(QStringLiteral("annotation_editing"));
        return true;
    };
    // Besides the end of the edit this waits for the row's delete button, which is pressed a
    // little later.
    s->pressUntil(QStringLiteral("saveAnnotationButton"),
                  [s] { return s->project()->annotationBackend()->editableAnnotation() == nullptr
                               && s->first(QStringLiteral("deleteAnnotationButton")); },
                  QStringLiteral("the edited annotation was not saved"));
    s->pause(5);
    s->steps << [s] {
        AnnotationModel* model = s->project()->annotationBackend()->annotationModel();
        LayerItem* last = model->index(model->rowCount() - 1, 0).data(Qt::DisplayRole).value<LayerItem*>();
        QQuickItem* area = s->first(QStringLiteral("annotationArea"));
        // The first three values come from the model, the last from the area as the map draws it:
        // the alpha of its fill colour, or -1 when no area is on the map.
        record(QStringLiteral("annotationSaved|%1|%2|%3|%4").arg(last ? last->displayName() : QStringLiteral("none"),
                                                                 last ? last->color().name() : QStringLiteral("none"),
                                                                 last && last->filled() ? "filled" : "outline")
                   .arg(area ? area->property("color").value<QColor>().alpha() : -1));
        s->grab(QStringLiteral("annotation_saved"));
        return true;
    };
    // In the annotate mode the pointer over the map shows the cross the mode asks for.
    s->readMapCursor(hoverCursors);
    s->pressOrFail(QStringLiteral("deleteAnnotationButton"));
    s->steps << [s] {
        return s->until([s] { return s->first(QStringLiteral("buttonRow")) != nullptr; }, 100, QStringLiteral("no delete question"));
    };
    s->pause(3);
    s->steps << [s] {
        record(QStringLiteral("annotationDeleteQuestion|%1").arg(s->text(s->first(QStringLiteral("message"))).contains(QStringLiteral("Weeds north")) ? 1 : 0));
        return s->until([s] { return s->answer(QStringLiteral("Yes")); }, 20, QStringLiteral("no Yes in the delete question"));
    };
    s->steps << [s] {
        // Waits for the text the tab shows in place of a list when there is nothing to list, so
        // page and model have both followed the deletion when the count is recorded.
        return s->until([s] { return s->first(QStringLiteral("noAnnotationsText")) != nullptr; }, 100,
                        QStringLiteral("the annotation was not deleted"));
    };
    s->steps << [s] {
        record(QStringLiteral("annotationDeleted|%1").arg(s->annotationCount()));
        s->grab(QStringLiteral("annotation_deleted"));
        return true;
    };

    // A two-part area and three points of one annotation each, imported from GeoJSON about the
    // middle of the layer with the tab's Import file button: every part and every point is drawn.
    s->pressOrFail(QStringLiteral("importAnnotationsButton"));
    s->pause(3);
    // The shapes are built around the layer's centre, so the import works with whatever project
    // the run was given. The step d of 0.00005 degrees is about 5.6 m of latitude, which keeps the
    // parts close together yet apart on the map.
    s->steps << [s] {
        const QGeoCoordinate c = s->project()->selectedLayer()->bounds().center();
        const double d = 0.00005;
        const auto at = [&](double dy, double dx) {
            // GeoJSON positions are longitude first, the other way round than the arguments here
            // and than vertices() writes them.
            return QStringLiteral("[%1,%2]").arg(c.longitude() + dx, 0, 'f', 8).arg(c.latitude() + dy, 0, 'f', 8);
        };
        const auto square = [&](double dy, double dx) {
            // One ring with its first corner repeated at the end, as GeoJSON asks for closed
            // rings; the outer brackets are the polygon's list of rings. The two squares run from
            // 0 to d and from 2d to 3d, so a gap of d parts them.
            return QStringLiteral("[[%1,%2,%3,%4,%1]]").arg(at(dy, dx), at(dy, dx + d), at(dy + d, dx + d), at(dy + d, dx));
        };
        const QString geojson = QStringLiteral(
            "{\"type\":\"FeatureCollection\",\"features\":["
            "{\"type\":\"Feature\",\"properties\":{\"name\":\"Two parts\"},\"geometry\":{\"type\":\"MultiPolygon\",\"coordinates\":[%1,%2]}},"
            "{\"type\":\"Feature\",\"properties\":{\"name\":\"Three points\"},\"geometry\":{\"type\":\"MultiPoint\",\"coordinates\":[%3,%4,%5]}}]}")
            .arg(square(0, 0), square(2 * d, 2 * d), at(-d, -d), at(-2 * d, -d), at(-3 * d, -d));
        // Written beside the record file, a folder that the run already writes to. Opening it for
        // writing empties a copy left by an earlier run.
        const QString path = QFileInfo(env("TILLORA_PROBE_RECORD")).absolutePath() + QStringLiteral("/multi.geojson");
        QFile file(path);
        if (!file.open(QIODevice::WriteOnly)) {
            s->fail(QStringLiteral("cannot write the GeoJSON"));
            return false;
        }
        file.write(geojson.toUtf8());
        // Closed before the path is handed over, so the import reads the complete text and not
        // what happened to be flushed.
        file.close();
        QQuickItem* tab = s->first(QStringLiteral("layerAnnotationsTab"));
        QObject* dialog = tab ? tab->findChild<QObject*>(QStringLiteral("importAnnotationFileDialog")) : nullptr;
        if (!dialog) {
            s->fail(QStringLiteral("no import dialog in the Annotations tab"));
            return false;
        }
        record(QStringLiteral("annotationImportDialog|%1|%2")
                   .arg(dialog->property("visible").toBool() ? 1 : 0)
                   .arg(dialog->property("fileFilters").toStringList().join(QLatin1Char(';'))));
        // The dialog itself is not driven here: its choice is handed over as it would be.
        QMetaObject::invokeMethod(dialog, "close");
        QMetaObject::invokeMethod(dialog, "chosen", Q_ARG(QUrl, QUrl::fromLocalFile(path)));
        return true;
    };
    s->steps << [s] {
        // Exactly two, because the earlier annotation was deleted and the file has two features. A
        // reader that made an annotation of each part would give five and never pass.
        return s->until([s] { return s->annotationCount() == 2; }, 100, QStringLiteral("the multi-part annotations were not imported"));
    };
    s->pause(10);
    s->steps << [s] {
        // Counts items on the map and not annotations: two annotations, but two areas and three
        // points if nothing is left out.
        record(QStringLiteral("multiParts|%1|%2").arg(s->shown(QStringLiteral("annotationArea")).size())
                   .arg(s->shown(QStringLiteral("annotationPoint")).size()));
        s->grab(QStringLiteral("annotation_multi_parts"));
        return true;
    };
    // The two-part area copied as single annotations from its editor: two more annotations, the
    // two-part one stays.
    s->steps << [s] {
        QList<QQuickItem*> rows = s->shown(QStringLiteral("annotationRow"));
        for (QQuickItem* row : std::as_const(rows)) {
            QList<QQuickItem*> buttons;
            collect(row, QStringLiteral("editAnnotationButton"), buttons);
            QList<QQuickItem*> texts;
            // Searches the whole row for the text, hidden items included, because the name is not
            // looked up by an object name here. The button must come from the same row, or another
            // annotation's editor would open.
            std::function<void(QQuickItem*)> find = [&](QQuickItem* at) {
                if (at->property("text").toString() == QStringLiteral("Two parts"))
                    texts << at;
                for (QQuickItem* child : at->childItems())
                    find(child);
            };
            find(row);
            if (!texts.isEmpty() && !buttons.isEmpty()) {
                s->click(s->centre(buttons.first()));
                return true;
            }
        }
        // A condition that does not come true turns until() into a countdown: the step starts
        // again from the top on each tick, so a row that shows late is still found, and after 20
        // ticks the run fails.
        return s->until([] { return false; }, 20, QStringLiteral("no row of the two-part area"));
    };
    s->steps << [s] {
        return s->until([s] { return s->first(QStringLiteral("explodeAnnotationButton")) != nullptr; }, 100,
                        QStringLiteral("no split button for the two-part area"));
    };
    s->pause(3);
    s->steps << [s] {
        s->grab(QStringLiteral("annotation_split_offered"));
        return true;
    };
    s->pressOrFail(QStringLiteral("explodeAnnotationButton"));
    s->steps << [s] {
        // The two from the import plus one copy for each of the two parts make four. The editor
        // must have closed too, since the next steps work with the tab's list.
        return s->until([s] { return s->annotationCount() == 4 && !s->project()->annotationBackend()->editableAnnotation(); }, 100,
                        QStringLiteral("the two-part area was not copied as single ones"));
    };
    s->pause(10);
    s->steps << [s] {
        AnnotationModel* model = s->project()->annotationBackend()->annotationModel();
        QStringList kinds;
        for (int i = 0; i < model->rowCount(); ++i) {
            LayerItem* item = model->index(i, 0).data(Qt::DisplayRole).value<LayerItem*>();
            kinds << QString::number(item && item->geometry() ? int(item->geometry()->type()) : -1);
        }
        // Sorted as text, so the record does not depend on where the model puts the copies.
        std::sort(kinds.begin(), kinds.end());
        record(QStringLiteral("split|%1|%2").arg(kinds.join(QLatin1Char(','))).arg(s->shown(QStringLiteral("annotationArea")).size()));
        s->grab(QStringLiteral("annotation_split"));
        return true;
    };
    // The tab's rows, top to bottom.
    s->steps << [s] {
        QList<QQuickItem*> names = s->shown(QStringLiteral("annotationRowName"));
        // Sorted by height in the window, as the order in the tree need not be the order the user
        // sees.
        std::sort(names.begin(), names.end(), [s](QQuickItem* a, QQuickItem* b) { return s->centre(a).y() < s->centre(b).y(); });
        QStringList texts;
        for (QQuickItem* name : std::as_const(names))
            texts << s->text(name);
        record(QStringLiteral("annotationRows|") + texts.join(QLatin1Char('+')));
        return true;
    };
    // A click on a row selects that annotation and brings it to the middle of the map.
    s->steps << [s] {
        for (QQuickItem* name : s->shown(QStringLiteral("annotationRowName")))
            if (s->text(name) == QStringLiteral("Three points")) {
                // Clicks the name itself and not a button of the row, as the row's buttons do
                // something else than select.
                s->click(s->centre(name));
                return true;
            }
        return s->until([] { return false; }, 20, QStringLiteral("no row of the three points"));
    };
    s->pause(5);
    s->steps << [s] {
        AnnotationModel* model = s->project()->annotationBackend()->annotationModel();
        AnnotationItem* chosen = model ? model->selectedItem() : nullptr;
        const QGeoCoordinate centre = s->map()->property("center").value<QGeoCoordinate>();
        // The distance in metres between the map's centre and the chosen annotation, to the
        // centimetre; near 0 when the map was centred on it, -1.00 when nothing is selected.
        record(QStringLiteral("annotationCentred|%1|%2")
                   .arg(chosen ? chosen->displayName() : QStringLiteral("none"))
                   .arg(chosen ? centre.distanceTo(chosen->location()) : -1.0, 0, 'f', 2));
        s->grab(QStringLiteral("annotation_centred"));
        return true;
    };
    // Delete all, answered Yes: the layer keeps no annotation.
    s->pressOrFail(QStringLiteral("deleteAllAnnotationsButton"));
    s->steps << [s] {
        return s->until([s] { return s->first(QStringLiteral("buttonRow")) != nullptr; }, 100, QStringLiteral("no delete-all question"));
    };
    s->pause(3);
    s->steps << [s] {
        record(QStringLiteral("annotationDeleteAllQuestion|%1").arg(s->text(s->first(QStringLiteral("message"))).contains(QStringLiteral("all annotations")) ? 1 : 0));
        s->grab(QStringLiteral("annotation_delete_all_question"));
        // The button's full text is needed, as answer() does not match on a beginning.
        return s->until([s] { return s->answer(QStringLiteral("Yes, delete all")); }, 20, QStringLiteral("no Yes in the delete-all question"));
    };
    s->steps << [s] {
        return s->until([s] { return s->first(QStringLiteral("noAnnotationsText")) != nullptr; }, 100,
                        QStringLiteral("the annotations were not all deleted"));
    };
    s->steps << [s] {
        record(QStringLiteral("annotationsAllDeleted|%1").arg(s->annotationCount()));
        s->grab(QStringLiteral("annotation_all_deleted"));
        return true;
    };
    // A geotagged photograph imported with Import photos: a point annotation named after the
    // file, at the position the photograph records, with the photograph attached.
    s->pressOrFail(QStringLiteral("importAnnotationPhotosButton"));
    s->pause(3);
    s->steps << [s] {
        QQuickItem* tab = s->first(QStringLiteral("layerAnnotationsTab"));
        QObject* dialog = tab ? tab->findChild<QObject*>(QStringLiteral("importAnnotationPhotosDialog")) : nullptr;
        if (!dialog) {
            s->fail(QStringLiteral("no photo dialog in the Annotations tab"));
            return false;
        }
        record(QStringLiteral("photoDialog|%1").arg(dialog->property("visible").toBool() ? 1 : 0));
        QMetaObject::invokeMethod(dialog, "close");
        // The dialog hands over a list, even for one photograph, and as one QVariant. Passing the
        // bare list under another argument type would not match the signal, and the call would do
        // nothing.
        const QVariantList photos{QUrl::fromLocalFile(env("TILLORA_PROBE_PHOTO"))};
        QMetaObject::invokeMethod(dialog, "chosen", Q_ARG(QVariant, QVariant(photos)));
        return true;
    };
    s->steps << [s] {
        // One annotation can be expected because the layer was emptied just before. The row is
        // waited for as well, since its name is recorded next.
        return s->until([s] { return s->annotationCount() == 1 && s->first(QStringLiteral("annotationRowName")); }, 200,
                        QStringLiteral("the photograph did not become an annotation"));
    };
    s->pause(5);
    s->steps << [s] {
        AnnotationModel* model = s->project()->annotationBackend()->annotationModel();
        AnnotationItem* point = model->itemAt(0);
        // Without a point this stays an invalid coordinate, whose latitude and longitude are
        // recorded as nan and so cannot be taken for a position.
        const QGeoCoordinate at = point && point->geometry() && !point->geometry()->geoPoints().isEmpty()
                                      ? point->geometry()->geoPoints().first() : QGeoCoordinate();
        record(QStringLiteral("photoAnnotation|%1|%2|%3|%4|%5")
                   .arg(s->text(s->first(QStringLiteral("annotationRowName"))))
                   .arg(point && point->geometry() ? int(point->geometry()->type()) : -1)
                   .arg(point ? point->attachmentModel()->rowCount() : -1)
                   .arg(at.latitude(), 0, 'f', 6)
                   .arg(at.longitude(), 0, 'f', 6));
        s->grab(QStringLiteral("annotation_photo"));
        return true;
    };

    // The photograph's annotation edited: its attachment listed with a thumbnail, shown large,
    // renamed and saved; then, in a second edit, removed and saved.
    s->pressOrFail(QStringLiteral("editAnnotationButton"));
    s->steps << [s] {
        return s->until([s] {
            QQuickItem* image = s->first(QStringLiteral("attachmentThumbnailImage"));
            // Status 1 is Image.Ready in Qt Quick: the picture has been loaded, not just an item
            // created for it. The size recorded next would be 0 before that.
            return image && image->property("status").toInt() == 1;
        }, 200, QStringLiteral("no thumbnail of the attached photograph"));
    };
    s->pause(3);
    s->steps << [s] {
        QQuickItem* image = s->first(QStringLiteral("attachmentThumbnailImage"));
        AnnotationItem* stored = s->project()->annotationBackend()->annotationModel()->itemAt(0);
        const QString file = stored && stored->attachmentModel()->rowCount() > 0
                                 ? AnnotationHelper::attachmentAbsolutePath(stored->attachmentModel()->attachments().first().filePath)
                                 : QString();
        // Kept for the rest of the run. Once the attachment is removed the model can no longer
        // name its file, and the last steps still have to ask whether that file exists.
        s->attachmentFile = file;
        record(QStringLiteral("attachmentList|%1|%2|%3x%4|%5")
                   .arg(s->shown(QStringLiteral("attachmentRow")).size())
                   .arg(s->text(s->first(QStringLiteral("attachmentName"))))
                   .arg(int(image->property("implicitWidth").toReal()))
                   .arg(int(image->property("implicitHeight").toReal()))
                   .arg(image->property("source").toUrl() == QUrl::fromLocalFile(file) ? 1 : 0));
        s->grab(QStringLiteral("attachment_list"));
        return true;
    };
    // A click on the thumbnail shows the photograph over the window.
    s->pressOrFail(QStringLiteral("attachmentThumbnail"));
    s->steps << [s] {
        return s->until([s] {
            QQuickItem* image = s->first(QStringLiteral("attachmentViewerImage"));
            return image && image->property("status").toInt() == 1;
        }, 200, QStringLiteral("the attachments viewer never showed the photograph"));
    };
    s->pause(3);
    s->steps << [s] {
        QQuickItem* image = s->first(QStringLiteral("attachmentViewerImage"));
        const QRectF shown = s->sceneRect(image);
        // Shows that the large view has the same file as the stored attachment, how wide the
        // picture is painted, and whether its item takes at least half of the window's width.
        record(QStringLiteral("attachmentViewer|%1|%2|%3|%4")
                   .arg(s->text(s->first(QStringLiteral("headerText"))))
                   .arg(image->property("source").toUrl() == QUrl::fromLocalFile(s->attachmentFile) ? 1 : 0)
                   .arg(int(image->property("paintedWidth").toReal()))
                   .arg(shown.width() >= s->root()->width() * 0.5 ? 1 : 0));
        s->grab(QStringLiteral("attachment_viewer"));
        return true;
    };
    s->activate();
    s->steps << [] {
        QTest::keyClick(static_cast<QWindow*>(window()), Qt::Key_Escape);
        return true;
    };
    s->steps << [s] {
        return s->until([s] { return !s->first(QStringLiteral("attachmentViewerImage")); }, 100,
                        QStringLiteral("Escape did not close the attachments viewer"));
    };
    s->pause(3);
    s->steps << [s] {
        // Escape should close the viewer alone; 1 here means that the annotation's editor behind
        // it is still open.
        record(QStringLiteral("attachmentViewerClosed|%1").arg(s->first(QStringLiteral("annotationEditor")) ? 1 : 0));
        return true;
    };
    // Rename: the dialog starts from the name; what is typed replaces it and is stored trimmed.
    s->pressOrFail(QStringLiteral("renameAttachmentButton"));
    s->steps << [s] {
        return s->until([s] {
            QQuickItem* field = s->first(QStringLiteral("attachmentNameField"));
            // Waits for the keyboard focus and not just for the field to show, because the keys
            // typed next go to the item that has it.
            return field && field->hasActiveFocus();
        }, 100, QStringLiteral("the rename attachment dialog never showed"));
    };
    s->pause(3);
    s->steps << [s] {
        record(QStringLiteral("attachmentRenameDialog|%1").arg(s->text(s->first(QStringLiteral("attachmentNameField")))));
        return true;
    };
    s->activate();
    s->steps << [] {
        // Spaces at both ends and several inside, on purpose: the saved file is later searched for
        // "Beach north" with a single space. Nothing is selected by key first, so the dialog
        // itself has to offer the old name selected.
        for (const char key : QByteArrayLiteral("  Beach   north  "))
            QTest::keyClick(static_cast<QWindow*>(window()), key);
        return true;
    };
    s->pause(2);
    s->steps << [s] {
        s->grab(QStringLiteral("attachment_rename_dialog"));
        return true;
    };
    s->pressOrFail(QStringLiteral("renameAttachmentSaveButton"));
    s->steps << [s] {
        return s->until([s] { return !s->first(QStringLiteral("attachmentNameField")); }, 100,
                        QStringLiteral("the rename attachment dialog did not close"));
    };
    s->pause(3);
    s->steps << [s] {
        // Read from the editor's list, before the annotation is saved; attachmentSaved then reads
        // the stored one.
        record(QStringLiteral("attachmentRenamed|%1").arg(s->text(s->first(QStringLiteral("attachmentName")))));
        s->grab(QStringLiteral("attachment_renamed"));
        return true;
    };
    // Saved with the annotation: the stored annotation carries the new name and the same file.
    s->pressUntil(QStringLiteral("saveAnnotationButton"),
                  [s] { return !s->project()->annotationBackend()->editableAnnotation(); },
                  QStringLiteral("the renamed attachment's annotation was not saved"));
    s->pause(3);
    s->steps << [s] {
        AnnotationItem* stored = s->project()->annotationBackend()->annotationModel()->itemAt(0);
        const QList<Attachment> entries = stored ? stored->attachmentModel()->attachments() : QList<Attachment>();
        // The layer's annotation file names the attachment by its new name.
        int filesNaming = 0;
        const QDir data(ApplicationPaths::projectsDataPath());
        for (const QString& name : data.entryList({QStringLiteral("ann_*.geojson")}, QDir::Files)) {
            QFile annotations(data.filePath(name));
            // The quotes are part of the search, so a longer name that merely contains these words
            // is not counted.
            if (annotations.open(QIODevice::ReadOnly) && annotations.readAll().contains("\"Beach north\""))
                ++filesNaming;
        }
        // The third value is 1 when the attachment still points to the same file and that file
        // exists: a rename changes the shown name and leaves the file where it was.
        record(QStringLiteral("attachmentSaved|%1|%2|%3|%4")
                   .arg(entries.size())
                   .arg(entries.isEmpty() ? QString() : entries.first().displayName)
                   .arg(!entries.isEmpty() && AnnotationHelper::attachmentAbsolutePath(entries.first().filePath) == s->attachmentFile
                            && QFileInfo::exists(s->attachmentFile) ? 1 : 0)
                   .arg(filesNaming));
        return true;
    };
    // Remove, answered Yes in the question, then saved: no attachment and no file are left.
    s->pressOrFail(QStringLiteral("editAnnotationButton"));
    s->pressOrFail(QStringLiteral("removeAttachmentButton"));
    s->steps << [s] {
        return s->until([s] { return s->first(QStringLiteral("buttonRow")) != nullptr; }, 100,
                        QStringLiteral("no question before removing the attachment"));
    };
    s->pause(3);
    s->steps << [s] {
        record(QStringLiteral("attachmentRemoveQuestion|%1")
                   .arg(s->text(s->first(QStringLiteral("message"))).contains(QStringLiteral("delete this attachment")) ? 1 : 0));
        s->grab(QStringLiteral("attachment_remove_question"));
        return s->until([s] { return s->answer(QStringLiteral("Yes")); }, 20, QStringLiteral("no Yes in the remove question"));
    };
    s->steps << [s] {
        return s->until([s] { return s->shown(QStringLiteral("attachmentRow")).isEmpty(); }, 100,
                        QStringLiteral("the attachment was not removed from the list"));
    };
    s->pause(3);
    s->steps << [s] {
        // Whether the file is still on disk between removing and saving. Together with the
        // attachmentRemoved line this shows at which of the two the file goes.
        record(QStringLiteral("attachmentRemovedBeforeSave|%1").arg(QFileInfo::exists(s->attachmentFile) ? 1 : 0));
        s->grab(QStringLiteral("attachment_removed"));
        return true;
    };
    s->pressUntil(QStringLiteral("saveAnnotationButton"),
                  [s] { return !s->project()->annotationBackend()->editableAnnotation(); },
                  QStringLiteral("the annotation without its attachment was not saved"));
    s->pause(5);
    s->steps << [s] {
        AnnotationItem* stored = s->project()->annotationBackend()->annotationModel()->itemAt(0);
        record(QStringLiteral("attachmentRemoved|%1|%2")
                   .arg(stored ? stored->attachmentModel()->rowCount() : -1)
                   .arg(QFileInfo::exists(s->attachmentFile) ? 1 : 0));
        return true;
    };

    // Back on the map view the pointer over the map shows the arrow again.
    s->backToMapView();
    // Adds the second cursor to the list, after the one read in the annotate mode, so the order in
    // the hoverCursor line is annotate mode first, map view second.
    s->readMapCursor(hoverCursors);
    s->steps << [s] {
        record(QStringLiteral("hoverCursor|") + hoverCursors.join(QLatin1Char('|')));
        // Ends the run with success. Answering false leaves the tick's loop at once, without
        // moving on past the last step.
        s->stop(0);
        return false;
    };
}

// A short run of its own that draws nothing: it opens the page and records the rows the project
// came with, in the same form as the other script, so the two records can be compared.
void startBoundariesReopenedScript(std::function<void(int)> finish)
{
    auto* s = new Script(std::move(finish));
    s->waitForProjectView();
    s->openBoundariesPage();
    s->steps << [s] {
        // The page can show before its list is filled. Without this wait an empty list might be
        // recorded although boundaries are stored.
        return s->until([s] { return !s->rows(QStringLiteral("boundary")).isEmpty(); }, 100, QStringLiteral("no boundary rows after reopening"));
    };
    s->pause(5);
    s->steps << [s] {
        record(QStringLiteral("reopened|%1|%2").arg(s->rows(QStringLiteral("boundary")).join(QLatin1Char('+')),
                                                   s->rows(QStringLiteral("obstacle")).join(QLatin1Char('+'))));
        s->grab(QStringLiteral("boundaries_reopened"));
        s->stop(0);
        return false;
    };
}
