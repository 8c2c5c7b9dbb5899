#pragma once

// Header-only lookup of items in a QML scene for window tests (the test links Qt Quick itself).

#include <QList>
#include <QQuickItem>
#include <QString>

namespace tillora::testing {

// Items of that object name below the item (itself included), through the visual tree.
inline QList<QQuickItem*> itemsNamed(QQuickItem* item, const QString& name)
{
    QList<QQuickItem*> found;
    if (!item)
        return found;
    if (item->objectName() == name)
        found << item;
    for (QQuickItem* child : item->childItems())
        found << itemsNamed(child, name);
    return found;
}

} // namespace tillora::testing
