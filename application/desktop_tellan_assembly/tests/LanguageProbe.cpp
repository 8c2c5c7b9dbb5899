// The interface language chosen as a user does, with clicks and keys only: the project's toolbar
// read, the project closed, Settings, Language, "Deutsch" (or the language TILLORA_PROBE_LANGUAGE
// names) chosen in the list (the page's title read while it is still open), back and closed, the
// project opened again from its card and the toolbar read again. A second run of the program
// reads at its first opening what the first run chose. With TILLORA_PROBE_TRANSLATED_SCREENS set,
// the walk goes on in that language to the Boundaries page's import dialog (the kinds of files it
// offers, as their box shows them) and to a TGI layer's colour switches (whether each text ends
// inside the layer panel).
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
            language = env("TILLORA_PROBE_LANGUAGE");
            if (language.isEmpty())
                language = QStringLiteral("Deutsch");
            int row = -1;
            QMetaObject::invokeMethod(item(QStringLiteral("languageCombo")), "find", Q_RETURN_ARG(int, row),
                                      Q_ARG(QString, language));
            if (row < 0)
                return until([] { return false; }, 1, QStringLiteral("no %1 in the language list").arg(language));
            german = row;
            return true;
        };
        steps << [this] { return choose(QStringLiteral("languageCombo"), german); };
        pause(3);
        // The language page, still open, reads in the language it was opened in: the choice
        // applies when the page is left.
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
            return true;
        };
        if (!env("TILLORA_PROBE_TRANSLATED_SCREENS").isEmpty())
            translatedScreens();
        steps << [this] {
            end(0);
            return true;
        };
    }

    // Whether a text item ends inside the panel `panel` ("inside") or runs past its right edge.
    QString endsInside(QQuickItem* text, QQuickItem* panel) const
    {
        if (!text || !panel)
            return QStringLiteral("none");
        const QRectF shown = text->mapRectToScene(QRectF(0, 0, text->width(), text->height()));
        const QRectF room = panel->mapRectToScene(QRectF(0, 0, panel->width(), panel->height()));
        const double needed = shown.left() + text->property("contentWidth").toDouble()
                              + text->property("leftPadding").toDouble();
        return needed <= room.right() + 0.5 ? QStringLiteral("inside") : QStringLiteral("past the edge");
    }
    void translatedScreens()
    {
        steps << [this] { return click(QStringLiteral("boundaryButton")); };
        waitFor(QStringLiteral("boundaryImportButton"), QStringLiteral("the Boundaries page never showed"));
        steps << [this] { return click(QStringLiteral("boundaryImportButton")); };
        waitFor(QStringLiteral("pathDialogFileType"), QStringLiteral("no import dialog"));
        record(QStringLiteral("importKinds"), [this] {
            QQuickItem* box = item(QStringLiteral("pathDialogFileType"));
            QQuickItem* shown = box->property("contentItem").value<QQuickItem*>();
            return box->property("displayText").toString() + QLatin1Char('|')
                   + (shown && shown->property("truncated").toBool() ? QStringLiteral("cut") : QStringLiteral("whole"));
        });
        steps << [this] {
            grab(QStringLiteral("translated_import_dialog"));
            return click(QStringLiteral("pathDialogCancel"));
        };
        pause(5);
        steps << [this] { return click(QStringLiteral("boundaryButton")); };
        pause(5);
        generateIndexLayer(QStringLiteral("TGI"));
        waitFor(QStringLiteral("colorMapOutOfRangeSwitch"), QStringLiteral("no colour switches for the TGI layer"));
        record(QStringLiteral("colourSwitches"), [this] {
            QStringList ends;
            QQuickItem* panel = item(QStringLiteral("rightSidebar"));
            for (const char* name : {"colorMapEqualizationSwitch", "colorMapOutOfRangeSwitch"}) {
                QQuickItem* control = item(QString::fromLatin1(name));
                QQuickItem* text = control ? control->property("contentItem").value<QQuickItem*>() : nullptr;
                ends << (text ? text->property("text").toString() : QStringLiteral("none")) + QLatin1Char('=')
                            + endsInside(text, panel ? panel : control ? control->parentItem() : nullptr);
            }
            return ends.join(QLatin1Char('|'));
        });
        steps << [this] {
            grab(QStringLiteral("translated_colour_switches"));
            return true;
        };
    }

    int german = -1;
    QString language;
};

const ProbeScriptRegistration languageWalk({"test::language", "choose German from the dashboard's settings",
                                            [] { new LanguageWalk(); }});

} // namespace
