#include "targeted_operations/services/TOpsExportService.h"

#include "core/ApplicationPaths.h"
#include "core/FileService.h"
#include "utils/Log.h"
#include "targeted_operations/entities/export/GenericShapefileGenerator.h"
#include "targeted_operations/entities/export/IsoxmlGenerator.h"
#include "targeted_operations/entities/export/KmlAndSpotGenerators.h"
#include "targeted_operations/entities/export/LayerSnapshot.h"
#include "kwproject/entities/Project.h"
#include "kwproject/entities/ProjectData.h"
#include "kwproject/services/project/ProjectService.h"
#include "targeted_operations/entities/export/TOpsGeotiffGenerator.h"

#include <QCoreApplication>
#include <QDebug>
#include <QDir>
#include <QDirIterator>
#include <QUuid>

namespace tops::services {
namespace {

using namespace tops::common;
using Writer = std::shared_ptr<entities::TOpsExportBase>;

// Moves every file below `from` to the same place below `to`, replacing files of the same name.
bool moveTree(const QString& from, const QString& to)
{
    QDirIterator it(from, QDir::Files | QDir::Hidden | QDir::NoDotAndDotDot, QDirIterator::Subdirectories);
    const QDir source(from);
    while (it.hasNext()) {
        const QString file = it.next();
        const QString target = to + QLatin1Char('/') + source.relativeFilePath(file);
        if (!QDir().mkpath(QFileInfo(target).absolutePath()))
            return false;
        if (QFileInfo::exists(target) && !QFile::remove(target))
            return false;
        if (!QFile::rename(file, target))
            return false;
    }
    return true;
}

} // namespace

namespace {

// The open project's name and the names of its client, farm, crop type and crop variety (empty
// when not assigned or without an open project).
struct ProjectNames {
    QString project, client, farm, cropType, cropVariety;
};

ProjectNames currentProjectNames()
{
    ProjectNames names;
    const auto project = ProjectService::instance()->currentProject();
    if (!project)
        return names;
    names.project = project->name();
    if (const ProjectData* data = project->projectData()) {
        names.client = data->clientName();
        names.farm = data->farmName();
        names.cropType = data->cropTypeName();
        names.cropVariety = data->cropVarietyName();
    }
    return names;
}

std::unique_ptr<entities::TOpsExportData> layerExportData(OperationLayer* layer, entities::ZoneDataModel* zoneData,
                                                          std::shared_ptr<QImage> zonesGridImage,
                                                          std::shared_ptr<const corv::image::GridDefinition> grid,
                                                          int exportType, QString destinationPath,
                                                          entities::ExportOptions options, double cellSize)
{
    const ProjectNames names = currentProjectNames();
    return std::make_unique<entities::TOpsExportData>(
        names.project, layer, zoneData, std::move(zonesGridImage), std::move(grid), exportType,
        std::move(destinationPath), options, cellSize, names.client, names.farm, names.cropType, names.cropVariety,
        entities::snapshotOfLayer(layer, zoneData));
}

} // namespace

TOpsExportService::TOpsExportService(OperationLayer* layer, entities::ZoneDataModel* zoneData,
                                     std::shared_ptr<QImage> zonesGridImage,
                                     std::shared_ptr<const corv::image::GridDefinition> gridDefinition, int exportType,
                                     QString destinationPath, entities::ExportOptions options, double cellSize,
                                     QObject* parent)
    : TOpsExportService(layerExportData(layer, zoneData, std::move(zonesGridImage), std::move(gridDefinition),
                                        exportType, std::move(destinationPath), options, cellSize),
                        parent)
{
}

TOpsExportService::TOpsExportService(std::unique_ptr<entities::TOpsExportData> input, QObject* parent)
    : QObject(parent), data(std::move(input)),
      temporaryFolder(ApplicationPaths::systemTempPath() + QStringLiteral("-tops-export-XXXXXX"))
{
    if (temporaryFolder.isValid())
        CORV_LOG(corv::log::Debug) << ("TOpsExportService: Using temporary folder " + temporaryFolder.path()).toStdString();
    else
        CORV_LOG(corv::log::Error) << "TOpsExportService: Failed to create temporary directory for export";
}

TOpsExportService::~TOpsExportService()
{
    // The workflow goes first: its tasks hold the writers and read the input.
    workflow.reset();
}

bool TOpsExportService::supportsExportType(int exportType)
{
    return exportType >= DJI_SHAPEFILE && exportType <= ABZ_INNOVATION_SHAPEFILE && exportType != JOHNDEERE_UPLOAD;
}

void TOpsExportService::prepareWriters()
{
    const int type = data->exportType;
    if (writers.contains(type))
        return;
    entities::TOpsExportData* input = data.get();
    auto add = [&](Writer writer, float weight) {
        writers[type].append(std::move(writer));
        weights[type].append(weight);
    };
    auto withRaster = [&](Writer first) {
        add(std::move(first), 0.1f);
        add(std::make_shared<entities::TOpsGeotiffGenerator>(input), 0.85f);
    };
    switch (type) {
    case DJI_SHAPEFILE:
    case TALOS_SHAPEFILE: add(std::make_shared<entities::DJIShapefileGenerator>(input), 0.95f); break;
    case DJI_GEOTIFF:
    case TALOS_GEOTIFF: withRaster(std::make_shared<entities::DJIShapefileGenerator>(input)); break;
    case TOPXGUN_SHAPEFILE: add(std::make_shared<entities::TopXGunShapefileGenerator>(input), 0.95f); break;
    case TOPXGUN_GEOTIFF: withRaster(std::make_shared<entities::TopXGunShapefileGenerator>(input)); break;
    case GENERIC_SHAPEFILE:
    case AGRIFAC_SHAPEFILE: add(std::make_shared<entities::GenericShapefileGenerator>(input), 0.95f); break;
    case GENERIC_GEOTIFF: withRaster(std::make_shared<entities::GenericShapefileGenerator>(input)); break;
    case ISOXML:
    case HORSCH_ISOXML: add(std::make_shared<entities::IsoxmlGenerator>(input), 0.95f); break;
    case HARDI_GEOTIFF: add(std::make_shared<entities::TOpsGeotiffGenerator>(input), 0.95f); break;
    case XAG_KML:
    case XAG_JSON: add(std::make_shared<entities::XAGKmlGenerator>(input), 0.95f); break;
    case JOHNDEERE_SHAPEFILE: add(std::make_shared<entities::JohnDeereShapefileGenerator>(input), 0.95f); break;
    case AMAZONE_SPOT_SPRAY: add(std::make_shared<entities::AmazoneShapefileGenerator>(input), 0.95f); break;
    case HORSCH_SPOT_SPRAY: add(std::make_shared<entities::HorschSpotSprayGenerator>(input), 0.95f); break;
    case HYLIO_BOUNDARY: add(std::make_shared<entities::HylioBoundaryGenerator>(input), 0.95f); break;
    case EAVISION_KML: add(std::make_shared<entities::EAVisionGenerator>(input), 0.95f); break;
    case ABZ_INNOVATION_SHAPEFILE: add(std::make_shared<entities::ABZInnovationGenerator>(input), 0.95f); break;
    default: break;
    }
}

bool TOpsExportService::checkDjiExportOption() const
{
    return entities::DJIShapefileGenerator(data.get()).hasHolesOutsideObstacles();
}

bool TOpsExportService::checkAmazonePointLimit() const
{
    return entities::AmazoneShapefileGenerator(data.get()).tooManyPoints();
}

bool TOpsExportService::checkXagAreaEmpty() const
{
    const auto zones = entities::XAGKmlGenerator(data.get()).zoneGeometries();
    return std::all_of(zones.begin(), zones.end(),
                       [](const ZoneGeometryRecord& zone) { return zone.geometry.kind == corv::geometry::NONE; });
}

void TOpsExportService::calculateXagZones(std::vector<ZoneGeometryRecord>& zones) const
{
    zones = entities::XAGKmlGenerator(data.get()).zoneGeometries();
}

void TOpsExportService::finishAtOnce(const QString& message)
{
    QMetaObject::invokeMethod(
        this,
        [this, message] {
            WorkflowReport report;
            report.failed = 1;
            report.messages.push_back(message);
            emit exportFinished(report);
        },
        Qt::QueuedConnection);
}

void TOpsExportService::exportOperation()
{
    // One export at a time: a second run would rebuild the writers and the workflow under the
    // running one and write into the same temporary folder, mixing the two exports' files.
    if (workflow && workflow->isRunning()) {
        CORV_LOG(corv::log::Warning) << "TOpsExportService: an export is still running";
        return;
    }
    // Nothing may be written or deleted outside a folder of our own.
    if (!temporaryFolder.isValid()) {
        finishAtOnce(tr("The export could not create its temporary folder."));
        return;
    }
    // A type without writers would run an empty workflow and report an export that wrote nothing
    // as a success.
    if (!supportsExportType(data->exportType)) {
        finishAtOnce(tr("This export type is not available."));
        return;
    }
    prepareWriters();

    WorkflowSettings settings;
    settings.progressMessage = QCoreApplication::translate("commonStrings::ProgressBarTexts", "Exporting…");
    settings.cancelNotificationCode = 0;
    settings.cancelable = true;
    settings.busyState = 2;
    settings.progressMode = 0;
    settings.weight = 1.0f;
    workflow = std::make_unique<Workflow>(settings);
    connect(workflow.get(), &Workflow::uiProcessFinished, this, [this] { emit exportFinished(workflow->report()); });

    const QString folder = temporaryFolder.path();
    const ExportPaths tempPaths{data->exportType, folder, data->projectName, data->layer.name};
    auto folderTask = workflow->addTask(WorkflowTaskOptions{0.0f, true, true},
                                        [tempPaths](WorkflowTask&) { return prepareFolders(tempPaths); });
    const int type = data->exportType;
    Workflow* flow = workflow.get();
    folderTask->then(WorkflowTaskOptions{0.0f, true, true}, [this, flow, type, folder](WorkflowTask&) {
        const auto list = writers.value(type);
        const auto weightList = weights.value(type);
        for (qsizetype i = 0; i < list.size(); ++i) {
            const Writer writer = list[i];
            writer->setOutputFolder(folder);
            flow->addTask(WorkflowTaskOptions{weightList.value(i, 0.0f), true, true},
                          [writer](WorkflowTask& task) { writer->generate(task); });
        }
        return true;
    });
    auto copyTask = std::make_shared<WorkflowTask>(
        WorkflowTaskOptions{0.05f, true, false},
        WorkflowTask::makeBody([this](WorkflowTask& task) { return copyResultToDestination(task); }), 0,
        workflow->progressWeight());
    workflow->addTask(copyTask, true);
    workflow->start();
}

bool TOpsExportService::copyResultToDestination(WorkflowTask& task)
{
    if (workflow->report().result() != application::Result::SUCCESS)
        return false;
    const ExportPaths from{data->exportType, temporaryFolder.path(), data->projectName, data->layer.name};
    const ExportPaths to{data->exportType, data->destinationPath, data->projectName, data->layer.name};
    const QString source = exportRoot(from);
    const QString target = exportRoot(to);
    auto failed = [&] {
        CORV_LOG(corv::log::Error) << ("TOpsExportService: Unable to copy result to destination folder " + target).toStdString();
        task.messages().append(fileService::errorMessage(fileService::FileErrorKind::COPY_DIRECTORY, target));
        return false;
    };
    // The destination must exist: a folder chosen earlier on a drive that has since gone away
    // would otherwise be recreated under the mount point, and an empty path would land the
    // export in the working folder, both reported as a successful export.
    if (data->destinationPath.isEmpty() || !QDir(data->destinationPath).exists())
        return failed();
    // The copy goes to a hidden folder beside the export root first (same file system as the
    // target), so a failed copy (a full disk, a drive pulled out) leaves no half-copied
    // prescription files that a terminal could read as a whole export; the files then move into
    // place.
    const QString partial = data->destinationPath + QStringLiteral("/.tops-export-") +
                            QUuid::createUuid().toString(QUuid::WithoutBraces);
    const bool copied =
        fileService::copyFile(source, partial, fileService::ExistingFileHandling::OVERWRITE, {}) ==
        application::Result::SUCCESS;
    const bool moved = copied && moveTree(partial, target);
    QDir(partial).removeRecursively();
    return moved ? true : failed();
}

} // namespace tops::services
