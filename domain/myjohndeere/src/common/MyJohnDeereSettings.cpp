/*
 * Persists the sign-in tokens and their expiry in one settings group, as raw values through a
 * shared instance. Nothing is encrypted at this level; OAuth2Token does that before saving and
 * after loading.
 */
#include "myjohndeere/common/MyJohnDeereSettings.h"

namespace myjohndeere::common {

namespace {
const QString kTokenGroup = QStringLiteral("MyJohnDeereTokenInfo");
} // namespace

MyJohnDeereSettings* MyJohnDeereSettings::instance()
{
    static MyJohnDeereSettings* settings = new MyJohnDeereSettings();
    return settings;
}

// The short keys are shared with the setters below; changing one strands the value already stored
// under it.
QByteArray MyJohnDeereSettings::accessToken() const { return value(kTokenGroup, QStringLiteral("h")).toByteArray(); }
QByteArray MyJohnDeereSettings::refreshToken() const { return value(kTokenGroup, QStringLiteral("r")).toByteArray(); }

qint64 MyJohnDeereSettings::expiration() const
{
    bool ok = false;
    const qint64 seconds = value(kTokenGroup, QStringLiteral("s")).toLongLong(&ok);
    // A missing or non-numeric entry reads as 0.
    return ok ? seconds : 0;
}

void MyJohnDeereSettings::setAccessToken(const QByteArray& v) { setValue(kTokenGroup, QStringLiteral("h"), v); }
void MyJohnDeereSettings::setRefreshToken(const QByteArray& v) { setValue(kTokenGroup, QStringLiteral("r"), v); }
void MyJohnDeereSettings::setExpiration(qint64 s) { setValue(kTokenGroup, QStringLiteral("s"), s); }

} // namespace myjohndeere::common
