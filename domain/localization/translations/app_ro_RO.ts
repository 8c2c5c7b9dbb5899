<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ro_RO">
<context>
    <name>AbstractAnnotationsPdfPages</name>
    <message>
        <source>Height</source>
        <translation>Înălțime</translation>
    </message>
    <message>
        <source>Mean height (visible)</source>
        <translation>Înălțime medie (vizibilă)</translation>
    </message>
    <message>
        <source>Index value</source>
        <translation>Valoarea indicelui</translation>
    </message>
    <message>
        <source>Mean index (visible)</source>
        <translation>Indice mediu (vizibil)</translation>
    </message>
</context>
<context>
    <name>AbstractPdfReportGenerator</name>
    <message>
        <source>Generated in %1 %2 on %3, %4</source>
        <translation>Generat în %1 %2 pe %3, %4</translation>
    </message>
</context>
<context>
    <name>AcknowledgementsPage</name>
    <message>
        <source>Acknowledgements</source>
        <translation>Mulțumiri</translation>
    </message>
    <message>
        <source>Third party licenses</source>
        <translation>Licențe terțe</translation>
    </message>
    <message>
        <source>%1 is based on proprietary technology developed by %2. However it also relies on open-source and free software that are acknowledged below:</source>
        <translation>%1 se bazează pe o tehnologie proprietară dezvoltată de %2. Totuși, folosește și software liber și open source, menționat mai jos:</translation>
    </message>
</context>
<context>
    <name>AnnotationBackend</name>
    <message>
        <source>Point</source>
        <translation>Punct</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puncte</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>Suprafețe</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Suprafață</translation>
    </message>
</context>
<context>
    <name>AnnotationsPdfPages</name>
    <message>
        <source>Annotations</source>
        <translation>Adnotări</translation>
    </message>
    <message>
        <source>All area annotations</source>
        <translation>Toate adnotările de suprafață</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message>
        <source>Position, length, area or count</source>
        <translation>Poziție, lungime, suprafață sau număr</translation>
    </message>
    <message>
        <source>Attachm.</source>
        <translation>Atașam.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Culoare</translation>
    </message>
    <message>
        <source>Area annotations</source>
        <translation>Adnotări de suprafață</translation>
    </message>
    <message numerus="yes">
        <source>with %n annotation(s)</source>
        <translation>
            <numerusform>cu %n adnotare</numerusform>
            <numerusform>cu %n adnotări</numerusform>
            <numerusform>cu %n de adnotări</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AnnotationsSelection</name>
    <message>
        <source>Choose the annotations that will pre-fill your grid with a single prescription rate</source>
        <translation>Alegeți adnotările care vor precompleta grila cu o singură doză</translation>
    </message>
    <message>
        <source>Origin for annotations</source>
        <translation>Originea adnotărilor</translation>
    </message>
    <message>
        <source>Select annotations</source>
        <translation>Selectați adnotări</translation>
    </message>
    <message>
        <source>No annotations on this layer</source>
        <translation>Nu există adnotări pe acest strat</translation>
    </message>
</context>
<context>
    <name>ApplicationSettingsService</name>
    <message>
        <source>Migrating…</source>
        <translation>Migrare…</translation>
    </message>
</context>
<context>
    <name>AttachmentModel</name>
    <message>
        <source>Attachment %1</source>
        <translation>Atașament %1</translation>
    </message>
</context>
<context>
    <name>AttachmentsViewer</name>
    <message>
        <source>This photo cannot be shown.</source>
        <translation>Această fotografie nu poate fi afișată.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 din %2</translation>
    </message>
</context>
<context>
    <name>BaseLayerHandler</name>
    <message>
        <source>Changing Base Layer…</source>
        <translation>Se schimbă stratul de bază…</translation>
    </message>
</context>
<context>
    <name>BaseLayerListModel</name>
    <message>
        <source>No base layer</source>
        <translation>Fără strat de bază</translation>
    </message>
    <message>
        <source>Current base layer</source>
        <translation>Stratul de bază curent</translation>
    </message>
</context>
<context>
    <name>BaseLayerSelection</name>
    <message>
        <source>Base layer</source>
        <translation>Strat de bază</translation>
    </message>
    <message>
        <source>Base layer not in project. Changing the base layer back will not be possible.</source>
        <translation>Stratul de bază nu este în proiect. Revenirea la acest strat de bază nu va fi posibilă.</translation>
    </message>
</context>
<context>
    <name>BasemapPage</name>
    <message>
        <source>Basemap</source>
        <translation>Hartă de fundal</translation>
    </message>
    <message>
        <source>Standard basemap</source>
        <translation>Hartă de fundal standard</translation>
    </message>
    <message>
        <source>Your custom basemap</source>
        <translation>Harta dvs. de fundal personalizată</translation>
    </message>
    <message>
        <source>e.g.</source>
        <translation>de ex.</translation>
    </message>
    <message>
        <source>Please ensure that you have purchased or otherwise acquired the necessary rights to use the selected custom basemap layer content.</source>
        <translation>Asigurați-vă că ați achiziționat sau ați obținut drepturile necesare pentru a folosi conținutul hărții de fundal personalizate selectate.</translation>
    </message>
    <message>
        <source>No standard basemap is configured for this installation (SatelliteTileUrl or StreetTileUrl under [Deployment] in the settings file): the map shows your custom basemap, or none.</source>
        <translation>Pentru această instalare nu este configurată nicio hartă de bază standard (SatelliteTileUrl sau StreetTileUrl sub [Deployment] în fișierul de setări): harta arată harta de bază proprie sau niciuna.</translation>
    </message>
</context>
<context>
    <name>BottomPanelLeftTools</name>
    <message>
        <source>Select existing boundary</source>
        <translation>Selectați o limită existentă</translation>
    </message>
    <message>
        <source>No boundaries available</source>
        <translation>Nu există limite disponibile</translation>
    </message>
    <message>
        <source>Import shape</source>
        <translation>Importați formă</translation>
    </message>
    <message>
        <source>Select satellite imagery</source>
        <translation>Selectați imagini satelitare</translation>
    </message>
    <message>
        <source>Buffer to %1</source>
        <translation>Zonă tampon de %1</translation>
    </message>
</context>
<context>
    <name>BoundariesMapOverlay</name>
    <message>
        <source>Use to trim</source>
        <translation>Folosește pentru decupare</translation>
    </message>
</context>
<context>
    <name>BoundariesSelection</name>
    <message>
        <source>Select at least one boundary to define the area where cells will be created</source>
        <translation>Selectați cel puțin o limită pentru a defini zona în care se vor crea celulele</translation>
    </message>
    <message>
        <source>Field boundaries</source>
        <translation>Limitele parcelelor</translation>
    </message>
    <message>
        <source>None. Draw or import a field boundary first: the cells are created inside it.</source>
        <translation>Niciuna. Desenați sau importați mai întâi o limită de parcelă: celulele se creează în interiorul ei.</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Obstacole</translation>
    </message>
    <message>
        <source>The selected boundaries are not overlapping the layer.</source>
        <translation>Limitele selectate nu se suprapun cu stratul.</translation>
    </message>
</context>
<context>
    <name>BoundariesSettings</name>
    <message>
        <source>Trim</source>
        <translation>Decupați</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Redenumiți</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicați</translation>
    </message>
    <message>
        <source>Convert to obstacle (makes copy)</source>
        <translation>Convertiți în obstacol (creează o copie)</translation>
    </message>
    <message>
        <source>Convert to boundary (makes copy)</source>
        <translation>Convertiți în limită (creează o copie)</translation>
    </message>
    <message>
        <source>Convert to annotation (makes copy)</source>
        <translation>Convertiți în adnotare (creează o copie)</translation>
    </message>
    <message>
        <source>Duplicate all</source>
        <translation>Duplicați toate</translation>
    </message>
    <message>
        <source>Convert all to obstacles (makes copies)</source>
        <translation>Convertiți toate în obstacole (creează copii)</translation>
    </message>
    <message>
        <source>Convert all to annotations (makes copies)</source>
        <translation>Convertiți toate în adnotări (creează copii)</translation>
    </message>
    <message>
        <source>Convert all to boundaries (makes copies)</source>
        <translation>Convertiți toate în limite (creează copii)</translation>
    </message>
</context>
<context>
    <name>BuyMoreButton</name>
    <message>
        <source>Buy more</source>
        <translation>Cumpărați mai mult</translation>
    </message>
</context>
<context>
    <name>CameraParametersPage</name>
    <message>
        <source>Camera parameters file</source>
        <translation>Fișier cu parametrii camerei</translation>
    </message>
    <message>
        <source>Specify a file containing camera parameters to be used during processing.

Please refer to the Knowledge Base for the format of the file.</source>
        <translation>Indicați un fișier cu parametrii camerei care vor fi folosiți la procesare.

Formatul fișierului este descris în baza de cunoștințe.</translation>
    </message>
    <message>
        <source>Currently linked file</source>
        <translation>Fișier asociat în prezent</translation>
    </message>
    <message>
        <source>No file specified.</source>
        <translation>Niciun fișier indicat.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminați</translation>
    </message>
    <message>
        <source>Select file</source>
        <translation>Selectați fișierul</translation>
    </message>
    <message>
        <source>XML files</source>
        <translation>Fișiere XML</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Toate fișierele</translation>
    </message>
</context>
<context>
    <name>CaptureEventCircleRenderBackend</name>
    <message>
        <source>Invalid altitude</source>
        <translation>Altitudine nevalidă</translation>
    </message>
    <message>
        <source>Invalid location</source>
        <translation>Locație nevalidă</translation>
    </message>
</context>
<context>
    <name>CheckList</name>
    <message>
        <source>None</source>
        <translation>Niciunul</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>Compare</source>
        <translation>Comparați</translation>
    </message>
    <message>
        <source>Left map: %1</source>
        <translation>Harta din stânga: %1</translation>
    </message>
    <message>
        <source>Right map: %1</source>
        <translation>Harta din dreapta: %1</translation>
    </message>
</context>
<context>
    <name>CopyToLayersDialog</name>
    <message>
        <source>Copy to layers</source>
        <translation>Copiați în straturi</translation>
    </message>
    <message>
        <source>Select the layers to copy to</source>
        <translation>Selectați straturile de destinație</translation>
    </message>
    <message>
        <source>There is no other image layer to copy to.</source>
        <translation>Nu există alt strat de imagine în care să copiați.</translation>
    </message>
</context>
<context>
    <name>CreateOperationLayer</name>
    <message>
        <source>Open a project with an image layer to create an operation layer.</source>
        <translation>Deschideți un proiect cu un strat de imagine pentru a crea un strat de lucrare.</translation>
    </message>
    <message>
        <source>Create operation layer</source>
        <translation>Creați strat de lucrare</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Help</source>
        <translation>Ajutor</translation>
    </message>
    <message>
        <source>Help and Resources</source>
        <translation>Ajutor și resurse</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>Change organization</source>
        <translation>Schimbați organizația</translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation>Negrupate</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Proiecte</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Resurse</translation>
    </message>
    <message>
        <source>Storage folder</source>
        <translation>Dosar de stocare</translation>
    </message>
</context>
<context>
    <name>DashboardSection</name>
    <message>
        <source>Rename</source>
        <translation>Redenumiți</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ștergeți</translation>
    </message>
</context>
<context>
    <name>DataPurchaseDialog</name>
    <message>
        <source>Purchase satellite data</source>
        <translation>Cumpărați date satelitare</translation>
    </message>
    <message numerus="yes">
        <source>%n multispectral layer(s)</source>
        <translation>
            <numerusform>%n strat multispectral</numerusform>
            <numerusform>%n straturi multispectrale</numerusform>
            <numerusform>%n de straturi multispectrale</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n NDVI layer(s)</source>
        <translation>
            <numerusform>%n strat NDVI</numerusform>
            <numerusform>%n straturi NDVI</numerusform>
            <numerusform>%n de straturi NDVI</numerusform>
        </translation>
    </message>
    <message>
        <source>Boundary area: %1 (buffered to %2)</source>
        <translation>Suprafața limitei: %1 (cu zonă tampon de %2)</translation>
    </message>
    <message>
        <source>Boundary area: %1</source>
        <translation>Suprafața limitei: %1</translation>
    </message>
    <message>
        <source>Total charged area: %1</source>
        <translation>Suprafața totală facturată: %1</translation>
    </message>
    <message>
        <source>Your balance</source>
        <translation>Soldul dvs.</translation>
    </message>
    <message>
        <source>New balance</source>
        <translation>Sold nou</translation>
    </message>
    <message>
        <source>Not enough credits. Buy more to create layers.</source>
        <translation>Credite insuficiente. Cumpărați mai multe pentru a crea straturi.</translation>
    </message>
    <message numerus="yes">
        <source>We will notify you by mail once your layer(s) is/are ready for download into Tillora.</source>
        <translation>
            <numerusform>Vă vom anunța prin e-mail când stratul va fi gata de descărcare în Tillora.</numerusform>
            <numerusform>Vă vom anunța prin e-mail când straturile vor fi gata de descărcare în Tillora.</numerusform>
            <numerusform>Vă vom anunța prin e-mail când straturile vor fi gata de descărcare în Tillora.</numerusform>
        </translation>
    </message>
    <message>
        <source>Purchase and create layers</source>
        <translation>Cumpărați și creați straturi</translation>
    </message>
</context>
<context>
    <name>DisclaimerDialog</name>
    <message>
        <source>Check the prescription before you apply it</source>
        <translation>Verificați harta de prescripție înainte de aplicare</translation>
    </message>
    <message>
        <source>The exported file is made from the imagery and the rates you chose. It is a suggestion, not a guarantee: check the zones, the rates and the field boundary, and the settings of the machine or drone that applies it. You are responsible for how the prescription is applied.</source>
        <translation>Fișierul exportat este realizat din imagini și din dozele alese de dvs. Este o sugestie, nu o garanție: verificați zonele, dozele și limita parcelei, precum și setările mașinii sau dronei care o aplică. Sunteți responsabil de modul în care se aplică harta de prescripție.</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>Mai multe informații</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>Am înțeles</translation>
    </message>
</context>
<context>
    <name>DuzuzUvoConsentDialog</name>
    <message>
        <source>Learn from my data</source>
        <translation>Învățare din datele mele</translation>
    </message>
    <message>
        <source>This option will send data from the areas around marked examples to a private %1 server so that we can improve this and other tools for you and other users. We will send the following information:</source>
        <translation>Această opțiune va trimite date din zonele din jurul exemplelor marcate către un server privat %1, pentru a putea îmbunătăți acest instrument și altele pentru dvs. și alți utilizatori. Vom trimite următoarele informații:</translation>
    </message>
    <message>
        <source>Geolocated image data</source>
        <translation>Date de imagine georeferențiate</translation>
    </message>
    <message>
        <source>Geolocation and size of marked examples</source>
        <translation>Geolocalizarea și dimensiunea exemplelor marcate</translation>
    </message>
    <message>
        <source>Marked as count or ignore</source>
        <translation>Marcat ca de numărat sau de ignorat</translation>
    </message>
    <message>
        <source>Name of the layer</source>
        <translation>Numele stratului</translation>
    </message>
    <message>
        <source>Size of the layer (area)</source>
        <translation>Dimensiunea stratului (suprafață)</translation>
    </message>
    <message>
        <source>Acquisition time of the layer (original image capture time)</source>
        <translation>Ora achiziției stratului (ora inițială a capturii imaginii)</translation>
    </message>
    <message>
        <source>Crop type, crop, growth stage, and text entered for &quot;notes&quot;</source>
        <translation>Tipul culturii, cultura, stadiul de dezvoltare și textul introdus la „note”</translation>
    </message>
    <message>
        <source>Name of the created result</source>
        <translation>Numele rezultatului creat</translation>
    </message>
    <message>
        <source>Name of the project</source>
        <translation>Numele proiectului</translation>
    </message>
    <message>
        <source>%1 user account number</source>
        <translation>Numărul contului de utilizator %1</translation>
    </message>
</context>
<context>
    <name>EditableGeometryButtons</name>
    <message>
        <source>Accept</source>
        <extracomment>Tooltip text for a button that will accept the changes to an annotation (verb)</extracomment>
        <translation>Acceptați</translation>
    </message>
</context>
<context>
    <name>EditableGeometryEditingTools</name>
    <message>
        <source>Add hole</source>
        <extracomment>Tooltip for a button that allows adding a hole to a sub-polygon of an area annotation</extracomment>
        <translation>Adăugați gaură</translation>
    </message>
    <message>
        <source>Add sub-polygon</source>
        <extracomment>Tooltip for a button that allows adding a sub-polygon to an area annotation</extracomment>
        <translation>Adăugați subpoligon</translation>
    </message>
    <message>
        <source>Show measurements</source>
        <extracomment>Tooltip for a button that allows showing measurements of an geometry item</extracomment>
        <translation>Afișați măsurătorile</translation>
    </message>
    <message>
        <source>Delete selected item</source>
        <extracomment>Tooltip for a button that allows the deletion of a sub-polygon of an area annotation</extracomment>
        <translation>Ștergeți elementul selectat</translation>
    </message>
</context>
<context>
    <name>EmptyPage</name>
    <message>
        <source>This tool is not available in this build.</source>
        <translation>Acest instrument nu este disponibil în această versiune.</translation>
    </message>
</context>
<context>
    <name>ExclusionStep</name>
    <message>
        <source>Limit which cells will be used in the zonation. This can be used to target only weed nest from a certain size upwards for spot spraying applications.</source>
        <translation>Limitați celulele folosite la zonare. Astfel, la stropirea localizată, se pot trata doar focarele de buruieni de la o anumită dimensiune.</translation>
    </message>
    <message>
        <source>Minimum visible pixels per cell</source>
        <translation>Minimum de pixeli vizibili per celulă</translation>
    </message>
    <message>
        <source>No exclusion</source>
        <translation>Fără excludere</translation>
    </message>
    <message>
        <source>Full exclusion</source>
        <translation>Excludere totală</translation>
    </message>
</context>
<context>
    <name>ExportAnnotationsOptions</name>
    <message>
        <source>Export annotations</source>
        <translation>Exportați adnotările</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Strat</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Adnotări</translation>
    </message>
    <message>
        <source>This layer has no annotations.</source>
        <translation>Acest strat nu are adnotări.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportați</translation>
    </message>
</context>
<context>
    <name>ExportBoundariesOptions</name>
    <message>
        <source>Export boundaries</source>
        <translation>Exportați limitele</translation>
    </message>
    <message>
        <source>No boundaries yet.</source>
        <translation>Încă nu există limite.</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Obstacole</translation>
    </message>
    <message>
        <source>No obstacles yet.</source>
        <translation>Încă nu există obstacole.</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Atribute</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Obișnuit</translation>
    </message>
    <message>
        <source>MyJohnDeere compatible</source>
        <translation>Compatibil MyJohnDeere</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportați</translation>
    </message>
</context>
<context>
    <name>ExportCheckList</name>
    <message>
        <source>Select all</source>
        <translation>Selectați tot</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Deselectați tot</translation>
    </message>
</context>
<context>
    <name>ExportCsvOptions</name>
    <message>
        <source>Export statistics</source>
        <translation>Exportați statisticile</translation>
    </message>
    <message>
        <source>Select layers</source>
        <translation>Selectați straturi</translation>
    </message>
    <message>
        <source>Statistics can be exported for surface models and index layers; this project has none.</source>
        <translation>Statisticile pot fi exportate pentru modele de suprafață și straturi de indici; acest proiect nu are niciunul.</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Separator zecimal</translation>
    </message>
    <message>
        <source>Point (1.5)</source>
        <translation>Punct (1.5)</translation>
    </message>
    <message>
        <source>Comma (1,5)</source>
        <translation>Virgulă (1,5)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportați</translation>
    </message>
</context>
<context>
    <name>ExportFileDialog</name>
    <message>
        <source>Export as</source>
        <translation>Exportați ca</translation>
    </message>
</context>
<context>
    <name>ExportFolderDialog</name>
    <message>
        <source>Select a destination folder</source>
        <translation>Selectați un dosar de destinație</translation>
    </message>
</context>
<context>
    <name>ExportFormatChoice</name>
    <message>
        <source>File format</source>
        <translation>Format de fișier</translation>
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
        <translation>Fișiere KML</translation>
    </message>
    <message>
        <source>Shapefiles</source>
        <translation>Fișiere Shapefile</translation>
    </message>
    <message>
        <source>GeoJSON files</source>
        <translation>Fișiere GeoJSON</translation>
    </message>
    <message>
        <source>Export as</source>
        <translation>Exportați ca</translation>
    </message>
</context>
<context>
    <name>ExportLayersOptions</name>
    <message>
        <source>Export layers</source>
        <translation>Exportați straturile</translation>
    </message>
    <message>
        <source>Select layers to export</source>
        <translation>Selectați straturile de exportat</translation>
    </message>
    <message>
        <source>This project has no image layers.</source>
        <translation>Acest proiect nu are straturi de imagine.</translation>
    </message>
</context>
<context>
    <name>ExportLayersSettingsDialog</name>
    <message>
        <source>Export settings</source>
        <translation>Setări de export</translation>
    </message>
    <message>
        <source>Export type</source>
        <translation>Tip de export</translation>
    </message>
    <message>
        <source>(displayed RGB data with JPEG-compression)</source>
        <translation>(date RGB afișate cu compresie JPEG)</translation>
    </message>
    <message>
        <source>(all color bands, lossless compression)</source>
        <translation>(toate benzile de culoare, compresie fără pierderi)</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Ambele</translation>
    </message>
    <message>
        <source>Overviews (image pyramids)</source>
        <translation>Prezentări generale (piramide de imagine)</translation>
    </message>
    <message>
        <source>Overviews provide a more responsive viewing experience in applications that support them, but require extra disk space.</source>
        <translation>Prezentările generale fac vizualizarea mai fluidă în aplicațiile care le acceptă, dar necesită spațiu suplimentar pe disc.</translation>
    </message>
    <message>
        <source>No overviews</source>
        <translation>Fără prezentări generale</translation>
    </message>
    <message>
        <source>Embedded overviews</source>
        <translation>Prezentări generale încorporate</translation>
    </message>
    <message>
        <source>Image scale</source>
        <translation>Scara imaginii</translation>
    </message>
    <message>
        <source>Total export size (approx.):</source>
        <translation>Dimensiunea totală a exportului (aprox.):</translation>
    </message>
    <message>
        <source>Calculating…</source>
        <translation>Se calculează…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportați</translation>
    </message>
</context>
<context>
    <name>ExportMenu</name>
    <message>
        <source>Export</source>
        <translation>Exportați</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Straturi</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Adnotări</translation>
    </message>
    <message>
        <source>Targeted operations</source>
        <translation>Lucrări țintite</translation>
    </message>
    <message>
        <source>Statistics (CSV)</source>
        <translation>Statistici (CSV)</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Captură</translation>
    </message>
    <message>
        <source>PDF report</source>
        <translation>Raport PDF</translation>
    </message>
    <message>
        <source>Water management</source>
        <translation>Gestionarea apei</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partajați</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Proiect</translation>
    </message>
    <message>
        <source>Log files</source>
        <translation>Fișiere jurnal</translation>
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
        <translation>Misiune de limită XAG</translation>
    </message>
    <message>
        <source>XAG VRA mission</source>
        <translation>Misiune VRA XAG</translation>
    </message>
    <message>
        <source>DJI Agras (T-series)</source>
        <translation>DJI Agras (seria T)</translation>
    </message>
    <message>
        <source>DJI Agras boundary mission</source>
        <translation>Misiune de limită DJI Agras</translation>
    </message>
    <message>
        <source>DJI Agras VRA mission</source>
        <translation>Misiune VRA DJI Agras</translation>
    </message>
    <message>
        <source>TopXGun</source>
        <translation>TopXGun</translation>
    </message>
    <message>
        <source>TopXGun boundary mission</source>
        <translation>Misiune de limită TopXGun</translation>
    </message>
    <message>
        <source>TopXGun VRA mission</source>
        <translation>Misiune VRA TopXGun</translation>
    </message>
    <message>
        <source>Talos drones</source>
        <translation>Drone Talos</translation>
    </message>
    <message>
        <source>Talos boundary mission</source>
        <translation>Misiune de limită Talos</translation>
    </message>
    <message>
        <source>Talos VRA mission</source>
        <translation>Misiune VRA Talos</translation>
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
        <translation>Misiune de limită AgroSol GCS</translation>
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
        <translation>Misiune de limită EAVision</translation>
    </message>
    <message>
        <source>EAVision VRA mission</source>
        <translation>Misiune VRA EAVision</translation>
    </message>
    <message>
        <source>ABZ Innovation (L &amp; S series)</source>
        <translation>ABZ Innovation (seriile L și S)</translation>
    </message>
    <message>
        <source>John Deere</source>
        <translation>John Deere</translation>
    </message>
    <message>
        <source>Generic tractor/sprayer</source>
        <translation>Tractor/mașină de erbicidat generică</translation>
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
        <translation>Exportați lucrările</translation>
    </message>
    <message>
        <source>Operation layer</source>
        <translation>Strat de lucrare</translation>
    </message>
    <message>
        <source>This project has no operation layers: create one in the operations tool first.</source>
        <translation>Acest proiect nu are straturi de lucrare: creați mai întâi unul cu instrumentul de lucrări.</translation>
    </message>
    <message>
        <source>Export for</source>
        <translation>Exportați pentru</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Format de fișier</translation>
    </message>
    <message>
        <source>Shapefile export can not be used with this distribution of rates</source>
        <translation>Exportul în Shapefile nu poate fi folosit cu această distribuție a dozelor</translation>
    </message>
    <message>
        <source>There are no rates assigned to any cell</source>
        <translation>Nicio celulă nu are doză atribuită</translation>
    </message>
    <message>
        <source>This export format cannot export this many cells with a rate assigned. Please create an operation with a larger cell size.</source>
        <translation>Acest format de export nu poate exporta atâtea celule cu doză atribuită. Creați o lucrare cu celule mai mari.</translation>
    </message>
    <message>
        <source>This export format supports a maximum of 3 rates.</source>
        <translation>Acest format de export acceptă cel mult 3 doze.</translation>
    </message>
    <message>
        <source>This export format supports only the following rate units: %1 and %2.</source>
        <translation>Acest format de export acceptă doar următoarele unități de doză: %1 și %2.</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>volum</translation>
    </message>
    <message>
        <source>weight</source>
        <translation>greutate</translation>
    </message>
    <message>
        <source>This export format only supports areas up to %1. The current area is %2.</source>
        <translation>Acest format de export acceptă doar suprafețe de până la %1. Suprafața curentă este %2.</translation>
    </message>
    <message>
        <source>Invalid characters in operation name, %1 not permitted. Please rename and try again.</source>
        <translation>Caractere nevalide în numele lucrării, %1 nu este permis. Redenumiți și încercați din nou.</translation>
    </message>
    <message>
        <source>This export format supports only one rate.</source>
        <translation>Acest format de export acceptă o singură doză.</translation>
    </message>
    <message>
        <source>%1 missions do not support multiple boundaries or MultiPolygon boundaries.</source>
        <translation>Misiunile %1 nu acceptă mai multe limite sau limite MultiPolygon.</translation>
    </message>
    <message>
        <source>This export format cannot export cells smaller than %1. Please create an operation with a larger cell size.</source>
        <translation>Acest format de export nu poate exporta celule mai mici de %1. Creați o lucrare cu celule mai mari.</translation>
    </message>
    <message>
        <source>This export format cannot export cells larger than %1. Please create an operation with a smaller cell size.</source>
        <translation>Acest format de export nu poate exporta celule mai mari de %1. Creați o lucrare cu celule mai mici.</translation>
    </message>
    <message>
        <source>Add a zero-rate zone</source>
        <translation>Adăugați o zonă cu doză zero</translation>
    </message>
    <message>
        <source>Holes as obstacles</source>
        <translation>Găuri ca obstacole</translation>
    </message>
    <message>
        <source>Holes as no-spray areas</source>
        <translation>Găuri ca zone nestropite</translation>
    </message>
    <message>
        <source>Cell size (m)</source>
        <translation>Dimensiunea celulei (m)</translation>
    </message>
    <message>
        <source>Flight height</source>
        <translation>Înălțimea de zbor</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Spray width</source>
        <translation>Lățimea de stropire</translation>
    </message>
    <message>
        <source>The mission flies at this height and sprays lanes of this width.</source>
        <translation>Misiunea zboară la această înălțime și stropește benzi de această lățime.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportați</translation>
    </message>
</context>
<context>
    <name>ExportPathDialog</name>
    <message>
        <source>New folder</source>
        <translation>Dosar nou</translation>
    </message>
    <message>
        <source>New folder name</source>
        <translation>Numele dosarului nou</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Creați</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nume fișier</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Fișiere de tipul</translation>
    </message>
    <message>
        <source>1 file chosen</source>
        <translation>1 fișier ales</translation>
    </message>
    <message>
        <source>%1 files chosen</source>
        <translation>%1 fișiere alese</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Deschideți</translation>
    </message>
</context>
<context>
    <name>ExportPdfOptions</name>
    <message>
        <source>Export PDF report</source>
        <translation>Exportați raportul PDF</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titlu</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Select layers</source>
        <translation>Selectați straturi</translation>
    </message>
    <message>
        <source>This project has no layers to put in a report.</source>
        <translation>Acest proiect nu are straturi pentru un raport.</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Adnotări</translation>
    </message>
    <message>
        <source>Include field report</source>
        <translation>Includeți raportul parcelei</translation>
    </message>
    <message>
        <source>Include basemap</source>
        <translation>Includeți harta de fundal</translation>
    </message>
    <message>
        <source>Use my own contact details</source>
        <translation>Folosiți datele mele de contact</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Dimensiunea hârtiei</translation>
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
        <translation>Exportați</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>Fișiere PDF</translation>
    </message>
</context>
<context>
    <name>ExportSnapshotOptions</name>
    <message>
        <source>Export snapshot</source>
        <translation>Exportați captura</translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation>Imagini PNG</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>Imagini JPEG</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Captură</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Strat</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>Vizualizarea curentă</translation>
    </message>
    <message>
        <source>Full map</source>
        <translation>Harta întreagă</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calitate</translation>
    </message>
    <message>
        <source>GSD:</source>
        <translation>GSD:</translation>
    </message>
    <message>
        <source>Dimensions:</source>
        <translation>Dimensiuni:</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>Dimensiunea fișierului:</translation>
    </message>
    <message>
        <source>Label size</source>
        <translation>Dimensiunea etichetelor</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Include basemap</source>
        <translation>Includeți harta de fundal</translation>
    </message>
    <message>
        <source>Include boundaries</source>
        <translation>Includeți limitele</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportați</translation>
    </message>
</context>
<context>
    <name>ExportTrimbleOptions</name>
    <message>
        <source>Export Trimble multi-plane</source>
        <translation>Exportați Trimble multi-plane</translation>
    </message>
    <message>
        <source>Select surface model</source>
        <translation>Selectați modelul de suprafață</translation>
    </message>
    <message>
        <source>This project has no surface model.</source>
        <translation>Acest proiect nu are model de suprafață.</translation>
    </message>
    <message>
        <source>Select field boundary</source>
        <translation>Selectați limita parcelei</translation>
    </message>
    <message>
        <source>No field boundary lies on this surface model.</source>
        <translation>Nicio limită de parcelă nu se află pe acest model de suprafață.</translation>
    </message>
    <message>
        <source>Select master benchmark point</source>
        <translation>Selectați reperul principal</translation>
    </message>
    <message>
        <source>No master benchmark points yet</source>
        <translation>Încă nu există repere principale</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportați</translation>
    </message>
</context>
<context>
    <name>ExportXYZController</name>
    <message>
        <source>about %1</source>
        <translation>circa %1</translation>
    </message>
</context>
<context>
    <name>ExportXYZOptions</name>
    <message>
        <source>Export XYZ points</source>
        <translation>Exportați punctele XYZ</translation>
    </message>
    <message>
        <source>Surface model</source>
        <translation>Model de suprafață</translation>
    </message>
    <message>
        <source>This project has no surface model.</source>
        <translation>Acest proiect nu are model de suprafață.</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Coordonate</translation>
    </message>
    <message>
        <source>Projected (metres)</source>
        <translation>Proiectate (metri)</translation>
    </message>
    <message>
        <source>Geographic (latitude, longitude)</source>
        <translation>Geografice (latitudine, longitudine)</translation>
    </message>
    <message>
        <source>Grid resolution</source>
        <translation>Rezoluția grilei</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Puncte:</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>Dimensiunea fișierului:</translation>
    </message>
    <message>
        <source>Coordinate system:</source>
        <translation>Sistem de coordonate:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportați</translation>
    </message>
</context>
<context>
    <name>FieldInsightsButtons</name>
    <message>
        <source>Generate Vadud Oravurov</source>
        <translation>Generați Vadud Oravurov</translation>
    </message>
    <message>
        <source>You are offline</source>
        <translation>Sunteți offline</translation>
    </message>
    <message>
        <source>You are offline. Field insights are made by the cloud service: connect to the internet to generate them.</source>
        <translation>Sunteți offline. Analizele parcelelor sunt realizate de serviciul cloud: conectați-vă la internet pentru a le genera.</translation>
    </message>
    <message>
        <source>Show Vadud Oravurov</source>
        <translation>Afișați Vadud Oravurov</translation>
    </message>
    <message>
        <source>Delete Vadud Oravurov</source>
        <translation>Ștergeți Vadud Oravurov</translation>
    </message>
    <message>
        <source>No cloud service is configured</source>
        <translation>Niciun serviciu cloud nu este configurat</translation>
    </message>
    <message>
        <source>Field insights are made by a cloud service, and none is configured for this installation (AccountHost under [Deployment] in the settings file).</source>
        <translation>Analizele câmpului sunt realizate de un serviciu cloud, iar pentru această instalare nu este configurat niciunul (AccountHost sub [Deployment] în fișierul de setări).</translation>
    </message>
</context>
<context>
    <name>FilterRow</name>
    <message>
        <source>Filter by</source>
        <translation>Filtrați după</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selectați</translation>
    </message>
</context>
<context>
    <name>GridSetup</name>
    <message>
        <source>Define the grid that will determine the granularity of the operation layer</source>
        <translation>Definiți grila care va stabili detaliul stratului de lucrare</translation>
    </message>
    <message>
        <source>Show annotations</source>
        <translation>Afișați adnotările</translation>
    </message>
    <message>
        <source>Show boundaries</source>
        <translation>Afișați limitele</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Dimensiunea celulei</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotație</translation>
    </message>
    <message>
        <source>Horizontal offset</source>
        <translation>Decalaj orizontal</translation>
    </message>
    <message>
        <source>Vertical offset</source>
        <translation>Decalaj vertical</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetați</translation>
    </message>
</context>
<context>
    <name>GroupPickList</name>
    <message>
        <source>Farms</source>
        <translation>Ferme</translation>
    </message>
    <message>
        <source>Unnamed farm</source>
        <translation>Fermă fără nume</translation>
    </message>
    <message>
        <source>New farm</source>
        <translation>Fermă nouă</translation>
    </message>
    <message>
        <source>Edit farms</source>
        <translation>Editați fermele</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Clienți</translation>
    </message>
    <message>
        <source>Unnamed client</source>
        <translation>Client fără nume</translation>
    </message>
    <message>
        <source>New client</source>
        <translation>Client nou</translation>
    </message>
    <message>
        <source>Edit clients</source>
        <translation>Editați clienții</translation>
    </message>
    <message>
        <source>Organizations</source>
        <translation>Organizații</translation>
    </message>
    <message>
        <source>Unnamed organization</source>
        <translation>Organizație fără nume</translation>
    </message>
    <message>
        <source>New organization</source>
        <translation>Organizație nouă</translation>
    </message>
    <message>
        <source>Edit organizations</source>
        <translation>Editați organizațiile</translation>
    </message>
    <message>
        <source>Crop types</source>
        <translation>Tipuri de cultură</translation>
    </message>
    <message>
        <source>Unnamed crop type</source>
        <translation>Tip de cultură fără nume</translation>
    </message>
    <message>
        <source>New crop type</source>
        <translation>Tip de cultură nou</translation>
    </message>
    <message>
        <source>Edit crop types</source>
        <translation>Editați tipurile de cultură</translation>
    </message>
    <message>
        <source>Crop varieties</source>
        <translation>Soiuri</translation>
    </message>
    <message>
        <source>Unnamed crop variety</source>
        <translation>Soi fără nume</translation>
    </message>
    <message>
        <source>New crop variety</source>
        <translation>Soi nou</translation>
    </message>
    <message>
        <source>Edit crop varieties</source>
        <translation>Editați soiurile</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adăugați</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gata</translation>
    </message>
</context>
<context>
    <name>HDChart</name>
    <message numerus="yes">
        <source>No results found in the last %n year(s)</source>
        <translation>
            <numerusform>Nu s-au găsit rezultate în ultimul %n an</numerusform>
            <numerusform>Nu s-au găsit rezultate în ultimii %n ani</numerusform>
            <numerusform>Nu s-au găsit rezultate în ultimii %n de ani</numerusform>
        </translation>
    </message>
    <message>
        <source>Order new image</source>
        <translation>Comandați o imagine nouă</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help and resources</source>
        <translation>Ajutor și resurse</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versiune</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versiunea %1</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Aflați mai multe</translation>
    </message>
    <message>
        <source>Video tutorials</source>
        <translation>Tutoriale video</translation>
    </message>
    <message>
        <source>Webinars</source>
        <translation>Webinarii</translation>
    </message>
    <message>
        <source>Frequently asked questions</source>
        <translation>Întrebări frecvente</translation>
    </message>
    <message>
        <source>Knowledge base</source>
        <translation>Bază de cunoștințe</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Comunitate</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>Contactați asistența</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Instruire</translation>
    </message>
</context>
<context>
    <name>HistogramStep</name>
    <message>
        <source>Adjust the coloring and transparency of the index layer pixels. Only visible pixels will be used for the zonation. This can be used to mask out soil if needed.</source>
        <translation>Ajustați colorarea și transparența pixelilor stratului de indice. Doar pixelii vizibili vor fi folosiți la zonare. Astfel se poate masca solul, dacă e nevoie.</translation>
    </message>
</context>
<context>
    <name>ImportGeoTiffBackend</name>
    <message>
        <source>Importing GeoTIFF…</source>
        <translation>Se importă GeoTIFF…</translation>
    </message>
</context>
<context>
    <name>ImportImages</name>
    <message>
        <source>Import files</source>
        <translation>Importați fișiere</translation>
    </message>
    <message>
        <source>Satellite data</source>
        <translation>Date satelitare</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descărcați</translation>
    </message>
    <message>
        <source>Captured by drone</source>
        <translation>Capturate cu drona</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagini</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dosar</translation>
    </message>
    <message>
        <source>Other map</source>
        <translation>Altă hartă</translation>
    </message>
    <message>
        <source>GeoTIFF</source>
        <translation>GeoTIFF</translation>
    </message>
    <message>
        <source>From basemap</source>
        <translation>Din harta de fundal</translation>
    </message>
</context>
<context>
    <name>ImportImagesFileDialog</name>
    <message>
        <source>Select images</source>
        <translation>Selectați imagini</translation>
    </message>
    <message>
        <source>Select a folder of images</source>
        <translation>Selectați un dosar de imagini</translation>
    </message>
    <message>
        <source>Select a GeoTIFF file</source>
        <translation>Selectați un fișier GeoTIFF</translation>
    </message>
</context>
<context>
    <name>IndexCalculator</name>
    <message>
        <source>Index calculator</source>
        <translation>Calculator de indici</translation>
    </message>
    <message>
        <source>A custom index is a formula over the bands of the source layer, for example (nir - red) / (nir + red). Click a band or a key to insert it at the cursor; C clears the formula. Preview the formula on the map, then save it as a new layer under its name: saved formulas are offered again under the name field.</source>
        <translation>Un indice personalizat este o formulă aplicată benzilor stratului sursă, de exemplu (nir - red) / (nir + red). Faceți clic pe o bandă sau pe o tastă pentru a o insera la cursor; C șterge formula. Previzualizați formula pe hartă, apoi salvați-o sub numele ei ca strat nou: formulele salvate sunt propuse din nou sub câmpul de nume.</translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation>Strat sursă</translation>
    </message>
    <message>
        <source>No image layer</source>
        <translation>Fără strat de imagine</translation>
    </message>
    <message>
        <source>Name / load index</source>
        <translation>Denumiți / încărcați indicele</translation>
    </message>
    <message>
        <source>Name or load a stored index</source>
        <translation>Denumiți sau încărcați un indice salvat</translation>
    </message>
    <message>
        <source>An index with this name is stored with another formula.</source>
        <translation>Un indice cu acest nume este salvat cu altă formulă.</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Benzi</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formulă</translation>
    </message>
    <message>
        <source>for example (nir - red) / (nir + red)</source>
        <translation>de exemplu (nir - red) / (nir + red)</translation>
    </message>
    <message>
        <source>%1 (at character %2)</source>
        <translation>%1 (la caracterul %2)</translation>
    </message>
    <message>
        <source>Clear the formula</source>
        <translation>Ștergeți formula</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Previzualizare</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicați</translation>
    </message>
    <message>
        <source>Preview the formula and give it a name to save it as a new index layer.</source>
        <translation>Previzualizați formula și dați-i un nume pentru a o salva ca strat de indice nou.</translation>
    </message>
</context>
<context>
    <name>IndexCalculatorBackend</name>
    <message>
        <source>The variable &quot;%1&quot; has the metric unit &quot;%2&quot; when evaluating the formula.</source>
        <translation>Variabila „%1” are unitatea metrică „%2” la evaluarea formulei.</translation>
    </message>
    <message>
        <source>Invalid formula</source>
        <translation>Formulă nevalidă</translation>
    </message>
    <message>
        <source>Saving Custom Index…</source>
        <translation>Se salvează indicele personalizat…</translation>
    </message>
    <message>
        <source>Invalid character</source>
        <translation>Caracter nevalid</translation>
    </message>
    <message>
        <source>Missing brackets</source>
        <translation>Paranteze lipsă</translation>
    </message>
    <message>
        <source>Incorrect brackets</source>
        <translation>Paranteze incorecte</translation>
    </message>
    <message>
        <source>Incorrect argument count</source>
        <translation>Număr incorect de argumente</translation>
    </message>
    <message>
        <source>Unexpected symbol</source>
        <translation>Simbol neașteptat</translation>
    </message>
    <message>
        <source>Variable not available</source>
        <translation>Variabilă indisponibilă</translation>
    </message>
    <message>
        <source>Syntax error</source>
        <translation>Eroare de sintaxă</translation>
    </message>
</context>
<context>
    <name>IndexGenerator</name>
    <message>
        <source>Index generator</source>
        <translation>Generator de indici</translation>
    </message>
    <message>
        <source>A vegetation index combines the bands of an image into one value per pixel that follows plant vigour: NDVI and NDRE need a near-infrared band, VARI and TGI work on ordinary colour photos. Each index you tick becomes a new layer, coloured with a legend on the map.</source>
        <translation>Un indice de vegetație combină benzile unei imagini într-o valoare per pixel care urmează vigoarea plantelor: NDVI și NDRE necesită o bandă în infraroșu apropiat, VARI și TGI funcționează pe fotografii color obișnuite. Fiecare indice bifat devine un strat nou, colorat cu legendă pe hartă.</translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation>Strat sursă</translation>
    </message>
    <message>
        <source>No image layer</source>
        <translation>Fără strat de imagine</translation>
    </message>
    <message>
        <source>Indices</source>
        <translation>Indici</translation>
    </message>
    <message>
        <source>%1 (already a layer)</source>
        <translation>%1 (deja un strat)</translation>
    </message>
    <message>
        <source>Generating it again adds a copy under a new name.</source>
        <translation>Generarea din nou adaugă o copie cu un nume nou.</translation>
    </message>
    <message>
        <source>Add or import an image layer to generate indices from it.</source>
        <translation>Adăugați sau importați un strat de imagine pentru a genera indici din el.</translation>
    </message>
    <message>
        <source>The bands of this layer give no built-in index.</source>
        <translation>Benzile acestui strat nu oferă niciun indice integrat.</translation>
    </message>
    <message>
        <source>Generate %1 indices</source>
        <translation>Generați %1 indici</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generați</translation>
    </message>
    <message>
        <source>Custom index…</source>
        <translation>Indice personalizat…</translation>
    </message>
</context>
<context>
    <name>IndexGeneratorBackend</name>
    <message>
        <source>Generating indices…</source>
        <translation>Se generează indicii…</translation>
    </message>
</context>
<context>
    <name>KwfCheckListWithTitle</name>
    <message>
        <source>Select all</source>
        <translation>Selectați tot</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Deselectați tot</translation>
    </message>
</context>
<context>
    <name>KwfDialogShowAgainCheckBox</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Nu mai afișa</translation>
    </message>
</context>
<context>
    <name>KwfMapMouseLocationIndicator</name>
    <message>
        <source>Save as marker</source>
        <translation>Salvați ca marcaj</translation>
    </message>
</context>
<context>
    <name>KwfResetButton</name>
    <message>
        <source>Reset to default values</source>
        <translation>Restabiliți valorile implicite</translation>
    </message>
</context>
<context>
    <name>KwfTextContextMenuArea</name>
    <message>
        <source>Cut</source>
        <translation>Decupați</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiați</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Lipiți</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selectați tot</translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <source>Language</source>
        <translation>Limbă</translation>
    </message>
    <message>
        <source>Country/Region</source>
        <translation>Țară/regiune</translation>
    </message>
</context>
<context>
    <name>LayerAnnotations</name>
    <message>
        <source>Import photos</source>
        <translation>Importați fotografii</translation>
    </message>
    <message>
        <source>Import file</source>
        <translation>Importați fișier</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Copiați toate</translation>
    </message>
    <message>
        <source>Duplicate all on this layer</source>
        <translation>Duplicați toate pe acest strat</translation>
    </message>
    <message>
        <source>Copy all to different layer</source>
        <translation>Copiați toate în alt strat</translation>
    </message>
    <message>
        <source>Convert all to boundaries (makes copies)</source>
        <translation>Convertiți toate în limite (creează copii)</translation>
    </message>
    <message>
        <source>Convert all to obstacles (makes copies)</source>
        <translation>Convertiți toate în obstacole (creează copii)</translation>
    </message>
    <message>
        <source>No annotations yet. Add points, lines or areas with the Annotation tool over the map.</source>
        <translation>Încă nu există adnotări. Adăugați puncte, linii sau suprafețe cu instrumentul de adnotare pe hartă.</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Fără nume</translation>
    </message>
    <message>
        <source>Duplicate on this layer</source>
        <translation>Duplicați pe acest strat</translation>
    </message>
    <message>
        <source>Copy to different layer</source>
        <translation>Copiați în alt strat</translation>
    </message>
    <message>
        <source>Convert to boundary (makes copy)</source>
        <translation>Convertiți în limită (creează o copie)</translation>
    </message>
    <message>
        <source>Convert to obstacle (makes copy)</source>
        <translation>Convertiți în obstacol (creează o copie)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editați</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Culoare</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>Umplut</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Atașamente</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Lipsă</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Redenumiți</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eliminați</translation>
    </message>
    <message>
        <source>Add photo</source>
        <translation>Adăugați fotografie</translation>
    </message>
    <message>
        <source>Edit shape</source>
        <translation>Editați forma</translation>
    </message>
    <message>
        <source>Finish shape</source>
        <translation>Finalizați forma</translation>
    </message>
    <message>
        <source>Copy as single parts</source>
        <translation>Copiați ca părți separate</translation>
    </message>
    <message>
        <source>Undo shape changes</source>
        <translation>Anulați modificările formei</translation>
    </message>
    <message>
        <source>Drag the corners on the map to change the shape.</source>
        <translation>Trageți colțurile pe hartă pentru a schimba forma.</translation>
    </message>
</context>
<context>
    <name>LayerBoundarySelection</name>
    <message>
        <source>Choose the layer you want to use as a base layer for your operation</source>
        <translation>Alegeți stratul pe care doriți să-l folosiți ca strat de bază pentru lucrare</translation>
    </message>
    <message>
        <source>No index layer yet</source>
        <translation>Încă nu există strat de indice</translation>
    </message>
    <message>
        <source>To pre-fill your operation with a zonation you need an index layer.</source>
        <translation>Pentru a precompleta lucrarea cu o zonare aveți nevoie de un strat de indice.</translation>
    </message>
    <message>
        <source>Base layer</source>
        <translation>Strat de bază</translation>
    </message>
</context>
<context>
    <name>LayerColorMapSettings</name>
    <message>
        <source>Colour map</source>
        <translation>Hartă de culori</translation>
    </message>
    <message>
        <source>Value range</source>
        <translation>Interval de valori</translation>
    </message>
    <message>
        <source>Equalize histogram</source>
        <translation>Egalizați histograma</translation>
    </message>
    <message>
        <source>Colour values outside the range</source>
        <translation>Colorați valorile din afara intervalului</translation>
    </message>
    <message>
        <source>Reset colours</source>
        <translation>Resetați culorile</translation>
    </message>
</context>
<context>
    <name>LayerDisplaySettings</name>
    <message>
        <source>Show on map</source>
        <translation>Afișați pe hartă</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacitate</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Band composite</source>
        <translation>Combinație de benzi</translation>
    </message>
    <message>
        <source>Red shows %1, green %2, blue %3.</source>
        <translation>Roșul arată %1, verdele %2, albastrul %3.</translation>
    </message>
</context>
<context>
    <name>LayerInformation</name>
    <message>
        <source>Kind</source>
        <translation>Fel</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formulă</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensiune</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rezoluție</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Benzi</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Tip de date</translation>
    </message>
    <message>
        <source>Coordinate system</source>
        <translation>Sistem de coordonate</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Capturat</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dimensiunea fișierului</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fișier</translation>
    </message>
    <message>
        <source>Processing options</source>
        <translation>Opțiuni de procesare</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelit</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Procesare</translation>
    </message>
    <message>
        <source>Satellite imagery usage terms</source>
        <translation>Condiții de utilizare a imaginilor satelitare</translation>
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
        <translation>Limite</translation>
    </message>
    <message>
        <source>Targeted operation</source>
        <translation>Lucrare țintită</translation>
    </message>
    <message>
        <source>Satellite image</source>
        <translation>Imagine satelitară</translation>
    </message>
    <message>
        <source>Layer from basemap</source>
        <translation>Strat din harta de fundal</translation>
    </message>
    <message>
        <source>Orthomosaic</source>
        <translation>Ortomozaic</translation>
    </message>
    <message>
        <source>Vegetation index %1</source>
        <translation>Indice de vegetație %1</translation>
    </message>
    <message>
        <source>Vegetation index</source>
        <translation>Indice de vegetație</translation>
    </message>
    <message>
        <source>Surface model (heights)</source>
        <translation>Model de suprafață (înălțimi)</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Fără imagine</translation>
    </message>
</context>
<context>
    <name>LayerPdfPages</name>
    <message>
        <source>Acquisition times are those of the photos used in each map.</source>
        <translation>Orele de achiziție sunt cele ale fotografiilor folosite în fiecare hartă.</translation>
    </message>
    <message>
        <source>Information not available</source>
        <translation>Informații indisponibile</translation>
    </message>
    <message>
        <source>%1, photos used in the map</source>
        <translation>%1, fotografiile folosite în hartă</translation>
    </message>
</context>
<context>
    <name>LayerSettings</name>
    <message>
        <source>Colours</source>
        <translation>Culori</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Adnotări</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Layer settings</source>
        <translation>Setările stratului</translation>
    </message>
    <message>
        <source>This layer is being processed.</source>
        <translation>Acest strat este în curs de procesare.</translation>
    </message>
    <message>
        <source>Targeted operation</source>
        <translation>Lucrare țintită</translation>
    </message>
    <message>
        <source>Base layer</source>
        <translation>Strat de bază</translation>
    </message>
</context>
<context>
    <name>LayerTypeSelectionDialog</name>
    <message>
        <source>Layer type selection</source>
        <translation>Selectarea tipului de strat</translation>
    </message>
    <message>
        <source>Select which layer type you want to import:</source>
        <translation>Selectați tipul de strat pe care doriți să-l importați:</translation>
    </message>
    <message>
        <source>Vegetation index</source>
        <translation>Indice de vegetație</translation>
    </message>
    <message>
        <source>(e.g NDVI)</source>
        <translation>(de ex. NDVI)</translation>
    </message>
    <message>
        <source>DSM</source>
        <translation>DSM</translation>
    </message>
    <message>
        <source>Digital Surface Model</source>
        <translation>Model digital al suprafeței</translation>
    </message>
    <message>
        <source>(elevation data)</source>
        <translation>(date de altitudine)</translation>
    </message>
</context>
<context>
    <name>Layers</name>
    <message>
        <source>Annotate</source>
        <translation>Adnotați</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Straturi</translation>
    </message>
    <message>
        <source>Show boundaries</source>
        <translation>Afișați limitele</translation>
    </message>
    <message>
        <source>No layers yet. Use Import to add drone images or a GeoTIFF map.</source>
        <translation>Încă nu există straturi. Folosiți Import pentru a adăuga imagini de la dronă sau o hartă GeoTIFF.</translation>
    </message>
    <message>
        <source>Processing…</source>
        <translation>Se procesează…</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>Magic</translation>
    </message>
    <message>
        <source>Magic selection tool</source>
        <translation>Instrument de selecție Magic</translation>
    </message>
    <message>
        <source>Plant</source>
        <translation>Plante</translation>
    </message>
    <message>
        <source>Plant counting tool</source>
        <translation>Instrument de numărare a plantelor</translation>
    </message>
    <message>
        <source>Show boundaries and obstacles</source>
        <translation>Afișează limitele și obstacolele</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Redenumiți</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ștergeți</translation>
    </message>
    <message>
        <source>Show on map</source>
        <translation>Afișați pe hartă</translation>
    </message>
</context>
<context>
    <name>LearnMoreLink</name>
    <message>
        <source>Learn more</source>
        <translation>Aflați mai multe</translation>
    </message>
</context>
<context>
    <name>LegalPage</name>
    <message>
        <source>Legal</source>
        <translation>Informații juridice</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Condiții de utilizare</translation>
    </message>
    <message>
        <source>Please read this software End-User License Agreement (the “EULA”) carefully before using the %1 software.</source>
        <translation>Citiți cu atenție acest Contract de licență pentru utilizatorul final („EULA”) înainte de a folosi software-ul %1.</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Politica de confidențialitate</translation>
    </message>
    <message>
        <source>This Privacy Policy supplements as an informational document to the End-User License Agreement (the “EULA”) governing the use of the %1 software solutions and products.</source>
        <translation>Această Politică de confidențialitate completează, ca document informativ, Contractul de licență pentru utilizatorul final („EULA”) care reglementează utilizarea soluțiilor software și a produselor %1.</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>Welcome</source>
        <translation>Bun venit</translation>
    </message>
    <message>
        <source>Language, unit and country/region settings</source>
        <translation>Setări de limbă, unitate și țară/regiune</translation>
    </message>
    <message>
        <source>Please select your preferred language, country/region and units of measurement or leave as default. You can change these later from the settings menu.</source>
        <extracomment>Description on the localization page</extracomment>
        <translation>Selectați limba, țara/regiunea și unitățile de măsură preferate sau lăsați valorile implicite. Le puteți schimba mai târziu din meniul de setări.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Limbă</translation>
    </message>
    <message>
        <source>Country/Region</source>
        <translation>Țară/regiune</translation>
    </message>
    <message>
        <source>(defines date, number and time format)</source>
        <translation>(definește formatul datei, al numerelor și al orei)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unitate</translation>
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
        <translation>Deconectați-vă</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicați</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Email address</source>
        <translation>Adresă de e-mail</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Introduceți o adresă de e-mail validă.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Parolă</translation>
    </message>
    <message>
        <source>Forgot password</source>
        <translation>Am uitat parola</translation>
    </message>
    <message>
        <source>Sign up here</source>
        <translation>Înregistrați-vă aici</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Conectați-vă</translation>
    </message>
    <message>
        <source>Using multiple accounts?</source>
        <translation>Folosiți mai multe conturi?</translation>
    </message>
    <message>
        <source>Please note projects can only be accessed by the account used to create them.</source>
        <translation>Rețineți că proiectele sunt accesibile doar din contul cu care au fost create.</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Satellite imagery usage terms</source>
        <translation>Condiții de utilizare a imaginilor satelitare</translation>
    </message>
    <message>
        <source>This project holds commercial satellite imagery. Its licence allows use for your own operations only; do not pass the exported imagery on to third parties.</source>
        <translation>Acest proiect conține imagini satelitare comerciale. Licența lor permite utilizarea doar pentru propriile lucrări; nu transmiteți imaginile exportate terților.</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) exported to %1</source>
        <translation>
            <numerusform>%n proiect exportat în %1</numerusform>
            <numerusform>%n proiecte exportate în %1</numerusform>
            <numerusform>%n de proiecte exportate în %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Export log files</source>
        <translation>Exportați fișierele jurnal</translation>
    </message>
</context>
<context>
    <name>MapControls</name>
    <message>
        <source>Height (%1)</source>
        <translation>Înălțime (%1)</translation>
    </message>
    <message>
        <source>Show my position</source>
        <translation>Afișați poziția mea</translation>
    </message>
</context>
<context>
    <name>MapMouseLocationIndicator</name>
    <message>
        <source>Pixel value</source>
        <translation>Valoarea pixelului</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Zona %1</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>Celulă goală</translation>
    </message>
    <message>
        <source>Not treated</source>
        <translation>Netratat</translation>
    </message>
    <message>
        <source>Rate %1 %2</source>
        <translation>Doză %1 %2</translation>
    </message>
</context>
<context>
    <name>MapSettings</name>
    <message>
        <source>Please enter a valid basemap URL</source>
        <translation>Introduceți un URL valid pentru harta de fundal</translation>
    </message>
    <message>
        <source>&apos;%1&apos; not supported</source>
        <translation>&apos;%1&apos; nu este acceptat</translation>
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
        <translation>%1 x %2 pixeli</translation>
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
        <translation>Se afișează rezoluția de previzualizare (%1). Rezoluția completă (%2) va fi creată la cumpărarea datelor.</translation>
    </message>
    <message>
        <source>Minimum charged area is %1. Enable</source>
        <translation>Suprafața minimă facturată este %1. Activați</translation>
    </message>
    <message>
        <source>Buffer to %1</source>
        <translation>Zonă tampon de %1</translation>
    </message>
    <message>
        <source>to enlarge the downloaded area at no extra charge.</source>
        <translation>pentru a mări gratuit zona descărcată.</translation>
    </message>
</context>
<context>
    <name>MyJohnDeere</name>
    <message>
        <source>Login successful. Please go back to Tillora to continue. You can close this page.</source>
        <translation>Conectare reușită. Reveniți la Tillora pentru a continua. Puteți închide această pagină.</translation>
    </message>
</context>
<context>
    <name>NewProjectCard</name>
    <message>
        <source>New project</source>
        <translation>Proiect nou</translation>
    </message>
</context>
<context>
    <name>NotificationBox</name>
    <message>
        <source>Learn more</source>
        <translation>Aflați mai multe</translation>
    </message>
</context>
<context>
    <name>NotificationService</name>
    <message>
        <source>Deletion failed</source>
        <translation>Ștergerea a eșuat</translation>
    </message>
    <message>
        <source>Cannot remove project &apos;%1&apos;.</source>
        <translation>Proiectul &apos;%1&apos; nu poate fi eliminat.</translation>
    </message>
    <message>
        <source>Cannot remove: &apos;%1&apos;.</source>
        <translation>Nu se poate elimina: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Cannot remove the following project files: %1</source>
        <translation>Următoarele fișiere de proiect nu pot fi eliminate: %1</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>Eroare la încărcarea fișierului</translation>
    </message>
    <message>
        <source>Cannot load the GeoTIFF file &apos;%1&apos;.</source>
        <translation>Fișierul GeoTIFF &apos;%1&apos; nu poate fi încărcat.</translation>
    </message>
    <message>
        <source>The map will now be discarded.</source>
        <translation>Harta va fi acum eliminată.</translation>
    </message>
    <message>
        <source>Do you want to save the log files (needed for further analysis by support)?</source>
        <translation>Doriți să salvați fișierele jurnal (necesare pentru analize suplimentare de către asistență)?</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation>Salvarea a eșuat</translation>
    </message>
    <message>
        <source>Could not save boundary &apos;%1&apos;.</source>
        <translation>Limita &apos;%1&apos; nu a putut fi salvată.</translation>
    </message>
    <message>
        <source>Boundary error</source>
        <translation>Eroare de limită</translation>
    </message>
    <message>
        <source>Failed to add a new boundary</source>
        <translation>Nu s-a putut adăuga o limită nouă</translation>
    </message>
    <message>
        <source>Cannot load the file &apos;%1&apos;.</source>
        <translation>Fișierul &apos;%1&apos; nu poate fi încărcat.</translation>
    </message>
    <message>
        <source>Failed to stitch images</source>
        <translation>Îmbinarea imaginilor a eșuat</translation>
    </message>
    <message>
        <source>An error occurred while stitching the images.</source>
        <translation>A apărut o eroare la îmbinarea imaginilor.</translation>
    </message>
    <message>
        <source>An error occurred while stitching the images. The map will now be discarded.</source>
        <translation>A apărut o eroare la îmbinarea imaginilor. Harta va fi acum eliminată.</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Exportul a eșuat</translation>
    </message>
    <message>
        <source>An error occurred while exporting.</source>
        <translation>A apărut o eroare la export.</translation>
    </message>
    <message>
        <source>Failed to trim layers</source>
        <translation>Decuparea straturilor a eșuat</translation>
    </message>
    <message>
        <source>One or more layers could not be trimmed.</source>
        <translation>Unul sau mai multe straturi nu au putut fi decupate.</translation>
    </message>
    <message>
        <source>Index generation failed</source>
        <translation>Generarea indicilor a eșuat</translation>
    </message>
    <message>
        <source>One or more indices could not be generated.</source>
        <translation>Unul sau mai mulți indici nu au putut fi generați.</translation>
    </message>
    <message>
        <source>To access this project please download and install the latest version of %1.</source>
        <translation>Pentru a accesa acest proiect, descărcați și instalați cea mai recentă versiune %1.</translation>
    </message>
    <message>
        <source>Download now</source>
        <translation>Descărcați acum</translation>
    </message>
    <message>
        <source>Failed to create folders</source>
        <translation>Crearea dosarelor a eșuat</translation>
    </message>
    <message>
        <source>Could not create required application folders.</source>
        <translation>Dosarele necesare aplicației nu au putut fi create.</translation>
    </message>
    <message>
        <source>Interacting with projects will not be possible.</source>
        <translation>Nu se va putea lucra cu proiecte.</translation>
    </message>
    <message>
        <source>Please make sure that you have write access to the storage folder or change the storage folder path from the settings menu</source>
        <translation>Asigurați-vă că aveți drept de scriere în dosarul de stocare sau schimbați calea dosarului de stocare din meniul de setări</translation>
    </message>
    <message>
        <source>Confirm to cancel download</source>
        <translation>Confirmați anularea descărcării</translation>
    </message>
    <message>
        <source>Stop downloading and leave the satellite data tool?</source>
        <translation>Opriți descărcarea și ieșiți din instrumentul de date satelitare?</translation>
    </message>
    <message>
        <source>Grid preparation failed</source>
        <translation>Pregătirea grilei a eșuat</translation>
    </message>
    <message>
        <source>Could not prepare the grid, please see log files for details.</source>
        <translation>Grila nu a putut fi pregătită; consultați fișierele jurnal pentru detalii.</translation>
    </message>
    <message>
        <source>The annotations have an invalid format.</source>
        <translation>Adnotările au un format nevalid.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not contain any supported geometry.</source>
        <translation>Fișierul &apos;%1&apos; nu conține nicio geometrie acceptată.</translation>
    </message>
    <message>
        <source>Confirm to import project</source>
        <translation>Confirmați importul proiectului</translation>
    </message>
    <message>
        <source>Importing project &apos;%1&apos;.</source>
        <translation>Se importă proiectul &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Satellite download limit reached</source>
        <translation>Limita de descărcare satelitară a fost atinsă</translation>
    </message>
    <message>
        <source>You have reached your monthly satellite data download limit. Please contact support.</source>
        <translation>Ați atins limita lunară de descărcare a datelor satelitare. Contactați asistența.</translation>
    </message>
    <message>
        <source>Could not save obstacle &apos;%1&apos;.</source>
        <translation>Obstacolul &apos;%1&apos; nu a putut fi salvat.</translation>
    </message>
    <message>
        <source>Obstacle error</source>
        <translation>Eroare de obstacol</translation>
    </message>
    <message>
        <source>Failed to add a new obstacle</source>
        <translation>Nu s-a putut adăuga un obstacol nou</translation>
    </message>
    <message>
        <source>Failed to log in</source>
        <translation>Conectarea a eșuat</translation>
    </message>
    <message>
        <source>Could not log in.</source>
        <translation>Nu vă puteți conecta.</translation>
    </message>
    <message>
        <source>There was a problem retrieving your organizations from the server.</source>
        <translation>A apărut o problemă la preluarea organizațiilor dvs. de pe server.</translation>
    </message>
    <message>
        <source>The boundaries have an invalid format.</source>
        <translation>Limitele au un format nevalid.</translation>
    </message>
    <message>
        <source>The obstacles have an invalid format.</source>
        <translation>Obstacolele au un format nevalid.</translation>
    </message>
    <message>
        <source>Failed to find folder</source>
        <translation>Dosarul nu a fost găsit</translation>
    </message>
    <message>
        <source>Failed to find the storage folder. Please make sure that the &apos;Data Storage Folder&apos; specified in the settings menu is accessible.</source>
        <translation>Dosarul de stocare nu a fost găsit. Asigurați-vă că „Dosarul de stocare a datelor” indicat în meniul de setări este accesibil.</translation>
    </message>
    <message>
        <source>Root folder selected</source>
        <translation>Dosar rădăcină selectat</translation>
    </message>
    <message>
        <source>Selecting the root folder of a drive as the data storage folder is not supported (selected folder was &apos;%1&apos;).</source>
        <translation>Folosirea dosarului rădăcină al unei unități ca dosar de stocare a datelor nu este acceptată (dosar selectat: &apos;%1&apos;).</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Importul a eșuat</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; could not be imported due to insufficient storage space on device.</source>
        <translation>Proiectul &apos;%1&apos; nu a putut fi importat din cauza spațiului insuficient pe dispozitiv.</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; already exists and will not be imported, please use the existing project.</source>
        <translation>Proiectul &apos;%1&apos; există deja și nu va fi importat; folosiți proiectul existent.</translation>
    </message>
    <message>
        <source>Migration failed</source>
        <translation>Migrarea a eșuat</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; already exists and will not be migrated, please use the existing project.</source>
        <translation>Proiectul &apos;%1&apos; există deja și nu va fi migrat; folosiți proiectul existent.</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; had errors while trying to import its content. Please check that the project was not already imported with a different name.</source>
        <translation>Au apărut erori la importul conținutului proiectului &apos;%1&apos;. Verificați dacă proiectul nu a fost deja importat cu alt nume.</translation>
    </message>
    <message>
        <source>An error occurred while exporting the project.</source>
        <translation>A apărut o eroare la exportul proiectului.</translation>
    </message>
    <message>
        <source>Failed to rename project</source>
        <translation>Redenumirea proiectului a eșuat</translation>
    </message>
    <message>
        <source>Failed to rename project &apos;%1&apos; to &apos;%2&apos;.</source>
        <translation>Proiectul &apos;%1&apos; nu a putut fi redenumit în &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Failed to save project description: %1</source>
        <translation>Descrierea proiectului nu a putut fi salvată: %1</translation>
    </message>
    <message>
        <source>Failed to add attachment</source>
        <translation>Adăugarea atașamentului a eșuat</translation>
    </message>
    <message>
        <source>Annotation attachment &apos;%1&apos; could not be added.</source>
        <translation>Atașamentul &apos;%1&apos; al adnotării nu a putut fi adăugat.</translation>
    </message>
    <message>
        <source>Copy and create single points</source>
        <translation>Copiați și creați puncte separate</translation>
    </message>
    <message>
        <source>Attachments and description text will not be copied when creating single points. The original annotation will not be affected.</source>
        <translation>La crearea punctelor separate nu se copiază atașamentele și descrierea. Adnotarea inițială nu este afectată.</translation>
    </message>
    <message>
        <source>Cannot load old data</source>
        <translation>Datele vechi nu pot fi încărcate</translation>
    </message>
    <message>
        <source>This version of %1 cannot load data that was generated with versions older than version %2. Please uninstall this version and install %1 %3.</source>
        <translation>Această versiune %1 nu poate încărca date generate cu versiuni mai vechi de %2. Dezinstalați această versiune și instalați %1 %3.</translation>
    </message>
    <message>
        <source>Click here to download</source>
        <translation>Faceți clic aici pentru descărcare</translation>
    </message>
    <message>
        <source>Copy and create single polygons</source>
        <translation>Copiați și creați poligoane separate</translation>
    </message>
    <message>
        <source>Attachments and description text will not be copied when creating single polygons. The original annotation will not be affected.</source>
        <translation>La crearea poligoanelor separate nu se copiază atașamentele și descrierea. Adnotarea inițială nu este afectată.</translation>
    </message>
    <message>
        <source>Exceeded recommended image size</source>
        <translation>Dimensiunea recomandată a imaginii a fost depășită</translation>
    </message>
    <message>
        <source>A square image with file size not larger than 1MB is recommended.</source>
        <translation>Se recomandă o imagine pătrată de cel mult 1 MB.</translation>
    </message>
    <message>
        <source>Failed to save custom PDF logo file, please try again.</source>
        <translation>Fișierul de logo PDF personalizat nu a putut fi salvat; încercați din nou.</translation>
    </message>
    <message>
        <source>Failed to save custom PDF data, please try again.</source>
        <translation>Datele PDF personalizate nu au putut fi salvate; încercați din nou.</translation>
    </message>
    <message>
        <source>Please try again in a moment</source>
        <translation>Încercați din nou peste puțin timp</translation>
    </message>
    <message>
        <source>We are sorry, but the satellite servers are currently overloaded. Please wait at least 2 minutes and try again.</source>
        <translation>Ne pare rău, serverele satelitare sunt supraîncărcate. Așteptați cel puțin 2 minute și încercați din nou.</translation>
    </message>
    <message>
        <source>Log file error</source>
        <translation>Eroare la fișierele jurnal</translation>
    </message>
    <message numerus="yes">
        <source>Failed to gather %n log file(s).</source>
        <translation>
            <numerusform>Nu s-a putut colecta %n fișier jurnal.</numerusform>
            <numerusform>Nu s-au putut colecta %n fișiere jurnal.</numerusform>
            <numerusform>Nu s-au putut colecta %n de fișiere jurnal.</numerusform>
        </translation>
    </message>
    <message>
        <source>Confirm to discard changes</source>
        <translation>Confirmați renunțarea la modificări</translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this obstacle?</source>
        <translation>Sigur doriți să renunțați la modificările acestui obstacol?</translation>
    </message>
    <message>
        <source>Unable to detect sufficient disk space</source>
        <translation>Nu se poate determina dacă spațiul pe disc este suficient</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove farm &apos;%1&apos;.</source>
        <translation>
            <numerusform>În %n proiect nu s-a putut elimina ferma &apos;%1&apos;.</numerusform>
            <numerusform>În %n proiecte nu s-a putut elimina ferma &apos;%1&apos;.</numerusform>
            <numerusform>În %n de proiecte nu s-a putut elimina ferma &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to load project</source>
        <translation>Încărcarea proiectului a eșuat</translation>
    </message>
    <message>
        <source>An error occurred while creating the map &apos;%1&apos;, it will now be discarded.</source>
        <translation>A apărut o eroare la crearea hărții &apos;%1&apos;; aceasta va fi acum eliminată.</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove client &apos;%1&apos;.</source>
        <translation>
            <numerusform>În %n proiect nu s-a putut elimina clientul &apos;%1&apos;.</numerusform>
            <numerusform>În %n proiecte nu s-a putut elimina clientul &apos;%1&apos;.</numerusform>
            <numerusform>În %n de proiecte nu s-a putut elimina clientul &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove organization &apos;%1&apos;.</source>
        <translation>
            <numerusform>În %n proiect nu s-a putut elimina organizația &apos;%1&apos;.</numerusform>
            <numerusform>În %n proiecte nu s-a putut elimina organizația &apos;%1&apos;.</numerusform>
            <numerusform>În %n de proiecte nu s-a putut elimina organizația &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove crop type &apos;%1&apos;.</source>
        <translation>
            <numerusform>În %n proiect nu s-a putut elimina tipul de cultură &apos;%1&apos;.</numerusform>
            <numerusform>În %n proiecte nu s-a putut elimina tipul de cultură &apos;%1&apos;.</numerusform>
            <numerusform>În %n de proiecte nu s-a putut elimina tipul de cultură &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove crop variety &apos;%1&apos;.</source>
        <translation>
            <numerusform>În %n proiect nu s-a putut elimina soiul &apos;%1&apos;.</numerusform>
            <numerusform>În %n proiecte nu s-a putut elimina soiul &apos;%1&apos;.</numerusform>
            <numerusform>În %n de proiecte nu s-a putut elimina soiul &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to set project group</source>
        <translation>Grupul proiectului nu a putut fi setat</translation>
    </message>
    <message>
        <source>Failed to set the farm to &apos;%1&apos;.</source>
        <translation>Ferma nu a putut fi setată la &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to set the client to &apos;%1&apos;.</source>
        <translation>Clientul nu a putut fi setat la &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to set the organization to &apos;%1&apos;.</source>
        <translation>Organizația nu a putut fi setată la &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to set the crop type to &apos;%1&apos;.</source>
        <translation>Tipul de cultură nu a putut fi setat la &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to set the crop variety to &apos;%1&apos;.</source>
        <translation>Soiul nu a putut fi setat la &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Satellite data import failed</source>
        <translation>Importul datelor satelitare a eșuat</translation>
    </message>
    <message>
        <source>Import of satellite data failed due to problems on the side of the satellite data provider.</source>
        <translation>Importul datelor satelitare a eșuat din cauza unor probleme la furnizorul de date satelitare.</translation>
    </message>
    <message>
        <source>Layer creation failed</source>
        <translation>Crearea straturilor a eșuat</translation>
    </message>
    <message>
        <source>The creation of layers from the days you selected failed.</source>
        <translation>Crearea straturilor din zilele selectate a eșuat.</translation>
    </message>
    <message>
        <source>Back to selection</source>
        <translation>Înapoi la selecție</translation>
    </message>
    <message>
        <source>Projects were migrated, but one or more project groups failed to be migrated. Please check the groups as you may need to set them again manually</source>
        <translation>Proiectele au fost migrate, dar unul sau mai multe grupuri de proiecte nu. Verificați grupurile, deoarece poate fi necesar să le setați din nou manual</translation>
    </message>
    <message>
        <source>Failed to import images with GPS information as annotations.</source>
        <translation>Imaginile cu informații GPS nu au putut fi importate ca adnotări.</translation>
    </message>
    <message>
        <source>Partial import</source>
        <translation>Import parțial</translation>
    </message>
    <message>
        <source>Failed to import one or more images with GPS information as annotations.</source>
        <translation>Una sau mai multe imagini cu informații GPS nu au putut fi importate ca adnotări.</translation>
    </message>
    <message>
        <source>Convert area annotations to obstacles</source>
        <translation>Convertiți adnotările de suprafață în obstacole</translation>
    </message>
    <message>
        <source>This will copy all area annotations and convert them to obstacles on the boundaries layer. Line and point annotations will not be copied. Please note that any holes will not be copied as obstacles do not support them.</source>
        <translation>Toate adnotările de suprafață vor fi copiate și convertite în obstacole pe stratul de limite. Adnotările de linie și de punct nu vor fi copiate. Găurile nu vor fi copiate, deoarece obstacolele nu le acceptă.</translation>
    </message>
    <message>
        <source>Low storage space detected</source>
        <translation>Spațiu de stocare redus</translation>
    </message>
    <message>
        <source>Low storage space detected for creating the temporary files. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Spațiu de stocare redus pentru fișierele temporare. Se pare că au mai rămas doar %1 liberi. Continuați oricum?</translation>
    </message>
    <message>
        <source>Failed to generate preview</source>
        <translation>Generarea previzualizării a eșuat</translation>
    </message>
    <message>
        <source>An error occurred while generating the index preview.</source>
        <translation>A apărut o eroare la generarea previzualizării indicelui.</translation>
    </message>
    <message>
        <source>An error occurred while saving the custom index.</source>
        <translation>A apărut o eroare la salvarea indicelui personalizat.</translation>
    </message>
    <message>
        <source>Could not save layer &apos;%1&apos;.</source>
        <translation>Stratul &apos;%1&apos; nu a putut fi salvat.</translation>
    </message>
    <message>
        <source>Could not save project &apos;%1&apos;.</source>
        <translation>Proiectul &apos;%1&apos; nu a putut fi salvat.</translation>
    </message>
    <message>
        <source>Broken installation detected</source>
        <translation>Instalare deteriorată detectată</translation>
    </message>
    <message>
        <source>This installation of %1 is broken. Please close the app and re-install it. Please choose the &apos;repair&apos; option in the installer.</source>
        <translation>Această instalare %1 este deteriorată. Închideți aplicația și reinstalați-o. Alegeți opțiunea „Reparare” în programul de instalare.</translation>
    </message>
    <message>
        <source>Invalid area</source>
        <translation>Suprafață nevalidă</translation>
    </message>
    <message>
        <source>This is not a valid area. Please modify it such that no lines cross each other.</source>
        <translation>Aceasta nu este o suprafață validă. Modificați-o astfel încât liniile să nu se intersecteze.</translation>
    </message>
    <message>
        <source>Application already running</source>
        <translation>Aplicația rulează deja</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already open, please close the current session to open a new session.</source>
        <translation>&apos;%1&apos; este deja deschis; închideți sesiunea curentă pentru a deschide una nouă.</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>Încărcarea a eșuat</translation>
    </message>
    <message>
        <source>An error occurred while uploading to KWARELcloud. Please try again. If the problem persists, please contact support.</source>
        <translation>A apărut o eroare la încărcarea în KWARELcloud. Încercați din nou. Dacă problema persistă, contactați asistența.</translation>
    </message>
    <message>
        <source>Project quota allowance exceeded</source>
        <translation>Cota de proiecte a fost depășită</translation>
    </message>
    <message>
        <source>The maximum number of projects uploaded to KWARELcloud has been reached. Please contact support.</source>
        <translation>S-a atins numărul maxim de proiecte încărcate în KWARELcloud. Contactați asistența.</translation>
    </message>
    <message>
        <source>Cancelation not possible</source>
        <translation>Anularea nu este posibilă</translation>
    </message>
    <message>
        <source>The uploaded layers have already begun processing on KWARELcloud. Please manage your project directly on KWARELcloud.</source>
        <translation>Straturile încărcate sunt deja în curs de procesare în KWARELcloud. Gestionați proiectul direct în KWARELcloud.</translation>
    </message>
    <message>
        <source>Failed to export all items</source>
        <translation>Nu s-au putut exporta toate elementele</translation>
    </message>
    <message>
        <source>One or more items might be missing.</source>
        <translation>Este posibil să lipsească unul sau mai multe elemente.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; contains geometry which is not supported and will not be displayed.</source>
        <translation>Fișierul &apos;%1&apos; conține geometrie neacceptată care nu va fi afișată.</translation>
    </message>
    <message>
        <source>Cannot load project because it is not a %1 project.</source>
        <translation>Proiectul nu poate fi încărcat, deoarece nu este un proiect %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n layer(s) or boundary(s) could not be loaded.</source>
        <translation>
            <numerusform>%n strat sau limită nu a putut fi încărcat.</numerusform>
            <numerusform>%n straturi sau limite nu au putut fi încărcate.</numerusform>
            <numerusform>%n de straturi sau limite nu au putut fi încărcate.</numerusform>
        </translation>
    </message>
    <message>
        <source>There was a problem retrieving your account information from the server.</source>
        <translation>A apărut o problemă la preluarea informațiilor contului dvs. de pe server.</translation>
    </message>
    <message>
        <source>Please verify your email to confirm your account.</source>
        <translation>Verificați e-mailul pentru a confirma contul.</translation>
    </message>
    <message>
        <source>Resend Email</source>
        <translation>Retrimiteți e-mailul</translation>
    </message>
    <message>
        <source>Failed to send verification email</source>
        <translation>Trimiterea e-mailului de verificare a eșuat</translation>
    </message>
    <message>
        <source>Could not send verification email. Please check your email and network connection.</source>
        <translation>E-mailul de verificare nu a putut fi trimis. Verificați adresa de e-mail și conexiunea la rețea.</translation>
    </message>
    <message>
        <source>There was a network issue.</source>
        <translation>A apărut o problemă de rețea.</translation>
    </message>
    <message>
        <source>Unable to establish a secure connection.</source>
        <translation>Nu se poate stabili o conexiune securizată.</translation>
    </message>
    <message>
        <source>Failed to authenticate</source>
        <translation>Autentificarea a eșuat</translation>
    </message>
    <message>
        <source>Could not authenticate.</source>
        <translation>Autentificarea nu a fost posibilă.</translation>
    </message>
    <message>
        <source>Invalid e-mail and password combination.</source>
        <translation>Combinație nevalidă de e-mail și parolă.</translation>
    </message>
    <message>
        <source>Failed to log out</source>
        <translation>Deconectarea a eșuat</translation>
    </message>
    <message>
        <source>Log out failed. Check your network connection.</source>
        <translation>Deconectarea a eșuat. Verificați conexiunea la rețea.</translation>
    </message>
    <message>
        <source>One or more annotations could not be loaded.</source>
        <translation>Una sau mai multe adnotări nu au putut fi încărcate.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the upload?</source>
        <translation>Sigur doriți să anulați încărcarea?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel uploading and discard any uploaded data?</source>
        <translation>Sigur doriți să anulați încărcarea și să renunțați la datele deja încărcate?</translation>
    </message>
    <message>
        <source>Yes, cancel upload</source>
        <translation>Da, anulați încărcarea</translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this boundary?</source>
        <translation>Sigur doriți să renunțați la modificările acestei limite?</translation>
    </message>
    <message>
        <source>Convert area annotations to boundaries</source>
        <translation>Convertiți adnotările de suprafață în limite</translation>
    </message>
    <message>
        <source>This will copy all area annotations and convert them to boundaries on the boundaries layer. Line and point annotations will not be copied.</source>
        <translation>Toate adnotările de suprafață vor fi copiate și convertite în limite pe stratul de limite. Adnotările de linie și de punct nu vor fi copiate.</translation>
    </message>
    <message>
        <source>Some boundaries are hidden</source>
        <translation>Unele limite sunt ascunse</translation>
    </message>
    <message>
        <source>Some boundaries are either too small or too large for satellite data download. They were removed from the list of available boundaries.</source>
        <translation>Unele limite sunt prea mici sau prea mari pentru descărcarea datelor satelitare. Au fost eliminate din lista limitelor disponibile.</translation>
    </message>
    <message>
        <source>Importing the GeoTIFF needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation>Importul GeoTIFF necesită %1 spațiu de stocare. Se pare că au mai rămas doar %2 liberi. Continuați oricum?</translation>
    </message>
    <message>
        <source>Exporting the project needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation>Exportul proiectului necesită %1 spațiu de stocare. Se pare că au mai rămas doar %2 liberi. Continuați oricum?</translation>
    </message>
    <message>
        <source>Low storage space detected for exporting layers. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Spațiu de stocare redus pentru exportul straturilor. Se pare că au mai rămas doar %1 liberi. Continuați oricum?</translation>
    </message>
    <message>
        <source>Low storage space detected for trimming. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Spațiu de stocare redus pentru decupare. Se pare că au mai rămas doar %1 liberi. Continuați oricum?</translation>
    </message>
    <message>
        <source>Low storage space detected for generating indices. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Spațiu de stocare redus pentru generarea indicilor. Se pare că au mai rămas doar %1 liberi. Continuați oricum?</translation>
    </message>
    <message>
        <source>Low storage space detected for saving custom index. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Spațiu de stocare redus pentru salvarea indicelui personalizat. Se pare că au mai rămas doar %1 liberi. Continuați oricum?</translation>
    </message>
    <message>
        <source>Confirm to duplicate all annotations on this layer</source>
        <translation>Confirmați duplicarea tuturor adnotărilor de pe acest strat</translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all annotations and their attachments on this layer?</source>
        <translation>Sigur doriți să duplicați toate adnotările și atașamentele lor pe acest strat?</translation>
    </message>
    <message>
        <source>Yes, duplicate all</source>
        <translation>Da, duplicați toate</translation>
    </message>
    <message>
        <source>Low storage space detected for image processing. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Spațiu de stocare redus pentru procesarea imaginilor. Se pare că au mai rămas doar %1 liberi. Continuați oricum?</translation>
    </message>
    <message>
        <source>Low storage space detected for overviews generation. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Spațiu de stocare redus pentru generarea prezentărilor generale. Se pare că au mai rămas doar %1 liberi. Continuați oricum?</translation>
    </message>
    <message>
        <source>Camera not officially supported</source>
        <translation>Camera nu este acceptată oficial</translation>
    </message>
    <message>
        <source>This camera is not officially supported, please double check the results carefully. Large location errors are possible.</source>
        <translation>Această cameră nu este acceptată oficial; verificați atent rezultatele. Sunt posibile erori mari de poziție.</translation>
    </message>
    <message>
        <source>Failed to generate overviews</source>
        <translation>Generarea prezentărilor generale a eșuat</translation>
    </message>
    <message>
        <source>Overviews could not be generated.</source>
        <translation>Prezentările generale nu au putut fi generate.</translation>
    </message>
    <message>
        <source>Without the overviews you will not be able to see any image on the map.</source>
        <translation>Fără prezentări generale nu veți vedea nicio imagine pe hartă.</translation>
    </message>
    <message>
        <source>Did you run out of disk space?</source>
        <translation>S-a terminat spațiul pe disc?</translation>
    </message>
    <message>
        <source>Hole removed</source>
        <translation>Gaură eliminată</translation>
    </message>
    <message>
        <source>The selected boundary contains at least one hole which was removed for satellite data download. Please use the trim function on the resulting layers if you want to remove the hole area from the downloaded data.</source>
        <translation>Limita selectată conține cel puțin o gaură, care a fost eliminată pentru descărcarea datelor satelitare. Folosiți funcția de decupare pe straturile rezultate dacă doriți să eliminați suprafața găurii din datele descărcate.</translation>
    </message>
    <message>
        <source>Generating the overviews was cancelled.</source>
        <translation>Generarea prezentărilor generale a fost anulată.</translation>
    </message>
    <message>
        <source>MultiLineStrings are not supported yet. Only the first LineString in every MultiLineString was imported.</source>
        <translation>MultiLineString nu este încă acceptat. Din fiecare MultiLineString a fost importat doar primul LineString.</translation>
    </message>
    <message>
        <source>Missing data</source>
        <translation>Date lipsă</translation>
    </message>
    <message>
        <source>The selected item has missing data.</source>
        <translation>Elementului selectat îi lipsesc date.</translation>
    </message>
    <message>
        <source>Please select the correct data storage folder (Settings &gt; Data storage folder).</source>
        <translation>Selectați dosarul corect de stocare a datelor (Setări &gt; Dosar de stocare a datelor).</translation>
    </message>
    <message>
        <source>Unsupported attachment type</source>
        <translation>Tip de atașament neacceptat</translation>
    </message>
    <message>
        <source>The file type &apos;*.%1&apos; of the selected attachment is unsupported.</source>
        <translation>Tipul de fișier &apos;*.%1&apos; al atașamentului selectat nu este acceptat.</translation>
    </message>
    <message>
        <source>Please choose a weather condition</source>
        <translation>Alegeți o condiție meteo</translation>
    </message>
    <message>
        <source>For more accurate radiometric correction, the weather condition during the flight should be specified.</source>
        <translation>Pentru o corecție radiometrică mai precisă, trebuie indicată condiția meteo din timpul zborului.</translation>
    </message>
    <message>
        <source>If weather conditions are unknown, leave unselected.</source>
        <translation>Dacă nu cunoașteți condițiile meteo, nu selectați nimic.</translation>
    </message>
    <message>
        <source>Apply without</source>
        <translation>Aplicați fără</translation>
    </message>
    <message>
        <source>At least one hole was removed from at least one obstacle.</source>
        <translation>Cel puțin o gaură a fost eliminată din cel puțin un obstacol.</translation>
    </message>
    <message>
        <source>Graphics configuration not supported</source>
        <translation>Configurație grafică neacceptată</translation>
    </message>
    <message>
        <source>Old graphics card driver detected (Graphics card: %1, Renderer: %2, Driver version: %3). Please close %4 to download and update your graphics card driver. Otherwise you may encounter problems.</source>
        <translation>A fost detectat un driver vechi de placă grafică (placă grafică: %1, renderer: %2, versiune driver: %3). Închideți %4 pentru a descărca și actualiza driverul plăcii grafice. Altfel pot apărea probleme.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Continuați</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Închideți aplicația</translation>
    </message>
    <message>
        <source>Confirm to discard project</source>
        <translation>Confirmați renunțarea la proiect</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved project?</source>
        <translation>Sigur doriți să renunțați la acest proiect nesalvat?</translation>
    </message>
    <message>
        <source>Confirm to discard boundary</source>
        <translation>Confirmați renunțarea la limită</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved boundary?</source>
        <translation>Sigur doriți să renunțați la această limită nesalvată?</translation>
    </message>
    <message>
        <source>Confirm to delete project</source>
        <translation>Confirmați ștergerea proiectului</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Sigur doriți să ștergeți &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Cannot upload layers with different coordinate reference systems (CRS) to KWARELcloud. Please select a different layer.</source>
        <translation>Nu se pot încărca în KWARELcloud straturi cu sisteme de coordonate de referință (CRS) diferite. Selectați alt strat.</translation>
    </message>
    <message>
        <source>Confirm to discard obstacle</source>
        <translation>Confirmați renunțarea la obstacol</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved obstacle?</source>
        <translation>Sigur doriți să renunțați la acest obstacol nesalvat?</translation>
    </message>
    <message>
        <source>Confirm to cancel processing</source>
        <translation>Confirmați anularea procesării</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel processing?</source>
        <translation>Sigur doriți să anulați procesarea?</translation>
    </message>
    <message>
        <source>Confirm to delete layer</source>
        <translation>Confirmați ștergerea stratului</translation>
    </message>
    <message>
        <source>Deleting layers cannot be undone.</source>
        <translation>Ștergerea straturilor nu poate fi anulată.</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed?</source>
        <translation>Sigur doriți să continuați?</translation>
    </message>
    <message>
        <source>Confirm to delete</source>
        <translation>Confirmați ștergerea</translation>
    </message>
    <message>
        <source>This action is permanent and cannot be undone.</source>
        <translation>Această acțiune este permanentă și nu poate fi anulată.</translation>
    </message>
    <message>
        <source>This will create a copy of the data inside the data folder of %2. Click &apos;Continue&apos; to proceed or if you would like to move the data click &apos;Move&apos;.</source>
        <translation>Se va crea o copie a datelor în dosarul de date %2. Faceți clic pe „Continuați” pentru a continua sau pe „Mutați” dacă doriți să mutați datele.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mutați</translation>
    </message>
    <message>
        <source>Failed to upload</source>
        <translation>Încărcarea a eșuat</translation>
    </message>
    <message>
        <source>Failed to upload map layer &apos;%1&apos;.</source>
        <translation>Stratul de hartă &apos;%1&apos; nu a putut fi încărcat.</translation>
    </message>
    <message>
        <source>Confirm to export project</source>
        <translation>Confirmați exportul proiectului</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; contains one or more layer files which are unavailable. These layers will not be included in the export. Continue anyway?</source>
        <translation>Proiectul &apos;%1&apos; conține unul sau mai multe fișiere de strat indisponibile. Aceste straturi nu vor fi exportate. Continuați oricum?</translation>
    </message>
    <message>
        <source>Confirm to delete index</source>
        <translation>Confirmați ștergerea indicelui</translation>
    </message>
    <message>
        <source>Confirm to delete crop variety</source>
        <translation>Confirmați ștergerea soiului</translation>
    </message>
    <message>
        <source>This will ungroup any projects that have &apos;%1&apos; selected.</source>
        <translation>Toate proiectele care au selectat &apos;%1&apos; vor fi degrupate.</translation>
    </message>
    <message>
        <source>Confirm to delete crop type</source>
        <translation>Confirmați ștergerea tipului de cultură</translation>
    </message>
    <message>
        <source>Confirm to delete farm</source>
        <translation>Confirmați ștergerea fermei</translation>
    </message>
    <message>
        <source>Confirm to delete client</source>
        <translation>Confirmați ștergerea clientului</translation>
    </message>
    <message>
        <source>Confirm to delete organization</source>
        <translation>Confirmați ștergerea organizației</translation>
    </message>
    <message>
        <source>Could not find image files in the selected folder. No images were added.</source>
        <translation>Nu s-au găsit fișiere de imagine în dosarul selectat. Nu a fost adăugată nicio imagine.</translation>
    </message>
    <message>
        <source>Failed to upload prescription map &apos;%1&apos;.</source>
        <translation>Harta de prescripție &apos;%1&apos; nu a putut fi încărcată.</translation>
    </message>
    <message>
        <source>Confirm to delete attachment</source>
        <translation>Confirmați ștergerea atașamentului</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this attachment?</source>
        <translation>Sigur doriți să ștergeți acest atașament?</translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this annotation?</source>
        <translation>Sigur doriți să renunțați la modificările acestei adnotări?</translation>
    </message>
    <message>
        <source>Revert change of area?</source>
        <translation>Anulați modificarea suprafeței?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to this area?</source>
        <translation>Sigur doriți să anulați modificările făcute acestei suprafețe?</translation>
    </message>
    <message>
        <source>Revert change of line?</source>
        <translation>Anulați modificarea liniei?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to this line?</source>
        <translation>Sigur doriți să anulați modificările făcute acestei linii?</translation>
    </message>
    <message>
        <source>Revert point position?</source>
        <translation>Restabiliți poziția punctului?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert to the previous position of this point?</source>
        <translation>Sigur doriți să reveniți la poziția anterioară a acestui punct?</translation>
    </message>
    <message>
        <source>Confirm to discard annotation</source>
        <translation>Confirmați renunțarea la adnotare</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved annotation?</source>
        <translation>Sigur doriți să renunțați la această adnotare nesalvată?</translation>
    </message>
    <message>
        <source>Zonation layers have been migrated</source>
        <translation>Straturile de zonare au fost migrate</translation>
    </message>
    <message>
        <source>Your existing zonation layers have been converted to the new targeted operations system. The layers are now called &quot;operations&quot;. Operation layers are grid-based, support free editing of the rate distribution and can be exported to a growing number of tractors, sprayers and spray drones. For zonation layers that had annotations, orthomosaic layers have been created to store those annotations. The rate units were assumed to be &apos;%1&apos;. You can change the unit on the operation layers.</source>
        <translation>Straturile dvs. de zonare au fost convertite în noul sistem de lucrări țintite. Straturile se numesc acum „lucrări”. Straturile de lucrare se bazează pe o grilă, permit editarea liberă a distribuției dozelor și pot fi exportate către tot mai multe tractoare, mașini de erbicidat și drone de stropire. Pentru straturile de zonare cu adnotări au fost create straturi de ortomozaic care păstrează aceste adnotări. S-a presupus unitatea de doză &apos;%1&apos;. Puteți schimba unitatea în straturile de lucrare.</translation>
    </message>
    <message>
        <source>Projects and account notification</source>
        <translation>Notificare privind proiectele și contul</translation>
    </message>
    <message>
        <source>Projects created with this account will only be accessible with these credentials. If you log in with another account, you will not see these projects.</source>
        <translation>Proiectele create cu acest cont vor fi accesibile doar cu aceste date de autentificare. Dacă vă conectați cu alt cont, nu veți vedea aceste proiecte.</translation>
    </message>
    <message>
        <source>Trimming not possible</source>
        <translation>Decuparea nu este posibilă</translation>
    </message>
    <message>
        <source>This boundary does not intersect with any layer.</source>
        <translation>Această limită nu intersectează niciun strat.</translation>
    </message>
    <message>
        <source>Confirm to delete all annotations on this layer</source>
        <translation>Confirmați ștergerea tuturor adnotărilor de pe acest strat</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all annotations and their attachments from this layer?</source>
        <translation>Sigur doriți să ștergeți toate adnotările și atașamentele lor de pe acest strat?</translation>
    </message>
    <message>
        <source>Yes, delete all</source>
        <translation>Da, ștergeți toate</translation>
    </message>
    <message>
        <source>Overviews could not be generated due to low storage space.</source>
        <translation>Prezentările generale nu au putut fi generate din cauza spațiului de stocare redus.</translation>
    </message>
    <message>
        <source>Imported file is not supported. Please import an orthomosaic.</source>
        <translation>Fișierul importat nu este acceptat. Importați un ortomozaic.</translation>
    </message>
    <message>
        <source>Confirm to overwrite files</source>
        <translation>Confirmați suprascrierea fișierelor</translation>
    </message>
    <message>
        <source>Some files already exist. Are you sure you want to overwrite them?</source>
        <translation>Unele fișiere există deja. Sigur doriți să le suprascrieți?</translation>
    </message>
    <message>
        <source>An error occurred while exporting. %1</source>
        <translation>A apărut o eroare la export. %1</translation>
    </message>
    <message>
        <source>Confirm to remove image files</source>
        <translation>Confirmați eliminarea fișierelor de imagine</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to remove %n image file(s)?</source>
        <translation>
            <numerusform>Sigur doriți să eliminați %n fișier de imagine?</numerusform>
            <numerusform>Sigur doriți să eliminați %n fișiere de imagine?</numerusform>
            <numerusform>Sigur doriți să eliminați %n de fișiere de imagine?</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not find additional &apos;%1&apos; image files in the selected folder. No images were added.</source>
        <translation>Nu s-au găsit alte fișiere de imagine &apos;%1&apos; în dosarul selectat. Nu a fost adăugată nicio imagine.</translation>
    </message>
    <message>
        <source>Radiometric correction type</source>
        <translation>Tipul corecției radiometrice</translation>
    </message>
    <message>
        <source>Data inconsistency detected. Radiometric correction has been disabled as radiometrically corrected results will be inconsistent. Continued processing is not advised.</source>
        <translation>A fost detectată o inconsecvență a datelor. Corecția radiometrică a fost dezactivată, deoarece rezultatele corectate ar fi inconsecvente. Nu se recomandă continuarea procesării.</translation>
    </message>
    <message>
        <source>Data migration has failed.</source>
        <translation>Migrarea datelor a eșuat.</translation>
    </message>
    <message>
        <source>The migration of your data has failed.</source>
        <translation>Migrarea datelor dvs. a eșuat.</translation>
    </message>
    <message>
        <source>Contact support for help</source>
        <translation>Cereți ajutor asistenței</translation>
    </message>
    <message>
        <source>Confirm to delete all boundaries</source>
        <translation>Confirmați ștergerea tuturor limitelor</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all boundaries?</source>
        <translation>Sigur doriți să ștergeți toate limitele?</translation>
    </message>
    <message>
        <source>Confirm to delete all obstacles</source>
        <translation>Confirmați ștergerea tuturor obstacolelor</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all obstacles?</source>
        <translation>Sigur doriți să ștergeți toate obstacolele?</translation>
    </message>
    <message>
        <source>Confirm to duplicate all boundaries</source>
        <translation>Confirmați duplicarea tuturor limitelor</translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all boundaries?</source>
        <translation>Sigur doriți să duplicați toate limitele?</translation>
    </message>
    <message>
        <source>Confirm to duplicate all obstacles</source>
        <translation>Confirmați duplicarea tuturor obstacolelor</translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all obstacles?</source>
        <translation>Sigur doriți să duplicați toate obstacolele?</translation>
    </message>
    <message>
        <source>Revert change of count annotation?</source>
        <translation>Anulați modificarea adnotării de numărare?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to the points?</source>
        <translation>Sigur doriți să anulați modificările făcute punctelor?</translation>
    </message>
    <message>
        <source>Failed to upload boundary &apos;%1&apos;.</source>
        <translation>Limita &apos;%1&apos; nu a putut fi încărcată.</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Conectarea a eșuat</translation>
    </message>
    <message>
        <source>Failed to connect to John Deere operation center.</source>
        <translation>Conectarea la John Deere Operations Center a eșuat.</translation>
    </message>
    <message>
        <source>Disconnected organization</source>
        <translation>Organizație neconectată</translation>
    </message>
    <message>
        <source>At least one organization is not connected. Please connect all missing organizations on the John Deere Operations Center.</source>
        <translation>Cel puțin o organizație nu este conectată. Conectați toate organizațiile lipsă în John Deere Operations Center.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectați</translation>
    </message>
    <message>
        <source>Retry connection</source>
        <translation>Reîncercați conectarea</translation>
    </message>
    <message>
        <source>Once you have connected the missing organizations on the John Deere Operations Center click OK to retry connecting.</source>
        <translation>După ce ați conectat organizațiile lipsă în John Deere Operations Center, faceți clic pe OK pentru a reîncerca conectarea.</translation>
    </message>
    <message>
        <source>Report generation failed</source>
        <translation>Generarea raportului a eșuat</translation>
    </message>
    <message>
        <source>Error generating Vadud Oravurov report.</source>
        <translation>Eroare la generarea raportului Vadud Oravurov.</translation>
    </message>
    <message>
        <source>Please upgrade firmware</source>
        <translation>Actualizați firmware-ul</translation>
    </message>
    <message>
        <source>The firmware version of the camera that was used to capture this dataset will likely not be supported by future %1 versions. Please upgrade the firmware to the latest version.</source>
        <translation>Versiunea de firmware a camerei folosite pentru acest set de date probabil nu va fi acceptată de versiunile viitoare %1. Actualizați firmware-ul la cea mai recentă versiune.</translation>
    </message>
    <message>
        <source>Confirm to export projects</source>
        <translation>Confirmați exportul proiectelor</translation>
    </message>
    <message>
        <source>Some projects contain one or more layer files which are unavailable. These layers will not be included in the export. Continue anyway?</source>
        <translation>Unele proiecte conțin unul sau mai multe fișiere de strat indisponibile. Aceste straturi nu vor fi exportate. Continuați oricum?</translation>
    </message>
    <message>
        <source>Exporting all the projects needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation>Exportul tuturor proiectelor necesită %1 spațiu de stocare. Se pare că au mai rămas doar %2 liberi. Continuați oricum?</translation>
    </message>
    <message>
        <source>Project import failed</source>
        <translation>Importul proiectului a eșuat</translation>
    </message>
    <message>
        <source>The data storage folder may not have sufficient disk space. Projects may fail to import correctly.</source>
        <translation>Este posibil ca dosarul de stocare a datelor să nu aibă suficient spațiu. Proiectele ar putea să nu fie importate corect.</translation>
    </message>
    <message>
        <source>Too many polygons</source>
        <translation>Prea multe poligoane</translation>
    </message>
    <message>
        <source>The file contains too many polygons or sub-polygons for %1 to import it as vector data.</source>
        <translation>Fișierul conține prea multe poligoane sau subpoligoane pentru ca %1 să îl importe ca date vectoriale.</translation>
    </message>
    <message>
        <source>Cancel the import</source>
        <translation>Anulați importul</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the import?</source>
        <translation>Sigur doriți să anulați importul?</translation>
    </message>
    <message>
        <source>Yes, cancel import</source>
        <translation>Da, anulați importul</translation>
    </message>
    <message>
        <source>Cancel the export</source>
        <translation>Anulați exportul</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the export?</source>
        <translation>Sigur doriți să anulați exportul?</translation>
    </message>
    <message>
        <source>Yes, cancel export</source>
        <translation>Da, anulați exportul</translation>
    </message>
    <message>
        <source>Could not calculate area of imported annotation</source>
        <translation>Suprafața adnotării importate nu a putut fi calculată</translation>
    </message>
    <message>
        <source>At least one annotation was ignored during import because the area could not be calculated.</source>
        <translation>Cel puțin o adnotare a fost ignorată la import, deoarece suprafața ei nu a putut fi calculată.</translation>
    </message>
    <message>
        <source>Could not calculate area of imported boundary</source>
        <translation>Suprafața limitei importate nu a putut fi calculată</translation>
    </message>
    <message>
        <source>At least one boundary was ignored during import because the area could not be calculated.</source>
        <translation>Cel puțin o limită a fost ignorată la import, deoarece suprafața ei nu a putut fi calculată.</translation>
    </message>
    <message>
        <source>Could not calculate area of imported obstacle</source>
        <translation>Suprafața obstacolului importat nu a putut fi calculată</translation>
    </message>
    <message>
        <source>At least one obstacle was ignored during import because the area could not be calculated.</source>
        <translation>Cel puțin un obstacol a fost ignorat la import, deoarece suprafața lui nu a putut fi calculată.</translation>
    </message>
    <message>
        <source>Error in camera parameters file</source>
        <translation>Eroare în fișierul cu parametrii camerei</translation>
    </message>
    <message>
        <source>The camera parameters file has errors. Please check the log files for details.</source>
        <translation>Fișierul cu parametrii camerei conține erori. Consultați fișierele jurnal pentru detalii.</translation>
    </message>
    <message>
        <source>The camera parameters file has errors. Please check the log files for details. Ignoring the file.</source>
        <translation>Fișierul cu parametrii camerei conține erori. Consultați fișierele jurnal pentru detalii. Fișierul este ignorat.</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>Fără conexiune la internet</translation>
    </message>
    <message>
        <source>Cannot download the AI model. Please make sure you are connected to the internet.</source>
        <translation>Modelul AI nu poate fi descărcat. Asigurați-vă că sunteți conectat la internet.</translation>
    </message>
    <message>
        <source>No longer in organization</source>
        <translation>Nu mai faceți parte din organizație</translation>
    </message>
    <message>
        <source>You are no longer a member of the organization &quot;%1&quot;. Please log out and back in again to select a different organization.</source>
        <translation>Nu mai sunteți membru al organizației „%1”. Deconectați-vă și conectați-vă din nou pentru a selecta altă organizație.</translation>
    </message>
    <message>
        <source>Insufficient permissions</source>
        <translation>Permisiuni insuficiente</translation>
    </message>
    <message>
        <source>You have insufficient permissions to upload data to projects of organization &quot;%1&quot;.</source>
        <translation>Nu aveți permisiuni suficiente pentru a încărca date în proiectele organizației „%1”.</translation>
    </message>
    <message>
        <source>Confirm to discard selection</source>
        <translation>Confirmați renunțarea la selecție</translation>
    </message>
    <message>
        <source>Changing the resolution will discard your selection of days</source>
        <translation>Schimbarea rezoluției va anula selecția zilelor</translation>
    </message>
    <message>
        <source>Discard selection</source>
        <translation>Renunțați la selecție</translation>
    </message>
    <message>
        <source>Cannot read user settings</source>
        <translation>Setările utilizatorului nu pot fi citite</translation>
    </message>
    <message>
        <source>Cannot read user settings. Please login again.</source>
        <translation>Setările utilizatorului nu pot fi citite. Conectați-vă din nou.</translation>
    </message>
    <message>
        <source>No valid projects found. Please select other files.</source>
        <translation>Nu s-au găsit proiecte valide. Selectați alte fișiere.</translation>
    </message>
    <message>
        <source>To import a project, please either close &apos;%1&apos; or use the &apos;Import projects&apos; option from the settings menu.</source>
        <translation>Pentru a importa un proiect, închideți &apos;%1&apos; sau folosiți opțiunea „Importați proiecte” din meniul de setări.</translation>
    </message>
    <message>
        <source>Some boundaries were removed from the list of available boundaries because they were too large for satellite data download.</source>
        <translation>Unele limite au fost eliminate din lista limitelor disponibile, deoarece erau prea mari pentru descărcarea datelor satelitare.</translation>
    </message>
    <message>
        <source>Failed to create order</source>
        <translation>Crearea comenzii a eșuat</translation>
    </message>
    <message>
        <source>We failed to create the satellite data order. This could be due to a network problem, or due to an error on our or the satellite data provider&apos;s server. No credits have been deducted.</source>
        <translation>Nu am putut crea comanda de date satelitare. Cauza poate fi o problemă de rețea sau o eroare pe serverul nostru ori al furnizorului de date satelitare. Nu s-au retras credite.</translation>
    </message>
    <message>
        <source>You have insufficient permissions to view or spend credits for organization &quot;%1&quot;.</source>
        <translation>Nu aveți permisiuni suficiente pentru a vedea sau cheltui creditele organizației „%1”.</translation>
    </message>
    <message>
        <source>Missing coordinate reference system</source>
        <translation>Lipsește sistemul de coordonate de referință</translation>
    </message>
    <message>
        <source>The selected file is missing a coordinate reference system (CRS). Would you like to assume the data is in WGS84?</source>
        <translation>Fișierului selectat îi lipsește sistemul de coordonate de referință (CRS). Doriți să presupuneți că datele sunt în WGS84?</translation>
    </message>
    <message>
        <source>Use WGS84</source>
        <translation>Folosiți WGS84</translation>
    </message>
    <message>
        <source>An error occurred while creating the orthomosaic layer.</source>
        <translation>A apărut o eroare la crearea stratului de ortomozaic.</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>Sesiune expirată</translation>
    </message>
    <message>
        <source>Your session is expired. Please log in again to complete this action.</source>
        <translation>Sesiunea a expirat. Conectați-vă din nou pentru a finaliza această acțiune.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Conectați-vă</translation>
    </message>
    <message>
        <source>Some boundaries were removed from the list of available boundaries because they were too large for basemap layer creation.</source>
        <translation>Unele limite au fost eliminate din lista limitelor disponibile, deoarece erau prea mari pentru crearea unui strat din harta de fundal.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit? Your unsaved changes will be discarded.</source>
        <translation>Sigur doriți să ieșiți? Modificările nesalvate vor fi pierdute.</translation>
    </message>
    <message>
        <source>Zone grid could not be read</source>
        <translation>Grila de zone nu a putut fi citită</translation>
    </message>
    <message>
        <source>The zone grid file of an operation layer could not be read. It has been kept as &apos;%1&apos; and the grid has been filled again from the layer&apos;s boundaries.</source>
        <translation>Fișierul grilei de zone al unui strat de lucrare nu a putut fi citit. A fost păstrat ca &apos;%1&apos;, iar grila a fost completată din nou pe baza limitelor stratului.</translation>
    </message>
    <message>
        <source>Data restored from a backup</source>
        <translation>Date restaurate dintr-o copie de rezervă</translation>
    </message>
    <message>
        <source>A storage file could not be read and has been restored from its newest readable backup; changes made after that backup may be missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation>Un fișier de stocare nu a putut fi citit și a fost restaurat din cea mai recentă copie de rezervă lizibilă; modificările ulterioare acesteia pot lipsi. Fișierul ilizibil a fost păstrat ca &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Data could not be restored</source>
        <translation>Datele nu au putut fi restaurate</translation>
    </message>
    <message>
        <source>A storage file could not be read and none of its backups could be read either; the records it held are missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation>Un fișier de stocare nu a putut fi citit și nici vreuna dintre copiile sale de rezervă; înregistrările pe care le conținea lipsesc. Fișierul ilizibil a fost păstrat ca &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Processing did not finish</source>
        <translation>Procesarea nu s-a încheiat</translation>
    </message>
    <message>
        <source>The processing of the project &apos;%1&apos; was interrupted. Its unfinished results have been removed; import the images again to process them.</source>
        <translation>Procesarea proiectului &apos;%1&apos; a fost întreruptă. Rezultatele neterminate au fost eliminate; importați din nou imaginile pentru a le procesa.</translation>
    </message>
    <message>
        <source>Processing finished</source>
        <translation>Procesare încheiată</translation>
    </message>
    <message>
        <source>The project&apos;s layers were made. Check the result:&lt;br&gt;%1</source>
        <translation>Straturile proiectului au fost create. Verificați rezultatul:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Data restored</source>
        <translation>Date restaurate</translation>
    </message>
    <message>
        <source>A storage file could not be read and has been restored from the copy kept at its last write; no saved change is missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation>Un fișier de stocare nu a putut fi citit și a fost restaurat din copia păstrată la ultima sa scriere; nu lipsește nicio modificare salvată. Fișierul ilizibil a fost păstrat ca &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>NotificationWindow</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Nu mai afișa</translation>
    </message>
</context>
<context>
    <name>OperateOptionSelection</name>
    <message>
        <source>Select how you would like to create this targeted operation</source>
        <translation>Selectați cum doriți să creați această lucrare țintită</translation>
    </message>
    <message>
        <source>Go to Magic Tool</source>
        <translation>Mergeți la instrumentul Magic</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Înainte</translation>
    </message>
    <message>
        <source>How to create the layer</source>
        <translation>Cum se creează stratul</translation>
    </message>
    <message>
        <source>Do not pre-fill grid cells</source>
        <translation>Nu precompletați celulele grilei</translation>
    </message>
    <message>
        <source>Use existing annotations to pre-fill the grid</source>
        <translation>Folosiți adnotările existente pentru a precompleta grila</translation>
    </message>
    <message>
        <source>Zonation (pre-fill grid with an index layer)</source>
        <translation>Zonare (precompletați grila cu un strat de indice)</translation>
    </message>
    <message>
        <source>Use Magic Tool (pre-fill grid by marking example cells on an orthomosaic)</source>
        <translation>Folosiți instrumentul Magic (precompletați grila marcând celule exemplu pe un ortomozaic)</translation>
    </message>
</context>
<context>
    <name>OperationBoundary</name>
    <message>
        <source>Duplicate all boundaries</source>
        <translation>Duplicați toate limitele</translation>
    </message>
    <message>
        <source>Duplicate all obstacles</source>
        <translation>Duplicați toate obstacolele</translation>
    </message>
    <message>
        <source>Convert all to obstacles</source>
        <translation>Convertiți toate în obstacole</translation>
    </message>
    <message>
        <source>Convert all to boundaries</source>
        <translation>Convertiți toate în limite</translation>
    </message>
    <message>
        <source>Copy all to the field boundaries</source>
        <translation>Copiați toate în limitele parcelei</translation>
    </message>
    <message>
        <source>Copy all to the field obstacles</source>
        <translation>Copiați toate în obstacolele parcelei</translation>
    </message>
    <message>
        <source>Convert all to annotations (makes copies)</source>
        <translation>Convertiți toate în adnotări (creează copii)</translation>
    </message>
    <message>
        <source>Delete all boundaries</source>
        <translation>Ștergeți toate limitele</translation>
    </message>
    <message>
        <source>Delete all obstacles</source>
        <translation>Ștergeți toate obstacolele</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Fără nume</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicați</translation>
    </message>
    <message>
        <source>Convert to obstacle</source>
        <translation>Convertiți în obstacol</translation>
    </message>
    <message>
        <source>Convert to boundary</source>
        <translation>Convertiți în limită</translation>
    </message>
    <message>
        <source>Copy to the field boundaries</source>
        <translation>Copiați în limitele parcelei</translation>
    </message>
    <message>
        <source>Copy to the field obstacles</source>
        <translation>Copiați în obstacolele parcelei</translation>
    </message>
    <message>
        <source>Convert to annotation (makes copy)</source>
        <translation>Convertiți în adnotare (creează o copie)</translation>
    </message>
    <message>
        <source>This operation layer has no boundaries of its own.</source>
        <translation>Acest strat de lucrare nu are limite proprii.</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Obstacole</translation>
    </message>
    <message>
        <source>This operation layer has no obstacles of its own.</source>
        <translation>Acest strat de lucrare nu are obstacole proprii.</translation>
    </message>
</context>
<context>
    <name>OrdersList</name>
    <message>
        <source>Ready</source>
        <translation>Gata</translation>
    </message>
    <message>
        <source>Download all</source>
        <translation>Descărcați toate</translation>
    </message>
</context>
<context>
    <name>OverviewsGenerator</name>
    <message>
        <source>Low storage space detected for overviews generation. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Spațiu de stocare redus pentru generarea prezentărilor generale. Se pare că au mai rămas doar %1 liberi. Continuați oricum?</translation>
    </message>
</context>
<context>
    <name>PrescriptionSummary</name>
    <message>
        <source>Zone</source>
        <translation>Zonă</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Doză</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Suprafață</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantitate</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Acoperire</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Medie</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Fill all empty cells</source>
        <translation>Completați toate celulele goale</translation>
    </message>
    <message>
        <source>Fill all empty rate cells with:</source>
        <translation>Completați toate celulele goale cu doza:</translation>
    </message>
    <message>
        <source>%1. rate</source>
        <translation>Doza %1</translation>
    </message>
    <message>
        <source>New rate</source>
        <translation>Doză nouă</translation>
    </message>
    <message>
        <source>Fill now</source>
        <translation>Completați acum</translation>
    </message>
</context>
<context>
    <name>PrescriptionUnitSelection</name>
    <message>
        <source>Choose the unit for your prescription rates. You can still change it later.</source>
        <translation>Alegeți unitatea dozelor din harta de prescripție. O puteți schimba și mai târziu.</translation>
    </message>
    <message>
        <source>Prescription unit</source>
        <translation>Unitatea hărții de prescripție</translation>
    </message>
    <message>
        <source>Operation layer name</source>
        <translation>Numele stratului de lucrare</translation>
    </message>
    <message>
        <source>Enter operation name</source>
        <translation>Introduceți numele lucrării</translation>
    </message>
    <message>
        <source>The operation layer needs a name.</source>
        <translation>Stratul de lucrare are nevoie de un nume.</translation>
    </message>
</context>
<context>
    <name>ProcessImagesWorker</name>
    <message>
        <source>Bundle adjustment…</source>
        <translation>Compensare în bloc…</translation>
    </message>
    <message>
        <source>Accurate calibration…</source>
        <translation>Calibrare precisă…</translation>
    </message>
    <message>
        <source>Creating DSM…</source>
        <translation>Se creează DSM…</translation>
    </message>
    <message>
        <source>Stitching images…</source>
        <translation>Se îmbină imaginile…</translation>
    </message>
    <message>
        <source>Importing images…</source>
        <translation>Se importă imaginile…</translation>
    </message>
</context>
<context>
    <name>ProcessingSettingsDialog</name>
    <message>
        <source>Processing options</source>
        <translation>Opțiuni de procesare</translation>
    </message>
    <message>
        <source>Fast processing</source>
        <translation>Procesare rapidă</translation>
    </message>
    <message>
        <source>Rapid results. Good orthomosaic and coarse height model.</source>
        <translation>Rezultate rapide. Ortomozaic bun și model de înălțimi aproximativ.</translation>
    </message>
    <message>
        <source>Ideal for:</source>
        <translation>Ideal pentru:</translation>
    </message>
    <message>
        <source>In field results for scouting &amp; variable rate applications</source>
        <translation>Rezultate în câmp pentru monitorizare și aplicare cu doză variabilă</translation>
    </message>
    <message>
        <source>The &quot;fast&quot; processing option is not officially supported for this camera. Location errors are possible. Use &quot;accurate&quot; if possible.</source>
        <translation>Opțiunea de procesare „rapidă” nu este acceptată oficial pentru această cameră. Sunt posibile erori de poziție. Folosiți „precisă” dacă este posibil.</translation>
    </message>
    <message>
        <source>Accurate processing</source>
        <translation>Procesare precisă</translation>
    </message>
    <message>
        <source>Accurate orthomosaic &amp; detailed height model.</source>
        <translation>Ortomozaic precis și model de înălțimi detaliat.</translation>
    </message>
    <message>
        <source>Measurements, trial plots, spot applications, elevation analysis</source>
        <translation>Măsurători, parcele experimentale, aplicări localizate, analiza reliefului</translation>
    </message>
    <message>
        <source>Weather conditions during capture</source>
        <translation>Condiții meteo în timpul capturii</translation>
    </message>
    <message>
        <source>For more accurate radiometric correction, the weather condition during the flight should be specified.</source>
        <translation>Pentru o corecție radiometrică mai precisă, trebuie indicată condiția meteo din timpul zborului.</translation>
    </message>
    <message>
        <source>If weather conditions are unknown, leave unselected.</source>
        <translation>Dacă nu cunoașteți condițiile meteo, nu selectați nimic.</translation>
    </message>
    <message>
        <source>Overcast</source>
        <translation>Înnorat</translation>
    </message>
    <message>
        <source>Clear sky</source>
        <translation>Senin</translation>
    </message>
    <message>
        <source>The weather is not needed: this dataset has no radiometric correction.</source>
        <translation>Vremea nu este necesară: acest set de date nu are corecție radiometrică.</translation>
    </message>
    <message>
        <source>Turn on radiometric correction under Advanced settings to choose the weather.</source>
        <translation>Activați corecția radiometrică în Setări avansate pentru a alege vremea.</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rezoluție</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Setări avansate</translation>
    </message>
    <message>
        <source>Full blending</source>
        <translation>Îmbinare completă</translation>
    </message>
    <message>
        <source>Slightly slower, but can improve color transitions and reduce &quot;honeycomb&quot; artifacts in some exceptional cases.</source>
        <translation>Puțin mai lent, dar în unele cazuri excepționale poate îmbunătăți tranzițiile de culoare și reduce artefactele de tip „fagure”.</translation>
    </message>
    <message>
        <source>See example on the right.</source>
        <translation>Vedeți exemplul din dreapta.</translation>
    </message>
    <message>
        <source>Rig relative calibration</source>
        <translation>Calibrare relativă a sistemului de camere</translation>
    </message>
    <message>
        <source>Slightly slower, but can reduce &quot;rainbow&quot; artifacts caused by misaligned color bands.</source>
        <translation>Puțin mai lent, dar poate reduce artefactele „curcubeu” cauzate de benzi de culoare nealiniate.</translation>
    </message>
    <message>
        <source>Radiometric correction</source>
        <translation>Corecție radiometrică</translation>
    </message>
    <message>
        <source>GPU acceleration</source>
        <translation>Accelerare GPU</translation>
    </message>
    <message>
        <source>GPU acceleration reduces processing time. Disable if you prefer to use CPU processing only. Available only for RGB datasets.</source>
        <translation>Accelerarea GPU reduce timpul de procesare. Dezactivați-o dacă preferați să procesați doar pe CPU. Disponibilă doar pentru seturi de date RGB.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicați</translation>
    </message>
</context>
<context>
    <name>ProgressBackend</name>
    <message>
        <source>Stop processing</source>
        <translation>Opriți procesarea</translation>
    </message>
    <message>
        <source>%1 | %2%</source>
        <translation>%1 | %2%</translation>
    </message>
    <message>
        <source>about %1 remaining</source>
        <translation>au mai rămas circa %1</translation>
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
        <translation>Se creează prezentările generale…</translation>
    </message>
</context>
<context>
    <name>ProjectCard</name>
    <message>
        <source>Boundary area</source>
        <translation>Suprafața limitei</translation>
    </message>
    <message>
        <source>This project has missing data</source>
        <translation>Acestui proiect îi lipsesc date</translation>
    </message>
</context>
<context>
    <name>ProjectImportService</name>
    <message>
        <source>Importing map…</source>
        <translation>Se importă harta…</translation>
    </message>
    <message>
        <source>Importing project…</source>
        <translation>Se importă proiectul…</translation>
    </message>
</context>
<context>
    <name>ProjectItemModel</name>
    <message>
        <source>Captured %1</source>
        <translation>Capturat pe %1</translation>
    </message>
    <message>
        <source>Captured %1 to %2</source>
        <translation>Capturat între %1 și %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>Între %1 și %2</translation>
    </message>
</context>
<context>
    <name>ProjectMapOverlayTools</name>
    <message>
        <source>Compare</source>
        <translation>Comparați</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Dublu</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Împărțit</translation>
    </message>
    <message>
        <source>Draw boundary</source>
        <translation>Desenați limita</translation>
    </message>
    <message>
        <source>AI Boundary</source>
        <translation>Limită AI</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>Obstacol</translation>
    </message>
    <message>
        <source>AI Obstacle</source>
        <translation>Obstacol AI</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Adnotare</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punct</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Numărare</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linie</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Suprafață</translation>
    </message>
    <message>
        <source>AI Area</source>
        <translation>Suprafață AI</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Căutați</translation>
    </message>
    <message>
        <source>Search place or coordinates</source>
        <translation>Căutați loc sau coordonate</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Străzi</translation>
    </message>
</context>
<context>
    <name>ProjectSettingsPage</name>
    <message>
        <source>Project settings</source>
        <translation>Setările proiectului</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Introduceți descrierea</translation>
    </message>
    <message>
        <source>Crop information</source>
        <translation>Informații despre cultură</translation>
    </message>
    <message>
        <source>Crop type</source>
        <translation>Tip de cultură</translation>
    </message>
    <message>
        <source>Crop variety</source>
        <translation>Soi</translation>
    </message>
    <message>
        <source>Project structure</source>
        <translation>Structura proiectului</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organizație</translation>
    </message>
    <message>
        <source>Farm</source>
        <translation>Fermă</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selectați</translation>
    </message>
    <message>
        <source>Data handling</source>
        <translation>Gestionarea datelor</translation>
    </message>
    <message>
        <source>Export project</source>
        <translation>Exportați proiectul</translation>
    </message>
    <message>
        <source>Export log files</source>
        <translation>Exportați fișierele jurnal</translation>
    </message>
    <message>
        <source>To access this project please download and install the latest version of %1.</source>
        <translation>Pentru a accesa acest proiect, descărcați și instalați cea mai recentă versiune %1.</translation>
    </message>
    <message>
        <source>Delete project</source>
        <translation>Ștergeți proiectul</translation>
    </message>
</context>
<context>
    <name>ProjectSummaryPdfPage</name>
    <message>
        <source>Layer name</source>
        <translation>Numele stratului</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centru</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Pagina</translation>
    </message>
</context>
<context>
    <name>ProjectViewRightSlideOutBoxes</name>
    <message>
        <source>Statistics</source>
        <translation>Statistici</translation>
    </message>
</context>
<context>
    <name>ProjectViewSidebar</name>
    <message>
        <source>Information</source>
        <translation>Informații</translation>
    </message>
</context>
<context>
    <name>ProjectViewToolbar</name>
    <message>
        <source>Import</source>
        <translation>Importați</translation>
    </message>
    <message>
        <source>Indices</source>
        <translation>Indici</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Lucrare</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Măsurați</translation>
    </message>
    <message>
        <source>Measure area</source>
        <translation>Măsurați suprafața</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editați</translation>
    </message>
    <message>
        <source>Edit name &amp; description</source>
        <translation>Editați numele și descrierea</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportați</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>Închideți proiectul</translation>
    </message>
</context>
<context>
    <name>ProjectsExport</name>
    <message>
        <source>Export projects</source>
        <translation>Exportați proiecte</translation>
    </message>
    <message>
        <source>Some selected projects have missing data</source>
        <translation>Unor proiecte selectate le lipsesc date</translation>
    </message>
    <message>
        <source>Do not export files that are stored in the data storage folder (advanced)</source>
        <translation>Nu exportați fișierele stocate în dosarul de stocare a datelor (avansat)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulați</translation>
    </message>
    <message numerus="yes">
        <source>Export project(s)</source>
        <translation>
            <numerusform>Exportați proiectul</numerusform>
            <numerusform>Exportați proiectele</numerusform>
            <numerusform>Exportați proiectele</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectsImport</name>
    <message>
        <source>Import projects</source>
        <translation>Importați proiecte</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anulați</translation>
    </message>
    <message numerus="yes">
        <source>Import project(s)</source>
        <translation>
            <numerusform>Importați proiectul</numerusform>
            <numerusform>Importați proiectele</numerusform>
            <numerusform>Importați proiectele</numerusform>
        </translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Selectați fișiere</translation>
    </message>
</context>
<context>
    <name>ProjectsLearnMoreLink</name>
    <message>
        <source>Learn more</source>
        <translation>Aflați mai multe</translation>
    </message>
</context>
<context>
    <name>ProjectsList</name>
    <message>
        <source>Select projects</source>
        <translation>Selectați proiecte</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Size on disk</source>
        <translation>Dimensiune pe disc</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creat</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificat</translation>
    </message>
    <message>
        <source>(duplicate)</source>
        <translation>(duplicat)</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Histogram and legend</source>
        <translation>Histogramă și legendă</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>less than %1 GiB</source>
        <translation>mai puțin de %1 GiB</translation>
    </message>
</context>
<context>
    <name>QmlMisc</name>
    <message>
        <source>Name already exists, please rename</source>
        <translation>Numele există deja; redenumiți</translation>
    </message>
    <message>
        <source>Invalid characters, %1 not permitted</source>
        <translation>Caractere nevalide, %1 nu este permis</translation>
    </message>
    <message>
        <source>Invalid name</source>
        <translation>Nume nevalid</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesDialog</name>
    <message>
        <source>Welcome to %1 %2</source>
        <translation>Bun venit în %1 %2</translation>
    </message>
    <message>
        <source>Do not show this again</source>
        <translation>Nu mai afișa</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Aflați mai multe</translation>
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
        <translation>Redenumiți atașamentul</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Enter a name for the attachment.</source>
        <translation>Introduceți un nume pentru atașament.</translation>
    </message>
</context>
<context>
    <name>RenameProjectDialog</name>
    <message>
        <source>Enter a name for the project.</source>
        <translation>Introduceți un nume pentru proiect.</translation>
    </message>
    <message>
        <source>A project name cannot contain any of these characters: /  : * ? &quot; &lt; &gt; |</source>
        <translation>Numele unui proiect nu poate conține niciunul dintre aceste caractere: /  : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>Another project already has this name.</source>
        <translation>Alt proiect are deja acest nume.</translation>
    </message>
    <message>
        <source>Edit name &amp; description</source>
        <translation>Editați numele și descrierea</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Introduceți descrierea</translation>
    </message>
</context>
<context>
    <name>ReportData</name>
    <message>
        <source>Export PDF report</source>
        <translation>Exportați raportul PDF</translation>
    </message>
</context>
<context>
    <name>ReportDataContent</name>
    <message>
        <source>Help shape the future of Vadud Oravurov! Share your feedback here.</source>
        <translation>Ajutați la conturarea viitorului Vadud Oravurov! Spuneți-ne părerea dvs. aici.</translation>
    </message>
    <message>
        <source>Note: You can always re-open this report from the index layer for which it was generated.</source>
        <translation>Notă: puteți redeschide oricând acest raport din stratul de indice pentru care a fost generat.</translation>
    </message>
</context>
<context>
    <name>ReportDateButton</name>
    <message>
        <source>Select date</source>
        <translation>Selectați data</translation>
    </message>
</context>
<context>
    <name>ReportDetailsPage</name>
    <message>
        <source>Customize PDF report</source>
        <translation>Personalizați raportul PDF</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>(max. 40 characters)</source>
        <translation>(max. 40 de caractere)</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresă</translation>
    </message>
    <message>
        <source>(max. 60 characters)</source>
        <translation>(max. 60 de caractere)</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Adresă de e-mail</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Introduceți o adresă de e-mail validă.</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Număr de telefon</translation>
    </message>
    <message>
        <source>Add logo</source>
        <translation>Adăugați logo</translation>
    </message>
    <message>
        <source>Delete logo</source>
        <translation>Ștergeți logo-ul</translation>
    </message>
    <message>
        <source>Upload your own image to display as the logo in the PDF report. A square image less than 1MB in size is recommended.</source>
        <translation>Încărcați propria imagine pentru a o afișa ca logo în raportul PDF. Se recomandă o imagine pătrată sub 1 MB.</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Selectați imaginea</translation>
    </message>
</context>
<context>
    <name>ReportOtherCrop</name>
    <message>
        <source>We are constantly adding more crop types. Please let us know which crop types you require by clicking here.</source>
        <translation>Adăugăm constant noi tipuri de cultură. Spuneți-ne de ce tipuri de cultură aveți nevoie făcând clic aici.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Înapoi</translation>
    </message>
</context>
<context>
    <name>ReportSettings</name>
    <message>
        <source>Vadud Oravurov leverages advanced AI models to provide estimations on the health and development of your crops. It draws on extensive data such as:</source>
        <translation>Vadud Oravurov folosește modele AI avansate pentru a estima starea de sănătate și dezvoltarea culturilor dvs. Se bazează pe date ample, precum:</translation>
    </message>
    <message>
        <source>Weather patterns</source>
        <translation>Tiparele meteo</translation>
    </message>
    <message>
        <source>Soil conditions</source>
        <translation>Condițiile de sol</translation>
    </message>
    <message>
        <source>Our own crop growth model</source>
        <translation>Propriul nostru model de creștere a culturilor</translation>
    </message>
    <message>
        <source>You&apos;ll receive a customized report that empowers you to make informed decisions for your agricultural practices.</source>
        <translation>Veți primi un raport personalizat care vă ajută să luați decizii informate în practicile agricole.</translation>
    </message>
    <message>
        <source>Crop type on the field</source>
        <translation>Tipul de cultură de pe parcelă</translation>
    </message>
    <message>
        <source>Planting date</source>
        <translation>Data semănatului</translation>
    </message>
    <message>
        <source>Image acquisition date</source>
        <translation>Data achiziției imaginii</translation>
    </message>
    <message>
        <source>Image acquisition date (day of drone flight)</source>
        <translation>Data achiziției imaginii (ziua zborului cu drona)</translation>
    </message>
    <message>
        <source>Field was artificially irrigated</source>
        <translation>Parcela a fost irigată</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
    </message>
</context>
<context>
    <name>ResolutionSettings</name>
    <message>
        <source>Low resolution</source>
        <translation>Rezoluție scăzută</translation>
    </message>
    <message>
        <source>Ground sampling distance</source>
        <translation>Distanța de eșantionare la sol</translation>
    </message>
    <message>
        <source>Full resolution</source>
        <translation>Rezoluție completă</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dimensiunea fișierului</translation>
    </message>
    <message>
        <source>Processing time</source>
        <translation>Timp de procesare</translation>
    </message>
    <message>
        <source>Pansharpening</source>
        <translation>Pansharpening</translation>
    </message>
    <message>
        <source>Use panchromatic band to sharpen other channels.</source>
        <translation>Folosiți banda pancromatică pentru a clarifica celelalte canale.</translation>
    </message>
    <message>
        <source>Note: This may lower the accuracy of the radiometric correction.</source>
        <translation>Notă: aceasta poate reduce precizia corecției radiometrice.</translation>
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
        <translation>Rezoluție înaltă (%1)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nou</translation>
    </message>
</context>
<context>
    <name>RestrictScannedImageTypeDialog</name>
    <message>
        <source>Image type selection</source>
        <translation>Selectarea tipului de imagine</translation>
    </message>
    <message>
        <source>The chosen images are TIFF and JPEG files. Which of them should be processed?</source>
        <translation>Imaginile alese sunt fișiere TIFF și JPEG. Care dintre ele trebuie procesate?</translation>
    </message>
    <message>
        <source>TIFF images</source>
        <translation>Imagini TIFF</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>Imagini JPEG</translation>
    </message>
    <message>
        <source>TIFF and JPG images</source>
        <translation>Imagini TIFF și JPG</translation>
    </message>
</context>
<context>
    <name>RightTools</name>
    <message>
        <source>Selected days</source>
        <translation>Zile selectate</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Achiziții</translation>
    </message>
</context>
<context>
    <name>SAMHintsOverview</name>
    <message>
        <source>LEFT CLICK</source>
        <translation>CLIC STÂNGA</translation>
    </message>
    <message>
        <source>RIGHT CLICK</source>
        <translation>CLIC DREAPTA</translation>
    </message>
    <message>
        <source>Shape detail</source>
        <translation>Detaliul formei</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>Grosier</translation>
    </message>
    <message>
        <source>Add object to selection.</source>
        <translation>Adăugați obiectul la selecție.</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>TAB</translation>
    </message>
    <message>
        <source>Finish object.</source>
        <translation>Finalizați obiectul.</translation>
    </message>
    <message>
        <source>Enlarge current object.</source>
        <translation>Măriți obiectul curent.</translation>
    </message>
    <message>
        <source>Select what you do NOT want.</source>
        <translation>Selectați ce NU doriți.</translation>
    </message>
    <message>
        <source>(or ⇧ Shift + left click)</source>
        <translation>(sau ⇧ Shift + clic stânga)</translation>
    </message>
    <message>
        <source>CTRL + Z</source>
        <translation>CTRL + Z</translation>
    </message>
    <message>
        <source>Undo last step.</source>
        <translation>Anulați ultimul pas.</translation>
    </message>
    <message>
        <source>Shrink current object.</source>
        <translation>Micșorați obiectul curent.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Aflați mai multe</translation>
    </message>
</context>
<context>
    <name>SAMOverlay</name>
    <message>
        <source>Low accuracy, wait for higher accuracy</source>
        <translation>Precizie scăzută, așteptați o precizie mai mare</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gata</translation>
    </message>
</context>
<context>
    <name>SAMService</name>
    <message>
        <source>The AI tools outline shapes with a segmentation model, which is not on this computer and cannot be downloaded: this installation has no model service configured. Copy the model files into %1 to use them.</source>
        <translation>Instrumentele AI conturează forme cu un model de segmentare, care nu se află pe acest computer și nu poate fi descărcat: pentru această instalare nu este configurat niciun serviciu de modele. Copiați fișierele modelului în %1 pentru a le folosi.</translation>
    </message>
    <message>
        <source>AI tools not available</source>
        <translation>Instrumentele AI nu sunt disponibile</translation>
    </message>
</context>
<context>
    <name>ScanImagesBackend</name>
    <message>
        <source>none</source>
        <translation>niciuna</translation>
    </message>
    <message>
        <source>camera only</source>
        <translation>doar camera</translation>
    </message>
    <message>
        <source>sun sensor</source>
        <translation>senzor solar</translation>
    </message>
    <message>
        <source>sun sensor with the sun&apos;s angle (pose from the camera)</source>
        <translation>senzor solar cu unghiul soarelui (poziția din cameră)</translation>
    </message>
    <message>
        <source>sun sensor with the sun&apos;s angle (pose from the IMU)</source>
        <translation>senzor solar cu unghiul soarelui (poziția din IMU)</translation>
    </message>
    <message>
        <source>sun sensor&apos;s own illumination model</source>
        <translation>modelul de iluminare propriu al senzorului solar</translation>
    </message>
</context>
<context>
    <name>ScanImagesSummary</name>
    <message>
        <source>Import details</source>
        <translation>Detaliile importului</translation>
    </message>
    <message>
        <source>No images chosen.</source>
        <translation>Nicio imagine aleasă.</translation>
    </message>
    <message>
        <source>Images scanned.</source>
        <translation>Imagini scanate.</translation>
    </message>
    <message>
        <source>Scanning images…</source>
        <translation>Se scanează imaginile…</translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation>Ora achiziției</translation>
    </message>
    <message>
        <source>Processing options</source>
        <translation>Opțiuni de procesare</translation>
    </message>
    <message>
        <source>Start processing</source>
        <translation>Porniți procesarea</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Tip de fișier</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Număr de imagini</translation>
    </message>
    <message>
        <source>Storage size</source>
        <translation>Dimensiune de stocare</translation>
    </message>
    <message numerus="yes">
        <source>%1, all %n photo(s) scanned</source>
        <translation>
            <numerusform>%1, %n fotografie scanată</numerusform>
            <numerusform>%1, toate cele %n fotografii scanate</numerusform>
            <numerusform>%1, toate cele %n de fotografii scanate</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScanImagesWarningsDialog</name>
    <message>
        <source>Locate the thermal calibration file</source>
        <translation>Localizați fișierul de calibrare termică</translation>
    </message>
    <message>
        <source>Detected issues in your dataset</source>
        <translation>Probleme detectate în setul de date</translation>
    </message>
    <message>
        <source>Locate %1…</source>
        <translation>Localizați %1…</translation>
    </message>
    <message>
        <source>Solved: the file was added.</source>
        <translation>Rezolvat: fișierul a fost adăugat.</translation>
    </message>
    <message>
        <source>No issues were found.</source>
        <translation>Nu s-au găsit probleme.</translation>
    </message>
</context>
<context>
    <name>SelectedDates</name>
    <message>
        <source>Orthomosaic and NDVI</source>
        <translation>Ortomozaic și NDVI</translation>
    </message>
    <message>
        <source>Create layers</source>
        <translation>Creați straturi</translation>
    </message>
</context>
<context>
    <name>SessionValidationService</name>
    <message>
        <source>No cloud configured</source>
        <translation>Niciun cloud configurat</translation>
    </message>
    <message>
        <source>This installation has no cloud configured, so this feature is not available.</source>
        <translation>Această instalare nu are un cloud configurat, deci această funcție nu este disponibilă.</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Setări</translation>
    </message>
    <message>
        <source>App settings</source>
        <translation>Setările aplicației</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unități</translation>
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
        <translation>Limbă</translation>
    </message>
    <message>
        <source>Basemap</source>
        <translation>Hartă de fundal</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizat</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Customize PDF report</source>
        <translation>Personalizați raportul PDF</translation>
    </message>
    <message>
        <source>Data handling</source>
        <translation>Gestionarea datelor</translation>
    </message>
    <message>
        <source>Data storage folder</source>
        <translation>Dosar de stocare a datelor</translation>
    </message>
    <message>
        <source>Camera parameters file</source>
        <translation>Fișier cu parametrii camerei</translation>
    </message>
    <message>
        <source>Export projects</source>
        <translation>Exportați proiecte</translation>
    </message>
    <message>
        <source>Import projects</source>
        <translation>Importați proiecte</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cont</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Deconectați-vă</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mai multe</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Informații juridice</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Mulțumiri</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Selectați fișiere</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Niciunul</translation>
    </message>
</context>
<context>
    <name>ShareMenu</name>
    <message>
        <source>Share</source>
        <translation>Partajați</translation>
    </message>
    <message>
        <source>Share to cloud</source>
        <translation>Partajați în cloud</translation>
    </message>
    <message>
        <source>Share to John Deere</source>
        <translation>Partajați cu John Deere</translation>
    </message>
</context>
<context>
    <name>ShareToCloud</name>
    <message>
        <source>Share to cloud</source>
        <translation>Partajați în cloud</translation>
    </message>
    <message>
        <source>No cloud is configured for this installation, so projects cannot be shared.</source>
        <translation>Pentru această instalare nu este configurat niciun cloud, deci proiectele nu pot fi partajate.</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>Fără conexiune la internet.</translation>
    </message>
    <message>
        <source>Surface model (DSM)</source>
        <translation>Model de suprafață (DSM)</translation>
    </message>
    <message>
        <source>Index layer</source>
        <translation>Strat de indice</translation>
    </message>
    <message>
        <source>Annotations of</source>
        <translation>Adnotări din</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scară</translation>
    </message>
    <message>
        <source>Upload size (approx.):</source>
        <translation>Dimensiunea încărcării (aprox.):</translation>
    </message>
    <message>
        <source>Cloud project name</source>
        <translation>Numele proiectului în cloud</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Încărcați</translation>
    </message>
    <message>
        <source>Upload finished</source>
        <translation>Încărcare finalizată</translation>
    </message>
    <message>
        <source>Open in the cloud</source>
        <translation>Deschideți în cloud</translation>
    </message>
</context>
<context>
    <name>ShareToCloudBackend</name>
    <message>
        <source>Uploading…</source>
        <translation>Se încarcă…</translation>
    </message>
</context>
<context>
    <name>ShareToJohnDeere</name>
    <message>
        <source>Upload to John Deere</source>
        <translation>Încărcați în John Deere</translation>
    </message>
    <message>
        <source>Upload to</source>
        <translation>Încărcați în</translation>
    </message>
    <message>
        <source>Disconnect from John Deere</source>
        <translation>Deconectați de la John Deere</translation>
    </message>
    <message>
        <source>You are not connected yet with the John Deere operation center.</source>
        <translation>Nu sunteți încă conectat la John Deere Operations Center.</translation>
    </message>
    <message>
        <source>No John Deere connection is configured for this installation.</source>
        <translation>Pentru această instalare nu este configurată nicio conexiune John Deere.</translation>
    </message>
    <message>
        <source>Something went wrong, please contact the support team.</source>
        <translation>Ceva nu a mers bine; contactați echipa de asistență.</translation>
    </message>
    <message>
        <source>Connect with John Deere</source>
        <translation>Conectați-vă la John Deere</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organizație</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Farm</source>
        <translation>Fermă</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Parcelă</translation>
    </message>
    <message>
        <source>What do you want to upload?</source>
        <translation>Ce doriți să încărcați?</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Strat</translation>
    </message>
    <message>
        <source>Prescription map</source>
        <translation>Hartă de prescripție</translation>
    </message>
    <message>
        <source>The selected organization is not connected</source>
        <translation>Organizația selectată nu este conectată</translation>
    </message>
    <message>
        <source>The selected partner organization does not have permission to upload files.</source>
        <translation>Organizația parteneră selectată nu are permisiunea de a încărca fișiere.</translation>
    </message>
    <message>
        <source>DSM</source>
        <translation>DSM</translation>
    </message>
    <message>
        <source>Type of layer to upload</source>
        <translation>Tipul stratului de încărcat</translation>
    </message>
    <message>
        <source>We downsampled the layer to %1% for the upload because the original size is not supported by My John Deere.</source>
        <translation>Am redus stratul la %1% pentru încărcare, deoarece dimensiunea originală nu este acceptată de My John Deere.</translation>
    </message>
    <message>
        <source>Selected layer</source>
        <translation>Strat selectat</translation>
    </message>
    <message>
        <source>Summary name on John Deere</source>
        <translation>Numele rezumatului în John Deere</translation>
    </message>
    <message>
        <source>Layer summary name is empty</source>
        <translation>Numele rezumatului stratului este gol</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descriere:</translation>
    </message>
    <message>
        <source>Description too long</source>
        <translation>Descriere prea lungă</translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation>Ora achiziției</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>AAAA-LL-ZZ</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Încărcați</translation>
    </message>
    <message>
        <source>Prescription map file name</source>
        <translation>Numele fișierului hărții de prescripție</translation>
    </message>
    <message>
        <source>Max. 65 charaters</source>
        <translation>Max. 65 de caractere</translation>
    </message>
    <message>
        <source>Too short. Minimum 5 characters.</source>
        <translation>Prea scurt. Minimum 5 caractere.</translation>
    </message>
    <message>
        <source>Invalid characters, %1 not permitted</source>
        <translation>Caractere nevalide, %1 nu este permis</translation>
    </message>
    <message>
        <source>Select operation for upload</source>
        <translation>Selectați lucrarea de încărcat</translation>
    </message>
    <message>
        <source>Some operation layers were excluded because all cells are empty.</source>
        <translation>Unele straturi de lucrare au fost excluse, deoarece toate celulele lor sunt goale.</translation>
    </message>
    <message>
        <source>Prescription rates</source>
        <translation>Dozele hărții de prescripție</translation>
    </message>
    <message>
        <source>Note: Changes to rates only apply to this export and are not saved.</source>
        <translation>Notă: modificările dozelor se aplică doar acestui export și nu sunt salvate.</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Zona %1</translation>
    </message>
    <message>
        <source>Total amount: %1</source>
        <translation>Cantitate totală: %1</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Dimensiunea celulei</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Previzualizare</translation>
    </message>
    <message>
        <source>All rates are set to zero. Change at least one rate to upload.</source>
        <translation>Toate dozele sunt zero. Modificați cel puțin o doză pentru a încărca.</translation>
    </message>
    <message>
        <source>John Deere boundary name</source>
        <translation>Numele limitei în John Deere</translation>
    </message>
    <message>
        <source>Max. 100 charaters</source>
        <translation>Max. 100 de caractere</translation>
    </message>
    <message>
        <source>Boundary name is empty</source>
        <translation>Numele limitei este gol</translation>
    </message>
    <message>
        <source>Boundary name already exists</source>
        <translation>Numele limitei există deja</translation>
    </message>
    <message>
        <source>Style of boundary holes</source>
        <translation>Stilul găurilor din limită</translation>
    </message>
    <message>
        <source>Keep as hole</source>
        <translation>Păstrați ca gaură</translation>
    </message>
    <message>
        <source>Convert to obstacle</source>
        <translation>Convertiți în obstacol</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Obstacole</translation>
    </message>
    <message>
        <source>Obstacle style on John Deere</source>
        <translation>Stilul obstacolelor în John Deere</translation>
    </message>
    <message>
        <source>Impassable</source>
        <translation>Impracticabil</translation>
    </message>
    <message>
        <source>Passable</source>
        <translation>Practicabil</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Layer from basemap</source>
        <translation>Strat din harta de fundal</translation>
    </message>
    <message>
        <source>Select at least one boundary to define the area for the basemap capture</source>
        <translation>Selectați cel puțin o limită pentru a defini zona de captură a hărții de fundal</translation>
    </message>
    <message>
        <source>Add buffer</source>
        <translation>Adăugați zonă tampon</translation>
    </message>
    <message>
        <source>Magic tool</source>
        <translation>Instrumentul Magic</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Pasul %1 din %2</translation>
    </message>
    <message>
        <source>Start magic</source>
        <translation>Porniți Magic</translation>
    </message>
    <message>
        <source>Clean up</source>
        <translation>Curățare</translation>
    </message>
    <message>
        <source>Output settings</source>
        <translation>Setări de ieșire</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertiți</translation>
    </message>
    <message>
        <source>Plant counting</source>
        <translation>Numărarea plantelor</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Înainte</translation>
    </message>
    <message>
        <source>Start counting</source>
        <translation>Porniți numărarea</translation>
    </message>
    <message>
        <source>Model key (64 hexadecimal digits)</source>
        <translation>Cheia modelului (64 de cifre hexazecimale)</translation>
    </message>
    <message>
        <source>Use key</source>
        <translation>Folosește cheia</translation>
    </message>
</context>
<context>
    <name>SidebarCleanUp</name>
    <message>
        <source>Finalize your selection</source>
        <translation>Finalizați selecția</translation>
    </message>
    <message>
        <source>Reset selection</source>
        <translation>Resetați selecția</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pensulă</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adăugați</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensiune</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>Zonă tampon</translation>
    </message>
</context>
<context>
    <name>SidebarCropSelection</name>
    <message>
        <source>Select crop details for this dataset, or choose &quot;Don&apos;t know&quot;. This can help improve the performance of the tool.</source>
        <translation>Selectați detaliile culturii pentru acest set de date sau alegeți „Nu știu”. Aceasta poate îmbunătăți performanța instrumentului.</translation>
    </message>
    <message>
        <source>Crop type</source>
        <translation>Tip de cultură</translation>
    </message>
    <message>
        <source>Specify crop type</source>
        <translation>Indicați tipul de cultură</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Cultură</translation>
    </message>
    <message>
        <source>Specify crop</source>
        <translation>Indicați cultura</translation>
    </message>
    <message>
        <source>Growth stage</source>
        <translation>Stadiu de dezvoltare</translation>
    </message>
    <message>
        <source>Specify growth stage</source>
        <translation>Indicați stadiul de dezvoltare</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>E.g. &quot;weeds&quot;, &quot;replanting&quot;</source>
        <translation>De ex. „buruieni”, „reînsămânțare”</translation>
    </message>
</context>
<context>
    <name>SidebarGridSetup</name>
    <message>
        <source>Define the grid that your selection will be based on</source>
        <translation>Definiți grila pe care se va baza selecția</translation>
    </message>
    <message>
        <source>Cell size (m)</source>
        <translation>Dimensiunea celulei (m)</translation>
    </message>
    <message>
        <source>Smaller cell sizes degrade selection performance. If possible, use a larger cell size or acquire higher-resolution data.</source>
        <translation>Celulele mai mici reduc performanța selecției. Dacă este posibil, folosiți celule mai mari sau date cu rezoluție mai mare.</translation>
    </message>
    <message>
        <source>Rotation (°)</source>
        <translation>Rotație (°)</translation>
    </message>
    <message>
        <source>Horizontal offset (m)</source>
        <translation>Decalaj orizontal (m)</translation>
    </message>
    <message>
        <source>Vertical offset (m)</source>
        <translation>Decalaj vertical (m)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetați</translation>
    </message>
</context>
<context>
    <name>SidebarLabelSelection</name>
    <message>
        <source>Mark some grid cells you want and some you don&apos;t want selected - the tool will complete the selection for you</source>
        <translation>Marcați câteva celule ale grilei pe care le doriți și câteva pe care nu le doriți selectate – instrumentul va completa selecția pentru dvs.</translation>
    </message>
    <message>
        <source>Wanted</source>
        <translation>Dorit</translation>
    </message>
    <message>
        <source>Not wanted</source>
        <translation>Nedorit</translation>
    </message>
    <message>
        <source>Mark at least 3 cells you want</source>
        <translation>Marcați cel puțin 3 celule dorite</translation>
    </message>
    <message>
        <source>Mark at least 3 cells you don&apos;t want</source>
        <translation>Marcați cel puțin 3 celule nedorite</translation>
    </message>
    <message>
        <source>Reset marked cells</source>
        <translation>Resetați celulele marcate</translation>
    </message>
    <message>
        <source>Mark examples</source>
        <translation>Marcați exemple</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Numărare</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorați</translation>
    </message>
    <message>
        <source>Mark at least 3 plants to count</source>
        <translation>Marcați cel puțin 3 plante de numărat</translation>
    </message>
    <message>
        <source>Mark at least 3 spots to ignore</source>
        <translation>Marcați cel puțin 3 locuri de ignorat</translation>
    </message>
    <message>
        <source>Reset marked examples</source>
        <translation>Resetați exemplele marcate</translation>
    </message>
    <message>
        <source>Switch between count and ignore</source>
        <translation>Comutați între numărare și ignorare</translation>
    </message>
    <message>
        <source>Click and drag to move the map</source>
        <translation>Faceți clic și trageți pentru a muta harta</translation>
    </message>
    <message>
        <source>Undo last action</source>
        <translation>Anulați ultima acțiune</translation>
    </message>
    <message>
        <source>Redo last action</source>
        <translation>Refaceți ultima acțiune</translation>
    </message>
    <message>
        <source>Random labels</source>
        <translation>Etichete aleatorii</translation>
    </message>
    <message>
        <source>Mark every plant to count and some spots to ignore. No counting model is available here, so the count is the plants you mark.</source>
        <translation>Marcați fiecare plantă de numărat și câteva locuri de ignorat. Aici nu este disponibil niciun model de numărare, așa că numărătoarea este formată din plantele pe care le marcați.</translation>
    </message>
    <message>
        <source>Click a plant to circle it at the size placed last, or drag from its centre to its edge to size the circle.</source>
        <translation>Faceți clic pe o plantă pentru a o încercui la dimensiunea folosită ultima dată sau trageți de la centrul ei spre margine pentru a dimensiona cercul.</translation>
    </message>
</context>
<context>
    <name>SidebarLayerSelection</name>
    <message>
        <source>Select the layer for the magic selection tool</source>
        <translation>Selectați stratul pentru instrumentul de selecție Magic</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Obstacole</translation>
    </message>
    <message>
        <source>The selected boundaries are not overlapping the layer.</source>
        <translation>Limitele selectate nu se suprapun cu stratul.</translation>
    </message>
    <message>
        <source>Select the layer for the plant counting tool</source>
        <translation>Selectați stratul pentru instrumentul de numărare a plantelor</translation>
    </message>
    <message>
        <source>Select at least one boundary to define the area where plants will be counted</source>
        <translation>Selectați cel puțin o limită pentru a defini zona în care vor fi numărate plantele</translation>
    </message>
</context>
<context>
    <name>SidebarSaveResult</name>
    <message>
        <source>Area annotation</source>
        <translation>Adnotare de suprafață</translation>
    </message>
    <message>
        <source>Operation layer</source>
        <translation>Strat de lucrare</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>Obstacol</translation>
    </message>
    <message>
        <source>Annotation name</source>
        <translation>Numele adnotării</translation>
    </message>
    <message>
        <source>Operation layer name</source>
        <translation>Numele stratului de lucrare</translation>
    </message>
    <message>
        <source>Boundary name</source>
        <translation>Numele limitei</translation>
    </message>
    <message>
        <source>Obstacle name</source>
        <translation>Numele obstacolului</translation>
    </message>
    <message>
        <source>Choose how you would like to convert your selection</source>
        <translation>Alegeți cum doriți să convertiți selecția</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Convertiți în</translation>
    </message>
    <message>
        <source>One sub polygon per grid cell</source>
        <translation>Un subpoligon per celulă a grilei</translation>
    </message>
    <message>
        <source>Learn from my data</source>
        <translation>Învățare din datele mele</translation>
    </message>
    <message>
        <source>Choose how you would like to convert your plant count</source>
        <translation>Alegeți cum doriți să convertiți numărătoarea plantelor</translation>
    </message>
    <message>
        <source>Data sharing is not available for this build or account.</source>
        <translation>Partajarea datelor nu este disponibilă pentru această versiune sau acest cont.</translation>
    </message>
    <message>
        <source>%1 will use your marked examples to enhance your future experience with the plant counting tool.</source>
        <translation>%1 va folosi exemplele marcate de dvs. pentru a vă îmbunătăți experiența viitoare cu instrumentul de numărare a plantelor.</translation>
    </message>
</context>
<context>
    <name>SidebarSearchTerm</name>
    <message>
        <source>Optionally describe what you want to select; it can help the tool</source>
        <translation>Opțional, descrieți ce doriți să selectați; poate ajuta instrumentul</translation>
    </message>
    <message>
        <source>What to select</source>
        <translation>Ce selectați</translation>
    </message>
    <message>
        <source>Enter search term</source>
        <translation>Introduceți un termen de căutare</translation>
    </message>
</context>
<context>
    <name>SidebarUnitSelection</name>
    <message>
        <source>Choose the unit for your prescription rates. You can still change it later.</source>
        <translation>Alegeți unitatea dozelor din harta de prescripție. O puteți schimba și mai târziu.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volum</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Greutate</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Bucăți</translation>
    </message>
</context>
<context>
    <name>StateSidebarBase</name>
    <message>
        <source>Next</source>
        <translation>Înainte</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Pasul %1 din %2</translation>
    </message>
</context>
<context>
    <name>StatisticsSummary</name>
    <message>
        <source>Calculating statistics…</source>
        <translation>Se calculează statisticile…</translation>
    </message>
    <message>
        <source>Mean ± standard deviation</source>
        <translation>Medie ± abatere standard</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Suprafață</translation>
    </message>
</context>
<context>
    <name>StatisticsTable</name>
    <message>
        <source>Deviation</source>
        <translation>Abatere</translation>
    </message>
    <message>
        <source>Difference of the mean index of this rate to the mean index of the whole boundary area</source>
        <translation>Diferența dintre indicele mediu al acestei doze și indicele mediu al întregii suprafețe a limitei</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Acoperire</translation>
    </message>
    <message>
        <source>How much of the total area of the boundary is covered by the cells with this rate</source>
        <translation>Cât din suprafața totală a limitei este acoperită de celulele cu această doză</translation>
    </message>
</context>
<context>
    <name>StatusMessageService</name>
    <message>
        <source>Area is too large for satellite download</source>
        <translation>Suprafața este prea mare pentru descărcarea satelitară</translation>
    </message>
    <message>
        <source>Make the boundary area smaller to enable usage for satellite imagery download.</source>
        <translation>Micșorați suprafața limitei pentru a o putea folosi la descărcarea imaginilor satelitare.</translation>
    </message>
    <message>
        <source>Dimensions are too large for satellite download</source>
        <translation>Dimensiunile sunt prea mari pentru descărcarea satelitară</translation>
    </message>
    <message>
        <source>Reduce the width and/or height of the boundary to enable usage for satellite imagery download.</source>
        <translation>Reduceți lățimea și/sau înălțimea limitei pentru a o putea folosi la descărcarea imaginilor satelitare.</translation>
    </message>
    <message>
        <source>Area is too large for basemap layer creation</source>
        <translation>Suprafața este prea mare pentru crearea unui strat din harta de fundal</translation>
    </message>
    <message>
        <source>Make the boundary area smaller to enable basemap layer creation.</source>
        <translation>Micșorați suprafața limitei pentru a putea crea un strat din harta de fundal.</translation>
    </message>
    <message>
        <source>Capture area is too large for basemap layer creation</source>
        <translation>Zona de captură este prea mare pentru crearea unui strat din harta de fundal</translation>
    </message>
    <message>
        <source>The capture area exceeds the maximum allowed size. Reduce the selected boundaries or disable &apos;Add buffer&apos;.</source>
        <translation>Zona de captură depășește dimensiunea maximă permisă. Reduceți limitele selectate sau dezactivați „Adăugați zonă tampon”.</translation>
    </message>
</context>
<context>
    <name>StorageFolderPage</name>
    <message>
        <source>Data storage folder</source>
        <translation>Dosar de stocare a datelor</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Alegeți dosarul</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selectați</translation>
    </message>
    <message>
        <source>There may not be enough disk space in this folder.</source>
        <translation>Este posibil ca acest dosar să nu aibă suficient spațiu pe disc.</translation>
    </message>
    <message>
        <source>Changing your data storage folder will not move existing projects to the new location.</source>
        <translation>Schimbarea dosarului de stocare a datelor nu mută proiectele existente în noua locație.</translation>
    </message>
    <message>
        <source>Select the data storage folder</source>
        <translation>Selectați folderul de stocare a datelor</translation>
    </message>
</context>
<context>
    <name>TOpsAnnotationsPdfPages</name>
    <message>
        <source>Boundaries and obstacles</source>
        <translation>Limite și obstacole</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tip</translation>
    </message>
    <message numerus="yes">
        <source>with %n boundary(s)</source>
        <translation>
            <numerusform>cu %n limită</numerusform>
            <numerusform>cu %n limite</numerusform>
            <numerusform>cu %n de limite</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tops::entities::TOpsGeotiffGenerator</name>
    <message>
        <source>The operation layer has no raster to place the prescription on.</source>
        <translation>Stratul de lucrare nu are un raster pe care să fie plasată harta de prescripție.</translation>
    </message>
</context>
<context>
    <name>TOpsOverlays</name>
    <message>
        <source>Hide zone statistics</source>
        <translation>Ascundeți statisticile zonelor</translation>
    </message>
    <message>
        <source>Zone statistics</source>
        <translation>Statisticile zonelor</translation>
    </message>
</context>
<context>
    <name>TOpsPalette</name>
    <message>
        <source>Fill single cells of the selected rate with surrounding rate</source>
        <translation>Completați celulele izolate ale dozei selectate cu doza din jur</translation>
    </message>
    <message>
        <source>Add buffer around cells of the selected rate</source>
        <translation>Adăugați zonă tampon în jurul celulelor dozei selectate</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Ștergeți tot</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Dimensiunea pensulei</translation>
    </message>
    <message>
        <source>Grid colors</source>
        <translation>Culorile grilei</translation>
    </message>
</context>
<context>
    <name>TOpsZonationSettings</name>
    <message>
        <source>Zonation settings</source>
        <translation>Setări de zonare</translation>
    </message>
    <message>
        <source>The zones appear here once the zonation has been calculated.</source>
        <translation>Zonele apar aici după calcularea zonării.</translation>
    </message>
    <message>
        <source>Zone distribution</source>
        <translation>Distribuția zonelor</translation>
    </message>
    <message>
        <source>Equal intervals</source>
        <translation>Intervale egale</translation>
    </message>
    <message>
        <source>Quantile</source>
        <translation>Cuantile</translation>
    </message>
    <message>
        <source>Manual intervals</source>
        <translation>Intervale manuale</translation>
    </message>
    <message>
        <source>Rate brackets</source>
        <translation>Trepte de doză</translation>
    </message>
    <message>
        <source>Reset all</source>
        <translation>Resetați tot</translation>
    </message>
    <message>
        <source>Reset to default values</source>
        <translation>Restabiliți valorile implicite</translation>
    </message>
    <message>
        <source>Create operation layer</source>
        <translation>Creați strat de lucrare</translation>
    </message>
</context>
<context>
    <name>TrimLayers</name>
    <message>
        <source>Trim layers</source>
        <translation>Decupați straturile</translation>
    </message>
    <message>
        <source>Field boundary</source>
        <translation>Limita parcelei</translation>
    </message>
    <message>
        <source>No boundary</source>
        <translation>Fără limită</translation>
    </message>
    <message>
        <source>Select layers to trim</source>
        <translation>Selectați straturile de decupat</translation>
    </message>
    <message>
        <source>This boundary does not intersect with any layer.</source>
        <translation>Această limită nu intersectează niciun strat.</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Decupați</translation>
    </message>
</context>
<context>
    <name>TutorialCards</name>
    <message>
        <source>My first vegetation index map</source>
        <translation>Prima mea hartă a indicelui de vegetație</translation>
    </message>
    <message>
        <source>Download the example imagery and learn how to create a vegetation index map.</source>
        <translation>Descărcați imaginile exemplu și aflați cum să creați o hartă a indicelui de vegetație.</translation>
    </message>
    <message>
        <source>Weeds on fallow detection</source>
        <translation>Detectarea buruienilor pe ogor</translation>
    </message>
    <message>
        <source>Detect weeds on fallow (Green on Brown) by using the Targeted Operation zonation feature.</source>
        <translation>Detectați buruienile pe ogor (verde pe maro) folosind zonarea lucrărilor țintite.</translation>
    </message>
    <message>
        <source>Pasture weeds detection</source>
        <translation>Detectarea buruienilor pe pășune</translation>
    </message>
    <message>
        <source>Detect weeds on pasture (Green on Green) by using the Magic Tool.</source>
        <translation>Detectați buruienile pe pășune (verde pe verde) folosind instrumentul Magic.</translation>
    </message>
    <message>
        <source>Ask our support assistant</source>
        <translation>Întrebați asistentul nostru de suport</translation>
    </message>
    <message>
        <source>Our support assistant is trained on all the technical documentation. If it cannot help you, it offers a link to create a support ticket.</source>
        <translation>Asistentul nostru de suport este antrenat pe întreaga documentație tehnică. Dacă nu vă poate ajuta, vă oferă un link pentru a crea un tichet de suport.</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Comunitate</translation>
    </message>
    <message>
        <source>Our user forum is a friendly place for discussion of drones, agriculture and related interests.</source>
        <translation>Forumul nostru de utilizatori este un loc prietenos pentru discuții despre drone, agricultură și interese conexe.</translation>
    </message>
    <message>
        <source>Tutorial videos</source>
        <translation>Tutoriale video</translation>
    </message>
    <message>
        <source>Explore Tillora with our tutorials, from beginner features to advanced use cases.</source>
        <translation>Explorați TILLORA cu tutorialele noastre, de la funcțiile de bază la cazurile de utilizare avansate.</translation>
    </message>
    <message>
        <source>TILLORA Essentials certification</source>
        <translation>Certificarea TILLORA Essentials</translation>
    </message>
    <message>
        <source>Take our online course to learn about the full TILLORA workflow, then get certified!</source>
        <translation>Urmați cursul nostru online pentru a cunoaște întregul flux de lucru TILLORA, apoi obțineți certificarea!</translation>
    </message>
</context>
<context>
    <name>UnitsPage</name>
    <message>
        <source>Units</source>
        <translation>Unități</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metric</translation>
    </message>
    <message>
        <source>E.g. meter, hectare, liter</source>
        <translation>De ex. metru, hectar, litru</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperial</translation>
    </message>
    <message>
        <source>E.g. foot, acre, gallon</source>
        <translation>De ex. picior, acru, galon</translation>
    </message>
</context>
<context>
    <name>UserConsentDialog</name>
    <message>
        <source>Learn from my data</source>
        <translation>Învățare din datele mele</translation>
    </message>
    <message>
        <source>This option will send the data of the cells you marked as &quot;wanted&quot; or &quot;not wanted&quot; to a private %1 server so that we can improve this and other tools for you and other users. We will send the following information for the marked cells:</source>
        <translation>Această opțiune va trimite datele celulelor marcate ca „dorit” sau „nedorit” către un server privat %1, pentru a putea îmbunătăți acest instrument și altele pentru dvs. și alți utilizatori. Pentru celulele marcate vom trimite următoarele informații:</translation>
    </message>
    <message>
        <source>Image data</source>
        <translation>Date de imagine</translation>
    </message>
    <message>
        <source>Labeled as &quot;wanted&quot; or &quot;not wanted&quot;</source>
        <translation>Etichetat ca „dorit” sau „nedorit”</translation>
    </message>
    <message>
        <source>Position and shape of the cell on the earth</source>
        <translation>Poziția și forma celulei pe Pământ</translation>
    </message>
    <message>
        <source>Name of the layer the grid was created on</source>
        <translation>Numele stratului pe care a fost creată grila</translation>
    </message>
    <message>
        <source>Size of the layer (area)</source>
        <translation>Dimensiunea stratului (suprafață)</translation>
    </message>
    <message>
        <source>Acquisition time of the layer (original image capture time)</source>
        <translation>Ora achiziției stratului (ora inițială a capturii imaginii)</translation>
    </message>
    <message>
        <source>Name of the created result</source>
        <translation>Numele rezultatului creat</translation>
    </message>
    <message>
        <source>Name of the project</source>
        <translation>Numele proiectului</translation>
    </message>
    <message>
        <source>%1 user account number</source>
        <translation>Numărul contului de utilizator %1</translation>
    </message>
    <message>
        <source>Text entered for &quot;What to select&quot;</source>
        <translation>Textul introdus la „Ce selectați”</translation>
    </message>
</context>
<context>
    <name>WaterManagementExportMenu</name>
    <message>
        <source>Water management</source>
        <translation>Gestionarea apei</translation>
    </message>
    <message>
        <source>XYZ points</source>
        <translation>Puncte XYZ</translation>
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
        <translation>Se pregătește grila…</translation>
    </message>
    <message>
        <source>Zonation failed</source>
        <translation>Zonarea a eșuat</translation>
    </message>
    <message>
        <source>The index values of the grid cells could not be computed.</source>
        <translation>Valorile indicelui celulelor grilei nu au putut fi calculate.</translation>
    </message>
</context>
<context>
    <name>ZonationSetup</name>
    <message>
        <source>Configure how the cells are pre-filled based on the index layer</source>
        <translation>Configurați cum sunt precompletate celulele pe baza stratului de indice</translation>
    </message>
    <message>
        <source>Number of zones</source>
        <translation>Număr de zone</translation>
    </message>
    <message>
        <source>Index value of cell</source>
        <translation>Valoarea indicelui celulei</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Medie</translation>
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
        <translation>Detaliul zonelor</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>Grosier</translation>
    </message>
</context>
<context>
    <name>application::exports::TrimbleMultiPlaneConverter</name>
    <message>
        <source>Start trimble converter…</source>
        <translation>Se pornește convertorul Trimble…</translation>
    </message>
</context>
<context>
    <name>basemap_layer::BasemapLayerBackend</name>
    <message>
        <source>Creating layer from basemap…</source>
        <translation>Se creează stratul din harta de fundal…</translation>
    </message>
</context>
<context>
    <name>commonStrings::ButtonTexts</name>
    <message>
        <source>Cancel</source>
        <translation>Anulați</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reîncercați</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuați</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Închideți</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportați</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Ștergeți</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvați</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editați</translation>
    </message>
    <message>
        <source>Center on screen</source>
        <translation>Centrați pe ecran</translation>
    </message>
    <message>
        <source>Edit area</source>
        <translation>Editați suprafața</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Ștergeți tot</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Renunțați</translation>
    </message>
    <message>
        <source>Import shape</source>
        <translation>Importați formă</translation>
    </message>
    <message>
        <source>Create new</source>
        <translation>Creați nou</translation>
    </message>
    <message>
        <source>Create layer</source>
        <translation>Creați strat</translation>
    </message>
    <message>
        <source>Upload to John Deere</source>
        <translation>Încărcați în John Deere</translation>
    </message>
</context>
<context>
    <name>commonStrings::CompositeLabels</name>
    <message>
        <source>Color band display scheme</source>
        <translation>Schema de afișare a benzilor de culoare</translation>
    </message>
    <message>
        <source>Displayed colors</source>
        <translation>Culori afișate</translation>
    </message>
</context>
<context>
    <name>commonStrings::FileDialogTexts</name>
    <message>
        <source>The selected folder may not have sufficient disk space. Data may fail to save unexpectedly. Please ensure you have enough disk space and the necessary write permissions, or choose a different folder.</source>
        <translation>Este posibil ca dosarul selectat să nu aibă suficient spațiu pe disc. Salvarea datelor poate eșua neașteptat. Asigurați-vă că aveți suficient spațiu și permisiunile de scriere necesare sau alegeți alt dosar.</translation>
    </message>
    <message>
        <source>Geometry files</source>
        <translation>Fișiere de geometrie</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>Imagini JPEG</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Selectați fișiere</translation>
    </message>
</context>
<context>
    <name>commonStrings::HeaderTexts</name>
    <message>
        <source>Upload to KWARELcloud</source>
        <translation>Încărcați în KWARELcloud</translation>
    </message>
    <message>
        <source>Upload to John Deere</source>
        <translation>Încărcați în John Deere</translation>
    </message>
    <message>
        <source>Upload finished</source>
        <translation>Încărcare finalizată</translation>
    </message>
    <message>
        <source>Water management</source>
        <translation>Gestionarea apei</translation>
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
        <translation>Clic și tragere mută harta</translation>
    </message>
    <message>
        <source>Mouse click shows pixel values</source>
        <translation>Clic afișează valorile pixelilor</translation>
    </message>
    <message>
        <source>Switch between add and delete</source>
        <translation>Comutați între adăugare și ștergere</translation>
    </message>
    <message>
        <source>Hide grid and selection</source>
        <translation>Ascundeți grila și selecția</translation>
    </message>
</context>
<context>
    <name>commonStrings::KeyboardShortcutLabels</name>
    <message>
        <source>Keys</source>
        <translation>Taste</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spațiu</translation>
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
        <translation>Altitudine</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Lucrare</translation>
    </message>
    <message>
        <source>Orthomosaic</source>
        <translation>Ortomozaic</translation>
    </message>
    <message>
        <source>Visual</source>
        <translation>Vizual</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Basemap layer</source>
        <translation>Strat din harta de fundal</translation>
    </message>
</context>
<context>
    <name>commonStrings::LinkTexts</name>
    <message>
        <source>Learn more</source>
        <translation>Aflați mai multe</translation>
    </message>
    <message>
        <source>Go to KWARELcloud project</source>
        <translation>Mergeți la proiectul KWARELcloud</translation>
    </message>
</context>
<context>
    <name>commonStrings::ListLabels</name>
    <message>
        <source>Select layers</source>
        <translation>Selectați straturi</translation>
    </message>
    <message>
        <source>Select layer</source>
        <translation>Selectați stratul</translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation>Strat sursă</translation>
    </message>
    <message>
        <source>No boundaries yet</source>
        <translation>Încă nu există limite</translation>
    </message>
    <message>
        <source>No obstacles yet</source>
        <translation>Încă nu există obstacole</translation>
    </message>
    <message>
        <source>No surface model layers yet</source>
        <translation>Încă nu există straturi de model de suprafață</translation>
    </message>
    <message>
        <source>No eligible layers</source>
        <translation>Niciun strat eligibil</translation>
    </message>
    <message>
        <source>No uploads exist yet.</source>
        <translation>Încă nu există încărcări.</translation>
    </message>
</context>
<context>
    <name>commonStrings::MiscTexts</name>
    <message>
        <source>Project created in a newer version</source>
        <translation>Proiect creat într-o versiune mai nouă</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Nevalid</translation>
    </message>
    <message>
        <source>Upload to</source>
        <translation>Încărcați în</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelit</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Străzi</translation>
    </message>
    <message>
        <source>map</source>
        <translation>hartă</translation>
    </message>
    <message>
        <source>Map created in a newer version</source>
        <translation>Hartă creată într-o versiune mai nouă</translation>
    </message>
    <message>
        <source>Previous uploads to KWARELcloud.</source>
        <translation>Încărcări anterioare în KWARELcloud.</translation>
    </message>
    <message>
        <source>Your data has been uploaded to a new KWARELcloud project. Sharing is managed directly on KWARELcloud.</source>
        <translation>Datele dvs. au fost încărcate într-un nou proiect KWARELcloud. Partajarea se gestionează direct în KWARELcloud.</translation>
    </message>
    <message>
        <source>If needed, select obstacles (trees, waterways, poles etc.)</source>
        <translation>Dacă este necesar, selectați obstacolele (copaci, cursuri de apă, stâlpi etc.)</translation>
    </message>
    <message>
        <source>Data sharing is not available when using staging servers, or when using a non-Kwarel account with a non-release build.</source>
        <translation>Partajarea datelor nu este disponibilă pe serverele de testare sau cu un cont non-Kwarel într-o versiune care nu este de lansare.</translation>
    </message>
</context>
<context>
    <name>commonStrings::ProgressBarTexts</name>
    <message>
        <source>Exporting…</source>
        <translation>Se exportă…</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Se importă…</translation>
    </message>
    <message>
        <source>Listing projects…</source>
        <translation>Se listează proiectele…</translation>
    </message>
    <message>
        <source>Creating overviews…</source>
        <translation>Se creează prezentările generale…</translation>
    </message>
    <message>
        <source>Trimming…</source>
        <translation>Se decupează…</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Se caută…</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Se încarcă…</translation>
    </message>
</context>
<context>
    <name>commonStrings::SatelliteLabels</name>
    <message>
        <source>Contains modified Copernicus Sentinel data (%1) processed by Sentinel Hub</source>
        <translation>Conține date Copernicus Sentinel modificate (%1) procesate de Sentinel Hub</translation>
    </message>
    <message>
        <source>Satellite imagery</source>
        <translation>Imagini satelitare</translation>
    </message>
    <message>
        <source>14 days</source>
        <translation>14 zile</translation>
    </message>
    <message>
        <source>Please select, import or create a field boundary for which you want to display satellite imagery.</source>
        <translation>Selectați, importați sau creați o limită de parcelă pentru care doriți să afișați imagini satelitare.</translation>
    </message>
    <message>
        <source>Cloud coverage</source>
        <translation>Acoperire cu nori</translation>
    </message>
    <message>
        <source>Older</source>
        <translation>Mai vechi</translation>
    </message>
    <message>
        <source>Newer</source>
        <translation>Mai noi</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Cost</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Sold</translation>
    </message>
    <message>
        <source>Refresh balance</source>
        <translation>Actualizați soldul</translation>
    </message>
    <message>
        <source>The MultiPolygon boundary was expanded to include all of its sub-polygons</source>
        <translation>Limita MultiPolygon a fost extinsă pentru a include toate subpoligoanele ei</translation>
    </message>
    <message numerus="yes">
        <source>%n credit(s)</source>
        <translation>
            <numerusform>%n credit</numerusform>
            <numerusform>%n credite</numerusform>
            <numerusform>%n de credite</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>commonStrings::SliderLabels</name>
    <message>
        <source>Cell size</source>
        <translation>Dimensiunea celulei</translation>
    </message>
</context>
<context>
    <name>commonStrings::SpatialEntityTexts</name>
    <message>
        <source>Annotations</source>
        <translation>Adnotări</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Suprafață</translation>
    </message>
    <message>
        <source>Boundaries</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>Boundary</source>
        <translation>Limită</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Straturi</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>Marcaje</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>Obstacol</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Obstacole</translation>
    </message>
</context>
<context>
    <name>commonStrings::ToggleSwitchLabels</name>
    <message>
        <source>Show annotations</source>
        <translation>Afișați adnotările</translation>
    </message>
    <message>
        <source>Show labels</source>
        <translation>Afișați etichetele</translation>
    </message>
    <message>
        <source>Hide overlays</source>
        <translation>Ascundeți suprapunerile</translation>
    </message>
    <message>
        <source>Show basemap layer border</source>
        <translation>Afișați conturul stratului din harta de fundal</translation>
    </message>
</context>
<context>
    <name>commonStrings::ValueLabels</name>
    <message>
        <source>Area</source>
        <translation>Suprafață</translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation>Ora achiziției</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descriere</translation>
    </message>
    <message>
        <source>Mean index</source>
        <translation>Indice mediu</translation>
    </message>
    <message>
        <source>Mean height</source>
        <translation>Înălțime medie</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nume</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensiune</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creat</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificat</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Dimensiunea celulei</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lungime</translation>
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
        <translation>Numărare</translation>
    </message>
    <message>
        <source>Pixel value</source>
        <translation>Valoarea pixelului</translation>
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
        <translation>Implicit</translation>
    </message>
    <message>
        <source>This produces a natural-looking image that closely resembles how the human eye would see the Earth.</source>
        <translation>Produce o imagine cu aspect natural, foarte apropiată de felul în care ochiul uman ar vedea Pământul.</translation>
    </message>
    <message>
        <source>The Red Edge Composite is designed to highlight vegetation dynamics, especially chlorophyll content and subtle canopy stress, by combining both visible and near-visible bands. By placing Red Edge, NIR, and Green into RGB channels respectively, this composite offers a balanced view of plant health, blending structural and pigment-related signals. The Red Edge band lies between the red and NIR regions, making it highly sensitive to early physiological changes in plants, especially before visible symptoms emerge.</source>
        <translation>Combinația Red Edge evidențiază dinamica vegetației, mai ales conținutul de clorofilă și stresul subtil al culturii, îmbinând benzi vizibile și aproape vizibile. Plasând Red Edge, NIR și verde în canalele RGB, oferă o imagine echilibrată a stării plantelor, combinând semnale structurale și de pigment. Banda Red Edge se află între roșu și NIR și este deci foarte sensibilă la schimbările fiziologice timpurii ale plantelor, mai ales înainte de apariția simptomelor vizibile.</translation>
    </message>
    <message>
        <source>This composite emphasizes subtle changes in plant physiology—particularly in the early stages of crop stress. By mapping Near-Infrared (NIR), Red Edge (RE), and Red bands to RGB channels respectively, it reveals variations in chlorophyll content and internal leaf structure before visual symptoms appear. Because the Red Edge is sensitive to chlorophyll degradation and NIR captures structural changes in the canopy, this composite is powerful for pre-symptomatic stress detection.</source>
        <translation>Această combinație evidențiază schimbări subtile ale fiziologiei plantelor, mai ales în primele etape ale stresului culturii. Atribuind infraroșu apropiat (NIR), Red Edge (RE) și roșu canalelor RGB, relevă variații ale conținutului de clorofilă și ale structurii interne a frunzei înainte de simptomele vizibile. Deoarece Red Edge este sensibil la degradarea clorofilei, iar NIR surprinde schimbările structurale ale culturii, combinația detectează stresul înainte de simptome.</translation>
    </message>
    <message>
        <source>The traditional multispectral (MSP) composite uses Near-Infrared (NIR), Red, and Green bands to create a powerful visualization of vegetation health and biomass. Healthy vegetation reflects strongly in NIR and absorbs red light for photosynthesis. This band configuration exaggerates that contrast, making it easier to spot vital vs. stressed plant areas, even when they look similar in natural color. This composite is widely adopted in remote sensing due to its simplicity and effectiveness in vegetation and land cover assessment.</source>
        <translation>Combinația multispectrală (MSP) tradițională folosește benzile infraroșu apropiat (NIR), roșu și verde pentru a vizualiza clar starea și biomasa vegetației. Vegetația sănătoasă reflectă puternic în NIR și absoarbe lumina roșie pentru fotosinteză. Această configurație accentuează contrastul și face mai ușoară deosebirea zonelor viguroase de cele stresate, chiar dacă în culori naturale arată la fel. Combinația este larg folosită în teledetecție pentru simplitatea și eficiența ei în evaluarea vegetației și a acoperirii terenului.</translation>
    </message>
    <message>
        <source>This composite highlights vegetation vigor and biomass by leveraging the strong reflectance of plants in the near-infrared (NIR) band and their strong absorption in the red band. It makes healthy vegetation stand out clearly and allows for quick visual assessment of plant density, health, and growth stages. Because plants reflect much more NIR than other surfaces, this setup is highly effective in identifying subtle differences in canopy density or coverage.</source>
        <translation>Această combinație evidențiază vigoarea și biomasa vegetației folosind reflectanța puternică a plantelor în infraroșu apropiat (NIR) și absorbția puternică în roșu. Vegetația sănătoasă iese clar în evidență și permite evaluarea rapidă, cu ochiul, a densității, stării și stadiilor de creștere. Deoarece plantele reflectă mult mai mult NIR decât alte suprafețe, această setare detectează bine diferențe subtile de densitate sau acoperire a culturii.</translation>
    </message>
    <message>
        <source>This composite emphasizes subtle variations in plant health, especially before symptoms are visible in the Red/NIR spectrum. Because Red Edge is highly sensitive to chlorophyll content, it responds well to early-stage stress, nutrient deficiencies, or disease onset.</source>
        <translation>Această combinație evidențiază variații subtile ale stării plantelor, mai ales înainte ca simptomele să fie vizibile în spectrul roșu/NIR. Deoarece Red Edge este foarte sensibil la conținutul de clorofilă, răspunde bine la stresul timpuriu, carențele de nutrienți sau debutul bolilor.</translation>
    </message>
    <message>
        <source>This composite maps Red, Green, and Red Edge bands to RGB channels respectively (Red: Red, Green: Green, Blue: Red Edge). It creates a high-contrast visualization, making it effective for delineating vegetation and other land cover types, especially when standard NIR bands are saturated or for detailed visual inspection.</source>
        <translation>Această combinație atribuie benzile roșu, verde și Red Edge canalelor RGB (roșu: roșu, verde: verde, albastru: Red Edge). Creează o vizualizare cu contrast ridicat, eficientă pentru delimitarea vegetației și a altor tipuri de acoperire, mai ales când benzile NIR standard sunt saturate, sau pentru inspecție vizuală detaliată.</translation>
    </message>
    <message>
        <source>This composite combines strong vegetation reflectance (NIR), early stress sensitivity (RE), and visible spectrum (Green). Effective in discriminating crop types from each other or from weeds, especially in row crops.</source>
        <translation>Această combinație îmbină reflectanța puternică a vegetației (NIR), sensibilitatea timpurie la stres (RE) și spectrul vizibil (verde). Eficientă pentru deosebirea culturilor între ele sau de buruieni, mai ales la culturile pe rânduri.</translation>
    </message>
    <message>
        <source>A reverse-style composite, swapping traditional roles to invert the look of vegetation. It&apos;s unconventional, but provides contrast boosts, making subtle vegetation patterns more apparent.</source>
        <translation>O combinație inversată, care schimbă rolurile tradiționale pentru a inversa aspectul vegetației. Neconvențională, dar crește contrastul și face mai vizibile tiparele subtile ale vegetației.</translation>
    </message>
    <message>
        <source>This composite is great for highlighting biomass variability and subtle stress. Works well in areas where you need to detect early signs of plant aging or stress before NDVI shows anything.</source>
        <translation>Această combinație este foarte bună pentru evidențierea variabilității biomasei și a stresului subtil. Funcționează bine acolo unde trebuie detectate semne timpurii de îmbătrânire sau stres înainte ca NDVI să arate ceva.</translation>
    </message>
    <message>
        <source>This composite combines two shortwave-infrared bands with visible blue light to provide detailed information on moisture content, thermal anomalies, and surface composition. Since SWIR-2 (B12) is more sensitive to thermal and moisture variations, and SWIR-1 (B11) detects plant and soil water content, the combination emphasizes dry or burned areas and helps distinguish natural vs. built-up surfaces. The blue band adds surface texture and contrast.</source>
        <translation>Această combinație îmbină două benzi în infraroșu cu undă scurtă cu lumina albastră vizibilă pentru informații detaliate despre umiditate, anomalii termice și compoziția suprafeței. Deoarece SWIR-2 (B12) este mai sensibil la variațiile termice și de umiditate, iar SWIR-1 (B11) detectează conținutul de apă din plante și sol, combinația evidențiază zonele uscate sau arse și ajută la deosebirea suprafețelor naturale de cele construite. Banda albastră adaugă textură și contrast.</translation>
    </message>
    <message>
        <source>This composite—commonly referred to as the Agriculture RGB Composite—leverages the moisture sensitivity of SWIR-1, the chlorophyll reflectance of NIR, and the surface visibility of the blue band to offer a powerful tool for monitoring agricultural conditions.</source>
        <translation>Această combinație, numită de obicei combinația RGB pentru agricultură, folosește sensibilitatea la umiditate a SWIR-1, reflectanța clorofilei în NIR și vizibilitatea suprafeței în banda albastră, oferind un instrument puternic de monitorizare a condițiilor agricole.</translation>
    </message>
    <message>
        <source>This composite combines SWIR-2 (Band 12), SWIR-1 (Band 11), and Blue (Band 2), mapped to RGB respectively. It&apos;s highly effective for analyzing thermal features, moisture, burned areas, and geological formations. SWIR bands are sensitive to water content, mineral composition, and thermal radiation, making this composite especially useful for disaster monitoring, land surface characterization, and geological mapping.</source>
        <translation>Această combinație îmbină SWIR-2 (banda 12), SWIR-1 (banda 11) și albastru (banda 2), atribuite RGB. Este foarte eficientă pentru analiza elementelor termice, a umidității, a zonelor arse și a formațiunilor geologice. Benzile SWIR sunt sensibile la conținutul de apă, compoziția minerală și radiația termică, ceea ce face combinația utilă mai ales pentru monitorizarea dezastrelor, caracterizarea suprafeței terestre și cartografierea geologică.</translation>
    </message>
    <message>
        <source>It emphasizes subtle differences in vegetation health and vigor, especially before visible symptoms emerge in the traditional Red-NIR spectrum. The addition of the Red Edge band (B06), which is highly sensitive to chlorophyll content, allows for earlier detection of plant stress.</source>
        <translation>Evidențiază diferențe subtile ale stării și vigorii vegetației, mai ales înainte de simptomele vizibile în spectrul tradițional roșu-NIR. Banda Red Edge adăugată (B06), foarte sensibilă la conținutul de clorofilă, permite detectarea mai timpurie a stresului plantelor.</translation>
    </message>
    <message>
        <source>It highlights subtle variations in plant health and canopy structure by leveraging the sensitivity of Red Edge (B05) to chlorophyll and NIR (B08) to cell structure. This makes it ideal for detecting stress early, even before changes are visible in standard vegetation indices like NDVI.</source>
        <translation>Evidențiază variații subtile ale stării plantelor și ale structurii culturii, folosind sensibilitatea Red Edge (B05) la clorofilă și a NIR (B08) la structura celulară. Este ideală pentru detectarea timpurie a stresului, chiar înainte ca schimbările să apară în indicii de vegetație standard precum NDVI.</translation>
    </message>
    <message>
        <source>This composite highlights vegetation health (from NIR) while also including moisture sensitivity from SWIR. The red band helps distinguish bare soil, and the blend provides a balanced view of both biomass and plant water stress.</source>
        <translation>Această combinație arată starea vegetației (din NIR) și include și sensibilitatea la umiditate a SWIR. Banda roșie ajută la deosebirea solului descoperit, iar ansamblul oferă o imagine echilibrată a biomasei și a stresului hidric al plantelor.</translation>
    </message>
    <message>
        <source>A powerful composite for assessing vegetation moisture, burn scars, and soil dryness. Both SWIR bands (B11 &amp; B12) enhance sensitivity to water content, while NIR captures canopy structure.</source>
        <translation>O combinație eficientă pentru evaluarea umidității vegetației, a zonelor arse și a uscăciunii solului. Ambele benzi SWIR (B11 și B12) cresc sensibilitatea la conținutul de apă, iar NIR surprinde structura culturii.</translation>
    </message>
    <message>
        <source>This composite blends moisture, biomass, and photosynthetic activity in a single view. It&apos;s useful for monitoring crop water stress and plant health variations across large areas.</source>
        <translation>Această combinație reunește umiditatea, biomasa și activitatea fotosintetică într-o singură vizualizare. Este utilă pentru monitorizarea stresului hidric al culturilor și a variațiilor stării plantelor pe suprafețe mari.</translation>
    </message>
    <message>
        <source>A qualitative visualization for RGB imagery: maps Red to R, Green to G, and sets Blue = (Red + Green) / 2 to dampen blue and highlight relative yellowness. Useful for scanning chlorosis/senescence gradients; not a biophysical index.</source>
        <translation>O vizualizare calitativă pentru imagini RGB: atribuie roșul lui R, verdele lui G și setează albastru = (roșu + verde) / 2 pentru a atenua albastrul și a evidenția îngălbenirea relativă. Utilă pentru examinarea gradienților de cloroză/senescență; nu este un indice biofizic.</translation>
    </message>
    <message>
        <source>A simple rearrangement of RGB where Blue and Green are swapped. This creates enhanced contrast between vegetation and soil, making crop rows and field patterns more distinct. Used for visual enhancement and stylistic mapping.</source>
        <translation>O simplă rearanjare RGB în care albastrul și verdele sunt schimbate. Crește contrastul dintre vegetație și sol, făcând rândurile de plante și tiparele parcelei mai clare. Folosită pentru îmbunătățire vizuală și cartografiere stilizată.</translation>
    </message>
    <message>
        <source>An inversion of the traditional RGB (Red: Green, Green: Red, Blue: Blue) that flips color meaning, creating strong contrast between vegetation and soil. This enhances the visibility of crop rows and canopy features for agricultural analysis.</source>
        <translation>O inversare a RGB tradițional (roșu: verde, verde: roșu, albastru: albastru) care schimbă semnificația culorilor și creează un contrast puternic între vegetație și sol. Îmbunătățește vizibilitatea rândurilor de plante și a caracteristicilor culturii pentru analiza agronomică.</translation>
    </message>
    <message>
        <source>Uses the Excess Green Index (ExG) to highlight green vegetation, separating it from soil and man-made surfaces. Good for plant segmentation and weed detection.</source>
        <translation>Folosește indicele excesului de verde (ExG) pentru a evidenția vegetația verde și a o separa de sol și de suprafețele artificiale. Bună pentru segmentarea plantelor și detectarea buruienilor.</translation>
    </message>
    <message>
        <source>Simulates traditional color infrared film. It&apos;s the most common false color composite in remote sensing, especially for vegetation.</source>
        <translation>Simulează filmul color în infraroșu tradițional. Este cea mai comună combinație în culori false din teledetecție, mai ales pentru vegetație.</translation>
    </message>
    <message>
        <source>Monitoring plant stress and nutrient variability. Tracking crop growth stages and vegetation density. Zoning fields by vigor or performance. Supporting variable rate application decisions (fertilizer, irrigation).</source>
        <translation>Monitorizarea stresului plantelor și a variabilității nutriționale. Urmărirea stadiilor de creștere și a densității vegetației. Zonarea parcelelor după vigoare sau producție. Sprijin pentru deciziile de aplicare cu doză variabilă (îngrășăminte, irigare).</translation>
    </message>
    <message>
        <source>Early detection of nutrient deficiencies (e.g., nitrogen). Monitoring chlorophyll breakdown and photosynthetic activity. Distinguishing zones of plant vigor. Detecting disease onset or water stress before visible damage.</source>
        <translation>Detectarea timpurie a carențelor de nutrienți (de ex. azot). Monitorizarea degradării clorofilei și a activității fotosintetice. Deosebirea zonelor de vigoare. Detectarea debutului bolilor sau a stresului hidric înainte de daune vizibile.</translation>
    </message>
    <message>
        <source>General vegetation analysis. Crop health monitoring. Estimating biomass and canopy density. Land cover classification. Deforestation / reforestation tracking.</source>
        <translation>Analiza generală a vegetației. Monitorizarea stării culturilor. Estimarea biomasei și a densității culturii. Clasificarea acoperirii terenului. Urmărirea defrișărilor / împăduririlor.</translation>
    </message>
    <message>
        <source>Vegetation monitoring and biomass estimation. Crop mapping and yield prediction. Differentiating healthy vs. sparse/stressed vegetation. Assessing reforestation or deforestation. Wetland and waterbody detection (water appears dark/black).</source>
        <translation>Monitorizarea vegetației și estimarea biomasei. Cartografierea culturilor și prognoza producției. Deosebirea vegetației sănătoase de cea rară/stresată. Evaluarea împăduririi sau defrișării. Detectarea zonelor umede și a apelor (apa apare închisă/neagră).</translation>
    </message>
    <message>
        <source>Early detection of plant stress. Monitoring nitrogen levels or chlorophyll breakdown. Distinguishing crop vigor zones.</source>
        <translation>Detectarea timpurie a stresului plantelor. Monitorizarea nivelului de azot sau a degradării clorofilei. Deosebirea zonelor de vigoare ale culturii.</translation>
    </message>
    <message>
        <source>Excellent for high-contrast delineation of vegetation, bare ground. Useful for identifying crop rows, field boundaries, and water bodies. Provides a distinct visual for vegetation health assessment, particularly in areas where standard NIR saturation is an issue.</source>
        <translation>Excelentă pentru delimitarea cu contrast ridicat a vegetației și a solului descoperit. Utilă pentru identificarea rândurilor de plante, a limitelor parcelelor și a apelor. Oferă o vizualizare distinctă pentru evaluarea stării vegetației, mai ales unde saturarea NIR standard este o problemă.</translation>
    </message>
    <message>
        <source>Crop vs. weed discrimination (especially for precision spraying). Differentiating field edges, weeds, or bare soil in green crops. Good for vegetation classification or segmentation.</source>
        <translation>Deosebirea culturii de buruieni (mai ales pentru stropirea de precizie). Diferențierea marginilor parcelei, a buruienilor sau a solului descoperit în culturile verzi. Bună pentru clasificarea sau segmentarea vegetației.</translation>
    </message>
    <message>
        <source>Highlight canopy structure or variability in high-biomass crops (like maize or forest plantations). Useful when standard composites are visually too uniform.</source>
        <translation>Evidențiază structura sau variabilitatea culturii la culturile cu biomasă mare (precum porumbul sau plantațiile forestiere). Utilă când combinațiile standard par prea uniforme.</translation>
    </message>
    <message>
        <source>Monitoring biomass accumulation. Canopy cover mapping or crop maturity analysis. Effective for time-series comparisons between growth stages.</source>
        <translation>Monitorizarea acumulării de biomasă. Cartografierea acoperirii culturii sau analiza maturității. Eficientă pentru comparații în serii de timp între stadiile de creștere.</translation>
    </message>
    <message>
        <source>Burn scar and fire severity detection. Soil moisture and drought monitoring. Geological mapping. Ice vs. water cloud discrimination. Urban heat island and land cover classification.</source>
        <translation>Detectarea zonelor arse și a severității incendiilor. Monitorizarea umidității solului și a secetei. Cartografiere geologică. Deosebirea norilor de gheață de cei de apă. Insule urbane de căldură și clasificarea acoperirii terenului.</translation>
    </message>
    <message>
        <source>Monitoring crop health and stress. Estimating plant and soil moisture levels. Detecting burn scars, drought impact, or irrigation issues. Separating vegetation, bare soil, and urban surfaces.</source>
        <translation>Monitorizarea stării și a stresului culturilor. Estimarea umidității plantelor și a solului. Detectarea zonelor arse, a efectelor secetei sau a problemelor de irigare. Separarea vegetației, a solului descoperit și a suprafețelor urbane.</translation>
    </message>
    <message>
        <source>Burned area detection: Recently burned vegetation and charred land reflect strongly in B12 and B11, appearing bright. Moisture analysis: Water-rich soils and plants absorb SWIR and appear darker. Snow/ice discrimination: Unlike visible bands, SWIR distinguishes between ice, snow, and clouds. Geological mapping: Different rock and soil types show distinct spectral responses in SWIR, useful for mineral exploration.</source>
        <translation>Detectarea zonelor arse: vegetația arsă recent și terenul carbonizat reflectă puternic în B12 și B11 și apar luminoase. Analiza umidității: solurile și plantele bogate în apă absorb SWIR și apar mai închise. Deosebirea zăpezii/gheții: spre deosebire de benzile vizibile, SWIR deosebește gheața, zăpada și norii. Cartografiere geologică: diferite roci și soluri au răspunsuri spectrale proprii în SWIR, utile în explorarea minerală.</translation>
    </message>
    <message>
        <source>Early detection of nutrient deficiencies or disease onset. Monitoring crop vigor and chlorophyll breakdown. Identifying variability within fields for precision agriculture. Supporting vegetation classification in complex landscapes.</source>
        <translation>Detectarea timpurie a carențelor de nutrienți sau a debutului bolilor. Monitorizarea vigorii culturii și a degradării clorofilei. Identificarea variabilității din interiorul parcelelor pentru agricultura de precizie. Sprijin pentru clasificarea vegetației în peisaje complexe.</translation>
    </message>
    <message>
        <source>Early crop stress detection (before it becomes visible in RGB). Chlorophyll sensitivity: helps monitor nitrogen content and plant aging. Precision agriculture: identifying zones of reduced vigor or health. Canopy density and structure analysis.</source>
        <translation>Detectarea timpurie a stresului culturii (înainte să fie vizibil în RGB). Sensibilitate la clorofilă: ajută la urmărirea conținutului de azot și a îmbătrânirii plantelor. Agricultură de precizie: identificarea zonelor cu vigoare sau stare redusă. Analiza densității și structurii culturii.</translation>
    </message>
    <message>
        <source>Crop condition and moisture status. Early drought stress detection. Fire scar detection and land degradation.</source>
        <translation>Starea și umiditatea culturilor. Detectarea timpurie a stresului de secetă. Detectarea zonelor arse și a degradării solului.</translation>
    </message>
    <message>
        <source>Burn severity mapping. Soil moisture and drought analysis. Fire damage and post-burn vegetation recovery.</source>
        <translation>Cartografierea severității incendiilor. Analiza umidității solului și a secetei. Daunele incendiilor și refacerea vegetației după foc.</translation>
    </message>
    <message>
        <source>Identifying early vegetation stress or damage. Crop zoning and management. Vegetation type separation.</source>
        <translation>Identificarea timpurie a stresului sau a daunelor vegetației. Zonarea și gestionarea culturilor. Separarea tipurilor de vegetație.</translation>
    </message>
    <message>
        <source>Quick screening for chlorosis/senescence. Residue vs. canopy separation. Gradient-style stress visualization. Educational/stylistic views.</source>
        <translation>Verificare rapidă a clorozei/senescenței. Separarea resturilor vegetale de cultură. Vizualizarea stresului ca gradient. Vizualizări didactice/stilizate.</translation>
    </message>
    <message>
        <source>Enhanced crop row visibility. Field pattern analysis. Soil vs. vegetation contrast. Agricultural field monitoring.</source>
        <translation>Vizibilitate mai bună a rândurilor de plante. Analiza tiparelor parcelei. Contrastul dintre sol și vegetație. Monitorizarea parcelelor agricole.</translation>
    </message>
    <message>
        <source>Clear delineation of crop rows. Enhanced visualization of canopy structure and density. Agricultural field mapping and monitoring.</source>
        <translation>Delimitarea clară a rândurilor de plante. Vizualizare mai bună a structurii și densității culturii. Cartografierea și monitorizarea parcelelor agricole.</translation>
    </message>
    <message>
        <source>Weed detection in crops. Vegetation segmentation. Canopy boundary detection.</source>
        <translation>Detectarea buruienilor în culturi. Segmentarea vegetației. Detectarea marginilor culturii.</translation>
    </message>
    <message>
        <source>Vegetation vigor and biomass monitoring. Forestry and deforestation detection. Crop health overview.</source>
        <translation>Monitorizarea vigorii și biomasei vegetației. Silvicultură și detectarea defrișărilor. Imagine de ansamblu a stării culturilor.</translation>
    </message>
    <message>
        <source>Healthy vegetation - intensely bright lime green. Soil/ground - purple tones (light lavender to dark purple). Water features - dark purple to deep blue. High contrast between vegetation and other land cover types.</source>
        <translation>Vegetație sănătoasă – verde-lime foarte strălucitor. Sol – tonuri de mov (de la lavandă deschis la mov închis). Ape – de la mov închis la albastru profund. Contrast ridicat între vegetație și alte tipuri de acoperire.</translation>
    </message>
    <message>
        <source>Healthy vegetation - intensely bright yellow with granular texture. Stressed areas - subtle variations in yellow intensity or greenish-yellow. Non-vegetated areas - deep saturated blue. High contrast between vegetation and bare areas.</source>
        <translation>Vegetație sănătoasă – galben foarte strălucitor cu textură granulară. Zone stresate – variații subtile ale intensității galbenului sau galben-verzui. Zone fără vegetație – albastru profund saturat. Contrast ridicat între vegetație și zonele descoperite.</translation>
    </message>
    <message>
        <source>Healthy vegetation appears in bright red or crimson tones. Dry, sparse, or stressed vegetation appears in duller red or yellowish. Urban or built-up areas show as blue-gray or greenish. Water bodies appear very dark or black.</source>
        <translation>Vegetația sănătoasă apare în tonuri de roșu aprins sau carmin. Vegetația uscată, rară sau stresată apare roșu mai stins sau gălbuie. Zonele urbane sau construite apar gri-albăstrui sau verzui. Apele apar foarte închise sau negre.</translation>
    </message>
    <message>
        <source>Healthy vegetation - vibrant magenta/pink with granular texture. Background/soil - cyan, magenta. High contrast between vegetation and soil.</source>
        <translation>Vegetație sănătoasă – magenta/roz viu cu textură granulară. Fundal/sol – cyan, magenta. Contrast ridicat între vegetație și sol.</translation>
    </message>
    <message>
        <source>Healthy vegetation appears bright or distinct in red tones. Stressed areas may appear duller or washed out, especially in green-blue hues.</source>
        <translation>Vegetația sănătoasă apare strălucitoare sau distinctă în tonuri de roșu. Zonele stresate pot părea mai stinse sau decolorate, mai ales în tonuri verde-albastru.</translation>
    </message>
    <message>
        <source>Vegetation - intensely bright white to light blue, almost glowing. Soil/ground - distinct yellowish-orange lines. High contrast between vegetation and other land cover types.</source>
        <translation>Vegetație – alb foarte strălucitor până la albastru deschis, aproape luminoasă. Sol – linii galben-portocalii distincte. Contrast ridicat între vegetație și alte tipuri de acoperire.</translation>
    </message>
    <message>
        <source>Healthy vegetation (trees/shrubs) - vivid yellow/gold. Field crops - vibrant orange to reddish-brown with distinct rows. Non-vegetated areas/soil - dark blue to greenish-blue.</source>
        <translation>Vegetație sănătoasă (copaci/arbuști) – galben/auriu viu. Culturi de câmp – portocaliu viu până la maro-roșcat cu rânduri distincte. Zone fără vegetație/sol – albastru închis până la albastru-verzui.</translation>
    </message>
    <message>
        <source>Vegetation (trees/dense areas) - vibrant orange/red tones. Field crops - muted reddish-brown with distinct light blue lines. Non-vegetated areas (roads, buildings) - bright cyan/light blue. Shadows - dark, almost black.</source>
        <translation>Vegetație (copaci/zone dense) – tonuri vii de portocaliu/roșu. Culturi de câmp – maro-roșcat estompat cu linii albastru deschis distincte. Zone fără vegetație (drumuri, clădiri) – cyan strălucitor/albastru deschis. Umbre – închise, aproape negre.</translation>
    </message>
    <message>
        <source>Healthy vegetation - bright yellow-orange tones. Stressed vegetation - greenish or desaturated tones. Soil/paths - purple tones. Water features - dark blue to black. High contrast between healthy and stressed vegetation areas.</source>
        <translation>Vegetație sănătoasă – tonuri galben-portocalii strălucitoare. Vegetație stresată – tonuri verzui sau desaturate. Sol/poteci – tonuri de mov. Ape – albastru închis până la negru. Contrast ridicat între vegetația sănătoasă și cea stresată.</translation>
    </message>
    <message>
        <source>Burned/dry areas - bright yellow or white. Vegetated or moist areas - dark green to purple. Urban or rocky surfaces - light blue to magenta. Water bodies - very dark or black.</source>
        <translation>Zone arse/uscate – galben strălucitor sau alb. Zone cu vegetație sau umede – verde închis până la mov. Suprafețe urbane sau stâncoase – albastru deschis până la magenta. Ape – foarte închise sau negre.</translation>
    </message>
    <message>
        <source>Healthy, dense vegetation - Greenish tones. Stressed or dry vegetation - Yellow to brown. Bare soil or urban areas - Bluish to purple. Water bodies - Appear dark due to NIR and SWIR absorption.</source>
        <translation>Vegetație sănătoasă, densă – tonuri verzui. Vegetație stresată sau uscată – galben până la maro. Sol descoperit sau zone urbane – albăstrui până la mov. Ape – apar închise din cauza absorbției NIR și SWIR.</translation>
    </message>
    <message>
        <source>Burn scars and dry soils - appear bright yellow, orange, or pinkish. Vegetation - appears dark (low SWIR reflectance due to moisture). Snow and ice - appear light blue or cyan. Water bodies - appear black or very dark. Urban areas and exposed rock - vary from gray to magenta, depending on composition.</source>
        <translation>Zone arse și soluri uscate – apar galben strălucitor, portocaliu sau rozalii. Vegetație – apare închisă (reflectanță SWIR scăzută din cauza umidității). Zăpadă și gheață – apar albastru deschis sau cyan. Ape – apar negre sau foarte închise. Zone urbane și rocă expusă – de la gri la magenta, în funcție de compoziție.</translation>
    </message>
    <message>
        <source>Healthy vegetation - appears bright red or pink. Stressed or sparse vegetation - appears dull red or purplish. Bare soil - often shows up as gray or brown. Water bodies - appear dark (low NIR reflectance).</source>
        <translation>Vegetație sănătoasă – apare roșu aprins sau roz. Vegetație stresată sau rară – apare roșu stins sau violacee. Sol descoperit – de obicei gri sau maro. Ape – apar închise (reflectanță NIR scăzută).</translation>
    </message>
    <message>
        <source>Healthy vegetation - bright red to pink tones. Stressed or senescent plants - dull red or brownish. Bare soil - appears blue-gray or faintly green. Water bodies - appear dark or black due to strong NIR absorption.</source>
        <translation>Vegetație sănătoasă – tonuri de roșu aprins până la roz. Plante stresate sau senescente – roșu stins sau maroniu. Sol descoperit – gri-albăstrui sau ușor verde. Ape – închise sau negre din cauza absorbției puternice NIR.</translation>
    </message>
    <message>
        <source>Healthy vegetation - bright red. Dry or bare areas - blue to purple. Moist or dense areas - yellow/green.</source>
        <translation>Vegetație sănătoasă – roșu aprins. Zone uscate sau descoperite – albastru până la mov. Zone umede sau dense – galben/verde.</translation>
    </message>
    <message>
        <source>Moist vegetation - reddish. Burned/dry areas - bright blue or cyan. Dense forest - deep red or dark tones.</source>
        <translation>Vegetație umedă – roșiatică. Zone arse/uscate – albastru strălucitor sau cyan. Pădure densă – roșu intens sau tonuri închise.</translation>
    </message>
    <message>
        <source>Healthy vegetation - green to yellow-green. Water-stressed areas - orange or brown. Dry soil or built-up - pink, magenta, or blue.</source>
        <translation>Vegetație sănătoasă – verde până la galben-verzui. Zone cu stres hidric – portocaliu sau maro. Sol uscat sau construit – roz, magenta sau albastru.</translation>
    </message>
    <message>
        <source>Chlorotic/senescent or dry vegetation/residue - bright yellow/gold. Vigorous vegetation - green. Bare soil - tan/gray. Shadows/water - dark.</source>
        <translation>Vegetație clorotică/senescentă sau uscată/resturi – galben/auriu strălucitor. Vegetație viguroasă – verde. Sol descoperit – bej/gri. Umbre/apă – închise.</translation>
    </message>
    <message>
        <source>Vegetation - vibrant purple/magenta tones. Soil - brownish-gray. Crop rows - clearly defined. Enhanced contrast between plant and soil areas.</source>
        <translation>Vegetație – tonuri vii de mov/magenta. Sol – gri-maroniu. Rânduri de plante – clar conturate. Contrast sporit între plante și sol.</translation>
    </message>
    <message>
        <source>Vegetation - vibrant orange/red tones. Soil/ground - dark green to grayish-green. Crop rows - highly distinct due to strong color contrast.</source>
        <translation>Vegetație – tonuri vii de portocaliu/roșu. Sol – verde închis până la verde-gri. Rânduri de plante – foarte distincte datorită contrastului puternic de culoare.</translation>
    </message>
    <message>
        <source>Vegetation - vibrant reddish-orange tones. Soil and residue - bluish-gray/cyan. Crop rows - highly distinct with strong contrast.</source>
        <translation>Vegetație – tonuri vii roșu-portocalii. Sol și resturi – gri-albăstrui/cyan. Rânduri de plante – foarte distincte, cu contrast puternic.</translation>
    </message>
    <message>
        <source>Vegetation - bright white to light blue. Background/soil - deep saturated blue. High contrast between vegetation and ground areas.</source>
        <translation>Vegetație – alb strălucitor până la albastru deschis. Fundal/sol – albastru profund saturat. Contrast ridicat între vegetație și sol.</translation>
    </message>
</context>
<context>
    <name>didar_adar::utils</name>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel does not exist (%1).</source>
        <translation>Instrumentul Magic nu poate porni: fișierul de model indicat cu --onnxmodel nu există (%1).</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel is not an enciphered model (.eonnx): %1.</source>
        <translation>Instrumentul Magic nu poate porni: fișierul de model indicat cu --onnxmodel nu este un model criptat (.eonnx): %1.</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel cannot be read (%1).</source>
        <translation>Instrumentul Magic nu poate porni: fișierul de model indicat cu --onnxmodel nu poate fi citit (%1).</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: its network is enciphered and no model key is configured.</source>
        <translation>Instrumentul Magic nu poate porni: rețeaua sa este criptată și nu este configurată nicio cheie de model.</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the configured model key is not 64 hexadecimal digits.</source>
        <translation>Instrumentul Magic nu poate porni: cheia de model configurată nu are 64 de cifre hexazecimale.</translation>
    </message>
    <message>
        <source>A model key is 64 hexadecimal digits (0-9, a-f).</source>
        <translation>O cheie de model are 64 de cifre hexazecimale (0-9, a-f).</translation>
    </message>
    <message>
        <source>Give the 64 hexadecimal digits of the model key below; the key is then kept, enciphered, in the settings.</source>
        <translation>Introduceți mai jos cele 64 de cifre hexazecimale ale cheii modelului; cheia este apoi păstrată, criptată, în setări.</translation>
    </message>
</context>
<context>
    <name>duzuzUvoCropNameStrings</name>
    <message>
        <source>Other</source>
        <translation>Altele</translation>
    </message>
</context>
<context>
    <name>duzuzUvoCropTypeStrings</name>
    <message>
        <source>Other</source>
        <translation>Altele</translation>
    </message>
</context>
<context>
    <name>duzuzUvoGrowthStageStrings</name>
    <message>
        <source>Other</source>
        <translation>Altele</translation>
    </message>
</context>
<context>
    <name>duzuzUvoStrings</name>
    <message>
        <source>Select...</source>
        <translation>Selectați…</translation>
    </message>
    <message>
        <source>Don&apos;t know</source>
        <translation>Nu știu</translation>
    </message>
    <message>
        <source>Nut &amp; fruit orchards</source>
        <translation>Livezi de nuci și fructe</translation>
    </message>
    <message>
        <source>Almonds</source>
        <translation>Migdale</translation>
    </message>
    <message>
        <source>Apples</source>
        <translation>Mere</translation>
    </message>
    <message>
        <source>Avocados</source>
        <translation>Avocado</translation>
    </message>
    <message>
        <source>Citrus</source>
        <translation>Citrice</translation>
    </message>
    <message>
        <source>Hazelnuts</source>
        <translation>Alune</translation>
    </message>
    <message>
        <source>Olives</source>
        <translation>Măsline</translation>
    </message>
    <message>
        <source>Stone fruit</source>
        <translation>Sâmburoase</translation>
    </message>
    <message>
        <source>Walnuts</source>
        <translation>Nuci</translation>
    </message>
    <message>
        <source>Dormant / sanitation (mummies)</source>
        <translation>Repaus / igienizare (mumii)</translation>
    </message>
    <message>
        <source>Popcorn (bud swell)</source>
        <translation>Umflarea mugurilor (popcorn)</translation>
    </message>
    <message>
        <source>Bloom (full flower)</source>
        <translation>Înflorire (înflorire deplină)</translation>
    </message>
    <message>
        <source>Petal fall / jacket</source>
        <translation>Căderea petalelor / învelișul</translation>
    </message>
    <message>
        <source>Fruit development (sizing)</source>
        <translation>Dezvoltarea fructelor (creștere)</translation>
    </message>
    <message>
        <source>Hull split (maturation)</source>
        <translation>Crăparea cojii (maturare)</translation>
    </message>
    <message>
        <source>Harvest (shaking/ground)</source>
        <translation>Recoltare (scuturare/de pe sol)</translation>
    </message>
    <message>
        <source>Post-harvest (senescence)</source>
        <translation>După recoltare (senescență)</translation>
    </message>
    <message>
        <source>Dormant (pruning)</source>
        <translation>Repaus (tăiere)</translation>
    </message>
    <message>
        <source>Bud break (green tip)</source>
        <translation>Pornirea mugurilor (vârf verde)</translation>
    </message>
    <message>
        <source>Pink (tight cluster)</source>
        <translation>Buton roz (inflorescență închisă)</translation>
    </message>
    <message>
        <source>Bloom (king bloom)</source>
        <translation>Înflorire (floarea centrală)</translation>
    </message>
    <message>
        <source>Fruit development (green)</source>
        <translation>Dezvoltarea fructelor (verzi)</translation>
    </message>
    <message>
        <source>Color change (ripening)</source>
        <translation>Schimbarea culorii (maturare)</translation>
    </message>
    <message>
        <source>Harvest ready</source>
        <translation>Gata de recoltare</translation>
    </message>
    <message>
        <source>Vegetative flush</source>
        <translation>Creștere vegetativă nouă</translation>
    </message>
    <message>
        <source>Bloom (panicle)</source>
        <translation>Înflorire (panicul)</translation>
    </message>
    <message>
        <source>Fruit set (pinhead)</source>
        <translation>Legarea fructelor (gămălie de ac)</translation>
    </message>
    <message>
        <source>Fruit sizing</source>
        <translation>Creșterea fructelor</translation>
    </message>
    <message>
        <source>Harvest ready (dry matter)</source>
        <translation>Gata de recoltare (substanță uscată)</translation>
    </message>
    <message>
        <source>Vegetative flush (new growth)</source>
        <translation>Creștere vegetativă (creștere nouă)</translation>
    </message>
    <message>
        <source>Bloom (white)</source>
        <translation>Înflorire (albă)</translation>
    </message>
    <message>
        <source>Fruitlet fall (june drop)</source>
        <translation>Căderea fructelor tinere (căderea din iunie)</translation>
    </message>
    <message>
        <source>Color break (veraison)</source>
        <translation>Pârgă (schimbarea culorii)</translation>
    </message>
    <message>
        <source>Dormant (catkin presence)</source>
        <translation>Repaus (amenți prezenți)</translation>
    </message>
    <message>
        <source>Catkin elongation (male bloom)</source>
        <translation>Alungirea amenților (înflorire masculă)</translation>
    </message>
    <message>
        <source>Leaf out (vegetative)</source>
        <translation>Înfrunzire (vegetativă)</translation>
    </message>
    <message>
        <source>Nut development (cluster)</source>
        <translation>Dezvoltarea nucilor (ciorchine)</translation>
    </message>
    <message>
        <source>Maturation (brown husk)</source>
        <translation>Maturare (coajă maro)</translation>
    </message>
    <message>
        <source>Harvest (ground drop)</source>
        <translation>Recoltare (căderea pe sol)</translation>
    </message>
    <message>
        <source>Vegetative growth</source>
        <translation>Creștere vegetativă</translation>
    </message>
    <message>
        <source>Flowering (inflorescence)</source>
        <translation>Înflorire (inflorescență)</translation>
    </message>
    <message>
        <source>Veraison (color change)</source>
        <translation>Pârgă (schimbarea culorii)</translation>
    </message>
    <message>
        <source>Dormant</source>
        <translation>Repaus</translation>
    </message>
    <message>
        <source>Bloom (pink/white)</source>
        <translation>Înflorire (roz/albă)</translation>
    </message>
    <message>
        <source>Shuck split</source>
        <translation>Căderea caliciului</translation>
    </message>
    <message>
        <source>Pit hardening</source>
        <translation>Întărirea sâmburelui</translation>
    </message>
    <message>
        <source>Final swell (color break)</source>
        <translation>Creștere finală (schimbarea culorii)</translation>
    </message>
    <message>
        <source>Dormant (leaf off)</source>
        <translation>Repaus (fără frunze)</translation>
    </message>
    <message>
        <source>Catkin expansion (male bloom)</source>
        <translation>Dezvoltarea amenților (înflorire masculă)</translation>
    </message>
    <message>
        <source>Leaf out / bloom (female)</source>
        <translation>Înfrunzire / înflorire (femelă)</translation>
    </message>
    <message>
        <source>Harvest (shaking)</source>
        <translation>Recoltare (scuturare)</translation>
    </message>
    <message>
        <source>Dormancy / resting phase</source>
        <translation>Repaus / fază de odihnă</translation>
    </message>
    <message>
        <source>Bud break / vegetative flush</source>
        <translation>Pornirea mugurilor / creștere vegetativă</translation>
    </message>
    <message>
        <source>Flowering (bloom)</source>
        <translation>Înflorire</translation>
    </message>
    <message>
        <source>Fruit set (early development)</source>
        <translation>Legarea fructelor (dezvoltare timpurie)</translation>
    </message>
    <message>
        <source>Fruit Sizing (filling)</source>
        <translation>Creșterea fructelor (umplere)</translation>
    </message>
    <message>
        <source>Maturation (ripening)</source>
        <translation>Maturare</translation>
    </message>
    <message>
        <source>Post-harvest</source>
        <translation>După recoltare</translation>
    </message>
    <message>
        <source>Row crop</source>
        <translation>Culturi pe rânduri</translation>
    </message>
    <message>
        <source>Cabbage</source>
        <translation>Varză</translation>
    </message>
    <message>
        <source>Corn</source>
        <translation>Porumb</translation>
    </message>
    <message>
        <source>Cotton</source>
        <translation>Bumbac</translation>
    </message>
    <message>
        <source>Potatoes</source>
        <translation>Cartofi</translation>
    </message>
    <message>
        <source>Pumpkins</source>
        <translation>Dovleci</translation>
    </message>
    <message>
        <source>Soy</source>
        <translation>Soia</translation>
    </message>
    <message>
        <source>Sugar beet</source>
        <translation>Sfeclă de zahăr</translation>
    </message>
    <message>
        <source>Sugarcane</source>
        <translation>Trestie de zahăr</translation>
    </message>
    <message>
        <source>Sunflower</source>
        <translation>Floarea-soarelui</translation>
    </message>
    <message>
        <source>Tobacco</source>
        <translation>Tutun</translation>
    </message>
    <message>
        <source>Tomatoes</source>
        <translation>Tomate</translation>
    </message>
    <message>
        <source>Establishment (transplanting)</source>
        <translation>Prindere (transplantare)</translation>
    </message>
    <message>
        <source>Rosette (vegetative expansion)</source>
        <translation>Rozetă (extindere vegetativă)</translation>
    </message>
    <message>
        <source>Cupping (head initiation)</source>
        <translation>Începutul formării căpățânii</translation>
    </message>
    <message>
        <source>Head fill (sizing)</source>
        <translation>Umplerea căpățânii (creștere)</translation>
    </message>
    <message>
        <source>Harvest ready (mature)</source>
        <translation>Gata de recoltare (matur)</translation>
    </message>
    <message>
        <source>Over-mature (splitting)</source>
        <translation>Supracopt (crăpare)</translation>
    </message>
    <message>
        <source>Emergence (VE)</source>
        <translation>Răsărire (VE)</translation>
    </message>
    <message>
        <source>Early vegetative (V1-V3)</source>
        <translation>Vegetativ timpuriu (V1-V3)</translation>
    </message>
    <message>
        <source>Mid-Vegetative (V4-V6)</source>
        <translation>Vegetativ mijlociu (V4-V6)</translation>
    </message>
    <message>
        <source>Late vegetative / canopy closure (V7 to pre-VT)</source>
        <translation>Vegetativ târziu / închiderea rândurilor (V7 până înainte de VT)</translation>
    </message>
    <message>
        <source>Tasseling &amp; Silking (VT-R1)</source>
        <translation>Apariția paniculului și a mătăsii (VT-R1)</translation>
    </message>
    <message>
        <source>Grain fill (R2-R5)</source>
        <translation>Umplerea boabelor (R2-R5)</translation>
    </message>
    <message>
        <source>Maturity / senescence (R6)</source>
        <translation>Maturitate / senescență (R6)</translation>
    </message>
    <message>
        <source>Establishment (VC-V4)</source>
        <translation>Prindere (VC-V4)</translation>
    </message>
    <message>
        <source>Vegetative / squaring (V5 to pre-bloom)</source>
        <translation>Vegetativ / formarea butonilor (V5 până înainte de înflorire)</translation>
    </message>
    <message>
        <source>Boll development (cutout)</source>
        <translation>Dezvoltarea capsulelor (cutout)</translation>
    </message>
    <message>
        <source>Open boll (maturation)</source>
        <translation>Capsulă deschisă (maturare)</translation>
    </message>
    <message>
        <source>Harvest ready (defoliated)</source>
        <translation>Gata de recoltare (defoliat)</translation>
    </message>
    <message>
        <source>Emergence (stage 1)</source>
        <translation>Răsărire (stadiul 1)</translation>
    </message>
    <message>
        <source>Vegetative growth (stage 2)</source>
        <translation>Creștere vegetativă (stadiul 2)</translation>
    </message>
    <message>
        <source>Canopy closure (stage 3)</source>
        <translation>Închiderea rândurilor (stadiul 3)</translation>
    </message>
    <message>
        <source>Flowering (optional)</source>
        <translation>Înflorire (opțional)</translation>
    </message>
    <message>
        <source>Canopy maintenance / tuber bulk (stage 4)</source>
        <translation>Menținerea vrejilor / creșterea tuberculilor (stadiul 4)</translation>
    </message>
    <message>
        <source>Senescence (stage 5)</source>
        <translation>Senescență (stadiul 5)</translation>
    </message>
    <message>
        <source>Vine kill / desiccation</source>
        <translation>Distrugerea vrejilor / desicare</translation>
    </message>
    <message>
        <source>Emergence (cotyledon)</source>
        <translation>Răsărire (cotiledoane)</translation>
    </message>
    <message>
        <source>Establishment (rosette)</source>
        <translation>Prindere (rozetă)</translation>
    </message>
    <message>
        <source>Vine run (lateral growth)</source>
        <translation>Creșterea vrejilor (laterală)</translation>
    </message>
    <message>
        <source>Fruit development (canopy max)</source>
        <translation>Dezvoltarea fructelor (aparat foliar maxim)</translation>
    </message>
    <message>
        <source>Senescence (canopy die-back)</source>
        <translation>Senescență (uscarea frunzelor)</translation>
    </message>
    <message>
        <source>Maturation (color change)</source>
        <translation>Maturare (schimbarea culorii)</translation>
    </message>
    <message>
        <source>Establishment (VC-V2)</source>
        <translation>Prindere (VC-V2)</translation>
    </message>
    <message>
        <source>Vegetative growth (V3 to pre-bloom)</source>
        <translation>Creștere vegetativă (V3 până înainte de înflorire)</translation>
    </message>
    <message>
        <source>Flowering (R1-R2)</source>
        <translation>Înflorire (R1-R2)</translation>
    </message>
    <message>
        <source>Pod development (R3-R6)</source>
        <translation>Dezvoltarea păstăilor (R3-R6)</translation>
    </message>
    <message>
        <source>Maturation / senescence (R7)</source>
        <translation>Maturitate / senescență (R7)</translation>
    </message>
    <message>
        <source>Harvest ready (R8)</source>
        <translation>Gata de recoltare (R8)</translation>
    </message>
    <message>
        <source>Establishment (seedling)</source>
        <translation>Prindere (plantulă)</translation>
    </message>
    <message>
        <source>Rapid growth (row cover)</source>
        <translation>Creștere rapidă (acoperirea rândului)</translation>
    </message>
    <message>
        <source>Canopy closure (V10+)</source>
        <translation>Închiderea culturii (V10+)</translation>
    </message>
    <message>
        <source>Sugar accumulation (maintenance)</source>
        <translation>Acumularea zahărului (menținere)</translation>
    </message>
    <message>
        <source>Senescence / pre-harvest</source>
        <translation>Senescență / înainte de recoltare</translation>
    </message>
    <message>
        <source>Harvest (topped)</source>
        <translation>Recoltare (decoletată)</translation>
    </message>
    <message>
        <source>Emergence (sprouting)</source>
        <translation>Răsărire (încolțire)</translation>
    </message>
    <message>
        <source>Tillering (canopy establishment)</source>
        <translation>Înfrățire (instalarea culturii)</translation>
    </message>
    <message>
        <source>Grand growth (stem elongation)</source>
        <translation>Creștere intensă (alungirea tulpinii)</translation>
    </message>
    <message>
        <source>Flowering (tasseling)</source>
        <translation>Înflorire (apariția paniculului)</translation>
    </message>
    <message>
        <source>Lodging (structural change)</source>
        <translation>Cădere (schimbare structurală)</translation>
    </message>
    <message>
        <source>Harvest ready (burnt/desiccated)</source>
        <translation>Gata de recoltare (ars/desicat)</translation>
    </message>
    <message>
        <source>Establishment (VC-V6)</source>
        <translation>Prindere (VC-V6)</translation>
    </message>
    <message>
        <source>Vegetative growth (V8 to pre-bud)</source>
        <translation>Creștere vegetativă (V8 până înainte de buton)</translation>
    </message>
    <message>
        <source>Budding / star stage (R1-R3)</source>
        <translation>Buton / stadiul stea (R1-R3)</translation>
    </message>
    <message>
        <source>Flowering (R4-R5)</source>
        <translation>Înflorire (R4-R5)</translation>
    </message>
    <message>
        <source>Maturation / senescence (R6-R8)</source>
        <translation>Maturitate / senescență (R6-R8)</translation>
    </message>
    <message>
        <source>Harvest ready (R9)</source>
        <translation>Gata de recoltare (R9)</translation>
    </message>
    <message>
        <source>Transplanting / recovery</source>
        <translation>Transplantare / prindere</translation>
    </message>
    <message>
        <source>Rosette (early vegetative)</source>
        <translation>Rozetă (vegetativ timpuriu)</translation>
    </message>
    <message>
        <source>Rapid growth / canopy fill</source>
        <translation>Creștere rapidă / închiderea culturii</translation>
    </message>
    <message>
        <source>Buttoning (bud formation)</source>
        <translation>Butonizare (formarea butonului)</translation>
    </message>
    <message>
        <source>Flowering (late/missed)</source>
        <translation>Înflorire (târzie/ratată)</translation>
    </message>
    <message>
        <source>Topped (post-flower removal)</source>
        <translation>Cârnit (după îndepărtarea florilor)</translation>
    </message>
    <message>
        <source>Ripening (maturation)</source>
        <translation>Maturare</translation>
    </message>
    <message>
        <source>Harvest (priming/cut)</source>
        <translation>Recoltare (cules frunze/tăiere)</translation>
    </message>
    <message>
        <source>Vegetative growth (canopy fill)</source>
        <translation>Creștere vegetativă (închiderea culturii)</translation>
    </message>
    <message>
        <source>Green fruit (development)</source>
        <translation>Fruct verde (dezvoltare)</translation>
    </message>
    <message>
        <source>Breaker Stage (color break)</source>
        <translation>Stadiul de pârguire (schimbarea culorii)</translation>
    </message>
    <message>
        <source>Red ripe (maturation)</source>
        <translation>Roșu copt (maturare)</translation>
    </message>
    <message>
        <source>Harvest ready (vine senescence)</source>
        <translation>Gata de recoltare (senescența plantei)</translation>
    </message>
    <message>
        <source>Canopy closure (vegetative max)</source>
        <translation>Închiderea culturii (maxim vegetativ)</translation>
    </message>
    <message>
        <source>Flowering / heading</source>
        <translation>Înflorire / înspicare</translation>
    </message>
    <message>
        <source>Fruit / grain filling</source>
        <translation>Umplerea fructelor / boabelor</translation>
    </message>
    <message>
        <source>Maturation (senescence)</source>
        <translation>Maturare (senescență)</translation>
    </message>
    <message>
        <source>Small grains</source>
        <translation>Cereale păioase</translation>
    </message>
    <message>
        <source>Barley</source>
        <translation>Orz</translation>
    </message>
    <message>
        <source>Oats</source>
        <translation>Ovăz</translation>
    </message>
    <message>
        <source>Rice</source>
        <translation>Orez</translation>
    </message>
    <message>
        <source>Rye</source>
        <translation>Secară</translation>
    </message>
    <message>
        <source>Wheat</source>
        <translation>Grâu</translation>
    </message>
    <message>
        <source>Emergence (seedling)</source>
        <translation>Răsărire (plantulă)</translation>
    </message>
    <message>
        <source>Tillering (vegetative)</source>
        <translation>Înfrățire (vegetativ)</translation>
    </message>
    <message>
        <source>Stem elongation</source>
        <translation>Alungirea paiului</translation>
    </message>
    <message>
        <source>Heading (awn peep)</source>
        <translation>Înspicare (apariția aristelor)</translation>
    </message>
    <message>
        <source>Grain fill (upright)</source>
        <translation>Umplerea boabelor (drept)</translation>
    </message>
    <message>
        <source>Maturation (nodding)</source>
        <translation>Maturare (spic aplecat)</translation>
    </message>
    <message>
        <source>Heading (panicle)</source>
        <translation>Apariția paniculului</translation>
    </message>
    <message>
        <source>Grain fill (green)</source>
        <translation>Umplerea boabelor (verde)</translation>
    </message>
    <message>
        <source>Maturation (whitening)</source>
        <translation>Maturare (albire)</translation>
    </message>
    <message>
        <source>Transplanting / emergence</source>
        <translation>Transplantare / răsărire</translation>
    </message>
    <message>
        <source>Stem elongation (green mass)</source>
        <translation>Alungirea paiului (masă verde)</translation>
    </message>
    <message>
        <source>Heading (panicle exertion)</source>
        <translation>Ieșirea paniculului</translation>
    </message>
    <message>
        <source>Grain fill (drooping)</source>
        <translation>Umplerea boabelor (aplecat)</translation>
    </message>
    <message>
        <source>Maturation (golden)</source>
        <translation>Maturare (auriu)</translation>
    </message>
    <message>
        <source>Emergence</source>
        <translation>Răsărire</translation>
    </message>
    <message>
        <source>Tillering</source>
        <translation>Înfrățire</translation>
    </message>
    <message>
        <source>Stem elongation (tall)</source>
        <translation>Alungirea paiului (înalt)</translation>
    </message>
    <message>
        <source>Heading (blue-green)</source>
        <translation>Înspicare (verde-albăstrui)</translation>
    </message>
    <message>
        <source>Flowering (pollen haze)</source>
        <translation>Înflorire (nor de polen)</translation>
    </message>
    <message>
        <source>Maturation</source>
        <translation>Maturare</translation>
    </message>
    <message>
        <source>Tillering (canopy expansion)</source>
        <translation>Înfrățire (extinderea culturii)</translation>
    </message>
    <message>
        <source>Stem elongation (jointing)</source>
        <translation>Alungirea paiului (formarea nodurilor)</translation>
    </message>
    <message>
        <source>Heading (spike emergence)</source>
        <translation>Înspicare (ieșirea spicului)</translation>
    </message>
    <message>
        <source>Flowering (anthesis)</source>
        <translation>Înflorire (anteză)</translation>
    </message>
    <message>
        <source>Heading (head emergence)</source>
        <translation>Înspicare (ieșirea spicului)</translation>
    </message>
    <message>
        <source>Grain filling (green)</source>
        <translation>Umplerea boabelor (verde)</translation>
    </message>
    <message>
        <source>Vineyards &amp; plantations</source>
        <translation>Vii și plantații</translation>
    </message>
    <message>
        <source>Christmas Trees</source>
        <translation>Brazi de Crăciun</translation>
    </message>
    <message>
        <source>Coffee</source>
        <translation>Cafea</translation>
    </message>
    <message>
        <source>Grapes</source>
        <translation>Viță-de-vie</translation>
    </message>
    <message>
        <source>Oil Palms</source>
        <translation>Palmier de ulei</translation>
    </message>
    <message>
        <source>Seedling / establishment</source>
        <translation>Puiet / prindere</translation>
    </message>
    <message>
        <source>Freshly sheared (shaped)</source>
        <translation>Proaspăt tuns (format)</translation>
    </message>
    <message>
        <source>Market ready (harvest)</source>
        <translation>Gata de vânzare (recoltare)</translation>
    </message>
    <message>
        <source>Stumps (post-harvest)</source>
        <translation>Cioate (după recoltare)</translation>
    </message>
    <message>
        <source>Dormancy / dry season</source>
        <translation>Repaus / sezon uscat</translation>
    </message>
    <message>
        <source>Flowering (blossom)</source>
        <translation>Înflorire (flori)</translation>
    </message>
    <message>
        <source>Green cherry (fruit fill)</source>
        <translation>Cireașă verde (umplerea fructului)</translation>
    </message>
    <message>
        <source>Ripening (color change)</source>
        <translation>Maturare (schimbarea culorii)</translation>
    </message>
    <message>
        <source>Harvest ready (cherry red)</source>
        <translation>Gata de recoltare (cireașă roșie)</translation>
    </message>
    <message>
        <source>Post-Harvest (strip picked)</source>
        <translation>După recoltare (cules complet)</translation>
    </message>
    <message>
        <source>Dormancy (winter pruning)</source>
        <translation>Repaus (tăiere de iarnă)</translation>
    </message>
    <message>
        <source>Bud break / early shoot</source>
        <translation>Pornirea mugurilor / lăstar timpuriu</translation>
    </message>
    <message>
        <source>Canopy development (vegetative)</source>
        <translation>Dezvoltarea aparatului foliar (vegetativ)</translation>
    </message>
    <message>
        <source>Harvest ready (sugar ripeness)</source>
        <translation>Gata de recoltare (maturitate în zahăr)</translation>
    </message>
    <message>
        <source>Post-harvest (leaf fall)</source>
        <translation>După recoltare (căderea frunzelor)</translation>
    </message>
    <message>
        <source>Immature (0-3 years)</source>
        <translation>Imatur (0-3 ani)</translation>
    </message>
    <message>
        <source>Young mature (scouting)</source>
        <translation>Tânăr pe rod (monitorizare)</translation>
    </message>
    <message>
        <source>Prime mature (peak yield)</source>
        <translation>Rod deplin (producție maximă)</translation>
    </message>
    <message>
        <source>Ripening (orange bunch)</source>
        <translation>Maturare (ciorchine portocaliu)</translation>
    </message>
    <message>
        <source>Old stand (replanting due)</source>
        <translation>Plantație veche (necesită replantare)</translation>
    </message>
    <message>
        <source>Dormancy / maintenance</source>
        <translation>Repaus / întreținere</translation>
    </message>
    <message>
        <source>Bud break / flush</source>
        <translation>Pornirea mugurilor / creștere nouă</translation>
    </message>
    <message>
        <source>Early vegetative</source>
        <translation>Vegetativ timpuriu</translation>
    </message>
    <message>
        <source>Mid vegetative</source>
        <translation>Vegetativ mijlociu</translation>
    </message>
    <message>
        <source>Pre-flowering</source>
        <translation>Înainte de înflorire</translation>
    </message>
    <message>
        <source>Flowering</source>
        <translation>Înflorire</translation>
    </message>
    <message>
        <source>Fruit / boll / tuber set</source>
        <translation>Legarea fructelor / capsulelor / tuberculilor</translation>
    </message>
    <message>
        <source>Bulking / fill</source>
        <translation>Acumulare / umplere</translation>
    </message>
</context>
<context>
    <name>exportAnnotationsPdfPages</name>
    <message>
        <source>Point</source>
        <translation>Punct</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Puncte</translation>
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
        <translation>Export încheiat: fișierele sunt în %1</translation>
    </message>
</context>
<context>
    <name>exportLayersPdf</name>
    <message>
        <source>Attachment to %1</source>
        <translation>Atașament la %1</translation>
    </message>
</context>
<context>
    <name>ImageLayerPdfPages</name>
    <message>
        <source>Orthomosaic</source>
        <translation>Ortomozaic</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Surface model</source>
        <translation>Model de suprafață</translation>
    </message>
    <message>
        <source>Layer details</source>
        <translation>Detaliile stratului</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centru</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Benzi</translation>
    </message>
    <message>
        <source>Visualization</source>
        <translation>Vizualizare</translation>
    </message>
    <message>
        <source>Visualization settings</source>
        <translation>Setări de vizualizare</translation>
    </message>
    <message>
        <source>Histogram equalization</source>
        <translation>Egalizarea histogramei</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activat</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Dezactivat</translation>
    </message>
    <message>
        <source>Selected minimum value</source>
        <translation>Valoarea minimă selectată</translation>
    </message>
    <message>
        <source>Selected maximum value</source>
        <translation>Valoarea maximă selectată</translation>
    </message>
    <message>
        <source>Values out of range</source>
        <translation>Valori în afara intervalului</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Plin</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistici</translation>
    </message>
    <message>
        <source>Layer area</source>
        <translation>Suprafața stratului</translation>
    </message>
    <message>
        <source>Height SD</source>
        <translation>AS înălțime</translation>
    </message>
    <message>
        <source>Mean height (visible)</source>
        <translation>Înălțime medie (vizibilă)</translation>
    </message>
    <message>
        <source>Height SD (visible)</source>
        <translation>AS înălțime (vizibilă)</translation>
    </message>
    <message>
        <source>Index SD</source>
        <translation>AS indice</translation>
    </message>
    <message>
        <source>Mean index (visible)</source>
        <translation>Indice mediu (vizibil)</translation>
    </message>
    <message>
        <source>Index SD (visible)</source>
        <translation>AS indice (vizibil)</translation>
    </message>
</context>
<context>
    <name>TOpsLayerPdfPages</name>
    <message>
        <source>Targeted operation and prescription</source>
        <translation>Lucrare țintită și hartă de prescripție</translation>
    </message>
    <message>
        <source>Prescription table</source>
        <translation>Tabelul hărții de prescripție</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zonă</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Doză</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantitate</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Abatere</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Acoperire</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Applied area</source>
        <translation>Suprafață tratată</translation>
    </message>
    <message>
        <source>Mean rate (applied area)</source>
        <translation>Doza medie (suprafață tratată)</translation>
    </message>
</context>
<context>
    <name>exportUI::utils::ExportPathResolver</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Dosarul %1 nu există.</translation>
    </message>
    <message>
        <source>%1 is a folder: type a file name.</source>
        <translation>%1 este un dosar: introduceți un nume de fișier.</translation>
    </message>
    <message>
        <source>A file name cannot start with a dot.</source>
        <translation>Numele unui fișier nu poate începe cu punct.</translation>
    </message>
    <message>
        <source>Type a name for the new folder.</source>
        <translation>Introduceți un nume pentru dosarul nou.</translation>
    </message>
    <message>
        <source>A folder name cannot hold / or \ or be . or ..</source>
        <translation>Numele unui dosar nu poate conține / sau \ și nici nu poate fi . sau ..</translation>
    </message>
    <message>
        <source>%1 is a file.</source>
        <translation>%1 este un fișier.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Dosarul %1 nu a putut fi creat.</translation>
    </message>
</context>
<context>
    <name>exports::SnapshotLabelSizeModel</name>
    <message>
        <source>Small (%1 px high)</source>
        <translation>Mică (%1 px înălțime)</translation>
    </message>
    <message>
        <source>Large (%1 px high)</source>
        <translation>Mare (%1 px înălțime)</translation>
    </message>
    <message>
        <source>Very large (%1 px high)</source>
        <translation>Foarte mare (%1 px înălțime)</translation>
    </message>
</context>
<context>
    <name>fileService</name>
    <message>
        <source>Failed to delete file &apos;%1&apos;.</source>
        <translation>Fișierul &apos;%1&apos; nu a putut fi șters.</translation>
    </message>
    <message>
        <source>Failed to delete directory &apos;%1&apos;.</source>
        <translation>Directorul &apos;%1&apos; nu a putut fi șters.</translation>
    </message>
    <message>
        <source>Failed to copy directory &apos;%1&apos;.</source>
        <translation>Directorul &apos;%1&apos; nu a putut fi copiat.</translation>
    </message>
    <message>
        <source>Failed to copy file &apos;%1&apos;.</source>
        <translation>Fișierul &apos;%1&apos; nu a putut fi copiat.</translation>
    </message>
    <message>
        <source>Failed to copy as file &apos;%1&apos; already exists.</source>
        <translation>Copierea a eșuat deoarece fișierul &apos;%1&apos; există deja.</translation>
    </message>
    <message>
        <source>Failed to write file &apos;%1&apos;.</source>
        <translation>Fișierul &apos;%1&apos; nu a putut fi scris.</translation>
    </message>
    <message>
        <source>Cannot open file &apos;%1&apos;.</source>
        <translation>Fișierul &apos;%1&apos; nu poate fi deschis.</translation>
    </message>
    <message>
        <source>Failed to read file &apos;%1&apos;.</source>
        <translation>Fișierul &apos;%1&apos; nu a putut fi citit.</translation>
    </message>
</context>
<context>
    <name>helpers</name>
    <message>
        <source>Surface model</source>
        <translation>Model de suprafață</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importat</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Procesat</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Niciunul</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Necunoscut</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>circa %1</translation>
    </message>
</context>
<context>
    <name>helpers::colormode</name>
    <message>
        <source>Grayscale</source>
        <translation>Tonuri de gri</translation>
    </message>
    <message>
        <source>Red-Green</source>
        <translation>Roșu-verde</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>Strălucire</translation>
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
        <translation>Informații indisponibile</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durată</translation>
    </message>
    <message numerus="yes">
        <source>%n sec(s)</source>
        <translation>
            <numerusform>%n s</numerusform>
            <numerusform>%n s</numerusform>
            <numerusform>%n s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n h</numerusform>
            <numerusform>%n h</numerusform>
            <numerusform>%n h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min(s)</source>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kwsatellite::models::OrdersModel</name>
    <message>
        <source>Order creation failed.</source>
        <translation>Crearea comenzii a eșuat.</translation>
    </message>
    <message>
        <source>Order is initiated.</source>
        <translation>Comanda a fost inițiată.</translation>
    </message>
    <message>
        <source>Download to create layer &quot;%1&quot;.</source>
        <translation>Descărcați pentru a crea stratul „%1”.</translation>
    </message>
    <message>
        <source>Layer &quot;%1&quot; was created.</source>
        <translation>Stratul „%1” a fost creat.</translation>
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
        <translation>%1 NDVI: %2 Acoperire cu nori: %3%</translation>
    </message>
</context>
<context>
    <name>myjohndeere::entities::UploadLayer</name>
    <message>
        <source>No layer selected</source>
        <translation>Niciun strat selectat</translation>
    </message>
    <message>
        <source>Uploaded from Tillora.</source>
        <translation>Încărcat din Tillora.</translation>
    </message>
</context>
<context>
    <name>myjohndeere::services::ItemUploadManager</name>
    <message>
        <source>Uploading…</source>
        <translation>Se încarcă…</translation>
    </message>
    <message>
        <source>Stop uploading</source>
        <translation>Opriți încărcarea</translation>
    </message>
</context>
<context>
    <name>notificationWindowButtons</name>
    <message>
        <source>No</source>
        <translation>Nu</translation>
    </message>
    <message>
        <source>Yes to all</source>
        <translation>Da pentru toate</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Da</translation>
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
        <translation>Hartă fără nume %1</translation>
    </message>
    <message>
        <source>Unnamed project %1</source>
        <translation>Proiect fără nume %1</translation>
    </message>
    <message>
        <source>Loading project…</source>
        <translation>Se încarcă proiectul…</translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOBackend</name>
    <message>
        <source>Import errors</source>
        <translation>Erori de import</translation>
    </message>
    <message>
        <source>The following projects encountered errors during import</source>
        <translation>Următoarele proiecte au întâmpinat erori la import</translation>
    </message>
    <message>
        <source>The following project files encountered errors during import</source>
        <translation>Următoarele fișiere de proiect au întâmpinat erori la import</translation>
    </message>
    <message>
        <source>Stop exporting</source>
        <translation>Opriți exportul</translation>
    </message>
    <message>
        <source>Stop importing</source>
        <translation>Opriți importul</translation>
    </message>
    <message>
        <source>Export finished</source>
        <translation>Export finalizat</translation>
    </message>
    <message>
        <source>Export errors</source>
        <translation>Erori de export</translation>
    </message>
    <message>
        <source>The following projects encountered errors during export</source>
        <translation>Următoarele proiecte au întâmpinat erori la export</translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOController</name>
    <message>
        <source>No projects selected</source>
        <translation>Niciun proiect selectat</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n project(s) selected. Storage space required: ~%3</source>
        <translation>
            <numerusform>%1 din %n proiect selectat. Spațiu necesar: ~%3</numerusform>
            <numerusform>%1 din %n proiecte selectate. Spațiu necesar: ~%3</numerusform>
            <numerusform>%1 din %n de proiecte selectate. Spațiu necesar: ~%3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOControllerBase</name>
    <message>
        <source>Storage space available: %1</source>
        <translation>Spațiu disponibil: %1</translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOModel</name>
    <message>
        <source>Any</source>
        <translation>Oricare</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nesetat</translation>
    </message>
</context>
<context>
    <name>style::annotation::Annotation</name>
    <message>
        <source>Yellow</source>
        <translation>Galben</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Albastru</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turcoaz</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Mov</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Roșu</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Portocaliu</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fucsia</translation>
    </message>
    <message>
        <source>Neon green</source>
        <translation>Verde neon</translation>
    </message>
    <message>
        <source>Bright green</source>
        <translation>Verde aprins</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::BasemapLayerController</name>
    <message>
        <source>No street basemap is configured</source>
        <translation>Nu este configurată nicio hartă de fundal stradală</translation>
    </message>
    <message>
        <source>No satellite basemap is configured</source>
        <translation>Nu este configurată nicio hartă de fundal satelitară</translation>
    </message>
    <message>
        <source>%1: set %2 under [Deployment] in the settings file, or a custom basemap under Settings, Basemap.</source>
        <translation>%1: setați %2 în [Deployment] din fișierul de setări sau o hartă de fundal personalizată în Setări, Hartă de fundal.</translation>
    </message>
    <message>
        <source>The map shows no basemap to make a layer from: choose Satellite or Street under the map.</source>
        <translation>Harta nu afișează nicio hartă de fundal din care să se creeze un strat: alegeți Satelit sau Străzi sub hartă.</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelit</translation>
    </message>
    <message>
        <source>map</source>
        <translation>hartă</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Străzi</translation>
    </message>
    <message>
        <source>Basemap layer</source>
        <translation>Strat din harta de fundal</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::DashboardController</name>
    <message>
        <source>All projects</source>
        <translation>Toate proiectele</translation>
    </message>
    <message>
        <source>Farms</source>
        <translation>Ferme</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Clienți</translation>
    </message>
    <message>
        <source>Organizations</source>
        <translation>Organizații</translation>
    </message>
    <message>
        <source>Crop types</source>
        <translation>Tipuri de cultură</translation>
    </message>
    <message>
        <source>Crop varieties</source>
        <translation>Soiuri</translation>
    </message>
    <message>
        <source>Sort by modification date</source>
        <translation>Sortați după data modificării</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>Sortați după nume</translation>
    </message>
    <message>
        <source>(reversed)</source>
        <translation>(invers)</translation>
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
        <translation>Rezoluție înaltă (%1)</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::DuzuzUvoCropSelectionController</name>
    <message>
        <source>Select...</source>
        <translation>Selectați…</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ExportTrimbleController</name>
    <message>
        <source>Point</source>
        <translation>Punct</translation>
    </message>
    <message>
        <source>Getting intersecting items…</source>
        <translation>Se obțin elementele care se intersectează…</translation>
    </message>
    <message>
        <source>Prepare selected items…</source>
        <translation>Se pregătesc elementele selectate…</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ImportImagesController</name>
    <message>
        <source>TIFF images</source>
        <translation>Imagini TIFF</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>Imagini JPEG</translation>
    </message>
    <message>
        <source>TIFF and JPG images</source>
        <translation>Imagini TIFF și JPG</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>Imagine TIFF</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ProcessingOptionsController</name>
    <message>
        <source>about %1</source>
        <translation>circa %1</translation>
    </message>
    <message>
        <source>unlimited</source>
        <translation>nelimitat</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::SatelliteController</name>
    <message>
        <source>No cloud is configured, so satellite imagery cannot be searched or bought here: set AccountHost under [Deployment] in the settings file, then sign in.</source>
        <translation>Nu este configurat niciun cloud, deci aici nu se pot căuta sau cumpăra imagini satelitare: setați AccountHost în [Deployment] din fișierul de setări, apoi conectați-vă.</translation>
    </message>
    <message>
        <source>Compute convex hull and buffer…</source>
        <translation>Se calculează anvelopa convexă și zona tampon…</translation>
    </message>
    <message>
        <source>Compute convex hull…</source>
        <translation>Se calculează anvelopa convexă…</translation>
    </message>
    <message>
        <source>Generate buffer…</source>
        <translation>Se generează zona tampon…</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ShareToCloudController</name>
    <message>
        <source>None</source>
        <translation>Niciunul</translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one hole. Holes are currently not supported by KWARELcloud and will be removed during upload.</source>
        <translation>
            <numerusform>Adnotarea selectată conține cel puțin o gaură. Găurile nu sunt încă acceptate de KWARELcloud și vor fi eliminate la încărcare.</numerusform>
            <numerusform>Adnotările selectate conțin cel puțin o gaură. Găurile nu sunt încă acceptate de KWARELcloud și vor fi eliminate la încărcare.</numerusform>
            <numerusform>Adnotările selectate conțin cel puțin o gaură. Găurile nu sunt încă acceptate de KWARELcloud și vor fi eliminate la încărcare.</numerusform>
        </translation>
    </message>
    <message>
        <source>At least one annotation was excluded because polygons with more than 1000 vertices are not yet supported by KWARELcloud.</source>
        <translation>Cel puțin o adnotare a fost exclusă, deoarece KWARELcloud nu acceptă încă poligoane cu peste 1000 de vârfuri.</translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one MultiShape. MultiShape annotations are not yet supported by KWARELcloud and will be split into single shapes during upload.</source>
        <translation>
            <numerusform>Adnotarea selectată conține cel puțin un MultiShape. Adnotările MultiShape nu sunt încă acceptate de KWARELcloud și vor fi împărțite în forme simple la încărcare.</numerusform>
            <numerusform>Adnotările selectate conțin cel puțin un MultiShape. Adnotările MultiShape nu sunt încă acceptate de KWARELcloud și vor fi împărțite în forme simple la încărcare.</numerusform>
            <numerusform>Adnotările selectate conțin cel puțin un MultiShape. Adnotările MultiShape nu sunt încă acceptate de KWARELcloud și vor fi împărțite în forme simple la încărcare.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one MultiShape with attachments. Attachments will only be applied to one of the resulting single shapes.</source>
        <translation>
            <numerusform>Adnotarea selectată conține cel puțin un MultiShape cu atașamente. Atașamentele vor fi aplicate doar uneia dintre formele simple rezultate.</numerusform>
            <numerusform>Adnotările selectate conțin cel puțin un MultiShape cu atașamente. Atașamentele vor fi aplicate doar uneia dintre formele simple rezultate.</numerusform>
            <numerusform>Adnotările selectate conțin cel puțin un MultiShape cu atașamente. Atașamentele vor fi aplicate doar uneia dintre formele simple rezultate.</numerusform>
        </translation>
    </message>
    <message>
        <source>KWARELcloud does not support multiple image attachments per annotation. Only the first image will be uploaded for one or more annotations.</source>
        <translation>KWARELcloud nu acceptă mai multe atașamente de imagine per adnotare. Pentru una sau mai multe adnotări va fi încărcată doar prima imagine.</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::SnapshotController</name>
    <message>
        <source>about %1</source>
        <translation>circa %1</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::VadudOravurovOtherCropController</name>
    <message>
        <source>Sorry, currently the only supported crop types are:</source>
        <translation>Ne pare rău, în prezent singurele tipuri de cultură acceptate sunt:</translation>
    </message>
</context>
<context>
    <name>tops::entities::EAVisionGenerator</name>
    <message>
        <source>This export needs exactly one field boundary.</source>
        <translation>Acest export necesită exact o limită de parcelă.</translation>
    </message>
</context>
<context>
    <name>tops::entities::IsoxmlGenerator</name>
    <message>
        <source>The prescription rate %1 cannot be written to ISO-XML.</source>
        <translation>Doza %1 nu poate fi scrisă în ISO-XML.</translation>
    </message>
    <message>
        <source>The operation has no field boundary to export.</source>
        <translation>Lucrarea nu are nicio limită de parcelă de exportat.</translation>
    </message>
    <message>
        <source>The grid cannot be made with a cell size of %1 m.</source>
        <translation>Grila nu poate fi creată cu celule de %1 m.</translation>
    </message>
    <message>
        <source>The grid of %1 m cells is too large for ISO-XML.</source>
        <translation>Grila cu celule de %1 m este prea mare pentru ISO-XML.</translation>
    </message>
</context>
<context>
    <name>tops::entities::TOpsExportBase</name>
    <message>
        <source>This export needs a field boundary.</source>
        <translation>Acest export necesită o limită de parcelă.</translation>
    </message>
</context>
<context>
    <name>tops::services::CreateOperationBackend</name>
    <message>
        <source>Creating operation…</source>
        <translation>Se creează lucrarea…</translation>
    </message>
    <message>
        <source>Creating operation layer…</source>
        <translation>Se creează stratul de lucrare…</translation>
    </message>
</context>
<context>
    <name>tops::services::TOpsExportService</name>
    <message>
        <source>The export could not create its temporary folder.</source>
        <translation>Exportul nu a putut crea dosarul temporar.</translation>
    </message>
    <message>
        <source>This export type is not available.</source>
        <translation>Acest tip de export nu este disponibil.</translation>
    </message>
</context>
<context>
    <name>tops::helpers</name>
    <message>
        <source>Gallons</source>
        <translation>Galoane</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>Litri</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Livre</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilograme</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Semințe</translation>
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
        <translation>semințe</translation>
    </message>
</context>
<context>
    <name>vadud_oravurov::services::VadudOravurovService</name>
    <message>
        <source>Getting supported crops…</source>
        <translation>Se obțin culturile acceptate…</translation>
    </message>
    <message>
        <source>Generating report…</source>
        <translation>Se generează raportul…</translation>
    </message>
</context>
</TS>
