#include "core/ApplicationSettings.h"
#include "core/EnumNames.h"
#include "core/NotificationService.h"

#include "../src/NotificationCatalogue.h"
#include "TestEnvironment.h"
#include "common/Product.h"
#include "localization_testing/TranslationFixture.h"

#include <QMetaEnum>
#include <QSignalSpy>

#include <gtest/gtest.h>

using notification::Code;
using notification::Type;

namespace {

NotificationDataPtr lastPublished(const QSignalSpy& spy)
{
    return spy.isEmpty() ? nullptr : spy.last().at(0).value<NotificationDataPtr>();
}

} // namespace

TEST(NotificationCatalogue, EveryCodeHasOneEntryAndTheEnumerationMatches)
{
    const QMetaEnum codes = QMetaEnum::fromType<Code>();
    EXPECT_EQ(notification::catalogue::entryCount(), codes.keyCount() - 2);  // without NONE and the marker
    for (int i = 0; i < notification::catalogue::entryCount(); ++i) {
        const auto& entry = notification::catalogue::entryAt(i);
        EXPECT_NE(codes.valueToKey(static_cast<int>(entry.code)), nullptr);
        EXPECT_EQ(notification::catalogue::find(entry.code), &entry);
        EXPECT_FALSE(entry.sentences.empty());
        EXPECT_TRUE(entry.options == notification::NONE || entry.customButtons.empty());
    }
    EXPECT_EQ(static_cast<int>(Code::LAST_NOTIFICATON_CODE_MARKER), 201);
    // The marker ends the listed codes.
    for (int i = 0; i < codes.keyCount(); ++i)
        EXPECT_LE(codes.value(i), static_cast<int>(Code::LAST_NOTIFICATON_CODE_MARKER)) << codes.key(i);
    EXPECT_EQ(static_cast<int>(Code::EXPORT_FAILED), 11);
    EXPECT_EQ(static_cast<int>(Code::CONFIRM_EXIT_LABELING_TOOL), 199);
    // The dashboard's group codes are catalogue entries of the matching kind.
    for (auto type : {application::ProjectGroupType::FARM, application::ProjectGroupType::CROP_VARIETY}) {
        EXPECT_TRUE(QString(codes.valueToKey(int(application::deleteGroupConfirmationCode(type)))).startsWith("CONFIRM_DELETE_PROJECT_"));
        EXPECT_TRUE(QString(codes.valueToKey(int(application::deleteGroupFailedCode(type)))).startsWith("PROJECT_DELETE_"));
        EXPECT_TRUE(QString(codes.valueToKey(int(application::setGroupFailedCode(type)))).startsWith("PROJECT_SET_"));
    }
    EXPECT_EQ(application::setGroupFailedCode(application::ProjectGroupType::NONE), Code::NONE);
}

TEST(NotificationComposition, EntriesButtonsAndLinks)
{
    const NotificationData none = NotificationService::composeNotification(Type::ERROR, Code::NONE, 0);
    EXPECT_EQ(none.type, Type::ERROR);
    EXPECT_TRUE(none.title.isEmpty() && none.message.isEmpty());
    EXPECT_EQ(none.options, notification::NONE);
    EXPECT_TRUE(none.customButtons.isEmpty());
    EXPECT_TRUE(NotificationService::composeNotification(Type::ERROR, Code::LAST_NOTIFICATON_CODE_MARKER, 0).title.isEmpty());

    const NotificationData deleted = NotificationService::composeNotification(Type::QUESTION, Code::CANNOT_DELETE_PROJECT, 0);
    EXPECT_EQ(deleted.type, Type::QUESTION);  // the raiser's type is kept
    EXPECT_EQ(deleted.title, "Deletion failed");
    EXPECT_EQ(deleted.options, notification::OK);

    const NotificationData weather = NotificationService::composeNotification(Type::WARNING, Code::WEATHER_CONDITION_NOT_SET, 0);
    ASSERT_EQ(weather.customButtons.size(), 2);
    EXPECT_EQ(weather.customButtons[0], qMakePair(notification::OK, QString("Apply without")));
    EXPECT_EQ(weather.customButtons[1], qMakePair(notification::CANCEL, QString("OK")));
    EXPECT_EQ(weather.options, notification::NONE);
    EXPECT_EQ(weather.message, "For more accurate radiometric correction, the weather condition during the flight should be "
                               "specified. If weather conditions are unknown, leave unselected.");

    const NotificationData importing = NotificationService::composeNotification(Type::QUESTION, Code::CONFIRM_PROJECT_FILE_IMPORT, 0);
    ASSERT_EQ(importing.customButtons.size(), 3);
    EXPECT_EQ(importing.customButtons[1], qMakePair(notification::YES_TO_ALL, QString("Move")));

    const NotificationData copy = NotificationService::composeNotification(
        Type::WARNING, Code::CONFIRM_MULTIPOINT_METADATA_NOT_INHERITED_BY_DESCENDANTS, 0);
    EXPECT_TRUE(copy.canDisableNotification);
    EXPECT_TRUE(copy.optionCallbacks.isEmpty());
    EXPECT_TRUE(NotificationService::composeNotification(Type::MESSAGE, Code::WARNING_LAYERS_WITH_DIFFERENT_CRS, 0).title.isEmpty());

    const NotificationData old = NotificationService::composeNotification(Type::ERROR, Code::COUCHBASE_DB_USE_ATTEMPT, 0);
    const Product* product = Product::instance();
    EXPECT_EQ(old.message, QString("This version of %1 cannot load data that was generated with versions older than version "
                                   "%2. Please uninstall this version and install %1 %3.")
                               .arg(product->uiApplicationName(), product->oldestLoadableDataVersion(),
                                    product->oldDataConverterVersion()));
    EXPECT_EQ(old.linkText, "Click here to download");
    EXPECT_EQ(old.linkUrl, product->releaseNotesUrl());
    EXPECT_EQ(NotificationService::composeNotification(Type::ERROR, Code::PROCESSING_FILES_FAILED, 0).linkText, "Learn more");
}

TEST(NotificationComposition, PluralsArgumentsAndIndependentRecords)
{
    EXPECT_EQ(NotificationService::composeNotification(Type::ERROR, Code::LOG_FILES_GATHER_ERROR, 3).message,
              "Failed to gather 3 log file(s).");
    EXPECT_EQ(NotificationService::composeNotification(Type::ERROR, Code::LOG_FILES_GATHER_ERROR, 0).message,
              "Failed to gather 0 log file(s).");

    const NotificationData farm =
        NotificationService::notificationWithArgument(Type::QUESTION, Code::CONFIRM_DELETE_PROJECT_FARM, "North");
    EXPECT_EQ(farm.message, "Are you sure you want to delete 'North'? This will ungroup any projects that have 'North' selected.");

    NotificationData a = NotificationService::composeNotification(Type::ERROR, Code::EXPORT_FAILED, 0);
    const NotificationData b = NotificationService::composeNotification(Type::ERROR, Code::EXPORT_FAILED, 0);
    a.title = "changed";
    EXPECT_EQ(b.title, "Failed to export");
}

// Names put into the rich-text message cannot add markup, links or images.
TEST(NotificationComposition, ArgumentsAreEscapedForRichText)
{
    const NotificationData data = NotificationService::notificationWithArgument(
        Type::ERROR, Code::CANNOT_DELETE_PROJECT_FILES, "a<img src=x>.tif\n<a href='http://x'>b</a> & c");
    EXPECT_EQ(data.message, "Cannot remove the following project files: a&lt;img src=x&gt;.tif<br>&lt;a "
                            "href='http://x'&gt;b&lt;/a&gt; &amp; c");
    // A name holding a placeholder is not filled again.
    EXPECT_EQ(NotificationService::notificationWithArgument(Type::ERROR, Code::CANNOT_DELETE_PROJECT, "%2").message,
              "Cannot remove project '%2'.");
}

TEST(NotificationComposition, SentencesJoinByLanguage)
{
    {
        core_testing::LanguageScope japanese(localization::Language::JA_JP);
        EXPECT_EQ(NotificationService::composeNotification(Type::ERROR, Code::LOGIN_FAILED_NETWORK_PROBLEM, 0).message,
                  QString::fromUtf8("ログインできませんでした。ネットワークの問題が発生しました。"));
    }
    // The compiled-in German translation.
    core_testing::LanguageScope german(localization::Language::DE_DE);
    EXPECT_EQ(NotificationService::composeNotification(Type::ERROR, Code::LOGIN_FAILED_NETWORK_PROBLEM, 0).message,
              QString::fromUtf8("Anmeldung nicht möglich. Es gab ein Netzwerkproblem."));
}

TEST(NotificationComposition, PluralFormsFromACompiledTranslation)
{
    const QString folder = QString::fromStdString((core_testing::sandboxHome() / "lang44/").string());
    const QByteArray ts = R"(<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS><TS version="2.1" language="de_DE">
<context><name>NotificationService</name>
<message numerus="yes"><source>Failed to gather %n log file(s).</source><translation>
<numerusform>%n Protokolldatei konnte nicht gesammelt werden.</numerusform>
<numerusform>%n Protokolldateien konnten nicht gesammelt werden.</numerusform></translation></message>
</context></TS>)";
    if (!compileTranslation(folder, "app_de_DE", ts))
        GTEST_SKIP() << "lrelease not available";
    qputenv("KWAREL_LANGUAGE_PATH", folder.toUtf8());
    {
        core_testing::LanguageScope german(localization::Language::DE_DE);
        EXPECT_EQ(NotificationService::composeNotification(Type::ERROR, Code::LOG_FILES_GATHER_ERROR, 1).message,
                  "1 Protokolldatei konnte nicht gesammelt werden.");
        EXPECT_EQ(NotificationService::composeNotification(Type::ERROR, Code::LOG_FILES_GATHER_ERROR, 3).message,
                  "3 Protokolldateien konnten nicht gesammelt werden.");
        EXPECT_EQ(NotificationService::composeNotification(Type::ERROR, Code::EXPORT_FAILED, 3).title, "Failed to export");
    }
    qunsetenv("KWAREL_LANGUAGE_PATH");
}

TEST(NotificationService, PublishAddsTheReferenceAndLogs)
{
    QSignalSpy spy(NotificationService::instance(), &NotificationService::notificationChanged);
    EXPECT_EQ(NotificationService::referencePrefix(Code::EXPORT_FAILED), "R0011: ");
    EXPECT_EQ(NotificationService::referencePrefix(Code::CONFIRM_EXIT_LABELING_TOOL), "R0199: ");

    core_testing::LogCapture log;
    const NotificationData error = NotificationService::composeNotification(Type::ERROR, Code::EXPORT_FAILED, 0);
    NotificationService::publish(error);
    EXPECT_EQ(lastPublished(spy)->message, "R0011: An error occurred while exporting.");
    EXPECT_EQ(error.message, "An error occurred while exporting.");  // the caller's record is untouched
    EXPECT_EQ(log.count("Notification: Type: ERROR, Code: R0011: (EXPORT_FAILED)"), 1);

    NotificationService::instance()->notify(Type::MESSAGE, Code::EXPORT_FAILED);
    EXPECT_EQ(lastPublished(spy)->message, "An error occurred while exporting.");
    NotificationService::instance()->notify(Type::WARNING, Code::PROJECT_LOAD_FAIL, 2);
    EXPECT_EQ(lastPublished(spy)->message, "R0079: 2 layer(s) or boundary(s) could not be loaded.");
    NotificationService::publish(NotificationData{});  // INVALID: sent, not logged
    NotificationService::clear();
    EXPECT_FALSE(lastPublished(spy));
    EXPECT_EQ(log.count("Notification: "), 3);

    NotificationService::showNotificationWithArgument(Code::FAILED_SAVE_LAYER, "<b>x</b>");
    EXPECT_EQ(lastPublished(spy)->type, Type::ERROR);
    EXPECT_EQ(lastPublished(spy)->message, "R0067: Could not save layer '&lt;b&gt;x&lt;/b&gt;'.");
}

TEST(NotificationService, CancelQuestionHandler)
{
    QSignalSpy spy(NotificationService::instance(), &NotificationService::notificationChanged);
    QList<notification::Option> answers;
    notification::handler::showWarningNotificationOnCancel([&](notification::Option o) { answers << o; }, Code::NONE);
    EXPECT_EQ(answers, QList<notification::Option>{notification::YES});
    EXPECT_EQ(spy.count(), 0);

    notification::handler::showWarningNotificationOnCancel([&](notification::Option o) { answers << o; },
                                                           Code::CONFIRM_CANCEL_EXPORT);
    const NotificationDataPtr question = lastPublished(spy);
    ASSERT_TRUE(question);
    EXPECT_EQ(question->type, Type::QUESTION);
    EXPECT_EQ(question->optionCallbacks.size(), 2);
    question->optionCallbacks.value(notification::NO)();
    EXPECT_EQ(answers.last(), notification::NO);
}

TEST(NotificationService, DisabledNotificationsKeepTheirKeyName)
{
    core_testing::clearSettings();
    auto* settings = ApplicationSettings::instance();
    EXPECT_FALSE(settings->isNotificationDisabled(Code::CONFIRM_REMOVE_IMAGE_FILES));
    settings->disableNotification(Code::CONFIRM_REMOVE_IMAGE_FILES);
    settings->disableNotification(Code::CONFIRM_REMOVE_IMAGE_FILES);
    settings->disableNotification(Code::WEATHER_CONDITION_NOT_SET);
    EXPECT_TRUE(settings->isInDisabledList("n_CONFIRM_REMOVE_IMAGE_FILES"));
    EXPECT_EQ(settings->value("Notifications", "DisabledNotifications").toStringList(),
              QStringList({"n_CONFIRM_REMOVE_IMAGE_FILES", "n_WEATHER_CONDITION_NOT_SET"}));
}
