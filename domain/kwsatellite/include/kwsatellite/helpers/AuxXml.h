#pragma once

#include <QDateTime>
#include <QString>

// The GDAL PAM side file (".aux.xml") of a satellite GeoTIFF: an XMP packet in the "xml:XMP"
// domain with the capture date in UTC and, for imagery, the band names (and for Sentinel the
// central wavelengths and bandwidths).
namespace kwsatellite::helpers {

QString captureDateFormat();

QString maxarAuxXml(const QDateTime& captureDate);
QString sentinelAllBandsAuxXml(const QDateTime& captureDate);
QString sentinelRgbAuxXml(const QDateTime& captureDate);
QString captureDateOnlyAuxXml(const QDateTime& captureDate);

// The text is written beside the GeoTIFF by ImportGeoTiffBackend::writeAuxXml.

} // namespace kwsatellite::helpers
