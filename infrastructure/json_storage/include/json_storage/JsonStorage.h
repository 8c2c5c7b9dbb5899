#pragma once

#include "json_storage/DataStorageInterface.h"

#include <QList>
#include <QStringList>
#include <QUuid>

#include <functional>
#include <memory>

namespace json_storage {

struct Repositories;

// The JSON document store: one entity file per kind in the storage folder, each read on first
// use and rewritten in the background after every change. Mode 1 (the program's) stores the
// payloads Base64-encoded; any other mode stores them as plain JSON text.
class JsonStorage : public interfaces::storage::DataStorageInterface {
public:
    explicit JsonStorage(int encodingMode);
    ~JsonStorage() override;

    bool open(QString storagePath) override;
    bool close() override;
    bool isOpen() const override;
    QString storagePath() const override;
    QStringList fileNames() const override;

    std::shared_ptr<data::storage::Project> project(const QUuid& uuid) override;
    bool saveProject(const data::storage::Project& entity) override;
    bool removeProject(const QUuid& uuid) override;
    std::vector<std::shared_ptr<data::storage::Project>> projects() override;
    std::shared_ptr<data::storage::Boundary> boundary(const QUuid& uuid) override;
    bool saveBoundary(const data::storage::Boundary& entity) override;
    std::vector<std::shared_ptr<data::storage::Boundary>> boundaries() override;
    bool removeBoundary(const QUuid& uuid) override;
    std::shared_ptr<data::storage::Layer> layer(const QUuid& uuid) override;
    bool saveLayer(const data::storage::Layer& entity) override;
    bool removeLayer(const QUuid& uuid) override;
    std::vector<std::shared_ptr<data::storage::Layer>> layers() override;
    std::shared_ptr<data::storage::IndexFormula> indexFormula(const QUuid& uuid) override;
    bool saveIndexFormula(const data::storage::IndexFormula& entity) override;
    bool removeIndexFormula(const QUuid& uuid) override;
    std::vector<std::shared_ptr<data::storage::IndexFormula>> indexFormulas() override;
    std::shared_ptr<data::storage::Client> client(const QUuid& uuid) override;
    bool saveClient(const data::storage::Client& entity) override;
    std::vector<std::shared_ptr<data::storage::Client>> clients() override;
    bool removeClient(const QUuid& uuid) override;
    std::shared_ptr<data::storage::Company> company(const QUuid& uuid) override;
    bool saveCompany(const data::storage::Company& entity) override;
    std::vector<std::shared_ptr<data::storage::Company>> companies() override;
    bool removeCompany(const QUuid& uuid) override;
    std::shared_ptr<data::storage::CropType> cropType(const QUuid& uuid) override;
    bool saveCropType(const data::storage::CropType& entity) override;
    std::vector<std::shared_ptr<data::storage::CropType>> cropTypes() override;
    bool removeCropType(const QUuid& uuid) override;
    std::shared_ptr<data::storage::CropVariety> cropVariety(const QUuid& uuid) override;
    bool saveCropVariety(const data::storage::CropVariety& entity) override;
    std::vector<std::shared_ptr<data::storage::CropVariety>> cropVarieties() override;
    bool removeCropVariety(const QUuid& uuid) override;
    std::shared_ptr<data::storage::Farm> farm(const QUuid& uuid) override;
    bool saveFarm(const data::storage::Farm& entity) override;
    std::vector<std::shared_ptr<data::storage::Farm>> farms() override;
    bool removeFarm(const QUuid& uuid) override;
    std::vector<std::shared_ptr<data::storage::VadudOravurov>> allVadudOravurov() override;
    std::shared_ptr<data::storage::VadudOravurov> vadudOravurov(const QUuid& uuid) override;
    bool saveVadudOravurov(const data::storage::VadudOravurov& entity) override;
    bool removeVadudOravurov(const QUuid& uuid) override;

    // Blocks until every background write of the open store has ended.
    void waitForPendingWrites() override;
    QStringList unwrittenFiles() override;
    QStringList retryUnwrittenFiles() override;

    bool ensureStorageFolder();
    void createRepositories();
    // Once per application version: a copy of every existing entity file.
    void backupForNewVersion();
    using RebuildObserver = std::function<void(const QStringList& rebuilt, const QStringList& notPlaced)>;
    static void setRebuildObserver(RebuildObserver observer);
    // What the program recorded of a project outside the store (its log): its id, the name it
    // last had and the layers that were added to it. A rebuild gives each lost project whose
    // trace names some of the layers that no project holds any more those layers and that name,
    // instead of putting them all into one project.
    struct ProjectTrace {
        QUuid id;
        QString name;
        QList<QUuid> layers;
    };
    using TraceProvider = std::function<QList<ProjectTrace>()>;
    static void setTraceProvider(TraceProvider provider);
private:
    // Copies one store file into the version snapshot; used only by backupForNewVersion.
    void backupFile(const QString& fileName);
    // After the projects file came back without its last changes: rebuilds each project whose
    // record was lost from what is left of it (the beginning of its record in the damaged file,
    // its layer and boundary records that no project names any more), so that its layers and
    // files are the user's again and its name is not given to another project.
    // Then hears, once per start that rebuilt anything, each rebuilt project ("\"Field B\" with
    // 2 layers") and what no project could take ("boundary <id>", "project \"X\" (not stored)").
    void rebuildLostProjects();
    // Removes "<store file>.XXXXXX" copies left by a write interrupted between writing the new
    // file and renaming it into place (regular files of exactly that pattern in the store folder,
    // and "<store file>.written.XXXXXX" in its backups folder).
    void removeInterruptedWrites();
    static RebuildObserver& rebuildObserver();
    static TraceProvider& traceProvider();
    void dropRepositories();

    QString m_storagePath;
    int m_encodingMode;
    std::unique_ptr<Repositories> m_repositories;
    std::unique_ptr<bool> m_base64;
};

} // namespace json_storage
