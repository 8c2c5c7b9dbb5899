<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="es_ES">
<context>
    <name>AbstractAnnotationsPdfPages</name>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Mean height (visible)</source>
        <translation>Altura media (visible)</translation>
    </message>
    <message>
        <source>Index value</source>
        <translation>Valor del índice</translation>
    </message>
    <message>
        <source>Mean index (visible)</source>
        <translation>Índice medio (visible)</translation>
    </message>
</context>
<context>
    <name>AbstractPdfReportGenerator</name>
    <message>
        <source>Generated in %1 %2 on %3, %4</source>
        <translation>Generado con %1 %2 el %3, %4</translation>
    </message>
</context>
<context>
    <name>AcknowledgementsPage</name>
    <message>
        <source>Acknowledgements</source>
        <translation>Agradecimientos</translation>
    </message>
    <message>
        <source>Third party licenses</source>
        <translation>Licencias de terceros</translation>
    </message>
    <message>
        <source>%1 is based on proprietary technology developed by %2. However it also relies on open-source and free software that are acknowledged below:</source>
        <translation>%1 se basa en tecnología propia desarrollada por %2. Sin embargo, también utiliza software libre y de código abierto, que se reconoce a continuación:</translation>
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
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>Áreas</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
</context>
<context>
    <name>AnnotationsPdfPages</name>
    <message>
        <source>Annotations</source>
        <translation>Anotaciones</translation>
    </message>
    <message>
        <source>All area annotations</source>
        <translation>Todas las anotaciones de área</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Position, length, area or count</source>
        <translation>Posición, longitud, área o recuento</translation>
    </message>
    <message>
        <source>Attachm.</source>
        <translation>Adjuntos</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Area annotations</source>
        <translation>Anotaciones de área</translation>
    </message>
    <message numerus="yes">
        <source>with %n annotation(s)</source>
        <translation>
            <numerusform>con %n anotación</numerusform>
            <numerusform>con %n anotaciones</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AnnotationsSelection</name>
    <message>
        <source>Choose the annotations that will pre-fill your grid with a single prescription rate</source>
        <translation>Elija las anotaciones que rellenarán previamente su cuadrícula con una única dosis de prescripción</translation>
    </message>
    <message>
        <source>Origin for annotations</source>
        <translation>Origen de las anotaciones</translation>
    </message>
    <message>
        <source>Select annotations</source>
        <translation>Seleccionar anotaciones</translation>
    </message>
    <message>
        <source>No annotations on this layer</source>
        <translation>No hay anotaciones en esta capa</translation>
    </message>
</context>
<context>
    <name>ApplicationSettingsService</name>
    <message>
        <source>Migrating…</source>
        <translation>Migrando…</translation>
    </message>
</context>
<context>
    <name>AttachmentModel</name>
    <message>
        <source>Attachment %1</source>
        <translation>Adjunto %1</translation>
    </message>
</context>
<context>
    <name>AttachmentsViewer</name>
    <message>
        <source>This photo cannot be shown.</source>
        <translation>No se puede mostrar esta foto.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 de %2</translation>
    </message>
</context>
<context>
    <name>BaseLayerHandler</name>
    <message>
        <source>Changing Base Layer…</source>
        <translation>Cambiando la capa base…</translation>
    </message>
</context>
<context>
    <name>BaseLayerListModel</name>
    <message>
        <source>No base layer</source>
        <translation>Sin capa base</translation>
    </message>
    <message>
        <source>Current base layer</source>
        <translation>Capa base actual</translation>
    </message>
</context>
<context>
    <name>BaseLayerSelection</name>
    <message>
        <source>Base layer</source>
        <translation>Capa base</translation>
    </message>
    <message>
        <source>Base layer not in project. Changing the base layer back will not be possible.</source>
        <translation>La capa base no está en el proyecto. No será posible volver a esta capa base.</translation>
    </message>
</context>
<context>
    <name>BasemapPage</name>
    <message>
        <source>Basemap</source>
        <translation>Mapa base</translation>
    </message>
    <message>
        <source>Standard basemap</source>
        <translation>Mapa base estándar</translation>
    </message>
    <message>
        <source>Your custom basemap</source>
        <translation>Su mapa base personalizado</translation>
    </message>
    <message>
        <source>e.g.</source>
        <translation>p. ej.</translation>
    </message>
    <message>
        <source>Please ensure that you have purchased or otherwise acquired the necessary rights to use the selected custom basemap layer content.</source>
        <translation>Asegúrese de haber adquirido los derechos necesarios para usar el contenido del mapa base personalizado seleccionado.</translation>
    </message>
    <message>
        <source>No standard basemap is configured for this installation (SatelliteTileUrl or StreetTileUrl under [Deployment] in the settings file): the map shows your custom basemap, or none.</source>
        <translation>No hay ningún mapa base estándar configurado en esta instalación (SatelliteTileUrl o StreetTileUrl en [Deployment] del archivo de configuración): el mapa muestra su mapa base personalizado, o ninguno.</translation>
    </message>
</context>
<context>
    <name>BottomPanelLeftTools</name>
    <message>
        <source>Select existing boundary</source>
        <translation>Seleccionar un límite existente</translation>
    </message>
    <message>
        <source>No boundaries available</source>
        <translation>No hay límites disponibles</translation>
    </message>
    <message>
        <source>Import shape</source>
        <translation>Importar forma</translation>
    </message>
    <message>
        <source>Select satellite imagery</source>
        <translation>Seleccionar imágenes de satélite</translation>
    </message>
    <message>
        <source>Buffer to %1</source>
        <translation>Margen de %1</translation>
    </message>
</context>
<context>
    <name>BoundariesMapOverlay</name>
    <message>
        <source>Use to trim</source>
        <translation>Usar para recortar</translation>
    </message>
</context>
<context>
    <name>BoundariesSelection</name>
    <message>
        <source>Select at least one boundary to define the area where cells will be created</source>
        <translation>Seleccione al menos un límite para definir el área donde se crearán las celdas</translation>
    </message>
    <message>
        <source>Field boundaries</source>
        <translation>Límites de campo</translation>
    </message>
    <message>
        <source>None. Draw or import a field boundary first: the cells are created inside it.</source>
        <translation>Ninguno. Dibuje o importe primero un límite de campo: las celdas se crean dentro de él.</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Obstáculos</translation>
    </message>
    <message>
        <source>The selected boundaries are not overlapping the layer.</source>
        <translation>Los límites seleccionados no se superponen con la capa.</translation>
    </message>
</context>
<context>
    <name>BoundariesSettings</name>
    <message>
        <source>Trim</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Convert to obstacle (makes copy)</source>
        <translation>Convertir en obstáculo (crea una copia)</translation>
    </message>
    <message>
        <source>Convert to boundary (makes copy)</source>
        <translation>Convertir en límite (crea una copia)</translation>
    </message>
    <message>
        <source>Convert to annotation (makes copy)</source>
        <translation>Convertir en anotación (crea una copia)</translation>
    </message>
    <message>
        <source>Duplicate all</source>
        <translation>Duplicar todo</translation>
    </message>
    <message>
        <source>Convert all to obstacles (makes copies)</source>
        <translation>Convertir todo en obstáculos (crea copias)</translation>
    </message>
    <message>
        <source>Convert all to annotations (makes copies)</source>
        <translation>Convertir todo en anotaciones (crea copias)</translation>
    </message>
    <message>
        <source>Convert all to boundaries (makes copies)</source>
        <translation>Convertir todo en límites (crea copias)</translation>
    </message>
</context>
<context>
    <name>BuyMoreButton</name>
    <message>
        <source>Buy more</source>
        <translation>Comprar más</translation>
    </message>
</context>
<context>
    <name>CameraParametersPage</name>
    <message>
        <source>Camera parameters file</source>
        <translation>Archivo de parámetros de cámara</translation>
    </message>
    <message>
        <source>Specify a file containing camera parameters to be used during processing.

Please refer to the Knowledge Base for the format of the file.</source>
        <translation>Indique un archivo con parámetros de cámara para usar durante el procesamiento.

Consulte la base de conocimientos para el formato del archivo.</translation>
    </message>
    <message>
        <source>Currently linked file</source>
        <translation>Archivo vinculado actualmente</translation>
    </message>
    <message>
        <source>No file specified.</source>
        <translation>No se ha indicado ningún archivo.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Select file</source>
        <translation>Seleccionar archivo</translation>
    </message>
    <message>
        <source>XML files</source>
        <translation>Archivos XML</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos los archivos</translation>
    </message>
</context>
<context>
    <name>CaptureEventCircleRenderBackend</name>
    <message>
        <source>Invalid altitude</source>
        <translation>Altitud no válida</translation>
    </message>
    <message>
        <source>Invalid location</source>
        <translation>Ubicación no válida</translation>
    </message>
</context>
<context>
    <name>CheckList</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Left map: %1</source>
        <translation>Mapa izquierdo: %1</translation>
    </message>
    <message>
        <source>Right map: %1</source>
        <translation>Mapa derecho: %1</translation>
    </message>
</context>
<context>
    <name>CopyToLayersDialog</name>
    <message>
        <source>Copy to layers</source>
        <translation>Copiar a capas</translation>
    </message>
    <message>
        <source>Select the layers to copy to</source>
        <translation>Seleccione las capas de destino</translation>
    </message>
    <message>
        <source>There is no other image layer to copy to.</source>
        <translation>No hay ninguna otra capa de imagen a la que copiar.</translation>
    </message>
</context>
<context>
    <name>CreateOperationLayer</name>
    <message>
        <source>Open a project with an image layer to create an operation layer.</source>
        <translation>Abra un proyecto con una capa de imagen para crear una capa de operación.</translation>
    </message>
    <message>
        <source>Create operation layer</source>
        <translation>Crear capa de operación</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Help</source>
        <translation>Ayuda</translation>
    </message>
    <message>
        <source>Help and Resources</source>
        <translation>Ayuda y recursos</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>Change organization</source>
        <translation>Cambiar de organización</translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation>Sin agrupar</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Proyectos</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Recursos</translation>
    </message>
    <message>
        <source>Storage folder</source>
        <translation>Carpeta de almacenamiento</translation>
    </message>
</context>
<context>
    <name>DashboardSection</name>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
</context>
<context>
    <name>DataPurchaseDialog</name>
    <message>
        <source>Purchase satellite data</source>
        <translation>Comprar datos de satélite</translation>
    </message>
    <message numerus="yes">
        <source>%n multispectral layer(s)</source>
        <translation>
            <numerusform>%n capa multiespectral</numerusform>
            <numerusform>%n capas multiespectrales</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n NDVI layer(s)</source>
        <translation>
            <numerusform>%n capa NDVI</numerusform>
            <numerusform>%n capas NDVI</numerusform>
        </translation>
    </message>
    <message>
        <source>Boundary area: %1 (buffered to %2)</source>
        <translation>Área del límite: %1 (con margen de %2)</translation>
    </message>
    <message>
        <source>Boundary area: %1</source>
        <translation>Área del límite: %1</translation>
    </message>
    <message>
        <source>Total charged area: %1</source>
        <translation>Área total facturada: %1</translation>
    </message>
    <message>
        <source>Your balance</source>
        <translation>Su saldo</translation>
    </message>
    <message>
        <source>New balance</source>
        <translation>Nuevo saldo</translation>
    </message>
    <message>
        <source>Not enough credits. Buy more to create layers.</source>
        <translation>No hay créditos suficientes. Compre más para crear capas.</translation>
    </message>
    <message numerus="yes">
        <source>We will notify you by mail once your layer(s) is/are ready for download into Tillora.</source>
        <translation>
            <numerusform>Le avisaremos por correo cuando su capa esté lista para descargarla en Tillora.</numerusform>
            <numerusform>Le avisaremos por correo cuando sus capas estén listas para descargarlas en Tillora.</numerusform>
        </translation>
    </message>
    <message>
        <source>Purchase and create layers</source>
        <translation>Comprar y crear capas</translation>
    </message>
</context>
<context>
    <name>DisclaimerDialog</name>
    <message>
        <source>Check the prescription before you apply it</source>
        <translation>Revise la prescripción antes de aplicarla</translation>
    </message>
    <message>
        <source>The exported file is made from the imagery and the rates you chose. It is a suggestion, not a guarantee: check the zones, the rates and the field boundary, and the settings of the machine or drone that applies it. You are responsible for how the prescription is applied.</source>
        <translation>El archivo exportado se genera a partir de las imágenes y las dosis que ha elegido. Es una sugerencia, no una garantía: revise las zonas, las dosis y el límite del campo, así como la configuración de la máquina o el dron que la aplique. Usted es responsable de cómo se aplica la prescripción.</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>Entendido</translation>
    </message>
</context>
<context>
    <name>DuzuzUvoConsentDialog</name>
    <message>
        <source>Learn from my data</source>
        <translation>Aprender de mis datos</translation>
    </message>
    <message>
        <source>This option will send data from the areas around marked examples to a private %1 server so that we can improve this and other tools for you and other users. We will send the following information:</source>
        <translation>Esta opción enviará datos de las zonas alrededor de los ejemplos marcados a un servidor privado de %1 para que podamos mejorar esta y otras herramientas para usted y otros usuarios. Enviaremos la siguiente información:</translation>
    </message>
    <message>
        <source>Geolocated image data</source>
        <translation>Datos de imagen georreferenciados</translation>
    </message>
    <message>
        <source>Geolocation and size of marked examples</source>
        <translation>Geolocalización y tamaño de los ejemplos marcados</translation>
    </message>
    <message>
        <source>Marked as count or ignore</source>
        <translation>Marcado como contar o ignorar</translation>
    </message>
    <message>
        <source>Name of the layer</source>
        <translation>Nombre de la capa</translation>
    </message>
    <message>
        <source>Size of the layer (area)</source>
        <translation>Tamaño de la capa (área)</translation>
    </message>
    <message>
        <source>Acquisition time of the layer (original image capture time)</source>
        <translation>Hora de adquisición de la capa (hora original de captura de la imagen)</translation>
    </message>
    <message>
        <source>Crop type, crop, growth stage, and text entered for &quot;notes&quot;</source>
        <translation>Tipo de cultivo, cultivo, estado fenológico y texto introducido en «notas»</translation>
    </message>
    <message>
        <source>Name of the created result</source>
        <translation>Nombre del resultado creado</translation>
    </message>
    <message>
        <source>Name of the project</source>
        <translation>Nombre del proyecto</translation>
    </message>
    <message>
        <source>%1 user account number</source>
        <translation>Número de cuenta de usuario de %1</translation>
    </message>
</context>
<context>
    <name>EditableGeometryButtons</name>
    <message>
        <source>Accept</source>
        <extracomment>Tooltip text for a button that will accept the changes to an annotation (verb)</extracomment>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>EditableGeometryEditingTools</name>
    <message>
        <source>Add hole</source>
        <extracomment>Tooltip for a button that allows adding a hole to a sub-polygon of an area annotation</extracomment>
        <translation>Añadir hueco</translation>
    </message>
    <message>
        <source>Add sub-polygon</source>
        <extracomment>Tooltip for a button that allows adding a sub-polygon to an area annotation</extracomment>
        <translation>Añadir subpolígono</translation>
    </message>
    <message>
        <source>Show measurements</source>
        <extracomment>Tooltip for a button that allows showing measurements of an geometry item</extracomment>
        <translation>Mostrar medidas</translation>
    </message>
    <message>
        <source>Delete selected item</source>
        <extracomment>Tooltip for a button that allows the deletion of a sub-polygon of an area annotation</extracomment>
        <translation>Eliminar el elemento seleccionado</translation>
    </message>
</context>
<context>
    <name>EmptyPage</name>
    <message>
        <source>This tool is not available in this build.</source>
        <translation>Esta herramienta no está disponible en esta versión.</translation>
    </message>
</context>
<context>
    <name>ExclusionStep</name>
    <message>
        <source>Limit which cells will be used in the zonation. This can be used to target only weed nest from a certain size upwards for spot spraying applications.</source>
        <translation>Limite qué celdas se usarán en la zonificación. Sirve para tratar solo los rodales de malas hierbas a partir de cierto tamaño en aplicaciones de pulverización localizada.</translation>
    </message>
    <message>
        <source>Minimum visible pixels per cell</source>
        <translation>Mínimo de píxeles visibles por celda</translation>
    </message>
    <message>
        <source>No exclusion</source>
        <translation>Sin exclusión</translation>
    </message>
    <message>
        <source>Full exclusion</source>
        <translation>Exclusión total</translation>
    </message>
</context>
<context>
    <name>ExportAnnotationsOptions</name>
    <message>
        <source>Export annotations</source>
        <translation>Exportar anotaciones</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Anotaciones</translation>
    </message>
    <message>
        <source>This layer has no annotations.</source>
        <translation>Esta capa no tiene anotaciones.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>ExportBoundariesOptions</name>
    <message>
        <source>Export boundaries</source>
        <translation>Exportar límites</translation>
    </message>
    <message>
        <source>No boundaries yet.</source>
        <translation>Aún no hay límites.</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Obstáculos</translation>
    </message>
    <message>
        <source>No obstacles yet.</source>
        <translation>Aún no hay obstáculos.</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Atributos</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Normal</translation>
    </message>
    <message>
        <source>MyJohnDeere compatible</source>
        <translation>Compatible con MyJohnDeere</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>ExportCheckList</name>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Deseleccionar todo</translation>
    </message>
</context>
<context>
    <name>ExportCsvOptions</name>
    <message>
        <source>Export statistics</source>
        <translation>Exportar estadísticas</translation>
    </message>
    <message>
        <source>Select layers</source>
        <translation>Seleccionar capas</translation>
    </message>
    <message>
        <source>Statistics can be exported for surface models and index layers; this project has none.</source>
        <translation>Se pueden exportar estadísticas de modelos de superficie y capas de índice; este proyecto no tiene ninguno.</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>Point (1.5)</source>
        <translation>Punto (1.5)</translation>
    </message>
    <message>
        <source>Comma (1,5)</source>
        <translation>Coma (1,5)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>ExportFileDialog</name>
    <message>
        <source>Export as</source>
        <translation>Exportar como</translation>
    </message>
</context>
<context>
    <name>ExportFolderDialog</name>
    <message>
        <source>Select a destination folder</source>
        <translation>Seleccione una carpeta de destino</translation>
    </message>
</context>
<context>
    <name>ExportFormatChoice</name>
    <message>
        <source>File format</source>
        <translation>Formato de archivo</translation>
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
        <translation>Archivos KML</translation>
    </message>
    <message>
        <source>Shapefiles</source>
        <translation>Shapefiles</translation>
    </message>
    <message>
        <source>GeoJSON files</source>
        <translation>Archivos GeoJSON</translation>
    </message>
    <message>
        <source>Export as</source>
        <translation>Exportar como</translation>
    </message>
</context>
<context>
    <name>ExportLayersOptions</name>
    <message>
        <source>Export layers</source>
        <translation>Exportar capas</translation>
    </message>
    <message>
        <source>Select layers to export</source>
        <translation>Seleccione las capas que desea exportar</translation>
    </message>
    <message>
        <source>This project has no image layers.</source>
        <translation>Este proyecto no tiene capas de imagen.</translation>
    </message>
</context>
<context>
    <name>ExportLayersSettingsDialog</name>
    <message>
        <source>Export settings</source>
        <translation>Configuración de exportación</translation>
    </message>
    <message>
        <source>Export type</source>
        <translation>Tipo de exportación</translation>
    </message>
    <message>
        <source>(displayed RGB data with JPEG-compression)</source>
        <translation>(datos RGB mostrados con compresión JPEG)</translation>
    </message>
    <message>
        <source>(all color bands, lossless compression)</source>
        <translation>(todas las bandas de color, compresión sin pérdida)</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Ambos</translation>
    </message>
    <message>
        <source>Overviews (image pyramids)</source>
        <translation>Vistas generales (pirámides de imagen)</translation>
    </message>
    <message>
        <source>Overviews provide a more responsive viewing experience in applications that support them, but require extra disk space.</source>
        <translation>Las vistas generales permiten una visualización más fluida en las aplicaciones compatibles, pero requieren espacio adicional en disco.</translation>
    </message>
    <message>
        <source>No overviews</source>
        <translation>Sin vistas generales</translation>
    </message>
    <message>
        <source>Embedded overviews</source>
        <translation>Vistas generales incrustadas</translation>
    </message>
    <message>
        <source>Image scale</source>
        <translation>Escala de la imagen</translation>
    </message>
    <message>
        <source>Total export size (approx.):</source>
        <translation>Tamaño total de exportación (aprox.):</translation>
    </message>
    <message>
        <source>Calculating…</source>
        <translation>Calculando…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>ExportMenu</name>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Capas</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Anotaciones</translation>
    </message>
    <message>
        <source>Targeted operations</source>
        <translation>Operaciones dirigidas</translation>
    </message>
    <message>
        <source>Statistics (CSV)</source>
        <translation>Estadísticas (CSV)</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Instantánea</translation>
    </message>
    <message>
        <source>PDF report</source>
        <translation>Informe PDF</translation>
    </message>
    <message>
        <source>Water management</source>
        <translation>Gestión del agua</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Proyecto</translation>
    </message>
    <message>
        <source>Log files</source>
        <translation>Archivos de registro</translation>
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
        <translation>Misión de límite XAG</translation>
    </message>
    <message>
        <source>XAG VRA mission</source>
        <translation>Misión VRA XAG</translation>
    </message>
    <message>
        <source>DJI Agras (T-series)</source>
        <translation>DJI Agras (serie T)</translation>
    </message>
    <message>
        <source>DJI Agras boundary mission</source>
        <translation>Misión de límite DJI Agras</translation>
    </message>
    <message>
        <source>DJI Agras VRA mission</source>
        <translation>Misión VRA DJI Agras</translation>
    </message>
    <message>
        <source>TopXGun</source>
        <translation>TopXGun</translation>
    </message>
    <message>
        <source>TopXGun boundary mission</source>
        <translation>Misión de límite TopXGun</translation>
    </message>
    <message>
        <source>TopXGun VRA mission</source>
        <translation>Misión VRA TopXGun</translation>
    </message>
    <message>
        <source>Talos drones</source>
        <translation>Drones Talos</translation>
    </message>
    <message>
        <source>Talos boundary mission</source>
        <translation>Misión de límite Talos</translation>
    </message>
    <message>
        <source>Talos VRA mission</source>
        <translation>Misión VRA Talos</translation>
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
        <translation>Misión de límite AgroSol GCS</translation>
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
        <translation>Misión de límite EAVision</translation>
    </message>
    <message>
        <source>EAVision VRA mission</source>
        <translation>Misión VRA EAVision</translation>
    </message>
    <message>
        <source>ABZ Innovation (L &amp; S series)</source>
        <translation>ABZ Innovation (series L y S)</translation>
    </message>
    <message>
        <source>John Deere</source>
        <translation>John Deere</translation>
    </message>
    <message>
        <source>Generic tractor/sprayer</source>
        <translation>Tractor/pulverizador genérico</translation>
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
        <translation>Exportar operaciones</translation>
    </message>
    <message>
        <source>Operation layer</source>
        <translation>Capa de operación</translation>
    </message>
    <message>
        <source>This project has no operation layers: create one in the operations tool first.</source>
        <translation>Este proyecto no tiene capas de operación: cree primero una con la herramienta de operaciones.</translation>
    </message>
    <message>
        <source>Export for</source>
        <translation>Exportar para</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Formato de archivo</translation>
    </message>
    <message>
        <source>Shapefile export can not be used with this distribution of rates</source>
        <translation>La exportación a Shapefile no se puede usar con esta distribución de dosis</translation>
    </message>
    <message>
        <source>There are no rates assigned to any cell</source>
        <translation>No hay dosis asignadas a ninguna celda</translation>
    </message>
    <message>
        <source>This export format cannot export this many cells with a rate assigned. Please create an operation with a larger cell size.</source>
        <translation>Este formato de exportación no puede exportar tantas celdas con dosis asignada. Cree una operación con un tamaño de celda mayor.</translation>
    </message>
    <message>
        <source>This export format supports a maximum of 3 rates.</source>
        <translation>Este formato de exportación admite un máximo de 3 dosis.</translation>
    </message>
    <message>
        <source>This export format supports only the following rate units: %1 and %2.</source>
        <translation>Este formato de exportación solo admite las siguientes unidades de dosis: %1 y %2.</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>volumen</translation>
    </message>
    <message>
        <source>weight</source>
        <translation>peso</translation>
    </message>
    <message>
        <source>This export format only supports areas up to %1. The current area is %2.</source>
        <translation>Este formato de exportación solo admite áreas de hasta %1. El área actual es %2.</translation>
    </message>
    <message>
        <source>Invalid characters in operation name, %1 not permitted. Please rename and try again.</source>
        <translation>Caracteres no válidos en el nombre de la operación, %1 no permitido. Cambie el nombre e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>This export format supports only one rate.</source>
        <translation>Este formato de exportación solo admite una dosis.</translation>
    </message>
    <message>
        <source>%1 missions do not support multiple boundaries or MultiPolygon boundaries.</source>
        <translation>Las misiones de %1 no admiten varios límites ni límites MultiPolygon.</translation>
    </message>
    <message>
        <source>This export format cannot export cells smaller than %1. Please create an operation with a larger cell size.</source>
        <translation>Este formato de exportación no puede exportar celdas menores de %1. Cree una operación con un tamaño de celda mayor.</translation>
    </message>
    <message>
        <source>This export format cannot export cells larger than %1. Please create an operation with a smaller cell size.</source>
        <translation>Este formato de exportación no puede exportar celdas mayores de %1. Cree una operación con un tamaño de celda menor.</translation>
    </message>
    <message>
        <source>Add a zero-rate zone</source>
        <translation>Añadir una zona de dosis cero</translation>
    </message>
    <message>
        <source>Holes as obstacles</source>
        <translation>Huecos como obstáculos</translation>
    </message>
    <message>
        <source>Holes as no-spray areas</source>
        <translation>Huecos como zonas sin pulverizar</translation>
    </message>
    <message>
        <source>Cell size (m)</source>
        <translation>Tamaño de celda (m)</translation>
    </message>
    <message>
        <source>Flight height</source>
        <translation>Altura de vuelo</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Spray width</source>
        <translation>Ancho de pulverización</translation>
    </message>
    <message>
        <source>The mission flies at this height and sprays lanes of this width.</source>
        <translation>La misión vuela a esta altura y pulveriza pasadas de este ancho.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>ExportPathDialog</name>
    <message>
        <source>New folder</source>
        <translation>Nueva carpeta</translation>
    </message>
    <message>
        <source>New folder name</source>
        <translation>Nombre de la nueva carpeta</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Crear</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nombre de archivo</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Archivos de tipo</translation>
    </message>
    <message>
        <source>1 file chosen</source>
        <translation>1 archivo elegido</translation>
    </message>
    <message>
        <source>%1 files chosen</source>
        <translation>%1 archivos elegidos</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Abrir</translation>
    </message>
</context>
<context>
    <name>ExportPdfOptions</name>
    <message>
        <source>Export PDF report</source>
        <translation>Exportar informe PDF</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Select layers</source>
        <translation>Seleccionar capas</translation>
    </message>
    <message>
        <source>This project has no layers to put in a report.</source>
        <translation>Este proyecto no tiene capas para incluir en un informe.</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Anotaciones</translation>
    </message>
    <message>
        <source>Include field report</source>
        <translation>Incluir informe de campo</translation>
    </message>
    <message>
        <source>Include basemap</source>
        <translation>Incluir mapa base</translation>
    </message>
    <message>
        <source>Use my own contact details</source>
        <translation>Usar mis propios datos de contacto</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Tamaño de papel</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Carta</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>Archivos PDF</translation>
    </message>
</context>
<context>
    <name>ExportSnapshotOptions</name>
    <message>
        <source>Export snapshot</source>
        <translation>Exportar instantánea</translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation>Imágenes PNG</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>Imágenes JPEG</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Instantánea</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>Vista actual</translation>
    </message>
    <message>
        <source>Full map</source>
        <translation>Mapa completo</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Calidad</translation>
    </message>
    <message>
        <source>GSD:</source>
        <translation>GSD:</translation>
    </message>
    <message>
        <source>Dimensions:</source>
        <translation>Dimensiones:</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>Tamaño del archivo:</translation>
    </message>
    <message>
        <source>Label size</source>
        <translation>Tamaño de etiqueta</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Formato</translation>
    </message>
    <message>
        <source>Include basemap</source>
        <translation>Incluir mapa base</translation>
    </message>
    <message>
        <source>Include boundaries</source>
        <translation>Incluir límites</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>ExportTrimbleOptions</name>
    <message>
        <source>Export Trimble multi-plane</source>
        <translation>Exportar Trimble multiplano</translation>
    </message>
    <message>
        <source>Select surface model</source>
        <translation>Seleccionar modelo de superficie</translation>
    </message>
    <message>
        <source>This project has no surface model.</source>
        <translation>Este proyecto no tiene modelo de superficie.</translation>
    </message>
    <message>
        <source>Select field boundary</source>
        <translation>Seleccionar límite de campo</translation>
    </message>
    <message>
        <source>No field boundary lies on this surface model.</source>
        <translation>Ningún límite de campo se encuentra sobre este modelo de superficie.</translation>
    </message>
    <message>
        <source>Select master benchmark point</source>
        <translation>Seleccionar punto de referencia principal</translation>
    </message>
    <message>
        <source>No master benchmark points yet</source>
        <translation>Aún no hay puntos de referencia principales</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>ExportXYZController</name>
    <message>
        <source>about %1</source>
        <translation>aprox. %1</translation>
    </message>
</context>
<context>
    <name>ExportXYZOptions</name>
    <message>
        <source>Export XYZ points</source>
        <translation>Exportar puntos XYZ</translation>
    </message>
    <message>
        <source>Surface model</source>
        <translation>Modelo de superficie</translation>
    </message>
    <message>
        <source>This project has no surface model.</source>
        <translation>Este proyecto no tiene modelo de superficie.</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Coordenadas</translation>
    </message>
    <message>
        <source>Projected (metres)</source>
        <translation>Proyectadas (metros)</translation>
    </message>
    <message>
        <source>Geographic (latitude, longitude)</source>
        <translation>Geográficas (latitud, longitud)</translation>
    </message>
    <message>
        <source>Grid resolution</source>
        <translation>Resolución de la cuadrícula</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Puntos:</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>Tamaño del archivo:</translation>
    </message>
    <message>
        <source>Coordinate system:</source>
        <translation>Sistema de coordenadas:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
</context>
<context>
    <name>FieldInsightsButtons</name>
    <message>
        <source>Generate Vadud Oravurov</source>
        <translation>Generar Vadud Oravurov</translation>
    </message>
    <message>
        <source>You are offline</source>
        <translation>Está sin conexión</translation>
    </message>
    <message>
        <source>You are offline. Field insights are made by the cloud service: connect to the internet to generate them.</source>
        <translation>Está sin conexión. Los análisis de campo los realiza el servicio en la nube: conéctese a Internet para generarlos.</translation>
    </message>
    <message>
        <source>Show Vadud Oravurov</source>
        <translation>Mostrar Vadud Oravurov</translation>
    </message>
    <message>
        <source>Delete Vadud Oravurov</source>
        <translation>Eliminar Vadud Oravurov</translation>
    </message>
    <message>
        <source>No cloud service is configured</source>
        <translation>No hay ningún servicio en la nube configurado</translation>
    </message>
    <message>
        <source>Field insights are made by a cloud service, and none is configured for this installation (AccountHost under [Deployment] in the settings file).</source>
        <translation>Los análisis de campo los genera un servicio en la nube, y no hay ninguno configurado en esta instalación (AccountHost en [Deployment] del archivo de configuración).</translation>
    </message>
</context>
<context>
    <name>FilterRow</name>
    <message>
        <source>Filter by</source>
        <translation>Filtrar por</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
</context>
<context>
    <name>GridSetup</name>
    <message>
        <source>Define the grid that will determine the granularity of the operation layer</source>
        <translation>Defina la cuadrícula que determinará el nivel de detalle de la capa de operación</translation>
    </message>
    <message>
        <source>Show annotations</source>
        <translation>Mostrar anotaciones</translation>
    </message>
    <message>
        <source>Show boundaries</source>
        <translation>Mostrar límites</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Tamaño de celda</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotación</translation>
    </message>
    <message>
        <source>Horizontal offset</source>
        <translation>Desplazamiento horizontal</translation>
    </message>
    <message>
        <source>Vertical offset</source>
        <translation>Desplazamiento vertical</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>GroupPickList</name>
    <message>
        <source>Farms</source>
        <translation>Fincas</translation>
    </message>
    <message>
        <source>Unnamed farm</source>
        <translation>Finca sin nombre</translation>
    </message>
    <message>
        <source>New farm</source>
        <translation>Nueva finca</translation>
    </message>
    <message>
        <source>Edit farms</source>
        <translation>Editar fincas</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>Unnamed client</source>
        <translation>Cliente sin nombre</translation>
    </message>
    <message>
        <source>New client</source>
        <translation>Nuevo cliente</translation>
    </message>
    <message>
        <source>Edit clients</source>
        <translation>Editar clientes</translation>
    </message>
    <message>
        <source>Organizations</source>
        <translation>Organizaciones</translation>
    </message>
    <message>
        <source>Unnamed organization</source>
        <translation>Organización sin nombre</translation>
    </message>
    <message>
        <source>New organization</source>
        <translation>Nueva organización</translation>
    </message>
    <message>
        <source>Edit organizations</source>
        <translation>Editar organizaciones</translation>
    </message>
    <message>
        <source>Crop types</source>
        <translation>Tipos de cultivo</translation>
    </message>
    <message>
        <source>Unnamed crop type</source>
        <translation>Tipo de cultivo sin nombre</translation>
    </message>
    <message>
        <source>New crop type</source>
        <translation>Nuevo tipo de cultivo</translation>
    </message>
    <message>
        <source>Edit crop types</source>
        <translation>Editar tipos de cultivo</translation>
    </message>
    <message>
        <source>Crop varieties</source>
        <translation>Variedades</translation>
    </message>
    <message>
        <source>Unnamed crop variety</source>
        <translation>Variedad sin nombre</translation>
    </message>
    <message>
        <source>New crop variety</source>
        <translation>Nueva variedad</translation>
    </message>
    <message>
        <source>Edit crop varieties</source>
        <translation>Editar variedades</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Hecho</translation>
    </message>
</context>
<context>
    <name>HDChart</name>
    <message numerus="yes">
        <source>No results found in the last %n year(s)</source>
        <translation>
            <numerusform>No se encontraron resultados en el último %n año</numerusform>
            <numerusform>No se encontraron resultados en los últimos %n años</numerusform>
        </translation>
    </message>
    <message>
        <source>Order new image</source>
        <translation>Pedir una imagen nueva</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help and resources</source>
        <translation>Ayuda y recursos</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versión</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versión %1</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>Video tutorials</source>
        <translation>Vídeos tutoriales</translation>
    </message>
    <message>
        <source>Webinars</source>
        <translation>Seminarios web</translation>
    </message>
    <message>
        <source>Frequently asked questions</source>
        <translation>Preguntas frecuentes</translation>
    </message>
    <message>
        <source>Knowledge base</source>
        <translation>Base de conocimientos</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Comunidad</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>Contactar con soporte</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Formación</translation>
    </message>
</context>
<context>
    <name>HistogramStep</name>
    <message>
        <source>Adjust the coloring and transparency of the index layer pixels. Only visible pixels will be used for the zonation. This can be used to mask out soil if needed.</source>
        <translation>Ajuste el color y la transparencia de los píxeles de la capa de índice. Solo los píxeles visibles se usarán para la zonificación. Sirve para ocultar el suelo si es necesario.</translation>
    </message>
</context>
<context>
    <name>ImportGeoTiffBackend</name>
    <message>
        <source>Importing GeoTIFF…</source>
        <translation>Importando GeoTIFF…</translation>
    </message>
</context>
<context>
    <name>ImportImages</name>
    <message>
        <source>Import files</source>
        <translation>Importar archivos</translation>
    </message>
    <message>
        <source>Satellite data</source>
        <translation>Datos de satélite</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Descargar</translation>
    </message>
    <message>
        <source>Captured by drone</source>
        <translation>Capturado con dron</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imágenes</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Carpeta</translation>
    </message>
    <message>
        <source>Other map</source>
        <translation>Otro mapa</translation>
    </message>
    <message>
        <source>GeoTIFF</source>
        <translation>GeoTIFF</translation>
    </message>
    <message>
        <source>From basemap</source>
        <translation>Desde el mapa base</translation>
    </message>
</context>
<context>
    <name>ImportImagesFileDialog</name>
    <message>
        <source>Select images</source>
        <translation>Seleccionar imágenes</translation>
    </message>
    <message>
        <source>Select a folder of images</source>
        <translation>Seleccione una carpeta de imágenes</translation>
    </message>
    <message>
        <source>Select a GeoTIFF file</source>
        <translation>Seleccione un archivo GeoTIFF</translation>
    </message>
</context>
<context>
    <name>IndexCalculator</name>
    <message>
        <source>Index calculator</source>
        <translation>Calculadora de índices</translation>
    </message>
    <message>
        <source>A custom index is a formula over the bands of the source layer, for example (nir - red) / (nir + red). Click a band or a key to insert it at the cursor; C clears the formula. Preview the formula on the map, then save it as a new layer under its name: saved formulas are offered again under the name field.</source>
        <translation>Un índice personalizado es una fórmula sobre las bandas de la capa de origen, por ejemplo (nir - red) / (nir + red). Haga clic en una banda o una tecla para insertarla en el cursor; C borra la fórmula. Previsualice la fórmula en el mapa y guárdela como nueva capa con su nombre: las fórmulas guardadas se vuelven a ofrecer bajo el campo de nombre.</translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation>Capa de origen</translation>
    </message>
    <message>
        <source>No image layer</source>
        <translation>Sin capa de imagen</translation>
    </message>
    <message>
        <source>Name / load index</source>
        <translation>Nombrar / cargar índice</translation>
    </message>
    <message>
        <source>Name or load a stored index</source>
        <translation>Nombre o cargue un índice guardado</translation>
    </message>
    <message>
        <source>An index with this name is stored with another formula.</source>
        <translation>Hay un índice con este nombre guardado con otra fórmula.</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Bandas</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Fórmula</translation>
    </message>
    <message>
        <source>for example (nir - red) / (nir + red)</source>
        <translation>por ejemplo (nir - red) / (nir + red)</translation>
    </message>
    <message>
        <source>%1 (at character %2)</source>
        <translation>%1 (en el carácter %2)</translation>
    </message>
    <message>
        <source>Clear the formula</source>
        <translation>Borrar la fórmula</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Preview the formula and give it a name to save it as a new index layer.</source>
        <translation>Previsualice la fórmula y póngale un nombre para guardarla como nueva capa de índice.</translation>
    </message>
</context>
<context>
    <name>IndexCalculatorBackend</name>
    <message>
        <source>The variable &quot;%1&quot; has the metric unit &quot;%2&quot; when evaluating the formula.</source>
        <translation>La variable «%1» tiene la unidad métrica «%2» al evaluar la fórmula.</translation>
    </message>
    <message>
        <source>Invalid formula</source>
        <translation>Fórmula no válida</translation>
    </message>
    <message>
        <source>Saving Custom Index…</source>
        <translation>Guardando índice personalizado…</translation>
    </message>
    <message>
        <source>Invalid character</source>
        <translation>Carácter no válido</translation>
    </message>
    <message>
        <source>Missing brackets</source>
        <translation>Faltan paréntesis</translation>
    </message>
    <message>
        <source>Incorrect brackets</source>
        <translation>Paréntesis incorrectos</translation>
    </message>
    <message>
        <source>Incorrect argument count</source>
        <translation>Número de argumentos incorrecto</translation>
    </message>
    <message>
        <source>Unexpected symbol</source>
        <translation>Símbolo inesperado</translation>
    </message>
    <message>
        <source>Variable not available</source>
        <translation>Variable no disponible</translation>
    </message>
    <message>
        <source>Syntax error</source>
        <translation>Error de sintaxis</translation>
    </message>
</context>
<context>
    <name>IndexGenerator</name>
    <message>
        <source>Index generator</source>
        <translation>Generador de índices</translation>
    </message>
    <message>
        <source>A vegetation index combines the bands of an image into one value per pixel that follows plant vigour: NDVI and NDRE need a near-infrared band, VARI and TGI work on ordinary colour photos. Each index you tick becomes a new layer, coloured with a legend on the map.</source>
        <translation>Un índice de vegetación combina las bandas de una imagen en un valor por píxel que sigue el vigor de las plantas: NDVI y NDRE necesitan una banda de infrarrojo cercano; VARI y TGI funcionan con fotos en color normales. Cada índice que marque se convierte en una nueva capa, coloreada con una leyenda en el mapa.</translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation>Capa de origen</translation>
    </message>
    <message>
        <source>No image layer</source>
        <translation>Sin capa de imagen</translation>
    </message>
    <message>
        <source>Indices</source>
        <translation>Índices</translation>
    </message>
    <message>
        <source>%1 (already a layer)</source>
        <translation>%1 (ya es una capa)</translation>
    </message>
    <message>
        <source>Generating it again adds a copy under a new name.</source>
        <translation>Generarlo de nuevo añade una copia con un nombre nuevo.</translation>
    </message>
    <message>
        <source>Add or import an image layer to generate indices from it.</source>
        <translation>Añada o importe una capa de imagen para generar índices a partir de ella.</translation>
    </message>
    <message>
        <source>The bands of this layer give no built-in index.</source>
        <translation>Las bandas de esta capa no dan ningún índice integrado.</translation>
    </message>
    <message>
        <source>Generate %1 indices</source>
        <translation>Generar %1 índices</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Generar</translation>
    </message>
    <message>
        <source>Custom index…</source>
        <translation>Índice personalizado…</translation>
    </message>
</context>
<context>
    <name>IndexGeneratorBackend</name>
    <message>
        <source>Generating indices…</source>
        <translation>Generando índices…</translation>
    </message>
</context>
<context>
    <name>KwfCheckListWithTitle</name>
    <message>
        <source>Select all</source>
        <translation>Seleccionar todo</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Deseleccionar todo</translation>
    </message>
</context>
<context>
    <name>KwfDialogShowAgainCheckBox</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>No volver a mostrar</translation>
    </message>
</context>
<context>
    <name>KwfMapMouseLocationIndicator</name>
    <message>
        <source>Save as marker</source>
        <translation>Guardar como marcador</translation>
    </message>
</context>
<context>
    <name>KwfResetButton</name>
    <message>
        <source>Reset to default values</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
</context>
<context>
    <name>KwfTextContextMenuArea</name>
    <message>
        <source>Cut</source>
        <translation>Cortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Pegar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Seleccionar todo</translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Country/Region</source>
        <translation>País/región</translation>
    </message>
</context>
<context>
    <name>LayerAnnotations</name>
    <message>
        <source>Import photos</source>
        <translation>Importar fotos</translation>
    </message>
    <message>
        <source>Import file</source>
        <translation>Importar archivo</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Copiar todo</translation>
    </message>
    <message>
        <source>Duplicate all on this layer</source>
        <translation>Duplicar todo en esta capa</translation>
    </message>
    <message>
        <source>Copy all to different layer</source>
        <translation>Copiar todo a otra capa</translation>
    </message>
    <message>
        <source>Convert all to boundaries (makes copies)</source>
        <translation>Convertir todo en límites (crea copias)</translation>
    </message>
    <message>
        <source>Convert all to obstacles (makes copies)</source>
        <translation>Convertir todo en obstáculos (crea copias)</translation>
    </message>
    <message>
        <source>No annotations yet. Add points, lines or areas with the Annotation tool over the map.</source>
        <translation>Aún no hay anotaciones. Añada puntos, líneas o áreas con la herramienta de anotación sobre el mapa.</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Sin nombre</translation>
    </message>
    <message>
        <source>Duplicate on this layer</source>
        <translation>Duplicar en esta capa</translation>
    </message>
    <message>
        <source>Copy to different layer</source>
        <translation>Copiar a otra capa</translation>
    </message>
    <message>
        <source>Convert to boundary (makes copy)</source>
        <translation>Convertir en límite (crea una copia)</translation>
    </message>
    <message>
        <source>Convert to obstacle (makes copy)</source>
        <translation>Convertir en obstáculo (crea una copia)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Color</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>Relleno</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Adjuntos</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Falta</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Quitar</translation>
    </message>
    <message>
        <source>Add photo</source>
        <translation>Añadir foto</translation>
    </message>
    <message>
        <source>Edit shape</source>
        <translation>Editar forma</translation>
    </message>
    <message>
        <source>Finish shape</source>
        <translation>Terminar forma</translation>
    </message>
    <message>
        <source>Copy as single parts</source>
        <translation>Copiar como partes individuales</translation>
    </message>
    <message>
        <source>Undo shape changes</source>
        <translation>Deshacer cambios de forma</translation>
    </message>
    <message>
        <source>Drag the corners on the map to change the shape.</source>
        <translation>Arrastre las esquinas en el mapa para cambiar la forma.</translation>
    </message>
</context>
<context>
    <name>LayerBoundarySelection</name>
    <message>
        <source>Choose the layer you want to use as a base layer for your operation</source>
        <translation>Elija la capa que quiere usar como capa base para su operación</translation>
    </message>
    <message>
        <source>No index layer yet</source>
        <translation>Aún no hay capa de índice</translation>
    </message>
    <message>
        <source>To pre-fill your operation with a zonation you need an index layer.</source>
        <translation>Para rellenar previamente su operación con una zonificación necesita una capa de índice.</translation>
    </message>
    <message>
        <source>Base layer</source>
        <translation>Capa base</translation>
    </message>
</context>
<context>
    <name>LayerColorMapSettings</name>
    <message>
        <source>Colour map</source>
        <translation>Mapa de colores</translation>
    </message>
    <message>
        <source>Value range</source>
        <translation>Rango de valores</translation>
    </message>
    <message>
        <source>Equalize histogram</source>
        <translation>Ecualizar histograma</translation>
    </message>
    <message>
        <source>Colour values outside the range</source>
        <translation>Colorear valores fuera del rango</translation>
    </message>
    <message>
        <source>Reset colours</source>
        <translation>Restablecer colores</translation>
    </message>
</context>
<context>
    <name>LayerDisplaySettings</name>
    <message>
        <source>Show on map</source>
        <translation>Mostrar en el mapa</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidad</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Band composite</source>
        <translation>Combinación de bandas</translation>
    </message>
    <message>
        <source>Red shows %1, green %2, blue %3.</source>
        <translation>El rojo muestra %1, el verde %2, el azul %3.</translation>
    </message>
</context>
<context>
    <name>LayerInformation</name>
    <message>
        <source>Kind</source>
        <translation>Clase</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Fórmula</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Bandas</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Tipo de datos</translation>
    </message>
    <message>
        <source>Coordinate system</source>
        <translation>Sistema de coordenadas</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Capturado</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Tamaño del archivo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Archivo</translation>
    </message>
    <message>
        <source>Processing options</source>
        <translation>Opciones de procesamiento</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Procesamiento</translation>
    </message>
    <message>
        <source>Satellite imagery usage terms</source>
        <translation>Condiciones de uso de las imágenes de satélite</translation>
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
        <translation>Límites</translation>
    </message>
    <message>
        <source>Targeted operation</source>
        <translation>Operación dirigida</translation>
    </message>
    <message>
        <source>Satellite image</source>
        <translation>Imagen de satélite</translation>
    </message>
    <message>
        <source>Layer from basemap</source>
        <translation>Capa del mapa base</translation>
    </message>
    <message>
        <source>Orthomosaic</source>
        <translation>Ortomosaico</translation>
    </message>
    <message>
        <source>Vegetation index %1</source>
        <translation>Índice de vegetación %1</translation>
    </message>
    <message>
        <source>Vegetation index</source>
        <translation>Índice de vegetación</translation>
    </message>
    <message>
        <source>Surface model (heights)</source>
        <translation>Modelo de superficie (alturas)</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Sin imagen</translation>
    </message>
</context>
<context>
    <name>LayerPdfPages</name>
    <message>
        <source>Acquisition times are those of the photos used in each map.</source>
        <translation>Las horas de adquisición son las de las fotos usadas en cada mapa.</translation>
    </message>
    <message>
        <source>Information not available</source>
        <translation>Información no disponible</translation>
    </message>
    <message>
        <source>%1, photos used in the map</source>
        <translation>%1, fotos usadas en el mapa</translation>
    </message>
</context>
<context>
    <name>LayerSettings</name>
    <message>
        <source>Colours</source>
        <translation>Colores</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Anotaciones</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Layer settings</source>
        <translation>Configuración de la capa</translation>
    </message>
    <message>
        <source>This layer is being processed.</source>
        <translation>Esta capa se está procesando.</translation>
    </message>
    <message>
        <source>Targeted operation</source>
        <translation>Operación dirigida</translation>
    </message>
    <message>
        <source>Base layer</source>
        <translation>Capa base</translation>
    </message>
</context>
<context>
    <name>LayerTypeSelectionDialog</name>
    <message>
        <source>Layer type selection</source>
        <translation>Selección del tipo de capa</translation>
    </message>
    <message>
        <source>Select which layer type you want to import:</source>
        <translation>Seleccione el tipo de capa que desea importar:</translation>
    </message>
    <message>
        <source>Vegetation index</source>
        <translation>Índice de vegetación</translation>
    </message>
    <message>
        <source>(e.g NDVI)</source>
        <translation>(p. ej., NDVI)</translation>
    </message>
    <message>
        <source>DSM</source>
        <translation>MDS</translation>
    </message>
    <message>
        <source>Digital Surface Model</source>
        <translation>Modelo digital de superficie</translation>
    </message>
    <message>
        <source>(elevation data)</source>
        <translation>(datos de elevación)</translation>
    </message>
</context>
<context>
    <name>Layers</name>
    <message>
        <source>Annotate</source>
        <translation>Anotar</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Capas</translation>
    </message>
    <message>
        <source>Show boundaries</source>
        <translation>Mostrar límites</translation>
    </message>
    <message>
        <source>No layers yet. Use Import to add drone images or a GeoTIFF map.</source>
        <translation>Aún no hay capas. Use Importar para añadir imágenes de dron o un mapa GeoTIFF.</translation>
    </message>
    <message>
        <source>Processing…</source>
        <translation>Procesando…</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>Magic</translation>
    </message>
    <message>
        <source>Magic selection tool</source>
        <translation>Herramienta de selección Magic</translation>
    </message>
    <message>
        <source>Plant</source>
        <translation>Plantas</translation>
    </message>
    <message>
        <source>Plant counting tool</source>
        <translation>Herramienta de conteo de plantas</translation>
    </message>
    <message>
        <source>Show boundaries and obstacles</source>
        <translation>Mostrar límites y obstáculos</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Cambiar nombre</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Show on map</source>
        <translation>Mostrar en el mapa</translation>
    </message>
</context>
<context>
    <name>LearnMoreLink</name>
    <message>
        <source>Learn more</source>
        <translation>Más información</translation>
    </message>
</context>
<context>
    <name>LegalPage</name>
    <message>
        <source>Legal</source>
        <translation>Aviso legal</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Condiciones de uso</translation>
    </message>
    <message>
        <source>Please read this software End-User License Agreement (the “EULA”) carefully before using the %1 software.</source>
        <translation>Lea atentamente este Contrato de Licencia de Usuario Final (el «CLUF») antes de usar el software %1.</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidad</translation>
    </message>
    <message>
        <source>This Privacy Policy supplements as an informational document to the End-User License Agreement (the “EULA”) governing the use of the %1 software solutions and products.</source>
        <translation>Esta Política de privacidad complementa, como documento informativo, el Contrato de Licencia de Usuario Final (el «CLUF») que rige el uso de las soluciones de software y productos de %1.</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenido</translation>
    </message>
    <message>
        <source>Language, unit and country/region settings</source>
        <translation>Configuración de idioma, unidades y país/región</translation>
    </message>
    <message>
        <source>Please select your preferred language, country/region and units of measurement or leave as default. You can change these later from the settings menu.</source>
        <extracomment>Description on the localization page</extracomment>
        <translation>Seleccione su idioma, país/región y unidades de medida preferidos o deje los valores predeterminados. Puede cambiarlos más tarde en el menú de configuración.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Country/Region</source>
        <translation>País/región</translation>
    </message>
    <message>
        <source>(defines date, number and time format)</source>
        <translation>(define el formato de fecha, número y hora)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidad</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrico</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperial</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Email address</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Introduzca una dirección de correo electrónico válida.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Contraseña</translation>
    </message>
    <message>
        <source>Forgot password</source>
        <translation>He olvidado la contraseña</translation>
    </message>
    <message>
        <source>Sign up here</source>
        <translation>Regístrese aquí</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Using multiple accounts?</source>
        <translation>¿Usa varias cuentas?</translation>
    </message>
    <message>
        <source>Please note projects can only be accessed by the account used to create them.</source>
        <translation>Tenga en cuenta que solo se puede acceder a los proyectos con la cuenta con la que se crearon.</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Satellite imagery usage terms</source>
        <translation>Condiciones de uso de las imágenes de satélite</translation>
    </message>
    <message>
        <source>This project holds commercial satellite imagery. Its licence allows use for your own operations only; do not pass the exported imagery on to third parties.</source>
        <translation>Este proyecto contiene imágenes de satélite comerciales. Su licencia solo permite usarlas para sus propias operaciones; no entregue las imágenes exportadas a terceros.</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) exported to %1</source>
        <translation>
            <numerusform>%n proyecto exportado a %1</numerusform>
            <numerusform>%n proyectos exportados a %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Export log files</source>
        <translation>Exportar archivos de registro</translation>
    </message>
</context>
<context>
    <name>MapControls</name>
    <message>
        <source>Height (%1)</source>
        <translation>Altura (%1)</translation>
    </message>
    <message>
        <source>Show my position</source>
        <translation>Mostrar mi posición</translation>
    </message>
</context>
<context>
    <name>MapMouseLocationIndicator</name>
    <message>
        <source>Pixel value</source>
        <translation>Valor del píxel</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Zona %1</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>Celda vacía</translation>
    </message>
    <message>
        <source>Not treated</source>
        <translation>Sin tratar</translation>
    </message>
    <message>
        <source>Rate %1 %2</source>
        <translation>Dosis %1 %2</translation>
    </message>
</context>
<context>
    <name>MapSettings</name>
    <message>
        <source>Please enter a valid basemap URL</source>
        <translation>Introduzca una URL de mapa base válida</translation>
    </message>
    <message>
        <source>&apos;%1&apos; not supported</source>
        <translation>&apos;%1&apos; no es compatible</translation>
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
        <translation>%1 x %2 píxeles</translation>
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
        <translation>Se muestra la resolución de vista previa (%1). La resolución completa (%2) se creará al comprar los datos.</translation>
    </message>
    <message>
        <source>Minimum charged area is %1. Enable</source>
        <translation>El área mínima facturada es %1. Active</translation>
    </message>
    <message>
        <source>Buffer to %1</source>
        <translation>Margen de %1</translation>
    </message>
    <message>
        <source>to enlarge the downloaded area at no extra charge.</source>
        <translation>para ampliar el área descargada sin coste adicional.</translation>
    </message>
</context>
<context>
    <name>MyJohnDeere</name>
    <message>
        <source>Login successful. Please go back to Tillora to continue. You can close this page.</source>
        <translation>Inicio de sesión correcto. Vuelva a Tillora para continuar. Puede cerrar esta página.</translation>
    </message>
</context>
<context>
    <name>NewProjectCard</name>
    <message>
        <source>New project</source>
        <translation>Nuevo proyecto</translation>
    </message>
</context>
<context>
    <name>NotificationBox</name>
    <message>
        <source>Learn more</source>
        <translation>Más información</translation>
    </message>
</context>
<context>
    <name>NotificationService</name>
    <message>
        <source>Deletion failed</source>
        <translation>Error al eliminar</translation>
    </message>
    <message>
        <source>Cannot remove project &apos;%1&apos;.</source>
        <translation>No se puede eliminar el proyecto &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Cannot remove: &apos;%1&apos;.</source>
        <translation>No se puede eliminar: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Cannot remove the following project files: %1</source>
        <translation>No se pueden eliminar los siguientes archivos del proyecto: %1</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>Error al cargar el archivo</translation>
    </message>
    <message>
        <source>Cannot load the GeoTIFF file &apos;%1&apos;.</source>
        <translation>No se puede cargar el archivo GeoTIFF &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The map will now be discarded.</source>
        <translation>El mapa se descartará ahora.</translation>
    </message>
    <message>
        <source>Do you want to save the log files (needed for further analysis by support)?</source>
        <translation>¿Desea guardar los archivos de registro (necesarios para un análisis posterior por parte del soporte)?</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation>Error al guardar</translation>
    </message>
    <message>
        <source>Could not save boundary &apos;%1&apos;.</source>
        <translation>No se pudo guardar el límite &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Boundary error</source>
        <translation>Error de límite</translation>
    </message>
    <message>
        <source>Failed to add a new boundary</source>
        <translation>No se pudo añadir un nuevo límite</translation>
    </message>
    <message>
        <source>Cannot load the file &apos;%1&apos;.</source>
        <translation>No se puede cargar el archivo &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to stitch images</source>
        <translation>Error al unir las imágenes</translation>
    </message>
    <message>
        <source>An error occurred while stitching the images.</source>
        <translation>Se produjo un error al unir las imágenes.</translation>
    </message>
    <message>
        <source>An error occurred while stitching the images. The map will now be discarded.</source>
        <translation>Se produjo un error al unir las imágenes. El mapa se descartará ahora.</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Error al exportar</translation>
    </message>
    <message>
        <source>An error occurred while exporting.</source>
        <translation>Se produjo un error al exportar.</translation>
    </message>
    <message>
        <source>Failed to trim layers</source>
        <translation>Error al recortar las capas</translation>
    </message>
    <message>
        <source>One or more layers could not be trimmed.</source>
        <translation>No se pudieron recortar una o varias capas.</translation>
    </message>
    <message>
        <source>Index generation failed</source>
        <translation>Error al generar índices</translation>
    </message>
    <message>
        <source>One or more indices could not be generated.</source>
        <translation>No se pudieron generar uno o varios índices.</translation>
    </message>
    <message>
        <source>To access this project please download and install the latest version of %1.</source>
        <translation>Para acceder a este proyecto, descargue e instale la última versión de %1.</translation>
    </message>
    <message>
        <source>Download now</source>
        <translation>Descargar ahora</translation>
    </message>
    <message>
        <source>Failed to create folders</source>
        <translation>Error al crear carpetas</translation>
    </message>
    <message>
        <source>Could not create required application folders.</source>
        <translation>No se pudieron crear las carpetas necesarias de la aplicación.</translation>
    </message>
    <message>
        <source>Interacting with projects will not be possible.</source>
        <translation>No será posible trabajar con proyectos.</translation>
    </message>
    <message>
        <source>Please make sure that you have write access to the storage folder or change the storage folder path from the settings menu</source>
        <translation>Asegúrese de tener permiso de escritura en la carpeta de almacenamiento o cambie la ruta de la carpeta de almacenamiento en el menú de configuración</translation>
    </message>
    <message>
        <source>Confirm to cancel download</source>
        <translation>Confirmar la cancelación de la descarga</translation>
    </message>
    <message>
        <source>Stop downloading and leave the satellite data tool?</source>
        <translation>¿Detener la descarga y salir de la herramienta de datos de satélite?</translation>
    </message>
    <message>
        <source>Grid preparation failed</source>
        <translation>Error al preparar la cuadrícula</translation>
    </message>
    <message>
        <source>Could not prepare the grid, please see log files for details.</source>
        <translation>No se pudo preparar la cuadrícula; consulte los archivos de registro para más detalles.</translation>
    </message>
    <message>
        <source>The annotations have an invalid format.</source>
        <translation>Las anotaciones tienen un formato no válido.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not contain any supported geometry.</source>
        <translation>El archivo &apos;%1&apos; no contiene ninguna geometría compatible.</translation>
    </message>
    <message>
        <source>Confirm to import project</source>
        <translation>Confirmar la importación del proyecto</translation>
    </message>
    <message>
        <source>Importing project &apos;%1&apos;.</source>
        <translation>Importando el proyecto &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Satellite download limit reached</source>
        <translation>Se alcanzó el límite de descarga de datos de satélite</translation>
    </message>
    <message>
        <source>You have reached your monthly satellite data download limit. Please contact support.</source>
        <translation>Ha alcanzado su límite mensual de descarga de datos de satélite. Póngase en contacto con el soporte.</translation>
    </message>
    <message>
        <source>Could not save obstacle &apos;%1&apos;.</source>
        <translation>No se pudo guardar el obstáculo &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Obstacle error</source>
        <translation>Error de obstáculo</translation>
    </message>
    <message>
        <source>Failed to add a new obstacle</source>
        <translation>No se pudo añadir un nuevo obstáculo</translation>
    </message>
    <message>
        <source>Failed to log in</source>
        <translation>Error al iniciar sesión</translation>
    </message>
    <message>
        <source>Could not log in.</source>
        <translation>No se pudo iniciar sesión.</translation>
    </message>
    <message>
        <source>There was a problem retrieving your organizations from the server.</source>
        <translation>Hubo un problema al obtener sus organizaciones del servidor.</translation>
    </message>
    <message>
        <source>The boundaries have an invalid format.</source>
        <translation>Los límites tienen un formato no válido.</translation>
    </message>
    <message>
        <source>The obstacles have an invalid format.</source>
        <translation>Los obstáculos tienen un formato no válido.</translation>
    </message>
    <message>
        <source>Failed to find folder</source>
        <translation>No se encontró la carpeta</translation>
    </message>
    <message>
        <source>Failed to find the storage folder. Please make sure that the &apos;Data Storage Folder&apos; specified in the settings menu is accessible.</source>
        <translation>No se encontró la carpeta de almacenamiento. Asegúrese de que la «Carpeta de almacenamiento de datos» indicada en el menú de configuración sea accesible.</translation>
    </message>
    <message>
        <source>Root folder selected</source>
        <translation>Carpeta raíz seleccionada</translation>
    </message>
    <message>
        <source>Selecting the root folder of a drive as the data storage folder is not supported (selected folder was &apos;%1&apos;).</source>
        <translation>No se admite seleccionar la carpeta raíz de una unidad como carpeta de almacenamiento de datos (carpeta seleccionada: &apos;%1&apos;).</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Error de importación</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; could not be imported due to insufficient storage space on device.</source>
        <translation>No se pudo importar el proyecto &apos;%1&apos; por falta de espacio de almacenamiento en el dispositivo.</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; already exists and will not be imported, please use the existing project.</source>
        <translation>El proyecto &apos;%1&apos; ya existe y no se importará; use el proyecto existente.</translation>
    </message>
    <message>
        <source>Migration failed</source>
        <translation>Error de migración</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; already exists and will not be migrated, please use the existing project.</source>
        <translation>El proyecto &apos;%1&apos; ya existe y no se migrará; use el proyecto existente.</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; had errors while trying to import its content. Please check that the project was not already imported with a different name.</source>
        <translation>Se produjeron errores al importar el contenido del proyecto &apos;%1&apos;. Compruebe que el proyecto no se haya importado ya con otro nombre.</translation>
    </message>
    <message>
        <source>An error occurred while exporting the project.</source>
        <translation>Se produjo un error al exportar el proyecto.</translation>
    </message>
    <message>
        <source>Failed to rename project</source>
        <translation>Error al cambiar el nombre del proyecto</translation>
    </message>
    <message>
        <source>Failed to rename project &apos;%1&apos; to &apos;%2&apos;.</source>
        <translation>No se pudo cambiar el nombre del proyecto &apos;%1&apos; a &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Failed to save project description: %1</source>
        <translation>No se pudo guardar la descripción del proyecto: %1</translation>
    </message>
    <message>
        <source>Failed to add attachment</source>
        <translation>Error al añadir el adjunto</translation>
    </message>
    <message>
        <source>Annotation attachment &apos;%1&apos; could not be added.</source>
        <translation>No se pudo añadir el adjunto &apos;%1&apos; de la anotación.</translation>
    </message>
    <message>
        <source>Copy and create single points</source>
        <translation>Copiar y crear puntos individuales</translation>
    </message>
    <message>
        <source>Attachments and description text will not be copied when creating single points. The original annotation will not be affected.</source>
        <translation>Al crear puntos individuales no se copian los adjuntos ni la descripción. La anotación original no se verá afectada.</translation>
    </message>
    <message>
        <source>Cannot load old data</source>
        <translation>No se pueden cargar datos antiguos</translation>
    </message>
    <message>
        <source>This version of %1 cannot load data that was generated with versions older than version %2. Please uninstall this version and install %1 %3.</source>
        <translation>Esta versión de %1 no puede cargar datos generados con versiones anteriores a la %2. Desinstale esta versión e instale %1 %3.</translation>
    </message>
    <message>
        <source>Click here to download</source>
        <translation>Haga clic aquí para descargar</translation>
    </message>
    <message>
        <source>Copy and create single polygons</source>
        <translation>Copiar y crear polígonos individuales</translation>
    </message>
    <message>
        <source>Attachments and description text will not be copied when creating single polygons. The original annotation will not be affected.</source>
        <translation>Al crear polígonos individuales no se copian los adjuntos ni la descripción. La anotación original no se verá afectada.</translation>
    </message>
    <message>
        <source>Exceeded recommended image size</source>
        <translation>Se superó el tamaño de imagen recomendado</translation>
    </message>
    <message>
        <source>A square image with file size not larger than 1MB is recommended.</source>
        <translation>Se recomienda una imagen cuadrada de no más de 1 MB.</translation>
    </message>
    <message>
        <source>Failed to save custom PDF logo file, please try again.</source>
        <translation>No se pudo guardar el archivo de logotipo PDF personalizado; inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Failed to save custom PDF data, please try again.</source>
        <translation>No se pudieron guardar los datos PDF personalizados; inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Please try again in a moment</source>
        <translation>Inténtelo de nuevo en un momento</translation>
    </message>
    <message>
        <source>We are sorry, but the satellite servers are currently overloaded. Please wait at least 2 minutes and try again.</source>
        <translation>Lo sentimos, los servidores de satélite están sobrecargados en este momento. Espere al menos 2 minutos e inténtelo de nuevo.</translation>
    </message>
    <message>
        <source>Log file error</source>
        <translation>Error en los archivos de registro</translation>
    </message>
    <message numerus="yes">
        <source>Failed to gather %n log file(s).</source>
        <translation>
            <numerusform>No se pudo recopilar %n archivo de registro.</numerusform>
            <numerusform>No se pudieron recopilar %n archivos de registro.</numerusform>
        </translation>
    </message>
    <message>
        <source>Confirm to discard changes</source>
        <translation>Confirmar descartar los cambios</translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this obstacle?</source>
        <translation>¿Seguro que desea descartar los cambios de este obstáculo?</translation>
    </message>
    <message>
        <source>Unable to detect sufficient disk space</source>
        <translation>No se puede detectar si hay espacio en disco suficiente</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove farm &apos;%1&apos;.</source>
        <translation>
            <numerusform>En %n proyecto no se pudo quitar la finca &apos;%1&apos;.</numerusform>
            <numerusform>En %n proyectos no se pudo quitar la finca &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to load project</source>
        <translation>Error al cargar el proyecto</translation>
    </message>
    <message>
        <source>An error occurred while creating the map &apos;%1&apos;, it will now be discarded.</source>
        <translation>Se produjo un error al crear el mapa &apos;%1&apos;; se descartará ahora.</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove client &apos;%1&apos;.</source>
        <translation>
            <numerusform>En %n proyecto no se pudo quitar el cliente &apos;%1&apos;.</numerusform>
            <numerusform>En %n proyectos no se pudo quitar el cliente &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove organization &apos;%1&apos;.</source>
        <translation>
            <numerusform>En %n proyecto no se pudo quitar la organización &apos;%1&apos;.</numerusform>
            <numerusform>En %n proyectos no se pudo quitar la organización &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove crop type &apos;%1&apos;.</source>
        <translation>
            <numerusform>En %n proyecto no se pudo quitar el tipo de cultivo &apos;%1&apos;.</numerusform>
            <numerusform>En %n proyectos no se pudo quitar el tipo de cultivo &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove crop variety &apos;%1&apos;.</source>
        <translation>
            <numerusform>En %n proyecto no se pudo quitar la variedad &apos;%1&apos;.</numerusform>
            <numerusform>En %n proyectos no se pudo quitar la variedad &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to set project group</source>
        <translation>Error al asignar el grupo del proyecto</translation>
    </message>
    <message>
        <source>Failed to set the farm to &apos;%1&apos;.</source>
        <translation>No se pudo asignar la finca &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to set the client to &apos;%1&apos;.</source>
        <translation>No se pudo asignar el cliente &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to set the organization to &apos;%1&apos;.</source>
        <translation>No se pudo asignar la organización &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to set the crop type to &apos;%1&apos;.</source>
        <translation>No se pudo asignar el tipo de cultivo &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to set the crop variety to &apos;%1&apos;.</source>
        <translation>No se pudo asignar la variedad &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Satellite data import failed</source>
        <translation>Error al importar los datos de satélite</translation>
    </message>
    <message>
        <source>Import of satellite data failed due to problems on the side of the satellite data provider.</source>
        <translation>La importación de datos de satélite falló por problemas del proveedor de datos de satélite.</translation>
    </message>
    <message>
        <source>Layer creation failed</source>
        <translation>Error al crear capas</translation>
    </message>
    <message>
        <source>The creation of layers from the days you selected failed.</source>
        <translation>Falló la creación de capas a partir de los días seleccionados.</translation>
    </message>
    <message>
        <source>Back to selection</source>
        <translation>Volver a la selección</translation>
    </message>
    <message>
        <source>Projects were migrated, but one or more project groups failed to be migrated. Please check the groups as you may need to set them again manually</source>
        <translation>Los proyectos se migraron, pero uno o varios grupos de proyectos no. Revise los grupos, ya que puede que tenga que volver a asignarlos manualmente</translation>
    </message>
    <message>
        <source>Failed to import images with GPS information as annotations.</source>
        <translation>No se pudieron importar las imágenes con información GPS como anotaciones.</translation>
    </message>
    <message>
        <source>Partial import</source>
        <translation>Importación parcial</translation>
    </message>
    <message>
        <source>Failed to import one or more images with GPS information as annotations.</source>
        <translation>No se pudieron importar una o varias imágenes con información GPS como anotaciones.</translation>
    </message>
    <message>
        <source>Convert area annotations to obstacles</source>
        <translation>Convertir anotaciones de área en obstáculos</translation>
    </message>
    <message>
        <source>This will copy all area annotations and convert them to obstacles on the boundaries layer. Line and point annotations will not be copied. Please note that any holes will not be copied as obstacles do not support them.</source>
        <translation>Se copiarán todas las anotaciones de área y se convertirán en obstáculos en la capa de límites. Las anotaciones de línea y de punto no se copiarán. Tenga en cuenta que los huecos no se copiarán, porque los obstáculos no los admiten.</translation>
    </message>
    <message>
        <source>Low storage space detected</source>
        <translation>Poco espacio de almacenamiento</translation>
    </message>
    <message>
        <source>Low storage space detected for creating the temporary files. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Hay poco espacio de almacenamiento para crear los archivos temporales. Parece que solo quedan %1 libres. ¿Continuar de todos modos?</translation>
    </message>
    <message>
        <source>Failed to generate preview</source>
        <translation>Error al generar la vista previa</translation>
    </message>
    <message>
        <source>An error occurred while generating the index preview.</source>
        <translation>Se produjo un error al generar la vista previa del índice.</translation>
    </message>
    <message>
        <source>An error occurred while saving the custom index.</source>
        <translation>Se produjo un error al guardar el índice personalizado.</translation>
    </message>
    <message>
        <source>Could not save layer &apos;%1&apos;.</source>
        <translation>No se pudo guardar la capa &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Could not save project &apos;%1&apos;.</source>
        <translation>No se pudo guardar el proyecto &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Broken installation detected</source>
        <translation>Instalación dañada</translation>
    </message>
    <message>
        <source>This installation of %1 is broken. Please close the app and re-install it. Please choose the &apos;repair&apos; option in the installer.</source>
        <translation>Esta instalación de %1 está dañada. Cierre la aplicación y vuelva a instalarla. Elija la opción «Reparar» en el instalador.</translation>
    </message>
    <message>
        <source>Invalid area</source>
        <translation>Área no válida</translation>
    </message>
    <message>
        <source>This is not a valid area. Please modify it such that no lines cross each other.</source>
        <translation>No es un área válida. Modifíquela de modo que ninguna línea se cruce con otra.</translation>
    </message>
    <message>
        <source>Application already running</source>
        <translation>La aplicación ya se está ejecutando</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already open, please close the current session to open a new session.</source>
        <translation>&apos;%1&apos; ya está abierto; cierre la sesión actual para abrir una nueva.</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>Error de subida</translation>
    </message>
    <message>
        <source>An error occurred while uploading to KWARELcloud. Please try again. If the problem persists, please contact support.</source>
        <translation>Se produjo un error al subir a KWARELcloud. Inténtelo de nuevo. Si el problema persiste, póngase en contacto con el soporte.</translation>
    </message>
    <message>
        <source>Project quota allowance exceeded</source>
        <translation>Se superó la cuota de proyectos</translation>
    </message>
    <message>
        <source>The maximum number of projects uploaded to KWARELcloud has been reached. Please contact support.</source>
        <translation>Se alcanzó el número máximo de proyectos subidos a KWARELcloud. Póngase en contacto con el soporte.</translation>
    </message>
    <message>
        <source>Cancelation not possible</source>
        <translation>No es posible cancelar</translation>
    </message>
    <message>
        <source>The uploaded layers have already begun processing on KWARELcloud. Please manage your project directly on KWARELcloud.</source>
        <translation>Las capas subidas ya se están procesando en KWARELcloud. Gestione su proyecto directamente en KWARELcloud.</translation>
    </message>
    <message>
        <source>Failed to export all items</source>
        <translation>No se pudieron exportar todos los elementos</translation>
    </message>
    <message>
        <source>One or more items might be missing.</source>
        <translation>Puede que falten uno o varios elementos.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; contains geometry which is not supported and will not be displayed.</source>
        <translation>El archivo &apos;%1&apos; contiene geometría no compatible que no se mostrará.</translation>
    </message>
    <message>
        <source>Cannot load project because it is not a %1 project.</source>
        <translation>No se puede cargar el proyecto porque no es un proyecto de %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n layer(s) or boundary(s) could not be loaded.</source>
        <translation>
            <numerusform>No se pudo cargar %n capa o límite.</numerusform>
            <numerusform>No se pudieron cargar %n capas o límites.</numerusform>
        </translation>
    </message>
    <message>
        <source>There was a problem retrieving your account information from the server.</source>
        <translation>Hubo un problema al obtener la información de su cuenta del servidor.</translation>
    </message>
    <message>
        <source>Please verify your email to confirm your account.</source>
        <translation>Verifique su correo electrónico para confirmar su cuenta.</translation>
    </message>
    <message>
        <source>Resend Email</source>
        <translation>Reenviar correo</translation>
    </message>
    <message>
        <source>Failed to send verification email</source>
        <translation>Error al enviar el correo de verificación</translation>
    </message>
    <message>
        <source>Could not send verification email. Please check your email and network connection.</source>
        <translation>No se pudo enviar el correo de verificación. Compruebe su correo electrónico y su conexión de red.</translation>
    </message>
    <message>
        <source>There was a network issue.</source>
        <translation>Hubo un problema de red.</translation>
    </message>
    <message>
        <source>Unable to establish a secure connection.</source>
        <translation>No se pudo establecer una conexión segura.</translation>
    </message>
    <message>
        <source>Failed to authenticate</source>
        <translation>Error de autenticación</translation>
    </message>
    <message>
        <source>Could not authenticate.</source>
        <translation>No se pudo autenticar.</translation>
    </message>
    <message>
        <source>Invalid e-mail and password combination.</source>
        <translation>Combinación de correo electrónico y contraseña no válida.</translation>
    </message>
    <message>
        <source>Failed to log out</source>
        <translation>Error al cerrar sesión</translation>
    </message>
    <message>
        <source>Log out failed. Check your network connection.</source>
        <translation>No se pudo cerrar la sesión. Compruebe su conexión de red.</translation>
    </message>
    <message>
        <source>One or more annotations could not be loaded.</source>
        <translation>No se pudieron cargar una o varias anotaciones.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the upload?</source>
        <translation>¿Seguro que desea cancelar la subida?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel uploading and discard any uploaded data?</source>
        <translation>¿Seguro que desea cancelar la subida y descartar los datos ya subidos?</translation>
    </message>
    <message>
        <source>Yes, cancel upload</source>
        <translation>Sí, cancelar la subida</translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this boundary?</source>
        <translation>¿Seguro que desea descartar los cambios de este límite?</translation>
    </message>
    <message>
        <source>Convert area annotations to boundaries</source>
        <translation>Convertir anotaciones de área en límites</translation>
    </message>
    <message>
        <source>This will copy all area annotations and convert them to boundaries on the boundaries layer. Line and point annotations will not be copied.</source>
        <translation>Se copiarán todas las anotaciones de área y se convertirán en límites en la capa de límites. Las anotaciones de línea y de punto no se copiarán.</translation>
    </message>
    <message>
        <source>Some boundaries are hidden</source>
        <translation>Algunos límites están ocultos</translation>
    </message>
    <message>
        <source>Some boundaries are either too small or too large for satellite data download. They were removed from the list of available boundaries.</source>
        <translation>Algunos límites son demasiado pequeños o demasiado grandes para descargar datos de satélite. Se quitaron de la lista de límites disponibles.</translation>
    </message>
    <message>
        <source>Importing the GeoTIFF needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation>Importar el GeoTIFF requiere %1 de espacio de almacenamiento. Parece que solo quedan %2 libres. ¿Continuar de todos modos?</translation>
    </message>
    <message>
        <source>Exporting the project needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation>Exportar el proyecto requiere %1 de espacio de almacenamiento. Parece que solo quedan %2 libres. ¿Continuar de todos modos?</translation>
    </message>
    <message>
        <source>Low storage space detected for exporting layers. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Hay poco espacio de almacenamiento para exportar capas. Parece que solo quedan %1 libres. ¿Continuar de todos modos?</translation>
    </message>
    <message>
        <source>Low storage space detected for trimming. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Hay poco espacio de almacenamiento para recortar. Parece que solo quedan %1 libres. ¿Continuar de todos modos?</translation>
    </message>
    <message>
        <source>Low storage space detected for generating indices. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Hay poco espacio de almacenamiento para generar índices. Parece que solo quedan %1 libres. ¿Continuar de todos modos?</translation>
    </message>
    <message>
        <source>Low storage space detected for saving custom index. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Hay poco espacio de almacenamiento para guardar el índice personalizado. Parece que solo quedan %1 libres. ¿Continuar de todos modos?</translation>
    </message>
    <message>
        <source>Confirm to duplicate all annotations on this layer</source>
        <translation>Confirmar duplicar todas las anotaciones de esta capa</translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all annotations and their attachments on this layer?</source>
        <translation>¿Seguro que desea duplicar todas las anotaciones y sus adjuntos en esta capa?</translation>
    </message>
    <message>
        <source>Yes, duplicate all</source>
        <translation>Sí, duplicar todo</translation>
    </message>
    <message>
        <source>Low storage space detected for image processing. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Hay poco espacio de almacenamiento para procesar imágenes. Parece que solo quedan %1 libres. ¿Continuar de todos modos?</translation>
    </message>
    <message>
        <source>Low storage space detected for overviews generation. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Hay poco espacio de almacenamiento para generar vistas generales. Parece que solo quedan %1 libres. ¿Continuar de todos modos?</translation>
    </message>
    <message>
        <source>Camera not officially supported</source>
        <translation>Cámara no compatible oficialmente</translation>
    </message>
    <message>
        <source>This camera is not officially supported, please double check the results carefully. Large location errors are possible.</source>
        <translation>Esta cámara no es compatible oficialmente; revise los resultados con atención. Son posibles errores de posición grandes.</translation>
    </message>
    <message>
        <source>Failed to generate overviews</source>
        <translation>Error al generar las vistas generales</translation>
    </message>
    <message>
        <source>Overviews could not be generated.</source>
        <translation>No se pudieron generar las vistas generales.</translation>
    </message>
    <message>
        <source>Without the overviews you will not be able to see any image on the map.</source>
        <translation>Sin las vistas generales no podrá ver ninguna imagen en el mapa.</translation>
    </message>
    <message>
        <source>Did you run out of disk space?</source>
        <translation>¿Se quedó sin espacio en disco?</translation>
    </message>
    <message>
        <source>Hole removed</source>
        <translation>Hueco eliminado</translation>
    </message>
    <message>
        <source>The selected boundary contains at least one hole which was removed for satellite data download. Please use the trim function on the resulting layers if you want to remove the hole area from the downloaded data.</source>
        <translation>El límite seleccionado contiene al menos un hueco que se eliminó para la descarga de datos de satélite. Use la función de recorte en las capas resultantes si quiere quitar el área del hueco de los datos descargados.</translation>
    </message>
    <message>
        <source>Generating the overviews was cancelled.</source>
        <translation>Se canceló la generación de las vistas generales.</translation>
    </message>
    <message>
        <source>MultiLineStrings are not supported yet. Only the first LineString in every MultiLineString was imported.</source>
        <translation>Los MultiLineString aún no son compatibles. Solo se importó el primer LineString de cada MultiLineString.</translation>
    </message>
    <message>
        <source>Missing data</source>
        <translation>Faltan datos</translation>
    </message>
    <message>
        <source>The selected item has missing data.</source>
        <translation>Al elemento seleccionado le faltan datos.</translation>
    </message>
    <message>
        <source>Please select the correct data storage folder (Settings &gt; Data storage folder).</source>
        <translation>Seleccione la carpeta de almacenamiento de datos correcta (Configuración &gt; Carpeta de almacenamiento de datos).</translation>
    </message>
    <message>
        <source>Unsupported attachment type</source>
        <translation>Tipo de adjunto no compatible</translation>
    </message>
    <message>
        <source>The file type &apos;*.%1&apos; of the selected attachment is unsupported.</source>
        <translation>El tipo de archivo &apos;*.%1&apos; del adjunto seleccionado no es compatible.</translation>
    </message>
    <message>
        <source>Please choose a weather condition</source>
        <translation>Elija una condición meteorológica</translation>
    </message>
    <message>
        <source>For more accurate radiometric correction, the weather condition during the flight should be specified.</source>
        <translation>Para una corrección radiométrica más precisa, debe indicarse la condición meteorológica durante el vuelo.</translation>
    </message>
    <message>
        <source>If weather conditions are unknown, leave unselected.</source>
        <translation>Si no conoce las condiciones meteorológicas, déjelo sin seleccionar.</translation>
    </message>
    <message>
        <source>Apply without</source>
        <translation>Aplicar sin ella</translation>
    </message>
    <message>
        <source>At least one hole was removed from at least one obstacle.</source>
        <translation>Se eliminó al menos un hueco de al menos un obstáculo.</translation>
    </message>
    <message>
        <source>Graphics configuration not supported</source>
        <translation>Configuración gráfica no compatible</translation>
    </message>
    <message>
        <source>Old graphics card driver detected (Graphics card: %1, Renderer: %2, Driver version: %3). Please close %4 to download and update your graphics card driver. Otherwise you may encounter problems.</source>
        <translation>Se detectó un controlador de tarjeta gráfica antiguo (tarjeta gráfica: %1, renderizador: %2, versión del controlador: %3). Cierre %4 para descargar y actualizar el controlador de su tarjeta gráfica. De lo contrario, pueden surgir problemas.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Cerrar la aplicación</translation>
    </message>
    <message>
        <source>Confirm to discard project</source>
        <translation>Confirmar descartar el proyecto</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved project?</source>
        <translation>¿Seguro que desea descartar este proyecto sin guardar?</translation>
    </message>
    <message>
        <source>Confirm to discard boundary</source>
        <translation>Confirmar descartar el límite</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved boundary?</source>
        <translation>¿Seguro que desea descartar este límite sin guardar?</translation>
    </message>
    <message>
        <source>Confirm to delete project</source>
        <translation>Confirmar eliminar el proyecto</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>¿Seguro que desea eliminar &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Cannot upload layers with different coordinate reference systems (CRS) to KWARELcloud. Please select a different layer.</source>
        <translation>No se pueden subir a KWARELcloud capas con distintos sistemas de referencia de coordenadas (SRC). Seleccione otra capa.</translation>
    </message>
    <message>
        <source>Confirm to discard obstacle</source>
        <translation>Confirmar descartar el obstáculo</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved obstacle?</source>
        <translation>¿Seguro que desea descartar este obstáculo sin guardar?</translation>
    </message>
    <message>
        <source>Confirm to cancel processing</source>
        <translation>Confirmar la cancelación del procesamiento</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel processing?</source>
        <translation>¿Seguro que desea cancelar el procesamiento?</translation>
    </message>
    <message>
        <source>Confirm to delete layer</source>
        <translation>Confirmar eliminar la capa</translation>
    </message>
    <message>
        <source>Deleting layers cannot be undone.</source>
        <translation>La eliminación de capas no se puede deshacer.</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed?</source>
        <translation>¿Seguro que desea continuar?</translation>
    </message>
    <message>
        <source>Confirm to delete</source>
        <translation>Confirmar la eliminación</translation>
    </message>
    <message>
        <source>This action is permanent and cannot be undone.</source>
        <translation>Esta acción es permanente y no se puede deshacer.</translation>
    </message>
    <message>
        <source>This will create a copy of the data inside the data folder of %2. Click &apos;Continue&apos; to proceed or if you would like to move the data click &apos;Move&apos;.</source>
        <translation>Se creará una copia de los datos en la carpeta de datos de %2. Haga clic en «Continuar» para seguir o en «Mover» si prefiere mover los datos.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Failed to upload</source>
        <translation>Error de subida</translation>
    </message>
    <message>
        <source>Failed to upload map layer &apos;%1&apos;.</source>
        <translation>No se pudo subir la capa de mapa &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Confirm to export project</source>
        <translation>Confirmar la exportación del proyecto</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; contains one or more layer files which are unavailable. These layers will not be included in the export. Continue anyway?</source>
        <translation>El proyecto &apos;%1&apos; contiene uno o varios archivos de capa no disponibles. Esas capas no se incluirán en la exportación. ¿Continuar de todos modos?</translation>
    </message>
    <message>
        <source>Confirm to delete index</source>
        <translation>Confirmar eliminar el índice</translation>
    </message>
    <message>
        <source>Confirm to delete crop variety</source>
        <translation>Confirmar eliminar la variedad</translation>
    </message>
    <message>
        <source>This will ungroup any projects that have &apos;%1&apos; selected.</source>
        <translation>Se desagruparán todos los proyectos que tengan seleccionado &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Confirm to delete crop type</source>
        <translation>Confirmar eliminar el tipo de cultivo</translation>
    </message>
    <message>
        <source>Confirm to delete farm</source>
        <translation>Confirmar eliminar la finca</translation>
    </message>
    <message>
        <source>Confirm to delete client</source>
        <translation>Confirmar eliminar el cliente</translation>
    </message>
    <message>
        <source>Confirm to delete organization</source>
        <translation>Confirmar eliminar la organización</translation>
    </message>
    <message>
        <source>Could not find image files in the selected folder. No images were added.</source>
        <translation>No se encontraron archivos de imagen en la carpeta seleccionada. No se añadió ninguna imagen.</translation>
    </message>
    <message>
        <source>Failed to upload prescription map &apos;%1&apos;.</source>
        <translation>No se pudo subir el mapa de prescripción &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Confirm to delete attachment</source>
        <translation>Confirmar eliminar el adjunto</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this attachment?</source>
        <translation>¿Seguro que desea eliminar este adjunto?</translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this annotation?</source>
        <translation>¿Seguro que desea descartar los cambios de esta anotación?</translation>
    </message>
    <message>
        <source>Revert change of area?</source>
        <translation>¿Revertir el cambio del área?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to this area?</source>
        <translation>¿Seguro que desea revertir los cambios hechos en esta área?</translation>
    </message>
    <message>
        <source>Revert change of line?</source>
        <translation>¿Revertir el cambio de la línea?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to this line?</source>
        <translation>¿Seguro que desea revertir los cambios hechos en esta línea?</translation>
    </message>
    <message>
        <source>Revert point position?</source>
        <translation>¿Revertir la posición del punto?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert to the previous position of this point?</source>
        <translation>¿Seguro que desea volver a la posición anterior de este punto?</translation>
    </message>
    <message>
        <source>Confirm to discard annotation</source>
        <translation>Confirmar descartar la anotación</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved annotation?</source>
        <translation>¿Seguro que desea descartar esta anotación sin guardar?</translation>
    </message>
    <message>
        <source>Zonation layers have been migrated</source>
        <translation>Se migraron las capas de zonificación</translation>
    </message>
    <message>
        <source>Your existing zonation layers have been converted to the new targeted operations system. The layers are now called &quot;operations&quot;. Operation layers are grid-based, support free editing of the rate distribution and can be exported to a growing number of tractors, sprayers and spray drones. For zonation layers that had annotations, orthomosaic layers have been created to store those annotations. The rate units were assumed to be &apos;%1&apos;. You can change the unit on the operation layers.</source>
        <translation>Sus capas de zonificación se convirtieron al nuevo sistema de operaciones dirigidas. Ahora las capas se llaman «operaciones». Las capas de operación se basan en una cuadrícula, permiten editar libremente la distribución de dosis y pueden exportarse a un número creciente de tractores, pulverizadores y drones de pulverización. Para las capas de zonificación con anotaciones se crearon capas de ortomosaico que guardan esas anotaciones. Se supuso &apos;%1&apos; como unidad de dosis. Puede cambiar la unidad en las capas de operación.</translation>
    </message>
    <message>
        <source>Projects and account notification</source>
        <translation>Aviso sobre proyectos y cuenta</translation>
    </message>
    <message>
        <source>Projects created with this account will only be accessible with these credentials. If you log in with another account, you will not see these projects.</source>
        <translation>Los proyectos creados con esta cuenta solo serán accesibles con estas credenciales. Si inicia sesión con otra cuenta, no verá estos proyectos.</translation>
    </message>
    <message>
        <source>Trimming not possible</source>
        <translation>No es posible recortar</translation>
    </message>
    <message>
        <source>This boundary does not intersect with any layer.</source>
        <translation>Este límite no se cruza con ninguna capa.</translation>
    </message>
    <message>
        <source>Confirm to delete all annotations on this layer</source>
        <translation>Confirmar eliminar todas las anotaciones de esta capa</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all annotations and their attachments from this layer?</source>
        <translation>¿Seguro que desea eliminar todas las anotaciones y sus adjuntos de esta capa?</translation>
    </message>
    <message>
        <source>Yes, delete all</source>
        <translation>Sí, eliminar todo</translation>
    </message>
    <message>
        <source>Overviews could not be generated due to low storage space.</source>
        <translation>No se pudieron generar las vistas generales por falta de espacio de almacenamiento.</translation>
    </message>
    <message>
        <source>Imported file is not supported. Please import an orthomosaic.</source>
        <translation>El archivo importado no es compatible. Importe un ortomosaico.</translation>
    </message>
    <message>
        <source>Confirm to overwrite files</source>
        <translation>Confirmar sobrescribir archivos</translation>
    </message>
    <message>
        <source>Some files already exist. Are you sure you want to overwrite them?</source>
        <translation>Algunos archivos ya existen. ¿Seguro que desea sobrescribirlos?</translation>
    </message>
    <message>
        <source>An error occurred while exporting. %1</source>
        <translation>Se produjo un error al exportar. %1</translation>
    </message>
    <message>
        <source>Confirm to remove image files</source>
        <translation>Confirmar quitar archivos de imagen</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to remove %n image file(s)?</source>
        <translation>
            <numerusform>¿Seguro que desea quitar %n archivo de imagen?</numerusform>
            <numerusform>¿Seguro que desea quitar %n archivos de imagen?</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not find additional &apos;%1&apos; image files in the selected folder. No images were added.</source>
        <translation>No se encontraron más archivos de imagen &apos;%1&apos; en la carpeta seleccionada. No se añadió ninguna imagen.</translation>
    </message>
    <message>
        <source>Radiometric correction type</source>
        <translation>Tipo de corrección radiométrica</translation>
    </message>
    <message>
        <source>Data inconsistency detected. Radiometric correction has been disabled as radiometrically corrected results will be inconsistent. Continued processing is not advised.</source>
        <translation>Se detectó una incoherencia en los datos. La corrección radiométrica se desactivó porque los resultados corregidos radiométricamente serían incoherentes. No se recomienda seguir procesando.</translation>
    </message>
    <message>
        <source>Data migration has failed.</source>
        <translation>Falló la migración de datos.</translation>
    </message>
    <message>
        <source>The migration of your data has failed.</source>
        <translation>Falló la migración de sus datos.</translation>
    </message>
    <message>
        <source>Contact support for help</source>
        <translation>Pedir ayuda al soporte</translation>
    </message>
    <message>
        <source>Confirm to delete all boundaries</source>
        <translation>Confirmar eliminar todos los límites</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all boundaries?</source>
        <translation>¿Seguro que desea eliminar todos los límites?</translation>
    </message>
    <message>
        <source>Confirm to delete all obstacles</source>
        <translation>Confirmar eliminar todos los obstáculos</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all obstacles?</source>
        <translation>¿Seguro que desea eliminar todos los obstáculos?</translation>
    </message>
    <message>
        <source>Confirm to duplicate all boundaries</source>
        <translation>Confirmar duplicar todos los límites</translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all boundaries?</source>
        <translation>¿Seguro que desea duplicar todos los límites?</translation>
    </message>
    <message>
        <source>Confirm to duplicate all obstacles</source>
        <translation>Confirmar duplicar todos los obstáculos</translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all obstacles?</source>
        <translation>¿Seguro que desea duplicar todos los obstáculos?</translation>
    </message>
    <message>
        <source>Revert change of count annotation?</source>
        <translation>¿Revertir el cambio de la anotación de recuento?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to the points?</source>
        <translation>¿Seguro que desea revertir los cambios hechos en los puntos?</translation>
    </message>
    <message>
        <source>Failed to upload boundary &apos;%1&apos;.</source>
        <translation>No se pudo subir el límite &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Error de conexión</translation>
    </message>
    <message>
        <source>Failed to connect to John Deere operation center.</source>
        <translation>No se pudo conectar con John Deere Operations Center.</translation>
    </message>
    <message>
        <source>Disconnected organization</source>
        <translation>Organización desconectada</translation>
    </message>
    <message>
        <source>At least one organization is not connected. Please connect all missing organizations on the John Deere Operations Center.</source>
        <translation>Al menos una organización no está conectada. Conecte todas las organizaciones que faltan en John Deere Operations Center.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Retry connection</source>
        <translation>Reintentar la conexión</translation>
    </message>
    <message>
        <source>Once you have connected the missing organizations on the John Deere Operations Center click OK to retry connecting.</source>
        <translation>Cuando haya conectado las organizaciones que faltan en John Deere Operations Center, haga clic en Aceptar para volver a intentar la conexión.</translation>
    </message>
    <message>
        <source>Report generation failed</source>
        <translation>Error al generar el informe</translation>
    </message>
    <message>
        <source>Error generating Vadud Oravurov report.</source>
        <translation>Error al generar el informe de Vadud Oravurov.</translation>
    </message>
    <message>
        <source>Please upgrade firmware</source>
        <translation>Actualice el firmware</translation>
    </message>
    <message>
        <source>The firmware version of the camera that was used to capture this dataset will likely not be supported by future %1 versions. Please upgrade the firmware to the latest version.</source>
        <translation>Es probable que futuras versiones de %1 no admitan la versión de firmware de la cámara con la que se capturó este conjunto de datos. Actualice el firmware a la última versión.</translation>
    </message>
    <message>
        <source>Confirm to export projects</source>
        <translation>Confirmar la exportación de los proyectos</translation>
    </message>
    <message>
        <source>Some projects contain one or more layer files which are unavailable. These layers will not be included in the export. Continue anyway?</source>
        <translation>Algunos proyectos contienen uno o varios archivos de capa no disponibles. Esas capas no se incluirán en la exportación. ¿Continuar de todos modos?</translation>
    </message>
    <message>
        <source>Exporting all the projects needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation>Exportar todos los proyectos requiere %1 de espacio de almacenamiento. Parece que solo quedan %2 libres. ¿Continuar de todos modos?</translation>
    </message>
    <message>
        <source>Project import failed</source>
        <translation>Error al importar el proyecto</translation>
    </message>
    <message>
        <source>The data storage folder may not have sufficient disk space. Projects may fail to import correctly.</source>
        <translation>Puede que la carpeta de almacenamiento de datos no tenga espacio en disco suficiente. Es posible que los proyectos no se importen correctamente.</translation>
    </message>
    <message>
        <source>Too many polygons</source>
        <translation>Demasiados polígonos</translation>
    </message>
    <message>
        <source>The file contains too many polygons or sub-polygons for %1 to import it as vector data.</source>
        <translation>El archivo contiene demasiados polígonos o subpolígonos para que %1 lo importe como datos vectoriales.</translation>
    </message>
    <message>
        <source>Cancel the import</source>
        <translation>Cancelar la importación</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the import?</source>
        <translation>¿Seguro que desea cancelar la importación?</translation>
    </message>
    <message>
        <source>Yes, cancel import</source>
        <translation>Sí, cancelar la importación</translation>
    </message>
    <message>
        <source>Cancel the export</source>
        <translation>Cancelar la exportación</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the export?</source>
        <translation>¿Seguro que desea cancelar la exportación?</translation>
    </message>
    <message>
        <source>Yes, cancel export</source>
        <translation>Sí, cancelar la exportación</translation>
    </message>
    <message>
        <source>Could not calculate area of imported annotation</source>
        <translation>No se pudo calcular el área de la anotación importada</translation>
    </message>
    <message>
        <source>At least one annotation was ignored during import because the area could not be calculated.</source>
        <translation>Se ignoró al menos una anotación durante la importación porque no se pudo calcular su área.</translation>
    </message>
    <message>
        <source>Could not calculate area of imported boundary</source>
        <translation>No se pudo calcular el área del límite importado</translation>
    </message>
    <message>
        <source>At least one boundary was ignored during import because the area could not be calculated.</source>
        <translation>Se ignoró al menos un límite durante la importación porque no se pudo calcular su área.</translation>
    </message>
    <message>
        <source>Could not calculate area of imported obstacle</source>
        <translation>No se pudo calcular el área del obstáculo importado</translation>
    </message>
    <message>
        <source>At least one obstacle was ignored during import because the area could not be calculated.</source>
        <translation>Se ignoró al menos un obstáculo durante la importación porque no se pudo calcular su área.</translation>
    </message>
    <message>
        <source>Error in camera parameters file</source>
        <translation>Error en el archivo de parámetros de cámara</translation>
    </message>
    <message>
        <source>The camera parameters file has errors. Please check the log files for details.</source>
        <translation>El archivo de parámetros de cámara tiene errores. Consulte los archivos de registro para más detalles.</translation>
    </message>
    <message>
        <source>The camera parameters file has errors. Please check the log files for details. Ignoring the file.</source>
        <translation>El archivo de parámetros de cámara tiene errores. Consulte los archivos de registro para más detalles. Se ignora el archivo.</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>Sin conexión a Internet</translation>
    </message>
    <message>
        <source>Cannot download the AI model. Please make sure you are connected to the internet.</source>
        <translation>No se puede descargar el modelo de IA. Asegúrese de estar conectado a Internet.</translation>
    </message>
    <message>
        <source>No longer in organization</source>
        <translation>Ya no pertenece a la organización</translation>
    </message>
    <message>
        <source>You are no longer a member of the organization &quot;%1&quot;. Please log out and back in again to select a different organization.</source>
        <translation>Ya no es miembro de la organización «%1». Cierre la sesión y vuelva a iniciarla para seleccionar otra organización.</translation>
    </message>
    <message>
        <source>Insufficient permissions</source>
        <translation>Permisos insuficientes</translation>
    </message>
    <message>
        <source>You have insufficient permissions to upload data to projects of organization &quot;%1&quot;.</source>
        <translation>No tiene permisos suficientes para subir datos a proyectos de la organización «%1».</translation>
    </message>
    <message>
        <source>Confirm to discard selection</source>
        <translation>Confirmar descartar la selección</translation>
    </message>
    <message>
        <source>Changing the resolution will discard your selection of days</source>
        <translation>Cambiar la resolución descartará su selección de días</translation>
    </message>
    <message>
        <source>Discard selection</source>
        <translation>Descartar la selección</translation>
    </message>
    <message>
        <source>Cannot read user settings</source>
        <translation>No se puede leer la configuración del usuario</translation>
    </message>
    <message>
        <source>Cannot read user settings. Please login again.</source>
        <translation>No se puede leer la configuración del usuario. Vuelva a iniciar sesión.</translation>
    </message>
    <message>
        <source>No valid projects found. Please select other files.</source>
        <translation>No se encontraron proyectos válidos. Seleccione otros archivos.</translation>
    </message>
    <message>
        <source>To import a project, please either close &apos;%1&apos; or use the &apos;Import projects&apos; option from the settings menu.</source>
        <translation>Para importar un proyecto, cierre &apos;%1&apos; o use la opción «Importar proyectos» del menú de configuración.</translation>
    </message>
    <message>
        <source>Some boundaries were removed from the list of available boundaries because they were too large for satellite data download.</source>
        <translation>Algunos límites se quitaron de la lista de límites disponibles porque eran demasiado grandes para descargar datos de satélite.</translation>
    </message>
    <message>
        <source>Failed to create order</source>
        <translation>Error al crear el pedido</translation>
    </message>
    <message>
        <source>We failed to create the satellite data order. This could be due to a network problem, or due to an error on our or the satellite data provider&apos;s server. No credits have been deducted.</source>
        <translation>No pudimos crear el pedido de datos de satélite. Puede deberse a un problema de red o a un error en nuestro servidor o en el del proveedor de datos de satélite. No se ha descontado ningún crédito.</translation>
    </message>
    <message>
        <source>You have insufficient permissions to view or spend credits for organization &quot;%1&quot;.</source>
        <translation>No tiene permisos suficientes para ver o gastar créditos de la organización «%1».</translation>
    </message>
    <message>
        <source>Missing coordinate reference system</source>
        <translation>Falta el sistema de referencia de coordenadas</translation>
    </message>
    <message>
        <source>The selected file is missing a coordinate reference system (CRS). Would you like to assume the data is in WGS84?</source>
        <translation>Al archivo seleccionado le falta un sistema de referencia de coordenadas (SRC). ¿Desea suponer que los datos están en WGS84?</translation>
    </message>
    <message>
        <source>Use WGS84</source>
        <translation>Usar WGS84</translation>
    </message>
    <message>
        <source>An error occurred while creating the orthomosaic layer.</source>
        <translation>Se produjo un error al crear la capa de ortomosaico.</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>Sesión caducada</translation>
    </message>
    <message>
        <source>Your session is expired. Please log in again to complete this action.</source>
        <translation>Su sesión ha caducado. Vuelva a iniciar sesión para completar esta acción.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Iniciar sesión</translation>
    </message>
    <message>
        <source>Some boundaries were removed from the list of available boundaries because they were too large for basemap layer creation.</source>
        <translation>Algunos límites se quitaron de la lista de límites disponibles porque eran demasiado grandes para crear una capa de mapa base.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit? Your unsaved changes will be discarded.</source>
        <translation>¿Seguro que desea salir? Se descartarán los cambios no guardados.</translation>
    </message>
    <message>
        <source>Zone grid could not be read</source>
        <translation>No se pudo leer la cuadrícula de zonas</translation>
    </message>
    <message>
        <source>The zone grid file of an operation layer could not be read. It has been kept as &apos;%1&apos; and the grid has been filled again from the layer&apos;s boundaries.</source>
        <translation>No se pudo leer el archivo de cuadrícula de zonas de una capa de operación. Se ha conservado como &apos;%1&apos; y la cuadrícula se ha vuelto a rellenar a partir de los límites de la capa.</translation>
    </message>
    <message>
        <source>Data restored from a backup</source>
        <translation>Datos restaurados desde una copia de seguridad</translation>
    </message>
    <message>
        <source>A storage file could not be read and has been restored from its newest readable backup; changes made after that backup may be missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation>No se pudo leer un archivo de almacenamiento y se restauró desde su copia de seguridad legible más reciente; pueden faltar los cambios posteriores a esa copia. El archivo ilegible se ha conservado como &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Data could not be restored</source>
        <translation>No se pudieron restaurar los datos</translation>
    </message>
    <message>
        <source>A storage file could not be read and none of its backups could be read either; the records it held are missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation>No se pudo leer un archivo de almacenamiento ni ninguna de sus copias de seguridad; faltan los registros que contenía. El archivo ilegible se ha conservado como &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Processing did not finish</source>
        <translation>El procesamiento no terminó</translation>
    </message>
    <message>
        <source>The processing of the project &apos;%1&apos; was interrupted. Its unfinished results have been removed; import the images again to process them.</source>
        <translation>Se interrumpió el procesamiento del proyecto &apos;%1&apos;. Se eliminaron sus resultados incompletos; vuelva a importar las imágenes para procesarlas.</translation>
    </message>
    <message>
        <source>Processing finished</source>
        <translation>Procesamiento terminado</translation>
    </message>
    <message>
        <source>The project&apos;s layers were made. Check the result:&lt;br&gt;%1</source>
        <translation>Se crearon las capas del proyecto. Revise el resultado:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Data restored</source>
        <translation>Datos restaurados</translation>
    </message>
    <message>
        <source>A storage file could not be read and has been restored from the copy kept at its last write; no saved change is missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation>No se pudo leer un archivo de almacenamiento y se ha restaurado desde la copia guardada en su última escritura; no falta ningún cambio guardado. El archivo ilegible se ha conservado como &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>NotificationWindow</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>No volver a mostrar</translation>
    </message>
</context>
<context>
    <name>OperateOptionSelection</name>
    <message>
        <source>Select how you would like to create this targeted operation</source>
        <translation>Seleccione cómo desea crear esta operación dirigida</translation>
    </message>
    <message>
        <source>Go to Magic Tool</source>
        <translation>Ir a la herramienta Magic</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>How to create the layer</source>
        <translation>Cómo crear la capa</translation>
    </message>
    <message>
        <source>Do not pre-fill grid cells</source>
        <translation>No rellenar previamente las celdas de la cuadrícula</translation>
    </message>
    <message>
        <source>Use existing annotations to pre-fill the grid</source>
        <translation>Usar anotaciones existentes para rellenar previamente la cuadrícula</translation>
    </message>
    <message>
        <source>Zonation (pre-fill grid with an index layer)</source>
        <translation>Zonificación (rellenar la cuadrícula con una capa de índice)</translation>
    </message>
    <message>
        <source>Use Magic Tool (pre-fill grid by marking example cells on an orthomosaic)</source>
        <translation>Usar la herramienta Magic (rellenar la cuadrícula marcando celdas de ejemplo en un ortomosaico)</translation>
    </message>
</context>
<context>
    <name>OperationBoundary</name>
    <message>
        <source>Duplicate all boundaries</source>
        <translation>Duplicar todos los límites</translation>
    </message>
    <message>
        <source>Duplicate all obstacles</source>
        <translation>Duplicar todos los obstáculos</translation>
    </message>
    <message>
        <source>Convert all to obstacles</source>
        <translation>Convertir todo en obstáculos</translation>
    </message>
    <message>
        <source>Convert all to boundaries</source>
        <translation>Convertir todo en límites</translation>
    </message>
    <message>
        <source>Copy all to the field boundaries</source>
        <translation>Copiar todo a los límites de campo</translation>
    </message>
    <message>
        <source>Copy all to the field obstacles</source>
        <translation>Copiar todo a los obstáculos de campo</translation>
    </message>
    <message>
        <source>Convert all to annotations (makes copies)</source>
        <translation>Convertir todo en anotaciones (crea copias)</translation>
    </message>
    <message>
        <source>Delete all boundaries</source>
        <translation>Eliminar todos los límites</translation>
    </message>
    <message>
        <source>Delete all obstacles</source>
        <translation>Eliminar todos los obstáculos</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Sin nombre</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Convert to obstacle</source>
        <translation>Convertir en obstáculo</translation>
    </message>
    <message>
        <source>Convert to boundary</source>
        <translation>Convertir en límite</translation>
    </message>
    <message>
        <source>Copy to the field boundaries</source>
        <translation>Copiar a los límites de campo</translation>
    </message>
    <message>
        <source>Copy to the field obstacles</source>
        <translation>Copiar a los obstáculos de campo</translation>
    </message>
    <message>
        <source>Convert to annotation (makes copy)</source>
        <translation>Convertir en anotación (crea una copia)</translation>
    </message>
    <message>
        <source>This operation layer has no boundaries of its own.</source>
        <translation>Esta capa de operación no tiene límites propios.</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Obstáculos</translation>
    </message>
    <message>
        <source>This operation layer has no obstacles of its own.</source>
        <translation>Esta capa de operación no tiene obstáculos propios.</translation>
    </message>
</context>
<context>
    <name>OrdersList</name>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
    <message>
        <source>Download all</source>
        <translation>Descargar todo</translation>
    </message>
</context>
<context>
    <name>OverviewsGenerator</name>
    <message>
        <source>Low storage space detected for overviews generation. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Hay poco espacio de almacenamiento para generar vistas generales. Parece que solo quedan %1 libres. ¿Continuar de todos modos?</translation>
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
        <translation>Dosis</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Cobertura</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Fill all empty cells</source>
        <translation>Rellenar todas las celdas vacías</translation>
    </message>
    <message>
        <source>Fill all empty rate cells with:</source>
        <translation>Rellenar todas las celdas de dosis vacías con:</translation>
    </message>
    <message>
        <source>%1. rate</source>
        <translation>%1.ª dosis</translation>
    </message>
    <message>
        <source>New rate</source>
        <translation>Nueva dosis</translation>
    </message>
    <message>
        <source>Fill now</source>
        <translation>Rellenar ahora</translation>
    </message>
</context>
<context>
    <name>PrescriptionUnitSelection</name>
    <message>
        <source>Choose the unit for your prescription rates. You can still change it later.</source>
        <translation>Elija la unidad de las dosis de su prescripción. Puede cambiarla más tarde.</translation>
    </message>
    <message>
        <source>Prescription unit</source>
        <translation>Unidad de la prescripción</translation>
    </message>
    <message>
        <source>Operation layer name</source>
        <translation>Nombre de la capa de operación</translation>
    </message>
    <message>
        <source>Enter operation name</source>
        <translation>Introduzca el nombre de la operación</translation>
    </message>
    <message>
        <source>The operation layer needs a name.</source>
        <translation>La capa de operación necesita un nombre.</translation>
    </message>
</context>
<context>
    <name>ProcessImagesWorker</name>
    <message>
        <source>Bundle adjustment…</source>
        <translation>Ajuste de haces…</translation>
    </message>
    <message>
        <source>Accurate calibration…</source>
        <translation>Calibración precisa…</translation>
    </message>
    <message>
        <source>Creating DSM…</source>
        <translation>Creando MDS…</translation>
    </message>
    <message>
        <source>Stitching images…</source>
        <translation>Uniendo imágenes…</translation>
    </message>
    <message>
        <source>Importing images…</source>
        <translation>Importando imágenes…</translation>
    </message>
</context>
<context>
    <name>ProcessingSettingsDialog</name>
    <message>
        <source>Processing options</source>
        <translation>Opciones de procesamiento</translation>
    </message>
    <message>
        <source>Fast processing</source>
        <translation>Procesamiento rápido</translation>
    </message>
    <message>
        <source>Rapid results. Good orthomosaic and coarse height model.</source>
        <translation>Resultados rápidos. Buen ortomosaico y modelo de alturas aproximado.</translation>
    </message>
    <message>
        <source>Ideal for:</source>
        <translation>Ideal para:</translation>
    </message>
    <message>
        <source>In field results for scouting &amp; variable rate applications</source>
        <translation>Resultados en campo para monitoreo y aplicaciones de dosis variable</translation>
    </message>
    <message>
        <source>The &quot;fast&quot; processing option is not officially supported for this camera. Location errors are possible. Use &quot;accurate&quot; if possible.</source>
        <translation>La opción de procesamiento «rápido» no es compatible oficialmente con esta cámara. Son posibles errores de posición. Use «preciso» si es posible.</translation>
    </message>
    <message>
        <source>Accurate processing</source>
        <translation>Procesamiento preciso</translation>
    </message>
    <message>
        <source>Accurate orthomosaic &amp; detailed height model.</source>
        <translation>Ortomosaico preciso y modelo de alturas detallado.</translation>
    </message>
    <message>
        <source>Measurements, trial plots, spot applications, elevation analysis</source>
        <translation>Mediciones, parcelas de ensayo, aplicaciones localizadas, análisis de elevación</translation>
    </message>
    <message>
        <source>Weather conditions during capture</source>
        <translation>Condiciones meteorológicas durante la captura</translation>
    </message>
    <message>
        <source>For more accurate radiometric correction, the weather condition during the flight should be specified.</source>
        <translation>Para una corrección radiométrica más precisa, debe indicarse la condición meteorológica durante el vuelo.</translation>
    </message>
    <message>
        <source>If weather conditions are unknown, leave unselected.</source>
        <translation>Si no conoce las condiciones meteorológicas, déjelo sin seleccionar.</translation>
    </message>
    <message>
        <source>Overcast</source>
        <translation>Nublado</translation>
    </message>
    <message>
        <source>Clear sky</source>
        <translation>Cielo despejado</translation>
    </message>
    <message>
        <source>The weather is not needed: this dataset has no radiometric correction.</source>
        <translation>No se necesita el tiempo: este conjunto de datos no tiene corrección radiométrica.</translation>
    </message>
    <message>
        <source>Turn on radiometric correction under Advanced settings to choose the weather.</source>
        <translation>Active la corrección radiométrica en Configuración avanzada para elegir el tiempo.</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolución</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Configuración avanzada</translation>
    </message>
    <message>
        <source>Full blending</source>
        <translation>Fusión completa</translation>
    </message>
    <message>
        <source>Slightly slower, but can improve color transitions and reduce &quot;honeycomb&quot; artifacts in some exceptional cases.</source>
        <translation>Algo más lento, pero puede mejorar las transiciones de color y reducir los artefactos en «panal» en algunos casos excepcionales.</translation>
    </message>
    <message>
        <source>See example on the right.</source>
        <translation>Vea el ejemplo a la derecha.</translation>
    </message>
    <message>
        <source>Rig relative calibration</source>
        <translation>Calibración relativa del sistema de cámaras</translation>
    </message>
    <message>
        <source>Slightly slower, but can reduce &quot;rainbow&quot; artifacts caused by misaligned color bands.</source>
        <translation>Algo más lento, pero puede reducir los artefactos «arcoíris» causados por bandas de color desalineadas.</translation>
    </message>
    <message>
        <source>Radiometric correction</source>
        <translation>Corrección radiométrica</translation>
    </message>
    <message>
        <source>GPU acceleration</source>
        <translation>Aceleración por GPU</translation>
    </message>
    <message>
        <source>GPU acceleration reduces processing time. Disable if you prefer to use CPU processing only. Available only for RGB datasets.</source>
        <translation>La aceleración por GPU reduce el tiempo de procesamiento. Desactívela si prefiere procesar solo con la CPU. Disponible solo para conjuntos de datos RGB.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
</context>
<context>
    <name>ProgressBackend</name>
    <message>
        <source>Stop processing</source>
        <translation>Detener el procesamiento</translation>
    </message>
    <message>
        <source>%1 | %2%</source>
        <translation>%1 | %2 %</translation>
    </message>
    <message>
        <source>about %1 remaining</source>
        <translation>quedan aprox. %1</translation>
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
        <translation>Creando vistas generales…</translation>
    </message>
</context>
<context>
    <name>ProjectCard</name>
    <message>
        <source>Boundary area</source>
        <translation>Área del límite</translation>
    </message>
    <message>
        <source>This project has missing data</source>
        <translation>A este proyecto le faltan datos</translation>
    </message>
</context>
<context>
    <name>ProjectImportService</name>
    <message>
        <source>Importing map…</source>
        <translation>Importando mapa…</translation>
    </message>
    <message>
        <source>Importing project…</source>
        <translation>Importando proyecto…</translation>
    </message>
</context>
<context>
    <name>ProjectItemModel</name>
    <message>
        <source>Captured %1</source>
        <translation>Capturado el %1</translation>
    </message>
    <message>
        <source>Captured %1 to %2</source>
        <translation>Capturado del %1 al %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>Del %1 al %2</translation>
    </message>
</context>
<context>
    <name>ProjectMapOverlayTools</name>
    <message>
        <source>Compare</source>
        <translation>Comparar</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Doble</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividida</translation>
    </message>
    <message>
        <source>Draw boundary</source>
        <translation>Dibujar límite</translation>
    </message>
    <message>
        <source>AI Boundary</source>
        <translation>Límite con IA</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>Obstáculo</translation>
    </message>
    <message>
        <source>AI Obstacle</source>
        <translation>Obstáculo con IA</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Anotación</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Punto</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>AI Area</source>
        <translation>Área con IA</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Buscar</translation>
    </message>
    <message>
        <source>Search place or coordinates</source>
        <translation>Buscar lugar o coordenadas</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Calles</translation>
    </message>
</context>
<context>
    <name>ProjectSettingsPage</name>
    <message>
        <source>Project settings</source>
        <translation>Configuración del proyecto</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Introduzca una descripción</translation>
    </message>
    <message>
        <source>Crop information</source>
        <translation>Información del cultivo</translation>
    </message>
    <message>
        <source>Crop type</source>
        <translation>Tipo de cultivo</translation>
    </message>
    <message>
        <source>Crop variety</source>
        <translation>Variedad</translation>
    </message>
    <message>
        <source>Project structure</source>
        <translation>Estructura del proyecto</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organización</translation>
    </message>
    <message>
        <source>Farm</source>
        <translation>Finca</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>Data handling</source>
        <translation>Gestión de datos</translation>
    </message>
    <message>
        <source>Export project</source>
        <translation>Exportar proyecto</translation>
    </message>
    <message>
        <source>Export log files</source>
        <translation>Exportar archivos de registro</translation>
    </message>
    <message>
        <source>To access this project please download and install the latest version of %1.</source>
        <translation>Para acceder a este proyecto, descargue e instale la última versión de %1.</translation>
    </message>
    <message>
        <source>Delete project</source>
        <translation>Eliminar proyecto</translation>
    </message>
</context>
<context>
    <name>ProjectSummaryPdfPage</name>
    <message>
        <source>Layer name</source>
        <translation>Nombre de la capa</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Página</translation>
    </message>
</context>
<context>
    <name>ProjectViewRightSlideOutBoxes</name>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
</context>
<context>
    <name>ProjectViewSidebar</name>
    <message>
        <source>Information</source>
        <translation>Información</translation>
    </message>
</context>
<context>
    <name>ProjectViewToolbar</name>
    <message>
        <source>Import</source>
        <translation>Importar</translation>
    </message>
    <message>
        <source>Indices</source>
        <translation>Índices</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Medir</translation>
    </message>
    <message>
        <source>Measure area</source>
        <translation>Medir área</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Edit name &amp; description</source>
        <translation>Editar nombre y descripción</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>Cerrar proyecto</translation>
    </message>
</context>
<context>
    <name>ProjectsExport</name>
    <message>
        <source>Export projects</source>
        <translation>Exportar proyectos</translation>
    </message>
    <message>
        <source>Some selected projects have missing data</source>
        <translation>A algunos proyectos seleccionados les faltan datos</translation>
    </message>
    <message>
        <source>Do not export files that are stored in the data storage folder (advanced)</source>
        <translation>No exportar los archivos guardados en la carpeta de almacenamiento de datos (avanzado)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>Export project(s)</source>
        <translation>
            <numerusform>Exportar proyecto</numerusform>
            <numerusform>Exportar proyectos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectsImport</name>
    <message>
        <source>Import projects</source>
        <translation>Importar proyectos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>Import project(s)</source>
        <translation>
            <numerusform>Importar proyecto</numerusform>
            <numerusform>Importar proyectos</numerusform>
        </translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Seleccionar archivos</translation>
    </message>
</context>
<context>
    <name>ProjectsLearnMoreLink</name>
    <message>
        <source>Learn more</source>
        <translation>Más información</translation>
    </message>
</context>
<context>
    <name>ProjectsList</name>
    <message>
        <source>Select projects</source>
        <translation>Seleccionar proyectos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size on disk</source>
        <translation>Tamaño en disco</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creado</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>(duplicate)</source>
        <translation>(duplicado)</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Histogram and legend</source>
        <translation>Histograma y leyenda</translation>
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
        <translation>menos de %1 GiB</translation>
    </message>
</context>
<context>
    <name>QmlMisc</name>
    <message>
        <source>Name already exists, please rename</source>
        <translation>El nombre ya existe; cámbielo</translation>
    </message>
    <message>
        <source>Invalid characters, %1 not permitted</source>
        <translation>Caracteres no válidos, %1 no permitido</translation>
    </message>
    <message>
        <source>Invalid name</source>
        <translation>Nombre no válido</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesDialog</name>
    <message>
        <source>Welcome to %1 %2</source>
        <translation>Bienvenido a %1 %2</translation>
    </message>
    <message>
        <source>Do not show this again</source>
        <translation>No volver a mostrar</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
</context>
<context>
    <name>RenameAttachmentDialog</name>
    <message>
        <source>Rename attachment</source>
        <translation>Cambiar el nombre del adjunto</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Enter a name for the attachment.</source>
        <translation>Introduzca un nombre para el adjunto.</translation>
    </message>
</context>
<context>
    <name>RenameProjectDialog</name>
    <message>
        <source>Enter a name for the project.</source>
        <translation>Introduzca un nombre para el proyecto.</translation>
    </message>
    <message>
        <source>A project name cannot contain any of these characters: /  : * ? &quot; &lt; &gt; |</source>
        <translation>El nombre de un proyecto no puede contener ninguno de estos caracteres: /  : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>Another project already has this name.</source>
        <translation>Otro proyecto ya tiene este nombre.</translation>
    </message>
    <message>
        <source>Edit name &amp; description</source>
        <translation>Editar nombre y descripción</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Introduzca una descripción</translation>
    </message>
</context>
<context>
    <name>ReportData</name>
    <message>
        <source>Export PDF report</source>
        <translation>Exportar informe PDF</translation>
    </message>
</context>
<context>
    <name>ReportDataContent</name>
    <message>
        <source>Help shape the future of Vadud Oravurov! Share your feedback here.</source>
        <translation>¡Ayude a dar forma al futuro de Vadud Oravurov! Comparta aquí su opinión.</translation>
    </message>
    <message>
        <source>Note: You can always re-open this report from the index layer for which it was generated.</source>
        <translation>Nota: siempre puede volver a abrir este informe desde la capa de índice para la que se generó.</translation>
    </message>
</context>
<context>
    <name>ReportDateButton</name>
    <message>
        <source>Select date</source>
        <translation>Seleccionar fecha</translation>
    </message>
</context>
<context>
    <name>ReportDetailsPage</name>
    <message>
        <source>Customize PDF report</source>
        <translation>Personalizar informe PDF</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>(max. 40 characters)</source>
        <translation>(máx. 40 caracteres)</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Dirección</translation>
    </message>
    <message>
        <source>(max. 60 characters)</source>
        <translation>(máx. 60 caracteres)</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Correo electrónico</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Introduzca una dirección de correo electrónico válida.</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Teléfono</translation>
    </message>
    <message>
        <source>Add logo</source>
        <translation>Añadir logotipo</translation>
    </message>
    <message>
        <source>Delete logo</source>
        <translation>Eliminar logotipo</translation>
    </message>
    <message>
        <source>Upload your own image to display as the logo in the PDF report. A square image less than 1MB in size is recommended.</source>
        <translation>Suba su propia imagen para mostrarla como logotipo en el informe PDF. Se recomienda una imagen cuadrada de menos de 1 MB.</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Seleccionar imagen</translation>
    </message>
</context>
<context>
    <name>ReportOtherCrop</name>
    <message>
        <source>We are constantly adding more crop types. Please let us know which crop types you require by clicking here.</source>
        <translation>Añadimos constantemente más tipos de cultivo. Díganos qué tipos de cultivo necesita haciendo clic aquí.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Atrás</translation>
    </message>
</context>
<context>
    <name>ReportSettings</name>
    <message>
        <source>Vadud Oravurov leverages advanced AI models to provide estimations on the health and development of your crops. It draws on extensive data such as:</source>
        <translation>Vadud Oravurov aprovecha modelos avanzados de IA para ofrecer estimaciones sobre la sanidad y el desarrollo de sus cultivos. Se basa en datos amplios como:</translation>
    </message>
    <message>
        <source>Weather patterns</source>
        <translation>Patrones meteorológicos</translation>
    </message>
    <message>
        <source>Soil conditions</source>
        <translation>Condiciones del suelo</translation>
    </message>
    <message>
        <source>Our own crop growth model</source>
        <translation>Nuestro propio modelo de crecimiento de cultivos</translation>
    </message>
    <message>
        <source>You&apos;ll receive a customized report that empowers you to make informed decisions for your agricultural practices.</source>
        <translation>Recibirá un informe personalizado que le ayudará a tomar decisiones informadas sobre sus prácticas agrícolas.</translation>
    </message>
    <message>
        <source>Crop type on the field</source>
        <translation>Tipo de cultivo en el campo</translation>
    </message>
    <message>
        <source>Planting date</source>
        <translation>Fecha de siembra</translation>
    </message>
    <message>
        <source>Image acquisition date</source>
        <translation>Fecha de adquisición de la imagen</translation>
    </message>
    <message>
        <source>Image acquisition date (day of drone flight)</source>
        <translation>Fecha de adquisición de la imagen (día del vuelo del dron)</translation>
    </message>
    <message>
        <source>Field was artificially irrigated</source>
        <translation>El campo se regó artificialmente</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
    </message>
</context>
<context>
    <name>ResolutionSettings</name>
    <message>
        <source>Low resolution</source>
        <translation>Baja resolución</translation>
    </message>
    <message>
        <source>Ground sampling distance</source>
        <translation>Distancia de muestreo en el terreno</translation>
    </message>
    <message>
        <source>Full resolution</source>
        <translation>Resolución completa</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Tamaño del archivo</translation>
    </message>
    <message>
        <source>Processing time</source>
        <translation>Tiempo de procesamiento</translation>
    </message>
    <message>
        <source>Pansharpening</source>
        <translation>Pansharpening</translation>
    </message>
    <message>
        <source>Use panchromatic band to sharpen other channels.</source>
        <translation>Usar la banda pancromática para dar nitidez a los demás canales.</translation>
    </message>
    <message>
        <source>Note: This may lower the accuracy of the radiometric correction.</source>
        <translation>Nota: esto puede reducir la precisión de la corrección radiométrica.</translation>
    </message>
</context>
<context>
    <name>ResolutionToggle</name>
    <message>
        <source>Standard (%1)</source>
        <translation>Estándar (%1)</translation>
    </message>
    <message>
        <source>High resolution (%1)</source>
        <translation>Alta resolución (%1)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nuevo</translation>
    </message>
</context>
<context>
    <name>RestrictScannedImageTypeDialog</name>
    <message>
        <source>Image type selection</source>
        <translation>Selección del tipo de imagen</translation>
    </message>
    <message>
        <source>The chosen images are TIFF and JPEG files. Which of them should be processed?</source>
        <translation>Las imágenes elegidas son archivos TIFF y JPEG. ¿Cuáles deben procesarse?</translation>
    </message>
    <message>
        <source>TIFF images</source>
        <translation>Imágenes TIFF</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>Imágenes JPEG</translation>
    </message>
    <message>
        <source>TIFF and JPG images</source>
        <translation>Imágenes TIFF y JPG</translation>
    </message>
</context>
<context>
    <name>RightTools</name>
    <message>
        <source>Selected days</source>
        <translation>Días seleccionados</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Compras</translation>
    </message>
</context>
<context>
    <name>SAMHintsOverview</name>
    <message>
        <source>LEFT CLICK</source>
        <translation>CLIC IZQUIERDO</translation>
    </message>
    <message>
        <source>RIGHT CLICK</source>
        <translation>CLIC DERECHO</translation>
    </message>
    <message>
        <source>Shape detail</source>
        <translation>Detalle de la forma</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Fino</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>Grueso</translation>
    </message>
    <message>
        <source>Add object to selection.</source>
        <translation>Añadir objeto a la selección.</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>TAB</translation>
    </message>
    <message>
        <source>Finish object.</source>
        <translation>Terminar el objeto.</translation>
    </message>
    <message>
        <source>Enlarge current object.</source>
        <translation>Ampliar el objeto actual.</translation>
    </message>
    <message>
        <source>Select what you do NOT want.</source>
        <translation>Seleccione lo que NO quiere.</translation>
    </message>
    <message>
        <source>(or ⇧ Shift + left click)</source>
        <translation>(o ⇧ Mayús + clic izquierdo)</translation>
    </message>
    <message>
        <source>CTRL + Z</source>
        <translation>CTRL + Z</translation>
    </message>
    <message>
        <source>Undo last step.</source>
        <translation>Deshacer el último paso.</translation>
    </message>
    <message>
        <source>Shrink current object.</source>
        <translation>Reducir el objeto actual.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Más información</translation>
    </message>
</context>
<context>
    <name>SAMOverlay</name>
    <message>
        <source>Low accuracy, wait for higher accuracy</source>
        <translation>Baja precisión, espere a una precisión mayor</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Listo</translation>
    </message>
</context>
<context>
    <name>SAMService</name>
    <message>
        <source>The AI tools outline shapes with a segmentation model, which is not on this computer and cannot be downloaded: this installation has no model service configured. Copy the model files into %1 to use them.</source>
        <translation>Las herramientas de IA delimitan formas con un modelo de segmentación que no está en este equipo y no se puede descargar: esta instalación no tiene configurado ningún servicio de modelos. Copie los archivos del modelo en %1 para usarlas.</translation>
    </message>
    <message>
        <source>AI tools not available</source>
        <translation>Herramientas de IA no disponibles</translation>
    </message>
</context>
<context>
    <name>ScanImagesBackend</name>
    <message>
        <source>none</source>
        <translation>ninguna</translation>
    </message>
    <message>
        <source>camera only</source>
        <translation>solo cámara</translation>
    </message>
    <message>
        <source>sun sensor</source>
        <translation>sensor solar</translation>
    </message>
    <message>
        <source>sun sensor with the sun&apos;s angle (pose from the camera)</source>
        <translation>sensor solar con el ángulo del sol (posición de la cámara)</translation>
    </message>
    <message>
        <source>sun sensor with the sun&apos;s angle (pose from the IMU)</source>
        <translation>sensor solar con el ángulo del sol (posición de la IMU)</translation>
    </message>
    <message>
        <source>sun sensor&apos;s own illumination model</source>
        <translation>modelo de iluminación propio del sensor solar</translation>
    </message>
</context>
<context>
    <name>ScanImagesSummary</name>
    <message>
        <source>Import details</source>
        <translation>Detalles de la importación</translation>
    </message>
    <message>
        <source>No images chosen.</source>
        <translation>No se eligió ninguna imagen.</translation>
    </message>
    <message>
        <source>Images scanned.</source>
        <translation>Imágenes analizadas.</translation>
    </message>
    <message>
        <source>Scanning images…</source>
        <translation>Analizando imágenes…</translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation>Hora de adquisición</translation>
    </message>
    <message>
        <source>Processing options</source>
        <translation>Opciones de procesamiento</translation>
    </message>
    <message>
        <source>Start processing</source>
        <translation>Iniciar el procesamiento</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Tipo de archivo</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Número de imágenes</translation>
    </message>
    <message>
        <source>Storage size</source>
        <translation>Tamaño de almacenamiento</translation>
    </message>
    <message numerus="yes">
        <source>%1, all %n photo(s) scanned</source>
        <translation>
            <numerusform>%1, %n foto escaneada</numerusform>
            <numerusform>%1, las %n fotos escaneadas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScanImagesWarningsDialog</name>
    <message>
        <source>Locate the thermal calibration file</source>
        <translation>Localizar el archivo de calibración térmica</translation>
    </message>
    <message>
        <source>Detected issues in your dataset</source>
        <translation>Problemas detectados en su conjunto de datos</translation>
    </message>
    <message>
        <source>Locate %1…</source>
        <translation>Localizar %1…</translation>
    </message>
    <message>
        <source>Solved: the file was added.</source>
        <translation>Resuelto: se añadió el archivo.</translation>
    </message>
    <message>
        <source>No issues were found.</source>
        <translation>No se encontraron problemas.</translation>
    </message>
</context>
<context>
    <name>SelectedDates</name>
    <message>
        <source>Orthomosaic and NDVI</source>
        <translation>Ortomosaico y NDVI</translation>
    </message>
    <message>
        <source>Create layers</source>
        <translation>Crear capas</translation>
    </message>
</context>
<context>
    <name>SessionValidationService</name>
    <message>
        <source>No cloud configured</source>
        <translation>No hay nube configurada</translation>
    </message>
    <message>
        <source>This installation has no cloud configured, so this feature is not available.</source>
        <translation>Esta instalación no tiene ninguna nube configurada, por lo que esta función no está disponible.</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Configuración</translation>
    </message>
    <message>
        <source>App settings</source>
        <translation>Configuración de la aplicación</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperial</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrico</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Basemap</source>
        <translation>Mapa base</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personalizado</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Estándar</translation>
    </message>
    <message>
        <source>Customize PDF report</source>
        <translation>Personalizar informe PDF</translation>
    </message>
    <message>
        <source>Data handling</source>
        <translation>Gestión de datos</translation>
    </message>
    <message>
        <source>Data storage folder</source>
        <translation>Carpeta de almacenamiento de datos</translation>
    </message>
    <message>
        <source>Camera parameters file</source>
        <translation>Archivo de parámetros de cámara</translation>
    </message>
    <message>
        <source>Export projects</source>
        <translation>Exportar proyectos</translation>
    </message>
    <message>
        <source>Import projects</source>
        <translation>Importar proyectos</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Cuenta</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Cerrar sesión</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Más</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Aviso legal</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Agradecimientos</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Seleccionar archivos</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
</context>
<context>
    <name>ShareMenu</name>
    <message>
        <source>Share</source>
        <translation>Compartir</translation>
    </message>
    <message>
        <source>Share to cloud</source>
        <translation>Compartir en la nube</translation>
    </message>
    <message>
        <source>Share to John Deere</source>
        <translation>Compartir con John Deere</translation>
    </message>
</context>
<context>
    <name>ShareToCloud</name>
    <message>
        <source>Share to cloud</source>
        <translation>Compartir en la nube</translation>
    </message>
    <message>
        <source>No cloud is configured for this installation, so projects cannot be shared.</source>
        <translation>No hay ninguna nube configurada para esta instalación, por lo que no se pueden compartir proyectos.</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>Sin conexión a Internet.</translation>
    </message>
    <message>
        <source>Surface model (DSM)</source>
        <translation>Modelo de superficie (MDS)</translation>
    </message>
    <message>
        <source>Index layer</source>
        <translation>Capa de índice</translation>
    </message>
    <message>
        <source>Annotations of</source>
        <translation>Anotaciones de</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Upload size (approx.):</source>
        <translation>Tamaño de subida (aprox.):</translation>
    </message>
    <message>
        <source>Cloud project name</source>
        <translation>Nombre del proyecto en la nube</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Upload finished</source>
        <translation>Subida terminada</translation>
    </message>
    <message>
        <source>Open in the cloud</source>
        <translation>Abrir en la nube</translation>
    </message>
</context>
<context>
    <name>ShareToCloudBackend</name>
    <message>
        <source>Uploading…</source>
        <translation>Subiendo…</translation>
    </message>
</context>
<context>
    <name>ShareToJohnDeere</name>
    <message>
        <source>Upload to John Deere</source>
        <translation>Subir a John Deere</translation>
    </message>
    <message>
        <source>Upload to</source>
        <translation>Subir a</translation>
    </message>
    <message>
        <source>Disconnect from John Deere</source>
        <translation>Desconectar de John Deere</translation>
    </message>
    <message>
        <source>You are not connected yet with the John Deere operation center.</source>
        <translation>Aún no está conectado con John Deere Operations Center.</translation>
    </message>
    <message>
        <source>No John Deere connection is configured for this installation.</source>
        <translation>No hay ninguna conexión con John Deere configurada para esta instalación.</translation>
    </message>
    <message>
        <source>Something went wrong, please contact the support team.</source>
        <translation>Algo salió mal; póngase en contacto con el equipo de soporte.</translation>
    </message>
    <message>
        <source>Connect with John Deere</source>
        <translation>Conectar con John Deere</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organización</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Farm</source>
        <translation>Finca</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Campo</translation>
    </message>
    <message>
        <source>What do you want to upload?</source>
        <translation>¿Qué desea subir?</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Capa</translation>
    </message>
    <message>
        <source>Prescription map</source>
        <translation>Mapa de prescripción</translation>
    </message>
    <message>
        <source>The selected organization is not connected</source>
        <translation>La organización seleccionada no está conectada</translation>
    </message>
    <message>
        <source>The selected partner organization does not have permission to upload files.</source>
        <translation>La organización asociada seleccionada no tiene permiso para subir archivos.</translation>
    </message>
    <message>
        <source>DSM</source>
        <translation>MDS</translation>
    </message>
    <message>
        <source>Type of layer to upload</source>
        <translation>Tipo de capa que se subirá</translation>
    </message>
    <message>
        <source>We downsampled the layer to %1% for the upload because the original size is not supported by My John Deere.</source>
        <translation>Redujimos la capa al %1% para la subida porque My John Deere no admite el tamaño original.</translation>
    </message>
    <message>
        <source>Selected layer</source>
        <translation>Capa seleccionada</translation>
    </message>
    <message>
        <source>Summary name on John Deere</source>
        <translation>Nombre del resumen en John Deere</translation>
    </message>
    <message>
        <source>Layer summary name is empty</source>
        <translation>El nombre del resumen de la capa está vacío</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descripción:</translation>
    </message>
    <message>
        <source>Description too long</source>
        <translation>Descripción demasiado larga</translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation>Hora de adquisición</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>AAAA-MM-DD</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Subir</translation>
    </message>
    <message>
        <source>Prescription map file name</source>
        <translation>Nombre del archivo del mapa de prescripción</translation>
    </message>
    <message>
        <source>Max. 65 charaters</source>
        <translation>Máx. 65 caracteres</translation>
    </message>
    <message>
        <source>Too short. Minimum 5 characters.</source>
        <translation>Demasiado corto. Mínimo 5 caracteres.</translation>
    </message>
    <message>
        <source>Invalid characters, %1 not permitted</source>
        <translation>Caracteres no válidos, %1 no permitido</translation>
    </message>
    <message>
        <source>Select operation for upload</source>
        <translation>Seleccione la operación que se subirá</translation>
    </message>
    <message>
        <source>Some operation layers were excluded because all cells are empty.</source>
        <translation>Se excluyeron algunas capas de operación porque todas sus celdas están vacías.</translation>
    </message>
    <message>
        <source>Prescription rates</source>
        <translation>Dosis de prescripción</translation>
    </message>
    <message>
        <source>Note: Changes to rates only apply to this export and are not saved.</source>
        <translation>Nota: los cambios en las dosis solo se aplican a esta exportación y no se guardan.</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Zona %1</translation>
    </message>
    <message>
        <source>Total amount: %1</source>
        <translation>Cantidad total: %1</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Tamaño de celda</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Vista previa</translation>
    </message>
    <message>
        <source>All rates are set to zero. Change at least one rate to upload.</source>
        <translation>Todas las dosis son cero. Cambie al menos una dosis para subir.</translation>
    </message>
    <message>
        <source>John Deere boundary name</source>
        <translation>Nombre del límite en John Deere</translation>
    </message>
    <message>
        <source>Max. 100 charaters</source>
        <translation>Máx. 100 caracteres</translation>
    </message>
    <message>
        <source>Boundary name is empty</source>
        <translation>El nombre del límite está vacío</translation>
    </message>
    <message>
        <source>Boundary name already exists</source>
        <translation>El nombre del límite ya existe</translation>
    </message>
    <message>
        <source>Style of boundary holes</source>
        <translation>Estilo de los huecos del límite</translation>
    </message>
    <message>
        <source>Keep as hole</source>
        <translation>Mantener como hueco</translation>
    </message>
    <message>
        <source>Convert to obstacle</source>
        <translation>Convertir en obstáculo</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Obstáculos</translation>
    </message>
    <message>
        <source>Obstacle style on John Deere</source>
        <translation>Estilo de obstáculo en John Deere</translation>
    </message>
    <message>
        <source>Impassable</source>
        <translation>Infranqueable</translation>
    </message>
    <message>
        <source>Passable</source>
        <translation>Franqueable</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Layer from basemap</source>
        <translation>Capa del mapa base</translation>
    </message>
    <message>
        <source>Select at least one boundary to define the area for the basemap capture</source>
        <translation>Seleccione al menos un límite para definir el área de captura del mapa base</translation>
    </message>
    <message>
        <source>Add buffer</source>
        <translation>Añadir margen</translation>
    </message>
    <message>
        <source>Magic tool</source>
        <translation>Herramienta Magic</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Paso %1 de %2</translation>
    </message>
    <message>
        <source>Start magic</source>
        <translation>Iniciar Magic</translation>
    </message>
    <message>
        <source>Clean up</source>
        <translation>Limpiar</translation>
    </message>
    <message>
        <source>Output settings</source>
        <translation>Configuración de salida</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Plant counting</source>
        <translation>Conteo de plantas</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Start counting</source>
        <translation>Iniciar conteo</translation>
    </message>
    <message>
        <source>Model key (64 hexadecimal digits)</source>
        <translation>Clave del modelo (64 dígitos hexadecimales)</translation>
    </message>
    <message>
        <source>Use key</source>
        <translation>Usar clave</translation>
    </message>
</context>
<context>
    <name>SidebarCleanUp</name>
    <message>
        <source>Finalize your selection</source>
        <translation>Finalice su selección</translation>
    </message>
    <message>
        <source>Reset selection</source>
        <translation>Restablecer la selección</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pincel</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Añadir</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>Margen</translation>
    </message>
</context>
<context>
    <name>SidebarCropSelection</name>
    <message>
        <source>Select crop details for this dataset, or choose &quot;Don&apos;t know&quot;. This can help improve the performance of the tool.</source>
        <translation>Seleccione los datos del cultivo de este conjunto de datos o elija «No lo sé». Esto puede mejorar el rendimiento de la herramienta.</translation>
    </message>
    <message>
        <source>Crop type</source>
        <translation>Tipo de cultivo</translation>
    </message>
    <message>
        <source>Specify crop type</source>
        <translation>Indique el tipo de cultivo</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Cultivo</translation>
    </message>
    <message>
        <source>Specify crop</source>
        <translation>Indique el cultivo</translation>
    </message>
    <message>
        <source>Growth stage</source>
        <translation>Estado fenológico</translation>
    </message>
    <message>
        <source>Specify growth stage</source>
        <translation>Indique el estado fenológico</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notas</translation>
    </message>
    <message>
        <source>E.g. &quot;weeds&quot;, &quot;replanting&quot;</source>
        <translation>P. ej., «malas hierbas», «resiembra»</translation>
    </message>
</context>
<context>
    <name>SidebarGridSetup</name>
    <message>
        <source>Define the grid that your selection will be based on</source>
        <translation>Defina la cuadrícula en la que se basará su selección</translation>
    </message>
    <message>
        <source>Cell size (m)</source>
        <translation>Tamaño de celda (m)</translation>
    </message>
    <message>
        <source>Smaller cell sizes degrade selection performance. If possible, use a larger cell size or acquire higher-resolution data.</source>
        <translation>Los tamaños de celda más pequeños empeoran el rendimiento de la selección. Si es posible, use un tamaño de celda mayor o consiga datos de mayor resolución.</translation>
    </message>
    <message>
        <source>Rotation (°)</source>
        <translation>Rotación (°)</translation>
    </message>
    <message>
        <source>Horizontal offset (m)</source>
        <translation>Desplazamiento horizontal (m)</translation>
    </message>
    <message>
        <source>Vertical offset (m)</source>
        <translation>Desplazamiento vertical (m)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Restablecer</translation>
    </message>
</context>
<context>
    <name>SidebarLabelSelection</name>
    <message>
        <source>Mark some grid cells you want and some you don&apos;t want selected - the tool will complete the selection for you</source>
        <translation>Marque algunas celdas de la cuadrícula que quiere y otras que no quiere seleccionar: la herramienta completará la selección por usted</translation>
    </message>
    <message>
        <source>Wanted</source>
        <translation>Deseado</translation>
    </message>
    <message>
        <source>Not wanted</source>
        <translation>No deseado</translation>
    </message>
    <message>
        <source>Mark at least 3 cells you want</source>
        <translation>Marque al menos 3 celdas que quiere</translation>
    </message>
    <message>
        <source>Mark at least 3 cells you don&apos;t want</source>
        <translation>Marque al menos 3 celdas que no quiere</translation>
    </message>
    <message>
        <source>Reset marked cells</source>
        <translation>Restablecer las celdas marcadas</translation>
    </message>
    <message>
        <source>Mark examples</source>
        <translation>Marcar ejemplos</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Recuento</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Mark at least 3 plants to count</source>
        <translation>Marque al menos 3 plantas para contar</translation>
    </message>
    <message>
        <source>Mark at least 3 spots to ignore</source>
        <translation>Marque al menos 3 puntos para ignorar</translation>
    </message>
    <message>
        <source>Reset marked examples</source>
        <translation>Restablecer los ejemplos marcados</translation>
    </message>
    <message>
        <source>Switch between count and ignore</source>
        <translation>Cambiar entre contar e ignorar</translation>
    </message>
    <message>
        <source>Click and drag to move the map</source>
        <translation>Haga clic y arrastre para mover el mapa</translation>
    </message>
    <message>
        <source>Undo last action</source>
        <translation>Deshacer la última acción</translation>
    </message>
    <message>
        <source>Redo last action</source>
        <translation>Rehacer la última acción</translation>
    </message>
    <message>
        <source>Random labels</source>
        <translation>Etiquetas aleatorias</translation>
    </message>
    <message>
        <source>Mark every plant to count and some spots to ignore. No counting model is available here, so the count is the plants you mark.</source>
        <translation>Marque cada planta que desea contar y algunos puntos que desea ignorar. Aquí no hay ningún modelo de conteo disponible, así que el conteo son las plantas que marque.</translation>
    </message>
    <message>
        <source>Click a plant to circle it at the size placed last, or drag from its centre to its edge to size the circle.</source>
        <translation>Haga clic en una planta para rodearla con el tamaño usado la última vez, o arrastre desde su centro hasta su borde para ajustar el círculo.</translation>
    </message>
</context>
<context>
    <name>SidebarLayerSelection</name>
    <message>
        <source>Select the layer for the magic selection tool</source>
        <translation>Seleccione la capa para la herramienta de selección Magic</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Obstáculos</translation>
    </message>
    <message>
        <source>The selected boundaries are not overlapping the layer.</source>
        <translation>Los límites seleccionados no se superponen con la capa.</translation>
    </message>
    <message>
        <source>Select the layer for the plant counting tool</source>
        <translation>Seleccione la capa para la herramienta de conteo de plantas</translation>
    </message>
    <message>
        <source>Select at least one boundary to define the area where plants will be counted</source>
        <translation>Seleccione al menos un límite para definir el área donde se contarán las plantas</translation>
    </message>
</context>
<context>
    <name>SidebarSaveResult</name>
    <message>
        <source>Area annotation</source>
        <translation>Anotación de área</translation>
    </message>
    <message>
        <source>Operation layer</source>
        <translation>Capa de operación</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>Obstáculo</translation>
    </message>
    <message>
        <source>Annotation name</source>
        <translation>Nombre de la anotación</translation>
    </message>
    <message>
        <source>Operation layer name</source>
        <translation>Nombre de la capa de operación</translation>
    </message>
    <message>
        <source>Boundary name</source>
        <translation>Nombre del límite</translation>
    </message>
    <message>
        <source>Obstacle name</source>
        <translation>Nombre del obstáculo</translation>
    </message>
    <message>
        <source>Choose how you would like to convert your selection</source>
        <translation>Elija cómo desea convertir su selección</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Convertir en</translation>
    </message>
    <message>
        <source>One sub polygon per grid cell</source>
        <translation>Un subpolígono por celda de la cuadrícula</translation>
    </message>
    <message>
        <source>Learn from my data</source>
        <translation>Aprender de mis datos</translation>
    </message>
    <message>
        <source>Choose how you would like to convert your plant count</source>
        <translation>Elija cómo desea convertir su conteo de plantas</translation>
    </message>
    <message>
        <source>Data sharing is not available for this build or account.</source>
        <translation>El intercambio de datos no está disponible para esta versión o cuenta.</translation>
    </message>
    <message>
        <source>%1 will use your marked examples to enhance your future experience with the plant counting tool.</source>
        <translation>%1 usará sus ejemplos marcados para mejorar su experiencia futura con la herramienta de conteo de plantas.</translation>
    </message>
</context>
<context>
    <name>SidebarSearchTerm</name>
    <message>
        <source>Optionally describe what you want to select; it can help the tool</source>
        <translation>Describa opcionalmente lo que quiere seleccionar; puede ayudar a la herramienta</translation>
    </message>
    <message>
        <source>What to select</source>
        <translation>Qué seleccionar</translation>
    </message>
    <message>
        <source>Enter search term</source>
        <translation>Introduzca un término de búsqueda</translation>
    </message>
</context>
<context>
    <name>SidebarUnitSelection</name>
    <message>
        <source>Choose the unit for your prescription rates. You can still change it later.</source>
        <translation>Elija la unidad de las dosis de su prescripción. Puede cambiarla más tarde.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volumen</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Peso</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Unidades</translation>
    </message>
</context>
<context>
    <name>StateSidebarBase</name>
    <message>
        <source>Next</source>
        <translation>Siguiente</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Paso %1 de %2</translation>
    </message>
</context>
<context>
    <name>StatisticsSummary</name>
    <message>
        <source>Calculating statistics…</source>
        <translation>Calculando estadísticas…</translation>
    </message>
    <message>
        <source>Mean ± standard deviation</source>
        <translation>Media ± desviación estándar</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
</context>
<context>
    <name>StatisticsTable</name>
    <message>
        <source>Deviation</source>
        <translation>Desviación</translation>
    </message>
    <message>
        <source>Difference of the mean index of this rate to the mean index of the whole boundary area</source>
        <translation>Diferencia entre el índice medio de esta dosis y el índice medio de toda el área del límite</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Cobertura</translation>
    </message>
    <message>
        <source>How much of the total area of the boundary is covered by the cells with this rate</source>
        <translation>Qué parte del área total del límite cubren las celdas con esta dosis</translation>
    </message>
</context>
<context>
    <name>StatusMessageService</name>
    <message>
        <source>Area is too large for satellite download</source>
        <translation>El área es demasiado grande para la descarga de satélite</translation>
    </message>
    <message>
        <source>Make the boundary area smaller to enable usage for satellite imagery download.</source>
        <translation>Reduzca el área del límite para poder usarlo en la descarga de imágenes de satélite.</translation>
    </message>
    <message>
        <source>Dimensions are too large for satellite download</source>
        <translation>Las dimensiones son demasiado grandes para la descarga de satélite</translation>
    </message>
    <message>
        <source>Reduce the width and/or height of the boundary to enable usage for satellite imagery download.</source>
        <translation>Reduzca el ancho o el alto del límite para poder usarlo en la descarga de imágenes de satélite.</translation>
    </message>
    <message>
        <source>Area is too large for basemap layer creation</source>
        <translation>El área es demasiado grande para crear una capa de mapa base</translation>
    </message>
    <message>
        <source>Make the boundary area smaller to enable basemap layer creation.</source>
        <translation>Reduzca el área del límite para poder crear una capa de mapa base.</translation>
    </message>
    <message>
        <source>Capture area is too large for basemap layer creation</source>
        <translation>El área de captura es demasiado grande para crear una capa de mapa base</translation>
    </message>
    <message>
        <source>The capture area exceeds the maximum allowed size. Reduce the selected boundaries or disable &apos;Add buffer&apos;.</source>
        <translation>El área de captura supera el tamaño máximo permitido. Reduzca los límites seleccionados o desactive «Añadir margen».</translation>
    </message>
</context>
<context>
    <name>StorageFolderPage</name>
    <message>
        <source>Data storage folder</source>
        <translation>Carpeta de almacenamiento de datos</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Elegir carpeta</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Seleccionar</translation>
    </message>
    <message>
        <source>There may not be enough disk space in this folder.</source>
        <translation>Puede que no haya suficiente espacio en disco en esta carpeta.</translation>
    </message>
    <message>
        <source>Changing your data storage folder will not move existing projects to the new location.</source>
        <translation>Cambiar la carpeta de almacenamiento de datos no moverá los proyectos existentes a la nueva ubicación.</translation>
    </message>
    <message>
        <source>Select the data storage folder</source>
        <translation>Seleccione la carpeta de almacenamiento de datos</translation>
    </message>
</context>
<context>
    <name>TOpsAnnotationsPdfPages</name>
    <message>
        <source>Boundaries and obstacles</source>
        <translation>Límites y obstáculos</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message numerus="yes">
        <source>with %n boundary(s)</source>
        <translation>
            <numerusform>con %n límite</numerusform>
            <numerusform>con %n límites</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tops::entities::TOpsGeotiffGenerator</name>
    <message>
        <source>The operation layer has no raster to place the prescription on.</source>
        <translation>La capa de operación no tiene un ráster en el que colocar la prescripción.</translation>
    </message>
</context>
<context>
    <name>TOpsOverlays</name>
    <message>
        <source>Hide zone statistics</source>
        <translation>Ocultar estadísticas de zonas</translation>
    </message>
    <message>
        <source>Zone statistics</source>
        <translation>Estadísticas de zonas</translation>
    </message>
</context>
<context>
    <name>TOpsPalette</name>
    <message>
        <source>Fill single cells of the selected rate with surrounding rate</source>
        <translation>Rellenar celdas sueltas de la dosis seleccionada con la dosis circundante</translation>
    </message>
    <message>
        <source>Add buffer around cells of the selected rate</source>
        <translation>Añadir margen alrededor de las celdas de la dosis seleccionada</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Borrar todo</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Tamaño del pincel</translation>
    </message>
    <message>
        <source>Grid colors</source>
        <translation>Colores de la cuadrícula</translation>
    </message>
</context>
<context>
    <name>TOpsZonationSettings</name>
    <message>
        <source>Zonation settings</source>
        <translation>Configuración de la zonificación</translation>
    </message>
    <message>
        <source>The zones appear here once the zonation has been calculated.</source>
        <translation>Las zonas aparecen aquí una vez calculada la zonificación.</translation>
    </message>
    <message>
        <source>Zone distribution</source>
        <translation>Distribución de zonas</translation>
    </message>
    <message>
        <source>Equal intervals</source>
        <translation>Intervalos iguales</translation>
    </message>
    <message>
        <source>Quantile</source>
        <translation>Cuantiles</translation>
    </message>
    <message>
        <source>Manual intervals</source>
        <translation>Intervalos manuales</translation>
    </message>
    <message>
        <source>Rate brackets</source>
        <translation>Tramos de dosis</translation>
    </message>
    <message>
        <source>Reset all</source>
        <translation>Restablecer todo</translation>
    </message>
    <message>
        <source>Reset to default values</source>
        <translation>Restablecer valores predeterminados</translation>
    </message>
    <message>
        <source>Create operation layer</source>
        <translation>Crear capa de operación</translation>
    </message>
</context>
<context>
    <name>TrimLayers</name>
    <message>
        <source>Trim layers</source>
        <translation>Recortar capas</translation>
    </message>
    <message>
        <source>Field boundary</source>
        <translation>Límite de campo</translation>
    </message>
    <message>
        <source>No boundary</source>
        <translation>Sin límite</translation>
    </message>
    <message>
        <source>Select layers to trim</source>
        <translation>Seleccione las capas que desea recortar</translation>
    </message>
    <message>
        <source>This boundary does not intersect with any layer.</source>
        <translation>Este límite no se cruza con ninguna capa.</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Recortar</translation>
    </message>
</context>
<context>
    <name>TutorialCards</name>
    <message>
        <source>My first vegetation index map</source>
        <translation>Mi primer mapa de índice de vegetación</translation>
    </message>
    <message>
        <source>Download the example imagery and learn how to create a vegetation index map.</source>
        <translation>Descargue las imágenes de ejemplo y aprenda a crear un mapa de índice de vegetación.</translation>
    </message>
    <message>
        <source>Weeds on fallow detection</source>
        <translation>Detección de malas hierbas en barbecho</translation>
    </message>
    <message>
        <source>Detect weeds on fallow (Green on Brown) by using the Targeted Operation zonation feature.</source>
        <translation>Detecte malas hierbas en barbecho (verde sobre marrón) con la función de zonificación de operaciones dirigidas.</translation>
    </message>
    <message>
        <source>Pasture weeds detection</source>
        <translation>Detección de malas hierbas en pastos</translation>
    </message>
    <message>
        <source>Detect weeds on pasture (Green on Green) by using the Magic Tool.</source>
        <translation>Detecte malas hierbas en pastos (verde sobre verde) con la herramienta Magic.</translation>
    </message>
    <message>
        <source>Ask our support assistant</source>
        <translation>Pregunte a nuestro asistente de soporte</translation>
    </message>
    <message>
        <source>Our support assistant is trained on all the technical documentation. If it cannot help you, it offers a link to create a support ticket.</source>
        <translation>Nuestro asistente de soporte está entrenado con toda la documentación técnica. Si no puede ayudarle, le ofrece un enlace para crear un ticket de soporte.</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Comunidad</translation>
    </message>
    <message>
        <source>Our user forum is a friendly place for discussion of drones, agriculture and related interests.</source>
        <translation>Nuestro foro de usuarios es un lugar amigable para conversar sobre drones, agricultura y temas relacionados.</translation>
    </message>
    <message>
        <source>Tutorial videos</source>
        <translation>Vídeos tutoriales</translation>
    </message>
    <message>
        <source>Explore Tillora with our tutorials, from beginner features to advanced use cases.</source>
        <translation>Explore TILLORA con nuestros tutoriales, desde las funciones básicas hasta casos de uso avanzados.</translation>
    </message>
    <message>
        <source>TILLORA Essentials certification</source>
        <translation>Certificación TILLORA Essentials</translation>
    </message>
    <message>
        <source>Take our online course to learn about the full TILLORA workflow, then get certified!</source>
        <translation>Haga nuestro curso en línea para conocer todo el flujo de trabajo de TILLORA y obtenga la certificación.</translation>
    </message>
</context>
<context>
    <name>UnitsPage</name>
    <message>
        <source>Units</source>
        <translation>Unidades</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrico</translation>
    </message>
    <message>
        <source>E.g. meter, hectare, liter</source>
        <translation>P. ej., metro, hectárea, litro</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperial</translation>
    </message>
    <message>
        <source>E.g. foot, acre, gallon</source>
        <translation>P. ej., pie, acre, galón</translation>
    </message>
</context>
<context>
    <name>UserConsentDialog</name>
    <message>
        <source>Learn from my data</source>
        <translation>Aprender de mis datos</translation>
    </message>
    <message>
        <source>This option will send the data of the cells you marked as &quot;wanted&quot; or &quot;not wanted&quot; to a private %1 server so that we can improve this and other tools for you and other users. We will send the following information for the marked cells:</source>
        <translation>Esta opción enviará los datos de las celdas que marcó como «deseado» o «no deseado» a un servidor privado de %1 para que podamos mejorar esta y otras herramientas para usted y otros usuarios. Enviaremos la siguiente información de las celdas marcadas:</translation>
    </message>
    <message>
        <source>Image data</source>
        <translation>Datos de imagen</translation>
    </message>
    <message>
        <source>Labeled as &quot;wanted&quot; or &quot;not wanted&quot;</source>
        <translation>Etiquetado como «deseado» o «no deseado»</translation>
    </message>
    <message>
        <source>Position and shape of the cell on the earth</source>
        <translation>Posición y forma de la celda sobre la Tierra</translation>
    </message>
    <message>
        <source>Name of the layer the grid was created on</source>
        <translation>Nombre de la capa sobre la que se creó la cuadrícula</translation>
    </message>
    <message>
        <source>Size of the layer (area)</source>
        <translation>Tamaño de la capa (área)</translation>
    </message>
    <message>
        <source>Acquisition time of the layer (original image capture time)</source>
        <translation>Hora de adquisición de la capa (hora original de captura de la imagen)</translation>
    </message>
    <message>
        <source>Name of the created result</source>
        <translation>Nombre del resultado creado</translation>
    </message>
    <message>
        <source>Name of the project</source>
        <translation>Nombre del proyecto</translation>
    </message>
    <message>
        <source>%1 user account number</source>
        <translation>Número de cuenta de usuario de %1</translation>
    </message>
    <message>
        <source>Text entered for &quot;What to select&quot;</source>
        <translation>Texto introducido en «Qué seleccionar»</translation>
    </message>
</context>
<context>
    <name>WaterManagementExportMenu</name>
    <message>
        <source>Water management</source>
        <translation>Gestión del agua</translation>
    </message>
    <message>
        <source>XYZ points</source>
        <translation>Puntos XYZ</translation>
    </message>
    <message>
        <source>Trimble multi-plane</source>
        <translation>Trimble multiplano</translation>
    </message>
</context>
<context>
    <name>ZonationService</name>
    <message>
        <source>Preparing grid…</source>
        <translation>Preparando la cuadrícula…</translation>
    </message>
    <message>
        <source>Zonation failed</source>
        <translation>Error de zonificación</translation>
    </message>
    <message>
        <source>The index values of the grid cells could not be computed.</source>
        <translation>No se pudieron calcular los valores de índice de las celdas de la cuadrícula.</translation>
    </message>
</context>
<context>
    <name>ZonationSetup</name>
    <message>
        <source>Configure how the cells are pre-filled based on the index layer</source>
        <translation>Configure cómo se rellenan previamente las celdas a partir de la capa de índice</translation>
    </message>
    <message>
        <source>Number of zones</source>
        <translation>Número de zonas</translation>
    </message>
    <message>
        <source>Index value of cell</source>
        <translation>Valor del índice de la celda</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Media</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Mín.</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Máx.</translation>
    </message>
    <message>
        <source>Zone detail</source>
        <translation>Detalle de las zonas</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Fino</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>Grueso</translation>
    </message>
</context>
<context>
    <name>application::exports::TrimbleMultiPlaneConverter</name>
    <message>
        <source>Start trimble converter…</source>
        <translation>Iniciando el convertidor Trimble…</translation>
    </message>
</context>
<context>
    <name>basemap_layer::BasemapLayerBackend</name>
    <message>
        <source>Creating layer from basemap…</source>
        <translation>Creando capa desde el mapa base…</translation>
    </message>
</context>
<context>
    <name>commonStrings::ButtonTexts</name>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Reintentar</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>Aceptar</translation>
    </message>
    <message>
        <source>No</source>
        <translation>No</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Cerrar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Eliminar</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Guardar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Center on screen</source>
        <translation>Centrar en pantalla</translation>
    </message>
    <message>
        <source>Edit area</source>
        <translation>Editar área</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Eliminar todo</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Descartar</translation>
    </message>
    <message>
        <source>Import shape</source>
        <translation>Importar forma</translation>
    </message>
    <message>
        <source>Create new</source>
        <translation>Crear nuevo</translation>
    </message>
    <message>
        <source>Create layer</source>
        <translation>Crear capa</translation>
    </message>
    <message>
        <source>Upload to John Deere</source>
        <translation>Subir a John Deere</translation>
    </message>
</context>
<context>
    <name>commonStrings::CompositeLabels</name>
    <message>
        <source>Color band display scheme</source>
        <translation>Esquema de visualización de bandas de color</translation>
    </message>
    <message>
        <source>Displayed colors</source>
        <translation>Colores mostrados</translation>
    </message>
</context>
<context>
    <name>commonStrings::FileDialogTexts</name>
    <message>
        <source>The selected folder may not have sufficient disk space. Data may fail to save unexpectedly. Please ensure you have enough disk space and the necessary write permissions, or choose a different folder.</source>
        <translation>Puede que la carpeta seleccionada no tenga espacio en disco suficiente. El guardado de datos podría fallar inesperadamente. Asegúrese de tener espacio en disco suficiente y los permisos de escritura necesarios, o elija otra carpeta.</translation>
    </message>
    <message>
        <source>Geometry files</source>
        <translation>Archivos de geometría</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>Imágenes JPEG</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Seleccionar archivos</translation>
    </message>
</context>
<context>
    <name>commonStrings::HeaderTexts</name>
    <message>
        <source>Upload to KWARELcloud</source>
        <translation>Subir a KWARELcloud</translation>
    </message>
    <message>
        <source>Upload to John Deere</source>
        <translation>Subir a John Deere</translation>
    </message>
    <message>
        <source>Upload finished</source>
        <translation>Subida terminada</translation>
    </message>
    <message>
        <source>Water management</source>
        <translation>Gestión del agua</translation>
    </message>
    <message>
        <source>XYZ</source>
        <translation>XYZ</translation>
    </message>
    <message>
        <source>Trimble Multiplane</source>
        <translation>Trimble multiplano</translation>
    </message>
</context>
<context>
    <name>commonStrings::KeyboardKeyExplanationLabels</name>
    <message>
        <source>Mouse click &amp; drag moves map</source>
        <translation>Clic y arrastrar mueve el mapa</translation>
    </message>
    <message>
        <source>Mouse click shows pixel values</source>
        <translation>Clic muestra los valores de píxel</translation>
    </message>
    <message>
        <source>Switch between add and delete</source>
        <translation>Cambiar entre añadir y eliminar</translation>
    </message>
    <message>
        <source>Hide grid and selection</source>
        <translation>Ocultar cuadrícula y selección</translation>
    </message>
</context>
<context>
    <name>commonStrings::KeyboardShortcutLabels</name>
    <message>
        <source>Keys</source>
        <translation>Teclas</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espacio</translation>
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
        <translation>Mayús</translation>
    </message>
</context>
<context>
    <name>commonStrings::LayerTypeTexts</name>
    <message>
        <source>Elevation</source>
        <translation>Elevación</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operación</translation>
    </message>
    <message>
        <source>Orthomosaic</source>
        <translation>Ortomosaico</translation>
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
        <translation>Capa de mapa base</translation>
    </message>
</context>
<context>
    <name>commonStrings::LinkTexts</name>
    <message>
        <source>Learn more</source>
        <translation>Más información</translation>
    </message>
    <message>
        <source>Go to KWARELcloud project</source>
        <translation>Ir al proyecto de KWARELcloud</translation>
    </message>
</context>
<context>
    <name>commonStrings::ListLabels</name>
    <message>
        <source>Select layers</source>
        <translation>Seleccionar capas</translation>
    </message>
    <message>
        <source>Select layer</source>
        <translation>Seleccionar capa</translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation>Capa de origen</translation>
    </message>
    <message>
        <source>No boundaries yet</source>
        <translation>Aún no hay límites</translation>
    </message>
    <message>
        <source>No obstacles yet</source>
        <translation>Aún no hay obstáculos</translation>
    </message>
    <message>
        <source>No surface model layers yet</source>
        <translation>Aún no hay capas de modelo de superficie</translation>
    </message>
    <message>
        <source>No eligible layers</source>
        <translation>No hay capas aptas</translation>
    </message>
    <message>
        <source>No uploads exist yet.</source>
        <translation>Aún no hay subidas.</translation>
    </message>
</context>
<context>
    <name>commonStrings::MiscTexts</name>
    <message>
        <source>Project created in a newer version</source>
        <translation>Proyecto creado en una versión más reciente</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>No válido</translation>
    </message>
    <message>
        <source>Upload to</source>
        <translation>Subir a</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Calles</translation>
    </message>
    <message>
        <source>map</source>
        <translation>mapa</translation>
    </message>
    <message>
        <source>Map created in a newer version</source>
        <translation>Mapa creado en una versión más reciente</translation>
    </message>
    <message>
        <source>Previous uploads to KWARELcloud.</source>
        <translation>Subidas anteriores a KWARELcloud.</translation>
    </message>
    <message>
        <source>Your data has been uploaded to a new KWARELcloud project. Sharing is managed directly on KWARELcloud.</source>
        <translation>Sus datos se subieron a un nuevo proyecto de KWARELcloud. El uso compartido se gestiona directamente en KWARELcloud.</translation>
    </message>
    <message>
        <source>If needed, select obstacles (trees, waterways, poles etc.)</source>
        <translation>Si es necesario, seleccione obstáculos (árboles, cursos de agua, postes, etc.)</translation>
    </message>
    <message>
        <source>Data sharing is not available when using staging servers, or when using a non-Kwarel account with a non-release build.</source>
        <translation>El intercambio de datos no está disponible con servidores de pruebas ni con una cuenta que no sea de Kwarel en una versión que no sea de lanzamiento.</translation>
    </message>
</context>
<context>
    <name>commonStrings::ProgressBarTexts</name>
    <message>
        <source>Exporting…</source>
        <translation>Exportando…</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Importando…</translation>
    </message>
    <message>
        <source>Listing projects…</source>
        <translation>Listando proyectos…</translation>
    </message>
    <message>
        <source>Creating overviews…</source>
        <translation>Creando vistas generales…</translation>
    </message>
    <message>
        <source>Trimming…</source>
        <translation>Recortando…</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Buscando…</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Cargando…</translation>
    </message>
</context>
<context>
    <name>commonStrings::SatelliteLabels</name>
    <message>
        <source>Contains modified Copernicus Sentinel data (%1) processed by Sentinel Hub</source>
        <translation>Contiene datos modificados de Copernicus Sentinel (%1) procesados por Sentinel Hub</translation>
    </message>
    <message>
        <source>Satellite imagery</source>
        <translation>Imágenes de satélite</translation>
    </message>
    <message>
        <source>14 days</source>
        <translation>14 días</translation>
    </message>
    <message>
        <source>Please select, import or create a field boundary for which you want to display satellite imagery.</source>
        <translation>Seleccione, importe o cree un límite de campo para el que quiera mostrar imágenes de satélite.</translation>
    </message>
    <message>
        <source>Cloud coverage</source>
        <translation>Nubosidad</translation>
    </message>
    <message>
        <source>Older</source>
        <translation>Más antiguas</translation>
    </message>
    <message>
        <source>Newer</source>
        <translation>Más recientes</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coste</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Refresh balance</source>
        <translation>Actualizar saldo</translation>
    </message>
    <message>
        <source>The MultiPolygon boundary was expanded to include all of its sub-polygons</source>
        <translation>El límite MultiPolygon se amplió para incluir todos sus subpolígonos</translation>
    </message>
    <message numerus="yes">
        <source>%n credit(s)</source>
        <translation>
            <numerusform>%n crédito</numerusform>
            <numerusform>%n créditos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>commonStrings::SliderLabels</name>
    <message>
        <source>Cell size</source>
        <translation>Tamaño de celda</translation>
    </message>
</context>
<context>
    <name>commonStrings::SpatialEntityTexts</name>
    <message>
        <source>Annotations</source>
        <translation>Anotaciones</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Boundaries</source>
        <translation>Límites</translation>
    </message>
    <message>
        <source>Boundary</source>
        <translation>Límite</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Capas</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>Marcadores</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>Obstáculo</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Obstáculos</translation>
    </message>
</context>
<context>
    <name>commonStrings::ToggleSwitchLabels</name>
    <message>
        <source>Show annotations</source>
        <translation>Mostrar anotaciones</translation>
    </message>
    <message>
        <source>Show labels</source>
        <translation>Mostrar etiquetas</translation>
    </message>
    <message>
        <source>Hide overlays</source>
        <translation>Ocultar superposiciones</translation>
    </message>
    <message>
        <source>Show basemap layer border</source>
        <translation>Mostrar el borde de la capa de mapa base</translation>
    </message>
</context>
<context>
    <name>commonStrings::ValueLabels</name>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation>Hora de adquisición</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descripción</translation>
    </message>
    <message>
        <source>Mean index</source>
        <translation>Índice medio</translation>
    </message>
    <message>
        <source>Mean height</source>
        <translation>Altura media</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nombre</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamaño</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Creado</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Tamaño de celda</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longitud</translation>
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
        <translation>Recuento</translation>
    </message>
    <message>
        <source>Pixel value</source>
        <translation>Valor del píxel</translation>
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
        <translation>Predeterminado</translation>
    </message>
    <message>
        <source>This produces a natural-looking image that closely resembles how the human eye would see the Earth.</source>
        <translation>Produce una imagen de aspecto natural, muy parecida a como el ojo humano vería la Tierra.</translation>
    </message>
    <message>
        <source>The Red Edge Composite is designed to highlight vegetation dynamics, especially chlorophyll content and subtle canopy stress, by combining both visible and near-visible bands. By placing Red Edge, NIR, and Green into RGB channels respectively, this composite offers a balanced view of plant health, blending structural and pigment-related signals. The Red Edge band lies between the red and NIR regions, making it highly sensitive to early physiological changes in plants, especially before visible symptoms emerge.</source>
        <translation>La combinación Red Edge está pensada para resaltar la dinámica de la vegetación, en especial el contenido de clorofila y el estrés sutil del cultivo, combinando bandas visibles y casi visibles. Al colocar Red Edge, NIR y verde en los canales RGB respectivamente, ofrece una visión equilibrada de la sanidad de las plantas que combina señales estructurales y de pigmentos. La banda Red Edge se sitúa entre las regiones del rojo y del NIR, lo que la hace muy sensible a los cambios fisiológicos tempranos de las plantas, sobre todo antes de que aparezcan síntomas visibles.</translation>
    </message>
    <message>
        <source>This composite emphasizes subtle changes in plant physiology—particularly in the early stages of crop stress. By mapping Near-Infrared (NIR), Red Edge (RE), and Red bands to RGB channels respectively, it reveals variations in chlorophyll content and internal leaf structure before visual symptoms appear. Because the Red Edge is sensitive to chlorophyll degradation and NIR captures structural changes in the canopy, this composite is powerful for pre-symptomatic stress detection.</source>
        <translation>Esta combinación resalta cambios sutiles en la fisiología de las plantas, sobre todo en las primeras fases del estrés del cultivo. Al asignar el infrarrojo cercano (NIR), Red Edge (RE) y el rojo a los canales RGB respectivamente, revela variaciones del contenido de clorofila y de la estructura interna de la hoja antes de que aparezcan síntomas visibles. Como Red Edge es sensible a la degradación de la clorofila y el NIR capta cambios estructurales del cultivo, esta combinación es muy útil para detectar el estrés antes de los síntomas.</translation>
    </message>
    <message>
        <source>The traditional multispectral (MSP) composite uses Near-Infrared (NIR), Red, and Green bands to create a powerful visualization of vegetation health and biomass. Healthy vegetation reflects strongly in NIR and absorbs red light for photosynthesis. This band configuration exaggerates that contrast, making it easier to spot vital vs. stressed plant areas, even when they look similar in natural color. This composite is widely adopted in remote sensing due to its simplicity and effectiveness in vegetation and land cover assessment.</source>
        <translation>La combinación multiespectral (MSP) tradicional usa las bandas de infrarrojo cercano (NIR), rojo y verde para visualizar con fuerza la sanidad y la biomasa de la vegetación. La vegetación sana refleja mucho en el NIR y absorbe la luz roja para la fotosíntesis. Esta configuración de bandas acentúa ese contraste y facilita distinguir zonas de plantas vigorosas y estresadas, aunque parezcan similares en color natural. Esta combinación está muy extendida en teledetección por su sencillez y eficacia para evaluar la vegetación y la cobertura del suelo.</translation>
    </message>
    <message>
        <source>This composite highlights vegetation vigor and biomass by leveraging the strong reflectance of plants in the near-infrared (NIR) band and their strong absorption in the red band. It makes healthy vegetation stand out clearly and allows for quick visual assessment of plant density, health, and growth stages. Because plants reflect much more NIR than other surfaces, this setup is highly effective in identifying subtle differences in canopy density or coverage.</source>
        <translation>Esta combinación resalta el vigor y la biomasa de la vegetación aprovechando la fuerte reflectancia de las plantas en la banda del infrarrojo cercano (NIR) y su fuerte absorción en la banda roja. Hace que la vegetación sana destaque claramente y permite evaluar a simple vista la densidad, la sanidad y los estados de crecimiento de las plantas. Como las plantas reflejan mucho más NIR que otras superficies, esta configuración es muy eficaz para identificar diferencias sutiles de densidad o cobertura del cultivo.</translation>
    </message>
    <message>
        <source>This composite emphasizes subtle variations in plant health, especially before symptoms are visible in the Red/NIR spectrum. Because Red Edge is highly sensitive to chlorophyll content, it responds well to early-stage stress, nutrient deficiencies, or disease onset.</source>
        <translation>Esta combinación resalta variaciones sutiles de la sanidad de las plantas, sobre todo antes de que los síntomas sean visibles en el espectro rojo/NIR. Como Red Edge es muy sensible al contenido de clorofila, responde bien al estrés temprano, a las carencias de nutrientes o al inicio de enfermedades.</translation>
    </message>
    <message>
        <source>This composite maps Red, Green, and Red Edge bands to RGB channels respectively (Red: Red, Green: Green, Blue: Red Edge). It creates a high-contrast visualization, making it effective for delineating vegetation and other land cover types, especially when standard NIR bands are saturated or for detailed visual inspection.</source>
        <translation>Esta combinación asigna las bandas roja, verde y Red Edge a los canales RGB respectivamente (rojo: rojo, verde: verde, azul: Red Edge). Crea una visualización de alto contraste, eficaz para delimitar la vegetación y otras coberturas del suelo, sobre todo cuando las bandas NIR estándar están saturadas o para una inspección visual detallada.</translation>
    </message>
    <message>
        <source>This composite combines strong vegetation reflectance (NIR), early stress sensitivity (RE), and visible spectrum (Green). Effective in discriminating crop types from each other or from weeds, especially in row crops.</source>
        <translation>Esta combinación reúne la fuerte reflectancia de la vegetación (NIR), la sensibilidad temprana al estrés (RE) y el espectro visible (verde). Eficaz para diferenciar tipos de cultivo entre sí o de las malas hierbas, sobre todo en cultivos en hilera.</translation>
    </message>
    <message>
        <source>A reverse-style composite, swapping traditional roles to invert the look of vegetation. It&apos;s unconventional, but provides contrast boosts, making subtle vegetation patterns more apparent.</source>
        <translation>Una combinación de estilo inverso que intercambia los papeles tradicionales para invertir el aspecto de la vegetación. Es poco convencional, pero aumenta el contraste y hace más evidentes los patrones sutiles de vegetación.</translation>
    </message>
    <message>
        <source>This composite is great for highlighting biomass variability and subtle stress. Works well in areas where you need to detect early signs of plant aging or stress before NDVI shows anything.</source>
        <translation>Esta combinación es muy buena para resaltar la variabilidad de la biomasa y el estrés sutil. Funciona bien donde necesita detectar señales tempranas de envejecimiento o estrés de las plantas antes de que el NDVI muestre algo.</translation>
    </message>
    <message>
        <source>This composite combines two shortwave-infrared bands with visible blue light to provide detailed information on moisture content, thermal anomalies, and surface composition. Since SWIR-2 (B12) is more sensitive to thermal and moisture variations, and SWIR-1 (B11) detects plant and soil water content, the combination emphasizes dry or burned areas and helps distinguish natural vs. built-up surfaces. The blue band adds surface texture and contrast.</source>
        <translation>Esta combinación une dos bandas de infrarrojo de onda corta con la luz azul visible para dar información detallada sobre el contenido de humedad, las anomalías térmicas y la composición de la superficie. Como SWIR-2 (B12) es más sensible a las variaciones térmicas y de humedad y SWIR-1 (B11) detecta el contenido de agua de plantas y suelo, la combinación resalta las zonas secas o quemadas y ayuda a distinguir superficies naturales de las construidas. La banda azul aporta textura superficial y contraste.</translation>
    </message>
    <message>
        <source>This composite—commonly referred to as the Agriculture RGB Composite—leverages the moisture sensitivity of SWIR-1, the chlorophyll reflectance of NIR, and the surface visibility of the blue band to offer a powerful tool for monitoring agricultural conditions.</source>
        <translation>Esta combinación, conocida como combinación RGB agrícola, aprovecha la sensibilidad a la humedad de SWIR-1, la reflectancia de la clorofila en el NIR y la visibilidad superficial de la banda azul para ofrecer una herramienta potente de seguimiento de las condiciones agrícolas.</translation>
    </message>
    <message>
        <source>This composite combines SWIR-2 (Band 12), SWIR-1 (Band 11), and Blue (Band 2), mapped to RGB respectively. It&apos;s highly effective for analyzing thermal features, moisture, burned areas, and geological formations. SWIR bands are sensitive to water content, mineral composition, and thermal radiation, making this composite especially useful for disaster monitoring, land surface characterization, and geological mapping.</source>
        <translation>Esta combinación une SWIR-2 (banda 12), SWIR-1 (banda 11) y azul (banda 2), asignadas a RGB respectivamente. Es muy eficaz para analizar rasgos térmicos, humedad, zonas quemadas y formaciones geológicas. Las bandas SWIR son sensibles al contenido de agua, la composición mineral y la radiación térmica, lo que hace esta combinación especialmente útil para el seguimiento de catástrofes, la caracterización de la superficie terrestre y la cartografía geológica.</translation>
    </message>
    <message>
        <source>It emphasizes subtle differences in vegetation health and vigor, especially before visible symptoms emerge in the traditional Red-NIR spectrum. The addition of the Red Edge band (B06), which is highly sensitive to chlorophyll content, allows for earlier detection of plant stress.</source>
        <translation>Resalta diferencias sutiles en la sanidad y el vigor de la vegetación, sobre todo antes de que aparezcan síntomas visibles en el espectro tradicional rojo-NIR. La banda Red Edge añadida (B06), muy sensible al contenido de clorofila, permite detectar antes el estrés de las plantas.</translation>
    </message>
    <message>
        <source>It highlights subtle variations in plant health and canopy structure by leveraging the sensitivity of Red Edge (B05) to chlorophyll and NIR (B08) to cell structure. This makes it ideal for detecting stress early, even before changes are visible in standard vegetation indices like NDVI.</source>
        <translation>Resalta variaciones sutiles en la sanidad de las plantas y la estructura del cultivo aprovechando la sensibilidad de Red Edge (B05) a la clorofila y del NIR (B08) a la estructura celular. Es ideal para detectar el estrés pronto, incluso antes de que los cambios sean visibles en índices de vegetación estándar como el NDVI.</translation>
    </message>
    <message>
        <source>This composite highlights vegetation health (from NIR) while also including moisture sensitivity from SWIR. The red band helps distinguish bare soil, and the blend provides a balanced view of both biomass and plant water stress.</source>
        <translation>Esta combinación resalta la sanidad de la vegetación (del NIR) e incluye además la sensibilidad a la humedad del SWIR. La banda roja ayuda a distinguir el suelo desnudo, y la mezcla da una visión equilibrada de la biomasa y del estrés hídrico de las plantas.</translation>
    </message>
    <message>
        <source>A powerful composite for assessing vegetation moisture, burn scars, and soil dryness. Both SWIR bands (B11 &amp; B12) enhance sensitivity to water content, while NIR captures canopy structure.</source>
        <translation>Una combinación potente para evaluar la humedad de la vegetación, las cicatrices de incendios y la sequedad del suelo. Ambas bandas SWIR (B11 y B12) aumentan la sensibilidad al contenido de agua, mientras que el NIR capta la estructura del cultivo.</translation>
    </message>
    <message>
        <source>This composite blends moisture, biomass, and photosynthetic activity in a single view. It&apos;s useful for monitoring crop water stress and plant health variations across large areas.</source>
        <translation>Esta combinación reúne humedad, biomasa y actividad fotosintética en una sola vista. Es útil para seguir el estrés hídrico del cultivo y las variaciones de sanidad de las plantas en grandes áreas.</translation>
    </message>
    <message>
        <source>A qualitative visualization for RGB imagery: maps Red to R, Green to G, and sets Blue = (Red + Green) / 2 to dampen blue and highlight relative yellowness. Useful for scanning chlorosis/senescence gradients; not a biophysical index.</source>
        <translation>Una visualización cualitativa para imágenes RGB: asigna el rojo a R, el verde a G y fija azul = (rojo + verde) / 2 para atenuar el azul y resaltar el amarilleo relativo. Útil para revisar gradientes de clorosis/senescencia; no es un índice biofísico.</translation>
    </message>
    <message>
        <source>A simple rearrangement of RGB where Blue and Green are swapped. This creates enhanced contrast between vegetation and soil, making crop rows and field patterns more distinct. Used for visual enhancement and stylistic mapping.</source>
        <translation>Una simple reordenación de RGB en la que se intercambian azul y verde. Aumenta el contraste entre vegetación y suelo, y hace más nítidas las hileras de cultivo y los patrones del campo. Se usa para realce visual y cartografía estilística.</translation>
    </message>
    <message>
        <source>An inversion of the traditional RGB (Red: Green, Green: Red, Blue: Blue) that flips color meaning, creating strong contrast between vegetation and soil. This enhances the visibility of crop rows and canopy features for agricultural analysis.</source>
        <translation>Una inversión del RGB tradicional (rojo: verde, verde: rojo, azul: azul) que invierte el significado de los colores y crea un fuerte contraste entre vegetación y suelo. Mejora la visibilidad de las hileras de cultivo y de los rasgos del cultivo para el análisis agrícola.</translation>
    </message>
    <message>
        <source>Uses the Excess Green Index (ExG) to highlight green vegetation, separating it from soil and man-made surfaces. Good for plant segmentation and weed detection.</source>
        <translation>Usa el índice de exceso de verde (ExG) para resaltar la vegetación verde y separarla del suelo y de las superficies artificiales. Bueno para la segmentación de plantas y la detección de malas hierbas.</translation>
    </message>
    <message>
        <source>Simulates traditional color infrared film. It&apos;s the most common false color composite in remote sensing, especially for vegetation.</source>
        <translation>Simula la película infrarroja en color tradicional. Es la combinación en falso color más común en teledetección, sobre todo para vegetación.</translation>
    </message>
    <message>
        <source>Monitoring plant stress and nutrient variability. Tracking crop growth stages and vegetation density. Zoning fields by vigor or performance. Supporting variable rate application decisions (fertilizer, irrigation).</source>
        <translation>Seguimiento del estrés de las plantas y de la variabilidad de nutrientes. Seguimiento de los estados de crecimiento y de la densidad de la vegetación. Zonificación de campos por vigor o rendimiento. Apoyo a decisiones de aplicación de dosis variable (fertilizante, riego).</translation>
    </message>
    <message>
        <source>Early detection of nutrient deficiencies (e.g., nitrogen). Monitoring chlorophyll breakdown and photosynthetic activity. Distinguishing zones of plant vigor. Detecting disease onset or water stress before visible damage.</source>
        <translation>Detección temprana de carencias de nutrientes (p. ej., nitrógeno). Seguimiento de la degradación de la clorofila y de la actividad fotosintética. Distinción de zonas de vigor de las plantas. Detección del inicio de enfermedades o del estrés hídrico antes de daños visibles.</translation>
    </message>
    <message>
        <source>General vegetation analysis. Crop health monitoring. Estimating biomass and canopy density. Land cover classification. Deforestation / reforestation tracking.</source>
        <translation>Análisis general de la vegetación. Seguimiento de la sanidad del cultivo. Estimación de la biomasa y de la densidad del cultivo. Clasificación de la cobertura del suelo. Seguimiento de la deforestación / reforestación.</translation>
    </message>
    <message>
        <source>Vegetation monitoring and biomass estimation. Crop mapping and yield prediction. Differentiating healthy vs. sparse/stressed vegetation. Assessing reforestation or deforestation. Wetland and waterbody detection (water appears dark/black).</source>
        <translation>Seguimiento de la vegetación y estimación de la biomasa. Cartografía de cultivos y predicción del rendimiento. Diferenciación entre vegetación sana y escasa/estresada. Evaluación de la reforestación o deforestación. Detección de humedales y masas de agua (el agua aparece oscura/negra).</translation>
    </message>
    <message>
        <source>Early detection of plant stress. Monitoring nitrogen levels or chlorophyll breakdown. Distinguishing crop vigor zones.</source>
        <translation>Detección temprana del estrés de las plantas. Seguimiento de los niveles de nitrógeno o de la degradación de la clorofila. Distinción de zonas de vigor del cultivo.</translation>
    </message>
    <message>
        <source>Excellent for high-contrast delineation of vegetation, bare ground. Useful for identifying crop rows, field boundaries, and water bodies. Provides a distinct visual for vegetation health assessment, particularly in areas where standard NIR saturation is an issue.</source>
        <translation>Excelente para delimitar con alto contraste la vegetación y el suelo desnudo. Útil para identificar hileras de cultivo, límites de campo y masas de agua. Ofrece una visualización distinta para evaluar la sanidad de la vegetación, sobre todo donde la saturación del NIR estándar es un problema.</translation>
    </message>
    <message>
        <source>Crop vs. weed discrimination (especially for precision spraying). Differentiating field edges, weeds, or bare soil in green crops. Good for vegetation classification or segmentation.</source>
        <translation>Distinción entre cultivo y malas hierbas (sobre todo para la pulverización de precisión). Diferenciación de bordes de campo, malas hierbas o suelo desnudo en cultivos verdes. Buena para la clasificación o segmentación de la vegetación.</translation>
    </message>
    <message>
        <source>Highlight canopy structure or variability in high-biomass crops (like maize or forest plantations). Useful when standard composites are visually too uniform.</source>
        <translation>Resalta la estructura o la variabilidad del cultivo en cultivos de alta biomasa (como maíz o plantaciones forestales). Útil cuando las combinaciones estándar resultan visualmente demasiado uniformes.</translation>
    </message>
    <message>
        <source>Monitoring biomass accumulation. Canopy cover mapping or crop maturity analysis. Effective for time-series comparisons between growth stages.</source>
        <translation>Seguimiento de la acumulación de biomasa. Cartografía de la cobertura del cultivo o análisis de la madurez. Eficaz para comparar series temporales entre estados de crecimiento.</translation>
    </message>
    <message>
        <source>Burn scar and fire severity detection. Soil moisture and drought monitoring. Geological mapping. Ice vs. water cloud discrimination. Urban heat island and land cover classification.</source>
        <translation>Detección de cicatrices de incendios y de la gravedad del fuego. Seguimiento de la humedad del suelo y de la sequía. Cartografía geológica. Distinción entre nubes de hielo y de agua. Islas de calor urbanas y clasificación de la cobertura del suelo.</translation>
    </message>
    <message>
        <source>Monitoring crop health and stress. Estimating plant and soil moisture levels. Detecting burn scars, drought impact, or irrigation issues. Separating vegetation, bare soil, and urban surfaces.</source>
        <translation>Seguimiento de la sanidad y el estrés del cultivo. Estimación de la humedad de las plantas y del suelo. Detección de cicatrices de incendios, efectos de la sequía o problemas de riego. Separación de vegetación, suelo desnudo y superficies urbanas.</translation>
    </message>
    <message>
        <source>Burned area detection: Recently burned vegetation and charred land reflect strongly in B12 and B11, appearing bright. Moisture analysis: Water-rich soils and plants absorb SWIR and appear darker. Snow/ice discrimination: Unlike visible bands, SWIR distinguishes between ice, snow, and clouds. Geological mapping: Different rock and soil types show distinct spectral responses in SWIR, useful for mineral exploration.</source>
        <translation>Detección de zonas quemadas: la vegetación recién quemada y el terreno carbonizado reflejan mucho en B12 y B11 y aparecen brillantes. Análisis de humedad: los suelos y plantas ricos en agua absorben el SWIR y aparecen más oscuros. Distinción de nieve/hielo: a diferencia de las bandas visibles, el SWIR distingue entre hielo, nieve y nubes. Cartografía geológica: los distintos tipos de roca y suelo muestran respuestas espectrales propias en el SWIR, útiles para la exploración minera.</translation>
    </message>
    <message>
        <source>Early detection of nutrient deficiencies or disease onset. Monitoring crop vigor and chlorophyll breakdown. Identifying variability within fields for precision agriculture. Supporting vegetation classification in complex landscapes.</source>
        <translation>Detección temprana de carencias de nutrientes o del inicio de enfermedades. Seguimiento del vigor del cultivo y de la degradación de la clorofila. Identificación de la variabilidad dentro de los campos para la agricultura de precisión. Apoyo a la clasificación de la vegetación en paisajes complejos.</translation>
    </message>
    <message>
        <source>Early crop stress detection (before it becomes visible in RGB). Chlorophyll sensitivity: helps monitor nitrogen content and plant aging. Precision agriculture: identifying zones of reduced vigor or health. Canopy density and structure analysis.</source>
        <translation>Detección temprana del estrés del cultivo (antes de que sea visible en RGB). Sensibilidad a la clorofila: ayuda a seguir el contenido de nitrógeno y el envejecimiento de las plantas. Agricultura de precisión: identificación de zonas con menor vigor o sanidad. Análisis de la densidad y estructura del cultivo.</translation>
    </message>
    <message>
        <source>Crop condition and moisture status. Early drought stress detection. Fire scar detection and land degradation.</source>
        <translation>Estado y humedad del cultivo. Detección temprana del estrés por sequía. Detección de cicatrices de incendios y de la degradación del suelo.</translation>
    </message>
    <message>
        <source>Burn severity mapping. Soil moisture and drought analysis. Fire damage and post-burn vegetation recovery.</source>
        <translation>Cartografía de la gravedad de los incendios. Análisis de la humedad del suelo y de la sequía. Daños por incendio y recuperación de la vegetación tras el fuego.</translation>
    </message>
    <message>
        <source>Identifying early vegetation stress or damage. Crop zoning and management. Vegetation type separation.</source>
        <translation>Identificación temprana del estrés o daños de la vegetación. Zonificación y manejo de cultivos. Separación de tipos de vegetación.</translation>
    </message>
    <message>
        <source>Quick screening for chlorosis/senescence. Residue vs. canopy separation. Gradient-style stress visualization. Educational/stylistic views.</source>
        <translation>Revisión rápida de clorosis/senescencia. Separación entre rastrojo y cultivo. Visualización del estrés en gradiente. Vistas didácticas/estilísticas.</translation>
    </message>
    <message>
        <source>Enhanced crop row visibility. Field pattern analysis. Soil vs. vegetation contrast. Agricultural field monitoring.</source>
        <translation>Mejor visibilidad de las hileras de cultivo. Análisis de patrones del campo. Contraste entre suelo y vegetación. Seguimiento de campos agrícolas.</translation>
    </message>
    <message>
        <source>Clear delineation of crop rows. Enhanced visualization of canopy structure and density. Agricultural field mapping and monitoring.</source>
        <translation>Delimitación clara de las hileras de cultivo. Mejor visualización de la estructura y la densidad del cultivo. Cartografía y seguimiento de campos agrícolas.</translation>
    </message>
    <message>
        <source>Weed detection in crops. Vegetation segmentation. Canopy boundary detection.</source>
        <translation>Detección de malas hierbas en cultivos. Segmentación de la vegetación. Detección de los bordes del cultivo.</translation>
    </message>
    <message>
        <source>Vegetation vigor and biomass monitoring. Forestry and deforestation detection. Crop health overview.</source>
        <translation>Seguimiento del vigor y la biomasa de la vegetación. Detección forestal y de deforestación. Visión general de la sanidad del cultivo.</translation>
    </message>
    <message>
        <source>Healthy vegetation - intensely bright lime green. Soil/ground - purple tones (light lavender to dark purple). Water features - dark purple to deep blue. High contrast between vegetation and other land cover types.</source>
        <translation>Vegetación sana: verde lima muy brillante. Suelo: tonos morados (de lavanda claro a morado oscuro). Agua: de morado oscuro a azul intenso. Alto contraste entre la vegetación y otras coberturas del suelo.</translation>
    </message>
    <message>
        <source>Healthy vegetation - intensely bright yellow with granular texture. Stressed areas - subtle variations in yellow intensity or greenish-yellow. Non-vegetated areas - deep saturated blue. High contrast between vegetation and bare areas.</source>
        <translation>Vegetación sana: amarillo muy brillante con textura granulada. Zonas estresadas: variaciones sutiles de intensidad del amarillo o amarillo verdoso. Zonas sin vegetación: azul intenso saturado. Alto contraste entre la vegetación y las zonas desnudas.</translation>
    </message>
    <message>
        <source>Healthy vegetation appears in bright red or crimson tones. Dry, sparse, or stressed vegetation appears in duller red or yellowish. Urban or built-up areas show as blue-gray or greenish. Water bodies appear very dark or black.</source>
        <translation>La vegetación sana aparece en tonos rojo brillante o carmesí. La vegetación seca, escasa o estresada aparece en rojo más apagado o amarillento. Las zonas urbanas o construidas se ven gris azulado o verdosas. El agua aparece muy oscura o negra.</translation>
    </message>
    <message>
        <source>Healthy vegetation - vibrant magenta/pink with granular texture. Background/soil - cyan, magenta. High contrast between vegetation and soil.</source>
        <translation>Vegetación sana: magenta/rosa vivo con textura granulada. Fondo/suelo: cian, magenta. Alto contraste entre vegetación y suelo.</translation>
    </message>
    <message>
        <source>Healthy vegetation appears bright or distinct in red tones. Stressed areas may appear duller or washed out, especially in green-blue hues.</source>
        <translation>La vegetación sana aparece brillante o nítida en tonos rojos. Las zonas estresadas pueden verse más apagadas o desvaídas, sobre todo en tonos verde azulados.</translation>
    </message>
    <message>
        <source>Vegetation - intensely bright white to light blue, almost glowing. Soil/ground - distinct yellowish-orange lines. High contrast between vegetation and other land cover types.</source>
        <translation>Vegetación: blanco muy brillante a azul claro, casi luminosa. Suelo: líneas amarillo anaranjadas nítidas. Alto contraste entre la vegetación y otras coberturas del suelo.</translation>
    </message>
    <message>
        <source>Healthy vegetation (trees/shrubs) - vivid yellow/gold. Field crops - vibrant orange to reddish-brown with distinct rows. Non-vegetated areas/soil - dark blue to greenish-blue.</source>
        <translation>Vegetación sana (árboles/arbustos): amarillo/dorado vivo. Cultivos: naranja vivo a marrón rojizo con hileras nítidas. Zonas sin vegetación/suelo: azul oscuro a azul verdoso.</translation>
    </message>
    <message>
        <source>Vegetation (trees/dense areas) - vibrant orange/red tones. Field crops - muted reddish-brown with distinct light blue lines. Non-vegetated areas (roads, buildings) - bright cyan/light blue. Shadows - dark, almost black.</source>
        <translation>Vegetación (árboles/zonas densas): tonos naranja/rojo vivos. Cultivos: marrón rojizo apagado con líneas azul claro nítidas. Zonas sin vegetación (caminos, edificios): cian brillante/azul claro. Sombras: oscuras, casi negras.</translation>
    </message>
    <message>
        <source>Healthy vegetation - bright yellow-orange tones. Stressed vegetation - greenish or desaturated tones. Soil/paths - purple tones. Water features - dark blue to black. High contrast between healthy and stressed vegetation areas.</source>
        <translation>Vegetación sana: tonos amarillo anaranjados brillantes. Vegetación estresada: tonos verdosos o desaturados. Suelo/caminos: tonos morados. Agua: azul oscuro a negro. Alto contraste entre vegetación sana y estresada.</translation>
    </message>
    <message>
        <source>Burned/dry areas - bright yellow or white. Vegetated or moist areas - dark green to purple. Urban or rocky surfaces - light blue to magenta. Water bodies - very dark or black.</source>
        <translation>Zonas quemadas/secas: amarillo brillante o blanco. Zonas con vegetación o húmedas: verde oscuro a morado. Superficies urbanas o rocosas: azul claro a magenta. Agua: muy oscura o negra.</translation>
    </message>
    <message>
        <source>Healthy, dense vegetation - Greenish tones. Stressed or dry vegetation - Yellow to brown. Bare soil or urban areas - Bluish to purple. Water bodies - Appear dark due to NIR and SWIR absorption.</source>
        <translation>Vegetación sana y densa: tonos verdosos. Vegetación estresada o seca: amarillo a marrón. Suelo desnudo o zonas urbanas: azulado a morado. Agua: aparece oscura por la absorción del NIR y del SWIR.</translation>
    </message>
    <message>
        <source>Burn scars and dry soils - appear bright yellow, orange, or pinkish. Vegetation - appears dark (low SWIR reflectance due to moisture). Snow and ice - appear light blue or cyan. Water bodies - appear black or very dark. Urban areas and exposed rock - vary from gray to magenta, depending on composition.</source>
        <translation>Cicatrices de incendios y suelos secos: aparecen amarillo brillante, naranja o rosados. Vegetación: aparece oscura (baja reflectancia SWIR por la humedad). Nieve y hielo: aparecen azul claro o cian. Agua: aparece negra o muy oscura. Zonas urbanas y roca expuesta: del gris al magenta según su composición.</translation>
    </message>
    <message>
        <source>Healthy vegetation - appears bright red or pink. Stressed or sparse vegetation - appears dull red or purplish. Bare soil - often shows up as gray or brown. Water bodies - appear dark (low NIR reflectance).</source>
        <translation>Vegetación sana: aparece rojo brillante o rosa. Vegetación estresada o escasa: aparece rojo apagado o violácea. Suelo desnudo: suele verse gris o marrón. Agua: aparece oscura (baja reflectancia NIR).</translation>
    </message>
    <message>
        <source>Healthy vegetation - bright red to pink tones. Stressed or senescent plants - dull red or brownish. Bare soil - appears blue-gray or faintly green. Water bodies - appear dark or black due to strong NIR absorption.</source>
        <translation>Vegetación sana: tonos rojo brillante a rosa. Plantas estresadas o senescentes: rojo apagado o pardusco. Suelo desnudo: gris azulado o ligeramente verde. Agua: oscura o negra por la fuerte absorción del NIR.</translation>
    </message>
    <message>
        <source>Healthy vegetation - bright red. Dry or bare areas - blue to purple. Moist or dense areas - yellow/green.</source>
        <translation>Vegetación sana: rojo brillante. Zonas secas o desnudas: azul a morado. Zonas húmedas o densas: amarillo/verde.</translation>
    </message>
    <message>
        <source>Moist vegetation - reddish. Burned/dry areas - bright blue or cyan. Dense forest - deep red or dark tones.</source>
        <translation>Vegetación húmeda: rojiza. Zonas quemadas/secas: azul brillante o cian. Bosque denso: rojo intenso o tonos oscuros.</translation>
    </message>
    <message>
        <source>Healthy vegetation - green to yellow-green. Water-stressed areas - orange or brown. Dry soil or built-up - pink, magenta, or blue.</source>
        <translation>Vegetación sana: verde a verde amarillento. Zonas con estrés hídrico: naranja o marrón. Suelo seco o construido: rosa, magenta o azul.</translation>
    </message>
    <message>
        <source>Chlorotic/senescent or dry vegetation/residue - bright yellow/gold. Vigorous vegetation - green. Bare soil - tan/gray. Shadows/water - dark.</source>
        <translation>Vegetación clorótica/senescente o seca/rastrojo: amarillo/dorado brillante. Vegetación vigorosa: verde. Suelo desnudo: beige/gris. Sombras/agua: oscuras.</translation>
    </message>
    <message>
        <source>Vegetation - vibrant purple/magenta tones. Soil - brownish-gray. Crop rows - clearly defined. Enhanced contrast between plant and soil areas.</source>
        <translation>Vegetación: tonos morado/magenta vivos. Suelo: gris parduzco. Hileras de cultivo: claramente definidas. Mayor contraste entre plantas y suelo.</translation>
    </message>
    <message>
        <source>Vegetation - vibrant orange/red tones. Soil/ground - dark green to grayish-green. Crop rows - highly distinct due to strong color contrast.</source>
        <translation>Vegetación: tonos naranja/rojo vivos. Suelo: verde oscuro a verde grisáceo. Hileras de cultivo: muy nítidas por el fuerte contraste de color.</translation>
    </message>
    <message>
        <source>Vegetation - vibrant reddish-orange tones. Soil and residue - bluish-gray/cyan. Crop rows - highly distinct with strong contrast.</source>
        <translation>Vegetación: tonos naranja rojizos vivos. Suelo y rastrojo: gris azulado/cian. Hileras de cultivo: muy nítidas con fuerte contraste.</translation>
    </message>
    <message>
        <source>Vegetation - bright white to light blue. Background/soil - deep saturated blue. High contrast between vegetation and ground areas.</source>
        <translation>Vegetación: blanco brillante a azul claro. Fondo/suelo: azul intenso saturado. Alto contraste entre la vegetación y el suelo.</translation>
    </message>
</context>
<context>
    <name>didar_adar::utils</name>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel does not exist (%1).</source>
        <translation>La herramienta Magic no puede iniciarse: el archivo de modelo indicado con --onnxmodel no existe (%1).</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel is not an enciphered model (.eonnx): %1.</source>
        <translation>La herramienta Magic no puede iniciarse: el archivo de modelo indicado con --onnxmodel no es un modelo cifrado (.eonnx): %1.</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel cannot be read (%1).</source>
        <translation>La herramienta Magic no puede iniciarse: no se puede leer el archivo de modelo indicado con --onnxmodel (%1).</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: its network is enciphered and no model key is configured.</source>
        <translation>La herramienta Magic no puede iniciarse: su red está cifrada y no hay ninguna clave de modelo configurada.</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the configured model key is not 64 hexadecimal digits.</source>
        <translation>La herramienta Magic no puede iniciarse: la clave de modelo configurada no tiene 64 dígitos hexadecimales.</translation>
    </message>
    <message>
        <source>A model key is 64 hexadecimal digits (0-9, a-f).</source>
        <translation>Una clave de modelo tiene 64 dígitos hexadecimales (0-9, a-f).</translation>
    </message>
    <message>
        <source>Give the 64 hexadecimal digits of the model key below; the key is then kept, enciphered, in the settings.</source>
        <translation>Introduzca abajo los 64 dígitos hexadecimales de la clave del modelo; la clave se guarda entonces cifrada en la configuración.</translation>
    </message>
</context>
<context>
    <name>duzuzUvoCropNameStrings</name>
    <message>
        <source>Other</source>
        <translation>Otro</translation>
    </message>
</context>
<context>
    <name>duzuzUvoCropTypeStrings</name>
    <message>
        <source>Other</source>
        <translation>Otro</translation>
    </message>
</context>
<context>
    <name>duzuzUvoGrowthStageStrings</name>
    <message>
        <source>Other</source>
        <translation>Otro</translation>
    </message>
</context>
<context>
    <name>duzuzUvoStrings</name>
    <message>
        <source>Select...</source>
        <translation>Seleccionar…</translation>
    </message>
    <message>
        <source>Don&apos;t know</source>
        <translation>No lo sé</translation>
    </message>
    <message>
        <source>Nut &amp; fruit orchards</source>
        <translation>Frutales y frutos secos</translation>
    </message>
    <message>
        <source>Almonds</source>
        <translation>Almendros</translation>
    </message>
    <message>
        <source>Apples</source>
        <translation>Manzanos</translation>
    </message>
    <message>
        <source>Avocados</source>
        <translation>Aguacates</translation>
    </message>
    <message>
        <source>Citrus</source>
        <translation>Cítricos</translation>
    </message>
    <message>
        <source>Hazelnuts</source>
        <translation>Avellanos</translation>
    </message>
    <message>
        <source>Olives</source>
        <translation>Olivos</translation>
    </message>
    <message>
        <source>Stone fruit</source>
        <translation>Frutales de hueso</translation>
    </message>
    <message>
        <source>Walnuts</source>
        <translation>Nogales</translation>
    </message>
    <message>
        <source>Dormant / sanitation (mummies)</source>
        <translation>Reposo / saneamiento (momias)</translation>
    </message>
    <message>
        <source>Popcorn (bud swell)</source>
        <translation>Hinchado de yemas (palomita)</translation>
    </message>
    <message>
        <source>Bloom (full flower)</source>
        <translation>Floración (plena flor)</translation>
    </message>
    <message>
        <source>Petal fall / jacket</source>
        <translation>Caída de pétalos / chaqueta</translation>
    </message>
    <message>
        <source>Fruit development (sizing)</source>
        <translation>Desarrollo del fruto (engorde)</translation>
    </message>
    <message>
        <source>Hull split (maturation)</source>
        <translation>Apertura del pellejo (maduración)</translation>
    </message>
    <message>
        <source>Harvest (shaking/ground)</source>
        <translation>Cosecha (vibrado/suelo)</translation>
    </message>
    <message>
        <source>Post-harvest (senescence)</source>
        <translation>Poscosecha (senescencia)</translation>
    </message>
    <message>
        <source>Dormant (pruning)</source>
        <translation>Reposo (poda)</translation>
    </message>
    <message>
        <source>Bud break (green tip)</source>
        <translation>Brotación (punta verde)</translation>
    </message>
    <message>
        <source>Pink (tight cluster)</source>
        <translation>Botón rosa (ramillete cerrado)</translation>
    </message>
    <message>
        <source>Bloom (king bloom)</source>
        <translation>Floración (flor central)</translation>
    </message>
    <message>
        <source>Fruit development (green)</source>
        <translation>Desarrollo del fruto (verde)</translation>
    </message>
    <message>
        <source>Color change (ripening)</source>
        <translation>Envero (maduración)</translation>
    </message>
    <message>
        <source>Harvest ready</source>
        <translation>Listo para cosechar</translation>
    </message>
    <message>
        <source>Vegetative flush</source>
        <translation>Brotación vegetativa</translation>
    </message>
    <message>
        <source>Bloom (panicle)</source>
        <translation>Floración (panícula)</translation>
    </message>
    <message>
        <source>Fruit set (pinhead)</source>
        <translation>Cuajado (cabeza de alfiler)</translation>
    </message>
    <message>
        <source>Fruit sizing</source>
        <translation>Engorde del fruto</translation>
    </message>
    <message>
        <source>Harvest ready (dry matter)</source>
        <translation>Listo para cosechar (materia seca)</translation>
    </message>
    <message>
        <source>Vegetative flush (new growth)</source>
        <translation>Brotación vegetativa (crecimiento nuevo)</translation>
    </message>
    <message>
        <source>Bloom (white)</source>
        <translation>Floración (blanca)</translation>
    </message>
    <message>
        <source>Fruitlet fall (june drop)</source>
        <translation>Caída de frutitos (caída de junio)</translation>
    </message>
    <message>
        <source>Color break (veraison)</source>
        <translation>Envero (cambio de color)</translation>
    </message>
    <message>
        <source>Dormant (catkin presence)</source>
        <translation>Reposo (presencia de amentos)</translation>
    </message>
    <message>
        <source>Catkin elongation (male bloom)</source>
        <translation>Elongación de amentos (floración masculina)</translation>
    </message>
    <message>
        <source>Leaf out (vegetative)</source>
        <translation>Foliación (vegetativa)</translation>
    </message>
    <message>
        <source>Nut development (cluster)</source>
        <translation>Desarrollo del fruto (racimo)</translation>
    </message>
    <message>
        <source>Maturation (brown husk)</source>
        <translation>Maduración (ruezno marrón)</translation>
    </message>
    <message>
        <source>Harvest (ground drop)</source>
        <translation>Cosecha (caída al suelo)</translation>
    </message>
    <message>
        <source>Vegetative growth</source>
        <translation>Crecimiento vegetativo</translation>
    </message>
    <message>
        <source>Flowering (inflorescence)</source>
        <translation>Floración (inflorescencia)</translation>
    </message>
    <message>
        <source>Veraison (color change)</source>
        <translation>Envero (cambio de color)</translation>
    </message>
    <message>
        <source>Dormant</source>
        <translation>Reposo</translation>
    </message>
    <message>
        <source>Bloom (pink/white)</source>
        <translation>Floración (rosa/blanca)</translation>
    </message>
    <message>
        <source>Shuck split</source>
        <translation>Caída del cáliz</translation>
    </message>
    <message>
        <source>Pit hardening</source>
        <translation>Endurecimiento del hueso</translation>
    </message>
    <message>
        <source>Final swell (color break)</source>
        <translation>Engorde final (cambio de color)</translation>
    </message>
    <message>
        <source>Dormant (leaf off)</source>
        <translation>Reposo (sin hojas)</translation>
    </message>
    <message>
        <source>Catkin expansion (male bloom)</source>
        <translation>Expansión de amentos (floración masculina)</translation>
    </message>
    <message>
        <source>Leaf out / bloom (female)</source>
        <translation>Foliación / floración (femenina)</translation>
    </message>
    <message>
        <source>Harvest (shaking)</source>
        <translation>Cosecha (vibrado)</translation>
    </message>
    <message>
        <source>Dormancy / resting phase</source>
        <translation>Reposo / fase de descanso</translation>
    </message>
    <message>
        <source>Bud break / vegetative flush</source>
        <translation>Brotación / brotación vegetativa</translation>
    </message>
    <message>
        <source>Flowering (bloom)</source>
        <translation>Floración</translation>
    </message>
    <message>
        <source>Fruit set (early development)</source>
        <translation>Cuajado (desarrollo inicial)</translation>
    </message>
    <message>
        <source>Fruit Sizing (filling)</source>
        <translation>Engorde del fruto (llenado)</translation>
    </message>
    <message>
        <source>Maturation (ripening)</source>
        <translation>Maduración</translation>
    </message>
    <message>
        <source>Post-harvest</source>
        <translation>Poscosecha</translation>
    </message>
    <message>
        <source>Row crop</source>
        <translation>Cultivo en hilera</translation>
    </message>
    <message>
        <source>Cabbage</source>
        <translation>Col</translation>
    </message>
    <message>
        <source>Corn</source>
        <translation>Maíz</translation>
    </message>
    <message>
        <source>Cotton</source>
        <translation>Algodón</translation>
    </message>
    <message>
        <source>Potatoes</source>
        <translation>Patatas</translation>
    </message>
    <message>
        <source>Pumpkins</source>
        <translation>Calabazas</translation>
    </message>
    <message>
        <source>Soy</source>
        <translation>Soja</translation>
    </message>
    <message>
        <source>Sugar beet</source>
        <translation>Remolacha azucarera</translation>
    </message>
    <message>
        <source>Sugarcane</source>
        <translation>Caña de azúcar</translation>
    </message>
    <message>
        <source>Sunflower</source>
        <translation>Girasol</translation>
    </message>
    <message>
        <source>Tobacco</source>
        <translation>Tabaco</translation>
    </message>
    <message>
        <source>Tomatoes</source>
        <translation>Tomates</translation>
    </message>
    <message>
        <source>Establishment (transplanting)</source>
        <translation>Implantación (trasplante)</translation>
    </message>
    <message>
        <source>Rosette (vegetative expansion)</source>
        <translation>Roseta (expansión vegetativa)</translation>
    </message>
    <message>
        <source>Cupping (head initiation)</source>
        <translation>Acogollado (inicio del cogollo)</translation>
    </message>
    <message>
        <source>Head fill (sizing)</source>
        <translation>Llenado del cogollo (engorde)</translation>
    </message>
    <message>
        <source>Harvest ready (mature)</source>
        <translation>Listo para cosechar (maduro)</translation>
    </message>
    <message>
        <source>Over-mature (splitting)</source>
        <translation>Sobremaduro (rajado)</translation>
    </message>
    <message>
        <source>Emergence (VE)</source>
        <translation>Emergencia (VE)</translation>
    </message>
    <message>
        <source>Early vegetative (V1-V3)</source>
        <translation>Vegetativo temprano (V1-V3)</translation>
    </message>
    <message>
        <source>Mid-Vegetative (V4-V6)</source>
        <translation>Vegetativo medio (V4-V6)</translation>
    </message>
    <message>
        <source>Late vegetative / canopy closure (V7 to pre-VT)</source>
        <translation>Vegetativo tardío / cierre del cultivo (V7 a pre-VT)</translation>
    </message>
    <message>
        <source>Tasseling &amp; Silking (VT-R1)</source>
        <translation>Panojado y sedas (VT-R1)</translation>
    </message>
    <message>
        <source>Grain fill (R2-R5)</source>
        <translation>Llenado del grano (R2-R5)</translation>
    </message>
    <message>
        <source>Maturity / senescence (R6)</source>
        <translation>Madurez / senescencia (R6)</translation>
    </message>
    <message>
        <source>Establishment (VC-V4)</source>
        <translation>Implantación (VC-V4)</translation>
    </message>
    <message>
        <source>Vegetative / squaring (V5 to pre-bloom)</source>
        <translation>Vegetativo / formación de botones (V5 a prefloración)</translation>
    </message>
    <message>
        <source>Boll development (cutout)</source>
        <translation>Desarrollo de cápsulas (cutout)</translation>
    </message>
    <message>
        <source>Open boll (maturation)</source>
        <translation>Cápsula abierta (maduración)</translation>
    </message>
    <message>
        <source>Harvest ready (defoliated)</source>
        <translation>Listo para cosechar (defoliado)</translation>
    </message>
    <message>
        <source>Emergence (stage 1)</source>
        <translation>Emergencia (estadio 1)</translation>
    </message>
    <message>
        <source>Vegetative growth (stage 2)</source>
        <translation>Crecimiento vegetativo (estadio 2)</translation>
    </message>
    <message>
        <source>Canopy closure (stage 3)</source>
        <translation>Cierre del cultivo (estadio 3)</translation>
    </message>
    <message>
        <source>Flowering (optional)</source>
        <translation>Floración (opcional)</translation>
    </message>
    <message>
        <source>Canopy maintenance / tuber bulk (stage 4)</source>
        <translation>Mantenimiento del follaje / engorde de tubérculos (estadio 4)</translation>
    </message>
    <message>
        <source>Senescence (stage 5)</source>
        <translation>Senescencia (estadio 5)</translation>
    </message>
    <message>
        <source>Vine kill / desiccation</source>
        <translation>Destrucción del follaje / desecación</translation>
    </message>
    <message>
        <source>Emergence (cotyledon)</source>
        <translation>Emergencia (cotiledón)</translation>
    </message>
    <message>
        <source>Establishment (rosette)</source>
        <translation>Implantación (roseta)</translation>
    </message>
    <message>
        <source>Vine run (lateral growth)</source>
        <translation>Extensión de guías (crecimiento lateral)</translation>
    </message>
    <message>
        <source>Fruit development (canopy max)</source>
        <translation>Desarrollo del fruto (follaje máximo)</translation>
    </message>
    <message>
        <source>Senescence (canopy die-back)</source>
        <translation>Senescencia (muerte del follaje)</translation>
    </message>
    <message>
        <source>Maturation (color change)</source>
        <translation>Maduración (cambio de color)</translation>
    </message>
    <message>
        <source>Establishment (VC-V2)</source>
        <translation>Implantación (VC-V2)</translation>
    </message>
    <message>
        <source>Vegetative growth (V3 to pre-bloom)</source>
        <translation>Crecimiento vegetativo (V3 a prefloración)</translation>
    </message>
    <message>
        <source>Flowering (R1-R2)</source>
        <translation>Floración (R1-R2)</translation>
    </message>
    <message>
        <source>Pod development (R3-R6)</source>
        <translation>Desarrollo de vainas (R3-R6)</translation>
    </message>
    <message>
        <source>Maturation / senescence (R7)</source>
        <translation>Madurez / senescencia (R7)</translation>
    </message>
    <message>
        <source>Harvest ready (R8)</source>
        <translation>Listo para cosechar (R8)</translation>
    </message>
    <message>
        <source>Establishment (seedling)</source>
        <translation>Implantación (plántula)</translation>
    </message>
    <message>
        <source>Rapid growth (row cover)</source>
        <translation>Crecimiento rápido (cierre de hileras)</translation>
    </message>
    <message>
        <source>Canopy closure (V10+)</source>
        <translation>Cierre del cultivo (V10+)</translation>
    </message>
    <message>
        <source>Sugar accumulation (maintenance)</source>
        <translation>Acumulación de azúcar (mantenimiento)</translation>
    </message>
    <message>
        <source>Senescence / pre-harvest</source>
        <translation>Senescencia / precosecha</translation>
    </message>
    <message>
        <source>Harvest (topped)</source>
        <translation>Cosecha (descoronada)</translation>
    </message>
    <message>
        <source>Emergence (sprouting)</source>
        <translation>Emergencia (brotación)</translation>
    </message>
    <message>
        <source>Tillering (canopy establishment)</source>
        <translation>Ahijado (implantación del cultivo)</translation>
    </message>
    <message>
        <source>Grand growth (stem elongation)</source>
        <translation>Gran crecimiento (elongación del tallo)</translation>
    </message>
    <message>
        <source>Flowering (tasseling)</source>
        <translation>Floración (espigado)</translation>
    </message>
    <message>
        <source>Lodging (structural change)</source>
        <translation>Encamado (cambio estructural)</translation>
    </message>
    <message>
        <source>Harvest ready (burnt/desiccated)</source>
        <translation>Listo para cosechar (quemado/desecado)</translation>
    </message>
    <message>
        <source>Establishment (VC-V6)</source>
        <translation>Implantación (VC-V6)</translation>
    </message>
    <message>
        <source>Vegetative growth (V8 to pre-bud)</source>
        <translation>Crecimiento vegetativo (V8 a preboton)</translation>
    </message>
    <message>
        <source>Budding / star stage (R1-R3)</source>
        <translation>Botón / estrella (R1-R3)</translation>
    </message>
    <message>
        <source>Flowering (R4-R5)</source>
        <translation>Floración (R4-R5)</translation>
    </message>
    <message>
        <source>Maturation / senescence (R6-R8)</source>
        <translation>Madurez / senescencia (R6-R8)</translation>
    </message>
    <message>
        <source>Harvest ready (R9)</source>
        <translation>Listo para cosechar (R9)</translation>
    </message>
    <message>
        <source>Transplanting / recovery</source>
        <translation>Trasplante / recuperación</translation>
    </message>
    <message>
        <source>Rosette (early vegetative)</source>
        <translation>Roseta (vegetativo temprano)</translation>
    </message>
    <message>
        <source>Rapid growth / canopy fill</source>
        <translation>Crecimiento rápido / cierre del follaje</translation>
    </message>
    <message>
        <source>Buttoning (bud formation)</source>
        <translation>Abotonado (formación del botón)</translation>
    </message>
    <message>
        <source>Flowering (late/missed)</source>
        <translation>Floración (tardía/omitida)</translation>
    </message>
    <message>
        <source>Topped (post-flower removal)</source>
        <translation>Despuntado (tras quitar la flor)</translation>
    </message>
    <message>
        <source>Ripening (maturation)</source>
        <translation>Maduración</translation>
    </message>
    <message>
        <source>Harvest (priming/cut)</source>
        <translation>Cosecha (desbajerado/corte)</translation>
    </message>
    <message>
        <source>Vegetative growth (canopy fill)</source>
        <translation>Crecimiento vegetativo (cierre del follaje)</translation>
    </message>
    <message>
        <source>Green fruit (development)</source>
        <translation>Fruto verde (desarrollo)</translation>
    </message>
    <message>
        <source>Breaker Stage (color break)</source>
        <translation>Estado de viraje (cambio de color)</translation>
    </message>
    <message>
        <source>Red ripe (maturation)</source>
        <translation>Rojo maduro (maduración)</translation>
    </message>
    <message>
        <source>Harvest ready (vine senescence)</source>
        <translation>Listo para cosechar (senescencia de la planta)</translation>
    </message>
    <message>
        <source>Canopy closure (vegetative max)</source>
        <translation>Cierre del cultivo (máximo vegetativo)</translation>
    </message>
    <message>
        <source>Flowering / heading</source>
        <translation>Floración / espigado</translation>
    </message>
    <message>
        <source>Fruit / grain filling</source>
        <translation>Llenado del fruto / grano</translation>
    </message>
    <message>
        <source>Maturation (senescence)</source>
        <translation>Maduración (senescencia)</translation>
    </message>
    <message>
        <source>Small grains</source>
        <translation>Cereales de invierno</translation>
    </message>
    <message>
        <source>Barley</source>
        <translation>Cebada</translation>
    </message>
    <message>
        <source>Oats</source>
        <translation>Avena</translation>
    </message>
    <message>
        <source>Rice</source>
        <translation>Arroz</translation>
    </message>
    <message>
        <source>Rye</source>
        <translation>Centeno</translation>
    </message>
    <message>
        <source>Wheat</source>
        <translation>Trigo</translation>
    </message>
    <message>
        <source>Emergence (seedling)</source>
        <translation>Emergencia (plántula)</translation>
    </message>
    <message>
        <source>Tillering (vegetative)</source>
        <translation>Ahijado (vegetativo)</translation>
    </message>
    <message>
        <source>Stem elongation</source>
        <translation>Encañado</translation>
    </message>
    <message>
        <source>Heading (awn peep)</source>
        <translation>Espigado (asoman las aristas)</translation>
    </message>
    <message>
        <source>Grain fill (upright)</source>
        <translation>Llenado del grano (erguido)</translation>
    </message>
    <message>
        <source>Maturation (nodding)</source>
        <translation>Maduración (espiga inclinada)</translation>
    </message>
    <message>
        <source>Heading (panicle)</source>
        <translation>Espigado (panícula)</translation>
    </message>
    <message>
        <source>Grain fill (green)</source>
        <translation>Llenado del grano (verde)</translation>
    </message>
    <message>
        <source>Maturation (whitening)</source>
        <translation>Maduración (blanqueamiento)</translation>
    </message>
    <message>
        <source>Transplanting / emergence</source>
        <translation>Trasplante / emergencia</translation>
    </message>
    <message>
        <source>Stem elongation (green mass)</source>
        <translation>Encañado (masa verde)</translation>
    </message>
    <message>
        <source>Heading (panicle exertion)</source>
        <translation>Espigado (salida de la panícula)</translation>
    </message>
    <message>
        <source>Grain fill (drooping)</source>
        <translation>Llenado del grano (colgante)</translation>
    </message>
    <message>
        <source>Maturation (golden)</source>
        <translation>Maduración (dorado)</translation>
    </message>
    <message>
        <source>Emergence</source>
        <translation>Emergencia</translation>
    </message>
    <message>
        <source>Tillering</source>
        <translation>Ahijado</translation>
    </message>
    <message>
        <source>Stem elongation (tall)</source>
        <translation>Encañado (alto)</translation>
    </message>
    <message>
        <source>Heading (blue-green)</source>
        <translation>Espigado (verde azulado)</translation>
    </message>
    <message>
        <source>Flowering (pollen haze)</source>
        <translation>Floración (nube de polen)</translation>
    </message>
    <message>
        <source>Maturation</source>
        <translation>Maduración</translation>
    </message>
    <message>
        <source>Tillering (canopy expansion)</source>
        <translation>Ahijado (expansión del cultivo)</translation>
    </message>
    <message>
        <source>Stem elongation (jointing)</source>
        <translation>Encañado (nudos)</translation>
    </message>
    <message>
        <source>Heading (spike emergence)</source>
        <translation>Espigado (salida de la espiga)</translation>
    </message>
    <message>
        <source>Flowering (anthesis)</source>
        <translation>Floración (antesis)</translation>
    </message>
    <message>
        <source>Heading (head emergence)</source>
        <translation>Espigado (salida de la espiga)</translation>
    </message>
    <message>
        <source>Grain filling (green)</source>
        <translation>Llenado del grano (verde)</translation>
    </message>
    <message>
        <source>Vineyards &amp; plantations</source>
        <translation>Viñedos y plantaciones</translation>
    </message>
    <message>
        <source>Christmas Trees</source>
        <translation>Árboles de Navidad</translation>
    </message>
    <message>
        <source>Coffee</source>
        <translation>Café</translation>
    </message>
    <message>
        <source>Grapes</source>
        <translation>Uva</translation>
    </message>
    <message>
        <source>Oil Palms</source>
        <translation>Palma aceitera</translation>
    </message>
    <message>
        <source>Seedling / establishment</source>
        <translation>Plántula / implantación</translation>
    </message>
    <message>
        <source>Freshly sheared (shaped)</source>
        <translation>Recién podado (formado)</translation>
    </message>
    <message>
        <source>Market ready (harvest)</source>
        <translation>Listo para la venta (cosecha)</translation>
    </message>
    <message>
        <source>Stumps (post-harvest)</source>
        <translation>Tocones (poscosecha)</translation>
    </message>
    <message>
        <source>Dormancy / dry season</source>
        <translation>Reposo / estación seca</translation>
    </message>
    <message>
        <source>Flowering (blossom)</source>
        <translation>Floración (flor)</translation>
    </message>
    <message>
        <source>Green cherry (fruit fill)</source>
        <translation>Cereza verde (llenado del fruto)</translation>
    </message>
    <message>
        <source>Ripening (color change)</source>
        <translation>Maduración (cambio de color)</translation>
    </message>
    <message>
        <source>Harvest ready (cherry red)</source>
        <translation>Listo para cosechar (cereza roja)</translation>
    </message>
    <message>
        <source>Post-Harvest (strip picked)</source>
        <translation>Poscosecha (recolección a destajo)</translation>
    </message>
    <message>
        <source>Dormancy (winter pruning)</source>
        <translation>Reposo (poda de invierno)</translation>
    </message>
    <message>
        <source>Bud break / early shoot</source>
        <translation>Brotación / brote temprano</translation>
    </message>
    <message>
        <source>Canopy development (vegetative)</source>
        <translation>Desarrollo del follaje (vegetativo)</translation>
    </message>
    <message>
        <source>Harvest ready (sugar ripeness)</source>
        <translation>Listo para vendimiar (madurez de azúcar)</translation>
    </message>
    <message>
        <source>Post-harvest (leaf fall)</source>
        <translation>Poscosecha (caída de hojas)</translation>
    </message>
    <message>
        <source>Immature (0-3 years)</source>
        <translation>Inmadura (0-3 años)</translation>
    </message>
    <message>
        <source>Young mature (scouting)</source>
        <translation>Joven en producción (monitoreo)</translation>
    </message>
    <message>
        <source>Prime mature (peak yield)</source>
        <translation>Plena producción (rendimiento máximo)</translation>
    </message>
    <message>
        <source>Ripening (orange bunch)</source>
        <translation>Maduración (racimo naranja)</translation>
    </message>
    <message>
        <source>Old stand (replanting due)</source>
        <translation>Plantación vieja (renovación pendiente)</translation>
    </message>
    <message>
        <source>Dormancy / maintenance</source>
        <translation>Reposo / mantenimiento</translation>
    </message>
    <message>
        <source>Bud break / flush</source>
        <translation>Brotación / brote</translation>
    </message>
    <message>
        <source>Early vegetative</source>
        <translation>Vegetativo temprano</translation>
    </message>
    <message>
        <source>Mid vegetative</source>
        <translation>Vegetativo medio</translation>
    </message>
    <message>
        <source>Pre-flowering</source>
        <translation>Prefloración</translation>
    </message>
    <message>
        <source>Flowering</source>
        <translation>Floración</translation>
    </message>
    <message>
        <source>Fruit / boll / tuber set</source>
        <translation>Cuajado del fruto / cápsula / tubérculo</translation>
    </message>
    <message>
        <source>Bulking / fill</source>
        <translation>Engorde / llenado</translation>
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
        <translation>Puntos</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Línea</translation>
    </message>
</context>
<context>
    <name>exportHelpers</name>
    <message>
        <source>Export finished: the files are in %1</source>
        <translation>Exportación terminada: los archivos están en %1</translation>
    </message>
</context>
<context>
    <name>exportLayersPdf</name>
    <message>
        <source>Attachment to %1</source>
        <translation>Adjunto de %1</translation>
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
        <translation>Índice</translation>
    </message>
    <message>
        <source>Surface model</source>
        <translation>Modelo de superficie</translation>
    </message>
    <message>
        <source>Layer details</source>
        <translation>Detalles de la capa</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centro</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Bandas</translation>
    </message>
    <message>
        <source>Visualization</source>
        <translation>Visualización</translation>
    </message>
    <message>
        <source>Visualization settings</source>
        <translation>Configuración de visualización</translation>
    </message>
    <message>
        <source>Histogram equalization</source>
        <translation>Ecualización del histograma</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desactivado</translation>
    </message>
    <message>
        <source>Selected minimum value</source>
        <translation>Valor mínimo seleccionado</translation>
    </message>
    <message>
        <source>Selected maximum value</source>
        <translation>Valor máximo seleccionado</translation>
    </message>
    <message>
        <source>Values out of range</source>
        <translation>Valores fuera de rango</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Sólido</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparente</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Estadísticas</translation>
    </message>
    <message>
        <source>Layer area</source>
        <translation>Área de la capa</translation>
    </message>
    <message>
        <source>Height SD</source>
        <translation>DE de altura</translation>
    </message>
    <message>
        <source>Mean height (visible)</source>
        <translation>Altura media (visible)</translation>
    </message>
    <message>
        <source>Height SD (visible)</source>
        <translation>DE de altura (visible)</translation>
    </message>
    <message>
        <source>Index SD</source>
        <translation>DE del índice</translation>
    </message>
    <message>
        <source>Mean index (visible)</source>
        <translation>Índice medio (visible)</translation>
    </message>
    <message>
        <source>Index SD (visible)</source>
        <translation>DE del índice (visible)</translation>
    </message>
</context>
<context>
    <name>TOpsLayerPdfPages</name>
    <message>
        <source>Targeted operation and prescription</source>
        <translation>Operación dirigida y prescripción</translation>
    </message>
    <message>
        <source>Prescription table</source>
        <translation>Tabla de prescripción</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zona</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Dosis</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Cantidad</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Desviación</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Cobertura</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total:</translation>
    </message>
    <message>
        <source>Applied area</source>
        <translation>Área aplicada</translation>
    </message>
    <message>
        <source>Mean rate (applied area)</source>
        <translation>Dosis media (área aplicada)</translation>
    </message>
</context>
<context>
    <name>exportUI::utils::ExportPathResolver</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>La carpeta %1 no existe.</translation>
    </message>
    <message>
        <source>%1 is a folder: type a file name.</source>
        <translation>%1 es una carpeta: escriba un nombre de archivo.</translation>
    </message>
    <message>
        <source>A file name cannot start with a dot.</source>
        <translation>Un nombre de archivo no puede empezar por un punto.</translation>
    </message>
    <message>
        <source>Type a name for the new folder.</source>
        <translation>Escriba un nombre para la nueva carpeta.</translation>
    </message>
    <message>
        <source>A folder name cannot hold / or \ or be . or ..</source>
        <translation>Un nombre de carpeta no puede contener / ni \ ni ser . o ..</translation>
    </message>
    <message>
        <source>%1 is a file.</source>
        <translation>%1 es un archivo.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>No se pudo crear la carpeta %1.</translation>
    </message>
</context>
<context>
    <name>exports::SnapshotLabelSizeModel</name>
    <message>
        <source>Small (%1 px high)</source>
        <translation>Pequeño (%1 px de alto)</translation>
    </message>
    <message>
        <source>Large (%1 px high)</source>
        <translation>Grande (%1 px de alto)</translation>
    </message>
    <message>
        <source>Very large (%1 px high)</source>
        <translation>Muy grande (%1 px de alto)</translation>
    </message>
</context>
<context>
    <name>fileService</name>
    <message>
        <source>Failed to delete file &apos;%1&apos;.</source>
        <translation>No se pudo eliminar el archivo &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to delete directory &apos;%1&apos;.</source>
        <translation>No se pudo eliminar el directorio &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to copy directory &apos;%1&apos;.</source>
        <translation>No se pudo copiar el directorio &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to copy file &apos;%1&apos;.</source>
        <translation>No se pudo copiar el archivo &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to copy as file &apos;%1&apos; already exists.</source>
        <translation>No se pudo copiar porque el archivo &apos;%1&apos; ya existe.</translation>
    </message>
    <message>
        <source>Failed to write file &apos;%1&apos;.</source>
        <translation>No se pudo escribir el archivo &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Cannot open file &apos;%1&apos;.</source>
        <translation>No se puede abrir el archivo &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to read file &apos;%1&apos;.</source>
        <translation>No se pudo leer el archivo &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>helpers</name>
    <message>
        <source>Surface model</source>
        <translation>Modelo de superficie</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importado</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Procesado</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconocido</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>aprox. %1</translation>
    </message>
</context>
<context>
    <name>helpers::colormode</name>
    <message>
        <source>Grayscale</source>
        <translation>Escala de grises</translation>
    </message>
    <message>
        <source>Red-Green</source>
        <translation>Rojo-verde</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>Brillo</translation>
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
        <translation>Información no disponible</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duración</translation>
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
        <translation>Error al crear el pedido.</translation>
    </message>
    <message>
        <source>Order is initiated.</source>
        <translation>Pedido iniciado.</translation>
    </message>
    <message>
        <source>Download to create layer &quot;%1&quot;.</source>
        <translation>Descargue para crear la capa «%1».</translation>
    </message>
    <message>
        <source>Layer &quot;%1&quot; was created.</source>
        <translation>Se creó la capa «%1».</translation>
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
        <translation>%1 NDVI: %2 Nubosidad: %3%</translation>
    </message>
</context>
<context>
    <name>myjohndeere::entities::UploadLayer</name>
    <message>
        <source>No layer selected</source>
        <translation>No hay ninguna capa seleccionada</translation>
    </message>
    <message>
        <source>Uploaded from Tillora.</source>
        <translation>Subido desde Tillora.</translation>
    </message>
</context>
<context>
    <name>myjohndeere::services::ItemUploadManager</name>
    <message>
        <source>Uploading…</source>
        <translation>Subiendo…</translation>
    </message>
    <message>
        <source>Stop uploading</source>
        <translation>Detener la subida</translation>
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
        <translation>Sí a todo</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sí</translation>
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
        <translation>Mapa sin nombre %1</translation>
    </message>
    <message>
        <source>Unnamed project %1</source>
        <translation>Proyecto sin nombre %1</translation>
    </message>
    <message>
        <source>Loading project…</source>
        <translation>Cargando proyecto…</translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOBackend</name>
    <message>
        <source>Import errors</source>
        <translation>Errores de importación</translation>
    </message>
    <message>
        <source>The following projects encountered errors during import</source>
        <translation>Los siguientes proyectos tuvieron errores durante la importación</translation>
    </message>
    <message>
        <source>The following project files encountered errors during import</source>
        <translation>Los siguientes archivos de proyecto tuvieron errores durante la importación</translation>
    </message>
    <message>
        <source>Stop exporting</source>
        <translation>Detener la exportación</translation>
    </message>
    <message>
        <source>Stop importing</source>
        <translation>Detener la importación</translation>
    </message>
    <message>
        <source>Export finished</source>
        <translation>Exportación terminada</translation>
    </message>
    <message>
        <source>Export errors</source>
        <translation>Errores de exportación</translation>
    </message>
    <message>
        <source>The following projects encountered errors during export</source>
        <translation>Los siguientes proyectos tuvieron errores durante la exportación</translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOController</name>
    <message>
        <source>No projects selected</source>
        <translation>No hay proyectos seleccionados</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n project(s) selected. Storage space required: ~%3</source>
        <translation>
            <numerusform>%1 de %n proyecto seleccionado. Espacio necesario: ~%3</numerusform>
            <numerusform>%1 de %n proyectos seleccionados. Espacio necesario: ~%3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOControllerBase</name>
    <message>
        <source>Storage space available: %1</source>
        <translation>Espacio disponible: %1</translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOModel</name>
    <message>
        <source>Any</source>
        <translation>Cualquiera</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Sin definir</translation>
    </message>
</context>
<context>
    <name>style::annotation::Annotation</name>
    <message>
        <source>Yellow</source>
        <translation>Amarillo</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Azul</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquesa</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Morado</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rojo</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Naranja</translation>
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
        <translation>Verde neón</translation>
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
        <translation>No hay ningún mapa base de calles configurado</translation>
    </message>
    <message>
        <source>No satellite basemap is configured</source>
        <translation>No hay ningún mapa base de satélite configurado</translation>
    </message>
    <message>
        <source>%1: set %2 under [Deployment] in the settings file, or a custom basemap under Settings, Basemap.</source>
        <translation>%1: defina %2 en [Deployment] del archivo de configuración, o un mapa base personalizado en Configuración, Mapa base.</translation>
    </message>
    <message>
        <source>The map shows no basemap to make a layer from: choose Satellite or Street under the map.</source>
        <translation>El mapa no muestra ningún mapa base del que crear una capa: elija Satélite o Calles debajo del mapa.</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>map</source>
        <translation>mapa</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Calles</translation>
    </message>
    <message>
        <source>Basemap layer</source>
        <translation>Capa de mapa base</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::DashboardController</name>
    <message>
        <source>All projects</source>
        <translation>Todos los proyectos</translation>
    </message>
    <message>
        <source>Farms</source>
        <translation>Fincas</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>Organizations</source>
        <translation>Organizaciones</translation>
    </message>
    <message>
        <source>Crop types</source>
        <translation>Tipos de cultivo</translation>
    </message>
    <message>
        <source>Crop varieties</source>
        <translation>Variedades</translation>
    </message>
    <message>
        <source>Sort by modification date</source>
        <translation>Ordenar por fecha de modificación</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>Ordenar por nombre</translation>
    </message>
    <message>
        <source>(reversed)</source>
        <translation>(invertido)</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::DataPurchaseController</name>
    <message>
        <source>Standard (%1)</source>
        <translation>Estándar (%1)</translation>
    </message>
    <message>
        <source>High resolution (%1)</source>
        <translation>Alta resolución (%1)</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::DuzuzUvoCropSelectionController</name>
    <message>
        <source>Select...</source>
        <translation>Seleccionar…</translation>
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
        <translation>Obteniendo los elementos que se cruzan…</translation>
    </message>
    <message>
        <source>Prepare selected items…</source>
        <translation>Preparando los elementos seleccionados…</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ImportImagesController</name>
    <message>
        <source>TIFF images</source>
        <translation>Imágenes TIFF</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>Imágenes JPEG</translation>
    </message>
    <message>
        <source>TIFF and JPG images</source>
        <translation>Imágenes TIFF y JPG</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>Imagen TIFF</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ProcessingOptionsController</name>
    <message>
        <source>about %1</source>
        <translation>aprox. %1</translation>
    </message>
    <message>
        <source>unlimited</source>
        <translation>ilimitado</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::SatelliteController</name>
    <message>
        <source>No cloud is configured, so satellite imagery cannot be searched or bought here: set AccountHost under [Deployment] in the settings file, then sign in.</source>
        <translation>No hay ninguna nube configurada, por lo que aquí no se pueden buscar ni comprar imágenes de satélite: defina AccountHost en [Deployment] del archivo de configuración e inicie sesión.</translation>
    </message>
    <message>
        <source>Compute convex hull and buffer…</source>
        <translation>Calculando envolvente convexa y margen…</translation>
    </message>
    <message>
        <source>Compute convex hull…</source>
        <translation>Calculando envolvente convexa…</translation>
    </message>
    <message>
        <source>Generate buffer…</source>
        <translation>Generando margen…</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ShareToCloudController</name>
    <message>
        <source>None</source>
        <translation>Ninguno</translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one hole. Holes are currently not supported by KWARELcloud and will be removed during upload.</source>
        <translation>
            <numerusform>La anotación seleccionada contiene al menos un hueco. KWARELcloud no admite huecos por ahora y se eliminarán durante la subida.</numerusform>
            <numerusform>Las anotaciones seleccionadas contienen al menos un hueco. KWARELcloud no admite huecos por ahora y se eliminarán durante la subida.</numerusform>
        </translation>
    </message>
    <message>
        <source>At least one annotation was excluded because polygons with more than 1000 vertices are not yet supported by KWARELcloud.</source>
        <translation>Se excluyó al menos una anotación porque KWARELcloud aún no admite polígonos de más de 1000 vértices.</translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one MultiShape. MultiShape annotations are not yet supported by KWARELcloud and will be split into single shapes during upload.</source>
        <translation>
            <numerusform>La anotación seleccionada contiene al menos una MultiShape. KWARELcloud aún no admite anotaciones MultiShape y se dividirán en formas individuales durante la subida.</numerusform>
            <numerusform>Las anotaciones seleccionadas contienen al menos una MultiShape. KWARELcloud aún no admite anotaciones MultiShape y se dividirán en formas individuales durante la subida.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one MultiShape with attachments. Attachments will only be applied to one of the resulting single shapes.</source>
        <translation>
            <numerusform>La anotación seleccionada contiene al menos una MultiShape con adjuntos. Los adjuntos solo se aplicarán a una de las formas individuales resultantes.</numerusform>
            <numerusform>Las anotaciones seleccionadas contienen al menos una MultiShape con adjuntos. Los adjuntos solo se aplicarán a una de las formas individuales resultantes.</numerusform>
        </translation>
    </message>
    <message>
        <source>KWARELcloud does not support multiple image attachments per annotation. Only the first image will be uploaded for one or more annotations.</source>
        <translation>KWARELcloud no admite varios adjuntos de imagen por anotación. Solo se subirá la primera imagen de una o varias anotaciones.</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::SnapshotController</name>
    <message>
        <source>about %1</source>
        <translation>aprox. %1</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::VadudOravurovOtherCropController</name>
    <message>
        <source>Sorry, currently the only supported crop types are:</source>
        <translation>Lo sentimos, por ahora los únicos tipos de cultivo admitidos son:</translation>
    </message>
</context>
<context>
    <name>tops::entities::EAVisionGenerator</name>
    <message>
        <source>This export needs exactly one field boundary.</source>
        <translation>Esta exportación necesita exactamente un límite de campo.</translation>
    </message>
</context>
<context>
    <name>tops::entities::IsoxmlGenerator</name>
    <message>
        <source>The prescription rate %1 cannot be written to ISO-XML.</source>
        <translation>La dosis de prescripción %1 no se puede escribir en ISO-XML.</translation>
    </message>
    <message>
        <source>The operation has no field boundary to export.</source>
        <translation>La operación no tiene ningún límite de campo que exportar.</translation>
    </message>
    <message>
        <source>The grid cannot be made with a cell size of %1 m.</source>
        <translation>No se puede crear la cuadrícula con un tamaño de celda de %1 m.</translation>
    </message>
    <message>
        <source>The grid of %1 m cells is too large for ISO-XML.</source>
        <translation>La cuadrícula de celdas de %1 m es demasiado grande para ISO-XML.</translation>
    </message>
</context>
<context>
    <name>tops::entities::TOpsExportBase</name>
    <message>
        <source>This export needs a field boundary.</source>
        <translation>Esta exportación necesita un límite de campo.</translation>
    </message>
</context>
<context>
    <name>tops::services::CreateOperationBackend</name>
    <message>
        <source>Creating operation…</source>
        <translation>Creando operación…</translation>
    </message>
    <message>
        <source>Creating operation layer…</source>
        <translation>Creando capa de operación…</translation>
    </message>
</context>
<context>
    <name>tops::services::TOpsExportService</name>
    <message>
        <source>The export could not create its temporary folder.</source>
        <translation>La exportación no pudo crear su carpeta temporal.</translation>
    </message>
    <message>
        <source>This export type is not available.</source>
        <translation>Este tipo de exportación no está disponible.</translation>
    </message>
</context>
<context>
    <name>tops::helpers</name>
    <message>
        <source>Gallons</source>
        <translation>Galones</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>Litros</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Libras</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilogramos</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Semillas</translation>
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
        <translation>semillas</translation>
    </message>
</context>
<context>
    <name>vadud_oravurov::services::VadudOravurovService</name>
    <message>
        <source>Getting supported crops…</source>
        <translation>Obteniendo los cultivos admitidos…</translation>
    </message>
    <message>
        <source>Generating report…</source>
        <translation>Generando informe…</translation>
    </message>
</context>
</TS>
