// The annotation files of legacy project imports.
#include "kwproject/services/project/ProjectImportService.h"

#include "common/storage/Layer.h"
#include "common/storage/Project.h"
#include "core/ApplicationPaths.h"
#include "core/FileService.h"
#include "core/StorageProvider.h"
#include "utils/Log.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QJsonDocument>

namespace {

constexpr const char* kLog = "Project Migration: ";

// Only the first feature is examined, so a file is taken to be in one layout throughout. The old
// layout keeps "attachments" directly on the feature; {"features":[{"attachments":[]}]} is
// obsolete, even with nothing attached. A missing, non-array or empty "features" has nothing to
// convert and counts as current, as does the empty object that stands for an unreadable file.
bool obsoleteLayout(const QJsonObject& root)
{
    const QJsonArray features = root.value(QStringLiteral("features")).toArray();
    return root.value(QStringLiteral("features")).isArray() && !features.isEmpty() && features.first().isObject() &&
           features.first().toObject().contains(QStringLiteral("attachments"));
}

// Callers must act on false: the old file is given up once its replacement is written, so going on
// after a failed write would leave a layer naming a file that is not there.
bool writeJson(const QString& path, const QJsonObject& object)
{
    return fileService::writeFileAtomically(path, QJsonDocument(object).toJson(QJsonDocument::Indented));
}

// The root object of a JSON file, or nothing when it cannot be read as one.
std::optional<QJsonObject> readJsonObject(const QString& path)
{
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        return std::nullopt;
    QJsonParseError error;
    const QJsonDocument document = QJsonDocument::fromJson(file.readAll(), &error);
    // Valid JSON whose top level is an array or a plain value is refused too, because the callers
    // look up members by key.
    if (error.error != QJsonParseError::NoError || !document.isObject())
        return std::nullopt;
    return document.object();
}

// A legacy name inside the legacy Data folder, or nothing: a name with ".." would copy (and in the
// migrate mode delete) a file outside the legacy project.
std::optional<QString> legacyPath(const QString& legacyDataFolder, const QString& relative)
{
    // An empty name simply means that there is no file, so it gives nothing without a warning;
    // only a name that is refused is logged.
    if (relative.isEmpty() || !fileService::isSafeRelativePath(legacyDataFolder, relative)) {
        if (!relative.isEmpty())
            CORV_LOG(corv::log::Warning) << kLog << "ignoring a name outside the legacy data folder: "
                                         << relative.toStdString();
        return std::nullopt;
    }
    return QDir(legacyDataFolder).filePath(relative);
}

} // namespace

// Gives the root object and whether it had to be converted; nothing is written here, so saving is
// up to the caller. An unreadable file comes back as an empty object with false, which looks the
// same as a current file. A caller that must tell the two apart has to check first, as
// migrateAnnotationFile does.
std::pair<QJsonObject, bool> ProjectImportService::readAnnotationFile(const QString& path)
{
    const QJsonObject root = readJsonObject(path).value_or(QJsonObject());
    if (!obsoleteLayout(root)) {
        CORV_LOG(corv::log::Info) << "No need for annotations file format migration.";
        return std::make_pair(root, false);
    }
    CORV_LOG(corv::log::Info) << "Obsolete annotation file format encountered (<=v.1.5). Migrating to currently supported format...";
    QJsonArray converted;
    for (const QJsonValue& value : root.value(QStringLiteral("features")).toArray()) {
        const QJsonObject feature = value.toObject();
        // Dropping a feature without attachments or properties would lose the user's annotation:
        // every feature is kept, with empty ones.
        QJsonObject properties = feature.value(QStringLiteral("properties")).toObject();
        // The new layout holds attachments as two parallel arrays, where entry i of one belongs to
        // entry i of the other. An entry is taken only when it has both keys, which keeps the
        // lengths equal: from one attachment with name "a" and path "p" and a second with only a
        // path, the result is ["a"] and ["p"].
        QJsonArray names;
        QJsonArray paths;
        for (const QJsonValue& entry : feature.value(QStringLiteral("attachments")).toArray()) {
            const QJsonObject attachment = entry.toObject();
            if (attachment.contains(QStringLiteral("attachmentPath")) && attachment.contains(QStringLiteral("attachmentName"))) {
                names.append(attachment.value(QStringLiteral("attachmentName")));
                paths.append(attachment.value(QStringLiteral("attachmentPath")));
            }
        }
        properties.insert(QStringLiteral("attachmentName"), names);
        properties.insert(QStringLiteral("attachmentPath"), paths);
        // Only these three members go into the new feature. Since "attachments" is no longer on
        // it, obsoleteLayout does not match the result, and a file once converted is not converted
        // again.
        converted.append(QJsonObject{{QStringLiteral("type"), feature.value(QStringLiteral("type"))},
                                     {QStringLiteral("geometry"), feature.value(QStringLiteral("geometry"))},
                                     {QStringLiteral("properties"), properties}});
    }
    return std::make_pair(QJsonObject{{QStringLiteral("features"), converted}, {QStringLiteral("type"), "FeatureCollection"}},
                          true);
}

// Replaces each path in place with the name of its copy. On false the array may be partly
// rewritten and the copies made so far stay in the projects data folder, so the caller must drop
// the array, not store it.
bool ProjectImportService::copyAnnotationAttachments(const QString& legacyDataFolder, QJsonArray& paths)
{
    // Entries are overwritten but not removed, even when there is no file behind them: the
    // position ties a path to its entry in "attachmentName", and removing one would shift every
    // later pair.
    for (qsizetype i = 0; i < paths.size(); ++i) {
        const std::optional<QString> source = legacyPath(legacyDataFolder, paths.at(i).toString());
        if (!source) {
            // Not a file of the legacy folder: no file, nothing copied.
            paths[i] = QString();
            continue;
        }
        // A fresh uuid keeps equal file names from different folders or projects apart. The
        // complete suffix is kept, so "photo.v2.jpg" passes on "v2.jpg". As that part comes from
        // the legacy name, the finished name is checked before it is joined to the folder.
        const QString fileName = fileService::newAttachmentFileName(QUuid::createUuid(), QFileInfo(*source).completeSuffix());
        if (!fileService::isSingleSafeComponent(fileName) || !copy(*source, projectsDataFolder + fileName)) {
            CORV_LOG(corv::log::Error) << kLog << "Failed to copy/move project annotation attachment data from : '"
                                       << source->toStdString() << "' to : '" << projectsDataFolder.toStdString()
                                       << "' file when migrating project : " << name.toStdString();
            return false;
        }
        // Listed only after the copy has succeeded, so a file that failed to copy is not marked
        // for deletion.
        addItemToDelete(*source);
        paths[i] = fileName;
    }
    return true;
}

// Works in the order read, convert, copy attachments, write. The destination is written once and
// last, when all its paths are known, so a failed attachment leaves no annotation file that points
// to missing copies.
bool ProjectImportService::migrateAnnotationFile(const QString& legacyDataFolder, const QString& source,
                                                 const QString& destination)
{
    if (!readJsonObject(source)) {
        // An unreadable file fails its layer: migrated as an empty object, its original would be
        // deleted with the legacy project and the annotations lost.
        CORV_LOG(corv::log::Error) << kLog << "Failed to migrate annotation attachments, could not read annotation file "
                                   << source.toStdString();
        return false;
    }
    // The conversion flag is not needed here: the file is written anew in either case, because its
    // attachment names change.
    QJsonObject object = readAnnotationFile(source).first;
    if (object.contains(QStringLiteral("features"))) {
        QJsonArray features = object.value(QStringLiteral("features")).toArray();
        for (qsizetype i = 0; i < features.size(); ++i) {
            // Qt's JSON accessors return copies, so a change has to be put back level by level:
            // paths into properties, properties into the feature, the feature into the array, and
            // the array into the object. Leaving out one of these steps would lose the new names
            // silently.
            QJsonObject feature = features.at(i).toObject();
            QJsonObject properties = feature.value(QStringLiteral("properties")).toObject();
            QJsonArray paths = properties.value(QStringLiteral("attachmentPath")).toArray();
            if (!copyAnnotationAttachments(legacyDataFolder, paths))
                return false;
            properties.insert(QStringLiteral("attachmentPath"), paths);
            feature.insert(QStringLiteral("properties"), properties);
            features[i] = feature;
        }
        object.insert(QStringLiteral("features"), features);
    }
    if (!writeJson(destination, object)) {
        CORV_LOG(corv::log::Error) << kLog
                                   << "Failed to migrate annotation attachments, could not save new annotation file while "
                                      "migrating attachments";
        return false;
    }
    return true;
}

// Annotations come from two places: the file named by the record, and a .geojson beside the data
// file that shares its base name. A layer without either is a success. False is kept for a file
// that exists but could not be taken over.
bool ProjectImportService::migrateLayerAnnotations(data::storage::Layer& record, const QString& dataFileBaseName,
                                                   const QString& legacyDataFolder)
{
    if (!record.annotationFileName().isEmpty()) {
        const std::optional<QString> legacy = legacyPath(legacyDataFolder, record.annotationFileName());
        const QString fileName = fileService::newAnnotationFileName();
        const QString destination = projectsDataFolder + fileName;
        // A reference that is refused or leads to no file is cleared and the layer goes on; there
        // are no annotations to lose in that case, unlike with a file that exists but cannot be
        // read.
        if (legacy && QFileInfo(*legacy).isFile()) {
            if (!migrateAnnotationFile(legacyDataFolder, *legacy, destination)) {
                CORV_LOG(corv::log::Error) << kLog << "Failed to migrate project annotation file " << destination.toStdString();
                return false;
            }
            record.setAnnotationFileName(fileName);
            addItemToDelete(*legacy);
        } else {
            CORV_LOG(corv::log::Warning) << kLog << "annotation file does not exist - will be removed from reference";
            record.setAnnotationFileName(QString());
        }
    }
    // The base name becomes part of a path below. When it does not give a single safe file name,
    // the search for a side file is skipped, but the layer itself still succeeds.
    if (!fileService::isSingleSafeComponent(dataFileBaseName + QStringLiteral(".geojson")))
        return true;
    // For a data file "field.tif" this is "field.geojson" in the legacy Data folder, which is
    // looked for even when the record names no annotation file.
    const QString side = QDir(legacyDataFolder).filePath(dataFileBaseName + QStringLiteral(".geojson"));
    if (QFileInfo(side).isFile() && !itemsToDelete.contains(side)) {
        const QString fileName = fileService::newAnnotationFileName();
        if (!QFile::copy(side, projectsDataFolder + fileName)) {
            CORV_LOG(corv::log::Error) << kLog << "Failed to migrate project annotation file " << (projectsDataFolder + fileName).toStdString();
            return false;
        }
        addItemToDelete(side);
        record.setAnnotationFileName(fileName);
    }
    return true;
}

// Unlike the import, this pass works on layers already in the storage and their files in the
// current data folder. For each obsolete file it writes the new one, saves the layer and only then
// deletes the old one, so the stored layer names an existing file at each step. Without a store
// there is nothing to convert, which counts as success.
bool ProjectImportService::migrateLegacyAnnotationFiles()
{
    auto storage = StorageProvider::storage();
    if (!storage)
        return true;
    // Any failed layer save fails the pass, whatever follows: that layer still names its obsolete file.
    bool allStored = true;
    const QString data = ApplicationPaths::projectsDataPath();
    for (const auto& project : storage->projects()) {
        for (const QUuid& layerId : project->layers()) {
            const auto layer = storage->layer(layerId);
            if (!layer || layer->annotationFileName().isEmpty())
                continue;
            const QString old = layer->annotationFileName();
            if (!fileService::isSafeRelativePath(data, old) || !QFileInfo(data + old).isFile()) {
                CORV_LOG(corv::log::Info) << "Layer " << layerId.toString().toStdString()
                                          << " contains reference to non-existent annotation file: " << old.toStdString();
                continue;
            }
            const auto [converted, wasConverted] = readAnnotationFile(data + old);
            // Files in the current layout are left alone, so the pass can be run again without
            // rewriting what it has already converted.
            if (!wasConverted)
                continue;
            const QString name = fileService::newAnnotationFileName();
            if (!writeJson(data + name, converted))
                continue;
            layer->setAnnotationFileName(name);
            // When the save fails, the stored layer still names the old file, so the loop must
            // move on before reaching the deletion below.
            if (!storage->saveLayer(*layer)) {
                CORV_LOG(corv::log::Error) << kLog
                                           << "Failed to migrate legacy json annotation file: Cannot update storage filename "
                                              "for document: "
                                           << layerId.toString().toStdString() << " in project "
                                           << project->uuid().toString().toStdString();
                allStored = false;
                continue;
            }
            // The layer already names the new file here, so an old file that cannot be deleted is
            // only a leftover and does not fail the pass.
            if (!fileService::deleteProjectDataFile(old))
                CORV_LOG(corv::log::Warning) << kLog << "Could not delete legacy annotation file after successful migration process."
                                             << old.toStdString();
            CORV_LOG(corv::log::Debug) << kLog << "Annotations legacy json-format in " << old.toStdString()
                                       << " has been successfully migrated to geojson. Updated file is: " << name.toStdString();
        }
    }
    return allStored;
}
