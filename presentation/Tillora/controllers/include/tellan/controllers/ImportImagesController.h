#pragma once

#include "common/enums/ApplicationEnums.h"
#include "import/ImportGeoTiffBackend.h"
#include "import/ProcessingService.h"

#include <QList>
#include <QObject>
#include <QPointer>
#include <QStringList>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace tellan::controllers {

// Behind the "Import files" sidebar: file-dialog name filters per import mode, the scan of drone
// images or folders through the project's processing service, and the import of one GeoTIFF as
// a layer, asking the page for the layer type when the file does not tell it.
class ImportImagesController : public QObject {
    Q_OBJECT
    QML_ELEMENT
    Q_PROPERTY(ProcessingService* processingService READ processingService WRITE setProcessingService NOTIFY
                   processingServiceChanged)
public:
    explicit ImportImagesController(QObject* parent = nullptr);
    ~ImportImagesController() override;

    ProcessingService* processingService() const { return m_processingService; }
    void setProcessingService(ProcessingService* service);

    Q_INVOKABLE void import(application::ImportImagesMode mode, const QList<QUrl>& urls);
    Q_INVOKABLE QStringList getNameFilters(application::ImportImagesMode mode) const;
    Q_INVOKABLE void setLayerTypeCancelled();
    Q_INVOKABLE void importGeoTiff(const QUrl& fileUrl,
                                   application::LayerCreationType creationType = application::LayerCreationType::UNKNOWN,
                                   application::ImageLayerType type = application::ImageLayerType::INVALID);

signals:
    void processingServiceChanged();
    void askToSetLayerType();

private:
    friend struct ImportImagesControllerProbe;
    void release();

    QPointer<ProcessingService> m_processingService;
    std::unique_ptr<ImportGeoTiffBackend> m_import;
};

} // namespace tellan::controllers
