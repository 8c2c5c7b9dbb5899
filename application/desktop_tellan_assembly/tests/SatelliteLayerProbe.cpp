// A satellite layer's information tab walked with clicks only: the layer's row chosen in the
// layer list, the information tab opened; the tab names the satellite and the processing, credits
// the imagery provider and, for commercial imagery, opens the usage terms from its button.
#include "ProbeWalk.h"

namespace {

// Queues a fixed list of steps in its constructor and then starts them. The lambdas look items up
// when they run, since the rows and tabs they need may not exist while the list is built.
class SatelliteLayerWalk : public ProbeWalk {
public:
    SatelliteLayerWalk()
    {
        failureShot = QStringLiteral("satellite_layer_failed");
        // The steps have to be queued, and failureShot set, before startWalk().
        build();
        startWalk();
    }

private:
    // The values of the information tab's rows, joined by "|".
    QString infoValues() const
    {
        // Without a window the list stays empty and the result is an empty string.
        QQuickWindow* window = probeWindow();
        QList<QQuickItem*> found;
        if (window)
            collect(window->contentItem(), QStringLiteral("layerInfoValue"), found);
        QStringList all;
        for (QQuickItem* each : std::as_const(found))
            all << each->property("text").toString();
        return all.join(QLatin1Char('|'));
    }

    void build()
    {
        waitForProjectView();
        useAskedWindowSize();
        // "Orthomosaic" is the name addFixtureLayers in ShellProbe.cpp gives its first layer, the
        // one it marks as satellite imagery; a second would be "Orthomosaic 2" and stay ordinary.
        steps << [this] {
            return until([this] { return layerRowNamed(QStringLiteral("Orthomosaic")) != nullptr; }, 300,
                         QStringLiteral("no row of the satellite layer"));
        };
        steps << [this] { return click(layerRowNamed(QStringLiteral("Orthomosaic")), QStringLiteral("the satellite layer's row")); };
        openTab(QStringLiteral("layerSettingsTab_4"), QStringLiteral("layerInfoRow"), 300, QStringLiteral("the information tab"));
        pause(5);
        record(QStringLiteral("values"), [this] { return infoValues(); });
        record(QStringLiteral("attribution"), [this] { return text(QStringLiteral("layerSatelliteAttribution")); });
        // A missing button is recorded as "no button", so its absence can be told from an empty
        // label.
        record(QStringLiteral("termsButton"), [this] {
            return item(QStringLiteral("layerSatelliteUsageTerms")) ? text(QStringLiteral("layerSatelliteUsageTerms"))
                                                                    : QStringLiteral("no button");
        });
        steps << [this] {
            grab(QStringLiteral("satellite_layer_info"));
            return true;
        };
        // Read while the list is built, so it decides which steps exist. The match is exact, as in
        // the fixture, which stores provider type 1 for "MAXAR" and 0 for other names; for those
        // no "terms" value is recorded.
        if (env("TILLORA_PROBE_SATELLITE") == QLatin1String("MAXAR")) {
            steps << [this] { return reveal(QStringLiteral("layerSatelliteUsageTerms")); };
            steps << [this] { return click(QStringLiteral("layerSatelliteUsageTerms")); };
            steps << [this] {
                return until([this] { return item(QStringLiteral("usageTermsText")) != nullptr; }, 200,
                             QStringLiteral("the usage terms did not open"));
            };
            // The constant checks nothing itself; the wait queued before it looks for
            // usageTermsText.
            record(QStringLiteral("terms"), [] { return QStringLiteral("shown"); });
            steps << [this] {
                grab(QStringLiteral("satellite_layer_terms"));
                return true;
            };
        }
        steps << [this] {
            end(0);
            return true;
        };
    }
};

// The walk is created only when this lambda is called.
const ProbeScriptRegistration satelliteLayerWalk({"test::satelliteLayer", "read a satellite layer's information tab",
                                                  [] { new SatelliteLayerWalk(); }});

} // namespace
