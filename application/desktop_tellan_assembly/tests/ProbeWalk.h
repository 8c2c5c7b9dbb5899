#pragma once

// The shared steps of the workspace probe's walks: a list of steps run one a tick, each waiting
// until its condition holds, and the user's means (clicks, drags, wheel, keys, drop-down choices)
// on the items of the window found by object name.
#include "ProbeScripts.h"
#include "ReportRecords.h"

#include "import/ProcessingPipeline.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/models/EditableGeometryItem.h"
#include "kwproject/models/LayersListModel.h"
#include "kwproject/services/AnnotationBackend.h"
#include "kwproject/services/project/ProjectService.h"

#include <QCoreApplication>
#include <QMetaEnum>
#include <QMouseEvent>
#include <QQuickItem>
#include <QQuickWindow>
#include <QScopedValueRollback>
#include <QTimer>
#include <QWheelEvent>
#include <QtTest/QTest>

#include <functional>
#include <utility>

// The square area a walk draws as the annotation editor would: the first corner placed, the other
// three added to the shape, the shape finished (the annotation's adding is started before).
inline void drawSquareAnnotation(AnnotationBackend* annotations, const QGeoCoordinate& centre, double halfSide)
{
    const double lat = centre.latitude();
    const double lon = centre.longitude();
    annotations->addAnnotation(QGeoCoordinate(lat - halfSide, lon - halfSide));
    EditableGeometryItem* shape = annotations->editableAnnotation()->geometry();
    shape->addPoint(1, QGeoCoordinate(lat - halfSide, lon + halfSide));
    shape->addPoint(2, QGeoCoordinate(lat + halfSide, lon + halfSide));
    shape->addPoint(3, QGeoCoordinate(lat + halfSide, lon - halfSide));
    annotations->editGeometryFinish();
}

// A scan's report of one camera and one capture per photo, in a line over the fixture
// orthomosaic's field.
inline corv::pipeline::DatasetReport capturesAlongTheField(const QStringList& paths)
{
    corv::pipeline::DatasetReport report;
    report.cameras.push_back(reportRecords::camera(true, "DJI", "FC6310", "", "8.8", "5472x3648", ""));
    for (int i = 0; i < paths.size(); ++i) {
        auto capture = reportRecords::capture(46.8424 + 0.00012 * i, -91.9941 + 0.0002 * i, 300.0, {paths.at(i)});
        capture.time = QStringLiteral("2023:06:01 16:31:%1").arg(10 + i).toStdString();
        report.captures.push_back(capture);
        report.cameras.front().captures.push_back(std::uint64_t(i));
    }
    return report;
}

class ProbeWalk : public QObject {
public:
    ProbeWalk() : QObject(QCoreApplication::instance())
    {
        timer.setInterval(100);
        connect(&timer, &QTimer::timeout, this, [this] { tick(); });
    }

protected:
    // Runs the steps built so far.
    void startWalk() { timer.start(); }
    // Where the walk stands, for the record of a failure.
    virtual QString where() const { return QStringLiteral("step %1").arg(index); }

    static QString env(const char* name) { return QString::fromLocal8Bit(qgetenv(name)); }
    Project* project() const { return ProjectService::instance()->currentProject().get(); }

    // Waits for the opened project's view with its selected layer on the map.
    void waitForProjectView()
    {
        steps << [this] {
            return until([this] { return project() && item(QStringLiteral("selectedLayerImage")); }, 600,
                         QStringLiteral("the project view never showed its layer"));
        };
        pause(10);
    }
    // The layer settings' "Show annotations" switched on, clicked when it is off.
    void showAnnotations()
    {
        steps << [this] {
            return until([this] { return item(QStringLiteral("showAnnotationsSwitch")) != nullptr; }, 150,
                         QStringLiteral("no annotation switches in the layer settings"));
        };
        steps << [this] {
            QQuickItem* toggle = item(QStringLiteral("showAnnotationsSwitch"));
            return toggle->property("checked").toBool() || click(QStringLiteral("showAnnotationsSwitch"));
        };
        pause(5);
    }
    // One index layer made from the selected layer through the index generator, only `name`
    // ticked; records "indexLayer|" with the new selected layer's name.
    void generateIndexLayer(const QString& name)
    {
        const QString check = QStringLiteral("indexCheck_") + name;
        steps << [this] { return click(QStringLiteral("indicesButton")); };
        steps << [this, check, name] {
            return until([this, check] { return item(check) != nullptr; }, 100,
                         QStringLiteral("no %1 on the index generator").arg(name));
        };
        pause(3);
        steps << [this, check] {
            layersBefore = project()->layersModel()->rowCount();
            QQuickItem* list = item(QStringLiteral("indexGeneratorIndices"));
            const auto boxes = list ? list->childItems() : QList<QQuickItem*>();
            for (QQuickItem* box : boxes)
                if (box->objectName().startsWith(QStringLiteral("indexCheck_"))
                    && box->property("checked").toBool() != (box->objectName() == check))
                    if (!click(box->objectName()))
                        return false;
            return true;
        };
        pause(3);
        steps << [this] { return click(QStringLiteral("generateIndicesButton")); };
        steps << [this, name] {
            return until([this] {
                return project()->layersModel()->rowCount() == layersBefore + 1
                       && project()->projectState() == application::ProjectState::DEFAULT;
            }, 1200, QStringLiteral("the generator made no %1 layer").arg(name));
        };
        pause(10);
        steps << [this] {
            AbstractLayer* index = project()->selectedLayer();
            appendProbeRecord(QStringLiteral("indexLayer|%1").arg(index ? index->displayName() : QStringLiteral("none")));
            return true;
        };
    }

    using Step = std::function<bool()>;

    void tick()
    {
        // A step's keys process the window's events after each press and release (QTest does),
        // and the timer may fire among them, above all on a loaded machine: a tick started then
        // would run the same step again while its first keys are half given, and once that step
        // ends, the outer one's end would pass over the next step. Steps run one at a time.
        if (inTick)
            return;
        const QScopedValueRollback<bool> running(inTick, true);
        if (++ticks > 3000) {
            appendProbeRecord(QStringLiteral("timeout|step %1").arg(index));
            end(2);
            return;
        }
        while (index < steps.size()) {
            if (!steps[index]())
                return;
            ++index;
            waited = 0;
        }
    }
    void end(int code)
    {
        timer.stop();
        finishProbe(code);
    }
    bool until(const std::function<bool()>& condition, int limit, const QString& what)
    {
        if (condition())
            return true;
        if (++waited < limit)
            return false;
        appendProbeRecord(QStringLiteral("failed|") + what + QStringLiteral("|") + where());
        grab(failureShot);
        end(3);
        return false;
    }
    // Lets the window settle for a number of ticks.
    void pause(int count) { steps << [this, count] { return ++waited > count; }; }
    // A step that records "key|" and what `what` reads off the window then.
    void record(const QString& key, const std::function<QString()>& what)
    {
        steps << [key, what] {
            appendProbeRecord(key + QStringLiteral("|") + what());
            return true;
        };
    }
    // A click on the map at fractions of its width and height, then a short settling.
    void clickMap(double across, double down)
    {
        steps << [this, across, down] {
            const QPointF point = at(item(QStringLiteral("projectMap")), across, down);
            mouse(QEvent::MouseButtonPress, point, Qt::LeftButton);
            mouse(QEvent::MouseButtonRelease, point, Qt::NoButton);
            return true;
        };
        pause(6);
    }
    // The window as large as the user makes it: TILLORA_PROBE_WINDOW_SIZE ("<width>x<height>"),
    // when set; then the layout settles.
    void useAskedWindowSize()
    {
        steps << [this] {
            const QStringList size = env("TILLORA_PROBE_WINDOW_SIZE").split(QLatin1Char('x'));
            if (size.size() == 2 && (probeWindow()->width() != size[0].toInt() || probeWindow()->height() != size[1].toInt()))
                probeWindow()->resize(size[0].toInt(), size[1].toInt());
            return true;
        };
        pause(15);
    }
    // An area drawn with the annotation tool as a user draws it: the tool, its area choice and
    // four corners clicked around the middle of the map (not yet accepted).
    void drawSquareArea()
    {
        steps << [this] { return click(QStringLiteral("geometryTool")); };
        pause(3);
        steps << [this] { return click(QStringLiteral("areaChoice")); };
        pause(5);
        clickMap(0.40, 0.40);
        clickMap(0.60, 0.40);
        clickMap(0.60, 0.60);
        clickMap(0.40, 0.60);
    }
    // Steps that wait for the tab of that name, click it and wait for an item it shows, each wait
    // for at most `limit` ticks.
    void openTab(const QString& tab, const QString& shown, int limit, const QString& what)
    {
        steps << [this, tab, limit, what] {
            return until([this, tab] { return item(tab) != nullptr; }, limit, QStringLiteral("no tab: ") + what);
        };
        steps << [this, tab] { return click(tab); };
        steps << [this, shown, limit, what] {
            return until([this, shown] { return item(shown) != nullptr; }, limit, QStringLiteral("nothing shown in the tab: ") + what);
        };
    }

    // Items of the window, popups (above the content item) included.
    QQuickItem* item(const QString& name) const
    {
        QQuickWindow* window = probeWindow();
        if (!window)
            return nullptr;
        QQuickItem* top = window->contentItem()->parentItem() ? window->contentItem()->parentItem() : window->contentItem();
        QList<QQuickItem*> found;
        collect(top, name, found);
        // Of several (the two maps' overlays), the one on screen.
        const QRectF screen(0, 0, window->width(), window->height());
        for (QQuickItem* candidate : std::as_const(found))
            if (screen.contains(at(candidate)))
                return candidate;
        return found.isEmpty() ? nullptr : found.first();
    }
    static void collect(QQuickItem* from, const QString& name, QList<QQuickItem*>& found)
    {
        if (!from || !from->isVisible())
            return;
        if (from->objectName() == name)
            found << from;
        const QList<QQuickItem*> children = from->childItems();
        for (QQuickItem* child : children)
            collect(child, name, found);
    }
    // The layer list's row that shows that name.
    QQuickItem* layerRowNamed(const QString& name) const
    {
        QQuickWindow* window = probeWindow();
        if (!window)
            return nullptr;
        QList<QQuickItem*> rows;
        collect(window->contentItem(), QStringLiteral("layerRow"), rows);
        for (QQuickItem* row : std::as_const(rows)) {
            QList<QQuickItem*> names;
            collect(row, QStringLiteral("layerRowName"), names);
            if (!names.isEmpty() && names.first()->property("text").toString() == name)
                return row;
        }
        return nullptr;
    }
    QString text(const QString& name) const
    {
        QQuickItem* found = item(name);
        return found ? found->property("text").toString() : QStringLiteral("none");
    }
    bool enabled(const QString& name) const
    {
        QQuickItem* found = item(name);
        return found && found->isEnabled();
    }
    void grab(const QString& name)
    {
        const QString folder = env("TILLORA_SCREENSHOT_DIR");
        if (QQuickWindow* window = probeWindow(); window && !folder.isEmpty())
            window->grabWindow().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
    }

    // Mouse and keys, as the window's own events.
    void mouse(QEvent::Type type, const QPointF& at, Qt::MouseButtons buttons)
    {
        QQuickWindow* window = probeWindow();
        QMouseEvent event(type, at, window->mapToGlobal(at), Qt::LeftButton, buttons, Qt::NoModifier);
        QCoreApplication::sendEvent(window, &event);
    }
    QPointF at(QQuickItem* target, double across = 0.5, double down = 0.5) const
    {
        return target->mapToScene(QPointF(target->width() * across, target->height() * down));
    }
    // Clicks the visible, enabled item of that name; records the failure otherwise.
    bool click(const QString& name, double across = 0.5) { return click(item(name), name, across); }
    // Clicks that item (one found by its text, say); `name` is for the record of a failure.
    bool click(QQuickItem* target, const QString& name, double across = 0.5)
    {
        if (!target || !target->isEnabled()) {
            appendProbeRecord(QStringLiteral("failed|cannot click ") + name + QStringLiteral("|") + where());
            grab(failureShot);
            end(4);
            return false;
        }
        const QPointF point = at(target, across);
        if (!QRectF(0, 0, probeWindow()->width(), probeWindow()->height()).contains(point)) {
            appendProbeRecord(QStringLiteral("failed|") + name + QStringLiteral(" is outside the window"));
            end(4);
            return false;
        }
        mouse(QEvent::MouseButtonPress, point, Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, point, Qt::NoButton);
        return true;
    }
    // Clicks the option of that text in the notification shown; false while there is none.
    bool answer(const QString& option)
    {
        QQuickItem* row = item(QStringLiteral("buttonRow"));
        for (QQuickItem* button : row ? row->childItems() : QList<QQuickItem*>())
            if (button->isVisible() && button->property("text").toString().compare(option, Qt::CaseInsensitive) == 0)
                return click(button, option);
        return false;
    }
    // The notification's option of that text, clicked once it shows.
    bool answerWhenShown(const QString& option)
    {
        return until([this, option] { return answer(option); }, 100, QStringLiteral("no option ") + option);
    }
    // The workspace mode of the open project, by its name ("none" without a project).
    QString state() const
    {
        return project() ? QString::fromLatin1(QMetaEnum::fromType<application::ProjectState>().valueToKey(
                               static_cast<int>(project()->projectState())))
                         : QStringLiteral("none");
    }
    // Scrolls the page under the item with the mouse wheel until the item is inside the window;
    // one wheel turn a tick.
    bool reveal(const QString& name)
    {
        QQuickWindow* window = probeWindow();
        QQuickItem* target = item(name);
        if (!window || !target)
            return until([] { return false; }, 50, QStringLiteral("nothing to scroll to: ") + name);
        const QRectF box = target->mapRectToScene(QRectF(0, 0, target->width(), target->height()));
        if (box.top() >= 0 && box.bottom() <= window->height())
            return true;
        const QPointF point(box.center().x(), window->height() / 2.0);
        QWheelEvent wheel(point, window->mapToGlobal(point), QPoint(), QPoint(0, box.bottom() > window->height() ? -120 : 120),
                          Qt::NoButton, Qt::NoModifier, Qt::NoScrollPhase, false);
        QCoreApplication::sendEvent(window, &wheel);
        return until([] { return false; }, 40, QStringLiteral("could not scroll to ") + name);
    }
    // Drags a slider's handle from one share of its width to another.
    bool drag(const QString& name, double from, double to)
    {
        QQuickItem* target = item(name);
        if (!target || !target->isEnabled())
            return click(name);
        mouse(QEvent::MouseButtonPress, at(target, from), Qt::LeftButton);
        for (int i = 1; i <= 5; ++i)
            mouse(QEvent::MouseMove, at(target, from + (to - from) * i / 5.0), Qt::LeftButton);
        mouse(QEvent::MouseButtonRelease, at(target, to), Qt::NoButton);
        return true;
    }
    // Keys go to the active window; a program beside this one on the same display can take the
    // activation, as another window can from a user, who clicks back first.
    void activate()
    {
        if (QQuickWindow* window = probeWindow(); window && !window->isActive()) {
            window->requestActivate();
            // Without a window manager the activation may never be reported; the events go to the
            // window all the same, so a window that stays inactive is no failure here.
            (void)QTest::qWaitForWindowActive(window, 2000);
        }
    }
    void key(int code, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        activate();
        QTest::keyClick(probeWindow(), static_cast<Qt::Key>(code), modifiers);
    }
    // Replaces the text of a box: a click into it, all selected, the new text typed, Enter.
    bool type(const QString& name, const QString& value)
    {
        if (!click(name))
            return false;
        key(Qt::Key_A, Qt::ControlModifier);
        for (const QChar character : value) {
            activate();
            QTest::keyClick(probeWindow(), character.toLatin1());
        }
        key(Qt::Key_Return);
        return true;
    }
    // Chooses an entry of a drop-down with the keys: opened by a click, moved with the arrows.
    bool choose(const QString& name, int row)
    {
        QQuickItem* box = item(name);
        if (!box)
            return click(name);
        if (box->property("currentIndex").toInt() == row)
            return true;
        // A list left open by a try whose keys went elsewhere closes first; the next tick tries again.
        if (auto* popup = box->property("popup").value<QObject*>(); popup && popup->property("visible").toBool()) {
            key(Qt::Key_Escape);
            return false;
        }
        const int current = box->property("currentIndex").toInt();
        if (!click(name))
            return false;
        for (int i = current; i < row; ++i)
            key(Qt::Key_Down);
        for (int i = current; i > row; --i)
            key(Qt::Key_Up);
        key(Qt::Key_Return);
        return box->property("currentIndex").toInt() == row;
    }

    QList<Step> steps;
    bool inTick = false;
    QTimer timer;
    int index = 0;
    int ticks = 0;
    int waited = 0;
    int layersBefore = 0;
    QString failureShot = QStringLiteral("walk_failed");
};
