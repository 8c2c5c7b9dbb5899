/*
 * Answers a token request through the callback before returning: the stored setting is read anew,
 * decrypted and passed on as UTF-8 text, with an unset key giving an empty string and no
 * decryption attempt.
 */
#include "vadud_oravurov/VadudOravurovAuthenticationProvider.h"

#include "common/helpers/SettingsBase.h"
#include "common/utils/EncryptionUtils.h"

namespace vadud_oravurov {

namespace {
const QString kGroup = QStringLiteral("FieldReport");
const QString kKey = QStringLiteral("ApiKey");
} // namespace

QString VadudOravurovAuthenticationProvider::apiKey()
{
    const QByteArray stored = ::common::helpers::CommonSettings::instance()->value(kGroup, kKey).toByteArray();
    return stored.isEmpty() ? QString() : QString::fromUtf8(EncryptionUtils::decrypt(stored));
}

void VadudOravurovAuthenticationProvider::requestAccessToken(QObject*, TokenCallback callback)
{
    if (callback)
        callback(cloud::GenericStatus::SUCCESS, apiKey());
}

} // namespace vadud_oravurov
