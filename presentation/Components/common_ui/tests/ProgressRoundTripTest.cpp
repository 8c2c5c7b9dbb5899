// End to end through the QML modules: a worker drives the bar, the UI switches language, the
// user cancels through the notification window, and an error raised meanwhile is shown next.
#include "core/NotificationService.h"
#include "core/NotificationWindowBackend.h"
#include "core/ProgressBackend.h"
#include "core/ProgressService.h"
#include "core/ProgressUpdater.h"
#include "localization/LocalizationService.h"

#include "TestProduct.h"

#include <QGuiApplication>
#include <QImage>
#include <QQmlComponent>
#include <QQmlContext>
#include <QQmlEngine>
#include <QQuickItem>
#include <QQuickWindow>
#include <QThread>
#include <QtQml/qqmlextensionplugin.h>

#include "testing/QmlTestSupport.h"

#include <gtest/gtest.h>

#include <atomic>
#include <memory>
#include <thread>

// The modules are linked in as static plugins. These macros refer to them by name, so the linker
// keeps them and the imports in the QML text can be resolved.
Q_IMPORT_QML_PLUGIN(com_kwarel_CommonUIPlugin)
Q_IMPORT_QML_PLUGIN(com_kwarel_StylePlugin)
Q_IMPORT_QML_PLUGIN(ThemePlugin)

using helpers::progress::ProgressUpdater;

// Lets the test see that a notification is queued while the window still shows an earlier one.
struct NotificationWindowBackendTestAccess {
    static int pendingCount(const NotificationWindowBackend& backend) { return backend.pendingCount(); }
};

namespace {


// Runs the event loop between checks, because signals from other threads reach objects of this
// thread only through it; a plain sleep would never see them. The limit counts sleeps: 5000 means
// 500 rounds of 10 ms, plus the time spent on events.
template <typename Predicate>
bool waitFor(Predicate predicate, int milliseconds = 5000)
{
    for (int waited = 0; waited < milliseconds; waited += 10) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, 10);
        if (predicate())
            return true;
        QThread::msleep(10);
    }
    // One last check, for a condition met during the final sleep or a limit of zero.
    return predicate();
}

// The status bar and the notification window's essentials, bound as the real screens bind them.
const QByteArray kQml = R"(
import QtQuick
import com.kwarel.CommonUI 1.0
import com.kwarel.Style 1.0
import Theme 1.0

Item {
    id: root
    width: 320; height: 40
    property string barText: progressBackend.text
    property string stopText: progressBackend.cancelButtonText
    property bool barVisible: progressBackend.isVisible
    property bool windowShown: notificationWindowBackend.visible
    property bool showsError: notificationWindowBackend.type === Notification.Type.ERROR
    property string windowTitle: notificationWindowBackend.title
    property string windowMessage: notificationWindowBackend.message
    property string lastButton: notificationWindowBackend.buttons.length
                                ? notificationWindowBackend.buttons[notificationWindowBackend.buttons.length - 1].title : ""
    property string cancelWord: Qt.uiLanguage, ButtonTexts.cancel()
    function pressCancel() { progressBackend.askCancelProgress() }
    function answerYes() { notificationWindowBackend.clicked(Notification.YES) }
    function answerOk() { notificationWindowBackend.clicked(Notification.OK) }

    Rectangle { anchors.fill: parent; color: Theme.backgroundDarkColor }
    Rectangle {
        objectName: "fill"
        width: parent.width * progressBackend.value; height: parent.height
        color: Theme.primaryColor
    }
    StyleFonts { id: fonts }
    Text { anchors.centerIn: parent; text: root.barText; font: fonts.normal13; color: Theme.foregroundColor }
}
)";

} // namespace

// The worker runs through the whole test, while this thread plays the user and pumps events. The
// steps build on each other: the bar must be showing before the language changes, the question
// must be open before the error arrives, and only the answer to the question stops the worker.
TEST(ProgressRoundTrip, WorkerBarLanguageCancelAndPendingError)
{
    tillora::testing::guiApplication();
    // The product is shared by the whole process, so one that is already set is kept.
    if (!Product::instance())
        Product::setInstance(std::make_unique<TestProduct>());
    LocalizationService localization(QCoreApplication::instance());
    NotificationWindowBackend window(&localization, nullptr);
    ProgressBackend bar;
    ProgressService* service = ProgressService::instance();
    // Connected before the worker starts, so that its first progress already reaches the bar.
    ProgressService::connectProgressService(service, &bar);

    QQmlEngine engine;
    localization.setQmlEngine(&engine);
    engine.rootContext()->setContextProperty("progressBackend", &bar);
    engine.rootContext()->setContextProperty("notificationWindowBackend", &window);
    QQmlComponent component(&engine);
    component.setData(kQml, QUrl("qrc:/roundtrip.qml"));
    std::unique_ptr<QObject> root(component.create());
    ASSERT_TRUE(root) << component.errorString().toStdString();

    // The worker: a progress updater on its own thread, stopped by a confirmed cancel.
    std::atomic<bool> stop{false};
    // Atomic, like the stop flag, because the worker and this thread both use it.
    std::atomic<float> reached{0.0f};
    QObject cancelContext;
    auto updater = ProgressUpdater::create({0, 1.0f});
    updater->connectCancel(&cancelContext, [&] { stop = true; });
    // The updater is captured by value, so the worker holds its own handle; the flags are captured
    // by reference and must outlive the thread, hence the join below.
    std::thread worker([&, updater] {
        updater->start("Processing", 3);
        // Left alone, 1000 steps with a pause of 5 ms take at least 5 seconds, which leaves time
        // to cancel midway.
        for (int step = 1; step <= 1000 && !stop; ++step) {
            updater->update(step / 1000.0f);
            reached = step / 1000.0f;
            QThread::msleep(5);
        }
        updater->finish(stop ? application::Result::CANCELLED : application::Result::SUCCESS);
    });

    ASSERT_TRUE(waitFor([&] { return root->property("barVisible").toBool() && bar.value() > 0.01f; }));
    // Only the start is compared, as the rest of the text changes while the work goes on.
    EXPECT_TRUE(root->property("barText").toString().startsWith("Processing | ")) << root->property("barText").toString().toStdString();
    EXPECT_EQ(root->property("stopText").toString(), "Stop processing");
    EXPECT_EQ(root->property("cancelWord").toString(), "Cancel");

    // German from the compiled-in translation file: the bound texts follow.
    localization.setLanguage(localization::Language::DE_DE, LocalizationService::NO_SAVE);
    EXPECT_EQ(root->property("stopText").toString(), "Verarbeitung stoppen");
    // The binding reads Qt.uiLanguage before it calls cancel(), so a change of language makes it
    // run again.
    EXPECT_EQ(root->property("cancelWord").toString(), "Abbrechen");
    // Waited for, since this text also depends on progress still arriving from the worker.
    ASSERT_TRUE(waitFor([&] { return root->property("barText").toString().contains("noch etwa"); }))
        << root->property("barText").toString().toStdString();

    // A screenshot of the bar: the fill is drawn in the theme's primary colour.
    {
        QQuickWindow view;
        view.resize(320, 40);
        auto* item = qobject_cast<QQuickItem*>(root.get());
        ASSERT_NE(item, nullptr);
        // The root is an item without a window, so it is lent to this one for the picture.
        item->setParentItem(view.contentItem());
        view.show();
        ASSERT_TRUE(waitFor([&] { return view.isExposed(); }));
        const QImage shot = view.grabWindow();
        // Kept for a look when TILLORA_SCREENSHOT_DIR names a folder.
        if (const QByteArray folder = qgetenv("TILLORA_SCREENSHOT_DIR"); !folder.isEmpty())
            shot.save(QString::fromLocal8Bit(folder) + "/progress_bar.png");
        ASSERT_FALSE(shot.isNull());
        // At a progress of 0.01 the fill is 320 * 0.01 = 3.2 pixels wide and already covers x = 1.
        // The pixel at x = 318 stays background until the fill is almost complete. Both lie clear
        // of the centred text.
        EXPECT_EQ(shot.pixelColor(1, 20).rgb(), QColor("#0091EA").rgb());
        EXPECT_EQ(shot.pixelColor(318, 20).rgb(), QColor("#212121").rgb());
        // Taken out again before the window is destroyed, as the later steps still use the root.
        item->setParentItem(nullptr);
    }

    // Cancel asks first, in German.
    QMetaObject::invokeMethod(root.get(), "pressCancel");
    // Read without waiting: the question must open within the call. The worker keeps running until
    // it is answered.
    ASSERT_TRUE(root->property("windowShown").toBool());
    EXPECT_EQ(root->property("windowTitle").toString(), QString::fromUtf8("Abbruch der Verarbeitung bestätigen"));
    EXPECT_EQ(root->property("lastButton").toString(), "Ja");

    // An error raised by another thread meanwhile waits behind the question.
    std::thread([] {
        NotificationService::instance()->notify(notification::Type::ERROR, notification::Code::EXPORT_FAILED);
    }).join();
    // The join only shows that notify() has returned. The window receives the error through this
    // thread's event loop, so the count has to be waited for.
    ASSERT_TRUE(waitFor([&] { return NotificationWindowBackendTestAccess::pendingCount(window) == 1; }));
    EXPECT_FALSE(root->property("showsError").toBool());

    // One answer has two effects: it confirms the cancel and brings up the waiting error.
    QMetaObject::invokeMethod(root.get(), "answerYes");
    EXPECT_TRUE(root->property("showsError").toBool());
    EXPECT_EQ(root->property("windowMessage").toString(),
              QString::fromUtf8("R0011: Beim Exportieren ist ein Fehler aufgetreten."));
    ASSERT_TRUE(waitFor([&] { return stop.load(); }));
    worker.join();
    // The last step would store exactly 1.0, so a smaller value shows that the loop was cut short.
    EXPECT_LT(reached.load(), 1.0f);
    EXPECT_TRUE(service->isCancelled());
    EXPECT_FALSE(root->property("barVisible").toBool());

    QMetaObject::invokeMethod(root.get(), "answerOk");
    EXPECT_FALSE(root->property("windowShown").toBool());
    // The language applies to the whole application, so it is reset for the tests that follow.
    localization.setLanguage(localization::Language::NONE, LocalizationService::NO_SAVE);
}
