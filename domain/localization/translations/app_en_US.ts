<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="en_US">
<context>
    <name>AbstractAnnotationsPdfPages</name>
    <message>
        <source>Height</source>
        <translation>Height</translation>
    </message>
    <message>
        <source>Mean height (visible)</source>
        <translation>Mean height (visible)</translation>
    </message>
    <message>
        <source>Index value</source>
        <translation>Index value</translation>
    </message>
    <message>
        <source>Mean index (visible)</source>
        <translation>Mean index (visible)</translation>
    </message>
</context>
<context>
    <name>AbstractPdfReportGenerator</name>
    <message>
        <source>Generated in %1 %2 on %3, %4</source>
        <translation>Generated in %1 %2 on %3, %4</translation>
    </message>
</context>
<context>
    <name>AcknowledgementsPage</name>
    <message>
        <source>Acknowledgements</source>
        <translation>Acknowledgements</translation>
    </message>
    <message>
        <source>Third party licenses</source>
        <translation>Third party licenses</translation>
    </message>
    <message>
        <source>%1 is based on proprietary technology developed by %2. However it also relies on open-source and free software that are acknowledged below:</source>
        <translation>%1 is based on proprietary technology developed by %2. However it also relies on open-source and free software that are acknowledged below:</translation>
    </message>
</context>
<context>
    <name>AnnotationBackend</name>
    <message>
        <source>Point</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>Areas</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
</context>
<context>
    <name>AnnotationsPdfPages</name>
    <message>
        <source>Annotations</source>
        <translation>Annotations</translation>
    </message>
    <message>
        <source>All area annotations</source>
        <translation>All area annotations</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Position, length, area or count</source>
        <translation>Position, length, area or count</translation>
    </message>
    <message>
        <source>Attachm.</source>
        <translation>Attachm.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Area annotations</source>
        <translation>Area annotations</translation>
    </message>
    <message numerus="yes">
        <source>with %n annotation(s)</source>
        <translation>
            <numerusform>with %n annotation</numerusform>
            <numerusform>with %n annotations</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AnnotationsSelection</name>
    <message>
        <source>Choose the annotations that will pre-fill your grid with a single prescription rate</source>
        <translation>Choose the annotations that will pre-fill your grid with a single prescription rate</translation>
    </message>
    <message>
        <source>Origin for annotations</source>
        <translation>Origin for annotations</translation>
    </message>
    <message>
        <source>Select annotations</source>
        <translation>Select annotations</translation>
    </message>
    <message>
        <source>No annotations on this layer</source>
        <translation>No annotations on this layer</translation>
    </message>
</context>
<context>
    <name>ApplicationSettingsService</name>
    <message>
        <source>Migrating…</source>
        <translation>Migrating…</translation>
    </message>
</context>
<context>
    <name>AttachmentModel</name>
    <message>
        <source>Attachment %1</source>
        <translation>Attachment %1</translation>
    </message>
</context>
<context>
    <name>AttachmentsViewer</name>
    <message>
        <source>This photo cannot be shown.</source>
        <translation>This photo cannot be shown.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 of %2</translation>
    </message>
</context>
<context>
    <name>BaseLayerHandler</name>
    <message>
        <source>Changing Base Layer…</source>
        <translation>Changing Base Layer…</translation>
    </message>
</context>
<context>
    <name>BaseLayerListModel</name>
    <message>
        <source>No base layer</source>
        <translation>No base layer</translation>
    </message>
    <message>
        <source>Current base layer</source>
        <translation>Current base layer</translation>
    </message>
</context>
<context>
    <name>BaseLayerSelection</name>
    <message>
        <source>Base layer</source>
        <translation>Base layer</translation>
    </message>
    <message>
        <source>Base layer not in project. Changing the base layer back will not be possible.</source>
        <translation>Base layer not in project. Changing the base layer back will not be possible.</translation>
    </message>
</context>
<context>
    <name>BasemapPage</name>
    <message>
        <source>Basemap</source>
        <translation>Basemap</translation>
    </message>
    <message>
        <source>Standard basemap</source>
        <translation>Standard basemap</translation>
    </message>
    <message>
        <source>Your custom basemap</source>
        <translation>Your custom basemap</translation>
    </message>
    <message>
        <source>e.g.</source>
        <translation>e.g.</translation>
    </message>
    <message>
        <source>Please ensure that you have purchased or otherwise acquired the necessary rights to use the selected custom basemap layer content.</source>
        <translation>Please ensure that you have purchased or otherwise acquired the necessary rights to use the selected custom basemap layer content.</translation>
    </message>
    <message>
        <source>No standard basemap is configured for this installation (SatelliteTileUrl or StreetTileUrl under [Deployment] in the settings file): the map shows your custom basemap, or none.</source>
        <translation>No standard basemap is configured for this installation (SatelliteTileUrl or StreetTileUrl under [Deployment] in the settings file): the map shows your custom basemap, or none.</translation>
    </message>
</context>
<context>
    <name>BottomPanelLeftTools</name>
    <message>
        <source>Select existing boundary</source>
        <translation>Select existing boundary</translation>
    </message>
    <message>
        <source>No boundaries available</source>
        <translation>No boundaries available</translation>
    </message>
    <message>
        <source>Import shape</source>
        <translation>Import shape</translation>
    </message>
    <message>
        <source>Select satellite imagery</source>
        <translation>Select satellite imagery</translation>
    </message>
    <message>
        <source>Buffer to %1</source>
        <translation>Buffer to %1</translation>
    </message>
</context>
<context>
    <name>BoundariesMapOverlay</name>
    <message>
        <source>Use to trim</source>
        <translation>Use to trim</translation>
    </message>
</context>
<context>
    <name>BoundariesSelection</name>
    <message>
        <source>Select at least one boundary to define the area where cells will be created</source>
        <translation>Select at least one boundary to define the area where cells will be created</translation>
    </message>
    <message>
        <source>Field boundaries</source>
        <translation>Field boundaries</translation>
    </message>
    <message>
        <source>None. Draw or import a field boundary first: the cells are created inside it.</source>
        <translation>None. Draw or import a field boundary first: the cells are created inside it.</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Obstacles</translation>
    </message>
    <message>
        <source>The selected boundaries are not overlapping the layer.</source>
        <translation>The selected boundaries are not overlapping the layer.</translation>
    </message>
</context>
<context>
    <name>BoundariesSettings</name>
    <message>
        <source>Trim</source>
        <translation>Trim</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Convert to obstacle (makes copy)</source>
        <translation>Convert to obstacle (makes copy)</translation>
    </message>
    <message>
        <source>Convert to boundary (makes copy)</source>
        <translation>Convert to boundary (makes copy)</translation>
    </message>
    <message>
        <source>Convert to annotation (makes copy)</source>
        <translation>Convert to annotation (makes copy)</translation>
    </message>
    <message>
        <source>Duplicate all</source>
        <translation>Duplicate all</translation>
    </message>
    <message>
        <source>Convert all to obstacles (makes copies)</source>
        <translation>Convert all to obstacles (makes copies)</translation>
    </message>
    <message>
        <source>Convert all to annotations (makes copies)</source>
        <translation>Convert all to annotations (makes copies)</translation>
    </message>
    <message>
        <source>Convert all to boundaries (makes copies)</source>
        <translation>Convert all to boundaries (makes copies)</translation>
    </message>
</context>
<context>
    <name>BuyMoreButton</name>
    <message>
        <source>Buy more</source>
        <translation>Buy more</translation>
    </message>
</context>
<context>
    <name>CameraParametersPage</name>
    <message>
        <source>Camera parameters file</source>
        <translation>Camera parameters file</translation>
    </message>
    <message>
        <source>Specify a file containing camera parameters to be used during processing.

Please refer to the Knowledge Base for the format of the file.</source>
        <translation>Specify a file containing camera parameters to be used during processing.

Please refer to the Knowledge Base for the format of the file.</translation>
    </message>
    <message>
        <source>Currently linked file</source>
        <translation>Currently linked file</translation>
    </message>
    <message>
        <source>No file specified.</source>
        <translation>No file specified.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Select file</source>
        <translation>Select file</translation>
    </message>
    <message>
        <source>XML files</source>
        <translation>XML files</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>All files</translation>
    </message>
</context>
<context>
    <name>CaptureEventCircleRenderBackend</name>
    <message>
        <source>Invalid altitude</source>
        <translation>Invalid altitude</translation>
    </message>
    <message>
        <source>Invalid location</source>
        <translation>Invalid location</translation>
    </message>
</context>
<context>
    <name>CheckList</name>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>Compare</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>Left map: %1</source>
        <translation>Left map: %1</translation>
    </message>
    <message>
        <source>Right map: %1</source>
        <translation>Right map: %1</translation>
    </message>
</context>
<context>
    <name>CopyToLayersDialog</name>
    <message>
        <source>Copy to layers</source>
        <translation>Copy to layers</translation>
    </message>
    <message>
        <source>Select the layers to copy to</source>
        <translation>Select the layers to copy to</translation>
    </message>
    <message>
        <source>There is no other image layer to copy to.</source>
        <translation>There is no other image layer to copy to.</translation>
    </message>
</context>
<context>
    <name>CreateOperationLayer</name>
    <message>
        <source>Open a project with an image layer to create an operation layer.</source>
        <translation>Open a project with an image layer to create an operation layer.</translation>
    </message>
    <message>
        <source>Create operation layer</source>
        <translation>Create operation layer</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Help</source>
        <translation>Help</translation>
    </message>
    <message>
        <source>Help and Resources</source>
        <translation>Help and Resources</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>Change organization</source>
        <translation>Change organization</translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation>Ungrouped</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projects</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Resources</translation>
    </message>
    <message>
        <source>Storage folder</source>
        <translation>Storage folder</translation>
    </message>
</context>
<context>
    <name>DashboardSection</name>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
</context>
<context>
    <name>DataPurchaseDialog</name>
    <message>
        <source>Purchase satellite data</source>
        <translation>Purchase satellite data</translation>
    </message>
    <message numerus="yes">
        <source>%n multispectral layer(s)</source>
        <translation>
            <numerusform>%n multispectral layer(s)</numerusform>
            <numerusform>%n multispectral layer(s)</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n NDVI layer(s)</source>
        <translation>
            <numerusform>%n NDVI layer(s)</numerusform>
            <numerusform>%n NDVI layer(s)</numerusform>
        </translation>
    </message>
    <message>
        <source>Boundary area: %1 (buffered to %2)</source>
        <translation>Boundary area: %1 (buffered to %2)</translation>
    </message>
    <message>
        <source>Boundary area: %1</source>
        <translation>Boundary area: %1</translation>
    </message>
    <message>
        <source>Total charged area: %1</source>
        <translation>Total charged area: %1</translation>
    </message>
    <message>
        <source>Your balance</source>
        <translation>Your balance</translation>
    </message>
    <message>
        <source>New balance</source>
        <translation>New balance</translation>
    </message>
    <message>
        <source>Not enough credits. Buy more to create layers.</source>
        <translation>Not enough credits. Buy more to create layers.</translation>
    </message>
    <message numerus="yes">
        <source>We will notify you by mail once your layer(s) is/are ready for download into Tillora.</source>
        <translation>
            <numerusform>We will notify you by mail once your layer(s) is/are ready for download into Tillora.</numerusform>
            <numerusform>We will notify you by mail once your layer(s) is/are ready for download into Tillora.</numerusform>
        </translation>
    </message>
    <message>
        <source>Purchase and create layers</source>
        <translation>Purchase and create layers</translation>
    </message>
</context>
<context>
    <name>DisclaimerDialog</name>
    <message>
        <source>Check the prescription before you apply it</source>
        <translation>Check the prescription before you apply it</translation>
    </message>
    <message>
        <source>The exported file is made from the imagery and the rates you chose. It is a suggestion, not a guarantee: check the zones, the rates and the field boundary, and the settings of the machine or drone that applies it. You are responsible for how the prescription is applied.</source>
        <translation>The exported file is made from the imagery and the rates you chose. It is a suggestion, not a guarantee: check the zones, the rates and the field boundary, and the settings of the machine or drone that applies it. You are responsible for how the prescription is applied.</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>More information</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>I understand</translation>
    </message>
</context>
<context>
    <name>DuzuzUvoConsentDialog</name>
    <message>
        <source>Learn from my data</source>
        <translation>Learn from my data</translation>
    </message>
    <message>
        <source>This option will send data from the areas around marked examples to a private %1 server so that we can improve this and other tools for you and other users. We will send the following information:</source>
        <translation>This option will send data from the areas around marked examples to a private %1 server so that we can improve this and other tools for you and other users. We will send the following information:</translation>
    </message>
    <message>
        <source>Geolocated image data</source>
        <translation>Geolocated image data</translation>
    </message>
    <message>
        <source>Geolocation and size of marked examples</source>
        <translation>Geolocation and size of marked examples</translation>
    </message>
    <message>
        <source>Marked as count or ignore</source>
        <translation>Marked as count or ignore</translation>
    </message>
    <message>
        <source>Name of the layer</source>
        <translation>Name of the layer</translation>
    </message>
    <message>
        <source>Size of the layer (area)</source>
        <translation>Size of the layer (area)</translation>
    </message>
    <message>
        <source>Acquisition time of the layer (original image capture time)</source>
        <translation>Acquisition time of the layer (original image capture time)</translation>
    </message>
    <message>
        <source>Crop type, crop, growth stage, and text entered for &quot;notes&quot;</source>
        <translation>Crop type, crop, growth stage, and text entered for &quot;notes&quot;</translation>
    </message>
    <message>
        <source>Name of the created result</source>
        <translation>Name of the created result</translation>
    </message>
    <message>
        <source>Name of the project</source>
        <translation>Name of the project</translation>
    </message>
    <message>
        <source>%1 user account number</source>
        <translation>%1 user account number</translation>
    </message>
</context>
<context>
    <name>EditableGeometryButtons</name>
    <message>
        <source>Accept</source>
        <extracomment>Tooltip text for a button that will accept the changes to an annotation (verb)</extracomment>
        <translation>Accept</translation>
    </message>
</context>
<context>
    <name>EditableGeometryEditingTools</name>
    <message>
        <source>Add hole</source>
        <extracomment>Tooltip for a button that allows adding a hole to a sub-polygon of an area annotation</extracomment>
        <translation>Add hole</translation>
    </message>
    <message>
        <source>Add sub-polygon</source>
        <extracomment>Tooltip for a button that allows adding a sub-polygon to an area annotation</extracomment>
        <translation>Add sub-polygon</translation>
    </message>
    <message>
        <source>Show measurements</source>
        <extracomment>Tooltip for a button that allows showing measurements of an geometry item</extracomment>
        <translation>Show measurements</translation>
    </message>
    <message>
        <source>Delete selected item</source>
        <extracomment>Tooltip for a button that allows the deletion of a sub-polygon of an area annotation</extracomment>
        <translation>Delete selected item</translation>
    </message>
</context>
<context>
    <name>EmptyPage</name>
    <message>
        <source>This tool is not available in this build.</source>
        <translation>This tool is not available in this build.</translation>
    </message>
</context>
<context>
    <name>ExclusionStep</name>
    <message>
        <source>Limit which cells will be used in the zonation. This can be used to target only weed nest from a certain size upwards for spot spraying applications.</source>
        <translation>Limit which cells will be used in the zonation. This can be used to target only weed nest from a certain size upwards for spot spraying applications.</translation>
    </message>
    <message>
        <source>Minimum visible pixels per cell</source>
        <translation>Minimum visible pixels per cell</translation>
    </message>
    <message>
        <source>No exclusion</source>
        <translation>No exclusion</translation>
    </message>
    <message>
        <source>Full exclusion</source>
        <translation>Full exclusion</translation>
    </message>
</context>
<context>
    <name>ExportAnnotationsOptions</name>
    <message>
        <source>Export annotations</source>
        <translation>Export annotations</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Annotations</translation>
    </message>
    <message>
        <source>This layer has no annotations.</source>
        <translation>This layer has no annotations.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>ExportBoundariesOptions</name>
    <message>
        <source>Export boundaries</source>
        <translation>Export boundaries</translation>
    </message>
    <message>
        <source>No boundaries yet.</source>
        <translation>No boundaries yet.</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Obstacles</translation>
    </message>
    <message>
        <source>No obstacles yet.</source>
        <translation>No obstacles yet.</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Attributes</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Regular</translation>
    </message>
    <message>
        <source>MyJohnDeere compatible</source>
        <translation>MyJohnDeere compatible</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>ExportCheckList</name>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Deselect all</translation>
    </message>
</context>
<context>
    <name>ExportCsvOptions</name>
    <message>
        <source>Export statistics</source>
        <translation>Export statistics</translation>
    </message>
    <message>
        <source>Select layers</source>
        <translation>Select layers</translation>
    </message>
    <message>
        <source>Statistics can be exported for surface models and index layers; this project has none.</source>
        <translation>Statistics can be exported for surface models and index layers; this project has none.</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Decimal separator</translation>
    </message>
    <message>
        <source>Point (1.5)</source>
        <translation>Point (1.5)</translation>
    </message>
    <message>
        <source>Comma (1,5)</source>
        <translation>Comma (1,5)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>ExportFileDialog</name>
    <message>
        <source>Export as</source>
        <translation>Export as</translation>
    </message>
</context>
<context>
    <name>ExportFolderDialog</name>
    <message>
        <source>Select a destination folder</source>
        <translation>Select a destination folder</translation>
    </message>
</context>
<context>
    <name>ExportFormatChoice</name>
    <message>
        <source>File format</source>
        <translation>File format</translation>
    </message>
    <message>
        <source>GeoJSON</source>
        <translation>GeoJSON</translation>
    </message>
    <message>
        <source>KML</source>
        <translation>KML</translation>
    </message>
    <message>
        <source>Shapefile</source>
        <translation>Shapefile</translation>
    </message>
</context>
<context>
    <name>ExportGeometryFileDialog</name>
    <message>
        <source>KML files</source>
        <translation>KML files</translation>
    </message>
    <message>
        <source>Shapefiles</source>
        <translation>Shapefiles</translation>
    </message>
    <message>
        <source>GeoJSON files</source>
        <translation>GeoJSON files</translation>
    </message>
    <message>
        <source>Export as</source>
        <translation>Export as</translation>
    </message>
</context>
<context>
    <name>ExportLayersOptions</name>
    <message>
        <source>Export layers</source>
        <translation>Export layers</translation>
    </message>
    <message>
        <source>Select layers to export</source>
        <translation>Select layers to export</translation>
    </message>
    <message>
        <source>This project has no image layers.</source>
        <translation>This project has no image layers.</translation>
    </message>
</context>
<context>
    <name>ExportLayersSettingsDialog</name>
    <message>
        <source>Export settings</source>
        <translation>Export settings</translation>
    </message>
    <message>
        <source>Export type</source>
        <translation>Export type</translation>
    </message>
    <message>
        <source>(displayed RGB data with JPEG-compression)</source>
        <translation>(displayed RGB data with JPEG-compression)</translation>
    </message>
    <message>
        <source>(all color bands, lossless compression)</source>
        <translation>(all color bands, lossless compression)</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Both</translation>
    </message>
    <message>
        <source>Overviews (image pyramids)</source>
        <translation>Overviews (image pyramids)</translation>
    </message>
    <message>
        <source>Overviews provide a more responsive viewing experience in applications that support them, but require extra disk space.</source>
        <translation>Overviews provide a more responsive viewing experience in applications that support them, but require extra disk space.</translation>
    </message>
    <message>
        <source>No overviews</source>
        <translation>No overviews</translation>
    </message>
    <message>
        <source>Embedded overviews</source>
        <translation>Embedded overviews</translation>
    </message>
    <message>
        <source>Image scale</source>
        <translation>Image scale</translation>
    </message>
    <message>
        <source>Total export size (approx.):</source>
        <translation>Total export size (approx.):</translation>
    </message>
    <message>
        <source>Calculating…</source>
        <translation>Calculating…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>ExportMenu</name>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Annotations</translation>
    </message>
    <message>
        <source>Targeted operations</source>
        <translation>Targeted operations</translation>
    </message>
    <message>
        <source>Statistics (CSV)</source>
        <translation>Statistics (CSV)</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>PDF report</source>
        <translation>PDF report</translation>
    </message>
    <message>
        <source>Water management</source>
        <translation>Water management</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Project</translation>
    </message>
    <message>
        <source>Log files</source>
        <translation>Log files</translation>
    </message>
</context>
<context>
    <name>ExportOperationsOptions</name>
    <message>
        <source>XAG</source>
        <translation>XAG</translation>
    </message>
    <message>
        <source>XAG boundary mission</source>
        <translation>XAG boundary mission</translation>
    </message>
    <message>
        <source>XAG VRA mission</source>
        <translation>XAG VRA mission</translation>
    </message>
    <message>
        <source>DJI Agras (T-series)</source>
        <translation>DJI Agras (T-series)</translation>
    </message>
    <message>
        <source>DJI Agras boundary mission</source>
        <translation>DJI Agras boundary mission</translation>
    </message>
    <message>
        <source>DJI Agras VRA mission</source>
        <translation>DJI Agras VRA mission</translation>
    </message>
    <message>
        <source>TopXGun</source>
        <translation>TopXGun</translation>
    </message>
    <message>
        <source>TopXGun boundary mission</source>
        <translation>TopXGun boundary mission</translation>
    </message>
    <message>
        <source>TopXGun VRA mission</source>
        <translation>TopXGun VRA mission</translation>
    </message>
    <message>
        <source>Talos drones</source>
        <translation>Talos drones</translation>
    </message>
    <message>
        <source>Talos boundary mission</source>
        <translation>Talos boundary mission</translation>
    </message>
    <message>
        <source>Talos VRA mission</source>
        <translation>Talos VRA mission</translation>
    </message>
    <message>
        <source>AMAZONE</source>
        <translation>AMAZONE</translation>
    </message>
    <message>
        <source>AmaTron 4 Spot-Spraying</source>
        <translation>AmaTron 4 Spot-Spraying</translation>
    </message>
    <message>
        <source>ISOXML</source>
        <translation>ISOXML</translation>
    </message>
    <message>
        <source>HARDI</source>
        <translation>HARDI</translation>
    </message>
    <message>
        <source>GeoSelect</source>
        <translation>GeoSelect</translation>
    </message>
    <message>
        <source>Agrifac</source>
        <translation>Agrifac</translation>
    </message>
    <message>
        <source>Hylio</source>
        <translation>Hylio</translation>
    </message>
    <message>
        <source>AgroSol GCS boundary mission</source>
        <translation>AgroSol GCS boundary mission</translation>
    </message>
    <message>
        <source>HORSCH</source>
        <translation>HORSCH</translation>
    </message>
    <message>
        <source>eosT10Pro Spot-Spraying</source>
        <translation>eosT10Pro Spot-Spraying</translation>
    </message>
    <message>
        <source>eosT10Pro VRA-ISOXML</source>
        <translation>eosT10Pro VRA-ISOXML</translation>
    </message>
    <message>
        <source>EAVision</source>
        <translation>EAVision</translation>
    </message>
    <message>
        <source>EAVision boundary mission</source>
        <translation>EAVision boundary mission</translation>
    </message>
    <message>
        <source>EAVision VRA mission</source>
        <translation>EAVision VRA mission</translation>
    </message>
    <message>
        <source>ABZ Innovation (L &amp; S series)</source>
        <translation>ABZ Innovation (L &amp; S series)</translation>
    </message>
    <message>
        <source>John Deere</source>
        <translation>John Deere</translation>
    </message>
    <message>
        <source>Generic tractor/sprayer</source>
        <translation>Generic tractor/sprayer</translation>
    </message>
    <message>
        <source>Shapefile</source>
        <translation>Shapefile</translation>
    </message>
    <message>
        <source>GeoTIFF</source>
        <translation>GeoTIFF</translation>
    </message>
    <message>
        <source>Export operations</source>
        <translation>Export operations</translation>
    </message>
    <message>
        <source>Operation layer</source>
        <translation>Operation layer</translation>
    </message>
    <message>
        <source>This project has no operation layers: create one in the operations tool first.</source>
        <translation>This project has no operation layers: create one in the operations tool first.</translation>
    </message>
    <message>
        <source>Export for</source>
        <translation>Export for</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>File format</translation>
    </message>
    <message>
        <source>Shapefile export can not be used with this distribution of rates</source>
        <translation>Shapefile export can not be used with this distribution of rates</translation>
    </message>
    <message>
        <source>There are no rates assigned to any cell</source>
        <translation>There are no rates assigned to any cell</translation>
    </message>
    <message>
        <source>This export format cannot export this many cells with a rate assigned. Please create an operation with a larger cell size.</source>
        <translation>This export format cannot export this many cells with a rate assigned. Please create an operation with a larger cell size.</translation>
    </message>
    <message>
        <source>This export format supports a maximum of 3 rates.</source>
        <translation>This export format supports a maximum of 3 rates.</translation>
    </message>
    <message>
        <source>This export format supports only the following rate units: %1 and %2.</source>
        <translation>This export format supports only the following rate units: %1 and %2.</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>volume</translation>
    </message>
    <message>
        <source>weight</source>
        <translation>weight</translation>
    </message>
    <message>
        <source>This export format only supports areas up to %1. The current area is %2.</source>
        <translation>This export format only supports areas up to %1. The current area is %2.</translation>
    </message>
    <message>
        <source>Invalid characters in operation name, %1 not permitted. Please rename and try again.</source>
        <translation>Invalid characters in operation name, %1 not permitted. Please rename and try again.</translation>
    </message>
    <message>
        <source>This export format supports only one rate.</source>
        <translation>This export format supports only one rate.</translation>
    </message>
    <message>
        <source>%1 missions do not support multiple boundaries or MultiPolygon boundaries.</source>
        <translation>%1 missions do not support multiple boundaries or MultiPolygon boundaries.</translation>
    </message>
    <message>
        <source>This export format cannot export cells smaller than %1. Please create an operation with a larger cell size.</source>
        <translation>This export format cannot export cells smaller than %1. Please create an operation with a larger cell size.</translation>
    </message>
    <message>
        <source>This export format cannot export cells larger than %1. Please create an operation with a smaller cell size.</source>
        <translation>This export format cannot export cells larger than %1. Please create an operation with a smaller cell size.</translation>
    </message>
    <message>
        <source>Add a zero-rate zone</source>
        <translation>Add a zero-rate zone</translation>
    </message>
    <message>
        <source>Holes as obstacles</source>
        <translation>Holes as obstacles</translation>
    </message>
    <message>
        <source>Holes as no-spray areas</source>
        <translation>Holes as no-spray areas</translation>
    </message>
    <message>
        <source>Cell size (m)</source>
        <translation>Cell size (m)</translation>
    </message>
    <message>
        <source>Flight height</source>
        <translation>Flight height</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Spray width</source>
        <translation>Spray width</translation>
    </message>
    <message>
        <source>The mission flies at this height and sprays lanes of this width.</source>
        <translation>The mission flies at this height and sprays lanes of this width.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>ExportPathDialog</name>
    <message>
        <source>New folder</source>
        <translation>New folder</translation>
    </message>
    <message>
        <source>New folder name</source>
        <translation>New folder name</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Create</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>File name</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Files of type</translation>
    </message>
    <message>
        <source>1 file chosen</source>
        <translation>1 file chosen</translation>
    </message>
    <message>
        <source>%1 files chosen</source>
        <translation>%1 files chosen</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Open</translation>
    </message>
</context>
<context>
    <name>ExportPdfOptions</name>
    <message>
        <source>Export PDF report</source>
        <translation>Export PDF report</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Title</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Select layers</source>
        <translation>Select layers</translation>
    </message>
    <message>
        <source>This project has no layers to put in a report.</source>
        <translation>This project has no layers to put in a report.</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Annotations</translation>
    </message>
    <message>
        <source>Include field report</source>
        <translation>Include field report</translation>
    </message>
    <message>
        <source>Include basemap</source>
        <translation>Include basemap</translation>
    </message>
    <message>
        <source>Use my own contact details</source>
        <translation>Use my own contact details</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Paper size</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Letter</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>PDF files</translation>
    </message>
</context>
<context>
    <name>ExportSnapshotOptions</name>
    <message>
        <source>Export snapshot</source>
        <translation>Export snapshot</translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation>PNG images</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>JPEG images</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snapshot</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>Current view</translation>
    </message>
    <message>
        <source>Full map</source>
        <translation>Full map</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Quality</translation>
    </message>
    <message>
        <source>GSD:</source>
        <translation>GSD:</translation>
    </message>
    <message>
        <source>Dimensions:</source>
        <translation>Dimensions:</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>File size:</translation>
    </message>
    <message>
        <source>Label size</source>
        <translation>Label size</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Include basemap</source>
        <translation>Include basemap</translation>
    </message>
    <message>
        <source>Include boundaries</source>
        <translation>Include boundaries</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>ExportTrimbleOptions</name>
    <message>
        <source>Export Trimble multi-plane</source>
        <translation>Export Trimble multi-plane</translation>
    </message>
    <message>
        <source>Select surface model</source>
        <translation>Select surface model</translation>
    </message>
    <message>
        <source>This project has no surface model.</source>
        <translation>This project has no surface model.</translation>
    </message>
    <message>
        <source>Select field boundary</source>
        <translation>Select field boundary</translation>
    </message>
    <message>
        <source>No field boundary lies on this surface model.</source>
        <translation>No field boundary lies on this surface model.</translation>
    </message>
    <message>
        <source>Select master benchmark point</source>
        <translation>Select master benchmark point</translation>
    </message>
    <message>
        <source>No master benchmark points yet</source>
        <translation>No master benchmark points yet</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>ExportXYZController</name>
    <message>
        <source>about %1</source>
        <translation>about %1</translation>
    </message>
</context>
<context>
    <name>ExportXYZOptions</name>
    <message>
        <source>Export XYZ points</source>
        <translation>Export XYZ points</translation>
    </message>
    <message>
        <source>Surface model</source>
        <translation>Surface model</translation>
    </message>
    <message>
        <source>This project has no surface model.</source>
        <translation>This project has no surface model.</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Coordinates</translation>
    </message>
    <message>
        <source>Projected (metres)</source>
        <translation>Projected (metres)</translation>
    </message>
    <message>
        <source>Geographic (latitude, longitude)</source>
        <translation>Geographic (latitude, longitude)</translation>
    </message>
    <message>
        <source>Grid resolution</source>
        <translation>Grid resolution</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Points:</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>File size:</translation>
    </message>
    <message>
        <source>Coordinate system:</source>
        <translation>Coordinate system:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
</context>
<context>
    <name>FieldInsightsButtons</name>
    <message>
        <source>Generate Vadud Oravurov</source>
        <translation>Generate Vadud Oravurov</translation>
    </message>
    <message>
        <source>You are offline</source>
        <translation>You are offline</translation>
    </message>
    <message>
        <source>You are offline. Field insights are made by the cloud service: connect to the internet to generate them.</source>
        <translation>You are offline. Field insights are made by the cloud service: connect to the internet to generate them.</translation>
    </message>
    <message>
        <source>Show Vadud Oravurov</source>
        <translation>Show Vadud Oravurov</translation>
    </message>
    <message>
        <source>Delete Vadud Oravurov</source>
        <translation>Delete Vadud Oravurov</translation>
    </message>
    <message>
        <source>No cloud service is configured</source>
        <translation>No cloud service is configured</translation>
    </message>
    <message>
        <source>Field insights are made by a cloud service, and none is configured for this installation (AccountHost under [Deployment] in the settings file).</source>
        <translation>Field insights are made by a cloud service, and none is configured for this installation (AccountHost under [Deployment] in the settings file).</translation>
    </message>
</context>
<context>
    <name>FilterRow</name>
    <message>
        <source>Filter by</source>
        <translation>Filter by</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
</context>
<context>
    <name>GridSetup</name>
    <message>
        <source>Define the grid that will determine the granularity of the operation layer</source>
        <translation>Define the grid that will determine the granularity of the operation layer</translation>
    </message>
    <message>
        <source>Show annotations</source>
        <translation>Show annotations</translation>
    </message>
    <message>
        <source>Show boundaries</source>
        <translation>Show boundaries</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Cell size</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Horizontal offset</source>
        <translation>Horizontal offset</translation>
    </message>
    <message>
        <source>Vertical offset</source>
        <translation>Vertical offset</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>GroupPickList</name>
    <message>
        <source>Farms</source>
        <translation>Farms</translation>
    </message>
    <message>
        <source>Unnamed farm</source>
        <translation>Unnamed farm</translation>
    </message>
    <message>
        <source>New farm</source>
        <translation>New farm</translation>
    </message>
    <message>
        <source>Edit farms</source>
        <translation>Edit farms</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>Unnamed client</source>
        <translation>Unnamed client</translation>
    </message>
    <message>
        <source>New client</source>
        <translation>New client</translation>
    </message>
    <message>
        <source>Edit clients</source>
        <translation>Edit clients</translation>
    </message>
    <message>
        <source>Organizations</source>
        <translation>Organizations</translation>
    </message>
    <message>
        <source>Unnamed organization</source>
        <translation>Unnamed organization</translation>
    </message>
    <message>
        <source>New organization</source>
        <translation>New organization</translation>
    </message>
    <message>
        <source>Edit organizations</source>
        <translation>Edit organizations</translation>
    </message>
    <message>
        <source>Crop types</source>
        <translation>Crop types</translation>
    </message>
    <message>
        <source>Unnamed crop type</source>
        <translation>Unnamed crop type</translation>
    </message>
    <message>
        <source>New crop type</source>
        <translation>New crop type</translation>
    </message>
    <message>
        <source>Edit crop types</source>
        <translation>Edit crop types</translation>
    </message>
    <message>
        <source>Crop varieties</source>
        <translation>Crop varieties</translation>
    </message>
    <message>
        <source>Unnamed crop variety</source>
        <translation>Unnamed crop variety</translation>
    </message>
    <message>
        <source>New crop variety</source>
        <translation>New crop variety</translation>
    </message>
    <message>
        <source>Edit crop varieties</source>
        <translation>Edit crop varieties</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Done</translation>
    </message>
</context>
<context>
    <name>HDChart</name>
    <message numerus="yes">
        <source>No results found in the last %n year(s)</source>
        <translation>
            <numerusform>No results found in the last %n year(s)</numerusform>
            <numerusform>No results found in the last %n year(s)</numerusform>
        </translation>
    </message>
    <message>
        <source>Order new image</source>
        <translation>Order new image</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help and resources</source>
        <translation>Help and resources</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Version</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Version %1</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Learn more</translation>
    </message>
    <message>
        <source>Video tutorials</source>
        <translation>Video tutorials</translation>
    </message>
    <message>
        <source>Webinars</source>
        <translation>Webinars</translation>
    </message>
    <message>
        <source>Frequently asked questions</source>
        <translation>Frequently asked questions</translation>
    </message>
    <message>
        <source>Knowledge base</source>
        <translation>Knowledge base</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Community</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>Contact support</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Training</translation>
    </message>
</context>
<context>
    <name>HistogramStep</name>
    <message>
        <source>Adjust the coloring and transparency of the index layer pixels. Only visible pixels will be used for the zonation. This can be used to mask out soil if needed.</source>
        <translation>Adjust the coloring and transparency of the index layer pixels. Only visible pixels will be used for the zonation. This can be used to mask out soil if needed.</translation>
    </message>
</context>
<context>
    <name>ImportGeoTiffBackend</name>
    <message>
        <source>Importing GeoTIFF…</source>
        <translation>Importing GeoTIFF…</translation>
    </message>
</context>
<context>
    <name>ImportImages</name>
    <message>
        <source>Import files</source>
        <translation>Import files</translation>
    </message>
    <message>
        <source>Satellite data</source>
        <translation>Satellite data</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Download</translation>
    </message>
    <message>
        <source>Captured by drone</source>
        <translation>Captured by drone</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Other map</source>
        <translation>Other map</translation>
    </message>
    <message>
        <source>GeoTIFF</source>
        <translation>GeoTIFF</translation>
    </message>
    <message>
        <source>From basemap</source>
        <translation>From basemap</translation>
    </message>
</context>
<context>
    <name>ImportImagesFileDialog</name>
    <message>
        <source>Select images</source>
        <translation>Select images</translation>
    </message>
    <message>
        <source>Select a folder of images</source>
        <translation>Select a folder of images</translation>
    </message>
    <message>
        <source>Select a GeoTIFF file</source>
        <translation>Select a GeoTIFF file</translation>
    </message>
</context>
<context>
    <name>IndexCalculator</name>
    <message>
        <source>Index calculator</source>
        <translation>Index calculator</translation>
    </message>
    <message>
        <source>A custom index is a formula over the bands of the source layer, for example (nir - red) / (nir + red). Click a band or a key to insert it at the cursor; C clears the formula. Preview the formula on the map, then save it as a new layer under its name: saved formulas are offered again under the name field.</source>
        <translation>A custom index is a formula over the bands of the source layer, for example (nir - red) / (nir + red). Click a band or a key to insert it at the cursor; C clears the formula. Preview the formula on the map, then save it as a new layer under its name: saved formulas are offered again under the name field.</translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation>Source layer</translation>
    </message>
    <message>
        <source>No image layer</source>
        <translation>No image layer</translation>
    </message>
    <message>
        <source>Name / load index</source>
        <translation>Name / load index</translation>
    </message>
    <message>
        <source>Name or load a stored index</source>
        <translation>Name or load a stored index</translation>
    </message>
    <message>
        <source>An index with this name is stored with another formula.</source>
        <translation>An index with this name is stored with another formula.</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Bands</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>for example (nir - red) / (nir + red)</source>
        <translation>for example (nir - red) / (nir + red)</translation>
    </message>
    <message>
        <source>%1 (at character %2)</source>
        <translation>%1 (at character %2)</translation>
    </message>
    <message>
        <source>Clear the formula</source>
        <translation>Clear the formula</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
    <message>
        <source>Preview the formula and give it a name to save it as a new index layer.</source>
        <translation>Preview the formula and give it a name to save it as a new index layer.</translation>
    </message>
</context>
<context>
    <name>IndexCalculatorBackend</name>
    <message>
        <source>The variable &quot;%1&quot; has the metric unit &quot;%2&quot; when evaluating the formula.</source>
        <translation>The variable &quot;%1&quot; has the metric unit &quot;%2&quot; when evaluating the formula.</translation>
    </message>
    <message>
        <source>Invalid formula</source>
        <translation>Invalid formula</translation>
    </message>
    <message>
        <source>Saving Custom Index…</source>
        <translation>Saving Custom Index…</translation>
    </message>
    <message>
        <source>Invalid character</source>
        <translation>Invalid character</translation>
    </message>
    <message>
        <source>Missing brackets</source>
        <translation>Missing brackets</translation>
    </message>
    <message>
        <source>Incorrect brackets</source>
        <translation>Incorrect brackets</translation>
    </message>
    <message>
        <source>Incorrect argument count</source>
        <translation>Incorrect argument count</translation>
    </message>
    <message>
        <source>Unexpected symbol</source>
        <translation>Unexpected symbol</translation>
    </message>
    <message>
        <source>Variable not available</source>
        <translation>Variable not available</translation>
    </message>
    <message>
        <source>Syntax error</source>
        <translation>Syntax error</translation>
    </message>
</context>
<context>
    <name>IndexGenerator</name>
    <message>
        <source>Index generator</source>
        <translation>Index generator</translation>
    </message>
    <message>
        <source>A vegetation index combines the bands of an image into one value per pixel that follows plant vigour: NDVI and NDRE need a near-infrared band, VARI and TGI work on ordinary colour photos. Each index you tick becomes a new layer, coloured with a legend on the map.</source>
        <translation>A vegetation index combines the bands of an image into one value per pixel that follows plant vigour: NDVI and NDRE need a near-infrared band, VARI and TGI work on ordinary colour photos. Each index you tick becomes a new layer, coloured with a legend on the map.</translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation>Source layer</translation>
    </message>
    <message>
        <source>No image layer</source>
        <translation>No image layer</translation>
    </message>
    <message>
        <source>Indices</source>
        <translation>Indices</translation>
    </message>
    <message>
        <source>%1 (already a layer)</source>
        <translation>%1 (already a layer)</translation>
    </message>
    <message>
        <source>Generating it again adds a copy under a new name.</source>
        <translation>Generating it again adds a copy under a new name.</translation>
    </message>
    <message>
        <source>Add or import an image layer to generate indices from it.</source>
        <translation>Add or import an image layer to generate indices from it.</translation>
    </message>
    <message>
        <source>The bands of this layer give no built-in index.</source>
        <translation>The bands of this layer give no built-in index.</translation>
    </message>
    <message>
        <source>Generate %1 indices</source>
        <translation>Generate %1 indices</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generate</translation>
    </message>
    <message>
        <source>Custom index…</source>
        <translation>Custom index…</translation>
    </message>
</context>
<context>
    <name>IndexGeneratorBackend</name>
    <message>
        <source>Generating indices…</source>
        <translation>Generating indices…</translation>
    </message>
</context>
<context>
    <name>KwfCheckListWithTitle</name>
    <message>
        <source>Select all</source>
        <translation>Select all</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Deselect all</translation>
    </message>
</context>
<context>
    <name>KwfDialogShowAgainCheckBox</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Don&apos;t show this again</translation>
    </message>
</context>
<context>
    <name>KwfMapMouseLocationIndicator</name>
    <message>
        <source>Save as marker</source>
        <translation>Save as marker</translation>
    </message>
</context>
<context>
    <name>KwfResetButton</name>
    <message>
        <source>Reset to default values</source>
        <translation>Reset to default values</translation>
    </message>
</context>
<context>
    <name>KwfTextContextMenuArea</name>
    <message>
        <source>Cut</source>
        <translation>Cut</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copy</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Paste</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Select All</translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Country/Region</source>
        <translation>Country/Region</translation>
    </message>
</context>
<context>
    <name>LayerAnnotations</name>
    <message>
        <source>Import photos</source>
        <translation>Import photos</translation>
    </message>
    <message>
        <source>Import file</source>
        <translation>Import file</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Copy all</translation>
    </message>
    <message>
        <source>Duplicate all on this layer</source>
        <translation>Duplicate all on this layer</translation>
    </message>
    <message>
        <source>Copy all to different layer</source>
        <translation>Copy all to different layer</translation>
    </message>
    <message>
        <source>Convert all to boundaries (makes copies)</source>
        <translation>Convert all to boundaries (makes copies)</translation>
    </message>
    <message>
        <source>Convert all to obstacles (makes copies)</source>
        <translation>Convert all to obstacles (makes copies)</translation>
    </message>
    <message>
        <source>No annotations yet. Add points, lines or areas with the Annotation tool over the map.</source>
        <translation>No annotations yet. Add points, lines or areas with the Annotation tool over the map.</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Unnamed</translation>
    </message>
    <message>
        <source>Duplicate on this layer</source>
        <translation>Duplicate on this layer</translation>
    </message>
    <message>
        <source>Copy to different layer</source>
        <translation>Copy to different layer</translation>
    </message>
    <message>
        <source>Convert to boundary (makes copy)</source>
        <translation>Convert to boundary (makes copy)</translation>
    </message>
    <message>
        <source>Convert to obstacle (makes copy)</source>
        <translation>Convert to obstacle (makes copy)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Colour</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>Filled</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Attachments</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Missing</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remove</translation>
    </message>
    <message>
        <source>Add photo</source>
        <translation>Add photo</translation>
    </message>
    <message>
        <source>Edit shape</source>
        <translation>Edit shape</translation>
    </message>
    <message>
        <source>Finish shape</source>
        <translation>Finish shape</translation>
    </message>
    <message>
        <source>Copy as single parts</source>
        <translation>Copy as single parts</translation>
    </message>
    <message>
        <source>Undo shape changes</source>
        <translation>Undo shape changes</translation>
    </message>
    <message>
        <source>Drag the corners on the map to change the shape.</source>
        <translation>Drag the corners on the map to change the shape.</translation>
    </message>
</context>
<context>
    <name>LayerBoundarySelection</name>
    <message>
        <source>Choose the layer you want to use as a base layer for your operation</source>
        <translation>Choose the layer you want to use as a base layer for your operation</translation>
    </message>
    <message>
        <source>No index layer yet</source>
        <translation>No index layer yet</translation>
    </message>
    <message>
        <source>To pre-fill your operation with a zonation you need an index layer.</source>
        <translation>To pre-fill your operation with a zonation you need an index layer.</translation>
    </message>
    <message>
        <source>Base layer</source>
        <translation>Base layer</translation>
    </message>
</context>
<context>
    <name>LayerColorMapSettings</name>
    <message>
        <source>Colour map</source>
        <translation>Colour map</translation>
    </message>
    <message>
        <source>Value range</source>
        <translation>Value range</translation>
    </message>
    <message>
        <source>Equalize histogram</source>
        <translation>Equalize histogram</translation>
    </message>
    <message>
        <source>Colour values outside the range</source>
        <translation>Colour values outside the range</translation>
    </message>
    <message>
        <source>Reset colours</source>
        <translation>Reset colours</translation>
    </message>
</context>
<context>
    <name>LayerDisplaySettings</name>
    <message>
        <source>Show on map</source>
        <translation>Show on map</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacity</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Band composite</source>
        <translation>Band composite</translation>
    </message>
    <message>
        <source>Red shows %1, green %2, blue %3.</source>
        <translation>Red shows %1, green %2, blue %3.</translation>
    </message>
</context>
<context>
    <name>LayerInformation</name>
    <message>
        <source>Kind</source>
        <translation>Kind</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Bands</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Data type</translation>
    </message>
    <message>
        <source>Coordinate system</source>
        <translation>Coordinate system</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Captured</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>File size</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Processing options</source>
        <translation>Processing options</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Processing</translation>
    </message>
    <message>
        <source>Satellite imagery usage terms</source>
        <translation>Satellite imagery usage terms</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%1 GiB</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 MiB</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 KiB</translation>
    </message>
</context>
<context>
    <name>LayerKinds</name>
    <message>
        <source>Boundaries</source>
        <translation>Boundaries</translation>
    </message>
    <message>
        <source>Targeted operation</source>
        <translation>Targeted operation</translation>
    </message>
    <message>
        <source>Satellite image</source>
        <translation>Satellite image</translation>
    </message>
    <message>
        <source>Layer from basemap</source>
        <translation>Layer from basemap</translation>
    </message>
    <message>
        <source>Orthomosaic</source>
        <translation>Orthomosaic</translation>
    </message>
    <message>
        <source>Vegetation index %1</source>
        <translation>Vegetation index %1</translation>
    </message>
    <message>
        <source>Vegetation index</source>
        <translation>Vegetation index</translation>
    </message>
    <message>
        <source>Surface model (heights)</source>
        <translation>Surface model (heights)</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>No image</translation>
    </message>
</context>
<context>
    <name>LayerPdfPages</name>
    <message>
        <source>Acquisition times are those of the photos used in each map.</source>
        <translation>Acquisition times are those of the photos used in each map.</translation>
    </message>
    <message>
        <source>Information not available</source>
        <translation>Information not available</translation>
    </message>
    <message>
        <source>%1, photos used in the map</source>
        <translation>%1, photos used in the map</translation>
    </message>
</context>
<context>
    <name>LayerSettings</name>
    <message>
        <source>Colours</source>
        <translation>Colours</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Annotations</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Layer settings</source>
        <translation>Layer settings</translation>
    </message>
    <message>
        <source>This layer is being processed.</source>
        <translation>This layer is being processed.</translation>
    </message>
    <message>
        <source>Targeted operation</source>
        <translation>Targeted operation</translation>
    </message>
    <message>
        <source>Base layer</source>
        <translation>Base layer</translation>
    </message>
</context>
<context>
    <name>LayerTypeSelectionDialog</name>
    <message>
        <source>Layer type selection</source>
        <translation>Layer type selection</translation>
    </message>
    <message>
        <source>Select which layer type you want to import:</source>
        <translation>Select which layer type you want to import:</translation>
    </message>
    <message>
        <source>Vegetation index</source>
        <translation>Vegetation index</translation>
    </message>
    <message>
        <source>(e.g NDVI)</source>
        <translation>(e.g NDVI)</translation>
    </message>
    <message>
        <source>DSM</source>
        <translation>DSM</translation>
    </message>
    <message>
        <source>Digital Surface Model</source>
        <translation>Digital Surface Model</translation>
    </message>
    <message>
        <source>(elevation data)</source>
        <translation>(elevation data)</translation>
    </message>
</context>
<context>
    <name>Layers</name>
    <message>
        <source>Annotate</source>
        <translation>Annotate</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>Show boundaries</source>
        <translation>Show boundaries</translation>
    </message>
    <message>
        <source>No layers yet. Use Import to add drone images or a GeoTIFF map.</source>
        <translation>No layers yet. Use Import to add drone images or a GeoTIFF map.</translation>
    </message>
    <message>
        <source>Processing…</source>
        <translation>Processing…</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>Magic</translation>
    </message>
    <message>
        <source>Magic selection tool</source>
        <translation>Magic selection tool</translation>
    </message>
    <message>
        <source>Plant</source>
        <translation>Plant</translation>
    </message>
    <message>
        <source>Plant counting tool</source>
        <translation>Plant counting tool</translation>
    </message>
    <message>
        <source>Show boundaries and obstacles</source>
        <translation>Show boundaries and obstacles</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rename</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Show on map</source>
        <translation>Show on map</translation>
    </message>
</context>
<context>
    <name>LearnMoreLink</name>
    <message>
        <source>Learn more</source>
        <translation>Learn more</translation>
    </message>
</context>
<context>
    <name>LegalPage</name>
    <message>
        <source>Legal</source>
        <translation>Legal</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Terms of Use</translation>
    </message>
    <message>
        <source>Please read this software End-User License Agreement (the “EULA”) carefully before using the %1 software.</source>
        <translation>Please read this software End-User License Agreement (the “EULA”) carefully before using the %1 software.</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Privacy Policy</translation>
    </message>
    <message>
        <source>This Privacy Policy supplements as an informational document to the End-User License Agreement (the “EULA”) governing the use of the %1 software solutions and products.</source>
        <translation>This Privacy Policy supplements as an informational document to the End-User License Agreement (the “EULA”) governing the use of the %1 software solutions and products.</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>Welcome</source>
        <translation>Welcome</translation>
    </message>
    <message>
        <source>Language, unit and country/region settings</source>
        <translation>Language, unit and country/region settings</translation>
    </message>
    <message>
        <source>Please select your preferred language, country/region and units of measurement or leave as default. You can change these later from the settings menu.</source>
        <extracomment>Description on the localization page</extracomment>
        <translation>Please select your preferred language, country/region and units of measurement or leave as default. You can change these later from the settings menu.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Country/Region</source>
        <translation>Country/Region</translation>
    </message>
    <message>
        <source>(defines date, number and time format)</source>
        <translation>(defines date, number and time format)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unit</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metric</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperial</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Log out</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Email address</source>
        <translation>Email address</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Please enter a valid email address.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Forgot password</source>
        <translation>Forgot password</translation>
    </message>
    <message>
        <source>Sign up here</source>
        <translation>Sign up here</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>Using multiple accounts?</source>
        <translation>Using multiple accounts?</translation>
    </message>
    <message>
        <source>Please note projects can only be accessed by the account used to create them.</source>
        <translation>Please note projects can only be accessed by the account used to create them.</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Satellite imagery usage terms</source>
        <translation>Satellite imagery usage terms</translation>
    </message>
    <message>
        <source>This project holds commercial satellite imagery. Its licence allows use for your own operations only; do not pass the exported imagery on to third parties.</source>
        <translation>This project holds commercial satellite imagery. Its licence allows use for your own operations only; do not pass the exported imagery on to third parties.</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) exported to %1</source>
        <translation>
            <numerusform>%n project(s) exported to %1</numerusform>
            <numerusform>%n project(s) exported to %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Export log files</source>
        <translation>Export log files</translation>
    </message>
</context>
<context>
    <name>MapControls</name>
    <message>
        <source>Height (%1)</source>
        <translation>Height (%1)</translation>
    </message>
    <message>
        <source>Show my position</source>
        <translation>Show my position</translation>
    </message>
</context>
<context>
    <name>MapMouseLocationIndicator</name>
    <message>
        <source>Pixel value</source>
        <translation>Pixel value</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Zone %1</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>Empty cell</translation>
    </message>
    <message>
        <source>Not treated</source>
        <translation>Not treated</translation>
    </message>
    <message>
        <source>Rate %1 %2</source>
        <translation>Rate %1 %2</translation>
    </message>
</context>
<context>
    <name>MapSettings</name>
    <message>
        <source>Please enter a valid basemap URL</source>
        <translation>Please enter a valid basemap URL</translation>
    </message>
    <message>
        <source>&apos;%1&apos; not supported</source>
        <translation>&apos;%1&apos; not supported</translation>
    </message>
</context>
<context>
    <name>MeasurementSystemHelper</name>
    <message>
        <source>ac</source>
        <translation>ac</translation>
    </message>
    <message>
        <source>ha</source>
        <translation>ha</translation>
    </message>
    <message>
        <source>%1/px</source>
        <translation>%1/px</translation>
    </message>
    <message>
        <source>in</source>
        <translation>in</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>cm</translation>
    </message>
    <message>
        <source>ft</source>
        <translation>ft</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>ft²</source>
        <translation>ft²</translation>
    </message>
    <message>
        <source>km²</source>
        <translation>km²</translation>
    </message>
    <message>
        <source>m²</source>
        <translation>m²</translation>
    </message>
    <message>
        <source>km</source>
        <translation>km</translation>
    </message>
    <message>
        <source>mi</source>
        <translation>mi</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 pixels</translation>
    </message>
    <message>
        <source>%1 - %2 %3</source>
        <translation>%1 - %2 %3</translation>
    </message>
</context>
<context>
    <name>MessagesBox</name>
    <message>
        <source>Showing preview resolution (%1). The full resolution (%2) will be created when you purchase the data.</source>
        <translation>Showing preview resolution (%1). The full resolution (%2) will be created when you purchase the data.</translation>
    </message>
    <message>
        <source>Minimum charged area is %1. Enable</source>
        <translation>Minimum charged area is %1. Enable</translation>
    </message>
    <message>
        <source>Buffer to %1</source>
        <translation>Buffer to %1</translation>
    </message>
    <message>
        <source>to enlarge the downloaded area at no extra charge.</source>
        <translation>to enlarge the downloaded area at no extra charge.</translation>
    </message>
</context>
<context>
    <name>MyJohnDeere</name>
    <message>
        <source>Login successful. Please go back to Tillora to continue. You can close this page.</source>
        <translation>Login successful. Please go back to Tillora to continue. You can close this page.</translation>
    </message>
</context>
<context>
    <name>NewProjectCard</name>
    <message>
        <source>New project</source>
        <translation>New project</translation>
    </message>
</context>
<context>
    <name>NotificationBox</name>
    <message>
        <source>Learn more</source>
        <translation>Learn more</translation>
    </message>
</context>
<context>
    <name>NotificationService</name>
    <message>
        <source>Deletion failed</source>
        <translation>Deletion failed</translation>
    </message>
    <message>
        <source>Cannot remove project &apos;%1&apos;.</source>
        <translation>Cannot remove project &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Cannot remove: &apos;%1&apos;.</source>
        <translation>Cannot remove: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Cannot remove the following project files: %1</source>
        <translation>Cannot remove the following project files: %1</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>Error loading file</translation>
    </message>
    <message>
        <source>Cannot load the GeoTIFF file &apos;%1&apos;.</source>
        <translation>Cannot load the GeoTIFF file &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The map will now be discarded.</source>
        <translation>The map will now be discarded.</translation>
    </message>
    <message>
        <source>Do you want to save the log files (needed for further analysis by support)?</source>
        <translation>Do you want to save the log files (needed for further analysis by support)?</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation>Failed to save</translation>
    </message>
    <message>
        <source>Could not save boundary &apos;%1&apos;.</source>
        <translation>Could not save boundary &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Boundary error</source>
        <translation>Boundary error</translation>
    </message>
    <message>
        <source>Failed to add a new boundary</source>
        <translation>Failed to add a new boundary</translation>
    </message>
    <message>
        <source>Cannot load the file &apos;%1&apos;.</source>
        <translation>Cannot load the file &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to stitch images</source>
        <translation>Failed to stitch images</translation>
    </message>
    <message>
        <source>An error occurred while stitching the images.</source>
        <translation>An error occurred while stitching the images.</translation>
    </message>
    <message>
        <source>An error occurred while stitching the images. The map will now be discarded.</source>
        <translation>An error occurred while stitching the images. The map will now be discarded.</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Failed to export</translation>
    </message>
    <message>
        <source>An error occurred while exporting.</source>
        <translation>An error occurred while exporting.</translation>
    </message>
    <message>
        <source>Failed to trim layers</source>
        <translation>Failed to trim layers</translation>
    </message>
    <message>
        <source>One or more layers could not be trimmed.</source>
        <translation>One or more layers could not be trimmed.</translation>
    </message>
    <message>
        <source>Index generation failed</source>
        <translation>Index generation failed</translation>
    </message>
    <message>
        <source>One or more indices could not be generated.</source>
        <translation>One or more indices could not be generated.</translation>
    </message>
    <message>
        <source>To access this project please download and install the latest version of %1.</source>
        <translation>To access this project please download and install the latest version of %1.</translation>
    </message>
    <message>
        <source>Download now</source>
        <translation>Download now</translation>
    </message>
    <message>
        <source>Failed to create folders</source>
        <translation>Failed to create folders</translation>
    </message>
    <message>
        <source>Could not create required application folders.</source>
        <translation>Could not create required application folders.</translation>
    </message>
    <message>
        <source>Interacting with projects will not be possible.</source>
        <translation>Interacting with projects will not be possible.</translation>
    </message>
    <message>
        <source>Please make sure that you have write access to the storage folder or change the storage folder path from the settings menu</source>
        <translation>Please make sure that you have write access to the storage folder or change the storage folder path from the settings menu</translation>
    </message>
    <message>
        <source>Confirm to cancel download</source>
        <translation>Confirm to cancel download</translation>
    </message>
    <message>
        <source>Stop downloading and leave the satellite data tool?</source>
        <translation>Stop downloading and leave the satellite data tool?</translation>
    </message>
    <message>
        <source>Grid preparation failed</source>
        <translation>Grid preparation failed</translation>
    </message>
    <message>
        <source>Could not prepare the grid, please see log files for details.</source>
        <translation>Could not prepare the grid, please see log files for details.</translation>
    </message>
    <message>
        <source>The annotations have an invalid format.</source>
        <translation>The annotations have an invalid format.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not contain any supported geometry.</source>
        <translation>File &apos;%1&apos; does not contain any supported geometry.</translation>
    </message>
    <message>
        <source>Confirm to import project</source>
        <translation>Confirm to import project</translation>
    </message>
    <message>
        <source>Importing project &apos;%1&apos;.</source>
        <translation>Importing project &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Satellite download limit reached</source>
        <translation>Satellite download limit reached</translation>
    </message>
    <message>
        <source>You have reached your monthly satellite data download limit. Please contact support.</source>
        <translation>You have reached your monthly satellite data download limit. Please contact support.</translation>
    </message>
    <message>
        <source>Could not save obstacle &apos;%1&apos;.</source>
        <translation>Could not save obstacle &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Obstacle error</source>
        <translation>Obstacle error</translation>
    </message>
    <message>
        <source>Failed to add a new obstacle</source>
        <translation>Failed to add a new obstacle</translation>
    </message>
    <message>
        <source>Failed to log in</source>
        <translation>Failed to log in</translation>
    </message>
    <message>
        <source>Could not log in.</source>
        <translation>Could not log in.</translation>
    </message>
    <message>
        <source>There was a problem retrieving your organizations from the server.</source>
        <translation>There was a problem retrieving your organizations from the server.</translation>
    </message>
    <message>
        <source>The boundaries have an invalid format.</source>
        <translation>The boundaries have an invalid format.</translation>
    </message>
    <message>
        <source>The obstacles have an invalid format.</source>
        <translation>The obstacles have an invalid format.</translation>
    </message>
    <message>
        <source>Failed to find folder</source>
        <translation>Failed to find folder</translation>
    </message>
    <message>
        <source>Failed to find the storage folder. Please make sure that the &apos;Data Storage Folder&apos; specified in the settings menu is accessible.</source>
        <translation>Failed to find the storage folder. Please make sure that the &apos;Data Storage Folder&apos; specified in the settings menu is accessible.</translation>
    </message>
    <message>
        <source>Root folder selected</source>
        <translation>Root folder selected</translation>
    </message>
    <message>
        <source>Selecting the root folder of a drive as the data storage folder is not supported (selected folder was &apos;%1&apos;).</source>
        <translation>Selecting the root folder of a drive as the data storage folder is not supported (selected folder was &apos;%1&apos;).</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Import failed</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; could not be imported due to insufficient storage space on device.</source>
        <translation>Project &apos;%1&apos; could not be imported due to insufficient storage space on device.</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; already exists and will not be imported, please use the existing project.</source>
        <translation>Project &apos;%1&apos; already exists and will not be imported, please use the existing project.</translation>
    </message>
    <message>
        <source>Migration failed</source>
        <translation>Migration failed</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; already exists and will not be migrated, please use the existing project.</source>
        <translation>Project &apos;%1&apos; already exists and will not be migrated, please use the existing project.</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; had errors while trying to import its content. Please check that the project was not already imported with a different name.</source>
        <translation>Project &apos;%1&apos; had errors while trying to import its content. Please check that the project was not already imported with a different name.</translation>
    </message>
    <message>
        <source>An error occurred while exporting the project.</source>
        <translation>An error occurred while exporting the project.</translation>
    </message>
    <message>
        <source>Failed to rename project</source>
        <translation>Failed to rename project</translation>
    </message>
    <message>
        <source>Failed to rename project &apos;%1&apos; to &apos;%2&apos;.</source>
        <translation>Failed to rename project &apos;%1&apos; to &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Failed to save project description: %1</source>
        <translation>Failed to save project description: %1</translation>
    </message>
    <message>
        <source>Failed to add attachment</source>
        <translation>Failed to add attachment</translation>
    </message>
    <message>
        <source>Annotation attachment &apos;%1&apos; could not be added.</source>
        <translation>Annotation attachment &apos;%1&apos; could not be added.</translation>
    </message>
    <message>
        <source>Copy and create single points</source>
        <translation>Copy and create single points</translation>
    </message>
    <message>
        <source>Attachments and description text will not be copied when creating single points. The original annotation will not be affected.</source>
        <translation>Attachments and description text will not be copied when creating single points. The original annotation will not be affected.</translation>
    </message>
    <message>
        <source>Cannot load old data</source>
        <translation>Cannot load old data</translation>
    </message>
    <message>
        <source>This version of %1 cannot load data that was generated with versions older than version %2. Please uninstall this version and install %1 %3.</source>
        <translation>This version of %1 cannot load data that was generated with versions older than version %2. Please uninstall this version and install %1 %3.</translation>
    </message>
    <message>
        <source>Click here to download</source>
        <translation>Click here to download</translation>
    </message>
    <message>
        <source>Copy and create single polygons</source>
        <translation>Copy and create single polygons</translation>
    </message>
    <message>
        <source>Attachments and description text will not be copied when creating single polygons. The original annotation will not be affected.</source>
        <translation>Attachments and description text will not be copied when creating single polygons. The original annotation will not be affected.</translation>
    </message>
    <message>
        <source>Exceeded recommended image size</source>
        <translation>Exceeded recommended image size</translation>
    </message>
    <message>
        <source>A square image with file size not larger than 1MB is recommended.</source>
        <translation>A square image with file size not larger than 1MB is recommended.</translation>
    </message>
    <message>
        <source>Failed to save custom PDF logo file, please try again.</source>
        <translation>Failed to save custom PDF logo file, please try again.</translation>
    </message>
    <message>
        <source>Failed to save custom PDF data, please try again.</source>
        <translation>Failed to save custom PDF data, please try again.</translation>
    </message>
    <message>
        <source>Please try again in a moment</source>
        <translation>Please try again in a moment</translation>
    </message>
    <message>
        <source>We are sorry, but the satellite servers are currently overloaded. Please wait at least 2 minutes and try again.</source>
        <translation>We are sorry, but the satellite servers are currently overloaded. Please wait at least 2 minutes and try again.</translation>
    </message>
    <message>
        <source>Log file error</source>
        <translation>Log file error</translation>
    </message>
    <message numerus="yes">
        <source>Failed to gather %n log file(s).</source>
        <translation>
            <numerusform>Failed to gather %n log file.</numerusform>
            <numerusform>Failed to gather %n log files.</numerusform>
        </translation>
    </message>
    <message>
        <source>Confirm to discard changes</source>
        <translation>Confirm to discard changes</translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this obstacle?</source>
        <translation>Are you sure you want to discard the changes for this obstacle?</translation>
    </message>
    <message>
        <source>Unable to detect sufficient disk space</source>
        <translation>Unable to detect sufficient disk space</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove farm &apos;%1&apos;.</source>
        <translation>
            <numerusform>%n project failed to remove farm &apos;%1&apos;.</numerusform>
            <numerusform>%n projects failed to remove farm &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to load project</source>
        <translation>Failed to load project</translation>
    </message>
    <message>
        <source>An error occurred while creating the map &apos;%1&apos;, it will now be discarded.</source>
        <translation>An error occurred while creating the map &apos;%1&apos;, it will now be discarded.</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove client &apos;%1&apos;.</source>
        <translation>
            <numerusform>%n project failed to remove client &apos;%1&apos;.</numerusform>
            <numerusform>%n projects failed to remove client &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove organization &apos;%1&apos;.</source>
        <translation>
            <numerusform>%n project failed to remove organization &apos;%1&apos;.</numerusform>
            <numerusform>%n projects failed to remove organization &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove crop type &apos;%1&apos;.</source>
        <translation>
            <numerusform>%n project failed to remove crop type &apos;%1&apos;.</numerusform>
            <numerusform>%n projects failed to remove crop type &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove crop variety &apos;%1&apos;.</source>
        <translation>
            <numerusform>%n project failed to remove crop variety &apos;%1&apos;.</numerusform>
            <numerusform>%n projects failed to remove crop variety &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to set project group</source>
        <translation>Failed to set project group</translation>
    </message>
    <message>
        <source>Failed to set the farm to &apos;%1&apos;.</source>
        <translation>Failed to set the farm to &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to set the client to &apos;%1&apos;.</source>
        <translation>Failed to set the client to &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to set the organization to &apos;%1&apos;.</source>
        <translation>Failed to set the organization to &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to set the crop type to &apos;%1&apos;.</source>
        <translation>Failed to set the crop type to &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to set the crop variety to &apos;%1&apos;.</source>
        <translation>Failed to set the crop variety to &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Satellite data import failed</source>
        <translation>Satellite data import failed</translation>
    </message>
    <message>
        <source>Import of satellite data failed due to problems on the side of the satellite data provider.</source>
        <translation>Import of satellite data failed due to problems on the side of the satellite data provider.</translation>
    </message>
    <message>
        <source>Layer creation failed</source>
        <translation>Layer creation failed</translation>
    </message>
    <message>
        <source>The creation of layers from the days you selected failed.</source>
        <translation>The creation of layers from the days you selected failed.</translation>
    </message>
    <message>
        <source>Back to selection</source>
        <translation>Back to selection</translation>
    </message>
    <message>
        <source>Projects were migrated, but one or more project groups failed to be migrated. Please check the groups as you may need to set them again manually</source>
        <translation>Projects were migrated, but one or more project groups failed to be migrated. Please check the groups as you may need to set them again manually</translation>
    </message>
    <message>
        <source>Failed to import images with GPS information as annotations.</source>
        <translation>Failed to import images with GPS information as annotations.</translation>
    </message>
    <message>
        <source>Partial import</source>
        <translation>Partial import</translation>
    </message>
    <message>
        <source>Failed to import one or more images with GPS information as annotations.</source>
        <translation>Failed to import one or more images with GPS information as annotations.</translation>
    </message>
    <message>
        <source>Convert area annotations to obstacles</source>
        <translation>Convert area annotations to obstacles</translation>
    </message>
    <message>
        <source>This will copy all area annotations and convert them to obstacles on the boundaries layer. Line and point annotations will not be copied. Please note that any holes will not be copied as obstacles do not support them.</source>
        <translation>This will copy all area annotations and convert them to obstacles on the boundaries layer. Line and point annotations will not be copied. Please note that any holes will not be copied as obstacles do not support them.</translation>
    </message>
    <message>
        <source>Low storage space detected</source>
        <translation>Low storage space detected</translation>
    </message>
    <message>
        <source>Low storage space detected for creating the temporary files. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Low storage space detected for creating the temporary files. It seems that there is only %1 of available space left. Continue anyway?</translation>
    </message>
    <message>
        <source>Failed to generate preview</source>
        <translation>Failed to generate preview</translation>
    </message>
    <message>
        <source>An error occurred while generating the index preview.</source>
        <translation>An error occurred while generating the index preview.</translation>
    </message>
    <message>
        <source>An error occurred while saving the custom index.</source>
        <translation>An error occurred while saving the custom index.</translation>
    </message>
    <message>
        <source>Could not save layer &apos;%1&apos;.</source>
        <translation>Could not save layer &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Could not save project &apos;%1&apos;.</source>
        <translation>Could not save project &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Broken installation detected</source>
        <translation>Broken installation detected</translation>
    </message>
    <message>
        <source>This installation of %1 is broken. Please close the app and re-install it. Please choose the &apos;repair&apos; option in the installer.</source>
        <translation>This installation of %1 is broken. Please close the app and re-install it. Please choose the &apos;repair&apos; option in the installer.</translation>
    </message>
    <message>
        <source>Invalid area</source>
        <translation>Invalid area</translation>
    </message>
    <message>
        <source>This is not a valid area. Please modify it such that no lines cross each other.</source>
        <translation>This is not a valid area. Please modify it such that no lines cross each other.</translation>
    </message>
    <message>
        <source>Application already running</source>
        <translation>Application already running</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already open, please close the current session to open a new session.</source>
        <translation>&apos;%1&apos; is already open, please close the current session to open a new session.</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>Upload failed</translation>
    </message>
    <message>
        <source>An error occurred while uploading to KWARELcloud. Please try again. If the problem persists, please contact support.</source>
        <translation>An error occurred while uploading to KWARELcloud. Please try again. If the problem persists, please contact support.</translation>
    </message>
    <message>
        <source>Project quota allowance exceeded</source>
        <translation>Project quota allowance exceeded</translation>
    </message>
    <message>
        <source>The maximum number of projects uploaded to KWARELcloud has been reached. Please contact support.</source>
        <translation>The maximum number of projects uploaded to KWARELcloud has been reached. Please contact support.</translation>
    </message>
    <message>
        <source>Cancelation not possible</source>
        <translation>Cancelation not possible</translation>
    </message>
    <message>
        <source>The uploaded layers have already begun processing on KWARELcloud. Please manage your project directly on KWARELcloud.</source>
        <translation>The uploaded layers have already begun processing on KWARELcloud. Please manage your project directly on KWARELcloud.</translation>
    </message>
    <message>
        <source>Failed to export all items</source>
        <translation>Failed to export all items</translation>
    </message>
    <message>
        <source>One or more items might be missing.</source>
        <translation>One or more items might be missing.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; contains geometry which is not supported and will not be displayed.</source>
        <translation>File &apos;%1&apos; contains geometry which is not supported and will not be displayed.</translation>
    </message>
    <message>
        <source>Cannot load project because it is not a %1 project.</source>
        <translation>Cannot load project because it is not a %1 project.</translation>
    </message>
    <message numerus="yes">
        <source>%n layer(s) or boundary(s) could not be loaded.</source>
        <translation>
            <numerusform>%n layer or boundary could not be loaded.</numerusform>
            <numerusform>%n layers or boundaries could not be loaded.</numerusform>
        </translation>
    </message>
    <message>
        <source>There was a problem retrieving your account information from the server.</source>
        <translation>There was a problem retrieving your account information from the server.</translation>
    </message>
    <message>
        <source>Please verify your email to confirm your account.</source>
        <translation>Please verify your email to confirm your account.</translation>
    </message>
    <message>
        <source>Resend Email</source>
        <translation>Resend Email</translation>
    </message>
    <message>
        <source>Failed to send verification email</source>
        <translation>Failed to send verification email</translation>
    </message>
    <message>
        <source>Could not send verification email. Please check your email and network connection.</source>
        <translation>Could not send verification email. Please check your email and network connection.</translation>
    </message>
    <message>
        <source>There was a network issue.</source>
        <translation>There was a network issue.</translation>
    </message>
    <message>
        <source>Unable to establish a secure connection.</source>
        <translation>Unable to establish a secure connection.</translation>
    </message>
    <message>
        <source>Failed to authenticate</source>
        <translation>Failed to authenticate</translation>
    </message>
    <message>
        <source>Could not authenticate.</source>
        <translation>Could not authenticate.</translation>
    </message>
    <message>
        <source>Invalid e-mail and password combination.</source>
        <translation>Invalid e-mail and password combination.</translation>
    </message>
    <message>
        <source>Failed to log out</source>
        <translation>Failed to log out</translation>
    </message>
    <message>
        <source>Log out failed. Check your network connection.</source>
        <translation>Log out failed. Check your network connection.</translation>
    </message>
    <message>
        <source>One or more annotations could not be loaded.</source>
        <translation>One or more annotations could not be loaded.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the upload?</source>
        <translation>Are you sure you want to cancel the upload?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel uploading and discard any uploaded data?</source>
        <translation>Are you sure you want to cancel uploading and discard any uploaded data?</translation>
    </message>
    <message>
        <source>Yes, cancel upload</source>
        <translation>Yes, cancel upload</translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this boundary?</source>
        <translation>Are you sure you want to discard the changes for this boundary?</translation>
    </message>
    <message>
        <source>Convert area annotations to boundaries</source>
        <translation>Convert area annotations to boundaries</translation>
    </message>
    <message>
        <source>This will copy all area annotations and convert them to boundaries on the boundaries layer. Line and point annotations will not be copied.</source>
        <translation>This will copy all area annotations and convert them to boundaries on the boundaries layer. Line and point annotations will not be copied.</translation>
    </message>
    <message>
        <source>Some boundaries are hidden</source>
        <translation>Some boundaries are hidden</translation>
    </message>
    <message>
        <source>Some boundaries are either too small or too large for satellite data download. They were removed from the list of available boundaries.</source>
        <translation>Some boundaries are either too small or too large for satellite data download. They were removed from the list of available boundaries.</translation>
    </message>
    <message>
        <source>Importing the GeoTIFF needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation>Importing the GeoTIFF needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</translation>
    </message>
    <message>
        <source>Exporting the project needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation>Exporting the project needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</translation>
    </message>
    <message>
        <source>Low storage space detected for exporting layers. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Low storage space detected for exporting layers. It seems that there is only %1 of available space left. Continue anyway?</translation>
    </message>
    <message>
        <source>Low storage space detected for trimming. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Low storage space detected for trimming. It seems that there is only %1 of available space left. Continue anyway?</translation>
    </message>
    <message>
        <source>Low storage space detected for generating indices. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Low storage space detected for generating indices. It seems that there is only %1 of available space left. Continue anyway?</translation>
    </message>
    <message>
        <source>Low storage space detected for saving custom index. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Low storage space detected for saving custom index. It seems that there is only %1 of available space left. Continue anyway?</translation>
    </message>
    <message>
        <source>Confirm to duplicate all annotations on this layer</source>
        <translation>Confirm to duplicate all annotations on this layer</translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all annotations and their attachments on this layer?</source>
        <translation>Are you sure you want to duplicate all annotations and their attachments on this layer?</translation>
    </message>
    <message>
        <source>Yes, duplicate all</source>
        <translation>Yes, duplicate all</translation>
    </message>
    <message>
        <source>Low storage space detected for image processing. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Low storage space detected for image processing. It seems that there is only %1 of available space left. Continue anyway?</translation>
    </message>
    <message>
        <source>Low storage space detected for overviews generation. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Low storage space detected for overviews generation. It seems that there is only %1 of available space left. Continue anyway?</translation>
    </message>
    <message>
        <source>Camera not officially supported</source>
        <translation>Camera not officially supported</translation>
    </message>
    <message>
        <source>This camera is not officially supported, please double check the results carefully. Large location errors are possible.</source>
        <translation>This camera is not officially supported, please double check the results carefully. Large location errors are possible.</translation>
    </message>
    <message>
        <source>Failed to generate overviews</source>
        <translation>Failed to generate overviews</translation>
    </message>
    <message>
        <source>Overviews could not be generated.</source>
        <translation>Overviews could not be generated.</translation>
    </message>
    <message>
        <source>Without the overviews you will not be able to see any image on the map.</source>
        <translation>Without the overviews you will not be able to see any image on the map.</translation>
    </message>
    <message>
        <source>Did you run out of disk space?</source>
        <translation>Did you run out of disk space?</translation>
    </message>
    <message>
        <source>Hole removed</source>
        <translation>Hole removed</translation>
    </message>
    <message>
        <source>The selected boundary contains at least one hole which was removed for satellite data download. Please use the trim function on the resulting layers if you want to remove the hole area from the downloaded data.</source>
        <translation>The selected boundary contains at least one hole which was removed for satellite data download. Please use the trim function on the resulting layers if you want to remove the hole area from the downloaded data.</translation>
    </message>
    <message>
        <source>Generating the overviews was cancelled.</source>
        <translation>Generating the overviews was cancelled.</translation>
    </message>
    <message>
        <source>MultiLineStrings are not supported yet. Only the first LineString in every MultiLineString was imported.</source>
        <translation>MultiLineStrings are not supported yet. Only the first LineString in every MultiLineString was imported.</translation>
    </message>
    <message>
        <source>Missing data</source>
        <translation>Missing data</translation>
    </message>
    <message>
        <source>The selected item has missing data.</source>
        <translation>The selected item has missing data.</translation>
    </message>
    <message>
        <source>Please select the correct data storage folder (Settings &gt; Data storage folder).</source>
        <translation>Please select the correct data storage folder (Settings &gt; Data storage folder).</translation>
    </message>
    <message>
        <source>Unsupported attachment type</source>
        <translation>Unsupported attachment type</translation>
    </message>
    <message>
        <source>The file type &apos;*.%1&apos; of the selected attachment is unsupported.</source>
        <translation>The file type &apos;*.%1&apos; of the selected attachment is unsupported.</translation>
    </message>
    <message>
        <source>Please choose a weather condition</source>
        <translation>Please choose a weather condition</translation>
    </message>
    <message>
        <source>For more accurate radiometric correction, the weather condition during the flight should be specified.</source>
        <translation>For more accurate radiometric correction, the weather condition during the flight should be specified.</translation>
    </message>
    <message>
        <source>If weather conditions are unknown, leave unselected.</source>
        <translation>If weather conditions are unknown, leave unselected.</translation>
    </message>
    <message>
        <source>Apply without</source>
        <translation>Apply without</translation>
    </message>
    <message>
        <source>At least one hole was removed from at least one obstacle.</source>
        <translation>At least one hole was removed from at least one obstacle.</translation>
    </message>
    <message>
        <source>Graphics configuration not supported</source>
        <translation>Graphics configuration not supported</translation>
    </message>
    <message>
        <source>Old graphics card driver detected (Graphics card: %1, Renderer: %2, Driver version: %3). Please close %4 to download and update your graphics card driver. Otherwise you may encounter problems.</source>
        <translation>Old graphics card driver detected (Graphics card: %1, Renderer: %2, Driver version: %3). Please close %4 to download and update your graphics card driver. Otherwise you may encounter problems.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Proceed</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Close application</translation>
    </message>
    <message>
        <source>Confirm to discard project</source>
        <translation>Confirm to discard project</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved project?</source>
        <translation>Are you sure you want to discard this unsaved project?</translation>
    </message>
    <message>
        <source>Confirm to discard boundary</source>
        <translation>Confirm to discard boundary</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved boundary?</source>
        <translation>Are you sure you want to discard this unsaved boundary?</translation>
    </message>
    <message>
        <source>Confirm to delete project</source>
        <translation>Confirm to delete project</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Are you sure you want to delete &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Cannot upload layers with different coordinate reference systems (CRS) to KWARELcloud. Please select a different layer.</source>
        <translation>Cannot upload layers with different coordinate reference systems (CRS) to KWARELcloud. Please select a different layer.</translation>
    </message>
    <message>
        <source>Confirm to discard obstacle</source>
        <translation>Confirm to discard obstacle</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved obstacle?</source>
        <translation>Are you sure you want to discard this unsaved obstacle?</translation>
    </message>
    <message>
        <source>Confirm to cancel processing</source>
        <translation>Confirm to cancel processing</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel processing?</source>
        <translation>Are you sure you want to cancel processing?</translation>
    </message>
    <message>
        <source>Confirm to delete layer</source>
        <translation>Confirm to delete layer</translation>
    </message>
    <message>
        <source>Deleting layers cannot be undone.</source>
        <translation>Deleting layers cannot be undone.</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed?</source>
        <translation>Are you sure you want to proceed?</translation>
    </message>
    <message>
        <source>Confirm to delete</source>
        <translation>Confirm to delete</translation>
    </message>
    <message>
        <source>This action is permanent and cannot be undone.</source>
        <translation>This action is permanent and cannot be undone.</translation>
    </message>
    <message>
        <source>This will create a copy of the data inside the data folder of %2. Click &apos;Continue&apos; to proceed or if you would like to move the data click &apos;Move&apos;.</source>
        <translation>This will create a copy of the data inside the data folder of %2. Click &apos;Continue&apos; to proceed or if you would like to move the data click &apos;Move&apos;.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Move</translation>
    </message>
    <message>
        <source>Failed to upload</source>
        <translation>Failed to upload</translation>
    </message>
    <message>
        <source>Failed to upload map layer &apos;%1&apos;.</source>
        <translation>Failed to upload map layer &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Confirm to export project</source>
        <translation>Confirm to export project</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; contains one or more layer files which are unavailable. These layers will not be included in the export. Continue anyway?</source>
        <translation>Project &apos;%1&apos; contains one or more layer files which are unavailable. These layers will not be included in the export. Continue anyway?</translation>
    </message>
    <message>
        <source>Confirm to delete index</source>
        <translation>Confirm to delete index</translation>
    </message>
    <message>
        <source>Confirm to delete crop variety</source>
        <translation>Confirm to delete crop variety</translation>
    </message>
    <message>
        <source>This will ungroup any projects that have &apos;%1&apos; selected.</source>
        <translation>This will ungroup any projects that have &apos;%1&apos; selected.</translation>
    </message>
    <message>
        <source>Confirm to delete crop type</source>
        <translation>Confirm to delete crop type</translation>
    </message>
    <message>
        <source>Confirm to delete farm</source>
        <translation>Confirm to delete farm</translation>
    </message>
    <message>
        <source>Confirm to delete client</source>
        <translation>Confirm to delete client</translation>
    </message>
    <message>
        <source>Confirm to delete organization</source>
        <translation>Confirm to delete organization</translation>
    </message>
    <message>
        <source>Could not find image files in the selected folder. No images were added.</source>
        <translation>Could not find image files in the selected folder. No images were added.</translation>
    </message>
    <message>
        <source>Failed to upload prescription map &apos;%1&apos;.</source>
        <translation>Failed to upload prescription map &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Confirm to delete attachment</source>
        <translation>Confirm to delete attachment</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this attachment?</source>
        <translation>Are you sure you want to delete this attachment?</translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this annotation?</source>
        <translation>Are you sure you want to discard the changes for this annotation?</translation>
    </message>
    <message>
        <source>Revert change of area?</source>
        <translation>Revert change of area?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to this area?</source>
        <translation>Are you sure you want to revert the changes made to this area?</translation>
    </message>
    <message>
        <source>Revert change of line?</source>
        <translation>Revert change of line?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to this line?</source>
        <translation>Are you sure you want to revert the changes made to this line?</translation>
    </message>
    <message>
        <source>Revert point position?</source>
        <translation>Revert point position?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert to the previous position of this point?</source>
        <translation>Are you sure you want to revert to the previous position of this point?</translation>
    </message>
    <message>
        <source>Confirm to discard annotation</source>
        <translation>Confirm to discard annotation</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved annotation?</source>
        <translation>Are you sure you want to discard this unsaved annotation?</translation>
    </message>
    <message>
        <source>Zonation layers have been migrated</source>
        <translation>Zonation layers have been migrated</translation>
    </message>
    <message>
        <source>Your existing zonation layers have been converted to the new targeted operations system. The layers are now called &quot;operations&quot;. Operation layers are grid-based, support free editing of the rate distribution and can be exported to a growing number of tractors, sprayers and spray drones. For zonation layers that had annotations, orthomosaic layers have been created to store those annotations. The rate units were assumed to be &apos;%1&apos;. You can change the unit on the operation layers.</source>
        <translation>Your existing zonation layers have been converted to the new targeted operations system. The layers are now called &quot;operations&quot;. Operation layers are grid-based, support free editing of the rate distribution and can be exported to a growing number of tractors, sprayers and spray drones. For zonation layers that had annotations, orthomosaic layers have been created to store those annotations. The rate units were assumed to be &apos;%1&apos;. You can change the unit on the operation layers.</translation>
    </message>
    <message>
        <source>Projects and account notification</source>
        <translation>Projects and account notification</translation>
    </message>
    <message>
        <source>Projects created with this account will only be accessible with these credentials. If you log in with another account, you will not see these projects.</source>
        <translation>Projects created with this account will only be accessible with these credentials. If you log in with another account, you will not see these projects.</translation>
    </message>
    <message>
        <source>Trimming not possible</source>
        <translation>Trimming not possible</translation>
    </message>
    <message>
        <source>This boundary does not intersect with any layer.</source>
        <translation>This boundary does not intersect with any layer.</translation>
    </message>
    <message>
        <source>Confirm to delete all annotations on this layer</source>
        <translation>Confirm to delete all annotations on this layer</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all annotations and their attachments from this layer?</source>
        <translation>Are you sure you want to delete all annotations and their attachments from this layer?</translation>
    </message>
    <message>
        <source>Yes, delete all</source>
        <translation>Yes, delete all</translation>
    </message>
    <message>
        <source>Overviews could not be generated due to low storage space.</source>
        <translation>Overviews could not be generated due to low storage space.</translation>
    </message>
    <message>
        <source>Imported file is not supported. Please import an orthomosaic.</source>
        <translation>Imported file is not supported. Please import an orthomosaic.</translation>
    </message>
    <message>
        <source>Confirm to overwrite files</source>
        <translation>Confirm to overwrite files</translation>
    </message>
    <message>
        <source>Some files already exist. Are you sure you want to overwrite them?</source>
        <translation>Some files already exist. Are you sure you want to overwrite them?</translation>
    </message>
    <message>
        <source>An error occurred while exporting. %1</source>
        <translation>An error occurred while exporting. %1</translation>
    </message>
    <message>
        <source>Confirm to remove image files</source>
        <translation>Confirm to remove image files</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to remove %n image file(s)?</source>
        <translation>
            <numerusform>Are you sure you want to remove %n image file?</numerusform>
            <numerusform>Are you sure you want to remove %n image files?</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not find additional &apos;%1&apos; image files in the selected folder. No images were added.</source>
        <translation>Could not find additional &apos;%1&apos; image files in the selected folder. No images were added.</translation>
    </message>
    <message>
        <source>Radiometric correction type</source>
        <translation>Radiometric correction type</translation>
    </message>
    <message>
        <source>Data inconsistency detected. Radiometric correction has been disabled as radiometrically corrected results will be inconsistent. Continued processing is not advised.</source>
        <translation>Data inconsistency detected. Radiometric correction has been disabled as radiometrically corrected results will be inconsistent. Continued processing is not advised.</translation>
    </message>
    <message>
        <source>Data migration has failed.</source>
        <translation>Data migration has failed.</translation>
    </message>
    <message>
        <source>The migration of your data has failed.</source>
        <translation>The migration of your data has failed.</translation>
    </message>
    <message>
        <source>Contact support for help</source>
        <translation>Contact support for help</translation>
    </message>
    <message>
        <source>Confirm to delete all boundaries</source>
        <translation>Confirm to delete all boundaries</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all boundaries?</source>
        <translation>Are you sure you want to delete all boundaries?</translation>
    </message>
    <message>
        <source>Confirm to delete all obstacles</source>
        <translation>Confirm to delete all obstacles</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all obstacles?</source>
        <translation>Are you sure you want to delete all obstacles?</translation>
    </message>
    <message>
        <source>Confirm to duplicate all boundaries</source>
        <translation>Confirm to duplicate all boundaries</translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all boundaries?</source>
        <translation>Are you sure you want to duplicate all boundaries?</translation>
    </message>
    <message>
        <source>Confirm to duplicate all obstacles</source>
        <translation>Confirm to duplicate all obstacles</translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all obstacles?</source>
        <translation>Are you sure you want to duplicate all obstacles?</translation>
    </message>
    <message>
        <source>Revert change of count annotation?</source>
        <translation>Revert change of count annotation?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to the points?</source>
        <translation>Are you sure you want to revert the changes made to the points?</translation>
    </message>
    <message>
        <source>Failed to upload boundary &apos;%1&apos;.</source>
        <translation>Failed to upload boundary &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Failed to connect</translation>
    </message>
    <message>
        <source>Failed to connect to John Deere operation center.</source>
        <translation>Failed to connect to John Deere operation center.</translation>
    </message>
    <message>
        <source>Disconnected organization</source>
        <translation>Disconnected organization</translation>
    </message>
    <message>
        <source>At least one organization is not connected. Please connect all missing organizations on the John Deere Operations Center.</source>
        <translation>At least one organization is not connected. Please connect all missing organizations on the John Deere Operations Center.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connect</translation>
    </message>
    <message>
        <source>Retry connection</source>
        <translation>Retry connection</translation>
    </message>
    <message>
        <source>Once you have connected the missing organizations on the John Deere Operations Center click OK to retry connecting.</source>
        <translation>Once you have connected the missing organizations on the John Deere Operations Center click OK to retry connecting.</translation>
    </message>
    <message>
        <source>Report generation failed</source>
        <translation>Report generation failed</translation>
    </message>
    <message>
        <source>Error generating Vadud Oravurov report.</source>
        <translation>Error generating Vadud Oravurov report.</translation>
    </message>
    <message>
        <source>Please upgrade firmware</source>
        <translation>Please upgrade firmware</translation>
    </message>
    <message>
        <source>The firmware version of the camera that was used to capture this dataset will likely not be supported by future %1 versions. Please upgrade the firmware to the latest version.</source>
        <translation>The firmware version of the camera that was used to capture this dataset will likely not be supported by future %1 versions. Please upgrade the firmware to the latest version.</translation>
    </message>
    <message>
        <source>Confirm to export projects</source>
        <translation>Confirm to export projects</translation>
    </message>
    <message>
        <source>Some projects contain one or more layer files which are unavailable. These layers will not be included in the export. Continue anyway?</source>
        <translation>Some projects contain one or more layer files which are unavailable. These layers will not be included in the export. Continue anyway?</translation>
    </message>
    <message>
        <source>Exporting all the projects needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation>Exporting all the projects needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</translation>
    </message>
    <message>
        <source>Project import failed</source>
        <translation>Project import failed</translation>
    </message>
    <message>
        <source>The data storage folder may not have sufficient disk space. Projects may fail to import correctly.</source>
        <translation>The data storage folder may not have sufficient disk space. Projects may fail to import correctly.</translation>
    </message>
    <message>
        <source>Too many polygons</source>
        <translation>Too many polygons</translation>
    </message>
    <message>
        <source>The file contains too many polygons or sub-polygons for %1 to import it as vector data.</source>
        <translation>The file contains too many polygons or sub-polygons for %1 to import it as vector data.</translation>
    </message>
    <message>
        <source>Cancel the import</source>
        <translation>Cancel the import</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the import?</source>
        <translation>Are you sure you want to cancel the import?</translation>
    </message>
    <message>
        <source>Yes, cancel import</source>
        <translation>Yes, cancel import</translation>
    </message>
    <message>
        <source>Cancel the export</source>
        <translation>Cancel the export</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the export?</source>
        <translation>Are you sure you want to cancel the export?</translation>
    </message>
    <message>
        <source>Yes, cancel export</source>
        <translation>Yes, cancel export</translation>
    </message>
    <message>
        <source>Could not calculate area of imported annotation</source>
        <translation>Could not calculate area of imported annotation</translation>
    </message>
    <message>
        <source>At least one annotation was ignored during import because the area could not be calculated.</source>
        <translation>At least one annotation was ignored during import because the area could not be calculated.</translation>
    </message>
    <message>
        <source>Could not calculate area of imported boundary</source>
        <translation>Could not calculate area of imported boundary</translation>
    </message>
    <message>
        <source>At least one boundary was ignored during import because the area could not be calculated.</source>
        <translation>At least one boundary was ignored during import because the area could not be calculated.</translation>
    </message>
    <message>
        <source>Could not calculate area of imported obstacle</source>
        <translation>Could not calculate area of imported obstacle</translation>
    </message>
    <message>
        <source>At least one obstacle was ignored during import because the area could not be calculated.</source>
        <translation>At least one obstacle was ignored during import because the area could not be calculated.</translation>
    </message>
    <message>
        <source>Error in camera parameters file</source>
        <translation>Error in camera parameters file</translation>
    </message>
    <message>
        <source>The camera parameters file has errors. Please check the log files for details.</source>
        <translation>The camera parameters file has errors. Please check the log files for details.</translation>
    </message>
    <message>
        <source>The camera parameters file has errors. Please check the log files for details. Ignoring the file.</source>
        <translation>The camera parameters file has errors. Please check the log files for details. Ignoring the file.</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>No internet connection</translation>
    </message>
    <message>
        <source>Cannot download the AI model. Please make sure you are connected to the internet.</source>
        <translation>Cannot download the AI model. Please make sure you are connected to the internet.</translation>
    </message>
    <message>
        <source>No longer in organization</source>
        <translation>No longer in organization</translation>
    </message>
    <message>
        <source>You are no longer a member of the organization &quot;%1&quot;. Please log out and back in again to select a different organization.</source>
        <translation>You are no longer a member of the organization &quot;%1&quot;. Please log out and back in again to select a different organization.</translation>
    </message>
    <message>
        <source>Insufficient permissions</source>
        <translation>Insufficient permissions</translation>
    </message>
    <message>
        <source>You have insufficient permissions to upload data to projects of organization &quot;%1&quot;.</source>
        <translation>You have insufficient permissions to upload data to projects of organization &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Confirm to discard selection</source>
        <translation>Confirm to discard selection</translation>
    </message>
    <message>
        <source>Changing the resolution will discard your selection of days</source>
        <translation>Changing the resolution will discard your selection of days</translation>
    </message>
    <message>
        <source>Discard selection</source>
        <translation>Discard selection</translation>
    </message>
    <message>
        <source>Cannot read user settings</source>
        <translation>Cannot read user settings</translation>
    </message>
    <message>
        <source>Cannot read user settings. Please login again.</source>
        <translation>Cannot read user settings. Please login again.</translation>
    </message>
    <message>
        <source>No valid projects found. Please select other files.</source>
        <translation>No valid projects found. Please select other files.</translation>
    </message>
    <message>
        <source>To import a project, please either close &apos;%1&apos; or use the &apos;Import projects&apos; option from the settings menu.</source>
        <translation>To import a project, please either close &apos;%1&apos; or use the &apos;Import projects&apos; option from the settings menu.</translation>
    </message>
    <message>
        <source>Some boundaries were removed from the list of available boundaries because they were too large for satellite data download.</source>
        <translation>Some boundaries were removed from the list of available boundaries because they were too large for satellite data download.</translation>
    </message>
    <message>
        <source>Failed to create order</source>
        <translation>Failed to create order</translation>
    </message>
    <message>
        <source>We failed to create the satellite data order. This could be due to a network problem, or due to an error on our or the satellite data provider&apos;s server. No credits have been deducted.</source>
        <translation>We failed to create the satellite data order. This could be due to a network problem, or due to an error on our or the satellite data provider&apos;s server. No credits have been deducted.</translation>
    </message>
    <message>
        <source>You have insufficient permissions to view or spend credits for organization &quot;%1&quot;.</source>
        <translation>You have insufficient permissions to view or spend credits for organization &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Missing coordinate reference system</source>
        <translation>Missing coordinate reference system</translation>
    </message>
    <message>
        <source>The selected file is missing a coordinate reference system (CRS). Would you like to assume the data is in WGS84?</source>
        <translation>The selected file is missing a coordinate reference system (CRS). Would you like to assume the data is in WGS84?</translation>
    </message>
    <message>
        <source>Use WGS84</source>
        <translation>Use WGS84</translation>
    </message>
    <message>
        <source>An error occurred while creating the orthomosaic layer.</source>
        <translation>An error occurred while creating the orthomosaic layer.</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>Session expired</translation>
    </message>
    <message>
        <source>Your session is expired. Please log in again to complete this action.</source>
        <translation>Your session is expired. Please log in again to complete this action.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Log in</translation>
    </message>
    <message>
        <source>Some boundaries were removed from the list of available boundaries because they were too large for basemap layer creation.</source>
        <translation>Some boundaries were removed from the list of available boundaries because they were too large for basemap layer creation.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit? Your unsaved changes will be discarded.</source>
        <translation>Are you sure you want to exit? Your unsaved changes will be discarded.</translation>
    </message>
    <message>
        <source>Zone grid could not be read</source>
        <translation>Zone grid could not be read</translation>
    </message>
    <message>
        <source>The zone grid file of an operation layer could not be read. It has been kept as &apos;%1&apos; and the grid has been filled again from the layer&apos;s boundaries.</source>
        <translation>The zone grid file of an operation layer could not be read. It has been kept as &apos;%1&apos; and the grid has been filled again from the layer&apos;s boundaries.</translation>
    </message>
    <message>
        <source>Data restored from a backup</source>
        <translation>Data restored from a backup</translation>
    </message>
    <message>
        <source>A storage file could not be read and has been restored from its newest readable backup; changes made after that backup may be missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation>A storage file could not be read and has been restored from its newest readable backup; changes made after that backup may be missing. The unreadable file has been kept as &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Data could not be restored</source>
        <translation>Data could not be restored</translation>
    </message>
    <message>
        <source>A storage file could not be read and none of its backups could be read either; the records it held are missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation>A storage file could not be read and none of its backups could be read either; the records it held are missing. The unreadable file has been kept as &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Processing did not finish</source>
        <translation>Processing did not finish</translation>
    </message>
    <message>
        <source>The processing of the project &apos;%1&apos; was interrupted. Its unfinished results have been removed; import the images again to process them.</source>
        <translation>The processing of the project &apos;%1&apos; was interrupted. Its unfinished results have been removed; import the images again to process them.</translation>
    </message>
    <message>
        <source>Processing finished</source>
        <translation>Processing finished</translation>
    </message>
    <message>
        <source>The project&apos;s layers were made. Check the result:&lt;br&gt;%1</source>
        <translation>The project&apos;s layers were made. Check the result:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Data restored</source>
        <translation>Data restored</translation>
    </message>
    <message>
        <source>A storage file could not be read and has been restored from the copy kept at its last write; no saved change is missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation>A storage file could not be read and has been restored from the copy kept at its last write; no saved change is missing. The unreadable file has been kept as &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>NotificationWindow</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Don&apos;t show this again</translation>
    </message>
</context>
<context>
    <name>OperateOptionSelection</name>
    <message>
        <source>Select how you would like to create this targeted operation</source>
        <translation>Select how you would like to create this targeted operation</translation>
    </message>
    <message>
        <source>Go to Magic Tool</source>
        <translation>Go to Magic Tool</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>How to create the layer</source>
        <translation>How to create the layer</translation>
    </message>
    <message>
        <source>Do not pre-fill grid cells</source>
        <translation>Do not pre-fill grid cells</translation>
    </message>
    <message>
        <source>Use existing annotations to pre-fill the grid</source>
        <translation>Use existing annotations to pre-fill the grid</translation>
    </message>
    <message>
        <source>Zonation (pre-fill grid with an index layer)</source>
        <translation>Zonation (pre-fill grid with an index layer)</translation>
    </message>
    <message>
        <source>Use Magic Tool (pre-fill grid by marking example cells on an orthomosaic)</source>
        <translation>Use Magic Tool (pre-fill grid by marking example cells on an orthomosaic)</translation>
    </message>
</context>
<context>
    <name>OperationBoundary</name>
    <message>
        <source>Duplicate all boundaries</source>
        <translation>Duplicate all boundaries</translation>
    </message>
    <message>
        <source>Duplicate all obstacles</source>
        <translation>Duplicate all obstacles</translation>
    </message>
    <message>
        <source>Convert all to obstacles</source>
        <translation>Convert all to obstacles</translation>
    </message>
    <message>
        <source>Convert all to boundaries</source>
        <translation>Convert all to boundaries</translation>
    </message>
    <message>
        <source>Copy all to the field boundaries</source>
        <translation>Copy all to the field boundaries</translation>
    </message>
    <message>
        <source>Copy all to the field obstacles</source>
        <translation>Copy all to the field obstacles</translation>
    </message>
    <message>
        <source>Convert all to annotations (makes copies)</source>
        <translation>Convert all to annotations (makes copies)</translation>
    </message>
    <message>
        <source>Delete all boundaries</source>
        <translation>Delete all boundaries</translation>
    </message>
    <message>
        <source>Delete all obstacles</source>
        <translation>Delete all obstacles</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Unnamed</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicate</translation>
    </message>
    <message>
        <source>Convert to obstacle</source>
        <translation>Convert to obstacle</translation>
    </message>
    <message>
        <source>Convert to boundary</source>
        <translation>Convert to boundary</translation>
    </message>
    <message>
        <source>Copy to the field boundaries</source>
        <translation>Copy to the field boundaries</translation>
    </message>
    <message>
        <source>Copy to the field obstacles</source>
        <translation>Copy to the field obstacles</translation>
    </message>
    <message>
        <source>Convert to annotation (makes copy)</source>
        <translation>Convert to annotation (makes copy)</translation>
    </message>
    <message>
        <source>This operation layer has no boundaries of its own.</source>
        <translation>This operation layer has no boundaries of its own.</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Obstacles</translation>
    </message>
    <message>
        <source>This operation layer has no obstacles of its own.</source>
        <translation>This operation layer has no obstacles of its own.</translation>
    </message>
</context>
<context>
    <name>OrdersList</name>
    <message>
        <source>Ready</source>
        <translation>Ready</translation>
    </message>
    <message>
        <source>Download all</source>
        <translation>Download all</translation>
    </message>
</context>
<context>
    <name>OverviewsGenerator</name>
    <message>
        <source>Low storage space detected for overviews generation. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Low storage space detected for overviews generation. It seems that there is only %1 of available space left. Continue anyway?</translation>
    </message>
</context>
<context>
    <name>PrescriptionSummary</name>
    <message>
        <source>Zone</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Coverage</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Fill all empty cells</source>
        <translation>Fill all empty cells</translation>
    </message>
    <message>
        <source>Fill all empty rate cells with:</source>
        <translation>Fill all empty rate cells with:</translation>
    </message>
    <message>
        <source>%1. rate</source>
        <translation>%1. rate</translation>
    </message>
    <message>
        <source>New rate</source>
        <translation>New rate</translation>
    </message>
    <message>
        <source>Fill now</source>
        <translation>Fill now</translation>
    </message>
</context>
<context>
    <name>PrescriptionUnitSelection</name>
    <message>
        <source>Choose the unit for your prescription rates. You can still change it later.</source>
        <translation>Choose the unit for your prescription rates. You can still change it later.</translation>
    </message>
    <message>
        <source>Prescription unit</source>
        <translation>Prescription unit</translation>
    </message>
    <message>
        <source>Operation layer name</source>
        <translation>Operation layer name</translation>
    </message>
    <message>
        <source>Enter operation name</source>
        <translation>Enter operation name</translation>
    </message>
    <message>
        <source>The operation layer needs a name.</source>
        <translation>The operation layer needs a name.</translation>
    </message>
</context>
<context>
    <name>ProcessImagesWorker</name>
    <message>
        <source>Bundle adjustment…</source>
        <translation>Bundle adjustment…</translation>
    </message>
    <message>
        <source>Accurate calibration…</source>
        <translation>Accurate calibration…</translation>
    </message>
    <message>
        <source>Creating DSM…</source>
        <translation>Creating DSM…</translation>
    </message>
    <message>
        <source>Stitching images…</source>
        <translation>Stitching images…</translation>
    </message>
    <message>
        <source>Importing images…</source>
        <translation>Importing images…</translation>
    </message>
</context>
<context>
    <name>ProcessingSettingsDialog</name>
    <message>
        <source>Processing options</source>
        <translation>Processing options</translation>
    </message>
    <message>
        <source>Fast processing</source>
        <translation>Fast processing</translation>
    </message>
    <message>
        <source>Rapid results. Good orthomosaic and coarse height model.</source>
        <translation>Rapid results. Good orthomosaic and coarse height model.</translation>
    </message>
    <message>
        <source>Ideal for:</source>
        <translation>Ideal for:</translation>
    </message>
    <message>
        <source>In field results for scouting &amp; variable rate applications</source>
        <translation>In field results for scouting &amp; variable rate applications</translation>
    </message>
    <message>
        <source>The &quot;fast&quot; processing option is not officially supported for this camera. Location errors are possible. Use &quot;accurate&quot; if possible.</source>
        <translation>The &quot;fast&quot; processing option is not officially supported for this camera. Location errors are possible. Use &quot;accurate&quot; if possible.</translation>
    </message>
    <message>
        <source>Accurate processing</source>
        <translation>Accurate processing</translation>
    </message>
    <message>
        <source>Accurate orthomosaic &amp; detailed height model.</source>
        <translation>Accurate orthomosaic &amp; detailed height model.</translation>
    </message>
    <message>
        <source>Measurements, trial plots, spot applications, elevation analysis</source>
        <translation>Measurements, trial plots, spot applications, elevation analysis</translation>
    </message>
    <message>
        <source>Weather conditions during capture</source>
        <translation>Weather conditions during capture</translation>
    </message>
    <message>
        <source>For more accurate radiometric correction, the weather condition during the flight should be specified.</source>
        <translation>For more accurate radiometric correction, the weather condition during the flight should be specified.</translation>
    </message>
    <message>
        <source>If weather conditions are unknown, leave unselected.</source>
        <translation>If weather conditions are unknown, leave unselected.</translation>
    </message>
    <message>
        <source>Overcast</source>
        <translation>Overcast</translation>
    </message>
    <message>
        <source>Clear sky</source>
        <translation>Clear sky</translation>
    </message>
    <message>
        <source>The weather is not needed: this dataset has no radiometric correction.</source>
        <translation>The weather is not needed: this dataset has no radiometric correction.</translation>
    </message>
    <message>
        <source>Turn on radiometric correction under Advanced settings to choose the weather.</source>
        <translation>Turn on radiometric correction under Advanced settings to choose the weather.</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolution</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Advanced settings</translation>
    </message>
    <message>
        <source>Full blending</source>
        <translation>Full blending</translation>
    </message>
    <message>
        <source>Slightly slower, but can improve color transitions and reduce &quot;honeycomb&quot; artifacts in some exceptional cases.</source>
        <translation>Slightly slower, but can improve color transitions and reduce &quot;honeycomb&quot; artifacts in some exceptional cases.</translation>
    </message>
    <message>
        <source>See example on the right.</source>
        <translation>See example on the right.</translation>
    </message>
    <message>
        <source>Rig relative calibration</source>
        <translation>Rig relative calibration</translation>
    </message>
    <message>
        <source>Slightly slower, but can reduce &quot;rainbow&quot; artifacts caused by misaligned color bands.</source>
        <translation>Slightly slower, but can reduce &quot;rainbow&quot; artifacts caused by misaligned color bands.</translation>
    </message>
    <message>
        <source>Radiometric correction</source>
        <translation>Radiometric correction</translation>
    </message>
    <message>
        <source>GPU acceleration</source>
        <translation>GPU acceleration</translation>
    </message>
    <message>
        <source>GPU acceleration reduces processing time. Disable if you prefer to use CPU processing only. Available only for RGB datasets.</source>
        <translation>GPU acceleration reduces processing time. Disable if you prefer to use CPU processing only. Available only for RGB datasets.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Apply</translation>
    </message>
</context>
<context>
    <name>ProgressBackend</name>
    <message>
        <source>Stop processing</source>
        <translation>Stop processing</translation>
    </message>
    <message>
        <source>%1 | %2%</source>
        <translation>%1 | %2%</translation>
    </message>
    <message>
        <source>about %1 remaining</source>
        <translation>about %1 remaining</translation>
    </message>
    <message>
        <source>%1 | %2% (%3)</source>
        <translation>%1 | %2% (%3)</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source>Creating overviews…</source>
        <translation>Creating overviews…</translation>
    </message>
</context>
<context>
    <name>ProjectCard</name>
    <message>
        <source>Boundary area</source>
        <translation>Boundary area</translation>
    </message>
    <message>
        <source>This project has missing data</source>
        <translation>This project has missing data</translation>
    </message>
</context>
<context>
    <name>ProjectImportService</name>
    <message>
        <source>Importing map…</source>
        <translation>Importing map…</translation>
    </message>
    <message>
        <source>Importing project…</source>
        <translation>Importing project…</translation>
    </message>
</context>
<context>
    <name>ProjectItemModel</name>
    <message>
        <source>Captured %1</source>
        <translation>Captured %1</translation>
    </message>
    <message>
        <source>Captured %1 to %2</source>
        <translation>Captured %1 to %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 to %2</translation>
    </message>
</context>
<context>
    <name>ProjectMapOverlayTools</name>
    <message>
        <source>Compare</source>
        <translation>Compare</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Split</translation>
    </message>
    <message>
        <source>Draw boundary</source>
        <translation>Draw boundary</translation>
    </message>
    <message>
        <source>AI Boundary</source>
        <translation>AI Boundary</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>Obstacle</translation>
    </message>
    <message>
        <source>AI Obstacle</source>
        <translation>AI Obstacle</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Annotation</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>AI Area</source>
        <translation>AI Area</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Search</translation>
    </message>
    <message>
        <source>Search place or coordinates</source>
        <translation>Search place or coordinates</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Street</translation>
    </message>
</context>
<context>
    <name>ProjectSettingsPage</name>
    <message>
        <source>Project settings</source>
        <translation>Project settings</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Enter description</translation>
    </message>
    <message>
        <source>Crop information</source>
        <translation>Crop information</translation>
    </message>
    <message>
        <source>Crop type</source>
        <translation>Crop type</translation>
    </message>
    <message>
        <source>Crop variety</source>
        <translation>Crop variety</translation>
    </message>
    <message>
        <source>Project structure</source>
        <translation>Project structure</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organization</translation>
    </message>
    <message>
        <source>Farm</source>
        <translation>Farm</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>Data handling</source>
        <translation>Data handling</translation>
    </message>
    <message>
        <source>Export project</source>
        <translation>Export project</translation>
    </message>
    <message>
        <source>Export log files</source>
        <translation>Export log files</translation>
    </message>
    <message>
        <source>To access this project please download and install the latest version of %1.</source>
        <translation>To access this project please download and install the latest version of %1.</translation>
    </message>
    <message>
        <source>Delete project</source>
        <translation>Delete project</translation>
    </message>
</context>
<context>
    <name>ProjectSummaryPdfPage</name>
    <message>
        <source>Layer name</source>
        <translation>Layer name</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Page</translation>
    </message>
</context>
<context>
    <name>ProjectViewRightSlideOutBoxes</name>
    <message>
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
</context>
<context>
    <name>ProjectViewSidebar</name>
    <message>
        <source>Information</source>
        <translation>Information</translation>
    </message>
</context>
<context>
    <name>ProjectViewToolbar</name>
    <message>
        <source>Import</source>
        <translation>Import</translation>
    </message>
    <message>
        <source>Indices</source>
        <translation>Indices</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Measure</translation>
    </message>
    <message>
        <source>Measure area</source>
        <translation>Measure area</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Edit name &amp; description</source>
        <translation>Edit name &amp; description</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>Close project</translation>
    </message>
</context>
<context>
    <name>ProjectsExport</name>
    <message>
        <source>Export projects</source>
        <translation>Export projects</translation>
    </message>
    <message>
        <source>Some selected projects have missing data</source>
        <translation>Some selected projects have missing data</translation>
    </message>
    <message>
        <source>Do not export files that are stored in the data storage folder (advanced)</source>
        <translation>Do not export files that are stored in the data storage folder (advanced)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message numerus="yes">
        <source>Export project(s)</source>
        <translation>
            <numerusform>Export project(s)</numerusform>
            <numerusform>Export project(s)</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectsImport</name>
    <message>
        <source>Import projects</source>
        <translation>Import projects</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message numerus="yes">
        <source>Import project(s)</source>
        <translation>
            <numerusform>Import project(s)</numerusform>
            <numerusform>Import project(s)</numerusform>
        </translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Select files</translation>
    </message>
</context>
<context>
    <name>ProjectsLearnMoreLink</name>
    <message>
        <source>Learn more</source>
        <translation>Learn more</translation>
    </message>
</context>
<context>
    <name>ProjectsList</name>
    <message>
        <source>Select projects</source>
        <translation>Select projects</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size on disk</source>
        <translation>Size on disk</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>(duplicate)</source>
        <translation>(duplicate)</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Histogram and legend</source>
        <translation>Histogram and legend</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>less than %1 GiB</source>
        <translation>less than %1 GiB</translation>
    </message>
</context>
<context>
    <name>QmlMisc</name>
    <message>
        <source>Name already exists, please rename</source>
        <translation>Name already exists, please rename</translation>
    </message>
    <message>
        <source>Invalid characters, %1 not permitted</source>
        <translation>Invalid characters, %1 not permitted</translation>
    </message>
    <message>
        <source>Invalid name</source>
        <translation>Invalid name</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesDialog</name>
    <message>
        <source>Welcome to %1 %2</source>
        <translation>Welcome to %1 %2</translation>
    </message>
    <message>
        <source>Do not show this again</source>
        <translation>Do not show this again</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Learn more</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
</context>
<context>
    <name>RenameAttachmentDialog</name>
    <message>
        <source>Rename attachment</source>
        <translation>Rename attachment</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Enter a name for the attachment.</source>
        <translation>Enter a name for the attachment.</translation>
    </message>
</context>
<context>
    <name>RenameProjectDialog</name>
    <message>
        <source>Enter a name for the project.</source>
        <translation>Enter a name for the project.</translation>
    </message>
    <message>
        <source>A project name cannot contain any of these characters: /  : * ? &quot; &lt; &gt; |</source>
        <translation>A project name cannot contain any of these characters: /  : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>Another project already has this name.</source>
        <translation>Another project already has this name.</translation>
    </message>
    <message>
        <source>Edit name &amp; description</source>
        <translation>Edit name &amp; description</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Enter description</translation>
    </message>
</context>
<context>
    <name>ReportData</name>
    <message>
        <source>Export PDF report</source>
        <translation>Export PDF report</translation>
    </message>
</context>
<context>
    <name>ReportDataContent</name>
    <message>
        <source>Help shape the future of Vadud Oravurov! Share your feedback here.</source>
        <translation>Help shape the future of Vadud Oravurov! Share your feedback here.</translation>
    </message>
    <message>
        <source>Note: You can always re-open this report from the index layer for which it was generated.</source>
        <translation>Note: You can always re-open this report from the index layer for which it was generated.</translation>
    </message>
</context>
<context>
    <name>ReportDateButton</name>
    <message>
        <source>Select date</source>
        <translation>Select date</translation>
    </message>
</context>
<context>
    <name>ReportDetailsPage</name>
    <message>
        <source>Customize PDF report</source>
        <translation>Customize PDF report</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>(max. 40 characters)</source>
        <translation>(max. 40 characters)</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Address</translation>
    </message>
    <message>
        <source>(max. 60 characters)</source>
        <translation>(max. 60 characters)</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Email address</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Please enter a valid email address.</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Phone number</translation>
    </message>
    <message>
        <source>Add logo</source>
        <translation>Add logo</translation>
    </message>
    <message>
        <source>Delete logo</source>
        <translation>Delete logo</translation>
    </message>
    <message>
        <source>Upload your own image to display as the logo in the PDF report. A square image less than 1MB in size is recommended.</source>
        <translation>Upload your own image to display as the logo in the PDF report. A square image less than 1MB in size is recommended.</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Select image</translation>
    </message>
</context>
<context>
    <name>ReportOtherCrop</name>
    <message>
        <source>We are constantly adding more crop types. Please let us know which crop types you require by clicking here.</source>
        <translation>We are constantly adding more crop types. Please let us know which crop types you require by clicking here.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Back</translation>
    </message>
</context>
<context>
    <name>ReportSettings</name>
    <message>
        <source>Vadud Oravurov leverages advanced AI models to provide estimations on the health and development of your crops. It draws on extensive data such as:</source>
        <translation>Vadud Oravurov leverages advanced AI models to provide estimations on the health and development of your crops. It draws on extensive data such as:</translation>
    </message>
    <message>
        <source>Weather patterns</source>
        <translation>Weather patterns</translation>
    </message>
    <message>
        <source>Soil conditions</source>
        <translation>Soil conditions</translation>
    </message>
    <message>
        <source>Our own crop growth model</source>
        <translation>Our own crop growth model</translation>
    </message>
    <message>
        <source>You&apos;ll receive a customized report that empowers you to make informed decisions for your agricultural practices.</source>
        <translation>You&apos;ll receive a customized report that empowers you to make informed decisions for your agricultural practices.</translation>
    </message>
    <message>
        <source>Crop type on the field</source>
        <translation>Crop type on the field</translation>
    </message>
    <message>
        <source>Planting date</source>
        <translation>Planting date</translation>
    </message>
    <message>
        <source>Image acquisition date</source>
        <translation>Image acquisition date</translation>
    </message>
    <message>
        <source>Image acquisition date (day of drone flight)</source>
        <translation>Image acquisition date (day of drone flight)</translation>
    </message>
    <message>
        <source>Field was artificially irrigated</source>
        <translation>Field was artificially irrigated</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
</context>
<context>
    <name>ResolutionSettings</name>
    <message>
        <source>Low resolution</source>
        <translation>Low resolution</translation>
    </message>
    <message>
        <source>Ground sampling distance</source>
        <translation>Ground sampling distance</translation>
    </message>
    <message>
        <source>Full resolution</source>
        <translation>Full resolution</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>File size</translation>
    </message>
    <message>
        <source>Processing time</source>
        <translation>Processing time</translation>
    </message>
    <message>
        <source>Pansharpening</source>
        <translation>Pansharpening</translation>
    </message>
    <message>
        <source>Use panchromatic band to sharpen other channels.</source>
        <translation>Use panchromatic band to sharpen other channels.</translation>
    </message>
    <message>
        <source>Note: This may lower the accuracy of the radiometric correction.</source>
        <translation>Note: This may lower the accuracy of the radiometric correction.</translation>
    </message>
</context>
<context>
    <name>ResolutionToggle</name>
    <message>
        <source>Standard (%1)</source>
        <translation>Standard (%1)</translation>
    </message>
    <message>
        <source>High resolution (%1)</source>
        <translation>High resolution (%1)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>New</translation>
    </message>
</context>
<context>
    <name>RestrictScannedImageTypeDialog</name>
    <message>
        <source>Image type selection</source>
        <translation>Image type selection</translation>
    </message>
    <message>
        <source>The chosen images are TIFF and JPEG files. Which of them should be processed?</source>
        <translation>The chosen images are TIFF and JPEG files. Which of them should be processed?</translation>
    </message>
    <message>
        <source>TIFF images</source>
        <translation>TIFF images</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>JPEG images</translation>
    </message>
    <message>
        <source>TIFF and JPG images</source>
        <translation>TIFF and JPG images</translation>
    </message>
</context>
<context>
    <name>RightTools</name>
    <message>
        <source>Selected days</source>
        <translation>Selected days</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Purchases</translation>
    </message>
</context>
<context>
    <name>SAMHintsOverview</name>
    <message>
        <source>LEFT CLICK</source>
        <translation>LEFT CLICK</translation>
    </message>
    <message>
        <source>RIGHT CLICK</source>
        <translation>RIGHT CLICK</translation>
    </message>
    <message>
        <source>Shape detail</source>
        <translation>Shape detail</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>Coarse</translation>
    </message>
    <message>
        <source>Add object to selection.</source>
        <translation>Add object to selection.</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>TAB</translation>
    </message>
    <message>
        <source>Finish object.</source>
        <translation>Finish object.</translation>
    </message>
    <message>
        <source>Enlarge current object.</source>
        <translation>Enlarge current object.</translation>
    </message>
    <message>
        <source>Select what you do NOT want.</source>
        <translation>Select what you do NOT want.</translation>
    </message>
    <message>
        <source>(or ⇧ Shift + left click)</source>
        <translation>(or ⇧ Shift + left click)</translation>
    </message>
    <message>
        <source>CTRL + Z</source>
        <translation>CTRL + Z</translation>
    </message>
    <message>
        <source>Undo last step.</source>
        <translation>Undo last step.</translation>
    </message>
    <message>
        <source>Shrink current object.</source>
        <translation>Shrink current object.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Learn more</translation>
    </message>
</context>
<context>
    <name>SAMOverlay</name>
    <message>
        <source>Low accuracy, wait for higher accuracy</source>
        <translation>Low accuracy, wait for higher accuracy</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Ready</translation>
    </message>
</context>
<context>
    <name>SAMService</name>
    <message>
        <source>The AI tools outline shapes with a segmentation model, which is not on this computer and cannot be downloaded: this installation has no model service configured. Copy the model files into %1 to use them.</source>
        <translation>The AI tools outline shapes with a segmentation model, which is not on this computer and cannot be downloaded: this installation has no model service configured. Copy the model files into %1 to use them.</translation>
    </message>
    <message>
        <source>AI tools not available</source>
        <translation>AI tools not available</translation>
    </message>
</context>
<context>
    <name>ScanImagesBackend</name>
    <message>
        <source>none</source>
        <translation>none</translation>
    </message>
    <message>
        <source>camera only</source>
        <translation>camera only</translation>
    </message>
    <message>
        <source>sun sensor</source>
        <translation>sun sensor</translation>
    </message>
    <message>
        <source>sun sensor with the sun&apos;s angle (pose from the camera)</source>
        <translation>sun sensor with the sun&apos;s angle (pose from the camera)</translation>
    </message>
    <message>
        <source>sun sensor with the sun&apos;s angle (pose from the IMU)</source>
        <translation>sun sensor with the sun&apos;s angle (pose from the IMU)</translation>
    </message>
    <message>
        <source>sun sensor&apos;s own illumination model</source>
        <translation>sun sensor&apos;s own illumination model</translation>
    </message>
</context>
<context>
    <name>ScanImagesSummary</name>
    <message>
        <source>Import details</source>
        <translation>Import details</translation>
    </message>
    <message>
        <source>No images chosen.</source>
        <translation>No images chosen.</translation>
    </message>
    <message>
        <source>Images scanned.</source>
        <translation>Images scanned.</translation>
    </message>
    <message>
        <source>Scanning images…</source>
        <translation>Scanning images…</translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation>Acquisition time</translation>
    </message>
    <message>
        <source>Processing options</source>
        <translation>Processing options</translation>
    </message>
    <message>
        <source>Start processing</source>
        <translation>Start processing</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>File type</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Number of images</translation>
    </message>
    <message>
        <source>Storage size</source>
        <translation>Storage size</translation>
    </message>
    <message numerus="yes">
        <source>%1, all %n photo(s) scanned</source>
        <translation>
            <numerusform>%1, the %n photo scanned</numerusform>
            <numerusform>%1, all %n photos scanned</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScanImagesWarningsDialog</name>
    <message>
        <source>Locate the thermal calibration file</source>
        <translation>Locate the thermal calibration file</translation>
    </message>
    <message>
        <source>Detected issues in your dataset</source>
        <translation>Detected issues in your dataset</translation>
    </message>
    <message>
        <source>Locate %1…</source>
        <translation>Locate %1…</translation>
    </message>
    <message>
        <source>Solved: the file was added.</source>
        <translation>Solved: the file was added.</translation>
    </message>
    <message>
        <source>No issues were found.</source>
        <translation>No issues were found.</translation>
    </message>
</context>
<context>
    <name>SelectedDates</name>
    <message>
        <source>Orthomosaic and NDVI</source>
        <translation>Orthomosaic and NDVI</translation>
    </message>
    <message>
        <source>Create layers</source>
        <translation>Create layers</translation>
    </message>
</context>
<context>
    <name>SessionValidationService</name>
    <message>
        <source>No cloud configured</source>
        <translation>No cloud configured</translation>
    </message>
    <message>
        <source>This installation has no cloud configured, so this feature is not available.</source>
        <translation>This installation has no cloud configured, so this feature is not available.</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Settings</translation>
    </message>
    <message>
        <source>App settings</source>
        <translation>App settings</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperial</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metric</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Language</translation>
    </message>
    <message>
        <source>Basemap</source>
        <translation>Basemap</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Custom</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Customize PDF report</source>
        <translation>Customize PDF report</translation>
    </message>
    <message>
        <source>Data handling</source>
        <translation>Data handling</translation>
    </message>
    <message>
        <source>Data storage folder</source>
        <translation>Data storage folder</translation>
    </message>
    <message>
        <source>Camera parameters file</source>
        <translation>Camera parameters file</translation>
    </message>
    <message>
        <source>Export projects</source>
        <translation>Export projects</translation>
    </message>
    <message>
        <source>Import projects</source>
        <translation>Import projects</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Log out</translation>
    </message>
    <message>
        <source>More</source>
        <translation>More</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Legal</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Acknowledgements</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Select files</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
</context>
<context>
    <name>ShareMenu</name>
    <message>
        <source>Share</source>
        <translation>Share</translation>
    </message>
    <message>
        <source>Share to cloud</source>
        <translation>Share to cloud</translation>
    </message>
    <message>
        <source>Share to John Deere</source>
        <translation>Share to John Deere</translation>
    </message>
</context>
<context>
    <name>ShareToCloud</name>
    <message>
        <source>Share to cloud</source>
        <translation>Share to cloud</translation>
    </message>
    <message>
        <source>No cloud is configured for this installation, so projects cannot be shared.</source>
        <translation>No cloud is configured for this installation, so projects cannot be shared.</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>No internet connection.</translation>
    </message>
    <message>
        <source>Surface model (DSM)</source>
        <translation>Surface model (DSM)</translation>
    </message>
    <message>
        <source>Index layer</source>
        <translation>Index layer</translation>
    </message>
    <message>
        <source>Annotations of</source>
        <translation>Annotations of</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scale</translation>
    </message>
    <message>
        <source>Upload size (approx.):</source>
        <translation>Upload size (approx.):</translation>
    </message>
    <message>
        <source>Cloud project name</source>
        <translation>Cloud project name</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Upload finished</source>
        <translation>Upload finished</translation>
    </message>
    <message>
        <source>Open in the cloud</source>
        <translation>Open in the cloud</translation>
    </message>
</context>
<context>
    <name>ShareToCloudBackend</name>
    <message>
        <source>Uploading…</source>
        <translation>Uploading…</translation>
    </message>
</context>
<context>
    <name>ShareToJohnDeere</name>
    <message>
        <source>Upload to John Deere</source>
        <translation>Upload to John Deere</translation>
    </message>
    <message>
        <source>Upload to</source>
        <translation>Upload to</translation>
    </message>
    <message>
        <source>Disconnect from John Deere</source>
        <translation>Disconnect from John Deere</translation>
    </message>
    <message>
        <source>You are not connected yet with the John Deere operation center.</source>
        <translation>You are not connected yet with the John Deere operation center.</translation>
    </message>
    <message>
        <source>No John Deere connection is configured for this installation.</source>
        <translation>No John Deere connection is configured for this installation.</translation>
    </message>
    <message>
        <source>Something went wrong, please contact the support team.</source>
        <translation>Something went wrong, please contact the support team.</translation>
    </message>
    <message>
        <source>Connect with John Deere</source>
        <translation>Connect with John Deere</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organization</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Farm</source>
        <translation>Farm</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Field</translation>
    </message>
    <message>
        <source>What do you want to upload?</source>
        <translation>What do you want to upload?</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Layer</translation>
    </message>
    <message>
        <source>Prescription map</source>
        <translation>Prescription map</translation>
    </message>
    <message>
        <source>The selected organization is not connected</source>
        <translation>The selected organization is not connected</translation>
    </message>
    <message>
        <source>The selected partner organization does not have permission to upload files.</source>
        <translation>The selected partner organization does not have permission to upload files.</translation>
    </message>
    <message>
        <source>DSM</source>
        <translation>DSM</translation>
    </message>
    <message>
        <source>Type of layer to upload</source>
        <translation>Type of layer to upload</translation>
    </message>
    <message>
        <source>We downsampled the layer to %1% for the upload because the original size is not supported by My John Deere.</source>
        <translation>We downsampled the layer to %1% for the upload because the original size is not supported by My John Deere.</translation>
    </message>
    <message>
        <source>Selected layer</source>
        <translation>Selected layer</translation>
    </message>
    <message>
        <source>Summary name on John Deere</source>
        <translation>Summary name on John Deere</translation>
    </message>
    <message>
        <source>Layer summary name is empty</source>
        <translation>Layer summary name is empty</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description:</translation>
    </message>
    <message>
        <source>Description too long</source>
        <translation>Description too long</translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation>Acquisition time</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>YYYY-MM-DD</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Upload</translation>
    </message>
    <message>
        <source>Prescription map file name</source>
        <translation>Prescription map file name</translation>
    </message>
    <message>
        <source>Max. 65 charaters</source>
        <translation>Max. 65 charaters</translation>
    </message>
    <message>
        <source>Too short. Minimum 5 characters.</source>
        <translation>Too short. Minimum 5 characters.</translation>
    </message>
    <message>
        <source>Invalid characters, %1 not permitted</source>
        <translation>Invalid characters, %1 not permitted</translation>
    </message>
    <message>
        <source>Select operation for upload</source>
        <translation>Select operation for upload</translation>
    </message>
    <message>
        <source>Some operation layers were excluded because all cells are empty.</source>
        <translation>Some operation layers were excluded because all cells are empty.</translation>
    </message>
    <message>
        <source>Prescription rates</source>
        <translation>Prescription rates</translation>
    </message>
    <message>
        <source>Note: Changes to rates only apply to this export and are not saved.</source>
        <translation>Note: Changes to rates only apply to this export and are not saved.</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Zone %1</translation>
    </message>
    <message>
        <source>Total amount: %1</source>
        <translation>Total amount: %1</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Cell size</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Preview</translation>
    </message>
    <message>
        <source>All rates are set to zero. Change at least one rate to upload.</source>
        <translation>All rates are set to zero. Change at least one rate to upload.</translation>
    </message>
    <message>
        <source>John Deere boundary name</source>
        <translation>John Deere boundary name</translation>
    </message>
    <message>
        <source>Max. 100 charaters</source>
        <translation>Max. 100 charaters</translation>
    </message>
    <message>
        <source>Boundary name is empty</source>
        <translation>Boundary name is empty</translation>
    </message>
    <message>
        <source>Boundary name already exists</source>
        <translation>Boundary name already exists</translation>
    </message>
    <message>
        <source>Style of boundary holes</source>
        <translation>Style of boundary holes</translation>
    </message>
    <message>
        <source>Keep as hole</source>
        <translation>Keep as hole</translation>
    </message>
    <message>
        <source>Convert to obstacle</source>
        <translation>Convert to obstacle</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Obstacles</translation>
    </message>
    <message>
        <source>Obstacle style on John Deere</source>
        <translation>Obstacle style on John Deere</translation>
    </message>
    <message>
        <source>Impassable</source>
        <translation>Impassable</translation>
    </message>
    <message>
        <source>Passable</source>
        <translation>Passable</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Layer from basemap</source>
        <translation>Layer from basemap</translation>
    </message>
    <message>
        <source>Select at least one boundary to define the area for the basemap capture</source>
        <translation>Select at least one boundary to define the area for the basemap capture</translation>
    </message>
    <message>
        <source>Add buffer</source>
        <translation>Add buffer</translation>
    </message>
    <message>
        <source>Magic tool</source>
        <translation>Magic tool</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Step %1 of %2</translation>
    </message>
    <message>
        <source>Start magic</source>
        <translation>Start magic</translation>
    </message>
    <message>
        <source>Clean up</source>
        <translation>Clean up</translation>
    </message>
    <message>
        <source>Output settings</source>
        <translation>Output settings</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convert</translation>
    </message>
    <message>
        <source>Plant counting</source>
        <translation>Plant counting</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Start counting</source>
        <translation>Start counting</translation>
    </message>
    <message>
        <source>Model key (64 hexadecimal digits)</source>
        <translation>Model key (64 hexadecimal digits)</translation>
    </message>
    <message>
        <source>Use key</source>
        <translation>Use key</translation>
    </message>
</context>
<context>
    <name>SidebarCleanUp</name>
    <message>
        <source>Finalize your selection</source>
        <translation>Finalize your selection</translation>
    </message>
    <message>
        <source>Reset selection</source>
        <translation>Reset selection</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Brush</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Add</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>Buffer</translation>
    </message>
</context>
<context>
    <name>SidebarCropSelection</name>
    <message>
        <source>Select crop details for this dataset, or choose &quot;Don&apos;t know&quot;. This can help improve the performance of the tool.</source>
        <translation>Select crop details for this dataset, or choose &quot;Don&apos;t know&quot;. This can help improve the performance of the tool.</translation>
    </message>
    <message>
        <source>Crop type</source>
        <translation>Crop type</translation>
    </message>
    <message>
        <source>Specify crop type</source>
        <translation>Specify crop type</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Crop</translation>
    </message>
    <message>
        <source>Specify crop</source>
        <translation>Specify crop</translation>
    </message>
    <message>
        <source>Growth stage</source>
        <translation>Growth stage</translation>
    </message>
    <message>
        <source>Specify growth stage</source>
        <translation>Specify growth stage</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>E.g. &quot;weeds&quot;, &quot;replanting&quot;</source>
        <translation>E.g. &quot;weeds&quot;, &quot;replanting&quot;</translation>
    </message>
</context>
<context>
    <name>SidebarGridSetup</name>
    <message>
        <source>Define the grid that your selection will be based on</source>
        <translation>Define the grid that your selection will be based on</translation>
    </message>
    <message>
        <source>Cell size (m)</source>
        <translation>Cell size (m)</translation>
    </message>
    <message>
        <source>Smaller cell sizes degrade selection performance. If possible, use a larger cell size or acquire higher-resolution data.</source>
        <translation>Smaller cell sizes degrade selection performance. If possible, use a larger cell size or acquire higher-resolution data.</translation>
    </message>
    <message>
        <source>Rotation (°)</source>
        <translation>Rotation (°)</translation>
    </message>
    <message>
        <source>Horizontal offset (m)</source>
        <translation>Horizontal offset (m)</translation>
    </message>
    <message>
        <source>Vertical offset (m)</source>
        <translation>Vertical offset (m)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reset</translation>
    </message>
</context>
<context>
    <name>SidebarLabelSelection</name>
    <message>
        <source>Mark some grid cells you want and some you don&apos;t want selected - the tool will complete the selection for you</source>
        <translation>Mark some grid cells you want and some you don&apos;t want selected - the tool will complete the selection for you</translation>
    </message>
    <message>
        <source>Wanted</source>
        <translation>Wanted</translation>
    </message>
    <message>
        <source>Not wanted</source>
        <translation>Not wanted</translation>
    </message>
    <message>
        <source>Mark at least 3 cells you want</source>
        <translation>Mark at least 3 cells you want</translation>
    </message>
    <message>
        <source>Mark at least 3 cells you don&apos;t want</source>
        <translation>Mark at least 3 cells you don&apos;t want</translation>
    </message>
    <message>
        <source>Reset marked cells</source>
        <translation>Reset marked cells</translation>
    </message>
    <message>
        <source>Mark examples</source>
        <translation>Mark examples</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignore</translation>
    </message>
    <message>
        <source>Mark at least 3 plants to count</source>
        <translation>Mark at least 3 plants to count</translation>
    </message>
    <message>
        <source>Mark at least 3 spots to ignore</source>
        <translation>Mark at least 3 spots to ignore</translation>
    </message>
    <message>
        <source>Reset marked examples</source>
        <translation>Reset marked examples</translation>
    </message>
    <message>
        <source>Switch between count and ignore</source>
        <translation>Switch between count and ignore</translation>
    </message>
    <message>
        <source>Click and drag to move the map</source>
        <translation>Click and drag to move the map</translation>
    </message>
    <message>
        <source>Undo last action</source>
        <translation>Undo last action</translation>
    </message>
    <message>
        <source>Redo last action</source>
        <translation>Redo last action</translation>
    </message>
    <message>
        <source>Random labels</source>
        <translation>Random labels</translation>
    </message>
    <message>
        <source>Mark every plant to count and some spots to ignore. No counting model is available here, so the count is the plants you mark.</source>
        <translation>Mark every plant to count and some spots to ignore. No counting model is available here, so the count is the plants you mark.</translation>
    </message>
    <message>
        <source>Click a plant to circle it at the size placed last, or drag from its centre to its edge to size the circle.</source>
        <translation>Click a plant to circle it at the size placed last, or drag from its centre to its edge to size the circle.</translation>
    </message>
</context>
<context>
    <name>SidebarLayerSelection</name>
    <message>
        <source>Select the layer for the magic selection tool</source>
        <translation>Select the layer for the magic selection tool</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Obstacles</translation>
    </message>
    <message>
        <source>The selected boundaries are not overlapping the layer.</source>
        <translation>The selected boundaries are not overlapping the layer.</translation>
    </message>
    <message>
        <source>Select the layer for the plant counting tool</source>
        <translation>Select the layer for the plant counting tool</translation>
    </message>
    <message>
        <source>Select at least one boundary to define the area where plants will be counted</source>
        <translation>Select at least one boundary to define the area where plants will be counted</translation>
    </message>
</context>
<context>
    <name>SidebarSaveResult</name>
    <message>
        <source>Area annotation</source>
        <translation>Area annotation</translation>
    </message>
    <message>
        <source>Operation layer</source>
        <translation>Operation layer</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>Obstacle</translation>
    </message>
    <message>
        <source>Annotation name</source>
        <translation>Annotation name</translation>
    </message>
    <message>
        <source>Operation layer name</source>
        <translation>Operation layer name</translation>
    </message>
    <message>
        <source>Boundary name</source>
        <translation>Boundary name</translation>
    </message>
    <message>
        <source>Obstacle name</source>
        <translation>Obstacle name</translation>
    </message>
    <message>
        <source>Choose how you would like to convert your selection</source>
        <translation>Choose how you would like to convert your selection</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Convert to</translation>
    </message>
    <message>
        <source>One sub polygon per grid cell</source>
        <translation>One sub polygon per grid cell</translation>
    </message>
    <message>
        <source>Learn from my data</source>
        <translation>Learn from my data</translation>
    </message>
    <message>
        <source>Choose how you would like to convert your plant count</source>
        <translation>Choose how you would like to convert your plant count</translation>
    </message>
    <message>
        <source>Data sharing is not available for this build or account.</source>
        <translation>Data sharing is not available for this build or account.</translation>
    </message>
    <message>
        <source>%1 will use your marked examples to enhance your future experience with the plant counting tool.</source>
        <translation>%1 will use your marked examples to enhance your future experience with the plant counting tool.</translation>
    </message>
</context>
<context>
    <name>SidebarSearchTerm</name>
    <message>
        <source>Optionally describe what you want to select; it can help the tool</source>
        <translation>Optionally describe what you want to select; it can help the tool</translation>
    </message>
    <message>
        <source>What to select</source>
        <translation>What to select</translation>
    </message>
    <message>
        <source>Enter search term</source>
        <translation>Enter search term</translation>
    </message>
</context>
<context>
    <name>SidebarUnitSelection</name>
    <message>
        <source>Choose the unit for your prescription rates. You can still change it later.</source>
        <translation>Choose the unit for your prescription rates. You can still change it later.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Weight</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Pieces</translation>
    </message>
</context>
<context>
    <name>StateSidebarBase</name>
    <message>
        <source>Next</source>
        <translation>Next</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Step %1 of %2</translation>
    </message>
</context>
<context>
    <name>StatisticsSummary</name>
    <message>
        <source>Calculating statistics…</source>
        <translation>Calculating statistics…</translation>
    </message>
    <message>
        <source>Mean ± standard deviation</source>
        <translation>Mean ± standard deviation</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
</context>
<context>
    <name>StatisticsTable</name>
    <message>
        <source>Deviation</source>
        <translation>Deviation</translation>
    </message>
    <message>
        <source>Difference of the mean index of this rate to the mean index of the whole boundary area</source>
        <translation>Difference of the mean index of this rate to the mean index of the whole boundary area</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Coverage</translation>
    </message>
    <message>
        <source>How much of the total area of the boundary is covered by the cells with this rate</source>
        <translation>How much of the total area of the boundary is covered by the cells with this rate</translation>
    </message>
</context>
<context>
    <name>StatusMessageService</name>
    <message>
        <source>Area is too large for satellite download</source>
        <translation>Area is too large for satellite download</translation>
    </message>
    <message>
        <source>Make the boundary area smaller to enable usage for satellite imagery download.</source>
        <translation>Make the boundary area smaller to enable usage for satellite imagery download.</translation>
    </message>
    <message>
        <source>Dimensions are too large for satellite download</source>
        <translation>Dimensions are too large for satellite download</translation>
    </message>
    <message>
        <source>Reduce the width and/or height of the boundary to enable usage for satellite imagery download.</source>
        <translation>Reduce the width and/or height of the boundary to enable usage for satellite imagery download.</translation>
    </message>
    <message>
        <source>Area is too large for basemap layer creation</source>
        <translation>Area is too large for basemap layer creation</translation>
    </message>
    <message>
        <source>Make the boundary area smaller to enable basemap layer creation.</source>
        <translation>Make the boundary area smaller to enable basemap layer creation.</translation>
    </message>
    <message>
        <source>Capture area is too large for basemap layer creation</source>
        <translation>Capture area is too large for basemap layer creation</translation>
    </message>
    <message>
        <source>The capture area exceeds the maximum allowed size. Reduce the selected boundaries or disable &apos;Add buffer&apos;.</source>
        <translation>The capture area exceeds the maximum allowed size. Reduce the selected boundaries or disable &apos;Add buffer&apos;.</translation>
    </message>
</context>
<context>
    <name>StorageFolderPage</name>
    <message>
        <source>Data storage folder</source>
        <translation>Data storage folder</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Choose folder</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Select</translation>
    </message>
    <message>
        <source>There may not be enough disk space in this folder.</source>
        <translation>There may not be enough disk space in this folder.</translation>
    </message>
    <message>
        <source>Changing your data storage folder will not move existing projects to the new location.</source>
        <translation>Changing your data storage folder will not move existing projects to the new location.</translation>
    </message>
    <message>
        <source>Select the data storage folder</source>
        <translation>Select the data storage folder</translation>
    </message>
</context>
<context>
    <name>TOpsAnnotationsPdfPages</name>
    <message>
        <source>Boundaries and obstacles</source>
        <translation>Boundaries and obstacles</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message numerus="yes">
        <source>with %n boundary(s)</source>
        <translation>
            <numerusform>with %n boundary</numerusform>
            <numerusform>with %n boundaries</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tops::entities::TOpsGeotiffGenerator</name>
    <message>
        <source>The operation layer has no raster to place the prescription on.</source>
        <translation>The operation layer has no raster to place the prescription on.</translation>
    </message>
</context>
<context>
    <name>TOpsOverlays</name>
    <message>
        <source>Hide zone statistics</source>
        <translation>Hide zone statistics</translation>
    </message>
    <message>
        <source>Zone statistics</source>
        <translation>Zone statistics</translation>
    </message>
</context>
<context>
    <name>TOpsPalette</name>
    <message>
        <source>Fill single cells of the selected rate with surrounding rate</source>
        <translation>Fill single cells of the selected rate with surrounding rate</translation>
    </message>
    <message>
        <source>Add buffer around cells of the selected rate</source>
        <translation>Add buffer around cells of the selected rate</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Clear all</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Brush size</translation>
    </message>
    <message>
        <source>Grid colors</source>
        <translation>Grid colors</translation>
    </message>
</context>
<context>
    <name>TOpsZonationSettings</name>
    <message>
        <source>Zonation settings</source>
        <translation>Zonation settings</translation>
    </message>
    <message>
        <source>The zones appear here once the zonation has been calculated.</source>
        <translation>The zones appear here once the zonation has been calculated.</translation>
    </message>
    <message>
        <source>Zone distribution</source>
        <translation>Zone distribution</translation>
    </message>
    <message>
        <source>Equal intervals</source>
        <translation>Equal intervals</translation>
    </message>
    <message>
        <source>Quantile</source>
        <translation>Quantile</translation>
    </message>
    <message>
        <source>Manual intervals</source>
        <translation>Manual intervals</translation>
    </message>
    <message>
        <source>Rate brackets</source>
        <translation>Rate brackets</translation>
    </message>
    <message>
        <source>Reset all</source>
        <translation>Reset all</translation>
    </message>
    <message>
        <source>Reset to default values</source>
        <translation>Reset to default values</translation>
    </message>
    <message>
        <source>Create operation layer</source>
        <translation>Create operation layer</translation>
    </message>
</context>
<context>
    <name>TrimLayers</name>
    <message>
        <source>Trim layers</source>
        <translation>Trim layers</translation>
    </message>
    <message>
        <source>Field boundary</source>
        <translation>Field boundary</translation>
    </message>
    <message>
        <source>No boundary</source>
        <translation>No boundary</translation>
    </message>
    <message>
        <source>Select layers to trim</source>
        <translation>Select layers to trim</translation>
    </message>
    <message>
        <source>This boundary does not intersect with any layer.</source>
        <translation>This boundary does not intersect with any layer.</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Trim</translation>
    </message>
</context>
<context>
    <name>TutorialCards</name>
    <message>
        <source>My first vegetation index map</source>
        <translation>My first vegetation index map</translation>
    </message>
    <message>
        <source>Download the example imagery and learn how to create a vegetation index map.</source>
        <translation>Download the example imagery and learn how to create a vegetation index map.</translation>
    </message>
    <message>
        <source>Weeds on fallow detection</source>
        <translation>Weeds on fallow detection</translation>
    </message>
    <message>
        <source>Detect weeds on fallow (Green on Brown) by using the Targeted Operation zonation feature.</source>
        <translation>Detect weeds on fallow (Green on Brown) by using the Targeted Operation zonation feature.</translation>
    </message>
    <message>
        <source>Pasture weeds detection</source>
        <translation>Pasture weeds detection</translation>
    </message>
    <message>
        <source>Detect weeds on pasture (Green on Green) by using the Magic Tool.</source>
        <translation>Detect weeds on pasture (Green on Green) by using the Magic Tool.</translation>
    </message>
    <message>
        <source>Ask our support assistant</source>
        <translation>Ask our support assistant</translation>
    </message>
    <message>
        <source>Our support assistant is trained on all the technical documentation. If it cannot help you, it offers a link to create a support ticket.</source>
        <translation>Our support assistant is trained on all the technical documentation. If it cannot help you, it offers a link to create a support ticket.</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Community</translation>
    </message>
    <message>
        <source>Our user forum is a friendly place for discussion of drones, agriculture and related interests.</source>
        <translation>Our user forum is a friendly place for discussion of drones, agriculture and related interests.</translation>
    </message>
    <message>
        <source>Tutorial videos</source>
        <translation>Tutorial videos</translation>
    </message>
    <message>
        <source>Explore Tillora with our tutorials, from beginner features to advanced use cases.</source>
        <translation>Explore Tillora with our tutorials, from beginner features to advanced use cases.</translation>
    </message>
    <message>
        <source>TILLORA Essentials certification</source>
        <translation>TILLORA Essentials certification</translation>
    </message>
    <message>
        <source>Take our online course to learn about the full TILLORA workflow, then get certified!</source>
        <translation>Take our online course to learn about the full TILLORA workflow, then get certified!</translation>
    </message>
</context>
<context>
    <name>UnitsPage</name>
    <message>
        <source>Units</source>
        <translation>Units</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metric</translation>
    </message>
    <message>
        <source>E.g. meter, hectare, liter</source>
        <translation>E.g. meter, hectare, liter</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperial</translation>
    </message>
    <message>
        <source>E.g. foot, acre, gallon</source>
        <translation>E.g. foot, acre, gallon</translation>
    </message>
</context>
<context>
    <name>UserConsentDialog</name>
    <message>
        <source>Learn from my data</source>
        <translation>Learn from my data</translation>
    </message>
    <message>
        <source>This option will send the data of the cells you marked as &quot;wanted&quot; or &quot;not wanted&quot; to a private %1 server so that we can improve this and other tools for you and other users. We will send the following information for the marked cells:</source>
        <translation>This option will send the data of the cells you marked as &quot;wanted&quot; or &quot;not wanted&quot; to a private %1 server so that we can improve this and other tools for you and other users. We will send the following information for the marked cells:</translation>
    </message>
    <message>
        <source>Image data</source>
        <translation>Image data</translation>
    </message>
    <message>
        <source>Labeled as &quot;wanted&quot; or &quot;not wanted&quot;</source>
        <translation>Labeled as &quot;wanted&quot; or &quot;not wanted&quot;</translation>
    </message>
    <message>
        <source>Position and shape of the cell on the earth</source>
        <translation>Position and shape of the cell on the earth</translation>
    </message>
    <message>
        <source>Name of the layer the grid was created on</source>
        <translation>Name of the layer the grid was created on</translation>
    </message>
    <message>
        <source>Size of the layer (area)</source>
        <translation>Size of the layer (area)</translation>
    </message>
    <message>
        <source>Acquisition time of the layer (original image capture time)</source>
        <translation>Acquisition time of the layer (original image capture time)</translation>
    </message>
    <message>
        <source>Name of the created result</source>
        <translation>Name of the created result</translation>
    </message>
    <message>
        <source>Name of the project</source>
        <translation>Name of the project</translation>
    </message>
    <message>
        <source>%1 user account number</source>
        <translation>%1 user account number</translation>
    </message>
    <message>
        <source>Text entered for &quot;What to select&quot;</source>
        <translation>Text entered for &quot;What to select&quot;</translation>
    </message>
</context>
<context>
    <name>WaterManagementExportMenu</name>
    <message>
        <source>Water management</source>
        <translation>Water management</translation>
    </message>
    <message>
        <source>XYZ points</source>
        <translation>XYZ points</translation>
    </message>
    <message>
        <source>Trimble multi-plane</source>
        <translation>Trimble multi-plane</translation>
    </message>
</context>
<context>
    <name>ZonationService</name>
    <message>
        <source>Preparing grid…</source>
        <translation>Preparing grid…</translation>
    </message>
    <message>
        <source>Zonation failed</source>
        <translation>Zonation failed</translation>
    </message>
    <message>
        <source>The index values of the grid cells could not be computed.</source>
        <translation>The index values of the grid cells could not be computed.</translation>
    </message>
</context>
<context>
    <name>ZonationSetup</name>
    <message>
        <source>Configure how the cells are pre-filled based on the index layer</source>
        <translation>Configure how the cells are pre-filled based on the index layer</translation>
    </message>
    <message>
        <source>Number of zones</source>
        <translation>Number of zones</translation>
    </message>
    <message>
        <source>Index value of cell</source>
        <translation>Index value of cell</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mean</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max</translation>
    </message>
    <message>
        <source>Zone detail</source>
        <translation>Zone detail</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>Coarse</translation>
    </message>
</context>
<context>
    <name>application::exports::TrimbleMultiPlaneConverter</name>
    <message>
        <source>Start trimble converter…</source>
        <translation>Start trimble converter…</translation>
    </message>
</context>
<context>
    <name>basemap_layer::BasemapLayerBackend</name>
    <message>
        <source>Creating layer from basemap…</source>
        <translation>Creating layer from basemap…</translation>
    </message>
</context>
<context>
    <name>commonStrings::ButtonTexts</name>
    <message>
        <source>Cancel</source>
        <translation>Cancel</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Retry</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continue</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Close</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Export</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Delete</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Save</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edit</translation>
    </message>
    <message>
        <source>Center on screen</source>
        <translation>Center on screen</translation>
    </message>
    <message>
        <source>Edit area</source>
        <translation>Edit area</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Delete all</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Discard</translation>
    </message>
    <message>
        <source>Import shape</source>
        <translation>Import shape</translation>
    </message>
    <message>
        <source>Create new</source>
        <translation>Create new</translation>
    </message>
    <message>
        <source>Create layer</source>
        <translation>Create layer</translation>
    </message>
    <message>
        <source>Upload to John Deere</source>
        <translation>Upload to John Deere</translation>
    </message>
</context>
<context>
    <name>commonStrings::CompositeLabels</name>
    <message>
        <source>Color band display scheme</source>
        <translation>Color band display scheme</translation>
    </message>
    <message>
        <source>Displayed colors</source>
        <translation>Displayed colors</translation>
    </message>
</context>
<context>
    <name>commonStrings::FileDialogTexts</name>
    <message>
        <source>The selected folder may not have sufficient disk space. Data may fail to save unexpectedly. Please ensure you have enough disk space and the necessary write permissions, or choose a different folder.</source>
        <translation>The selected folder may not have sufficient disk space. Data may fail to save unexpectedly. Please ensure you have enough disk space and the necessary write permissions, or choose a different folder.</translation>
    </message>
    <message>
        <source>Geometry files</source>
        <translation>Geometry files</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>JPEG images</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Select files</translation>
    </message>
</context>
<context>
    <name>commonStrings::HeaderTexts</name>
    <message>
        <source>Upload to KWARELcloud</source>
        <translation>Upload to KWARELcloud</translation>
    </message>
    <message>
        <source>Upload to John Deere</source>
        <translation>Upload to John Deere</translation>
    </message>
    <message>
        <source>Upload finished</source>
        <translation>Upload finished</translation>
    </message>
    <message>
        <source>Water management</source>
        <translation>Water management</translation>
    </message>
    <message>
        <source>XYZ</source>
        <translation>XYZ</translation>
    </message>
    <message>
        <source>Trimble Multiplane</source>
        <translation>Trimble Multiplane</translation>
    </message>
</context>
<context>
    <name>commonStrings::KeyboardKeyExplanationLabels</name>
    <message>
        <source>Mouse click &amp; drag moves map</source>
        <translation>Mouse click &amp; drag moves map</translation>
    </message>
    <message>
        <source>Mouse click shows pixel values</source>
        <translation>Mouse click shows pixel values</translation>
    </message>
    <message>
        <source>Switch between add and delete</source>
        <translation>Switch between add and delete</translation>
    </message>
    <message>
        <source>Hide grid and selection</source>
        <translation>Hide grid and selection</translation>
    </message>
</context>
<context>
    <name>commonStrings::KeyboardShortcutLabels</name>
    <message>
        <source>Keys</source>
        <translation>Keys</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Space</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Ctrl</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Shift</translation>
    </message>
</context>
<context>
    <name>commonStrings::LayerTypeTexts</name>
    <message>
        <source>Elevation</source>
        <translation>Elevation</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operation</translation>
    </message>
    <message>
        <source>Orthomosaic</source>
        <translation>Orthomosaic</translation>
    </message>
    <message>
        <source>Visual</source>
        <translation>Visual</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Basemap layer</source>
        <translation>Basemap layer</translation>
    </message>
</context>
<context>
    <name>commonStrings::LinkTexts</name>
    <message>
        <source>Learn more</source>
        <translation>Learn more</translation>
    </message>
    <message>
        <source>Go to KWARELcloud project</source>
        <translation>Go to KWARELcloud project</translation>
    </message>
</context>
<context>
    <name>commonStrings::ListLabels</name>
    <message>
        <source>Select layers</source>
        <translation>Select layers</translation>
    </message>
    <message>
        <source>Select layer</source>
        <translation>Select layer</translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation>Source layer</translation>
    </message>
    <message>
        <source>No boundaries yet</source>
        <translation>No boundaries yet</translation>
    </message>
    <message>
        <source>No obstacles yet</source>
        <translation>No obstacles yet</translation>
    </message>
    <message>
        <source>No surface model layers yet</source>
        <translation>No surface model layers yet</translation>
    </message>
    <message>
        <source>No eligible layers</source>
        <translation>No eligible layers</translation>
    </message>
    <message>
        <source>No uploads exist yet.</source>
        <translation>No uploads exist yet.</translation>
    </message>
</context>
<context>
    <name>commonStrings::MiscTexts</name>
    <message>
        <source>Project created in a newer version</source>
        <translation>Project created in a newer version</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Invalid</translation>
    </message>
    <message>
        <source>Upload to</source>
        <translation>Upload to</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>map</source>
        <translation>map</translation>
    </message>
    <message>
        <source>Map created in a newer version</source>
        <translation>Map created in a newer version</translation>
    </message>
    <message>
        <source>Previous uploads to KWARELcloud.</source>
        <translation>Previous uploads to KWARELcloud.</translation>
    </message>
    <message>
        <source>Your data has been uploaded to a new KWARELcloud project. Sharing is managed directly on KWARELcloud.</source>
        <translation>Your data has been uploaded to a new KWARELcloud project. Sharing is managed directly on KWARELcloud.</translation>
    </message>
    <message>
        <source>If needed, select obstacles (trees, waterways, poles etc.)</source>
        <translation>If needed, select obstacles (trees, waterways, poles etc.)</translation>
    </message>
    <message>
        <source>Data sharing is not available when using staging servers, or when using a non-Kwarel account with a non-release build.</source>
        <translation>Data sharing is not available when using staging servers, or when using a non-Kwarel account with a non-release build.</translation>
    </message>
</context>
<context>
    <name>commonStrings::ProgressBarTexts</name>
    <message>
        <source>Exporting…</source>
        <translation>Exporting…</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Importing…</translation>
    </message>
    <message>
        <source>Listing projects…</source>
        <translation>Listing projects…</translation>
    </message>
    <message>
        <source>Creating overviews…</source>
        <translation>Creating overviews…</translation>
    </message>
    <message>
        <source>Trimming…</source>
        <translation>Trimming…</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Searching…</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Loading…</translation>
    </message>
</context>
<context>
    <name>commonStrings::SatelliteLabels</name>
    <message>
        <source>Contains modified Copernicus Sentinel data (%1) processed by Sentinel Hub</source>
        <translation>Contains modified Copernicus Sentinel data (%1) processed by Sentinel Hub</translation>
    </message>
    <message>
        <source>Satellite imagery</source>
        <translation>Satellite imagery</translation>
    </message>
    <message>
        <source>14 days</source>
        <translation>14 days</translation>
    </message>
    <message>
        <source>Please select, import or create a field boundary for which you want to display satellite imagery.</source>
        <translation>Please select, import or create a field boundary for which you want to display satellite imagery.</translation>
    </message>
    <message>
        <source>Cloud coverage</source>
        <translation>Cloud coverage</translation>
    </message>
    <message>
        <source>Older</source>
        <translation>Older</translation>
    </message>
    <message>
        <source>Newer</source>
        <translation>Newer</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Cost</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Balance</translation>
    </message>
    <message>
        <source>Refresh balance</source>
        <translation>Refresh balance</translation>
    </message>
    <message>
        <source>The MultiPolygon boundary was expanded to include all of its sub-polygons</source>
        <translation>The MultiPolygon boundary was expanded to include all of its sub-polygons</translation>
    </message>
    <message numerus="yes">
        <source>%n credit(s)</source>
        <translation>
            <numerusform>%n credit</numerusform>
            <numerusform>%n credits</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>commonStrings::SliderLabels</name>
    <message>
        <source>Cell size</source>
        <translation>Cell size</translation>
    </message>
</context>
<context>
    <name>commonStrings::SpatialEntityTexts</name>
    <message>
        <source>Annotations</source>
        <translation>Annotations</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Boundaries</source>
        <translation>Boundaries</translation>
    </message>
    <message>
        <source>Boundary</source>
        <translation>Boundary</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Layers</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>Markers</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>Obstacle</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Obstacles</translation>
    </message>
</context>
<context>
    <name>commonStrings::ToggleSwitchLabels</name>
    <message>
        <source>Show annotations</source>
        <translation>Show annotations</translation>
    </message>
    <message>
        <source>Show labels</source>
        <translation>Show labels</translation>
    </message>
    <message>
        <source>Hide overlays</source>
        <translation>Hide overlays</translation>
    </message>
    <message>
        <source>Show basemap layer border</source>
        <translation>Show basemap layer border</translation>
    </message>
</context>
<context>
    <name>commonStrings::ValueLabels</name>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation>Acquisition time</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Mean index</source>
        <translation>Mean index</translation>
    </message>
    <message>
        <source>Mean height</source>
        <translation>Mean height</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Size</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Created</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modified</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Cell size</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Length</translation>
    </message>
    <message>
        <source>GPS</source>
        <translation>GPS</translation>
    </message>
    <message>
        <source>GSD</source>
        <translation>GSD</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Count</translation>
    </message>
    <message>
        <source>Pixel value</source>
        <translation>Pixel value</translation>
    </message>
    <message>
        <source>USNG</source>
        <translation>USNG</translation>
    </message>
</context>
<context>
    <name>compositeStrings</name>
    <message>
        <source>Default</source>
        <translation>Default</translation>
    </message>
    <message>
        <source>This produces a natural-looking image that closely resembles how the human eye would see the Earth.</source>
        <translation>This produces a natural-looking image that closely resembles how the human eye would see the Earth.</translation>
    </message>
    <message>
        <source>The Red Edge Composite is designed to highlight vegetation dynamics, especially chlorophyll content and subtle canopy stress, by combining both visible and near-visible bands. By placing Red Edge, NIR, and Green into RGB channels respectively, this composite offers a balanced view of plant health, blending structural and pigment-related signals. The Red Edge band lies between the red and NIR regions, making it highly sensitive to early physiological changes in plants, especially before visible symptoms emerge.</source>
        <translation>The Red Edge Composite is designed to highlight vegetation dynamics, especially chlorophyll content and subtle canopy stress, by combining both visible and near-visible bands. By placing Red Edge, NIR, and Green into RGB channels respectively, this composite offers a balanced view of plant health, blending structural and pigment-related signals. The Red Edge band lies between the red and NIR regions, making it highly sensitive to early physiological changes in plants, especially before visible symptoms emerge.</translation>
    </message>
    <message>
        <source>This composite emphasizes subtle changes in plant physiology—particularly in the early stages of crop stress. By mapping Near-Infrared (NIR), Red Edge (RE), and Red bands to RGB channels respectively, it reveals variations in chlorophyll content and internal leaf structure before visual symptoms appear. Because the Red Edge is sensitive to chlorophyll degradation and NIR captures structural changes in the canopy, this composite is powerful for pre-symptomatic stress detection.</source>
        <translation>This composite emphasizes subtle changes in plant physiology—particularly in the early stages of crop stress. By mapping Near-Infrared (NIR), Red Edge (RE), and Red bands to RGB channels respectively, it reveals variations in chlorophyll content and internal leaf structure before visual symptoms appear. Because the Red Edge is sensitive to chlorophyll degradation and NIR captures structural changes in the canopy, this composite is powerful for pre-symptomatic stress detection.</translation>
    </message>
    <message>
        <source>The traditional multispectral (MSP) composite uses Near-Infrared (NIR), Red, and Green bands to create a powerful visualization of vegetation health and biomass. Healthy vegetation reflects strongly in NIR and absorbs red light for photosynthesis. This band configuration exaggerates that contrast, making it easier to spot vital vs. stressed plant areas, even when they look similar in natural color. This composite is widely adopted in remote sensing due to its simplicity and effectiveness in vegetation and land cover assessment.</source>
        <translation>The traditional multispectral (MSP) composite uses Near-Infrared (NIR), Red, and Green bands to create a powerful visualization of vegetation health and biomass. Healthy vegetation reflects strongly in NIR and absorbs red light for photosynthesis. This band configuration exaggerates that contrast, making it easier to spot vital vs. stressed plant areas, even when they look similar in natural color. This composite is widely adopted in remote sensing due to its simplicity and effectiveness in vegetation and land cover assessment.</translation>
    </message>
    <message>
        <source>This composite highlights vegetation vigor and biomass by leveraging the strong reflectance of plants in the near-infrared (NIR) band and their strong absorption in the red band. It makes healthy vegetation stand out clearly and allows for quick visual assessment of plant density, health, and growth stages. Because plants reflect much more NIR than other surfaces, this setup is highly effective in identifying subtle differences in canopy density or coverage.</source>
        <translation>This composite highlights vegetation vigor and biomass by leveraging the strong reflectance of plants in the near-infrared (NIR) band and their strong absorption in the red band. It makes healthy vegetation stand out clearly and allows for quick visual assessment of plant density, health, and growth stages. Because plants reflect much more NIR than other surfaces, this setup is highly effective in identifying subtle differences in canopy density or coverage.</translation>
    </message>
    <message>
        <source>This composite emphasizes subtle variations in plant health, especially before symptoms are visible in the Red/NIR spectrum. Because Red Edge is highly sensitive to chlorophyll content, it responds well to early-stage stress, nutrient deficiencies, or disease onset.</source>
        <translation>This composite emphasizes subtle variations in plant health, especially before symptoms are visible in the Red/NIR spectrum. Because Red Edge is highly sensitive to chlorophyll content, it responds well to early-stage stress, nutrient deficiencies, or disease onset.</translation>
    </message>
    <message>
        <source>This composite maps Red, Green, and Red Edge bands to RGB channels respectively (Red: Red, Green: Green, Blue: Red Edge). It creates a high-contrast visualization, making it effective for delineating vegetation and other land cover types, especially when standard NIR bands are saturated or for detailed visual inspection.</source>
        <translation>This composite maps Red, Green, and Red Edge bands to RGB channels respectively (Red: Red, Green: Green, Blue: Red Edge). It creates a high-contrast visualization, making it effective for delineating vegetation and other land cover types, especially when standard NIR bands are saturated or for detailed visual inspection.</translation>
    </message>
    <message>
        <source>This composite combines strong vegetation reflectance (NIR), early stress sensitivity (RE), and visible spectrum (Green). Effective in discriminating crop types from each other or from weeds, especially in row crops.</source>
        <translation>This composite combines strong vegetation reflectance (NIR), early stress sensitivity (RE), and visible spectrum (Green). Effective in discriminating crop types from each other or from weeds, especially in row crops.</translation>
    </message>
    <message>
        <source>A reverse-style composite, swapping traditional roles to invert the look of vegetation. It&apos;s unconventional, but provides contrast boosts, making subtle vegetation patterns more apparent.</source>
        <translation>A reverse-style composite, swapping traditional roles to invert the look of vegetation. It&apos;s unconventional, but provides contrast boosts, making subtle vegetation patterns more apparent.</translation>
    </message>
    <message>
        <source>This composite is great for highlighting biomass variability and subtle stress. Works well in areas where you need to detect early signs of plant aging or stress before NDVI shows anything.</source>
        <translation>This composite is great for highlighting biomass variability and subtle stress. Works well in areas where you need to detect early signs of plant aging or stress before NDVI shows anything.</translation>
    </message>
    <message>
        <source>This composite combines two shortwave-infrared bands with visible blue light to provide detailed information on moisture content, thermal anomalies, and surface composition. Since SWIR-2 (B12) is more sensitive to thermal and moisture variations, and SWIR-1 (B11) detects plant and soil water content, the combination emphasizes dry or burned areas and helps distinguish natural vs. built-up surfaces. The blue band adds surface texture and contrast.</source>
        <translation>This composite combines two shortwave-infrared bands with visible blue light to provide detailed information on moisture content, thermal anomalies, and surface composition. Since SWIR-2 (B12) is more sensitive to thermal and moisture variations, and SWIR-1 (B11) detects plant and soil water content, the combination emphasizes dry or burned areas and helps distinguish natural vs. built-up surfaces. The blue band adds surface texture and contrast.</translation>
    </message>
    <message>
        <source>This composite—commonly referred to as the Agriculture RGB Composite—leverages the moisture sensitivity of SWIR-1, the chlorophyll reflectance of NIR, and the surface visibility of the blue band to offer a powerful tool for monitoring agricultural conditions.</source>
        <translation>This composite—commonly referred to as the Agriculture RGB Composite—leverages the moisture sensitivity of SWIR-1, the chlorophyll reflectance of NIR, and the surface visibility of the blue band to offer a powerful tool for monitoring agricultural conditions.</translation>
    </message>
    <message>
        <source>This composite combines SWIR-2 (Band 12), SWIR-1 (Band 11), and Blue (Band 2), mapped to RGB respectively. It&apos;s highly effective for analyzing thermal features, moisture, burned areas, and geological formations. SWIR bands are sensitive to water content, mineral composition, and thermal radiation, making this composite especially useful for disaster monitoring, land surface characterization, and geological mapping.</source>
        <translation>This composite combines SWIR-2 (Band 12), SWIR-1 (Band 11), and Blue (Band 2), mapped to RGB respectively. It&apos;s highly effective for analyzing thermal features, moisture, burned areas, and geological formations. SWIR bands are sensitive to water content, mineral composition, and thermal radiation, making this composite especially useful for disaster monitoring, land surface characterization, and geological mapping.</translation>
    </message>
    <message>
        <source>It emphasizes subtle differences in vegetation health and vigor, especially before visible symptoms emerge in the traditional Red-NIR spectrum. The addition of the Red Edge band (B06), which is highly sensitive to chlorophyll content, allows for earlier detection of plant stress.</source>
        <translation>It emphasizes subtle differences in vegetation health and vigor, especially before visible symptoms emerge in the traditional Red-NIR spectrum. The addition of the Red Edge band (B06), which is highly sensitive to chlorophyll content, allows for earlier detection of plant stress.</translation>
    </message>
    <message>
        <source>It highlights subtle variations in plant health and canopy structure by leveraging the sensitivity of Red Edge (B05) to chlorophyll and NIR (B08) to cell structure. This makes it ideal for detecting stress early, even before changes are visible in standard vegetation indices like NDVI.</source>
        <translation>It highlights subtle variations in plant health and canopy structure by leveraging the sensitivity of Red Edge (B05) to chlorophyll and NIR (B08) to cell structure. This makes it ideal for detecting stress early, even before changes are visible in standard vegetation indices like NDVI.</translation>
    </message>
    <message>
        <source>This composite highlights vegetation health (from NIR) while also including moisture sensitivity from SWIR. The red band helps distinguish bare soil, and the blend provides a balanced view of both biomass and plant water stress.</source>
        <translation>This composite highlights vegetation health (from NIR) while also including moisture sensitivity from SWIR. The red band helps distinguish bare soil, and the blend provides a balanced view of both biomass and plant water stress.</translation>
    </message>
    <message>
        <source>A powerful composite for assessing vegetation moisture, burn scars, and soil dryness. Both SWIR bands (B11 &amp; B12) enhance sensitivity to water content, while NIR captures canopy structure.</source>
        <translation>A powerful composite for assessing vegetation moisture, burn scars, and soil dryness. Both SWIR bands (B11 &amp; B12) enhance sensitivity to water content, while NIR captures canopy structure.</translation>
    </message>
    <message>
        <source>This composite blends moisture, biomass, and photosynthetic activity in a single view. It&apos;s useful for monitoring crop water stress and plant health variations across large areas.</source>
        <translation>This composite blends moisture, biomass, and photosynthetic activity in a single view. It&apos;s useful for monitoring crop water stress and plant health variations across large areas.</translation>
    </message>
    <message>
        <source>A qualitative visualization for RGB imagery: maps Red to R, Green to G, and sets Blue = (Red + Green) / 2 to dampen blue and highlight relative yellowness. Useful for scanning chlorosis/senescence gradients; not a biophysical index.</source>
        <translation>A qualitative visualization for RGB imagery: maps Red to R, Green to G, and sets Blue = (Red + Green) / 2 to dampen blue and highlight relative yellowness. Useful for scanning chlorosis/senescence gradients; not a biophysical index.</translation>
    </message>
    <message>
        <source>A simple rearrangement of RGB where Blue and Green are swapped. This creates enhanced contrast between vegetation and soil, making crop rows and field patterns more distinct. Used for visual enhancement and stylistic mapping.</source>
        <translation>A simple rearrangement of RGB where Blue and Green are swapped. This creates enhanced contrast between vegetation and soil, making crop rows and field patterns more distinct. Used for visual enhancement and stylistic mapping.</translation>
    </message>
    <message>
        <source>An inversion of the traditional RGB (Red: Green, Green: Red, Blue: Blue) that flips color meaning, creating strong contrast between vegetation and soil. This enhances the visibility of crop rows and canopy features for agricultural analysis.</source>
        <translation>An inversion of the traditional RGB (Red: Green, Green: Red, Blue: Blue) that flips color meaning, creating strong contrast between vegetation and soil. This enhances the visibility of crop rows and canopy features for agricultural analysis.</translation>
    </message>
    <message>
        <source>Uses the Excess Green Index (ExG) to highlight green vegetation, separating it from soil and man-made surfaces. Good for plant segmentation and weed detection.</source>
        <translation>Uses the Excess Green Index (ExG) to highlight green vegetation, separating it from soil and man-made surfaces. Good for plant segmentation and weed detection.</translation>
    </message>
    <message>
        <source>Simulates traditional color infrared film. It&apos;s the most common false color composite in remote sensing, especially for vegetation.</source>
        <translation>Simulates traditional color infrared film. It&apos;s the most common false color composite in remote sensing, especially for vegetation.</translation>
    </message>
    <message>
        <source>Monitoring plant stress and nutrient variability. Tracking crop growth stages and vegetation density. Zoning fields by vigor or performance. Supporting variable rate application decisions (fertilizer, irrigation).</source>
        <translation>Monitoring plant stress and nutrient variability. Tracking crop growth stages and vegetation density. Zoning fields by vigor or performance. Supporting variable rate application decisions (fertilizer, irrigation).</translation>
    </message>
    <message>
        <source>Early detection of nutrient deficiencies (e.g., nitrogen). Monitoring chlorophyll breakdown and photosynthetic activity. Distinguishing zones of plant vigor. Detecting disease onset or water stress before visible damage.</source>
        <translation>Early detection of nutrient deficiencies (e.g., nitrogen). Monitoring chlorophyll breakdown and photosynthetic activity. Distinguishing zones of plant vigor. Detecting disease onset or water stress before visible damage.</translation>
    </message>
    <message>
        <source>General vegetation analysis. Crop health monitoring. Estimating biomass and canopy density. Land cover classification. Deforestation / reforestation tracking.</source>
        <translation>General vegetation analysis. Crop health monitoring. Estimating biomass and canopy density. Land cover classification. Deforestation / reforestation tracking.</translation>
    </message>
    <message>
        <source>Vegetation monitoring and biomass estimation. Crop mapping and yield prediction. Differentiating healthy vs. sparse/stressed vegetation. Assessing reforestation or deforestation. Wetland and waterbody detection (water appears dark/black).</source>
        <translation>Vegetation monitoring and biomass estimation. Crop mapping and yield prediction. Differentiating healthy vs. sparse/stressed vegetation. Assessing reforestation or deforestation. Wetland and waterbody detection (water appears dark/black).</translation>
    </message>
    <message>
        <source>Early detection of plant stress. Monitoring nitrogen levels or chlorophyll breakdown. Distinguishing crop vigor zones.</source>
        <translation>Early detection of plant stress. Monitoring nitrogen levels or chlorophyll breakdown. Distinguishing crop vigor zones.</translation>
    </message>
    <message>
        <source>Excellent for high-contrast delineation of vegetation, bare ground. Useful for identifying crop rows, field boundaries, and water bodies. Provides a distinct visual for vegetation health assessment, particularly in areas where standard NIR saturation is an issue.</source>
        <translation>Excellent for high-contrast delineation of vegetation, bare ground. Useful for identifying crop rows, field boundaries, and water bodies. Provides a distinct visual for vegetation health assessment, particularly in areas where standard NIR saturation is an issue.</translation>
    </message>
    <message>
        <source>Crop vs. weed discrimination (especially for precision spraying). Differentiating field edges, weeds, or bare soil in green crops. Good for vegetation classification or segmentation.</source>
        <translation>Crop vs. weed discrimination (especially for precision spraying). Differentiating field edges, weeds, or bare soil in green crops. Good for vegetation classification or segmentation.</translation>
    </message>
    <message>
        <source>Highlight canopy structure or variability in high-biomass crops (like maize or forest plantations). Useful when standard composites are visually too uniform.</source>
        <translation>Highlight canopy structure or variability in high-biomass crops (like maize or forest plantations). Useful when standard composites are visually too uniform.</translation>
    </message>
    <message>
        <source>Monitoring biomass accumulation. Canopy cover mapping or crop maturity analysis. Effective for time-series comparisons between growth stages.</source>
        <translation>Monitoring biomass accumulation. Canopy cover mapping or crop maturity analysis. Effective for time-series comparisons between growth stages.</translation>
    </message>
    <message>
        <source>Burn scar and fire severity detection. Soil moisture and drought monitoring. Geological mapping. Ice vs. water cloud discrimination. Urban heat island and land cover classification.</source>
        <translation>Burn scar and fire severity detection. Soil moisture and drought monitoring. Geological mapping. Ice vs. water cloud discrimination. Urban heat island and land cover classification.</translation>
    </message>
    <message>
        <source>Monitoring crop health and stress. Estimating plant and soil moisture levels. Detecting burn scars, drought impact, or irrigation issues. Separating vegetation, bare soil, and urban surfaces.</source>
        <translation>Monitoring crop health and stress. Estimating plant and soil moisture levels. Detecting burn scars, drought impact, or irrigation issues. Separating vegetation, bare soil, and urban surfaces.</translation>
    </message>
    <message>
        <source>Burned area detection: Recently burned vegetation and charred land reflect strongly in B12 and B11, appearing bright. Moisture analysis: Water-rich soils and plants absorb SWIR and appear darker. Snow/ice discrimination: Unlike visible bands, SWIR distinguishes between ice, snow, and clouds. Geological mapping: Different rock and soil types show distinct spectral responses in SWIR, useful for mineral exploration.</source>
        <translation>Burned area detection: Recently burned vegetation and charred land reflect strongly in B12 and B11, appearing bright. Moisture analysis: Water-rich soils and plants absorb SWIR and appear darker. Snow/ice discrimination: Unlike visible bands, SWIR distinguishes between ice, snow, and clouds. Geological mapping: Different rock and soil types show distinct spectral responses in SWIR, useful for mineral exploration.</translation>
    </message>
    <message>
        <source>Early detection of nutrient deficiencies or disease onset. Monitoring crop vigor and chlorophyll breakdown. Identifying variability within fields for precision agriculture. Supporting vegetation classification in complex landscapes.</source>
        <translation>Early detection of nutrient deficiencies or disease onset. Monitoring crop vigor and chlorophyll breakdown. Identifying variability within fields for precision agriculture. Supporting vegetation classification in complex landscapes.</translation>
    </message>
    <message>
        <source>Early crop stress detection (before it becomes visible in RGB). Chlorophyll sensitivity: helps monitor nitrogen content and plant aging. Precision agriculture: identifying zones of reduced vigor or health. Canopy density and structure analysis.</source>
        <translation>Early crop stress detection (before it becomes visible in RGB). Chlorophyll sensitivity: helps monitor nitrogen content and plant aging. Precision agriculture: identifying zones of reduced vigor or health. Canopy density and structure analysis.</translation>
    </message>
    <message>
        <source>Crop condition and moisture status. Early drought stress detection. Fire scar detection and land degradation.</source>
        <translation>Crop condition and moisture status. Early drought stress detection. Fire scar detection and land degradation.</translation>
    </message>
    <message>
        <source>Burn severity mapping. Soil moisture and drought analysis. Fire damage and post-burn vegetation recovery.</source>
        <translation>Burn severity mapping. Soil moisture and drought analysis. Fire damage and post-burn vegetation recovery.</translation>
    </message>
    <message>
        <source>Identifying early vegetation stress or damage. Crop zoning and management. Vegetation type separation.</source>
        <translation>Identifying early vegetation stress or damage. Crop zoning and management. Vegetation type separation.</translation>
    </message>
    <message>
        <source>Quick screening for chlorosis/senescence. Residue vs. canopy separation. Gradient-style stress visualization. Educational/stylistic views.</source>
        <translation>Quick screening for chlorosis/senescence. Residue vs. canopy separation. Gradient-style stress visualization. Educational/stylistic views.</translation>
    </message>
    <message>
        <source>Enhanced crop row visibility. Field pattern analysis. Soil vs. vegetation contrast. Agricultural field monitoring.</source>
        <translation>Enhanced crop row visibility. Field pattern analysis. Soil vs. vegetation contrast. Agricultural field monitoring.</translation>
    </message>
    <message>
        <source>Clear delineation of crop rows. Enhanced visualization of canopy structure and density. Agricultural field mapping and monitoring.</source>
        <translation>Clear delineation of crop rows. Enhanced visualization of canopy structure and density. Agricultural field mapping and monitoring.</translation>
    </message>
    <message>
        <source>Weed detection in crops. Vegetation segmentation. Canopy boundary detection.</source>
        <translation>Weed detection in crops. Vegetation segmentation. Canopy boundary detection.</translation>
    </message>
    <message>
        <source>Vegetation vigor and biomass monitoring. Forestry and deforestation detection. Crop health overview.</source>
        <translation>Vegetation vigor and biomass monitoring. Forestry and deforestation detection. Crop health overview.</translation>
    </message>
    <message>
        <source>Healthy vegetation - intensely bright lime green. Soil/ground - purple tones (light lavender to dark purple). Water features - dark purple to deep blue. High contrast between vegetation and other land cover types.</source>
        <translation>Healthy vegetation - intensely bright lime green. Soil/ground - purple tones (light lavender to dark purple). Water features - dark purple to deep blue. High contrast between vegetation and other land cover types.</translation>
    </message>
    <message>
        <source>Healthy vegetation - intensely bright yellow with granular texture. Stressed areas - subtle variations in yellow intensity or greenish-yellow. Non-vegetated areas - deep saturated blue. High contrast between vegetation and bare areas.</source>
        <translation>Healthy vegetation - intensely bright yellow with granular texture. Stressed areas - subtle variations in yellow intensity or greenish-yellow. Non-vegetated areas - deep saturated blue. High contrast between vegetation and bare areas.</translation>
    </message>
    <message>
        <source>Healthy vegetation appears in bright red or crimson tones. Dry, sparse, or stressed vegetation appears in duller red or yellowish. Urban or built-up areas show as blue-gray or greenish. Water bodies appear very dark or black.</source>
        <translation>Healthy vegetation appears in bright red or crimson tones. Dry, sparse, or stressed vegetation appears in duller red or yellowish. Urban or built-up areas show as blue-gray or greenish. Water bodies appear very dark or black.</translation>
    </message>
    <message>
        <source>Healthy vegetation - vibrant magenta/pink with granular texture. Background/soil - cyan, magenta. High contrast between vegetation and soil.</source>
        <translation>Healthy vegetation - vibrant magenta/pink with granular texture. Background/soil - cyan, magenta. High contrast between vegetation and soil.</translation>
    </message>
    <message>
        <source>Healthy vegetation appears bright or distinct in red tones. Stressed areas may appear duller or washed out, especially in green-blue hues.</source>
        <translation>Healthy vegetation appears bright or distinct in red tones. Stressed areas may appear duller or washed out, especially in green-blue hues.</translation>
    </message>
    <message>
        <source>Vegetation - intensely bright white to light blue, almost glowing. Soil/ground - distinct yellowish-orange lines. High contrast between vegetation and other land cover types.</source>
        <translation>Vegetation - intensely bright white to light blue, almost glowing. Soil/ground - distinct yellowish-orange lines. High contrast between vegetation and other land cover types.</translation>
    </message>
    <message>
        <source>Healthy vegetation (trees/shrubs) - vivid yellow/gold. Field crops - vibrant orange to reddish-brown with distinct rows. Non-vegetated areas/soil - dark blue to greenish-blue.</source>
        <translation>Healthy vegetation (trees/shrubs) - vivid yellow/gold. Field crops - vibrant orange to reddish-brown with distinct rows. Non-vegetated areas/soil - dark blue to greenish-blue.</translation>
    </message>
    <message>
        <source>Vegetation (trees/dense areas) - vibrant orange/red tones. Field crops - muted reddish-brown with distinct light blue lines. Non-vegetated areas (roads, buildings) - bright cyan/light blue. Shadows - dark, almost black.</source>
        <translation>Vegetation (trees/dense areas) - vibrant orange/red tones. Field crops - muted reddish-brown with distinct light blue lines. Non-vegetated areas (roads, buildings) - bright cyan/light blue. Shadows - dark, almost black.</translation>
    </message>
    <message>
        <source>Healthy vegetation - bright yellow-orange tones. Stressed vegetation - greenish or desaturated tones. Soil/paths - purple tones. Water features - dark blue to black. High contrast between healthy and stressed vegetation areas.</source>
        <translation>Healthy vegetation - bright yellow-orange tones. Stressed vegetation - greenish or desaturated tones. Soil/paths - purple tones. Water features - dark blue to black. High contrast between healthy and stressed vegetation areas.</translation>
    </message>
    <message>
        <source>Burned/dry areas - bright yellow or white. Vegetated or moist areas - dark green to purple. Urban or rocky surfaces - light blue to magenta. Water bodies - very dark or black.</source>
        <translation>Burned/dry areas - bright yellow or white. Vegetated or moist areas - dark green to purple. Urban or rocky surfaces - light blue to magenta. Water bodies - very dark or black.</translation>
    </message>
    <message>
        <source>Healthy, dense vegetation - Greenish tones. Stressed or dry vegetation - Yellow to brown. Bare soil or urban areas - Bluish to purple. Water bodies - Appear dark due to NIR and SWIR absorption.</source>
        <translation>Healthy, dense vegetation - Greenish tones. Stressed or dry vegetation - Yellow to brown. Bare soil or urban areas - Bluish to purple. Water bodies - Appear dark due to NIR and SWIR absorption.</translation>
    </message>
    <message>
        <source>Burn scars and dry soils - appear bright yellow, orange, or pinkish. Vegetation - appears dark (low SWIR reflectance due to moisture). Snow and ice - appear light blue or cyan. Water bodies - appear black or very dark. Urban areas and exposed rock - vary from gray to magenta, depending on composition.</source>
        <translation>Burn scars and dry soils - appear bright yellow, orange, or pinkish. Vegetation - appears dark (low SWIR reflectance due to moisture). Snow and ice - appear light blue or cyan. Water bodies - appear black or very dark. Urban areas and exposed rock - vary from gray to magenta, depending on composition.</translation>
    </message>
    <message>
        <source>Healthy vegetation - appears bright red or pink. Stressed or sparse vegetation - appears dull red or purplish. Bare soil - often shows up as gray or brown. Water bodies - appear dark (low NIR reflectance).</source>
        <translation>Healthy vegetation - appears bright red or pink. Stressed or sparse vegetation - appears dull red or purplish. Bare soil - often shows up as gray or brown. Water bodies - appear dark (low NIR reflectance).</translation>
    </message>
    <message>
        <source>Healthy vegetation - bright red to pink tones. Stressed or senescent plants - dull red or brownish. Bare soil - appears blue-gray or faintly green. Water bodies - appear dark or black due to strong NIR absorption.</source>
        <translation>Healthy vegetation - bright red to pink tones. Stressed or senescent plants - dull red or brownish. Bare soil - appears blue-gray or faintly green. Water bodies - appear dark or black due to strong NIR absorption.</translation>
    </message>
    <message>
        <source>Healthy vegetation - bright red. Dry or bare areas - blue to purple. Moist or dense areas - yellow/green.</source>
        <translation>Healthy vegetation - bright red. Dry or bare areas - blue to purple. Moist or dense areas - yellow/green.</translation>
    </message>
    <message>
        <source>Moist vegetation - reddish. Burned/dry areas - bright blue or cyan. Dense forest - deep red or dark tones.</source>
        <translation>Moist vegetation - reddish. Burned/dry areas - bright blue or cyan. Dense forest - deep red or dark tones.</translation>
    </message>
    <message>
        <source>Healthy vegetation - green to yellow-green. Water-stressed areas - orange or brown. Dry soil or built-up - pink, magenta, or blue.</source>
        <translation>Healthy vegetation - green to yellow-green. Water-stressed areas - orange or brown. Dry soil or built-up - pink, magenta, or blue.</translation>
    </message>
    <message>
        <source>Chlorotic/senescent or dry vegetation/residue - bright yellow/gold. Vigorous vegetation - green. Bare soil - tan/gray. Shadows/water - dark.</source>
        <translation>Chlorotic/senescent or dry vegetation/residue - bright yellow/gold. Vigorous vegetation - green. Bare soil - tan/gray. Shadows/water - dark.</translation>
    </message>
    <message>
        <source>Vegetation - vibrant purple/magenta tones. Soil - brownish-gray. Crop rows - clearly defined. Enhanced contrast between plant and soil areas.</source>
        <translation>Vegetation - vibrant purple/magenta tones. Soil - brownish-gray. Crop rows - clearly defined. Enhanced contrast between plant and soil areas.</translation>
    </message>
    <message>
        <source>Vegetation - vibrant orange/red tones. Soil/ground - dark green to grayish-green. Crop rows - highly distinct due to strong color contrast.</source>
        <translation>Vegetation - vibrant orange/red tones. Soil/ground - dark green to grayish-green. Crop rows - highly distinct due to strong color contrast.</translation>
    </message>
    <message>
        <source>Vegetation - vibrant reddish-orange tones. Soil and residue - bluish-gray/cyan. Crop rows - highly distinct with strong contrast.</source>
        <translation>Vegetation - vibrant reddish-orange tones. Soil and residue - bluish-gray/cyan. Crop rows - highly distinct with strong contrast.</translation>
    </message>
    <message>
        <source>Vegetation - bright white to light blue. Background/soil - deep saturated blue. High contrast between vegetation and ground areas.</source>
        <translation>Vegetation - bright white to light blue. Background/soil - deep saturated blue. High contrast between vegetation and ground areas.</translation>
    </message>
</context>
<context>
    <name>didar_adar::utils</name>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel does not exist (%1).</source>
        <translation>The Magic tool cannot start: the model file given with --onnxmodel does not exist (%1).</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel is not an enciphered model (.eonnx): %1.</source>
        <translation>The Magic tool cannot start: the model file given with --onnxmodel is not an enciphered model (.eonnx): %1.</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel cannot be read (%1).</source>
        <translation>The Magic tool cannot start: the model file given with --onnxmodel cannot be read (%1).</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: its network is enciphered and no model key is configured.</source>
        <translation>The Magic tool cannot start: its network is enciphered and no model key is configured.</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the configured model key is not 64 hexadecimal digits.</source>
        <translation>The Magic tool cannot start: the configured model key is not 64 hexadecimal digits.</translation>
    </message>
    <message>
        <source>A model key is 64 hexadecimal digits (0-9, a-f).</source>
        <translation>A model key is 64 hexadecimal digits (0-9, a-f).</translation>
    </message>
    <message>
        <source>Give the 64 hexadecimal digits of the model key below; the key is then kept, enciphered, in the settings.</source>
        <translation>Give the 64 hexadecimal digits of the model key below; the key is then kept, enciphered, in the settings.</translation>
    </message>
</context>
<context>
    <name>duzuzUvoCropNameStrings</name>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
</context>
<context>
    <name>duzuzUvoCropTypeStrings</name>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
</context>
<context>
    <name>duzuzUvoGrowthStageStrings</name>
    <message>
        <source>Other</source>
        <translation>Other</translation>
    </message>
</context>
<context>
    <name>duzuzUvoStrings</name>
    <message>
        <source>Select...</source>
        <translation>Select...</translation>
    </message>
    <message>
        <source>Don&apos;t know</source>
        <translation>Don&apos;t know</translation>
    </message>
    <message>
        <source>Nut &amp; fruit orchards</source>
        <translation>Nut &amp; fruit orchards</translation>
    </message>
    <message>
        <source>Almonds</source>
        <translation>Almonds</translation>
    </message>
    <message>
        <source>Apples</source>
        <translation>Apples</translation>
    </message>
    <message>
        <source>Avocados</source>
        <translation>Avocados</translation>
    </message>
    <message>
        <source>Citrus</source>
        <translation>Citrus</translation>
    </message>
    <message>
        <source>Hazelnuts</source>
        <translation>Hazelnuts</translation>
    </message>
    <message>
        <source>Olives</source>
        <translation>Olives</translation>
    </message>
    <message>
        <source>Stone fruit</source>
        <translation>Stone fruit</translation>
    </message>
    <message>
        <source>Walnuts</source>
        <translation>Walnuts</translation>
    </message>
    <message>
        <source>Dormant / sanitation (mummies)</source>
        <translation>Dormant / sanitation (mummies)</translation>
    </message>
    <message>
        <source>Popcorn (bud swell)</source>
        <translation>Popcorn (bud swell)</translation>
    </message>
    <message>
        <source>Bloom (full flower)</source>
        <translation>Bloom (full flower)</translation>
    </message>
    <message>
        <source>Petal fall / jacket</source>
        <translation>Petal fall / jacket</translation>
    </message>
    <message>
        <source>Fruit development (sizing)</source>
        <translation>Fruit development (sizing)</translation>
    </message>
    <message>
        <source>Hull split (maturation)</source>
        <translation>Hull split (maturation)</translation>
    </message>
    <message>
        <source>Harvest (shaking/ground)</source>
        <translation>Harvest (shaking/ground)</translation>
    </message>
    <message>
        <source>Post-harvest (senescence)</source>
        <translation>Post-harvest (senescence)</translation>
    </message>
    <message>
        <source>Dormant (pruning)</source>
        <translation>Dormant (pruning)</translation>
    </message>
    <message>
        <source>Bud break (green tip)</source>
        <translation>Bud break (green tip)</translation>
    </message>
    <message>
        <source>Pink (tight cluster)</source>
        <translation>Pink (tight cluster)</translation>
    </message>
    <message>
        <source>Bloom (king bloom)</source>
        <translation>Bloom (king bloom)</translation>
    </message>
    <message>
        <source>Fruit development (green)</source>
        <translation>Fruit development (green)</translation>
    </message>
    <message>
        <source>Color change (ripening)</source>
        <translation>Color change (ripening)</translation>
    </message>
    <message>
        <source>Harvest ready</source>
        <translation>Harvest ready</translation>
    </message>
    <message>
        <source>Vegetative flush</source>
        <translation>Vegetative flush</translation>
    </message>
    <message>
        <source>Bloom (panicle)</source>
        <translation>Bloom (panicle)</translation>
    </message>
    <message>
        <source>Fruit set (pinhead)</source>
        <translation>Fruit set (pinhead)</translation>
    </message>
    <message>
        <source>Fruit sizing</source>
        <translation>Fruit sizing</translation>
    </message>
    <message>
        <source>Harvest ready (dry matter)</source>
        <translation>Harvest ready (dry matter)</translation>
    </message>
    <message>
        <source>Vegetative flush (new growth)</source>
        <translation>Vegetative flush (new growth)</translation>
    </message>
    <message>
        <source>Bloom (white)</source>
        <translation>Bloom (white)</translation>
    </message>
    <message>
        <source>Fruitlet fall (june drop)</source>
        <translation>Fruitlet fall (june drop)</translation>
    </message>
    <message>
        <source>Color break (veraison)</source>
        <translation>Color break (veraison)</translation>
    </message>
    <message>
        <source>Dormant (catkin presence)</source>
        <translation>Dormant (catkin presence)</translation>
    </message>
    <message>
        <source>Catkin elongation (male bloom)</source>
        <translation>Catkin elongation (male bloom)</translation>
    </message>
    <message>
        <source>Leaf out (vegetative)</source>
        <translation>Leaf out (vegetative)</translation>
    </message>
    <message>
        <source>Nut development (cluster)</source>
        <translation>Nut development (cluster)</translation>
    </message>
    <message>
        <source>Maturation (brown husk)</source>
        <translation>Maturation (brown husk)</translation>
    </message>
    <message>
        <source>Harvest (ground drop)</source>
        <translation>Harvest (ground drop)</translation>
    </message>
    <message>
        <source>Vegetative growth</source>
        <translation>Vegetative growth</translation>
    </message>
    <message>
        <source>Flowering (inflorescence)</source>
        <translation>Flowering (inflorescence)</translation>
    </message>
    <message>
        <source>Veraison (color change)</source>
        <translation>Veraison (color change)</translation>
    </message>
    <message>
        <source>Dormant</source>
        <translation>Dormant</translation>
    </message>
    <message>
        <source>Bloom (pink/white)</source>
        <translation>Bloom (pink/white)</translation>
    </message>
    <message>
        <source>Shuck split</source>
        <translation>Shuck split</translation>
    </message>
    <message>
        <source>Pit hardening</source>
        <translation>Pit hardening</translation>
    </message>
    <message>
        <source>Final swell (color break)</source>
        <translation>Final swell (color break)</translation>
    </message>
    <message>
        <source>Dormant (leaf off)</source>
        <translation>Dormant (leaf off)</translation>
    </message>
    <message>
        <source>Catkin expansion (male bloom)</source>
        <translation>Catkin expansion (male bloom)</translation>
    </message>
    <message>
        <source>Leaf out / bloom (female)</source>
        <translation>Leaf out / bloom (female)</translation>
    </message>
    <message>
        <source>Harvest (shaking)</source>
        <translation>Harvest (shaking)</translation>
    </message>
    <message>
        <source>Dormancy / resting phase</source>
        <translation>Dormancy / resting phase</translation>
    </message>
    <message>
        <source>Bud break / vegetative flush</source>
        <translation>Bud break / vegetative flush</translation>
    </message>
    <message>
        <source>Flowering (bloom)</source>
        <translation>Flowering (bloom)</translation>
    </message>
    <message>
        <source>Fruit set (early development)</source>
        <translation>Fruit set (early development)</translation>
    </message>
    <message>
        <source>Fruit Sizing (filling)</source>
        <translation>Fruit Sizing (filling)</translation>
    </message>
    <message>
        <source>Maturation (ripening)</source>
        <translation>Maturation (ripening)</translation>
    </message>
    <message>
        <source>Post-harvest</source>
        <translation>Post-harvest</translation>
    </message>
    <message>
        <source>Row crop</source>
        <translation>Row crop</translation>
    </message>
    <message>
        <source>Cabbage</source>
        <translation>Cabbage</translation>
    </message>
    <message>
        <source>Corn</source>
        <translation>Corn</translation>
    </message>
    <message>
        <source>Cotton</source>
        <translation>Cotton</translation>
    </message>
    <message>
        <source>Potatoes</source>
        <translation>Potatoes</translation>
    </message>
    <message>
        <source>Pumpkins</source>
        <translation>Pumpkins</translation>
    </message>
    <message>
        <source>Soy</source>
        <translation>Soy</translation>
    </message>
    <message>
        <source>Sugar beet</source>
        <translation>Sugar beet</translation>
    </message>
    <message>
        <source>Sugarcane</source>
        <translation>Sugarcane</translation>
    </message>
    <message>
        <source>Sunflower</source>
        <translation>Sunflower</translation>
    </message>
    <message>
        <source>Tobacco</source>
        <translation>Tobacco</translation>
    </message>
    <message>
        <source>Tomatoes</source>
        <translation>Tomatoes</translation>
    </message>
    <message>
        <source>Establishment (transplanting)</source>
        <translation>Establishment (transplanting)</translation>
    </message>
    <message>
        <source>Rosette (vegetative expansion)</source>
        <translation>Rosette (vegetative expansion)</translation>
    </message>
    <message>
        <source>Cupping (head initiation)</source>
        <translation>Cupping (head initiation)</translation>
    </message>
    <message>
        <source>Head fill (sizing)</source>
        <translation>Head fill (sizing)</translation>
    </message>
    <message>
        <source>Harvest ready (mature)</source>
        <translation>Harvest ready (mature)</translation>
    </message>
    <message>
        <source>Over-mature (splitting)</source>
        <translation>Over-mature (splitting)</translation>
    </message>
    <message>
        <source>Emergence (VE)</source>
        <translation>Emergence (VE)</translation>
    </message>
    <message>
        <source>Early vegetative (V1-V3)</source>
        <translation>Early vegetative (V1-V3)</translation>
    </message>
    <message>
        <source>Mid-Vegetative (V4-V6)</source>
        <translation>Mid-Vegetative (V4-V6)</translation>
    </message>
    <message>
        <source>Late vegetative / canopy closure (V7 to pre-VT)</source>
        <translation>Late vegetative / canopy closure (V7 to pre-VT)</translation>
    </message>
    <message>
        <source>Tasseling &amp; Silking (VT-R1)</source>
        <translation>Tasseling &amp; Silking (VT-R1)</translation>
    </message>
    <message>
        <source>Grain fill (R2-R5)</source>
        <translation>Grain fill (R2-R5)</translation>
    </message>
    <message>
        <source>Maturity / senescence (R6)</source>
        <translation>Maturity / senescence (R6)</translation>
    </message>
    <message>
        <source>Establishment (VC-V4)</source>
        <translation>Establishment (VC-V4)</translation>
    </message>
    <message>
        <source>Vegetative / squaring (V5 to pre-bloom)</source>
        <translation>Vegetative / squaring (V5 to pre-bloom)</translation>
    </message>
    <message>
        <source>Boll development (cutout)</source>
        <translation>Boll development (cutout)</translation>
    </message>
    <message>
        <source>Open boll (maturation)</source>
        <translation>Open boll (maturation)</translation>
    </message>
    <message>
        <source>Harvest ready (defoliated)</source>
        <translation>Harvest ready (defoliated)</translation>
    </message>
    <message>
        <source>Emergence (stage 1)</source>
        <translation>Emergence (stage 1)</translation>
    </message>
    <message>
        <source>Vegetative growth (stage 2)</source>
        <translation>Vegetative growth (stage 2)</translation>
    </message>
    <message>
        <source>Canopy closure (stage 3)</source>
        <translation>Canopy closure (stage 3)</translation>
    </message>
    <message>
        <source>Flowering (optional)</source>
        <translation>Flowering (optional)</translation>
    </message>
    <message>
        <source>Canopy maintenance / tuber bulk (stage 4)</source>
        <translation>Canopy maintenance / tuber bulk (stage 4)</translation>
    </message>
    <message>
        <source>Senescence (stage 5)</source>
        <translation>Senescence (stage 5)</translation>
    </message>
    <message>
        <source>Vine kill / desiccation</source>
        <translation>Vine kill / desiccation</translation>
    </message>
    <message>
        <source>Emergence (cotyledon)</source>
        <translation>Emergence (cotyledon)</translation>
    </message>
    <message>
        <source>Establishment (rosette)</source>
        <translation>Establishment (rosette)</translation>
    </message>
    <message>
        <source>Vine run (lateral growth)</source>
        <translation>Vine run (lateral growth)</translation>
    </message>
    <message>
        <source>Fruit development (canopy max)</source>
        <translation>Fruit development (canopy max)</translation>
    </message>
    <message>
        <source>Senescence (canopy die-back)</source>
        <translation>Senescence (canopy die-back)</translation>
    </message>
    <message>
        <source>Maturation (color change)</source>
        <translation>Maturation (color change)</translation>
    </message>
    <message>
        <source>Establishment (VC-V2)</source>
        <translation>Establishment (VC-V2)</translation>
    </message>
    <message>
        <source>Vegetative growth (V3 to pre-bloom)</source>
        <translation>Vegetative growth (V3 to pre-bloom)</translation>
    </message>
    <message>
        <source>Flowering (R1-R2)</source>
        <translation>Flowering (R1-R2)</translation>
    </message>
    <message>
        <source>Pod development (R3-R6)</source>
        <translation>Pod development (R3-R6)</translation>
    </message>
    <message>
        <source>Maturation / senescence (R7)</source>
        <translation>Maturation / senescence (R7)</translation>
    </message>
    <message>
        <source>Harvest ready (R8)</source>
        <translation>Harvest ready (R8)</translation>
    </message>
    <message>
        <source>Establishment (seedling)</source>
        <translation>Establishment (seedling)</translation>
    </message>
    <message>
        <source>Rapid growth (row cover)</source>
        <translation>Rapid growth (row cover)</translation>
    </message>
    <message>
        <source>Canopy closure (V10+)</source>
        <translation>Canopy closure (V10+)</translation>
    </message>
    <message>
        <source>Sugar accumulation (maintenance)</source>
        <translation>Sugar accumulation (maintenance)</translation>
    </message>
    <message>
        <source>Senescence / pre-harvest</source>
        <translation>Senescence / pre-harvest</translation>
    </message>
    <message>
        <source>Harvest (topped)</source>
        <translation>Harvest (topped)</translation>
    </message>
    <message>
        <source>Emergence (sprouting)</source>
        <translation>Emergence (sprouting)</translation>
    </message>
    <message>
        <source>Tillering (canopy establishment)</source>
        <translation>Tillering (canopy establishment)</translation>
    </message>
    <message>
        <source>Grand growth (stem elongation)</source>
        <translation>Grand growth (stem elongation)</translation>
    </message>
    <message>
        <source>Flowering (tasseling)</source>
        <translation>Flowering (tasseling)</translation>
    </message>
    <message>
        <source>Lodging (structural change)</source>
        <translation>Lodging (structural change)</translation>
    </message>
    <message>
        <source>Harvest ready (burnt/desiccated)</source>
        <translation>Harvest ready (burnt/desiccated)</translation>
    </message>
    <message>
        <source>Establishment (VC-V6)</source>
        <translation>Establishment (VC-V6)</translation>
    </message>
    <message>
        <source>Vegetative growth (V8 to pre-bud)</source>
        <translation>Vegetative growth (V8 to pre-bud)</translation>
    </message>
    <message>
        <source>Budding / star stage (R1-R3)</source>
        <translation>Budding / star stage (R1-R3)</translation>
    </message>
    <message>
        <source>Flowering (R4-R5)</source>
        <translation>Flowering (R4-R5)</translation>
    </message>
    <message>
        <source>Maturation / senescence (R6-R8)</source>
        <translation>Maturation / senescence (R6-R8)</translation>
    </message>
    <message>
        <source>Harvest ready (R9)</source>
        <translation>Harvest ready (R9)</translation>
    </message>
    <message>
        <source>Transplanting / recovery</source>
        <translation>Transplanting / recovery</translation>
    </message>
    <message>
        <source>Rosette (early vegetative)</source>
        <translation>Rosette (early vegetative)</translation>
    </message>
    <message>
        <source>Rapid growth / canopy fill</source>
        <translation>Rapid growth / canopy fill</translation>
    </message>
    <message>
        <source>Buttoning (bud formation)</source>
        <translation>Buttoning (bud formation)</translation>
    </message>
    <message>
        <source>Flowering (late/missed)</source>
        <translation>Flowering (late/missed)</translation>
    </message>
    <message>
        <source>Topped (post-flower removal)</source>
        <translation>Topped (post-flower removal)</translation>
    </message>
    <message>
        <source>Ripening (maturation)</source>
        <translation>Ripening (maturation)</translation>
    </message>
    <message>
        <source>Harvest (priming/cut)</source>
        <translation>Harvest (priming/cut)</translation>
    </message>
    <message>
        <source>Vegetative growth (canopy fill)</source>
        <translation>Vegetative growth (canopy fill)</translation>
    </message>
    <message>
        <source>Green fruit (development)</source>
        <translation>Green fruit (development)</translation>
    </message>
    <message>
        <source>Breaker Stage (color break)</source>
        <translation>Breaker Stage (color break)</translation>
    </message>
    <message>
        <source>Red ripe (maturation)</source>
        <translation>Red ripe (maturation)</translation>
    </message>
    <message>
        <source>Harvest ready (vine senescence)</source>
        <translation>Harvest ready (vine senescence)</translation>
    </message>
    <message>
        <source>Canopy closure (vegetative max)</source>
        <translation>Canopy closure (vegetative max)</translation>
    </message>
    <message>
        <source>Flowering / heading</source>
        <translation>Flowering / heading</translation>
    </message>
    <message>
        <source>Fruit / grain filling</source>
        <translation>Fruit / grain filling</translation>
    </message>
    <message>
        <source>Maturation (senescence)</source>
        <translation>Maturation (senescence)</translation>
    </message>
    <message>
        <source>Small grains</source>
        <translation>Small grains</translation>
    </message>
    <message>
        <source>Barley</source>
        <translation>Barley</translation>
    </message>
    <message>
        <source>Oats</source>
        <translation>Oats</translation>
    </message>
    <message>
        <source>Rice</source>
        <translation>Rice</translation>
    </message>
    <message>
        <source>Rye</source>
        <translation>Rye</translation>
    </message>
    <message>
        <source>Wheat</source>
        <translation>Wheat</translation>
    </message>
    <message>
        <source>Emergence (seedling)</source>
        <translation>Emergence (seedling)</translation>
    </message>
    <message>
        <source>Tillering (vegetative)</source>
        <translation>Tillering (vegetative)</translation>
    </message>
    <message>
        <source>Stem elongation</source>
        <translation>Stem elongation</translation>
    </message>
    <message>
        <source>Heading (awn peep)</source>
        <translation>Heading (awn peep)</translation>
    </message>
    <message>
        <source>Grain fill (upright)</source>
        <translation>Grain fill (upright)</translation>
    </message>
    <message>
        <source>Maturation (nodding)</source>
        <translation>Maturation (nodding)</translation>
    </message>
    <message>
        <source>Heading (panicle)</source>
        <translation>Heading (panicle)</translation>
    </message>
    <message>
        <source>Grain fill (green)</source>
        <translation>Grain fill (green)</translation>
    </message>
    <message>
        <source>Maturation (whitening)</source>
        <translation>Maturation (whitening)</translation>
    </message>
    <message>
        <source>Transplanting / emergence</source>
        <translation>Transplanting / emergence</translation>
    </message>
    <message>
        <source>Stem elongation (green mass)</source>
        <translation>Stem elongation (green mass)</translation>
    </message>
    <message>
        <source>Heading (panicle exertion)</source>
        <translation>Heading (panicle exertion)</translation>
    </message>
    <message>
        <source>Grain fill (drooping)</source>
        <translation>Grain fill (drooping)</translation>
    </message>
    <message>
        <source>Maturation (golden)</source>
        <translation>Maturation (golden)</translation>
    </message>
    <message>
        <source>Emergence</source>
        <translation>Emergence</translation>
    </message>
    <message>
        <source>Tillering</source>
        <translation>Tillering</translation>
    </message>
    <message>
        <source>Stem elongation (tall)</source>
        <translation>Stem elongation (tall)</translation>
    </message>
    <message>
        <source>Heading (blue-green)</source>
        <translation>Heading (blue-green)</translation>
    </message>
    <message>
        <source>Flowering (pollen haze)</source>
        <translation>Flowering (pollen haze)</translation>
    </message>
    <message>
        <source>Maturation</source>
        <translation>Maturation</translation>
    </message>
    <message>
        <source>Tillering (canopy expansion)</source>
        <translation>Tillering (canopy expansion)</translation>
    </message>
    <message>
        <source>Stem elongation (jointing)</source>
        <translation>Stem elongation (jointing)</translation>
    </message>
    <message>
        <source>Heading (spike emergence)</source>
        <translation>Heading (spike emergence)</translation>
    </message>
    <message>
        <source>Flowering (anthesis)</source>
        <translation>Flowering (anthesis)</translation>
    </message>
    <message>
        <source>Heading (head emergence)</source>
        <translation>Heading (head emergence)</translation>
    </message>
    <message>
        <source>Grain filling (green)</source>
        <translation>Grain filling (green)</translation>
    </message>
    <message>
        <source>Vineyards &amp; plantations</source>
        <translation>Vineyards &amp; plantations</translation>
    </message>
    <message>
        <source>Christmas Trees</source>
        <translation>Christmas Trees</translation>
    </message>
    <message>
        <source>Coffee</source>
        <translation>Coffee</translation>
    </message>
    <message>
        <source>Grapes</source>
        <translation>Grapes</translation>
    </message>
    <message>
        <source>Oil Palms</source>
        <translation>Oil Palms</translation>
    </message>
    <message>
        <source>Seedling / establishment</source>
        <translation>Seedling / establishment</translation>
    </message>
    <message>
        <source>Freshly sheared (shaped)</source>
        <translation>Freshly sheared (shaped)</translation>
    </message>
    <message>
        <source>Market ready (harvest)</source>
        <translation>Market ready (harvest)</translation>
    </message>
    <message>
        <source>Stumps (post-harvest)</source>
        <translation>Stumps (post-harvest)</translation>
    </message>
    <message>
        <source>Dormancy / dry season</source>
        <translation>Dormancy / dry season</translation>
    </message>
    <message>
        <source>Flowering (blossom)</source>
        <translation>Flowering (blossom)</translation>
    </message>
    <message>
        <source>Green cherry (fruit fill)</source>
        <translation>Green cherry (fruit fill)</translation>
    </message>
    <message>
        <source>Ripening (color change)</source>
        <translation>Ripening (color change)</translation>
    </message>
    <message>
        <source>Harvest ready (cherry red)</source>
        <translation>Harvest ready (cherry red)</translation>
    </message>
    <message>
        <source>Post-Harvest (strip picked)</source>
        <translation>Post-Harvest (strip picked)</translation>
    </message>
    <message>
        <source>Dormancy (winter pruning)</source>
        <translation>Dormancy (winter pruning)</translation>
    </message>
    <message>
        <source>Bud break / early shoot</source>
        <translation>Bud break / early shoot</translation>
    </message>
    <message>
        <source>Canopy development (vegetative)</source>
        <translation>Canopy development (vegetative)</translation>
    </message>
    <message>
        <source>Harvest ready (sugar ripeness)</source>
        <translation>Harvest ready (sugar ripeness)</translation>
    </message>
    <message>
        <source>Post-harvest (leaf fall)</source>
        <translation>Post-harvest (leaf fall)</translation>
    </message>
    <message>
        <source>Immature (0-3 years)</source>
        <translation>Immature (0-3 years)</translation>
    </message>
    <message>
        <source>Young mature (scouting)</source>
        <translation>Young mature (scouting)</translation>
    </message>
    <message>
        <source>Prime mature (peak yield)</source>
        <translation>Prime mature (peak yield)</translation>
    </message>
    <message>
        <source>Ripening (orange bunch)</source>
        <translation>Ripening (orange bunch)</translation>
    </message>
    <message>
        <source>Old stand (replanting due)</source>
        <translation>Old stand (replanting due)</translation>
    </message>
    <message>
        <source>Dormancy / maintenance</source>
        <translation>Dormancy / maintenance</translation>
    </message>
    <message>
        <source>Bud break / flush</source>
        <translation>Bud break / flush</translation>
    </message>
    <message>
        <source>Early vegetative</source>
        <translation>Early vegetative</translation>
    </message>
    <message>
        <source>Mid vegetative</source>
        <translation>Mid vegetative</translation>
    </message>
    <message>
        <source>Pre-flowering</source>
        <translation>Pre-flowering</translation>
    </message>
    <message>
        <source>Flowering</source>
        <translation>Flowering</translation>
    </message>
    <message>
        <source>Fruit / boll / tuber set</source>
        <translation>Fruit / boll / tuber set</translation>
    </message>
    <message>
        <source>Bulking / fill</source>
        <translation>Bulking / fill</translation>
    </message>
</context>
<context>
    <name>exportAnnotationsPdfPages</name>
    <message>
        <source>Point</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Points</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Line</translation>
    </message>
</context>
<context>
    <name>exportHelpers</name>
    <message>
        <source>Export finished: the files are in %1</source>
        <translation>Export finished: the files are in %1</translation>
    </message>
</context>
<context>
    <name>exportLayersPdf</name>
    <message>
        <source>Attachment to %1</source>
        <translation>Attachment to %1</translation>
    </message>
</context>
<context>
    <name>ImageLayerPdfPages</name>
    <message>
        <source>Orthomosaic</source>
        <translation>Orthomosaic</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Surface model</source>
        <translation>Surface model</translation>
    </message>
    <message>
        <source>Layer details</source>
        <translation>Layer details</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Center</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Bands</translation>
    </message>
    <message>
        <source>Visualization</source>
        <translation>Visualization</translation>
    </message>
    <message>
        <source>Visualization settings</source>
        <translation>Visualization settings</translation>
    </message>
    <message>
        <source>Histogram equalization</source>
        <translation>Histogram equalization</translation>
    </message>
    <message>
        <source>On</source>
        <translation>On</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Off</translation>
    </message>
    <message>
        <source>Selected minimum value</source>
        <translation>Selected minimum value</translation>
    </message>
    <message>
        <source>Selected maximum value</source>
        <translation>Selected maximum value</translation>
    </message>
    <message>
        <source>Values out of range</source>
        <translation>Values out of range</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Solid</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistics</translation>
    </message>
    <message>
        <source>Layer area</source>
        <translation>Layer area</translation>
    </message>
    <message>
        <source>Height SD</source>
        <translation>Height SD</translation>
    </message>
    <message>
        <source>Mean height (visible)</source>
        <translation>Mean height (visible)</translation>
    </message>
    <message>
        <source>Height SD (visible)</source>
        <translation>Height SD (visible)</translation>
    </message>
    <message>
        <source>Index SD</source>
        <translation>Index SD</translation>
    </message>
    <message>
        <source>Mean index (visible)</source>
        <translation>Mean index (visible)</translation>
    </message>
    <message>
        <source>Index SD (visible)</source>
        <translation>Index SD (visible)</translation>
    </message>
</context>
<context>
    <name>TOpsLayerPdfPages</name>
    <message>
        <source>Targeted operation and prescription</source>
        <translation>Targeted operation and prescription</translation>
    </message>
    <message>
        <source>Prescription table</source>
        <translation>Prescription table</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Rate</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Amount</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Deviation</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Coverage</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Applied area</source>
        <translation>Applied area</translation>
    </message>
    <message>
        <source>Mean rate (applied area)</source>
        <translation>Mean rate (applied area)</translation>
    </message>
</context>
<context>
    <name>exportUI::utils::ExportPathResolver</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>The folder %1 does not exist.</translation>
    </message>
    <message>
        <source>%1 is a folder: type a file name.</source>
        <translation>%1 is a folder: type a file name.</translation>
    </message>
    <message>
        <source>A file name cannot start with a dot.</source>
        <translation>A file name cannot start with a dot.</translation>
    </message>
    <message>
        <source>Type a name for the new folder.</source>
        <translation>Type a name for the new folder.</translation>
    </message>
    <message>
        <source>A folder name cannot hold / or \ or be . or ..</source>
        <translation>A folder name cannot hold / or \ or be . or ..</translation>
    </message>
    <message>
        <source>%1 is a file.</source>
        <translation>%1 is a file.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>The folder %1 could not be created.</translation>
    </message>
</context>
<context>
    <name>exports::SnapshotLabelSizeModel</name>
    <message>
        <source>Small (%1 px high)</source>
        <translation>Small (%1 px high)</translation>
    </message>
    <message>
        <source>Large (%1 px high)</source>
        <translation>Large (%1 px high)</translation>
    </message>
    <message>
        <source>Very large (%1 px high)</source>
        <translation>Very large (%1 px high)</translation>
    </message>
</context>
<context>
    <name>fileService</name>
    <message>
        <source>Failed to delete file &apos;%1&apos;.</source>
        <translation>Failed to delete file &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to delete directory &apos;%1&apos;.</source>
        <translation>Failed to delete directory &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to copy directory &apos;%1&apos;.</source>
        <translation>Failed to copy directory &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to copy file &apos;%1&apos;.</source>
        <translation>Failed to copy file &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to copy as file &apos;%1&apos; already exists.</source>
        <translation>Failed to copy as file &apos;%1&apos; already exists.</translation>
    </message>
    <message>
        <source>Failed to write file &apos;%1&apos;.</source>
        <translation>Failed to write file &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Cannot open file &apos;%1&apos;.</source>
        <translation>Cannot open file &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to read file &apos;%1&apos;.</source>
        <translation>Failed to read file &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>helpers</name>
    <message>
        <source>Surface model</source>
        <translation>Surface model</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Imported</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Processed</translation>
    </message>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unknown</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>about %1</translation>
    </message>
</context>
<context>
    <name>helpers::colormode</name>
    <message>
        <source>Grayscale</source>
        <translation>Grayscale</translation>
    </message>
    <message>
        <source>Red-Green</source>
        <translation>Red-Green</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>Glow</translation>
    </message>
    <message>
        <source>Turbo</source>
        <translation>Turbo</translation>
    </message>
</context>
<context>
    <name>helpers::datetime</name>
    <message>
        <source>Information not available</source>
        <translation>Information not available</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duration</translation>
    </message>
    <message numerus="yes">
        <source>%n sec(s)</source>
        <translation>
            <numerusform>%n sec</numerusform>
            <numerusform>%n secs</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n hour</numerusform>
            <numerusform>%n hours</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min(s)</source>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n mins</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kwsatellite::models::OrdersModel</name>
    <message>
        <source>Order creation failed.</source>
        <translation>Order creation failed.</translation>
    </message>
    <message>
        <source>Order is initiated.</source>
        <translation>Order is initiated.</translation>
    </message>
    <message>
        <source>Download to create layer &quot;%1&quot;.</source>
        <translation>Download to create layer &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Layer &quot;%1&quot; was created.</source>
        <translation>Layer &quot;%1&quot; was created.</translation>
    </message>
    <message>
        <source>HD</source>
        <translation>HD</translation>
    </message>
    <message>
        <source>SD</source>
        <translation>SD</translation>
    </message>
</context>
<context>
    <name>kwsatellite::models::SDPreviewModel</name>
    <message>
        <source>%1 NDVI: %2 Cloud coverage: %3%</source>
        <translation>%1 NDVI: %2 Cloud coverage: %3%</translation>
    </message>
</context>
<context>
    <name>myjohndeere::entities::UploadLayer</name>
    <message>
        <source>No layer selected</source>
        <translation>No layer selected</translation>
    </message>
    <message>
        <source>Uploaded from Tillora.</source>
        <translation>Uploaded from Tillora.</translation>
    </message>
</context>
<context>
    <name>myjohndeere::services::ItemUploadManager</name>
    <message>
        <source>Uploading…</source>
        <translation>Uploading…</translation>
    </message>
    <message>
        <source>Stop uploading</source>
        <translation>Stop uploading</translation>
    </message>
</context>
<context>
    <name>notificationWindowButtons</name>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes to all</source>
        <translation>Yes to all</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Yes</translation>
    </message>
</context>
<context>
    <name>pdf::Formatter</name>
    <message>
        <source>SD</source>
        <translation>SD</translation>
    </message>
</context>
<context>
    <name>privateScope</name>
    <message>
        <source>Unnamed map %1</source>
        <translation>Unnamed map %1</translation>
    </message>
    <message>
        <source>Unnamed project %1</source>
        <translation>Unnamed project %1</translation>
    </message>
    <message>
        <source>Loading project…</source>
        <translation>Loading project…</translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOBackend</name>
    <message>
        <source>Import errors</source>
        <translation>Import errors</translation>
    </message>
    <message>
        <source>The following projects encountered errors during import</source>
        <translation>The following projects encountered errors during import</translation>
    </message>
    <message>
        <source>The following project files encountered errors during import</source>
        <translation>The following project files encountered errors during import</translation>
    </message>
    <message>
        <source>Stop exporting</source>
        <translation>Stop exporting</translation>
    </message>
    <message>
        <source>Stop importing</source>
        <translation>Stop importing</translation>
    </message>
    <message>
        <source>Export finished</source>
        <translation>Export finished</translation>
    </message>
    <message>
        <source>Export errors</source>
        <translation>Export errors</translation>
    </message>
    <message>
        <source>The following projects encountered errors during export</source>
        <translation>The following projects encountered errors during export</translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOController</name>
    <message>
        <source>No projects selected</source>
        <translation>No projects selected</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n project(s) selected. Storage space required: ~%3</source>
        <translation>
            <numerusform>%1 of %n project(s) selected. Storage space required: ~%3</numerusform>
            <numerusform>%1 of %n project(s) selected. Storage space required: ~%3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOControllerBase</name>
    <message>
        <source>Storage space available: %1</source>
        <translation>Storage space available: %1</translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOModel</name>
    <message>
        <source>Any</source>
        <translation>Any</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Not set</translation>
    </message>
</context>
<context>
    <name>style::annotation::Annotation</name>
    <message>
        <source>Yellow</source>
        <translation>Yellow</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blue</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquoise</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Purple</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Red</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Orange</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsia</translation>
    </message>
    <message>
        <source>Neon green</source>
        <translation>Neon green</translation>
    </message>
    <message>
        <source>Bright green</source>
        <translation>Bright green</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::BasemapLayerController</name>
    <message>
        <source>No street basemap is configured</source>
        <translation>No street basemap is configured</translation>
    </message>
    <message>
        <source>No satellite basemap is configured</source>
        <translation>No satellite basemap is configured</translation>
    </message>
    <message>
        <source>%1: set %2 under [Deployment] in the settings file, or a custom basemap under Settings, Basemap.</source>
        <translation>%1: set %2 under [Deployment] in the settings file, or a custom basemap under Settings, Basemap.</translation>
    </message>
    <message>
        <source>The map shows no basemap to make a layer from: choose Satellite or Street under the map.</source>
        <translation>The map shows no basemap to make a layer from: choose Satellite or Street under the map.</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>map</source>
        <translation>map</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Street</translation>
    </message>
    <message>
        <source>Basemap layer</source>
        <translation>Basemap layer</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::DashboardController</name>
    <message>
        <source>All projects</source>
        <translation>All projects</translation>
    </message>
    <message>
        <source>Farms</source>
        <translation>Farms</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>Organizations</source>
        <translation>Organizations</translation>
    </message>
    <message>
        <source>Crop types</source>
        <translation>Crop types</translation>
    </message>
    <message>
        <source>Crop varieties</source>
        <translation>Crop varieties</translation>
    </message>
    <message>
        <source>Sort by modification date</source>
        <translation>Sort by modification date</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>Sort by name</translation>
    </message>
    <message>
        <source>(reversed)</source>
        <translation>(reversed)</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::DataPurchaseController</name>
    <message>
        <source>Standard (%1)</source>
        <translation>Standard (%1)</translation>
    </message>
    <message>
        <source>High resolution (%1)</source>
        <translation>High resolution (%1)</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::DuzuzUvoCropSelectionController</name>
    <message>
        <source>Select...</source>
        <translation>Select...</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ExportTrimbleController</name>
    <message>
        <source>Point</source>
        <translation>Point</translation>
    </message>
    <message>
        <source>Getting intersecting items…</source>
        <translation>Getting intersecting items…</translation>
    </message>
    <message>
        <source>Prepare selected items…</source>
        <translation>Prepare selected items…</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ImportImagesController</name>
    <message>
        <source>TIFF images</source>
        <translation>TIFF images</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>JPEG images</translation>
    </message>
    <message>
        <source>TIFF and JPG images</source>
        <translation>TIFF and JPG images</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>TIFF image</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ProcessingOptionsController</name>
    <message>
        <source>about %1</source>
        <translation>about %1</translation>
    </message>
    <message>
        <source>unlimited</source>
        <translation>unlimited</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::SatelliteController</name>
    <message>
        <source>No cloud is configured, so satellite imagery cannot be searched or bought here: set AccountHost under [Deployment] in the settings file, then sign in.</source>
        <translation>No cloud is configured, so satellite imagery cannot be searched or bought here: set AccountHost under [Deployment] in the settings file, then sign in.</translation>
    </message>
    <message>
        <source>Compute convex hull and buffer…</source>
        <translation>Compute convex hull and buffer…</translation>
    </message>
    <message>
        <source>Compute convex hull…</source>
        <translation>Compute convex hull…</translation>
    </message>
    <message>
        <source>Generate buffer…</source>
        <translation>Generate buffer…</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ShareToCloudController</name>
    <message>
        <source>None</source>
        <translation>None</translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one hole. Holes are currently not supported by KWARELcloud and will be removed during upload.</source>
        <translation>
            <numerusform>The selected annotation(s) contain(s) at least one hole. Holes are currently not supported by KWARELcloud and will be removed during upload.</numerusform>
            <numerusform>The selected annotation(s) contain(s) at least one hole. Holes are currently not supported by KWARELcloud and will be removed during upload.</numerusform>
        </translation>
    </message>
    <message>
        <source>At least one annotation was excluded because polygons with more than 1000 vertices are not yet supported by KWARELcloud.</source>
        <translation>At least one annotation was excluded because polygons with more than 1000 vertices are not yet supported by KWARELcloud.</translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one MultiShape. MultiShape annotations are not yet supported by KWARELcloud and will be split into single shapes during upload.</source>
        <translation>
            <numerusform>The selected annotation(s) contain(s) at least one MultiShape. MultiShape annotations are not yet supported by KWARELcloud and will be split into single shapes during upload.</numerusform>
            <numerusform>The selected annotation(s) contain(s) at least one MultiShape. MultiShape annotations are not yet supported by KWARELcloud and will be split into single shapes during upload.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one MultiShape with attachments. Attachments will only be applied to one of the resulting single shapes.</source>
        <translation>
            <numerusform>The selected annotation(s) contain(s) at least one MultiShape with attachments. Attachments will only be applied to one of the resulting single shapes.</numerusform>
            <numerusform>The selected annotation(s) contain(s) at least one MultiShape with attachments. Attachments will only be applied to one of the resulting single shapes.</numerusform>
        </translation>
    </message>
    <message>
        <source>KWARELcloud does not support multiple image attachments per annotation. Only the first image will be uploaded for one or more annotations.</source>
        <translation>KWARELcloud does not support multiple image attachments per annotation. Only the first image will be uploaded for one or more annotations.</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::SnapshotController</name>
    <message>
        <source>about %1</source>
        <translation>about %1</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::VadudOravurovOtherCropController</name>
    <message>
        <source>Sorry, currently the only supported crop types are:</source>
        <translation>Sorry, currently the only supported crop types are:</translation>
    </message>
</context>
<context>
    <name>tops::entities::EAVisionGenerator</name>
    <message>
        <source>This export needs exactly one field boundary.</source>
        <translation>This export needs exactly one field boundary.</translation>
    </message>
</context>
<context>
    <name>tops::entities::IsoxmlGenerator</name>
    <message>
        <source>The prescription rate %1 cannot be written to ISO-XML.</source>
        <translation>The prescription rate %1 cannot be written to ISO-XML.</translation>
    </message>
    <message>
        <source>The operation has no field boundary to export.</source>
        <translation>The operation has no field boundary to export.</translation>
    </message>
    <message>
        <source>The grid cannot be made with a cell size of %1 m.</source>
        <translation>The grid cannot be made with a cell size of %1 m.</translation>
    </message>
    <message>
        <source>The grid of %1 m cells is too large for ISO-XML.</source>
        <translation>The grid of %1 m cells is too large for ISO-XML.</translation>
    </message>
</context>
<context>
    <name>tops::entities::TOpsExportBase</name>
    <message>
        <source>This export needs a field boundary.</source>
        <translation>This export needs a field boundary.</translation>
    </message>
</context>
<context>
    <name>tops::services::CreateOperationBackend</name>
    <message>
        <source>Creating operation…</source>
        <translation>Creating operation…</translation>
    </message>
    <message>
        <source>Creating operation layer…</source>
        <translation>Creating operation layer…</translation>
    </message>
</context>
<context>
    <name>tops::services::TOpsExportService</name>
    <message>
        <source>The export could not create its temporary folder.</source>
        <translation>The export could not create its temporary folder.</translation>
    </message>
    <message>
        <source>This export type is not available.</source>
        <translation>This export type is not available.</translation>
    </message>
</context>
<context>
    <name>tops::helpers</name>
    <message>
        <source>Gallons</source>
        <translation>Gallons</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>Liters</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Pounds</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilograms</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Seeds</translation>
    </message>
    <message>
        <source>gal</source>
        <translation>gal</translation>
    </message>
    <message>
        <source>L</source>
        <translation>L</translation>
    </message>
    <message>
        <source>lb</source>
        <translation>lb</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>kg</translation>
    </message>
    <message>
        <source>seeds</source>
        <translation>seeds</translation>
    </message>
</context>
<context>
    <name>vadud_oravurov::services::VadudOravurovService</name>
    <message>
        <source>Getting supported crops…</source>
        <translation>Getting supported crops…</translation>
    </message>
    <message>
        <source>Generating report…</source>
        <translation>Generating report…</translation>
    </message>
</context>
</TS>
