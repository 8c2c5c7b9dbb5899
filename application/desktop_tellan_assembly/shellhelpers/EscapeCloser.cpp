#include "EscapeCloser.h"

#include <QMetaMethod>
#include <QQuickItem>

#include <algorithm>
#include <functional>

namespace {

// Calls `handleEscape()` when the object declares it, else the fallback method.
bool escapeOrCall(QObject* object, const char* fallback)
{
    if (object->metaObject()->indexOfMethod("handleEscape()") >= 0)
        return QMetaObject::invokeMethod(object, "handleEscape");
    return QMetaObject::invokeMethod(object, fallback);
}

// The item a popup draws itself in (a child of the window's overlay while open).
QQuickItem* popupItemOf(QObject* popup)
{
    for (const char* part : {"contentItem", "background"})
        if (auto* item = popup->property(part).value<QQuickItem*>(); item && item->parentItem())
            return item->parentItem();
    return nullptr;
}

// The overlay's children in the order they are drawn, the topmost last.
QList<QQuickItem*> paintOrder(QQuickItem* parent)
{
    QList<QQuickItem*> children = parent->childItems();
    std::stable_sort(children.begin(), children.end(), [](QQuickItem* a, QQuickItem* b) { return a->z() < b->z(); });
    return children;
}

} // namespace

void EscapeCloser::setWindow(QQuickWindow* window)
{
    if (m_window == window)
        return;
    m_window = window;
    emit windowChanged();
}

bool EscapeCloser::closeTopmost()
{
    if (!m_window || !m_window->contentItem())
        return false;

    // Open popups by the item they are drawn in.
    QHash<QQuickItem*, QObject*> popups;
    const QList<QObject*> objects = m_window->findChildren<QObject*>();
    for (QObject* object : objects)
        if (object->inherits("QQuickPopup") && !object->inherits("QQuickToolTip") && object->property("opened").toBool())
            if (QQuickItem* item = popupItemOf(object))
                popups.insert(item, object);
    if (!popups.isEmpty()) {
        for (QQuickItem* child : m_window->contentItem()->childItems()) {
            if (!child->inherits("QQuickOverlay"))
                continue;
            const QList<QQuickItem*> drawn = paintOrder(child);
            for (auto it = drawn.crbegin(); it != drawn.crend(); ++it)
                if (QObject* popup = popups.value(*it); popup && (*it)->isVisible())
                    return escapeOrCall(popup, popup->inherits("QQuickDialog") ? "reject" : "close");
        }
    }

    // Items over the map that are no popups but close like one; the last drawn goes first.
    QQuickItem* last = nullptr;
    std::function<void(QQuickItem*)> visit = [&](QQuickItem* item) {
        if (!item->isVisible())
            return;
        if (item->property("closesOnEscape").toBool())
            last = item;
        for (QQuickItem* child : paintOrder(item))
            visit(child);
    };
    visit(m_window->contentItem());
    return last && escapeOrCall(last, "close");
}
