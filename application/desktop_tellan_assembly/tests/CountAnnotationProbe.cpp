// A count annotation drawn as a user draws it: the annotation tool's "Count", three points clicked
// on the map; where its tool bar stands then (over its topmost point, not at the map's corner),
// and after the map is dragged; then Return, which keeps the points as the bar's ACCEPT does.
#include "ProbeScripts.h"
#include "ProbeWalk.h"

#include "kwproject/entities/Project.h"
#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/AnnotationModel.h"
#include "kwproject/models/GeometryItem.h"
#include "kwproject/services/AnnotationBackend.h"

namespace {

// The constructor queues every step first and only then starts the walk. The queued lambdas
// capture this, so the object has to outlive the last step.
class CountAnnotationWalk : public ProbeWalk {
public:
    CountAnnotationWalk()
    {
        failureShot = QStringLiteral("count_annotation_failed");
        build();
        startWalk();
    }

private:
    // The tool choices share one object name, so they are told apart by their text. Null means
    // that no choice reading "Count" is there yet, which the step after the tool click polls for.
    QQuickItem* countChoice() const
    {
        QList<QQuickItem*> choices;
        collect(probeWindow()->contentItem(), QStringLiteral("toolChoice"), choices);
        for (QQuickItem* choice : std::as_const(choices))
            if (choice->property("text").toString() == QLatin1String("Count"))
                return choice;
        return nullptr;
    }
    // The tool bar's top left in the map's pixels, and a drawn point's.
    QString barPlace() const
    {
        // The bar and the map are both required, otherwise the answer is "none". A missing point
        // alone still gives the bar's corner, with -1,-1 in the point's place.
        QQuickItem* bar = item(QStringLiteral("editingTools"));
        QQuickItem* map = item(QStringLiteral("projectMap"));
        if (!bar || !map)
            return QStringLiteral("none");
        const QPointF corner = map->mapFromItem(bar, QPointF(0, 0));
        QQuickItem* point = item(QStringLiteral("editedPoint"));
        const QPointF dot = point ? map->mapFromItem(point, QPointF(0, 0)) : QPointF(-1, -1);
        // Coordinates are rounded to whole pixels: a bar at (412.4, 300.6) and a point at (430,
        // 340) give "412,301|430,340".
        return QStringLiteral("%1,%2|%3,%4").arg(qRound(corner.x())).arg(qRound(corner.y())).arg(qRound(dot.x())).arg(qRound(dot.y()));
    }
    // Gives -1 when there is no backend, no annotation being edited or no geometry, so that 0 can
    // only mean a geometry without points.
    int points() const
    {
        AnnotationBackend* annotations = project()->annotationBackend();
        const EditableAnnotationItem* edited = annotations ? annotations->editableAnnotation() : nullptr;
        return edited && edited->geometry() ? int(edited->geometry()->geoPoints().size()) : -1;
    }

    void build()
    {
        waitForProjectView();
        steps << [this] { return click(QStringLiteral("geometryTool")); };
        pause(3);
        steps << [this] {
            return until([this] { return countChoice() != nullptr; }, 50, QStringLiteral("no Count choice"));
        };
        steps << [this] { return click(countChoice(), QStringLiteral("Count")); };
        pause(5);
        clickMap(0.45, 0.50);
        // This second click has the smallest y of the three, so the topmost point is neither the
        // first nor the last one drawn. A bar placed by drawing order would stand elsewhere.
        clickMap(0.55, 0.45);
        clickMap(0.50, 0.60);
        // Waiting for the bar as well as the points matters, because barPlace() would record
        // "none" while the bar is missing.
        steps << [this] {
            return until([this] { return points() == 3 && item(QStringLiteral("editingTools")) != nullptr; }, 100,
                         QStringLiteral("the three points or their tool bar never showed"));
        };
        pause(5);
        record(QStringLiteral("counted"), [this] { return QString::number(points()) + QStringLiteral("|") + barPlace(); });
        steps << [this] {
            grab(QStringLiteral("count_bar"));
            // The map dragged 120 pixels left and 80 up with the right button held, as a pan.
            QQuickItem* map = item(QStringLiteral("projectMap"));
            // The drag starts at (0.30, 0.80), away from the three clicked points, so the press
            // does not land on one of them.
            const QPointF from = at(map, 0.30, 0.80);
            const QPointF to = from - QPointF(120, 80);
            mouse(QEvent::MouseButtonPress, from, Qt::LeftButton);
            // Ten equal moves of 12 pixels left and 8 up; the fifth is at 60 and 40, the tenth
            // exactly at the end point, so the release adds no further movement.
            for (int i = 1; i <= 10; ++i)
                mouse(QEvent::MouseMove, from + (to - from) * i / 10.0, Qt::LeftButton);
            mouse(QEvent::MouseButtonRelease, to, Qt::NoButton);
            return true;
        };
        pause(15);
        // Same format as "counted", so the two can be compared. If bar and point both follow the
        // map, "412,301|430,340" becomes "292,221|310,260", and the count stays 3 if the drag drew
        // nothing.
        record(QStringLiteral("panned"), [this] { return QString::number(points()) + QStringLiteral("|") + barPlace(); });
        steps << [this] {
            grab(QStringLiteral("count_bar_panned"));
            key(Qt::Key_Return);
            return true;
        };
        pause(10);
        // Records the annotation state, the number of stored annotations and the points of the
        // first one. A single stored annotation with three points ends in "|1|3", an empty model
        // in "|0|-1".
        record(QStringLiteral("returned"), [this] {
            AnnotationBackend* annotations = project()->annotationBackend();
            AnnotationModel* model = annotations ? annotations->annotationModel() : nullptr;
            const AnnotationItem* stored = model && model->rowCount() > 0
                                               ? qobject_cast<AnnotationItem*>(model->data(model->index(0, 0),
                                                                                          AnnotationModel::AnnotationItemRole)
                                                                                   .value<QObject*>())
                                               : nullptr;
            return QString::number(annotations ? int(annotations->annotationState()) : -2) + QStringLiteral("|")
                   + QString::number(model ? model->rowCount() : -1) + QStringLiteral("|")
                   + QString::number(stored && stored->geometry() ? stored->geometry()->geoPoints().size() : -1);
        });
        steps << [this] {
            end(0);
            return true;
        };
    }
};

// Registered during static initialisation; the walk itself is only created when the registered
// function is called.
const ProbeScriptRegistration countAnnotationWalk({"test::countAnnotation", "draw a count annotation and end it with Return",
                                                   [] { new CountAnnotationWalk(); }});

} // namespace
