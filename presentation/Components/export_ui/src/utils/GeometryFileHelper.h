#pragma once

#include "core/FileExtensionHelper.h"
#include "export/ExportEnums.h"

#include <QObject>
#include <QtQml/qqmlregistration.h>

namespace exportUI::utils {

// Tells the save-file dialogs of the geometry exports which file kind (name filter, default
// suffix) a geometry format writes. One instance per QML engine.
class GeometryFileHelper : public QObject {
    Q_OBJECT
    QML_ELEMENT
    QML_SINGLETON
public:
    explicit GeometryFileHelper(QObject* parent = nullptr) : QObject(parent) {}

    Q_INVOKABLE FileExtensionHelper::Extension geometryFormatToExtension(application::exports::GeometryFormat format,
                                                                        bool zipped = true) const;
};

} // namespace exportUI::utils
