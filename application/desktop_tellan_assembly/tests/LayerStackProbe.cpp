// A walk across layers with clicks only:
// - test::annotateThenOtherLayer: the operation fixture with its surface model; an area started on
//   the surface model in annotation mode ("annotating"), then the operation layer's row clicked and
//   the question about the area answered Yes: the workspace is back on the plain map with that
//   layer selected ("otherLayer").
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

const ProbeScriptRegistration annotateThenOtherLayerWalk(
    {"test::annotateThenOtherLayer", "annotation mode ended by selecting another layer",
     [] { new AnnotateThenOtherLayerWalk(); }});

} // namespace
