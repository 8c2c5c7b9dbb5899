#pragma once

// QML declarations of the classes that many screens share, made here on their owners' behalf:
// one foreign declaration per class or namespace. Each owner of a later class adds its own.

#include "core/BusyStateController.h"
#include "core/FileExtensionHelper.h"
#include "core/NotificationTypes.h"
#include "core/NotificationWindowBackend.h"
#include "core/ProgressBackend.h"
#include "core/StatusMessageService.h"
#include "import/CaptureEventCircleRenderBackend.h"
#include "import/ProcessImagesBackend.h"
#include "import/ProcessImagesModel.h"
#include "import/ProcessingService.h"
#include "import/ProcessingSettings.h"
#include "import/ScanImagesBackend.h"
#include "import/ScanImagesSummary.h"
#include "import/ScanImagesSummaryModel.h"
#include "localization/CommonStrings.h"
#include "localization/Language.h"
#include "localization/LanguageModel.h"
#include "localization/LocalizationService.h"
#include "localization/TerritoryModel.h"
#include "kwproject/entities/AbstractProject.h"
#include "kwproject/helpers/MeasurementSystemHelper.h"
#include "kwproject/helpers/QmlMisc.h"
#include "kwproject/helpers/VisualGeometryTypeHelper.h"
#include "kwproject/models/ListModels.h"
#include "kwproject/services/MapImageUpdateService.h"
#include "kwproject/models/ThirdPartyLicenseModel.h"
#include "kwproject/services/SidebarControllers.h"

#include <QObject>
#include <QtQml/qqml.h>
#include <QtQml/qqmlregistration.h>

struct NotificationWindowBackendForeign {
    Q_GADGET
    QML_FOREIGN(NotificationWindowBackend)
    QML_ANONYMOUS
};

struct ProgressBackendForeign {
    Q_GADGET
    QML_FOREIGN(ProgressBackend)
    QML_ANONYMOUS
};

struct BusyStateControllerForeign {
    Q_GADGET
    QML_FOREIGN(BusyStateController)
    QML_ANONYMOUS
};

struct StatusMessageWindowBackendForeign {
    Q_GADGET
    QML_FOREIGN(StatusMessageWindowBackend)
    QML_ANONYMOUS
};

struct LanguageModelForeign {
    Q_GADGET
    QML_FOREIGN(LanguageModel)
    QML_ANONYMOUS
};

struct TerritoryModelForeign {
    Q_GADGET
    QML_FOREIGN(TerritoryModel)
    QML_ANONYMOUS
};

// The id, name and description that projects and dashboard entries share.
struct AbstractNamedItemForeign {
    Q_GADGET
    QML_FOREIGN(AbstractNamedItem)
    QML_NAMED_ELEMENT(NamedItem)
    QML_UNCREATABLE("Only creatable in c++")
};

struct LocalizationServiceForeign {
    Q_GADGET
    QML_FOREIGN(LocalizationService)
    QML_NAMED_ELEMENT(LocalizationService)
    QML_UNCREATABLE("Only creatable in c++")
};

struct FileExtensionHelperForeign {
    Q_GADGET
    QML_FOREIGN(FileExtensionHelper)
    QML_NAMED_ELEMENT(FileExtensionHelper)
    QML_SINGLETON
};

struct ButtonTextsForeign {
    Q_GADGET
    QML_FOREIGN(commonStrings::ButtonTexts)
    QML_NAMED_ELEMENT(ButtonTexts)
    QML_SINGLETON
    QML_UNCREATABLE("Class only exposes constants to QML.")
};

struct CompositeLabelsForeign {
    Q_GADGET
    QML_FOREIGN(commonStrings::CompositeLabels)
    QML_NAMED_ELEMENT(CompositeLabels)
    QML_SINGLETON
    QML_UNCREATABLE("Class only exposes constants to QML.")
};

struct FileDialogTextsForeign {
    Q_GADGET
    QML_FOREIGN(commonStrings::FileDialogTexts)
    QML_NAMED_ELEMENT(FileDialogTexts)
    QML_SINGLETON
    QML_UNCREATABLE("Class only exposes constants to QML.")
};

struct HeaderTextsForeign {
    Q_GADGET
    QML_FOREIGN(commonStrings::HeaderTexts)
    QML_NAMED_ELEMENT(HeaderTexts)
    QML_SINGLETON
    QML_UNCREATABLE("Class only exposes constants to QML.")
};

struct KeyboardKeyExplanationLabelsForeign {
    Q_GADGET
    QML_FOREIGN(commonStrings::KeyboardKeyExplanationLabels)
    QML_NAMED_ELEMENT(KeyboardKeyExplanationLabels)
    QML_SINGLETON
    QML_UNCREATABLE("Class only exposes constants to QML.")
};

struct KeyboardShortcutLabelsForeign {
    Q_GADGET
    QML_FOREIGN(commonStrings::KeyboardShortcutLabels)
    QML_NAMED_ELEMENT(KeyboardShortcutLabels)
    QML_SINGLETON
    QML_UNCREATABLE("Class only exposes constants to QML.")
};

struct LayerTypeTextsForeign {
    Q_GADGET
    QML_FOREIGN(commonStrings::LayerTypeTexts)
    QML_NAMED_ELEMENT(LayerTypeTexts)
    QML_SINGLETON
    QML_UNCREATABLE("Class only exposes constants to QML.")
};

struct LinkTextsForeign {
    Q_GADGET
    QML_FOREIGN(commonStrings::LinkTexts)
    QML_NAMED_ELEMENT(LinkTexts)
    QML_SINGLETON
    QML_UNCREATABLE("Class only exposes constants to QML.")
};

struct ListLabelsForeign {
    Q_GADGET
    QML_FOREIGN(commonStrings::ListLabels)
    QML_NAMED_ELEMENT(ListLabels)
    QML_SINGLETON
    QML_UNCREATABLE("Class only exposes constants to QML.")
};

struct MiscTextsForeign {
    Q_GADGET
    QML_FOREIGN(commonStrings::MiscTexts)
    QML_NAMED_ELEMENT(MiscTexts)
    QML_SINGLETON
    QML_UNCREATABLE("Class only exposes constants to QML.")
};

struct SatelliteLabelsForeign {
    Q_GADGET
    QML_FOREIGN(commonStrings::SatelliteLabels)
    QML_NAMED_ELEMENT(SatelliteLabels)
    QML_SINGLETON
    QML_UNCREATABLE("Class only exposes constants to QML.")
};

struct SliderLabelsForeign {
    Q_GADGET
    QML_FOREIGN(commonStrings::SliderLabels)
    QML_NAMED_ELEMENT(SliderLabels)
    QML_SINGLETON
    QML_UNCREATABLE("Class only exposes constants to QML.")
};

struct SpatialEntityTextsForeign {
    Q_GADGET
    QML_FOREIGN(commonStrings::SpatialEntityTexts)
    QML_NAMED_ELEMENT(SpatialEntityTexts)
    QML_SINGLETON
    QML_UNCREATABLE("Class only exposes constants to QML.")
};

struct ToggleSwitchLabelsForeign {
    Q_GADGET
    QML_FOREIGN(commonStrings::ToggleSwitchLabels)
    QML_NAMED_ELEMENT(ToggleSwitchLabels)
    QML_SINGLETON
    QML_UNCREATABLE("Class only exposes constants to QML.")
};

struct ValueLabelsForeign {
    Q_GADGET
    QML_FOREIGN(commonStrings::ValueLabels)
    QML_NAMED_ELEMENT(ValueLabels)
    QML_SINGLETON
    QML_UNCREATABLE("Class only exposes constants to QML.")
};

// Stand-ins that carry a namespace's meta-object under a type name: this Qt's type registration
// names the foreign namespace as a type.
struct LocalizationNamespace {
    static inline const QMetaObject& staticMetaObject = localization::staticMetaObject;
};
struct NotificationNamespace {
    static inline const QMetaObject& staticMetaObject = notification::staticMetaObject;
};
struct StatusMessageNamespace {
    static inline const QMetaObject& staticMetaObject = statusMessage::staticMetaObject;
};
struct ScanImagesNamespace {
    static inline const QMetaObject& staticMetaObject = scanImages::staticMetaObject;
};

// Declared after the module's classes: the namespaces register last, in the order of their names.
namespace registeredNamespaces {
namespace Localization {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(LocalizationNamespace)
// QML type names begin with a capital letter: a lower-case name cannot be registered.
QML_NAMED_ELEMENT(Localization)
} // namespace Localization
} // namespace registeredNamespaces

namespace registeredNamespaces {
namespace Notification {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(NotificationNamespace)
QML_NAMED_ELEMENT(Notification)
} // namespace Notification
} // namespace registeredNamespaces

namespace registeredNamespaces {
namespace StatusMessage {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(StatusMessageNamespace)
QML_NAMED_ELEMENT(StatusMessage)
} // namespace StatusMessage
} // namespace registeredNamespaces

// The classes of image import and processing: only the application creates them; QML reads their
// properties and enumerations (ProcessingSettings.FAST, ScanImagesSummaryModel.TEXT, ...).
struct ProcessingServiceForeign {
    Q_GADGET
    QML_FOREIGN(ProcessingService)
    QML_NAMED_ELEMENT(ProcessingService)
    QML_UNCREATABLE("Only creatable in c++")
};

struct ProcessingSettingsForeign {
    Q_GADGET
    QML_FOREIGN(ProcessingSettings)
    QML_NAMED_ELEMENT(ProcessingSettings)
    QML_UNCREATABLE("Only creatable in c++")
};

struct ScanImagesBackendForeign {
    Q_GADGET
    QML_FOREIGN(ScanImagesBackend)
    QML_NAMED_ELEMENT(ScanImagesBackend)
    QML_UNCREATABLE("Only creatable in c++")
};

struct ScanImagesSummaryForeign {
    Q_GADGET
    QML_FOREIGN(ScanImagesSummary)
    QML_NAMED_ELEMENT(ScanImagesSummary)
    QML_UNCREATABLE("Only creatable in c++")
};

struct ScanImagesSummaryModelForeign {
    Q_GADGET
    QML_FOREIGN(ScanImagesSummaryModel)
    QML_NAMED_ELEMENT(ScanImagesSummaryModel)
    QML_UNCREATABLE("Only creatable in c++")
};

struct ProcessImagesBackendForeign {
    Q_GADGET
    QML_FOREIGN(ProcessImagesBackend)
    QML_NAMED_ELEMENT(ProcessImagesBackend)
    QML_UNCREATABLE("Only creatable in c++")
};

struct ProcessImagesModelForeign {
    Q_GADGET
    QML_FOREIGN(ProcessImagesModel)
    QML_NAMED_ELEMENT(ProcessImagesModel)
    QML_UNCREATABLE("Only creatable in c++")
};

struct CaptureEventCircleRenderBackendForeign {
    Q_GADGET
    QML_FOREIGN(CaptureEventCircleRenderBackend)
    QML_NAMED_ELEMENT(CaptureEventCircleRenderBackend)
    QML_UNCREATABLE("Only creatable in c++")
};

// The kinds of scanned image files (ScanImages.ScannedImageType.TIF, ...).
namespace registeredNamespaces {
namespace ScanImages {
Q_NAMESPACE
QML_FOREIGN_NAMESPACE(ScanImagesNamespace)
QML_NAMED_ELEMENT(ScanImages)
} // namespace ScanImages
} // namespace registeredNamespaces

// How each visual role is drawn on the map: fill and hole kinds and their textures.
struct VisualGeometryTypeHelperForeign {
    Q_GADGET
    QML_FOREIGN(VisualGeometryTypeHelper)
    QML_NAMED_ELEMENT(VisualGeometryTypeHelper)
    QML_SINGLETON
};

// The map-image updates of the workspace's map views (created in QML).
struct MapImageUpdateServiceForeign {
    Q_GADGET
    QML_FOREIGN(MapImageUpdateService)
    QML_NAMED_ELEMENT(MapImageUpdateService)
};

// The small helpers of QML screens, one instance per engine.
struct QmlMiscForeign {
    Q_GADGET
    QML_FOREIGN(QmlMisc)
    QML_NAMED_ELEMENT(Misc)
    QML_SINGLETON
};

// The check lists that the layer selector and the export controllers hand to QML.
struct CheckableItemModelForeign {
    Q_GADGET
    QML_FOREIGN(CheckableItemModel)
    QML_ANONYMOUS
};

struct MeasurementSystemHelperForeign {
    Q_GADGET
    QML_FOREIGN(MeasurementSystemHelper)
    QML_ANONYMOUS
};

struct LayerSettingsControllerForeign {
    Q_GADGET
    QML_FOREIGN(LayerSettingsController)
    QML_NAMED_ELEMENT(LayerSettingsController)
    QML_UNCREATABLE("Only creatable in c++")
};

struct ThirdPartyLicenseModelForeign {
    Q_GADGET
    QML_FOREIGN(ThirdPartyLicenseModel)
    QML_ANONYMOUS
};
