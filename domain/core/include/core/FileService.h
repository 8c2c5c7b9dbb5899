#pragma once

#include "core/ResultWrapper.h"
#include "core/SafeFiles.h"

#include <QByteArray>
#include <QFileInfo>
#include <QList>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUuid>

#include <functional>

// The file service: names of a project's data files, copying, deleting, atomic writes, opening
// paths with the desktop and the small path and URL helpers. Stateless; never throws: failures
// come back as bool or ResultWrapper and the detail goes to the log.
namespace fileService {

// What a copy does with a destination file that already exists.
enum class ExistingFileHandling : int { OVERWRITE = 0, KEEP_EXISTING = 1, FAIL = 2 };

// Selects the user-facing failure text.
enum class FileErrorKind : int {
    DELETE_FILE = 0,
    DELETE_DIRECTORY = 1,
    COPY_DIRECTORY = 2,
    COPY_FILE = 3,
    ALREADY_EXISTS = 4,
    WRITE_FILE = 5,
    OPEN_FILE = 6,
    // Reading a vector or JSON file failed: "Failed to read file '%1'." (a file that could not be
    // read must not be reported to the user as one that could not be written).
    READ_FILE = 7,
};

// Receives the fraction copied so far; returning false cancels the copy.
using ProgressCallback = std::function<bool(float)>;

// Translated (context "fileService") text of the kind with the path in place of %1.
QString errorMessage(FileErrorKind kind, const QString& path);

// --- Names of project data files (file names without folder) ---
// layerType is application::LayerType; the suffix is used for BOUNDARY only.
QString layerFileName(application::LayerType layerType, const QUuid& uuid, const QString& suffix = {});
QString boundaryFileName(const QUuid& uuid, const QString& suffix = {});
QString newLayerItemsFileName(application::LayerType layerType, const QString& suffix = {});
QString newAnnotationFileName();
QString annotationAttachmentFileName(const QUuid& uuid, const QString& suffix);
QString newLogoFileName(const QString& suffix);
// Side files of a layer file that are deleted with it (overviews, auxiliary files, upscales).
QStringList layerSideFiles(const QString& fileName);
inline QString attachmentFileName(const QUuid& uuid, const QString& suffix) { return annotationAttachmentFileName(uuid, suffix); }
inline QString newAttachmentFileName(const QUuid& uuid, const QString& suffix) { return annotationAttachmentFileName(uuid, suffix); }
inline QString logoFileName(const QString& suffix) { return newLogoFileName(suffix); }
inline QStringList rasterSideFiles(const QString& fileName) { return layerSideFiles(fileName); }
// The layer service's and the file cleaner's name for the side files of a layer file.
inline QStringList relatedFiles(const QString& fileName) { return layerSideFiles(fileName); }

// --- Copying ---
// Copies a file (with progress when the callback is set) or a folder tree. A missing source
// copies nothing and succeeds.
ResultWrapper copyFile(const QString& source, const QString& destination, ExistingFileHandling handling,
                       const ProgressCallback& progress);
// Replaces whatever is at the destination with a copy of the source. The source must exist: a
// missing source fails and leaves the destination untouched; a file copied onto itself stays.
ResultWrapper copy(const QString& source, const QString& destination, const ProgressCallback& progress = {});
bool copyDirectory(const QString& source, const QString& destination, ExistingFileHandling handling);
// Copies in 64 KiB steps, calling progress after each; a cancelled or short copy leaves no file.
ResultWrapper copyFileWithProgress(const QString& source, const QString& destination,
                                   const ProgressCallback& progress);

// --- Deleting ---
bool removeFile(const QString& path);
// True when nothing is at the path afterwards; refuses to touch anything but a regular file.
bool deleteFile(const QString& path);
// True when nothing is at the path afterwards; refuses to touch anything but a folder.
bool deleteDirectory(const QString& path);
// Names come from stored records: only names that resolve inside the projects data folder are
// deleted; any other name is refused with a WARNING line and false.
bool deleteProjectDataFile(const QString& relativeName);
bool deleteLayerFiles(const QString& relativeName);
inline bool removeLayerFiles(const QString& relativeName) { return deleteLayerFiles(relativeName); }

// --- Opening with the desktop ---
void openInFileBrowser(const QString& path);
void openUrlInFileBrowser(const QUrl& url);

// --- Writing ---
// Writes through a save file (temporary file renamed over the target on commit), up to three
// attempts 20 and 40 ms apart; the target is either the old file or the new one, never a mix.
bool writeFileAtomically(const QString& path, const QByteArray& bytes);
// False, with a WARNING line, when an existing file of that path lies directly in the projects
// data folder. Only a trace for the writers, which go on regardless.
bool checkNotInDataFolder(const QString& path);

// --- Listing ---
void forEachFile(const QString& folder, const QStringList& nameFilters,
                 const std::function<void(const QFileInfo&)>& callback, bool recursive);
QList<QFileInfo> fileInfoList(const QString& folder, const QStringList& nameFilters);

// --- Path and URL helpers ---
bool isFileUrl(const QString& text);
bool isQrcPath(const QString& text);
QUrl pathToUrl(const QString& path);
inline QUrl toUrl(const QString& path) { return pathToUrl(path); }
QString urlToPath(const QUrl& url);
// Cleaned, absolute, with exactly one trailing '/'.
QString absoluteFolderPath(const QString& path);
bool makePath(const QString& path);
qint64 fileSize(const QString& path);
QString fileSuffix(const QString& path);
// An existing regular file whose "." + suffix equals the product's project-file suffix (exact case).
bool isProjectFile(const QString& path);

} // namespace fileService

namespace helpers {
// The path unchanged when it ends with '/', else the path followed by '/'.
QString withTrailingSlash(const QString& path);
} // namespace helpers

// The spelling some modules use for the file service.
namespace FileService = fileService;
