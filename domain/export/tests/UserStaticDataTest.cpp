// The user's report contact details: "cd.dat" deciphered by an independent implementation
// (python3-cryptography with the settings-value scheme), the logo copy byte for byte, the
// stored logo name checks, the size warning and the failure paths.
#include "export/controllers/UserStaticDataController.h"
#include "ApplicationPathsTestAccess.h"

#include "common/helpers/SettingsBase.h"
#include "common/utils/EncryptionUtils.h"
#include "core/ApplicationPaths.h"
#include "core/NotificationService.h"
#include "core/NotificationTypes.h"

#include "testing/QmlTestSupport.h"
#include "testing/TempDir.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QJsonDocument>
#include <QJsonObject>
#include <QProcess>
#include <QSettings>
#include <QSignalSpy>
#include <QUuid>

#include <gtest/gtest.h>

#include <sys/stat.h>
#include <unistd.h>

// The user's data folder, where a test writes a stored file of its own.
struct UserStaticDataTestAccess {
    static QString userFolder(const UserStaticDataController& controller) { return controller.userFolder(); }
};

namespace {

// The Python check gets the same two strings. It turns the key's 64 hex digits into 32 bytes,
// which selects AES-256, but uses the pepper as the text it is, without decoding it.
const QString kKey = QStringLiteral("00112233445566778899AABBCCDDEEFF00112233445566778899AABBCCDDEEFF");
const QString kPepper = QStringLiteral("0F1E2D3C4B5A69788796A5B4C3D2E1F00F1E2D3C4B5A69788796A5B4C3D2E1F0");
// rootProvider takes no arguments, so the folder of the running test reaches it through this
// global. SetUp must set it before a controller asks for a path.
QString g_root;
QString rootProvider() { return g_root; }

// Lists the codes in the order they were sent. The spies are not cleared between steps, so a
// result covers everything since the spy was made, and expected counts add up over a test.
std::vector<notification::Code> codesOf(const QSignalSpy& spy)
{
    std::vector<notification::Code> codes;
    for (const auto& call : spy)
        codes.push_back(call.at(0).value<NotificationDataPtr>()->code);
    return codes;
}

} // namespace

// Points settings, key file and application data at a temporary folder, so that the controllers
// under test work on files of the test's own.
class UserStaticDataTest : public ::testing::Test {
protected:
    void SetUp() override
    {
        tillora::testing::guiApplication();
        // QSettings::setPath has no effect on QSettings objects that already exist, so it comes
        // before the first use of the common settings.
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope, QString::fromStdString(dir.path().string()));
        EncryptionUtils::setSecretsFilePath(QString::fromStdString((dir / "secrets/key").string()));
        auto* settings = common::helpers::CommonSettings::instance();
        // Fixed values instead of generated ones, because the Python script has to be given the
        // same key and pepper.
        settings->setValue("Security", "SettingsValueKey", kKey);
        settings->setValue("Security", "SettingsValuePepper", kPepper);
        g_root = QString::fromStdString((dir / "AppData").string());
        ApplicationPathsTestAccess::setPlatformDataLocationProvider(&rootProvider);
        // Lets the signal spies store the notification argument as a QVariant, from which codesOf
        // reads it back.
        qRegisterMetaType<NotificationDataPtr>();
    }
    // Both overrides are process-wide and would otherwise point later tests at this test's folder.
    void TearDown() override
    {
        ApplicationPathsTestAccess::setPlatformDataLocationProvider(nullptr);
        EncryptionUtils::setSecretsFilePath({});
    }

    // The suffix of the name selects the image format. With bytesAtLeast, the small file is filled
    // up to exactly that size, and an image that is already larger stays as it is. This lets a
    // test sit precisely on a size limit.
    QString writeImage(const QString& name, int bytesAtLeast = 0)
    {
        const QString path = QString::fromStdString((dir / name.toStdString()).string());
        QImage image(64, 64, QImage::Format_RGB32);
        image.fill(Qt::darkGreen);
        image.save(path);
        if (bytesAtLeast > 0) {
            QFile file(path);
            file.open(QIODevice::Append);
            const qint64 missing = bytesAtLeast - file.size();
            if (missing > 0)
                file.write(QByteArray(missing, '\0')); // trailing bytes after the PNG end chunk
        }
        return path;
    }

    tillora::testing::TempDir dir;
    // googletest builds a new fixture object for every test, so each one gets its own id and
    // thereby its own user folder.
    const QString userId = QUuid::createUuid().toString(QUuid::WithoutBraces);
};

TEST_F(UserStaticDataTest, DetailsAreStoredEncipheredAndReadBackByPython)
{
    UserStaticDataController controller;
    // Without a user there is no details object at all, which differs from the empty one that a
    // new user gets below.
    EXPECT_EQ(controller.userContactDetails(), nullptr);
    QSignalSpy detailsSpy(&controller, &UserStaticDataController::userContactDetailsChanged);
    ASSERT_TRUE(controller.setUserId(userId));
    ASSERT_EQ(detailsSpy.count(), 1);
    UserContactDetails* details = controller.userContactDetails();
    ASSERT_NE(details, nullptr);
    EXPECT_TRUE(details->empty());
    // There is no save call: changing a field is enough for the controller to write the file,
    // which is checked right after the last setter.
    details->setName("Åsa Grower");
    details->setAddress("Field road 1\n12345 Farmtown");
    details->setEmailAddress("asa@example.org");
    details->setPhoneNumber("+46 123 456");

    const QString file = ApplicationPaths::userDataPath(userId) + "cd.dat";
    ASSERT_TRUE(QFile::exists(file));
    // The lambda closes the file again before Python opens it.
    const QByteArray stored = [&] {
        QFile f(file);
        f.open(QIODevice::ReadOnly);
        return f.readAll();
    }();
    EXPECT_FALSE(stored.contains("asa@example.org")); // nothing in clear

    // Undoes the cipher step by step. The "info" value is base64 of a 128-character tag, a
    // 32-character IV in hex and the raw ciphertext. The tag is the upper-case SHA3-512 of IV,
    // ciphertext and pepper; then follow AES-CBC and PKCS7 unpadding. A wrong tag or padding
    // raises an exception, which ends Python with a non-zero exit code.
    const char* script = R"PY(
import base64, hashlib, json, sys
from cryptography.hazmat.primitives import padding
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes
key = bytes.fromhex(sys.argv[1]); pepper = sys.argv[2].encode()
raw = base64.b64decode(json.load(open(sys.argv[3]))["info"])
tag, iv, ct = raw[:128], bytes.fromhex(raw[128:160].decode()), raw[160:]
assert hashlib.sha3_512(iv + ct + pepper).hexdigest().upper().encode() == tag
d = Cipher(algorithms.AES(key), modes.CBC(iv)).decryptor()
u = padding.PKCS7(128).unpadder()
plain = json.loads(u.update(d.update(ct) + d.finalize()) + u.finalize())
print(plain["name"] + "|" + plain["emailAddress"] + "|" + plain["phoneNumber"] + "|" + repr(plain["logoFileName"]) + "|" + ",".join(plain.keys()))
)PY";
    QProcess python;
    // With "-c", sys.argv[0] is "-c" itself, so key, pepper and file arrive as arguments 1 to 3.
    python.start("/usr/bin/python3", {"-c", script, kKey, kPepper, file});
    if (!python.waitForStarted())
        GTEST_SKIP() << "python3 not available";
    ASSERT_TRUE(python.waitForFinished(30000));
    const QByteArray err = python.readAllStandardError();
    // Looked at before the exit code: a missing package also ends with a non-zero code, but should
    // skip the test and not fail it.
    if (err.contains("ModuleNotFoundError"))
        GTEST_SKIP() << "python3-cryptography not installed";
    ASSERT_EQ(python.exitCode(), 0) << err.toStdString();
    // Qt writes the members in key order.
    EXPECT_EQ(python.readAllStandardOutput().trimmed().toStdString(),
              "Åsa Grower|asa@example.org|+46 123 456|''|address,emailAddress,logoFileName,name,phoneNumber");

    // A second controller loads the same details without rewriting the file.
    const QDateTime before = QFileInfo(file).lastModified();
    UserStaticDataController other;
    ASSERT_TRUE(other.setUserId(userId));
    EXPECT_EQ(other.userContactDetails()->name(), "Åsa Grower");
    EXPECT_EQ(other.userContactDetails()->address(), "Field road 1\n12345 Farmtown");
    // Filling the details on load must not count as a change, or every start would write the file
    // anew.
    EXPECT_EQ(QFileInfo(file).lastModified(), before);
}

TEST_F(UserStaticDataTest, UserIdRules)
{
    UserStaticDataController controller;
    QSignalSpy spy(&controller, &UserStaticDataController::userIdChanged);
    EXPECT_FALSE(controller.setUserId("not a uuid"));
    // The null UUID is well-formed but still refused. Had only the format been checked, it would
    // pass as a user.
    EXPECT_FALSE(controller.setUserId(QUuid().toString()));
    EXPECT_FALSE(controller.setUserId("../../etc"));
    EXPECT_EQ(spy.count(), 0);
    const QString braced = "{" + userId + "}";
    EXPECT_TRUE(controller.setUserId(braced));
    // The id is handed back as it was given, braces included.
    EXPECT_EQ(controller.userId(), braced);
    // Repeating the id reports success although nothing changes.
    EXPECT_TRUE(controller.setUserId(braced));
    EXPECT_EQ(spy.count(), 1); // the same id again does not reload
}

TEST_F(UserStaticDataTest, LogoCopyIsByteEqualAndDeletedAgain)
{
    UserStaticDataController controller;
    ASSERT_TRUE(controller.setUserId(userId));
    QSignalSpy notifications(NotificationService::instance(), &NotificationService::notificationChanged);
    QSignalSpy pathSpy(&controller, &UserStaticDataController::logoFilePathChanged);

    // Exactly the largest size that brings no warning. The upper-case suffix and the space in the
    // name are part of the case.
    const QString source = writeImage("My Logo.PNG", 1024000);
    ASSERT_EQ(QFileInfo(source).size(), 1024000);
    controller.saveLogoFile(QUrl::fromLocalFile(source));
    // The controller gives the logo's location as a URL, so it is converted back before any file
    // access.
    const QString logo = QUrl(controller.logoFilePath()).toLocalFile();
    ASSERT_FALSE(logo.isEmpty());
    // The copy gets a generated name instead of "My Logo". It has to pass the same check that is
    // applied when the details are read back; otherwise the logo would be lost on the next load.
    EXPECT_TRUE(UserStaticDataController::isAcceptedLogoFileName(QFileInfo(logo).fileName()));
    EXPECT_EQ(QFileInfo(logo).suffix(), "PNG"); // the chosen file's suffix, unchanged
    QFile a(source), b(logo);
    ASSERT_TRUE(a.open(QIODevice::ReadOnly) && b.open(QIODevice::ReadOnly));
    EXPECT_EQ(a.readAll(), b.readAll());
    EXPECT_GE(pathSpy.count(), 1);
    EXPECT_TRUE(notifications.isEmpty()); // exactly 1,024,000 bytes: no warning
    // A logo alone makes the details non-empty, even with no name or address.
    EXPECT_FALSE(controller.userContactDetails()->empty());

    // Reloaded by another controller from the enciphered name.
    UserStaticDataController other;
    other.setUserId(userId);
    // The second controller knows the logo only from "cd.dat", so saving the logo must have stored
    // its name there as well.
    EXPECT_EQ(other.logoFilePath(), controller.logoFilePath());

    // Deleting undoes both parts, the file and the stored name, which is why the details count as
    // empty again.
    controller.deleteLogoFile();
    EXPECT_FALSE(QFile::exists(logo));
    EXPECT_TRUE(controller.logoFilePath().isEmpty());
    EXPECT_TRUE(controller.userContactDetails()->empty());

    // One byte more: saved, with the size warning.
    controller.saveLogoFile(QUrl::fromLocalFile(writeImage("big.png", 1024001)));
    EXPECT_FALSE(controller.logoFilePath().isEmpty());
    // The whole list is compared: the warning comes once, and neither the first save nor the
    // deletion has added a notification.
    EXPECT_EQ(codesOf(notifications), std::vector{notification::Code::WARN_PDF_CUSTOM_LOGO_FILE_SIZE});
}

TEST_F(UserStaticDataTest, StoredLogoNamesAreCheckedAndFilesMustExist)
{
    // Only a name of the form the program writes is kept: no other suffix, no path reaching outside
    // the user's folder.
    struct Case {
        const char* name;
        bool kept;
    };
    // The name must match from end to end. One refused entry begins with a valid name and goes on
    // with a path, another ends with a valid name after a folder. "logo_x.png" lacks the UUID, and
    // ".JPG" shows that the case of the suffix does not matter.
    const Case cases[] = {
        {"logo_0b1f4a52-9c39-4d0c-9a57-2f2a3c4d5e6f.png", true},
        {"logo_0b1f4a52-9c39-4d0c-9a57-2f2a3c4d5e6f.JPG", true},
        {"logo_0b1f4a52-9c39-4d0c-9a57-2f2a3c4d5e6f.exe", false},
        {"logo_x.png", false},
        {"notes.png", false},
        {"../../../../etc/passwd", false},
        {"logo_0b1f4a52-9c39-4d0c-9a57-2f2a3c4d5e6f.png/../../x.png", false},
        {"..\\..\\secret.png", false},
        {"/tmp/logo_0b1f4a52-9c39-4d0c-9a57-2f2a3c4d5e6f.png", false},
        {"..", false},
    };
    for (const auto& c : cases) {
        UserContactDetails details;
        details.fromJson(QJsonObject{{"name", "N"}, {"logoFileName", c.name}});
        // A refused name reads as an empty one, the same as no logo.
        EXPECT_EQ(details.logoFileName(), c.kept ? QString(c.name) : QString()) << c.name;
    }
    UserContactDetails details;
    details.fromJson(QJsonObject{{"logoFileName", "logo_0b1f4a52-9c39-4d0c-9a57-2f2a3c4d5e6f.png"}});
    EXPECT_FALSE(details.empty()); // only a logo set

    // "delete logo" after a "cd.dat" that names a file outside the folder removes nothing there.
    const QString outside = writeImage("outside.png");
    UserStaticDataController stored;
    ASSERT_TRUE(stored.setUserId(userId));
    // Nothing has been saved for this user yet, so the folder may not exist; mkpath also succeeds
    // if it does.
    ASSERT_TRUE(QDir().mkpath(UserStaticDataTestAccess::userFolder(stored)));
    {
        // The relative path climbs out of the user's folder to the image beside the application
        // data, so joined to that folder it would name an existing file.
        const QJsonObject contact{{"name", "N"}, {"logoFileName", QDir(UserStaticDataTestAccess::userFolder(stored)).relativeFilePath(outside)}};
        QFile file(UserStaticDataTestAccess::userFolder(stored) + "/cd.dat");
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        // Enciphered with the program's own function so that the file deciphers properly and the
        // name check is what decides, not a failure to read the file.
        file.write(QJsonDocument(QJsonObject{{"info", QString::fromUtf8(EncryptionUtils::encrypt(
                                                          QJsonDocument(contact).toJson()))}})
                       .toJson());
    }
    // A new controller is needed: "stored" has this id already, and setting the same id again does
    // not reload.
    UserStaticDataController reloaded;
    ASSERT_TRUE(reloaded.setUserId(userId));
    EXPECT_TRUE(reloaded.userContactDetails()->logoFileName().isEmpty());
    reloaded.deleteLogoFile();
    // The name was dropped on loading, so the deletion had no file to act on.
    EXPECT_TRUE(QFile::exists(outside));

    // ...whose file does not exist: no path.
    UserStaticDataController controller;
    controller.setUserId(userId);
    // A valid form is not enough: the name passes the check, but logoFilePath also wants the file
    // to be there.
    controller.userContactDetails()->setLogoFileName("logo_0b1f4a52-9c39-4d0c-9a57-2f2a3c4d5e6f.png");
    EXPECT_TRUE(controller.logoFilePath().isEmpty());
}

TEST_F(UserStaticDataTest, RefusedOrFailedLogosNotifyAndLeaveNothing)
{
    UserStaticDataController controller;
    ASSERT_TRUE(controller.setUserId(userId));
    QSignalSpy notifications(NotificationService::instance(), &NotificationService::notificationChanged);

    // Not an image suffix the program reads: refused, the user is told, nothing is copied.
    const QString bad = QString::fromStdString((dir / "logo.sh").string());
    // Opening for writing creates the empty file, and the temporary QFile closes it at the end of
    // the statement.
    QFile(bad).open(QIODevice::WriteOnly);
    controller.saveLogoFile(QUrl::fromLocalFile(bad));
    EXPECT_TRUE(controller.logoFilePath().isEmpty());
    EXPECT_TRUE(QDir(ApplicationPaths::userDataPath(userId)).entryList({"logo_*"}).isEmpty());
    // A missing file: nothing at all.
    controller.saveLogoFile(QUrl::fromLocalFile("/nonexistent/logo.png"));
    // One code from two attempts: the refused suffix is reported, the missing source file is not.
    EXPECT_EQ(codesOf(notifications), std::vector{notification::Code::FAILED_TO_SAVE_PDF_CUSTOM_LOGO_FILE});

    // A folder that cannot be written: the details change stays in memory and the user is told.
    if (geteuid() != 0) {
        const QString folder = ApplicationPaths::userDataPath(userId);
        // The folder must exist for chmod to work on it, and so far nothing has been saved that
        // would have created it.
        QDir().mkpath(folder);
        // Read and enter, but no write: files in the folder can be listed but not created.
        chmod(folder.toLocal8Bit().constData(), 0500);
        controller.userContactDetails()->setName("Blocked");
        // The source image goes into the test's own folder, which is still writable, so only the
        // copy into the user's folder can fail.
        controller.saveLogoFile(QUrl::fromLocalFile(writeImage("ok.png")));
        // Write access comes back before the checks, so the folder can be removed even if one of
        // them fails.
        chmod(folder.toLocal8Bit().constData(), 0700);
        const auto codes = codesOf(notifications);
        // Only the name change tried to store the details. The logo that could not be copied adds
        // no second failure of this kind.
        EXPECT_EQ(std::count(codes.begin(), codes.end(), notification::Code::FAILED_TO_SAVE_PDF_CUSTOM_USER_DETAILS), 1);
        // Two in total, as the spy still holds the one for "logo.sh".
        EXPECT_EQ(std::count(codes.begin(), codes.end(), notification::Code::FAILED_TO_SAVE_PDF_CUSTOM_LOGO_FILE), 2);
        EXPECT_TRUE(controller.logoFilePath().isEmpty());
        EXPECT_TRUE(QDir(folder).entryList({"logo_*"}).isEmpty());
    }
}
