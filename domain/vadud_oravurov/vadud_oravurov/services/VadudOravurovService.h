#pragma once

#include "cloud/GenericStatus.h"
#include "common/enums/ApplicationEnums.h"
#include "common/storage/VadudOravurov.h"
#include "image/Histogram.h"

#include <QDate>
#include <QGeoRectangle>
#include <QMutex>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <functional>
#include <memory>
#include <optional>

class AbstractLayer;
class ColorMapData;
class ImageLayer;
class LayerAsyncStatistics;
class Project;
class Workflow;
class WorkflowTask;

namespace vadud_oravurov {
class VadudOravurovAuthenticationProvider;
namespace api {
class VadudOravurovAPI;
}
} // namespace vadud_oravurov

namespace vadud_oravurov::services {

// The field report workflow of one open project: the supported crops and languages, the report
// request built from the selected layer, the stored report and the three report dialogs.
class VadudOravurovService : public QObject {
    Q_OBJECT
    QML_NAMED_ELEMENT(VadudOravurovService)
    QML_UNCREATABLE("Only creatable in c++")
public:
    explicit VadudOravurovService(std::weak_ptr<Project> project, QObject* parent = nullptr);
    ~VadudOravurovService() override;

    QStringList supportedCrops() const;

    void requestSupportedCrops();
    void generateReport(const QString& crop, const QDate& plantingDate, const QDate& acquisitionDate, bool irrigated);
    void showSettingsDialog();
    void showOtherCropDialog();
    void showReportDialog();
    void removeReport(const QUuid& layerId);

    // The names the workspace's state controller and dialogs use.
    void showReportSettings() { requestSupportedCrops(); }
    void goToSettings() { showSettingsDialog(); }
    void showOtherCrop() { showOtherCropDialog(); }
    void showReportData() { showReportDialog(); }

signals:
    void cropsAvailable();
    void reportAvailable();
    void reportRemoved();

private:
    // The histogram part of a request: at most ten buckets with their midpoints and colours.
    struct HistogramSummary {
        double minimum = 0.0;
        double maximum = 0.0;
        double average = 0.0;
        QList<data::storage::HistogramBucket> buckets;
    };

    // The layer statistics' answer as the report task waits for it: filled on the GUI thread,
    // read by the task, which never calls into the GUI thread (that thread may be waiting for the
    // task while it replaces the workflow).
    struct StatisticsWait {
        QMutex mutex;
        bool ready = false;
        std::optional<double> area;
        bool waiting = true;
        std::function<bool(float)> progress;
    };

    // What a report request takes of the selected layer, read on the GUI thread.
    struct LayerSnapshot {
        QUuid id;
        QString name;
        QGeoRectangle bounds;
        bool imageLayer = false;
        QString indexKind;
        QString colorScheme;
        HistogramSummary histogram;
        QPointer<LayerAsyncStatistics> statistics;
        QPointer<ImageLayer> image;
        std::shared_ptr<StatisticsWait> statisticsWait;
    };

    // Tests check the histogram summary, the locale rule and the locales received.
    friend struct VadudOravurovServiceTestAccess;
    QStringList supportedLocales() const;
    // The ten (or fewer) buckets of a layer histogram, coloured by the colour map; counts are
    // clamped to 2^31 - 1 and summed in 64 bits; an empty histogram averages to 0.
    static HistogramSummary summarizeHistogram(const corv::image::Histogram<std::uint64_t>& histogram,
                                               application::LegendType legendType, ColorMapData* colorMap);
    // Bin counts merged into ten buckets (n > 10) or kept (n <= 10).
    static std::vector<std::uint64_t> mergeBins(const std::vector<std::uint64_t>& bins);
    // "en-us" for an imperial user when exactly two languages are offered, else "en".
    static QString reportLocale(const QStringList& locales, application::MeasurementSystem system);
    // The snapshot of a layer for a request (GUI thread).
    static LayerSnapshot snapshotOf(AbstractLayer* layer);
    // The request record of a snapshot and the user's choices (without the area).
    static data::storage::RequestData requestFor(const LayerSnapshot& layer, const QString& crop,
                                                 const QDate& plantingDate, const QDate& acquisitionDate,
                                                 bool irrigated, const QString& locale, const QUuid& userId);
    std::shared_ptr<Project> lockProject() const;
    void showDialog(application::OverlayControllerDialog dialog);
    void replaceWorkflow(Workflow* workflow);
    void getSupportedLocales(WorkflowTask& task);
    void getSupportedCrops(WorkflowTask& task);
    using ListCall = void (api::VadudOravurovAPI::*)(QObject*, std::function<void(cloud::GenericStatus, QStringList)>);
    // Runs one list call in a task and keeps its answer in target.
    void fetchList(WorkflowTask& task, ListCall call, QStringList& target, const char* failure);
    void getReport(WorkflowTask& task, const LayerSnapshot& layer, const QString& crop, const QDate& plantingDate,
                   const QDate& acquisitionDate, bool irrigated, const QStringList& locales,
                   application::MeasurementSystem system, const QUuid& userId);
    void onCropsWorkflowFinished();
    void onReportWorkflowFinished();

    api::VadudOravurovAPI* m_api = nullptr;
    VadudOravurovAuthenticationProvider* m_provider = nullptr;
    std::weak_ptr<Project> m_project;
    mutable QMutex m_mutex;
    QStringList m_crops;
    QStringList m_locales;
    std::shared_ptr<data::storage::VadudOravurov> m_lastReport;
    Workflow* m_workflow = nullptr;
};

} // namespace vadud_oravurov::services
