#include "common/helpers/SettingsApplicationName.h"
#include "core/ApplicationSettings.h"
#include "core/NotificationService.h"
#include "core/NotificationWindowBackend.h"

#include "TestEnvironment.h"
#include "common/Product.h"
#include "localization/LocalizationService.h"
#include "localization_testing/TranslationFixture.h"

#include <QCoreApplication>
#include <QPointer>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QThread>

#include <gtest/gtest.h>

struct NotificationWindowBackendTestAccess {
    static int pendingCount(const NotificationWindowBackend& backend) { return backend.pendingCount(); }
};

using notification::Code;
using notification::Type;

namespace {

NotificationData question(Code code) { return NotificationService::composeNotification(Type::QUESTION, code, 0); }

QStringList buttonTitles(const NotificationWindowBackend& window)
{
    QStringList titles;
    for (QObject* button : window.buttons())
        titles << static_cast<NotificationWindowButton*>(button)->title();
    return titles;
}

QList<notification::Option> buttonOptions(const NotificationWindowBackend& window)
{
    QList<notification::Option> options;
    for (QObject* button : window.buttons())
        options << static_cast<NotificationWindowButton*>(button)->option();
    return options;
}

} // namespace

TEST(NotificationWindow, ShowsOneAndStacksTheRestNewestFirst)
{
    NotificationWindowBackend window;
    QSignalSpy visible(&window, &NotificationWindowBackend::visibleChanged);
    NotificationService::instance()->notify(Type::ERROR, Code::EXPORT_FAILED);
    EXPECT_TRUE(window.visible());
    EXPECT_EQ(window.message(), "R0011: An error occurred while exporting.");
    EXPECT_EQ(window.type(), Type::ERROR);
    for (Code code : {Code::TRIM_LAYERS_FAILED, Code::GENERATE_INDICES_FAILED, Code::PROJECT_EXPORT_FAILED})
        NotificationService::instance()->notify(Type::ERROR, code);
    EXPECT_EQ(NotificationWindowBackendTestAccess::pendingCount(window), 3);
    EXPECT_EQ(window.title(), "Failed to export");

    QStringList order;
    for (int i = 0; i < 4; ++i) {
        order << window.title();
        window.clicked(notification::OK);
    }
    EXPECT_EQ(order, QStringList({"Failed to export", "Failed to export", "Index generation failed", "Failed to trim layers"}));
    EXPECT_FALSE(window.visible());
    EXPECT_EQ(visible.count(), 8);  // every answer hides, so each record gets a fresh dialog
    window.clicked(notification::OK);  // nothing shown: nothing happens
}

TEST(NotificationWindow, StandardAndCustomButtons)
{
    NotificationWindowBackend window;
    NotificationData yesNo = question(Code::CONFIRM_DELETE_PROJECT);
    NotificationService::publish(yesNo);
    EXPECT_EQ(buttonOptions(window), QList<notification::Option>({notification::NO, notification::YES}));
    EXPECT_EQ(buttonTitles(window), QStringList({"No", "Yes"}));
    window.clicked(notification::NO);

    NotificationData cancel = question(Code::CONFIRM_PROJECT_IMPORT);
    NotificationService::publish(cancel);
    EXPECT_EQ(buttonTitles(window), QStringList({"Cancel", "Yes"}));
    window.clicked(notification::CANCEL);

    NotificationData custom = question(Code::WEATHER_CONDITION_NOT_SET);
    custom.options = notification::YES | notification::NO | notification::OK;  // ignored beside custom buttons
    NotificationService::publish(custom);
    EXPECT_EQ(buttonTitles(window), QStringList({"Apply without", "OK"}));
    EXPECT_EQ(buttonOptions(window), QList<notification::Option>({notification::OK, notification::CANCEL}));
    window.clicked(notification::CANCEL);
    EXPECT_TRUE(window.buttons().isEmpty());
}

TEST(NotificationWindow, ActionsRunAfterTheWindowMovedOn)
{
    NotificationWindowBackend window;
    int yes = 0;
    NotificationData first = question(Code::CONFIRM_DELETE_PROJECT);
    first.optionCallbacks.insert(notification::YES, [&] {
        ++yes;
        // Shown at once: nothing else was waiting.
        NotificationService::instance()->notify(Type::MESSAGE, Code::EXPORT_FAILED);
    });
    NotificationService::publish(first);
    window.clicked(notification::NO);  // no action for NO
    EXPECT_EQ(yes, 0);
    EXPECT_FALSE(window.visible());

    NotificationService::publish(first);
    NotificationService::instance()->notify(Type::ERROR, Code::TRIM_LAYERS_FAILED);
    window.clicked(notification::YES);
    EXPECT_EQ(yes, 1);
    EXPECT_EQ(window.title(), "Failed to trim layers");  // the pending one came up first
    EXPECT_EQ(NotificationWindowBackendTestAccess::pendingCount(window), 1);                  // the action's record waits
    window.clicked(notification::OK);
    EXPECT_EQ(window.title(), "Failed to export");
    window.clicked(notification::EXTERNAL_LINK);  // leaves the window as it is
    EXPECT_TRUE(window.visible());
    window.clicked(notification::OK);
}

TEST(NotificationWindow, ClearKeepsTheStackAndWithdrawTakesOnlyItsOwnRecord)
{
    NotificationWindowBackend window;
    NotificationService::clear();  // nothing shown: nothing changes
    EXPECT_FALSE(window.visible());

    NotificationService::instance()->notify(Type::ERROR, Code::EXPORT_FAILED);
    const NotificationDataPtr own = NotificationService::publish(question(Code::CONFIRM_CANCEL_PROCESSING));
    NotificationService::instance()->notify(Type::ERROR, Code::TRIM_LAYERS_FAILED);
    NotificationService::withdraw(own);  // waiting: it leaves the stack
    EXPECT_EQ(window.title(), "Failed to export");
    EXPECT_EQ(NotificationWindowBackendTestAccess::pendingCount(window), 1);
    window.clicked(notification::OK);
    EXPECT_EQ(window.title(), "Failed to trim layers");
    window.clicked(notification::OK);

    const NotificationDataPtr shown = NotificationService::publish(question(Code::CONFIRM_CANCEL_PROCESSING));
    NotificationService::instance()->notify(Type::ERROR, Code::EXPORT_FAILED);
    NotificationService::withdraw(shown);  // shown: hidden and the newest pending one appears
    EXPECT_EQ(window.title(), "Failed to export");
    EXPECT_EQ(NotificationWindowBackendTestAccess::pendingCount(window), 0);

    NotificationService::instance()->notify(Type::ERROR, Code::TRIM_LAYERS_FAILED);
    NotificationService::clear();
    EXPECT_FALSE(window.visible());
    EXPECT_EQ(NotificationWindowBackendTestAccess::pendingCount(window), 1);
}

TEST(NotificationWindow, RecordsFromAnotherThreadArriveQueued)
{
    NotificationWindowBackend window;
    QThread* worker = QThread::create([] { NotificationService::instance()->notify(Type::ERROR, Code::EXPORT_FAILED); });
    worker->start();
    worker->wait();
    delete worker;
    EXPECT_FALSE(window.visible());
    QCoreApplication::processEvents();
    EXPECT_TRUE(window.visible());
    window.clicked(notification::OK);
}

TEST(NotificationWindow, TickedBoxDisablesForAnyButton)
{
    core_testing::clearSettings();
    NotificationWindowBackend window;
    NotificationData remove = question(Code::CONFIRM_REMOVE_IMAGE_FILES);
    remove.canDisableNotification = true;
    NotificationService::publish(remove);
    EXPECT_TRUE(window.canDisableNotification());
    window.setNotificationDisabled(true);
    window.clicked(notification::NO);
    EXPECT_FALSE(window.notificationDisabled());
    NotificationService::publish(question(Code::WEATHER_CONDITION_NOT_SET));
    window.setNotificationDisabled(true);
    window.clicked(notification::OK);
    EXPECT_TRUE(ApplicationSettings::instance()->isNotificationDisabled(Code::CONFIRM_REMOVE_IMAGE_FILES));

    // The stored list as another INI reader sees it.
    const QString file = QSettings(QSettings::NativeFormat, QSettings::UserScope, Product::organizationName(),
                                   common::helpers::settingsApplicationName({}))
                             .fileName();
    QProcess python;
    python.start("/usr/bin/python3", {"-c", "import configparser,sys\nc=configparser.RawConfigParser()\n"
                                            "c.read(sys.argv[1])\nprint(c['Notifications']['DisabledNotifications'])",
                                      file});
    if (!python.waitForFinished(10000) || python.exitCode() != 0)
        GTEST_SKIP() << "python3 configparser unavailable";
    EXPECT_EQ(QString::fromUtf8(python.readAllStandardOutput()).trimmed(),
              "n_CONFIRM_REMOVE_IMAGE_FILES, n_WEATHER_CONDITION_NOT_SET");
}

// A language change while a notification is shown never leaves deleted buttons in the list.
TEST(NotificationWindow, LanguageChangeRebuildsTheShownButtons)
{
    const QString folder = QString::fromStdString((core_testing::sandboxHome() / "langbuttons/").string());
    const QByteArray ts = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS><TS version="2.1" language="de_DE">
<context><name>notificationWindowButtons</name>
<message><source>Yes</source><translation>Ja</translation></message>
<message><source>No</source><translation>Nein</translation></message>
</context></TS>)";
    if (!compileTranslation(folder, "app_de_DE", ts))
        GTEST_SKIP() << "lrelease not available";
    qputenv("KWAREL_LANGUAGE_PATH", folder.toUtf8());
    LocalizationService localization(QCoreApplication::instance());
    NotificationWindowBackend window(&localization, nullptr);
    NotificationService::publish(question(Code::CONFIRM_DELETE_PROJECT));
    QList<QPointer<QObject>> before;
    for (QObject* button : window.buttons())
        before << button;
    QSignalSpy buttons(&window, &NotificationWindowBackend::buttonsChanged);
    localization.setLanguage(localization::Language::DE_DE, LocalizationService::NO_SAVE);
    EXPECT_EQ(buttons.count(), 1);
    EXPECT_EQ(buttonTitles(window), QStringList({"Nein", "Ja"}));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    for (const QPointer<QObject>& old : before)
        EXPECT_TRUE(old.isNull());
    for (QObject* button : window.buttons())
        EXPECT_NE(button, nullptr);
    EXPECT_EQ(buttonTitles(window), QStringList({"Nein", "Ja"}));
    window.clicked(notification::YES);
    localization.setLanguage(localization::Language::NONE, LocalizationService::NO_SAVE);
    qunsetenv("KWAREL_LANGUAGE_PATH");
}
