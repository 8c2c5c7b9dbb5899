#pragma once

#include "kwsatellite/api/Records.h"
#include "kwsatellite/helpers/TemporaryFolder.h"

#include "common/enums/ApplicationEnums.h"

#include <QDateTime>
#include <QJsonObject>
#include <QObject>
#include <QString>
#include <QUuid>

#include <functional>
#include <memory>
#include <vector>

class WorkflowsManager;
class WorkflowTask;

namespace kwsatellite {

// One adapted raster ready for import.
struct AdaptedProviderItem {
    QString filePath;
    QString auxXml;
    QDateTime captureDate;
    application::ImageLayerType layerType = application::ImageLayerType::ORTHOMOSAIC;
    QUuid orderItemId;
    QString orderName;
    QJsonObject satelliteOptions;
};

// Turns a provider's downloaded files into what the program expects (alpha band, trimming to
// the area, NDVI, side-file text), per provider.
class OrderItemAdapterBase {
public:
    using OrderCompletion = std::function<void(bool, std::vector<AdaptedProviderItem>)>;
    using PreviewCompletion = std::function<void(bool, api::SearchResultItemPtr, api::DataType)>;

    virtual ~OrderItemAdapterBase() = default;
    virtual void adaptOrder(const api::OrderItemPtr& item, QObject* context, OrderCompletion completion) = 0;
    virtual void adaptPreview(const api::SearchResultItemPtr& item, api::DataType dataType, QObject* context,
                              PreviewCompletion completion) = 0;
};

// Standard resolution: the service's files pass through with their side-file text.
class SentinelProviderItemAdapter : public OrderItemAdapterBase {
public:
    void adaptOrder(const api::OrderItemPtr& item, QObject* context, OrderCompletion completion) override;
    void adaptPreview(const api::SearchResultItemPtr& item, api::DataType dataType, QObject* context,
                      PreviewCompletion completion) override;
};

// High resolution: alpha band, trimming to the ordered area and NDVI, in a background workflow.
class MaxarProviderItemAdapter : public OrderItemAdapterBase {
public:
    MaxarProviderItemAdapter();
    ~MaxarProviderItemAdapter() override;
    void adaptOrder(const api::OrderItemPtr& item, QObject* context, OrderCompletion completion) override;
    void adaptPreview(const api::SearchResultItemPtr& item, api::DataType dataType, QObject* context,
                      PreviewCompletion completion) override;

private:
    friend struct MaxarAdapterTestAccess;
    // Where the NDVI file goes; the satellite service's temporary folder unless set (set empty:
    // none, and the adaptation fails).
    void setTemporaryFolder(const QString& folder) { m_folder.set(folder); }

    bool adaptImageryTask(WorkflowTask& task, const api::OrderItemPtr& item);
    bool trimImageryTask(WorkflowTask& task, const api::OrderItemPtr& item);
    bool generateNdviTask(WorkflowTask& task, const api::OrderItemPtr& item);
    static bool addPreviewAlphaTask(WorkflowTask& task, const api::SearchResultItemPtr& item);

    std::unique_ptr<WorkflowsManager> m_workflows;
    helpers::TemporaryFolder m_folder;
};

// The adapter of a provider number (0 Sentinel, 1 Maxar); empty for any other.
std::shared_ptr<OrderItemAdapterBase> createProviderItemAdapter(int provider);

// Copies the first 3 (`isRgb`) or 4 bands of a GeoTIFF and adds an alpha band that is 0 where the
// first band is 0 and opaque elsewhere: 255 in 8-bit and float files, the top of the range in
// wider integer files (65535 in 16-bit); tiled, LZW, BigTIFF. A partly written copy stays on disk.
bool createCopyWithAlphaBand(const QString& sourcePath, const QString& destinationPath, bool isRgb);
// Puts the processed file in the target's place in one rename; the target stays as it was when
// that fails.
bool replaceWithProcessedFile(const QString& processedPath, const QString& targetPath);

} // namespace kwsatellite
