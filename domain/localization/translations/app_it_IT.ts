<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AbstractAnnotationsPdfPages</name>
    <message>
        <source>Height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean height (visible)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean index (visible)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AbstractPdfReportGenerator</name>
    <message>
        <source>Generated in %1 %2 on %3, %4</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AcknowledgementsPage</name>
    <message>
        <source>Acknowledgements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Third party licenses</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is based on proprietary technology developed by %2. However it also relies on open-source and free software that are acknowledged below:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnnotationsPdfPages</name>
    <message>
        <source>Annotations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All area annotations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position, length, area or count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachm.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area annotations</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AnnotationsSelection</name>
    <message>
        <source>Choose the annotations that will pre-fill your grid with a single prescription rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Origin for annotations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select annotations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No annotations on this layer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ApplicationSettingsService</name>
    <message>
        <source>Migrating…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttachmentModel</name>
    <message>
        <source>Attachment %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>AttachmentsViewer</name>
    <message>
        <source>This photo cannot be shown.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BaseLayerHandler</name>
    <message>
        <source>Changing Base Layer…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BaseLayerListModel</name>
    <message>
        <source>No base layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current base layer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BasemapPage</name>
    <message>
        <source>Basemap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard basemap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your custom basemap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>e.g.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please ensure that you have purchased or otherwise acquired the necessary rights to use the selected custom basemap layer content.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BottomPanelLeftTools</name>
    <message>
        <source>Select existing boundary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No boundaries available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select satellite imagery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buffer to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoundariesSelection</name>
    <message>
        <source>Select at least one boundary to define the area where cells will be created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field boundaries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None. Draw or import a field boundary first: the cells are created inside it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected boundaries are not overlapping the layer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BoundariesSettings</name>
    <message>
        <source>Trim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to obstacle (makes copy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to boundary (makes copy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to annotation (makes copy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert all to obstacles (makes copies)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert all to annotations (makes copies)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert all to boundaries (makes copies)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>BuyMoreButton</name>
    <message>
        <source>Buy more</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CameraParametersPage</name>
    <message>
        <source>Camera parameters file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify a file containing camera parameters to be used during processing.

Please refer to the Knowledge Base for the format of the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Currently linked file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No file specified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XML files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CaptureEventCircleRenderBackend</name>
    <message>
        <source>Invalid altitude</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid location</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CheckList</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Left map: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Right map: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CopyToLayersDialog</name>
    <message>
        <source>Copy to layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the layers to copy to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There is no other image layer to copy to.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>CreateOperationLayer</name>
    <message>
        <source>Open a project with an image layer to create an operation layer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create operation layer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Help and Resources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Change organization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DashboardSection</name>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DataPurchaseDialog</name>
    <message>
        <source>Purchase satellite data</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n multispectral layer(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n NDVI layer(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Boundary area: %1 (buffered to %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boundary area: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total charged area: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not enough credits. Buy more to create layers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>We will notify you by mail once your layer(s) is/are ready for download into Tillora.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Purchase and create layers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DisclaimerDialog</name>
    <message>
        <source>Check the prescription before you apply it</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The exported file is made from the imagery and the rates you chose. It is a suggestion, not a guarantee: check the zones, the rates and the field boundary, and the settings of the machine or drone that applies it. You are responsible for how the prescription is applied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>I understand</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>DuzuzUvoConsentDialog</name>
    <message>
        <source>Learn from my data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This option will send data from the areas around marked examples to a private %1 server so that we can improve this and other tools for you and other users. We will send the following information:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geolocated image data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geolocation and size of marked examples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Marked as count or ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size of the layer (area)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition time of the layer (original image capture time)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop type, crop, growth stage, and text entered for &quot;notes&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the created result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 user account number</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditableGeometryButtons</name>
    <message>
        <source>Accept</source>
        <extracomment>Tooltip text for a button that will accept the changes to an annotation (verb)</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EditableGeometryEditingTools</name>
    <message>
        <source>Add hole</source>
        <extracomment>Tooltip for a button that allows adding a hole to a sub-polygon of an area annotation</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add sub-polygon</source>
        <extracomment>Tooltip for a button that allows adding a sub-polygon to an area annotation</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show measurements</source>
        <extracomment>Tooltip for a button that allows showing measurements of an geometry item</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete selected item</source>
        <extracomment>Tooltip for a button that allows the deletion of a sub-polygon of an area annotation</extracomment>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>EmptyPage</name>
    <message>
        <source>This tool is not available in this build.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExclusionStep</name>
    <message>
        <source>Limit which cells will be used in the zonation. This can be used to target only weed nest from a certain size upwards for spot spraying applications.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum visible pixels per cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No exclusion</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full exclusion</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportAnnotationsOptions</name>
    <message>
        <source>Export annotations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This layer has no annotations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportBoundariesOptions</name>
    <message>
        <source>Export boundaries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No boundaries yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No obstacles yet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Regular</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MyJohnDeere compatible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportCheckList</name>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportCsvOptions</name>
    <message>
        <source>Export statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics can be exported for surface models and index layers; this project has none.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point (1.5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Comma (1,5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportFileDialog</name>
    <message>
        <source>Export as</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportFolderDialog</name>
    <message>
        <source>Select a destination folder</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportFormatChoice</name>
    <message>
        <source>File format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GeoJSON</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>KML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shapefile</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportGeometryFileDialog</name>
    <message>
        <source>KML files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shapefiles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GeoJSON files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export as</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportLayersOptions</name>
    <message>
        <source>Export layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select layers to export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This project has no image layers.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportLayersSettingsDialog</name>
    <message>
        <source>Export settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(displayed RGB data with JPEG-compression)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(all color bands, lossless compression)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Both</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overviews (image pyramids)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overviews provide a more responsive viewing experience in applications that support them, but require extra disk space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No overviews</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Embedded overviews</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total export size (approx.):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Calculating…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportMenu</name>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Targeted operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics (CSV)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportOperationsOptions</name>
    <message>
        <source>XAG</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XAG boundary mission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XAG VRA mission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DJI Agras (T-series)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DJI Agras boundary mission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DJI Agras VRA mission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TopXGun</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TopXGun boundary mission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TopXGun VRA mission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talos drones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talos boundary mission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Talos VRA mission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AMAZONE</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AmaTron 4 Spot-Spraying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ISOXML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HARDI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GeoSelect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Agrifac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hylio</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AgroSol GCS boundary mission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HORSCH</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eosT10Pro Spot-Spraying</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>eosT10Pro VRA-ISOXML</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EAVision</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EAVision boundary mission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>EAVision VRA mission</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ABZ Innovation (L &amp; S series)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>John Deere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generic tractor/sprayer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shapefile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GeoTIFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export operations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This project has no operation layers: create one in the operations tool first.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export for</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shapefile export can not be used with this distribution of rates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There are no rates assigned to any cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This export format cannot export this many cells with a rate assigned. Please create an operation with a larger cell size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This export format supports a maximum of 3 rates.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This export format supports only the following rate units: %1 and %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This export format only supports areas up to %1. The current area is %2.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid characters in operation name, %1 not permitted. Please rename and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This export format supports only one rate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 missions do not support multiple boundaries or MultiPolygon boundaries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This export format cannot export cells smaller than %1. Please create an operation with a larger cell size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This export format cannot export cells larger than %1. Please create an operation with a smaller cell size.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add a zero-rate zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holes as obstacles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Holes as no-spray areas</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell size (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flight height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Spray width</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The mission flies at this height and sprays lanes of this width.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportPathDialog</name>
    <message>
        <source>New folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New folder name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1 file chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 files chosen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportPdfOptions</name>
    <message>
        <source>Export PDF report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Title</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This project has no layers to put in a report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include field report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include basemap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use my own contact details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A4</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Letter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportSnapshotOptions</name>
    <message>
        <source>Export snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Current view</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quality</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GSD:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensions:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Label size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Format</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include basemap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Include boundaries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportTrimbleOptions</name>
    <message>
        <source>Export Trimble multi-plane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select surface model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This project has no surface model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select field boundary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No field boundary lies on this surface model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select master benchmark point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No master benchmark points yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportXYZController</name>
    <message>
        <source>about %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ExportXYZOptions</name>
    <message>
        <source>Export XYZ points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This project has no surface model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projected (metres)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geographic (latitude, longitude)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File size:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordinate system:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FieldInsightsButtons</name>
    <message>
        <source>Generate Vadud Oravurov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are offline</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are offline. Field insights are made by the cloud service: connect to the internet to generate them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show Vadud Oravurov</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete Vadud Oravurov</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>FilterRow</name>
    <message>
        <source>Filter by</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GridSetup</name>
    <message>
        <source>Define the grid that will determine the granularity of the operation layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show annotations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show boundaries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical offset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>GroupPickList</name>
    <message>
        <source>Farms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unnamed farm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New farm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit farms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unnamed client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit clients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organizations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unnamed organization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New organization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit organizations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unnamed crop type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New crop type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit crop types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop varieties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unnamed crop variety</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New crop variety</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit crop varieties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Done</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HDChart</name>
    <message numerus="yes">
        <source>No results found in the last %n year(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Order new image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help and resources</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Getting started</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Video tutorials</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Webinars</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Frequently asked questions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Knowledge base</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Training</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>HistogramStep</name>
    <message>
        <source>Adjust the coloring and transparency of the index layer pixels. Only visible pixels will be used for the zonation. This can be used to mask out soil if needed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportGeoTiffBackend</name>
    <message>
        <source>Importing GeoTIFF…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportImages</name>
    <message>
        <source>Import files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Captured by drone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Other map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GeoTIFF</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>From basemap</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ImportImagesFileDialog</name>
    <message>
        <source>Select images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a folder of images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select a GeoTIFF file</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IndexCalculator</name>
    <message>
        <source>Index calculator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A custom index is a formula over the bands of the source layer, for example (nir - red) / (nir + red). Click a band or a key to insert it at the cursor; C clears the formula. Preview the formula on the map, then save it as a new layer under its name: saved formulas are offered again under the name field.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No image layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name / load index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name or load a stored index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An index with this name is stored with another formula.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>for example (nir - red) / (nir + red)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (at character %2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear the formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview the formula and give it a name to save it as a new index layer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IndexCalculatorBackend</name>
    <message>
        <source>The variable &quot;%1&quot; has the metric unit &quot;%2&quot; when evaluating the formula.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Saving Custom Index…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid character</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing brackets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect brackets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Incorrect argument count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unexpected symbol</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Variable not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Syntax error</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IndexGenerator</name>
    <message>
        <source>Index generator</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A vegetation index combines the bands of an image into one value per pixel that follows plant vigour: NDVI and NDRE need a near-infrared band, VARI and TGI work on ordinary colour photos. Each index you tick becomes a new layer, coloured with a legend on the map.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No image layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 (already a layer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating it again adds a copy under a new name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add or import an image layer to generate indices from it.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The bands of this layer give no built-in index.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate %1 indices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom index…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>IndexGeneratorBackend</name>
    <message>
        <source>Generating indices…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KwfCheckListWithTitle</name>
    <message>
        <source>Select all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KwfDialogShowAgainCheckBox</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KwfMapMouseLocationIndicator</name>
    <message>
        <source>Save as marker</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KwfResetButton</name>
    <message>
        <source>Reset to default values</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>KwfTextContextMenuArea</name>
    <message>
        <source>Cut</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Paste</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select All</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country/Region</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LayerAnnotations</name>
    <message>
        <source>Import photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate all on this layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy all to different layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert all to boundaries (makes copies)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert all to obstacles (makes copies)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No annotations yet. Add points, lines or areas with the Annotation tool over the map.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate on this layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to different layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to boundary (makes copy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to obstacle (makes copy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Filled</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Remove</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add photo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy as single parts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo shape changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Drag the corners on the map to change the shape.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LayerBoundarySelection</name>
    <message>
        <source>Choose the layer you want to use as a base layer for your operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No index layer yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To pre-fill your operation with a zonation you need an index layer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Base layer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LayerColorMapSettings</name>
    <message>
        <source>Colour map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Value range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equalize histogram</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Colour values outside the range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset colours</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LayerDisplaySettings</name>
    <message>
        <source>Show on map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Band composite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red shows %1, green %2, blue %3.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LayerInformation</name>
    <message>
        <source>%1 GB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 MB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 kB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kind</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Formula</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coordinate system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Captured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing options</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LayerKinds</name>
    <message>
        <source>Boundaries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Targeted operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite image</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer from basemap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orthomosaic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vegetation index %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vegetation index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface model (heights)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LayerPdfPages</name>
    <message>
        <source>Information not available</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LayerSettings</name>
    <message>
        <source>Colours</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Info</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This layer is being processed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Targeted operation</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LayerTypeSelectionDialog</name>
    <message>
        <source>Layer type selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select which layer type you want to import:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vegetation index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(e.g NDVI)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DSM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Digital Surface Model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(elevation data)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Layers</name>
    <message>
        <source>Annotate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show boundaries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No layers yet. Use Import to add drone images or a GeoTIFF map.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magic selection tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plant counting tool</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LearnMoreLink</name>
    <message>
        <source>Learn more</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>LegalPage</name>
    <message>
        <source>Legal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please read this software End-User License Agreement (the “EULA”) carefully before using the %1 software.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This Privacy Policy supplements as an informational document to the End-User License Agreement (the “EULA”) governing the use of the %1 software solutions and products.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>Welcome</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language, unit and country/region settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select your preferred language, country/region and units of measurement or leave as default. You can change these later from the settings menu.</source>
        <extracomment>Description on the localization page</extracomment>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Country/Region</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(defines date, number and time format)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Email address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Forgot password</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sign up here</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Using multiple accounts?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please note projects can only be accessed by the account used to create them.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Satellite imagery usage terms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This project holds commercial satellite imagery. Its licence allows use for your own operations only; do not pass the exported imagery on to third parties.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) exported to %1</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Export log files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapControls</name>
    <message>
        <source>Height (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show my position</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapMouseLocationIndicator</name>
    <message>
        <source>Pixel value</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MapSettings</name>
    <message>
        <source>No street basemap is configured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No satellite basemap is configured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1: set %2 under [Deployment] in the settings file, or a custom basemap under Settings, Basemap.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid basemap URL</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; not supported</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MeasurementSystemHelper</name>
    <message>
        <source>ac</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ha</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1/px</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>cm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ft</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>ft²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>km²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>m²</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>km</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>mi</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 - %2 %3</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MessagesBox</name>
    <message>
        <source>Showing preview resolution (%1). The full resolution (%2) will be created when you purchase the data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Minimum charged area is %1. Enable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buffer to %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>to enlarge the downloaded area at no extra charge.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>MyJohnDeere</name>
    <message>
        <source>Login successful. Please go back to Tillora to continue. You can close this page.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NewProjectCard</name>
    <message>
        <source>New project</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationBox</name>
    <message>
        <source>Learn more</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationService</name>
    <message>
        <source>Deletion failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot remove project &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot remove: &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot remove the following project files: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load the GeoTIFF file &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The map will now be discarded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do you want to save the log files (needed for further analysis by support)?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save boundary &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boundary error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to add a new boundary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load the file &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to stitch images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while stitching the images.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while stitching the images. The map will now be discarded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while exporting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to trim layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One or more layers could not be trimmed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index generation failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One or more indices could not be generated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To access this project please download and install the latest version of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download now</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create folders</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not create required application folders.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Interacting with projects will not be possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please make sure that you have write access to the storage folder or change the storage folder path from the settings menu</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to cancel download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop downloading and leave the satellite data tool?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid preparation failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not prepare the grid, please see log files for details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The annotations have an invalid format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not contain any supported geometry.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to import project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing project &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite download limit reached</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have reached your monthly satellite data download limit. Please contact support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save obstacle &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obstacle error</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to add a new obstacle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to log in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not log in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was a problem retrieving your organizations from the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The boundaries have an invalid format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The obstacles have an invalid format.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to find folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to find the storage folder. Please make sure that the &apos;Data Storage Folder&apos; specified in the settings menu is accessible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Root folder selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selecting the root folder of a drive as the data storage folder is not supported (selected folder was &apos;%1&apos;).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; could not be imported due to insufficient storage space on device.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; already exists and will not be imported, please use the existing project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Migration failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; already exists and will not be migrated, please use the existing project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; had errors while trying to import its content. Please check that the project was not already imported with a different name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while exporting the project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to rename project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to rename project &apos;%1&apos; to &apos;%2&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save project description: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to add attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annotation attachment &apos;%1&apos; could not be added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy and create single points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachments and description text will not be copied when creating single points. The original annotation will not be affected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load old data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This version of %1 cannot load data that was generated with versions older than version %2. Please uninstall this version and install %1 %3.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click here to download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy and create single polygons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Attachments and description text will not be copied when creating single polygons. The original annotation will not be affected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exceeded recommended image size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A square image with file size not larger than 1MB is recommended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save custom PDF logo file, please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to save custom PDF data, please try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please try again in a moment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We are sorry, but the satellite servers are currently overloaded. Please wait at least 2 minutes and try again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log file error</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Failed to gather %n log file(s).</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Confirm to discard changes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this obstacle?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to detect sufficient disk space</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove farm &apos;%1&apos;.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to load project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while creating the map &apos;%1&apos;, it will now be discarded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove client &apos;%1&apos;.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove organization &apos;%1&apos;.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove crop type &apos;%1&apos;.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove crop variety &apos;%1&apos;.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to set project group</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set the farm to &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set the client to &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set the organization to &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set the crop type to &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to set the crop variety to &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite data import failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import of satellite data failed due to problems on the side of the satellite data provider.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer creation failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The creation of layers from the days you selected failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back to selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projects were migrated, but one or more project groups failed to be migrated. Please check the groups as you may need to set them again manually</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to import images with GPS information as annotations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Partial import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to import one or more images with GPS information as annotations.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert area annotations to obstacles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will copy all area annotations and convert them to obstacles on the boundaries layer. Line and point annotations will not be copied. Please note that any holes will not be copied as obstacles do not support them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low storage space detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low storage space detected for creating the temporary files. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to generate preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while generating the index preview.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while saving the custom index.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save layer &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not save project &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Broken installation detected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This installation of %1 is broken. Please close the app and re-install it. Please choose the &apos;repair&apos; option in the installer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This is not a valid area. Please modify it such that no lines cross each other.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Application already running</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already open, please close the current session to open a new session.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while uploading to KWARELcloud. Please try again. If the problem persists, please contact support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project quota allowance exceeded</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The maximum number of projects uploaded to KWARELcloud has been reached. Please contact support.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancelation not possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The uploaded layers have already begun processing on KWARELcloud. Please manage your project directly on KWARELcloud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to export all items</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One or more items might be missing.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File &apos;%1&apos; contains geometry which is not supported and will not be displayed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot load project because it is not a %1 project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n layer(s) or boundary(s) could not be loaded.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>There was a problem retrieving your account information from the server.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please verify your email to confirm your account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resend Email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to send verification email</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not send verification email. Please check your email and network connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There was a network issue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unable to establish a secure connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to authenticate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not authenticate.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid e-mail and password combination.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to log out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log out failed. Check your network connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One or more annotations could not be loaded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the upload?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to cancel uploading and discard any uploaded data?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, cancel upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this boundary?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert area annotations to boundaries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will copy all area annotations and convert them to boundaries on the boundaries layer. Line and point annotations will not be copied.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some boundaries are hidden</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some boundaries are either too small or too large for satellite data download. They were removed from the list of available boundaries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing the GeoTIFF needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting the project needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low storage space detected for exporting layers. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low storage space detected for trimming. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low storage space detected for generating indices. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low storage space detected for saving custom index. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to duplicate all annotations on this layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all annotations and their attachments on this layer?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, duplicate all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low storage space detected for image processing. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Low storage space detected for overviews generation. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera not officially supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This camera is not officially supported, please double check the results carefully. Large location errors are possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to generate overviews</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overviews could not be generated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Without the overviews you will not be able to see any image on the map.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Did you run out of disk space?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hole removed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected boundary contains at least one hole which was removed for satellite data download. Please use the trim function on the resulting layers if you want to remove the hole area from the downloaded data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating the overviews was cancelled.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>MultiLineStrings are not supported yet. Only the first LineString in every MultiLineString was imported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected item has missing data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select the correct data storage folder (Settings &gt; Data storage folder).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unsupported attachment type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file type &apos;*.%1&apos; of the selected attachment is unsupported.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please choose a weather condition</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For more accurate radiometric correction, the weather condition during the flight should be specified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If weather conditions are unknown, leave unselected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply without</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least one hole was removed from at least one obstacle.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Graphics configuration not supported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old graphics card driver detected (Graphics card: %1, Renderer: %2, Driver version: %3). Please close %4 to download and update your graphics card driver. Otherwise you may encounter problems.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close application</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to discard project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved project?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to discard boundary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved boundary?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to delete project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot upload layers with different coordinate reference systems (CRS) to KWARELcloud. Please select a different layer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to discard obstacle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved obstacle?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to cancel processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to cancel processing?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to delete layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deleting layers cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to proceed?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This action is permanent and cannot be undone.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will create a copy of the data inside the data folder of %2. Click &apos;Continue&apos; to proceed or if you would like to move the data click &apos;Move&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Move</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to upload map layer &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to export project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; contains one or more layer files which are unavailable. These layers will not be included in the export. Continue anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to delete index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to delete crop variety</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This will ungroup any projects that have &apos;%1&apos; selected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to delete crop type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to delete farm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to delete client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to delete organization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not find image files in the selected folder. No images were added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to upload prescription map &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to delete attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete this attachment?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this annotation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revert change of area?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to this area?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revert change of line?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to this line?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revert point position?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to revert to the previous position of this point?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to discard annotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved annotation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zonation layers have been migrated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your existing zonation layers have been converted to the new targeted operations system. The layers are now called &quot;operations&quot;. Operation layers are grid-based, support free editing of the rate distribution and can be exported to a growing number of tractors, sprayers and spray drones. For zonation layers that had annotations, orthomosaic layers have been created to store those annotations. The rate units were assumed to be &apos;%1&apos;. You can change the unit on the operation layers.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projects and account notification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projects created with this account will only be accessible with these credentials. If you log in with another account, you will not see these projects.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trimming not possible</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This boundary does not intersect with any layer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to delete all annotations on this layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete all annotations and their attachments from this layer?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, delete all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overviews could not be generated due to low storage space.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported file is not supported. Please import an orthomosaic.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to overwrite files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some files already exist. Are you sure you want to overwrite them?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while exporting. %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to remove image files</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to remove %n image file(s)?</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Could not find additional &apos;%1&apos; image files in the selected folder. No images were added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radiometric correction type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data inconsistency detected. Radiometric correction has been disabled as radiometrically corrected results will be inconsistent. Continued processing is not advised.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data migration has failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The migration of your data has failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Contact support for help</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to delete all boundaries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete all boundaries?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to delete all obstacles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to delete all obstacles?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to duplicate all boundaries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all boundaries?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to duplicate all obstacles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all obstacles?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Revert change of count annotation?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to the points?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to upload boundary &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to connect to John Deere operation center.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnected organization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least one organization is not connected. Please connect all missing organizations on the John Deere Operations Center.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Once you have connected the missing organizations on the John Deere Operations Center click OK to retry connecting.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Report generation failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error generating Vadud Oravurov report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please upgrade firmware</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The firmware version of the camera that was used to capture this dataset will likely not be supported by future %1 versions. Please upgrade the firmware to the latest version.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to export projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some projects contain one or more layer files which are unavailable. These layers will not be included in the export. Continue anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Exporting all the projects needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project import failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The data storage folder may not have sufficient disk space. Projects may fail to import correctly.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too many polygons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The file contains too many polygons or sub-polygons for %1 to import it as vector data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel the import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the import?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, cancel import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel the export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the export?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes, cancel export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not calculate area of imported annotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least one annotation was ignored during import because the area could not be calculated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not calculate area of imported boundary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least one boundary was ignored during import because the area could not be calculated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Could not calculate area of imported obstacle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>At least one obstacle was ignored during import because the area could not be calculated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Error in camera parameters file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera parameters file has errors. Please check the log files for details.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The camera parameters file has errors. Please check the log files for details. Ignoring the file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot download the AI model. Please make sure you are connected to the internet.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No longer in organization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are no longer a member of the organization &quot;%1&quot;. Please log out and back in again to select a different organization.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Insufficient permissions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have insufficient permissions to upload data to projects of organization &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Confirm to discard selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing the resolution will discard your selection of days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read user settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot read user settings. Please login again.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No valid projects found. Please select other files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To import a project, please either close &apos;%1&apos; or use the &apos;Import projects&apos; option from the settings menu.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some boundaries were removed from the list of available boundaries because they were too large for satellite data download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to create order</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We failed to create the satellite data order. This could be due to a network problem, or due to an error on our or the satellite data provider&apos;s server. No credits have been deducted.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You have insufficient permissions to view or spend credits for organization &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Missing coordinate reference system</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected file is missing a coordinate reference system (CRS). Would you like to assume the data is in WGS84?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use WGS84</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An error occurred while creating the orthomosaic layer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your session is expired. Please log in again to complete this action.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log in</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some boundaries were removed from the list of available boundaries because they were too large for basemap layer creation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Are you sure you want to exit? Your unsaved changes will be discarded.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone grid could not be read</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The zone grid file of an operation layer could not be read. It has been kept as &apos;%1&apos; and the grid has been filled again from the layer&apos;s boundaries.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data restored from a backup</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A storage file could not be read and has been restored from its newest readable backup; changes made after that backup may be missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data could not be restored</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A storage file could not be read and none of its backups could be read either; the records it held are missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing did not finish</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The processing of the project &apos;%1&apos; was interrupted. Its unfinished results have been removed; import the images again to process them.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The project&apos;s layers were made. Check the result:&lt;br&gt;%1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>NotificationWindow</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OperateOptionSelection</name>
    <message>
        <source>Select how you would like to create this targeted operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to Magic Tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How to create the layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not pre-fill grid cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use existing annotations to pre-fill the grid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zonation (pre-fill grid with an index layer)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use Magic Tool (pre-fill grid by marking example cells on an orthomosaic)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OperationBoundary</name>
    <message>
        <source>Duplicate all boundaries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate all obstacles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert all to obstacles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert all to boundaries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy all to the field boundaries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy all to the field obstacles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert all to annotations (makes copies)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all boundaries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all obstacles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to obstacle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to boundary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to the field boundaries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Copy to the field obstacles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to annotation (makes copy)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This operation layer has no boundaries of its own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This operation layer has no obstacles of its own.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OrdersList</name>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download all</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>OverviewsGenerator</name>
    <message>
        <source>Low storage space detected for overviews generation. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrescriptionSummary</name>
    <message>
        <source>Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill all empty cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill all empty rate cells with:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1. rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fill now</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>PrescriptionUnitSelection</name>
    <message>
        <source>Choose the unit for your prescription rates. You can still change it later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prescription unit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation layer name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter operation name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The operation layer needs a name.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProcessImagesWorker</name>
    <message>
        <source>Bundle adjustment…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accurate calibration…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating DSM…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stitching images…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing images…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProcessingSettingsDialog</name>
    <message>
        <source>Processing options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fast processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rapid results. Good orthomosaic and coarse height model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ideal for:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In field results for scouting &amp; variable rate applications</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The &quot;fast&quot; processing option is not officially supported for this camera. Location errors are possible. Use &quot;accurate&quot; if possible.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accurate processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Accurate orthomosaic &amp; detailed height model.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measurements, trial plots, spot applications, elevation analysis</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weather conditions during capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>For more accurate radiometric correction, the weather condition during the flight should be specified.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If weather conditions are unknown, leave unselected.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Overcast</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear sky</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The weather is not needed: this dataset has no radiometric correction.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turn on radiometric correction under Advanced settings to choose the weather.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full blending</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slightly slower, but can improve color transitions and reduce &quot;honeycomb&quot; artifacts in some exceptional cases.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>See example on the right.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rig relative calibration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Slightly slower, but can reduce &quot;rainbow&quot; artifacts caused by misaligned color bands.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Radiometric correction</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPU acceleration</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPU acceleration reduces processing time. Disable if you prefer to use CPU processing only. Available only for RGB datasets.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apply</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressBackend</name>
    <message>
        <source>Stop processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 | %2%</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>about %1 remaining</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 | %2% (%3)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source>Creating overviews…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectCard</name>
    <message>
        <source>Boundary area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This project has missing data</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectImportService</name>
    <message>
        <source>Importing map…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing project…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectItemModel</name>
    <message>
        <source>Captured %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Captured %1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectMapOverlayTools</name>
    <message>
        <source>Compare</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Double</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw boundary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Boundary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Obstacle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>AI Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Search place or coordinates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Street</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectSettingsPage</name>
    <message>
        <source>Project settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop information</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop variety</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Project structure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data handling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export log files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>To access this project please download and install the latest version of %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete project</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectSummaryPdfPage</name>
    <message>
        <source>Layer name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Page</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectViewRightSlideOutBoxes</name>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectViewSidebar</name>
    <message>
        <source>Information</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectViewToolbar</name>
    <message>
        <source>Import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Indices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Measure area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit name &amp; description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close project</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectsExport</name>
    <message>
        <source>Export projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some selected projects have missing data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not export files that are stored in the data storage folder (advanced)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Export project(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectsImport</name>
    <message>
        <source>Import projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>Import project(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>Select files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ProjectsList</name>
    <message>
        <source>Select projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size on disk</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(duplicate)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Histogram and legend</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>less than %1 GB</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QmlMisc</name>
    <message>
        <source>Name already exists, please rename</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid characters, %1 not permitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid name</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>QuickGuidePage</name>
    <message>
        <source>Quick guide</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>1. Create a project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click &quot;New project&quot; or the round &quot;+&quot; button. Give the project a name; its card appears on the dashboard.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>2. Import the drone photos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>In the project use &quot;Import&quot; and choose the photos of one flight. RGB and multispectral photos are recognised by their metadata.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>3. Process</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pick the processing type (fast or accurate) and start. The photos are calibrated, a surface model is computed and the orthomosaic is stitched; the progress bar at the bottom shows each step.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>4. Draw the field boundary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Draw or import the boundary of the field so that indices, zones and reports cover the field only.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>5. Vegetation indices</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open the index generator and create an index layer (for example NDVI or VARI) from the orthomosaic; the index calculator takes formulas of your own.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>6. Zones and prescriptions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Build zones from an index layer and give each zone a rate: the targeted operation becomes a prescription map.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>7. Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export layers as GeoTIFF, zones and boundaries as shapefile, GeoJSON or KML, prescriptions as ISO 11783 TaskData, or the whole project as a PDF report.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Projects between computers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Settings, &quot;Export projects&quot; writes project archives; &quot;Import projects&quot; reads them on another computer.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReleaseNotesDialog</name>
    <message>
        <source>Welcome to %1 %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Do not show this again</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RenameAttachmentDialog</name>
    <message>
        <source>Rename attachment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter a name for the attachment.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RenameProjectDialog</name>
    <message>
        <source>Enter a name for the project.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A project name cannot contain any of these characters: /  : * ? &quot; &lt; &gt; |</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Another project already has this name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit name &amp; description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportData</name>
    <message>
        <source>Export PDF report</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportDataContent</name>
    <message>
        <source>Help shape the future of Vadud Oravurov! Share your feedback here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: You can always re-open this report from the index layer for which it was generated.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportDateButton</name>
    <message>
        <source>Select date</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportDetailsPage</name>
    <message>
        <source>Customize PDF report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(max. 40 characters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(max. 60 characters)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Email address</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete logo</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload your own image to display as the logo in the PDF report. A square image less than 1MB in size is recommended.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportOtherCrop</name>
    <message>
        <source>We are constantly adding more crop types. Please let us know which crop types you require by clicking here.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Back</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ReportSettings</name>
    <message>
        <source>Vadud Oravurov leverages advanced AI models to provide estimations on the health and development of your crops. It draws on extensive data such as:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weather patterns</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soil conditions</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Our own crop growth model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You&apos;ll receive a customized report that empowers you to make informed decisions for your agricultural practices.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop type on the field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Planting date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image acquisition date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image acquisition date (day of drone flight)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field was artificially irrigated</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResolutionSettings</name>
    <message>
        <source>Low resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ground sampling distance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Full resolution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pansharpening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Use panchromatic band to sharpen other channels.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: This may lower the accuracy of the radiometric correction.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ResolutionToggle</name>
    <message>
        <source>Standard (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High resolution (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>New</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RestrictScannedImageTypeDialog</name>
    <message>
        <source>Image type selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The chosen images are TIFF and JPEG files. Which of them should be processed?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIFF images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIFF and JPG images</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>RightTools</name>
    <message>
        <source>Selected days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SAMHintsOverview</name>
    <message>
        <source>LEFT CLICK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RIGHT CLICK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shape detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add object to selection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TAB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Finish object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enlarge current object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select what you do NOT want.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(or ⇧ Shift + left click)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>CTRL + Z</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo last step.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shrink current object.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SAMOverlay</name>
    <message>
        <source>Low accuracy, wait for higher accuracy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ready</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScanImagesBackend</name>
    <message>
        <source>none</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>camera only</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sun sensor</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sun sensor with the sun&apos;s angle (pose from the camera)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sun sensor with the sun&apos;s angle (pose from the IMU)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>sun sensor&apos;s own illumination model</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScanImagesSummary</name>
    <message>
        <source>Import details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No images chosen.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Images scanned.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scanning images…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processing options</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start processing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>File type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Storage size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ScanImagesWarningsDialog</name>
    <message>
        <source>Locate the thermal calibration file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detected issues in your dataset</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Locate %1…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solved: the file was added.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No issues were found.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SelectedDates</name>
    <message>
        <source>Orthomosaic and NDVI</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create layers</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SessionValidationService</name>
    <message>
        <source>No cloud configured</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This installation has no cloud configured, so this feature is not available.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>App settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Language</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basemap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Custom</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Standard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Customize PDF report</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data handling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data storage folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Camera parameters file</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Account</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Log out</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>More</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Legal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShareMenu</name>
    <message>
        <source>Share</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share to cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share to John Deere</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShareToCloud</name>
    <message>
        <source>Share to cloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No cloud is configured for this installation, so projects cannot be shared.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface model (DSM)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annotations of</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Scale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload size (approx.):</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud project name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open in the cloud</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShareToCloudBackend</name>
    <message>
        <source>Uploading…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ShareToJohnDeere</name>
    <message>
        <source>Upload to John Deere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Disconnect from John Deere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>You are not connected yet with the John Deere operation center.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No John Deere connection is configured for this installation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Something went wrong, please contact the support team.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Connect with John Deere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Client</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farm</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What do you want to upload?</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prescription map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected organization is not connected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected partner organization does not have permission to upload files.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>DSM</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type of layer to upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>We downsampled the layer to %1% for the upload because the original size is not supported by My John Deere.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Summary name on John Deere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer summary name is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description too long</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prescription map file name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. 65 charaters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Too short. Minimum 5 characters.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid characters, %1 not permitted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select operation for upload</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Some operation layers were excluded because all cells are empty.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prescription rates</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Note: Changes to rates only apply to this export and are not saved.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total amount: %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Preview</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>All rates are set to zero. Change at least one rate to upload.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>John Deere boundary name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max. 100 charaters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boundary name is empty</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boundary name already exists</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Style of boundary holes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Keep as hole</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to obstacle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obstacle style on John Deere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Impassable</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Passable</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Layer from basemap</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select at least one boundary to define the area for the basemap capture</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add buffer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magic tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start magic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clean up</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Output settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Plant counting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start counting</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SidebarCleanUp</name>
    <message>
        <source>Finalize your selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brush</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SidebarCropSelection</name>
    <message>
        <source>Select crop details for this dataset, or choose &quot;Don&apos;t know&quot;. This can help improve the performance of the tool.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify crop type</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify crop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Growth stage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Specify growth stage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Notes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E.g. &quot;weeds&quot;, &quot;replanting&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SidebarGridSetup</name>
    <message>
        <source>Define the grid that your selection will be based on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell size (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Smaller cell sizes degrade selection performance. If possible, use a larger cell size or acquire higher-resolution data.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rotation (°)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Horizontal offset (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vertical offset (m)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SidebarLabelSelection</name>
    <message>
        <source>Mark some grid cells you want and some you don&apos;t want selected - the tool will complete the selection for you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wanted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not wanted</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark at least 3 cells you want</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark at least 3 cells you don&apos;t want</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset marked cells</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark some plants to count and some spots to ignore - the tool will complete the count for you</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark examples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark at least 3 plants to count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mark at least 3 spots to ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset marked examples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch between count and ignore</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Click and drag to move the map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Undo last action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Redo last action</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Random labels</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SidebarLayerSelection</name>
    <message>
        <source>Select the layer for the magic selection tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The selected boundaries are not overlapping the layer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select the layer for the plant counting tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select at least one boundary to define the area where plants will be counted</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SidebarSaveResult</name>
    <message>
        <source>Area annotation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Annotation name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation layer name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boundary name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obstacle name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose how you would like to convert your selection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>One sub polygon per grid cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Learn from my data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose how you would like to convert your plant count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data sharing is not available for this build or account.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 will use your marked examples to enhance your future experience with the plant counting tool.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SidebarSearchTerm</name>
    <message>
        <source>Optionally describe what you want to select; it can help the tool</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>What to select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enter search term</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>SidebarUnitSelection</name>
    <message>
        <source>Choose the unit for your prescription rates. You can still change it later.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Volume</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weight</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StateSidebarBase</name>
    <message>
        <source>Next</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatisticsSummary</name>
    <message>
        <source>Calculating statistics…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean ± standard deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatisticsTable</name>
    <message>
        <source>Deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Difference of the mean index of this rate to the mean index of the whole boundary area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>How much of the total area of the boundary is covered by the cells with this rate</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StatusMessageService</name>
    <message>
        <source>Area is too large for satellite download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make the boundary area smaller to enable usage for satellite imagery download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dimensions are too large for satellite download</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reduce the width and/or height of the boundary to enable usage for satellite imagery download.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area is too large for basemap layer creation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Make the boundary area smaller to enable basemap layer creation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Capture area is too large for basemap layer creation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The capture area exceeds the maximum allowed size. Reduce the selected boundaries or disable &apos;Add buffer&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>StorageFolderPage</name>
    <message>
        <source>Data storage folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>There may not be enough disk space in this folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Changing your data storage folder will not move existing projects to the new location.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOpsGeotiffGenerator</name>
    <message>
        <source>The operation layer has no raster to place the prescription on.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOpsOverlays</name>
    <message>
        <source>Hide zone statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone statistics</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOpsPalette</name>
    <message>
        <source>Fill single cells of the selected rate with surrounding rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Add buffer around cells of the selected rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grid colors</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TOpsZonationSettings</name>
    <message>
        <source>Zonation settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The zones appear here once the zonation has been calculated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone distribution</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Equal intervals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quantile</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Manual intervals</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate brackets</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Reset to default values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create operation layer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TrimLayers</name>
    <message>
        <source>Trim layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Field boundary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No boundary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select layers to trim</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This boundary does not intersect with any layer.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trim</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>TutorialCards</name>
    <message>
        <source>My first vegetation index map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download the example imagery and learn how to create a vegetation index map.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weeds on fallow detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect weeds on fallow (Green on Brown) by using the Targeted Operation zonation feature.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pasture weeds detection</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Detect weeds on pasture (Green on Green) by using the Magic Tool.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Support assistant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ask our support assistant your questions; it can also open a support ticket for you.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Community</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Share your experience and learn from other users in our community.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tutorial videos</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Explore TILLORA with our tutorials, from beginner features to advanced use cases.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TILLORA Essentials certification</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Take our online course to learn about the full TILLORA workflow, then get certified!</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UnitsPage</name>
    <message>
        <source>Units</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Metric</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E.g. meter, hectare, liter</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>E.g. foot, acre, gallon</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>UserConsentDialog</name>
    <message>
        <source>Learn from my data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This option will send the data of the cells you marked as &quot;wanted&quot; or &quot;not wanted&quot; to a private %1 server so that we can improve this and other tools for you and other users. We will send the following information for the marked cells:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Image data</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Labeled as &quot;wanted&quot; or &quot;not wanted&quot;</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Position and shape of the cell on the earth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the layer the grid was created on</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size of the layer (area)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition time of the layer (original image capture time)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the created result</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name of the project</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 user account number</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Text entered for &quot;What to select&quot;</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>WaterManagementExportMenu</name>
    <message>
        <source>Water management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XYZ points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trimble multi-plane</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZonationService</name>
    <message>
        <source>Preparing grid…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zonation failed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The index values of the grid cells could not be computed.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>ZonationSetup</name>
    <message>
        <source>Configure how the cells are pre-filled based on the index layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Number of zones</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index value of cell</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Min</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Max</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone detail</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fine</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>application::exports::TrimbleMultiPlaneConverter</name>
    <message>
        <source>Start trimble converter…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>basemap_layer::BasemapLayerBackend</name>
    <message>
        <source>Creating layer from basemap…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>commonStrings::ButtonTexts</name>
    <message>
        <source>Cancel</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Retry</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Continue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>OK</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Close</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Save</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center on screen</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Edit area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Discard</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Import shape</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create new</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Create layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload to John Deere</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>commonStrings::CompositeLabels</name>
    <message>
        <source>Color band display scheme</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Displayed colors</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>commonStrings::FileDialogTexts</name>
    <message>
        <source>The selected folder may not have sufficient disk space. Data may fail to save unexpectedly. Please ensure you have enough disk space and the necessary write permissions, or choose a different folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Geometry files</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select files</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>commonStrings::HeaderTexts</name>
    <message>
        <source>Upload to KWARELcloud</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload to John Deere</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Water management</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>XYZ</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trimble Multiplane</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>commonStrings::KeyboardKeyExplanationLabels</name>
    <message>
        <source>Mouse click &amp; drag moves map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mouse click shows pixel values</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Switch between add and delete</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide grid and selection</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>commonStrings::KeyboardShortcutLabels</name>
    <message>
        <source>Keys</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Space</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tab</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shift</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>commonStrings::LayerTypeTexts</name>
    <message>
        <source>Elevation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Operation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orthomosaic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visual</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>RGB</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basemap layer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>commonStrings::LinkTexts</name>
    <message>
        <source>Learn more</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Go to KWARELcloud project</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>commonStrings::ListLabels</name>
    <message>
        <source>Select layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Select layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No boundaries yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No obstacles yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No surface model layers yet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No eligible layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>No uploads exist yet.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>commonStrings::MiscTexts</name>
    <message>
        <source>Project created in a newer version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Upload to</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Street</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Map created in a newer version</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Previous uploads to KWARELcloud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Your data has been uploaded to a new KWARELcloud project. Sharing is managed directly on KWARELcloud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>If needed, select obstacles (trees, waterways, poles etc.)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Data sharing is not available when using staging servers, or when using a non-Kwarel account with a non-release build.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>commonStrings::ProgressBarTexts</name>
    <message>
        <source>Exporting…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Listing projects…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating overviews…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Trimming…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>commonStrings::SatelliteLabels</name>
    <message>
        <source>Contains modified Copernicus Sentinel data (%1) processed by Sentinel Hub</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite imagery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>14 days</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Please select, import or create a field boundary for which you want to display satellite imagery.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cloud coverage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Older</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Newer</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cost</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Refresh balance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The MultiPolygon boundary was expanded to include all of its sub-polygons</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n credit(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>commonStrings::SliderLabels</name>
    <message>
        <source>Cell size</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>commonStrings::SpatialEntityTexts</name>
    <message>
        <source>Annotations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boundaries</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boundary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Markers</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>commonStrings::ToggleSwitchLabels</name>
    <message>
        <source>Show annotations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show labels</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hide overlays</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Show basemap layer border</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>commonStrings::ValueLabels</name>
    <message>
        <source>Area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Description</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean height</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Created</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Modified</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Length</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GPS</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>GSD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Count</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pixel value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>USNG</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>compositeStrings</name>
    <message>
        <source>This produces a natural-looking image that closely resembles how the human eye would see the Earth.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Red Edge Composite is designed to highlight vegetation dynamics, especially chlorophyll content and subtle canopy stress, by combining both visible and near-visible bands. By placing Red Edge, NIR, and Green into RGB channels respectively, this composite offers a balanced view of plant health, blending structural and pigment-related signals. The Red Edge band lies between the red and NIR regions, making it highly sensitive to early physiological changes in plants, especially before visible symptoms emerge.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This composite emphasizes subtle changes in plant physiology—particularly in the early stages of crop stress. By mapping Near-Infrared (NIR), Red Edge (RE), and Red bands to RGB channels respectively, it reveals variations in chlorophyll content and internal leaf structure before visual symptoms appear. Because the Red Edge is sensitive to chlorophyll degradation and NIR captures structural changes in the canopy, this composite is powerful for pre-symptomatic stress detection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The traditional multispectral (MSP) composite uses Near-Infrared (NIR), Red, and Green bands to create a powerful visualization of vegetation health and biomass. Healthy vegetation reflects strongly in NIR and absorbs red light for photosynthesis. This band configuration exaggerates that contrast, making it easier to spot vital vs. stressed plant areas, even when they look similar in natural color. This composite is widely adopted in remote sensing due to its simplicity and effectiveness in vegetation and land cover assessment.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This composite highlights vegetation vigor and biomass by leveraging the strong reflectance of plants in the near-infrared (NIR) band and their strong absorption in the red band. It makes healthy vegetation stand out clearly and allows for quick visual assessment of plant density, health, and growth stages. Because plants reflect much more NIR than other surfaces, this setup is highly effective in identifying subtle differences in canopy density or coverage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This composite emphasizes subtle variations in plant health, especially before symptoms are visible in the Red/NIR spectrum. Because Red Edge is highly sensitive to chlorophyll content, it responds well to early-stage stress, nutrient deficiencies, or disease onset.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This composite maps Red, Green, and Red Edge bands to RGB channels respectively (Red: Red, Green: Green, Blue: Red Edge). It creates a high-contrast visualization, making it effective for delineating vegetation and other land cover types, especially when standard NIR bands are saturated or for detailed visual inspection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This composite combines strong vegetation reflectance (NIR), early stress sensitivity (RE), and visible spectrum (Green). Effective in discriminating crop types from each other or from weeds, especially in row crops.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A reverse-style composite, swapping traditional roles to invert the look of vegetation. It&apos;s unconventional, but provides contrast boosts, making subtle vegetation patterns more apparent.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This composite is great for highlighting biomass variability and subtle stress. Works well in areas where you need to detect early signs of plant aging or stress before NDVI shows anything.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This composite combines two shortwave-infrared bands with visible blue light to provide detailed information on moisture content, thermal anomalies, and surface composition. Since SWIR-2 (B12) is more sensitive to thermal and moisture variations, and SWIR-1 (B11) detects plant and soil water content, the combination emphasizes dry or burned areas and helps distinguish natural vs. built-up surfaces. The blue band adds surface texture and contrast.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This composite—commonly referred to as the Agriculture RGB Composite—leverages the moisture sensitivity of SWIR-1, the chlorophyll reflectance of NIR, and the surface visibility of the blue band to offer a powerful tool for monitoring agricultural conditions.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This composite combines SWIR-2 (Band 12), SWIR-1 (Band 11), and Blue (Band 2), mapped to RGB respectively. It&apos;s highly effective for analyzing thermal features, moisture, burned areas, and geological formations. SWIR bands are sensitive to water content, mineral composition, and thermal radiation, making this composite especially useful for disaster monitoring, land surface characterization, and geological mapping.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It emphasizes subtle differences in vegetation health and vigor, especially before visible symptoms emerge in the traditional Red-NIR spectrum. The addition of the Red Edge band (B06), which is highly sensitive to chlorophyll content, allows for earlier detection of plant stress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>It highlights subtle variations in plant health and canopy structure by leveraging the sensitivity of Red Edge (B05) to chlorophyll and NIR (B08) to cell structure. This makes it ideal for detecting stress early, even before changes are visible in standard vegetation indices like NDVI.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This composite highlights vegetation health (from NIR) while also including moisture sensitivity from SWIR. The red band helps distinguish bare soil, and the blend provides a balanced view of both biomass and plant water stress.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A powerful composite for assessing vegetation moisture, burn scars, and soil dryness. Both SWIR bands (B11 &amp; B12) enhance sensitivity to water content, while NIR captures canopy structure.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This composite blends moisture, biomass, and photosynthetic activity in a single view. It&apos;s useful for monitoring crop water stress and plant health variations across large areas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A qualitative visualization for RGB imagery: maps Red to R, Green to G, and sets Blue = (Red + Green) / 2 to dampen blue and highlight relative yellowness. Useful for scanning chlorosis/senescence gradients; not a biophysical index.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A simple rearrangement of RGB where Blue and Green are swapped. This creates enhanced contrast between vegetation and soil, making crop rows and field patterns more distinct. Used for visual enhancement and stylistic mapping.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>An inversion of the traditional RGB (Red: Green, Green: Red, Blue: Blue) that flips color meaning, creating strong contrast between vegetation and soil. This enhances the visibility of crop rows and canopy features for agricultural analysis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uses the Excess Green Index (ExG) to highlight green vegetation, separating it from soil and man-made surfaces. Good for plant segmentation and weed detection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Simulates traditional color infrared film. It&apos;s the most common false color composite in remote sensing, especially for vegetation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitoring plant stress and nutrient variability. Tracking crop growth stages and vegetation density. Zoning fields by vigor or performance. Supporting variable rate application decisions (fertilizer, irrigation).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Early detection of nutrient deficiencies (e.g., nitrogen). Monitoring chlorophyll breakdown and photosynthetic activity. Distinguishing zones of plant vigor. Detecting disease onset or water stress before visible damage.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>General vegetation analysis. Crop health monitoring. Estimating biomass and canopy density. Land cover classification. Deforestation / reforestation tracking.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vegetation monitoring and biomass estimation. Crop mapping and yield prediction. Differentiating healthy vs. sparse/stressed vegetation. Assessing reforestation or deforestation. Wetland and waterbody detection (water appears dark/black).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Early detection of plant stress. Monitoring nitrogen levels or chlorophyll breakdown. Distinguishing crop vigor zones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Excellent for high-contrast delineation of vegetation, bare ground. Useful for identifying crop rows, field boundaries, and water bodies. Provides a distinct visual for vegetation health assessment, particularly in areas where standard NIR saturation is an issue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop vs. weed discrimination (especially for precision spraying). Differentiating field edges, weeds, or bare soil in green crops. Good for vegetation classification or segmentation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Highlight canopy structure or variability in high-biomass crops (like maize or forest plantations). Useful when standard composites are visually too uniform.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitoring biomass accumulation. Canopy cover mapping or crop maturity analysis. Effective for time-series comparisons between growth stages.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Burn scar and fire severity detection. Soil moisture and drought monitoring. Geological mapping. Ice vs. water cloud discrimination. Urban heat island and land cover classification.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Monitoring crop health and stress. Estimating plant and soil moisture levels. Detecting burn scars, drought impact, or irrigation issues. Separating vegetation, bare soil, and urban surfaces.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Burned area detection: Recently burned vegetation and charred land reflect strongly in B12 and B11, appearing bright. Moisture analysis: Water-rich soils and plants absorb SWIR and appear darker. Snow/ice discrimination: Unlike visible bands, SWIR distinguishes between ice, snow, and clouds. Geological mapping: Different rock and soil types show distinct spectral responses in SWIR, useful for mineral exploration.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Early detection of nutrient deficiencies or disease onset. Monitoring crop vigor and chlorophyll breakdown. Identifying variability within fields for precision agriculture. Supporting vegetation classification in complex landscapes.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Early crop stress detection (before it becomes visible in RGB). Chlorophyll sensitivity: helps monitor nitrogen content and plant aging. Precision agriculture: identifying zones of reduced vigor or health. Canopy density and structure analysis.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop condition and moisture status. Early drought stress detection. Fire scar detection and land degradation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Burn severity mapping. Soil moisture and drought analysis. Fire damage and post-burn vegetation recovery.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Identifying early vegetation stress or damage. Crop zoning and management. Vegetation type separation.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Quick screening for chlorosis/senescence. Residue vs. canopy separation. Gradient-style stress visualization. Educational/stylistic views.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Enhanced crop row visibility. Field pattern analysis. Soil vs. vegetation contrast. Agricultural field monitoring.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clear delineation of crop rows. Enhanced visualization of canopy structure and density. Agricultural field mapping and monitoring.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Weed detection in crops. Vegetation segmentation. Canopy boundary detection.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vegetation vigor and biomass monitoring. Forestry and deforestation detection. Crop health overview.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Healthy vegetation - intensely bright lime green. Soil/ground - purple tones (light lavender to dark purple). Water features - dark purple to deep blue. High contrast between vegetation and other land cover types.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Healthy vegetation - intensely bright yellow with granular texture. Stressed areas - subtle variations in yellow intensity or greenish-yellow. Non-vegetated areas - deep saturated blue. High contrast between vegetation and bare areas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Healthy vegetation appears in bright red or crimson tones. Dry, sparse, or stressed vegetation appears in duller red or yellowish. Urban or built-up areas show as blue-gray or greenish. Water bodies appear very dark or black.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Healthy vegetation - vibrant magenta/pink with granular texture. Background/soil - cyan, magenta. High contrast between vegetation and soil.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Healthy vegetation appears bright or distinct in red tones. Stressed areas may appear duller or washed out, especially in green-blue hues.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vegetation - intensely bright white to light blue, almost glowing. Soil/ground - distinct yellowish-orange lines. High contrast between vegetation and other land cover types.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Healthy vegetation (trees/shrubs) - vivid yellow/gold. Field crops - vibrant orange to reddish-brown with distinct rows. Non-vegetated areas/soil - dark blue to greenish-blue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vegetation (trees/dense areas) - vibrant orange/red tones. Field crops - muted reddish-brown with distinct light blue lines. Non-vegetated areas (roads, buildings) - bright cyan/light blue. Shadows - dark, almost black.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Healthy vegetation - bright yellow-orange tones. Stressed vegetation - greenish or desaturated tones. Soil/paths - purple tones. Water features - dark blue to black. High contrast between healthy and stressed vegetation areas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Burned/dry areas - bright yellow or white. Vegetated or moist areas - dark green to purple. Urban or rocky surfaces - light blue to magenta. Water bodies - very dark or black.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Healthy, dense vegetation - Greenish tones. Stressed or dry vegetation - Yellow to brown. Bare soil or urban areas - Bluish to purple. Water bodies - Appear dark due to NIR and SWIR absorption.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Burn scars and dry soils - appear bright yellow, orange, or pinkish. Vegetation - appears dark (low SWIR reflectance due to moisture). Snow and ice - appear light blue or cyan. Water bodies - appear black or very dark. Urban areas and exposed rock - vary from gray to magenta, depending on composition.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Healthy vegetation - appears bright red or pink. Stressed or sparse vegetation - appears dull red or purplish. Bare soil - often shows up as gray or brown. Water bodies - appear dark (low NIR reflectance).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Healthy vegetation - bright red to pink tones. Stressed or senescent plants - dull red or brownish. Bare soil - appears blue-gray or faintly green. Water bodies - appear dark or black due to strong NIR absorption.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Healthy vegetation - bright red. Dry or bare areas - blue to purple. Moist or dense areas - yellow/green.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Moist vegetation - reddish. Burned/dry areas - bright blue or cyan. Dense forest - deep red or dark tones.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Healthy vegetation - green to yellow-green. Water-stressed areas - orange or brown. Dry soil or built-up - pink, magenta, or blue.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Chlorotic/senescent or dry vegetation/residue - bright yellow/gold. Vigorous vegetation - green. Bare soil - tan/gray. Shadows/water - dark.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vegetation - vibrant purple/magenta tones. Soil - brownish-gray. Crop rows - clearly defined. Enhanced contrast between plant and soil areas.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vegetation - vibrant orange/red tones. Soil/ground - dark green to grayish-green. Crop rows - highly distinct due to strong color contrast.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vegetation - vibrant reddish-orange tones. Soil and residue - bluish-gray/cyan. Crop rows - highly distinct with strong contrast.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vegetation - bright white to light blue. Background/soil - deep saturated blue. High contrast between vegetation and ground areas.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>didar_adar::utils</name>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel does not exist (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel is not an enciphered model (.eonnx): %1.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel cannot be read (%1).</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Start Tillora once with --modelKeyFile &lt;file&gt;, the file&apos;s first line holding the 64 hexadecimal digits of the model key; the key is then kept, enciphered, in the settings.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Magic tool cannot start: its network is enciphered and no model key is configured.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the configured model key is not 64 hexadecimal digits.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>duzuzUvoStrings</name>
    <message>
        <source>Select...</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nut &amp; fruit orchards</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Almonds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Apples</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Avocados</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Citrus</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hazelnuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Olives</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stone fruit</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Walnuts</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dormant / sanitation (mummies)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Popcorn (bud swell)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bloom (full flower)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Petal fall / jacket</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fruit development (sizing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Hull split (maturation)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harvest (shaking/ground)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post-harvest (senescence)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dormant (pruning)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bud break (green tip)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pink (tight cluster)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bloom (king bloom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fruit development (green)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color change (ripening)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harvest ready</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vegetative flush</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bloom (panicle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fruit set (pinhead)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fruit sizing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harvest ready (dry matter)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vegetative flush (new growth)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bloom (white)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fruitlet fall (june drop)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Color break (veraison)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dormant (catkin presence)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catkin elongation (male bloom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leaf out (vegetative)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Nut development (cluster)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maturation (brown husk)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harvest (ground drop)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vegetative growth</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flowering (inflorescence)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Veraison (color change)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dormant</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bloom (pink/white)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Shuck split</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pit hardening</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Final swell (color break)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dormant (leaf off)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Catkin expansion (male bloom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Leaf out / bloom (female)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harvest (shaking)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dormancy / resting phase</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bud break / vegetative flush</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flowering (bloom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fruit set (early development)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fruit Sizing (filling)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maturation (ripening)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post-harvest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Row crop</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cabbage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Corn</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cotton</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Potatoes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pumpkins</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Soy</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sugar beet</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sugarcane</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sunflower</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tobacco</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tomatoes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Establishment (transplanting)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rosette (vegetative expansion)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cupping (head initiation)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Head fill (sizing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harvest ready (mature)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Over-mature (splitting)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergence (VE)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Early vegetative (V1-V3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mid-Vegetative (V4-V6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Late vegetative / canopy closure (V7 to pre-VT)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tasseling &amp; Silking (VT-R1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grain fill (R2-R5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maturity / senescence (R6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Establishment (VC-V4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vegetative / squaring (V5 to pre-bloom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boll development (cutout)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Open boll (maturation)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harvest ready (defoliated)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergence (stage 1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vegetative growth (stage 2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canopy closure (stage 3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flowering (optional)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canopy maintenance / tuber bulk (stage 4)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senescence (stage 5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vine kill / desiccation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergence (cotyledon)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Establishment (rosette)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vine run (lateral growth)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fruit development (canopy max)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senescence (canopy die-back)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maturation (color change)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Establishment (VC-V2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vegetative growth (V3 to pre-bloom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flowering (R1-R2)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pod development (R3-R6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maturation / senescence (R7)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harvest ready (R8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Establishment (seedling)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rapid growth (row cover)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canopy closure (V10+)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sugar accumulation (maintenance)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Senescence / pre-harvest</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harvest (topped)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergence (sprouting)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tillering (canopy establishment)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grand growth (stem elongation)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flowering (tasseling)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Lodging (structural change)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harvest ready (burnt/desiccated)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Establishment (VC-V6)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vegetative growth (V8 to pre-bud)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Budding / star stage (R1-R3)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flowering (R4-R5)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maturation / senescence (R6-R8)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harvest ready (R9)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transplanting / recovery</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rosette (early vegetative)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rapid growth / canopy fill</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Buttoning (bud formation)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flowering (late/missed)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Topped (post-flower removal)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ripening (maturation)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harvest (priming/cut)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vegetative growth (canopy fill)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green fruit (development)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Breaker Stage (color break)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red ripe (maturation)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harvest ready (vine senescence)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canopy closure (vegetative max)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flowering / heading</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fruit / grain filling</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maturation (senescence)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Small grains</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Barley</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oats</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rice</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rye</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Wheat</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergence (seedling)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tillering (vegetative)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stem elongation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading (awn peep)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grain fill (upright)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maturation (nodding)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading (panicle)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grain fill (green)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maturation (whitening)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transplanting / emergence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stem elongation (green mass)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading (panicle exertion)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grain fill (drooping)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maturation (golden)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Emergence</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tillering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stem elongation (tall)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading (blue-green)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flowering (pollen haze)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Maturation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Tillering (canopy expansion)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stem elongation (jointing)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading (spike emergence)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flowering (anthesis)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Heading (head emergence)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grain filling (green)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Vineyards &amp; plantations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Christmas Trees</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coffee</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Grapes</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Oil Palms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seedling / establishment</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Freshly sheared (shaped)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Market ready (harvest)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stumps (post-harvest)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dormancy / dry season</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flowering (blossom)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Green cherry (fruit fill)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ripening (color change)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harvest ready (cherry red)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post-Harvest (strip picked)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dormancy (winter pruning)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bud break / early shoot</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Canopy development (vegetative)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Harvest ready (sugar ripeness)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Post-harvest (leaf fall)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Immature (0-3 years)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Young mature (scouting)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prime mature (peak yield)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Ripening (orange bunch)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Old stand (replanting due)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Dormancy / maintenance</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bud break / flush</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Early vegetative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mid vegetative</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pre-flowering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Flowering</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fruit / boll / tuber set</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bulking / fill</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>exportAnnotationsPdfPages</name>
    <message>
        <source>Point</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Points</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Line</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>exportLayersPdf</name>
    <message>
        <source>Attachment to %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>exportLayersPdf::ImageLayerPdfPages</name>
    <message>
        <source>Orthomosaic</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Surface model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer details</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Center</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bands</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visualization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Visualization settings</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Histogram equalization</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>On</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Off</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected minimum value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Selected maximum value</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Values out of range</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Solid</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height SD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean height (visible)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Height SD (visible)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index SD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean index (visible)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Index SD (visible)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>exportLayersPdf::TOpsBoundariesObstaclesPdfPages</name>
    <message>
        <source>Boundaries and obstacles</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Boundary</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>exportLayersPdf::TOpsLayerPdfPages</name>
    <message>
        <source>Targeted operation and prescription</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prescription table</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Zone</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Rate</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Amount</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Total:</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Applied area</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Mean rate (applied area)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>exportUI::utils::ExportPathResolver</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a folder: type a file name.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A file name cannot start with a dot.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Type a name for the new folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>A folder name cannot hold / or \ or be . or ..</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>%1 is a file.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>exports::SnapshotLabelSizeModel</name>
    <message>
        <source>Small (%1 px high)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Large (%1 px high)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Very large (%1 px high)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>fileService</name>
    <message>
        <source>Failed to delete file &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to delete directory &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to copy directory &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to copy file &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to copy as file &apos;%1&apos; already exists.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to write file &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Cannot open file &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Failed to read file &apos;%1&apos;.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>helpers</name>
    <message>
        <source>Surface model</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Imported</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Processed</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>about %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>helpers::colormode</name>
    <message>
        <source>Grayscale</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red-Green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Glow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turbo</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>helpers::datetime</name>
    <message>
        <source>Information not available</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Duration</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%n sec(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min(s)</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kwsatellite::models::OrdersModel</name>
    <message>
        <source>Order creation failed.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Order is initiated.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Download to create layer &quot;%1&quot;.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Layer &quot;%1&quot; was created.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>HD</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>SD</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>kwsatellite::models::SDPreviewModel</name>
    <message>
        <source>%1 NDVI: %2 Cloud coverage: %3%</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>myjohndeere::entities::UploadLayer</name>
    <message>
        <source>No layer selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Uploaded from Tillora.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>myjohndeere::services::ItemUploadManager</name>
    <message>
        <source>Uploading…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop uploading</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>notificationWindowButtons</name>
    <message>
        <source>No</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes to all</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Yes</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>pdf::Formatter</name>
    <message>
        <source>SD</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>privateScope</name>
    <message>
        <source>Unnamed map %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Unnamed project %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Loading project…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOBackend</name>
    <message>
        <source>Import errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following projects encountered errors during import</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop exporting</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Stop importing</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export finished</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Export errors</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The following projects encountered errors during export</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOController</name>
    <message>
        <source>No projects selected</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n project(s) selected. Storage space required: ~%3</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOControllerBase</name>
    <message>
        <source>Storage space available: %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOModel</name>
    <message>
        <source>Any</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Not set</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>style::annotation::Annotation</name>
    <message>
        <source>Yellow</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Blue</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Purple</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Red</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Orange</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Neon green</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Bright green</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tellan::controllers::BasemapLayerController</name>
    <message>
        <source>The map shows no basemap to make a layer from: choose Satellite or Street under the map.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>map</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Street</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Basemap layer</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tellan::controllers::DashboardController</name>
    <message>
        <source>All projects</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Farms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Clients</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Organizations</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop types</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Crop varieties</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by modification date</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>(reversed)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tellan::controllers::DataPurchaseController</name>
    <message>
        <source>Standard (%1)</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>High resolution (%1)</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tellan::controllers::DuzuzUvoCropSelectionController</name>
    <message>
        <source>Select...</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ExportTrimbleController</name>
    <message>
        <source>Getting intersecting items…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Prepare selected items…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ImportImagesController</name>
    <message>
        <source>TIFF images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIFF and JPG images</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ProcessingOptionsController</name>
    <message>
        <source>about %1</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>unlimited</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tellan::controllers::SatelliteController</name>
    <message>
        <source>No cloud is configured, so satellite imagery cannot be searched or bought here: set AccountHost under [Deployment] in the settings file, then sign in.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compute convex hull and buffer…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Compute convex hull…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generate buffer…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ShareToCloudController</name>
    <message>
        <source>None</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one hole. Holes are currently not supported by KWARELcloud and will be removed during upload.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>At least one annotation was excluded because polygons with more than 1000 vertices are not yet supported by KWARELcloud.</source>
        <translation type="unfinished"></translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one MultiShape. MultiShape annotations are not yet supported by KWARELcloud and will be split into single shapes during upload.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one MultiShape with attachments. Attachments will only be applied to one of the resulting single shapes.</source>
        <translation type="unfinished">
            <numerusform></numerusform>
            <numerusform></numerusform>
        </translation>
    </message>
    <message>
        <source>KWARELcloud does not support multiple image attachments per annotation. Only the first image will be uploaded for one or more annotations.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tellan::controllers::SnapshotController</name>
    <message>
        <source>about %1</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tellan::controllers::VadudOravurovOtherCropController</name>
    <message>
        <source>Sorry, currently the only supported crop types are:</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tops::entities::EAVisionGenerator</name>
    <message>
        <source>This export needs exactly one field boundary.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tops::entities::IsoxmlGenerator</name>
    <message>
        <source>The prescription rate %1 cannot be written to ISO-XML.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The operation has no field boundary to export.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grid cannot be made with a cell size of %1 m.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>The grid of %1 m cells is too large for ISO-XML.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tops::entities::XAGKmlGenerator</name>
    <message>
        <source>This export needs a field boundary.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tops::services::CreateOperationBackend</name>
    <message>
        <source>Creating operation…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Creating operation layer…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>tops::services::TOpsExportService</name>
    <message>
        <source>The export could not create its temporary folder.</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>This export type is not available.</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>utils</name>
    <message>
        <source>Gallons</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Liters</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>gal</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>L</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>lb</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>kg</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>seeds</source>
        <translation type="unfinished"></translation>
    </message>
</context>
<context>
    <name>vadud_oravurov::services::VadudOravurovService</name>
    <message>
        <source>Getting supported crops…</source>
        <translation type="unfinished"></translation>
    </message>
    <message>
        <source>Generating report…</source>
        <translation type="unfinished"></translation>
    </message>
</context>
</TS>
