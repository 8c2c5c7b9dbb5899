/*
 * Checks EncryptionUtils from the outside: values are encrypted, the stored text is taken apart or
 * altered, and the result is decrypted while the log is captured. The fixture points the settings
 * and the secrets file into a temporary folder and configures a fixed key and pepper. Tests about
 * generated secrets call unconfigure() first, so that encryption falls back to the secrets file.
 * Rejected input is recognised by an empty result plus a log message, so tests that try several
 * inputs clear the captured log before each one.
 */
#include "common/utils/EncryptionUtils.h"

#include "common/helpers/SettingsBase.h"
#include "testing/TempDir.h"
#include "utils/Log.h"

#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QSettings>

#include <gtest/gtest.h>

#include <sys/stat.h>

#include <sstream>

namespace {

const QString kKey = QStringLiteral("00112233445566778899AABBCCDDEEFF00112233445566778899AABBCCDDEEFF");
const QString kPepper = QStringLiteral("0F1E2D3C4B5A69788796A5B4C3D2E1F00F1E2D3C4B5A69788796A5B4C3D2E1F0");

class EncryptionUtilsTest : public tillora::testing::TempDirTest {
protected:
    // The settings path has to be redirected before configure() writes, because
    // QSettings::setPath() does not affect QSettings objects that already exist.
    void SetUp() override
    {
        QSettings::setPath(QSettings::NativeFormat, QSettings::UserScope,
                           QString::fromStdString(tempDir.path().string()));
        EncryptionUtils::setSecretsFilePath(QString::fromStdString((tempDir / "secrets/key").string()));
        configure(kKey, kPepper);
        corv::utils::logToConsole();
        corv::utils::setLogConsoleStream(&log);
    }
    // The logger is given a pointer to the fixture's own stream, so it has to be detached here,
    // before that member is destroyed with the fixture.
    void TearDown() override
    {
        corv::utils::setLogConsoleStream(nullptr);
        EncryptionUtils::setSecretsFilePath({});
    }
    static void configure(const QString& key, const QString& pepper)
    {
        auto* settings = common::helpers::CommonSettings::instance();
        settings->setValue("Security", "SettingsValueKey", key);
        settings->setValue("Security", "SettingsValuePepper", pepper);
    }
    // Removes the whole "Security" group, key and pepper together, so that the next encryption has
    // to use the secrets file.
    static void unconfigure()
    {
        common::helpers::CommonSettings::instance()->remove("Security");
    }
    // raw() and stored() are inverses around the outer Base64 layer. Tests edit single bytes of
    // the raw form and wrap it again, so the Base64 itself stays valid and only the inner checks
    // can reject it.
    static std::string raw(const QByteArray& stored) { return QByteArray::fromBase64(stored).toStdString(); }
    static QByteArray stored(const std::string& rawForm) { return QByteArray::fromStdString(rawForm).toBase64(); }

    std::ostringstream log;
};

} // namespace

// Equal plain texts must give different stored values, since each call uses its own vector. Both
// still decrypt, because the vector travels inside the stored value.
TEST_F(EncryptionUtilsTest, RoundTripWithFreshVector)
{
    const QByteArray a = EncryptionUtils::encrypt("secret token");
    const QByteArray b = EncryptionUtils::encrypt("secret token");
    EXPECT_NE(a, b);
    EXPECT_EQ(EncryptionUtils::decrypt(a), QByteArray("secret token"));
    EXPECT_EQ(EncryptionUtils::decrypt(b), QByteArray("secret token"));
}

// Empty input is a normal case in both directions: it yields an empty result and, unlike a
// rejected value, leaves no log message.
TEST_F(EncryptionUtilsTest, EmptyStaysEmptyWithoutLog)
{
    EXPECT_TRUE(EncryptionUtils::encrypt({}).isEmpty());
    EXPECT_TRUE(EncryptionUtils::decrypt({}).isEmpty());
    EXPECT_TRUE(log.str().empty());
}

TEST_F(EncryptionUtilsTest, StoredLengths)
{
    // The raw form is a 128-character tag, a 32-character vector and the cipher text. Five bytes
    // are padded to one block of 16, so 128 + 32 + 16 = 176 raw bytes, which Base64 turns into 59
    // groups of 4, or 236 characters.
    EXPECT_EQ(EncryptionUtils::encrypt("12345").size(), 236);
    // A full 16-byte block still gains a whole block of padding: 128 + 32 + 32 = 192 raw bytes, or
    // 256 characters in Base64.
    EXPECT_EQ(EncryptionUtils::encrypt("0123456789abcdef").size(), 256);
    const std::string form = raw(EncryptionUtils::encrypt("12345"));
    ASSERT_EQ(form.size(), 176u);
    // The first 160 characters, tag and vector, are upper-case hex text; the cipher text after
    // them is binary.
    for (std::size_t i = 0; i < 160; ++i)
        EXPECT_TRUE(std::isdigit(form[i]) || (form[i] >= 'A' && form[i] <= 'F')) << i;
}

// Changes one byte in each part of the raw form: offset 0 lies in the tag, 130 in the vector and
// 170 in the cipher text. Replacements that keep the form well-formed end in an integrity
// mismatch, while 'Z' is not a hex digit and is reported with a different message. The conditional
// replacements make sure the byte really changes, whatever the random value was.
TEST_F(EncryptionUtilsTest, TamperingIsDetected)
{
    const std::string form = raw(EncryptionUtils::encrypt("value"));
    struct Case {
        std::size_t at;
        char replacement;
        const char* message;
    };
    const Case cases[] = {
        {0, form[0] == 'A' ? 'B' : 'A', "integrity mismatch."},
        {130, form[130] == 'A' ? 'B' : 'A', "integrity mismatch."},
        {130, 'Z', "original data need to be regenerated, "},
        {170, static_cast<char>(form[170] ^ 0x55), "integrity mismatch."},
    };
    for (const Case& c : cases) {
        std::string changed = form;
        changed[c.at] = c.replacement;
        log.str({});
        EXPECT_TRUE(EncryptionUtils::decrypt(stored(changed)).isEmpty()) << c.at;
        EXPECT_NE(log.str().find(c.message), std::string::npos) << log.str();
    }
}

// Lower-casing the tag leaves the hex number the same, yet the value is refused, so the tag is
// compared as text. Code that writes this form must use upper-case digits.
TEST_F(EncryptionUtilsTest, LowerCaseTagIsRejected)
{
    std::string form = raw(EncryptionUtils::encrypt("value"));
    for (std::size_t i = 0; i < 128; ++i)
        form[i] = static_cast<char>(std::tolower(form[i]));
    EXPECT_TRUE(EncryptionUtils::decrypt(stored(form)).isEmpty());
    EXPECT_NE(log.str().find("integrity mismatch."), std::string::npos);
}

TEST_F(EncryptionUtilsTest, ShortValuesAreSizeMismatch)
{
    // 160 is the boundary case: tag and vector would fit exactly, but no cipher text follows, and
    // that already counts as a size mismatch.
    for (std::size_t size : {1u, 100u, 160u}) {
        log.str({});
        EXPECT_TRUE(EncryptionUtils::decrypt(stored(std::string(size, 'A'))).isEmpty());
        EXPECT_NE(log.str().find("Failed to process corrupted data: original data need to be regenerated, size "
                                 "mismatch."),
                  std::string::npos);
    }
}

// The tag is computed from vector, cipher text and pepper, not from the key. With the same pepper
// it therefore still matches under another key, and the difference only shows in the decrypted
// result. That result is merely required to differ from the plain text, because a wrong key may
// give either a padding failure or meaningless bytes.
TEST_F(EncryptionUtilsTest, OtherKeySamePepperFailsInTheCipher)
{
    const QByteArray value = EncryptionUtils::encrypt("value with another key");
    configure(QString(kKey).replace('0', '7'), kPepper);
    log.str({});
    EXPECT_NE(EncryptionUtils::decrypt(value), QByteArray("value with another key"));
    EXPECT_EQ(log.str().find("integrity mismatch."), std::string::npos);
}

TEST_F(EncryptionUtilsTest, GeneratedSecretsAreKeptPrivatelyAndReused)
{
    unconfigure();
    const QString path = EncryptionUtils::secretsFilePath();
    const QByteArray value = EncryptionUtils::encrypt("installation key");
    ASSERT_TRUE(QFileInfo::exists(path));
    // Keeps only the group and other permission bits; an empty set means that nobody but the owner
    // can read or write the file.
    EXPECT_EQ(QFile::permissions(path) & (QFileDevice::ReadGroup | QFileDevice::ReadOther | QFileDevice::WriteGroup |
                                          QFileDevice::WriteOther),
              QFileDevice::Permissions());
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray content = file.readAll();
    file.close();
    EXPECT_EQ(EncryptionUtils::decrypt(value), QByteArray("installation key"));
    // A second encryption must reuse the stored secrets. If it wrote new ones, values encrypted
    // earlier could no longer be decrypted.
    EncryptionUtils::encrypt("again");
    QFile again(path);
    ASSERT_TRUE(again.open(QIODevice::ReadOnly));
    EXPECT_EQ(again.readAll(), content);
}

TEST_F(EncryptionUtilsTest, TheKeyFilesFoldersAreCreatedOwnerOnly)
{
    unconfigure();
    const QString base = QString::fromStdString(tempDir.path().string());
    EncryptionUtils::setSecretsFilePath(base + "/outer/inner/key");
    const mode_t previous = ::umask(0002); // a permissive umask must not widen the folders
    const QByteArray value = EncryptionUtils::encrypt("x");
    ::umask(previous);
    ASSERT_FALSE(value.isEmpty());
    // Both missing levels are checked, because creating the parents with default rights would
    // leave "/outer" at 0775 under this umask even if the innermost folder were 0700.
    for (const char* folder : {"/outer", "/outer/inner"}) {
        struct stat st {};
        ASSERT_EQ(::stat(QFile::encodeName(base + folder).constData(), &st), 0) << folder;
        EXPECT_EQ(st.st_mode & 0777, 0700u) << folder;
    }
    struct stat st {};
    ASSERT_EQ(::stat(QFile::encodeName(base + "/outer/inner/key").constData(), &st), 0);
    EXPECT_EQ(st.st_mode & 0077, 0u);
}

// An unreadable secrets file makes encryption fail with an empty result and stays byte for byte as
// it was. Generating new secrets over it would give up any chance of restoring the old ones.
TEST_F(EncryptionUtilsTest, DamagedSecretsFileIsNeverReplaced)
{
    unconfigure();
    const QString path = EncryptionUtils::secretsFilePath();
    tempDir.writeFile("secrets/key", "garbage");
    EXPECT_TRUE(EncryptionUtils::encrypt("x").isEmpty());
    EXPECT_EQ(tillora::testing::readFile(path.toStdString()), "garbage");
}

// Proves the stored format in both directions against a separate implementation. The script
// verifies and decrypts a value made here, then prints one of its own for decrypt() to read. The
// key is decoded from hex to 32 bytes, but the pepper enters the hash as its hex text, and the
// hash covers the raw vector bytes rather than their hex form.
TEST_F(EncryptionUtilsTest, IndependentImplementationAgrees)
{
    // The stored form checked and produced by python3-cryptography and hashlib from the same
    // key, pepper, vector and plain text.
    const char* script = R"PY(
import base64, hashlib, sys
from cryptography.hazmat.primitives import padding
from cryptography.hazmat.primitives.ciphers import Cipher, algorithms, modes
key = bytes.fromhex(sys.argv[1]); pepper = sys.argv[2].encode()
raw = base64.b64decode(sys.argv[3])
tag, iv, ct = raw[:128], bytes.fromhex(raw[128:160].decode()), raw[160:]
assert hashlib.sha3_512(iv + ct + pepper).hexdigest().upper().encode() == tag
d = Cipher(algorithms.AES(key), modes.CBC(iv)).decryptor()
u = padding.PKCS7(128).unpadder()
plain = u.update(d.update(ct) + d.finalize()) + u.finalize()
assert plain == b"from C++", plain
iv2 = bytes(range(16))
p = padding.PKCS7(128).padder(); data = p.update(b"from python") + p.finalize()
e = Cipher(algorithms.AES(key), modes.CBC(iv2)).encryptor(); ct2 = e.update(data) + e.finalize()
tag2 = hashlib.sha3_512(iv2 + ct2 + pepper).hexdigest().upper().encode()
print(base64.b64encode(tag2 + iv2.hex().upper().encode() + ct2).decode())
)PY";
    QProcess python;
    python.start("/usr/bin/python3", {"-c", script, kKey, kPepper, QString::fromLatin1(EncryptionUtils::encrypt("from C++"))});
    if (!python.waitForStarted())
        GTEST_SKIP() << "python3 not available";
    ASSERT_TRUE(python.waitForFinished(30000));
    // A missing Python package also ends the script with an error, so it is sorted out before the
    // exit code is checked; otherwise the test would fail instead of being skipped.
    const QByteArray err = python.readAllStandardError();
    if (err.contains("ModuleNotFoundError"))
        GTEST_SKIP() << "python3-cryptography not installed";
    ASSERT_EQ(python.exitCode(), 0) << err.toStdString();
    // print() ends its output with a newline, which is not part of the stored value.
    const QByteArray fromPython = python.readAllStandardOutput().trimmed();
    EXPECT_EQ(EncryptionUtils::decrypt(fromPython), QByteArray("from python"));
}
