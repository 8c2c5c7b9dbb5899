#pragma once

#include "common/storage/Boundary.h"
#include "common/storage/Layer.h"
#include "common/storage/Project.h"
#include "common/storage/VadudOravurov.h"

#include <QString>
#include <QStringList>
#include <QUuid>

#include <memory>
#include <vector>

namespace interfaces::storage {

// The local document store of the signed-in user's entities. get gives the held instance (empty
// when none), save keeps a copy and schedules the file's rewrite (false for an entity without
// uuid or a closed store), remove tells whether the uuid was held, list gives every instance in
// no defined order. Entity operations may come from any thread; open and close may not overlap
// them.
class DataStorageInterface {
public:
    virtual ~DataStorageInterface() = default;
    // False when the storage folder cannot be created.
    virtual bool open(QString storagePath) = 0;
    virtual bool close() = 0;
    virtual bool isOpen() const = 0;
    virtual QString storagePath() const = 0;
    virtual QStringList fileNames() const = 0;
    virtual std::shared_ptr<data::storage::Project> project(const QUuid& uuid) = 0;
    // The projects import and export controllers' name for it.
    std::shared_ptr<data::storage::Project> getProject(const QUuid& uuid) { return project(uuid); }
    virtual bool saveProject(const data::storage::Project& entity) = 0;
    virtual bool removeProject(const QUuid& uuid) = 0;
    virtual std::vector<std::shared_ptr<data::storage::Project>> projects() = 0;
    // The same, under the name the project listings use.
    std::vector<std::shared_ptr<data::storage::Project>> listProjects() { return projects(); }
    virtual std::shared_ptr<data::storage::Boundary> boundary(const QUuid& uuid) = 0;
    virtual bool saveBoundary(const data::storage::Boundary& entity) = 0;
    virtual std::vector<std::shared_ptr<data::storage::Boundary>> boundaries() = 0;
    virtual bool removeBoundary(const QUuid& uuid) = 0;
    virtual std::shared_ptr<data::storage::Layer> layer(const QUuid& uuid) = 0;
    virtual bool saveLayer(const data::storage::Layer& entity) = 0;
    virtual bool removeLayer(const QUuid& uuid) = 0;
    virtual std::vector<std::shared_ptr<data::storage::Layer>> layers() = 0;
    virtual std::shared_ptr<data::storage::IndexFormula> indexFormula(const QUuid& uuid) = 0;
    virtual bool saveIndexFormula(const data::storage::IndexFormula& entity) = 0;
    virtual bool removeIndexFormula(const QUuid& uuid) = 0;
    virtual std::vector<std::shared_ptr<data::storage::IndexFormula>> indexFormulas() = 0;
    virtual std::shared_ptr<data::storage::Client> client(const QUuid& uuid) = 0;
    virtual bool saveClient(const data::storage::Client& entity) = 0;
    virtual std::vector<std::shared_ptr<data::storage::Client>> clients() = 0;
    virtual bool removeClient(const QUuid& uuid) = 0;
    virtual std::shared_ptr<data::storage::Company> company(const QUuid& uuid) = 0;
    virtual bool saveCompany(const data::storage::Company& entity) = 0;
    virtual std::vector<std::shared_ptr<data::storage::Company>> companies() = 0;
    virtual bool removeCompany(const QUuid& uuid) = 0;
    virtual std::shared_ptr<data::storage::CropType> cropType(const QUuid& uuid) = 0;
    virtual bool saveCropType(const data::storage::CropType& entity) = 0;
    virtual std::vector<std::shared_ptr<data::storage::CropType>> cropTypes() = 0;
    virtual bool removeCropType(const QUuid& uuid) = 0;
    virtual std::shared_ptr<data::storage::CropVariety> cropVariety(const QUuid& uuid) = 0;
    virtual bool saveCropVariety(const data::storage::CropVariety& entity) = 0;
    virtual std::vector<std::shared_ptr<data::storage::CropVariety>> cropVarieties() = 0;
    virtual bool removeCropVariety(const QUuid& uuid) = 0;
    virtual std::shared_ptr<data::storage::Farm> farm(const QUuid& uuid) = 0;
    virtual bool saveFarm(const data::storage::Farm& entity) = 0;
    virtual std::vector<std::shared_ptr<data::storage::Farm>> farms() = 0;
    virtual bool removeFarm(const QUuid& uuid) = 0;
    virtual std::vector<std::shared_ptr<data::storage::VadudOravurov>> allVadudOravurov() = 0;
    virtual std::shared_ptr<data::storage::VadudOravurov> vadudOravurov(const QUuid& uuid) = 0;
    virtual bool saveVadudOravurov(const data::storage::VadudOravurov& entity) = 0;
    virtual bool removeVadudOravurov(const QUuid& uuid) = 0;

    // After the entity operations, so that their order stays as it is: a store that writes in the
    // background must be able to say that a change did not reach its files (a full disk), or the
    // program would report a lost change as saved and quit over it.
    // Blocks until every change made so far is in the store's files (a store that writes at
    // once has nothing to wait for).
    virtual void waitForPendingWrites() {}
    // After the pending writes: each store file whose newest content could not be written, as
    // its name and the reason ("projects.json: No space left on device"); empty when every
    // change made so far is in the files.
    virtual QStringList unwrittenFiles() { return {}; }
    // Writes again every file whose last write failed (room may have been made since); the files
    // still unwritten afterwards, as `unwrittenFiles` gives them.
    virtual QStringList retryUnwrittenFiles() { return unwrittenFiles(); }
};

} // namespace interfaces::storage
