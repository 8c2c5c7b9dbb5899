#include "zonation/ZonationService.h"

#include "zonation/ZonationComputation.h"
#include "zonation/Zoning.h"

#include "core/ApplicationPaths.h"
#include "core/FileService.h"
#include "core/NotificationService.h"
#include "geometryio/TileTrimmer.h"
#include "imageio/TiffIo.h"
#include "imageio/TiffReader.h"
#include "kwimage/GeoTiffImage.h"
#include "kwimage/GridDefinition.h"
#include "kwproject/helpers/Workflow/Workflow.h"
#include "utils/Log.h"
#include "targeted_operations/services/ZonesGridImageManager.h"

#include <QCoreApplication>
#include <QFile>
#include <QMutexLocker>
#include <QPointer>
#include <QUuid>

#include <exception>
#include <stdexcept>

struct ZonationService::RunState {
    std::atomic_bool trimmed{false};
    std::atomic_bool computed{false};
};

ZonationService::ZonationService(std::shared_ptr<GeoTiffImage> image, GridPtr grid, SprayArea sprayArea,
                                 const ZonationSettings& settings, QObject* parent)
    : QObject(parent), m_image(std::move(image)), m_grid(std::move(grid)), m_sprayArea(std::move(sprayArea)),
      m_settings(settings)
{
}

ZonationService::~ZonationService()
{
    // The workflow's tasks use this service: it cancels and waits for them before anything goes.
    m_workflow.reset();
    if (m_calculating)
        removeRunFiles();
}

bool ZonationService::hasStatistics() const
{
    QMutexLocker lock(&m_mutex);
    return m_rates != nullptr;
}

ZonationService::GridPtr ZonationService::grid() const
{
    QMutexLocker lock(&m_mutex);
    return m_grid;
}

std::shared_ptr<const corv::zonation::ZonationRates> ZonationService::rates() const
{
    QMutexLocker lock(&m_mutex);
    return m_rates;
}

ZonationService::ZoneImageSink ZonationService::sinkOf(tops::services::ZonesGridImageManager* manager)
{
    if (!manager)
        return {};
    // The calculation ends on the GUI thread after the user may have closed the operation: a
    // manager gone by then takes no image.
    QPointer<tops::services::ZonesGridImageManager> target(manager);
    return [target](ZoneImageOperation operation) {
        // Boundaries, obstacles and spray areas are drawn over the zones: without them the cells
        // under an obstacle's edge would carry a rate and the machine would spray there.
        if (target)
            target->apply(std::move(operation), tops::services::ZonesGridImageManager::allGeometries);
    };
}

void ZonationService::calculateTopsZonation(tops::services::ZonesGridImageManager* manager, OnZoned onZoned,
                                            OnFailed onFailed)
{
    calculateInto(sinkOf(manager), std::move(onZoned), std::move(onFailed));
}

void ZonationService::updateTopsZonation(const ZonationSettings& settings, const PreviewSettings& preview,
                                         tops::services::ZonesGridImageManager* manager, OnZoned onZoned)
{
    updateInto(settings, preview, sinkOf(manager), std::move(onZoned));
}

void ZonationService::calculateInto(ZoneImageSink sink, OnZoned onZoned, OnFailed onFailed)
{
    if (m_settings.valueMin == m_settings.valueMax) {
        CORV_LOG(corv::log::Warning) << "ZonationService: No rates since the interval selection was 0";
        return;
    }
    if (m_settings.numberOfRates == 0) {
        CORV_LOG(corv::log::Warning) << "ZonationService: Number of rates cannot be 0";
        return;
    }
    // A service made without index layer or grid has nothing to trim or zone: the steps below
    // would dereference them.
    if (!m_image || !m_grid)
        return;
    // Per-run names: the controller starts a newer service while the tasks of the older one may
    // still be writing or deleting their files; with one fixed name the runs would overwrite or
    // delete each other's trimmed layer and zone the wrong pixels.
    const QString run = QUuid::createUuid().toString(QUuid::WithoutBraces);
    const QString data = ApplicationPaths::projectsDataPath();
    m_trimmedPath = data + QStringLiteral("temporary_trimmed_layer_") + run + QStringLiteral(".tif");
    m_scaledPath = data + QStringLiteral("temporary_scaled_layer_") + run + QStringLiteral(".tif");
    const double pixelSize = m_image->pixelSizeInMeters();
    const bool upscale = pixelSize > 1.0;

    WorkflowSettings workflowSettings;
    workflowSettings.progressMessage = QCoreApplication::translate("ZonationService", "Preparing grid\u2026");
    workflowSettings.cancelNotificationCode = 0;
    workflowSettings.cancelable = false;
    workflowSettings.cancelButtonText = QString();
    workflowSettings.busyState = 2;
    workflowSettings.progressMode = 0;
    workflowSettings.weight = 1.0f;
    m_workflow = std::make_unique<Workflow>(workflowSettings);
    auto state = std::make_shared<RunState>();
    connect(m_workflow.get(), &Workflow::uiProcessFinished, this,
            [this, state, sink, onZoned, onFailed] { onCalculationFinished(state, sink, onZoned, onFailed); });

    const std::string source = m_image->sourcePath().toStdString();
    const std::string trimmed = m_trimmedPath.toStdString();
    const std::string scaled = m_scaledPath.toStdString();
    const SprayArea area = m_sprayArea;
    const ZonationSettings settings = m_settings;
    {
        QMutexLocker lock(&m_mutex);
        m_rates.reset();
    }
    m_calculating = true;

    auto trim = m_workflow->addTask({0.5f, true, true}, [=](WorkflowTask& task) {
        try {
            std::string input = source;
            if (upscale && corv::imageio::upscaleGeoTiff(scaled, source, pixelSize))
                input = scaled;
            const bool ok = corv::geometryio::trimGeoTiff(trimmed, input, area, task.progressCallback(), false);
            state->trimmed = ok;
            return ok;
        } catch (const std::exception& error) {
            CORV_LOG(corv::log::Error) << "ZonationService: "
                                       << "Trim Layers: Failed to trim layers because: " << error.what();
            return false;
        }
    });
    // A failed computation does not stop the clean-up; the result handler reports it.
    auto compute = trim->then({0.4f, false, true}, [this, state, trimmed, settings](WorkflowTask& task) {
        {
            QMutexLocker lock(&m_mutex);
            m_rates = std::make_shared<corv::zonation::ZonationRates>();
        }
        try {
            // The cells stay those of the operation's grid, also over an upscaled copy: the
            // computation reaches the copy's pixels through the ground. A grid rebuilt over the
            // trimmed copy would start at the copy's corner and hold another number of cells, so
            // the zone image would not line up with the operation's grid and every zone would be
            // drawn, and exported for spraying, shifted from the index values it was made from.
            const GridPtr grid = this->grid();
            auto rates = corv::zonation::computeZonationRates(trimmed, *grid, settings, task.progressCallback());
            if (!rates)
                throw std::runtime_error("the computation gave no cell statistics");
            QMutexLocker lock(&m_mutex);
            m_rates = std::move(rates);
            state->computed = true;
            return true;
        } catch (const std::exception& error) {
            CORV_LOG(corv::log::Error) << "ZonationService: "
                                       << "Zonation computation failed. Message was '" << error.what() << "'";
            return false;
        }
    });
    // A file that cannot be deleted is logged, and the clean-up still succeeds: a failed clean-up
    // task would end the run with neither result nor failure, and the exclusion step's busy state
    // would stay on for ever.
    compute->then({0.1f, true, true}, [this](WorkflowTask&) {
        removeRunFiles();
        return true;
    });
    m_workflow->start();
}

void ZonationService::removeRunFiles() const
{
    for (const QString& path : {m_scaledPath, m_trimmedPath}) {
        if (path.isEmpty() || !QFile::exists(path))
            continue;
        if (!fileService::deleteFile(path))
            CORV_LOG(corv::log::Warning) << "ZonationService: could not delete the temporary file "
                                         << path.toStdString();
    }
}

void ZonationService::onCalculationFinished(const std::shared_ptr<RunState>& state, const ZoneImageSink& sink,
                                            const OnZoned& onZoned, const OnFailed& onFailed)
{
    m_calculating = false;
    // Files a failed trim or an interrupted run left behind: each run has files of its own name,
    // which would otherwise pile up in the projects data folder.
    removeRunFiles();
    if (m_workflow && m_workflow->report().canceled > 0)
        return;
    // A failed computation is reported like a failed trim: rendering its empty result would show
    // every cell at 0 as if the zonation had succeeded.
    if (!state->trimmed || !state->computed) {
        NotificationData notification;
        if (!state->trimmed) {
            notification = NotificationService::composeNotification(notification::Type::ERROR,
                                                                    notification::Code::TRIM_LAYER_NO_INTERSECT, 0);
        } else {
            notification.type = notification::Type::ERROR;
            notification.title = tr("Zonation failed");
            notification.message = tr("The index values of the grid cells could not be computed.");
        }
        notification.options = notification::OK;
        notification.optionCallbacks.clear();
        notification.optionCallbacks.insert(notification::OK, [onFailed] {
            if (onFailed)
                onFailed();
        });
        NotificationService::publish(notification);
        return;
    }
    PreviewSettings preview;
    preview.cellsOnly = true;
    updateInto(m_settings, preview, sink, onZoned);
}

void ZonationService::updateInto(const ZonationSettings& settings, const PreviewSettings& preview,
                                 ZoneImageSink sink, OnZoned onZoned)
{
    if (m_calculating) {
        CORV_LOG(corv::log::Warning) << "ZonationService: update ignored while the cell statistics are computed";
        return;
    }
    const auto rates = this->rates();
    const GridPtr grid = this->grid();
    if (!rates || !grid) {
        CORV_LOG(corv::log::Warning) << "ZonationService: update ignored before the cell statistics exist";
        return;
    }
    if (&settings != &m_settings)
        m_settings = settings;
    if (!preview.keepZoneMap || zonation::zoneMapFollowsSmoothing(m_settings))
        m_zoneMap = zonation::buildZoneMap(rates.get(), m_settings, preview.cellsOnly);
    const QImage image = zonation::renderZoneImage(m_zoneMap, grid->numberOfCells(), preview.cellsOnly,
                                                   zonation::zoneImageSmoothing(m_settings));
    const bool report = !m_settings.ranges.empty() || preview.cellsOnly;
    // The operation runs later on the zone grid's queue: it gets copies, never this service.
    const Histogram histogram = m_settings.histogram;
    const std::vector<double> ranges = m_settings.ranges;
    const bool afterApply = preview.notifyAfterApply;
    if (sink)
        sink([image, afterApply, report, onZoned, histogram, ranges](QImage& target) {
            target = image;
            if (afterApply && report && onZoned)
                onZoned(histogram, ranges);
        });
    if (!afterApply && report && onZoned)
        onZoned(histogram, ranges);
}
