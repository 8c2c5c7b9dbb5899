// Annotations picked on the map with the mouse: the stored project's area "Yard", line "Fence"
// and point "Well" on the plain map. A click on the area's outline selects the area, a click
// inside it (away from its outline) changes nothing, a click on the line selects the line, a
// click on the point's marker selects the point, and a double click on the line opens it for
// editing in the annotate mode. Each step records the selected annotation, the project's mode
// and the annotation back end's state.
#include "ProbeScripts.h"
#include "ProbeWalk.h"

#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/AnnotationModel.h"

#include <QGeoCoordinate>
#include <QMetaEnum>
#include <QQuickItem>

#include <cmath>

namespace {

// Where the test's annotation file puts the shapes.
const QGeoCoordinate kFenceStart(46.84250, -91.99400);
const QGeoCoordinate kFenceBend(46.84250, -91.99380);
const QGeoCoordinate kYardSouthWest(46.84236, -91.99425);
const QGeoCoordinate kYardSouthEast(46.84236, -91.99415);
const QGeoCoordinate kYardNorthEast(46.84244, -91.99415);

class AnnotationPickWalk : public ProbeWalk {
public:
    AnnotationPickWalk()
    {
        failureShot = QStringLiteral("annotation_pick_failed");
        build();
        startWalk();
    }

private:
    AnnotationBackend* backend() const { return project() ? project()->annotationBackend() : nullptr; }
    QString selected() const
    {
        AnnotationModel* model = backend() ? backend()->annotationModel() : nullptr;
        AnnotationItem* item = model ? model->selectedItem() : nullptr;
        return item ? item->displayName() : QStringLiteral("none");
    }
    QString edited() const
    {
        EditableAnnotationItem* item = backend() ? backend()->editableAnnotation() : nullptr;
        return item ? item->displayName() : QStringLiteral("none");
    }
    QString annotationState() const
    {
        return backend() ? QString::fromLatin1(QMetaEnum::fromType<application::AnnotationState>().valueToKey(
                               static_cast<int>(backend()->annotationState())))
                         : QStringLiteral("none");
    }
    // Where the map draws a coordinate, in window coordinates.
    QPointF onScreen(const QGeoCoordinate& where) const
    {
        QQuickItem* map = item(QStringLiteral("projectMap"));
        QPointF point;
        QMetaObject::invokeMethod(map, "fromCoordinate", Q_RETURN_ARG(QPointF, point), Q_ARG(QGeoCoordinate, where),
                                  Q_ARG(bool, false));
        return map->mapToScene(point);
    }
    QPointF halfway(const QGeoCoordinate& a, const QGeoCoordinate& b) const { return (onScreen(a) + onScreen(b)) / 2.0; }
    // The point's marker dot on the window.
    QPointF pointMarker() const
    {
        QList<QQuickItem*> found;
        collect(probeWindow()->contentItem(), QStringLiteral("annotationPoint"), found);
        QQuickItem* dot = found.isEmpty() ? nullptr : found.first()->property("sourceItem").value<QQuickItem*>();
        return dot ? dot->mapToScene(QPointF(dot->width() / 2, dot->height() / 2)) : QPointF(-1, -1);
    }
    int shown(const char* name) const
    {
        QList<QQuickItem*> found;
        collect(probeWindow()->contentItem(), QString::fromLatin1(name), found);
        return int(found.size());
    }
    void recordState(const QString& key)
    {
        record(key, [this] { return selected() + QLatin1Char('|') + state() + QLatin1Char('|') + annotationState(); });
    }
    void clickAt(const std::function<QPointF()>& where)
    {
        steps << [this, where] {
            const QPointF point = where();
            mouse(QEvent::MouseButtonPress, point, Qt::LeftButton);
            mouse(QEvent::MouseButtonRelease, point, Qt::NoButton);
            return true;
        };
        pause(10);
    }
    // Waits until the selection names that annotation.
    void selects(const QString& name, const QString& what)
    {
        steps << [this, name, what] {
            return until([this, name] { return selected() == name; }, 100, what);
        };
    }

    void build()
    {
        waitForProjectView();
        showAnnotations();
        steps << [this] {
            return until([this] {
                return shown("annotationArea") == 1 && shown("annotationLine") == 1 && shown("annotationPoint") == 1;
            }, 300, QStringLiteral("the area, the line and the point never showed"));
        };
        pause(15);
        record(QStringLiteral("areaPixels"), [this] {
            const QPointF a = onScreen(kYardSouthWest);
            const QPointF b = onScreen(kYardNorthEast);
            return QStringLiteral("%1x%2").arg(int(std::abs(b.x() - a.x()))).arg(int(std::abs(b.y() - a.y())));
        });
        recordState(QStringLiteral("before"));
        steps << [this] {
            grab(QStringLiteral("annotation_pick_shown"));
            return true;
        };
        // Two pixels inside the area's southern edge.
        clickAt([this] { return halfway(kYardSouthWest, kYardSouthEast) + QPointF(0, -2); });
        selects(QStringLiteral("Yard"), QStringLiteral("a click on the area's outline selected nothing"));
        recordState(QStringLiteral("outline"));
        // Inside the area, away from its outline: no hit.
        clickAt([this] { return halfway(kYardSouthWest, kYardNorthEast); });
        recordState(QStringLiteral("inside"));
        // Two pixels beside the line's first stretch.
        clickAt([this] { return halfway(kFenceStart, kFenceBend) + QPointF(0, 2); });
        selects(QStringLiteral("Fence"), QStringLiteral("a click on the line selected nothing"));
        recordState(QStringLiteral("line"));
        clickAt([this] { return pointMarker() + QPointF(1, 1); });
        selects(QStringLiteral("Well"), QStringLiteral("a click on the point selected nothing"));
        recordState(QStringLiteral("point"));
        steps << [this] {
            grab(QStringLiteral("annotation_pick_point"));
            const QPoint at = halfway(kFenceStart, kFenceBend).toPoint();
            mouse(QEvent::MouseButtonPress, at, Qt::LeftButton);
            mouse(QEvent::MouseButtonRelease, at, Qt::NoButton);
            QTest::mouseDClick(probeWindow(), Qt::LeftButton, Qt::NoModifier, at);
            return true;
        };
        steps << [this] {
            return until([this] { return edited() != QStringLiteral("none"); }, 100,
                         QStringLiteral("a double click on the line opened no editor"));
        };
        pause(10);
        record(QStringLiteral("doubleClicked"), [this] {
            return edited() + QLatin1Char('|') + state() + QLatin1Char('|') + annotationState();
        });
        steps << [this] {
            grab(QStringLiteral("annotation_pick_editing"));
            end(0);
            return true;
        };
    }
};

const ProbeScriptRegistration annotationPickWalk({"test::annotationPick",
                                                  "select an area, a line and a point by clicks on the map",
                                                  [] { new AnnotationPickWalk(); }});

} // namespace
