#pragma once

// QML declarations of the export classes that many screens share: the export value sets as the
// namespace "Exports", the histogram legend and its data, and the user's report contact details.

#include "export/ExportEnums.h"
#include "export/HistogramLegendItem.h"
#include "export/controllers/UserStaticDataController.h"
#include "kwimage/HistogramLegendData.h"

#include <QObject>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

struct ExportsNamespace {
    static inline const QMetaObject& staticMetaObject = application::exports::staticMetaObject;
};

// Declared after the module's classes: the namespaces register last, in the order of their names.
namespace registeredNamespaces {
namespace ApplicationExports {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(ExportsNamespace)
QML_NAMED_ELEMENT(Exports)
} // namespace ApplicationExports
} // namespace registeredNamespaces

struct HistogramLegendItemForeign {
    Q_GADGET
    QML_FOREIGN(HistogramLegendItem)
    QML_NAMED_ELEMENT(HistogramLegend)
};

// The histogram behind a legend: a property type of the legends and the index calculator.
struct HistogramLegendDataForeign {
    Q_GADGET
    QML_FOREIGN(HistogramLegendData)
    QML_ANONYMOUS
};

struct UserStaticDataControllerForeign {
    Q_GADGET
    QML_FOREIGN(UserStaticDataController)
    QML_NAMED_ELEMENT(UserStaticDataController)
};

struct UserContactDetailsForeign {
    Q_GADGET
    QML_FOREIGN(UserContactDetails)
    QML_NAMED_ELEMENT(UserContactDetails)
    QML_UNCREATABLE("Only creatable in c++")
};
