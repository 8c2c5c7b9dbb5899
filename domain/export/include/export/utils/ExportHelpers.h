#pragma once

#include "core/FileExtensionHelper.h"

#include <QObject>
#include <QString>

#include <functional>
#include <string>

class ImageLayer;

// Helpers that every export path shares: output paths, the project-named export folder, the
// satellite usage terms and the image-layer cast.
namespace exportHelpers {

// folder + "/" + base name (made one safe component) + suffix, with the kind's default suffix
// appended unless the text already ends with one of the kind's suffixes (nothing for INVALID).
QString buildExportFilePath(const QString& folder, const QString& baseName, FileExtensionHelper::Extension extension,
                            const QString& suffix = {});
// The kind's default suffix appended to a typed path that has none of the kind's suffixes.
QString withDefaultSuffix(const QString& path, FileExtensionHelper::Extension extension);
// The folder itself when its last component equals subfolderName, else folder/subfolderName
// (created); empty when it cannot be created or subfolderName is not one safe component.
QString prepareExportFolder(const QString& folder, const QString& subfolderName);

bool requiresUsageTerms(QObject* layer);
// Runs the action at once, or, with showTerms, after the user accepted the usage terms of the
// open project's overlay controller (never without an open project).
void runAfterTermsAccepted(bool showTerms, std::function<void()> action);
// The layer as an image layer, or null with an ERROR line.
ImageLayer* toImageLayer(QObject* layer);

} // namespace exportHelpers

// GDAL's translate utility in-process; throws std::runtime_error on an unreadable source or a
// usage error.
void gdalTranslate(const std::string& source, const std::string& destination, char** arguments);
