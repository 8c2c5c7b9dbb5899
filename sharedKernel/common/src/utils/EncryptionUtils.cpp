#include "common/utils/EncryptionUtils.h"

#include "common/helpers/SettingsBase.h"
#include "utils/Log.h"

#include <botan/auto_rng.h>
#include <botan/cipher_mode.h>
#include <botan/hash.h>
#include <botan/hex.h>
#include <botan/mem_ops.h>

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QMutex>
#include <QMutexLocker>
#include <QSaveFile>
#include <QStandardPaths>

#include <optional>

#include <cerrno>
#include <sys/stat.h>

namespace EncryptionUtils {
namespace {

constexpr std::size_t kTagLength = 128;    // SHA3-512 as hex text
constexpr std::size_t kVectorLength = 32;  // 16 bytes as hex text
constexpr std::size_t kVectorBytes = 16;
constexpr const char* kCipher = "AES-256/CBC/PKCS7";
constexpr const char* kHash = "SHA-3(512)";
const char* const kCorrupted = "Failed to process corrupted data: original data need to be regenerated, ";

struct Secrets {
    std::vector<std::uint8_t> key; // 32 bytes
    std::string pepper;            // 64 characters, mixed in as ASCII
};

QMutex& secretsMutex()
{
    static QMutex mutex;
    return mutex;
}

QString& secretsPathOverride()
{
    static QString path;
    return path;
}

bool isHex(const std::string& text, std::size_t length)
{
    if (text.size() != length)
        return false;
    for (char c : text)
        if (!std::isxdigit(static_cast<unsigned char>(c)))
            return false;
    return true;
}

std::optional<Secrets> makeSecrets(const std::string& keyHex, const std::string& pepper)
{
    if (!isHex(keyHex, 64) || pepper.size() != 64)
        return std::nullopt;
    return Secrets{Botan::hex_decode(keyHex), pepper};
}

std::optional<Secrets> readSecretsFile(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    const QList<QByteArray> lines = file.readAll().split('\n');
    if (lines.size() < 2)
        return std::nullopt;
    return makeSecrets(lines[0].trimmed().toStdString(), lines[1].trimmed().toStdString());
}

// Creates the missing folders of a path owner-only (0700), whatever the umask; existing ones
// are left as they are.
bool makePrivateFolders(const QString& folder)
{
    if (folder.isEmpty() || QFileInfo(folder).isDir())
        return !folder.isEmpty();
    const QString parent = QFileInfo(folder).absolutePath();
    if (parent != folder && !makePrivateFolders(parent))
        return false;
    if (::mkdir(QFile::encodeName(folder).constData(), 0700) != 0 && errno != EEXIST)
        return false;
    return QFileInfo(folder).isDir();
}

std::optional<Secrets> createSecretsFile(const QString& path)
{
    Botan::AutoSeeded_RNG rng;
    const std::string keyHex = Botan::hex_encode(rng.random_vec(32), true);
    const std::string pepper = Botan::hex_encode(rng.random_vec(32), true);
    if (!makePrivateFolders(QFileInfo(path).absolutePath())) {
        CORV_LOG(corv::log::Error) << "EncryptionUtils: cannot create the folder of the secrets file " << path.toStdString();
        return std::nullopt;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        CORV_LOG(corv::log::Error) << "EncryptionUtils: cannot create the secrets file " << path.toStdString();
        return std::nullopt;
    }
    file.setPermissions(QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    file.write(QByteArray::fromStdString(keyHex + "\n" + pepper + "\n"));
    if (!file.commit()) {
        CORV_LOG(corv::log::Error) << "EncryptionUtils: cannot write the secrets file " << path.toStdString();
        return std::nullopt;
    }
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner);
    return makeSecrets(keyHex, pepper);
}

// Configured secrets win; otherwise the installation's own file, made on first use.
std::optional<Secrets> loadSecrets()
{
    auto* settings = common::helpers::CommonSettings::instance();
    const QString group = QStringLiteral("Security");
    const std::string keyHex = settings->value(group, QStringLiteral("SettingsValueKey")).toString().toStdString();
    const std::string pepper = settings->value(group, QStringLiteral("SettingsValuePepper")).toString().toStdString();
    if (!keyHex.empty() || !pepper.empty()) {
        auto secrets = makeSecrets(keyHex, pepper);
        if (!secrets)
            CORV_LOG(corv::log::Error) << "EncryptionUtils: the configured settings-value key or pepper is malformed";
        return secrets;
    }
    QMutexLocker locker(&secretsMutex());
    const QString path = secretsFilePath();
    if (auto secrets = readSecretsFile(path))
        return secrets;
    if (QFileInfo::exists(path)) {
        // Never replace a key that values may have been written with.
        CORV_LOG(corv::log::Error) << "EncryptionUtils: the secrets file is unreadable: " << path.toStdString();
        return std::nullopt;
    }
    return createSecretsFile(path);
}

std::string tagOf(const std::uint8_t* vector, std::size_t vectorSize, const std::uint8_t* cipher,
                  std::size_t cipherSize, const std::string& pepper)
{
    auto hash = Botan::HashFunction::create_or_throw(kHash);
    hash->update(vector, vectorSize);
    hash->update(cipher, cipherSize);
    hash->update(pepper);
    return Botan::hex_encode(hash->final(), true);
}

} // namespace

void setSecretsFilePath(const QString& path)
{
    QMutexLocker locker(&secretsMutex());
    secretsPathOverride() = path;
}

QString secretsFilePath()
{
    const QString path = secretsPathOverride();
    if (!path.isEmpty())
        return path;
    return QDir(QStandardPaths::writableLocation(QStandardPaths::AppConfigLocation))
        .filePath(QStringLiteral("settings-value-secrets"));
}

std::string encryptRaw(const std::string& plain)
{
    if (plain.empty())
        return {};
    // Without a usable key (malformed configured secrets, an unreadable secrets file, or one that
    // cannot be created) there is nothing to encrypt with: writing the value in the clear would put
    // tokens and account records readable into the settings, and a throwaway key would store a value
    // no later start can read. The empty result is the missing value callers already handle (the
    // user signs in again); loadSecrets has logged why.
    const auto secrets = loadSecrets();
    if (!secrets)
        return {};
    Botan::AutoSeeded_RNG rng;
    const Botan::secure_vector<std::uint8_t> vector = rng.random_vec(kVectorBytes);
    auto cipher = Botan::Cipher_Mode::create_or_throw(kCipher, Botan::ENCRYPTION);
    cipher->set_key(secrets->key);
    cipher->start(vector);
    Botan::secure_vector<std::uint8_t> buffer(plain.begin(), plain.end());
    cipher->finish(buffer);
    std::string result = tagOf(vector.data(), vector.size(), buffer.data(), buffer.size(), secrets->pepper);
    result += Botan::hex_encode(vector, true);
    result.append(reinterpret_cast<const char*>(buffer.data()), buffer.size());
    return result;
}

std::string decryptRaw(const std::string& stored)
{
    if (stored.empty())
        return {};
    if (stored.size() <= kTagLength + kVectorLength) {
        CORV_LOG(corv::log::Error) << kCorrupted << "size mismatch.";
        return {};
    }
    // No key and pepper to check and decrypt with: the value cannot be read (loadSecrets has logged
    // why), and it is not corrupted, so none of the corrupted-data lines applies.
    const auto secrets = loadSecrets();
    if (!secrets)
        return {};
    const std::string tag = stored.substr(0, kTagLength);
    const std::string vectorText = stored.substr(kTagLength, kVectorLength);
    const auto* cipherBytes = reinterpret_cast<const std::uint8_t*>(stored.data()) + kTagLength + kVectorLength;
    const std::size_t cipherSize = stored.size() - kTagLength - kVectorLength;
    try {
        const std::vector<std::uint8_t> vector = Botan::hex_decode(vectorText, true);
        const std::string expected = tagOf(vector.data(), vector.size(), cipherBytes, cipherSize, secrets->pepper);
        // Constant-time comparison: the time taken says nothing about how much of the tag matched.
        if (expected.size() != tag.size() ||
            !Botan::constant_time_compare(reinterpret_cast<const std::uint8_t*>(expected.data()),
                                          reinterpret_cast<const std::uint8_t*>(tag.data()), tag.size())) {
            CORV_LOG(corv::log::Error) << kCorrupted << "integrity mismatch.";
            return {};
        }
        auto cipher = Botan::Cipher_Mode::create_or_throw(kCipher, Botan::DECRYPTION);
        cipher->set_key(secrets->key);
        cipher->start(vector);
        Botan::secure_vector<std::uint8_t> buffer(cipherBytes, cipherBytes + cipherSize);
        cipher->finish(buffer);
        return std::string(reinterpret_cast<const char*>(buffer.data()), buffer.size());
    } catch (const std::exception& e) {
        CORV_LOG(corv::log::Error) << kCorrupted << e.what();
        return {};
    }
}

QByteArray encrypt(const QByteArray& plain)
{
    return QByteArray::fromStdString(encryptRaw(plain.toStdString())).toBase64();
}

QByteArray decrypt(const QByteArray& stored)
{
    return QByteArray::fromStdString(decryptRaw(QByteArray::fromBase64(stored).toStdString()));
}

} // namespace EncryptionUtils
