<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="de_DE">
<context>
    <name>AbstractAnnotationsPdfPages</name>
    <message>
        <source>Height</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Mean height (visible)</source>
        <translation>Mittlere Höhe (sichtbar)</translation>
    </message>
    <message>
        <source>Index value</source>
        <translation>Indexwert</translation>
    </message>
    <message>
        <source>Mean index (visible)</source>
        <translation>Mittlerer Index (sichtbar)</translation>
    </message>
</context>
<context>
    <name>AbstractPdfReportGenerator</name>
    <message>
        <source>Generated in %1 %2 on %3, %4</source>
        <translation>Erstellt mit %1 %2 am %3, %4</translation>
    </message>
</context>
<context>
    <name>AcknowledgementsPage</name>
    <message>
        <source>Acknowledgements</source>
        <translation>Danksagungen</translation>
    </message>
    <message>
        <source>Third party licenses</source>
        <translation>Lizenzen von Drittanbietern</translation>
    </message>
    <message>
        <source>%1 is based on proprietary technology developed by %2. However it also relies on open-source and free software that are acknowledged below:</source>
        <translation>%1 basiert auf proprietärer Technologie, entwickelt von %2. Es nutzt jedoch auch Open-Source- und freie Software, die unten aufgeführt ist:</translation>
    </message>
</context>
<context>
    <name>AnnotationBackend</name>
    <message>
        <source>Point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>Flächen</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
</context>
<context>
    <name>AnnotationsPdfPages</name>
    <message>
        <source>Annotations</source>
        <translation>Anmerkungen</translation>
    </message>
    <message>
        <source>All area annotations</source>
        <translation>Alle Flächenanmerkungen</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Position, length, area or count</source>
        <translation>Position, Länge, Fläche oder Anzahl</translation>
    </message>
    <message>
        <source>Attachm.</source>
        <translation>Anh.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Area annotations</source>
        <translation>Flächenanmerkungen</translation>
    </message>
    <message numerus="yes">
        <source>with %n annotation(s)</source>
        <translation>
            <numerusform>mit %n Anmerkung</numerusform>
            <numerusform>mit %n Anmerkungen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AnnotationsSelection</name>
    <message>
        <source>Choose the annotations that will pre-fill your grid with a single prescription rate</source>
        <translation>Wählen Sie die Anmerkungen, die Ihr Raster mit einer einzigen Ausbringmenge vorbelegen</translation>
    </message>
    <message>
        <source>Origin for annotations</source>
        <translation>Herkunft der Anmerkungen</translation>
    </message>
    <message>
        <source>Select annotations</source>
        <translation>Anmerkungen auswählen</translation>
    </message>
    <message>
        <source>No annotations on this layer</source>
        <translation>Keine Anmerkungen auf dieser Ebene</translation>
    </message>
</context>
<context>
    <name>ApplicationSettingsService</name>
    <message>
        <source>Migrating…</source>
        <translation>Migration läuft…</translation>
    </message>
</context>
<context>
    <name>AttachmentModel</name>
    <message>
        <source>Attachment %1</source>
        <translation>Anhang %1</translation>
    </message>
</context>
<context>
    <name>AttachmentsViewer</name>
    <message>
        <source>This photo cannot be shown.</source>
        <translation>Dieses Foto kann nicht angezeigt werden.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 von %2</translation>
    </message>
</context>
<context>
    <name>BaseLayerHandler</name>
    <message>
        <source>Changing Base Layer…</source>
        <translation>Basisebene wird geändert…</translation>
    </message>
</context>
<context>
    <name>BaseLayerListModel</name>
    <message>
        <source>No base layer</source>
        <translation>Keine Basisebene</translation>
    </message>
    <message>
        <source>Current base layer</source>
        <translation>Aktuelle Basisebene</translation>
    </message>
</context>
<context>
    <name>BaseLayerSelection</name>
    <message>
        <source>Base layer</source>
        <translation>Basisebene</translation>
    </message>
    <message>
        <source>Base layer not in project. Changing the base layer back will not be possible.</source>
        <translation>Die Basisebene ist nicht im Projekt. Ein Zurückwechseln zu dieser Basisebene ist nicht möglich.</translation>
    </message>
</context>
<context>
    <name>BasemapPage</name>
    <message>
        <source>Basemap</source>
        <translation>Grundkarte</translation>
    </message>
    <message>
        <source>Standard basemap</source>
        <translation>Standard-Grundkarte</translation>
    </message>
    <message>
        <source>Your custom basemap</source>
        <translation>Ihre eigene Grundkarte</translation>
    </message>
    <message>
        <source>e.g.</source>
        <translation>z. B.</translation>
    </message>
    <message>
        <source>Please ensure that you have purchased or otherwise acquired the necessary rights to use the selected custom basemap layer content.</source>
        <translation>Bitte stellen Sie sicher, dass Sie die erforderlichen Rechte zur Nutzung der gewählten eigenen Grundkarte erworben haben.</translation>
    </message>
    <message>
        <source>No standard basemap is configured for this installation (SatelliteTileUrl or StreetTileUrl under [Deployment] in the settings file): the map shows your custom basemap, or none.</source>
        <translation>Für diese Installation ist keine Standard-Grundkarte eingerichtet (SatelliteTileUrl oder StreetTileUrl unter [Deployment] in der Einstellungsdatei): Die Karte zeigt Ihre eigene Grundkarte oder keine.</translation>
    </message>
</context>
<context>
    <name>BottomPanelLeftTools</name>
    <message>
        <source>Select existing boundary</source>
        <translation>Vorhandene Grenze auswählen</translation>
    </message>
    <message>
        <source>No boundaries available</source>
        <translation>Keine Grenzen vorhanden</translation>
    </message>
    <message>
        <source>Import shape</source>
        <translation>Form importieren</translation>
    </message>
    <message>
        <source>Select satellite imagery</source>
        <translation>Satellitenbilder auswählen</translation>
    </message>
    <message>
        <source>Buffer to %1</source>
        <translation>Puffer auf %1</translation>
    </message>
</context>
<context>
    <name>BoundariesMapOverlay</name>
    <message>
        <source>Use to trim</source>
        <translation>Zum Zuschneiden verwenden</translation>
    </message>
</context>
<context>
    <name>BoundariesSelection</name>
    <message>
        <source>Select at least one boundary to define the area where cells will be created</source>
        <translation>Wählen Sie mindestens eine Grenze, um die Fläche festzulegen, in der die Zellen erstellt werden</translation>
    </message>
    <message>
        <source>Field boundaries</source>
        <translation>Feldgrenzen</translation>
    </message>
    <message>
        <source>None. Draw or import a field boundary first: the cells are created inside it.</source>
        <translation>Keine. Zeichnen oder importieren Sie zuerst eine Feldgrenze: Die Zellen werden darin erstellt.</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Hindernisse</translation>
    </message>
    <message>
        <source>The selected boundaries are not overlapping the layer.</source>
        <translation>Die ausgewählten Grenzen überlappen die Ebene nicht.</translation>
    </message>
</context>
<context>
    <name>BoundariesSettings</name>
    <message>
        <source>Trim</source>
        <translation>Zuschneiden</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Convert to obstacle (makes copy)</source>
        <translation>In Hindernis umwandeln (erstellt Kopie)</translation>
    </message>
    <message>
        <source>Convert to boundary (makes copy)</source>
        <translation>In Grenze umwandeln (erstellt Kopie)</translation>
    </message>
    <message>
        <source>Convert to annotation (makes copy)</source>
        <translation>In Anmerkung umwandeln (erstellt Kopie)</translation>
    </message>
    <message>
        <source>Duplicate all</source>
        <translation>Alle duplizieren</translation>
    </message>
    <message>
        <source>Convert all to obstacles (makes copies)</source>
        <translation>Alle in Hindernisse umwandeln (erstellt Kopien)</translation>
    </message>
    <message>
        <source>Convert all to annotations (makes copies)</source>
        <translation>Alle in Anmerkungen umwandeln (erstellt Kopien)</translation>
    </message>
    <message>
        <source>Convert all to boundaries (makes copies)</source>
        <translation>Alle in Grenzen umwandeln (erstellt Kopien)</translation>
    </message>
</context>
<context>
    <name>BuyMoreButton</name>
    <message>
        <source>Buy more</source>
        <translation>Mehr kaufen</translation>
    </message>
</context>
<context>
    <name>CameraParametersPage</name>
    <message>
        <source>Camera parameters file</source>
        <translation>Kameraparameterdatei</translation>
    </message>
    <message>
        <source>Specify a file containing camera parameters to be used during processing.

Please refer to the Knowledge Base for the format of the file.</source>
        <translation>Geben Sie eine Datei mit Kameraparametern an, die bei der Verarbeitung verwendet werden.

Das Dateiformat ist in der Wissensdatenbank beschrieben.</translation>
    </message>
    <message>
        <source>Currently linked file</source>
        <translation>Aktuell verknüpfte Datei</translation>
    </message>
    <message>
        <source>No file specified.</source>
        <translation>Keine Datei angegeben.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Select file</source>
        <translation>Datei auswählen</translation>
    </message>
    <message>
        <source>XML files</source>
        <translation>XML-Dateien</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Alle Dateien</translation>
    </message>
</context>
<context>
    <name>CaptureEventCircleRenderBackend</name>
    <message>
        <source>Invalid altitude</source>
        <translation>Ungültige Flughöhe</translation>
    </message>
    <message>
        <source>Invalid location</source>
        <translation>Ungültige Position</translation>
    </message>
</context>
<context>
    <name>CheckList</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Left map: %1</source>
        <translation>Linke Karte: %1</translation>
    </message>
    <message>
        <source>Right map: %1</source>
        <translation>Rechte Karte: %1</translation>
    </message>
</context>
<context>
    <name>CopyToLayersDialog</name>
    <message>
        <source>Copy to layers</source>
        <translation>In Ebenen kopieren</translation>
    </message>
    <message>
        <source>Select the layers to copy to</source>
        <translation>Wählen Sie die Zielebenen</translation>
    </message>
    <message>
        <source>There is no other image layer to copy to.</source>
        <translation>Es gibt keine andere Bildebene, in die kopiert werden kann.</translation>
    </message>
</context>
<context>
    <name>CreateOperationLayer</name>
    <message>
        <source>Open a project with an image layer to create an operation layer.</source>
        <translation>Öffnen Sie ein Projekt mit einer Bildebene, um eine Maßnahmenebene zu erstellen.</translation>
    </message>
    <message>
        <source>Create operation layer</source>
        <translation>Maßnahmenebene erstellen</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Help</source>
        <translation>Hilfe</translation>
    </message>
    <message>
        <source>Help and Resources</source>
        <translation>Hilfe und Ressourcen</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>Change organization</source>
        <translation>Organisation wechseln</translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation>Ohne Gruppe</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projekte</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ressourcen</translation>
    </message>
    <message>
        <source>Storage folder</source>
        <translation>Speicherordner</translation>
    </message>
</context>
<context>
    <name>DashboardSection</name>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
</context>
<context>
    <name>DataPurchaseDialog</name>
    <message>
        <source>Purchase satellite data</source>
        <translation>Satellitendaten kaufen</translation>
    </message>
    <message numerus="yes">
        <source>%n multispectral layer(s)</source>
        <translation>
            <numerusform>%n Multispektralebene</numerusform>
            <numerusform>%n Multispektralebenen</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n NDVI layer(s)</source>
        <translation>
            <numerusform>%n NDVI-Ebene</numerusform>
            <numerusform>%n NDVI-Ebenen</numerusform>
        </translation>
    </message>
    <message>
        <source>Boundary area: %1 (buffered to %2)</source>
        <translation>Fläche der Grenze: %1 (gepuffert auf %2)</translation>
    </message>
    <message>
        <source>Boundary area: %1</source>
        <translation>Fläche der Grenze: %1</translation>
    </message>
    <message>
        <source>Total charged area: %1</source>
        <translation>Berechnete Gesamtfläche: %1</translation>
    </message>
    <message>
        <source>Your balance</source>
        <translation>Ihr Guthaben</translation>
    </message>
    <message>
        <source>New balance</source>
        <translation>Neues Guthaben</translation>
    </message>
    <message>
        <source>Not enough credits. Buy more to create layers.</source>
        <translation>Nicht genügend Guthaben. Kaufen Sie mehr, um Ebenen zu erstellen.</translation>
    </message>
    <message numerus="yes">
        <source>We will notify you by mail once your layer(s) is/are ready for download into Tillora.</source>
        <translation>
            <numerusform>Wir benachrichtigen Sie per E-Mail, sobald Ihre Ebene zum Herunterladen in Tillora bereitsteht.</numerusform>
            <numerusform>Wir benachrichtigen Sie per E-Mail, sobald Ihre Ebenen zum Herunterladen in Tillora bereitstehen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Purchase and create layers</source>
        <translation>Kaufen und Ebenen erstellen</translation>
    </message>
</context>
<context>
    <name>DisclaimerDialog</name>
    <message>
        <source>Check the prescription before you apply it</source>
        <translation>Prüfen Sie die Applikationskarte, bevor Sie sie anwenden</translation>
    </message>
    <message>
        <source>The exported file is made from the imagery and the rates you chose. It is a suggestion, not a guarantee: check the zones, the rates and the field boundary, and the settings of the machine or drone that applies it. You are responsible for how the prescription is applied.</source>
        <translation>Die exportierte Datei entsteht aus den Bildern und den von Ihnen gewählten Ausbringmengen. Sie ist ein Vorschlag, keine Garantie: Prüfen Sie die Zonen, die Ausbringmengen und die Feldgrenze sowie die Einstellungen der Maschine oder Drohne, die sie ausbringt. Sie sind dafür verantwortlich, wie die Applikationskarte angewendet wird.</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>Weitere Informationen</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>Verstanden</translation>
    </message>
</context>
<context>
    <name>DuzuzUvoConsentDialog</name>
    <message>
        <source>Learn from my data</source>
        <translation>Aus meinen Daten lernen</translation>
    </message>
    <message>
        <source>This option will send data from the areas around marked examples to a private %1 server so that we can improve this and other tools for you and other users. We will send the following information:</source>
        <translation>Diese Option sendet Daten aus den Bereichen um markierte Beispiele an einen privaten %1-Server, damit wir dieses und andere Werkzeuge für Sie und andere Nutzer verbessern können. Wir senden folgende Informationen:</translation>
    </message>
    <message>
        <source>Geolocated image data</source>
        <translation>Georeferenzierte Bilddaten</translation>
    </message>
    <message>
        <source>Geolocation and size of marked examples</source>
        <translation>Position und Größe der markierten Beispiele</translation>
    </message>
    <message>
        <source>Marked as count or ignore</source>
        <translation>Als Zählen oder Ignorieren markiert</translation>
    </message>
    <message>
        <source>Name of the layer</source>
        <translation>Name der Ebene</translation>
    </message>
    <message>
        <source>Size of the layer (area)</source>
        <translation>Größe der Ebene (Fläche)</translation>
    </message>
    <message>
        <source>Acquisition time of the layer (original image capture time)</source>
        <translation>Aufnahmezeit der Ebene (ursprüngliche Bildaufnahmezeit)</translation>
    </message>
    <message>
        <source>Crop type, crop, growth stage, and text entered for &quot;notes&quot;</source>
        <translation>Kulturart, Kultur, Wachstumsstadium und unter „Notizen“ eingegebener Text</translation>
    </message>
    <message>
        <source>Name of the created result</source>
        <translation>Name des erstellten Ergebnisses</translation>
    </message>
    <message>
        <source>Name of the project</source>
        <translation>Name des Projekts</translation>
    </message>
    <message>
        <source>%1 user account number</source>
        <translation>%1-Benutzerkontonummer</translation>
    </message>
</context>
<context>
    <name>EditableGeometryButtons</name>
    <message>
        <source>Accept</source>
        <extracomment>Tooltip text for a button that will accept the changes to an annotation (verb)</extracomment>
        <translation>Übernehmen</translation>
    </message>
</context>
<context>
    <name>EditableGeometryEditingTools</name>
    <message>
        <source>Add hole</source>
        <extracomment>Tooltip for a button that allows adding a hole to a sub-polygon of an area annotation</extracomment>
        <translation>Loch hinzufügen</translation>
    </message>
    <message>
        <source>Add sub-polygon</source>
        <extracomment>Tooltip for a button that allows adding a sub-polygon to an area annotation</extracomment>
        <translation>Teilpolygon hinzufügen</translation>
    </message>
    <message>
        <source>Show measurements</source>
        <extracomment>Tooltip for a button that allows showing measurements of an geometry item</extracomment>
        <translation>Maße anzeigen</translation>
    </message>
    <message>
        <source>Delete selected item</source>
        <extracomment>Tooltip for a button that allows the deletion of a sub-polygon of an area annotation</extracomment>
        <translation>Ausgewähltes Element löschen</translation>
    </message>
</context>
<context>
    <name>EmptyPage</name>
    <message>
        <source>This tool is not available in this build.</source>
        <translation>Dieses Werkzeug ist in diesem Build nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>ExclusionStep</name>
    <message>
        <source>Limit which cells will be used in the zonation. This can be used to target only weed nest from a certain size upwards for spot spraying applications.</source>
        <translation>Legen Sie fest, welche Zellen in der Zonierung verwendet werden. So lassen sich für die Teilflächenspritzung gezielt nur Unkrautnester ab einer bestimmten Größe erfassen.</translation>
    </message>
    <message>
        <source>Minimum visible pixels per cell</source>
        <translation>Mindestanzahl sichtbarer Pixel je Zelle</translation>
    </message>
    <message>
        <source>No exclusion</source>
        <translation>Kein Ausschluss</translation>
    </message>
    <message>
        <source>Full exclusion</source>
        <translation>Vollständiger Ausschluss</translation>
    </message>
</context>
<context>
    <name>ExportAnnotationsOptions</name>
    <message>
        <source>Export annotations</source>
        <translation>Anmerkungen exportieren</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Ebene</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Anmerkungen</translation>
    </message>
    <message>
        <source>This layer has no annotations.</source>
        <translation>Diese Ebene hat keine Anmerkungen.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>ExportBoundariesOptions</name>
    <message>
        <source>Export boundaries</source>
        <translation>Grenzen exportieren</translation>
    </message>
    <message>
        <source>No boundaries yet.</source>
        <translation>Noch keine Grenzen.</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Hindernisse</translation>
    </message>
    <message>
        <source>No obstacles yet.</source>
        <translation>Noch keine Hindernisse.</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Attribute</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>MyJohnDeere compatible</source>
        <translation>MyJohnDeere-kompatibel</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>ExportCheckList</name>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Alle abwählen</translation>
    </message>
</context>
<context>
    <name>ExportCsvOptions</name>
    <message>
        <source>Export statistics</source>
        <translation>Statistiken exportieren</translation>
    </message>
    <message>
        <source>Select layers</source>
        <translation>Ebenen auswählen</translation>
    </message>
    <message>
        <source>Statistics can be exported for surface models and index layers; this project has none.</source>
        <translation>Statistiken können für Oberflächenmodelle und Indexebenen exportiert werden; dieses Projekt hat keine.</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Dezimaltrennzeichen</translation>
    </message>
    <message>
        <source>Point (1.5)</source>
        <translation>Punkt (1.5)</translation>
    </message>
    <message>
        <source>Comma (1,5)</source>
        <translation>Komma (1,5)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>ExportFileDialog</name>
    <message>
        <source>Export as</source>
        <translation>Exportieren als</translation>
    </message>
</context>
<context>
    <name>ExportFolderDialog</name>
    <message>
        <source>Select a destination folder</source>
        <translation>Zielordner auswählen</translation>
    </message>
</context>
<context>
    <name>ExportFormatChoice</name>
    <message>
        <source>File format</source>
        <translation>Dateiformat</translation>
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
        <translation>KML-Dateien</translation>
    </message>
    <message>
        <source>Shapefiles</source>
        <translation>Shapefiles</translation>
    </message>
    <message>
        <source>GeoJSON files</source>
        <translation>GeoJSON-Dateien</translation>
    </message>
    <message>
        <source>Export as</source>
        <translation>Exportieren als</translation>
    </message>
</context>
<context>
    <name>ExportLayersOptions</name>
    <message>
        <source>Export layers</source>
        <translation>Ebenen exportieren</translation>
    </message>
    <message>
        <source>Select layers to export</source>
        <translation>Zu exportierende Ebenen auswählen</translation>
    </message>
    <message>
        <source>This project has no image layers.</source>
        <translation>Dieses Projekt hat keine Bildebenen.</translation>
    </message>
</context>
<context>
    <name>ExportLayersSettingsDialog</name>
    <message>
        <source>Export settings</source>
        <translation>Exporteinstellungen</translation>
    </message>
    <message>
        <source>Export type</source>
        <translation>Exporttyp</translation>
    </message>
    <message>
        <source>(displayed RGB data with JPEG-compression)</source>
        <translation>(angezeigte RGB-Daten mit JPEG-Komprimierung)</translation>
    </message>
    <message>
        <source>(all color bands, lossless compression)</source>
        <translation>(alle Farbbänder, verlustfreie Komprimierung)</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Beides</translation>
    </message>
    <message>
        <source>Overviews (image pyramids)</source>
        <translation>Übersichten (Bildpyramiden)</translation>
    </message>
    <message>
        <source>Overviews provide a more responsive viewing experience in applications that support them, but require extra disk space.</source>
        <translation>Übersichten ermöglichen eine flüssigere Anzeige in Anwendungen, die sie unterstützen, benötigen aber zusätzlichen Speicherplatz.</translation>
    </message>
    <message>
        <source>No overviews</source>
        <translation>Keine Übersichten</translation>
    </message>
    <message>
        <source>Embedded overviews</source>
        <translation>Eingebettete Übersichten</translation>
    </message>
    <message>
        <source>Image scale</source>
        <translation>Bildmaßstab</translation>
    </message>
    <message>
        <source>Total export size (approx.):</source>
        <translation>Gesamtgröße des Exports (ca.):</translation>
    </message>
    <message>
        <source>Calculating…</source>
        <translation>Wird berechnet…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>ExportMenu</name>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Ebenen</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Anmerkungen</translation>
    </message>
    <message>
        <source>Targeted operations</source>
        <translation>Gezielte Maßnahmen</translation>
    </message>
    <message>
        <source>Statistics (CSV)</source>
        <translation>Statistiken (CSV)</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Momentaufnahme</translation>
    </message>
    <message>
        <source>PDF report</source>
        <translation>PDF-Bericht</translation>
    </message>
    <message>
        <source>Water management</source>
        <translation>Wassermanagement</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Log files</source>
        <translation>Protokolldateien</translation>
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
        <translation>XAG-Grenzmission</translation>
    </message>
    <message>
        <source>XAG VRA mission</source>
        <translation>XAG-VRA-Mission</translation>
    </message>
    <message>
        <source>DJI Agras (T-series)</source>
        <translation>DJI Agras (T-Serie)</translation>
    </message>
    <message>
        <source>DJI Agras boundary mission</source>
        <translation>DJI-Agras-Grenzmission</translation>
    </message>
    <message>
        <source>DJI Agras VRA mission</source>
        <translation>DJI-Agras-VRA-Mission</translation>
    </message>
    <message>
        <source>TopXGun</source>
        <translation>TopXGun</translation>
    </message>
    <message>
        <source>TopXGun boundary mission</source>
        <translation>TopXGun-Grenzmission</translation>
    </message>
    <message>
        <source>TopXGun VRA mission</source>
        <translation>TopXGun-VRA-Mission</translation>
    </message>
    <message>
        <source>Talos drones</source>
        <translation>Talos-Drohnen</translation>
    </message>
    <message>
        <source>Talos boundary mission</source>
        <translation>Talos-Grenzmission</translation>
    </message>
    <message>
        <source>Talos VRA mission</source>
        <translation>Talos-VRA-Mission</translation>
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
        <translation>AgroSol-GCS-Grenzmission</translation>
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
        <translation>EAVision-Grenzmission</translation>
    </message>
    <message>
        <source>EAVision VRA mission</source>
        <translation>EAVision-VRA-Mission</translation>
    </message>
    <message>
        <source>ABZ Innovation (L &amp; S series)</source>
        <translation>ABZ Innovation (L- &amp; S-Serie)</translation>
    </message>
    <message>
        <source>John Deere</source>
        <translation>John Deere</translation>
    </message>
    <message>
        <source>Generic tractor/sprayer</source>
        <translation>Allgemeiner Traktor/Feldspritze</translation>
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
        <translation>Maßnahmen exportieren</translation>
    </message>
    <message>
        <source>Operation layer</source>
        <translation>Maßnahmenebene</translation>
    </message>
    <message>
        <source>This project has no operation layers: create one in the operations tool first.</source>
        <translation>Dieses Projekt hat keine Maßnahmenebenen: Erstellen Sie zuerst eine im Maßnahmenwerkzeug.</translation>
    </message>
    <message>
        <source>Export for</source>
        <translation>Exportieren für</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Dateiformat</translation>
    </message>
    <message>
        <source>Shapefile export can not be used with this distribution of rates</source>
        <translation>Der Shapefile-Export kann mit dieser Verteilung der Ausbringmengen nicht verwendet werden</translation>
    </message>
    <message>
        <source>There are no rates assigned to any cell</source>
        <translation>Keiner Zelle ist eine Ausbringmenge zugewiesen</translation>
    </message>
    <message>
        <source>This export format cannot export this many cells with a rate assigned. Please create an operation with a larger cell size.</source>
        <translation>Dieses Exportformat kann nicht so viele Zellen mit zugewiesener Ausbringmenge exportieren. Bitte erstellen Sie eine Maßnahme mit größerer Zellgröße.</translation>
    </message>
    <message>
        <source>This export format supports a maximum of 3 rates.</source>
        <translation>Dieses Exportformat unterstützt höchstens 3 Ausbringmengen.</translation>
    </message>
    <message>
        <source>This export format supports only the following rate units: %1 and %2.</source>
        <translation>Dieses Exportformat unterstützt nur die folgenden Mengeneinheiten: %1 und %2.</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>This export format only supports areas up to %1. The current area is %2.</source>
        <translation>Dieses Exportformat unterstützt nur Flächen bis %1. Die aktuelle Fläche beträgt %2.</translation>
    </message>
    <message>
        <source>Invalid characters in operation name, %1 not permitted. Please rename and try again.</source>
        <translation>Ungültige Zeichen im Maßnahmennamen, %1 nicht erlaubt. Bitte umbenennen und erneut versuchen.</translation>
    </message>
    <message>
        <source>This export format supports only one rate.</source>
        <translation>Dieses Exportformat unterstützt nur eine Ausbringmenge.</translation>
    </message>
    <message>
        <source>%1 missions do not support multiple boundaries or MultiPolygon boundaries.</source>
        <translation>%1-Missionen unterstützen keine mehrfachen Grenzen oder MultiPolygon-Grenzen.</translation>
    </message>
    <message>
        <source>This export format cannot export cells smaller than %1. Please create an operation with a larger cell size.</source>
        <translation>Dieses Exportformat kann keine Zellen kleiner als %1 exportieren. Bitte erstellen Sie eine Maßnahme mit größerer Zellgröße.</translation>
    </message>
    <message>
        <source>This export format cannot export cells larger than %1. Please create an operation with a smaller cell size.</source>
        <translation>Dieses Exportformat kann keine Zellen größer als %1 exportieren. Bitte erstellen Sie eine Maßnahme mit kleinerer Zellgröße.</translation>
    </message>
    <message>
        <source>Add a zero-rate zone</source>
        <translation>Zone mit Menge null hinzufügen</translation>
    </message>
    <message>
        <source>Holes as obstacles</source>
        <translation>Löcher als Hindernisse</translation>
    </message>
    <message>
        <source>Holes as no-spray areas</source>
        <translation>Löcher als Nicht-Spritzflächen</translation>
    </message>
    <message>
        <source>Cell size (m)</source>
        <translation>Zellgröße (m)</translation>
    </message>
    <message>
        <source>Flight height</source>
        <translation>Flughöhe</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Spray width</source>
        <translation>Spritzbreite</translation>
    </message>
    <message>
        <source>The mission flies at this height and sprays lanes of this width.</source>
        <translation>Die Mission fliegt in dieser Höhe und spritzt Bahnen dieser Breite.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>ExportPathDialog</name>
    <message>
        <source>New folder</source>
        <translation>Neuer Ordner</translation>
    </message>
    <message>
        <source>New folder name</source>
        <translation>Name des neuen Ordners</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Dateiname</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Dateityp</translation>
    </message>
    <message>
        <source>1 file chosen</source>
        <translation>1 Datei gewählt</translation>
    </message>
    <message>
        <source>%1 files chosen</source>
        <translation>%1 Dateien gewählt</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Öffnen</translation>
    </message>
</context>
<context>
    <name>ExportPdfOptions</name>
    <message>
        <source>Export PDF report</source>
        <translation>PDF-Bericht exportieren</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titel</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Select layers</source>
        <translation>Ebenen auswählen</translation>
    </message>
    <message>
        <source>This project has no layers to put in a report.</source>
        <translation>Dieses Projekt hat keine Ebenen für einen Bericht.</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Anmerkungen</translation>
    </message>
    <message>
        <source>Include field report</source>
        <translation>Feldbericht einschließen</translation>
    </message>
    <message>
        <source>Include basemap</source>
        <translation>Grundkarte einschließen</translation>
    </message>
    <message>
        <source>Use my own contact details</source>
        <translation>Eigene Kontaktdaten verwenden</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Papierformat</translation>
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
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>PDF-Dateien</translation>
    </message>
</context>
<context>
    <name>ExportSnapshotOptions</name>
    <message>
        <source>Export snapshot</source>
        <translation>Momentaufnahme exportieren</translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation>PNG-Bilder</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>JPEG-Bilder</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Momentaufnahme</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Ebene</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>Aktuelle Ansicht</translation>
    </message>
    <message>
        <source>Full map</source>
        <translation>Ganze Karte</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualität</translation>
    </message>
    <message>
        <source>GSD:</source>
        <translation>GSD:</translation>
    </message>
    <message>
        <source>Dimensions:</source>
        <translation>Abmessungen:</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>Dateigröße:</translation>
    </message>
    <message>
        <source>Label size</source>
        <translation>Beschriftungsgröße</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Include basemap</source>
        <translation>Grundkarte einschließen</translation>
    </message>
    <message>
        <source>Include boundaries</source>
        <translation>Grenzen einschließen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>ExportTrimbleOptions</name>
    <message>
        <source>Export Trimble multi-plane</source>
        <translation>Trimble-Multiplane exportieren</translation>
    </message>
    <message>
        <source>Select surface model</source>
        <translation>Oberflächenmodell auswählen</translation>
    </message>
    <message>
        <source>This project has no surface model.</source>
        <translation>Dieses Projekt hat kein Oberflächenmodell.</translation>
    </message>
    <message>
        <source>Select field boundary</source>
        <translation>Feldgrenze auswählen</translation>
    </message>
    <message>
        <source>No field boundary lies on this surface model.</source>
        <translation>Auf diesem Oberflächenmodell liegt keine Feldgrenze.</translation>
    </message>
    <message>
        <source>Select master benchmark point</source>
        <translation>Hauptfestpunkt auswählen</translation>
    </message>
    <message>
        <source>No master benchmark points yet</source>
        <translation>Noch keine Hauptfestpunkte</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>ExportXYZController</name>
    <message>
        <source>about %1</source>
        <translation>etwa %1</translation>
    </message>
</context>
<context>
    <name>ExportXYZOptions</name>
    <message>
        <source>Export XYZ points</source>
        <translation>XYZ-Punkte exportieren</translation>
    </message>
    <message>
        <source>Surface model</source>
        <translation>Oberflächenmodell</translation>
    </message>
    <message>
        <source>This project has no surface model.</source>
        <translation>Dieses Projekt hat kein Oberflächenmodell.</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Koordinaten</translation>
    </message>
    <message>
        <source>Projected (metres)</source>
        <translation>Projiziert (Meter)</translation>
    </message>
    <message>
        <source>Geographic (latitude, longitude)</source>
        <translation>Geografisch (Breite, Länge)</translation>
    </message>
    <message>
        <source>Grid resolution</source>
        <translation>Rasterauflösung</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Punkte:</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>Dateigröße:</translation>
    </message>
    <message>
        <source>Coordinate system:</source>
        <translation>Koordinatensystem:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
</context>
<context>
    <name>FieldInsightsButtons</name>
    <message>
        <source>Generate Vadud Oravurov</source>
        <translation>Vadud Oravurov erstellen</translation>
    </message>
    <message>
        <source>You are offline</source>
        <translation>Sie sind offline</translation>
    </message>
    <message>
        <source>You are offline. Field insights are made by the cloud service: connect to the internet to generate them.</source>
        <translation>Sie sind offline. Feldanalysen werden vom Cloud-Dienst erstellt: Verbinden Sie sich mit dem Internet, um sie zu erstellen.</translation>
    </message>
    <message>
        <source>Show Vadud Oravurov</source>
        <translation>Vadud Oravurov anzeigen</translation>
    </message>
    <message>
        <source>Delete Vadud Oravurov</source>
        <translation>Vadud Oravurov löschen</translation>
    </message>
    <message>
        <source>No cloud service is configured</source>
        <translation>Kein Cloud-Dienst eingerichtet</translation>
    </message>
    <message>
        <source>Field insights are made by a cloud service, and none is configured for this installation (AccountHost under [Deployment] in the settings file).</source>
        <translation>Feldanalysen werden von einem Cloud-Dienst erstellt, und für diese Installation ist keiner eingerichtet (AccountHost unter [Deployment] in der Einstellungsdatei).</translation>
    </message>
</context>
<context>
    <name>FilterRow</name>
    <message>
        <source>Filter by</source>
        <translation>Filtern nach</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
</context>
<context>
    <name>GridSetup</name>
    <message>
        <source>Define the grid that will determine the granularity of the operation layer</source>
        <translation>Legen Sie das Raster fest, das die Feinheit der Maßnahmenebene bestimmt</translation>
    </message>
    <message>
        <source>Show annotations</source>
        <translation>Anmerkungen anzeigen</translation>
    </message>
    <message>
        <source>Show boundaries</source>
        <translation>Grenzen anzeigen</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Zellgröße</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Drehung</translation>
    </message>
    <message>
        <source>Horizontal offset</source>
        <translation>Horizontaler Versatz</translation>
    </message>
    <message>
        <source>Vertical offset</source>
        <translation>Vertikaler Versatz</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>GroupPickList</name>
    <message>
        <source>Farms</source>
        <translation>Betriebe</translation>
    </message>
    <message>
        <source>Unnamed farm</source>
        <translation>Unbenannter Betrieb</translation>
    </message>
    <message>
        <source>New farm</source>
        <translation>Neuer Betrieb</translation>
    </message>
    <message>
        <source>Edit farms</source>
        <translation>Betriebe bearbeiten</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Kunden</translation>
    </message>
    <message>
        <source>Unnamed client</source>
        <translation>Unbenannter Kunde</translation>
    </message>
    <message>
        <source>New client</source>
        <translation>Neuer Kunde</translation>
    </message>
    <message>
        <source>Edit clients</source>
        <translation>Kunden bearbeiten</translation>
    </message>
    <message>
        <source>Organizations</source>
        <translation>Organisationen</translation>
    </message>
    <message>
        <source>Unnamed organization</source>
        <translation>Unbenannte Organisation</translation>
    </message>
    <message>
        <source>New organization</source>
        <translation>Neue Organisation</translation>
    </message>
    <message>
        <source>Edit organizations</source>
        <translation>Organisationen bearbeiten</translation>
    </message>
    <message>
        <source>Crop types</source>
        <translation>Kulturarten</translation>
    </message>
    <message>
        <source>Unnamed crop type</source>
        <translation>Unbenannte Kulturart</translation>
    </message>
    <message>
        <source>New crop type</source>
        <translation>Neue Kulturart</translation>
    </message>
    <message>
        <source>Edit crop types</source>
        <translation>Kulturarten bearbeiten</translation>
    </message>
    <message>
        <source>Crop varieties</source>
        <translation>Sorten</translation>
    </message>
    <message>
        <source>Unnamed crop variety</source>
        <translation>Unbenannte Sorte</translation>
    </message>
    <message>
        <source>New crop variety</source>
        <translation>Neue Sorte</translation>
    </message>
    <message>
        <source>Edit crop varieties</source>
        <translation>Sorten bearbeiten</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fertig</translation>
    </message>
</context>
<context>
    <name>HDChart</name>
    <message numerus="yes">
        <source>No results found in the last %n year(s)</source>
        <translation>
            <numerusform>Keine Ergebnisse im letzten %n Jahr</numerusform>
            <numerusform>Keine Ergebnisse in den letzten %n Jahren</numerusform>
        </translation>
    </message>
    <message>
        <source>Order new image</source>
        <translation>Neues Bild bestellen</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help and resources</source>
        <translation>Hilfe und Ressourcen</translation>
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
        <translation>Mehr erfahren</translation>
    </message>
    <message>
        <source>Video tutorials</source>
        <translation>Video-Tutorials</translation>
    </message>
    <message>
        <source>Webinars</source>
        <translation>Webinare</translation>
    </message>
    <message>
        <source>Frequently asked questions</source>
        <translation>Häufig gestellte Fragen</translation>
    </message>
    <message>
        <source>Knowledge base</source>
        <translation>Wissensdatenbank</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Community</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>Support kontaktieren</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Schulung</translation>
    </message>
</context>
<context>
    <name>HistogramStep</name>
    <message>
        <source>Adjust the coloring and transparency of the index layer pixels. Only visible pixels will be used for the zonation. This can be used to mask out soil if needed.</source>
        <translation>Passen Sie Färbung und Transparenz der Pixel der Indexebene an. Nur sichtbare Pixel werden für die Zonierung verwendet. So lässt sich bei Bedarf der Boden ausblenden.</translation>
    </message>
</context>
<context>
    <name>ImportGeoTiffBackend</name>
    <message>
        <source>Importing GeoTIFF…</source>
        <translation>GeoTIFF wird importiert…</translation>
    </message>
</context>
<context>
    <name>ImportImages</name>
    <message>
        <source>Import files</source>
        <translation>Dateien importieren</translation>
    </message>
    <message>
        <source>Satellite data</source>
        <translation>Satellitendaten</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Herunterladen</translation>
    </message>
    <message>
        <source>Captured by drone</source>
        <translation>Mit Drohne aufgenommen</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Bilder</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Ordner</translation>
    </message>
    <message>
        <source>Other map</source>
        <translation>Andere Karte</translation>
    </message>
    <message>
        <source>GeoTIFF</source>
        <translation>GeoTIFF</translation>
    </message>
    <message>
        <source>From basemap</source>
        <translation>Aus Grundkarte</translation>
    </message>
</context>
<context>
    <name>ImportImagesFileDialog</name>
    <message>
        <source>Select images</source>
        <translation>Bilder auswählen</translation>
    </message>
    <message>
        <source>Select a folder of images</source>
        <translation>Bildordner auswählen</translation>
    </message>
    <message>
        <source>Select a GeoTIFF file</source>
        <translation>GeoTIFF-Datei auswählen</translation>
    </message>
</context>
<context>
    <name>IndexCalculator</name>
    <message>
        <source>Index calculator</source>
        <translation>Indexrechner</translation>
    </message>
    <message>
        <source>A custom index is a formula over the bands of the source layer, for example (nir - red) / (nir + red). Click a band or a key to insert it at the cursor; C clears the formula. Preview the formula on the map, then save it as a new layer under its name: saved formulas are offered again under the name field.</source>
        <translation>Ein eigener Index ist eine Formel über die Bänder der Quellebene, zum Beispiel (nir - red) / (nir + red). Klicken Sie auf ein Band oder eine Taste, um es an der Cursorposition einzufügen; C leert die Formel. Sehen Sie sich die Formel als Vorschau auf der Karte an und speichern Sie sie dann unter ihrem Namen als neue Ebene: Gespeicherte Formeln werden unter dem Namensfeld wieder angeboten.</translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation>Quellebene</translation>
    </message>
    <message>
        <source>No image layer</source>
        <translation>Keine Bildebene</translation>
    </message>
    <message>
        <source>Name / load index</source>
        <translation>Index benennen / laden</translation>
    </message>
    <message>
        <source>Name or load a stored index</source>
        <translation>Gespeicherten Index benennen oder laden</translation>
    </message>
    <message>
        <source>An index with this name is stored with another formula.</source>
        <translation>Unter diesem Namen ist ein Index mit einer anderen Formel gespeichert.</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Bänder</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>for example (nir - red) / (nir + red)</source>
        <translation>zum Beispiel (nir - red) / (nir + red)</translation>
    </message>
    <message>
        <source>%1 (at character %2)</source>
        <translation>%1 (bei Zeichen %2)</translation>
    </message>
    <message>
        <source>Clear the formula</source>
        <translation>Formel leeren</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
    <message>
        <source>Preview the formula and give it a name to save it as a new index layer.</source>
        <translation>Sehen Sie sich die Formel als Vorschau an und geben Sie ihr einen Namen, um sie als neue Indexebene zu speichern.</translation>
    </message>
</context>
<context>
    <name>IndexCalculatorBackend</name>
    <message>
        <source>The variable &quot;%1&quot; has the metric unit &quot;%2&quot; when evaluating the formula.</source>
        <translation>Die Variable „%1“ hat beim Auswerten der Formel die metrische Einheit „%2“.</translation>
    </message>
    <message>
        <source>Invalid formula</source>
        <translation>Ungültige Formel</translation>
    </message>
    <message>
        <source>Saving Custom Index…</source>
        <translation>Eigener Index wird gespeichert…</translation>
    </message>
    <message>
        <source>Invalid character</source>
        <translation>Ungültiges Zeichen</translation>
    </message>
    <message>
        <source>Missing brackets</source>
        <translation>Fehlende Klammern</translation>
    </message>
    <message>
        <source>Incorrect brackets</source>
        <translation>Falsche Klammern</translation>
    </message>
    <message>
        <source>Incorrect argument count</source>
        <translation>Falsche Anzahl an Argumenten</translation>
    </message>
    <message>
        <source>Unexpected symbol</source>
        <translation>Unerwartetes Symbol</translation>
    </message>
    <message>
        <source>Variable not available</source>
        <translation>Variable nicht verfügbar</translation>
    </message>
    <message>
        <source>Syntax error</source>
        <translation>Syntaxfehler</translation>
    </message>
</context>
<context>
    <name>IndexGenerator</name>
    <message>
        <source>Index generator</source>
        <translation>Indexgenerator</translation>
    </message>
    <message>
        <source>A vegetation index combines the bands of an image into one value per pixel that follows plant vigour: NDVI and NDRE need a near-infrared band, VARI and TGI work on ordinary colour photos. Each index you tick becomes a new layer, coloured with a legend on the map.</source>
        <translation>Ein Vegetationsindex verrechnet die Bänder eines Bildes zu einem Wert je Pixel, der der Pflanzenvitalität folgt: NDVI und NDRE benötigen ein Nahinfrarotband, VARI und TGI funktionieren mit gewöhnlichen Farbfotos. Jeder angehakte Index wird zu einer neuen Ebene, auf der Karte mit einer Legende eingefärbt.</translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation>Quellebene</translation>
    </message>
    <message>
        <source>No image layer</source>
        <translation>Keine Bildebene</translation>
    </message>
    <message>
        <source>Indices</source>
        <translation>Indizes</translation>
    </message>
    <message>
        <source>%1 (already a layer)</source>
        <translation>%1 (bereits eine Ebene)</translation>
    </message>
    <message>
        <source>Generating it again adds a copy under a new name.</source>
        <translation>Erneutes Erstellen fügt eine Kopie unter neuem Namen hinzu.</translation>
    </message>
    <message>
        <source>Add or import an image layer to generate indices from it.</source>
        <translation>Fügen Sie eine Bildebene hinzu oder importieren Sie eine, um daraus Indizes zu erstellen.</translation>
    </message>
    <message>
        <source>The bands of this layer give no built-in index.</source>
        <translation>Die Bänder dieser Ebene ergeben keinen integrierten Index.</translation>
    </message>
    <message>
        <source>Generate %1 indices</source>
        <translation>%1 Indizes erstellen</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Erstellen</translation>
    </message>
    <message>
        <source>Custom index…</source>
        <translation>Eigener Index…</translation>
    </message>
</context>
<context>
    <name>IndexGeneratorBackend</name>
    <message>
        <source>Generating indices…</source>
        <translation>Indizes werden erstellt…</translation>
    </message>
</context>
<context>
    <name>KwfCheckListWithTitle</name>
    <message>
        <source>Select all</source>
        <translation>Alle auswählen</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Alle abwählen</translation>
    </message>
</context>
<context>
    <name>KwfDialogShowAgainCheckBox</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>KwfMapMouseLocationIndicator</name>
    <message>
        <source>Save as marker</source>
        <translation>Als Markierung speichern</translation>
    </message>
</context>
<context>
    <name>KwfResetButton</name>
    <message>
        <source>Reset to default values</source>
        <translation>Auf Standardwerte zurücksetzen</translation>
    </message>
</context>
<context>
    <name>KwfTextContextMenuArea</name>
    <message>
        <source>Cut</source>
        <translation>Ausschneiden</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopieren</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Einfügen</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Alles auswählen</translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Country/Region</source>
        <translation>Land/Region</translation>
    </message>
</context>
<context>
    <name>LayerAnnotations</name>
    <message>
        <source>Import photos</source>
        <translation>Fotos importieren</translation>
    </message>
    <message>
        <source>Import file</source>
        <translation>Datei importieren</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Alle kopieren</translation>
    </message>
    <message>
        <source>Duplicate all on this layer</source>
        <translation>Alle auf dieser Ebene duplizieren</translation>
    </message>
    <message>
        <source>Copy all to different layer</source>
        <translation>Alle in andere Ebene kopieren</translation>
    </message>
    <message>
        <source>Convert all to boundaries (makes copies)</source>
        <translation>Alle in Grenzen umwandeln (erstellt Kopien)</translation>
    </message>
    <message>
        <source>Convert all to obstacles (makes copies)</source>
        <translation>Alle in Hindernisse umwandeln (erstellt Kopien)</translation>
    </message>
    <message>
        <source>No annotations yet. Add points, lines or areas with the Annotation tool over the map.</source>
        <translation>Noch keine Anmerkungen. Fügen Sie mit dem Anmerkungswerkzeug Punkte, Linien oder Flächen auf der Karte hinzu.</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Duplicate on this layer</source>
        <translation>Auf dieser Ebene duplizieren</translation>
    </message>
    <message>
        <source>Copy to different layer</source>
        <translation>In andere Ebene kopieren</translation>
    </message>
    <message>
        <source>Convert to boundary (makes copy)</source>
        <translation>In Grenze umwandeln (erstellt Kopie)</translation>
    </message>
    <message>
        <source>Convert to obstacle (makes copy)</source>
        <translation>In Hindernis umwandeln (erstellt Kopie)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Farbe</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>Gefüllt</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Anhänge</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Fehlt</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Entfernen</translation>
    </message>
    <message>
        <source>Add photo</source>
        <translation>Foto hinzufügen</translation>
    </message>
    <message>
        <source>Edit shape</source>
        <translation>Form bearbeiten</translation>
    </message>
    <message>
        <source>Finish shape</source>
        <translation>Form abschließen</translation>
    </message>
    <message>
        <source>Copy as single parts</source>
        <translation>Als Einzelteile kopieren</translation>
    </message>
    <message>
        <source>Undo shape changes</source>
        <translation>Formänderungen rückgängig machen</translation>
    </message>
    <message>
        <source>Drag the corners on the map to change the shape.</source>
        <translation>Ziehen Sie die Ecken auf der Karte, um die Form zu ändern.</translation>
    </message>
</context>
<context>
    <name>LayerBoundarySelection</name>
    <message>
        <source>Choose the layer you want to use as a base layer for your operation</source>
        <translation>Wählen Sie die Ebene, die Sie als Basisebene für Ihre Maßnahme verwenden möchten</translation>
    </message>
    <message>
        <source>No index layer yet</source>
        <translation>Noch keine Indexebene</translation>
    </message>
    <message>
        <source>To pre-fill your operation with a zonation you need an index layer.</source>
        <translation>Um Ihre Maßnahme mit einer Zonierung vorzubelegen, benötigen Sie eine Indexebene.</translation>
    </message>
    <message>
        <source>Base layer</source>
        <translation>Basisebene</translation>
    </message>
</context>
<context>
    <name>LayerColorMapSettings</name>
    <message>
        <source>Colour map</source>
        <translation>Farbskala</translation>
    </message>
    <message>
        <source>Value range</source>
        <translation>Wertebereich</translation>
    </message>
    <message>
        <source>Equalize histogram</source>
        <translation>Histogramm ausgleichen</translation>
    </message>
    <message>
        <source>Colour values outside the range</source>
        <translation>Werte außerhalb des Bereichs einfärben</translation>
    </message>
    <message>
        <source>Reset colours</source>
        <translation>Farben zurücksetzen</translation>
    </message>
</context>
<context>
    <name>LayerDisplaySettings</name>
    <message>
        <source>Show on map</source>
        <translation>Auf Karte anzeigen</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Deckkraft</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Band composite</source>
        <translation>Bandkombination</translation>
    </message>
    <message>
        <source>Red shows %1, green %2, blue %3.</source>
        <translation>Rot zeigt %1, Grün %2, Blau %3.</translation>
    </message>
</context>
<context>
    <name>LayerInformation</name>
    <message>
        <source>Kind</source>
        <translation>Art</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formel</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Bänder</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Datentyp</translation>
    </message>
    <message>
        <source>Coordinate system</source>
        <translation>Koordinatensystem</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Aufgenommen</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Datei</translation>
    </message>
    <message>
        <source>Processing options</source>
        <translation>Verarbeitungsoptionen</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Verarbeitung</translation>
    </message>
    <message>
        <source>Satellite imagery usage terms</source>
        <translation>Nutzungsbedingungen für Satellitenbilder</translation>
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
        <translation>Grenzen</translation>
    </message>
    <message>
        <source>Targeted operation</source>
        <translation>Gezielte Maßnahme</translation>
    </message>
    <message>
        <source>Satellite image</source>
        <translation>Satellitenbild</translation>
    </message>
    <message>
        <source>Layer from basemap</source>
        <translation>Ebene aus Grundkarte</translation>
    </message>
    <message>
        <source>Orthomosaic</source>
        <translation>Orthomosaik</translation>
    </message>
    <message>
        <source>Vegetation index %1</source>
        <translation>Vegetationsindex %1</translation>
    </message>
    <message>
        <source>Vegetation index</source>
        <translation>Vegetationsindex</translation>
    </message>
    <message>
        <source>Surface model (heights)</source>
        <translation>Oberflächenmodell (Höhen)</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Kein Bild</translation>
    </message>
</context>
<context>
    <name>LayerPdfPages</name>
    <message>
        <source>Acquisition times are those of the photos used in each map.</source>
        <translation>Die Aufnahmezeiten sind die der in der jeweiligen Karte verwendeten Fotos.</translation>
    </message>
    <message>
        <source>Information not available</source>
        <translation>Informationen nicht verfügbar</translation>
    </message>
    <message>
        <source>%1, photos used in the map</source>
        <translation>%1, in der Karte verwendete Fotos</translation>
    </message>
</context>
<context>
    <name>LayerSettings</name>
    <message>
        <source>Colours</source>
        <translation>Farben</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Anmerkungen</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Layer settings</source>
        <translation>Ebeneneinstellungen</translation>
    </message>
    <message>
        <source>This layer is being processed.</source>
        <translation>Diese Ebene wird verarbeitet.</translation>
    </message>
    <message>
        <source>Targeted operation</source>
        <translation>Gezielte Maßnahme</translation>
    </message>
    <message>
        <source>Base layer</source>
        <translation>Basisebene</translation>
    </message>
</context>
<context>
    <name>LayerTypeSelectionDialog</name>
    <message>
        <source>Layer type selection</source>
        <translation>Auswahl des Ebenentyps</translation>
    </message>
    <message>
        <source>Select which layer type you want to import:</source>
        <translation>Wählen Sie den Ebenentyp, den Sie importieren möchten:</translation>
    </message>
    <message>
        <source>Vegetation index</source>
        <translation>Vegetationsindex</translation>
    </message>
    <message>
        <source>(e.g NDVI)</source>
        <translation>(z. B. NDVI)</translation>
    </message>
    <message>
        <source>DSM</source>
        <translation>DSM</translation>
    </message>
    <message>
        <source>Digital Surface Model</source>
        <translation>Digitales Oberflächenmodell</translation>
    </message>
    <message>
        <source>(elevation data)</source>
        <translation>(Höhendaten)</translation>
    </message>
</context>
<context>
    <name>Layers</name>
    <message>
        <source>Annotate</source>
        <translation>Anmerken</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Ebenen</translation>
    </message>
    <message>
        <source>Show boundaries</source>
        <translation>Grenzen anzeigen</translation>
    </message>
    <message>
        <source>No layers yet. Use Import to add drone images or a GeoTIFF map.</source>
        <translation>Noch keine Ebenen. Fügen Sie über „Importieren“ Drohnenbilder oder eine GeoTIFF-Karte hinzu.</translation>
    </message>
    <message>
        <source>Processing…</source>
        <translation>Wird verarbeitet…</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>Magic</translation>
    </message>
    <message>
        <source>Magic selection tool</source>
        <translation>Magic-Auswahlwerkzeug</translation>
    </message>
    <message>
        <source>Plant</source>
        <translation>Pflanzen</translation>
    </message>
    <message>
        <source>Plant counting tool</source>
        <translation>Pflanzenzählwerkzeug</translation>
    </message>
    <message>
        <source>Show boundaries and obstacles</source>
        <translation>Grenzen und Hindernisse anzeigen</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Umbenennen</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Show on map</source>
        <translation>Auf Karte anzeigen</translation>
    </message>
</context>
<context>
    <name>LearnMoreLink</name>
    <message>
        <source>Learn more</source>
        <translation>Mehr erfahren</translation>
    </message>
</context>
<context>
    <name>LegalPage</name>
    <message>
        <source>Legal</source>
        <translation>Rechtliches</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Nutzungsbedingungen</translation>
    </message>
    <message>
        <source>Please read this software End-User License Agreement (the “EULA”) carefully before using the %1 software.</source>
        <translation>Bitte lesen Sie diese Endbenutzer-Lizenzvereinbarung (die „EULA“) sorgfältig, bevor Sie die Software %1 verwenden.</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Datenschutzerklärung</translation>
    </message>
    <message>
        <source>This Privacy Policy supplements as an informational document to the End-User License Agreement (the “EULA”) governing the use of the %1 software solutions and products.</source>
        <translation>Diese Datenschutzerklärung ergänzt als Informationsdokument die Endbenutzer-Lizenzvereinbarung (die „EULA“) für die Nutzung der Softwarelösungen und Produkte von %1.</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>Welcome</source>
        <translation>Willkommen</translation>
    </message>
    <message>
        <source>Language, unit and country/region settings</source>
        <translation>Einstellungen für Sprache, Einheiten und Land/Region</translation>
    </message>
    <message>
        <source>Please select your preferred language, country/region and units of measurement or leave as default. You can change these later from the settings menu.</source>
        <extracomment>Description on the localization page</extracomment>
        <translation>Bitte wählen Sie Ihre bevorzugte Sprache, Ihr Land bzw. Ihre Region und die Maßeinheiten oder behalten Sie die Standardwerte bei. Sie können dies später im Einstellungsmenü ändern.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Country/Region</source>
        <translation>Land/Region</translation>
    </message>
    <message>
        <source>(defines date, number and time format)</source>
        <translation>(bestimmt Datums-, Zahlen- und Zeitformat)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Einheit</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrisch</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperial</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Email address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Passwort</translation>
    </message>
    <message>
        <source>Forgot password</source>
        <translation>Passwort vergessen</translation>
    </message>
    <message>
        <source>Sign up here</source>
        <translation>Hier registrieren</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Using multiple accounts?</source>
        <translation>Mehrere Konten?</translation>
    </message>
    <message>
        <source>Please note projects can only be accessed by the account used to create them.</source>
        <translation>Bitte beachten Sie, dass Projekte nur mit dem Konto geöffnet werden können, mit dem sie erstellt wurden.</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Satellite imagery usage terms</source>
        <translation>Nutzungsbedingungen für Satellitenbilder</translation>
    </message>
    <message>
        <source>This project holds commercial satellite imagery. Its licence allows use for your own operations only; do not pass the exported imagery on to third parties.</source>
        <translation>Dieses Projekt enthält kommerzielle Satellitenbilder. Ihre Lizenz erlaubt die Nutzung nur für Ihre eigenen Arbeiten; geben Sie die exportierten Bilder nicht an Dritte weiter.</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) exported to %1</source>
        <translation>
            <numerusform>%n Projekt nach %1 exportiert</numerusform>
            <numerusform>%n Projekte nach %1 exportiert</numerusform>
        </translation>
    </message>
    <message>
        <source>Export log files</source>
        <translation>Protokolldateien exportieren</translation>
    </message>
</context>
<context>
    <name>MapControls</name>
    <message>
        <source>Height (%1)</source>
        <translation>Höhe (%1)</translation>
    </message>
    <message>
        <source>Show my position</source>
        <translation>Meine Position anzeigen</translation>
    </message>
</context>
<context>
    <name>MapMouseLocationIndicator</name>
    <message>
        <source>Pixel value</source>
        <translation>Pixelwert</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Zone %1</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>Leere Zelle</translation>
    </message>
    <message>
        <source>Not treated</source>
        <translation>Nicht behandelt</translation>
    </message>
    <message>
        <source>Rate %1 %2</source>
        <translation>Ausbringmenge %1 %2</translation>
    </message>
</context>
<context>
    <name>MapSettings</name>
    <message>
        <source>Please enter a valid basemap URL</source>
        <translation>Bitte geben Sie eine gültige Grundkarten-URL ein</translation>
    </message>
    <message>
        <source>&apos;%1&apos; not supported</source>
        <translation>&apos;%1&apos; wird nicht unterstützt</translation>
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
        <translation>%1 x %2 Pixel</translation>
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
        <translation>Vorschauauflösung (%1) wird angezeigt. Die volle Auflösung (%2) wird beim Kauf der Daten erstellt.</translation>
    </message>
    <message>
        <source>Minimum charged area is %1. Enable</source>
        <translation>Die berechnete Mindestfläche beträgt %1. Aktivieren Sie</translation>
    </message>
    <message>
        <source>Buffer to %1</source>
        <translation>Puffer auf %1</translation>
    </message>
    <message>
        <source>to enlarge the downloaded area at no extra charge.</source>
        <translation>um die heruntergeladene Fläche ohne Aufpreis zu vergrößern.</translation>
    </message>
</context>
<context>
    <name>MyJohnDeere</name>
    <message>
        <source>Login successful. Please go back to Tillora to continue. You can close this page.</source>
        <translation>Anmeldung erfolgreich. Bitte kehren Sie zu Tillora zurück, um fortzufahren. Sie können diese Seite schließen.</translation>
    </message>
</context>
<context>
    <name>NewProjectCard</name>
    <message>
        <source>New project</source>
        <translation>Neues Projekt</translation>
    </message>
</context>
<context>
    <name>NotificationBox</name>
    <message>
        <source>Learn more</source>
        <translation>Mehr erfahren</translation>
    </message>
</context>
<context>
    <name>NotificationService</name>
    <message>
        <source>Deletion failed</source>
        <translation>Löschen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Cannot remove project &apos;%1&apos;.</source>
        <translation>Projekt &apos;%1&apos; kann nicht entfernt werden.</translation>
    </message>
    <message>
        <source>Cannot remove: &apos;%1&apos;.</source>
        <translation>Kann nicht entfernt werden: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Cannot remove the following project files: %1</source>
        <translation>Folgende Projektdateien können nicht entfernt werden: %1</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>Fehler beim Laden der Datei</translation>
    </message>
    <message>
        <source>Cannot load the GeoTIFF file &apos;%1&apos;.</source>
        <translation>Die GeoTIFF-Datei &apos;%1&apos; kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>The map will now be discarded.</source>
        <translation>Die Karte wird jetzt verworfen.</translation>
    </message>
    <message>
        <source>Do you want to save the log files (needed for further analysis by support)?</source>
        <translation>Möchten Sie die Protokolldateien speichern (für eine weitere Analyse durch den Support benötigt)?</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation>Speichern fehlgeschlagen</translation>
    </message>
    <message>
        <source>Could not save boundary &apos;%1&apos;.</source>
        <translation>Grenze &apos;%1&apos; konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Boundary error</source>
        <translation>Grenzfehler</translation>
    </message>
    <message>
        <source>Failed to add a new boundary</source>
        <translation>Neue Grenze konnte nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>Cannot load the file &apos;%1&apos;.</source>
        <translation>Die Datei &apos;%1&apos; kann nicht geladen werden.</translation>
    </message>
    <message>
        <source>Failed to stitch images</source>
        <translation>Zusammenfügen der Bilder fehlgeschlagen</translation>
    </message>
    <message>
        <source>An error occurred while stitching the images.</source>
        <translation>Beim Zusammenfügen der Bilder ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurred while stitching the images. The map will now be discarded.</source>
        <translation>Beim Zusammenfügen der Bilder ist ein Fehler aufgetreten. Die Karte wird jetzt verworfen.</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Export fehlgeschlagen</translation>
    </message>
    <message>
        <source>An error occurred while exporting.</source>
        <translation>Beim Exportieren ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Failed to trim layers</source>
        <translation>Zuschneiden der Ebenen fehlgeschlagen</translation>
    </message>
    <message>
        <source>One or more layers could not be trimmed.</source>
        <translation>Eine oder mehrere Ebenen konnten nicht zugeschnitten werden.</translation>
    </message>
    <message>
        <source>Index generation failed</source>
        <translation>Indexerstellung fehlgeschlagen</translation>
    </message>
    <message>
        <source>One or more indices could not be generated.</source>
        <translation>Ein oder mehrere Indizes konnten nicht erstellt werden.</translation>
    </message>
    <message>
        <source>To access this project please download and install the latest version of %1.</source>
        <translation>Um dieses Projekt zu öffnen, laden Sie bitte die neueste Version von %1 herunter und installieren Sie sie.</translation>
    </message>
    <message>
        <source>Download now</source>
        <translation>Jetzt herunterladen</translation>
    </message>
    <message>
        <source>Failed to create folders</source>
        <translation>Ordner konnten nicht erstellt werden</translation>
    </message>
    <message>
        <source>Could not create required application folders.</source>
        <translation>Erforderliche Programmordner konnten nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Interacting with projects will not be possible.</source>
        <translation>Mit Projekten kann nicht gearbeitet werden.</translation>
    </message>
    <message>
        <source>Please make sure that you have write access to the storage folder or change the storage folder path from the settings menu</source>
        <translation>Bitte stellen Sie sicher, dass Sie Schreibzugriff auf den Speicherordner haben, oder ändern Sie den Pfad des Speicherordners im Einstellungsmenü</translation>
    </message>
    <message>
        <source>Confirm to cancel download</source>
        <translation>Abbruch des Downloads bestätigen</translation>
    </message>
    <message>
        <source>Stop downloading and leave the satellite data tool?</source>
        <translation>Download stoppen und das Satellitendaten-Werkzeug verlassen?</translation>
    </message>
    <message>
        <source>Grid preparation failed</source>
        <translation>Rastervorbereitung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Could not prepare the grid, please see log files for details.</source>
        <translation>Das Raster konnte nicht vorbereitet werden, Einzelheiten stehen in den Protokolldateien.</translation>
    </message>
    <message>
        <source>The annotations have an invalid format.</source>
        <translation>Die Anmerkungen haben ein ungültiges Format.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not contain any supported geometry.</source>
        <translation>Die Datei &apos;%1&apos; enthält keine unterstützte Geometrie.</translation>
    </message>
    <message>
        <source>Confirm to import project</source>
        <translation>Import des Projekts bestätigen</translation>
    </message>
    <message>
        <source>Importing project &apos;%1&apos;.</source>
        <translation>Projekt &apos;%1&apos; wird importiert.</translation>
    </message>
    <message>
        <source>Satellite download limit reached</source>
        <translation>Download-Limit für Satellitendaten erreicht</translation>
    </message>
    <message>
        <source>You have reached your monthly satellite data download limit. Please contact support.</source>
        <translation>Sie haben Ihr monatliches Download-Limit für Satellitendaten erreicht. Bitte kontaktieren Sie den Support.</translation>
    </message>
    <message>
        <source>Could not save obstacle &apos;%1&apos;.</source>
        <translation>Hindernis &apos;%1&apos; konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Obstacle error</source>
        <translation>Hindernisfehler</translation>
    </message>
    <message>
        <source>Failed to add a new obstacle</source>
        <translation>Neues Hindernis konnte nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>Failed to log in</source>
        <translation>Anmeldung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Could not log in.</source>
        <translation>Anmeldung nicht möglich.</translation>
    </message>
    <message>
        <source>There was a problem retrieving your organizations from the server.</source>
        <translation>Beim Abrufen Ihrer Organisationen vom Server ist ein Problem aufgetreten.</translation>
    </message>
    <message>
        <source>The boundaries have an invalid format.</source>
        <translation>Die Grenzen haben ein ungültiges Format.</translation>
    </message>
    <message>
        <source>The obstacles have an invalid format.</source>
        <translation>Die Hindernisse haben ein ungültiges Format.</translation>
    </message>
    <message>
        <source>Failed to find folder</source>
        <translation>Ordner nicht gefunden</translation>
    </message>
    <message>
        <source>Failed to find the storage folder. Please make sure that the &apos;Data Storage Folder&apos; specified in the settings menu is accessible.</source>
        <translation>Der Speicherordner wurde nicht gefunden. Bitte stellen Sie sicher, dass der im Einstellungsmenü angegebene „Datenspeicherordner“ erreichbar ist.</translation>
    </message>
    <message>
        <source>Root folder selected</source>
        <translation>Stammordner ausgewählt</translation>
    </message>
    <message>
        <source>Selecting the root folder of a drive as the data storage folder is not supported (selected folder was &apos;%1&apos;).</source>
        <translation>Das Stammverzeichnis eines Laufwerks wird als Datenspeicherordner nicht unterstützt (gewählter Ordner: &apos;%1&apos;).</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Import fehlgeschlagen</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; could not be imported due to insufficient storage space on device.</source>
        <translation>Projekt &apos;%1&apos; konnte wegen unzureichenden Speicherplatzes auf dem Gerät nicht importiert werden.</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; already exists and will not be imported, please use the existing project.</source>
        <translation>Projekt &apos;%1&apos; existiert bereits und wird nicht importiert, bitte verwenden Sie das vorhandene Projekt.</translation>
    </message>
    <message>
        <source>Migration failed</source>
        <translation>Migration fehlgeschlagen</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; already exists and will not be migrated, please use the existing project.</source>
        <translation>Projekt &apos;%1&apos; existiert bereits und wird nicht migriert, bitte verwenden Sie das vorhandene Projekt.</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; had errors while trying to import its content. Please check that the project was not already imported with a different name.</source>
        <translation>Beim Importieren des Inhalts von Projekt &apos;%1&apos; sind Fehler aufgetreten. Bitte prüfen Sie, ob das Projekt nicht bereits unter einem anderen Namen importiert wurde.</translation>
    </message>
    <message>
        <source>An error occurred while exporting the project.</source>
        <translation>Beim Exportieren des Projekts ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Failed to rename project</source>
        <translation>Projekt konnte nicht umbenannt werden</translation>
    </message>
    <message>
        <source>Failed to rename project &apos;%1&apos; to &apos;%2&apos;.</source>
        <translation>Projekt &apos;%1&apos; konnte nicht in &apos;%2&apos; umbenannt werden.</translation>
    </message>
    <message>
        <source>Failed to save project description: %1</source>
        <translation>Projektbeschreibung konnte nicht gespeichert werden: %1</translation>
    </message>
    <message>
        <source>Failed to add attachment</source>
        <translation>Anhang konnte nicht hinzugefügt werden</translation>
    </message>
    <message>
        <source>Annotation attachment &apos;%1&apos; could not be added.</source>
        <translation>Anhang &apos;%1&apos; der Anmerkung konnte nicht hinzugefügt werden.</translation>
    </message>
    <message>
        <source>Copy and create single points</source>
        <translation>Kopieren und Einzelpunkte erstellen</translation>
    </message>
    <message>
        <source>Attachments and description text will not be copied when creating single points. The original annotation will not be affected.</source>
        <translation>Beim Erstellen von Einzelpunkten werden Anhänge und Beschreibung nicht kopiert. Die ursprüngliche Anmerkung bleibt unverändert.</translation>
    </message>
    <message>
        <source>Cannot load old data</source>
        <translation>Alte Daten können nicht geladen werden</translation>
    </message>
    <message>
        <source>This version of %1 cannot load data that was generated with versions older than version %2. Please uninstall this version and install %1 %3.</source>
        <translation>Diese Version von %1 kann keine Daten laden, die mit Versionen älter als %2 erstellt wurden. Bitte deinstallieren Sie diese Version und installieren Sie %1 %3.</translation>
    </message>
    <message>
        <source>Click here to download</source>
        <translation>Hier klicken zum Herunterladen</translation>
    </message>
    <message>
        <source>Copy and create single polygons</source>
        <translation>Kopieren und Einzelpolygone erstellen</translation>
    </message>
    <message>
        <source>Attachments and description text will not be copied when creating single polygons. The original annotation will not be affected.</source>
        <translation>Beim Erstellen von Einzelpolygonen werden Anhänge und Beschreibung nicht kopiert. Die ursprüngliche Anmerkung bleibt unverändert.</translation>
    </message>
    <message>
        <source>Exceeded recommended image size</source>
        <translation>Empfohlene Bildgröße überschritten</translation>
    </message>
    <message>
        <source>A square image with file size not larger than 1MB is recommended.</source>
        <translation>Empfohlen wird ein quadratisches Bild mit höchstens 1 MB Dateigröße.</translation>
    </message>
    <message>
        <source>Failed to save custom PDF logo file, please try again.</source>
        <translation>Eigene PDF-Logodatei konnte nicht gespeichert werden, bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Failed to save custom PDF data, please try again.</source>
        <translation>Eigene PDF-Daten konnten nicht gespeichert werden, bitte versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Please try again in a moment</source>
        <translation>Bitte versuchen Sie es gleich noch einmal</translation>
    </message>
    <message>
        <source>We are sorry, but the satellite servers are currently overloaded. Please wait at least 2 minutes and try again.</source>
        <translation>Die Satellitenserver sind leider gerade überlastet. Bitte warten Sie mindestens 2 Minuten und versuchen Sie es erneut.</translation>
    </message>
    <message>
        <source>Log file error</source>
        <translation>Fehler bei Protokolldateien</translation>
    </message>
    <message numerus="yes">
        <source>Failed to gather %n log file(s).</source>
        <translation>
            <numerusform>%n Protokolldatei konnte nicht gesammelt werden.</numerusform>
            <numerusform>%n Protokolldateien konnten nicht gesammelt werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Confirm to discard changes</source>
        <translation>Verwerfen der Änderungen bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this obstacle?</source>
        <translation>Möchten Sie die Änderungen an diesem Hindernis wirklich verwerfen?</translation>
    </message>
    <message>
        <source>Unable to detect sufficient disk space</source>
        <translation>Ausreichender Speicherplatz kann nicht ermittelt werden</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove farm &apos;%1&apos;.</source>
        <translation>
            <numerusform>Bei %n Projekt konnte der Betrieb &apos;%1&apos; nicht entfernt werden.</numerusform>
            <numerusform>Bei %n Projekten konnte der Betrieb &apos;%1&apos; nicht entfernt werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to load project</source>
        <translation>Projekt konnte nicht geladen werden</translation>
    </message>
    <message>
        <source>An error occurred while creating the map &apos;%1&apos;, it will now be discarded.</source>
        <translation>Beim Erstellen der Karte &apos;%1&apos; ist ein Fehler aufgetreten, sie wird jetzt verworfen.</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove client &apos;%1&apos;.</source>
        <translation>
            <numerusform>Bei %n Projekt konnte der Kunde &apos;%1&apos; nicht entfernt werden.</numerusform>
            <numerusform>Bei %n Projekten konnte der Kunde &apos;%1&apos; nicht entfernt werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove organization &apos;%1&apos;.</source>
        <translation>
            <numerusform>Bei %n Projekt konnte die Organisation &apos;%1&apos; nicht entfernt werden.</numerusform>
            <numerusform>Bei %n Projekten konnte die Organisation &apos;%1&apos; nicht entfernt werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove crop type &apos;%1&apos;.</source>
        <translation>
            <numerusform>Bei %n Projekt konnte die Kulturart &apos;%1&apos; nicht entfernt werden.</numerusform>
            <numerusform>Bei %n Projekten konnte die Kulturart &apos;%1&apos; nicht entfernt werden.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove crop variety &apos;%1&apos;.</source>
        <translation>
            <numerusform>Bei %n Projekt konnte die Sorte &apos;%1&apos; nicht entfernt werden.</numerusform>
            <numerusform>Bei %n Projekten konnte die Sorte &apos;%1&apos; nicht entfernt werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to set project group</source>
        <translation>Projektgruppe konnte nicht festgelegt werden</translation>
    </message>
    <message>
        <source>Failed to set the farm to &apos;%1&apos;.</source>
        <translation>Der Betrieb konnte nicht auf &apos;%1&apos; gesetzt werden.</translation>
    </message>
    <message>
        <source>Failed to set the client to &apos;%1&apos;.</source>
        <translation>Der Kunde konnte nicht auf &apos;%1&apos; gesetzt werden.</translation>
    </message>
    <message>
        <source>Failed to set the organization to &apos;%1&apos;.</source>
        <translation>Die Organisation konnte nicht auf &apos;%1&apos; gesetzt werden.</translation>
    </message>
    <message>
        <source>Failed to set the crop type to &apos;%1&apos;.</source>
        <translation>Die Kulturart konnte nicht auf &apos;%1&apos; gesetzt werden.</translation>
    </message>
    <message>
        <source>Failed to set the crop variety to &apos;%1&apos;.</source>
        <translation>Die Sorte konnte nicht auf &apos;%1&apos; gesetzt werden.</translation>
    </message>
    <message>
        <source>Satellite data import failed</source>
        <translation>Import der Satellitendaten fehlgeschlagen</translation>
    </message>
    <message>
        <source>Import of satellite data failed due to problems on the side of the satellite data provider.</source>
        <translation>Der Import der Satellitendaten ist wegen Problemen beim Satellitendatenanbieter fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Layer creation failed</source>
        <translation>Ebenenerstellung fehlgeschlagen</translation>
    </message>
    <message>
        <source>The creation of layers from the days you selected failed.</source>
        <translation>Das Erstellen von Ebenen aus den gewählten Tagen ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Back to selection</source>
        <translation>Zurück zur Auswahl</translation>
    </message>
    <message>
        <source>Projects were migrated, but one or more project groups failed to be migrated. Please check the groups as you may need to set them again manually</source>
        <translation>Die Projekte wurden migriert, aber eine oder mehrere Projektgruppen konnten nicht migriert werden. Bitte prüfen Sie die Gruppen, da Sie sie eventuell manuell neu festlegen müssen</translation>
    </message>
    <message>
        <source>Failed to import images with GPS information as annotations.</source>
        <translation>Bilder mit GPS-Informationen konnten nicht als Anmerkungen importiert werden.</translation>
    </message>
    <message>
        <source>Partial import</source>
        <translation>Teilweiser Import</translation>
    </message>
    <message>
        <source>Failed to import one or more images with GPS information as annotations.</source>
        <translation>Ein oder mehrere Bilder mit GPS-Informationen konnten nicht als Anmerkungen importiert werden.</translation>
    </message>
    <message>
        <source>Convert area annotations to obstacles</source>
        <translation>Flächenanmerkungen in Hindernisse umwandeln</translation>
    </message>
    <message>
        <source>This will copy all area annotations and convert them to obstacles on the boundaries layer. Line and point annotations will not be copied. Please note that any holes will not be copied as obstacles do not support them.</source>
        <translation>Dadurch werden alle Flächenanmerkungen kopiert und auf der Grenzenebene in Hindernisse umgewandelt. Linien- und Punktanmerkungen werden nicht kopiert. Bitte beachten Sie, dass Löcher nicht kopiert werden, da Hindernisse keine Löcher unterstützen.</translation>
    </message>
    <message>
        <source>Low storage space detected</source>
        <translation>Wenig Speicherplatz erkannt</translation>
    </message>
    <message>
        <source>Low storage space detected for creating the temporary files. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Wenig Speicherplatz für die temporären Dateien erkannt. Es scheinen nur noch %1 frei zu sein. Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Failed to generate preview</source>
        <translation>Vorschau konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>An error occurred while generating the index preview.</source>
        <translation>Beim Erstellen der Indexvorschau ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>An error occurred while saving the custom index.</source>
        <translation>Beim Speichern des eigenen Index ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Could not save layer &apos;%1&apos;.</source>
        <translation>Ebene &apos;%1&apos; konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Could not save project &apos;%1&apos;.</source>
        <translation>Projekt &apos;%1&apos; konnte nicht gespeichert werden.</translation>
    </message>
    <message>
        <source>Broken installation detected</source>
        <translation>Beschädigte Installation erkannt</translation>
    </message>
    <message>
        <source>This installation of %1 is broken. Please close the app and re-install it. Please choose the &apos;repair&apos; option in the installer.</source>
        <translation>Diese Installation von %1 ist beschädigt. Bitte schließen Sie das Programm und installieren Sie es neu. Wählen Sie im Installationsprogramm die Option „Reparieren“.</translation>
    </message>
    <message>
        <source>Invalid area</source>
        <translation>Ungültige Fläche</translation>
    </message>
    <message>
        <source>This is not a valid area. Please modify it such that no lines cross each other.</source>
        <translation>Dies ist keine gültige Fläche. Bitte ändern Sie sie so, dass sich keine Linien kreuzen.</translation>
    </message>
    <message>
        <source>Application already running</source>
        <translation>Programm läuft bereits</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already open, please close the current session to open a new session.</source>
        <translation>&apos;%1&apos; ist bereits geöffnet, bitte schließen Sie die aktuelle Sitzung, um eine neue zu öffnen.</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>Hochladen fehlgeschlagen</translation>
    </message>
    <message>
        <source>An error occurred while uploading to KWARELcloud. Please try again. If the problem persists, please contact support.</source>
        <translation>Beim Hochladen in KWARELcloud ist ein Fehler aufgetreten. Bitte versuchen Sie es erneut. Wenn das Problem weiter besteht, kontaktieren Sie bitte den Support.</translation>
    </message>
    <message>
        <source>Project quota allowance exceeded</source>
        <translation>Projektkontingent überschritten</translation>
    </message>
    <message>
        <source>The maximum number of projects uploaded to KWARELcloud has been reached. Please contact support.</source>
        <translation>Die maximale Anzahl an Projekten in KWARELcloud ist erreicht. Bitte kontaktieren Sie den Support.</translation>
    </message>
    <message>
        <source>Cancelation not possible</source>
        <translation>Abbrechen nicht möglich</translation>
    </message>
    <message>
        <source>The uploaded layers have already begun processing on KWARELcloud. Please manage your project directly on KWARELcloud.</source>
        <translation>Die hochgeladenen Ebenen werden in KWARELcloud bereits verarbeitet. Bitte verwalten Sie Ihr Projekt direkt in KWARELcloud.</translation>
    </message>
    <message>
        <source>Failed to export all items</source>
        <translation>Nicht alle Elemente konnten exportiert werden</translation>
    </message>
    <message>
        <source>One or more items might be missing.</source>
        <translation>Ein oder mehrere Elemente fehlen möglicherweise.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; contains geometry which is not supported and will not be displayed.</source>
        <translation>Die Datei &apos;%1&apos; enthält nicht unterstützte Geometrie, die nicht angezeigt wird.</translation>
    </message>
    <message>
        <source>Cannot load project because it is not a %1 project.</source>
        <translation>Das Projekt kann nicht geladen werden, da es kein %1-Projekt ist.</translation>
    </message>
    <message numerus="yes">
        <source>%n layer(s) or boundary(s) could not be loaded.</source>
        <translation>
            <numerusform>%n Ebene oder Grenze konnte nicht geladen werden.</numerusform>
            <numerusform>%n Ebenen oder Grenzen konnten nicht geladen werden.</numerusform>
        </translation>
    </message>
    <message>
        <source>There was a problem retrieving your account information from the server.</source>
        <translation>Beim Abrufen Ihrer Kontoinformationen vom Server ist ein Problem aufgetreten.</translation>
    </message>
    <message>
        <source>Please verify your email to confirm your account.</source>
        <translation>Bitte bestätigen Sie Ihre E-Mail-Adresse, um Ihr Konto zu aktivieren.</translation>
    </message>
    <message>
        <source>Resend Email</source>
        <translation>E-Mail erneut senden</translation>
    </message>
    <message>
        <source>Failed to send verification email</source>
        <translation>Bestätigungs-E-Mail konnte nicht gesendet werden</translation>
    </message>
    <message>
        <source>Could not send verification email. Please check your email and network connection.</source>
        <translation>Die Bestätigungs-E-Mail konnte nicht gesendet werden. Bitte prüfen Sie Ihre E-Mail-Adresse und Ihre Netzwerkverbindung.</translation>
    </message>
    <message>
        <source>There was a network issue.</source>
        <translation>Es gab ein Netzwerkproblem.</translation>
    </message>
    <message>
        <source>Unable to establish a secure connection.</source>
        <translation>Es konnte keine sichere Verbindung hergestellt werden.</translation>
    </message>
    <message>
        <source>Failed to authenticate</source>
        <translation>Authentifizierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Could not authenticate.</source>
        <translation>Authentifizierung nicht möglich.</translation>
    </message>
    <message>
        <source>Invalid e-mail and password combination.</source>
        <translation>Ungültige Kombination aus E-Mail und Passwort.</translation>
    </message>
    <message>
        <source>Failed to log out</source>
        <translation>Abmelden fehlgeschlagen</translation>
    </message>
    <message>
        <source>Log out failed. Check your network connection.</source>
        <translation>Abmelden fehlgeschlagen. Prüfen Sie Ihre Netzwerkverbindung.</translation>
    </message>
    <message>
        <source>One or more annotations could not be loaded.</source>
        <translation>Eine oder mehrere Anmerkungen konnten nicht geladen werden.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the upload?</source>
        <translation>Möchten Sie das Hochladen wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel uploading and discard any uploaded data?</source>
        <translation>Möchten Sie das Hochladen wirklich abbrechen und alle hochgeladenen Daten verwerfen?</translation>
    </message>
    <message>
        <source>Yes, cancel upload</source>
        <translation>Ja, Hochladen abbrechen</translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this boundary?</source>
        <translation>Möchten Sie die Änderungen an dieser Grenze wirklich verwerfen?</translation>
    </message>
    <message>
        <source>Convert area annotations to boundaries</source>
        <translation>Flächenanmerkungen in Grenzen umwandeln</translation>
    </message>
    <message>
        <source>This will copy all area annotations and convert them to boundaries on the boundaries layer. Line and point annotations will not be copied.</source>
        <translation>Dadurch werden alle Flächenanmerkungen kopiert und auf der Grenzenebene in Grenzen umgewandelt. Linien- und Punktanmerkungen werden nicht kopiert.</translation>
    </message>
    <message>
        <source>Some boundaries are hidden</source>
        <translation>Einige Grenzen sind ausgeblendet</translation>
    </message>
    <message>
        <source>Some boundaries are either too small or too large for satellite data download. They were removed from the list of available boundaries.</source>
        <translation>Einige Grenzen sind für den Satellitendaten-Download zu klein oder zu groß. Sie wurden aus der Liste der verfügbaren Grenzen entfernt.</translation>
    </message>
    <message>
        <source>Importing the GeoTIFF needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation>Der Import des GeoTIFF benötigt %1 Speicherplatz. Es scheinen nur noch %2 frei zu sein. Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Exporting the project needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation>Der Export des Projekts benötigt %1 Speicherplatz. Es scheinen nur noch %2 frei zu sein. Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Low storage space detected for exporting layers. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Wenig Speicherplatz für den Export der Ebenen erkannt. Es scheinen nur noch %1 frei zu sein. Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Low storage space detected for trimming. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Wenig Speicherplatz für das Zuschneiden erkannt. Es scheinen nur noch %1 frei zu sein. Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Low storage space detected for generating indices. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Wenig Speicherplatz für die Indexerstellung erkannt. Es scheinen nur noch %1 frei zu sein. Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Low storage space detected for saving custom index. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Wenig Speicherplatz für das Speichern des eigenen Index erkannt. Es scheinen nur noch %1 frei zu sein. Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Confirm to duplicate all annotations on this layer</source>
        <translation>Duplizieren aller Anmerkungen auf dieser Ebene bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all annotations and their attachments on this layer?</source>
        <translation>Möchten Sie wirklich alle Anmerkungen samt Anhängen auf dieser Ebene duplizieren?</translation>
    </message>
    <message>
        <source>Yes, duplicate all</source>
        <translation>Ja, alle duplizieren</translation>
    </message>
    <message>
        <source>Low storage space detected for image processing. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Wenig Speicherplatz für die Bildverarbeitung erkannt. Es scheinen nur noch %1 frei zu sein. Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Low storage space detected for overviews generation. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Wenig Speicherplatz für die Erstellung der Übersichten erkannt. Es scheinen nur noch %1 frei zu sein. Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Camera not officially supported</source>
        <translation>Kamera nicht offiziell unterstützt</translation>
    </message>
    <message>
        <source>This camera is not officially supported, please double check the results carefully. Large location errors are possible.</source>
        <translation>Diese Kamera wird nicht offiziell unterstützt, bitte prüfen Sie die Ergebnisse sorgfältig. Große Lagefehler sind möglich.</translation>
    </message>
    <message>
        <source>Failed to generate overviews</source>
        <translation>Übersichten konnten nicht erstellt werden</translation>
    </message>
    <message>
        <source>Overviews could not be generated.</source>
        <translation>Die Übersichten konnten nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Without the overviews you will not be able to see any image on the map.</source>
        <translation>Ohne die Übersichten können Sie kein Bild auf der Karte sehen.</translation>
    </message>
    <message>
        <source>Did you run out of disk space?</source>
        <translation>Ist der Speicherplatz ausgegangen?</translation>
    </message>
    <message>
        <source>Hole removed</source>
        <translation>Loch entfernt</translation>
    </message>
    <message>
        <source>The selected boundary contains at least one hole which was removed for satellite data download. Please use the trim function on the resulting layers if you want to remove the hole area from the downloaded data.</source>
        <translation>Die ausgewählte Grenze enthält mindestens ein Loch, das für den Satellitendaten-Download entfernt wurde. Verwenden Sie die Zuschneidefunktion auf den resultierenden Ebenen, wenn Sie die Lochfläche aus den heruntergeladenen Daten entfernen möchten.</translation>
    </message>
    <message>
        <source>Generating the overviews was cancelled.</source>
        <translation>Das Erstellen der Übersichten wurde abgebrochen.</translation>
    </message>
    <message>
        <source>MultiLineStrings are not supported yet. Only the first LineString in every MultiLineString was imported.</source>
        <translation>MultiLineStrings werden noch nicht unterstützt. Aus jedem MultiLineString wurde nur der erste LineString importiert.</translation>
    </message>
    <message>
        <source>Missing data</source>
        <translation>Fehlende Daten</translation>
    </message>
    <message>
        <source>The selected item has missing data.</source>
        <translation>Beim ausgewählten Element fehlen Daten.</translation>
    </message>
    <message>
        <source>Please select the correct data storage folder (Settings &gt; Data storage folder).</source>
        <translation>Bitte wählen Sie den richtigen Datenspeicherordner (Einstellungen &gt; Datenspeicherordner).</translation>
    </message>
    <message>
        <source>Unsupported attachment type</source>
        <translation>Nicht unterstützter Anhangstyp</translation>
    </message>
    <message>
        <source>The file type &apos;*.%1&apos; of the selected attachment is unsupported.</source>
        <translation>Der Dateityp &apos;*.%1&apos; des ausgewählten Anhangs wird nicht unterstützt.</translation>
    </message>
    <message>
        <source>Please choose a weather condition</source>
        <translation>Bitte wählen Sie eine Wetterlage</translation>
    </message>
    <message>
        <source>For more accurate radiometric correction, the weather condition during the flight should be specified.</source>
        <translation>Für eine genauere radiometrische Korrektur sollte die Wetterlage während des Flugs angegeben werden.</translation>
    </message>
    <message>
        <source>If weather conditions are unknown, leave unselected.</source>
        <translation>Wenn die Wetterlage unbekannt ist, lassen Sie die Auswahl leer.</translation>
    </message>
    <message>
        <source>Apply without</source>
        <translation>Ohne anwenden</translation>
    </message>
    <message>
        <source>At least one hole was removed from at least one obstacle.</source>
        <translation>Mindestens ein Loch wurde aus mindestens einem Hindernis entfernt.</translation>
    </message>
    <message>
        <source>Graphics configuration not supported</source>
        <translation>Grafikkonfiguration nicht unterstützt</translation>
    </message>
    <message>
        <source>Old graphics card driver detected (Graphics card: %1, Renderer: %2, Driver version: %3). Please close %4 to download and update your graphics card driver. Otherwise you may encounter problems.</source>
        <translation>Veralteter Grafikkartentreiber erkannt (Grafikkarte: %1, Renderer: %2, Treiberversion: %3). Bitte schließen Sie %4, um Ihren Grafikkartentreiber herunterzuladen und zu aktualisieren. Andernfalls können Probleme auftreten.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Fortfahren</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Programm schließen</translation>
    </message>
    <message>
        <source>Confirm to discard project</source>
        <translation>Verwerfen des Projekts bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved project?</source>
        <translation>Möchten Sie dieses ungespeicherte Projekt wirklich verwerfen?</translation>
    </message>
    <message>
        <source>Confirm to discard boundary</source>
        <translation>Verwerfen der Grenze bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved boundary?</source>
        <translation>Möchten Sie diese ungespeicherte Grenze wirklich verwerfen?</translation>
    </message>
    <message>
        <source>Confirm to delete project</source>
        <translation>Löschen des Projekts bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Möchten Sie &apos;%1&apos; wirklich löschen?</translation>
    </message>
    <message>
        <source>Cannot upload layers with different coordinate reference systems (CRS) to KWARELcloud. Please select a different layer.</source>
        <translation>Ebenen mit unterschiedlichen Koordinatenbezugssystemen (KBS) können nicht in KWARELcloud hochgeladen werden. Bitte wählen Sie eine andere Ebene.</translation>
    </message>
    <message>
        <source>Confirm to discard obstacle</source>
        <translation>Verwerfen des Hindernisses bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved obstacle?</source>
        <translation>Möchten Sie dieses ungespeicherte Hindernis wirklich verwerfen?</translation>
    </message>
    <message>
        <source>Confirm to cancel processing</source>
        <translation>Abbruch der Verarbeitung bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel processing?</source>
        <translation>Möchten Sie die Verarbeitung wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Confirm to delete layer</source>
        <translation>Löschen der Ebene bestätigen</translation>
    </message>
    <message>
        <source>Deleting layers cannot be undone.</source>
        <translation>Das Löschen von Ebenen kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed?</source>
        <translation>Möchten Sie wirklich fortfahren?</translation>
    </message>
    <message>
        <source>Confirm to delete</source>
        <translation>Löschen bestätigen</translation>
    </message>
    <message>
        <source>This action is permanent and cannot be undone.</source>
        <translation>Diese Aktion ist endgültig und kann nicht rückgängig gemacht werden.</translation>
    </message>
    <message>
        <source>This will create a copy of the data inside the data folder of %2. Click &apos;Continue&apos; to proceed or if you would like to move the data click &apos;Move&apos;.</source>
        <translation>Dadurch wird eine Kopie der Daten im Datenordner von %2 erstellt. Klicken Sie auf „Weiter“, um fortzufahren, oder auf „Verschieben“, wenn Sie die Daten verschieben möchten.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Verschieben</translation>
    </message>
    <message>
        <source>Failed to upload</source>
        <translation>Hochladen fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to upload map layer &apos;%1&apos;.</source>
        <translation>Kartenebene &apos;%1&apos; konnte nicht hochgeladen werden.</translation>
    </message>
    <message>
        <source>Confirm to export project</source>
        <translation>Export des Projekts bestätigen</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; contains one or more layer files which are unavailable. These layers will not be included in the export. Continue anyway?</source>
        <translation>Projekt &apos;%1&apos; enthält eine oder mehrere nicht verfügbare Ebenendateien. Diese Ebenen werden nicht exportiert. Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Confirm to delete index</source>
        <translation>Löschen des Index bestätigen</translation>
    </message>
    <message>
        <source>Confirm to delete crop variety</source>
        <translation>Löschen der Sorte bestätigen</translation>
    </message>
    <message>
        <source>This will ungroup any projects that have &apos;%1&apos; selected.</source>
        <translation>Dadurch wird die Gruppierung aller Projekte aufgehoben, bei denen &apos;%1&apos; ausgewählt ist.</translation>
    </message>
    <message>
        <source>Confirm to delete crop type</source>
        <translation>Löschen der Kulturart bestätigen</translation>
    </message>
    <message>
        <source>Confirm to delete farm</source>
        <translation>Löschen des Betriebs bestätigen</translation>
    </message>
    <message>
        <source>Confirm to delete client</source>
        <translation>Löschen des Kunden bestätigen</translation>
    </message>
    <message>
        <source>Confirm to delete organization</source>
        <translation>Löschen der Organisation bestätigen</translation>
    </message>
    <message>
        <source>Could not find image files in the selected folder. No images were added.</source>
        <translation>Im ausgewählten Ordner wurden keine Bilddateien gefunden. Es wurden keine Bilder hinzugefügt.</translation>
    </message>
    <message>
        <source>Failed to upload prescription map &apos;%1&apos;.</source>
        <translation>Applikationskarte &apos;%1&apos; konnte nicht hochgeladen werden.</translation>
    </message>
    <message>
        <source>Confirm to delete attachment</source>
        <translation>Löschen des Anhangs bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this attachment?</source>
        <translation>Möchten Sie diesen Anhang wirklich löschen?</translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this annotation?</source>
        <translation>Möchten Sie die Änderungen an dieser Anmerkung wirklich verwerfen?</translation>
    </message>
    <message>
        <source>Revert change of area?</source>
        <translation>Änderung der Fläche zurücknehmen?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to this area?</source>
        <translation>Möchten Sie die Änderungen an dieser Fläche wirklich zurücknehmen?</translation>
    </message>
    <message>
        <source>Revert change of line?</source>
        <translation>Änderung der Linie zurücknehmen?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to this line?</source>
        <translation>Möchten Sie die Änderungen an dieser Linie wirklich zurücknehmen?</translation>
    </message>
    <message>
        <source>Revert point position?</source>
        <translation>Punktposition zurücknehmen?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert to the previous position of this point?</source>
        <translation>Möchten Sie wirklich zur vorherigen Position dieses Punkts zurückkehren?</translation>
    </message>
    <message>
        <source>Confirm to discard annotation</source>
        <translation>Verwerfen der Anmerkung bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved annotation?</source>
        <translation>Möchten Sie diese ungespeicherte Anmerkung wirklich verwerfen?</translation>
    </message>
    <message>
        <source>Zonation layers have been migrated</source>
        <translation>Zonierungsebenen wurden migriert</translation>
    </message>
    <message>
        <source>Your existing zonation layers have been converted to the new targeted operations system. The layers are now called &quot;operations&quot;. Operation layers are grid-based, support free editing of the rate distribution and can be exported to a growing number of tractors, sprayers and spray drones. For zonation layers that had annotations, orthomosaic layers have been created to store those annotations. The rate units were assumed to be &apos;%1&apos;. You can change the unit on the operation layers.</source>
        <translation>Ihre vorhandenen Zonierungsebenen wurden in das neue System der gezielten Maßnahmen umgewandelt. Die Ebenen heißen jetzt „Maßnahmen“. Maßnahmenebenen sind rasterbasiert, erlauben die freie Bearbeitung der Mengenverteilung und lassen sich für eine wachsende Zahl von Traktoren, Feldspritzen und Spritzdrohnen exportieren. Für Zonierungsebenen mit Anmerkungen wurden Orthomosaikebenen angelegt, die diese Anmerkungen enthalten. Als Mengeneinheit wurde &apos;%1&apos; angenommen. Sie können die Einheit in den Maßnahmenebenen ändern.</translation>
    </message>
    <message>
        <source>Projects and account notification</source>
        <translation>Hinweis zu Projekten und Konto</translation>
    </message>
    <message>
        <source>Projects created with this account will only be accessible with these credentials. If you log in with another account, you will not see these projects.</source>
        <translation>Mit diesem Konto erstellte Projekte sind nur mit diesen Zugangsdaten erreichbar. Wenn Sie sich mit einem anderen Konto anmelden, sehen Sie diese Projekte nicht.</translation>
    </message>
    <message>
        <source>Trimming not possible</source>
        <translation>Zuschneiden nicht möglich</translation>
    </message>
    <message>
        <source>This boundary does not intersect with any layer.</source>
        <translation>Diese Grenze schneidet keine Ebene.</translation>
    </message>
    <message>
        <source>Confirm to delete all annotations on this layer</source>
        <translation>Löschen aller Anmerkungen auf dieser Ebene bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all annotations and their attachments from this layer?</source>
        <translation>Möchten Sie wirklich alle Anmerkungen samt Anhängen von dieser Ebene löschen?</translation>
    </message>
    <message>
        <source>Yes, delete all</source>
        <translation>Ja, alle löschen</translation>
    </message>
    <message>
        <source>Overviews could not be generated due to low storage space.</source>
        <translation>Die Übersichten konnten wegen zu wenig Speicherplatz nicht erstellt werden.</translation>
    </message>
    <message>
        <source>Imported file is not supported. Please import an orthomosaic.</source>
        <translation>Die importierte Datei wird nicht unterstützt. Bitte importieren Sie ein Orthomosaik.</translation>
    </message>
    <message>
        <source>Confirm to overwrite files</source>
        <translation>Überschreiben der Dateien bestätigen</translation>
    </message>
    <message>
        <source>Some files already exist. Are you sure you want to overwrite them?</source>
        <translation>Einige Dateien existieren bereits. Möchten Sie sie wirklich überschreiben?</translation>
    </message>
    <message>
        <source>An error occurred while exporting. %1</source>
        <translation>Beim Exportieren ist ein Fehler aufgetreten. %1</translation>
    </message>
    <message>
        <source>Confirm to remove image files</source>
        <translation>Entfernen der Bilddateien bestätigen</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to remove %n image file(s)?</source>
        <translation>
            <numerusform>Möchten Sie %n Bilddatei wirklich entfernen?</numerusform>
            <numerusform>Möchten Sie %n Bilddateien wirklich entfernen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not find additional &apos;%1&apos; image files in the selected folder. No images were added.</source>
        <translation>Im ausgewählten Ordner wurden keine weiteren &apos;%1&apos;-Bilddateien gefunden. Es wurden keine Bilder hinzugefügt.</translation>
    </message>
    <message>
        <source>Radiometric correction type</source>
        <translation>Art der radiometrischen Korrektur</translation>
    </message>
    <message>
        <source>Data inconsistency detected. Radiometric correction has been disabled as radiometrically corrected results will be inconsistent. Continued processing is not advised.</source>
        <translation>Dateninkonsistenz erkannt. Die radiometrische Korrektur wurde deaktiviert, da radiometrisch korrigierte Ergebnisse inkonsistent wären. Von einer weiteren Verarbeitung wird abgeraten.</translation>
    </message>
    <message>
        <source>Data migration has failed.</source>
        <translation>Die Datenmigration ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>The migration of your data has failed.</source>
        <translation>Die Migration Ihrer Daten ist fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Contact support for help</source>
        <translation>Support um Hilfe bitten</translation>
    </message>
    <message>
        <source>Confirm to delete all boundaries</source>
        <translation>Löschen aller Grenzen bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all boundaries?</source>
        <translation>Möchten Sie wirklich alle Grenzen löschen?</translation>
    </message>
    <message>
        <source>Confirm to delete all obstacles</source>
        <translation>Löschen aller Hindernisse bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all obstacles?</source>
        <translation>Möchten Sie wirklich alle Hindernisse löschen?</translation>
    </message>
    <message>
        <source>Confirm to duplicate all boundaries</source>
        <translation>Duplizieren aller Grenzen bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all boundaries?</source>
        <translation>Möchten Sie wirklich alle Grenzen duplizieren?</translation>
    </message>
    <message>
        <source>Confirm to duplicate all obstacles</source>
        <translation>Duplizieren aller Hindernisse bestätigen</translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all obstacles?</source>
        <translation>Möchten Sie wirklich alle Hindernisse duplizieren?</translation>
    </message>
    <message>
        <source>Revert change of count annotation?</source>
        <translation>Änderung der Zählanmerkung zurücknehmen?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to the points?</source>
        <translation>Möchten Sie die Änderungen an den Punkten wirklich zurücknehmen?</translation>
    </message>
    <message>
        <source>Failed to upload boundary &apos;%1&apos;.</source>
        <translation>Grenze &apos;%1&apos; konnte nicht hochgeladen werden.</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Verbindung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Failed to connect to John Deere operation center.</source>
        <translation>Verbindung zum John Deere Operations Center fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Disconnected organization</source>
        <translation>Organisation nicht verbunden</translation>
    </message>
    <message>
        <source>At least one organization is not connected. Please connect all missing organizations on the John Deere Operations Center.</source>
        <translation>Mindestens eine Organisation ist nicht verbunden. Bitte verbinden Sie alle fehlenden Organisationen im John Deere Operations Center.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Verbinden</translation>
    </message>
    <message>
        <source>Retry connection</source>
        <translation>Verbindung erneut versuchen</translation>
    </message>
    <message>
        <source>Once you have connected the missing organizations on the John Deere Operations Center click OK to retry connecting.</source>
        <translation>Sobald Sie die fehlenden Organisationen im John Deere Operations Center verbunden haben, klicken Sie auf OK, um die Verbindung erneut zu versuchen.</translation>
    </message>
    <message>
        <source>Report generation failed</source>
        <translation>Berichterstellung fehlgeschlagen</translation>
    </message>
    <message>
        <source>Error generating Vadud Oravurov report.</source>
        <translation>Fehler beim Erstellen des Vadud-Oravurov-Berichts.</translation>
    </message>
    <message>
        <source>Please upgrade firmware</source>
        <translation>Bitte Firmware aktualisieren</translation>
    </message>
    <message>
        <source>The firmware version of the camera that was used to capture this dataset will likely not be supported by future %1 versions. Please upgrade the firmware to the latest version.</source>
        <translation>Die Firmware-Version der Kamera, mit der dieser Datensatz aufgenommen wurde, wird von künftigen %1-Versionen wahrscheinlich nicht unterstützt. Bitte aktualisieren Sie die Firmware auf die neueste Version.</translation>
    </message>
    <message>
        <source>Confirm to export projects</source>
        <translation>Export der Projekte bestätigen</translation>
    </message>
    <message>
        <source>Some projects contain one or more layer files which are unavailable. These layers will not be included in the export. Continue anyway?</source>
        <translation>Einige Projekte enthalten eine oder mehrere nicht verfügbare Ebenendateien. Diese Ebenen werden nicht exportiert. Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Exporting all the projects needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation>Der Export aller Projekte benötigt %1 Speicherplatz. Es scheinen nur noch %2 frei zu sein. Trotzdem fortfahren?</translation>
    </message>
    <message>
        <source>Project import failed</source>
        <translation>Projektimport fehlgeschlagen</translation>
    </message>
    <message>
        <source>The data storage folder may not have sufficient disk space. Projects may fail to import correctly.</source>
        <translation>Im Datenspeicherordner ist möglicherweise nicht genug Speicherplatz. Projekte werden eventuell nicht korrekt importiert.</translation>
    </message>
    <message>
        <source>Too many polygons</source>
        <translation>Zu viele Polygone</translation>
    </message>
    <message>
        <source>The file contains too many polygons or sub-polygons for %1 to import it as vector data.</source>
        <translation>Die Datei enthält zu viele Polygone oder Teilpolygone, als dass %1 sie als Vektordaten importieren könnte.</translation>
    </message>
    <message>
        <source>Cancel the import</source>
        <translation>Import abbrechen</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the import?</source>
        <translation>Möchten Sie den Import wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Yes, cancel import</source>
        <translation>Ja, Import abbrechen</translation>
    </message>
    <message>
        <source>Cancel the export</source>
        <translation>Export abbrechen</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the export?</source>
        <translation>Möchten Sie den Export wirklich abbrechen?</translation>
    </message>
    <message>
        <source>Yes, cancel export</source>
        <translation>Ja, Export abbrechen</translation>
    </message>
    <message>
        <source>Could not calculate area of imported annotation</source>
        <translation>Fläche der importierten Anmerkung konnte nicht berechnet werden</translation>
    </message>
    <message>
        <source>At least one annotation was ignored during import because the area could not be calculated.</source>
        <translation>Mindestens eine Anmerkung wurde beim Import übergangen, weil ihre Fläche nicht berechnet werden konnte.</translation>
    </message>
    <message>
        <source>Could not calculate area of imported boundary</source>
        <translation>Fläche der importierten Grenze konnte nicht berechnet werden</translation>
    </message>
    <message>
        <source>At least one boundary was ignored during import because the area could not be calculated.</source>
        <translation>Mindestens eine Grenze wurde beim Import übergangen, weil ihre Fläche nicht berechnet werden konnte.</translation>
    </message>
    <message>
        <source>Could not calculate area of imported obstacle</source>
        <translation>Fläche des importierten Hindernisses konnte nicht berechnet werden</translation>
    </message>
    <message>
        <source>At least one obstacle was ignored during import because the area could not be calculated.</source>
        <translation>Mindestens ein Hindernis wurde beim Import übergangen, weil seine Fläche nicht berechnet werden konnte.</translation>
    </message>
    <message>
        <source>Error in camera parameters file</source>
        <translation>Fehler in der Kameraparameterdatei</translation>
    </message>
    <message>
        <source>The camera parameters file has errors. Please check the log files for details.</source>
        <translation>Die Kameraparameterdatei enthält Fehler. Einzelheiten stehen in den Protokolldateien.</translation>
    </message>
    <message>
        <source>The camera parameters file has errors. Please check the log files for details. Ignoring the file.</source>
        <translation>Die Kameraparameterdatei enthält Fehler. Einzelheiten stehen in den Protokolldateien. Die Datei wird ignoriert.</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>Keine Internetverbindung</translation>
    </message>
    <message>
        <source>Cannot download the AI model. Please make sure you are connected to the internet.</source>
        <translation>Das KI-Modell kann nicht heruntergeladen werden. Bitte stellen Sie sicher, dass Sie mit dem Internet verbunden sind.</translation>
    </message>
    <message>
        <source>No longer in organization</source>
        <translation>Nicht mehr in der Organisation</translation>
    </message>
    <message>
        <source>You are no longer a member of the organization &quot;%1&quot;. Please log out and back in again to select a different organization.</source>
        <translation>Sie sind nicht mehr Mitglied der Organisation „%1“. Bitte melden Sie sich ab und wieder an, um eine andere Organisation zu wählen.</translation>
    </message>
    <message>
        <source>Insufficient permissions</source>
        <translation>Unzureichende Berechtigungen</translation>
    </message>
    <message>
        <source>You have insufficient permissions to upload data to projects of organization &quot;%1&quot;.</source>
        <translation>Sie haben keine ausreichenden Berechtigungen, um Daten in Projekte der Organisation „%1“ hochzuladen.</translation>
    </message>
    <message>
        <source>Confirm to discard selection</source>
        <translation>Verwerfen der Auswahl bestätigen</translation>
    </message>
    <message>
        <source>Changing the resolution will discard your selection of days</source>
        <translation>Wenn Sie die Auflösung ändern, wird Ihre Auswahl an Tagen verworfen</translation>
    </message>
    <message>
        <source>Discard selection</source>
        <translation>Auswahl verwerfen</translation>
    </message>
    <message>
        <source>Cannot read user settings</source>
        <translation>Benutzereinstellungen können nicht gelesen werden</translation>
    </message>
    <message>
        <source>Cannot read user settings. Please login again.</source>
        <translation>Benutzereinstellungen können nicht gelesen werden. Bitte melden Sie sich erneut an.</translation>
    </message>
    <message>
        <source>No valid projects found. Please select other files.</source>
        <translation>Keine gültigen Projekte gefunden. Bitte wählen Sie andere Dateien.</translation>
    </message>
    <message>
        <source>To import a project, please either close &apos;%1&apos; or use the &apos;Import projects&apos; option from the settings menu.</source>
        <translation>Um ein Projekt zu importieren, schließen Sie bitte &apos;%1&apos; oder verwenden Sie die Option „Projekte importieren“ im Einstellungsmenü.</translation>
    </message>
    <message>
        <source>Some boundaries were removed from the list of available boundaries because they were too large for satellite data download.</source>
        <translation>Einige Grenzen wurden aus der Liste der verfügbaren Grenzen entfernt, weil sie für den Satellitendaten-Download zu groß waren.</translation>
    </message>
    <message>
        <source>Failed to create order</source>
        <translation>Bestellung konnte nicht erstellt werden</translation>
    </message>
    <message>
        <source>We failed to create the satellite data order. This could be due to a network problem, or due to an error on our or the satellite data provider&apos;s server. No credits have been deducted.</source>
        <translation>Die Satellitendatenbestellung konnte nicht erstellt werden. Ursache kann ein Netzwerkproblem oder ein Fehler auf unserem Server oder dem des Satellitendatenanbieters sein. Es wurde kein Guthaben abgebucht.</translation>
    </message>
    <message>
        <source>You have insufficient permissions to view or spend credits for organization &quot;%1&quot;.</source>
        <translation>Sie haben keine ausreichenden Berechtigungen, um Guthaben der Organisation „%1“ einzusehen oder auszugeben.</translation>
    </message>
    <message>
        <source>Missing coordinate reference system</source>
        <translation>Fehlendes Koordinatenbezugssystem</translation>
    </message>
    <message>
        <source>The selected file is missing a coordinate reference system (CRS). Would you like to assume the data is in WGS84?</source>
        <translation>Der ausgewählten Datei fehlt ein Koordinatenbezugssystem (KBS). Möchten Sie annehmen, dass die Daten in WGS84 vorliegen?</translation>
    </message>
    <message>
        <source>Use WGS84</source>
        <translation>WGS84 verwenden</translation>
    </message>
    <message>
        <source>An error occurred while creating the orthomosaic layer.</source>
        <translation>Beim Erstellen der Orthomosaikebene ist ein Fehler aufgetreten.</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>Sitzung abgelaufen</translation>
    </message>
    <message>
        <source>Your session is expired. Please log in again to complete this action.</source>
        <translation>Ihre Sitzung ist abgelaufen. Bitte melden Sie sich erneut an, um diese Aktion abzuschließen.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Anmelden</translation>
    </message>
    <message>
        <source>Some boundaries were removed from the list of available boundaries because they were too large for basemap layer creation.</source>
        <translation>Einige Grenzen wurden aus der Liste der verfügbaren Grenzen entfernt, weil sie für die Erstellung einer Grundkartenebene zu groß waren.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit? Your unsaved changes will be discarded.</source>
        <translation>Möchten Sie das Programm wirklich beenden? Ihre ungespeicherten Änderungen werden verworfen.</translation>
    </message>
    <message>
        <source>Zone grid could not be read</source>
        <translation>Zonenraster konnte nicht gelesen werden</translation>
    </message>
    <message>
        <source>The zone grid file of an operation layer could not be read. It has been kept as &apos;%1&apos; and the grid has been filled again from the layer&apos;s boundaries.</source>
        <translation>Die Zonenrasterdatei einer Maßnahmenebene konnte nicht gelesen werden. Sie wurde als &apos;%1&apos; aufbewahrt, und das Raster wurde aus den Grenzen der Ebene neu befüllt.</translation>
    </message>
    <message>
        <source>Data restored from a backup</source>
        <translation>Daten aus einer Sicherung wiederhergestellt</translation>
    </message>
    <message>
        <source>A storage file could not be read and has been restored from its newest readable backup; changes made after that backup may be missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation>Eine Speicherdatei konnte nicht gelesen werden und wurde aus ihrer neuesten lesbaren Sicherung wiederhergestellt; Änderungen nach dieser Sicherung fehlen möglicherweise. Die unlesbare Datei wurde als &apos;%1&apos; aufbewahrt.</translation>
    </message>
    <message>
        <source>Data could not be restored</source>
        <translation>Daten konnten nicht wiederhergestellt werden</translation>
    </message>
    <message>
        <source>A storage file could not be read and none of its backups could be read either; the records it held are missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation>Eine Speicherdatei konnte nicht gelesen werden, und auch keine ihrer Sicherungen war lesbar; die darin enthaltenen Einträge fehlen. Die unlesbare Datei wurde als &apos;%1&apos; aufbewahrt.</translation>
    </message>
    <message>
        <source>Processing did not finish</source>
        <translation>Verarbeitung nicht abgeschlossen</translation>
    </message>
    <message>
        <source>The processing of the project &apos;%1&apos; was interrupted. Its unfinished results have been removed; import the images again to process them.</source>
        <translation>Die Verarbeitung des Projekts &apos;%1&apos; wurde unterbrochen. Die unfertigen Ergebnisse wurden entfernt; importieren Sie die Bilder erneut, um sie zu verarbeiten.</translation>
    </message>
    <message>
        <source>Processing finished</source>
        <translation>Verarbeitung abgeschlossen</translation>
    </message>
    <message>
        <source>The project&apos;s layers were made. Check the result:&lt;br&gt;%1</source>
        <translation>Die Ebenen des Projekts wurden erstellt. Prüfen Sie das Ergebnis:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Data restored</source>
        <translation>Daten wiederhergestellt</translation>
    </message>
    <message>
        <source>A storage file could not be read and has been restored from the copy kept at its last write; no saved change is missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation>Eine Speicherdatei konnte nicht gelesen werden und wurde aus der bei ihrem letzten Schreiben aufbewahrten Kopie wiederhergestellt; keine gespeicherte Änderung fehlt. Die unlesbare Datei wurde als &apos;%1&apos; aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>NotificationWindow</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
</context>
<context>
    <name>OperateOptionSelection</name>
    <message>
        <source>Select how you would like to create this targeted operation</source>
        <translation>Wählen Sie, wie Sie diese gezielte Maßnahme erstellen möchten</translation>
    </message>
    <message>
        <source>Go to Magic Tool</source>
        <translation>Zum Magic-Werkzeug</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>How to create the layer</source>
        <translation>So wird die Ebene erstellt</translation>
    </message>
    <message>
        <source>Do not pre-fill grid cells</source>
        <translation>Rasterzellen nicht vorbelegen</translation>
    </message>
    <message>
        <source>Use existing annotations to pre-fill the grid</source>
        <translation>Vorhandene Anmerkungen zum Vorbelegen des Rasters verwenden</translation>
    </message>
    <message>
        <source>Zonation (pre-fill grid with an index layer)</source>
        <translation>Zonierung (Raster mit einer Indexebene vorbelegen)</translation>
    </message>
    <message>
        <source>Use Magic Tool (pre-fill grid by marking example cells on an orthomosaic)</source>
        <translation>Magic-Werkzeug verwenden (Raster durch Markieren von Beispielzellen auf einem Orthomosaik vorbelegen)</translation>
    </message>
</context>
<context>
    <name>OperationBoundary</name>
    <message>
        <source>Duplicate all boundaries</source>
        <translation>Alle Grenzen duplizieren</translation>
    </message>
    <message>
        <source>Duplicate all obstacles</source>
        <translation>Alle Hindernisse duplizieren</translation>
    </message>
    <message>
        <source>Convert all to obstacles</source>
        <translation>Alle in Hindernisse umwandeln</translation>
    </message>
    <message>
        <source>Convert all to boundaries</source>
        <translation>Alle in Grenzen umwandeln</translation>
    </message>
    <message>
        <source>Copy all to the field boundaries</source>
        <translation>Alle in die Feldgrenzen kopieren</translation>
    </message>
    <message>
        <source>Copy all to the field obstacles</source>
        <translation>Alle in die Feldhindernisse kopieren</translation>
    </message>
    <message>
        <source>Convert all to annotations (makes copies)</source>
        <translation>Alle in Anmerkungen umwandeln (erstellt Kopien)</translation>
    </message>
    <message>
        <source>Delete all boundaries</source>
        <translation>Alle Grenzen löschen</translation>
    </message>
    <message>
        <source>Delete all obstacles</source>
        <translation>Alle Hindernisse löschen</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Unbenannt</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplizieren</translation>
    </message>
    <message>
        <source>Convert to obstacle</source>
        <translation>In Hindernis umwandeln</translation>
    </message>
    <message>
        <source>Convert to boundary</source>
        <translation>In Grenze umwandeln</translation>
    </message>
    <message>
        <source>Copy to the field boundaries</source>
        <translation>In die Feldgrenzen kopieren</translation>
    </message>
    <message>
        <source>Copy to the field obstacles</source>
        <translation>In die Feldhindernisse kopieren</translation>
    </message>
    <message>
        <source>Convert to annotation (makes copy)</source>
        <translation>In Anmerkung umwandeln (erstellt Kopie)</translation>
    </message>
    <message>
        <source>This operation layer has no boundaries of its own.</source>
        <translation>Diese Maßnahmenebene hat keine eigenen Grenzen.</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Hindernisse</translation>
    </message>
    <message>
        <source>This operation layer has no obstacles of its own.</source>
        <translation>Diese Maßnahmenebene hat keine eigenen Hindernisse.</translation>
    </message>
</context>
<context>
    <name>OrdersList</name>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
    <message>
        <source>Download all</source>
        <translation>Alle herunterladen</translation>
    </message>
</context>
<context>
    <name>OverviewsGenerator</name>
    <message>
        <source>Low storage space detected for overviews generation. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Wenig Speicherplatz für die Erstellung der Übersichten erkannt. Es scheinen nur noch %1 frei zu sein. Trotzdem fortfahren?</translation>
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
        <translation>Ausbringmenge</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Abdeckung</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Gesamt</translation>
    </message>
    <message>
        <source>Fill all empty cells</source>
        <translation>Alle leeren Zellen füllen</translation>
    </message>
    <message>
        <source>Fill all empty rate cells with:</source>
        <translation>Alle leeren Zellen mit folgender Ausbringmenge füllen:</translation>
    </message>
    <message>
        <source>%1. rate</source>
        <translation>%1. Ausbringmenge</translation>
    </message>
    <message>
        <source>New rate</source>
        <translation>Neue Ausbringmenge</translation>
    </message>
    <message>
        <source>Fill now</source>
        <translation>Jetzt füllen</translation>
    </message>
</context>
<context>
    <name>PrescriptionUnitSelection</name>
    <message>
        <source>Choose the unit for your prescription rates. You can still change it later.</source>
        <translation>Wählen Sie die Einheit für die Ausbringmengen Ihrer Applikationskarte. Sie können sie später noch ändern.</translation>
    </message>
    <message>
        <source>Prescription unit</source>
        <translation>Einheit der Applikationskarte</translation>
    </message>
    <message>
        <source>Operation layer name</source>
        <translation>Name der Maßnahmenebene</translation>
    </message>
    <message>
        <source>Enter operation name</source>
        <translation>Namen der Maßnahme eingeben</translation>
    </message>
    <message>
        <source>The operation layer needs a name.</source>
        <translation>Die Maßnahmenebene braucht einen Namen.</translation>
    </message>
</context>
<context>
    <name>ProcessImagesWorker</name>
    <message>
        <source>Bundle adjustment…</source>
        <translation>Bündelausgleichung…</translation>
    </message>
    <message>
        <source>Accurate calibration…</source>
        <translation>Genaue Kalibrierung…</translation>
    </message>
    <message>
        <source>Creating DSM…</source>
        <translation>DSM wird erstellt…</translation>
    </message>
    <message>
        <source>Stitching images…</source>
        <translation>Bilder werden zusammengefügt…</translation>
    </message>
    <message>
        <source>Importing images…</source>
        <translation>Bilder werden importiert…</translation>
    </message>
</context>
<context>
    <name>ProcessingSettingsDialog</name>
    <message>
        <source>Processing options</source>
        <translation>Verarbeitungsoptionen</translation>
    </message>
    <message>
        <source>Fast processing</source>
        <translation>Schnelle Verarbeitung</translation>
    </message>
    <message>
        <source>Rapid results. Good orthomosaic and coarse height model.</source>
        <translation>Schnelle Ergebnisse. Gutes Orthomosaik und grobes Höhenmodell.</translation>
    </message>
    <message>
        <source>Ideal for:</source>
        <translation>Ideal für:</translation>
    </message>
    <message>
        <source>In field results for scouting &amp; variable rate applications</source>
        <translation>Ergebnisse auf dem Feld für Bonitur &amp; teilflächenspezifische Ausbringung</translation>
    </message>
    <message>
        <source>The &quot;fast&quot; processing option is not officially supported for this camera. Location errors are possible. Use &quot;accurate&quot; if possible.</source>
        <translation>Die Verarbeitungsoption „Schnell“ wird für diese Kamera nicht offiziell unterstützt. Lagefehler sind möglich. Verwenden Sie nach Möglichkeit „Genau“.</translation>
    </message>
    <message>
        <source>Accurate processing</source>
        <translation>Genaue Verarbeitung</translation>
    </message>
    <message>
        <source>Accurate orthomosaic &amp; detailed height model.</source>
        <translation>Genaues Orthomosaik &amp; detailliertes Höhenmodell.</translation>
    </message>
    <message>
        <source>Measurements, trial plots, spot applications, elevation analysis</source>
        <translation>Messungen, Versuchsparzellen, Spot-Behandlungen, Höhenanalysen</translation>
    </message>
    <message>
        <source>Weather conditions during capture</source>
        <translation>Wetterlage während der Aufnahme</translation>
    </message>
    <message>
        <source>For more accurate radiometric correction, the weather condition during the flight should be specified.</source>
        <translation>Für eine genauere radiometrische Korrektur sollte die Wetterlage während des Flugs angegeben werden.</translation>
    </message>
    <message>
        <source>If weather conditions are unknown, leave unselected.</source>
        <translation>Wenn die Wetterlage unbekannt ist, lassen Sie die Auswahl leer.</translation>
    </message>
    <message>
        <source>Overcast</source>
        <translation>Bewölkt</translation>
    </message>
    <message>
        <source>Clear sky</source>
        <translation>Klarer Himmel</translation>
    </message>
    <message>
        <source>The weather is not needed: this dataset has no radiometric correction.</source>
        <translation>Das Wetter wird nicht benötigt: Dieser Datensatz hat keine radiometrische Korrektur.</translation>
    </message>
    <message>
        <source>Turn on radiometric correction under Advanced settings to choose the weather.</source>
        <translation>Schalten Sie unter „Erweiterte Einstellungen“ die radiometrische Korrektur ein, um das Wetter zu wählen.</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Auflösung</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Erweiterte Einstellungen</translation>
    </message>
    <message>
        <source>Full blending</source>
        <translation>Vollständiges Überblenden</translation>
    </message>
    <message>
        <source>Slightly slower, but can improve color transitions and reduce &quot;honeycomb&quot; artifacts in some exceptional cases.</source>
        <translation>Etwas langsamer, kann aber in Ausnahmefällen Farbübergänge verbessern und „Wabenmuster“-Artefakte verringern.</translation>
    </message>
    <message>
        <source>See example on the right.</source>
        <translation>Siehe Beispiel rechts.</translation>
    </message>
    <message>
        <source>Rig relative calibration</source>
        <translation>Relative Kalibrierung des Kamerasystems</translation>
    </message>
    <message>
        <source>Slightly slower, but can reduce &quot;rainbow&quot; artifacts caused by misaligned color bands.</source>
        <translation>Etwas langsamer, kann aber „Regenbogen“-Artefakte durch versetzte Farbbänder verringern.</translation>
    </message>
    <message>
        <source>Radiometric correction</source>
        <translation>Radiometrische Korrektur</translation>
    </message>
    <message>
        <source>GPU acceleration</source>
        <translation>GPU-Beschleunigung</translation>
    </message>
    <message>
        <source>GPU acceleration reduces processing time. Disable if you prefer to use CPU processing only. Available only for RGB datasets.</source>
        <translation>GPU-Beschleunigung verkürzt die Verarbeitungszeit. Deaktivieren Sie sie, wenn Sie nur mit der CPU verarbeiten möchten. Nur für RGB-Datensätze verfügbar.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Anwenden</translation>
    </message>
</context>
<context>
    <name>ProgressBackend</name>
    <message>
        <source>Stop processing</source>
        <translation>Verarbeitung stoppen</translation>
    </message>
    <message>
        <source>%1 | %2%</source>
        <translation>%1 | %2 %</translation>
    </message>
    <message>
        <source>about %1 remaining</source>
        <translation>noch etwa %1</translation>
    </message>
    <message>
        <source>%1 | %2% (%3)</source>
        <translation>%1 | %2 % (%3)</translation>
    </message>
</context>
<context>
    <name>ProgressBar</name>
    <message>
        <source>Creating overviews…</source>
        <translation>Übersichten werden erstellt…</translation>
    </message>
</context>
<context>
    <name>ProjectCard</name>
    <message>
        <source>Boundary area</source>
        <translation>Fläche der Grenze</translation>
    </message>
    <message>
        <source>This project has missing data</source>
        <translation>Diesem Projekt fehlen Daten</translation>
    </message>
</context>
<context>
    <name>ProjectImportService</name>
    <message>
        <source>Importing map…</source>
        <translation>Karte wird importiert…</translation>
    </message>
    <message>
        <source>Importing project…</source>
        <translation>Projekt wird importiert…</translation>
    </message>
</context>
<context>
    <name>ProjectItemModel</name>
    <message>
        <source>Captured %1</source>
        <translation>Aufgenommen am %1</translation>
    </message>
    <message>
        <source>Captured %1 to %2</source>
        <translation>Aufgenommen von %1 bis %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 bis %2</translation>
    </message>
</context>
<context>
    <name>ProjectMapOverlayTools</name>
    <message>
        <source>Compare</source>
        <translation>Vergleichen</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doppelt</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Geteilt</translation>
    </message>
    <message>
        <source>Draw boundary</source>
        <translation>Grenze zeichnen</translation>
    </message>
    <message>
        <source>AI Boundary</source>
        <translation>KI-Grenze</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>Hindernis</translation>
    </message>
    <message>
        <source>AI Obstacle</source>
        <translation>KI-Hindernis</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Anmerkung</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Zählung</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>AI Area</source>
        <translation>KI-Fläche</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Suchen</translation>
    </message>
    <message>
        <source>Search place or coordinates</source>
        <translation>Ort oder Koordinaten suchen</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Straße</translation>
    </message>
</context>
<context>
    <name>ProjectSettingsPage</name>
    <message>
        <source>Project settings</source>
        <translation>Projekteinstellungen</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Beschreibung eingeben</translation>
    </message>
    <message>
        <source>Crop information</source>
        <translation>Kulturangaben</translation>
    </message>
    <message>
        <source>Crop type</source>
        <translation>Kulturart</translation>
    </message>
    <message>
        <source>Crop variety</source>
        <translation>Sorte</translation>
    </message>
    <message>
        <source>Project structure</source>
        <translation>Projektstruktur</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>Farm</source>
        <translation>Betrieb</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>Data handling</source>
        <translation>Datenverwaltung</translation>
    </message>
    <message>
        <source>Export project</source>
        <translation>Projekt exportieren</translation>
    </message>
    <message>
        <source>Export log files</source>
        <translation>Protokolldateien exportieren</translation>
    </message>
    <message>
        <source>To access this project please download and install the latest version of %1.</source>
        <translation>Um dieses Projekt zu öffnen, laden Sie bitte die neueste Version von %1 herunter und installieren Sie sie.</translation>
    </message>
    <message>
        <source>Delete project</source>
        <translation>Projekt löschen</translation>
    </message>
</context>
<context>
    <name>ProjectSummaryPdfPage</name>
    <message>
        <source>Layer name</source>
        <translation>Ebenenname</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Seite</translation>
    </message>
</context>
<context>
    <name>ProjectViewRightSlideOutBoxes</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiken</translation>
    </message>
</context>
<context>
    <name>ProjectViewSidebar</name>
    <message>
        <source>Information</source>
        <translation>Informationen</translation>
    </message>
</context>
<context>
    <name>ProjectViewToolbar</name>
    <message>
        <source>Import</source>
        <translation>Importieren</translation>
    </message>
    <message>
        <source>Indices</source>
        <translation>Indizes</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Maßnahme</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Messen</translation>
    </message>
    <message>
        <source>Measure area</source>
        <translation>Fläche messen</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Edit name &amp; description</source>
        <translation>Name &amp; Beschreibung bearbeiten</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>Projekt schließen</translation>
    </message>
</context>
<context>
    <name>ProjectsExport</name>
    <message>
        <source>Export projects</source>
        <translation>Projekte exportieren</translation>
    </message>
    <message>
        <source>Some selected projects have missing data</source>
        <translation>Einigen ausgewählten Projekten fehlen Daten</translation>
    </message>
    <message>
        <source>Do not export files that are stored in the data storage folder (advanced)</source>
        <translation>Dateien, die im Datenspeicherordner liegen, nicht exportieren (fortgeschritten)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message numerus="yes">
        <source>Export project(s)</source>
        <translation>
            <numerusform>Projekt exportieren</numerusform>
            <numerusform>Projekte exportieren</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectsImport</name>
    <message>
        <source>Import projects</source>
        <translation>Projekte importieren</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message numerus="yes">
        <source>Import project(s)</source>
        <translation>
            <numerusform>Projekt importieren</numerusform>
            <numerusform>Projekte importieren</numerusform>
        </translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Dateien auswählen</translation>
    </message>
</context>
<context>
    <name>ProjectsLearnMoreLink</name>
    <message>
        <source>Learn more</source>
        <translation>Mehr erfahren</translation>
    </message>
</context>
<context>
    <name>ProjectsList</name>
    <message>
        <source>Select projects</source>
        <translation>Projekte auswählen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size on disk</source>
        <translation>Größe auf dem Datenträger</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>(duplicate)</source>
        <translation>(Duplikat)</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Histogram and legend</source>
        <translation>Histogramm und Legende</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>less than %1 GiB</source>
        <translation>weniger als %1 GiB</translation>
    </message>
</context>
<context>
    <name>QmlMisc</name>
    <message>
        <source>Name already exists, please rename</source>
        <translation>Name existiert bereits, bitte umbenennen</translation>
    </message>
    <message>
        <source>Invalid characters, %1 not permitted</source>
        <translation>Ungültige Zeichen, %1 nicht erlaubt</translation>
    </message>
    <message>
        <source>Invalid name</source>
        <translation>Ungültiger Name</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesDialog</name>
    <message>
        <source>Welcome to %1 %2</source>
        <translation>Willkommen bei %1 %2</translation>
    </message>
    <message>
        <source>Do not show this again</source>
        <translation>Nicht mehr anzeigen</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Mehr erfahren</translation>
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
        <translation>Anhang umbenennen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Enter a name for the attachment.</source>
        <translation>Geben Sie einen Namen für den Anhang ein.</translation>
    </message>
</context>
<context>
    <name>RenameProjectDialog</name>
    <message>
        <source>Enter a name for the project.</source>
        <translation>Geben Sie einen Namen für das Projekt ein.</translation>
    </message>
    <message>
        <source>A project name cannot contain any of these characters: /  : * ? &quot; &lt; &gt; |</source>
        <translation>Ein Projektname darf keines dieser Zeichen enthalten: /  : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>Another project already has this name.</source>
        <translation>Ein anderes Projekt hat bereits diesen Namen.</translation>
    </message>
    <message>
        <source>Edit name &amp; description</source>
        <translation>Name &amp; Beschreibung bearbeiten</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Beschreibung eingeben</translation>
    </message>
</context>
<context>
    <name>ReportData</name>
    <message>
        <source>Export PDF report</source>
        <translation>PDF-Bericht exportieren</translation>
    </message>
</context>
<context>
    <name>ReportDataContent</name>
    <message>
        <source>Help shape the future of Vadud Oravurov! Share your feedback here.</source>
        <translation>Gestalten Sie die Zukunft von Vadud Oravurov mit! Geben Sie hier Ihr Feedback.</translation>
    </message>
    <message>
        <source>Note: You can always re-open this report from the index layer for which it was generated.</source>
        <translation>Hinweis: Sie können diesen Bericht jederzeit über die Indexebene, für die er erstellt wurde, wieder öffnen.</translation>
    </message>
</context>
<context>
    <name>ReportDateButton</name>
    <message>
        <source>Select date</source>
        <translation>Datum auswählen</translation>
    </message>
</context>
<context>
    <name>ReportDetailsPage</name>
    <message>
        <source>Customize PDF report</source>
        <translation>PDF-Bericht anpassen</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>(max. 40 characters)</source>
        <translation>(max. 40 Zeichen)</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>(max. 60 characters)</source>
        <translation>(max. 60 Zeichen)</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>E-Mail-Adresse</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Bitte geben Sie eine gültige E-Mail-Adresse ein.</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Telefonnummer</translation>
    </message>
    <message>
        <source>Add logo</source>
        <translation>Logo hinzufügen</translation>
    </message>
    <message>
        <source>Delete logo</source>
        <translation>Logo löschen</translation>
    </message>
    <message>
        <source>Upload your own image to display as the logo in the PDF report. A square image less than 1MB in size is recommended.</source>
        <translation>Laden Sie ein eigenes Bild hoch, das als Logo im PDF-Bericht erscheint. Empfohlen wird ein quadratisches Bild unter 1 MB.</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Bild auswählen</translation>
    </message>
</context>
<context>
    <name>ReportOtherCrop</name>
    <message>
        <source>We are constantly adding more crop types. Please let us know which crop types you require by clicking here.</source>
        <translation>Wir fügen laufend weitere Kulturarten hinzu. Teilen Sie uns mit, welche Kulturarten Sie benötigen, indem Sie hier klicken.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zurück</translation>
    </message>
</context>
<context>
    <name>ReportSettings</name>
    <message>
        <source>Vadud Oravurov leverages advanced AI models to provide estimations on the health and development of your crops. It draws on extensive data such as:</source>
        <translation>Vadud Oravurov nutzt fortschrittliche KI-Modelle, um Schätzungen zu Gesundheit und Entwicklung Ihrer Kulturen zu liefern. Es stützt sich auf umfangreiche Daten wie:</translation>
    </message>
    <message>
        <source>Weather patterns</source>
        <translation>Wettermuster</translation>
    </message>
    <message>
        <source>Soil conditions</source>
        <translation>Bodenverhältnisse</translation>
    </message>
    <message>
        <source>Our own crop growth model</source>
        <translation>Unser eigenes Wachstumsmodell</translation>
    </message>
    <message>
        <source>You&apos;ll receive a customized report that empowers you to make informed decisions for your agricultural practices.</source>
        <translation>Sie erhalten einen individuellen Bericht, mit dem Sie fundierte Entscheidungen für Ihre Bewirtschaftung treffen können.</translation>
    </message>
    <message>
        <source>Crop type on the field</source>
        <translation>Kulturart auf dem Feld</translation>
    </message>
    <message>
        <source>Planting date</source>
        <translation>Aussaattermin</translation>
    </message>
    <message>
        <source>Image acquisition date</source>
        <translation>Aufnahmedatum des Bildes</translation>
    </message>
    <message>
        <source>Image acquisition date (day of drone flight)</source>
        <translation>Aufnahmedatum des Bildes (Tag des Drohnenflugs)</translation>
    </message>
    <message>
        <source>Field was artificially irrigated</source>
        <translation>Feld wurde künstlich bewässert</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
    </message>
</context>
<context>
    <name>ResolutionSettings</name>
    <message>
        <source>Low resolution</source>
        <translation>Niedrige Auflösung</translation>
    </message>
    <message>
        <source>Ground sampling distance</source>
        <translation>Bodenauflösung</translation>
    </message>
    <message>
        <source>Full resolution</source>
        <translation>Volle Auflösung</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dateigröße</translation>
    </message>
    <message>
        <source>Processing time</source>
        <translation>Verarbeitungszeit</translation>
    </message>
    <message>
        <source>Pansharpening</source>
        <translation>Pansharpening</translation>
    </message>
    <message>
        <source>Use panchromatic band to sharpen other channels.</source>
        <translation>Panchromatisches Band zum Schärfen der anderen Kanäle verwenden.</translation>
    </message>
    <message>
        <source>Note: This may lower the accuracy of the radiometric correction.</source>
        <translation>Hinweis: Dies kann die Genauigkeit der radiometrischen Korrektur verringern.</translation>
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
        <translation>Hohe Auflösung (%1)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Neu</translation>
    </message>
</context>
<context>
    <name>RestrictScannedImageTypeDialog</name>
    <message>
        <source>Image type selection</source>
        <translation>Auswahl des Bildtyps</translation>
    </message>
    <message>
        <source>The chosen images are TIFF and JPEG files. Which of them should be processed?</source>
        <translation>Die gewählten Bilder sind TIFF- und JPEG-Dateien. Welche davon sollen verarbeitet werden?</translation>
    </message>
    <message>
        <source>TIFF images</source>
        <translation>TIFF-Bilder</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>JPEG-Bilder</translation>
    </message>
    <message>
        <source>TIFF and JPG images</source>
        <translation>TIFF- und JPG-Bilder</translation>
    </message>
</context>
<context>
    <name>RightTools</name>
    <message>
        <source>Selected days</source>
        <translation>Ausgewählte Tage</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Käufe</translation>
    </message>
</context>
<context>
    <name>SAMHintsOverview</name>
    <message>
        <source>LEFT CLICK</source>
        <translation>LINKSKLICK</translation>
    </message>
    <message>
        <source>RIGHT CLICK</source>
        <translation>RECHTSKLICK</translation>
    </message>
    <message>
        <source>Shape detail</source>
        <translation>Formdetail</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Fein</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>Grob</translation>
    </message>
    <message>
        <source>Add object to selection.</source>
        <translation>Objekt zur Auswahl hinzufügen.</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>TAB</translation>
    </message>
    <message>
        <source>Finish object.</source>
        <translation>Objekt abschließen.</translation>
    </message>
    <message>
        <source>Enlarge current object.</source>
        <translation>Aktuelles Objekt vergrößern.</translation>
    </message>
    <message>
        <source>Select what you do NOT want.</source>
        <translation>Wählen Sie, was Sie NICHT möchten.</translation>
    </message>
    <message>
        <source>(or ⇧ Shift + left click)</source>
        <translation>(oder ⇧ Umschalt + Linksklick)</translation>
    </message>
    <message>
        <source>CTRL + Z</source>
        <translation>STRG + Z</translation>
    </message>
    <message>
        <source>Undo last step.</source>
        <translation>Letzten Schritt rückgängig machen.</translation>
    </message>
    <message>
        <source>Shrink current object.</source>
        <translation>Aktuelles Objekt verkleinern.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Mehr erfahren</translation>
    </message>
</context>
<context>
    <name>SAMOverlay</name>
    <message>
        <source>Low accuracy, wait for higher accuracy</source>
        <translation>Geringe Genauigkeit, auf höhere Genauigkeit warten</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Bereit</translation>
    </message>
</context>
<context>
    <name>SAMService</name>
    <message>
        <source>The AI tools outline shapes with a segmentation model, which is not on this computer and cannot be downloaded: this installation has no model service configured. Copy the model files into %1 to use them.</source>
        <translation>Die KI-Werkzeuge zeichnen Formen mit einem Segmentierungsmodell nach, das sich nicht auf diesem Computer befindet und nicht heruntergeladen werden kann: Für diese Installation ist kein Modelldienst eingerichtet. Kopieren Sie die Modelldateien nach %1, um sie zu verwenden.</translation>
    </message>
    <message>
        <source>AI tools not available</source>
        <translation>KI-Werkzeuge nicht verfügbar</translation>
    </message>
</context>
<context>
    <name>ScanImagesBackend</name>
    <message>
        <source>none</source>
        <translation>keine</translation>
    </message>
    <message>
        <source>camera only</source>
        <translation>nur Kamera</translation>
    </message>
    <message>
        <source>sun sensor</source>
        <translation>Sonnensensor</translation>
    </message>
    <message>
        <source>sun sensor with the sun&apos;s angle (pose from the camera)</source>
        <translation>Sonnensensor mit Sonnenwinkel (Lage aus der Kamera)</translation>
    </message>
    <message>
        <source>sun sensor with the sun&apos;s angle (pose from the IMU)</source>
        <translation>Sonnensensor mit Sonnenwinkel (Lage aus der IMU)</translation>
    </message>
    <message>
        <source>sun sensor&apos;s own illumination model</source>
        <translation>eigenes Beleuchtungsmodell des Sonnensensors</translation>
    </message>
</context>
<context>
    <name>ScanImagesSummary</name>
    <message>
        <source>Import details</source>
        <translation>Importdetails</translation>
    </message>
    <message>
        <source>No images chosen.</source>
        <translation>Keine Bilder gewählt.</translation>
    </message>
    <message>
        <source>Images scanned.</source>
        <translation>Bilder gescannt.</translation>
    </message>
    <message>
        <source>Scanning images…</source>
        <translation>Bilder werden gescannt…</translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation>Aufnahmezeit</translation>
    </message>
    <message>
        <source>Processing options</source>
        <translation>Verarbeitungsoptionen</translation>
    </message>
    <message>
        <source>Start processing</source>
        <translation>Verarbeitung starten</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Dateityp</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Anzahl der Bilder</translation>
    </message>
    <message>
        <source>Storage size</source>
        <translation>Speichergröße</translation>
    </message>
    <message numerus="yes">
        <source>%1, all %n photo(s) scanned</source>
        <translation>
            <numerusform>%1, alle %n Foto gescannt</numerusform>
            <numerusform>%1, alle %n Fotos gescannt</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScanImagesWarningsDialog</name>
    <message>
        <source>Locate the thermal calibration file</source>
        <translation>Thermische Kalibrierdatei suchen</translation>
    </message>
    <message>
        <source>Detected issues in your dataset</source>
        <translation>Probleme in Ihrem Datensatz erkannt</translation>
    </message>
    <message>
        <source>Locate %1…</source>
        <translation>%1 suchen…</translation>
    </message>
    <message>
        <source>Solved: the file was added.</source>
        <translation>Gelöst: Die Datei wurde hinzugefügt.</translation>
    </message>
    <message>
        <source>No issues were found.</source>
        <translation>Es wurden keine Probleme gefunden.</translation>
    </message>
</context>
<context>
    <name>SelectedDates</name>
    <message>
        <source>Orthomosaic and NDVI</source>
        <translation>Orthomosaik und NDVI</translation>
    </message>
    <message>
        <source>Create layers</source>
        <translation>Ebenen erstellen</translation>
    </message>
</context>
<context>
    <name>SessionValidationService</name>
    <message>
        <source>No cloud configured</source>
        <translation>Keine Cloud konfiguriert</translation>
    </message>
    <message>
        <source>This installation has no cloud configured, so this feature is not available.</source>
        <translation>Für diese Installation ist keine Cloud konfiguriert, daher ist diese Funktion nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Einstellungen</translation>
    </message>
    <message>
        <source>App settings</source>
        <translation>Programmeinstellungen</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperial</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrisch</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Sprache</translation>
    </message>
    <message>
        <source>Basemap</source>
        <translation>Grundkarte</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Benutzerdefiniert</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Customize PDF report</source>
        <translation>PDF-Bericht anpassen</translation>
    </message>
    <message>
        <source>Data handling</source>
        <translation>Datenverwaltung</translation>
    </message>
    <message>
        <source>Data storage folder</source>
        <translation>Datenspeicherordner</translation>
    </message>
    <message>
        <source>Camera parameters file</source>
        <translation>Kameraparameterdatei</translation>
    </message>
    <message>
        <source>Export projects</source>
        <translation>Projekte exportieren</translation>
    </message>
    <message>
        <source>Import projects</source>
        <translation>Projekte importieren</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Abmelden</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mehr</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Rechtliches</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Danksagungen</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Dateien auswählen</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
</context>
<context>
    <name>ShareMenu</name>
    <message>
        <source>Share</source>
        <translation>Teilen</translation>
    </message>
    <message>
        <source>Share to cloud</source>
        <translation>In die Cloud teilen</translation>
    </message>
    <message>
        <source>Share to John Deere</source>
        <translation>Mit John Deere teilen</translation>
    </message>
</context>
<context>
    <name>ShareToCloud</name>
    <message>
        <source>Share to cloud</source>
        <translation>In die Cloud teilen</translation>
    </message>
    <message>
        <source>No cloud is configured for this installation, so projects cannot be shared.</source>
        <translation>Für diese Installation ist keine Cloud konfiguriert, daher können Projekte nicht geteilt werden.</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>Keine Internetverbindung.</translation>
    </message>
    <message>
        <source>Surface model (DSM)</source>
        <translation>Oberflächenmodell (DSM)</translation>
    </message>
    <message>
        <source>Index layer</source>
        <translation>Indexebene</translation>
    </message>
    <message>
        <source>Annotations of</source>
        <translation>Anmerkungen von</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Maßstab</translation>
    </message>
    <message>
        <source>Upload size (approx.):</source>
        <translation>Upload-Größe (ca.):</translation>
    </message>
    <message>
        <source>Cloud project name</source>
        <translation>Name des Cloud-Projekts</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>Upload finished</source>
        <translation>Hochladen abgeschlossen</translation>
    </message>
    <message>
        <source>Open in the cloud</source>
        <translation>In der Cloud öffnen</translation>
    </message>
</context>
<context>
    <name>ShareToCloudBackend</name>
    <message>
        <source>Uploading…</source>
        <translation>Wird hochgeladen…</translation>
    </message>
</context>
<context>
    <name>ShareToJohnDeere</name>
    <message>
        <source>Upload to John Deere</source>
        <translation>Zu John Deere hochladen</translation>
    </message>
    <message>
        <source>Upload to</source>
        <translation>Hochladen nach</translation>
    </message>
    <message>
        <source>Disconnect from John Deere</source>
        <translation>Von John Deere trennen</translation>
    </message>
    <message>
        <source>You are not connected yet with the John Deere operation center.</source>
        <translation>Sie sind noch nicht mit dem John Deere Operations Center verbunden.</translation>
    </message>
    <message>
        <source>No John Deere connection is configured for this installation.</source>
        <translation>Für diese Installation ist keine John-Deere-Verbindung konfiguriert.</translation>
    </message>
    <message>
        <source>Something went wrong, please contact the support team.</source>
        <translation>Etwas ist schiefgelaufen, bitte kontaktieren Sie das Support-Team.</translation>
    </message>
    <message>
        <source>Connect with John Deere</source>
        <translation>Mit John Deere verbinden</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Kunde</translation>
    </message>
    <message>
        <source>Farm</source>
        <translation>Betrieb</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Feld</translation>
    </message>
    <message>
        <source>What do you want to upload?</source>
        <translation>Was möchten Sie hochladen?</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Ebene</translation>
    </message>
    <message>
        <source>Prescription map</source>
        <translation>Applikationskarte</translation>
    </message>
    <message>
        <source>The selected organization is not connected</source>
        <translation>Die ausgewählte Organisation ist nicht verbunden</translation>
    </message>
    <message>
        <source>The selected partner organization does not have permission to upload files.</source>
        <translation>Die ausgewählte Partnerorganisation hat keine Berechtigung zum Hochladen von Dateien.</translation>
    </message>
    <message>
        <source>DSM</source>
        <translation>DSM</translation>
    </message>
    <message>
        <source>Type of layer to upload</source>
        <translation>Art der hochzuladenden Ebene</translation>
    </message>
    <message>
        <source>We downsampled the layer to %1% for the upload because the original size is not supported by My John Deere.</source>
        <translation>Wir haben die Ebene für den Upload auf %1% verkleinert, weil die Originalgröße von My John Deere nicht unterstützt wird.</translation>
    </message>
    <message>
        <source>Selected layer</source>
        <translation>Ausgewählte Ebene</translation>
    </message>
    <message>
        <source>Summary name on John Deere</source>
        <translation>Zusammenfassungsname bei John Deere</translation>
    </message>
    <message>
        <source>Layer summary name is empty</source>
        <translation>Zusammenfassungsname der Ebene ist leer</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Beschreibung:</translation>
    </message>
    <message>
        <source>Description too long</source>
        <translation>Beschreibung zu lang</translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation>Aufnahmezeit</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>JJJJ-MM-TT</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Hochladen</translation>
    </message>
    <message>
        <source>Prescription map file name</source>
        <translation>Dateiname der Applikationskarte</translation>
    </message>
    <message>
        <source>Max. 65 charaters</source>
        <translation>Max. 65 Zeichen</translation>
    </message>
    <message>
        <source>Too short. Minimum 5 characters.</source>
        <translation>Zu kurz. Mindestens 5 Zeichen.</translation>
    </message>
    <message>
        <source>Invalid characters, %1 not permitted</source>
        <translation>Ungültige Zeichen, %1 nicht erlaubt</translation>
    </message>
    <message>
        <source>Select operation for upload</source>
        <translation>Maßnahme zum Hochladen auswählen</translation>
    </message>
    <message>
        <source>Some operation layers were excluded because all cells are empty.</source>
        <translation>Einige Maßnahmenebenen wurden ausgeschlossen, weil alle Zellen leer sind.</translation>
    </message>
    <message>
        <source>Prescription rates</source>
        <translation>Ausbringmengen</translation>
    </message>
    <message>
        <source>Note: Changes to rates only apply to this export and are not saved.</source>
        <translation>Hinweis: Änderungen an den Ausbringmengen gelten nur für diesen Export und werden nicht gespeichert.</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Zone %1</translation>
    </message>
    <message>
        <source>Total amount: %1</source>
        <translation>Gesamtmenge: %1</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Zellgröße</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vorschau</translation>
    </message>
    <message>
        <source>All rates are set to zero. Change at least one rate to upload.</source>
        <translation>Alle Ausbringmengen sind null. Ändern Sie mindestens eine Ausbringmenge, um hochzuladen.</translation>
    </message>
    <message>
        <source>John Deere boundary name</source>
        <translation>Grenzname bei John Deere</translation>
    </message>
    <message>
        <source>Max. 100 charaters</source>
        <translation>Max. 100 Zeichen</translation>
    </message>
    <message>
        <source>Boundary name is empty</source>
        <translation>Grenzname ist leer</translation>
    </message>
    <message>
        <source>Boundary name already exists</source>
        <translation>Grenzname existiert bereits</translation>
    </message>
    <message>
        <source>Style of boundary holes</source>
        <translation>Darstellung von Löchern in Grenzen</translation>
    </message>
    <message>
        <source>Keep as hole</source>
        <translation>Als Loch beibehalten</translation>
    </message>
    <message>
        <source>Convert to obstacle</source>
        <translation>In Hindernis umwandeln</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Hindernisse</translation>
    </message>
    <message>
        <source>Obstacle style on John Deere</source>
        <translation>Hindernisdarstellung bei John Deere</translation>
    </message>
    <message>
        <source>Impassable</source>
        <translation>Unpassierbar</translation>
    </message>
    <message>
        <source>Passable</source>
        <translation>Passierbar</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Layer from basemap</source>
        <translation>Ebene aus Grundkarte</translation>
    </message>
    <message>
        <source>Select at least one boundary to define the area for the basemap capture</source>
        <translation>Wählen Sie mindestens eine Grenze, um die Fläche für die Grundkartenaufnahme festzulegen</translation>
    </message>
    <message>
        <source>Add buffer</source>
        <translation>Puffer hinzufügen</translation>
    </message>
    <message>
        <source>Magic tool</source>
        <translation>Magic-Werkzeug</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
    <message>
        <source>Start magic</source>
        <translation>Magic starten</translation>
    </message>
    <message>
        <source>Clean up</source>
        <translation>Bereinigen</translation>
    </message>
    <message>
        <source>Output settings</source>
        <translation>Ausgabeeinstellungen</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Umwandeln</translation>
    </message>
    <message>
        <source>Plant counting</source>
        <translation>Pflanzenzählung</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Start counting</source>
        <translation>Zählung starten</translation>
    </message>
    <message>
        <source>Model key (64 hexadecimal digits)</source>
        <translation>Modellschlüssel (64 Hexadezimalziffern)</translation>
    </message>
    <message>
        <source>Use key</source>
        <translation>Schlüssel verwenden</translation>
    </message>
</context>
<context>
    <name>SidebarCleanUp</name>
    <message>
        <source>Finalize your selection</source>
        <translation>Auswahl abschließen</translation>
    </message>
    <message>
        <source>Reset selection</source>
        <translation>Auswahl zurücksetzen</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pinsel</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hinzufügen</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>Puffer</translation>
    </message>
</context>
<context>
    <name>SidebarCropSelection</name>
    <message>
        <source>Select crop details for this dataset, or choose &quot;Don&apos;t know&quot;. This can help improve the performance of the tool.</source>
        <translation>Wählen Sie Kulturangaben für diesen Datensatz oder „Weiß nicht“. Das kann die Leistung des Werkzeugs verbessern.</translation>
    </message>
    <message>
        <source>Crop type</source>
        <translation>Kulturart</translation>
    </message>
    <message>
        <source>Specify crop type</source>
        <translation>Kulturart angeben</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Kultur</translation>
    </message>
    <message>
        <source>Specify crop</source>
        <translation>Kultur angeben</translation>
    </message>
    <message>
        <source>Growth stage</source>
        <translation>Wachstumsstadium</translation>
    </message>
    <message>
        <source>Specify growth stage</source>
        <translation>Wachstumsstadium angeben</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notizen</translation>
    </message>
    <message>
        <source>E.g. &quot;weeds&quot;, &quot;replanting&quot;</source>
        <translation>Z. B. „Unkraut“, „Nachsaat“</translation>
    </message>
</context>
<context>
    <name>SidebarGridSetup</name>
    <message>
        <source>Define the grid that your selection will be based on</source>
        <translation>Legen Sie das Raster fest, auf dem Ihre Auswahl beruht</translation>
    </message>
    <message>
        <source>Cell size (m)</source>
        <translation>Zellgröße (m)</translation>
    </message>
    <message>
        <source>Smaller cell sizes degrade selection performance. If possible, use a larger cell size or acquire higher-resolution data.</source>
        <translation>Kleinere Zellgrößen verschlechtern die Auswahlleistung. Verwenden Sie nach Möglichkeit eine größere Zellgröße oder Daten mit höherer Auflösung.</translation>
    </message>
    <message>
        <source>Rotation (°)</source>
        <translation>Drehung (°)</translation>
    </message>
    <message>
        <source>Horizontal offset (m)</source>
        <translation>Horizontaler Versatz (m)</translation>
    </message>
    <message>
        <source>Vertical offset (m)</source>
        <translation>Vertikaler Versatz (m)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Zurücksetzen</translation>
    </message>
</context>
<context>
    <name>SidebarLabelSelection</name>
    <message>
        <source>Mark some grid cells you want and some you don&apos;t want selected - the tool will complete the selection for you</source>
        <translation>Markieren Sie einige Rasterzellen, die Sie auswählen möchten, und einige, die Sie nicht möchten – das Werkzeug vervollständigt die Auswahl für Sie</translation>
    </message>
    <message>
        <source>Wanted</source>
        <translation>Gewünscht</translation>
    </message>
    <message>
        <source>Not wanted</source>
        <translation>Nicht gewünscht</translation>
    </message>
    <message>
        <source>Mark at least 3 cells you want</source>
        <translation>Markieren Sie mindestens 3 gewünschte Zellen</translation>
    </message>
    <message>
        <source>Mark at least 3 cells you don&apos;t want</source>
        <translation>Markieren Sie mindestens 3 nicht gewünschte Zellen</translation>
    </message>
    <message>
        <source>Reset marked cells</source>
        <translation>Markierte Zellen zurücksetzen</translation>
    </message>
    <message>
        <source>Mark examples</source>
        <translation>Beispiele markieren</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Zählung</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorieren</translation>
    </message>
    <message>
        <source>Mark at least 3 plants to count</source>
        <translation>Markieren Sie mindestens 3 zu zählende Pflanzen</translation>
    </message>
    <message>
        <source>Mark at least 3 spots to ignore</source>
        <translation>Markieren Sie mindestens 3 zu ignorierende Stellen</translation>
    </message>
    <message>
        <source>Reset marked examples</source>
        <translation>Markierte Beispiele zurücksetzen</translation>
    </message>
    <message>
        <source>Switch between count and ignore</source>
        <translation>Zwischen Zählen und Ignorieren wechseln</translation>
    </message>
    <message>
        <source>Click and drag to move the map</source>
        <translation>Klicken und ziehen, um die Karte zu verschieben</translation>
    </message>
    <message>
        <source>Undo last action</source>
        <translation>Letzte Aktion rückgängig machen</translation>
    </message>
    <message>
        <source>Redo last action</source>
        <translation>Letzte Aktion wiederholen</translation>
    </message>
    <message>
        <source>Random labels</source>
        <translation>Zufällige Markierungen</translation>
    </message>
    <message>
        <source>Mark every plant to count and some spots to ignore. No counting model is available here, so the count is the plants you mark.</source>
        <translation>Markieren Sie jede zu zählende Pflanze und einige zu ignorierende Stellen. Hier ist kein Zählmodell verfügbar, daher ist die Zählung die Zahl der von Ihnen markierten Pflanzen.</translation>
    </message>
    <message>
        <source>Click a plant to circle it at the size placed last, or drag from its centre to its edge to size the circle.</source>
        <translation>Klicken Sie auf eine Pflanze, um sie mit der zuletzt gesetzten Größe einzukreisen, oder ziehen Sie von ihrer Mitte zu ihrem Rand, um die Kreisgröße festzulegen.</translation>
    </message>
</context>
<context>
    <name>SidebarLayerSelection</name>
    <message>
        <source>Select the layer for the magic selection tool</source>
        <translation>Wählen Sie die Ebene für das Magic-Auswahlwerkzeug</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Hindernisse</translation>
    </message>
    <message>
        <source>The selected boundaries are not overlapping the layer.</source>
        <translation>Die ausgewählten Grenzen überlappen die Ebene nicht.</translation>
    </message>
    <message>
        <source>Select the layer for the plant counting tool</source>
        <translation>Wählen Sie die Ebene für das Pflanzenzählwerkzeug</translation>
    </message>
    <message>
        <source>Select at least one boundary to define the area where plants will be counted</source>
        <translation>Wählen Sie mindestens eine Grenze, um die Fläche festzulegen, in der Pflanzen gezählt werden</translation>
    </message>
</context>
<context>
    <name>SidebarSaveResult</name>
    <message>
        <source>Area annotation</source>
        <translation>Flächenanmerkung</translation>
    </message>
    <message>
        <source>Operation layer</source>
        <translation>Maßnahmenebene</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>Hindernis</translation>
    </message>
    <message>
        <source>Annotation name</source>
        <translation>Name der Anmerkung</translation>
    </message>
    <message>
        <source>Operation layer name</source>
        <translation>Name der Maßnahmenebene</translation>
    </message>
    <message>
        <source>Boundary name</source>
        <translation>Name der Grenze</translation>
    </message>
    <message>
        <source>Obstacle name</source>
        <translation>Name des Hindernisses</translation>
    </message>
    <message>
        <source>Choose how you would like to convert your selection</source>
        <translation>Wählen Sie, wie Sie Ihre Auswahl umwandeln möchten</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Umwandeln in</translation>
    </message>
    <message>
        <source>One sub polygon per grid cell</source>
        <translation>Ein Teilpolygon je Rasterzelle</translation>
    </message>
    <message>
        <source>Learn from my data</source>
        <translation>Aus meinen Daten lernen</translation>
    </message>
    <message>
        <source>Choose how you would like to convert your plant count</source>
        <translation>Wählen Sie, wie Sie Ihre Pflanzenzählung umwandeln möchten</translation>
    </message>
    <message>
        <source>Data sharing is not available for this build or account.</source>
        <translation>Datenfreigabe ist für diesen Build oder dieses Konto nicht verfügbar.</translation>
    </message>
    <message>
        <source>%1 will use your marked examples to enhance your future experience with the plant counting tool.</source>
        <translation>%1 nutzt Ihre markierten Beispiele, um Ihre künftige Arbeit mit dem Pflanzenzählwerkzeug zu verbessern.</translation>
    </message>
</context>
<context>
    <name>SidebarSearchTerm</name>
    <message>
        <source>Optionally describe what you want to select; it can help the tool</source>
        <translation>Beschreiben Sie optional, was Sie auswählen möchten; das kann dem Werkzeug helfen</translation>
    </message>
    <message>
        <source>What to select</source>
        <translation>Was ausgewählt werden soll</translation>
    </message>
    <message>
        <source>Enter search term</source>
        <translation>Suchbegriff eingeben</translation>
    </message>
</context>
<context>
    <name>SidebarUnitSelection</name>
    <message>
        <source>Choose the unit for your prescription rates. You can still change it later.</source>
        <translation>Wählen Sie die Einheit für die Ausbringmengen Ihrer Applikationskarte. Sie können sie später noch ändern.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Gewicht</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Stück</translation>
    </message>
</context>
<context>
    <name>StateSidebarBase</name>
    <message>
        <source>Next</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Schritt %1 von %2</translation>
    </message>
</context>
<context>
    <name>StatisticsSummary</name>
    <message>
        <source>Calculating statistics…</source>
        <translation>Statistiken werden berechnet…</translation>
    </message>
    <message>
        <source>Mean ± standard deviation</source>
        <translation>Mittelwert ± Standardabweichung</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
</context>
<context>
    <name>StatisticsTable</name>
    <message>
        <source>Deviation</source>
        <translation>Abweichung</translation>
    </message>
    <message>
        <source>Difference of the mean index of this rate to the mean index of the whole boundary area</source>
        <translation>Differenz des mittleren Index dieser Ausbringmenge zum mittleren Index der gesamten Grenzfläche</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Abdeckung</translation>
    </message>
    <message>
        <source>How much of the total area of the boundary is covered by the cells with this rate</source>
        <translation>Wie viel der Gesamtfläche der Grenze die Zellen mit dieser Ausbringmenge abdecken</translation>
    </message>
</context>
<context>
    <name>StatusMessageService</name>
    <message>
        <source>Area is too large for satellite download</source>
        <translation>Fläche ist zu groß für den Satellitendownload</translation>
    </message>
    <message>
        <source>Make the boundary area smaller to enable usage for satellite imagery download.</source>
        <translation>Verkleinern Sie die Grenzfläche, um sie für den Satellitenbild-Download nutzen zu können.</translation>
    </message>
    <message>
        <source>Dimensions are too large for satellite download</source>
        <translation>Abmessungen sind zu groß für den Satellitendownload</translation>
    </message>
    <message>
        <source>Reduce the width and/or height of the boundary to enable usage for satellite imagery download.</source>
        <translation>Verringern Sie Breite und/oder Höhe der Grenze, um sie für den Satellitenbild-Download nutzen zu können.</translation>
    </message>
    <message>
        <source>Area is too large for basemap layer creation</source>
        <translation>Fläche ist zu groß für die Erstellung einer Grundkartenebene</translation>
    </message>
    <message>
        <source>Make the boundary area smaller to enable basemap layer creation.</source>
        <translation>Verkleinern Sie die Grenzfläche, um eine Grundkartenebene erstellen zu können.</translation>
    </message>
    <message>
        <source>Capture area is too large for basemap layer creation</source>
        <translation>Aufnahmefläche ist zu groß für die Erstellung einer Grundkartenebene</translation>
    </message>
    <message>
        <source>The capture area exceeds the maximum allowed size. Reduce the selected boundaries or disable &apos;Add buffer&apos;.</source>
        <translation>Die Aufnahmefläche überschreitet die zulässige Höchstgröße. Verringern Sie die ausgewählten Grenzen oder deaktivieren Sie „Puffer hinzufügen“.</translation>
    </message>
</context>
<context>
    <name>StorageFolderPage</name>
    <message>
        <source>Data storage folder</source>
        <translation>Datenspeicherordner</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Ordner wählen</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Auswählen</translation>
    </message>
    <message>
        <source>There may not be enough disk space in this folder.</source>
        <translation>In diesem Ordner ist möglicherweise nicht genug Speicherplatz.</translation>
    </message>
    <message>
        <source>Changing your data storage folder will not move existing projects to the new location.</source>
        <translation>Wenn Sie Ihren Datenspeicherordner ändern, werden vorhandene Projekte nicht an den neuen Ort verschoben.</translation>
    </message>
    <message>
        <source>Select the data storage folder</source>
        <translation>Datenspeicherordner auswählen</translation>
    </message>
</context>
<context>
    <name>TOpsAnnotationsPdfPages</name>
    <message>
        <source>Boundaries and obstacles</source>
        <translation>Grenzen und Hindernisse</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message numerus="yes">
        <source>with %n boundary(s)</source>
        <translation>
            <numerusform>mit %n Grenze</numerusform>
            <numerusform>mit %n Grenzen</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tops::entities::TOpsGeotiffGenerator</name>
    <message>
        <source>The operation layer has no raster to place the prescription on.</source>
        <translation>Die Maßnahmenebene hat kein Raster, auf das die Applikationskarte gelegt werden kann.</translation>
    </message>
</context>
<context>
    <name>TOpsOverlays</name>
    <message>
        <source>Hide zone statistics</source>
        <translation>Zonenstatistik ausblenden</translation>
    </message>
    <message>
        <source>Zone statistics</source>
        <translation>Zonenstatistik</translation>
    </message>
</context>
<context>
    <name>TOpsPalette</name>
    <message>
        <source>Fill single cells of the selected rate with surrounding rate</source>
        <translation>Einzelne Zellen der gewählten Ausbringmenge mit der umgebenden Ausbringmenge füllen</translation>
    </message>
    <message>
        <source>Add buffer around cells of the selected rate</source>
        <translation>Puffer um Zellen der gewählten Ausbringmenge hinzufügen</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Alles leeren</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Pinselgröße</translation>
    </message>
    <message>
        <source>Grid colors</source>
        <translation>Rasterfarben</translation>
    </message>
</context>
<context>
    <name>TOpsZonationSettings</name>
    <message>
        <source>Zonation settings</source>
        <translation>Zonierungseinstellungen</translation>
    </message>
    <message>
        <source>The zones appear here once the zonation has been calculated.</source>
        <translation>Die Zonen erscheinen hier, sobald die Zonierung berechnet ist.</translation>
    </message>
    <message>
        <source>Zone distribution</source>
        <translation>Zonenverteilung</translation>
    </message>
    <message>
        <source>Equal intervals</source>
        <translation>Gleiche Intervalle</translation>
    </message>
    <message>
        <source>Quantile</source>
        <translation>Quantile</translation>
    </message>
    <message>
        <source>Manual intervals</source>
        <translation>Manuelle Intervalle</translation>
    </message>
    <message>
        <source>Rate brackets</source>
        <translation>Mengenstufen</translation>
    </message>
    <message>
        <source>Reset all</source>
        <translation>Alles zurücksetzen</translation>
    </message>
    <message>
        <source>Reset to default values</source>
        <translation>Auf Standardwerte zurücksetzen</translation>
    </message>
    <message>
        <source>Create operation layer</source>
        <translation>Maßnahmenebene erstellen</translation>
    </message>
</context>
<context>
    <name>TrimLayers</name>
    <message>
        <source>Trim layers</source>
        <translation>Ebenen zuschneiden</translation>
    </message>
    <message>
        <source>Field boundary</source>
        <translation>Feldgrenze</translation>
    </message>
    <message>
        <source>No boundary</source>
        <translation>Keine Grenze</translation>
    </message>
    <message>
        <source>Select layers to trim</source>
        <translation>Zuzuschneidende Ebenen auswählen</translation>
    </message>
    <message>
        <source>This boundary does not intersect with any layer.</source>
        <translation>Diese Grenze schneidet keine Ebene.</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Zuschneiden</translation>
    </message>
</context>
<context>
    <name>TutorialCards</name>
    <message>
        <source>My first vegetation index map</source>
        <translation>Meine erste Vegetationsindexkarte</translation>
    </message>
    <message>
        <source>Download the example imagery and learn how to create a vegetation index map.</source>
        <translation>Laden Sie die Beispielbilder herunter und lernen Sie, wie Sie eine Vegetationsindexkarte erstellen.</translation>
    </message>
    <message>
        <source>Weeds on fallow detection</source>
        <translation>Unkrauterkennung auf Brache</translation>
    </message>
    <message>
        <source>Detect weeds on fallow (Green on Brown) by using the Targeted Operation zonation feature.</source>
        <translation>Erkennen Sie Unkraut auf Brachflächen (Grün auf Braun) mit der Zonierungsfunktion der gezielten Maßnahmen.</translation>
    </message>
    <message>
        <source>Pasture weeds detection</source>
        <translation>Unkrauterkennung auf Grünland</translation>
    </message>
    <message>
        <source>Detect weeds on pasture (Green on Green) by using the Magic Tool.</source>
        <translation>Erkennen Sie Unkraut auf Grünland (Grün auf Grün) mit dem Magic-Werkzeug.</translation>
    </message>
    <message>
        <source>Ask our support assistant</source>
        <translation>Fragen Sie unseren Support-Assistenten</translation>
    </message>
    <message>
        <source>Our support assistant is trained on all the technical documentation. If it cannot help you, it offers a link to create a support ticket.</source>
        <translation>Unser Support-Assistent ist mit der gesamten technischen Dokumentation trainiert. Wenn er Ihnen nicht helfen kann, bietet er einen Link zum Erstellen eines Support-Tickets an.</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Community</translation>
    </message>
    <message>
        <source>Our user forum is a friendly place for discussion of drones, agriculture and related interests.</source>
        <translation>Unser Benutzerforum ist ein freundlicher Ort für Diskussionen über Drohnen, Landwirtschaft und verwandte Interessen.</translation>
    </message>
    <message>
        <source>Tutorial videos</source>
        <translation>Lernvideos</translation>
    </message>
    <message>
        <source>Explore Tillora with our tutorials, from beginner features to advanced use cases.</source>
        <translation>Entdecken Sie TILLORA mit unseren Tutorials, von Einsteigerfunktionen bis zu fortgeschrittenen Anwendungsfällen.</translation>
    </message>
    <message>
        <source>TILLORA Essentials certification</source>
        <translation>TILLORA-Essentials-Zertifizierung</translation>
    </message>
    <message>
        <source>Take our online course to learn about the full TILLORA workflow, then get certified!</source>
        <translation>Besuchen Sie unseren Online-Kurs, lernen Sie den gesamten TILLORA-Arbeitsablauf kennen und lassen Sie sich zertifizieren!</translation>
    </message>
</context>
<context>
    <name>UnitsPage</name>
    <message>
        <source>Units</source>
        <translation>Einheiten</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrisch</translation>
    </message>
    <message>
        <source>E.g. meter, hectare, liter</source>
        <translation>Z. B. Meter, Hektar, Liter</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperial</translation>
    </message>
    <message>
        <source>E.g. foot, acre, gallon</source>
        <translation>Z. B. Fuß, Acre, Gallone</translation>
    </message>
</context>
<context>
    <name>UserConsentDialog</name>
    <message>
        <source>Learn from my data</source>
        <translation>Aus meinen Daten lernen</translation>
    </message>
    <message>
        <source>This option will send the data of the cells you marked as &quot;wanted&quot; or &quot;not wanted&quot; to a private %1 server so that we can improve this and other tools for you and other users. We will send the following information for the marked cells:</source>
        <translation>Diese Option sendet die Daten der Zellen, die Sie als „gewünscht“ oder „nicht gewünscht“ markiert haben, an einen privaten %1-Server, damit wir dieses und andere Werkzeuge für Sie und andere Nutzer verbessern können. Für die markierten Zellen senden wir folgende Informationen:</translation>
    </message>
    <message>
        <source>Image data</source>
        <translation>Bilddaten</translation>
    </message>
    <message>
        <source>Labeled as &quot;wanted&quot; or &quot;not wanted&quot;</source>
        <translation>Als „gewünscht“ oder „nicht gewünscht“ markiert</translation>
    </message>
    <message>
        <source>Position and shape of the cell on the earth</source>
        <translation>Lage und Form der Zelle auf der Erde</translation>
    </message>
    <message>
        <source>Name of the layer the grid was created on</source>
        <translation>Name der Ebene, auf der das Raster erstellt wurde</translation>
    </message>
    <message>
        <source>Size of the layer (area)</source>
        <translation>Größe der Ebene (Fläche)</translation>
    </message>
    <message>
        <source>Acquisition time of the layer (original image capture time)</source>
        <translation>Aufnahmezeit der Ebene (ursprüngliche Bildaufnahmezeit)</translation>
    </message>
    <message>
        <source>Name of the created result</source>
        <translation>Name des erstellten Ergebnisses</translation>
    </message>
    <message>
        <source>Name of the project</source>
        <translation>Name des Projekts</translation>
    </message>
    <message>
        <source>%1 user account number</source>
        <translation>%1-Benutzerkontonummer</translation>
    </message>
    <message>
        <source>Text entered for &quot;What to select&quot;</source>
        <translation>Unter „Was ausgewählt werden soll“ eingegebener Text</translation>
    </message>
</context>
<context>
    <name>WaterManagementExportMenu</name>
    <message>
        <source>Water management</source>
        <translation>Wassermanagement</translation>
    </message>
    <message>
        <source>XYZ points</source>
        <translation>XYZ-Punkte</translation>
    </message>
    <message>
        <source>Trimble multi-plane</source>
        <translation>Trimble-Multiplane</translation>
    </message>
</context>
<context>
    <name>ZonationService</name>
    <message>
        <source>Preparing grid…</source>
        <translation>Raster wird vorbereitet…</translation>
    </message>
    <message>
        <source>Zonation failed</source>
        <translation>Zonierung fehlgeschlagen</translation>
    </message>
    <message>
        <source>The index values of the grid cells could not be computed.</source>
        <translation>Die Indexwerte der Rasterzellen konnten nicht berechnet werden.</translation>
    </message>
</context>
<context>
    <name>ZonationSetup</name>
    <message>
        <source>Configure how the cells are pre-filled based on the index layer</source>
        <translation>Legen Sie fest, wie die Zellen anhand der Indexebene vorbelegt werden</translation>
    </message>
    <message>
        <source>Number of zones</source>
        <translation>Anzahl der Zonen</translation>
    </message>
    <message>
        <source>Index value of cell</source>
        <translation>Indexwert der Zelle</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Mittelwert</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Max.</translation>
    </message>
    <message>
        <source>Zone detail</source>
        <translation>Zonendetail</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Fein</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>Grob</translation>
    </message>
</context>
<context>
    <name>application::exports::TrimbleMultiPlaneConverter</name>
    <message>
        <source>Start trimble converter…</source>
        <translation>Trimble-Konverter wird gestartet…</translation>
    </message>
</context>
<context>
    <name>basemap_layer::BasemapLayerBackend</name>
    <message>
        <source>Creating layer from basemap…</source>
        <translation>Ebene aus Grundkarte wird erstellt…</translation>
    </message>
</context>
<context>
    <name>commonStrings::ButtonTexts</name>
    <message>
        <source>Cancel</source>
        <translation>Abbrechen</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Wiederholen</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Weiter</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Schließen</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportieren</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Löschen</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Speichern</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Bearbeiten</translation>
    </message>
    <message>
        <source>Center on screen</source>
        <translation>Auf Bildschirm zentrieren</translation>
    </message>
    <message>
        <source>Edit area</source>
        <translation>Fläche bearbeiten</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Alle löschen</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Verwerfen</translation>
    </message>
    <message>
        <source>Import shape</source>
        <translation>Form importieren</translation>
    </message>
    <message>
        <source>Create new</source>
        <translation>Neu erstellen</translation>
    </message>
    <message>
        <source>Create layer</source>
        <translation>Ebene erstellen</translation>
    </message>
    <message>
        <source>Upload to John Deere</source>
        <translation>Zu John Deere hochladen</translation>
    </message>
</context>
<context>
    <name>commonStrings::CompositeLabels</name>
    <message>
        <source>Color band display scheme</source>
        <translation>Darstellungsschema der Farbbänder</translation>
    </message>
    <message>
        <source>Displayed colors</source>
        <translation>Angezeigte Farben</translation>
    </message>
</context>
<context>
    <name>commonStrings::FileDialogTexts</name>
    <message>
        <source>The selected folder may not have sufficient disk space. Data may fail to save unexpectedly. Please ensure you have enough disk space and the necessary write permissions, or choose a different folder.</source>
        <translation>Im ausgewählten Ordner ist möglicherweise nicht genug Speicherplatz. Das Speichern von Daten kann unerwartet fehlschlagen. Bitte stellen Sie ausreichend Speicherplatz und die nötigen Schreibrechte sicher oder wählen Sie einen anderen Ordner.</translation>
    </message>
    <message>
        <source>Geometry files</source>
        <translation>Geometriedateien</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>JPEG-Bilder</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Dateien auswählen</translation>
    </message>
</context>
<context>
    <name>commonStrings::HeaderTexts</name>
    <message>
        <source>Upload to KWARELcloud</source>
        <translation>In KWARELcloud hochladen</translation>
    </message>
    <message>
        <source>Upload to John Deere</source>
        <translation>Zu John Deere hochladen</translation>
    </message>
    <message>
        <source>Upload finished</source>
        <translation>Hochladen abgeschlossen</translation>
    </message>
    <message>
        <source>Water management</source>
        <translation>Wassermanagement</translation>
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
        <translation>Mausklick &amp; Ziehen verschiebt die Karte</translation>
    </message>
    <message>
        <source>Mouse click shows pixel values</source>
        <translation>Mausklick zeigt Pixelwerte</translation>
    </message>
    <message>
        <source>Switch between add and delete</source>
        <translation>Zwischen Hinzufügen und Löschen wechseln</translation>
    </message>
    <message>
        <source>Hide grid and selection</source>
        <translation>Raster und Auswahl ausblenden</translation>
    </message>
</context>
<context>
    <name>commonStrings::KeyboardShortcutLabels</name>
    <message>
        <source>Keys</source>
        <translation>Tasten</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Leertaste</translation>
    </message>
    <message>
        <source>Ctrl</source>
        <translation>Strg</translation>
    </message>
    <message>
        <source>Tab</source>
        <translation>Tab</translation>
    </message>
    <message>
        <source>Shift</source>
        <translation>Umschalt</translation>
    </message>
</context>
<context>
    <name>commonStrings::LayerTypeTexts</name>
    <message>
        <source>Elevation</source>
        <translation>Höhe</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Maßnahme</translation>
    </message>
    <message>
        <source>Orthomosaic</source>
        <translation>Orthomosaik</translation>
    </message>
    <message>
        <source>Visual</source>
        <translation>Visuell</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Basemap layer</source>
        <translation>Grundkartenebene</translation>
    </message>
</context>
<context>
    <name>commonStrings::LinkTexts</name>
    <message>
        <source>Learn more</source>
        <translation>Mehr erfahren</translation>
    </message>
    <message>
        <source>Go to KWARELcloud project</source>
        <translation>Zum KWARELcloud-Projekt</translation>
    </message>
</context>
<context>
    <name>commonStrings::ListLabels</name>
    <message>
        <source>Select layers</source>
        <translation>Ebenen auswählen</translation>
    </message>
    <message>
        <source>Select layer</source>
        <translation>Ebene auswählen</translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation>Quellebene</translation>
    </message>
    <message>
        <source>No boundaries yet</source>
        <translation>Noch keine Grenzen</translation>
    </message>
    <message>
        <source>No obstacles yet</source>
        <translation>Noch keine Hindernisse</translation>
    </message>
    <message>
        <source>No surface model layers yet</source>
        <translation>Noch keine Oberflächenmodellebenen</translation>
    </message>
    <message>
        <source>No eligible layers</source>
        <translation>Keine geeigneten Ebenen</translation>
    </message>
    <message>
        <source>No uploads exist yet.</source>
        <translation>Noch keine Uploads vorhanden.</translation>
    </message>
</context>
<context>
    <name>commonStrings::MiscTexts</name>
    <message>
        <source>Project created in a newer version</source>
        <translation>Projekt in einer neueren Version erstellt</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Ungültig</translation>
    </message>
    <message>
        <source>Upload to</source>
        <translation>Hochladen nach</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Map created in a newer version</source>
        <translation>Karte in einer neueren Version erstellt</translation>
    </message>
    <message>
        <source>Previous uploads to KWARELcloud.</source>
        <translation>Frühere Uploads in KWARELcloud.</translation>
    </message>
    <message>
        <source>Your data has been uploaded to a new KWARELcloud project. Sharing is managed directly on KWARELcloud.</source>
        <translation>Ihre Daten wurden in ein neues KWARELcloud-Projekt hochgeladen. Die Freigabe wird direkt in KWARELcloud verwaltet.</translation>
    </message>
    <message>
        <source>If needed, select obstacles (trees, waterways, poles etc.)</source>
        <translation>Wählen Sie bei Bedarf Hindernisse (Bäume, Gewässer, Masten usw.)</translation>
    </message>
    <message>
        <source>Data sharing is not available when using staging servers, or when using a non-Kwarel account with a non-release build.</source>
        <translation>Datenfreigabe ist nicht verfügbar, wenn Staging-Server verwendet werden oder wenn ein Nicht-Kwarel-Konto mit einem Nicht-Release-Build verwendet wird.</translation>
    </message>
</context>
<context>
    <name>commonStrings::ProgressBarTexts</name>
    <message>
        <source>Exporting…</source>
        <translation>Wird exportiert…</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Wird importiert…</translation>
    </message>
    <message>
        <source>Listing projects…</source>
        <translation>Projekte werden aufgelistet…</translation>
    </message>
    <message>
        <source>Creating overviews…</source>
        <translation>Übersichten werden erstellt…</translation>
    </message>
    <message>
        <source>Trimming…</source>
        <translation>Wird zugeschnitten…</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Wird gesucht…</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Wird geladen…</translation>
    </message>
</context>
<context>
    <name>commonStrings::SatelliteLabels</name>
    <message>
        <source>Contains modified Copernicus Sentinel data (%1) processed by Sentinel Hub</source>
        <translation>Enthält veränderte Copernicus-Sentinel-Daten (%1), verarbeitet von Sentinel Hub</translation>
    </message>
    <message>
        <source>Satellite imagery</source>
        <translation>Satellitenbilder</translation>
    </message>
    <message>
        <source>14 days</source>
        <translation>14 Tage</translation>
    </message>
    <message>
        <source>Please select, import or create a field boundary for which you want to display satellite imagery.</source>
        <translation>Bitte wählen, importieren oder erstellen Sie eine Feldgrenze, für die Sie Satellitenbilder anzeigen möchten.</translation>
    </message>
    <message>
        <source>Cloud coverage</source>
        <translation>Wolkenbedeckung</translation>
    </message>
    <message>
        <source>Older</source>
        <translation>Älter</translation>
    </message>
    <message>
        <source>Newer</source>
        <translation>Neuer</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Kosten</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Guthaben</translation>
    </message>
    <message>
        <source>Refresh balance</source>
        <translation>Guthaben aktualisieren</translation>
    </message>
    <message>
        <source>The MultiPolygon boundary was expanded to include all of its sub-polygons</source>
        <translation>Die MultiPolygon-Grenze wurde so erweitert, dass sie alle ihre Teilpolygone umfasst</translation>
    </message>
    <message numerus="yes">
        <source>%n credit(s)</source>
        <translation>
            <numerusform>%n Guthabenpunkt</numerusform>
            <numerusform>%n Guthabenpunkte</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>commonStrings::SliderLabels</name>
    <message>
        <source>Cell size</source>
        <translation>Zellgröße</translation>
    </message>
</context>
<context>
    <name>commonStrings::SpatialEntityTexts</name>
    <message>
        <source>Annotations</source>
        <translation>Anmerkungen</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Boundaries</source>
        <translation>Grenzen</translation>
    </message>
    <message>
        <source>Boundary</source>
        <translation>Grenze</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Ebenen</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>Markierungen</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>Hindernis</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Hindernisse</translation>
    </message>
</context>
<context>
    <name>commonStrings::ToggleSwitchLabels</name>
    <message>
        <source>Show annotations</source>
        <translation>Anmerkungen anzeigen</translation>
    </message>
    <message>
        <source>Show labels</source>
        <translation>Beschriftungen anzeigen</translation>
    </message>
    <message>
        <source>Hide overlays</source>
        <translation>Überlagerungen ausblenden</translation>
    </message>
    <message>
        <source>Show basemap layer border</source>
        <translation>Rand der Grundkartenebene anzeigen</translation>
    </message>
</context>
<context>
    <name>commonStrings::ValueLabels</name>
    <message>
        <source>Area</source>
        <translation>Fläche</translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation>Aufnahmezeit</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Beschreibung</translation>
    </message>
    <message>
        <source>Mean index</source>
        <translation>Mittlerer Index</translation>
    </message>
    <message>
        <source>Mean height</source>
        <translation>Mittlere Höhe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Name</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Größe</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Erstellt</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Geändert</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Zellgröße</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Länge</translation>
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
        <translation>Zählung</translation>
    </message>
    <message>
        <source>Pixel value</source>
        <translation>Pixelwert</translation>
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
        <translation>Standard</translation>
    </message>
    <message>
        <source>This produces a natural-looking image that closely resembles how the human eye would see the Earth.</source>
        <translation>Dies ergibt ein natürlich wirkendes Bild, das der Sicht des menschlichen Auges auf die Erde sehr nahe kommt.</translation>
    </message>
    <message>
        <source>The Red Edge Composite is designed to highlight vegetation dynamics, especially chlorophyll content and subtle canopy stress, by combining both visible and near-visible bands. By placing Red Edge, NIR, and Green into RGB channels respectively, this composite offers a balanced view of plant health, blending structural and pigment-related signals. The Red Edge band lies between the red and NIR regions, making it highly sensitive to early physiological changes in plants, especially before visible symptoms emerge.</source>
        <translation>Die Red-Edge-Kombination hebt die Vegetationsdynamik hervor, besonders den Chlorophyllgehalt und feinen Stress im Bestand, indem sie sichtbare und nahezu sichtbare Bänder verbindet. Mit Red Edge, NIR und Grün in den RGB-Kanälen bietet diese Kombination eine ausgewogene Sicht auf die Pflanzengesundheit und verbindet strukturelle und pigmentbezogene Signale. Das Red-Edge-Band liegt zwischen dem roten und dem NIR-Bereich und reagiert daher sehr empfindlich auf frühe physiologische Veränderungen der Pflanzen, besonders bevor sichtbare Symptome auftreten.</translation>
    </message>
    <message>
        <source>This composite emphasizes subtle changes in plant physiology—particularly in the early stages of crop stress. By mapping Near-Infrared (NIR), Red Edge (RE), and Red bands to RGB channels respectively, it reveals variations in chlorophyll content and internal leaf structure before visual symptoms appear. Because the Red Edge is sensitive to chlorophyll degradation and NIR captures structural changes in the canopy, this composite is powerful for pre-symptomatic stress detection.</source>
        <translation>Diese Kombination betont feine Veränderungen der Pflanzenphysiologie – besonders in frühen Stadien von Stress im Bestand. Mit Nahinfrarot (NIR), Red Edge (RE) und Rot in den RGB-Kanälen zeigt sie Unterschiede im Chlorophyllgehalt und in der inneren Blattstruktur, bevor sichtbare Symptome auftreten. Da Red Edge empfindlich auf Chlorophyllabbau reagiert und NIR strukturelle Veränderungen des Bestands erfasst, eignet sich diese Kombination gut zur Stresserkennung vor dem Auftreten von Symptomen.</translation>
    </message>
    <message>
        <source>The traditional multispectral (MSP) composite uses Near-Infrared (NIR), Red, and Green bands to create a powerful visualization of vegetation health and biomass. Healthy vegetation reflects strongly in NIR and absorbs red light for photosynthesis. This band configuration exaggerates that contrast, making it easier to spot vital vs. stressed plant areas, even when they look similar in natural color. This composite is widely adopted in remote sensing due to its simplicity and effectiveness in vegetation and land cover assessment.</source>
        <translation>Die klassische Multispektralkombination (MSP) nutzt Nahinfrarot (NIR), Rot und Grün für eine aussagekräftige Darstellung von Vegetationsgesundheit und Biomasse. Gesunde Vegetation reflektiert stark im NIR und absorbiert rotes Licht für die Photosynthese. Diese Bandkonfiguration verstärkt diesen Kontrast, sodass sich vitale und gestresste Pflanzenbereiche leichter unterscheiden lassen, auch wenn sie in Echtfarben ähnlich aussehen. Die Kombination ist in der Fernerkundung wegen ihrer Einfachheit und Wirksamkeit bei der Bewertung von Vegetation und Landbedeckung weit verbreitet.</translation>
    </message>
    <message>
        <source>This composite highlights vegetation vigor and biomass by leveraging the strong reflectance of plants in the near-infrared (NIR) band and their strong absorption in the red band. It makes healthy vegetation stand out clearly and allows for quick visual assessment of plant density, health, and growth stages. Because plants reflect much more NIR than other surfaces, this setup is highly effective in identifying subtle differences in canopy density or coverage.</source>
        <translation>Diese Kombination hebt Vitalität und Biomasse der Vegetation hervor, indem sie die starke Reflexion der Pflanzen im Nahinfrarotband (NIR) und ihre starke Absorption im roten Band nutzt. Gesunde Vegetation tritt deutlich hervor, und Pflanzendichte, Gesundheit und Wachstumsstadien lassen sich schnell visuell beurteilen. Da Pflanzen viel mehr NIR reflektieren als andere Oberflächen, erkennt diese Einstellung feine Unterschiede in Bestandesdichte oder Bedeckung sehr gut.</translation>
    </message>
    <message>
        <source>This composite emphasizes subtle variations in plant health, especially before symptoms are visible in the Red/NIR spectrum. Because Red Edge is highly sensitive to chlorophyll content, it responds well to early-stage stress, nutrient deficiencies, or disease onset.</source>
        <translation>Diese Kombination betont feine Unterschiede der Pflanzengesundheit, besonders bevor Symptome im Rot/NIR-Spektrum sichtbar werden. Da Red Edge sehr empfindlich auf den Chlorophyllgehalt reagiert, spricht sie gut auf frühen Stress, Nährstoffmangel oder beginnende Krankheiten an.</translation>
    </message>
    <message>
        <source>This composite maps Red, Green, and Red Edge bands to RGB channels respectively (Red: Red, Green: Green, Blue: Red Edge). It creates a high-contrast visualization, making it effective for delineating vegetation and other land cover types, especially when standard NIR bands are saturated or for detailed visual inspection.</source>
        <translation>Diese Kombination legt Rot, Grün und Red Edge auf die RGB-Kanäle (Rot: Rot, Grün: Grün, Blau: Red Edge). Sie erzeugt eine kontrastreiche Darstellung und eignet sich zum Abgrenzen von Vegetation und anderen Landbedeckungen, besonders wenn die üblichen NIR-Bänder gesättigt sind, oder für eine detaillierte Sichtprüfung.</translation>
    </message>
    <message>
        <source>This composite combines strong vegetation reflectance (NIR), early stress sensitivity (RE), and visible spectrum (Green). Effective in discriminating crop types from each other or from weeds, especially in row crops.</source>
        <translation>Diese Kombination verbindet die starke Reflexion der Vegetation (NIR), die frühe Stressempfindlichkeit (RE) und das sichtbare Spektrum (Grün). Wirksam beim Unterscheiden von Kulturarten untereinander oder von Unkraut, besonders in Reihenkulturen.</translation>
    </message>
    <message>
        <source>A reverse-style composite, swapping traditional roles to invert the look of vegetation. It&apos;s unconventional, but provides contrast boosts, making subtle vegetation patterns more apparent.</source>
        <translation>Eine umgekehrte Kombination, die die üblichen Rollen vertauscht und das Aussehen der Vegetation umkehrt. Unkonventionell, aber kontrastverstärkend, sodass feine Vegetationsmuster deutlicher werden.</translation>
    </message>
    <message>
        <source>This composite is great for highlighting biomass variability and subtle stress. Works well in areas where you need to detect early signs of plant aging or stress before NDVI shows anything.</source>
        <translation>Diese Kombination eignet sich sehr gut, um Schwankungen der Biomasse und feinen Stress hervorzuheben. Sie funktioniert gut dort, wo Sie frühe Anzeichen von Alterung oder Stress erkennen müssen, bevor der NDVI etwas zeigt.</translation>
    </message>
    <message>
        <source>This composite combines two shortwave-infrared bands with visible blue light to provide detailed information on moisture content, thermal anomalies, and surface composition. Since SWIR-2 (B12) is more sensitive to thermal and moisture variations, and SWIR-1 (B11) detects plant and soil water content, the combination emphasizes dry or burned areas and helps distinguish natural vs. built-up surfaces. The blue band adds surface texture and contrast.</source>
        <translation>Diese Kombination verbindet zwei kurzwellige Infrarotbänder mit sichtbarem blauem Licht und liefert detaillierte Informationen über Feuchtegehalt, thermische Anomalien und Oberflächenbeschaffenheit. Da SWIR-2 (B12) empfindlicher auf thermische und Feuchteschwankungen reagiert und SWIR-1 (B11) den Wassergehalt von Pflanzen und Boden erfasst, betont die Kombination trockene oder verbrannte Flächen und hilft, natürliche von bebauten Oberflächen zu unterscheiden. Das blaue Band ergänzt Oberflächentextur und Kontrast.</translation>
    </message>
    <message>
        <source>This composite—commonly referred to as the Agriculture RGB Composite—leverages the moisture sensitivity of SWIR-1, the chlorophyll reflectance of NIR, and the surface visibility of the blue band to offer a powerful tool for monitoring agricultural conditions.</source>
        <translation>Diese Kombination – allgemein als Landwirtschafts-RGB-Kombination bezeichnet – nutzt die Feuchteempfindlichkeit von SWIR-1, die Chlorophyllreflexion im NIR und die Oberflächensichtbarkeit des blauen Bands und ist damit ein starkes Werkzeug zur Überwachung landwirtschaftlicher Bedingungen.</translation>
    </message>
    <message>
        <source>This composite combines SWIR-2 (Band 12), SWIR-1 (Band 11), and Blue (Band 2), mapped to RGB respectively. It&apos;s highly effective for analyzing thermal features, moisture, burned areas, and geological formations. SWIR bands are sensitive to water content, mineral composition, and thermal radiation, making this composite especially useful for disaster monitoring, land surface characterization, and geological mapping.</source>
        <translation>Diese Kombination verbindet SWIR-2 (Band 12), SWIR-1 (Band 11) und Blau (Band 2), jeweils auf RGB gelegt. Sie eignet sich sehr gut zur Analyse thermischer Merkmale, von Feuchte, Brandflächen und geologischen Formationen. SWIR-Bänder reagieren empfindlich auf Wassergehalt, Mineralzusammensetzung und Wärmestrahlung, was diese Kombination besonders für Katastrophenüberwachung, Charakterisierung der Landoberfläche und geologische Kartierung nützlich macht.</translation>
    </message>
    <message>
        <source>It emphasizes subtle differences in vegetation health and vigor, especially before visible symptoms emerge in the traditional Red-NIR spectrum. The addition of the Red Edge band (B06), which is highly sensitive to chlorophyll content, allows for earlier detection of plant stress.</source>
        <translation>Sie betont feine Unterschiede in Gesundheit und Vitalität der Vegetation, besonders bevor sichtbare Symptome im klassischen Rot-NIR-Spektrum auftreten. Das zusätzliche Red-Edge-Band (B06), das sehr empfindlich auf den Chlorophyllgehalt reagiert, ermöglicht eine frühere Erkennung von Pflanzenstress.</translation>
    </message>
    <message>
        <source>It highlights subtle variations in plant health and canopy structure by leveraging the sensitivity of Red Edge (B05) to chlorophyll and NIR (B08) to cell structure. This makes it ideal for detecting stress early, even before changes are visible in standard vegetation indices like NDVI.</source>
        <translation>Sie hebt feine Unterschiede in Pflanzengesundheit und Bestandesstruktur hervor, indem sie die Empfindlichkeit von Red Edge (B05) für Chlorophyll und von NIR (B08) für die Zellstruktur nutzt. Damit eignet sie sich ideal zur frühen Stresserkennung, noch bevor Veränderungen in üblichen Vegetationsindizes wie dem NDVI sichtbar werden.</translation>
    </message>
    <message>
        <source>This composite highlights vegetation health (from NIR) while also including moisture sensitivity from SWIR. The red band helps distinguish bare soil, and the blend provides a balanced view of both biomass and plant water stress.</source>
        <translation>Diese Kombination zeigt die Vegetationsgesundheit (aus NIR) und zugleich die Feuchteempfindlichkeit aus SWIR. Das rote Band hilft, offenen Boden zu unterscheiden, und die Mischung bietet eine ausgewogene Sicht auf Biomasse und Wasserstress der Pflanzen.</translation>
    </message>
    <message>
        <source>A powerful composite for assessing vegetation moisture, burn scars, and soil dryness. Both SWIR bands (B11 &amp; B12) enhance sensitivity to water content, while NIR captures canopy structure.</source>
        <translation>Eine aussagekräftige Kombination zur Beurteilung von Vegetationsfeuchte, Brandflächen und Bodentrockenheit. Beide SWIR-Bänder (B11 &amp; B12) erhöhen die Empfindlichkeit für den Wassergehalt, während NIR die Bestandesstruktur erfasst.</translation>
    </message>
    <message>
        <source>This composite blends moisture, biomass, and photosynthetic activity in a single view. It&apos;s useful for monitoring crop water stress and plant health variations across large areas.</source>
        <translation>Diese Kombination verbindet Feuchte, Biomasse und Photosyntheseaktivität in einer Ansicht. Sie hilft, Wasserstress und Unterschiede der Pflanzengesundheit über große Flächen zu überwachen.</translation>
    </message>
    <message>
        <source>A qualitative visualization for RGB imagery: maps Red to R, Green to G, and sets Blue = (Red + Green) / 2 to dampen blue and highlight relative yellowness. Useful for scanning chlorosis/senescence gradients; not a biophysical index.</source>
        <translation>Eine qualitative Darstellung für RGB-Bilder: legt Rot auf R, Grün auf G und setzt Blau = (Rot + Grün) / 2, um Blau zu dämpfen und relative Gelbfärbung hervorzuheben. Nützlich zum Absuchen von Chlorose-/Seneszenzverläufen; kein biophysikalischer Index.</translation>
    </message>
    <message>
        <source>A simple rearrangement of RGB where Blue and Green are swapped. This creates enhanced contrast between vegetation and soil, making crop rows and field patterns more distinct. Used for visual enhancement and stylistic mapping.</source>
        <translation>Eine einfache Umordnung von RGB, bei der Blau und Grün vertauscht sind. Das verstärkt den Kontrast zwischen Vegetation und Boden, sodass Pflanzenreihen und Feldmuster deutlicher werden. Für visuelle Verstärkung und gestalterische Kartierung.</translation>
    </message>
    <message>
        <source>An inversion of the traditional RGB (Red: Green, Green: Red, Blue: Blue) that flips color meaning, creating strong contrast between vegetation and soil. This enhances the visibility of crop rows and canopy features for agricultural analysis.</source>
        <translation>Eine Umkehrung des klassischen RGB (Rot: Grün, Grün: Rot, Blau: Blau), die die Farbbedeutung vertauscht und einen starken Kontrast zwischen Vegetation und Boden erzeugt. Das verbessert die Sichtbarkeit von Pflanzenreihen und Bestandesmerkmalen für die landwirtschaftliche Analyse.</translation>
    </message>
    <message>
        <source>Uses the Excess Green Index (ExG) to highlight green vegetation, separating it from soil and man-made surfaces. Good for plant segmentation and weed detection.</source>
        <translation>Nutzt den Excess Green Index (ExG), um grüne Vegetation hervorzuheben und sie von Boden und künstlichen Oberflächen zu trennen. Gut für die Pflanzensegmentierung und Unkrauterkennung.</translation>
    </message>
    <message>
        <source>Simulates traditional color infrared film. It&apos;s the most common false color composite in remote sensing, especially for vegetation.</source>
        <translation>Bildet klassischen Farbinfrarotfilm nach. Die in der Fernerkundung gebräuchlichste Falschfarbenkombination, besonders für Vegetation.</translation>
    </message>
    <message>
        <source>Monitoring plant stress and nutrient variability. Tracking crop growth stages and vegetation density. Zoning fields by vigor or performance. Supporting variable rate application decisions (fertilizer, irrigation).</source>
        <translation>Überwachung von Pflanzenstress und Nährstoffunterschieden. Verfolgen von Wachstumsstadien und Vegetationsdichte. Einteilung von Feldern nach Vitalität oder Ertragsleistung. Unterstützung von Entscheidungen zur teilflächenspezifischen Ausbringung (Dünger, Bewässerung).</translation>
    </message>
    <message>
        <source>Early detection of nutrient deficiencies (e.g., nitrogen). Monitoring chlorophyll breakdown and photosynthetic activity. Distinguishing zones of plant vigor. Detecting disease onset or water stress before visible damage.</source>
        <translation>Früherkennung von Nährstoffmangel (z. B. Stickstoff). Überwachung von Chlorophyllabbau und Photosyntheseaktivität. Unterscheidung von Vitalitätszonen. Erkennung beginnender Krankheiten oder von Wasserstress vor sichtbaren Schäden.</translation>
    </message>
    <message>
        <source>General vegetation analysis. Crop health monitoring. Estimating biomass and canopy density. Land cover classification. Deforestation / reforestation tracking.</source>
        <translation>Allgemeine Vegetationsanalyse. Überwachung der Pflanzengesundheit. Schätzung von Biomasse und Bestandesdichte. Klassifizierung der Landbedeckung. Verfolgen von Entwaldung / Aufforstung.</translation>
    </message>
    <message>
        <source>Vegetation monitoring and biomass estimation. Crop mapping and yield prediction. Differentiating healthy vs. sparse/stressed vegetation. Assessing reforestation or deforestation. Wetland and waterbody detection (water appears dark/black).</source>
        <translation>Vegetationsüberwachung und Biomasseschätzung. Kulturkartierung und Ertragsprognose. Unterscheidung gesunder von lückiger/gestresster Vegetation. Bewertung von Aufforstung oder Entwaldung. Erkennung von Feuchtgebieten und Gewässern (Wasser erscheint dunkel/schwarz).</translation>
    </message>
    <message>
        <source>Early detection of plant stress. Monitoring nitrogen levels or chlorophyll breakdown. Distinguishing crop vigor zones.</source>
        <translation>Früherkennung von Pflanzenstress. Überwachung des Stickstoffgehalts oder des Chlorophyllabbaus. Unterscheidung von Vitalitätszonen.</translation>
    </message>
    <message>
        <source>Excellent for high-contrast delineation of vegetation, bare ground. Useful for identifying crop rows, field boundaries, and water bodies. Provides a distinct visual for vegetation health assessment, particularly in areas where standard NIR saturation is an issue.</source>
        <translation>Hervorragend zur kontrastreichen Abgrenzung von Vegetation und offenem Boden. Nützlich zum Erkennen von Pflanzenreihen, Feldgrenzen und Gewässern. Bietet eine eigene Darstellung zur Beurteilung der Vegetationsgesundheit, besonders wo die übliche NIR-Sättigung ein Problem ist.</translation>
    </message>
    <message>
        <source>Crop vs. weed discrimination (especially for precision spraying). Differentiating field edges, weeds, or bare soil in green crops. Good for vegetation classification or segmentation.</source>
        <translation>Unterscheidung von Kultur und Unkraut (besonders für Präzisionsspritzung). Unterscheidung von Feldrändern, Unkraut oder offenem Boden in grünen Kulturen. Gut für Vegetationsklassifizierung oder -segmentierung.</translation>
    </message>
    <message>
        <source>Highlight canopy structure or variability in high-biomass crops (like maize or forest plantations). Useful when standard composites are visually too uniform.</source>
        <translation>Hebt Bestandesstruktur oder Schwankungen in Kulturen mit hoher Biomasse hervor (wie Mais oder Forstplantagen). Nützlich, wenn übliche Kombinationen optisch zu gleichförmig sind.</translation>
    </message>
    <message>
        <source>Monitoring biomass accumulation. Canopy cover mapping or crop maturity analysis. Effective for time-series comparisons between growth stages.</source>
        <translation>Überwachung des Biomassezuwachses. Kartierung der Bestandesbedeckung oder Analyse der Abreife. Wirksam für Zeitreihenvergleiche zwischen Wachstumsstadien.</translation>
    </message>
    <message>
        <source>Burn scar and fire severity detection. Soil moisture and drought monitoring. Geological mapping. Ice vs. water cloud discrimination. Urban heat island and land cover classification.</source>
        <translation>Erkennung von Brandnarben und Brandschwere. Überwachung von Bodenfeuchte und Dürre. Geologische Kartierung. Unterscheidung von Eis- und Wasserwolken. Städtische Wärmeinseln und Klassifizierung der Landbedeckung.</translation>
    </message>
    <message>
        <source>Monitoring crop health and stress. Estimating plant and soil moisture levels. Detecting burn scars, drought impact, or irrigation issues. Separating vegetation, bare soil, and urban surfaces.</source>
        <translation>Überwachung von Pflanzengesundheit und Stress. Schätzung der Pflanzen- und Bodenfeuchte. Erkennung von Brandnarben, Dürrefolgen oder Bewässerungsproblemen. Trennung von Vegetation, offenem Boden und städtischen Flächen.</translation>
    </message>
    <message>
        <source>Burned area detection: Recently burned vegetation and charred land reflect strongly in B12 and B11, appearing bright. Moisture analysis: Water-rich soils and plants absorb SWIR and appear darker. Snow/ice discrimination: Unlike visible bands, SWIR distinguishes between ice, snow, and clouds. Geological mapping: Different rock and soil types show distinct spectral responses in SWIR, useful for mineral exploration.</source>
        <translation>Erkennung von Brandflächen: Frisch verbrannte Vegetation und verkohlter Boden reflektieren stark in B12 und B11 und erscheinen hell. Feuchteanalyse: Wasserreiche Böden und Pflanzen absorbieren SWIR und erscheinen dunkler. Unterscheidung von Schnee/Eis: Anders als sichtbare Bänder unterscheidet SWIR zwischen Eis, Schnee und Wolken. Geologische Kartierung: Verschiedene Gesteins- und Bodenarten zeigen im SWIR eigene spektrale Antworten, nützlich für die Rohstofferkundung.</translation>
    </message>
    <message>
        <source>Early detection of nutrient deficiencies or disease onset. Monitoring crop vigor and chlorophyll breakdown. Identifying variability within fields for precision agriculture. Supporting vegetation classification in complex landscapes.</source>
        <translation>Früherkennung von Nährstoffmangel oder beginnenden Krankheiten. Überwachung der Vitalität und des Chlorophyllabbaus. Erkennen von Unterschieden innerhalb von Feldern für die Präzisionslandwirtschaft. Unterstützung der Vegetationsklassifizierung in vielfältigen Landschaften.</translation>
    </message>
    <message>
        <source>Early crop stress detection (before it becomes visible in RGB). Chlorophyll sensitivity: helps monitor nitrogen content and plant aging. Precision agriculture: identifying zones of reduced vigor or health. Canopy density and structure analysis.</source>
        <translation>Früherkennung von Stress in Kulturen (bevor er im RGB sichtbar wird). Chlorophyllempfindlichkeit: hilft, Stickstoffgehalt und Pflanzenalterung zu überwachen. Präzisionslandwirtschaft: Erkennen von Zonen verminderter Vitalität oder Gesundheit. Analyse von Bestandesdichte und -struktur.</translation>
    </message>
    <message>
        <source>Crop condition and moisture status. Early drought stress detection. Fire scar detection and land degradation.</source>
        <translation>Zustand und Feuchtestatus der Kulturen. Früherkennung von Trockenstress. Erkennung von Brandnarben und Bodendegradation.</translation>
    </message>
    <message>
        <source>Burn severity mapping. Soil moisture and drought analysis. Fire damage and post-burn vegetation recovery.</source>
        <translation>Kartierung der Brandschwere. Analyse von Bodenfeuchte und Dürre. Brandschäden und Erholung der Vegetation nach dem Brand.</translation>
    </message>
    <message>
        <source>Identifying early vegetation stress or damage. Crop zoning and management. Vegetation type separation.</source>
        <translation>Erkennen von frühem Vegetationsstress oder Schäden. Zonierung und Bewirtschaftung von Kulturen. Trennung von Vegetationsarten.</translation>
    </message>
    <message>
        <source>Quick screening for chlorosis/senescence. Residue vs. canopy separation. Gradient-style stress visualization. Educational/stylistic views.</source>
        <translation>Schnelle Sichtung auf Chlorose/Seneszenz. Trennung von Ernteresten und Bestand. Stressdarstellung als Farbverlauf. Lehr- und Gestaltungsansichten.</translation>
    </message>
    <message>
        <source>Enhanced crop row visibility. Field pattern analysis. Soil vs. vegetation contrast. Agricultural field monitoring.</source>
        <translation>Bessere Sichtbarkeit von Pflanzenreihen. Analyse von Feldmustern. Kontrast von Boden und Vegetation. Überwachung landwirtschaftlicher Felder.</translation>
    </message>
    <message>
        <source>Clear delineation of crop rows. Enhanced visualization of canopy structure and density. Agricultural field mapping and monitoring.</source>
        <translation>Klare Abgrenzung von Pflanzenreihen. Verbesserte Darstellung von Bestandesstruktur und -dichte. Kartierung und Überwachung landwirtschaftlicher Felder.</translation>
    </message>
    <message>
        <source>Weed detection in crops. Vegetation segmentation. Canopy boundary detection.</source>
        <translation>Unkrauterkennung in Kulturen. Vegetationssegmentierung. Erkennung von Bestandesrändern.</translation>
    </message>
    <message>
        <source>Vegetation vigor and biomass monitoring. Forestry and deforestation detection. Crop health overview.</source>
        <translation>Überwachung von Vitalität und Biomasse der Vegetation. Forstwirtschaft und Erkennung von Entwaldung. Überblick über die Pflanzengesundheit.</translation>
    </message>
    <message>
        <source>Healthy vegetation - intensely bright lime green. Soil/ground - purple tones (light lavender to dark purple). Water features - dark purple to deep blue. High contrast between vegetation and other land cover types.</source>
        <translation>Gesunde Vegetation – leuchtend helles Limettengrün. Boden – Violetttöne (hell lavendel bis dunkelviolett). Gewässer – dunkelviolett bis tiefblau. Hoher Kontrast zwischen Vegetation und anderen Landbedeckungen.</translation>
    </message>
    <message>
        <source>Healthy vegetation - intensely bright yellow with granular texture. Stressed areas - subtle variations in yellow intensity or greenish-yellow. Non-vegetated areas - deep saturated blue. High contrast between vegetation and bare areas.</source>
        <translation>Gesunde Vegetation – leuchtend helles Gelb mit körniger Textur. Gestresste Bereiche – feine Unterschiede in der Gelbintensität oder grünlich-gelb. Unbewachsene Bereiche – tief gesättigtes Blau. Hoher Kontrast zwischen Vegetation und kahlen Flächen.</translation>
    </message>
    <message>
        <source>Healthy vegetation appears in bright red or crimson tones. Dry, sparse, or stressed vegetation appears in duller red or yellowish. Urban or built-up areas show as blue-gray or greenish. Water bodies appear very dark or black.</source>
        <translation>Gesunde Vegetation erscheint in hellen Rot- oder Karmintönen. Trockene, lückige oder gestresste Vegetation erscheint matter rot oder gelblich. Städtische oder bebaute Flächen erscheinen blaugrau oder grünlich. Gewässer erscheinen sehr dunkel oder schwarz.</translation>
    </message>
    <message>
        <source>Healthy vegetation - vibrant magenta/pink with granular texture. Background/soil - cyan, magenta. High contrast between vegetation and soil.</source>
        <translation>Gesunde Vegetation – kräftiges Magenta/Pink mit körniger Textur. Hintergrund/Boden – Cyan, Magenta. Hoher Kontrast zwischen Vegetation und Boden.</translation>
    </message>
    <message>
        <source>Healthy vegetation appears bright or distinct in red tones. Stressed areas may appear duller or washed out, especially in green-blue hues.</source>
        <translation>Gesunde Vegetation erscheint hell oder deutlich in Rottönen. Gestresste Bereiche können matter oder verwaschen wirken, besonders in grünblauen Tönen.</translation>
    </message>
    <message>
        <source>Vegetation - intensely bright white to light blue, almost glowing. Soil/ground - distinct yellowish-orange lines. High contrast between vegetation and other land cover types.</source>
        <translation>Vegetation – intensiv leuchtendes Weiß bis Hellblau, fast glühend. Boden – deutliche gelblich-orange Linien. Hoher Kontrast zwischen Vegetation und anderen Landbedeckungen.</translation>
    </message>
    <message>
        <source>Healthy vegetation (trees/shrubs) - vivid yellow/gold. Field crops - vibrant orange to reddish-brown with distinct rows. Non-vegetated areas/soil - dark blue to greenish-blue.</source>
        <translation>Gesunde Vegetation (Bäume/Sträucher) – leuchtendes Gelb/Gold. Ackerkulturen – kräftiges Orange bis Rotbraun mit deutlichen Reihen. Unbewachsene Flächen/Boden – dunkelblau bis grünlich-blau.</translation>
    </message>
    <message>
        <source>Vegetation (trees/dense areas) - vibrant orange/red tones. Field crops - muted reddish-brown with distinct light blue lines. Non-vegetated areas (roads, buildings) - bright cyan/light blue. Shadows - dark, almost black.</source>
        <translation>Vegetation (Bäume/dichte Bereiche) – kräftige Orange-/Rottöne. Ackerkulturen – gedämpftes Rotbraun mit deutlichen hellblauen Linien. Unbewachsene Flächen (Straßen, Gebäude) – helles Cyan/Hellblau. Schatten – dunkel, fast schwarz.</translation>
    </message>
    <message>
        <source>Healthy vegetation - bright yellow-orange tones. Stressed vegetation - greenish or desaturated tones. Soil/paths - purple tones. Water features - dark blue to black. High contrast between healthy and stressed vegetation areas.</source>
        <translation>Gesunde Vegetation – helle gelb-orange Töne. Gestresste Vegetation – grünliche oder entsättigte Töne. Boden/Wege – Violetttöne. Gewässer – dunkelblau bis schwarz. Hoher Kontrast zwischen gesunder und gestresster Vegetation.</translation>
    </message>
    <message>
        <source>Burned/dry areas - bright yellow or white. Vegetated or moist areas - dark green to purple. Urban or rocky surfaces - light blue to magenta. Water bodies - very dark or black.</source>
        <translation>Verbrannte/trockene Flächen – helles Gelb oder Weiß. Bewachsene oder feuchte Flächen – dunkelgrün bis violett. Städtische oder felsige Oberflächen – hellblau bis magenta. Gewässer – sehr dunkel oder schwarz.</translation>
    </message>
    <message>
        <source>Healthy, dense vegetation - Greenish tones. Stressed or dry vegetation - Yellow to brown. Bare soil or urban areas - Bluish to purple. Water bodies - Appear dark due to NIR and SWIR absorption.</source>
        <translation>Gesunde, dichte Vegetation – grünliche Töne. Gestresste oder trockene Vegetation – gelb bis braun. Offener Boden oder städtische Flächen – bläulich bis violett. Gewässer – erscheinen wegen der NIR- und SWIR-Absorption dunkel.</translation>
    </message>
    <message>
        <source>Burn scars and dry soils - appear bright yellow, orange, or pinkish. Vegetation - appears dark (low SWIR reflectance due to moisture). Snow and ice - appear light blue or cyan. Water bodies - appear black or very dark. Urban areas and exposed rock - vary from gray to magenta, depending on composition.</source>
        <translation>Brandnarben und trockene Böden – erscheinen hellgelb, orange oder rosa. Vegetation – erscheint dunkel (geringe SWIR-Reflexion wegen Feuchte). Schnee und Eis – erscheinen hellblau oder cyan. Gewässer – erscheinen schwarz oder sehr dunkel. Städtische Flächen und offenes Gestein – je nach Zusammensetzung grau bis magenta.</translation>
    </message>
    <message>
        <source>Healthy vegetation - appears bright red or pink. Stressed or sparse vegetation - appears dull red or purplish. Bare soil - often shows up as gray or brown. Water bodies - appear dark (low NIR reflectance).</source>
        <translation>Gesunde Vegetation – erscheint hellrot oder rosa. Gestresste oder lückige Vegetation – erscheint mattrot oder violettstichig. Offener Boden – meist grau oder braun. Gewässer – erscheinen dunkel (geringe NIR-Reflexion).</translation>
    </message>
    <message>
        <source>Healthy vegetation - bright red to pink tones. Stressed or senescent plants - dull red or brownish. Bare soil - appears blue-gray or faintly green. Water bodies - appear dark or black due to strong NIR absorption.</source>
        <translation>Gesunde Vegetation – hellrote bis rosa Töne. Gestresste oder abreifende Pflanzen – mattrot oder bräunlich. Offener Boden – blaugrau oder schwach grün. Gewässer – erscheinen wegen starker NIR-Absorption dunkel oder schwarz.</translation>
    </message>
    <message>
        <source>Healthy vegetation - bright red. Dry or bare areas - blue to purple. Moist or dense areas - yellow/green.</source>
        <translation>Gesunde Vegetation – hellrot. Trockene oder kahle Flächen – blau bis violett. Feuchte oder dichte Flächen – gelb/grün.</translation>
    </message>
    <message>
        <source>Moist vegetation - reddish. Burned/dry areas - bright blue or cyan. Dense forest - deep red or dark tones.</source>
        <translation>Feuchte Vegetation – rötlich. Verbrannte/trockene Flächen – hellblau oder cyan. Dichter Wald – tiefrote oder dunkle Töne.</translation>
    </message>
    <message>
        <source>Healthy vegetation - green to yellow-green. Water-stressed areas - orange or brown. Dry soil or built-up - pink, magenta, or blue.</source>
        <translation>Gesunde Vegetation – grün bis gelbgrün. Wassergestresste Flächen – orange oder braun. Trockener Boden oder Bebauung – rosa, magenta oder blau.</translation>
    </message>
    <message>
        <source>Chlorotic/senescent or dry vegetation/residue - bright yellow/gold. Vigorous vegetation - green. Bare soil - tan/gray. Shadows/water - dark.</source>
        <translation>Chlorotische/abreifende oder trockene Vegetation/Erntereste – helles Gelb/Gold. Vitale Vegetation – grün. Offener Boden – hellbraun/grau. Schatten/Wasser – dunkel.</translation>
    </message>
    <message>
        <source>Vegetation - vibrant purple/magenta tones. Soil - brownish-gray. Crop rows - clearly defined. Enhanced contrast between plant and soil areas.</source>
        <translation>Vegetation – kräftige Violett-/Magentatöne. Boden – bräunlich-grau. Pflanzenreihen – klar abgegrenzt. Verstärkter Kontrast zwischen Pflanzen- und Bodenflächen.</translation>
    </message>
    <message>
        <source>Vegetation - vibrant orange/red tones. Soil/ground - dark green to grayish-green. Crop rows - highly distinct due to strong color contrast.</source>
        <translation>Vegetation – kräftige Orange-/Rottöne. Boden – dunkelgrün bis graugrün. Pflanzenreihen – durch starken Farbkontrast sehr deutlich.</translation>
    </message>
    <message>
        <source>Vegetation - vibrant reddish-orange tones. Soil and residue - bluish-gray/cyan. Crop rows - highly distinct with strong contrast.</source>
        <translation>Vegetation – kräftige rötlich-orange Töne. Boden und Erntereste – bläulich-grau/cyan. Pflanzenreihen – sehr deutlich mit starkem Kontrast.</translation>
    </message>
    <message>
        <source>Vegetation - bright white to light blue. Background/soil - deep saturated blue. High contrast between vegetation and ground areas.</source>
        <translation>Vegetation – helles Weiß bis Hellblau. Hintergrund/Boden – tief gesättigtes Blau. Hoher Kontrast zwischen Vegetation und Boden.</translation>
    </message>
</context>
<context>
    <name>didar_adar::utils</name>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel does not exist (%1).</source>
        <translation>Das Magic-Werkzeug kann nicht starten: Die mit --onnxmodel angegebene Modelldatei existiert nicht (%1).</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel is not an enciphered model (.eonnx): %1.</source>
        <translation>Das Magic-Werkzeug kann nicht starten: Die mit --onnxmodel angegebene Modelldatei ist kein verschlüsseltes Modell (.eonnx): %1.</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel cannot be read (%1).</source>
        <translation>Das Magic-Werkzeug kann nicht starten: Die mit --onnxmodel angegebene Modelldatei kann nicht gelesen werden (%1).</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: its network is enciphered and no model key is configured.</source>
        <translation>Das Magic-Werkzeug kann nicht starten: Sein Netz ist verschlüsselt und es ist kein Modellschlüssel konfiguriert.</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the configured model key is not 64 hexadecimal digits.</source>
        <translation>Das Magic-Werkzeug kann nicht starten: Der konfigurierte Modellschlüssel besteht nicht aus 64 Hexadezimalziffern.</translation>
    </message>
    <message>
        <source>A model key is 64 hexadecimal digits (0-9, a-f).</source>
        <translation>Ein Modellschlüssel besteht aus 64 Hexadezimalziffern (0-9, a-f).</translation>
    </message>
    <message>
        <source>Give the 64 hexadecimal digits of the model key below; the key is then kept, enciphered, in the settings.</source>
        <translation>Geben Sie unten die 64 Hexadezimalziffern des Modellschlüssels ein; der Schlüssel wird dann verschlüsselt in den Einstellungen aufbewahrt.</translation>
    </message>
</context>
<context>
    <name>duzuzUvoCropNameStrings</name>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
</context>
<context>
    <name>duzuzUvoCropTypeStrings</name>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
</context>
<context>
    <name>duzuzUvoGrowthStageStrings</name>
    <message>
        <source>Other</source>
        <translation>Andere</translation>
    </message>
</context>
<context>
    <name>duzuzUvoStrings</name>
    <message>
        <source>Select...</source>
        <translation>Auswählen…</translation>
    </message>
    <message>
        <source>Don&apos;t know</source>
        <translation>Weiß nicht</translation>
    </message>
    <message>
        <source>Nut &amp; fruit orchards</source>
        <translation>Nuss- &amp; Obstplantagen</translation>
    </message>
    <message>
        <source>Almonds</source>
        <translation>Mandeln</translation>
    </message>
    <message>
        <source>Apples</source>
        <translation>Äpfel</translation>
    </message>
    <message>
        <source>Avocados</source>
        <translation>Avocados</translation>
    </message>
    <message>
        <source>Citrus</source>
        <translation>Zitrusfrüchte</translation>
    </message>
    <message>
        <source>Hazelnuts</source>
        <translation>Haselnüsse</translation>
    </message>
    <message>
        <source>Olives</source>
        <translation>Oliven</translation>
    </message>
    <message>
        <source>Stone fruit</source>
        <translation>Steinobst</translation>
    </message>
    <message>
        <source>Walnuts</source>
        <translation>Walnüsse</translation>
    </message>
    <message>
        <source>Dormant / sanitation (mummies)</source>
        <translation>Winterruhe / Hygiene (Fruchtmumien)</translation>
    </message>
    <message>
        <source>Popcorn (bud swell)</source>
        <translation>Knospenschwellen (Popcorn)</translation>
    </message>
    <message>
        <source>Bloom (full flower)</source>
        <translation>Blüte (Vollblüte)</translation>
    </message>
    <message>
        <source>Petal fall / jacket</source>
        <translation>Blütenblattfall / Hülle</translation>
    </message>
    <message>
        <source>Fruit development (sizing)</source>
        <translation>Fruchtentwicklung (Größenwachstum)</translation>
    </message>
    <message>
        <source>Hull split (maturation)</source>
        <translation>Hüllenaufbruch (Reife)</translation>
    </message>
    <message>
        <source>Harvest (shaking/ground)</source>
        <translation>Ernte (Schütteln/Boden)</translation>
    </message>
    <message>
        <source>Post-harvest (senescence)</source>
        <translation>Nach der Ernte (Seneszenz)</translation>
    </message>
    <message>
        <source>Dormant (pruning)</source>
        <translation>Winterruhe (Schnitt)</translation>
    </message>
    <message>
        <source>Bud break (green tip)</source>
        <translation>Knospenaufbruch (Grünspitze)</translation>
    </message>
    <message>
        <source>Pink (tight cluster)</source>
        <translation>Rote Knospe (geschlossener Blütenstand)</translation>
    </message>
    <message>
        <source>Bloom (king bloom)</source>
        <translation>Blüte (Königsblüte)</translation>
    </message>
    <message>
        <source>Fruit development (green)</source>
        <translation>Fruchtentwicklung (grün)</translation>
    </message>
    <message>
        <source>Color change (ripening)</source>
        <translation>Farbumschlag (Reife)</translation>
    </message>
    <message>
        <source>Harvest ready</source>
        <translation>Erntereif</translation>
    </message>
    <message>
        <source>Vegetative flush</source>
        <translation>Vegetativer Austrieb</translation>
    </message>
    <message>
        <source>Bloom (panicle)</source>
        <translation>Blüte (Rispe)</translation>
    </message>
    <message>
        <source>Fruit set (pinhead)</source>
        <translation>Fruchtansatz (Stecknadelkopf)</translation>
    </message>
    <message>
        <source>Fruit sizing</source>
        <translation>Fruchtwachstum</translation>
    </message>
    <message>
        <source>Harvest ready (dry matter)</source>
        <translation>Erntereif (Trockenmasse)</translation>
    </message>
    <message>
        <source>Vegetative flush (new growth)</source>
        <translation>Vegetativer Austrieb (Neuzuwachs)</translation>
    </message>
    <message>
        <source>Bloom (white)</source>
        <translation>Blüte (weiß)</translation>
    </message>
    <message>
        <source>Fruitlet fall (june drop)</source>
        <translation>Fruchtfall (Junifall)</translation>
    </message>
    <message>
        <source>Color break (veraison)</source>
        <translation>Farbumschlag (Véraison)</translation>
    </message>
    <message>
        <source>Dormant (catkin presence)</source>
        <translation>Winterruhe (Kätzchen vorhanden)</translation>
    </message>
    <message>
        <source>Catkin elongation (male bloom)</source>
        <translation>Kätzchenstreckung (männliche Blüte)</translation>
    </message>
    <message>
        <source>Leaf out (vegetative)</source>
        <translation>Blattaustrieb (vegetativ)</translation>
    </message>
    <message>
        <source>Nut development (cluster)</source>
        <translation>Nussentwicklung (Büschel)</translation>
    </message>
    <message>
        <source>Maturation (brown husk)</source>
        <translation>Reife (braune Hülle)</translation>
    </message>
    <message>
        <source>Harvest (ground drop)</source>
        <translation>Ernte (Bodenfall)</translation>
    </message>
    <message>
        <source>Vegetative growth</source>
        <translation>Vegetatives Wachstum</translation>
    </message>
    <message>
        <source>Flowering (inflorescence)</source>
        <translation>Blüte (Blütenstand)</translation>
    </message>
    <message>
        <source>Veraison (color change)</source>
        <translation>Véraison (Farbumschlag)</translation>
    </message>
    <message>
        <source>Dormant</source>
        <translation>Winterruhe</translation>
    </message>
    <message>
        <source>Bloom (pink/white)</source>
        <translation>Blüte (rosa/weiß)</translation>
    </message>
    <message>
        <source>Shuck split</source>
        <translation>Aufplatzen der Blütenhülle</translation>
    </message>
    <message>
        <source>Pit hardening</source>
        <translation>Steinhärtung</translation>
    </message>
    <message>
        <source>Final swell (color break)</source>
        <translation>Letztes Fruchtwachstum (Farbumschlag)</translation>
    </message>
    <message>
        <source>Dormant (leaf off)</source>
        <translation>Winterruhe (unbelaubt)</translation>
    </message>
    <message>
        <source>Catkin expansion (male bloom)</source>
        <translation>Kätzchenentfaltung (männliche Blüte)</translation>
    </message>
    <message>
        <source>Leaf out / bloom (female)</source>
        <translation>Blattaustrieb / Blüte (weiblich)</translation>
    </message>
    <message>
        <source>Harvest (shaking)</source>
        <translation>Ernte (Schütteln)</translation>
    </message>
    <message>
        <source>Dormancy / resting phase</source>
        <translation>Ruhephase</translation>
    </message>
    <message>
        <source>Bud break / vegetative flush</source>
        <translation>Knospenaufbruch / vegetativer Austrieb</translation>
    </message>
    <message>
        <source>Flowering (bloom)</source>
        <translation>Blüte</translation>
    </message>
    <message>
        <source>Fruit set (early development)</source>
        <translation>Fruchtansatz (frühe Entwicklung)</translation>
    </message>
    <message>
        <source>Fruit Sizing (filling)</source>
        <translation>Fruchtwachstum (Füllung)</translation>
    </message>
    <message>
        <source>Maturation (ripening)</source>
        <translation>Reife</translation>
    </message>
    <message>
        <source>Post-harvest</source>
        <translation>Nach der Ernte</translation>
    </message>
    <message>
        <source>Row crop</source>
        <translation>Reihenkultur</translation>
    </message>
    <message>
        <source>Cabbage</source>
        <translation>Kohl</translation>
    </message>
    <message>
        <source>Corn</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Cotton</source>
        <translation>Baumwolle</translation>
    </message>
    <message>
        <source>Potatoes</source>
        <translation>Kartoffeln</translation>
    </message>
    <message>
        <source>Pumpkins</source>
        <translation>Kürbisse</translation>
    </message>
    <message>
        <source>Soy</source>
        <translation>Soja</translation>
    </message>
    <message>
        <source>Sugar beet</source>
        <translation>Zuckerrübe</translation>
    </message>
    <message>
        <source>Sugarcane</source>
        <translation>Zuckerrohr</translation>
    </message>
    <message>
        <source>Sunflower</source>
        <translation>Sonnenblume</translation>
    </message>
    <message>
        <source>Tobacco</source>
        <translation>Tabak</translation>
    </message>
    <message>
        <source>Tomatoes</source>
        <translation>Tomaten</translation>
    </message>
    <message>
        <source>Establishment (transplanting)</source>
        <translation>Etablierung (Pflanzung)</translation>
    </message>
    <message>
        <source>Rosette (vegetative expansion)</source>
        <translation>Rosette (vegetative Ausbreitung)</translation>
    </message>
    <message>
        <source>Cupping (head initiation)</source>
        <translation>Kopfbildung beginnt</translation>
    </message>
    <message>
        <source>Head fill (sizing)</source>
        <translation>Kopffüllung (Größenwachstum)</translation>
    </message>
    <message>
        <source>Harvest ready (mature)</source>
        <translation>Erntereif (ausgereift)</translation>
    </message>
    <message>
        <source>Over-mature (splitting)</source>
        <translation>Überreif (Platzen)</translation>
    </message>
    <message>
        <source>Emergence (VE)</source>
        <translation>Auflaufen (VE)</translation>
    </message>
    <message>
        <source>Early vegetative (V1-V3)</source>
        <translation>Frühe vegetative Phase (V1-V3)</translation>
    </message>
    <message>
        <source>Mid-Vegetative (V4-V6)</source>
        <translation>Mittlere vegetative Phase (V4-V6)</translation>
    </message>
    <message>
        <source>Late vegetative / canopy closure (V7 to pre-VT)</source>
        <translation>Späte vegetative Phase / Reihenschluss (V7 bis vor VT)</translation>
    </message>
    <message>
        <source>Tasseling &amp; Silking (VT-R1)</source>
        <translation>Rispenschieben &amp; Narbenfäden (VT-R1)</translation>
    </message>
    <message>
        <source>Grain fill (R2-R5)</source>
        <translation>Kornfüllung (R2-R5)</translation>
    </message>
    <message>
        <source>Maturity / senescence (R6)</source>
        <translation>Reife / Seneszenz (R6)</translation>
    </message>
    <message>
        <source>Establishment (VC-V4)</source>
        <translation>Etablierung (VC-V4)</translation>
    </message>
    <message>
        <source>Vegetative / squaring (V5 to pre-bloom)</source>
        <translation>Vegetativ / Knospenbildung (V5 bis vor der Blüte)</translation>
    </message>
    <message>
        <source>Boll development (cutout)</source>
        <translation>Kapselentwicklung (Wachstumsende)</translation>
    </message>
    <message>
        <source>Open boll (maturation)</source>
        <translation>Offene Kapsel (Reife)</translation>
    </message>
    <message>
        <source>Harvest ready (defoliated)</source>
        <translation>Erntereif (entblättert)</translation>
    </message>
    <message>
        <source>Emergence (stage 1)</source>
        <translation>Auflaufen (Stadium 1)</translation>
    </message>
    <message>
        <source>Vegetative growth (stage 2)</source>
        <translation>Vegetatives Wachstum (Stadium 2)</translation>
    </message>
    <message>
        <source>Canopy closure (stage 3)</source>
        <translation>Reihenschluss (Stadium 3)</translation>
    </message>
    <message>
        <source>Flowering (optional)</source>
        <translation>Blüte (optional)</translation>
    </message>
    <message>
        <source>Canopy maintenance / tuber bulk (stage 4)</source>
        <translation>Bestandeserhalt / Knollenwachstum (Stadium 4)</translation>
    </message>
    <message>
        <source>Senescence (stage 5)</source>
        <translation>Seneszenz (Stadium 5)</translation>
    </message>
    <message>
        <source>Vine kill / desiccation</source>
        <translation>Krautabtötung / Sikkation</translation>
    </message>
    <message>
        <source>Emergence (cotyledon)</source>
        <translation>Auflaufen (Keimblätter)</translation>
    </message>
    <message>
        <source>Establishment (rosette)</source>
        <translation>Etablierung (Rosette)</translation>
    </message>
    <message>
        <source>Vine run (lateral growth)</source>
        <translation>Rankenwachstum (seitlich)</translation>
    </message>
    <message>
        <source>Fruit development (canopy max)</source>
        <translation>Fruchtentwicklung (maximale Blattmasse)</translation>
    </message>
    <message>
        <source>Senescence (canopy die-back)</source>
        <translation>Seneszenz (Absterben des Laubs)</translation>
    </message>
    <message>
        <source>Maturation (color change)</source>
        <translation>Reife (Farbumschlag)</translation>
    </message>
    <message>
        <source>Establishment (VC-V2)</source>
        <translation>Etablierung (VC-V2)</translation>
    </message>
    <message>
        <source>Vegetative growth (V3 to pre-bloom)</source>
        <translation>Vegetatives Wachstum (V3 bis vor der Blüte)</translation>
    </message>
    <message>
        <source>Flowering (R1-R2)</source>
        <translation>Blüte (R1-R2)</translation>
    </message>
    <message>
        <source>Pod development (R3-R6)</source>
        <translation>Hülsenentwicklung (R3-R6)</translation>
    </message>
    <message>
        <source>Maturation / senescence (R7)</source>
        <translation>Reife / Seneszenz (R7)</translation>
    </message>
    <message>
        <source>Harvest ready (R8)</source>
        <translation>Erntereif (R8)</translation>
    </message>
    <message>
        <source>Establishment (seedling)</source>
        <translation>Etablierung (Keimling)</translation>
    </message>
    <message>
        <source>Rapid growth (row cover)</source>
        <translation>Schnelles Wachstum (Reihenschluss)</translation>
    </message>
    <message>
        <source>Canopy closure (V10+)</source>
        <translation>Bestandesschluss (V10+)</translation>
    </message>
    <message>
        <source>Sugar accumulation (maintenance)</source>
        <translation>Zuckereinlagerung (Erhaltung)</translation>
    </message>
    <message>
        <source>Senescence / pre-harvest</source>
        <translation>Seneszenz / vor der Ernte</translation>
    </message>
    <message>
        <source>Harvest (topped)</source>
        <translation>Ernte (geköpft)</translation>
    </message>
    <message>
        <source>Emergence (sprouting)</source>
        <translation>Auflaufen (Austrieb)</translation>
    </message>
    <message>
        <source>Tillering (canopy establishment)</source>
        <translation>Bestockung (Bestandesaufbau)</translation>
    </message>
    <message>
        <source>Grand growth (stem elongation)</source>
        <translation>Hauptwachstum (Halmstreckung)</translation>
    </message>
    <message>
        <source>Flowering (tasseling)</source>
        <translation>Blüte (Fahnenbildung)</translation>
    </message>
    <message>
        <source>Lodging (structural change)</source>
        <translation>Lager (Strukturveränderung)</translation>
    </message>
    <message>
        <source>Harvest ready (burnt/desiccated)</source>
        <translation>Erntereif (abgebrannt/sikkiert)</translation>
    </message>
    <message>
        <source>Establishment (VC-V6)</source>
        <translation>Etablierung (VC-V6)</translation>
    </message>
    <message>
        <source>Vegetative growth (V8 to pre-bud)</source>
        <translation>Vegetatives Wachstum (V8 bis vor der Knospe)</translation>
    </message>
    <message>
        <source>Budding / star stage (R1-R3)</source>
        <translation>Knospe / Sternstadium (R1-R3)</translation>
    </message>
    <message>
        <source>Flowering (R4-R5)</source>
        <translation>Blüte (R4-R5)</translation>
    </message>
    <message>
        <source>Maturation / senescence (R6-R8)</source>
        <translation>Reife / Seneszenz (R6-R8)</translation>
    </message>
    <message>
        <source>Harvest ready (R9)</source>
        <translation>Erntereif (R9)</translation>
    </message>
    <message>
        <source>Transplanting / recovery</source>
        <translation>Pflanzung / Anwachsen</translation>
    </message>
    <message>
        <source>Rosette (early vegetative)</source>
        <translation>Rosette (frühe vegetative Phase)</translation>
    </message>
    <message>
        <source>Rapid growth / canopy fill</source>
        <translation>Schnelles Wachstum / Bestandesschluss</translation>
    </message>
    <message>
        <source>Buttoning (bud formation)</source>
        <translation>Knospenbildung</translation>
    </message>
    <message>
        <source>Flowering (late/missed)</source>
        <translation>Blüte (spät/übersehen)</translation>
    </message>
    <message>
        <source>Topped (post-flower removal)</source>
        <translation>Geköpft (nach Entfernen der Blüte)</translation>
    </message>
    <message>
        <source>Ripening (maturation)</source>
        <translation>Reifung</translation>
    </message>
    <message>
        <source>Harvest (priming/cut)</source>
        <translation>Ernte (Blattpflücke/Schnitt)</translation>
    </message>
    <message>
        <source>Vegetative growth (canopy fill)</source>
        <translation>Vegetatives Wachstum (Bestandesschluss)</translation>
    </message>
    <message>
        <source>Green fruit (development)</source>
        <translation>Grüne Frucht (Entwicklung)</translation>
    </message>
    <message>
        <source>Breaker Stage (color break)</source>
        <translation>Farbumschlag (Breaker-Stadium)</translation>
    </message>
    <message>
        <source>Red ripe (maturation)</source>
        <translation>Rotreif (Reife)</translation>
    </message>
    <message>
        <source>Harvest ready (vine senescence)</source>
        <translation>Erntereif (Absterben der Pflanze)</translation>
    </message>
    <message>
        <source>Canopy closure (vegetative max)</source>
        <translation>Bestandesschluss (vegetatives Maximum)</translation>
    </message>
    <message>
        <source>Flowering / heading</source>
        <translation>Blüte / Ährenschieben</translation>
    </message>
    <message>
        <source>Fruit / grain filling</source>
        <translation>Frucht- / Kornfüllung</translation>
    </message>
    <message>
        <source>Maturation (senescence)</source>
        <translation>Reife (Seneszenz)</translation>
    </message>
    <message>
        <source>Small grains</source>
        <translation>Getreide</translation>
    </message>
    <message>
        <source>Barley</source>
        <translation>Gerste</translation>
    </message>
    <message>
        <source>Oats</source>
        <translation>Hafer</translation>
    </message>
    <message>
        <source>Rice</source>
        <translation>Reis</translation>
    </message>
    <message>
        <source>Rye</source>
        <translation>Roggen</translation>
    </message>
    <message>
        <source>Wheat</source>
        <translation>Weizen</translation>
    </message>
    <message>
        <source>Emergence (seedling)</source>
        <translation>Auflaufen (Keimling)</translation>
    </message>
    <message>
        <source>Tillering (vegetative)</source>
        <translation>Bestockung (vegetativ)</translation>
    </message>
    <message>
        <source>Stem elongation</source>
        <translation>Schossen</translation>
    </message>
    <message>
        <source>Heading (awn peep)</source>
        <translation>Ährenschieben (Grannenspitzen)</translation>
    </message>
    <message>
        <source>Grain fill (upright)</source>
        <translation>Kornfüllung (aufrecht)</translation>
    </message>
    <message>
        <source>Maturation (nodding)</source>
        <translation>Reife (nickend)</translation>
    </message>
    <message>
        <source>Heading (panicle)</source>
        <translation>Rispenschieben</translation>
    </message>
    <message>
        <source>Grain fill (green)</source>
        <translation>Kornfüllung (grün)</translation>
    </message>
    <message>
        <source>Maturation (whitening)</source>
        <translation>Reife (weißlich)</translation>
    </message>
    <message>
        <source>Transplanting / emergence</source>
        <translation>Pflanzung / Auflaufen</translation>
    </message>
    <message>
        <source>Stem elongation (green mass)</source>
        <translation>Schossen (grüne Masse)</translation>
    </message>
    <message>
        <source>Heading (panicle exertion)</source>
        <translation>Rispenschieben (Rispe tritt aus)</translation>
    </message>
    <message>
        <source>Grain fill (drooping)</source>
        <translation>Kornfüllung (hängend)</translation>
    </message>
    <message>
        <source>Maturation (golden)</source>
        <translation>Reife (goldgelb)</translation>
    </message>
    <message>
        <source>Emergence</source>
        <translation>Auflaufen</translation>
    </message>
    <message>
        <source>Tillering</source>
        <translation>Bestockung</translation>
    </message>
    <message>
        <source>Stem elongation (tall)</source>
        <translation>Schossen (hoch)</translation>
    </message>
    <message>
        <source>Heading (blue-green)</source>
        <translation>Ährenschieben (blaugrün)</translation>
    </message>
    <message>
        <source>Flowering (pollen haze)</source>
        <translation>Blüte (Pollenflug)</translation>
    </message>
    <message>
        <source>Maturation</source>
        <translation>Reife</translation>
    </message>
    <message>
        <source>Tillering (canopy expansion)</source>
        <translation>Bestockung (Bestandesausbreitung)</translation>
    </message>
    <message>
        <source>Stem elongation (jointing)</source>
        <translation>Schossen (Knotenbildung)</translation>
    </message>
    <message>
        <source>Heading (spike emergence)</source>
        <translation>Ährenschieben (Ähre tritt aus)</translation>
    </message>
    <message>
        <source>Flowering (anthesis)</source>
        <translation>Blüte (Anthese)</translation>
    </message>
    <message>
        <source>Heading (head emergence)</source>
        <translation>Ährenschieben (Kopf tritt aus)</translation>
    </message>
    <message>
        <source>Grain filling (green)</source>
        <translation>Kornfüllung (grün)</translation>
    </message>
    <message>
        <source>Vineyards &amp; plantations</source>
        <translation>Weinberge &amp; Plantagen</translation>
    </message>
    <message>
        <source>Christmas Trees</source>
        <translation>Weihnachtsbäume</translation>
    </message>
    <message>
        <source>Coffee</source>
        <translation>Kaffee</translation>
    </message>
    <message>
        <source>Grapes</source>
        <translation>Weintrauben</translation>
    </message>
    <message>
        <source>Oil Palms</source>
        <translation>Ölpalmen</translation>
    </message>
    <message>
        <source>Seedling / establishment</source>
        <translation>Jungpflanze / Etablierung</translation>
    </message>
    <message>
        <source>Freshly sheared (shaped)</source>
        <translation>Frisch geschnitten (geformt)</translation>
    </message>
    <message>
        <source>Market ready (harvest)</source>
        <translation>Verkaufsfertig (Ernte)</translation>
    </message>
    <message>
        <source>Stumps (post-harvest)</source>
        <translation>Stümpfe (nach der Ernte)</translation>
    </message>
    <message>
        <source>Dormancy / dry season</source>
        <translation>Ruhephase / Trockenzeit</translation>
    </message>
    <message>
        <source>Flowering (blossom)</source>
        <translation>Blüte (Blütenstand)</translation>
    </message>
    <message>
        <source>Green cherry (fruit fill)</source>
        <translation>Grüne Kirsche (Fruchtfüllung)</translation>
    </message>
    <message>
        <source>Ripening (color change)</source>
        <translation>Reifung (Farbumschlag)</translation>
    </message>
    <message>
        <source>Harvest ready (cherry red)</source>
        <translation>Erntereif (kirschrot)</translation>
    </message>
    <message>
        <source>Post-Harvest (strip picked)</source>
        <translation>Nach der Ernte (abgestreift)</translation>
    </message>
    <message>
        <source>Dormancy (winter pruning)</source>
        <translation>Winterruhe (Winterschnitt)</translation>
    </message>
    <message>
        <source>Bud break / early shoot</source>
        <translation>Knospenaufbruch / früher Trieb</translation>
    </message>
    <message>
        <source>Canopy development (vegetative)</source>
        <translation>Laubwandentwicklung (vegetativ)</translation>
    </message>
    <message>
        <source>Harvest ready (sugar ripeness)</source>
        <translation>Erntereif (Zuckerreife)</translation>
    </message>
    <message>
        <source>Post-harvest (leaf fall)</source>
        <translation>Nach der Ernte (Laubfall)</translation>
    </message>
    <message>
        <source>Immature (0-3 years)</source>
        <translation>Unreif (0–3 Jahre)</translation>
    </message>
    <message>
        <source>Young mature (scouting)</source>
        <translation>Jung ertragsfähig (Kontrolle)</translation>
    </message>
    <message>
        <source>Prime mature (peak yield)</source>
        <translation>Voll ertragsfähig (Spitzenertrag)</translation>
    </message>
    <message>
        <source>Ripening (orange bunch)</source>
        <translation>Reifung (orange Fruchtstände)</translation>
    </message>
    <message>
        <source>Old stand (replanting due)</source>
        <translation>Altbestand (Neupflanzung fällig)</translation>
    </message>
    <message>
        <source>Dormancy / maintenance</source>
        <translation>Ruhephase / Pflege</translation>
    </message>
    <message>
        <source>Bud break / flush</source>
        <translation>Knospenaufbruch / Austrieb</translation>
    </message>
    <message>
        <source>Early vegetative</source>
        <translation>Frühe vegetative Phase</translation>
    </message>
    <message>
        <source>Mid vegetative</source>
        <translation>Mittlere vegetative Phase</translation>
    </message>
    <message>
        <source>Pre-flowering</source>
        <translation>Vor der Blüte</translation>
    </message>
    <message>
        <source>Flowering</source>
        <translation>Blüte</translation>
    </message>
    <message>
        <source>Fruit / boll / tuber set</source>
        <translation>Frucht- / Kapsel- / Knollenansatz</translation>
    </message>
    <message>
        <source>Bulking / fill</source>
        <translation>Massenzuwachs / Füllung</translation>
    </message>
</context>
<context>
    <name>exportAnnotationsPdfPages</name>
    <message>
        <source>Point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punkte</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
</context>
<context>
    <name>exportHelpers</name>
    <message>
        <source>Export finished: the files are in %1</source>
        <translation>Export abgeschlossen: Die Dateien liegen in %1</translation>
    </message>
</context>
<context>
    <name>exportLayersPdf</name>
    <message>
        <source>Attachment to %1</source>
        <translation>Anhang zu %1</translation>
    </message>
</context>
<context>
    <name>ImageLayerPdfPages</name>
    <message>
        <source>Orthomosaic</source>
        <translation>Orthomosaik</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Surface model</source>
        <translation>Oberflächenmodell</translation>
    </message>
    <message>
        <source>Layer details</source>
        <translation>Ebenendetails</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Mitte</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Bänder</translation>
    </message>
    <message>
        <source>Visualization</source>
        <translation>Darstellung</translation>
    </message>
    <message>
        <source>Visualization settings</source>
        <translation>Darstellungseinstellungen</translation>
    </message>
    <message>
        <source>Histogram equalization</source>
        <translation>Histogrammausgleich</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ein</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Aus</translation>
    </message>
    <message>
        <source>Selected minimum value</source>
        <translation>Gewählter Minimalwert</translation>
    </message>
    <message>
        <source>Selected maximum value</source>
        <translation>Gewählter Maximalwert</translation>
    </message>
    <message>
        <source>Values out of range</source>
        <translation>Werte außerhalb des Bereichs</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Deckend</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiken</translation>
    </message>
    <message>
        <source>Layer area</source>
        <translation>Fläche der Ebene</translation>
    </message>
    <message>
        <source>Height SD</source>
        <translation>Höhe SA</translation>
    </message>
    <message>
        <source>Mean height (visible)</source>
        <translation>Mittlere Höhe (sichtbar)</translation>
    </message>
    <message>
        <source>Height SD (visible)</source>
        <translation>Höhe SA (sichtbar)</translation>
    </message>
    <message>
        <source>Index SD</source>
        <translation>Index SA</translation>
    </message>
    <message>
        <source>Mean index (visible)</source>
        <translation>Mittlerer Index (sichtbar)</translation>
    </message>
    <message>
        <source>Index SD (visible)</source>
        <translation>Index SA (sichtbar)</translation>
    </message>
</context>
<context>
    <name>TOpsLayerPdfPages</name>
    <message>
        <source>Targeted operation and prescription</source>
        <translation>Gezielte Maßnahme und Applikationskarte</translation>
    </message>
    <message>
        <source>Prescription table</source>
        <translation>Tabelle der Applikationskarte</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Ausbringmenge</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Menge</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Abweichung</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Abdeckung</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Gesamt:</translation>
    </message>
    <message>
        <source>Applied area</source>
        <translation>Behandelte Fläche</translation>
    </message>
    <message>
        <source>Mean rate (applied area)</source>
        <translation>Mittlere Ausbringmenge (behandelte Fläche)</translation>
    </message>
</context>
<context>
    <name>exportUI::utils::ExportPathResolver</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Der Ordner %1 existiert nicht.</translation>
    </message>
    <message>
        <source>%1 is a folder: type a file name.</source>
        <translation>%1 ist ein Ordner: Geben Sie einen Dateinamen ein.</translation>
    </message>
    <message>
        <source>A file name cannot start with a dot.</source>
        <translation>Ein Dateiname darf nicht mit einem Punkt beginnen.</translation>
    </message>
    <message>
        <source>Type a name for the new folder.</source>
        <translation>Geben Sie einen Namen für den neuen Ordner ein.</translation>
    </message>
    <message>
        <source>A folder name cannot hold / or \ or be . or ..</source>
        <translation>Ein Ordnername darf weder / noch \ enthalten und nicht . oder .. sein</translation>
    </message>
    <message>
        <source>%1 is a file.</source>
        <translation>%1 ist eine Datei.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Der Ordner %1 konnte nicht erstellt werden.</translation>
    </message>
</context>
<context>
    <name>exports::SnapshotLabelSizeModel</name>
    <message>
        <source>Small (%1 px high)</source>
        <translation>Klein (%1 px hoch)</translation>
    </message>
    <message>
        <source>Large (%1 px high)</source>
        <translation>Groß (%1 px hoch)</translation>
    </message>
    <message>
        <source>Very large (%1 px high)</source>
        <translation>Sehr groß (%1 px hoch)</translation>
    </message>
</context>
<context>
    <name>fileService</name>
    <message>
        <source>Failed to delete file &apos;%1&apos;.</source>
        <translation>Datei &apos;%1&apos; konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Failed to delete directory &apos;%1&apos;.</source>
        <translation>Verzeichnis &apos;%1&apos; konnte nicht gelöscht werden.</translation>
    </message>
    <message>
        <source>Failed to copy directory &apos;%1&apos;.</source>
        <translation>Verzeichnis &apos;%1&apos; konnte nicht kopiert werden.</translation>
    </message>
    <message>
        <source>Failed to copy file &apos;%1&apos;.</source>
        <translation>Datei &apos;%1&apos; konnte nicht kopiert werden.</translation>
    </message>
    <message>
        <source>Failed to copy as file &apos;%1&apos; already exists.</source>
        <translation>Kopieren fehlgeschlagen, da die Datei &apos;%1&apos; bereits existiert.</translation>
    </message>
    <message>
        <source>Failed to write file &apos;%1&apos;.</source>
        <translation>Datei &apos;%1&apos; konnte nicht geschrieben werden.</translation>
    </message>
    <message>
        <source>Cannot open file &apos;%1&apos;.</source>
        <translation>Datei &apos;%1&apos; kann nicht geöffnet werden.</translation>
    </message>
    <message>
        <source>Failed to read file &apos;%1&apos;.</source>
        <translation>Datei &apos;%1&apos; konnte nicht gelesen werden.</translation>
    </message>
</context>
<context>
    <name>helpers</name>
    <message>
        <source>Surface model</source>
        <translation>Oberflächenmodell</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importiert</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Verarbeitet</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Unbekannt</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>etwa %1</translation>
    </message>
</context>
<context>
    <name>helpers::colormode</name>
    <message>
        <source>Grayscale</source>
        <translation>Graustufen</translation>
    </message>
    <message>
        <source>Red-Green</source>
        <translation>Rot-Grün</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>Glühen</translation>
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
        <translation>Informationen nicht verfügbar</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Dauer</translation>
    </message>
    <message numerus="yes">
        <source>%n sec(s)</source>
        <translation>
            <numerusform>%n Sek.</numerusform>
            <numerusform>%n Sek.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n Std.</numerusform>
            <numerusform>%n Std.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min(s)</source>
        <translation>
            <numerusform>%n Min.</numerusform>
            <numerusform>%n Min.</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kwsatellite::models::OrdersModel</name>
    <message>
        <source>Order creation failed.</source>
        <translation>Erstellen der Bestellung fehlgeschlagen.</translation>
    </message>
    <message>
        <source>Order is initiated.</source>
        <translation>Bestellung ist eingeleitet.</translation>
    </message>
    <message>
        <source>Download to create layer &quot;%1&quot;.</source>
        <translation>Herunterladen, um die Ebene „%1“ zu erstellen.</translation>
    </message>
    <message>
        <source>Layer &quot;%1&quot; was created.</source>
        <translation>Ebene „%1“ wurde erstellt.</translation>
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
        <translation>%1 NDVI: %2 Wolkenbedeckung: %3%</translation>
    </message>
</context>
<context>
    <name>myjohndeere::entities::UploadLayer</name>
    <message>
        <source>No layer selected</source>
        <translation>Keine Ebene ausgewählt</translation>
    </message>
    <message>
        <source>Uploaded from Tillora.</source>
        <translation>Aus Tillora hochgeladen.</translation>
    </message>
</context>
<context>
    <name>myjohndeere::services::ItemUploadManager</name>
    <message>
        <source>Uploading…</source>
        <translation>Wird hochgeladen…</translation>
    </message>
    <message>
        <source>Stop uploading</source>
        <translation>Hochladen stoppen</translation>
    </message>
</context>
<context>
    <name>notificationWindowButtons</name>
    <message>
        <source>No</source>
        <translation>Nein</translation>
    </message>
    <message>
        <source>Yes to all</source>
        <translation>Ja für alle</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ja</translation>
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
        <translation>Unbenannte Karte %1</translation>
    </message>
    <message>
        <source>Unnamed project %1</source>
        <translation>Unbenanntes Projekt %1</translation>
    </message>
    <message>
        <source>Loading project…</source>
        <translation>Projekt wird geladen…</translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOBackend</name>
    <message>
        <source>Import errors</source>
        <translation>Importfehler</translation>
    </message>
    <message>
        <source>The following projects encountered errors during import</source>
        <translation>Bei folgenden Projekten sind beim Import Fehler aufgetreten</translation>
    </message>
    <message>
        <source>The following project files encountered errors during import</source>
        <translation>Bei folgenden Projektdateien sind beim Import Fehler aufgetreten</translation>
    </message>
    <message>
        <source>Stop exporting</source>
        <translation>Exportieren stoppen</translation>
    </message>
    <message>
        <source>Stop importing</source>
        <translation>Importieren stoppen</translation>
    </message>
    <message>
        <source>Export finished</source>
        <translation>Export abgeschlossen</translation>
    </message>
    <message>
        <source>Export errors</source>
        <translation>Exportfehler</translation>
    </message>
    <message>
        <source>The following projects encountered errors during export</source>
        <translation>Bei folgenden Projekten sind beim Export Fehler aufgetreten</translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOController</name>
    <message>
        <source>No projects selected</source>
        <translation>Keine Projekte ausgewählt</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n project(s) selected. Storage space required: ~%3</source>
        <translation>
            <numerusform>%1 von %n Projekt ausgewählt. Benötigter Speicherplatz: ~%3</numerusform>
            <numerusform>%1 von %n Projekten ausgewählt. Benötigter Speicherplatz: ~%3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOControllerBase</name>
    <message>
        <source>Storage space available: %1</source>
        <translation>Verfügbarer Speicherplatz: %1</translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOModel</name>
    <message>
        <source>Any</source>
        <translation>Beliebig</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nicht festgelegt</translation>
    </message>
</context>
<context>
    <name>style::annotation::Annotation</name>
    <message>
        <source>Yellow</source>
        <translation>Gelb</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blau</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Türkis</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rot</translation>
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
        <translation>Neongrün</translation>
    </message>
    <message>
        <source>Bright green</source>
        <translation>Hellgrün</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::BasemapLayerController</name>
    <message>
        <source>No street basemap is configured</source>
        <translation>Keine Straßen-Grundkarte konfiguriert</translation>
    </message>
    <message>
        <source>No satellite basemap is configured</source>
        <translation>Keine Satelliten-Grundkarte konfiguriert</translation>
    </message>
    <message>
        <source>%1: set %2 under [Deployment] in the settings file, or a custom basemap under Settings, Basemap.</source>
        <translation>%1: Setzen Sie %2 unter [Deployment] in der Einstellungsdatei oder eine eigene Grundkarte unter Einstellungen, Grundkarte.</translation>
    </message>
    <message>
        <source>The map shows no basemap to make a layer from: choose Satellite or Street under the map.</source>
        <translation>Die Karte zeigt keine Grundkarte, aus der eine Ebene erstellt werden kann: Wählen Sie unter der Karte Satellit oder Straße.</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellit</translation>
    </message>
    <message>
        <source>map</source>
        <translation>Karte</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Straße</translation>
    </message>
    <message>
        <source>Basemap layer</source>
        <translation>Grundkartenebene</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::DashboardController</name>
    <message>
        <source>All projects</source>
        <translation>Alle Projekte</translation>
    </message>
    <message>
        <source>Farms</source>
        <translation>Betriebe</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Kunden</translation>
    </message>
    <message>
        <source>Organizations</source>
        <translation>Organisationen</translation>
    </message>
    <message>
        <source>Crop types</source>
        <translation>Kulturarten</translation>
    </message>
    <message>
        <source>Crop varieties</source>
        <translation>Sorten</translation>
    </message>
    <message>
        <source>Sort by modification date</source>
        <translation>Nach Änderungsdatum sortieren</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>Nach Name sortieren</translation>
    </message>
    <message>
        <source>(reversed)</source>
        <translation>(umgekehrt)</translation>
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
        <translation>Hohe Auflösung (%1)</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::DuzuzUvoCropSelectionController</name>
    <message>
        <source>Select...</source>
        <translation>Auswählen…</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ExportTrimbleController</name>
    <message>
        <source>Point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Getting intersecting items…</source>
        <translation>Überschneidende Elemente werden ermittelt…</translation>
    </message>
    <message>
        <source>Prepare selected items…</source>
        <translation>Ausgewählte Elemente werden vorbereitet…</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ImportImagesController</name>
    <message>
        <source>TIFF images</source>
        <translation>TIFF-Bilder</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>JPEG-Bilder</translation>
    </message>
    <message>
        <source>TIFF and JPG images</source>
        <translation>TIFF- und JPG-Bilder</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>TIFF-Bild</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ProcessingOptionsController</name>
    <message>
        <source>about %1</source>
        <translation>etwa %1</translation>
    </message>
    <message>
        <source>unlimited</source>
        <translation>unbegrenzt</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::SatelliteController</name>
    <message>
        <source>No cloud is configured, so satellite imagery cannot be searched or bought here: set AccountHost under [Deployment] in the settings file, then sign in.</source>
        <translation>Es ist keine Cloud konfiguriert, daher können hier keine Satellitenbilder gesucht oder gekauft werden: Setzen Sie AccountHost unter [Deployment] in der Einstellungsdatei und melden Sie sich dann an.</translation>
    </message>
    <message>
        <source>Compute convex hull and buffer…</source>
        <translation>Konvexe Hülle und Puffer werden berechnet…</translation>
    </message>
    <message>
        <source>Compute convex hull…</source>
        <translation>Konvexe Hülle wird berechnet…</translation>
    </message>
    <message>
        <source>Generate buffer…</source>
        <translation>Puffer wird erstellt…</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ShareToCloudController</name>
    <message>
        <source>None</source>
        <translation>Keine</translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one hole. Holes are currently not supported by KWARELcloud and will be removed during upload.</source>
        <translation>
            <numerusform>Die ausgewählte Anmerkung enthält mindestens ein Loch. Löcher werden von KWARELcloud derzeit nicht unterstützt und beim Hochladen entfernt.</numerusform>
            <numerusform>Die ausgewählten Anmerkungen enthalten mindestens ein Loch. Löcher werden von KWARELcloud derzeit nicht unterstützt und beim Hochladen entfernt.</numerusform>
        </translation>
    </message>
    <message>
        <source>At least one annotation was excluded because polygons with more than 1000 vertices are not yet supported by KWARELcloud.</source>
        <translation>Mindestens eine Anmerkung wurde ausgeschlossen, weil Polygone mit mehr als 1000 Eckpunkten von KWARELcloud noch nicht unterstützt werden.</translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one MultiShape. MultiShape annotations are not yet supported by KWARELcloud and will be split into single shapes during upload.</source>
        <translation>
            <numerusform>Die ausgewählte Anmerkung enthält mindestens eine MultiShape. MultiShape-Anmerkungen werden von KWARELcloud noch nicht unterstützt und beim Hochladen in Einzelformen aufgeteilt.</numerusform>
            <numerusform>Die ausgewählten Anmerkungen enthalten mindestens eine MultiShape. MultiShape-Anmerkungen werden von KWARELcloud noch nicht unterstützt und beim Hochladen in Einzelformen aufgeteilt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one MultiShape with attachments. Attachments will only be applied to one of the resulting single shapes.</source>
        <translation>
            <numerusform>Die ausgewählte Anmerkung enthält mindestens eine MultiShape mit Anhängen. Anhänge werden nur einer der entstehenden Einzelformen zugeordnet.</numerusform>
            <numerusform>Die ausgewählten Anmerkungen enthalten mindestens eine MultiShape mit Anhängen. Anhänge werden nur einer der entstehenden Einzelformen zugeordnet.</numerusform>
        </translation>
    </message>
    <message>
        <source>KWARELcloud does not support multiple image attachments per annotation. Only the first image will be uploaded for one or more annotations.</source>
        <translation>KWARELcloud unterstützt nicht mehrere Bildanhänge je Anmerkung. Bei einer oder mehreren Anmerkungen wird nur das erste Bild hochgeladen.</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::SnapshotController</name>
    <message>
        <source>about %1</source>
        <translation>etwa %1</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::VadudOravurovOtherCropController</name>
    <message>
        <source>Sorry, currently the only supported crop types are:</source>
        <translation>Leider werden derzeit nur folgende Kulturarten unterstützt:</translation>
    </message>
</context>
<context>
    <name>tops::entities::EAVisionGenerator</name>
    <message>
        <source>This export needs exactly one field boundary.</source>
        <translation>Dieser Export benötigt genau eine Feldgrenze.</translation>
    </message>
</context>
<context>
    <name>tops::entities::IsoxmlGenerator</name>
    <message>
        <source>The prescription rate %1 cannot be written to ISO-XML.</source>
        <translation>Die Ausbringmenge %1 kann nicht in ISO-XML geschrieben werden.</translation>
    </message>
    <message>
        <source>The operation has no field boundary to export.</source>
        <translation>Die Maßnahme hat keine Feldgrenze zum Exportieren.</translation>
    </message>
    <message>
        <source>The grid cannot be made with a cell size of %1 m.</source>
        <translation>Das Raster kann mit einer Zellgröße von %1 m nicht erstellt werden.</translation>
    </message>
    <message>
        <source>The grid of %1 m cells is too large for ISO-XML.</source>
        <translation>Das Raster mit %1-m-Zellen ist zu groß für ISO-XML.</translation>
    </message>
</context>
<context>
    <name>tops::entities::TOpsExportBase</name>
    <message>
        <source>This export needs a field boundary.</source>
        <translation>Dieser Export benötigt eine Feldgrenze.</translation>
    </message>
</context>
<context>
    <name>tops::services::CreateOperationBackend</name>
    <message>
        <source>Creating operation…</source>
        <translation>Maßnahme wird erstellt…</translation>
    </message>
    <message>
        <source>Creating operation layer…</source>
        <translation>Maßnahmenebene wird erstellt…</translation>
    </message>
</context>
<context>
    <name>tops::services::TOpsExportService</name>
    <message>
        <source>The export could not create its temporary folder.</source>
        <translation>Der Export konnte seinen temporären Ordner nicht anlegen.</translation>
    </message>
    <message>
        <source>This export type is not available.</source>
        <translation>Dieser Exporttyp ist nicht verfügbar.</translation>
    </message>
</context>
<context>
    <name>tops::helpers</name>
    <message>
        <source>Gallons</source>
        <translation>Gallonen</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>Liter</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Pfund</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilogramm</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Körner</translation>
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
        <translation>Körner</translation>
    </message>
</context>
<context>
    <name>vadud_oravurov::services::VadudOravurovService</name>
    <message>
        <source>Getting supported crops…</source>
        <translation>Unterstützte Kulturen werden abgerufen…</translation>
    </message>
    <message>
        <source>Generating report…</source>
        <translation>Bericht wird erstellt…</translation>
    </message>
</context>
</TS>
