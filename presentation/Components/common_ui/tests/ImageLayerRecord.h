#pragma once

// The stored record of an image layer for the tests of screens over an open project.
#include "common/enums/ApplicationEnums.h"
#include "common/storage/Layer.h"

#include <QDateTime>
#include <QString>
#include <QUuid>

inline void fillImageLayerRecord(data::storage::Layer& record, const QString& name, const QString& fileName,
                                 int minutesAgo = 0)
{
    record.setUuid(QUuid::createUuid());
    record.setDisplayName(name);
    record.setLayerType(static_cast<int>(application::LayerType::IMAGE));
    record.setImageType(static_cast<int>(application::ImageLayerType::ORTHOMOSAIC));
    record.setFileName(fileName);
    record.setCreationDate(QDateTime::currentDateTimeUtc().addSecs(-60 * minutesAgo));
}
