// The layers the main map draws together, walked with clicks and drags only. Two walks:
// - test::operationShownUnder: the operation fixture with its surface model also a layer of the
//   project ("Surface"); the surface model selected, the operation layer's box in the layer list
//   unticked and ticked again, the map grabbed each time ("zonesUnticked", "zonesTicked").
// - test::indexOverOrthomosaic: an index layer made from the orthomosaic; the orthomosaic grabbed
//   alone ("ortho"), the index at full opacity ("index"), at 45 % from its layer settings' slider
//   ("indexOver"), then with the orthomosaic's box unticked ("indexAlone").
// - test::annotateThenOtherLayer: the operation fixture with its surface model; an area started on
//   the surface model in annotation mode ("annotating"), then the operation layer's row clicked and
//   the question about the area answered Yes: the workspace is back on the plain map with that
//   layer selected ("otherLayer").
// Each grab goes to TILLORA_SCREENSHOT_DIR; "mapArea|" records the part of the map that the
// sidebars leave free, in window pixels.
#include "ProbeItems.h"
#include "ProbeScripts.h"
#include "ProbeWalk.h"

#include "kwproject/entities/Project.h"
#include "kwproject/services/AnnotationBackend.h"

#include <QMetaEnum>
#include <QQuickItem>
#include <QQuickWindow>

namespace {

class LayerStackWalk : public ProbeWalk {
protected:
    QQuickItem* shownToggleOf(const QString& layer) const
    {
        QList<QQuickItem*> boxes;
        collect(layerRowNamed(layer), QStringLiteral("layerShownToggle"), boxes);
        return boxes.isEmpty() ? nullptr : boxes.first();
    }
    // Steps that click the row's box until it reads `checked`.
    void setShown(const QString& layer, bool checked)
    {
        steps << [this, layer, checked] {
            QQuickItem* box = shownToggleOf(layer);
            if (box && box->property("checked").toBool() == checked)
                return true;
            if (!box || waited % 20 != 0)
                return until([] { return false; }, 200, QStringLiteral("the box of %1 does not change").arg(layer));
            click(box, layer + QStringLiteral(" shown box"));
            return until([] { return false; }, 200, QStringLiteral("the box of %1 does not change").arg(layer));
        };
        pause(25);
    }
    void select(const QString& layer)
    {
        steps << [this, layer] {
            return until([this, layer] { return layerRowNamed(layer) != nullptr; }, 300, QStringLiteral("no row ") + layer);
        };
        steps << [this, layer] { return click(layerRowNamed(layer), layer, 0.6); };
        steps << [this, layer] {
            return until([this, layer] {
                return project() && project()->selectedLayer() && project()->selectedLayer()->displayName() == layer;
            }, 300, QStringLiteral("not selected: ") + layer);
        };
        pause(30);
    }
    // The map between the sidebars that lie over it.
    void recordMapArea()
    {
        record(QStringLiteral("mapArea"), [this] {
            QQuickItem* map = item(QStringLiteral("projectMap"));
            if (!map)
                return QStringLiteral("none");
            QRectF area = map->mapRectToScene(QRectF(0, 0, map->width(), map->height()));
            if (QQuickItem* left = item(QStringLiteral("leftSidebar")))
                area.setLeft(std::max(area.left(), left->mapRectToScene(QRectF(0, 0, left->width(), left->height())).right()));
            if (QQuickItem* right = item(QStringLiteral("rightSidebar")))
                area.setRight(std::min(area.right(), right->mapRectToScene(QRectF(0, 0, right->width(), right->height())).left()));
            return QStringList({QString::number(qRound(area.left())), QString::number(qRound(area.top())),
                                QString::number(qRound(area.width())), QString::number(qRound(area.height()))})
                .join(QLatin1Char('|'));
        });
    }
    void grabAs(const QString& name)
    {
        steps << [this, name] {
            grab(name);
            return true;
        };
    }
    QString visibleCount(const QString& name) const
    {
        QList<QQuickItem*> found;
        if (QQuickWindow* window = probeWindow())
            collect(window->contentItem(), name, found);
        return QString::number(found.size());
    }
};

class OperationShownUnderWalk : public LayerStackWalk {
public:
    OperationShownUnderWalk()
    {
        failureShot = QStringLiteral("operation_shown_under_failed");
        waitForProjectView();
        useAskedWindowSize();
        select(QStringLiteral("Surface"));
        recordMapArea();
        setShown(QStringLiteral("Prescription"), false);
        record(QStringLiteral("untickedZones"), [this] { return visibleCount(QStringLiteral("shownLayerZones")); });
        grabAs(QStringLiteral("zonesUnticked"));
        setShown(QStringLiteral("Prescription"), true);
        steps << [this] {
            return until([this] { return visibleCount(QStringLiteral("shownLayerZones")) != QStringLiteral("0"); }, 300,
                         QStringLiteral("the ticked operation layer's zones are not drawn"));
        };
        pause(30);
        record(QStringLiteral("tickedZones"), [this] {
            return visibleCount(QStringLiteral("shownLayerZones")) + QLatin1Char('|')
                   + (project() && project()->selectedLayer() ? project()->selectedLayer()->displayName() : QStringLiteral("none"));
        });
        grabAs(QStringLiteral("zonesTicked"));
        steps << [this] {
            end(0);
            return false;
        };
        startWalk();
    }
};

class IndexOverOrthomosaicWalk : public LayerStackWalk {
public:
    IndexOverOrthomosaicWalk()
    {
        failureShot = QStringLiteral("index_over_orthomosaic_failed");
        waitForProjectView();
        useAskedWindowSize();
        pause(30);
        recordMapArea();
        grabAs(QStringLiteral("ortho"));
        generateIndexLayer(QStringLiteral("TGI"));
        pause(40);
        grabAs(QStringLiteral("index"));
        steps << [this] {
            return until([this] { return item(QStringLiteral("layerOpacitySlider")) != nullptr; }, 300,
                         QStringLiteral("no opacity slider in the index's layer settings"));
        };
        steps << [this] { return reveal(QStringLiteral("layerOpacitySlider")); };
        pause(5);
        steps << [this] {
            const double share = item(QStringLiteral("layerOpacitySlider"))->property("position").toDouble();
            return drag(QStringLiteral("layerOpacitySlider"), share, 0.45);
        };
        pause(30);
        record(QStringLiteral("opacity"), [this] { return text(QStringLiteral("layerOpacityText")); });
        // The same part of the map as before the slider was revealed.
        recordMapArea();
        grabAs(QStringLiteral("indexOver"));
        setShown(QStringLiteral("Orthomosaic"), false);
        pause(10);
        grabAs(QStringLiteral("indexAlone"));
        steps << [this] {
            end(0);
            return false;
        };
        startWalk();
    }
};

class AnnotateThenOtherLayerWalk : public LayerStackWalk {
public:
    AnnotateThenOtherLayerWalk()
    {
        failureShot = QStringLiteral("annotate_then_other_layer_failed");
        waitForProjectView();
        useAskedWindowSize();
        select(QStringLiteral("Surface"));
        drawSquareArea();
        steps << [this] {
            return until([this] { return project() && project()->projectState() == application::ProjectState::ANNOTATE; }, 300,
                         QStringLiteral("the area tool did not start annotation mode"));
        };
        pause(5);
        record(QStringLiteral("annotating"), [this] { return modeAndLayer(); });
        // The area being drawn is dropped with the mode: the window asks first, Yes goes on.
        steps << [this] { return click(layerRowNamed(QStringLiteral("Prescription")), QStringLiteral("Prescription"), 0.6); };
        steps << [this] {
            return until([this] { return item(QStringLiteral("buttonRow")) != nullptr; }, 300, QStringLiteral("nothing was asked"));
        };
        pause(3);
        steps << [this] { return until([this] { return answer(QStringLiteral("Yes")); }, 100, QStringLiteral("no option Yes")); };
        steps << [this] {
            return until([this] { return project()->projectState() != application::ProjectState::ANNOTATE; }, 300,
                         QStringLiteral("annotation mode stayed on the other layer"));
        };
        pause(10);
        record(QStringLiteral("otherLayer"), [this] {
            const AnnotationBackend* annotations = project()->annotationBackend();
            return modeAndLayer() + QLatin1Char('|')
                   + (annotations && annotations->editableAnnotation() ? QStringLiteral("area kept") : QStringLiteral("no area"));
        });
        steps << [this] {
            end(0);
            return false;
        };
        startWalk();
    }

private:
    QString modeAndLayer() const
    {
        Project* p = project();
        if (!p)
            return QStringLiteral("none");
        return QString::fromLatin1(QMetaEnum::fromType<application::ProjectState>().valueToKey(int(p->projectState())))
               + QLatin1Char('|') + (p->selectedLayer() ? p->selectedLayer()->displayName() : QStringLiteral("none"));
    }
};

const ProbeScriptRegistration operationShownUnderWalk(
    {"test::operationShownUnder", "tick an operation layer while another layer is selected",
     [] { new OperationShownUnderWalk(); }});
const ProbeScriptRegistration annotateThenOtherLayerWalk(
    {"test::annotateThenOtherLayer", "annotation mode ended by selecting another layer",
     [] { new AnnotateThenOtherLayerWalk(); }});
const ProbeScriptRegistration indexOverOrthomosaicWalk(
    {"test::indexOverOrthomosaic", "an index layer at 45 % over its orthomosaic", [] { new IndexOverOrthomosaicWalk(); }});

} // namespace
