// What the window says of services the installation has no address for, read as a user finds
// it with clicks only: the project map once its basemap tiles are in, the field-report button of the selected layer and the line under it (the
// layer settings scrolled to their end with the wheel), the satellite panel opened from the layer
// list, then (the project closed) the dashboard's Settings with its Basemap row and the Basemap
// page.
#include "ProbeScripts.h"
#include "ProbeWalk.h"

#include "kwmapview/MapView.h"

namespace {

class UnconfiguredServicesWalk : public ProbeWalk {
public:
    UnconfiguredServicesWalk()
    {
        failureShot = QStringLiteral("unconfigured_services_failed");
        build();
        startWalk();
    }

private:
    void waitFor(const QString& name, const QString& what)
    {
        steps << [this, name, what] { return until([this, name] { return item(name) != nullptr; }, 150, what); };
        pause(3);
    }
    QString checked(const QString& name) const
    {
        QQuickItem* found = item(name);
        return found ? QString::number(found->property("checked").toBool()) : QStringLiteral("none");
    }

    // The item's rectangle in the window.
    QRectF box(const QString& name) const
    {
        QQuickItem* found = item(name);
        return found ? found->mapRectToScene(QRectF(0, 0, found->width(), found->height())) : QRectF();
    }
    // "1" when the two items' rectangles share any area, "0" when not, "none" when one is missing.
    QString meet(const QString& one, const QString& other) const
    {
        const QRectF first = box(one);
        const QRectF second = box(other);
        if (first.isEmpty() || second.isEmpty())
            return QStringLiteral("none");
        return QString::number(first.intersects(second));
    }

    void build()
    {
        useAskedWindowSize();
        waitForProjectView();
        // The project map once every tile in its view has come (or failed): without a basemap
        // address there is none to wait for.
        pause(10);
        steps << [this] {
            auto* map = qobject_cast<MapView*>(item(QStringLiteral("projectMap")));
            return until([map] { return map && map->tilesComplete(); }, 600,
                         QStringLiteral("the project map's tiles never came"));
        };
        pause(5);
        steps << [this] {
            grab(QStringLiteral("project_map"));
            return true;
        };
        waitFor(QStringLiteral("generateFieldReport"), QStringLiteral("no field report button in the layer settings"));
        record(QStringLiteral("fieldReport"), [this] {
            return QString::number(enabled(QStringLiteral("generateFieldReport"))) + QStringLiteral("|")
                   + text(QStringLiteral("fieldReportOfflineNote"));
        });
        // The layer settings scrolled to their end: the note's last line stands inside the window,
        // clear of its bottom edge.
        steps << [this] {
            QQuickItem* page = item(QStringLiteral("layerSettingsPage"));
            if (!page)
                return until([] { return false; }, 1, QStringLiteral("no layer settings page"));
            const QPointF middle = at(page);
            QWheelEvent wheel(middle, probeWindow()->mapToGlobal(middle), QPoint(), QPoint(0, -120), Qt::NoButton,
                              Qt::NoModifier, Qt::NoScrollPhase, false);
            QCoreApplication::sendEvent(probeWindow(), &wheel);
            return ++wheelTurns >= 15;
        };
        pause(10);
        record(QStringLiteral("fieldReportNoteEnd"), [this] {
            const QRectF note = box(QStringLiteral("fieldReportOfflineNote"));
            return QStringLiteral("%1x%2|%3").arg(probeWindow()->width()).arg(probeWindow()->height())
                .arg(note.isEmpty() ? QStringLiteral("none") : QString::number(qRound(probeWindow()->height() - note.bottom())));
        });
        steps << [this] {
            grab(QStringLiteral("field_report_button"));
            return click(QStringLiteral("layersSatelliteButton"));
        };
        waitFor(QStringLiteral("satelliteMainBox"), QStringLiteral("no satellite panel"));
        pause(10);
        // The basemap button stands clear of the panel.
        record(QStringLiteral("satellitePanel"), [this] {
            return meet(QStringLiteral("mapTypeButton"), QStringLiteral("satelliteMainBox"));
        });
        steps << [this] {
            grab(QStringLiteral("satellite_panel"));
            return click(QStringLiteral("satelliteCloseButton"));
        };
        steps << [this] {
            return until([this] { return state() == QStringLiteral("DEFAULT"); }, 150,
                         QStringLiteral("the satellite panel never closed"));
        };
        pause(5);
        steps << [this] { return click(QStringLiteral("closeProjectButton")); };
        waitFor(QStringLiteral("settingsButton"), QStringLiteral("the dashboard never showed"));
        steps << [this] { return click(QStringLiteral("settingsButton")); };
        waitFor(QStringLiteral("basemapRow"), QStringLiteral("no basemap row in the settings"));
        record(QStringLiteral("basemapRow"), [this] {
            QQuickItem* row = item(QStringLiteral("basemapRow"));
            return row ? row->property("rightText").toString() : QStringLiteral("none");
        });
        steps << [this] { return click(QStringLiteral("basemapRow")); };
        waitFor(QStringLiteral("customBasemapChoice"), QStringLiteral("no basemap page"));
        record(QStringLiteral("basemapPage"), [this] {
            return QString::number(enabled(QStringLiteral("standardBasemapChoice"))) + QStringLiteral("|")
                   + checked(QStringLiteral("standardBasemapChoice")) + QStringLiteral("|")
                   + checked(QStringLiteral("customBasemapChoice")) + QStringLiteral("|")
                   + text(QStringLiteral("standardBasemapMissing"));
        });
        steps << [this] {
            grab(QStringLiteral("basemap_page"));
            end(0);
            return true;
        };
    }

    int wheelTurns = 0;
};

const ProbeScriptRegistration unconfiguredServicesWalk(
    {"test::unconfiguredServices", "read the field report button and the Basemap page without service addresses",
     [] { new UnconfiguredServicesWalk(); }});

} // namespace
