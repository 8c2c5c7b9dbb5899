#pragma once

#include <QByteArray>
#include <QString>

#include <string>

// Encryption of values kept in the user settings. Stored form, Base64-encoded:
//   128 upper-case hex characters: SHA3-512 over (vector bytes, ciphertext, pepper text)
//    32 upper-case hex characters: the 16-byte initialisation vector
//   the AES-256/CBC/PKCS7 ciphertext (raw bytes)
// The key (64 hex digits) and the pepper (64 characters) come from the settings group "Security"
// ("SettingsValueKey", "SettingsValuePepper"); when neither is configured, a random pair is made
// for the installation on first use and kept in a file readable only by the user.
namespace EncryptionUtils {

// Base64 text of the stored form; empty for an empty input.
QByteArray encrypt(const QByteArray& plain);
// The plain bytes; empty (and one error line logged) for a damaged or foreign value.
QByteArray decrypt(const QByteArray& stored);

std::string encryptRaw(const std::string& plain);
std::string decryptRaw(const std::string& stored);

// Where the generated key and pepper are kept when the settings configure none (default: the
// application's configuration folder, file "settings-value-secrets").
void setSecretsFilePath(const QString& path);
QString secretsFilePath();

} // namespace EncryptionUtils
