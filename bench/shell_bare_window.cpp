// Peer of the program's start-up: a bare Material ApplicationWindow loaded the same way, ended as
// soon as its page item exists.
#include <QGuiApplication>
#include <QQmlApplicationEngine>
#include <QQuickItem>
#include <QQuickStyle>
#include <QQuickWindow>
#include <QTimer>

namespace {

// Whether the item or one of the items it draws carries the object name.
bool showsItem(QQuickItem* item, const QString& name)
{
    if (!item)
        return false;
    if (item->objectName() == name)
        return true;
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        if (showsItem(child, name))
            return true;
    return false;
}
} // namespace

int main(int argc, char* argv[])
{
    QQuickStyle::setStyle("Material");
    QGuiApplication app(argc, argv);
    QQmlApplicationEngine engine;
    engine.load(QUrl("qrc:/shell_bare_window.qml"));
    QTimer timer;
    timer.setInterval(5);
    QObject::connect(&timer, &QTimer::timeout, [&] {
        for (QWindow* window : QGuiApplication::allWindows())
            if (auto* quick = qobject_cast<QQuickWindow*>(window))
                if (showsItem(quick->contentItem(), "page"))
                    app.exit(0);
    });
    timer.start();
    return app.exec();
}
