<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="hu_HU">
<context>
    <name>AbstractAnnotationsPdfPages</name>
    <message>
        <source>Height</source>
        <translation>Magasság</translation>
    </message>
    <message>
        <source>Mean height (visible)</source>
        <translation>Átlagos magasság (látható)</translation>
    </message>
    <message>
        <source>Index value</source>
        <translation>Indexérték</translation>
    </message>
    <message>
        <source>Mean index (visible)</source>
        <translation>Átlagos index (látható)</translation>
    </message>
</context>
<context>
    <name>AbstractPdfReportGenerator</name>
    <message>
        <source>Generated in %1 %2 on %3, %4</source>
        <translation>Készült: %1 %2, %3, %4</translation>
    </message>
</context>
<context>
    <name>AcknowledgementsPage</name>
    <message>
        <source>Acknowledgements</source>
        <translation>Köszönetnyilvánítás</translation>
    </message>
    <message>
        <source>Third party licenses</source>
        <translation>Harmadik féltől származó licencek</translation>
    </message>
    <message>
        <source>%1 is based on proprietary technology developed by %2. However it also relies on open-source and free software that are acknowledged below:</source>
        <translation>A(z) %1 a(z) %2 által fejlesztett saját technológián alapul. Emellett szabad és nyílt forráskódú szoftvereket is használ, amelyeket alább sorolunk fel:</translation>
    </message>
</context>
<context>
    <name>AnnotationBackend</name>
    <message>
        <source>Point</source>
        <translation>Pont</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Pontok</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Vonal</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>Területek</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Terület</translation>
    </message>
</context>
<context>
    <name>AnnotationsPdfPages</name>
    <message>
        <source>Annotations</source>
        <translation>Annotációk</translation>
    </message>
    <message>
        <source>All area annotations</source>
        <translation>Minden területi annotáció</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message>
        <source>Position, length, area or count</source>
        <translation>Helyzet, hossz, terület vagy darabszám</translation>
    </message>
    <message>
        <source>Attachm.</source>
        <translation>Mellékl.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Szín</translation>
    </message>
    <message>
        <source>Area annotations</source>
        <translation>Területi annotációk</translation>
    </message>
    <message numerus="yes">
        <source>with %n annotation(s)</source>
        <translation>
            <numerusform>%n annotációval</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AnnotationsSelection</name>
    <message>
        <source>Choose the annotations that will pre-fill your grid with a single prescription rate</source>
        <translation>Válassza ki az annotációkat, amelyek egyetlen dózissal előre kitöltik a rácsot</translation>
    </message>
    <message>
        <source>Origin for annotations</source>
        <translation>Az annotációk forrása</translation>
    </message>
    <message>
        <source>Select annotations</source>
        <translation>Annotációk kiválasztása</translation>
    </message>
    <message>
        <source>No annotations on this layer</source>
        <translation>Ezen a rétegen nincsenek annotációk</translation>
    </message>
</context>
<context>
    <name>ApplicationSettingsService</name>
    <message>
        <source>Migrating…</source>
        <translation>Migrálás…</translation>
    </message>
</context>
<context>
    <name>AttachmentModel</name>
    <message>
        <source>Attachment %1</source>
        <translation>%1. melléklet</translation>
    </message>
</context>
<context>
    <name>AttachmentsViewer</name>
    <message>
        <source>This photo cannot be shown.</source>
        <translation>Ez a fénykép nem jeleníthető meg.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 / %2</translation>
    </message>
</context>
<context>
    <name>BaseLayerHandler</name>
    <message>
        <source>Changing Base Layer…</source>
        <translation>Alapréteg módosítása…</translation>
    </message>
</context>
<context>
    <name>BaseLayerListModel</name>
    <message>
        <source>No base layer</source>
        <translation>Nincs alapréteg</translation>
    </message>
    <message>
        <source>Current base layer</source>
        <translation>Jelenlegi alapréteg</translation>
    </message>
</context>
<context>
    <name>BaseLayerSelection</name>
    <message>
        <source>Base layer</source>
        <translation>Alapréteg</translation>
    </message>
    <message>
        <source>Base layer not in project. Changing the base layer back will not be possible.</source>
        <translation>Az alapréteg nincs a projektben. Erre az alaprétegre nem lehet majd visszaváltani.</translation>
    </message>
</context>
<context>
    <name>BasemapPage</name>
    <message>
        <source>Basemap</source>
        <translation>Háttértérkép</translation>
    </message>
    <message>
        <source>Standard basemap</source>
        <translation>Szabványos háttértérkép</translation>
    </message>
    <message>
        <source>Your custom basemap</source>
        <translation>Saját háttértérkép</translation>
    </message>
    <message>
        <source>e.g.</source>
        <translation>pl.</translation>
    </message>
    <message>
        <source>Please ensure that you have purchased or otherwise acquired the necessary rights to use the selected custom basemap layer content.</source>
        <translation>Győződjön meg arról, hogy megvásárolta vagy más módon megszerezte a kiválasztott saját háttértérkép tartalmának használatához szükséges jogokat.</translation>
    </message>
    <message>
        <source>No standard basemap is configured for this installation (SatelliteTileUrl or StreetTileUrl under [Deployment] in the settings file): the map shows your custom basemap, or none.</source>
        <translation>Ehhez a telepítéshez nincs beállítva szabványos alaptérkép (SatelliteTileUrl vagy StreetTileUrl a beállítási fájl [Deployment] szakaszában): a térkép a saját alaptérképét mutatja, vagy semmit.</translation>
    </message>
</context>
<context>
    <name>BottomPanelLeftTools</name>
    <message>
        <source>Select existing boundary</source>
        <translation>Meglévő határ kiválasztása</translation>
    </message>
    <message>
        <source>No boundaries available</source>
        <translation>Nincs elérhető határ</translation>
    </message>
    <message>
        <source>Import shape</source>
        <translation>Alakzat importálása</translation>
    </message>
    <message>
        <source>Select satellite imagery</source>
        <translation>Műholdképek kiválasztása</translation>
    </message>
    <message>
        <source>Buffer to %1</source>
        <translation>Puffer: %1</translation>
    </message>
</context>
<context>
    <name>BoundariesMapOverlay</name>
    <message>
        <source>Use to trim</source>
        <translation>Használat vágáshoz</translation>
    </message>
</context>
<context>
    <name>BoundariesSelection</name>
    <message>
        <source>Select at least one boundary to define the area where cells will be created</source>
        <translation>Válasszon ki legalább egy határt a cellák létrehozási területének megadásához</translation>
    </message>
    <message>
        <source>Field boundaries</source>
        <translation>Táblahatárok</translation>
    </message>
    <message>
        <source>None. Draw or import a field boundary first: the cells are created inside it.</source>
        <translation>Nincs. Először rajzoljon vagy importáljon táblahatárt: a cellák azon belül jönnek létre.</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Akadályok</translation>
    </message>
    <message>
        <source>The selected boundaries are not overlapping the layer.</source>
        <translation>A kiválasztott határok nem fedik a réteget.</translation>
    </message>
</context>
<context>
    <name>BoundariesSettings</name>
    <message>
        <source>Trim</source>
        <translation>Vágás</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Átnevezés</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Másolat készítése</translation>
    </message>
    <message>
        <source>Convert to obstacle (makes copy)</source>
        <translation>Átalakítás akadállyá (másolatot készít)</translation>
    </message>
    <message>
        <source>Convert to boundary (makes copy)</source>
        <translation>Átalakítás határrá (másolatot készít)</translation>
    </message>
    <message>
        <source>Convert to annotation (makes copy)</source>
        <translation>Átalakítás annotációvá (másolatot készít)</translation>
    </message>
    <message>
        <source>Duplicate all</source>
        <translation>Mindegyik másolása</translation>
    </message>
    <message>
        <source>Convert all to obstacles (makes copies)</source>
        <translation>Mindegyik átalakítása akadállyá (másolatokat készít)</translation>
    </message>
    <message>
        <source>Convert all to annotations (makes copies)</source>
        <translation>Mindegyik átalakítása annotációvá (másolatokat készít)</translation>
    </message>
    <message>
        <source>Convert all to boundaries (makes copies)</source>
        <translation>Mindegyik átalakítása határrá (másolatokat készít)</translation>
    </message>
</context>
<context>
    <name>BuyMoreButton</name>
    <message>
        <source>Buy more</source>
        <translation>Továbbiak vásárlása</translation>
    </message>
</context>
<context>
    <name>CameraParametersPage</name>
    <message>
        <source>Camera parameters file</source>
        <translation>Kameraparaméter-fájl</translation>
    </message>
    <message>
        <source>Specify a file containing camera parameters to be used during processing.

Please refer to the Knowledge Base for the format of the file.</source>
        <translation>Adjon meg egy fájlt a feldolgozás során használandó kameraparaméterekkel.

A fájl formátumát a tudásbázis ismerteti.</translation>
    </message>
    <message>
        <source>Currently linked file</source>
        <translation>Jelenleg csatolt fájl</translation>
    </message>
    <message>
        <source>No file specified.</source>
        <translation>Nincs megadva fájl.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eltávolítás</translation>
    </message>
    <message>
        <source>Select file</source>
        <translation>Fájl kiválasztása</translation>
    </message>
    <message>
        <source>XML files</source>
        <translation>XML-fájlok</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Minden fájl</translation>
    </message>
</context>
<context>
    <name>CaptureEventCircleRenderBackend</name>
    <message>
        <source>Invalid altitude</source>
        <translation>Érvénytelen repülési magasság</translation>
    </message>
    <message>
        <source>Invalid location</source>
        <translation>Érvénytelen hely</translation>
    </message>
</context>
<context>
    <name>CheckList</name>
    <message>
        <source>None</source>
        <translation>Nincs</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>Compare</source>
        <translation>Összehasonlítás</translation>
    </message>
    <message>
        <source>Left map: %1</source>
        <translation>Bal oldali térkép: %1</translation>
    </message>
    <message>
        <source>Right map: %1</source>
        <translation>Jobb oldali térkép: %1</translation>
    </message>
</context>
<context>
    <name>CopyToLayersDialog</name>
    <message>
        <source>Copy to layers</source>
        <translation>Másolás rétegekbe</translation>
    </message>
    <message>
        <source>Select the layers to copy to</source>
        <translation>Válassza ki a célrétegeket</translation>
    </message>
    <message>
        <source>There is no other image layer to copy to.</source>
        <translation>Nincs másik képréteg, amelybe másolni lehetne.</translation>
    </message>
</context>
<context>
    <name>CreateOperationLayer</name>
    <message>
        <source>Open a project with an image layer to create an operation layer.</source>
        <translation>Nyisson meg egy képréteget tartalmazó projektet műveleti réteg létrehozásához.</translation>
    </message>
    <message>
        <source>Create operation layer</source>
        <translation>Műveleti réteg létrehozása</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Help</source>
        <translation>Súgó</translation>
    </message>
    <message>
        <source>Help and Resources</source>
        <translation>Súgó és források</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>Change organization</source>
        <translation>Szervezet váltása</translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation>Csoport nélkül</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projektek</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Források</translation>
    </message>
    <message>
        <source>Storage folder</source>
        <translation>Tárolási mappa</translation>
    </message>
</context>
<context>
    <name>DashboardSection</name>
    <message>
        <source>Rename</source>
        <translation>Átnevezés</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
</context>
<context>
    <name>DataPurchaseDialog</name>
    <message>
        <source>Purchase satellite data</source>
        <translation>Műholdas adatok vásárlása</translation>
    </message>
    <message numerus="yes">
        <source>%n multispectral layer(s)</source>
        <translation>
            <numerusform>%n multispektrális réteg</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n NDVI layer(s)</source>
        <translation>
            <numerusform>%n NDVI-réteg</numerusform>
        </translation>
    </message>
    <message>
        <source>Boundary area: %1 (buffered to %2)</source>
        <translation>A határ területe: %1 (%2 pufferrel)</translation>
    </message>
    <message>
        <source>Boundary area: %1</source>
        <translation>A határ területe: %1</translation>
    </message>
    <message>
        <source>Total charged area: %1</source>
        <translation>Teljes elszámolt terület: %1</translation>
    </message>
    <message>
        <source>Your balance</source>
        <translation>Egyenlege</translation>
    </message>
    <message>
        <source>New balance</source>
        <translation>Új egyenleg</translation>
    </message>
    <message>
        <source>Not enough credits. Buy more to create layers.</source>
        <translation>Nincs elég kredit. Vásároljon többet a rétegek létrehozásához.</translation>
    </message>
    <message numerus="yes">
        <source>We will notify you by mail once your layer(s) is/are ready for download into Tillora.</source>
        <translation>
            <numerusform>E-mailben értesítjük, amint a réteg(ek) letölthető(k) a Tillorába.</numerusform>
        </translation>
    </message>
    <message>
        <source>Purchase and create layers</source>
        <translation>Vásárlás és rétegek létrehozása</translation>
    </message>
</context>
<context>
    <name>DisclaimerDialog</name>
    <message>
        <source>Check the prescription before you apply it</source>
        <translation>Alkalmazás előtt ellenőrizze a kijuttatási térképet</translation>
    </message>
    <message>
        <source>The exported file is made from the imagery and the rates you chose. It is a suggestion, not a guarantee: check the zones, the rates and the field boundary, and the settings of the machine or drone that applies it. You are responsible for how the prescription is applied.</source>
        <translation>Az exportált fájl a képekből és az Ön által választott dózisokból készül. Ez javaslat, nem garancia: ellenőrizze a zónákat, a dózisokat és a táblahatárt, valamint a kijuttató gép vagy drón beállításait. Ön felel azért, hogyan alkalmazzák a kijuttatási térképet.</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>További információ</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>Értem</translation>
    </message>
</context>
<context>
    <name>DuzuzUvoConsentDialog</name>
    <message>
        <source>Learn from my data</source>
        <translation>Tanulás az adataimból</translation>
    </message>
    <message>
        <source>This option will send data from the areas around marked examples to a private %1 server so that we can improve this and other tools for you and other users. We will send the following information:</source>
        <translation>Ez a beállítás a megjelölt példák körüli területek adatait elküldi egy privát %1-kiszolgálóra, hogy ezt és más eszközöket fejleszthessünk Önnek és más felhasználóknak. A következő adatokat küldjük el:</translation>
    </message>
    <message>
        <source>Geolocated image data</source>
        <translation>Georeferált képadatok</translation>
    </message>
    <message>
        <source>Geolocation and size of marked examples</source>
        <translation>A megjelölt példák helye és mérete</translation>
    </message>
    <message>
        <source>Marked as count or ignore</source>
        <translation>Számlálandóként vagy kihagyandóként megjelölve</translation>
    </message>
    <message>
        <source>Name of the layer</source>
        <translation>A réteg neve</translation>
    </message>
    <message>
        <source>Size of the layer (area)</source>
        <translation>A réteg mérete (terület)</translation>
    </message>
    <message>
        <source>Acquisition time of the layer (original image capture time)</source>
        <translation>A réteg felvételi ideje (az eredeti képfelvétel ideje)</translation>
    </message>
    <message>
        <source>Crop type, crop, growth stage, and text entered for &quot;notes&quot;</source>
        <translation>Növényfaj, növény, fenológiai fázis és a „megjegyzések” mezőbe írt szöveg</translation>
    </message>
    <message>
        <source>Name of the created result</source>
        <translation>A létrehozott eredmény neve</translation>
    </message>
    <message>
        <source>Name of the project</source>
        <translation>A projekt neve</translation>
    </message>
    <message>
        <source>%1 user account number</source>
        <translation>%1 felhasználói fiókszám</translation>
    </message>
</context>
<context>
    <name>EditableGeometryButtons</name>
    <message>
        <source>Accept</source>
        <extracomment>Tooltip text for a button that will accept the changes to an annotation (verb)</extracomment>
        <translation>Elfogadás</translation>
    </message>
</context>
<context>
    <name>EditableGeometryEditingTools</name>
    <message>
        <source>Add hole</source>
        <extracomment>Tooltip for a button that allows adding a hole to a sub-polygon of an area annotation</extracomment>
        <translation>Lyuk hozzáadása</translation>
    </message>
    <message>
        <source>Add sub-polygon</source>
        <extracomment>Tooltip for a button that allows adding a sub-polygon to an area annotation</extracomment>
        <translation>Részsokszög hozzáadása</translation>
    </message>
    <message>
        <source>Show measurements</source>
        <extracomment>Tooltip for a button that allows showing measurements of an geometry item</extracomment>
        <translation>Méretek megjelenítése</translation>
    </message>
    <message>
        <source>Delete selected item</source>
        <extracomment>Tooltip for a button that allows the deletion of a sub-polygon of an area annotation</extracomment>
        <translation>A kijelölt elem törlése</translation>
    </message>
</context>
<context>
    <name>EmptyPage</name>
    <message>
        <source>This tool is not available in this build.</source>
        <translation>Ez az eszköz ebben a kiadásban nem érhető el.</translation>
    </message>
</context>
<context>
    <name>ExclusionStep</name>
    <message>
        <source>Limit which cells will be used in the zonation. This can be used to target only weed nest from a certain size upwards for spot spraying applications.</source>
        <translation>Korlátozza, mely cellák kerüljenek a zónázásba. Így foltpermetezésnél csak egy bizonyos méret feletti gyomfoltokat lehet kezelni.</translation>
    </message>
    <message>
        <source>Minimum visible pixels per cell</source>
        <translation>Cellánkénti látható pixelek minimuma</translation>
    </message>
    <message>
        <source>No exclusion</source>
        <translation>Nincs kizárás</translation>
    </message>
    <message>
        <source>Full exclusion</source>
        <translation>Teljes kizárás</translation>
    </message>
</context>
<context>
    <name>ExportAnnotationsOptions</name>
    <message>
        <source>Export annotations</source>
        <translation>Annotációk exportálása</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Réteg</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Annotációk</translation>
    </message>
    <message>
        <source>This layer has no annotations.</source>
        <translation>Ezen a rétegen nincsenek annotációk.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
</context>
<context>
    <name>ExportBoundariesOptions</name>
    <message>
        <source>Export boundaries</source>
        <translation>Határok exportálása</translation>
    </message>
    <message>
        <source>No boundaries yet.</source>
        <translation>Még nincsenek határok.</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Akadályok</translation>
    </message>
    <message>
        <source>No obstacles yet.</source>
        <translation>Még nincsenek akadályok.</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Attribútumok</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normál</translation>
    </message>
    <message>
        <source>MyJohnDeere compatible</source>
        <translation>MyJohnDeere-kompatibilis</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
</context>
<context>
    <name>ExportCheckList</name>
    <message>
        <source>Select all</source>
        <translation>Összes kijelölése</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Kijelölés megszüntetése</translation>
    </message>
</context>
<context>
    <name>ExportCsvOptions</name>
    <message>
        <source>Export statistics</source>
        <translation>Statisztikák exportálása</translation>
    </message>
    <message>
        <source>Select layers</source>
        <translation>Rétegek kiválasztása</translation>
    </message>
    <message>
        <source>Statistics can be exported for surface models and index layers; this project has none.</source>
        <translation>Statisztika felszínmodellekhez és indexrétegekhez exportálható; ennek a projektnek nincs ilyenje.</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Tizedesjel</translation>
    </message>
    <message>
        <source>Point (1.5)</source>
        <translation>Pont (1.5)</translation>
    </message>
    <message>
        <source>Comma (1,5)</source>
        <translation>Vessző (1,5)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
</context>
<context>
    <name>ExportFileDialog</name>
    <message>
        <source>Export as</source>
        <translation>Exportálás másként</translation>
    </message>
</context>
<context>
    <name>ExportFolderDialog</name>
    <message>
        <source>Select a destination folder</source>
        <translation>Válasszon célmappát</translation>
    </message>
</context>
<context>
    <name>ExportFormatChoice</name>
    <message>
        <source>File format</source>
        <translation>Fájlformátum</translation>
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
        <translation>KML-fájlok</translation>
    </message>
    <message>
        <source>Shapefiles</source>
        <translation>Shapefile-ok</translation>
    </message>
    <message>
        <source>GeoJSON files</source>
        <translation>GeoJSON-fájlok</translation>
    </message>
    <message>
        <source>Export as</source>
        <translation>Exportálás másként</translation>
    </message>
</context>
<context>
    <name>ExportLayersOptions</name>
    <message>
        <source>Export layers</source>
        <translation>Rétegek exportálása</translation>
    </message>
    <message>
        <source>Select layers to export</source>
        <translation>Válassza ki az exportálandó rétegeket</translation>
    </message>
    <message>
        <source>This project has no image layers.</source>
        <translation>Ennek a projektnek nincsenek képrétegei.</translation>
    </message>
</context>
<context>
    <name>ExportLayersSettingsDialog</name>
    <message>
        <source>Export settings</source>
        <translation>Exportálási beállítások</translation>
    </message>
    <message>
        <source>Export type</source>
        <translation>Exportálás típusa</translation>
    </message>
    <message>
        <source>(displayed RGB data with JPEG-compression)</source>
        <translation>(megjelenített RGB-adatok JPEG-tömörítéssel)</translation>
    </message>
    <message>
        <source>(all color bands, lossless compression)</source>
        <translation>(minden színsáv, veszteségmentes tömörítés)</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Mindkettő</translation>
    </message>
    <message>
        <source>Overviews (image pyramids)</source>
        <translation>Áttekintők (képpiramisok)</translation>
    </message>
    <message>
        <source>Overviews provide a more responsive viewing experience in applications that support them, but require extra disk space.</source>
        <translation>Az áttekintők gördülékenyebb megjelenítést adnak az ezt támogató alkalmazásokban, de több lemezterületet igényelnek.</translation>
    </message>
    <message>
        <source>No overviews</source>
        <translation>Nincsenek áttekintők</translation>
    </message>
    <message>
        <source>Embedded overviews</source>
        <translation>Beágyazott áttekintők</translation>
    </message>
    <message>
        <source>Image scale</source>
        <translation>Képlépték</translation>
    </message>
    <message>
        <source>Total export size (approx.):</source>
        <translation>Az export teljes mérete (kb.):</translation>
    </message>
    <message>
        <source>Calculating…</source>
        <translation>Számítás…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
</context>
<context>
    <name>ExportMenu</name>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Rétegek</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Annotációk</translation>
    </message>
    <message>
        <source>Targeted operations</source>
        <translation>Célzott műveletek</translation>
    </message>
    <message>
        <source>Statistics (CSV)</source>
        <translation>Statisztikák (CSV)</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Pillanatkép</translation>
    </message>
    <message>
        <source>PDF report</source>
        <translation>PDF-jelentés</translation>
    </message>
    <message>
        <source>Water management</source>
        <translation>Vízgazdálkodás</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Megosztás</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Log files</source>
        <translation>Naplófájlok</translation>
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
        <translation>XAG határküldetés</translation>
    </message>
    <message>
        <source>XAG VRA mission</source>
        <translation>XAG VRA-küldetés</translation>
    </message>
    <message>
        <source>DJI Agras (T-series)</source>
        <translation>DJI Agras (T sorozat)</translation>
    </message>
    <message>
        <source>DJI Agras boundary mission</source>
        <translation>DJI Agras határküldetés</translation>
    </message>
    <message>
        <source>DJI Agras VRA mission</source>
        <translation>DJI Agras VRA-küldetés</translation>
    </message>
    <message>
        <source>TopXGun</source>
        <translation>TopXGun</translation>
    </message>
    <message>
        <source>TopXGun boundary mission</source>
        <translation>TopXGun határküldetés</translation>
    </message>
    <message>
        <source>TopXGun VRA mission</source>
        <translation>TopXGun VRA-küldetés</translation>
    </message>
    <message>
        <source>Talos drones</source>
        <translation>Talos drónok</translation>
    </message>
    <message>
        <source>Talos boundary mission</source>
        <translation>Talos határküldetés</translation>
    </message>
    <message>
        <source>Talos VRA mission</source>
        <translation>Talos VRA-küldetés</translation>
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
        <translation>AgroSol GCS határküldetés</translation>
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
        <translation>EAVision határküldetés</translation>
    </message>
    <message>
        <source>EAVision VRA mission</source>
        <translation>EAVision VRA-küldetés</translation>
    </message>
    <message>
        <source>ABZ Innovation (L &amp; S series)</source>
        <translation>ABZ Innovation (L és S sorozat)</translation>
    </message>
    <message>
        <source>John Deere</source>
        <translation>John Deere</translation>
    </message>
    <message>
        <source>Generic tractor/sprayer</source>
        <translation>Általános traktor/permetező</translation>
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
        <translation>Műveletek exportálása</translation>
    </message>
    <message>
        <source>Operation layer</source>
        <translation>Műveleti réteg</translation>
    </message>
    <message>
        <source>This project has no operation layers: create one in the operations tool first.</source>
        <translation>Ennek a projektnek nincsenek műveleti rétegei: előbb hozzon létre egyet a műveleti eszközzel.</translation>
    </message>
    <message>
        <source>Export for</source>
        <translation>Exportálás ehhez:</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Fájlformátum</translation>
    </message>
    <message>
        <source>Shapefile export can not be used with this distribution of rates</source>
        <translation>A Shapefile-export ezzel a dóziseloszlással nem használható</translation>
    </message>
    <message>
        <source>There are no rates assigned to any cell</source>
        <translation>Egyik cellához sincs dózis rendelve</translation>
    </message>
    <message>
        <source>This export format cannot export this many cells with a rate assigned. Please create an operation with a larger cell size.</source>
        <translation>Ez az exportformátum nem tud ennyi dózissal ellátott cellát exportálni. Hozzon létre nagyobb cellaméretű műveletet.</translation>
    </message>
    <message>
        <source>This export format supports a maximum of 3 rates.</source>
        <translation>Ez az exportformátum legfeljebb 3 dózist támogat.</translation>
    </message>
    <message>
        <source>This export format supports only the following rate units: %1 and %2.</source>
        <translation>Ez az exportformátum csak a következő dózisegységeket támogatja: %1 és %2.</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>térfogat</translation>
    </message>
    <message>
        <source>weight</source>
        <translation>tömeg</translation>
    </message>
    <message>
        <source>This export format only supports areas up to %1. The current area is %2.</source>
        <translation>Ez az exportformátum csak legfeljebb %1 területet támogat. A jelenlegi terület %2.</translation>
    </message>
    <message>
        <source>Invalid characters in operation name, %1 not permitted. Please rename and try again.</source>
        <translation>Érvénytelen karakterek a művelet nevében, a(z) %1 nem megengedett. Nevezze át, és próbálja újra.</translation>
    </message>
    <message>
        <source>This export format supports only one rate.</source>
        <translation>Ez az exportformátum csak egy dózist támogat.</translation>
    </message>
    <message>
        <source>%1 missions do not support multiple boundaries or MultiPolygon boundaries.</source>
        <translation>A(z) %1 küldetések nem támogatják a több határt és a MultiPolygon határokat.</translation>
    </message>
    <message>
        <source>This export format cannot export cells smaller than %1. Please create an operation with a larger cell size.</source>
        <translation>Ez az exportformátum nem tud %1-nál kisebb cellákat exportálni. Hozzon létre nagyobb cellaméretű műveletet.</translation>
    </message>
    <message>
        <source>This export format cannot export cells larger than %1. Please create an operation with a smaller cell size.</source>
        <translation>Ez az exportformátum nem tud %1-nál nagyobb cellákat exportálni. Hozzon létre kisebb cellaméretű műveletet.</translation>
    </message>
    <message>
        <source>Add a zero-rate zone</source>
        <translation>Nulla dózisú zóna hozzáadása</translation>
    </message>
    <message>
        <source>Holes as obstacles</source>
        <translation>Lyukak akadályként</translation>
    </message>
    <message>
        <source>Holes as no-spray areas</source>
        <translation>Lyukak permetezés nélküli területként</translation>
    </message>
    <message>
        <source>Cell size (m)</source>
        <translation>Cellaméret (m)</translation>
    </message>
    <message>
        <source>Flight height</source>
        <translation>Repülési magasság</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Spray width</source>
        <translation>Permetezési szélesség</translation>
    </message>
    <message>
        <source>The mission flies at this height and sprays lanes of this width.</source>
        <translation>A küldetés ezen a magasságon repül, és ilyen szélességű sávokat permetez.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
</context>
<context>
    <name>ExportPathDialog</name>
    <message>
        <source>New folder</source>
        <translation>Új mappa</translation>
    </message>
    <message>
        <source>New folder name</source>
        <translation>Az új mappa neve</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Létrehozás</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Fájlnév</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Fájltípus</translation>
    </message>
    <message>
        <source>1 file chosen</source>
        <translation>1 fájl kiválasztva</translation>
    </message>
    <message>
        <source>%1 files chosen</source>
        <translation>%1 fájl kiválasztva</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Megnyitás</translation>
    </message>
</context>
<context>
    <name>ExportPdfOptions</name>
    <message>
        <source>Export PDF report</source>
        <translation>PDF-jelentés exportálása</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Cím</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Select layers</source>
        <translation>Rétegek kiválasztása</translation>
    </message>
    <message>
        <source>This project has no layers to put in a report.</source>
        <translation>Ennek a projektnek nincsenek jelentésbe tehető rétegei.</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Annotációk</translation>
    </message>
    <message>
        <source>Include field report</source>
        <translation>Táblajelentés hozzáadása</translation>
    </message>
    <message>
        <source>Include basemap</source>
        <translation>Háttértérkép hozzáadása</translation>
    </message>
    <message>
        <source>Use my own contact details</source>
        <translation>Saját elérhetőségi adataim használata</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Papírméret</translation>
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
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>PDF-fájlok</translation>
    </message>
</context>
<context>
    <name>ExportSnapshotOptions</name>
    <message>
        <source>Export snapshot</source>
        <translation>Pillanatkép exportálása</translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation>PNG-képek</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>JPEG-képek</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Pillanatkép</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Réteg</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>Jelenlegi nézet</translation>
    </message>
    <message>
        <source>Full map</source>
        <translation>Teljes térkép</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Minőség</translation>
    </message>
    <message>
        <source>GSD:</source>
        <translation>GSD:</translation>
    </message>
    <message>
        <source>Dimensions:</source>
        <translation>Méretek:</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>Fájlméret:</translation>
    </message>
    <message>
        <source>Label size</source>
        <translation>Címkeméret</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formátum</translation>
    </message>
    <message>
        <source>Include basemap</source>
        <translation>Háttértérkép hozzáadása</translation>
    </message>
    <message>
        <source>Include boundaries</source>
        <translation>Határok hozzáadása</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
</context>
<context>
    <name>ExportTrimbleOptions</name>
    <message>
        <source>Export Trimble multi-plane</source>
        <translation>Trimble multi-plane exportálása</translation>
    </message>
    <message>
        <source>Select surface model</source>
        <translation>Felszínmodell kiválasztása</translation>
    </message>
    <message>
        <source>This project has no surface model.</source>
        <translation>Ennek a projektnek nincs felszínmodellje.</translation>
    </message>
    <message>
        <source>Select field boundary</source>
        <translation>Táblahatár kiválasztása</translation>
    </message>
    <message>
        <source>No field boundary lies on this surface model.</source>
        <translation>Ezen a felszínmodellen nincs táblahatár.</translation>
    </message>
    <message>
        <source>Select master benchmark point</source>
        <translation>Fő magassági pont kiválasztása</translation>
    </message>
    <message>
        <source>No master benchmark points yet</source>
        <translation>Még nincsenek fő magassági pontok</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
</context>
<context>
    <name>ExportXYZController</name>
    <message>
        <source>about %1</source>
        <translation>kb. %1</translation>
    </message>
</context>
<context>
    <name>ExportXYZOptions</name>
    <message>
        <source>Export XYZ points</source>
        <translation>XYZ-pontok exportálása</translation>
    </message>
    <message>
        <source>Surface model</source>
        <translation>Felszínmodell</translation>
    </message>
    <message>
        <source>This project has no surface model.</source>
        <translation>Ennek a projektnek nincs felszínmodellje.</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Koordináták</translation>
    </message>
    <message>
        <source>Projected (metres)</source>
        <translation>Vetületi (méter)</translation>
    </message>
    <message>
        <source>Geographic (latitude, longitude)</source>
        <translation>Földrajzi (szélesség, hosszúság)</translation>
    </message>
    <message>
        <source>Grid resolution</source>
        <translation>Rácsfelbontás</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Pontok:</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>Fájlméret:</translation>
    </message>
    <message>
        <source>Coordinate system:</source>
        <translation>Koordináta-rendszer:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
</context>
<context>
    <name>FieldInsightsButtons</name>
    <message>
        <source>Generate Vadud Oravurov</source>
        <translation>Vadud Oravurov létrehozása</translation>
    </message>
    <message>
        <source>You are offline</source>
        <translation>Ön offline állapotban van</translation>
    </message>
    <message>
        <source>You are offline. Field insights are made by the cloud service: connect to the internet to generate them.</source>
        <translation>Ön offline állapotban van. A táblaelemzéseket a felhőszolgáltatás készíti: a létrehozásukhoz csatlakozzon az internethez.</translation>
    </message>
    <message>
        <source>Show Vadud Oravurov</source>
        <translation>Vadud Oravurov megjelenítése</translation>
    </message>
    <message>
        <source>Delete Vadud Oravurov</source>
        <translation>Vadud Oravurov törlése</translation>
    </message>
    <message>
        <source>No cloud service is configured</source>
        <translation>Nincs beállított felhőszolgáltatás</translation>
    </message>
    <message>
        <source>Field insights are made by a cloud service, and none is configured for this installation (AccountHost under [Deployment] in the settings file).</source>
        <translation>A táblaelemzéseket felhőszolgáltatás készíti, és ehhez a telepítéshez nincs ilyen beállítva (AccountHost a beállítási fájl [Deployment] szakaszában).</translation>
    </message>
</context>
<context>
    <name>FilterRow</name>
    <message>
        <source>Filter by</source>
        <translation>Szűrés</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Kiválasztás</translation>
    </message>
</context>
<context>
    <name>GridSetup</name>
    <message>
        <source>Define the grid that will determine the granularity of the operation layer</source>
        <translation>Adja meg a rácsot, amely a műveleti réteg részletességét határozza meg</translation>
    </message>
    <message>
        <source>Show annotations</source>
        <translation>Annotációk megjelenítése</translation>
    </message>
    <message>
        <source>Show boundaries</source>
        <translation>Határok megjelenítése</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Cellaméret</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Elforgatás</translation>
    </message>
    <message>
        <source>Horizontal offset</source>
        <translation>Vízszintes eltolás</translation>
    </message>
    <message>
        <source>Vertical offset</source>
        <translation>Függőleges eltolás</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Visszaállítás</translation>
    </message>
</context>
<context>
    <name>GroupPickList</name>
    <message>
        <source>Farms</source>
        <translation>Gazdaságok</translation>
    </message>
    <message>
        <source>Unnamed farm</source>
        <translation>Névtelen gazdaság</translation>
    </message>
    <message>
        <source>New farm</source>
        <translation>Új gazdaság</translation>
    </message>
    <message>
        <source>Edit farms</source>
        <translation>Gazdaságok szerkesztése</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Ügyfelek</translation>
    </message>
    <message>
        <source>Unnamed client</source>
        <translation>Névtelen ügyfél</translation>
    </message>
    <message>
        <source>New client</source>
        <translation>Új ügyfél</translation>
    </message>
    <message>
        <source>Edit clients</source>
        <translation>Ügyfelek szerkesztése</translation>
    </message>
    <message>
        <source>Organizations</source>
        <translation>Szervezetek</translation>
    </message>
    <message>
        <source>Unnamed organization</source>
        <translation>Névtelen szervezet</translation>
    </message>
    <message>
        <source>New organization</source>
        <translation>Új szervezet</translation>
    </message>
    <message>
        <source>Edit organizations</source>
        <translation>Szervezetek szerkesztése</translation>
    </message>
    <message>
        <source>Crop types</source>
        <translation>Növényfajok</translation>
    </message>
    <message>
        <source>Unnamed crop type</source>
        <translation>Névtelen növényfaj</translation>
    </message>
    <message>
        <source>New crop type</source>
        <translation>Új növényfaj</translation>
    </message>
    <message>
        <source>Edit crop types</source>
        <translation>Növényfajok szerkesztése</translation>
    </message>
    <message>
        <source>Crop varieties</source>
        <translation>Fajták</translation>
    </message>
    <message>
        <source>Unnamed crop variety</source>
        <translation>Névtelen fajta</translation>
    </message>
    <message>
        <source>New crop variety</source>
        <translation>Új fajta</translation>
    </message>
    <message>
        <source>Edit crop varieties</source>
        <translation>Fajták szerkesztése</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Kész</translation>
    </message>
</context>
<context>
    <name>HDChart</name>
    <message numerus="yes">
        <source>No results found in the last %n year(s)</source>
        <translation>
            <numerusform>Nincs találat az elmúlt %n évben</numerusform>
        </translation>
    </message>
    <message>
        <source>Order new image</source>
        <translation>Új kép rendelése</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help and resources</source>
        <translation>Súgó és források</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verzió</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>%1 verzió</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>További információ</translation>
    </message>
    <message>
        <source>Video tutorials</source>
        <translation>Oktatóvideók</translation>
    </message>
    <message>
        <source>Webinars</source>
        <translation>Webináriumok</translation>
    </message>
    <message>
        <source>Frequently asked questions</source>
        <translation>Gyakori kérdések</translation>
    </message>
    <message>
        <source>Knowledge base</source>
        <translation>Tudásbázis</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Közösség</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>Kapcsolatfelvétel a támogatással</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Képzés</translation>
    </message>
</context>
<context>
    <name>HistogramStep</name>
    <message>
        <source>Adjust the coloring and transparency of the index layer pixels. Only visible pixels will be used for the zonation. This can be used to mask out soil if needed.</source>
        <translation>Állítsa be az indexréteg pixeleinek színezését és átlátszóságát. A zónázáshoz csak a látható pixelek számítanak. Így szükség esetén a talaj kitakarható.</translation>
    </message>
</context>
<context>
    <name>ImportGeoTiffBackend</name>
    <message>
        <source>Importing GeoTIFF…</source>
        <translation>GeoTIFF importálása…</translation>
    </message>
</context>
<context>
    <name>ImportImages</name>
    <message>
        <source>Import files</source>
        <translation>Fájlok importálása</translation>
    </message>
    <message>
        <source>Satellite data</source>
        <translation>Műholdas adatok</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Letöltés</translation>
    </message>
    <message>
        <source>Captured by drone</source>
        <translation>Drónnal készült</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Képek</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Mappa</translation>
    </message>
    <message>
        <source>Other map</source>
        <translation>Más térkép</translation>
    </message>
    <message>
        <source>GeoTIFF</source>
        <translation>GeoTIFF</translation>
    </message>
    <message>
        <source>From basemap</source>
        <translation>Háttértérképről</translation>
    </message>
</context>
<context>
    <name>ImportImagesFileDialog</name>
    <message>
        <source>Select images</source>
        <translation>Képek kiválasztása</translation>
    </message>
    <message>
        <source>Select a folder of images</source>
        <translation>Válasszon képmappát</translation>
    </message>
    <message>
        <source>Select a GeoTIFF file</source>
        <translation>Válasszon GeoTIFF-fájlt</translation>
    </message>
</context>
<context>
    <name>IndexCalculator</name>
    <message>
        <source>Index calculator</source>
        <translation>Indexkalkulátor</translation>
    </message>
    <message>
        <source>A custom index is a formula over the bands of the source layer, for example (nir - red) / (nir + red). Click a band or a key to insert it at the cursor; C clears the formula. Preview the formula on the map, then save it as a new layer under its name: saved formulas are offered again under the name field.</source>
        <translation>Az egyéni index a forrásréteg sávjaiból álló képlet, például (nir - red) / (nir + red). Kattintson egy sávra vagy billentyűre a kurzorhoz való beszúráshoz; a C törli a képletet. Tekintse meg a képlet előnézetét a térképen, majd mentse a nevével új rétegként: a mentett képleteket a névmező alatt ismét felajánljuk.</translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation>Forrásréteg</translation>
    </message>
    <message>
        <source>No image layer</source>
        <translation>Nincs képréteg</translation>
    </message>
    <message>
        <source>Name / load index</source>
        <translation>Index elnevezése / betöltése</translation>
    </message>
    <message>
        <source>Name or load a stored index</source>
        <translation>Nevezzen el vagy töltsön be egy mentett indexet</translation>
    </message>
    <message>
        <source>An index with this name is stored with another formula.</source>
        <translation>Ezen a néven más képlettel van mentve index.</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Sávok</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Képlet</translation>
    </message>
    <message>
        <source>for example (nir - red) / (nir + red)</source>
        <translation>például (nir - red) / (nir + red)</translation>
    </message>
    <message>
        <source>%1 (at character %2)</source>
        <translation>%1 (a(z) %2. karakternél)</translation>
    </message>
    <message>
        <source>Clear the formula</source>
        <translation>A képlet törlése</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Előnézet</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Alkalmazás</translation>
    </message>
    <message>
        <source>Preview the formula and give it a name to save it as a new index layer.</source>
        <translation>Tekintse meg a képlet előnézetét, és adjon neki nevet, hogy új indexrétegként mentse.</translation>
    </message>
</context>
<context>
    <name>IndexCalculatorBackend</name>
    <message>
        <source>The variable &quot;%1&quot; has the metric unit &quot;%2&quot; when evaluating the formula.</source>
        <translation>A képlet kiértékelésekor a(z) „%1” változó metrikus mértékegysége „%2”.</translation>
    </message>
    <message>
        <source>Invalid formula</source>
        <translation>Érvénytelen képlet</translation>
    </message>
    <message>
        <source>Saving Custom Index…</source>
        <translation>Egyéni index mentése…</translation>
    </message>
    <message>
        <source>Invalid character</source>
        <translation>Érvénytelen karakter</translation>
    </message>
    <message>
        <source>Missing brackets</source>
        <translation>Hiányzó zárójelek</translation>
    </message>
    <message>
        <source>Incorrect brackets</source>
        <translation>Hibás zárójelek</translation>
    </message>
    <message>
        <source>Incorrect argument count</source>
        <translation>Hibás argumentumszám</translation>
    </message>
    <message>
        <source>Unexpected symbol</source>
        <translation>Váratlan szimbólum</translation>
    </message>
    <message>
        <source>Variable not available</source>
        <translation>A változó nem érhető el</translation>
    </message>
    <message>
        <source>Syntax error</source>
        <translation>Szintaktikai hiba</translation>
    </message>
</context>
<context>
    <name>IndexGenerator</name>
    <message>
        <source>Index generator</source>
        <translation>Indexgenerátor</translation>
    </message>
    <message>
        <source>A vegetation index combines the bands of an image into one value per pixel that follows plant vigour: NDVI and NDRE need a near-infrared band, VARI and TGI work on ordinary colour photos. Each index you tick becomes a new layer, coloured with a legend on the map.</source>
        <translation>A vegetációs index a kép sávjait pixelenként egy értékké egyesíti, amely a növények életerejét követi: az NDVI és az NDRE közeli infravörös sávot igényel, a VARI és a TGI hagyományos színes fotókkal is működik. Minden bejelölt index új réteg lesz, jelmagyarázattal színezve a térképen.</translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation>Forrásréteg</translation>
    </message>
    <message>
        <source>No image layer</source>
        <translation>Nincs képréteg</translation>
    </message>
    <message>
        <source>Indices</source>
        <translation>Indexek</translation>
    </message>
    <message>
        <source>%1 (already a layer)</source>
        <translation>%1 (már réteg)</translation>
    </message>
    <message>
        <source>Generating it again adds a copy under a new name.</source>
        <translation>Az ismételt létrehozás új néven ad hozzá másolatot.</translation>
    </message>
    <message>
        <source>Add or import an image layer to generate indices from it.</source>
        <translation>Adjon hozzá vagy importáljon képréteget, hogy indexeket hozzon létre belőle.</translation>
    </message>
    <message>
        <source>The bands of this layer give no built-in index.</source>
        <translation>Ennek a rétegnek a sávjaiból nem képezhető beépített index.</translation>
    </message>
    <message>
        <source>Generate %1 indices</source>
        <translation>%1 index létrehozása</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Létrehozás</translation>
    </message>
    <message>
        <source>Custom index…</source>
        <translation>Egyéni index…</translation>
    </message>
</context>
<context>
    <name>IndexGeneratorBackend</name>
    <message>
        <source>Generating indices…</source>
        <translation>Indexek létrehozása…</translation>
    </message>
</context>
<context>
    <name>KwfCheckListWithTitle</name>
    <message>
        <source>Select all</source>
        <translation>Összes kijelölése</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Kijelölés megszüntetése</translation>
    </message>
</context>
<context>
    <name>KwfDialogShowAgainCheckBox</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Ne jelenjen meg többé</translation>
    </message>
</context>
<context>
    <name>KwfMapMouseLocationIndicator</name>
    <message>
        <source>Save as marker</source>
        <translation>Mentés jelölőként</translation>
    </message>
</context>
<context>
    <name>KwfResetButton</name>
    <message>
        <source>Reset to default values</source>
        <translation>Alapértékek visszaállítása</translation>
    </message>
</context>
<context>
    <name>KwfTextContextMenuArea</name>
    <message>
        <source>Cut</source>
        <translation>Kivágás</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Másolás</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Beillesztés</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Összes kijelölése</translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Country/Region</source>
        <translation>Ország/régió</translation>
    </message>
</context>
<context>
    <name>LayerAnnotations</name>
    <message>
        <source>Import photos</source>
        <translation>Fényképek importálása</translation>
    </message>
    <message>
        <source>Import file</source>
        <translation>Fájl importálása</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Mindegyik másolása</translation>
    </message>
    <message>
        <source>Duplicate all on this layer</source>
        <translation>Mindegyik megkettőzése ezen a rétegen</translation>
    </message>
    <message>
        <source>Copy all to different layer</source>
        <translation>Mindegyik másolása másik rétegre</translation>
    </message>
    <message>
        <source>Convert all to boundaries (makes copies)</source>
        <translation>Mindegyik átalakítása határrá (másolatokat készít)</translation>
    </message>
    <message>
        <source>Convert all to obstacles (makes copies)</source>
        <translation>Mindegyik átalakítása akadállyá (másolatokat készít)</translation>
    </message>
    <message>
        <source>No annotations yet. Add points, lines or areas with the Annotation tool over the map.</source>
        <translation>Még nincsenek annotációk. Adjon hozzá pontokat, vonalakat vagy területeket az annotációs eszközzel a térképen.</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Névtelen</translation>
    </message>
    <message>
        <source>Duplicate on this layer</source>
        <translation>Megkettőzés ezen a rétegen</translation>
    </message>
    <message>
        <source>Copy to different layer</source>
        <translation>Másolás másik rétegre</translation>
    </message>
    <message>
        <source>Convert to boundary (makes copy)</source>
        <translation>Átalakítás határrá (másolatot készít)</translation>
    </message>
    <message>
        <source>Convert to obstacle (makes copy)</source>
        <translation>Átalakítás akadállyá (másolatot készít)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Szín</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>Kitöltött</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Mellékletek</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Hiányzik</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Átnevezés</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Eltávolítás</translation>
    </message>
    <message>
        <source>Add photo</source>
        <translation>Fénykép hozzáadása</translation>
    </message>
    <message>
        <source>Edit shape</source>
        <translation>Alakzat szerkesztése</translation>
    </message>
    <message>
        <source>Finish shape</source>
        <translation>Alakzat befejezése</translation>
    </message>
    <message>
        <source>Copy as single parts</source>
        <translation>Másolás külön részekként</translation>
    </message>
    <message>
        <source>Undo shape changes</source>
        <translation>Alakzatmódosítások visszavonása</translation>
    </message>
    <message>
        <source>Drag the corners on the map to change the shape.</source>
        <translation>Az alakzat módosításához húzza a csúcsokat a térképen.</translation>
    </message>
</context>
<context>
    <name>LayerBoundarySelection</name>
    <message>
        <source>Choose the layer you want to use as a base layer for your operation</source>
        <translation>Válassza ki a művelet alaprétegeként használandó réteget</translation>
    </message>
    <message>
        <source>No index layer yet</source>
        <translation>Még nincs indexréteg</translation>
    </message>
    <message>
        <source>To pre-fill your operation with a zonation you need an index layer.</source>
        <translation>A művelet zónázással való előkitöltéséhez indexréteg szükséges.</translation>
    </message>
    <message>
        <source>Base layer</source>
        <translation>Alapréteg</translation>
    </message>
</context>
<context>
    <name>LayerColorMapSettings</name>
    <message>
        <source>Colour map</source>
        <translation>Színskála</translation>
    </message>
    <message>
        <source>Value range</source>
        <translation>Értéktartomány</translation>
    </message>
    <message>
        <source>Equalize histogram</source>
        <translation>Hisztogram kiegyenlítése</translation>
    </message>
    <message>
        <source>Colour values outside the range</source>
        <translation>Tartományon kívüli értékek színezése</translation>
    </message>
    <message>
        <source>Reset colours</source>
        <translation>Színek visszaállítása</translation>
    </message>
</context>
<context>
    <name>LayerDisplaySettings</name>
    <message>
        <source>Show on map</source>
        <translation>Megjelenítés a térképen</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Átlátszatlanság</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Band composite</source>
        <translation>Sávkombináció</translation>
    </message>
    <message>
        <source>Red shows %1, green %2, blue %3.</source>
        <translation>A piros a(z) %1, a zöld a(z) %2, a kék a(z) %3 sávot mutatja.</translation>
    </message>
</context>
<context>
    <name>LayerInformation</name>
    <message>
        <source>Kind</source>
        <translation>Fajta</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Képlet</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Méret</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Felbontás</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Sávok</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Adattípus</translation>
    </message>
    <message>
        <source>Coordinate system</source>
        <translation>Koordináta-rendszer</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Felvétel ideje</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Fájlméret</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fájl</translation>
    </message>
    <message>
        <source>Processing options</source>
        <translation>Feldolgozási beállítások</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Műhold</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Feldolgozás</translation>
    </message>
    <message>
        <source>Satellite imagery usage terms</source>
        <translation>A műholdképek felhasználási feltételei</translation>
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
        <translation>Határok</translation>
    </message>
    <message>
        <source>Targeted operation</source>
        <translation>Célzott művelet</translation>
    </message>
    <message>
        <source>Satellite image</source>
        <translation>Műholdkép</translation>
    </message>
    <message>
        <source>Layer from basemap</source>
        <translation>Háttértérképből készült réteg</translation>
    </message>
    <message>
        <source>Orthomosaic</source>
        <translation>Ortomozaik</translation>
    </message>
    <message>
        <source>Vegetation index %1</source>
        <translation>%1 vegetációs index</translation>
    </message>
    <message>
        <source>Vegetation index</source>
        <translation>Vegetációs index</translation>
    </message>
    <message>
        <source>Surface model (heights)</source>
        <translation>Felszínmodell (magasságok)</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Nincs kép</translation>
    </message>
</context>
<context>
    <name>LayerPdfPages</name>
    <message>
        <source>Acquisition times are those of the photos used in each map.</source>
        <translation>A felvételi idők az egyes térképekhez felhasznált fényképekéi.</translation>
    </message>
    <message>
        <source>Information not available</source>
        <translation>Az információ nem érhető el</translation>
    </message>
    <message>
        <source>%1, photos used in the map</source>
        <translation>%1, a térképhez felhasznált fényképek</translation>
    </message>
</context>
<context>
    <name>LayerSettings</name>
    <message>
        <source>Colours</source>
        <translation>Színek</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Annotációk</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infó</translation>
    </message>
    <message>
        <source>Layer settings</source>
        <translation>Rétegbeállítások</translation>
    </message>
    <message>
        <source>This layer is being processed.</source>
        <translation>Ez a réteg feldolgozás alatt áll.</translation>
    </message>
    <message>
        <source>Targeted operation</source>
        <translation>Célzott művelet</translation>
    </message>
    <message>
        <source>Base layer</source>
        <translation>Alapréteg</translation>
    </message>
</context>
<context>
    <name>LayerTypeSelectionDialog</name>
    <message>
        <source>Layer type selection</source>
        <translation>Rétegtípus kiválasztása</translation>
    </message>
    <message>
        <source>Select which layer type you want to import:</source>
        <translation>Válassza ki az importálandó rétegtípust:</translation>
    </message>
    <message>
        <source>Vegetation index</source>
        <translation>Vegetációs index</translation>
    </message>
    <message>
        <source>(e.g NDVI)</source>
        <translation>(pl. NDVI)</translation>
    </message>
    <message>
        <source>DSM</source>
        <translation>DSM</translation>
    </message>
    <message>
        <source>Digital Surface Model</source>
        <translation>Digitális felszínmodell</translation>
    </message>
    <message>
        <source>(elevation data)</source>
        <translation>(magassági adatok)</translation>
    </message>
</context>
<context>
    <name>Layers</name>
    <message>
        <source>Annotate</source>
        <translation>Annotálás</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Rétegek</translation>
    </message>
    <message>
        <source>Show boundaries</source>
        <translation>Határok megjelenítése</translation>
    </message>
    <message>
        <source>No layers yet. Use Import to add drone images or a GeoTIFF map.</source>
        <translation>Még nincsenek rétegek. Az Importálás gombbal adjon hozzá drónképeket vagy GeoTIFF-térképet.</translation>
    </message>
    <message>
        <source>Processing…</source>
        <translation>Feldolgozás…</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>Magic</translation>
    </message>
    <message>
        <source>Magic selection tool</source>
        <translation>Magic kijelölőeszköz</translation>
    </message>
    <message>
        <source>Plant</source>
        <translation>Növény</translation>
    </message>
    <message>
        <source>Plant counting tool</source>
        <translation>Növényszámláló eszköz</translation>
    </message>
    <message>
        <source>Show boundaries and obstacles</source>
        <translation>Határok és akadályok megjelenítése</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Átnevezés</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Show on map</source>
        <translation>Megjelenítés a térképen</translation>
    </message>
</context>
<context>
    <name>LearnMoreLink</name>
    <message>
        <source>Learn more</source>
        <translation>További információ</translation>
    </message>
</context>
<context>
    <name>LegalPage</name>
    <message>
        <source>Legal</source>
        <translation>Jogi információk</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Felhasználási feltételek</translation>
    </message>
    <message>
        <source>Please read this software End-User License Agreement (the “EULA”) carefully before using the %1 software.</source>
        <translation>A(z) %1 szoftver használata előtt figyelmesen olvassa el ezt a végfelhasználói licencszerződést (a továbbiakban: „EULA”).</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Adatvédelmi irányelvek</translation>
    </message>
    <message>
        <source>This Privacy Policy supplements as an informational document to the End-User License Agreement (the “EULA”) governing the use of the %1 software solutions and products.</source>
        <translation>Ezek az adatvédelmi irányelvek tájékoztató dokumentumként kiegészítik a(z) %1 szoftvermegoldások és termékek használatát szabályozó végfelhasználói licencszerződést („EULA”).</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>Welcome</source>
        <translation>Üdvözöljük</translation>
    </message>
    <message>
        <source>Language, unit and country/region settings</source>
        <translation>Nyelv, mértékegység és ország/régió beállításai</translation>
    </message>
    <message>
        <source>Please select your preferred language, country/region and units of measurement or leave as default. You can change these later from the settings menu.</source>
        <extracomment>Description on the localization page</extracomment>
        <translation>Válassza ki a kívánt nyelvet, országot/régiót és mértékegységeket, vagy hagyja meg az alapértékeket. Ezeket később a beállítások menüben módosíthatja.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Country/Region</source>
        <translation>Ország/régió</translation>
    </message>
    <message>
        <source>(defines date, number and time format)</source>
        <translation>(meghatározza a dátum-, szám- és időformátumot)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Mértékegység</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrikus</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Angolszász</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Kijelentkezés</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Alkalmazás</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Email address</source>
        <translation>E-mail-cím</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Adjon meg érvényes e-mail-címet.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Jelszó</translation>
    </message>
    <message>
        <source>Forgot password</source>
        <translation>Elfelejtett jelszó</translation>
    </message>
    <message>
        <source>Sign up here</source>
        <translation>Regisztráljon itt</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Bejelentkezés</translation>
    </message>
    <message>
        <source>Using multiple accounts?</source>
        <translation>Több fiókot használ?</translation>
    </message>
    <message>
        <source>Please note projects can only be accessed by the account used to create them.</source>
        <translation>A projektek csak azzal a fiókkal érhetők el, amellyel létrehozták őket.</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Satellite imagery usage terms</source>
        <translation>A műholdképek felhasználási feltételei</translation>
    </message>
    <message>
        <source>This project holds commercial satellite imagery. Its licence allows use for your own operations only; do not pass the exported imagery on to third parties.</source>
        <translation>Ez a projekt kereskedelmi műholdképeket tartalmaz. Licencük csak saját munkáihoz engedi a használatot; az exportált képeket ne adja tovább harmadik félnek.</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) exported to %1</source>
        <translation>
            <numerusform>%n projekt exportálva ide: %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Export log files</source>
        <translation>Naplófájlok exportálása</translation>
    </message>
</context>
<context>
    <name>MapControls</name>
    <message>
        <source>Height (%1)</source>
        <translation>Magasság (%1)</translation>
    </message>
    <message>
        <source>Show my position</source>
        <translation>Saját pozíció megjelenítése</translation>
    </message>
</context>
<context>
    <name>MapMouseLocationIndicator</name>
    <message>
        <source>Pixel value</source>
        <translation>Pixelérték</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>%1. zóna</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>Üres cella</translation>
    </message>
    <message>
        <source>Not treated</source>
        <translation>Nem kezelt</translation>
    </message>
    <message>
        <source>Rate %1 %2</source>
        <translation>Kijuttatott mennyiség %1 %2</translation>
    </message>
</context>
<context>
    <name>MapSettings</name>
    <message>
        <source>Please enter a valid basemap URL</source>
        <translation>Adjon meg érvényes háttértérkép-URL-t</translation>
    </message>
    <message>
        <source>&apos;%1&apos; not supported</source>
        <translation>A(z) &apos;%1&apos; nem támogatott</translation>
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
        <translation>%1 x %2 pixel</translation>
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
        <translation>Előnézeti felbontás látható (%1). A teljes felbontás (%2) az adatok megvásárlásakor készül el.</translation>
    </message>
    <message>
        <source>Minimum charged area is %1. Enable</source>
        <translation>A minimális elszámolt terület %1. Kapcsolja be:</translation>
    </message>
    <message>
        <source>Buffer to %1</source>
        <translation>Puffer: %1</translation>
    </message>
    <message>
        <source>to enlarge the downloaded area at no extra charge.</source>
        <translation>így felár nélkül nagyobb terület tölthető le.</translation>
    </message>
</context>
<context>
    <name>MyJohnDeere</name>
    <message>
        <source>Login successful. Please go back to Tillora to continue. You can close this page.</source>
        <translation>Sikeres bejelentkezés. A folytatáshoz térjen vissza a Tillorába. Ezt az oldalt bezárhatja.</translation>
    </message>
</context>
<context>
    <name>NewProjectCard</name>
    <message>
        <source>New project</source>
        <translation>Új projekt</translation>
    </message>
</context>
<context>
    <name>NotificationBox</name>
    <message>
        <source>Learn more</source>
        <translation>További információ</translation>
    </message>
</context>
<context>
    <name>NotificationService</name>
    <message>
        <source>Deletion failed</source>
        <translation>A törlés sikertelen</translation>
    </message>
    <message>
        <source>Cannot remove project &apos;%1&apos;.</source>
        <translation>A(z) &apos;%1&apos; projekt nem távolítható el.</translation>
    </message>
    <message>
        <source>Cannot remove: &apos;%1&apos;.</source>
        <translation>Nem távolítható el: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Cannot remove the following project files: %1</source>
        <translation>A következő projektfájlok nem távolíthatók el: %1</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>Hiba a fájl betöltésekor</translation>
    </message>
    <message>
        <source>Cannot load the GeoTIFF file &apos;%1&apos;.</source>
        <translation>A(z) &apos;%1&apos; GeoTIFF-fájl nem tölthető be.</translation>
    </message>
    <message>
        <source>The map will now be discarded.</source>
        <translation>A térkép most elvetésre kerül.</translation>
    </message>
    <message>
        <source>Do you want to save the log files (needed for further analysis by support)?</source>
        <translation>Menti a naplófájlokat (a támogatás további elemzéséhez szükségesek)?</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation>A mentés sikertelen</translation>
    </message>
    <message>
        <source>Could not save boundary &apos;%1&apos;.</source>
        <translation>A(z) &apos;%1&apos; határ nem menthető.</translation>
    </message>
    <message>
        <source>Boundary error</source>
        <translation>Határhiba</translation>
    </message>
    <message>
        <source>Failed to add a new boundary</source>
        <translation>Új határ hozzáadása sikertelen</translation>
    </message>
    <message>
        <source>Cannot load the file &apos;%1&apos;.</source>
        <translation>A(z) &apos;%1&apos; fájl nem tölthető be.</translation>
    </message>
    <message>
        <source>Failed to stitch images</source>
        <translation>A képek összefűzése sikertelen</translation>
    </message>
    <message>
        <source>An error occurred while stitching the images.</source>
        <translation>Hiba történt a képek összefűzésekor.</translation>
    </message>
    <message>
        <source>An error occurred while stitching the images. The map will now be discarded.</source>
        <translation>Hiba történt a képek összefűzésekor. A térkép most elvetésre kerül.</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Az exportálás sikertelen</translation>
    </message>
    <message>
        <source>An error occurred while exporting.</source>
        <translation>Hiba történt az exportáláskor.</translation>
    </message>
    <message>
        <source>Failed to trim layers</source>
        <translation>A rétegek vágása sikertelen</translation>
    </message>
    <message>
        <source>One or more layers could not be trimmed.</source>
        <translation>Egy vagy több réteg nem vágható.</translation>
    </message>
    <message>
        <source>Index generation failed</source>
        <translation>Az indexek létrehozása sikertelen</translation>
    </message>
    <message>
        <source>One or more indices could not be generated.</source>
        <translation>Egy vagy több index nem hozható létre.</translation>
    </message>
    <message>
        <source>To access this project please download and install the latest version of %1.</source>
        <translation>A projekt eléréséhez töltse le és telepítse a(z) %1 legújabb verzióját.</translation>
    </message>
    <message>
        <source>Download now</source>
        <translation>Letöltés most</translation>
    </message>
    <message>
        <source>Failed to create folders</source>
        <translation>A mappák létrehozása sikertelen</translation>
    </message>
    <message>
        <source>Could not create required application folders.</source>
        <translation>Az alkalmazáshoz szükséges mappák nem hozhatók létre.</translation>
    </message>
    <message>
        <source>Interacting with projects will not be possible.</source>
        <translation>A projektekkel nem lehet majd dolgozni.</translation>
    </message>
    <message>
        <source>Please make sure that you have write access to the storage folder or change the storage folder path from the settings menu</source>
        <translation>Győződjön meg arról, hogy van írási joga a tárolási mappához, vagy módosítsa a tárolási mappa útvonalát a beállítások menüben</translation>
    </message>
    <message>
        <source>Confirm to cancel download</source>
        <translation>A letöltés megszakításának megerősítése</translation>
    </message>
    <message>
        <source>Stop downloading and leave the satellite data tool?</source>
        <translation>Leállítja a letöltést, és kilép a műholdas adatok eszközéből?</translation>
    </message>
    <message>
        <source>Grid preparation failed</source>
        <translation>A rács előkészítése sikertelen</translation>
    </message>
    <message>
        <source>Could not prepare the grid, please see log files for details.</source>
        <translation>A rács nem készíthető elő; a részletek a naplófájlokban találhatók.</translation>
    </message>
    <message>
        <source>The annotations have an invalid format.</source>
        <translation>Az annotációk formátuma érvénytelen.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not contain any supported geometry.</source>
        <translation>A(z) &apos;%1&apos; fájl nem tartalmaz támogatott geometriát.</translation>
    </message>
    <message>
        <source>Confirm to import project</source>
        <translation>A projekt importálásának megerősítése</translation>
    </message>
    <message>
        <source>Importing project &apos;%1&apos;.</source>
        <translation>A(z) &apos;%1&apos; projekt importálása.</translation>
    </message>
    <message>
        <source>Satellite download limit reached</source>
        <translation>Elérte a műholdas letöltési korlátot</translation>
    </message>
    <message>
        <source>You have reached your monthly satellite data download limit. Please contact support.</source>
        <translation>Elérte a havi műholdasadat-letöltési korlátot. Forduljon a támogatáshoz.</translation>
    </message>
    <message>
        <source>Could not save obstacle &apos;%1&apos;.</source>
        <translation>A(z) &apos;%1&apos; akadály nem menthető.</translation>
    </message>
    <message>
        <source>Obstacle error</source>
        <translation>Akadályhiba</translation>
    </message>
    <message>
        <source>Failed to add a new obstacle</source>
        <translation>Új akadály hozzáadása sikertelen</translation>
    </message>
    <message>
        <source>Failed to log in</source>
        <translation>A bejelentkezés sikertelen</translation>
    </message>
    <message>
        <source>Could not log in.</source>
        <translation>Nem sikerült bejelentkezni.</translation>
    </message>
    <message>
        <source>There was a problem retrieving your organizations from the server.</source>
        <translation>Probléma történt a szervezetei kiszolgálóról való lekérésekor.</translation>
    </message>
    <message>
        <source>The boundaries have an invalid format.</source>
        <translation>A határok formátuma érvénytelen.</translation>
    </message>
    <message>
        <source>The obstacles have an invalid format.</source>
        <translation>Az akadályok formátuma érvénytelen.</translation>
    </message>
    <message>
        <source>Failed to find folder</source>
        <translation>A mappa nem található</translation>
    </message>
    <message>
        <source>Failed to find the storage folder. Please make sure that the &apos;Data Storage Folder&apos; specified in the settings menu is accessible.</source>
        <translation>A tárolási mappa nem található. Győződjön meg arról, hogy a beállítások menüben megadott „Adattárolási mappa” elérhető.</translation>
    </message>
    <message>
        <source>Root folder selected</source>
        <translation>Gyökérmappa kiválasztva</translation>
    </message>
    <message>
        <source>Selecting the root folder of a drive as the data storage folder is not supported (selected folder was &apos;%1&apos;).</source>
        <translation>Egy meghajtó gyökérmappája nem használható adattárolási mappaként (kiválasztott mappa: &apos;%1&apos;).</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Az importálás sikertelen</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; could not be imported due to insufficient storage space on device.</source>
        <translation>A(z) &apos;%1&apos; projekt nem importálható, mert nincs elég tárhely az eszközön.</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; already exists and will not be imported, please use the existing project.</source>
        <translation>A(z) &apos;%1&apos; projekt már létezik, ezért nem kerül importálásra; használja a meglévő projektet.</translation>
    </message>
    <message>
        <source>Migration failed</source>
        <translation>A migrálás sikertelen</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; already exists and will not be migrated, please use the existing project.</source>
        <translation>A(z) &apos;%1&apos; projekt már létezik, ezért nem kerül migrálásra; használja a meglévő projektet.</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; had errors while trying to import its content. Please check that the project was not already imported with a different name.</source>
        <translation>Hibák történtek a(z) &apos;%1&apos; projekt tartalmának importálásakor. Ellenőrizze, hogy a projektet nem importálták-e már más néven.</translation>
    </message>
    <message>
        <source>An error occurred while exporting the project.</source>
        <translation>Hiba történt a projekt exportálásakor.</translation>
    </message>
    <message>
        <source>Failed to rename project</source>
        <translation>A projekt átnevezése sikertelen</translation>
    </message>
    <message>
        <source>Failed to rename project &apos;%1&apos; to &apos;%2&apos;.</source>
        <translation>A(z) &apos;%1&apos; projekt nem nevezhető át erre: &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Failed to save project description: %1</source>
        <translation>A projekt leírása nem menthető: %1</translation>
    </message>
    <message>
        <source>Failed to add attachment</source>
        <translation>A melléklet hozzáadása sikertelen</translation>
    </message>
    <message>
        <source>Annotation attachment &apos;%1&apos; could not be added.</source>
        <translation>Az annotáció &apos;%1&apos; melléklete nem adható hozzá.</translation>
    </message>
    <message>
        <source>Copy and create single points</source>
        <translation>Másolás és különálló pontok létrehozása</translation>
    </message>
    <message>
        <source>Attachments and description text will not be copied when creating single points. The original annotation will not be affected.</source>
        <translation>Különálló pontok létrehozásakor a mellékletek és a leírás nem másolódnak. Az eredeti annotáció nem változik.</translation>
    </message>
    <message>
        <source>Cannot load old data</source>
        <translation>A régi adatok nem tölthetők be</translation>
    </message>
    <message>
        <source>This version of %1 cannot load data that was generated with versions older than version %2. Please uninstall this version and install %1 %3.</source>
        <translation>A(z) %1 ezen verziója nem tudja betölteni a(z) %2 verziónál régebbi verziókkal készült adatokat. Távolítsa el ezt a verziót, és telepítse ezt: %1 %3.</translation>
    </message>
    <message>
        <source>Click here to download</source>
        <translation>Kattintson ide a letöltéshez</translation>
    </message>
    <message>
        <source>Copy and create single polygons</source>
        <translation>Másolás és különálló sokszögek létrehozása</translation>
    </message>
    <message>
        <source>Attachments and description text will not be copied when creating single polygons. The original annotation will not be affected.</source>
        <translation>Különálló sokszögek létrehozásakor a mellékletek és a leírás nem másolódnak. Az eredeti annotáció nem változik.</translation>
    </message>
    <message>
        <source>Exceeded recommended image size</source>
        <translation>Túllépte az ajánlott képméretet</translation>
    </message>
    <message>
        <source>A square image with file size not larger than 1MB is recommended.</source>
        <translation>Legfeljebb 1 MB méretű, négyzet alakú kép ajánlott.</translation>
    </message>
    <message>
        <source>Failed to save custom PDF logo file, please try again.</source>
        <translation>Az egyéni PDF-logófájl nem menthető; próbálja újra.</translation>
    </message>
    <message>
        <source>Failed to save custom PDF data, please try again.</source>
        <translation>Az egyéni PDF-adatok nem menthetők; próbálja újra.</translation>
    </message>
    <message>
        <source>Please try again in a moment</source>
        <translation>Próbálja újra egy kis idő múlva</translation>
    </message>
    <message>
        <source>We are sorry, but the satellite servers are currently overloaded. Please wait at least 2 minutes and try again.</source>
        <translation>Sajnáljuk, a műholdas kiszolgálók jelenleg túlterheltek. Várjon legalább 2 percet, és próbálja újra.</translation>
    </message>
    <message>
        <source>Log file error</source>
        <translation>Naplófájlhiba</translation>
    </message>
    <message numerus="yes">
        <source>Failed to gather %n log file(s).</source>
        <translation>
            <numerusform>%n naplófájl összegyűjtése sikertelen.</numerusform>
        </translation>
    </message>
    <message>
        <source>Confirm to discard changes</source>
        <translation>Az elvetés megerősítése</translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this obstacle?</source>
        <translation>Biztosan elveti az akadály módosításait?</translation>
    </message>
    <message>
        <source>Unable to detect sufficient disk space</source>
        <translation>Nem állapítható meg, hogy van-e elég lemezterület</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove farm &apos;%1&apos;.</source>
        <translation>
            <numerusform>%n projektből nem sikerült eltávolítani a(z) &apos;%1&apos; gazdaságot.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to load project</source>
        <translation>A projekt betöltése sikertelen</translation>
    </message>
    <message>
        <source>An error occurred while creating the map &apos;%1&apos;, it will now be discarded.</source>
        <translation>Hiba történt a(z) &apos;%1&apos; térkép létrehozásakor; most elvetésre kerül.</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove client &apos;%1&apos;.</source>
        <translation>
            <numerusform>%n projektből nem sikerült eltávolítani a(z) &apos;%1&apos; ügyfelet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove organization &apos;%1&apos;.</source>
        <translation>
            <numerusform>%n projektből nem sikerült eltávolítani a(z) &apos;%1&apos; szervezetet.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove crop type &apos;%1&apos;.</source>
        <translation>
            <numerusform>%n projektből nem sikerült eltávolítani a(z) &apos;%1&apos; növényfajt.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove crop variety &apos;%1&apos;.</source>
        <translation>
            <numerusform>%n projektből nem sikerült eltávolítani a(z) &apos;%1&apos; fajtát.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to set project group</source>
        <translation>A projektcsoport beállítása sikertelen</translation>
    </message>
    <message>
        <source>Failed to set the farm to &apos;%1&apos;.</source>
        <translation>Nem sikerült a gazdaságot erre állítani: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to set the client to &apos;%1&apos;.</source>
        <translation>Nem sikerült az ügyfelet erre állítani: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to set the organization to &apos;%1&apos;.</source>
        <translation>Nem sikerült a szervezetet erre állítani: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to set the crop type to &apos;%1&apos;.</source>
        <translation>Nem sikerült a növényfajt erre állítani: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to set the crop variety to &apos;%1&apos;.</source>
        <translation>Nem sikerült a fajtát erre állítani: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Satellite data import failed</source>
        <translation>A műholdas adatok importálása sikertelen</translation>
    </message>
    <message>
        <source>Import of satellite data failed due to problems on the side of the satellite data provider.</source>
        <translation>A műholdas adatok importálása a műholdasadat-szolgáltató oldalán fellépő problémák miatt sikertelen.</translation>
    </message>
    <message>
        <source>Layer creation failed</source>
        <translation>A rétegek létrehozása sikertelen</translation>
    </message>
    <message>
        <source>The creation of layers from the days you selected failed.</source>
        <translation>A kiválasztott napokból nem sikerült rétegeket létrehozni.</translation>
    </message>
    <message>
        <source>Back to selection</source>
        <translation>Vissza a kiválasztáshoz</translation>
    </message>
    <message>
        <source>Projects were migrated, but one or more project groups failed to be migrated. Please check the groups as you may need to set them again manually</source>
        <translation>A projektek migrálása megtörtént, de egy vagy több projektcsoport nem. Ellenőrizze a csoportokat, mert lehet, hogy kézzel újra be kell állítania őket</translation>
    </message>
    <message>
        <source>Failed to import images with GPS information as annotations.</source>
        <translation>A GPS-adatokat tartalmazó képek nem importálhatók annotációként.</translation>
    </message>
    <message>
        <source>Partial import</source>
        <translation>Részleges importálás</translation>
    </message>
    <message>
        <source>Failed to import one or more images with GPS information as annotations.</source>
        <translation>Egy vagy több GPS-adatokat tartalmazó kép nem importálható annotációként.</translation>
    </message>
    <message>
        <source>Convert area annotations to obstacles</source>
        <translation>Területi annotációk átalakítása akadállyá</translation>
    </message>
    <message>
        <source>This will copy all area annotations and convert them to obstacles on the boundaries layer. Line and point annotations will not be copied. Please note that any holes will not be copied as obstacles do not support them.</source>
        <translation>Minden területi annotáció másolatként akadállyá alakul a határrétegen. A vonal- és pontannotációk nem másolódnak. A lyukak sem másolódnak, mert az akadályok nem támogatják őket.</translation>
    </message>
    <message>
        <source>Low storage space detected</source>
        <translation>Kevés a tárhely</translation>
    </message>
    <message>
        <source>Low storage space detected for creating the temporary files. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Kevés a tárhely az ideiglenes fájlokhoz. Úgy tűnik, csak %1 szabad hely maradt. Mégis folytatja?</translation>
    </message>
    <message>
        <source>Failed to generate preview</source>
        <translation>Az előnézet létrehozása sikertelen</translation>
    </message>
    <message>
        <source>An error occurred while generating the index preview.</source>
        <translation>Hiba történt az index előnézetének létrehozásakor.</translation>
    </message>
    <message>
        <source>An error occurred while saving the custom index.</source>
        <translation>Hiba történt az egyéni index mentésekor.</translation>
    </message>
    <message>
        <source>Could not save layer &apos;%1&apos;.</source>
        <translation>A(z) &apos;%1&apos; réteg nem menthető.</translation>
    </message>
    <message>
        <source>Could not save project &apos;%1&apos;.</source>
        <translation>A(z) &apos;%1&apos; projekt nem menthető.</translation>
    </message>
    <message>
        <source>Broken installation detected</source>
        <translation>Sérült telepítés észlelve</translation>
    </message>
    <message>
        <source>This installation of %1 is broken. Please close the app and re-install it. Please choose the &apos;repair&apos; option in the installer.</source>
        <translation>A(z) %1 telepítése sérült. Zárja be az alkalmazást, és telepítse újra. A telepítőben válassza a „Javítás” lehetőséget.</translation>
    </message>
    <message>
        <source>Invalid area</source>
        <translation>Érvénytelen terület</translation>
    </message>
    <message>
        <source>This is not a valid area. Please modify it such that no lines cross each other.</source>
        <translation>Ez nem érvényes terület. Módosítsa úgy, hogy a vonalak ne keresztezzék egymást.</translation>
    </message>
    <message>
        <source>Application already running</source>
        <translation>Az alkalmazás már fut</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already open, please close the current session to open a new session.</source>
        <translation>A(z) &apos;%1&apos; már meg van nyitva; új munkamenet megnyitásához zárja be a jelenlegit.</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>A feltöltés sikertelen</translation>
    </message>
    <message>
        <source>An error occurred while uploading to KWARELcloud. Please try again. If the problem persists, please contact support.</source>
        <translation>Hiba történt a KWARELcloud szolgáltatásba való feltöltéskor. Próbálja újra. Ha a probléma továbbra is fennáll, forduljon a támogatáshoz.</translation>
    </message>
    <message>
        <source>Project quota allowance exceeded</source>
        <translation>Túllépte a projektkvótát</translation>
    </message>
    <message>
        <source>The maximum number of projects uploaded to KWARELcloud has been reached. Please contact support.</source>
        <translation>Elérte a KWARELcloud szolgáltatásba feltölthető projektek maximális számát. Forduljon a támogatáshoz.</translation>
    </message>
    <message>
        <source>Cancelation not possible</source>
        <translation>A megszakítás nem lehetséges</translation>
    </message>
    <message>
        <source>The uploaded layers have already begun processing on KWARELcloud. Please manage your project directly on KWARELcloud.</source>
        <translation>A feltöltött rétegek feldolgozása a KWARELcloud szolgáltatásban már elkezdődött. A projektet közvetlenül a KWARELcloud szolgáltatásban kezelje.</translation>
    </message>
    <message>
        <source>Failed to export all items</source>
        <translation>Nem sikerült minden elemet exportálni</translation>
    </message>
    <message>
        <source>One or more items might be missing.</source>
        <translation>Egy vagy több elem hiányozhat.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; contains geometry which is not supported and will not be displayed.</source>
        <translation>A(z) &apos;%1&apos; fájl nem támogatott geometriát tartalmaz, amely nem jelenik meg.</translation>
    </message>
    <message>
        <source>Cannot load project because it is not a %1 project.</source>
        <translation>A projekt nem tölthető be, mert nem %1-projekt.</translation>
    </message>
    <message numerus="yes">
        <source>%n layer(s) or boundary(s) could not be loaded.</source>
        <translation>
            <numerusform>%n réteg vagy határ nem tölthető be.</numerusform>
        </translation>
    </message>
    <message>
        <source>There was a problem retrieving your account information from the server.</source>
        <translation>Probléma történt a fiókadatai kiszolgálóról való lekérésekor.</translation>
    </message>
    <message>
        <source>Please verify your email to confirm your account.</source>
        <translation>Fiókja megerősítéséhez igazolja e-mail-címét.</translation>
    </message>
    <message>
        <source>Resend Email</source>
        <translation>E-mail újraküldése</translation>
    </message>
    <message>
        <source>Failed to send verification email</source>
        <translation>Az ellenőrző e-mail küldése sikertelen</translation>
    </message>
    <message>
        <source>Could not send verification email. Please check your email and network connection.</source>
        <translation>Az ellenőrző e-mail nem küldhető el. Ellenőrizze e-mail-címét és hálózati kapcsolatát.</translation>
    </message>
    <message>
        <source>There was a network issue.</source>
        <translation>Hálózati probléma történt.</translation>
    </message>
    <message>
        <source>Unable to establish a secure connection.</source>
        <translation>Nem hozható létre biztonságos kapcsolat.</translation>
    </message>
    <message>
        <source>Failed to authenticate</source>
        <translation>A hitelesítés sikertelen</translation>
    </message>
    <message>
        <source>Could not authenticate.</source>
        <translation>Nem sikerült a hitelesítés.</translation>
    </message>
    <message>
        <source>Invalid e-mail and password combination.</source>
        <translation>Érvénytelen e-mail-cím és jelszó párosítás.</translation>
    </message>
    <message>
        <source>Failed to log out</source>
        <translation>A kijelentkezés sikertelen</translation>
    </message>
    <message>
        <source>Log out failed. Check your network connection.</source>
        <translation>A kijelentkezés sikertelen. Ellenőrizze a hálózati kapcsolatot.</translation>
    </message>
    <message>
        <source>One or more annotations could not be loaded.</source>
        <translation>Egy vagy több annotáció nem tölthető be.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the upload?</source>
        <translation>Biztosan megszakítja a feltöltést?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel uploading and discard any uploaded data?</source>
        <translation>Biztosan megszakítja a feltöltést, és elveti a már feltöltött adatokat?</translation>
    </message>
    <message>
        <source>Yes, cancel upload</source>
        <translation>Igen, feltöltés megszakítása</translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this boundary?</source>
        <translation>Biztosan elveti a határ módosításait?</translation>
    </message>
    <message>
        <source>Convert area annotations to boundaries</source>
        <translation>Területi annotációk átalakítása határrá</translation>
    </message>
    <message>
        <source>This will copy all area annotations and convert them to boundaries on the boundaries layer. Line and point annotations will not be copied.</source>
        <translation>Minden területi annotáció másolatként határrá alakul a határrétegen. A vonal- és pontannotációk nem másolódnak.</translation>
    </message>
    <message>
        <source>Some boundaries are hidden</source>
        <translation>Néhány határ rejtve van</translation>
    </message>
    <message>
        <source>Some boundaries are either too small or too large for satellite data download. They were removed from the list of available boundaries.</source>
        <translation>Néhány határ túl kicsi vagy túl nagy a műholdas adatok letöltéséhez. Ezeket eltávolítottuk az elérhető határok listájáról.</translation>
    </message>
    <message>
        <source>Importing the GeoTIFF needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation>A GeoTIFF importálásához %1 tárhely szükséges. Úgy tűnik, csak %2 szabad hely maradt. Mégis folytatja?</translation>
    </message>
    <message>
        <source>Exporting the project needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation>A projekt exportálásához %1 tárhely szükséges. Úgy tűnik, csak %2 szabad hely maradt. Mégis folytatja?</translation>
    </message>
    <message>
        <source>Low storage space detected for exporting layers. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Kevés a tárhely a rétegek exportálásához. Úgy tűnik, csak %1 szabad hely maradt. Mégis folytatja?</translation>
    </message>
    <message>
        <source>Low storage space detected for trimming. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Kevés a tárhely a vágáshoz. Úgy tűnik, csak %1 szabad hely maradt. Mégis folytatja?</translation>
    </message>
    <message>
        <source>Low storage space detected for generating indices. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Kevés a tárhely az indexek létrehozásához. Úgy tűnik, csak %1 szabad hely maradt. Mégis folytatja?</translation>
    </message>
    <message>
        <source>Low storage space detected for saving custom index. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Kevés a tárhely az egyéni index mentéséhez. Úgy tűnik, csak %1 szabad hely maradt. Mégis folytatja?</translation>
    </message>
    <message>
        <source>Confirm to duplicate all annotations on this layer</source>
        <translation>A réteg összes annotációja megkettőzésének megerősítése</translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all annotations and their attachments on this layer?</source>
        <translation>Biztosan megkettőzi az összes annotációt és mellékleteiket ezen a rétegen?</translation>
    </message>
    <message>
        <source>Yes, duplicate all</source>
        <translation>Igen, mindegyik megkettőzése</translation>
    </message>
    <message>
        <source>Low storage space detected for image processing. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Kevés a tárhely a képfeldolgozáshoz. Úgy tűnik, csak %1 szabad hely maradt. Mégis folytatja?</translation>
    </message>
    <message>
        <source>Low storage space detected for overviews generation. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Kevés a tárhely az áttekintők létrehozásához. Úgy tűnik, csak %1 szabad hely maradt. Mégis folytatja?</translation>
    </message>
    <message>
        <source>Camera not officially supported</source>
        <translation>A kamera hivatalosan nem támogatott</translation>
    </message>
    <message>
        <source>This camera is not officially supported, please double check the results carefully. Large location errors are possible.</source>
        <translation>Ez a kamera hivatalosan nem támogatott; alaposan ellenőrizze az eredményeket. Nagy helyzeti hibák lehetségesek.</translation>
    </message>
    <message>
        <source>Failed to generate overviews</source>
        <translation>Az áttekintők létrehozása sikertelen</translation>
    </message>
    <message>
        <source>Overviews could not be generated.</source>
        <translation>Az áttekintők nem hozhatók létre.</translation>
    </message>
    <message>
        <source>Without the overviews you will not be able to see any image on the map.</source>
        <translation>Áttekintők nélkül semmilyen kép nem látható a térképen.</translation>
    </message>
    <message>
        <source>Did you run out of disk space?</source>
        <translation>Elfogyott a lemezterület?</translation>
    </message>
    <message>
        <source>Hole removed</source>
        <translation>Lyuk eltávolítva</translation>
    </message>
    <message>
        <source>The selected boundary contains at least one hole which was removed for satellite data download. Please use the trim function on the resulting layers if you want to remove the hole area from the downloaded data.</source>
        <translation>A kiválasztott határ legalább egy lyukat tartalmaz, amelyet a műholdas adatok letöltéséhez eltávolítottunk. Ha a lyuk területét el szeretné távolítani a letöltött adatokból, használja a vágás funkciót a kapott rétegeken.</translation>
    </message>
    <message>
        <source>Generating the overviews was cancelled.</source>
        <translation>Az áttekintők létrehozása megszakítva.</translation>
    </message>
    <message>
        <source>MultiLineStrings are not supported yet. Only the first LineString in every MultiLineString was imported.</source>
        <translation>A MultiLineString még nem támogatott. Minden MultiLineString-ből csak az első LineString került importálásra.</translation>
    </message>
    <message>
        <source>Missing data</source>
        <translation>Hiányzó adatok</translation>
    </message>
    <message>
        <source>The selected item has missing data.</source>
        <translation>A kiválasztott elemből adatok hiányoznak.</translation>
    </message>
    <message>
        <source>Please select the correct data storage folder (Settings &gt; Data storage folder).</source>
        <translation>Válassza ki a megfelelő adattárolási mappát (Beállítások &gt; Adattárolási mappa).</translation>
    </message>
    <message>
        <source>Unsupported attachment type</source>
        <translation>Nem támogatott melléklettípus</translation>
    </message>
    <message>
        <source>The file type &apos;*.%1&apos; of the selected attachment is unsupported.</source>
        <translation>A kiválasztott melléklet &apos;*.%1&apos; fájltípusa nem támogatott.</translation>
    </message>
    <message>
        <source>Please choose a weather condition</source>
        <translation>Válasszon időjárási viszonyt</translation>
    </message>
    <message>
        <source>For more accurate radiometric correction, the weather condition during the flight should be specified.</source>
        <translation>A pontosabb radiometriai korrekcióhoz meg kell adni a repülés alatti időjárási viszonyt.</translation>
    </message>
    <message>
        <source>If weather conditions are unknown, leave unselected.</source>
        <translation>Ha az időjárási viszonyok ismeretlenek, ne válasszon semmit.</translation>
    </message>
    <message>
        <source>Apply without</source>
        <translation>Alkalmazás nélküle</translation>
    </message>
    <message>
        <source>At least one hole was removed from at least one obstacle.</source>
        <translation>Legalább egy akadályból legalább egy lyuk eltávolításra került.</translation>
    </message>
    <message>
        <source>Graphics configuration not supported</source>
        <translation>A grafikus konfiguráció nem támogatott</translation>
    </message>
    <message>
        <source>Old graphics card driver detected (Graphics card: %1, Renderer: %2, Driver version: %3). Please close %4 to download and update your graphics card driver. Otherwise you may encounter problems.</source>
        <translation>Elavult videokártya-illesztőprogram észlelve (videokártya: %1, megjelenítő: %2, illesztőprogram-verzió: %3). Zárja be a(z) %4 alkalmazást, és töltse le, majd frissítse a videokártya illesztőprogramját. Ellenkező esetben problémák léphetnek fel.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Folytatás</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Alkalmazás bezárása</translation>
    </message>
    <message>
        <source>Confirm to discard project</source>
        <translation>A projekt elvetésének megerősítése</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved project?</source>
        <translation>Biztosan elveti ezt a nem mentett projektet?</translation>
    </message>
    <message>
        <source>Confirm to discard boundary</source>
        <translation>A határ elvetésének megerősítése</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved boundary?</source>
        <translation>Biztosan elveti ezt a nem mentett határt?</translation>
    </message>
    <message>
        <source>Confirm to delete project</source>
        <translation>A projekt törlésének megerősítése</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Biztosan törli ezt: &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Cannot upload layers with different coordinate reference systems (CRS) to KWARELcloud. Please select a different layer.</source>
        <translation>Különböző koordináta-rendszerű (CRS) rétegek nem tölthetők fel a KWARELcloud szolgáltatásba. Válasszon másik réteget.</translation>
    </message>
    <message>
        <source>Confirm to discard obstacle</source>
        <translation>Az akadály elvetésének megerősítése</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved obstacle?</source>
        <translation>Biztosan elveti ezt a nem mentett akadályt?</translation>
    </message>
    <message>
        <source>Confirm to cancel processing</source>
        <translation>A feldolgozás megszakításának megerősítése</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel processing?</source>
        <translation>Biztosan megszakítja a feldolgozást?</translation>
    </message>
    <message>
        <source>Confirm to delete layer</source>
        <translation>A réteg törlésének megerősítése</translation>
    </message>
    <message>
        <source>Deleting layers cannot be undone.</source>
        <translation>A rétegek törlése nem vonható vissza.</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed?</source>
        <translation>Biztosan folytatja?</translation>
    </message>
    <message>
        <source>Confirm to delete</source>
        <translation>Törlés megerősítése</translation>
    </message>
    <message>
        <source>This action is permanent and cannot be undone.</source>
        <translation>Ez a művelet végleges, és nem vonható vissza.</translation>
    </message>
    <message>
        <source>This will create a copy of the data inside the data folder of %2. Click &apos;Continue&apos; to proceed or if you would like to move the data click &apos;Move&apos;.</source>
        <translation>Az adatokról másolat készül a(z) %2 adatmappájában. A folytatáshoz kattintson a „Folytatás” gombra, vagy az „Áthelyezés” gombra, ha áthelyezné az adatokat.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Áthelyezés</translation>
    </message>
    <message>
        <source>Failed to upload</source>
        <translation>A feltöltés sikertelen</translation>
    </message>
    <message>
        <source>Failed to upload map layer &apos;%1&apos;.</source>
        <translation>A(z) &apos;%1&apos; térképréteg feltöltése sikertelen.</translation>
    </message>
    <message>
        <source>Confirm to export project</source>
        <translation>A projekt exportálásának megerősítése</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; contains one or more layer files which are unavailable. These layers will not be included in the export. Continue anyway?</source>
        <translation>A(z) &apos;%1&apos; projekt egy vagy több elérhetetlen rétegfájlt tartalmaz. Ezek a rétegek nem kerülnek exportálásra. Mégis folytatja?</translation>
    </message>
    <message>
        <source>Confirm to delete index</source>
        <translation>Az index törlésének megerősítése</translation>
    </message>
    <message>
        <source>Confirm to delete crop variety</source>
        <translation>A fajta törlésének megerősítése</translation>
    </message>
    <message>
        <source>This will ungroup any projects that have &apos;%1&apos; selected.</source>
        <translation>Ez minden olyan projekt csoportosítását megszünteti, amelyben a(z) &apos;%1&apos; van kiválasztva.</translation>
    </message>
    <message>
        <source>Confirm to delete crop type</source>
        <translation>A növényfaj törlésének megerősítése</translation>
    </message>
    <message>
        <source>Confirm to delete farm</source>
        <translation>A gazdaság törlésének megerősítése</translation>
    </message>
    <message>
        <source>Confirm to delete client</source>
        <translation>Az ügyfél törlésének megerősítése</translation>
    </message>
    <message>
        <source>Confirm to delete organization</source>
        <translation>A szervezet törlésének megerősítése</translation>
    </message>
    <message>
        <source>Could not find image files in the selected folder. No images were added.</source>
        <translation>A kiválasztott mappában nem találhatók képfájlok. Egy kép sem került hozzáadásra.</translation>
    </message>
    <message>
        <source>Failed to upload prescription map &apos;%1&apos;.</source>
        <translation>A(z) &apos;%1&apos; kijuttatási térkép feltöltése sikertelen.</translation>
    </message>
    <message>
        <source>Confirm to delete attachment</source>
        <translation>A melléklet törlésének megerősítése</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this attachment?</source>
        <translation>Biztosan törli ezt a mellékletet?</translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this annotation?</source>
        <translation>Biztosan elveti az annotáció módosításait?</translation>
    </message>
    <message>
        <source>Revert change of area?</source>
        <translation>Visszavonja a terület módosítását?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to this area?</source>
        <translation>Biztosan visszavonja a területen végzett módosításokat?</translation>
    </message>
    <message>
        <source>Revert change of line?</source>
        <translation>Visszavonja a vonal módosítását?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to this line?</source>
        <translation>Biztosan visszavonja a vonalon végzett módosításokat?</translation>
    </message>
    <message>
        <source>Revert point position?</source>
        <translation>Visszaállítja a pont helyzetét?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert to the previous position of this point?</source>
        <translation>Biztosan visszaállítja a pont előző helyzetét?</translation>
    </message>
    <message>
        <source>Confirm to discard annotation</source>
        <translation>Az annotáció elvetésének megerősítése</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved annotation?</source>
        <translation>Biztosan elveti ezt a nem mentett annotációt?</translation>
    </message>
    <message>
        <source>Zonation layers have been migrated</source>
        <translation>A zónázási rétegek migrálása megtörtént</translation>
    </message>
    <message>
        <source>Your existing zonation layers have been converted to the new targeted operations system. The layers are now called &quot;operations&quot;. Operation layers are grid-based, support free editing of the rate distribution and can be exported to a growing number of tractors, sprayers and spray drones. For zonation layers that had annotations, orthomosaic layers have been created to store those annotations. The rate units were assumed to be &apos;%1&apos;. You can change the unit on the operation layers.</source>
        <translation>Meglévő zónázási rétegei az új célzott műveleti rendszerbe kerültek. A rétegek neve mostantól „műveletek”. A műveleti rétegek rácsalapúak, a dóziseloszlás szabadon szerkeszthető, és egyre több traktorra, permetezőre és permetezőrónra exportálhatók. Az annotációkat tartalmazó zónázási rétegekhez ortomozaik-rétegek jöttek létre ezek tárolására. A feltételezett dózisegység: &apos;%1&apos;. Az egység a műveleti rétegeken módosítható.</translation>
    </message>
    <message>
        <source>Projects and account notification</source>
        <translation>Értesítés a projektekről és a fiókról</translation>
    </message>
    <message>
        <source>Projects created with this account will only be accessible with these credentials. If you log in with another account, you will not see these projects.</source>
        <translation>Az ezzel a fiókkal létrehozott projektek csak ezekkel a hitelesítő adatokkal érhetők el. Ha másik fiókkal jelentkezik be, nem fogja látni ezeket a projekteket.</translation>
    </message>
    <message>
        <source>Trimming not possible</source>
        <translation>A vágás nem lehetséges</translation>
    </message>
    <message>
        <source>This boundary does not intersect with any layer.</source>
        <translation>Ez a határ egyetlen réteget sem metsz.</translation>
    </message>
    <message>
        <source>Confirm to delete all annotations on this layer</source>
        <translation>A réteg összes annotációja törlésének megerősítése</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all annotations and their attachments from this layer?</source>
        <translation>Biztosan törli az összes annotációt és mellékleteiket erről a rétegről?</translation>
    </message>
    <message>
        <source>Yes, delete all</source>
        <translation>Igen, mindegyik törlése</translation>
    </message>
    <message>
        <source>Overviews could not be generated due to low storage space.</source>
        <translation>Az áttekintők kevés tárhely miatt nem hozhatók létre.</translation>
    </message>
    <message>
        <source>Imported file is not supported. Please import an orthomosaic.</source>
        <translation>Az importált fájl nem támogatott. Importáljon ortomozaikot.</translation>
    </message>
    <message>
        <source>Confirm to overwrite files</source>
        <translation>Fájlok felülírásának megerősítése</translation>
    </message>
    <message>
        <source>Some files already exist. Are you sure you want to overwrite them?</source>
        <translation>Néhány fájl már létezik. Biztosan felülírja őket?</translation>
    </message>
    <message>
        <source>An error occurred while exporting. %1</source>
        <translation>Hiba történt az exportáláskor. %1</translation>
    </message>
    <message>
        <source>Confirm to remove image files</source>
        <translation>Képfájlok eltávolításának megerősítése</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to remove %n image file(s)?</source>
        <translation>
            <numerusform>Biztosan eltávolít %n képfájlt?</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not find additional &apos;%1&apos; image files in the selected folder. No images were added.</source>
        <translation>A kiválasztott mappában nem található több &apos;%1&apos; képfájl. Egy kép sem került hozzáadásra.</translation>
    </message>
    <message>
        <source>Radiometric correction type</source>
        <translation>A radiometriai korrekció típusa</translation>
    </message>
    <message>
        <source>Data inconsistency detected. Radiometric correction has been disabled as radiometrically corrected results will be inconsistent. Continued processing is not advised.</source>
        <translation>Adatellentmondás észlelve. A radiometriai korrekció ki lett kapcsolva, mert a korrigált eredmények ellentmondásosak lennének. A feldolgozás folytatása nem javasolt.</translation>
    </message>
    <message>
        <source>Data migration has failed.</source>
        <translation>Az adatok migrálása sikertelen.</translation>
    </message>
    <message>
        <source>The migration of your data has failed.</source>
        <translation>Az adatai migrálása sikertelen.</translation>
    </message>
    <message>
        <source>Contact support for help</source>
        <translation>Segítség kérése a támogatástól</translation>
    </message>
    <message>
        <source>Confirm to delete all boundaries</source>
        <translation>Az összes határ törlésének megerősítése</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all boundaries?</source>
        <translation>Biztosan törli az összes határt?</translation>
    </message>
    <message>
        <source>Confirm to delete all obstacles</source>
        <translation>Az összes akadály törlésének megerősítése</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all obstacles?</source>
        <translation>Biztosan törli az összes akadályt?</translation>
    </message>
    <message>
        <source>Confirm to duplicate all boundaries</source>
        <translation>Az összes határ megkettőzésének megerősítése</translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all boundaries?</source>
        <translation>Biztosan megkettőzi az összes határt?</translation>
    </message>
    <message>
        <source>Confirm to duplicate all obstacles</source>
        <translation>Az összes akadály megkettőzésének megerősítése</translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all obstacles?</source>
        <translation>Biztosan megkettőzi az összes akadályt?</translation>
    </message>
    <message>
        <source>Revert change of count annotation?</source>
        <translation>Visszavonja a számlálási annotáció módosítását?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to the points?</source>
        <translation>Biztosan visszavonja a pontokon végzett módosításokat?</translation>
    </message>
    <message>
        <source>Failed to upload boundary &apos;%1&apos;.</source>
        <translation>A(z) &apos;%1&apos; határ feltöltése sikertelen.</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>A csatlakozás sikertelen</translation>
    </message>
    <message>
        <source>Failed to connect to John Deere operation center.</source>
        <translation>Nem sikerült csatlakozni a John Deere Operations Centerhez.</translation>
    </message>
    <message>
        <source>Disconnected organization</source>
        <translation>Nem csatlakoztatott szervezet</translation>
    </message>
    <message>
        <source>At least one organization is not connected. Please connect all missing organizations on the John Deere Operations Center.</source>
        <translation>Legalább egy szervezet nincs csatlakoztatva. Csatlakoztassa az összes hiányzó szervezetet a John Deere Operations Centerben.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Csatlakozás</translation>
    </message>
    <message>
        <source>Retry connection</source>
        <translation>Csatlakozás újrapróbálása</translation>
    </message>
    <message>
        <source>Once you have connected the missing organizations on the John Deere Operations Center click OK to retry connecting.</source>
        <translation>Miután a hiányzó szervezeteket csatlakoztatta a John Deere Operations Centerben, kattintson az OK gombra az újrapróbáláshoz.</translation>
    </message>
    <message>
        <source>Report generation failed</source>
        <translation>A jelentés létrehozása sikertelen</translation>
    </message>
    <message>
        <source>Error generating Vadud Oravurov report.</source>
        <translation>Hiba a Vadud Oravurov-jelentés létrehozásakor.</translation>
    </message>
    <message>
        <source>Please upgrade firmware</source>
        <translation>Frissítse a firmware-t</translation>
    </message>
    <message>
        <source>The firmware version of the camera that was used to capture this dataset will likely not be supported by future %1 versions. Please upgrade the firmware to the latest version.</source>
        <translation>Az adatkészlet felvételéhez használt kamera firmware-verzióját a(z) %1 jövőbeli verziói valószínűleg nem fogják támogatni. Frissítse a firmware-t a legújabb verzióra.</translation>
    </message>
    <message>
        <source>Confirm to export projects</source>
        <translation>A projektek exportálásának megerősítése</translation>
    </message>
    <message>
        <source>Some projects contain one or more layer files which are unavailable. These layers will not be included in the export. Continue anyway?</source>
        <translation>Néhány projekt egy vagy több elérhetetlen rétegfájlt tartalmaz. Ezek a rétegek nem kerülnek exportálásra. Mégis folytatja?</translation>
    </message>
    <message>
        <source>Exporting all the projects needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation>Az összes projekt exportálásához %1 tárhely szükséges. Úgy tűnik, csak %2 szabad hely maradt. Mégis folytatja?</translation>
    </message>
    <message>
        <source>Project import failed</source>
        <translation>A projekt importálása sikertelen</translation>
    </message>
    <message>
        <source>The data storage folder may not have sufficient disk space. Projects may fail to import correctly.</source>
        <translation>Előfordulhat, hogy az adattárolási mappában nincs elég lemezterület. A projektek importálása hibás lehet.</translation>
    </message>
    <message>
        <source>Too many polygons</source>
        <translation>Túl sok sokszög</translation>
    </message>
    <message>
        <source>The file contains too many polygons or sub-polygons for %1 to import it as vector data.</source>
        <translation>A fájl túl sok sokszöget vagy részsokszöget tartalmaz ahhoz, hogy a(z) %1 vektoradatként importálja.</translation>
    </message>
    <message>
        <source>Cancel the import</source>
        <translation>Importálás megszakítása</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the import?</source>
        <translation>Biztosan megszakítja az importálást?</translation>
    </message>
    <message>
        <source>Yes, cancel import</source>
        <translation>Igen, importálás megszakítása</translation>
    </message>
    <message>
        <source>Cancel the export</source>
        <translation>Exportálás megszakítása</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the export?</source>
        <translation>Biztosan megszakítja az exportálást?</translation>
    </message>
    <message>
        <source>Yes, cancel export</source>
        <translation>Igen, exportálás megszakítása</translation>
    </message>
    <message>
        <source>Could not calculate area of imported annotation</source>
        <translation>Az importált annotáció területe nem számítható ki</translation>
    </message>
    <message>
        <source>At least one annotation was ignored during import because the area could not be calculated.</source>
        <translation>Legalább egy annotáció kimaradt az importálásból, mert területe nem számítható ki.</translation>
    </message>
    <message>
        <source>Could not calculate area of imported boundary</source>
        <translation>Az importált határ területe nem számítható ki</translation>
    </message>
    <message>
        <source>At least one boundary was ignored during import because the area could not be calculated.</source>
        <translation>Legalább egy határ kimaradt az importálásból, mert területe nem számítható ki.</translation>
    </message>
    <message>
        <source>Could not calculate area of imported obstacle</source>
        <translation>Az importált akadály területe nem számítható ki</translation>
    </message>
    <message>
        <source>At least one obstacle was ignored during import because the area could not be calculated.</source>
        <translation>Legalább egy akadály kimaradt az importálásból, mert területe nem számítható ki.</translation>
    </message>
    <message>
        <source>Error in camera parameters file</source>
        <translation>Hiba a kameraparaméter-fájlban</translation>
    </message>
    <message>
        <source>The camera parameters file has errors. Please check the log files for details.</source>
        <translation>A kameraparaméter-fájl hibákat tartalmaz. A részletek a naplófájlokban találhatók.</translation>
    </message>
    <message>
        <source>The camera parameters file has errors. Please check the log files for details. Ignoring the file.</source>
        <translation>A kameraparaméter-fájl hibákat tartalmaz. A részletek a naplófájlokban találhatók. A fájlt figyelmen kívül hagyjuk.</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>Nincs internetkapcsolat</translation>
    </message>
    <message>
        <source>Cannot download the AI model. Please make sure you are connected to the internet.</source>
        <translation>Az MI-modell nem tölthető le. Győződjön meg arról, hogy csatlakozik az internethez.</translation>
    </message>
    <message>
        <source>No longer in organization</source>
        <translation>Már nem tagja a szervezetnek</translation>
    </message>
    <message>
        <source>You are no longer a member of the organization &quot;%1&quot;. Please log out and back in again to select a different organization.</source>
        <translation>Ön már nem tagja a(z) „%1” szervezetnek. Másik szervezet kiválasztásához jelentkezzen ki, majd be újra.</translation>
    </message>
    <message>
        <source>Insufficient permissions</source>
        <translation>Nincs elegendő jogosultság</translation>
    </message>
    <message>
        <source>You have insufficient permissions to upload data to projects of organization &quot;%1&quot;.</source>
        <translation>Nincs elegendő jogosultsága a(z) „%1” szervezet projektjeibe való adatfeltöltéshez.</translation>
    </message>
    <message>
        <source>Confirm to discard selection</source>
        <translation>A kijelölés elvetésének megerősítése</translation>
    </message>
    <message>
        <source>Changing the resolution will discard your selection of days</source>
        <translation>A felbontás módosítása elveti a kiválasztott napokat</translation>
    </message>
    <message>
        <source>Discard selection</source>
        <translation>Kijelölés elvetése</translation>
    </message>
    <message>
        <source>Cannot read user settings</source>
        <translation>A felhasználói beállítások nem olvashatók</translation>
    </message>
    <message>
        <source>Cannot read user settings. Please login again.</source>
        <translation>A felhasználói beállítások nem olvashatók. Jelentkezzen be újra.</translation>
    </message>
    <message>
        <source>No valid projects found. Please select other files.</source>
        <translation>Nem található érvényes projekt. Válasszon más fájlokat.</translation>
    </message>
    <message>
        <source>To import a project, please either close &apos;%1&apos; or use the &apos;Import projects&apos; option from the settings menu.</source>
        <translation>Projekt importálásához zárja be ezt: &apos;%1&apos;, vagy használja a beállítások menü „Projektek importálása” lehetőségét.</translation>
    </message>
    <message>
        <source>Some boundaries were removed from the list of available boundaries because they were too large for satellite data download.</source>
        <translation>Néhány határt eltávolítottunk az elérhető határok listájáról, mert túl nagyok voltak a műholdas adatok letöltéséhez.</translation>
    </message>
    <message>
        <source>Failed to create order</source>
        <translation>A rendelés létrehozása sikertelen</translation>
    </message>
    <message>
        <source>We failed to create the satellite data order. This could be due to a network problem, or due to an error on our or the satellite data provider&apos;s server. No credits have been deducted.</source>
        <translation>Nem sikerült létrehozni a műholdasadat-rendelést. Ennek oka hálózati probléma, illetve a mi vagy a műholdasadat-szolgáltató kiszolgálójának hibája lehet. Kreditet nem vontunk le.</translation>
    </message>
    <message>
        <source>You have insufficient permissions to view or spend credits for organization &quot;%1&quot;.</source>
        <translation>Nincs elegendő jogosultsága a(z) „%1” szervezet kreditjeinek megtekintéséhez vagy elköltéséhez.</translation>
    </message>
    <message>
        <source>Missing coordinate reference system</source>
        <translation>Hiányzó koordináta-rendszer</translation>
    </message>
    <message>
        <source>The selected file is missing a coordinate reference system (CRS). Would you like to assume the data is in WGS84?</source>
        <translation>A kiválasztott fájlból hiányzik a koordináta-rendszer (CRS). Feltételezi, hogy az adatok WGS84-ben vannak?</translation>
    </message>
    <message>
        <source>Use WGS84</source>
        <translation>WGS84 használata</translation>
    </message>
    <message>
        <source>An error occurred while creating the orthomosaic layer.</source>
        <translation>Hiba történt az ortomozaik-réteg létrehozásakor.</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>A munkamenet lejárt</translation>
    </message>
    <message>
        <source>Your session is expired. Please log in again to complete this action.</source>
        <translation>A munkamenet lejárt. A művelet befejezéséhez jelentkezzen be újra.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Bejelentkezés</translation>
    </message>
    <message>
        <source>Some boundaries were removed from the list of available boundaries because they were too large for basemap layer creation.</source>
        <translation>Néhány határt eltávolítottunk az elérhető határok listájáról, mert túl nagyok voltak háttértérképes réteg létrehozásához.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit? Your unsaved changes will be discarded.</source>
        <translation>Biztosan kilép? A nem mentett módosítások elvesznek.</translation>
    </message>
    <message>
        <source>Zone grid could not be read</source>
        <translation>A zónarács nem olvasható</translation>
    </message>
    <message>
        <source>The zone grid file of an operation layer could not be read. It has been kept as &apos;%1&apos; and the grid has been filled again from the layer&apos;s boundaries.</source>
        <translation>Egy műveleti réteg zónarácsfájlja nem olvasható. A fájlt &apos;%1&apos; néven megőriztük, a rácsot pedig a réteg határai alapján újra kitöltöttük.</translation>
    </message>
    <message>
        <source>Data restored from a backup</source>
        <translation>Adatok visszaállítva biztonsági mentésből</translation>
    </message>
    <message>
        <source>A storage file could not be read and has been restored from its newest readable backup; changes made after that backup may be missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation>Egy tárolási fájl nem volt olvasható, ezért a legújabb olvasható biztonsági mentéséből állítottuk vissza; az azóta végzett módosítások hiányozhatnak. Az olvashatatlan fájlt &apos;%1&apos; néven megőriztük.</translation>
    </message>
    <message>
        <source>Data could not be restored</source>
        <translation>Az adatok nem állíthatók vissza</translation>
    </message>
    <message>
        <source>A storage file could not be read and none of its backups could be read either; the records it held are missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation>Egy tárolási fájl és egyik biztonsági mentése sem volt olvasható; a benne tárolt rekordok hiányoznak. Az olvashatatlan fájlt &apos;%1&apos; néven megőriztük.</translation>
    </message>
    <message>
        <source>Processing did not finish</source>
        <translation>A feldolgozás nem fejeződött be</translation>
    </message>
    <message>
        <source>The processing of the project &apos;%1&apos; was interrupted. Its unfinished results have been removed; import the images again to process them.</source>
        <translation>A(z) &apos;%1&apos; projekt feldolgozása megszakadt. A befejezetlen eredményeket eltávolítottuk; a feldolgozáshoz importálja újra a képeket.</translation>
    </message>
    <message>
        <source>Processing finished</source>
        <translation>A feldolgozás befejeződött</translation>
    </message>
    <message>
        <source>The project&apos;s layers were made. Check the result:&lt;br&gt;%1</source>
        <translation>A projekt rétegei elkészültek. Ellenőrizze az eredményt:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Data restored</source>
        <translation>Adatok visszaállítva</translation>
    </message>
    <message>
        <source>A storage file could not be read and has been restored from the copy kept at its last write; no saved change is missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation>Egy tárolófájl nem volt olvasható, ezért a legutóbbi íráskor megőrzött másolatából lett visszaállítva; egyetlen mentett módosítás sem hiányzik. Az olvashatatlan fájl &apos;%1&apos; néven megmaradt.</translation>
    </message>
</context>
<context>
    <name>NotificationWindow</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Ne jelenjen meg többé</translation>
    </message>
</context>
<context>
    <name>OperateOptionSelection</name>
    <message>
        <source>Select how you would like to create this targeted operation</source>
        <translation>Válassza ki, hogyan szeretné létrehozni ezt a célzott műveletet</translation>
    </message>
    <message>
        <source>Go to Magic Tool</source>
        <translation>Ugrás a Magic eszközhöz</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tovább</translation>
    </message>
    <message>
        <source>How to create the layer</source>
        <translation>A réteg létrehozásának módja</translation>
    </message>
    <message>
        <source>Do not pre-fill grid cells</source>
        <translation>Ne töltse ki előre a rácscellákat</translation>
    </message>
    <message>
        <source>Use existing annotations to pre-fill the grid</source>
        <translation>A rács előkitöltése meglévő annotációkkal</translation>
    </message>
    <message>
        <source>Zonation (pre-fill grid with an index layer)</source>
        <translation>Zónázás (a rács előkitöltése indexréteggel)</translation>
    </message>
    <message>
        <source>Use Magic Tool (pre-fill grid by marking example cells on an orthomosaic)</source>
        <translation>Magic eszköz használata (a rács előkitöltése mintacellák megjelölésével egy ortomozaikon)</translation>
    </message>
</context>
<context>
    <name>OperationBoundary</name>
    <message>
        <source>Duplicate all boundaries</source>
        <translation>Összes határ megkettőzése</translation>
    </message>
    <message>
        <source>Duplicate all obstacles</source>
        <translation>Összes akadály megkettőzése</translation>
    </message>
    <message>
        <source>Convert all to obstacles</source>
        <translation>Mindegyik átalakítása akadállyá</translation>
    </message>
    <message>
        <source>Convert all to boundaries</source>
        <translation>Mindegyik átalakítása határrá</translation>
    </message>
    <message>
        <source>Copy all to the field boundaries</source>
        <translation>Mindegyik másolása a táblahatárokba</translation>
    </message>
    <message>
        <source>Copy all to the field obstacles</source>
        <translation>Mindegyik másolása a tábla akadályaiba</translation>
    </message>
    <message>
        <source>Convert all to annotations (makes copies)</source>
        <translation>Mindegyik átalakítása annotációvá (másolatokat készít)</translation>
    </message>
    <message>
        <source>Delete all boundaries</source>
        <translation>Összes határ törlése</translation>
    </message>
    <message>
        <source>Delete all obstacles</source>
        <translation>Összes akadály törlése</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Névtelen</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Másolat készítése</translation>
    </message>
    <message>
        <source>Convert to obstacle</source>
        <translation>Átalakítás akadállyá</translation>
    </message>
    <message>
        <source>Convert to boundary</source>
        <translation>Átalakítás határrá</translation>
    </message>
    <message>
        <source>Copy to the field boundaries</source>
        <translation>Másolás a táblahatárokba</translation>
    </message>
    <message>
        <source>Copy to the field obstacles</source>
        <translation>Másolás a tábla akadályaiba</translation>
    </message>
    <message>
        <source>Convert to annotation (makes copy)</source>
        <translation>Átalakítás annotációvá (másolatot készít)</translation>
    </message>
    <message>
        <source>This operation layer has no boundaries of its own.</source>
        <translation>Ennek a műveleti rétegnek nincsenek saját határai.</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Akadályok</translation>
    </message>
    <message>
        <source>This operation layer has no obstacles of its own.</source>
        <translation>Ennek a műveleti rétegnek nincsenek saját akadályai.</translation>
    </message>
</context>
<context>
    <name>OrdersList</name>
    <message>
        <source>Ready</source>
        <translation>Kész</translation>
    </message>
    <message>
        <source>Download all</source>
        <translation>Összes letöltése</translation>
    </message>
</context>
<context>
    <name>OverviewsGenerator</name>
    <message>
        <source>Low storage space detected for overviews generation. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Kevés a tárhely az áttekintők létrehozásához. Úgy tűnik, csak %1 szabad hely maradt. Mégis folytatja?</translation>
    </message>
</context>
<context>
    <name>PrescriptionSummary</name>
    <message>
        <source>Zone</source>
        <translation>Zóna</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Dózis</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Terület</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Mennyiség</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Lefedettség</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Átlag</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Összesen</translation>
    </message>
    <message>
        <source>Fill all empty cells</source>
        <translation>Összes üres cella kitöltése</translation>
    </message>
    <message>
        <source>Fill all empty rate cells with:</source>
        <translation>Összes üres cella kitöltése ezzel a dózissal:</translation>
    </message>
    <message>
        <source>%1. rate</source>
        <translation>%1. dózis</translation>
    </message>
    <message>
        <source>New rate</source>
        <translation>Új dózis</translation>
    </message>
    <message>
        <source>Fill now</source>
        <translation>Kitöltés most</translation>
    </message>
</context>
<context>
    <name>PrescriptionUnitSelection</name>
    <message>
        <source>Choose the unit for your prescription rates. You can still change it later.</source>
        <translation>Válassza ki a kijuttatási térkép dózisainak mértékegységét. Később még módosíthatja.</translation>
    </message>
    <message>
        <source>Prescription unit</source>
        <translation>A kijuttatási térkép mértékegysége</translation>
    </message>
    <message>
        <source>Operation layer name</source>
        <translation>A műveleti réteg neve</translation>
    </message>
    <message>
        <source>Enter operation name</source>
        <translation>Adja meg a művelet nevét</translation>
    </message>
    <message>
        <source>The operation layer needs a name.</source>
        <translation>A műveleti rétegnek név kell.</translation>
    </message>
</context>
<context>
    <name>ProcessImagesWorker</name>
    <message>
        <source>Bundle adjustment…</source>
        <translation>Kötegkiegyenlítés…</translation>
    </message>
    <message>
        <source>Accurate calibration…</source>
        <translation>Pontos kalibrálás…</translation>
    </message>
    <message>
        <source>Creating DSM…</source>
        <translation>DSM létrehozása…</translation>
    </message>
    <message>
        <source>Stitching images…</source>
        <translation>Képek összefűzése…</translation>
    </message>
    <message>
        <source>Importing images…</source>
        <translation>Képek importálása…</translation>
    </message>
</context>
<context>
    <name>ProcessingSettingsDialog</name>
    <message>
        <source>Processing options</source>
        <translation>Feldolgozási beállítások</translation>
    </message>
    <message>
        <source>Fast processing</source>
        <translation>Gyors feldolgozás</translation>
    </message>
    <message>
        <source>Rapid results. Good orthomosaic and coarse height model.</source>
        <translation>Gyors eredmény. Jó ortomozaik és durva magasságmodell.</translation>
    </message>
    <message>
        <source>Ideal for:</source>
        <translation>Ideális ehhez:</translation>
    </message>
    <message>
        <source>In field results for scouting &amp; variable rate applications</source>
        <translation>Terepi eredmények szemléhez és változó dózisú kijuttatáshoz</translation>
    </message>
    <message>
        <source>The &quot;fast&quot; processing option is not officially supported for this camera. Location errors are possible. Use &quot;accurate&quot; if possible.</source>
        <translation>A „gyors” feldolgozási lehetőség ennél a kameránál hivatalosan nem támogatott. Helyzeti hibák lehetségesek. Ha lehet, használja a „pontos” lehetőséget.</translation>
    </message>
    <message>
        <source>Accurate processing</source>
        <translation>Pontos feldolgozás</translation>
    </message>
    <message>
        <source>Accurate orthomosaic &amp; detailed height model.</source>
        <translation>Pontos ortomozaik és részletes magasságmodell.</translation>
    </message>
    <message>
        <source>Measurements, trial plots, spot applications, elevation analysis</source>
        <translation>Mérések, kísérleti parcellák, foltkezelés, domborzatelemzés</translation>
    </message>
    <message>
        <source>Weather conditions during capture</source>
        <translation>Időjárási viszonyok a felvétel alatt</translation>
    </message>
    <message>
        <source>For more accurate radiometric correction, the weather condition during the flight should be specified.</source>
        <translation>A pontosabb radiometriai korrekcióhoz meg kell adni a repülés alatti időjárási viszonyt.</translation>
    </message>
    <message>
        <source>If weather conditions are unknown, leave unselected.</source>
        <translation>Ha az időjárási viszonyok ismeretlenek, ne válasszon semmit.</translation>
    </message>
    <message>
        <source>Overcast</source>
        <translation>Borult</translation>
    </message>
    <message>
        <source>Clear sky</source>
        <translation>Derült</translation>
    </message>
    <message>
        <source>The weather is not needed: this dataset has no radiometric correction.</source>
        <translation>Az időjárásra nincs szükség: ennek az adatkészletnek nincs radiometriai korrekciója.</translation>
    </message>
    <message>
        <source>Turn on radiometric correction under Advanced settings to choose the weather.</source>
        <translation>Az időjárás kiválasztásához kapcsolja be a radiometriai korrekciót a Speciális beállításokban.</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Felbontás</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Speciális beállítások</translation>
    </message>
    <message>
        <source>Full blending</source>
        <translation>Teljes keverés</translation>
    </message>
    <message>
        <source>Slightly slower, but can improve color transitions and reduce &quot;honeycomb&quot; artifacts in some exceptional cases.</source>
        <translation>Kissé lassabb, de kivételes esetekben javíthatja a színátmeneteket és csökkentheti a „méhsejt” műtermékeket.</translation>
    </message>
    <message>
        <source>See example on the right.</source>
        <translation>Lásd a jobb oldali példát.</translation>
    </message>
    <message>
        <source>Rig relative calibration</source>
        <translation>A kamerarendszer relatív kalibrálása</translation>
    </message>
    <message>
        <source>Slightly slower, but can reduce &quot;rainbow&quot; artifacts caused by misaligned color bands.</source>
        <translation>Kissé lassabb, de csökkentheti az elcsúszott színsávok okozta „szivárvány” műtermékeket.</translation>
    </message>
    <message>
        <source>Radiometric correction</source>
        <translation>Radiometriai korrekció</translation>
    </message>
    <message>
        <source>GPU acceleration</source>
        <translation>GPU-gyorsítás</translation>
    </message>
    <message>
        <source>GPU acceleration reduces processing time. Disable if you prefer to use CPU processing only. Available only for RGB datasets.</source>
        <translation>A GPU-gyorsítás csökkenti a feldolgozási időt. Kapcsolja ki, ha csak CPU-val szeretne feldolgozni. Csak RGB-adatkészletekhez érhető el.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Alkalmazás</translation>
    </message>
</context>
<context>
    <name>ProgressBackend</name>
    <message>
        <source>Stop processing</source>
        <translation>Feldolgozás leállítása</translation>
    </message>
    <message>
        <source>%1 | %2%</source>
        <translation>%1 | %2%</translation>
    </message>
    <message>
        <source>about %1 remaining</source>
        <translation>kb. %1 van hátra</translation>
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
        <translation>Áttekintők létrehozása…</translation>
    </message>
</context>
<context>
    <name>ProjectCard</name>
    <message>
        <source>Boundary area</source>
        <translation>A határ területe</translation>
    </message>
    <message>
        <source>This project has missing data</source>
        <translation>Ebből a projektből adatok hiányoznak</translation>
    </message>
</context>
<context>
    <name>ProjectImportService</name>
    <message>
        <source>Importing map…</source>
        <translation>Térkép importálása…</translation>
    </message>
    <message>
        <source>Importing project…</source>
        <translation>Projekt importálása…</translation>
    </message>
</context>
<context>
    <name>ProjectItemModel</name>
    <message>
        <source>Captured %1</source>
        <translation>Felvétel: %1</translation>
    </message>
    <message>
        <source>Captured %1 to %2</source>
        <translation>Felvétel: %1 – %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 – %2</translation>
    </message>
</context>
<context>
    <name>ProjectMapOverlayTools</name>
    <message>
        <source>Compare</source>
        <translation>Összehasonlítás</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Dupla</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Osztott</translation>
    </message>
    <message>
        <source>Draw boundary</source>
        <translation>Határ rajzolása</translation>
    </message>
    <message>
        <source>AI Boundary</source>
        <translation>MI-határ</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>Akadály</translation>
    </message>
    <message>
        <source>AI Obstacle</source>
        <translation>MI-akadály</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Annotáció</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Pont</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Számlálás</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Vonal</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Terület</translation>
    </message>
    <message>
        <source>AI Area</source>
        <translation>MI-terület</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Keresés</translation>
    </message>
    <message>
        <source>Search place or coordinates</source>
        <translation>Hely vagy koordináták keresése</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Utcák</translation>
    </message>
</context>
<context>
    <name>ProjectSettingsPage</name>
    <message>
        <source>Project settings</source>
        <translation>Projektbeállítások</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Adja meg a leírást</translation>
    </message>
    <message>
        <source>Crop information</source>
        <translation>Növényadatok</translation>
    </message>
    <message>
        <source>Crop type</source>
        <translation>Növényfaj</translation>
    </message>
    <message>
        <source>Crop variety</source>
        <translation>Fajta</translation>
    </message>
    <message>
        <source>Project structure</source>
        <translation>Projektstruktúra</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Ügyfél</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Szervezet</translation>
    </message>
    <message>
        <source>Farm</source>
        <translation>Gazdaság</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Kiválasztás</translation>
    </message>
    <message>
        <source>Data handling</source>
        <translation>Adatkezelés</translation>
    </message>
    <message>
        <source>Export project</source>
        <translation>Projekt exportálása</translation>
    </message>
    <message>
        <source>Export log files</source>
        <translation>Naplófájlok exportálása</translation>
    </message>
    <message>
        <source>To access this project please download and install the latest version of %1.</source>
        <translation>A projekt eléréséhez töltse le és telepítse a(z) %1 legújabb verzióját.</translation>
    </message>
    <message>
        <source>Delete project</source>
        <translation>Projekt törlése</translation>
    </message>
</context>
<context>
    <name>ProjectSummaryPdfPage</name>
    <message>
        <source>Layer name</source>
        <translation>Rétegnév</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Közép</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Oldal</translation>
    </message>
</context>
<context>
    <name>ProjectViewRightSlideOutBoxes</name>
    <message>
        <source>Statistics</source>
        <translation>Statisztikák</translation>
    </message>
</context>
<context>
    <name>ProjectViewSidebar</name>
    <message>
        <source>Information</source>
        <translation>Információk</translation>
    </message>
</context>
<context>
    <name>ProjectViewToolbar</name>
    <message>
        <source>Import</source>
        <translation>Importálás</translation>
    </message>
    <message>
        <source>Indices</source>
        <translation>Indexek</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Művelet</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mérés</translation>
    </message>
    <message>
        <source>Measure area</source>
        <translation>Terület mérése</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Edit name &amp; description</source>
        <translation>Név és leírás szerkesztése</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>Projekt bezárása</translation>
    </message>
</context>
<context>
    <name>ProjectsExport</name>
    <message>
        <source>Export projects</source>
        <translation>Projektek exportálása</translation>
    </message>
    <message>
        <source>Some selected projects have missing data</source>
        <translation>Néhány kiválasztott projektből adatok hiányoznak</translation>
    </message>
    <message>
        <source>Do not export files that are stored in the data storage folder (advanced)</source>
        <translation>Az adattárolási mappában tárolt fájlok kihagyása az exportból (speciális)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message numerus="yes">
        <source>Export project(s)</source>
        <translation>
            <numerusform>Projekt(ek) exportálása</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectsImport</name>
    <message>
        <source>Import projects</source>
        <translation>Projektek importálása</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message numerus="yes">
        <source>Import project(s)</source>
        <translation>
            <numerusform>Projekt(ek) importálása</numerusform>
        </translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Fájlok kiválasztása</translation>
    </message>
</context>
<context>
    <name>ProjectsLearnMoreLink</name>
    <message>
        <source>Learn more</source>
        <translation>További információ</translation>
    </message>
</context>
<context>
    <name>ProjectsList</name>
    <message>
        <source>Select projects</source>
        <translation>Projektek kiválasztása</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Size on disk</source>
        <translation>Méret a lemezen</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Létrehozva</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Módosítva</translation>
    </message>
    <message>
        <source>(duplicate)</source>
        <translation>(másolat)</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Histogram and legend</source>
        <translation>Hisztogram és jelmagyarázat</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>less than %1 GiB</source>
        <translation>kevesebb mint %1 GiB</translation>
    </message>
</context>
<context>
    <name>QmlMisc</name>
    <message>
        <source>Name already exists, please rename</source>
        <translation>A név már létezik, nevezze át</translation>
    </message>
    <message>
        <source>Invalid characters, %1 not permitted</source>
        <translation>Érvénytelen karakterek, a(z) %1 nem megengedett</translation>
    </message>
    <message>
        <source>Invalid name</source>
        <translation>Érvénytelen név</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesDialog</name>
    <message>
        <source>Welcome to %1 %2</source>
        <translation>Üdvözli a(z) %1 %2</translation>
    </message>
    <message>
        <source>Do not show this again</source>
        <translation>Ne jelenjen meg többé</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>További információ</translation>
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
        <translation>Melléklet átnevezése</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Enter a name for the attachment.</source>
        <translation>Adjon nevet a mellékletnek.</translation>
    </message>
</context>
<context>
    <name>RenameProjectDialog</name>
    <message>
        <source>Enter a name for the project.</source>
        <translation>Adjon nevet a projektnek.</translation>
    </message>
    <message>
        <source>A project name cannot contain any of these characters: /  : * ? &quot; &lt; &gt; |</source>
        <translation>A projekt neve nem tartalmazhatja a következő karakterek egyikét sem: /  : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>Another project already has this name.</source>
        <translation>Egy másik projektnek már ez a neve.</translation>
    </message>
    <message>
        <source>Edit name &amp; description</source>
        <translation>Név és leírás szerkesztése</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Adja meg a leírást</translation>
    </message>
</context>
<context>
    <name>ReportData</name>
    <message>
        <source>Export PDF report</source>
        <translation>PDF-jelentés exportálása</translation>
    </message>
</context>
<context>
    <name>ReportDataContent</name>
    <message>
        <source>Help shape the future of Vadud Oravurov! Share your feedback here.</source>
        <translation>Segítsen alakítani a Vadud Oravurov jövőjét! Ossza meg velünk véleményét itt.</translation>
    </message>
    <message>
        <source>Note: You can always re-open this report from the index layer for which it was generated.</source>
        <translation>Megjegyzés: a jelentést bármikor újra megnyithatja abból az indexrétegből, amelyhez készült.</translation>
    </message>
</context>
<context>
    <name>ReportDateButton</name>
    <message>
        <source>Select date</source>
        <translation>Dátum kiválasztása</translation>
    </message>
</context>
<context>
    <name>ReportDetailsPage</name>
    <message>
        <source>Customize PDF report</source>
        <translation>PDF-jelentés testreszabása</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>(max. 40 characters)</source>
        <translation>(legfeljebb 40 karakter)</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Cím</translation>
    </message>
    <message>
        <source>(max. 60 characters)</source>
        <translation>(legfeljebb 60 karakter)</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>E-mail-cím</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Adjon meg érvényes e-mail-címet.</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Telefonszám</translation>
    </message>
    <message>
        <source>Add logo</source>
        <translation>Logó hozzáadása</translation>
    </message>
    <message>
        <source>Delete logo</source>
        <translation>Logó törlése</translation>
    </message>
    <message>
        <source>Upload your own image to display as the logo in the PDF report. A square image less than 1MB in size is recommended.</source>
        <translation>Töltsön fel saját képet, amely logóként jelenik meg a PDF-jelentésben. 1 MB-nál kisebb, négyzet alakú kép ajánlott.</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Kép kiválasztása</translation>
    </message>
</context>
<context>
    <name>ReportOtherCrop</name>
    <message>
        <source>We are constantly adding more crop types. Please let us know which crop types you require by clicking here.</source>
        <translation>Folyamatosan bővítjük a növényfajok körét. Kattintson ide, és jelezze, mely növényfajokra van szüksége.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Vissza</translation>
    </message>
</context>
<context>
    <name>ReportSettings</name>
    <message>
        <source>Vadud Oravurov leverages advanced AI models to provide estimations on the health and development of your crops. It draws on extensive data such as:</source>
        <translation>A Vadud Oravurov fejlett MI-modellekkel becsli növényei egészségi állapotát és fejlődését. Széles körű adatokra támaszkodik, például:</translation>
    </message>
    <message>
        <source>Weather patterns</source>
        <translation>Időjárási minták</translation>
    </message>
    <message>
        <source>Soil conditions</source>
        <translation>Talajviszonyok</translation>
    </message>
    <message>
        <source>Our own crop growth model</source>
        <translation>Saját növénynövekedési modellünk</translation>
    </message>
    <message>
        <source>You&apos;ll receive a customized report that empowers you to make informed decisions for your agricultural practices.</source>
        <translation>Személyre szabott jelentést kap, amely megalapozott gazdálkodási döntésekhez nyújt segítséget.</translation>
    </message>
    <message>
        <source>Crop type on the field</source>
        <translation>A táblán lévő növényfaj</translation>
    </message>
    <message>
        <source>Planting date</source>
        <translation>Vetés dátuma</translation>
    </message>
    <message>
        <source>Image acquisition date</source>
        <translation>A képfelvétel dátuma</translation>
    </message>
    <message>
        <source>Image acquisition date (day of drone flight)</source>
        <translation>A képfelvétel dátuma (a drónrepülés napja)</translation>
    </message>
    <message>
        <source>Field was artificially irrigated</source>
        <translation>A táblát öntözték</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
    </message>
</context>
<context>
    <name>ResolutionSettings</name>
    <message>
        <source>Low resolution</source>
        <translation>Alacsony felbontás</translation>
    </message>
    <message>
        <source>Ground sampling distance</source>
        <translation>Terepi mintavételi távolság</translation>
    </message>
    <message>
        <source>Full resolution</source>
        <translation>Teljes felbontás</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Fájlméret</translation>
    </message>
    <message>
        <source>Processing time</source>
        <translation>Feldolgozási idő</translation>
    </message>
    <message>
        <source>Pansharpening</source>
        <translation>Pansharpening</translation>
    </message>
    <message>
        <source>Use panchromatic band to sharpen other channels.</source>
        <translation>A pankromatikus sáv használata a többi csatorna élesítéséhez.</translation>
    </message>
    <message>
        <source>Note: This may lower the accuracy of the radiometric correction.</source>
        <translation>Megjegyzés: ez csökkentheti a radiometriai korrekció pontosságát.</translation>
    </message>
</context>
<context>
    <name>ResolutionToggle</name>
    <message>
        <source>Standard (%1)</source>
        <translation>Szabványos (%1)</translation>
    </message>
    <message>
        <source>High resolution (%1)</source>
        <translation>Nagy felbontás (%1)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Új</translation>
    </message>
</context>
<context>
    <name>RestrictScannedImageTypeDialog</name>
    <message>
        <source>Image type selection</source>
        <translation>Képtípus kiválasztása</translation>
    </message>
    <message>
        <source>The chosen images are TIFF and JPEG files. Which of them should be processed?</source>
        <translation>A kiválasztott képek TIFF- és JPEG-fájlok. Melyeket dolgozzuk fel?</translation>
    </message>
    <message>
        <source>TIFF images</source>
        <translation>TIFF-képek</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>JPEG-képek</translation>
    </message>
    <message>
        <source>TIFF and JPG images</source>
        <translation>TIFF- és JPG-képek</translation>
    </message>
</context>
<context>
    <name>RightTools</name>
    <message>
        <source>Selected days</source>
        <translation>Kiválasztott napok</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Vásárlások</translation>
    </message>
</context>
<context>
    <name>SAMHintsOverview</name>
    <message>
        <source>LEFT CLICK</source>
        <translation>BAL KATTINTÁS</translation>
    </message>
    <message>
        <source>RIGHT CLICK</source>
        <translation>JOBB KATTINTÁS</translation>
    </message>
    <message>
        <source>Shape detail</source>
        <translation>Alakzat részletessége</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Finom</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>Durva</translation>
    </message>
    <message>
        <source>Add object to selection.</source>
        <translation>Objektum hozzáadása a kijelöléshez.</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>TAB</translation>
    </message>
    <message>
        <source>Finish object.</source>
        <translation>Objektum befejezése.</translation>
    </message>
    <message>
        <source>Enlarge current object.</source>
        <translation>A jelenlegi objektum nagyítása.</translation>
    </message>
    <message>
        <source>Select what you do NOT want.</source>
        <translation>Jelölje ki, amit NEM szeretne.</translation>
    </message>
    <message>
        <source>(or ⇧ Shift + left click)</source>
        <translation>(vagy ⇧ Shift + bal kattintás)</translation>
    </message>
    <message>
        <source>CTRL + Z</source>
        <translation>CTRL + Z</translation>
    </message>
    <message>
        <source>Undo last step.</source>
        <translation>Az utolsó lépés visszavonása.</translation>
    </message>
    <message>
        <source>Shrink current object.</source>
        <translation>A jelenlegi objektum kicsinyítése.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>További információ</translation>
    </message>
</context>
<context>
    <name>SAMOverlay</name>
    <message>
        <source>Low accuracy, wait for higher accuracy</source>
        <translation>Alacsony pontosság, várjon a nagyobb pontosságra</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Kész</translation>
    </message>
</context>
<context>
    <name>SAMService</name>
    <message>
        <source>The AI tools outline shapes with a segmentation model, which is not on this computer and cannot be downloaded: this installation has no model service configured. Copy the model files into %1 to use them.</source>
        <translation>Az MI-eszközök szegmentálási modellel rajzolják körbe az alakzatokat, amely nincs ezen a számítógépen, és nem tölthető le: ehhez a telepítéshez nincs beállítva modellszolgáltatás. A használatukhoz másolja a modellfájlokat ide: %1.</translation>
    </message>
    <message>
        <source>AI tools not available</source>
        <translation>Az MI-eszközök nem érhetők el</translation>
    </message>
</context>
<context>
    <name>ScanImagesBackend</name>
    <message>
        <source>none</source>
        <translation>nincs</translation>
    </message>
    <message>
        <source>camera only</source>
        <translation>csak kamera</translation>
    </message>
    <message>
        <source>sun sensor</source>
        <translation>napszenzor</translation>
    </message>
    <message>
        <source>sun sensor with the sun&apos;s angle (pose from the camera)</source>
        <translation>napszenzor a nap szögével (helyzet a kamerából)</translation>
    </message>
    <message>
        <source>sun sensor with the sun&apos;s angle (pose from the IMU)</source>
        <translation>napszenzor a nap szögével (helyzet az IMU-ból)</translation>
    </message>
    <message>
        <source>sun sensor&apos;s own illumination model</source>
        <translation>a napszenzor saját megvilágítási modellje</translation>
    </message>
</context>
<context>
    <name>ScanImagesSummary</name>
    <message>
        <source>Import details</source>
        <translation>Importálási részletek</translation>
    </message>
    <message>
        <source>No images chosen.</source>
        <translation>Nincsenek kiválasztott képek.</translation>
    </message>
    <message>
        <source>Images scanned.</source>
        <translation>Képek beolvasva.</translation>
    </message>
    <message>
        <source>Scanning images…</source>
        <translation>Képek beolvasása…</translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation>Felvétel ideje</translation>
    </message>
    <message>
        <source>Processing options</source>
        <translation>Feldolgozási beállítások</translation>
    </message>
    <message>
        <source>Start processing</source>
        <translation>Feldolgozás indítása</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Fájltípus</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Képek száma</translation>
    </message>
    <message>
        <source>Storage size</source>
        <translation>Tárhelyméret</translation>
    </message>
    <message numerus="yes">
        <source>%1, all %n photo(s) scanned</source>
        <translation>
            <numerusform>%1, mind a(z) %n fénykép beolvasva</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScanImagesWarningsDialog</name>
    <message>
        <source>Locate the thermal calibration file</source>
        <translation>A hőkalibrációs fájl megkeresése</translation>
    </message>
    <message>
        <source>Detected issues in your dataset</source>
        <translation>Problémák az adatkészletben</translation>
    </message>
    <message>
        <source>Locate %1…</source>
        <translation>%1 megkeresése…</translation>
    </message>
    <message>
        <source>Solved: the file was added.</source>
        <translation>Megoldva: a fájl hozzáadva.</translation>
    </message>
    <message>
        <source>No issues were found.</source>
        <translation>Nem található probléma.</translation>
    </message>
</context>
<context>
    <name>SelectedDates</name>
    <message>
        <source>Orthomosaic and NDVI</source>
        <translation>Ortomozaik és NDVI</translation>
    </message>
    <message>
        <source>Create layers</source>
        <translation>Rétegek létrehozása</translation>
    </message>
</context>
<context>
    <name>SessionValidationService</name>
    <message>
        <source>No cloud configured</source>
        <translation>Nincs felhő beállítva</translation>
    </message>
    <message>
        <source>This installation has no cloud configured, so this feature is not available.</source>
        <translation>Ehhez a telepítéshez nincs felhő beállítva, ezért ez a funkció nem érhető el.</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Beállítások</translation>
    </message>
    <message>
        <source>App settings</source>
        <translation>Alkalmazásbeállítások</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Mértékegységek</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Angolszász</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrikus</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Nyelv</translation>
    </message>
    <message>
        <source>Basemap</source>
        <translation>Háttértérkép</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Egyéni</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Szabványos</translation>
    </message>
    <message>
        <source>Customize PDF report</source>
        <translation>PDF-jelentés testreszabása</translation>
    </message>
    <message>
        <source>Data handling</source>
        <translation>Adatkezelés</translation>
    </message>
    <message>
        <source>Data storage folder</source>
        <translation>Adattárolási mappa</translation>
    </message>
    <message>
        <source>Camera parameters file</source>
        <translation>Kameraparaméter-fájl</translation>
    </message>
    <message>
        <source>Export projects</source>
        <translation>Projektek exportálása</translation>
    </message>
    <message>
        <source>Import projects</source>
        <translation>Projektek importálása</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Fiók</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Kijelentkezés</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Egyéb</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Jogi információk</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Köszönetnyilvánítás</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Fájlok kiválasztása</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nincs</translation>
    </message>
</context>
<context>
    <name>ShareMenu</name>
    <message>
        <source>Share</source>
        <translation>Megosztás</translation>
    </message>
    <message>
        <source>Share to cloud</source>
        <translation>Megosztás a felhőben</translation>
    </message>
    <message>
        <source>Share to John Deere</source>
        <translation>Megosztás a John Deere-rel</translation>
    </message>
</context>
<context>
    <name>ShareToCloud</name>
    <message>
        <source>Share to cloud</source>
        <translation>Megosztás a felhőben</translation>
    </message>
    <message>
        <source>No cloud is configured for this installation, so projects cannot be shared.</source>
        <translation>Ehhez a telepítéshez nincs felhő beállítva, ezért a projektek nem oszthatók meg.</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>Nincs internetkapcsolat.</translation>
    </message>
    <message>
        <source>Surface model (DSM)</source>
        <translation>Felszínmodell (DSM)</translation>
    </message>
    <message>
        <source>Index layer</source>
        <translation>Indexréteg</translation>
    </message>
    <message>
        <source>Annotations of</source>
        <translation>Annotációk innen:</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Lépték</translation>
    </message>
    <message>
        <source>Upload size (approx.):</source>
        <translation>Feltöltési méret (kb.):</translation>
    </message>
    <message>
        <source>Cloud project name</source>
        <translation>Felhőprojekt neve</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Feltöltés</translation>
    </message>
    <message>
        <source>Upload finished</source>
        <translation>A feltöltés befejeződött</translation>
    </message>
    <message>
        <source>Open in the cloud</source>
        <translation>Megnyitás a felhőben</translation>
    </message>
</context>
<context>
    <name>ShareToCloudBackend</name>
    <message>
        <source>Uploading…</source>
        <translation>Feltöltés…</translation>
    </message>
</context>
<context>
    <name>ShareToJohnDeere</name>
    <message>
        <source>Upload to John Deere</source>
        <translation>Feltöltés a John Deere-be</translation>
    </message>
    <message>
        <source>Upload to</source>
        <translation>Feltöltés ide:</translation>
    </message>
    <message>
        <source>Disconnect from John Deere</source>
        <translation>Kapcsolat bontása a John Deere-rel</translation>
    </message>
    <message>
        <source>You are not connected yet with the John Deere operation center.</source>
        <translation>Még nem csatlakozott a John Deere Operations Centerhez.</translation>
    </message>
    <message>
        <source>No John Deere connection is configured for this installation.</source>
        <translation>Ehhez a telepítéshez nincs John Deere-kapcsolat beállítva.</translation>
    </message>
    <message>
        <source>Something went wrong, please contact the support team.</source>
        <translation>Hiba történt, forduljon a támogatási csapathoz.</translation>
    </message>
    <message>
        <source>Connect with John Deere</source>
        <translation>Csatlakozás a John Deere-hez</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Szervezet</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Ügyfél</translation>
    </message>
    <message>
        <source>Farm</source>
        <translation>Gazdaság</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Tábla</translation>
    </message>
    <message>
        <source>What do you want to upload?</source>
        <translation>Mit szeretne feltölteni?</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Réteg</translation>
    </message>
    <message>
        <source>Prescription map</source>
        <translation>Kijuttatási térkép</translation>
    </message>
    <message>
        <source>The selected organization is not connected</source>
        <translation>A kiválasztott szervezet nincs csatlakoztatva</translation>
    </message>
    <message>
        <source>The selected partner organization does not have permission to upload files.</source>
        <translation>A kiválasztott partnerszervezetnek nincs jogosultsága fájlok feltöltéséhez.</translation>
    </message>
    <message>
        <source>DSM</source>
        <translation>DSM</translation>
    </message>
    <message>
        <source>Type of layer to upload</source>
        <translation>A feltöltendő réteg típusa</translation>
    </message>
    <message>
        <source>We downsampled the layer to %1% for the upload because the original size is not supported by My John Deere.</source>
        <translation>A feltöltéshez %1%-ra csökkentettük a réteget, mert a My John Deere nem támogatja az eredeti méretet.</translation>
    </message>
    <message>
        <source>Selected layer</source>
        <translation>Kiválasztott réteg</translation>
    </message>
    <message>
        <source>Summary name on John Deere</source>
        <translation>Összesítő neve a John Deere-ben</translation>
    </message>
    <message>
        <source>Layer summary name is empty</source>
        <translation>A réteg összesítőjének neve üres</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Leírás:</translation>
    </message>
    <message>
        <source>Description too long</source>
        <translation>A leírás túl hosszú</translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation>Felvétel ideje</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>ÉÉÉÉ-HH-NN</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Feltöltés</translation>
    </message>
    <message>
        <source>Prescription map file name</source>
        <translation>A kijuttatási térkép fájlneve</translation>
    </message>
    <message>
        <source>Max. 65 charaters</source>
        <translation>Legfeljebb 65 karakter</translation>
    </message>
    <message>
        <source>Too short. Minimum 5 characters.</source>
        <translation>Túl rövid. Legalább 5 karakter.</translation>
    </message>
    <message>
        <source>Invalid characters, %1 not permitted</source>
        <translation>Érvénytelen karakterek, a(z) %1 nem megengedett</translation>
    </message>
    <message>
        <source>Select operation for upload</source>
        <translation>Válassza ki a feltöltendő műveletet</translation>
    </message>
    <message>
        <source>Some operation layers were excluded because all cells are empty.</source>
        <translation>Néhány műveleti réteg kimaradt, mert minden cellájuk üres.</translation>
    </message>
    <message>
        <source>Prescription rates</source>
        <translation>A kijuttatási térkép dózisai</translation>
    </message>
    <message>
        <source>Note: Changes to rates only apply to this export and are not saved.</source>
        <translation>Megjegyzés: a dózisok módosítása csak erre az exportra vonatkozik, és nem kerül mentésre.</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>%1. zóna</translation>
    </message>
    <message>
        <source>Total amount: %1</source>
        <translation>Teljes mennyiség: %1</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Cellaméret</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Előnézet</translation>
    </message>
    <message>
        <source>All rates are set to zero. Change at least one rate to upload.</source>
        <translation>Minden dózis nulla. A feltöltéshez módosítson legalább egy dózist.</translation>
    </message>
    <message>
        <source>John Deere boundary name</source>
        <translation>Határ neve a John Deere-ben</translation>
    </message>
    <message>
        <source>Max. 100 charaters</source>
        <translation>Legfeljebb 100 karakter</translation>
    </message>
    <message>
        <source>Boundary name is empty</source>
        <translation>A határ neve üres</translation>
    </message>
    <message>
        <source>Boundary name already exists</source>
        <translation>Ilyen nevű határ már létezik</translation>
    </message>
    <message>
        <source>Style of boundary holes</source>
        <translation>A határ lyukainak stílusa</translation>
    </message>
    <message>
        <source>Keep as hole</source>
        <translation>Megtartás lyukként</translation>
    </message>
    <message>
        <source>Convert to obstacle</source>
        <translation>Átalakítás akadállyá</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Akadályok</translation>
    </message>
    <message>
        <source>Obstacle style on John Deere</source>
        <translation>Akadálystílus a John Deere-ben</translation>
    </message>
    <message>
        <source>Impassable</source>
        <translation>Nem járható</translation>
    </message>
    <message>
        <source>Passable</source>
        <translation>Járható</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Layer from basemap</source>
        <translation>Háttértérképből készült réteg</translation>
    </message>
    <message>
        <source>Select at least one boundary to define the area for the basemap capture</source>
        <translation>Válasszon ki legalább egy határt a háttértérkép-rögzítés területének megadásához</translation>
    </message>
    <message>
        <source>Add buffer</source>
        <translation>Puffer hozzáadása</translation>
    </message>
    <message>
        <source>Magic tool</source>
        <translation>Magic eszköz</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>%1. lépés / %2</translation>
    </message>
    <message>
        <source>Start magic</source>
        <translation>Magic indítása</translation>
    </message>
    <message>
        <source>Clean up</source>
        <translation>Tisztítás</translation>
    </message>
    <message>
        <source>Output settings</source>
        <translation>Kimeneti beállítások</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Átalakítás</translation>
    </message>
    <message>
        <source>Plant counting</source>
        <translation>Növényszámlálás</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Tovább</translation>
    </message>
    <message>
        <source>Start counting</source>
        <translation>Számlálás indítása</translation>
    </message>
    <message>
        <source>Model key (64 hexadecimal digits)</source>
        <translation>Modellkulcs (64 hexadecimális számjegy)</translation>
    </message>
    <message>
        <source>Use key</source>
        <translation>Kulcs használata</translation>
    </message>
</context>
<context>
    <name>SidebarCleanUp</name>
    <message>
        <source>Finalize your selection</source>
        <translation>Kijelölés véglegesítése</translation>
    </message>
    <message>
        <source>Reset selection</source>
        <translation>Kijelölés visszaállítása</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Ecset</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Hozzáadás</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Méret</translation>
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
        <translation>Válassza ki az adatkészlet növényadatait, vagy a „Nem tudom” lehetőséget. Ez javíthatja az eszköz teljesítményét.</translation>
    </message>
    <message>
        <source>Crop type</source>
        <translation>Növényfaj</translation>
    </message>
    <message>
        <source>Specify crop type</source>
        <translation>Adja meg a növényfajt</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Növény</translation>
    </message>
    <message>
        <source>Specify crop</source>
        <translation>Adja meg a növényt</translation>
    </message>
    <message>
        <source>Growth stage</source>
        <translation>Fenológiai fázis</translation>
    </message>
    <message>
        <source>Specify growth stage</source>
        <translation>Adja meg a fenológiai fázist</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Megjegyzések</translation>
    </message>
    <message>
        <source>E.g. &quot;weeds&quot;, &quot;replanting&quot;</source>
        <translation>Pl. „gyomok”, „felülvetés”</translation>
    </message>
</context>
<context>
    <name>SidebarGridSetup</name>
    <message>
        <source>Define the grid that your selection will be based on</source>
        <translation>Adja meg a rácsot, amelyen a kijelölés alapul</translation>
    </message>
    <message>
        <source>Cell size (m)</source>
        <translation>Cellaméret (m)</translation>
    </message>
    <message>
        <source>Smaller cell sizes degrade selection performance. If possible, use a larger cell size or acquire higher-resolution data.</source>
        <translation>A kisebb cellaméret rontja a kijelölés teljesítményét. Ha lehet, használjon nagyobb cellát vagy nagyobb felbontású adatokat.</translation>
    </message>
    <message>
        <source>Rotation (°)</source>
        <translation>Elforgatás (°)</translation>
    </message>
    <message>
        <source>Horizontal offset (m)</source>
        <translation>Vízszintes eltolás (m)</translation>
    </message>
    <message>
        <source>Vertical offset (m)</source>
        <translation>Függőleges eltolás (m)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Visszaállítás</translation>
    </message>
</context>
<context>
    <name>SidebarLabelSelection</name>
    <message>
        <source>Mark some grid cells you want and some you don&apos;t want selected - the tool will complete the selection for you</source>
        <translation>Jelöljön meg néhány kívánt és néhány nem kívánt rácscellát – az eszköz elvégzi a kijelölést Ön helyett</translation>
    </message>
    <message>
        <source>Wanted</source>
        <translation>Kívánt</translation>
    </message>
    <message>
        <source>Not wanted</source>
        <translation>Nem kívánt</translation>
    </message>
    <message>
        <source>Mark at least 3 cells you want</source>
        <translation>Jelöljön meg legalább 3 kívánt cellát</translation>
    </message>
    <message>
        <source>Mark at least 3 cells you don&apos;t want</source>
        <translation>Jelöljön meg legalább 3 nem kívánt cellát</translation>
    </message>
    <message>
        <source>Reset marked cells</source>
        <translation>Megjelölt cellák visszaállítása</translation>
    </message>
    <message>
        <source>Mark examples</source>
        <translation>Példák megjelölése</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Számlálás</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Kihagyás</translation>
    </message>
    <message>
        <source>Mark at least 3 plants to count</source>
        <translation>Jelöljön meg legalább 3 számlálandó növényt</translation>
    </message>
    <message>
        <source>Mark at least 3 spots to ignore</source>
        <translation>Jelöljön meg legalább 3 kihagyandó helyet</translation>
    </message>
    <message>
        <source>Reset marked examples</source>
        <translation>Megjelölt példák visszaállítása</translation>
    </message>
    <message>
        <source>Switch between count and ignore</source>
        <translation>Váltás a számlálás és a kihagyás között</translation>
    </message>
    <message>
        <source>Click and drag to move the map</source>
        <translation>Kattintással és húzással mozgathatja a térképet</translation>
    </message>
    <message>
        <source>Undo last action</source>
        <translation>Utolsó művelet visszavonása</translation>
    </message>
    <message>
        <source>Redo last action</source>
        <translation>Utolsó művelet ismétlése</translation>
    </message>
    <message>
        <source>Random labels</source>
        <translation>Véletlenszerű címkék</translation>
    </message>
    <message>
        <source>Mark every plant to count and some spots to ignore. No counting model is available here, so the count is the plants you mark.</source>
        <translation>Jelöljön meg minden megszámolandó növényt és néhány kihagyandó helyet. Itt nem érhető el számláló modell, így az eredmény az Ön által megjelölt növények száma.</translation>
    </message>
    <message>
        <source>Click a plant to circle it at the size placed last, or drag from its centre to its edge to size the circle.</source>
        <translation>Kattintson egy növényre, hogy a legutóbb használt méretű körrel jelölje meg, vagy húzzon a közepétől a széléig a kör méretének megadásához.</translation>
    </message>
</context>
<context>
    <name>SidebarLayerSelection</name>
    <message>
        <source>Select the layer for the magic selection tool</source>
        <translation>Válassza ki a réteget a Magic kijelölőeszközhöz</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Akadályok</translation>
    </message>
    <message>
        <source>The selected boundaries are not overlapping the layer.</source>
        <translation>A kiválasztott határok nem fedik a réteget.</translation>
    </message>
    <message>
        <source>Select the layer for the plant counting tool</source>
        <translation>Válassza ki a réteget a növényszámláló eszközhöz</translation>
    </message>
    <message>
        <source>Select at least one boundary to define the area where plants will be counted</source>
        <translation>Válasszon ki legalább egy határt a növényszámlálás területének megadásához</translation>
    </message>
</context>
<context>
    <name>SidebarSaveResult</name>
    <message>
        <source>Area annotation</source>
        <translation>Területi annotáció</translation>
    </message>
    <message>
        <source>Operation layer</source>
        <translation>Műveleti réteg</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>Akadály</translation>
    </message>
    <message>
        <source>Annotation name</source>
        <translation>Annotáció neve</translation>
    </message>
    <message>
        <source>Operation layer name</source>
        <translation>A műveleti réteg neve</translation>
    </message>
    <message>
        <source>Boundary name</source>
        <translation>Határ neve</translation>
    </message>
    <message>
        <source>Obstacle name</source>
        <translation>Akadály neve</translation>
    </message>
    <message>
        <source>Choose how you would like to convert your selection</source>
        <translation>Válassza ki, hogyan alakítsa át a kijelölést</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Átalakítás erre:</translation>
    </message>
    <message>
        <source>One sub polygon per grid cell</source>
        <translation>Rácscellánként egy részsokszög</translation>
    </message>
    <message>
        <source>Learn from my data</source>
        <translation>Tanulás az adataimból</translation>
    </message>
    <message>
        <source>Choose how you would like to convert your plant count</source>
        <translation>Válassza ki, hogyan alakítsa át a növényszámlálást</translation>
    </message>
    <message>
        <source>Data sharing is not available for this build or account.</source>
        <translation>Az adatmegosztás ehhez a kiadáshoz vagy fiókhoz nem érhető el.</translation>
    </message>
    <message>
        <source>%1 will use your marked examples to enhance your future experience with the plant counting tool.</source>
        <translation>A(z) %1 a megjelölt példáit a növényszámláló eszköz jövőbeli használatának javítására fordítja.</translation>
    </message>
</context>
<context>
    <name>SidebarSearchTerm</name>
    <message>
        <source>Optionally describe what you want to select; it can help the tool</source>
        <translation>Ha szeretné, írja le, mit kíván kijelölni; ez segítheti az eszközt</translation>
    </message>
    <message>
        <source>What to select</source>
        <translation>Mit jelöljön ki</translation>
    </message>
    <message>
        <source>Enter search term</source>
        <translation>Adjon meg keresőkifejezést</translation>
    </message>
</context>
<context>
    <name>SidebarUnitSelection</name>
    <message>
        <source>Choose the unit for your prescription rates. You can still change it later.</source>
        <translation>Válassza ki a kijuttatási térkép dózisainak mértékegységét. Később még módosíthatja.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Térfogat</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Tömeg</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Darab</translation>
    </message>
</context>
<context>
    <name>StateSidebarBase</name>
    <message>
        <source>Next</source>
        <translation>Tovább</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>%1. lépés / %2</translation>
    </message>
</context>
<context>
    <name>StatisticsSummary</name>
    <message>
        <source>Calculating statistics…</source>
        <translation>Statisztikák számítása…</translation>
    </message>
    <message>
        <source>Mean ± standard deviation</source>
        <translation>Átlag ± szórás</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Terület</translation>
    </message>
</context>
<context>
    <name>StatisticsTable</name>
    <message>
        <source>Deviation</source>
        <translation>Eltérés</translation>
    </message>
    <message>
        <source>Difference of the mean index of this rate to the mean index of the whole boundary area</source>
        <translation>Ennek a dózisnak az átlagos indexe és a teljes határterület átlagos indexe közötti különbség</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Lefedettség</translation>
    </message>
    <message>
        <source>How much of the total area of the boundary is covered by the cells with this rate</source>
        <translation>A határ teljes területének mekkora részét fedik az ezzel a dózissal rendelkező cellák</translation>
    </message>
</context>
<context>
    <name>StatusMessageService</name>
    <message>
        <source>Area is too large for satellite download</source>
        <translation>A terület túl nagy a műholdas letöltéshez</translation>
    </message>
    <message>
        <source>Make the boundary area smaller to enable usage for satellite imagery download.</source>
        <translation>Csökkentse a határ területét, hogy műholdképek letöltéséhez használhassa.</translation>
    </message>
    <message>
        <source>Dimensions are too large for satellite download</source>
        <translation>A méretek túl nagyok a műholdas letöltéshez</translation>
    </message>
    <message>
        <source>Reduce the width and/or height of the boundary to enable usage for satellite imagery download.</source>
        <translation>Csökkentse a határ szélességét és/vagy magasságát, hogy műholdképek letöltéséhez használhassa.</translation>
    </message>
    <message>
        <source>Area is too large for basemap layer creation</source>
        <translation>A terület túl nagy háttértérképes réteg létrehozásához</translation>
    </message>
    <message>
        <source>Make the boundary area smaller to enable basemap layer creation.</source>
        <translation>Csökkentse a határ területét a háttértérképes réteg létrehozásához.</translation>
    </message>
    <message>
        <source>Capture area is too large for basemap layer creation</source>
        <translation>A rögzítési terület túl nagy háttértérképes réteg létrehozásához</translation>
    </message>
    <message>
        <source>The capture area exceeds the maximum allowed size. Reduce the selected boundaries or disable &apos;Add buffer&apos;.</source>
        <translation>A rögzítési terület meghaladja a megengedett legnagyobb méretet. Csökkentse a kiválasztott határokat, vagy kapcsolja ki a „Puffer hozzáadása” lehetőséget.</translation>
    </message>
</context>
<context>
    <name>StorageFolderPage</name>
    <message>
        <source>Data storage folder</source>
        <translation>Adattárolási mappa</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Mappa kiválasztása</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Kiválasztás</translation>
    </message>
    <message>
        <source>There may not be enough disk space in this folder.</source>
        <translation>Lehet, hogy ebben a mappában nincs elég lemezterület.</translation>
    </message>
    <message>
        <source>Changing your data storage folder will not move existing projects to the new location.</source>
        <translation>Az adattárolási mappa módosítása nem helyezi át a meglévő projekteket az új helyre.</translation>
    </message>
    <message>
        <source>Select the data storage folder</source>
        <translation>Válassza ki az adattároló mappát</translation>
    </message>
</context>
<context>
    <name>TOpsAnnotationsPdfPages</name>
    <message>
        <source>Boundaries and obstacles</source>
        <translation>Határok és akadályok</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Típus</translation>
    </message>
    <message numerus="yes">
        <source>with %n boundary(s)</source>
        <translation>
            <numerusform>%n határral</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tops::entities::TOpsGeotiffGenerator</name>
    <message>
        <source>The operation layer has no raster to place the prescription on.</source>
        <translation>A műveleti rétegnek nincs rasztere, amelyre a kijuttatási térkép kerülhetne.</translation>
    </message>
</context>
<context>
    <name>TOpsOverlays</name>
    <message>
        <source>Hide zone statistics</source>
        <translation>Zónastatisztika elrejtése</translation>
    </message>
    <message>
        <source>Zone statistics</source>
        <translation>Zónastatisztika</translation>
    </message>
</context>
<context>
    <name>TOpsPalette</name>
    <message>
        <source>Fill single cells of the selected rate with surrounding rate</source>
        <translation>A kiválasztott dózis különálló celláinak kitöltése a környező dózissal</translation>
    </message>
    <message>
        <source>Add buffer around cells of the selected rate</source>
        <translation>Puffer hozzáadása a kiválasztott dózis cellái köré</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Összes törlése</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Ecsetméret</translation>
    </message>
    <message>
        <source>Grid colors</source>
        <translation>Rácsszínek</translation>
    </message>
</context>
<context>
    <name>TOpsZonationSettings</name>
    <message>
        <source>Zonation settings</source>
        <translation>Zónázási beállítások</translation>
    </message>
    <message>
        <source>The zones appear here once the zonation has been calculated.</source>
        <translation>A zónák a zónázás kiszámítása után itt jelennek meg.</translation>
    </message>
    <message>
        <source>Zone distribution</source>
        <translation>Zónaeloszlás</translation>
    </message>
    <message>
        <source>Equal intervals</source>
        <translation>Egyenlő intervallumok</translation>
    </message>
    <message>
        <source>Quantile</source>
        <translation>Kvantilisek</translation>
    </message>
    <message>
        <source>Manual intervals</source>
        <translation>Kézi intervallumok</translation>
    </message>
    <message>
        <source>Rate brackets</source>
        <translation>Dózissávok</translation>
    </message>
    <message>
        <source>Reset all</source>
        <translation>Összes visszaállítása</translation>
    </message>
    <message>
        <source>Reset to default values</source>
        <translation>Alapértékek visszaállítása</translation>
    </message>
    <message>
        <source>Create operation layer</source>
        <translation>Műveleti réteg létrehozása</translation>
    </message>
</context>
<context>
    <name>TrimLayers</name>
    <message>
        <source>Trim layers</source>
        <translation>Rétegek vágása</translation>
    </message>
    <message>
        <source>Field boundary</source>
        <translation>Táblahatár</translation>
    </message>
    <message>
        <source>No boundary</source>
        <translation>Nincs határ</translation>
    </message>
    <message>
        <source>Select layers to trim</source>
        <translation>Válassza ki a vágandó rétegeket</translation>
    </message>
    <message>
        <source>This boundary does not intersect with any layer.</source>
        <translation>Ez a határ egyetlen réteget sem metsz.</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Vágás</translation>
    </message>
</context>
<context>
    <name>TutorialCards</name>
    <message>
        <source>My first vegetation index map</source>
        <translation>Első vegetációsindex-térképem</translation>
    </message>
    <message>
        <source>Download the example imagery and learn how to create a vegetation index map.</source>
        <translation>Töltse le a mintaképeket, és ismerje meg, hogyan készül vegetációsindex-térkép.</translation>
    </message>
    <message>
        <source>Weeds on fallow detection</source>
        <translation>Gyomfelismerés tarlón/parlagon</translation>
    </message>
    <message>
        <source>Detect weeds on fallow (Green on Brown) by using the Targeted Operation zonation feature.</source>
        <translation>Ismerje fel a gyomokat parlagon (zöld a barnán) a célzott műveletek zónázási funkciójával.</translation>
    </message>
    <message>
        <source>Pasture weeds detection</source>
        <translation>Gyomfelismerés legelőn</translation>
    </message>
    <message>
        <source>Detect weeds on pasture (Green on Green) by using the Magic Tool.</source>
        <translation>Ismerje fel a gyomokat legelőn (zöld a zöldön) a Magic eszközzel.</translation>
    </message>
    <message>
        <source>Ask our support assistant</source>
        <translation>Kérdezze ügyfélszolgálati asszisztensünket</translation>
    </message>
    <message>
        <source>Our support assistant is trained on all the technical documentation. If it cannot help you, it offers a link to create a support ticket.</source>
        <translation>Ügyfélszolgálati asszisztensünk a teljes műszaki dokumentáción tanult. Ha nem tud segíteni, felajánl egy hivatkozást egy támogatási jegy létrehozásához.</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Közösség</translation>
    </message>
    <message>
        <source>Our user forum is a friendly place for discussion of drones, agriculture and related interests.</source>
        <translation>Felhasználói fórumunk barátságos hely a drónokról, a mezőgazdaságról és a kapcsolódó érdeklődési körökről szóló beszélgetésekhez.</translation>
    </message>
    <message>
        <source>Tutorial videos</source>
        <translation>Oktatóvideók</translation>
    </message>
    <message>
        <source>Explore Tillora with our tutorials, from beginner features to advanced use cases.</source>
        <translation>Fedezze fel a TILLORA-t oktatóanyagainkkal, az alapfunkcióktól a haladó felhasználási esetekig.</translation>
    </message>
    <message>
        <source>TILLORA Essentials certification</source>
        <translation>TILLORA Essentials tanúsítvány</translation>
    </message>
    <message>
        <source>Take our online course to learn about the full TILLORA workflow, then get certified!</source>
        <translation>Végezze el online tanfolyamunkat, ismerje meg a teljes TILLORA munkafolyamatot, és szerezzen tanúsítványt!</translation>
    </message>
</context>
<context>
    <name>UnitsPage</name>
    <message>
        <source>Units</source>
        <translation>Mértékegységek</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrikus</translation>
    </message>
    <message>
        <source>E.g. meter, hectare, liter</source>
        <translation>Pl. méter, hektár, liter</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Angolszász</translation>
    </message>
    <message>
        <source>E.g. foot, acre, gallon</source>
        <translation>Pl. láb, acre, gallon</translation>
    </message>
</context>
<context>
    <name>UserConsentDialog</name>
    <message>
        <source>Learn from my data</source>
        <translation>Tanulás az adataimból</translation>
    </message>
    <message>
        <source>This option will send the data of the cells you marked as &quot;wanted&quot; or &quot;not wanted&quot; to a private %1 server so that we can improve this and other tools for you and other users. We will send the following information for the marked cells:</source>
        <translation>Ez a beállítás a „kívánt” vagy „nem kívánt” jelölésű cellák adatait elküldi egy privát %1-kiszolgálóra, hogy ezt és más eszközöket fejleszthessünk Önnek és más felhasználóknak. A megjelölt cellákról a következő adatokat küldjük el:</translation>
    </message>
    <message>
        <source>Image data</source>
        <translation>Képadatok</translation>
    </message>
    <message>
        <source>Labeled as &quot;wanted&quot; or &quot;not wanted&quot;</source>
        <translation>„Kívánt” vagy „nem kívánt” címke</translation>
    </message>
    <message>
        <source>Position and shape of the cell on the earth</source>
        <translation>A cella helyzete és alakja a Földön</translation>
    </message>
    <message>
        <source>Name of the layer the grid was created on</source>
        <translation>A réteg neve, amelyen a rács készült</translation>
    </message>
    <message>
        <source>Size of the layer (area)</source>
        <translation>A réteg mérete (terület)</translation>
    </message>
    <message>
        <source>Acquisition time of the layer (original image capture time)</source>
        <translation>A réteg felvételi ideje (az eredeti képfelvétel ideje)</translation>
    </message>
    <message>
        <source>Name of the created result</source>
        <translation>A létrehozott eredmény neve</translation>
    </message>
    <message>
        <source>Name of the project</source>
        <translation>A projekt neve</translation>
    </message>
    <message>
        <source>%1 user account number</source>
        <translation>%1 felhasználói fiókszám</translation>
    </message>
    <message>
        <source>Text entered for &quot;What to select&quot;</source>
        <translation>A „Mit jelöljön ki” mezőbe írt szöveg</translation>
    </message>
</context>
<context>
    <name>WaterManagementExportMenu</name>
    <message>
        <source>Water management</source>
        <translation>Vízgazdálkodás</translation>
    </message>
    <message>
        <source>XYZ points</source>
        <translation>XYZ-pontok</translation>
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
        <translation>Rács előkészítése…</translation>
    </message>
    <message>
        <source>Zonation failed</source>
        <translation>A zónázás sikertelen</translation>
    </message>
    <message>
        <source>The index values of the grid cells could not be computed.</source>
        <translation>A rácscellák indexértékei nem számíthatók ki.</translation>
    </message>
</context>
<context>
    <name>ZonationSetup</name>
    <message>
        <source>Configure how the cells are pre-filled based on the index layer</source>
        <translation>Állítsa be, hogyan töltődjenek ki előre a cellák az indexréteg alapján</translation>
    </message>
    <message>
        <source>Number of zones</source>
        <translation>Zónák száma</translation>
    </message>
    <message>
        <source>Index value of cell</source>
        <translation>A cella indexértéke</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Átlag</translation>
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
        <translation>Zónák részletessége</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Finom</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>Durva</translation>
    </message>
</context>
<context>
    <name>application::exports::TrimbleMultiPlaneConverter</name>
    <message>
        <source>Start trimble converter…</source>
        <translation>Trimble-konverter indítása…</translation>
    </message>
</context>
<context>
    <name>basemap_layer::BasemapLayerBackend</name>
    <message>
        <source>Creating layer from basemap…</source>
        <translation>Réteg létrehozása háttértérképből…</translation>
    </message>
</context>
<context>
    <name>commonStrings::ButtonTexts</name>
    <message>
        <source>Cancel</source>
        <translation>Mégse</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Újra</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Folytatás</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Bezárás</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportálás</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Törlés</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Mentés</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Szerkesztés</translation>
    </message>
    <message>
        <source>Center on screen</source>
        <translation>Középre igazítás a képernyőn</translation>
    </message>
    <message>
        <source>Edit area</source>
        <translation>Terület szerkesztése</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Összes törlése</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Elvetés</translation>
    </message>
    <message>
        <source>Import shape</source>
        <translation>Alakzat importálása</translation>
    </message>
    <message>
        <source>Create new</source>
        <translation>Új létrehozása</translation>
    </message>
    <message>
        <source>Create layer</source>
        <translation>Réteg létrehozása</translation>
    </message>
    <message>
        <source>Upload to John Deere</source>
        <translation>Feltöltés a John Deere-be</translation>
    </message>
</context>
<context>
    <name>commonStrings::CompositeLabels</name>
    <message>
        <source>Color band display scheme</source>
        <translation>A színsávok megjelenítési sémája</translation>
    </message>
    <message>
        <source>Displayed colors</source>
        <translation>Megjelenített színek</translation>
    </message>
</context>
<context>
    <name>commonStrings::FileDialogTexts</name>
    <message>
        <source>The selected folder may not have sufficient disk space. Data may fail to save unexpectedly. Please ensure you have enough disk space and the necessary write permissions, or choose a different folder.</source>
        <translation>Lehet, hogy a kiválasztott mappában nincs elég lemezterület. Az adatok mentése váratlanul meghiúsulhat. Gondoskodjon elegendő lemezterületről és a szükséges írási jogokról, vagy válasszon másik mappát.</translation>
    </message>
    <message>
        <source>Geometry files</source>
        <translation>Geometriafájlok</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>JPEG-képek</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Fájlok kiválasztása</translation>
    </message>
</context>
<context>
    <name>commonStrings::HeaderTexts</name>
    <message>
        <source>Upload to KWARELcloud</source>
        <translation>Feltöltés a KWARELcloud szolgáltatásba</translation>
    </message>
    <message>
        <source>Upload to John Deere</source>
        <translation>Feltöltés a John Deere-be</translation>
    </message>
    <message>
        <source>Upload finished</source>
        <translation>A feltöltés befejeződött</translation>
    </message>
    <message>
        <source>Water management</source>
        <translation>Vízgazdálkodás</translation>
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
        <translation>Kattintás és húzás: térkép mozgatása</translation>
    </message>
    <message>
        <source>Mouse click shows pixel values</source>
        <translation>Kattintás: pixelértékek megjelenítése</translation>
    </message>
    <message>
        <source>Switch between add and delete</source>
        <translation>Váltás a hozzáadás és a törlés között</translation>
    </message>
    <message>
        <source>Hide grid and selection</source>
        <translation>Rács és kijelölés elrejtése</translation>
    </message>
</context>
<context>
    <name>commonStrings::KeyboardShortcutLabels</name>
    <message>
        <source>Keys</source>
        <translation>Billentyűk</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Szóköz</translation>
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
        <translation>Tengerszint feletti magasság</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Művelet</translation>
    </message>
    <message>
        <source>Orthomosaic</source>
        <translation>Ortomozaik</translation>
    </message>
    <message>
        <source>Visual</source>
        <translation>Vizuális</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Basemap layer</source>
        <translation>Háttértérképes réteg</translation>
    </message>
</context>
<context>
    <name>commonStrings::LinkTexts</name>
    <message>
        <source>Learn more</source>
        <translation>További információ</translation>
    </message>
    <message>
        <source>Go to KWARELcloud project</source>
        <translation>Ugrás a KWARELcloud-projekthez</translation>
    </message>
</context>
<context>
    <name>commonStrings::ListLabels</name>
    <message>
        <source>Select layers</source>
        <translation>Rétegek kiválasztása</translation>
    </message>
    <message>
        <source>Select layer</source>
        <translation>Réteg kiválasztása</translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation>Forrásréteg</translation>
    </message>
    <message>
        <source>No boundaries yet</source>
        <translation>Még nincsenek határok</translation>
    </message>
    <message>
        <source>No obstacles yet</source>
        <translation>Még nincsenek akadályok</translation>
    </message>
    <message>
        <source>No surface model layers yet</source>
        <translation>Még nincsenek felszínmodell-rétegek</translation>
    </message>
    <message>
        <source>No eligible layers</source>
        <translation>Nincs megfelelő réteg</translation>
    </message>
    <message>
        <source>No uploads exist yet.</source>
        <translation>Még nincsenek feltöltések.</translation>
    </message>
</context>
<context>
    <name>commonStrings::MiscTexts</name>
    <message>
        <source>Project created in a newer version</source>
        <translation>A projekt újabb verzióban készült</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Érvénytelen</translation>
    </message>
    <message>
        <source>Upload to</source>
        <translation>Feltöltés ide:</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Műhold</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Utcák</translation>
    </message>
    <message>
        <source>map</source>
        <translation>térkép</translation>
    </message>
    <message>
        <source>Map created in a newer version</source>
        <translation>A térkép újabb verzióban készült</translation>
    </message>
    <message>
        <source>Previous uploads to KWARELcloud.</source>
        <translation>Korábbi feltöltések a KWARELcloud szolgáltatásba.</translation>
    </message>
    <message>
        <source>Your data has been uploaded to a new KWARELcloud project. Sharing is managed directly on KWARELcloud.</source>
        <translation>Adatait egy új KWARELcloud-projektbe töltöttük fel. A megosztást közvetlenül a KWARELcloud szolgáltatásban kezelheti.</translation>
    </message>
    <message>
        <source>If needed, select obstacles (trees, waterways, poles etc.)</source>
        <translation>Szükség esetén válassza ki az akadályokat (fák, vízfolyások, oszlopok stb.)</translation>
    </message>
    <message>
        <source>Data sharing is not available when using staging servers, or when using a non-Kwarel account with a non-release build.</source>
        <translation>Az adatmegosztás nem érhető el tesztkiszolgálók használatakor, illetve nem Kwarel-fiókkal nem kiadási verzióban.</translation>
    </message>
</context>
<context>
    <name>commonStrings::ProgressBarTexts</name>
    <message>
        <source>Exporting…</source>
        <translation>Exportálás…</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Importálás…</translation>
    </message>
    <message>
        <source>Listing projects…</source>
        <translation>Projektek listázása…</translation>
    </message>
    <message>
        <source>Creating overviews…</source>
        <translation>Áttekintők létrehozása…</translation>
    </message>
    <message>
        <source>Trimming…</source>
        <translation>Vágás…</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Keresés…</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Betöltés…</translation>
    </message>
</context>
<context>
    <name>commonStrings::SatelliteLabels</name>
    <message>
        <source>Contains modified Copernicus Sentinel data (%1) processed by Sentinel Hub</source>
        <translation>Módosított Copernicus Sentinel-adatokat (%1) tartalmaz, a Sentinel Hub feldolgozásában</translation>
    </message>
    <message>
        <source>Satellite imagery</source>
        <translation>Műholdképek</translation>
    </message>
    <message>
        <source>14 days</source>
        <translation>14 nap</translation>
    </message>
    <message>
        <source>Please select, import or create a field boundary for which you want to display satellite imagery.</source>
        <translation>Válasszon ki, importáljon vagy hozzon létre táblahatárt, amelyhez műholdképeket szeretne megjeleníteni.</translation>
    </message>
    <message>
        <source>Cloud coverage</source>
        <translation>Felhőborítottság</translation>
    </message>
    <message>
        <source>Older</source>
        <translation>Régebbi</translation>
    </message>
    <message>
        <source>Newer</source>
        <translation>Újabb</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Költség</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Egyenleg</translation>
    </message>
    <message>
        <source>Refresh balance</source>
        <translation>Egyenleg frissítése</translation>
    </message>
    <message>
        <source>The MultiPolygon boundary was expanded to include all of its sub-polygons</source>
        <translation>A MultiPolygon határ kibővült, hogy minden részsokszögét magában foglalja</translation>
    </message>
    <message numerus="yes">
        <source>%n credit(s)</source>
        <translation>
            <numerusform>%n kredit</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>commonStrings::SliderLabels</name>
    <message>
        <source>Cell size</source>
        <translation>Cellaméret</translation>
    </message>
</context>
<context>
    <name>commonStrings::SpatialEntityTexts</name>
    <message>
        <source>Annotations</source>
        <translation>Annotációk</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Terület</translation>
    </message>
    <message>
        <source>Boundaries</source>
        <translation>Határok</translation>
    </message>
    <message>
        <source>Boundary</source>
        <translation>Határ</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Rétegek</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>Jelölők</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>Akadály</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Akadályok</translation>
    </message>
</context>
<context>
    <name>commonStrings::ToggleSwitchLabels</name>
    <message>
        <source>Show annotations</source>
        <translation>Annotációk megjelenítése</translation>
    </message>
    <message>
        <source>Show labels</source>
        <translation>Címkék megjelenítése</translation>
    </message>
    <message>
        <source>Hide overlays</source>
        <translation>Rátétek elrejtése</translation>
    </message>
    <message>
        <source>Show basemap layer border</source>
        <translation>A háttértérképes réteg szegélyének megjelenítése</translation>
    </message>
</context>
<context>
    <name>commonStrings::ValueLabels</name>
    <message>
        <source>Area</source>
        <translation>Terület</translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation>Felvétel ideje</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Leírás</translation>
    </message>
    <message>
        <source>Mean index</source>
        <translation>Átlagos index</translation>
    </message>
    <message>
        <source>Mean height</source>
        <translation>Átlagos magasság</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Név</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Méret</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Létrehozva</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Módosítva</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Cellaméret</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Hossz</translation>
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
        <translation>Számlálás</translation>
    </message>
    <message>
        <source>Pixel value</source>
        <translation>Pixelérték</translation>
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
        <translation>Alapértelmezett</translation>
    </message>
    <message>
        <source>This produces a natural-looking image that closely resembles how the human eye would see the Earth.</source>
        <translation>Természetes hatású képet ad, amely nagyon hasonlít ahhoz, ahogyan az emberi szem a Földet látná.</translation>
    </message>
    <message>
        <source>The Red Edge Composite is designed to highlight vegetation dynamics, especially chlorophyll content and subtle canopy stress, by combining both visible and near-visible bands. By placing Red Edge, NIR, and Green into RGB channels respectively, this composite offers a balanced view of plant health, blending structural and pigment-related signals. The Red Edge band lies between the red and NIR regions, making it highly sensitive to early physiological changes in plants, especially before visible symptoms emerge.</source>
        <translation>A Red Edge kompozit a növényzet dinamikáját emeli ki, különösen a klorofilltartalmat és az állomány finom stresszét, látható és közel látható sávok kombinálásával. A Red Edge, a NIR és a zöld sávot rendre az RGB-csatornákba helyezve kiegyensúlyozott képet ad a növények állapotáról, egyesítve a szerkezeti és a pigmentjeleket. A Red Edge sáv a vörös és a NIR tartomány között helyezkedik el, ezért igen érzékeny a növények korai élettani változásaira, különösen a látható tünetek megjelenése előtt.</translation>
    </message>
    <message>
        <source>This composite emphasizes subtle changes in plant physiology—particularly in the early stages of crop stress. By mapping Near-Infrared (NIR), Red Edge (RE), and Red bands to RGB channels respectively, it reveals variations in chlorophyll content and internal leaf structure before visual symptoms appear. Because the Red Edge is sensitive to chlorophyll degradation and NIR captures structural changes in the canopy, this composite is powerful for pre-symptomatic stress detection.</source>
        <translation>Ez a kompozit a növényélettan finom változásait emeli ki, főként az állomány stresszének korai szakaszaiban. A közeli infravörös (NIR), a Red Edge (RE) és a vörös sávot rendre az RGB-csatornákhoz rendelve a látható tünetek előtt feltárja a klorofilltartalom és a levél belső szerkezetének eltéréseit. Mivel a Red Edge érzékeny a klorofill lebomlására, a NIR pedig az állomány szerkezeti változásait rögzíti, a kompozit alkalmas a tünetek előtti stressz felismerésére.</translation>
    </message>
    <message>
        <source>The traditional multispectral (MSP) composite uses Near-Infrared (NIR), Red, and Green bands to create a powerful visualization of vegetation health and biomass. Healthy vegetation reflects strongly in NIR and absorbs red light for photosynthesis. This band configuration exaggerates that contrast, making it easier to spot vital vs. stressed plant areas, even when they look similar in natural color. This composite is widely adopted in remote sensing due to its simplicity and effectiveness in vegetation and land cover assessment.</source>
        <translation>A hagyományos multispektrális (MSP) kompozit a közeli infravörös (NIR), a vörös és a zöld sávot használja a növényzet állapotának és biomasszájának szemléletes megjelenítésére. Az egészséges növényzet erősen veri vissza a NIR-t, a vörös fényt pedig elnyeli a fotoszintézishez. Ez a sávbeállítás felerősíti ezt a kontrasztot, így könnyebb megkülönböztetni az életerős és a stresszes részeket, még ha valós színekben hasonlók is. A kompozit egyszerűsége és hatékonysága miatt széles körben elterjedt a távérzékelésben a növényzet és a felszínborítás értékelésére.</translation>
    </message>
    <message>
        <source>This composite highlights vegetation vigor and biomass by leveraging the strong reflectance of plants in the near-infrared (NIR) band and their strong absorption in the red band. It makes healthy vegetation stand out clearly and allows for quick visual assessment of plant density, health, and growth stages. Because plants reflect much more NIR than other surfaces, this setup is highly effective in identifying subtle differences in canopy density or coverage.</source>
        <translation>Ez a kompozit a növényzet életerejét és biomasszáját emeli ki a növények közeli infravörös (NIR) sávbeli erős visszaverésére és vörös sávbeli erős elnyelésére építve. Az egészséges növényzet jól kiemelkedik, így gyorsan szemrevételezhető a növények sűrűsége, állapota és fejlődési fázisa. Mivel a növények sokkal több NIR-t vernek vissza, mint más felszínek, ez a beállítás jól kimutatja az állománysűrűség vagy -borítás finom eltéréseit.</translation>
    </message>
    <message>
        <source>This composite emphasizes subtle variations in plant health, especially before symptoms are visible in the Red/NIR spectrum. Because Red Edge is highly sensitive to chlorophyll content, it responds well to early-stage stress, nutrient deficiencies, or disease onset.</source>
        <translation>Ez a kompozit a növények állapotának finom eltéréseit emeli ki, főként mielőtt a tünetek a vörös/NIR spektrumban láthatóvá válnak. Mivel a Red Edge igen érzékeny a klorofilltartalomra, jól jelzi a korai stresszt, a tápanyaghiányt vagy a betegségek kezdetét.</translation>
    </message>
    <message>
        <source>This composite maps Red, Green, and Red Edge bands to RGB channels respectively (Red: Red, Green: Green, Blue: Red Edge). It creates a high-contrast visualization, making it effective for delineating vegetation and other land cover types, especially when standard NIR bands are saturated or for detailed visual inspection.</source>
        <translation>Ez a kompozit a vörös, zöld és Red Edge sávot rendre az RGB-csatornákhoz rendeli (vörös: vörös, zöld: zöld, kék: Red Edge). Nagy kontrasztú megjelenítést ad, amely jól elhatárolja a növényzetet és más felszínborításokat, különösen ha a szokásos NIR-sávok telítettek, illetve részletes szemrevételezéshez.</translation>
    </message>
    <message>
        <source>This composite combines strong vegetation reflectance (NIR), early stress sensitivity (RE), and visible spectrum (Green). Effective in discriminating crop types from each other or from weeds, especially in row crops.</source>
        <translation>Ez a kompozit a növényzet erős visszaverését (NIR), a korai stresszérzékenységet (RE) és a látható spektrumot (zöld) egyesíti. Hatékony a növényfajok egymástól vagy a gyomoktól való megkülönböztetésében, különösen sorközművelt kultúrákban.</translation>
    </message>
    <message>
        <source>A reverse-style composite, swapping traditional roles to invert the look of vegetation. It&apos;s unconventional, but provides contrast boosts, making subtle vegetation patterns more apparent.</source>
        <translation>Fordított kompozit, amely felcseréli a hagyományos szerepeket, és megfordítja a növényzet megjelenését. Szokatlan, de növeli a kontrasztot, így a növényzet finom mintázatai jobban láthatók.</translation>
    </message>
    <message>
        <source>This composite is great for highlighting biomass variability and subtle stress. Works well in areas where you need to detect early signs of plant aging or stress before NDVI shows anything.</source>
        <translation>Ez a kompozit kiválóan kiemeli a biomassza változékonyságát és a finom stresszt. Jól használható ott, ahol a növények öregedésének vagy stresszének korai jeleit kell felismerni, mielőtt az NDVI bármit mutatna.</translation>
    </message>
    <message>
        <source>This composite combines two shortwave-infrared bands with visible blue light to provide detailed information on moisture content, thermal anomalies, and surface composition. Since SWIR-2 (B12) is more sensitive to thermal and moisture variations, and SWIR-1 (B11) detects plant and soil water content, the combination emphasizes dry or burned areas and helps distinguish natural vs. built-up surfaces. The blue band adds surface texture and contrast.</source>
        <translation>Ez a kompozit két rövidhullámú infravörös sávot egyesít a látható kék fénnyel, és részletes információt ad a nedvességtartalomról, a hőanomáliákról és a felszín összetételéről. Mivel a SWIR-2 (B12) érzékenyebb a hő- és nedvességváltozásokra, a SWIR-1 (B11) pedig a növények és a talaj víztartalmát érzékeli, a kombináció kiemeli a száraz vagy égett területeket, és segít a természetes és beépített felszínek megkülönböztetésében. A kék sáv felszíni textúrát és kontrasztot ad.</translation>
    </message>
    <message>
        <source>This composite—commonly referred to as the Agriculture RGB Composite—leverages the moisture sensitivity of SWIR-1, the chlorophyll reflectance of NIR, and the surface visibility of the blue band to offer a powerful tool for monitoring agricultural conditions.</source>
        <translation>Ez a kompozit – közismert nevén mezőgazdasági RGB-kompozit – a SWIR-1 nedvességérzékenységét, a NIR klorofill-visszaverését és a kék sáv felszíni láthatóságát használja ki, így hatékony eszköz a mezőgazdasági viszonyok figyelésére.</translation>
    </message>
    <message>
        <source>This composite combines SWIR-2 (Band 12), SWIR-1 (Band 11), and Blue (Band 2), mapped to RGB respectively. It&apos;s highly effective for analyzing thermal features, moisture, burned areas, and geological formations. SWIR bands are sensitive to water content, mineral composition, and thermal radiation, making this composite especially useful for disaster monitoring, land surface characterization, and geological mapping.</source>
        <translation>Ez a kompozit a SWIR-2 (12. sáv), a SWIR-1 (11. sáv) és a kék (2. sáv) sávot egyesíti, rendre az RGB-hez rendelve. Igen hatékony hőjelenségek, nedvesség, égett területek és földtani képződmények elemzésére. A SWIR-sávok érzékenyek a víztartalomra, az ásványi összetételre és a hősugárzásra, ezért a kompozit különösen hasznos katasztrófafigyeléshez, a földfelszín jellemzéséhez és földtani térképezéshez.</translation>
    </message>
    <message>
        <source>It emphasizes subtle differences in vegetation health and vigor, especially before visible symptoms emerge in the traditional Red-NIR spectrum. The addition of the Red Edge band (B06), which is highly sensitive to chlorophyll content, allows for earlier detection of plant stress.</source>
        <translation>A növényzet állapotának és életerejének finom eltéréseit emeli ki, főként a hagyományos vörös–NIR spektrumban látható tünetek megjelenése előtt. A hozzáadott, a klorofilltartalomra igen érzékeny Red Edge sáv (B06) lehetővé teszi a növényi stressz korábbi felismerését.</translation>
    </message>
    <message>
        <source>It highlights subtle variations in plant health and canopy structure by leveraging the sensitivity of Red Edge (B05) to chlorophyll and NIR (B08) to cell structure. This makes it ideal for detecting stress early, even before changes are visible in standard vegetation indices like NDVI.</source>
        <translation>A növények állapotának és az állomány szerkezetének finom változásait emeli ki a Red Edge (B05) klorofill-, illetve a NIR (B08) sejtszerkezet-érzékenységére építve. Ideális a stressz korai felismerésére, még mielőtt a változások a szokásos vegetációs indexekben, például az NDVI-ben láthatóvá válnának.</translation>
    </message>
    <message>
        <source>This composite highlights vegetation health (from NIR) while also including moisture sensitivity from SWIR. The red band helps distinguish bare soil, and the blend provides a balanced view of both biomass and plant water stress.</source>
        <translation>Ez a kompozit a növényzet állapotát (a NIR-ből) mutatja, és közben a SWIR nedvességérzékenységét is tartalmazza. A vörös sáv segít elkülöníteni a csupasz talajt, az egész pedig kiegyensúlyozott képet ad a biomasszáról és a növények vízstresszéről.</translation>
    </message>
    <message>
        <source>A powerful composite for assessing vegetation moisture, burn scars, and soil dryness. Both SWIR bands (B11 &amp; B12) enhance sensitivity to water content, while NIR captures canopy structure.</source>
        <translation>Hatékony kompozit a növényzet nedvességének, a leégett területeknek és a talaj kiszáradásának értékelésére. Mindkét SWIR-sáv (B11 és B12) növeli a víztartalom iránti érzékenységet, a NIR pedig az állomány szerkezetét rögzíti.</translation>
    </message>
    <message>
        <source>This composite blends moisture, biomass, and photosynthetic activity in a single view. It&apos;s useful for monitoring crop water stress and plant health variations across large areas.</source>
        <translation>Ez a kompozit egyetlen nézetben egyesíti a nedvességet, a biomasszát és a fotoszintetikus aktivitást. Hasznos a kultúrák vízstresszének és a növényállapot eltéréseinek nagy területen való figyelésére.</translation>
    </message>
    <message>
        <source>A qualitative visualization for RGB imagery: maps Red to R, Green to G, and sets Blue = (Red + Green) / 2 to dampen blue and highlight relative yellowness. Useful for scanning chlorosis/senescence gradients; not a biophysical index.</source>
        <translation>Minőségi megjelenítés RGB-képekhez: a vöröset R-hez, a zöldet G-hez rendeli, a kéket pedig (vörös + zöld) / 2 értékre állítja, hogy tompítsa a kéket és kiemelje a relatív sárgulást. Hasznos a klorózis/öregedés átmeneteinek áttekintésére; nem biofizikai index.</translation>
    </message>
    <message>
        <source>A simple rearrangement of RGB where Blue and Green are swapped. This creates enhanced contrast between vegetation and soil, making crop rows and field patterns more distinct. Used for visual enhancement and stylistic mapping.</source>
        <translation>Az RGB egyszerű átrendezése, amelyben a kék és a zöld fel van cserélve. Növeli a növényzet és a talaj közötti kontrasztot, így a növénysorok és a tábla mintázata jobban kirajzolódik. Vizuális kiemelésre és stilizált térképezésre használják.</translation>
    </message>
    <message>
        <source>An inversion of the traditional RGB (Red: Green, Green: Red, Blue: Blue) that flips color meaning, creating strong contrast between vegetation and soil. This enhances the visibility of crop rows and canopy features for agricultural analysis.</source>
        <translation>A hagyományos RGB megfordítása (vörös: zöld, zöld: vörös, kék: kék), amely felcseréli a színek jelentését, és erős kontrasztot teremt a növényzet és a talaj között. Javítja a növénysorok és az állomány jellemzőinek láthatóságát a mezőgazdasági elemzéshez.</translation>
    </message>
    <message>
        <source>Uses the Excess Green Index (ExG) to highlight green vegetation, separating it from soil and man-made surfaces. Good for plant segmentation and weed detection.</source>
        <translation>A zöldtöbblet-indexet (ExG) használja a zöld növényzet kiemelésére és a talajtól, valamint a mesterséges felszínektől való elkülönítésére. Jó a növényszegmentáláshoz és a gyomfelismeréshez.</translation>
    </message>
    <message>
        <source>Simulates traditional color infrared film. It&apos;s the most common false color composite in remote sensing, especially for vegetation.</source>
        <translation>A hagyományos színes infravörös filmet utánozza. A távérzékelés leggyakoribb hamisszínes kompozitja, különösen a növényzethez.</translation>
    </message>
    <message>
        <source>Monitoring plant stress and nutrient variability. Tracking crop growth stages and vegetation density. Zoning fields by vigor or performance. Supporting variable rate application decisions (fertilizer, irrigation).</source>
        <translation>A növényi stressz és a tápanyag-ellátottság változékonyságának figyelése. A fejlődési fázisok és a növénysűrűség követése. Táblák zónázása életerő vagy termőképesség szerint. A változó dózisú kijuttatás (műtrágya, öntözés) döntéseinek támogatása.</translation>
    </message>
    <message>
        <source>Early detection of nutrient deficiencies (e.g., nitrogen). Monitoring chlorophyll breakdown and photosynthetic activity. Distinguishing zones of plant vigor. Detecting disease onset or water stress before visible damage.</source>
        <translation>A tápanyaghiány (pl. nitrogén) korai felismerése. A klorofill lebomlásának és a fotoszintetikus aktivitásnak a figyelése. Az életerő-zónák elkülönítése. A betegségek kezdetének vagy a vízstressznek a felismerése a látható károk előtt.</translation>
    </message>
    <message>
        <source>General vegetation analysis. Crop health monitoring. Estimating biomass and canopy density. Land cover classification. Deforestation / reforestation tracking.</source>
        <translation>Általános növényzetelemzés. A kultúrák állapotának figyelése. A biomassza és az állománysűrűség becslése. A felszínborítás osztályozása. Az erdőirtás / erdősítés követése.</translation>
    </message>
    <message>
        <source>Vegetation monitoring and biomass estimation. Crop mapping and yield prediction. Differentiating healthy vs. sparse/stressed vegetation. Assessing reforestation or deforestation. Wetland and waterbody detection (water appears dark/black).</source>
        <translation>Növényzetfigyelés és biomasszabecslés. Kultúrák térképezése és termésbecslés. Az egészséges és a ritkás/stresszes növényzet megkülönböztetése. Az erdősítés vagy erdőirtás értékelése. Vizes élőhelyek és víztestek felismerése (a víz sötét/fekete).</translation>
    </message>
    <message>
        <source>Early detection of plant stress. Monitoring nitrogen levels or chlorophyll breakdown. Distinguishing crop vigor zones.</source>
        <translation>A növényi stressz korai felismerése. A nitrogénszint vagy a klorofill-lebomlás figyelése. Az állomány életerő-zónáinak elkülönítése.</translation>
    </message>
    <message>
        <source>Excellent for high-contrast delineation of vegetation, bare ground. Useful for identifying crop rows, field boundaries, and water bodies. Provides a distinct visual for vegetation health assessment, particularly in areas where standard NIR saturation is an issue.</source>
        <translation>Kiváló a növényzet és a csupasz talaj nagy kontrasztú elhatárolására. Hasznos a növénysorok, táblahatárok és víztestek felismerésére. Jellegzetes megjelenítést ad a növényzet állapotának értékeléséhez, különösen ott, ahol a szokásos NIR telítődése gondot okoz.</translation>
    </message>
    <message>
        <source>Crop vs. weed discrimination (especially for precision spraying). Differentiating field edges, weeds, or bare soil in green crops. Good for vegetation classification or segmentation.</source>
        <translation>A kultúra és a gyom megkülönböztetése (különösen precíziós permetezéshez). A táblaszélek, gyomok vagy csupasz talaj elkülönítése zöld kultúrákban. Jó a növényzet osztályozásához vagy szegmentálásához.</translation>
    </message>
    <message>
        <source>Highlight canopy structure or variability in high-biomass crops (like maize or forest plantations). Useful when standard composites are visually too uniform.</source>
        <translation>Kiemeli az állomány szerkezetét vagy változékonyságát nagy biomasszájú kultúrákban (például kukorica vagy erdőültetvények). Hasznos, ha a szokásos kompozitok túl egyöntetűnek tűnnek.</translation>
    </message>
    <message>
        <source>Monitoring biomass accumulation. Canopy cover mapping or crop maturity analysis. Effective for time-series comparisons between growth stages.</source>
        <translation>A biomassza-gyarapodás figyelése. Az állományborítás térképezése vagy az érettség elemzése. Hatékony a fejlődési fázisok közötti idősoros összehasonlításhoz.</translation>
    </message>
    <message>
        <source>Burn scar and fire severity detection. Soil moisture and drought monitoring. Geological mapping. Ice vs. water cloud discrimination. Urban heat island and land cover classification.</source>
        <translation>Leégett területek és a tűz súlyosságának felismerése. A talajnedvesség és az aszály figyelése. Földtani térképezés. Jég- és vízfelhők megkülönböztetése. Városi hőszigetek és a felszínborítás osztályozása.</translation>
    </message>
    <message>
        <source>Monitoring crop health and stress. Estimating plant and soil moisture levels. Detecting burn scars, drought impact, or irrigation issues. Separating vegetation, bare soil, and urban surfaces.</source>
        <translation>A kultúrák állapotának és stresszének figyelése. A növények és a talaj nedvességének becslése. Leégett területek, aszályhatások vagy öntözési problémák felismerése. A növényzet, a csupasz talaj és a városi felszínek elkülönítése.</translation>
    </message>
    <message>
        <source>Burned area detection: Recently burned vegetation and charred land reflect strongly in B12 and B11, appearing bright. Moisture analysis: Water-rich soils and plants absorb SWIR and appear darker. Snow/ice discrimination: Unlike visible bands, SWIR distinguishes between ice, snow, and clouds. Geological mapping: Different rock and soil types show distinct spectral responses in SWIR, useful for mineral exploration.</source>
        <translation>Égett területek felismerése: a frissen leégett növényzet és az elszenesedett talaj erősen visszaver a B12 és B11 sávban, és világosnak látszik. Nedvességelemzés: a vízben gazdag talajok és növények elnyelik a SWIR-t, és sötétebbnek látszanak. Hó/jég megkülönböztetése: a látható sávokkal szemben a SWIR elkülöníti a jeget, a havat és a felhőket. Földtani térképezés: a különböző kőzetek és talajok a SWIR-ben sajátos spektrális választ adnak, ami az ásványkutatásban hasznos.</translation>
    </message>
    <message>
        <source>Early detection of nutrient deficiencies or disease onset. Monitoring crop vigor and chlorophyll breakdown. Identifying variability within fields for precision agriculture. Supporting vegetation classification in complex landscapes.</source>
        <translation>A tápanyaghiány vagy a betegségek kezdetének korai felismerése. Az állomány életerejének és a klorofill lebomlásának figyelése. A táblán belüli változékonyság felismerése a precíziós gazdálkodáshoz. A növényzet osztályozásának támogatása összetett tájakon.</translation>
    </message>
    <message>
        <source>Early crop stress detection (before it becomes visible in RGB). Chlorophyll sensitivity: helps monitor nitrogen content and plant aging. Precision agriculture: identifying zones of reduced vigor or health. Canopy density and structure analysis.</source>
        <translation>Az állomány stresszének korai felismerése (mielőtt RGB-ben látható lenne). Klorofillérzékenység: segít a nitrogéntartalom és a növények öregedésének követésében. Precíziós gazdálkodás: a csökkent életerejű vagy állapotú zónák felismerése. Az állománysűrűség és -szerkezet elemzése.</translation>
    </message>
    <message>
        <source>Crop condition and moisture status. Early drought stress detection. Fire scar detection and land degradation.</source>
        <translation>A kultúrák állapota és nedvességi helyzete. Az aszálystressz korai felismerése. Leégett területek és talajdegradáció felismerése.</translation>
    </message>
    <message>
        <source>Burn severity mapping. Soil moisture and drought analysis. Fire damage and post-burn vegetation recovery.</source>
        <translation>A tűz súlyosságának térképezése. A talajnedvesség és az aszály elemzése. Tűzkár és a növényzet tűz utáni regenerálódása.</translation>
    </message>
    <message>
        <source>Identifying early vegetation stress or damage. Crop zoning and management. Vegetation type separation.</source>
        <translation>A növényzet korai stresszének vagy károsodásának felismerése. A kultúrák zónázása és kezelése. A növényzettípusok elkülönítése.</translation>
    </message>
    <message>
        <source>Quick screening for chlorosis/senescence. Residue vs. canopy separation. Gradient-style stress visualization. Educational/stylistic views.</source>
        <translation>A klorózis/öregedés gyors áttekintése. A tarlómaradvány és az állomány elkülönítése. A stressz színátmenetes megjelenítése. Oktatási/stilizált nézetek.</translation>
    </message>
    <message>
        <source>Enhanced crop row visibility. Field pattern analysis. Soil vs. vegetation contrast. Agricultural field monitoring.</source>
        <translation>A növénysorok jobb láthatósága. A táblamintázat elemzése. A talaj és a növényzet kontrasztja. Mezőgazdasági táblák figyelése.</translation>
    </message>
    <message>
        <source>Clear delineation of crop rows. Enhanced visualization of canopy structure and density. Agricultural field mapping and monitoring.</source>
        <translation>A növénysorok tiszta elhatárolása. Az állomány szerkezetének és sűrűségének jobb megjelenítése. Mezőgazdasági táblák térképezése és figyelése.</translation>
    </message>
    <message>
        <source>Weed detection in crops. Vegetation segmentation. Canopy boundary detection.</source>
        <translation>Gyomfelismerés a kultúrákban. Növényzetszegmentálás. Az állomány széleinek felismerése.</translation>
    </message>
    <message>
        <source>Vegetation vigor and biomass monitoring. Forestry and deforestation detection. Crop health overview.</source>
        <translation>A növényzet életerejének és biomasszájának figyelése. Erdészet és az erdőirtás felismerése. Áttekintés a kultúrák állapotáról.</translation>
    </message>
    <message>
        <source>Healthy vegetation - intensely bright lime green. Soil/ground - purple tones (light lavender to dark purple). Water features - dark purple to deep blue. High contrast between vegetation and other land cover types.</source>
        <translation>Egészséges növényzet – intenzíven világos limezöld. Talaj – lila árnyalatok (világos levendulától sötétliláig). Víztestek – sötétlilától mélykékig. Nagy kontraszt a növényzet és más felszínborítások között.</translation>
    </message>
    <message>
        <source>Healthy vegetation - intensely bright yellow with granular texture. Stressed areas - subtle variations in yellow intensity or greenish-yellow. Non-vegetated areas - deep saturated blue. High contrast between vegetation and bare areas.</source>
        <translation>Egészséges növényzet – intenzíven világos sárga, szemcsés textúrával. Stresszes részek – a sárga intenzitásának finom eltérései vagy zöldessárga. Növényzet nélküli részek – mély, telített kék. Nagy kontraszt a növényzet és a csupasz részek között.</translation>
    </message>
    <message>
        <source>Healthy vegetation appears in bright red or crimson tones. Dry, sparse, or stressed vegetation appears in duller red or yellowish. Urban or built-up areas show as blue-gray or greenish. Water bodies appear very dark or black.</source>
        <translation>Az egészséges növényzet élénkvörös vagy bíbor árnyalatú. A száraz, ritkás vagy stresszes növényzet tompább vörös vagy sárgás. A városi vagy beépített területek kékesszürkék vagy zöldesek. A víztestek nagyon sötétek vagy feketék.</translation>
    </message>
    <message>
        <source>Healthy vegetation - vibrant magenta/pink with granular texture. Background/soil - cyan, magenta. High contrast between vegetation and soil.</source>
        <translation>Egészséges növényzet – élénk magenta/rózsaszín, szemcsés textúrával. Háttér/talaj – cián, magenta. Nagy kontraszt a növényzet és a talaj között.</translation>
    </message>
    <message>
        <source>Healthy vegetation appears bright or distinct in red tones. Stressed areas may appear duller or washed out, especially in green-blue hues.</source>
        <translation>Az egészséges növényzet világosan vagy jól elkülönülve jelenik meg vörös árnyalatokban. A stresszes részek tompábbak vagy fakóbbak lehetnek, különösen zöldeskék árnyalatokban.</translation>
    </message>
    <message>
        <source>Vegetation - intensely bright white to light blue, almost glowing. Soil/ground - distinct yellowish-orange lines. High contrast between vegetation and other land cover types.</source>
        <translation>Növényzet – intenzíven világos fehértől világoskékig, szinte izzó. Talaj – jól elkülönülő sárgás-narancs vonalak. Nagy kontraszt a növényzet és más felszínborítások között.</translation>
    </message>
    <message>
        <source>Healthy vegetation (trees/shrubs) - vivid yellow/gold. Field crops - vibrant orange to reddish-brown with distinct rows. Non-vegetated areas/soil - dark blue to greenish-blue.</source>
        <translation>Egészséges növényzet (fák/cserjék) – élénk sárga/arany. Szántóföldi kultúrák – élénk narancstól vörösesbarnáig, jól elkülönülő sorokkal. Növényzet nélküli részek/talaj – sötétkéktől zöldeskékig.</translation>
    </message>
    <message>
        <source>Vegetation (trees/dense areas) - vibrant orange/red tones. Field crops - muted reddish-brown with distinct light blue lines. Non-vegetated areas (roads, buildings) - bright cyan/light blue. Shadows - dark, almost black.</source>
        <translation>Növényzet (fák/sűrű részek) – élénk narancs/vörös árnyalatok. Szántóföldi kultúrák – tompa vörösesbarna, jól elkülönülő világoskék vonalakkal. Növényzet nélküli részek (utak, épületek) – élénk cián/világoskék. Árnyékok – sötétek, szinte feketék.</translation>
    </message>
    <message>
        <source>Healthy vegetation - bright yellow-orange tones. Stressed vegetation - greenish or desaturated tones. Soil/paths - purple tones. Water features - dark blue to black. High contrast between healthy and stressed vegetation areas.</source>
        <translation>Egészséges növényzet – világos sárgás-narancs árnyalatok. Stresszes növényzet – zöldes vagy fakó árnyalatok. Talaj/utak – lila árnyalatok. Víztestek – sötétkéktől feketéig. Nagy kontraszt az egészséges és a stresszes növényzet között.</translation>
    </message>
    <message>
        <source>Burned/dry areas - bright yellow or white. Vegetated or moist areas - dark green to purple. Urban or rocky surfaces - light blue to magenta. Water bodies - very dark or black.</source>
        <translation>Égett/száraz részek – élénksárga vagy fehér. Növényzettel borított vagy nedves részek – sötétzöldtől liláig. Városi vagy sziklás felszínek – világoskéktől magentáig. Víztestek – nagyon sötétek vagy feketék.</translation>
    </message>
    <message>
        <source>Healthy, dense vegetation - Greenish tones. Stressed or dry vegetation - Yellow to brown. Bare soil or urban areas - Bluish to purple. Water bodies - Appear dark due to NIR and SWIR absorption.</source>
        <translation>Egészséges, sűrű növényzet – zöldes árnyalatok. Stresszes vagy száraz növényzet – sárgától barnáig. Csupasz talaj vagy városi részek – kékestől liláig. Víztestek – a NIR és SWIR elnyelése miatt sötétek.</translation>
    </message>
    <message>
        <source>Burn scars and dry soils - appear bright yellow, orange, or pinkish. Vegetation - appears dark (low SWIR reflectance due to moisture). Snow and ice - appear light blue or cyan. Water bodies - appear black or very dark. Urban areas and exposed rock - vary from gray to magenta, depending on composition.</source>
        <translation>Leégett területek és száraz talajok – élénksárgák, narancsok vagy rózsaszínesek. Növényzet – sötét (a nedvesség miatt alacsony SWIR-visszaverés). Hó és jég – világoskék vagy cián. Víztestek – feketék vagy nagyon sötétek. Városi részek és csupasz kőzet – összetételtől függően szürkétől magentáig.</translation>
    </message>
    <message>
        <source>Healthy vegetation - appears bright red or pink. Stressed or sparse vegetation - appears dull red or purplish. Bare soil - often shows up as gray or brown. Water bodies - appear dark (low NIR reflectance).</source>
        <translation>Egészséges növényzet – élénkvörös vagy rózsaszín. Stresszes vagy ritkás növényzet – tompa vörös vagy lilás. Csupasz talaj – általában szürke vagy barna. Víztestek – sötétek (alacsony NIR-visszaverés).</translation>
    </message>
    <message>
        <source>Healthy vegetation - bright red to pink tones. Stressed or senescent plants - dull red or brownish. Bare soil - appears blue-gray or faintly green. Water bodies - appear dark or black due to strong NIR absorption.</source>
        <translation>Egészséges növényzet – élénkvöröstől rózsaszínig. Stresszes vagy öregedő növények – tompa vörös vagy barnás. Csupasz talaj – kékesszürke vagy halványzöld. Víztestek – az erős NIR-elnyelés miatt sötétek vagy feketék.</translation>
    </message>
    <message>
        <source>Healthy vegetation - bright red. Dry or bare areas - blue to purple. Moist or dense areas - yellow/green.</source>
        <translation>Egészséges növényzet – élénkvörös. Száraz vagy csupasz részek – kéktől liláig. Nedves vagy sűrű részek – sárga/zöld.</translation>
    </message>
    <message>
        <source>Moist vegetation - reddish. Burned/dry areas - bright blue or cyan. Dense forest - deep red or dark tones.</source>
        <translation>Nedves növényzet – vöröses. Égett/száraz részek – élénkkék vagy cián. Sűrű erdő – mélyvörös vagy sötét árnyalatok.</translation>
    </message>
    <message>
        <source>Healthy vegetation - green to yellow-green. Water-stressed areas - orange or brown. Dry soil or built-up - pink, magenta, or blue.</source>
        <translation>Egészséges növényzet – zöldtől sárgászöldig. Vízstresszes részek – narancs vagy barna. Száraz talaj vagy beépítettség – rózsaszín, magenta vagy kék.</translation>
    </message>
    <message>
        <source>Chlorotic/senescent or dry vegetation/residue - bright yellow/gold. Vigorous vegetation - green. Bare soil - tan/gray. Shadows/water - dark.</source>
        <translation>Klorotikus/öregedő vagy száraz növényzet/maradvány – élénksárga/arany. Életerős növényzet – zöld. Csupasz talaj – drapp/szürke. Árnyékok/víz – sötétek.</translation>
    </message>
    <message>
        <source>Vegetation - vibrant purple/magenta tones. Soil - brownish-gray. Crop rows - clearly defined. Enhanced contrast between plant and soil areas.</source>
        <translation>Növényzet – élénk lila/magenta árnyalatok. Talaj – barnásszürke. Növénysorok – jól körülhatároltak. Fokozott kontraszt a növények és a talaj között.</translation>
    </message>
    <message>
        <source>Vegetation - vibrant orange/red tones. Soil/ground - dark green to grayish-green. Crop rows - highly distinct due to strong color contrast.</source>
        <translation>Növényzet – élénk narancs/vörös árnyalatok. Talaj – sötétzöldtől szürkészöldig. Növénysorok – az erős színkontraszt miatt nagyon jól elkülönülnek.</translation>
    </message>
    <message>
        <source>Vegetation - vibrant reddish-orange tones. Soil and residue - bluish-gray/cyan. Crop rows - highly distinct with strong contrast.</source>
        <translation>Növényzet – élénk vöröses-narancs árnyalatok. Talaj és maradvány – kékesszürke/cián. Növénysorok – erős kontraszttal nagyon jól elkülönülnek.</translation>
    </message>
    <message>
        <source>Vegetation - bright white to light blue. Background/soil - deep saturated blue. High contrast between vegetation and ground areas.</source>
        <translation>Növényzet – élénk fehértől világoskékig. Háttér/talaj – mély, telített kék. Nagy kontraszt a növényzet és a talaj között.</translation>
    </message>
</context>
<context>
    <name>didar_adar::utils</name>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel does not exist (%1).</source>
        <translation>A Magic eszköz nem indul: a --onnxmodel kapcsolóval megadott modellfájl nem létezik (%1).</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel is not an enciphered model (.eonnx): %1.</source>
        <translation>A Magic eszköz nem indul: a --onnxmodel kapcsolóval megadott modellfájl nem titkosított modell (.eonnx): %1.</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel cannot be read (%1).</source>
        <translation>A Magic eszköz nem indul: a --onnxmodel kapcsolóval megadott modellfájl nem olvasható (%1).</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: its network is enciphered and no model key is configured.</source>
        <translation>A Magic eszköz nem indul: a hálózata titkosított, és nincs modellkulcs beállítva.</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the configured model key is not 64 hexadecimal digits.</source>
        <translation>A Magic eszköz nem indul: a beállított modellkulcs nem 64 hexadecimális számjegyből áll.</translation>
    </message>
    <message>
        <source>A model key is 64 hexadecimal digits (0-9, a-f).</source>
        <translation>A modellkulcs 64 hexadecimális számjegyből áll (0-9, a-f).</translation>
    </message>
    <message>
        <source>Give the 64 hexadecimal digits of the model key below; the key is then kept, enciphered, in the settings.</source>
        <translation>Adja meg alább a modellkulcs 64 hexadecimális számjegyét; a kulcs ezután titkosítva megmarad a beállításokban.</translation>
    </message>
</context>
<context>
    <name>duzuzUvoCropNameStrings</name>
    <message>
        <source>Other</source>
        <translation>Egyéb</translation>
    </message>
</context>
<context>
    <name>duzuzUvoCropTypeStrings</name>
    <message>
        <source>Other</source>
        <translation>Egyéb</translation>
    </message>
</context>
<context>
    <name>duzuzUvoGrowthStageStrings</name>
    <message>
        <source>Other</source>
        <translation>Egyéb</translation>
    </message>
</context>
<context>
    <name>duzuzUvoStrings</name>
    <message>
        <source>Select...</source>
        <translation>Válasszon…</translation>
    </message>
    <message>
        <source>Don&apos;t know</source>
        <translation>Nem tudom</translation>
    </message>
    <message>
        <source>Nut &amp; fruit orchards</source>
        <translation>Héjas és gyümölcsös ültetvények</translation>
    </message>
    <message>
        <source>Almonds</source>
        <translation>Mandula</translation>
    </message>
    <message>
        <source>Apples</source>
        <translation>Alma</translation>
    </message>
    <message>
        <source>Avocados</source>
        <translation>Avokádó</translation>
    </message>
    <message>
        <source>Citrus</source>
        <translation>Citrusfélék</translation>
    </message>
    <message>
        <source>Hazelnuts</source>
        <translation>Mogyoró</translation>
    </message>
    <message>
        <source>Olives</source>
        <translation>Olajbogyó</translation>
    </message>
    <message>
        <source>Stone fruit</source>
        <translation>Csonthéjasok</translation>
    </message>
    <message>
        <source>Walnuts</source>
        <translation>Dió</translation>
    </message>
    <message>
        <source>Dormant / sanitation (mummies)</source>
        <translation>Nyugalmi állapot / egészségügyi munkák (múmiák)</translation>
    </message>
    <message>
        <source>Popcorn (bud swell)</source>
        <translation>Rügyduzzadás (popcorn)</translation>
    </message>
    <message>
        <source>Bloom (full flower)</source>
        <translation>Virágzás (teljes virágzás)</translation>
    </message>
    <message>
        <source>Petal fall / jacket</source>
        <translation>Sziromhullás / burok</translation>
    </message>
    <message>
        <source>Fruit development (sizing)</source>
        <translation>Gyümölcsfejlődés (növekedés)</translation>
    </message>
    <message>
        <source>Hull split (maturation)</source>
        <translation>Burokrepedés (érés)</translation>
    </message>
    <message>
        <source>Harvest (shaking/ground)</source>
        <translation>Betakarítás (rázás/földről)</translation>
    </message>
    <message>
        <source>Post-harvest (senescence)</source>
        <translation>Betakarítás után (öregedés)</translation>
    </message>
    <message>
        <source>Dormant (pruning)</source>
        <translation>Nyugalmi állapot (metszés)</translation>
    </message>
    <message>
        <source>Bud break (green tip)</source>
        <translation>Rügyfakadás (zöldcsúcs)</translation>
    </message>
    <message>
        <source>Pink (tight cluster)</source>
        <translation>Rózsaszín bimbó (zárt virágzat)</translation>
    </message>
    <message>
        <source>Bloom (king bloom)</source>
        <translation>Virágzás (királyvirág)</translation>
    </message>
    <message>
        <source>Fruit development (green)</source>
        <translation>Gyümölcsfejlődés (zöld)</translation>
    </message>
    <message>
        <source>Color change (ripening)</source>
        <translation>Színeződés (érés)</translation>
    </message>
    <message>
        <source>Harvest ready</source>
        <translation>Betakarításra kész</translation>
    </message>
    <message>
        <source>Vegetative flush</source>
        <translation>Vegetatív hajtásnövekedés</translation>
    </message>
    <message>
        <source>Bloom (panicle)</source>
        <translation>Virágzás (buga)</translation>
    </message>
    <message>
        <source>Fruit set (pinhead)</source>
        <translation>Gyümölcskötődés (gombostűfej)</translation>
    </message>
    <message>
        <source>Fruit sizing</source>
        <translation>Gyümölcsnövekedés</translation>
    </message>
    <message>
        <source>Harvest ready (dry matter)</source>
        <translation>Betakarításra kész (szárazanyag)</translation>
    </message>
    <message>
        <source>Vegetative flush (new growth)</source>
        <translation>Vegetatív hajtásnövekedés (új növekedés)</translation>
    </message>
    <message>
        <source>Bloom (white)</source>
        <translation>Virágzás (fehér)</translation>
    </message>
    <message>
        <source>Fruitlet fall (june drop)</source>
        <translation>Gyümölcshullás (júniusi hullás)</translation>
    </message>
    <message>
        <source>Color break (veraison)</source>
        <translation>Zsendülés (színeződés)</translation>
    </message>
    <message>
        <source>Dormant (catkin presence)</source>
        <translation>Nyugalmi állapot (barkák)</translation>
    </message>
    <message>
        <source>Catkin elongation (male bloom)</source>
        <translation>Barkanyúlás (porzós virágzás)</translation>
    </message>
    <message>
        <source>Leaf out (vegetative)</source>
        <translation>Lombfakadás (vegetatív)</translation>
    </message>
    <message>
        <source>Nut development (cluster)</source>
        <translation>Termésfejlődés (fürt)</translation>
    </message>
    <message>
        <source>Maturation (brown husk)</source>
        <translation>Érés (barna burok)</translation>
    </message>
    <message>
        <source>Harvest (ground drop)</source>
        <translation>Betakarítás (földre hullás)</translation>
    </message>
    <message>
        <source>Vegetative growth</source>
        <translation>Vegetatív növekedés</translation>
    </message>
    <message>
        <source>Flowering (inflorescence)</source>
        <translation>Virágzás (virágzat)</translation>
    </message>
    <message>
        <source>Veraison (color change)</source>
        <translation>Zsendülés (színeződés)</translation>
    </message>
    <message>
        <source>Dormant</source>
        <translation>Nyugalmi állapot</translation>
    </message>
    <message>
        <source>Bloom (pink/white)</source>
        <translation>Virágzás (rózsaszín/fehér)</translation>
    </message>
    <message>
        <source>Shuck split</source>
        <translation>Csészelevél-hullás</translation>
    </message>
    <message>
        <source>Pit hardening</source>
        <translation>Csonthéjkeményedés</translation>
    </message>
    <message>
        <source>Final swell (color break)</source>
        <translation>Végső növekedés (színeződés)</translation>
    </message>
    <message>
        <source>Dormant (leaf off)</source>
        <translation>Nyugalmi állapot (lombtalan)</translation>
    </message>
    <message>
        <source>Catkin expansion (male bloom)</source>
        <translation>Barkafejlődés (porzós virágzás)</translation>
    </message>
    <message>
        <source>Leaf out / bloom (female)</source>
        <translation>Lombfakadás / virágzás (termős)</translation>
    </message>
    <message>
        <source>Harvest (shaking)</source>
        <translation>Betakarítás (rázás)</translation>
    </message>
    <message>
        <source>Dormancy / resting phase</source>
        <translation>Nyugalmi / pihenő szakasz</translation>
    </message>
    <message>
        <source>Bud break / vegetative flush</source>
        <translation>Rügyfakadás / vegetatív hajtásnövekedés</translation>
    </message>
    <message>
        <source>Flowering (bloom)</source>
        <translation>Virágzás</translation>
    </message>
    <message>
        <source>Fruit set (early development)</source>
        <translation>Gyümölcskötődés (korai fejlődés)</translation>
    </message>
    <message>
        <source>Fruit Sizing (filling)</source>
        <translation>Gyümölcsnövekedés (telítődés)</translation>
    </message>
    <message>
        <source>Maturation (ripening)</source>
        <translation>Érés</translation>
    </message>
    <message>
        <source>Post-harvest</source>
        <translation>Betakarítás után</translation>
    </message>
    <message>
        <source>Row crop</source>
        <translation>Sorközművelt kultúrák</translation>
    </message>
    <message>
        <source>Cabbage</source>
        <translation>Káposzta</translation>
    </message>
    <message>
        <source>Corn</source>
        <translation>Kukorica</translation>
    </message>
    <message>
        <source>Cotton</source>
        <translation>Gyapot</translation>
    </message>
    <message>
        <source>Potatoes</source>
        <translation>Burgonya</translation>
    </message>
    <message>
        <source>Pumpkins</source>
        <translation>Tök</translation>
    </message>
    <message>
        <source>Soy</source>
        <translation>Szója</translation>
    </message>
    <message>
        <source>Sugar beet</source>
        <translation>Cukorrépa</translation>
    </message>
    <message>
        <source>Sugarcane</source>
        <translation>Cukornád</translation>
    </message>
    <message>
        <source>Sunflower</source>
        <translation>Napraforgó</translation>
    </message>
    <message>
        <source>Tobacco</source>
        <translation>Dohány</translation>
    </message>
    <message>
        <source>Tomatoes</source>
        <translation>Paradicsom</translation>
    </message>
    <message>
        <source>Establishment (transplanting)</source>
        <translation>Begyökeresedés (kiültetés)</translation>
    </message>
    <message>
        <source>Rosette (vegetative expansion)</source>
        <translation>Tőlevélrózsa (vegetatív fejlődés)</translation>
    </message>
    <message>
        <source>Cupping (head initiation)</source>
        <translation>Fejképződés kezdete</translation>
    </message>
    <message>
        <source>Head fill (sizing)</source>
        <translation>Fejtelítődés (növekedés)</translation>
    </message>
    <message>
        <source>Harvest ready (mature)</source>
        <translation>Betakarításra kész (érett)</translation>
    </message>
    <message>
        <source>Over-mature (splitting)</source>
        <translation>Túlérett (repedés)</translation>
    </message>
    <message>
        <source>Emergence (VE)</source>
        <translation>Kelés (VE)</translation>
    </message>
    <message>
        <source>Early vegetative (V1-V3)</source>
        <translation>Korai vegetatív (V1-V3)</translation>
    </message>
    <message>
        <source>Mid-Vegetative (V4-V6)</source>
        <translation>Középső vegetatív (V4-V6)</translation>
    </message>
    <message>
        <source>Late vegetative / canopy closure (V7 to pre-VT)</source>
        <translation>Késői vegetatív / sorzáródás (V7-től VT előttig)</translation>
    </message>
    <message>
        <source>Tasseling &amp; Silking (VT-R1)</source>
        <translation>Címerhányás és bibeszál (VT-R1)</translation>
    </message>
    <message>
        <source>Grain fill (R2-R5)</source>
        <translation>Szemtelítődés (R2-R5)</translation>
    </message>
    <message>
        <source>Maturity / senescence (R6)</source>
        <translation>Érettség / öregedés (R6)</translation>
    </message>
    <message>
        <source>Establishment (VC-V4)</source>
        <translation>Begyökeresedés (VC-V4)</translation>
    </message>
    <message>
        <source>Vegetative / squaring (V5 to pre-bloom)</source>
        <translation>Vegetatív / bimbózás (V5-től virágzás előttig)</translation>
    </message>
    <message>
        <source>Boll development (cutout)</source>
        <translation>Tokfejlődés (cutout)</translation>
    </message>
    <message>
        <source>Open boll (maturation)</source>
        <translation>Nyitott tok (érés)</translation>
    </message>
    <message>
        <source>Harvest ready (defoliated)</source>
        <translation>Betakarításra kész (lombtalanított)</translation>
    </message>
    <message>
        <source>Emergence (stage 1)</source>
        <translation>Kelés (1. fázis)</translation>
    </message>
    <message>
        <source>Vegetative growth (stage 2)</source>
        <translation>Vegetatív növekedés (2. fázis)</translation>
    </message>
    <message>
        <source>Canopy closure (stage 3)</source>
        <translation>Sorzáródás (3. fázis)</translation>
    </message>
    <message>
        <source>Flowering (optional)</source>
        <translation>Virágzás (opcionális)</translation>
    </message>
    <message>
        <source>Canopy maintenance / tuber bulk (stage 4)</source>
        <translation>Lombfenntartás / gumónövekedés (4. fázis)</translation>
    </message>
    <message>
        <source>Senescence (stage 5)</source>
        <translation>Öregedés (5. fázis)</translation>
    </message>
    <message>
        <source>Vine kill / desiccation</source>
        <translation>Lombtalanítás / deszikálás</translation>
    </message>
    <message>
        <source>Emergence (cotyledon)</source>
        <translation>Kelés (sziklevél)</translation>
    </message>
    <message>
        <source>Establishment (rosette)</source>
        <translation>Begyökeresedés (tőlevélrózsa)</translation>
    </message>
    <message>
        <source>Vine run (lateral growth)</source>
        <translation>Indanövekedés (oldalirányú)</translation>
    </message>
    <message>
        <source>Fruit development (canopy max)</source>
        <translation>Termésfejlődés (legnagyobb lomb)</translation>
    </message>
    <message>
        <source>Senescence (canopy die-back)</source>
        <translation>Öregedés (lombelhalás)</translation>
    </message>
    <message>
        <source>Maturation (color change)</source>
        <translation>Érés (színeződés)</translation>
    </message>
    <message>
        <source>Establishment (VC-V2)</source>
        <translation>Begyökeresedés (VC-V2)</translation>
    </message>
    <message>
        <source>Vegetative growth (V3 to pre-bloom)</source>
        <translation>Vegetatív növekedés (V3-tól virágzás előttig)</translation>
    </message>
    <message>
        <source>Flowering (R1-R2)</source>
        <translation>Virágzás (R1-R2)</translation>
    </message>
    <message>
        <source>Pod development (R3-R6)</source>
        <translation>Hüvelyfejlődés (R3-R6)</translation>
    </message>
    <message>
        <source>Maturation / senescence (R7)</source>
        <translation>Érettség / öregedés (R7)</translation>
    </message>
    <message>
        <source>Harvest ready (R8)</source>
        <translation>Betakarításra kész (R8)</translation>
    </message>
    <message>
        <source>Establishment (seedling)</source>
        <translation>Begyökeresedés (csíranövény)</translation>
    </message>
    <message>
        <source>Rapid growth (row cover)</source>
        <translation>Gyors növekedés (sorzáródás)</translation>
    </message>
    <message>
        <source>Canopy closure (V10+)</source>
        <translation>Állományzáródás (V10+)</translation>
    </message>
    <message>
        <source>Sugar accumulation (maintenance)</source>
        <translation>Cukorfelhalmozás (fenntartás)</translation>
    </message>
    <message>
        <source>Senescence / pre-harvest</source>
        <translation>Öregedés / betakarítás előtt</translation>
    </message>
    <message>
        <source>Harvest (topped)</source>
        <translation>Betakarítás (fejezve)</translation>
    </message>
    <message>
        <source>Emergence (sprouting)</source>
        <translation>Kelés (kihajtás)</translation>
    </message>
    <message>
        <source>Tillering (canopy establishment)</source>
        <translation>Bokrosodás (állomány kialakulása)</translation>
    </message>
    <message>
        <source>Grand growth (stem elongation)</source>
        <translation>Fő növekedés (szárnyúlás)</translation>
    </message>
    <message>
        <source>Flowering (tasseling)</source>
        <translation>Virágzás (címerhányás)</translation>
    </message>
    <message>
        <source>Lodging (structural change)</source>
        <translation>Megdőlés (szerkezeti változás)</translation>
    </message>
    <message>
        <source>Harvest ready (burnt/desiccated)</source>
        <translation>Betakarításra kész (leégetett/deszikált)</translation>
    </message>
    <message>
        <source>Establishment (VC-V6)</source>
        <translation>Begyökeresedés (VC-V6)</translation>
    </message>
    <message>
        <source>Vegetative growth (V8 to pre-bud)</source>
        <translation>Vegetatív növekedés (V8-tól bimbó előttig)</translation>
    </message>
    <message>
        <source>Budding / star stage (R1-R3)</source>
        <translation>Bimbó / csillagfázis (R1-R3)</translation>
    </message>
    <message>
        <source>Flowering (R4-R5)</source>
        <translation>Virágzás (R4-R5)</translation>
    </message>
    <message>
        <source>Maturation / senescence (R6-R8)</source>
        <translation>Érettség / öregedés (R6-R8)</translation>
    </message>
    <message>
        <source>Harvest ready (R9)</source>
        <translation>Betakarításra kész (R9)</translation>
    </message>
    <message>
        <source>Transplanting / recovery</source>
        <translation>Kiültetés / megeredés</translation>
    </message>
    <message>
        <source>Rosette (early vegetative)</source>
        <translation>Tőlevélrózsa (korai vegetatív)</translation>
    </message>
    <message>
        <source>Rapid growth / canopy fill</source>
        <translation>Gyors növekedés / lombzáródás</translation>
    </message>
    <message>
        <source>Buttoning (bud formation)</source>
        <translation>Bimbózás (bimbóképzés)</translation>
    </message>
    <message>
        <source>Flowering (late/missed)</source>
        <translation>Virágzás (késői/kimaradt)</translation>
    </message>
    <message>
        <source>Topped (post-flower removal)</source>
        <translation>Tetejezve (virágok eltávolítása után)</translation>
    </message>
    <message>
        <source>Ripening (maturation)</source>
        <translation>Érés</translation>
    </message>
    <message>
        <source>Harvest (priming/cut)</source>
        <translation>Betakarítás (levélszedés/vágás)</translation>
    </message>
    <message>
        <source>Vegetative growth (canopy fill)</source>
        <translation>Vegetatív növekedés (lombzáródás)</translation>
    </message>
    <message>
        <source>Green fruit (development)</source>
        <translation>Zöld termés (fejlődés)</translation>
    </message>
    <message>
        <source>Breaker Stage (color break)</source>
        <translation>Színváltás kezdete (színeződés)</translation>
    </message>
    <message>
        <source>Red ripe (maturation)</source>
        <translation>Pirosérés (érés)</translation>
    </message>
    <message>
        <source>Harvest ready (vine senescence)</source>
        <translation>Betakarításra kész (növényelhalás)</translation>
    </message>
    <message>
        <source>Canopy closure (vegetative max)</source>
        <translation>Állományzáródás (vegetatív csúcs)</translation>
    </message>
    <message>
        <source>Flowering / heading</source>
        <translation>Virágzás / kalászolás</translation>
    </message>
    <message>
        <source>Fruit / grain filling</source>
        <translation>Termés- / szemtelítődés</translation>
    </message>
    <message>
        <source>Maturation (senescence)</source>
        <translation>Érés (öregedés)</translation>
    </message>
    <message>
        <source>Small grains</source>
        <translation>Kalászos gabonák</translation>
    </message>
    <message>
        <source>Barley</source>
        <translation>Árpa</translation>
    </message>
    <message>
        <source>Oats</source>
        <translation>Zab</translation>
    </message>
    <message>
        <source>Rice</source>
        <translation>Rizs</translation>
    </message>
    <message>
        <source>Rye</source>
        <translation>Rozs</translation>
    </message>
    <message>
        <source>Wheat</source>
        <translation>Búza</translation>
    </message>
    <message>
        <source>Emergence (seedling)</source>
        <translation>Kelés (csíranövény)</translation>
    </message>
    <message>
        <source>Tillering (vegetative)</source>
        <translation>Bokrosodás (vegetatív)</translation>
    </message>
    <message>
        <source>Stem elongation</source>
        <translation>Szárbaindulás</translation>
    </message>
    <message>
        <source>Heading (awn peep)</source>
        <translation>Kalászolás (szálka megjelenése)</translation>
    </message>
    <message>
        <source>Grain fill (upright)</source>
        <translation>Szemtelítődés (felálló)</translation>
    </message>
    <message>
        <source>Maturation (nodding)</source>
        <translation>Érés (bólintó)</translation>
    </message>
    <message>
        <source>Heading (panicle)</source>
        <translation>Bugahányás</translation>
    </message>
    <message>
        <source>Grain fill (green)</source>
        <translation>Szemtelítődés (zöld)</translation>
    </message>
    <message>
        <source>Maturation (whitening)</source>
        <translation>Érés (fehéredés)</translation>
    </message>
    <message>
        <source>Transplanting / emergence</source>
        <translation>Kiültetés / kelés</translation>
    </message>
    <message>
        <source>Stem elongation (green mass)</source>
        <translation>Szárbaindulás (zöldtömeg)</translation>
    </message>
    <message>
        <source>Heading (panicle exertion)</source>
        <translation>Bugahányás (buga kitolódása)</translation>
    </message>
    <message>
        <source>Grain fill (drooping)</source>
        <translation>Szemtelítődés (lecsüngő)</translation>
    </message>
    <message>
        <source>Maturation (golden)</source>
        <translation>Érés (aranysárga)</translation>
    </message>
    <message>
        <source>Emergence</source>
        <translation>Kelés</translation>
    </message>
    <message>
        <source>Tillering</source>
        <translation>Bokrosodás</translation>
    </message>
    <message>
        <source>Stem elongation (tall)</source>
        <translation>Szárbaindulás (magas)</translation>
    </message>
    <message>
        <source>Heading (blue-green)</source>
        <translation>Kalászolás (kékeszöld)</translation>
    </message>
    <message>
        <source>Flowering (pollen haze)</source>
        <translation>Virágzás (porzás)</translation>
    </message>
    <message>
        <source>Maturation</source>
        <translation>Érés</translation>
    </message>
    <message>
        <source>Tillering (canopy expansion)</source>
        <translation>Bokrosodás (állomány terjedése)</translation>
    </message>
    <message>
        <source>Stem elongation (jointing)</source>
        <translation>Szárbaindulás (szárcsomó)</translation>
    </message>
    <message>
        <source>Heading (spike emergence)</source>
        <translation>Kalászolás (kalász kitolódása)</translation>
    </message>
    <message>
        <source>Flowering (anthesis)</source>
        <translation>Virágzás (antézis)</translation>
    </message>
    <message>
        <source>Heading (head emergence)</source>
        <translation>Kalászolás (virágzat kitolódása)</translation>
    </message>
    <message>
        <source>Grain filling (green)</source>
        <translation>Szemtelítődés (zöld)</translation>
    </message>
    <message>
        <source>Vineyards &amp; plantations</source>
        <translation>Szőlők és ültetvények</translation>
    </message>
    <message>
        <source>Christmas Trees</source>
        <translation>Karácsonyfák</translation>
    </message>
    <message>
        <source>Coffee</source>
        <translation>Kávé</translation>
    </message>
    <message>
        <source>Grapes</source>
        <translation>Szőlő</translation>
    </message>
    <message>
        <source>Oil Palms</source>
        <translation>Olajpálma</translation>
    </message>
    <message>
        <source>Seedling / establishment</source>
        <translation>Csemete / megeredés</translation>
    </message>
    <message>
        <source>Freshly sheared (shaped)</source>
        <translation>Frissen nyírt (formázott)</translation>
    </message>
    <message>
        <source>Market ready (harvest)</source>
        <translation>Értékesítésre kész (betakarítás)</translation>
    </message>
    <message>
        <source>Stumps (post-harvest)</source>
        <translation>Tuskók (betakarítás után)</translation>
    </message>
    <message>
        <source>Dormancy / dry season</source>
        <translation>Nyugalmi állapot / száraz évszak</translation>
    </message>
    <message>
        <source>Flowering (blossom)</source>
        <translation>Virágzás (virágok)</translation>
    </message>
    <message>
        <source>Green cherry (fruit fill)</source>
        <translation>Zöld bogyó (termésfejlődés)</translation>
    </message>
    <message>
        <source>Ripening (color change)</source>
        <translation>Érés (színeződés)</translation>
    </message>
    <message>
        <source>Harvest ready (cherry red)</source>
        <translation>Betakarításra kész (piros bogyó)</translation>
    </message>
    <message>
        <source>Post-Harvest (strip picked)</source>
        <translation>Betakarítás után (teljes szedés)</translation>
    </message>
    <message>
        <source>Dormancy (winter pruning)</source>
        <translation>Nyugalmi állapot (téli metszés)</translation>
    </message>
    <message>
        <source>Bud break / early shoot</source>
        <translation>Rügyfakadás / korai hajtás</translation>
    </message>
    <message>
        <source>Canopy development (vegetative)</source>
        <translation>Lombfal fejlődése (vegetatív)</translation>
    </message>
    <message>
        <source>Harvest ready (sugar ripeness)</source>
        <translation>Betakarításra kész (cukorérettség)</translation>
    </message>
    <message>
        <source>Post-harvest (leaf fall)</source>
        <translation>Betakarítás után (lombhullás)</translation>
    </message>
    <message>
        <source>Immature (0-3 years)</source>
        <translation>Fiatal, nem termő (0–3 év)</translation>
    </message>
    <message>
        <source>Young mature (scouting)</source>
        <translation>Fiatal termő (szemle)</translation>
    </message>
    <message>
        <source>Prime mature (peak yield)</source>
        <translation>Teljes termés (csúcstermés)</translation>
    </message>
    <message>
        <source>Ripening (orange bunch)</source>
        <translation>Érés (narancs termésfürt)</translation>
    </message>
    <message>
        <source>Old stand (replanting due)</source>
        <translation>Öreg ültetvény (felújítás esedékes)</translation>
    </message>
    <message>
        <source>Dormancy / maintenance</source>
        <translation>Nyugalmi állapot / ápolás</translation>
    </message>
    <message>
        <source>Bud break / flush</source>
        <translation>Rügyfakadás / hajtásnövekedés</translation>
    </message>
    <message>
        <source>Early vegetative</source>
        <translation>Korai vegetatív</translation>
    </message>
    <message>
        <source>Mid vegetative</source>
        <translation>Középső vegetatív</translation>
    </message>
    <message>
        <source>Pre-flowering</source>
        <translation>Virágzás előtt</translation>
    </message>
    <message>
        <source>Flowering</source>
        <translation>Virágzás</translation>
    </message>
    <message>
        <source>Fruit / boll / tuber set</source>
        <translation>Termés-, tok- vagy gumókötődés</translation>
    </message>
    <message>
        <source>Bulking / fill</source>
        <translation>Tömeggyarapodás / telítődés</translation>
    </message>
</context>
<context>
    <name>exportAnnotationsPdfPages</name>
    <message>
        <source>Point</source>
        <translation>Pont</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Pontok</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Vonal</translation>
    </message>
</context>
<context>
    <name>exportHelpers</name>
    <message>
        <source>Export finished: the files are in %1</source>
        <translation>Az exportálás befejeződött: a fájlok itt vannak: %1</translation>
    </message>
</context>
<context>
    <name>exportLayersPdf</name>
    <message>
        <source>Attachment to %1</source>
        <translation>Melléklet ehhez: %1</translation>
    </message>
</context>
<context>
    <name>ImageLayerPdfPages</name>
    <message>
        <source>Orthomosaic</source>
        <translation>Ortomozaik</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Surface model</source>
        <translation>Felszínmodell</translation>
    </message>
    <message>
        <source>Layer details</source>
        <translation>Rétegrészletek</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Közép</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Sávok</translation>
    </message>
    <message>
        <source>Visualization</source>
        <translation>Megjelenítés</translation>
    </message>
    <message>
        <source>Visualization settings</source>
        <translation>Megjelenítési beállítások</translation>
    </message>
    <message>
        <source>Histogram equalization</source>
        <translation>Hisztogram-kiegyenlítés</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Be</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Ki</translation>
    </message>
    <message>
        <source>Selected minimum value</source>
        <translation>Kiválasztott minimumérték</translation>
    </message>
    <message>
        <source>Selected maximum value</source>
        <translation>Kiválasztott maximumérték</translation>
    </message>
    <message>
        <source>Values out of range</source>
        <translation>Tartományon kívüli értékek</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Teli</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Átlátszó</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statisztikák</translation>
    </message>
    <message>
        <source>Layer area</source>
        <translation>Rétegterület</translation>
    </message>
    <message>
        <source>Height SD</source>
        <translation>Magasság szórása</translation>
    </message>
    <message>
        <source>Mean height (visible)</source>
        <translation>Átlagos magasság (látható)</translation>
    </message>
    <message>
        <source>Height SD (visible)</source>
        <translation>Magasság szórása (látható)</translation>
    </message>
    <message>
        <source>Index SD</source>
        <translation>Index szórása</translation>
    </message>
    <message>
        <source>Mean index (visible)</source>
        <translation>Átlagos index (látható)</translation>
    </message>
    <message>
        <source>Index SD (visible)</source>
        <translation>Index szórása (látható)</translation>
    </message>
</context>
<context>
    <name>TOpsLayerPdfPages</name>
    <message>
        <source>Targeted operation and prescription</source>
        <translation>Célzott művelet és kijuttatási térkép</translation>
    </message>
    <message>
        <source>Prescription table</source>
        <translation>Kijuttatási táblázat</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zóna</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Dózis</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Mennyiség</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Eltérés</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Lefedettség</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Összesen:</translation>
    </message>
    <message>
        <source>Applied area</source>
        <translation>Kezelt terület</translation>
    </message>
    <message>
        <source>Mean rate (applied area)</source>
        <translation>Átlagos dózis (kezelt terület)</translation>
    </message>
</context>
<context>
    <name>exportUI::utils::ExportPathResolver</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>A(z) %1 mappa nem létezik.</translation>
    </message>
    <message>
        <source>%1 is a folder: type a file name.</source>
        <translation>%1 egy mappa: adjon meg fájlnevet.</translation>
    </message>
    <message>
        <source>A file name cannot start with a dot.</source>
        <translation>A fájlnév nem kezdődhet ponttal.</translation>
    </message>
    <message>
        <source>Type a name for the new folder.</source>
        <translation>Adjon nevet az új mappának.</translation>
    </message>
    <message>
        <source>A folder name cannot hold / or \ or be . or ..</source>
        <translation>A mappanév nem tartalmazhat / vagy \ jelet, és nem lehet . vagy ..</translation>
    </message>
    <message>
        <source>%1 is a file.</source>
        <translation>%1 egy fájl.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>A(z) %1 mappa nem hozható létre.</translation>
    </message>
</context>
<context>
    <name>exports::SnapshotLabelSizeModel</name>
    <message>
        <source>Small (%1 px high)</source>
        <translation>Kicsi (%1 px magas)</translation>
    </message>
    <message>
        <source>Large (%1 px high)</source>
        <translation>Nagy (%1 px magas)</translation>
    </message>
    <message>
        <source>Very large (%1 px high)</source>
        <translation>Nagyon nagy (%1 px magas)</translation>
    </message>
</context>
<context>
    <name>fileService</name>
    <message>
        <source>Failed to delete file &apos;%1&apos;.</source>
        <translation>A(z) &apos;%1&apos; fájl törlése sikertelen.</translation>
    </message>
    <message>
        <source>Failed to delete directory &apos;%1&apos;.</source>
        <translation>A(z) &apos;%1&apos; könyvtár törlése sikertelen.</translation>
    </message>
    <message>
        <source>Failed to copy directory &apos;%1&apos;.</source>
        <translation>A(z) &apos;%1&apos; könyvtár másolása sikertelen.</translation>
    </message>
    <message>
        <source>Failed to copy file &apos;%1&apos;.</source>
        <translation>A(z) &apos;%1&apos; fájl másolása sikertelen.</translation>
    </message>
    <message>
        <source>Failed to copy as file &apos;%1&apos; already exists.</source>
        <translation>A másolás sikertelen, mert a(z) &apos;%1&apos; fájl már létezik.</translation>
    </message>
    <message>
        <source>Failed to write file &apos;%1&apos;.</source>
        <translation>A(z) &apos;%1&apos; fájl írása sikertelen.</translation>
    </message>
    <message>
        <source>Cannot open file &apos;%1&apos;.</source>
        <translation>A(z) &apos;%1&apos; fájl nem nyitható meg.</translation>
    </message>
    <message>
        <source>Failed to read file &apos;%1&apos;.</source>
        <translation>A(z) &apos;%1&apos; fájl olvasása sikertelen.</translation>
    </message>
</context>
<context>
    <name>helpers</name>
    <message>
        <source>Surface model</source>
        <translation>Felszínmodell</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importált</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Feldolgozott</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Ismeretlen</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>kb. %1</translation>
    </message>
</context>
<context>
    <name>helpers::colormode</name>
    <message>
        <source>Grayscale</source>
        <translation>Szürkeárnyalatos</translation>
    </message>
    <message>
        <source>Red-Green</source>
        <translation>Vörös–zöld</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>Izzás</translation>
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
        <translation>Az információ nem érhető el</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Időtartam</translation>
    </message>
    <message numerus="yes">
        <source>%n sec(s)</source>
        <translation>
            <numerusform>%n mp</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n óra</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min(s)</source>
        <translation>
            <numerusform>%n perc</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kwsatellite::models::OrdersModel</name>
    <message>
        <source>Order creation failed.</source>
        <translation>A rendelés létrehozása sikertelen.</translation>
    </message>
    <message>
        <source>Order is initiated.</source>
        <translation>A rendelés elindult.</translation>
    </message>
    <message>
        <source>Download to create layer &quot;%1&quot;.</source>
        <translation>Töltse le a(z) „%1” réteg létrehozásához.</translation>
    </message>
    <message>
        <source>Layer &quot;%1&quot; was created.</source>
        <translation>A(z) „%1” réteg elkészült.</translation>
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
        <translation>%1 NDVI: %2 Felhőborítottság: %3%</translation>
    </message>
</context>
<context>
    <name>myjohndeere::entities::UploadLayer</name>
    <message>
        <source>No layer selected</source>
        <translation>Nincs kiválasztott réteg</translation>
    </message>
    <message>
        <source>Uploaded from Tillora.</source>
        <translation>Feltöltve a Tillorából.</translation>
    </message>
</context>
<context>
    <name>myjohndeere::services::ItemUploadManager</name>
    <message>
        <source>Uploading…</source>
        <translation>Feltöltés…</translation>
    </message>
    <message>
        <source>Stop uploading</source>
        <translation>Feltöltés leállítása</translation>
    </message>
</context>
<context>
    <name>notificationWindowButtons</name>
    <message>
        <source>No</source>
        <translation>Nem</translation>
    </message>
    <message>
        <source>Yes to all</source>
        <translation>Igen mindegyikre</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Igen</translation>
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
        <translation>Névtelen térkép %1</translation>
    </message>
    <message>
        <source>Unnamed project %1</source>
        <translation>Névtelen projekt %1</translation>
    </message>
    <message>
        <source>Loading project…</source>
        <translation>Projekt betöltése…</translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOBackend</name>
    <message>
        <source>Import errors</source>
        <translation>Importálási hibák</translation>
    </message>
    <message>
        <source>The following projects encountered errors during import</source>
        <translation>A következő projekteknél hibák történtek az importálás során</translation>
    </message>
    <message>
        <source>The following project files encountered errors during import</source>
        <translation>A következő projektfájloknál hibák történtek az importálás során</translation>
    </message>
    <message>
        <source>Stop exporting</source>
        <translation>Exportálás leállítása</translation>
    </message>
    <message>
        <source>Stop importing</source>
        <translation>Importálás leállítása</translation>
    </message>
    <message>
        <source>Export finished</source>
        <translation>Az exportálás befejeződött</translation>
    </message>
    <message>
        <source>Export errors</source>
        <translation>Exportálási hibák</translation>
    </message>
    <message>
        <source>The following projects encountered errors during export</source>
        <translation>A következő projekteknél hibák történtek az exportálás során</translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOController</name>
    <message>
        <source>No projects selected</source>
        <translation>Nincs kiválasztott projekt</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n project(s) selected. Storage space required: ~%3</source>
        <translation>
            <numerusform>%n projektből %1 kiválasztva. Szükséges tárhely: ~%3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOControllerBase</name>
    <message>
        <source>Storage space available: %1</source>
        <translation>Elérhető tárhely: %1</translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOModel</name>
    <message>
        <source>Any</source>
        <translation>Bármelyik</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nincs beállítva</translation>
    </message>
</context>
<context>
    <name>style::annotation::Annotation</name>
    <message>
        <source>Yellow</source>
        <translation>Sárga</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Kék</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Türkiz</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Lila</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Piros</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Narancs</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fukszia</translation>
    </message>
    <message>
        <source>Neon green</source>
        <translation>Neonzöld</translation>
    </message>
    <message>
        <source>Bright green</source>
        <translation>Élénkzöld</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::BasemapLayerController</name>
    <message>
        <source>No street basemap is configured</source>
        <translation>Nincs utcai háttértérkép beállítva</translation>
    </message>
    <message>
        <source>No satellite basemap is configured</source>
        <translation>Nincs műholdas háttértérkép beállítva</translation>
    </message>
    <message>
        <source>%1: set %2 under [Deployment] in the settings file, or a custom basemap under Settings, Basemap.</source>
        <translation>%1: állítsa be a(z) %2 értéket a beállítási fájl [Deployment] szakaszában, vagy egy saját háttértérképet a Beállítások, Háttértérkép menüpontban.</translation>
    </message>
    <message>
        <source>The map shows no basemap to make a layer from: choose Satellite or Street under the map.</source>
        <translation>A térkép nem mutat háttértérképet, amelyből réteg készülhetne: a térkép alatt válassza a Műhold vagy az Utcák lehetőséget.</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Műhold</translation>
    </message>
    <message>
        <source>map</source>
        <translation>térkép</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Utcák</translation>
    </message>
    <message>
        <source>Basemap layer</source>
        <translation>Háttértérképes réteg</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::DashboardController</name>
    <message>
        <source>All projects</source>
        <translation>Összes projekt</translation>
    </message>
    <message>
        <source>Farms</source>
        <translation>Gazdaságok</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Ügyfelek</translation>
    </message>
    <message>
        <source>Organizations</source>
        <translation>Szervezetek</translation>
    </message>
    <message>
        <source>Crop types</source>
        <translation>Növényfajok</translation>
    </message>
    <message>
        <source>Crop varieties</source>
        <translation>Fajták</translation>
    </message>
    <message>
        <source>Sort by modification date</source>
        <translation>Rendezés módosítás dátuma szerint</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>Rendezés név szerint</translation>
    </message>
    <message>
        <source>(reversed)</source>
        <translation>(fordított)</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::DataPurchaseController</name>
    <message>
        <source>Standard (%1)</source>
        <translation>Szabványos (%1)</translation>
    </message>
    <message>
        <source>High resolution (%1)</source>
        <translation>Nagy felbontás (%1)</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::DuzuzUvoCropSelectionController</name>
    <message>
        <source>Select...</source>
        <translation>Válasszon…</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ExportTrimbleController</name>
    <message>
        <source>Point</source>
        <translation>Pont</translation>
    </message>
    <message>
        <source>Getting intersecting items…</source>
        <translation>Metsző elemek lekérése…</translation>
    </message>
    <message>
        <source>Prepare selected items…</source>
        <translation>Kiválasztott elemek előkészítése…</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ImportImagesController</name>
    <message>
        <source>TIFF images</source>
        <translation>TIFF-képek</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>JPEG-képek</translation>
    </message>
    <message>
        <source>TIFF and JPG images</source>
        <translation>TIFF- és JPG-képek</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>TIFF-kép</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ProcessingOptionsController</name>
    <message>
        <source>about %1</source>
        <translation>kb. %1</translation>
    </message>
    <message>
        <source>unlimited</source>
        <translation>korlátlan</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::SatelliteController</name>
    <message>
        <source>No cloud is configured, so satellite imagery cannot be searched or bought here: set AccountHost under [Deployment] in the settings file, then sign in.</source>
        <translation>Nincs felhő beállítva, ezért itt nem kereshet és nem vásárolhat műholdképeket: állítsa be az AccountHost értéket a beállítási fájl [Deployment] szakaszában, majd jelentkezzen be.</translation>
    </message>
    <message>
        <source>Compute convex hull and buffer…</source>
        <translation>Konvex burok és puffer számítása…</translation>
    </message>
    <message>
        <source>Compute convex hull…</source>
        <translation>Konvex burok számítása…</translation>
    </message>
    <message>
        <source>Generate buffer…</source>
        <translation>Puffer létrehozása…</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ShareToCloudController</name>
    <message>
        <source>None</source>
        <translation>Nincs</translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one hole. Holes are currently not supported by KWARELcloud and will be removed during upload.</source>
        <translation>
            <numerusform>A kiválasztott annotáció(k) legalább egy lyukat tartalmaz(nak). A KWARELcloud jelenleg nem támogatja a lyukakat, ezért feltöltéskor eltávolítjuk őket.</numerusform>
        </translation>
    </message>
    <message>
        <source>At least one annotation was excluded because polygons with more than 1000 vertices are not yet supported by KWARELcloud.</source>
        <translation>Legalább egy annotáció kimaradt, mert a KWARELcloud még nem támogatja az 1000-nél több csúcsú sokszögeket.</translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one MultiShape. MultiShape annotations are not yet supported by KWARELcloud and will be split into single shapes during upload.</source>
        <translation>
            <numerusform>A kiválasztott annotáció(k) legalább egy MultiShape-et tartalmaz(nak). A KWARELcloud még nem támogatja a MultiShape annotációkat, ezért feltöltéskor egyszerű alakzatokra bontjuk őket.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one MultiShape with attachments. Attachments will only be applied to one of the resulting single shapes.</source>
        <translation>
            <numerusform>A kiválasztott annotáció(k) legalább egy mellékletekkel rendelkező MultiShape-et tartalmaz(nak). A mellékletek csak az egyik keletkező egyszerű alakzathoz kerülnek.</numerusform>
        </translation>
    </message>
    <message>
        <source>KWARELcloud does not support multiple image attachments per annotation. Only the first image will be uploaded for one or more annotations.</source>
        <translation>A KWARELcloud nem támogat annotációnként több képmellékletet. Egy vagy több annotációnál csak az első kép kerül feltöltésre.</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::SnapshotController</name>
    <message>
        <source>about %1</source>
        <translation>kb. %1</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::VadudOravurovOtherCropController</name>
    <message>
        <source>Sorry, currently the only supported crop types are:</source>
        <translation>Sajnáljuk, jelenleg csak a következő növényfajok támogatottak:</translation>
    </message>
</context>
<context>
    <name>tops::entities::EAVisionGenerator</name>
    <message>
        <source>This export needs exactly one field boundary.</source>
        <translation>Ehhez az exportáláshoz pontosan egy táblahatár szükséges.</translation>
    </message>
</context>
<context>
    <name>tops::entities::IsoxmlGenerator</name>
    <message>
        <source>The prescription rate %1 cannot be written to ISO-XML.</source>
        <translation>A(z) %1 dózis nem írható ISO-XML-be.</translation>
    </message>
    <message>
        <source>The operation has no field boundary to export.</source>
        <translation>A műveletnek nincs exportálható táblahatára.</translation>
    </message>
    <message>
        <source>The grid cannot be made with a cell size of %1 m.</source>
        <translation>A rács nem hozható létre %1 m-es cellamérettel.</translation>
    </message>
    <message>
        <source>The grid of %1 m cells is too large for ISO-XML.</source>
        <translation>A %1 m-es cellákból álló rács túl nagy az ISO-XML-hez.</translation>
    </message>
</context>
<context>
    <name>tops::entities::TOpsExportBase</name>
    <message>
        <source>This export needs a field boundary.</source>
        <translation>Ehhez az exportáláshoz táblahatár szükséges.</translation>
    </message>
</context>
<context>
    <name>tops::services::CreateOperationBackend</name>
    <message>
        <source>Creating operation…</source>
        <translation>Művelet létrehozása…</translation>
    </message>
    <message>
        <source>Creating operation layer…</source>
        <translation>Műveleti réteg létrehozása…</translation>
    </message>
</context>
<context>
    <name>tops::services::TOpsExportService</name>
    <message>
        <source>The export could not create its temporary folder.</source>
        <translation>Az exportálás nem tudta létrehozni az ideiglenes mappáját.</translation>
    </message>
    <message>
        <source>This export type is not available.</source>
        <translation>Ez az exportálási típus nem érhető el.</translation>
    </message>
</context>
<context>
    <name>tops::helpers</name>
    <message>
        <source>Gallons</source>
        <translation>Gallon</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>Liter</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Font</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilogramm</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Mag</translation>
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
        <translation>mag</translation>
    </message>
</context>
<context>
    <name>vadud_oravurov::services::VadudOravurovService</name>
    <message>
        <source>Getting supported crops…</source>
        <translation>Támogatott növények lekérése…</translation>
    </message>
    <message>
        <source>Generating report…</source>
        <translation>Jelentés létrehozása…</translation>
    </message>
</context>
</TS>
