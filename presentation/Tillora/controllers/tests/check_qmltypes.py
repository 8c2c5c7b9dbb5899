#!/usr/bin/env python3
"""Checks the module's generated type information against the module's registration table: every
entry is registered with its QML name, class, creatable flag and layer-list extension."""
import re
import sys

# The layer list that a type has through its base class, which the base's own module registers with
# that extension: the type declares no extension of its own.
BASE = "through the base"
# QML name: (class, creatable, extension); from the module's table.
TABLE = {
    "AnnotationCopyController": ("AnnotationCopyController", True, BASE),
    "BaseLayerHandler": ("BaseLayerHandler", False, None),
    "BasemapLayerBackend": ("basemap_layer::BasemapLayerBackend", False, None),
    "BasemapLayer": ("BasemapLayer", False, None),
    "ClientModel": ("myjohndeere::models::ClientModel", False, None),
    "CreateOperationBackend": ("tops::services::CreateOperationBackend", False, None),
    "ExportXYZController": ("ExportXYZController", True, "commonUI::utils::LayerSelector"),
    "FarmModel": ("myjohndeere::models::FarmModel", False, None),
    "VadudOravurovItem": ("vadud_oravurov::models::VadudOravurovItem", False, None),
    "VadudOravurovService": ("vadud_oravurov::services::VadudOravurovService", False, None),
    "FieldModel": ("myjohndeere::models::FieldModel", False, None),
    "HistogramLegendItemWithRates": ("HistogramLegendItemWithRates", True, None),
    "DidarAdarBackend": ("didar_adar::DidarAdarBackend", False, None),
    "MeasurementTOpsHelper": ("tops::helpers::MeasurementTOpsHelper", False, None),
    "OrganizationModel": ("myjohndeere::models::MyJohnDeerOrganizationModel", False, None),
    "OperationLayer": ("OperationLayer", False, None),
    "PlantCountingBackend": ("plant_counting::PlantCountingBackend", False, None),
    "DuzuzUvoCropOptionModel": ("plant_counting::DuzuzUvoCropOptionModel", True, None),
    "TOperationBackend": ("tops::services::TOperationBackend", False, None),
    "TOperationService": ("tops::services::TOperationService", False, None),
    "TOperationToolbarService": ("tops::services::TOperationToolbarService", False, None),
    "TopsGridRenderBackend": ("tops::services::TOpsGridRenderBackend", False, None),
    "UploadBoundaryItem": ("myjohndeere::entities::UploadBoundaryItem", False, None),
    "UploadLayer": ("myjohndeere::entities::UploadLayer", False, None),
    "UploadPrescriptionItem": ("myjohndeere::entities::UploadPrescriptionItem", False, None),
    "WeatherData": ("vadud_oravurov::models::WeatherData", False, None),
    "ZoneAreaCalculator": ("tops::helpers::ZoneAreaCalculator", True, None),
    "ZoneDataModel": ("tops::entities::ZoneDataModel", False, None),
    "ZonesGridImageManager": ("tops::services::ZonesGridImageManager", False, None),
    "ExportPdfController": ("application::exports::PdfController", True, BASE),
    "BasemapLayerController": ("tellan::controllers::BasemapLayerController", True, None),
    "BoundariesController": ("tellan::controllers::BoundariesController", True, None),
    "BoundariesObstaclesController": ("tellan::controllers::BoundariesObstaclesController", False, None),
    "BoundaryCopyController": ("tellan::controllers::BoundaryCopyController", True, BASE),
    "CreateOperationController": ("tellan::controllers::CreateOperationController", True, None),
    "DashboardController": ("tellan::controllers::DashboardController", True, None),
    "ExportBoundariesController": ("tellan::controllers::ExportBoundariesController", True, None),
    "ExportLayersController": ("tellan::controllers::ExportLayersController", True, "commonUI::utils::LayerSelector"),
    "ExportOperationController": ("tellan::controllers::ExportOperationController", True, None),
    "ExportTrimbleController": ("tellan::controllers::ExportTrimbleController", True, "commonUI::utils::LayerSelector"),
    "VadudOravurovOtherCropController": ("tellan::controllers::VadudOravurovOtherCropController", True, None),
    "VadudOravurovReportController": ("tellan::controllers::VadudOravurovReportController", True, None),
    "VadudOravurovSettingsController": ("tellan::controllers::VadudOravurovSettingsController", True, None),
    "VadudOravurovStateController": ("tellan::controllers::VadudOravurovStateController", True, None),
    "GeoCodingController": ("tellan::controllers::GeoCodingController", True, None),
    "ImportImagesController": ("tellan::controllers::ImportImagesController", True, None),
    "DidarAdarController": ("tellan::controllers::DidarAdarController", True, None),
    "MapMouseLocationIndicatorController": ("tellan::controllers::MapMouseLocationIndicatorController", True, None),
    "MultiStateController": ("tellan::controllers::MultiStateController", True, None),
    "MyJohnDeereController": ("tellan::controllers::MyJohnDeereController", True, None),
    "PlantCountingController": ("tellan::controllers::PlantCountingController", True, None),
    "DuzuzUvoCropSelectionController": ("tellan::controllers::DuzuzUvoCropSelectionController", False, None),
    "ProcessingOptionsController": ("tellan::controllers::ProcessingOptionsController", True, None),
    "ProjectLeftSidebarController": ("tellan::controllers::ProjectLeftSidebarController", True, None),
    "ProjectRightSidebarController": ("tellan::controllers::ProjectRightSidebarController", True, None),
    "ShareToCloudController": ("tellan::controllers::ShareToCloudController", True, None),
    "SidebarPageController": ("tellan::controllers::SidebarPageController", True, None),
    "ExportSnapshotController": ("tellan::controllers::SnapshotController", True, None),
    "TOpsAnnotationListController": ("tellan::controllers::TOpsAnnotationListController", True, None),
    "TrimChecker": ("tellan::controllers::TrimChecker", True, None),
    "TrimLayersController": ("tellan::controllers::TrimLayersController", True, None),
    "ZonationSettingsController": ("tellan::controllers::ZonationSettingsController", True, None),
    "TOpsBoundaryCopyController": ("tellan::controllers::targeted_operations::TOpsBoundaryCopyController", True, BASE),
    "TopsMouseArea": ("tellan::entities::TopsMouseArea", True, None),
    "ProjectsIOController": ("projectsIO::ProjectsIOController", True, None),
    # Value types: QML reads them and never creates them.
    "qmlCircleLabel": ("plant_counting::QmlCircleLabel", False, None),
    "qmlGridLabel": ("didar_adar::QmlGridLabel", False, None),
}
# Enumeration namespaces and their enumerations.
NAMESPACES = {
    "TOpsEnums": None, "MJDEnums": None, "PlantCountingEnum": ["PlantCountingState"],
    "Zonation": ["IndexCellMode", "BinGenerationMode"],
    "DidarAdarEnum": ["MagicToolExportType"],
    "MapMouse": ["SpectralBandsType"],
}


def components(text):
    """(name, exports, creatable, extension, enums) of each top-level component."""
    found = []
    for block in re.split(r"\n    Component \{", text)[1:]:
        name = re.search(r'\n        name: "([^"]+)"', block)
        exports = re.search(r'\n        exports: \[([^\]]*)\]', block)
        creatable = re.search(r'\n        isCreatable: (true|false)', block)
        extension = re.search(r'\n        extension: "([^"]+)"', block)
        enums = re.findall(r'\n        Enum \{\s*name: "([^"]+)"', block)
        found.append((name.group(1) if name else "",
                      re.findall(r'"com\.kwarel\.Tellan/([^ ]+) 1\.0"', exports.group(1)) if exports else [],
                      creatable is None or creatable.group(1) == "true", extension.group(1) if extension else None,
                      enums))
    return found


def main(path):
    text = open(path, encoding="utf-8").read()
    failures = []
    registered = set()
    for name, exports, creatable, extension, enums in components(text):
        for qml in exports:
            registered.add(qml)
            if qml in NAMESPACES:
                expected = NAMESPACES[qml]
                # A stand-in for a foreign namespace carries no enumerations in the type information
                # (the runtime registration has them: the module's QML test).
                if expected and (enums or not name.endswith("Namespace")) and sorted(enums) != sorted(expected):
                    failures.append(f"{qml}: enumerations {enums}, expected {expected}")
                if creatable:
                    failures.append(f"{qml}: an enumeration namespace must not be creatable")
                continue
            if qml not in TABLE:
                failures.append(f"{qml}: not in the module's table")
                continue
            cls, want_creatable, want_extension = TABLE[qml]
            if name != cls:
                failures.append(f"{qml}: class {name}, expected {cls}")
            if creatable != want_creatable:
                failures.append(f"{qml}: creatable {creatable}, expected {want_creatable}")
            if want_extension == BASE:
                if extension is not None:
                    failures.append(f"{qml}: extension {extension} of its own, expected it through the base")
            elif want_extension and extension != want_extension:
                failures.append(f"{qml}: extension {extension}, expected {want_extension}")
    # The base layer list model is registered without a QML name, so pages can use its members.
    anonymous = [c for c in components(text) if c[0] == "BaseLayerListModel"]
    if not anonymous or anonymous[0][1]:
        failures.append("BaseLayerListModel: not registered as an anonymous type")
    missing = sorted(set(TABLE) | set(NAMESPACES)) if not registered else sorted((set(TABLE) | set(NAMESPACES)) - registered)
    print(f"{len(registered) + len(anonymous)} of {len(TABLE) + len(NAMESPACES) + 1} entries registered")
    failures += [f"{qml}: not registered" for qml in missing]
    for failure in failures:
        print("FAIL:", failure)
    return 1 if failures or not registered else 0


if __name__ == "__main__":
    sys.exit(main(sys.argv[1]))
