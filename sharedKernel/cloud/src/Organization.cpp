#include "cloud/entities/Organization.h"

#include "cloud/common/CloudSettings.h"
#include "common/utils/EncryptionUtils.h"
#include "utils/Log.h"

#include <QJsonDocument>

namespace cloud::entities {

QUuid Organization::uuid() const { return QUuid::fromString(m_json.value(QStringLiteral("uuid")).toString()); }
QString Organization::companyName() const { return m_json.value(QStringLiteral("company_name")).toString(); }
QUrl Organization::logo() const { return QUrl(m_json.value(QStringLiteral("logo")).toString(), QUrl::TolerantMode); }

bool Organization::isValid() const { return !m_json.isEmpty() && !uuid().isNull() && !companyName().isEmpty(); }

void Organization::saveToSettings() const
{
    common::CloudSettings::instance()->setOrganization(
        EncryptionUtils::encrypt(QJsonDocument(m_json).toJson(QJsonDocument::Indented)));
}

Organization Organization::fromSettings()
{
    const QByteArray stored = common::CloudSettings::instance()->organization();
    if (stored.isEmpty())
        return {};
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(EncryptionUtils::decrypt(stored), &error);
    if (!document.isEmpty() && document.isObject() && error.error == QJsonParseError::NoError)
        return Organization(document.object());
    CORV_LOG(1) << "Organization: " << "Unable to read organization data from settings. "
                << error.errorString().toStdString();
    return {};
}

QString Organization::selectedOrganizationId()
{
    const Organization organization = fromSettings();
    return organization.isValid() ? organization.uuid().toString(QUuid::WithoutBraces) : QString();
}

} // namespace cloud::entities
