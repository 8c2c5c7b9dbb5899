#pragma once

#include "export/ExportEnums.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace exportUI::utils {

// The choices of the layer export's settings dialog: what to write, overviews and scale. Made by
// the layer export controller only; each change is announced by its own signal and by `changed`.
class ExportLayersExtraOptions : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_UNCREATABLE("Only creatable in c++")
    Q_PROPERTY(application::exports::LayerExportType exportType READ exportType WRITE setExportType NOTIFY
                   exportTypeChanged)
    Q_PROPERTY(application::exports::OverviewsType overviewsType READ overviewsType WRITE setOverviewsType NOTIFY
                   overviewsTypeChanged)
    Q_PROPERTY(application::exports::ImageScale scaleType READ scaleType WRITE setScaleType NOTIFY scaleTypeChanged)
public:
    explicit ExportLayersExtraOptions(QObject* parent = nullptr) : QObject(parent) {}

    application::exports::LayerExportType exportType() const { return type; }
    application::exports::OverviewsType overviewsType() const { return overviews; }
    application::exports::ImageScale scaleType() const { return scale; }
    void setExportType(application::exports::LayerExportType value);
    void setOverviewsType(application::exports::OverviewsType value);
    void setScaleType(application::exports::ImageScale value);

signals:
    void exportTypeChanged();
    void overviewsTypeChanged();
    void scaleTypeChanged();
    void changed();

private:
    application::exports::LayerExportType type = application::exports::LayerExportType::RGB;
    application::exports::OverviewsType overviews = application::exports::OverviewsType::NONE;
    application::exports::ImageScale scale = application::exports::ImageScale::SCALE_25;
};

} // namespace exportUI::utils
