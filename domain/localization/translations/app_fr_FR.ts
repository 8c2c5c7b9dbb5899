<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="fr_FR">
<context>
    <name>AbstractAnnotationsPdfPages</name>
    <message>
        <source>Height</source>
        <translation>Hauteur</translation>
    </message>
    <message>
        <source>Mean height (visible)</source>
        <translation>Hauteur moyenne (visible)</translation>
    </message>
    <message>
        <source>Index value</source>
        <translation>Valeur d&apos;indice</translation>
    </message>
    <message>
        <source>Mean index (visible)</source>
        <translation>Indice moyen (visible)</translation>
    </message>
</context>
<context>
    <name>AbstractPdfReportGenerator</name>
    <message>
        <source>Generated in %1 %2 on %3, %4</source>
        <translation>Généré avec %1 %2 le %3, %4</translation>
    </message>
</context>
<context>
    <name>AcknowledgementsPage</name>
    <message>
        <source>Acknowledgements</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>Third party licenses</source>
        <translation>Licences tierces</translation>
    </message>
    <message>
        <source>%1 is based on proprietary technology developed by %2. However it also relies on open-source and free software that are acknowledged below:</source>
        <translation>%1 repose sur une technologie propriétaire développée par %2. Il s&apos;appuie toutefois aussi sur des logiciels libres et open source, mentionnés ci-dessous :</translation>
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
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>Zones</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Surface</translation>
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
        <translation>Toutes les annotations de surface</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message>
        <source>Position, length, area or count</source>
        <translation>Position, longueur, surface ou comptage</translation>
    </message>
    <message>
        <source>Attachm.</source>
        <translation>Pièces j.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Area annotations</source>
        <translation>Annotations de surface</translation>
    </message>
    <message numerus="yes">
        <source>with %n annotation(s)</source>
        <translation>
            <numerusform>avec %n annotation</numerusform>
            <numerusform>avec %n annotations</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AnnotationsSelection</name>
    <message>
        <source>Choose the annotations that will pre-fill your grid with a single prescription rate</source>
        <translation>Choisissez les annotations qui pré-rempliront votre grille avec une dose unique</translation>
    </message>
    <message>
        <source>Origin for annotations</source>
        <translation>Origine des annotations</translation>
    </message>
    <message>
        <source>Select annotations</source>
        <translation>Sélectionner des annotations</translation>
    </message>
    <message>
        <source>No annotations on this layer</source>
        <translation>Aucune annotation sur cette couche</translation>
    </message>
</context>
<context>
    <name>ApplicationSettingsService</name>
    <message>
        <source>Migrating…</source>
        <translation>Migration…</translation>
    </message>
</context>
<context>
    <name>AttachmentModel</name>
    <message>
        <source>Attachment %1</source>
        <translation>Pièce jointe %1</translation>
    </message>
</context>
<context>
    <name>AttachmentsViewer</name>
    <message>
        <source>This photo cannot be shown.</source>
        <translation>Impossible d&apos;afficher cette photo.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 sur %2</translation>
    </message>
</context>
<context>
    <name>BaseLayerHandler</name>
    <message>
        <source>Changing Base Layer…</source>
        <translation>Changement de la couche de base…</translation>
    </message>
</context>
<context>
    <name>BaseLayerListModel</name>
    <message>
        <source>No base layer</source>
        <translation>Aucune couche de base</translation>
    </message>
    <message>
        <source>Current base layer</source>
        <translation>Couche de base actuelle</translation>
    </message>
</context>
<context>
    <name>BaseLayerSelection</name>
    <message>
        <source>Base layer</source>
        <translation>Couche de base</translation>
    </message>
    <message>
        <source>Base layer not in project. Changing the base layer back will not be possible.</source>
        <translation>La couche de base n&apos;est pas dans le projet. Il ne sera pas possible de revenir à cette couche de base.</translation>
    </message>
</context>
<context>
    <name>BasemapPage</name>
    <message>
        <source>Basemap</source>
        <translation>Fond de carte</translation>
    </message>
    <message>
        <source>Standard basemap</source>
        <translation>Fond de carte standard</translation>
    </message>
    <message>
        <source>Your custom basemap</source>
        <translation>Votre fond de carte personnalisé</translation>
    </message>
    <message>
        <source>e.g.</source>
        <translation>p. ex.</translation>
    </message>
    <message>
        <source>Please ensure that you have purchased or otherwise acquired the necessary rights to use the selected custom basemap layer content.</source>
        <translation>Assurez-vous d&apos;avoir acheté ou obtenu les droits nécessaires pour utiliser le contenu du fond de carte personnalisé sélectionné.</translation>
    </message>
    <message>
        <source>No standard basemap is configured for this installation (SatelliteTileUrl or StreetTileUrl under [Deployment] in the settings file): the map shows your custom basemap, or none.</source>
        <translation>Aucun fond de carte standard n&apos;est configuré pour cette installation (SatelliteTileUrl ou StreetTileUrl sous [Deployment] dans le fichier de paramètres) : la carte affiche votre fond de carte personnalisé, ou aucun.</translation>
    </message>
</context>
<context>
    <name>BottomPanelLeftTools</name>
    <message>
        <source>Select existing boundary</source>
        <translation>Sélectionner une limite existante</translation>
    </message>
    <message>
        <source>No boundaries available</source>
        <translation>Aucune limite disponible</translation>
    </message>
    <message>
        <source>Import shape</source>
        <translation>Importer une forme</translation>
    </message>
    <message>
        <source>Select satellite imagery</source>
        <translation>Sélectionner des images satellite</translation>
    </message>
    <message>
        <source>Buffer to %1</source>
        <translation>Tampon de %1</translation>
    </message>
</context>
<context>
    <name>BoundariesMapOverlay</name>
    <message>
        <source>Use to trim</source>
        <translation>Utiliser pour découper</translation>
    </message>
</context>
<context>
    <name>BoundariesSelection</name>
    <message>
        <source>Select at least one boundary to define the area where cells will be created</source>
        <translation>Sélectionnez au moins une limite pour définir la zone où les cellules seront créées</translation>
    </message>
    <message>
        <source>Field boundaries</source>
        <translation>Limites de parcelle</translation>
    </message>
    <message>
        <source>None. Draw or import a field boundary first: the cells are created inside it.</source>
        <translation>Aucune. Dessinez ou importez d&apos;abord une limite de parcelle : les cellules sont créées à l&apos;intérieur.</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Obstacles</translation>
    </message>
    <message>
        <source>The selected boundaries are not overlapping the layer.</source>
        <translation>Les limites sélectionnées ne chevauchent pas la couche.</translation>
    </message>
</context>
<context>
    <name>BoundariesSettings</name>
    <message>
        <source>Trim</source>
        <translation>Découper</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Convert to obstacle (makes copy)</source>
        <translation>Convertir en obstacle (crée une copie)</translation>
    </message>
    <message>
        <source>Convert to boundary (makes copy)</source>
        <translation>Convertir en limite (crée une copie)</translation>
    </message>
    <message>
        <source>Convert to annotation (makes copy)</source>
        <translation>Convertir en annotation (crée une copie)</translation>
    </message>
    <message>
        <source>Duplicate all</source>
        <translation>Tout dupliquer</translation>
    </message>
    <message>
        <source>Convert all to obstacles (makes copies)</source>
        <translation>Tout convertir en obstacles (crée des copies)</translation>
    </message>
    <message>
        <source>Convert all to annotations (makes copies)</source>
        <translation>Tout convertir en annotations (crée des copies)</translation>
    </message>
    <message>
        <source>Convert all to boundaries (makes copies)</source>
        <translation>Tout convertir en limites (crée des copies)</translation>
    </message>
</context>
<context>
    <name>BuyMoreButton</name>
    <message>
        <source>Buy more</source>
        <translation>Acheter plus</translation>
    </message>
</context>
<context>
    <name>CameraParametersPage</name>
    <message>
        <source>Camera parameters file</source>
        <translation>Fichier de paramètres de caméra</translation>
    </message>
    <message>
        <source>Specify a file containing camera parameters to be used during processing.

Please refer to the Knowledge Base for the format of the file.</source>
        <translation>Indiquez un fichier contenant les paramètres de caméra à utiliser pendant le traitement.

Le format du fichier est décrit dans la base de connaissances.</translation>
    </message>
    <message>
        <source>Currently linked file</source>
        <translation>Fichier actuellement lié</translation>
    </message>
    <message>
        <source>No file specified.</source>
        <translation>Aucun fichier indiqué.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Select file</source>
        <translation>Sélectionner un fichier</translation>
    </message>
    <message>
        <source>XML files</source>
        <translation>Fichiers XML</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Tous les fichiers</translation>
    </message>
</context>
<context>
    <name>CaptureEventCircleRenderBackend</name>
    <message>
        <source>Invalid altitude</source>
        <translation>Altitude non valide</translation>
    </message>
    <message>
        <source>Invalid location</source>
        <translation>Position non valide</translation>
    </message>
</context>
<context>
    <name>CheckList</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Left map: %1</source>
        <translation>Carte de gauche : %1</translation>
    </message>
    <message>
        <source>Right map: %1</source>
        <translation>Carte de droite : %1</translation>
    </message>
</context>
<context>
    <name>CopyToLayersDialog</name>
    <message>
        <source>Copy to layers</source>
        <translation>Copier vers des couches</translation>
    </message>
    <message>
        <source>Select the layers to copy to</source>
        <translation>Sélectionnez les couches de destination</translation>
    </message>
    <message>
        <source>There is no other image layer to copy to.</source>
        <translation>Il n&apos;y a aucune autre couche d&apos;image vers laquelle copier.</translation>
    </message>
</context>
<context>
    <name>CreateOperationLayer</name>
    <message>
        <source>Open a project with an image layer to create an operation layer.</source>
        <translation>Ouvrez un projet avec une couche d&apos;image pour créer une couche d&apos;opération.</translation>
    </message>
    <message>
        <source>Create operation layer</source>
        <translation>Créer une couche d&apos;opération</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Help</source>
        <translation>Aide</translation>
    </message>
    <message>
        <source>Help and Resources</source>
        <translation>Aide et ressources</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>Change organization</source>
        <translation>Changer d&apos;organisation</translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation>Non groupés</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projets</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ressources</translation>
    </message>
    <message>
        <source>Storage folder</source>
        <translation>Dossier de stockage</translation>
    </message>
</context>
<context>
    <name>DashboardSection</name>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
</context>
<context>
    <name>DataPurchaseDialog</name>
    <message>
        <source>Purchase satellite data</source>
        <translation>Acheter des données satellite</translation>
    </message>
    <message numerus="yes">
        <source>%n multispectral layer(s)</source>
        <translation>
            <numerusform>%n couche multispectrale</numerusform>
            <numerusform>%n couches multispectrales</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n NDVI layer(s)</source>
        <translation>
            <numerusform>%n couche NDVI</numerusform>
            <numerusform>%n couches NDVI</numerusform>
        </translation>
    </message>
    <message>
        <source>Boundary area: %1 (buffered to %2)</source>
        <translation>Surface de la limite : %1 (tampon de %2)</translation>
    </message>
    <message>
        <source>Boundary area: %1</source>
        <translation>Surface de la limite : %1</translation>
    </message>
    <message>
        <source>Total charged area: %1</source>
        <translation>Surface totale facturée : %1</translation>
    </message>
    <message>
        <source>Your balance</source>
        <translation>Votre solde</translation>
    </message>
    <message>
        <source>New balance</source>
        <translation>Nouveau solde</translation>
    </message>
    <message>
        <source>Not enough credits. Buy more to create layers.</source>
        <translation>Crédits insuffisants. Achetez-en pour créer des couches.</translation>
    </message>
    <message numerus="yes">
        <source>We will notify you by mail once your layer(s) is/are ready for download into Tillora.</source>
        <translation>
            <numerusform>Nous vous préviendrons par e-mail dès que votre couche sera prête à être téléchargée dans Tillora.</numerusform>
            <numerusform>Nous vous préviendrons par e-mail dès que vos couches seront prêtes à être téléchargées dans Tillora.</numerusform>
        </translation>
    </message>
    <message>
        <source>Purchase and create layers</source>
        <translation>Acheter et créer les couches</translation>
    </message>
</context>
<context>
    <name>DisclaimerDialog</name>
    <message>
        <source>Check the prescription before you apply it</source>
        <translation>Vérifiez la carte de préconisation avant de l&apos;appliquer</translation>
    </message>
    <message>
        <source>The exported file is made from the imagery and the rates you chose. It is a suggestion, not a guarantee: check the zones, the rates and the field boundary, and the settings of the machine or drone that applies it. You are responsible for how the prescription is applied.</source>
        <translation>Le fichier exporté est établi à partir des images et des doses que vous avez choisies. C&apos;est une suggestion, pas une garantie : vérifiez les zones, les doses et la limite de parcelle, ainsi que les réglages de la machine ou du drone qui l&apos;applique. Vous êtes responsable de la manière dont la préconisation est appliquée.</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>Plus d&apos;informations</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>J&apos;ai compris</translation>
    </message>
</context>
<context>
    <name>DuzuzUvoConsentDialog</name>
    <message>
        <source>Learn from my data</source>
        <translation>Apprendre de mes données</translation>
    </message>
    <message>
        <source>This option will send data from the areas around marked examples to a private %1 server so that we can improve this and other tools for you and other users. We will send the following information:</source>
        <translation>Cette option enverra les données des zones autour des exemples marqués à un serveur privé %1 afin que nous puissions améliorer cet outil et d&apos;autres pour vous et les autres utilisateurs. Nous enverrons les informations suivantes :</translation>
    </message>
    <message>
        <source>Geolocated image data</source>
        <translation>Données d&apos;image géolocalisées</translation>
    </message>
    <message>
        <source>Geolocation and size of marked examples</source>
        <translation>Géolocalisation et taille des exemples marqués</translation>
    </message>
    <message>
        <source>Marked as count or ignore</source>
        <translation>Marqué comme à compter ou à ignorer</translation>
    </message>
    <message>
        <source>Name of the layer</source>
        <translation>Nom de la couche</translation>
    </message>
    <message>
        <source>Size of the layer (area)</source>
        <translation>Taille de la couche (surface)</translation>
    </message>
    <message>
        <source>Acquisition time of the layer (original image capture time)</source>
        <translation>Date d&apos;acquisition de la couche (heure de prise de vue d&apos;origine)</translation>
    </message>
    <message>
        <source>Crop type, crop, growth stage, and text entered for &quot;notes&quot;</source>
        <translation>Type de culture, culture, stade de développement et texte saisi dans « notes »</translation>
    </message>
    <message>
        <source>Name of the created result</source>
        <translation>Nom du résultat créé</translation>
    </message>
    <message>
        <source>Name of the project</source>
        <translation>Nom du projet</translation>
    </message>
    <message>
        <source>%1 user account number</source>
        <translation>Numéro de compte utilisateur %1</translation>
    </message>
</context>
<context>
    <name>EditableGeometryButtons</name>
    <message>
        <source>Accept</source>
        <extracomment>Tooltip text for a button that will accept the changes to an annotation (verb)</extracomment>
        <translation>Valider</translation>
    </message>
</context>
<context>
    <name>EditableGeometryEditingTools</name>
    <message>
        <source>Add hole</source>
        <extracomment>Tooltip for a button that allows adding a hole to a sub-polygon of an area annotation</extracomment>
        <translation>Ajouter un trou</translation>
    </message>
    <message>
        <source>Add sub-polygon</source>
        <extracomment>Tooltip for a button that allows adding a sub-polygon to an area annotation</extracomment>
        <translation>Ajouter un sous-polygone</translation>
    </message>
    <message>
        <source>Show measurements</source>
        <extracomment>Tooltip for a button that allows showing measurements of an geometry item</extracomment>
        <translation>Afficher les mesures</translation>
    </message>
    <message>
        <source>Delete selected item</source>
        <extracomment>Tooltip for a button that allows the deletion of a sub-polygon of an area annotation</extracomment>
        <translation>Supprimer l&apos;élément sélectionné</translation>
    </message>
</context>
<context>
    <name>EmptyPage</name>
    <message>
        <source>This tool is not available in this build.</source>
        <translation>Cet outil n&apos;est pas disponible dans cette version.</translation>
    </message>
</context>
<context>
    <name>ExclusionStep</name>
    <message>
        <source>Limit which cells will be used in the zonation. This can be used to target only weed nest from a certain size upwards for spot spraying applications.</source>
        <translation>Limitez les cellules utilisées dans le zonage. Cela permet de cibler uniquement les foyers d&apos;adventices à partir d&apos;une certaine taille pour la pulvérisation localisée.</translation>
    </message>
    <message>
        <source>Minimum visible pixels per cell</source>
        <translation>Nombre minimal de pixels visibles par cellule</translation>
    </message>
    <message>
        <source>No exclusion</source>
        <translation>Aucune exclusion</translation>
    </message>
    <message>
        <source>Full exclusion</source>
        <translation>Exclusion totale</translation>
    </message>
</context>
<context>
    <name>ExportAnnotationsOptions</name>
    <message>
        <source>Export annotations</source>
        <translation>Exporter les annotations</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Couche</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Annotations</translation>
    </message>
    <message>
        <source>This layer has no annotations.</source>
        <translation>Cette couche n&apos;a pas d&apos;annotations.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>ExportBoundariesOptions</name>
    <message>
        <source>Export boundaries</source>
        <translation>Exporter les limites</translation>
    </message>
    <message>
        <source>No boundaries yet.</source>
        <translation>Aucune limite pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Obstacles</translation>
    </message>
    <message>
        <source>No obstacles yet.</source>
        <translation>Aucun obstacle pour l&apos;instant.</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Attributs</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>MyJohnDeere compatible</source>
        <translation>Compatible MyJohnDeere</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>ExportCheckList</name>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Tout désélectionner</translation>
    </message>
</context>
<context>
    <name>ExportCsvOptions</name>
    <message>
        <source>Export statistics</source>
        <translation>Exporter les statistiques</translation>
    </message>
    <message>
        <source>Select layers</source>
        <translation>Sélectionner des couches</translation>
    </message>
    <message>
        <source>Statistics can be exported for surface models and index layers; this project has none.</source>
        <translation>Les statistiques peuvent être exportées pour les modèles de surface et les couches d&apos;indice ; ce projet n&apos;en a pas.</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Séparateur décimal</translation>
    </message>
    <message>
        <source>Point (1.5)</source>
        <translation>Point (1.5)</translation>
    </message>
    <message>
        <source>Comma (1,5)</source>
        <translation>Virgule (1,5)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>ExportFileDialog</name>
    <message>
        <source>Export as</source>
        <translation>Exporter sous</translation>
    </message>
</context>
<context>
    <name>ExportFolderDialog</name>
    <message>
        <source>Select a destination folder</source>
        <translation>Sélectionnez un dossier de destination</translation>
    </message>
</context>
<context>
    <name>ExportFormatChoice</name>
    <message>
        <source>File format</source>
        <translation>Format de fichier</translation>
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
        <translation>Fichiers KML</translation>
    </message>
    <message>
        <source>Shapefiles</source>
        <translation>Shapefiles</translation>
    </message>
    <message>
        <source>GeoJSON files</source>
        <translation>Fichiers GeoJSON</translation>
    </message>
    <message>
        <source>Export as</source>
        <translation>Exporter sous</translation>
    </message>
</context>
<context>
    <name>ExportLayersOptions</name>
    <message>
        <source>Export layers</source>
        <translation>Exporter les couches</translation>
    </message>
    <message>
        <source>Select layers to export</source>
        <translation>Sélectionnez les couches à exporter</translation>
    </message>
    <message>
        <source>This project has no image layers.</source>
        <translation>Ce projet n&apos;a pas de couches d&apos;image.</translation>
    </message>
</context>
<context>
    <name>ExportLayersSettingsDialog</name>
    <message>
        <source>Export settings</source>
        <translation>Paramètres d&apos;export</translation>
    </message>
    <message>
        <source>Export type</source>
        <translation>Type d&apos;export</translation>
    </message>
    <message>
        <source>(displayed RGB data with JPEG-compression)</source>
        <translation>(données RVB affichées avec compression JPEG)</translation>
    </message>
    <message>
        <source>(all color bands, lossless compression)</source>
        <translation>(toutes les bandes de couleur, compression sans perte)</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Les deux</translation>
    </message>
    <message>
        <source>Overviews (image pyramids)</source>
        <translation>Aperçus (pyramides d&apos;images)</translation>
    </message>
    <message>
        <source>Overviews provide a more responsive viewing experience in applications that support them, but require extra disk space.</source>
        <translation>Les aperçus rendent l&apos;affichage plus fluide dans les applications qui les prennent en charge, mais demandent de l&apos;espace disque supplémentaire.</translation>
    </message>
    <message>
        <source>No overviews</source>
        <translation>Aucun aperçu</translation>
    </message>
    <message>
        <source>Embedded overviews</source>
        <translation>Aperçus intégrés</translation>
    </message>
    <message>
        <source>Image scale</source>
        <translation>Échelle de l&apos;image</translation>
    </message>
    <message>
        <source>Total export size (approx.):</source>
        <translation>Taille totale de l&apos;export (env.) :</translation>
    </message>
    <message>
        <source>Calculating…</source>
        <translation>Calcul…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>ExportMenu</name>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Couches</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Annotations</translation>
    </message>
    <message>
        <source>Targeted operations</source>
        <translation>Opérations ciblées</translation>
    </message>
    <message>
        <source>Statistics (CSV)</source>
        <translation>Statistiques (CSV)</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>PDF report</source>
        <translation>Rapport PDF</translation>
    </message>
    <message>
        <source>Water management</source>
        <translation>Gestion de l&apos;eau</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projet</translation>
    </message>
    <message>
        <source>Log files</source>
        <translation>Fichiers journaux</translation>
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
        <translation>Mission de contour XAG</translation>
    </message>
    <message>
        <source>XAG VRA mission</source>
        <translation>Mission VRA XAG</translation>
    </message>
    <message>
        <source>DJI Agras (T-series)</source>
        <translation>DJI Agras (série T)</translation>
    </message>
    <message>
        <source>DJI Agras boundary mission</source>
        <translation>Mission de contour DJI Agras</translation>
    </message>
    <message>
        <source>DJI Agras VRA mission</source>
        <translation>Mission VRA DJI Agras</translation>
    </message>
    <message>
        <source>TopXGun</source>
        <translation>TopXGun</translation>
    </message>
    <message>
        <source>TopXGun boundary mission</source>
        <translation>Mission de contour TopXGun</translation>
    </message>
    <message>
        <source>TopXGun VRA mission</source>
        <translation>Mission VRA TopXGun</translation>
    </message>
    <message>
        <source>Talos drones</source>
        <translation>Drones Talos</translation>
    </message>
    <message>
        <source>Talos boundary mission</source>
        <translation>Mission de contour Talos</translation>
    </message>
    <message>
        <source>Talos VRA mission</source>
        <translation>Mission VRA Talos</translation>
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
        <translation>Mission de contour AgroSol GCS</translation>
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
        <translation>Mission de contour EAVision</translation>
    </message>
    <message>
        <source>EAVision VRA mission</source>
        <translation>Mission VRA EAVision</translation>
    </message>
    <message>
        <source>ABZ Innovation (L &amp; S series)</source>
        <translation>ABZ Innovation (séries L et S)</translation>
    </message>
    <message>
        <source>John Deere</source>
        <translation>John Deere</translation>
    </message>
    <message>
        <source>Generic tractor/sprayer</source>
        <translation>Tracteur/pulvérisateur générique</translation>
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
        <translation>Exporter les opérations</translation>
    </message>
    <message>
        <source>Operation layer</source>
        <translation>Couche d&apos;opération</translation>
    </message>
    <message>
        <source>This project has no operation layers: create one in the operations tool first.</source>
        <translation>Ce projet n&apos;a pas de couches d&apos;opération : créez-en d&apos;abord une avec l&apos;outil d&apos;opérations.</translation>
    </message>
    <message>
        <source>Export for</source>
        <translation>Exporter pour</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Format de fichier</translation>
    </message>
    <message>
        <source>Shapefile export can not be used with this distribution of rates</source>
        <translation>L&apos;export Shapefile ne peut pas être utilisé avec cette répartition des doses</translation>
    </message>
    <message>
        <source>There are no rates assigned to any cell</source>
        <translation>Aucune dose n&apos;est attribuée à une cellule</translation>
    </message>
    <message>
        <source>This export format cannot export this many cells with a rate assigned. Please create an operation with a larger cell size.</source>
        <translation>Ce format d&apos;export ne peut pas exporter autant de cellules avec une dose attribuée. Créez une opération avec une taille de cellule plus grande.</translation>
    </message>
    <message>
        <source>This export format supports a maximum of 3 rates.</source>
        <translation>Ce format d&apos;export accepte au maximum 3 doses.</translation>
    </message>
    <message>
        <source>This export format supports only the following rate units: %1 and %2.</source>
        <translation>Ce format d&apos;export n&apos;accepte que les unités de dose suivantes : %1 et %2.</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>volume</translation>
    </message>
    <message>
        <source>weight</source>
        <translation>poids</translation>
    </message>
    <message>
        <source>This export format only supports areas up to %1. The current area is %2.</source>
        <translation>Ce format d&apos;export n&apos;accepte que des surfaces jusqu&apos;à %1. La surface actuelle est de %2.</translation>
    </message>
    <message>
        <source>Invalid characters in operation name, %1 not permitted. Please rename and try again.</source>
        <translation>Caractères non valides dans le nom de l&apos;opération, %1 non autorisé. Renommez et réessayez.</translation>
    </message>
    <message>
        <source>This export format supports only one rate.</source>
        <translation>Ce format d&apos;export n&apos;accepte qu&apos;une seule dose.</translation>
    </message>
    <message>
        <source>%1 missions do not support multiple boundaries or MultiPolygon boundaries.</source>
        <translation>Les missions %1 ne prennent pas en charge plusieurs limites ni les limites MultiPolygon.</translation>
    </message>
    <message>
        <source>This export format cannot export cells smaller than %1. Please create an operation with a larger cell size.</source>
        <translation>Ce format d&apos;export ne peut pas exporter de cellules plus petites que %1. Créez une opération avec une taille de cellule plus grande.</translation>
    </message>
    <message>
        <source>This export format cannot export cells larger than %1. Please create an operation with a smaller cell size.</source>
        <translation>Ce format d&apos;export ne peut pas exporter de cellules plus grandes que %1. Créez une opération avec une taille de cellule plus petite.</translation>
    </message>
    <message>
        <source>Add a zero-rate zone</source>
        <translation>Ajouter une zone à dose nulle</translation>
    </message>
    <message>
        <source>Holes as obstacles</source>
        <translation>Trous comme obstacles</translation>
    </message>
    <message>
        <source>Holes as no-spray areas</source>
        <translation>Trous comme zones non traitées</translation>
    </message>
    <message>
        <source>Cell size (m)</source>
        <translation>Taille de cellule (m)</translation>
    </message>
    <message>
        <source>Flight height</source>
        <translation>Hauteur de vol</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Spray width</source>
        <translation>Largeur de pulvérisation</translation>
    </message>
    <message>
        <source>The mission flies at this height and sprays lanes of this width.</source>
        <translation>La mission vole à cette hauteur et pulvérise des passages de cette largeur.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>ExportPathDialog</name>
    <message>
        <source>New folder</source>
        <translation>Nouveau dossier</translation>
    </message>
    <message>
        <source>New folder name</source>
        <translation>Nom du nouveau dossier</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nom du fichier</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Fichiers de type</translation>
    </message>
    <message>
        <source>1 file chosen</source>
        <translation>1 fichier choisi</translation>
    </message>
    <message>
        <source>%1 files chosen</source>
        <translation>%1 fichiers choisis</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Ouvrir</translation>
    </message>
</context>
<context>
    <name>ExportPdfOptions</name>
    <message>
        <source>Export PDF report</source>
        <translation>Exporter le rapport PDF</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Titre</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Select layers</source>
        <translation>Sélectionner des couches</translation>
    </message>
    <message>
        <source>This project has no layers to put in a report.</source>
        <translation>Ce projet n&apos;a pas de couches à mettre dans un rapport.</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Annotations</translation>
    </message>
    <message>
        <source>Include field report</source>
        <translation>Inclure le rapport de parcelle</translation>
    </message>
    <message>
        <source>Include basemap</source>
        <translation>Inclure le fond de carte</translation>
    </message>
    <message>
        <source>Use my own contact details</source>
        <translation>Utiliser mes propres coordonnées</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Format du papier</translation>
    </message>
    <message>
        <source>A4</source>
        <translation>A4</translation>
    </message>
    <message>
        <source>Letter</source>
        <translation>Lettre</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>Fichiers PDF</translation>
    </message>
</context>
<context>
    <name>ExportSnapshotOptions</name>
    <message>
        <source>Export snapshot</source>
        <translation>Exporter une capture</translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation>Images PNG</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>Images JPEG</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Capture</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Couche</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>Vue actuelle</translation>
    </message>
    <message>
        <source>Full map</source>
        <translation>Carte entière</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualité</translation>
    </message>
    <message>
        <source>GSD:</source>
        <translation>GSD :</translation>
    </message>
    <message>
        <source>Dimensions:</source>
        <translation>Dimensions :</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>Taille du fichier :</translation>
    </message>
    <message>
        <source>Label size</source>
        <translation>Taille des étiquettes</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Format</translation>
    </message>
    <message>
        <source>Include basemap</source>
        <translation>Inclure le fond de carte</translation>
    </message>
    <message>
        <source>Include boundaries</source>
        <translation>Inclure les limites</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>ExportTrimbleOptions</name>
    <message>
        <source>Export Trimble multi-plane</source>
        <translation>Exporter Trimble multiplan</translation>
    </message>
    <message>
        <source>Select surface model</source>
        <translation>Sélectionner le modèle de surface</translation>
    </message>
    <message>
        <source>This project has no surface model.</source>
        <translation>Ce projet n&apos;a pas de modèle de surface.</translation>
    </message>
    <message>
        <source>Select field boundary</source>
        <translation>Sélectionner la limite de parcelle</translation>
    </message>
    <message>
        <source>No field boundary lies on this surface model.</source>
        <translation>Aucune limite de parcelle ne se trouve sur ce modèle de surface.</translation>
    </message>
    <message>
        <source>Select master benchmark point</source>
        <translation>Sélectionner le point de référence principal</translation>
    </message>
    <message>
        <source>No master benchmark points yet</source>
        <translation>Aucun point de référence principal pour l&apos;instant</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>ExportXYZController</name>
    <message>
        <source>about %1</source>
        <translation>environ %1</translation>
    </message>
</context>
<context>
    <name>ExportXYZOptions</name>
    <message>
        <source>Export XYZ points</source>
        <translation>Exporter les points XYZ</translation>
    </message>
    <message>
        <source>Surface model</source>
        <translation>Modèle de surface</translation>
    </message>
    <message>
        <source>This project has no surface model.</source>
        <translation>Ce projet n&apos;a pas de modèle de surface.</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Coordonnées</translation>
    </message>
    <message>
        <source>Projected (metres)</source>
        <translation>Projetées (mètres)</translation>
    </message>
    <message>
        <source>Geographic (latitude, longitude)</source>
        <translation>Géographiques (latitude, longitude)</translation>
    </message>
    <message>
        <source>Grid resolution</source>
        <translation>Résolution de la grille</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Points :</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>Taille du fichier :</translation>
    </message>
    <message>
        <source>Coordinate system:</source>
        <translation>Système de coordonnées :</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
</context>
<context>
    <name>FieldInsightsButtons</name>
    <message>
        <source>Generate Vadud Oravurov</source>
        <translation>Générer Vadud Oravurov</translation>
    </message>
    <message>
        <source>You are offline</source>
        <translation>Vous êtes hors ligne</translation>
    </message>
    <message>
        <source>You are offline. Field insights are made by the cloud service: connect to the internet to generate them.</source>
        <translation>Vous êtes hors ligne. Les analyses de parcelle sont produites par le service cloud : connectez-vous à Internet pour les générer.</translation>
    </message>
    <message>
        <source>Show Vadud Oravurov</source>
        <translation>Afficher Vadud Oravurov</translation>
    </message>
    <message>
        <source>Delete Vadud Oravurov</source>
        <translation>Supprimer Vadud Oravurov</translation>
    </message>
    <message>
        <source>No cloud service is configured</source>
        <translation>Aucun service cloud n&apos;est configuré</translation>
    </message>
    <message>
        <source>Field insights are made by a cloud service, and none is configured for this installation (AccountHost under [Deployment] in the settings file).</source>
        <translation>Les analyses de parcelle sont produites par un service cloud, et aucun n&apos;est configuré pour cette installation (AccountHost sous [Deployment] dans le fichier de paramètres).</translation>
    </message>
</context>
<context>
    <name>FilterRow</name>
    <message>
        <source>Filter by</source>
        <translation>Filtrer par</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
</context>
<context>
    <name>GridSetup</name>
    <message>
        <source>Define the grid that will determine the granularity of the operation layer</source>
        <translation>Définissez la grille qui déterminera la finesse de la couche d&apos;opération</translation>
    </message>
    <message>
        <source>Show annotations</source>
        <translation>Afficher les annotations</translation>
    </message>
    <message>
        <source>Show boundaries</source>
        <translation>Afficher les limites</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Taille de cellule</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotation</translation>
    </message>
    <message>
        <source>Horizontal offset</source>
        <translation>Décalage horizontal</translation>
    </message>
    <message>
        <source>Vertical offset</source>
        <translation>Décalage vertical</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>GroupPickList</name>
    <message>
        <source>Farms</source>
        <translation>Exploitations</translation>
    </message>
    <message>
        <source>Unnamed farm</source>
        <translation>Exploitation sans nom</translation>
    </message>
    <message>
        <source>New farm</source>
        <translation>Nouvelle exploitation</translation>
    </message>
    <message>
        <source>Edit farms</source>
        <translation>Modifier les exploitations</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>Unnamed client</source>
        <translation>Client sans nom</translation>
    </message>
    <message>
        <source>New client</source>
        <translation>Nouveau client</translation>
    </message>
    <message>
        <source>Edit clients</source>
        <translation>Modifier les clients</translation>
    </message>
    <message>
        <source>Organizations</source>
        <translation>Organisations</translation>
    </message>
    <message>
        <source>Unnamed organization</source>
        <translation>Organisation sans nom</translation>
    </message>
    <message>
        <source>New organization</source>
        <translation>Nouvelle organisation</translation>
    </message>
    <message>
        <source>Edit organizations</source>
        <translation>Modifier les organisations</translation>
    </message>
    <message>
        <source>Crop types</source>
        <translation>Types de culture</translation>
    </message>
    <message>
        <source>Unnamed crop type</source>
        <translation>Type de culture sans nom</translation>
    </message>
    <message>
        <source>New crop type</source>
        <translation>Nouveau type de culture</translation>
    </message>
    <message>
        <source>Edit crop types</source>
        <translation>Modifier les types de culture</translation>
    </message>
    <message>
        <source>Crop varieties</source>
        <translation>Variétés</translation>
    </message>
    <message>
        <source>Unnamed crop variety</source>
        <translation>Variété sans nom</translation>
    </message>
    <message>
        <source>New crop variety</source>
        <translation>Nouvelle variété</translation>
    </message>
    <message>
        <source>Edit crop varieties</source>
        <translation>Modifier les variétés</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Terminé</translation>
    </message>
</context>
<context>
    <name>HDChart</name>
    <message numerus="yes">
        <source>No results found in the last %n year(s)</source>
        <translation>
            <numerusform>Aucun résultat trouvé sur %n an</numerusform>
            <numerusform>Aucun résultat trouvé sur les %n dernières années</numerusform>
        </translation>
    </message>
    <message>
        <source>Order new image</source>
        <translation>Commander une nouvelle image</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help and resources</source>
        <translation>Aide et ressources</translation>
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
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>Video tutorials</source>
        <translation>Tutoriels vidéo</translation>
    </message>
    <message>
        <source>Webinars</source>
        <translation>Webinaires</translation>
    </message>
    <message>
        <source>Frequently asked questions</source>
        <translation>Questions fréquentes</translation>
    </message>
    <message>
        <source>Knowledge base</source>
        <translation>Base de connaissances</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Communauté</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>Contacter le support</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Formation</translation>
    </message>
</context>
<context>
    <name>HistogramStep</name>
    <message>
        <source>Adjust the coloring and transparency of the index layer pixels. Only visible pixels will be used for the zonation. This can be used to mask out soil if needed.</source>
        <translation>Réglez la coloration et la transparence des pixels de la couche d&apos;indice. Seuls les pixels visibles sont utilisés pour le zonage. Cela permet de masquer le sol si nécessaire.</translation>
    </message>
</context>
<context>
    <name>ImportGeoTiffBackend</name>
    <message>
        <source>Importing GeoTIFF…</source>
        <translation>Import du GeoTIFF…</translation>
    </message>
</context>
<context>
    <name>ImportImages</name>
    <message>
        <source>Import files</source>
        <translation>Importer des fichiers</translation>
    </message>
    <message>
        <source>Satellite data</source>
        <translation>Données satellite</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Télécharger</translation>
    </message>
    <message>
        <source>Captured by drone</source>
        <translation>Prises par drone</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Images</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Dossier</translation>
    </message>
    <message>
        <source>Other map</source>
        <translation>Autre carte</translation>
    </message>
    <message>
        <source>GeoTIFF</source>
        <translation>GeoTIFF</translation>
    </message>
    <message>
        <source>From basemap</source>
        <translation>Depuis le fond de carte</translation>
    </message>
</context>
<context>
    <name>ImportImagesFileDialog</name>
    <message>
        <source>Select images</source>
        <translation>Sélectionner des images</translation>
    </message>
    <message>
        <source>Select a folder of images</source>
        <translation>Sélectionnez un dossier d&apos;images</translation>
    </message>
    <message>
        <source>Select a GeoTIFF file</source>
        <translation>Sélectionnez un fichier GeoTIFF</translation>
    </message>
</context>
<context>
    <name>IndexCalculator</name>
    <message>
        <source>Index calculator</source>
        <translation>Calculatrice d&apos;indices</translation>
    </message>
    <message>
        <source>A custom index is a formula over the bands of the source layer, for example (nir - red) / (nir + red). Click a band or a key to insert it at the cursor; C clears the formula. Preview the formula on the map, then save it as a new layer under its name: saved formulas are offered again under the name field.</source>
        <translation>Un indice personnalisé est une formule portant sur les bandes de la couche source, par exemple (nir - red) / (nir + red). Cliquez sur une bande ou une touche pour l&apos;insérer au curseur ; C efface la formule. Prévisualisez la formule sur la carte, puis enregistrez-la sous son nom comme nouvelle couche : les formules enregistrées sont reproposées sous le champ du nom.</translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation>Couche source</translation>
    </message>
    <message>
        <source>No image layer</source>
        <translation>Aucune couche d&apos;image</translation>
    </message>
    <message>
        <source>Name / load index</source>
        <translation>Nommer / charger un indice</translation>
    </message>
    <message>
        <source>Name or load a stored index</source>
        <translation>Nommez ou chargez un indice enregistré</translation>
    </message>
    <message>
        <source>An index with this name is stored with another formula.</source>
        <translation>Un indice portant ce nom est enregistré avec une autre formule.</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Bandes</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formule</translation>
    </message>
    <message>
        <source>for example (nir - red) / (nir + red)</source>
        <translation>par exemple (nir - red) / (nir + red)</translation>
    </message>
    <message>
        <source>%1 (at character %2)</source>
        <translation>%1 (au caractère %2)</translation>
    </message>
    <message>
        <source>Clear the formula</source>
        <translation>Effacer la formule</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
    <message>
        <source>Preview the formula and give it a name to save it as a new index layer.</source>
        <translation>Prévisualisez la formule et donnez-lui un nom pour l&apos;enregistrer comme nouvelle couche d&apos;indice.</translation>
    </message>
</context>
<context>
    <name>IndexCalculatorBackend</name>
    <message>
        <source>The variable &quot;%1&quot; has the metric unit &quot;%2&quot; when evaluating the formula.</source>
        <translation>La variable « %1 » a l&apos;unité métrique « %2 » lors de l&apos;évaluation de la formule.</translation>
    </message>
    <message>
        <source>Invalid formula</source>
        <translation>Formule non valide</translation>
    </message>
    <message>
        <source>Saving Custom Index…</source>
        <translation>Enregistrement de l&apos;indice personnalisé…</translation>
    </message>
    <message>
        <source>Invalid character</source>
        <translation>Caractère non valide</translation>
    </message>
    <message>
        <source>Missing brackets</source>
        <translation>Parenthèses manquantes</translation>
    </message>
    <message>
        <source>Incorrect brackets</source>
        <translation>Parenthèses incorrectes</translation>
    </message>
    <message>
        <source>Incorrect argument count</source>
        <translation>Nombre d&apos;arguments incorrect</translation>
    </message>
    <message>
        <source>Unexpected symbol</source>
        <translation>Symbole inattendu</translation>
    </message>
    <message>
        <source>Variable not available</source>
        <translation>Variable non disponible</translation>
    </message>
    <message>
        <source>Syntax error</source>
        <translation>Erreur de syntaxe</translation>
    </message>
</context>
<context>
    <name>IndexGenerator</name>
    <message>
        <source>Index generator</source>
        <translation>Générateur d&apos;indices</translation>
    </message>
    <message>
        <source>A vegetation index combines the bands of an image into one value per pixel that follows plant vigour: NDVI and NDRE need a near-infrared band, VARI and TGI work on ordinary colour photos. Each index you tick becomes a new layer, coloured with a legend on the map.</source>
        <translation>Un indice de végétation combine les bandes d&apos;une image en une valeur par pixel qui suit la vigueur des plantes : NDVI et NDRE demandent une bande proche infrarouge, VARI et TGI fonctionnent avec des photos couleur ordinaires. Chaque indice coché devient une nouvelle couche, colorée avec une légende sur la carte.</translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation>Couche source</translation>
    </message>
    <message>
        <source>No image layer</source>
        <translation>Aucune couche d&apos;image</translation>
    </message>
    <message>
        <source>Indices</source>
        <translation>Indices</translation>
    </message>
    <message>
        <source>%1 (already a layer)</source>
        <translation>%1 (déjà une couche)</translation>
    </message>
    <message>
        <source>Generating it again adds a copy under a new name.</source>
        <translation>Le générer à nouveau ajoute une copie sous un nouveau nom.</translation>
    </message>
    <message>
        <source>Add or import an image layer to generate indices from it.</source>
        <translation>Ajoutez ou importez une couche d&apos;image pour en générer des indices.</translation>
    </message>
    <message>
        <source>The bands of this layer give no built-in index.</source>
        <translation>Les bandes de cette couche ne donnent aucun indice intégré.</translation>
    </message>
    <message>
        <source>Generate %1 indices</source>
        <translation>Générer %1 indices</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Générer</translation>
    </message>
    <message>
        <source>Custom index…</source>
        <translation>Indice personnalisé…</translation>
    </message>
</context>
<context>
    <name>IndexGeneratorBackend</name>
    <message>
        <source>Generating indices…</source>
        <translation>Génération des indices…</translation>
    </message>
</context>
<context>
    <name>KwfCheckListWithTitle</name>
    <message>
        <source>Select all</source>
        <translation>Tout sélectionner</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Tout désélectionner</translation>
    </message>
</context>
<context>
    <name>KwfDialogShowAgainCheckBox</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Ne plus afficher</translation>
    </message>
</context>
<context>
    <name>KwfMapMouseLocationIndicator</name>
    <message>
        <source>Save as marker</source>
        <translation>Enregistrer comme repère</translation>
    </message>
</context>
<context>
    <name>KwfResetButton</name>
    <message>
        <source>Reset to default values</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
</context>
<context>
    <name>KwfTextContextMenuArea</name>
    <message>
        <source>Cut</source>
        <translation>Couper</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copier</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Coller</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Tout sélectionner</translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Country/Region</source>
        <translation>Pays/région</translation>
    </message>
</context>
<context>
    <name>LayerAnnotations</name>
    <message>
        <source>Import photos</source>
        <translation>Importer des photos</translation>
    </message>
    <message>
        <source>Import file</source>
        <translation>Importer un fichier</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Tout copier</translation>
    </message>
    <message>
        <source>Duplicate all on this layer</source>
        <translation>Tout dupliquer sur cette couche</translation>
    </message>
    <message>
        <source>Copy all to different layer</source>
        <translation>Tout copier vers une autre couche</translation>
    </message>
    <message>
        <source>Convert all to boundaries (makes copies)</source>
        <translation>Tout convertir en limites (crée des copies)</translation>
    </message>
    <message>
        <source>Convert all to obstacles (makes copies)</source>
        <translation>Tout convertir en obstacles (crée des copies)</translation>
    </message>
    <message>
        <source>No annotations yet. Add points, lines or areas with the Annotation tool over the map.</source>
        <translation>Aucune annotation pour l&apos;instant. Ajoutez des points, des lignes ou des surfaces avec l&apos;outil d&apos;annotation sur la carte.</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Sans nom</translation>
    </message>
    <message>
        <source>Duplicate on this layer</source>
        <translation>Dupliquer sur cette couche</translation>
    </message>
    <message>
        <source>Copy to different layer</source>
        <translation>Copier vers une autre couche</translation>
    </message>
    <message>
        <source>Convert to boundary (makes copy)</source>
        <translation>Convertir en limite (crée une copie)</translation>
    </message>
    <message>
        <source>Convert to obstacle (makes copy)</source>
        <translation>Convertir en obstacle (crée une copie)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Couleur</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>Rempli</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Pièces jointes</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Manquant</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Retirer</translation>
    </message>
    <message>
        <source>Add photo</source>
        <translation>Ajouter une photo</translation>
    </message>
    <message>
        <source>Edit shape</source>
        <translation>Modifier la forme</translation>
    </message>
    <message>
        <source>Finish shape</source>
        <translation>Terminer la forme</translation>
    </message>
    <message>
        <source>Copy as single parts</source>
        <translation>Copier en parties séparées</translation>
    </message>
    <message>
        <source>Undo shape changes</source>
        <translation>Annuler les modifications de forme</translation>
    </message>
    <message>
        <source>Drag the corners on the map to change the shape.</source>
        <translation>Faites glisser les sommets sur la carte pour modifier la forme.</translation>
    </message>
</context>
<context>
    <name>LayerBoundarySelection</name>
    <message>
        <source>Choose the layer you want to use as a base layer for your operation</source>
        <translation>Choisissez la couche à utiliser comme couche de base pour votre opération</translation>
    </message>
    <message>
        <source>No index layer yet</source>
        <translation>Aucune couche d&apos;indice pour l&apos;instant</translation>
    </message>
    <message>
        <source>To pre-fill your operation with a zonation you need an index layer.</source>
        <translation>Pour pré-remplir votre opération avec un zonage, il vous faut une couche d&apos;indice.</translation>
    </message>
    <message>
        <source>Base layer</source>
        <translation>Couche de base</translation>
    </message>
</context>
<context>
    <name>LayerColorMapSettings</name>
    <message>
        <source>Colour map</source>
        <translation>Palette de couleurs</translation>
    </message>
    <message>
        <source>Value range</source>
        <translation>Plage de valeurs</translation>
    </message>
    <message>
        <source>Equalize histogram</source>
        <translation>Égaliser l&apos;histogramme</translation>
    </message>
    <message>
        <source>Colour values outside the range</source>
        <translation>Colorer les valeurs hors plage</translation>
    </message>
    <message>
        <source>Reset colours</source>
        <translation>Réinitialiser les couleurs</translation>
    </message>
</context>
<context>
    <name>LayerDisplaySettings</name>
    <message>
        <source>Show on map</source>
        <translation>Afficher sur la carte</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacité</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Band composite</source>
        <translation>Composition de bandes</translation>
    </message>
    <message>
        <source>Red shows %1, green %2, blue %3.</source>
        <translation>Le rouge montre %1, le vert %2, le bleu %3.</translation>
    </message>
</context>
<context>
    <name>LayerInformation</name>
    <message>
        <source>Kind</source>
        <translation>Nature</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Formule</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Bandes</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Type de données</translation>
    </message>
    <message>
        <source>Coordinate system</source>
        <translation>Système de coordonnées</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Pris le</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Fichier</translation>
    </message>
    <message>
        <source>Processing options</source>
        <translation>Options de traitement</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Traitement</translation>
    </message>
    <message>
        <source>Satellite imagery usage terms</source>
        <translation>Conditions d&apos;utilisation des images satellite</translation>
    </message>
    <message>
        <source>%1 GiB</source>
        <translation>%1 Gio</translation>
    </message>
    <message>
        <source>%1 MiB</source>
        <translation>%1 Mio</translation>
    </message>
    <message>
        <source>%1 KiB</source>
        <translation>%1 Kio</translation>
    </message>
</context>
<context>
    <name>LayerKinds</name>
    <message>
        <source>Boundaries</source>
        <translation>Limites</translation>
    </message>
    <message>
        <source>Targeted operation</source>
        <translation>Opération ciblée</translation>
    </message>
    <message>
        <source>Satellite image</source>
        <translation>Image satellite</translation>
    </message>
    <message>
        <source>Layer from basemap</source>
        <translation>Couche issue du fond de carte</translation>
    </message>
    <message>
        <source>Orthomosaic</source>
        <translation>Orthomosaïque</translation>
    </message>
    <message>
        <source>Vegetation index %1</source>
        <translation>Indice de végétation %1</translation>
    </message>
    <message>
        <source>Vegetation index</source>
        <translation>Indice de végétation</translation>
    </message>
    <message>
        <source>Surface model (heights)</source>
        <translation>Modèle de surface (hauteurs)</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Aucune image</translation>
    </message>
</context>
<context>
    <name>LayerPdfPages</name>
    <message>
        <source>Acquisition times are those of the photos used in each map.</source>
        <translation>Les heures d’acquisition sont celles des photos utilisées dans chaque carte.</translation>
    </message>
    <message>
        <source>Information not available</source>
        <translation>Informations non disponibles</translation>
    </message>
    <message>
        <source>%1, photos used in the map</source>
        <translation>%1, photos utilisées dans la carte</translation>
    </message>
</context>
<context>
    <name>LayerSettings</name>
    <message>
        <source>Colours</source>
        <translation>Couleurs</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Annotations</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Infos</translation>
    </message>
    <message>
        <source>Layer settings</source>
        <translation>Paramètres de la couche</translation>
    </message>
    <message>
        <source>This layer is being processed.</source>
        <translation>Cette couche est en cours de traitement.</translation>
    </message>
    <message>
        <source>Targeted operation</source>
        <translation>Opération ciblée</translation>
    </message>
    <message>
        <source>Base layer</source>
        <translation>Couche de base</translation>
    </message>
</context>
<context>
    <name>LayerTypeSelectionDialog</name>
    <message>
        <source>Layer type selection</source>
        <translation>Sélection du type de couche</translation>
    </message>
    <message>
        <source>Select which layer type you want to import:</source>
        <translation>Sélectionnez le type de couche à importer :</translation>
    </message>
    <message>
        <source>Vegetation index</source>
        <translation>Indice de végétation</translation>
    </message>
    <message>
        <source>(e.g NDVI)</source>
        <translation>(p. ex. NDVI)</translation>
    </message>
    <message>
        <source>DSM</source>
        <translation>MNS</translation>
    </message>
    <message>
        <source>Digital Surface Model</source>
        <translation>Modèle numérique de surface</translation>
    </message>
    <message>
        <source>(elevation data)</source>
        <translation>(données d&apos;altitude)</translation>
    </message>
</context>
<context>
    <name>Layers</name>
    <message>
        <source>Annotate</source>
        <translation>Annoter</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Couches</translation>
    </message>
    <message>
        <source>Show boundaries</source>
        <translation>Afficher les limites</translation>
    </message>
    <message>
        <source>No layers yet. Use Import to add drone images or a GeoTIFF map.</source>
        <translation>Aucune couche pour l&apos;instant. Utilisez Importer pour ajouter des images de drone ou une carte GeoTIFF.</translation>
    </message>
    <message>
        <source>Processing…</source>
        <translation>Traitement…</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>Magic</translation>
    </message>
    <message>
        <source>Magic selection tool</source>
        <translation>Outil de sélection Magic</translation>
    </message>
    <message>
        <source>Plant</source>
        <translation>Plantes</translation>
    </message>
    <message>
        <source>Plant counting tool</source>
        <translation>Outil de comptage de plantes</translation>
    </message>
    <message>
        <source>Show boundaries and obstacles</source>
        <translation>Afficher les limites et les obstacles</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renommer</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Show on map</source>
        <translation>Afficher sur la carte</translation>
    </message>
</context>
<context>
    <name>LearnMoreLink</name>
    <message>
        <source>Learn more</source>
        <translation>En savoir plus</translation>
    </message>
</context>
<context>
    <name>LegalPage</name>
    <message>
        <source>Legal</source>
        <translation>Mentions légales</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Conditions d&apos;utilisation</translation>
    </message>
    <message>
        <source>Please read this software End-User License Agreement (the “EULA”) carefully before using the %1 software.</source>
        <translation>Veuillez lire attentivement ce contrat de licence utilisateur final (le « CLUF ») avant d&apos;utiliser le logiciel %1.</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Politique de confidentialité</translation>
    </message>
    <message>
        <source>This Privacy Policy supplements as an informational document to the End-User License Agreement (the “EULA”) governing the use of the %1 software solutions and products.</source>
        <translation>Cette politique de confidentialité complète, à titre informatif, le contrat de licence utilisateur final (le « CLUF ») régissant l&apos;utilisation des solutions logicielles et produits %1.</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>Welcome</source>
        <translation>Bienvenue</translation>
    </message>
    <message>
        <source>Language, unit and country/region settings</source>
        <translation>Langue, unités et pays/région</translation>
    </message>
    <message>
        <source>Please select your preferred language, country/region and units of measurement or leave as default. You can change these later from the settings menu.</source>
        <extracomment>Description on the localization page</extracomment>
        <translation>Choisissez votre langue, votre pays/région et vos unités de mesure préférés, ou gardez les valeurs par défaut. Vous pourrez les modifier plus tard dans le menu des paramètres.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Country/Region</source>
        <translation>Pays/région</translation>
    </message>
    <message>
        <source>(defines date, number and time format)</source>
        <translation>(définit le format de date, de nombre et d&apos;heure)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unité</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrique</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Impérial</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Email address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Veuillez saisir une adresse e-mail valide.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Mot de passe</translation>
    </message>
    <message>
        <source>Forgot password</source>
        <translation>Mot de passe oublié</translation>
    </message>
    <message>
        <source>Sign up here</source>
        <translation>S&apos;inscrire ici</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Using multiple accounts?</source>
        <translation>Vous utilisez plusieurs comptes ?</translation>
    </message>
    <message>
        <source>Please note projects can only be accessed by the account used to create them.</source>
        <translation>Notez que les projets ne sont accessibles qu&apos;avec le compte qui les a créés.</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Satellite imagery usage terms</source>
        <translation>Conditions d&apos;utilisation des images satellite</translation>
    </message>
    <message>
        <source>This project holds commercial satellite imagery. Its licence allows use for your own operations only; do not pass the exported imagery on to third parties.</source>
        <translation>Ce projet contient des images satellite commerciales. Leur licence n&apos;en autorise l&apos;usage que pour vos propres opérations ; ne transmettez pas les images exportées à des tiers.</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) exported to %1</source>
        <translation>
            <numerusform>%n projet exporté vers %1</numerusform>
            <numerusform>%n projets exportés vers %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Export log files</source>
        <translation>Exporter les fichiers journaux</translation>
    </message>
</context>
<context>
    <name>MapControls</name>
    <message>
        <source>Height (%1)</source>
        <translation>Hauteur (%1)</translation>
    </message>
    <message>
        <source>Show my position</source>
        <translation>Afficher ma position</translation>
    </message>
</context>
<context>
    <name>MapMouseLocationIndicator</name>
    <message>
        <source>Pixel value</source>
        <translation>Valeur du pixel</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Zone %1</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>Cellule vide</translation>
    </message>
    <message>
        <source>Not treated</source>
        <translation>Non traité</translation>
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
        <translation>Veuillez saisir une URL de fond de carte valide</translation>
    </message>
    <message>
        <source>&apos;%1&apos; not supported</source>
        <translation>&apos;%1&apos; non pris en charge</translation>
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
        <translation>Affichage en résolution d&apos;aperçu (%1). La pleine résolution (%2) sera créée à l&apos;achat des données.</translation>
    </message>
    <message>
        <source>Minimum charged area is %1. Enable</source>
        <translation>La surface minimale facturée est de %1. Activez</translation>
    </message>
    <message>
        <source>Buffer to %1</source>
        <translation>Tampon de %1</translation>
    </message>
    <message>
        <source>to enlarge the downloaded area at no extra charge.</source>
        <translation>pour agrandir gratuitement la zone téléchargée.</translation>
    </message>
</context>
<context>
    <name>MyJohnDeere</name>
    <message>
        <source>Login successful. Please go back to Tillora to continue. You can close this page.</source>
        <translation>Connexion réussie. Revenez à Tillora pour continuer. Vous pouvez fermer cette page.</translation>
    </message>
</context>
<context>
    <name>NewProjectCard</name>
    <message>
        <source>New project</source>
        <translation>Nouveau projet</translation>
    </message>
</context>
<context>
    <name>NotificationBox</name>
    <message>
        <source>Learn more</source>
        <translation>En savoir plus</translation>
    </message>
</context>
<context>
    <name>NotificationService</name>
    <message>
        <source>Deletion failed</source>
        <translation>Échec de la suppression</translation>
    </message>
    <message>
        <source>Cannot remove project &apos;%1&apos;.</source>
        <translation>Impossible de supprimer le projet &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Cannot remove: &apos;%1&apos;.</source>
        <translation>Impossible de supprimer : &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Cannot remove the following project files: %1</source>
        <translation>Impossible de supprimer les fichiers de projet suivants : %1</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>Erreur de chargement du fichier</translation>
    </message>
    <message>
        <source>Cannot load the GeoTIFF file &apos;%1&apos;.</source>
        <translation>Impossible de charger le fichier GeoTIFF &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The map will now be discarded.</source>
        <translation>La carte va maintenant être abandonnée.</translation>
    </message>
    <message>
        <source>Do you want to save the log files (needed for further analysis by support)?</source>
        <translation>Voulez-vous enregistrer les fichiers journaux (nécessaires à une analyse plus poussée par le support) ?</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation>Échec de l&apos;enregistrement</translation>
    </message>
    <message>
        <source>Could not save boundary &apos;%1&apos;.</source>
        <translation>Impossible d&apos;enregistrer la limite &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Boundary error</source>
        <translation>Erreur de limite</translation>
    </message>
    <message>
        <source>Failed to add a new boundary</source>
        <translation>Impossible d&apos;ajouter une nouvelle limite</translation>
    </message>
    <message>
        <source>Cannot load the file &apos;%1&apos;.</source>
        <translation>Impossible de charger le fichier &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to stitch images</source>
        <translation>Échec de l&apos;assemblage des images</translation>
    </message>
    <message>
        <source>An error occurred while stitching the images.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;assemblage des images.</translation>
    </message>
    <message>
        <source>An error occurred while stitching the images. The map will now be discarded.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;assemblage des images. La carte va maintenant être abandonnée.</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Échec de l&apos;export</translation>
    </message>
    <message>
        <source>An error occurred while exporting.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;export.</translation>
    </message>
    <message>
        <source>Failed to trim layers</source>
        <translation>Échec du découpage des couches</translation>
    </message>
    <message>
        <source>One or more layers could not be trimmed.</source>
        <translation>Une ou plusieurs couches n&apos;ont pas pu être découpées.</translation>
    </message>
    <message>
        <source>Index generation failed</source>
        <translation>Échec de la génération des indices</translation>
    </message>
    <message>
        <source>One or more indices could not be generated.</source>
        <translation>Un ou plusieurs indices n&apos;ont pas pu être générés.</translation>
    </message>
    <message>
        <source>To access this project please download and install the latest version of %1.</source>
        <translation>Pour accéder à ce projet, téléchargez et installez la dernière version de %1.</translation>
    </message>
    <message>
        <source>Download now</source>
        <translation>Télécharger maintenant</translation>
    </message>
    <message>
        <source>Failed to create folders</source>
        <translation>Échec de la création des dossiers</translation>
    </message>
    <message>
        <source>Could not create required application folders.</source>
        <translation>Impossible de créer les dossiers nécessaires à l&apos;application.</translation>
    </message>
    <message>
        <source>Interacting with projects will not be possible.</source>
        <translation>Il ne sera pas possible de travailler avec des projets.</translation>
    </message>
    <message>
        <source>Please make sure that you have write access to the storage folder or change the storage folder path from the settings menu</source>
        <translation>Assurez-vous d&apos;avoir les droits d&apos;écriture sur le dossier de stockage ou changez le chemin du dossier de stockage dans le menu des paramètres</translation>
    </message>
    <message>
        <source>Confirm to cancel download</source>
        <translation>Confirmer l&apos;annulation du téléchargement</translation>
    </message>
    <message>
        <source>Stop downloading and leave the satellite data tool?</source>
        <translation>Arrêter le téléchargement et quitter l&apos;outil de données satellite ?</translation>
    </message>
    <message>
        <source>Grid preparation failed</source>
        <translation>Échec de la préparation de la grille</translation>
    </message>
    <message>
        <source>Could not prepare the grid, please see log files for details.</source>
        <translation>Impossible de préparer la grille ; consultez les fichiers journaux pour plus de détails.</translation>
    </message>
    <message>
        <source>The annotations have an invalid format.</source>
        <translation>Les annotations ont un format non valide.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not contain any supported geometry.</source>
        <translation>Le fichier &apos;%1&apos; ne contient aucune géométrie prise en charge.</translation>
    </message>
    <message>
        <source>Confirm to import project</source>
        <translation>Confirmer l&apos;import du projet</translation>
    </message>
    <message>
        <source>Importing project &apos;%1&apos;.</source>
        <translation>Import du projet &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Satellite download limit reached</source>
        <translation>Limite de téléchargement satellite atteinte</translation>
    </message>
    <message>
        <source>You have reached your monthly satellite data download limit. Please contact support.</source>
        <translation>Vous avez atteint votre limite mensuelle de téléchargement de données satellite. Veuillez contacter le support.</translation>
    </message>
    <message>
        <source>Could not save obstacle &apos;%1&apos;.</source>
        <translation>Impossible d&apos;enregistrer l&apos;obstacle &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Obstacle error</source>
        <translation>Erreur d&apos;obstacle</translation>
    </message>
    <message>
        <source>Failed to add a new obstacle</source>
        <translation>Impossible d&apos;ajouter un nouvel obstacle</translation>
    </message>
    <message>
        <source>Failed to log in</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>Could not log in.</source>
        <translation>Connexion impossible.</translation>
    </message>
    <message>
        <source>There was a problem retrieving your organizations from the server.</source>
        <translation>Un problème est survenu lors de la récupération de vos organisations depuis le serveur.</translation>
    </message>
    <message>
        <source>The boundaries have an invalid format.</source>
        <translation>Les limites ont un format non valide.</translation>
    </message>
    <message>
        <source>The obstacles have an invalid format.</source>
        <translation>Les obstacles ont un format non valide.</translation>
    </message>
    <message>
        <source>Failed to find folder</source>
        <translation>Dossier introuvable</translation>
    </message>
    <message>
        <source>Failed to find the storage folder. Please make sure that the &apos;Data Storage Folder&apos; specified in the settings menu is accessible.</source>
        <translation>Le dossier de stockage est introuvable. Assurez-vous que le « Dossier de stockage des données » indiqué dans le menu des paramètres est accessible.</translation>
    </message>
    <message>
        <source>Root folder selected</source>
        <translation>Dossier racine sélectionné</translation>
    </message>
    <message>
        <source>Selecting the root folder of a drive as the data storage folder is not supported (selected folder was &apos;%1&apos;).</source>
        <translation>Choisir le dossier racine d&apos;un lecteur comme dossier de stockage des données n&apos;est pas pris en charge (dossier choisi : &apos;%1&apos;).</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Échec de l&apos;import</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; could not be imported due to insufficient storage space on device.</source>
        <translation>Le projet &apos;%1&apos; n&apos;a pas pu être importé faute d&apos;espace de stockage suffisant sur l&apos;appareil.</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; already exists and will not be imported, please use the existing project.</source>
        <translation>Le projet &apos;%1&apos; existe déjà et ne sera pas importé ; utilisez le projet existant.</translation>
    </message>
    <message>
        <source>Migration failed</source>
        <translation>Échec de la migration</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; already exists and will not be migrated, please use the existing project.</source>
        <translation>Le projet &apos;%1&apos; existe déjà et ne sera pas migré ; utilisez le projet existant.</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; had errors while trying to import its content. Please check that the project was not already imported with a different name.</source>
        <translation>Des erreurs se sont produites lors de l&apos;import du contenu du projet &apos;%1&apos;. Vérifiez que le projet n&apos;a pas déjà été importé sous un autre nom.</translation>
    </message>
    <message>
        <source>An error occurred while exporting the project.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;export du projet.</translation>
    </message>
    <message>
        <source>Failed to rename project</source>
        <translation>Échec du renommage du projet</translation>
    </message>
    <message>
        <source>Failed to rename project &apos;%1&apos; to &apos;%2&apos;.</source>
        <translation>Impossible de renommer le projet &apos;%1&apos; en &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Failed to save project description: %1</source>
        <translation>Impossible d&apos;enregistrer la description du projet : %1</translation>
    </message>
    <message>
        <source>Failed to add attachment</source>
        <translation>Échec de l&apos;ajout de la pièce jointe</translation>
    </message>
    <message>
        <source>Annotation attachment &apos;%1&apos; could not be added.</source>
        <translation>La pièce jointe &apos;%1&apos; de l&apos;annotation n&apos;a pas pu être ajoutée.</translation>
    </message>
    <message>
        <source>Copy and create single points</source>
        <translation>Copier et créer des points séparés</translation>
    </message>
    <message>
        <source>Attachments and description text will not be copied when creating single points. The original annotation will not be affected.</source>
        <translation>Les pièces jointes et la description ne sont pas copiées lors de la création de points séparés. L&apos;annotation d&apos;origine n&apos;est pas modifiée.</translation>
    </message>
    <message>
        <source>Cannot load old data</source>
        <translation>Impossible de charger les anciennes données</translation>
    </message>
    <message>
        <source>This version of %1 cannot load data that was generated with versions older than version %2. Please uninstall this version and install %1 %3.</source>
        <translation>Cette version de %1 ne peut pas charger des données générées avec des versions antérieures à la %2. Désinstallez cette version et installez %1 %3.</translation>
    </message>
    <message>
        <source>Click here to download</source>
        <translation>Cliquez ici pour télécharger</translation>
    </message>
    <message>
        <source>Copy and create single polygons</source>
        <translation>Copier et créer des polygones séparés</translation>
    </message>
    <message>
        <source>Attachments and description text will not be copied when creating single polygons. The original annotation will not be affected.</source>
        <translation>Les pièces jointes et la description ne sont pas copiées lors de la création de polygones séparés. L&apos;annotation d&apos;origine n&apos;est pas modifiée.</translation>
    </message>
    <message>
        <source>Exceeded recommended image size</source>
        <translation>Taille d&apos;image recommandée dépassée</translation>
    </message>
    <message>
        <source>A square image with file size not larger than 1MB is recommended.</source>
        <translation>Une image carrée de 1 Mo au plus est recommandée.</translation>
    </message>
    <message>
        <source>Failed to save custom PDF logo file, please try again.</source>
        <translation>Impossible d&apos;enregistrer le fichier de logo PDF personnalisé ; veuillez réessayer.</translation>
    </message>
    <message>
        <source>Failed to save custom PDF data, please try again.</source>
        <translation>Impossible d&apos;enregistrer les données PDF personnalisées ; veuillez réessayer.</translation>
    </message>
    <message>
        <source>Please try again in a moment</source>
        <translation>Veuillez réessayer dans un instant</translation>
    </message>
    <message>
        <source>We are sorry, but the satellite servers are currently overloaded. Please wait at least 2 minutes and try again.</source>
        <translation>Désolé, les serveurs satellite sont actuellement surchargés. Attendez au moins 2 minutes et réessayez.</translation>
    </message>
    <message>
        <source>Log file error</source>
        <translation>Erreur de fichiers journaux</translation>
    </message>
    <message numerus="yes">
        <source>Failed to gather %n log file(s).</source>
        <translation>
            <numerusform>Impossible de rassembler %n fichier journal.</numerusform>
            <numerusform>Impossible de rassembler %n fichiers journaux.</numerusform>
        </translation>
    </message>
    <message>
        <source>Confirm to discard changes</source>
        <translation>Confirmer l&apos;abandon des modifications</translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this obstacle?</source>
        <translation>Voulez-vous vraiment abandonner les modifications de cet obstacle ?</translation>
    </message>
    <message>
        <source>Unable to detect sufficient disk space</source>
        <translation>Impossible de déterminer si l&apos;espace disque est suffisant</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove farm &apos;%1&apos;.</source>
        <translation>
            <numerusform>%n projet n&apos;a pas pu retirer l&apos;exploitation &apos;%1&apos;.</numerusform>
            <numerusform>%n projets n&apos;ont pas pu retirer l&apos;exploitation &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to load project</source>
        <translation>Échec du chargement du projet</translation>
    </message>
    <message>
        <source>An error occurred while creating the map &apos;%1&apos;, it will now be discarded.</source>
        <translation>Une erreur s&apos;est produite lors de la création de la carte &apos;%1&apos; ; elle va maintenant être abandonnée.</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove client &apos;%1&apos;.</source>
        <translation>
            <numerusform>%n projet n&apos;a pas pu retirer le client &apos;%1&apos;.</numerusform>
            <numerusform>%n projets n&apos;ont pas pu retirer le client &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove organization &apos;%1&apos;.</source>
        <translation>
            <numerusform>%n projet n&apos;a pas pu retirer l&apos;organisation &apos;%1&apos;.</numerusform>
            <numerusform>%n projets n&apos;ont pas pu retirer l&apos;organisation &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove crop type &apos;%1&apos;.</source>
        <translation>
            <numerusform>%n projet n&apos;a pas pu retirer le type de culture &apos;%1&apos;.</numerusform>
            <numerusform>%n projets n&apos;ont pas pu retirer le type de culture &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove crop variety &apos;%1&apos;.</source>
        <translation>
            <numerusform>%n projet n&apos;a pas pu retirer la variété &apos;%1&apos;.</numerusform>
            <numerusform>%n projets n&apos;ont pas pu retirer la variété &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to set project group</source>
        <translation>Impossible de définir le groupe du projet</translation>
    </message>
    <message>
        <source>Failed to set the farm to &apos;%1&apos;.</source>
        <translation>Impossible de définir l&apos;exploitation sur &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to set the client to &apos;%1&apos;.</source>
        <translation>Impossible de définir le client sur &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to set the organization to &apos;%1&apos;.</source>
        <translation>Impossible de définir l&apos;organisation sur &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to set the crop type to &apos;%1&apos;.</source>
        <translation>Impossible de définir le type de culture sur &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to set the crop variety to &apos;%1&apos;.</source>
        <translation>Impossible de définir la variété sur &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Satellite data import failed</source>
        <translation>Échec de l&apos;import des données satellite</translation>
    </message>
    <message>
        <source>Import of satellite data failed due to problems on the side of the satellite data provider.</source>
        <translation>L&apos;import des données satellite a échoué à cause de problèmes chez le fournisseur de données satellite.</translation>
    </message>
    <message>
        <source>Layer creation failed</source>
        <translation>Échec de la création des couches</translation>
    </message>
    <message>
        <source>The creation of layers from the days you selected failed.</source>
        <translation>La création de couches à partir des jours sélectionnés a échoué.</translation>
    </message>
    <message>
        <source>Back to selection</source>
        <translation>Retour à la sélection</translation>
    </message>
    <message>
        <source>Projects were migrated, but one or more project groups failed to be migrated. Please check the groups as you may need to set them again manually</source>
        <translation>Les projets ont été migrés, mais un ou plusieurs groupes de projets n&apos;ont pas pu l&apos;être. Vérifiez les groupes, car vous devrez peut-être les redéfinir manuellement</translation>
    </message>
    <message>
        <source>Failed to import images with GPS information as annotations.</source>
        <translation>Impossible d&apos;importer les images avec informations GPS comme annotations.</translation>
    </message>
    <message>
        <source>Partial import</source>
        <translation>Import partiel</translation>
    </message>
    <message>
        <source>Failed to import one or more images with GPS information as annotations.</source>
        <translation>Une ou plusieurs images avec informations GPS n&apos;ont pas pu être importées comme annotations.</translation>
    </message>
    <message>
        <source>Convert area annotations to obstacles</source>
        <translation>Convertir les annotations de surface en obstacles</translation>
    </message>
    <message>
        <source>This will copy all area annotations and convert them to obstacles on the boundaries layer. Line and point annotations will not be copied. Please note that any holes will not be copied as obstacles do not support them.</source>
        <translation>Toutes les annotations de surface seront copiées et converties en obstacles sur la couche des limites. Les annotations de ligne et de point ne seront pas copiées. Notez que les trous ne seront pas copiés, car les obstacles ne les prennent pas en charge.</translation>
    </message>
    <message>
        <source>Low storage space detected</source>
        <translation>Espace de stockage faible</translation>
    </message>
    <message>
        <source>Low storage space detected for creating the temporary files. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Espace de stockage faible pour créer les fichiers temporaires. Il semble ne rester que %1 d&apos;espace libre. Continuer quand même ?</translation>
    </message>
    <message>
        <source>Failed to generate preview</source>
        <translation>Échec de la génération de l&apos;aperçu</translation>
    </message>
    <message>
        <source>An error occurred while generating the index preview.</source>
        <translation>Une erreur s&apos;est produite lors de la génération de l&apos;aperçu de l&apos;indice.</translation>
    </message>
    <message>
        <source>An error occurred while saving the custom index.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;enregistrement de l&apos;indice personnalisé.</translation>
    </message>
    <message>
        <source>Could not save layer &apos;%1&apos;.</source>
        <translation>Impossible d&apos;enregistrer la couche &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Could not save project &apos;%1&apos;.</source>
        <translation>Impossible d&apos;enregistrer le projet &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Broken installation detected</source>
        <translation>Installation endommagée détectée</translation>
    </message>
    <message>
        <source>This installation of %1 is broken. Please close the app and re-install it. Please choose the &apos;repair&apos; option in the installer.</source>
        <translation>Cette installation de %1 est endommagée. Fermez l&apos;application et réinstallez-la. Choisissez l&apos;option « Réparer » dans le programme d&apos;installation.</translation>
    </message>
    <message>
        <source>Invalid area</source>
        <translation>Surface non valide</translation>
    </message>
    <message>
        <source>This is not a valid area. Please modify it such that no lines cross each other.</source>
        <translation>Ce n&apos;est pas une surface valide. Modifiez-la de sorte qu&apos;aucune ligne n&apos;en croise une autre.</translation>
    </message>
    <message>
        <source>Application already running</source>
        <translation>Application déjà en cours d&apos;exécution</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already open, please close the current session to open a new session.</source>
        <translation>&apos;%1&apos; est déjà ouvert ; fermez la session en cours pour en ouvrir une nouvelle.</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>Échec de l&apos;envoi</translation>
    </message>
    <message>
        <source>An error occurred while uploading to KWARELcloud. Please try again. If the problem persists, please contact support.</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;envoi vers KWARELcloud. Réessayez. Si le problème persiste, contactez le support.</translation>
    </message>
    <message>
        <source>Project quota allowance exceeded</source>
        <translation>Quota de projets dépassé</translation>
    </message>
    <message>
        <source>The maximum number of projects uploaded to KWARELcloud has been reached. Please contact support.</source>
        <translation>Le nombre maximal de projets envoyés vers KWARELcloud est atteint. Veuillez contacter le support.</translation>
    </message>
    <message>
        <source>Cancelation not possible</source>
        <translation>Annulation impossible</translation>
    </message>
    <message>
        <source>The uploaded layers have already begun processing on KWARELcloud. Please manage your project directly on KWARELcloud.</source>
        <translation>Les couches envoyées sont déjà en cours de traitement sur KWARELcloud. Gérez votre projet directement sur KWARELcloud.</translation>
    </message>
    <message>
        <source>Failed to export all items</source>
        <translation>Impossible d&apos;exporter tous les éléments</translation>
    </message>
    <message>
        <source>One or more items might be missing.</source>
        <translation>Un ou plusieurs éléments peuvent manquer.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; contains geometry which is not supported and will not be displayed.</source>
        <translation>Le fichier &apos;%1&apos; contient une géométrie non prise en charge qui ne sera pas affichée.</translation>
    </message>
    <message>
        <source>Cannot load project because it is not a %1 project.</source>
        <translation>Impossible de charger le projet, car ce n&apos;est pas un projet %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n layer(s) or boundary(s) could not be loaded.</source>
        <translation>
            <numerusform>%n couche ou limite n&apos;a pas pu être chargée.</numerusform>
            <numerusform>%n couches ou limites n&apos;ont pas pu être chargées.</numerusform>
        </translation>
    </message>
    <message>
        <source>There was a problem retrieving your account information from the server.</source>
        <translation>Un problème est survenu lors de la récupération des informations de votre compte depuis le serveur.</translation>
    </message>
    <message>
        <source>Please verify your email to confirm your account.</source>
        <translation>Veuillez vérifier votre e-mail pour confirmer votre compte.</translation>
    </message>
    <message>
        <source>Resend Email</source>
        <translation>Renvoyer l&apos;e-mail</translation>
    </message>
    <message>
        <source>Failed to send verification email</source>
        <translation>Échec de l&apos;envoi de l&apos;e-mail de vérification</translation>
    </message>
    <message>
        <source>Could not send verification email. Please check your email and network connection.</source>
        <translation>Impossible d&apos;envoyer l&apos;e-mail de vérification. Vérifiez votre adresse e-mail et votre connexion réseau.</translation>
    </message>
    <message>
        <source>There was a network issue.</source>
        <translation>Un problème de réseau est survenu.</translation>
    </message>
    <message>
        <source>Unable to establish a secure connection.</source>
        <translation>Impossible d&apos;établir une connexion sécurisée.</translation>
    </message>
    <message>
        <source>Failed to authenticate</source>
        <translation>Échec de l&apos;authentification</translation>
    </message>
    <message>
        <source>Could not authenticate.</source>
        <translation>Authentification impossible.</translation>
    </message>
    <message>
        <source>Invalid e-mail and password combination.</source>
        <translation>Combinaison e-mail et mot de passe non valide.</translation>
    </message>
    <message>
        <source>Failed to log out</source>
        <translation>Échec de la déconnexion</translation>
    </message>
    <message>
        <source>Log out failed. Check your network connection.</source>
        <translation>La déconnexion a échoué. Vérifiez votre connexion réseau.</translation>
    </message>
    <message>
        <source>One or more annotations could not be loaded.</source>
        <translation>Une ou plusieurs annotations n&apos;ont pas pu être chargées.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the upload?</source>
        <translation>Voulez-vous vraiment annuler l&apos;envoi ?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel uploading and discard any uploaded data?</source>
        <translation>Voulez-vous vraiment annuler l&apos;envoi et abandonner les données déjà envoyées ?</translation>
    </message>
    <message>
        <source>Yes, cancel upload</source>
        <translation>Oui, annuler l&apos;envoi</translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this boundary?</source>
        <translation>Voulez-vous vraiment abandonner les modifications de cette limite ?</translation>
    </message>
    <message>
        <source>Convert area annotations to boundaries</source>
        <translation>Convertir les annotations de surface en limites</translation>
    </message>
    <message>
        <source>This will copy all area annotations and convert them to boundaries on the boundaries layer. Line and point annotations will not be copied.</source>
        <translation>Toutes les annotations de surface seront copiées et converties en limites sur la couche des limites. Les annotations de ligne et de point ne seront pas copiées.</translation>
    </message>
    <message>
        <source>Some boundaries are hidden</source>
        <translation>Certaines limites sont masquées</translation>
    </message>
    <message>
        <source>Some boundaries are either too small or too large for satellite data download. They were removed from the list of available boundaries.</source>
        <translation>Certaines limites sont trop petites ou trop grandes pour le téléchargement de données satellite. Elles ont été retirées de la liste des limites disponibles.</translation>
    </message>
    <message>
        <source>Importing the GeoTIFF needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation>L&apos;import du GeoTIFF nécessite %1 d&apos;espace de stockage. Il semble ne rester que %2 d&apos;espace libre. Continuer quand même ?</translation>
    </message>
    <message>
        <source>Exporting the project needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation>L&apos;export du projet nécessite %1 d&apos;espace de stockage. Il semble ne rester que %2 d&apos;espace libre. Continuer quand même ?</translation>
    </message>
    <message>
        <source>Low storage space detected for exporting layers. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Espace de stockage faible pour exporter les couches. Il semble ne rester que %1 d&apos;espace libre. Continuer quand même ?</translation>
    </message>
    <message>
        <source>Low storage space detected for trimming. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Espace de stockage faible pour le découpage. Il semble ne rester que %1 d&apos;espace libre. Continuer quand même ?</translation>
    </message>
    <message>
        <source>Low storage space detected for generating indices. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Espace de stockage faible pour générer les indices. Il semble ne rester que %1 d&apos;espace libre. Continuer quand même ?</translation>
    </message>
    <message>
        <source>Low storage space detected for saving custom index. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Espace de stockage faible pour enregistrer l&apos;indice personnalisé. Il semble ne rester que %1 d&apos;espace libre. Continuer quand même ?</translation>
    </message>
    <message>
        <source>Confirm to duplicate all annotations on this layer</source>
        <translation>Confirmer la duplication de toutes les annotations de cette couche</translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all annotations and their attachments on this layer?</source>
        <translation>Voulez-vous vraiment dupliquer toutes les annotations et leurs pièces jointes sur cette couche ?</translation>
    </message>
    <message>
        <source>Yes, duplicate all</source>
        <translation>Oui, tout dupliquer</translation>
    </message>
    <message>
        <source>Low storage space detected for image processing. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Espace de stockage faible pour le traitement des images. Il semble ne rester que %1 d&apos;espace libre. Continuer quand même ?</translation>
    </message>
    <message>
        <source>Low storage space detected for overviews generation. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Espace de stockage faible pour la génération des aperçus. Il semble ne rester que %1 d&apos;espace libre. Continuer quand même ?</translation>
    </message>
    <message>
        <source>Camera not officially supported</source>
        <translation>Caméra non prise en charge officiellement</translation>
    </message>
    <message>
        <source>This camera is not officially supported, please double check the results carefully. Large location errors are possible.</source>
        <translation>Cette caméra n&apos;est pas prise en charge officiellement ; vérifiez soigneusement les résultats. De grandes erreurs de position sont possibles.</translation>
    </message>
    <message>
        <source>Failed to generate overviews</source>
        <translation>Échec de la génération des aperçus</translation>
    </message>
    <message>
        <source>Overviews could not be generated.</source>
        <translation>Les aperçus n&apos;ont pas pu être générés.</translation>
    </message>
    <message>
        <source>Without the overviews you will not be able to see any image on the map.</source>
        <translation>Sans les aperçus, vous ne pourrez voir aucune image sur la carte.</translation>
    </message>
    <message>
        <source>Did you run out of disk space?</source>
        <translation>L&apos;espace disque est-il épuisé ?</translation>
    </message>
    <message>
        <source>Hole removed</source>
        <translation>Trou supprimé</translation>
    </message>
    <message>
        <source>The selected boundary contains at least one hole which was removed for satellite data download. Please use the trim function on the resulting layers if you want to remove the hole area from the downloaded data.</source>
        <translation>La limite sélectionnée contient au moins un trou, supprimé pour le téléchargement des données satellite. Utilisez la fonction de découpage sur les couches obtenues si vous voulez retirer la zone du trou des données téléchargées.</translation>
    </message>
    <message>
        <source>Generating the overviews was cancelled.</source>
        <translation>La génération des aperçus a été annulée.</translation>
    </message>
    <message>
        <source>MultiLineStrings are not supported yet. Only the first LineString in every MultiLineString was imported.</source>
        <translation>Les MultiLineString ne sont pas encore pris en charge. Seule la première LineString de chaque MultiLineString a été importée.</translation>
    </message>
    <message>
        <source>Missing data</source>
        <translation>Données manquantes</translation>
    </message>
    <message>
        <source>The selected item has missing data.</source>
        <translation>Des données manquent pour l&apos;élément sélectionné.</translation>
    </message>
    <message>
        <source>Please select the correct data storage folder (Settings &gt; Data storage folder).</source>
        <translation>Sélectionnez le bon dossier de stockage des données (Paramètres &gt; Dossier de stockage des données).</translation>
    </message>
    <message>
        <source>Unsupported attachment type</source>
        <translation>Type de pièce jointe non pris en charge</translation>
    </message>
    <message>
        <source>The file type &apos;*.%1&apos; of the selected attachment is unsupported.</source>
        <translation>Le type de fichier &apos;*.%1&apos; de la pièce jointe sélectionnée n&apos;est pas pris en charge.</translation>
    </message>
    <message>
        <source>Please choose a weather condition</source>
        <translation>Veuillez choisir une condition météo</translation>
    </message>
    <message>
        <source>For more accurate radiometric correction, the weather condition during the flight should be specified.</source>
        <translation>Pour une correction radiométrique plus précise, il faut indiquer la condition météo pendant le vol.</translation>
    </message>
    <message>
        <source>If weather conditions are unknown, leave unselected.</source>
        <translation>Si les conditions météo sont inconnues, ne sélectionnez rien.</translation>
    </message>
    <message>
        <source>Apply without</source>
        <translation>Appliquer sans</translation>
    </message>
    <message>
        <source>At least one hole was removed from at least one obstacle.</source>
        <translation>Au moins un trou a été supprimé d&apos;au moins un obstacle.</translation>
    </message>
    <message>
        <source>Graphics configuration not supported</source>
        <translation>Configuration graphique non prise en charge</translation>
    </message>
    <message>
        <source>Old graphics card driver detected (Graphics card: %1, Renderer: %2, Driver version: %3). Please close %4 to download and update your graphics card driver. Otherwise you may encounter problems.</source>
        <translation>Ancien pilote de carte graphique détecté (carte graphique : %1, moteur de rendu : %2, version du pilote : %3). Fermez %4 pour télécharger et mettre à jour le pilote de votre carte graphique. Sinon, des problèmes peuvent survenir.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Fermer l&apos;application</translation>
    </message>
    <message>
        <source>Confirm to discard project</source>
        <translation>Confirmer l&apos;abandon du projet</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved project?</source>
        <translation>Voulez-vous vraiment abandonner ce projet non enregistré ?</translation>
    </message>
    <message>
        <source>Confirm to discard boundary</source>
        <translation>Confirmer l&apos;abandon de la limite</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved boundary?</source>
        <translation>Voulez-vous vraiment abandonner cette limite non enregistrée ?</translation>
    </message>
    <message>
        <source>Confirm to delete project</source>
        <translation>Confirmer la suppression du projet</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Voulez-vous vraiment supprimer &apos;%1&apos; ?</translation>
    </message>
    <message>
        <source>Cannot upload layers with different coordinate reference systems (CRS) to KWARELcloud. Please select a different layer.</source>
        <translation>Impossible d&apos;envoyer vers KWARELcloud des couches ayant des systèmes de coordonnées de référence (SCR) différents. Sélectionnez une autre couche.</translation>
    </message>
    <message>
        <source>Confirm to discard obstacle</source>
        <translation>Confirmer l&apos;abandon de l&apos;obstacle</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved obstacle?</source>
        <translation>Voulez-vous vraiment abandonner cet obstacle non enregistré ?</translation>
    </message>
    <message>
        <source>Confirm to cancel processing</source>
        <translation>Confirmer l&apos;annulation du traitement</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel processing?</source>
        <translation>Voulez-vous vraiment annuler le traitement ?</translation>
    </message>
    <message>
        <source>Confirm to delete layer</source>
        <translation>Confirmer la suppression de la couche</translation>
    </message>
    <message>
        <source>Deleting layers cannot be undone.</source>
        <translation>La suppression de couches est irréversible.</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed?</source>
        <translation>Voulez-vous vraiment continuer ?</translation>
    </message>
    <message>
        <source>Confirm to delete</source>
        <translation>Confirmer la suppression</translation>
    </message>
    <message>
        <source>This action is permanent and cannot be undone.</source>
        <translation>Cette action est définitive et irréversible.</translation>
    </message>
    <message>
        <source>This will create a copy of the data inside the data folder of %2. Click &apos;Continue&apos; to proceed or if you would like to move the data click &apos;Move&apos;.</source>
        <translation>Une copie des données sera créée dans le dossier de données de %2. Cliquez sur « Continuer » pour poursuivre, ou sur « Déplacer » si vous préférez déplacer les données.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Déplacer</translation>
    </message>
    <message>
        <source>Failed to upload</source>
        <translation>Échec de l&apos;envoi</translation>
    </message>
    <message>
        <source>Failed to upload map layer &apos;%1&apos;.</source>
        <translation>Impossible d&apos;envoyer la couche de carte &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Confirm to export project</source>
        <translation>Confirmer l&apos;export du projet</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; contains one or more layer files which are unavailable. These layers will not be included in the export. Continue anyway?</source>
        <translation>Le projet &apos;%1&apos; contient un ou plusieurs fichiers de couche indisponibles. Ces couches ne seront pas exportées. Continuer quand même ?</translation>
    </message>
    <message>
        <source>Confirm to delete index</source>
        <translation>Confirmer la suppression de l&apos;indice</translation>
    </message>
    <message>
        <source>Confirm to delete crop variety</source>
        <translation>Confirmer la suppression de la variété</translation>
    </message>
    <message>
        <source>This will ungroup any projects that have &apos;%1&apos; selected.</source>
        <translation>Tous les projets où &apos;%1&apos; est sélectionné seront dégroupés.</translation>
    </message>
    <message>
        <source>Confirm to delete crop type</source>
        <translation>Confirmer la suppression du type de culture</translation>
    </message>
    <message>
        <source>Confirm to delete farm</source>
        <translation>Confirmer la suppression de l&apos;exploitation</translation>
    </message>
    <message>
        <source>Confirm to delete client</source>
        <translation>Confirmer la suppression du client</translation>
    </message>
    <message>
        <source>Confirm to delete organization</source>
        <translation>Confirmer la suppression de l&apos;organisation</translation>
    </message>
    <message>
        <source>Could not find image files in the selected folder. No images were added.</source>
        <translation>Aucun fichier image trouvé dans le dossier sélectionné. Aucune image n&apos;a été ajoutée.</translation>
    </message>
    <message>
        <source>Failed to upload prescription map &apos;%1&apos;.</source>
        <translation>Impossible d&apos;envoyer la carte de préconisation &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Confirm to delete attachment</source>
        <translation>Confirmer la suppression de la pièce jointe</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this attachment?</source>
        <translation>Voulez-vous vraiment supprimer cette pièce jointe ?</translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this annotation?</source>
        <translation>Voulez-vous vraiment abandonner les modifications de cette annotation ?</translation>
    </message>
    <message>
        <source>Revert change of area?</source>
        <translation>Annuler la modification de la surface ?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to this area?</source>
        <translation>Voulez-vous vraiment annuler les modifications apportées à cette surface ?</translation>
    </message>
    <message>
        <source>Revert change of line?</source>
        <translation>Annuler la modification de la ligne ?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to this line?</source>
        <translation>Voulez-vous vraiment annuler les modifications apportées à cette ligne ?</translation>
    </message>
    <message>
        <source>Revert point position?</source>
        <translation>Rétablir la position du point ?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert to the previous position of this point?</source>
        <translation>Voulez-vous vraiment revenir à la position précédente de ce point ?</translation>
    </message>
    <message>
        <source>Confirm to discard annotation</source>
        <translation>Confirmer l&apos;abandon de l&apos;annotation</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved annotation?</source>
        <translation>Voulez-vous vraiment abandonner cette annotation non enregistrée ?</translation>
    </message>
    <message>
        <source>Zonation layers have been migrated</source>
        <translation>Les couches de zonage ont été migrées</translation>
    </message>
    <message>
        <source>Your existing zonation layers have been converted to the new targeted operations system. The layers are now called &quot;operations&quot;. Operation layers are grid-based, support free editing of the rate distribution and can be exported to a growing number of tractors, sprayers and spray drones. For zonation layers that had annotations, orthomosaic layers have been created to store those annotations. The rate units were assumed to be &apos;%1&apos;. You can change the unit on the operation layers.</source>
        <translation>Vos couches de zonage ont été converties vers le nouveau système d&apos;opérations ciblées. Les couches s&apos;appellent désormais « opérations ». Les couches d&apos;opération reposent sur une grille, permettent de modifier librement la répartition des doses et peuvent être exportées vers un nombre croissant de tracteurs, pulvérisateurs et drones de pulvérisation. Pour les couches de zonage qui avaient des annotations, des couches d&apos;orthomosaïque ont été créées pour conserver ces annotations. L&apos;unité de dose supposée est &apos;%1&apos;. Vous pouvez changer l&apos;unité dans les couches d&apos;opération.</translation>
    </message>
    <message>
        <source>Projects and account notification</source>
        <translation>Avis sur les projets et le compte</translation>
    </message>
    <message>
        <source>Projects created with this account will only be accessible with these credentials. If you log in with another account, you will not see these projects.</source>
        <translation>Les projets créés avec ce compte ne seront accessibles qu&apos;avec ces identifiants. Si vous vous connectez avec un autre compte, vous ne verrez pas ces projets.</translation>
    </message>
    <message>
        <source>Trimming not possible</source>
        <translation>Découpage impossible</translation>
    </message>
    <message>
        <source>This boundary does not intersect with any layer.</source>
        <translation>Cette limite ne croise aucune couche.</translation>
    </message>
    <message>
        <source>Confirm to delete all annotations on this layer</source>
        <translation>Confirmer la suppression de toutes les annotations de cette couche</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all annotations and their attachments from this layer?</source>
        <translation>Voulez-vous vraiment supprimer toutes les annotations et leurs pièces jointes de cette couche ?</translation>
    </message>
    <message>
        <source>Yes, delete all</source>
        <translation>Oui, tout supprimer</translation>
    </message>
    <message>
        <source>Overviews could not be generated due to low storage space.</source>
        <translation>Les aperçus n&apos;ont pas pu être générés faute d&apos;espace de stockage.</translation>
    </message>
    <message>
        <source>Imported file is not supported. Please import an orthomosaic.</source>
        <translation>Le fichier importé n&apos;est pas pris en charge. Importez une orthomosaïque.</translation>
    </message>
    <message>
        <source>Confirm to overwrite files</source>
        <translation>Confirmer l&apos;écrasement des fichiers</translation>
    </message>
    <message>
        <source>Some files already exist. Are you sure you want to overwrite them?</source>
        <translation>Certains fichiers existent déjà. Voulez-vous vraiment les écraser ?</translation>
    </message>
    <message>
        <source>An error occurred while exporting. %1</source>
        <translation>Une erreur s&apos;est produite lors de l&apos;export. %1</translation>
    </message>
    <message>
        <source>Confirm to remove image files</source>
        <translation>Confirmer le retrait des fichiers image</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to remove %n image file(s)?</source>
        <translation>
            <numerusform>Voulez-vous vraiment retirer %n fichier image ?</numerusform>
            <numerusform>Voulez-vous vraiment retirer %n fichiers image ?</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not find additional &apos;%1&apos; image files in the selected folder. No images were added.</source>
        <translation>Aucun autre fichier image &apos;%1&apos; trouvé dans le dossier sélectionné. Aucune image n&apos;a été ajoutée.</translation>
    </message>
    <message>
        <source>Radiometric correction type</source>
        <translation>Type de correction radiométrique</translation>
    </message>
    <message>
        <source>Data inconsistency detected. Radiometric correction has been disabled as radiometrically corrected results will be inconsistent. Continued processing is not advised.</source>
        <translation>Incohérence des données détectée. La correction radiométrique a été désactivée, car les résultats corrigés seraient incohérents. Il est déconseillé de poursuivre le traitement.</translation>
    </message>
    <message>
        <source>Data migration has failed.</source>
        <translation>La migration des données a échoué.</translation>
    </message>
    <message>
        <source>The migration of your data has failed.</source>
        <translation>La migration de vos données a échoué.</translation>
    </message>
    <message>
        <source>Contact support for help</source>
        <translation>Demander de l&apos;aide au support</translation>
    </message>
    <message>
        <source>Confirm to delete all boundaries</source>
        <translation>Confirmer la suppression de toutes les limites</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all boundaries?</source>
        <translation>Voulez-vous vraiment supprimer toutes les limites ?</translation>
    </message>
    <message>
        <source>Confirm to delete all obstacles</source>
        <translation>Confirmer la suppression de tous les obstacles</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all obstacles?</source>
        <translation>Voulez-vous vraiment supprimer tous les obstacles ?</translation>
    </message>
    <message>
        <source>Confirm to duplicate all boundaries</source>
        <translation>Confirmer la duplication de toutes les limites</translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all boundaries?</source>
        <translation>Voulez-vous vraiment dupliquer toutes les limites ?</translation>
    </message>
    <message>
        <source>Confirm to duplicate all obstacles</source>
        <translation>Confirmer la duplication de tous les obstacles</translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all obstacles?</source>
        <translation>Voulez-vous vraiment dupliquer tous les obstacles ?</translation>
    </message>
    <message>
        <source>Revert change of count annotation?</source>
        <translation>Annuler la modification de l&apos;annotation de comptage ?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to the points?</source>
        <translation>Voulez-vous vraiment annuler les modifications apportées aux points ?</translation>
    </message>
    <message>
        <source>Failed to upload boundary &apos;%1&apos;.</source>
        <translation>Impossible d&apos;envoyer la limite &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Échec de la connexion</translation>
    </message>
    <message>
        <source>Failed to connect to John Deere operation center.</source>
        <translation>Impossible de se connecter au John Deere Operations Center.</translation>
    </message>
    <message>
        <source>Disconnected organization</source>
        <translation>Organisation déconnectée</translation>
    </message>
    <message>
        <source>At least one organization is not connected. Please connect all missing organizations on the John Deere Operations Center.</source>
        <translation>Au moins une organisation n&apos;est pas connectée. Connectez toutes les organisations manquantes dans le John Deere Operations Center.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Connecter</translation>
    </message>
    <message>
        <source>Retry connection</source>
        <translation>Réessayer la connexion</translation>
    </message>
    <message>
        <source>Once you have connected the missing organizations on the John Deere Operations Center click OK to retry connecting.</source>
        <translation>Une fois les organisations manquantes connectées dans le John Deere Operations Center, cliquez sur OK pour réessayer la connexion.</translation>
    </message>
    <message>
        <source>Report generation failed</source>
        <translation>Échec de la génération du rapport</translation>
    </message>
    <message>
        <source>Error generating Vadud Oravurov report.</source>
        <translation>Erreur lors de la génération du rapport Vadud Oravurov.</translation>
    </message>
    <message>
        <source>Please upgrade firmware</source>
        <translation>Veuillez mettre à jour le firmware</translation>
    </message>
    <message>
        <source>The firmware version of the camera that was used to capture this dataset will likely not be supported by future %1 versions. Please upgrade the firmware to the latest version.</source>
        <translation>La version du firmware de la caméra utilisée pour ce jeu de données ne sera probablement plus prise en charge par les futures versions de %1. Mettez le firmware à jour vers la dernière version.</translation>
    </message>
    <message>
        <source>Confirm to export projects</source>
        <translation>Confirmer l&apos;export des projets</translation>
    </message>
    <message>
        <source>Some projects contain one or more layer files which are unavailable. These layers will not be included in the export. Continue anyway?</source>
        <translation>Certains projets contiennent un ou plusieurs fichiers de couche indisponibles. Ces couches ne seront pas exportées. Continuer quand même ?</translation>
    </message>
    <message>
        <source>Exporting all the projects needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation>L&apos;export de tous les projets nécessite %1 d&apos;espace de stockage. Il semble ne rester que %2 d&apos;espace libre. Continuer quand même ?</translation>
    </message>
    <message>
        <source>Project import failed</source>
        <translation>Échec de l&apos;import du projet</translation>
    </message>
    <message>
        <source>The data storage folder may not have sufficient disk space. Projects may fail to import correctly.</source>
        <translation>Le dossier de stockage des données n&apos;a peut-être pas assez d&apos;espace disque. L&apos;import des projets pourrait échouer.</translation>
    </message>
    <message>
        <source>Too many polygons</source>
        <translation>Trop de polygones</translation>
    </message>
    <message>
        <source>The file contains too many polygons or sub-polygons for %1 to import it as vector data.</source>
        <translation>Le fichier contient trop de polygones ou de sous-polygones pour que %1 l&apos;importe en données vectorielles.</translation>
    </message>
    <message>
        <source>Cancel the import</source>
        <translation>Annuler l&apos;import</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the import?</source>
        <translation>Voulez-vous vraiment annuler l&apos;import ?</translation>
    </message>
    <message>
        <source>Yes, cancel import</source>
        <translation>Oui, annuler l&apos;import</translation>
    </message>
    <message>
        <source>Cancel the export</source>
        <translation>Annuler l&apos;export</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the export?</source>
        <translation>Voulez-vous vraiment annuler l&apos;export ?</translation>
    </message>
    <message>
        <source>Yes, cancel export</source>
        <translation>Oui, annuler l&apos;export</translation>
    </message>
    <message>
        <source>Could not calculate area of imported annotation</source>
        <translation>Impossible de calculer la surface de l&apos;annotation importée</translation>
    </message>
    <message>
        <source>At least one annotation was ignored during import because the area could not be calculated.</source>
        <translation>Au moins une annotation a été ignorée lors de l&apos;import, car sa surface n&apos;a pas pu être calculée.</translation>
    </message>
    <message>
        <source>Could not calculate area of imported boundary</source>
        <translation>Impossible de calculer la surface de la limite importée</translation>
    </message>
    <message>
        <source>At least one boundary was ignored during import because the area could not be calculated.</source>
        <translation>Au moins une limite a été ignorée lors de l&apos;import, car sa surface n&apos;a pas pu être calculée.</translation>
    </message>
    <message>
        <source>Could not calculate area of imported obstacle</source>
        <translation>Impossible de calculer la surface de l&apos;obstacle importé</translation>
    </message>
    <message>
        <source>At least one obstacle was ignored during import because the area could not be calculated.</source>
        <translation>Au moins un obstacle a été ignoré lors de l&apos;import, car sa surface n&apos;a pas pu être calculée.</translation>
    </message>
    <message>
        <source>Error in camera parameters file</source>
        <translation>Erreur dans le fichier de paramètres de caméra</translation>
    </message>
    <message>
        <source>The camera parameters file has errors. Please check the log files for details.</source>
        <translation>Le fichier de paramètres de caméra contient des erreurs. Consultez les fichiers journaux pour plus de détails.</translation>
    </message>
    <message>
        <source>The camera parameters file has errors. Please check the log files for details. Ignoring the file.</source>
        <translation>Le fichier de paramètres de caméra contient des erreurs. Consultez les fichiers journaux pour plus de détails. Le fichier est ignoré.</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>Pas de connexion Internet</translation>
    </message>
    <message>
        <source>Cannot download the AI model. Please make sure you are connected to the internet.</source>
        <translation>Impossible de télécharger le modèle d&apos;IA. Assurez-vous d&apos;être connecté à Internet.</translation>
    </message>
    <message>
        <source>No longer in organization</source>
        <translation>Ne fait plus partie de l&apos;organisation</translation>
    </message>
    <message>
        <source>You are no longer a member of the organization &quot;%1&quot;. Please log out and back in again to select a different organization.</source>
        <translation>Vous n&apos;êtes plus membre de l&apos;organisation « %1 ». Déconnectez-vous puis reconnectez-vous pour choisir une autre organisation.</translation>
    </message>
    <message>
        <source>Insufficient permissions</source>
        <translation>Autorisations insuffisantes</translation>
    </message>
    <message>
        <source>You have insufficient permissions to upload data to projects of organization &quot;%1&quot;.</source>
        <translation>Vous n&apos;avez pas les autorisations nécessaires pour envoyer des données dans les projets de l&apos;organisation « %1 ».</translation>
    </message>
    <message>
        <source>Confirm to discard selection</source>
        <translation>Confirmer l&apos;abandon de la sélection</translation>
    </message>
    <message>
        <source>Changing the resolution will discard your selection of days</source>
        <translation>Changer la résolution abandonnera votre sélection de jours</translation>
    </message>
    <message>
        <source>Discard selection</source>
        <translation>Abandonner la sélection</translation>
    </message>
    <message>
        <source>Cannot read user settings</source>
        <translation>Impossible de lire les paramètres utilisateur</translation>
    </message>
    <message>
        <source>Cannot read user settings. Please login again.</source>
        <translation>Impossible de lire les paramètres utilisateur. Veuillez vous reconnecter.</translation>
    </message>
    <message>
        <source>No valid projects found. Please select other files.</source>
        <translation>Aucun projet valide trouvé. Sélectionnez d&apos;autres fichiers.</translation>
    </message>
    <message>
        <source>To import a project, please either close &apos;%1&apos; or use the &apos;Import projects&apos; option from the settings menu.</source>
        <translation>Pour importer un projet, fermez &apos;%1&apos; ou utilisez l&apos;option « Importer des projets » du menu des paramètres.</translation>
    </message>
    <message>
        <source>Some boundaries were removed from the list of available boundaries because they were too large for satellite data download.</source>
        <translation>Certaines limites ont été retirées de la liste des limites disponibles, car elles étaient trop grandes pour le téléchargement de données satellite.</translation>
    </message>
    <message>
        <source>Failed to create order</source>
        <translation>Échec de la création de la commande</translation>
    </message>
    <message>
        <source>We failed to create the satellite data order. This could be due to a network problem, or due to an error on our or the satellite data provider&apos;s server. No credits have been deducted.</source>
        <translation>Nous n&apos;avons pas pu créer la commande de données satellite. Cela peut venir d&apos;un problème réseau ou d&apos;une erreur sur notre serveur ou celui du fournisseur de données satellite. Aucun crédit n&apos;a été débité.</translation>
    </message>
    <message>
        <source>You have insufficient permissions to view or spend credits for organization &quot;%1&quot;.</source>
        <translation>Vous n&apos;avez pas les autorisations nécessaires pour consulter ou dépenser les crédits de l&apos;organisation « %1 ».</translation>
    </message>
    <message>
        <source>Missing coordinate reference system</source>
        <translation>Système de coordonnées de référence manquant</translation>
    </message>
    <message>
        <source>The selected file is missing a coordinate reference system (CRS). Would you like to assume the data is in WGS84?</source>
        <translation>Le fichier sélectionné n&apos;a pas de système de coordonnées de référence (SCR). Voulez-vous supposer que les données sont en WGS84 ?</translation>
    </message>
    <message>
        <source>Use WGS84</source>
        <translation>Utiliser WGS84</translation>
    </message>
    <message>
        <source>An error occurred while creating the orthomosaic layer.</source>
        <translation>Une erreur s&apos;est produite lors de la création de la couche d&apos;orthomosaïque.</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>Session expirée</translation>
    </message>
    <message>
        <source>Your session is expired. Please log in again to complete this action.</source>
        <translation>Votre session a expiré. Reconnectez-vous pour terminer cette action.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Se connecter</translation>
    </message>
    <message>
        <source>Some boundaries were removed from the list of available boundaries because they were too large for basemap layer creation.</source>
        <translation>Certaines limites ont été retirées de la liste des limites disponibles, car elles étaient trop grandes pour créer une couche de fond de carte.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit? Your unsaved changes will be discarded.</source>
        <translation>Voulez-vous vraiment quitter ? Vos modifications non enregistrées seront perdues.</translation>
    </message>
    <message>
        <source>Zone grid could not be read</source>
        <translation>Impossible de lire la grille de zones</translation>
    </message>
    <message>
        <source>The zone grid file of an operation layer could not be read. It has been kept as &apos;%1&apos; and the grid has been filled again from the layer&apos;s boundaries.</source>
        <translation>Le fichier de grille de zones d&apos;une couche d&apos;opération n&apos;a pas pu être lu. Il a été conservé sous &apos;%1&apos; et la grille a été re-remplie à partir des limites de la couche.</translation>
    </message>
    <message>
        <source>Data restored from a backup</source>
        <translation>Données restaurées depuis une sauvegarde</translation>
    </message>
    <message>
        <source>A storage file could not be read and has been restored from its newest readable backup; changes made after that backup may be missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation>Un fichier de stockage n&apos;a pas pu être lu et a été restauré depuis sa sauvegarde lisible la plus récente ; les modifications postérieures à cette sauvegarde peuvent manquer. Le fichier illisible a été conservé sous &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Data could not be restored</source>
        <translation>Impossible de restaurer les données</translation>
    </message>
    <message>
        <source>A storage file could not be read and none of its backups could be read either; the records it held are missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation>Un fichier de stockage n&apos;a pas pu être lu, pas plus qu&apos;aucune de ses sauvegardes ; les enregistrements qu&apos;il contenait manquent. Le fichier illisible a été conservé sous &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Processing did not finish</source>
        <translation>Le traitement n&apos;est pas terminé</translation>
    </message>
    <message>
        <source>The processing of the project &apos;%1&apos; was interrupted. Its unfinished results have been removed; import the images again to process them.</source>
        <translation>Le traitement du projet &apos;%1&apos; a été interrompu. Ses résultats inachevés ont été supprimés ; importez à nouveau les images pour les traiter.</translation>
    </message>
    <message>
        <source>Processing finished</source>
        <translation>Traitement terminé</translation>
    </message>
    <message>
        <source>The project&apos;s layers were made. Check the result:&lt;br&gt;%1</source>
        <translation>Les couches du projet ont été créées. Vérifiez le résultat :&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Data restored</source>
        <translation>Données restaurées</translation>
    </message>
    <message>
        <source>A storage file could not be read and has been restored from the copy kept at its last write; no saved change is missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation>Un fichier de stockage n&apos;a pas pu être lu et a été restauré à partir de la copie conservée lors de sa dernière écriture ; aucune modification enregistrée ne manque. Le fichier illisible a été conservé sous &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>NotificationWindow</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Ne plus afficher</translation>
    </message>
</context>
<context>
    <name>OperateOptionSelection</name>
    <message>
        <source>Select how you would like to create this targeted operation</source>
        <translation>Choisissez comment créer cette opération ciblée</translation>
    </message>
    <message>
        <source>Go to Magic Tool</source>
        <translation>Aller à l&apos;outil Magic</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>How to create the layer</source>
        <translation>Comment créer la couche</translation>
    </message>
    <message>
        <source>Do not pre-fill grid cells</source>
        <translation>Ne pas pré-remplir les cellules de la grille</translation>
    </message>
    <message>
        <source>Use existing annotations to pre-fill the grid</source>
        <translation>Utiliser les annotations existantes pour pré-remplir la grille</translation>
    </message>
    <message>
        <source>Zonation (pre-fill grid with an index layer)</source>
        <translation>Zonage (pré-remplir la grille avec une couche d&apos;indice)</translation>
    </message>
    <message>
        <source>Use Magic Tool (pre-fill grid by marking example cells on an orthomosaic)</source>
        <translation>Utiliser l&apos;outil Magic (pré-remplir la grille en marquant des cellules d&apos;exemple sur une orthomosaïque)</translation>
    </message>
</context>
<context>
    <name>OperationBoundary</name>
    <message>
        <source>Duplicate all boundaries</source>
        <translation>Dupliquer toutes les limites</translation>
    </message>
    <message>
        <source>Duplicate all obstacles</source>
        <translation>Dupliquer tous les obstacles</translation>
    </message>
    <message>
        <source>Convert all to obstacles</source>
        <translation>Tout convertir en obstacles</translation>
    </message>
    <message>
        <source>Convert all to boundaries</source>
        <translation>Tout convertir en limites</translation>
    </message>
    <message>
        <source>Copy all to the field boundaries</source>
        <translation>Tout copier vers les limites de parcelle</translation>
    </message>
    <message>
        <source>Copy all to the field obstacles</source>
        <translation>Tout copier vers les obstacles de parcelle</translation>
    </message>
    <message>
        <source>Convert all to annotations (makes copies)</source>
        <translation>Tout convertir en annotations (crée des copies)</translation>
    </message>
    <message>
        <source>Delete all boundaries</source>
        <translation>Supprimer toutes les limites</translation>
    </message>
    <message>
        <source>Delete all obstacles</source>
        <translation>Supprimer tous les obstacles</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Sans nom</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Dupliquer</translation>
    </message>
    <message>
        <source>Convert to obstacle</source>
        <translation>Convertir en obstacle</translation>
    </message>
    <message>
        <source>Convert to boundary</source>
        <translation>Convertir en limite</translation>
    </message>
    <message>
        <source>Copy to the field boundaries</source>
        <translation>Copier vers les limites de parcelle</translation>
    </message>
    <message>
        <source>Copy to the field obstacles</source>
        <translation>Copier vers les obstacles de parcelle</translation>
    </message>
    <message>
        <source>Convert to annotation (makes copy)</source>
        <translation>Convertir en annotation (crée une copie)</translation>
    </message>
    <message>
        <source>This operation layer has no boundaries of its own.</source>
        <translation>Cette couche d&apos;opération n&apos;a pas de limites propres.</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Obstacles</translation>
    </message>
    <message>
        <source>This operation layer has no obstacles of its own.</source>
        <translation>Cette couche d&apos;opération n&apos;a pas d&apos;obstacles propres.</translation>
    </message>
</context>
<context>
    <name>OrdersList</name>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
    <message>
        <source>Download all</source>
        <translation>Tout télécharger</translation>
    </message>
</context>
<context>
    <name>OverviewsGenerator</name>
    <message>
        <source>Low storage space detected for overviews generation. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Espace de stockage faible pour la génération des aperçus. Il semble ne rester que %1 d&apos;espace libre. Continuer quand même ?</translation>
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
        <translation>Dose</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Couverture</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Moyenne</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Fill all empty cells</source>
        <translation>Remplir toutes les cellules vides</translation>
    </message>
    <message>
        <source>Fill all empty rate cells with:</source>
        <translation>Remplir toutes les cellules de dose vides avec :</translation>
    </message>
    <message>
        <source>%1. rate</source>
        <translation>%1e dose</translation>
    </message>
    <message>
        <source>New rate</source>
        <translation>Nouvelle dose</translation>
    </message>
    <message>
        <source>Fill now</source>
        <translation>Remplir maintenant</translation>
    </message>
</context>
<context>
    <name>PrescriptionUnitSelection</name>
    <message>
        <source>Choose the unit for your prescription rates. You can still change it later.</source>
        <translation>Choisissez l&apos;unité des doses de votre préconisation. Vous pourrez encore la modifier plus tard.</translation>
    </message>
    <message>
        <source>Prescription unit</source>
        <translation>Unité de la préconisation</translation>
    </message>
    <message>
        <source>Operation layer name</source>
        <translation>Nom de la couche d&apos;opération</translation>
    </message>
    <message>
        <source>Enter operation name</source>
        <translation>Saisissez le nom de l&apos;opération</translation>
    </message>
    <message>
        <source>The operation layer needs a name.</source>
        <translation>La couche d&apos;opération doit avoir un nom.</translation>
    </message>
</context>
<context>
    <name>ProcessImagesWorker</name>
    <message>
        <source>Bundle adjustment…</source>
        <translation>Ajustement de faisceaux…</translation>
    </message>
    <message>
        <source>Accurate calibration…</source>
        <translation>Calibration précise…</translation>
    </message>
    <message>
        <source>Creating DSM…</source>
        <translation>Création du MNS…</translation>
    </message>
    <message>
        <source>Stitching images…</source>
        <translation>Assemblage des images…</translation>
    </message>
    <message>
        <source>Importing images…</source>
        <translation>Import des images…</translation>
    </message>
</context>
<context>
    <name>ProcessingSettingsDialog</name>
    <message>
        <source>Processing options</source>
        <translation>Options de traitement</translation>
    </message>
    <message>
        <source>Fast processing</source>
        <translation>Traitement rapide</translation>
    </message>
    <message>
        <source>Rapid results. Good orthomosaic and coarse height model.</source>
        <translation>Résultats rapides. Bonne orthomosaïque et modèle de hauteur grossier.</translation>
    </message>
    <message>
        <source>Ideal for:</source>
        <translation>Idéal pour :</translation>
    </message>
    <message>
        <source>In field results for scouting &amp; variable rate applications</source>
        <translation>Résultats au champ pour l&apos;observation et la modulation de dose</translation>
    </message>
    <message>
        <source>The &quot;fast&quot; processing option is not officially supported for this camera. Location errors are possible. Use &quot;accurate&quot; if possible.</source>
        <translation>L&apos;option de traitement « rapide » n&apos;est pas prise en charge officiellement pour cette caméra. Des erreurs de position sont possibles. Utilisez « précis » si possible.</translation>
    </message>
    <message>
        <source>Accurate processing</source>
        <translation>Traitement précis</translation>
    </message>
    <message>
        <source>Accurate orthomosaic &amp; detailed height model.</source>
        <translation>Orthomosaïque précise et modèle de hauteur détaillé.</translation>
    </message>
    <message>
        <source>Measurements, trial plots, spot applications, elevation analysis</source>
        <translation>Mesures, microparcelles d&apos;essai, applications localisées, analyse du relief</translation>
    </message>
    <message>
        <source>Weather conditions during capture</source>
        <translation>Conditions météo pendant la prise de vue</translation>
    </message>
    <message>
        <source>For more accurate radiometric correction, the weather condition during the flight should be specified.</source>
        <translation>Pour une correction radiométrique plus précise, il faut indiquer la condition météo pendant le vol.</translation>
    </message>
    <message>
        <source>If weather conditions are unknown, leave unselected.</source>
        <translation>Si les conditions météo sont inconnues, ne sélectionnez rien.</translation>
    </message>
    <message>
        <source>Overcast</source>
        <translation>Couvert</translation>
    </message>
    <message>
        <source>Clear sky</source>
        <translation>Ciel dégagé</translation>
    </message>
    <message>
        <source>The weather is not needed: this dataset has no radiometric correction.</source>
        <translation>La météo n&apos;est pas nécessaire : ce jeu de données n&apos;a pas de correction radiométrique.</translation>
    </message>
    <message>
        <source>Turn on radiometric correction under Advanced settings to choose the weather.</source>
        <translation>Activez la correction radiométrique dans les paramètres avancés pour choisir la météo.</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Résolution</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Paramètres avancés</translation>
    </message>
    <message>
        <source>Full blending</source>
        <translation>Fusion complète</translation>
    </message>
    <message>
        <source>Slightly slower, but can improve color transitions and reduce &quot;honeycomb&quot; artifacts in some exceptional cases.</source>
        <translation>Un peu plus lent, mais peut améliorer les transitions de couleur et réduire les artefacts en « nid d&apos;abeille » dans certains cas exceptionnels.</translation>
    </message>
    <message>
        <source>See example on the right.</source>
        <translation>Voir l&apos;exemple à droite.</translation>
    </message>
    <message>
        <source>Rig relative calibration</source>
        <translation>Calibration relative du système de caméras</translation>
    </message>
    <message>
        <source>Slightly slower, but can reduce &quot;rainbow&quot; artifacts caused by misaligned color bands.</source>
        <translation>Un peu plus lent, mais peut réduire les artefacts « arc-en-ciel » dus à des bandes de couleur mal alignées.</translation>
    </message>
    <message>
        <source>Radiometric correction</source>
        <translation>Correction radiométrique</translation>
    </message>
    <message>
        <source>GPU acceleration</source>
        <translation>Accélération GPU</translation>
    </message>
    <message>
        <source>GPU acceleration reduces processing time. Disable if you prefer to use CPU processing only. Available only for RGB datasets.</source>
        <translation>L&apos;accélération GPU réduit le temps de traitement. Désactivez-la si vous préférez traiter uniquement avec le CPU. Disponible uniquement pour les jeux de données RVB.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Appliquer</translation>
    </message>
</context>
<context>
    <name>ProgressBackend</name>
    <message>
        <source>Stop processing</source>
        <translation>Arrêter le traitement</translation>
    </message>
    <message>
        <source>%1 | %2%</source>
        <translation>%1 | %2 %</translation>
    </message>
    <message>
        <source>about %1 remaining</source>
        <translation>environ %1 restant</translation>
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
        <translation>Création des aperçus…</translation>
    </message>
</context>
<context>
    <name>ProjectCard</name>
    <message>
        <source>Boundary area</source>
        <translation>Surface de la limite</translation>
    </message>
    <message>
        <source>This project has missing data</source>
        <translation>Des données manquent dans ce projet</translation>
    </message>
</context>
<context>
    <name>ProjectImportService</name>
    <message>
        <source>Importing map…</source>
        <translation>Import de la carte…</translation>
    </message>
    <message>
        <source>Importing project…</source>
        <translation>Import du projet…</translation>
    </message>
</context>
<context>
    <name>ProjectItemModel</name>
    <message>
        <source>Captured %1</source>
        <translation>Pris le %1</translation>
    </message>
    <message>
        <source>Captured %1 to %2</source>
        <translation>Pris du %1 au %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>Du %1 au %2</translation>
    </message>
</context>
<context>
    <name>ProjectMapOverlayTools</name>
    <message>
        <source>Compare</source>
        <translation>Comparer</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Double</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Partagée</translation>
    </message>
    <message>
        <source>Draw boundary</source>
        <translation>Dessiner une limite</translation>
    </message>
    <message>
        <source>AI Boundary</source>
        <translation>Limite IA</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>Obstacle</translation>
    </message>
    <message>
        <source>AI Obstacle</source>
        <translation>Obstacle IA</translation>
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
        <translation>Comptage</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Ligne</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>AI Area</source>
        <translation>Surface IA</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Rechercher</translation>
    </message>
    <message>
        <source>Search place or coordinates</source>
        <translation>Rechercher un lieu ou des coordonnées</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Routes</translation>
    </message>
</context>
<context>
    <name>ProjectSettingsPage</name>
    <message>
        <source>Project settings</source>
        <translation>Paramètres du projet</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Saisissez une description</translation>
    </message>
    <message>
        <source>Crop information</source>
        <translation>Informations sur la culture</translation>
    </message>
    <message>
        <source>Crop type</source>
        <translation>Type de culture</translation>
    </message>
    <message>
        <source>Crop variety</source>
        <translation>Variété</translation>
    </message>
    <message>
        <source>Project structure</source>
        <translation>Structure du projet</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>Farm</source>
        <translation>Exploitation</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>Data handling</source>
        <translation>Gestion des données</translation>
    </message>
    <message>
        <source>Export project</source>
        <translation>Exporter le projet</translation>
    </message>
    <message>
        <source>Export log files</source>
        <translation>Exporter les fichiers journaux</translation>
    </message>
    <message>
        <source>To access this project please download and install the latest version of %1.</source>
        <translation>Pour accéder à ce projet, téléchargez et installez la dernière version de %1.</translation>
    </message>
    <message>
        <source>Delete project</source>
        <translation>Supprimer le projet</translation>
    </message>
</context>
<context>
    <name>ProjectSummaryPdfPage</name>
    <message>
        <source>Layer name</source>
        <translation>Nom de la couche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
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
        <translation>Statistiques</translation>
    </message>
</context>
<context>
    <name>ProjectViewSidebar</name>
    <message>
        <source>Information</source>
        <translation>Informations</translation>
    </message>
</context>
<context>
    <name>ProjectViewToolbar</name>
    <message>
        <source>Import</source>
        <translation>Importer</translation>
    </message>
    <message>
        <source>Indices</source>
        <translation>Indices</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Mesurer</translation>
    </message>
    <message>
        <source>Measure area</source>
        <translation>Mesurer une surface</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Edit name &amp; description</source>
        <translation>Modifier le nom et la description</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>Fermer le projet</translation>
    </message>
</context>
<context>
    <name>ProjectsExport</name>
    <message>
        <source>Export projects</source>
        <translation>Exporter des projets</translation>
    </message>
    <message>
        <source>Some selected projects have missing data</source>
        <translation>Des données manquent dans certains projets sélectionnés</translation>
    </message>
    <message>
        <source>Do not export files that are stored in the data storage folder (advanced)</source>
        <translation>Ne pas exporter les fichiers stockés dans le dossier de stockage des données (avancé)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message numerus="yes">
        <source>Export project(s)</source>
        <translation>
            <numerusform>Exporter le projet</numerusform>
            <numerusform>Exporter les projets</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectsImport</name>
    <message>
        <source>Import projects</source>
        <translation>Importer des projets</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message numerus="yes">
        <source>Import project(s)</source>
        <translation>
            <numerusform>Importer le projet</numerusform>
            <numerusform>Importer les projets</numerusform>
        </translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Sélectionner des fichiers</translation>
    </message>
</context>
<context>
    <name>ProjectsLearnMoreLink</name>
    <message>
        <source>Learn more</source>
        <translation>En savoir plus</translation>
    </message>
</context>
<context>
    <name>ProjectsList</name>
    <message>
        <source>Select projects</source>
        <translation>Sélectionner des projets</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size on disk</source>
        <translation>Taille sur le disque</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Créé</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>(duplicate)</source>
        <translation>(doublon)</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Histogram and legend</source>
        <translation>Histogramme et légende</translation>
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
        <translation>moins de %1 Gio</translation>
    </message>
</context>
<context>
    <name>QmlMisc</name>
    <message>
        <source>Name already exists, please rename</source>
        <translation>Ce nom existe déjà, veuillez renommer</translation>
    </message>
    <message>
        <source>Invalid characters, %1 not permitted</source>
        <translation>Caractères non valides, %1 non autorisé</translation>
    </message>
    <message>
        <source>Invalid name</source>
        <translation>Nom non valide</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesDialog</name>
    <message>
        <source>Welcome to %1 %2</source>
        <translation>Bienvenue dans %1 %2</translation>
    </message>
    <message>
        <source>Do not show this again</source>
        <translation>Ne plus afficher</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>En savoir plus</translation>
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
        <translation>Renommer la pièce jointe</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Enter a name for the attachment.</source>
        <translation>Saisissez un nom pour la pièce jointe.</translation>
    </message>
</context>
<context>
    <name>RenameProjectDialog</name>
    <message>
        <source>Enter a name for the project.</source>
        <translation>Saisissez un nom pour le projet.</translation>
    </message>
    <message>
        <source>A project name cannot contain any of these characters: /  : * ? &quot; &lt; &gt; |</source>
        <translation>Un nom de projet ne peut contenir aucun de ces caractères : /  : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>Another project already has this name.</source>
        <translation>Un autre projet porte déjà ce nom.</translation>
    </message>
    <message>
        <source>Edit name &amp; description</source>
        <translation>Modifier le nom et la description</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Saisissez une description</translation>
    </message>
</context>
<context>
    <name>ReportData</name>
    <message>
        <source>Export PDF report</source>
        <translation>Exporter le rapport PDF</translation>
    </message>
</context>
<context>
    <name>ReportDataContent</name>
    <message>
        <source>Help shape the future of Vadud Oravurov! Share your feedback here.</source>
        <translation>Aidez-nous à façonner l&apos;avenir de Vadud Oravurov ! Donnez votre avis ici.</translation>
    </message>
    <message>
        <source>Note: You can always re-open this report from the index layer for which it was generated.</source>
        <translation>Remarque : vous pouvez toujours rouvrir ce rapport depuis la couche d&apos;indice pour laquelle il a été généré.</translation>
    </message>
</context>
<context>
    <name>ReportDateButton</name>
    <message>
        <source>Select date</source>
        <translation>Sélectionner une date</translation>
    </message>
</context>
<context>
    <name>ReportDetailsPage</name>
    <message>
        <source>Customize PDF report</source>
        <translation>Personnaliser le rapport PDF</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>(max. 40 characters)</source>
        <translation>(40 caractères max.)</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Adresse</translation>
    </message>
    <message>
        <source>(max. 60 characters)</source>
        <translation>(60 caractères max.)</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Adresse e-mail</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Veuillez saisir une adresse e-mail valide.</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Numéro de téléphone</translation>
    </message>
    <message>
        <source>Add logo</source>
        <translation>Ajouter un logo</translation>
    </message>
    <message>
        <source>Delete logo</source>
        <translation>Supprimer le logo</translation>
    </message>
    <message>
        <source>Upload your own image to display as the logo in the PDF report. A square image less than 1MB in size is recommended.</source>
        <translation>Envoyez votre propre image pour l&apos;afficher comme logo dans le rapport PDF. Une image carrée de moins de 1 Mo est recommandée.</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Sélectionner une image</translation>
    </message>
</context>
<context>
    <name>ReportOtherCrop</name>
    <message>
        <source>We are constantly adding more crop types. Please let us know which crop types you require by clicking here.</source>
        <translation>Nous ajoutons sans cesse de nouveaux types de culture. Dites-nous lesquels il vous faut en cliquant ici.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Retour</translation>
    </message>
</context>
<context>
    <name>ReportSettings</name>
    <message>
        <source>Vadud Oravurov leverages advanced AI models to provide estimations on the health and development of your crops. It draws on extensive data such as:</source>
        <translation>Vadud Oravurov s&apos;appuie sur des modèles d&apos;IA avancés pour estimer l&apos;état sanitaire et le développement de vos cultures. Il exploite de nombreuses données, comme :</translation>
    </message>
    <message>
        <source>Weather patterns</source>
        <translation>Les tendances météo</translation>
    </message>
    <message>
        <source>Soil conditions</source>
        <translation>L&apos;état des sols</translation>
    </message>
    <message>
        <source>Our own crop growth model</source>
        <translation>Notre propre modèle de croissance des cultures</translation>
    </message>
    <message>
        <source>You&apos;ll receive a customized report that empowers you to make informed decisions for your agricultural practices.</source>
        <translation>Vous recevrez un rapport personnalisé pour prendre des décisions éclairées dans vos pratiques agricoles.</translation>
    </message>
    <message>
        <source>Crop type on the field</source>
        <translation>Type de culture sur la parcelle</translation>
    </message>
    <message>
        <source>Planting date</source>
        <translation>Date de semis</translation>
    </message>
    <message>
        <source>Image acquisition date</source>
        <translation>Date d&apos;acquisition de l&apos;image</translation>
    </message>
    <message>
        <source>Image acquisition date (day of drone flight)</source>
        <translation>Date d&apos;acquisition de l&apos;image (jour du vol de drone)</translation>
    </message>
    <message>
        <source>Field was artificially irrigated</source>
        <translation>La parcelle a été irriguée</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
    </message>
</context>
<context>
    <name>ResolutionSettings</name>
    <message>
        <source>Low resolution</source>
        <translation>Basse résolution</translation>
    </message>
    <message>
        <source>Ground sampling distance</source>
        <translation>Distance d&apos;échantillonnage au sol</translation>
    </message>
    <message>
        <source>Full resolution</source>
        <translation>Pleine résolution</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Taille du fichier</translation>
    </message>
    <message>
        <source>Processing time</source>
        <translation>Durée du traitement</translation>
    </message>
    <message>
        <source>Pansharpening</source>
        <translation>Pansharpening</translation>
    </message>
    <message>
        <source>Use panchromatic band to sharpen other channels.</source>
        <translation>Utiliser la bande panchromatique pour rendre les autres canaux plus nets.</translation>
    </message>
    <message>
        <source>Note: This may lower the accuracy of the radiometric correction.</source>
        <translation>Remarque : cela peut réduire la précision de la correction radiométrique.</translation>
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
        <translation>Haute résolution (%1)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Nouveau</translation>
    </message>
</context>
<context>
    <name>RestrictScannedImageTypeDialog</name>
    <message>
        <source>Image type selection</source>
        <translation>Sélection du type d&apos;image</translation>
    </message>
    <message>
        <source>The chosen images are TIFF and JPEG files. Which of them should be processed?</source>
        <translation>Les images choisies sont des fichiers TIFF et JPEG. Lesquels faut-il traiter ?</translation>
    </message>
    <message>
        <source>TIFF images</source>
        <translation>Images TIFF</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>Images JPEG</translation>
    </message>
    <message>
        <source>TIFF and JPG images</source>
        <translation>Images TIFF et JPG</translation>
    </message>
</context>
<context>
    <name>RightTools</name>
    <message>
        <source>Selected days</source>
        <translation>Jours sélectionnés</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Achats</translation>
    </message>
</context>
<context>
    <name>SAMHintsOverview</name>
    <message>
        <source>LEFT CLICK</source>
        <translation>CLIC GAUCHE</translation>
    </message>
    <message>
        <source>RIGHT CLICK</source>
        <translation>CLIC DROIT</translation>
    </message>
    <message>
        <source>Shape detail</source>
        <translation>Détail de la forme</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>Grossier</translation>
    </message>
    <message>
        <source>Add object to selection.</source>
        <translation>Ajouter l&apos;objet à la sélection.</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>TAB</translation>
    </message>
    <message>
        <source>Finish object.</source>
        <translation>Terminer l&apos;objet.</translation>
    </message>
    <message>
        <source>Enlarge current object.</source>
        <translation>Agrandir l&apos;objet actuel.</translation>
    </message>
    <message>
        <source>Select what you do NOT want.</source>
        <translation>Sélectionnez ce que vous ne voulez PAS.</translation>
    </message>
    <message>
        <source>(or ⇧ Shift + left click)</source>
        <translation>(ou ⇧ Maj + clic gauche)</translation>
    </message>
    <message>
        <source>CTRL + Z</source>
        <translation>CTRL + Z</translation>
    </message>
    <message>
        <source>Undo last step.</source>
        <translation>Annuler la dernière étape.</translation>
    </message>
    <message>
        <source>Shrink current object.</source>
        <translation>Réduire l&apos;objet actuel.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>En savoir plus</translation>
    </message>
</context>
<context>
    <name>SAMOverlay</name>
    <message>
        <source>Low accuracy, wait for higher accuracy</source>
        <translation>Précision faible, attendez une meilleure précision</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Prêt</translation>
    </message>
</context>
<context>
    <name>SAMService</name>
    <message>
        <source>The AI tools outline shapes with a segmentation model, which is not on this computer and cannot be downloaded: this installation has no model service configured. Copy the model files into %1 to use them.</source>
        <translation>Les outils IA tracent les contours des formes avec un modèle de segmentation, qui n&apos;est pas sur cet ordinateur et ne peut pas être téléchargé : aucun service de modèles n&apos;est configuré pour cette installation. Copiez les fichiers du modèle dans %1 pour les utiliser.</translation>
    </message>
    <message>
        <source>AI tools not available</source>
        <translation>Outils IA non disponibles</translation>
    </message>
</context>
<context>
    <name>ScanImagesBackend</name>
    <message>
        <source>none</source>
        <translation>aucune</translation>
    </message>
    <message>
        <source>camera only</source>
        <translation>caméra seule</translation>
    </message>
    <message>
        <source>sun sensor</source>
        <translation>capteur solaire</translation>
    </message>
    <message>
        <source>sun sensor with the sun&apos;s angle (pose from the camera)</source>
        <translation>capteur solaire avec l&apos;angle du soleil (position issue de la caméra)</translation>
    </message>
    <message>
        <source>sun sensor with the sun&apos;s angle (pose from the IMU)</source>
        <translation>capteur solaire avec l&apos;angle du soleil (position issue de l&apos;IMU)</translation>
    </message>
    <message>
        <source>sun sensor&apos;s own illumination model</source>
        <translation>modèle d&apos;éclairement propre au capteur solaire</translation>
    </message>
</context>
<context>
    <name>ScanImagesSummary</name>
    <message>
        <source>Import details</source>
        <translation>Détails de l&apos;import</translation>
    </message>
    <message>
        <source>No images chosen.</source>
        <translation>Aucune image choisie.</translation>
    </message>
    <message>
        <source>Images scanned.</source>
        <translation>Images analysées.</translation>
    </message>
    <message>
        <source>Scanning images…</source>
        <translation>Analyse des images…</translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation>Date d&apos;acquisition</translation>
    </message>
    <message>
        <source>Processing options</source>
        <translation>Options de traitement</translation>
    </message>
    <message>
        <source>Start processing</source>
        <translation>Lancer le traitement</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Type de fichier</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Nombre d&apos;images</translation>
    </message>
    <message>
        <source>Storage size</source>
        <translation>Taille de stockage</translation>
    </message>
    <message numerus="yes">
        <source>%1, all %n photo(s) scanned</source>
        <translation>
            <numerusform>%1, %n photo analysée</numerusform>
            <numerusform>%1, les %n photos analysées</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScanImagesWarningsDialog</name>
    <message>
        <source>Locate the thermal calibration file</source>
        <translation>Localiser le fichier de calibration thermique</translation>
    </message>
    <message>
        <source>Detected issues in your dataset</source>
        <translation>Problèmes détectés dans votre jeu de données</translation>
    </message>
    <message>
        <source>Locate %1…</source>
        <translation>Localiser %1…</translation>
    </message>
    <message>
        <source>Solved: the file was added.</source>
        <translation>Résolu : le fichier a été ajouté.</translation>
    </message>
    <message>
        <source>No issues were found.</source>
        <translation>Aucun problème trouvé.</translation>
    </message>
</context>
<context>
    <name>SelectedDates</name>
    <message>
        <source>Orthomosaic and NDVI</source>
        <translation>Orthomosaïque et NDVI</translation>
    </message>
    <message>
        <source>Create layers</source>
        <translation>Créer les couches</translation>
    </message>
</context>
<context>
    <name>SessionValidationService</name>
    <message>
        <source>No cloud configured</source>
        <translation>Aucun cloud configuré</translation>
    </message>
    <message>
        <source>This installation has no cloud configured, so this feature is not available.</source>
        <translation>Aucun cloud n&apos;est configuré pour cette installation ; cette fonction n&apos;est donc pas disponible.</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Paramètres</translation>
    </message>
    <message>
        <source>App settings</source>
        <translation>Paramètres de l&apos;application</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Impérial</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrique</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Langue</translation>
    </message>
    <message>
        <source>Basemap</source>
        <translation>Fond de carte</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Personnalisé</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Standard</translation>
    </message>
    <message>
        <source>Customize PDF report</source>
        <translation>Personnaliser le rapport PDF</translation>
    </message>
    <message>
        <source>Data handling</source>
        <translation>Gestion des données</translation>
    </message>
    <message>
        <source>Data storage folder</source>
        <translation>Dossier de stockage des données</translation>
    </message>
    <message>
        <source>Camera parameters file</source>
        <translation>Fichier de paramètres de caméra</translation>
    </message>
    <message>
        <source>Export projects</source>
        <translation>Exporter des projets</translation>
    </message>
    <message>
        <source>Import projects</source>
        <translation>Importer des projets</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Compte</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Se déconnecter</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Plus</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Mentions légales</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Remerciements</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Sélectionner des fichiers</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
</context>
<context>
    <name>ShareMenu</name>
    <message>
        <source>Share</source>
        <translation>Partager</translation>
    </message>
    <message>
        <source>Share to cloud</source>
        <translation>Partager dans le cloud</translation>
    </message>
    <message>
        <source>Share to John Deere</source>
        <translation>Partager avec John Deere</translation>
    </message>
</context>
<context>
    <name>ShareToCloud</name>
    <message>
        <source>Share to cloud</source>
        <translation>Partager dans le cloud</translation>
    </message>
    <message>
        <source>No cloud is configured for this installation, so projects cannot be shared.</source>
        <translation>Aucun cloud n&apos;est configuré pour cette installation ; les projets ne peuvent donc pas être partagés.</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>Pas de connexion Internet.</translation>
    </message>
    <message>
        <source>Surface model (DSM)</source>
        <translation>Modèle de surface (MNS)</translation>
    </message>
    <message>
        <source>Index layer</source>
        <translation>Couche d&apos;indice</translation>
    </message>
    <message>
        <source>Annotations of</source>
        <translation>Annotations de</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Échelle</translation>
    </message>
    <message>
        <source>Upload size (approx.):</source>
        <translation>Taille de l&apos;envoi (env.) :</translation>
    </message>
    <message>
        <source>Cloud project name</source>
        <translation>Nom du projet cloud</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Upload finished</source>
        <translation>Envoi terminé</translation>
    </message>
    <message>
        <source>Open in the cloud</source>
        <translation>Ouvrir dans le cloud</translation>
    </message>
</context>
<context>
    <name>ShareToCloudBackend</name>
    <message>
        <source>Uploading…</source>
        <translation>Envoi…</translation>
    </message>
</context>
<context>
    <name>ShareToJohnDeere</name>
    <message>
        <source>Upload to John Deere</source>
        <translation>Envoyer vers John Deere</translation>
    </message>
    <message>
        <source>Upload to</source>
        <translation>Envoyer vers</translation>
    </message>
    <message>
        <source>Disconnect from John Deere</source>
        <translation>Se déconnecter de John Deere</translation>
    </message>
    <message>
        <source>You are not connected yet with the John Deere operation center.</source>
        <translation>Vous n&apos;êtes pas encore connecté au John Deere Operations Center.</translation>
    </message>
    <message>
        <source>No John Deere connection is configured for this installation.</source>
        <translation>Aucune connexion John Deere n&apos;est configurée pour cette installation.</translation>
    </message>
    <message>
        <source>Something went wrong, please contact the support team.</source>
        <translation>Un problème est survenu ; veuillez contacter l&apos;équipe de support.</translation>
    </message>
    <message>
        <source>Connect with John Deere</source>
        <translation>Se connecter à John Deere</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organisation</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Client</translation>
    </message>
    <message>
        <source>Farm</source>
        <translation>Exploitation</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Parcelle</translation>
    </message>
    <message>
        <source>What do you want to upload?</source>
        <translation>Que voulez-vous envoyer ?</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Couche</translation>
    </message>
    <message>
        <source>Prescription map</source>
        <translation>Carte de préconisation</translation>
    </message>
    <message>
        <source>The selected organization is not connected</source>
        <translation>L&apos;organisation sélectionnée n&apos;est pas connectée</translation>
    </message>
    <message>
        <source>The selected partner organization does not have permission to upload files.</source>
        <translation>L&apos;organisation partenaire sélectionnée n&apos;a pas l&apos;autorisation d&apos;envoyer des fichiers.</translation>
    </message>
    <message>
        <source>DSM</source>
        <translation>MNS</translation>
    </message>
    <message>
        <source>Type of layer to upload</source>
        <translation>Type de couche à envoyer</translation>
    </message>
    <message>
        <source>We downsampled the layer to %1% for the upload because the original size is not supported by My John Deere.</source>
        <translation>Nous avons réduit la couche à %1% pour l&apos;envoi, car My John Deere ne prend pas en charge la taille d&apos;origine.</translation>
    </message>
    <message>
        <source>Selected layer</source>
        <translation>Couche sélectionnée</translation>
    </message>
    <message>
        <source>Summary name on John Deere</source>
        <translation>Nom du résumé sur John Deere</translation>
    </message>
    <message>
        <source>Layer summary name is empty</source>
        <translation>Le nom du résumé de la couche est vide</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Description :</translation>
    </message>
    <message>
        <source>Description too long</source>
        <translation>Description trop longue</translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation>Date d&apos;acquisition</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>AAAA-MM-JJ</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Envoyer</translation>
    </message>
    <message>
        <source>Prescription map file name</source>
        <translation>Nom du fichier de la carte de préconisation</translation>
    </message>
    <message>
        <source>Max. 65 charaters</source>
        <translation>65 caractères max.</translation>
    </message>
    <message>
        <source>Too short. Minimum 5 characters.</source>
        <translation>Trop court. 5 caractères minimum.</translation>
    </message>
    <message>
        <source>Invalid characters, %1 not permitted</source>
        <translation>Caractères non valides, %1 non autorisé</translation>
    </message>
    <message>
        <source>Select operation for upload</source>
        <translation>Sélectionnez l&apos;opération à envoyer</translation>
    </message>
    <message>
        <source>Some operation layers were excluded because all cells are empty.</source>
        <translation>Certaines couches d&apos;opération ont été exclues, car toutes leurs cellules sont vides.</translation>
    </message>
    <message>
        <source>Prescription rates</source>
        <translation>Doses de préconisation</translation>
    </message>
    <message>
        <source>Note: Changes to rates only apply to this export and are not saved.</source>
        <translation>Remarque : les modifications de doses ne s&apos;appliquent qu&apos;à cet export et ne sont pas enregistrées.</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Zone %1</translation>
    </message>
    <message>
        <source>Total amount: %1</source>
        <translation>Quantité totale : %1</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Taille de cellule</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Aperçu</translation>
    </message>
    <message>
        <source>All rates are set to zero. Change at least one rate to upload.</source>
        <translation>Toutes les doses sont à zéro. Modifiez au moins une dose pour envoyer.</translation>
    </message>
    <message>
        <source>John Deere boundary name</source>
        <translation>Nom de la limite sur John Deere</translation>
    </message>
    <message>
        <source>Max. 100 charaters</source>
        <translation>100 caractères max.</translation>
    </message>
    <message>
        <source>Boundary name is empty</source>
        <translation>Le nom de la limite est vide</translation>
    </message>
    <message>
        <source>Boundary name already exists</source>
        <translation>Ce nom de limite existe déjà</translation>
    </message>
    <message>
        <source>Style of boundary holes</source>
        <translation>Style des trous de la limite</translation>
    </message>
    <message>
        <source>Keep as hole</source>
        <translation>Conserver comme trou</translation>
    </message>
    <message>
        <source>Convert to obstacle</source>
        <translation>Convertir en obstacle</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Obstacles</translation>
    </message>
    <message>
        <source>Obstacle style on John Deere</source>
        <translation>Style d&apos;obstacle sur John Deere</translation>
    </message>
    <message>
        <source>Impassable</source>
        <translation>Infranchissable</translation>
    </message>
    <message>
        <source>Passable</source>
        <translation>Franchissable</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Layer from basemap</source>
        <translation>Couche issue du fond de carte</translation>
    </message>
    <message>
        <source>Select at least one boundary to define the area for the basemap capture</source>
        <translation>Sélectionnez au moins une limite pour définir la zone de capture du fond de carte</translation>
    </message>
    <message>
        <source>Add buffer</source>
        <translation>Ajouter un tampon</translation>
    </message>
    <message>
        <source>Magic tool</source>
        <translation>Outil Magic</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Étape %1 sur %2</translation>
    </message>
    <message>
        <source>Start magic</source>
        <translation>Lancer Magic</translation>
    </message>
    <message>
        <source>Clean up</source>
        <translation>Nettoyer</translation>
    </message>
    <message>
        <source>Output settings</source>
        <translation>Paramètres de sortie</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Convertir</translation>
    </message>
    <message>
        <source>Plant counting</source>
        <translation>Comptage de plantes</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Start counting</source>
        <translation>Lancer le comptage</translation>
    </message>
    <message>
        <source>Model key (64 hexadecimal digits)</source>
        <translation>Clé du modèle (64 chiffres hexadécimaux)</translation>
    </message>
    <message>
        <source>Use key</source>
        <translation>Utiliser la clé</translation>
    </message>
</context>
<context>
    <name>SidebarCleanUp</name>
    <message>
        <source>Finalize your selection</source>
        <translation>Finaliser votre sélection</translation>
    </message>
    <message>
        <source>Reset selection</source>
        <translation>Réinitialiser la sélection</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pinceau</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Ajouter</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>Tampon</translation>
    </message>
</context>
<context>
    <name>SidebarCropSelection</name>
    <message>
        <source>Select crop details for this dataset, or choose &quot;Don&apos;t know&quot;. This can help improve the performance of the tool.</source>
        <translation>Choisissez les informations de culture de ce jeu de données, ou « Je ne sais pas ». Cela peut améliorer les performances de l&apos;outil.</translation>
    </message>
    <message>
        <source>Crop type</source>
        <translation>Type de culture</translation>
    </message>
    <message>
        <source>Specify crop type</source>
        <translation>Indiquez le type de culture</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Culture</translation>
    </message>
    <message>
        <source>Specify crop</source>
        <translation>Indiquez la culture</translation>
    </message>
    <message>
        <source>Growth stage</source>
        <translation>Stade de développement</translation>
    </message>
    <message>
        <source>Specify growth stage</source>
        <translation>Indiquez le stade de développement</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Notes</translation>
    </message>
    <message>
        <source>E.g. &quot;weeds&quot;, &quot;replanting&quot;</source>
        <translation>P. ex. « adventices », « resemis »</translation>
    </message>
</context>
<context>
    <name>SidebarGridSetup</name>
    <message>
        <source>Define the grid that your selection will be based on</source>
        <translation>Définissez la grille sur laquelle reposera votre sélection</translation>
    </message>
    <message>
        <source>Cell size (m)</source>
        <translation>Taille de cellule (m)</translation>
    </message>
    <message>
        <source>Smaller cell sizes degrade selection performance. If possible, use a larger cell size or acquire higher-resolution data.</source>
        <translation>Des cellules plus petites dégradent les performances de la sélection. Si possible, utilisez une taille de cellule plus grande ou des données de plus haute résolution.</translation>
    </message>
    <message>
        <source>Rotation (°)</source>
        <translation>Rotation (°)</translation>
    </message>
    <message>
        <source>Horizontal offset (m)</source>
        <translation>Décalage horizontal (m)</translation>
    </message>
    <message>
        <source>Vertical offset (m)</source>
        <translation>Décalage vertical (m)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Réinitialiser</translation>
    </message>
</context>
<context>
    <name>SidebarLabelSelection</name>
    <message>
        <source>Mark some grid cells you want and some you don&apos;t want selected - the tool will complete the selection for you</source>
        <translation>Marquez quelques cellules de la grille que vous voulez et quelques-unes que vous ne voulez pas : l&apos;outil complétera la sélection pour vous</translation>
    </message>
    <message>
        <source>Wanted</source>
        <translation>Voulu</translation>
    </message>
    <message>
        <source>Not wanted</source>
        <translation>Non voulu</translation>
    </message>
    <message>
        <source>Mark at least 3 cells you want</source>
        <translation>Marquez au moins 3 cellules voulues</translation>
    </message>
    <message>
        <source>Mark at least 3 cells you don&apos;t want</source>
        <translation>Marquez au moins 3 cellules non voulues</translation>
    </message>
    <message>
        <source>Reset marked cells</source>
        <translation>Réinitialiser les cellules marquées</translation>
    </message>
    <message>
        <source>Mark examples</source>
        <translation>Marquer des exemples</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Comptage</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorer</translation>
    </message>
    <message>
        <source>Mark at least 3 plants to count</source>
        <translation>Marquez au moins 3 plantes à compter</translation>
    </message>
    <message>
        <source>Mark at least 3 spots to ignore</source>
        <translation>Marquez au moins 3 endroits à ignorer</translation>
    </message>
    <message>
        <source>Reset marked examples</source>
        <translation>Réinitialiser les exemples marqués</translation>
    </message>
    <message>
        <source>Switch between count and ignore</source>
        <translation>Basculer entre compter et ignorer</translation>
    </message>
    <message>
        <source>Click and drag to move the map</source>
        <translation>Cliquez et faites glisser pour déplacer la carte</translation>
    </message>
    <message>
        <source>Undo last action</source>
        <translation>Annuler la dernière action</translation>
    </message>
    <message>
        <source>Redo last action</source>
        <translation>Rétablir la dernière action</translation>
    </message>
    <message>
        <source>Random labels</source>
        <translation>Étiquettes aléatoires</translation>
    </message>
    <message>
        <source>Mark every plant to count and some spots to ignore. No counting model is available here, so the count is the plants you mark.</source>
        <translation>Marquez chaque plante à compter et quelques endroits à ignorer. Aucun modèle de comptage n&apos;est disponible ici : le comptage correspond aux plantes que vous marquez.</translation>
    </message>
    <message>
        <source>Click a plant to circle it at the size placed last, or drag from its centre to its edge to size the circle.</source>
        <translation>Cliquez sur une plante pour l&apos;entourer à la taille utilisée en dernier, ou faites glisser de son centre à son bord pour dimensionner le cercle.</translation>
    </message>
</context>
<context>
    <name>SidebarLayerSelection</name>
    <message>
        <source>Select the layer for the magic selection tool</source>
        <translation>Sélectionnez la couche pour l&apos;outil de sélection Magic</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Obstacles</translation>
    </message>
    <message>
        <source>The selected boundaries are not overlapping the layer.</source>
        <translation>Les limites sélectionnées ne chevauchent pas la couche.</translation>
    </message>
    <message>
        <source>Select the layer for the plant counting tool</source>
        <translation>Sélectionnez la couche pour l&apos;outil de comptage de plantes</translation>
    </message>
    <message>
        <source>Select at least one boundary to define the area where plants will be counted</source>
        <translation>Sélectionnez au moins une limite pour définir la zone où les plantes seront comptées</translation>
    </message>
</context>
<context>
    <name>SidebarSaveResult</name>
    <message>
        <source>Area annotation</source>
        <translation>Annotation de surface</translation>
    </message>
    <message>
        <source>Operation layer</source>
        <translation>Couche d&apos;opération</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>Obstacle</translation>
    </message>
    <message>
        <source>Annotation name</source>
        <translation>Nom de l&apos;annotation</translation>
    </message>
    <message>
        <source>Operation layer name</source>
        <translation>Nom de la couche d&apos;opération</translation>
    </message>
    <message>
        <source>Boundary name</source>
        <translation>Nom de la limite</translation>
    </message>
    <message>
        <source>Obstacle name</source>
        <translation>Nom de l&apos;obstacle</translation>
    </message>
    <message>
        <source>Choose how you would like to convert your selection</source>
        <translation>Choisissez comment convertir votre sélection</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Convertir en</translation>
    </message>
    <message>
        <source>One sub polygon per grid cell</source>
        <translation>Un sous-polygone par cellule de la grille</translation>
    </message>
    <message>
        <source>Learn from my data</source>
        <translation>Apprendre de mes données</translation>
    </message>
    <message>
        <source>Choose how you would like to convert your plant count</source>
        <translation>Choisissez comment convertir votre comptage de plantes</translation>
    </message>
    <message>
        <source>Data sharing is not available for this build or account.</source>
        <translation>Le partage de données n&apos;est pas disponible pour cette version ou ce compte.</translation>
    </message>
    <message>
        <source>%1 will use your marked examples to enhance your future experience with the plant counting tool.</source>
        <translation>%1 utilisera vos exemples marqués pour améliorer votre expérience future avec l&apos;outil de comptage de plantes.</translation>
    </message>
</context>
<context>
    <name>SidebarSearchTerm</name>
    <message>
        <source>Optionally describe what you want to select; it can help the tool</source>
        <translation>Décrivez éventuellement ce que vous voulez sélectionner ; cela peut aider l&apos;outil</translation>
    </message>
    <message>
        <source>What to select</source>
        <translation>Quoi sélectionner</translation>
    </message>
    <message>
        <source>Enter search term</source>
        <translation>Saisissez un terme de recherche</translation>
    </message>
</context>
<context>
    <name>SidebarUnitSelection</name>
    <message>
        <source>Choose the unit for your prescription rates. You can still change it later.</source>
        <translation>Choisissez l&apos;unité des doses de votre préconisation. Vous pourrez encore la modifier plus tard.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Volume</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Poids</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Pièces</translation>
    </message>
</context>
<context>
    <name>StateSidebarBase</name>
    <message>
        <source>Next</source>
        <translation>Suivant</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Étape %1 sur %2</translation>
    </message>
</context>
<context>
    <name>StatisticsSummary</name>
    <message>
        <source>Calculating statistics…</source>
        <translation>Calcul des statistiques…</translation>
    </message>
    <message>
        <source>Mean ± standard deviation</source>
        <translation>Moyenne ± écart-type</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
</context>
<context>
    <name>StatisticsTable</name>
    <message>
        <source>Deviation</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Difference of the mean index of this rate to the mean index of the whole boundary area</source>
        <translation>Différence entre l&apos;indice moyen de cette dose et l&apos;indice moyen de toute la surface de la limite</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Couverture</translation>
    </message>
    <message>
        <source>How much of the total area of the boundary is covered by the cells with this rate</source>
        <translation>Part de la surface totale de la limite couverte par les cellules de cette dose</translation>
    </message>
</context>
<context>
    <name>StatusMessageService</name>
    <message>
        <source>Area is too large for satellite download</source>
        <translation>Surface trop grande pour le téléchargement satellite</translation>
    </message>
    <message>
        <source>Make the boundary area smaller to enable usage for satellite imagery download.</source>
        <translation>Réduisez la surface de la limite pour pouvoir l&apos;utiliser pour le téléchargement d&apos;images satellite.</translation>
    </message>
    <message>
        <source>Dimensions are too large for satellite download</source>
        <translation>Dimensions trop grandes pour le téléchargement satellite</translation>
    </message>
    <message>
        <source>Reduce the width and/or height of the boundary to enable usage for satellite imagery download.</source>
        <translation>Réduisez la largeur et/ou la hauteur de la limite pour pouvoir l&apos;utiliser pour le téléchargement d&apos;images satellite.</translation>
    </message>
    <message>
        <source>Area is too large for basemap layer creation</source>
        <translation>Surface trop grande pour créer une couche de fond de carte</translation>
    </message>
    <message>
        <source>Make the boundary area smaller to enable basemap layer creation.</source>
        <translation>Réduisez la surface de la limite pour pouvoir créer une couche de fond de carte.</translation>
    </message>
    <message>
        <source>Capture area is too large for basemap layer creation</source>
        <translation>Zone de capture trop grande pour créer une couche de fond de carte</translation>
    </message>
    <message>
        <source>The capture area exceeds the maximum allowed size. Reduce the selected boundaries or disable &apos;Add buffer&apos;.</source>
        <translation>La zone de capture dépasse la taille maximale autorisée. Réduisez les limites sélectionnées ou désactivez « Ajouter un tampon ».</translation>
    </message>
</context>
<context>
    <name>StorageFolderPage</name>
    <message>
        <source>Data storage folder</source>
        <translation>Dossier de stockage des données</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Choisir un dossier</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Sélectionner</translation>
    </message>
    <message>
        <source>There may not be enough disk space in this folder.</source>
        <translation>Ce dossier n&apos;a peut-être pas assez d&apos;espace disque.</translation>
    </message>
    <message>
        <source>Changing your data storage folder will not move existing projects to the new location.</source>
        <translation>Changer de dossier de stockage des données ne déplacera pas les projets existants vers le nouvel emplacement.</translation>
    </message>
    <message>
        <source>Select the data storage folder</source>
        <translation>Sélectionner le dossier de stockage des données</translation>
    </message>
</context>
<context>
    <name>TOpsAnnotationsPdfPages</name>
    <message>
        <source>Boundaries and obstacles</source>
        <translation>Limites et obstacles</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Type</translation>
    </message>
    <message numerus="yes">
        <source>with %n boundary(s)</source>
        <translation>
            <numerusform>avec %n limite</numerusform>
            <numerusform>avec %n limites</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tops::entities::TOpsGeotiffGenerator</name>
    <message>
        <source>The operation layer has no raster to place the prescription on.</source>
        <translation>La couche d&apos;opération n&apos;a pas de raster sur lequel placer la préconisation.</translation>
    </message>
</context>
<context>
    <name>TOpsOverlays</name>
    <message>
        <source>Hide zone statistics</source>
        <translation>Masquer les statistiques des zones</translation>
    </message>
    <message>
        <source>Zone statistics</source>
        <translation>Statistiques des zones</translation>
    </message>
</context>
<context>
    <name>TOpsPalette</name>
    <message>
        <source>Fill single cells of the selected rate with surrounding rate</source>
        <translation>Remplir les cellules isolées de la dose sélectionnée avec la dose environnante</translation>
    </message>
    <message>
        <source>Add buffer around cells of the selected rate</source>
        <translation>Ajouter un tampon autour des cellules de la dose sélectionnée</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Tout effacer</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Taille du pinceau</translation>
    </message>
    <message>
        <source>Grid colors</source>
        <translation>Couleurs de la grille</translation>
    </message>
</context>
<context>
    <name>TOpsZonationSettings</name>
    <message>
        <source>Zonation settings</source>
        <translation>Paramètres de zonage</translation>
    </message>
    <message>
        <source>The zones appear here once the zonation has been calculated.</source>
        <translation>Les zones apparaissent ici une fois le zonage calculé.</translation>
    </message>
    <message>
        <source>Zone distribution</source>
        <translation>Répartition des zones</translation>
    </message>
    <message>
        <source>Equal intervals</source>
        <translation>Intervalles égaux</translation>
    </message>
    <message>
        <source>Quantile</source>
        <translation>Quantiles</translation>
    </message>
    <message>
        <source>Manual intervals</source>
        <translation>Intervalles manuels</translation>
    </message>
    <message>
        <source>Rate brackets</source>
        <translation>Paliers de dose</translation>
    </message>
    <message>
        <source>Reset all</source>
        <translation>Tout réinitialiser</translation>
    </message>
    <message>
        <source>Reset to default values</source>
        <translation>Rétablir les valeurs par défaut</translation>
    </message>
    <message>
        <source>Create operation layer</source>
        <translation>Créer une couche d&apos;opération</translation>
    </message>
</context>
<context>
    <name>TrimLayers</name>
    <message>
        <source>Trim layers</source>
        <translation>Découper les couches</translation>
    </message>
    <message>
        <source>Field boundary</source>
        <translation>Limite de parcelle</translation>
    </message>
    <message>
        <source>No boundary</source>
        <translation>Aucune limite</translation>
    </message>
    <message>
        <source>Select layers to trim</source>
        <translation>Sélectionnez les couches à découper</translation>
    </message>
    <message>
        <source>This boundary does not intersect with any layer.</source>
        <translation>Cette limite ne croise aucune couche.</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Découper</translation>
    </message>
</context>
<context>
    <name>TutorialCards</name>
    <message>
        <source>My first vegetation index map</source>
        <translation>Ma première carte d&apos;indice de végétation</translation>
    </message>
    <message>
        <source>Download the example imagery and learn how to create a vegetation index map.</source>
        <translation>Téléchargez les images d&apos;exemple et apprenez à créer une carte d&apos;indice de végétation.</translation>
    </message>
    <message>
        <source>Weeds on fallow detection</source>
        <translation>Détection d&apos;adventices sur jachère</translation>
    </message>
    <message>
        <source>Detect weeds on fallow (Green on Brown) by using the Targeted Operation zonation feature.</source>
        <translation>Détectez les adventices sur jachère (vert sur brun) avec la fonction de zonage des opérations ciblées.</translation>
    </message>
    <message>
        <source>Pasture weeds detection</source>
        <translation>Détection d&apos;adventices en prairie</translation>
    </message>
    <message>
        <source>Detect weeds on pasture (Green on Green) by using the Magic Tool.</source>
        <translation>Détectez les adventices en prairie (vert sur vert) avec l&apos;outil Magic.</translation>
    </message>
    <message>
        <source>Ask our support assistant</source>
        <translation>Posez vos questions à notre assistant</translation>
    </message>
    <message>
        <source>Our support assistant is trained on all the technical documentation. If it cannot help you, it offers a link to create a support ticket.</source>
        <translation>Notre assistant est entraîné sur toute la documentation technique. S&apos;il ne peut pas vous aider, il vous propose un lien pour créer un ticket d&apos;assistance.</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Communauté</translation>
    </message>
    <message>
        <source>Our user forum is a friendly place for discussion of drones, agriculture and related interests.</source>
        <translation>Notre forum d&apos;utilisateurs est un lieu convivial pour discuter de drones, d&apos;agriculture et de sujets connexes.</translation>
    </message>
    <message>
        <source>Tutorial videos</source>
        <translation>Vidéos tutoriels</translation>
    </message>
    <message>
        <source>Explore Tillora with our tutorials, from beginner features to advanced use cases.</source>
        <translation>Découvrez TILLORA avec nos tutoriels, des fonctions de base aux cas d&apos;usage avancés.</translation>
    </message>
    <message>
        <source>TILLORA Essentials certification</source>
        <translation>Certification TILLORA Essentials</translation>
    </message>
    <message>
        <source>Take our online course to learn about the full TILLORA workflow, then get certified!</source>
        <translation>Suivez notre cours en ligne pour découvrir tout le flux de travail TILLORA, puis obtenez votre certification !</translation>
    </message>
</context>
<context>
    <name>UnitsPage</name>
    <message>
        <source>Units</source>
        <translation>Unités</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Métrique</translation>
    </message>
    <message>
        <source>E.g. meter, hectare, liter</source>
        <translation>P. ex. mètre, hectare, litre</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Impérial</translation>
    </message>
    <message>
        <source>E.g. foot, acre, gallon</source>
        <translation>P. ex. pied, acre, gallon</translation>
    </message>
</context>
<context>
    <name>UserConsentDialog</name>
    <message>
        <source>Learn from my data</source>
        <translation>Apprendre de mes données</translation>
    </message>
    <message>
        <source>This option will send the data of the cells you marked as &quot;wanted&quot; or &quot;not wanted&quot; to a private %1 server so that we can improve this and other tools for you and other users. We will send the following information for the marked cells:</source>
        <translation>Cette option enverra les données des cellules que vous avez marquées comme « voulu » ou « non voulu » à un serveur privé %1 afin que nous puissions améliorer cet outil et d&apos;autres pour vous et les autres utilisateurs. Nous enverrons les informations suivantes pour les cellules marquées :</translation>
    </message>
    <message>
        <source>Image data</source>
        <translation>Données d&apos;image</translation>
    </message>
    <message>
        <source>Labeled as &quot;wanted&quot; or &quot;not wanted&quot;</source>
        <translation>Étiqueté « voulu » ou « non voulu »</translation>
    </message>
    <message>
        <source>Position and shape of the cell on the earth</source>
        <translation>Position et forme de la cellule sur la Terre</translation>
    </message>
    <message>
        <source>Name of the layer the grid was created on</source>
        <translation>Nom de la couche sur laquelle la grille a été créée</translation>
    </message>
    <message>
        <source>Size of the layer (area)</source>
        <translation>Taille de la couche (surface)</translation>
    </message>
    <message>
        <source>Acquisition time of the layer (original image capture time)</source>
        <translation>Date d&apos;acquisition de la couche (heure de prise de vue d&apos;origine)</translation>
    </message>
    <message>
        <source>Name of the created result</source>
        <translation>Nom du résultat créé</translation>
    </message>
    <message>
        <source>Name of the project</source>
        <translation>Nom du projet</translation>
    </message>
    <message>
        <source>%1 user account number</source>
        <translation>Numéro de compte utilisateur %1</translation>
    </message>
    <message>
        <source>Text entered for &quot;What to select&quot;</source>
        <translation>Texte saisi dans « Quoi sélectionner »</translation>
    </message>
</context>
<context>
    <name>WaterManagementExportMenu</name>
    <message>
        <source>Water management</source>
        <translation>Gestion de l&apos;eau</translation>
    </message>
    <message>
        <source>XYZ points</source>
        <translation>Points XYZ</translation>
    </message>
    <message>
        <source>Trimble multi-plane</source>
        <translation>Trimble multiplan</translation>
    </message>
</context>
<context>
    <name>ZonationService</name>
    <message>
        <source>Preparing grid…</source>
        <translation>Préparation de la grille…</translation>
    </message>
    <message>
        <source>Zonation failed</source>
        <translation>Échec du zonage</translation>
    </message>
    <message>
        <source>The index values of the grid cells could not be computed.</source>
        <translation>Les valeurs d&apos;indice des cellules de la grille n&apos;ont pas pu être calculées.</translation>
    </message>
</context>
<context>
    <name>ZonationSetup</name>
    <message>
        <source>Configure how the cells are pre-filled based on the index layer</source>
        <translation>Configurez comment les cellules sont pré-remplies à partir de la couche d&apos;indice</translation>
    </message>
    <message>
        <source>Number of zones</source>
        <translation>Nombre de zones</translation>
    </message>
    <message>
        <source>Index value of cell</source>
        <translation>Valeur d&apos;indice de la cellule</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Moyenne</translation>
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
        <translation>Détail des zones</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Fin</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>Grossier</translation>
    </message>
</context>
<context>
    <name>application::exports::TrimbleMultiPlaneConverter</name>
    <message>
        <source>Start trimble converter…</source>
        <translation>Démarrage du convertisseur Trimble…</translation>
    </message>
</context>
<context>
    <name>basemap_layer::BasemapLayerBackend</name>
    <message>
        <source>Creating layer from basemap…</source>
        <translation>Création de la couche depuis le fond de carte…</translation>
    </message>
</context>
<context>
    <name>commonStrings::ButtonTexts</name>
    <message>
        <source>Cancel</source>
        <translation>Annuler</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Réessayer</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuer</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fermer</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exporter</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Supprimer</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Enregistrer</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Modifier</translation>
    </message>
    <message>
        <source>Center on screen</source>
        <translation>Centrer à l&apos;écran</translation>
    </message>
    <message>
        <source>Edit area</source>
        <translation>Modifier la surface</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Tout supprimer</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Abandonner</translation>
    </message>
    <message>
        <source>Import shape</source>
        <translation>Importer une forme</translation>
    </message>
    <message>
        <source>Create new</source>
        <translation>Créer</translation>
    </message>
    <message>
        <source>Create layer</source>
        <translation>Créer la couche</translation>
    </message>
    <message>
        <source>Upload to John Deere</source>
        <translation>Envoyer vers John Deere</translation>
    </message>
</context>
<context>
    <name>commonStrings::CompositeLabels</name>
    <message>
        <source>Color band display scheme</source>
        <translation>Schéma d&apos;affichage des bandes de couleur</translation>
    </message>
    <message>
        <source>Displayed colors</source>
        <translation>Couleurs affichées</translation>
    </message>
</context>
<context>
    <name>commonStrings::FileDialogTexts</name>
    <message>
        <source>The selected folder may not have sufficient disk space. Data may fail to save unexpectedly. Please ensure you have enough disk space and the necessary write permissions, or choose a different folder.</source>
        <translation>Le dossier sélectionné n&apos;a peut-être pas assez d&apos;espace disque. L&apos;enregistrement des données pourrait échouer de manière inattendue. Assurez-vous d&apos;avoir assez d&apos;espace disque et les droits d&apos;écriture nécessaires, ou choisissez un autre dossier.</translation>
    </message>
    <message>
        <source>Geometry files</source>
        <translation>Fichiers de géométrie</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>Images JPEG</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Sélectionner des fichiers</translation>
    </message>
</context>
<context>
    <name>commonStrings::HeaderTexts</name>
    <message>
        <source>Upload to KWARELcloud</source>
        <translation>Envoyer vers KWARELcloud</translation>
    </message>
    <message>
        <source>Upload to John Deere</source>
        <translation>Envoyer vers John Deere</translation>
    </message>
    <message>
        <source>Upload finished</source>
        <translation>Envoi terminé</translation>
    </message>
    <message>
        <source>Water management</source>
        <translation>Gestion de l&apos;eau</translation>
    </message>
    <message>
        <source>XYZ</source>
        <translation>XYZ</translation>
    </message>
    <message>
        <source>Trimble Multiplane</source>
        <translation>Trimble multiplan</translation>
    </message>
</context>
<context>
    <name>commonStrings::KeyboardKeyExplanationLabels</name>
    <message>
        <source>Mouse click &amp; drag moves map</source>
        <translation>Clic et glisser déplace la carte</translation>
    </message>
    <message>
        <source>Mouse click shows pixel values</source>
        <translation>Clic affiche les valeurs des pixels</translation>
    </message>
    <message>
        <source>Switch between add and delete</source>
        <translation>Basculer entre ajout et suppression</translation>
    </message>
    <message>
        <source>Hide grid and selection</source>
        <translation>Masquer la grille et la sélection</translation>
    </message>
</context>
<context>
    <name>commonStrings::KeyboardShortcutLabels</name>
    <message>
        <source>Keys</source>
        <translation>Touches</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Espace</translation>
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
        <translation>Maj</translation>
    </message>
</context>
<context>
    <name>commonStrings::LayerTypeTexts</name>
    <message>
        <source>Elevation</source>
        <translation>Altitude</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Opération</translation>
    </message>
    <message>
        <source>Orthomosaic</source>
        <translation>Orthomosaïque</translation>
    </message>
    <message>
        <source>Visual</source>
        <translation>Visuel</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RVB</translation>
    </message>
    <message>
        <source>Basemap layer</source>
        <translation>Couche de fond de carte</translation>
    </message>
</context>
<context>
    <name>commonStrings::LinkTexts</name>
    <message>
        <source>Learn more</source>
        <translation>En savoir plus</translation>
    </message>
    <message>
        <source>Go to KWARELcloud project</source>
        <translation>Aller au projet KWARELcloud</translation>
    </message>
</context>
<context>
    <name>commonStrings::ListLabels</name>
    <message>
        <source>Select layers</source>
        <translation>Sélectionner des couches</translation>
    </message>
    <message>
        <source>Select layer</source>
        <translation>Sélectionner une couche</translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation>Couche source</translation>
    </message>
    <message>
        <source>No boundaries yet</source>
        <translation>Aucune limite pour l&apos;instant</translation>
    </message>
    <message>
        <source>No obstacles yet</source>
        <translation>Aucun obstacle pour l&apos;instant</translation>
    </message>
    <message>
        <source>No surface model layers yet</source>
        <translation>Aucune couche de modèle de surface pour l&apos;instant</translation>
    </message>
    <message>
        <source>No eligible layers</source>
        <translation>Aucune couche éligible</translation>
    </message>
    <message>
        <source>No uploads exist yet.</source>
        <translation>Aucun envoi pour l&apos;instant.</translation>
    </message>
</context>
<context>
    <name>commonStrings::MiscTexts</name>
    <message>
        <source>Project created in a newer version</source>
        <translation>Projet créé dans une version plus récente</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Non valide</translation>
    </message>
    <message>
        <source>Upload to</source>
        <translation>Envoyer vers</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Routes</translation>
    </message>
    <message>
        <source>map</source>
        <translation>carte</translation>
    </message>
    <message>
        <source>Map created in a newer version</source>
        <translation>Carte créée dans une version plus récente</translation>
    </message>
    <message>
        <source>Previous uploads to KWARELcloud.</source>
        <translation>Envois précédents vers KWARELcloud.</translation>
    </message>
    <message>
        <source>Your data has been uploaded to a new KWARELcloud project. Sharing is managed directly on KWARELcloud.</source>
        <translation>Vos données ont été envoyées dans un nouveau projet KWARELcloud. Le partage se gère directement sur KWARELcloud.</translation>
    </message>
    <message>
        <source>If needed, select obstacles (trees, waterways, poles etc.)</source>
        <translation>Si nécessaire, sélectionnez les obstacles (arbres, cours d&apos;eau, poteaux, etc.)</translation>
    </message>
    <message>
        <source>Data sharing is not available when using staging servers, or when using a non-Kwarel account with a non-release build.</source>
        <translation>Le partage de données n&apos;est pas disponible avec des serveurs de test, ni avec un compte non Kwarel sur une version non publiée.</translation>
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
        <translation>Liste des projets…</translation>
    </message>
    <message>
        <source>Creating overviews…</source>
        <translation>Création des aperçus…</translation>
    </message>
    <message>
        <source>Trimming…</source>
        <translation>Découpage…</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Recherche…</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Chargement…</translation>
    </message>
</context>
<context>
    <name>commonStrings::SatelliteLabels</name>
    <message>
        <source>Contains modified Copernicus Sentinel data (%1) processed by Sentinel Hub</source>
        <translation>Contient des données Copernicus Sentinel modifiées (%1) traitées par Sentinel Hub</translation>
    </message>
    <message>
        <source>Satellite imagery</source>
        <translation>Images satellite</translation>
    </message>
    <message>
        <source>14 days</source>
        <translation>14 jours</translation>
    </message>
    <message>
        <source>Please select, import or create a field boundary for which you want to display satellite imagery.</source>
        <translation>Sélectionnez, importez ou créez une limite de parcelle pour laquelle afficher des images satellite.</translation>
    </message>
    <message>
        <source>Cloud coverage</source>
        <translation>Couverture nuageuse</translation>
    </message>
    <message>
        <source>Older</source>
        <translation>Plus anciennes</translation>
    </message>
    <message>
        <source>Newer</source>
        <translation>Plus récentes</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Coût</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Solde</translation>
    </message>
    <message>
        <source>Refresh balance</source>
        <translation>Actualiser le solde</translation>
    </message>
    <message>
        <source>The MultiPolygon boundary was expanded to include all of its sub-polygons</source>
        <translation>La limite MultiPolygon a été étendue pour inclure tous ses sous-polygones</translation>
    </message>
    <message numerus="yes">
        <source>%n credit(s)</source>
        <translation>
            <numerusform>%n crédit</numerusform>
            <numerusform>%n crédits</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>commonStrings::SliderLabels</name>
    <message>
        <source>Cell size</source>
        <translation>Taille de cellule</translation>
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
        <translation>Surface</translation>
    </message>
    <message>
        <source>Boundaries</source>
        <translation>Limites</translation>
    </message>
    <message>
        <source>Boundary</source>
        <translation>Limite</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Couches</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>Repères</translation>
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
        <translation>Afficher les annotations</translation>
    </message>
    <message>
        <source>Show labels</source>
        <translation>Afficher les étiquettes</translation>
    </message>
    <message>
        <source>Hide overlays</source>
        <translation>Masquer les superpositions</translation>
    </message>
    <message>
        <source>Show basemap layer border</source>
        <translation>Afficher la bordure de la couche de fond de carte</translation>
    </message>
</context>
<context>
    <name>commonStrings::ValueLabels</name>
    <message>
        <source>Area</source>
        <translation>Surface</translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation>Date d&apos;acquisition</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Description</translation>
    </message>
    <message>
        <source>Mean index</source>
        <translation>Indice moyen</translation>
    </message>
    <message>
        <source>Mean height</source>
        <translation>Hauteur moyenne</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nom</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Taille</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Créé</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modifié</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Taille de cellule</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Longueur</translation>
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
        <translation>Comptage</translation>
    </message>
    <message>
        <source>Pixel value</source>
        <translation>Valeur du pixel</translation>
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
        <translation>Par défaut</translation>
    </message>
    <message>
        <source>This produces a natural-looking image that closely resembles how the human eye would see the Earth.</source>
        <translation>Produit une image d&apos;aspect naturel, très proche de la façon dont l&apos;œil humain verrait la Terre.</translation>
    </message>
    <message>
        <source>The Red Edge Composite is designed to highlight vegetation dynamics, especially chlorophyll content and subtle canopy stress, by combining both visible and near-visible bands. By placing Red Edge, NIR, and Green into RGB channels respectively, this composite offers a balanced view of plant health, blending structural and pigment-related signals. The Red Edge band lies between the red and NIR regions, making it highly sensitive to early physiological changes in plants, especially before visible symptoms emerge.</source>
        <translation>La composition Red Edge met en évidence la dynamique de la végétation, notamment la teneur en chlorophylle et les stress discrets du couvert, en combinant des bandes visibles et quasi visibles. En plaçant Red Edge, NIR et vert respectivement dans les canaux RVB, elle offre une vue équilibrée de l&apos;état sanitaire des plantes, mêlant signaux structurels et pigmentaires. La bande Red Edge se situe entre le rouge et le NIR, ce qui la rend très sensible aux changements physiologiques précoces, surtout avant l&apos;apparition de symptômes visibles.</translation>
    </message>
    <message>
        <source>This composite emphasizes subtle changes in plant physiology—particularly in the early stages of crop stress. By mapping Near-Infrared (NIR), Red Edge (RE), and Red bands to RGB channels respectively, it reveals variations in chlorophyll content and internal leaf structure before visual symptoms appear. Because the Red Edge is sensitive to chlorophyll degradation and NIR captures structural changes in the canopy, this composite is powerful for pre-symptomatic stress detection.</source>
        <translation>Cette composition fait ressortir des changements discrets de la physiologie des plantes, en particulier aux premiers stades du stress. En affectant le proche infrarouge (NIR), le Red Edge (RE) et le rouge respectivement aux canaux RVB, elle révèle les variations de teneur en chlorophylle et de structure interne des feuilles avant l&apos;apparition de symptômes visibles. Le Red Edge étant sensible à la dégradation de la chlorophylle et le NIR captant les changements de structure du couvert, cette composition est très utile pour détecter le stress avant les symptômes.</translation>
    </message>
    <message>
        <source>The traditional multispectral (MSP) composite uses Near-Infrared (NIR), Red, and Green bands to create a powerful visualization of vegetation health and biomass. Healthy vegetation reflects strongly in NIR and absorbs red light for photosynthesis. This band configuration exaggerates that contrast, making it easier to spot vital vs. stressed plant areas, even when they look similar in natural color. This composite is widely adopted in remote sensing due to its simplicity and effectiveness in vegetation and land cover assessment.</source>
        <translation>La composition multispectrale (MSP) classique utilise les bandes proche infrarouge (NIR), rouge et verte pour visualiser efficacement l&apos;état et la biomasse de la végétation. La végétation saine réfléchit fortement dans le NIR et absorbe la lumière rouge pour la photosynthèse. Cette configuration accentue ce contraste et permet de distinguer plus facilement les zones vigoureuses des zones stressées, même si elles se ressemblent en couleurs naturelles. Cette composition est très répandue en télédétection pour sa simplicité et son efficacité dans l&apos;évaluation de la végétation et de l&apos;occupation du sol.</translation>
    </message>
    <message>
        <source>This composite highlights vegetation vigor and biomass by leveraging the strong reflectance of plants in the near-infrared (NIR) band and their strong absorption in the red band. It makes healthy vegetation stand out clearly and allows for quick visual assessment of plant density, health, and growth stages. Because plants reflect much more NIR than other surfaces, this setup is highly effective in identifying subtle differences in canopy density or coverage.</source>
        <translation>Cette composition met en évidence la vigueur et la biomasse de la végétation grâce à la forte réflectance des plantes dans le proche infrarouge (NIR) et à leur forte absorption dans le rouge. La végétation saine ressort nettement, et la densité, l&apos;état et les stades de croissance des plantes s&apos;évaluent rapidement à l&apos;œil. Comme les plantes réfléchissent bien plus le NIR que les autres surfaces, ce réglage repère très bien de faibles différences de densité ou de couverture du couvert.</translation>
    </message>
    <message>
        <source>This composite emphasizes subtle variations in plant health, especially before symptoms are visible in the Red/NIR spectrum. Because Red Edge is highly sensitive to chlorophyll content, it responds well to early-stage stress, nutrient deficiencies, or disease onset.</source>
        <translation>Cette composition fait ressortir des variations discrètes de l&apos;état des plantes, surtout avant que des symptômes soient visibles dans le spectre rouge/NIR. Le Red Edge étant très sensible à la teneur en chlorophylle, elle réagit bien au stress précoce, aux carences nutritives ou au début de maladies.</translation>
    </message>
    <message>
        <source>This composite maps Red, Green, and Red Edge bands to RGB channels respectively (Red: Red, Green: Green, Blue: Red Edge). It creates a high-contrast visualization, making it effective for delineating vegetation and other land cover types, especially when standard NIR bands are saturated or for detailed visual inspection.</source>
        <translation>Cette composition affecte les bandes rouge, verte et Red Edge respectivement aux canaux RVB (rouge : rouge, vert : vert, bleu : Red Edge). Elle crée une visualisation très contrastée, efficace pour délimiter la végétation et les autres types d&apos;occupation du sol, surtout quand les bandes NIR standard sont saturées, ou pour une inspection visuelle détaillée.</translation>
    </message>
    <message>
        <source>This composite combines strong vegetation reflectance (NIR), early stress sensitivity (RE), and visible spectrum (Green). Effective in discriminating crop types from each other or from weeds, especially in row crops.</source>
        <translation>Cette composition combine la forte réflectance de la végétation (NIR), la sensibilité précoce au stress (RE) et le spectre visible (vert). Efficace pour distinguer les cultures entre elles ou des adventices, surtout dans les cultures en rangs.</translation>
    </message>
    <message>
        <source>A reverse-style composite, swapping traditional roles to invert the look of vegetation. It&apos;s unconventional, but provides contrast boosts, making subtle vegetation patterns more apparent.</source>
        <translation>Une composition inversée qui échange les rôles habituels pour inverser l&apos;aspect de la végétation. Peu conventionnelle, elle renforce le contraste et rend plus visibles les motifs discrets de végétation.</translation>
    </message>
    <message>
        <source>This composite is great for highlighting biomass variability and subtle stress. Works well in areas where you need to detect early signs of plant aging or stress before NDVI shows anything.</source>
        <translation>Cette composition est idéale pour faire ressortir la variabilité de la biomasse et les stress discrets. Elle fonctionne bien là où il faut détecter les premiers signes de vieillissement ou de stress avant que le NDVI ne montre quoi que ce soit.</translation>
    </message>
    <message>
        <source>This composite combines two shortwave-infrared bands with visible blue light to provide detailed information on moisture content, thermal anomalies, and surface composition. Since SWIR-2 (B12) is more sensitive to thermal and moisture variations, and SWIR-1 (B11) detects plant and soil water content, the combination emphasizes dry or burned areas and helps distinguish natural vs. built-up surfaces. The blue band adds surface texture and contrast.</source>
        <translation>Cette composition associe deux bandes infrarouges à ondes courtes à la lumière bleue visible pour renseigner sur l&apos;humidité, les anomalies thermiques et la composition des surfaces. SWIR-2 (B12) étant plus sensible aux variations thermiques et d&apos;humidité et SWIR-1 (B11) détectant la teneur en eau des plantes et du sol, la combinaison fait ressortir les zones sèches ou brûlées et aide à distinguer surfaces naturelles et bâties. La bande bleue ajoute texture et contraste.</translation>
    </message>
    <message>
        <source>This composite—commonly referred to as the Agriculture RGB Composite—leverages the moisture sensitivity of SWIR-1, the chlorophyll reflectance of NIR, and the surface visibility of the blue band to offer a powerful tool for monitoring agricultural conditions.</source>
        <translation>Cette composition, appelée couramment composition RVB agricole, exploite la sensibilité à l&apos;humidité du SWIR-1, la réflectance chlorophyllienne du NIR et la visibilité des surfaces de la bande bleue pour offrir un outil puissant de suivi des conditions agricoles.</translation>
    </message>
    <message>
        <source>This composite combines SWIR-2 (Band 12), SWIR-1 (Band 11), and Blue (Band 2), mapped to RGB respectively. It&apos;s highly effective for analyzing thermal features, moisture, burned areas, and geological formations. SWIR bands are sensitive to water content, mineral composition, and thermal radiation, making this composite especially useful for disaster monitoring, land surface characterization, and geological mapping.</source>
        <translation>Cette composition associe SWIR-2 (bande 12), SWIR-1 (bande 11) et bleu (bande 2), affectés respectivement à RVB. Elle est très efficace pour analyser les phénomènes thermiques, l&apos;humidité, les zones brûlées et les formations géologiques. Les bandes SWIR sont sensibles à la teneur en eau, à la composition minérale et au rayonnement thermique, ce qui rend cette composition particulièrement utile pour le suivi des catastrophes, la caractérisation des surfaces et la cartographie géologique.</translation>
    </message>
    <message>
        <source>It emphasizes subtle differences in vegetation health and vigor, especially before visible symptoms emerge in the traditional Red-NIR spectrum. The addition of the Red Edge band (B06), which is highly sensitive to chlorophyll content, allows for earlier detection of plant stress.</source>
        <translation>Elle fait ressortir de faibles différences d&apos;état et de vigueur de la végétation, surtout avant l&apos;apparition de symptômes visibles dans le spectre rouge-NIR classique. L&apos;ajout de la bande Red Edge (B06), très sensible à la teneur en chlorophylle, permet de détecter plus tôt le stress des plantes.</translation>
    </message>
    <message>
        <source>It highlights subtle variations in plant health and canopy structure by leveraging the sensitivity of Red Edge (B05) to chlorophyll and NIR (B08) to cell structure. This makes it ideal for detecting stress early, even before changes are visible in standard vegetation indices like NDVI.</source>
        <translation>Elle fait ressortir de faibles variations d&apos;état des plantes et de structure du couvert en exploitant la sensibilité du Red Edge (B05) à la chlorophylle et du NIR (B08) à la structure cellulaire. Elle est donc idéale pour détecter tôt le stress, avant même que les changements soient visibles dans des indices de végétation courants comme le NDVI.</translation>
    </message>
    <message>
        <source>This composite highlights vegetation health (from NIR) while also including moisture sensitivity from SWIR. The red band helps distinguish bare soil, and the blend provides a balanced view of both biomass and plant water stress.</source>
        <translation>Cette composition montre l&apos;état de la végétation (via le NIR) tout en intégrant la sensibilité à l&apos;humidité du SWIR. La bande rouge aide à distinguer le sol nu, et l&apos;ensemble donne une vue équilibrée de la biomasse et du stress hydrique des plantes.</translation>
    </message>
    <message>
        <source>A powerful composite for assessing vegetation moisture, burn scars, and soil dryness. Both SWIR bands (B11 &amp; B12) enhance sensitivity to water content, while NIR captures canopy structure.</source>
        <translation>Une composition puissante pour évaluer l&apos;humidité de la végétation, les cicatrices de feu et la sécheresse des sols. Les deux bandes SWIR (B11 et B12) renforcent la sensibilité à la teneur en eau, tandis que le NIR capte la structure du couvert.</translation>
    </message>
    <message>
        <source>This composite blends moisture, biomass, and photosynthetic activity in a single view. It&apos;s useful for monitoring crop water stress and plant health variations across large areas.</source>
        <translation>Cette composition réunit humidité, biomasse et activité photosynthétique dans une seule vue. Elle est utile pour suivre le stress hydrique des cultures et les variations d&apos;état des plantes sur de grandes surfaces.</translation>
    </message>
    <message>
        <source>A qualitative visualization for RGB imagery: maps Red to R, Green to G, and sets Blue = (Red + Green) / 2 to dampen blue and highlight relative yellowness. Useful for scanning chlorosis/senescence gradients; not a biophysical index.</source>
        <translation>Une visualisation qualitative pour les images RVB : affecte le rouge à R, le vert à G et fixe bleu = (rouge + vert) / 2 pour atténuer le bleu et faire ressortir le jaunissement relatif. Utile pour repérer les gradients de chlorose/sénescence ; ce n&apos;est pas un indice biophysique.</translation>
    </message>
    <message>
        <source>A simple rearrangement of RGB where Blue and Green are swapped. This creates enhanced contrast between vegetation and soil, making crop rows and field patterns more distinct. Used for visual enhancement and stylistic mapping.</source>
        <translation>Un simple réarrangement du RVB où le bleu et le vert sont échangés. Cela renforce le contraste entre végétation et sol et rend les rangs de culture et les motifs de la parcelle plus nets. Utilisé pour l&apos;amélioration visuelle et la cartographie stylisée.</translation>
    </message>
    <message>
        <source>An inversion of the traditional RGB (Red: Green, Green: Red, Blue: Blue) that flips color meaning, creating strong contrast between vegetation and soil. This enhances the visibility of crop rows and canopy features for agricultural analysis.</source>
        <translation>Une inversion du RVB classique (rouge : vert, vert : rouge, bleu : bleu) qui change le sens des couleurs et crée un fort contraste entre végétation et sol. Cela améliore la visibilité des rangs de culture et des caractéristiques du couvert pour l&apos;analyse agronomique.</translation>
    </message>
    <message>
        <source>Uses the Excess Green Index (ExG) to highlight green vegetation, separating it from soil and man-made surfaces. Good for plant segmentation and weed detection.</source>
        <translation>Utilise l&apos;indice d&apos;excès de vert (ExG) pour faire ressortir la végétation verte et la séparer du sol et des surfaces artificielles. Bon pour la segmentation des plantes et la détection des adventices.</translation>
    </message>
    <message>
        <source>Simulates traditional color infrared film. It&apos;s the most common false color composite in remote sensing, especially for vegetation.</source>
        <translation>Simule le film infrarouge couleur classique. C&apos;est la composition en fausses couleurs la plus courante en télédétection, surtout pour la végétation.</translation>
    </message>
    <message>
        <source>Monitoring plant stress and nutrient variability. Tracking crop growth stages and vegetation density. Zoning fields by vigor or performance. Supporting variable rate application decisions (fertilizer, irrigation).</source>
        <translation>Suivi du stress des plantes et de la variabilité nutritive. Suivi des stades de croissance et de la densité de végétation. Zonage des parcelles selon la vigueur ou le rendement. Aide aux décisions de modulation de dose (engrais, irrigation).</translation>
    </message>
    <message>
        <source>Early detection of nutrient deficiencies (e.g., nitrogen). Monitoring chlorophyll breakdown and photosynthetic activity. Distinguishing zones of plant vigor. Detecting disease onset or water stress before visible damage.</source>
        <translation>Détection précoce des carences nutritives (p. ex. azote). Suivi de la dégradation de la chlorophylle et de l&apos;activité photosynthétique. Distinction des zones de vigueur. Détection du début de maladies ou du stress hydrique avant les dégâts visibles.</translation>
    </message>
    <message>
        <source>General vegetation analysis. Crop health monitoring. Estimating biomass and canopy density. Land cover classification. Deforestation / reforestation tracking.</source>
        <translation>Analyse générale de la végétation. Suivi de l&apos;état des cultures. Estimation de la biomasse et de la densité du couvert. Classification de l&apos;occupation du sol. Suivi de la déforestation / du reboisement.</translation>
    </message>
    <message>
        <source>Vegetation monitoring and biomass estimation. Crop mapping and yield prediction. Differentiating healthy vs. sparse/stressed vegetation. Assessing reforestation or deforestation. Wetland and waterbody detection (water appears dark/black).</source>
        <translation>Suivi de la végétation et estimation de la biomasse. Cartographie des cultures et prévision du rendement. Distinction entre végétation saine et clairsemée/stressée. Évaluation du reboisement ou de la déforestation. Détection des zones humides et des plans d&apos;eau (l&apos;eau apparaît sombre/noire).</translation>
    </message>
    <message>
        <source>Early detection of plant stress. Monitoring nitrogen levels or chlorophyll breakdown. Distinguishing crop vigor zones.</source>
        <translation>Détection précoce du stress des plantes. Suivi des niveaux d&apos;azote ou de la dégradation de la chlorophylle. Distinction des zones de vigueur des cultures.</translation>
    </message>
    <message>
        <source>Excellent for high-contrast delineation of vegetation, bare ground. Useful for identifying crop rows, field boundaries, and water bodies. Provides a distinct visual for vegetation health assessment, particularly in areas where standard NIR saturation is an issue.</source>
        <translation>Excellente pour délimiter avec un fort contraste la végétation et le sol nu. Utile pour repérer les rangs de culture, les limites de parcelle et les plans d&apos;eau. Offre une visualisation distincte pour évaluer l&apos;état de la végétation, surtout là où la saturation du NIR standard pose problème.</translation>
    </message>
    <message>
        <source>Crop vs. weed discrimination (especially for precision spraying). Differentiating field edges, weeds, or bare soil in green crops. Good for vegetation classification or segmentation.</source>
        <translation>Distinction culture / adventices (notamment pour la pulvérisation de précision). Différenciation des bordures de parcelle, des adventices ou du sol nu dans les cultures vertes. Bonne pour la classification ou la segmentation de la végétation.</translation>
    </message>
    <message>
        <source>Highlight canopy structure or variability in high-biomass crops (like maize or forest plantations). Useful when standard composites are visually too uniform.</source>
        <translation>Fait ressortir la structure ou la variabilité du couvert dans les cultures à forte biomasse (comme le maïs ou les plantations forestières). Utile quand les compositions standard paraissent trop uniformes.</translation>
    </message>
    <message>
        <source>Monitoring biomass accumulation. Canopy cover mapping or crop maturity analysis. Effective for time-series comparisons between growth stages.</source>
        <translation>Suivi de l&apos;accumulation de biomasse. Cartographie de la couverture du couvert ou analyse de la maturité. Efficace pour comparer des séries temporelles entre stades de croissance.</translation>
    </message>
    <message>
        <source>Burn scar and fire severity detection. Soil moisture and drought monitoring. Geological mapping. Ice vs. water cloud discrimination. Urban heat island and land cover classification.</source>
        <translation>Détection des cicatrices de feu et de la gravité des incendies. Suivi de l&apos;humidité du sol et de la sécheresse. Cartographie géologique. Distinction entre nuages de glace et d&apos;eau. Îlots de chaleur urbains et classification de l&apos;occupation du sol.</translation>
    </message>
    <message>
        <source>Monitoring crop health and stress. Estimating plant and soil moisture levels. Detecting burn scars, drought impact, or irrigation issues. Separating vegetation, bare soil, and urban surfaces.</source>
        <translation>Suivi de l&apos;état et du stress des cultures. Estimation de l&apos;humidité des plantes et du sol. Détection des cicatrices de feu, des effets de la sécheresse ou de problèmes d&apos;irrigation. Séparation de la végétation, du sol nu et des surfaces urbaines.</translation>
    </message>
    <message>
        <source>Burned area detection: Recently burned vegetation and charred land reflect strongly in B12 and B11, appearing bright. Moisture analysis: Water-rich soils and plants absorb SWIR and appear darker. Snow/ice discrimination: Unlike visible bands, SWIR distinguishes between ice, snow, and clouds. Geological mapping: Different rock and soil types show distinct spectral responses in SWIR, useful for mineral exploration.</source>
        <translation>Détection des zones brûlées : la végétation récemment brûlée et le sol carbonisé réfléchissent fortement en B12 et B11 et apparaissent clairs. Analyse de l&apos;humidité : les sols et plantes riches en eau absorbent le SWIR et apparaissent plus sombres. Distinction neige/glace : contrairement aux bandes visibles, le SWIR distingue glace, neige et nuages. Cartographie géologique : les différents types de roches et de sols ont des réponses spectrales propres dans le SWIR, utiles pour l&apos;exploration minière.</translation>
    </message>
    <message>
        <source>Early detection of nutrient deficiencies or disease onset. Monitoring crop vigor and chlorophyll breakdown. Identifying variability within fields for precision agriculture. Supporting vegetation classification in complex landscapes.</source>
        <translation>Détection précoce des carences nutritives ou du début de maladies. Suivi de la vigueur des cultures et de la dégradation de la chlorophylle. Repérage de la variabilité intraparcellaire pour l&apos;agriculture de précision. Aide à la classification de la végétation dans des paysages complexes.</translation>
    </message>
    <message>
        <source>Early crop stress detection (before it becomes visible in RGB). Chlorophyll sensitivity: helps monitor nitrogen content and plant aging. Precision agriculture: identifying zones of reduced vigor or health. Canopy density and structure analysis.</source>
        <translation>Détection précoce du stress des cultures (avant qu&apos;il soit visible en RVB). Sensibilité à la chlorophylle : aide à suivre la teneur en azote et le vieillissement des plantes. Agriculture de précision : repérage des zones de vigueur ou d&apos;état réduits. Analyse de la densité et de la structure du couvert.</translation>
    </message>
    <message>
        <source>Crop condition and moisture status. Early drought stress detection. Fire scar detection and land degradation.</source>
        <translation>État et humidité des cultures. Détection précoce du stress hydrique. Détection des cicatrices de feu et de la dégradation des sols.</translation>
    </message>
    <message>
        <source>Burn severity mapping. Soil moisture and drought analysis. Fire damage and post-burn vegetation recovery.</source>
        <translation>Cartographie de la gravité des incendies. Analyse de l&apos;humidité du sol et de la sécheresse. Dégâts du feu et reprise de la végétation après incendie.</translation>
    </message>
    <message>
        <source>Identifying early vegetation stress or damage. Crop zoning and management. Vegetation type separation.</source>
        <translation>Repérage précoce du stress ou des dégâts de la végétation. Zonage et conduite des cultures. Séparation des types de végétation.</translation>
    </message>
    <message>
        <source>Quick screening for chlorosis/senescence. Residue vs. canopy separation. Gradient-style stress visualization. Educational/stylistic views.</source>
        <translation>Repérage rapide de la chlorose/sénescence. Séparation résidus / couvert. Visualisation du stress en dégradé. Vues pédagogiques/stylisées.</translation>
    </message>
    <message>
        <source>Enhanced crop row visibility. Field pattern analysis. Soil vs. vegetation contrast. Agricultural field monitoring.</source>
        <translation>Meilleure visibilité des rangs de culture. Analyse des motifs de la parcelle. Contraste sol / végétation. Suivi des parcelles agricoles.</translation>
    </message>
    <message>
        <source>Clear delineation of crop rows. Enhanced visualization of canopy structure and density. Agricultural field mapping and monitoring.</source>
        <translation>Délimitation nette des rangs de culture. Meilleure visualisation de la structure et de la densité du couvert. Cartographie et suivi des parcelles agricoles.</translation>
    </message>
    <message>
        <source>Weed detection in crops. Vegetation segmentation. Canopy boundary detection.</source>
        <translation>Détection des adventices dans les cultures. Segmentation de la végétation. Détection des bords du couvert.</translation>
    </message>
    <message>
        <source>Vegetation vigor and biomass monitoring. Forestry and deforestation detection. Crop health overview.</source>
        <translation>Suivi de la vigueur et de la biomasse de la végétation. Foresterie et détection de la déforestation. Vue d&apos;ensemble de l&apos;état des cultures.</translation>
    </message>
    <message>
        <source>Healthy vegetation - intensely bright lime green. Soil/ground - purple tones (light lavender to dark purple). Water features - dark purple to deep blue. High contrast between vegetation and other land cover types.</source>
        <translation>Végétation saine : vert citron très vif. Sol : tons violets (du lavande clair au violet foncé). Eau : violet foncé à bleu profond. Fort contraste entre la végétation et les autres types d&apos;occupation du sol.</translation>
    </message>
    <message>
        <source>Healthy vegetation - intensely bright yellow with granular texture. Stressed areas - subtle variations in yellow intensity or greenish-yellow. Non-vegetated areas - deep saturated blue. High contrast between vegetation and bare areas.</source>
        <translation>Végétation saine : jaune très vif à texture granuleuse. Zones stressées : légères variations d&apos;intensité du jaune ou jaune verdâtre. Zones sans végétation : bleu profond saturé. Fort contraste entre la végétation et les zones nues.</translation>
    </message>
    <message>
        <source>Healthy vegetation appears in bright red or crimson tones. Dry, sparse, or stressed vegetation appears in duller red or yellowish. Urban or built-up areas show as blue-gray or greenish. Water bodies appear very dark or black.</source>
        <translation>La végétation saine apparaît en rouge vif ou cramoisi. La végétation sèche, clairsemée ou stressée apparaît en rouge plus terne ou jaunâtre. Les zones urbaines ou bâties apparaissent gris-bleu ou verdâtres. L&apos;eau apparaît très sombre ou noire.</translation>
    </message>
    <message>
        <source>Healthy vegetation - vibrant magenta/pink with granular texture. Background/soil - cyan, magenta. High contrast between vegetation and soil.</source>
        <translation>Végétation saine : magenta/rose vif à texture granuleuse. Fond/sol : cyan, magenta. Fort contraste entre végétation et sol.</translation>
    </message>
    <message>
        <source>Healthy vegetation appears bright or distinct in red tones. Stressed areas may appear duller or washed out, especially in green-blue hues.</source>
        <translation>La végétation saine apparaît claire ou nette dans les tons rouges. Les zones stressées peuvent paraître plus ternes ou délavées, surtout dans les tons vert-bleu.</translation>
    </message>
    <message>
        <source>Vegetation - intensely bright white to light blue, almost glowing. Soil/ground - distinct yellowish-orange lines. High contrast between vegetation and other land cover types.</source>
        <translation>Végétation : blanc très vif à bleu clair, presque lumineux. Sol : lignes jaune orangé nettes. Fort contraste entre la végétation et les autres types d&apos;occupation du sol.</translation>
    </message>
    <message>
        <source>Healthy vegetation (trees/shrubs) - vivid yellow/gold. Field crops - vibrant orange to reddish-brown with distinct rows. Non-vegetated areas/soil - dark blue to greenish-blue.</source>
        <translation>Végétation saine (arbres/arbustes) : jaune/or vif. Grandes cultures : orange vif à brun rougeâtre avec des rangs nets. Zones sans végétation/sol : bleu foncé à bleu-vert.</translation>
    </message>
    <message>
        <source>Vegetation (trees/dense areas) - vibrant orange/red tones. Field crops - muted reddish-brown with distinct light blue lines. Non-vegetated areas (roads, buildings) - bright cyan/light blue. Shadows - dark, almost black.</source>
        <translation>Végétation (arbres/zones denses) : tons orange/rouge vifs. Grandes cultures : brun rougeâtre atténué avec des lignes bleu clair nettes. Zones sans végétation (routes, bâtiments) : cyan vif/bleu clair. Ombres : sombres, presque noires.</translation>
    </message>
    <message>
        <source>Healthy vegetation - bright yellow-orange tones. Stressed vegetation - greenish or desaturated tones. Soil/paths - purple tones. Water features - dark blue to black. High contrast between healthy and stressed vegetation areas.</source>
        <translation>Végétation saine : tons jaune-orange vifs. Végétation stressée : tons verdâtres ou désaturés. Sol/chemins : tons violets. Eau : bleu foncé à noir. Fort contraste entre végétation saine et stressée.</translation>
    </message>
    <message>
        <source>Burned/dry areas - bright yellow or white. Vegetated or moist areas - dark green to purple. Urban or rocky surfaces - light blue to magenta. Water bodies - very dark or black.</source>
        <translation>Zones brûlées/sèches : jaune vif ou blanc. Zones végétalisées ou humides : vert foncé à violet. Surfaces urbaines ou rocheuses : bleu clair à magenta. Eau : très sombre ou noire.</translation>
    </message>
    <message>
        <source>Healthy, dense vegetation - Greenish tones. Stressed or dry vegetation - Yellow to brown. Bare soil or urban areas - Bluish to purple. Water bodies - Appear dark due to NIR and SWIR absorption.</source>
        <translation>Végétation saine et dense : tons verdâtres. Végétation stressée ou sèche : jaune à brun. Sol nu ou zones urbaines : bleuâtre à violet. Eau : apparaît sombre à cause de l&apos;absorption du NIR et du SWIR.</translation>
    </message>
    <message>
        <source>Burn scars and dry soils - appear bright yellow, orange, or pinkish. Vegetation - appears dark (low SWIR reflectance due to moisture). Snow and ice - appear light blue or cyan. Water bodies - appear black or very dark. Urban areas and exposed rock - vary from gray to magenta, depending on composition.</source>
        <translation>Cicatrices de feu et sols secs : apparaissent jaune vif, orange ou rosés. Végétation : apparaît sombre (faible réflectance SWIR due à l&apos;humidité). Neige et glace : apparaissent bleu clair ou cyan. Eau : apparaît noire ou très sombre. Zones urbaines et roche nue : du gris au magenta selon leur composition.</translation>
    </message>
    <message>
        <source>Healthy vegetation - appears bright red or pink. Stressed or sparse vegetation - appears dull red or purplish. Bare soil - often shows up as gray or brown. Water bodies - appear dark (low NIR reflectance).</source>
        <translation>Végétation saine : apparaît rouge vif ou rose. Végétation stressée ou clairsemée : apparaît rouge terne ou violacée. Sol nu : souvent gris ou brun. Eau : apparaît sombre (faible réflectance NIR).</translation>
    </message>
    <message>
        <source>Healthy vegetation - bright red to pink tones. Stressed or senescent plants - dull red or brownish. Bare soil - appears blue-gray or faintly green. Water bodies - appear dark or black due to strong NIR absorption.</source>
        <translation>Végétation saine : tons rouge vif à rose. Plantes stressées ou sénescentes : rouge terne ou brunâtre. Sol nu : gris-bleu ou légèrement vert. Eau : sombre ou noire à cause de la forte absorption du NIR.</translation>
    </message>
    <message>
        <source>Healthy vegetation - bright red. Dry or bare areas - blue to purple. Moist or dense areas - yellow/green.</source>
        <translation>Végétation saine : rouge vif. Zones sèches ou nues : bleu à violet. Zones humides ou denses : jaune/vert.</translation>
    </message>
    <message>
        <source>Moist vegetation - reddish. Burned/dry areas - bright blue or cyan. Dense forest - deep red or dark tones.</source>
        <translation>Végétation humide : rougeâtre. Zones brûlées/sèches : bleu vif ou cyan. Forêt dense : rouge profond ou tons sombres.</translation>
    </message>
    <message>
        <source>Healthy vegetation - green to yellow-green. Water-stressed areas - orange or brown. Dry soil or built-up - pink, magenta, or blue.</source>
        <translation>Végétation saine : vert à vert-jaune. Zones en stress hydrique : orange ou brun. Sol sec ou bâti : rose, magenta ou bleu.</translation>
    </message>
    <message>
        <source>Chlorotic/senescent or dry vegetation/residue - bright yellow/gold. Vigorous vegetation - green. Bare soil - tan/gray. Shadows/water - dark.</source>
        <translation>Végétation chlorotique/sénescente ou sèche/résidus : jaune/or vif. Végétation vigoureuse : verte. Sol nu : beige/gris. Ombres/eau : sombres.</translation>
    </message>
    <message>
        <source>Vegetation - vibrant purple/magenta tones. Soil - brownish-gray. Crop rows - clearly defined. Enhanced contrast between plant and soil areas.</source>
        <translation>Végétation : tons violet/magenta vifs. Sol : gris brunâtre. Rangs de culture : bien définis. Contraste renforcé entre plantes et sol.</translation>
    </message>
    <message>
        <source>Vegetation - vibrant orange/red tones. Soil/ground - dark green to grayish-green. Crop rows - highly distinct due to strong color contrast.</source>
        <translation>Végétation : tons orange/rouge vifs. Sol : vert foncé à vert-gris. Rangs de culture : très nets grâce au fort contraste de couleur.</translation>
    </message>
    <message>
        <source>Vegetation - vibrant reddish-orange tones. Soil and residue - bluish-gray/cyan. Crop rows - highly distinct with strong contrast.</source>
        <translation>Végétation : tons orange rougeâtre vifs. Sol et résidus : gris bleuté/cyan. Rangs de culture : très nets avec un fort contraste.</translation>
    </message>
    <message>
        <source>Vegetation - bright white to light blue. Background/soil - deep saturated blue. High contrast between vegetation and ground areas.</source>
        <translation>Végétation : blanc vif à bleu clair. Fond/sol : bleu profond saturé. Fort contraste entre la végétation et le sol.</translation>
    </message>
</context>
<context>
    <name>didar_adar::utils</name>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel does not exist (%1).</source>
        <translation>L&apos;outil Magic ne peut pas démarrer : le fichier de modèle indiqué avec --onnxmodel n&apos;existe pas (%1).</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel is not an enciphered model (.eonnx): %1.</source>
        <translation>L&apos;outil Magic ne peut pas démarrer : le fichier de modèle indiqué avec --onnxmodel n&apos;est pas un modèle chiffré (.eonnx) : %1.</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel cannot be read (%1).</source>
        <translation>L&apos;outil Magic ne peut pas démarrer : le fichier de modèle indiqué avec --onnxmodel ne peut pas être lu (%1).</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: its network is enciphered and no model key is configured.</source>
        <translation>L&apos;outil Magic ne peut pas démarrer : son réseau est chiffré et aucune clé de modèle n&apos;est configurée.</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the configured model key is not 64 hexadecimal digits.</source>
        <translation>L&apos;outil Magic ne peut pas démarrer : la clé de modèle configurée ne compte pas 64 chiffres hexadécimaux.</translation>
    </message>
    <message>
        <source>A model key is 64 hexadecimal digits (0-9, a-f).</source>
        <translation>Une clé de modèle comporte 64 chiffres hexadécimaux (0-9, a-f).</translation>
    </message>
    <message>
        <source>Give the 64 hexadecimal digits of the model key below; the key is then kept, enciphered, in the settings.</source>
        <translation>Saisissez ci-dessous les 64 chiffres hexadécimaux de la clé du modèle ; la clé est ensuite conservée, chiffrée, dans les paramètres.</translation>
    </message>
</context>
<context>
    <name>duzuzUvoCropNameStrings</name>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
</context>
<context>
    <name>duzuzUvoCropTypeStrings</name>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
</context>
<context>
    <name>duzuzUvoGrowthStageStrings</name>
    <message>
        <source>Other</source>
        <translation>Autre</translation>
    </message>
</context>
<context>
    <name>duzuzUvoStrings</name>
    <message>
        <source>Select...</source>
        <translation>Sélectionner…</translation>
    </message>
    <message>
        <source>Don&apos;t know</source>
        <translation>Je ne sais pas</translation>
    </message>
    <message>
        <source>Nut &amp; fruit orchards</source>
        <translation>Vergers de fruits et fruits à coque</translation>
    </message>
    <message>
        <source>Almonds</source>
        <translation>Amandiers</translation>
    </message>
    <message>
        <source>Apples</source>
        <translation>Pommiers</translation>
    </message>
    <message>
        <source>Avocados</source>
        <translation>Avocatiers</translation>
    </message>
    <message>
        <source>Citrus</source>
        <translation>Agrumes</translation>
    </message>
    <message>
        <source>Hazelnuts</source>
        <translation>Noisetiers</translation>
    </message>
    <message>
        <source>Olives</source>
        <translation>Oliviers</translation>
    </message>
    <message>
        <source>Stone fruit</source>
        <translation>Fruits à noyau</translation>
    </message>
    <message>
        <source>Walnuts</source>
        <translation>Noyers</translation>
    </message>
    <message>
        <source>Dormant / sanitation (mummies)</source>
        <translation>Dormance / assainissement (momies)</translation>
    </message>
    <message>
        <source>Popcorn (bud swell)</source>
        <translation>Gonflement des bourgeons (popcorn)</translation>
    </message>
    <message>
        <source>Bloom (full flower)</source>
        <translation>Floraison (pleine floraison)</translation>
    </message>
    <message>
        <source>Petal fall / jacket</source>
        <translation>Chute des pétales / enveloppe</translation>
    </message>
    <message>
        <source>Fruit development (sizing)</source>
        <translation>Développement du fruit (grossissement)</translation>
    </message>
    <message>
        <source>Hull split (maturation)</source>
        <translation>Ouverture du brou (maturation)</translation>
    </message>
    <message>
        <source>Harvest (shaking/ground)</source>
        <translation>Récolte (secouage/au sol)</translation>
    </message>
    <message>
        <source>Post-harvest (senescence)</source>
        <translation>Post-récolte (sénescence)</translation>
    </message>
    <message>
        <source>Dormant (pruning)</source>
        <translation>Dormance (taille)</translation>
    </message>
    <message>
        <source>Bud break (green tip)</source>
        <translation>Débourrement (pointe verte)</translation>
    </message>
    <message>
        <source>Pink (tight cluster)</source>
        <translation>Bouton rose (bouquet fermé)</translation>
    </message>
    <message>
        <source>Bloom (king bloom)</source>
        <translation>Floraison (fleur centrale)</translation>
    </message>
    <message>
        <source>Fruit development (green)</source>
        <translation>Développement du fruit (vert)</translation>
    </message>
    <message>
        <source>Color change (ripening)</source>
        <translation>Changement de couleur (maturation)</translation>
    </message>
    <message>
        <source>Harvest ready</source>
        <translation>Prêt à récolter</translation>
    </message>
    <message>
        <source>Vegetative flush</source>
        <translation>Pousse végétative</translation>
    </message>
    <message>
        <source>Bloom (panicle)</source>
        <translation>Floraison (panicule)</translation>
    </message>
    <message>
        <source>Fruit set (pinhead)</source>
        <translation>Nouaison (tête d&apos;épingle)</translation>
    </message>
    <message>
        <source>Fruit sizing</source>
        <translation>Grossissement du fruit</translation>
    </message>
    <message>
        <source>Harvest ready (dry matter)</source>
        <translation>Prêt à récolter (matière sèche)</translation>
    </message>
    <message>
        <source>Vegetative flush (new growth)</source>
        <translation>Pousse végétative (nouvelle croissance)</translation>
    </message>
    <message>
        <source>Bloom (white)</source>
        <translation>Floraison (blanche)</translation>
    </message>
    <message>
        <source>Fruitlet fall (june drop)</source>
        <translation>Chute des jeunes fruits (chute de juin)</translation>
    </message>
    <message>
        <source>Color break (veraison)</source>
        <translation>Véraison (changement de couleur)</translation>
    </message>
    <message>
        <source>Dormant (catkin presence)</source>
        <translation>Dormance (présence de chatons)</translation>
    </message>
    <message>
        <source>Catkin elongation (male bloom)</source>
        <translation>Élongation des chatons (floraison mâle)</translation>
    </message>
    <message>
        <source>Leaf out (vegetative)</source>
        <translation>Feuillaison (végétative)</translation>
    </message>
    <message>
        <source>Nut development (cluster)</source>
        <translation>Développement des noix (grappe)</translation>
    </message>
    <message>
        <source>Maturation (brown husk)</source>
        <translation>Maturation (brou brun)</translation>
    </message>
    <message>
        <source>Harvest (ground drop)</source>
        <translation>Récolte (chute au sol)</translation>
    </message>
    <message>
        <source>Vegetative growth</source>
        <translation>Croissance végétative</translation>
    </message>
    <message>
        <source>Flowering (inflorescence)</source>
        <translation>Floraison (inflorescence)</translation>
    </message>
    <message>
        <source>Veraison (color change)</source>
        <translation>Véraison (changement de couleur)</translation>
    </message>
    <message>
        <source>Dormant</source>
        <translation>Dormance</translation>
    </message>
    <message>
        <source>Bloom (pink/white)</source>
        <translation>Floraison (rose/blanche)</translation>
    </message>
    <message>
        <source>Shuck split</source>
        <translation>Chute des collerettes</translation>
    </message>
    <message>
        <source>Pit hardening</source>
        <translation>Durcissement du noyau</translation>
    </message>
    <message>
        <source>Final swell (color break)</source>
        <translation>Grossissement final (changement de couleur)</translation>
    </message>
    <message>
        <source>Dormant (leaf off)</source>
        <translation>Dormance (sans feuilles)</translation>
    </message>
    <message>
        <source>Catkin expansion (male bloom)</source>
        <translation>Expansion des chatons (floraison mâle)</translation>
    </message>
    <message>
        <source>Leaf out / bloom (female)</source>
        <translation>Feuillaison / floraison (femelle)</translation>
    </message>
    <message>
        <source>Harvest (shaking)</source>
        <translation>Récolte (secouage)</translation>
    </message>
    <message>
        <source>Dormancy / resting phase</source>
        <translation>Dormance / phase de repos</translation>
    </message>
    <message>
        <source>Bud break / vegetative flush</source>
        <translation>Débourrement / pousse végétative</translation>
    </message>
    <message>
        <source>Flowering (bloom)</source>
        <translation>Floraison</translation>
    </message>
    <message>
        <source>Fruit set (early development)</source>
        <translation>Nouaison (développement précoce)</translation>
    </message>
    <message>
        <source>Fruit Sizing (filling)</source>
        <translation>Grossissement du fruit (remplissage)</translation>
    </message>
    <message>
        <source>Maturation (ripening)</source>
        <translation>Maturation</translation>
    </message>
    <message>
        <source>Post-harvest</source>
        <translation>Post-récolte</translation>
    </message>
    <message>
        <source>Row crop</source>
        <translation>Culture en rangs</translation>
    </message>
    <message>
        <source>Cabbage</source>
        <translation>Chou</translation>
    </message>
    <message>
        <source>Corn</source>
        <translation>Maïs</translation>
    </message>
    <message>
        <source>Cotton</source>
        <translation>Coton</translation>
    </message>
    <message>
        <source>Potatoes</source>
        <translation>Pommes de terre</translation>
    </message>
    <message>
        <source>Pumpkins</source>
        <translation>Citrouilles</translation>
    </message>
    <message>
        <source>Soy</source>
        <translation>Soja</translation>
    </message>
    <message>
        <source>Sugar beet</source>
        <translation>Betterave sucrière</translation>
    </message>
    <message>
        <source>Sugarcane</source>
        <translation>Canne à sucre</translation>
    </message>
    <message>
        <source>Sunflower</source>
        <translation>Tournesol</translation>
    </message>
    <message>
        <source>Tobacco</source>
        <translation>Tabac</translation>
    </message>
    <message>
        <source>Tomatoes</source>
        <translation>Tomates</translation>
    </message>
    <message>
        <source>Establishment (transplanting)</source>
        <translation>Implantation (repiquage)</translation>
    </message>
    <message>
        <source>Rosette (vegetative expansion)</source>
        <translation>Rosette (expansion végétative)</translation>
    </message>
    <message>
        <source>Cupping (head initiation)</source>
        <translation>Pommaison (début de formation de la pomme)</translation>
    </message>
    <message>
        <source>Head fill (sizing)</source>
        <translation>Remplissage de la pomme (grossissement)</translation>
    </message>
    <message>
        <source>Harvest ready (mature)</source>
        <translation>Prêt à récolter (mûr)</translation>
    </message>
    <message>
        <source>Over-mature (splitting)</source>
        <translation>Trop mûr (éclatement)</translation>
    </message>
    <message>
        <source>Emergence (VE)</source>
        <translation>Levée (VE)</translation>
    </message>
    <message>
        <source>Early vegetative (V1-V3)</source>
        <translation>Début végétatif (V1-V3)</translation>
    </message>
    <message>
        <source>Mid-Vegetative (V4-V6)</source>
        <translation>Milieu végétatif (V4-V6)</translation>
    </message>
    <message>
        <source>Late vegetative / canopy closure (V7 to pre-VT)</source>
        <translation>Fin végétatif / fermeture du couvert (V7 à avant VT)</translation>
    </message>
    <message>
        <source>Tasseling &amp; Silking (VT-R1)</source>
        <translation>Floraison mâle et sortie des soies (VT-R1)</translation>
    </message>
    <message>
        <source>Grain fill (R2-R5)</source>
        <translation>Remplissage du grain (R2-R5)</translation>
    </message>
    <message>
        <source>Maturity / senescence (R6)</source>
        <translation>Maturité / sénescence (R6)</translation>
    </message>
    <message>
        <source>Establishment (VC-V4)</source>
        <translation>Implantation (VC-V4)</translation>
    </message>
    <message>
        <source>Vegetative / squaring (V5 to pre-bloom)</source>
        <translation>Végétatif / boutons floraux (V5 à avant floraison)</translation>
    </message>
    <message>
        <source>Boll development (cutout)</source>
        <translation>Développement des capsules (cutout)</translation>
    </message>
    <message>
        <source>Open boll (maturation)</source>
        <translation>Capsule ouverte (maturation)</translation>
    </message>
    <message>
        <source>Harvest ready (defoliated)</source>
        <translation>Prêt à récolter (défolié)</translation>
    </message>
    <message>
        <source>Emergence (stage 1)</source>
        <translation>Levée (stade 1)</translation>
    </message>
    <message>
        <source>Vegetative growth (stage 2)</source>
        <translation>Croissance végétative (stade 2)</translation>
    </message>
    <message>
        <source>Canopy closure (stage 3)</source>
        <translation>Fermeture du couvert (stade 3)</translation>
    </message>
    <message>
        <source>Flowering (optional)</source>
        <translation>Floraison (facultative)</translation>
    </message>
    <message>
        <source>Canopy maintenance / tuber bulk (stage 4)</source>
        <translation>Maintien du couvert / grossissement des tubercules (stade 4)</translation>
    </message>
    <message>
        <source>Senescence (stage 5)</source>
        <translation>Sénescence (stade 5)</translation>
    </message>
    <message>
        <source>Vine kill / desiccation</source>
        <translation>Défanage / dessiccation</translation>
    </message>
    <message>
        <source>Emergence (cotyledon)</source>
        <translation>Levée (cotylédons)</translation>
    </message>
    <message>
        <source>Establishment (rosette)</source>
        <translation>Implantation (rosette)</translation>
    </message>
    <message>
        <source>Vine run (lateral growth)</source>
        <translation>Élongation des tiges (croissance latérale)</translation>
    </message>
    <message>
        <source>Fruit development (canopy max)</source>
        <translation>Développement des fruits (couvert maximal)</translation>
    </message>
    <message>
        <source>Senescence (canopy die-back)</source>
        <translation>Sénescence (dépérissement du feuillage)</translation>
    </message>
    <message>
        <source>Maturation (color change)</source>
        <translation>Maturation (changement de couleur)</translation>
    </message>
    <message>
        <source>Establishment (VC-V2)</source>
        <translation>Implantation (VC-V2)</translation>
    </message>
    <message>
        <source>Vegetative growth (V3 to pre-bloom)</source>
        <translation>Croissance végétative (V3 à avant floraison)</translation>
    </message>
    <message>
        <source>Flowering (R1-R2)</source>
        <translation>Floraison (R1-R2)</translation>
    </message>
    <message>
        <source>Pod development (R3-R6)</source>
        <translation>Développement des gousses (R3-R6)</translation>
    </message>
    <message>
        <source>Maturation / senescence (R7)</source>
        <translation>Maturité / sénescence (R7)</translation>
    </message>
    <message>
        <source>Harvest ready (R8)</source>
        <translation>Prêt à récolter (R8)</translation>
    </message>
    <message>
        <source>Establishment (seedling)</source>
        <translation>Implantation (plantule)</translation>
    </message>
    <message>
        <source>Rapid growth (row cover)</source>
        <translation>Croissance rapide (couverture du rang)</translation>
    </message>
    <message>
        <source>Canopy closure (V10+)</source>
        <translation>Fermeture du couvert (V10+)</translation>
    </message>
    <message>
        <source>Sugar accumulation (maintenance)</source>
        <translation>Accumulation du sucre (entretien)</translation>
    </message>
    <message>
        <source>Senescence / pre-harvest</source>
        <translation>Sénescence / pré-récolte</translation>
    </message>
    <message>
        <source>Harvest (topped)</source>
        <translation>Récolte (décolletée)</translation>
    </message>
    <message>
        <source>Emergence (sprouting)</source>
        <translation>Levée (germination)</translation>
    </message>
    <message>
        <source>Tillering (canopy establishment)</source>
        <translation>Tallage (installation du couvert)</translation>
    </message>
    <message>
        <source>Grand growth (stem elongation)</source>
        <translation>Grande croissance (élongation des tiges)</translation>
    </message>
    <message>
        <source>Flowering (tasseling)</source>
        <translation>Floraison (panicule)</translation>
    </message>
    <message>
        <source>Lodging (structural change)</source>
        <translation>Verse (changement de structure)</translation>
    </message>
    <message>
        <source>Harvest ready (burnt/desiccated)</source>
        <translation>Prêt à récolter (brûlé/desséché)</translation>
    </message>
    <message>
        <source>Establishment (VC-V6)</source>
        <translation>Implantation (VC-V6)</translation>
    </message>
    <message>
        <source>Vegetative growth (V8 to pre-bud)</source>
        <translation>Croissance végétative (V8 à avant bouton)</translation>
    </message>
    <message>
        <source>Budding / star stage (R1-R3)</source>
        <translation>Bouton / stade étoile (R1-R3)</translation>
    </message>
    <message>
        <source>Flowering (R4-R5)</source>
        <translation>Floraison (R4-R5)</translation>
    </message>
    <message>
        <source>Maturation / senescence (R6-R8)</source>
        <translation>Maturité / sénescence (R6-R8)</translation>
    </message>
    <message>
        <source>Harvest ready (R9)</source>
        <translation>Prêt à récolter (R9)</translation>
    </message>
    <message>
        <source>Transplanting / recovery</source>
        <translation>Repiquage / reprise</translation>
    </message>
    <message>
        <source>Rosette (early vegetative)</source>
        <translation>Rosette (début végétatif)</translation>
    </message>
    <message>
        <source>Rapid growth / canopy fill</source>
        <translation>Croissance rapide / remplissage du couvert</translation>
    </message>
    <message>
        <source>Buttoning (bud formation)</source>
        <translation>Boutonnage (formation du bouton)</translation>
    </message>
    <message>
        <source>Flowering (late/missed)</source>
        <translation>Floraison (tardive/manquée)</translation>
    </message>
    <message>
        <source>Topped (post-flower removal)</source>
        <translation>Écimé (après retrait des fleurs)</translation>
    </message>
    <message>
        <source>Ripening (maturation)</source>
        <translation>Maturation</translation>
    </message>
    <message>
        <source>Harvest (priming/cut)</source>
        <translation>Récolte (effeuillage/coupe)</translation>
    </message>
    <message>
        <source>Vegetative growth (canopy fill)</source>
        <translation>Croissance végétative (remplissage du couvert)</translation>
    </message>
    <message>
        <source>Green fruit (development)</source>
        <translation>Fruit vert (développement)</translation>
    </message>
    <message>
        <source>Breaker Stage (color break)</source>
        <translation>Stade tournant (changement de couleur)</translation>
    </message>
    <message>
        <source>Red ripe (maturation)</source>
        <translation>Rouge mûr (maturation)</translation>
    </message>
    <message>
        <source>Harvest ready (vine senescence)</source>
        <translation>Prêt à récolter (sénescence de la plante)</translation>
    </message>
    <message>
        <source>Canopy closure (vegetative max)</source>
        <translation>Fermeture du couvert (maximum végétatif)</translation>
    </message>
    <message>
        <source>Flowering / heading</source>
        <translation>Floraison / épiaison</translation>
    </message>
    <message>
        <source>Fruit / grain filling</source>
        <translation>Remplissage du fruit / du grain</translation>
    </message>
    <message>
        <source>Maturation (senescence)</source>
        <translation>Maturation (sénescence)</translation>
    </message>
    <message>
        <source>Small grains</source>
        <translation>Céréales à paille</translation>
    </message>
    <message>
        <source>Barley</source>
        <translation>Orge</translation>
    </message>
    <message>
        <source>Oats</source>
        <translation>Avoine</translation>
    </message>
    <message>
        <source>Rice</source>
        <translation>Riz</translation>
    </message>
    <message>
        <source>Rye</source>
        <translation>Seigle</translation>
    </message>
    <message>
        <source>Wheat</source>
        <translation>Blé</translation>
    </message>
    <message>
        <source>Emergence (seedling)</source>
        <translation>Levée (plantule)</translation>
    </message>
    <message>
        <source>Tillering (vegetative)</source>
        <translation>Tallage (végétatif)</translation>
    </message>
    <message>
        <source>Stem elongation</source>
        <translation>Montaison</translation>
    </message>
    <message>
        <source>Heading (awn peep)</source>
        <translation>Épiaison (sortie des barbes)</translation>
    </message>
    <message>
        <source>Grain fill (upright)</source>
        <translation>Remplissage du grain (dressé)</translation>
    </message>
    <message>
        <source>Maturation (nodding)</source>
        <translation>Maturation (épi penché)</translation>
    </message>
    <message>
        <source>Heading (panicle)</source>
        <translation>Épiaison (panicule)</translation>
    </message>
    <message>
        <source>Grain fill (green)</source>
        <translation>Remplissage du grain (vert)</translation>
    </message>
    <message>
        <source>Maturation (whitening)</source>
        <translation>Maturation (blanchiment)</translation>
    </message>
    <message>
        <source>Transplanting / emergence</source>
        <translation>Repiquage / levée</translation>
    </message>
    <message>
        <source>Stem elongation (green mass)</source>
        <translation>Montaison (masse verte)</translation>
    </message>
    <message>
        <source>Heading (panicle exertion)</source>
        <translation>Épiaison (sortie de la panicule)</translation>
    </message>
    <message>
        <source>Grain fill (drooping)</source>
        <translation>Remplissage du grain (retombant)</translation>
    </message>
    <message>
        <source>Maturation (golden)</source>
        <translation>Maturation (doré)</translation>
    </message>
    <message>
        <source>Emergence</source>
        <translation>Levée</translation>
    </message>
    <message>
        <source>Tillering</source>
        <translation>Tallage</translation>
    </message>
    <message>
        <source>Stem elongation (tall)</source>
        <translation>Montaison (haute)</translation>
    </message>
    <message>
        <source>Heading (blue-green)</source>
        <translation>Épiaison (bleu-vert)</translation>
    </message>
    <message>
        <source>Flowering (pollen haze)</source>
        <translation>Floraison (nuage de pollen)</translation>
    </message>
    <message>
        <source>Maturation</source>
        <translation>Maturation</translation>
    </message>
    <message>
        <source>Tillering (canopy expansion)</source>
        <translation>Tallage (expansion du couvert)</translation>
    </message>
    <message>
        <source>Stem elongation (jointing)</source>
        <translation>Montaison (nœuds)</translation>
    </message>
    <message>
        <source>Heading (spike emergence)</source>
        <translation>Épiaison (sortie de l&apos;épi)</translation>
    </message>
    <message>
        <source>Flowering (anthesis)</source>
        <translation>Floraison (anthèse)</translation>
    </message>
    <message>
        <source>Heading (head emergence)</source>
        <translation>Épiaison (sortie de l&apos;épi)</translation>
    </message>
    <message>
        <source>Grain filling (green)</source>
        <translation>Remplissage du grain (vert)</translation>
    </message>
    <message>
        <source>Vineyards &amp; plantations</source>
        <translation>Vignobles et plantations</translation>
    </message>
    <message>
        <source>Christmas Trees</source>
        <translation>Sapins de Noël</translation>
    </message>
    <message>
        <source>Coffee</source>
        <translation>Café</translation>
    </message>
    <message>
        <source>Grapes</source>
        <translation>Vigne</translation>
    </message>
    <message>
        <source>Oil Palms</source>
        <translation>Palmiers à huile</translation>
    </message>
    <message>
        <source>Seedling / establishment</source>
        <translation>Plant / implantation</translation>
    </message>
    <message>
        <source>Freshly sheared (shaped)</source>
        <translation>Fraîchement taillé (formé)</translation>
    </message>
    <message>
        <source>Market ready (harvest)</source>
        <translation>Prêt à la vente (récolte)</translation>
    </message>
    <message>
        <source>Stumps (post-harvest)</source>
        <translation>Souches (post-récolte)</translation>
    </message>
    <message>
        <source>Dormancy / dry season</source>
        <translation>Dormance / saison sèche</translation>
    </message>
    <message>
        <source>Flowering (blossom)</source>
        <translation>Floraison (fleurs)</translation>
    </message>
    <message>
        <source>Green cherry (fruit fill)</source>
        <translation>Cerise verte (remplissage du fruit)</translation>
    </message>
    <message>
        <source>Ripening (color change)</source>
        <translation>Maturation (changement de couleur)</translation>
    </message>
    <message>
        <source>Harvest ready (cherry red)</source>
        <translation>Prêt à récolter (cerise rouge)</translation>
    </message>
    <message>
        <source>Post-Harvest (strip picked)</source>
        <translation>Post-récolte (cueillette complète)</translation>
    </message>
    <message>
        <source>Dormancy (winter pruning)</source>
        <translation>Dormance (taille d&apos;hiver)</translation>
    </message>
    <message>
        <source>Bud break / early shoot</source>
        <translation>Débourrement / jeune pousse</translation>
    </message>
    <message>
        <source>Canopy development (vegetative)</source>
        <translation>Développement du feuillage (végétatif)</translation>
    </message>
    <message>
        <source>Harvest ready (sugar ripeness)</source>
        <translation>Prêt à vendanger (maturité en sucre)</translation>
    </message>
    <message>
        <source>Post-harvest (leaf fall)</source>
        <translation>Post-récolte (chute des feuilles)</translation>
    </message>
    <message>
        <source>Immature (0-3 years)</source>
        <translation>Immature (0-3 ans)</translation>
    </message>
    <message>
        <source>Young mature (scouting)</source>
        <translation>Jeune en production (observation)</translation>
    </message>
    <message>
        <source>Prime mature (peak yield)</source>
        <translation>Pleine production (rendement maximal)</translation>
    </message>
    <message>
        <source>Ripening (orange bunch)</source>
        <translation>Maturation (régime orange)</translation>
    </message>
    <message>
        <source>Old stand (replanting due)</source>
        <translation>Vieille plantation (replantation à prévoir)</translation>
    </message>
    <message>
        <source>Dormancy / maintenance</source>
        <translation>Dormance / entretien</translation>
    </message>
    <message>
        <source>Bud break / flush</source>
        <translation>Débourrement / pousse</translation>
    </message>
    <message>
        <source>Early vegetative</source>
        <translation>Début végétatif</translation>
    </message>
    <message>
        <source>Mid vegetative</source>
        <translation>Milieu végétatif</translation>
    </message>
    <message>
        <source>Pre-flowering</source>
        <translation>Pré-floraison</translation>
    </message>
    <message>
        <source>Flowering</source>
        <translation>Floraison</translation>
    </message>
    <message>
        <source>Fruit / boll / tuber set</source>
        <translation>Nouaison / capsules / tubérisation</translation>
    </message>
    <message>
        <source>Bulking / fill</source>
        <translation>Grossissement / remplissage</translation>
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
        <translation>Ligne</translation>
    </message>
</context>
<context>
    <name>exportHelpers</name>
    <message>
        <source>Export finished: the files are in %1</source>
        <translation>Export terminé : les fichiers sont dans %1</translation>
    </message>
</context>
<context>
    <name>exportLayersPdf</name>
    <message>
        <source>Attachment to %1</source>
        <translation>Pièce jointe de %1</translation>
    </message>
</context>
<context>
    <name>ImageLayerPdfPages</name>
    <message>
        <source>Orthomosaic</source>
        <translation>Orthomosaïque</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Indice</translation>
    </message>
    <message>
        <source>Surface model</source>
        <translation>Modèle de surface</translation>
    </message>
    <message>
        <source>Layer details</source>
        <translation>Détails de la couche</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Centre</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Bandes</translation>
    </message>
    <message>
        <source>Visualization</source>
        <translation>Visualisation</translation>
    </message>
    <message>
        <source>Visualization settings</source>
        <translation>Paramètres de visualisation</translation>
    </message>
    <message>
        <source>Histogram equalization</source>
        <translation>Égalisation de l&apos;histogramme</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Activé</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Désactivé</translation>
    </message>
    <message>
        <source>Selected minimum value</source>
        <translation>Valeur minimale choisie</translation>
    </message>
    <message>
        <source>Selected maximum value</source>
        <translation>Valeur maximale choisie</translation>
    </message>
    <message>
        <source>Values out of range</source>
        <translation>Valeurs hors plage</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Opaque</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Transparent</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Statistiques</translation>
    </message>
    <message>
        <source>Layer area</source>
        <translation>Surface de la couche</translation>
    </message>
    <message>
        <source>Height SD</source>
        <translation>ÉT de hauteur</translation>
    </message>
    <message>
        <source>Mean height (visible)</source>
        <translation>Hauteur moyenne (visible)</translation>
    </message>
    <message>
        <source>Height SD (visible)</source>
        <translation>ÉT de hauteur (visible)</translation>
    </message>
    <message>
        <source>Index SD</source>
        <translation>ÉT d&apos;indice</translation>
    </message>
    <message>
        <source>Mean index (visible)</source>
        <translation>Indice moyen (visible)</translation>
    </message>
    <message>
        <source>Index SD (visible)</source>
        <translation>ÉT d&apos;indice (visible)</translation>
    </message>
</context>
<context>
    <name>TOpsLayerPdfPages</name>
    <message>
        <source>Targeted operation and prescription</source>
        <translation>Opération ciblée et préconisation</translation>
    </message>
    <message>
        <source>Prescription table</source>
        <translation>Tableau de préconisation</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Zone</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Dose</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantité</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Écart</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Couverture</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Total :</translation>
    </message>
    <message>
        <source>Applied area</source>
        <translation>Surface traitée</translation>
    </message>
    <message>
        <source>Mean rate (applied area)</source>
        <translation>Dose moyenne (surface traitée)</translation>
    </message>
</context>
<context>
    <name>exportUI::utils::ExportPathResolver</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Le dossier %1 n&apos;existe pas.</translation>
    </message>
    <message>
        <source>%1 is a folder: type a file name.</source>
        <translation>%1 est un dossier : saisissez un nom de fichier.</translation>
    </message>
    <message>
        <source>A file name cannot start with a dot.</source>
        <translation>Un nom de fichier ne peut pas commencer par un point.</translation>
    </message>
    <message>
        <source>Type a name for the new folder.</source>
        <translation>Saisissez un nom pour le nouveau dossier.</translation>
    </message>
    <message>
        <source>A folder name cannot hold / or \ or be . or ..</source>
        <translation>Un nom de dossier ne peut contenir ni / ni \, ni être . ou ..</translation>
    </message>
    <message>
        <source>%1 is a file.</source>
        <translation>%1 est un fichier.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Le dossier %1 n&apos;a pas pu être créé.</translation>
    </message>
</context>
<context>
    <name>exports::SnapshotLabelSizeModel</name>
    <message>
        <source>Small (%1 px high)</source>
        <translation>Petite (%1 px de haut)</translation>
    </message>
    <message>
        <source>Large (%1 px high)</source>
        <translation>Grande (%1 px de haut)</translation>
    </message>
    <message>
        <source>Very large (%1 px high)</source>
        <translation>Très grande (%1 px de haut)</translation>
    </message>
</context>
<context>
    <name>fileService</name>
    <message>
        <source>Failed to delete file &apos;%1&apos;.</source>
        <translation>Impossible de supprimer le fichier &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to delete directory &apos;%1&apos;.</source>
        <translation>Impossible de supprimer le répertoire &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to copy directory &apos;%1&apos;.</source>
        <translation>Impossible de copier le répertoire &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to copy file &apos;%1&apos;.</source>
        <translation>Impossible de copier le fichier &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to copy as file &apos;%1&apos; already exists.</source>
        <translation>Copie impossible, car le fichier &apos;%1&apos; existe déjà.</translation>
    </message>
    <message>
        <source>Failed to write file &apos;%1&apos;.</source>
        <translation>Impossible d&apos;écrire le fichier &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Cannot open file &apos;%1&apos;.</source>
        <translation>Impossible d&apos;ouvrir le fichier &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to read file &apos;%1&apos;.</source>
        <translation>Impossible de lire le fichier &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>helpers</name>
    <message>
        <source>Surface model</source>
        <translation>Modèle de surface</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importé</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Traité</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Inconnu</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>environ %1</translation>
    </message>
</context>
<context>
    <name>helpers::colormode</name>
    <message>
        <source>Grayscale</source>
        <translation>Niveaux de gris</translation>
    </message>
    <message>
        <source>Red-Green</source>
        <translation>Rouge-vert</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>Lueur</translation>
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
        <translation>Informations non disponibles</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Durée</translation>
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
        <translation>Échec de la création de la commande.</translation>
    </message>
    <message>
        <source>Order is initiated.</source>
        <translation>La commande est lancée.</translation>
    </message>
    <message>
        <source>Download to create layer &quot;%1&quot;.</source>
        <translation>Téléchargez pour créer la couche « %1 ».</translation>
    </message>
    <message>
        <source>Layer &quot;%1&quot; was created.</source>
        <translation>La couche « %1 » a été créée.</translation>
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
        <translation>%1 NDVI : %2 Couverture nuageuse : %3%</translation>
    </message>
</context>
<context>
    <name>myjohndeere::entities::UploadLayer</name>
    <message>
        <source>No layer selected</source>
        <translation>Aucune couche sélectionnée</translation>
    </message>
    <message>
        <source>Uploaded from Tillora.</source>
        <translation>Envoyé depuis Tillora.</translation>
    </message>
</context>
<context>
    <name>myjohndeere::services::ItemUploadManager</name>
    <message>
        <source>Uploading…</source>
        <translation>Envoi…</translation>
    </message>
    <message>
        <source>Stop uploading</source>
        <translation>Arrêter l&apos;envoi</translation>
    </message>
</context>
<context>
    <name>notificationWindowButtons</name>
    <message>
        <source>No</source>
        <translation>Non</translation>
    </message>
    <message>
        <source>Yes to all</source>
        <translation>Oui pour tout</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Oui</translation>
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
        <translation>Carte sans nom %1</translation>
    </message>
    <message>
        <source>Unnamed project %1</source>
        <translation>Projet sans nom %1</translation>
    </message>
    <message>
        <source>Loading project…</source>
        <translation>Chargement du projet…</translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOBackend</name>
    <message>
        <source>Import errors</source>
        <translation>Erreurs d&apos;import</translation>
    </message>
    <message>
        <source>The following projects encountered errors during import</source>
        <translation>Les projets suivants ont rencontré des erreurs lors de l&apos;import</translation>
    </message>
    <message>
        <source>The following project files encountered errors during import</source>
        <translation>Les fichiers de projet suivants ont rencontré des erreurs lors de l&apos;import</translation>
    </message>
    <message>
        <source>Stop exporting</source>
        <translation>Arrêter l&apos;export</translation>
    </message>
    <message>
        <source>Stop importing</source>
        <translation>Arrêter l&apos;import</translation>
    </message>
    <message>
        <source>Export finished</source>
        <translation>Export terminé</translation>
    </message>
    <message>
        <source>Export errors</source>
        <translation>Erreurs d&apos;export</translation>
    </message>
    <message>
        <source>The following projects encountered errors during export</source>
        <translation>Les projets suivants ont rencontré des erreurs lors de l&apos;export</translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOController</name>
    <message>
        <source>No projects selected</source>
        <translation>Aucun projet sélectionné</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n project(s) selected. Storage space required: ~%3</source>
        <translation>
            <numerusform>%1 projet sur %n sélectionné. Espace de stockage nécessaire : ~%3</numerusform>
            <numerusform>%1 projets sur %n sélectionnés. Espace de stockage nécessaire : ~%3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOControllerBase</name>
    <message>
        <source>Storage space available: %1</source>
        <translation>Espace de stockage disponible : %1</translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOModel</name>
    <message>
        <source>Any</source>
        <translation>Tous</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Non défini</translation>
    </message>
</context>
<context>
    <name>style::annotation::Annotation</name>
    <message>
        <source>Yellow</source>
        <translation>Jaune</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Bleu</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Turquoise</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Violet</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Rouge</translation>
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
        <translation>Vert fluo</translation>
    </message>
    <message>
        <source>Bright green</source>
        <translation>Vert vif</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::BasemapLayerController</name>
    <message>
        <source>No street basemap is configured</source>
        <translation>Aucun fond de carte routier n&apos;est configuré</translation>
    </message>
    <message>
        <source>No satellite basemap is configured</source>
        <translation>Aucun fond de carte satellite n&apos;est configuré</translation>
    </message>
    <message>
        <source>%1: set %2 under [Deployment] in the settings file, or a custom basemap under Settings, Basemap.</source>
        <translation>%1 : définissez %2 sous [Deployment] dans le fichier de paramètres, ou un fond de carte personnalisé dans Paramètres, Fond de carte.</translation>
    </message>
    <message>
        <source>The map shows no basemap to make a layer from: choose Satellite or Street under the map.</source>
        <translation>La carte n&apos;affiche aucun fond de carte à partir duquel créer une couche : choisissez Satellite ou Routes sous la carte.</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satellite</translation>
    </message>
    <message>
        <source>map</source>
        <translation>carte</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Routes</translation>
    </message>
    <message>
        <source>Basemap layer</source>
        <translation>Couche de fond de carte</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::DashboardController</name>
    <message>
        <source>All projects</source>
        <translation>Tous les projets</translation>
    </message>
    <message>
        <source>Farms</source>
        <translation>Exploitations</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Clients</translation>
    </message>
    <message>
        <source>Organizations</source>
        <translation>Organisations</translation>
    </message>
    <message>
        <source>Crop types</source>
        <translation>Types de culture</translation>
    </message>
    <message>
        <source>Crop varieties</source>
        <translation>Variétés</translation>
    </message>
    <message>
        <source>Sort by modification date</source>
        <translation>Trier par date de modification</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>Trier par nom</translation>
    </message>
    <message>
        <source>(reversed)</source>
        <translation>(inversé)</translation>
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
        <translation>Haute résolution (%1)</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::DuzuzUvoCropSelectionController</name>
    <message>
        <source>Select...</source>
        <translation>Sélectionner…</translation>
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
        <translation>Recherche des éléments qui se croisent…</translation>
    </message>
    <message>
        <source>Prepare selected items…</source>
        <translation>Préparation des éléments sélectionnés…</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ImportImagesController</name>
    <message>
        <source>TIFF images</source>
        <translation>Images TIFF</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>Images JPEG</translation>
    </message>
    <message>
        <source>TIFF and JPG images</source>
        <translation>Images TIFF et JPG</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>Image TIFF</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ProcessingOptionsController</name>
    <message>
        <source>about %1</source>
        <translation>environ %1</translation>
    </message>
    <message>
        <source>unlimited</source>
        <translation>illimité</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::SatelliteController</name>
    <message>
        <source>No cloud is configured, so satellite imagery cannot be searched or bought here: set AccountHost under [Deployment] in the settings file, then sign in.</source>
        <translation>Aucun cloud n&apos;est configuré : les images satellite ne peuvent donc pas être recherchées ni achetées ici. Définissez AccountHost sous [Deployment] dans le fichier de paramètres, puis connectez-vous.</translation>
    </message>
    <message>
        <source>Compute convex hull and buffer…</source>
        <translation>Calcul de l&apos;enveloppe convexe et du tampon…</translation>
    </message>
    <message>
        <source>Compute convex hull…</source>
        <translation>Calcul de l&apos;enveloppe convexe…</translation>
    </message>
    <message>
        <source>Generate buffer…</source>
        <translation>Génération du tampon…</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ShareToCloudController</name>
    <message>
        <source>None</source>
        <translation>Aucun</translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one hole. Holes are currently not supported by KWARELcloud and will be removed during upload.</source>
        <translation>
            <numerusform>L&apos;annotation sélectionnée contient au moins un trou. Les trous ne sont pas encore pris en charge par KWARELcloud et seront supprimés lors de l&apos;envoi.</numerusform>
            <numerusform>Les annotations sélectionnées contiennent au moins un trou. Les trous ne sont pas encore pris en charge par KWARELcloud et seront supprimés lors de l&apos;envoi.</numerusform>
        </translation>
    </message>
    <message>
        <source>At least one annotation was excluded because polygons with more than 1000 vertices are not yet supported by KWARELcloud.</source>
        <translation>Au moins une annotation a été exclue, car KWARELcloud ne prend pas encore en charge les polygones de plus de 1000 sommets.</translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one MultiShape. MultiShape annotations are not yet supported by KWARELcloud and will be split into single shapes during upload.</source>
        <translation>
            <numerusform>L&apos;annotation sélectionnée contient au moins une MultiShape. Les annotations MultiShape ne sont pas encore prises en charge par KWARELcloud et seront divisées en formes simples lors de l&apos;envoi.</numerusform>
            <numerusform>Les annotations sélectionnées contiennent au moins une MultiShape. Les annotations MultiShape ne sont pas encore prises en charge par KWARELcloud et seront divisées en formes simples lors de l&apos;envoi.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one MultiShape with attachments. Attachments will only be applied to one of the resulting single shapes.</source>
        <translation>
            <numerusform>L&apos;annotation sélectionnée contient au moins une MultiShape avec pièces jointes. Les pièces jointes ne seront appliquées qu&apos;à une seule des formes simples obtenues.</numerusform>
            <numerusform>Les annotations sélectionnées contiennent au moins une MultiShape avec pièces jointes. Les pièces jointes ne seront appliquées qu&apos;à une seule des formes simples obtenues.</numerusform>
        </translation>
    </message>
    <message>
        <source>KWARELcloud does not support multiple image attachments per annotation. Only the first image will be uploaded for one or more annotations.</source>
        <translation>KWARELcloud ne prend pas en charge plusieurs images jointes par annotation. Seule la première image sera envoyée pour une ou plusieurs annotations.</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::SnapshotController</name>
    <message>
        <source>about %1</source>
        <translation>environ %1</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::VadudOravurovOtherCropController</name>
    <message>
        <source>Sorry, currently the only supported crop types are:</source>
        <translation>Désolé, les seuls types de culture actuellement pris en charge sont :</translation>
    </message>
</context>
<context>
    <name>tops::entities::EAVisionGenerator</name>
    <message>
        <source>This export needs exactly one field boundary.</source>
        <translation>Cet export nécessite exactement une limite de parcelle.</translation>
    </message>
</context>
<context>
    <name>tops::entities::IsoxmlGenerator</name>
    <message>
        <source>The prescription rate %1 cannot be written to ISO-XML.</source>
        <translation>La dose %1 ne peut pas être écrite en ISO-XML.</translation>
    </message>
    <message>
        <source>The operation has no field boundary to export.</source>
        <translation>L&apos;opération n&apos;a aucune limite de parcelle à exporter.</translation>
    </message>
    <message>
        <source>The grid cannot be made with a cell size of %1 m.</source>
        <translation>La grille ne peut pas être créée avec une taille de cellule de %1 m.</translation>
    </message>
    <message>
        <source>The grid of %1 m cells is too large for ISO-XML.</source>
        <translation>La grille de cellules de %1 m est trop grande pour l&apos;ISO-XML.</translation>
    </message>
</context>
<context>
    <name>tops::entities::TOpsExportBase</name>
    <message>
        <source>This export needs a field boundary.</source>
        <translation>Cet export nécessite une limite de parcelle.</translation>
    </message>
</context>
<context>
    <name>tops::services::CreateOperationBackend</name>
    <message>
        <source>Creating operation…</source>
        <translation>Création de l&apos;opération…</translation>
    </message>
    <message>
        <source>Creating operation layer…</source>
        <translation>Création de la couche d&apos;opération…</translation>
    </message>
</context>
<context>
    <name>tops::services::TOpsExportService</name>
    <message>
        <source>The export could not create its temporary folder.</source>
        <translation>L&apos;export n&apos;a pas pu créer son dossier temporaire.</translation>
    </message>
    <message>
        <source>This export type is not available.</source>
        <translation>Ce type d&apos;export n&apos;est pas disponible.</translation>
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
        <translation>Litres</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Livres</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Kilogrammes</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Graines</translation>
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
        <translation>graines</translation>
    </message>
</context>
<context>
    <name>vadud_oravurov::services::VadudOravurovService</name>
    <message>
        <source>Getting supported crops…</source>
        <translation>Récupération des cultures prises en charge…</translation>
    </message>
    <message>
        <source>Generating report…</source>
        <translation>Génération du rapport…</translation>
    </message>
</context>
</TS>
