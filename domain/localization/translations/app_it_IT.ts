<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="it_IT">
<context>
    <name>AbstractAnnotationsPdfPages</name>
    <message>
        <source>Height</source>
        <translation>Altezza</translation>
    </message>
    <message>
        <source>Mean height (visible)</source>
        <translation>Altezza media (visibile)</translation>
    </message>
    <message>
        <source>Index value</source>
        <translation>Valore dell&apos;indice</translation>
    </message>
    <message>
        <source>Mean index (visible)</source>
        <translation>Indice medio (visibile)</translation>
    </message>
</context>
<context>
    <name>AbstractPdfReportGenerator</name>
    <message>
        <source>Generated in %1 %2 on %3, %4</source>
        <translation>Generato con %1 %2 il %3, %4</translation>
    </message>
</context>
<context>
    <name>AcknowledgementsPage</name>
    <message>
        <source>Acknowledgements</source>
        <translation>Riconoscimenti</translation>
    </message>
    <message>
        <source>Third party licenses</source>
        <translation>Licenze di terze parti</translation>
    </message>
    <message>
        <source>%1 is based on proprietary technology developed by %2. However it also relies on open-source and free software that are acknowledged below:</source>
        <translation>%1 si basa su una tecnologia proprietaria sviluppata da %2. Utilizza tuttavia anche software libero e open source, riconosciuto di seguito:</translation>
    </message>
</context>
<context>
    <name>AnnotationBackend</name>
    <message>
        <source>Point</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>Aree</translation>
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
        <translation>Annotazioni</translation>
    </message>
    <message>
        <source>All area annotations</source>
        <translation>Tutte le annotazioni di area</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Position, length, area or count</source>
        <translation>Posizione, lunghezza, area o conteggio</translation>
    </message>
    <message>
        <source>Attachm.</source>
        <translation>Allegati</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Area annotations</source>
        <translation>Annotazioni di area</translation>
    </message>
    <message numerus="yes">
        <source>with %n annotation(s)</source>
        <translation>
            <numerusform>con %n annotazione</numerusform>
            <numerusform>con %n annotazioni</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AnnotationsSelection</name>
    <message>
        <source>Choose the annotations that will pre-fill your grid with a single prescription rate</source>
        <translation>Scegli le annotazioni che precompileranno la griglia con un&apos;unica dose di prescrizione</translation>
    </message>
    <message>
        <source>Origin for annotations</source>
        <translation>Origine delle annotazioni</translation>
    </message>
    <message>
        <source>Select annotations</source>
        <translation>Seleziona annotazioni</translation>
    </message>
    <message>
        <source>No annotations on this layer</source>
        <translation>Nessuna annotazione su questo livello</translation>
    </message>
</context>
<context>
    <name>ApplicationSettingsService</name>
    <message>
        <source>Migrating…</source>
        <translation>Migrazione…</translation>
    </message>
</context>
<context>
    <name>AttachmentModel</name>
    <message>
        <source>Attachment %1</source>
        <translation>Allegato %1</translation>
    </message>
</context>
<context>
    <name>AttachmentsViewer</name>
    <message>
        <source>This photo cannot be shown.</source>
        <translation>Impossibile mostrare questa foto.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 di %2</translation>
    </message>
</context>
<context>
    <name>BaseLayerHandler</name>
    <message>
        <source>Changing Base Layer…</source>
        <translation>Modifica del livello di base…</translation>
    </message>
</context>
<context>
    <name>BaseLayerListModel</name>
    <message>
        <source>No base layer</source>
        <translation>Nessun livello di base</translation>
    </message>
    <message>
        <source>Current base layer</source>
        <translation>Livello di base attuale</translation>
    </message>
</context>
<context>
    <name>BaseLayerSelection</name>
    <message>
        <source>Base layer</source>
        <translation>Livello di base</translation>
    </message>
    <message>
        <source>Base layer not in project. Changing the base layer back will not be possible.</source>
        <translation>Il livello di base non è nel progetto. Non sarà possibile tornare a questo livello di base.</translation>
    </message>
</context>
<context>
    <name>BasemapPage</name>
    <message>
        <source>Basemap</source>
        <translation>Mappa di base</translation>
    </message>
    <message>
        <source>Standard basemap</source>
        <translation>Mappa di base standard</translation>
    </message>
    <message>
        <source>Your custom basemap</source>
        <translation>La tua mappa di base personalizzata</translation>
    </message>
    <message>
        <source>e.g.</source>
        <translation>ad es.</translation>
    </message>
    <message>
        <source>Please ensure that you have purchased or otherwise acquired the necessary rights to use the selected custom basemap layer content.</source>
        <translation>Assicurati di aver acquistato o comunque ottenuto i diritti necessari per usare i contenuti della mappa di base personalizzata selezionata.</translation>
    </message>
    <message>
        <source>No standard basemap is configured for this installation (SatelliteTileUrl or StreetTileUrl under [Deployment] in the settings file): the map shows your custom basemap, or none.</source>
        <translation>Per questa installazione non è configurata alcuna mappa di base standard (SatelliteTileUrl o StreetTileUrl in [Deployment] nel file delle impostazioni): la mappa mostra la tua mappa di base personalizzata, oppure nessuna.</translation>
    </message>
</context>
<context>
    <name>BottomPanelLeftTools</name>
    <message>
        <source>Select existing boundary</source>
        <translation>Seleziona un confine esistente</translation>
    </message>
    <message>
        <source>No boundaries available</source>
        <translation>Nessun confine disponibile</translation>
    </message>
    <message>
        <source>Import shape</source>
        <translation>Importa forma</translation>
    </message>
    <message>
        <source>Select satellite imagery</source>
        <translation>Seleziona immagini satellitari</translation>
    </message>
    <message>
        <source>Buffer to %1</source>
        <translation>Buffer a %1</translation>
    </message>
</context>
<context>
    <name>BoundariesMapOverlay</name>
    <message>
        <source>Use to trim</source>
        <translation>Usa per ritagliare</translation>
    </message>
</context>
<context>
    <name>BoundariesSelection</name>
    <message>
        <source>Select at least one boundary to define the area where cells will be created</source>
        <translation>Seleziona almeno un confine per definire l&apos;area in cui verranno create le celle</translation>
    </message>
    <message>
        <source>Field boundaries</source>
        <translation>Confini degli appezzamenti</translation>
    </message>
    <message>
        <source>None. Draw or import a field boundary first: the cells are created inside it.</source>
        <translation>Nessuno. Disegna o importa prima un confine di appezzamento: le celle vengono create al suo interno.</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Ostacoli</translation>
    </message>
    <message>
        <source>The selected boundaries are not overlapping the layer.</source>
        <translation>I confini selezionati non si sovrappongono al livello.</translation>
    </message>
</context>
<context>
    <name>BoundariesSettings</name>
    <message>
        <source>Trim</source>
        <translation>Ritaglia</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Convert to obstacle (makes copy)</source>
        <translation>Converti in ostacolo (crea una copia)</translation>
    </message>
    <message>
        <source>Convert to boundary (makes copy)</source>
        <translation>Converti in confine (crea una copia)</translation>
    </message>
    <message>
        <source>Convert to annotation (makes copy)</source>
        <translation>Converti in annotazione (crea una copia)</translation>
    </message>
    <message>
        <source>Duplicate all</source>
        <translation>Duplica tutti</translation>
    </message>
    <message>
        <source>Convert all to obstacles (makes copies)</source>
        <translation>Converti tutti in ostacoli (crea copie)</translation>
    </message>
    <message>
        <source>Convert all to annotations (makes copies)</source>
        <translation>Converti tutti in annotazioni (crea copie)</translation>
    </message>
    <message>
        <source>Convert all to boundaries (makes copies)</source>
        <translation>Converti tutti in confini (crea copie)</translation>
    </message>
</context>
<context>
    <name>BuyMoreButton</name>
    <message>
        <source>Buy more</source>
        <translation>Acquista altro</translation>
    </message>
</context>
<context>
    <name>CameraParametersPage</name>
    <message>
        <source>Camera parameters file</source>
        <translation>File dei parametri della fotocamera</translation>
    </message>
    <message>
        <source>Specify a file containing camera parameters to be used during processing.

Please refer to the Knowledge Base for the format of the file.</source>
        <translation>Indica un file con i parametri della fotocamera da usare durante l&apos;elaborazione.

Il formato del file è descritto nella knowledge base.</translation>
    </message>
    <message>
        <source>Currently linked file</source>
        <translation>File collegato attualmente</translation>
    </message>
    <message>
        <source>No file specified.</source>
        <translation>Nessun file indicato.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Select file</source>
        <translation>Seleziona file</translation>
    </message>
    <message>
        <source>XML files</source>
        <translation>File XML</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tutti i file</translation>
    </message>
</context>
<context>
    <name>CaptureEventCircleRenderBackend</name>
    <message>
        <source>Invalid altitude</source>
        <translation>Quota non valida</translation>
    </message>
    <message>
        <source>Invalid location</source>
        <translation>Posizione non valida</translation>
    </message>
</context>
<context>
    <name>CheckList</name>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>Compare</source>
        <translation>Confronta</translation>
    </message>
    <message>
        <source>Left map: %1</source>
        <translation>Mappa sinistra: %1</translation>
    </message>
    <message>
        <source>Right map: %1</source>
        <translation>Mappa destra: %1</translation>
    </message>
</context>
<context>
    <name>CopyToLayersDialog</name>
    <message>
        <source>Copy to layers</source>
        <translation>Copia nei livelli</translation>
    </message>
    <message>
        <source>Select the layers to copy to</source>
        <translation>Seleziona i livelli di destinazione</translation>
    </message>
    <message>
        <source>There is no other image layer to copy to.</source>
        <translation>Non c&apos;è un altro livello immagine in cui copiare.</translation>
    </message>
</context>
<context>
    <name>CreateOperationLayer</name>
    <message>
        <source>Open a project with an image layer to create an operation layer.</source>
        <translation>Apri un progetto con un livello immagine per creare un livello di intervento.</translation>
    </message>
    <message>
        <source>Create operation layer</source>
        <translation>Crea livello di intervento</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Help</source>
        <translation>Guida</translation>
    </message>
    <message>
        <source>Help and Resources</source>
        <translation>Guida e risorse</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>Change organization</source>
        <translation>Cambia organizzazione</translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation>Senza gruppo</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Progetti</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Risorse</translation>
    </message>
    <message>
        <source>Storage folder</source>
        <translation>Cartella di archiviazione</translation>
    </message>
</context>
<context>
    <name>DashboardSection</name>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
</context>
<context>
    <name>DataPurchaseDialog</name>
    <message>
        <source>Purchase satellite data</source>
        <translation>Acquista dati satellitari</translation>
    </message>
    <message numerus="yes">
        <source>%n multispectral layer(s)</source>
        <translation>
            <numerusform>%n livello multispettrale</numerusform>
            <numerusform>%n livelli multispettrali</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n NDVI layer(s)</source>
        <translation>
            <numerusform>%n livello NDVI</numerusform>
            <numerusform>%n livelli NDVI</numerusform>
        </translation>
    </message>
    <message>
        <source>Boundary area: %1 (buffered to %2)</source>
        <translation>Area del confine: %1 (con buffer a %2)</translation>
    </message>
    <message>
        <source>Boundary area: %1</source>
        <translation>Area del confine: %1</translation>
    </message>
    <message>
        <source>Total charged area: %1</source>
        <translation>Area totale addebitata: %1</translation>
    </message>
    <message>
        <source>Your balance</source>
        <translation>Il tuo saldo</translation>
    </message>
    <message>
        <source>New balance</source>
        <translation>Nuovo saldo</translation>
    </message>
    <message>
        <source>Not enough credits. Buy more to create layers.</source>
        <translation>Crediti insufficienti. Acquistane altri per creare livelli.</translation>
    </message>
    <message numerus="yes">
        <source>We will notify you by mail once your layer(s) is/are ready for download into Tillora.</source>
        <translation>
            <numerusform>Ti avviseremo via e-mail quando il livello sarà pronto per il download in Tillora.</numerusform>
            <numerusform>Ti avviseremo via e-mail quando i livelli saranno pronti per il download in Tillora.</numerusform>
        </translation>
    </message>
    <message>
        <source>Purchase and create layers</source>
        <translation>Acquista e crea livelli</translation>
    </message>
</context>
<context>
    <name>DisclaimerDialog</name>
    <message>
        <source>Check the prescription before you apply it</source>
        <translation>Controlla la prescrizione prima di applicarla</translation>
    </message>
    <message>
        <source>The exported file is made from the imagery and the rates you chose. It is a suggestion, not a guarantee: check the zones, the rates and the field boundary, and the settings of the machine or drone that applies it. You are responsible for how the prescription is applied.</source>
        <translation>Il file esportato è ricavato dalle immagini e dalle dosi che hai scelto. È un suggerimento, non una garanzia: controlla le zone, le dosi e il confine dell&apos;appezzamento, oltre alle impostazioni della macchina o del drone che la applica. Sei responsabile del modo in cui la prescrizione viene applicata.</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>Ulteriori informazioni</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>Ho capito</translation>
    </message>
</context>
<context>
    <name>DuzuzUvoConsentDialog</name>
    <message>
        <source>Learn from my data</source>
        <translation>Impara dai miei dati</translation>
    </message>
    <message>
        <source>This option will send data from the areas around marked examples to a private %1 server so that we can improve this and other tools for you and other users. We will send the following information:</source>
        <translation>Questa opzione invierà i dati delle aree intorno agli esempi contrassegnati a un server privato %1, così da poter migliorare questo e altri strumenti per te e per gli altri utenti. Invieremo le seguenti informazioni:</translation>
    </message>
    <message>
        <source>Geolocated image data</source>
        <translation>Dati immagine georeferenziati</translation>
    </message>
    <message>
        <source>Geolocation and size of marked examples</source>
        <translation>Geolocalizzazione e dimensione degli esempi contrassegnati</translation>
    </message>
    <message>
        <source>Marked as count or ignore</source>
        <translation>Contrassegnato come da contare o da ignorare</translation>
    </message>
    <message>
        <source>Name of the layer</source>
        <translation>Nome del livello</translation>
    </message>
    <message>
        <source>Size of the layer (area)</source>
        <translation>Dimensione del livello (area)</translation>
    </message>
    <message>
        <source>Acquisition time of the layer (original image capture time)</source>
        <translation>Ora di acquisizione del livello (ora di scatto originale)</translation>
    </message>
    <message>
        <source>Crop type, crop, growth stage, and text entered for &quot;notes&quot;</source>
        <translation>Tipo di coltura, coltura, stadio fenologico e testo inserito in &quot;note&quot;</translation>
    </message>
    <message>
        <source>Name of the created result</source>
        <translation>Nome del risultato creato</translation>
    </message>
    <message>
        <source>Name of the project</source>
        <translation>Nome del progetto</translation>
    </message>
    <message>
        <source>%1 user account number</source>
        <translation>Numero dell&apos;account utente %1</translation>
    </message>
</context>
<context>
    <name>EditableGeometryButtons</name>
    <message>
        <source>Accept</source>
        <extracomment>Tooltip text for a button that will accept the changes to an annotation (verb)</extracomment>
        <translation>Accetta</translation>
    </message>
</context>
<context>
    <name>EditableGeometryEditingTools</name>
    <message>
        <source>Add hole</source>
        <extracomment>Tooltip for a button that allows adding a hole to a sub-polygon of an area annotation</extracomment>
        <translation>Aggiungi foro</translation>
    </message>
    <message>
        <source>Add sub-polygon</source>
        <extracomment>Tooltip for a button that allows adding a sub-polygon to an area annotation</extracomment>
        <translation>Aggiungi sottopoligono</translation>
    </message>
    <message>
        <source>Show measurements</source>
        <extracomment>Tooltip for a button that allows showing measurements of an geometry item</extracomment>
        <translation>Mostra misure</translation>
    </message>
    <message>
        <source>Delete selected item</source>
        <extracomment>Tooltip for a button that allows the deletion of a sub-polygon of an area annotation</extracomment>
        <translation>Elimina l&apos;elemento selezionato</translation>
    </message>
</context>
<context>
    <name>EmptyPage</name>
    <message>
        <source>This tool is not available in this build.</source>
        <translation>Questo strumento non è disponibile in questa versione.</translation>
    </message>
</context>
<context>
    <name>ExclusionStep</name>
    <message>
        <source>Limit which cells will be used in the zonation. This can be used to target only weed nest from a certain size upwards for spot spraying applications.</source>
        <translation>Limita le celle usate nella zonazione. Serve a colpire solo i focolai di infestanti oltre una certa dimensione nei trattamenti localizzati.</translation>
    </message>
    <message>
        <source>Minimum visible pixels per cell</source>
        <translation>Minimo di pixel visibili per cella</translation>
    </message>
    <message>
        <source>No exclusion</source>
        <translation>Nessuna esclusione</translation>
    </message>
    <message>
        <source>Full exclusion</source>
        <translation>Esclusione totale</translation>
    </message>
</context>
<context>
    <name>ExportAnnotationsOptions</name>
    <message>
        <source>Export annotations</source>
        <translation>Esporta annotazioni</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Annotazioni</translation>
    </message>
    <message>
        <source>This layer has no annotations.</source>
        <translation>Questo livello non ha annotazioni.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
</context>
<context>
    <name>ExportBoundariesOptions</name>
    <message>
        <source>Export boundaries</source>
        <translation>Esporta confini</translation>
    </message>
    <message>
        <source>No boundaries yet.</source>
        <translation>Ancora nessun confine.</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Ostacoli</translation>
    </message>
    <message>
        <source>No obstacles yet.</source>
        <translation>Ancora nessun ostacolo.</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Attributi</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normale</translation>
    </message>
    <message>
        <source>MyJohnDeere compatible</source>
        <translation>Compatibile con MyJohnDeere</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
</context>
<context>
    <name>ExportCheckList</name>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Deseleziona tutto</translation>
    </message>
</context>
<context>
    <name>ExportCsvOptions</name>
    <message>
        <source>Export statistics</source>
        <translation>Esporta statistiche</translation>
    </message>
    <message>
        <source>Select layers</source>
        <translation>Seleziona livelli</translation>
    </message>
    <message>
        <source>Statistics can be exported for surface models and index layers; this project has none.</source>
        <translation>Le statistiche si possono esportare per modelli di superficie e livelli di indice; questo progetto non ne ha.</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Separatore decimale</translation>
    </message>
    <message>
        <source>Point (1.5)</source>
        <translation>Punto (1.5)</translation>
    </message>
    <message>
        <source>Comma (1,5)</source>
        <translation>Virgola (1,5)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
</context>
<context>
    <name>ExportFileDialog</name>
    <message>
        <source>Export as</source>
        <translation>Esporta come</translation>
    </message>
</context>
<context>
    <name>ExportFolderDialog</name>
    <message>
        <source>Select a destination folder</source>
        <translation>Seleziona una cartella di destinazione</translation>
    </message>
</context>
<context>
    <name>ExportFormatChoice</name>
    <message>
        <source>File format</source>
        <translation>Formato file</translation>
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
        <translation>File KML</translation>
    </message>
    <message>
        <source>Shapefiles</source>
        <translation>Shapefile</translation>
    </message>
    <message>
        <source>GeoJSON files</source>
        <translation>File GeoJSON</translation>
    </message>
    <message>
        <source>Export as</source>
        <translation>Esporta come</translation>
    </message>
</context>
<context>
    <name>ExportLayersOptions</name>
    <message>
        <source>Export layers</source>
        <translation>Esporta livelli</translation>
    </message>
    <message>
        <source>Select layers to export</source>
        <translation>Seleziona i livelli da esportare</translation>
    </message>
    <message>
        <source>This project has no image layers.</source>
        <translation>Questo progetto non ha livelli immagine.</translation>
    </message>
</context>
<context>
    <name>ExportLayersSettingsDialog</name>
    <message>
        <source>Export settings</source>
        <translation>Impostazioni di esportazione</translation>
    </message>
    <message>
        <source>Export type</source>
        <translation>Tipo di esportazione</translation>
    </message>
    <message>
        <source>(displayed RGB data with JPEG-compression)</source>
        <translation>(dati RGB visualizzati con compressione JPEG)</translation>
    </message>
    <message>
        <source>(all color bands, lossless compression)</source>
        <translation>(tutte le bande di colore, compressione senza perdita)</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Entrambi</translation>
    </message>
    <message>
        <source>Overviews (image pyramids)</source>
        <translation>Panoramiche (piramidi di immagini)</translation>
    </message>
    <message>
        <source>Overviews provide a more responsive viewing experience in applications that support them, but require extra disk space.</source>
        <translation>Le panoramiche rendono la visualizzazione più fluida nelle applicazioni che le supportano, ma richiedono spazio su disco aggiuntivo.</translation>
    </message>
    <message>
        <source>No overviews</source>
        <translation>Nessuna panoramica</translation>
    </message>
    <message>
        <source>Embedded overviews</source>
        <translation>Panoramiche incorporate</translation>
    </message>
    <message>
        <source>Image scale</source>
        <translation>Scala dell&apos;immagine</translation>
    </message>
    <message>
        <source>Total export size (approx.):</source>
        <translation>Dimensione totale dell&apos;esportazione (circa):</translation>
    </message>
    <message>
        <source>Calculating…</source>
        <translation>Calcolo…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
</context>
<context>
    <name>ExportMenu</name>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Livelli</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Annotazioni</translation>
    </message>
    <message>
        <source>Targeted operations</source>
        <translation>Interventi mirati</translation>
    </message>
    <message>
        <source>Statistics (CSV)</source>
        <translation>Statistiche (CSV)</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>PDF report</source>
        <translation>Report PDF</translation>
    </message>
    <message>
        <source>Water management</source>
        <translation>Gestione dell&apos;acqua</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Progetto</translation>
    </message>
    <message>
        <source>Log files</source>
        <translation>File di log</translation>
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
        <translation>Missione di confine XAG</translation>
    </message>
    <message>
        <source>XAG VRA mission</source>
        <translation>Missione VRA XAG</translation>
    </message>
    <message>
        <source>DJI Agras (T-series)</source>
        <translation>DJI Agras (serie T)</translation>
    </message>
    <message>
        <source>DJI Agras boundary mission</source>
        <translation>Missione di confine DJI Agras</translation>
    </message>
    <message>
        <source>DJI Agras VRA mission</source>
        <translation>Missione VRA DJI Agras</translation>
    </message>
    <message>
        <source>TopXGun</source>
        <translation>TopXGun</translation>
    </message>
    <message>
        <source>TopXGun boundary mission</source>
        <translation>Missione di confine TopXGun</translation>
    </message>
    <message>
        <source>TopXGun VRA mission</source>
        <translation>Missione VRA TopXGun</translation>
    </message>
    <message>
        <source>Talos drones</source>
        <translation>Droni Talos</translation>
    </message>
    <message>
        <source>Talos boundary mission</source>
        <translation>Missione di confine Talos</translation>
    </message>
    <message>
        <source>Talos VRA mission</source>
        <translation>Missione VRA Talos</translation>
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
        <translation>Missione di confine AgroSol GCS</translation>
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
        <translation>Missione di confine EAVision</translation>
    </message>
    <message>
        <source>EAVision VRA mission</source>
        <translation>Missione VRA EAVision</translation>
    </message>
    <message>
        <source>ABZ Innovation (L &amp; S series)</source>
        <translation>ABZ Innovation (serie L e S)</translation>
    </message>
    <message>
        <source>John Deere</source>
        <translation>John Deere</translation>
    </message>
    <message>
        <source>Generic tractor/sprayer</source>
        <translation>Trattore/irroratrice generica</translation>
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
        <translation>Esporta interventi</translation>
    </message>
    <message>
        <source>Operation layer</source>
        <translation>Livello di intervento</translation>
    </message>
    <message>
        <source>This project has no operation layers: create one in the operations tool first.</source>
        <translation>Questo progetto non ha livelli di intervento: creane prima uno con lo strumento interventi.</translation>
    </message>
    <message>
        <source>Export for</source>
        <translation>Esporta per</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Formato file</translation>
    </message>
    <message>
        <source>Shapefile export can not be used with this distribution of rates</source>
        <translation>L&apos;esportazione in Shapefile non può essere usata con questa distribuzione delle dosi</translation>
    </message>
    <message>
        <source>There are no rates assigned to any cell</source>
        <translation>Nessuna cella ha una dose assegnata</translation>
    </message>
    <message>
        <source>This export format cannot export this many cells with a rate assigned. Please create an operation with a larger cell size.</source>
        <translation>Questo formato di esportazione non può esportare così tante celle con dose assegnata. Crea un intervento con celle più grandi.</translation>
    </message>
    <message>
        <source>This export format supports a maximum of 3 rates.</source>
        <translation>Questo formato di esportazione supporta al massimo 3 dosi.</translation>
    </message>
    <message>
        <source>This export format supports only the following rate units: %1 and %2.</source>
        <translation>Questo formato di esportazione supporta solo le seguenti unità di dose: %1 e %2.</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>volume</translation>
    </message>
    <message>
        <source>weight</source>
        <translation>peso</translation>
    </message>
    <message>
        <source>This export format only supports areas up to %1. The current area is %2.</source>
        <translation>Questo formato di esportazione supporta solo aree fino a %1. L&apos;area attuale è %2.</translation>
    </message>
    <message>
        <source>Invalid characters in operation name, %1 not permitted. Please rename and try again.</source>
        <translation>Caratteri non validi nel nome dell&apos;intervento, %1 non consentito. Rinomina e riprova.</translation>
    </message>
    <message>
        <source>This export format supports only one rate.</source>
        <translation>Questo formato di esportazione supporta una sola dose.</translation>
    </message>
    <message>
        <source>%1 missions do not support multiple boundaries or MultiPolygon boundaries.</source>
        <translation>Le missioni %1 non supportano più confini né confini MultiPolygon.</translation>
    </message>
    <message>
        <source>This export format cannot export cells smaller than %1. Please create an operation with a larger cell size.</source>
        <translation>Questo formato di esportazione non può esportare celle più piccole di %1. Crea un intervento con celle più grandi.</translation>
    </message>
    <message>
        <source>This export format cannot export cells larger than %1. Please create an operation with a smaller cell size.</source>
        <translation>Questo formato di esportazione non può esportare celle più grandi di %1. Crea un intervento con celle più piccole.</translation>
    </message>
    <message>
        <source>Add a zero-rate zone</source>
        <translation>Aggiungi una zona a dose zero</translation>
    </message>
    <message>
        <source>Holes as obstacles</source>
        <translation>Fori come ostacoli</translation>
    </message>
    <message>
        <source>Holes as no-spray areas</source>
        <translation>Fori come aree non trattate</translation>
    </message>
    <message>
        <source>Cell size (m)</source>
        <translation>Dimensione cella (m)</translation>
    </message>
    <message>
        <source>Flight height</source>
        <translation>Altezza di volo</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Spray width</source>
        <translation>Larghezza di irrorazione</translation>
    </message>
    <message>
        <source>The mission flies at this height and sprays lanes of this width.</source>
        <translation>La missione vola a questa altezza e irrora passate di questa larghezza.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
</context>
<context>
    <name>ExportPathDialog</name>
    <message>
        <source>New folder</source>
        <translation>Nuova cartella</translation>
    </message>
    <message>
        <source>New folder name</source>
        <translation>Nome della nuova cartella</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crea</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome file</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>File di tipo</translation>
    </message>
    <message>
        <source>1 file chosen</source>
        <translation>1 file scelto</translation>
    </message>
    <message>
        <source>%1 files chosen</source>
        <translation>%1 file scelti</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Apri</translation>
    </message>
</context>
<context>
    <name>ExportPdfOptions</name>
    <message>
        <source>Export PDF report</source>
        <translation>Esporta report PDF</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titolo</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Select layers</source>
        <translation>Seleziona livelli</translation>
    </message>
    <message>
        <source>This project has no layers to put in a report.</source>
        <translation>Questo progetto non ha livelli da inserire in un report.</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Annotazioni</translation>
    </message>
    <message>
        <source>Include field report</source>
        <translation>Includi report dell&apos;appezzamento</translation>
    </message>
    <message>
        <source>Include basemap</source>
        <translation>Includi mappa di base</translation>
    </message>
    <message>
        <source>Use my own contact details</source>
        <translation>Usa i miei dati di contatto</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Formato carta</translation>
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
        <translation>Esporta</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>File PDF</translation>
    </message>
</context>
<context>
    <name>ExportSnapshotOptions</name>
    <message>
        <source>Export snapshot</source>
        <translation>Esporta istantanea</translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation>Immagini PNG</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>Immagini JPEG</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Istantanea</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>Vista attuale</translation>
    </message>
    <message>
        <source>Full map</source>
        <translation>Mappa intera</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualità</translation>
    </message>
    <message>
        <source>GSD:</source>
        <translation>GSD:</translation>
    </message>
    <message>
        <source>Dimensions:</source>
        <translation>Dimensioni:</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>Dimensione file:</translation>
    </message>
    <message>
        <source>Label size</source>
        <translation>Dimensione etichette</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Include basemap</source>
        <translation>Includi mappa di base</translation>
    </message>
    <message>
        <source>Include boundaries</source>
        <translation>Includi confini</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
</context>
<context>
    <name>ExportTrimbleOptions</name>
    <message>
        <source>Export Trimble multi-plane</source>
        <translation>Esporta Trimble multi-plane</translation>
    </message>
    <message>
        <source>Select surface model</source>
        <translation>Seleziona modello di superficie</translation>
    </message>
    <message>
        <source>This project has no surface model.</source>
        <translation>Questo progetto non ha un modello di superficie.</translation>
    </message>
    <message>
        <source>Select field boundary</source>
        <translation>Seleziona confine dell&apos;appezzamento</translation>
    </message>
    <message>
        <source>No field boundary lies on this surface model.</source>
        <translation>Nessun confine di appezzamento si trova su questo modello di superficie.</translation>
    </message>
    <message>
        <source>Select master benchmark point</source>
        <translation>Seleziona il caposaldo principale</translation>
    </message>
    <message>
        <source>No master benchmark points yet</source>
        <translation>Ancora nessun caposaldo principale</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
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
        <translation>Esporta punti XYZ</translation>
    </message>
    <message>
        <source>Surface model</source>
        <translation>Modello di superficie</translation>
    </message>
    <message>
        <source>This project has no surface model.</source>
        <translation>Questo progetto non ha un modello di superficie.</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Coordinate</translation>
    </message>
    <message>
        <source>Projected (metres)</source>
        <translation>Proiettate (metri)</translation>
    </message>
    <message>
        <source>Geographic (latitude, longitude)</source>
        <translation>Geografiche (latitudine, longitudine)</translation>
    </message>
    <message>
        <source>Grid resolution</source>
        <translation>Risoluzione della griglia</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Punti:</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>Dimensione file:</translation>
    </message>
    <message>
        <source>Coordinate system:</source>
        <translation>Sistema di coordinate:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
</context>
<context>
    <name>FieldInsightsButtons</name>
    <message>
        <source>Generate Vadud Oravurov</source>
        <translation>Genera Vadud Oravurov</translation>
    </message>
    <message>
        <source>You are offline</source>
        <translation>Sei offline</translation>
    </message>
    <message>
        <source>You are offline. Field insights are made by the cloud service: connect to the internet to generate them.</source>
        <translation>Sei offline. Le analisi degli appezzamenti sono prodotte dal servizio cloud: connettiti a Internet per generarle.</translation>
    </message>
    <message>
        <source>Show Vadud Oravurov</source>
        <translation>Mostra Vadud Oravurov</translation>
    </message>
    <message>
        <source>Delete Vadud Oravurov</source>
        <translation>Elimina Vadud Oravurov</translation>
    </message>
    <message>
        <source>No cloud service is configured</source>
        <translation>Nessun servizio cloud configurato</translation>
    </message>
    <message>
        <source>Field insights are made by a cloud service, and none is configured for this installation (AccountHost under [Deployment] in the settings file).</source>
        <translation>Le analisi del campo sono prodotte da un servizio cloud, e per questa installazione non ne è configurato nessuno (AccountHost in [Deployment] nel file delle impostazioni).</translation>
    </message>
</context>
<context>
    <name>FilterRow</name>
    <message>
        <source>Filter by</source>
        <translation>Filtra per</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
</context>
<context>
    <name>GridSetup</name>
    <message>
        <source>Define the grid that will determine the granularity of the operation layer</source>
        <translation>Definisci la griglia che determinerà il dettaglio del livello di intervento</translation>
    </message>
    <message>
        <source>Show annotations</source>
        <translation>Mostra annotazioni</translation>
    </message>
    <message>
        <source>Show boundaries</source>
        <translation>Mostra confini</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Dimensione cella</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotazione</translation>
    </message>
    <message>
        <source>Horizontal offset</source>
        <translation>Scostamento orizzontale</translation>
    </message>
    <message>
        <source>Vertical offset</source>
        <translation>Scostamento verticale</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
</context>
<context>
    <name>GroupPickList</name>
    <message>
        <source>Farms</source>
        <translation>Aziende</translation>
    </message>
    <message>
        <source>Unnamed farm</source>
        <translation>Azienda senza nome</translation>
    </message>
    <message>
        <source>New farm</source>
        <translation>Nuova azienda</translation>
    </message>
    <message>
        <source>Edit farms</source>
        <translation>Modifica aziende</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Clienti</translation>
    </message>
    <message>
        <source>Unnamed client</source>
        <translation>Cliente senza nome</translation>
    </message>
    <message>
        <source>New client</source>
        <translation>Nuovo cliente</translation>
    </message>
    <message>
        <source>Edit clients</source>
        <translation>Modifica clienti</translation>
    </message>
    <message>
        <source>Organizations</source>
        <translation>Organizzazioni</translation>
    </message>
    <message>
        <source>Unnamed organization</source>
        <translation>Organizzazione senza nome</translation>
    </message>
    <message>
        <source>New organization</source>
        <translation>Nuova organizzazione</translation>
    </message>
    <message>
        <source>Edit organizations</source>
        <translation>Modifica organizzazioni</translation>
    </message>
    <message>
        <source>Crop types</source>
        <translation>Tipi di coltura</translation>
    </message>
    <message>
        <source>Unnamed crop type</source>
        <translation>Tipo di coltura senza nome</translation>
    </message>
    <message>
        <source>New crop type</source>
        <translation>Nuovo tipo di coltura</translation>
    </message>
    <message>
        <source>Edit crop types</source>
        <translation>Modifica tipi di coltura</translation>
    </message>
    <message>
        <source>Crop varieties</source>
        <translation>Varietà</translation>
    </message>
    <message>
        <source>Unnamed crop variety</source>
        <translation>Varietà senza nome</translation>
    </message>
    <message>
        <source>New crop variety</source>
        <translation>Nuova varietà</translation>
    </message>
    <message>
        <source>Edit crop varieties</source>
        <translation>Modifica varietà</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Fine</translation>
    </message>
</context>
<context>
    <name>HDChart</name>
    <message numerus="yes">
        <source>No results found in the last %n year(s)</source>
        <translation>
            <numerusform>Nessun risultato trovato in %n anno</numerusform>
            <numerusform>Nessun risultato trovato negli ultimi %n anni</numerusform>
        </translation>
    </message>
    <message>
        <source>Order new image</source>
        <translation>Ordina nuova immagine</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help and resources</source>
        <translation>Guida e risorse</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versione</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versione %1</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Scopri di più</translation>
    </message>
    <message>
        <source>Video tutorials</source>
        <translation>Video tutorial</translation>
    </message>
    <message>
        <source>Webinars</source>
        <translation>Webinar</translation>
    </message>
    <message>
        <source>Frequently asked questions</source>
        <translation>Domande frequenti</translation>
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
        <translation>Contatta l&apos;assistenza</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Formazione</translation>
    </message>
</context>
<context>
    <name>HistogramStep</name>
    <message>
        <source>Adjust the coloring and transparency of the index layer pixels. Only visible pixels will be used for the zonation. This can be used to mask out soil if needed.</source>
        <translation>Regola colorazione e trasparenza dei pixel del livello di indice. Solo i pixel visibili vengono usati per la zonazione. Serve a mascherare il suolo se necessario.</translation>
    </message>
</context>
<context>
    <name>ImportGeoTiffBackend</name>
    <message>
        <source>Importing GeoTIFF…</source>
        <translation>Importazione GeoTIFF…</translation>
    </message>
</context>
<context>
    <name>ImportImages</name>
    <message>
        <source>Import files</source>
        <translation>Importa file</translation>
    </message>
    <message>
        <source>Satellite data</source>
        <translation>Dati satellitari</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Scarica</translation>
    </message>
    <message>
        <source>Captured by drone</source>
        <translation>Ripreso da drone</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Immagini</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Cartella</translation>
    </message>
    <message>
        <source>Other map</source>
        <translation>Altra mappa</translation>
    </message>
    <message>
        <source>GeoTIFF</source>
        <translation>GeoTIFF</translation>
    </message>
    <message>
        <source>From basemap</source>
        <translation>Dalla mappa di base</translation>
    </message>
</context>
<context>
    <name>ImportImagesFileDialog</name>
    <message>
        <source>Select images</source>
        <translation>Seleziona immagini</translation>
    </message>
    <message>
        <source>Select a folder of images</source>
        <translation>Seleziona una cartella di immagini</translation>
    </message>
    <message>
        <source>Select a GeoTIFF file</source>
        <translation>Seleziona un file GeoTIFF</translation>
    </message>
</context>
<context>
    <name>IndexCalculator</name>
    <message>
        <source>Index calculator</source>
        <translation>Calcolatore di indici</translation>
    </message>
    <message>
        <source>A custom index is a formula over the bands of the source layer, for example (nir - red) / (nir + red). Click a band or a key to insert it at the cursor; C clears the formula. Preview the formula on the map, then save it as a new layer under its name: saved formulas are offered again under the name field.</source>
        <translation>Un indice personalizzato è una formula sulle bande del livello di origine, ad esempio (nir - red) / (nir + red). Fai clic su una banda o su un tasto per inserirlo al cursore; C cancella la formula. Visualizza l&apos;anteprima della formula sulla mappa, poi salvala con il suo nome come nuovo livello: le formule salvate vengono riproposte sotto il campo del nome.</translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation>Livello di origine</translation>
    </message>
    <message>
        <source>No image layer</source>
        <translation>Nessun livello immagine</translation>
    </message>
    <message>
        <source>Name / load index</source>
        <translation>Nomina / carica indice</translation>
    </message>
    <message>
        <source>Name or load a stored index</source>
        <translation>Dai un nome o carica un indice salvato</translation>
    </message>
    <message>
        <source>An index with this name is stored with another formula.</source>
        <translation>Un indice con questo nome è salvato con un&apos;altra formula.</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Bande</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>for example (nir - red) / (nir + red)</source>
        <translation>ad esempio (nir - red) / (nir + red)</translation>
    </message>
    <message>
        <source>%1 (at character %2)</source>
        <translation>%1 (al carattere %2)</translation>
    </message>
    <message>
        <source>Clear the formula</source>
        <translation>Cancella la formula</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
    <message>
        <source>Preview the formula and give it a name to save it as a new index layer.</source>
        <translation>Visualizza l&apos;anteprima della formula e dalle un nome per salvarla come nuovo livello di indice.</translation>
    </message>
</context>
<context>
    <name>IndexCalculatorBackend</name>
    <message>
        <source>The variable &quot;%1&quot; has the metric unit &quot;%2&quot; when evaluating the formula.</source>
        <translation>Nella valutazione della formula la variabile &quot;%1&quot; ha l&apos;unità metrica &quot;%2&quot;.</translation>
    </message>
    <message>
        <source>Invalid formula</source>
        <translation>Formula non valida</translation>
    </message>
    <message>
        <source>Saving Custom Index…</source>
        <translation>Salvataggio indice personalizzato…</translation>
    </message>
    <message>
        <source>Invalid character</source>
        <translation>Carattere non valido</translation>
    </message>
    <message>
        <source>Missing brackets</source>
        <translation>Parentesi mancanti</translation>
    </message>
    <message>
        <source>Incorrect brackets</source>
        <translation>Parentesi errate</translation>
    </message>
    <message>
        <source>Incorrect argument count</source>
        <translation>Numero di argomenti errato</translation>
    </message>
    <message>
        <source>Unexpected symbol</source>
        <translation>Simbolo inatteso</translation>
    </message>
    <message>
        <source>Variable not available</source>
        <translation>Variabile non disponibile</translation>
    </message>
    <message>
        <source>Syntax error</source>
        <translation>Errore di sintassi</translation>
    </message>
</context>
<context>
    <name>IndexGenerator</name>
    <message>
        <source>Index generator</source>
        <translation>Generatore di indici</translation>
    </message>
    <message>
        <source>A vegetation index combines the bands of an image into one value per pixel that follows plant vigour: NDVI and NDRE need a near-infrared band, VARI and TGI work on ordinary colour photos. Each index you tick becomes a new layer, coloured with a legend on the map.</source>
        <translation>Un indice di vegetazione combina le bande di un&apos;immagine in un valore per pixel che segue il vigore delle piante: NDVI e NDRE richiedono una banda del vicino infrarosso, VARI e TGI funzionano con normali foto a colori. Ogni indice spuntato diventa un nuovo livello, colorato con una legenda sulla mappa.</translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation>Livello di origine</translation>
    </message>
    <message>
        <source>No image layer</source>
        <translation>Nessun livello immagine</translation>
    </message>
    <message>
        <source>Indices</source>
        <translation>Indici</translation>
    </message>
    <message>
        <source>%1 (already a layer)</source>
        <translation>%1 (già un livello)</translation>
    </message>
    <message>
        <source>Generating it again adds a copy under a new name.</source>
        <translation>Generarlo di nuovo aggiunge una copia con un nuovo nome.</translation>
    </message>
    <message>
        <source>Add or import an image layer to generate indices from it.</source>
        <translation>Aggiungi o importa un livello immagine per generarne gli indici.</translation>
    </message>
    <message>
        <source>The bands of this layer give no built-in index.</source>
        <translation>Le bande di questo livello non danno alcun indice integrato.</translation>
    </message>
    <message>
        <source>Generate %1 indices</source>
        <translation>Genera %1 indici</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Genera</translation>
    </message>
    <message>
        <source>Custom index…</source>
        <translation>Indice personalizzato…</translation>
    </message>
</context>
<context>
    <name>IndexGeneratorBackend</name>
    <message>
        <source>Generating indices…</source>
        <translation>Generazione indici…</translation>
    </message>
</context>
<context>
    <name>KwfCheckListWithTitle</name>
    <message>
        <source>Select all</source>
        <translation>Seleziona tutto</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Deseleziona tutto</translation>
    </message>
</context>
<context>
    <name>KwfDialogShowAgainCheckBox</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Non mostrare più</translation>
    </message>
</context>
<context>
    <name>KwfMapMouseLocationIndicator</name>
    <message>
        <source>Save as marker</source>
        <translation>Salva come segnaposto</translation>
    </message>
</context>
<context>
    <name>KwfResetButton</name>
    <message>
        <source>Reset to default values</source>
        <translation>Ripristina valori predefiniti</translation>
    </message>
</context>
<context>
    <name>KwfTextContextMenuArea</name>
    <message>
        <source>Cut</source>
        <translation>Taglia</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copia</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Incolla</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleziona tutto</translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Country/Region</source>
        <translation>Paese/area geografica</translation>
    </message>
</context>
<context>
    <name>LayerAnnotations</name>
    <message>
        <source>Import photos</source>
        <translation>Importa foto</translation>
    </message>
    <message>
        <source>Import file</source>
        <translation>Importa file</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Copia tutte</translation>
    </message>
    <message>
        <source>Duplicate all on this layer</source>
        <translation>Duplica tutte su questo livello</translation>
    </message>
    <message>
        <source>Copy all to different layer</source>
        <translation>Copia tutte in un altro livello</translation>
    </message>
    <message>
        <source>Convert all to boundaries (makes copies)</source>
        <translation>Converti tutti in confini (crea copie)</translation>
    </message>
    <message>
        <source>Convert all to obstacles (makes copies)</source>
        <translation>Converti tutti in ostacoli (crea copie)</translation>
    </message>
    <message>
        <source>No annotations yet. Add points, lines or areas with the Annotation tool over the map.</source>
        <translation>Ancora nessuna annotazione. Aggiungi punti, linee o aree con lo strumento Annotazione sulla mappa.</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Senza nome</translation>
    </message>
    <message>
        <source>Duplicate on this layer</source>
        <translation>Duplica su questo livello</translation>
    </message>
    <message>
        <source>Copy to different layer</source>
        <translation>Copia in un altro livello</translation>
    </message>
    <message>
        <source>Convert to boundary (makes copy)</source>
        <translation>Converti in confine (crea una copia)</translation>
    </message>
    <message>
        <source>Convert to obstacle (makes copy)</source>
        <translation>Converti in ostacolo (crea una copia)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Colore</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>Riempito</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Allegati</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Mancante</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Rimuovi</translation>
    </message>
    <message>
        <source>Add photo</source>
        <translation>Aggiungi foto</translation>
    </message>
    <message>
        <source>Edit shape</source>
        <translation>Modifica forma</translation>
    </message>
    <message>
        <source>Finish shape</source>
        <translation>Termina forma</translation>
    </message>
    <message>
        <source>Copy as single parts</source>
        <translation>Copia come parti singole</translation>
    </message>
    <message>
        <source>Undo shape changes</source>
        <translation>Annulla modifiche alla forma</translation>
    </message>
    <message>
        <source>Drag the corners on the map to change the shape.</source>
        <translation>Trascina i vertici sulla mappa per cambiare la forma.</translation>
    </message>
</context>
<context>
    <name>LayerBoundarySelection</name>
    <message>
        <source>Choose the layer you want to use as a base layer for your operation</source>
        <translation>Scegli il livello da usare come livello di base per l&apos;intervento</translation>
    </message>
    <message>
        <source>No index layer yet</source>
        <translation>Ancora nessun livello di indice</translation>
    </message>
    <message>
        <source>To pre-fill your operation with a zonation you need an index layer.</source>
        <translation>Per precompilare l&apos;intervento con una zonazione serve un livello di indice.</translation>
    </message>
    <message>
        <source>Base layer</source>
        <translation>Livello di base</translation>
    </message>
</context>
<context>
    <name>LayerColorMapSettings</name>
    <message>
        <source>Colour map</source>
        <translation>Mappa colori</translation>
    </message>
    <message>
        <source>Value range</source>
        <translation>Intervallo di valori</translation>
    </message>
    <message>
        <source>Equalize histogram</source>
        <translation>Equalizza istogramma</translation>
    </message>
    <message>
        <source>Colour values outside the range</source>
        <translation>Colora i valori fuori intervallo</translation>
    </message>
    <message>
        <source>Reset colours</source>
        <translation>Reimposta colori</translation>
    </message>
</context>
<context>
    <name>LayerDisplaySettings</name>
    <message>
        <source>Show on map</source>
        <translation>Mostra sulla mappa</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacità</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Band composite</source>
        <translation>Composizione di bande</translation>
    </message>
    <message>
        <source>Red shows %1, green %2, blue %3.</source>
        <translation>Il rosso mostra %1, il verde %2, il blu %3.</translation>
    </message>
</context>
<context>
    <name>LayerInformation</name>
    <message>
        <source>Kind</source>
        <translation>Genere</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formula</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Bande</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Tipo di dati</translation>
    </message>
    <message>
        <source>Coordinate system</source>
        <translation>Sistema di coordinate</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Ripreso</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dimensione file</translation>
    </message>
    <message>
        <source>File</source>
        <translation>File</translation>
    </message>
    <message>
        <source>Processing options</source>
        <translation>Opzioni di elaborazione</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Elaborazione</translation>
    </message>
    <message>
        <source>Satellite imagery usage terms</source>
        <translation>Condizioni d&apos;uso delle immagini satellitari</translation>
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
        <translation>Confini</translation>
    </message>
    <message>
        <source>Targeted operation</source>
        <translation>Intervento mirato</translation>
    </message>
    <message>
        <source>Satellite image</source>
        <translation>Immagine satellitare</translation>
    </message>
    <message>
        <source>Layer from basemap</source>
        <translation>Livello dalla mappa di base</translation>
    </message>
    <message>
        <source>Orthomosaic</source>
        <translation>Ortomosaico</translation>
    </message>
    <message>
        <source>Vegetation index %1</source>
        <translation>Indice di vegetazione %1</translation>
    </message>
    <message>
        <source>Vegetation index</source>
        <translation>Indice di vegetazione</translation>
    </message>
    <message>
        <source>Surface model (heights)</source>
        <translation>Modello di superficie (altezze)</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Nessuna immagine</translation>
    </message>
</context>
<context>
    <name>LayerPdfPages</name>
    <message>
        <source>Acquisition times are those of the photos used in each map.</source>
        <translation>Gli orari di acquisizione sono quelli delle foto usate in ciascuna mappa.</translation>
    </message>
    <message>
        <source>Information not available</source>
        <translation>Informazioni non disponibili</translation>
    </message>
    <message>
        <source>%1, photos used in the map</source>
        <translation>%1, foto usate nella mappa</translation>
    </message>
</context>
<context>
    <name>LayerSettings</name>
    <message>
        <source>Colours</source>
        <translation>Colori</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Annotazioni</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Layer settings</source>
        <translation>Impostazioni del livello</translation>
    </message>
    <message>
        <source>This layer is being processed.</source>
        <translation>Questo livello è in elaborazione.</translation>
    </message>
    <message>
        <source>Targeted operation</source>
        <translation>Intervento mirato</translation>
    </message>
    <message>
        <source>Base layer</source>
        <translation>Livello di base</translation>
    </message>
</context>
<context>
    <name>LayerTypeSelectionDialog</name>
    <message>
        <source>Layer type selection</source>
        <translation>Selezione del tipo di livello</translation>
    </message>
    <message>
        <source>Select which layer type you want to import:</source>
        <translation>Seleziona il tipo di livello da importare:</translation>
    </message>
    <message>
        <source>Vegetation index</source>
        <translation>Indice di vegetazione</translation>
    </message>
    <message>
        <source>(e.g NDVI)</source>
        <translation>(ad es. NDVI)</translation>
    </message>
    <message>
        <source>DSM</source>
        <translation>DSM</translation>
    </message>
    <message>
        <source>Digital Surface Model</source>
        <translation>Modello digitale di superficie</translation>
    </message>
    <message>
        <source>(elevation data)</source>
        <translation>(dati altimetrici)</translation>
    </message>
</context>
<context>
    <name>Layers</name>
    <message>
        <source>Annotate</source>
        <translation>Annota</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Livelli</translation>
    </message>
    <message>
        <source>Show boundaries</source>
        <translation>Mostra confini</translation>
    </message>
    <message>
        <source>No layers yet. Use Import to add drone images or a GeoTIFF map.</source>
        <translation>Ancora nessun livello. Usa Importa per aggiungere immagini da drone o una mappa GeoTIFF.</translation>
    </message>
    <message>
        <source>Processing…</source>
        <translation>Elaborazione…</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>Magic</translation>
    </message>
    <message>
        <source>Magic selection tool</source>
        <translation>Strumento di selezione Magic</translation>
    </message>
    <message>
        <source>Plant</source>
        <translation>Piante</translation>
    </message>
    <message>
        <source>Plant counting tool</source>
        <translation>Strumento di conteggio piante</translation>
    </message>
    <message>
        <source>Show boundaries and obstacles</source>
        <translation>Mostra confini e ostacoli</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Rinomina</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Show on map</source>
        <translation>Mostra sulla mappa</translation>
    </message>
</context>
<context>
    <name>LearnMoreLink</name>
    <message>
        <source>Learn more</source>
        <translation>Scopri di più</translation>
    </message>
</context>
<context>
    <name>LegalPage</name>
    <message>
        <source>Legal</source>
        <translation>Note legali</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Condizioni d&apos;uso</translation>
    </message>
    <message>
        <source>Please read this software End-User License Agreement (the “EULA”) carefully before using the %1 software.</source>
        <translation>Leggi attentamente il presente Contratto di licenza con l&apos;utente finale (il &quot;EULA&quot;) prima di usare il software %1.</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Informativa sulla privacy</translation>
    </message>
    <message>
        <source>This Privacy Policy supplements as an informational document to the End-User License Agreement (the “EULA”) governing the use of the %1 software solutions and products.</source>
        <translation>La presente Informativa sulla privacy integra, come documento informativo, il Contratto di licenza con l&apos;utente finale (il &quot;EULA&quot;) che regola l&apos;uso delle soluzioni software e dei prodotti %1.</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>Welcome</source>
        <translation>Benvenuto</translation>
    </message>
    <message>
        <source>Language, unit and country/region settings</source>
        <translation>Impostazioni di lingua, unità e paese/area geografica</translation>
    </message>
    <message>
        <source>Please select your preferred language, country/region and units of measurement or leave as default. You can change these later from the settings menu.</source>
        <extracomment>Description on the localization page</extracomment>
        <translation>Seleziona la lingua, il paese/area geografica e le unità di misura preferiti oppure lascia le impostazioni predefinite. Potrai modificarli in seguito dal menu delle impostazioni.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Country/Region</source>
        <translation>Paese/area geografica</translation>
    </message>
    <message>
        <source>(defines date, number and time format)</source>
        <translation>(definisce il formato di data, numeri e ora)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrico</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperiale</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Email address</source>
        <translation>Indirizzo e-mail</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Inserisci un indirizzo e-mail valido.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Password</translation>
    </message>
    <message>
        <source>Forgot password</source>
        <translation>Password dimenticata</translation>
    </message>
    <message>
        <source>Sign up here</source>
        <translation>Registrati qui</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Using multiple accounts?</source>
        <translation>Usi più account?</translation>
    </message>
    <message>
        <source>Please note projects can only be accessed by the account used to create them.</source>
        <translation>Nota: i progetti sono accessibili solo con l&apos;account con cui sono stati creati.</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Satellite imagery usage terms</source>
        <translation>Condizioni d&apos;uso delle immagini satellitari</translation>
    </message>
    <message>
        <source>This project holds commercial satellite imagery. Its licence allows use for your own operations only; do not pass the exported imagery on to third parties.</source>
        <translation>Questo progetto contiene immagini satellitari commerciali. La loro licenza ne consente l&apos;uso solo per le tue attività; non cedere le immagini esportate a terzi.</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) exported to %1</source>
        <translation>
            <numerusform>%n progetto esportato in %1</numerusform>
            <numerusform>%n progetti esportati in %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Export log files</source>
        <translation>Esporta file di log</translation>
    </message>
</context>
<context>
    <name>MapControls</name>
    <message>
        <source>Height (%1)</source>
        <translation>Altezza (%1)</translation>
    </message>
    <message>
        <source>Show my position</source>
        <translation>Mostra la mia posizione</translation>
    </message>
</context>
<context>
    <name>MapMouseLocationIndicator</name>
    <message>
        <source>Pixel value</source>
        <translation>Valore del pixel</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Zona %1</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>Cella vuota</translation>
    </message>
    <message>
        <source>Not treated</source>
        <translation>Non trattato</translation>
    </message>
    <message>
        <source>Rate %1 %2</source>
        <translation>Dose %1 %2</translation>
    </message>
</context>
<context>
    <name>MapSettings</name>
    <message>
        <source>Please enter a valid basemap URL</source>
        <translation>Inserisci un URL di mappa di base valido</translation>
    </message>
    <message>
        <source>&apos;%1&apos; not supported</source>
        <translation>&apos;%1&apos; non supportato</translation>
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
        <translation>Visualizzazione alla risoluzione di anteprima (%1). La risoluzione completa (%2) sarà creata all&apos;acquisto dei dati.</translation>
    </message>
    <message>
        <source>Minimum charged area is %1. Enable</source>
        <translation>L&apos;area minima addebitata è %1. Attiva</translation>
    </message>
    <message>
        <source>Buffer to %1</source>
        <translation>Buffer a %1</translation>
    </message>
    <message>
        <source>to enlarge the downloaded area at no extra charge.</source>
        <translation>per ampliare gratuitamente l&apos;area scaricata.</translation>
    </message>
</context>
<context>
    <name>MyJohnDeere</name>
    <message>
        <source>Login successful. Please go back to Tillora to continue. You can close this page.</source>
        <translation>Accesso riuscito. Torna a Tillora per continuare. Puoi chiudere questa pagina.</translation>
    </message>
</context>
<context>
    <name>NewProjectCard</name>
    <message>
        <source>New project</source>
        <translation>Nuovo progetto</translation>
    </message>
</context>
<context>
    <name>NotificationBox</name>
    <message>
        <source>Learn more</source>
        <translation>Scopri di più</translation>
    </message>
</context>
<context>
    <name>NotificationService</name>
    <message>
        <source>Deletion failed</source>
        <translation>Eliminazione non riuscita</translation>
    </message>
    <message>
        <source>Cannot remove project &apos;%1&apos;.</source>
        <translation>Impossibile rimuovere il progetto &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Cannot remove: &apos;%1&apos;.</source>
        <translation>Impossibile rimuovere: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Cannot remove the following project files: %1</source>
        <translation>Impossibile rimuovere i seguenti file del progetto: %1</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>Errore di caricamento del file</translation>
    </message>
    <message>
        <source>Cannot load the GeoTIFF file &apos;%1&apos;.</source>
        <translation>Impossibile caricare il file GeoTIFF &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The map will now be discarded.</source>
        <translation>La mappa verrà ora scartata.</translation>
    </message>
    <message>
        <source>Do you want to save the log files (needed for further analysis by support)?</source>
        <translation>Vuoi salvare i file di log (necessari all&apos;assistenza per ulteriori analisi)?</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation>Salvataggio non riuscito</translation>
    </message>
    <message>
        <source>Could not save boundary &apos;%1&apos;.</source>
        <translation>Impossibile salvare il confine &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Boundary error</source>
        <translation>Errore di confine</translation>
    </message>
    <message>
        <source>Failed to add a new boundary</source>
        <translation>Impossibile aggiungere un nuovo confine</translation>
    </message>
    <message>
        <source>Cannot load the file &apos;%1&apos;.</source>
        <translation>Impossibile caricare il file &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to stitch images</source>
        <translation>Unione delle immagini non riuscita</translation>
    </message>
    <message>
        <source>An error occurred while stitching the images.</source>
        <translation>Si è verificato un errore durante l&apos;unione delle immagini.</translation>
    </message>
    <message>
        <source>An error occurred while stitching the images. The map will now be discarded.</source>
        <translation>Si è verificato un errore durante l&apos;unione delle immagini. La mappa verrà ora scartata.</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Esportazione non riuscita</translation>
    </message>
    <message>
        <source>An error occurred while exporting.</source>
        <translation>Si è verificato un errore durante l&apos;esportazione.</translation>
    </message>
    <message>
        <source>Failed to trim layers</source>
        <translation>Ritaglio dei livelli non riuscito</translation>
    </message>
    <message>
        <source>One or more layers could not be trimmed.</source>
        <translation>Impossibile ritagliare uno o più livelli.</translation>
    </message>
    <message>
        <source>Index generation failed</source>
        <translation>Generazione degli indici non riuscita</translation>
    </message>
    <message>
        <source>One or more indices could not be generated.</source>
        <translation>Impossibile generare uno o più indici.</translation>
    </message>
    <message>
        <source>To access this project please download and install the latest version of %1.</source>
        <translation>Per accedere a questo progetto scarica e installa l&apos;ultima versione di %1.</translation>
    </message>
    <message>
        <source>Download now</source>
        <translation>Scarica ora</translation>
    </message>
    <message>
        <source>Failed to create folders</source>
        <translation>Creazione delle cartelle non riuscita</translation>
    </message>
    <message>
        <source>Could not create required application folders.</source>
        <translation>Impossibile creare le cartelle necessarie all&apos;applicazione.</translation>
    </message>
    <message>
        <source>Interacting with projects will not be possible.</source>
        <translation>Non sarà possibile lavorare con i progetti.</translation>
    </message>
    <message>
        <source>Please make sure that you have write access to the storage folder or change the storage folder path from the settings menu</source>
        <translation>Assicurati di avere i permessi di scrittura sulla cartella di archiviazione o cambia il percorso della cartella di archiviazione dal menu delle impostazioni</translation>
    </message>
    <message>
        <source>Confirm to cancel download</source>
        <translation>Conferma l&apos;annullamento del download</translation>
    </message>
    <message>
        <source>Stop downloading and leave the satellite data tool?</source>
        <translation>Interrompere il download e uscire dallo strumento dati satellitari?</translation>
    </message>
    <message>
        <source>Grid preparation failed</source>
        <translation>Preparazione della griglia non riuscita</translation>
    </message>
    <message>
        <source>Could not prepare the grid, please see log files for details.</source>
        <translation>Impossibile preparare la griglia; vedi i file di log per i dettagli.</translation>
    </message>
    <message>
        <source>The annotations have an invalid format.</source>
        <translation>Le annotazioni hanno un formato non valido.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not contain any supported geometry.</source>
        <translation>Il file &apos;%1&apos; non contiene geometrie supportate.</translation>
    </message>
    <message>
        <source>Confirm to import project</source>
        <translation>Conferma l&apos;importazione del progetto</translation>
    </message>
    <message>
        <source>Importing project &apos;%1&apos;.</source>
        <translation>Importazione del progetto &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Satellite download limit reached</source>
        <translation>Limite di download satellitare raggiunto</translation>
    </message>
    <message>
        <source>You have reached your monthly satellite data download limit. Please contact support.</source>
        <translation>Hai raggiunto il limite mensile di download di dati satellitari. Contatta l&apos;assistenza.</translation>
    </message>
    <message>
        <source>Could not save obstacle &apos;%1&apos;.</source>
        <translation>Impossibile salvare l&apos;ostacolo &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Obstacle error</source>
        <translation>Errore di ostacolo</translation>
    </message>
    <message>
        <source>Failed to add a new obstacle</source>
        <translation>Impossibile aggiungere un nuovo ostacolo</translation>
    </message>
    <message>
        <source>Failed to log in</source>
        <translation>Accesso non riuscito</translation>
    </message>
    <message>
        <source>Could not log in.</source>
        <translation>Impossibile accedere.</translation>
    </message>
    <message>
        <source>There was a problem retrieving your organizations from the server.</source>
        <translation>Si è verificato un problema nel recupero delle tue organizzazioni dal server.</translation>
    </message>
    <message>
        <source>The boundaries have an invalid format.</source>
        <translation>I confini hanno un formato non valido.</translation>
    </message>
    <message>
        <source>The obstacles have an invalid format.</source>
        <translation>Gli ostacoli hanno un formato non valido.</translation>
    </message>
    <message>
        <source>Failed to find folder</source>
        <translation>Cartella non trovata</translation>
    </message>
    <message>
        <source>Failed to find the storage folder. Please make sure that the &apos;Data Storage Folder&apos; specified in the settings menu is accessible.</source>
        <translation>Cartella di archiviazione non trovata. Assicurati che la &quot;Cartella di archiviazione dati&quot; indicata nel menu delle impostazioni sia accessibile.</translation>
    </message>
    <message>
        <source>Root folder selected</source>
        <translation>Cartella principale selezionata</translation>
    </message>
    <message>
        <source>Selecting the root folder of a drive as the data storage folder is not supported (selected folder was &apos;%1&apos;).</source>
        <translation>Non è supportato usare la cartella principale di un&apos;unità come cartella di archiviazione dati (cartella selezionata: &apos;%1&apos;).</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Importazione non riuscita</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; could not be imported due to insufficient storage space on device.</source>
        <translation>Impossibile importare il progetto &apos;%1&apos; per spazio di archiviazione insufficiente sul dispositivo.</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; already exists and will not be imported, please use the existing project.</source>
        <translation>Il progetto &apos;%1&apos; esiste già e non verrà importato; usa il progetto esistente.</translation>
    </message>
    <message>
        <source>Migration failed</source>
        <translation>Migrazione non riuscita</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; already exists and will not be migrated, please use the existing project.</source>
        <translation>Il progetto &apos;%1&apos; esiste già e non verrà migrato; usa il progetto esistente.</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; had errors while trying to import its content. Please check that the project was not already imported with a different name.</source>
        <translation>Si sono verificati errori durante l&apos;importazione del contenuto del progetto &apos;%1&apos;. Verifica che il progetto non sia già stato importato con un altro nome.</translation>
    </message>
    <message>
        <source>An error occurred while exporting the project.</source>
        <translation>Si è verificato un errore durante l&apos;esportazione del progetto.</translation>
    </message>
    <message>
        <source>Failed to rename project</source>
        <translation>Impossibile rinominare il progetto</translation>
    </message>
    <message>
        <source>Failed to rename project &apos;%1&apos; to &apos;%2&apos;.</source>
        <translation>Impossibile rinominare il progetto &apos;%1&apos; in &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Failed to save project description: %1</source>
        <translation>Impossibile salvare la descrizione del progetto: %1</translation>
    </message>
    <message>
        <source>Failed to add attachment</source>
        <translation>Impossibile aggiungere l&apos;allegato</translation>
    </message>
    <message>
        <source>Annotation attachment &apos;%1&apos; could not be added.</source>
        <translation>Impossibile aggiungere l&apos;allegato &apos;%1&apos; dell&apos;annotazione.</translation>
    </message>
    <message>
        <source>Copy and create single points</source>
        <translation>Copia e crea punti singoli</translation>
    </message>
    <message>
        <source>Attachments and description text will not be copied when creating single points. The original annotation will not be affected.</source>
        <translation>Creando punti singoli non vengono copiati allegati e descrizione. L&apos;annotazione originale non viene modificata.</translation>
    </message>
    <message>
        <source>Cannot load old data</source>
        <translation>Impossibile caricare i dati vecchi</translation>
    </message>
    <message>
        <source>This version of %1 cannot load data that was generated with versions older than version %2. Please uninstall this version and install %1 %3.</source>
        <translation>Questa versione di %1 non può caricare dati generati con versioni precedenti alla %2. Disinstalla questa versione e installa %1 %3.</translation>
    </message>
    <message>
        <source>Click here to download</source>
        <translation>Fai clic qui per scaricare</translation>
    </message>
    <message>
        <source>Copy and create single polygons</source>
        <translation>Copia e crea poligoni singoli</translation>
    </message>
    <message>
        <source>Attachments and description text will not be copied when creating single polygons. The original annotation will not be affected.</source>
        <translation>Creando poligoni singoli non vengono copiati allegati e descrizione. L&apos;annotazione originale non viene modificata.</translation>
    </message>
    <message>
        <source>Exceeded recommended image size</source>
        <translation>Dimensione consigliata dell&apos;immagine superata</translation>
    </message>
    <message>
        <source>A square image with file size not larger than 1MB is recommended.</source>
        <translation>Si consiglia un&apos;immagine quadrata di non più di 1 MB.</translation>
    </message>
    <message>
        <source>Failed to save custom PDF logo file, please try again.</source>
        <translation>Impossibile salvare il file del logo PDF personalizzato; riprova.</translation>
    </message>
    <message>
        <source>Failed to save custom PDF data, please try again.</source>
        <translation>Impossibile salvare i dati PDF personalizzati; riprova.</translation>
    </message>
    <message>
        <source>Please try again in a moment</source>
        <translation>Riprova tra un momento</translation>
    </message>
    <message>
        <source>We are sorry, but the satellite servers are currently overloaded. Please wait at least 2 minutes and try again.</source>
        <translation>Spiacenti, i server satellitari sono sovraccarichi. Attendi almeno 2 minuti e riprova.</translation>
    </message>
    <message>
        <source>Log file error</source>
        <translation>Errore nei file di log</translation>
    </message>
    <message numerus="yes">
        <source>Failed to gather %n log file(s).</source>
        <translation>
            <numerusform>Impossibile raccogliere %n file di log.</numerusform>
            <numerusform>Impossibile raccogliere %n file di log.</numerusform>
        </translation>
    </message>
    <message>
        <source>Confirm to discard changes</source>
        <translation>Conferma l&apos;annullamento delle modifiche</translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this obstacle?</source>
        <translation>Vuoi davvero annullare le modifiche a questo ostacolo?</translation>
    </message>
    <message>
        <source>Unable to detect sufficient disk space</source>
        <translation>Impossibile verificare lo spazio su disco disponibile</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove farm &apos;%1&apos;.</source>
        <translation>
            <numerusform>In %n progetto non è stato possibile rimuovere l&apos;azienda &apos;%1&apos;.</numerusform>
            <numerusform>In %n progetti non è stato possibile rimuovere l&apos;azienda &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to load project</source>
        <translation>Caricamento del progetto non riuscito</translation>
    </message>
    <message>
        <source>An error occurred while creating the map &apos;%1&apos;, it will now be discarded.</source>
        <translation>Si è verificato un errore durante la creazione della mappa &apos;%1&apos;; verrà ora scartata.</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove client &apos;%1&apos;.</source>
        <translation>
            <numerusform>In %n progetto non è stato possibile rimuovere il cliente &apos;%1&apos;.</numerusform>
            <numerusform>In %n progetti non è stato possibile rimuovere il cliente &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove organization &apos;%1&apos;.</source>
        <translation>
            <numerusform>In %n progetto non è stato possibile rimuovere l&apos;organizzazione &apos;%1&apos;.</numerusform>
            <numerusform>In %n progetti non è stato possibile rimuovere l&apos;organizzazione &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove crop type &apos;%1&apos;.</source>
        <translation>
            <numerusform>In %n progetto non è stato possibile rimuovere il tipo di coltura &apos;%1&apos;.</numerusform>
            <numerusform>In %n progetti non è stato possibile rimuovere il tipo di coltura &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove crop variety &apos;%1&apos;.</source>
        <translation>
            <numerusform>In %n progetto non è stato possibile rimuovere la varietà &apos;%1&apos;.</numerusform>
            <numerusform>In %n progetti non è stato possibile rimuovere la varietà &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to set project group</source>
        <translation>Impossibile impostare il gruppo del progetto</translation>
    </message>
    <message>
        <source>Failed to set the farm to &apos;%1&apos;.</source>
        <translation>Impossibile impostare l&apos;azienda su &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to set the client to &apos;%1&apos;.</source>
        <translation>Impossibile impostare il cliente su &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to set the organization to &apos;%1&apos;.</source>
        <translation>Impossibile impostare l&apos;organizzazione su &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to set the crop type to &apos;%1&apos;.</source>
        <translation>Impossibile impostare il tipo di coltura su &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to set the crop variety to &apos;%1&apos;.</source>
        <translation>Impossibile impostare la varietà su &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Satellite data import failed</source>
        <translation>Importazione dei dati satellitari non riuscita</translation>
    </message>
    <message>
        <source>Import of satellite data failed due to problems on the side of the satellite data provider.</source>
        <translation>L&apos;importazione dei dati satellitari non è riuscita per problemi del fornitore dei dati satellitari.</translation>
    </message>
    <message>
        <source>Layer creation failed</source>
        <translation>Creazione dei livelli non riuscita</translation>
    </message>
    <message>
        <source>The creation of layers from the days you selected failed.</source>
        <translation>La creazione dei livelli dai giorni selezionati non è riuscita.</translation>
    </message>
    <message>
        <source>Back to selection</source>
        <translation>Torna alla selezione</translation>
    </message>
    <message>
        <source>Projects were migrated, but one or more project groups failed to be migrated. Please check the groups as you may need to set them again manually</source>
        <translation>I progetti sono stati migrati, ma uno o più gruppi di progetti no. Controlla i gruppi: potrebbe essere necessario reimpostarli a mano</translation>
    </message>
    <message>
        <source>Failed to import images with GPS information as annotations.</source>
        <translation>Impossibile importare come annotazioni le immagini con informazioni GPS.</translation>
    </message>
    <message>
        <source>Partial import</source>
        <translation>Importazione parziale</translation>
    </message>
    <message>
        <source>Failed to import one or more images with GPS information as annotations.</source>
        <translation>Impossibile importare come annotazioni una o più immagini con informazioni GPS.</translation>
    </message>
    <message>
        <source>Convert area annotations to obstacles</source>
        <translation>Converti annotazioni di area in ostacoli</translation>
    </message>
    <message>
        <source>This will copy all area annotations and convert them to obstacles on the boundaries layer. Line and point annotations will not be copied. Please note that any holes will not be copied as obstacles do not support them.</source>
        <translation>Tutte le annotazioni di area verranno copiate e convertite in ostacoli sul livello dei confini. Le annotazioni di linea e di punto non verranno copiate. I fori non verranno copiati, perché gli ostacoli non li supportano.</translation>
    </message>
    <message>
        <source>Low storage space detected</source>
        <translation>Poco spazio di archiviazione</translation>
    </message>
    <message>
        <source>Low storage space detected for creating the temporary files. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Poco spazio di archiviazione per creare i file temporanei. Sembrano rimanere solo %1 liberi. Continuare comunque?</translation>
    </message>
    <message>
        <source>Failed to generate preview</source>
        <translation>Generazione dell&apos;anteprima non riuscita</translation>
    </message>
    <message>
        <source>An error occurred while generating the index preview.</source>
        <translation>Si è verificato un errore durante la generazione dell&apos;anteprima dell&apos;indice.</translation>
    </message>
    <message>
        <source>An error occurred while saving the custom index.</source>
        <translation>Si è verificato un errore durante il salvataggio dell&apos;indice personalizzato.</translation>
    </message>
    <message>
        <source>Could not save layer &apos;%1&apos;.</source>
        <translation>Impossibile salvare il livello &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Could not save project &apos;%1&apos;.</source>
        <translation>Impossibile salvare il progetto &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Broken installation detected</source>
        <translation>Installazione danneggiata</translation>
    </message>
    <message>
        <source>This installation of %1 is broken. Please close the app and re-install it. Please choose the &apos;repair&apos; option in the installer.</source>
        <translation>Questa installazione di %1 è danneggiata. Chiudi l&apos;applicazione e reinstallala. Scegli l&apos;opzione &quot;Ripara&quot; nel programma di installazione.</translation>
    </message>
    <message>
        <source>Invalid area</source>
        <translation>Area non valida</translation>
    </message>
    <message>
        <source>This is not a valid area. Please modify it such that no lines cross each other.</source>
        <translation>Non è un&apos;area valida. Modificala in modo che nessuna linea ne incroci un&apos;altra.</translation>
    </message>
    <message>
        <source>Application already running</source>
        <translation>Applicazione già in esecuzione</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already open, please close the current session to open a new session.</source>
        <translation>&apos;%1&apos; è già aperto; chiudi la sessione corrente per aprirne una nuova.</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>Caricamento non riuscito</translation>
    </message>
    <message>
        <source>An error occurred while uploading to KWARELcloud. Please try again. If the problem persists, please contact support.</source>
        <translation>Si è verificato un errore durante il caricamento su KWARELcloud. Riprova. Se il problema persiste, contatta l&apos;assistenza.</translation>
    </message>
    <message>
        <source>Project quota allowance exceeded</source>
        <translation>Quota di progetti superata</translation>
    </message>
    <message>
        <source>The maximum number of projects uploaded to KWARELcloud has been reached. Please contact support.</source>
        <translation>È stato raggiunto il numero massimo di progetti caricati su KWARELcloud. Contatta l&apos;assistenza.</translation>
    </message>
    <message>
        <source>Cancelation not possible</source>
        <translation>Annullamento impossibile</translation>
    </message>
    <message>
        <source>The uploaded layers have already begun processing on KWARELcloud. Please manage your project directly on KWARELcloud.</source>
        <translation>I livelli caricati sono già in elaborazione su KWARELcloud. Gestisci il progetto direttamente su KWARELcloud.</translation>
    </message>
    <message>
        <source>Failed to export all items</source>
        <translation>Impossibile esportare tutti gli elementi</translation>
    </message>
    <message>
        <source>One or more items might be missing.</source>
        <translation>Uno o più elementi potrebbero mancare.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; contains geometry which is not supported and will not be displayed.</source>
        <translation>Il file &apos;%1&apos; contiene geometrie non supportate che non verranno visualizzate.</translation>
    </message>
    <message>
        <source>Cannot load project because it is not a %1 project.</source>
        <translation>Impossibile caricare il progetto perché non è un progetto %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n layer(s) or boundary(s) could not be loaded.</source>
        <translation>
            <numerusform>Impossibile caricare %n livello o confine.</numerusform>
            <numerusform>Impossibile caricare %n livelli o confini.</numerusform>
        </translation>
    </message>
    <message>
        <source>There was a problem retrieving your account information from the server.</source>
        <translation>Si è verificato un problema nel recupero delle informazioni del tuo account dal server.</translation>
    </message>
    <message>
        <source>Please verify your email to confirm your account.</source>
        <translation>Verifica la tua e-mail per confermare l&apos;account.</translation>
    </message>
    <message>
        <source>Resend Email</source>
        <translation>Invia di nuovo l&apos;e-mail</translation>
    </message>
    <message>
        <source>Failed to send verification email</source>
        <translation>Invio dell&apos;e-mail di verifica non riuscito</translation>
    </message>
    <message>
        <source>Could not send verification email. Please check your email and network connection.</source>
        <translation>Impossibile inviare l&apos;e-mail di verifica. Controlla l&apos;indirizzo e-mail e la connessione di rete.</translation>
    </message>
    <message>
        <source>There was a network issue.</source>
        <translation>Si è verificato un problema di rete.</translation>
    </message>
    <message>
        <source>Unable to establish a secure connection.</source>
        <translation>Impossibile stabilire una connessione sicura.</translation>
    </message>
    <message>
        <source>Failed to authenticate</source>
        <translation>Autenticazione non riuscita</translation>
    </message>
    <message>
        <source>Could not authenticate.</source>
        <translation>Impossibile autenticarsi.</translation>
    </message>
    <message>
        <source>Invalid e-mail and password combination.</source>
        <translation>Combinazione di e-mail e password non valida.</translation>
    </message>
    <message>
        <source>Failed to log out</source>
        <translation>Disconnessione non riuscita</translation>
    </message>
    <message>
        <source>Log out failed. Check your network connection.</source>
        <translation>Disconnessione non riuscita. Controlla la connessione di rete.</translation>
    </message>
    <message>
        <source>One or more annotations could not be loaded.</source>
        <translation>Impossibile caricare una o più annotazioni.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the upload?</source>
        <translation>Vuoi davvero annullare il caricamento?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel uploading and discard any uploaded data?</source>
        <translation>Vuoi davvero annullare il caricamento e scartare i dati già caricati?</translation>
    </message>
    <message>
        <source>Yes, cancel upload</source>
        <translation>Sì, annulla il caricamento</translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this boundary?</source>
        <translation>Vuoi davvero annullare le modifiche a questo confine?</translation>
    </message>
    <message>
        <source>Convert area annotations to boundaries</source>
        <translation>Converti annotazioni di area in confini</translation>
    </message>
    <message>
        <source>This will copy all area annotations and convert them to boundaries on the boundaries layer. Line and point annotations will not be copied.</source>
        <translation>Tutte le annotazioni di area verranno copiate e convertite in confini sul livello dei confini. Le annotazioni di linea e di punto non verranno copiate.</translation>
    </message>
    <message>
        <source>Some boundaries are hidden</source>
        <translation>Alcuni confini sono nascosti</translation>
    </message>
    <message>
        <source>Some boundaries are either too small or too large for satellite data download. They were removed from the list of available boundaries.</source>
        <translation>Alcuni confini sono troppo piccoli o troppo grandi per il download dei dati satellitari. Sono stati rimossi dall&apos;elenco dei confini disponibili.</translation>
    </message>
    <message>
        <source>Importing the GeoTIFF needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation>L&apos;importazione del GeoTIFF richiede %1 di spazio. Sembrano rimanere solo %2 liberi. Continuare comunque?</translation>
    </message>
    <message>
        <source>Exporting the project needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation>L&apos;esportazione del progetto richiede %1 di spazio. Sembrano rimanere solo %2 liberi. Continuare comunque?</translation>
    </message>
    <message>
        <source>Low storage space detected for exporting layers. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Poco spazio di archiviazione per esportare i livelli. Sembrano rimanere solo %1 liberi. Continuare comunque?</translation>
    </message>
    <message>
        <source>Low storage space detected for trimming. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Poco spazio di archiviazione per il ritaglio. Sembrano rimanere solo %1 liberi. Continuare comunque?</translation>
    </message>
    <message>
        <source>Low storage space detected for generating indices. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Poco spazio di archiviazione per generare gli indici. Sembrano rimanere solo %1 liberi. Continuare comunque?</translation>
    </message>
    <message>
        <source>Low storage space detected for saving custom index. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Poco spazio di archiviazione per salvare l&apos;indice personalizzato. Sembrano rimanere solo %1 liberi. Continuare comunque?</translation>
    </message>
    <message>
        <source>Confirm to duplicate all annotations on this layer</source>
        <translation>Conferma la duplicazione di tutte le annotazioni di questo livello</translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all annotations and their attachments on this layer?</source>
        <translation>Vuoi davvero duplicare tutte le annotazioni e i loro allegati su questo livello?</translation>
    </message>
    <message>
        <source>Yes, duplicate all</source>
        <translation>Sì, duplica tutte</translation>
    </message>
    <message>
        <source>Low storage space detected for image processing. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Poco spazio di archiviazione per l&apos;elaborazione delle immagini. Sembrano rimanere solo %1 liberi. Continuare comunque?</translation>
    </message>
    <message>
        <source>Low storage space detected for overviews generation. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Poco spazio di archiviazione per generare le panoramiche. Sembrano rimanere solo %1 liberi. Continuare comunque?</translation>
    </message>
    <message>
        <source>Camera not officially supported</source>
        <translation>Fotocamera non supportata ufficialmente</translation>
    </message>
    <message>
        <source>This camera is not officially supported, please double check the results carefully. Large location errors are possible.</source>
        <translation>Questa fotocamera non è supportata ufficialmente; controlla attentamente i risultati. Sono possibili grandi errori di posizione.</translation>
    </message>
    <message>
        <source>Failed to generate overviews</source>
        <translation>Generazione delle panoramiche non riuscita</translation>
    </message>
    <message>
        <source>Overviews could not be generated.</source>
        <translation>Impossibile generare le panoramiche.</translation>
    </message>
    <message>
        <source>Without the overviews you will not be able to see any image on the map.</source>
        <translation>Senza le panoramiche non vedrai alcuna immagine sulla mappa.</translation>
    </message>
    <message>
        <source>Did you run out of disk space?</source>
        <translation>Lo spazio su disco è esaurito?</translation>
    </message>
    <message>
        <source>Hole removed</source>
        <translation>Foro rimosso</translation>
    </message>
    <message>
        <source>The selected boundary contains at least one hole which was removed for satellite data download. Please use the trim function on the resulting layers if you want to remove the hole area from the downloaded data.</source>
        <translation>Il confine selezionato contiene almeno un foro, rimosso per il download dei dati satellitari. Usa la funzione di ritaglio sui livelli ottenuti se vuoi togliere l&apos;area del foro dai dati scaricati.</translation>
    </message>
    <message>
        <source>Generating the overviews was cancelled.</source>
        <translation>La generazione delle panoramiche è stata annullata.</translation>
    </message>
    <message>
        <source>MultiLineStrings are not supported yet. Only the first LineString in every MultiLineString was imported.</source>
        <translation>I MultiLineString non sono ancora supportati. È stato importato solo il primo LineString di ogni MultiLineString.</translation>
    </message>
    <message>
        <source>Missing data</source>
        <translation>Dati mancanti</translation>
    </message>
    <message>
        <source>The selected item has missing data.</source>
        <translation>Nell&apos;elemento selezionato mancano dati.</translation>
    </message>
    <message>
        <source>Please select the correct data storage folder (Settings &gt; Data storage folder).</source>
        <translation>Seleziona la cartella di archiviazione dati corretta (Impostazioni &gt; Cartella di archiviazione dati).</translation>
    </message>
    <message>
        <source>Unsupported attachment type</source>
        <translation>Tipo di allegato non supportato</translation>
    </message>
    <message>
        <source>The file type &apos;*.%1&apos; of the selected attachment is unsupported.</source>
        <translation>Il tipo di file &apos;*.%1&apos; dell&apos;allegato selezionato non è supportato.</translation>
    </message>
    <message>
        <source>Please choose a weather condition</source>
        <translation>Scegli una condizione meteo</translation>
    </message>
    <message>
        <source>For more accurate radiometric correction, the weather condition during the flight should be specified.</source>
        <translation>Per una correzione radiometrica più precisa occorre indicare la condizione meteo durante il volo.</translation>
    </message>
    <message>
        <source>If weather conditions are unknown, leave unselected.</source>
        <translation>Se le condizioni meteo non sono note, non selezionare nulla.</translation>
    </message>
    <message>
        <source>Apply without</source>
        <translation>Applica senza</translation>
    </message>
    <message>
        <source>At least one hole was removed from at least one obstacle.</source>
        <translation>È stato rimosso almeno un foro da almeno un ostacolo.</translation>
    </message>
    <message>
        <source>Graphics configuration not supported</source>
        <translation>Configurazione grafica non supportata</translation>
    </message>
    <message>
        <source>Old graphics card driver detected (Graphics card: %1, Renderer: %2, Driver version: %3). Please close %4 to download and update your graphics card driver. Otherwise you may encounter problems.</source>
        <translation>Rilevato un driver della scheda grafica obsoleto (scheda grafica: %1, renderer: %2, versione del driver: %3). Chiudi %4 per scaricare e aggiornare il driver della scheda grafica. Altrimenti potrebbero verificarsi problemi.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Procedi</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Chiudi l&apos;applicazione</translation>
    </message>
    <message>
        <source>Confirm to discard project</source>
        <translation>Conferma lo scarto del progetto</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved project?</source>
        <translation>Vuoi davvero scartare questo progetto non salvato?</translation>
    </message>
    <message>
        <source>Confirm to discard boundary</source>
        <translation>Conferma lo scarto del confine</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved boundary?</source>
        <translation>Vuoi davvero scartare questo confine non salvato?</translation>
    </message>
    <message>
        <source>Confirm to delete project</source>
        <translation>Conferma l&apos;eliminazione del progetto</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Vuoi davvero eliminare &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Cannot upload layers with different coordinate reference systems (CRS) to KWARELcloud. Please select a different layer.</source>
        <translation>Impossibile caricare su KWARELcloud livelli con sistemi di riferimento delle coordinate (SR) diversi. Seleziona un altro livello.</translation>
    </message>
    <message>
        <source>Confirm to discard obstacle</source>
        <translation>Conferma lo scarto dell&apos;ostacolo</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved obstacle?</source>
        <translation>Vuoi davvero scartare questo ostacolo non salvato?</translation>
    </message>
    <message>
        <source>Confirm to cancel processing</source>
        <translation>Conferma l&apos;annullamento dell&apos;elaborazione</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel processing?</source>
        <translation>Vuoi davvero annullare l&apos;elaborazione?</translation>
    </message>
    <message>
        <source>Confirm to delete layer</source>
        <translation>Conferma l&apos;eliminazione del livello</translation>
    </message>
    <message>
        <source>Deleting layers cannot be undone.</source>
        <translation>L&apos;eliminazione dei livelli non può essere annullata.</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed?</source>
        <translation>Vuoi davvero procedere?</translation>
    </message>
    <message>
        <source>Confirm to delete</source>
        <translation>Conferma l&apos;eliminazione</translation>
    </message>
    <message>
        <source>This action is permanent and cannot be undone.</source>
        <translation>Questa azione è definitiva e non può essere annullata.</translation>
    </message>
    <message>
        <source>This will create a copy of the data inside the data folder of %2. Click &apos;Continue&apos; to proceed or if you would like to move the data click &apos;Move&apos;.</source>
        <translation>Verrà creata una copia dei dati nella cartella dati di %2. Fai clic su &quot;Continua&quot; per procedere o su &quot;Sposta&quot; se preferisci spostare i dati.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Sposta</translation>
    </message>
    <message>
        <source>Failed to upload</source>
        <translation>Caricamento non riuscito</translation>
    </message>
    <message>
        <source>Failed to upload map layer &apos;%1&apos;.</source>
        <translation>Impossibile caricare il livello di mappa &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Confirm to export project</source>
        <translation>Conferma l&apos;esportazione del progetto</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; contains one or more layer files which are unavailable. These layers will not be included in the export. Continue anyway?</source>
        <translation>Il progetto &apos;%1&apos; contiene uno o più file di livello non disponibili. Questi livelli non verranno esportati. Continuare comunque?</translation>
    </message>
    <message>
        <source>Confirm to delete index</source>
        <translation>Conferma l&apos;eliminazione dell&apos;indice</translation>
    </message>
    <message>
        <source>Confirm to delete crop variety</source>
        <translation>Conferma l&apos;eliminazione della varietà</translation>
    </message>
    <message>
        <source>This will ungroup any projects that have &apos;%1&apos; selected.</source>
        <translation>Tutti i progetti in cui è selezionato &apos;%1&apos; verranno separati dal gruppo.</translation>
    </message>
    <message>
        <source>Confirm to delete crop type</source>
        <translation>Conferma l&apos;eliminazione del tipo di coltura</translation>
    </message>
    <message>
        <source>Confirm to delete farm</source>
        <translation>Conferma l&apos;eliminazione dell&apos;azienda</translation>
    </message>
    <message>
        <source>Confirm to delete client</source>
        <translation>Conferma l&apos;eliminazione del cliente</translation>
    </message>
    <message>
        <source>Confirm to delete organization</source>
        <translation>Conferma l&apos;eliminazione dell&apos;organizzazione</translation>
    </message>
    <message>
        <source>Could not find image files in the selected folder. No images were added.</source>
        <translation>Nessun file immagine trovato nella cartella selezionata. Non è stata aggiunta alcuna immagine.</translation>
    </message>
    <message>
        <source>Failed to upload prescription map &apos;%1&apos;.</source>
        <translation>Impossibile caricare la mappa di prescrizione &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Confirm to delete attachment</source>
        <translation>Conferma l&apos;eliminazione dell&apos;allegato</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this attachment?</source>
        <translation>Vuoi davvero eliminare questo allegato?</translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this annotation?</source>
        <translation>Vuoi davvero annullare le modifiche a questa annotazione?</translation>
    </message>
    <message>
        <source>Revert change of area?</source>
        <translation>Ripristinare la modifica dell&apos;area?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to this area?</source>
        <translation>Vuoi davvero ripristinare le modifiche apportate a quest&apos;area?</translation>
    </message>
    <message>
        <source>Revert change of line?</source>
        <translation>Ripristinare la modifica della linea?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to this line?</source>
        <translation>Vuoi davvero ripristinare le modifiche apportate a questa linea?</translation>
    </message>
    <message>
        <source>Revert point position?</source>
        <translation>Ripristinare la posizione del punto?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert to the previous position of this point?</source>
        <translation>Vuoi davvero tornare alla posizione precedente di questo punto?</translation>
    </message>
    <message>
        <source>Confirm to discard annotation</source>
        <translation>Conferma lo scarto dell&apos;annotazione</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved annotation?</source>
        <translation>Vuoi davvero scartare questa annotazione non salvata?</translation>
    </message>
    <message>
        <source>Zonation layers have been migrated</source>
        <translation>I livelli di zonazione sono stati migrati</translation>
    </message>
    <message>
        <source>Your existing zonation layers have been converted to the new targeted operations system. The layers are now called &quot;operations&quot;. Operation layers are grid-based, support free editing of the rate distribution and can be exported to a growing number of tractors, sprayers and spray drones. For zonation layers that had annotations, orthomosaic layers have been created to store those annotations. The rate units were assumed to be &apos;%1&apos;. You can change the unit on the operation layers.</source>
        <translation>I tuoi livelli di zonazione sono stati convertiti nel nuovo sistema degli interventi mirati. Ora i livelli si chiamano &quot;interventi&quot;. I livelli di intervento si basano su una griglia, permettono di modificare liberamente la distribuzione delle dosi e si possono esportare verso un numero crescente di trattori, irroratrici e droni irroratori. Per i livelli di zonazione con annotazioni sono stati creati livelli di ortomosaico che le conservano. Come unità di dose è stata assunta &apos;%1&apos;. Puoi cambiare l&apos;unità nei livelli di intervento.</translation>
    </message>
    <message>
        <source>Projects and account notification</source>
        <translation>Avviso su progetti e account</translation>
    </message>
    <message>
        <source>Projects created with this account will only be accessible with these credentials. If you log in with another account, you will not see these projects.</source>
        <translation>I progetti creati con questo account saranno accessibili solo con queste credenziali. Se accedi con un altro account, non vedrai questi progetti.</translation>
    </message>
    <message>
        <source>Trimming not possible</source>
        <translation>Ritaglio impossibile</translation>
    </message>
    <message>
        <source>This boundary does not intersect with any layer.</source>
        <translation>Questo confine non interseca alcun livello.</translation>
    </message>
    <message>
        <source>Confirm to delete all annotations on this layer</source>
        <translation>Conferma l&apos;eliminazione di tutte le annotazioni di questo livello</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all annotations and their attachments from this layer?</source>
        <translation>Vuoi davvero eliminare tutte le annotazioni e i loro allegati da questo livello?</translation>
    </message>
    <message>
        <source>Yes, delete all</source>
        <translation>Sì, elimina tutte</translation>
    </message>
    <message>
        <source>Overviews could not be generated due to low storage space.</source>
        <translation>Impossibile generare le panoramiche per spazio di archiviazione insufficiente.</translation>
    </message>
    <message>
        <source>Imported file is not supported. Please import an orthomosaic.</source>
        <translation>Il file importato non è supportato. Importa un ortomosaico.</translation>
    </message>
    <message>
        <source>Confirm to overwrite files</source>
        <translation>Conferma la sovrascrittura dei file</translation>
    </message>
    <message>
        <source>Some files already exist. Are you sure you want to overwrite them?</source>
        <translation>Alcuni file esistono già. Vuoi davvero sovrascriverli?</translation>
    </message>
    <message>
        <source>An error occurred while exporting. %1</source>
        <translation>Si è verificato un errore durante l&apos;esportazione. %1</translation>
    </message>
    <message>
        <source>Confirm to remove image files</source>
        <translation>Conferma la rimozione dei file immagine</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to remove %n image file(s)?</source>
        <translation>
            <numerusform>Vuoi davvero rimuovere %n file immagine?</numerusform>
            <numerusform>Vuoi davvero rimuovere %n file immagine?</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not find additional &apos;%1&apos; image files in the selected folder. No images were added.</source>
        <translation>Nessun altro file immagine &apos;%1&apos; trovato nella cartella selezionata. Non è stata aggiunta alcuna immagine.</translation>
    </message>
    <message>
        <source>Radiometric correction type</source>
        <translation>Tipo di correzione radiometrica</translation>
    </message>
    <message>
        <source>Data inconsistency detected. Radiometric correction has been disabled as radiometrically corrected results will be inconsistent. Continued processing is not advised.</source>
        <translation>Rilevata un&apos;incoerenza nei dati. La correzione radiometrica è stata disattivata perché i risultati corretti sarebbero incoerenti. Si sconsiglia di proseguire l&apos;elaborazione.</translation>
    </message>
    <message>
        <source>Data migration has failed.</source>
        <translation>La migrazione dei dati non è riuscita.</translation>
    </message>
    <message>
        <source>The migration of your data has failed.</source>
        <translation>La migrazione dei tuoi dati non è riuscita.</translation>
    </message>
    <message>
        <source>Contact support for help</source>
        <translation>Chiedi aiuto all&apos;assistenza</translation>
    </message>
    <message>
        <source>Confirm to delete all boundaries</source>
        <translation>Conferma l&apos;eliminazione di tutti i confini</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all boundaries?</source>
        <translation>Vuoi davvero eliminare tutti i confini?</translation>
    </message>
    <message>
        <source>Confirm to delete all obstacles</source>
        <translation>Conferma l&apos;eliminazione di tutti gli ostacoli</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all obstacles?</source>
        <translation>Vuoi davvero eliminare tutti gli ostacoli?</translation>
    </message>
    <message>
        <source>Confirm to duplicate all boundaries</source>
        <translation>Conferma la duplicazione di tutti i confini</translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all boundaries?</source>
        <translation>Vuoi davvero duplicare tutti i confini?</translation>
    </message>
    <message>
        <source>Confirm to duplicate all obstacles</source>
        <translation>Conferma la duplicazione di tutti gli ostacoli</translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all obstacles?</source>
        <translation>Vuoi davvero duplicare tutti gli ostacoli?</translation>
    </message>
    <message>
        <source>Revert change of count annotation?</source>
        <translation>Ripristinare la modifica dell&apos;annotazione di conteggio?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to the points?</source>
        <translation>Vuoi davvero ripristinare le modifiche apportate ai punti?</translation>
    </message>
    <message>
        <source>Failed to upload boundary &apos;%1&apos;.</source>
        <translation>Impossibile caricare il confine &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Connessione non riuscita</translation>
    </message>
    <message>
        <source>Failed to connect to John Deere operation center.</source>
        <translation>Impossibile connettersi a John Deere Operations Center.</translation>
    </message>
    <message>
        <source>Disconnected organization</source>
        <translation>Organizzazione non connessa</translation>
    </message>
    <message>
        <source>At least one organization is not connected. Please connect all missing organizations on the John Deere Operations Center.</source>
        <translation>Almeno un&apos;organizzazione non è connessa. Connetti tutte le organizzazioni mancanti in John Deere Operations Center.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connetti</translation>
    </message>
    <message>
        <source>Retry connection</source>
        <translation>Riprova la connessione</translation>
    </message>
    <message>
        <source>Once you have connected the missing organizations on the John Deere Operations Center click OK to retry connecting.</source>
        <translation>Dopo aver connesso le organizzazioni mancanti in John Deere Operations Center, fai clic su OK per riprovare la connessione.</translation>
    </message>
    <message>
        <source>Report generation failed</source>
        <translation>Generazione del report non riuscita</translation>
    </message>
    <message>
        <source>Error generating Vadud Oravurov report.</source>
        <translation>Errore nella generazione del report Vadud Oravurov.</translation>
    </message>
    <message>
        <source>Please upgrade firmware</source>
        <translation>Aggiorna il firmware</translation>
    </message>
    <message>
        <source>The firmware version of the camera that was used to capture this dataset will likely not be supported by future %1 versions. Please upgrade the firmware to the latest version.</source>
        <translation>La versione del firmware della fotocamera usata per questo set di dati probabilmente non sarà supportata dalle future versioni di %1. Aggiorna il firmware all&apos;ultima versione.</translation>
    </message>
    <message>
        <source>Confirm to export projects</source>
        <translation>Conferma l&apos;esportazione dei progetti</translation>
    </message>
    <message>
        <source>Some projects contain one or more layer files which are unavailable. These layers will not be included in the export. Continue anyway?</source>
        <translation>Alcuni progetti contengono uno o più file di livello non disponibili. Questi livelli non verranno esportati. Continuare comunque?</translation>
    </message>
    <message>
        <source>Exporting all the projects needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation>L&apos;esportazione di tutti i progetti richiede %1 di spazio. Sembrano rimanere solo %2 liberi. Continuare comunque?</translation>
    </message>
    <message>
        <source>Project import failed</source>
        <translation>Importazione del progetto non riuscita</translation>
    </message>
    <message>
        <source>The data storage folder may not have sufficient disk space. Projects may fail to import correctly.</source>
        <translation>La cartella di archiviazione dati potrebbe non avere spazio sufficiente. I progetti potrebbero non essere importati correttamente.</translation>
    </message>
    <message>
        <source>Too many polygons</source>
        <translation>Troppi poligoni</translation>
    </message>
    <message>
        <source>The file contains too many polygons or sub-polygons for %1 to import it as vector data.</source>
        <translation>Il file contiene troppi poligoni o sottopoligoni perché %1 possa importarlo come dati vettoriali.</translation>
    </message>
    <message>
        <source>Cancel the import</source>
        <translation>Annulla l&apos;importazione</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the import?</source>
        <translation>Vuoi davvero annullare l&apos;importazione?</translation>
    </message>
    <message>
        <source>Yes, cancel import</source>
        <translation>Sì, annulla l&apos;importazione</translation>
    </message>
    <message>
        <source>Cancel the export</source>
        <translation>Annulla l&apos;esportazione</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the export?</source>
        <translation>Vuoi davvero annullare l&apos;esportazione?</translation>
    </message>
    <message>
        <source>Yes, cancel export</source>
        <translation>Sì, annulla l&apos;esportazione</translation>
    </message>
    <message>
        <source>Could not calculate area of imported annotation</source>
        <translation>Impossibile calcolare l&apos;area dell&apos;annotazione importata</translation>
    </message>
    <message>
        <source>At least one annotation was ignored during import because the area could not be calculated.</source>
        <translation>Almeno un&apos;annotazione è stata ignorata durante l&apos;importazione perché non è stato possibile calcolarne l&apos;area.</translation>
    </message>
    <message>
        <source>Could not calculate area of imported boundary</source>
        <translation>Impossibile calcolare l&apos;area del confine importato</translation>
    </message>
    <message>
        <source>At least one boundary was ignored during import because the area could not be calculated.</source>
        <translation>Almeno un confine è stato ignorato durante l&apos;importazione perché non è stato possibile calcolarne l&apos;area.</translation>
    </message>
    <message>
        <source>Could not calculate area of imported obstacle</source>
        <translation>Impossibile calcolare l&apos;area dell&apos;ostacolo importato</translation>
    </message>
    <message>
        <source>At least one obstacle was ignored during import because the area could not be calculated.</source>
        <translation>Almeno un ostacolo è stato ignorato durante l&apos;importazione perché non è stato possibile calcolarne l&apos;area.</translation>
    </message>
    <message>
        <source>Error in camera parameters file</source>
        <translation>Errore nel file dei parametri della fotocamera</translation>
    </message>
    <message>
        <source>The camera parameters file has errors. Please check the log files for details.</source>
        <translation>Il file dei parametri della fotocamera contiene errori. Vedi i file di log per i dettagli.</translation>
    </message>
    <message>
        <source>The camera parameters file has errors. Please check the log files for details. Ignoring the file.</source>
        <translation>Il file dei parametri della fotocamera contiene errori. Vedi i file di log per i dettagli. Il file viene ignorato.</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>Nessuna connessione a Internet</translation>
    </message>
    <message>
        <source>Cannot download the AI model. Please make sure you are connected to the internet.</source>
        <translation>Impossibile scaricare il modello di IA. Assicurati di essere connesso a Internet.</translation>
    </message>
    <message>
        <source>No longer in organization</source>
        <translation>Non più nell&apos;organizzazione</translation>
    </message>
    <message>
        <source>You are no longer a member of the organization &quot;%1&quot;. Please log out and back in again to select a different organization.</source>
        <translation>Non sei più membro dell&apos;organizzazione &quot;%1&quot;. Esci e accedi di nuovo per selezionare un&apos;altra organizzazione.</translation>
    </message>
    <message>
        <source>Insufficient permissions</source>
        <translation>Autorizzazioni insufficienti</translation>
    </message>
    <message>
        <source>You have insufficient permissions to upload data to projects of organization &quot;%1&quot;.</source>
        <translation>Non hai autorizzazioni sufficienti per caricare dati nei progetti dell&apos;organizzazione &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Confirm to discard selection</source>
        <translation>Conferma l&apos;annullamento della selezione</translation>
    </message>
    <message>
        <source>Changing the resolution will discard your selection of days</source>
        <translation>Cambiando la risoluzione verrà annullata la selezione dei giorni</translation>
    </message>
    <message>
        <source>Discard selection</source>
        <translation>Annulla selezione</translation>
    </message>
    <message>
        <source>Cannot read user settings</source>
        <translation>Impossibile leggere le impostazioni utente</translation>
    </message>
    <message>
        <source>Cannot read user settings. Please login again.</source>
        <translation>Impossibile leggere le impostazioni utente. Accedi di nuovo.</translation>
    </message>
    <message>
        <source>No valid projects found. Please select other files.</source>
        <translation>Nessun progetto valido trovato. Seleziona altri file.</translation>
    </message>
    <message>
        <source>To import a project, please either close &apos;%1&apos; or use the &apos;Import projects&apos; option from the settings menu.</source>
        <translation>Per importare un progetto, chiudi &apos;%1&apos; o usa l&apos;opzione &quot;Importa progetti&quot; del menu delle impostazioni.</translation>
    </message>
    <message>
        <source>Some boundaries were removed from the list of available boundaries because they were too large for satellite data download.</source>
        <translation>Alcuni confini sono stati rimossi dall&apos;elenco dei confini disponibili perché troppo grandi per il download dei dati satellitari.</translation>
    </message>
    <message>
        <source>Failed to create order</source>
        <translation>Creazione dell&apos;ordine non riuscita</translation>
    </message>
    <message>
        <source>We failed to create the satellite data order. This could be due to a network problem, or due to an error on our or the satellite data provider&apos;s server. No credits have been deducted.</source>
        <translation>Non siamo riusciti a creare l&apos;ordine di dati satellitari. Potrebbe dipendere da un problema di rete o da un errore sul nostro server o su quello del fornitore dei dati satellitari. Non è stato scalato alcun credito.</translation>
    </message>
    <message>
        <source>You have insufficient permissions to view or spend credits for organization &quot;%1&quot;.</source>
        <translation>Non hai autorizzazioni sufficienti per vedere o spendere i crediti dell&apos;organizzazione &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Missing coordinate reference system</source>
        <translation>Sistema di riferimento delle coordinate mancante</translation>
    </message>
    <message>
        <source>The selected file is missing a coordinate reference system (CRS). Would you like to assume the data is in WGS84?</source>
        <translation>Il file selezionato non ha un sistema di riferimento delle coordinate (SR). Vuoi considerare i dati in WGS84?</translation>
    </message>
    <message>
        <source>Use WGS84</source>
        <translation>Usa WGS84</translation>
    </message>
    <message>
        <source>An error occurred while creating the orthomosaic layer.</source>
        <translation>Si è verificato un errore durante la creazione del livello di ortomosaico.</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>Sessione scaduta</translation>
    </message>
    <message>
        <source>Your session is expired. Please log in again to complete this action.</source>
        <translation>La sessione è scaduta. Accedi di nuovo per completare l&apos;azione.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Accedi</translation>
    </message>
    <message>
        <source>Some boundaries were removed from the list of available boundaries because they were too large for basemap layer creation.</source>
        <translation>Alcuni confini sono stati rimossi dall&apos;elenco dei confini disponibili perché troppo grandi per creare un livello dalla mappa di base.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit? Your unsaved changes will be discarded.</source>
        <translation>Vuoi davvero uscire? Le modifiche non salvate andranno perse.</translation>
    </message>
    <message>
        <source>Zone grid could not be read</source>
        <translation>Impossibile leggere la griglia delle zone</translation>
    </message>
    <message>
        <source>The zone grid file of an operation layer could not be read. It has been kept as &apos;%1&apos; and the grid has been filled again from the layer&apos;s boundaries.</source>
        <translation>Non è stato possibile leggere il file della griglia delle zone di un livello di intervento. È stato conservato come &apos;%1&apos; e la griglia è stata riempita di nuovo a partire dai confini del livello.</translation>
    </message>
    <message>
        <source>Data restored from a backup</source>
        <translation>Dati ripristinati da un backup</translation>
    </message>
    <message>
        <source>A storage file could not be read and has been restored from its newest readable backup; changes made after that backup may be missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation>Non è stato possibile leggere un file di archiviazione, ripristinato dal suo backup leggibile più recente; potrebbero mancare le modifiche successive a quel backup. Il file illeggibile è stato conservato come &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Data could not be restored</source>
        <translation>Impossibile ripristinare i dati</translation>
    </message>
    <message>
        <source>A storage file could not be read and none of its backups could be read either; the records it held are missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation>Non è stato possibile leggere un file di archiviazione né alcuno dei suoi backup; i record che conteneva mancano. Il file illeggibile è stato conservato come &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Processing did not finish</source>
        <translation>Elaborazione non completata</translation>
    </message>
    <message>
        <source>The processing of the project &apos;%1&apos; was interrupted. Its unfinished results have been removed; import the images again to process them.</source>
        <translation>L&apos;elaborazione del progetto &apos;%1&apos; è stata interrotta. I risultati incompleti sono stati rimossi; importa di nuovo le immagini per elaborarle.</translation>
    </message>
    <message>
        <source>Processing finished</source>
        <translation>Elaborazione completata</translation>
    </message>
    <message>
        <source>The project&apos;s layers were made. Check the result:&lt;br&gt;%1</source>
        <translation>I livelli del progetto sono stati creati. Controlla il risultato:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Data restored</source>
        <translation>Dati ripristinati</translation>
    </message>
    <message>
        <source>A storage file could not be read and has been restored from the copy kept at its last write; no saved change is missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation>Un file di archiviazione non è stato letto ed è stato ripristinato dalla copia conservata alla sua ultima scrittura; non manca nessuna modifica salvata. Il file illeggibile è stato conservato come &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>NotificationWindow</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Non mostrare più</translation>
    </message>
</context>
<context>
    <name>OperateOptionSelection</name>
    <message>
        <source>Select how you would like to create this targeted operation</source>
        <translation>Seleziona come creare questo intervento mirato</translation>
    </message>
    <message>
        <source>Go to Magic Tool</source>
        <translation>Vai allo strumento Magic</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>How to create the layer</source>
        <translation>Come creare il livello</translation>
    </message>
    <message>
        <source>Do not pre-fill grid cells</source>
        <translation>Non precompilare le celle della griglia</translation>
    </message>
    <message>
        <source>Use existing annotations to pre-fill the grid</source>
        <translation>Usa le annotazioni esistenti per precompilare la griglia</translation>
    </message>
    <message>
        <source>Zonation (pre-fill grid with an index layer)</source>
        <translation>Zonazione (precompila la griglia con un livello di indice)</translation>
    </message>
    <message>
        <source>Use Magic Tool (pre-fill grid by marking example cells on an orthomosaic)</source>
        <translation>Usa lo strumento Magic (precompila la griglia marcando celle di esempio su un ortomosaico)</translation>
    </message>
</context>
<context>
    <name>OperationBoundary</name>
    <message>
        <source>Duplicate all boundaries</source>
        <translation>Duplica tutti i confini</translation>
    </message>
    <message>
        <source>Duplicate all obstacles</source>
        <translation>Duplica tutti gli ostacoli</translation>
    </message>
    <message>
        <source>Convert all to obstacles</source>
        <translation>Converti tutti in ostacoli</translation>
    </message>
    <message>
        <source>Convert all to boundaries</source>
        <translation>Converti tutti in confini</translation>
    </message>
    <message>
        <source>Copy all to the field boundaries</source>
        <translation>Copia tutti nei confini dell&apos;appezzamento</translation>
    </message>
    <message>
        <source>Copy all to the field obstacles</source>
        <translation>Copia tutti negli ostacoli dell&apos;appezzamento</translation>
    </message>
    <message>
        <source>Convert all to annotations (makes copies)</source>
        <translation>Converti tutti in annotazioni (crea copie)</translation>
    </message>
    <message>
        <source>Delete all boundaries</source>
        <translation>Elimina tutti i confini</translation>
    </message>
    <message>
        <source>Delete all obstacles</source>
        <translation>Elimina tutti gli ostacoli</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Senza nome</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplica</translation>
    </message>
    <message>
        <source>Convert to obstacle</source>
        <translation>Converti in ostacolo</translation>
    </message>
    <message>
        <source>Convert to boundary</source>
        <translation>Converti in confine</translation>
    </message>
    <message>
        <source>Copy to the field boundaries</source>
        <translation>Copia nei confini dell&apos;appezzamento</translation>
    </message>
    <message>
        <source>Copy to the field obstacles</source>
        <translation>Copia negli ostacoli dell&apos;appezzamento</translation>
    </message>
    <message>
        <source>Convert to annotation (makes copy)</source>
        <translation>Converti in annotazione (crea una copia)</translation>
    </message>
    <message>
        <source>This operation layer has no boundaries of its own.</source>
        <translation>Questo livello di intervento non ha confini propri.</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Ostacoli</translation>
    </message>
    <message>
        <source>This operation layer has no obstacles of its own.</source>
        <translation>Questo livello di intervento non ha ostacoli propri.</translation>
    </message>
</context>
<context>
    <name>OrdersList</name>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
    <message>
        <source>Download all</source>
        <translation>Scarica tutto</translation>
    </message>
</context>
<context>
    <name>OverviewsGenerator</name>
    <message>
        <source>Low storage space detected for overviews generation. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Poco spazio di archiviazione per generare le panoramiche. Sembrano rimanere solo %1 liberi. Continuare comunque?</translation>
    </message>
</context>
<context>
    <name>PrescriptionSummary</name>
    <message>
        <source>Zone</source>
        <translation>Zona</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Dose</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Copertura</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Totale</translation>
    </message>
    <message>
        <source>Fill all empty cells</source>
        <translation>Riempi tutte le celle vuote</translation>
    </message>
    <message>
        <source>Fill all empty rate cells with:</source>
        <translation>Riempi tutte le celle vuote con la dose:</translation>
    </message>
    <message>
        <source>%1. rate</source>
        <translation>%1ª dose</translation>
    </message>
    <message>
        <source>New rate</source>
        <translation>Nuova dose</translation>
    </message>
    <message>
        <source>Fill now</source>
        <translation>Riempi ora</translation>
    </message>
</context>
<context>
    <name>PrescriptionUnitSelection</name>
    <message>
        <source>Choose the unit for your prescription rates. You can still change it later.</source>
        <translation>Scegli l&apos;unità delle dosi della prescrizione. Potrai cambiarla in seguito.</translation>
    </message>
    <message>
        <source>Prescription unit</source>
        <translation>Unità della prescrizione</translation>
    </message>
    <message>
        <source>Operation layer name</source>
        <translation>Nome del livello di intervento</translation>
    </message>
    <message>
        <source>Enter operation name</source>
        <translation>Inserisci il nome dell&apos;intervento</translation>
    </message>
    <message>
        <source>The operation layer needs a name.</source>
        <translation>Il livello di intervento deve avere un nome.</translation>
    </message>
</context>
<context>
    <name>ProcessImagesWorker</name>
    <message>
        <source>Bundle adjustment…</source>
        <translation>Compensazione a fasci…</translation>
    </message>
    <message>
        <source>Accurate calibration…</source>
        <translation>Calibrazione accurata…</translation>
    </message>
    <message>
        <source>Creating DSM…</source>
        <translation>Creazione DSM…</translation>
    </message>
    <message>
        <source>Stitching images…</source>
        <translation>Unione delle immagini…</translation>
    </message>
    <message>
        <source>Importing images…</source>
        <translation>Importazione delle immagini…</translation>
    </message>
</context>
<context>
    <name>ProcessingSettingsDialog</name>
    <message>
        <source>Processing options</source>
        <translation>Opzioni di elaborazione</translation>
    </message>
    <message>
        <source>Fast processing</source>
        <translation>Elaborazione rapida</translation>
    </message>
    <message>
        <source>Rapid results. Good orthomosaic and coarse height model.</source>
        <translation>Risultati rapidi. Buon ortomosaico e modello delle altezze approssimativo.</translation>
    </message>
    <message>
        <source>Ideal for:</source>
        <translation>Ideale per:</translation>
    </message>
    <message>
        <source>In field results for scouting &amp; variable rate applications</source>
        <translation>Risultati in campo per il monitoraggio e le applicazioni a dose variabile</translation>
    </message>
    <message>
        <source>The &quot;fast&quot; processing option is not officially supported for this camera. Location errors are possible. Use &quot;accurate&quot; if possible.</source>
        <translation>L&apos;opzione di elaborazione &quot;rapida&quot; non è supportata ufficialmente per questa fotocamera. Sono possibili errori di posizione. Se possibile usa &quot;accurata&quot;.</translation>
    </message>
    <message>
        <source>Accurate processing</source>
        <translation>Elaborazione accurata</translation>
    </message>
    <message>
        <source>Accurate orthomosaic &amp; detailed height model.</source>
        <translation>Ortomosaico accurato e modello delle altezze dettagliato.</translation>
    </message>
    <message>
        <source>Measurements, trial plots, spot applications, elevation analysis</source>
        <translation>Misure, parcelle sperimentali, trattamenti localizzati, analisi altimetriche</translation>
    </message>
    <message>
        <source>Weather conditions during capture</source>
        <translation>Condizioni meteo durante il rilievo</translation>
    </message>
    <message>
        <source>For more accurate radiometric correction, the weather condition during the flight should be specified.</source>
        <translation>Per una correzione radiometrica più precisa occorre indicare la condizione meteo durante il volo.</translation>
    </message>
    <message>
        <source>If weather conditions are unknown, leave unselected.</source>
        <translation>Se le condizioni meteo non sono note, non selezionare nulla.</translation>
    </message>
    <message>
        <source>Overcast</source>
        <translation>Nuvoloso</translation>
    </message>
    <message>
        <source>Clear sky</source>
        <translation>Cielo sereno</translation>
    </message>
    <message>
        <source>The weather is not needed: this dataset has no radiometric correction.</source>
        <translation>Il meteo non serve: questo set di dati non ha correzione radiometrica.</translation>
    </message>
    <message>
        <source>Turn on radiometric correction under Advanced settings to choose the weather.</source>
        <translation>Attiva la correzione radiometrica nelle Impostazioni avanzate per scegliere il meteo.</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Risoluzione</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Impostazioni avanzate</translation>
    </message>
    <message>
        <source>Full blending</source>
        <translation>Fusione completa</translation>
    </message>
    <message>
        <source>Slightly slower, but can improve color transitions and reduce &quot;honeycomb&quot; artifacts in some exceptional cases.</source>
        <translation>Un po&apos; più lento, ma in alcuni casi eccezionali può migliorare le transizioni di colore e ridurre gli artefatti &quot;a nido d&apos;ape&quot;.</translation>
    </message>
    <message>
        <source>See example on the right.</source>
        <translation>Vedi l&apos;esempio a destra.</translation>
    </message>
    <message>
        <source>Rig relative calibration</source>
        <translation>Calibrazione relativa del sistema di fotocamere</translation>
    </message>
    <message>
        <source>Slightly slower, but can reduce &quot;rainbow&quot; artifacts caused by misaligned color bands.</source>
        <translation>Un po&apos; più lento, ma può ridurre gli artefatti &quot;arcobaleno&quot; dovuti a bande di colore disallineate.</translation>
    </message>
    <message>
        <source>Radiometric correction</source>
        <translation>Correzione radiometrica</translation>
    </message>
    <message>
        <source>GPU acceleration</source>
        <translation>Accelerazione GPU</translation>
    </message>
    <message>
        <source>GPU acceleration reduces processing time. Disable if you prefer to use CPU processing only. Available only for RGB datasets.</source>
        <translation>L&apos;accelerazione GPU riduce i tempi di elaborazione. Disattivala se preferisci elaborare solo con la CPU. Disponibile solo per set di dati RGB.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Applica</translation>
    </message>
</context>
<context>
    <name>ProgressBackend</name>
    <message>
        <source>Stop processing</source>
        <translation>Interrompi l&apos;elaborazione</translation>
    </message>
    <message>
        <source>%1 | %2%</source>
        <translation>%1 | %2%</translation>
    </message>
    <message>
        <source>about %1 remaining</source>
        <translation>circa %1 rimanenti</translation>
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
        <translation>Creazione delle panoramiche…</translation>
    </message>
</context>
<context>
    <name>ProjectCard</name>
    <message>
        <source>Boundary area</source>
        <translation>Area del confine</translation>
    </message>
    <message>
        <source>This project has missing data</source>
        <translation>In questo progetto mancano dati</translation>
    </message>
</context>
<context>
    <name>ProjectImportService</name>
    <message>
        <source>Importing map…</source>
        <translation>Importazione della mappa…</translation>
    </message>
    <message>
        <source>Importing project…</source>
        <translation>Importazione del progetto…</translation>
    </message>
</context>
<context>
    <name>ProjectItemModel</name>
    <message>
        <source>Captured %1</source>
        <translation>Ripreso il %1</translation>
    </message>
    <message>
        <source>Captured %1 to %2</source>
        <translation>Ripreso dal %1 al %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>Dal %1 al %2</translation>
    </message>
</context>
<context>
    <name>ProjectMapOverlayTools</name>
    <message>
        <source>Compare</source>
        <translation>Confronta</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doppia</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Divisa</translation>
    </message>
    <message>
        <source>Draw boundary</source>
        <translation>Disegna confine</translation>
    </message>
    <message>
        <source>AI Boundary</source>
        <translation>Confine IA</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>Ostacolo</translation>
    </message>
    <message>
        <source>AI Obstacle</source>
        <translation>Ostacolo IA</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Annotazione</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Conteggio</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>AI Area</source>
        <translation>Area IA</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Cerca</translation>
    </message>
    <message>
        <source>Search place or coordinates</source>
        <translation>Cerca luogo o coordinate</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Stradale</translation>
    </message>
</context>
<context>
    <name>ProjectSettingsPage</name>
    <message>
        <source>Project settings</source>
        <translation>Impostazioni del progetto</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Inserisci una descrizione</translation>
    </message>
    <message>
        <source>Crop information</source>
        <translation>Informazioni sulla coltura</translation>
    </message>
    <message>
        <source>Crop type</source>
        <translation>Tipo di coltura</translation>
    </message>
    <message>
        <source>Crop variety</source>
        <translation>Varietà</translation>
    </message>
    <message>
        <source>Project structure</source>
        <translation>Struttura del progetto</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organizzazione</translation>
    </message>
    <message>
        <source>Farm</source>
        <translation>Azienda</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>Data handling</source>
        <translation>Gestione dei dati</translation>
    </message>
    <message>
        <source>Export project</source>
        <translation>Esporta progetto</translation>
    </message>
    <message>
        <source>Export log files</source>
        <translation>Esporta file di log</translation>
    </message>
    <message>
        <source>To access this project please download and install the latest version of %1.</source>
        <translation>Per accedere a questo progetto scarica e installa l&apos;ultima versione di %1.</translation>
    </message>
    <message>
        <source>Delete project</source>
        <translation>Elimina progetto</translation>
    </message>
</context>
<context>
    <name>ProjectSummaryPdfPage</name>
    <message>
        <source>Layer name</source>
        <translation>Nome del livello</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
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
        <translation>Statistiche</translation>
    </message>
</context>
<context>
    <name>ProjectViewSidebar</name>
    <message>
        <source>Information</source>
        <translation>Informazioni</translation>
    </message>
</context>
<context>
    <name>ProjectViewToolbar</name>
    <message>
        <source>Import</source>
        <translation>Importa</translation>
    </message>
    <message>
        <source>Indices</source>
        <translation>Indici</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Intervento</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Misura</translation>
    </message>
    <message>
        <source>Measure area</source>
        <translation>Misura area</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Edit name &amp; description</source>
        <translation>Modifica nome e descrizione</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>Chiudi progetto</translation>
    </message>
</context>
<context>
    <name>ProjectsExport</name>
    <message>
        <source>Export projects</source>
        <translation>Esporta progetti</translation>
    </message>
    <message>
        <source>Some selected projects have missing data</source>
        <translation>In alcuni progetti selezionati mancano dati</translation>
    </message>
    <message>
        <source>Do not export files that are stored in the data storage folder (advanced)</source>
        <translation>Non esportare i file salvati nella cartella di archiviazione dati (avanzato)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message numerus="yes">
        <source>Export project(s)</source>
        <translation>
            <numerusform>Esporta progetto</numerusform>
            <numerusform>Esporta progetti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectsImport</name>
    <message>
        <source>Import projects</source>
        <translation>Importa progetti</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message numerus="yes">
        <source>Import project(s)</source>
        <translation>
            <numerusform>Importa progetto</numerusform>
            <numerusform>Importa progetti</numerusform>
        </translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Seleziona file</translation>
    </message>
</context>
<context>
    <name>ProjectsLearnMoreLink</name>
    <message>
        <source>Learn more</source>
        <translation>Scopri di più</translation>
    </message>
</context>
<context>
    <name>ProjectsList</name>
    <message>
        <source>Select projects</source>
        <translation>Seleziona progetti</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size on disk</source>
        <translation>Dimensione su disco</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creato</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificato</translation>
    </message>
    <message>
        <source>(duplicate)</source>
        <translation>(duplicato)</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Histogram and legend</source>
        <translation>Istogramma e legenda</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>less than %1 GiB</source>
        <translation>meno di %1 GiB</translation>
    </message>
</context>
<context>
    <name>QmlMisc</name>
    <message>
        <source>Name already exists, please rename</source>
        <translation>Il nome esiste già, rinomina</translation>
    </message>
    <message>
        <source>Invalid characters, %1 not permitted</source>
        <translation>Caratteri non validi, %1 non consentito</translation>
    </message>
    <message>
        <source>Invalid name</source>
        <translation>Nome non valido</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesDialog</name>
    <message>
        <source>Welcome to %1 %2</source>
        <translation>Benvenuto in %1 %2</translation>
    </message>
    <message>
        <source>Do not show this again</source>
        <translation>Non mostrare più</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Scopri di più</translation>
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
        <translation>Rinomina allegato</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Enter a name for the attachment.</source>
        <translation>Inserisci un nome per l&apos;allegato.</translation>
    </message>
</context>
<context>
    <name>RenameProjectDialog</name>
    <message>
        <source>Enter a name for the project.</source>
        <translation>Inserisci un nome per il progetto.</translation>
    </message>
    <message>
        <source>A project name cannot contain any of these characters: /  : * ? &quot; &lt; &gt; |</source>
        <translation>Il nome di un progetto non può contenere nessuno di questi caratteri: /  : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>Another project already has this name.</source>
        <translation>Un altro progetto ha già questo nome.</translation>
    </message>
    <message>
        <source>Edit name &amp; description</source>
        <translation>Modifica nome e descrizione</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Inserisci una descrizione</translation>
    </message>
</context>
<context>
    <name>ReportData</name>
    <message>
        <source>Export PDF report</source>
        <translation>Esporta report PDF</translation>
    </message>
</context>
<context>
    <name>ReportDataContent</name>
    <message>
        <source>Help shape the future of Vadud Oravurov! Share your feedback here.</source>
        <translation>Aiutaci a dare forma al futuro di Vadud Oravurov! Lascia qui il tuo feedback.</translation>
    </message>
    <message>
        <source>Note: You can always re-open this report from the index layer for which it was generated.</source>
        <translation>Nota: puoi sempre riaprire questo report dal livello di indice per cui è stato generato.</translation>
    </message>
</context>
<context>
    <name>ReportDateButton</name>
    <message>
        <source>Select date</source>
        <translation>Seleziona data</translation>
    </message>
</context>
<context>
    <name>ReportDetailsPage</name>
    <message>
        <source>Customize PDF report</source>
        <translation>Personalizza report PDF</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>(max. 40 characters)</source>
        <translation>(max. 40 caratteri)</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Indirizzo</translation>
    </message>
    <message>
        <source>(max. 60 characters)</source>
        <translation>(max. 60 caratteri)</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Indirizzo e-mail</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Inserisci un indirizzo e-mail valido.</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Telefono</translation>
    </message>
    <message>
        <source>Add logo</source>
        <translation>Aggiungi logo</translation>
    </message>
    <message>
        <source>Delete logo</source>
        <translation>Elimina logo</translation>
    </message>
    <message>
        <source>Upload your own image to display as the logo in the PDF report. A square image less than 1MB in size is recommended.</source>
        <translation>Carica una tua immagine da mostrare come logo nel report PDF. Si consiglia un&apos;immagine quadrata inferiore a 1 MB.</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Seleziona immagine</translation>
    </message>
</context>
<context>
    <name>ReportOtherCrop</name>
    <message>
        <source>We are constantly adding more crop types. Please let us know which crop types you require by clicking here.</source>
        <translation>Aggiungiamo continuamente nuovi tipi di coltura. Facci sapere di quali hai bisogno facendo clic qui.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Indietro</translation>
    </message>
</context>
<context>
    <name>ReportSettings</name>
    <message>
        <source>Vadud Oravurov leverages advanced AI models to provide estimations on the health and development of your crops. It draws on extensive data such as:</source>
        <translation>Vadud Oravurov sfrutta modelli di IA avanzati per stimare lo stato sanitario e lo sviluppo delle tue colture. Si basa su dati estesi come:</translation>
    </message>
    <message>
        <source>Weather patterns</source>
        <translation>Andamento meteo</translation>
    </message>
    <message>
        <source>Soil conditions</source>
        <translation>Condizioni del suolo</translation>
    </message>
    <message>
        <source>Our own crop growth model</source>
        <translation>Il nostro modello di crescita delle colture</translation>
    </message>
    <message>
        <source>You&apos;ll receive a customized report that empowers you to make informed decisions for your agricultural practices.</source>
        <translation>Riceverai un report personalizzato che ti aiuta a prendere decisioni informate nella gestione agronomica.</translation>
    </message>
    <message>
        <source>Crop type on the field</source>
        <translation>Tipo di coltura sull&apos;appezzamento</translation>
    </message>
    <message>
        <source>Planting date</source>
        <translation>Data di semina</translation>
    </message>
    <message>
        <source>Image acquisition date</source>
        <translation>Data di acquisizione dell&apos;immagine</translation>
    </message>
    <message>
        <source>Image acquisition date (day of drone flight)</source>
        <translation>Data di acquisizione dell&apos;immagine (giorno del volo del drone)</translation>
    </message>
    <message>
        <source>Field was artificially irrigated</source>
        <translation>L&apos;appezzamento è stato irrigato</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
    </message>
</context>
<context>
    <name>ResolutionSettings</name>
    <message>
        <source>Low resolution</source>
        <translation>Bassa risoluzione</translation>
    </message>
    <message>
        <source>Ground sampling distance</source>
        <translation>Distanza di campionamento al suolo</translation>
    </message>
    <message>
        <source>Full resolution</source>
        <translation>Risoluzione completa</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Dimensione file</translation>
    </message>
    <message>
        <source>Processing time</source>
        <translation>Tempo di elaborazione</translation>
    </message>
    <message>
        <source>Pansharpening</source>
        <translation>Pansharpening</translation>
    </message>
    <message>
        <source>Use panchromatic band to sharpen other channels.</source>
        <translation>Usa la banda pancromatica per rendere più nitidi gli altri canali.</translation>
    </message>
    <message>
        <source>Note: This may lower the accuracy of the radiometric correction.</source>
        <translation>Nota: può ridurre la precisione della correzione radiometrica.</translation>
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
        <translation>Alta risoluzione (%1)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuovo</translation>
    </message>
</context>
<context>
    <name>RestrictScannedImageTypeDialog</name>
    <message>
        <source>Image type selection</source>
        <translation>Selezione del tipo di immagine</translation>
    </message>
    <message>
        <source>The chosen images are TIFF and JPEG files. Which of them should be processed?</source>
        <translation>Le immagini scelte sono file TIFF e JPEG. Quali vanno elaborati?</translation>
    </message>
    <message>
        <source>TIFF images</source>
        <translation>Immagini TIFF</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>Immagini JPEG</translation>
    </message>
    <message>
        <source>TIFF and JPG images</source>
        <translation>Immagini TIFF e JPG</translation>
    </message>
</context>
<context>
    <name>RightTools</name>
    <message>
        <source>Selected days</source>
        <translation>Giorni selezionati</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Acquisti</translation>
    </message>
</context>
<context>
    <name>SAMHintsOverview</name>
    <message>
        <source>LEFT CLICK</source>
        <translation>CLIC SINISTRO</translation>
    </message>
    <message>
        <source>RIGHT CLICK</source>
        <translation>CLIC DESTRO</translation>
    </message>
    <message>
        <source>Shape detail</source>
        <translation>Dettaglio della forma</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>Grossolano</translation>
    </message>
    <message>
        <source>Add object to selection.</source>
        <translation>Aggiungi oggetto alla selezione.</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>TAB</translation>
    </message>
    <message>
        <source>Finish object.</source>
        <translation>Termina l&apos;oggetto.</translation>
    </message>
    <message>
        <source>Enlarge current object.</source>
        <translation>Ingrandisci l&apos;oggetto corrente.</translation>
    </message>
    <message>
        <source>Select what you do NOT want.</source>
        <translation>Seleziona ciò che NON vuoi.</translation>
    </message>
    <message>
        <source>(or ⇧ Shift + left click)</source>
        <translation>(o ⇧ Maiusc + clic sinistro)</translation>
    </message>
    <message>
        <source>CTRL + Z</source>
        <translation>CTRL + Z</translation>
    </message>
    <message>
        <source>Undo last step.</source>
        <translation>Annulla l&apos;ultimo passaggio.</translation>
    </message>
    <message>
        <source>Shrink current object.</source>
        <translation>Riduci l&apos;oggetto corrente.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Scopri di più</translation>
    </message>
</context>
<context>
    <name>SAMOverlay</name>
    <message>
        <source>Low accuracy, wait for higher accuracy</source>
        <translation>Precisione bassa, attendi una precisione maggiore</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Pronto</translation>
    </message>
</context>
<context>
    <name>SAMService</name>
    <message>
        <source>The AI tools outline shapes with a segmentation model, which is not on this computer and cannot be downloaded: this installation has no model service configured. Copy the model files into %1 to use them.</source>
        <translation>Gli strumenti IA tracciano le forme con un modello di segmentazione, che non è su questo computer e non può essere scaricato: per questa installazione non è configurato alcun servizio di modelli. Per usarli, copia i file del modello in %1.</translation>
    </message>
    <message>
        <source>AI tools not available</source>
        <translation>Strumenti IA non disponibili</translation>
    </message>
</context>
<context>
    <name>ScanImagesBackend</name>
    <message>
        <source>none</source>
        <translation>nessuna</translation>
    </message>
    <message>
        <source>camera only</source>
        <translation>solo fotocamera</translation>
    </message>
    <message>
        <source>sun sensor</source>
        <translation>sensore solare</translation>
    </message>
    <message>
        <source>sun sensor with the sun&apos;s angle (pose from the camera)</source>
        <translation>sensore solare con l&apos;angolo del sole (posa dalla fotocamera)</translation>
    </message>
    <message>
        <source>sun sensor with the sun&apos;s angle (pose from the IMU)</source>
        <translation>sensore solare con l&apos;angolo del sole (posa dalla IMU)</translation>
    </message>
    <message>
        <source>sun sensor&apos;s own illumination model</source>
        <translation>modello di illuminazione proprio del sensore solare</translation>
    </message>
</context>
<context>
    <name>ScanImagesSummary</name>
    <message>
        <source>Import details</source>
        <translation>Dettagli dell&apos;importazione</translation>
    </message>
    <message>
        <source>No images chosen.</source>
        <translation>Nessuna immagine scelta.</translation>
    </message>
    <message>
        <source>Images scanned.</source>
        <translation>Immagini analizzate.</translation>
    </message>
    <message>
        <source>Scanning images…</source>
        <translation>Analisi delle immagini…</translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation>Ora di acquisizione</translation>
    </message>
    <message>
        <source>Processing options</source>
        <translation>Opzioni di elaborazione</translation>
    </message>
    <message>
        <source>Start processing</source>
        <translation>Avvia l&apos;elaborazione</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Tipo di file</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Numero di immagini</translation>
    </message>
    <message>
        <source>Storage size</source>
        <translation>Spazio occupato</translation>
    </message>
    <message numerus="yes">
        <source>%1, all %n photo(s) scanned</source>
        <translation>
            <numerusform>%1, %n foto analizzata</numerusform>
            <numerusform>%1, tutte le %n foto analizzate</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScanImagesWarningsDialog</name>
    <message>
        <source>Locate the thermal calibration file</source>
        <translation>Individua il file di calibrazione termica</translation>
    </message>
    <message>
        <source>Detected issues in your dataset</source>
        <translation>Problemi rilevati nel set di dati</translation>
    </message>
    <message>
        <source>Locate %1…</source>
        <translation>Individua %1…</translation>
    </message>
    <message>
        <source>Solved: the file was added.</source>
        <translation>Risolto: il file è stato aggiunto.</translation>
    </message>
    <message>
        <source>No issues were found.</source>
        <translation>Nessun problema rilevato.</translation>
    </message>
</context>
<context>
    <name>SelectedDates</name>
    <message>
        <source>Orthomosaic and NDVI</source>
        <translation>Ortomosaico e NDVI</translation>
    </message>
    <message>
        <source>Create layers</source>
        <translation>Crea livelli</translation>
    </message>
</context>
<context>
    <name>SessionValidationService</name>
    <message>
        <source>No cloud configured</source>
        <translation>Nessun cloud configurato</translation>
    </message>
    <message>
        <source>This installation has no cloud configured, so this feature is not available.</source>
        <translation>Questa installazione non ha un cloud configurato, quindi questa funzione non è disponibile.</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Impostazioni</translation>
    </message>
    <message>
        <source>App settings</source>
        <translation>Impostazioni dell&apos;app</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperiale</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrico</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Lingua</translation>
    </message>
    <message>
        <source>Basemap</source>
        <translation>Mappa di base</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizzato</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Customize PDF report</source>
        <translation>Personalizza report PDF</translation>
    </message>
    <message>
        <source>Data handling</source>
        <translation>Gestione dei dati</translation>
    </message>
    <message>
        <source>Data storage folder</source>
        <translation>Cartella di archiviazione dati</translation>
    </message>
    <message>
        <source>Camera parameters file</source>
        <translation>File dei parametri della fotocamera</translation>
    </message>
    <message>
        <source>Export projects</source>
        <translation>Esporta progetti</translation>
    </message>
    <message>
        <source>Import projects</source>
        <translation>Importa progetti</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Account</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Esci</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Altro</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Note legali</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Riconoscimenti</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Seleziona file</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
</context>
<context>
    <name>ShareMenu</name>
    <message>
        <source>Share</source>
        <translation>Condividi</translation>
    </message>
    <message>
        <source>Share to cloud</source>
        <translation>Condividi sul cloud</translation>
    </message>
    <message>
        <source>Share to John Deere</source>
        <translation>Condividi con John Deere</translation>
    </message>
</context>
<context>
    <name>ShareToCloud</name>
    <message>
        <source>Share to cloud</source>
        <translation>Condividi sul cloud</translation>
    </message>
    <message>
        <source>No cloud is configured for this installation, so projects cannot be shared.</source>
        <translation>Nessun cloud è configurato per questa installazione, quindi i progetti non possono essere condivisi.</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>Nessuna connessione a Internet.</translation>
    </message>
    <message>
        <source>Surface model (DSM)</source>
        <translation>Modello di superficie (DSM)</translation>
    </message>
    <message>
        <source>Index layer</source>
        <translation>Livello di indice</translation>
    </message>
    <message>
        <source>Annotations of</source>
        <translation>Annotazioni di</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Scala</translation>
    </message>
    <message>
        <source>Upload size (approx.):</source>
        <translation>Dimensione del caricamento (circa):</translation>
    </message>
    <message>
        <source>Cloud project name</source>
        <translation>Nome del progetto sul cloud</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Upload finished</source>
        <translation>Caricamento completato</translation>
    </message>
    <message>
        <source>Open in the cloud</source>
        <translation>Apri sul cloud</translation>
    </message>
</context>
<context>
    <name>ShareToCloudBackend</name>
    <message>
        <source>Uploading…</source>
        <translation>Caricamento…</translation>
    </message>
</context>
<context>
    <name>ShareToJohnDeere</name>
    <message>
        <source>Upload to John Deere</source>
        <translation>Carica su John Deere</translation>
    </message>
    <message>
        <source>Upload to</source>
        <translation>Carica su</translation>
    </message>
    <message>
        <source>Disconnect from John Deere</source>
        <translation>Disconnetti da John Deere</translation>
    </message>
    <message>
        <source>You are not connected yet with the John Deere operation center.</source>
        <translation>Non sei ancora connesso a John Deere Operations Center.</translation>
    </message>
    <message>
        <source>No John Deere connection is configured for this installation.</source>
        <translation>Nessuna connessione John Deere è configurata per questa installazione.</translation>
    </message>
    <message>
        <source>Something went wrong, please contact the support team.</source>
        <translation>Qualcosa è andato storto, contatta il team di assistenza.</translation>
    </message>
    <message>
        <source>Connect with John Deere</source>
        <translation>Connetti a John Deere</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organizzazione</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Farm</source>
        <translation>Azienda</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Appezzamento</translation>
    </message>
    <message>
        <source>What do you want to upload?</source>
        <translation>Cosa vuoi caricare?</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Livello</translation>
    </message>
    <message>
        <source>Prescription map</source>
        <translation>Mappa di prescrizione</translation>
    </message>
    <message>
        <source>The selected organization is not connected</source>
        <translation>L&apos;organizzazione selezionata non è connessa</translation>
    </message>
    <message>
        <source>The selected partner organization does not have permission to upload files.</source>
        <translation>L&apos;organizzazione partner selezionata non ha l&apos;autorizzazione a caricare file.</translation>
    </message>
    <message>
        <source>DSM</source>
        <translation>DSM</translation>
    </message>
    <message>
        <source>Type of layer to upload</source>
        <translation>Tipo di livello da caricare</translation>
    </message>
    <message>
        <source>We downsampled the layer to %1% for the upload because the original size is not supported by My John Deere.</source>
        <translation>Abbiamo ridotto il livello al %1% per il caricamento perché My John Deere non supporta la dimensione originale.</translation>
    </message>
    <message>
        <source>Selected layer</source>
        <translation>Livello selezionato</translation>
    </message>
    <message>
        <source>Summary name on John Deere</source>
        <translation>Nome del riepilogo su John Deere</translation>
    </message>
    <message>
        <source>Layer summary name is empty</source>
        <translation>Il nome del riepilogo del livello è vuoto</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrizione:</translation>
    </message>
    <message>
        <source>Description too long</source>
        <translation>Descrizione troppo lunga</translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation>Ora di acquisizione</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>AAAA-MM-GG</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Carica</translation>
    </message>
    <message>
        <source>Prescription map file name</source>
        <translation>Nome del file della mappa di prescrizione</translation>
    </message>
    <message>
        <source>Max. 65 charaters</source>
        <translation>Max. 65 caratteri</translation>
    </message>
    <message>
        <source>Too short. Minimum 5 characters.</source>
        <translation>Troppo corto. Minimo 5 caratteri.</translation>
    </message>
    <message>
        <source>Invalid characters, %1 not permitted</source>
        <translation>Caratteri non validi, %1 non consentito</translation>
    </message>
    <message>
        <source>Select operation for upload</source>
        <translation>Seleziona l&apos;intervento da caricare</translation>
    </message>
    <message>
        <source>Some operation layers were excluded because all cells are empty.</source>
        <translation>Alcuni livelli di intervento sono stati esclusi perché tutte le celle sono vuote.</translation>
    </message>
    <message>
        <source>Prescription rates</source>
        <translation>Dosi della prescrizione</translation>
    </message>
    <message>
        <source>Note: Changes to rates only apply to this export and are not saved.</source>
        <translation>Nota: le modifiche alle dosi valgono solo per questa esportazione e non vengono salvate.</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Zona %1</translation>
    </message>
    <message>
        <source>Total amount: %1</source>
        <translation>Quantità totale: %1</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Dimensione cella</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Anteprima</translation>
    </message>
    <message>
        <source>All rates are set to zero. Change at least one rate to upload.</source>
        <translation>Tutte le dosi sono zero. Modifica almeno una dose per caricare.</translation>
    </message>
    <message>
        <source>John Deere boundary name</source>
        <translation>Nome del confine su John Deere</translation>
    </message>
    <message>
        <source>Max. 100 charaters</source>
        <translation>Max. 100 caratteri</translation>
    </message>
    <message>
        <source>Boundary name is empty</source>
        <translation>Il nome del confine è vuoto</translation>
    </message>
    <message>
        <source>Boundary name already exists</source>
        <translation>Il nome del confine esiste già</translation>
    </message>
    <message>
        <source>Style of boundary holes</source>
        <translation>Stile dei fori del confine</translation>
    </message>
    <message>
        <source>Keep as hole</source>
        <translation>Mantieni come foro</translation>
    </message>
    <message>
        <source>Convert to obstacle</source>
        <translation>Converti in ostacolo</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Ostacoli</translation>
    </message>
    <message>
        <source>Obstacle style on John Deere</source>
        <translation>Stile degli ostacoli su John Deere</translation>
    </message>
    <message>
        <source>Impassable</source>
        <translation>Non transitabile</translation>
    </message>
    <message>
        <source>Passable</source>
        <translation>Transitabile</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Layer from basemap</source>
        <translation>Livello dalla mappa di base</translation>
    </message>
    <message>
        <source>Select at least one boundary to define the area for the basemap capture</source>
        <translation>Seleziona almeno un confine per definire l&apos;area di acquisizione della mappa di base</translation>
    </message>
    <message>
        <source>Add buffer</source>
        <translation>Aggiungi buffer</translation>
    </message>
    <message>
        <source>Magic tool</source>
        <translation>Strumento Magic</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Passo %1 di %2</translation>
    </message>
    <message>
        <source>Start magic</source>
        <translation>Avvia Magic</translation>
    </message>
    <message>
        <source>Clean up</source>
        <translation>Pulizia</translation>
    </message>
    <message>
        <source>Output settings</source>
        <translation>Impostazioni di output</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converti</translation>
    </message>
    <message>
        <source>Plant counting</source>
        <translation>Conteggio piante</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Start counting</source>
        <translation>Avvia conteggio</translation>
    </message>
    <message>
        <source>Model key (64 hexadecimal digits)</source>
        <translation>Chiave del modello (64 cifre esadecimali)</translation>
    </message>
    <message>
        <source>Use key</source>
        <translation>Usa chiave</translation>
    </message>
</context>
<context>
    <name>SidebarCleanUp</name>
    <message>
        <source>Finalize your selection</source>
        <translation>Finalizza la selezione</translation>
    </message>
    <message>
        <source>Reset selection</source>
        <translation>Reimposta la selezione</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pennello</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Aggiungi</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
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
        <translation>Seleziona i dati della coltura per questo set di dati oppure scegli &quot;Non so&quot;. Può migliorare le prestazioni dello strumento.</translation>
    </message>
    <message>
        <source>Crop type</source>
        <translation>Tipo di coltura</translation>
    </message>
    <message>
        <source>Specify crop type</source>
        <translation>Indica il tipo di coltura</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Coltura</translation>
    </message>
    <message>
        <source>Specify crop</source>
        <translation>Indica la coltura</translation>
    </message>
    <message>
        <source>Growth stage</source>
        <translation>Stadio fenologico</translation>
    </message>
    <message>
        <source>Specify growth stage</source>
        <translation>Indica lo stadio fenologico</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Note</translation>
    </message>
    <message>
        <source>E.g. &quot;weeds&quot;, &quot;replanting&quot;</source>
        <translation>Ad es. &quot;infestanti&quot;, &quot;risemina&quot;</translation>
    </message>
</context>
<context>
    <name>SidebarGridSetup</name>
    <message>
        <source>Define the grid that your selection will be based on</source>
        <translation>Definisci la griglia su cui si baserà la selezione</translation>
    </message>
    <message>
        <source>Cell size (m)</source>
        <translation>Dimensione cella (m)</translation>
    </message>
    <message>
        <source>Smaller cell sizes degrade selection performance. If possible, use a larger cell size or acquire higher-resolution data.</source>
        <translation>Celle più piccole peggiorano le prestazioni della selezione. Se possibile usa celle più grandi o dati a risoluzione maggiore.</translation>
    </message>
    <message>
        <source>Rotation (°)</source>
        <translation>Rotazione (°)</translation>
    </message>
    <message>
        <source>Horizontal offset (m)</source>
        <translation>Scostamento orizzontale (m)</translation>
    </message>
    <message>
        <source>Vertical offset (m)</source>
        <translation>Scostamento verticale (m)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Reimposta</translation>
    </message>
</context>
<context>
    <name>SidebarLabelSelection</name>
    <message>
        <source>Mark some grid cells you want and some you don&apos;t want selected - the tool will complete the selection for you</source>
        <translation>Segna alcune celle della griglia che vuoi e alcune che non vuoi selezionare: lo strumento completerà la selezione per te</translation>
    </message>
    <message>
        <source>Wanted</source>
        <translation>Desiderato</translation>
    </message>
    <message>
        <source>Not wanted</source>
        <translation>Non desiderato</translation>
    </message>
    <message>
        <source>Mark at least 3 cells you want</source>
        <translation>Segna almeno 3 celle desiderate</translation>
    </message>
    <message>
        <source>Mark at least 3 cells you don&apos;t want</source>
        <translation>Segna almeno 3 celle non desiderate</translation>
    </message>
    <message>
        <source>Reset marked cells</source>
        <translation>Reimposta le celle segnate</translation>
    </message>
    <message>
        <source>Mark examples</source>
        <translation>Segna esempi</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Conteggio</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignora</translation>
    </message>
    <message>
        <source>Mark at least 3 plants to count</source>
        <translation>Segna almeno 3 piante da contare</translation>
    </message>
    <message>
        <source>Mark at least 3 spots to ignore</source>
        <translation>Segna almeno 3 punti da ignorare</translation>
    </message>
    <message>
        <source>Reset marked examples</source>
        <translation>Reimposta gli esempi segnati</translation>
    </message>
    <message>
        <source>Switch between count and ignore</source>
        <translation>Alterna tra conteggio e ignora</translation>
    </message>
    <message>
        <source>Click and drag to move the map</source>
        <translation>Fai clic e trascina per spostare la mappa</translation>
    </message>
    <message>
        <source>Undo last action</source>
        <translation>Annulla l&apos;ultima azione</translation>
    </message>
    <message>
        <source>Redo last action</source>
        <translation>Ripeti l&apos;ultima azione</translation>
    </message>
    <message>
        <source>Random labels</source>
        <translation>Etichette casuali</translation>
    </message>
    <message>
        <source>Mark every plant to count and some spots to ignore. No counting model is available here, so the count is the plants you mark.</source>
        <translation>Segna ogni pianta da contare e alcuni punti da ignorare. Qui non è disponibile alcun modello di conteggio, quindi il conteggio corrisponde alle piante che segni.</translation>
    </message>
    <message>
        <source>Click a plant to circle it at the size placed last, or drag from its centre to its edge to size the circle.</source>
        <translation>Fai clic su una pianta per cerchiarla con l&apos;ultima dimensione usata, oppure trascina dal suo centro al bordo per dimensionare il cerchio.</translation>
    </message>
</context>
<context>
    <name>SidebarLayerSelection</name>
    <message>
        <source>Select the layer for the magic selection tool</source>
        <translation>Seleziona il livello per lo strumento di selezione Magic</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Ostacoli</translation>
    </message>
    <message>
        <source>The selected boundaries are not overlapping the layer.</source>
        <translation>I confini selezionati non si sovrappongono al livello.</translation>
    </message>
    <message>
        <source>Select the layer for the plant counting tool</source>
        <translation>Seleziona il livello per lo strumento di conteggio piante</translation>
    </message>
    <message>
        <source>Select at least one boundary to define the area where plants will be counted</source>
        <translation>Seleziona almeno un confine per definire l&apos;area in cui verranno contate le piante</translation>
    </message>
</context>
<context>
    <name>SidebarSaveResult</name>
    <message>
        <source>Area annotation</source>
        <translation>Annotazione di area</translation>
    </message>
    <message>
        <source>Operation layer</source>
        <translation>Livello di intervento</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>Ostacolo</translation>
    </message>
    <message>
        <source>Annotation name</source>
        <translation>Nome dell&apos;annotazione</translation>
    </message>
    <message>
        <source>Operation layer name</source>
        <translation>Nome del livello di intervento</translation>
    </message>
    <message>
        <source>Boundary name</source>
        <translation>Nome del confine</translation>
    </message>
    <message>
        <source>Obstacle name</source>
        <translation>Nome dell&apos;ostacolo</translation>
    </message>
    <message>
        <source>Choose how you would like to convert your selection</source>
        <translation>Scegli come convertire la selezione</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Converti in</translation>
    </message>
    <message>
        <source>One sub polygon per grid cell</source>
        <translation>Un sottopoligono per cella della griglia</translation>
    </message>
    <message>
        <source>Learn from my data</source>
        <translation>Impara dai miei dati</translation>
    </message>
    <message>
        <source>Choose how you would like to convert your plant count</source>
        <translation>Scegli come convertire il conteggio delle piante</translation>
    </message>
    <message>
        <source>Data sharing is not available for this build or account.</source>
        <translation>La condivisione dei dati non è disponibile per questa versione o questo account.</translation>
    </message>
    <message>
        <source>%1 will use your marked examples to enhance your future experience with the plant counting tool.</source>
        <translation>%1 userà gli esempi che hai segnato per migliorare la tua esperienza futura con lo strumento di conteggio piante.</translation>
    </message>
</context>
<context>
    <name>SidebarSearchTerm</name>
    <message>
        <source>Optionally describe what you want to select; it can help the tool</source>
        <translation>Descrivi facoltativamente cosa vuoi selezionare; può aiutare lo strumento</translation>
    </message>
    <message>
        <source>What to select</source>
        <translation>Cosa selezionare</translation>
    </message>
    <message>
        <source>Enter search term</source>
        <translation>Inserisci un termine di ricerca</translation>
    </message>
</context>
<context>
    <name>SidebarUnitSelection</name>
    <message>
        <source>Choose the unit for your prescription rates. You can still change it later.</source>
        <translation>Scegli l&apos;unità delle dosi della prescrizione. Potrai cambiarla in seguito.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Pezzi</translation>
    </message>
</context>
<context>
    <name>StateSidebarBase</name>
    <message>
        <source>Next</source>
        <translation>Avanti</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Passo %1 di %2</translation>
    </message>
</context>
<context>
    <name>StatisticsSummary</name>
    <message>
        <source>Calculating statistics…</source>
        <translation>Calcolo delle statistiche…</translation>
    </message>
    <message>
        <source>Mean ± standard deviation</source>
        <translation>Media ± deviazione standard</translation>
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
        <translation>Deviazione</translation>
    </message>
    <message>
        <source>Difference of the mean index of this rate to the mean index of the whole boundary area</source>
        <translation>Differenza tra l&apos;indice medio di questa dose e l&apos;indice medio dell&apos;intera area del confine</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Copertura</translation>
    </message>
    <message>
        <source>How much of the total area of the boundary is covered by the cells with this rate</source>
        <translation>Quanta parte dell&apos;area totale del confine è coperta dalle celle con questa dose</translation>
    </message>
</context>
<context>
    <name>StatusMessageService</name>
    <message>
        <source>Area is too large for satellite download</source>
        <translation>Area troppo grande per il download satellitare</translation>
    </message>
    <message>
        <source>Make the boundary area smaller to enable usage for satellite imagery download.</source>
        <translation>Riduci l&apos;area del confine per poterlo usare per il download di immagini satellitari.</translation>
    </message>
    <message>
        <source>Dimensions are too large for satellite download</source>
        <translation>Dimensioni troppo grandi per il download satellitare</translation>
    </message>
    <message>
        <source>Reduce the width and/or height of the boundary to enable usage for satellite imagery download.</source>
        <translation>Riduci larghezza e/o altezza del confine per poterlo usare per il download di immagini satellitari.</translation>
    </message>
    <message>
        <source>Area is too large for basemap layer creation</source>
        <translation>Area troppo grande per creare un livello dalla mappa di base</translation>
    </message>
    <message>
        <source>Make the boundary area smaller to enable basemap layer creation.</source>
        <translation>Riduci l&apos;area del confine per poter creare un livello dalla mappa di base.</translation>
    </message>
    <message>
        <source>Capture area is too large for basemap layer creation</source>
        <translation>Area di acquisizione troppo grande per creare un livello dalla mappa di base</translation>
    </message>
    <message>
        <source>The capture area exceeds the maximum allowed size. Reduce the selected boundaries or disable &apos;Add buffer&apos;.</source>
        <translation>L&apos;area di acquisizione supera la dimensione massima consentita. Riduci i confini selezionati o disattiva &quot;Aggiungi buffer&quot;.</translation>
    </message>
</context>
<context>
    <name>StorageFolderPage</name>
    <message>
        <source>Data storage folder</source>
        <translation>Cartella di archiviazione dati</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Scegli cartella</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleziona</translation>
    </message>
    <message>
        <source>There may not be enough disk space in this folder.</source>
        <translation>Questa cartella potrebbe non avere spazio su disco sufficiente.</translation>
    </message>
    <message>
        <source>Changing your data storage folder will not move existing projects to the new location.</source>
        <translation>Cambiare la cartella di archiviazione dati non sposta i progetti esistenti nella nuova posizione.</translation>
    </message>
    <message>
        <source>Select the data storage folder</source>
        <translation>Seleziona la cartella di archiviazione dei dati</translation>
    </message>
</context>
<context>
    <name>TOpsAnnotationsPdfPages</name>
    <message>
        <source>Boundaries and obstacles</source>
        <translation>Confini e ostacoli</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message numerus="yes">
        <source>with %n boundary(s)</source>
        <translation>
            <numerusform>con %n confine</numerusform>
            <numerusform>con %n confini</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tops::entities::TOpsGeotiffGenerator</name>
    <message>
        <source>The operation layer has no raster to place the prescription on.</source>
        <translation>Il livello di intervento non ha un raster su cui collocare la prescrizione.</translation>
    </message>
</context>
<context>
    <name>TOpsOverlays</name>
    <message>
        <source>Hide zone statistics</source>
        <translation>Nascondi statistiche delle zone</translation>
    </message>
    <message>
        <source>Zone statistics</source>
        <translation>Statistiche delle zone</translation>
    </message>
</context>
<context>
    <name>TOpsPalette</name>
    <message>
        <source>Fill single cells of the selected rate with surrounding rate</source>
        <translation>Riempi le celle isolate della dose selezionata con la dose circostante</translation>
    </message>
    <message>
        <source>Add buffer around cells of the selected rate</source>
        <translation>Aggiungi buffer intorno alle celle della dose selezionata</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Cancella tutto</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Dimensione pennello</translation>
    </message>
    <message>
        <source>Grid colors</source>
        <translation>Colori della griglia</translation>
    </message>
</context>
<context>
    <name>TOpsZonationSettings</name>
    <message>
        <source>Zonation settings</source>
        <translation>Impostazioni di zonazione</translation>
    </message>
    <message>
        <source>The zones appear here once the zonation has been calculated.</source>
        <translation>Le zone compaiono qui dopo il calcolo della zonazione.</translation>
    </message>
    <message>
        <source>Zone distribution</source>
        <translation>Distribuzione delle zone</translation>
    </message>
    <message>
        <source>Equal intervals</source>
        <translation>Intervalli uguali</translation>
    </message>
    <message>
        <source>Quantile</source>
        <translation>Quantili</translation>
    </message>
    <message>
        <source>Manual intervals</source>
        <translation>Intervalli manuali</translation>
    </message>
    <message>
        <source>Rate brackets</source>
        <translation>Fasce di dose</translation>
    </message>
    <message>
        <source>Reset all</source>
        <translation>Reimposta tutto</translation>
    </message>
    <message>
        <source>Reset to default values</source>
        <translation>Ripristina valori predefiniti</translation>
    </message>
    <message>
        <source>Create operation layer</source>
        <translation>Crea livello di intervento</translation>
    </message>
</context>
<context>
    <name>TrimLayers</name>
    <message>
        <source>Trim layers</source>
        <translation>Ritaglia livelli</translation>
    </message>
    <message>
        <source>Field boundary</source>
        <translation>Confine dell&apos;appezzamento</translation>
    </message>
    <message>
        <source>No boundary</source>
        <translation>Nessun confine</translation>
    </message>
    <message>
        <source>Select layers to trim</source>
        <translation>Seleziona i livelli da ritagliare</translation>
    </message>
    <message>
        <source>This boundary does not intersect with any layer.</source>
        <translation>Questo confine non interseca alcun livello.</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Ritaglia</translation>
    </message>
</context>
<context>
    <name>TutorialCards</name>
    <message>
        <source>My first vegetation index map</source>
        <translation>La mia prima mappa dell&apos;indice di vegetazione</translation>
    </message>
    <message>
        <source>Download the example imagery and learn how to create a vegetation index map.</source>
        <translation>Scarica le immagini di esempio e impara a creare una mappa dell&apos;indice di vegetazione.</translation>
    </message>
    <message>
        <source>Weeds on fallow detection</source>
        <translation>Rilevamento infestanti su terreno a riposo</translation>
    </message>
    <message>
        <source>Detect weeds on fallow (Green on Brown) by using the Targeted Operation zonation feature.</source>
        <translation>Rileva le infestanti su terreno a riposo (verde su marrone) con la funzione di zonazione degli interventi mirati.</translation>
    </message>
    <message>
        <source>Pasture weeds detection</source>
        <translation>Rilevamento infestanti su pascolo</translation>
    </message>
    <message>
        <source>Detect weeds on pasture (Green on Green) by using the Magic Tool.</source>
        <translation>Rileva le infestanti su pascolo (verde su verde) con lo strumento Magic.</translation>
    </message>
    <message>
        <source>Ask our support assistant</source>
        <translation>Chiedi al nostro assistente di supporto</translation>
    </message>
    <message>
        <source>Our support assistant is trained on all the technical documentation. If it cannot help you, it offers a link to create a support ticket.</source>
        <translation>Il nostro assistente di supporto è addestrato su tutta la documentazione tecnica. Se non può aiutarti, ti offre un link per creare un ticket di assistenza.</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Community</translation>
    </message>
    <message>
        <source>Our user forum is a friendly place for discussion of drones, agriculture and related interests.</source>
        <translation>Il nostro forum degli utenti è un luogo accogliente per discutere di droni, agricoltura e interessi correlati.</translation>
    </message>
    <message>
        <source>Tutorial videos</source>
        <translation>Video tutorial</translation>
    </message>
    <message>
        <source>Explore Tillora with our tutorials, from beginner features to advanced use cases.</source>
        <translation>Scopri TILLORA con i nostri tutorial, dalle funzioni di base ai casi d&apos;uso avanzati.</translation>
    </message>
    <message>
        <source>TILLORA Essentials certification</source>
        <translation>Certificazione TILLORA Essentials</translation>
    </message>
    <message>
        <source>Take our online course to learn about the full TILLORA workflow, then get certified!</source>
        <translation>Segui il nostro corso online per conoscere l&apos;intero flusso di lavoro TILLORA e ottieni la certificazione!</translation>
    </message>
</context>
<context>
    <name>UnitsPage</name>
    <message>
        <source>Units</source>
        <translation>Unità</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metrico</translation>
    </message>
    <message>
        <source>E.g. meter, hectare, liter</source>
        <translation>Ad es. metro, ettaro, litro</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperiale</translation>
    </message>
    <message>
        <source>E.g. foot, acre, gallon</source>
        <translation>Ad es. piede, acro, gallone</translation>
    </message>
</context>
<context>
    <name>UserConsentDialog</name>
    <message>
        <source>Learn from my data</source>
        <translation>Impara dai miei dati</translation>
    </message>
    <message>
        <source>This option will send the data of the cells you marked as &quot;wanted&quot; or &quot;not wanted&quot; to a private %1 server so that we can improve this and other tools for you and other users. We will send the following information for the marked cells:</source>
        <translation>Questa opzione invierà i dati delle celle che hai segnato come &quot;desiderato&quot; o &quot;non desiderato&quot; a un server privato %1, così da poter migliorare questo e altri strumenti per te e per gli altri utenti. Per le celle segnate invieremo le seguenti informazioni:</translation>
    </message>
    <message>
        <source>Image data</source>
        <translation>Dati immagine</translation>
    </message>
    <message>
        <source>Labeled as &quot;wanted&quot; or &quot;not wanted&quot;</source>
        <translation>Etichettato come &quot;desiderato&quot; o &quot;non desiderato&quot;</translation>
    </message>
    <message>
        <source>Position and shape of the cell on the earth</source>
        <translation>Posizione e forma della cella sulla Terra</translation>
    </message>
    <message>
        <source>Name of the layer the grid was created on</source>
        <translation>Nome del livello su cui è stata creata la griglia</translation>
    </message>
    <message>
        <source>Size of the layer (area)</source>
        <translation>Dimensione del livello (area)</translation>
    </message>
    <message>
        <source>Acquisition time of the layer (original image capture time)</source>
        <translation>Ora di acquisizione del livello (ora di scatto originale)</translation>
    </message>
    <message>
        <source>Name of the created result</source>
        <translation>Nome del risultato creato</translation>
    </message>
    <message>
        <source>Name of the project</source>
        <translation>Nome del progetto</translation>
    </message>
    <message>
        <source>%1 user account number</source>
        <translation>Numero dell&apos;account utente %1</translation>
    </message>
    <message>
        <source>Text entered for &quot;What to select&quot;</source>
        <translation>Testo inserito in &quot;Cosa selezionare&quot;</translation>
    </message>
</context>
<context>
    <name>WaterManagementExportMenu</name>
    <message>
        <source>Water management</source>
        <translation>Gestione dell&apos;acqua</translation>
    </message>
    <message>
        <source>XYZ points</source>
        <translation>Punti XYZ</translation>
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
        <translation>Preparazione della griglia…</translation>
    </message>
    <message>
        <source>Zonation failed</source>
        <translation>Zonazione non riuscita</translation>
    </message>
    <message>
        <source>The index values of the grid cells could not be computed.</source>
        <translation>Impossibile calcolare i valori di indice delle celle della griglia.</translation>
    </message>
</context>
<context>
    <name>ZonationSetup</name>
    <message>
        <source>Configure how the cells are pre-filled based on the index layer</source>
        <translation>Configura come le celle vengono precompilate dal livello di indice</translation>
    </message>
    <message>
        <source>Number of zones</source>
        <translation>Numero di zone</translation>
    </message>
    <message>
        <source>Index value of cell</source>
        <translation>Valore di indice della cella</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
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
        <translation>Dettaglio delle zone</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Fine</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>Grossolano</translation>
    </message>
</context>
<context>
    <name>application::exports::TrimbleMultiPlaneConverter</name>
    <message>
        <source>Start trimble converter…</source>
        <translation>Avvio del convertitore Trimble…</translation>
    </message>
</context>
<context>
    <name>basemap_layer::BasemapLayerBackend</name>
    <message>
        <source>Creating layer from basemap…</source>
        <translation>Creazione del livello dalla mappa di base…</translation>
    </message>
</context>
<context>
    <name>commonStrings::ButtonTexts</name>
    <message>
        <source>Cancel</source>
        <translation>Annulla</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Riprova</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continua</translation>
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
        <translation>Chiudi</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Esporta</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Elimina</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salva</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifica</translation>
    </message>
    <message>
        <source>Center on screen</source>
        <translation>Centra sullo schermo</translation>
    </message>
    <message>
        <source>Edit area</source>
        <translation>Modifica area</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Elimina tutto</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Scarta</translation>
    </message>
    <message>
        <source>Import shape</source>
        <translation>Importa forma</translation>
    </message>
    <message>
        <source>Create new</source>
        <translation>Crea nuovo</translation>
    </message>
    <message>
        <source>Create layer</source>
        <translation>Crea livello</translation>
    </message>
    <message>
        <source>Upload to John Deere</source>
        <translation>Carica su John Deere</translation>
    </message>
</context>
<context>
    <name>commonStrings::CompositeLabels</name>
    <message>
        <source>Color band display scheme</source>
        <translation>Schema di visualizzazione delle bande di colore</translation>
    </message>
    <message>
        <source>Displayed colors</source>
        <translation>Colori visualizzati</translation>
    </message>
</context>
<context>
    <name>commonStrings::FileDialogTexts</name>
    <message>
        <source>The selected folder may not have sufficient disk space. Data may fail to save unexpectedly. Please ensure you have enough disk space and the necessary write permissions, or choose a different folder.</source>
        <translation>La cartella selezionata potrebbe non avere spazio su disco sufficiente. Il salvataggio dei dati potrebbe non riuscire inaspettatamente. Assicurati di avere spazio sufficiente e i permessi di scrittura necessari, oppure scegli un&apos;altra cartella.</translation>
    </message>
    <message>
        <source>Geometry files</source>
        <translation>File di geometria</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>Immagini JPEG</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Seleziona file</translation>
    </message>
</context>
<context>
    <name>commonStrings::HeaderTexts</name>
    <message>
        <source>Upload to KWARELcloud</source>
        <translation>Carica su KWARELcloud</translation>
    </message>
    <message>
        <source>Upload to John Deere</source>
        <translation>Carica su John Deere</translation>
    </message>
    <message>
        <source>Upload finished</source>
        <translation>Caricamento completato</translation>
    </message>
    <message>
        <source>Water management</source>
        <translation>Gestione dell&apos;acqua</translation>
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
        <translation>Clic e trascina sposta la mappa</translation>
    </message>
    <message>
        <source>Mouse click shows pixel values</source>
        <translation>Clic mostra i valori dei pixel</translation>
    </message>
    <message>
        <source>Switch between add and delete</source>
        <translation>Alterna tra aggiunta ed eliminazione</translation>
    </message>
    <message>
        <source>Hide grid and selection</source>
        <translation>Nascondi griglia e selezione</translation>
    </message>
</context>
<context>
    <name>commonStrings::KeyboardShortcutLabels</name>
    <message>
        <source>Keys</source>
        <translation>Tasti</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spazio</translation>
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
        <translation>Maiusc</translation>
    </message>
</context>
<context>
    <name>commonStrings::LayerTypeTexts</name>
    <message>
        <source>Elevation</source>
        <translation>Quota</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Intervento</translation>
    </message>
    <message>
        <source>Orthomosaic</source>
        <translation>Ortomosaico</translation>
    </message>
    <message>
        <source>Visual</source>
        <translation>Visivo</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Basemap layer</source>
        <translation>Livello della mappa di base</translation>
    </message>
</context>
<context>
    <name>commonStrings::LinkTexts</name>
    <message>
        <source>Learn more</source>
        <translation>Scopri di più</translation>
    </message>
    <message>
        <source>Go to KWARELcloud project</source>
        <translation>Vai al progetto KWARELcloud</translation>
    </message>
</context>
<context>
    <name>commonStrings::ListLabels</name>
    <message>
        <source>Select layers</source>
        <translation>Seleziona livelli</translation>
    </message>
    <message>
        <source>Select layer</source>
        <translation>Seleziona livello</translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation>Livello di origine</translation>
    </message>
    <message>
        <source>No boundaries yet</source>
        <translation>Ancora nessun confine</translation>
    </message>
    <message>
        <source>No obstacles yet</source>
        <translation>Ancora nessun ostacolo</translation>
    </message>
    <message>
        <source>No surface model layers yet</source>
        <translation>Ancora nessun livello di modello di superficie</translation>
    </message>
    <message>
        <source>No eligible layers</source>
        <translation>Nessun livello idoneo</translation>
    </message>
    <message>
        <source>No uploads exist yet.</source>
        <translation>Ancora nessun caricamento.</translation>
    </message>
</context>
<context>
    <name>commonStrings::MiscTexts</name>
    <message>
        <source>Project created in a newer version</source>
        <translation>Progetto creato in una versione più recente</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Non valido</translation>
    </message>
    <message>
        <source>Upload to</source>
        <translation>Carica su</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Stradale</translation>
    </message>
    <message>
        <source>map</source>
        <translation>mappa</translation>
    </message>
    <message>
        <source>Map created in a newer version</source>
        <translation>Mappa creata in una versione più recente</translation>
    </message>
    <message>
        <source>Previous uploads to KWARELcloud.</source>
        <translation>Caricamenti precedenti su KWARELcloud.</translation>
    </message>
    <message>
        <source>Your data has been uploaded to a new KWARELcloud project. Sharing is managed directly on KWARELcloud.</source>
        <translation>I tuoi dati sono stati caricati in un nuovo progetto KWARELcloud. La condivisione si gestisce direttamente su KWARELcloud.</translation>
    </message>
    <message>
        <source>If needed, select obstacles (trees, waterways, poles etc.)</source>
        <translation>Se necessario, seleziona gli ostacoli (alberi, corsi d&apos;acqua, pali ecc.)</translation>
    </message>
    <message>
        <source>Data sharing is not available when using staging servers, or when using a non-Kwarel account with a non-release build.</source>
        <translation>La condivisione dei dati non è disponibile con server di staging, né con un account non Kwarel su una versione non di rilascio.</translation>
    </message>
</context>
<context>
    <name>commonStrings::ProgressBarTexts</name>
    <message>
        <source>Exporting…</source>
        <translation>Esportazione…</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Importazione…</translation>
    </message>
    <message>
        <source>Listing projects…</source>
        <translation>Elenco dei progetti…</translation>
    </message>
    <message>
        <source>Creating overviews…</source>
        <translation>Creazione delle panoramiche…</translation>
    </message>
    <message>
        <source>Trimming…</source>
        <translation>Ritaglio…</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Ricerca…</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Caricamento…</translation>
    </message>
</context>
<context>
    <name>commonStrings::SatelliteLabels</name>
    <message>
        <source>Contains modified Copernicus Sentinel data (%1) processed by Sentinel Hub</source>
        <translation>Contiene dati Copernicus Sentinel modificati (%1) elaborati da Sentinel Hub</translation>
    </message>
    <message>
        <source>Satellite imagery</source>
        <translation>Immagini satellitari</translation>
    </message>
    <message>
        <source>14 days</source>
        <translation>14 giorni</translation>
    </message>
    <message>
        <source>Please select, import or create a field boundary for which you want to display satellite imagery.</source>
        <translation>Seleziona, importa o crea un confine di appezzamento per cui visualizzare le immagini satellitari.</translation>
    </message>
    <message>
        <source>Cloud coverage</source>
        <translation>Copertura nuvolosa</translation>
    </message>
    <message>
        <source>Older</source>
        <translation>Meno recenti</translation>
    </message>
    <message>
        <source>Newer</source>
        <translation>Più recenti</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Costo</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Refresh balance</source>
        <translation>Aggiorna saldo</translation>
    </message>
    <message>
        <source>The MultiPolygon boundary was expanded to include all of its sub-polygons</source>
        <translation>Il confine MultiPolygon è stato ampliato per includere tutti i suoi sottopoligoni</translation>
    </message>
    <message numerus="yes">
        <source>%n credit(s)</source>
        <translation>
            <numerusform>%n credito</numerusform>
            <numerusform>%n crediti</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>commonStrings::SliderLabels</name>
    <message>
        <source>Cell size</source>
        <translation>Dimensione cella</translation>
    </message>
</context>
<context>
    <name>commonStrings::SpatialEntityTexts</name>
    <message>
        <source>Annotations</source>
        <translation>Annotazioni</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Area</translation>
    </message>
    <message>
        <source>Boundaries</source>
        <translation>Confini</translation>
    </message>
    <message>
        <source>Boundary</source>
        <translation>Confine</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Livelli</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>Segnaposto</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>Ostacolo</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Ostacoli</translation>
    </message>
</context>
<context>
    <name>commonStrings::ToggleSwitchLabels</name>
    <message>
        <source>Show annotations</source>
        <translation>Mostra annotazioni</translation>
    </message>
    <message>
        <source>Show labels</source>
        <translation>Mostra etichette</translation>
    </message>
    <message>
        <source>Hide overlays</source>
        <translation>Nascondi sovrapposizioni</translation>
    </message>
    <message>
        <source>Show basemap layer border</source>
        <translation>Mostra il bordo del livello della mappa di base</translation>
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
        <translation>Ora di acquisizione</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrizione</translation>
    </message>
    <message>
        <source>Mean index</source>
        <translation>Indice medio</translation>
    </message>
    <message>
        <source>Mean height</source>
        <translation>Altezza media</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Dimensione</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creato</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificato</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Dimensione cella</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Lunghezza</translation>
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
        <translation>Conteggio</translation>
    </message>
    <message>
        <source>Pixel value</source>
        <translation>Valore del pixel</translation>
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
        <translation>Predefinito</translation>
    </message>
    <message>
        <source>This produces a natural-looking image that closely resembles how the human eye would see the Earth.</source>
        <translation>Produce un&apos;immagine dall&apos;aspetto naturale, molto simile a come l&apos;occhio umano vedrebbe la Terra.</translation>
    </message>
    <message>
        <source>The Red Edge Composite is designed to highlight vegetation dynamics, especially chlorophyll content and subtle canopy stress, by combining both visible and near-visible bands. By placing Red Edge, NIR, and Green into RGB channels respectively, this composite offers a balanced view of plant health, blending structural and pigment-related signals. The Red Edge band lies between the red and NIR regions, making it highly sensitive to early physiological changes in plants, especially before visible symptoms emerge.</source>
        <translation>La composizione Red Edge evidenzia la dinamica della vegetazione, in particolare il contenuto di clorofilla e lo stress lieve della coltura, combinando bande visibili e quasi visibili. Ponendo Red Edge, NIR e verde rispettivamente nei canali RGB, offre una visione equilibrata dello stato delle piante, unendo segnali strutturali e dei pigmenti. La banda Red Edge si trova tra il rosso e il NIR ed è quindi molto sensibile ai primi cambiamenti fisiologici delle piante, soprattutto prima che compaiano sintomi visibili.</translation>
    </message>
    <message>
        <source>This composite emphasizes subtle changes in plant physiology—particularly in the early stages of crop stress. By mapping Near-Infrared (NIR), Red Edge (RE), and Red bands to RGB channels respectively, it reveals variations in chlorophyll content and internal leaf structure before visual symptoms appear. Because the Red Edge is sensitive to chlorophyll degradation and NIR captures structural changes in the canopy, this composite is powerful for pre-symptomatic stress detection.</source>
        <translation>Questa composizione evidenzia lievi cambiamenti nella fisiologia delle piante, soprattutto nelle prime fasi di stress della coltura. Assegnando vicino infrarosso (NIR), Red Edge (RE) e rosso rispettivamente ai canali RGB, rivela variazioni del contenuto di clorofilla e della struttura interna delle foglie prima dei sintomi visibili. Poiché il Red Edge è sensibile alla degradazione della clorofilla e il NIR coglie i cambiamenti strutturali della coltura, la composizione è efficace per rilevare lo stress prima dei sintomi.</translation>
    </message>
    <message>
        <source>The traditional multispectral (MSP) composite uses Near-Infrared (NIR), Red, and Green bands to create a powerful visualization of vegetation health and biomass. Healthy vegetation reflects strongly in NIR and absorbs red light for photosynthesis. This band configuration exaggerates that contrast, making it easier to spot vital vs. stressed plant areas, even when they look similar in natural color. This composite is widely adopted in remote sensing due to its simplicity and effectiveness in vegetation and land cover assessment.</source>
        <translation>La composizione multispettrale (MSP) classica usa le bande vicino infrarosso (NIR), rosso e verde per visualizzare efficacemente lo stato e la biomassa della vegetazione. La vegetazione sana riflette molto nel NIR e assorbe la luce rossa per la fotosintesi. Questa configurazione accentua il contrasto e facilita la distinzione tra aree vigorose e stressate, anche se a colori naturali sembrano simili. È molto diffusa nel telerilevamento per semplicità ed efficacia nella valutazione di vegetazione e copertura del suolo.</translation>
    </message>
    <message>
        <source>This composite highlights vegetation vigor and biomass by leveraging the strong reflectance of plants in the near-infrared (NIR) band and their strong absorption in the red band. It makes healthy vegetation stand out clearly and allows for quick visual assessment of plant density, health, and growth stages. Because plants reflect much more NIR than other surfaces, this setup is highly effective in identifying subtle differences in canopy density or coverage.</source>
        <translation>Questa composizione evidenzia vigore e biomassa della vegetazione sfruttando la forte riflettanza delle piante nel vicino infrarosso (NIR) e il forte assorbimento nel rosso. La vegetazione sana risalta chiaramente e permette di valutare a colpo d&apos;occhio densità, stato e fasi di crescita delle piante. Poiché le piante riflettono molto più NIR delle altre superfici, questa impostazione individua bene lievi differenze di densità o copertura della coltura.</translation>
    </message>
    <message>
        <source>This composite emphasizes subtle variations in plant health, especially before symptoms are visible in the Red/NIR spectrum. Because Red Edge is highly sensitive to chlorophyll content, it responds well to early-stage stress, nutrient deficiencies, or disease onset.</source>
        <translation>Questa composizione evidenzia lievi variazioni dello stato delle piante, soprattutto prima che i sintomi siano visibili nello spettro rosso/NIR. Poiché il Red Edge è molto sensibile al contenuto di clorofilla, risponde bene allo stress precoce, alle carenze nutritive o all&apos;insorgenza di malattie.</translation>
    </message>
    <message>
        <source>This composite maps Red, Green, and Red Edge bands to RGB channels respectively (Red: Red, Green: Green, Blue: Red Edge). It creates a high-contrast visualization, making it effective for delineating vegetation and other land cover types, especially when standard NIR bands are saturated or for detailed visual inspection.</source>
        <translation>Questa composizione assegna le bande rosso, verde e Red Edge rispettivamente ai canali RGB (rosso: rosso, verde: verde, blu: Red Edge). Crea una visualizzazione ad alto contrasto, efficace per delimitare la vegetazione e altre coperture del suolo, soprattutto quando le bande NIR standard sono sature, o per un&apos;ispezione visiva dettagliata.</translation>
    </message>
    <message>
        <source>This composite combines strong vegetation reflectance (NIR), early stress sensitivity (RE), and visible spectrum (Green). Effective in discriminating crop types from each other or from weeds, especially in row crops.</source>
        <translation>Questa composizione combina la forte riflettanza della vegetazione (NIR), la sensibilità precoce allo stress (RE) e lo spettro visibile (verde). Efficace per distinguere le colture tra loro o dalle infestanti, soprattutto nelle colture a file.</translation>
    </message>
    <message>
        <source>A reverse-style composite, swapping traditional roles to invert the look of vegetation. It&apos;s unconventional, but provides contrast boosts, making subtle vegetation patterns more apparent.</source>
        <translation>Una composizione inversa che scambia i ruoli tradizionali per invertire l&apos;aspetto della vegetazione. Non convenzionale, ma aumenta il contrasto e rende più evidenti i motivi sottili della vegetazione.</translation>
    </message>
    <message>
        <source>This composite is great for highlighting biomass variability and subtle stress. Works well in areas where you need to detect early signs of plant aging or stress before NDVI shows anything.</source>
        <translation>Questa composizione è ottima per evidenziare la variabilità della biomassa e lo stress lieve. Funziona bene dove occorre rilevare i primi segni di invecchiamento o stress delle piante prima che l&apos;NDVI mostri qualcosa.</translation>
    </message>
    <message>
        <source>This composite combines two shortwave-infrared bands with visible blue light to provide detailed information on moisture content, thermal anomalies, and surface composition. Since SWIR-2 (B12) is more sensitive to thermal and moisture variations, and SWIR-1 (B11) detects plant and soil water content, the combination emphasizes dry or burned areas and helps distinguish natural vs. built-up surfaces. The blue band adds surface texture and contrast.</source>
        <translation>Questa composizione unisce due bande dell&apos;infrarosso a onde corte alla luce blu visibile per fornire informazioni dettagliate su umidità, anomalie termiche e composizione della superficie. Poiché SWIR-2 (B12) è più sensibile alle variazioni termiche e di umidità e SWIR-1 (B11) rileva il contenuto d&apos;acqua di piante e suolo, la combinazione evidenzia aree secche o bruciate e aiuta a distinguere superfici naturali ed edificate. La banda blu aggiunge texture e contrasto.</translation>
    </message>
    <message>
        <source>This composite—commonly referred to as the Agriculture RGB Composite—leverages the moisture sensitivity of SWIR-1, the chlorophyll reflectance of NIR, and the surface visibility of the blue band to offer a powerful tool for monitoring agricultural conditions.</source>
        <translation>Questa composizione, nota come composizione RGB agricola, sfrutta la sensibilità all&apos;umidità dello SWIR-1, la riflettanza della clorofilla nel NIR e la visibilità della superficie nella banda blu per offrire uno strumento efficace di monitoraggio delle condizioni agricole.</translation>
    </message>
    <message>
        <source>This composite combines SWIR-2 (Band 12), SWIR-1 (Band 11), and Blue (Band 2), mapped to RGB respectively. It&apos;s highly effective for analyzing thermal features, moisture, burned areas, and geological formations. SWIR bands are sensitive to water content, mineral composition, and thermal radiation, making this composite especially useful for disaster monitoring, land surface characterization, and geological mapping.</source>
        <translation>Questa composizione unisce SWIR-2 (banda 12), SWIR-1 (banda 11) e blu (banda 2), assegnati rispettivamente a RGB. È molto efficace per analizzare elementi termici, umidità, aree bruciate e formazioni geologiche. Le bande SWIR sono sensibili a contenuto d&apos;acqua, composizione minerale e radiazione termica, il che la rende particolarmente utile per il monitoraggio dei disastri, la caratterizzazione della superficie terrestre e la cartografia geologica.</translation>
    </message>
    <message>
        <source>It emphasizes subtle differences in vegetation health and vigor, especially before visible symptoms emerge in the traditional Red-NIR spectrum. The addition of the Red Edge band (B06), which is highly sensitive to chlorophyll content, allows for earlier detection of plant stress.</source>
        <translation>Evidenzia lievi differenze di stato e vigore della vegetazione, soprattutto prima dei sintomi visibili nello spettro classico rosso-NIR. L&apos;aggiunta della banda Red Edge (B06), molto sensibile al contenuto di clorofilla, permette di rilevare prima lo stress delle piante.</translation>
    </message>
    <message>
        <source>It highlights subtle variations in plant health and canopy structure by leveraging the sensitivity of Red Edge (B05) to chlorophyll and NIR (B08) to cell structure. This makes it ideal for detecting stress early, even before changes are visible in standard vegetation indices like NDVI.</source>
        <translation>Evidenzia lievi variazioni dello stato delle piante e della struttura della coltura sfruttando la sensibilità del Red Edge (B05) alla clorofilla e del NIR (B08) alla struttura cellulare. È ideale per rilevare presto lo stress, ancora prima che i cambiamenti siano visibili negli indici di vegetazione standard come l&apos;NDVI.</translation>
    </message>
    <message>
        <source>This composite highlights vegetation health (from NIR) while also including moisture sensitivity from SWIR. The red band helps distinguish bare soil, and the blend provides a balanced view of both biomass and plant water stress.</source>
        <translation>Questa composizione mostra lo stato della vegetazione (dal NIR) includendo anche la sensibilità all&apos;umidità dello SWIR. La banda rossa aiuta a distinguere il suolo nudo e l&apos;insieme offre una visione equilibrata di biomassa e stress idrico delle piante.</translation>
    </message>
    <message>
        <source>A powerful composite for assessing vegetation moisture, burn scars, and soil dryness. Both SWIR bands (B11 &amp; B12) enhance sensitivity to water content, while NIR captures canopy structure.</source>
        <translation>Una composizione efficace per valutare l&apos;umidità della vegetazione, le cicatrici da incendio e l&apos;aridità del suolo. Entrambe le bande SWIR (B11 e B12) aumentano la sensibilità al contenuto d&apos;acqua, mentre il NIR coglie la struttura della coltura.</translation>
    </message>
    <message>
        <source>This composite blends moisture, biomass, and photosynthetic activity in a single view. It&apos;s useful for monitoring crop water stress and plant health variations across large areas.</source>
        <translation>Questa composizione unisce umidità, biomassa e attività fotosintetica in un&apos;unica vista. È utile per monitorare lo stress idrico delle colture e le variazioni di stato delle piante su grandi superfici.</translation>
    </message>
    <message>
        <source>A qualitative visualization for RGB imagery: maps Red to R, Green to G, and sets Blue = (Red + Green) / 2 to dampen blue and highlight relative yellowness. Useful for scanning chlorosis/senescence gradients; not a biophysical index.</source>
        <translation>Una visualizzazione qualitativa per immagini RGB: assegna il rosso a R, il verde a G e imposta blu = (rosso + verde) / 2 per attenuare il blu ed evidenziare l&apos;ingiallimento relativo. Utile per esaminare gradienti di clorosi/senescenza; non è un indice biofisico.</translation>
    </message>
    <message>
        <source>A simple rearrangement of RGB where Blue and Green are swapped. This creates enhanced contrast between vegetation and soil, making crop rows and field patterns more distinct. Used for visual enhancement and stylistic mapping.</source>
        <translation>Un semplice riordino dell&apos;RGB in cui blu e verde sono scambiati. Aumenta il contrasto tra vegetazione e suolo, rendendo più nitidi i filari e i motivi dell&apos;appezzamento. Usato per il miglioramento visivo e la cartografia stilizzata.</translation>
    </message>
    <message>
        <source>An inversion of the traditional RGB (Red: Green, Green: Red, Blue: Blue) that flips color meaning, creating strong contrast between vegetation and soil. This enhances the visibility of crop rows and canopy features for agricultural analysis.</source>
        <translation>Un&apos;inversione dell&apos;RGB classico (rosso: verde, verde: rosso, blu: blu) che cambia il significato dei colori e crea un forte contrasto tra vegetazione e suolo. Migliora la visibilità dei filari e delle caratteristiche della coltura per l&apos;analisi agronomica.</translation>
    </message>
    <message>
        <source>Uses the Excess Green Index (ExG) to highlight green vegetation, separating it from soil and man-made surfaces. Good for plant segmentation and weed detection.</source>
        <translation>Usa l&apos;indice di eccesso di verde (ExG) per evidenziare la vegetazione verde e separarla da suolo e superfici artificiali. Adatto alla segmentazione delle piante e al rilevamento delle infestanti.</translation>
    </message>
    <message>
        <source>Simulates traditional color infrared film. It&apos;s the most common false color composite in remote sensing, especially for vegetation.</source>
        <translation>Simula la pellicola a infrarossi a colori tradizionale. È la composizione a falsi colori più comune nel telerilevamento, soprattutto per la vegetazione.</translation>
    </message>
    <message>
        <source>Monitoring plant stress and nutrient variability. Tracking crop growth stages and vegetation density. Zoning fields by vigor or performance. Supporting variable rate application decisions (fertilizer, irrigation).</source>
        <translation>Monitoraggio dello stress delle piante e della variabilità nutrizionale. Monitoraggio degli stadi di crescita e della densità della vegetazione. Zonazione degli appezzamenti per vigore o resa. Supporto alle decisioni di applicazione a dose variabile (concimi, irrigazione).</translation>
    </message>
    <message>
        <source>Early detection of nutrient deficiencies (e.g., nitrogen). Monitoring chlorophyll breakdown and photosynthetic activity. Distinguishing zones of plant vigor. Detecting disease onset or water stress before visible damage.</source>
        <translation>Rilevamento precoce delle carenze nutritive (ad es. azoto). Monitoraggio della degradazione della clorofilla e dell&apos;attività fotosintetica. Distinzione delle zone di vigore. Rilevamento dell&apos;insorgenza di malattie o dello stress idrico prima dei danni visibili.</translation>
    </message>
    <message>
        <source>General vegetation analysis. Crop health monitoring. Estimating biomass and canopy density. Land cover classification. Deforestation / reforestation tracking.</source>
        <translation>Analisi generale della vegetazione. Monitoraggio dello stato delle colture. Stima di biomassa e densità della coltura. Classificazione della copertura del suolo. Monitoraggio di deforestazione / rimboschimento.</translation>
    </message>
    <message>
        <source>Vegetation monitoring and biomass estimation. Crop mapping and yield prediction. Differentiating healthy vs. sparse/stressed vegetation. Assessing reforestation or deforestation. Wetland and waterbody detection (water appears dark/black).</source>
        <translation>Monitoraggio della vegetazione e stima della biomassa. Mappatura delle colture e previsione della resa. Distinzione tra vegetazione sana e rada/stressata. Valutazione di rimboschimento o deforestazione. Rilevamento di zone umide e specchi d&apos;acqua (l&apos;acqua appare scura/nera).</translation>
    </message>
    <message>
        <source>Early detection of plant stress. Monitoring nitrogen levels or chlorophyll breakdown. Distinguishing crop vigor zones.</source>
        <translation>Rilevamento precoce dello stress delle piante. Monitoraggio dei livelli di azoto o della degradazione della clorofilla. Distinzione delle zone di vigore della coltura.</translation>
    </message>
    <message>
        <source>Excellent for high-contrast delineation of vegetation, bare ground. Useful for identifying crop rows, field boundaries, and water bodies. Provides a distinct visual for vegetation health assessment, particularly in areas where standard NIR saturation is an issue.</source>
        <translation>Eccellente per delimitare con alto contrasto vegetazione e suolo nudo. Utile per individuare filari, confini degli appezzamenti e specchi d&apos;acqua. Offre una visualizzazione distinta per valutare lo stato della vegetazione, soprattutto dove la saturazione del NIR standard è un problema.</translation>
    </message>
    <message>
        <source>Crop vs. weed discrimination (especially for precision spraying). Differentiating field edges, weeds, or bare soil in green crops. Good for vegetation classification or segmentation.</source>
        <translation>Distinzione tra coltura e infestanti (soprattutto per l&apos;irrorazione di precisione). Differenziazione di bordi dell&apos;appezzamento, infestanti o suolo nudo nelle colture verdi. Adatta alla classificazione o segmentazione della vegetazione.</translation>
    </message>
    <message>
        <source>Highlight canopy structure or variability in high-biomass crops (like maize or forest plantations). Useful when standard composites are visually too uniform.</source>
        <translation>Evidenzia la struttura o la variabilità della coltura nelle colture ad alta biomassa (come mais o piantagioni forestali). Utile quando le composizioni standard appaiono troppo uniformi.</translation>
    </message>
    <message>
        <source>Monitoring biomass accumulation. Canopy cover mapping or crop maturity analysis. Effective for time-series comparisons between growth stages.</source>
        <translation>Monitoraggio dell&apos;accumulo di biomassa. Mappatura della copertura della coltura o analisi della maturazione. Efficace per confronti di serie temporali tra stadi di crescita.</translation>
    </message>
    <message>
        <source>Burn scar and fire severity detection. Soil moisture and drought monitoring. Geological mapping. Ice vs. water cloud discrimination. Urban heat island and land cover classification.</source>
        <translation>Rilevamento di cicatrici da incendio e gravità del fuoco. Monitoraggio di umidità del suolo e siccità. Cartografia geologica. Distinzione tra nubi di ghiaccio e d&apos;acqua. Isole di calore urbane e classificazione della copertura del suolo.</translation>
    </message>
    <message>
        <source>Monitoring crop health and stress. Estimating plant and soil moisture levels. Detecting burn scars, drought impact, or irrigation issues. Separating vegetation, bare soil, and urban surfaces.</source>
        <translation>Monitoraggio di stato e stress delle colture. Stima dell&apos;umidità di piante e suolo. Rilevamento di cicatrici da incendio, effetti della siccità o problemi di irrigazione. Separazione di vegetazione, suolo nudo e superfici urbane.</translation>
    </message>
    <message>
        <source>Burned area detection: Recently burned vegetation and charred land reflect strongly in B12 and B11, appearing bright. Moisture analysis: Water-rich soils and plants absorb SWIR and appear darker. Snow/ice discrimination: Unlike visible bands, SWIR distinguishes between ice, snow, and clouds. Geological mapping: Different rock and soil types show distinct spectral responses in SWIR, useful for mineral exploration.</source>
        <translation>Rilevamento delle aree bruciate: la vegetazione bruciata di recente e il terreno carbonizzato riflettono molto in B12 e B11 e appaiono chiari. Analisi dell&apos;umidità: suoli e piante ricchi d&apos;acqua assorbono lo SWIR e appaiono più scuri. Distinzione neve/ghiaccio: a differenza delle bande visibili, lo SWIR distingue ghiaccio, neve e nubi. Cartografia geologica: tipi diversi di roccia e suolo hanno risposte spettrali proprie nello SWIR, utili per l&apos;esplorazione mineraria.</translation>
    </message>
    <message>
        <source>Early detection of nutrient deficiencies or disease onset. Monitoring crop vigor and chlorophyll breakdown. Identifying variability within fields for precision agriculture. Supporting vegetation classification in complex landscapes.</source>
        <translation>Rilevamento precoce di carenze nutritive o insorgenza di malattie. Monitoraggio del vigore della coltura e della degradazione della clorofilla. Individuazione della variabilità entro l&apos;appezzamento per l&apos;agricoltura di precisione. Supporto alla classificazione della vegetazione in paesaggi complessi.</translation>
    </message>
    <message>
        <source>Early crop stress detection (before it becomes visible in RGB). Chlorophyll sensitivity: helps monitor nitrogen content and plant aging. Precision agriculture: identifying zones of reduced vigor or health. Canopy density and structure analysis.</source>
        <translation>Rilevamento precoce dello stress della coltura (prima che sia visibile in RGB). Sensibilità alla clorofilla: aiuta a monitorare contenuto di azoto e invecchiamento delle piante. Agricoltura di precisione: individuazione di zone con vigore o stato ridotti. Analisi di densità e struttura della coltura.</translation>
    </message>
    <message>
        <source>Crop condition and moisture status. Early drought stress detection. Fire scar detection and land degradation.</source>
        <translation>Stato e umidità delle colture. Rilevamento precoce dello stress da siccità. Rilevamento di cicatrici da incendio e degrado del suolo.</translation>
    </message>
    <message>
        <source>Burn severity mapping. Soil moisture and drought analysis. Fire damage and post-burn vegetation recovery.</source>
        <translation>Mappatura della gravità degli incendi. Analisi di umidità del suolo e siccità. Danni da incendio e ripresa della vegetazione dopo il fuoco.</translation>
    </message>
    <message>
        <source>Identifying early vegetation stress or damage. Crop zoning and management. Vegetation type separation.</source>
        <translation>Individuazione precoce di stress o danni alla vegetazione. Zonazione e gestione delle colture. Separazione dei tipi di vegetazione.</translation>
    </message>
    <message>
        <source>Quick screening for chlorosis/senescence. Residue vs. canopy separation. Gradient-style stress visualization. Educational/stylistic views.</source>
        <translation>Controllo rapido di clorosi/senescenza. Separazione tra residui e coltura. Visualizzazione dello stress a gradiente. Viste didattiche/stilizzate.</translation>
    </message>
    <message>
        <source>Enhanced crop row visibility. Field pattern analysis. Soil vs. vegetation contrast. Agricultural field monitoring.</source>
        <translation>Migliore visibilità dei filari. Analisi dei motivi dell&apos;appezzamento. Contrasto tra suolo e vegetazione. Monitoraggio degli appezzamenti agricoli.</translation>
    </message>
    <message>
        <source>Clear delineation of crop rows. Enhanced visualization of canopy structure and density. Agricultural field mapping and monitoring.</source>
        <translation>Delimitazione netta dei filari. Migliore visualizzazione della struttura e della densità della coltura. Mappatura e monitoraggio degli appezzamenti agricoli.</translation>
    </message>
    <message>
        <source>Weed detection in crops. Vegetation segmentation. Canopy boundary detection.</source>
        <translation>Rilevamento delle infestanti nelle colture. Segmentazione della vegetazione. Rilevamento dei bordi della coltura.</translation>
    </message>
    <message>
        <source>Vegetation vigor and biomass monitoring. Forestry and deforestation detection. Crop health overview.</source>
        <translation>Monitoraggio di vigore e biomassa della vegetazione. Selvicoltura e rilevamento della deforestazione. Panoramica dello stato delle colture.</translation>
    </message>
    <message>
        <source>Healthy vegetation - intensely bright lime green. Soil/ground - purple tones (light lavender to dark purple). Water features - dark purple to deep blue. High contrast between vegetation and other land cover types.</source>
        <translation>Vegetazione sana: verde lime molto brillante. Suolo: toni viola (dal lavanda chiaro al viola scuro). Acque: dal viola scuro al blu profondo. Alto contrasto tra vegetazione e altre coperture del suolo.</translation>
    </message>
    <message>
        <source>Healthy vegetation - intensely bright yellow with granular texture. Stressed areas - subtle variations in yellow intensity or greenish-yellow. Non-vegetated areas - deep saturated blue. High contrast between vegetation and bare areas.</source>
        <translation>Vegetazione sana: giallo molto brillante con texture granulosa. Aree stressate: lievi variazioni di intensità del giallo o giallo verdastro. Aree senza vegetazione: blu profondo saturo. Alto contrasto tra vegetazione e aree nude.</translation>
    </message>
    <message>
        <source>Healthy vegetation appears in bright red or crimson tones. Dry, sparse, or stressed vegetation appears in duller red or yellowish. Urban or built-up areas show as blue-gray or greenish. Water bodies appear very dark or black.</source>
        <translation>La vegetazione sana appare in toni rosso vivo o cremisi. La vegetazione secca, rada o stressata appare rosso più spento o giallastra. Le aree urbane o edificate appaiono grigio-blu o verdastre. Le acque appaiono molto scure o nere.</translation>
    </message>
    <message>
        <source>Healthy vegetation - vibrant magenta/pink with granular texture. Background/soil - cyan, magenta. High contrast between vegetation and soil.</source>
        <translation>Vegetazione sana: magenta/rosa vivo con texture granulosa. Sfondo/suolo: ciano, magenta. Alto contrasto tra vegetazione e suolo.</translation>
    </message>
    <message>
        <source>Healthy vegetation appears bright or distinct in red tones. Stressed areas may appear duller or washed out, especially in green-blue hues.</source>
        <translation>La vegetazione sana appare chiara o nitida nei toni del rosso. Le aree stressate possono apparire più spente o sbiadite, soprattutto nei toni verde-blu.</translation>
    </message>
    <message>
        <source>Vegetation - intensely bright white to light blue, almost glowing. Soil/ground - distinct yellowish-orange lines. High contrast between vegetation and other land cover types.</source>
        <translation>Vegetazione: da bianco molto brillante ad azzurro, quasi luminosa. Suolo: linee giallo-arancio nette. Alto contrasto tra vegetazione e altre coperture del suolo.</translation>
    </message>
    <message>
        <source>Healthy vegetation (trees/shrubs) - vivid yellow/gold. Field crops - vibrant orange to reddish-brown with distinct rows. Non-vegetated areas/soil - dark blue to greenish-blue.</source>
        <translation>Vegetazione sana (alberi/arbusti): giallo/oro vivo. Colture: da arancio vivo a bruno-rossastro con file nette. Aree senza vegetazione/suolo: da blu scuro a blu-verde.</translation>
    </message>
    <message>
        <source>Vegetation (trees/dense areas) - vibrant orange/red tones. Field crops - muted reddish-brown with distinct light blue lines. Non-vegetated areas (roads, buildings) - bright cyan/light blue. Shadows - dark, almost black.</source>
        <translation>Vegetazione (alberi/aree dense): toni arancio/rosso vivi. Colture: bruno-rossastro tenue con linee azzurre nette. Aree senza vegetazione (strade, edifici): ciano brillante/azzurro. Ombre: scure, quasi nere.</translation>
    </message>
    <message>
        <source>Healthy vegetation - bright yellow-orange tones. Stressed vegetation - greenish or desaturated tones. Soil/paths - purple tones. Water features - dark blue to black. High contrast between healthy and stressed vegetation areas.</source>
        <translation>Vegetazione sana: toni giallo-arancio brillanti. Vegetazione stressata: toni verdastri o desaturati. Suolo/sentieri: toni viola. Acque: da blu scuro a nero. Alto contrasto tra vegetazione sana e stressata.</translation>
    </message>
    <message>
        <source>Burned/dry areas - bright yellow or white. Vegetated or moist areas - dark green to purple. Urban or rocky surfaces - light blue to magenta. Water bodies - very dark or black.</source>
        <translation>Aree bruciate/secche: giallo brillante o bianco. Aree vegetate o umide: da verde scuro a viola. Superfici urbane o rocciose: da azzurro a magenta. Acque: molto scure o nere.</translation>
    </message>
    <message>
        <source>Healthy, dense vegetation - Greenish tones. Stressed or dry vegetation - Yellow to brown. Bare soil or urban areas - Bluish to purple. Water bodies - Appear dark due to NIR and SWIR absorption.</source>
        <translation>Vegetazione sana e densa: toni verdastri. Vegetazione stressata o secca: da giallo a marrone. Suolo nudo o aree urbane: da bluastro a viola. Acque: appaiono scure per l&apos;assorbimento di NIR e SWIR.</translation>
    </message>
    <message>
        <source>Burn scars and dry soils - appear bright yellow, orange, or pinkish. Vegetation - appears dark (low SWIR reflectance due to moisture). Snow and ice - appear light blue or cyan. Water bodies - appear black or very dark. Urban areas and exposed rock - vary from gray to magenta, depending on composition.</source>
        <translation>Cicatrici da incendio e suoli secchi: appaiono giallo brillante, arancio o rosati. Vegetazione: appare scura (bassa riflettanza SWIR per l&apos;umidità). Neve e ghiaccio: appaiono azzurri o ciano. Acque: appaiono nere o molto scure. Aree urbane e roccia esposta: dal grigio al magenta secondo la composizione.</translation>
    </message>
    <message>
        <source>Healthy vegetation - appears bright red or pink. Stressed or sparse vegetation - appears dull red or purplish. Bare soil - often shows up as gray or brown. Water bodies - appear dark (low NIR reflectance).</source>
        <translation>Vegetazione sana: appare rosso vivo o rosa. Vegetazione stressata o rada: appare rosso spento o violacea. Suolo nudo: in genere grigio o marrone. Acque: appaiono scure (bassa riflettanza NIR).</translation>
    </message>
    <message>
        <source>Healthy vegetation - bright red to pink tones. Stressed or senescent plants - dull red or brownish. Bare soil - appears blue-gray or faintly green. Water bodies - appear dark or black due to strong NIR absorption.</source>
        <translation>Vegetazione sana: toni da rosso vivo a rosa. Piante stressate o senescenti: rosso spento o brunastro. Suolo nudo: grigio-blu o leggermente verde. Acque: scure o nere per il forte assorbimento del NIR.</translation>
    </message>
    <message>
        <source>Healthy vegetation - bright red. Dry or bare areas - blue to purple. Moist or dense areas - yellow/green.</source>
        <translation>Vegetazione sana: rosso vivo. Aree secche o nude: da blu a viola. Aree umide o dense: giallo/verde.</translation>
    </message>
    <message>
        <source>Moist vegetation - reddish. Burned/dry areas - bright blue or cyan. Dense forest - deep red or dark tones.</source>
        <translation>Vegetazione umida: rossastra. Aree bruciate/secche: blu brillante o ciano. Foresta densa: rosso intenso o toni scuri.</translation>
    </message>
    <message>
        <source>Healthy vegetation - green to yellow-green. Water-stressed areas - orange or brown. Dry soil or built-up - pink, magenta, or blue.</source>
        <translation>Vegetazione sana: da verde a verde-giallo. Aree in stress idrico: arancio o marrone. Suolo secco o edificato: rosa, magenta o blu.</translation>
    </message>
    <message>
        <source>Chlorotic/senescent or dry vegetation/residue - bright yellow/gold. Vigorous vegetation - green. Bare soil - tan/gray. Shadows/water - dark.</source>
        <translation>Vegetazione clorotica/senescente o secca/residui: giallo/oro brillante. Vegetazione vigorosa: verde. Suolo nudo: beige/grigio. Ombre/acqua: scure.</translation>
    </message>
    <message>
        <source>Vegetation - vibrant purple/magenta tones. Soil - brownish-gray. Crop rows - clearly defined. Enhanced contrast between plant and soil areas.</source>
        <translation>Vegetazione: toni viola/magenta vivi. Suolo: grigio-brunastro. Filari: ben definiti. Contrasto accentuato tra piante e suolo.</translation>
    </message>
    <message>
        <source>Vegetation - vibrant orange/red tones. Soil/ground - dark green to grayish-green. Crop rows - highly distinct due to strong color contrast.</source>
        <translation>Vegetazione: toni arancio/rosso vivi. Suolo: da verde scuro a verde-grigio. Filari: molto netti grazie al forte contrasto cromatico.</translation>
    </message>
    <message>
        <source>Vegetation - vibrant reddish-orange tones. Soil and residue - bluish-gray/cyan. Crop rows - highly distinct with strong contrast.</source>
        <translation>Vegetazione: toni arancio-rossastri vivi. Suolo e residui: grigio-bluastro/ciano. Filari: molto netti con forte contrasto.</translation>
    </message>
    <message>
        <source>Vegetation - bright white to light blue. Background/soil - deep saturated blue. High contrast between vegetation and ground areas.</source>
        <translation>Vegetazione: da bianco brillante ad azzurro. Sfondo/suolo: blu profondo saturo. Alto contrasto tra vegetazione e suolo.</translation>
    </message>
</context>
<context>
    <name>didar_adar::utils</name>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel does not exist (%1).</source>
        <translation>Lo strumento Magic non può avviarsi: il file del modello indicato con --onnxmodel non esiste (%1).</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel is not an enciphered model (.eonnx): %1.</source>
        <translation>Lo strumento Magic non può avviarsi: il file del modello indicato con --onnxmodel non è un modello cifrato (.eonnx): %1.</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel cannot be read (%1).</source>
        <translation>Lo strumento Magic non può avviarsi: impossibile leggere il file del modello indicato con --onnxmodel (%1).</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: its network is enciphered and no model key is configured.</source>
        <translation>Lo strumento Magic non può avviarsi: la sua rete è cifrata e non è configurata alcuna chiave del modello.</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the configured model key is not 64 hexadecimal digits.</source>
        <translation>Lo strumento Magic non può avviarsi: la chiave del modello configurata non è di 64 cifre esadecimali.</translation>
    </message>
    <message>
        <source>A model key is 64 hexadecimal digits (0-9, a-f).</source>
        <translation>Una chiave del modello è composta da 64 cifre esadecimali (0-9, a-f).</translation>
    </message>
    <message>
        <source>Give the 64 hexadecimal digits of the model key below; the key is then kept, enciphered, in the settings.</source>
        <translation>Inserisci qui sotto le 64 cifre esadecimali della chiave del modello; la chiave viene poi conservata, cifrata, nelle impostazioni.</translation>
    </message>
</context>
<context>
    <name>duzuzUvoCropNameStrings</name>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>duzuzUvoCropTypeStrings</name>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>duzuzUvoGrowthStageStrings</name>
    <message>
        <source>Other</source>
        <translation>Altro</translation>
    </message>
</context>
<context>
    <name>duzuzUvoStrings</name>
    <message>
        <source>Select...</source>
        <translation>Seleziona…</translation>
    </message>
    <message>
        <source>Don&apos;t know</source>
        <translation>Non lo so</translation>
    </message>
    <message>
        <source>Nut &amp; fruit orchards</source>
        <translation>Frutteti e frutta a guscio</translation>
    </message>
    <message>
        <source>Almonds</source>
        <translation>Mandorle</translation>
    </message>
    <message>
        <source>Apples</source>
        <translation>Mele</translation>
    </message>
    <message>
        <source>Avocados</source>
        <translation>Avocado</translation>
    </message>
    <message>
        <source>Citrus</source>
        <translation>Agrumi</translation>
    </message>
    <message>
        <source>Hazelnuts</source>
        <translation>Nocciole</translation>
    </message>
    <message>
        <source>Olives</source>
        <translation>Olive</translation>
    </message>
    <message>
        <source>Stone fruit</source>
        <translation>Drupacee</translation>
    </message>
    <message>
        <source>Walnuts</source>
        <translation>Noci</translation>
    </message>
    <message>
        <source>Dormant / sanitation (mummies)</source>
        <translation>Dormienza / sanificazione (mummie)</translation>
    </message>
    <message>
        <source>Popcorn (bud swell)</source>
        <translation>Rigonfiamento delle gemme (popcorn)</translation>
    </message>
    <message>
        <source>Bloom (full flower)</source>
        <translation>Fioritura (piena fioritura)</translation>
    </message>
    <message>
        <source>Petal fall / jacket</source>
        <translation>Caduta dei petali / scamiciatura</translation>
    </message>
    <message>
        <source>Fruit development (sizing)</source>
        <translation>Sviluppo del frutto (ingrossamento)</translation>
    </message>
    <message>
        <source>Hull split (maturation)</source>
        <translation>Apertura del mallo (maturazione)</translation>
    </message>
    <message>
        <source>Harvest (shaking/ground)</source>
        <translation>Raccolta (scuotitura/a terra)</translation>
    </message>
    <message>
        <source>Post-harvest (senescence)</source>
        <translation>Post-raccolta (senescenza)</translation>
    </message>
    <message>
        <source>Dormant (pruning)</source>
        <translation>Dormienza (potatura)</translation>
    </message>
    <message>
        <source>Bud break (green tip)</source>
        <translation>Germogliamento (punta verde)</translation>
    </message>
    <message>
        <source>Pink (tight cluster)</source>
        <translation>Bottoni rosa (mazzetto chiuso)</translation>
    </message>
    <message>
        <source>Bloom (king bloom)</source>
        <translation>Fioritura (fiore centrale)</translation>
    </message>
    <message>
        <source>Fruit development (green)</source>
        <translation>Sviluppo del frutto (verde)</translation>
    </message>
    <message>
        <source>Color change (ripening)</source>
        <translation>Viraggio di colore (maturazione)</translation>
    </message>
    <message>
        <source>Harvest ready</source>
        <translation>Pronto per la raccolta</translation>
    </message>
    <message>
        <source>Vegetative flush</source>
        <translation>Flusso vegetativo</translation>
    </message>
    <message>
        <source>Bloom (panicle)</source>
        <translation>Fioritura (pannocchia)</translation>
    </message>
    <message>
        <source>Fruit set (pinhead)</source>
        <translation>Allegagione (capocchia di spillo)</translation>
    </message>
    <message>
        <source>Fruit sizing</source>
        <translation>Ingrossamento del frutto</translation>
    </message>
    <message>
        <source>Harvest ready (dry matter)</source>
        <translation>Pronto per la raccolta (sostanza secca)</translation>
    </message>
    <message>
        <source>Vegetative flush (new growth)</source>
        <translation>Flusso vegetativo (nuova crescita)</translation>
    </message>
    <message>
        <source>Bloom (white)</source>
        <translation>Fioritura (bianca)</translation>
    </message>
    <message>
        <source>Fruitlet fall (june drop)</source>
        <translation>Cascola dei frutticini (cascola di giugno)</translation>
    </message>
    <message>
        <source>Color break (veraison)</source>
        <translation>Invaiatura (viraggio di colore)</translation>
    </message>
    <message>
        <source>Dormant (catkin presence)</source>
        <translation>Dormienza (presenza di amenti)</translation>
    </message>
    <message>
        <source>Catkin elongation (male bloom)</source>
        <translation>Allungamento degli amenti (fioritura maschile)</translation>
    </message>
    <message>
        <source>Leaf out (vegetative)</source>
        <translation>Fogliazione (vegetativa)</translation>
    </message>
    <message>
        <source>Nut development (cluster)</source>
        <translation>Sviluppo delle noci (grappolo)</translation>
    </message>
    <message>
        <source>Maturation (brown husk)</source>
        <translation>Maturazione (mallo bruno)</translation>
    </message>
    <message>
        <source>Harvest (ground drop)</source>
        <translation>Raccolta (caduta a terra)</translation>
    </message>
    <message>
        <source>Vegetative growth</source>
        <translation>Crescita vegetativa</translation>
    </message>
    <message>
        <source>Flowering (inflorescence)</source>
        <translation>Fioritura (infiorescenza)</translation>
    </message>
    <message>
        <source>Veraison (color change)</source>
        <translation>Invaiatura (viraggio di colore)</translation>
    </message>
    <message>
        <source>Dormant</source>
        <translation>Dormienza</translation>
    </message>
    <message>
        <source>Bloom (pink/white)</source>
        <translation>Fioritura (rosa/bianca)</translation>
    </message>
    <message>
        <source>Shuck split</source>
        <translation>Scamiciatura</translation>
    </message>
    <message>
        <source>Pit hardening</source>
        <translation>Indurimento del nocciolo</translation>
    </message>
    <message>
        <source>Final swell (color break)</source>
        <translation>Ingrossamento finale (viraggio di colore)</translation>
    </message>
    <message>
        <source>Dormant (leaf off)</source>
        <translation>Dormienza (senza foglie)</translation>
    </message>
    <message>
        <source>Catkin expansion (male bloom)</source>
        <translation>Espansione degli amenti (fioritura maschile)</translation>
    </message>
    <message>
        <source>Leaf out / bloom (female)</source>
        <translation>Fogliazione / fioritura (femminile)</translation>
    </message>
    <message>
        <source>Harvest (shaking)</source>
        <translation>Raccolta (scuotitura)</translation>
    </message>
    <message>
        <source>Dormancy / resting phase</source>
        <translation>Dormienza / fase di riposo</translation>
    </message>
    <message>
        <source>Bud break / vegetative flush</source>
        <translation>Germogliamento / flusso vegetativo</translation>
    </message>
    <message>
        <source>Flowering (bloom)</source>
        <translation>Fioritura</translation>
    </message>
    <message>
        <source>Fruit set (early development)</source>
        <translation>Allegagione (sviluppo iniziale)</translation>
    </message>
    <message>
        <source>Fruit Sizing (filling)</source>
        <translation>Ingrossamento del frutto (riempimento)</translation>
    </message>
    <message>
        <source>Maturation (ripening)</source>
        <translation>Maturazione</translation>
    </message>
    <message>
        <source>Post-harvest</source>
        <translation>Post-raccolta</translation>
    </message>
    <message>
        <source>Row crop</source>
        <translation>Colture a file</translation>
    </message>
    <message>
        <source>Cabbage</source>
        <translation>Cavolo</translation>
    </message>
    <message>
        <source>Corn</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Cotton</source>
        <translation>Cotone</translation>
    </message>
    <message>
        <source>Potatoes</source>
        <translation>Patate</translation>
    </message>
    <message>
        <source>Pumpkins</source>
        <translation>Zucche</translation>
    </message>
    <message>
        <source>Soy</source>
        <translation>Soia</translation>
    </message>
    <message>
        <source>Sugar beet</source>
        <translation>Barbabietola da zucchero</translation>
    </message>
    <message>
        <source>Sugarcane</source>
        <translation>Canna da zucchero</translation>
    </message>
    <message>
        <source>Sunflower</source>
        <translation>Girasole</translation>
    </message>
    <message>
        <source>Tobacco</source>
        <translation>Tabacco</translation>
    </message>
    <message>
        <source>Tomatoes</source>
        <translation>Pomodori</translation>
    </message>
    <message>
        <source>Establishment (transplanting)</source>
        <translation>Attecchimento (trapianto)</translation>
    </message>
    <message>
        <source>Rosette (vegetative expansion)</source>
        <translation>Rosetta (espansione vegetativa)</translation>
    </message>
    <message>
        <source>Cupping (head initiation)</source>
        <translation>Inizio formazione della testa</translation>
    </message>
    <message>
        <source>Head fill (sizing)</source>
        <translation>Riempimento della testa (ingrossamento)</translation>
    </message>
    <message>
        <source>Harvest ready (mature)</source>
        <translation>Pronto per la raccolta (maturo)</translation>
    </message>
    <message>
        <source>Over-mature (splitting)</source>
        <translation>Sovramaturo (spaccatura)</translation>
    </message>
    <message>
        <source>Emergence (VE)</source>
        <translation>Emergenza (VE)</translation>
    </message>
    <message>
        <source>Early vegetative (V1-V3)</source>
        <translation>Vegetativa iniziale (V1-V3)</translation>
    </message>
    <message>
        <source>Mid-Vegetative (V4-V6)</source>
        <translation>Vegetativa intermedia (V4-V6)</translation>
    </message>
    <message>
        <source>Late vegetative / canopy closure (V7 to pre-VT)</source>
        <translation>Vegetativa tardiva / chiusura della fila (V7 a pre-VT)</translation>
    </message>
    <message>
        <source>Tasseling &amp; Silking (VT-R1)</source>
        <translation>Pennacchio e sete (VT-R1)</translation>
    </message>
    <message>
        <source>Grain fill (R2-R5)</source>
        <translation>Riempimento della granella (R2-R5)</translation>
    </message>
    <message>
        <source>Maturity / senescence (R6)</source>
        <translation>Maturità / senescenza (R6)</translation>
    </message>
    <message>
        <source>Establishment (VC-V4)</source>
        <translation>Attecchimento (VC-V4)</translation>
    </message>
    <message>
        <source>Vegetative / squaring (V5 to pre-bloom)</source>
        <translation>Vegetativa / bottoni fiorali (V5 a pre-fioritura)</translation>
    </message>
    <message>
        <source>Boll development (cutout)</source>
        <translation>Sviluppo delle capsule (cutout)</translation>
    </message>
    <message>
        <source>Open boll (maturation)</source>
        <translation>Capsula aperta (maturazione)</translation>
    </message>
    <message>
        <source>Harvest ready (defoliated)</source>
        <translation>Pronto per la raccolta (defogliato)</translation>
    </message>
    <message>
        <source>Emergence (stage 1)</source>
        <translation>Emergenza (stadio 1)</translation>
    </message>
    <message>
        <source>Vegetative growth (stage 2)</source>
        <translation>Crescita vegetativa (stadio 2)</translation>
    </message>
    <message>
        <source>Canopy closure (stage 3)</source>
        <translation>Chiusura della fila (stadio 3)</translation>
    </message>
    <message>
        <source>Flowering (optional)</source>
        <translation>Fioritura (facoltativa)</translation>
    </message>
    <message>
        <source>Canopy maintenance / tuber bulk (stage 4)</source>
        <translation>Mantenimento della chioma / ingrossamento dei tuberi (stadio 4)</translation>
    </message>
    <message>
        <source>Senescence (stage 5)</source>
        <translation>Senescenza (stadio 5)</translation>
    </message>
    <message>
        <source>Vine kill / desiccation</source>
        <translation>Devitalizzazione della vegetazione / disseccamento</translation>
    </message>
    <message>
        <source>Emergence (cotyledon)</source>
        <translation>Emergenza (cotiledoni)</translation>
    </message>
    <message>
        <source>Establishment (rosette)</source>
        <translation>Attecchimento (rosetta)</translation>
    </message>
    <message>
        <source>Vine run (lateral growth)</source>
        <translation>Sviluppo dei tralci (crescita laterale)</translation>
    </message>
    <message>
        <source>Fruit development (canopy max)</source>
        <translation>Sviluppo dei frutti (chioma massima)</translation>
    </message>
    <message>
        <source>Senescence (canopy die-back)</source>
        <translation>Senescenza (disseccamento della chioma)</translation>
    </message>
    <message>
        <source>Maturation (color change)</source>
        <translation>Maturazione (viraggio di colore)</translation>
    </message>
    <message>
        <source>Establishment (VC-V2)</source>
        <translation>Attecchimento (VC-V2)</translation>
    </message>
    <message>
        <source>Vegetative growth (V3 to pre-bloom)</source>
        <translation>Crescita vegetativa (V3 a pre-fioritura)</translation>
    </message>
    <message>
        <source>Flowering (R1-R2)</source>
        <translation>Fioritura (R1-R2)</translation>
    </message>
    <message>
        <source>Pod development (R3-R6)</source>
        <translation>Sviluppo dei baccelli (R3-R6)</translation>
    </message>
    <message>
        <source>Maturation / senescence (R7)</source>
        <translation>Maturità / senescenza (R7)</translation>
    </message>
    <message>
        <source>Harvest ready (R8)</source>
        <translation>Pronto per la raccolta (R8)</translation>
    </message>
    <message>
        <source>Establishment (seedling)</source>
        <translation>Attecchimento (plantula)</translation>
    </message>
    <message>
        <source>Rapid growth (row cover)</source>
        <translation>Crescita rapida (copertura della fila)</translation>
    </message>
    <message>
        <source>Canopy closure (V10+)</source>
        <translation>Chiusura della chioma (V10+)</translation>
    </message>
    <message>
        <source>Sugar accumulation (maintenance)</source>
        <translation>Accumulo di zuccheri (mantenimento)</translation>
    </message>
    <message>
        <source>Senescence / pre-harvest</source>
        <translation>Senescenza / pre-raccolta</translation>
    </message>
    <message>
        <source>Harvest (topped)</source>
        <translation>Raccolta (scollettata)</translation>
    </message>
    <message>
        <source>Emergence (sprouting)</source>
        <translation>Emergenza (germogliamento)</translation>
    </message>
    <message>
        <source>Tillering (canopy establishment)</source>
        <translation>Accestimento (insediamento della coltura)</translation>
    </message>
    <message>
        <source>Grand growth (stem elongation)</source>
        <translation>Grande crescita (levata)</translation>
    </message>
    <message>
        <source>Flowering (tasseling)</source>
        <translation>Fioritura (pennacchio)</translation>
    </message>
    <message>
        <source>Lodging (structural change)</source>
        <translation>Allettamento (cambiamento strutturale)</translation>
    </message>
    <message>
        <source>Harvest ready (burnt/desiccated)</source>
        <translation>Pronto per la raccolta (bruciato/disseccato)</translation>
    </message>
    <message>
        <source>Establishment (VC-V6)</source>
        <translation>Attecchimento (VC-V6)</translation>
    </message>
    <message>
        <source>Vegetative growth (V8 to pre-bud)</source>
        <translation>Crescita vegetativa (V8 a pre-bottone)</translation>
    </message>
    <message>
        <source>Budding / star stage (R1-R3)</source>
        <translation>Bottone / stadio a stella (R1-R3)</translation>
    </message>
    <message>
        <source>Flowering (R4-R5)</source>
        <translation>Fioritura (R4-R5)</translation>
    </message>
    <message>
        <source>Maturation / senescence (R6-R8)</source>
        <translation>Maturità / senescenza (R6-R8)</translation>
    </message>
    <message>
        <source>Harvest ready (R9)</source>
        <translation>Pronto per la raccolta (R9)</translation>
    </message>
    <message>
        <source>Transplanting / recovery</source>
        <translation>Trapianto / attecchimento</translation>
    </message>
    <message>
        <source>Rosette (early vegetative)</source>
        <translation>Rosetta (vegetativa iniziale)</translation>
    </message>
    <message>
        <source>Rapid growth / canopy fill</source>
        <translation>Crescita rapida / riempimento della chioma</translation>
    </message>
    <message>
        <source>Buttoning (bud formation)</source>
        <translation>Bottonatura (formazione del bottone)</translation>
    </message>
    <message>
        <source>Flowering (late/missed)</source>
        <translation>Fioritura (tardiva/mancata)</translation>
    </message>
    <message>
        <source>Topped (post-flower removal)</source>
        <translation>Cimato (dopo la rimozione dei fiori)</translation>
    </message>
    <message>
        <source>Ripening (maturation)</source>
        <translation>Maturazione</translation>
    </message>
    <message>
        <source>Harvest (priming/cut)</source>
        <translation>Raccolta (sfogliatura/taglio)</translation>
    </message>
    <message>
        <source>Vegetative growth (canopy fill)</source>
        <translation>Crescita vegetativa (riempimento della chioma)</translation>
    </message>
    <message>
        <source>Green fruit (development)</source>
        <translation>Frutto verde (sviluppo)</translation>
    </message>
    <message>
        <source>Breaker Stage (color break)</source>
        <translation>Stadio di invaiatura (viraggio di colore)</translation>
    </message>
    <message>
        <source>Red ripe (maturation)</source>
        <translation>Rosso maturo (maturazione)</translation>
    </message>
    <message>
        <source>Harvest ready (vine senescence)</source>
        <translation>Pronto per la raccolta (senescenza della pianta)</translation>
    </message>
    <message>
        <source>Canopy closure (vegetative max)</source>
        <translation>Chiusura della chioma (massimo vegetativo)</translation>
    </message>
    <message>
        <source>Flowering / heading</source>
        <translation>Fioritura / spigatura</translation>
    </message>
    <message>
        <source>Fruit / grain filling</source>
        <translation>Riempimento del frutto / della granella</translation>
    </message>
    <message>
        <source>Maturation (senescence)</source>
        <translation>Maturazione (senescenza)</translation>
    </message>
    <message>
        <source>Small grains</source>
        <translation>Cereali a paglia</translation>
    </message>
    <message>
        <source>Barley</source>
        <translation>Orzo</translation>
    </message>
    <message>
        <source>Oats</source>
        <translation>Avena</translation>
    </message>
    <message>
        <source>Rice</source>
        <translation>Riso</translation>
    </message>
    <message>
        <source>Rye</source>
        <translation>Segale</translation>
    </message>
    <message>
        <source>Wheat</source>
        <translation>Frumento</translation>
    </message>
    <message>
        <source>Emergence (seedling)</source>
        <translation>Emergenza (plantula)</translation>
    </message>
    <message>
        <source>Tillering (vegetative)</source>
        <translation>Accestimento (vegetativo)</translation>
    </message>
    <message>
        <source>Stem elongation</source>
        <translation>Levata</translation>
    </message>
    <message>
        <source>Heading (awn peep)</source>
        <translation>Spigatura (comparsa delle reste)</translation>
    </message>
    <message>
        <source>Grain fill (upright)</source>
        <translation>Riempimento della granella (eretto)</translation>
    </message>
    <message>
        <source>Maturation (nodding)</source>
        <translation>Maturazione (spiga reclinata)</translation>
    </message>
    <message>
        <source>Heading (panicle)</source>
        <translation>Panicolazione</translation>
    </message>
    <message>
        <source>Grain fill (green)</source>
        <translation>Riempimento della granella (verde)</translation>
    </message>
    <message>
        <source>Maturation (whitening)</source>
        <translation>Maturazione (imbiancamento)</translation>
    </message>
    <message>
        <source>Transplanting / emergence</source>
        <translation>Trapianto / emergenza</translation>
    </message>
    <message>
        <source>Stem elongation (green mass)</source>
        <translation>Levata (massa verde)</translation>
    </message>
    <message>
        <source>Heading (panicle exertion)</source>
        <translation>Panicolazione (emissione della pannocchia)</translation>
    </message>
    <message>
        <source>Grain fill (drooping)</source>
        <translation>Riempimento della granella (ricadente)</translation>
    </message>
    <message>
        <source>Maturation (golden)</source>
        <translation>Maturazione (dorato)</translation>
    </message>
    <message>
        <source>Emergence</source>
        <translation>Emergenza</translation>
    </message>
    <message>
        <source>Tillering</source>
        <translation>Accestimento</translation>
    </message>
    <message>
        <source>Stem elongation (tall)</source>
        <translation>Levata (alta)</translation>
    </message>
    <message>
        <source>Heading (blue-green)</source>
        <translation>Spigatura (verde-azzurro)</translation>
    </message>
    <message>
        <source>Flowering (pollen haze)</source>
        <translation>Fioritura (nube di polline)</translation>
    </message>
    <message>
        <source>Maturation</source>
        <translation>Maturazione</translation>
    </message>
    <message>
        <source>Tillering (canopy expansion)</source>
        <translation>Accestimento (espansione della coltura)</translation>
    </message>
    <message>
        <source>Stem elongation (jointing)</source>
        <translation>Levata (nodi)</translation>
    </message>
    <message>
        <source>Heading (spike emergence)</source>
        <translation>Spigatura (emissione della spiga)</translation>
    </message>
    <message>
        <source>Flowering (anthesis)</source>
        <translation>Fioritura (antesi)</translation>
    </message>
    <message>
        <source>Heading (head emergence)</source>
        <translation>Spigatura (emissione della spiga)</translation>
    </message>
    <message>
        <source>Grain filling (green)</source>
        <translation>Riempimento della granella (verde)</translation>
    </message>
    <message>
        <source>Vineyards &amp; plantations</source>
        <translation>Vigneti e piantagioni</translation>
    </message>
    <message>
        <source>Christmas Trees</source>
        <translation>Alberi di Natale</translation>
    </message>
    <message>
        <source>Coffee</source>
        <translation>Caffè</translation>
    </message>
    <message>
        <source>Grapes</source>
        <translation>Vite</translation>
    </message>
    <message>
        <source>Oil Palms</source>
        <translation>Palma da olio</translation>
    </message>
    <message>
        <source>Seedling / establishment</source>
        <translation>Piantina / attecchimento</translation>
    </message>
    <message>
        <source>Freshly sheared (shaped)</source>
        <translation>Appena potato (formato)</translation>
    </message>
    <message>
        <source>Market ready (harvest)</source>
        <translation>Pronto per la vendita (raccolta)</translation>
    </message>
    <message>
        <source>Stumps (post-harvest)</source>
        <translation>Ceppi (post-raccolta)</translation>
    </message>
    <message>
        <source>Dormancy / dry season</source>
        <translation>Dormienza / stagione secca</translation>
    </message>
    <message>
        <source>Flowering (blossom)</source>
        <translation>Fioritura (fiori)</translation>
    </message>
    <message>
        <source>Green cherry (fruit fill)</source>
        <translation>Ciliegia verde (riempimento del frutto)</translation>
    </message>
    <message>
        <source>Ripening (color change)</source>
        <translation>Maturazione (viraggio di colore)</translation>
    </message>
    <message>
        <source>Harvest ready (cherry red)</source>
        <translation>Pronto per la raccolta (ciliegia rossa)</translation>
    </message>
    <message>
        <source>Post-Harvest (strip picked)</source>
        <translation>Post-raccolta (raccolta totale)</translation>
    </message>
    <message>
        <source>Dormancy (winter pruning)</source>
        <translation>Dormienza (potatura invernale)</translation>
    </message>
    <message>
        <source>Bud break / early shoot</source>
        <translation>Germogliamento / germoglio iniziale</translation>
    </message>
    <message>
        <source>Canopy development (vegetative)</source>
        <translation>Sviluppo della parete vegetativa</translation>
    </message>
    <message>
        <source>Harvest ready (sugar ripeness)</source>
        <translation>Pronto per la vendemmia (maturità zuccherina)</translation>
    </message>
    <message>
        <source>Post-harvest (leaf fall)</source>
        <translation>Post-raccolta (caduta delle foglie)</translation>
    </message>
    <message>
        <source>Immature (0-3 years)</source>
        <translation>Immaturo (0-3 anni)</translation>
    </message>
    <message>
        <source>Young mature (scouting)</source>
        <translation>Giovane in produzione (monitoraggio)</translation>
    </message>
    <message>
        <source>Prime mature (peak yield)</source>
        <translation>Piena produzione (resa massima)</translation>
    </message>
    <message>
        <source>Ripening (orange bunch)</source>
        <translation>Maturazione (casco arancione)</translation>
    </message>
    <message>
        <source>Old stand (replanting due)</source>
        <translation>Impianto vecchio (reimpianto da fare)</translation>
    </message>
    <message>
        <source>Dormancy / maintenance</source>
        <translation>Dormienza / manutenzione</translation>
    </message>
    <message>
        <source>Bud break / flush</source>
        <translation>Germogliamento / flusso</translation>
    </message>
    <message>
        <source>Early vegetative</source>
        <translation>Vegetativa iniziale</translation>
    </message>
    <message>
        <source>Mid vegetative</source>
        <translation>Vegetativa intermedia</translation>
    </message>
    <message>
        <source>Pre-flowering</source>
        <translation>Pre-fioritura</translation>
    </message>
    <message>
        <source>Flowering</source>
        <translation>Fioritura</translation>
    </message>
    <message>
        <source>Fruit / boll / tuber set</source>
        <translation>Allegagione / capsule / tuberizzazione</translation>
    </message>
    <message>
        <source>Bulking / fill</source>
        <translation>Ingrossamento / riempimento</translation>
    </message>
</context>
<context>
    <name>exportAnnotationsPdfPages</name>
    <message>
        <source>Point</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Punti</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linea</translation>
    </message>
</context>
<context>
    <name>exportHelpers</name>
    <message>
        <source>Export finished: the files are in %1</source>
        <translation>Esportazione completata: i file sono in %1</translation>
    </message>
</context>
<context>
    <name>exportLayersPdf</name>
    <message>
        <source>Attachment to %1</source>
        <translation>Allegato di %1</translation>
    </message>
</context>
<context>
    <name>ImageLayerPdfPages</name>
    <message>
        <source>Orthomosaic</source>
        <translation>Ortomosaico</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Surface model</source>
        <translation>Modello di superficie</translation>
    </message>
    <message>
        <source>Layer details</source>
        <translation>Dettagli del livello</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Bande</translation>
    </message>
    <message>
        <source>Visualization</source>
        <translation>Visualizzazione</translation>
    </message>
    <message>
        <source>Visualization settings</source>
        <translation>Impostazioni di visualizzazione</translation>
    </message>
    <message>
        <source>Histogram equalization</source>
        <translation>Equalizzazione dell&apos;istogramma</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Attivo</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Disattivo</translation>
    </message>
    <message>
        <source>Selected minimum value</source>
        <translation>Valore minimo selezionato</translation>
    </message>
    <message>
        <source>Selected maximum value</source>
        <translation>Valore massimo selezionato</translation>
    </message>
    <message>
        <source>Values out of range</source>
        <translation>Valori fuori intervallo</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Pieno</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Trasparente</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiche</translation>
    </message>
    <message>
        <source>Layer area</source>
        <translation>Area del livello</translation>
    </message>
    <message>
        <source>Height SD</source>
        <translation>DS altezza</translation>
    </message>
    <message>
        <source>Mean height (visible)</source>
        <translation>Altezza media (visibile)</translation>
    </message>
    <message>
        <source>Height SD (visible)</source>
        <translation>DS altezza (visibile)</translation>
    </message>
    <message>
        <source>Index SD</source>
        <translation>DS indice</translation>
    </message>
    <message>
        <source>Mean index (visible)</source>
        <translation>Indice medio (visibile)</translation>
    </message>
    <message>
        <source>Index SD (visible)</source>
        <translation>DS indice (visibile)</translation>
    </message>
</context>
<context>
    <name>TOpsLayerPdfPages</name>
    <message>
        <source>Targeted operation and prescription</source>
        <translation>Intervento mirato e prescrizione</translation>
    </message>
    <message>
        <source>Prescription table</source>
        <translation>Tabella di prescrizione</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zona</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Dose</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantità</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Deviazione</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Copertura</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Totale:</translation>
    </message>
    <message>
        <source>Applied area</source>
        <translation>Area trattata</translation>
    </message>
    <message>
        <source>Mean rate (applied area)</source>
        <translation>Dose media (area trattata)</translation>
    </message>
</context>
<context>
    <name>exportUI::utils::ExportPathResolver</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La cartella %1 non esiste.</translation>
    </message>
    <message>
        <source>%1 is a folder: type a file name.</source>
        <translation>%1 è una cartella: digita un nome di file.</translation>
    </message>
    <message>
        <source>A file name cannot start with a dot.</source>
        <translation>Un nome di file non può iniziare con un punto.</translation>
    </message>
    <message>
        <source>Type a name for the new folder.</source>
        <translation>Digita un nome per la nuova cartella.</translation>
    </message>
    <message>
        <source>A folder name cannot hold / or \ or be . or ..</source>
        <translation>Il nome di una cartella non può contenere / o \ né essere . o ..</translation>
    </message>
    <message>
        <source>%1 is a file.</source>
        <translation>%1 è un file.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Impossibile creare la cartella %1.</translation>
    </message>
</context>
<context>
    <name>exports::SnapshotLabelSizeModel</name>
    <message>
        <source>Small (%1 px high)</source>
        <translation>Piccola (%1 px di altezza)</translation>
    </message>
    <message>
        <source>Large (%1 px high)</source>
        <translation>Grande (%1 px di altezza)</translation>
    </message>
    <message>
        <source>Very large (%1 px high)</source>
        <translation>Molto grande (%1 px di altezza)</translation>
    </message>
</context>
<context>
    <name>fileService</name>
    <message>
        <source>Failed to delete file &apos;%1&apos;.</source>
        <translation>Impossibile eliminare il file &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to delete directory &apos;%1&apos;.</source>
        <translation>Impossibile eliminare la directory &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to copy directory &apos;%1&apos;.</source>
        <translation>Impossibile copiare la directory &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to copy file &apos;%1&apos;.</source>
        <translation>Impossibile copiare il file &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to copy as file &apos;%1&apos; already exists.</source>
        <translation>Copia non riuscita perché il file &apos;%1&apos; esiste già.</translation>
    </message>
    <message>
        <source>Failed to write file &apos;%1&apos;.</source>
        <translation>Impossibile scrivere il file &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Cannot open file &apos;%1&apos;.</source>
        <translation>Impossibile aprire il file &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to read file &apos;%1&apos;.</source>
        <translation>Impossibile leggere il file &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>helpers</name>
    <message>
        <source>Surface model</source>
        <translation>Modello di superficie</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importato</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Elaborato</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Sconosciuto</translation>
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
        <translation>Scala di grigi</translation>
    </message>
    <message>
        <source>Red-Green</source>
        <translation>Rosso-verde</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>Bagliore</translation>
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
        <translation>Informazioni non disponibili</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durata</translation>
    </message>
    <message numerus="yes">
        <source>%n sec(s)</source>
        <translation>
            <numerusform>%n s</numerusform>
            <numerusform>%n s</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n h</numerusform>
            <numerusform>%n h</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min(s)</source>
        <translation>
            <numerusform>%n min</numerusform>
            <numerusform>%n min</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kwsatellite::models::OrdersModel</name>
    <message>
        <source>Order creation failed.</source>
        <translation>Creazione dell&apos;ordine non riuscita.</translation>
    </message>
    <message>
        <source>Order is initiated.</source>
        <translation>Ordine avviato.</translation>
    </message>
    <message>
        <source>Download to create layer &quot;%1&quot;.</source>
        <translation>Scarica per creare il livello &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Layer &quot;%1&quot; was created.</source>
        <translation>Il livello &quot;%1&quot; è stato creato.</translation>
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
        <translation>%1 NDVI: %2 Copertura nuvolosa: %3%</translation>
    </message>
</context>
<context>
    <name>myjohndeere::entities::UploadLayer</name>
    <message>
        <source>No layer selected</source>
        <translation>Nessun livello selezionato</translation>
    </message>
    <message>
        <source>Uploaded from Tillora.</source>
        <translation>Caricato da Tillora.</translation>
    </message>
</context>
<context>
    <name>myjohndeere::services::ItemUploadManager</name>
    <message>
        <source>Uploading…</source>
        <translation>Caricamento…</translation>
    </message>
    <message>
        <source>Stop uploading</source>
        <translation>Interrompi caricamento</translation>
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
        <translation>Sì a tutti</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sì</translation>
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
        <translation>Mappa senza nome %1</translation>
    </message>
    <message>
        <source>Unnamed project %1</source>
        <translation>Progetto senza nome %1</translation>
    </message>
    <message>
        <source>Loading project…</source>
        <translation>Caricamento del progetto…</translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOBackend</name>
    <message>
        <source>Import errors</source>
        <translation>Errori di importazione</translation>
    </message>
    <message>
        <source>The following projects encountered errors during import</source>
        <translation>I seguenti progetti hanno avuto errori durante l&apos;importazione</translation>
    </message>
    <message>
        <source>The following project files encountered errors during import</source>
        <translation>I seguenti file di progetto hanno avuto errori durante l&apos;importazione</translation>
    </message>
    <message>
        <source>Stop exporting</source>
        <translation>Interrompi esportazione</translation>
    </message>
    <message>
        <source>Stop importing</source>
        <translation>Interrompi importazione</translation>
    </message>
    <message>
        <source>Export finished</source>
        <translation>Esportazione completata</translation>
    </message>
    <message>
        <source>Export errors</source>
        <translation>Errori di esportazione</translation>
    </message>
    <message>
        <source>The following projects encountered errors during export</source>
        <translation>I seguenti progetti hanno avuto errori durante l&apos;esportazione</translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOController</name>
    <message>
        <source>No projects selected</source>
        <translation>Nessun progetto selezionato</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n project(s) selected. Storage space required: ~%3</source>
        <translation>
            <numerusform>%1 di %n progetto selezionato. Spazio necessario: ~%3</numerusform>
            <numerusform>%1 di %n progetti selezionati. Spazio necessario: ~%3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOControllerBase</name>
    <message>
        <source>Storage space available: %1</source>
        <translation>Spazio disponibile: %1</translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOModel</name>
    <message>
        <source>Any</source>
        <translation>Qualsiasi</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Non impostato</translation>
    </message>
</context>
<context>
    <name>style::annotation::Annotation</name>
    <message>
        <source>Yellow</source>
        <translation>Giallo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Blu</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turchese</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Viola</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rosso</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Arancione</translation>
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
        <translation>Verde brillante</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::BasemapLayerController</name>
    <message>
        <source>No street basemap is configured</source>
        <translation>Nessuna mappa di base stradale configurata</translation>
    </message>
    <message>
        <source>No satellite basemap is configured</source>
        <translation>Nessuna mappa di base satellitare configurata</translation>
    </message>
    <message>
        <source>%1: set %2 under [Deployment] in the settings file, or a custom basemap under Settings, Basemap.</source>
        <translation>%1: imposta %2 in [Deployment] nel file delle impostazioni, oppure una mappa di base personalizzata in Impostazioni, Mappa di base.</translation>
    </message>
    <message>
        <source>The map shows no basemap to make a layer from: choose Satellite or Street under the map.</source>
        <translation>La mappa non mostra alcuna mappa di base da cui creare un livello: scegli Satellite o Stradale sotto la mappa.</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>map</source>
        <translation>mappa</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Stradale</translation>
    </message>
    <message>
        <source>Basemap layer</source>
        <translation>Livello della mappa di base</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::DashboardController</name>
    <message>
        <source>All projects</source>
        <translation>Tutti i progetti</translation>
    </message>
    <message>
        <source>Farms</source>
        <translation>Aziende</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Clienti</translation>
    </message>
    <message>
        <source>Organizations</source>
        <translation>Organizzazioni</translation>
    </message>
    <message>
        <source>Crop types</source>
        <translation>Tipi di coltura</translation>
    </message>
    <message>
        <source>Crop varieties</source>
        <translation>Varietà</translation>
    </message>
    <message>
        <source>Sort by modification date</source>
        <translation>Ordina per data di modifica</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>Ordina per nome</translation>
    </message>
    <message>
        <source>(reversed)</source>
        <translation>(inverso)</translation>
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
        <translation>Alta risoluzione (%1)</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::DuzuzUvoCropSelectionController</name>
    <message>
        <source>Select...</source>
        <translation>Seleziona…</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ExportTrimbleController</name>
    <message>
        <source>Point</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Getting intersecting items…</source>
        <translation>Ricerca degli elementi che si intersecano…</translation>
    </message>
    <message>
        <source>Prepare selected items…</source>
        <translation>Preparazione degli elementi selezionati…</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ImportImagesController</name>
    <message>
        <source>TIFF images</source>
        <translation>Immagini TIFF</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>Immagini JPEG</translation>
    </message>
    <message>
        <source>TIFF and JPG images</source>
        <translation>Immagini TIFF e JPG</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>Immagine TIFF</translation>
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
        <translation>illimitato</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::SatelliteController</name>
    <message>
        <source>No cloud is configured, so satellite imagery cannot be searched or bought here: set AccountHost under [Deployment] in the settings file, then sign in.</source>
        <translation>Nessun cloud configurato, quindi qui non si possono cercare né acquistare immagini satellitari: imposta AccountHost in [Deployment] nel file delle impostazioni, poi accedi.</translation>
    </message>
    <message>
        <source>Compute convex hull and buffer…</source>
        <translation>Calcolo dell&apos;inviluppo convesso e del buffer…</translation>
    </message>
    <message>
        <source>Compute convex hull…</source>
        <translation>Calcolo dell&apos;inviluppo convesso…</translation>
    </message>
    <message>
        <source>Generate buffer…</source>
        <translation>Generazione del buffer…</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ShareToCloudController</name>
    <message>
        <source>None</source>
        <translation>Nessuno</translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one hole. Holes are currently not supported by KWARELcloud and will be removed during upload.</source>
        <translation>
            <numerusform>L&apos;annotazione selezionata contiene almeno un foro. KWARELcloud non supporta ancora i fori, che verranno rimossi durante il caricamento.</numerusform>
            <numerusform>Le annotazioni selezionate contengono almeno un foro. KWARELcloud non supporta ancora i fori, che verranno rimossi durante il caricamento.</numerusform>
        </translation>
    </message>
    <message>
        <source>At least one annotation was excluded because polygons with more than 1000 vertices are not yet supported by KWARELcloud.</source>
        <translation>Almeno un&apos;annotazione è stata esclusa perché KWARELcloud non supporta ancora poligoni con più di 1000 vertici.</translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one MultiShape. MultiShape annotations are not yet supported by KWARELcloud and will be split into single shapes during upload.</source>
        <translation>
            <numerusform>L&apos;annotazione selezionata contiene almeno una MultiShape. KWARELcloud non supporta ancora le annotazioni MultiShape, che verranno divise in forme singole durante il caricamento.</numerusform>
            <numerusform>Le annotazioni selezionate contengono almeno una MultiShape. KWARELcloud non supporta ancora le annotazioni MultiShape, che verranno divise in forme singole durante il caricamento.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one MultiShape with attachments. Attachments will only be applied to one of the resulting single shapes.</source>
        <translation>
            <numerusform>L&apos;annotazione selezionata contiene almeno una MultiShape con allegati. Gli allegati verranno applicati solo a una delle forme singole risultanti.</numerusform>
            <numerusform>Le annotazioni selezionate contengono almeno una MultiShape con allegati. Gli allegati verranno applicati solo a una delle forme singole risultanti.</numerusform>
        </translation>
    </message>
    <message>
        <source>KWARELcloud does not support multiple image attachments per annotation. Only the first image will be uploaded for one or more annotations.</source>
        <translation>KWARELcloud non supporta più immagini allegate per annotazione. Per una o più annotazioni verrà caricata solo la prima immagine.</translation>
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
        <translation>Spiacenti, al momento i soli tipi di coltura supportati sono:</translation>
    </message>
</context>
<context>
    <name>tops::entities::EAVisionGenerator</name>
    <message>
        <source>This export needs exactly one field boundary.</source>
        <translation>Questa esportazione richiede esattamente un confine di appezzamento.</translation>
    </message>
</context>
<context>
    <name>tops::entities::IsoxmlGenerator</name>
    <message>
        <source>The prescription rate %1 cannot be written to ISO-XML.</source>
        <translation>La dose di prescrizione %1 non può essere scritta in ISO-XML.</translation>
    </message>
    <message>
        <source>The operation has no field boundary to export.</source>
        <translation>L&apos;intervento non ha un confine di appezzamento da esportare.</translation>
    </message>
    <message>
        <source>The grid cannot be made with a cell size of %1 m.</source>
        <translation>Impossibile creare la griglia con celle di %1 m.</translation>
    </message>
    <message>
        <source>The grid of %1 m cells is too large for ISO-XML.</source>
        <translation>La griglia di celle da %1 m è troppo grande per ISO-XML.</translation>
    </message>
</context>
<context>
    <name>tops::entities::TOpsExportBase</name>
    <message>
        <source>This export needs a field boundary.</source>
        <translation>Questa esportazione richiede un confine di appezzamento.</translation>
    </message>
</context>
<context>
    <name>tops::services::CreateOperationBackend</name>
    <message>
        <source>Creating operation…</source>
        <translation>Creazione dell&apos;intervento…</translation>
    </message>
    <message>
        <source>Creating operation layer…</source>
        <translation>Creazione del livello di intervento…</translation>
    </message>
</context>
<context>
    <name>tops::services::TOpsExportService</name>
    <message>
        <source>The export could not create its temporary folder.</source>
        <translation>L&apos;esportazione non è riuscita a creare la cartella temporanea.</translation>
    </message>
    <message>
        <source>This export type is not available.</source>
        <translation>Questo tipo di esportazione non è disponibile.</translation>
    </message>
</context>
<context>
    <name>tops::helpers</name>
    <message>
        <source>Gallons</source>
        <translation>Galloni</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>Litri</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Libbre</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Chilogrammi</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Semi</translation>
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
        <translation>semi</translation>
    </message>
</context>
<context>
    <name>vadud_oravurov::services::VadudOravurovService</name>
    <message>
        <source>Getting supported crops…</source>
        <translation>Recupero delle colture supportate…</translation>
    </message>
    <message>
        <source>Generating report…</source>
        <translation>Generazione del report…</translation>
    </message>
</context>
</TS>
