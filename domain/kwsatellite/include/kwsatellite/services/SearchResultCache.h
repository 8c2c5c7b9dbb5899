#pragma once

#include "kwsatellite/api/Records.h"

#include <QDate>
#include <QHash>
#include <QList>
#include <QMutex>
#include <QString>
#include <QUuid>

namespace kwsatellite::services {

// Which days of a boundary and provider the satellite-data service was already asked for, and
// the item it returned for each. Walked on pool threads and written on the GUI thread: every
// operation holds one mutex.
class SearchResultCache {
public:
    // Walks from `date` towards `limit` (never examining `limit`), collecting cached items, and
    // leaves `date` on the first day without entry, or on `limit`.
    QList<api::SearchResultItemPtr> collectCachedItems(const QUuid& boundaryId, api::Provider provider, QDate& date,
                                                       const QDate& limit);
    // Stores the item under its acquisition day, replacing what the day held.
    void cacheSearchItem(const QUuid& boundaryId, api::Provider provider, const api::SearchResultItemPtr& item);
    // Records the days from `from` to `to` (both included) as searched; days with entries keep them.
    void markSearchedDays(const QUuid& boundaryId, api::Provider provider, const QDate& from, const QDate& to);
    // Forgets one boundary; a null id is ignored.
    void clear(const QUuid& boundaryId);

    bool hasBoundary(const QUuid& boundaryId) const;
    int dayCount(const QUuid& boundaryId) const;

    // The day key: provider number, "_", the date in Qt's text date form.
    static QString searchCacheKey(api::Provider provider, const QDate& day);

private:
    mutable QMutex m_mutex;
    QHash<QUuid, QHash<QString, api::SearchResultItemPtr>> m_cache;
};

} // namespace kwsatellite::services
