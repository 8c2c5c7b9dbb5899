#pragma once

#include <QByteArray>
#include <QJsonObject>
#include <QString>

namespace didar_adar::vadi_dura {

// The labels-information signature under a given 32-byte key.
QString labelsInformationSignature(const QJsonObject& labelsInformation, const QString& userId, const QByteArray& key);

} // namespace didar_adar::vadi_dura
