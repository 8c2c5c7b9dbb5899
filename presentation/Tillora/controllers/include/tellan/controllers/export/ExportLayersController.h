#pragma once

#include "LayerSelector.h"
#include "export/layers/ExportLayersBackend.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

class ExportLayersBackend;
class FileSizeEstimator;

namespace exportUI::utils {
class ExportLayersExtraOptions;
}

namespace tellan::controllers {

// The layer export screen's controller: keeps an approximate total size of the checked image
// layers for the chosen options, asks for the satellite usage terms when needed and hands the
// export to a new back end.
class ExportLayersController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_ELEMENT
    QML_EXTENDED(commonUI::utils::LayerSelector)
    Q_INTERFACES(QQmlParserStatus)
    Q_MOC_INCLUDE("ExportLayersExtraOptions.h")
    Q_PROPERTY(qint64 estimatedFileSize READ estimatedFileSize NOTIFY estimatedFileSizeChanged)
    Q_PROPERTY(exportUI::utils::ExportLayersExtraOptions* options READ options WRITE setOptions NOTIFY optionsChanged)
public:
    explicit ExportLayersController(QObject* parent = nullptr);
    ~ExportLayersController() override;

    void classBegin() override;
    void componentComplete() override {}

    qint64 estimatedFileSize() const { return m_estimatedFileSize; }
    exportUI::utils::ExportLayersExtraOptions* options() const { return m_options; }
    void setOptions(exportUI::utils::ExportLayersExtraOptions* value);

    Q_INVOKABLE void showTermsAndExport(const QUrl& destinationPath);

signals:
    void estimatedFileSizeChanged();
    void optionsChanged();

private slots:
    void updateEstimatedFileSize();

private:
    friend struct ExportLayersControllerProbe;
    void setLayerSelector(commonUI::utils::LayerSelector* selector);
    void startExport(const QUrl& destinationPath);

    QPointer<commonUI::utils::LayerSelector> layerSelector;
    qint64 m_estimatedFileSize = 0;
    exportUI::utils::ExportLayersExtraOptions* m_options = nullptr;
    // The options made by the constructor: the estimate follows these.
    exportUI::utils::ExportLayersExtraOptions* m_ownOptions = nullptr;
    FileSizeEstimator* estimator = nullptr;
    QPointer<ExportLayersBackend> backend;
};

} // namespace tellan::controllers
