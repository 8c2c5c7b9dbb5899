#pragma once

#include "LayerSelector.h"
#include "common/enums/ApplicationEnums.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QUrl>
#include <QtQml/qqmlregistration.h>

#include <atomic>
#include <memory>

class Workflow;

namespace exportUI::controllers {

// The statistics export screen's controller: for the checked surface-model and index layers, one
// file of annotation statistics per layer with annotations and "layer-statistics.csv" with a row
// per layer, in a folder named after the project, written by one cancellable workflow task. A
// cancelled export removes its files (and the folder when nothing else is left in it).
class CsvController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    QML_NAMED_ELEMENT(ExportCsvController)
    QML_EXTENDED(commonUI::utils::LayerSelector)
    Q_INTERFACES(QQmlParserStatus)
public:
    explicit CsvController(QObject* parent = nullptr);
    ~CsvController() override;

    void classBegin() override;
    void componentComplete() override {}

    Q_INVOKABLE void doExport(const QUrl& destinationPath, const QString& decimalSeparator);

private:
    friend struct CsvControllerTestAccess; // tests reach the layer selector and the export's workflow

    void setLayerSelector(commonUI::utils::LayerSelector* selector);
    void onExportFinished();

    QPointer<commonUI::utils::LayerSelector> layerSelector;
    std::unique_ptr<Workflow> workflow;
    QString exportFolder;
    // The files the running or last export wrote; read on this thread after its end.
    std::shared_ptr<QStringList> writtenFiles;
    // How the running or last export's files turned out (SUCCESS when all were written).
    std::shared_ptr<std::atomic<application::Result>> filesStatus;
};

} // namespace exportUI::controllers
