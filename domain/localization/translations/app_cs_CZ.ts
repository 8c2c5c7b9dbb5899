<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="cs_CZ">
<context>
    <name>AbstractAnnotationsPdfPages</name>
    <message>
        <source>Height</source>
        <translation>Výška</translation>
    </message>
    <message>
        <source>Mean height (visible)</source>
        <translation>Průměrná výška (viditelná)</translation>
    </message>
    <message>
        <source>Index value</source>
        <translation>Hodnota indexu</translation>
    </message>
    <message>
        <source>Mean index (visible)</source>
        <translation>Průměrný index (viditelný)</translation>
    </message>
</context>
<context>
    <name>AbstractPdfReportGenerator</name>
    <message>
        <source>Generated in %1 %2 on %3, %4</source>
        <translation>Vytvořeno v %1 %2 dne %3, %4</translation>
    </message>
</context>
<context>
    <name>AcknowledgementsPage</name>
    <message>
        <source>Acknowledgements</source>
        <translation>Poděkování</translation>
    </message>
    <message>
        <source>Third party licenses</source>
        <translation>Licence třetích stran</translation>
    </message>
    <message>
        <source>%1 is based on proprietary technology developed by %2. However it also relies on open-source and free software that are acknowledged below:</source>
        <translation>%1 je založen na proprietární technologii vyvinuté společností %2. Využívá však také svobodný software a software s otevřeným zdrojovým kódem, který je uveden níže:</translation>
    </message>
</context>
<context>
    <name>AnnotationBackend</name>
    <message>
        <source>Point</source>
        <translation>Bod</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Čára</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>Plochy</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Plocha</translation>
    </message>
</context>
<context>
    <name>AnnotationsPdfPages</name>
    <message>
        <source>Annotations</source>
        <translation>Anotace</translation>
    </message>
    <message>
        <source>All area annotations</source>
        <translation>Všechny plošné anotace</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Position, length, area or count</source>
        <translation>Poloha, délka, plocha nebo počet</translation>
    </message>
    <message>
        <source>Attachm.</source>
        <translation>Přílohy</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Area annotations</source>
        <translation>Plošné anotace</translation>
    </message>
    <message numerus="yes">
        <source>with %n annotation(s)</source>
        <translation>
            <numerusform>s %n anotací</numerusform>
            <numerusform>s %n anotacemi</numerusform>
            <numerusform>s %n anotacemi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AnnotationsSelection</name>
    <message>
        <source>Choose the annotations that will pre-fill your grid with a single prescription rate</source>
        <translation>Vyberte anotace, které předvyplní mřížku jednou dávkou</translation>
    </message>
    <message>
        <source>Origin for annotations</source>
        <translation>Původ anotací</translation>
    </message>
    <message>
        <source>Select annotations</source>
        <translation>Vybrat anotace</translation>
    </message>
    <message>
        <source>No annotations on this layer</source>
        <translation>V této vrstvě nejsou žádné anotace</translation>
    </message>
</context>
<context>
    <name>ApplicationSettingsService</name>
    <message>
        <source>Migrating…</source>
        <translation>Migrace…</translation>
    </message>
</context>
<context>
    <name>AttachmentModel</name>
    <message>
        <source>Attachment %1</source>
        <translation>Příloha %1</translation>
    </message>
</context>
<context>
    <name>AttachmentsViewer</name>
    <message>
        <source>This photo cannot be shown.</source>
        <translation>Tuto fotografii nelze zobrazit.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 z %2</translation>
    </message>
</context>
<context>
    <name>BaseLayerHandler</name>
    <message>
        <source>Changing Base Layer…</source>
        <translation>Změna základní vrstvy…</translation>
    </message>
</context>
<context>
    <name>BaseLayerListModel</name>
    <message>
        <source>No base layer</source>
        <translation>Bez základní vrstvy</translation>
    </message>
    <message>
        <source>Current base layer</source>
        <translation>Aktuální základní vrstva</translation>
    </message>
</context>
<context>
    <name>BaseLayerSelection</name>
    <message>
        <source>Base layer</source>
        <translation>Základní vrstva</translation>
    </message>
    <message>
        <source>Base layer not in project. Changing the base layer back will not be possible.</source>
        <translation>Podkladová vrstva není v projektu. Vrátit se k této podkladové vrstvě nebude možné.</translation>
    </message>
</context>
<context>
    <name>BasemapPage</name>
    <message>
        <source>Basemap</source>
        <translation>Podkladová mapa</translation>
    </message>
    <message>
        <source>Standard basemap</source>
        <translation>Standardní podkladová mapa</translation>
    </message>
    <message>
        <source>Your custom basemap</source>
        <translation>Vaše vlastní podkladová mapa</translation>
    </message>
    <message>
        <source>e.g.</source>
        <translation>např.</translation>
    </message>
    <message>
        <source>Please ensure that you have purchased or otherwise acquired the necessary rights to use the selected custom basemap layer content.</source>
        <translation>Ujistěte se, že jste zakoupili nebo jinak získali práva k užívání obsahu vybrané vlastní podkladové mapy.</translation>
    </message>
    <message>
        <source>No standard basemap is configured for this installation (SatelliteTileUrl or StreetTileUrl under [Deployment] in the settings file): the map shows your custom basemap, or none.</source>
        <translation>Pro tuto instalaci není nastavena žádná standardní podkladová mapa (SatelliteTileUrl nebo StreetTileUrl v oddílu [Deployment] souboru nastavení): mapa ukazuje vaši vlastní podkladovou mapu, nebo žádnou.</translation>
    </message>
</context>
<context>
    <name>BottomPanelLeftTools</name>
    <message>
        <source>Select existing boundary</source>
        <translation>Vybrat existující hranici</translation>
    </message>
    <message>
        <source>No boundaries available</source>
        <translation>Nejsou k dispozici žádné hranice</translation>
    </message>
    <message>
        <source>Import shape</source>
        <translation>Importovat tvar</translation>
    </message>
    <message>
        <source>Select satellite imagery</source>
        <translation>Vybrat satelitní snímky</translation>
    </message>
    <message>
        <source>Buffer to %1</source>
        <translation>Obalová zóna %1</translation>
    </message>
</context>
<context>
    <name>BoundariesMapOverlay</name>
    <message>
        <source>Use to trim</source>
        <translation>Použít k oříznutí</translation>
    </message>
</context>
<context>
    <name>BoundariesSelection</name>
    <message>
        <source>Select at least one boundary to define the area where cells will be created</source>
        <translation>Vyberte alespoň jednu hranici, která vymezí oblast, kde se vytvoří buňky</translation>
    </message>
    <message>
        <source>Field boundaries</source>
        <translation>Hranice pozemků</translation>
    </message>
    <message>
        <source>None. Draw or import a field boundary first: the cells are created inside it.</source>
        <translation>Žádné. Nejprve nakreslete nebo importujte hranici pozemku: buňky se vytvářejí uvnitř ní.</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Překážky</translation>
    </message>
    <message>
        <source>The selected boundaries are not overlapping the layer.</source>
        <translation>Vybrané hranice se nepřekrývají s vrstvou.</translation>
    </message>
</context>
<context>
    <name>BoundariesSettings</name>
    <message>
        <source>Trim</source>
        <translation>Oříznout</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikovat</translation>
    </message>
    <message>
        <source>Convert to obstacle (makes copy)</source>
        <translation>Převést na překážku (vytvoří kopii)</translation>
    </message>
    <message>
        <source>Convert to boundary (makes copy)</source>
        <translation>Převést na hranici (vytvoří kopii)</translation>
    </message>
    <message>
        <source>Convert to annotation (makes copy)</source>
        <translation>Převést na anotaci (vytvoří kopii)</translation>
    </message>
    <message>
        <source>Duplicate all</source>
        <translation>Duplikovat vše</translation>
    </message>
    <message>
        <source>Convert all to obstacles (makes copies)</source>
        <translation>Převést vše na překážky (vytvoří kopie)</translation>
    </message>
    <message>
        <source>Convert all to annotations (makes copies)</source>
        <translation>Převést vše na anotace (vytvoří kopie)</translation>
    </message>
    <message>
        <source>Convert all to boundaries (makes copies)</source>
        <translation>Převést vše na hranice (vytvoří kopie)</translation>
    </message>
</context>
<context>
    <name>BuyMoreButton</name>
    <message>
        <source>Buy more</source>
        <translation>Koupit další</translation>
    </message>
</context>
<context>
    <name>CameraParametersPage</name>
    <message>
        <source>Camera parameters file</source>
        <translation>Soubor parametrů kamery</translation>
    </message>
    <message>
        <source>Specify a file containing camera parameters to be used during processing.

Please refer to the Knowledge Base for the format of the file.</source>
        <translation>Zadejte soubor s parametry kamery, které se použijí při zpracování.

Formát souboru je popsán ve znalostní bázi.</translation>
    </message>
    <message>
        <source>Currently linked file</source>
        <translation>Aktuálně propojený soubor</translation>
    </message>
    <message>
        <source>No file specified.</source>
        <translation>Není zadán žádný soubor.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Select file</source>
        <translation>Vybrat soubor</translation>
    </message>
    <message>
        <source>XML files</source>
        <translation>Soubory XML</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Všechny soubory</translation>
    </message>
</context>
<context>
    <name>CaptureEventCircleRenderBackend</name>
    <message>
        <source>Invalid altitude</source>
        <translation>Neplatná výška letu</translation>
    </message>
    <message>
        <source>Invalid location</source>
        <translation>Neplatná poloha</translation>
    </message>
</context>
<context>
    <name>CheckList</name>
    <message>
        <source>None</source>
        <translation>Žádné</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>Compare</source>
        <translation>Porovnat</translation>
    </message>
    <message>
        <source>Left map: %1</source>
        <translation>Levá mapa: %1</translation>
    </message>
    <message>
        <source>Right map: %1</source>
        <translation>Pravá mapa: %1</translation>
    </message>
</context>
<context>
    <name>CopyToLayersDialog</name>
    <message>
        <source>Copy to layers</source>
        <translation>Kopírovat do vrstev</translation>
    </message>
    <message>
        <source>Select the layers to copy to</source>
        <translation>Vyberte cílové vrstvy</translation>
    </message>
    <message>
        <source>There is no other image layer to copy to.</source>
        <translation>Není k dispozici jiná obrazová vrstva, do které lze kopírovat.</translation>
    </message>
</context>
<context>
    <name>CreateOperationLayer</name>
    <message>
        <source>Open a project with an image layer to create an operation layer.</source>
        <translation>Otevřete projekt s obrazovou vrstvou, abyste mohli vytvořit vrstvu zásahu.</translation>
    </message>
    <message>
        <source>Create operation layer</source>
        <translation>Vytvořit vrstvu zásahu</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Help</source>
        <translation>Nápověda</translation>
    </message>
    <message>
        <source>Help and Resources</source>
        <translation>Nápověda a zdroje</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>Change organization</source>
        <translation>Změnit organizaci</translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation>Bez skupiny</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projekty</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Zdroje</translation>
    </message>
    <message>
        <source>Storage folder</source>
        <translation>Složka úložiště</translation>
    </message>
</context>
<context>
    <name>DashboardSection</name>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
</context>
<context>
    <name>DataPurchaseDialog</name>
    <message>
        <source>Purchase satellite data</source>
        <translation>Koupit satelitní data</translation>
    </message>
    <message numerus="yes">
        <source>%n multispectral layer(s)</source>
        <translation>
            <numerusform>%n multispektrální vrstva</numerusform>
            <numerusform>%n multispektrální vrstvy</numerusform>
            <numerusform>%n multispektrálních vrstev</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n NDVI layer(s)</source>
        <translation>
            <numerusform>%n vrstva NDVI</numerusform>
            <numerusform>%n vrstvy NDVI</numerusform>
            <numerusform>%n vrstev NDVI</numerusform>
        </translation>
    </message>
    <message>
        <source>Boundary area: %1 (buffered to %2)</source>
        <translation>Plocha hranice: %1 (s obalovou zónou %2)</translation>
    </message>
    <message>
        <source>Boundary area: %1</source>
        <translation>Plocha hranice: %1</translation>
    </message>
    <message>
        <source>Total charged area: %1</source>
        <translation>Celková účtovaná plocha: %1</translation>
    </message>
    <message>
        <source>Your balance</source>
        <translation>Váš zůstatek</translation>
    </message>
    <message>
        <source>New balance</source>
        <translation>Nový zůstatek</translation>
    </message>
    <message>
        <source>Not enough credits. Buy more to create layers.</source>
        <translation>Nedostatek kreditů. Kupte další, abyste mohli vytvořit vrstvy.</translation>
    </message>
    <message numerus="yes">
        <source>We will notify you by mail once your layer(s) is/are ready for download into Tillora.</source>
        <translation>
            <numerusform>Jakmile bude vrstva připravena ke stažení do Tillora, upozorníme vás e-mailem.</numerusform>
            <numerusform>Jakmile budou vrstvy připraveny ke stažení do Tillora, upozorníme vás e-mailem.</numerusform>
            <numerusform>Jakmile budou vrstvy připraveny ke stažení do Tillora, upozorníme vás e-mailem.</numerusform>
        </translation>
    </message>
    <message>
        <source>Purchase and create layers</source>
        <translation>Koupit a vytvořit vrstvy</translation>
    </message>
</context>
<context>
    <name>DisclaimerDialog</name>
    <message>
        <source>Check the prescription before you apply it</source>
        <translation>Před použitím zkontrolujte aplikační mapu</translation>
    </message>
    <message>
        <source>The exported file is made from the imagery and the rates you chose. It is a suggestion, not a guarantee: check the zones, the rates and the field boundary, and the settings of the machine or drone that applies it. You are responsible for how the prescription is applied.</source>
        <translation>Exportovaný soubor vzniká ze snímků a dávek, které jste zvolili. Je to návrh, nikoli záruka: zkontrolujte zóny, dávky a hranici pozemku i nastavení stroje nebo dronu, který ji aplikuje. Za způsob použití aplikační mapy odpovídáte vy.</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>Další informace</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>Rozumím</translation>
    </message>
</context>
<context>
    <name>DuzuzUvoConsentDialog</name>
    <message>
        <source>Learn from my data</source>
        <translation>Učit se z mých dat</translation>
    </message>
    <message>
        <source>This option will send data from the areas around marked examples to a private %1 server so that we can improve this and other tools for you and other users. We will send the following information:</source>
        <translation>Tato volba odešle data z oblastí kolem označených příkladů na soukromý server %1, abychom mohli vylepšovat tento a další nástroje pro vás i ostatní uživatele. Odešleme tyto informace:</translation>
    </message>
    <message>
        <source>Geolocated image data</source>
        <translation>Georeferencovaná obrazová data</translation>
    </message>
    <message>
        <source>Geolocation and size of marked examples</source>
        <translation>Poloha a velikost označených příkladů</translation>
    </message>
    <message>
        <source>Marked as count or ignore</source>
        <translation>Označení jako počítat nebo ignorovat</translation>
    </message>
    <message>
        <source>Name of the layer</source>
        <translation>Název vrstvy</translation>
    </message>
    <message>
        <source>Size of the layer (area)</source>
        <translation>Velikost vrstvy (plocha)</translation>
    </message>
    <message>
        <source>Acquisition time of the layer (original image capture time)</source>
        <translation>Čas pořízení vrstvy (původní čas pořízení snímku)</translation>
    </message>
    <message>
        <source>Crop type, crop, growth stage, and text entered for &quot;notes&quot;</source>
        <translation>Druh plodiny, plodina, růstová fáze a text zadaný do „poznámek“</translation>
    </message>
    <message>
        <source>Name of the created result</source>
        <translation>Název vytvořeného výsledku</translation>
    </message>
    <message>
        <source>Name of the project</source>
        <translation>Název projektu</translation>
    </message>
    <message>
        <source>%1 user account number</source>
        <translation>Číslo uživatelského účtu %1</translation>
    </message>
</context>
<context>
    <name>EditableGeometryButtons</name>
    <message>
        <source>Accept</source>
        <extracomment>Tooltip text for a button that will accept the changes to an annotation (verb)</extracomment>
        <translation>Přijmout</translation>
    </message>
</context>
<context>
    <name>EditableGeometryEditingTools</name>
    <message>
        <source>Add hole</source>
        <extracomment>Tooltip for a button that allows adding a hole to a sub-polygon of an area annotation</extracomment>
        <translation>Přidat otvor</translation>
    </message>
    <message>
        <source>Add sub-polygon</source>
        <extracomment>Tooltip for a button that allows adding a sub-polygon to an area annotation</extracomment>
        <translation>Přidat dílčí polygon</translation>
    </message>
    <message>
        <source>Show measurements</source>
        <extracomment>Tooltip for a button that allows showing measurements of an geometry item</extracomment>
        <translation>Zobrazit rozměry</translation>
    </message>
    <message>
        <source>Delete selected item</source>
        <extracomment>Tooltip for a button that allows the deletion of a sub-polygon of an area annotation</extracomment>
        <translation>Smazat vybranou položku</translation>
    </message>
</context>
<context>
    <name>EmptyPage</name>
    <message>
        <source>This tool is not available in this build.</source>
        <translation>Tento nástroj není v této verzi k dispozici.</translation>
    </message>
</context>
<context>
    <name>ExclusionStep</name>
    <message>
        <source>Limit which cells will be used in the zonation. This can be used to target only weed nest from a certain size upwards for spot spraying applications.</source>
        <translation>Omezte, které buňky se použijí při zónování. Lze tak při bodovém postřiku zasáhnout jen ohniska plevelů od určité velikosti.</translation>
    </message>
    <message>
        <source>Minimum visible pixels per cell</source>
        <translation>Minimum viditelných pixelů na buňku</translation>
    </message>
    <message>
        <source>No exclusion</source>
        <translation>Bez vyloučení</translation>
    </message>
    <message>
        <source>Full exclusion</source>
        <translation>Úplné vyloučení</translation>
    </message>
</context>
<context>
    <name>ExportAnnotationsOptions</name>
    <message>
        <source>Export annotations</source>
        <translation>Exportovat anotace</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Vrstva</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Anotace</translation>
    </message>
    <message>
        <source>This layer has no annotations.</source>
        <translation>Tato vrstva nemá žádné anotace.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
</context>
<context>
    <name>ExportBoundariesOptions</name>
    <message>
        <source>Export boundaries</source>
        <translation>Exportovat hranice</translation>
    </message>
    <message>
        <source>No boundaries yet.</source>
        <translation>Zatím žádné hranice.</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Překážky</translation>
    </message>
    <message>
        <source>No obstacles yet.</source>
        <translation>Zatím žádné překážky.</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Atributy</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Běžný</translation>
    </message>
    <message>
        <source>MyJohnDeere compatible</source>
        <translation>Kompatibilní s MyJohnDeere</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
</context>
<context>
    <name>ExportCheckList</name>
    <message>
        <source>Select all</source>
        <translation>Vybrat vše</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Zrušit výběr</translation>
    </message>
</context>
<context>
    <name>ExportCsvOptions</name>
    <message>
        <source>Export statistics</source>
        <translation>Exportovat statistiky</translation>
    </message>
    <message>
        <source>Select layers</source>
        <translation>Vybrat vrstvy</translation>
    </message>
    <message>
        <source>Statistics can be exported for surface models and index layers; this project has none.</source>
        <translation>Statistiky lze exportovat pro modely povrchu a vrstvy indexů; tento projekt žádné nemá.</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Desetinný oddělovač</translation>
    </message>
    <message>
        <source>Point (1.5)</source>
        <translation>Tečka (1.5)</translation>
    </message>
    <message>
        <source>Comma (1,5)</source>
        <translation>Čárka (1,5)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
</context>
<context>
    <name>ExportFileDialog</name>
    <message>
        <source>Export as</source>
        <translation>Exportovat jako</translation>
    </message>
</context>
<context>
    <name>ExportFolderDialog</name>
    <message>
        <source>Select a destination folder</source>
        <translation>Vyberte cílovou složku</translation>
    </message>
</context>
<context>
    <name>ExportFormatChoice</name>
    <message>
        <source>File format</source>
        <translation>Formát souboru</translation>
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
        <translation>Soubory KML</translation>
    </message>
    <message>
        <source>Shapefiles</source>
        <translation>Soubory Shapefile</translation>
    </message>
    <message>
        <source>GeoJSON files</source>
        <translation>Soubory GeoJSON</translation>
    </message>
    <message>
        <source>Export as</source>
        <translation>Exportovat jako</translation>
    </message>
</context>
<context>
    <name>ExportLayersOptions</name>
    <message>
        <source>Export layers</source>
        <translation>Exportovat vrstvy</translation>
    </message>
    <message>
        <source>Select layers to export</source>
        <translation>Vyberte vrstvy k exportu</translation>
    </message>
    <message>
        <source>This project has no image layers.</source>
        <translation>Tento projekt nemá žádné obrazové vrstvy.</translation>
    </message>
</context>
<context>
    <name>ExportLayersSettingsDialog</name>
    <message>
        <source>Export settings</source>
        <translation>Nastavení exportu</translation>
    </message>
    <message>
        <source>Export type</source>
        <translation>Typ exportu</translation>
    </message>
    <message>
        <source>(displayed RGB data with JPEG-compression)</source>
        <translation>(zobrazená data RGB s kompresí JPEG)</translation>
    </message>
    <message>
        <source>(all color bands, lossless compression)</source>
        <translation>(všechna barevná pásma, bezeztrátová komprese)</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Obojí</translation>
    </message>
    <message>
        <source>Overviews (image pyramids)</source>
        <translation>Přehledy (obrazové pyramidy)</translation>
    </message>
    <message>
        <source>Overviews provide a more responsive viewing experience in applications that support them, but require extra disk space.</source>
        <translation>Přehledy zrychlují zobrazení v aplikacích, které je podporují, ale zabírají další místo na disku.</translation>
    </message>
    <message>
        <source>No overviews</source>
        <translation>Bez přehledů</translation>
    </message>
    <message>
        <source>Embedded overviews</source>
        <translation>Vložené přehledy</translation>
    </message>
    <message>
        <source>Image scale</source>
        <translation>Měřítko obrazu</translation>
    </message>
    <message>
        <source>Total export size (approx.):</source>
        <translation>Celková velikost exportu (přibl.):</translation>
    </message>
    <message>
        <source>Calculating…</source>
        <translation>Výpočet…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
</context>
<context>
    <name>ExportMenu</name>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Vrstvy</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Anotace</translation>
    </message>
    <message>
        <source>Targeted operations</source>
        <translation>Cílené zásahy</translation>
    </message>
    <message>
        <source>Statistics (CSV)</source>
        <translation>Statistiky (CSV)</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snímek obrazovky</translation>
    </message>
    <message>
        <source>PDF report</source>
        <translation>Zpráva PDF</translation>
    </message>
    <message>
        <source>Water management</source>
        <translation>Hospodaření s vodou</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Sdílet</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Log files</source>
        <translation>Soubory protokolu</translation>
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
        <translation>Hraniční mise XAG</translation>
    </message>
    <message>
        <source>XAG VRA mission</source>
        <translation>Mise VRA XAG</translation>
    </message>
    <message>
        <source>DJI Agras (T-series)</source>
        <translation>DJI Agras (řada T)</translation>
    </message>
    <message>
        <source>DJI Agras boundary mission</source>
        <translation>Hraniční mise DJI Agras</translation>
    </message>
    <message>
        <source>DJI Agras VRA mission</source>
        <translation>Mise VRA DJI Agras</translation>
    </message>
    <message>
        <source>TopXGun</source>
        <translation>TopXGun</translation>
    </message>
    <message>
        <source>TopXGun boundary mission</source>
        <translation>Hraniční mise TopXGun</translation>
    </message>
    <message>
        <source>TopXGun VRA mission</source>
        <translation>Mise VRA TopXGun</translation>
    </message>
    <message>
        <source>Talos drones</source>
        <translation>Drony Talos</translation>
    </message>
    <message>
        <source>Talos boundary mission</source>
        <translation>Hraniční mise Talos</translation>
    </message>
    <message>
        <source>Talos VRA mission</source>
        <translation>Mise VRA Talos</translation>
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
        <translation>Hraniční mise AgroSol GCS</translation>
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
        <translation>Hraniční mise EAVision</translation>
    </message>
    <message>
        <source>EAVision VRA mission</source>
        <translation>Mise VRA EAVision</translation>
    </message>
    <message>
        <source>ABZ Innovation (L &amp; S series)</source>
        <translation>ABZ Innovation (řady L a S)</translation>
    </message>
    <message>
        <source>John Deere</source>
        <translation>John Deere</translation>
    </message>
    <message>
        <source>Generic tractor/sprayer</source>
        <translation>Obecný traktor/postřikovač</translation>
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
        <translation>Exportovat zásahy</translation>
    </message>
    <message>
        <source>Operation layer</source>
        <translation>Vrstva zásahu</translation>
    </message>
    <message>
        <source>This project has no operation layers: create one in the operations tool first.</source>
        <translation>Tento projekt nemá vrstvy zásahů: nejprve ji vytvořte nástrojem zásahů.</translation>
    </message>
    <message>
        <source>Export for</source>
        <translation>Exportovat pro</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Formát souboru</translation>
    </message>
    <message>
        <source>Shapefile export can not be used with this distribution of rates</source>
        <translation>Export do Shapefile nelze použít s tímto rozložením dávek</translation>
    </message>
    <message>
        <source>There are no rates assigned to any cell</source>
        <translation>Žádné buňce není přiřazena dávka</translation>
    </message>
    <message>
        <source>This export format cannot export this many cells with a rate assigned. Please create an operation with a larger cell size.</source>
        <translation>Tento formát exportu nedokáže exportovat tolik buněk s přiřazenou dávkou. Vytvořte zásah s větší velikostí buňky.</translation>
    </message>
    <message>
        <source>This export format supports a maximum of 3 rates.</source>
        <translation>Tento formát exportu podporuje nejvýše 3 dávky.</translation>
    </message>
    <message>
        <source>This export format supports only the following rate units: %1 and %2.</source>
        <translation>Tento formát exportu podporuje jen tyto jednotky dávky: %1 a %2.</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>objem</translation>
    </message>
    <message>
        <source>weight</source>
        <translation>hmotnost</translation>
    </message>
    <message>
        <source>This export format only supports areas up to %1. The current area is %2.</source>
        <translation>Tento formát exportu podporuje jen plochy do %1. Aktuální plocha je %2.</translation>
    </message>
    <message>
        <source>Invalid characters in operation name, %1 not permitted. Please rename and try again.</source>
        <translation>Neplatné znaky v názvu zásahu, %1 není povoleno. Přejmenujte a zkuste to znovu.</translation>
    </message>
    <message>
        <source>This export format supports only one rate.</source>
        <translation>Tento formát exportu podporuje jen jednu dávku.</translation>
    </message>
    <message>
        <source>%1 missions do not support multiple boundaries or MultiPolygon boundaries.</source>
        <translation>Mise %1 nepodporují více hranic ani hranice MultiPolygon.</translation>
    </message>
    <message>
        <source>This export format cannot export cells smaller than %1. Please create an operation with a larger cell size.</source>
        <translation>Tento formát exportu nedokáže exportovat buňky menší než %1. Vytvořte zásah s větší velikostí buňky.</translation>
    </message>
    <message>
        <source>This export format cannot export cells larger than %1. Please create an operation with a smaller cell size.</source>
        <translation>Tento formát exportu nedokáže exportovat buňky větší než %1. Vytvořte zásah s menší velikostí buňky.</translation>
    </message>
    <message>
        <source>Add a zero-rate zone</source>
        <translation>Přidat zónu s nulovou dávkou</translation>
    </message>
    <message>
        <source>Holes as obstacles</source>
        <translation>Otvory jako překážky</translation>
    </message>
    <message>
        <source>Holes as no-spray areas</source>
        <translation>Otvory jako plochy bez postřiku</translation>
    </message>
    <message>
        <source>Cell size (m)</source>
        <translation>Velikost buňky (m)</translation>
    </message>
    <message>
        <source>Flight height</source>
        <translation>Výška letu</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Spray width</source>
        <translation>Šířka postřiku</translation>
    </message>
    <message>
        <source>The mission flies at this height and sprays lanes of this width.</source>
        <translation>Mise letí v této výšce a stříká pruhy této šířky.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
</context>
<context>
    <name>ExportPathDialog</name>
    <message>
        <source>New folder</source>
        <translation>Nová složka</translation>
    </message>
    <message>
        <source>New folder name</source>
        <translation>Název nové složky</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Vytvořit</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Název souboru</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Soubory typu</translation>
    </message>
    <message>
        <source>1 file chosen</source>
        <translation>Vybrán 1 soubor</translation>
    </message>
    <message>
        <source>%1 files chosen</source>
        <translation>Vybráno souborů: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otevřít</translation>
    </message>
</context>
<context>
    <name>ExportPdfOptions</name>
    <message>
        <source>Export PDF report</source>
        <translation>Exportovat zprávu PDF</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Select layers</source>
        <translation>Vybrat vrstvy</translation>
    </message>
    <message>
        <source>This project has no layers to put in a report.</source>
        <translation>Tento projekt nemá žádné vrstvy, které by šlo vložit do zprávy.</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Anotace</translation>
    </message>
    <message>
        <source>Include field report</source>
        <translation>Zahrnout zprávu o pozemku</translation>
    </message>
    <message>
        <source>Include basemap</source>
        <translation>Zahrnout podkladovou mapu</translation>
    </message>
    <message>
        <source>Use my own contact details</source>
        <translation>Použít mé vlastní kontaktní údaje</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Velikost papíru</translation>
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
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>Soubory PDF</translation>
    </message>
</context>
<context>
    <name>ExportSnapshotOptions</name>
    <message>
        <source>Export snapshot</source>
        <translation>Exportovat snímek obrazovky</translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation>Obrázky PNG</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>Obrázky JPEG</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Snímek obrazovky</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Vrstva</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>Aktuální zobrazení</translation>
    </message>
    <message>
        <source>Full map</source>
        <translation>Celá mapa</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Kvalita</translation>
    </message>
    <message>
        <source>GSD:</source>
        <translation>GSD:</translation>
    </message>
    <message>
        <source>Dimensions:</source>
        <translation>Rozměry:</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>Velikost souboru:</translation>
    </message>
    <message>
        <source>Label size</source>
        <translation>Velikost popisků</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formát</translation>
    </message>
    <message>
        <source>Include basemap</source>
        <translation>Zahrnout podkladovou mapu</translation>
    </message>
    <message>
        <source>Include boundaries</source>
        <translation>Zahrnout hranice</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
</context>
<context>
    <name>ExportTrimbleOptions</name>
    <message>
        <source>Export Trimble multi-plane</source>
        <translation>Exportovat Trimble multi-plane</translation>
    </message>
    <message>
        <source>Select surface model</source>
        <translation>Vybrat model povrchu</translation>
    </message>
    <message>
        <source>This project has no surface model.</source>
        <translation>Tento projekt nemá model povrchu.</translation>
    </message>
    <message>
        <source>Select field boundary</source>
        <translation>Vybrat hranici pozemku</translation>
    </message>
    <message>
        <source>No field boundary lies on this surface model.</source>
        <translation>Na tomto modelu povrchu neleží žádná hranice pozemku.</translation>
    </message>
    <message>
        <source>Select master benchmark point</source>
        <translation>Vybrat hlavní výškový bod</translation>
    </message>
    <message>
        <source>No master benchmark points yet</source>
        <translation>Zatím žádné hlavní výškové body</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
</context>
<context>
    <name>ExportXYZController</name>
    <message>
        <source>about %1</source>
        <translation>asi %1</translation>
    </message>
</context>
<context>
    <name>ExportXYZOptions</name>
    <message>
        <source>Export XYZ points</source>
        <translation>Exportovat body XYZ</translation>
    </message>
    <message>
        <source>Surface model</source>
        <translation>Model povrchu</translation>
    </message>
    <message>
        <source>This project has no surface model.</source>
        <translation>Tento projekt nemá model povrchu.</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Souřadnice</translation>
    </message>
    <message>
        <source>Projected (metres)</source>
        <translation>Projekční (metry)</translation>
    </message>
    <message>
        <source>Geographic (latitude, longitude)</source>
        <translation>Zeměpisné (šířka, délka)</translation>
    </message>
    <message>
        <source>Grid resolution</source>
        <translation>Rozlišení mřížky</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Body:</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>Velikost souboru:</translation>
    </message>
    <message>
        <source>Coordinate system:</source>
        <translation>Souřadnicový systém:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
</context>
<context>
    <name>FieldInsightsButtons</name>
    <message>
        <source>Generate Vadud Oravurov</source>
        <translation>Vytvořit Vadud Oravurov</translation>
    </message>
    <message>
        <source>You are offline</source>
        <translation>Jste offline</translation>
    </message>
    <message>
        <source>You are offline. Field insights are made by the cloud service: connect to the internet to generate them.</source>
        <translation>Jste offline. Analýzy pozemků vytváří cloudová služba: připojte se k internetu, abyste je mohli vytvořit.</translation>
    </message>
    <message>
        <source>Show Vadud Oravurov</source>
        <translation>Zobrazit Vadud Oravurov</translation>
    </message>
    <message>
        <source>Delete Vadud Oravurov</source>
        <translation>Smazat Vadud Oravurov</translation>
    </message>
    <message>
        <source>No cloud service is configured</source>
        <translation>Není nastavena žádná cloudová služba</translation>
    </message>
    <message>
        <source>Field insights are made by a cloud service, and none is configured for this installation (AccountHost under [Deployment] in the settings file).</source>
        <translation>Analýzy pole vytváří cloudová služba a pro tuto instalaci žádná není nastavena (AccountHost v oddílu [Deployment] souboru nastavení).</translation>
    </message>
</context>
<context>
    <name>FilterRow</name>
    <message>
        <source>Filter by</source>
        <translation>Filtrovat podle</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vybrat</translation>
    </message>
</context>
<context>
    <name>GridSetup</name>
    <message>
        <source>Define the grid that will determine the granularity of the operation layer</source>
        <translation>Určete mřížku, která stanoví podrobnost vrstvy zásahu</translation>
    </message>
    <message>
        <source>Show annotations</source>
        <translation>Zobrazit anotace</translation>
    </message>
    <message>
        <source>Show boundaries</source>
        <translation>Zobrazit hranice</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Velikost buňky</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Otočení</translation>
    </message>
    <message>
        <source>Horizontal offset</source>
        <translation>Vodorovný posun</translation>
    </message>
    <message>
        <source>Vertical offset</source>
        <translation>Svislý posun</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Obnovit</translation>
    </message>
</context>
<context>
    <name>GroupPickList</name>
    <message>
        <source>Farms</source>
        <translation>Farmy</translation>
    </message>
    <message>
        <source>Unnamed farm</source>
        <translation>Farma bez názvu</translation>
    </message>
    <message>
        <source>New farm</source>
        <translation>Nová farma</translation>
    </message>
    <message>
        <source>Edit farms</source>
        <translation>Upravit farmy</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Klienti</translation>
    </message>
    <message>
        <source>Unnamed client</source>
        <translation>Klient bez názvu</translation>
    </message>
    <message>
        <source>New client</source>
        <translation>Nový klient</translation>
    </message>
    <message>
        <source>Edit clients</source>
        <translation>Upravit klienty</translation>
    </message>
    <message>
        <source>Organizations</source>
        <translation>Organizace</translation>
    </message>
    <message>
        <source>Unnamed organization</source>
        <translation>Organizace bez názvu</translation>
    </message>
    <message>
        <source>New organization</source>
        <translation>Nová organizace</translation>
    </message>
    <message>
        <source>Edit organizations</source>
        <translation>Upravit organizace</translation>
    </message>
    <message>
        <source>Crop types</source>
        <translation>Druhy plodin</translation>
    </message>
    <message>
        <source>Unnamed crop type</source>
        <translation>Druh plodiny bez názvu</translation>
    </message>
    <message>
        <source>New crop type</source>
        <translation>Nový druh plodiny</translation>
    </message>
    <message>
        <source>Edit crop types</source>
        <translation>Upravit druhy plodin</translation>
    </message>
    <message>
        <source>Crop varieties</source>
        <translation>Odrůdy</translation>
    </message>
    <message>
        <source>Unnamed crop variety</source>
        <translation>Odrůda bez názvu</translation>
    </message>
    <message>
        <source>New crop variety</source>
        <translation>Nová odrůda</translation>
    </message>
    <message>
        <source>Edit crop varieties</source>
        <translation>Upravit odrůdy</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hotovo</translation>
    </message>
</context>
<context>
    <name>HDChart</name>
    <message numerus="yes">
        <source>No results found in the last %n year(s)</source>
        <translation>
            <numerusform>Za poslední %n rok nebyly nalezeny žádné výsledky</numerusform>
            <numerusform>Za poslední %n roky nebyly nalezeny žádné výsledky</numerusform>
            <numerusform>Za posledních %n let nebyly nalezeny žádné výsledky</numerusform>
        </translation>
    </message>
    <message>
        <source>Order new image</source>
        <translation>Objednat nový snímek</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help and resources</source>
        <translation>Nápověda a zdroje</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Verze</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Verze %1</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Další informace</translation>
    </message>
    <message>
        <source>Video tutorials</source>
        <translation>Videonávody</translation>
    </message>
    <message>
        <source>Webinars</source>
        <translation>Webináře</translation>
    </message>
    <message>
        <source>Frequently asked questions</source>
        <translation>Časté dotazy</translation>
    </message>
    <message>
        <source>Knowledge base</source>
        <translation>Znalostní báze</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Komunita</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>Kontaktovat podporu</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Školení</translation>
    </message>
</context>
<context>
    <name>HistogramStep</name>
    <message>
        <source>Adjust the coloring and transparency of the index layer pixels. Only visible pixels will be used for the zonation. This can be used to mask out soil if needed.</source>
        <translation>Upravte barvení a průhlednost pixelů vrstvy indexu. Při zónování se použijí jen viditelné pixely. Lze tak v případě potřeby skrýt půdu.</translation>
    </message>
</context>
<context>
    <name>ImportGeoTiffBackend</name>
    <message>
        <source>Importing GeoTIFF…</source>
        <translation>Import GeoTIFF…</translation>
    </message>
</context>
<context>
    <name>ImportImages</name>
    <message>
        <source>Import files</source>
        <translation>Importovat soubory</translation>
    </message>
    <message>
        <source>Satellite data</source>
        <translation>Satelitní data</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Stáhnout</translation>
    </message>
    <message>
        <source>Captured by drone</source>
        <translation>Pořízeno dronem</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Snímky</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Složka</translation>
    </message>
    <message>
        <source>Other map</source>
        <translation>Jiná mapa</translation>
    </message>
    <message>
        <source>GeoTIFF</source>
        <translation>GeoTIFF</translation>
    </message>
    <message>
        <source>From basemap</source>
        <translation>Z podkladové mapy</translation>
    </message>
</context>
<context>
    <name>ImportImagesFileDialog</name>
    <message>
        <source>Select images</source>
        <translation>Vybrat snímky</translation>
    </message>
    <message>
        <source>Select a folder of images</source>
        <translation>Vyberte složku se snímky</translation>
    </message>
    <message>
        <source>Select a GeoTIFF file</source>
        <translation>Vyberte soubor GeoTIFF</translation>
    </message>
</context>
<context>
    <name>IndexCalculator</name>
    <message>
        <source>Index calculator</source>
        <translation>Kalkulačka indexů</translation>
    </message>
    <message>
        <source>A custom index is a formula over the bands of the source layer, for example (nir - red) / (nir + red). Click a band or a key to insert it at the cursor; C clears the formula. Preview the formula on the map, then save it as a new layer under its name: saved formulas are offered again under the name field.</source>
        <translation>Vlastní index je vzorec nad pásmy zdrojové vrstvy, například (nir - red) / (nir + red). Kliknutím na pásmo nebo klávesu je vložíte na pozici kurzoru; C vzorec vymaže. Zobrazte náhled vzorce na mapě a pak jej uložte pod jeho názvem jako novou vrstvu: uložené vzorce se znovu nabízejí pod polem názvu.</translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation>Zdrojová vrstva</translation>
    </message>
    <message>
        <source>No image layer</source>
        <translation>Žádná obrazová vrstva</translation>
    </message>
    <message>
        <source>Name / load index</source>
        <translation>Pojmenovat / načíst index</translation>
    </message>
    <message>
        <source>Name or load a stored index</source>
        <translation>Pojmenujte nebo načtěte uložený index</translation>
    </message>
    <message>
        <source>An index with this name is stored with another formula.</source>
        <translation>Index s tímto názvem je uložen s jiným vzorcem.</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Pásma</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Vzorec</translation>
    </message>
    <message>
        <source>for example (nir - red) / (nir + red)</source>
        <translation>například (nir - red) / (nir + red)</translation>
    </message>
    <message>
        <source>%1 (at character %2)</source>
        <translation>%1 (u znaku %2)</translation>
    </message>
    <message>
        <source>Clear the formula</source>
        <translation>Vymazat vzorec</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
    <message>
        <source>Preview the formula and give it a name to save it as a new index layer.</source>
        <translation>Zobrazte náhled vzorce a pojmenujte jej, abyste jej uložili jako novou vrstvu indexu.</translation>
    </message>
</context>
<context>
    <name>IndexCalculatorBackend</name>
    <message>
        <source>The variable &quot;%1&quot; has the metric unit &quot;%2&quot; when evaluating the formula.</source>
        <translation>Proměnná „%1“ má při vyhodnocení vzorce metrickou jednotku „%2“.</translation>
    </message>
    <message>
        <source>Invalid formula</source>
        <translation>Neplatný vzorec</translation>
    </message>
    <message>
        <source>Saving Custom Index…</source>
        <translation>Ukládání vlastního indexu…</translation>
    </message>
    <message>
        <source>Invalid character</source>
        <translation>Neplatný znak</translation>
    </message>
    <message>
        <source>Missing brackets</source>
        <translation>Chybějící závorky</translation>
    </message>
    <message>
        <source>Incorrect brackets</source>
        <translation>Nesprávné závorky</translation>
    </message>
    <message>
        <source>Incorrect argument count</source>
        <translation>Nesprávný počet argumentů</translation>
    </message>
    <message>
        <source>Unexpected symbol</source>
        <translation>Neočekávaný symbol</translation>
    </message>
    <message>
        <source>Variable not available</source>
        <translation>Proměnná není k dispozici</translation>
    </message>
    <message>
        <source>Syntax error</source>
        <translation>Chyba syntaxe</translation>
    </message>
</context>
<context>
    <name>IndexGenerator</name>
    <message>
        <source>Index generator</source>
        <translation>Generátor indexů</translation>
    </message>
    <message>
        <source>A vegetation index combines the bands of an image into one value per pixel that follows plant vigour: NDVI and NDRE need a near-infrared band, VARI and TGI work on ordinary colour photos. Each index you tick becomes a new layer, coloured with a legend on the map.</source>
        <translation>Vegetační index spojuje pásma snímku do jedné hodnoty na pixel, která sleduje vitalitu rostlin: NDVI a NDRE potřebují blízké infračervené pásmo, VARI a TGI fungují na běžných barevných fotografiích. Každý zaškrtnutý index se stane novou vrstvou, obarvenou s legendou na mapě.</translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation>Zdrojová vrstva</translation>
    </message>
    <message>
        <source>No image layer</source>
        <translation>Žádná obrazová vrstva</translation>
    </message>
    <message>
        <source>Indices</source>
        <translation>Indexy</translation>
    </message>
    <message>
        <source>%1 (already a layer)</source>
        <translation>%1 (již je vrstvou)</translation>
    </message>
    <message>
        <source>Generating it again adds a copy under a new name.</source>
        <translation>Opětovné vytvoření přidá kopii pod novým názvem.</translation>
    </message>
    <message>
        <source>Add or import an image layer to generate indices from it.</source>
        <translation>Přidejte nebo importujte obrazovou vrstvu, abyste z ní mohli vytvořit indexy.</translation>
    </message>
    <message>
        <source>The bands of this layer give no built-in index.</source>
        <translation>Pásma této vrstvy nedávají žádný vestavěný index.</translation>
    </message>
    <message>
        <source>Generate %1 indices</source>
        <translation>Vytvořit indexy: %1</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Vytvořit</translation>
    </message>
    <message>
        <source>Custom index…</source>
        <translation>Vlastní index…</translation>
    </message>
</context>
<context>
    <name>IndexGeneratorBackend</name>
    <message>
        <source>Generating indices…</source>
        <translation>Vytváření indexů…</translation>
    </message>
</context>
<context>
    <name>KwfCheckListWithTitle</name>
    <message>
        <source>Select all</source>
        <translation>Vybrat vše</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Zrušit výběr</translation>
    </message>
</context>
<context>
    <name>KwfDialogShowAgainCheckBox</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Znovu nezobrazovat</translation>
    </message>
</context>
<context>
    <name>KwfMapMouseLocationIndicator</name>
    <message>
        <source>Save as marker</source>
        <translation>Uložit jako značku</translation>
    </message>
</context>
<context>
    <name>KwfResetButton</name>
    <message>
        <source>Reset to default values</source>
        <translation>Obnovit výchozí hodnoty</translation>
    </message>
</context>
<context>
    <name>KwfTextContextMenuArea</name>
    <message>
        <source>Cut</source>
        <translation>Vyjmout</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopírovat</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Vložit</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Vybrat vše</translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Country/Region</source>
        <translation>Země/oblast</translation>
    </message>
</context>
<context>
    <name>LayerAnnotations</name>
    <message>
        <source>Import photos</source>
        <translation>Importovat fotografie</translation>
    </message>
    <message>
        <source>Import file</source>
        <translation>Importovat soubor</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Kopírovat vše</translation>
    </message>
    <message>
        <source>Duplicate all on this layer</source>
        <translation>Duplikovat vše v této vrstvě</translation>
    </message>
    <message>
        <source>Copy all to different layer</source>
        <translation>Kopírovat vše do jiné vrstvy</translation>
    </message>
    <message>
        <source>Convert all to boundaries (makes copies)</source>
        <translation>Převést vše na hranice (vytvoří kopie)</translation>
    </message>
    <message>
        <source>Convert all to obstacles (makes copies)</source>
        <translation>Převést vše na překážky (vytvoří kopie)</translation>
    </message>
    <message>
        <source>No annotations yet. Add points, lines or areas with the Annotation tool over the map.</source>
        <translation>Zatím žádné anotace. Přidejte body, čáry nebo plochy nástrojem anotací na mapě.</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Bez názvu</translation>
    </message>
    <message>
        <source>Duplicate on this layer</source>
        <translation>Duplikovat v této vrstvě</translation>
    </message>
    <message>
        <source>Copy to different layer</source>
        <translation>Kopírovat do jiné vrstvy</translation>
    </message>
    <message>
        <source>Convert to boundary (makes copy)</source>
        <translation>Převést na hranici (vytvoří kopii)</translation>
    </message>
    <message>
        <source>Convert to obstacle (makes copy)</source>
        <translation>Převést na překážku (vytvoří kopii)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Barva</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>Vyplněno</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Přílohy</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Chybí</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Odebrat</translation>
    </message>
    <message>
        <source>Add photo</source>
        <translation>Přidat fotografii</translation>
    </message>
    <message>
        <source>Edit shape</source>
        <translation>Upravit tvar</translation>
    </message>
    <message>
        <source>Finish shape</source>
        <translation>Dokončit tvar</translation>
    </message>
    <message>
        <source>Copy as single parts</source>
        <translation>Kopírovat jako samostatné části</translation>
    </message>
    <message>
        <source>Undo shape changes</source>
        <translation>Vrátit změny tvaru</translation>
    </message>
    <message>
        <source>Drag the corners on the map to change the shape.</source>
        <translation>Přetažením vrcholů na mapě změníte tvar.</translation>
    </message>
</context>
<context>
    <name>LayerBoundarySelection</name>
    <message>
        <source>Choose the layer you want to use as a base layer for your operation</source>
        <translation>Vyberte vrstvu, kterou chcete použít jako základní vrstvu zásahu</translation>
    </message>
    <message>
        <source>No index layer yet</source>
        <translation>Zatím žádná vrstva indexu</translation>
    </message>
    <message>
        <source>To pre-fill your operation with a zonation you need an index layer.</source>
        <translation>K předvyplnění zásahu zónováním potřebujete vrstvu indexu.</translation>
    </message>
    <message>
        <source>Base layer</source>
        <translation>Základní vrstva</translation>
    </message>
</context>
<context>
    <name>LayerColorMapSettings</name>
    <message>
        <source>Colour map</source>
        <translation>Barevná škála</translation>
    </message>
    <message>
        <source>Value range</source>
        <translation>Rozsah hodnot</translation>
    </message>
    <message>
        <source>Equalize histogram</source>
        <translation>Vyrovnat histogram</translation>
    </message>
    <message>
        <source>Colour values outside the range</source>
        <translation>Obarvit hodnoty mimo rozsah</translation>
    </message>
    <message>
        <source>Reset colours</source>
        <translation>Obnovit barvy</translation>
    </message>
</context>
<context>
    <name>LayerDisplaySettings</name>
    <message>
        <source>Show on map</source>
        <translation>Zobrazit na mapě</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Krytí</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Band composite</source>
        <translation>Kombinace pásem</translation>
    </message>
    <message>
        <source>Red shows %1, green %2, blue %3.</source>
        <translation>Červená ukazuje %1, zelená %2, modrá %3.</translation>
    </message>
</context>
<context>
    <name>LayerInformation</name>
    <message>
        <source>Kind</source>
        <translation>Druh</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Vzorec</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozlišení</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Pásma</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Datový typ</translation>
    </message>
    <message>
        <source>Coordinate system</source>
        <translation>Souřadnicový systém</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Pořízeno</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Velikost souboru</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Soubor</translation>
    </message>
    <message>
        <source>Processing options</source>
        <translation>Možnosti zpracování</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelit</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Zpracování</translation>
    </message>
    <message>
        <source>Satellite imagery usage terms</source>
        <translation>Podmínky použití satelitních snímků</translation>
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
        <translation>Hranice</translation>
    </message>
    <message>
        <source>Targeted operation</source>
        <translation>Cílený zásah</translation>
    </message>
    <message>
        <source>Satellite image</source>
        <translation>Satelitní snímek</translation>
    </message>
    <message>
        <source>Layer from basemap</source>
        <translation>Vrstva z podkladové mapy</translation>
    </message>
    <message>
        <source>Orthomosaic</source>
        <translation>Ortomozaika</translation>
    </message>
    <message>
        <source>Vegetation index %1</source>
        <translation>Vegetační index %1</translation>
    </message>
    <message>
        <source>Vegetation index</source>
        <translation>Vegetační index</translation>
    </message>
    <message>
        <source>Surface model (heights)</source>
        <translation>Model povrchu (výšky)</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Žádný snímek</translation>
    </message>
</context>
<context>
    <name>LayerPdfPages</name>
    <message>
        <source>Acquisition times are those of the photos used in each map.</source>
        <translation>Časy pořízení jsou časy fotografií použitých v dané mapě.</translation>
    </message>
    <message>
        <source>Information not available</source>
        <translation>Informace nejsou k dispozici</translation>
    </message>
    <message>
        <source>%1, photos used in the map</source>
        <translation>%1, fotografie použité v mapě</translation>
    </message>
</context>
<context>
    <name>LayerSettings</name>
    <message>
        <source>Colours</source>
        <translation>Barvy</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Anotace</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Layer settings</source>
        <translation>Nastavení vrstvy</translation>
    </message>
    <message>
        <source>This layer is being processed.</source>
        <translation>Tato vrstva se zpracovává.</translation>
    </message>
    <message>
        <source>Targeted operation</source>
        <translation>Cílený zásah</translation>
    </message>
    <message>
        <source>Base layer</source>
        <translation>Základní vrstva</translation>
    </message>
</context>
<context>
    <name>LayerTypeSelectionDialog</name>
    <message>
        <source>Layer type selection</source>
        <translation>Výběr typu vrstvy</translation>
    </message>
    <message>
        <source>Select which layer type you want to import:</source>
        <translation>Vyberte typ vrstvy, kterou chcete importovat:</translation>
    </message>
    <message>
        <source>Vegetation index</source>
        <translation>Vegetační index</translation>
    </message>
    <message>
        <source>(e.g NDVI)</source>
        <translation>(např. NDVI)</translation>
    </message>
    <message>
        <source>DSM</source>
        <translation>DMP</translation>
    </message>
    <message>
        <source>Digital Surface Model</source>
        <translation>Digitální model povrchu</translation>
    </message>
    <message>
        <source>(elevation data)</source>
        <translation>(výšková data)</translation>
    </message>
</context>
<context>
    <name>Layers</name>
    <message>
        <source>Annotate</source>
        <translation>Anotovat</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Vrstvy</translation>
    </message>
    <message>
        <source>Show boundaries</source>
        <translation>Zobrazit hranice</translation>
    </message>
    <message>
        <source>No layers yet. Use Import to add drone images or a GeoTIFF map.</source>
        <translation>Zatím žádné vrstvy. Pomocí Importu přidejte snímky z dronu nebo mapu GeoTIFF.</translation>
    </message>
    <message>
        <source>Processing…</source>
        <translation>Zpracování…</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>Magic</translation>
    </message>
    <message>
        <source>Magic selection tool</source>
        <translation>Nástroj výběru Magic</translation>
    </message>
    <message>
        <source>Plant</source>
        <translation>Rostliny</translation>
    </message>
    <message>
        <source>Plant counting tool</source>
        <translation>Nástroj počítání rostlin</translation>
    </message>
    <message>
        <source>Show boundaries and obstacles</source>
        <translation>Zobrazit hranice a překážky</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Přejmenovat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Show on map</source>
        <translation>Zobrazit na mapě</translation>
    </message>
</context>
<context>
    <name>LearnMoreLink</name>
    <message>
        <source>Learn more</source>
        <translation>Další informace</translation>
    </message>
</context>
<context>
    <name>LegalPage</name>
    <message>
        <source>Legal</source>
        <translation>Právní informace</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Podmínky použití</translation>
    </message>
    <message>
        <source>Please read this software End-User License Agreement (the “EULA”) carefully before using the %1 software.</source>
        <translation>Před použitím softwaru %1 si pozorně přečtěte tuto licenční smlouvu s koncovým uživatelem („EULA“).</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Zásady ochrany osobních údajů</translation>
    </message>
    <message>
        <source>This Privacy Policy supplements as an informational document to the End-User License Agreement (the “EULA”) governing the use of the %1 software solutions and products.</source>
        <translation>Tyto zásady ochrany osobních údajů jako informační dokument doplňují licenční smlouvu s koncovým uživatelem („EULA“), která upravuje používání softwarových řešení a produktů %1.</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>Welcome</source>
        <translation>Vítejte</translation>
    </message>
    <message>
        <source>Language, unit and country/region settings</source>
        <translation>Nastavení jazyka, jednotek a země/oblasti</translation>
    </message>
    <message>
        <source>Please select your preferred language, country/region and units of measurement or leave as default. You can change these later from the settings menu.</source>
        <extracomment>Description on the localization page</extracomment>
        <translation>Vyberte preferovaný jazyk, zemi/oblast a měrné jednotky nebo ponechte výchozí hodnoty. Později je můžete změnit v nabídce nastavení.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Country/Region</source>
        <translation>Země/oblast</translation>
    </message>
    <message>
        <source>(defines date, number and time format)</source>
        <translation>(určuje formát data, čísel a času)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednotka</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrické</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperiální</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Odhlásit se</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Email address</source>
        <translation>E-mailová adresa</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Zadejte platnou e-mailovou adresu.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Heslo</translation>
    </message>
    <message>
        <source>Forgot password</source>
        <translation>Zapomenuté heslo</translation>
    </message>
    <message>
        <source>Sign up here</source>
        <translation>Zaregistrujte se zde</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Přihlásit se</translation>
    </message>
    <message>
        <source>Using multiple accounts?</source>
        <translation>Používáte více účtů?</translation>
    </message>
    <message>
        <source>Please note projects can only be accessed by the account used to create them.</source>
        <translation>Upozorňujeme, že projekty jsou přístupné jen z účtu, ve kterém byly vytvořeny.</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Satellite imagery usage terms</source>
        <translation>Podmínky použití satelitních snímků</translation>
    </message>
    <message>
        <source>This project holds commercial satellite imagery. Its licence allows use for your own operations only; do not pass the exported imagery on to third parties.</source>
        <translation>Tento projekt obsahuje komerční satelitní snímky. Jejich licence dovoluje použití jen pro vaše vlastní práce; exportované snímky nepředávejte třetím stranám.</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) exported to %1</source>
        <translation>
            <numerusform>%n projekt exportován do %1</numerusform>
            <numerusform>%n projekty exportovány do %1</numerusform>
            <numerusform>%n projektů exportováno do %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Export log files</source>
        <translation>Exportovat soubory protokolu</translation>
    </message>
</context>
<context>
    <name>MapControls</name>
    <message>
        <source>Height (%1)</source>
        <translation>Výška (%1)</translation>
    </message>
    <message>
        <source>Show my position</source>
        <translation>Zobrazit moji polohu</translation>
    </message>
</context>
<context>
    <name>MapMouseLocationIndicator</name>
    <message>
        <source>Pixel value</source>
        <translation>Hodnota pixelu</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Zóna %1</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>Prázdná buňka</translation>
    </message>
    <message>
        <source>Not treated</source>
        <translation>Neošetřeno</translation>
    </message>
    <message>
        <source>Rate %1 %2</source>
        <translation>Dávka %1 %2</translation>
    </message>
</context>
<context>
    <name>MapSettings</name>
    <message>
        <source>Please enter a valid basemap URL</source>
        <translation>Zadejte platnou adresu URL podkladové mapy</translation>
    </message>
    <message>
        <source>&apos;%1&apos; not supported</source>
        <translation>&apos;%1&apos; není podporováno</translation>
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
        <translation>%1 x %2 pixelů</translation>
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
        <translation>Zobrazuje se rozlišení náhledu (%1). Plné rozlišení (%2) se vytvoří po zakoupení dat.</translation>
    </message>
    <message>
        <source>Minimum charged area is %1. Enable</source>
        <translation>Minimální účtovaná plocha je %1. Zapněte</translation>
    </message>
    <message>
        <source>Buffer to %1</source>
        <translation>Obalová zóna %1</translation>
    </message>
    <message>
        <source>to enlarge the downloaded area at no extra charge.</source>
        <translation>pro bezplatné zvětšení stahované oblasti.</translation>
    </message>
</context>
<context>
    <name>MyJohnDeere</name>
    <message>
        <source>Login successful. Please go back to Tillora to continue. You can close this page.</source>
        <translation>Přihlášení proběhlo úspěšně. Vraťte se do Tillora a pokračujte. Tuto stránku můžete zavřít.</translation>
    </message>
</context>
<context>
    <name>NewProjectCard</name>
    <message>
        <source>New project</source>
        <translation>Nový projekt</translation>
    </message>
</context>
<context>
    <name>NotificationBox</name>
    <message>
        <source>Learn more</source>
        <translation>Další informace</translation>
    </message>
</context>
<context>
    <name>NotificationService</name>
    <message>
        <source>Deletion failed</source>
        <translation>Smazání se nezdařilo</translation>
    </message>
    <message>
        <source>Cannot remove project &apos;%1&apos;.</source>
        <translation>Projekt &apos;%1&apos; nelze odebrat.</translation>
    </message>
    <message>
        <source>Cannot remove: &apos;%1&apos;.</source>
        <translation>Nelze odebrat: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Cannot remove the following project files: %1</source>
        <translation>Následující soubory projektu nelze odebrat: %1</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>Chyba při načítání souboru</translation>
    </message>
    <message>
        <source>Cannot load the GeoTIFF file &apos;%1&apos;.</source>
        <translation>Soubor GeoTIFF &apos;%1&apos; nelze načíst.</translation>
    </message>
    <message>
        <source>The map will now be discarded.</source>
        <translation>Mapa bude nyní zahozena.</translation>
    </message>
    <message>
        <source>Do you want to save the log files (needed for further analysis by support)?</source>
        <translation>Chcete uložit soubory protokolu (potřebné pro další analýzu podporou)?</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation>Uložení se nezdařilo</translation>
    </message>
    <message>
        <source>Could not save boundary &apos;%1&apos;.</source>
        <translation>Hranici &apos;%1&apos; nelze uložit.</translation>
    </message>
    <message>
        <source>Boundary error</source>
        <translation>Chyba hranice</translation>
    </message>
    <message>
        <source>Failed to add a new boundary</source>
        <translation>Novou hranici se nepodařilo přidat</translation>
    </message>
    <message>
        <source>Cannot load the file &apos;%1&apos;.</source>
        <translation>Soubor &apos;%1&apos; nelze načíst.</translation>
    </message>
    <message>
        <source>Failed to stitch images</source>
        <translation>Spojení snímků se nezdařilo</translation>
    </message>
    <message>
        <source>An error occurred while stitching the images.</source>
        <translation>Při spojování snímků došlo k chybě.</translation>
    </message>
    <message>
        <source>An error occurred while stitching the images. The map will now be discarded.</source>
        <translation>Při spojování snímků došlo k chybě. Mapa bude nyní zahozena.</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Export se nezdařil</translation>
    </message>
    <message>
        <source>An error occurred while exporting.</source>
        <translation>Při exportu došlo k chybě.</translation>
    </message>
    <message>
        <source>Failed to trim layers</source>
        <translation>Oříznutí vrstev se nezdařilo</translation>
    </message>
    <message>
        <source>One or more layers could not be trimmed.</source>
        <translation>Jednu nebo více vrstev se nepodařilo oříznout.</translation>
    </message>
    <message>
        <source>Index generation failed</source>
        <translation>Vytvoření indexů se nezdařilo</translation>
    </message>
    <message>
        <source>One or more indices could not be generated.</source>
        <translation>Jeden nebo více indexů se nepodařilo vytvořit.</translation>
    </message>
    <message>
        <source>To access this project please download and install the latest version of %1.</source>
        <translation>Pro přístup k tomuto projektu stáhněte a nainstalujte nejnovější verzi %1.</translation>
    </message>
    <message>
        <source>Download now</source>
        <translation>Stáhnout nyní</translation>
    </message>
    <message>
        <source>Failed to create folders</source>
        <translation>Vytvoření složek se nezdařilo</translation>
    </message>
    <message>
        <source>Could not create required application folders.</source>
        <translation>Potřebné složky aplikace se nepodařilo vytvořit.</translation>
    </message>
    <message>
        <source>Interacting with projects will not be possible.</source>
        <translation>Práce s projekty nebude možná.</translation>
    </message>
    <message>
        <source>Please make sure that you have write access to the storage folder or change the storage folder path from the settings menu</source>
        <translation>Ujistěte se, že máte oprávnění k zápisu do složky úložiště, nebo změňte cestu ke složce úložiště v nabídce nastavení</translation>
    </message>
    <message>
        <source>Confirm to cancel download</source>
        <translation>Potvrdit zrušení stahování</translation>
    </message>
    <message>
        <source>Stop downloading and leave the satellite data tool?</source>
        <translation>Zastavit stahování a opustit nástroj satelitních dat?</translation>
    </message>
    <message>
        <source>Grid preparation failed</source>
        <translation>Příprava mřížky se nezdařila</translation>
    </message>
    <message>
        <source>Could not prepare the grid, please see log files for details.</source>
        <translation>Mřížku se nepodařilo připravit, podrobnosti najdete v souborech protokolu.</translation>
    </message>
    <message>
        <source>The annotations have an invalid format.</source>
        <translation>Anotace mají neplatný formát.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not contain any supported geometry.</source>
        <translation>Soubor &apos;%1&apos; neobsahuje žádnou podporovanou geometrii.</translation>
    </message>
    <message>
        <source>Confirm to import project</source>
        <translation>Potvrdit import projektu</translation>
    </message>
    <message>
        <source>Importing project &apos;%1&apos;.</source>
        <translation>Importuje se projekt &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Satellite download limit reached</source>
        <translation>Dosažen limit stahování satelitních dat</translation>
    </message>
    <message>
        <source>You have reached your monthly satellite data download limit. Please contact support.</source>
        <translation>Dosáhli jste měsíčního limitu stahování satelitních dat. Kontaktujte podporu.</translation>
    </message>
    <message>
        <source>Could not save obstacle &apos;%1&apos;.</source>
        <translation>Překážku &apos;%1&apos; nelze uložit.</translation>
    </message>
    <message>
        <source>Obstacle error</source>
        <translation>Chyba překážky</translation>
    </message>
    <message>
        <source>Failed to add a new obstacle</source>
        <translation>Novou překážku se nepodařilo přidat</translation>
    </message>
    <message>
        <source>Failed to log in</source>
        <translation>Přihlášení se nezdařilo</translation>
    </message>
    <message>
        <source>Could not log in.</source>
        <translation>Nelze se přihlásit.</translation>
    </message>
    <message>
        <source>There was a problem retrieving your organizations from the server.</source>
        <translation>Při načítání vašich organizací ze serveru nastal problém.</translation>
    </message>
    <message>
        <source>The boundaries have an invalid format.</source>
        <translation>Hranice mají neplatný formát.</translation>
    </message>
    <message>
        <source>The obstacles have an invalid format.</source>
        <translation>Překážky mají neplatný formát.</translation>
    </message>
    <message>
        <source>Failed to find folder</source>
        <translation>Složka nebyla nalezena</translation>
    </message>
    <message>
        <source>Failed to find the storage folder. Please make sure that the &apos;Data Storage Folder&apos; specified in the settings menu is accessible.</source>
        <translation>Složka úložiště nebyla nalezena. Ujistěte se, že je „Složka úložiště dat“ zadaná v nabídce nastavení dostupná.</translation>
    </message>
    <message>
        <source>Root folder selected</source>
        <translation>Vybrána kořenová složka</translation>
    </message>
    <message>
        <source>Selecting the root folder of a drive as the data storage folder is not supported (selected folder was &apos;%1&apos;).</source>
        <translation>Kořenovou složku jednotky nelze použít jako složku úložiště dat (vybraná složka: &apos;%1&apos;).</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Import se nezdařil</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; could not be imported due to insufficient storage space on device.</source>
        <translation>Projekt &apos;%1&apos; se nepodařilo importovat kvůli nedostatku místa v zařízení.</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; already exists and will not be imported, please use the existing project.</source>
        <translation>Projekt &apos;%1&apos; již existuje a nebude importován, použijte existující projekt.</translation>
    </message>
    <message>
        <source>Migration failed</source>
        <translation>Migrace se nezdařila</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; already exists and will not be migrated, please use the existing project.</source>
        <translation>Projekt &apos;%1&apos; již existuje a nebude migrován, použijte existující projekt.</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; had errors while trying to import its content. Please check that the project was not already imported with a different name.</source>
        <translation>Při importu obsahu projektu &apos;%1&apos; došlo k chybám. Zkontrolujte, zda projekt nebyl již importován pod jiným názvem.</translation>
    </message>
    <message>
        <source>An error occurred while exporting the project.</source>
        <translation>Při exportu projektu došlo k chybě.</translation>
    </message>
    <message>
        <source>Failed to rename project</source>
        <translation>Přejmenování projektu se nezdařilo</translation>
    </message>
    <message>
        <source>Failed to rename project &apos;%1&apos; to &apos;%2&apos;.</source>
        <translation>Projekt &apos;%1&apos; se nepodařilo přejmenovat na &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Failed to save project description: %1</source>
        <translation>Popis projektu se nepodařilo uložit: %1</translation>
    </message>
    <message>
        <source>Failed to add attachment</source>
        <translation>Přidání přílohy se nezdařilo</translation>
    </message>
    <message>
        <source>Annotation attachment &apos;%1&apos; could not be added.</source>
        <translation>Přílohu anotace &apos;%1&apos; se nepodařilo přidat.</translation>
    </message>
    <message>
        <source>Copy and create single points</source>
        <translation>Kopírovat a vytvořit samostatné body</translation>
    </message>
    <message>
        <source>Attachments and description text will not be copied when creating single points. The original annotation will not be affected.</source>
        <translation>Při vytváření samostatných bodů se přílohy a popis nekopírují. Původní anotace zůstane beze změny.</translation>
    </message>
    <message>
        <source>Cannot load old data</source>
        <translation>Stará data nelze načíst</translation>
    </message>
    <message>
        <source>This version of %1 cannot load data that was generated with versions older than version %2. Please uninstall this version and install %1 %3.</source>
        <translation>Tato verze %1 nedokáže načíst data vytvořená ve verzích starších než %2. Odinstalujte tuto verzi a nainstalujte %1 %3.</translation>
    </message>
    <message>
        <source>Click here to download</source>
        <translation>Klikněte sem pro stažení</translation>
    </message>
    <message>
        <source>Copy and create single polygons</source>
        <translation>Kopírovat a vytvořit samostatné polygony</translation>
    </message>
    <message>
        <source>Attachments and description text will not be copied when creating single polygons. The original annotation will not be affected.</source>
        <translation>Při vytváření samostatných polygonů se přílohy a popis nekopírují. Původní anotace zůstane beze změny.</translation>
    </message>
    <message>
        <source>Exceeded recommended image size</source>
        <translation>Překročena doporučená velikost obrázku</translation>
    </message>
    <message>
        <source>A square image with file size not larger than 1MB is recommended.</source>
        <translation>Doporučuje se čtvercový obrázek o velikosti nejvýše 1 MB.</translation>
    </message>
    <message>
        <source>Failed to save custom PDF logo file, please try again.</source>
        <translation>Soubor vlastního loga PDF se nepodařilo uložit, zkuste to znovu.</translation>
    </message>
    <message>
        <source>Failed to save custom PDF data, please try again.</source>
        <translation>Vlastní data PDF se nepodařilo uložit, zkuste to znovu.</translation>
    </message>
    <message>
        <source>Please try again in a moment</source>
        <translation>Zkuste to prosím za chvíli znovu</translation>
    </message>
    <message>
        <source>We are sorry, but the satellite servers are currently overloaded. Please wait at least 2 minutes and try again.</source>
        <translation>Omlouváme se, satelitní servery jsou právě přetížené. Počkejte alespoň 2 minuty a zkuste to znovu.</translation>
    </message>
    <message>
        <source>Log file error</source>
        <translation>Chyba souborů protokolu</translation>
    </message>
    <message numerus="yes">
        <source>Failed to gather %n log file(s).</source>
        <translation>
            <numerusform>%n soubor protokolu se nepodařilo shromáždit.</numerusform>
            <numerusform>%n soubory protokolu se nepodařilo shromáždit.</numerusform>
            <numerusform>%n souborů protokolu se nepodařilo shromáždit.</numerusform>
        </translation>
    </message>
    <message>
        <source>Confirm to discard changes</source>
        <translation>Potvrdit zahození změn</translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this obstacle?</source>
        <translation>Opravdu chcete zahodit změny této překážky?</translation>
    </message>
    <message>
        <source>Unable to detect sufficient disk space</source>
        <translation>Nelze zjistit, zda je na disku dost místa</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove farm &apos;%1&apos;.</source>
        <translation>
            <numerusform>V %n projektu se nepodařilo odebrat farmu &apos;%1&apos;.</numerusform>
            <numerusform>Ve %n projektech se nepodařilo odebrat farmu &apos;%1&apos;.</numerusform>
            <numerusform>V %n projektech se nepodařilo odebrat farmu &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to load project</source>
        <translation>Načtení projektu se nezdařilo</translation>
    </message>
    <message>
        <source>An error occurred while creating the map &apos;%1&apos;, it will now be discarded.</source>
        <translation>Při vytváření mapy &apos;%1&apos; došlo k chybě, bude nyní zahozena.</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove client &apos;%1&apos;.</source>
        <translation>
            <numerusform>V %n projektu se nepodařilo odebrat klienta &apos;%1&apos;.</numerusform>
            <numerusform>Ve %n projektech se nepodařilo odebrat klienta &apos;%1&apos;.</numerusform>
            <numerusform>V %n projektech se nepodařilo odebrat klienta &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove organization &apos;%1&apos;.</source>
        <translation>
            <numerusform>V %n projektu se nepodařilo odebrat organizaci &apos;%1&apos;.</numerusform>
            <numerusform>Ve %n projektech se nepodařilo odebrat organizaci &apos;%1&apos;.</numerusform>
            <numerusform>V %n projektech se nepodařilo odebrat organizaci &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove crop type &apos;%1&apos;.</source>
        <translation>
            <numerusform>V %n projektu se nepodařilo odebrat druh plodiny &apos;%1&apos;.</numerusform>
            <numerusform>Ve %n projektech se nepodařilo odebrat druh plodiny &apos;%1&apos;.</numerusform>
            <numerusform>V %n projektech se nepodařilo odebrat druh plodiny &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove crop variety &apos;%1&apos;.</source>
        <translation>
            <numerusform>V %n projektu se nepodařilo odebrat odrůdu &apos;%1&apos;.</numerusform>
            <numerusform>Ve %n projektech se nepodařilo odebrat odrůdu &apos;%1&apos;.</numerusform>
            <numerusform>V %n projektech se nepodařilo odebrat odrůdu &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to set project group</source>
        <translation>Skupinu projektu se nepodařilo nastavit</translation>
    </message>
    <message>
        <source>Failed to set the farm to &apos;%1&apos;.</source>
        <translation>Farmu se nepodařilo nastavit na &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to set the client to &apos;%1&apos;.</source>
        <translation>Klienta se nepodařilo nastavit na &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to set the organization to &apos;%1&apos;.</source>
        <translation>Organizaci se nepodařilo nastavit na &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to set the crop type to &apos;%1&apos;.</source>
        <translation>Druh plodiny se nepodařilo nastavit na &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to set the crop variety to &apos;%1&apos;.</source>
        <translation>Odrůdu se nepodařilo nastavit na &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Satellite data import failed</source>
        <translation>Import satelitních dat se nezdařil</translation>
    </message>
    <message>
        <source>Import of satellite data failed due to problems on the side of the satellite data provider.</source>
        <translation>Import satelitních dat se nezdařil kvůli problémům na straně poskytovatele satelitních dat.</translation>
    </message>
    <message>
        <source>Layer creation failed</source>
        <translation>Vytvoření vrstev se nezdařilo</translation>
    </message>
    <message>
        <source>The creation of layers from the days you selected failed.</source>
        <translation>Vytvoření vrstev z vybraných dnů se nezdařilo.</translation>
    </message>
    <message>
        <source>Back to selection</source>
        <translation>Zpět na výběr</translation>
    </message>
    <message>
        <source>Projects were migrated, but one or more project groups failed to be migrated. Please check the groups as you may need to set them again manually</source>
        <translation>Projekty byly migrovány, ale jednu nebo více skupin projektů se migrovat nepodařilo. Zkontrolujte skupiny, možná je bude nutné znovu nastavit ručně</translation>
    </message>
    <message>
        <source>Failed to import images with GPS information as annotations.</source>
        <translation>Snímky s informacemi GPS se nepodařilo importovat jako anotace.</translation>
    </message>
    <message>
        <source>Partial import</source>
        <translation>Částečný import</translation>
    </message>
    <message>
        <source>Failed to import one or more images with GPS information as annotations.</source>
        <translation>Jeden nebo více snímků s informacemi GPS se nepodařilo importovat jako anotace.</translation>
    </message>
    <message>
        <source>Convert area annotations to obstacles</source>
        <translation>Převést plošné anotace na překážky</translation>
    </message>
    <message>
        <source>This will copy all area annotations and convert them to obstacles on the boundaries layer. Line and point annotations will not be copied. Please note that any holes will not be copied as obstacles do not support them.</source>
        <translation>Všechny plošné anotace se zkopírují a převedou na překážky ve vrstvě hranic. Čárové a bodové anotace se nezkopírují. Otvory se nezkopírují, protože překážky je nepodporují.</translation>
    </message>
    <message>
        <source>Low storage space detected</source>
        <translation>Zjištěn nedostatek místa</translation>
    </message>
    <message>
        <source>Low storage space detected for creating the temporary files. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Pro dočasné soubory je málo místa. Zdá se, že zbývá jen %1 volného místa. Přesto pokračovat?</translation>
    </message>
    <message>
        <source>Failed to generate preview</source>
        <translation>Vytvoření náhledu se nezdařilo</translation>
    </message>
    <message>
        <source>An error occurred while generating the index preview.</source>
        <translation>Při vytváření náhledu indexu došlo k chybě.</translation>
    </message>
    <message>
        <source>An error occurred while saving the custom index.</source>
        <translation>Při ukládání vlastního indexu došlo k chybě.</translation>
    </message>
    <message>
        <source>Could not save layer &apos;%1&apos;.</source>
        <translation>Vrstvu &apos;%1&apos; nelze uložit.</translation>
    </message>
    <message>
        <source>Could not save project &apos;%1&apos;.</source>
        <translation>Projekt &apos;%1&apos; nelze uložit.</translation>
    </message>
    <message>
        <source>Broken installation detected</source>
        <translation>Zjištěna poškozená instalace</translation>
    </message>
    <message>
        <source>This installation of %1 is broken. Please close the app and re-install it. Please choose the &apos;repair&apos; option in the installer.</source>
        <translation>Tato instalace %1 je poškozená. Zavřete aplikaci a nainstalujte ji znovu. V instalačním programu zvolte možnost „Opravit“.</translation>
    </message>
    <message>
        <source>Invalid area</source>
        <translation>Neplatná plocha</translation>
    </message>
    <message>
        <source>This is not a valid area. Please modify it such that no lines cross each other.</source>
        <translation>Toto není platná plocha. Upravte ji tak, aby se žádné čáry nekřížily.</translation>
    </message>
    <message>
        <source>Application already running</source>
        <translation>Aplikace již běží</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already open, please close the current session to open a new session.</source>
        <translation>&apos;%1&apos; je již otevřen, zavřete aktuální relaci, abyste mohli otevřít novou.</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>Nahrání se nezdařilo</translation>
    </message>
    <message>
        <source>An error occurred while uploading to KWARELcloud. Please try again. If the problem persists, please contact support.</source>
        <translation>Při nahrávání do KWARELcloud došlo k chybě. Zkuste to znovu. Pokud problém přetrvá, kontaktujte podporu.</translation>
    </message>
    <message>
        <source>Project quota allowance exceeded</source>
        <translation>Překročena kvóta projektů</translation>
    </message>
    <message>
        <source>The maximum number of projects uploaded to KWARELcloud has been reached. Please contact support.</source>
        <translation>Bylo dosaženo maximálního počtu projektů nahraných do KWARELcloud. Kontaktujte podporu.</translation>
    </message>
    <message>
        <source>Cancelation not possible</source>
        <translation>Zrušení není možné</translation>
    </message>
    <message>
        <source>The uploaded layers have already begun processing on KWARELcloud. Please manage your project directly on KWARELcloud.</source>
        <translation>Nahrané vrstvy se již v KWARELcloud zpracovávají. Spravujte projekt přímo v KWARELcloud.</translation>
    </message>
    <message>
        <source>Failed to export all items</source>
        <translation>Nepodařilo se exportovat všechny položky</translation>
    </message>
    <message>
        <source>One or more items might be missing.</source>
        <translation>Jedna nebo více položek mohou chybět.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; contains geometry which is not supported and will not be displayed.</source>
        <translation>Soubor &apos;%1&apos; obsahuje nepodporovanou geometrii, která se nezobrazí.</translation>
    </message>
    <message>
        <source>Cannot load project because it is not a %1 project.</source>
        <translation>Projekt nelze načíst, protože to není projekt %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n layer(s) or boundary(s) could not be loaded.</source>
        <translation>
            <numerusform>%n vrstvu nebo hranici se nepodařilo načíst.</numerusform>
            <numerusform>%n vrstvy nebo hranice se nepodařilo načíst.</numerusform>
            <numerusform>%n vrstev nebo hranic se nepodařilo načíst.</numerusform>
        </translation>
    </message>
    <message>
        <source>There was a problem retrieving your account information from the server.</source>
        <translation>Při načítání informací o vašem účtu ze serveru nastal problém.</translation>
    </message>
    <message>
        <source>Please verify your email to confirm your account.</source>
        <translation>Ověřte svůj e-mail a potvrďte tak účet.</translation>
    </message>
    <message>
        <source>Resend Email</source>
        <translation>Znovu odeslat e-mail</translation>
    </message>
    <message>
        <source>Failed to send verification email</source>
        <translation>Ověřovací e-mail se nepodařilo odeslat</translation>
    </message>
    <message>
        <source>Could not send verification email. Please check your email and network connection.</source>
        <translation>Ověřovací e-mail se nepodařilo odeslat. Zkontrolujte e-mailovou adresu a připojení k síti.</translation>
    </message>
    <message>
        <source>There was a network issue.</source>
        <translation>Nastal problém se sítí.</translation>
    </message>
    <message>
        <source>Unable to establish a secure connection.</source>
        <translation>Nelze navázat zabezpečené připojení.</translation>
    </message>
    <message>
        <source>Failed to authenticate</source>
        <translation>Ověření se nezdařilo</translation>
    </message>
    <message>
        <source>Could not authenticate.</source>
        <translation>Nelze ověřit.</translation>
    </message>
    <message>
        <source>Invalid e-mail and password combination.</source>
        <translation>Neplatná kombinace e-mailu a hesla.</translation>
    </message>
    <message>
        <source>Failed to log out</source>
        <translation>Odhlášení se nezdařilo</translation>
    </message>
    <message>
        <source>Log out failed. Check your network connection.</source>
        <translation>Odhlášení se nezdařilo. Zkontrolujte připojení k síti.</translation>
    </message>
    <message>
        <source>One or more annotations could not be loaded.</source>
        <translation>Jednu nebo více anotací se nepodařilo načíst.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the upload?</source>
        <translation>Opravdu chcete zrušit nahrávání?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel uploading and discard any uploaded data?</source>
        <translation>Opravdu chcete zrušit nahrávání a zahodit již nahraná data?</translation>
    </message>
    <message>
        <source>Yes, cancel upload</source>
        <translation>Ano, zrušit nahrávání</translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this boundary?</source>
        <translation>Opravdu chcete zahodit změny této hranice?</translation>
    </message>
    <message>
        <source>Convert area annotations to boundaries</source>
        <translation>Převést plošné anotace na hranice</translation>
    </message>
    <message>
        <source>This will copy all area annotations and convert them to boundaries on the boundaries layer. Line and point annotations will not be copied.</source>
        <translation>Všechny plošné anotace se zkopírují a převedou na hranice ve vrstvě hranic. Čárové a bodové anotace se nezkopírují.</translation>
    </message>
    <message>
        <source>Some boundaries are hidden</source>
        <translation>Některé hranice jsou skryté</translation>
    </message>
    <message>
        <source>Some boundaries are either too small or too large for satellite data download. They were removed from the list of available boundaries.</source>
        <translation>Některé hranice jsou pro stažení satelitních dat příliš malé nebo příliš velké. Byly odebrány ze seznamu dostupných hranic.</translation>
    </message>
    <message>
        <source>Importing the GeoTIFF needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation>Import GeoTIFF potřebuje %1 místa. Zdá se, že zbývá jen %2 volného místa. Přesto pokračovat?</translation>
    </message>
    <message>
        <source>Exporting the project needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation>Export projektu potřebuje %1 místa. Zdá se, že zbývá jen %2 volného místa. Přesto pokračovat?</translation>
    </message>
    <message>
        <source>Low storage space detected for exporting layers. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Pro export vrstev je málo místa. Zdá se, že zbývá jen %1 volného místa. Přesto pokračovat?</translation>
    </message>
    <message>
        <source>Low storage space detected for trimming. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Pro oříznutí je málo místa. Zdá se, že zbývá jen %1 volného místa. Přesto pokračovat?</translation>
    </message>
    <message>
        <source>Low storage space detected for generating indices. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Pro vytvoření indexů je málo místa. Zdá se, že zbývá jen %1 volného místa. Přesto pokračovat?</translation>
    </message>
    <message>
        <source>Low storage space detected for saving custom index. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Pro uložení vlastního indexu je málo místa. Zdá se, že zbývá jen %1 volného místa. Přesto pokračovat?</translation>
    </message>
    <message>
        <source>Confirm to duplicate all annotations on this layer</source>
        <translation>Potvrdit duplikování všech anotací v této vrstvě</translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all annotations and their attachments on this layer?</source>
        <translation>Opravdu chcete v této vrstvě duplikovat všechny anotace i s přílohami?</translation>
    </message>
    <message>
        <source>Yes, duplicate all</source>
        <translation>Ano, duplikovat vše</translation>
    </message>
    <message>
        <source>Low storage space detected for image processing. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Pro zpracování snímků je málo místa. Zdá se, že zbývá jen %1 volného místa. Přesto pokračovat?</translation>
    </message>
    <message>
        <source>Low storage space detected for overviews generation. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Pro vytvoření přehledů je málo místa. Zdá se, že zbývá jen %1 volného místa. Přesto pokračovat?</translation>
    </message>
    <message>
        <source>Camera not officially supported</source>
        <translation>Kamera není oficiálně podporována</translation>
    </message>
    <message>
        <source>This camera is not officially supported, please double check the results carefully. Large location errors are possible.</source>
        <translation>Tato kamera není oficiálně podporována, pečlivě zkontrolujte výsledky. Jsou možné velké chyby polohy.</translation>
    </message>
    <message>
        <source>Failed to generate overviews</source>
        <translation>Vytvoření přehledů se nezdařilo</translation>
    </message>
    <message>
        <source>Overviews could not be generated.</source>
        <translation>Přehledy se nepodařilo vytvořit.</translation>
    </message>
    <message>
        <source>Without the overviews you will not be able to see any image on the map.</source>
        <translation>Bez přehledů neuvidíte na mapě žádný snímek.</translation>
    </message>
    <message>
        <source>Did you run out of disk space?</source>
        <translation>Nedošlo místo na disku?</translation>
    </message>
    <message>
        <source>Hole removed</source>
        <translation>Otvor odebrán</translation>
    </message>
    <message>
        <source>The selected boundary contains at least one hole which was removed for satellite data download. Please use the trim function on the resulting layers if you want to remove the hole area from the downloaded data.</source>
        <translation>Vybraná hranice obsahuje alespoň jeden otvor, který byl pro stažení satelitních dat odebrán. Chcete-li plochu otvoru odstranit ze stažených dat, použijte na výsledné vrstvy funkci oříznutí.</translation>
    </message>
    <message>
        <source>Generating the overviews was cancelled.</source>
        <translation>Vytváření přehledů bylo zrušeno.</translation>
    </message>
    <message>
        <source>MultiLineStrings are not supported yet. Only the first LineString in every MultiLineString was imported.</source>
        <translation>MultiLineString zatím není podporován. Z každého MultiLineString byl importován jen první LineString.</translation>
    </message>
    <message>
        <source>Missing data</source>
        <translation>Chybějící data</translation>
    </message>
    <message>
        <source>The selected item has missing data.</source>
        <translation>Vybrané položce chybí data.</translation>
    </message>
    <message>
        <source>Please select the correct data storage folder (Settings &gt; Data storage folder).</source>
        <translation>Vyberte správnou složku úložiště dat (Nastavení &gt; Složka úložiště dat).</translation>
    </message>
    <message>
        <source>Unsupported attachment type</source>
        <translation>Nepodporovaný typ přílohy</translation>
    </message>
    <message>
        <source>The file type &apos;*.%1&apos; of the selected attachment is unsupported.</source>
        <translation>Typ souboru &apos;*.%1&apos; vybrané přílohy není podporován.</translation>
    </message>
    <message>
        <source>Please choose a weather condition</source>
        <translation>Vyberte povětrnostní podmínky</translation>
    </message>
    <message>
        <source>For more accurate radiometric correction, the weather condition during the flight should be specified.</source>
        <translation>Pro přesnější radiometrickou korekci je třeba zadat povětrnostní podmínky během letu.</translation>
    </message>
    <message>
        <source>If weather conditions are unknown, leave unselected.</source>
        <translation>Pokud podmínky neznáte, nechte bez výběru.</translation>
    </message>
    <message>
        <source>Apply without</source>
        <translation>Použít bez</translation>
    </message>
    <message>
        <source>At least one hole was removed from at least one obstacle.</source>
        <translation>Z alespoň jedné překážky byl odebrán alespoň jeden otvor.</translation>
    </message>
    <message>
        <source>Graphics configuration not supported</source>
        <translation>Grafická konfigurace není podporována</translation>
    </message>
    <message>
        <source>Old graphics card driver detected (Graphics card: %1, Renderer: %2, Driver version: %3). Please close %4 to download and update your graphics card driver. Otherwise you may encounter problems.</source>
        <translation>Zjištěn zastaralý ovladač grafické karty (grafická karta: %1, renderer: %2, verze ovladače: %3). Zavřete %4 a stáhněte a aktualizujte ovladač grafické karty. Jinak mohou nastat potíže.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Zavřít aplikaci</translation>
    </message>
    <message>
        <source>Confirm to discard project</source>
        <translation>Potvrdit zahození projektu</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved project?</source>
        <translation>Opravdu chcete zahodit tento neuložený projekt?</translation>
    </message>
    <message>
        <source>Confirm to discard boundary</source>
        <translation>Potvrdit zahození hranice</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved boundary?</source>
        <translation>Opravdu chcete zahodit tuto neuloženou hranici?</translation>
    </message>
    <message>
        <source>Confirm to delete project</source>
        <translation>Potvrdit smazání projektu</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Opravdu chcete smazat &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Cannot upload layers with different coordinate reference systems (CRS) to KWARELcloud. Please select a different layer.</source>
        <translation>Vrstvy s různými souřadnicovými systémy (CRS) nelze nahrát do KWARELcloud. Vyberte jinou vrstvu.</translation>
    </message>
    <message>
        <source>Confirm to discard obstacle</source>
        <translation>Potvrdit zahození překážky</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved obstacle?</source>
        <translation>Opravdu chcete zahodit tuto neuloženou překážku?</translation>
    </message>
    <message>
        <source>Confirm to cancel processing</source>
        <translation>Potvrdit zrušení zpracování</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel processing?</source>
        <translation>Opravdu chcete zrušit zpracování?</translation>
    </message>
    <message>
        <source>Confirm to delete layer</source>
        <translation>Potvrdit smazání vrstvy</translation>
    </message>
    <message>
        <source>Deleting layers cannot be undone.</source>
        <translation>Smazání vrstev nelze vrátit.</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed?</source>
        <translation>Opravdu chcete pokračovat?</translation>
    </message>
    <message>
        <source>Confirm to delete</source>
        <translation>Potvrdit smazání</translation>
    </message>
    <message>
        <source>This action is permanent and cannot be undone.</source>
        <translation>Tato akce je trvalá a nelze ji vrátit.</translation>
    </message>
    <message>
        <source>This will create a copy of the data inside the data folder of %2. Click &apos;Continue&apos; to proceed or if you would like to move the data click &apos;Move&apos;.</source>
        <translation>Vytvoří se kopie dat ve složce dat %2. Klikněte na „Pokračovat“, nebo na „Přesunout“, chcete-li data přesunout.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Přesunout</translation>
    </message>
    <message>
        <source>Failed to upload</source>
        <translation>Nahrání se nezdařilo</translation>
    </message>
    <message>
        <source>Failed to upload map layer &apos;%1&apos;.</source>
        <translation>Mapovou vrstvu &apos;%1&apos; se nepodařilo nahrát.</translation>
    </message>
    <message>
        <source>Confirm to export project</source>
        <translation>Potvrdit export projektu</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; contains one or more layer files which are unavailable. These layers will not be included in the export. Continue anyway?</source>
        <translation>Projekt &apos;%1&apos; obsahuje jeden nebo více nedostupných souborů vrstev. Tyto vrstvy nebudou exportovány. Přesto pokračovat?</translation>
    </message>
    <message>
        <source>Confirm to delete index</source>
        <translation>Potvrdit smazání indexu</translation>
    </message>
    <message>
        <source>Confirm to delete crop variety</source>
        <translation>Potvrdit smazání odrůdy</translation>
    </message>
    <message>
        <source>This will ungroup any projects that have &apos;%1&apos; selected.</source>
        <translation>Tím se zruší seskupení všech projektů, které mají vybráno &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Confirm to delete crop type</source>
        <translation>Potvrdit smazání druhu plodiny</translation>
    </message>
    <message>
        <source>Confirm to delete farm</source>
        <translation>Potvrdit smazání farmy</translation>
    </message>
    <message>
        <source>Confirm to delete client</source>
        <translation>Potvrdit smazání klienta</translation>
    </message>
    <message>
        <source>Confirm to delete organization</source>
        <translation>Potvrdit smazání organizace</translation>
    </message>
    <message>
        <source>Could not find image files in the selected folder. No images were added.</source>
        <translation>Ve vybrané složce nebyly nalezeny žádné obrazové soubory. Nebyly přidány žádné snímky.</translation>
    </message>
    <message>
        <source>Failed to upload prescription map &apos;%1&apos;.</source>
        <translation>Aplikační mapu &apos;%1&apos; se nepodařilo nahrát.</translation>
    </message>
    <message>
        <source>Confirm to delete attachment</source>
        <translation>Potvrdit smazání přílohy</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this attachment?</source>
        <translation>Opravdu chcete smazat tuto přílohu?</translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this annotation?</source>
        <translation>Opravdu chcete zahodit změny této anotace?</translation>
    </message>
    <message>
        <source>Revert change of area?</source>
        <translation>Vrátit změnu plochy?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to this area?</source>
        <translation>Opravdu chcete vrátit změny provedené na této ploše?</translation>
    </message>
    <message>
        <source>Revert change of line?</source>
        <translation>Vrátit změnu čáry?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to this line?</source>
        <translation>Opravdu chcete vrátit změny provedené na této čáře?</translation>
    </message>
    <message>
        <source>Revert point position?</source>
        <translation>Vrátit polohu bodu?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert to the previous position of this point?</source>
        <translation>Opravdu chcete vrátit předchozí polohu tohoto bodu?</translation>
    </message>
    <message>
        <source>Confirm to discard annotation</source>
        <translation>Potvrdit zahození anotace</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved annotation?</source>
        <translation>Opravdu chcete zahodit tuto neuloženou anotaci?</translation>
    </message>
    <message>
        <source>Zonation layers have been migrated</source>
        <translation>Vrstvy zónování byly migrovány</translation>
    </message>
    <message>
        <source>Your existing zonation layers have been converted to the new targeted operations system. The layers are now called &quot;operations&quot;. Operation layers are grid-based, support free editing of the rate distribution and can be exported to a growing number of tractors, sprayers and spray drones. For zonation layers that had annotations, orthomosaic layers have been created to store those annotations. The rate units were assumed to be &apos;%1&apos;. You can change the unit on the operation layers.</source>
        <translation>Vaše vrstvy zónování byly převedeny do nového systému cílených zásahů. Vrstvy se nyní nazývají „zásahy“. Vrstvy zásahů jsou založené na mřížce, umožňují volně upravovat rozložení dávek a lze je exportovat do stále většího počtu traktorů, postřikovačů a postřikových dronů. Pro vrstvy zónování s anotacemi byly vytvořeny vrstvy ortomozaiky, které tyto anotace uchovávají. Jako jednotka dávky byla předpokládána &apos;%1&apos;. Jednotku můžete změnit ve vrstvách zásahů.</translation>
    </message>
    <message>
        <source>Projects and account notification</source>
        <translation>Upozornění k projektům a účtu</translation>
    </message>
    <message>
        <source>Projects created with this account will only be accessible with these credentials. If you log in with another account, you will not see these projects.</source>
        <translation>Projekty vytvořené tímto účtem budou přístupné jen s těmito přihlašovacími údaji. Přihlásíte-li se jiným účtem, tyto projekty neuvidíte.</translation>
    </message>
    <message>
        <source>Trimming not possible</source>
        <translation>Oříznutí není možné</translation>
    </message>
    <message>
        <source>This boundary does not intersect with any layer.</source>
        <translation>Tato hranice neprotíná žádnou vrstvu.</translation>
    </message>
    <message>
        <source>Confirm to delete all annotations on this layer</source>
        <translation>Potvrdit smazání všech anotací v této vrstvě</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all annotations and their attachments from this layer?</source>
        <translation>Opravdu chcete z této vrstvy smazat všechny anotace i s přílohami?</translation>
    </message>
    <message>
        <source>Yes, delete all</source>
        <translation>Ano, smazat vše</translation>
    </message>
    <message>
        <source>Overviews could not be generated due to low storage space.</source>
        <translation>Přehledy se nepodařilo vytvořit kvůli nedostatku místa.</translation>
    </message>
    <message>
        <source>Imported file is not supported. Please import an orthomosaic.</source>
        <translation>Importovaný soubor není podporován. Importujte ortomozaiku.</translation>
    </message>
    <message>
        <source>Confirm to overwrite files</source>
        <translation>Potvrdit přepsání souborů</translation>
    </message>
    <message>
        <source>Some files already exist. Are you sure you want to overwrite them?</source>
        <translation>Některé soubory již existují. Opravdu je chcete přepsat?</translation>
    </message>
    <message>
        <source>An error occurred while exporting. %1</source>
        <translation>Při exportu došlo k chybě. %1</translation>
    </message>
    <message>
        <source>Confirm to remove image files</source>
        <translation>Potvrdit odebrání obrazových souborů</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to remove %n image file(s)?</source>
        <translation>
            <numerusform>Opravdu chcete odebrat %n obrazový soubor?</numerusform>
            <numerusform>Opravdu chcete odebrat %n obrazové soubory?</numerusform>
            <numerusform>Opravdu chcete odebrat %n obrazových souborů?</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not find additional &apos;%1&apos; image files in the selected folder. No images were added.</source>
        <translation>Ve vybrané složce nebyly nalezeny další obrazové soubory &apos;%1&apos;. Nebyly přidány žádné snímky.</translation>
    </message>
    <message>
        <source>Radiometric correction type</source>
        <translation>Typ radiometrické korekce</translation>
    </message>
    <message>
        <source>Data inconsistency detected. Radiometric correction has been disabled as radiometrically corrected results will be inconsistent. Continued processing is not advised.</source>
        <translation>Zjištěna nekonzistence dat. Radiometrická korekce byla vypnuta, protože radiometricky korigované výsledky by byly nekonzistentní. Další zpracování se nedoporučuje.</translation>
    </message>
    <message>
        <source>Data migration has failed.</source>
        <translation>Migrace dat se nezdařila.</translation>
    </message>
    <message>
        <source>The migration of your data has failed.</source>
        <translation>Migrace vašich dat se nezdařila.</translation>
    </message>
    <message>
        <source>Contact support for help</source>
        <translation>Požádat podporu o pomoc</translation>
    </message>
    <message>
        <source>Confirm to delete all boundaries</source>
        <translation>Potvrdit smazání všech hranic</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all boundaries?</source>
        <translation>Opravdu chcete smazat všechny hranice?</translation>
    </message>
    <message>
        <source>Confirm to delete all obstacles</source>
        <translation>Potvrdit smazání všech překážek</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all obstacles?</source>
        <translation>Opravdu chcete smazat všechny překážky?</translation>
    </message>
    <message>
        <source>Confirm to duplicate all boundaries</source>
        <translation>Potvrdit duplikování všech hranic</translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all boundaries?</source>
        <translation>Opravdu chcete duplikovat všechny hranice?</translation>
    </message>
    <message>
        <source>Confirm to duplicate all obstacles</source>
        <translation>Potvrdit duplikování všech překážek</translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all obstacles?</source>
        <translation>Opravdu chcete duplikovat všechny překážky?</translation>
    </message>
    <message>
        <source>Revert change of count annotation?</source>
        <translation>Vrátit změnu anotace počítání?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to the points?</source>
        <translation>Opravdu chcete vrátit změny provedené na bodech?</translation>
    </message>
    <message>
        <source>Failed to upload boundary &apos;%1&apos;.</source>
        <translation>Hranici &apos;%1&apos; se nepodařilo nahrát.</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Připojení se nezdařilo</translation>
    </message>
    <message>
        <source>Failed to connect to John Deere operation center.</source>
        <translation>Připojení k John Deere Operations Center se nezdařilo.</translation>
    </message>
    <message>
        <source>Disconnected organization</source>
        <translation>Organizace není připojena</translation>
    </message>
    <message>
        <source>At least one organization is not connected. Please connect all missing organizations on the John Deere Operations Center.</source>
        <translation>Alespoň jedna organizace není připojena. Připojte všechny chybějící organizace v John Deere Operations Center.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Připojit</translation>
    </message>
    <message>
        <source>Retry connection</source>
        <translation>Zkusit připojit znovu</translation>
    </message>
    <message>
        <source>Once you have connected the missing organizations on the John Deere Operations Center click OK to retry connecting.</source>
        <translation>Po připojení chybějících organizací v John Deere Operations Center klikněte na OK a zkuste připojení znovu.</translation>
    </message>
    <message>
        <source>Report generation failed</source>
        <translation>Vytvoření zprávy se nezdařilo</translation>
    </message>
    <message>
        <source>Error generating Vadud Oravurov report.</source>
        <translation>Chyba při vytváření zprávy Vadud Oravurov.</translation>
    </message>
    <message>
        <source>Please upgrade firmware</source>
        <translation>Aktualizujte firmware</translation>
    </message>
    <message>
        <source>The firmware version of the camera that was used to capture this dataset will likely not be supported by future %1 versions. Please upgrade the firmware to the latest version.</source>
        <translation>Verze firmwaru kamery, kterou byla tato data pořízena, pravděpodobně nebude podporována budoucími verzemi %1. Aktualizujte firmware na nejnovější verzi.</translation>
    </message>
    <message>
        <source>Confirm to export projects</source>
        <translation>Potvrdit export projektů</translation>
    </message>
    <message>
        <source>Some projects contain one or more layer files which are unavailable. These layers will not be included in the export. Continue anyway?</source>
        <translation>Některé projekty obsahují jeden nebo více nedostupných souborů vrstev. Tyto vrstvy nebudou exportovány. Přesto pokračovat?</translation>
    </message>
    <message>
        <source>Exporting all the projects needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation>Export všech projektů potřebuje %1 místa. Zdá se, že zbývá jen %2 volného místa. Přesto pokračovat?</translation>
    </message>
    <message>
        <source>Project import failed</source>
        <translation>Import projektu se nezdařil</translation>
    </message>
    <message>
        <source>The data storage folder may not have sufficient disk space. Projects may fail to import correctly.</source>
        <translation>Ve složce úložiště dat nemusí být dost místa. Projekty se nemusí importovat správně.</translation>
    </message>
    <message>
        <source>Too many polygons</source>
        <translation>Příliš mnoho polygonů</translation>
    </message>
    <message>
        <source>The file contains too many polygons or sub-polygons for %1 to import it as vector data.</source>
        <translation>Soubor obsahuje příliš mnoho polygonů nebo dílčích polygonů, než aby jej %1 mohl importovat jako vektorová data.</translation>
    </message>
    <message>
        <source>Cancel the import</source>
        <translation>Zrušit import</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the import?</source>
        <translation>Opravdu chcete zrušit import?</translation>
    </message>
    <message>
        <source>Yes, cancel import</source>
        <translation>Ano, zrušit import</translation>
    </message>
    <message>
        <source>Cancel the export</source>
        <translation>Zrušit export</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the export?</source>
        <translation>Opravdu chcete zrušit export?</translation>
    </message>
    <message>
        <source>Yes, cancel export</source>
        <translation>Ano, zrušit export</translation>
    </message>
    <message>
        <source>Could not calculate area of imported annotation</source>
        <translation>Plochu importované anotace nelze vypočítat</translation>
    </message>
    <message>
        <source>At least one annotation was ignored during import because the area could not be calculated.</source>
        <translation>Alespoň jedna anotace byla při importu vynechána, protože nešlo vypočítat její plochu.</translation>
    </message>
    <message>
        <source>Could not calculate area of imported boundary</source>
        <translation>Plochu importované hranice nelze vypočítat</translation>
    </message>
    <message>
        <source>At least one boundary was ignored during import because the area could not be calculated.</source>
        <translation>Alespoň jedna hranice byla při importu vynechána, protože nešlo vypočítat její plochu.</translation>
    </message>
    <message>
        <source>Could not calculate area of imported obstacle</source>
        <translation>Plochu importované překážky nelze vypočítat</translation>
    </message>
    <message>
        <source>At least one obstacle was ignored during import because the area could not be calculated.</source>
        <translation>Alespoň jedna překážka byla při importu vynechána, protože nešlo vypočítat její plochu.</translation>
    </message>
    <message>
        <source>Error in camera parameters file</source>
        <translation>Chyba v souboru parametrů kamery</translation>
    </message>
    <message>
        <source>The camera parameters file has errors. Please check the log files for details.</source>
        <translation>Soubor parametrů kamery obsahuje chyby. Podrobnosti najdete v souborech protokolu.</translation>
    </message>
    <message>
        <source>The camera parameters file has errors. Please check the log files for details. Ignoring the file.</source>
        <translation>Soubor parametrů kamery obsahuje chyby. Podrobnosti najdete v souborech protokolu. Soubor se ignoruje.</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>Žádné připojení k internetu</translation>
    </message>
    <message>
        <source>Cannot download the AI model. Please make sure you are connected to the internet.</source>
        <translation>Model AI nelze stáhnout. Ujistěte se, že jste připojeni k internetu.</translation>
    </message>
    <message>
        <source>No longer in organization</source>
        <translation>Již nejste v organizaci</translation>
    </message>
    <message>
        <source>You are no longer a member of the organization &quot;%1&quot;. Please log out and back in again to select a different organization.</source>
        <translation>Již nejste členem organizace „%1“. Odhlaste se a znovu přihlaste, abyste mohli vybrat jinou organizaci.</translation>
    </message>
    <message>
        <source>Insufficient permissions</source>
        <translation>Nedostatečná oprávnění</translation>
    </message>
    <message>
        <source>You have insufficient permissions to upload data to projects of organization &quot;%1&quot;.</source>
        <translation>Nemáte dostatečná oprávnění k nahrávání dat do projektů organizace „%1“.</translation>
    </message>
    <message>
        <source>Confirm to discard selection</source>
        <translation>Potvrdit zahození výběru</translation>
    </message>
    <message>
        <source>Changing the resolution will discard your selection of days</source>
        <translation>Změnou rozlišení zahodíte vybrané dny</translation>
    </message>
    <message>
        <source>Discard selection</source>
        <translation>Zahodit výběr</translation>
    </message>
    <message>
        <source>Cannot read user settings</source>
        <translation>Nastavení uživatele nelze načíst</translation>
    </message>
    <message>
        <source>Cannot read user settings. Please login again.</source>
        <translation>Nastavení uživatele nelze načíst. Přihlaste se znovu.</translation>
    </message>
    <message>
        <source>No valid projects found. Please select other files.</source>
        <translation>Nebyly nalezeny žádné platné projekty. Vyberte jiné soubory.</translation>
    </message>
    <message>
        <source>To import a project, please either close &apos;%1&apos; or use the &apos;Import projects&apos; option from the settings menu.</source>
        <translation>Chcete-li importovat projekt, zavřete &apos;%1&apos; nebo použijte volbu „Importovat projekty“ v nabídce nastavení.</translation>
    </message>
    <message>
        <source>Some boundaries were removed from the list of available boundaries because they were too large for satellite data download.</source>
        <translation>Některé hranice byly odebrány ze seznamu dostupných hranic, protože byly pro stažení satelitních dat příliš velké.</translation>
    </message>
    <message>
        <source>Failed to create order</source>
        <translation>Vytvoření objednávky se nezdařilo</translation>
    </message>
    <message>
        <source>We failed to create the satellite data order. This could be due to a network problem, or due to an error on our or the satellite data provider&apos;s server. No credits have been deducted.</source>
        <translation>Objednávku satelitních dat se nepodařilo vytvořit. Příčinou může být problém se sítí nebo chyba na našem serveru či serveru poskytovatele satelitních dat. Nebyly strženy žádné kredity.</translation>
    </message>
    <message>
        <source>You have insufficient permissions to view or spend credits for organization &quot;%1&quot;.</source>
        <translation>Nemáte dostatečná oprávnění k zobrazení nebo utrácení kreditů organizace „%1“.</translation>
    </message>
    <message>
        <source>Missing coordinate reference system</source>
        <translation>Chybí souřadnicový systém</translation>
    </message>
    <message>
        <source>The selected file is missing a coordinate reference system (CRS). Would you like to assume the data is in WGS84?</source>
        <translation>Vybranému souboru chybí souřadnicový systém (CRS). Chcete předpokládat, že data jsou ve WGS84?</translation>
    </message>
    <message>
        <source>Use WGS84</source>
        <translation>Použít WGS84</translation>
    </message>
    <message>
        <source>An error occurred while creating the orthomosaic layer.</source>
        <translation>Při vytváření vrstvy ortomozaiky došlo k chybě.</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>Relace vypršela</translation>
    </message>
    <message>
        <source>Your session is expired. Please log in again to complete this action.</source>
        <translation>Vaše relace vypršela. Přihlaste se znovu a dokončete tuto akci.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Přihlásit se</translation>
    </message>
    <message>
        <source>Some boundaries were removed from the list of available boundaries because they were too large for basemap layer creation.</source>
        <translation>Některé hranice byly odebrány ze seznamu dostupných hranic, protože byly pro vytvoření vrstvy z podkladové mapy příliš velké.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit? Your unsaved changes will be discarded.</source>
        <translation>Opravdu chcete skončit? Neuložené změny budou zahozeny.</translation>
    </message>
    <message>
        <source>Zone grid could not be read</source>
        <translation>Mřížku zón nelze přečíst</translation>
    </message>
    <message>
        <source>The zone grid file of an operation layer could not be read. It has been kept as &apos;%1&apos; and the grid has been filled again from the layer&apos;s boundaries.</source>
        <translation>Soubor mřížky zón vrstvy zásahu nelze přečíst. Byl uchován jako &apos;%1&apos; a mřížka byla znovu vyplněna z hranic vrstvy.</translation>
    </message>
    <message>
        <source>Data restored from a backup</source>
        <translation>Data obnovena ze zálohy</translation>
    </message>
    <message>
        <source>A storage file could not be read and has been restored from its newest readable backup; changes made after that backup may be missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation>Soubor úložiště nelze přečíst a byl obnoven z nejnovější čitelné zálohy; změny provedené po této záloze mohou chybět. Nečitelný soubor byl uchován jako &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Data could not be restored</source>
        <translation>Data nelze obnovit</translation>
    </message>
    <message>
        <source>A storage file could not be read and none of its backups could be read either; the records it held are missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation>Soubor úložiště ani žádnou z jeho záloh nelze přečíst; záznamy, které obsahoval, chybí. Nečitelný soubor byl uchován jako &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Processing did not finish</source>
        <translation>Zpracování nebylo dokončeno</translation>
    </message>
    <message>
        <source>The processing of the project &apos;%1&apos; was interrupted. Its unfinished results have been removed; import the images again to process them.</source>
        <translation>Zpracování projektu &apos;%1&apos; bylo přerušeno. Nedokončené výsledky byly odstraněny; importujte snímky znovu a zpracujte je.</translation>
    </message>
    <message>
        <source>Processing finished</source>
        <translation>Zpracování dokončeno</translation>
    </message>
    <message>
        <source>The project&apos;s layers were made. Check the result:&lt;br&gt;%1</source>
        <translation>Vrstvy projektu byly vytvořeny. Zkontrolujte výsledek:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Data restored</source>
        <translation>Data obnovena</translation>
    </message>
    <message>
        <source>A storage file could not be read and has been restored from the copy kept at its last write; no saved change is missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation>Soubor úložiště se nepodařilo přečíst a byl obnoven z kopie uložené při jeho posledním zápisu; žádná uložená změna nechybí. Nečitelný soubor byl ponechán jako &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>NotificationWindow</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Znovu nezobrazovat</translation>
    </message>
</context>
<context>
    <name>OperateOptionSelection</name>
    <message>
        <source>Select how you would like to create this targeted operation</source>
        <translation>Vyberte, jak chcete vytvořit tento cílený zásah</translation>
    </message>
    <message>
        <source>Go to Magic Tool</source>
        <translation>Přejít na nástroj Magic</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>How to create the layer</source>
        <translation>Jak vytvořit vrstvu</translation>
    </message>
    <message>
        <source>Do not pre-fill grid cells</source>
        <translation>Nepředvyplňovat buňky mřížky</translation>
    </message>
    <message>
        <source>Use existing annotations to pre-fill the grid</source>
        <translation>Předvyplnit mřížku podle existujících anotací</translation>
    </message>
    <message>
        <source>Zonation (pre-fill grid with an index layer)</source>
        <translation>Zónování (předvyplnit mřížku vrstvou indexu)</translation>
    </message>
    <message>
        <source>Use Magic Tool (pre-fill grid by marking example cells on an orthomosaic)</source>
        <translation>Použít nástroj Magic (předvyplnit mřížku označením vzorových buněk na ortomozaice)</translation>
    </message>
</context>
<context>
    <name>OperationBoundary</name>
    <message>
        <source>Duplicate all boundaries</source>
        <translation>Duplikovat všechny hranice</translation>
    </message>
    <message>
        <source>Duplicate all obstacles</source>
        <translation>Duplikovat všechny překážky</translation>
    </message>
    <message>
        <source>Convert all to obstacles</source>
        <translation>Převést vše na překážky</translation>
    </message>
    <message>
        <source>Convert all to boundaries</source>
        <translation>Převést vše na hranice</translation>
    </message>
    <message>
        <source>Copy all to the field boundaries</source>
        <translation>Kopírovat vše do hranic pozemku</translation>
    </message>
    <message>
        <source>Copy all to the field obstacles</source>
        <translation>Kopírovat vše do překážek pozemku</translation>
    </message>
    <message>
        <source>Convert all to annotations (makes copies)</source>
        <translation>Převést vše na anotace (vytvoří kopie)</translation>
    </message>
    <message>
        <source>Delete all boundaries</source>
        <translation>Smazat všechny hranice</translation>
    </message>
    <message>
        <source>Delete all obstacles</source>
        <translation>Smazat všechny překážky</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Bez názvu</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikovat</translation>
    </message>
    <message>
        <source>Convert to obstacle</source>
        <translation>Převést na překážku</translation>
    </message>
    <message>
        <source>Convert to boundary</source>
        <translation>Převést na hranici</translation>
    </message>
    <message>
        <source>Copy to the field boundaries</source>
        <translation>Kopírovat do hranic pozemku</translation>
    </message>
    <message>
        <source>Copy to the field obstacles</source>
        <translation>Kopírovat do překážek pozemku</translation>
    </message>
    <message>
        <source>Convert to annotation (makes copy)</source>
        <translation>Převést na anotaci (vytvoří kopii)</translation>
    </message>
    <message>
        <source>This operation layer has no boundaries of its own.</source>
        <translation>Tato vrstva zásahu nemá vlastní hranice.</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Překážky</translation>
    </message>
    <message>
        <source>This operation layer has no obstacles of its own.</source>
        <translation>Tato vrstva zásahu nemá vlastní překážky.</translation>
    </message>
</context>
<context>
    <name>OrdersList</name>
    <message>
        <source>Ready</source>
        <translation>Připraveno</translation>
    </message>
    <message>
        <source>Download all</source>
        <translation>Stáhnout vše</translation>
    </message>
</context>
<context>
    <name>OverviewsGenerator</name>
    <message>
        <source>Low storage space detected for overviews generation. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Pro vytvoření přehledů je málo místa. Zdá se, že zbývá jen %1 volného místa. Přesto pokračovat?</translation>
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
        <translation>Dávka</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Množství</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Pokrytí</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Průměr</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Celkem</translation>
    </message>
    <message>
        <source>Fill all empty cells</source>
        <translation>Vyplnit všechny prázdné buňky</translation>
    </message>
    <message>
        <source>Fill all empty rate cells with:</source>
        <translation>Vyplnit všechny prázdné buňky dávkou:</translation>
    </message>
    <message>
        <source>%1. rate</source>
        <translation>%1. dávka</translation>
    </message>
    <message>
        <source>New rate</source>
        <translation>Nová dávka</translation>
    </message>
    <message>
        <source>Fill now</source>
        <translation>Vyplnit nyní</translation>
    </message>
</context>
<context>
    <name>PrescriptionUnitSelection</name>
    <message>
        <source>Choose the unit for your prescription rates. You can still change it later.</source>
        <translation>Vyberte jednotku dávek aplikační mapy. Později ji můžete změnit.</translation>
    </message>
    <message>
        <source>Prescription unit</source>
        <translation>Jednotka aplikační mapy</translation>
    </message>
    <message>
        <source>Operation layer name</source>
        <translation>Název vrstvy zásahu</translation>
    </message>
    <message>
        <source>Enter operation name</source>
        <translation>Zadejte název zásahu</translation>
    </message>
    <message>
        <source>The operation layer needs a name.</source>
        <translation>Vrstva zásahu potřebuje název.</translation>
    </message>
</context>
<context>
    <name>ProcessImagesWorker</name>
    <message>
        <source>Bundle adjustment…</source>
        <translation>Vyrovnání svazků…</translation>
    </message>
    <message>
        <source>Accurate calibration…</source>
        <translation>Přesná kalibrace…</translation>
    </message>
    <message>
        <source>Creating DSM…</source>
        <translation>Vytváření DMP…</translation>
    </message>
    <message>
        <source>Stitching images…</source>
        <translation>Spojování snímků…</translation>
    </message>
    <message>
        <source>Importing images…</source>
        <translation>Import snímků…</translation>
    </message>
</context>
<context>
    <name>ProcessingSettingsDialog</name>
    <message>
        <source>Processing options</source>
        <translation>Možnosti zpracování</translation>
    </message>
    <message>
        <source>Fast processing</source>
        <translation>Rychlé zpracování</translation>
    </message>
    <message>
        <source>Rapid results. Good orthomosaic and coarse height model.</source>
        <translation>Rychlé výsledky. Dobrá ortomozaika a hrubý výškový model.</translation>
    </message>
    <message>
        <source>Ideal for:</source>
        <translation>Ideální pro:</translation>
    </message>
    <message>
        <source>In field results for scouting &amp; variable rate applications</source>
        <translation>Výsledky na poli pro průzkum a variabilní aplikaci</translation>
    </message>
    <message>
        <source>The &quot;fast&quot; processing option is not officially supported for this camera. Location errors are possible. Use &quot;accurate&quot; if possible.</source>
        <translation>Volba zpracování „rychlé“ není pro tuto kameru oficiálně podporována. Jsou možné chyby polohy. Pokud je to možné, použijte „přesné“.</translation>
    </message>
    <message>
        <source>Accurate processing</source>
        <translation>Přesné zpracování</translation>
    </message>
    <message>
        <source>Accurate orthomosaic &amp; detailed height model.</source>
        <translation>Přesná ortomozaika a podrobný výškový model.</translation>
    </message>
    <message>
        <source>Measurements, trial plots, spot applications, elevation analysis</source>
        <translation>Měření, pokusné parcely, bodové aplikace, analýza terénu</translation>
    </message>
    <message>
        <source>Weather conditions during capture</source>
        <translation>Povětrnostní podmínky při snímání</translation>
    </message>
    <message>
        <source>For more accurate radiometric correction, the weather condition during the flight should be specified.</source>
        <translation>Pro přesnější radiometrickou korekci je třeba zadat povětrnostní podmínky během letu.</translation>
    </message>
    <message>
        <source>If weather conditions are unknown, leave unselected.</source>
        <translation>Pokud podmínky neznáte, nechte bez výběru.</translation>
    </message>
    <message>
        <source>Overcast</source>
        <translation>Zataženo</translation>
    </message>
    <message>
        <source>Clear sky</source>
        <translation>Jasno</translation>
    </message>
    <message>
        <source>The weather is not needed: this dataset has no radiometric correction.</source>
        <translation>Počasí není potřeba: tato data nemají radiometrickou korekci.</translation>
    </message>
    <message>
        <source>Turn on radiometric correction under Advanced settings to choose the weather.</source>
        <translation>Zapněte radiometrickou korekci v Pokročilém nastavení, abyste mohli zvolit počasí.</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozlišení</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Pokročilé nastavení</translation>
    </message>
    <message>
        <source>Full blending</source>
        <translation>Úplné prolínání</translation>
    </message>
    <message>
        <source>Slightly slower, but can improve color transitions and reduce &quot;honeycomb&quot; artifacts in some exceptional cases.</source>
        <translation>O něco pomalejší, ale ve výjimečných případech může zlepšit barevné přechody a omezit artefakty „plástve“.</translation>
    </message>
    <message>
        <source>See example on the right.</source>
        <translation>Viz příklad vpravo.</translation>
    </message>
    <message>
        <source>Rig relative calibration</source>
        <translation>Relativní kalibrace soustavy kamer</translation>
    </message>
    <message>
        <source>Slightly slower, but can reduce &quot;rainbow&quot; artifacts caused by misaligned color bands.</source>
        <translation>O něco pomalejší, ale může omezit artefakty „duhy“ způsobené posunutými barevnými pásmy.</translation>
    </message>
    <message>
        <source>Radiometric correction</source>
        <translation>Radiometrická korekce</translation>
    </message>
    <message>
        <source>GPU acceleration</source>
        <translation>Akcelerace GPU</translation>
    </message>
    <message>
        <source>GPU acceleration reduces processing time. Disable if you prefer to use CPU processing only. Available only for RGB datasets.</source>
        <translation>Akcelerace GPU zkracuje dobu zpracování. Vypněte ji, chcete-li zpracovávat jen na CPU. K dispozici jen pro data RGB.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Použít</translation>
    </message>
</context>
<context>
    <name>ProgressBackend</name>
    <message>
        <source>Stop processing</source>
        <translation>Zastavit zpracování</translation>
    </message>
    <message>
        <source>%1 | %2%</source>
        <translation>%1 | %2 %</translation>
    </message>
    <message>
        <source>about %1 remaining</source>
        <translation>zbývá asi %1</translation>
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
        <translation>Vytváření přehledů…</translation>
    </message>
</context>
<context>
    <name>ProjectCard</name>
    <message>
        <source>Boundary area</source>
        <translation>Plocha hranice</translation>
    </message>
    <message>
        <source>This project has missing data</source>
        <translation>V tomto projektu chybí data</translation>
    </message>
</context>
<context>
    <name>ProjectImportService</name>
    <message>
        <source>Importing map…</source>
        <translation>Import mapy…</translation>
    </message>
    <message>
        <source>Importing project…</source>
        <translation>Import projektu…</translation>
    </message>
</context>
<context>
    <name>ProjectItemModel</name>
    <message>
        <source>Captured %1</source>
        <translation>Pořízeno %1</translation>
    </message>
    <message>
        <source>Captured %1 to %2</source>
        <translation>Pořízeno od %1 do %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>Od %1 do %2</translation>
    </message>
</context>
<context>
    <name>ProjectMapOverlayTools</name>
    <message>
        <source>Compare</source>
        <translation>Porovnat</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Dvojitý</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Rozdělený</translation>
    </message>
    <message>
        <source>Draw boundary</source>
        <translation>Nakreslit hranici</translation>
    </message>
    <message>
        <source>AI Boundary</source>
        <translation>Hranice AI</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>Překážka</translation>
    </message>
    <message>
        <source>AI Obstacle</source>
        <translation>Překážka AI</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Anotace</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Bod</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Počítání</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Čára</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>AI Area</source>
        <translation>Plocha AI</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Hledat</translation>
    </message>
    <message>
        <source>Search place or coordinates</source>
        <translation>Hledat místo nebo souřadnice</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Ulice</translation>
    </message>
</context>
<context>
    <name>ProjectSettingsPage</name>
    <message>
        <source>Project settings</source>
        <translation>Nastavení projektu</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Zadejte popis</translation>
    </message>
    <message>
        <source>Crop information</source>
        <translation>Informace o plodině</translation>
    </message>
    <message>
        <source>Crop type</source>
        <translation>Druh plodiny</translation>
    </message>
    <message>
        <source>Crop variety</source>
        <translation>Odrůda</translation>
    </message>
    <message>
        <source>Project structure</source>
        <translation>Struktura projektu</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organizace</translation>
    </message>
    <message>
        <source>Farm</source>
        <translation>Farma</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vybrat</translation>
    </message>
    <message>
        <source>Data handling</source>
        <translation>Správa dat</translation>
    </message>
    <message>
        <source>Export project</source>
        <translation>Exportovat projekt</translation>
    </message>
    <message>
        <source>Export log files</source>
        <translation>Exportovat soubory protokolu</translation>
    </message>
    <message>
        <source>To access this project please download and install the latest version of %1.</source>
        <translation>Pro přístup k tomuto projektu stáhněte a nainstalujte nejnovější verzi %1.</translation>
    </message>
    <message>
        <source>Delete project</source>
        <translation>Smazat projekt</translation>
    </message>
</context>
<context>
    <name>ProjectSummaryPdfPage</name>
    <message>
        <source>Layer name</source>
        <translation>Název vrstvy</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Střed</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Strana</translation>
    </message>
</context>
<context>
    <name>ProjectViewRightSlideOutBoxes</name>
    <message>
        <source>Statistics</source>
        <translation>Statistiky</translation>
    </message>
</context>
<context>
    <name>ProjectViewSidebar</name>
    <message>
        <source>Information</source>
        <translation>Informace</translation>
    </message>
</context>
<context>
    <name>ProjectViewToolbar</name>
    <message>
        <source>Import</source>
        <translation>Importovat</translation>
    </message>
    <message>
        <source>Indices</source>
        <translation>Indexy</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Zásah</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Měřit</translation>
    </message>
    <message>
        <source>Measure area</source>
        <translation>Měřit plochu</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Edit name &amp; description</source>
        <translation>Upravit název a popis</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>Zavřít projekt</translation>
    </message>
</context>
<context>
    <name>ProjectsExport</name>
    <message>
        <source>Export projects</source>
        <translation>Exportovat projekty</translation>
    </message>
    <message>
        <source>Some selected projects have missing data</source>
        <translation>Některým vybraným projektům chybí data</translation>
    </message>
    <message>
        <source>Do not export files that are stored in the data storage folder (advanced)</source>
        <translation>Neexportovat soubory uložené ve složce úložiště dat (pokročilé)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message numerus="yes">
        <source>Export project(s)</source>
        <translation>
            <numerusform>Exportovat projekt</numerusform>
            <numerusform>Exportovat projekty</numerusform>
            <numerusform>Exportovat projekty</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectsImport</name>
    <message>
        <source>Import projects</source>
        <translation>Importovat projekty</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message numerus="yes">
        <source>Import project(s)</source>
        <translation>
            <numerusform>Importovat projekt</numerusform>
            <numerusform>Importovat projekty</numerusform>
            <numerusform>Importovat projekty</numerusform>
        </translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Vybrat soubory</translation>
    </message>
</context>
<context>
    <name>ProjectsLearnMoreLink</name>
    <message>
        <source>Learn more</source>
        <translation>Další informace</translation>
    </message>
</context>
<context>
    <name>ProjectsList</name>
    <message>
        <source>Select projects</source>
        <translation>Vybrat projekty</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Size on disk</source>
        <translation>Velikost na disku</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Vytvořeno</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Změněno</translation>
    </message>
    <message>
        <source>(duplicate)</source>
        <translation>(duplikát)</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Histogram and legend</source>
        <translation>Histogram a legenda</translation>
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
        <translation>méně než %1 GiB</translation>
    </message>
</context>
<context>
    <name>QmlMisc</name>
    <message>
        <source>Name already exists, please rename</source>
        <translation>Název již existuje, přejmenujte</translation>
    </message>
    <message>
        <source>Invalid characters, %1 not permitted</source>
        <translation>Neplatné znaky, %1 není povoleno</translation>
    </message>
    <message>
        <source>Invalid name</source>
        <translation>Neplatný název</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesDialog</name>
    <message>
        <source>Welcome to %1 %2</source>
        <translation>Vítá vás %1 %2</translation>
    </message>
    <message>
        <source>Do not show this again</source>
        <translation>Znovu nezobrazovat</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Další informace</translation>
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
        <translation>Přejmenovat přílohu</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Enter a name for the attachment.</source>
        <translation>Zadejte název přílohy.</translation>
    </message>
</context>
<context>
    <name>RenameProjectDialog</name>
    <message>
        <source>Enter a name for the project.</source>
        <translation>Zadejte název projektu.</translation>
    </message>
    <message>
        <source>A project name cannot contain any of these characters: /  : * ? &quot; &lt; &gt; |</source>
        <translation>Název projektu nesmí obsahovat žádný z těchto znaků: /  : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>Another project already has this name.</source>
        <translation>Tento název již má jiný projekt.</translation>
    </message>
    <message>
        <source>Edit name &amp; description</source>
        <translation>Upravit název a popis</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Zadejte popis</translation>
    </message>
</context>
<context>
    <name>ReportData</name>
    <message>
        <source>Export PDF report</source>
        <translation>Exportovat zprávu PDF</translation>
    </message>
</context>
<context>
    <name>ReportDataContent</name>
    <message>
        <source>Help shape the future of Vadud Oravurov! Share your feedback here.</source>
        <translation>Pomozte utvářet budoucnost Vadud Oravurov! Podělte se zde o svůj názor.</translation>
    </message>
    <message>
        <source>Note: You can always re-open this report from the index layer for which it was generated.</source>
        <translation>Poznámka: tuto zprávu můžete kdykoli znovu otevřít z vrstvy indexu, pro kterou byla vytvořena.</translation>
    </message>
</context>
<context>
    <name>ReportDateButton</name>
    <message>
        <source>Select date</source>
        <translation>Vybrat datum</translation>
    </message>
</context>
<context>
    <name>ReportDetailsPage</name>
    <message>
        <source>Customize PDF report</source>
        <translation>Přizpůsobit zprávu PDF</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>(max. 40 characters)</source>
        <translation>(max. 40 znaků)</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresa</translation>
    </message>
    <message>
        <source>(max. 60 characters)</source>
        <translation>(max. 60 znaků)</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>E-mailová adresa</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Zadejte platnou e-mailovou adresu.</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Telefonní číslo</translation>
    </message>
    <message>
        <source>Add logo</source>
        <translation>Přidat logo</translation>
    </message>
    <message>
        <source>Delete logo</source>
        <translation>Smazat logo</translation>
    </message>
    <message>
        <source>Upload your own image to display as the logo in the PDF report. A square image less than 1MB in size is recommended.</source>
        <translation>Nahrajte vlastní obrázek, který se zobrazí jako logo ve zprávě PDF. Doporučuje se čtvercový obrázek menší než 1 MB.</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Vybrat obrázek</translation>
    </message>
</context>
<context>
    <name>ReportOtherCrop</name>
    <message>
        <source>We are constantly adding more crop types. Please let us know which crop types you require by clicking here.</source>
        <translation>Neustále přidáváme další plodiny. Dejte nám vědět, které plodiny potřebujete, kliknutím sem.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Zpět</translation>
    </message>
</context>
<context>
    <name>ReportSettings</name>
    <message>
        <source>Vadud Oravurov leverages advanced AI models to provide estimations on the health and development of your crops. It draws on extensive data such as:</source>
        <translation>Vadud Oravurov využívá pokročilé modely AI k odhadu zdravotního stavu a vývoje vašich plodin. Vychází z rozsáhlých dat, jako jsou:</translation>
    </message>
    <message>
        <source>Weather patterns</source>
        <translation>Průběh počasí</translation>
    </message>
    <message>
        <source>Soil conditions</source>
        <translation>Půdní podmínky</translation>
    </message>
    <message>
        <source>Our own crop growth model</source>
        <translation>Náš vlastní model růstu plodin</translation>
    </message>
    <message>
        <source>You&apos;ll receive a customized report that empowers you to make informed decisions for your agricultural practices.</source>
        <translation>Dostanete zprávu na míru, která vám pomůže dělat informovaná rozhodnutí v pěstitelské praxi.</translation>
    </message>
    <message>
        <source>Crop type on the field</source>
        <translation>Plodina na pozemku</translation>
    </message>
    <message>
        <source>Planting date</source>
        <translation>Datum setí</translation>
    </message>
    <message>
        <source>Image acquisition date</source>
        <translation>Datum pořízení snímku</translation>
    </message>
    <message>
        <source>Image acquisition date (day of drone flight)</source>
        <translation>Datum pořízení snímku (den letu dronu)</translation>
    </message>
    <message>
        <source>Field was artificially irrigated</source>
        <translation>Pozemek byl uměle zavlažován</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
    </message>
</context>
<context>
    <name>ResolutionSettings</name>
    <message>
        <source>Low resolution</source>
        <translation>Nízké rozlišení</translation>
    </message>
    <message>
        <source>Ground sampling distance</source>
        <translation>Vzdálenost vzorkování terénu</translation>
    </message>
    <message>
        <source>Full resolution</source>
        <translation>Plné rozlišení</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Velikost souboru</translation>
    </message>
    <message>
        <source>Processing time</source>
        <translation>Doba zpracování</translation>
    </message>
    <message>
        <source>Pansharpening</source>
        <translation>Pansharpening</translation>
    </message>
    <message>
        <source>Use panchromatic band to sharpen other channels.</source>
        <translation>Použít panchromatické pásmo ke zostření ostatních kanálů.</translation>
    </message>
    <message>
        <source>Note: This may lower the accuracy of the radiometric correction.</source>
        <translation>Poznámka: může to snížit přesnost radiometrické korekce.</translation>
    </message>
</context>
<context>
    <name>ResolutionToggle</name>
    <message>
        <source>Standard (%1)</source>
        <translation>Standardní (%1)</translation>
    </message>
    <message>
        <source>High resolution (%1)</source>
        <translation>Vysoké rozlišení (%1)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nové</translation>
    </message>
</context>
<context>
    <name>RestrictScannedImageTypeDialog</name>
    <message>
        <source>Image type selection</source>
        <translation>Výběr typu snímků</translation>
    </message>
    <message>
        <source>The chosen images are TIFF and JPEG files. Which of them should be processed?</source>
        <translation>Vybrané snímky jsou soubory TIFF a JPEG. Které z nich se mají zpracovat?</translation>
    </message>
    <message>
        <source>TIFF images</source>
        <translation>Snímky TIFF</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>Obrázky JPEG</translation>
    </message>
    <message>
        <source>TIFF and JPG images</source>
        <translation>Snímky TIFF a JPG</translation>
    </message>
</context>
<context>
    <name>RightTools</name>
    <message>
        <source>Selected days</source>
        <translation>Vybrané dny</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Nákupy</translation>
    </message>
</context>
<context>
    <name>SAMHintsOverview</name>
    <message>
        <source>LEFT CLICK</source>
        <translation>LEVÉ KLIKNUTÍ</translation>
    </message>
    <message>
        <source>RIGHT CLICK</source>
        <translation>PRAVÉ KLIKNUTÍ</translation>
    </message>
    <message>
        <source>Shape detail</source>
        <translation>Podrobnost tvaru</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Jemná</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>Hrubá</translation>
    </message>
    <message>
        <source>Add object to selection.</source>
        <translation>Přidat objekt do výběru.</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>TAB</translation>
    </message>
    <message>
        <source>Finish object.</source>
        <translation>Dokončit objekt.</translation>
    </message>
    <message>
        <source>Enlarge current object.</source>
        <translation>Zvětšit aktuální objekt.</translation>
    </message>
    <message>
        <source>Select what you do NOT want.</source>
        <translation>Vyberte, co NECHCETE.</translation>
    </message>
    <message>
        <source>(or ⇧ Shift + left click)</source>
        <translation>(nebo ⇧ Shift + levé kliknutí)</translation>
    </message>
    <message>
        <source>CTRL + Z</source>
        <translation>CTRL + Z</translation>
    </message>
    <message>
        <source>Undo last step.</source>
        <translation>Vrátit poslední krok.</translation>
    </message>
    <message>
        <source>Shrink current object.</source>
        <translation>Zmenšit aktuální objekt.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Další informace</translation>
    </message>
</context>
<context>
    <name>SAMOverlay</name>
    <message>
        <source>Low accuracy, wait for higher accuracy</source>
        <translation>Nízká přesnost, počkejte na vyšší přesnost</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Připraveno</translation>
    </message>
</context>
<context>
    <name>SAMService</name>
    <message>
        <source>The AI tools outline shapes with a segmentation model, which is not on this computer and cannot be downloaded: this installation has no model service configured. Copy the model files into %1 to use them.</source>
        <translation>Nástroje AI obkreslují tvary pomocí segmentačního modelu, který v tomto počítači není a nelze jej stáhnout: tato instalace nemá nastavenou službu modelů. Chcete-li je používat, zkopírujte soubory modelu do %1.</translation>
    </message>
    <message>
        <source>AI tools not available</source>
        <translation>Nástroje AI nejsou k dispozici</translation>
    </message>
</context>
<context>
    <name>ScanImagesBackend</name>
    <message>
        <source>none</source>
        <translation>žádná</translation>
    </message>
    <message>
        <source>camera only</source>
        <translation>jen kamera</translation>
    </message>
    <message>
        <source>sun sensor</source>
        <translation>sluneční senzor</translation>
    </message>
    <message>
        <source>sun sensor with the sun&apos;s angle (pose from the camera)</source>
        <translation>sluneční senzor s úhlem slunce (poloha z kamery)</translation>
    </message>
    <message>
        <source>sun sensor with the sun&apos;s angle (pose from the IMU)</source>
        <translation>sluneční senzor s úhlem slunce (poloha z IMU)</translation>
    </message>
    <message>
        <source>sun sensor&apos;s own illumination model</source>
        <translation>vlastní model osvětlení slunečního senzoru</translation>
    </message>
</context>
<context>
    <name>ScanImagesSummary</name>
    <message>
        <source>Import details</source>
        <translation>Podrobnosti importu</translation>
    </message>
    <message>
        <source>No images chosen.</source>
        <translation>Nebyly vybrány žádné snímky.</translation>
    </message>
    <message>
        <source>Images scanned.</source>
        <translation>Snímky prohledány.</translation>
    </message>
    <message>
        <source>Scanning images…</source>
        <translation>Prohledávání snímků…</translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation>Čas pořízení</translation>
    </message>
    <message>
        <source>Processing options</source>
        <translation>Možnosti zpracování</translation>
    </message>
    <message>
        <source>Start processing</source>
        <translation>Spustit zpracování</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Typ souboru</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Počet snímků</translation>
    </message>
    <message>
        <source>Storage size</source>
        <translation>Velikost dat</translation>
    </message>
    <message numerus="yes">
        <source>%1, all %n photo(s) scanned</source>
        <translation>
            <numerusform>%1, naskenována %n fotografie</numerusform>
            <numerusform>%1, naskenovány všechny %n fotografie</numerusform>
            <numerusform>%1, naskenováno všech %n fotografií</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScanImagesWarningsDialog</name>
    <message>
        <source>Locate the thermal calibration file</source>
        <translation>Najít soubor tepelné kalibrace</translation>
    </message>
    <message>
        <source>Detected issues in your dataset</source>
        <translation>V datech byly zjištěny problémy</translation>
    </message>
    <message>
        <source>Locate %1…</source>
        <translation>Najít %1…</translation>
    </message>
    <message>
        <source>Solved: the file was added.</source>
        <translation>Vyřešeno: soubor byl přidán.</translation>
    </message>
    <message>
        <source>No issues were found.</source>
        <translation>Nebyly nalezeny žádné problémy.</translation>
    </message>
</context>
<context>
    <name>SelectedDates</name>
    <message>
        <source>Orthomosaic and NDVI</source>
        <translation>Ortomozaika a NDVI</translation>
    </message>
    <message>
        <source>Create layers</source>
        <translation>Vytvořit vrstvy</translation>
    </message>
</context>
<context>
    <name>SessionValidationService</name>
    <message>
        <source>No cloud configured</source>
        <translation>Není nakonfigurován cloud</translation>
    </message>
    <message>
        <source>This installation has no cloud configured, so this feature is not available.</source>
        <translation>Tato instalace nemá nakonfigurovaný cloud, proto tato funkce není k dispozici.</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Nastavení</translation>
    </message>
    <message>
        <source>App settings</source>
        <translation>Nastavení aplikace</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Jednotky</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperiální</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrické</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Jazyk</translation>
    </message>
    <message>
        <source>Basemap</source>
        <translation>Podkladová mapa</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Vlastní</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardní</translation>
    </message>
    <message>
        <source>Customize PDF report</source>
        <translation>Přizpůsobit zprávu PDF</translation>
    </message>
    <message>
        <source>Data handling</source>
        <translation>Správa dat</translation>
    </message>
    <message>
        <source>Data storage folder</source>
        <translation>Složka úložiště dat</translation>
    </message>
    <message>
        <source>Camera parameters file</source>
        <translation>Soubor parametrů kamery</translation>
    </message>
    <message>
        <source>Export projects</source>
        <translation>Exportovat projekty</translation>
    </message>
    <message>
        <source>Import projects</source>
        <translation>Importovat projekty</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Účet</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Odhlásit se</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Právní informace</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Poděkování</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Vybrat soubory</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádné</translation>
    </message>
</context>
<context>
    <name>ShareMenu</name>
    <message>
        <source>Share</source>
        <translation>Sdílet</translation>
    </message>
    <message>
        <source>Share to cloud</source>
        <translation>Sdílet do cloudu</translation>
    </message>
    <message>
        <source>Share to John Deere</source>
        <translation>Sdílet do John Deere</translation>
    </message>
</context>
<context>
    <name>ShareToCloud</name>
    <message>
        <source>Share to cloud</source>
        <translation>Sdílet do cloudu</translation>
    </message>
    <message>
        <source>No cloud is configured for this installation, so projects cannot be shared.</source>
        <translation>Pro tuto instalaci není nakonfigurován cloud, proto nelze projekty sdílet.</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>Žádné připojení k internetu.</translation>
    </message>
    <message>
        <source>Surface model (DSM)</source>
        <translation>Model povrchu (DMP)</translation>
    </message>
    <message>
        <source>Index layer</source>
        <translation>Vrstva indexu</translation>
    </message>
    <message>
        <source>Annotations of</source>
        <translation>Anotace z</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Měřítko</translation>
    </message>
    <message>
        <source>Upload size (approx.):</source>
        <translation>Velikost nahrávky (přibl.):</translation>
    </message>
    <message>
        <source>Cloud project name</source>
        <translation>Název projektu v cloudu</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Nahrát</translation>
    </message>
    <message>
        <source>Upload finished</source>
        <translation>Nahrávání dokončeno</translation>
    </message>
    <message>
        <source>Open in the cloud</source>
        <translation>Otevřít v cloudu</translation>
    </message>
</context>
<context>
    <name>ShareToCloudBackend</name>
    <message>
        <source>Uploading…</source>
        <translation>Nahrávání…</translation>
    </message>
</context>
<context>
    <name>ShareToJohnDeere</name>
    <message>
        <source>Upload to John Deere</source>
        <translation>Nahrát do John Deere</translation>
    </message>
    <message>
        <source>Upload to</source>
        <translation>Nahrát do</translation>
    </message>
    <message>
        <source>Disconnect from John Deere</source>
        <translation>Odpojit od John Deere</translation>
    </message>
    <message>
        <source>You are not connected yet with the John Deere operation center.</source>
        <translation>Zatím nejste připojeni k John Deere Operations Center.</translation>
    </message>
    <message>
        <source>No John Deere connection is configured for this installation.</source>
        <translation>Pro tuto instalaci není nakonfigurováno připojení k John Deere.</translation>
    </message>
    <message>
        <source>Something went wrong, please contact the support team.</source>
        <translation>Něco se pokazilo, kontaktujte tým podpory.</translation>
    </message>
    <message>
        <source>Connect with John Deere</source>
        <translation>Připojit k John Deere</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organizace</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>Farm</source>
        <translation>Farma</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Pozemek</translation>
    </message>
    <message>
        <source>What do you want to upload?</source>
        <translation>Co chcete nahrát?</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Vrstva</translation>
    </message>
    <message>
        <source>Prescription map</source>
        <translation>Aplikační mapa</translation>
    </message>
    <message>
        <source>The selected organization is not connected</source>
        <translation>Vybraná organizace není připojena</translation>
    </message>
    <message>
        <source>The selected partner organization does not have permission to upload files.</source>
        <translation>Vybraná partnerská organizace nemá oprávnění nahrávat soubory.</translation>
    </message>
    <message>
        <source>DSM</source>
        <translation>DMP</translation>
    </message>
    <message>
        <source>Type of layer to upload</source>
        <translation>Typ nahrávané vrstvy</translation>
    </message>
    <message>
        <source>We downsampled the layer to %1% for the upload because the original size is not supported by My John Deere.</source>
        <translation>Pro nahrání jsme vrstvu zmenšili na %1%, protože My John Deere nepodporuje původní velikost.</translation>
    </message>
    <message>
        <source>Selected layer</source>
        <translation>Vybraná vrstva</translation>
    </message>
    <message>
        <source>Summary name on John Deere</source>
        <translation>Název souhrnu v John Deere</translation>
    </message>
    <message>
        <source>Layer summary name is empty</source>
        <translation>Název souhrnu vrstvy je prázdný</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Popis:</translation>
    </message>
    <message>
        <source>Description too long</source>
        <translation>Popis je příliš dlouhý</translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation>Čas pořízení</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>RRRR-MM-DD</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Nahrát</translation>
    </message>
    <message>
        <source>Prescription map file name</source>
        <translation>Název souboru aplikační mapy</translation>
    </message>
    <message>
        <source>Max. 65 charaters</source>
        <translation>Max. 65 znaků</translation>
    </message>
    <message>
        <source>Too short. Minimum 5 characters.</source>
        <translation>Příliš krátké. Minimálně 5 znaků.</translation>
    </message>
    <message>
        <source>Invalid characters, %1 not permitted</source>
        <translation>Neplatné znaky, %1 není povoleno</translation>
    </message>
    <message>
        <source>Select operation for upload</source>
        <translation>Vyberte zásah k nahrání</translation>
    </message>
    <message>
        <source>Some operation layers were excluded because all cells are empty.</source>
        <translation>Některé vrstvy zásahů byly vynechány, protože všechny jejich buňky jsou prázdné.</translation>
    </message>
    <message>
        <source>Prescription rates</source>
        <translation>Dávky aplikační mapy</translation>
    </message>
    <message>
        <source>Note: Changes to rates only apply to this export and are not saved.</source>
        <translation>Poznámka: změny dávek platí jen pro tento export a neukládají se.</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Zóna %1</translation>
    </message>
    <message>
        <source>Total amount: %1</source>
        <translation>Celkové množství: %1</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Velikost buňky</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Náhled</translation>
    </message>
    <message>
        <source>All rates are set to zero. Change at least one rate to upload.</source>
        <translation>Všechny dávky jsou nulové. Pro nahrání změňte alespoň jednu dávku.</translation>
    </message>
    <message>
        <source>John Deere boundary name</source>
        <translation>Název hranice v John Deere</translation>
    </message>
    <message>
        <source>Max. 100 charaters</source>
        <translation>Max. 100 znaků</translation>
    </message>
    <message>
        <source>Boundary name is empty</source>
        <translation>Název hranice je prázdný</translation>
    </message>
    <message>
        <source>Boundary name already exists</source>
        <translation>Název hranice již existuje</translation>
    </message>
    <message>
        <source>Style of boundary holes</source>
        <translation>Styl otvorů v hranici</translation>
    </message>
    <message>
        <source>Keep as hole</source>
        <translation>Ponechat jako otvor</translation>
    </message>
    <message>
        <source>Convert to obstacle</source>
        <translation>Převést na překážku</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Překážky</translation>
    </message>
    <message>
        <source>Obstacle style on John Deere</source>
        <translation>Styl překážek v John Deere</translation>
    </message>
    <message>
        <source>Impassable</source>
        <translation>Neprůjezdná</translation>
    </message>
    <message>
        <source>Passable</source>
        <translation>Průjezdná</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Layer from basemap</source>
        <translation>Vrstva z podkladové mapy</translation>
    </message>
    <message>
        <source>Select at least one boundary to define the area for the basemap capture</source>
        <translation>Vyberte alespoň jednu hranici, která vymezí oblast pro pořízení podkladové mapy</translation>
    </message>
    <message>
        <source>Add buffer</source>
        <translation>Přidat obalovou zónu</translation>
    </message>
    <message>
        <source>Magic tool</source>
        <translation>Nástroj Magic</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Krok %1 z %2</translation>
    </message>
    <message>
        <source>Start magic</source>
        <translation>Spustit Magic</translation>
    </message>
    <message>
        <source>Clean up</source>
        <translation>Vyčištění</translation>
    </message>
    <message>
        <source>Output settings</source>
        <translation>Nastavení výstupu</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Převést</translation>
    </message>
    <message>
        <source>Plant counting</source>
        <translation>Počítání rostlin</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Start counting</source>
        <translation>Spustit počítání</translation>
    </message>
    <message>
        <source>Model key (64 hexadecimal digits)</source>
        <translation>Klíč modelu (64 šestnáctkových číslic)</translation>
    </message>
    <message>
        <source>Use key</source>
        <translation>Použít klíč</translation>
    </message>
</context>
<context>
    <name>SidebarCleanUp</name>
    <message>
        <source>Finalize your selection</source>
        <translation>Dokončete výběr</translation>
    </message>
    <message>
        <source>Reset selection</source>
        <translation>Obnovit výběr</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Štětec</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Přidat</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>Obalová zóna</translation>
    </message>
</context>
<context>
    <name>SidebarCropSelection</name>
    <message>
        <source>Select crop details for this dataset, or choose &quot;Don&apos;t know&quot;. This can help improve the performance of the tool.</source>
        <translation>Vyberte údaje o plodině pro tato data nebo zvolte „Nevím“. Může to zlepšit výkon nástroje.</translation>
    </message>
    <message>
        <source>Crop type</source>
        <translation>Druh plodiny</translation>
    </message>
    <message>
        <source>Specify crop type</source>
        <translation>Zadejte druh plodiny</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Plodina</translation>
    </message>
    <message>
        <source>Specify crop</source>
        <translation>Zadejte plodinu</translation>
    </message>
    <message>
        <source>Growth stage</source>
        <translation>Růstová fáze</translation>
    </message>
    <message>
        <source>Specify growth stage</source>
        <translation>Zadejte růstovou fázi</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Poznámky</translation>
    </message>
    <message>
        <source>E.g. &quot;weeds&quot;, &quot;replanting&quot;</source>
        <translation>Např. „plevele“, „přesev“</translation>
    </message>
</context>
<context>
    <name>SidebarGridSetup</name>
    <message>
        <source>Define the grid that your selection will be based on</source>
        <translation>Určete mřížku, na které bude výběr založen</translation>
    </message>
    <message>
        <source>Cell size (m)</source>
        <translation>Velikost buňky (m)</translation>
    </message>
    <message>
        <source>Smaller cell sizes degrade selection performance. If possible, use a larger cell size or acquire higher-resolution data.</source>
        <translation>Menší buňky zhoršují výkon výběru. Pokud je to možné, použijte větší buňky nebo data s vyšším rozlišením.</translation>
    </message>
    <message>
        <source>Rotation (°)</source>
        <translation>Otočení (°)</translation>
    </message>
    <message>
        <source>Horizontal offset (m)</source>
        <translation>Vodorovný posun (m)</translation>
    </message>
    <message>
        <source>Vertical offset (m)</source>
        <translation>Svislý posun (m)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Obnovit</translation>
    </message>
</context>
<context>
    <name>SidebarLabelSelection</name>
    <message>
        <source>Mark some grid cells you want and some you don&apos;t want selected - the tool will complete the selection for you</source>
        <translation>Označte několik buněk mřížky, které chcete, a několik, které nechcete vybrat – nástroj výběr dokončí za vás</translation>
    </message>
    <message>
        <source>Wanted</source>
        <translation>Chtěné</translation>
    </message>
    <message>
        <source>Not wanted</source>
        <translation>Nechtěné</translation>
    </message>
    <message>
        <source>Mark at least 3 cells you want</source>
        <translation>Označte alespoň 3 chtěné buňky</translation>
    </message>
    <message>
        <source>Mark at least 3 cells you don&apos;t want</source>
        <translation>Označte alespoň 3 nechtěné buňky</translation>
    </message>
    <message>
        <source>Reset marked cells</source>
        <translation>Obnovit označené buňky</translation>
    </message>
    <message>
        <source>Mark examples</source>
        <translation>Označit příklady</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Počítání</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorovat</translation>
    </message>
    <message>
        <source>Mark at least 3 plants to count</source>
        <translation>Označte alespoň 3 rostliny k počítání</translation>
    </message>
    <message>
        <source>Mark at least 3 spots to ignore</source>
        <translation>Označte alespoň 3 místa k ignorování</translation>
    </message>
    <message>
        <source>Reset marked examples</source>
        <translation>Obnovit označené příklady</translation>
    </message>
    <message>
        <source>Switch between count and ignore</source>
        <translation>Přepnout mezi počítáním a ignorováním</translation>
    </message>
    <message>
        <source>Click and drag to move the map</source>
        <translation>Kliknutím a tažením posunete mapu</translation>
    </message>
    <message>
        <source>Undo last action</source>
        <translation>Vrátit poslední akci</translation>
    </message>
    <message>
        <source>Redo last action</source>
        <translation>Opakovat poslední akci</translation>
    </message>
    <message>
        <source>Random labels</source>
        <translation>Náhodné štítky</translation>
    </message>
    <message>
        <source>Mark every plant to count and some spots to ignore. No counting model is available here, so the count is the plants you mark.</source>
        <translation>Označte každou rostlinu, kterou chcete spočítat, a několik míst, která se mají ignorovat. Model pro počítání zde není k dispozici, takže výsledkem jsou rostliny, které označíte.</translation>
    </message>
    <message>
        <source>Click a plant to circle it at the size placed last, or drag from its centre to its edge to size the circle.</source>
        <translation>Kliknutím na rostlinu ji zakroužkujete naposledy použitou velikostí, nebo táhněte od jejího středu k okraji a velikost kruhu určete sami.</translation>
    </message>
</context>
<context>
    <name>SidebarLayerSelection</name>
    <message>
        <source>Select the layer for the magic selection tool</source>
        <translation>Vyberte vrstvu pro nástroj výběru Magic</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Překážky</translation>
    </message>
    <message>
        <source>The selected boundaries are not overlapping the layer.</source>
        <translation>Vybrané hranice se nepřekrývají s vrstvou.</translation>
    </message>
    <message>
        <source>Select the layer for the plant counting tool</source>
        <translation>Vyberte vrstvu pro nástroj počítání rostlin</translation>
    </message>
    <message>
        <source>Select at least one boundary to define the area where plants will be counted</source>
        <translation>Vyberte alespoň jednu hranici, která vymezí oblast, kde se budou počítat rostliny</translation>
    </message>
</context>
<context>
    <name>SidebarSaveResult</name>
    <message>
        <source>Area annotation</source>
        <translation>Plošná anotace</translation>
    </message>
    <message>
        <source>Operation layer</source>
        <translation>Vrstva zásahu</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>Překážka</translation>
    </message>
    <message>
        <source>Annotation name</source>
        <translation>Název anotace</translation>
    </message>
    <message>
        <source>Operation layer name</source>
        <translation>Název vrstvy zásahu</translation>
    </message>
    <message>
        <source>Boundary name</source>
        <translation>Název hranice</translation>
    </message>
    <message>
        <source>Obstacle name</source>
        <translation>Název překážky</translation>
    </message>
    <message>
        <source>Choose how you would like to convert your selection</source>
        <translation>Vyberte, jak chcete výběr převést</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Převést na</translation>
    </message>
    <message>
        <source>One sub polygon per grid cell</source>
        <translation>Jeden dílčí polygon na buňku mřížky</translation>
    </message>
    <message>
        <source>Learn from my data</source>
        <translation>Učit se z mých dat</translation>
    </message>
    <message>
        <source>Choose how you would like to convert your plant count</source>
        <translation>Vyberte, jak chcete převést počítání rostlin</translation>
    </message>
    <message>
        <source>Data sharing is not available for this build or account.</source>
        <translation>Sdílení dat není pro tuto verzi nebo účet k dispozici.</translation>
    </message>
    <message>
        <source>%1 will use your marked examples to enhance your future experience with the plant counting tool.</source>
        <translation>%1 využije vaše označené příklady ke zlepšení vaší budoucí práce s nástrojem počítání rostlin.</translation>
    </message>
</context>
<context>
    <name>SidebarSearchTerm</name>
    <message>
        <source>Optionally describe what you want to select; it can help the tool</source>
        <translation>Volitelně popište, co chcete vybrat; může to nástroji pomoci</translation>
    </message>
    <message>
        <source>What to select</source>
        <translation>Co vybrat</translation>
    </message>
    <message>
        <source>Enter search term</source>
        <translation>Zadejte hledaný výraz</translation>
    </message>
</context>
<context>
    <name>SidebarUnitSelection</name>
    <message>
        <source>Choose the unit for your prescription rates. You can still change it later.</source>
        <translation>Vyberte jednotku dávek aplikační mapy. Později ji můžete změnit.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Objem</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Hmotnost</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Kusy</translation>
    </message>
</context>
<context>
    <name>StateSidebarBase</name>
    <message>
        <source>Next</source>
        <translation>Další</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Krok %1 z %2</translation>
    </message>
</context>
<context>
    <name>StatisticsSummary</name>
    <message>
        <source>Calculating statistics…</source>
        <translation>Výpočet statistik…</translation>
    </message>
    <message>
        <source>Mean ± standard deviation</source>
        <translation>Průměr ± směrodatná odchylka</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Plocha</translation>
    </message>
</context>
<context>
    <name>StatisticsTable</name>
    <message>
        <source>Deviation</source>
        <translation>Odchylka</translation>
    </message>
    <message>
        <source>Difference of the mean index of this rate to the mean index of the whole boundary area</source>
        <translation>Rozdíl průměrného indexu této dávky od průměrného indexu celé plochy hranice</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Pokrytí</translation>
    </message>
    <message>
        <source>How much of the total area of the boundary is covered by the cells with this rate</source>
        <translation>Jakou část celkové plochy hranice pokrývají buňky s touto dávkou</translation>
    </message>
</context>
<context>
    <name>StatusMessageService</name>
    <message>
        <source>Area is too large for satellite download</source>
        <translation>Plocha je pro stažení satelitních dat příliš velká</translation>
    </message>
    <message>
        <source>Make the boundary area smaller to enable usage for satellite imagery download.</source>
        <translation>Zmenšete plochu hranice, abyste ji mohli použít ke stažení satelitních snímků.</translation>
    </message>
    <message>
        <source>Dimensions are too large for satellite download</source>
        <translation>Rozměry jsou pro stažení satelitních dat příliš velké</translation>
    </message>
    <message>
        <source>Reduce the width and/or height of the boundary to enable usage for satellite imagery download.</source>
        <translation>Zmenšete šířku a/nebo výšku hranice, abyste ji mohli použít ke stažení satelitních snímků.</translation>
    </message>
    <message>
        <source>Area is too large for basemap layer creation</source>
        <translation>Plocha je pro vytvoření vrstvy z podkladové mapy příliš velká</translation>
    </message>
    <message>
        <source>Make the boundary area smaller to enable basemap layer creation.</source>
        <translation>Zmenšete plochu hranice, abyste mohli vytvořit vrstvu z podkladové mapy.</translation>
    </message>
    <message>
        <source>Capture area is too large for basemap layer creation</source>
        <translation>Oblast pořízení je pro vytvoření vrstvy z podkladové mapy příliš velká</translation>
    </message>
    <message>
        <source>The capture area exceeds the maximum allowed size. Reduce the selected boundaries or disable &apos;Add buffer&apos;.</source>
        <translation>Oblast pořízení přesahuje povolenou velikost. Zmenšete vybrané hranice nebo vypněte „Přidat obalovou zónu“.</translation>
    </message>
</context>
<context>
    <name>StorageFolderPage</name>
    <message>
        <source>Data storage folder</source>
        <translation>Složka úložiště dat</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Vybrat složku</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Vybrat</translation>
    </message>
    <message>
        <source>There may not be enough disk space in this folder.</source>
        <translation>V této složce nemusí být dost místa na disku.</translation>
    </message>
    <message>
        <source>Changing your data storage folder will not move existing projects to the new location.</source>
        <translation>Změna složky úložiště dat nepřesune existující projekty na nové místo.</translation>
    </message>
    <message>
        <source>Select the data storage folder</source>
        <translation>Vyberte složku pro ukládání dat</translation>
    </message>
</context>
<context>
    <name>TOpsAnnotationsPdfPages</name>
    <message>
        <source>Boundaries and obstacles</source>
        <translation>Hranice a překážky</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message numerus="yes">
        <source>with %n boundary(s)</source>
        <translation>
            <numerusform>s %n hranicí</numerusform>
            <numerusform>s %n hranicemi</numerusform>
            <numerusform>s %n hranicemi</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tops::entities::TOpsGeotiffGenerator</name>
    <message>
        <source>The operation layer has no raster to place the prescription on.</source>
        <translation>Vrstva zásahu nemá rastr, na který by šlo umístit aplikační mapu.</translation>
    </message>
</context>
<context>
    <name>TOpsOverlays</name>
    <message>
        <source>Hide zone statistics</source>
        <translation>Skrýt statistiky zón</translation>
    </message>
    <message>
        <source>Zone statistics</source>
        <translation>Statistiky zón</translation>
    </message>
</context>
<context>
    <name>TOpsPalette</name>
    <message>
        <source>Fill single cells of the selected rate with surrounding rate</source>
        <translation>Vyplnit jednotlivé buňky vybrané dávky okolní dávkou</translation>
    </message>
    <message>
        <source>Add buffer around cells of the selected rate</source>
        <translation>Přidat obalovou zónu kolem buněk vybrané dávky</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Vymazat vše</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Velikost štětce</translation>
    </message>
    <message>
        <source>Grid colors</source>
        <translation>Barvy mřížky</translation>
    </message>
</context>
<context>
    <name>TOpsZonationSettings</name>
    <message>
        <source>Zonation settings</source>
        <translation>Nastavení zónování</translation>
    </message>
    <message>
        <source>The zones appear here once the zonation has been calculated.</source>
        <translation>Zóny se zde zobrazí po výpočtu zónování.</translation>
    </message>
    <message>
        <source>Zone distribution</source>
        <translation>Rozložení zón</translation>
    </message>
    <message>
        <source>Equal intervals</source>
        <translation>Stejné intervaly</translation>
    </message>
    <message>
        <source>Quantile</source>
        <translation>Kvantily</translation>
    </message>
    <message>
        <source>Manual intervals</source>
        <translation>Ruční intervaly</translation>
    </message>
    <message>
        <source>Rate brackets</source>
        <translation>Rozsahy dávek</translation>
    </message>
    <message>
        <source>Reset all</source>
        <translation>Obnovit vše</translation>
    </message>
    <message>
        <source>Reset to default values</source>
        <translation>Obnovit výchozí hodnoty</translation>
    </message>
    <message>
        <source>Create operation layer</source>
        <translation>Vytvořit vrstvu zásahu</translation>
    </message>
</context>
<context>
    <name>TrimLayers</name>
    <message>
        <source>Trim layers</source>
        <translation>Oříznout vrstvy</translation>
    </message>
    <message>
        <source>Field boundary</source>
        <translation>Hranice pozemku</translation>
    </message>
    <message>
        <source>No boundary</source>
        <translation>Bez hranice</translation>
    </message>
    <message>
        <source>Select layers to trim</source>
        <translation>Vyberte vrstvy k oříznutí</translation>
    </message>
    <message>
        <source>This boundary does not intersect with any layer.</source>
        <translation>Tato hranice neprotíná žádnou vrstvu.</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Oříznout</translation>
    </message>
</context>
<context>
    <name>TutorialCards</name>
    <message>
        <source>My first vegetation index map</source>
        <translation>Moje první mapa vegetačního indexu</translation>
    </message>
    <message>
        <source>Download the example imagery and learn how to create a vegetation index map.</source>
        <translation>Stáhněte si ukázkové snímky a naučte se vytvořit mapu vegetačního indexu.</translation>
    </message>
    <message>
        <source>Weeds on fallow detection</source>
        <translation>Detekce plevelů na úhoru</translation>
    </message>
    <message>
        <source>Detect weeds on fallow (Green on Brown) by using the Targeted Operation zonation feature.</source>
        <translation>Detekujte plevele na úhoru (zelená na hnědé) pomocí zónování cílených zásahů.</translation>
    </message>
    <message>
        <source>Pasture weeds detection</source>
        <translation>Detekce plevelů na pastvině</translation>
    </message>
    <message>
        <source>Detect weeds on pasture (Green on Green) by using the Magic Tool.</source>
        <translation>Detekujte plevele na pastvině (zelená na zelené) nástrojem Magic.</translation>
    </message>
    <message>
        <source>Ask our support assistant</source>
        <translation>Zeptejte se našeho asistenta podpory</translation>
    </message>
    <message>
        <source>Our support assistant is trained on all the technical documentation. If it cannot help you, it offers a link to create a support ticket.</source>
        <translation>Náš asistent podpory je vyškolen na veškeré technické dokumentaci. Pokud vám nedokáže pomoci, nabídne odkaz pro vytvoření požadavku na podporu.</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Komunita</translation>
    </message>
    <message>
        <source>Our user forum is a friendly place for discussion of drones, agriculture and related interests.</source>
        <translation>Naše uživatelské fórum je přátelské místo pro diskusi o dronech, zemědělství a souvisejících zájmech.</translation>
    </message>
    <message>
        <source>Tutorial videos</source>
        <translation>Výuková videa</translation>
    </message>
    <message>
        <source>Explore Tillora with our tutorials, from beginner features to advanced use cases.</source>
        <translation>Poznejte TILLORA s našimi návody, od základních funkcí po pokročilé případy použití.</translation>
    </message>
    <message>
        <source>TILLORA Essentials certification</source>
        <translation>Certifikace TILLORA Essentials</translation>
    </message>
    <message>
        <source>Take our online course to learn about the full TILLORA workflow, then get certified!</source>
        <translation>Absolvujte náš online kurz, poznejte celý pracovní postup TILLORA a získejte certifikát!</translation>
    </message>
</context>
<context>
    <name>UnitsPage</name>
    <message>
        <source>Units</source>
        <translation>Jednotky</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrické</translation>
    </message>
    <message>
        <source>E.g. meter, hectare, liter</source>
        <translation>Např. metr, hektar, litr</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperiální</translation>
    </message>
    <message>
        <source>E.g. foot, acre, gallon</source>
        <translation>Např. stopa, akr, galon</translation>
    </message>
</context>
<context>
    <name>UserConsentDialog</name>
    <message>
        <source>Learn from my data</source>
        <translation>Učit se z mých dat</translation>
    </message>
    <message>
        <source>This option will send the data of the cells you marked as &quot;wanted&quot; or &quot;not wanted&quot; to a private %1 server so that we can improve this and other tools for you and other users. We will send the following information for the marked cells:</source>
        <translation>Tato volba odešle data buněk, které jste označili jako „chtěné“ nebo „nechtěné“, na soukromý server %1, abychom mohli vylepšovat tento a další nástroje pro vás i ostatní uživatele. Pro označené buňky odešleme tyto informace:</translation>
    </message>
    <message>
        <source>Image data</source>
        <translation>Obrazová data</translation>
    </message>
    <message>
        <source>Labeled as &quot;wanted&quot; or &quot;not wanted&quot;</source>
        <translation>Označení „chtěné“ nebo „nechtěné“</translation>
    </message>
    <message>
        <source>Position and shape of the cell on the earth</source>
        <translation>Poloha a tvar buňky na Zemi</translation>
    </message>
    <message>
        <source>Name of the layer the grid was created on</source>
        <translation>Název vrstvy, na které byla mřížka vytvořena</translation>
    </message>
    <message>
        <source>Size of the layer (area)</source>
        <translation>Velikost vrstvy (plocha)</translation>
    </message>
    <message>
        <source>Acquisition time of the layer (original image capture time)</source>
        <translation>Čas pořízení vrstvy (původní čas pořízení snímku)</translation>
    </message>
    <message>
        <source>Name of the created result</source>
        <translation>Název vytvořeného výsledku</translation>
    </message>
    <message>
        <source>Name of the project</source>
        <translation>Název projektu</translation>
    </message>
    <message>
        <source>%1 user account number</source>
        <translation>Číslo uživatelského účtu %1</translation>
    </message>
    <message>
        <source>Text entered for &quot;What to select&quot;</source>
        <translation>Text zadaný do „Co vybrat“</translation>
    </message>
</context>
<context>
    <name>WaterManagementExportMenu</name>
    <message>
        <source>Water management</source>
        <translation>Hospodaření s vodou</translation>
    </message>
    <message>
        <source>XYZ points</source>
        <translation>Body XYZ</translation>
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
        <translation>Příprava mřížky…</translation>
    </message>
    <message>
        <source>Zonation failed</source>
        <translation>Zónování se nezdařilo</translation>
    </message>
    <message>
        <source>The index values of the grid cells could not be computed.</source>
        <translation>Hodnoty indexu buněk mřížky nelze vypočítat.</translation>
    </message>
</context>
<context>
    <name>ZonationSetup</name>
    <message>
        <source>Configure how the cells are pre-filled based on the index layer</source>
        <translation>Nastavte, jak se buňky předvyplní podle vrstvy indexu</translation>
    </message>
    <message>
        <source>Number of zones</source>
        <translation>Počet zón</translation>
    </message>
    <message>
        <source>Index value of cell</source>
        <translation>Hodnota indexu buňky</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Průměr</translation>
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
        <translation>Podrobnost zón</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Jemná</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>Hrubá</translation>
    </message>
</context>
<context>
    <name>application::exports::TrimbleMultiPlaneConverter</name>
    <message>
        <source>Start trimble converter…</source>
        <translation>Spouštění převodníku Trimble…</translation>
    </message>
</context>
<context>
    <name>basemap_layer::BasemapLayerBackend</name>
    <message>
        <source>Creating layer from basemap…</source>
        <translation>Vytváření vrstvy z podkladové mapy…</translation>
    </message>
</context>
<context>
    <name>commonStrings::ButtonTexts</name>
    <message>
        <source>Cancel</source>
        <translation>Zrušit</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Opakovat</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Pokračovat</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zavřít</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportovat</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Smazat</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Uložit</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Upravit</translation>
    </message>
    <message>
        <source>Center on screen</source>
        <translation>Vycentrovat na obrazovce</translation>
    </message>
    <message>
        <source>Edit area</source>
        <translation>Upravit plochu</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Smazat vše</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Zahodit</translation>
    </message>
    <message>
        <source>Import shape</source>
        <translation>Importovat tvar</translation>
    </message>
    <message>
        <source>Create new</source>
        <translation>Vytvořit nový</translation>
    </message>
    <message>
        <source>Create layer</source>
        <translation>Vytvořit vrstvu</translation>
    </message>
    <message>
        <source>Upload to John Deere</source>
        <translation>Nahrát do John Deere</translation>
    </message>
</context>
<context>
    <name>commonStrings::CompositeLabels</name>
    <message>
        <source>Color band display scheme</source>
        <translation>Schéma zobrazení barevných pásem</translation>
    </message>
    <message>
        <source>Displayed colors</source>
        <translation>Zobrazené barvy</translation>
    </message>
</context>
<context>
    <name>commonStrings::FileDialogTexts</name>
    <message>
        <source>The selected folder may not have sufficient disk space. Data may fail to save unexpectedly. Please ensure you have enough disk space and the necessary write permissions, or choose a different folder.</source>
        <translation>Ve vybrané složce nemusí být dost místa na disku. Ukládání dat může neočekávaně selhat. Zajistěte dostatek místa a potřebná oprávnění k zápisu, nebo vyberte jinou složku.</translation>
    </message>
    <message>
        <source>Geometry files</source>
        <translation>Soubory geometrie</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>Obrázky JPEG</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Vybrat soubory</translation>
    </message>
</context>
<context>
    <name>commonStrings::HeaderTexts</name>
    <message>
        <source>Upload to KWARELcloud</source>
        <translation>Nahrát do KWARELcloud</translation>
    </message>
    <message>
        <source>Upload to John Deere</source>
        <translation>Nahrát do John Deere</translation>
    </message>
    <message>
        <source>Upload finished</source>
        <translation>Nahrávání dokončeno</translation>
    </message>
    <message>
        <source>Water management</source>
        <translation>Hospodaření s vodou</translation>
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
        <translation>Kliknutí a tažení posouvá mapu</translation>
    </message>
    <message>
        <source>Mouse click shows pixel values</source>
        <translation>Kliknutí zobrazí hodnoty pixelů</translation>
    </message>
    <message>
        <source>Switch between add and delete</source>
        <translation>Přepnout mezi přidáváním a mazáním</translation>
    </message>
    <message>
        <source>Hide grid and selection</source>
        <translation>Skrýt mřížku a výběr</translation>
    </message>
</context>
<context>
    <name>commonStrings::KeyboardShortcutLabels</name>
    <message>
        <source>Keys</source>
        <translation>Klávesy</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Mezerník</translation>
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
        <translation>Nadmořská výška</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Zásah</translation>
    </message>
    <message>
        <source>Orthomosaic</source>
        <translation>Ortomozaika</translation>
    </message>
    <message>
        <source>Visual</source>
        <translation>Vizuální</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Basemap layer</source>
        <translation>Vrstva z podkladové mapy</translation>
    </message>
</context>
<context>
    <name>commonStrings::LinkTexts</name>
    <message>
        <source>Learn more</source>
        <translation>Další informace</translation>
    </message>
    <message>
        <source>Go to KWARELcloud project</source>
        <translation>Přejít na projekt KWARELcloud</translation>
    </message>
</context>
<context>
    <name>commonStrings::ListLabels</name>
    <message>
        <source>Select layers</source>
        <translation>Vybrat vrstvy</translation>
    </message>
    <message>
        <source>Select layer</source>
        <translation>Vybrat vrstvu</translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation>Zdrojová vrstva</translation>
    </message>
    <message>
        <source>No boundaries yet</source>
        <translation>Zatím žádné hranice</translation>
    </message>
    <message>
        <source>No obstacles yet</source>
        <translation>Zatím žádné překážky</translation>
    </message>
    <message>
        <source>No surface model layers yet</source>
        <translation>Zatím žádné vrstvy modelu povrchu</translation>
    </message>
    <message>
        <source>No eligible layers</source>
        <translation>Žádné vhodné vrstvy</translation>
    </message>
    <message>
        <source>No uploads exist yet.</source>
        <translation>Zatím žádná nahrání.</translation>
    </message>
</context>
<context>
    <name>commonStrings::MiscTexts</name>
    <message>
        <source>Project created in a newer version</source>
        <translation>Projekt vytvořen v novější verzi</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Neplatné</translation>
    </message>
    <message>
        <source>Upload to</source>
        <translation>Nahrát do</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelit</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Ulice</translation>
    </message>
    <message>
        <source>map</source>
        <translation>mapa</translation>
    </message>
    <message>
        <source>Map created in a newer version</source>
        <translation>Mapa vytvořena v novější verzi</translation>
    </message>
    <message>
        <source>Previous uploads to KWARELcloud.</source>
        <translation>Předchozí nahrání do KWARELcloud.</translation>
    </message>
    <message>
        <source>Your data has been uploaded to a new KWARELcloud project. Sharing is managed directly on KWARELcloud.</source>
        <translation>Vaše data byla nahrána do nového projektu KWARELcloud. Sdílení se spravuje přímo v KWARELcloud.</translation>
    </message>
    <message>
        <source>If needed, select obstacles (trees, waterways, poles etc.)</source>
        <translation>V případě potřeby vyberte překážky (stromy, vodní toky, sloupy atd.)</translation>
    </message>
    <message>
        <source>Data sharing is not available when using staging servers, or when using a non-Kwarel account with a non-release build.</source>
        <translation>Sdílení dat není k dispozici při použití testovacích serverů ani s účtem mimo Kwarel ve verzi, která není vydáním.</translation>
    </message>
</context>
<context>
    <name>commonStrings::ProgressBarTexts</name>
    <message>
        <source>Exporting…</source>
        <translation>Export…</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Import…</translation>
    </message>
    <message>
        <source>Listing projects…</source>
        <translation>Načítání seznamu projektů…</translation>
    </message>
    <message>
        <source>Creating overviews…</source>
        <translation>Vytváření přehledů…</translation>
    </message>
    <message>
        <source>Trimming…</source>
        <translation>Ořezávání…</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Hledání…</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Načítání…</translation>
    </message>
</context>
<context>
    <name>commonStrings::SatelliteLabels</name>
    <message>
        <source>Contains modified Copernicus Sentinel data (%1) processed by Sentinel Hub</source>
        <translation>Obsahuje upravená data Copernicus Sentinel (%1) zpracovaná službou Sentinel Hub</translation>
    </message>
    <message>
        <source>Satellite imagery</source>
        <translation>Satelitní snímky</translation>
    </message>
    <message>
        <source>14 days</source>
        <translation>14 dní</translation>
    </message>
    <message>
        <source>Please select, import or create a field boundary for which you want to display satellite imagery.</source>
        <translation>Vyberte, importujte nebo vytvořte hranici pozemku, pro kterou chcete zobrazit satelitní snímky.</translation>
    </message>
    <message>
        <source>Cloud coverage</source>
        <translation>Oblačnost</translation>
    </message>
    <message>
        <source>Older</source>
        <translation>Starší</translation>
    </message>
    <message>
        <source>Newer</source>
        <translation>Novější</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Cena</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Zůstatek</translation>
    </message>
    <message>
        <source>Refresh balance</source>
        <translation>Obnovit zůstatek</translation>
    </message>
    <message>
        <source>The MultiPolygon boundary was expanded to include all of its sub-polygons</source>
        <translation>Hranice MultiPolygon byla rozšířena tak, aby zahrnula všechny své dílčí polygony</translation>
    </message>
    <message numerus="yes">
        <source>%n credit(s)</source>
        <translation>
            <numerusform>%n kredit</numerusform>
            <numerusform>%n kredity</numerusform>
            <numerusform>%n kreditů</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>commonStrings::SliderLabels</name>
    <message>
        <source>Cell size</source>
        <translation>Velikost buňky</translation>
    </message>
</context>
<context>
    <name>commonStrings::SpatialEntityTexts</name>
    <message>
        <source>Annotations</source>
        <translation>Anotace</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>Boundaries</source>
        <translation>Hranice</translation>
    </message>
    <message>
        <source>Boundary</source>
        <translation>Hranice</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Vrstvy</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>Značky</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>Překážka</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Překážky</translation>
    </message>
</context>
<context>
    <name>commonStrings::ToggleSwitchLabels</name>
    <message>
        <source>Show annotations</source>
        <translation>Zobrazit anotace</translation>
    </message>
    <message>
        <source>Show labels</source>
        <translation>Zobrazit popisky</translation>
    </message>
    <message>
        <source>Hide overlays</source>
        <translation>Skrýt překryvy</translation>
    </message>
    <message>
        <source>Show basemap layer border</source>
        <translation>Zobrazit okraj vrstvy z podkladové mapy</translation>
    </message>
</context>
<context>
    <name>commonStrings::ValueLabels</name>
    <message>
        <source>Area</source>
        <translation>Plocha</translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation>Čas pořízení</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Popis</translation>
    </message>
    <message>
        <source>Mean index</source>
        <translation>Průměrný index</translation>
    </message>
    <message>
        <source>Mean height</source>
        <translation>Průměrná výška</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Název</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Velikost</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Vytvořeno</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Změněno</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Velikost buňky</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Délka</translation>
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
        <translation>Počítání</translation>
    </message>
    <message>
        <source>Pixel value</source>
        <translation>Hodnota pixelu</translation>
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
        <translation>Výchozí</translation>
    </message>
    <message>
        <source>This produces a natural-looking image that closely resembles how the human eye would see the Earth.</source>
        <translation>Vytváří přirozeně vypadající obraz, velmi blízký tomu, jak by Zemi viděl lidský zrak.</translation>
    </message>
    <message>
        <source>The Red Edge Composite is designed to highlight vegetation dynamics, especially chlorophyll content and subtle canopy stress, by combining both visible and near-visible bands. By placing Red Edge, NIR, and Green into RGB channels respectively, this composite offers a balanced view of plant health, blending structural and pigment-related signals. The Red Edge band lies between the red and NIR regions, making it highly sensitive to early physiological changes in plants, especially before visible symptoms emerge.</source>
        <translation>Kombinace Red Edge zvýrazňuje dynamiku vegetace, zejména obsah chlorofylu a jemný stres porostu, spojením viditelných a téměř viditelných pásem. Umístěním Red Edge, NIR a zelené do kanálů RGB nabízí vyvážený pohled na zdravotní stav rostlin a spojuje strukturní a pigmentové signály. Pásmo Red Edge leží mezi červenou a NIR oblastí, a proto velmi citlivě reaguje na rané fyziologické změny rostlin, zejména před objevením viditelných příznaků.</translation>
    </message>
    <message>
        <source>This composite emphasizes subtle changes in plant physiology—particularly in the early stages of crop stress. By mapping Near-Infrared (NIR), Red Edge (RE), and Red bands to RGB channels respectively, it reveals variations in chlorophyll content and internal leaf structure before visual symptoms appear. Because the Red Edge is sensitive to chlorophyll degradation and NIR captures structural changes in the canopy, this composite is powerful for pre-symptomatic stress detection.</source>
        <translation>Tato kombinace zvýrazňuje jemné změny fyziologie rostlin, zejména v raných fázích stresu porostu. Přiřazením blízkého infračerveného (NIR), Red Edge (RE) a červeného pásma ke kanálům RGB odhaluje rozdíly v obsahu chlorofylu a vnitřní stavbě listu dříve, než se objeví viditelné příznaky. Protože Red Edge je citlivé na rozklad chlorofylu a NIR zachycuje strukturní změny porostu, je kombinace vhodná k odhalení stresu před příznaky.</translation>
    </message>
    <message>
        <source>The traditional multispectral (MSP) composite uses Near-Infrared (NIR), Red, and Green bands to create a powerful visualization of vegetation health and biomass. Healthy vegetation reflects strongly in NIR and absorbs red light for photosynthesis. This band configuration exaggerates that contrast, making it easier to spot vital vs. stressed plant areas, even when they look similar in natural color. This composite is widely adopted in remote sensing due to its simplicity and effectiveness in vegetation and land cover assessment.</source>
        <translation>Tradiční multispektrální kombinace (MSP) používá pásma blízké infračervené (NIR), červené a zelené k názornému zobrazení zdravotního stavu a biomasy vegetace. Zdravá vegetace silně odráží NIR a pohlcuje červené světlo pro fotosyntézu. Toto uspořádání pásem kontrast zesiluje a usnadňuje rozlišení vitálních a stresovaných míst, i když v pravých barvách vypadají podobně. Kombinace je v dálkovém průzkumu rozšířená díky jednoduchosti a účinnosti při hodnocení vegetace a krajinného pokryvu.</translation>
    </message>
    <message>
        <source>This composite highlights vegetation vigor and biomass by leveraging the strong reflectance of plants in the near-infrared (NIR) band and their strong absorption in the red band. It makes healthy vegetation stand out clearly and allows for quick visual assessment of plant density, health, and growth stages. Because plants reflect much more NIR than other surfaces, this setup is highly effective in identifying subtle differences in canopy density or coverage.</source>
        <translation>Tato kombinace zvýrazňuje vitalitu a biomasu vegetace díky silné odrazivosti rostlin v blízkém infračerveném pásmu (NIR) a silné absorpci v červeném. Zdravá vegetace výrazně vystupuje a umožňuje rychle zrakem posoudit hustotu, stav a růstové fáze rostlin. Protože rostliny odrážejí mnohem více NIR než jiné povrchy, toto nastavení dobře zachytí jemné rozdíly v hustotě nebo pokryvnosti porostu.</translation>
    </message>
    <message>
        <source>This composite emphasizes subtle variations in plant health, especially before symptoms are visible in the Red/NIR spectrum. Because Red Edge is highly sensitive to chlorophyll content, it responds well to early-stage stress, nutrient deficiencies, or disease onset.</source>
        <translation>Tato kombinace zvýrazňuje jemné rozdíly ve zdravotním stavu rostlin, zejména dříve, než jsou příznaky viditelné v červeném/NIR spektru. Protože Red Edge je velmi citlivé na obsah chlorofylu, dobře reaguje na raný stres, nedostatek živin nebo začínající choroby.</translation>
    </message>
    <message>
        <source>This composite maps Red, Green, and Red Edge bands to RGB channels respectively (Red: Red, Green: Green, Blue: Red Edge). It creates a high-contrast visualization, making it effective for delineating vegetation and other land cover types, especially when standard NIR bands are saturated or for detailed visual inspection.</source>
        <translation>Tato kombinace přiřazuje červené, zelené a Red Edge pásmo ke kanálům RGB (červená: červená, zelená: zelená, modrá: Red Edge). Vytváří kontrastní zobrazení, vhodné k vymezení vegetace a jiných typů pokryvu, zejména když jsou standardní pásma NIR saturovaná, nebo pro podrobnou vizuální kontrolu.</translation>
    </message>
    <message>
        <source>This composite combines strong vegetation reflectance (NIR), early stress sensitivity (RE), and visible spectrum (Green). Effective in discriminating crop types from each other or from weeds, especially in row crops.</source>
        <translation>Tato kombinace spojuje silnou odrazivost vegetace (NIR), ranou citlivost na stres (RE) a viditelné spektrum (zelená). Účinná při rozlišování plodin navzájem nebo od plevelů, zejména v řádkových plodinách.</translation>
    </message>
    <message>
        <source>A reverse-style composite, swapping traditional roles to invert the look of vegetation. It&apos;s unconventional, but provides contrast boosts, making subtle vegetation patterns more apparent.</source>
        <translation>Obrácená kombinace, která prohazuje tradiční role a invertuje vzhled vegetace. Je nekonvenční, ale zvyšuje kontrast a zviditelňuje jemné vzory vegetace.</translation>
    </message>
    <message>
        <source>This composite is great for highlighting biomass variability and subtle stress. Works well in areas where you need to detect early signs of plant aging or stress before NDVI shows anything.</source>
        <translation>Tato kombinace skvěle zvýrazňuje variabilitu biomasy a jemný stres. Dobře funguje tam, kde je třeba odhalit rané známky stárnutí nebo stresu rostlin dříve, než cokoli ukáže NDVI.</translation>
    </message>
    <message>
        <source>This composite combines two shortwave-infrared bands with visible blue light to provide detailed information on moisture content, thermal anomalies, and surface composition. Since SWIR-2 (B12) is more sensitive to thermal and moisture variations, and SWIR-1 (B11) detects plant and soil water content, the combination emphasizes dry or burned areas and helps distinguish natural vs. built-up surfaces. The blue band adds surface texture and contrast.</source>
        <translation>Tato kombinace spojuje dvě krátkovlnná infračervená pásma s viditelným modrým světlem a poskytuje podrobné informace o vlhkosti, tepelných anomáliích a složení povrchu. Protože SWIR-2 (B12) je citlivější na tepelné a vlhkostní změny a SWIR-1 (B11) zachycuje obsah vody v rostlinách a půdě, kombinace zvýrazňuje suchá či spálená místa a pomáhá rozlišit přirozené a zastavěné povrchy. Modré pásmo přidává texturu a kontrast.</translation>
    </message>
    <message>
        <source>This composite—commonly referred to as the Agriculture RGB Composite—leverages the moisture sensitivity of SWIR-1, the chlorophyll reflectance of NIR, and the surface visibility of the blue band to offer a powerful tool for monitoring agricultural conditions.</source>
        <translation>Tato kombinace, běžně nazývaná zemědělská kombinace RGB, využívá citlivost SWIR-1 na vlhkost, odrazivost chlorofylu v NIR a viditelnost povrchu v modrém pásmu a je silným nástrojem ke sledování zemědělských podmínek.</translation>
    </message>
    <message>
        <source>This composite combines SWIR-2 (Band 12), SWIR-1 (Band 11), and Blue (Band 2), mapped to RGB respectively. It&apos;s highly effective for analyzing thermal features, moisture, burned areas, and geological formations. SWIR bands are sensitive to water content, mineral composition, and thermal radiation, making this composite especially useful for disaster monitoring, land surface characterization, and geological mapping.</source>
        <translation>Tato kombinace spojuje SWIR-2 (pásmo 12), SWIR-1 (pásmo 11) a modrou (pásmo 2), přiřazené postupně k RGB. Je velmi účinná při analýze tepelných jevů, vlhkosti, spálenišť a geologických útvarů. Pásma SWIR jsou citlivá na obsah vody, minerální složení a tepelné záření, což kombinaci činí zvlášť užitečnou pro sledování katastrof, charakterizaci povrchu a geologické mapování.</translation>
    </message>
    <message>
        <source>It emphasizes subtle differences in vegetation health and vigor, especially before visible symptoms emerge in the traditional Red-NIR spectrum. The addition of the Red Edge band (B06), which is highly sensitive to chlorophyll content, allows for earlier detection of plant stress.</source>
        <translation>Zvýrazňuje jemné rozdíly ve zdravotním stavu a vitalitě vegetace, zejména před objevením viditelných příznaků v tradičním červeném/NIR spektru. Přidané pásmo Red Edge (B06), velmi citlivé na obsah chlorofylu, umožňuje dřívější odhalení stresu rostlin.</translation>
    </message>
    <message>
        <source>It highlights subtle variations in plant health and canopy structure by leveraging the sensitivity of Red Edge (B05) to chlorophyll and NIR (B08) to cell structure. This makes it ideal for detecting stress early, even before changes are visible in standard vegetation indices like NDVI.</source>
        <translation>Zvýrazňuje jemné změny zdravotního stavu rostlin a struktury porostu díky citlivosti Red Edge (B05) na chlorofyl a NIR (B08) na buněčnou strukturu. Je proto ideální k ranému odhalení stresu, ještě než se změny projeví ve standardních vegetačních indexech, jako je NDVI.</translation>
    </message>
    <message>
        <source>This composite highlights vegetation health (from NIR) while also including moisture sensitivity from SWIR. The red band helps distinguish bare soil, and the blend provides a balanced view of both biomass and plant water stress.</source>
        <translation>Tato kombinace ukazuje zdravotní stav vegetace (z NIR) a zároveň citlivost SWIR na vlhkost. Červené pásmo pomáhá rozlišit holou půdu a celek nabízí vyvážený pohled na biomasu a vodní stres rostlin.</translation>
    </message>
    <message>
        <source>A powerful composite for assessing vegetation moisture, burn scars, and soil dryness. Both SWIR bands (B11 &amp; B12) enhance sensitivity to water content, while NIR captures canopy structure.</source>
        <translation>Účinná kombinace k hodnocení vlhkosti vegetace, spálenišť a vysychání půdy. Obě pásma SWIR (B11 a B12) zvyšují citlivost na obsah vody, zatímco NIR zachycuje strukturu porostu.</translation>
    </message>
    <message>
        <source>This composite blends moisture, biomass, and photosynthetic activity in a single view. It&apos;s useful for monitoring crop water stress and plant health variations across large areas.</source>
        <translation>Tato kombinace spojuje vlhkost, biomasu a fotosyntetickou aktivitu v jednom zobrazení. Je užitečná ke sledování vodního stresu plodin a rozdílů ve zdravotním stavu rostlin na velkých plochách.</translation>
    </message>
    <message>
        <source>A qualitative visualization for RGB imagery: maps Red to R, Green to G, and sets Blue = (Red + Green) / 2 to dampen blue and highlight relative yellowness. Useful for scanning chlorosis/senescence gradients; not a biophysical index.</source>
        <translation>Kvalitativní zobrazení pro snímky RGB: přiřazuje červenou k R, zelenou ke G a nastavuje modrou = (červená + zelená) / 2, čímž tlumí modrou a zvýrazňuje relativní žloutnutí. Užitečné k prohlížení přechodů chlorózy/stárnutí; nejde o biofyzikální index.</translation>
    </message>
    <message>
        <source>A simple rearrangement of RGB where Blue and Green are swapped. This creates enhanced contrast between vegetation and soil, making crop rows and field patterns more distinct. Used for visual enhancement and stylistic mapping.</source>
        <translation>Jednoduché přeuspořádání RGB, kde jsou prohozeny modrá a zelená. Zvyšuje kontrast mezi vegetací a půdou a zvýrazňuje řádky plodin a vzory na pozemku. Slouží k vizuálnímu zvýraznění a stylizovanému mapování.</translation>
    </message>
    <message>
        <source>An inversion of the traditional RGB (Red: Green, Green: Red, Blue: Blue) that flips color meaning, creating strong contrast between vegetation and soil. This enhances the visibility of crop rows and canopy features for agricultural analysis.</source>
        <translation>Inverze tradičního RGB (červená: zelená, zelená: červená, modrá: modrá), která mění význam barev a vytváří silný kontrast mezi vegetací a půdou. Zlepšuje viditelnost řádků plodin a znaků porostu pro zemědělskou analýzu.</translation>
    </message>
    <message>
        <source>Uses the Excess Green Index (ExG) to highlight green vegetation, separating it from soil and man-made surfaces. Good for plant segmentation and weed detection.</source>
        <translation>Používá index nadbytku zelené (ExG) ke zvýraznění zelené vegetace a jejímu oddělení od půdy a umělých povrchů. Vhodné pro segmentaci rostlin a detekci plevelů.</translation>
    </message>
    <message>
        <source>Simulates traditional color infrared film. It&apos;s the most common false color composite in remote sensing, especially for vegetation.</source>
        <translation>Napodobuje tradiční barevný infračervený film. Nejběžnější nepravobarevná kombinace v dálkovém průzkumu, zejména pro vegetaci.</translation>
    </message>
    <message>
        <source>Monitoring plant stress and nutrient variability. Tracking crop growth stages and vegetation density. Zoning fields by vigor or performance. Supporting variable rate application decisions (fertilizer, irrigation).</source>
        <translation>Sledování stresu rostlin a variability výživy. Sledování růstových fází a hustoty vegetace. Zónování pozemků podle vitality nebo výnosu. Podpora rozhodování o variabilní aplikaci (hnojiva, závlaha).</translation>
    </message>
    <message>
        <source>Early detection of nutrient deficiencies (e.g., nitrogen). Monitoring chlorophyll breakdown and photosynthetic activity. Distinguishing zones of plant vigor. Detecting disease onset or water stress before visible damage.</source>
        <translation>Včasné odhalení nedostatku živin (např. dusíku). Sledování rozkladu chlorofylu a fotosyntetické aktivity. Rozlišení zón vitality rostlin. Odhalení začínajících chorob nebo vodního stresu před viditelným poškozením.</translation>
    </message>
    <message>
        <source>General vegetation analysis. Crop health monitoring. Estimating biomass and canopy density. Land cover classification. Deforestation / reforestation tracking.</source>
        <translation>Obecná analýza vegetace. Sledování zdravotního stavu plodin. Odhad biomasy a hustoty porostu. Klasifikace krajinného pokryvu. Sledování odlesňování / zalesňování.</translation>
    </message>
    <message>
        <source>Vegetation monitoring and biomass estimation. Crop mapping and yield prediction. Differentiating healthy vs. sparse/stressed vegetation. Assessing reforestation or deforestation. Wetland and waterbody detection (water appears dark/black).</source>
        <translation>Sledování vegetace a odhad biomasy. Mapování plodin a předpověď výnosu. Rozlišení zdravé a řídké/stresované vegetace. Hodnocení zalesnění nebo odlesnění. Detekce mokřadů a vodních ploch (voda je tmavá/černá).</translation>
    </message>
    <message>
        <source>Early detection of plant stress. Monitoring nitrogen levels or chlorophyll breakdown. Distinguishing crop vigor zones.</source>
        <translation>Včasné odhalení stresu rostlin. Sledování hladiny dusíku nebo rozkladu chlorofylu. Rozlišení zón vitality plodin.</translation>
    </message>
    <message>
        <source>Excellent for high-contrast delineation of vegetation, bare ground. Useful for identifying crop rows, field boundaries, and water bodies. Provides a distinct visual for vegetation health assessment, particularly in areas where standard NIR saturation is an issue.</source>
        <translation>Výborné pro kontrastní vymezení vegetace a holé půdy. Užitečné k rozpoznání řádků plodin, hranic pozemků a vodních ploch. Nabízí výrazné zobrazení pro hodnocení zdravotního stavu vegetace, zejména tam, kde je problémem saturace standardního NIR.</translation>
    </message>
    <message>
        <source>Crop vs. weed discrimination (especially for precision spraying). Differentiating field edges, weeds, or bare soil in green crops. Good for vegetation classification or segmentation.</source>
        <translation>Rozlišení plodiny a plevele (zejména pro přesný postřik). Rozlišení okrajů pozemku, plevelů nebo holé půdy v zelených plodinách. Vhodné pro klasifikaci nebo segmentaci vegetace.</translation>
    </message>
    <message>
        <source>Highlight canopy structure or variability in high-biomass crops (like maize or forest plantations). Useful when standard composites are visually too uniform.</source>
        <translation>Zvýrazňuje strukturu nebo variabilitu porostu u plodin s vysokou biomasou (např. kukuřice nebo lesní výsadby). Užitečné, když standardní kombinace vypadají příliš jednolitě.</translation>
    </message>
    <message>
        <source>Monitoring biomass accumulation. Canopy cover mapping or crop maturity analysis. Effective for time-series comparisons between growth stages.</source>
        <translation>Sledování přírůstku biomasy. Mapování pokryvnosti porostu nebo analýza zralosti. Účinné pro porovnání časových řad mezi růstovými fázemi.</translation>
    </message>
    <message>
        <source>Burn scar and fire severity detection. Soil moisture and drought monitoring. Geological mapping. Ice vs. water cloud discrimination. Urban heat island and land cover classification.</source>
        <translation>Detekce spálenišť a závažnosti požárů. Sledování vlhkosti půdy a sucha. Geologické mapování. Rozlišení ledových a vodních oblaků. Městské tepelné ostrovy a klasifikace krajinného pokryvu.</translation>
    </message>
    <message>
        <source>Monitoring crop health and stress. Estimating plant and soil moisture levels. Detecting burn scars, drought impact, or irrigation issues. Separating vegetation, bare soil, and urban surfaces.</source>
        <translation>Sledování zdravotního stavu a stresu plodin. Odhad vlhkosti rostlin a půdy. Detekce spálenišť, dopadů sucha nebo problémů se závlahou. Oddělení vegetace, holé půdy a městských povrchů.</translation>
    </message>
    <message>
        <source>Burned area detection: Recently burned vegetation and charred land reflect strongly in B12 and B11, appearing bright. Moisture analysis: Water-rich soils and plants absorb SWIR and appear darker. Snow/ice discrimination: Unlike visible bands, SWIR distinguishes between ice, snow, and clouds. Geological mapping: Different rock and soil types show distinct spectral responses in SWIR, useful for mineral exploration.</source>
        <translation>Detekce spálenišť: čerstvě spálená vegetace a zuhelnatělá půda silně odrážejí v B12 a B11 a jeví se světlé. Analýza vlhkosti: půdy a rostliny bohaté na vodu pohlcují SWIR a jeví se tmavší. Rozlišení sněhu/ledu: na rozdíl od viditelných pásem SWIR rozliší led, sníh a oblaka. Geologické mapování: různé horniny a půdy mají ve SWIR vlastní spektrální odezvu, což pomáhá při průzkumu nerostů.</translation>
    </message>
    <message>
        <source>Early detection of nutrient deficiencies or disease onset. Monitoring crop vigor and chlorophyll breakdown. Identifying variability within fields for precision agriculture. Supporting vegetation classification in complex landscapes.</source>
        <translation>Včasné odhalení nedostatku živin nebo začínajících chorob. Sledování vitality plodin a rozkladu chlorofylu. Rozpoznání variability uvnitř pozemků pro precizní zemědělství. Podpora klasifikace vegetace ve složité krajině.</translation>
    </message>
    <message>
        <source>Early crop stress detection (before it becomes visible in RGB). Chlorophyll sensitivity: helps monitor nitrogen content and plant aging. Precision agriculture: identifying zones of reduced vigor or health. Canopy density and structure analysis.</source>
        <translation>Včasné odhalení stresu plodin (dříve, než je vidět v RGB). Citlivost na chlorofyl: pomáhá sledovat obsah dusíku a stárnutí rostlin. Precizní zemědělství: rozpoznání zón se sníženou vitalitou nebo zdravím. Analýza hustoty a struktury porostu.</translation>
    </message>
    <message>
        <source>Crop condition and moisture status. Early drought stress detection. Fire scar detection and land degradation.</source>
        <translation>Stav a vlhkost plodin. Včasné odhalení stresu suchem. Detekce spálenišť a degradace půdy.</translation>
    </message>
    <message>
        <source>Burn severity mapping. Soil moisture and drought analysis. Fire damage and post-burn vegetation recovery.</source>
        <translation>Mapování závažnosti požárů. Analýza vlhkosti půdy a sucha. Škody po požáru a obnova vegetace.</translation>
    </message>
    <message>
        <source>Identifying early vegetation stress or damage. Crop zoning and management. Vegetation type separation.</source>
        <translation>Rozpoznání raného stresu nebo poškození vegetace. Zónování a řízení plodin. Rozlišení typů vegetace.</translation>
    </message>
    <message>
        <source>Quick screening for chlorosis/senescence. Residue vs. canopy separation. Gradient-style stress visualization. Educational/stylistic views.</source>
        <translation>Rychlá kontrola chlorózy/stárnutí. Oddělení posklizňových zbytků a porostu. Zobrazení stresu formou přechodu. Výuková/stylizovaná zobrazení.</translation>
    </message>
    <message>
        <source>Enhanced crop row visibility. Field pattern analysis. Soil vs. vegetation contrast. Agricultural field monitoring.</source>
        <translation>Lepší viditelnost řádků plodin. Analýza vzorů na pozemku. Kontrast půdy a vegetace. Sledování zemědělských pozemků.</translation>
    </message>
    <message>
        <source>Clear delineation of crop rows. Enhanced visualization of canopy structure and density. Agricultural field mapping and monitoring.</source>
        <translation>Zřetelné vymezení řádků plodin. Lepší zobrazení struktury a hustoty porostu. Mapování a sledování zemědělských pozemků.</translation>
    </message>
    <message>
        <source>Weed detection in crops. Vegetation segmentation. Canopy boundary detection.</source>
        <translation>Detekce plevelů v plodinách. Segmentace vegetace. Detekce okrajů porostu.</translation>
    </message>
    <message>
        <source>Vegetation vigor and biomass monitoring. Forestry and deforestation detection. Crop health overview.</source>
        <translation>Sledování vitality a biomasy vegetace. Lesnictví a detekce odlesňování. Přehled zdravotního stavu plodin.</translation>
    </message>
    <message>
        <source>Healthy vegetation - intensely bright lime green. Soil/ground - purple tones (light lavender to dark purple). Water features - dark purple to deep blue. High contrast between vegetation and other land cover types.</source>
        <translation>Zdravá vegetace – intenzivně jasná limetkově zelená. Půda – fialové tóny (od světle levandulové po tmavě fialovou). Vodní plochy – tmavě fialové až sytě modré. Vysoký kontrast mezi vegetací a jinými typy pokryvu.</translation>
    </message>
    <message>
        <source>Healthy vegetation - intensely bright yellow with granular texture. Stressed areas - subtle variations in yellow intensity or greenish-yellow. Non-vegetated areas - deep saturated blue. High contrast between vegetation and bare areas.</source>
        <translation>Zdravá vegetace – intenzivně jasná žlutá se zrnitou texturou. Stresovaná místa – jemné rozdíly v sytosti žluté nebo zelenožlutá. Místa bez vegetace – sytě modrá. Vysoký kontrast mezi vegetací a holými plochami.</translation>
    </message>
    <message>
        <source>Healthy vegetation appears in bright red or crimson tones. Dry, sparse, or stressed vegetation appears in duller red or yellowish. Urban or built-up areas show as blue-gray or greenish. Water bodies appear very dark or black.</source>
        <translation>Zdravá vegetace se jeví v jasně červených nebo karmínových tónech. Suchá, řídká nebo stresovaná vegetace je matněji červená nebo nažloutlá. Městské či zastavěné plochy jsou šedomodré nebo nazelenalé. Vodní plochy jsou velmi tmavé nebo černé.</translation>
    </message>
    <message>
        <source>Healthy vegetation - vibrant magenta/pink with granular texture. Background/soil - cyan, magenta. High contrast between vegetation and soil.</source>
        <translation>Zdravá vegetace – sytě purpurová/růžová se zrnitou texturou. Pozadí/půda – azurová, purpurová. Vysoký kontrast mezi vegetací a půdou.</translation>
    </message>
    <message>
        <source>Healthy vegetation appears bright or distinct in red tones. Stressed areas may appear duller or washed out, especially in green-blue hues.</source>
        <translation>Zdravá vegetace se jeví jasně nebo zřetelně v červených tónech. Stresovaná místa mohou působit matněji nebo vybledle, zejména v zelenomodrých tónech.</translation>
    </message>
    <message>
        <source>Vegetation - intensely bright white to light blue, almost glowing. Soil/ground - distinct yellowish-orange lines. High contrast between vegetation and other land cover types.</source>
        <translation>Vegetace – intenzivně jasně bílá až světle modrá, téměř zářivá. Půda – zřetelné žlutooranžové linie. Vysoký kontrast mezi vegetací a jinými typy pokryvu.</translation>
    </message>
    <message>
        <source>Healthy vegetation (trees/shrubs) - vivid yellow/gold. Field crops - vibrant orange to reddish-brown with distinct rows. Non-vegetated areas/soil - dark blue to greenish-blue.</source>
        <translation>Zdravá vegetace (stromy/keře) – sytě žlutá/zlatá. Polní plodiny – sytě oranžové až červenohnědé se zřetelnými řádky. Plochy bez vegetace/půda – tmavě modré až zelenomodré.</translation>
    </message>
    <message>
        <source>Vegetation (trees/dense areas) - vibrant orange/red tones. Field crops - muted reddish-brown with distinct light blue lines. Non-vegetated areas (roads, buildings) - bright cyan/light blue. Shadows - dark, almost black.</source>
        <translation>Vegetace (stromy/husté porosty) – sytě oranžové/červené tóny. Polní plodiny – tlumeně červenohnědé se zřetelnými světle modrými liniemi. Plochy bez vegetace (silnice, budovy) – jasně azurové/světle modré. Stíny – tmavé, téměř černé.</translation>
    </message>
    <message>
        <source>Healthy vegetation - bright yellow-orange tones. Stressed vegetation - greenish or desaturated tones. Soil/paths - purple tones. Water features - dark blue to black. High contrast between healthy and stressed vegetation areas.</source>
        <translation>Zdravá vegetace – jasné žlutooranžové tóny. Stresovaná vegetace – nazelenalé nebo vybledlé tóny. Půda/cesty – fialové tóny. Vodní plochy – tmavě modré až černé. Vysoký kontrast mezi zdravou a stresovanou vegetací.</translation>
    </message>
    <message>
        <source>Burned/dry areas - bright yellow or white. Vegetated or moist areas - dark green to purple. Urban or rocky surfaces - light blue to magenta. Water bodies - very dark or black.</source>
        <translation>Spálené/suché plochy – jasně žluté nebo bílé. Porostlé nebo vlhké plochy – tmavě zelené až fialové. Městské nebo skalnaté povrchy – světle modré až purpurové. Vodní plochy – velmi tmavé nebo černé.</translation>
    </message>
    <message>
        <source>Healthy, dense vegetation - Greenish tones. Stressed or dry vegetation - Yellow to brown. Bare soil or urban areas - Bluish to purple. Water bodies - Appear dark due to NIR and SWIR absorption.</source>
        <translation>Zdravá, hustá vegetace – nazelenalé tóny. Stresovaná nebo suchá vegetace – žlutá až hnědá. Holá půda nebo městské plochy – namodralé až fialové. Vodní plochy – tmavé kvůli absorpci NIR a SWIR.</translation>
    </message>
    <message>
        <source>Burn scars and dry soils - appear bright yellow, orange, or pinkish. Vegetation - appears dark (low SWIR reflectance due to moisture). Snow and ice - appear light blue or cyan. Water bodies - appear black or very dark. Urban areas and exposed rock - vary from gray to magenta, depending on composition.</source>
        <translation>Spáleniště a suché půdy – jasně žluté, oranžové nebo narůžovělé. Vegetace – tmavá (nízká odrazivost SWIR kvůli vlhkosti). Sníh a led – světle modré nebo azurové. Vodní plochy – černé nebo velmi tmavé. Městské plochy a obnažená hornina – od šedé po purpurovou podle složení.</translation>
    </message>
    <message>
        <source>Healthy vegetation - appears bright red or pink. Stressed or sparse vegetation - appears dull red or purplish. Bare soil - often shows up as gray or brown. Water bodies - appear dark (low NIR reflectance).</source>
        <translation>Zdravá vegetace – jasně červená nebo růžová. Stresovaná nebo řídká vegetace – matně červená nebo nafialovělá. Holá půda – obvykle šedá nebo hnědá. Vodní plochy – tmavé (nízká odrazivost NIR).</translation>
    </message>
    <message>
        <source>Healthy vegetation - bright red to pink tones. Stressed or senescent plants - dull red or brownish. Bare soil - appears blue-gray or faintly green. Water bodies - appear dark or black due to strong NIR absorption.</source>
        <translation>Zdravá vegetace – jasně červené až růžové tóny. Stresované nebo stárnoucí rostliny – matně červené nebo nahnědlé. Holá půda – šedomodrá nebo slabě zelená. Vodní plochy – tmavé nebo černé kvůli silné absorpci NIR.</translation>
    </message>
    <message>
        <source>Healthy vegetation - bright red. Dry or bare areas - blue to purple. Moist or dense areas - yellow/green.</source>
        <translation>Zdravá vegetace – jasně červená. Suché nebo holé plochy – modré až fialové. Vlhké nebo husté plochy – žluté/zelené.</translation>
    </message>
    <message>
        <source>Moist vegetation - reddish. Burned/dry areas - bright blue or cyan. Dense forest - deep red or dark tones.</source>
        <translation>Vlhká vegetace – načervenalá. Spálené/suché plochy – jasně modré nebo azurové. Hustý les – sytě červené nebo tmavé tóny.</translation>
    </message>
    <message>
        <source>Healthy vegetation - green to yellow-green. Water-stressed areas - orange or brown. Dry soil or built-up - pink, magenta, or blue.</source>
        <translation>Zdravá vegetace – zelená až žlutozelená. Plochy s vodním stresem – oranžové nebo hnědé. Suchá půda nebo zástavba – růžová, purpurová nebo modrá.</translation>
    </message>
    <message>
        <source>Chlorotic/senescent or dry vegetation/residue - bright yellow/gold. Vigorous vegetation - green. Bare soil - tan/gray. Shadows/water - dark.</source>
        <translation>Chlorotická/stárnoucí nebo suchá vegetace/zbytky – jasně žlutá/zlatá. Vitální vegetace – zelená. Holá půda – béžová/šedá. Stíny/voda – tmavé.</translation>
    </message>
    <message>
        <source>Vegetation - vibrant purple/magenta tones. Soil - brownish-gray. Crop rows - clearly defined. Enhanced contrast between plant and soil areas.</source>
        <translation>Vegetace – sytě fialové/purpurové tóny. Půda – hnědošedá. Řádky plodin – jasně ohraničené. Zesílený kontrast mezi rostlinami a půdou.</translation>
    </message>
    <message>
        <source>Vegetation - vibrant orange/red tones. Soil/ground - dark green to grayish-green. Crop rows - highly distinct due to strong color contrast.</source>
        <translation>Vegetace – sytě oranžové/červené tóny. Půda – tmavě zelená až šedozelená. Řádky plodin – velmi zřetelné díky silnému barevnému kontrastu.</translation>
    </message>
    <message>
        <source>Vegetation - vibrant reddish-orange tones. Soil and residue - bluish-gray/cyan. Crop rows - highly distinct with strong contrast.</source>
        <translation>Vegetace – sytě červenooranžové tóny. Půda a zbytky – modrošedé/azurové. Řádky plodin – velmi zřetelné se silným kontrastem.</translation>
    </message>
    <message>
        <source>Vegetation - bright white to light blue. Background/soil - deep saturated blue. High contrast between vegetation and ground areas.</source>
        <translation>Vegetace – jasně bílá až světle modrá. Pozadí/půda – sytě modrá. Vysoký kontrast mezi vegetací a podkladem.</translation>
    </message>
</context>
<context>
    <name>didar_adar::utils</name>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel does not exist (%1).</source>
        <translation>Nástroj Magic nelze spustit: soubor modelu zadaný pomocí --onnxmodel neexistuje (%1).</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel is not an enciphered model (.eonnx): %1.</source>
        <translation>Nástroj Magic nelze spustit: soubor modelu zadaný pomocí --onnxmodel není šifrovaný model (.eonnx): %1.</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel cannot be read (%1).</source>
        <translation>Nástroj Magic nelze spustit: soubor modelu zadaný pomocí --onnxmodel nelze přečíst (%1).</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: its network is enciphered and no model key is configured.</source>
        <translation>Nástroj Magic nelze spustit: jeho síť je šifrovaná a není nakonfigurován žádný klíč modelu.</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the configured model key is not 64 hexadecimal digits.</source>
        <translation>Nástroj Magic nelze spustit: nakonfigurovaný klíč modelu nemá 64 šestnáctkových číslic.</translation>
    </message>
    <message>
        <source>A model key is 64 hexadecimal digits (0-9, a-f).</source>
        <translation>Klíč modelu má 64 šestnáctkových číslic (0-9, a-f).</translation>
    </message>
    <message>
        <source>Give the 64 hexadecimal digits of the model key below; the key is then kept, enciphered, in the settings.</source>
        <translation>Zadejte níže 64 šestnáctkových číslic klíče modelu; klíč se pak uchová zašifrovaný v nastavení.</translation>
    </message>
</context>
<context>
    <name>duzuzUvoCropNameStrings</name>
    <message>
        <source>Other</source>
        <translation>Jiné</translation>
    </message>
</context>
<context>
    <name>duzuzUvoCropTypeStrings</name>
    <message>
        <source>Other</source>
        <translation>Jiné</translation>
    </message>
</context>
<context>
    <name>duzuzUvoGrowthStageStrings</name>
    <message>
        <source>Other</source>
        <translation>Jiné</translation>
    </message>
</context>
<context>
    <name>duzuzUvoStrings</name>
    <message>
        <source>Select...</source>
        <translation>Vyberte…</translation>
    </message>
    <message>
        <source>Don&apos;t know</source>
        <translation>Nevím</translation>
    </message>
    <message>
        <source>Nut &amp; fruit orchards</source>
        <translation>Sady ořešáků a ovoce</translation>
    </message>
    <message>
        <source>Almonds</source>
        <translation>Mandle</translation>
    </message>
    <message>
        <source>Apples</source>
        <translation>Jablka</translation>
    </message>
    <message>
        <source>Avocados</source>
        <translation>Avokáda</translation>
    </message>
    <message>
        <source>Citrus</source>
        <translation>Citrusy</translation>
    </message>
    <message>
        <source>Hazelnuts</source>
        <translation>Lískové ořechy</translation>
    </message>
    <message>
        <source>Olives</source>
        <translation>Olivy</translation>
    </message>
    <message>
        <source>Stone fruit</source>
        <translation>Peckoviny</translation>
    </message>
    <message>
        <source>Walnuts</source>
        <translation>Vlašské ořechy</translation>
    </message>
    <message>
        <source>Dormant / sanitation (mummies)</source>
        <translation>Dormance / sanitace (mumie)</translation>
    </message>
    <message>
        <source>Popcorn (bud swell)</source>
        <translation>Nalévání pupenů (popcorn)</translation>
    </message>
    <message>
        <source>Bloom (full flower)</source>
        <translation>Kvetení (plný květ)</translation>
    </message>
    <message>
        <source>Petal fall / jacket</source>
        <translation>Opad okvětních lístků / obal</translation>
    </message>
    <message>
        <source>Fruit development (sizing)</source>
        <translation>Vývoj plodů (růst)</translation>
    </message>
    <message>
        <source>Hull split (maturation)</source>
        <translation>Pukání obalu (zrání)</translation>
    </message>
    <message>
        <source>Harvest (shaking/ground)</source>
        <translation>Sklizeň (setřásání/ze země)</translation>
    </message>
    <message>
        <source>Post-harvest (senescence)</source>
        <translation>Po sklizni (stárnutí)</translation>
    </message>
    <message>
        <source>Dormant (pruning)</source>
        <translation>Dormance (řez)</translation>
    </message>
    <message>
        <source>Bud break (green tip)</source>
        <translation>Rašení (zelený hrot)</translation>
    </message>
    <message>
        <source>Pink (tight cluster)</source>
        <translation>Růžové poupě (uzavřené květenství)</translation>
    </message>
    <message>
        <source>Bloom (king bloom)</source>
        <translation>Kvetení (královský květ)</translation>
    </message>
    <message>
        <source>Fruit development (green)</source>
        <translation>Vývoj plodů (zelené)</translation>
    </message>
    <message>
        <source>Color change (ripening)</source>
        <translation>Změna barvy (zrání)</translation>
    </message>
    <message>
        <source>Harvest ready</source>
        <translation>Připraveno ke sklizni</translation>
    </message>
    <message>
        <source>Vegetative flush</source>
        <translation>Vegetativní přírůstek</translation>
    </message>
    <message>
        <source>Bloom (panicle)</source>
        <translation>Kvetení (lata)</translation>
    </message>
    <message>
        <source>Fruit set (pinhead)</source>
        <translation>Nasazení plodů (špendlíková hlavička)</translation>
    </message>
    <message>
        <source>Fruit sizing</source>
        <translation>Růst plodů</translation>
    </message>
    <message>
        <source>Harvest ready (dry matter)</source>
        <translation>Připraveno ke sklizni (sušina)</translation>
    </message>
    <message>
        <source>Vegetative flush (new growth)</source>
        <translation>Vegetativní přírůstek (nový růst)</translation>
    </message>
    <message>
        <source>Bloom (white)</source>
        <translation>Kvetení (bílé)</translation>
    </message>
    <message>
        <source>Fruitlet fall (june drop)</source>
        <translation>Opad plůdků (červnový opad)</translation>
    </message>
    <message>
        <source>Color break (veraison)</source>
        <translation>Zaměkání (změna barvy)</translation>
    </message>
    <message>
        <source>Dormant (catkin presence)</source>
        <translation>Dormance (jehnědy)</translation>
    </message>
    <message>
        <source>Catkin elongation (male bloom)</source>
        <translation>Prodlužování jehněd (samčí kvetení)</translation>
    </message>
    <message>
        <source>Leaf out (vegetative)</source>
        <translation>Olistění (vegetativní)</translation>
    </message>
    <message>
        <source>Nut development (cluster)</source>
        <translation>Vývoj ořechů (trs)</translation>
    </message>
    <message>
        <source>Maturation (brown husk)</source>
        <translation>Zrání (hnědý obal)</translation>
    </message>
    <message>
        <source>Harvest (ground drop)</source>
        <translation>Sklizeň (opad na zem)</translation>
    </message>
    <message>
        <source>Vegetative growth</source>
        <translation>Vegetativní růst</translation>
    </message>
    <message>
        <source>Flowering (inflorescence)</source>
        <translation>Kvetení (květenství)</translation>
    </message>
    <message>
        <source>Veraison (color change)</source>
        <translation>Zaměkání (změna barvy)</translation>
    </message>
    <message>
        <source>Dormant</source>
        <translation>Dormance</translation>
    </message>
    <message>
        <source>Bloom (pink/white)</source>
        <translation>Kvetení (růžové/bílé)</translation>
    </message>
    <message>
        <source>Shuck split</source>
        <translation>Opad kalichu</translation>
    </message>
    <message>
        <source>Pit hardening</source>
        <translation>Tvrdnutí pecky</translation>
    </message>
    <message>
        <source>Final swell (color break)</source>
        <translation>Konečný růst (změna barvy)</translation>
    </message>
    <message>
        <source>Dormant (leaf off)</source>
        <translation>Dormance (bez listů)</translation>
    </message>
    <message>
        <source>Catkin expansion (male bloom)</source>
        <translation>Rozvoj jehněd (samčí kvetení)</translation>
    </message>
    <message>
        <source>Leaf out / bloom (female)</source>
        <translation>Olistění / kvetení (samičí)</translation>
    </message>
    <message>
        <source>Harvest (shaking)</source>
        <translation>Sklizeň (setřásání)</translation>
    </message>
    <message>
        <source>Dormancy / resting phase</source>
        <translation>Dormance / období klidu</translation>
    </message>
    <message>
        <source>Bud break / vegetative flush</source>
        <translation>Rašení / vegetativní přírůstek</translation>
    </message>
    <message>
        <source>Flowering (bloom)</source>
        <translation>Kvetení</translation>
    </message>
    <message>
        <source>Fruit set (early development)</source>
        <translation>Nasazení plodů (raný vývoj)</translation>
    </message>
    <message>
        <source>Fruit Sizing (filling)</source>
        <translation>Růst plodů (plnění)</translation>
    </message>
    <message>
        <source>Maturation (ripening)</source>
        <translation>Zrání</translation>
    </message>
    <message>
        <source>Post-harvest</source>
        <translation>Po sklizni</translation>
    </message>
    <message>
        <source>Row crop</source>
        <translation>Řádkové plodiny</translation>
    </message>
    <message>
        <source>Cabbage</source>
        <translation>Zelí</translation>
    </message>
    <message>
        <source>Corn</source>
        <translation>Kukuřice</translation>
    </message>
    <message>
        <source>Cotton</source>
        <translation>Bavlník</translation>
    </message>
    <message>
        <source>Potatoes</source>
        <translation>Brambory</translation>
    </message>
    <message>
        <source>Pumpkins</source>
        <translation>Dýně</translation>
    </message>
    <message>
        <source>Soy</source>
        <translation>Sója</translation>
    </message>
    <message>
        <source>Sugar beet</source>
        <translation>Cukrová řepa</translation>
    </message>
    <message>
        <source>Sugarcane</source>
        <translation>Cukrová třtina</translation>
    </message>
    <message>
        <source>Sunflower</source>
        <translation>Slunečnice</translation>
    </message>
    <message>
        <source>Tobacco</source>
        <translation>Tabák</translation>
    </message>
    <message>
        <source>Tomatoes</source>
        <translation>Rajčata</translation>
    </message>
    <message>
        <source>Establishment (transplanting)</source>
        <translation>Ujímání (výsadba)</translation>
    </message>
    <message>
        <source>Rosette (vegetative expansion)</source>
        <translation>Růžice (vegetativní rozvoj)</translation>
    </message>
    <message>
        <source>Cupping (head initiation)</source>
        <translation>Začátek tvorby hlávky</translation>
    </message>
    <message>
        <source>Head fill (sizing)</source>
        <translation>Plnění hlávky (růst)</translation>
    </message>
    <message>
        <source>Harvest ready (mature)</source>
        <translation>Připraveno ke sklizni (zralé)</translation>
    </message>
    <message>
        <source>Over-mature (splitting)</source>
        <translation>Přezrálé (praskání)</translation>
    </message>
    <message>
        <source>Emergence (VE)</source>
        <translation>Vzcházení (VE)</translation>
    </message>
    <message>
        <source>Early vegetative (V1-V3)</source>
        <translation>Raná vegetativní fáze (V1-V3)</translation>
    </message>
    <message>
        <source>Mid-Vegetative (V4-V6)</source>
        <translation>Střední vegetativní fáze (V4-V6)</translation>
    </message>
    <message>
        <source>Late vegetative / canopy closure (V7 to pre-VT)</source>
        <translation>Pozdní vegetativní fáze / zapojení porostu (V7 až před VT)</translation>
    </message>
    <message>
        <source>Tasseling &amp; Silking (VT-R1)</source>
        <translation>Metání a čnělky (VT-R1)</translation>
    </message>
    <message>
        <source>Grain fill (R2-R5)</source>
        <translation>Plnění zrna (R2-R5)</translation>
    </message>
    <message>
        <source>Maturity / senescence (R6)</source>
        <translation>Zralost / stárnutí (R6)</translation>
    </message>
    <message>
        <source>Establishment (VC-V4)</source>
        <translation>Ujímání (VC-V4)</translation>
    </message>
    <message>
        <source>Vegetative / squaring (V5 to pre-bloom)</source>
        <translation>Vegetativní / tvorba poupat (V5 až před kvetením)</translation>
    </message>
    <message>
        <source>Boll development (cutout)</source>
        <translation>Vývoj tobolek (cutout)</translation>
    </message>
    <message>
        <source>Open boll (maturation)</source>
        <translation>Otevřená tobolka (zrání)</translation>
    </message>
    <message>
        <source>Harvest ready (defoliated)</source>
        <translation>Připraveno ke sklizni (defoliováno)</translation>
    </message>
    <message>
        <source>Emergence (stage 1)</source>
        <translation>Vzcházení (fáze 1)</translation>
    </message>
    <message>
        <source>Vegetative growth (stage 2)</source>
        <translation>Vegetativní růst (fáze 2)</translation>
    </message>
    <message>
        <source>Canopy closure (stage 3)</source>
        <translation>Zapojení porostu (fáze 3)</translation>
    </message>
    <message>
        <source>Flowering (optional)</source>
        <translation>Kvetení (volitelné)</translation>
    </message>
    <message>
        <source>Canopy maintenance / tuber bulk (stage 4)</source>
        <translation>Udržení porostu / růst hlíz (fáze 4)</translation>
    </message>
    <message>
        <source>Senescence (stage 5)</source>
        <translation>Stárnutí (fáze 5)</translation>
    </message>
    <message>
        <source>Vine kill / desiccation</source>
        <translation>Likvidace natě / desikace</translation>
    </message>
    <message>
        <source>Emergence (cotyledon)</source>
        <translation>Vzcházení (děložní lístky)</translation>
    </message>
    <message>
        <source>Establishment (rosette)</source>
        <translation>Ujímání (růžice)</translation>
    </message>
    <message>
        <source>Vine run (lateral growth)</source>
        <translation>Růst šlahounů (boční růst)</translation>
    </message>
    <message>
        <source>Fruit development (canopy max)</source>
        <translation>Vývoj plodů (maximální porost)</translation>
    </message>
    <message>
        <source>Senescence (canopy die-back)</source>
        <translation>Stárnutí (odumírání listů)</translation>
    </message>
    <message>
        <source>Maturation (color change)</source>
        <translation>Zrání (změna barvy)</translation>
    </message>
    <message>
        <source>Establishment (VC-V2)</source>
        <translation>Ujímání (VC-V2)</translation>
    </message>
    <message>
        <source>Vegetative growth (V3 to pre-bloom)</source>
        <translation>Vegetativní růst (V3 až před kvetením)</translation>
    </message>
    <message>
        <source>Flowering (R1-R2)</source>
        <translation>Kvetení (R1-R2)</translation>
    </message>
    <message>
        <source>Pod development (R3-R6)</source>
        <translation>Vývoj lusků (R3-R6)</translation>
    </message>
    <message>
        <source>Maturation / senescence (R7)</source>
        <translation>Zralost / stárnutí (R7)</translation>
    </message>
    <message>
        <source>Harvest ready (R8)</source>
        <translation>Připraveno ke sklizni (R8)</translation>
    </message>
    <message>
        <source>Establishment (seedling)</source>
        <translation>Ujímání (klíční rostlina)</translation>
    </message>
    <message>
        <source>Rapid growth (row cover)</source>
        <translation>Rychlý růst (zapojení řádků)</translation>
    </message>
    <message>
        <source>Canopy closure (V10+)</source>
        <translation>Zapojení porostu (V10+)</translation>
    </message>
    <message>
        <source>Sugar accumulation (maintenance)</source>
        <translation>Ukládání cukru (udržení)</translation>
    </message>
    <message>
        <source>Senescence / pre-harvest</source>
        <translation>Stárnutí / před sklizní</translation>
    </message>
    <message>
        <source>Harvest (topped)</source>
        <translation>Sklizeň (seříznutí chrástu)</translation>
    </message>
    <message>
        <source>Emergence (sprouting)</source>
        <translation>Vzcházení (rašení)</translation>
    </message>
    <message>
        <source>Tillering (canopy establishment)</source>
        <translation>Odnožování (zakládání porostu)</translation>
    </message>
    <message>
        <source>Grand growth (stem elongation)</source>
        <translation>Hlavní růst (prodlužování stébla)</translation>
    </message>
    <message>
        <source>Flowering (tasseling)</source>
        <translation>Kvetení (metání)</translation>
    </message>
    <message>
        <source>Lodging (structural change)</source>
        <translation>Poléhání (změna struktury)</translation>
    </message>
    <message>
        <source>Harvest ready (burnt/desiccated)</source>
        <translation>Připraveno ke sklizni (vypáleno/desikováno)</translation>
    </message>
    <message>
        <source>Establishment (VC-V6)</source>
        <translation>Ujímání (VC-V6)</translation>
    </message>
    <message>
        <source>Vegetative growth (V8 to pre-bud)</source>
        <translation>Vegetativní růst (V8 až před poupětem)</translation>
    </message>
    <message>
        <source>Budding / star stage (R1-R3)</source>
        <translation>Poupě / fáze hvězdy (R1-R3)</translation>
    </message>
    <message>
        <source>Flowering (R4-R5)</source>
        <translation>Kvetení (R4-R5)</translation>
    </message>
    <message>
        <source>Maturation / senescence (R6-R8)</source>
        <translation>Zralost / stárnutí (R6-R8)</translation>
    </message>
    <message>
        <source>Harvest ready (R9)</source>
        <translation>Připraveno ke sklizni (R9)</translation>
    </message>
    <message>
        <source>Transplanting / recovery</source>
        <translation>Výsadba / ujímání</translation>
    </message>
    <message>
        <source>Rosette (early vegetative)</source>
        <translation>Růžice (raná vegetativní fáze)</translation>
    </message>
    <message>
        <source>Rapid growth / canopy fill</source>
        <translation>Rychlý růst / zapojování porostu</translation>
    </message>
    <message>
        <source>Buttoning (bud formation)</source>
        <translation>Tvorba poupat</translation>
    </message>
    <message>
        <source>Flowering (late/missed)</source>
        <translation>Kvetení (pozdní/vynechané)</translation>
    </message>
    <message>
        <source>Topped (post-flower removal)</source>
        <translation>Zaštipnuto (po odstranění květů)</translation>
    </message>
    <message>
        <source>Ripening (maturation)</source>
        <translation>Zrání</translation>
    </message>
    <message>
        <source>Harvest (priming/cut)</source>
        <translation>Sklizeň (česání listů/řez)</translation>
    </message>
    <message>
        <source>Vegetative growth (canopy fill)</source>
        <translation>Vegetativní růst (zapojování porostu)</translation>
    </message>
    <message>
        <source>Green fruit (development)</source>
        <translation>Zelený plod (vývoj)</translation>
    </message>
    <message>
        <source>Breaker Stage (color break)</source>
        <translation>Fáze přebarvování (změna barvy)</translation>
    </message>
    <message>
        <source>Red ripe (maturation)</source>
        <translation>Červená zralost (zrání)</translation>
    </message>
    <message>
        <source>Harvest ready (vine senescence)</source>
        <translation>Připraveno ke sklizni (odumírání rostlin)</translation>
    </message>
    <message>
        <source>Canopy closure (vegetative max)</source>
        <translation>Zapojení porostu (vegetativní maximum)</translation>
    </message>
    <message>
        <source>Flowering / heading</source>
        <translation>Kvetení / metání</translation>
    </message>
    <message>
        <source>Fruit / grain filling</source>
        <translation>Plnění plodů / zrna</translation>
    </message>
    <message>
        <source>Maturation (senescence)</source>
        <translation>Zrání (stárnutí)</translation>
    </message>
    <message>
        <source>Small grains</source>
        <translation>Obilniny</translation>
    </message>
    <message>
        <source>Barley</source>
        <translation>Ječmen</translation>
    </message>
    <message>
        <source>Oats</source>
        <translation>Oves</translation>
    </message>
    <message>
        <source>Rice</source>
        <translation>Rýže</translation>
    </message>
    <message>
        <source>Rye</source>
        <translation>Žito</translation>
    </message>
    <message>
        <source>Wheat</source>
        <translation>Pšenice</translation>
    </message>
    <message>
        <source>Emergence (seedling)</source>
        <translation>Vzcházení (klíční rostlina)</translation>
    </message>
    <message>
        <source>Tillering (vegetative)</source>
        <translation>Odnožování (vegetativní)</translation>
    </message>
    <message>
        <source>Stem elongation</source>
        <translation>Sloupkování</translation>
    </message>
    <message>
        <source>Heading (awn peep)</source>
        <translation>Metání (viditelné osiny)</translation>
    </message>
    <message>
        <source>Grain fill (upright)</source>
        <translation>Plnění zrna (vzpřímené)</translation>
    </message>
    <message>
        <source>Maturation (nodding)</source>
        <translation>Zrání (nachýlené)</translation>
    </message>
    <message>
        <source>Heading (panicle)</source>
        <translation>Metání laty</translation>
    </message>
    <message>
        <source>Grain fill (green)</source>
        <translation>Plnění zrna (zelené)</translation>
    </message>
    <message>
        <source>Maturation (whitening)</source>
        <translation>Zrání (bělání)</translation>
    </message>
    <message>
        <source>Transplanting / emergence</source>
        <translation>Výsadba / vzcházení</translation>
    </message>
    <message>
        <source>Stem elongation (green mass)</source>
        <translation>Sloupkování (zelená hmota)</translation>
    </message>
    <message>
        <source>Heading (panicle exertion)</source>
        <translation>Metání (vysunutí laty)</translation>
    </message>
    <message>
        <source>Grain fill (drooping)</source>
        <translation>Plnění zrna (převislé)</translation>
    </message>
    <message>
        <source>Maturation (golden)</source>
        <translation>Zrání (zlaté)</translation>
    </message>
    <message>
        <source>Emergence</source>
        <translation>Vzcházení</translation>
    </message>
    <message>
        <source>Tillering</source>
        <translation>Odnožování</translation>
    </message>
    <message>
        <source>Stem elongation (tall)</source>
        <translation>Sloupkování (vysoké)</translation>
    </message>
    <message>
        <source>Heading (blue-green)</source>
        <translation>Metání (modrozelené)</translation>
    </message>
    <message>
        <source>Flowering (pollen haze)</source>
        <translation>Kvetení (prášení pylu)</translation>
    </message>
    <message>
        <source>Maturation</source>
        <translation>Zrání</translation>
    </message>
    <message>
        <source>Tillering (canopy expansion)</source>
        <translation>Odnožování (rozrůstání porostu)</translation>
    </message>
    <message>
        <source>Stem elongation (jointing)</source>
        <translation>Sloupkování (kolénka)</translation>
    </message>
    <message>
        <source>Heading (spike emergence)</source>
        <translation>Metání (vysunutí klasu)</translation>
    </message>
    <message>
        <source>Flowering (anthesis)</source>
        <translation>Kvetení (antéze)</translation>
    </message>
    <message>
        <source>Heading (head emergence)</source>
        <translation>Metání (vysunutí klasu)</translation>
    </message>
    <message>
        <source>Grain filling (green)</source>
        <translation>Plnění zrna (zelené)</translation>
    </message>
    <message>
        <source>Vineyards &amp; plantations</source>
        <translation>Vinice a plantáže</translation>
    </message>
    <message>
        <source>Christmas Trees</source>
        <translation>Vánoční stromky</translation>
    </message>
    <message>
        <source>Coffee</source>
        <translation>Káva</translation>
    </message>
    <message>
        <source>Grapes</source>
        <translation>Vinná réva</translation>
    </message>
    <message>
        <source>Oil Palms</source>
        <translation>Palma olejná</translation>
    </message>
    <message>
        <source>Seedling / establishment</source>
        <translation>Sazenice / ujímání</translation>
    </message>
    <message>
        <source>Freshly sheared (shaped)</source>
        <translation>Čerstvě stříhané (tvarované)</translation>
    </message>
    <message>
        <source>Market ready (harvest)</source>
        <translation>Připraveno k prodeji (sklizeň)</translation>
    </message>
    <message>
        <source>Stumps (post-harvest)</source>
        <translation>Pařezy (po sklizni)</translation>
    </message>
    <message>
        <source>Dormancy / dry season</source>
        <translation>Dormance / období sucha</translation>
    </message>
    <message>
        <source>Flowering (blossom)</source>
        <translation>Kvetení (květy)</translation>
    </message>
    <message>
        <source>Green cherry (fruit fill)</source>
        <translation>Zelená třešeň (plnění plodů)</translation>
    </message>
    <message>
        <source>Ripening (color change)</source>
        <translation>Zrání (změna barvy)</translation>
    </message>
    <message>
        <source>Harvest ready (cherry red)</source>
        <translation>Připraveno ke sklizni (červená třešeň)</translation>
    </message>
    <message>
        <source>Post-Harvest (strip picked)</source>
        <translation>Po sklizni (očesáno)</translation>
    </message>
    <message>
        <source>Dormancy (winter pruning)</source>
        <translation>Dormance (zimní řez)</translation>
    </message>
    <message>
        <source>Bud break / early shoot</source>
        <translation>Rašení / raný výhon</translation>
    </message>
    <message>
        <source>Canopy development (vegetative)</source>
        <translation>Vývoj listové stěny (vegetativní)</translation>
    </message>
    <message>
        <source>Harvest ready (sugar ripeness)</source>
        <translation>Připraveno ke sklizni (cukernatost)</translation>
    </message>
    <message>
        <source>Post-harvest (leaf fall)</source>
        <translation>Po sklizni (opad listů)</translation>
    </message>
    <message>
        <source>Immature (0-3 years)</source>
        <translation>Nezralé (0–3 roky)</translation>
    </message>
    <message>
        <source>Young mature (scouting)</source>
        <translation>Mladé plodící (průzkum)</translation>
    </message>
    <message>
        <source>Prime mature (peak yield)</source>
        <translation>Plná plodnost (vrchol výnosu)</translation>
    </message>
    <message>
        <source>Ripening (orange bunch)</source>
        <translation>Zrání (oranžové trsy)</translation>
    </message>
    <message>
        <source>Old stand (replanting due)</source>
        <translation>Stará výsadba (nutná obnova)</translation>
    </message>
    <message>
        <source>Dormancy / maintenance</source>
        <translation>Dormance / údržba</translation>
    </message>
    <message>
        <source>Bud break / flush</source>
        <translation>Rašení / přírůstek</translation>
    </message>
    <message>
        <source>Early vegetative</source>
        <translation>Raná vegetativní fáze</translation>
    </message>
    <message>
        <source>Mid vegetative</source>
        <translation>Střední vegetativní fáze</translation>
    </message>
    <message>
        <source>Pre-flowering</source>
        <translation>Před kvetením</translation>
    </message>
    <message>
        <source>Flowering</source>
        <translation>Kvetení</translation>
    </message>
    <message>
        <source>Fruit / boll / tuber set</source>
        <translation>Nasazení plodů / tobolek / hlíz</translation>
    </message>
    <message>
        <source>Bulking / fill</source>
        <translation>Přírůstek hmoty / plnění</translation>
    </message>
</context>
<context>
    <name>exportAnnotationsPdfPages</name>
    <message>
        <source>Point</source>
        <translation>Bod</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Body</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Čára</translation>
    </message>
</context>
<context>
    <name>exportHelpers</name>
    <message>
        <source>Export finished: the files are in %1</source>
        <translation>Export dokončen: soubory jsou v %1</translation>
    </message>
</context>
<context>
    <name>exportLayersPdf</name>
    <message>
        <source>Attachment to %1</source>
        <translation>Příloha k %1</translation>
    </message>
</context>
<context>
    <name>ImageLayerPdfPages</name>
    <message>
        <source>Orthomosaic</source>
        <translation>Ortomozaika</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Index</translation>
    </message>
    <message>
        <source>Surface model</source>
        <translation>Model povrchu</translation>
    </message>
    <message>
        <source>Layer details</source>
        <translation>Podrobnosti vrstvy</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Střed</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Pásma</translation>
    </message>
    <message>
        <source>Visualization</source>
        <translation>Zobrazení</translation>
    </message>
    <message>
        <source>Visualization settings</source>
        <translation>Nastavení zobrazení</translation>
    </message>
    <message>
        <source>Histogram equalization</source>
        <translation>Vyrovnání histogramu</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Zapnuto</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Vypnuto</translation>
    </message>
    <message>
        <source>Selected minimum value</source>
        <translation>Vybraná minimální hodnota</translation>
    </message>
    <message>
        <source>Selected maximum value</source>
        <translation>Vybraná maximální hodnota</translation>
    </message>
    <message>
        <source>Values out of range</source>
        <translation>Hodnoty mimo rozsah</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Plné</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Průhledné</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiky</translation>
    </message>
    <message>
        <source>Layer area</source>
        <translation>Plocha vrstvy</translation>
    </message>
    <message>
        <source>Height SD</source>
        <translation>SO výšky</translation>
    </message>
    <message>
        <source>Mean height (visible)</source>
        <translation>Průměrná výška (viditelná)</translation>
    </message>
    <message>
        <source>Height SD (visible)</source>
        <translation>SO výšky (viditelná)</translation>
    </message>
    <message>
        <source>Index SD</source>
        <translation>SO indexu</translation>
    </message>
    <message>
        <source>Mean index (visible)</source>
        <translation>Průměrný index (viditelný)</translation>
    </message>
    <message>
        <source>Index SD (visible)</source>
        <translation>SO indexu (viditelný)</translation>
    </message>
</context>
<context>
    <name>TOpsLayerPdfPages</name>
    <message>
        <source>Targeted operation and prescription</source>
        <translation>Cílený zásah a aplikační mapa</translation>
    </message>
    <message>
        <source>Prescription table</source>
        <translation>Tabulka aplikační mapy</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zóna</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Dávka</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Množství</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Odchylka</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Pokrytí</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Celkem:</translation>
    </message>
    <message>
        <source>Applied area</source>
        <translation>Ošetřená plocha</translation>
    </message>
    <message>
        <source>Mean rate (applied area)</source>
        <translation>Průměrná dávka (ošetřená plocha)</translation>
    </message>
</context>
<context>
    <name>exportUI::utils::ExportPathResolver</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Složka %1 neexistuje.</translation>
    </message>
    <message>
        <source>%1 is a folder: type a file name.</source>
        <translation>%1 je složka: zadejte název souboru.</translation>
    </message>
    <message>
        <source>A file name cannot start with a dot.</source>
        <translation>Název souboru nesmí začínat tečkou.</translation>
    </message>
    <message>
        <source>Type a name for the new folder.</source>
        <translation>Zadejte název nové složky.</translation>
    </message>
    <message>
        <source>A folder name cannot hold / or \ or be . or ..</source>
        <translation>Název složky nesmí obsahovat / ani \ ani být . nebo ..</translation>
    </message>
    <message>
        <source>%1 is a file.</source>
        <translation>%1 je soubor.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Složku %1 nelze vytvořit.</translation>
    </message>
</context>
<context>
    <name>exports::SnapshotLabelSizeModel</name>
    <message>
        <source>Small (%1 px high)</source>
        <translation>Malá (%1 px na výšku)</translation>
    </message>
    <message>
        <source>Large (%1 px high)</source>
        <translation>Velká (%1 px na výšku)</translation>
    </message>
    <message>
        <source>Very large (%1 px high)</source>
        <translation>Velmi velká (%1 px na výšku)</translation>
    </message>
</context>
<context>
    <name>fileService</name>
    <message>
        <source>Failed to delete file &apos;%1&apos;.</source>
        <translation>Soubor &apos;%1&apos; se nepodařilo smazat.</translation>
    </message>
    <message>
        <source>Failed to delete directory &apos;%1&apos;.</source>
        <translation>Adresář &apos;%1&apos; se nepodařilo smazat.</translation>
    </message>
    <message>
        <source>Failed to copy directory &apos;%1&apos;.</source>
        <translation>Adresář &apos;%1&apos; se nepodařilo zkopírovat.</translation>
    </message>
    <message>
        <source>Failed to copy file &apos;%1&apos;.</source>
        <translation>Soubor &apos;%1&apos; se nepodařilo zkopírovat.</translation>
    </message>
    <message>
        <source>Failed to copy as file &apos;%1&apos; already exists.</source>
        <translation>Kopírování se nezdařilo, protože soubor &apos;%1&apos; již existuje.</translation>
    </message>
    <message>
        <source>Failed to write file &apos;%1&apos;.</source>
        <translation>Soubor &apos;%1&apos; se nepodařilo zapsat.</translation>
    </message>
    <message>
        <source>Cannot open file &apos;%1&apos;.</source>
        <translation>Soubor &apos;%1&apos; nelze otevřít.</translation>
    </message>
    <message>
        <source>Failed to read file &apos;%1&apos;.</source>
        <translation>Soubor &apos;%1&apos; se nepodařilo přečíst.</translation>
    </message>
</context>
<context>
    <name>helpers</name>
    <message>
        <source>Surface model</source>
        <translation>Model povrchu</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importováno</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Zpracováno</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Žádné</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Neznámé</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>asi %1</translation>
    </message>
</context>
<context>
    <name>helpers::colormode</name>
    <message>
        <source>Grayscale</source>
        <translation>Stupně šedi</translation>
    </message>
    <message>
        <source>Red-Green</source>
        <translation>Červeno-zelená</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>Záře</translation>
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
        <translation>Informace nejsou k dispozici</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Doba trvání</translation>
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
        <translation>Vytvoření objednávky se nezdařilo.</translation>
    </message>
    <message>
        <source>Order is initiated.</source>
        <translation>Objednávka je zahájena.</translation>
    </message>
    <message>
        <source>Download to create layer &quot;%1&quot;.</source>
        <translation>Stáhněte pro vytvoření vrstvy „%1“.</translation>
    </message>
    <message>
        <source>Layer &quot;%1&quot; was created.</source>
        <translation>Vrstva „%1“ byla vytvořena.</translation>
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
        <translation>%1 NDVI: %2 Oblačnost: %3%</translation>
    </message>
</context>
<context>
    <name>myjohndeere::entities::UploadLayer</name>
    <message>
        <source>No layer selected</source>
        <translation>Není vybrána žádná vrstva</translation>
    </message>
    <message>
        <source>Uploaded from Tillora.</source>
        <translation>Nahráno z Tillora.</translation>
    </message>
</context>
<context>
    <name>myjohndeere::services::ItemUploadManager</name>
    <message>
        <source>Uploading…</source>
        <translation>Nahrávání…</translation>
    </message>
    <message>
        <source>Stop uploading</source>
        <translation>Zastavit nahrávání</translation>
    </message>
</context>
<context>
    <name>notificationWindowButtons</name>
    <message>
        <source>No</source>
        <translation>Ne</translation>
    </message>
    <message>
        <source>Yes to all</source>
        <translation>Ano všem</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Ano</translation>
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
        <translation>Mapa bez názvu %1</translation>
    </message>
    <message>
        <source>Unnamed project %1</source>
        <translation>Projekt bez názvu %1</translation>
    </message>
    <message>
        <source>Loading project…</source>
        <translation>Načítání projektu…</translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOBackend</name>
    <message>
        <source>Import errors</source>
        <translation>Chyby importu</translation>
    </message>
    <message>
        <source>The following projects encountered errors during import</source>
        <translation>U následujících projektů došlo při importu k chybám</translation>
    </message>
    <message>
        <source>The following project files encountered errors during import</source>
        <translation>U následujících souborů projektů došlo při importu k chybám</translation>
    </message>
    <message>
        <source>Stop exporting</source>
        <translation>Zastavit export</translation>
    </message>
    <message>
        <source>Stop importing</source>
        <translation>Zastavit import</translation>
    </message>
    <message>
        <source>Export finished</source>
        <translation>Export dokončen</translation>
    </message>
    <message>
        <source>Export errors</source>
        <translation>Chyby exportu</translation>
    </message>
    <message>
        <source>The following projects encountered errors during export</source>
        <translation>U následujících projektů došlo při exportu k chybám</translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOController</name>
    <message>
        <source>No projects selected</source>
        <translation>Nejsou vybrány žádné projekty</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n project(s) selected. Storage space required: ~%3</source>
        <translation>
            <numerusform>Vybráno %1 z %n projektu. Potřebné místo: ~%3</numerusform>
            <numerusform>Vybráno %1 z %n projektů. Potřebné místo: ~%3</numerusform>
            <numerusform>Vybráno %1 z %n projektů. Potřebné místo: ~%3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOControllerBase</name>
    <message>
        <source>Storage space available: %1</source>
        <translation>Dostupné místo: %1</translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOModel</name>
    <message>
        <source>Any</source>
        <translation>Libovolné</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nenastaveno</translation>
    </message>
</context>
<context>
    <name>style::annotation::Annotation</name>
    <message>
        <source>Yellow</source>
        <translation>Žlutá</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Modrá</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Tyrkysová</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Fialová</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Červená</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Oranžová</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Purpurová</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuchsiová</translation>
    </message>
    <message>
        <source>Neon green</source>
        <translation>Neonově zelená</translation>
    </message>
    <message>
        <source>Bright green</source>
        <translation>Jasně zelená</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::BasemapLayerController</name>
    <message>
        <source>No street basemap is configured</source>
        <translation>Není nakonfigurována uliční podkladová mapa</translation>
    </message>
    <message>
        <source>No satellite basemap is configured</source>
        <translation>Není nakonfigurována satelitní podkladová mapa</translation>
    </message>
    <message>
        <source>%1: set %2 under [Deployment] in the settings file, or a custom basemap under Settings, Basemap.</source>
        <translation>%1: nastavte %2 v části [Deployment] souboru nastavení nebo vlastní podkladovou mapu v Nastavení, Podkladová mapa.</translation>
    </message>
    <message>
        <source>The map shows no basemap to make a layer from: choose Satellite or Street under the map.</source>
        <translation>Mapa nezobrazuje žádnou podkladovou mapu, ze které by šlo vytvořit vrstvu: pod mapou zvolte Satelit nebo Ulice.</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelit</translation>
    </message>
    <message>
        <source>map</source>
        <translation>mapa</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Ulice</translation>
    </message>
    <message>
        <source>Basemap layer</source>
        <translation>Vrstva z podkladové mapy</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::DashboardController</name>
    <message>
        <source>All projects</source>
        <translation>Všechny projekty</translation>
    </message>
    <message>
        <source>Farms</source>
        <translation>Farmy</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Klienti</translation>
    </message>
    <message>
        <source>Organizations</source>
        <translation>Organizace</translation>
    </message>
    <message>
        <source>Crop types</source>
        <translation>Druhy plodin</translation>
    </message>
    <message>
        <source>Crop varieties</source>
        <translation>Odrůdy</translation>
    </message>
    <message>
        <source>Sort by modification date</source>
        <translation>Řadit podle data změny</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>Řadit podle názvu</translation>
    </message>
    <message>
        <source>(reversed)</source>
        <translation>(obráceně)</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::DataPurchaseController</name>
    <message>
        <source>Standard (%1)</source>
        <translation>Standardní (%1)</translation>
    </message>
    <message>
        <source>High resolution (%1)</source>
        <translation>Vysoké rozlišení (%1)</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::DuzuzUvoCropSelectionController</name>
    <message>
        <source>Select...</source>
        <translation>Vyberte…</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ExportTrimbleController</name>
    <message>
        <source>Point</source>
        <translation>Bod</translation>
    </message>
    <message>
        <source>Getting intersecting items…</source>
        <translation>Zjišťování protínajících se položek…</translation>
    </message>
    <message>
        <source>Prepare selected items…</source>
        <translation>Příprava vybraných položek…</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ImportImagesController</name>
    <message>
        <source>TIFF images</source>
        <translation>Snímky TIFF</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>Obrázky JPEG</translation>
    </message>
    <message>
        <source>TIFF and JPG images</source>
        <translation>Snímky TIFF a JPG</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>Snímek TIFF</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ProcessingOptionsController</name>
    <message>
        <source>about %1</source>
        <translation>asi %1</translation>
    </message>
    <message>
        <source>unlimited</source>
        <translation>neomezeně</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::SatelliteController</name>
    <message>
        <source>No cloud is configured, so satellite imagery cannot be searched or bought here: set AccountHost under [Deployment] in the settings file, then sign in.</source>
        <translation>Není nakonfigurován cloud, proto zde nelze vyhledávat ani kupovat satelitní snímky: nastavte AccountHost v části [Deployment] souboru nastavení a pak se přihlaste.</translation>
    </message>
    <message>
        <source>Compute convex hull and buffer…</source>
        <translation>Výpočet konvexní obálky a obalové zóny…</translation>
    </message>
    <message>
        <source>Compute convex hull…</source>
        <translation>Výpočet konvexní obálky…</translation>
    </message>
    <message>
        <source>Generate buffer…</source>
        <translation>Vytváření obalové zóny…</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ShareToCloudController</name>
    <message>
        <source>None</source>
        <translation>Žádné</translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one hole. Holes are currently not supported by KWARELcloud and will be removed during upload.</source>
        <translation>
            <numerusform>Vybraná anotace obsahuje alespoň jeden otvor. KWARELcloud zatím otvory nepodporuje a při nahrávání budou odstraněny.</numerusform>
            <numerusform>Vybrané anotace obsahují alespoň jeden otvor. KWARELcloud zatím otvory nepodporuje a při nahrávání budou odstraněny.</numerusform>
            <numerusform>Vybrané anotace obsahují alespoň jeden otvor. KWARELcloud zatím otvory nepodporuje a při nahrávání budou odstraněny.</numerusform>
        </translation>
    </message>
    <message>
        <source>At least one annotation was excluded because polygons with more than 1000 vertices are not yet supported by KWARELcloud.</source>
        <translation>Alespoň jedna anotace byla vynechána, protože KWARELcloud zatím nepodporuje polygony s více než 1000 vrcholy.</translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one MultiShape. MultiShape annotations are not yet supported by KWARELcloud and will be split into single shapes during upload.</source>
        <translation>
            <numerusform>Vybraná anotace obsahuje alespoň jeden MultiShape. KWARELcloud zatím anotace MultiShape nepodporuje a při nahrávání budou rozděleny na jednotlivé tvary.</numerusform>
            <numerusform>Vybrané anotace obsahují alespoň jeden MultiShape. KWARELcloud zatím anotace MultiShape nepodporuje a při nahrávání budou rozděleny na jednotlivé tvary.</numerusform>
            <numerusform>Vybrané anotace obsahují alespoň jeden MultiShape. KWARELcloud zatím anotace MultiShape nepodporuje a při nahrávání budou rozděleny na jednotlivé tvary.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one MultiShape with attachments. Attachments will only be applied to one of the resulting single shapes.</source>
        <translation>
            <numerusform>Vybraná anotace obsahuje alespoň jeden MultiShape s přílohami. Přílohy se přiřadí jen k jednomu z výsledných tvarů.</numerusform>
            <numerusform>Vybrané anotace obsahují alespoň jeden MultiShape s přílohami. Přílohy se přiřadí jen k jednomu z výsledných tvarů.</numerusform>
            <numerusform>Vybrané anotace obsahují alespoň jeden MultiShape s přílohami. Přílohy se přiřadí jen k jednomu z výsledných tvarů.</numerusform>
        </translation>
    </message>
    <message>
        <source>KWARELcloud does not support multiple image attachments per annotation. Only the first image will be uploaded for one or more annotations.</source>
        <translation>KWARELcloud nepodporuje více obrazových příloh u jedné anotace. U jedné nebo více anotací se nahraje jen první obrázek.</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::SnapshotController</name>
    <message>
        <source>about %1</source>
        <translation>asi %1</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::VadudOravurovOtherCropController</name>
    <message>
        <source>Sorry, currently the only supported crop types are:</source>
        <translation>Je nám líto, v současnosti jsou podporovány jen tyto plodiny:</translation>
    </message>
</context>
<context>
    <name>tops::entities::EAVisionGenerator</name>
    <message>
        <source>This export needs exactly one field boundary.</source>
        <translation>Tento export vyžaduje právě jednu hranici pozemku.</translation>
    </message>
</context>
<context>
    <name>tops::entities::IsoxmlGenerator</name>
    <message>
        <source>The prescription rate %1 cannot be written to ISO-XML.</source>
        <translation>Dávku %1 nelze zapsat do ISO-XML.</translation>
    </message>
    <message>
        <source>The operation has no field boundary to export.</source>
        <translation>Zásah nemá hranici pozemku k exportu.</translation>
    </message>
    <message>
        <source>The grid cannot be made with a cell size of %1 m.</source>
        <translation>Mřížku nelze vytvořit s velikostí buňky %1 m.</translation>
    </message>
    <message>
        <source>The grid of %1 m cells is too large for ISO-XML.</source>
        <translation>Mřížka s buňkami %1 m je pro ISO-XML příliš velká.</translation>
    </message>
</context>
<context>
    <name>tops::entities::TOpsExportBase</name>
    <message>
        <source>This export needs a field boundary.</source>
        <translation>Tento export vyžaduje hranici pozemku.</translation>
    </message>
</context>
<context>
    <name>tops::services::CreateOperationBackend</name>
    <message>
        <source>Creating operation…</source>
        <translation>Vytváření zásahu…</translation>
    </message>
    <message>
        <source>Creating operation layer…</source>
        <translation>Vytváření vrstvy zásahu…</translation>
    </message>
</context>
<context>
    <name>tops::services::TOpsExportService</name>
    <message>
        <source>The export could not create its temporary folder.</source>
        <translation>Export nemohl vytvořit svou dočasnou složku.</translation>
    </message>
    <message>
        <source>This export type is not available.</source>
        <translation>Tento typ exportu není k dispozici.</translation>
    </message>
</context>
<context>
    <name>tops::helpers</name>
    <message>
        <source>Gallons</source>
        <translation>Galony</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>Litry</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Libry</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilogramy</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Semena</translation>
    </message>
    <message>
        <source>gal</source>
        <translation>gal</translation>
    </message>
    <message>
        <source>L</source>
        <translation>l</translation>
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
        <translation>semen</translation>
    </message>
</context>
<context>
    <name>vadud_oravurov::services::VadudOravurovService</name>
    <message>
        <source>Getting supported crops…</source>
        <translation>Načítání podporovaných plodin…</translation>
    </message>
    <message>
        <source>Generating report…</source>
        <translation>Vytváření zprávy…</translation>
    </message>
</context>
</TS>
