// The shared upload protocol's own logic: reply bodies, upload windows, the retry loop, the
// in-flight window of a batch and the manager's queue turn. Its requests are exercised against
// loopback services by the uploaders' tests.
#include "didar_adar/utils/UploadProtocol.h"

#include "cloud/entities/UserInfo.h"

#include <QCoreApplication>
#include <QJsonArray>
#include <QJsonValue>

#include <gtest/gtest.h>

#include <limits>
#include <memory>
#include <vector>

namespace {

TEST(UploadProtocol, ReplyBodies)
{
    struct Case {
        QByteArray body;
        bool ok;
        QJsonObject object;
    };
    const std::vector<Case> cases{
        {"", true, {}},
        {" \n\t", true, {}},
        {R"({"a":1})", true, QJsonObject{{"a", 1}}},
        {"[1,2]", true, {}}, // JSON, but no object: an empty one
        {"{", false, {}},
        {"<html>", false, {}},
    };
    for (const Case& c : cases) {
        // Starting from a filled object shows that parseReply replaces what it is given: no stale
        // key survives, not even when the body cannot be parsed.
        QJsonObject out{{"stale", true}};
        EXPECT_EQ(upload::parseReply(c.body, out), c.ok) << c.body.constData();
        EXPECT_EQ(out, c.object) << c.body.constData();
    }
}

TEST(UploadProtocol, WholeSecondsOfTheUploadWindow)
{
    EXPECT_EQ(upload::wholeSeconds(QJsonValue(3600)), 3600);
    EXPECT_EQ(upload::wholeSeconds(QJsonValue(-5)), -5);
    EXPECT_EQ(upload::wholeSeconds(QJsonValue(0)), 0);
    // 2^53, up to which a double holds each whole number exactly, comes through unchanged.
    EXPECT_EQ(upload::wholeSeconds(QJsonValue(9007199254740992.0)), 9007199254740992LL);
    // Fractions, text, null, booleans, arrays and numbers beyond 64 bits all give 0, so a caller
    // cannot tell them from a real 0. Text is refused even when it spells a number.
    for (const QJsonValue& value :
         {QJsonValue(1.5), QJsonValue(QStringLiteral("3600")), QJsonValue(), QJsonValue(true), QJsonValue(1e300),
          QJsonValue(std::numeric_limits<double>::infinity()), QJsonValue(std::numeric_limits<double>::quiet_NaN()),
          QJsonValue(QJsonArray{1})})
        EXPECT_EQ(upload::wholeSeconds(value), 0);
}

TEST(UploadProtocol, RetryStopsAtSuccessOrTheLastAttempt)
{
    struct Case {
        int attempts;
        int failuresFirst;
        int expectedCalls;
        bool expectedOk;
        std::vector<int> expectedRetries;
    };
    // In the second case attempts 1 and 2 fail and 3 succeeds: three calls, with 2 and 3 announced
    // as retries. In the third case the limit ends the loop after the same three calls, but with a
    // failure. The first attempt is never announced as a retry.
    const std::vector<Case> cases{
        {3, 0, 1, true, {}},
        {3, 2, 3, true, {2, 3}},
        {3, 5, 3, false, {2, 3}},
        {1, 1, 1, false, {}},
    };
    for (const Case& c : cases) {
        QObject context;
        std::vector<int> seen, retries;
        int outcomes = 0;
        bool ok = false;
        QJsonObject reply;
        upload::retry(
            &context, c.attempts,
            [&](int attempt, upload::JsonCallback next) {
                seen.push_back(attempt);
                // `seen` already contains the current attempt, so with two failures first it is
                // the third call that succeeds.
                const bool success = static_cast<int>(seen.size()) > c.failuresFirst;
                // The answer is given from within the attempt itself. The checks below run with no
                // event loop in between, so retry() must start the next attempt at once and be
                // done when it returns.
                next(success, success ? QJsonObject{{"attempt", attempt}} : QJsonObject{});
            },
            [&](bool result, QJsonObject object) {
                ++outcomes;
                ok = result;
                reply = object;
            },
            [&](int attempt) { retries.push_back(attempt); });
        EXPECT_EQ(static_cast<int>(seen.size()), c.expectedCalls);
        for (size_t i = 0; i < seen.size(); ++i)
            EXPECT_EQ(seen[i], static_cast<int>(i) + 1);
        // The outcome is reported once for the whole loop, not once per attempt.
        EXPECT_EQ(outcomes, 1);
        EXPECT_EQ(ok, c.expectedOk);
        EXPECT_EQ(retries, c.expectedRetries);
        if (ok) {
            // The reply handed on is that of the successful attempt, whose number equals the count
            // of calls.
            EXPECT_EQ(reply.value("attempt").toInt(), c.expectedCalls);
        }
    }
}

TEST(UploadProtocol, RetryEndsSilentlyWhenItsOwnerIsGone)
{
    // The owner is held by a pointer so that it can be destroyed while an attempt is still open.
    auto context = std::make_unique<QObject>();
    upload::JsonCallback pending;
    int calls = 0, outcomes = 0;
    upload::retry(
        context.get(), 3,
        [&](int, upload::JsonCallback next) {
            ++calls;
            // Keeping the callback instead of calling it leaves the attempt open, like a request
            // whose reply is still on its way.
            pending = std::move(next);
        },
        [&](bool, QJsonObject) { ++outcomes; });
    ASSERT_EQ(calls, 1);
    context.reset();
    // A failure at the first of three attempts would normally start the second. With the owner
    // gone, neither another attempt nor the outcome callback may run, since what they refer to may
    // be gone too.
    pending(false, {});
    EXPECT_EQ(calls, 1);
    EXPECT_EQ(outcomes, 0);
}

TEST(UploadProtocol, BatchKeepsItsWindowOfItemsInFlight)
{
    upload::UploadBatch<int> batch(5);
    for (int i = 0; i < 5; ++i)
        batch.waiting.push_back(i);
    std::vector<int> started;
    // Items leave `waiting` from the front, and startNext counts each one it starts in inFlight,
    // stopping at the window of 2.
    batch.startNext(2, [&](int item) { started.push_back(item); });
    EXPECT_EQ(started, (std::vector<int>{0, 1}));
    EXPECT_EQ(batch.inFlight, 2);
    // One ends: one more starts.
    --batch.inFlight;
    // Whoever ends an item lowers inFlight and records the attempt; startNext does neither. With
    // one item still running and a window of 2, the next call starts just item 2.
    batch.tracker.recordAttempt(true);
    batch.startNext(2, [&](int item) { started.push_back(item); });
    EXPECT_EQ(started, (std::vector<int>{0, 1, 2}));
    // An item that ends while it starts (a missing setting) makes room for the next at once.
    batch.startNext(3, [&](int item) {
        // Two items are in flight and the window is 3. Item 3 takes the free place and gives it
        // back at once, so item 4 follows in the same call. Counting the free places once at the
        // start would leave item 4 waiting.
        started.push_back(item);
        --batch.inFlight;
    });
    EXPECT_EQ(started, (std::vector<int>{0, 1, 2, 3, 4}));
    EXPECT_TRUE(batch.waiting.empty());
}

// The least a queue entry needs for these tests: an owner to select by and a number to recognise
// it by.
struct Record {
    QString owner;
    int number;
};

// The queue knows nothing of its records' fields; who owns one is decided by the function passed
// here.
upload::UploadQueue<Record> recordQueue()
{
    return upload::UploadQueue<Record>([](const Record& r, const QString& userId) { return r.owner == userId; });
}

TEST(UploadProtocol, QueueHandsOutTheUsersRecordsInOrder)
{
    auto queue = recordQueue();
    EXPECT_TRUE(queue.isEmpty());
    // append returns the new length of the queue.
    EXPECT_EQ(queue.append({"other", 1}), 1);
    queue.append({"me", 2});
    queue.append({"me", 3});
    EXPECT_EQ(queue.size(), 3);
    EXPECT_TRUE(queue.anyOwnedBy("me"));
    EXPECT_FALSE(queue.anyOwnedBy("nobody"));
    EXPECT_TRUE(queue.any([](const Record& r) { return r.number == 3; }));
    // The record of "other" stands first and is passed over, not removed. Taking removes the
    // record it returns, so the next call gives 3 and the one after that nothing.
    EXPECT_EQ(queue.takeFirstOwnedBy("me")->number, 2);
    EXPECT_EQ(queue.takeFirstOwnedBy("me")->number, 3);
    EXPECT_FALSE(queue.takeFirstOwnedBy("me"));
    EXPECT_EQ(queue.size(), 1);
    int visited = 0;
    // The one record left is the other user's with number 1, so the sum shows both how many were
    // visited and which.
    queue.forEach([&](const Record& r) { visited += r.number; });
    EXPECT_EQ(visited, 1);
}

TEST(UploadProtocol, QueueTurnStartsOnlyWhenNothingIsPendingAndTheUserHasRecords)
{
    const QString me = cloud::entities::UserInfo::fromSettings().uuid();
    // The suffix makes an owner that differs from the current user whatever id the settings hold,
    // even an empty one.
    const QString other = me + QStringLiteral("-other");
    struct Case {
        const char* name;
        std::vector<QString> owners;
        bool uploading, retrying, checking;
        bool starts;
    };
    // Each of the three flags is set alone with an own record waiting, so each must hold the queue
    // back by itself. The first case puts a foreign record in front, which must not block the
    // user's own.
    const std::vector<Case> cases{
        {"own record", {other, me}, false, false, false, true},
        {"empty", {}, false, false, false, false},
        {"others only", {other}, false, false, false, false},
        {"uploading", {me}, true, false, false, false},
        {"retry pending", {me}, false, true, false, false},
        {"session check pending", {me}, false, false, true, false},
    };
    for (const Case& c : cases) {
        QObject context;
        auto queue = recordQueue();
        for (const QString& owner : c.owners)
            queue.append({owner, 0});
        upload::UploadSchedule schedule;
        schedule.uploadInProgress = c.uploading;
        schedule.retryScheduled = c.retrying;
        schedule.sessionCheckInProgress = c.checking;
        std::vector<QString> started;
        // The callback is handed the user's id and not a record; taking one from the queue is left
        // to it.
        upload::processUploadQueue(&context, schedule, queue, nullptr, "test: ", "others only",
                                   [&](const QString& userId) { started.push_back(userId); });
        EXPECT_EQ(!started.empty(), c.starts) << c.name;
        if (!started.empty()) {
            EXPECT_EQ(started.front(), me) << c.name;
        }
    }
}

TEST(UploadProtocol, OneRetryTimerAtATime)
{
    QObject context;
    upload::UploadSchedule schedule;
    int timeouts = 0;
    // A delay of 0 still waits for the event loop, so the first timer is pending when the second
    // is asked for, and that second request must be dropped.
    schedule.scheduleRetry(&context, 0, [&] { ++timeouts; });
    schedule.scheduleRetry(&context, 0, [&] { ++timeouts; });
    EXPECT_TRUE(schedule.retryScheduled);
    // Two passes of the event loop give a wrongly armed second timer the chance to fire, which
    // would make the count 2.
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    EXPECT_EQ(timeouts, 1);
}

} // namespace
