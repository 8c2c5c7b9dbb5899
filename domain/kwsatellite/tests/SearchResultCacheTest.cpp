// The data manager's search result cache: walks, marks, stores and clearing.
#include "SatelliteDataManagerTestAccess.h"

#include <gtest/gtest.h>

using namespace kwsatellite::api;
using kwsatellite::services::SatelliteDataManager;
using Access = kwsatellite::services::SatelliteDataManagerTestAccess;

namespace {

// Every call makes a distinct object with a fresh id, so two items of one day can be told apart
// when the tests compare pointers. The time is fixed in UTC, which keeps the day independent of
// the machine's time zone.
SearchResultItemPtr itemOn(const QDate& day, int hour = 10)
{
    auto item = std::make_shared<SearchResultItem>();
    item->id = QUuid::createUuid();
    item->acquisitionDatetime = QDateTime(day, QTime(hour, 0), Qt::UTC);
    return item;
}

const QUuid boundary("{0b0b0b0b-0000-0000-0000-000000000001}");

// A data manager without a sign-in, reached only through its cache operations.
struct Cache {
    SatelliteDataManager manager{nullptr};
    // The date is both start and result: the walk moves it to the day where it stopped.
    QList<SearchResultItemPtr> collectCachedItems(const QUuid& id, Provider provider, QDate& date, const QDate& limit)
    {
        return Access::collectCachedItems(manager, id, provider, date, limit);
    }
    void cacheSearchItem(const QUuid& id, Provider provider, const SearchResultItemPtr& item)
    {
        Access::cacheSearchItem(manager, id, provider, item);
    }
    void markSearchedDays(const QUuid& id, Provider provider, const QDate& from, const QDate& to)
    {
        Access::markSearchedDays(manager, id, provider, from, to);
    }
    // Clearing uses the manager's public method, while the other operations need the test access.
    void clear(const QUuid& id) { manager.clearCacheForBoundary(id); }
    bool hasBoundary(const QUuid& id) const { return Access::hasBoundary(manager, id); }
    int dayCount(const QUuid& id) const { return Access::dayCount(manager, id); }
    static QString searchCacheKey(Provider provider, const QDate& day) { return Access::searchCacheKey(provider, day); }
};

} // namespace

TEST(SearchResultCache, WalksStopAtTheFirstDayWithoutEntryAndNeverExamineTheLimit)
{
    Cache cache;
    QDate date(2024, 3, 1);
    // Nothing is stored yet, so the walk stops on its first day and leaves the date as it was.
    EXPECT_TRUE(cache.collectCachedItems(boundary, Provider::SENTINEL, date, QDate(2024, 3, 10)).isEmpty());
    EXPECT_EQ(date, QDate(2024, 3, 1));
    EXPECT_TRUE(cache.hasBoundary(boundary)); // an empty map is left behind

    // Both ends are marked: 1, 2, 3 and 4 March get entries.
    cache.markSearchedDays(boundary, Provider::SENTINEL, QDate(2024, 3, 1), QDate(2024, 3, 4));
    const auto item = itemOn(QDate(2024, 3, 3));
    cache.cacheSearchItem(boundary, Provider::SENTINEL, item);
    cache.cacheSearchItem(boundary, Provider::SENTINEL, itemOn(QDate(2024, 3, 6))); // after a gap

    // The walk passes 1 to 4 March and picks up the item of the 3rd. The 5th has no entry, so it
    // stops there and never reaches the item of the 6th.
    auto found = cache.collectCachedItems(boundary, Provider::SENTINEL, date, QDate(2024, 3, 10));
    // An assertion that ends the test, because the next line reads the first element.
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0], item);
    EXPECT_EQ(date, QDate(2024, 3, 5));

    // A limit before the start makes the walk go backwards: it examines 4, 3 and 2 March and finds
    // the item of the 3rd.
    QDate end(2024, 3, 4);
    found = cache.collectCachedItems(boundary, Provider::SENTINEL, end, QDate(2024, 3, 1));
    EXPECT_EQ(found.size(), 1);
    EXPECT_EQ(end, QDate(2024, 3, 1)); // stops on the limit, which is not examined

    // With start and limit equal no day is examined, even though 2 March is marked.
    QDate same(2024, 3, 2);
    EXPECT_TRUE(cache.collectCachedItems(boundary, Provider::SENTINEL, same, QDate(2024, 3, 2)).isEmpty());
    EXPECT_EQ(same, QDate(2024, 3, 2));

    // The other provider's entries do not answer.
    QDate maxar(2024, 3, 1);
    EXPECT_TRUE(cache.collectCachedItems(boundary, Provider::MAXAR, maxar, QDate(2024, 3, 10)).isEmpty());
    EXPECT_EQ(maxar, QDate(2024, 3, 1));
}

TEST(SearchResultCache, MarksKeepItemsAndStoresReplace)
{
    Cache cache;
    const auto first = itemOn(QDate(2024, 6, 2), 9);
    cache.cacheSearchItem(boundary, Provider::MAXAR, first);
    // The range covers the day that already has an item. 2 June keeps it, while 1 and 3 June get
    // empty entries, which makes three days.
    cache.markSearchedDays(boundary, Provider::MAXAR, QDate(2024, 6, 1), QDate(2024, 6, 3));
    EXPECT_EQ(cache.dayCount(boundary), 3);
    QDate date(2024, 6, 1);
    auto found = cache.collectCachedItems(boundary, Provider::MAXAR, date, QDate(2024, 6, 4));
    ASSERT_EQ(found.size(), 1);
    EXPECT_EQ(found[0], first);

    // Same provider and day, later hour: a day holds one item per provider, so this one takes the
    // place of the 9:00 item.
    const auto second = itemOn(QDate(2024, 6, 2), 15);
    cache.cacheSearchItem(boundary, Provider::MAXAR, second);
    // A store also fills a day that was only marked as searched.
    const auto marked = itemOn(QDate(2024, 6, 1));
    cache.cacheSearchItem(boundary, Provider::MAXAR, marked);
    date = QDate(2024, 6, 1);
    found = cache.collectCachedItems(boundary, Provider::MAXAR, date, QDate(2024, 6, 4));
    // Results come in the order of the walk, so the item of 1 June is first although it was stored
    // last. The extra parentheses keep the macro from splitting the braced list at its comma.
    EXPECT_EQ(found, (QList<SearchResultItemPtr>{marked, second}));

    cache.markSearchedDays(boundary, Provider::MAXAR, QDate(2024, 6, 9), QDate(2024, 6, 8)); // reversed: nothing
    EXPECT_EQ(cache.dayCount(boundary), 3);
}

TEST(SearchResultCache, ClearingForgetsBothProvidersAndIgnoresNull)
{
    Cache cache;
    cache.markSearchedDays(boundary, Provider::MAXAR, QDate(2024, 6, 1), QDate(2024, 6, 3));
    cache.markSearchedDays(boundary, Provider::SENTINEL, QDate(2024, 6, 1), QDate(2024, 6, 3));
    cache.clear(QUuid());
    // Two providers with three days each give six entries; the null id removed none of them.
    EXPECT_EQ(cache.dayCount(boundary), 6);
    cache.clear(boundary);
    EXPECT_FALSE(cache.hasBoundary(boundary));
    // Clearing a boundary that has no entries must be accepted too.
    cache.clear(boundary);
    // The key joins the provider's number and the day's text, so the same day of two providers
    // never shares an entry.
    EXPECT_EQ(Cache::searchCacheKey(Provider::MAXAR, QDate(2024, 6, 1)), "1_Sat Jun 1 2024");
}

// An item without acquisition time sits under the invalid day; walks and marks from an invalid
// day end at once instead of stepping forever (adding days to an invalid date keeps it invalid).
TEST(SearchResultCache, InvalidDaysEndWalksAndMarksAtOnce)
{
    Cache cache;
    auto undated = std::make_shared<SearchResultItem>();
    cache.cacheSearchItem(boundary, Provider::MAXAR, undated);
    cache.markSearchedDays(boundary, Provider::MAXAR, QDate(), QDate(2024, 6, 3));
    // Only the undated item's entry counts; the mark from an invalid day added nothing.
    EXPECT_EQ(cache.dayCount(boundary), 1);
    QDate date;
    // The undated item is stored under this very day, yet a walk that starts there does not return
    // it.
    EXPECT_TRUE(cache.collectCachedItems(boundary, Provider::MAXAR, date, QDate(2024, 6, 3)).isEmpty());
    EXPECT_FALSE(date.isValid());
    // A null item is ignored, so the count stays at one.
    cache.cacheSearchItem(boundary, Provider::MAXAR, nullptr);
    EXPECT_EQ(cache.dayCount(boundary), 1);
}
