#pragma once

#include "common/enums/ApplicationEnums.h"
#include "core/NotificationTypes.h"
#include "mixpanel/MixpanelKeys.h"
#include "kwproject/helpers/LayerItemsFiles.h"
#include "kwproject/services/indexes/IndexCalculatorBackend.h"
#include "kwproject/services/indexes/IndexGeneratorBackend.h"
#include "qtgenerics/helpers/PendingFutures.h"

#include <QFuture>
#include <QList>
#include <QObject>
#include <QPointer>
#include <QtQml/qqmlregistration.h>

#include <memory>

class ImageLayer;
class Project;
struct DiskSpaceCheckResult;

// The index screens of the open project: owns the index generator while the project is in the
// index state and the custom index calculator from its opening until its index is applied; checks
// the disk space, runs the work in the background and turns results into project layers.
class IndexService : public QObject {
    Q_OBJECT
    QML_ANONYMOUS
    Q_PROPERTY(IndexGeneratorBackend* indexGeneratorBackend READ indexGeneratorBackend NOTIFY
                   indexGeneratorBackendChanged)
    Q_PROPERTY(IndexCalculatorBackend* indexCalculatorBackend READ indexCalculatorBackend NOTIFY
                   indexCalculatorBackendChanged)
public:
    IndexService();
    ~IndexService() override;

    IndexGeneratorBackend* indexGeneratorBackend() const { return generator; }
    IndexCalculatorBackend* indexCalculatorBackend() const { return calculator; }

signals:
    void indexGeneratorBackendChanged();
    void indexCalculatorBackendChanged();

public slots:
    void onProjectStateChanged(application::ProjectState oldState, application::ProjectState newState);
    void generateIndices();
    void setIndexGeneratorSelectedSourceLayer(int indexGeneratorBackendLayerIndex);
    void initIndexCalculatorBackend();
    void setIndexCalculatorSelectedSourceLayer(int indexCalculatorBackendLayerIndex);
    void previewCustomIndex();
    void applyCustomIndex();

private:
    friend struct IndexServiceTestAccess;

    // The bytes a job needs on the data volume for a source of `sourceBytes`.
    static qint64 neededBytes(qint64 sourceBytes);
    // Waits for the running work and hands its results over.
    void waitForWork();

    using LayersResult = GenericResult<QList<ImageLayer*>, application::Result>;
    using LayerResult = GenericResult<ImageLayer*, application::Result>;

    std::shared_ptr<Project> project() const;
    void generateIndicesImpl();
    void applyCustomIndexImpl();
    void setIndexGeneratorBackend(IndexGeneratorBackend* backend);
    void setIndexCalculatorBackend(IndexCalculatorBackend* backend);
    void createIndexGeneratorBackend();
    void onIndicesGenerated(LayersResult result);
    void onPreviewComputed(bool succeeded);
    void onCustomIndexSaved(LayerResult result);
    DiskSpaceCheckResult checkSpace(qint64 sourceBytes) const;
    // Runs the job when the data volume has room for a source of `sourceBytes`, else asks first.
    void runWhenSpaceAllows(qint64 sourceBytes, notification::Code question,
                            application::mixpanel::MixpanelEventType event,
                            application::mixpanel::MixpanelProperty warnedFlag, void (IndexService::*job)());
    qint64 sourceFileSize(const ImageLayer* layer) const;

    QPointer<IndexGeneratorBackend> generator;
    QPointer<IndexCalculatorBackend> calculator;
    // The calculator's previews and saves: several previews may run at once.
    qtgenerics::helpers::PendingFutures calculatorWork;
    QFuture<LayersResult> generation;
    QFuture<LayerResult> saving;
};
