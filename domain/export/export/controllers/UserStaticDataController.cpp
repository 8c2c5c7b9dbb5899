#include "export/controllers/UserStaticDataController.h"

#include "common/utils/EncryptionUtils.h"
#include "core/ApplicationPaths.h"
#include "core/DisplayTexts.h"
#include "core/FileService.h"
#include "core/NotificationService.h"
#include "core/VectorFiles.h"
#include "mixpanel/MixpanelEventsHelper.h"
#include "utils/Log.h"

#include <QDir>
#include <QFileInfo>
#include <QJsonDocument>
#include <QUuid>

namespace {

constexpr qint64 kRecommendedLogoBytes = 1024000;
const QString kContactFile = QStringLiteral("cd.dat");

void logError(const char* text, const QString& extra = {})
{
    CORV_LOG(corv::log::Error) << "Static User Data: " << text << extra.toStdString();
}

} // namespace

// --- UserContactDetails ---

bool UserContactDetails::empty() const
{
    return nameText.isEmpty() && addressText.isEmpty() && emailText.isEmpty() && phoneText.isEmpty() &&
           logoName.isEmpty();
}

void UserContactDetails::assign(QString& field, const QString& value)
{
    if (field == value)
        return;
    field = value;
    emit dataChanged();
}

void UserContactDetails::setName(const QString& value) { assign(nameText, value); }
void UserContactDetails::setAddress(const QString& value) { assign(addressText, value); }
void UserContactDetails::setEmailAddress(const QString& value) { assign(emailText, value); }
void UserContactDetails::setPhoneNumber(const QString& value) { assign(phoneText, value); }

void UserContactDetails::setLogoFileName(const QString& value)
{
    if (logoName == value)
        return;
    logoName = value;
    emit logoFileNameChanged();
}

void UserContactDetails::fromJson(const QJsonObject& object)
{
    nameText = object.value(QStringLiteral("name")).toString();
    addressText = object.value(QStringLiteral("address")).toString();
    phoneText = object.value(QStringLiteral("phoneNumber")).toString();
    emailText = object.value(QStringLiteral("emailAddress")).toString();
    // The stored name is later joined to the user folder and read or deleted there: a name with a
    // folder part, "..", or an absolute path would make "delete logo" remove a file outside that
    // folder, so such a name is dropped. Any plain file name is kept as stored.
    const QString logo = object.value(QStringLiteral("logoFileName")).toString();
    logoName = fileService::isSingleSafeComponent(logo) ? logo : QString();
}

QJsonObject UserContactDetails::toJson() const
{
    QJsonObject object;
    object.insert(QStringLiteral("name"), nameText);
    object.insert(QStringLiteral("address"), addressText);
    object.insert(QStringLiteral("phoneNumber"), phoneText);
    object.insert(QStringLiteral("emailAddress"), emailText);
    object.insert(QStringLiteral("logoFileName"), logoName);
    return object;
}

// --- UserStaticDataController ---

UserStaticDataController::UserStaticDataController(QObject* parent) : QObject(parent)
{
    connect(this, &UserStaticDataController::userIdChanged, this, &UserStaticDataController::reload);
}

bool UserStaticDataController::setUserId(const QString& userId)
{
    if (QUuid::fromString(userId).isNull()) {
        logError("can't set invalid user id: ", userId);
        return false;
    }
    if (userId != id) {
        id = userId;
        emit userIdChanged();
    }
    return true;
}

QString UserStaticDataController::userFolder() const { return id.isEmpty() ? QString() : ApplicationPaths::userDataPath(id); }

QString UserStaticDataController::logoFilePath() const
{
    if (!details || details->logoFileName().isEmpty() || userFolder().isEmpty())
        return {};
    const QString path = userFolder() + details->logoFileName();
    if (!QFileInfo(path).isFile())
        return {};
    return fileService::pathToUrl(path).toString();
}

void UserStaticDataController::reload()
{
    if (details)
        details->deleteLater();
    details = new UserContactDetails(this);
    details->fromJson(loadContactJson());
    connect(details, &UserContactDetails::dataChanged, this, [this] {
        if (saveContactDetails())
            updateAnalytics();
    });
    connect(details, &UserContactDetails::logoFileNameChanged, this, [this] {
        emit logoFilePathChanged();
        updateAnalytics();
    });
    emit userContactDetailsChanged();
}

QJsonObject UserStaticDataController::loadContactJson() const
{
    const QString folder = userFolder();
    if (folder.isEmpty())
        return {};
    const QString path = folder + kContactFile;
    if (!QFileInfo::exists(path))
        return {};
    const QJsonValue info = fileService::readJsonFile(path).object().value(QStringLiteral("info"));
    if (info.isUndefined())
        return {};
    const QByteArray bytes = info.toString().toUtf8();
    if (bytes.isEmpty())
        return {};
    return QJsonDocument::fromJson(EncryptionUtils::decrypt(bytes)).object();
}

bool UserStaticDataController::writeContactJson(const QJsonObject& object) const
{
    const QByteArray cipher = EncryptionUtils::encrypt(QJsonDocument(object).toJson(QJsonDocument::Indented));
    const QString folder = userFolder();
    bool written = !folder.isEmpty() && QDir().mkpath(folder);
    if (written) {
        QJsonObject document;
        document.insert(QStringLiteral("info"), QString::fromUtf8(cipher));
        written = fileService::writeJsonFile(folder + kContactFile, QJsonDocument(document)) ==
                  application::Result::SUCCESS;
    }
    if (!written)
        logError("Unable to save user contact details data in static data. ");
    return written;
}

bool UserStaticDataController::saveContactDetails()
{
    if (!details)
        return false;
    if (writeContactJson(details->toJson()))
        return true;
    NotificationService::instance()->notify(notification::Type::ERROR,
                                            notification::Code::FAILED_TO_SAVE_PDF_CUSTOM_USER_DETAILS);
    return false;
}

void UserStaticDataController::saveLogoFile(const QUrl& userFilePath)
{
    if (!details)
        return;
    const QString source = userFilePath.toLocalFile();
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.isFile())
        return;
    const QString suffix = sourceInfo.suffix();
    const auto fail = [] {
        NotificationService::instance()->notify(notification::Type::ERROR,
                                                notification::Code::FAILED_TO_SAVE_PDF_CUSTOM_LOGO_FILE);
    };
    const QString name = fileService::logoFileName(suffix);
    const QString folder = userFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder) ||
        fileService::copyFile(source, folder + name, fileService::ExistingFileHandling::FAIL, {}) !=
            application::Result::SUCCESS) {
        logError("Unable to save user logo file in static data. ");
        fail();
        return;
    }
    details->setLogoFileName(name);
    if (writeContactJson(details->toJson())) {
        if (sourceInfo.size() > kRecommendedLogoBytes)
            NotificationService::instance()->notify(notification::Type::WARNING,
                                                    notification::Code::WARN_PDF_CUSTOM_LOGO_FILE_SIZE);
        return;
    }
    logError("could not update filename in contact details json when saving new logo file.");
    fileService::deleteFile(folder + name);
    details->setLogoFileName(QString());
    fail();
}

void UserStaticDataController::deleteLogoFile()
{
    if (!details)
        return;
    const QString path = QUrl(logoFilePath()).toLocalFile();
    const QString remembered = details->logoFileName();
    details->setLogoFileName(QString());
    if (!saveContactDetails()) {
        details->setLogoFileName(remembered);
        return;
    }
    if (!path.isEmpty() && !fileService::deleteFile(path))
        CORV_LOG(corv::log::Warning) << "Static User Data: failed to delete custom pdf logo file, file can be "
                                        "manually deleted: "
                                     << path.toStdString();
}

void UserStaticDataController::updateAnalytics() const
{
    using application::mixpanel::MixpanelEventType;
    using application::mixpanel::MixpanelProperty;
    MixpanelEventsHelper::setPropertyForEvents({MixpanelEventType::APP_SETTINGS_CLOSED},
                                               {{MixpanelProperty::CUSTOM_PDF, details && !details->empty()}});
    const QString path = QUrl(logoFilePath()).toLocalFile();
    const QFileInfo info(path);
    if (!path.isEmpty() && info.isFile())
        MixpanelEventsHelper::setPropertyForEvents(
            {MixpanelEventType::APP_SETTINGS_CLOSED},
            {{MixpanelProperty::CUSTOM_PDF_LOGO_FORMAT, info.suffix().toUpper()},
             {MixpanelProperty::CUSTOM_PDF_LOGO_SIZE, helpers::formatDataSize(info.size(), 1)}});
}
