/*
 * Keeps one user's contact details and logo in that user's data folder. A valid new id given to
 * setUserId emits userIdChanged, which runs reload; that builds a new details object from the
 * deciphered file and connects its two signals. A text edit emits dataChanged, which saves the
 * file and then updates the analytics. A new logo name emits its own signal, which does not save,
 * so saveLogoFile and deleteLogoFile write the file themselves and undo their step when that write
 * fails.
 */
#include "export/controllers/UserStaticDataController.h"

#include "common/utils/EncryptionUtils.h"
#include "core/ApplicationPaths.h"
#include "core/DisplayTexts.h"
#include "core/FileService.h"
#include "core/NotificationService.h"
#include "core/VectorFiles.h"
#include "mixpanel/helpers/MixpanelEventsHelper.h"
#include "utils/Log.h"

#include <QDir>
#include <QFileInfo>
#include <QImageReader>
#include <QJsonDocument>
#include <QRegularExpression>
#include <QUuid>

namespace {

// Above this size a logo is still saved; the user just gets a warning.
constexpr qint64 kRecommendedLogoBytes = 1024000;
const QString kContactFile = QStringLiteral("cd.dat");

// The extra text follows directly, so callers end their message with the colon and space they
// want.
void logError(const char* text, const QString& extra = {})
{
    CORV_LOG(corv::log::Error) << "Static User Data: " << text << extra.toStdString();
}

} // namespace

// --- UserContactDetails ---

bool UserContactDetails::empty() const
{
    // The logo counts too: a user with a logo but no text has details that are not empty.
    return m_name.isEmpty() && m_address.isEmpty() && m_emailAddress.isEmpty() && m_phoneNumber.isEmpty() &&
           m_logoFileName.isEmpty();
}

// Shared by the four text setters; field is a reference to the member being set. The unchanged
// case has to return early because dataChanged makes the controller encrypt and write the whole
// file.
void UserContactDetails::assign(QString& field, const QString& value)
{
    if (field == value)
        return;
    field = value;
    emit dataChanged();
}

void UserContactDetails::setName(const QString& value) { assign(m_name, value); }
void UserContactDetails::setAddress(const QString& value) { assign(m_address, value); }
void UserContactDetails::setEmailAddress(const QString& value) { assign(m_emailAddress, value); }
void UserContactDetails::setPhoneNumber(const QString& value) { assign(m_phoneNumber, value); }

// Does not go through assign, because dataChanged would save the file at once. The logo methods
// need to choose when to write, so that they can take the name back after a failure.
void UserContactDetails::setLogoFileName(const QString& value)
{
    if (m_logoFileName == value)
        return;
    m_logoFileName = value;
    emit logoFileNameChanged();
}

// A missing key or a value that is not a string reads as empty text, so an empty object clears all
// five fields. That is how a user without a stored file gets blank details.
void UserContactDetails::fromJson(const QJsonObject& object)
{
    m_name = object.value(QStringLiteral("name")).toString();
    m_address = object.value(QStringLiteral("address")).toString();
    m_phoneNumber = object.value(QStringLiteral("phoneNumber")).toString();
    m_emailAddress = object.value(QStringLiteral("emailAddress")).toString();
    // The stored name is later joined to the user folder and read or deleted there, so only a name
    // of the form this program writes (logo_<uuid>.<image suffix>) is kept: a path reaching outside
    // that folder made "delete logo" remove a file there, and a name with another suffix handed the
    // report a file it cannot read as a logo.
    const QString logo = object.value(QStringLiteral("logoFileName")).toString();
    m_logoFileName = UserStaticDataController::isAcceptedLogoFileName(logo) ? logo : QString();
}

// The keys must stay the same as those in fromJson, or stored details would come back empty.
QJsonObject UserContactDetails::toJson() const
{
    QJsonObject object;
    object.insert(QStringLiteral("name"), m_name);
    object.insert(QStringLiteral("address"), m_address);
    object.insert(QStringLiteral("phoneNumber"), m_phoneNumber);
    object.insert(QStringLiteral("emailAddress"), m_emailAddress);
    object.insert(QStringLiteral("logoFileName"), m_logoFileName);
    return object;
}

// --- UserStaticDataController ---

UserStaticDataController::UserStaticDataController(QObject* parent) : QObject(parent)
{
    // Connected here, so reload runs before slots that others connect to userIdChanged later.
    // Until the first id is set there is no details object, which is why the other methods test
    // the pointer.
    connect(this, &UserStaticDataController::userIdChanged, this, &UserStaticDataController::reload);
}

// Returns the wanted suffixes that Qt's image plugins can read in this installation, in lower
// case. Formats such as svg and webp depend on a plugin being present, so the result can differ
// between machines.
QStringList UserStaticDataController::acceptedLogoSuffixes()
{
    static const QStringList wanted = {QStringLiteral("png"), QStringLiteral("jpg"), QStringLiteral("jpeg"),
                                       QStringLiteral("bmp"), QStringLiteral("gif"), QStringLiteral("svg"),
                                       QStringLiteral("webp")};
    QStringList readable;
    const auto formats = QImageReader::supportedImageFormats();
    for (const QString& suffix : wanted)
        if (formats.contains(suffix.toLatin1()))
            readable.append(suffix);
    return readable;
}

// The pattern has no room for a slash or a second dot, so a name like "../x.png" fails. The suffix
// is compared in lower case: "logo_<uuid>.PNG" passes when png is readable, while
// "logo_<uuid>.pdf" fits the pattern but fails the list.
bool UserStaticDataController::isAcceptedLogoFileName(const QString& name)
{
    static const QRegularExpression pattern(QStringLiteral(
        "^logo_[0-9a-fA-F]{8}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{4}-[0-9a-fA-F]{12}\\.([A-Za-z0-9]{1,5})$"));
    const auto match = pattern.match(name);
    return match.hasMatch() && acceptedLogoSuffixes().contains(match.captured(1).toLower());
}

bool UserStaticDataController::setUserId(const QString& userId)
{
    if (QUuid::fromString(userId).isNull()) {
        logError("can't set invalid user id: ", userId);
        return false;
    }
    // Setting the current id again returns true without a reload. The comparison is on the text,
    // so the same UUID in another letter case counts as a change.
    if (userId != m_userId) {
        m_userId = userId;
        emit userIdChanged();
    }
    return true;
}

// Callers append file names directly to the result, so the path is relied on to end with a
// separator. They must test for empty first, or the bare file name would be used as a relative
// path.
QString UserStaticDataController::userFolder() const
{
    return m_userId.isEmpty() ? QString() : ApplicationPaths::userDataPath(m_userId);
}

QString UserStaticDataController::logoFilePath() const
{
    if (!m_userContactDetails || m_userContactDetails->logoFileName().isEmpty() || userFolder().isEmpty())
        return {};
    const QString path = userFolder() + m_userContactDetails->logoFileName();
    // Checked on disk at each call, so a logo file that has been removed from the folder reads as
    // no logo.
    if (!QFileInfo(path).isFile())
        return {};
    return fileService::pathToUrl(path).toString();
}

// The old object is released with deleteLater, so it lives on until control returns to the event
// loop and a caller still inside one of its signals does not lose it. Listeners must fetch the new
// pointer when userContactDetailsChanged arrives.
void UserStaticDataController::reload()
{
    if (m_userContactDetails)
        m_userContactDetails->deleteLater();
    m_userContactDetails = new UserContactDetails(this);
    m_userContactDetails->fromJson(loadContactJson());
    // Analytics follow a successful save, so they do not report details that failed to reach the
    // disk.
    connect(m_userContactDetails, &UserContactDetails::dataChanged, this, [this] {
        if (saveContactDetails())
            updateAnalytics();
    });
    connect(m_userContactDetails, &UserContactDetails::logoFileNameChanged, this, [this] {
        emit logoFilePathChanged();
        updateAnalytics();
    });
    emit userContactDetailsChanged();
}

// Each way of having nothing to load (no user id, no file, no "info" entry, an empty or non-string
// entry, bytes that are not JSON) ends in an empty object, which fromJson turns into blank
// details.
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

// The encrypted bytes are stored as a JSON string under "info", so they must be valid UTF-8 text
// to come back unchanged in loadContactJson. Failure is logged but not shown here, because the
// callers notify with different codes.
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
    if (!m_userContactDetails)
        return false;
    if (writeContactJson(m_userContactDetails->toJson()))
        return true;
    NotificationService::instance()->notify(notification::Type::ERROR,
                                            notification::Code::FAILED_TO_SAVE_PDF_CUSTOM_USER_DETAILS);
    return false;
}

// Copies the chosen file first, then records its name. In this order the stored details do not
// name a logo before its copy exists.
void UserStaticDataController::saveLogoFile(const QUrl& userFilePath)
{
    if (!m_userContactDetails)
        return;
    // Empty for a URL that is not a local file; the check below then returns without a message.
    const QString source = userFilePath.toLocalFile();
    const QFileInfo sourceInfo(source);
    if (!sourceInfo.isFile())
        return;
    // The copy keeps the chosen file's suffix as it is; that suffix (in any case) must be one of
    // the readable image formats, or the save would report success and the PDF report would fail
    // later on a logo it cannot read.
    const QString suffix = sourceInfo.suffix();
    const auto fail = [] {
        NotificationService::instance()->notify(notification::Type::ERROR,
                                                notification::Code::FAILED_TO_SAVE_PDF_CUSTOM_LOGO_FILE);
    };
    if (!acceptedLogoSuffixes().contains(suffix.toLower())) {
        logError("refusing a logo file that is not a readable image: ", sourceInfo.fileName());
        fail();
        return;
    }
    // The new name must pass isAcceptedLogoFileName, or fromJson would drop the logo at the next
    // load.
    const QString name = fileService::logoFileName(suffix);
    const QString folder = userFolder();
    if (folder.isEmpty() || !QDir().mkpath(folder) ||
        fileService::copyFile(source, folder + name, fileService::ExistingFileHandling::FAIL, {}) !=
            application::Result::SUCCESS) {
        logError("Unable to save user logo file in static data. ");
        fail();
        return;
    }
    // The name is set before the write because toJson reads it from the object. The signal updates
    // the analytics, which can already find the copy on disk.
    m_userContactDetails->setLogoFileName(name);
    // Calls writeContactJson directly rather than saveContactDetails, so a failure shows the logo
    // message alone and not the contact details message as well.
    if (writeContactJson(m_userContactDetails->toJson())) {
        if (sourceInfo.size() > kRecommendedLogoBytes)
            NotificationService::instance()->notify(notification::Type::WARNING,
                                                    notification::Code::WARN_PDF_CUSTOM_LOGO_FILE_SIZE);
        return;
    }
    logError("could not update filename in contact details json when saving new logo file.");
    fileService::deleteFile(folder + name);
    m_userContactDetails->setLogoFileName(QString());
    fail();
}

void UserStaticDataController::deleteLogoFile()
{
    if (!m_userContactDetails)
        return;
    // The path is taken before the name is cleared, since logoFilePath builds it from that name.
    // The file goes last: if the save fails, the remembered name is put back and still points to
    // an existing file.
    const QString path = QUrl(logoFilePath()).toLocalFile();
    const QString remembered = m_userContactDetails->logoFileName();
    m_userContactDetails->setLogoFileName(QString());
    if (!saveContactDetails()) {
        m_userContactDetails->setLogoFileName(remembered);
        return;
    }
    // An empty path means the file was already gone, and clearing the name was enough. A failed
    // deletion is just logged, as the stored details no longer refer to the file.
    if (!path.isEmpty() && !fileService::deleteFile(path))
        CORV_LOG(corv::log::Warning) << "Static User Data: failed to delete custom pdf logo file, file can be "
                                        "manually deleted: "
                                     << path.toStdString();
}

// Passes on whether details are filled in, plus the logo's format and size, but none of the
// contact text itself.
void UserStaticDataController::updateAnalytics() const
{
    using application::mixpanel::MixpanelEventType;
    using application::mixpanel::MixpanelProperty;
    MixpanelEventsHelper::setPropertyForEvents({MixpanelEventType::APP_SETTINGS_CLOSED},
                                               {{MixpanelProperty::CUSTOM_PDF, m_userContactDetails && !m_userContactDetails->empty()}});
    const QString path = QUrl(logoFilePath()).toLocalFile();
    const QFileInfo info(path);
    if (!path.isEmpty() && info.isFile())
        MixpanelEventsHelper::setPropertyForEvents(
            {MixpanelEventType::APP_SETTINGS_CLOSED},
            {{MixpanelProperty::CUSTOM_PDF_LOGO_FORMAT, info.suffix().toUpper()},
             {MixpanelProperty::CUSTOM_PDF_LOGO_SIZE, helpers::formatDataSize(info.size(), 1)}});
}
