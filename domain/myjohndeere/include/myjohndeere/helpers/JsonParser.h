#pragma once

#include "myjohndeere/entities/Records.h"

#include <QJsonArray>
#include <QJsonObject>
#include <QJsonValue>

// Readers of the Operations Center's JSON: one object in, one plain value out. Missing or
// mistyped keys give empty texts, null identifiers, invalid times and false flags.
namespace myjohndeere::helpers::jsonParser {

bool isUser(const QJsonObject& object);
bool isOrganization(const QJsonObject& object);
bool isClient(const QJsonObject& object);
bool isFarm(const QJsonObject& object);
bool isField(const QJsonObject& object);
bool isBoundary(const QJsonObject& object);
bool isAcceptedPartnership(const QJsonObject& object);
bool isKnownPermission(const QJsonObject& object);

QString accountName(const QJsonObject& object);
QString name(const QJsonObject& object);
QString id(const QJsonObject& object);
QUuid uuid(const QJsonObject& object);
bool isArchived(const QJsonObject& object);
bool isMember(const QJsonObject& object);
// False when one of the links has the relation "connections".
bool isEnabled(const QJsonObject& object);
QUuid clientIdFromClientUri(const QJsonObject& object);
QDateTime lastModifiedTime(const QJsonObject& object);
QUuid selfUuid(const QJsonObject& object);
// Side 1: "fromPartnership", side 2: "toPartnership"; any other side matches nothing.
QString partnershipOrganizationId(const QJsonObject& object, int side);
entities::PartnershipStatus partnershipStatus(const QJsonObject& object);
QString permissionId(const QJsonObject& object);
bool isApproved(const QJsonObject& object);
QString permissionIdString(entities::PermissionId permission);

QJsonArray values(const QJsonValue& page);
QJsonArray permissions(const QJsonValue& reply);
QString nextPageUri(const QJsonValue& page);

} // namespace myjohndeere::helpers::jsonParser
