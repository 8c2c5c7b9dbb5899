// A place searched on the map as a user searches it: the Search button, a place name typed into
// the box, and the results the configured geocoding service gave. Records the names listed.
#include "ProbeScripts.h"
#include "ProbeWalk.h"

namespace {

class PlaceSearchWalk : public ProbeWalk {
public:
    PlaceSearchWalk()
    {
        failureShot = QStringLiteral("place_search_failed");
        build();
        startWalk();
    }

private:
    QString results() const
    {
        QQuickWindow* window = probeWindow();
        QList<QQuickItem*> found;
        if (window)
            collect(window->contentItem(), QStringLiteral("searchResult"), found);
        QStringList names;
        for (QQuickItem* each : std::as_const(found))
            names << each->property("text").toString();
        return names.join(QLatin1Char(','));
    }

    void build()
    {
        waitForProjectView();
        steps << [this] { return click(QStringLiteral("searchTool")); };
        pause(3);
        steps << [this] { return click(QStringLiteral("searchField")); };
        pause(2);
        steps << [this] {
            for (const QChar character : QStringLiteral("Hamlet")) {
                activate();
                QTest::keyClick(probeWindow(), character.toLatin1());
            }
            return true;
        };
        steps << [this] {
            return until([this] { return !results().isEmpty(); }, 150, QStringLiteral("no search result listed"));
        };
        record(QStringLiteral("results"), [this] { return results(); });
        steps << [this] {
            end(0);
            return true;
        };
    }
};

const ProbeScriptRegistration placeSearchWalk({"test::placeSearch", "search a place on the map",
                                               [] { new PlaceSearchWalk(); }});

} // namespace
