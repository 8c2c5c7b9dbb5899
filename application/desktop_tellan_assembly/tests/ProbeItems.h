#pragma once

#include <QQuickItem>
#include <QString>

// The first item of that object name in the tree below `item` (the item itself included); with
// `visibleOnly`, the first shown one (hidden items and what they hold are passed over).
inline QQuickItem* findItem(QQuickItem* item, const QString& name, bool visibleOnly = false)
{
    if (!item || (visibleOnly && !item->isVisible()))
        return nullptr;
    if (item->objectName() == name)
        return item;
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        if (QQuickItem* found = findItem(child, name, visibleOnly))
            return found;
    return nullptr;
}

// Every shown item of that object name in the tree below `item` (the item itself included).
inline QList<QQuickItem*> findShownItems(QQuickItem* item, const QString& name)
{
    QList<QQuickItem*> found;
    if (!item || !item->isVisible())
        return found;
    if (item->objectName() == name)
        found << item;
    const QList<QQuickItem*> children = item->childItems();
    for (QQuickItem* child : children)
        found << findShownItems(child, name);
    return found;
}
