/*
 * Turns single JSON objects from the listings into record structs, with the JSON parser helpers
 * doing the field lookups. The readers check nothing themselves, so the caller must test an
 * object's type first.
 */
#pragma once

#include "myjohndeere/entities/Records.h"
#include "myjohndeere/helpers/JsonParser.h"

#include <QJsonObject>

namespace myjohndeere::api::recordReaders {

namespace jsonParser = helpers::jsonParser;

// The records of the listings, each read from one element that passed its type test.
inline entities::Organization readOrganization(const QJsonObject& object)
{
    // The values are matched to the struct's members by position, so reordering those members
    // needs the same change here. The last one starts as false whatever the reply holds.
    return {jsonParser::name(object), jsonParser::id(object), jsonParser::isMember(object),
            jsonParser::isEnabled(object), false};
}

inline entities::Partnership readPartnership(const QJsonObject& object)
{
    entities::Partnership record;
    record.id = jsonParser::selfUuid(object);
    // The two organizations are told apart by index alone: 1 is the sender, 2 the receiver.
    record.fromOrganizationId = jsonParser::partnershipOrganizationId(object, 1);
    record.toOrganizationId = jsonParser::partnershipOrganizationId(object, 2);
    record.status = jsonParser::partnershipStatus(object);
    return record;
}

inline entities::Client readClient(const QJsonObject& object)
{
    return {jsonParser::name(object), jsonParser::uuid(object), jsonParser::isArchived(object)};
}

inline entities::Farm readFarm(const QJsonObject& object)
{
    return {jsonParser::name(object), jsonParser::uuid(object), jsonParser::clientIdFromClientUri(object),
            jsonParser::isArchived(object)};
}

inline entities::Field readField(const QJsonObject& object)
{
    return {jsonParser::name(object), jsonParser::uuid(object), jsonParser::lastModifiedTime(object),
            jsonParser::isArchived(object)};
}

} // namespace myjohndeere::api::recordReaders
