/*
 * Keeps the user's settings in the platform's native QSettings store and gives the rest of the
 * program typed access to them. Typed getters and setters turn Group and Key values into stored
 * names through two tables, then go through text and setText, or value and setValue, which open
 * the store for each call. DashboardSettings uses value and setValue too, but spells its group and
 * keys out as strings. No value is cached in this code, so state passes between calls through the
 * store alone. Some getters also write: the ones for paths and for the application id fill in a
 * missing value and store it on first use.
 */
#include "core/ApplicationSettings.h"

#include "core/EnumNames.h"
#include "core/FileService.h"

#include "common/Product.h"
#include "common/helpers/SettingsApplicationName.h"
#include "common/utils/SystemInfo.h"

#include <QCoreApplication>
#include <QCryptographicHash>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator64>
#include <QSettings>

#include <memory>

namespace {

// Indexed by the numeric value of ApplicationSettings::Group, so the order must follow that enum.
// The strings are also the stored group names: changing one makes the values saved under the old
// name unreachable.
constexpr const char* kGroupNames[] = {"Internal", "Development", "ProjectInfo", "Settings",
                                       "LoginInfo", "UserSettings", "Notifications"};

// In the order of ApplicationSettings::Key.
constexpr const char* kKeyNames[] = {
    "projectLocation",
    "LastLoadingProject",
    "LastFailedProjectId",
    "CoordinatesFormat",
    "CameraParametersFile",
    "LastAnnotationColor",
    "LastAttachmentImportPath",
    "LastExportPath",
    "LatestImportFilesLocation",
    "LastApplicationVersion",
    "NotifiedForProjectsOwnership",
    "ApplicationID",
    "SendingFootprintAreaNeeded",
    "CustomAppLocalDataFolder",
    "LogLevel",
    "LogToConsole",
    "StagingServers",
    "UserEmail",
    "UserInfo",
    "DisabledNotifications",
    "h",
    "n",
    "s",
    "t",
    "FreeDiskSpaceBytes",
    "Page",
    "System",
    "Project",
    "ProjectState",
    "Product",
    "LoadOnStart",
};

using G = ApplicationSettings::Group;
using K = ApplicationSettings::Key;

} // namespace

ApplicationSettings* ApplicationSettings::instance()
{
    // Built on the first call, with initialisation that C++ guarantees to happen once even when
    // threads race for it. The static keeps ownership, so callers must not delete the pointer.
    static const std::unique_ptr<ApplicationSettings> settings = std::make_unique<ApplicationSettings>();
    return settings.get();
}

DashboardSettings* DashboardSettings::instance()
{
    static const std::unique_ptr<DashboardSettings> settings = std::make_unique<DashboardSettings>();
    return settings.get();
}

namespace {

// Spelled like the entry in kGroupNames; DashboardSettings passes it directly instead of going
// through Group.
const QString kProjectInfo = QStringLiteral("ProjectInfo");

// Gives the stored key that holds the manual order for one kind of grouping. NONE has no order of
// its own and yields an empty string, which groupOrder and setGroupOrder take as "nothing to read
// or write".
QString groupOrderKey(application::ProjectGroupType kind)
{
    using application::ProjectGroupType;
    switch (kind) {
    case ProjectGroupType::FARM:
        return QStringLiteral("ProjectFarmOrder");
    case ProjectGroupType::CLIENT:
        return QStringLiteral("ProjectClientOrder");
    case ProjectGroupType::COMPANY:
        return QStringLiteral("ProjectCompanyOrder");
    case ProjectGroupType::CROP_TYPE:
        return QStringLiteral("ProjectCropTypeOrder");
    case ProjectGroupType::CROP_VARIETY:
        return QStringLiteral("ProjectCropVarietyOrder");
    case ProjectGroupType::NONE:
        break;
    }
    return {};
}

} // namespace

// With nothing stored, the conversion receives an empty string, so projectGroupTypeFromName
// decides the default filter.
application::ProjectGroupType DashboardSettings::projectGroupFilter() const
{
    return application::projectGroupTypeFromName(value(kProjectInfo, QStringLiteral("ProjectGroupFilter")).toString());
}

void DashboardSettings::setProjectGroupFilter(application::ProjectGroupType kind)
{
    // The name is stored rather than the number, so reordering the enum leaves saved settings
    // valid, while changing a name does not.
    setValue(kProjectInfo, QStringLiteral("ProjectGroupFilter"), application::projectGroupTypeName(kind));
}

application::ProjectSortOption DashboardSettings::projectSortOption() const
{
    return application::projectSortOptionFromName(value(kProjectInfo, QStringLiteral("ProjectSortOption")).toString());
}

void DashboardSettings::setProjectSortOption(application::ProjectSortOption option)
{
    setValue(kProjectInfo, QStringLiteral("ProjectSortOption"), application::projectSortOptionName(option));
}

// An empty list can mean that the kind is NONE or that no order was saved; callers cannot tell the
// two apart.
QStringList DashboardSettings::groupOrder(application::ProjectGroupType kind) const
{
    const QString key = groupOrderKey(kind);
    return key.isEmpty() ? QStringList() : value(kProjectInfo, key).toStringList();
}

void DashboardSettings::setGroupOrder(application::ProjectGroupType kind, const QStringList& order)
{
    const QString key = groupOrderKey(kind);
    // Without this test, NONE would reach QSettings with an empty key.
    if (!key.isEmpty())
        setValue(kProjectInfo, key, order);
}

// The result selects the store that each QSettings in this code opens, so reads, writes and
// removals have to take the name from here to meet in the same place.
QString ApplicationSettings::applicationName() const
{
    return common::helpers::settingsApplicationName(nameSuffix);
}

// One QSettings per call, so every write reaches the store at once and every read sees the
// other writers.
void ApplicationSettings::setValue(const QString& group, const QString& key, const QVariant& value,
                                   const QString& subKey)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Product::organizationName(), applicationName());
    // An empty group puts the key at the top level of the store, and subKey is then ignored. value
    // applies the same rule, so both find the same place.
    if (group.isEmpty()) {
        settings.setValue(key, value);
        return;
    }
    settings.beginGroup(group);
    // The slash is the QSettings level separator: group "Settings", key "a" and subKey "b" end up
    // as "Settings/a/b".
    settings.setValue(subKey.isEmpty() ? key : key + QLatin1Char('/') + subKey, value);
    settings.endGroup();
}

// Builds the path exactly as setValue does; a change to one must be made in the other, or stored
// values are no longer found. The default is returned only when the key is absent, so a stored
// empty string comes back as empty.
QVariant ApplicationSettings::value(const QString& group, const QString& key, const QVariant& defaultValue,
                                    const QString& subKey) const
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Product::organizationName(), applicationName());
    if (group.isEmpty())
        return settings.value(key, defaultValue);
    settings.beginGroup(group);
    QVariant result = settings.value(subKey.isEmpty() ? key : key + QLatin1Char('/') + subKey, defaultValue);
    settings.endGroup();
    return result;
}

void ApplicationSettings::remove(const QString& name)
{
    QSettings settings(QSettings::NativeFormat, QSettings::UserScope, Product::organizationName(), applicationName());
    // The name counts from the top level, so a key inside a group needs its full path, such as
    // "ProjectInfo/LastFailedProjectId". QSettings also removes everything below the name, and an
    // empty name would clear the whole store.
    settings.remove(name);
}

// Works through remove because deleting a name in QSettings takes its child keys along.
void ApplicationSettings::removeGroup(const QString& name) { remove(name); }

// The enum value is used directly as the index, so a new Group needs its string at the same
// position in kGroupNames.
QString ApplicationSettings::groupName(Group group)
{
    return QString::fromLatin1(kGroupNames[static_cast<int>(group)]);
}

// Indexes kKeyNames in the same way; inserting a Key in the middle of the enum without its string
// would shift the names of all later keys.
QString ApplicationSettings::keyName(Key key) { return QString::fromLatin1(kKeyNames[static_cast<int>(key)]); }

QString ApplicationSettings::text(Group group, Key key, const QString& defaultValue) const
{
    return value(groupName(group), keyName(key), defaultValue).toString();
}

void ApplicationSettings::setText(Group group, Key key, const QString& text)
{
    setValue(groupName(group), keyName(key), text);
}

application::CoordinatesFormat ApplicationSettings::coordinatesFormat() const
{
    // The default stands in only for an absent key. A stored name that is not recognised goes to
    // coordinatesFormatFromName as it is.
    return application::coordinatesFormatFromName(
        text(G::SETTINGS, K::COORDINATES_FORMAT, QStringLiteral("DECIMAL_DEGREES")));
}

void ApplicationSettings::setCoordinatesFormat(application::CoordinatesFormat format)
{
    setText(G::SETTINGS, K::COORDINATES_FORMAT, application::coordinatesFormatName(format));
}

QString ApplicationSettings::cameraParametersFile() const { return text(G::SETTINGS, K::CAMERA_PARAMETERS_FILE); }

void ApplicationSettings::setCameraParametersFile(const QString& path)
{
    setText(G::SETTINGS, K::CAMERA_PARAMETERS_FILE, path);
}

QColor ApplicationSettings::lastAnnotationColor() const
{
    // An absent key gives red 64, green 196, blue 255. Stored text that is not a colour gives an
    // invalid QColor, not this default.
    return QColor(text(G::SETTINGS, K::LAST_ANNOTATION_COLOR, QStringLiteral("#40C4FF")));
}

void ApplicationSettings::setLastAnnotationColor(const QColor& color)
{
    // An invalid colour is ignored because its name() would be "#000000" and would be saved as
    // black. name() writes only red, green and blue, so transparency is not kept.
    if (color.isValid())
        setText(G::SETTINGS, K::LAST_ANNOTATION_COLOR, color.name());
}

QString ApplicationSettings::lastAttachmentImportPath() const
{
    return text(G::SETTINGS, K::LAST_ATTACHMENT_IMPORT_PATH);
}

void ApplicationSettings::setLastAttachmentImportPath(const QString& path)
{
    setText(G::SETTINGS, K::LAST_ATTACHMENT_IMPORT_PATH, path);
}

// Not const, because the first call stores the home folder as the path. Later calls return that
// stored value, even if the home folder has changed since.
QString ApplicationSettings::lastExportPath()
{
    QString path = text(G::SETTINGS, K::LAST_EXPORT_PATH);
    if (path.isEmpty()) {
        path = QDir::homePath();
        setLastExportPath(path);
    }
    return path;
}

void ApplicationSettings::setLastExportPath(const QString& path) { setText(G::SETTINGS, K::LAST_EXPORT_PATH, path); }

// Fills in and stores the home folder when empty, as lastExportPath does, but under its own key,
// so the import and export folders change independently.
QString ApplicationSettings::latestImportFilesLocation()
{
    QString path = text(G::SETTINGS, K::LATEST_IMPORT_FILES_LOCATION);
    if (path.isEmpty()) {
        path = QDir::homePath();
        setLatestImportFilesLocation(path);
    }
    return path;
}

void ApplicationSettings::setLatestImportFilesLocation(const QString& path)
{
    setText(G::SETTINGS, K::LATEST_IMPORT_FILES_LOCATION, path);
}

QString ApplicationSettings::lastApplicationVersion() const { return text(G::SETTINGS, K::LAST_APPLICATION_VERSION); }

void ApplicationSettings::setLastApplicationVersion(const QString& version)
{
    setText(G::SETTINGS, K::LAST_APPLICATION_VERSION, version);
}

bool ApplicationSettings::isSendingFootprintAreaNeeded() const
{
    // True until something stores false, so a fresh installation counts as needing it.
    return value(groupName(G::INTERNAL), keyName(K::SENDING_FOOTPRINT_AREA_NEEDED), true).toBool();
}

void ApplicationSettings::setSendingFootprintAreaNeeded(bool needed)
{
    setValue(groupName(G::INTERNAL), keyName(K::SENDING_FOOTPRINT_AREA_NEEDED), needed);
}

QString ApplicationSettings::customAppLocalDataFolder() const
{
    return text(G::DEVELOPMENT, K::CUSTOM_APP_LOCAL_DATA_FOLDER);
}

int ApplicationSettings::logLevel() const
{
    bool ok = false;
    const int level = value(groupName(G::DEVELOPMENT), keyName(K::LOG_LEVEL), 3).toInt(&ok);
    // Text that is not a number falls back to 3, the same as an absent key. Numbers are not
    // limited to a range here: "abc" gives 3, "12" gives 12.
    return ok ? level : 3;
}

bool ApplicationSettings::logToConsole() const
{
    // A value stored as text also works: QVariant reads an empty string, "0" and "false" as false
    // and other text as true.
    return value(groupName(G::DEVELOPMENT), keyName(K::LOG_TO_CONSOLE), false).toBool();
}

bool ApplicationSettings::stagingServers() const
{
    return value(groupName(G::DEVELOPMENT), keyName(K::STAGING_SERVERS), false).toBool();
}

// Returns the stored folder, repairing the setting where needed. An empty value becomes a folder
// in the user's home, a file URL becomes a plain path, and both are written back. A plain path is
// returned without a write, so after the first call the store normally holds one.
QString ApplicationSettings::projectsLocation()
{
    QString location = text(G::PROJECT_INFO, K::PROJECT_LOCATION);
    if (location.isEmpty()) {
        // The application name in force at this first call becomes part of the stored location; a
        // later change of name does not move it.
        location = QDir::homePath() + QLatin1Char('/') + QCoreApplication::applicationName();
    } else if (fileService::isFileUrl(location)) {
        location = fileService::urlToPath(QUrl(location));
    } else {
        return location;
    }
    setProjectsLocation(location);
    return location;
}

void ApplicationSettings::setProjectsLocation(const QString& location)
{
    setText(G::PROJECT_INFO, K::PROJECT_LOCATION, location);
}

void ApplicationSettings::setLastLoadingProject(const QString& folderName)
{
    setText(G::PROJECT_INFO, K::LAST_LOADING_PROJECT, folderName);
}

// A failed project's id takes priority for one call only: it is read, removed, then returned. The
// next call falls back to the last loading project, which stays stored. The read must come before
// the removal.
QString ApplicationSettings::takeLoadingProjectId()
{
    const QString failed = text(G::PROJECT_INFO, K::LAST_FAILED_PROJECT_ID);
    remove(groupName(G::PROJECT_INFO) + QLatin1Char('/') + keyName(K::LAST_FAILED_PROJECT_ID));
    if (!failed.isEmpty())
        return failed;
    return text(G::PROJECT_INFO, K::LAST_LOADING_PROJECT);
}

QString ApplicationSettings::userEmail() const { return text(G::LOGIN_INFO, K::USER_EMAIL); }

void ApplicationSettings::setUserEmail(const QString& email) { setText(G::LOGIN_INFO, K::USER_EMAIL, email); }

QString ApplicationSettings::storedApplicationId() const { return text(G::INTERNAL, K::APPLICATION_ID); }

QString ApplicationSettings::applicationId()
{
    if (storedApplicationId().isEmpty())
        regenerateApplicationId();
    // Reads the store again after generating, so the caller gets the id that was saved, the same
    // one later calls will find.
    return storedApplicationId();
}

// Replaces an id that already exists as well; applicationId calls it only when none is stored.
void ApplicationSettings::regenerateApplicationId() { setText(G::INTERNAL, K::APPLICATION_ID, generateApplicationId()); }

// Hashes the time in seconds, the machine identifier and four random bytes into 64 hexadecimal
// digits. Within one second on one machine, only the random bytes make two results differ.
QString ApplicationSettings::generateApplicationId()
{
    QString seed = QString::number(QDateTime::currentSecsSinceEpoch());
    seed += common::utils::SystemInfo::machineIdentifier();
    QByteArray randomBytes;
    // The qualified call picks the 32-bit generate() of the base class, which QRandomGenerator64
    // hides behind a 64-bit one; the low eight bits are kept.
    for (int i = 0; i < 4; ++i)
        randomBytes.append(static_cast<char>(QRandomGenerator64::global()->QRandomGenerator::generate() & 0xFF));
    seed += QString::fromLatin1(randomBytes.toHex());
    return QString::fromLatin1(QCryptographicHash::hash(seed.toUtf8(), QCryptographicHash::Sha256).toHex());
}

// Checks and disabling must build the same text, here "n_", the code's key and the version. The
// version is part of the entry, so a notification disabled for one version can appear again in
// another.
bool ApplicationSettings::isNotificationDisabled(notification::Code code, const QString& version) const
{
    return isInDisabledList(QStringLiteral("n_") + enumKey(code) + version);
}

void ApplicationSettings::disableNotification(notification::Code code, const QString& version)
{
    addToDisabledList(QStringLiteral("n_") + enumKey(code) + version);
}

// The "dlg_" prefix keeps dialogs apart from notifications and messages, which share one stored
// list.
bool ApplicationSettings::isDialogDisabled(application::OverlayControllerDialog dialog, const QString& version) const
{
    return isInDisabledList(QStringLiteral("dlg_") + enumKey(dialog) + version);
}

void ApplicationSettings::disableDialog(application::OverlayControllerDialog dialog, const QString& version)
{
    addToDisabledList(QStringLiteral("dlg_") + enumKey(dialog) + version);
}

bool ApplicationSettings::isMessageDisabled(const QString& messageId, const QString& version) const
{
    // Message "abc" with version "2" is looked up as "msg_abc2".
    return isInDisabledList(QStringLiteral("msg_") + messageId + version);
}

void ApplicationSettings::disableMessage(const QString& messageId, const QString& version)
{
    addToDisabledList(QStringLiteral("msg_") + messageId + version);
}

bool ApplicationSettings::isInDisabledList(const QString& key) const
{
    // An absent key converts to an empty list, so nothing is disabled at first.
    return value(groupName(G::NOTIFICATIONS), keyName(K::DISABLED_NOTIFICATIONS)).toStringList().contains(key, Qt::CaseSensitive);
}

void ApplicationSettings::addToDisabledList(const QString& key)
{
    QStringList list = value(groupName(G::NOTIFICATIONS), keyName(K::DISABLED_NOTIFICATIONS)).toStringList();
    // Keeps the list free of duplicates and spares a write when the entry is already there.
    if (list.contains(key, Qt::CaseSensitive))
        return;
    list.append(key);
    setValue(groupName(G::NOTIFICATIONS), keyName(K::DISABLED_NOTIFICATIONS), list);
}

QString ApplicationSettings::userOwnershipEntry() const
{
    const QString email = userEmail();
    if (email.isEmpty())
        return {};
    // An MD5 hash in Base64 has 24 characters and never contains a semicolon, so entries can be
    // joined with ";". The address is hashed as typed, so different letter case gives a different
    // entry.
    return QString::fromLatin1(QCryptographicHash::hash(email.toUtf8(), QCryptographicHash::Md5).toBase64());
}

bool ApplicationSettings::isNotifiedForProjectsOwnership() const
{
    const QString stored = text(G::SETTINGS, K::NOTIFIED_FOR_PROJECTS_OWNERSHIP);
    const QString entry = userOwnershipEntry();
    if (stored.isEmpty() || entry.isEmpty())
        return false;
    // A plain substring search is enough: a 24-character entry without a semicolon cannot match
    // across two neighbouring entries.
    return stored.contains(entry, Qt::CaseSensitive);
}

void ApplicationSettings::markNotifiedForProjectsOwnership()
{
    const QString entry = userOwnershipEntry();
    if (entry.isEmpty())
        return;
    const QString stored = text(G::SETTINGS, K::NOTIFIED_FOR_PROJECTS_OWNERSHIP);
    // The first user is stored as "A", a second one makes it "A;B". Earlier users stay marked when
    // another one logs in.
    setText(G::SETTINGS, K::NOTIFIED_FOR_PROJECTS_OWNERSHIP,
            stored.isEmpty() ? entry : stored + QLatin1Char(';') + entry);
}

// These names carry no group, so only top-level keys go. Removing an absent key does nothing,
// which makes repeated runs harmless.
void ApplicationSettings::removeObsoleteKeys()
{
    for (const char* key : {"UserAcceptedNoteDataSyncEnd", "UserAcceptedWarnPartnerEditionVersionCompatibility",
                            "EnableCouchbaseLogging", "EnableS3Logging", "syncEnabled", "AutoMigrateProjects"})
        remove(QString::fromLatin1(key));
}

void ApplicationSettings::removeLegacyLoginKeys()
{
    // Only the top-level keys are removed; keys of the same name inside a group stay.
    for (const char* key : {"s", "n", "h"})
        remove(QString::fromLatin1(key));
}

QString ApplicationSettings::settingsFilePath() const
{
    return QSettings(QSettings::NativeFormat, QSettings::UserScope, Product::organizationName(), applicationName()).fileName();
}

void ApplicationSettings::makeSettingsFilePrivate() const
{
    const QString path = settingsFilePath();
    // The folder comes first, and the file is restricted only if that succeeded; otherwise its
    // permissions stay as they were.
    if (!path.isEmpty() && fileService::makePrivatePath(QFileInfo(path).absolutePath()))
        fileService::makePrivateFile(path);
}
