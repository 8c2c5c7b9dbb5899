#pragma once

#include "export/ExportEnums.h"
#include "common/enums/ApplicationEnums.h"
#include "export/layers/LayerFiles.h"

#include <QHash>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QString>
#include <QStringList>
#include <QUrl>
#include <QUuid>

#include <memory>

class ImageLayer;
class Workflow;
namespace tellan::controllers {
class ExportLayersController;
}
class WorkflowTask;

// What the layer export screen hands to one export run.
struct ExportLayersOptions {
    int exportType = static_cast<int>(application::exports::LayerExportType::BOTH);
    int overviewsType = static_cast<int>(application::exports::OverviewsType::EMBEDDED);
    int scaleType = static_cast<int>(application::exports::ImageScale::SCALE_100);
    QUrl destination;
    qint64 neededBytes = 0;
    bool exportLegends = true;
    QString dataFileSuffix = QStringLiteral(".data");
    bool showUserSetIndicator = true;
};

// Writes the selected image layers into a folder named after the project: the data bands, the
// colour rendering as shown on the map and, for index and elevation layers, a legend picture.
// Free space and existing files are checked first (the user may go on or drop the export); the
// files are written by one cancellable workflow whose tasks run in parallel; a cancelled run
// removes what it wrote. One backend serves one export.
class ExportLayersBackend : public QObject {
    Q_OBJECT
public:
    explicit ExportLayersBackend(QObject* parent = nullptr);
    ~ExportLayersBackend() override;

    void startExport(const QList<QObject*>& layers, const ExportLayersOptions& options);

private slots:
    void onExportFinished();

protected:
    bool prepareDestination();
    void startExportAfterStorageCheck();
    void startExportAfterOverwriteCheck();
    void exportLayers();
    void exportLayerImages(float weight);
    void exportImageLegends(float weight);
    // The task bodies, each bound to one layer when its task is made; a null layer (one removed
    // while the export runs) fails its task.
    bool exportRawFile(WorkflowTask& task, ImageLayer* layer);
    bool exportRgbVersion(WorkflowTask& task, ImageLayer* layer);
    bool exportImageLegend(WorkflowTask& task, ImageLayer* layer);
    QStringList outputFilePaths() const;
    void startAnalyticsEvent();

private:
    friend struct ExportLayersBackendProbe;
    // The controller keeps a backend whose workflow still runs until that run has ended.
    friend class tellan::controllers::ExportLayersController;
    // The file base name of every entry in order: its display name, made distinct.
    QStringList fileBaseNames() const;

    application::exports::LayerExportType exportType = application::exports::LayerExportType::RGB;
    application::exports::OverviewsType overviewsType = application::exports::OverviewsType::NONE;
    application::exports::ImageScale scaleType = application::exports::ImageScale::SCALE_25;
    QUrl destination;
    qint64 neededBytes = 0;
    bool exportLegends = false;
    QString dataFileSuffix;
    bool showUserSetIndicator = false;
    QList<QPointer<QObject>> layers;
    // The files of every image layer of the list, made before the workflow starts.
    QHash<const ImageLayer*, exportLayers::LayerFilePaths> layerPaths;
    // Weights of the tasks the planning step added, in order (data, RGB per layer, then legends).
    std::vector<float> weights;
    std::unique_ptr<Workflow> workflow;
};
