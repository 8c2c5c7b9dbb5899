#include "myjohndeere/helpers/JsonParser.h"

#include <QStringList>
#include <QVariant>

#include <optional>

namespace myjohndeere::helpers::jsonParser {

using entities::PartnershipStatus;
using entities::PermissionId;

namespace {

bool hasType(const QJsonObject& object, const char* type)
{
    return object.value(QLatin1String("@type")) == QJsonValue(QLatin1String(type));
}

QString text(const QJsonObject& object, const char* key) { return object.value(QLatin1String(key)).toString(); }

// The first link with exactly this relation, or nothing.
std::optional<QJsonObject> link(const QJsonObject& object, const QString& relation)
{
    const QJsonArray links = object.value(QLatin1String("links")).toArray();
    for (const QJsonValue& entry : links) {
        const QJsonObject linkObject = entry.toObject();
        if (linkObject.value(QLatin1String("rel")).toString() == relation)
            return linkObject;
    }
    return std::nullopt;
}

QString lastPiece(const QString& uri)
{
    const QStringList pieces = uri.split(QLatin1Char('/'), Qt::KeepEmptyParts);
    return pieces.isEmpty() ? QString() : pieces.last();
}

QString lastPieceOfLink(const QJsonObject& object, const QString& relation)
{
    const auto found = link(object, relation);
    return found ? lastPiece(found->value(QLatin1String("uri")).toString()) : QString();
}

const char* const kPermissionCodes[] = {"1001", "1002", "4003", "5001", "5002"};

} // namespace

bool isUser(const QJsonObject& object) { return hasType(object, "User"); }
bool isOrganization(const QJsonObject& object) { return hasType(object, "Organization"); }
bool isClient(const QJsonObject& object) { return hasType(object, "Client"); }
bool isFarm(const QJsonObject& object) { return hasType(object, "Farm"); }
bool isField(const QJsonObject& object) { return hasType(object, "Field"); }
bool isBoundary(const QJsonObject& object) { return hasType(object, "Boundary"); }

bool isAcceptedPartnership(const QJsonObject& object)
{
    return hasType(object, "Partnership") && partnershipStatus(object) == PartnershipStatus::ACCEPTED;
}

bool isKnownPermission(const QJsonObject& object)
{
    if (!hasType(object, "Permission"))
        return false;
    const QJsonValue code = object.value(QLatin1String("permissionId"));
    for (const char* known : kPermissionCodes)
        if (code == QJsonValue(QLatin1String(known)))
            return true;
    return false;
}

QString accountName(const QJsonObject& object) { return text(object, "accountName"); }
QString name(const QJsonObject& object) { return text(object, "name"); }
QString id(const QJsonObject& object) { return text(object, "id"); }

QUuid uuid(const QJsonObject& object)
{
    return object.value(QLatin1String("id")).toVariant().toUuid();
}

bool isArchived(const QJsonObject& object) { return object.value(QLatin1String("archived")).toBool(false); }
bool isMember(const QJsonObject& object) { return object.value(QLatin1String("member")).toBool(false); }

bool isEnabled(const QJsonObject& object) { return !link(object, QStringLiteral("connections")).has_value(); }

QUuid clientIdFromClientUri(const QJsonObject& object)
{
    return QUuid::fromString(lastPiece(text(object, "clientUri")));
}

QDateTime lastModifiedTime(const QJsonObject& object)
{
    return QDateTime::fromString(text(object, "lastModifiedTime"), Qt::ISODate);
}

QUuid selfUuid(const QJsonObject& object) { return QUuid::fromString(lastPieceOfLink(object, QStringLiteral("self"))); }

QString partnershipOrganizationId(const QJsonObject& object, int side)
{
    if (side == 1)
        return lastPieceOfLink(object, QStringLiteral("fromPartnership"));
    if (side == 2)
        return lastPieceOfLink(object, QStringLiteral("toPartnership"));
    return {};
}

PartnershipStatus partnershipStatus(const QJsonObject& object)
{
    const QString status = text(object, "status");
    if (status == QLatin1String("PENDING"))
        return PartnershipStatus::PENDING;
    if (status == QLatin1String("ACCEPTED"))
        return PartnershipStatus::ACCEPTED;
    if (status == QLatin1String("REVOKED"))
        return PartnershipStatus::REVOKED;
    if (status == QLatin1String("REJECTED"))
        return PartnershipStatus::REJECTED;
    return PartnershipStatus::CHANGE_REQUEST;
}

QString permissionId(const QJsonObject& object) { return text(object, "permissionId"); }
bool isApproved(const QJsonObject& object) { return text(object, "status") == QLatin1String("approved"); }

QString permissionIdString(PermissionId permission)
{
    switch (permission) {
    case PermissionId::PERMISSION_1001: return QStringLiteral("1001");
    case PermissionId::PERMISSION_1002: return QStringLiteral("1002");
    case PermissionId::PERMISSION_4003: return QStringLiteral("4003");
    case PermissionId::PERMISSION_5001: return QStringLiteral("5001");
    default: return QStringLiteral("5002");
    }
}

QJsonArray values(const QJsonValue& page) { return page.toObject().value(QLatin1String("values")).toArray(); }
QJsonArray permissions(const QJsonValue& reply) { return reply.toObject().value(QLatin1String("permissions")).toArray(); }

QString nextPageUri(const QJsonValue& page)
{
    const auto found = link(page.toObject(), QStringLiteral("nextPage"));
    return found ? found->value(QLatin1String("uri")).toString() : QString();
}

} // namespace myjohndeere::helpers::jsonParser
