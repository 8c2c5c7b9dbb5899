#pragma once

#include "image/BandType.h"
#include "image/Image.h"

#include <QString>
#include <QStringList>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// What the index screens ask of the index library, in the terms of the project side: file paths
// as QString, names as QStringList. Sources are opened only when they are plain GeoTIFF files.
namespace indexes {

// Receives fractions in [0, 1]; answering false stops the computation.
using ProgressCallback = std::function<bool(float)>;

// A formula check: code 0 is valid; otherwise the error code and the character position.
struct FormulaStatus {
    int code = 0;
    int position = -1;
};

// True when the file opens with the GeoTIFF driver alone (a renamed VRT or other format does not).
bool opensAsGeoTiff(const QString& path);

// One built-in index of the source into a float GeoTIFF; false when the source lacks the index's
// bands, is no GeoTIFF, or the run was stopped. I/O errors raise std::exception.
bool computeIndex(const QString& destination, const QString& source, int indexType,
                  const ProgressCallback& progress);

// A formula over the source's bands into a float GeoTIFF; the status of the formula (code 0 on
// success). I/O errors raise std::exception.
FormulaStatus computeCustomIndex(const QString& destination, const QString& source, const QString& formula,
                                 const ProgressCallback& progress);

// The formula evaluated on an image in memory; null when it does not parse or cannot be evaluated.
std::unique_ptr<corv::image::Image<float>> computeCustomIndexOnImage(const corv::image::ImageBase& image,
                                                                     const QString& formula);

// The formula variable names of the bands, in band order, Alpha bands left out.
QStringList bandVariableNames(const std::vector<corv::image::BandInfo>& bands);

// The sorted keywords of the formula language.
QStringList customIndexKeywords();

// Whether the formula parses and names only variables of the bands.
FormulaStatus validateCustomFormula(const std::vector<corv::image::BandInfo>& bands, const QString& formula);

} // namespace indexes
