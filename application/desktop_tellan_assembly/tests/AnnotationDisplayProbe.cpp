// How the map shows a layer's annotations, walked with clicks: an area and a point annotation on
// the orthomosaic, then the Annotations tab's "Show labels" and "Show annotations" switches and the
// layer list's box of the layer, each clicked off and on again; then, compared in a split view
// with an index layer made from it, the orthomosaic's annotations on the other map before and
// after its box is clicked off. Each step records what the map
// then shows: its annotation areas, points and label texts, the state the layer keeps and the
// switches and the box as they are drawn.
#include "ProbeScripts.h"
#include "ProbeWalk.h"

#include "kwproject/entities/Project.h"
#include "kwproject/models/AbstractLayer.h"
#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/AnnotationModel.h"
#include "kwproject/models/EditableGeometryItem.h"
#include "kwproject/services/AnnotationBackend.h"
#include "kwproject/services/LayerItemsController.h"

#include <QGeoCoordinate>
#include <QGeoRectangle>

#include <algorithm>
#include <cmath>

namespace {

using application::GeometryType;
using application::ProjectState;

class AnnotationDisplayWalk : public ProbeWalk {
public:
    AnnotationDisplayWalk()
    {
        failureShot = QStringLiteral("annotation_display_failed");
        build();
        startWalk();
    }

private:
    AnnotationBackend* backend() const { return project() ? project()->annotationBackend() : nullptr; }
    int stored() const
    {
        AnnotationModel* model = backend() ? backend()->annotationModel() : nullptr;
        return model ? model->rowCount() : 0;
    }

    // An annotation of that kind and name around the layer's middle, kept as the user keeps it.
    void addAnnotation(GeometryType type, const QString& name, int before)
    {
        steps << [this, type, name] {
            Project* p = project();
            AnnotationBackend* annotations = p->annotationBackend();
            p->setProjectState(ProjectState::ANNOTATE);
            const QGeoCoordinate c = p->selectedLayer()->bounds().center();
            const double d = 0.00008;
            annotations->addAnnotationStart(type);
            if (type == GeometryType::POINT) {
                annotations->addAnnotation(QGeoCoordinate(c.latitude() + d, c.longitude() + 2 * d));
            } else {
                drawSquareAnnotation(annotations, c, d);
            }
            annotations->editableAnnotation()->setDisplayName(name);
            annotations->editAnnotationFinish();
            return true;
        };
        steps << [this, before] {
            return until([this, before] { return stored() == before + 1 && !backend()->editableAnnotation(); }, 100,
                         QStringLiteral("the annotation was not stored"));
        };
        pause(3);
    }

    // How many visible items of that name the window has.
    int shown(const QString& name) const
    {
        QList<QQuickItem*> found;
        collect(probeWindow()->contentItem(), name, found);
        return int(found.size());
    }
    // Records under `key`: the map's areas, points, label texts (sorted), the layer's display
    // state, the two switches and the layer's box (1 checked, 0 not, - not there; e enabled).
    void readMap(const QString& key)
    {
        pause(6);
        steps << [this, key] {
            QList<QQuickItem*> labels;
            collect(probeWindow()->contentItem(), QStringLiteral("annotationLabelText"), labels);
            QStringList texts;
            for (QQuickItem* each : std::as_const(labels))
                texts << each->property("labelText").toString();
            std::sort(texts.begin(), texts.end());
            const auto state = [this](const QString& name) {
                QQuickItem* found = item(name);
                if (!found)
                    return QStringLiteral("-");
                return QString::number(found->property("checked").toBool()) + (found->isEnabled() ? "e" : "");
            };
            LayerItemsController* controller = project()->selectedLayer()->layerItemsController();
            appendProbeRecord(QStringLiteral("%1|%2|%3|%4|%5|%6|%7|%8")
                                  .arg(key)
                                  .arg(shown(QStringLiteral("annotationArea")))
                                  .arg(shown(QStringLiteral("annotationPoint")))
                                  .arg(texts.join(QLatin1Char(',')))
                                  .arg(controller ? int(controller->annotationDisplayState()) : -1)
                                  .arg(state(QStringLiteral("showAnnotationsSwitch")),
                                       state(QStringLiteral("showAnnotationLabelsSwitch")),
                                       state(QStringLiteral("layerAnnotationsToggle"))));
            grab(QStringLiteral("annotation_display_") + key);
            return true;
        };
    }

    // Records under `key`: each map's layer name, areas and points (left, then right).
    void readSplit(const QString& key)
    {
        pause(6);
        steps << [this, key] {
            QStringList parts{key};
            for (const char* name : {"projectMap", "rightMap"}) {
                QList<QQuickItem*> maps;
                collect(probeWindow()->contentItem(), QString::fromLatin1(name), maps);
                QQuickItem* map = maps.value(0);
                QList<QQuickItem*> areas, points;
                if (map) {
                    collect(map, QStringLiteral("annotationArea"), areas);
                    collect(map, QStringLiteral("annotationPoint"), points);
                }
                parts << QString::number(areas.size()) + QLatin1Char('/') + QString::number(points.size());
            }
            AbstractLayer* right = project()->rightMapSelectedLayer();
            parts << (right ? right->displayName() : QStringLiteral("none"))
                  << (project()->selectedLayer() ? project()->selectedLayer()->displayName() : QStringLiteral("none"));
            appendProbeRecord(parts.join(QLatin1Char('|')));
            grab(QStringLiteral("annotation_display_") + key);
            return true;
        };
    }

    // The split comparison opened from the toolbar and read, then left again.
    void compare(const QString& key)
    {
        steps << [this] { return click(QStringLiteral("compareTool")); };
        pause(3);
        steps << [this] { return click(QStringLiteral("splitChoice")); };
        steps << [this] {
            return until([this] { return item(QStringLiteral("mapSplitter")) != nullptr; }, 100, QStringLiteral("no divider"));
        };
        readSplit(key);
        steps << [this] {
            project()->setProjectState(ProjectState::DEFAULT);
            return true;
        };
        pause(10);
    }

    void build()
    {
        waitForProjectView();
        addAnnotation(GeometryType::POLYGON, QStringLiteral("North field"), 0);
        addAnnotation(GeometryType::POINT, QStringLiteral("Well"), 1);
        steps << [this] {
            project()->setProjectState(ProjectState::DEFAULT);
            return true;
        };
        pause(10);
        openTab(QStringLiteral("layerSettingsTab_2"), QStringLiteral("showAnnotationsSwitch"), 100,
                QStringLiteral("the Annotations tab and its switch"));
        readMap(QStringLiteral("added"));
        // The Annotations tab's list: each row's name, and whether the row gives it room to show
        // whole (1) or squeezes it away (0).
        steps << [this] {
            QList<QQuickItem*> rows;
            collect(probeWindow()->contentItem(), QStringLiteral("annotationRowName"), rows);
            QStringList names;
            for (QQuickItem* row : std::as_const(rows))
                names << row->property("text").toString() + QLatin1Char('=')
                             + QString::number(int(row->isVisible() && row->width() >= row->implicitWidth()));
            names.sort();
            appendProbeRecord(QStringLiteral("annotationRows|") + names.join(QLatin1Char('|')));
            return true;
        };

        // Each click and what the map shows after it; the layer list's box hides and shows the
        // layer's annotations too.
        const std::pair<const char*, const char*> clicks[] = {
            {"showAnnotationLabelsSwitch", "noLabels"},     {"showAnnotationsSwitch", "hidden"},
            {"showAnnotationsSwitch", "shownAgain"},        {"showAnnotationLabelsSwitch", "labelsOffAgain"},
            {"showAnnotationLabelsSwitch", "labelsOnAgain"}, {"layerAnnotationsToggle", "rowOff"},
            {"layerAnnotationsToggle", "rowOn"}};
        for (const auto& [control, key] : clicks) {
            steps << [this, control] { return click(QString::fromLatin1(control)); };
            readMap(QString::fromLatin1(key));
        }

        // The box carries a pin mark just before it, in its row, so that it reads as the
        // annotations' box and not as a second show-on-map box.
        steps << [this] {
            QQuickItem* box = item(QStringLiteral("layerAnnotationsToggle"));
            QQuickItem* mark = item(QStringLiteral("layerAnnotationsMark"));
            const auto scene = [](QQuickItem* each) { return each->mapRectToScene(QRectF(0, 0, each->width(), each->height())); };
            const bool beside = box && mark && scene(mark).right() <= scene(box).left() + 1
                                && scene(box).left() - scene(mark).right() < 12
                                && std::abs(scene(mark).center().y() - scene(box).center().y()) < 4;
            appendProbeRecord(QStringLiteral("annotationsMark|%1|%2|%3")
                                  .arg(mark ? QStringLiteral("shown") : QStringLiteral("none"),
                                       mark && mark->property("status").toInt() == 1 ? QStringLiteral("ready") : QStringLiteral("not loaded"),
                                       beside ? QStringLiteral("beside the box") : QStringLiteral("apart")));
            return true;
        };

        // Compared in a split view with an index layer made from it, the orthomosaic on the other
        // map shows its annotations as its box in the layer list says.
        generateIndexLayer(QStringLiteral("TGI"));
        compare(QStringLiteral("split"));
        // The orthomosaic's box, clicked while the index layer is the selected one.
        steps << [this] { return click(QStringLiteral("layerAnnotationsToggle")); };
        pause(3);
        compare(QStringLiteral("splitRowOff"));
        steps << [this] {
            end(0);
            return true;
        };
    }
};

const ProbeScriptRegistration annotationDisplayWalk({"test::annotationDisplay",
                                                     "show and hide annotations and their labels on the map",
                                                     [] { new AnnotationDisplayWalk(); }});

} // namespace
