/*
 * Checks which stored entries ApplicationSettings and the DashboardSettings singleton read and
 * write, mostly by setting through one door and looking through another: a typed getter, a raw
 * value() call, a second settings object or a plain QSettings. The ApplicationSettingsTest fixture
 * goes through core_testing::clearSettings() before and after each of its tests, so a test may
 * count on getters giving their defaults first. Several getters have side effects, such as storing
 * a default or consuming an entry, so the order of calls inside a test is part of what it checks.
 * The group and key texts expected here are the stored format.
 */
#include "core/ApplicationSettings.h"
#include "core/StorageProvider.h"

#include "common/Product.h"
#include "common/helpers/SettingsBase.h"

#include "TestEnvironment.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDir>
#include <QFile>
#include <QSettings>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QRegularExpression>

#include <gtest/gtest.h>

using application::CoordinatesFormat;
using application::OverlayControllerDialog;

namespace {

// The store outlives the settings object, so it is cleared before a test as well as after it; an
// aborted earlier run would otherwise leave its entries to the next one.
class ApplicationSettingsTest : public ::testing::Test {
protected:
    void SetUp() override { core_testing::clearSettings(); }
    void TearDown() override
    {
        // SuffixSeparatesStores ends with the suffix "test" still set, so the object is put back
        // on the plain store before the clearing.
        settings.setSuffix({});
        core_testing::clearSettings();
    }
    ApplicationSettings settings;
};

} // namespace

TEST_F(ApplicationSettingsTest, SuffixSeparatesStores)
{
    settings.setValue("Settings", "Key", 1);
    settings.setSuffix("test");
    // The suffixed store does not fall back to the plain one: the 1 just stored under the same
    // group and key is not seen.
    EXPECT_FALSE(settings.value("Settings", "Key").isValid());
    settings.setValue("Settings", "Key", 2);
    EXPECT_EQ(settings.value("Settings", "Key").toInt(), 2);
    // The singleton was given no suffix and still reads 1, so the suffix belongs to one object and
    // the 2 did not replace the first value.
    EXPECT_EQ(DashboardSettings::instance()->value("Settings", "Key").toInt(), 1);
}

TEST_F(ApplicationSettingsTest, ModuleSettingsShareTheStoreAndItsAddressing)
{
    // A module's settings built on the shared base, without suffix, read and write the same entries.
    common::helpers::SettingsBase module;
    module.setValue("Settings", "CameraParametersFile", "/data/cameras.json");
    EXPECT_EQ(settings.cameraParametersFile(), "/data/cameras.json");
    // The fourth argument is a sub-key; in value() the default comes before it, hence the empty {}
    // in the reads.
    settings.setValue("Notifications", "Key", 4, "sub");
    EXPECT_EQ(module.value("Notifications", "Key", {}, "sub").toInt(), 4);
    // Removing a group by name alone takes its nested sub-key entries along, and the other object
    // sees that at once.
    settings.remove("Notifications");
    EXPECT_FALSE(module.value("Notifications", "Key", {}, "sub").isValid());
    // With a suffix this object writes to the store named with "-" + suffix, out of the module's sight.
    settings.setSuffix("test");
    settings.setValue("Settings", "CameraParametersFile", "/data/suffixed.json");
    EXPECT_EQ(module.value("Settings", "CameraParametersFile").toString(), "/data/cameras.json");
    // A plain QSettings spells out the store's name, so the place is checked without the class
    // under test; the application name steps in when there is no Product instance.
    EXPECT_EQ(QSettings(QSettings::NativeFormat, QSettings::UserScope, Product::organizationName(),
                        (Product::instance() ? Product::instance()->name() : QCoreApplication::applicationName()) +
                            "-test")
                  .value("Settings/CameraParametersFile")
                  .toString(),
              "/data/suffixed.json");
    // This has to come before the suffix is dropped, or it would remove the group from the plain
    // store instead.
    settings.remove("Settings");
    settings.setSuffix({});
}

TEST_F(ApplicationSettingsTest, EmptyGroupIgnoresSubKeyAndSubKeyNestsOtherwise)
{
    // Without a group the entry is stored as "Top" and "sub" is ignored; with a group the path
    // becomes "Settings/Key/sub", which can be read either as key "Key/sub" or as key "Key" with
    // sub-key "sub".
    settings.setValue("", "Top", 5, "sub");
    EXPECT_EQ(settings.value("", "Top").toInt(), 5);
    settings.setValue("Settings", "Key", 7, "sub");
    EXPECT_EQ(settings.value("Settings", "Key/sub").toInt(), 7);
    EXPECT_EQ(settings.value("Settings", "Key", {}, "sub").toInt(), 7);
}

TEST_F(ApplicationSettingsTest, ProjectsLocationDefaultsToHomeAndTurnsFileUrlsIntoPaths)
{
    // The first read also stores the default it returns, which the raw read after it relies on.
    EXPECT_EQ(settings.projectsLocation(), QDir::homePath() + "/" + QCoreApplication::applicationName());
    EXPECT_EQ(settings.value("ProjectInfo", "projectLocation").toString(), settings.projectsLocation());
    settings.setValue("ProjectInfo", "projectLocation", "file:///home/ann/Projects");
    EXPECT_EQ(settings.projectsLocation(), "/home/ann/Projects");
    EXPECT_EQ(settings.value("ProjectInfo", "projectLocation").toString(), "/home/ann/Projects");
    settings.setValue("ProjectInfo", "projectLocation", "/srv/Projects");
    EXPECT_EQ(settings.projectsLocation(), "/srv/Projects");
}

TEST_F(ApplicationSettingsTest, LoadingProjectTakesFailedIdOnce)
{
    settings.setLastLoadingProject("run-folder");
    settings.setValue("ProjectInfo", "LastFailedProjectId", "old-id");
    // The failed id wins over the last loading project and is used up by the read, so the second
    // call falls through to "run-folder".
    EXPECT_EQ(settings.takeLoadingProjectId(), "old-id");
    EXPECT_EQ(settings.takeLoadingProjectId(), "run-folder");
}

TEST_F(ApplicationSettingsTest, DisabledListKeepsOneKeyPerDialogAndVersion)
{
    // The list key is "dlg_", the enumerator's name and the version joined without a separator.
    // Disabling 1.0 twice adds one key, so three calls leave two entries.
    settings.disableDialog(OverlayControllerDialog::RELEASE_NOTES, "1.0");
    settings.disableDialog(OverlayControllerDialog::RELEASE_NOTES, "1.0");
    settings.disableDialog(OverlayControllerDialog::RELEASE_NOTES, "2.0");
    EXPECT_EQ(settings.value("Notifications", "DisabledNotifications").toStringList(),
              (QStringList{"dlg_RELEASE_NOTES1.0", "dlg_RELEASE_NOTES2.0"}));
    EXPECT_TRUE(settings.isDialogDisabled(OverlayControllerDialog::RELEASE_NOTES, "2.0"));
    EXPECT_FALSE(settings.isDialogDisabled(OverlayControllerDialog::RELEASE_NOTES, "3.0"));
    settings.disableMessage("hint");
    EXPECT_TRUE(settings.isMessageDisabled("hint"));
    EXPECT_FALSE(settings.isMessageDisabled("Hint"));
    // Notifications go into the same list under the prefix "n_", which is why isInDisabledList()
    // finds this one by its full key.
    settings.disableNotification(notification::Code::FAILED_TO_CREATE_APPLICATION_PATHS);
    EXPECT_TRUE(settings.isInDisabledList("n_FAILED_TO_CREATE_APPLICATION_PATHS"));
    EXPECT_TRUE(settings.isNotificationDisabled(notification::Code::FAILED_TO_CREATE_APPLICATION_PATHS));
    EXPECT_FALSE(settings.isNotificationDisabled(notification::Code::NONE));
}

TEST_F(ApplicationSettingsTest, OwnershipNoticeIsKeptPerUser)
{
    EXPECT_FALSE(settings.isNotifiedForProjectsOwnership());
    // With no user e-mail set there is nobody to record, so marking leaves the entry empty.
    settings.markNotifiedForProjectsOwnership();
    EXPECT_TRUE(settings.value("Settings", "NotifiedForProjectsOwnership").toString().isEmpty());
    settings.setUserEmail("ann@example.com");
    settings.markNotifiedForProjectsOwnership();
    settings.markNotifiedForProjectsOwnership();
    // A user is recorded as the Base64 text of the e-mail's MD5 hash. Marks are appended with ";",
    // also for a user already listed, so two marks give the same text twice.
    const QString entry = QCryptographicHash::hash("ann@example.com", QCryptographicHash::Md5).toBase64();
    EXPECT_EQ(settings.value("Settings", "NotifiedForProjectsOwnership").toString(), entry + ";" + entry);
    EXPECT_TRUE(settings.isNotifiedForProjectsOwnership());
    settings.setUserEmail("bob@example.com");
    EXPECT_FALSE(settings.isNotifiedForProjectsOwnership());
}

TEST_F(ApplicationSettingsTest, CoordinatesFormatIsStoredByExactName)
{
    settings.setCoordinatesFormat(CoordinatesFormat::PLUS_CODE);
    EXPECT_EQ(settings.value("Settings", "CoordinatesFormat").toString(), "PLUS_CODE");
    EXPECT_EQ(settings.coordinatesFormat(), CoordinatesFormat::PLUS_CODE);
    // The name is matched with its case: "plus_code" names no format, and the getter answers with
    // its default.
    settings.setValue("Settings", "CoordinatesFormat", "plus_code");
    EXPECT_EQ(settings.coordinatesFormat(), CoordinatesFormat::DECIMAL_DEGREES);
}

TEST_F(ApplicationSettingsTest, ApplicationIdIsStableUntilRegenerated)
{
    // The first read creates the id and later reads return that one; 64 hexadecimal digits stand
    // for 32 bytes.
    const QString id = settings.applicationId();
    EXPECT_TRUE(QRegularExpression("^[0-9a-f]{64}$").match(id).hasMatch()) << id.toStdString();
    EXPECT_EQ(settings.applicationId(), id);
    settings.regenerateApplicationId();
    EXPECT_NE(settings.applicationId(), id);
}

TEST_F(ApplicationSettingsTest, DefaultsAndConversions)
{
    EXPECT_EQ(settings.logLevel(), 3);
    // Text that is no number must give the default 3, not the 0 that a bare toInt() returns on
    // failure.
    settings.setValue("Development", "LogLevel", "loud");
    EXPECT_EQ(settings.logLevel(), 3);
    settings.setValue("Development", "LogLevel", 5);
    EXPECT_EQ(settings.logLevel(), 5);
    EXPECT_EQ(settings.lastAnnotationColor(), QColor("#40C4FF"));
    // An invalid colour leaves no entry, and neither did the default read above; lastExportPath()
    // further down does store its default.
    settings.setLastAnnotationColor(QColor());
    EXPECT_FALSE(settings.value("Settings", "LastAnnotationColor").isValid());
    settings.setLastAnnotationColor(QColor(Qt::red));
    EXPECT_EQ(settings.value("Settings", "LastAnnotationColor").toString(), "#ff0000");
    EXPECT_EQ(settings.lastExportPath(), QDir::homePath());
    EXPECT_EQ(settings.value("Settings", "LastExportPath").toString(), QDir::homePath());
    EXPECT_TRUE(settings.isSendingFootprintAreaNeeded());
    EXPECT_FALSE(settings.logToConsole());
}

TEST_F(ApplicationSettingsTest, ObsoleteAndLegacyKeysAreRemoved)
{
    // All these keys lie outside any group; "keep" is the control that must survive both rounds of
    // removal.
    for (const char* key : {"syncEnabled", "AutoMigrateProjects", "s", "n", "h", "keep"})
        settings.setValue("", key, 1);
    settings.removeObsoleteKeys();
    settings.removeLegacyLoginKeys();
    for (const char* key : {"syncEnabled", "AutoMigrateProjects", "s", "n", "h"})
        EXPECT_FALSE(settings.value("", key).isValid()) << key;
    EXPECT_TRUE(settings.value("", "keep").isValid());
    // The sign-in's name for the same removal.
    for (const char* key : {"s", "n", "h"})
        settings.setValue("", key, 1);
    settings.removeRootTokenEntries();
    for (const char* key : {"s", "n", "h"})
        EXPECT_FALSE(settings.value("", key).isValid()) << key;
    EXPECT_TRUE(settings.value("", "keep").isValid());
}

TEST_F(ApplicationSettingsTest, DashboardKeysAreStoredAsKeyNamesInProjectInfo)
{
    using application::ProjectGroupType;
    using application::ProjectSortOption;
    // A settings folder of this test alone (other test programs run side by side), restored after.
    QTemporaryDir folder;
    // QSettings::setPath() affects only QSettings objects constructed afterwards, so it precedes
    // the reads and writes of this test.
    QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, folder.path());
    // A destructor puts the path back even when an ASSERT leaves the test early. Being declared
    // after the folder, it runs before the folder is deleted.
    struct Restore {
        ~Restore()
        {
            QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                               QStandardPaths::writableLocation(QStandardPaths::GenericConfigLocation));
        }
    } restore;
    DashboardSettings* dashboard = DashboardSettings::instance();
    // A fresh profile.
    EXPECT_EQ(dashboard->projectGroupFilter(), ProjectGroupType::NONE);
    EXPECT_EQ(dashboard->projectSortOption(), ProjectSortOption::INVALID);
    EXPECT_TRUE(dashboard->groupOrder(ProjectGroupType::FARM).isEmpty());

    dashboard->setProjectGroupFilter(ProjectGroupType::CROP_VARIETY);
    dashboard->setProjectSortOption(ProjectSortOption::NAME_REVERSE);
    dashboard->setGroupOrder(ProjectGroupType::CLIENT, {"B", "A"});
    // NONE has no order of its own: the list is dropped and reading it back gives an empty one.
    dashboard->setGroupOrder(ProjectGroupType::NONE, {"X"});
    EXPECT_EQ(dashboard->projectGroupFilter(), ProjectGroupType::CROP_VARIETY);
    EXPECT_EQ(dashboard->projectSortOption(), ProjectSortOption::NAME_REVERSE);
    EXPECT_EQ(dashboard->groupOrder(ProjectGroupType::CLIENT), QStringList({"B", "A"}));
    EXPECT_TRUE(dashboard->groupOrder(ProjectGroupType::NONE).isEmpty());

    // The INI file as another reader sees it.
    QSettings ini(QSettings::NativeFormat, QSettings::UserScope, Product::organizationName(), Product::instance()->name());
    EXPECT_EQ(ini.value("ProjectInfo/ProjectGroupFilter").toString(), "CROP_VARIETY");
    EXPECT_EQ(ini.value("ProjectInfo/ProjectSortOption").toString(), "NAME_REVERSE");
    EXPECT_EQ(ini.value("ProjectInfo/ProjectClientOrder").toStringList(), QStringList({"B", "A"}));
    // Reading the raw bytes shows that the enumerator's name stands in the file as plain text, not
    // as a number or an encoded variant.
    QFile file(ini.fileName());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray text = file.readAll();
    EXPECT_TRUE(text.contains("[ProjectInfo]")) << text.constData();
    EXPECT_TRUE(text.contains("ProjectGroupFilter=CROP_VARIETY")) << text.constData();

    // Texts that name no key read as the defaults and are not written back.
    for (const char* stored : {"farm", "", "7", "FARM "}) {
        // Each text misses an exact match in its own way: wrong case, empty, a number, a trailing
        // blank.
        ini.setValue("ProjectInfo/ProjectGroupFilter", stored);
        ini.setValue("ProjectInfo/ProjectSortOption", stored);
        // Writes the change to disk now, so that the dashboard's own reader can see it.
        ini.sync();
        EXPECT_EQ(dashboard->projectGroupFilter(), ProjectGroupType::NONE) << stored;
        EXPECT_EQ(dashboard->projectSortOption(), ProjectSortOption::INVALID) << stored;
    }
}

TEST(ApplicationSettingsNames, GroupAndKeyNames)
{
    // These texts form the stored paths, such as "ProjectInfo/projectLocation", so changing one,
    // even in case, would leave existing entries unread.
    EXPECT_EQ(ApplicationSettings::groupName(ApplicationSettings::Group::NOTIFICATIONS), "Notifications");
    EXPECT_EQ(ApplicationSettings::keyName(ApplicationSettings::Key::PROJECT_LOCATION), "projectLocation");
    EXPECT_EQ(ApplicationSettings::keyName(ApplicationSettings::Key::LOAD_ON_START), "LoadOnStart");
}

TEST(StorageProviderTest, EmptyBeforeAStorageIsInstalled)
{
    // The pointer is process-wide, so this holds only while no test run earlier in the same
    // program has left a storage installed.
    EXPECT_EQ(StorageProvider::storage(), nullptr);
}

#include "ApplicationSettingsTest.moc"
