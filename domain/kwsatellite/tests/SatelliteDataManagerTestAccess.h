/*
 * Forwards calls to the data manager's cache and weighting routines, so a test can drive them
 * without running a search. Items and searched days are stored for a boundary and a provider, and
 * collectCachedItems then reads them back. The forwarders add no locking of their own, while the
 * two inspection methods, hasBoundary and dayCount, take the cache mutex before they look.
 */
#pragma once

#include "kwsatellite/services/SatelliteDataManager.h"

namespace kwsatellite::services {
// The data manager's search result cache, which only tests fill and read directly, and its own
// service client.
struct SatelliteDataManagerTestAccess {
    static std::shared_ptr<api::KwSatelliteAPI> api(const SatelliteDataManager& m) { return m.m_api; }
    static float fileTaskWeight(const QList<api::OrderItemPtr>& items) { return SatelliteDataManager::fileTaskWeight(items); }
    // The date goes through by reference, so any change the manager makes to it reaches the
    // caller's variable.
    static QList<api::SearchResultItemPtr> collectCachedItems(SatelliteDataManager& m, const QUuid& boundaryId,
                                                              api::Provider provider, QDate& date, const QDate& limit)
    {
        return m.collectCachedItems(boundaryId, provider, date, limit);
    }
    static void cacheSearchItem(SatelliteDataManager& m, const QUuid& boundaryId, api::Provider provider,
                                const api::SearchResultItemPtr& item)
    {
        m.cacheSearchItem(boundaryId, provider, item);
    }
    static void markSearchedDays(SatelliteDataManager& m, const QUuid& boundaryId, api::Provider provider,
                                 const QDate& from, const QDate& to)
    {
        m.markSearchedDays(boundaryId, provider, from, to);
    }
    static QString searchCacheKey(api::Provider provider, const QDate& day)
    {
        return SatelliteDataManager::searchCacheKey(provider, day);
    }
    static bool hasBoundary(const SatelliteDataManager& m, const QUuid& boundaryId)
    {
        QMutexLocker lock(&m.m_searchCacheMutex);
        return m.m_searchCache.contains(boundaryId);
    }
    static int dayCount(const SatelliteDataManager& m, const QUuid& boundaryId)
    {
        QMutexLocker lock(&m.m_searchCacheMutex);
        // An unknown boundary yields an empty default and so 0, without being inserted;
        // hasBoundary tells it from a boundary stored with no days.
        return static_cast<int>(m.m_searchCache.value(boundaryId).size());
    }
};
} // namespace kwsatellite::services
