<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pl_PL">
<context>
    <name>AbstractAnnotationsPdfPages</name>
    <message>
        <source>Height</source>
        <translation>Wysokość</translation>
    </message>
    <message>
        <source>Mean height (visible)</source>
        <translation>Średnia wysokość (widoczna)</translation>
    </message>
    <message>
        <source>Index value</source>
        <translation>Wartość indeksu</translation>
    </message>
    <message>
        <source>Mean index (visible)</source>
        <translation>Średni indeks (widoczny)</translation>
    </message>
</context>
<context>
    <name>AbstractPdfReportGenerator</name>
    <message>
        <source>Generated in %1 %2 on %3, %4</source>
        <translation>Wygenerowano w %1 %2 dnia %3, %4</translation>
    </message>
</context>
<context>
    <name>AcknowledgementsPage</name>
    <message>
        <source>Acknowledgements</source>
        <translation>Podziękowania</translation>
    </message>
    <message>
        <source>Third party licenses</source>
        <translation>Licencje stron trzecich</translation>
    </message>
    <message>
        <source>%1 is based on proprietary technology developed by %2. However it also relies on open-source and free software that are acknowledged below:</source>
        <translation>%1 opiera się na zastrzeżonej technologii opracowanej przez %2. Korzysta jednak także z oprogramowania wolnego i open source, wymienionego poniżej:</translation>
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
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>Obszary</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Powierzchnia</translation>
    </message>
</context>
<context>
    <name>AnnotationsPdfPages</name>
    <message>
        <source>Annotations</source>
        <translation>Adnotacje</translation>
    </message>
    <message>
        <source>All area annotations</source>
        <translation>Wszystkie adnotacje obszarowe</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message>
        <source>Position, length, area or count</source>
        <translation>Położenie, długość, powierzchnia lub liczba</translation>
    </message>
    <message>
        <source>Attachm.</source>
        <translation>Załącz.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Area annotations</source>
        <translation>Adnotacje obszarowe</translation>
    </message>
    <message numerus="yes">
        <source>with %n annotation(s)</source>
        <translation>
            <numerusform>z %n adnotacją</numerusform>
            <numerusform>z %n adnotacjami</numerusform>
            <numerusform>z %n adnotacjami</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AnnotationsSelection</name>
    <message>
        <source>Choose the annotations that will pre-fill your grid with a single prescription rate</source>
        <translation>Wybierz adnotacje, które wstępnie wypełnią siatkę jedną dawką</translation>
    </message>
    <message>
        <source>Origin for annotations</source>
        <translation>Źródło adnotacji</translation>
    </message>
    <message>
        <source>Select annotations</source>
        <translation>Wybierz adnotacje</translation>
    </message>
    <message>
        <source>No annotations on this layer</source>
        <translation>Brak adnotacji na tej warstwie</translation>
    </message>
</context>
<context>
    <name>ApplicationSettingsService</name>
    <message>
        <source>Migrating…</source>
        <translation>Migracja…</translation>
    </message>
</context>
<context>
    <name>AttachmentModel</name>
    <message>
        <source>Attachment %1</source>
        <translation>Załącznik %1</translation>
    </message>
</context>
<context>
    <name>AttachmentsViewer</name>
    <message>
        <source>This photo cannot be shown.</source>
        <translation>Nie można wyświetlić tego zdjęcia.</translation>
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
        <translation>Zmiana warstwy bazowej…</translation>
    </message>
</context>
<context>
    <name>BaseLayerListModel</name>
    <message>
        <source>No base layer</source>
        <translation>Brak warstwy bazowej</translation>
    </message>
    <message>
        <source>Current base layer</source>
        <translation>Bieżąca warstwa bazowa</translation>
    </message>
</context>
<context>
    <name>BaseLayerSelection</name>
    <message>
        <source>Base layer</source>
        <translation>Warstwa bazowa</translation>
    </message>
    <message>
        <source>Base layer not in project. Changing the base layer back will not be possible.</source>
        <translation>Warstwy bazowej nie ma w projekcie. Powrót do tej warstwy bazowej nie będzie możliwy.</translation>
    </message>
</context>
<context>
    <name>BasemapPage</name>
    <message>
        <source>Basemap</source>
        <translation>Mapa podkładowa</translation>
    </message>
    <message>
        <source>Standard basemap</source>
        <translation>Standardowa mapa podkładowa</translation>
    </message>
    <message>
        <source>Your custom basemap</source>
        <translation>Własna mapa podkładowa</translation>
    </message>
    <message>
        <source>e.g.</source>
        <translation>np.</translation>
    </message>
    <message>
        <source>Please ensure that you have purchased or otherwise acquired the necessary rights to use the selected custom basemap layer content.</source>
        <translation>Upewnij się, że masz prawa do korzystania z treści wybranej własnej mapy podkładowej.</translation>
    </message>
    <message>
        <source>No standard basemap is configured for this installation (SatelliteTileUrl or StreetTileUrl under [Deployment] in the settings file): the map shows your custom basemap, or none.</source>
        <translation>Dla tej instalacji nie skonfigurowano standardowej mapy bazowej (SatelliteTileUrl lub StreetTileUrl w sekcji [Deployment] pliku ustawień): mapa pokazuje Twoją własną mapę bazową albo żadnej.</translation>
    </message>
</context>
<context>
    <name>BottomPanelLeftTools</name>
    <message>
        <source>Select existing boundary</source>
        <translation>Wybierz istniejącą granicę</translation>
    </message>
    <message>
        <source>No boundaries available</source>
        <translation>Brak dostępnych granic</translation>
    </message>
    <message>
        <source>Import shape</source>
        <translation>Importuj kształt</translation>
    </message>
    <message>
        <source>Select satellite imagery</source>
        <translation>Wybierz zdjęcia satelitarne</translation>
    </message>
    <message>
        <source>Buffer to %1</source>
        <translation>Bufor %1</translation>
    </message>
</context>
<context>
    <name>BoundariesMapOverlay</name>
    <message>
        <source>Use to trim</source>
        <translation>Użyj do przycięcia</translation>
    </message>
</context>
<context>
    <name>BoundariesSelection</name>
    <message>
        <source>Select at least one boundary to define the area where cells will be created</source>
        <translation>Wybierz co najmniej jedną granicę, aby określić obszar, w którym powstaną komórki</translation>
    </message>
    <message>
        <source>Field boundaries</source>
        <translation>Granice pól</translation>
    </message>
    <message>
        <source>None. Draw or import a field boundary first: the cells are created inside it.</source>
        <translation>Brak. Najpierw narysuj lub zaimportuj granicę pola: komórki powstają w jej obrębie.</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Przeszkody</translation>
    </message>
    <message>
        <source>The selected boundaries are not overlapping the layer.</source>
        <translation>Wybrane granice nie nachodzą na warstwę.</translation>
    </message>
</context>
<context>
    <name>BoundariesSettings</name>
    <message>
        <source>Trim</source>
        <translation>Przytnij</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikuj</translation>
    </message>
    <message>
        <source>Convert to obstacle (makes copy)</source>
        <translation>Zamień na przeszkodę (tworzy kopię)</translation>
    </message>
    <message>
        <source>Convert to boundary (makes copy)</source>
        <translation>Zamień na granicę (tworzy kopię)</translation>
    </message>
    <message>
        <source>Convert to annotation (makes copy)</source>
        <translation>Zamień na adnotację (tworzy kopię)</translation>
    </message>
    <message>
        <source>Duplicate all</source>
        <translation>Duplikuj wszystkie</translation>
    </message>
    <message>
        <source>Convert all to obstacles (makes copies)</source>
        <translation>Zamień wszystkie na przeszkody (tworzy kopie)</translation>
    </message>
    <message>
        <source>Convert all to annotations (makes copies)</source>
        <translation>Zamień wszystkie na adnotacje (tworzy kopie)</translation>
    </message>
    <message>
        <source>Convert all to boundaries (makes copies)</source>
        <translation>Zamień wszystkie na granice (tworzy kopie)</translation>
    </message>
</context>
<context>
    <name>BuyMoreButton</name>
    <message>
        <source>Buy more</source>
        <translation>Kup więcej</translation>
    </message>
</context>
<context>
    <name>CameraParametersPage</name>
    <message>
        <source>Camera parameters file</source>
        <translation>Plik parametrów kamery</translation>
    </message>
    <message>
        <source>Specify a file containing camera parameters to be used during processing.

Please refer to the Knowledge Base for the format of the file.</source>
        <translation>Wskaż plik z parametrami kamery, które zostaną użyte podczas przetwarzania.

Format pliku opisano w bazie wiedzy.</translation>
    </message>
    <message>
        <source>Currently linked file</source>
        <translation>Aktualnie powiązany plik</translation>
    </message>
    <message>
        <source>No file specified.</source>
        <translation>Nie wskazano pliku.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Select file</source>
        <translation>Wybierz plik</translation>
    </message>
    <message>
        <source>XML files</source>
        <translation>Pliki XML</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Wszystkie pliki</translation>
    </message>
</context>
<context>
    <name>CaptureEventCircleRenderBackend</name>
    <message>
        <source>Invalid altitude</source>
        <translation>Nieprawidłowa wysokość lotu</translation>
    </message>
    <message>
        <source>Invalid location</source>
        <translation>Nieprawidłowe położenie</translation>
    </message>
</context>
<context>
    <name>CheckList</name>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>Compare</source>
        <translation>Porównaj</translation>
    </message>
    <message>
        <source>Left map: %1</source>
        <translation>Lewa mapa: %1</translation>
    </message>
    <message>
        <source>Right map: %1</source>
        <translation>Prawa mapa: %1</translation>
    </message>
</context>
<context>
    <name>CopyToLayersDialog</name>
    <message>
        <source>Copy to layers</source>
        <translation>Kopiuj do warstw</translation>
    </message>
    <message>
        <source>Select the layers to copy to</source>
        <translation>Wybierz warstwy docelowe</translation>
    </message>
    <message>
        <source>There is no other image layer to copy to.</source>
        <translation>Nie ma innej warstwy obrazu, do której można kopiować.</translation>
    </message>
</context>
<context>
    <name>CreateOperationLayer</name>
    <message>
        <source>Open a project with an image layer to create an operation layer.</source>
        <translation>Otwórz projekt z warstwą obrazu, aby utworzyć warstwę zabiegu.</translation>
    </message>
    <message>
        <source>Create operation layer</source>
        <translation>Utwórz warstwę zabiegu</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Help</source>
        <translation>Pomoc</translation>
    </message>
    <message>
        <source>Help and Resources</source>
        <translation>Pomoc i materiały</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>Change organization</source>
        <translation>Zmień organizację</translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation>Bez grupy</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projekty</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Materiały</translation>
    </message>
    <message>
        <source>Storage folder</source>
        <translation>Folder danych</translation>
    </message>
</context>
<context>
    <name>DashboardSection</name>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
</context>
<context>
    <name>DataPurchaseDialog</name>
    <message>
        <source>Purchase satellite data</source>
        <translation>Kup dane satelitarne</translation>
    </message>
    <message numerus="yes">
        <source>%n multispectral layer(s)</source>
        <translation>
            <numerusform>%n warstwa multispektralna</numerusform>
            <numerusform>%n warstwy multispektralne</numerusform>
            <numerusform>%n warstw multispektralnych</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n NDVI layer(s)</source>
        <translation>
            <numerusform>%n warstwa NDVI</numerusform>
            <numerusform>%n warstwy NDVI</numerusform>
            <numerusform>%n warstw NDVI</numerusform>
        </translation>
    </message>
    <message>
        <source>Boundary area: %1 (buffered to %2)</source>
        <translation>Powierzchnia granicy: %1 (z buforem %2)</translation>
    </message>
    <message>
        <source>Boundary area: %1</source>
        <translation>Powierzchnia granicy: %1</translation>
    </message>
    <message>
        <source>Total charged area: %1</source>
        <translation>Łączna rozliczana powierzchnia: %1</translation>
    </message>
    <message>
        <source>Your balance</source>
        <translation>Twoje saldo</translation>
    </message>
    <message>
        <source>New balance</source>
        <translation>Nowe saldo</translation>
    </message>
    <message>
        <source>Not enough credits. Buy more to create layers.</source>
        <translation>Za mało kredytów. Kup więcej, aby utworzyć warstwy.</translation>
    </message>
    <message numerus="yes">
        <source>We will notify you by mail once your layer(s) is/are ready for download into Tillora.</source>
        <translation>
            <numerusform>Powiadomimy Cię e-mailem, gdy warstwa będzie gotowa do pobrania w Tillora.</numerusform>
            <numerusform>Powiadomimy Cię e-mailem, gdy warstwy będą gotowe do pobrania w Tillora.</numerusform>
            <numerusform>Powiadomimy Cię e-mailem, gdy warstwy będą gotowe do pobrania w Tillora.</numerusform>
        </translation>
    </message>
    <message>
        <source>Purchase and create layers</source>
        <translation>Kup i utwórz warstwy</translation>
    </message>
</context>
<context>
    <name>DisclaimerDialog</name>
    <message>
        <source>Check the prescription before you apply it</source>
        <translation>Sprawdź mapę aplikacyjną przed jej użyciem</translation>
    </message>
    <message>
        <source>The exported file is made from the imagery and the rates you chose. It is a suggestion, not a guarantee: check the zones, the rates and the field boundary, and the settings of the machine or drone that applies it. You are responsible for how the prescription is applied.</source>
        <translation>Eksportowany plik powstaje z obrazów i wybranych przez Ciebie dawek. To sugestia, a nie gwarancja: sprawdź strefy, dawki i granicę pola oraz ustawienia maszyny lub drona, który ją wykona. Odpowiadasz za sposób zastosowania mapy aplikacyjnej.</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>Więcej informacji</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>Rozumiem</translation>
    </message>
</context>
<context>
    <name>DuzuzUvoConsentDialog</name>
    <message>
        <source>Learn from my data</source>
        <translation>Ucz się na moich danych</translation>
    </message>
    <message>
        <source>This option will send data from the areas around marked examples to a private %1 server so that we can improve this and other tools for you and other users. We will send the following information:</source>
        <translation>Ta opcja wyśle dane z obszarów wokół oznaczonych przykładów na prywatny serwer %1, abyśmy mogli ulepszać to i inne narzędzia dla Ciebie i innych użytkowników. Wyślemy następujące informacje:</translation>
    </message>
    <message>
        <source>Geolocated image data</source>
        <translation>Dane obrazu z geolokalizacją</translation>
    </message>
    <message>
        <source>Geolocation and size of marked examples</source>
        <translation>Geolokalizacja i rozmiar oznaczonych przykładów</translation>
    </message>
    <message>
        <source>Marked as count or ignore</source>
        <translation>Oznaczone jako liczone lub pomijane</translation>
    </message>
    <message>
        <source>Name of the layer</source>
        <translation>Nazwa warstwy</translation>
    </message>
    <message>
        <source>Size of the layer (area)</source>
        <translation>Rozmiar warstwy (powierzchnia)</translation>
    </message>
    <message>
        <source>Acquisition time of the layer (original image capture time)</source>
        <translation>Czas wykonania warstwy (pierwotny czas wykonania zdjęcia)</translation>
    </message>
    <message>
        <source>Crop type, crop, growth stage, and text entered for &quot;notes&quot;</source>
        <translation>Rodzaj uprawy, uprawa, faza rozwojowa i tekst wpisany w „notatki”</translation>
    </message>
    <message>
        <source>Name of the created result</source>
        <translation>Nazwa utworzonego wyniku</translation>
    </message>
    <message>
        <source>Name of the project</source>
        <translation>Nazwa projektu</translation>
    </message>
    <message>
        <source>%1 user account number</source>
        <translation>Numer konta użytkownika %1</translation>
    </message>
</context>
<context>
    <name>EditableGeometryButtons</name>
    <message>
        <source>Accept</source>
        <extracomment>Tooltip text for a button that will accept the changes to an annotation (verb)</extracomment>
        <translation>Zatwierdź</translation>
    </message>
</context>
<context>
    <name>EditableGeometryEditingTools</name>
    <message>
        <source>Add hole</source>
        <extracomment>Tooltip for a button that allows adding a hole to a sub-polygon of an area annotation</extracomment>
        <translation>Dodaj otwór</translation>
    </message>
    <message>
        <source>Add sub-polygon</source>
        <extracomment>Tooltip for a button that allows adding a sub-polygon to an area annotation</extracomment>
        <translation>Dodaj podpoligon</translation>
    </message>
    <message>
        <source>Show measurements</source>
        <extracomment>Tooltip for a button that allows showing measurements of an geometry item</extracomment>
        <translation>Pokaż wymiary</translation>
    </message>
    <message>
        <source>Delete selected item</source>
        <extracomment>Tooltip for a button that allows the deletion of a sub-polygon of an area annotation</extracomment>
        <translation>Usuń zaznaczony element</translation>
    </message>
</context>
<context>
    <name>EmptyPage</name>
    <message>
        <source>This tool is not available in this build.</source>
        <translation>To narzędzie nie jest dostępne w tej wersji.</translation>
    </message>
</context>
<context>
    <name>ExclusionStep</name>
    <message>
        <source>Limit which cells will be used in the zonation. This can be used to target only weed nest from a certain size upwards for spot spraying applications.</source>
        <translation>Ogranicz, które komórki zostaną użyte w strefowaniu. Pozwala to objąć zabiegiem miejscowym tylko skupiska chwastów od określonej wielkości.</translation>
    </message>
    <message>
        <source>Minimum visible pixels per cell</source>
        <translation>Minimalna liczba widocznych pikseli na komórkę</translation>
    </message>
    <message>
        <source>No exclusion</source>
        <translation>Bez wykluczenia</translation>
    </message>
    <message>
        <source>Full exclusion</source>
        <translation>Pełne wykluczenie</translation>
    </message>
</context>
<context>
    <name>ExportAnnotationsOptions</name>
    <message>
        <source>Export annotations</source>
        <translation>Eksportuj adnotacje</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Warstwa</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Adnotacje</translation>
    </message>
    <message>
        <source>This layer has no annotations.</source>
        <translation>Ta warstwa nie ma adnotacji.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
</context>
<context>
    <name>ExportBoundariesOptions</name>
    <message>
        <source>Export boundaries</source>
        <translation>Eksportuj granice</translation>
    </message>
    <message>
        <source>No boundaries yet.</source>
        <translation>Brak granic.</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Przeszkody</translation>
    </message>
    <message>
        <source>No obstacles yet.</source>
        <translation>Brak przeszkód.</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Atrybuty</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Zwykły</translation>
    </message>
    <message>
        <source>MyJohnDeere compatible</source>
        <translation>Zgodny z MyJohnDeere</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
</context>
<context>
    <name>ExportCheckList</name>
    <message>
        <source>Select all</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Odznacz wszystko</translation>
    </message>
</context>
<context>
    <name>ExportCsvOptions</name>
    <message>
        <source>Export statistics</source>
        <translation>Eksportuj statystyki</translation>
    </message>
    <message>
        <source>Select layers</source>
        <translation>Wybierz warstwy</translation>
    </message>
    <message>
        <source>Statistics can be exported for surface models and index layers; this project has none.</source>
        <translation>Statystyki można eksportować dla modeli powierzchni i warstw indeksów; ten projekt ich nie ma.</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Separator dziesiętny</translation>
    </message>
    <message>
        <source>Point (1.5)</source>
        <translation>Kropka (1.5)</translation>
    </message>
    <message>
        <source>Comma (1,5)</source>
        <translation>Przecinek (1,5)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
</context>
<context>
    <name>ExportFileDialog</name>
    <message>
        <source>Export as</source>
        <translation>Eksportuj jako</translation>
    </message>
</context>
<context>
    <name>ExportFolderDialog</name>
    <message>
        <source>Select a destination folder</source>
        <translation>Wybierz folder docelowy</translation>
    </message>
</context>
<context>
    <name>ExportFormatChoice</name>
    <message>
        <source>File format</source>
        <translation>Format pliku</translation>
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
        <translation>Pliki KML</translation>
    </message>
    <message>
        <source>Shapefiles</source>
        <translation>Pliki Shapefile</translation>
    </message>
    <message>
        <source>GeoJSON files</source>
        <translation>Pliki GeoJSON</translation>
    </message>
    <message>
        <source>Export as</source>
        <translation>Eksportuj jako</translation>
    </message>
</context>
<context>
    <name>ExportLayersOptions</name>
    <message>
        <source>Export layers</source>
        <translation>Eksportuj warstwy</translation>
    </message>
    <message>
        <source>Select layers to export</source>
        <translation>Wybierz warstwy do eksportu</translation>
    </message>
    <message>
        <source>This project has no image layers.</source>
        <translation>Ten projekt nie ma warstw obrazu.</translation>
    </message>
</context>
<context>
    <name>ExportLayersSettingsDialog</name>
    <message>
        <source>Export settings</source>
        <translation>Ustawienia eksportu</translation>
    </message>
    <message>
        <source>Export type</source>
        <translation>Typ eksportu</translation>
    </message>
    <message>
        <source>(displayed RGB data with JPEG-compression)</source>
        <translation>(wyświetlane dane RGB z kompresją JPEG)</translation>
    </message>
    <message>
        <source>(all color bands, lossless compression)</source>
        <translation>(wszystkie kanały barwne, kompresja bezstratna)</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Oba</translation>
    </message>
    <message>
        <source>Overviews (image pyramids)</source>
        <translation>Podglądy (piramidy obrazu)</translation>
    </message>
    <message>
        <source>Overviews provide a more responsive viewing experience in applications that support them, but require extra disk space.</source>
        <translation>Podglądy przyspieszają wyświetlanie w aplikacjach, które je obsługują, ale zajmują dodatkowe miejsce na dysku.</translation>
    </message>
    <message>
        <source>No overviews</source>
        <translation>Bez podglądów</translation>
    </message>
    <message>
        <source>Embedded overviews</source>
        <translation>Podglądy osadzone</translation>
    </message>
    <message>
        <source>Image scale</source>
        <translation>Skala obrazu</translation>
    </message>
    <message>
        <source>Total export size (approx.):</source>
        <translation>Łączny rozmiar eksportu (ok.):</translation>
    </message>
    <message>
        <source>Calculating…</source>
        <translation>Obliczanie…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
</context>
<context>
    <name>ExportMenu</name>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Warstwy</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Adnotacje</translation>
    </message>
    <message>
        <source>Targeted operations</source>
        <translation>Zabiegi celowane</translation>
    </message>
    <message>
        <source>Statistics (CSV)</source>
        <translation>Statystyki (CSV)</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Zrzut</translation>
    </message>
    <message>
        <source>PDF report</source>
        <translation>Raport PDF</translation>
    </message>
    <message>
        <source>Water management</source>
        <translation>Gospodarka wodna</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Udostępnij</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projekt</translation>
    </message>
    <message>
        <source>Log files</source>
        <translation>Pliki dziennika</translation>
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
        <translation>Misja graniczna XAG</translation>
    </message>
    <message>
        <source>XAG VRA mission</source>
        <translation>Misja VRA XAG</translation>
    </message>
    <message>
        <source>DJI Agras (T-series)</source>
        <translation>DJI Agras (seria T)</translation>
    </message>
    <message>
        <source>DJI Agras boundary mission</source>
        <translation>Misja graniczna DJI Agras</translation>
    </message>
    <message>
        <source>DJI Agras VRA mission</source>
        <translation>Misja VRA DJI Agras</translation>
    </message>
    <message>
        <source>TopXGun</source>
        <translation>TopXGun</translation>
    </message>
    <message>
        <source>TopXGun boundary mission</source>
        <translation>Misja graniczna TopXGun</translation>
    </message>
    <message>
        <source>TopXGun VRA mission</source>
        <translation>Misja VRA TopXGun</translation>
    </message>
    <message>
        <source>Talos drones</source>
        <translation>Drony Talos</translation>
    </message>
    <message>
        <source>Talos boundary mission</source>
        <translation>Misja graniczna Talos</translation>
    </message>
    <message>
        <source>Talos VRA mission</source>
        <translation>Misja VRA Talos</translation>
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
        <translation>Misja graniczna AgroSol GCS</translation>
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
        <translation>Misja graniczna EAVision</translation>
    </message>
    <message>
        <source>EAVision VRA mission</source>
        <translation>Misja VRA EAVision</translation>
    </message>
    <message>
        <source>ABZ Innovation (L &amp; S series)</source>
        <translation>ABZ Innovation (seria L i S)</translation>
    </message>
    <message>
        <source>John Deere</source>
        <translation>John Deere</translation>
    </message>
    <message>
        <source>Generic tractor/sprayer</source>
        <translation>Ogólny ciągnik/opryskiwacz</translation>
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
        <translation>Eksportuj zabiegi</translation>
    </message>
    <message>
        <source>Operation layer</source>
        <translation>Warstwa zabiegu</translation>
    </message>
    <message>
        <source>This project has no operation layers: create one in the operations tool first.</source>
        <translation>Ten projekt nie ma warstw zabiegów: najpierw utwórz ją narzędziem zabiegów.</translation>
    </message>
    <message>
        <source>Export for</source>
        <translation>Eksportuj dla</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Format pliku</translation>
    </message>
    <message>
        <source>Shapefile export can not be used with this distribution of rates</source>
        <translation>Eksportu do Shapefile nie można użyć przy takim rozkładzie dawek</translation>
    </message>
    <message>
        <source>There are no rates assigned to any cell</source>
        <translation>Żadnej komórce nie przypisano dawki</translation>
    </message>
    <message>
        <source>This export format cannot export this many cells with a rate assigned. Please create an operation with a larger cell size.</source>
        <translation>Ten format eksportu nie może wyeksportować tylu komórek z przypisaną dawką. Utwórz zabieg z większym rozmiarem komórki.</translation>
    </message>
    <message>
        <source>This export format supports a maximum of 3 rates.</source>
        <translation>Ten format eksportu obsługuje najwyżej 3 dawki.</translation>
    </message>
    <message>
        <source>This export format supports only the following rate units: %1 and %2.</source>
        <translation>Ten format eksportu obsługuje tylko następujące jednostki dawki: %1 i %2.</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>objętość</translation>
    </message>
    <message>
        <source>weight</source>
        <translation>masa</translation>
    </message>
    <message>
        <source>This export format only supports areas up to %1. The current area is %2.</source>
        <translation>Ten format eksportu obsługuje obszary do %1. Obecna powierzchnia wynosi %2.</translation>
    </message>
    <message>
        <source>Invalid characters in operation name, %1 not permitted. Please rename and try again.</source>
        <translation>Niedozwolone znaki w nazwie zabiegu, %1 jest niedozwolone. Zmień nazwę i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>This export format supports only one rate.</source>
        <translation>Ten format eksportu obsługuje tylko jedną dawkę.</translation>
    </message>
    <message>
        <source>%1 missions do not support multiple boundaries or MultiPolygon boundaries.</source>
        <translation>Misje %1 nie obsługują wielu granic ani granic MultiPolygon.</translation>
    </message>
    <message>
        <source>This export format cannot export cells smaller than %1. Please create an operation with a larger cell size.</source>
        <translation>Ten format eksportu nie może wyeksportować komórek mniejszych niż %1. Utwórz zabieg z większym rozmiarem komórki.</translation>
    </message>
    <message>
        <source>This export format cannot export cells larger than %1. Please create an operation with a smaller cell size.</source>
        <translation>Ten format eksportu nie może wyeksportować komórek większych niż %1. Utwórz zabieg z mniejszym rozmiarem komórki.</translation>
    </message>
    <message>
        <source>Add a zero-rate zone</source>
        <translation>Dodaj strefę z dawką zerową</translation>
    </message>
    <message>
        <source>Holes as obstacles</source>
        <translation>Otwory jako przeszkody</translation>
    </message>
    <message>
        <source>Holes as no-spray areas</source>
        <translation>Otwory jako obszary bez oprysku</translation>
    </message>
    <message>
        <source>Cell size (m)</source>
        <translation>Rozmiar komórki (m)</translation>
    </message>
    <message>
        <source>Flight height</source>
        <translation>Wysokość lotu</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Spray width</source>
        <translation>Szerokość oprysku</translation>
    </message>
    <message>
        <source>The mission flies at this height and sprays lanes of this width.</source>
        <translation>Misja leci na tej wysokości i opryskuje pasy o tej szerokości.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
</context>
<context>
    <name>ExportPathDialog</name>
    <message>
        <source>New folder</source>
        <translation>Nowy folder</translation>
    </message>
    <message>
        <source>New folder name</source>
        <translation>Nazwa nowego folderu</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Utwórz</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nazwa pliku</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Pliki typu</translation>
    </message>
    <message>
        <source>1 file chosen</source>
        <translation>Wybrano 1 plik</translation>
    </message>
    <message>
        <source>%1 files chosen</source>
        <translation>Wybrano plików: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Otwórz</translation>
    </message>
</context>
<context>
    <name>ExportPdfOptions</name>
    <message>
        <source>Export PDF report</source>
        <translation>Eksportuj raport PDF</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Tytuł</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Select layers</source>
        <translation>Wybierz warstwy</translation>
    </message>
    <message>
        <source>This project has no layers to put in a report.</source>
        <translation>Ten projekt nie ma warstw do umieszczenia w raporcie.</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Adnotacje</translation>
    </message>
    <message>
        <source>Include field report</source>
        <translation>Dołącz raport polowy</translation>
    </message>
    <message>
        <source>Include basemap</source>
        <translation>Dołącz mapę podkładową</translation>
    </message>
    <message>
        <source>Use my own contact details</source>
        <translation>Użyj moich danych kontaktowych</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Rozmiar papieru</translation>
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
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>Pliki PDF</translation>
    </message>
</context>
<context>
    <name>ExportSnapshotOptions</name>
    <message>
        <source>Export snapshot</source>
        <translation>Eksportuj zrzut</translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation>Obrazy PNG</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>Obrazy JPEG</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Zrzut</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Warstwa</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>Bieżący widok</translation>
    </message>
    <message>
        <source>Full map</source>
        <translation>Cała mapa</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Jakość</translation>
    </message>
    <message>
        <source>GSD:</source>
        <translation>GSD:</translation>
    </message>
    <message>
        <source>Dimensions:</source>
        <translation>Wymiary:</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>Rozmiar pliku:</translation>
    </message>
    <message>
        <source>Label size</source>
        <translation>Rozmiar etykiet</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Include basemap</source>
        <translation>Dołącz mapę podkładową</translation>
    </message>
    <message>
        <source>Include boundaries</source>
        <translation>Dołącz granice</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
</context>
<context>
    <name>ExportTrimbleOptions</name>
    <message>
        <source>Export Trimble multi-plane</source>
        <translation>Eksportuj Trimble multi-plane</translation>
    </message>
    <message>
        <source>Select surface model</source>
        <translation>Wybierz model powierzchni</translation>
    </message>
    <message>
        <source>This project has no surface model.</source>
        <translation>Ten projekt nie ma modelu powierzchni.</translation>
    </message>
    <message>
        <source>Select field boundary</source>
        <translation>Wybierz granicę pola</translation>
    </message>
    <message>
        <source>No field boundary lies on this surface model.</source>
        <translation>Na tym modelu powierzchni nie leży żadna granica pola.</translation>
    </message>
    <message>
        <source>Select master benchmark point</source>
        <translation>Wybierz główny punkt odniesienia</translation>
    </message>
    <message>
        <source>No master benchmark points yet</source>
        <translation>Brak głównych punktów odniesienia</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
</context>
<context>
    <name>ExportXYZController</name>
    <message>
        <source>about %1</source>
        <translation>ok. %1</translation>
    </message>
</context>
<context>
    <name>ExportXYZOptions</name>
    <message>
        <source>Export XYZ points</source>
        <translation>Eksportuj punkty XYZ</translation>
    </message>
    <message>
        <source>Surface model</source>
        <translation>Model powierzchni</translation>
    </message>
    <message>
        <source>This project has no surface model.</source>
        <translation>Ten projekt nie ma modelu powierzchni.</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Współrzędne</translation>
    </message>
    <message>
        <source>Projected (metres)</source>
        <translation>Odwzorowane (metry)</translation>
    </message>
    <message>
        <source>Geographic (latitude, longitude)</source>
        <translation>Geograficzne (szerokość, długość)</translation>
    </message>
    <message>
        <source>Grid resolution</source>
        <translation>Rozdzielczość siatki</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Punkty:</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>Rozmiar pliku:</translation>
    </message>
    <message>
        <source>Coordinate system:</source>
        <translation>Układ współrzędnych:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
</context>
<context>
    <name>FieldInsightsButtons</name>
    <message>
        <source>Generate Vadud Oravurov</source>
        <translation>Generuj Vadud Oravurov</translation>
    </message>
    <message>
        <source>You are offline</source>
        <translation>Jesteś offline</translation>
    </message>
    <message>
        <source>You are offline. Field insights are made by the cloud service: connect to the internet to generate them.</source>
        <translation>Jesteś offline. Analizy pól tworzy usługa w chmurze: połącz się z internetem, aby je wygenerować.</translation>
    </message>
    <message>
        <source>Show Vadud Oravurov</source>
        <translation>Pokaż Vadud Oravurov</translation>
    </message>
    <message>
        <source>Delete Vadud Oravurov</source>
        <translation>Usuń Vadud Oravurov</translation>
    </message>
    <message>
        <source>No cloud service is configured</source>
        <translation>Nie skonfigurowano usługi w chmurze</translation>
    </message>
    <message>
        <source>Field insights are made by a cloud service, and none is configured for this installation (AccountHost under [Deployment] in the settings file).</source>
        <translation>Analizy pola tworzy usługa w chmurze, a dla tej instalacji żadna nie jest skonfigurowana (AccountHost w sekcji [Deployment] pliku ustawień).</translation>
    </message>
</context>
<context>
    <name>FilterRow</name>
    <message>
        <source>Filter by</source>
        <translation>Filtruj według</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
</context>
<context>
    <name>GridSetup</name>
    <message>
        <source>Define the grid that will determine the granularity of the operation layer</source>
        <translation>Określ siatkę, która wyznaczy szczegółowość warstwy zabiegu</translation>
    </message>
    <message>
        <source>Show annotations</source>
        <translation>Pokaż adnotacje</translation>
    </message>
    <message>
        <source>Show boundaries</source>
        <translation>Pokaż granice</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Rozmiar komórki</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Obrót</translation>
    </message>
    <message>
        <source>Horizontal offset</source>
        <translation>Przesunięcie poziome</translation>
    </message>
    <message>
        <source>Vertical offset</source>
        <translation>Przesunięcie pionowe</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
</context>
<context>
    <name>GroupPickList</name>
    <message>
        <source>Farms</source>
        <translation>Gospodarstwa</translation>
    </message>
    <message>
        <source>Unnamed farm</source>
        <translation>Gospodarstwo bez nazwy</translation>
    </message>
    <message>
        <source>New farm</source>
        <translation>Nowe gospodarstwo</translation>
    </message>
    <message>
        <source>Edit farms</source>
        <translation>Edytuj gospodarstwa</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Klienci</translation>
    </message>
    <message>
        <source>Unnamed client</source>
        <translation>Klient bez nazwy</translation>
    </message>
    <message>
        <source>New client</source>
        <translation>Nowy klient</translation>
    </message>
    <message>
        <source>Edit clients</source>
        <translation>Edytuj klientów</translation>
    </message>
    <message>
        <source>Organizations</source>
        <translation>Organizacje</translation>
    </message>
    <message>
        <source>Unnamed organization</source>
        <translation>Organizacja bez nazwy</translation>
    </message>
    <message>
        <source>New organization</source>
        <translation>Nowa organizacja</translation>
    </message>
    <message>
        <source>Edit organizations</source>
        <translation>Edytuj organizacje</translation>
    </message>
    <message>
        <source>Crop types</source>
        <translation>Rodzaje upraw</translation>
    </message>
    <message>
        <source>Unnamed crop type</source>
        <translation>Rodzaj uprawy bez nazwy</translation>
    </message>
    <message>
        <source>New crop type</source>
        <translation>Nowy rodzaj uprawy</translation>
    </message>
    <message>
        <source>Edit crop types</source>
        <translation>Edytuj rodzaje upraw</translation>
    </message>
    <message>
        <source>Crop varieties</source>
        <translation>Odmiany</translation>
    </message>
    <message>
        <source>Unnamed crop variety</source>
        <translation>Odmiana bez nazwy</translation>
    </message>
    <message>
        <source>New crop variety</source>
        <translation>Nowa odmiana</translation>
    </message>
    <message>
        <source>Edit crop varieties</source>
        <translation>Edytuj odmiany</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Gotowe</translation>
    </message>
</context>
<context>
    <name>HDChart</name>
    <message numerus="yes">
        <source>No results found in the last %n year(s)</source>
        <translation>
            <numerusform>Brak wyników w ostatnim %n roku</numerusform>
            <numerusform>Brak wyników w ostatnich %n latach</numerusform>
            <numerusform>Brak wyników w ostatnich %n latach</numerusform>
        </translation>
    </message>
    <message>
        <source>Order new image</source>
        <translation>Zamów nowe zdjęcie</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help and resources</source>
        <translation>Pomoc i materiały</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Wersja</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Wersja %1</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Dowiedz się więcej</translation>
    </message>
    <message>
        <source>Video tutorials</source>
        <translation>Filmy instruktażowe</translation>
    </message>
    <message>
        <source>Webinars</source>
        <translation>Webinaria</translation>
    </message>
    <message>
        <source>Frequently asked questions</source>
        <translation>Często zadawane pytania</translation>
    </message>
    <message>
        <source>Knowledge base</source>
        <translation>Baza wiedzy</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Społeczność</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>Kontakt z pomocą techniczną</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Szkolenia</translation>
    </message>
</context>
<context>
    <name>HistogramStep</name>
    <message>
        <source>Adjust the coloring and transparency of the index layer pixels. Only visible pixels will be used for the zonation. This can be used to mask out soil if needed.</source>
        <translation>Dostosuj kolorystykę i przezroczystość pikseli warstwy indeksu. Do strefowania zostaną użyte tylko widoczne piksele. Pozwala to w razie potrzeby zamaskować glebę.</translation>
    </message>
</context>
<context>
    <name>ImportGeoTiffBackend</name>
    <message>
        <source>Importing GeoTIFF…</source>
        <translation>Importowanie GeoTIFF…</translation>
    </message>
</context>
<context>
    <name>ImportImages</name>
    <message>
        <source>Import files</source>
        <translation>Importuj pliki</translation>
    </message>
    <message>
        <source>Satellite data</source>
        <translation>Dane satelitarne</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Pobierz</translation>
    </message>
    <message>
        <source>Captured by drone</source>
        <translation>Wykonane dronem</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Zdjęcia</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Folder</translation>
    </message>
    <message>
        <source>Other map</source>
        <translation>Inna mapa</translation>
    </message>
    <message>
        <source>GeoTIFF</source>
        <translation>GeoTIFF</translation>
    </message>
    <message>
        <source>From basemap</source>
        <translation>Z mapy podkładowej</translation>
    </message>
</context>
<context>
    <name>ImportImagesFileDialog</name>
    <message>
        <source>Select images</source>
        <translation>Wybierz zdjęcia</translation>
    </message>
    <message>
        <source>Select a folder of images</source>
        <translation>Wybierz folder ze zdjęciami</translation>
    </message>
    <message>
        <source>Select a GeoTIFF file</source>
        <translation>Wybierz plik GeoTIFF</translation>
    </message>
</context>
<context>
    <name>IndexCalculator</name>
    <message>
        <source>Index calculator</source>
        <translation>Kalkulator indeksów</translation>
    </message>
    <message>
        <source>A custom index is a formula over the bands of the source layer, for example (nir - red) / (nir + red). Click a band or a key to insert it at the cursor; C clears the formula. Preview the formula on the map, then save it as a new layer under its name: saved formulas are offered again under the name field.</source>
        <translation>Własny indeks to wzór na kanałach warstwy źródłowej, na przykład (nir - red) / (nir + red). Kliknij kanał lub klawisz, aby wstawić go w miejscu kursora; C czyści wzór. Wyświetl podgląd wzoru na mapie, a następnie zapisz go pod jego nazwą jako nową warstwę: zapisane wzory są ponownie proponowane pod polem nazwy.</translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation>Warstwa źródłowa</translation>
    </message>
    <message>
        <source>No image layer</source>
        <translation>Brak warstwy obrazu</translation>
    </message>
    <message>
        <source>Name / load index</source>
        <translation>Nazwij / wczytaj indeks</translation>
    </message>
    <message>
        <source>Name or load a stored index</source>
        <translation>Nazwij lub wczytaj zapisany indeks</translation>
    </message>
    <message>
        <source>An index with this name is stored with another formula.</source>
        <translation>Indeks o tej nazwie jest zapisany z innym wzorem.</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Kanały</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Wzór</translation>
    </message>
    <message>
        <source>for example (nir - red) / (nir + red)</source>
        <translation>na przykład (nir - red) / (nir + red)</translation>
    </message>
    <message>
        <source>%1 (at character %2)</source>
        <translation>%1 (przy znaku %2)</translation>
    </message>
    <message>
        <source>Clear the formula</source>
        <translation>Wyczyść wzór</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
    <message>
        <source>Preview the formula and give it a name to save it as a new index layer.</source>
        <translation>Wyświetl podgląd wzoru i nadaj mu nazwę, aby zapisać go jako nową warstwę indeksu.</translation>
    </message>
</context>
<context>
    <name>IndexCalculatorBackend</name>
    <message>
        <source>The variable &quot;%1&quot; has the metric unit &quot;%2&quot; when evaluating the formula.</source>
        <translation>Zmienna „%1” ma jednostkę metryczną „%2” podczas obliczania wzoru.</translation>
    </message>
    <message>
        <source>Invalid formula</source>
        <translation>Nieprawidłowy wzór</translation>
    </message>
    <message>
        <source>Saving Custom Index…</source>
        <translation>Zapisywanie własnego indeksu…</translation>
    </message>
    <message>
        <source>Invalid character</source>
        <translation>Nieprawidłowy znak</translation>
    </message>
    <message>
        <source>Missing brackets</source>
        <translation>Brak nawiasów</translation>
    </message>
    <message>
        <source>Incorrect brackets</source>
        <translation>Nieprawidłowe nawiasy</translation>
    </message>
    <message>
        <source>Incorrect argument count</source>
        <translation>Nieprawidłowa liczba argumentów</translation>
    </message>
    <message>
        <source>Unexpected symbol</source>
        <translation>Nieoczekiwany symbol</translation>
    </message>
    <message>
        <source>Variable not available</source>
        <translation>Zmienna niedostępna</translation>
    </message>
    <message>
        <source>Syntax error</source>
        <translation>Błąd składni</translation>
    </message>
</context>
<context>
    <name>IndexGenerator</name>
    <message>
        <source>Index generator</source>
        <translation>Generator indeksów</translation>
    </message>
    <message>
        <source>A vegetation index combines the bands of an image into one value per pixel that follows plant vigour: NDVI and NDRE need a near-infrared band, VARI and TGI work on ordinary colour photos. Each index you tick becomes a new layer, coloured with a legend on the map.</source>
        <translation>Indeks wegetacyjny łączy kanały obrazu w jedną wartość na piksel, która odzwierciedla wigor roślin: NDVI i NDRE wymagają kanału bliskiej podczerwieni, VARI i TGI działają na zwykłych zdjęciach kolorowych. Każdy zaznaczony indeks staje się nową warstwą, pokolorowaną z legendą na mapie.</translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation>Warstwa źródłowa</translation>
    </message>
    <message>
        <source>No image layer</source>
        <translation>Brak warstwy obrazu</translation>
    </message>
    <message>
        <source>Indices</source>
        <translation>Indeksy</translation>
    </message>
    <message>
        <source>%1 (already a layer)</source>
        <translation>%1 (już jest warstwą)</translation>
    </message>
    <message>
        <source>Generating it again adds a copy under a new name.</source>
        <translation>Ponowne wygenerowanie doda kopię pod nową nazwą.</translation>
    </message>
    <message>
        <source>Add or import an image layer to generate indices from it.</source>
        <translation>Dodaj lub zaimportuj warstwę obrazu, aby wygenerować z niej indeksy.</translation>
    </message>
    <message>
        <source>The bands of this layer give no built-in index.</source>
        <translation>Kanały tej warstwy nie dają żadnego wbudowanego indeksu.</translation>
    </message>
    <message>
        <source>Generate %1 indices</source>
        <translation>Generuj indeksy: %1</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generuj</translation>
    </message>
    <message>
        <source>Custom index…</source>
        <translation>Własny indeks…</translation>
    </message>
</context>
<context>
    <name>IndexGeneratorBackend</name>
    <message>
        <source>Generating indices…</source>
        <translation>Generowanie indeksów…</translation>
    </message>
</context>
<context>
    <name>KwfCheckListWithTitle</name>
    <message>
        <source>Select all</source>
        <translation>Zaznacz wszystko</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Odznacz wszystko</translation>
    </message>
</context>
<context>
    <name>KwfDialogShowAgainCheckBox</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Nie pokazuj ponownie</translation>
    </message>
</context>
<context>
    <name>KwfMapMouseLocationIndicator</name>
    <message>
        <source>Save as marker</source>
        <translation>Zapisz jako znacznik</translation>
    </message>
</context>
<context>
    <name>KwfResetButton</name>
    <message>
        <source>Reset to default values</source>
        <translation>Przywróć wartości domyślne</translation>
    </message>
</context>
<context>
    <name>KwfTextContextMenuArea</name>
    <message>
        <source>Cut</source>
        <translation>Wytnij</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Kopiuj</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Wklej</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Zaznacz wszystko</translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Country/Region</source>
        <translation>Kraj/region</translation>
    </message>
</context>
<context>
    <name>LayerAnnotations</name>
    <message>
        <source>Import photos</source>
        <translation>Importuj zdjęcia</translation>
    </message>
    <message>
        <source>Import file</source>
        <translation>Importuj plik</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Kopiuj wszystkie</translation>
    </message>
    <message>
        <source>Duplicate all on this layer</source>
        <translation>Duplikuj wszystkie na tej warstwie</translation>
    </message>
    <message>
        <source>Copy all to different layer</source>
        <translation>Kopiuj wszystkie do innej warstwy</translation>
    </message>
    <message>
        <source>Convert all to boundaries (makes copies)</source>
        <translation>Zamień wszystkie na granice (tworzy kopie)</translation>
    </message>
    <message>
        <source>Convert all to obstacles (makes copies)</source>
        <translation>Zamień wszystkie na przeszkody (tworzy kopie)</translation>
    </message>
    <message>
        <source>No annotations yet. Add points, lines or areas with the Annotation tool over the map.</source>
        <translation>Brak adnotacji. Dodaj punkty, linie lub obszary narzędziem adnotacji na mapie.</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Bez nazwy</translation>
    </message>
    <message>
        <source>Duplicate on this layer</source>
        <translation>Duplikuj na tej warstwie</translation>
    </message>
    <message>
        <source>Copy to different layer</source>
        <translation>Kopiuj do innej warstwy</translation>
    </message>
    <message>
        <source>Convert to boundary (makes copy)</source>
        <translation>Zamień na granicę (tworzy kopię)</translation>
    </message>
    <message>
        <source>Convert to obstacle (makes copy)</source>
        <translation>Zamień na przeszkodę (tworzy kopię)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Kolor</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>Wypełnione</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Załączniki</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Add photo</source>
        <translation>Dodaj zdjęcie</translation>
    </message>
    <message>
        <source>Edit shape</source>
        <translation>Edytuj kształt</translation>
    </message>
    <message>
        <source>Finish shape</source>
        <translation>Zakończ kształt</translation>
    </message>
    <message>
        <source>Copy as single parts</source>
        <translation>Kopiuj jako osobne części</translation>
    </message>
    <message>
        <source>Undo shape changes</source>
        <translation>Cofnij zmiany kształtu</translation>
    </message>
    <message>
        <source>Drag the corners on the map to change the shape.</source>
        <translation>Przeciągnij wierzchołki na mapie, aby zmienić kształt.</translation>
    </message>
</context>
<context>
    <name>LayerBoundarySelection</name>
    <message>
        <source>Choose the layer you want to use as a base layer for your operation</source>
        <translation>Wybierz warstwę, której chcesz użyć jako warstwy bazowej zabiegu</translation>
    </message>
    <message>
        <source>No index layer yet</source>
        <translation>Brak warstwy indeksu</translation>
    </message>
    <message>
        <source>To pre-fill your operation with a zonation you need an index layer.</source>
        <translation>Aby wstępnie wypełnić zabieg strefowaniem, potrzebujesz warstwy indeksu.</translation>
    </message>
    <message>
        <source>Base layer</source>
        <translation>Warstwa bazowa</translation>
    </message>
</context>
<context>
    <name>LayerColorMapSettings</name>
    <message>
        <source>Colour map</source>
        <translation>Paleta kolorów</translation>
    </message>
    <message>
        <source>Value range</source>
        <translation>Zakres wartości</translation>
    </message>
    <message>
        <source>Equalize histogram</source>
        <translation>Wyrównaj histogram</translation>
    </message>
    <message>
        <source>Colour values outside the range</source>
        <translation>Koloruj wartości spoza zakresu</translation>
    </message>
    <message>
        <source>Reset colours</source>
        <translation>Resetuj kolory</translation>
    </message>
</context>
<context>
    <name>LayerDisplaySettings</name>
    <message>
        <source>Show on map</source>
        <translation>Pokaż na mapie</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Krycie</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Band composite</source>
        <translation>Kompozycja kanałów</translation>
    </message>
    <message>
        <source>Red shows %1, green %2, blue %3.</source>
        <translation>Czerwony pokazuje %1, zielony %2, niebieski %3.</translation>
    </message>
</context>
<context>
    <name>LayerInformation</name>
    <message>
        <source>Kind</source>
        <translation>Rodzaj</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Wzór</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Kanały</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Typ danych</translation>
    </message>
    <message>
        <source>Coordinate system</source>
        <translation>Układ współrzędnych</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Wykonano</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Rozmiar pliku</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Plik</translation>
    </message>
    <message>
        <source>Processing options</source>
        <translation>Opcje przetwarzania</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelita</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Przetwarzanie</translation>
    </message>
    <message>
        <source>Satellite imagery usage terms</source>
        <translation>Warunki korzystania ze zdjęć satelitarnych</translation>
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
        <translation>Granice</translation>
    </message>
    <message>
        <source>Targeted operation</source>
        <translation>Zabieg celowany</translation>
    </message>
    <message>
        <source>Satellite image</source>
        <translation>Zdjęcie satelitarne</translation>
    </message>
    <message>
        <source>Layer from basemap</source>
        <translation>Warstwa z mapy podkładowej</translation>
    </message>
    <message>
        <source>Orthomosaic</source>
        <translation>Ortomozaika</translation>
    </message>
    <message>
        <source>Vegetation index %1</source>
        <translation>Indeks wegetacyjny %1</translation>
    </message>
    <message>
        <source>Vegetation index</source>
        <translation>Indeks wegetacyjny</translation>
    </message>
    <message>
        <source>Surface model (heights)</source>
        <translation>Model powierzchni (wysokości)</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Brak obrazu</translation>
    </message>
</context>
<context>
    <name>LayerPdfPages</name>
    <message>
        <source>Acquisition times are those of the photos used in each map.</source>
        <translation>Czasy pozyskania dotyczą zdjęć użytych w danej mapie.</translation>
    </message>
    <message>
        <source>Information not available</source>
        <translation>Informacje niedostępne</translation>
    </message>
    <message>
        <source>%1, photos used in the map</source>
        <translation>%1, zdjęcia użyte w mapie</translation>
    </message>
</context>
<context>
    <name>LayerSettings</name>
    <message>
        <source>Colours</source>
        <translation>Kolory</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Adnotacje</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Informacje</translation>
    </message>
    <message>
        <source>Layer settings</source>
        <translation>Ustawienia warstwy</translation>
    </message>
    <message>
        <source>This layer is being processed.</source>
        <translation>Ta warstwa jest przetwarzana.</translation>
    </message>
    <message>
        <source>Targeted operation</source>
        <translation>Zabieg celowany</translation>
    </message>
    <message>
        <source>Base layer</source>
        <translation>Warstwa bazowa</translation>
    </message>
</context>
<context>
    <name>LayerTypeSelectionDialog</name>
    <message>
        <source>Layer type selection</source>
        <translation>Wybór typu warstwy</translation>
    </message>
    <message>
        <source>Select which layer type you want to import:</source>
        <translation>Wybierz typ warstwy, którą chcesz zaimportować:</translation>
    </message>
    <message>
        <source>Vegetation index</source>
        <translation>Indeks wegetacyjny</translation>
    </message>
    <message>
        <source>(e.g NDVI)</source>
        <translation>(np. NDVI)</translation>
    </message>
    <message>
        <source>DSM</source>
        <translation>NMPT</translation>
    </message>
    <message>
        <source>Digital Surface Model</source>
        <translation>Numeryczny model pokrycia terenu</translation>
    </message>
    <message>
        <source>(elevation data)</source>
        <translation>(dane wysokościowe)</translation>
    </message>
</context>
<context>
    <name>Layers</name>
    <message>
        <source>Annotate</source>
        <translation>Adnotuj</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Warstwy</translation>
    </message>
    <message>
        <source>Show boundaries</source>
        <translation>Pokaż granice</translation>
    </message>
    <message>
        <source>No layers yet. Use Import to add drone images or a GeoTIFF map.</source>
        <translation>Brak warstw. Użyj Importu, aby dodać zdjęcia z drona lub mapę GeoTIFF.</translation>
    </message>
    <message>
        <source>Processing…</source>
        <translation>Przetwarzanie…</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>Magic</translation>
    </message>
    <message>
        <source>Magic selection tool</source>
        <translation>Narzędzie zaznaczania Magic</translation>
    </message>
    <message>
        <source>Plant</source>
        <translation>Rośliny</translation>
    </message>
    <message>
        <source>Plant counting tool</source>
        <translation>Narzędzie liczenia roślin</translation>
    </message>
    <message>
        <source>Show boundaries and obstacles</source>
        <translation>Pokaż granice i przeszkody</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Zmień nazwę</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Show on map</source>
        <translation>Pokaż na mapie</translation>
    </message>
</context>
<context>
    <name>LearnMoreLink</name>
    <message>
        <source>Learn more</source>
        <translation>Dowiedz się więcej</translation>
    </message>
</context>
<context>
    <name>LegalPage</name>
    <message>
        <source>Legal</source>
        <translation>Informacje prawne</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Warunki korzystania</translation>
    </message>
    <message>
        <source>Please read this software End-User License Agreement (the “EULA”) carefully before using the %1 software.</source>
        <translation>Przed użyciem oprogramowania %1 uważnie przeczytaj niniejszą Umowę licencyjną użytkownika końcowego („EULA”).</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Polityka prywatności</translation>
    </message>
    <message>
        <source>This Privacy Policy supplements as an informational document to the End-User License Agreement (the “EULA”) governing the use of the %1 software solutions and products.</source>
        <translation>Niniejsza Polityka prywatności uzupełnia, jako dokument informacyjny, Umowę licencyjną użytkownika końcowego („EULA”) regulującą korzystanie z rozwiązań i produktów programowych %1.</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>Welcome</source>
        <translation>Witamy</translation>
    </message>
    <message>
        <source>Language, unit and country/region settings</source>
        <translation>Ustawienia języka, jednostek i kraju/regionu</translation>
    </message>
    <message>
        <source>Please select your preferred language, country/region and units of measurement or leave as default. You can change these later from the settings menu.</source>
        <extracomment>Description on the localization page</extracomment>
        <translation>Wybierz preferowany język, kraj/region i jednostki miary lub pozostaw wartości domyślne. Możesz je później zmienić w menu ustawień.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Country/Region</source>
        <translation>Kraj/region</translation>
    </message>
    <message>
        <source>(defines date, number and time format)</source>
        <translation>(określa format daty, liczb i godziny)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Jednostka</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metryczne</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperialne</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Wyloguj</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Email address</source>
        <translation>Adres e-mail</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Wprowadź prawidłowy adres e-mail.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Hasło</translation>
    </message>
    <message>
        <source>Forgot password</source>
        <translation>Nie pamiętam hasła</translation>
    </message>
    <message>
        <source>Sign up here</source>
        <translation>Zarejestruj się tutaj</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>Using multiple accounts?</source>
        <translation>Używasz kilku kont?</translation>
    </message>
    <message>
        <source>Please note projects can only be accessed by the account used to create them.</source>
        <translation>Pamiętaj, że projekty są dostępne tylko z konta, na którym je utworzono.</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Satellite imagery usage terms</source>
        <translation>Warunki korzystania ze zdjęć satelitarnych</translation>
    </message>
    <message>
        <source>This project holds commercial satellite imagery. Its licence allows use for your own operations only; do not pass the exported imagery on to third parties.</source>
        <translation>Ten projekt zawiera komercyjne zdjęcia satelitarne. Ich licencja pozwala na użycie wyłącznie do własnych prac; nie przekazuj wyeksportowanych zdjęć osobom trzecim.</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) exported to %1</source>
        <translation>
            <numerusform>Wyeksportowano %n projekt do %1</numerusform>
            <numerusform>Wyeksportowano %n projekty do %1</numerusform>
            <numerusform>Wyeksportowano %n projektów do %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Export log files</source>
        <translation>Eksportuj pliki dziennika</translation>
    </message>
</context>
<context>
    <name>MapControls</name>
    <message>
        <source>Height (%1)</source>
        <translation>Wysokość (%1)</translation>
    </message>
    <message>
        <source>Show my position</source>
        <translation>Pokaż moją pozycję</translation>
    </message>
</context>
<context>
    <name>MapMouseLocationIndicator</name>
    <message>
        <source>Pixel value</source>
        <translation>Wartość piksela</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Strefa %1</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>Pusta komórka</translation>
    </message>
    <message>
        <source>Not treated</source>
        <translation>Nie opryskiwane</translation>
    </message>
    <message>
        <source>Rate %1 %2</source>
        <translation>Dawka %1 %2</translation>
    </message>
</context>
<context>
    <name>MapSettings</name>
    <message>
        <source>Please enter a valid basemap URL</source>
        <translation>Wprowadź prawidłowy adres URL mapy podkładowej</translation>
    </message>
    <message>
        <source>&apos;%1&apos; not supported</source>
        <translation>&apos;%1&apos; nie jest obsługiwane</translation>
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
        <translation>%1 x %2 pikseli</translation>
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
        <translation>Wyświetlana jest rozdzielczość podglądu (%1). Pełna rozdzielczość (%2) zostanie utworzona po zakupie danych.</translation>
    </message>
    <message>
        <source>Minimum charged area is %1. Enable</source>
        <translation>Minimalna rozliczana powierzchnia to %1. Włącz</translation>
    </message>
    <message>
        <source>Buffer to %1</source>
        <translation>Bufor %1</translation>
    </message>
    <message>
        <source>to enlarge the downloaded area at no extra charge.</source>
        <translation>aby bez dopłaty powiększyć pobierany obszar.</translation>
    </message>
</context>
<context>
    <name>MyJohnDeere</name>
    <message>
        <source>Login successful. Please go back to Tillora to continue. You can close this page.</source>
        <translation>Zalogowano pomyślnie. Wróć do Tillora, aby kontynuować. Możesz zamknąć tę stronę.</translation>
    </message>
</context>
<context>
    <name>NewProjectCard</name>
    <message>
        <source>New project</source>
        <translation>Nowy projekt</translation>
    </message>
</context>
<context>
    <name>NotificationBox</name>
    <message>
        <source>Learn more</source>
        <translation>Dowiedz się więcej</translation>
    </message>
</context>
<context>
    <name>NotificationService</name>
    <message>
        <source>Deletion failed</source>
        <translation>Usuwanie nie powiodło się</translation>
    </message>
    <message>
        <source>Cannot remove project &apos;%1&apos;.</source>
        <translation>Nie można usunąć projektu &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Cannot remove: &apos;%1&apos;.</source>
        <translation>Nie można usunąć: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Cannot remove the following project files: %1</source>
        <translation>Nie można usunąć następujących plików projektu: %1</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>Błąd wczytywania pliku</translation>
    </message>
    <message>
        <source>Cannot load the GeoTIFF file &apos;%1&apos;.</source>
        <translation>Nie można wczytać pliku GeoTIFF &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The map will now be discarded.</source>
        <translation>Mapa zostanie teraz odrzucona.</translation>
    </message>
    <message>
        <source>Do you want to save the log files (needed for further analysis by support)?</source>
        <translation>Czy chcesz zapisać pliki dziennika (potrzebne pomocy technicznej do dalszej analizy)?</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation>Zapis nie powiódł się</translation>
    </message>
    <message>
        <source>Could not save boundary &apos;%1&apos;.</source>
        <translation>Nie udało się zapisać granicy &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Boundary error</source>
        <translation>Błąd granicy</translation>
    </message>
    <message>
        <source>Failed to add a new boundary</source>
        <translation>Nie udało się dodać nowej granicy</translation>
    </message>
    <message>
        <source>Cannot load the file &apos;%1&apos;.</source>
        <translation>Nie można wczytać pliku &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to stitch images</source>
        <translation>Łączenie zdjęć nie powiodło się</translation>
    </message>
    <message>
        <source>An error occurred while stitching the images.</source>
        <translation>Podczas łączenia zdjęć wystąpił błąd.</translation>
    </message>
    <message>
        <source>An error occurred while stitching the images. The map will now be discarded.</source>
        <translation>Podczas łączenia zdjęć wystąpił błąd. Mapa zostanie teraz odrzucona.</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Eksport nie powiódł się</translation>
    </message>
    <message>
        <source>An error occurred while exporting.</source>
        <translation>Podczas eksportu wystąpił błąd.</translation>
    </message>
    <message>
        <source>Failed to trim layers</source>
        <translation>Przycinanie warstw nie powiodło się</translation>
    </message>
    <message>
        <source>One or more layers could not be trimmed.</source>
        <translation>Nie udało się przyciąć co najmniej jednej warstwy.</translation>
    </message>
    <message>
        <source>Index generation failed</source>
        <translation>Generowanie indeksów nie powiodło się</translation>
    </message>
    <message>
        <source>One or more indices could not be generated.</source>
        <translation>Nie udało się wygenerować co najmniej jednego indeksu.</translation>
    </message>
    <message>
        <source>To access this project please download and install the latest version of %1.</source>
        <translation>Aby otworzyć ten projekt, pobierz i zainstaluj najnowszą wersję %1.</translation>
    </message>
    <message>
        <source>Download now</source>
        <translation>Pobierz teraz</translation>
    </message>
    <message>
        <source>Failed to create folders</source>
        <translation>Nie udało się utworzyć folderów</translation>
    </message>
    <message>
        <source>Could not create required application folders.</source>
        <translation>Nie udało się utworzyć wymaganych folderów aplikacji.</translation>
    </message>
    <message>
        <source>Interacting with projects will not be possible.</source>
        <translation>Praca z projektami nie będzie możliwa.</translation>
    </message>
    <message>
        <source>Please make sure that you have write access to the storage folder or change the storage folder path from the settings menu</source>
        <translation>Upewnij się, że masz prawo zapisu w folderze danych, lub zmień ścieżkę folderu danych w menu ustawień</translation>
    </message>
    <message>
        <source>Confirm to cancel download</source>
        <translation>Potwierdź przerwanie pobierania</translation>
    </message>
    <message>
        <source>Stop downloading and leave the satellite data tool?</source>
        <translation>Przerwać pobieranie i zamknąć narzędzie danych satelitarnych?</translation>
    </message>
    <message>
        <source>Grid preparation failed</source>
        <translation>Przygotowanie siatki nie powiodło się</translation>
    </message>
    <message>
        <source>Could not prepare the grid, please see log files for details.</source>
        <translation>Nie udało się przygotować siatki, szczegóły w plikach dziennika.</translation>
    </message>
    <message>
        <source>The annotations have an invalid format.</source>
        <translation>Adnotacje mają nieprawidłowy format.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not contain any supported geometry.</source>
        <translation>Plik &apos;%1&apos; nie zawiera obsługiwanej geometrii.</translation>
    </message>
    <message>
        <source>Confirm to import project</source>
        <translation>Potwierdź import projektu</translation>
    </message>
    <message>
        <source>Importing project &apos;%1&apos;.</source>
        <translation>Importowanie projektu &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Satellite download limit reached</source>
        <translation>Osiągnięto limit pobierania danych satelitarnych</translation>
    </message>
    <message>
        <source>You have reached your monthly satellite data download limit. Please contact support.</source>
        <translation>Osiągnięto miesięczny limit pobierania danych satelitarnych. Skontaktuj się z pomocą techniczną.</translation>
    </message>
    <message>
        <source>Could not save obstacle &apos;%1&apos;.</source>
        <translation>Nie udało się zapisać przeszkody &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Obstacle error</source>
        <translation>Błąd przeszkody</translation>
    </message>
    <message>
        <source>Failed to add a new obstacle</source>
        <translation>Nie udało się dodać nowej przeszkody</translation>
    </message>
    <message>
        <source>Failed to log in</source>
        <translation>Logowanie nie powiodło się</translation>
    </message>
    <message>
        <source>Could not log in.</source>
        <translation>Nie można się zalogować.</translation>
    </message>
    <message>
        <source>There was a problem retrieving your organizations from the server.</source>
        <translation>Wystąpił problem z pobraniem Twoich organizacji z serwera.</translation>
    </message>
    <message>
        <source>The boundaries have an invalid format.</source>
        <translation>Granice mają nieprawidłowy format.</translation>
    </message>
    <message>
        <source>The obstacles have an invalid format.</source>
        <translation>Przeszkody mają nieprawidłowy format.</translation>
    </message>
    <message>
        <source>Failed to find folder</source>
        <translation>Nie znaleziono folderu</translation>
    </message>
    <message>
        <source>Failed to find the storage folder. Please make sure that the &apos;Data Storage Folder&apos; specified in the settings menu is accessible.</source>
        <translation>Nie znaleziono folderu danych. Upewnij się, że „Folder danych” wskazany w menu ustawień jest dostępny.</translation>
    </message>
    <message>
        <source>Root folder selected</source>
        <translation>Wybrano folder główny</translation>
    </message>
    <message>
        <source>Selecting the root folder of a drive as the data storage folder is not supported (selected folder was &apos;%1&apos;).</source>
        <translation>Wybranie folderu głównego dysku jako folderu danych nie jest obsługiwane (wybrany folder: &apos;%1&apos;).</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Import nie powiódł się</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; could not be imported due to insufficient storage space on device.</source>
        <translation>Nie udało się zaimportować projektu &apos;%1&apos; z powodu braku miejsca na urządzeniu.</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; already exists and will not be imported, please use the existing project.</source>
        <translation>Projekt &apos;%1&apos; już istnieje i nie zostanie zaimportowany, użyj istniejącego projektu.</translation>
    </message>
    <message>
        <source>Migration failed</source>
        <translation>Migracja nie powiodła się</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; already exists and will not be migrated, please use the existing project.</source>
        <translation>Projekt &apos;%1&apos; już istnieje i nie zostanie zmigrowany, użyj istniejącego projektu.</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; had errors while trying to import its content. Please check that the project was not already imported with a different name.</source>
        <translation>Podczas importu zawartości projektu &apos;%1&apos; wystąpiły błędy. Sprawdź, czy projekt nie został już zaimportowany pod inną nazwą.</translation>
    </message>
    <message>
        <source>An error occurred while exporting the project.</source>
        <translation>Podczas eksportu projektu wystąpił błąd.</translation>
    </message>
    <message>
        <source>Failed to rename project</source>
        <translation>Nie udało się zmienić nazwy projektu</translation>
    </message>
    <message>
        <source>Failed to rename project &apos;%1&apos; to &apos;%2&apos;.</source>
        <translation>Nie udało się zmienić nazwy projektu &apos;%1&apos; na &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Failed to save project description: %1</source>
        <translation>Nie udało się zapisać opisu projektu: %1</translation>
    </message>
    <message>
        <source>Failed to add attachment</source>
        <translation>Nie udało się dodać załącznika</translation>
    </message>
    <message>
        <source>Annotation attachment &apos;%1&apos; could not be added.</source>
        <translation>Nie udało się dodać załącznika adnotacji &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Copy and create single points</source>
        <translation>Kopiuj i utwórz pojedyncze punkty</translation>
    </message>
    <message>
        <source>Attachments and description text will not be copied when creating single points. The original annotation will not be affected.</source>
        <translation>Przy tworzeniu pojedynczych punktów załączniki i opis nie są kopiowane. Oryginalna adnotacja pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>Cannot load old data</source>
        <translation>Nie można wczytać starych danych</translation>
    </message>
    <message>
        <source>This version of %1 cannot load data that was generated with versions older than version %2. Please uninstall this version and install %1 %3.</source>
        <translation>Ta wersja %1 nie może wczytać danych utworzonych w wersjach starszych niż %2. Odinstaluj tę wersję i zainstaluj %1 %3.</translation>
    </message>
    <message>
        <source>Click here to download</source>
        <translation>Kliknij tutaj, aby pobrać</translation>
    </message>
    <message>
        <source>Copy and create single polygons</source>
        <translation>Kopiuj i utwórz pojedyncze poligony</translation>
    </message>
    <message>
        <source>Attachments and description text will not be copied when creating single polygons. The original annotation will not be affected.</source>
        <translation>Przy tworzeniu pojedynczych poligonów załączniki i opis nie są kopiowane. Oryginalna adnotacja pozostaje bez zmian.</translation>
    </message>
    <message>
        <source>Exceeded recommended image size</source>
        <translation>Przekroczono zalecany rozmiar obrazu</translation>
    </message>
    <message>
        <source>A square image with file size not larger than 1MB is recommended.</source>
        <translation>Zalecany jest kwadratowy obraz o rozmiarze nie większym niż 1 MB.</translation>
    </message>
    <message>
        <source>Failed to save custom PDF logo file, please try again.</source>
        <translation>Nie udało się zapisać własnego pliku logo PDF, spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Failed to save custom PDF data, please try again.</source>
        <translation>Nie udało się zapisać własnych danych PDF, spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Please try again in a moment</source>
        <translation>Spróbuj ponownie za chwilę</translation>
    </message>
    <message>
        <source>We are sorry, but the satellite servers are currently overloaded. Please wait at least 2 minutes and try again.</source>
        <translation>Niestety serwery satelitarne są obecnie przeciążone. Odczekaj co najmniej 2 minuty i spróbuj ponownie.</translation>
    </message>
    <message>
        <source>Log file error</source>
        <translation>Błąd plików dziennika</translation>
    </message>
    <message numerus="yes">
        <source>Failed to gather %n log file(s).</source>
        <translation>
            <numerusform>Nie udało się zebrać %n pliku dziennika.</numerusform>
            <numerusform>Nie udało się zebrać %n plików dziennika.</numerusform>
            <numerusform>Nie udało się zebrać %n plików dziennika.</numerusform>
        </translation>
    </message>
    <message>
        <source>Confirm to discard changes</source>
        <translation>Potwierdź odrzucenie zmian</translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this obstacle?</source>
        <translation>Czy na pewno odrzucić zmiany tej przeszkody?</translation>
    </message>
    <message>
        <source>Unable to detect sufficient disk space</source>
        <translation>Nie można ustalić, czy jest wystarczająco miejsca na dysku</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove farm &apos;%1&apos;.</source>
        <translation>
            <numerusform>W %n projekcie nie udało się usunąć gospodarstwa &apos;%1&apos;.</numerusform>
            <numerusform>W %n projektach nie udało się usunąć gospodarstwa &apos;%1&apos;.</numerusform>
            <numerusform>W %n projektach nie udało się usunąć gospodarstwa &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to load project</source>
        <translation>Nie udało się wczytać projektu</translation>
    </message>
    <message>
        <source>An error occurred while creating the map &apos;%1&apos;, it will now be discarded.</source>
        <translation>Podczas tworzenia mapy &apos;%1&apos; wystąpił błąd, zostanie ona teraz odrzucona.</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove client &apos;%1&apos;.</source>
        <translation>
            <numerusform>W %n projekcie nie udało się usunąć klienta &apos;%1&apos;.</numerusform>
            <numerusform>W %n projektach nie udało się usunąć klienta &apos;%1&apos;.</numerusform>
            <numerusform>W %n projektach nie udało się usunąć klienta &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove organization &apos;%1&apos;.</source>
        <translation>
            <numerusform>W %n projekcie nie udało się usunąć organizacji &apos;%1&apos;.</numerusform>
            <numerusform>W %n projektach nie udało się usunąć organizacji &apos;%1&apos;.</numerusform>
            <numerusform>W %n projektach nie udało się usunąć organizacji &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove crop type &apos;%1&apos;.</source>
        <translation>
            <numerusform>W %n projekcie nie udało się usunąć rodzaju uprawy &apos;%1&apos;.</numerusform>
            <numerusform>W %n projektach nie udało się usunąć rodzaju uprawy &apos;%1&apos;.</numerusform>
            <numerusform>W %n projektach nie udało się usunąć rodzaju uprawy &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove crop variety &apos;%1&apos;.</source>
        <translation>
            <numerusform>W %n projekcie nie udało się usunąć odmiany &apos;%1&apos;.</numerusform>
            <numerusform>W %n projektach nie udało się usunąć odmiany &apos;%1&apos;.</numerusform>
            <numerusform>W %n projektach nie udało się usunąć odmiany &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to set project group</source>
        <translation>Nie udało się ustawić grupy projektu</translation>
    </message>
    <message>
        <source>Failed to set the farm to &apos;%1&apos;.</source>
        <translation>Nie udało się ustawić gospodarstwa na &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to set the client to &apos;%1&apos;.</source>
        <translation>Nie udało się ustawić klienta na &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to set the organization to &apos;%1&apos;.</source>
        <translation>Nie udało się ustawić organizacji na &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to set the crop type to &apos;%1&apos;.</source>
        <translation>Nie udało się ustawić rodzaju uprawy na &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to set the crop variety to &apos;%1&apos;.</source>
        <translation>Nie udało się ustawić odmiany na &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Satellite data import failed</source>
        <translation>Import danych satelitarnych nie powiódł się</translation>
    </message>
    <message>
        <source>Import of satellite data failed due to problems on the side of the satellite data provider.</source>
        <translation>Import danych satelitarnych nie powiódł się z powodu problemów po stronie dostawcy danych satelitarnych.</translation>
    </message>
    <message>
        <source>Layer creation failed</source>
        <translation>Tworzenie warstw nie powiodło się</translation>
    </message>
    <message>
        <source>The creation of layers from the days you selected failed.</source>
        <translation>Tworzenie warstw z wybranych dni nie powiodło się.</translation>
    </message>
    <message>
        <source>Back to selection</source>
        <translation>Wróć do wyboru</translation>
    </message>
    <message>
        <source>Projects were migrated, but one or more project groups failed to be migrated. Please check the groups as you may need to set them again manually</source>
        <translation>Projekty zostały zmigrowane, ale co najmniej jednej grupy projektów nie udało się zmigrować. Sprawdź grupy, ponieważ może być konieczne ich ręczne ponowne ustawienie</translation>
    </message>
    <message>
        <source>Failed to import images with GPS information as annotations.</source>
        <translation>Nie udało się zaimportować zdjęć z informacją GPS jako adnotacji.</translation>
    </message>
    <message>
        <source>Partial import</source>
        <translation>Częściowy import</translation>
    </message>
    <message>
        <source>Failed to import one or more images with GPS information as annotations.</source>
        <translation>Nie udało się zaimportować co najmniej jednego zdjęcia z informacją GPS jako adnotacji.</translation>
    </message>
    <message>
        <source>Convert area annotations to obstacles</source>
        <translation>Zamień adnotacje obszarowe na przeszkody</translation>
    </message>
    <message>
        <source>This will copy all area annotations and convert them to obstacles on the boundaries layer. Line and point annotations will not be copied. Please note that any holes will not be copied as obstacles do not support them.</source>
        <translation>Wszystkie adnotacje obszarowe zostaną skopiowane i zamienione na przeszkody na warstwie granic. Adnotacje liniowe i punktowe nie zostaną skopiowane. Otwory nie zostaną skopiowane, ponieważ przeszkody ich nie obsługują.</translation>
    </message>
    <message>
        <source>Low storage space detected</source>
        <translation>Mało miejsca na dysku</translation>
    </message>
    <message>
        <source>Low storage space detected for creating the temporary files. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Mało miejsca na dysku na pliki tymczasowe. Wygląda na to, że zostało tylko %1 wolnego miejsca. Kontynuować mimo to?</translation>
    </message>
    <message>
        <source>Failed to generate preview</source>
        <translation>Nie udało się wygenerować podglądu</translation>
    </message>
    <message>
        <source>An error occurred while generating the index preview.</source>
        <translation>Podczas generowania podglądu indeksu wystąpił błąd.</translation>
    </message>
    <message>
        <source>An error occurred while saving the custom index.</source>
        <translation>Podczas zapisywania własnego indeksu wystąpił błąd.</translation>
    </message>
    <message>
        <source>Could not save layer &apos;%1&apos;.</source>
        <translation>Nie udało się zapisać warstwy &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Could not save project &apos;%1&apos;.</source>
        <translation>Nie udało się zapisać projektu &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Broken installation detected</source>
        <translation>Wykryto uszkodzoną instalację</translation>
    </message>
    <message>
        <source>This installation of %1 is broken. Please close the app and re-install it. Please choose the &apos;repair&apos; option in the installer.</source>
        <translation>Ta instalacja %1 jest uszkodzona. Zamknij aplikację i zainstaluj ją ponownie. W instalatorze wybierz opcję „Napraw”.</translation>
    </message>
    <message>
        <source>Invalid area</source>
        <translation>Nieprawidłowy obszar</translation>
    </message>
    <message>
        <source>This is not a valid area. Please modify it such that no lines cross each other.</source>
        <translation>To nie jest prawidłowy obszar. Zmień go tak, aby żadne linie się nie przecinały.</translation>
    </message>
    <message>
        <source>Application already running</source>
        <translation>Aplikacja jest już uruchomiona</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already open, please close the current session to open a new session.</source>
        <translation>&apos;%1&apos; jest już otwarty, zamknij bieżącą sesję, aby otworzyć nową.</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>Wysyłanie nie powiodło się</translation>
    </message>
    <message>
        <source>An error occurred while uploading to KWARELcloud. Please try again. If the problem persists, please contact support.</source>
        <translation>Podczas wysyłania do KWARELcloud wystąpił błąd. Spróbuj ponownie. Jeśli problem się powtarza, skontaktuj się z pomocą techniczną.</translation>
    </message>
    <message>
        <source>Project quota allowance exceeded</source>
        <translation>Przekroczono limit projektów</translation>
    </message>
    <message>
        <source>The maximum number of projects uploaded to KWARELcloud has been reached. Please contact support.</source>
        <translation>Osiągnięto maksymalną liczbę projektów wysłanych do KWARELcloud. Skontaktuj się z pomocą techniczną.</translation>
    </message>
    <message>
        <source>Cancelation not possible</source>
        <translation>Anulowanie niemożliwe</translation>
    </message>
    <message>
        <source>The uploaded layers have already begun processing on KWARELcloud. Please manage your project directly on KWARELcloud.</source>
        <translation>Wysłane warstwy są już przetwarzane w KWARELcloud. Zarządzaj projektem bezpośrednio w KWARELcloud.</translation>
    </message>
    <message>
        <source>Failed to export all items</source>
        <translation>Nie udało się wyeksportować wszystkich elementów</translation>
    </message>
    <message>
        <source>One or more items might be missing.</source>
        <translation>Może brakować co najmniej jednego elementu.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; contains geometry which is not supported and will not be displayed.</source>
        <translation>Plik &apos;%1&apos; zawiera nieobsługiwaną geometrię, która nie zostanie wyświetlona.</translation>
    </message>
    <message>
        <source>Cannot load project because it is not a %1 project.</source>
        <translation>Nie można wczytać projektu, ponieważ nie jest to projekt %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n layer(s) or boundary(s) could not be loaded.</source>
        <translation>
            <numerusform>Nie udało się wczytać %n warstwy lub granicy.</numerusform>
            <numerusform>Nie udało się wczytać %n warstw lub granic.</numerusform>
            <numerusform>Nie udało się wczytać %n warstw lub granic.</numerusform>
        </translation>
    </message>
    <message>
        <source>There was a problem retrieving your account information from the server.</source>
        <translation>Wystąpił problem z pobraniem informacji o Twoim koncie z serwera.</translation>
    </message>
    <message>
        <source>Please verify your email to confirm your account.</source>
        <translation>Potwierdź swój adres e-mail, aby aktywować konto.</translation>
    </message>
    <message>
        <source>Resend Email</source>
        <translation>Wyślij e-mail ponownie</translation>
    </message>
    <message>
        <source>Failed to send verification email</source>
        <translation>Nie udało się wysłać e-maila weryfikacyjnego</translation>
    </message>
    <message>
        <source>Could not send verification email. Please check your email and network connection.</source>
        <translation>Nie udało się wysłać e-maila weryfikacyjnego. Sprawdź adres e-mail i połączenie sieciowe.</translation>
    </message>
    <message>
        <source>There was a network issue.</source>
        <translation>Wystąpił problem z siecią.</translation>
    </message>
    <message>
        <source>Unable to establish a secure connection.</source>
        <translation>Nie można nawiązać bezpiecznego połączenia.</translation>
    </message>
    <message>
        <source>Failed to authenticate</source>
        <translation>Uwierzytelnianie nie powiodło się</translation>
    </message>
    <message>
        <source>Could not authenticate.</source>
        <translation>Nie można uwierzytelnić.</translation>
    </message>
    <message>
        <source>Invalid e-mail and password combination.</source>
        <translation>Nieprawidłowy adres e-mail lub hasło.</translation>
    </message>
    <message>
        <source>Failed to log out</source>
        <translation>Wylogowanie nie powiodło się</translation>
    </message>
    <message>
        <source>Log out failed. Check your network connection.</source>
        <translation>Wylogowanie nie powiodło się. Sprawdź połączenie sieciowe.</translation>
    </message>
    <message>
        <source>One or more annotations could not be loaded.</source>
        <translation>Nie udało się wczytać co najmniej jednej adnotacji.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the upload?</source>
        <translation>Czy na pewno anulować wysyłanie?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel uploading and discard any uploaded data?</source>
        <translation>Czy na pewno anulować wysyłanie i odrzucić wysłane już dane?</translation>
    </message>
    <message>
        <source>Yes, cancel upload</source>
        <translation>Tak, anuluj wysyłanie</translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this boundary?</source>
        <translation>Czy na pewno odrzucić zmiany tej granicy?</translation>
    </message>
    <message>
        <source>Convert area annotations to boundaries</source>
        <translation>Zamień adnotacje obszarowe na granice</translation>
    </message>
    <message>
        <source>This will copy all area annotations and convert them to boundaries on the boundaries layer. Line and point annotations will not be copied.</source>
        <translation>Wszystkie adnotacje obszarowe zostaną skopiowane i zamienione na granice na warstwie granic. Adnotacje liniowe i punktowe nie zostaną skopiowane.</translation>
    </message>
    <message>
        <source>Some boundaries are hidden</source>
        <translation>Niektóre granice są ukryte</translation>
    </message>
    <message>
        <source>Some boundaries are either too small or too large for satellite data download. They were removed from the list of available boundaries.</source>
        <translation>Niektóre granice są za małe lub za duże do pobrania danych satelitarnych. Usunięto je z listy dostępnych granic.</translation>
    </message>
    <message>
        <source>Importing the GeoTIFF needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation>Import GeoTIFF wymaga %1 miejsca na dysku. Wygląda na to, że zostało tylko %2 wolnego miejsca. Kontynuować mimo to?</translation>
    </message>
    <message>
        <source>Exporting the project needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation>Eksport projektu wymaga %1 miejsca na dysku. Wygląda na to, że zostało tylko %2 wolnego miejsca. Kontynuować mimo to?</translation>
    </message>
    <message>
        <source>Low storage space detected for exporting layers. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Mało miejsca na dysku do eksportu warstw. Wygląda na to, że zostało tylko %1 wolnego miejsca. Kontynuować mimo to?</translation>
    </message>
    <message>
        <source>Low storage space detected for trimming. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Mało miejsca na dysku do przycinania. Wygląda na to, że zostało tylko %1 wolnego miejsca. Kontynuować mimo to?</translation>
    </message>
    <message>
        <source>Low storage space detected for generating indices. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Mało miejsca na dysku do generowania indeksów. Wygląda na to, że zostało tylko %1 wolnego miejsca. Kontynuować mimo to?</translation>
    </message>
    <message>
        <source>Low storage space detected for saving custom index. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Mało miejsca na dysku do zapisania własnego indeksu. Wygląda na to, że zostało tylko %1 wolnego miejsca. Kontynuować mimo to?</translation>
    </message>
    <message>
        <source>Confirm to duplicate all annotations on this layer</source>
        <translation>Potwierdź duplikowanie wszystkich adnotacji na tej warstwie</translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all annotations and their attachments on this layer?</source>
        <translation>Czy na pewno zduplikować wszystkie adnotacje wraz z załącznikami na tej warstwie?</translation>
    </message>
    <message>
        <source>Yes, duplicate all</source>
        <translation>Tak, duplikuj wszystkie</translation>
    </message>
    <message>
        <source>Low storage space detected for image processing. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Mało miejsca na dysku do przetwarzania zdjęć. Wygląda na to, że zostało tylko %1 wolnego miejsca. Kontynuować mimo to?</translation>
    </message>
    <message>
        <source>Low storage space detected for overviews generation. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Mało miejsca na dysku do generowania podglądów. Wygląda na to, że zostało tylko %1 wolnego miejsca. Kontynuować mimo to?</translation>
    </message>
    <message>
        <source>Camera not officially supported</source>
        <translation>Kamera nie jest oficjalnie obsługiwana</translation>
    </message>
    <message>
        <source>This camera is not officially supported, please double check the results carefully. Large location errors are possible.</source>
        <translation>Ta kamera nie jest oficjalnie obsługiwana, dokładnie sprawdź wyniki. Możliwe są duże błędy położenia.</translation>
    </message>
    <message>
        <source>Failed to generate overviews</source>
        <translation>Nie udało się wygenerować podglądów</translation>
    </message>
    <message>
        <source>Overviews could not be generated.</source>
        <translation>Nie udało się wygenerować podglądów.</translation>
    </message>
    <message>
        <source>Without the overviews you will not be able to see any image on the map.</source>
        <translation>Bez podglądów nie zobaczysz żadnego obrazu na mapie.</translation>
    </message>
    <message>
        <source>Did you run out of disk space?</source>
        <translation>Czy zabrakło miejsca na dysku?</translation>
    </message>
    <message>
        <source>Hole removed</source>
        <translation>Usunięto otwór</translation>
    </message>
    <message>
        <source>The selected boundary contains at least one hole which was removed for satellite data download. Please use the trim function on the resulting layers if you want to remove the hole area from the downloaded data.</source>
        <translation>Wybrana granica zawiera co najmniej jeden otwór, który usunięto na potrzeby pobierania danych satelitarnych. Użyj funkcji przycinania na powstałych warstwach, jeśli chcesz usunąć obszar otworu z pobranych danych.</translation>
    </message>
    <message>
        <source>Generating the overviews was cancelled.</source>
        <translation>Generowanie podglądów zostało anulowane.</translation>
    </message>
    <message>
        <source>MultiLineStrings are not supported yet. Only the first LineString in every MultiLineString was imported.</source>
        <translation>MultiLineString nie jest jeszcze obsługiwany. Z każdego MultiLineString zaimportowano tylko pierwszy LineString.</translation>
    </message>
    <message>
        <source>Missing data</source>
        <translation>Brak danych</translation>
    </message>
    <message>
        <source>The selected item has missing data.</source>
        <translation>W wybranym elemencie brakuje danych.</translation>
    </message>
    <message>
        <source>Please select the correct data storage folder (Settings &gt; Data storage folder).</source>
        <translation>Wybierz właściwy folder danych (Ustawienia &gt; Folder danych).</translation>
    </message>
    <message>
        <source>Unsupported attachment type</source>
        <translation>Nieobsługiwany typ załącznika</translation>
    </message>
    <message>
        <source>The file type &apos;*.%1&apos; of the selected attachment is unsupported.</source>
        <translation>Typ pliku &apos;*.%1&apos; wybranego załącznika nie jest obsługiwany.</translation>
    </message>
    <message>
        <source>Please choose a weather condition</source>
        <translation>Wybierz warunki pogodowe</translation>
    </message>
    <message>
        <source>For more accurate radiometric correction, the weather condition during the flight should be specified.</source>
        <translation>Aby korekcja radiometryczna była dokładniejsza, należy podać warunki pogodowe podczas lotu.</translation>
    </message>
    <message>
        <source>If weather conditions are unknown, leave unselected.</source>
        <translation>Jeśli warunki pogodowe są nieznane, pozostaw bez wyboru.</translation>
    </message>
    <message>
        <source>Apply without</source>
        <translation>Zastosuj bez</translation>
    </message>
    <message>
        <source>At least one hole was removed from at least one obstacle.</source>
        <translation>Z co najmniej jednej przeszkody usunięto co najmniej jeden otwór.</translation>
    </message>
    <message>
        <source>Graphics configuration not supported</source>
        <translation>Nieobsługiwana konfiguracja grafiki</translation>
    </message>
    <message>
        <source>Old graphics card driver detected (Graphics card: %1, Renderer: %2, Driver version: %3). Please close %4 to download and update your graphics card driver. Otherwise you may encounter problems.</source>
        <translation>Wykryto przestarzały sterownik karty graficznej (karta graficzna: %1, renderer: %2, wersja sterownika: %3). Zamknij %4, aby pobrać i zaktualizować sterownik karty graficznej. W przeciwnym razie mogą wystąpić problemy.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Zamknij aplikację</translation>
    </message>
    <message>
        <source>Confirm to discard project</source>
        <translation>Potwierdź odrzucenie projektu</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved project?</source>
        <translation>Czy na pewno odrzucić ten niezapisany projekt?</translation>
    </message>
    <message>
        <source>Confirm to discard boundary</source>
        <translation>Potwierdź odrzucenie granicy</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved boundary?</source>
        <translation>Czy na pewno odrzucić tę niezapisaną granicę?</translation>
    </message>
    <message>
        <source>Confirm to delete project</source>
        <translation>Potwierdź usunięcie projektu</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Czy na pewno usunąć &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Cannot upload layers with different coordinate reference systems (CRS) to KWARELcloud. Please select a different layer.</source>
        <translation>Nie można wysłać do KWARELcloud warstw o różnych układach współrzędnych (CRS). Wybierz inną warstwę.</translation>
    </message>
    <message>
        <source>Confirm to discard obstacle</source>
        <translation>Potwierdź odrzucenie przeszkody</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved obstacle?</source>
        <translation>Czy na pewno odrzucić tę niezapisaną przeszkodę?</translation>
    </message>
    <message>
        <source>Confirm to cancel processing</source>
        <translation>Potwierdź przerwanie przetwarzania</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel processing?</source>
        <translation>Czy na pewno przerwać przetwarzanie?</translation>
    </message>
    <message>
        <source>Confirm to delete layer</source>
        <translation>Potwierdź usunięcie warstwy</translation>
    </message>
    <message>
        <source>Deleting layers cannot be undone.</source>
        <translation>Usunięcia warstw nie można cofnąć.</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed?</source>
        <translation>Czy na pewno kontynuować?</translation>
    </message>
    <message>
        <source>Confirm to delete</source>
        <translation>Potwierdź usunięcie</translation>
    </message>
    <message>
        <source>This action is permanent and cannot be undone.</source>
        <translation>Ta operacja jest trwała i nie można jej cofnąć.</translation>
    </message>
    <message>
        <source>This will create a copy of the data inside the data folder of %2. Click &apos;Continue&apos; to proceed or if you would like to move the data click &apos;Move&apos;.</source>
        <translation>Zostanie utworzona kopia danych w folderze danych %2. Kliknij „Kontynuuj”, aby kontynuować, lub „Przenieś”, jeśli chcesz przenieść dane.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Przenieś</translation>
    </message>
    <message>
        <source>Failed to upload</source>
        <translation>Wysyłanie nie powiodło się</translation>
    </message>
    <message>
        <source>Failed to upload map layer &apos;%1&apos;.</source>
        <translation>Nie udało się wysłać warstwy mapy &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Confirm to export project</source>
        <translation>Potwierdź eksport projektu</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; contains one or more layer files which are unavailable. These layers will not be included in the export. Continue anyway?</source>
        <translation>Projekt &apos;%1&apos; zawiera co najmniej jeden niedostępny plik warstwy. Te warstwy nie zostaną wyeksportowane. Kontynuować mimo to?</translation>
    </message>
    <message>
        <source>Confirm to delete index</source>
        <translation>Potwierdź usunięcie indeksu</translation>
    </message>
    <message>
        <source>Confirm to delete crop variety</source>
        <translation>Potwierdź usunięcie odmiany</translation>
    </message>
    <message>
        <source>This will ungroup any projects that have &apos;%1&apos; selected.</source>
        <translation>Wszystkie projekty, w których wybrano &apos;%1&apos;, zostaną rozgrupowane.</translation>
    </message>
    <message>
        <source>Confirm to delete crop type</source>
        <translation>Potwierdź usunięcie rodzaju uprawy</translation>
    </message>
    <message>
        <source>Confirm to delete farm</source>
        <translation>Potwierdź usunięcie gospodarstwa</translation>
    </message>
    <message>
        <source>Confirm to delete client</source>
        <translation>Potwierdź usunięcie klienta</translation>
    </message>
    <message>
        <source>Confirm to delete organization</source>
        <translation>Potwierdź usunięcie organizacji</translation>
    </message>
    <message>
        <source>Could not find image files in the selected folder. No images were added.</source>
        <translation>W wybranym folderze nie znaleziono plików zdjęć. Nie dodano żadnych zdjęć.</translation>
    </message>
    <message>
        <source>Failed to upload prescription map &apos;%1&apos;.</source>
        <translation>Nie udało się wysłać mapy aplikacyjnej &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Confirm to delete attachment</source>
        <translation>Potwierdź usunięcie załącznika</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this attachment?</source>
        <translation>Czy na pewno usunąć ten załącznik?</translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this annotation?</source>
        <translation>Czy na pewno odrzucić zmiany tej adnotacji?</translation>
    </message>
    <message>
        <source>Revert change of area?</source>
        <translation>Cofnąć zmianę obszaru?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to this area?</source>
        <translation>Czy na pewno cofnąć zmiany wprowadzone w tym obszarze?</translation>
    </message>
    <message>
        <source>Revert change of line?</source>
        <translation>Cofnąć zmianę linii?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to this line?</source>
        <translation>Czy na pewno cofnąć zmiany wprowadzone w tej linii?</translation>
    </message>
    <message>
        <source>Revert point position?</source>
        <translation>Przywrócić położenie punktu?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert to the previous position of this point?</source>
        <translation>Czy na pewno przywrócić poprzednie położenie tego punktu?</translation>
    </message>
    <message>
        <source>Confirm to discard annotation</source>
        <translation>Potwierdź odrzucenie adnotacji</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved annotation?</source>
        <translation>Czy na pewno odrzucić tę niezapisaną adnotację?</translation>
    </message>
    <message>
        <source>Zonation layers have been migrated</source>
        <translation>Warstwy strefowania zostały zmigrowane</translation>
    </message>
    <message>
        <source>Your existing zonation layers have been converted to the new targeted operations system. The layers are now called &quot;operations&quot;. Operation layers are grid-based, support free editing of the rate distribution and can be exported to a growing number of tractors, sprayers and spray drones. For zonation layers that had annotations, orthomosaic layers have been created to store those annotations. The rate units were assumed to be &apos;%1&apos;. You can change the unit on the operation layers.</source>
        <translation>Twoje warstwy strefowania zostały przekształcone w nowy system zabiegów celowanych. Warstwy nazywają się teraz „zabiegami”. Warstwy zabiegów opierają się na siatce, pozwalają swobodnie edytować rozkład dawek i można je eksportować do coraz większej liczby ciągników, opryskiwaczy i dronów opryskowych. Dla warstw strefowania z adnotacjami utworzono warstwy ortomozaiki przechowujące te adnotacje. Przyjęto jednostkę dawki &apos;%1&apos;. Jednostkę można zmienić w warstwach zabiegów.</translation>
    </message>
    <message>
        <source>Projects and account notification</source>
        <translation>Informacja o projektach i koncie</translation>
    </message>
    <message>
        <source>Projects created with this account will only be accessible with these credentials. If you log in with another account, you will not see these projects.</source>
        <translation>Projekty utworzone na tym koncie będą dostępne tylko z tymi danymi logowania. Po zalogowaniu na inne konto nie zobaczysz tych projektów.</translation>
    </message>
    <message>
        <source>Trimming not possible</source>
        <translation>Przycięcie niemożliwe</translation>
    </message>
    <message>
        <source>This boundary does not intersect with any layer.</source>
        <translation>Ta granica nie przecina żadnej warstwy.</translation>
    </message>
    <message>
        <source>Confirm to delete all annotations on this layer</source>
        <translation>Potwierdź usunięcie wszystkich adnotacji z tej warstwy</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all annotations and their attachments from this layer?</source>
        <translation>Czy na pewno usunąć wszystkie adnotacje wraz z załącznikami z tej warstwy?</translation>
    </message>
    <message>
        <source>Yes, delete all</source>
        <translation>Tak, usuń wszystkie</translation>
    </message>
    <message>
        <source>Overviews could not be generated due to low storage space.</source>
        <translation>Nie udało się wygenerować podglądów z powodu braku miejsca na dysku.</translation>
    </message>
    <message>
        <source>Imported file is not supported. Please import an orthomosaic.</source>
        <translation>Zaimportowany plik nie jest obsługiwany. Zaimportuj ortomozaikę.</translation>
    </message>
    <message>
        <source>Confirm to overwrite files</source>
        <translation>Potwierdź nadpisanie plików</translation>
    </message>
    <message>
        <source>Some files already exist. Are you sure you want to overwrite them?</source>
        <translation>Niektóre pliki już istnieją. Czy na pewno je nadpisać?</translation>
    </message>
    <message>
        <source>An error occurred while exporting. %1</source>
        <translation>Podczas eksportu wystąpił błąd. %1</translation>
    </message>
    <message>
        <source>Confirm to remove image files</source>
        <translation>Potwierdź usunięcie plików zdjęć</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to remove %n image file(s)?</source>
        <translation>
            <numerusform>Czy na pewno usunąć %n plik zdjęcia?</numerusform>
            <numerusform>Czy na pewno usunąć %n pliki zdjęć?</numerusform>
            <numerusform>Czy na pewno usunąć %n plików zdjęć?</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not find additional &apos;%1&apos; image files in the selected folder. No images were added.</source>
        <translation>W wybranym folderze nie znaleziono kolejnych plików zdjęć &apos;%1&apos;. Nie dodano żadnych zdjęć.</translation>
    </message>
    <message>
        <source>Radiometric correction type</source>
        <translation>Rodzaj korekcji radiometrycznej</translation>
    </message>
    <message>
        <source>Data inconsistency detected. Radiometric correction has been disabled as radiometrically corrected results will be inconsistent. Continued processing is not advised.</source>
        <translation>Wykryto niespójność danych. Korekcję radiometryczną wyłączono, ponieważ wyniki po korekcji byłyby niespójne. Dalsze przetwarzanie nie jest zalecane.</translation>
    </message>
    <message>
        <source>Data migration has failed.</source>
        <translation>Migracja danych nie powiodła się.</translation>
    </message>
    <message>
        <source>The migration of your data has failed.</source>
        <translation>Migracja Twoich danych nie powiodła się.</translation>
    </message>
    <message>
        <source>Contact support for help</source>
        <translation>Poproś pomoc techniczną o pomoc</translation>
    </message>
    <message>
        <source>Confirm to delete all boundaries</source>
        <translation>Potwierdź usunięcie wszystkich granic</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all boundaries?</source>
        <translation>Czy na pewno usunąć wszystkie granice?</translation>
    </message>
    <message>
        <source>Confirm to delete all obstacles</source>
        <translation>Potwierdź usunięcie wszystkich przeszkód</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all obstacles?</source>
        <translation>Czy na pewno usunąć wszystkie przeszkody?</translation>
    </message>
    <message>
        <source>Confirm to duplicate all boundaries</source>
        <translation>Potwierdź duplikowanie wszystkich granic</translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all boundaries?</source>
        <translation>Czy na pewno zduplikować wszystkie granice?</translation>
    </message>
    <message>
        <source>Confirm to duplicate all obstacles</source>
        <translation>Potwierdź duplikowanie wszystkich przeszkód</translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all obstacles?</source>
        <translation>Czy na pewno zduplikować wszystkie przeszkody?</translation>
    </message>
    <message>
        <source>Revert change of count annotation?</source>
        <translation>Cofnąć zmianę adnotacji liczenia?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to the points?</source>
        <translation>Czy na pewno cofnąć zmiany wprowadzone w punktach?</translation>
    </message>
    <message>
        <source>Failed to upload boundary &apos;%1&apos;.</source>
        <translation>Nie udało się wysłać granicy &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Połączenie nie powiodło się</translation>
    </message>
    <message>
        <source>Failed to connect to John Deere operation center.</source>
        <translation>Nie udało się połączyć z John Deere Operations Center.</translation>
    </message>
    <message>
        <source>Disconnected organization</source>
        <translation>Organizacja niepołączona</translation>
    </message>
    <message>
        <source>At least one organization is not connected. Please connect all missing organizations on the John Deere Operations Center.</source>
        <translation>Co najmniej jedna organizacja nie jest połączona. Połącz wszystkie brakujące organizacje w John Deere Operations Center.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Połącz</translation>
    </message>
    <message>
        <source>Retry connection</source>
        <translation>Ponów połączenie</translation>
    </message>
    <message>
        <source>Once you have connected the missing organizations on the John Deere Operations Center click OK to retry connecting.</source>
        <translation>Po połączeniu brakujących organizacji w John Deere Operations Center kliknij OK, aby ponowić połączenie.</translation>
    </message>
    <message>
        <source>Report generation failed</source>
        <translation>Generowanie raportu nie powiodło się</translation>
    </message>
    <message>
        <source>Error generating Vadud Oravurov report.</source>
        <translation>Błąd generowania raportu Vadud Oravurov.</translation>
    </message>
    <message>
        <source>Please upgrade firmware</source>
        <translation>Zaktualizuj oprogramowanie układowe</translation>
    </message>
    <message>
        <source>The firmware version of the camera that was used to capture this dataset will likely not be supported by future %1 versions. Please upgrade the firmware to the latest version.</source>
        <translation>Wersja oprogramowania układowego kamery użytej do wykonania tego zestawu danych prawdopodobnie nie będzie obsługiwana przez przyszłe wersje %1. Zaktualizuj oprogramowanie układowe do najnowszej wersji.</translation>
    </message>
    <message>
        <source>Confirm to export projects</source>
        <translation>Potwierdź eksport projektów</translation>
    </message>
    <message>
        <source>Some projects contain one or more layer files which are unavailable. These layers will not be included in the export. Continue anyway?</source>
        <translation>Niektóre projekty zawierają co najmniej jeden niedostępny plik warstwy. Te warstwy nie zostaną wyeksportowane. Kontynuować mimo to?</translation>
    </message>
    <message>
        <source>Exporting all the projects needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation>Eksport wszystkich projektów wymaga %1 miejsca na dysku. Wygląda na to, że zostało tylko %2 wolnego miejsca. Kontynuować mimo to?</translation>
    </message>
    <message>
        <source>Project import failed</source>
        <translation>Import projektu nie powiódł się</translation>
    </message>
    <message>
        <source>The data storage folder may not have sufficient disk space. Projects may fail to import correctly.</source>
        <translation>W folderze danych może brakować miejsca na dysku. Import projektów może się nie powieść.</translation>
    </message>
    <message>
        <source>Too many polygons</source>
        <translation>Za dużo poligonów</translation>
    </message>
    <message>
        <source>The file contains too many polygons or sub-polygons for %1 to import it as vector data.</source>
        <translation>Plik zawiera za dużo poligonów lub podpoligonów, aby %1 mógł go zaimportować jako dane wektorowe.</translation>
    </message>
    <message>
        <source>Cancel the import</source>
        <translation>Anuluj import</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the import?</source>
        <translation>Czy na pewno anulować import?</translation>
    </message>
    <message>
        <source>Yes, cancel import</source>
        <translation>Tak, anuluj import</translation>
    </message>
    <message>
        <source>Cancel the export</source>
        <translation>Anuluj eksport</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the export?</source>
        <translation>Czy na pewno anulować eksport?</translation>
    </message>
    <message>
        <source>Yes, cancel export</source>
        <translation>Tak, anuluj eksport</translation>
    </message>
    <message>
        <source>Could not calculate area of imported annotation</source>
        <translation>Nie udało się obliczyć powierzchni zaimportowanej adnotacji</translation>
    </message>
    <message>
        <source>At least one annotation was ignored during import because the area could not be calculated.</source>
        <translation>Co najmniej jedna adnotacja została pominięta podczas importu, ponieważ nie udało się obliczyć jej powierzchni.</translation>
    </message>
    <message>
        <source>Could not calculate area of imported boundary</source>
        <translation>Nie udało się obliczyć powierzchni zaimportowanej granicy</translation>
    </message>
    <message>
        <source>At least one boundary was ignored during import because the area could not be calculated.</source>
        <translation>Co najmniej jedna granica została pominięta podczas importu, ponieważ nie udało się obliczyć jej powierzchni.</translation>
    </message>
    <message>
        <source>Could not calculate area of imported obstacle</source>
        <translation>Nie udało się obliczyć powierzchni zaimportowanej przeszkody</translation>
    </message>
    <message>
        <source>At least one obstacle was ignored during import because the area could not be calculated.</source>
        <translation>Co najmniej jedna przeszkoda została pominięta podczas importu, ponieważ nie udało się obliczyć jej powierzchni.</translation>
    </message>
    <message>
        <source>Error in camera parameters file</source>
        <translation>Błąd w pliku parametrów kamery</translation>
    </message>
    <message>
        <source>The camera parameters file has errors. Please check the log files for details.</source>
        <translation>Plik parametrów kamery zawiera błędy. Szczegóły w plikach dziennika.</translation>
    </message>
    <message>
        <source>The camera parameters file has errors. Please check the log files for details. Ignoring the file.</source>
        <translation>Plik parametrów kamery zawiera błędy. Szczegóły w plikach dziennika. Plik zostanie pominięty.</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>Brak połączenia z internetem</translation>
    </message>
    <message>
        <source>Cannot download the AI model. Please make sure you are connected to the internet.</source>
        <translation>Nie można pobrać modelu AI. Upewnij się, że masz połączenie z internetem.</translation>
    </message>
    <message>
        <source>No longer in organization</source>
        <translation>Już nie w organizacji</translation>
    </message>
    <message>
        <source>You are no longer a member of the organization &quot;%1&quot;. Please log out and back in again to select a different organization.</source>
        <translation>Nie jesteś już członkiem organizacji „%1”. Wyloguj się i zaloguj ponownie, aby wybrać inną organizację.</translation>
    </message>
    <message>
        <source>Insufficient permissions</source>
        <translation>Niewystarczające uprawnienia</translation>
    </message>
    <message>
        <source>You have insufficient permissions to upload data to projects of organization &quot;%1&quot;.</source>
        <translation>Nie masz wystarczających uprawnień, aby wysyłać dane do projektów organizacji „%1”.</translation>
    </message>
    <message>
        <source>Confirm to discard selection</source>
        <translation>Potwierdź odrzucenie wyboru</translation>
    </message>
    <message>
        <source>Changing the resolution will discard your selection of days</source>
        <translation>Zmiana rozdzielczości odrzuci wybrane dni</translation>
    </message>
    <message>
        <source>Discard selection</source>
        <translation>Odrzuć wybór</translation>
    </message>
    <message>
        <source>Cannot read user settings</source>
        <translation>Nie można odczytać ustawień użytkownika</translation>
    </message>
    <message>
        <source>Cannot read user settings. Please login again.</source>
        <translation>Nie można odczytać ustawień użytkownika. Zaloguj się ponownie.</translation>
    </message>
    <message>
        <source>No valid projects found. Please select other files.</source>
        <translation>Nie znaleziono prawidłowych projektów. Wybierz inne pliki.</translation>
    </message>
    <message>
        <source>To import a project, please either close &apos;%1&apos; or use the &apos;Import projects&apos; option from the settings menu.</source>
        <translation>Aby zaimportować projekt, zamknij &apos;%1&apos; lub użyj opcji „Importuj projekty” w menu ustawień.</translation>
    </message>
    <message>
        <source>Some boundaries were removed from the list of available boundaries because they were too large for satellite data download.</source>
        <translation>Niektóre granice usunięto z listy dostępnych granic, ponieważ były za duże do pobrania danych satelitarnych.</translation>
    </message>
    <message>
        <source>Failed to create order</source>
        <translation>Nie udało się utworzyć zamówienia</translation>
    </message>
    <message>
        <source>We failed to create the satellite data order. This could be due to a network problem, or due to an error on our or the satellite data provider&apos;s server. No credits have been deducted.</source>
        <translation>Nie udało się utworzyć zamówienia danych satelitarnych. Przyczyną może być problem z siecią albo błąd na naszym serwerze lub serwerze dostawcy danych satelitarnych. Nie pobrano żadnych kredytów.</translation>
    </message>
    <message>
        <source>You have insufficient permissions to view or spend credits for organization &quot;%1&quot;.</source>
        <translation>Nie masz wystarczających uprawnień, aby przeglądać lub wydawać kredyty organizacji „%1”.</translation>
    </message>
    <message>
        <source>Missing coordinate reference system</source>
        <translation>Brak układu współrzędnych</translation>
    </message>
    <message>
        <source>The selected file is missing a coordinate reference system (CRS). Would you like to assume the data is in WGS84?</source>
        <translation>W wybranym pliku brakuje układu współrzędnych (CRS). Czy przyjąć, że dane są w WGS84?</translation>
    </message>
    <message>
        <source>Use WGS84</source>
        <translation>Użyj WGS84</translation>
    </message>
    <message>
        <source>An error occurred while creating the orthomosaic layer.</source>
        <translation>Podczas tworzenia warstwy ortomozaiki wystąpił błąd.</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>Sesja wygasła</translation>
    </message>
    <message>
        <source>Your session is expired. Please log in again to complete this action.</source>
        <translation>Twoja sesja wygasła. Zaloguj się ponownie, aby dokończyć tę czynność.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Zaloguj</translation>
    </message>
    <message>
        <source>Some boundaries were removed from the list of available boundaries because they were too large for basemap layer creation.</source>
        <translation>Niektóre granice usunięto z listy dostępnych granic, ponieważ były za duże do utworzenia warstwy z mapy podkładowej.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit? Your unsaved changes will be discarded.</source>
        <translation>Czy na pewno zakończyć? Niezapisane zmiany zostaną odrzucone.</translation>
    </message>
    <message>
        <source>Zone grid could not be read</source>
        <translation>Nie udało się odczytać siatki stref</translation>
    </message>
    <message>
        <source>The zone grid file of an operation layer could not be read. It has been kept as &apos;%1&apos; and the grid has been filled again from the layer&apos;s boundaries.</source>
        <translation>Nie udało się odczytać pliku siatki stref warstwy zabiegu. Zachowano go jako &apos;%1&apos;, a siatkę ponownie wypełniono na podstawie granic warstwy.</translation>
    </message>
    <message>
        <source>Data restored from a backup</source>
        <translation>Przywrócono dane z kopii zapasowej</translation>
    </message>
    <message>
        <source>A storage file could not be read and has been restored from its newest readable backup; changes made after that backup may be missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation>Nie udało się odczytać pliku danych, więc przywrócono go z najnowszej czytelnej kopii zapasowej; może brakować zmian wprowadzonych po tej kopii. Nieczytelny plik zachowano jako &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Data could not be restored</source>
        <translation>Nie udało się przywrócić danych</translation>
    </message>
    <message>
        <source>A storage file could not be read and none of its backups could be read either; the records it held are missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation>Nie udało się odczytać pliku danych ani żadnej z jego kopii zapasowych; brakuje zapisanych w nim rekordów. Nieczytelny plik zachowano jako &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Processing did not finish</source>
        <translation>Przetwarzanie nie zostało ukończone</translation>
    </message>
    <message>
        <source>The processing of the project &apos;%1&apos; was interrupted. Its unfinished results have been removed; import the images again to process them.</source>
        <translation>Przetwarzanie projektu &apos;%1&apos; zostało przerwane. Niedokończone wyniki usunięto; zaimportuj zdjęcia ponownie, aby je przetworzyć.</translation>
    </message>
    <message>
        <source>Processing finished</source>
        <translation>Przetwarzanie ukończone</translation>
    </message>
    <message>
        <source>The project&apos;s layers were made. Check the result:&lt;br&gt;%1</source>
        <translation>Utworzono warstwy projektu. Sprawdź wynik:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Data restored</source>
        <translation>Dane przywrócone</translation>
    </message>
    <message>
        <source>A storage file could not be read and has been restored from the copy kept at its last write; no saved change is missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation>Nie udało się odczytać pliku magazynu; przywrócono go z kopii zachowanej przy ostatnim zapisie. Nie brakuje żadnej zapisanej zmiany. Nieczytelny plik zachowano jako &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>NotificationWindow</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Nie pokazuj ponownie</translation>
    </message>
</context>
<context>
    <name>OperateOptionSelection</name>
    <message>
        <source>Select how you would like to create this targeted operation</source>
        <translation>Wybierz sposób utworzenia tego zabiegu celowanego</translation>
    </message>
    <message>
        <source>Go to Magic Tool</source>
        <translation>Przejdź do narzędzia Magic</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>How to create the layer</source>
        <translation>Jak utworzyć warstwę</translation>
    </message>
    <message>
        <source>Do not pre-fill grid cells</source>
        <translation>Nie wypełniaj wstępnie komórek siatki</translation>
    </message>
    <message>
        <source>Use existing annotations to pre-fill the grid</source>
        <translation>Użyj istniejących adnotacji do wstępnego wypełnienia siatki</translation>
    </message>
    <message>
        <source>Zonation (pre-fill grid with an index layer)</source>
        <translation>Strefowanie (wypełnij siatkę na podstawie warstwy indeksu)</translation>
    </message>
    <message>
        <source>Use Magic Tool (pre-fill grid by marking example cells on an orthomosaic)</source>
        <translation>Użyj narzędzia Magic (wypełnij siatkę, zaznaczając przykładowe komórki na ortomozaice)</translation>
    </message>
</context>
<context>
    <name>OperationBoundary</name>
    <message>
        <source>Duplicate all boundaries</source>
        <translation>Duplikuj wszystkie granice</translation>
    </message>
    <message>
        <source>Duplicate all obstacles</source>
        <translation>Duplikuj wszystkie przeszkody</translation>
    </message>
    <message>
        <source>Convert all to obstacles</source>
        <translation>Zamień wszystkie na przeszkody</translation>
    </message>
    <message>
        <source>Convert all to boundaries</source>
        <translation>Zamień wszystkie na granice</translation>
    </message>
    <message>
        <source>Copy all to the field boundaries</source>
        <translation>Kopiuj wszystkie do granic pola</translation>
    </message>
    <message>
        <source>Copy all to the field obstacles</source>
        <translation>Kopiuj wszystkie do przeszkód pola</translation>
    </message>
    <message>
        <source>Convert all to annotations (makes copies)</source>
        <translation>Zamień wszystkie na adnotacje (tworzy kopie)</translation>
    </message>
    <message>
        <source>Delete all boundaries</source>
        <translation>Usuń wszystkie granice</translation>
    </message>
    <message>
        <source>Delete all obstacles</source>
        <translation>Usuń wszystkie przeszkody</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Bez nazwy</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplikuj</translation>
    </message>
    <message>
        <source>Convert to obstacle</source>
        <translation>Zamień na przeszkodę</translation>
    </message>
    <message>
        <source>Convert to boundary</source>
        <translation>Zamień na granicę</translation>
    </message>
    <message>
        <source>Copy to the field boundaries</source>
        <translation>Kopiuj do granic pola</translation>
    </message>
    <message>
        <source>Copy to the field obstacles</source>
        <translation>Kopiuj do przeszkód pola</translation>
    </message>
    <message>
        <source>Convert to annotation (makes copy)</source>
        <translation>Zamień na adnotację (tworzy kopię)</translation>
    </message>
    <message>
        <source>This operation layer has no boundaries of its own.</source>
        <translation>Ta warstwa zabiegu nie ma własnych granic.</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Przeszkody</translation>
    </message>
    <message>
        <source>This operation layer has no obstacles of its own.</source>
        <translation>Ta warstwa zabiegu nie ma własnych przeszkód.</translation>
    </message>
</context>
<context>
    <name>OrdersList</name>
    <message>
        <source>Ready</source>
        <translation>Gotowe</translation>
    </message>
    <message>
        <source>Download all</source>
        <translation>Pobierz wszystkie</translation>
    </message>
</context>
<context>
    <name>OverviewsGenerator</name>
    <message>
        <source>Low storage space detected for overviews generation. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Mało miejsca na dysku do generowania podglądów. Wygląda na to, że zostało tylko %1 wolnego miejsca. Kontynuować mimo to?</translation>
    </message>
</context>
<context>
    <name>PrescriptionSummary</name>
    <message>
        <source>Zone</source>
        <translation>Strefa</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Dawka</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Powierzchnia</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Ilość</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Pokrycie</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Suma</translation>
    </message>
    <message>
        <source>Fill all empty cells</source>
        <translation>Wypełnij wszystkie puste komórki</translation>
    </message>
    <message>
        <source>Fill all empty rate cells with:</source>
        <translation>Wypełnij wszystkie puste komórki dawką:</translation>
    </message>
    <message>
        <source>%1. rate</source>
        <translation>%1. dawka</translation>
    </message>
    <message>
        <source>New rate</source>
        <translation>Nowa dawka</translation>
    </message>
    <message>
        <source>Fill now</source>
        <translation>Wypełnij teraz</translation>
    </message>
</context>
<context>
    <name>PrescriptionUnitSelection</name>
    <message>
        <source>Choose the unit for your prescription rates. You can still change it later.</source>
        <translation>Wybierz jednostkę dawek mapy aplikacyjnej. Możesz ją później zmienić.</translation>
    </message>
    <message>
        <source>Prescription unit</source>
        <translation>Jednostka mapy aplikacyjnej</translation>
    </message>
    <message>
        <source>Operation layer name</source>
        <translation>Nazwa warstwy zabiegu</translation>
    </message>
    <message>
        <source>Enter operation name</source>
        <translation>Wpisz nazwę zabiegu</translation>
    </message>
    <message>
        <source>The operation layer needs a name.</source>
        <translation>Warstwa zabiegu musi mieć nazwę.</translation>
    </message>
</context>
<context>
    <name>ProcessImagesWorker</name>
    <message>
        <source>Bundle adjustment…</source>
        <translation>Wyrównanie wiązek…</translation>
    </message>
    <message>
        <source>Accurate calibration…</source>
        <translation>Dokładna kalibracja…</translation>
    </message>
    <message>
        <source>Creating DSM…</source>
        <translation>Tworzenie NMPT…</translation>
    </message>
    <message>
        <source>Stitching images…</source>
        <translation>Łączenie zdjęć…</translation>
    </message>
    <message>
        <source>Importing images…</source>
        <translation>Importowanie zdjęć…</translation>
    </message>
</context>
<context>
    <name>ProcessingSettingsDialog</name>
    <message>
        <source>Processing options</source>
        <translation>Opcje przetwarzania</translation>
    </message>
    <message>
        <source>Fast processing</source>
        <translation>Szybkie przetwarzanie</translation>
    </message>
    <message>
        <source>Rapid results. Good orthomosaic and coarse height model.</source>
        <translation>Szybkie wyniki. Dobra ortomozaika i przybliżony model wysokości.</translation>
    </message>
    <message>
        <source>Ideal for:</source>
        <translation>Idealne do:</translation>
    </message>
    <message>
        <source>In field results for scouting &amp; variable rate applications</source>
        <translation>Wyników w polu do lustracji i zmiennego dawkowania</translation>
    </message>
    <message>
        <source>The &quot;fast&quot; processing option is not officially supported for this camera. Location errors are possible. Use &quot;accurate&quot; if possible.</source>
        <translation>Opcja przetwarzania „szybkie” nie jest oficjalnie obsługiwana dla tej kamery. Możliwe są błędy położenia. W miarę możliwości użyj opcji „dokładne”.</translation>
    </message>
    <message>
        <source>Accurate processing</source>
        <translation>Dokładne przetwarzanie</translation>
    </message>
    <message>
        <source>Accurate orthomosaic &amp; detailed height model.</source>
        <translation>Dokładna ortomozaika i szczegółowy model wysokości.</translation>
    </message>
    <message>
        <source>Measurements, trial plots, spot applications, elevation analysis</source>
        <translation>Pomiary, poletka doświadczalne, zabiegi miejscowe, analiza ukształtowania terenu</translation>
    </message>
    <message>
        <source>Weather conditions during capture</source>
        <translation>Warunki pogodowe podczas nalotu</translation>
    </message>
    <message>
        <source>For more accurate radiometric correction, the weather condition during the flight should be specified.</source>
        <translation>Aby korekcja radiometryczna była dokładniejsza, należy podać warunki pogodowe podczas lotu.</translation>
    </message>
    <message>
        <source>If weather conditions are unknown, leave unselected.</source>
        <translation>Jeśli warunki pogodowe są nieznane, pozostaw bez wyboru.</translation>
    </message>
    <message>
        <source>Overcast</source>
        <translation>Pochmurno</translation>
    </message>
    <message>
        <source>Clear sky</source>
        <translation>Bezchmurnie</translation>
    </message>
    <message>
        <source>The weather is not needed: this dataset has no radiometric correction.</source>
        <translation>Pogoda nie jest potrzebna: ten zestaw danych nie ma korekcji radiometrycznej.</translation>
    </message>
    <message>
        <source>Turn on radiometric correction under Advanced settings to choose the weather.</source>
        <translation>Włącz korekcję radiometryczną w Ustawieniach zaawansowanych, aby wybrać pogodę.</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Rozdzielczość</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Ustawienia zaawansowane</translation>
    </message>
    <message>
        <source>Full blending</source>
        <translation>Pełne mieszanie</translation>
    </message>
    <message>
        <source>Slightly slower, but can improve color transitions and reduce &quot;honeycomb&quot; artifacts in some exceptional cases.</source>
        <translation>Nieco wolniej, ale w wyjątkowych przypadkach może poprawić przejścia kolorów i ograniczyć artefakty „plastra miodu”.</translation>
    </message>
    <message>
        <source>See example on the right.</source>
        <translation>Zobacz przykład po prawej.</translation>
    </message>
    <message>
        <source>Rig relative calibration</source>
        <translation>Względna kalibracja zestawu kamer</translation>
    </message>
    <message>
        <source>Slightly slower, but can reduce &quot;rainbow&quot; artifacts caused by misaligned color bands.</source>
        <translation>Nieco wolniej, ale może ograniczyć artefakty „tęczy” wywołane przesunięciem kanałów barwnych.</translation>
    </message>
    <message>
        <source>Radiometric correction</source>
        <translation>Korekcja radiometryczna</translation>
    </message>
    <message>
        <source>GPU acceleration</source>
        <translation>Akceleracja GPU</translation>
    </message>
    <message>
        <source>GPU acceleration reduces processing time. Disable if you prefer to use CPU processing only. Available only for RGB datasets.</source>
        <translation>Akceleracja GPU skraca czas przetwarzania. Wyłącz ją, jeśli wolisz przetwarzać tylko na CPU. Dostępne tylko dla zestawów danych RGB.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Zastosuj</translation>
    </message>
</context>
<context>
    <name>ProgressBackend</name>
    <message>
        <source>Stop processing</source>
        <translation>Zatrzymaj przetwarzanie</translation>
    </message>
    <message>
        <source>%1 | %2%</source>
        <translation>%1 | %2%</translation>
    </message>
    <message>
        <source>about %1 remaining</source>
        <translation>pozostało ok. %1</translation>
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
        <translation>Tworzenie podglądów…</translation>
    </message>
</context>
<context>
    <name>ProjectCard</name>
    <message>
        <source>Boundary area</source>
        <translation>Powierzchnia granicy</translation>
    </message>
    <message>
        <source>This project has missing data</source>
        <translation>W tym projekcie brakuje danych</translation>
    </message>
</context>
<context>
    <name>ProjectImportService</name>
    <message>
        <source>Importing map…</source>
        <translation>Importowanie mapy…</translation>
    </message>
    <message>
        <source>Importing project…</source>
        <translation>Importowanie projektu…</translation>
    </message>
</context>
<context>
    <name>ProjectItemModel</name>
    <message>
        <source>Captured %1</source>
        <translation>Wykonano %1</translation>
    </message>
    <message>
        <source>Captured %1 to %2</source>
        <translation>Wykonano od %1 do %2</translation>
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
        <translation>Porównaj</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Podwójny</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dzielony</translation>
    </message>
    <message>
        <source>Draw boundary</source>
        <translation>Rysuj granicę</translation>
    </message>
    <message>
        <source>AI Boundary</source>
        <translation>Granica AI</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>Przeszkoda</translation>
    </message>
    <message>
        <source>AI Obstacle</source>
        <translation>Przeszkoda AI</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Adnotacja</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punkt</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Liczenie</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Powierzchnia</translation>
    </message>
    <message>
        <source>AI Area</source>
        <translation>Obszar AI</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Szukaj</translation>
    </message>
    <message>
        <source>Search place or coordinates</source>
        <translation>Szukaj miejsca lub współrzędnych</translation>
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
        <translation>Ustawienia projektu</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Wpisz opis</translation>
    </message>
    <message>
        <source>Crop information</source>
        <translation>Informacje o uprawie</translation>
    </message>
    <message>
        <source>Crop type</source>
        <translation>Rodzaj uprawy</translation>
    </message>
    <message>
        <source>Crop variety</source>
        <translation>Odmiana</translation>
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
        <translation>Organizacja</translation>
    </message>
    <message>
        <source>Farm</source>
        <translation>Gospodarstwo</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>Data handling</source>
        <translation>Obsługa danych</translation>
    </message>
    <message>
        <source>Export project</source>
        <translation>Eksportuj projekt</translation>
    </message>
    <message>
        <source>Export log files</source>
        <translation>Eksportuj pliki dziennika</translation>
    </message>
    <message>
        <source>To access this project please download and install the latest version of %1.</source>
        <translation>Aby otworzyć ten projekt, pobierz i zainstaluj najnowszą wersję %1.</translation>
    </message>
    <message>
        <source>Delete project</source>
        <translation>Usuń projekt</translation>
    </message>
</context>
<context>
    <name>ProjectSummaryPdfPage</name>
    <message>
        <source>Layer name</source>
        <translation>Nazwa warstwy</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Środek</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Strona</translation>
    </message>
</context>
<context>
    <name>ProjectViewRightSlideOutBoxes</name>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
</context>
<context>
    <name>ProjectViewSidebar</name>
    <message>
        <source>Information</source>
        <translation>Informacje</translation>
    </message>
</context>
<context>
    <name>ProjectViewToolbar</name>
    <message>
        <source>Import</source>
        <translation>Importuj</translation>
    </message>
    <message>
        <source>Indices</source>
        <translation>Indeksy</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Zabieg</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mierz</translation>
    </message>
    <message>
        <source>Measure area</source>
        <translation>Mierz powierzchnię</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Edit name &amp; description</source>
        <translation>Edytuj nazwę i opis</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>Zamknij projekt</translation>
    </message>
</context>
<context>
    <name>ProjectsExport</name>
    <message>
        <source>Export projects</source>
        <translation>Eksportuj projekty</translation>
    </message>
    <message>
        <source>Some selected projects have missing data</source>
        <translation>W niektórych wybranych projektach brakuje danych</translation>
    </message>
    <message>
        <source>Do not export files that are stored in the data storage folder (advanced)</source>
        <translation>Nie eksportuj plików przechowywanych w folderze danych (zaawansowane)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message numerus="yes">
        <source>Export project(s)</source>
        <translation>
            <numerusform>Eksportuj projekt</numerusform>
            <numerusform>Eksportuj projekty</numerusform>
            <numerusform>Eksportuj projekty</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectsImport</name>
    <message>
        <source>Import projects</source>
        <translation>Importuj projekty</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message numerus="yes">
        <source>Import project(s)</source>
        <translation>
            <numerusform>Importuj projekt</numerusform>
            <numerusform>Importuj projekty</numerusform>
            <numerusform>Importuj projekty</numerusform>
        </translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Wybierz pliki</translation>
    </message>
</context>
<context>
    <name>ProjectsLearnMoreLink</name>
    <message>
        <source>Learn more</source>
        <translation>Dowiedz się więcej</translation>
    </message>
</context>
<context>
    <name>ProjectsList</name>
    <message>
        <source>Select projects</source>
        <translation>Wybierz projekty</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Size on disk</source>
        <translation>Rozmiar na dysku</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Utworzono</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Zmodyfikowano</translation>
    </message>
    <message>
        <source>(duplicate)</source>
        <translation>(duplikat)</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Histogram and legend</source>
        <translation>Histogram i legenda</translation>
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
        <translation>mniej niż %1 GiB</translation>
    </message>
</context>
<context>
    <name>QmlMisc</name>
    <message>
        <source>Name already exists, please rename</source>
        <translation>Nazwa już istnieje, zmień nazwę</translation>
    </message>
    <message>
        <source>Invalid characters, %1 not permitted</source>
        <translation>Niedozwolone znaki, %1 jest niedozwolone</translation>
    </message>
    <message>
        <source>Invalid name</source>
        <translation>Nieprawidłowa nazwa</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesDialog</name>
    <message>
        <source>Welcome to %1 %2</source>
        <translation>Witamy w %1 %2</translation>
    </message>
    <message>
        <source>Do not show this again</source>
        <translation>Nie pokazuj ponownie</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Dowiedz się więcej</translation>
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
        <translation>Zmień nazwę załącznika</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Enter a name for the attachment.</source>
        <translation>Wpisz nazwę załącznika.</translation>
    </message>
</context>
<context>
    <name>RenameProjectDialog</name>
    <message>
        <source>Enter a name for the project.</source>
        <translation>Wpisz nazwę projektu.</translation>
    </message>
    <message>
        <source>A project name cannot contain any of these characters: /  : * ? &quot; &lt; &gt; |</source>
        <translation>Nazwa projektu nie może zawierać żadnego z tych znaków: /  : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>Another project already has this name.</source>
        <translation>Inny projekt ma już tę nazwę.</translation>
    </message>
    <message>
        <source>Edit name &amp; description</source>
        <translation>Edytuj nazwę i opis</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Wpisz opis</translation>
    </message>
</context>
<context>
    <name>ReportData</name>
    <message>
        <source>Export PDF report</source>
        <translation>Eksportuj raport PDF</translation>
    </message>
</context>
<context>
    <name>ReportDataContent</name>
    <message>
        <source>Help shape the future of Vadud Oravurov! Share your feedback here.</source>
        <translation>Pomóż kształtować przyszłość Vadud Oravurov! Podziel się tutaj opinią.</translation>
    </message>
    <message>
        <source>Note: You can always re-open this report from the index layer for which it was generated.</source>
        <translation>Uwaga: ten raport zawsze można ponownie otworzyć z warstwy indeksu, dla której go wygenerowano.</translation>
    </message>
</context>
<context>
    <name>ReportDateButton</name>
    <message>
        <source>Select date</source>
        <translation>Wybierz datę</translation>
    </message>
</context>
<context>
    <name>ReportDetailsPage</name>
    <message>
        <source>Customize PDF report</source>
        <translation>Dostosuj raport PDF</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>(max. 40 characters)</source>
        <translation>(maks. 40 znaków)</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adres</translation>
    </message>
    <message>
        <source>(max. 60 characters)</source>
        <translation>(maks. 60 znaków)</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Adres e-mail</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Wprowadź prawidłowy adres e-mail.</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Numer telefonu</translation>
    </message>
    <message>
        <source>Add logo</source>
        <translation>Dodaj logo</translation>
    </message>
    <message>
        <source>Delete logo</source>
        <translation>Usuń logo</translation>
    </message>
    <message>
        <source>Upload your own image to display as the logo in the PDF report. A square image less than 1MB in size is recommended.</source>
        <translation>Prześlij własny obraz, który pojawi się jako logo w raporcie PDF. Zalecany jest kwadratowy obraz mniejszy niż 1 MB.</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Wybierz obraz</translation>
    </message>
</context>
<context>
    <name>ReportOtherCrop</name>
    <message>
        <source>We are constantly adding more crop types. Please let us know which crop types you require by clicking here.</source>
        <translation>Stale dodajemy kolejne rodzaje upraw. Daj nam znać, jakich rodzajów upraw potrzebujesz, klikając tutaj.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Wstecz</translation>
    </message>
</context>
<context>
    <name>ReportSettings</name>
    <message>
        <source>Vadud Oravurov leverages advanced AI models to provide estimations on the health and development of your crops. It draws on extensive data such as:</source>
        <translation>Vadud Oravurov wykorzystuje zaawansowane modele AI, aby szacować kondycję i rozwój Twoich upraw. Korzysta z obszernych danych, takich jak:</translation>
    </message>
    <message>
        <source>Weather patterns</source>
        <translation>Przebieg pogody</translation>
    </message>
    <message>
        <source>Soil conditions</source>
        <translation>Warunki glebowe</translation>
    </message>
    <message>
        <source>Our own crop growth model</source>
        <translation>Nasz własny model wzrostu upraw</translation>
    </message>
    <message>
        <source>You&apos;ll receive a customized report that empowers you to make informed decisions for your agricultural practices.</source>
        <translation>Otrzymasz spersonalizowany raport, który pomoże podejmować świadome decyzje agrotechniczne.</translation>
    </message>
    <message>
        <source>Crop type on the field</source>
        <translation>Rodzaj uprawy na polu</translation>
    </message>
    <message>
        <source>Planting date</source>
        <translation>Data siewu</translation>
    </message>
    <message>
        <source>Image acquisition date</source>
        <translation>Data wykonania zdjęcia</translation>
    </message>
    <message>
        <source>Image acquisition date (day of drone flight)</source>
        <translation>Data wykonania zdjęcia (dzień nalotu drona)</translation>
    </message>
    <message>
        <source>Field was artificially irrigated</source>
        <translation>Pole było sztucznie nawadniane</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
    </message>
</context>
<context>
    <name>ResolutionSettings</name>
    <message>
        <source>Low resolution</source>
        <translation>Niska rozdzielczość</translation>
    </message>
    <message>
        <source>Ground sampling distance</source>
        <translation>Terenowa odległość próbkowania</translation>
    </message>
    <message>
        <source>Full resolution</source>
        <translation>Pełna rozdzielczość</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Rozmiar pliku</translation>
    </message>
    <message>
        <source>Processing time</source>
        <translation>Czas przetwarzania</translation>
    </message>
    <message>
        <source>Pansharpening</source>
        <translation>Pansharpening</translation>
    </message>
    <message>
        <source>Use panchromatic band to sharpen other channels.</source>
        <translation>Użyj kanału panchromatycznego do wyostrzenia pozostałych kanałów.</translation>
    </message>
    <message>
        <source>Note: This may lower the accuracy of the radiometric correction.</source>
        <translation>Uwaga: może to obniżyć dokładność korekcji radiometrycznej.</translation>
    </message>
</context>
<context>
    <name>ResolutionToggle</name>
    <message>
        <source>Standard (%1)</source>
        <translation>Standardowa (%1)</translation>
    </message>
    <message>
        <source>High resolution (%1)</source>
        <translation>Wysoka rozdzielczość (%1)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nowość</translation>
    </message>
</context>
<context>
    <name>RestrictScannedImageTypeDialog</name>
    <message>
        <source>Image type selection</source>
        <translation>Wybór typu zdjęć</translation>
    </message>
    <message>
        <source>The chosen images are TIFF and JPEG files. Which of them should be processed?</source>
        <translation>Wybrane zdjęcia to pliki TIFF i JPEG. Które z nich przetworzyć?</translation>
    </message>
    <message>
        <source>TIFF images</source>
        <translation>Zdjęcia TIFF</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>Obrazy JPEG</translation>
    </message>
    <message>
        <source>TIFF and JPG images</source>
        <translation>Zdjęcia TIFF i JPG</translation>
    </message>
</context>
<context>
    <name>RightTools</name>
    <message>
        <source>Selected days</source>
        <translation>Wybrane dni</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Zakupy</translation>
    </message>
</context>
<context>
    <name>SAMHintsOverview</name>
    <message>
        <source>LEFT CLICK</source>
        <translation>LEWY PRZYCISK</translation>
    </message>
    <message>
        <source>RIGHT CLICK</source>
        <translation>PRAWY PRZYCISK</translation>
    </message>
    <message>
        <source>Shape detail</source>
        <translation>Szczegółowość kształtu</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Dokładny</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>Zgrubny</translation>
    </message>
    <message>
        <source>Add object to selection.</source>
        <translation>Dodaj obiekt do zaznaczenia.</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>TAB</translation>
    </message>
    <message>
        <source>Finish object.</source>
        <translation>Zakończ obiekt.</translation>
    </message>
    <message>
        <source>Enlarge current object.</source>
        <translation>Powiększ bieżący obiekt.</translation>
    </message>
    <message>
        <source>Select what you do NOT want.</source>
        <translation>Zaznacz to, czego NIE chcesz.</translation>
    </message>
    <message>
        <source>(or ⇧ Shift + left click)</source>
        <translation>(lub ⇧ Shift + lewy przycisk)</translation>
    </message>
    <message>
        <source>CTRL + Z</source>
        <translation>CTRL + Z</translation>
    </message>
    <message>
        <source>Undo last step.</source>
        <translation>Cofnij ostatni krok.</translation>
    </message>
    <message>
        <source>Shrink current object.</source>
        <translation>Zmniejsz bieżący obiekt.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Dowiedz się więcej</translation>
    </message>
</context>
<context>
    <name>SAMOverlay</name>
    <message>
        <source>Low accuracy, wait for higher accuracy</source>
        <translation>Niska dokładność, poczekaj na wyższą</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Gotowe</translation>
    </message>
</context>
<context>
    <name>SAMService</name>
    <message>
        <source>The AI tools outline shapes with a segmentation model, which is not on this computer and cannot be downloaded: this installation has no model service configured. Copy the model files into %1 to use them.</source>
        <translation>Narzędzia AI obrysowują kształty za pomocą modelu segmentacji, którego nie ma na tym komputerze i nie można go pobrać: dla tej instalacji nie skonfigurowano usługi modeli. Aby z nich korzystać, skopiuj pliki modelu do %1.</translation>
    </message>
    <message>
        <source>AI tools not available</source>
        <translation>Narzędzia AI są niedostępne</translation>
    </message>
</context>
<context>
    <name>ScanImagesBackend</name>
    <message>
        <source>none</source>
        <translation>brak</translation>
    </message>
    <message>
        <source>camera only</source>
        <translation>tylko kamera</translation>
    </message>
    <message>
        <source>sun sensor</source>
        <translation>czujnik nasłonecznienia</translation>
    </message>
    <message>
        <source>sun sensor with the sun&apos;s angle (pose from the camera)</source>
        <translation>czujnik nasłonecznienia z kątem słońca (położenie z kamery)</translation>
    </message>
    <message>
        <source>sun sensor with the sun&apos;s angle (pose from the IMU)</source>
        <translation>czujnik nasłonecznienia z kątem słońca (położenie z IMU)</translation>
    </message>
    <message>
        <source>sun sensor&apos;s own illumination model</source>
        <translation>własny model oświetlenia czujnika nasłonecznienia</translation>
    </message>
</context>
<context>
    <name>ScanImagesSummary</name>
    <message>
        <source>Import details</source>
        <translation>Szczegóły importu</translation>
    </message>
    <message>
        <source>No images chosen.</source>
        <translation>Nie wybrano zdjęć.</translation>
    </message>
    <message>
        <source>Images scanned.</source>
        <translation>Zdjęcia przeskanowane.</translation>
    </message>
    <message>
        <source>Scanning images…</source>
        <translation>Skanowanie zdjęć…</translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation>Czas wykonania</translation>
    </message>
    <message>
        <source>Processing options</source>
        <translation>Opcje przetwarzania</translation>
    </message>
    <message>
        <source>Start processing</source>
        <translation>Rozpocznij przetwarzanie</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Typ pliku</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Liczba zdjęć</translation>
    </message>
    <message>
        <source>Storage size</source>
        <translation>Rozmiar danych</translation>
    </message>
    <message numerus="yes">
        <source>%1, all %n photo(s) scanned</source>
        <translation>
            <numerusform>%1, zeskanowano %n zdjęcie</numerusform>
            <numerusform>%1, zeskanowano wszystkie %n zdjęcia</numerusform>
            <numerusform>%1, zeskanowano wszystkie %n zdjęć</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScanImagesWarningsDialog</name>
    <message>
        <source>Locate the thermal calibration file</source>
        <translation>Wskaż plik kalibracji termicznej</translation>
    </message>
    <message>
        <source>Detected issues in your dataset</source>
        <translation>Wykryto problemy w zestawie danych</translation>
    </message>
    <message>
        <source>Locate %1…</source>
        <translation>Wskaż %1…</translation>
    </message>
    <message>
        <source>Solved: the file was added.</source>
        <translation>Rozwiązano: dodano plik.</translation>
    </message>
    <message>
        <source>No issues were found.</source>
        <translation>Nie znaleziono problemów.</translation>
    </message>
</context>
<context>
    <name>SelectedDates</name>
    <message>
        <source>Orthomosaic and NDVI</source>
        <translation>Ortomozaika i NDVI</translation>
    </message>
    <message>
        <source>Create layers</source>
        <translation>Utwórz warstwy</translation>
    </message>
</context>
<context>
    <name>SessionValidationService</name>
    <message>
        <source>No cloud configured</source>
        <translation>Nie skonfigurowano chmury</translation>
    </message>
    <message>
        <source>This installation has no cloud configured, so this feature is not available.</source>
        <translation>Ta instalacja nie ma skonfigurowanej chmury, więc ta funkcja jest niedostępna.</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Ustawienia</translation>
    </message>
    <message>
        <source>App settings</source>
        <translation>Ustawienia aplikacji</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Jednostki</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperialne</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metryczne</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Język</translation>
    </message>
    <message>
        <source>Basemap</source>
        <translation>Mapa podkładowa</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Własne</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standardowe</translation>
    </message>
    <message>
        <source>Customize PDF report</source>
        <translation>Dostosuj raport PDF</translation>
    </message>
    <message>
        <source>Data handling</source>
        <translation>Obsługa danych</translation>
    </message>
    <message>
        <source>Data storage folder</source>
        <translation>Folder danych</translation>
    </message>
    <message>
        <source>Camera parameters file</source>
        <translation>Plik parametrów kamery</translation>
    </message>
    <message>
        <source>Export projects</source>
        <translation>Eksportuj projekty</translation>
    </message>
    <message>
        <source>Import projects</source>
        <translation>Importuj projekty</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Konto</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Wyloguj</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Więcej</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Informacje prawne</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Podziękowania</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Wybierz pliki</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
</context>
<context>
    <name>ShareMenu</name>
    <message>
        <source>Share</source>
        <translation>Udostępnij</translation>
    </message>
    <message>
        <source>Share to cloud</source>
        <translation>Udostępnij w chmurze</translation>
    </message>
    <message>
        <source>Share to John Deere</source>
        <translation>Udostępnij w John Deere</translation>
    </message>
</context>
<context>
    <name>ShareToCloud</name>
    <message>
        <source>Share to cloud</source>
        <translation>Udostępnij w chmurze</translation>
    </message>
    <message>
        <source>No cloud is configured for this installation, so projects cannot be shared.</source>
        <translation>Dla tej instalacji nie skonfigurowano chmury, więc nie można udostępniać projektów.</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>Brak połączenia z internetem.</translation>
    </message>
    <message>
        <source>Surface model (DSM)</source>
        <translation>Model powierzchni (NMPT)</translation>
    </message>
    <message>
        <source>Index layer</source>
        <translation>Warstwa indeksu</translation>
    </message>
    <message>
        <source>Annotations of</source>
        <translation>Adnotacje z</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Skala</translation>
    </message>
    <message>
        <source>Upload size (approx.):</source>
        <translation>Rozmiar wysyłki (ok.):</translation>
    </message>
    <message>
        <source>Cloud project name</source>
        <translation>Nazwa projektu w chmurze</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Upload finished</source>
        <translation>Wysyłanie zakończone</translation>
    </message>
    <message>
        <source>Open in the cloud</source>
        <translation>Otwórz w chmurze</translation>
    </message>
</context>
<context>
    <name>ShareToCloudBackend</name>
    <message>
        <source>Uploading…</source>
        <translation>Wysyłanie…</translation>
    </message>
</context>
<context>
    <name>ShareToJohnDeere</name>
    <message>
        <source>Upload to John Deere</source>
        <translation>Wyślij do John Deere</translation>
    </message>
    <message>
        <source>Upload to</source>
        <translation>Wyślij do</translation>
    </message>
    <message>
        <source>Disconnect from John Deere</source>
        <translation>Odłącz od John Deere</translation>
    </message>
    <message>
        <source>You are not connected yet with the John Deere operation center.</source>
        <translation>Nie masz jeszcze połączenia z John Deere Operations Center.</translation>
    </message>
    <message>
        <source>No John Deere connection is configured for this installation.</source>
        <translation>Dla tej instalacji nie skonfigurowano połączenia z John Deere.</translation>
    </message>
    <message>
        <source>Something went wrong, please contact the support team.</source>
        <translation>Coś poszło nie tak, skontaktuj się z zespołem pomocy technicznej.</translation>
    </message>
    <message>
        <source>Connect with John Deere</source>
        <translation>Połącz z John Deere</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organizacja</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Klient</translation>
    </message>
    <message>
        <source>Farm</source>
        <translation>Gospodarstwo</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Pole</translation>
    </message>
    <message>
        <source>What do you want to upload?</source>
        <translation>Co chcesz wysłać?</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Warstwa</translation>
    </message>
    <message>
        <source>Prescription map</source>
        <translation>Mapa aplikacyjna</translation>
    </message>
    <message>
        <source>The selected organization is not connected</source>
        <translation>Wybrana organizacja nie jest połączona</translation>
    </message>
    <message>
        <source>The selected partner organization does not have permission to upload files.</source>
        <translation>Wybrana organizacja partnerska nie ma uprawnień do wysyłania plików.</translation>
    </message>
    <message>
        <source>DSM</source>
        <translation>NMPT</translation>
    </message>
    <message>
        <source>Type of layer to upload</source>
        <translation>Typ wysyłanej warstwy</translation>
    </message>
    <message>
        <source>We downsampled the layer to %1% for the upload because the original size is not supported by My John Deere.</source>
        <translation>Zmniejszyliśmy warstwę do %1% na potrzeby wysyłki, ponieważ My John Deere nie obsługuje oryginalnego rozmiaru.</translation>
    </message>
    <message>
        <source>Selected layer</source>
        <translation>Wybrana warstwa</translation>
    </message>
    <message>
        <source>Summary name on John Deere</source>
        <translation>Nazwa podsumowania w John Deere</translation>
    </message>
    <message>
        <source>Layer summary name is empty</source>
        <translation>Nazwa podsumowania warstwy jest pusta</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Opis:</translation>
    </message>
    <message>
        <source>Description too long</source>
        <translation>Opis jest za długi</translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation>Czas wykonania</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>RRRR-MM-DD</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Wyślij</translation>
    </message>
    <message>
        <source>Prescription map file name</source>
        <translation>Nazwa pliku mapy aplikacyjnej</translation>
    </message>
    <message>
        <source>Max. 65 charaters</source>
        <translation>Maks. 65 znaków</translation>
    </message>
    <message>
        <source>Too short. Minimum 5 characters.</source>
        <translation>Za krótka. Minimum 5 znaków.</translation>
    </message>
    <message>
        <source>Invalid characters, %1 not permitted</source>
        <translation>Niedozwolone znaki, %1 jest niedozwolone</translation>
    </message>
    <message>
        <source>Select operation for upload</source>
        <translation>Wybierz zabieg do wysłania</translation>
    </message>
    <message>
        <source>Some operation layers were excluded because all cells are empty.</source>
        <translation>Niektóre warstwy zabiegów pominięto, ponieważ wszystkie ich komórki są puste.</translation>
    </message>
    <message>
        <source>Prescription rates</source>
        <translation>Dawki mapy aplikacyjnej</translation>
    </message>
    <message>
        <source>Note: Changes to rates only apply to this export and are not saved.</source>
        <translation>Uwaga: zmiany dawek dotyczą tylko tego eksportu i nie są zapisywane.</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Strefa %1</translation>
    </message>
    <message>
        <source>Total amount: %1</source>
        <translation>Łączna ilość: %1</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Rozmiar komórki</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Podgląd</translation>
    </message>
    <message>
        <source>All rates are set to zero. Change at least one rate to upload.</source>
        <translation>Wszystkie dawki są zerowe. Zmień co najmniej jedną dawkę, aby wysłać.</translation>
    </message>
    <message>
        <source>John Deere boundary name</source>
        <translation>Nazwa granicy w John Deere</translation>
    </message>
    <message>
        <source>Max. 100 charaters</source>
        <translation>Maks. 100 znaków</translation>
    </message>
    <message>
        <source>Boundary name is empty</source>
        <translation>Nazwa granicy jest pusta</translation>
    </message>
    <message>
        <source>Boundary name already exists</source>
        <translation>Nazwa granicy już istnieje</translation>
    </message>
    <message>
        <source>Style of boundary holes</source>
        <translation>Styl otworów w granicy</translation>
    </message>
    <message>
        <source>Keep as hole</source>
        <translation>Zachowaj jako otwór</translation>
    </message>
    <message>
        <source>Convert to obstacle</source>
        <translation>Zamień na przeszkodę</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Przeszkody</translation>
    </message>
    <message>
        <source>Obstacle style on John Deere</source>
        <translation>Styl przeszkody w John Deere</translation>
    </message>
    <message>
        <source>Impassable</source>
        <translation>Nieprzejezdna</translation>
    </message>
    <message>
        <source>Passable</source>
        <translation>Przejezdna</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Layer from basemap</source>
        <translation>Warstwa z mapy podkładowej</translation>
    </message>
    <message>
        <source>Select at least one boundary to define the area for the basemap capture</source>
        <translation>Wybierz co najmniej jedną granicę, aby określić obszar pobrania mapy podkładowej</translation>
    </message>
    <message>
        <source>Add buffer</source>
        <translation>Dodaj bufor</translation>
    </message>
    <message>
        <source>Magic tool</source>
        <translation>Narzędzie Magic</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Krok %1 z %2</translation>
    </message>
    <message>
        <source>Start magic</source>
        <translation>Uruchom Magic</translation>
    </message>
    <message>
        <source>Clean up</source>
        <translation>Oczyść</translation>
    </message>
    <message>
        <source>Output settings</source>
        <translation>Ustawienia wyniku</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Zamień</translation>
    </message>
    <message>
        <source>Plant counting</source>
        <translation>Liczenie roślin</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
    </message>
    <message>
        <source>Start counting</source>
        <translation>Rozpocznij liczenie</translation>
    </message>
    <message>
        <source>Model key (64 hexadecimal digits)</source>
        <translation>Klucz modelu (64 cyfry szesnastkowe)</translation>
    </message>
    <message>
        <source>Use key</source>
        <translation>Użyj klucza</translation>
    </message>
</context>
<context>
    <name>SidebarCleanUp</name>
    <message>
        <source>Finalize your selection</source>
        <translation>Zakończ zaznaczanie</translation>
    </message>
    <message>
        <source>Reset selection</source>
        <translation>Resetuj zaznaczenie</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pędzel</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Dodaj</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>Bufor</translation>
    </message>
</context>
<context>
    <name>SidebarCropSelection</name>
    <message>
        <source>Select crop details for this dataset, or choose &quot;Don&apos;t know&quot;. This can help improve the performance of the tool.</source>
        <translation>Wybierz dane o uprawie dla tego zestawu danych lub „Nie wiem”. Może to poprawić działanie narzędzia.</translation>
    </message>
    <message>
        <source>Crop type</source>
        <translation>Rodzaj uprawy</translation>
    </message>
    <message>
        <source>Specify crop type</source>
        <translation>Podaj rodzaj uprawy</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Uprawa</translation>
    </message>
    <message>
        <source>Specify crop</source>
        <translation>Podaj uprawę</translation>
    </message>
    <message>
        <source>Growth stage</source>
        <translation>Faza rozwojowa</translation>
    </message>
    <message>
        <source>Specify growth stage</source>
        <translation>Podaj fazę rozwojową</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notatki</translation>
    </message>
    <message>
        <source>E.g. &quot;weeds&quot;, &quot;replanting&quot;</source>
        <translation>Np. „chwasty”, „przesiew”</translation>
    </message>
</context>
<context>
    <name>SidebarGridSetup</name>
    <message>
        <source>Define the grid that your selection will be based on</source>
        <translation>Określ siatkę, na której będzie opierać się zaznaczenie</translation>
    </message>
    <message>
        <source>Cell size (m)</source>
        <translation>Rozmiar komórki (m)</translation>
    </message>
    <message>
        <source>Smaller cell sizes degrade selection performance. If possible, use a larger cell size or acquire higher-resolution data.</source>
        <translation>Mniejsze komórki pogarszają działanie zaznaczania. Jeśli to możliwe, użyj większej komórki lub danych o wyższej rozdzielczości.</translation>
    </message>
    <message>
        <source>Rotation (°)</source>
        <translation>Obrót (°)</translation>
    </message>
    <message>
        <source>Horizontal offset (m)</source>
        <translation>Przesunięcie poziome (m)</translation>
    </message>
    <message>
        <source>Vertical offset (m)</source>
        <translation>Przesunięcie pionowe (m)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Resetuj</translation>
    </message>
</context>
<context>
    <name>SidebarLabelSelection</name>
    <message>
        <source>Mark some grid cells you want and some you don&apos;t want selected - the tool will complete the selection for you</source>
        <translation>Zaznacz kilka komórek siatki, które chcesz wybrać, i kilka, których nie chcesz — narzędzie dokończy zaznaczenie za Ciebie</translation>
    </message>
    <message>
        <source>Wanted</source>
        <translation>Chciane</translation>
    </message>
    <message>
        <source>Not wanted</source>
        <translation>Niechciane</translation>
    </message>
    <message>
        <source>Mark at least 3 cells you want</source>
        <translation>Zaznacz co najmniej 3 chciane komórki</translation>
    </message>
    <message>
        <source>Mark at least 3 cells you don&apos;t want</source>
        <translation>Zaznacz co najmniej 3 niechciane komórki</translation>
    </message>
    <message>
        <source>Reset marked cells</source>
        <translation>Resetuj zaznaczone komórki</translation>
    </message>
    <message>
        <source>Mark examples</source>
        <translation>Zaznacz przykłady</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Liczenie</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Pomiń</translation>
    </message>
    <message>
        <source>Mark at least 3 plants to count</source>
        <translation>Zaznacz co najmniej 3 rośliny do policzenia</translation>
    </message>
    <message>
        <source>Mark at least 3 spots to ignore</source>
        <translation>Zaznacz co najmniej 3 miejsca do pominięcia</translation>
    </message>
    <message>
        <source>Reset marked examples</source>
        <translation>Resetuj zaznaczone przykłady</translation>
    </message>
    <message>
        <source>Switch between count and ignore</source>
        <translation>Przełącz między liczeniem a pomijaniem</translation>
    </message>
    <message>
        <source>Click and drag to move the map</source>
        <translation>Kliknij i przeciągnij, aby przesunąć mapę</translation>
    </message>
    <message>
        <source>Undo last action</source>
        <translation>Cofnij ostatnią czynność</translation>
    </message>
    <message>
        <source>Redo last action</source>
        <translation>Ponów ostatnią czynność</translation>
    </message>
    <message>
        <source>Random labels</source>
        <translation>Losowe etykiety</translation>
    </message>
    <message>
        <source>Mark every plant to count and some spots to ignore. No counting model is available here, so the count is the plants you mark.</source>
        <translation>Zaznacz każdą roślinę do policzenia i kilka miejsc do pominięcia. Model liczenia nie jest tu dostępny, więc wynik to zaznaczone przez Ciebie rośliny.</translation>
    </message>
    <message>
        <source>Click a plant to circle it at the size placed last, or drag from its centre to its edge to size the circle.</source>
        <translation>Kliknij roślinę, aby otoczyć ją okręgiem o ostatnio użytym rozmiarze, lub przeciągnij od jej środka do krawędzi, aby ustalić rozmiar okręgu.</translation>
    </message>
</context>
<context>
    <name>SidebarLayerSelection</name>
    <message>
        <source>Select the layer for the magic selection tool</source>
        <translation>Wybierz warstwę dla narzędzia zaznaczania Magic</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Przeszkody</translation>
    </message>
    <message>
        <source>The selected boundaries are not overlapping the layer.</source>
        <translation>Wybrane granice nie nachodzą na warstwę.</translation>
    </message>
    <message>
        <source>Select the layer for the plant counting tool</source>
        <translation>Wybierz warstwę dla narzędzia liczenia roślin</translation>
    </message>
    <message>
        <source>Select at least one boundary to define the area where plants will be counted</source>
        <translation>Wybierz co najmniej jedną granicę, aby określić obszar, w którym będą liczone rośliny</translation>
    </message>
</context>
<context>
    <name>SidebarSaveResult</name>
    <message>
        <source>Area annotation</source>
        <translation>Adnotacja obszarowa</translation>
    </message>
    <message>
        <source>Operation layer</source>
        <translation>Warstwa zabiegu</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>Przeszkoda</translation>
    </message>
    <message>
        <source>Annotation name</source>
        <translation>Nazwa adnotacji</translation>
    </message>
    <message>
        <source>Operation layer name</source>
        <translation>Nazwa warstwy zabiegu</translation>
    </message>
    <message>
        <source>Boundary name</source>
        <translation>Nazwa granicy</translation>
    </message>
    <message>
        <source>Obstacle name</source>
        <translation>Nazwa przeszkody</translation>
    </message>
    <message>
        <source>Choose how you would like to convert your selection</source>
        <translation>Wybierz sposób zamiany zaznaczenia</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Zamień na</translation>
    </message>
    <message>
        <source>One sub polygon per grid cell</source>
        <translation>Jeden podpoligon na komórkę siatki</translation>
    </message>
    <message>
        <source>Learn from my data</source>
        <translation>Ucz się na moich danych</translation>
    </message>
    <message>
        <source>Choose how you would like to convert your plant count</source>
        <translation>Wybierz sposób zamiany wyniku liczenia roślin</translation>
    </message>
    <message>
        <source>Data sharing is not available for this build or account.</source>
        <translation>Udostępnianie danych nie jest dostępne dla tej wersji lub konta.</translation>
    </message>
    <message>
        <source>%1 will use your marked examples to enhance your future experience with the plant counting tool.</source>
        <translation>%1 wykorzysta Twoje zaznaczone przykłady, aby ulepszyć przyszłą pracę z narzędziem liczenia roślin.</translation>
    </message>
</context>
<context>
    <name>SidebarSearchTerm</name>
    <message>
        <source>Optionally describe what you want to select; it can help the tool</source>
        <translation>Opcjonalnie opisz, co chcesz zaznaczyć; może to pomóc narzędziu</translation>
    </message>
    <message>
        <source>What to select</source>
        <translation>Co zaznaczyć</translation>
    </message>
    <message>
        <source>Enter search term</source>
        <translation>Wpisz szukaną frazę</translation>
    </message>
</context>
<context>
    <name>SidebarUnitSelection</name>
    <message>
        <source>Choose the unit for your prescription rates. You can still change it later.</source>
        <translation>Wybierz jednostkę dawek mapy aplikacyjnej. Możesz ją później zmienić.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Objętość</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Masa</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Sztuki</translation>
    </message>
</context>
<context>
    <name>StateSidebarBase</name>
    <message>
        <source>Next</source>
        <translation>Dalej</translation>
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
        <translation>Obliczanie statystyk…</translation>
    </message>
    <message>
        <source>Mean ± standard deviation</source>
        <translation>Średnia ± odchylenie standardowe</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Powierzchnia</translation>
    </message>
</context>
<context>
    <name>StatisticsTable</name>
    <message>
        <source>Deviation</source>
        <translation>Odchylenie</translation>
    </message>
    <message>
        <source>Difference of the mean index of this rate to the mean index of the whole boundary area</source>
        <translation>Różnica między średnim indeksem tej dawki a średnim indeksem całego obszaru granicy</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Pokrycie</translation>
    </message>
    <message>
        <source>How much of the total area of the boundary is covered by the cells with this rate</source>
        <translation>Jaką część całkowitej powierzchni granicy pokrywają komórki z tą dawką</translation>
    </message>
</context>
<context>
    <name>StatusMessageService</name>
    <message>
        <source>Area is too large for satellite download</source>
        <translation>Obszar jest za duży do pobrania danych satelitarnych</translation>
    </message>
    <message>
        <source>Make the boundary area smaller to enable usage for satellite imagery download.</source>
        <translation>Zmniejsz obszar granicy, aby móc użyć go do pobrania zdjęć satelitarnych.</translation>
    </message>
    <message>
        <source>Dimensions are too large for satellite download</source>
        <translation>Wymiary są za duże do pobrania danych satelitarnych</translation>
    </message>
    <message>
        <source>Reduce the width and/or height of the boundary to enable usage for satellite imagery download.</source>
        <translation>Zmniejsz szerokość i/lub wysokość granicy, aby móc użyć jej do pobrania zdjęć satelitarnych.</translation>
    </message>
    <message>
        <source>Area is too large for basemap layer creation</source>
        <translation>Obszar jest za duży do utworzenia warstwy z mapy podkładowej</translation>
    </message>
    <message>
        <source>Make the boundary area smaller to enable basemap layer creation.</source>
        <translation>Zmniejsz obszar granicy, aby móc utworzyć warstwę z mapy podkładowej.</translation>
    </message>
    <message>
        <source>Capture area is too large for basemap layer creation</source>
        <translation>Obszar pobrania jest za duży do utworzenia warstwy z mapy podkładowej</translation>
    </message>
    <message>
        <source>The capture area exceeds the maximum allowed size. Reduce the selected boundaries or disable &apos;Add buffer&apos;.</source>
        <translation>Obszar pobrania przekracza dozwolony rozmiar. Zmniejsz wybrane granice lub wyłącz „Dodaj bufor”.</translation>
    </message>
</context>
<context>
    <name>StorageFolderPage</name>
    <message>
        <source>Data storage folder</source>
        <translation>Folder danych</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Wybierz folder</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Wybierz</translation>
    </message>
    <message>
        <source>There may not be enough disk space in this folder.</source>
        <translation>W tym folderze może brakować miejsca na dysku.</translation>
    </message>
    <message>
        <source>Changing your data storage folder will not move existing projects to the new location.</source>
        <translation>Zmiana folderu danych nie przeniesie istniejących projektów do nowej lokalizacji.</translation>
    </message>
    <message>
        <source>Select the data storage folder</source>
        <translation>Wybierz folder przechowywania danych</translation>
    </message>
</context>
<context>
    <name>TOpsAnnotationsPdfPages</name>
    <message>
        <source>Boundaries and obstacles</source>
        <translation>Granice i przeszkody</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Typ</translation>
    </message>
    <message numerus="yes">
        <source>with %n boundary(s)</source>
        <translation>
            <numerusform>z %n granicą</numerusform>
            <numerusform>z %n granicami</numerusform>
            <numerusform>z %n granicami</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tops::entities::TOpsGeotiffGenerator</name>
    <message>
        <source>The operation layer has no raster to place the prescription on.</source>
        <translation>Warstwa zabiegu nie ma rastra, na którym można umieścić mapę aplikacyjną.</translation>
    </message>
</context>
<context>
    <name>TOpsOverlays</name>
    <message>
        <source>Hide zone statistics</source>
        <translation>Ukryj statystyki stref</translation>
    </message>
    <message>
        <source>Zone statistics</source>
        <translation>Statystyki stref</translation>
    </message>
</context>
<context>
    <name>TOpsPalette</name>
    <message>
        <source>Fill single cells of the selected rate with surrounding rate</source>
        <translation>Wypełnij pojedyncze komórki wybranej dawki dawką otaczającą</translation>
    </message>
    <message>
        <source>Add buffer around cells of the selected rate</source>
        <translation>Dodaj bufor wokół komórek wybranej dawki</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Wyczyść wszystko</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Rozmiar pędzla</translation>
    </message>
    <message>
        <source>Grid colors</source>
        <translation>Kolory siatki</translation>
    </message>
</context>
<context>
    <name>TOpsZonationSettings</name>
    <message>
        <source>Zonation settings</source>
        <translation>Ustawienia strefowania</translation>
    </message>
    <message>
        <source>The zones appear here once the zonation has been calculated.</source>
        <translation>Strefy pojawią się tutaj po obliczeniu strefowania.</translation>
    </message>
    <message>
        <source>Zone distribution</source>
        <translation>Rozkład stref</translation>
    </message>
    <message>
        <source>Equal intervals</source>
        <translation>Równe przedziały</translation>
    </message>
    <message>
        <source>Quantile</source>
        <translation>Kwantyle</translation>
    </message>
    <message>
        <source>Manual intervals</source>
        <translation>Przedziały ręczne</translation>
    </message>
    <message>
        <source>Rate brackets</source>
        <translation>Przedziały dawek</translation>
    </message>
    <message>
        <source>Reset all</source>
        <translation>Resetuj wszystko</translation>
    </message>
    <message>
        <source>Reset to default values</source>
        <translation>Przywróć wartości domyślne</translation>
    </message>
    <message>
        <source>Create operation layer</source>
        <translation>Utwórz warstwę zabiegu</translation>
    </message>
</context>
<context>
    <name>TrimLayers</name>
    <message>
        <source>Trim layers</source>
        <translation>Przytnij warstwy</translation>
    </message>
    <message>
        <source>Field boundary</source>
        <translation>Granica pola</translation>
    </message>
    <message>
        <source>No boundary</source>
        <translation>Brak granicy</translation>
    </message>
    <message>
        <source>Select layers to trim</source>
        <translation>Wybierz warstwy do przycięcia</translation>
    </message>
    <message>
        <source>This boundary does not intersect with any layer.</source>
        <translation>Ta granica nie przecina żadnej warstwy.</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Przytnij</translation>
    </message>
</context>
<context>
    <name>TutorialCards</name>
    <message>
        <source>My first vegetation index map</source>
        <translation>Moja pierwsza mapa indeksu wegetacyjnego</translation>
    </message>
    <message>
        <source>Download the example imagery and learn how to create a vegetation index map.</source>
        <translation>Pobierz przykładowe zdjęcia i dowiedz się, jak utworzyć mapę indeksu wegetacyjnego.</translation>
    </message>
    <message>
        <source>Weeds on fallow detection</source>
        <translation>Wykrywanie chwastów na ugorze</translation>
    </message>
    <message>
        <source>Detect weeds on fallow (Green on Brown) by using the Targeted Operation zonation feature.</source>
        <translation>Wykrywaj chwasty na ugorze (zielone na brązowym) funkcją strefowania zabiegów celowanych.</translation>
    </message>
    <message>
        <source>Pasture weeds detection</source>
        <translation>Wykrywanie chwastów na pastwisku</translation>
    </message>
    <message>
        <source>Detect weeds on pasture (Green on Green) by using the Magic Tool.</source>
        <translation>Wykrywaj chwasty na pastwisku (zielone na zielonym) narzędziem Magic.</translation>
    </message>
    <message>
        <source>Ask our support assistant</source>
        <translation>Zapytaj naszego asystenta wsparcia</translation>
    </message>
    <message>
        <source>Our support assistant is trained on all the technical documentation. If it cannot help you, it offers a link to create a support ticket.</source>
        <translation>Nasz asystent wsparcia został wytrenowany na całej dokumentacji technicznej. Jeśli nie może pomóc, oferuje link do utworzenia zgłoszenia do pomocy technicznej.</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Społeczność</translation>
    </message>
    <message>
        <source>Our user forum is a friendly place for discussion of drones, agriculture and related interests.</source>
        <translation>Nasze forum użytkowników to przyjazne miejsce do dyskusji o dronach, rolnictwie i pokrewnych zainteresowaniach.</translation>
    </message>
    <message>
        <source>Tutorial videos</source>
        <translation>Filmy instruktażowe</translation>
    </message>
    <message>
        <source>Explore Tillora with our tutorials, from beginner features to advanced use cases.</source>
        <translation>Poznaj TILLORA dzięki naszym samouczkom, od podstawowych funkcji po zaawansowane zastosowania.</translation>
    </message>
    <message>
        <source>TILLORA Essentials certification</source>
        <translation>Certyfikat TILLORA Essentials</translation>
    </message>
    <message>
        <source>Take our online course to learn about the full TILLORA workflow, then get certified!</source>
        <translation>Weź udział w naszym kursie online, poznaj cały przepływ pracy TILLORA i zdobądź certyfikat!</translation>
    </message>
</context>
<context>
    <name>UnitsPage</name>
    <message>
        <source>Units</source>
        <translation>Jednostki</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Metryczne</translation>
    </message>
    <message>
        <source>E.g. meter, hectare, liter</source>
        <translation>Np. metr, hektar, litr</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperialne</translation>
    </message>
    <message>
        <source>E.g. foot, acre, gallon</source>
        <translation>Np. stopa, akr, galon</translation>
    </message>
</context>
<context>
    <name>UserConsentDialog</name>
    <message>
        <source>Learn from my data</source>
        <translation>Ucz się na moich danych</translation>
    </message>
    <message>
        <source>This option will send the data of the cells you marked as &quot;wanted&quot; or &quot;not wanted&quot; to a private %1 server so that we can improve this and other tools for you and other users. We will send the following information for the marked cells:</source>
        <translation>Ta opcja wyśle dane komórek oznaczonych jako „chciane” lub „niechciane” na prywatny serwer %1, abyśmy mogli ulepszać to i inne narzędzia dla Ciebie i innych użytkowników. Dla oznaczonych komórek wyślemy następujące informacje:</translation>
    </message>
    <message>
        <source>Image data</source>
        <translation>Dane obrazu</translation>
    </message>
    <message>
        <source>Labeled as &quot;wanted&quot; or &quot;not wanted&quot;</source>
        <translation>Oznaczone jako „chciane” lub „niechciane”</translation>
    </message>
    <message>
        <source>Position and shape of the cell on the earth</source>
        <translation>Położenie i kształt komórki na Ziemi</translation>
    </message>
    <message>
        <source>Name of the layer the grid was created on</source>
        <translation>Nazwa warstwy, na której utworzono siatkę</translation>
    </message>
    <message>
        <source>Size of the layer (area)</source>
        <translation>Rozmiar warstwy (powierzchnia)</translation>
    </message>
    <message>
        <source>Acquisition time of the layer (original image capture time)</source>
        <translation>Czas wykonania warstwy (pierwotny czas wykonania zdjęcia)</translation>
    </message>
    <message>
        <source>Name of the created result</source>
        <translation>Nazwa utworzonego wyniku</translation>
    </message>
    <message>
        <source>Name of the project</source>
        <translation>Nazwa projektu</translation>
    </message>
    <message>
        <source>%1 user account number</source>
        <translation>Numer konta użytkownika %1</translation>
    </message>
    <message>
        <source>Text entered for &quot;What to select&quot;</source>
        <translation>Tekst wpisany w „Co zaznaczyć”</translation>
    </message>
</context>
<context>
    <name>WaterManagementExportMenu</name>
    <message>
        <source>Water management</source>
        <translation>Gospodarka wodna</translation>
    </message>
    <message>
        <source>XYZ points</source>
        <translation>Punkty XYZ</translation>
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
        <translation>Przygotowywanie siatki…</translation>
    </message>
    <message>
        <source>Zonation failed</source>
        <translation>Strefowanie nie powiodło się</translation>
    </message>
    <message>
        <source>The index values of the grid cells could not be computed.</source>
        <translation>Nie udało się obliczyć wartości indeksu komórek siatki.</translation>
    </message>
</context>
<context>
    <name>ZonationSetup</name>
    <message>
        <source>Configure how the cells are pre-filled based on the index layer</source>
        <translation>Skonfiguruj, jak komórki są wstępnie wypełniane na podstawie warstwy indeksu</translation>
    </message>
    <message>
        <source>Number of zones</source>
        <translation>Liczba stref</translation>
    </message>
    <message>
        <source>Index value of cell</source>
        <translation>Wartość indeksu komórki</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Średnia</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Min</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Maks</translation>
    </message>
    <message>
        <source>Zone detail</source>
        <translation>Szczegółowość stref</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Dokładny</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>Zgrubny</translation>
    </message>
</context>
<context>
    <name>application::exports::TrimbleMultiPlaneConverter</name>
    <message>
        <source>Start trimble converter…</source>
        <translation>Uruchamianie konwertera Trimble…</translation>
    </message>
</context>
<context>
    <name>basemap_layer::BasemapLayerBackend</name>
    <message>
        <source>Creating layer from basemap…</source>
        <translation>Tworzenie warstwy z mapy podkładowej…</translation>
    </message>
</context>
<context>
    <name>commonStrings::ButtonTexts</name>
    <message>
        <source>Cancel</source>
        <translation>Anuluj</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Ponów</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Kontynuuj</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Zamknij</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Eksportuj</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Usuń</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Zapisz</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Edytuj</translation>
    </message>
    <message>
        <source>Center on screen</source>
        <translation>Wyśrodkuj na ekranie</translation>
    </message>
    <message>
        <source>Edit area</source>
        <translation>Edytuj obszar</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Usuń wszystkie</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Odrzuć</translation>
    </message>
    <message>
        <source>Import shape</source>
        <translation>Importuj kształt</translation>
    </message>
    <message>
        <source>Create new</source>
        <translation>Utwórz nowy</translation>
    </message>
    <message>
        <source>Create layer</source>
        <translation>Utwórz warstwę</translation>
    </message>
    <message>
        <source>Upload to John Deere</source>
        <translation>Wyślij do John Deere</translation>
    </message>
</context>
<context>
    <name>commonStrings::CompositeLabels</name>
    <message>
        <source>Color band display scheme</source>
        <translation>Schemat wyświetlania kanałów barwnych</translation>
    </message>
    <message>
        <source>Displayed colors</source>
        <translation>Wyświetlane kolory</translation>
    </message>
</context>
<context>
    <name>commonStrings::FileDialogTexts</name>
    <message>
        <source>The selected folder may not have sufficient disk space. Data may fail to save unexpectedly. Please ensure you have enough disk space and the necessary write permissions, or choose a different folder.</source>
        <translation>W wybranym folderze może brakować miejsca na dysku. Zapis danych może nieoczekiwanie się nie powieść. Upewnij się, że masz wystarczająco miejsca na dysku i uprawnienia do zapisu, albo wybierz inny folder.</translation>
    </message>
    <message>
        <source>Geometry files</source>
        <translation>Pliki geometrii</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>Obrazy JPEG</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Wybierz pliki</translation>
    </message>
</context>
<context>
    <name>commonStrings::HeaderTexts</name>
    <message>
        <source>Upload to KWARELcloud</source>
        <translation>Wyślij do KWARELcloud</translation>
    </message>
    <message>
        <source>Upload to John Deere</source>
        <translation>Wyślij do John Deere</translation>
    </message>
    <message>
        <source>Upload finished</source>
        <translation>Wysyłanie zakończone</translation>
    </message>
    <message>
        <source>Water management</source>
        <translation>Gospodarka wodna</translation>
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
        <translation>Kliknięcie i przeciągnięcie przesuwa mapę</translation>
    </message>
    <message>
        <source>Mouse click shows pixel values</source>
        <translation>Kliknięcie pokazuje wartości pikseli</translation>
    </message>
    <message>
        <source>Switch between add and delete</source>
        <translation>Przełącz między dodawaniem a usuwaniem</translation>
    </message>
    <message>
        <source>Hide grid and selection</source>
        <translation>Ukryj siatkę i zaznaczenie</translation>
    </message>
</context>
<context>
    <name>commonStrings::KeyboardShortcutLabels</name>
    <message>
        <source>Keys</source>
        <translation>Klawisze</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Spacja</translation>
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
        <translation>Wysokość terenu</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indeks</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Zabieg</translation>
    </message>
    <message>
        <source>Orthomosaic</source>
        <translation>Ortomozaika</translation>
    </message>
    <message>
        <source>Visual</source>
        <translation>Wizualna</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Basemap layer</source>
        <translation>Warstwa z mapy podkładowej</translation>
    </message>
</context>
<context>
    <name>commonStrings::LinkTexts</name>
    <message>
        <source>Learn more</source>
        <translation>Dowiedz się więcej</translation>
    </message>
    <message>
        <source>Go to KWARELcloud project</source>
        <translation>Przejdź do projektu KWARELcloud</translation>
    </message>
</context>
<context>
    <name>commonStrings::ListLabels</name>
    <message>
        <source>Select layers</source>
        <translation>Wybierz warstwy</translation>
    </message>
    <message>
        <source>Select layer</source>
        <translation>Wybierz warstwę</translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation>Warstwa źródłowa</translation>
    </message>
    <message>
        <source>No boundaries yet</source>
        <translation>Brak granic</translation>
    </message>
    <message>
        <source>No obstacles yet</source>
        <translation>Brak przeszkód</translation>
    </message>
    <message>
        <source>No surface model layers yet</source>
        <translation>Brak warstw modelu powierzchni</translation>
    </message>
    <message>
        <source>No eligible layers</source>
        <translation>Brak odpowiednich warstw</translation>
    </message>
    <message>
        <source>No uploads exist yet.</source>
        <translation>Brak wysłanych danych.</translation>
    </message>
</context>
<context>
    <name>commonStrings::MiscTexts</name>
    <message>
        <source>Project created in a newer version</source>
        <translation>Projekt utworzony w nowszej wersji</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Nieprawidłowe</translation>
    </message>
    <message>
        <source>Upload to</source>
        <translation>Wyślij do</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelita</translation>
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
        <translation>Mapa utworzona w nowszej wersji</translation>
    </message>
    <message>
        <source>Previous uploads to KWARELcloud.</source>
        <translation>Wcześniejsze wysyłki do KWARELcloud.</translation>
    </message>
    <message>
        <source>Your data has been uploaded to a new KWARELcloud project. Sharing is managed directly on KWARELcloud.</source>
        <translation>Twoje dane wysłano do nowego projektu KWARELcloud. Udostępnianiem zarządza się bezpośrednio w KWARELcloud.</translation>
    </message>
    <message>
        <source>If needed, select obstacles (trees, waterways, poles etc.)</source>
        <translation>W razie potrzeby wybierz przeszkody (drzewa, cieki wodne, słupy itp.)</translation>
    </message>
    <message>
        <source>Data sharing is not available when using staging servers, or when using a non-Kwarel account with a non-release build.</source>
        <translation>Udostępnianie danych jest niedostępne przy serwerach testowych lub przy koncie spoza Kwarel w wersji innej niż wydanie.</translation>
    </message>
</context>
<context>
    <name>commonStrings::ProgressBarTexts</name>
    <message>
        <source>Exporting…</source>
        <translation>Eksportowanie…</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Importowanie…</translation>
    </message>
    <message>
        <source>Listing projects…</source>
        <translation>Wyświetlanie listy projektów…</translation>
    </message>
    <message>
        <source>Creating overviews…</source>
        <translation>Tworzenie podglądów…</translation>
    </message>
    <message>
        <source>Trimming…</source>
        <translation>Przycinanie…</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Wyszukiwanie…</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Wczytywanie…</translation>
    </message>
</context>
<context>
    <name>commonStrings::SatelliteLabels</name>
    <message>
        <source>Contains modified Copernicus Sentinel data (%1) processed by Sentinel Hub</source>
        <translation>Zawiera zmodyfikowane dane Copernicus Sentinel (%1) przetworzone przez Sentinel Hub</translation>
    </message>
    <message>
        <source>Satellite imagery</source>
        <translation>Zdjęcia satelitarne</translation>
    </message>
    <message>
        <source>14 days</source>
        <translation>14 dni</translation>
    </message>
    <message>
        <source>Please select, import or create a field boundary for which you want to display satellite imagery.</source>
        <translation>Wybierz, zaimportuj lub utwórz granicę pola, dla której chcesz wyświetlić zdjęcia satelitarne.</translation>
    </message>
    <message>
        <source>Cloud coverage</source>
        <translation>Zachmurzenie</translation>
    </message>
    <message>
        <source>Older</source>
        <translation>Starsze</translation>
    </message>
    <message>
        <source>Newer</source>
        <translation>Nowsze</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Koszt</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Refresh balance</source>
        <translation>Odśwież saldo</translation>
    </message>
    <message>
        <source>The MultiPolygon boundary was expanded to include all of its sub-polygons</source>
        <translation>Granicę MultiPolygon rozszerzono, aby objęła wszystkie jej podpoligony</translation>
    </message>
    <message numerus="yes">
        <source>%n credit(s)</source>
        <translation>
            <numerusform>%n kredyt</numerusform>
            <numerusform>%n kredyty</numerusform>
            <numerusform>%n kredytów</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>commonStrings::SliderLabels</name>
    <message>
        <source>Cell size</source>
        <translation>Rozmiar komórki</translation>
    </message>
</context>
<context>
    <name>commonStrings::SpatialEntityTexts</name>
    <message>
        <source>Annotations</source>
        <translation>Adnotacje</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Powierzchnia</translation>
    </message>
    <message>
        <source>Boundaries</source>
        <translation>Granice</translation>
    </message>
    <message>
        <source>Boundary</source>
        <translation>Granica</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Warstwy</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>Znaczniki</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>Przeszkoda</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Przeszkody</translation>
    </message>
</context>
<context>
    <name>commonStrings::ToggleSwitchLabels</name>
    <message>
        <source>Show annotations</source>
        <translation>Pokaż adnotacje</translation>
    </message>
    <message>
        <source>Show labels</source>
        <translation>Pokaż etykiety</translation>
    </message>
    <message>
        <source>Hide overlays</source>
        <translation>Ukryj nakładki</translation>
    </message>
    <message>
        <source>Show basemap layer border</source>
        <translation>Pokaż obrys warstwy z mapy podkładowej</translation>
    </message>
</context>
<context>
    <name>commonStrings::ValueLabels</name>
    <message>
        <source>Area</source>
        <translation>Powierzchnia</translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation>Czas wykonania</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Opis</translation>
    </message>
    <message>
        <source>Mean index</source>
        <translation>Średni indeks</translation>
    </message>
    <message>
        <source>Mean height</source>
        <translation>Średnia wysokość</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nazwa</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Rozmiar</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Utworzono</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Zmodyfikowano</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Rozmiar komórki</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Długość</translation>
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
        <translation>Liczenie</translation>
    </message>
    <message>
        <source>Pixel value</source>
        <translation>Wartość piksela</translation>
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
        <translation>Domyślny</translation>
    </message>
    <message>
        <source>This produces a natural-looking image that closely resembles how the human eye would see the Earth.</source>
        <translation>Daje obraz o naturalnym wyglądzie, bardzo zbliżony do tego, jak ludzkie oko widziałoby Ziemię.</translation>
    </message>
    <message>
        <source>The Red Edge Composite is designed to highlight vegetation dynamics, especially chlorophyll content and subtle canopy stress, by combining both visible and near-visible bands. By placing Red Edge, NIR, and Green into RGB channels respectively, this composite offers a balanced view of plant health, blending structural and pigment-related signals. The Red Edge band lies between the red and NIR regions, making it highly sensitive to early physiological changes in plants, especially before visible symptoms emerge.</source>
        <translation>Kompozycja Red Edge służy do uwidocznienia dynamiki roślinności, zwłaszcza zawartości chlorofilu i subtelnego stresu łanu, przez połączenie kanałów widzialnych i bliskich widzialnym. Umieszczając Red Edge, NIR i zielony odpowiednio w kanałach RGB, daje zrównoważony obraz kondycji roślin, łącząc sygnały strukturalne i barwnikowe. Kanał Red Edge leży między zakresem czerwieni a NIR, dlatego jest bardzo czuły na wczesne zmiany fizjologiczne roślin, zwłaszcza przed pojawieniem się widocznych objawów.</translation>
    </message>
    <message>
        <source>This composite emphasizes subtle changes in plant physiology—particularly in the early stages of crop stress. By mapping Near-Infrared (NIR), Red Edge (RE), and Red bands to RGB channels respectively, it reveals variations in chlorophyll content and internal leaf structure before visual symptoms appear. Because the Red Edge is sensitive to chlorophyll degradation and NIR captures structural changes in the canopy, this composite is powerful for pre-symptomatic stress detection.</source>
        <translation>Ta kompozycja uwydatnia subtelne zmiany fizjologii roślin, szczególnie we wczesnych fazach stresu upraw. Przypisując bliską podczerwień (NIR), Red Edge (RE) i czerwień odpowiednio do kanałów RGB, ujawnia zmiany zawartości chlorofilu i wewnętrznej struktury liści, zanim pojawią się widoczne objawy. Ponieważ Red Edge jest czuły na rozpad chlorofilu, a NIR rejestruje zmiany struktury łanu, kompozycja dobrze wykrywa stres przed wystąpieniem objawów.</translation>
    </message>
    <message>
        <source>The traditional multispectral (MSP) composite uses Near-Infrared (NIR), Red, and Green bands to create a powerful visualization of vegetation health and biomass. Healthy vegetation reflects strongly in NIR and absorbs red light for photosynthesis. This band configuration exaggerates that contrast, making it easier to spot vital vs. stressed plant areas, even when they look similar in natural color. This composite is widely adopted in remote sensing due to its simplicity and effectiveness in vegetation and land cover assessment.</source>
        <translation>Klasyczna kompozycja multispektralna (MSP) wykorzystuje kanały bliskiej podczerwieni (NIR), czerwieni i zieleni do wyrazistego obrazowania kondycji i biomasy roślinności. Zdrowa roślinność silnie odbija NIR i pochłania światło czerwone do fotosyntezy. Ten układ kanałów wzmacnia ten kontrast, ułatwiając odróżnienie roślin w dobrej kondycji od zestresowanych, nawet gdy w barwach naturalnych wyglądają podobnie. Kompozycja jest powszechnie stosowana w teledetekcji ze względu na prostotę i skuteczność w ocenie roślinności i pokrycia terenu.</translation>
    </message>
    <message>
        <source>This composite highlights vegetation vigor and biomass by leveraging the strong reflectance of plants in the near-infrared (NIR) band and their strong absorption in the red band. It makes healthy vegetation stand out clearly and allows for quick visual assessment of plant density, health, and growth stages. Because plants reflect much more NIR than other surfaces, this setup is highly effective in identifying subtle differences in canopy density or coverage.</source>
        <translation>Ta kompozycja uwydatnia wigor i biomasę roślinności, wykorzystując silne odbicie roślin w kanale bliskiej podczerwieni (NIR) i silne pochłanianie w kanale czerwonym. Zdrowa roślinność wyraźnie się wyróżnia, co pozwala szybko ocenić wzrokowo zagęszczenie, kondycję i fazy wzrostu roślin. Ponieważ rośliny odbijają znacznie więcej NIR niż inne powierzchnie, układ ten bardzo dobrze wychwytuje subtelne różnice zagęszczenia lub pokrycia łanu.</translation>
    </message>
    <message>
        <source>This composite emphasizes subtle variations in plant health, especially before symptoms are visible in the Red/NIR spectrum. Because Red Edge is highly sensitive to chlorophyll content, it responds well to early-stage stress, nutrient deficiencies, or disease onset.</source>
        <translation>Ta kompozycja uwydatnia subtelne różnice kondycji roślin, zwłaszcza zanim objawy staną się widoczne w zakresie czerwieni/NIR. Ponieważ Red Edge jest bardzo czuły na zawartość chlorofilu, dobrze reaguje na wczesny stres, niedobory składników pokarmowych lub początek chorób.</translation>
    </message>
    <message>
        <source>This composite maps Red, Green, and Red Edge bands to RGB channels respectively (Red: Red, Green: Green, Blue: Red Edge). It creates a high-contrast visualization, making it effective for delineating vegetation and other land cover types, especially when standard NIR bands are saturated or for detailed visual inspection.</source>
        <translation>Ta kompozycja przypisuje kanały czerwony, zielony i Red Edge odpowiednio do kanałów RGB (czerwony: czerwony, zielony: zielony, niebieski: Red Edge). Tworzy kontrastowy obraz, przydatny do wyodrębniania roślinności i innych form pokrycia terenu, zwłaszcza gdy standardowe kanały NIR są nasycone, albo do szczegółowej oceny wzrokowej.</translation>
    </message>
    <message>
        <source>This composite combines strong vegetation reflectance (NIR), early stress sensitivity (RE), and visible spectrum (Green). Effective in discriminating crop types from each other or from weeds, especially in row crops.</source>
        <translation>Ta kompozycja łączy silne odbicie roślinności (NIR), wczesną czułość na stres (RE) i zakres widzialny (zielony). Skuteczna w odróżnianiu gatunków upraw od siebie lub od chwastów, zwłaszcza w uprawach rzędowych.</translation>
    </message>
    <message>
        <source>A reverse-style composite, swapping traditional roles to invert the look of vegetation. It&apos;s unconventional, but provides contrast boosts, making subtle vegetation patterns more apparent.</source>
        <translation>Kompozycja odwrócona, zamieniająca tradycyjne role kanałów, by odwrócić wygląd roślinności. Niekonwencjonalna, ale zwiększa kontrast i uwidacznia subtelne wzory roślinności.</translation>
    </message>
    <message>
        <source>This composite is great for highlighting biomass variability and subtle stress. Works well in areas where you need to detect early signs of plant aging or stress before NDVI shows anything.</source>
        <translation>Ta kompozycja świetnie uwydatnia zmienność biomasy i subtelny stres. Sprawdza się tam, gdzie trzeba wykryć wczesne oznaki starzenia się lub stresu roślin, zanim NDVI cokolwiek pokaże.</translation>
    </message>
    <message>
        <source>This composite combines two shortwave-infrared bands with visible blue light to provide detailed information on moisture content, thermal anomalies, and surface composition. Since SWIR-2 (B12) is more sensitive to thermal and moisture variations, and SWIR-1 (B11) detects plant and soil water content, the combination emphasizes dry or burned areas and helps distinguish natural vs. built-up surfaces. The blue band adds surface texture and contrast.</source>
        <translation>Ta kompozycja łączy dwa kanały podczerwieni krótkofalowej z widzialnym światłem niebieskim, dostarczając szczegółowych informacji o wilgotności, anomaliach termicznych i składzie powierzchni. Ponieważ SWIR-2 (B12) jest bardziej czuły na zmiany termiczne i wilgotności, a SWIR-1 (B11) wykrywa zawartość wody w roślinach i glebie, połączenie uwydatnia obszary suche lub spalone i pomaga odróżnić powierzchnie naturalne od zabudowanych. Kanał niebieski dodaje teksturę i kontrast.</translation>
    </message>
    <message>
        <source>This composite—commonly referred to as the Agriculture RGB Composite—leverages the moisture sensitivity of SWIR-1, the chlorophyll reflectance of NIR, and the surface visibility of the blue band to offer a powerful tool for monitoring agricultural conditions.</source>
        <translation>Ta kompozycja, nazywana rolniczą kompozycją RGB, wykorzystuje czułość SWIR-1 na wilgotność, odbicie chlorofilu w NIR i widoczność powierzchni w kanale niebieskim, tworząc skuteczne narzędzie do monitorowania warunków w rolnictwie.</translation>
    </message>
    <message>
        <source>This composite combines SWIR-2 (Band 12), SWIR-1 (Band 11), and Blue (Band 2), mapped to RGB respectively. It&apos;s highly effective for analyzing thermal features, moisture, burned areas, and geological formations. SWIR bands are sensitive to water content, mineral composition, and thermal radiation, making this composite especially useful for disaster monitoring, land surface characterization, and geological mapping.</source>
        <translation>Ta kompozycja łączy SWIR-2 (kanał 12), SWIR-1 (kanał 11) i niebieski (kanał 2), przypisane odpowiednio do RGB. Jest bardzo skuteczna w analizie cech termicznych, wilgotności, pogorzelisk i formacji geologicznych. Kanały SWIR są czułe na zawartość wody, skład mineralny i promieniowanie cieplne, dzięki czemu kompozycja przydaje się zwłaszcza w monitorowaniu klęsk, charakterystyce powierzchni terenu i kartowaniu geologicznym.</translation>
    </message>
    <message>
        <source>It emphasizes subtle differences in vegetation health and vigor, especially before visible symptoms emerge in the traditional Red-NIR spectrum. The addition of the Red Edge band (B06), which is highly sensitive to chlorophyll content, allows for earlier detection of plant stress.</source>
        <translation>Uwydatnia subtelne różnice kondycji i wigoru roślinności, zwłaszcza zanim pojawią się objawy widoczne w klasycznym zakresie czerwień-NIR. Dodatkowy kanał Red Edge (B06), bardzo czuły na zawartość chlorofilu, pozwala wcześniej wykryć stres roślin.</translation>
    </message>
    <message>
        <source>It highlights subtle variations in plant health and canopy structure by leveraging the sensitivity of Red Edge (B05) to chlorophyll and NIR (B08) to cell structure. This makes it ideal for detecting stress early, even before changes are visible in standard vegetation indices like NDVI.</source>
        <translation>Uwydatnia subtelne zmiany kondycji roślin i struktury łanu, wykorzystując czułość Red Edge (B05) na chlorofil i NIR (B08) na strukturę komórkową. Dzięki temu idealnie nadaje się do wczesnego wykrywania stresu, jeszcze zanim zmiany będą widoczne w standardowych indeksach wegetacyjnych, takich jak NDVI.</translation>
    </message>
    <message>
        <source>This composite highlights vegetation health (from NIR) while also including moisture sensitivity from SWIR. The red band helps distinguish bare soil, and the blend provides a balanced view of both biomass and plant water stress.</source>
        <translation>Ta kompozycja pokazuje kondycję roślinności (z NIR) i jednocześnie czułość na wilgotność z SWIR. Kanał czerwony pomaga odróżnić odsłoniętą glebę, a całość daje zrównoważony obraz biomasy i stresu wodnego roślin.</translation>
    </message>
    <message>
        <source>A powerful composite for assessing vegetation moisture, burn scars, and soil dryness. Both SWIR bands (B11 &amp; B12) enhance sensitivity to water content, while NIR captures canopy structure.</source>
        <translation>Skuteczna kompozycja do oceny wilgotności roślinności, pogorzelisk i przesuszenia gleby. Oba kanały SWIR (B11 i B12) zwiększają czułość na zawartość wody, a NIR rejestruje strukturę łanu.</translation>
    </message>
    <message>
        <source>This composite blends moisture, biomass, and photosynthetic activity in a single view. It&apos;s useful for monitoring crop water stress and plant health variations across large areas.</source>
        <translation>Ta kompozycja łączy wilgotność, biomasę i aktywność fotosyntetyczną w jednym widoku. Przydaje się do monitorowania stresu wodnego upraw i zmian kondycji roślin na dużych obszarach.</translation>
    </message>
    <message>
        <source>A qualitative visualization for RGB imagery: maps Red to R, Green to G, and sets Blue = (Red + Green) / 2 to dampen blue and highlight relative yellowness. Useful for scanning chlorosis/senescence gradients; not a biophysical index.</source>
        <translation>Jakościowa wizualizacja dla zdjęć RGB: przypisuje czerwony do R, zielony do G i ustawia niebieski = (czerwony + zielony) / 2, aby stłumić niebieski i uwydatnić względne zażółcenie. Przydatna do przeglądania gradientów chlorozy/starzenia; nie jest to indeks biofizyczny.</translation>
    </message>
    <message>
        <source>A simple rearrangement of RGB where Blue and Green are swapped. This creates enhanced contrast between vegetation and soil, making crop rows and field patterns more distinct. Used for visual enhancement and stylistic mapping.</source>
        <translation>Proste przestawienie RGB z zamianą kanałów niebieskiego i zielonego. Zwiększa kontrast między roślinnością a glebą, uwyraźniając rzędy roślin i wzory na polu. Służy do poprawy wizualnej i kartowania stylistycznego.</translation>
    </message>
    <message>
        <source>An inversion of the traditional RGB (Red: Green, Green: Red, Blue: Blue) that flips color meaning, creating strong contrast between vegetation and soil. This enhances the visibility of crop rows and canopy features for agricultural analysis.</source>
        <translation>Odwrócenie klasycznego RGB (czerwony: zielony, zielony: czerwony, niebieski: niebieski), które zmienia znaczenie barw i tworzy silny kontrast między roślinnością a glebą. Poprawia widoczność rzędów roślin i cech łanu w analizie rolniczej.</translation>
    </message>
    <message>
        <source>Uses the Excess Green Index (ExG) to highlight green vegetation, separating it from soil and man-made surfaces. Good for plant segmentation and weed detection.</source>
        <translation>Wykorzystuje indeks nadmiaru zieleni (ExG), aby uwydatnić zieloną roślinność i oddzielić ją od gleby i powierzchni sztucznych. Dobra do segmentacji roślin i wykrywania chwastów.</translation>
    </message>
    <message>
        <source>Simulates traditional color infrared film. It&apos;s the most common false color composite in remote sensing, especially for vegetation.</source>
        <translation>Symuluje klasyczny film barwny w podczerwieni. Najpopularniejsza kompozycja w barwach nierzeczywistych w teledetekcji, zwłaszcza dla roślinności.</translation>
    </message>
    <message>
        <source>Monitoring plant stress and nutrient variability. Tracking crop growth stages and vegetation density. Zoning fields by vigor or performance. Supporting variable rate application decisions (fertilizer, irrigation).</source>
        <translation>Monitorowanie stresu roślin i zmienności zaopatrzenia w składniki pokarmowe. Śledzenie faz wzrostu i zagęszczenia roślinności. Podział pól na strefy według wigoru lub plonowania. Wsparcie decyzji o zmiennym dawkowaniu (nawozy, nawadnianie).</translation>
    </message>
    <message>
        <source>Early detection of nutrient deficiencies (e.g., nitrogen). Monitoring chlorophyll breakdown and photosynthetic activity. Distinguishing zones of plant vigor. Detecting disease onset or water stress before visible damage.</source>
        <translation>Wczesne wykrywanie niedoborów składników pokarmowych (np. azotu). Monitorowanie rozpadu chlorofilu i aktywności fotosyntetycznej. Wyróżnianie stref wigoru roślin. Wykrywanie początku chorób lub stresu wodnego przed widocznymi uszkodzeniami.</translation>
    </message>
    <message>
        <source>General vegetation analysis. Crop health monitoring. Estimating biomass and canopy density. Land cover classification. Deforestation / reforestation tracking.</source>
        <translation>Ogólna analiza roślinności. Monitorowanie kondycji upraw. Szacowanie biomasy i zagęszczenia łanu. Klasyfikacja pokrycia terenu. Śledzenie wylesiania / zalesiania.</translation>
    </message>
    <message>
        <source>Vegetation monitoring and biomass estimation. Crop mapping and yield prediction. Differentiating healthy vs. sparse/stressed vegetation. Assessing reforestation or deforestation. Wetland and waterbody detection (water appears dark/black).</source>
        <translation>Monitorowanie roślinności i szacowanie biomasy. Kartowanie upraw i prognozowanie plonów. Odróżnianie zdrowej roślinności od rzadkiej/zestresowanej. Ocena zalesiania lub wylesiania. Wykrywanie mokradeł i wód (woda jest ciemna/czarna).</translation>
    </message>
    <message>
        <source>Early detection of plant stress. Monitoring nitrogen levels or chlorophyll breakdown. Distinguishing crop vigor zones.</source>
        <translation>Wczesne wykrywanie stresu roślin. Monitorowanie poziomu azotu lub rozpadu chlorofilu. Wyróżnianie stref wigoru upraw.</translation>
    </message>
    <message>
        <source>Excellent for high-contrast delineation of vegetation, bare ground. Useful for identifying crop rows, field boundaries, and water bodies. Provides a distinct visual for vegetation health assessment, particularly in areas where standard NIR saturation is an issue.</source>
        <translation>Doskonała do kontrastowego oddzielania roślinności od odsłoniętej gleby. Przydatna do rozpoznawania rzędów roślin, granic pól i wód. Daje wyraźny obraz do oceny kondycji roślinności, zwłaszcza tam, gdzie problemem jest nasycenie standardowego NIR.</translation>
    </message>
    <message>
        <source>Crop vs. weed discrimination (especially for precision spraying). Differentiating field edges, weeds, or bare soil in green crops. Good for vegetation classification or segmentation.</source>
        <translation>Odróżnianie uprawy od chwastów (zwłaszcza przy oprysku precyzyjnym). Rozróżnianie brzegów pól, chwastów lub odsłoniętej gleby w zielonych uprawach. Dobra do klasyfikacji lub segmentacji roślinności.</translation>
    </message>
    <message>
        <source>Highlight canopy structure or variability in high-biomass crops (like maize or forest plantations). Useful when standard composites are visually too uniform.</source>
        <translation>Uwydatnia strukturę lub zmienność łanu w uprawach o dużej biomasie (np. kukurydza lub plantacje leśne). Przydatna, gdy standardowe kompozycje wyglądają zbyt jednolicie.</translation>
    </message>
    <message>
        <source>Monitoring biomass accumulation. Canopy cover mapping or crop maturity analysis. Effective for time-series comparisons between growth stages.</source>
        <translation>Monitorowanie przyrostu biomasy. Kartowanie pokrycia łanu lub analiza dojrzałości. Skuteczna w porównaniach szeregów czasowych między fazami wzrostu.</translation>
    </message>
    <message>
        <source>Burn scar and fire severity detection. Soil moisture and drought monitoring. Geological mapping. Ice vs. water cloud discrimination. Urban heat island and land cover classification.</source>
        <translation>Wykrywanie pogorzelisk i intensywności pożarów. Monitorowanie wilgotności gleby i suszy. Kartowanie geologiczne. Odróżnianie chmur lodowych od wodnych. Miejskie wyspy ciepła i klasyfikacja pokrycia terenu.</translation>
    </message>
    <message>
        <source>Monitoring crop health and stress. Estimating plant and soil moisture levels. Detecting burn scars, drought impact, or irrigation issues. Separating vegetation, bare soil, and urban surfaces.</source>
        <translation>Monitorowanie kondycji i stresu upraw. Szacowanie wilgotności roślin i gleby. Wykrywanie pogorzelisk, skutków suszy lub problemów z nawadnianiem. Oddzielanie roślinności, odsłoniętej gleby i powierzchni miejskich.</translation>
    </message>
    <message>
        <source>Burned area detection: Recently burned vegetation and charred land reflect strongly in B12 and B11, appearing bright. Moisture analysis: Water-rich soils and plants absorb SWIR and appear darker. Snow/ice discrimination: Unlike visible bands, SWIR distinguishes between ice, snow, and clouds. Geological mapping: Different rock and soil types show distinct spectral responses in SWIR, useful for mineral exploration.</source>
        <translation>Wykrywanie pogorzelisk: świeżo spalona roślinność i zwęglony teren silnie odbijają w B12 i B11 i są jasne. Analiza wilgotności: gleby i rośliny bogate w wodę pochłaniają SWIR i są ciemniejsze. Odróżnianie śniegu/lodu: w przeciwieństwie do kanałów widzialnych SWIR odróżnia lód, śnieg i chmury. Kartowanie geologiczne: różne skały i gleby mają w SWIR własne odpowiedzi spektralne, przydatne w poszukiwaniach surowców.</translation>
    </message>
    <message>
        <source>Early detection of nutrient deficiencies or disease onset. Monitoring crop vigor and chlorophyll breakdown. Identifying variability within fields for precision agriculture. Supporting vegetation classification in complex landscapes.</source>
        <translation>Wczesne wykrywanie niedoborów składników pokarmowych lub początku chorób. Monitorowanie wigoru upraw i rozpadu chlorofilu. Rozpoznawanie zmienności wewnątrz pól dla rolnictwa precyzyjnego. Wsparcie klasyfikacji roślinności w złożonych krajobrazach.</translation>
    </message>
    <message>
        <source>Early crop stress detection (before it becomes visible in RGB). Chlorophyll sensitivity: helps monitor nitrogen content and plant aging. Precision agriculture: identifying zones of reduced vigor or health. Canopy density and structure analysis.</source>
        <translation>Wczesne wykrywanie stresu upraw (zanim będzie widoczny w RGB). Czułość na chlorofil: pomaga monitorować zawartość azotu i starzenie się roślin. Rolnictwo precyzyjne: rozpoznawanie stref słabszego wigoru lub kondycji. Analiza zagęszczenia i struktury łanu.</translation>
    </message>
    <message>
        <source>Crop condition and moisture status. Early drought stress detection. Fire scar detection and land degradation.</source>
        <translation>Stan i uwilgotnienie upraw. Wczesne wykrywanie stresu suszy. Wykrywanie pogorzelisk i degradacji gleby.</translation>
    </message>
    <message>
        <source>Burn severity mapping. Soil moisture and drought analysis. Fire damage and post-burn vegetation recovery.</source>
        <translation>Kartowanie intensywności pożarów. Analiza wilgotności gleby i suszy. Szkody pożarowe i odrastanie roślinności po pożarze.</translation>
    </message>
    <message>
        <source>Identifying early vegetation stress or damage. Crop zoning and management. Vegetation type separation.</source>
        <translation>Rozpoznawanie wczesnego stresu lub uszkodzeń roślinności. Strefowanie i prowadzenie upraw. Rozdzielanie typów roślinności.</translation>
    </message>
    <message>
        <source>Quick screening for chlorosis/senescence. Residue vs. canopy separation. Gradient-style stress visualization. Educational/stylistic views.</source>
        <translation>Szybki przegląd chlorozy/starzenia. Oddzielanie resztek pożniwnych od łanu. Obraz stresu w postaci gradientu. Widoki edukacyjne/stylistyczne.</translation>
    </message>
    <message>
        <source>Enhanced crop row visibility. Field pattern analysis. Soil vs. vegetation contrast. Agricultural field monitoring.</source>
        <translation>Lepsza widoczność rzędów roślin. Analiza wzorów na polu. Kontrast gleby i roślinności. Monitorowanie pól uprawnych.</translation>
    </message>
    <message>
        <source>Clear delineation of crop rows. Enhanced visualization of canopy structure and density. Agricultural field mapping and monitoring.</source>
        <translation>Wyraźne wyodrębnienie rzędów roślin. Lepsze obrazowanie struktury i zagęszczenia łanu. Kartowanie i monitorowanie pól uprawnych.</translation>
    </message>
    <message>
        <source>Weed detection in crops. Vegetation segmentation. Canopy boundary detection.</source>
        <translation>Wykrywanie chwastów w uprawach. Segmentacja roślinności. Wykrywanie brzegów łanu.</translation>
    </message>
    <message>
        <source>Vegetation vigor and biomass monitoring. Forestry and deforestation detection. Crop health overview.</source>
        <translation>Monitorowanie wigoru i biomasy roślinności. Leśnictwo i wykrywanie wylesiania. Przegląd kondycji upraw.</translation>
    </message>
    <message>
        <source>Healthy vegetation - intensely bright lime green. Soil/ground - purple tones (light lavender to dark purple). Water features - dark purple to deep blue. High contrast between vegetation and other land cover types.</source>
        <translation>Zdrowa roślinność — intensywnie jasna limonkowa zieleń. Gleba — odcienie fioletu (od jasnej lawendy do ciemnego fioletu). Wody — od ciemnego fioletu do głębokiego błękitu. Wysoki kontrast między roślinnością a innymi formami pokrycia terenu.</translation>
    </message>
    <message>
        <source>Healthy vegetation - intensely bright yellow with granular texture. Stressed areas - subtle variations in yellow intensity or greenish-yellow. Non-vegetated areas - deep saturated blue. High contrast between vegetation and bare areas.</source>
        <translation>Zdrowa roślinność — intensywnie jasna żółć o ziarnistej teksturze. Obszary zestresowane — subtelne zmiany natężenia żółci lub zielonkawożółte. Obszary bez roślinności — głęboki nasycony niebieski. Wysoki kontrast między roślinnością a odsłoniętym terenem.</translation>
    </message>
    <message>
        <source>Healthy vegetation appears in bright red or crimson tones. Dry, sparse, or stressed vegetation appears in duller red or yellowish. Urban or built-up areas show as blue-gray or greenish. Water bodies appear very dark or black.</source>
        <translation>Zdrowa roślinność ma odcienie jasnej czerwieni lub karmazynu. Sucha, rzadka lub zestresowana roślinność jest bardziej matowo czerwona lub żółtawa. Obszary miejskie lub zabudowane są niebieskoszare lub zielonkawe. Wody są bardzo ciemne lub czarne.</translation>
    </message>
    <message>
        <source>Healthy vegetation - vibrant magenta/pink with granular texture. Background/soil - cyan, magenta. High contrast between vegetation and soil.</source>
        <translation>Zdrowa roślinność — żywa magenta/róż o ziarnistej teksturze. Tło/gleba — cyjan, magenta. Wysoki kontrast między roślinnością a glebą.</translation>
    </message>
    <message>
        <source>Healthy vegetation appears bright or distinct in red tones. Stressed areas may appear duller or washed out, especially in green-blue hues.</source>
        <translation>Zdrowa roślinność jest jasna lub wyraźna w odcieniach czerwieni. Obszary zestresowane mogą być bardziej matowe lub wyblakłe, zwłaszcza w odcieniach zielononiebieskich.</translation>
    </message>
    <message>
        <source>Vegetation - intensely bright white to light blue, almost glowing. Soil/ground - distinct yellowish-orange lines. High contrast between vegetation and other land cover types.</source>
        <translation>Roślinność — intensywnie jasna biel do jasnego błękitu, niemal świecąca. Gleba — wyraźne żółtopomarańczowe linie. Wysoki kontrast między roślinnością a innymi formami pokrycia terenu.</translation>
    </message>
    <message>
        <source>Healthy vegetation (trees/shrubs) - vivid yellow/gold. Field crops - vibrant orange to reddish-brown with distinct rows. Non-vegetated areas/soil - dark blue to greenish-blue.</source>
        <translation>Zdrowa roślinność (drzewa/krzewy) — żywa żółć/złoto. Uprawy polowe — żywy pomarańcz do czerwonobrązowego z wyraźnymi rzędami. Obszary bez roślinności/gleba — ciemnoniebieskie do zielononiebieskich.</translation>
    </message>
    <message>
        <source>Vegetation (trees/dense areas) - vibrant orange/red tones. Field crops - muted reddish-brown with distinct light blue lines. Non-vegetated areas (roads, buildings) - bright cyan/light blue. Shadows - dark, almost black.</source>
        <translation>Roślinność (drzewa/gęste obszary) — żywe odcienie pomarańczu/czerwieni. Uprawy polowe — stonowany czerwonobrązowy z wyraźnymi jasnoniebieskimi liniami. Obszary bez roślinności (drogi, budynki) — jasny cyjan/jasnoniebieski. Cienie — ciemne, niemal czarne.</translation>
    </message>
    <message>
        <source>Healthy vegetation - bright yellow-orange tones. Stressed vegetation - greenish or desaturated tones. Soil/paths - purple tones. Water features - dark blue to black. High contrast between healthy and stressed vegetation areas.</source>
        <translation>Zdrowa roślinność — jasne żółtopomarańczowe odcienie. Roślinność zestresowana — zielonkawe lub wyblakłe odcienie. Gleba/ścieżki — odcienie fioletu. Wody — ciemnoniebieskie do czarnych. Wysoki kontrast między roślinnością zdrową a zestresowaną.</translation>
    </message>
    <message>
        <source>Burned/dry areas - bright yellow or white. Vegetated or moist areas - dark green to purple. Urban or rocky surfaces - light blue to magenta. Water bodies - very dark or black.</source>
        <translation>Obszary spalone/suche — jasnożółte lub białe. Obszary porośnięte lub wilgotne — ciemnozielone do fioletowych. Powierzchnie miejskie lub skaliste — jasnoniebieskie do magenty. Wody — bardzo ciemne lub czarne.</translation>
    </message>
    <message>
        <source>Healthy, dense vegetation - Greenish tones. Stressed or dry vegetation - Yellow to brown. Bare soil or urban areas - Bluish to purple. Water bodies - Appear dark due to NIR and SWIR absorption.</source>
        <translation>Zdrowa, gęsta roślinność — odcienie zieleni. Roślinność zestresowana lub sucha — żółta do brązowej. Odsłonięta gleba lub obszary miejskie — niebieskawe do fioletowych. Wody — ciemne z powodu pochłaniania NIR i SWIR.</translation>
    </message>
    <message>
        <source>Burn scars and dry soils - appear bright yellow, orange, or pinkish. Vegetation - appears dark (low SWIR reflectance due to moisture). Snow and ice - appear light blue or cyan. Water bodies - appear black or very dark. Urban areas and exposed rock - vary from gray to magenta, depending on composition.</source>
        <translation>Pogorzeliska i suche gleby — jasnożółte, pomarańczowe lub różowawe. Roślinność — ciemna (niskie odbicie SWIR z powodu wilgoci). Śnieg i lód — jasnoniebieskie lub cyjan. Wody — czarne lub bardzo ciemne. Obszary miejskie i odsłonięte skały — od szarości do magenty zależnie od składu.</translation>
    </message>
    <message>
        <source>Healthy vegetation - appears bright red or pink. Stressed or sparse vegetation - appears dull red or purplish. Bare soil - often shows up as gray or brown. Water bodies - appear dark (low NIR reflectance).</source>
        <translation>Zdrowa roślinność — jasnoczerwona lub różowa. Roślinność zestresowana lub rzadka — matowoczerwona lub fioletawa. Odsłonięta gleba — zwykle szara lub brązowa. Wody — ciemne (niskie odbicie NIR).</translation>
    </message>
    <message>
        <source>Healthy vegetation - bright red to pink tones. Stressed or senescent plants - dull red or brownish. Bare soil - appears blue-gray or faintly green. Water bodies - appear dark or black due to strong NIR absorption.</source>
        <translation>Zdrowa roślinność — od jasnej czerwieni do różu. Rośliny zestresowane lub starzejące się — matowoczerwone lub brązowawe. Odsłonięta gleba — niebieskoszara lub lekko zielona. Wody — ciemne lub czarne z powodu silnego pochłaniania NIR.</translation>
    </message>
    <message>
        <source>Healthy vegetation - bright red. Dry or bare areas - blue to purple. Moist or dense areas - yellow/green.</source>
        <translation>Zdrowa roślinność — jasnoczerwona. Obszary suche lub odsłonięte — niebieskie do fioletowych. Obszary wilgotne lub gęste — żółte/zielone.</translation>
    </message>
    <message>
        <source>Moist vegetation - reddish. Burned/dry areas - bright blue or cyan. Dense forest - deep red or dark tones.</source>
        <translation>Wilgotna roślinność — czerwonawa. Obszary spalone/suche — jasnoniebieskie lub cyjan. Gęsty las — głęboka czerwień lub ciemne odcienie.</translation>
    </message>
    <message>
        <source>Healthy vegetation - green to yellow-green. Water-stressed areas - orange or brown. Dry soil or built-up - pink, magenta, or blue.</source>
        <translation>Zdrowa roślinność — zielona do żółtozielonej. Obszary ze stresem wodnym — pomarańczowe lub brązowe. Sucha gleba lub zabudowa — różowa, magenta lub niebieska.</translation>
    </message>
    <message>
        <source>Chlorotic/senescent or dry vegetation/residue - bright yellow/gold. Vigorous vegetation - green. Bare soil - tan/gray. Shadows/water - dark.</source>
        <translation>Roślinność chlorotyczna/starzejąca się lub sucha/resztki — jasnożółta/złota. Roślinność wigorowa — zielona. Odsłonięta gleba — beżowa/szara. Cienie/woda — ciemne.</translation>
    </message>
    <message>
        <source>Vegetation - vibrant purple/magenta tones. Soil - brownish-gray. Crop rows - clearly defined. Enhanced contrast between plant and soil areas.</source>
        <translation>Roślinność — żywe odcienie fioletu/magenty. Gleba — brązowoszara. Rzędy roślin — wyraźnie zarysowane. Wzmocniony kontrast między roślinami a glebą.</translation>
    </message>
    <message>
        <source>Vegetation - vibrant orange/red tones. Soil/ground - dark green to grayish-green. Crop rows - highly distinct due to strong color contrast.</source>
        <translation>Roślinność — żywe odcienie pomarańczu/czerwieni. Gleba — ciemnozielona do szarozielonej. Rzędy roślin — bardzo wyraźne dzięki silnemu kontrastowi barw.</translation>
    </message>
    <message>
        <source>Vegetation - vibrant reddish-orange tones. Soil and residue - bluish-gray/cyan. Crop rows - highly distinct with strong contrast.</source>
        <translation>Roślinność — żywe czerwonopomarańczowe odcienie. Gleba i resztki — niebieskoszare/cyjan. Rzędy roślin — bardzo wyraźne, z silnym kontrastem.</translation>
    </message>
    <message>
        <source>Vegetation - bright white to light blue. Background/soil - deep saturated blue. High contrast between vegetation and ground areas.</source>
        <translation>Roślinność — jasna biel do jasnego błękitu. Tło/gleba — głęboki nasycony niebieski. Wysoki kontrast między roślinnością a podłożem.</translation>
    </message>
</context>
<context>
    <name>didar_adar::utils</name>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel does not exist (%1).</source>
        <translation>Narzędzie Magic nie może się uruchomić: plik modelu podany w --onnxmodel nie istnieje (%1).</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel is not an enciphered model (.eonnx): %1.</source>
        <translation>Narzędzie Magic nie może się uruchomić: plik modelu podany w --onnxmodel nie jest zaszyfrowanym modelem (.eonnx): %1.</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel cannot be read (%1).</source>
        <translation>Narzędzie Magic nie może się uruchomić: nie można odczytać pliku modelu podanego w --onnxmodel (%1).</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: its network is enciphered and no model key is configured.</source>
        <translation>Narzędzie Magic nie może się uruchomić: jego sieć jest zaszyfrowana, a nie skonfigurowano klucza modelu.</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the configured model key is not 64 hexadecimal digits.</source>
        <translation>Narzędzie Magic nie może się uruchomić: skonfigurowany klucz modelu nie ma 64 cyfr szesnastkowych.</translation>
    </message>
    <message>
        <source>A model key is 64 hexadecimal digits (0-9, a-f).</source>
        <translation>Klucz modelu to 64 cyfry szesnastkowe (0-9, a-f).</translation>
    </message>
    <message>
        <source>Give the 64 hexadecimal digits of the model key below; the key is then kept, enciphered, in the settings.</source>
        <translation>Podaj poniżej 64 cyfry szesnastkowe klucza modelu; klucz zostanie wtedy zachowany w ustawieniach w postaci zaszyfrowanej.</translation>
    </message>
</context>
<context>
    <name>duzuzUvoCropNameStrings</name>
    <message>
        <source>Other</source>
        <translation>Inne</translation>
    </message>
</context>
<context>
    <name>duzuzUvoCropTypeStrings</name>
    <message>
        <source>Other</source>
        <translation>Inne</translation>
    </message>
</context>
<context>
    <name>duzuzUvoGrowthStageStrings</name>
    <message>
        <source>Other</source>
        <translation>Inne</translation>
    </message>
</context>
<context>
    <name>duzuzUvoStrings</name>
    <message>
        <source>Select...</source>
        <translation>Wybierz…</translation>
    </message>
    <message>
        <source>Don&apos;t know</source>
        <translation>Nie wiem</translation>
    </message>
    <message>
        <source>Nut &amp; fruit orchards</source>
        <translation>Sady orzechowe i owocowe</translation>
    </message>
    <message>
        <source>Almonds</source>
        <translation>Migdały</translation>
    </message>
    <message>
        <source>Apples</source>
        <translation>Jabłonie</translation>
    </message>
    <message>
        <source>Avocados</source>
        <translation>Awokado</translation>
    </message>
    <message>
        <source>Citrus</source>
        <translation>Cytrusy</translation>
    </message>
    <message>
        <source>Hazelnuts</source>
        <translation>Leszczyna</translation>
    </message>
    <message>
        <source>Olives</source>
        <translation>Oliwki</translation>
    </message>
    <message>
        <source>Stone fruit</source>
        <translation>Owoce pestkowe</translation>
    </message>
    <message>
        <source>Walnuts</source>
        <translation>Orzech włoski</translation>
    </message>
    <message>
        <source>Dormant / sanitation (mummies)</source>
        <translation>Spoczynek / sanitacja (mumie)</translation>
    </message>
    <message>
        <source>Popcorn (bud swell)</source>
        <translation>Nabrzmiewanie pąków (popcorn)</translation>
    </message>
    <message>
        <source>Bloom (full flower)</source>
        <translation>Kwitnienie (pełnia kwitnienia)</translation>
    </message>
    <message>
        <source>Petal fall / jacket</source>
        <translation>Opadanie płatków / osłonka</translation>
    </message>
    <message>
        <source>Fruit development (sizing)</source>
        <translation>Rozwój owoców (wzrost)</translation>
    </message>
    <message>
        <source>Hull split (maturation)</source>
        <translation>Pękanie okrywy (dojrzewanie)</translation>
    </message>
    <message>
        <source>Harvest (shaking/ground)</source>
        <translation>Zbiór (otrząsanie/z ziemi)</translation>
    </message>
    <message>
        <source>Post-harvest (senescence)</source>
        <translation>Po zbiorze (starzenie)</translation>
    </message>
    <message>
        <source>Dormant (pruning)</source>
        <translation>Spoczynek (cięcie)</translation>
    </message>
    <message>
        <source>Bud break (green tip)</source>
        <translation>Pękanie pąków (zielony stożek)</translation>
    </message>
    <message>
        <source>Pink (tight cluster)</source>
        <translation>Różowy pąk (zwarty kwiatostan)</translation>
    </message>
    <message>
        <source>Bloom (king bloom)</source>
        <translation>Kwitnienie (kwiat królewski)</translation>
    </message>
    <message>
        <source>Fruit development (green)</source>
        <translation>Rozwój owoców (zielone)</translation>
    </message>
    <message>
        <source>Color change (ripening)</source>
        <translation>Zmiana barwy (dojrzewanie)</translation>
    </message>
    <message>
        <source>Harvest ready</source>
        <translation>Gotowe do zbioru</translation>
    </message>
    <message>
        <source>Vegetative flush</source>
        <translation>Przyrost wegetatywny</translation>
    </message>
    <message>
        <source>Bloom (panicle)</source>
        <translation>Kwitnienie (wiecha)</translation>
    </message>
    <message>
        <source>Fruit set (pinhead)</source>
        <translation>Zawiązywanie owoców (główka szpilki)</translation>
    </message>
    <message>
        <source>Fruit sizing</source>
        <translation>Wzrost owoców</translation>
    </message>
    <message>
        <source>Harvest ready (dry matter)</source>
        <translation>Gotowe do zbioru (sucha masa)</translation>
    </message>
    <message>
        <source>Vegetative flush (new growth)</source>
        <translation>Przyrost wegetatywny (nowy przyrost)</translation>
    </message>
    <message>
        <source>Bloom (white)</source>
        <translation>Kwitnienie (białe)</translation>
    </message>
    <message>
        <source>Fruitlet fall (june drop)</source>
        <translation>Opadanie zawiązków (opad czerwcowy)</translation>
    </message>
    <message>
        <source>Color break (veraison)</source>
        <translation>Zmiana barwy (veraison)</translation>
    </message>
    <message>
        <source>Dormant (catkin presence)</source>
        <translation>Spoczynek (obecne kotki)</translation>
    </message>
    <message>
        <source>Catkin elongation (male bloom)</source>
        <translation>Wydłużanie kotków (kwitnienie męskie)</translation>
    </message>
    <message>
        <source>Leaf out (vegetative)</source>
        <translation>Rozwój liści (wegetatywnie)</translation>
    </message>
    <message>
        <source>Nut development (cluster)</source>
        <translation>Rozwój orzechów (grono)</translation>
    </message>
    <message>
        <source>Maturation (brown husk)</source>
        <translation>Dojrzewanie (brązowa okrywa)</translation>
    </message>
    <message>
        <source>Harvest (ground drop)</source>
        <translation>Zbiór (opad na ziemię)</translation>
    </message>
    <message>
        <source>Vegetative growth</source>
        <translation>Wzrost wegetatywny</translation>
    </message>
    <message>
        <source>Flowering (inflorescence)</source>
        <translation>Kwitnienie (kwiatostan)</translation>
    </message>
    <message>
        <source>Veraison (color change)</source>
        <translation>Veraison (zmiana barwy)</translation>
    </message>
    <message>
        <source>Dormant</source>
        <translation>Spoczynek</translation>
    </message>
    <message>
        <source>Bloom (pink/white)</source>
        <translation>Kwitnienie (różowe/białe)</translation>
    </message>
    <message>
        <source>Shuck split</source>
        <translation>Pękanie okwiatu</translation>
    </message>
    <message>
        <source>Pit hardening</source>
        <translation>Twardnienie pestki</translation>
    </message>
    <message>
        <source>Final swell (color break)</source>
        <translation>Końcowy wzrost (zmiana barwy)</translation>
    </message>
    <message>
        <source>Dormant (leaf off)</source>
        <translation>Spoczynek (bez liści)</translation>
    </message>
    <message>
        <source>Catkin expansion (male bloom)</source>
        <translation>Rozwój kotków (kwitnienie męskie)</translation>
    </message>
    <message>
        <source>Leaf out / bloom (female)</source>
        <translation>Rozwój liści / kwitnienie (żeńskie)</translation>
    </message>
    <message>
        <source>Harvest (shaking)</source>
        <translation>Zbiór (otrząsanie)</translation>
    </message>
    <message>
        <source>Dormancy / resting phase</source>
        <translation>Spoczynek / faza odpoczynku</translation>
    </message>
    <message>
        <source>Bud break / vegetative flush</source>
        <translation>Pękanie pąków / przyrost wegetatywny</translation>
    </message>
    <message>
        <source>Flowering (bloom)</source>
        <translation>Kwitnienie</translation>
    </message>
    <message>
        <source>Fruit set (early development)</source>
        <translation>Zawiązywanie owoców (wczesny rozwój)</translation>
    </message>
    <message>
        <source>Fruit Sizing (filling)</source>
        <translation>Wzrost owoców (wypełnianie)</translation>
    </message>
    <message>
        <source>Maturation (ripening)</source>
        <translation>Dojrzewanie</translation>
    </message>
    <message>
        <source>Post-harvest</source>
        <translation>Po zbiorze</translation>
    </message>
    <message>
        <source>Row crop</source>
        <translation>Uprawy rzędowe</translation>
    </message>
    <message>
        <source>Cabbage</source>
        <translation>Kapusta</translation>
    </message>
    <message>
        <source>Corn</source>
        <translation>Kukurydza</translation>
    </message>
    <message>
        <source>Cotton</source>
        <translation>Bawełna</translation>
    </message>
    <message>
        <source>Potatoes</source>
        <translation>Ziemniaki</translation>
    </message>
    <message>
        <source>Pumpkins</source>
        <translation>Dynie</translation>
    </message>
    <message>
        <source>Soy</source>
        <translation>Soja</translation>
    </message>
    <message>
        <source>Sugar beet</source>
        <translation>Burak cukrowy</translation>
    </message>
    <message>
        <source>Sugarcane</source>
        <translation>Trzcina cukrowa</translation>
    </message>
    <message>
        <source>Sunflower</source>
        <translation>Słonecznik</translation>
    </message>
    <message>
        <source>Tobacco</source>
        <translation>Tytoń</translation>
    </message>
    <message>
        <source>Tomatoes</source>
        <translation>Pomidory</translation>
    </message>
    <message>
        <source>Establishment (transplanting)</source>
        <translation>Ukorzenianie (sadzenie)</translation>
    </message>
    <message>
        <source>Rosette (vegetative expansion)</source>
        <translation>Rozeta (rozwój wegetatywny)</translation>
    </message>
    <message>
        <source>Cupping (head initiation)</source>
        <translation>Zwijanie liści (początek tworzenia główki)</translation>
    </message>
    <message>
        <source>Head fill (sizing)</source>
        <translation>Wypełnianie główki (wzrost)</translation>
    </message>
    <message>
        <source>Harvest ready (mature)</source>
        <translation>Gotowe do zbioru (dojrzałe)</translation>
    </message>
    <message>
        <source>Over-mature (splitting)</source>
        <translation>Przejrzałe (pękanie)</translation>
    </message>
    <message>
        <source>Emergence (VE)</source>
        <translation>Wschody (VE)</translation>
    </message>
    <message>
        <source>Early vegetative (V1-V3)</source>
        <translation>Wczesna faza wegetatywna (V1-V3)</translation>
    </message>
    <message>
        <source>Mid-Vegetative (V4-V6)</source>
        <translation>Środkowa faza wegetatywna (V4-V6)</translation>
    </message>
    <message>
        <source>Late vegetative / canopy closure (V7 to pre-VT)</source>
        <translation>Późna faza wegetatywna / zwarcie łanu (V7 do przed VT)</translation>
    </message>
    <message>
        <source>Tasseling &amp; Silking (VT-R1)</source>
        <translation>Wiechowanie i pojawianie się znamion (VT-R1)</translation>
    </message>
    <message>
        <source>Grain fill (R2-R5)</source>
        <translation>Nalewanie ziarna (R2-R5)</translation>
    </message>
    <message>
        <source>Maturity / senescence (R6)</source>
        <translation>Dojrzałość / starzenie (R6)</translation>
    </message>
    <message>
        <source>Establishment (VC-V4)</source>
        <translation>Ukorzenianie (VC-V4)</translation>
    </message>
    <message>
        <source>Vegetative / squaring (V5 to pre-bloom)</source>
        <translation>Wegetatywna / pąkowanie (V5 do przed kwitnieniem)</translation>
    </message>
    <message>
        <source>Boll development (cutout)</source>
        <translation>Rozwój torebek (cutout)</translation>
    </message>
    <message>
        <source>Open boll (maturation)</source>
        <translation>Otwarta torebka (dojrzewanie)</translation>
    </message>
    <message>
        <source>Harvest ready (defoliated)</source>
        <translation>Gotowe do zbioru (po defoliacji)</translation>
    </message>
    <message>
        <source>Emergence (stage 1)</source>
        <translation>Wschody (faza 1)</translation>
    </message>
    <message>
        <source>Vegetative growth (stage 2)</source>
        <translation>Wzrost wegetatywny (faza 2)</translation>
    </message>
    <message>
        <source>Canopy closure (stage 3)</source>
        <translation>Zwarcie łanu (faza 3)</translation>
    </message>
    <message>
        <source>Flowering (optional)</source>
        <translation>Kwitnienie (opcjonalnie)</translation>
    </message>
    <message>
        <source>Canopy maintenance / tuber bulk (stage 4)</source>
        <translation>Utrzymanie łanu / przyrost bulw (faza 4)</translation>
    </message>
    <message>
        <source>Senescence (stage 5)</source>
        <translation>Starzenie (faza 5)</translation>
    </message>
    <message>
        <source>Vine kill / desiccation</source>
        <translation>Niszczenie naci / desykacja</translation>
    </message>
    <message>
        <source>Emergence (cotyledon)</source>
        <translation>Wschody (liścienie)</translation>
    </message>
    <message>
        <source>Establishment (rosette)</source>
        <translation>Ukorzenianie (rozeta)</translation>
    </message>
    <message>
        <source>Vine run (lateral growth)</source>
        <translation>Rozrost pędów (wzrost boczny)</translation>
    </message>
    <message>
        <source>Fruit development (canopy max)</source>
        <translation>Rozwój owoców (maksymalny łan)</translation>
    </message>
    <message>
        <source>Senescence (canopy die-back)</source>
        <translation>Starzenie (zamieranie liści)</translation>
    </message>
    <message>
        <source>Maturation (color change)</source>
        <translation>Dojrzewanie (zmiana barwy)</translation>
    </message>
    <message>
        <source>Establishment (VC-V2)</source>
        <translation>Ukorzenianie (VC-V2)</translation>
    </message>
    <message>
        <source>Vegetative growth (V3 to pre-bloom)</source>
        <translation>Wzrost wegetatywny (V3 do przed kwitnieniem)</translation>
    </message>
    <message>
        <source>Flowering (R1-R2)</source>
        <translation>Kwitnienie (R1-R2)</translation>
    </message>
    <message>
        <source>Pod development (R3-R6)</source>
        <translation>Rozwój strąków (R3-R6)</translation>
    </message>
    <message>
        <source>Maturation / senescence (R7)</source>
        <translation>Dojrzałość / starzenie (R7)</translation>
    </message>
    <message>
        <source>Harvest ready (R8)</source>
        <translation>Gotowe do zbioru (R8)</translation>
    </message>
    <message>
        <source>Establishment (seedling)</source>
        <translation>Ukorzenianie (siewka)</translation>
    </message>
    <message>
        <source>Rapid growth (row cover)</source>
        <translation>Szybki wzrost (zakrywanie rzędów)</translation>
    </message>
    <message>
        <source>Canopy closure (V10+)</source>
        <translation>Zwarcie łanu (V10+)</translation>
    </message>
    <message>
        <source>Sugar accumulation (maintenance)</source>
        <translation>Gromadzenie cukru (utrzymanie)</translation>
    </message>
    <message>
        <source>Senescence / pre-harvest</source>
        <translation>Starzenie / przed zbiorem</translation>
    </message>
    <message>
        <source>Harvest (topped)</source>
        <translation>Zbiór (ogłowione)</translation>
    </message>
    <message>
        <source>Emergence (sprouting)</source>
        <translation>Wschody (kiełkowanie)</translation>
    </message>
    <message>
        <source>Tillering (canopy establishment)</source>
        <translation>Krzewienie (formowanie łanu)</translation>
    </message>
    <message>
        <source>Grand growth (stem elongation)</source>
        <translation>Intensywny wzrost (wydłużanie źdźbła)</translation>
    </message>
    <message>
        <source>Flowering (tasseling)</source>
        <translation>Kwitnienie (wiechowanie)</translation>
    </message>
    <message>
        <source>Lodging (structural change)</source>
        <translation>Wyleganie (zmiana struktury)</translation>
    </message>
    <message>
        <source>Harvest ready (burnt/desiccated)</source>
        <translation>Gotowe do zbioru (wypalone/desykowane)</translation>
    </message>
    <message>
        <source>Establishment (VC-V6)</source>
        <translation>Ukorzenianie (VC-V6)</translation>
    </message>
    <message>
        <source>Vegetative growth (V8 to pre-bud)</source>
        <translation>Wzrost wegetatywny (V8 do przed pąkowaniem)</translation>
    </message>
    <message>
        <source>Budding / star stage (R1-R3)</source>
        <translation>Pąk / faza gwiazdy (R1-R3)</translation>
    </message>
    <message>
        <source>Flowering (R4-R5)</source>
        <translation>Kwitnienie (R4-R5)</translation>
    </message>
    <message>
        <source>Maturation / senescence (R6-R8)</source>
        <translation>Dojrzałość / starzenie (R6-R8)</translation>
    </message>
    <message>
        <source>Harvest ready (R9)</source>
        <translation>Gotowe do zbioru (R9)</translation>
    </message>
    <message>
        <source>Transplanting / recovery</source>
        <translation>Sadzenie / przyjmowanie się</translation>
    </message>
    <message>
        <source>Rosette (early vegetative)</source>
        <translation>Rozeta (wczesna faza wegetatywna)</translation>
    </message>
    <message>
        <source>Rapid growth / canopy fill</source>
        <translation>Szybki wzrost / wypełnianie łanu</translation>
    </message>
    <message>
        <source>Buttoning (bud formation)</source>
        <translation>Pąkowanie (tworzenie pąka)</translation>
    </message>
    <message>
        <source>Flowering (late/missed)</source>
        <translation>Kwitnienie (późne/pominięte)</translation>
    </message>
    <message>
        <source>Topped (post-flower removal)</source>
        <translation>Ogłowione (po usunięciu kwiatów)</translation>
    </message>
    <message>
        <source>Ripening (maturation)</source>
        <translation>Dojrzewanie</translation>
    </message>
    <message>
        <source>Harvest (priming/cut)</source>
        <translation>Zbiór (obrywanie liści/cięcie)</translation>
    </message>
    <message>
        <source>Vegetative growth (canopy fill)</source>
        <translation>Wzrost wegetatywny (wypełnianie łanu)</translation>
    </message>
    <message>
        <source>Green fruit (development)</source>
        <translation>Zielony owoc (rozwój)</translation>
    </message>
    <message>
        <source>Breaker Stage (color break)</source>
        <translation>Faza przebarwiania (zmiana barwy)</translation>
    </message>
    <message>
        <source>Red ripe (maturation)</source>
        <translation>Czerwona dojrzałość (dojrzewanie)</translation>
    </message>
    <message>
        <source>Harvest ready (vine senescence)</source>
        <translation>Gotowe do zbioru (zamieranie roślin)</translation>
    </message>
    <message>
        <source>Canopy closure (vegetative max)</source>
        <translation>Zwarcie łanu (maksimum wegetatywne)</translation>
    </message>
    <message>
        <source>Flowering / heading</source>
        <translation>Kwitnienie / kłoszenie</translation>
    </message>
    <message>
        <source>Fruit / grain filling</source>
        <translation>Wypełnianie owoców / ziarna</translation>
    </message>
    <message>
        <source>Maturation (senescence)</source>
        <translation>Dojrzewanie (starzenie)</translation>
    </message>
    <message>
        <source>Small grains</source>
        <translation>Zboża</translation>
    </message>
    <message>
        <source>Barley</source>
        <translation>Jęczmień</translation>
    </message>
    <message>
        <source>Oats</source>
        <translation>Owies</translation>
    </message>
    <message>
        <source>Rice</source>
        <translation>Ryż</translation>
    </message>
    <message>
        <source>Rye</source>
        <translation>Żyto</translation>
    </message>
    <message>
        <source>Wheat</source>
        <translation>Pszenica</translation>
    </message>
    <message>
        <source>Emergence (seedling)</source>
        <translation>Wschody (siewka)</translation>
    </message>
    <message>
        <source>Tillering (vegetative)</source>
        <translation>Krzewienie (wegetatywnie)</translation>
    </message>
    <message>
        <source>Stem elongation</source>
        <translation>Strzelanie w źdźbło</translation>
    </message>
    <message>
        <source>Heading (awn peep)</source>
        <translation>Kłoszenie (widoczne ości)</translation>
    </message>
    <message>
        <source>Grain fill (upright)</source>
        <translation>Nalewanie ziarna (wyprostowane)</translation>
    </message>
    <message>
        <source>Maturation (nodding)</source>
        <translation>Dojrzewanie (pochylone)</translation>
    </message>
    <message>
        <source>Heading (panicle)</source>
        <translation>Wiechowanie</translation>
    </message>
    <message>
        <source>Grain fill (green)</source>
        <translation>Nalewanie ziarna (zielone)</translation>
    </message>
    <message>
        <source>Maturation (whitening)</source>
        <translation>Dojrzewanie (bielenie)</translation>
    </message>
    <message>
        <source>Transplanting / emergence</source>
        <translation>Sadzenie / wschody</translation>
    </message>
    <message>
        <source>Stem elongation (green mass)</source>
        <translation>Strzelanie w źdźbło (zielona masa)</translation>
    </message>
    <message>
        <source>Heading (panicle exertion)</source>
        <translation>Wiechowanie (wysuwanie wiechy)</translation>
    </message>
    <message>
        <source>Grain fill (drooping)</source>
        <translation>Nalewanie ziarna (zwisające)</translation>
    </message>
    <message>
        <source>Maturation (golden)</source>
        <translation>Dojrzewanie (złote)</translation>
    </message>
    <message>
        <source>Emergence</source>
        <translation>Wschody</translation>
    </message>
    <message>
        <source>Tillering</source>
        <translation>Krzewienie</translation>
    </message>
    <message>
        <source>Stem elongation (tall)</source>
        <translation>Strzelanie w źdźbło (wysokie)</translation>
    </message>
    <message>
        <source>Heading (blue-green)</source>
        <translation>Kłoszenie (niebieskozielone)</translation>
    </message>
    <message>
        <source>Flowering (pollen haze)</source>
        <translation>Kwitnienie (pylenie)</translation>
    </message>
    <message>
        <source>Maturation</source>
        <translation>Dojrzewanie</translation>
    </message>
    <message>
        <source>Tillering (canopy expansion)</source>
        <translation>Krzewienie (rozrost łanu)</translation>
    </message>
    <message>
        <source>Stem elongation (jointing)</source>
        <translation>Strzelanie w źdźbło (kolankowanie)</translation>
    </message>
    <message>
        <source>Heading (spike emergence)</source>
        <translation>Kłoszenie (wysuwanie kłosa)</translation>
    </message>
    <message>
        <source>Flowering (anthesis)</source>
        <translation>Kwitnienie (antezja)</translation>
    </message>
    <message>
        <source>Heading (head emergence)</source>
        <translation>Kłoszenie (wysuwanie kłosa)</translation>
    </message>
    <message>
        <source>Grain filling (green)</source>
        <translation>Nalewanie ziarna (zielone)</translation>
    </message>
    <message>
        <source>Vineyards &amp; plantations</source>
        <translation>Winnice i plantacje</translation>
    </message>
    <message>
        <source>Christmas Trees</source>
        <translation>Choinki</translation>
    </message>
    <message>
        <source>Coffee</source>
        <translation>Kawa</translation>
    </message>
    <message>
        <source>Grapes</source>
        <translation>Winorośl</translation>
    </message>
    <message>
        <source>Oil Palms</source>
        <translation>Palma olejowa</translation>
    </message>
    <message>
        <source>Seedling / establishment</source>
        <translation>Sadzonka / ukorzenianie</translation>
    </message>
    <message>
        <source>Freshly sheared (shaped)</source>
        <translation>Świeżo przycięte (formowane)</translation>
    </message>
    <message>
        <source>Market ready (harvest)</source>
        <translation>Gotowe do sprzedaży (zbiór)</translation>
    </message>
    <message>
        <source>Stumps (post-harvest)</source>
        <translation>Pniaki (po zbiorze)</translation>
    </message>
    <message>
        <source>Dormancy / dry season</source>
        <translation>Spoczynek / pora sucha</translation>
    </message>
    <message>
        <source>Flowering (blossom)</source>
        <translation>Kwitnienie (kwiaty)</translation>
    </message>
    <message>
        <source>Green cherry (fruit fill)</source>
        <translation>Zielona wiśnia (wypełnianie owoców)</translation>
    </message>
    <message>
        <source>Ripening (color change)</source>
        <translation>Dojrzewanie (zmiana barwy)</translation>
    </message>
    <message>
        <source>Harvest ready (cherry red)</source>
        <translation>Gotowe do zbioru (czerwone owoce)</translation>
    </message>
    <message>
        <source>Post-Harvest (strip picked)</source>
        <translation>Po zbiorze (zbiór całościowy)</translation>
    </message>
    <message>
        <source>Dormancy (winter pruning)</source>
        <translation>Spoczynek (cięcie zimowe)</translation>
    </message>
    <message>
        <source>Bud break / early shoot</source>
        <translation>Pękanie pąków / wczesny pęd</translation>
    </message>
    <message>
        <source>Canopy development (vegetative)</source>
        <translation>Rozwój ściany liściowej (wegetatywnie)</translation>
    </message>
    <message>
        <source>Harvest ready (sugar ripeness)</source>
        <translation>Gotowe do zbioru (dojrzałość cukrowa)</translation>
    </message>
    <message>
        <source>Post-harvest (leaf fall)</source>
        <translation>Po zbiorze (opadanie liści)</translation>
    </message>
    <message>
        <source>Immature (0-3 years)</source>
        <translation>Niedojrzałe (0-3 lata)</translation>
    </message>
    <message>
        <source>Young mature (scouting)</source>
        <translation>Młode owocujące (lustracja)</translation>
    </message>
    <message>
        <source>Prime mature (peak yield)</source>
        <translation>Pełne owocowanie (szczyt plonu)</translation>
    </message>
    <message>
        <source>Ripening (orange bunch)</source>
        <translation>Dojrzewanie (pomarańczowe grona)</translation>
    </message>
    <message>
        <source>Old stand (replanting due)</source>
        <translation>Stara plantacja (do odnowienia)</translation>
    </message>
    <message>
        <source>Dormancy / maintenance</source>
        <translation>Spoczynek / pielęgnacja</translation>
    </message>
    <message>
        <source>Bud break / flush</source>
        <translation>Pękanie pąków / przyrost</translation>
    </message>
    <message>
        <source>Early vegetative</source>
        <translation>Wczesna faza wegetatywna</translation>
    </message>
    <message>
        <source>Mid vegetative</source>
        <translation>Środkowa faza wegetatywna</translation>
    </message>
    <message>
        <source>Pre-flowering</source>
        <translation>Przed kwitnieniem</translation>
    </message>
    <message>
        <source>Flowering</source>
        <translation>Kwitnienie</translation>
    </message>
    <message>
        <source>Fruit / boll / tuber set</source>
        <translation>Zawiązywanie owoców / torebek / bulw</translation>
    </message>
    <message>
        <source>Bulking / fill</source>
        <translation>Przyrost masy / wypełnianie</translation>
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
        <translation>Punkty</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linia</translation>
    </message>
</context>
<context>
    <name>exportHelpers</name>
    <message>
        <source>Export finished: the files are in %1</source>
        <translation>Eksport zakończony: pliki są w %1</translation>
    </message>
</context>
<context>
    <name>exportLayersPdf</name>
    <message>
        <source>Attachment to %1</source>
        <translation>Załącznik do %1</translation>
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
        <translation>Indeks</translation>
    </message>
    <message>
        <source>Surface model</source>
        <translation>Model powierzchni</translation>
    </message>
    <message>
        <source>Layer details</source>
        <translation>Szczegóły warstwy</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Środek</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Kanały</translation>
    </message>
    <message>
        <source>Visualization</source>
        <translation>Wizualizacja</translation>
    </message>
    <message>
        <source>Visualization settings</source>
        <translation>Ustawienia wizualizacji</translation>
    </message>
    <message>
        <source>Histogram equalization</source>
        <translation>Wyrównanie histogramu</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Wł.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Wył.</translation>
    </message>
    <message>
        <source>Selected minimum value</source>
        <translation>Wybrana wartość minimalna</translation>
    </message>
    <message>
        <source>Selected maximum value</source>
        <translation>Wybrana wartość maksymalna</translation>
    </message>
    <message>
        <source>Values out of range</source>
        <translation>Wartości spoza zakresu</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Pełne</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Przezroczyste</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statystyki</translation>
    </message>
    <message>
        <source>Layer area</source>
        <translation>Powierzchnia warstwy</translation>
    </message>
    <message>
        <source>Height SD</source>
        <translation>OS wysokości</translation>
    </message>
    <message>
        <source>Mean height (visible)</source>
        <translation>Średnia wysokość (widoczna)</translation>
    </message>
    <message>
        <source>Height SD (visible)</source>
        <translation>OS wysokości (widoczne)</translation>
    </message>
    <message>
        <source>Index SD</source>
        <translation>OS indeksu</translation>
    </message>
    <message>
        <source>Mean index (visible)</source>
        <translation>Średni indeks (widoczny)</translation>
    </message>
    <message>
        <source>Index SD (visible)</source>
        <translation>OS indeksu (widoczne)</translation>
    </message>
</context>
<context>
    <name>TOpsLayerPdfPages</name>
    <message>
        <source>Targeted operation and prescription</source>
        <translation>Zabieg celowany i mapa aplikacyjna</translation>
    </message>
    <message>
        <source>Prescription table</source>
        <translation>Tabela mapy aplikacyjnej</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Strefa</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Dawka</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Ilość</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Odchylenie</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Pokrycie</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Suma:</translation>
    </message>
    <message>
        <source>Applied area</source>
        <translation>Powierzchnia zabiegu</translation>
    </message>
    <message>
        <source>Mean rate (applied area)</source>
        <translation>Średnia dawka (powierzchnia zabiegu)</translation>
    </message>
</context>
<context>
    <name>exportUI::utils::ExportPathResolver</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Folder %1 nie istnieje.</translation>
    </message>
    <message>
        <source>%1 is a folder: type a file name.</source>
        <translation>%1 jest folderem: wpisz nazwę pliku.</translation>
    </message>
    <message>
        <source>A file name cannot start with a dot.</source>
        <translation>Nazwa pliku nie może zaczynać się od kropki.</translation>
    </message>
    <message>
        <source>Type a name for the new folder.</source>
        <translation>Wpisz nazwę nowego folderu.</translation>
    </message>
    <message>
        <source>A folder name cannot hold / or \ or be . or ..</source>
        <translation>Nazwa folderu nie może zawierać / ani \ ani być . lub ..</translation>
    </message>
    <message>
        <source>%1 is a file.</source>
        <translation>%1 jest plikiem.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Nie udało się utworzyć folderu %1.</translation>
    </message>
</context>
<context>
    <name>exports::SnapshotLabelSizeModel</name>
    <message>
        <source>Small (%1 px high)</source>
        <translation>Mały (%1 px wysokości)</translation>
    </message>
    <message>
        <source>Large (%1 px high)</source>
        <translation>Duży (%1 px wysokości)</translation>
    </message>
    <message>
        <source>Very large (%1 px high)</source>
        <translation>Bardzo duży (%1 px wysokości)</translation>
    </message>
</context>
<context>
    <name>fileService</name>
    <message>
        <source>Failed to delete file &apos;%1&apos;.</source>
        <translation>Nie udało się usunąć pliku &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to delete directory &apos;%1&apos;.</source>
        <translation>Nie udało się usunąć katalogu &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to copy directory &apos;%1&apos;.</source>
        <translation>Nie udało się skopiować katalogu &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to copy file &apos;%1&apos;.</source>
        <translation>Nie udało się skopiować pliku &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to copy as file &apos;%1&apos; already exists.</source>
        <translation>Kopiowanie nie powiodło się, ponieważ plik &apos;%1&apos; już istnieje.</translation>
    </message>
    <message>
        <source>Failed to write file &apos;%1&apos;.</source>
        <translation>Nie udało się zapisać pliku &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Cannot open file &apos;%1&apos;.</source>
        <translation>Nie można otworzyć pliku &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to read file &apos;%1&apos;.</source>
        <translation>Nie udało się odczytać pliku &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>helpers</name>
    <message>
        <source>Surface model</source>
        <translation>Model powierzchni</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Zaimportowane</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Przetworzone</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Nieznane</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>ok. %1</translation>
    </message>
</context>
<context>
    <name>helpers::colormode</name>
    <message>
        <source>Grayscale</source>
        <translation>Skala szarości</translation>
    </message>
    <message>
        <source>Red-Green</source>
        <translation>Czerwono-zielona</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>Poświata</translation>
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
        <translation>Informacje niedostępne</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Czas trwania</translation>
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
            <numerusform>%n godz.</numerusform>
            <numerusform>%n godz.</numerusform>
            <numerusform>%n godz.</numerusform>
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
        <translation>Nie udało się utworzyć zamówienia.</translation>
    </message>
    <message>
        <source>Order is initiated.</source>
        <translation>Zamówienie zostało zainicjowane.</translation>
    </message>
    <message>
        <source>Download to create layer &quot;%1&quot;.</source>
        <translation>Pobierz, aby utworzyć warstwę „%1”.</translation>
    </message>
    <message>
        <source>Layer &quot;%1&quot; was created.</source>
        <translation>Utworzono warstwę „%1”.</translation>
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
        <translation>%1 NDVI: %2 Zachmurzenie: %3%</translation>
    </message>
</context>
<context>
    <name>myjohndeere::entities::UploadLayer</name>
    <message>
        <source>No layer selected</source>
        <translation>Nie wybrano warstwy</translation>
    </message>
    <message>
        <source>Uploaded from Tillora.</source>
        <translation>Wysłano z Tillora.</translation>
    </message>
</context>
<context>
    <name>myjohndeere::services::ItemUploadManager</name>
    <message>
        <source>Uploading…</source>
        <translation>Wysyłanie…</translation>
    </message>
    <message>
        <source>Stop uploading</source>
        <translation>Zatrzymaj wysyłanie</translation>
    </message>
</context>
<context>
    <name>notificationWindowButtons</name>
    <message>
        <source>No</source>
        <translation>Nie</translation>
    </message>
    <message>
        <source>Yes to all</source>
        <translation>Tak dla wszystkich</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Tak</translation>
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
        <translation>Mapa bez nazwy %1</translation>
    </message>
    <message>
        <source>Unnamed project %1</source>
        <translation>Projekt bez nazwy %1</translation>
    </message>
    <message>
        <source>Loading project…</source>
        <translation>Wczytywanie projektu…</translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOBackend</name>
    <message>
        <source>Import errors</source>
        <translation>Błędy importu</translation>
    </message>
    <message>
        <source>The following projects encountered errors during import</source>
        <translation>W następujących projektach wystąpiły błędy podczas importu</translation>
    </message>
    <message>
        <source>The following project files encountered errors during import</source>
        <translation>W następujących plikach projektów wystąpiły błędy podczas importu</translation>
    </message>
    <message>
        <source>Stop exporting</source>
        <translation>Zatrzymaj eksport</translation>
    </message>
    <message>
        <source>Stop importing</source>
        <translation>Zatrzymaj import</translation>
    </message>
    <message>
        <source>Export finished</source>
        <translation>Eksport zakończony</translation>
    </message>
    <message>
        <source>Export errors</source>
        <translation>Błędy eksportu</translation>
    </message>
    <message>
        <source>The following projects encountered errors during export</source>
        <translation>W następujących projektach wystąpiły błędy podczas eksportu</translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOController</name>
    <message>
        <source>No projects selected</source>
        <translation>Nie wybrano projektów</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n project(s) selected. Storage space required: ~%3</source>
        <translation>
            <numerusform>Wybrano %1 z %n projektu. Wymagane miejsce: ~%3</numerusform>
            <numerusform>Wybrano %1 z %n projektów. Wymagane miejsce: ~%3</numerusform>
            <numerusform>Wybrano %1 z %n projektów. Wymagane miejsce: ~%3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOControllerBase</name>
    <message>
        <source>Storage space available: %1</source>
        <translation>Dostępne miejsce: %1</translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOModel</name>
    <message>
        <source>Any</source>
        <translation>Dowolne</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Nie ustawiono</translation>
    </message>
</context>
<context>
    <name>style::annotation::Annotation</name>
    <message>
        <source>Yellow</source>
        <translation>Żółty</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Niebieski</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turkusowy</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Fioletowy</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Czerwony</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Pomarańczowy</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fuksja</translation>
    </message>
    <message>
        <source>Neon green</source>
        <translation>Neonowa zieleń</translation>
    </message>
    <message>
        <source>Bright green</source>
        <translation>Jasnozielony</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::BasemapLayerController</name>
    <message>
        <source>No street basemap is configured</source>
        <translation>Nie skonfigurowano mapy podkładowej ulic</translation>
    </message>
    <message>
        <source>No satellite basemap is configured</source>
        <translation>Nie skonfigurowano satelitarnej mapy podkładowej</translation>
    </message>
    <message>
        <source>%1: set %2 under [Deployment] in the settings file, or a custom basemap under Settings, Basemap.</source>
        <translation>%1: ustaw %2 w sekcji [Deployment] pliku ustawień albo własną mapę podkładową w Ustawienia, Mapa podkładowa.</translation>
    </message>
    <message>
        <source>The map shows no basemap to make a layer from: choose Satellite or Street under the map.</source>
        <translation>Mapa nie pokazuje mapy podkładowej, z której można utworzyć warstwę: wybierz Satelita lub Ulice pod mapą.</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satelita</translation>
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
        <translation>Warstwa z mapy podkładowej</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::DashboardController</name>
    <message>
        <source>All projects</source>
        <translation>Wszystkie projekty</translation>
    </message>
    <message>
        <source>Farms</source>
        <translation>Gospodarstwa</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Klienci</translation>
    </message>
    <message>
        <source>Organizations</source>
        <translation>Organizacje</translation>
    </message>
    <message>
        <source>Crop types</source>
        <translation>Rodzaje upraw</translation>
    </message>
    <message>
        <source>Crop varieties</source>
        <translation>Odmiany</translation>
    </message>
    <message>
        <source>Sort by modification date</source>
        <translation>Sortuj według daty modyfikacji</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>Sortuj według nazwy</translation>
    </message>
    <message>
        <source>(reversed)</source>
        <translation>(odwrotnie)</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::DataPurchaseController</name>
    <message>
        <source>Standard (%1)</source>
        <translation>Standardowa (%1)</translation>
    </message>
    <message>
        <source>High resolution (%1)</source>
        <translation>Wysoka rozdzielczość (%1)</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::DuzuzUvoCropSelectionController</name>
    <message>
        <source>Select...</source>
        <translation>Wybierz…</translation>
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
        <translation>Wyszukiwanie przecinających się elementów…</translation>
    </message>
    <message>
        <source>Prepare selected items…</source>
        <translation>Przygotowywanie wybranych elementów…</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ImportImagesController</name>
    <message>
        <source>TIFF images</source>
        <translation>Zdjęcia TIFF</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>Obrazy JPEG</translation>
    </message>
    <message>
        <source>TIFF and JPG images</source>
        <translation>Zdjęcia TIFF i JPG</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>Obraz TIFF</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ProcessingOptionsController</name>
    <message>
        <source>about %1</source>
        <translation>ok. %1</translation>
    </message>
    <message>
        <source>unlimited</source>
        <translation>bez limitu</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::SatelliteController</name>
    <message>
        <source>No cloud is configured, so satellite imagery cannot be searched or bought here: set AccountHost under [Deployment] in the settings file, then sign in.</source>
        <translation>Nie skonfigurowano chmury, więc nie można tu wyszukiwać ani kupować zdjęć satelitarnych: ustaw AccountHost w sekcji [Deployment] pliku ustawień, a następnie się zaloguj.</translation>
    </message>
    <message>
        <source>Compute convex hull and buffer…</source>
        <translation>Obliczanie otoczki wypukłej i bufora…</translation>
    </message>
    <message>
        <source>Compute convex hull…</source>
        <translation>Obliczanie otoczki wypukłej…</translation>
    </message>
    <message>
        <source>Generate buffer…</source>
        <translation>Generowanie bufora…</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ShareToCloudController</name>
    <message>
        <source>None</source>
        <translation>Brak</translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one hole. Holes are currently not supported by KWARELcloud and will be removed during upload.</source>
        <translation>
            <numerusform>Wybrana adnotacja zawiera co najmniej jeden otwór. KWARELcloud nie obsługuje obecnie otworów i zostaną one usunięte podczas wysyłania.</numerusform>
            <numerusform>Wybrane adnotacje zawierają co najmniej jeden otwór. KWARELcloud nie obsługuje obecnie otworów i zostaną one usunięte podczas wysyłania.</numerusform>
            <numerusform>Wybrane adnotacje zawierają co najmniej jeden otwór. KWARELcloud nie obsługuje obecnie otworów i zostaną one usunięte podczas wysyłania.</numerusform>
        </translation>
    </message>
    <message>
        <source>At least one annotation was excluded because polygons with more than 1000 vertices are not yet supported by KWARELcloud.</source>
        <translation>Co najmniej jedną adnotację pominięto, ponieważ KWARELcloud nie obsługuje jeszcze poligonów o ponad 1000 wierzchołkach.</translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one MultiShape. MultiShape annotations are not yet supported by KWARELcloud and will be split into single shapes during upload.</source>
        <translation>
            <numerusform>Wybrana adnotacja zawiera co najmniej jeden MultiShape. KWARELcloud nie obsługuje jeszcze adnotacji MultiShape i zostaną one podzielone na pojedyncze kształty podczas wysyłania.</numerusform>
            <numerusform>Wybrane adnotacje zawierają co najmniej jeden MultiShape. KWARELcloud nie obsługuje jeszcze adnotacji MultiShape i zostaną one podzielone na pojedyncze kształty podczas wysyłania.</numerusform>
            <numerusform>Wybrane adnotacje zawierają co najmniej jeden MultiShape. KWARELcloud nie obsługuje jeszcze adnotacji MultiShape i zostaną one podzielone na pojedyncze kształty podczas wysyłania.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one MultiShape with attachments. Attachments will only be applied to one of the resulting single shapes.</source>
        <translation>
            <numerusform>Wybrana adnotacja zawiera co najmniej jeden MultiShape z załącznikami. Załączniki zostaną przypisane tylko do jednego z powstałych kształtów.</numerusform>
            <numerusform>Wybrane adnotacje zawierają co najmniej jeden MultiShape z załącznikami. Załączniki zostaną przypisane tylko do jednego z powstałych kształtów.</numerusform>
            <numerusform>Wybrane adnotacje zawierają co najmniej jeden MultiShape z załącznikami. Załączniki zostaną przypisane tylko do jednego z powstałych kształtów.</numerusform>
        </translation>
    </message>
    <message>
        <source>KWARELcloud does not support multiple image attachments per annotation. Only the first image will be uploaded for one or more annotations.</source>
        <translation>KWARELcloud nie obsługuje wielu załączników graficznych w jednej adnotacji. W przypadku jednej lub kilku adnotacji zostanie wysłany tylko pierwszy obraz.</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::SnapshotController</name>
    <message>
        <source>about %1</source>
        <translation>ok. %1</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::VadudOravurovOtherCropController</name>
    <message>
        <source>Sorry, currently the only supported crop types are:</source>
        <translation>Niestety obecnie obsługiwane są tylko następujące rodzaje upraw:</translation>
    </message>
</context>
<context>
    <name>tops::entities::EAVisionGenerator</name>
    <message>
        <source>This export needs exactly one field boundary.</source>
        <translation>Ten eksport wymaga dokładnie jednej granicy pola.</translation>
    </message>
</context>
<context>
    <name>tops::entities::IsoxmlGenerator</name>
    <message>
        <source>The prescription rate %1 cannot be written to ISO-XML.</source>
        <translation>Dawki %1 nie można zapisać w ISO-XML.</translation>
    </message>
    <message>
        <source>The operation has no field boundary to export.</source>
        <translation>Zabieg nie ma granicy pola do eksportu.</translation>
    </message>
    <message>
        <source>The grid cannot be made with a cell size of %1 m.</source>
        <translation>Nie można utworzyć siatki o rozmiarze komórki %1 m.</translation>
    </message>
    <message>
        <source>The grid of %1 m cells is too large for ISO-XML.</source>
        <translation>Siatka komórek %1 m jest za duża dla ISO-XML.</translation>
    </message>
</context>
<context>
    <name>tops::entities::TOpsExportBase</name>
    <message>
        <source>This export needs a field boundary.</source>
        <translation>Ten eksport wymaga granicy pola.</translation>
    </message>
</context>
<context>
    <name>tops::services::CreateOperationBackend</name>
    <message>
        <source>Creating operation…</source>
        <translation>Tworzenie zabiegu…</translation>
    </message>
    <message>
        <source>Creating operation layer…</source>
        <translation>Tworzenie warstwy zabiegu…</translation>
    </message>
</context>
<context>
    <name>tops::services::TOpsExportService</name>
    <message>
        <source>The export could not create its temporary folder.</source>
        <translation>Eksport nie mógł utworzyć folderu tymczasowego.</translation>
    </message>
    <message>
        <source>This export type is not available.</source>
        <translation>Ten typ eksportu jest niedostępny.</translation>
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
        <translation>Funty</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilogramy</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Nasiona</translation>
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
        <translation>nasion</translation>
    </message>
</context>
<context>
    <name>vadud_oravurov::services::VadudOravurovService</name>
    <message>
        <source>Getting supported crops…</source>
        <translation>Pobieranie obsługiwanych upraw…</translation>
    </message>
    <message>
        <source>Generating report…</source>
        <translation>Generowanie raportu…</translation>
    </message>
</context>
</TS>
