#pragma once

#include <QList>
#include <QString>

#include <algorithm>

class NamedItemBase;

namespace helpers {
// Case-insensitive, numbers by value ("Field 2" before "Field 10"), in the default locale's
// collation; under the C locale, whose collator ignores numbers, as en_US.
bool naturalLessThan(const QString& left, const QString& right);
} // namespace helpers

// A sorted copy by display name; items that compare equal keep their order. A null item sorts as
// an empty name.
template <typename Item>
QList<Item*> sortByDisplayName(QList<Item*> items)
{
    std::stable_sort(items.begin(), items.end(), [](const Item* a, const Item* b) {
        return helpers::naturalLessThan(a ? a->displayName() : QString(), b ? b->displayName() : QString());
    });
    return items;
}

class AnnotationItem;
// The annotation's name, then its layer's name in parentheses when it belongs to an image layer.
QString displayNameWithParent(const AnnotationItem* item);
bool lessByDisplayNameWithParent(const AnnotationItem* left, const AnnotationItem* right);
QList<AnnotationItem*> sortByDisplayNameWithParent(QList<AnnotationItem*> items);
