#pragma once

#include "myjohndeere/entities/MJDEnums.h"

#include <QDateTime>
#include <QList>
#include <QMap>
#include <QString>
#include <QUuid>

namespace myjohndeere::entities {

struct Organization {
    QString name;
    QString id;
    bool isMember = false;
    bool enabled = false;
    bool isPartnerOrg = false;
};

struct Partnership {
    QUuid id;
    QString fromOrganizationId;
    QString toOrganizationId;
    PartnershipStatus status = PartnershipStatus::INVALID;
    // Permission code to approved; filled from the permissions listing.
    QMap<QString, bool> permissions;
};

struct Client {
    QString name;
    QUuid id;
    bool archived = false;
};

struct Farm {
    QString name;
    QUuid id;
    QUuid clientId;
    bool archived = false;
};

struct Field {
    QString name;
    QUuid id;
    QDateTime lastModifiedTime;
    bool archived = false;
};

} // namespace myjohndeere::entities
