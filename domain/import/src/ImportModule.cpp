#include "import/ImportModule.h"

#include "common/CommandLineOutcome.h"
#include "common/storage/Project.h"
#include "core/FileExtensionHelper.h"
#include "import/CaptureEventCircleRenderBackend.h"
#include "import/CorvinaPipeline.h"
#include "import/ImportGeoTiffBackend.h"
#include "import/ProcessImagesBackend.h"
#include "import/ProcessingSettings.h"
#include "import/ScanImagesSummaryModel.h"
#include "import/PhotoUsage.h"
#include "import/ProcessingOptions.h"
#include "import/ProcessingService.h"
#include "import/ScanImagesBackend.h"
#include "import/ScanImagesSummary.h"
#include "kwproject/entities/Project.h"
#include "kwproject/models/BoundaryLayer.h"
#include "kwproject/services/project/ProjectService.h"

#include <QUrl>

#include <QDebug>
#include <QDir>
#include <QFileInfo>

namespace application::imports {

namespace {

// Every enumeration of the import under its qualified name, so that it travels in queued signals
// and QVariant values and prints its key.
void registerImportEnumerations()
{
    qRegisterMetaType<ProcessingSettings::WorkFlowType>("ProcessingSettings::WorkFlowType");
    qRegisterMetaType<ProcessingSettings::WeatherCondition>("ProcessingSettings::WeatherCondition");
    qRegisterMetaType<ProcessingSettings::Mode>("ProcessingSettings::Mode");
    qRegisterMetaType<scanImages::ScannedImageType>("scanImages::ScannedImageType");
    qRegisterMetaType<scanImages::ShowFileType>("scanImages::ShowFileType");
    qRegisterMetaType<ScanImagesSummaryModel::EntryType>("ScanImagesSummaryModel::EntryType");
    qRegisterMetaType<ScanImagesBackend::ReflectanceTargetType>("ScanImagesBackend::ReflectanceTargetType");
    qRegisterMetaType<ScanImagesBackend::ReflectanceTargetDetectionType>(
        "ScanImagesBackend::ReflectanceTargetDetectionType");
    qRegisterMetaType<ProcessImagesBackend::Result>("ProcessImagesBackend::Result");
    qRegisterMetaType<ProcessImagesBackend::InternalResult>("ProcessImagesBackend::InternalResult");
    qRegisterMetaType<ProcessImagesBackend::ProcessMode>("ProcessImagesBackend::ProcessMode");
    qRegisterMetaType<ProcessImagesBackend::ShowWarningsResult>("ProcessImagesBackend::ShowWarningsResult");
    qRegisterMetaType<ImportGeoTiffBackend::ResultCode>("ImportGeoTiffBackend::ResultCode");
    qRegisterMetaType<ImportGeoTiffBackend::InternalResult>("ImportGeoTiffBackend::InternalResult");
    qRegisterMetaType<CaptureEventCircleRenderBackend::CircleState>("CaptureEventCircleRenderBackend::CircleState");
    qRegisterMetaType<FileExtensionHelper::Extension>("FileExtensionHelper::Extension");
}

} // namespace

ImportModule::ImportModule(QObject* parent) : QObject(parent)
{
    import::installDefaultPipelineFactory();
    registerImportEnumerations();
}

ImportModule::CommandLineOptions ImportModule::commandLineOptions()
{
    CommandLineOptions options;
    for (auto& [option, handler] : import::helpers::CommandLineOptionsHelper::instance()->getCommandLineOptions())
        options.append({option, handler});
    return options;
}

ImportModule::CommandLineOperations ImportModule::commandLineOperations()
{
    // The help names what the operation does: a user reading --help has no other place to learn it.
    return {std::make_shared<data::common::CommandLineOperation>(
        QStringLiteral("import::process"), &ImportModule::process,
        QStringLiteral("Imports the images of --processing::importFolderPath into a new project, processes them with "
                       "--processing::workflowType and quits; signs in with the login options first when an account "
                       "is configured."))};
}

namespace {

// Rich texts of the import screen, as one plain line.
// A line break or the end of a list item becomes a blank, every other tag goes; a "<" without a
// ">" after it is kept as text. One pass over the text, no pattern engine.
QString plainLine(const QString& text)
{
    QString plain;
    plain.reserve(text.size());
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != QLatin1Char('<')) {
            plain += text[i];
            continue;
        }
        const qsizetype close = text.indexOf(QLatin1Char('>'), i + 1);
        if (close < 0) {
            plain += text.mid(i);
            break;
        }
        QString tag = text.mid(i + 1, close - i - 1);
        tag.remove(QLatin1Char(' '));
        tag.remove(QLatin1Char('\t'));
        if (tag.endsWith(QLatin1Char('/')))
            tag.chop(1);
        if (tag == QLatin1String("br") || tag == QLatin1String("/li") || tag == QLatin1String("/ul"))
            plain += QLatin1Char(' ');
        i = close;
    }
    return plain.simplified();
}

// When the scan could read none of the files it found: how many, and why the first was refused.
QString noPhotoRead(const ScanImagesBackend& backend)
{
    const ScanImagesSummary* summary = backend.scanImagesSummary();
    const corv::pipeline::DatasetReport* report = backend.datasetReport();
    if (!summary || !report || summary->imageCount() == 0 ||
        summary->unprocessedFiles(*report).size() != summary->imageCount())
        return {};
    const import::GivenPhotos given = import::givenPhotos(summary->files(), *report, backend.setAside());
    const QString none = QStringLiteral("none of the %1 files could be read as a photo").arg(summary->imageCount());
    const QString first = given.paths.isEmpty() ? QString() : given.paths.first();
    const QString reason = given.reasons.value(first);
    // The reason of the first file, when the scan said more than the count does.
    if (first.isEmpty() || reason == import::kNotReadAsPhoto)
        return none;
    return none + QStringLiteral(" (%1: %2)").arg(QFileInfo(first).fileName(), reason);
}

} // namespace

// One headless import: scans the folder into the project, processes it and ends the operation
// exactly once, whatever stops the road.
class HeadlessImportRun : public QObject {
public:
    HeadlessImportRun(data::common::CommandLineOperation& operation, Project* project)
        : QObject(&operation), m_operation(operation), m_project(project),
          m_service(new ProcessingService(project))
    {
        m_service->setHeadless(true);
        connect(m_service, &ProcessingService::processingCompleted, this, [this] {
            for (const QString& warning : m_service->lastRunWarnings())
                data::common::warnOperation(m_operation, warning);
            for (const QString& note : m_service->lastRunNotes())
                data::common::noteOperation(m_operation, note);
            end({});
        });
        connect(m_service, &ProcessingService::processingStopped, this, [this](const QString& reason) { end(reason); });
    }

    void scan(const QString& given, bool accurate)
    {
        ScanImagesBackend* backend = m_service->createScanImagesBackend();
        connect(backend, &ScanImagesBackend::showRestrictScannedImageTypeDialog, this, [this, backend] {
            const auto* summary = backend->scanImagesSummary();
            end(QStringLiteral("scan failed: the folder mixes TIFF and JPEG images (%1 TIFF, %2 JPEG); give a folder of one kind")
                    .arg(summary->imageCount(scanImages::ScannedImageType::TIF))
                    .arg(summary->imageCount(scanImages::ScannedImageType::JPG)));
        });
        connect(backend, &ScanImagesBackend::scanningImagesCompleted, this, [this, backend, accurate](application::Result result) {
            if (result != application::Result::SUCCESS) {
                qWarning().noquote() << "ImportModule: scan failed!";
                const QString text = plainLine(backend->failureText());
                end(QStringLiteral("scan failed: ") + (text.isEmpty() ? QStringLiteral("the scan was cancelled") : text));
                return;
            }
            // A scan whose errors keep processing from starting waits for a window's answer that a
            // headless run never gives: without this stop the run would hang for ever.
            if (backend->importedDataHasError()) {
                qWarning().noquote() << "ImportModule: scan failed!";
                const QString unread = noPhotoRead(*backend);
                end(QStringLiteral("scan failed: ") +
                    (unread.isEmpty() ? plainLine(backend->errorsModel()->data(backend->errorsModel()->index(0), ScanImagesSummaryModel::SummaryRole).toString()) : unread));
                return;
            }
            ProcessingSettings* settings = backend->processingSettings();
            settings->setWorkFlowType(accurate ? ProcessingSettings::WorkFlowType::ACCURATE
                                               : ProcessingSettings::WorkFlowType::FAST);
            m_service->startProcessing(false);
        });
        m_project->setProjectState(application::ProjectState::SCAN_IMAGES_SUMMARY);
        QUrl url(given, QUrl::TolerantMode);
        // A plain path names no local file as a URL: the scan would find no photo in the folder.
        if (url.scheme().isEmpty())
            url = QUrl::fromLocalFile(given);
        backend->addFilesOrFolder({url});
    }

    void end(const QString& reason)
    {
        if (m_ended)
            return;
        m_ended = true;
        if (reason.isEmpty())
            m_operation.finish();
        else
            data::common::failOperation(m_operation, reason);
        deleteLater();
    }

private:
    data::common::CommandLineOperation& m_operation;
    Project* m_project;
    ProcessingService* m_service;
    bool m_ended = false;
};

void ImportModule::process(data::common::CommandLineOperation& operation, QObject* context)
{
    auto* options = import::helpers::CommandLineOptionsHelper::instance();
    const QString given = options->importFolderPath();
    if (given.trimmed().isEmpty()) {
        qWarning().noquote() << "ImportModule: processing cannot be run without importFolderPath!";
        data::common::failOperation(operation, QStringLiteral("processing cannot be run without importFolderPath"));
        return;
    }
    // Without a project there is nothing to process into: stopping here keeps a missing context
    // from being used as a project.
    Project* project = qobject_cast<Project*>(context);
    if (!project) {
        data::common::failOperation(operation, QStringLiteral("there is no project to import into"));
        return;
    }
    auto* run = new HeadlessImportRun(operation, project);
    run->scan(given, options->workflowType() == ProcessingSettings::WorkFlowType::ACCURATE);
}

} // namespace application::imports
