// The interface language chosen as a user does, with clicks and keys only: the project's toolbar
// read, the project closed, Settings, Language, "Deutsch" chosen in the list (the page's title
// read while it is still open), back and closed, the project opened again from its card and the
// toolbar read again. A second run of the program reads at its first opening what the first run
// chose.
#include "ProbeScripts.h"
#include "ProbeWalk.h"

namespace {

class LanguageWalk : public ProbeWalk {
public:
    LanguageWalk()
    {
        failureShot = QStringLiteral("language_failed");
        build();
        startWalk();
    }

private:
    void recordToolbar(const QString& key)
    {
        steps << [this, key] {
            appendProbeRecord(key + QStringLiteral("|") + text(QStringLiteral("boundaryButton")) + QStringLiteral("|")
                              + text(QStringLiteral("layersSatelliteButton")));
            return true;
        };
    }
    void waitFor(const QString& name, const QString& what)
    {
        steps << [this, name, what] { return until([this, name] { return item(name) != nullptr; }, 150, what); };
        pause(3);
    }

    void build()
    {
        waitForProjectView();
        recordToolbar(QStringLiteral("before"));
        steps << [this] { return click(QStringLiteral("closeProjectButton")); };
        waitFor(QStringLiteral("settingsButton"), QStringLiteral("the dashboard never showed"));
        steps << [this] { return click(QStringLiteral("settingsButton")); };
        waitFor(QStringLiteral("languageRow"), QStringLiteral("no language row in the settings"));
        steps << [this] { return click(QStringLiteral("languageRow")); };
        waitFor(QStringLiteral("languageCombo"), QStringLiteral("no language list"));
        steps << [this] {
            int row = -1;
            QMetaObject::invokeMethod(item(QStringLiteral("languageCombo")), "find", Q_RETURN_ARG(int, row),
                                      Q_ARG(QString, QStringLiteral("Deutsch")));
            if (row < 0)
                return until([] { return false; }, 1, QStringLiteral("no Deutsch in the language list"));
            german = row;
            return true;
        };
        steps << [this] { return choose(QStringLiteral("languageCombo"), german); };
        pause(3);
        // The language page, still open, already reads in the chosen language.
        record(QStringLiteral("chosen"), [this] {
            QList<QQuickItem*> titles;
            collect(item(QStringLiteral("sidebarSubLevel")), QStringLiteral("sidebarPageTitle"), titles);
            return titles.isEmpty() ? QStringLiteral("none") : titles.first()->property("text").toString();
        });
        steps << [this] { return click(QStringLiteral("sidebarBackButton")); };
        pause(5);
        steps << [this] { return click(QStringLiteral("sidebarCloseButton")); };
        pause(5);
        steps << [this] { return click(QStringLiteral("projectCard")); };
        waitForProjectView();
        recordToolbar(QStringLiteral("after"));
        steps << [this] {
            grab(QStringLiteral("german_toolbar"));
            end(0);
            return true;
        };
    }

    int german = -1;
};

const ProbeScriptRegistration languageWalk({"test::language", "choose German from the dashboard's settings",
                                            [] { new LanguageWalk(); }});

} // namespace
