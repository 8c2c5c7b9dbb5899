#pragma once

// Drives the program's real main window as a user does: mouse and key events sent to the window
// at the places of visible items, found by object name or by their text. Nothing here calls a
// controller, a back end or a model; items are only looked at (where they are, what they show).
#include <QElapsedTimer>
#include <QList>
#include <QObject>
#include <QPointF>
#include <QString>
#include <QStringList>
#include <QTimer>

#include <functional>

class QQuickItem;
class QQuickWindow;

namespace journey {

class JourneyDriver : public QObject {
public:
    // One step of the journey: answers true when done, false to be asked again at the next tick.
    using Step = std::function<bool()>;

    JourneyDriver(QString recordPath, QString screenshotFolder, QObject* parent = nullptr);

    // A named stage of the journey: its steps, then a screenshot and a timing line under `name`.
    void stage(const QString& name, QList<Step> steps, int limitSeconds = 60);
    void start();

    // Looking at the window.
    static QQuickWindow* window();
    // The top of the window's item tree, popups included.
    static QQuickItem* sceneRoot();
    // The first visible item of that object name (and of that text, when given), or null.
    static QQuickItem* visibleItem(const QString& objectName, const QString& text = {});
    // The first visible item of that object name below `under`.
    static QQuickItem* visibleItemBelow(QQuickItem* under, const QString& objectName);
    // The first visible item whose "text" is `text`, optionally below `under`.
    static QQuickItem* itemWithText(const QString& text, QQuickItem* under = nullptr);
    static bool showing(const QString& objectName) { return visibleItem(objectName) != nullptr; }
    static QString textOf(QQuickItem* item);
    // Every visible text below the item, joined by '|': what a user reads there.
    static QString visibleTexts(QQuickItem* item);

    // Acting on the window; false when the item is missing, hidden, disabled or off-window.
    static bool click(QQuickItem* item, QPointF at = QPointF(-1, -1), Qt::MouseButton button = Qt::LeftButton);
    static bool doubleClick(QQuickItem* item, QPointF at = QPointF(-1, -1));
    static bool clickName(const QString& objectName) { return click(visibleItem(objectName)); }
    static bool clickText(const QString& text) { return click(itemWithText(text)); }
    static void clickAt(QPointF windowPoint, Qt::MouseButton button = Qt::LeftButton);
    static void doubleClickAt(QPointF windowPoint);
    static void type(const QString& text);
    static void wheel(QPointF windowPoint, int angleDelta);
    static void key(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);

    // Step makers.
    Step waitFor(std::function<bool()> condition, const QString& what);
    Step clickWhenReady(const QString& objectName, const QString& text = {});
    // Clicks the item, again every `everyMs` while `done` is false (a click can land on a popup
    // still fading out, as a user's does; the user then clicks again).
    Step clickUntil(const QString& objectName, std::function<bool()> done, const QString& what, int everyMs = 1500);
    Step pause(int milliseconds);
    // Records "mark|<name>|<milliseconds since the journey started>" when reached: for timing
    // what the program does between two of the user's actions.
    Step mark(const QString& name);
    Step act(std::function<void()> action);

    void record(const QString& line) const;
    void screenshot(const QString& name) const;
    void fail(const QString& why);

private:
    struct Stage {
        QString name;
        QList<Step> steps;
        int limitSeconds = 60;
    };
    void tick();
    void finish(int code);

    QString m_recordPath;
    QString m_shots;
    QList<Stage> m_stages;
    int m_stage = 0;
    int m_step = 0;
    QTimer m_timer;
    QElapsedTimer m_stageClock;
    QElapsedTimer m_stepClock;
    QElapsedTimer m_total;
    QString m_waitingFor;
};

} // namespace journey
