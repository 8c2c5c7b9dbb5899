// The map's measuring tool walked as a user does, with clicks and keys only: the toolbar's
// Measure, three points clicked on the map and the length the map then writes, hidden and shown
// again with the editor's measurement tool; Escape; Measure
// area, four corners clicked and the area written; ACCEPT, which keeps the area as an annotation.
// Each step records the written text beside what the clicked points measure on the map.
#include "ProbeScripts.h"
#include "ProbeWalk.h"

#include "kwproject/entities/Project.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/EditableGeometryItem.h"
#include "kwproject/services/AnnotationBackend.h"
#include "kwproject/services/MeasurementBackend.h"

#include <QGeoCoordinate>
#include <QGeoRectangle>

#include <algorithm>
#include <cmath>

namespace {

using application::GeometryType;
using application::ProjectState;

class MeasurementWalk : public ProbeWalk {
public:
    MeasurementWalk()
    {
        failureShot = QStringLiteral("measure_failed");
        build();
        startWalk();
    }

private:
    MeasurementBackend* backend() const { return project() ? project()->measurementBackend() : nullptr; }
    MeasurementItem* measured() const { return backend() ? backend()->measurementItem() : nullptr; }
    QQuickItem* map() const { return item(QStringLiteral("projectMap")); }

    QRectF sceneRect(QQuickItem* of) const { return of->mapRectToScene(QRectF(0, 0, of->width(), of->height())); }
    QPointF onScreen(const QGeoCoordinate& coordinate) const
    {
        QPointF point;
        QMetaObject::invokeMethod(map(), "fromCoordinate", Q_RETURN_ARG(QPointF, point), Q_ARG(QGeoCoordinate, coordinate),
                                  Q_ARG(bool, false));
        return map()->mapToScene(point);
    }
    QGeoCoordinate underScreen(const QPointF& point) const
    {
        QGeoCoordinate coordinate;
        QMetaObject::invokeMethod(map(), "toCoordinate", Q_RETURN_ARG(QGeoCoordinate, coordinate),
                                  Q_ARG(QPointF, map()->mapFromScene(point)), Q_ARG(bool, false));
        return coordinate;
    }
    // A point of the layer where it shows between the sidebars, as fractions from its top left.
    QPointF openPoint(double across, double down) const
    {
        QRectF open = sceneRect(map());
        if (QQuickItem* left = item(QStringLiteral("leftSidebar")); left && left->width() > 0)
            open.setLeft(std::max(open.left(), sceneRect(left).right()));
        if (QQuickItem* right = item(QStringLiteral("rightSidebar")); right && right->width() > 0)
            open.setRight(std::min(open.right(), sceneRect(right).left()));
        if (AbstractLayer* layer = project()->selectedLayer()) {
            const QGeoRectangle bounds = layer->bounds();
            open = open.intersected(QRectF(onScreen(bounds.topLeft()), onScreen(bounds.bottomRight())).normalized());
        }
        return open.topLeft() + QPointF(across * open.width(), down * open.height());
    }

    // The toolbar button of a measuring kind, until the back end measures that kind.
    void chooseMeasuring(const QString& button, GeometryType type)
    {
        steps << [this, button] { return click(button); };
        steps << [this, type] {
            return until([this, type] {
                return project()->projectState() == ProjectState::MEASURE && backend() && backend()->geometryType() == type
                       && backend()->measurementState() == MeasurementBackend::State::DEFAULT;
            }, 100, QStringLiteral("the measuring tool never started"));
        };
        pause(5);
    }
    // Left clicks at those points of the layer, a pause after each as a user takes.
    void clickPoints(const QList<QPointF>& fractions)
    {
        for (const QPointF& fraction : fractions) {
            steps << [this, fraction] {
                const QPointF point = openPoint(fraction.x(), fraction.y());
                mouse(QEvent::MouseButtonPress, point, Qt::LeftButton);
                mouse(QEvent::MouseButtonRelease, point, Qt::NoButton);
                clicked << point;
                return true;
            };
            pause(6);
        }
    }
    // Records under `key`: the text written on the map, what the clicked points measure on the
    // map (metres of the map's coordinates), their pixels (length or area on screen), the map's
    // zoom level and latitude, and the measured item's own size.
    void readMeasurement(const QString& key, bool area)
    {
        steps << [this] {
            return until([this] { return item(QStringLiteral("measurementText")) != nullptr; }, 50,
                         QStringLiteral("no measurement written on the map"));
        };
        steps << [this, key, area] {
            QList<QGeoCoordinate> points;
            for (const QPointF& point : std::as_const(clicked))
                points << underScreen(point);
            double metres = 0;
            double pixels = 0;
            if (area && points.size() == 4) {
                // The clicks are the corners of a screen rectangle, in order.
                metres = points[0].distanceTo(points[1]) * points[1].distanceTo(points[2]);
                pixels = QLineF(clicked[0], clicked[1]).length() * QLineF(clicked[1], clicked[2]).length();
            } else {
                for (int i = 1; i < points.size(); ++i) {
                    metres += points[i - 1].distanceTo(points[i]);
                    pixels += QLineF(clicked[i - 1], clicked[i]).length();
                }
            }
            appendProbeRecord(QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                                  .arg(key, text(QStringLiteral("measurementText")))
                                  .arg(metres, 0, 'f', 3)
                                  .arg(pixels, 0, 'f', 3)
                                  .arg(map()->property("zoomLevel").toDouble(), 0, 'f', 6)
                                  .arg(points.value(0).latitude(), 0, 'f', 6)
                                  .arg(measured() ? measured()->sizeInMetric() : -1.0, 0, 'f', 3)
                                  .arg(measured() ? measured()->geoPoints().size() : 0));
            grab(key);
            return true;
        };
    }

    void build()
    {
        waitForProjectView();

        // A distance of three points.
        chooseMeasuring(QStringLiteral("measureButton"), GeometryType::LINE);
        clickPoints({{0.3, 0.4}, {0.6, 0.4}, {0.6, 0.7}});
        readMeasurement(QStringLiteral("line"), false);
        steps << [this] {
            appendProbeRecord(QStringLiteral("lineHighlight|%1|%2")
                                  .arg(item(QStringLiteral("measureButton"))->property("highlighted").toBool())
                                  .arg(item(QStringLiteral("measureAreaButton"))->property("highlighted").toBool()));
            return true;
        };
        // The editor's measurement tool hides the written length and shows it again.
        steps << [this] { return click(QStringLiteral("measurementTool")); };
        pause(3);
        steps << [this] {
            hiddenText = item(QStringLiteral("measurementText")) ? QStringLiteral("text") : QStringLiteral("no text");
            return click(QStringLiteral("measurementTool"));
        };
        pause(3);
        steps << [this] {
            appendProbeRecord(QStringLiteral("toggled|%1|%2").arg(hiddenText, text(QStringLiteral("measurementText"))));
            return true;
        };
        // Escape throws the measurement away.
        steps << [this] {
            key(Qt::Key_Escape);
            return true;
        };
        steps << [this] {
            return until([this] { return measured() == nullptr; }, 50, QStringLiteral("Escape kept the measurement"));
        };
        pause(5);
        steps << [this] {
            appendProbeRecord(QStringLiteral("escaped|%1|%2")
                                  .arg(item(QStringLiteral("measurementText")) ? QStringLiteral("text") : QStringLiteral("no text"))
                                  .arg(item(QStringLiteral("measurementEditOverlay")) ? QStringLiteral("editor")
                                                                                       : QStringLiteral("no editor")));
            clicked.clear();
            return true;
        };

        // An area of four corners, kept as an annotation.
        chooseMeasuring(QStringLiteral("measureAreaButton"), GeometryType::POLYGON);
        clickPoints({{0.3, 0.3}, {0.7, 0.3}, {0.7, 0.7}, {0.3, 0.7}});
        readMeasurement(QStringLiteral("area"), true);
        steps << [this] {
            keptArea = measured() ? measured()->sizeInMetric() : -1;
            return click(QStringLiteral("acceptButton"));
        };
        steps << [this] {
            return until([this] { return project()->projectState() == ProjectState::ANNOTATE; }, 100,
                         QStringLiteral("the measurement never became an annotation"));
        };
        pause(10);
        steps << [this] {
            AnnotationBackend* annotations = project()->annotationBackend();
            auto* edited = annotations ? annotations->editableAnnotation() : nullptr;
            GeometryItem* shape = edited ? edited->geometry() : nullptr;
            appendProbeRecord(QStringLiteral("kept|%1|%2|%3|%4")
                                  .arg(int(annotations ? annotations->annotationState() : application::AnnotationState::INVALID))
                                  .arg(shape ? int(shape->type()) : 0)
                                  .arg(shape ? shape->sizeInMetric() : -1.0, 0, 'f', 3)
                                  .arg(keptArea, 0, 'f', 3));
            grab(QStringLiteral("kept"));
            return true;
        };
        // The kept area is on the map while its editor is open.
        record(QStringLiteral("keptShown"), [this] { return item(QStringLiteral("pendingAnnotationShape")) ? QStringLiteral("shown") : QStringLiteral("hidden"); });
        steps << [this] {
            end(0);
            return true;
        };
    }

    QList<QPointF> clicked;
    double keptArea = -1;
    QString hiddenText;
};

const ProbeScriptRegistration measurementWalk({"test::measure", "measure a distance and an area on the map",
                                               [] { new MeasurementWalk(); }});

} // namespace
