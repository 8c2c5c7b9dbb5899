/*
 * Moves a token between memory and the settings, decrypting on load and encrypting on save.
 */
#include "myjohndeere/entities/OAuth2Token.h"

#include "common/utils/EncryptionUtils.h"
#include "myjohndeere/common/MyJohnDeereSettings.h"

namespace myjohndeere::entities {

using myjohndeere::common::MyJohnDeereSettings;

void OAuth2Token::load()
{
    auto* settings = MyJohnDeereSettings::instance();
    const QString access = QString::fromUtf8(EncryptionUtils::decrypt(settings->accessToken()));
    // A stored expiry of 0 becomes the start of 1970, a valid date long past, and not an invalid
    // one.
    const QString refresh = QString::fromUtf8(EncryptionUtils::decrypt(settings->refreshToken()));
    set(access, refresh, QDateTime::fromSecsSinceEpoch(settings->expiration(), Qt::UTC));
}

void OAuth2Token::save()
{
    auto* settings = MyJohnDeereSettings::instance();
    settings->setAccessToken(EncryptionUtils::encrypt(accessToken().toLatin1()));
    settings->setRefreshToken(EncryptionUtils::encrypt(refreshToken().toLatin1()));
    // An invalid expiry is saved as 0, so it doesn't come back as invalid after the next load.
    settings->setExpiration(expiry().isValid() ? expiry().toSecsSinceEpoch() : 0);
}

} // namespace myjohndeere::entities
