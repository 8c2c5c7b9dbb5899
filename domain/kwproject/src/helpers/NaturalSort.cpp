#include "kwproject/helpers/NaturalSort.h"

#include "kwproject/models/AnnotationItem.h"
#include "kwproject/models/LayerItem.h"
#include "localization/TrHelpers.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace helpers {

namespace {
// The collator of the default locale of its first use. The C locale's collator has no numeric
// mode (it compares code points, so "Field 10" came before "Field 2"): a program started without
// a language sorts as English.
QCollator firstUseCollator()
{
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    return QCollator(locale);
}
} // namespace

bool naturalLessThan(const QString& left, const QString& right)
{
    // One collator per thread rather than one for the program: a layer's items are also sorted on
    // the pool thread that loads a project, and a QCollator is not safe to use from two threads.
    thread_local QCollator collator = firstUseCollator();
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator.compare(left, right) < 0;
}

} // namespace helpers

QString displayNameWithParent(const AnnotationItem* item)
{
    if (item == nullptr)
        return {};
    const QString name = item->displayName();
    if (const auto* layer = qobject_cast<const NamedItemBase*>(item->imageLayer()))
        return name + trHelpers::spaceTr() + QLatin1Char('(') + layer->displayName() + QLatin1Char(')');
    return name;
}

bool lessByDisplayNameWithParent(const AnnotationItem* left, const AnnotationItem* right)
{
    return helpers::naturalLessThan(displayNameWithParent(left), displayNameWithParent(right));
}

QList<AnnotationItem*> sortByDisplayNameWithParent(QList<AnnotationItem*> items)
{
    QList<std::pair<QString, AnnotationItem*>> keyed;
    keyed.reserve(items.size());
    for (AnnotationItem* item : items)
        keyed.append({displayNameWithParent(item), item});
    std::stable_sort(keyed.begin(), keyed.end(),
              [](const auto& a, const auto& b) { return helpers::naturalLessThan(a.first, b.first); });
    for (qsizetype i = 0; i < keyed.size(); ++i)
        items[i] = keyed.at(i).second;
    return items;
}
