#pragma once

#include "LayerSelector.h"
#include "kwproject/models/VisualGeometryTypes.h"

#include <QObject>
#include <QQmlParserStatus>
#include <QUuid>
#include <QtQml/qqmlregistration.h>

#include <memory>

class LayerItemCopyBackend;

namespace commonUI::controllers {

// The common base of the controllers behind the copy and convert actions of the annotation,
// boundary and targeted-operation boundary lists. It owns the copy back end and carries a layer
// selector of image layers as its QML extension, from which the user picks the layers that
// receive copies as annotations.
class LayerItemsCopyController : public QObject, public QQmlParserStatus {
    Q_OBJECT
    Q_INTERFACES(QQmlParserStatus)
    QML_ANONYMOUS
    QML_EXTENDED(commonUI::utils::LayerSelector)
    Q_PROPERTY(bool copyToAnnotationsEnabled READ copyToAnnotationsEnabled NOTIFY copyToAnnotationsEnabledChanged)
public:
    explicit LayerItemsCopyController(QObject* parent = nullptr);
    ~LayerItemsCopyController() override;

    bool copyToAnnotationsEnabled() const { return copyEnabled; }
    LayerItemCopyBackend* backend() const { return copyBackend.get(); }
    commonUI::utils::LayerSelector* layerSelector() const { return selector; }

    void classBegin() override;
    void componentComplete() override {}

    // For the subclasses: one call of the back end each.
    void convertItem(const QUuid& id, geometry::VisualGeometryType sourceType, geometry::VisualGeometryType targetType);
    void copyItem(const QUuid& id, geometry::VisualGeometryType type);
    void convertAllItems(geometry::VisualGeometryType sourceType, geometry::VisualGeometryType targetType);
    void copyItemToCheckedLayers(const QUuid& id, geometry::VisualGeometryType type);
    void copyAllItemsToCheckedLayers(geometry::VisualGeometryType type);
    // Whether the open project has an image layer with data to copy annotations to.
    void updateCopyOptions();
    // The selector to take checked layers from (the QML extension; tests set one).
    void setLayerSelector(commonUI::utils::LayerSelector* value);

signals:
    void backendChanged();
    void copyToAnnotationsEnabledChanged();

private:
    std::unique_ptr<LayerItemCopyBackend> copyBackend;
    commonUI::utils::LayerSelector* selector = nullptr;
    bool copyEnabled = false;
};

} // namespace commonUI::controllers
