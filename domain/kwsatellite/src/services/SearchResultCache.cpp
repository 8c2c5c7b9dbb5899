/*
 * Remembers by boundary, provider and day what earlier searches returned, so that a later search
 * can start at the first day it does not know. A stored null means the day was searched and gave
 * nothing, while a missing key means it is not known. The methods that touch the map hold one
 * mutex while they do so.
 */
#include "kwsatellite/services/SearchResultCache.h"

#include <QMutexLocker>

namespace kwsatellite::services {

QString SearchResultCache::searchCacheKey(api::Provider provider, const QDate& day)
{
    return QString::number(static_cast<int>(provider)) + QLatin1Char('_') + day.toString(Qt::TextDate);
}

// Walks from date towards limit, which is not itself read, and leaves date on the first unknown
// day. With 10 and 9 July stored, a walk from 10 July to limit 5 July returns their items and
// leaves date at 8 July.
QList<api::SearchResultItemPtr> SearchResultCache::collectCachedItems(const QUuid& boundaryId, api::Provider provider,
                                                                      QDate& date, const QDate& limit)
{
    QMutexLocker lock(&m_mutex);
    QList<api::SearchResultItemPtr> items;
    const auto& days = m_cache[boundaryId];
    if (days.isEmpty())
        return items;
    // An invalid date never moves (adding days keeps it invalid): the walk would not end.
    if (!date.isValid() || !limit.isValid())
        return items;
    const int step = date < limit ? 1 : -1;
    while (step > 0 ? date < limit : date > limit) {
        const auto found = days.constFind(searchCacheKey(provider, date));
        if (found == days.constEnd())
            break;
        if (found.value())
            items.append(found.value());
        date = date.addDays(step);
    }
    return items;
}

void SearchResultCache::cacheSearchItem(const QUuid& boundaryId, api::Provider provider,
                                        const api::SearchResultItemPtr& item)
{
    // A null item has no acquisition day to be stored under.
    if (!item)
        return;
    QMutexLocker lock(&m_mutex);
    m_cache[boundaryId].insert(searchCacheKey(provider, item->acquisitionDatetime.date()), item);
}

// Both ends are included, and nothing is marked when from is later than to. A day that already has
// an entry keeps it, so items cached before this call survive.
void SearchResultCache::markSearchedDays(const QUuid& boundaryId, api::Provider provider, const QDate& from,
                                         const QDate& to)
{
    QMutexLocker lock(&m_mutex);
    auto& days = m_cache[boundaryId];
    // An invalid day never moves (adding days keeps it invalid): the loop would not end.
    if (!from.isValid() || !to.isValid())
        return;
    for (QDate day = from; day <= to; day = day.addDays(1)) {
        const QString key = searchCacheKey(provider, day);
        if (!days.contains(key))
            days.insert(key, nullptr);
    }
}

void SearchResultCache::clear(const QUuid& boundaryId)
{
    if (boundaryId.isNull())
        return;
    QMutexLocker lock(&m_mutex);
    m_cache.remove(boundaryId);
}

bool SearchResultCache::hasBoundary(const QUuid& boundaryId) const
{
    QMutexLocker lock(&m_mutex);
    return m_cache.contains(boundaryId);
}

int SearchResultCache::dayCount(const QUuid& boundaryId) const
{
    QMutexLocker lock(&m_mutex);
    return static_cast<int>(m_cache.value(boundaryId).size());
}

} // namespace kwsatellite::services
