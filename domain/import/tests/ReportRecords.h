#pragma once

// The pipeline's report records as the tests write them: cameras and capture events from Qt texts.
#include "pipeline/DatasetReport.h"

#include <QString>
#include <QStringList>

#include <string>
#include <vector>

namespace reportRecords {

using Report = corv::pipeline::DatasetReport;

inline std::vector<std::string> utf8(const QStringList& texts)
{
    std::vector<std::string> out;
    for (const QString& text : texts)
        out.push_back(text.toStdString());
    return out;
}

// A camera of the given texts, found in the camera database (source 0).
inline Report::CameraData camera(bool supported, const std::string& maker, const std::string& model,
                                 const std::string& lensModel, const std::string& focalLength,
                                 const std::string& imageSize, const std::string& firmware)
{
    Report::CameraData c;
    c.supported = supported;
    c.description.maker = maker;
    c.description.model = model;
    c.description.lensModel = lensModel;
    c.description.focalLength = focalLength;
    c.description.imageSize = imageSize;
    c.description.softwareVersion = firmware;
    return c;
}

// A capture event of the images at the position (NaN where unknown).
inline Report::CaptureData capture(double latitude, double longitude, double altitude, const QStringList& paths,
                                   bool valid = true)
{
    Report::CaptureData c;
    c.latitude = latitude;
    c.longitude = longitude;
    c.altitude = altitude;
    c.files = utf8(paths);
    c.supported = valid;
    return c;
}

// One image record per serial number.
inline void setSerialNumbers(Report::CaptureData& capture, const QStringList& serials)
{
    capture.imageCameras.clear();
    for (const QString& serial : serials) {
        Report::CameraDescription image;
        image.serialNumber = serial.toStdString();
        capture.imageCameras.push_back(image);
    }
}

} // namespace reportRecords
