#pragma once

#include "kwproject/helpers/Workflow/Workflow.h"
#include "targeted_operations/entities/export/TOpsExportBase.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QTemporaryDir>

#include <memory>

namespace tops::services {

// Runs one prescription export of an operation layer: the writers of the export type write into
// a private temporary folder on the thread pool, and the finished folder is copied into the
// user's destination only when every writer succeeded.
class TOpsExportService : public QObject {
    Q_OBJECT
public:
    // The export of an operation layer: its boundaries, obstacles, rates (of `zoneData` when given,
    // else of the layer), flight parameters and names are copied here, on the GUI thread, so the
    // writers never read the layer while the user edits it.
    TOpsExportService(OperationLayer* layer, entities::ZoneDataModel* zoneData, std::shared_ptr<QImage> zonesGridImage,
                      std::shared_ptr<const corv::image::GridDefinition> gridDefinition, int exportType,
                      QString destinationPath, entities::ExportOptions options, double cellSize,
                      QObject* parent = nullptr);
    ~TOpsExportService() override;

    // Starts the export and returns at once; exportFinished follows once per call. A second call
    // is allowed only after the first has finished.
    void exportOperation();
    // Questions asked before an export; each asks a writer made for the call and writes nothing.
    bool checkDjiExportOption() const;
    bool checkAmazonePointLimit() const;
    bool checkXagAreaEmpty() const;
    // The same three questions under the names the export screen's background checks ask them by.
    bool checkShapefileExportDisabled() const { return checkDjiExportOption(); }
    bool checkAppliedAreaEmpty() const { return checkXagAreaEmpty(); }
    bool checkPointsExceeded() const { return checkAmazonePointLimit(); }
    void calculateXagZones(std::vector<ZoneGeometryRecord>& zones) const;


signals:
    void exportFinished(const WorkflowReport& report);

private:
    // Tests read the settings an export was made with, its temporary folder and its workflow.
    friend struct TOpsExportServiceTestAccess;
    // Over an input made complete elsewhere (the public constructor copies it from the layer).
    explicit TOpsExportService(std::unique_ptr<entities::TOpsExportData> data, QObject* parent = nullptr);
    const entities::TOpsExportData& exportData() const { return *data; }
    QString temporaryFolderPath() const { return temporaryFolder.isValid() ? temporaryFolder.path() : QString(); }
    Workflow* currentWorkflow() const { return workflow.get(); }
    // Whether the service has the writers of the export type.
    static bool supportsExportType(int exportType);
    void prepareWriters();
    bool copyResultToDestination(WorkflowTask& task);
    void finishAtOnce(const QString& message);

    std::unique_ptr<entities::TOpsExportData> data;
    QHash<int, QList<std::shared_ptr<entities::TOpsExportBase>>> writers;
    QHash<int, QList<float>> weights;
    QTemporaryDir temporaryFolder;
    std::unique_ptr<Workflow> workflow;
};

} // namespace tops::services
