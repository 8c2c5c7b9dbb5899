#include "core/NotificationService.h"
#include "core/NotificationWindowBackend.h"
#include "core/ProgressBackend.h"
#include "core/ProgressService.h"
#include "core/ProgressUpdater.h"

#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QMetaMethod>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

#include <atomic>
#include <cmath>
#include <memory>

struct ProgressBackendTestAccess {
    static float remainingSeconds(const ProgressBackend& backend) { return backend.remainingSeconds(); }
    static bool awaitingCancelConfirmation(const ProgressBackend& backend) { return backend.awaitingCancelConfirmation(); }
};

using helpers::progress::ProgressUpdater;
using notification::Code;

namespace {

void drain()
{
    for (int i = 0; i < 3; ++i)
        QCoreApplication::processEvents();
}

// A bar connected to the service, as the application facade sets it up.
struct Bar {
    Bar() { ProgressService::connectProgressService(ProgressService::instance(), &backend); }
    ProgressBackend backend;
};

} // namespace

TEST(ProgressBackend, ValueUpdatesClampAndIgnoreBadSteps)
{
    ProgressBackend bar;
    bar.startProgress(true, true);
    QSignalSpy value(&bar, &ProgressBackend::valueChanged);
    QSignalSpy buttonText(&bar, &ProgressBackend::cancelButtonTextChanged);
    bar.incrementProgress(0.25f);
    EXPECT_FLOAT_EQ(bar.value(), 0.25f);
    bar.incrementProgress(-0.1f);
    bar.incrementProgress(NAN);
    EXPECT_FLOAT_EQ(bar.value(), 0.25f);
    EXPECT_EQ(value.count(), 1);
    bar.incrementProgress(5.0f);
    EXPECT_EQ(bar.value(), 1.0f);
    bar.setProgress(1.0f);  // unchanged value: only the button text signal
    EXPECT_EQ(value.count(), 2);
    EXPECT_EQ(buttonText.count(), 1);
    bar.setProgress(0.5f);  // a set may go back
    EXPECT_FLOAT_EQ(bar.value(), 0.5f);
    bar.setProgress(NAN);
    EXPECT_EQ(bar.value(), 0.0f);
    bar.setProgress(0.255f);
    EXPECT_EQ(bar.valueAsPercentage(), 26);
    EXPECT_EQ(bar.cancelButtonText(), "Stop processing");
}

TEST(ProgressBackend, TextAndRemainingTime)
{
    ProgressBackend bar;
    bar.setProgressMessage("Exporting");
    EXPECT_EQ(bar.text(), "Exporting | 0% (about 0 sec(s) remaining)");
    bar.setProgress(0.5f);  // before any start: no estimate, no NaN
    EXPECT_EQ(ProgressBackendTestAccess::remainingSeconds(bar), 0.0f);
    bar.startProgress(true, true);
    bar.setProgressMessage("");
    bar.setProgress(0.25f);  // within the first second the estimate is 0
    EXPECT_EQ(ProgressBackendTestAccess::remainingSeconds(bar), 0.0f);
    EXPECT_EQ(bar.text(), " | 25% (about 0 sec(s) remaining)");
    bar.setProgress(0.0f);  // a value of 0 never divides by zero
    EXPECT_EQ(ProgressBackendTestAccess::remainingSeconds(bar), 0.0f);
    EXPECT_FALSE(std::isnan(ProgressBackendTestAccess::remainingSeconds(bar)));

    // A given estimate is an estimate from the start: 100 s blended half and half with 0.
    ProgressBackend estimated;
    estimated.startProgress(true, true, true);
    estimated.setTimeEstimation(100.0f);
    estimated.setProgress(0.05f);
    EXPECT_EQ(estimated.text(), " | 5% (about 50 sec(s) remaining)");
}

TEST(ProgressBackend, RemainingTimeFormulas)
{
    // Elapsed time is measured; wait just over a second so t = 1.
    ProgressBackend bar;
    bar.startProgress(true, true, true);
    bar.setTimeEstimation(100.0f);
    QElapsedTimer wait;
    wait.start();
    while (wait.elapsed() < 1050)
        QThread::msleep(20);
    bar.setProgress(0.05f);  // blended: (100 - 1) * 0.5 + (0.95 / 0.05 * 1) * 0.5
    EXPECT_NEAR(ProgressBackendTestAccess::remainingSeconds(bar), 99.0 * 0.5 + 19.0 * 0.5, 0.01);
    bar.setProgress(0.25f);  // above 0.1 the plain formula holds: 0.75 / 0.25 * 1
    EXPECT_NEAR(ProgressBackendTestAccess::remainingSeconds(bar), 3.0, 0.01);
    bar.setProgress(1.0f);  // a full bar has nothing left
    EXPECT_TRUE(bar.text().startsWith(" | 100% (about 0 ")) << bar.text().toStdString();
    EXPECT_FLOAT_EQ(ProgressBackendTestAccess::remainingSeconds(bar), 0.0f);
    bar.setProgress(0.25f);
    bar.setTimeEstimation(0.5f);  // elapsed beyond the estimate: the measured part still outweighs it
    bar.setProgress(0.001f);
    EXPECT_GE(ProgressBackendTestAccess::remainingSeconds(bar), 0.0f);
    bar.setProgress(0.25f);
    EXPECT_EQ(bar.text(), " | 25% (about 3 sec(s) remaining)");
}

TEST(ProgressBackend, CompleteShowsTheFullBarForOneSecond)
{
    ProgressBackend bar;
    QSignalSpy cleared(&bar, &ProgressBackend::cleared);
    bar.startProgress(false, true);
    bar.setProgressMessage("Working");
    bar.completeProgress();
    EXPECT_EQ(bar.value(), 1.0f);
    EXPECT_TRUE(bar.isVisible());
    EXPECT_TRUE(cleared.wait(2000));
    EXPECT_FALSE(bar.isVisible());
    EXPECT_EQ(bar.value(), 0.0f);
    EXPECT_EQ(bar.text(), " | 0% (about 0 sec(s) remaining)");
}

TEST(ProgressBackend, CancelAsksFirstUnlessTheCodeIsNone)
{
    NotificationWindowBackend window;
    ProgressBackend bar;
    QSignalSpy cancelled(&bar, &ProgressBackend::progressCancelled);
    bar.askCancelProgress();  // cannot cancel: nothing
    EXPECT_FALSE(window.visible());

    bar.startProgress(true, true);
    bar.askCancelProgress();
    EXPECT_TRUE(window.visible());
    EXPECT_EQ(window.title(), "Confirm to cancel processing");
    window.clicked(notification::NO);
    EXPECT_EQ(cancelled.count(), 0);
    EXPECT_TRUE(bar.isVisible());

    bar.askCancelProgress();
    window.clicked(notification::YES);
    EXPECT_EQ(cancelled.count(), 1);
    EXPECT_FALSE(bar.isVisible());

    bar.startProgress(true, true);
    bar.setCancelNotificationCode(Code::NONE);
    bar.askCancelProgress();
    EXPECT_EQ(cancelled.count(), 2);
    EXPECT_FALSE(window.visible());
}

// The bar withdraws only its own question: an error shown first stays for the user, and a
// question left over from one run cannot cancel the next.
TEST(ProgressBackend, CompletionWithdrawsOnlyItsOwnQuestion)
{
    NotificationWindowBackend window;
    ProgressBackend bar;
    QSignalSpy cancelled(&bar, &ProgressBackend::progressCancelled);
    bar.startProgress(true, true);
    NotificationService::instance()->notify(notification::Type::ERROR, Code::EXPORT_FAILED);
    bar.askCancelProgress();  // waits behind the error
    NotificationService::instance()->notify(notification::Type::ERROR, Code::TRIM_LAYERS_FAILED);
    bar.completeProgress();
    EXPECT_FALSE(ProgressBackendTestAccess::awaitingCancelConfirmation(bar));
    EXPECT_EQ(window.title(), "Failed to export");
    window.clicked(notification::OK);
    EXPECT_EQ(window.title(), "Failed to trim layers");
    window.clicked(notification::OK);
    EXPECT_FALSE(window.visible());

    bar.startProgress(true, true);
    bar.askCancelProgress();  // shown
    NotificationService::instance()->notify(notification::Type::ERROR, Code::EXPORT_FAILED);
    bar.stopProgress();
    EXPECT_EQ(window.title(), "Failed to export");  // the error raised meanwhile comes up at once
    window.clicked(notification::OK);
    EXPECT_EQ(cancelled.count(), 0);
}

TEST(ProgressService, RequestsReachTheBarQueuedInOrder)
{
    Bar bar;
    auto* service = ProgressService::instance();
    service->startProgress(3);
    service->setProgressMessage("Importing");
    service->setCancelButtonText("Stop import");
    service->incrementProgress(0.5f);
    EXPECT_FALSE(bar.backend.isVisible());  // nothing until the event loop runs
    drain();
    EXPECT_TRUE(bar.backend.isVisible());
    EXPECT_TRUE(bar.backend.canCancelProgress());
    EXPECT_EQ(bar.backend.cancelButtonText(), "Stop import");
    EXPECT_FLOAT_EQ(service->progress(), 0.5f);

    service->cancelProgress();
    EXPECT_TRUE(service->isCancelled());  // at once, before the bar is cleared
    EXPECT_TRUE(bar.backend.isVisible());
    QSignalSpy relayed(service, &ProgressService::progressCancelled);
    drain();
    EXPECT_FALSE(bar.backend.isVisible());
    EXPECT_EQ(relayed.count(), 1);
    service->startProgress(2);
    EXPECT_FALSE(service->isCancelled());
    drain();
    EXPECT_FALSE(bar.backend.canCancelProgress());
    service->stopProgress();
    drain();
}

// The service's signals, in their order: the ten requests, then the confirmed cancel.
TEST(ProgressService, SignalsEndWithTheConfirmedCancel)
{
    const QMetaObject* meta = ProgressService::instance()->metaObject();
    QStringList signalNames;
    for (int i = QObject::staticMetaObject.methodCount(); i < meta->methodCount(); ++i)
        if (meta->method(i).methodType() == QMetaMethod::Signal)
            signalNames << QString::fromLatin1(meta->method(i).name());
    EXPECT_EQ(signalNames, QStringList({"requestStartProgress", "requestStopProgress", "requestCancelProgress",
                                        "requestCompleteProgress", "requestSetProgress", "requestSetProgressMessage",
                                        "requestSetCancelNotificationCode", "requestSetCancelButtonText",
                                        "requestIncrementProgress", "requestTimeEstimation", "progressCancelled"}));
}

// An updater's cancel callback is not called once its context is gone.
TEST(ProgressService, CancelCallbackEndsWithItsContext)
{
    auto* service = ProgressService::instance();
    ASSERT_EQ(helpers::progress::ProgressTarget::target(), service);
    int heard = 0;
    auto context = std::make_unique<QObject>();
    auto updater = ProgressUpdater::create({0, 1.0f});
    updater->connectCancel(context.get(), [&] { ++heard; });
    emit service->progressCancelled();
    EXPECT_EQ(heard, 1);
    context.reset();
    emit service->progressCancelled();
    EXPECT_EQ(heard, 1);
}

// A worker's updater drives the bar through the installed service, and a confirmed cancel
// reaches it; in weighted mode it moves its share of an enclosing bar.
TEST(ProgressService, UpdatersDriveTheBarAndHearCancel)
{
    Bar bar;
    NotificationWindowBackend window;
    auto* service = ProgressService::instance();
    ASSERT_EQ(helpers::progress::ProgressTarget::target(), service);

    std::atomic<bool> heard{false};
    QObject context;
    auto updater = ProgressUpdater::create({0, 1.0f});
    updater->connectCancel(&context, [&] { heard = true; });
    QThread* worker = QThread::create([updater] {
        updater->start("Processing", 3);
        updater->update(0.4f);
    });
    worker->start();
    worker->wait();
    delete worker;
    drain();
    EXPECT_TRUE(bar.backend.isVisible());
    EXPECT_FLOAT_EQ(bar.backend.value(), 0.4f);
    EXPECT_TRUE(bar.backend.text().startsWith("Processing | 40%"));

    bar.backend.askCancelProgress();
    window.clicked(notification::YES);
    // The confirmed cancel travels back queued: the service hears it once the event loop runs.
    EXPECT_FALSE(service->isCancelled());
    EXPECT_FALSE(heard);
    drain();
    EXPECT_TRUE(heard);
    EXPECT_TRUE(service->isCancelled());

    // Weighted part: two halves of one bar.
    service->startProgress(2);
    drain();
    {
        auto first = ProgressUpdater::create({1, 0.5f});
        first->start("ignored", 3);
        first->update(0.5f);
    }  // a finished part fills its whole share
    auto second = ProgressUpdater::create({1, 0.5f});
    second->update(0.5f);
    drain();
    EXPECT_FLOAT_EQ(bar.backend.value(), 0.75f);
    EXPECT_EQ(bar.backend.text().left(3), " | ");  // a weighted part sets no message
    second.reset();
    drain();
    EXPECT_FLOAT_EQ(bar.backend.value(), 1.0f);
    service->stopProgress();
    drain();
}

// While the user is asked whether to stop, the work on another thread goes on: its progress
// reaches the bar and it is not cancelled. "No" lets it run on; "Yes" cancels it; finishing before
// the answer withdraws the question.
TEST(ProgressService, WorkGoesOnWhileTheCancelQuestionIsOpen)
{
    NotificationWindowBackend window;
    Bar bar;
    ProgressService* service = ProgressService::instance();

    struct Case {
        const char* name;
        bool answer;              // answered rather than finished behind the question
        notification::Option option;
        bool cancelled;
    };
    for (const Case& c : {Case{"no", true, notification::NO, false}, Case{"yes", true, notification::YES, true},
                          Case{"finished first", false, notification::NO, false}}) {
        SCOPED_TRACE(c.name);
        bar.backend.startProgress(true, true);
        service->startProgress(3);
        drain();
        bar.backend.askCancelProgress();
        ASSERT_TRUE(window.visible());
        ASSERT_TRUE(ProgressBackendTestAccess::awaitingCancelConfirmation(bar.backend));

        std::atomic<bool> reported{false};
        QThread* worker = QThread::create([&] {
            service->setProgress(0.5f);
            reported = true;
        });
        worker->start();
        EXPECT_TRUE(worker->wait(3000)) << "the work waits behind the question";
        delete worker;
        EXPECT_TRUE(reported.load());
        drain();
        EXPECT_FLOAT_EQ(bar.backend.value(), 0.5f);
        EXPECT_FALSE(service->isCancelled());
        EXPECT_TRUE(window.visible());

        if (c.answer) {
            window.clicked(c.option);
            drain();
            EXPECT_EQ(service->isCancelled(), c.cancelled);
        } else {
            bar.backend.completeProgress();
            EXPECT_FALSE(ProgressBackendTestAccess::awaitingCancelConfirmation(bar.backend));
            EXPECT_FALSE(window.visible());
            EXPECT_FALSE(service->isCancelled());
        }
    }
    bar.backend.stopProgress();
}
