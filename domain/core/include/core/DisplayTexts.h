#pragma once

#include "common/enums/ApplicationEnums.h"

#include "image/BandType.h"

#include <QByteArray>
#include <QList>
#include <QSet>
#include <QString>
#include <QStringList>

#include <cstdint>
#include <string>
#include <vector>

class QScreen;

// Display texts of layers, indices, bands, sizes and radiometric corrections, and the rule that
// makes a new display name unique. Stateless.
namespace helpers {

QString layerTypeDisplayName(application::ImageLayerType type);
QString layerCreationTypeName(application::LayerCreationType type);
// Short names of the built-in index types 0..16 (not translated).
QString indexName(std::int32_t indexType);
QStringList bandNames(const std::vector<corv::image::BandInfo>& bands);
QString radiometricCorrectionName(const QByteArray& modeKey);
// One text per distinct mode: "band, band: mode name", modes in byte order of their keys.
QStringList radiometricCorrectionTexts(const QList<QByteArray>& modeKeys,
                                       const std::vector<corv::image::BandInfo>& bands);
QString dataTypeName(int dataType);
inline QString pixelTypeName(int pixelType) { return dataTypeName(pixelType); }
QString formatDataSize(qint64 bytes, int decimals);
QString approximateDataSize(qint64 bytes, int decimals);
// Millions of pixels, truncated to two decimals.
double megapixels(int width, int height);
QString capitalized(const QString& text);
QStringList toStringList(const QList<QByteArray>& texts);
QScreen* primaryScreen();
double devicePixelRatio();

QString uniqueName(const QSet<QString>& existing, const QString& wanted, bool simpleNumbering);
QString numberedName(const QSet<QString>& existing, const QString& base, int firstNumber);

} // namespace helpers
