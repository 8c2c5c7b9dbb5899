#pragma once

#include <QObject>
#include <QPointer>
#include <QQuickWindow>
#include <QtQml/qqmlregistration.h>

// What the window's Escape closes before the workspace or the dashboard react to it: the topmost
// open popup of the window (a dialog, a menu), else an item that asks for it by a true
// `closesOnEscape` property while visible (the map's value bubble, an unfolded map tool). A popup
// or item with a `handleEscape()` function gets that called instead of being closed, so that it
// can answer as its Cancel does. Tool tips are not closed.
class EscapeCloser : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(QQuickWindow* window READ window WRITE setWindow NOTIFY windowChanged)
public:
    explicit EscapeCloser(QObject* parent = nullptr) : QObject(parent) {}

    QQuickWindow* window() const { return m_window; }
    void setWindow(QQuickWindow* window);

    // Closes the topmost such thing; false when nothing was open.
    Q_INVOKABLE bool closeTopmost();

signals:
    void windowChanged();

private:
    QPointer<QQuickWindow> m_window;
};
