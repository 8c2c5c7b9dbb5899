#pragma once

// A shown window holding the given controls of the library, for tests that drive them with the
// mouse and keys.

#include <QQmlComponent>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QTest>

#include <memory>

namespace tillora::testing {

struct ControlWindow {
    QQmlEngine engine;
    std::unique_ptr<QQuickWindow> window;
    QString errors;

    explicit ControlWindow(const QByteArray& items, const QByteArray& windowProperties = {})
    {
        QQmlComponent component(&engine);
        component.setData(QByteArray(R"(
            import QtQuick
            import KwfWidgets 1.0
            import Theme 1.0
            Window {
                width: 600; height: 500
                )") + windowProperties + "\n" + items + R"(
            }
        )", QUrl("qrc:/controls_test.qml"));
        window.reset(qobject_cast<QQuickWindow*>(component.create()));
        if (!window) {
            errors = component.errorString();
            return;
        }
        window->show();
        (void)QTest::qWaitForWindowExposed(window.get());
    }

    // Searches the visual tree too: items made by repeaters are not QObject children.
    QObject* find(const QString& name) const
    {
        if (QObject* found = window->findChild<QObject*>(name))
            return found;
        return findItem(window->contentItem(), name);
    }
    static QQuickItem* findItem(QQuickItem* item, const QString& name)
    {
        if (item->objectName() == name)
            return item;
        for (QQuickItem* child : item->childItems())
            if (QQuickItem* found = findItem(child, name))
                return found;
        return nullptr;
    }
    QQuickItem* item(const QString& name) const { return qobject_cast<QQuickItem*>(find(name)); }
};

} // namespace tillora::testing
