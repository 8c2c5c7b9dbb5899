#pragma once

#include <QList>
#include <QString>

class NamedItemBase;

namespace helpers {
// Case-insensitive, numbers by value ("Field 2" before "Field 10"), in the default locale's
// collation; under the C locale, whose collator ignores numbers, as en_US.
bool naturalLessThan(const QString& left, const QString& right);
} // namespace helpers

// Sorted copies by display name; items that compare equal keep no defined order.
QList<NamedItemBase*> sortByDisplayName(QList<NamedItemBase*> items);

class AnnotationItem;
// The annotation's name, then its layer's name in parentheses when it belongs to an image layer.
QString displayNameWithParent(const AnnotationItem* item);
// The same with the name given in place of the annotation's own.
QString displayNameWithParent(const AnnotationItem* item, const QString& name);
bool lessByDisplayNameWithParent(const AnnotationItem* left, const AnnotationItem* right);
QList<AnnotationItem*> sortByDisplayNameWithParent(QList<AnnotationItem*> items);
