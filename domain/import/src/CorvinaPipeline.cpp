/*
 * Puts the corv engine behind the ProcessingPipeline interface: requests go to one owned Pipeline,
 * with Qt strings turned into UTF-8 and back on the way. Settings are copied from the pipeline,
 * changed and handed back as a whole. Results come out in two ways: previews through the callbacks
 * set in setPreviewSinks, and reports on request, converted by the helpers of CorvinaReports.
 * Callers get an instance from the factory, which answers a failed construction with null, and
 * installDefaultPipelineFactory puts that factory in place unless one is set already.
 */
#include "import/CorvinaPipeline.h"

#include "CorvinaReports.h"

#include "common/helpers/CoordinatesHelpers.h"
#include "coordinates/GeolocatedImage.h"
#include "import/ProcessingOptions.h"
#include "kwimage/ImageConverter.h"
#include "pipeline/DatasetReport.h"
#include "pipeline/MapPlacement.h"
#include "pipeline/Pipeline.h"
#include "pipeline/ProcessReport.h"
#include "pipeline/Settings.h"
#include "stitching/Settings.h"
#include "sys/file/Path.h"
#include "utils/Config.h"
#include "utils/Log.h"

#include <QDebug>
#include <QMetaType>
#include <QFileInfo>

#include <exception>
#include <mutex>

// Qt's macro specializes a global template, so it stands outside namespace import and ahead of the
// qRegisterMetaType calls that use these types.
Q_DECLARE_METATYPE(corv::pipeline::DatasetReport)
Q_DECLARE_METATYPE(corv::pipeline::ProcessReport)

namespace import {

namespace {

const char* kLog = "ProcessImagesWorker: ";

QString text(const std::string& value) { return QString::fromStdString(value); }

std::vector<std::string> utf8Paths(const QStringList& paths)
{
    std::vector<std::string> out;
    out.reserve(size_t(paths.size()));
    for (const QString& path : paths)
        out.push_back(path.toStdString());
    return out;
}

const char* boolText(bool value) { return value ? "true" : "false"; }

class CorvinaPipeline final : public ProcessingPipeline {
public:
    CorvinaPipeline(const corv::config::Config& configuration, const QString& cameraParametersFile)
        : m_pipeline(std::make_unique<corv::pipeline::Pipeline>(
              corv::pipeline::Settings(), configuration,
              kwarel::sys::file::toPath(cameraParametersFile.toStdString())))
    {
    }

    void addImagePaths(const QStringList& paths, const Progress& progress) override
    {
        m_pipeline->addImagePaths(utf8Paths(paths), progress);
    }

    void removeImagePaths(const QStringList& paths) override { m_pipeline->removeImagePaths(utf8Paths(paths)); }

    // The metadata is added to a local copy and not kept, so each call reads the image files again
    // and can take time on a long list.
    corv::pipeline::DatasetReport datasetReport() const override
    {
        corv::pipeline::DatasetReport report = m_pipeline->datasetReport();
        readUndistortedImageMetadata(report.importWarnings);
        return report;
    }

    // Starts from the pipeline's present settings, so a field not assigned here keeps its value
    // from one call to the next. Nothing reaches the pipeline until updateSettings at the end: an
    // exception before that leaves the former settings in force.
    void configure(const WorkerSettings& worker) override
    {
        corv::pipeline::Settings settings = m_pipeline->settings();
        // The cast checks nothing: worker.workflow must carry a number that WorkflowType defines,
        // and the two must be renumbered together.
        settings.workflow = static_cast<corv::pipeline::WorkflowType>(worker.workflow);
        settings.orthomosaicPath() = worker.orthomosaicPath.toStdString();
        settings.dsmPath() = worker.dsmPath.toStdString();
        settings.tilesDir = worker.temporaryFolder.toStdString();
        settings.minGsd = worker.minGsd;
        settings.maxSizeMpx = worker.maxSizeMegapixels;
        settings.useGpu = worker.enableGpu ? corv::stitching::GpuUsage::Auto : corv::stitching::GpuUsage::No;
        settings.blendingAlgorithm =
            worker.fullBlending ? corv::stitching::BlendingAlgorithm::Full : corv::stitching::BlendingAlgorithm::Fast;
        settings.panSharpening = worker.panSharpening;
        settings.precreateOvr1 = true;
        // The command line's processing values go into every run.
        const auto options = import::helpers::CommandLineOptionsHelper::instance()->pipelineOptions();
        settings.fillOcclusionHoles = options.fillOcclusionHoles;
        settings.enableOcclusion = options.enableOcclusionCheckForDsm;
        settings.densificationImageScale = options.densificationImageScale;
        settings.densificationPointDensity = options.densificationPointDensity;
        settings.dsm.pcl_resolution_scale_factor = options.dsmResolutionFactor;
        // Negative values are raised to 0 before the unsigned cast; without that, -1 would become
        // 18446744073709551615.
        settings.dsm.smoothing_median_radius = std::uint64_t(std::max<qint64>(0, options.dsmMedianRadius));
        settings.dsm.interpolation_measurement_count = std::uint64_t(std::max<qint64>(0, options.dsmFilterParameter));
        // Without applyRadiometry the earlier correction and weather stay as they are. With it,
        // switching the correction off still leaves the stored weather untouched, since the
        // weather number is taken over only when the correction is on.
        if (worker.applyRadiometry) {
            qInfo().noquote() << kLog + QStringLiteral("Radiometry Correction changed from %1 to %2")
                                            .arg(settings.radiometry.enabled ? 1 : 0)
                                            .arg(worker.radiometry ? 1 : 0);
            settings.radiometry.enabled = worker.radiometry;
            if (worker.radiometry)
                settings.radiometry.weatherCondition = static_cast<corv::stitching::WeatherCondition>(worker.weatherCondition);
        }
        // A false applyRigRelatives means keep the present value, not switch the alignment off;
        // rigRelatives is then ignored.
        if (worker.applyRigRelatives) {
            qInfo().noquote() << kLog + QStringLiteral("Rig Alignment changed from %1 to %2")
                                            .arg(settings.rigAlignment ? 1 : 0)
                                            .arg(worker.rigRelatives ? 1 : 0);
            settings.rigAlignment = worker.rigRelatives;
        }
        QString weather;
        // The two names serve only the log text below. An exception from either lookup is caught
        // so that it cannot end configure before updateSettings; a weather without a name is
        // logged as unknown, a blending without one as an empty text.
        try {
            weather = text(corv::stitching::weatherConditionName(settings.radiometry.weatherCondition));
        } catch (const std::exception&) {
            weather = QStringLiteral("unknown");
        }
        QString blending;
        try {
            blending = text(corv::stitching::blendingAlgorithmName(settings.blendingAlgorithm));
        } catch (const std::exception&) {
        }
        CORV_LOG(corv::log::Notice) << (kLog + QStringLiteral("Pipeline settings set: ") +
                                 QStringLiteral("\n  Workflow type: ") + text(corv::pipeline::toString(settings.workflow)) +
                                 QStringLiteral("\n  Radiometric Correction: ") + boolText(settings.radiometry.enabled) +
                                 QStringLiteral("\n  Weather Condition: ") + weather +
                                 QStringLiteral("\n  Rig Alignment: ") + boolText(settings.rigAlignment) +
                                 QStringLiteral("\n  Min GSD: ") + QString::number(settings.minGsd) +
                                 QStringLiteral("\n  Max Size Mpx: ") + QString::number(settings.maxSizeMpx) +
                                 QStringLiteral("\n  Enable GPU: ") + boolText(settings.useGpu != corv::stitching::GpuUsage::No) +
                                 QStringLiteral("\n  Pan Sharpening: ") + boolText(settings.panSharpening) +
                                 QStringLiteral("\n  Blending algorithm: ") + blending).toStdString();
        m_pipeline->updateSettings(settings);
    }

    int step() override { return static_cast<int>(m_pipeline->step()); }
    int state() const override { return static_cast<int>(m_pipeline->state()); }
    void setProgressCallback(Progress progress) override
    {
        // An empty callback is replaced by one that returns true for every value, so the pipeline
        // gets something callable in both cases.
        m_pipeline->setProgressCallback(progress ? std::move(progress) : Progress([](float) { return true; }));
    }

    // The sinks are copied into the callbacks and may be empty. Picture and pose of a capture
    // reach the receiver separately, but carry the same id and a transform made by
    // placementAtZoom19, so they can be matched.
    void setPreviewSinks(ImageSink image, GeometrySink geometry) override
    {
        // No image callback on the graph builder: with one, every capture is loaded with a fused
        // thumbnail, and a capture whose thumbnail cannot be fused is dropped from the run. A
        // preview must not cost a photo; the map shows each capture once it is stitched.
        m_pipeline->setGeolocatedImageCallback(
            [image](std::uint64_t id, std::unique_ptr<corv::geoimage::GeolocatedImage> geolocated) {
                if (!geolocated || !geolocated->image()) {
                    CORV_LOG(corv::log::Error) << (kLog + QStringLiteral("Did not receive geoTiff from pipeline for capture with ID %1").arg(id)).toStdString();
                    return;
                }
                std::optional<WorkerItem> item;
                // A capture at or beyond a pole has no Web Mercator placement and the fit throws.
                // Left uncaught, the throw leaves the stitching state and the whole run fails for a
                // preview thumbnail; caught here, that capture only goes without its preview.
                try {
                    // previewPlacement catches exceptions from its own fit; this try also covers
                    // units() and the construction of the GeoImageTransform, which happen before
                    // it is entered.
                    item = previewPlacement(id, corv::geoimage::GeoImageTransform(geolocated->units()));
                } catch (const std::exception& error) {
                    qWarning().noquote() << kLog + QStringLiteral("No preview for capture %1: %2").arg(id).arg(error.what());
                }
                if (!item)
                    return;
                const QImage picture = geolocated->image()
                                           ? ImageConverter::toQImage(*geolocated->image(), {}, 0.0f, 0.0f, false)
                                           : QImage();
                if (image && !picture.isNull())
                    image(*item, picture);
            });
        m_pipeline->setCameraPoseCallback(
            [this, geometry](std::uint64_t id, Eigen::Matrix3d matrix, corv::coordinates::LatLng position, bool visible) {
                // The state is read at each call, not when the callback is set, so no pose is
                // passed on while the pipeline is in ERROR. The captured this stays valid because
                // this object owns the pipeline that holds the callback.
                if (!geometry || m_pipeline->state() == corv::pipeline::PipelineState::ERROR)
                    return;
                WorkerItem item;
                item.id = id;
                item.transform = placementAtZoom19(matrix);
                item.coordinate = QGeoCoordinate(position.latitude, position.longitude);
                item.visible = visible;
                geometry(item);
            });
    }

    void setPhotoStreaming(bool on) override { m_pipeline->setWaitForImages(on); }

    QStringList orthomosaicPaths() const override
    {
        QStringList paths;
        for (const std::string& path : m_pipeline->outputPaths())
            paths.append(text(path));
        return paths;
    }
    QString dsmPath() const override { return text(m_pipeline->dsmPath()); }

    RunReport runReport() const override
    {
        // The limit comes from the settings at the time of this call, so a configure with another
        // maxSizeMegapixels between the run and the report would change the sizeLimit shown.
        return runReportOf(m_pipeline->processReport(), m_pipeline->settings().maxSizeMpx);
    }

private:
    std::unique_ptr<corv::pipeline::Pipeline> m_pipeline;
};

} // namespace

PipelineFactory corvinaPipelineFactory()
{
    // The caller must test the result for null: an exception derived from std::exception, from the
    // path conversion or the engine's constructor, ends here as a log line and a null pointer.
    return [](const corv::config::Config& configuration,
              const QString& cameraParametersFile) -> std::unique_ptr<ProcessingPipeline> {
        try {
            return std::make_unique<CorvinaPipeline>(configuration, cameraParametersFile);
        } catch (const std::exception& error) {
            qCritical().noquote() << "ImportModule: the processing pipeline could not be created:" << error.what();
            return nullptr;
        }
    };
}

void installDefaultPipelineFactory()
{
    // The pipeline's own reports, under their qualified names, for queued signals and QVariant
    // values.
    qRegisterMetaType<corv::pipeline::DatasetReport>("corv::pipeline::DatasetReport");
    qRegisterMetaType<corv::pipeline::ProcessReport>("corv::pipeline::ProcessReport");
    // A factory set earlier is kept, so a caller that wants its own pipeline can install it before
    // this runs.
    if (!pipelineFactory())
        setPipelineFactory(corvinaPipelineFactory());
}

} // namespace import
