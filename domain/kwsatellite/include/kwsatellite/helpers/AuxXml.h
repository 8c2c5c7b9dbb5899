#pragma once

#include <QDateTime>
#include <QString>

// The GDAL PAM side file (".aux.xml") of a satellite GeoTIFF: an XMP packet in the "xml:XMP"
// domain with the capture date in UTC and, for imagery, the band names (and for Sentinel the
// central wavelengths and bandwidths).
namespace kwsatellite::helpers {

QString captureDateFormat();
QString captureDateText(const QDateTime& captureDate);

QString maxarAuxXml(const QDateTime& captureDate);
// The band names of a Maxar four-band file as delivered, before any alpha band: Blue, Green,
// Red, NIR (what the index computation needs to find red and near-infrared).
QString maxarDeliveredAuxXml(const QDateTime& captureDate);
QString sentinelAllBandsAuxXml(const QDateTime& captureDate);
QString sentinelRgbAuxXml(const QDateTime& captureDate);
QString captureDateOnlyAuxXml(const QDateTime& captureDate);

// Writes the text beside the GeoTIFF (its path followed by ".aux.xml"), all bytes or nothing;
// an empty text writes nothing. False on failure (logged).
bool writeAuxXml(const QString& geoTiffPath, const QString& text);

} // namespace kwsatellite::helpers
