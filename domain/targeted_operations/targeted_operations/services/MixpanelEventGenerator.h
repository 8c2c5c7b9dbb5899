#pragma once

#include "common/enums/ApplicationEnums.h"
#include "targeted_operations/TOpsCommon.h"

#include <QObject>
#include <QPointer>
#include <QString>
#include <QUuid>

#include <memory>

class OperationLayer;

namespace tops::services {

class TOperationBackend;

struct ZonationParameters;

// What the creation of an operation layer reports, in this order: the filling type, the number of
// checked annotations, the grid setup time and the creation's zonation parameters (read for the
// zonation filling only).
struct CreationSummary {
    int fillingType = 0;
    int checkedAnnotations = 0;
    double gridSetupSeconds = 0.0;
    const ZonationParameters* zonation = nullptr;
};

// What an export of a prescription reports.
struct OperationExportSummary {
    tops::common::ExportTarget target = tops::common::ExportTarget::GENERIC;
    tops::common::ExportFormat format = tops::common::ExportFormat::SHAPEFILE;
    bool zeroRateZone = false;
    tops::common::PrescriptionUnit prescriptionUnit = tops::common::PrescriptionUnit::VOLUME;
    int prescriptionRatesCount = 0;
    double totalArea = 0.0;   // square metres
    double totalAmount = 0.0; // base quantity
    double meanRate = 0.0;    // per square metre
    application::ColorMode colorset = application::ColorMode::INVALID;
    application::Result result = application::Result::SUCCESS;
};

// Usage events of targeted operations for one operation layer: the editing generator records
// which tools were used and reports that when it goes; the creation and export generators report
// at once. Without a selected operation layer nothing is reported.
class MixpanelEventGenerator : public QObject {
    Q_OBJECT
public:
    explicit MixpanelEventGenerator(TOperationBackend* backend);
    MixpanelEventGenerator(TOperationBackend* backend, const OperationExportSummary& summary);
    MixpanelEventGenerator(TOperationBackend* backend, const CreationSummary& summary);
    ~MixpanelEventGenerator() override;

private:
    struct Usage {
        bool brush = false;
        bool brushEmpty = false;
        bool fill = false;
        bool fillEmpty = false;
        bool emptyFillWith = false;
        bool undo = false;
        bool clearAll = false;
        bool boundariesModified = false;
        bool obstaclesModified = false;
        application::ColorMode colorMode = application::ColorMode::INVALID;
    };

    void findLayer();
    Usage& usage();
    void onAnnotationAboutToBeSaved();
    double cellSize() const;
    double boundaryAreaHectares() const;
    bool obstaclesPresent() const;
    QString baseLayerType() const;
    double baseLayerPixelSize() const;
    QString layerIdText() const;

    QPointer<TOperationBackend> m_backend;
    QPointer<OperationLayer> m_layer;
    QUuid m_layerId;
    std::unique_ptr<Usage> m_usage;
};

} // namespace tops::services
