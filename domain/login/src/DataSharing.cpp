#include "login/DataSharing.h"

#include "cloud/common/CloudSettings.h"
#include "cloud/entities/UserInfo.h"
#include "common/helpers/SettingsBase.h"

#include <QCoreApplication>
#include <QDateTime>
#include <QRegularExpression>

namespace login {

bool isDataSharingAllowed(const QString& version, bool staging, const QString& email, const QString& domains)
{
    if (staging)
        return false;
    static const QRegularExpression release(QStringLiteral("^\\d+\\.\\d+\\.\\d+$"));
    if (release.match(version).hasMatch() && !version.startsWith(QStringLiteral("0.0.0")))
        return true;
    const qsizetype at = email.lastIndexOf(QLatin1Char('@'));
    if (at < 0)
        return false;
    const QString domain = email.mid(at + 1).trimmed().toLower();
    for (const QString& allowed : domains.split(QLatin1Char(','), Qt::SkipEmptyParts))
        if (!domain.isEmpty() && allowed.trimmed().toLower() == domain)
            return true;
    return false;
}

bool isDataSharingAllowed()
{
    const common::helpers::SettingsBase settings;
    const QString domains = settings.value(QStringLiteral("Development"), QStringLiteral("DataSharingMailDomains")).toString();
    return isDataSharingAllowed(QCoreApplication::applicationVersion(),
                                common::helpers::CommonSettings::instance()->stagingServers(),
                                cloud::entities::UserInfo::fromSettings().email(), domains);
}

bool isAccessTokenExpiringSoon()
{
    const qint64 expiry = cloud::common::CloudSettings::instance()->tokenExpiry();
    return expiry <= 0 || expiry - QDateTime::currentSecsSinceEpoch() < 24 * 3600;
}

} // namespace login
