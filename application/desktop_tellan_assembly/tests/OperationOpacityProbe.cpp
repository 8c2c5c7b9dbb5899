// A stored operation layer's opacity set from its layer settings as a user does: the slider
// dragged to about a third, then what the map draws read back (the zone cells' opacity, the
// base layer's picture, the editing palette's own opacity slider). With TILLORA_PROBE_READ_ONLY
// set, the walk only reads them, as the next start shows them.
#include "ProbeItems.h"
#include "ProbeScripts.h"
#include "ProbeWalk.h"

#include <QQuickItem>
#include <QQuickWindow>

namespace {

class OperationOpacityWalk : public ProbeWalk {
public:
    OperationOpacityWalk()
    {
        failureShot = QStringLiteral("operation_opacity_failed");
        build();
        startWalk();
    }

private:
    QString number(const QString& name, const char* property) const
    {
        QQuickItem* found = item(name);
        return found ? QString::number(found->property(property).toDouble(), 'f', 2) : QStringLiteral("none");
    }
    // "<slider text>|<cells' opacity>|<base picture's opacity>|<palette's opacity>".
    QString opacities() const
    {
        return text(QStringLiteral("layerOpacityText")) + QLatin1Char('|') + number(QStringLiteral("topsZoneColours"), "shaderOpacity")
               + QLatin1Char('|') + number(QStringLiteral("selectedLayerImage"), "opacity") + QLatin1Char('|')
               + number(QStringLiteral("topsOpacitySlider"), "value");
    }

    void build()
    {
        waitForProjectView();
        steps << [this] {
            return until([this] { return item(QStringLiteral("topsBrushTool")) != nullptr && item(QStringLiteral("layerOpacitySlider")); },
                         300, QStringLiteral("no editing palette and layer settings on the operation layer"));
        };
        useAskedWindowSize();
        steps << [this] { return reveal(QStringLiteral("layerOpacitySlider")); };
        pause(5);
        record(QStringLiteral("opacityShown"), [this] { return opacities(); });
        if (!env("TILLORA_PROBE_READ_ONLY").isEmpty()) {
            steps << [this] {
                grab(QStringLiteral("operation_opacity_restarted"));
                end(0);
                return false;
            };
            return;
        }
        steps << [this] {
            const double share = item(QStringLiteral("layerOpacitySlider"))->property("position").toDouble();
            return drag(QStringLiteral("layerOpacitySlider"), share, 0.3);
        };
        pause(20);
        record(QStringLiteral("opacityDragged"), [this] { return opacities(); });
        steps << [this] {
            grab(QStringLiteral("operation_opacity_dragged"));
            end(0);
            return false;
        };
    }
};

const ProbeScriptRegistration operationOpacityWalk({"test::operationOpacity",
                                                    "set an operation layer's opacity from its layer settings",
                                                    [] { new OperationOpacityWalk(); }});

} // namespace
