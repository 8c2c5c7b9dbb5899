#pragma once

#include <QJsonArray>
#include <QJsonObject>
#include <QString>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <optional>
#include <utility>

namespace data::storage {
class Layer;
}

// The import of a project kept in a legacy project folder into the projects Data folder: here the
// annotation files (their obsolete layout converted, their attachments copied under new names)
// and the store-wide conversion of annotation files still in the obsolete layout. Names read from
// legacy files are used only as relative names inside the legacy Data folder.
class ProjectImportService {
public:
    enum class ImportMode { COPY = 0, MOVE = 1 };
    // Copies source to destination; true on success (a missing source counts as copied).
    using CopyFunction = std::function<bool(const QString& source, const QString& destination)>;

    ProjectImportService(const QString& projectsLocation, const QString& name, const QString& newId, ImportMode mode,
                         CopyFunction copyFunction);

    // The file's root object and whether it was converted from the obsolete layout; nothing when
    // the file cannot be read as a JSON object.
    static std::optional<std::pair<QJsonObject, bool>> readAnnotationFile(const QString& path);
    bool migrateAnnotationFile(const QString& legacyDataFolder, const QString& source, const QString& destination);
    bool copyAnnotationAttachments(const QString& legacyDataFolder, QJsonArray& paths);
    bool migrateLayerAnnotations(data::storage::Layer& record, const QString& dataFileBaseName,
                                 const QString& legacyDataFolder);
    // Converts every stored layer's annotation file still in the obsolete layout; false when a
    // layer could not be stored with its converted file.
    static bool migrateLegacyAnnotationFiles();

    // The legacy files to delete after a successful move.
    const QStringList& itemsToDelete() const { return toDelete; }

private:
    QString dataFolder() const;

    QString location;
    QString projectName;
    QString projectId;
    ImportMode importMode;
    CopyFunction copy;
    QStringList toDelete;
};
