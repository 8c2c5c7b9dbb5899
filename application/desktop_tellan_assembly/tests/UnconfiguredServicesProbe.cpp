// What the window says of services the installation has no address for, read as a user finds
// it with clicks only: the field-report button of the selected layer and the line under it, then
// (the project closed) the dashboard's Settings with its Basemap row and the Basemap page.
#include "ProbeScripts.h"
#include "ProbeWalk.h"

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

    void build()
    {
        waitForProjectView();
        waitFor(QStringLiteral("generateFieldReport"), QStringLiteral("no field report button in the layer settings"));
        record(QStringLiteral("fieldReport"), [this] {
            return QString::number(enabled(QStringLiteral("generateFieldReport"))) + QStringLiteral("|")
                   + text(QStringLiteral("fieldReportOfflineNote"));
        });
        steps << [this] {
            grab(QStringLiteral("field_report_button"));
            return click(QStringLiteral("closeProjectButton"));
        };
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
};

const ProbeScriptRegistration unconfiguredServicesWalk(
    {"test::unconfiguredServices", "read the field report button and the Basemap page without service addresses",
     [] { new UnconfiguredServicesWalk(); }});

} // namespace
