#include "kwproject/helpers/NaturalSort.h"

#include "kwproject/models/LayerItem.h"

#include <QCollator>
#include <QLocale>

#include <algorithm>

namespace helpers {

namespace {
QCollator numericCollator()
{
    QLocale locale;
    if (locale.language() == QLocale::C)
        locale = QLocale(QLocale::English, QLocale::UnitedStates);
    QCollator collator(locale);
    collator.setNumericMode(true);
    collator.setCaseSensitivity(Qt::CaseInsensitive);
    return collator;
}
} // namespace

bool naturalLessThan(const QString& left, const QString& right)
{
    thread_local QLocale lastLocale;
    thread_local QCollator collator = numericCollator();
    if (QLocale() != lastLocale) {
        lastLocale = QLocale();
        collator = numericCollator();
    }
    return collator.compare(left, right) < 0;
}

} // namespace helpers

QList<NamedItemBase*> sortByDisplayName(QList<NamedItemBase*> items)
{
    std::sort(items.begin(), items.end(), [](const NamedItemBase* a, const NamedItemBase* b) {
        return helpers::naturalLessThan(a->displayName(), b->displayName());
    });
    return items;
}
