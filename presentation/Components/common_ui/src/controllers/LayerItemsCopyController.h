#pragma once

#include "LayerSelector.h"
#include "kwproject/models/VisualGeometryTypes.h"
#include "kwproject/services/LayerItemCopyBackend.h"

#include <QObject>
#include <QPointer>
#include <QQmlParserStatus>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <memory>

namespace commonUI::controllers {

// The base of the copy dialogs' controllers: owns the copy back end and, through its QML
// extension, the checkable list of image layers to copy to; copies, converts and duplicates the
// items of one kind.
class LayerItemsCopyController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    QML_EXTENDED(commonUI::utils::LayerSelector)
    Q_PROPERTY(bool copyToAnnotationsEnabled READ copyToAnnotationsEnabled NOTIFY copyToAnnotationsEnabledChanged)
public:
    using Kind = geometry::VisualGeometryType;

    explicit LayerItemsCopyController(QObject* parent = nullptr);
    ~LayerItemsCopyController() override;

    bool copyToAnnotationsEnabled() const { return m_copyToAnnotationsEnabled; }
    LayerItemCopyBackend* backend() const { return m_backend.get(); }

    void classBegin() override;
    void componentComplete() override {}

    void convertItem(const QUuid& id, Kind from, Kind to);
    void copyItem(const QUuid& id, Kind kind);
    void convertAllItems(Kind from, Kind to);
    void copyItemToCheckedLayers(const QUuid& id, Kind kind);
    void copyAllItemsToCheckedLayers(Kind kind);
    // The names the copy controllers of the workspace use for the two above.
    void convertAll(Kind from, Kind to) { convertAllItems(from, to); }
    void copyAllToCheckedLayers(Kind kind) { copyAllItemsToCheckedLayers(kind); }

    // Whether the open project has an image layer with data to copy annotations to; the
    // constructor asks once.
    void updateCopyOptions();

signals:
    void backendChanged();
    void copyToAnnotationsEnabledChanged();

private:
    // The tests attach the selector that QML would make as the extension.
    friend struct LayerItemsCopyControllerTestAccess;
    // Stores the selector, limits it to the image layers and connects it to the project.
    void setLayerSelector(commonUI::utils::LayerSelector* selector);
    commonUI::utils::LayerSelector* layerSelector() const { return m_selector; }

    std::unique_ptr<LayerItemCopyBackend> m_backend;
    QPointer<commonUI::utils::LayerSelector> m_selector;
    bool m_copyToAnnotationsEnabled = false;
};

} // namespace commonUI::controllers
