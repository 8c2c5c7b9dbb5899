// An operation layer's base layer chosen in its layer settings, with clicks and keys only: the
// base it was made over is no layer of the project (the panel says so), a newer orthomosaic of the
// project is picked in its place, then the base is removed. Each step records what the panel
// shows and what the map and the layer then hold.
#include "ProbeWalk.h"

#include "targeted_operations/entities/BaseLayerHandler.h"
#include "../../../domain/targeted_operations/tests/BaseLayerHandlerTestAccess.h"
#include "targeted_operations/entities/OperationLayer.h"

#include "kwimage/GeoTiffImage.h"
#include "kwimage/ImageManager.h"
#include "kwmap/MapImageData.h"

#include <QFileInfo>

#include <type_traits>

namespace {

class BaseLayerWalk : public ProbeWalk {
public:
    BaseLayerWalk()
    {
        failureShot = QStringLiteral("base_layer_failed");
        build();
        startWalk();
    }

private:
    template <typename Layer>
    Layer* layerOf() const
    {
        Project* p = project();
        for (int row = 0; p && p->layersModel() && row < p->layersModel()->rowCount(); ++row)
            if (auto* layer = qobject_cast<Layer*>(p->layersModel()->itemAt(row));
                layer && (std::is_same_v<Layer, OperationLayer> || !qobject_cast<OperationLayer*>(layer)))
                return layer;
        return nullptr;
    }
    OperationLayer* operation() const { return layerOf<OperationLayer>(); }
    ImageLayer* newerFlight() const { return layerOf<ImageLayer>(); }
    QString imageFileOf(const QUuid& id) const
    {
        const auto images = project() ? project()->imageManager() : nullptr;
        const auto image = images ? images->geoTiffImage(id) : nullptr;
        return image ? QFileInfo(image->sourcePath()).fileName() : QStringLiteral("no image");
    }
    QString shown() const
    {
        QQuickItem* box = item(QStringLiteral("baseLayerBox"));
        return (box ? box->property("displayText").toString() + QStringLiteral("|") + box->property("count").toString()
                    : QStringLiteral("no selector|0"))
               + QStringLiteral("|")
               + (item(QStringLiteral("baseLayerNotInProjectText")) ? QStringLiteral("not in project") : QStringLiteral("no warning"));
    }
    // The image settings of the layer settings page: the band composites and the opacity (of the zones).
    QString imageSettings() const
    {
        return QStringList({item(QStringLiteral("layerCompositeSettings")) ? QStringLiteral("composites") : QStringLiteral("no composites"),
                            item(QStringLiteral("layerOpacitySlider")) ? QStringLiteral("opacity") : QStringLiteral("no opacity")})
            .join(QLatin1Char('|'));
    }
    // The operation layer's image file, its image type, whether the map shows its image, whether
    // it is the selected layer and whether its zone grid kept its georeference.
    QString held() const
    {
        OperationLayer* layer = operation();
        if (!layer)
            return QStringLiteral("no operation layer");
        return QStringList({imageFileOf(layer->id()), QString::number(int(layer->imageLayerType())),
                            layer->mapImageData()->visible() ? QStringLiteral("drawn") : QStringLiteral("hidden"),
                            project()->selectedLayer() == layer ? QStringLiteral("selected") : QStringLiteral("not selected"),
                            layer->record().targetedOperationsSettings().geoImageInfo().wkt().isEmpty() ? QStringLiteral("no grid georeference")
                                                                                                        : QStringLiteral("grid georeference")})
            .join(QLatin1Char('|'));
    }

    // Picks that row of the base layer selector with the keys, once: a new base selects its layer
    // for a moment, which takes the selector off the page until the operation layer is back.
    void pickBase(int row)
    {
        steps << [this] { return click(QStringLiteral("baseLayerBox")); };
        pause(3);
        steps << [this, row] {
            QQuickItem* box = item(QStringLiteral("baseLayerBox"));
            const int current = box ? box->property("currentIndex").toInt() : 0;
            for (int i = current; i < row; ++i)
                key(Qt::Key_Down);
            for (int i = current; i > row; --i)
                key(Qt::Key_Up);
            key(Qt::Key_Return);
            return true;
        };
    }

    void build()
    {
        waitForProjectView();
        useAskedWindowSize();
        steps << [this] {
            return until([this] { return layerRowNamed(QStringLiteral("Prescription")) != nullptr; }, 300,
                         QStringLiteral("no row of the operation layer"));
        };
        steps << [this] { return click(layerRowNamed(QStringLiteral("Prescription")), QStringLiteral("the operation layer's row")); };
        openTab(QStringLiteral("layerSettingsTab_8"), QStringLiteral("baseLayerBox"), 300, QStringLiteral("the base layer tab"));
        pause(5);
        record(QStringLiteral("opened"), [this] { return shown(); });
        record(QStringLiteral("openedHeld"), [this] { return held(); });
        record(QStringLiteral("openedImageSettings"), [this] { return imageSettings(); });
        record(QStringLiteral("newerFlight"), [this] {
            ImageLayer* ortho = newerFlight();
            return ortho ? imageFileOf(ortho->id()) : QStringLiteral("no orthomosaic");
        });
        steps << [this] {
            grab(QStringLiteral("base_layer_foreign"));
            return true;
        };

        // The newer orthomosaic as the base: the operation layer is drawn over its image.
        pickBase(2);
        steps << [this] {
            return until(
                [this] {
                    OperationLayer* layer = operation();
                    Workflow* running = layer ? BaseLayerHandlerTestAccess::switchWorkflow(*layer->baseLayerHandler()) : nullptr;
                    return running && project()->selectedLayer() == layer && layer->mapImageData()->visible()
                           && item(QStringLiteral("baseLayerBox"))
                           && item(QStringLiteral("baseLayerBox"))->property("displayText").toString() == QStringLiteral("Newer flight");
                },
                600, QStringLiteral("the newer flight never became the base"));
        };
        pause(5);
        record(QStringLiteral("switched"), [this] { return shown(); });
        record(QStringLiteral("switchedHeld"), [this] { return held(); });
        record(QStringLiteral("switchedImageSettings"), [this] { return imageSettings(); });
        steps << [this] {
            grab(QStringLiteral("base_layer_switched"));
            return true;
        };

        // No base layer: the map drops the operation layer's image.
        pickBase(0);
        steps << [this] {
            return until([this] { return operation() && !operation()->hasImage(); }, 300, QStringLiteral("the base was not removed"));
        };
        pause(5);
        record(QStringLiteral("removed"), [this] { return shown(); });
        record(QStringLiteral("removedHeld"), [this] { return held(); });
        record(QStringLiteral("removedImageSettings"), [this] { return imageSettings(); });
        record(QStringLiteral("removedStored"), [this] {
            OperationLayer* layer = operation();
            return layer ? QString::number(layer->record().imageType()) : QStringLiteral("no operation layer");
        });
        steps << [this] {
            grab(QStringLiteral("base_layer_removed"));
            end(0);
            return true;
        };
    }
};

const ProbeScriptRegistration baseLayerWalk({"test::baseLayer", "choose and remove an operation layer's base layer",
                                             [] { new BaseLayerWalk(); }});

} // namespace
