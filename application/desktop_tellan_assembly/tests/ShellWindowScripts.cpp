// Scripts of the workspace probe that drive the shell as a user does, only through the window's
// own input events (clicks on items found by object name or text, key presses): Escape on the
// dashboard, over popups, dialogs, the map's value bubble and unfolded map tools, and in the
// default workspace state; the project's name and description edited from the toolbar; the export
// page beside the map. Each script writes "key|values" lines to TILLORA_PROBE_RECORD and grabs the
// window into TILLORA_SCREENSHOT_DIR. The module registers itself: this file only has to be
// linked into the probe.
#include "ApplicationInitializationService.h"
#include "InitializationTestAccess.h"
#include "ProbeItems.h"

#include "common/interfaces/DomainModuleInterface.h"
#include "kwproject/helpers/MeasurementSystemHelper.h"

#include <QCoreApplication>
#include <QDir>
#include <QDirIterator>
#include <QElapsedTimer>
#include <QMouseEvent>
#include <QPointingDevice>
#include <QFile>
#include <QGuiApplication>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QSet>
#include <QTimer>
#include <QtTest/QTest>

#include <algorithm>
#include <functional>
#include <memory>

namespace {

QString envText(const char* name) { return QString::fromLocal8Bit(qgetenv(name)); }

void writeRecord(const QString& line)
{
    QFile file(envText("TILLORA_PROBE_RECORD"));
    if (file.open(QIODevice::Append))
        file.write(line.toUtf8() + '\n');
}

// Warnings of the program's own QML files and Qt's thread complaints, counted at the end.
QStringList g_warnings;
QtMessageHandler g_chained = nullptr;
void keepWarnings(QtMsgType type, const QMessageLogContext& context, const QString& message)
{
    if (type != QtDebugMsg && type != QtInfoMsg
        && ((message.contains(QLatin1String("qrc:/")) && !message.startsWith(QLatin1String("qrc:/qt-project.org/")))
            || message.contains(QLatin1String("different thread"))))
        g_warnings << message;
    if (g_chained)
        g_chained(type, context, message);
}

// The main window (the splash screen is a window of its own).
QQuickWindow* shownWindow()
{
    for (QWindow* window : QGuiApplication::allWindows())
        if (auto* quick = qobject_cast<QQuickWindow*>(window); quick && quick->isVisible() && quick->inherits("QQuickApplicationWindow"))
            return quick;
    return nullptr;
}

// Whether a popup of that object name is open.
bool popupShown(const QString& name)
{
    QQuickWindow* window = shownWindow();
    if (!window)
        return false;
    for (QObject* found : window->findChildren<QObject*>(name))
        if (found->property("visible").toBool())
            return true;
    return false;
}

bool shownOnScreen(QQuickItem* item)
{
    for (QQuickItem* at = item; at; at = at->parentItem())
        if (!at->isVisible() || at->opacity() <= 0.0)
            return false;
    return item != nullptr;
}

// The first item shown on screen with that object name (popups' items included).
QQuickItem* visibleItem(const QString& name)
{
    QQuickWindow* window = shownWindow();
    if (!window)
        return nullptr;
    std::function<QQuickItem*(QQuickItem*)> find = [&](QQuickItem* at) -> QQuickItem* {
        if (!at->isVisible())
            return nullptr;
        if (at->objectName() == name && shownOnScreen(at))
            return at;
        for (QQuickItem* child : at->childItems())
            if (QQuickItem* found = find(child))
                return found;
        return nullptr;
    };
    return find(window->contentItem());
}

// The first shown item of that object name whose `property` reads `value`.
QQuickItem* visibleItemWith(const QString& name, const char* property, const QString& value)
{
    QQuickWindow* window = shownWindow();
    if (!window)
        return nullptr;
    std::function<QQuickItem*(QQuickItem*)> find = [&](QQuickItem* at) -> QQuickItem* {
        if (!at->isVisible())
            return nullptr;
        if (at->objectName() == name && shownOnScreen(at) && at->property(property).toString() == value)
            return at;
        for (QQuickItem* child : at->childItems())
            if (QQuickItem* found = find(child))
                return found;
        return nullptr;
    };
    return find(window->contentItem());
}

// A mouse event of the system's pointer, stamped with the time it is sent.
void sendMouse(QEvent::Type type, QPoint at, Qt::MouseButton button, Qt::MouseButtons buttons,
               Qt::KeyboardModifiers modifiers = Qt::NoModifier)
{
    QQuickWindow* window = shownWindow();
    static QElapsedTimer clock;
    if (!clock.isValid())
        clock.start();
    QMouseEvent event(type, QPointF(at), QPointF(at), window->mapToGlobal(QPointF(at)), button, buttons, modifiers,
                      QPointingDevice::primaryPointingDevice());
    event.setTimestamp(quint64(clock.elapsed()) + 1000000);
    QGuiApplication::sendEvent(window, &event);
}

QPoint centreOf(QQuickItem* item) { return item->mapToScene(QPointF(item->width() / 2, item->height() / 2)).toPoint(); }

QString rectOf(QQuickItem* item)
{
    if (!item)
        return QStringLiteral("none");
    const QRectF r = item->mapRectToScene(QRectF(0, 0, item->width(), item->height()));
    return QStringLiteral("%1,%2,%3,%4").arg(qRound(r.x())).arg(qRound(r.y())).arg(qRound(r.width())).arg(qRound(r.height()));
}

QObject* appManager()
{
    QQuickWindow* window = shownWindow();
    QQmlContext* context = window ? QQmlEngine::contextForObject(window) : nullptr;
    return context ? context->contextProperty(QStringLiteral("AppManager")).value<QObject*>() : nullptr;
}

QObject* openProject()
{
    QObject* manager = appManager();
    return manager ? manager->property("currentProject").value<QObject*>() : nullptr;
}

bool notificationShown()
{
    QObject* manager = appManager();
    QObject* backend = manager ? manager->property("notificationWindowBackend").value<QObject*>() : nullptr;
    return backend && backend->property("visible").toBool();
}

// Steps run one per tick of 100 ms; a step answers true when done. The run ends with code 0 after
// the last step, or 3 when a wait runs out (the record says which).
class Script : public QObject {
public:
    using Step = std::function<bool()>;
    explicit Script(QObject* parent) : QObject(parent)
    {
        m_timer.setInterval(100);
        connect(&m_timer, &QTimer::timeout, this, [this] { tick(); });
        m_timer.start();
    }
    void add(Step step) { m_steps << std::move(step); }
    void pause(int ticks) { add([this, ticks] { return ++m_waited > ticks; }); }
    // Waits until the condition holds, at most `limit` ticks.
    void waitFor(std::function<bool()> condition, int limit, const QString& what)
    {
        add([this, condition = std::move(condition), limit, what] {
            if (condition())
                return true;
            if (++m_waited < limit)
                return false;
            writeRecord(QStringLiteral("failed|") + what);
            end(3);
            return false;
        });
    }
    void clickOn(const QString& name, Qt::MouseButton button = Qt::LeftButton)
    {
        waitFor([name] { return visibleItem(name) != nullptr; }, 200, QStringLiteral("nothing named ") + name + QStringLiteral(" to click"));
        clickAt([name] { return centreOf(visibleItem(name)); }, button);
    }
    // A click as a hand makes it: the pointer moves there, presses, and releases a moment later.
    void clickAt(std::function<QPoint()> where, Qt::MouseButton button = Qt::LeftButton)
    {
        auto point = std::make_shared<QPoint>();
        add([where, point] {
            *point = where();
            sendMouse(QEvent::MouseMove, *point, Qt::NoButton, Qt::NoButton);
            return true;
        });
        add([point, button] {
            sendMouse(QEvent::MouseButtonPress, *point, button, button);
            return true;
        });
        add([point, button] {
            sendMouse(QEvent::MouseButtonRelease, *point, button, Qt::NoButton);
            return true;
        });
        pause(3);
    }
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier)
    {
        add([key, modifiers] {
            if (!activated())
                return false;
            QTest::keyClick(shownWindow(), key, modifiers);
            return true;
        });
        pause(5);
    }
    // Keys go to the active window, as a window manager makes the clicked window active; the test
    // display has none, and other programs on it may take the focus between two steps.
    static bool activated()
    {
        QQuickWindow* window = shownWindow();
        if (QGuiApplication::focusWindow() == window)
            return true;
        window->requestActivate();
        return false;
    }
    void grab(const QString& name)
    {
        add([name] {
            const QString folder = envText("TILLORA_SCREENSHOT_DIR");
            if (QQuickWindow* window = shownWindow(); window && !folder.isEmpty())
                window->grabWindow().save(folder + QLatin1Char('/') + name + QStringLiteral(".png"));
            return true;
        });
    }
    void record(std::function<QString()> line)
    {
        add([line = std::move(line)] {
            writeRecord(line());
            return true;
        });
    }
    void finish()
    {
        add([this] {
            end(0);
            return false;
        });
    }

private:
    void tick()
    {
        if (++m_ticks > 3000) {
            writeRecord(QStringLiteral("timeout|step %1").arg(m_index));
            end(2);
            return;
        }
        while (m_index < m_steps.size() && m_timer.isActive()) {
            if (!m_steps[m_index]())
                return;
            ++m_index;
            m_waited = 0;
        }
    }
    void end(int code)
    {
        m_timer.stop();
        writeRecord(QStringLiteral("warnings|%1").arg(g_warnings.size()));
        for (const QString& warning : std::as_const(g_warnings))
            writeRecord(QStringLiteral("warning|") + warning.simplified());
        QCoreApplication::exit(code);
    }

    QList<Step> m_steps;
    QTimer m_timer;
    qsizetype m_index = 0;
    int m_ticks = 0;
    int m_waited = 0;
};

bool projectViewShowsItsLayer()
{
    return openProject() && visibleItem(QStringLiteral("selectedLayerImage")) != nullptr;
}
bool dashboardShown() { return !openProject() && visibleItem(QStringLiteral("dashboardPage")) != nullptr; }
QString flag(bool value) { return value ? QStringLiteral("1") : QStringLiteral("0"); }

// Opens the project whose card shows TILLORA_PROBE_PROJECT (the first card without it) by a click.
void openProjectFromItsCard(Script& script)
{
    script.waitFor([] { return visibleItem(QStringLiteral("projectCard")) != nullptr; }, 300, QStringLiteral("no project card"));
    script.pause(5);
    const auto card = [] {
        const QString name = envText("TILLORA_PROBE_PROJECT");
        return name.isEmpty() ? visibleItem(QStringLiteral("projectCard")) : visibleItemWith(QStringLiteral("projectCard"), "title", name);
    };
    script.waitFor([card] { return card() != nullptr; }, 100, QStringLiteral("no card of the project"));
    // On the picture, away from the card's settings button.
    script.clickAt([card] { return card()->mapToScene(QPointF(40, card()->height() / 2)).toPoint(); });
    script.grab(QStringLiteral("card_clicked"));
    script.waitFor(projectViewShowsItsLayer, 600, QStringLiteral("the project view never showed its layer"));
    script.pause(10);
}

QString fieldText(const char* name);

// Escape closes only what is on top: nothing on the plain dashboard, the settings page there, the
// map's value bubble, an unfolded map tool and the name dialog in the workspace; from the default
// state with nothing open it closes the project, which opens again whole. Settings open right
// after without a thread complaint.
void buildEscapeScript(Script& script)
{
    script.waitFor([] { return dashboardShown() && visibleItem(QStringLiteral("projectCard")); }, 600, QStringLiteral("no dashboard"));
    script.pause(10);
    script.press(Qt::Key_Escape);
    script.record([] {
        QObject* manager = appManager();
        QObject* sidebar = manager && manager->property("dashboard").value<QObject*>()
                               ? manager->property("dashboard").value<QObject*>()->property("dashboardSidebarController").value<QObject*>()
                               : nullptr;
        return QStringLiteral("dashboardEscape|%1|%2|%3")
            .arg(flag(dashboardShown()), flag(sidebar && sidebar->property("shown").toBool()), flag(notificationShown()));
    });
    script.clickOn(QStringLiteral("settingsButton"));
    script.waitFor([] { return visibleItem(QStringLiteral("settingsPage")) != nullptr; }, 100, QStringLiteral("no settings page"));
    script.pause(5);
    script.grab(QStringLiteral("escape_settings"));
    script.press(Qt::Key_Escape);
    script.pause(5);
    script.grab(QStringLiteral("escape_settings_closed"));
    script.record([] {
        return QStringLiteral("settingsEscape|%1|%2").arg(flag(visibleItem(QStringLiteral("settingsPage")) != nullptr), flag(dashboardShown()));
    });

    // The project's page on the dashboard: Escape in its name field gives the stored name back and
    // leaves the page open; nothing is renamed.
    script.clickOn(QStringLiteral("projectSettingsButton"));
    script.waitFor([] { return visibleItem(QStringLiteral("projectSettingsPage")) != nullptr; }, 100, QStringLiteral("no project page"));
    script.pause(5);
    script.clickOn(QStringLiteral("projectNameField"));
    // Typed and left by Escape at once: the field stores what it holds when it loses the focus,
    // which another window of the test display could take between two steps.
    script.add([] {
        if (!Script::activated())
            return false;
        QTest::keyClick(shownWindow(), Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : QStringLiteral("Typed name"))
            QTest::keyClick(shownWindow(), c.toLatin1());
        const bool typed = fieldText("projectNameField") == QLatin1String("Typed name");
        QTest::keyClick(shownWindow(), Qt::Key_Escape);
        writeRecord(QStringLiteral("projectPageTyped|%1").arg(flag(typed)));
        return true;
    });
    script.pause(5);
    script.record([] {
        return QStringLiteral("projectPageEscape|%1|%2").arg(fieldText("projectNameField"),
                                                            flag(visibleItem(QStringLiteral("projectSettingsPage")) != nullptr));
    });
    script.clickOn(QStringLiteral("sidebarCloseButton"));
    script.pause(5);
    script.record([] {
        QQuickItem* card = visibleItem(QStringLiteral("projectCard"));
        return QStringLiteral("projectPageClosed|%1|%2").arg(flag(visibleItem(QStringLiteral("projectSettingsPage")) != nullptr),
                                                            card ? card->property("title").toString() : QString());
    });

    openProjectFromItsCard(script);
    // A right click on the map shows the value bubble; Escape closes the bubble only.
    script.clickAt([] { return centreOf(visibleItem(QStringLiteral("projectMap"))); }, Qt::RightButton);
    script.waitFor([] { return visibleItem(QStringLiteral("locationMarker")) != nullptr; }, 100, QStringLiteral("no value bubble"));
    script.pause(5);
    script.grab(QStringLiteral("escape_bubble"));
    script.press(Qt::Key_Escape);
    script.record([] {
        return QStringLiteral("bubbleEscape|%1|%2|%3").arg(flag(visibleItem(QStringLiteral("locationMarker")) != nullptr),
                                                          flag(projectViewShowsItsLayer()), flag(notificationShown()));
    });
    // The unfolded place search folds.
    script.clickOn(QStringLiteral("searchTool"));
    script.waitFor([] { return visibleItem(QStringLiteral("searchField")) != nullptr; }, 50, QStringLiteral("the search did not unfold"));
    script.press(Qt::Key_Escape);
    script.record([] {
        return QStringLiteral("toolEscape|%1|%2").arg(flag(visibleItem(QStringLiteral("searchField")) != nullptr),
                                                     flag(projectViewShowsItsLayer()));
    });
    // The name dialog: Escape in its name field, then in its description field: the dialog
    // closes, the project stays.
    for (const bool inDescription : {false, true}) {
        script.clickOn(QStringLiteral("editProjectButton"));
        script.waitFor([] { return popupShown(QStringLiteral("renameProjectDialog")); }, 50, QStringLiteral("no name dialog"));
        script.pause(3);
        if (inDescription)
            script.clickOn(QStringLiteral("projectDescriptionField"));
        script.press(Qt::Key_Escape);
        script.record([inDescription] {
            return QStringLiteral("dialogEscape%1|%2|%3").arg(inDescription ? QStringLiteral("Description") : QString(),
                                                              flag(popupShown(QStringLiteral("renameProjectDialog"))),
                                                              flag(projectViewShowsItsLayer()));
        });
    }
    // Nothing open: Escape leaves the default state by closing the project.
    script.press(Qt::Key_Escape);
    script.waitFor(dashboardShown, 200, QStringLiteral("Escape in the default state did not close the project"));
    script.record([] { return QStringLiteral("projectEscape|%1|%2").arg(flag(dashboardShown()), flag(notificationShown())); });
    // Settings right after closing.
    script.clickOn(QStringLiteral("settingsButton"));
    script.waitFor([] { return visibleItem(QStringLiteral("settingsPage")) != nullptr; }, 100, QStringLiteral("no settings page after closing"));
    script.pause(10);
    script.grab(QStringLiteral("escape_settings_after_close"));
    script.record([] { return QStringLiteral("settingsAfterClose|%1").arg(flag(visibleItem(QStringLiteral("settingsPage")) != nullptr)); });
    script.press(Qt::Key_Escape);
    // The project opens again with its layer.
    openProjectFromItsCard(script);
    script.record([] {
        QObject* project = openProject();
        QObject* layer = project ? project->property("selectedLayer").value<QObject*>() : nullptr;
        return QStringLiteral("reopened|%1").arg(layer ? layer->property("displayName").toString() : QStringLiteral("none"));
    });
    script.finish();
}

QString fieldText(const char* name)
{
    QQuickItem* field = visibleItem(QString::fromLatin1(name));
    return field ? field->property("text").toString() : QStringLiteral("none");
}
QString errorShown()
{
    QQuickItem* field = visibleItem(QStringLiteral("projectNameField"));
    QQuickItem* error = field ? findItem(field, QStringLiteral("errorText")) : nullptr;
    return error && error->isVisible() ? error->property("text").toString() : QString();
}
bool saveEnabled()
{
    QQuickItem* save = visibleItem(QStringLiteral("renameSaveButton"));
    return save && save->isEnabled();
}

// Types into the focused field after selecting all of it; typed again when keys were lost
// to another window of the display.
void replaceText(Script& script, const QString& fieldName, const QString& text)
{
    auto tries = std::make_shared<int>(0);
    script.add([fieldName, text, tries] {
        if (!Script::activated())
            return false;
        QQuickItem* field = visibleItem(fieldName);
        if (field && field->property("text").toString() == text && *tries > 0)
            return true;
        if (++*tries > 5)
            return true; // the record shows what the field holds
        QTest::keyClick(shownWindow(), Qt::Key_A, Qt::ControlModifier);
        QTest::keyClick(shownWindow(), Qt::Key_Delete);
        for (const QChar c : text)
            QTest::keyClick(shownWindow(), c.toLatin1());
        return false;
    });
    script.pause(3);
}

// The name dialog from the toolbar: an empty name, one with a path separator and one another
// project has are refused with a message and Save disabled; a new name and a description are
// saved, shown in the toolbar at once and on the dashboard's card after closing.
void buildRenameScript(Script& script)
{
    openProjectFromItsCard(script);
    script.clickOn(QStringLiteral("editProjectButton"));
    script.waitFor([] { return popupShown(QStringLiteral("renameProjectDialog")); }, 50, QStringLiteral("no name dialog"));
    script.pause(5);
    script.grab(QStringLiteral("rename_opened"));
    script.record([] { return QStringLiteral("opened|%1|%2|%3").arg(fieldText("projectNameField"), errorShown(), flag(saveEnabled())); });
    struct Refused {
        const char* key;
        QString name;
    };
    for (const Refused& refused : {Refused{"empty", QString()}, Refused{"separator", QStringLiteral("North/South")},
                                   Refused{"taken", envText("TILLORA_PROBE_OTHER_PROJECT")}}) {
        replaceText(script, QStringLiteral("projectNameField"), refused.name);
        script.grab(QStringLiteral("rename_") + QString::fromLatin1(refused.key));
        script.record([key = QString::fromLatin1(refused.key)] {
            return key + QStringLiteral("|%1|%2").arg(errorShown(), flag(saveEnabled()));
        });
        // Enter does not save a refused name either.
        script.press(Qt::Key_Return);
        script.record([key = QString::fromLatin1(refused.key)] {
            return key + QStringLiteral("Enter|%1").arg(flag(popupShown(QStringLiteral("renameProjectDialog"))));
        });
    }
    replaceText(script, QStringLiteral("projectNameField"), QStringLiteral("  Renamed field  "));
    script.clickOn(QStringLiteral("projectDescriptionField"));
    replaceText(script, QStringLiteral("projectDescriptionField"), QStringLiteral("North plot, sown in May"));
    // Tab leaves the description for the next control and puts no tab character into it.
    script.press(Qt::Key_Tab);
    script.record([] {
        QQuickItem* description = visibleItem(QStringLiteral("projectDescriptionField"));
        return QStringLiteral("descriptionTab|%1|%2")
            .arg(description && description->hasActiveFocus() ? QStringLiteral("still focused") : QStringLiteral("left"),
                 fieldText("projectDescriptionField").contains(QLatin1Char('\t')) ? QStringLiteral("tab") : QStringLiteral("no tab"));
    });
    script.grab(QStringLiteral("rename_filled"));
    script.record([] { return QStringLiteral("filled|%1|%2").arg(errorShown(), flag(saveEnabled())); });
    script.clickOn(QStringLiteral("renameSaveButton"));
    script.waitFor([] { return !popupShown(QStringLiteral("renameProjectDialog")); }, 50, QStringLiteral("the dialog stayed open"));
    script.pause(5);
    script.grab(QStringLiteral("rename_saved"));
    script.record([] {
        QObject* project = openProject();
        QQuickItem* title = visibleItem(QStringLiteral("projectTitle"));
        QQuickItem* description = visibleItem(QStringLiteral("projectDescription"));
        return QStringLiteral("saved|%1|%2|%3|%4")
            .arg(project ? project->property("name").toString() : QString(),
                 project ? project->property("description").toString() : QString(),
                 title ? title->property("text").toString() : QString(), description ? description->property("text").toString() : QString());
    });
    // Cancel leaves the stored values as they are.
    script.clickOn(QStringLiteral("editProjectButton"));
    script.waitFor([] { return popupShown(QStringLiteral("renameProjectDialog")); }, 50, QStringLiteral("no name dialog again"));
    script.pause(3);
    replaceText(script, QStringLiteral("projectNameField"), QStringLiteral("Not kept"));
    script.clickOn(QStringLiteral("renameCancelButton"));
    script.waitFor([] { return !popupShown(QStringLiteral("renameProjectDialog")); }, 50,
                   QStringLiteral("the dialog stayed open after Cancel"));
    script.pause(3);
    script.record([] {
        QObject* project = openProject();
        return QStringLiteral("cancelled|%1|%2").arg(flag(popupShown(QStringLiteral("renameProjectDialog"))),
                                                    project ? project->property("name").toString() : QString());
    });
    script.clickOn(QStringLiteral("closeProjectButton"));
    script.waitFor([] { return dashboardShown() && visibleItemWith(QStringLiteral("projectCard"), "title", QStringLiteral("Renamed field")); },
                   300, QStringLiteral("no card of the renamed project"));
    script.pause(5);
    script.grab(QStringLiteral("rename_dashboard"));
    script.record([] {
        QQuickItem* card = visibleItemWith(QStringLiteral("projectCard"), "title", QStringLiteral("Renamed field"));
        return QStringLiteral("card|%1|%2").arg(card->property("title").toString(), card->property("description").toString());
    });
    script.finish();
}

// The lines the unfolded map tool's button and choices take (their distinct tops).
int toolRows()
{
    QSet<int> tops;
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* at) {
        if (!at->isVisible())
            return;
        const QString name = at->objectName();
        if (name == QLatin1String("geometryTool") || name == QLatin1String("toolChoice") || name.endsWith(QLatin1String("Choice")))
            tops.insert(qRound(at->mapToScene(QPointF(0, 0)).y()));
        for (QQuickItem* child : at->childItems())
            visit(child);
    };
    if (QQuickItem* tools = visibleItem(QStringLiteral("mapTools")))
        visit(tools);
    return int(tops.size());
}

// The export page beside the map: where the map, the map tools, the right sidebar and the basemap
// button are, before and after the page opens and after a tool is unfolded, with screenshots.
void buildExportLayoutScript(Script& script)
{
    // The window at the size TILLORA_PROBE_WINDOW_SIZE ("<width>x<height>"), as the user sizes it.
    if (const QStringList size = envText("TILLORA_PROBE_WINDOW_SIZE").split(QLatin1Char('x')); size.size() == 2) {
        script.waitFor([] { return shownWindow() != nullptr; }, 300, QStringLiteral("no window"));
        script.add([size] {
            shownWindow()->resize(size[0].toInt(), size[1].toInt());
            return true;
        });
        script.pause(5);
    }
    openProjectFromItsCard(script);
    const auto places = [](const QString& key) {
        return [key] {
            QQuickWindow* window = shownWindow();
            return key + QStringLiteral("|%1|%2|%3|%4|%5|%6|%7")
                             .arg(window ? QStringLiteral("%1,%2").arg(window->width()).arg(window->height()) : QString(),
                                  rectOf(visibleItem(QStringLiteral("projectMap"))), rectOf(visibleItem(QStringLiteral("mapTools"))),
                                  rectOf(visibleItem(QStringLiteral("rightSidebar"))), rectOf(visibleItem(QStringLiteral("compareTool"))),
                                  rectOf(visibleItem(QStringLiteral("mapTypeButton"))), rectOf(visibleItem(QStringLiteral("leftSidebar"))));
        };
    };
    script.record(places(QStringLiteral("default")));
    script.grab(QStringLiteral("layout_default"));
    // The annotation tool unfolded: where its choices end, beside the right sidebar's left edge.
    script.clickOn(QStringLiteral("geometryTool"));
    script.pause(5);
    script.grab(QStringLiteral("layout_annotation_tool"));
    script.record([] {
        int right = 0, bottom = 0, count = 0;
        std::function<void(QQuickItem*)> visit = [&](QQuickItem* at) {
            if (!at->isVisible())
                return;
            const QString name = at->objectName();
            if (name == QLatin1String("toolChoice") || (name.startsWith(QLatin1String("sam")) && name.endsWith(QLatin1String("Choice")))) {
                const QRectF r = at->mapRectToScene(QRectF(0, 0, at->width(), at->height()));
                right = std::max(right, qRound(r.right()));
                bottom = std::max(bottom, qRound(r.bottom()));
                ++count;
            }
            for (QQuickItem* child : at->childItems())
                visit(child);
        };
        if (QQuickItem* tools = visibleItem(QStringLiteral("mapTools")))
            visit(tools);
        return QStringLiteral("annotationChoices|%1|%2|%3|%4").arg(count).arg(right).arg(bottom)
            .arg(rectOf(visibleItem(QStringLiteral("rightSidebar"))));
    });
    script.record([] { return QStringLiteral("annotationRows|%1").arg(toolRows()); });
    script.clickOn(QStringLiteral("geometryTool"));
    script.pause(3);
    // The boundary tool unfolded in the boundary state: its button and four choices on one line.
    script.clickOn(QStringLiteral("boundaryButton"));
    script.waitFor([] { return openProject() && openProject()->property("projectState").toInt() == 11; }, 100,
                   QStringLiteral("no boundary state"));
    script.pause(5);
    script.clickOn(QStringLiteral("geometryTool"));
    script.pause(5);
    script.grab(QStringLiteral("layout_boundary_tool"));
    script.record([] {
        QQuickItem* last = visibleItem(QStringLiteral("samObstacleChoice"));
        const QRectF r = last ? last->mapRectToScene(QRectF(0, 0, last->width(), last->height())) : QRectF();
        return QStringLiteral("boundaryRows|%1|%2|%3").arg(toolRows()).arg(qRound(r.right()))
            .arg(rectOf(visibleItem(QStringLiteral("rightSidebar"))));
    });
    script.clickOn(QStringLiteral("geometryTool"));
    script.pause(3);
    script.press(Qt::Key_Escape);
    script.waitFor([] { return openProject() && openProject()->property("projectState").toInt() == 0; }, 100,
                   QStringLiteral("the boundary state stayed"));
    script.pause(5);
    script.clickOn(QStringLiteral("exportButton"));
    script.waitFor([] { return visibleItem(QStringLiteral("rightSidebar")) && openProject()
                               && openProject()->property("projectState").toInt() == 9; }, 100, QStringLiteral("no export page"));
    script.pause(15); // the sidebar slides in
    script.record(places(QStringLiteral("export")));
    script.grab(QStringLiteral("layout_export"));
    script.clickOn(QStringLiteral("searchTool"));
    script.pause(5);
    script.record(places(QStringLiteral("exportSearch")));
    script.grab(QStringLiteral("layout_export_search"));
    script.press(Qt::Key_Escape);
    script.finish();
}

// The names the open path dialog lists, in its order.
QStringList fileDialogNames()
{
    QStringList names;
    QQuickItem* list = visibleItem(QStringLiteral("pathDialogList"));
    QQuickItem* content = list ? list->property("contentItem").value<QQuickItem*>() : nullptr;
    if (!content)
        return names;
    QList<QQuickItem*> delegates;
    for (QQuickItem* child : content->childItems())
        if (child->objectName().startsWith(QLatin1String("pathDialogEntry_")) && shownOnScreen(child))
            delegates << child;
    std::sort(delegates.begin(), delegates.end(), [](QQuickItem* a, QQuickItem* b) { return a->y() < b->y(); });
    for (QQuickItem* delegate : std::as_const(delegates))
        names << delegate->property("fileName").toString();
    return names;
}
QQuickItem* fileDialogDelegate(const QString& fileName)
{
    return visibleItem(QStringLiteral("pathDialogEntry_") + fileName);
}
// The shown button that reads `text`.
QQuickItem* buttonReading(const QString& text)
{
    QQuickWindow* window = shownWindow();
    std::function<QQuickItem*(QQuickItem*)> find = [&](QQuickItem* at) -> QQuickItem* {
        if (!at->isVisible())
            return nullptr;
        if (at->inherits("QQuickAbstractButton") && at->property("text").toString() == text && shownOnScreen(at))
            return at;
        for (QQuickItem* child : at->childItems())
            if (QQuickItem* found = find(child))
                return found;
        return nullptr;
    };
    return window ? find(window->contentItem()) : nullptr;
}
// The folder the open path dialog's path field shows ("none" without one).
QString pathDialogPath()
{
    QQuickItem* path = visibleItem(QStringLiteral("pathDialogPath"));
    return path ? path->property("text").toString() : QStringLiteral("none");
}

// The dashboard's settings: "Import projects" opens its file dialog, which is taken to the
// folder TILLORA_PROBE_PICK_FOLDER typed after Ctrl+L; the archives it lists there, in either
// case, can be picked: the upper-case one, clicked and opened, lists nothing and is told; from
// the notice's OK the import dialog's own file dialog lists the lower-case one's project.
// The text typed as keys into what has the focus, after Ctrl+A selected what it held.
void typeOver(Script& script, const QString& text)
{
    script.add([text] {
        if (!Script::activated())
            return false;
        QTest::keyClick(shownWindow(), Qt::Key_A, Qt::ControlModifier);
        for (const QChar c : text)
            QTest::keyClick(shownWindow(), c.toLatin1());
        return true;
    });
    script.pause(3);
}

// From the dashboard: its settings, "Import projects", and in the file dialog the folder
// TILLORA_PROBE_PICK_FOLDER typed after Ctrl+L and entered.
void openImportFileDialogAtThePickFolder(Script& script)
{
    script.waitFor(dashboardShown, 600, QStringLiteral("no dashboard"));
    script.pause(10);
    script.clickOn(QStringLiteral("settingsButton"));
    script.waitFor([] { return visibleItem(QStringLiteral("settingsPage")) != nullptr; }, 100, QStringLiteral("no settings page"));
    script.pause(5);
    script.clickOn(QStringLiteral("importProjectsRow"));
    script.waitFor([] { return visibleItem(QStringLiteral("pathDialogList")) != nullptr; }, 100, QStringLiteral("no file dialog"));
    script.pause(5);
    script.record([] { return QStringLiteral("pickFirstPath|") + pathDialogPath(); });
    script.press(Qt::Key_L, Qt::ControlModifier);
    typeOver(script, envText("TILLORA_PROBE_PICK_FOLDER"));
    script.press(Qt::Key_Return);
}

// The archive dialog's one listed project ticked when its main button (`button`) waits for a tick.
void tickTheListedProject(Script& script, const QString& button)
{
    script.waitFor([] { return visibleItem(QStringLiteral("projectCheckBox")) != nullptr; }, 300,
                   QStringLiteral("no project listed in the archive dialog"));
    script.pause(5);
    script.add([button] {
        QQuickItem* main = visibleItem(button);
        QQuickItem* box = visibleItem(QStringLiteral("projectCheckBox"));
        if (main && !main->isEnabled() && box) {
            const QPoint at = centreOf(box);
            sendMouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
            sendMouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        }
        return true;
    });
    script.waitFor([button] { return visibleItem(button) && visibleItem(button)->isEnabled(); }, 50,
                   QStringLiteral("the project could not be ticked"));
}

void buildImportPickScript(Script& script)
{
    openImportFileDialogAtThePickFolder(script);
    script.waitFor([] { return fileDialogDelegate(QStringLiteral("FIELD.KWZ")) || fileDialogDelegate(QStringLiteral("notes.txt")); }, 100,
                   QStringLiteral("the file dialog never showed the folder"));
    script.pause(5);
    script.grab(QStringLiteral("import_pick_listed"));
    script.record([] { return QStringLiteral("pickListed|") + fileDialogNames().join(QLatin1Char('|')); });
    script.waitFor([] { return fileDialogDelegate(QStringLiteral("FIELD.KWZ")) != nullptr; }, 10, QStringLiteral("FIELD.KWZ not listed"));
    script.clickAt([] { return centreOf(fileDialogDelegate(QStringLiteral("FIELD.KWZ"))); });
    script.grab(QStringLiteral("import_pick_clicked"));
    script.waitFor([] { return buttonReading(QStringLiteral("Open")) != nullptr; }, 50, QStringLiteral("no Open button"));
    script.record([] {
        QQuickItem* open = buttonReading(QStringLiteral("Open"));
        return QStringLiteral("pickOpen|%1").arg(flag(open && open->isEnabled()));
    });
    script.clickOn(QStringLiteral("pathDialogAccept"));
    // The upper-case suffix is not the archives' own: nothing is listed, and the notice's OK
    // offers the import dialog's own file dialog, where the lower-case archive is picked.
    script.waitFor([] { return notificationShown(); }, 300, QStringLiteral("no notice about the upper-case archive"));
    script.pause(5);
    script.grab(QStringLiteral("import_pick_refused"));
    script.record([] {
        QObject* manager = appManager();
        QObject* notice = manager ? manager->property("notificationWindowBackend").value<QObject*>() : nullptr;
        return QStringLiteral("pickRefused|%1|%2|%3")
            .arg(flag(popupShown(QStringLiteral("projectsImportDialog"))),
                 notice ? notice->property("title").toString() : QString(),
                 notice ? notice->property("message").toString() : QString());
    });
    script.waitFor([] { return buttonReading(QStringLiteral("OK")) != nullptr; }, 50, QStringLiteral("no OK on the notice"));
    script.clickAt([] { return centreOf(buttonReading(QStringLiteral("OK"))); });
    script.waitFor([] { return !notificationShown() && visibleItem(QStringLiteral("pathDialogList")) != nullptr; }, 100,
                   QStringLiteral("the import dialog's file dialog did not open"));
    script.pause(5);
    script.press(Qt::Key_L, Qt::ControlModifier);
    typeOver(script, envText("TILLORA_PROBE_PICK_FOLDER"));
    script.press(Qt::Key_Return);
    script.waitFor([] { return fileDialogDelegate(QStringLiteral("field.kwz")) != nullptr; }, 100, QStringLiteral("field.kwz not listed"));
    script.clickAt([] { return centreOf(fileDialogDelegate(QStringLiteral("field.kwz"))); });
    script.waitFor([] { return visibleItem(QStringLiteral("pathDialogAccept")) != nullptr; }, 50, QStringLiteral("no Open button"));
    script.clickOn(QStringLiteral("pathDialogAccept"));
    script.waitFor([] { return popupShown(QStringLiteral("projectsImportDialog")) && visibleItem(QStringLiteral("projectName")); }, 300,
                   QStringLiteral("the picked archive was not listed for import"));
    script.pause(5);
    script.grab(QStringLiteral("import_pick_dialog"));
    script.record([] {
        QQuickItem* name = visibleItem(QStringLiteral("projectName"));
        return QStringLiteral("pickImported|%1").arg(name ? name->property("text").toString() : QStringLiteral("none"));
    });
    script.press(Qt::Key_Escape);
    script.waitFor([] { return !popupShown(QStringLiteral("projectsImportDialog")); }, 100, QStringLiteral("the import dialog stayed"));
    script.pause(5);
    // "Import projects" again: the dialog starts where the archive was picked.
    script.waitFor([] { return visibleItem(QStringLiteral("importProjectsRow")) != nullptr; }, 100, QStringLiteral("no settings page"));
    script.clickOn(QStringLiteral("importProjectsRow"));
    script.waitFor([] { return visibleItem(QStringLiteral("pathDialogList")) != nullptr; }, 100, QStringLiteral("no file dialog again"));
    script.pause(5);
    script.grab(QStringLiteral("import_pick_again"));
    script.record([] { return QStringLiteral("pickAgainPath|") + pathDialogPath(); });
    script.press(Qt::Key_Escape);
    script.finish();
}

// The files below a folder whose names end in ".kwz", relative to it.
QStringList archivesBelow(const QString& folder)
{
    QStringList found;
    QDirIterator it(folder, {QStringLiteral("*.kwz")}, QDir::Files, QDirIterator::Subdirectories);
    while (it.hasNext())
        found << QDir(folder).relativeFilePath(it.next());
    return found;
}

// The dashboard's settings: "Export projects", the stored project ticked, "Export project(s)",
// and in the folder dialog the folder TILLORA_PROBE_PICK_FOLDER typed after Ctrl+L and accepted;
// the script waits for the archive there.
void buildArchiveExportScript(Script& script)
{
    const QString folder = envText("TILLORA_PROBE_PICK_FOLDER");
    script.waitFor([] { return dashboardShown() && visibleItem(QStringLiteral("projectCard")); }, 600, QStringLiteral("no dashboard"));
    script.pause(10);
    script.clickOn(QStringLiteral("settingsButton"));
    script.waitFor([] { return visibleItem(QStringLiteral("settingsPage")) != nullptr; }, 100, QStringLiteral("no settings page"));
    script.pause(5);
    script.clickOn(QStringLiteral("exportProjectsRow"));
    script.waitFor([] { return popupShown(QStringLiteral("projectsExportDialog")); }, 100, QStringLiteral("no export dialog"));
    tickTheListedProject(script, QStringLiteral("exportButton"));
    script.grab(QStringLiteral("archive_export_dialog"));
    script.clickOn(QStringLiteral("exportButton"));
    script.waitFor([] { return visibleItem(QStringLiteral("pathDialogPath")) != nullptr; }, 100, QStringLiteral("no folder dialog"));
    script.pause(5);
    script.press(Qt::Key_L, Qt::ControlModifier);
    typeOver(script, folder);
    script.grab(QStringLiteral("archive_export_folder"));
    script.clickOn(QStringLiteral("pathDialogAccept"));
    script.waitFor([folder] { return !archivesBelow(folder).isEmpty() && !popupShown(QStringLiteral("projectsExportDialog")); }, 1200,
                   QStringLiteral("no archive was written"));
    script.pause(20);
    script.grab(QStringLiteral("archive_exported"));
    script.record([folder] { return QStringLiteral("exported|") + archivesBelow(folder).join(QLatin1Char('|')); });
    script.finish();
}

// The texts shown in the overlay's errors dialog: "title|subtitle|entry|entry...".
QString errorsDialogTexts()
{
    // The import dialog below has a header of its own: the title is the errors dialog's.
    QObject* dialog = nullptr;
    if (QQuickWindow* window = shownWindow())
        for (QObject* found : window->findChildren<QObject*>(QStringLiteral("projectsIOErrorsDialog")))
            if (found->property("visible").toBool())
                dialog = found;
    QQuickItem* subtitle = visibleItem(QStringLiteral("errorsSubtitle"));
    QQuickItem* list = visibleItem(QStringLiteral("errorsList"));
    QStringList texts{dialog ? dialog->property("headerText").toString() : QStringLiteral("none"),
                      subtitle ? subtitle->property("text").toString() : QStringLiteral("none")};
    if (list) {
        std::function<void(QQuickItem*)> collect = [&](QQuickItem* at) {
            if (at->isVisible() && at->inherits("QQuickText") && !at->property("text").toString().isEmpty())
                texts << at->property("text").toString();
            for (QQuickItem* child : at->childItems())
                collect(child);
        };
        collect(list);
    }
    return texts.join(QLatin1Char('|'));
}

// From the dashboard's settings, "Import projects" with every file of TILLORA_PROBE_PICK_FOLDER
// picked (a click on TILLORA_PROBE_PICK_FILE, then Ctrl and a click on each other): the errors
// dialog names the files that could not be read, and its OK closes it.
void buildArchiveListingErrorsScript(Script& script)
{
    const QString file = envText("TILLORA_PROBE_PICK_FILE");
    openImportFileDialogAtThePickFolder(script);
    script.waitFor([file] { return fileDialogDelegate(file) != nullptr; }, 100, QStringLiteral("the archive is not listed"));
    script.pause(5);
    script.clickAt([file] { return centreOf(fileDialogDelegate(file)); });
    // Every other file of the folder added with Ctrl held.
    script.add([file] {
        for (const QString& name : fileDialogNames()) {
            if (name == file || !fileDialogDelegate(name))
                continue;
            const QPoint at = centreOf(fileDialogDelegate(name));
            sendMouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton, Qt::ControlModifier);
            sendMouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton, Qt::ControlModifier);
        }
        return true;
    });
    script.pause(3);
    script.clickOn(QStringLiteral("pathDialogAccept"));
    script.waitFor([] { return popupShown(QStringLiteral("projectsIOErrorsDialog")) && visibleItem(QStringLiteral("errorsOkButton")); },
                   300, QStringLiteral("no errors dialog"));
    script.pause(10);
    script.grab(QStringLiteral("archive_listing_errors"));
    script.record([] { return QStringLiteral("errors|") + errorsDialogTexts(); });
    script.clickOn(QStringLiteral("errorsOkButton"));
    script.waitFor([] { return !popupShown(QStringLiteral("projectsIOErrorsDialog")); }, 100, QStringLiteral("the errors dialog stayed"));
    script.pause(5);
    script.press(Qt::Key_Escape);
    script.finish();
}

// The zone grid the map draws of the open operation layer: "status|width|height" of the image its
// zone colours are made from (status 1 once loaded, 3 when it failed).
QString visibleZonesState()
{
    // The image is read by the zone colours drawn over the map; it is not drawn itself.
    QQuickWindow* window = shownWindow();
    QQuickItem* zones = window ? window->findChild<QQuickItem*>(QStringLiteral("topsVisibleZones")) : nullptr;
    if (!zones)
        return QStringLiteral("none");
    const QSize size = zones->property("sourceSize").toSize();
    return QStringLiteral("%1|%2|%3").arg(zones->property("status").toInt()).arg(size.width()).arg(size.height());
}

// In a home without projects: "Import projects" from the dashboard's settings, the archive
// TILLORA_PROBE_PICK_FILE of the folder TILLORA_PROBE_PICK_FOLDER clicked and opened, its project
// ticked and imported, then opened from its card: the script records the layers' names and the
// operation layer's zone grid as the map draws it.
void buildArchiveImportScript(Script& script)
{
    const QString file = envText("TILLORA_PROBE_PICK_FILE");
    openImportFileDialogAtThePickFolder(script);
    script.waitFor([file] { return fileDialogDelegate(file) != nullptr; }, 100, QStringLiteral("the archive is not listed"));
    script.pause(5);
    script.clickAt([file] { return centreOf(fileDialogDelegate(file)); });
    script.waitFor([] { return visibleItem(QStringLiteral("pathDialogAccept")) != nullptr; }, 50, QStringLiteral("no Open button"));
    script.clickOn(QStringLiteral("pathDialogAccept"));
    script.waitFor([] { return popupShown(QStringLiteral("projectsImportDialog")); }, 300, QStringLiteral("no import dialog"));
    tickTheListedProject(script, QStringLiteral("importButton"));
    script.grab(QStringLiteral("archive_import_dialog"));
    script.clickOn(QStringLiteral("importButton"));
    script.waitFor([] { return !popupShown(QStringLiteral("projectsImportDialog")) && visibleItem(QStringLiteral("projectCard")); }, 1200,
                   QStringLiteral("the imported project has no card"));
    script.pause(20);
    script.grab(QStringLiteral("archive_imported"));
    script.record([] { return QStringLiteral("notice|") + flag(notificationShown()); });
    script.waitFor([] { return !notificationShown(); }, 100, QStringLiteral("a notice stays over the dashboard"));
    script.waitFor([] { return visibleItem(QStringLiteral("projectCard")) != nullptr; }, 100, QStringLiteral("no project card"));
    script.clickAt([] {
        QQuickItem* card = visibleItem(QStringLiteral("projectCard"));
        return card->mapToScene(QPointF(40, card->height() / 2)).toPoint();
    });
    script.waitFor([] { return openProject() && visibleItem(QStringLiteral("layerList")); }, 600,
                   QStringLiteral("the imported project never opened"));
    script.pause(20);
    script.grab(QStringLiteral("archive_imported_opened"));
    // The operation layer's row clicked, when it is not the selected layer already.
    script.waitFor([] { return visibleItemWith(QStringLiteral("layerRowName"), "text", QStringLiteral("Prescription")) != nullptr; },
                   300, QStringLiteral("no row of the operation layer"));
    script.add([] {
        if (!visibleItem(QStringLiteral("topsZoneColours"))) {
            const QPoint at = centreOf(visibleItemWith(QStringLiteral("layerRowName"), "text", QStringLiteral("Prescription")));
            sendMouse(QEvent::MouseButtonPress, at, Qt::LeftButton, Qt::LeftButton);
            sendMouse(QEvent::MouseButtonRelease, at, Qt::LeftButton, Qt::NoButton);
        }
        return true;
    });
    script.waitFor([] { return visibleItem(QStringLiteral("topsZoneColours")) != nullptr; }, 600,
                   QStringLiteral("the imported project never showed its operation layer's zones"));
    // The image loads in the background.
    script.waitFor([] { return visibleZonesState().startsWith(QLatin1Char('1')) || visibleZonesState().startsWith(QLatin1Char('3')); },
                   300, QStringLiteral("the zone grid never loaded"));
    script.pause(20);
    script.grab(QStringLiteral("archive_imported_open"));
    script.record([] { return QStringLiteral("zones|") + visibleZonesState(); });
    script.finish();
}

// The units page of the dashboard's settings: the choice is taken when the page is left. Imperial,
// then Metric again, tells the unit texts bound in the window (the measurement system helper's
// signal), which then read feet and metres.
void chooseUnits(Script& script, const QString& choice)
{
    script.clickOn(QStringLiteral("unitsRow"));
    script.waitFor([] { return visibleItem(QStringLiteral("unitsPage")) != nullptr; }, 100, QStringLiteral("no units page"));
    script.pause(5);
    script.waitFor([choice] { return buttonReading(choice) != nullptr; }, 50, QStringLiteral("no choice ") + choice);
    script.clickAt([choice] { return centreOf(buttonReading(choice)); });
    script.pause(5);
    script.clickOn(QStringLiteral("sidebarBackButton"));
    script.waitFor([] { return visibleItem(QStringLiteral("unitsRow")) != nullptr; }, 100, QStringLiteral("the units page stayed"));
}

void buildUnitsScript(Script& script)
{
    const auto told = std::make_shared<int>(0);
    QObject::connect(MeasurementSystemHelper::instance(), &MeasurementSystemHelper::measurementSystemChanged, &script,
                     [told] { ++*told; });
    script.waitFor([] { return dashboardShown(); }, 600, QStringLiteral("no dashboard"));
    script.pause(10);
    script.clickOn(QStringLiteral("settingsButton"));
    script.waitFor([] { return visibleItem(QStringLiteral("unitsRow")) != nullptr; }, 100, QStringLiteral("no settings page"));
    script.pause(5);
    script.record([told] { return QStringLiteral("before|%1|%2").arg(*told).arg(MeasurementSystemHelper::instance()->lengthUnitText()); });
    chooseUnits(script, QStringLiteral("Imperial"));
    script.waitFor([told] { return *told > 0; }, 50, QStringLiteral("the unit texts were not told"));
    script.record([told] { return QStringLiteral("imperial|%1|%2").arg(*told).arg(MeasurementSystemHelper::instance()->lengthUnitText()); });
    chooseUnits(script, QStringLiteral("Metric"));
    script.waitFor([told] { return *told > 1; }, 50, QStringLiteral("the unit texts were not told again"));
    script.record([told] { return QStringLiteral("metric|%1|%2").arg(*told).arg(MeasurementSystemHelper::instance()->lengthUnitText()); });
    script.finish();
}

class ShellWindowModule : public common::interfaces::DomainModuleInterface {
public:
    CommandLineOptions commandLineOptions() override
    {
        const auto option = [](const char* name, const char* description, void (*build)(Script&)) {
            return std::pair<QCommandLineOption, OptionHandler>(
                QCommandLineOption(QString::fromLatin1(name), QString::fromLatin1(description)), [build](QList<QString>) {
                    g_chained = qInstallMessageHandler(keepWarnings);
                    build(*new Script(QCoreApplication::instance()));
                });
        };
        return {option("test::shellEscape", "press Escape over the dashboard, popups, dialogs and the workspace", &buildEscapeScript),
                option("test::shellRename", "edit the project's name and description from the toolbar", &buildRenameScript),
                option("test::shellExportLayout", "open the export page beside the map", &buildExportLayoutScript),
                option("test::shellImportPick", "pick an archive in the dashboard's import file dialog", &buildImportPickScript),
                option("test::shellArchiveExport", "export the stored project from the dashboard's settings", &buildArchiveExportScript),
                option("test::shellArchiveImport", "import an archive from the dashboard's settings and open it", &buildArchiveImportScript),
                option("test::shellArchiveListingErrors", "pick an archive and an unreadable file for import from the dashboard's settings",
                       &buildArchiveListingErrorsScript),
                option("test::shellUnits", "switch the units on the dashboard's settings", &buildUnitsScript)};
    }
    CommandLineOperations commandLineOperations() override { return {}; }
};

[[maybe_unused]] const bool g_registered = [] {
    application::services::ApplicationInitializationServiceTestAccess::addLeadingDomainModule([] { return std::make_shared<ShellWindowModule>(); });
    return true;
}();

} // namespace
