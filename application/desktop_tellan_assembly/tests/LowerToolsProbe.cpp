// What a window of the asked size (TILLORA_PROBE_WINDOW_SIZE) shows at its bottom with the
// project's orthomosaic selected, before any scrolling: where the layer settings' field-insights
// note and the map's zoom buttons end, beside the window's height. Records "note|<bottom>|<height>"
// and "zoom|<bottom>|<height>", in window pixels.
#include "ProbeScripts.h"
#include "ProbeWalk.h"

namespace {

class LowerToolsWalk : public ProbeWalk {
public:
    LowerToolsWalk()
    {
        failureShot = QStringLiteral("lower_tools_failed");
        waitForProjectView();
        useAskedWindowSize();
        steps << [this] {
            return until([this] { return item(QStringLiteral("fieldReportOfflineNote")) != nullptr; }, 200,
                         QStringLiteral("the layer settings show no field-insights note"));
        };
        pause(10);
        record(QStringLiteral("note"), [this] { return bottomOf(QStringLiteral("fieldReportOfflineNote")); });
        record(QStringLiteral("zoom"), [this] { return bottomOf(QStringLiteral("mapZoomButtons")); });
        steps << [this] {
            grab(QStringLiteral("lower_tools"));
            end(0);
            return true;
        };
        startWalk();
    }

private:
    QString bottomOf(const QString& name) const
    {
        QQuickItem* found = item(name);
        if (!found)
            return QStringLiteral("none|%1").arg(probeWindow()->height());
        const QRectF box = found->mapRectToScene(QRectF(0, 0, found->width(), found->height()));
        return QStringLiteral("%1|%2").arg(qRound(box.bottom())).arg(probeWindow()->height());
    }
};

const ProbeScriptRegistration lowerToolsWalk({"test::lowerTools", "where the lowest texts and buttons end",
                                              [] { new LowerToolsWalk(); }});

} // namespace
