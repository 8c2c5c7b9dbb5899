<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="pt_BR">
<context>
    <name>AbstractAnnotationsPdfPages</name>
    <message>
        <source>Height</source>
        <translation>Altura</translation>
    </message>
    <message>
        <source>Mean height (visible)</source>
        <translation>Altura média (visível)</translation>
    </message>
    <message>
        <source>Index value</source>
        <translation>Valor do índice</translation>
    </message>
    <message>
        <source>Mean index (visible)</source>
        <translation>Índice médio (visível)</translation>
    </message>
</context>
<context>
    <name>AbstractPdfReportGenerator</name>
    <message>
        <source>Generated in %1 %2 on %3, %4</source>
        <translation>Gerado no %1 %2 em %3, %4</translation>
    </message>
</context>
<context>
    <name>AcknowledgementsPage</name>
    <message>
        <source>Acknowledgements</source>
        <translation>Agradecimentos</translation>
    </message>
    <message>
        <source>Third party licenses</source>
        <translation>Licenças de terceiros</translation>
    </message>
    <message>
        <source>%1 is based on proprietary technology developed by %2. However it also relies on open-source and free software that are acknowledged below:</source>
        <translation>O %1 se baseia em tecnologia proprietária desenvolvida por %2. No entanto, também utiliza software livre e de código aberto, reconhecido abaixo:</translation>
    </message>
</context>
<context>
    <name>AnnotationBackend</name>
    <message>
        <source>Point</source>
        <translation>Ponto</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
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
        <translation>Anotações</translation>
    </message>
    <message>
        <source>All area annotations</source>
        <translation>Todas as anotações de área</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Position, length, area or count</source>
        <translation>Posição, comprimento, área ou contagem</translation>
    </message>
    <message>
        <source>Attachm.</source>
        <translation>Anexos</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Area annotations</source>
        <translation>Anotações de área</translation>
    </message>
    <message numerus="yes">
        <source>with %n annotation(s)</source>
        <translation>
            <numerusform>com %n anotação</numerusform>
            <numerusform>com %n anotações</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AnnotationsSelection</name>
    <message>
        <source>Choose the annotations that will pre-fill your grid with a single prescription rate</source>
        <translation>Escolha as anotações que vão preencher previamente sua grade com uma única dose de prescrição</translation>
    </message>
    <message>
        <source>Origin for annotations</source>
        <translation>Origem das anotações</translation>
    </message>
    <message>
        <source>Select annotations</source>
        <translation>Selecionar anotações</translation>
    </message>
    <message>
        <source>No annotations on this layer</source>
        <translation>Nenhuma anotação nesta camada</translation>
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
        <translation>Anexo %1</translation>
    </message>
</context>
<context>
    <name>AttachmentsViewer</name>
    <message>
        <source>This photo cannot be shown.</source>
        <translation>Não é possível exibir esta foto.</translation>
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
        <translation>Alterando a camada base…</translation>
    </message>
</context>
<context>
    <name>BaseLayerListModel</name>
    <message>
        <source>No base layer</source>
        <translation>Sem camada base</translation>
    </message>
    <message>
        <source>Current base layer</source>
        <translation>Camada base atual</translation>
    </message>
</context>
<context>
    <name>BaseLayerSelection</name>
    <message>
        <source>Base layer</source>
        <translation>Camada base</translation>
    </message>
    <message>
        <source>Base layer not in project. Changing the base layer back will not be possible.</source>
        <translation>A camada base não está no projeto. Não será possível voltar a esta camada base.</translation>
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
        <translation>Mapa base padrão</translation>
    </message>
    <message>
        <source>Your custom basemap</source>
        <translation>Seu mapa base personalizado</translation>
    </message>
    <message>
        <source>e.g.</source>
        <translation>ex.</translation>
    </message>
    <message>
        <source>Please ensure that you have purchased or otherwise acquired the necessary rights to use the selected custom basemap layer content.</source>
        <translation>Certifique-se de ter adquirido os direitos necessários para usar o conteúdo do mapa base personalizado selecionado.</translation>
    </message>
    <message>
        <source>No standard basemap is configured for this installation (SatelliteTileUrl or StreetTileUrl under [Deployment] in the settings file): the map shows your custom basemap, or none.</source>
        <translation>Nenhum mapa base padrão está configurado nesta instalação (SatelliteTileUrl ou StreetTileUrl em [Deployment] no arquivo de configurações): o mapa mostra seu mapa base personalizado, ou nenhum.</translation>
    </message>
</context>
<context>
    <name>BottomPanelLeftTools</name>
    <message>
        <source>Select existing boundary</source>
        <translation>Selecionar limite existente</translation>
    </message>
    <message>
        <source>No boundaries available</source>
        <translation>Nenhum limite disponível</translation>
    </message>
    <message>
        <source>Import shape</source>
        <translation>Importar forma</translation>
    </message>
    <message>
        <source>Select satellite imagery</source>
        <translation>Selecionar imagens de satélite</translation>
    </message>
    <message>
        <source>Buffer to %1</source>
        <translation>Margem de %1</translation>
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
        <translation>Selecione pelo menos um limite para definir a área onde as células serão criadas</translation>
    </message>
    <message>
        <source>Field boundaries</source>
        <translation>Limites de talhão</translation>
    </message>
    <message>
        <source>None. Draw or import a field boundary first: the cells are created inside it.</source>
        <translation>Nenhum. Desenhe ou importe primeiro um limite de talhão: as células são criadas dentro dele.</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Obstáculos</translation>
    </message>
    <message>
        <source>The selected boundaries are not overlapping the layer.</source>
        <translation>Os limites selecionados não se sobrepõem à camada.</translation>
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
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Convert to obstacle (makes copy)</source>
        <translation>Converter em obstáculo (cria uma cópia)</translation>
    </message>
    <message>
        <source>Convert to boundary (makes copy)</source>
        <translation>Converter em limite (cria uma cópia)</translation>
    </message>
    <message>
        <source>Convert to annotation (makes copy)</source>
        <translation>Converter em anotação (cria uma cópia)</translation>
    </message>
    <message>
        <source>Duplicate all</source>
        <translation>Duplicar todos</translation>
    </message>
    <message>
        <source>Convert all to obstacles (makes copies)</source>
        <translation>Converter todos em obstáculos (cria cópias)</translation>
    </message>
    <message>
        <source>Convert all to annotations (makes copies)</source>
        <translation>Converter todos em anotações (cria cópias)</translation>
    </message>
    <message>
        <source>Convert all to boundaries (makes copies)</source>
        <translation>Converter todos em limites (cria cópias)</translation>
    </message>
</context>
<context>
    <name>BuyMoreButton</name>
    <message>
        <source>Buy more</source>
        <translation>Comprar mais</translation>
    </message>
</context>
<context>
    <name>CameraParametersPage</name>
    <message>
        <source>Camera parameters file</source>
        <translation>Arquivo de parâmetros da câmera</translation>
    </message>
    <message>
        <source>Specify a file containing camera parameters to be used during processing.

Please refer to the Knowledge Base for the format of the file.</source>
        <translation>Indique um arquivo com parâmetros da câmera para usar durante o processamento.

Consulte a base de conhecimento para o formato do arquivo.</translation>
    </message>
    <message>
        <source>Currently linked file</source>
        <translation>Arquivo vinculado atualmente</translation>
    </message>
    <message>
        <source>No file specified.</source>
        <translation>Nenhum arquivo indicado.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Select file</source>
        <translation>Selecionar arquivo</translation>
    </message>
    <message>
        <source>XML files</source>
        <translation>Arquivos XML</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Todos os arquivos</translation>
    </message>
</context>
<context>
    <name>CaptureEventCircleRenderBackend</name>
    <message>
        <source>Invalid altitude</source>
        <translation>Altitude inválida</translation>
    </message>
    <message>
        <source>Invalid location</source>
        <translation>Localização inválida</translation>
    </message>
</context>
<context>
    <name>CheckList</name>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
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
        <translation>Mapa esquerdo: %1</translation>
    </message>
    <message>
        <source>Right map: %1</source>
        <translation>Mapa direito: %1</translation>
    </message>
</context>
<context>
    <name>CopyToLayersDialog</name>
    <message>
        <source>Copy to layers</source>
        <translation>Copiar para camadas</translation>
    </message>
    <message>
        <source>Select the layers to copy to</source>
        <translation>Selecione as camadas de destino</translation>
    </message>
    <message>
        <source>There is no other image layer to copy to.</source>
        <translation>Não há outra camada de imagem para onde copiar.</translation>
    </message>
</context>
<context>
    <name>CreateOperationLayer</name>
    <message>
        <source>Open a project with an image layer to create an operation layer.</source>
        <translation>Abra um projeto com uma camada de imagem para criar uma camada de operação.</translation>
    </message>
    <message>
        <source>Create operation layer</source>
        <translation>Criar camada de operação</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Help</source>
        <translation>Ajuda</translation>
    </message>
    <message>
        <source>Help and Resources</source>
        <translation>Ajuda e recursos</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>Change organization</source>
        <translation>Trocar de organização</translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation>Sem grupo</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Projetos</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Recursos</translation>
    </message>
    <message>
        <source>Storage folder</source>
        <translation>Pasta de armazenamento</translation>
    </message>
</context>
<context>
    <name>DashboardSection</name>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
</context>
<context>
    <name>DataPurchaseDialog</name>
    <message>
        <source>Purchase satellite data</source>
        <translation>Comprar dados de satélite</translation>
    </message>
    <message numerus="yes">
        <source>%n multispectral layer(s)</source>
        <translation>
            <numerusform>%n camada multiespectral</numerusform>
            <numerusform>%n camadas multiespectrais</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n NDVI layer(s)</source>
        <translation>
            <numerusform>%n camada NDVI</numerusform>
            <numerusform>%n camadas NDVI</numerusform>
        </translation>
    </message>
    <message>
        <source>Boundary area: %1 (buffered to %2)</source>
        <translation>Área do limite: %1 (com margem de %2)</translation>
    </message>
    <message>
        <source>Boundary area: %1</source>
        <translation>Área do limite: %1</translation>
    </message>
    <message>
        <source>Total charged area: %1</source>
        <translation>Área total cobrada: %1</translation>
    </message>
    <message>
        <source>Your balance</source>
        <translation>Seu saldo</translation>
    </message>
    <message>
        <source>New balance</source>
        <translation>Novo saldo</translation>
    </message>
    <message>
        <source>Not enough credits. Buy more to create layers.</source>
        <translation>Créditos insuficientes. Compre mais para criar camadas.</translation>
    </message>
    <message numerus="yes">
        <source>We will notify you by mail once your layer(s) is/are ready for download into Tillora.</source>
        <translation>
            <numerusform>Avisaremos por e-mail quando sua camada estiver pronta para download no Tillora.</numerusform>
            <numerusform>Avisaremos por e-mail quando suas camadas estiverem prontas para download no Tillora.</numerusform>
        </translation>
    </message>
    <message>
        <source>Purchase and create layers</source>
        <translation>Comprar e criar camadas</translation>
    </message>
</context>
<context>
    <name>DisclaimerDialog</name>
    <message>
        <source>Check the prescription before you apply it</source>
        <translation>Confira a prescrição antes de aplicá-la</translation>
    </message>
    <message>
        <source>The exported file is made from the imagery and the rates you chose. It is a suggestion, not a guarantee: check the zones, the rates and the field boundary, and the settings of the machine or drone that applies it. You are responsible for how the prescription is applied.</source>
        <translation>O arquivo exportado é gerado a partir das imagens e das doses que você escolheu. É uma sugestão, não uma garantia: confira as zonas, as doses e o limite do talhão, além das configurações da máquina ou do drone que vai aplicá-la. Você é responsável pela forma como a prescrição é aplicada.</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>Mais informações</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>Entendi</translation>
    </message>
</context>
<context>
    <name>DuzuzUvoConsentDialog</name>
    <message>
        <source>Learn from my data</source>
        <translation>Aprender com meus dados</translation>
    </message>
    <message>
        <source>This option will send data from the areas around marked examples to a private %1 server so that we can improve this and other tools for you and other users. We will send the following information:</source>
        <translation>Esta opção enviará dados das áreas ao redor dos exemplos marcados para um servidor privado do %1, para que possamos melhorar esta e outras ferramentas para você e outros usuários. Enviaremos as seguintes informações:</translation>
    </message>
    <message>
        <source>Geolocated image data</source>
        <translation>Dados de imagem georreferenciados</translation>
    </message>
    <message>
        <source>Geolocation and size of marked examples</source>
        <translation>Geolocalização e tamanho dos exemplos marcados</translation>
    </message>
    <message>
        <source>Marked as count or ignore</source>
        <translation>Marcado como contar ou ignorar</translation>
    </message>
    <message>
        <source>Name of the layer</source>
        <translation>Nome da camada</translation>
    </message>
    <message>
        <source>Size of the layer (area)</source>
        <translation>Tamanho da camada (área)</translation>
    </message>
    <message>
        <source>Acquisition time of the layer (original image capture time)</source>
        <translation>Hora de aquisição da camada (hora original de captura da imagem)</translation>
    </message>
    <message>
        <source>Crop type, crop, growth stage, and text entered for &quot;notes&quot;</source>
        <translation>Tipo de cultura, cultura, estádio fenológico e texto digitado em &quot;observações&quot;</translation>
    </message>
    <message>
        <source>Name of the created result</source>
        <translation>Nome do resultado criado</translation>
    </message>
    <message>
        <source>Name of the project</source>
        <translation>Nome do projeto</translation>
    </message>
    <message>
        <source>%1 user account number</source>
        <translation>Número da conta de usuário %1</translation>
    </message>
</context>
<context>
    <name>EditableGeometryButtons</name>
    <message>
        <source>Accept</source>
        <extracomment>Tooltip text for a button that will accept the changes to an annotation (verb)</extracomment>
        <translation>Aceitar</translation>
    </message>
</context>
<context>
    <name>EditableGeometryEditingTools</name>
    <message>
        <source>Add hole</source>
        <extracomment>Tooltip for a button that allows adding a hole to a sub-polygon of an area annotation</extracomment>
        <translation>Adicionar furo</translation>
    </message>
    <message>
        <source>Add sub-polygon</source>
        <extracomment>Tooltip for a button that allows adding a sub-polygon to an area annotation</extracomment>
        <translation>Adicionar subpolígono</translation>
    </message>
    <message>
        <source>Show measurements</source>
        <extracomment>Tooltip for a button that allows showing measurements of an geometry item</extracomment>
        <translation>Mostrar medidas</translation>
    </message>
    <message>
        <source>Delete selected item</source>
        <extracomment>Tooltip for a button that allows the deletion of a sub-polygon of an area annotation</extracomment>
        <translation>Excluir item selecionado</translation>
    </message>
</context>
<context>
    <name>EmptyPage</name>
    <message>
        <source>This tool is not available in this build.</source>
        <translation>Esta ferramenta não está disponível nesta versão.</translation>
    </message>
</context>
<context>
    <name>ExclusionStep</name>
    <message>
        <source>Limit which cells will be used in the zonation. This can be used to target only weed nest from a certain size upwards for spot spraying applications.</source>
        <translation>Limite quais células serão usadas no zoneamento. Isso permite atingir apenas reboleiras de plantas daninhas a partir de certo tamanho em aplicações localizadas.</translation>
    </message>
    <message>
        <source>Minimum visible pixels per cell</source>
        <translation>Mínimo de pixels visíveis por célula</translation>
    </message>
    <message>
        <source>No exclusion</source>
        <translation>Sem exclusão</translation>
    </message>
    <message>
        <source>Full exclusion</source>
        <translation>Exclusão total</translation>
    </message>
</context>
<context>
    <name>ExportAnnotationsOptions</name>
    <message>
        <source>Export annotations</source>
        <translation>Exportar anotações</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Camada</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Anotações</translation>
    </message>
    <message>
        <source>This layer has no annotations.</source>
        <translation>Esta camada não tem anotações.</translation>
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
        <translation>Exportar limites</translation>
    </message>
    <message>
        <source>No boundaries yet.</source>
        <translation>Ainda não há limites.</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Obstáculos</translation>
    </message>
    <message>
        <source>No obstacles yet.</source>
        <translation>Ainda não há obstáculos.</translation>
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
        <translation>Compatível com MyJohnDeere</translation>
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
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Desmarcar tudo</translation>
    </message>
</context>
<context>
    <name>ExportCsvOptions</name>
    <message>
        <source>Export statistics</source>
        <translation>Exportar estatísticas</translation>
    </message>
    <message>
        <source>Select layers</source>
        <translation>Selecionar camadas</translation>
    </message>
    <message>
        <source>Statistics can be exported for surface models and index layers; this project has none.</source>
        <translation>É possível exportar estatísticas de modelos de superfície e camadas de índice; este projeto não tem nenhum.</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Separador decimal</translation>
    </message>
    <message>
        <source>Point (1.5)</source>
        <translation>Ponto (1.5)</translation>
    </message>
    <message>
        <source>Comma (1,5)</source>
        <translation>Vírgula (1,5)</translation>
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
        <translation>Selecione uma pasta de destino</translation>
    </message>
</context>
<context>
    <name>ExportFormatChoice</name>
    <message>
        <source>File format</source>
        <translation>Formato de arquivo</translation>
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
        <translation>Arquivos KML</translation>
    </message>
    <message>
        <source>Shapefiles</source>
        <translation>Shapefiles</translation>
    </message>
    <message>
        <source>GeoJSON files</source>
        <translation>Arquivos GeoJSON</translation>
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
        <translation>Exportar camadas</translation>
    </message>
    <message>
        <source>Select layers to export</source>
        <translation>Selecione as camadas para exportar</translation>
    </message>
    <message>
        <source>This project has no image layers.</source>
        <translation>Este projeto não tem camadas de imagem.</translation>
    </message>
</context>
<context>
    <name>ExportLayersSettingsDialog</name>
    <message>
        <source>Export settings</source>
        <translation>Configurações de exportação</translation>
    </message>
    <message>
        <source>Export type</source>
        <translation>Tipo de exportação</translation>
    </message>
    <message>
        <source>(displayed RGB data with JPEG-compression)</source>
        <translation>(dados RGB exibidos com compressão JPEG)</translation>
    </message>
    <message>
        <source>(all color bands, lossless compression)</source>
        <translation>(todas as bandas de cor, compressão sem perdas)</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Ambos</translation>
    </message>
    <message>
        <source>Overviews (image pyramids)</source>
        <translation>Visões gerais (pirâmides de imagem)</translation>
    </message>
    <message>
        <source>Overviews provide a more responsive viewing experience in applications that support them, but require extra disk space.</source>
        <translation>As visões gerais deixam a visualização mais fluida nos aplicativos que as suportam, mas ocupam espaço extra em disco.</translation>
    </message>
    <message>
        <source>No overviews</source>
        <translation>Sem visões gerais</translation>
    </message>
    <message>
        <source>Embedded overviews</source>
        <translation>Visões gerais incorporadas</translation>
    </message>
    <message>
        <source>Image scale</source>
        <translation>Escala da imagem</translation>
    </message>
    <message>
        <source>Total export size (approx.):</source>
        <translation>Tamanho total da exportação (aprox.):</translation>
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
        <translation>Camadas</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Anotações</translation>
    </message>
    <message>
        <source>Targeted operations</source>
        <translation>Operações direcionadas</translation>
    </message>
    <message>
        <source>Statistics (CSV)</source>
        <translation>Estatísticas (CSV)</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>PDF report</source>
        <translation>Relatório PDF</translation>
    </message>
    <message>
        <source>Water management</source>
        <translation>Gestão de água</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Compartilhar</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Projeto</translation>
    </message>
    <message>
        <source>Log files</source>
        <translation>Arquivos de log</translation>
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
        <translation>Missão de limite XAG</translation>
    </message>
    <message>
        <source>XAG VRA mission</source>
        <translation>Missão VRA XAG</translation>
    </message>
    <message>
        <source>DJI Agras (T-series)</source>
        <translation>DJI Agras (série T)</translation>
    </message>
    <message>
        <source>DJI Agras boundary mission</source>
        <translation>Missão de limite DJI Agras</translation>
    </message>
    <message>
        <source>DJI Agras VRA mission</source>
        <translation>Missão VRA DJI Agras</translation>
    </message>
    <message>
        <source>TopXGun</source>
        <translation>TopXGun</translation>
    </message>
    <message>
        <source>TopXGun boundary mission</source>
        <translation>Missão de limite TopXGun</translation>
    </message>
    <message>
        <source>TopXGun VRA mission</source>
        <translation>Missão VRA TopXGun</translation>
    </message>
    <message>
        <source>Talos drones</source>
        <translation>Drones Talos</translation>
    </message>
    <message>
        <source>Talos boundary mission</source>
        <translation>Missão de limite Talos</translation>
    </message>
    <message>
        <source>Talos VRA mission</source>
        <translation>Missão VRA Talos</translation>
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
        <translation>Missão de limite AgroSol GCS</translation>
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
        <translation>Missão de limite EAVision</translation>
    </message>
    <message>
        <source>EAVision VRA mission</source>
        <translation>Missão VRA EAVision</translation>
    </message>
    <message>
        <source>ABZ Innovation (L &amp; S series)</source>
        <translation>ABZ Innovation (séries L e S)</translation>
    </message>
    <message>
        <source>John Deere</source>
        <translation>John Deere</translation>
    </message>
    <message>
        <source>Generic tractor/sprayer</source>
        <translation>Trator/pulverizador genérico</translation>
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
        <translation>Exportar operações</translation>
    </message>
    <message>
        <source>Operation layer</source>
        <translation>Camada de operação</translation>
    </message>
    <message>
        <source>This project has no operation layers: create one in the operations tool first.</source>
        <translation>Este projeto não tem camadas de operação: crie uma primeiro com a ferramenta de operações.</translation>
    </message>
    <message>
        <source>Export for</source>
        <translation>Exportar para</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Formato de arquivo</translation>
    </message>
    <message>
        <source>Shapefile export can not be used with this distribution of rates</source>
        <translation>A exportação em Shapefile não pode ser usada com esta distribuição de doses</translation>
    </message>
    <message>
        <source>There are no rates assigned to any cell</source>
        <translation>Nenhuma célula tem dose atribuída</translation>
    </message>
    <message>
        <source>This export format cannot export this many cells with a rate assigned. Please create an operation with a larger cell size.</source>
        <translation>Este formato de exportação não consegue exportar tantas células com dose atribuída. Crie uma operação com tamanho de célula maior.</translation>
    </message>
    <message>
        <source>This export format supports a maximum of 3 rates.</source>
        <translation>Este formato de exportação suporta no máximo 3 doses.</translation>
    </message>
    <message>
        <source>This export format supports only the following rate units: %1 and %2.</source>
        <translation>Este formato de exportação suporta apenas as seguintes unidades de dose: %1 e %2.</translation>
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
        <translation>Este formato de exportação suporta apenas áreas de até %1. A área atual é %2.</translation>
    </message>
    <message>
        <source>Invalid characters in operation name, %1 not permitted. Please rename and try again.</source>
        <translation>Caracteres inválidos no nome da operação, %1 não permitido. Renomeie e tente novamente.</translation>
    </message>
    <message>
        <source>This export format supports only one rate.</source>
        <translation>Este formato de exportação suporta apenas uma dose.</translation>
    </message>
    <message>
        <source>%1 missions do not support multiple boundaries or MultiPolygon boundaries.</source>
        <translation>Missões %1 não suportam vários limites nem limites MultiPolygon.</translation>
    </message>
    <message>
        <source>This export format cannot export cells smaller than %1. Please create an operation with a larger cell size.</source>
        <translation>Este formato de exportação não consegue exportar células menores que %1. Crie uma operação com tamanho de célula maior.</translation>
    </message>
    <message>
        <source>This export format cannot export cells larger than %1. Please create an operation with a smaller cell size.</source>
        <translation>Este formato de exportação não consegue exportar células maiores que %1. Crie uma operação com tamanho de célula menor.</translation>
    </message>
    <message>
        <source>Add a zero-rate zone</source>
        <translation>Adicionar uma zona de dose zero</translation>
    </message>
    <message>
        <source>Holes as obstacles</source>
        <translation>Furos como obstáculos</translation>
    </message>
    <message>
        <source>Holes as no-spray areas</source>
        <translation>Furos como áreas sem pulverização</translation>
    </message>
    <message>
        <source>Cell size (m)</source>
        <translation>Tamanho da célula (m)</translation>
    </message>
    <message>
        <source>Flight height</source>
        <translation>Altura de voo</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Spray width</source>
        <translation>Largura de pulverização</translation>
    </message>
    <message>
        <source>The mission flies at this height and sprays lanes of this width.</source>
        <translation>A missão voa nesta altura e pulveriza faixas desta largura.</translation>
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
        <translation>Nova pasta</translation>
    </message>
    <message>
        <source>New folder name</source>
        <translation>Nome da nova pasta</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Criar</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Nome do arquivo</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Arquivos do tipo</translation>
    </message>
    <message>
        <source>1 file chosen</source>
        <translation>1 arquivo escolhido</translation>
    </message>
    <message>
        <source>%1 files chosen</source>
        <translation>%1 arquivos escolhidos</translation>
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
        <translation>Exportar relatório PDF</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Título</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Select layers</source>
        <translation>Selecionar camadas</translation>
    </message>
    <message>
        <source>This project has no layers to put in a report.</source>
        <translation>Este projeto não tem camadas para incluir em um relatório.</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Anotações</translation>
    </message>
    <message>
        <source>Include field report</source>
        <translation>Incluir relatório do talhão</translation>
    </message>
    <message>
        <source>Include basemap</source>
        <translation>Incluir mapa base</translation>
    </message>
    <message>
        <source>Use my own contact details</source>
        <translation>Usar meus próprios dados de contato</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Tamanho do papel</translation>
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
        <translation>Arquivos PDF</translation>
    </message>
</context>
<context>
    <name>ExportSnapshotOptions</name>
    <message>
        <source>Export snapshot</source>
        <translation>Exportar captura</translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation>Imagens PNG</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>Imagens JPEG</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Captura</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Camada</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>Vista atual</translation>
    </message>
    <message>
        <source>Full map</source>
        <translation>Mapa inteiro</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Qualidade</translation>
    </message>
    <message>
        <source>GSD:</source>
        <translation>GSD:</translation>
    </message>
    <message>
        <source>Dimensions:</source>
        <translation>Dimensões:</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>Tamanho do arquivo:</translation>
    </message>
    <message>
        <source>Label size</source>
        <translation>Tamanho do rótulo</translation>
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
        <translation>Incluir limites</translation>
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
        <translation>Selecionar modelo de superfície</translation>
    </message>
    <message>
        <source>This project has no surface model.</source>
        <translation>Este projeto não tem modelo de superfície.</translation>
    </message>
    <message>
        <source>Select field boundary</source>
        <translation>Selecionar limite do talhão</translation>
    </message>
    <message>
        <source>No field boundary lies on this surface model.</source>
        <translation>Nenhum limite de talhão está sobre este modelo de superfície.</translation>
    </message>
    <message>
        <source>Select master benchmark point</source>
        <translation>Selecionar marco de referência principal</translation>
    </message>
    <message>
        <source>No master benchmark points yet</source>
        <translation>Ainda não há marcos de referência principais</translation>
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
        <translation>cerca de %1</translation>
    </message>
</context>
<context>
    <name>ExportXYZOptions</name>
    <message>
        <source>Export XYZ points</source>
        <translation>Exportar pontos XYZ</translation>
    </message>
    <message>
        <source>Surface model</source>
        <translation>Modelo de superfície</translation>
    </message>
    <message>
        <source>This project has no surface model.</source>
        <translation>Este projeto não tem modelo de superfície.</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Coordenadas</translation>
    </message>
    <message>
        <source>Projected (metres)</source>
        <translation>Projetadas (metros)</translation>
    </message>
    <message>
        <source>Geographic (latitude, longitude)</source>
        <translation>Geográficas (latitude, longitude)</translation>
    </message>
    <message>
        <source>Grid resolution</source>
        <translation>Resolução da grade</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Pontos:</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>Tamanho do arquivo:</translation>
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
        <translation>Gerar Vadud Oravurov</translation>
    </message>
    <message>
        <source>You are offline</source>
        <translation>Você está off-line</translation>
    </message>
    <message>
        <source>You are offline. Field insights are made by the cloud service: connect to the internet to generate them.</source>
        <translation>Você está off-line. As análises do talhão são feitas pelo serviço na nuvem: conecte-se à internet para gerá-las.</translation>
    </message>
    <message>
        <source>Show Vadud Oravurov</source>
        <translation>Mostrar Vadud Oravurov</translation>
    </message>
    <message>
        <source>Delete Vadud Oravurov</source>
        <translation>Excluir Vadud Oravurov</translation>
    </message>
    <message>
        <source>No cloud service is configured</source>
        <translation>Nenhum serviço de nuvem configurado</translation>
    </message>
    <message>
        <source>Field insights are made by a cloud service, and none is configured for this installation (AccountHost under [Deployment] in the settings file).</source>
        <translation>As análises de campo são feitas por um serviço de nuvem, e nenhum está configurado nesta instalação (AccountHost em [Deployment] no arquivo de configurações).</translation>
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
        <translation>Selecionar</translation>
    </message>
</context>
<context>
    <name>GridSetup</name>
    <message>
        <source>Define the grid that will determine the granularity of the operation layer</source>
        <translation>Defina a grade que determinará o nível de detalhe da camada de operação</translation>
    </message>
    <message>
        <source>Show annotations</source>
        <translation>Mostrar anotações</translation>
    </message>
    <message>
        <source>Show boundaries</source>
        <translation>Mostrar limites</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Tamanho da célula</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Rotação</translation>
    </message>
    <message>
        <source>Horizontal offset</source>
        <translation>Deslocamento horizontal</translation>
    </message>
    <message>
        <source>Vertical offset</source>
        <translation>Deslocamento vertical</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
</context>
<context>
    <name>GroupPickList</name>
    <message>
        <source>Farms</source>
        <translation>Fazendas</translation>
    </message>
    <message>
        <source>Unnamed farm</source>
        <translation>Fazenda sem nome</translation>
    </message>
    <message>
        <source>New farm</source>
        <translation>Nova fazenda</translation>
    </message>
    <message>
        <source>Edit farms</source>
        <translation>Editar fazendas</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>Unnamed client</source>
        <translation>Cliente sem nome</translation>
    </message>
    <message>
        <source>New client</source>
        <translation>Novo cliente</translation>
    </message>
    <message>
        <source>Edit clients</source>
        <translation>Editar clientes</translation>
    </message>
    <message>
        <source>Organizations</source>
        <translation>Organizações</translation>
    </message>
    <message>
        <source>Unnamed organization</source>
        <translation>Organização sem nome</translation>
    </message>
    <message>
        <source>New organization</source>
        <translation>Nova organização</translation>
    </message>
    <message>
        <source>Edit organizations</source>
        <translation>Editar organizações</translation>
    </message>
    <message>
        <source>Crop types</source>
        <translation>Tipos de cultura</translation>
    </message>
    <message>
        <source>Unnamed crop type</source>
        <translation>Tipo de cultura sem nome</translation>
    </message>
    <message>
        <source>New crop type</source>
        <translation>Novo tipo de cultura</translation>
    </message>
    <message>
        <source>Edit crop types</source>
        <translation>Editar tipos de cultura</translation>
    </message>
    <message>
        <source>Crop varieties</source>
        <translation>Cultivares</translation>
    </message>
    <message>
        <source>Unnamed crop variety</source>
        <translation>Cultivar sem nome</translation>
    </message>
    <message>
        <source>New crop variety</source>
        <translation>Nova cultivar</translation>
    </message>
    <message>
        <source>Edit crop varieties</source>
        <translation>Editar cultivares</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Concluído</translation>
    </message>
</context>
<context>
    <name>HDChart</name>
    <message numerus="yes">
        <source>No results found in the last %n year(s)</source>
        <translation>
            <numerusform>Nenhum resultado encontrado no último %n ano</numerusform>
            <numerusform>Nenhum resultado encontrado nos últimos %n anos</numerusform>
        </translation>
    </message>
    <message>
        <source>Order new image</source>
        <translation>Pedir nova imagem</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help and resources</source>
        <translation>Ajuda e recursos</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Versão</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Versão %1</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Saiba mais</translation>
    </message>
    <message>
        <source>Video tutorials</source>
        <translation>Tutoriais em vídeo</translation>
    </message>
    <message>
        <source>Webinars</source>
        <translation>Webinars</translation>
    </message>
    <message>
        <source>Frequently asked questions</source>
        <translation>Perguntas frequentes</translation>
    </message>
    <message>
        <source>Knowledge base</source>
        <translation>Base de conhecimento</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Comunidade</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>Falar com o suporte</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Treinamento</translation>
    </message>
</context>
<context>
    <name>HistogramStep</name>
    <message>
        <source>Adjust the coloring and transparency of the index layer pixels. Only visible pixels will be used for the zonation. This can be used to mask out soil if needed.</source>
        <translation>Ajuste a coloração e a transparência dos pixels da camada de índice. Apenas os pixels visíveis serão usados no zoneamento. Isso permite ocultar o solo, se necessário.</translation>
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
        <translation>Importar arquivos</translation>
    </message>
    <message>
        <source>Satellite data</source>
        <translation>Dados de satélite</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Baixar</translation>
    </message>
    <message>
        <source>Captured by drone</source>
        <translation>Capturado por drone</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Imagens</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Pasta</translation>
    </message>
    <message>
        <source>Other map</source>
        <translation>Outro mapa</translation>
    </message>
    <message>
        <source>GeoTIFF</source>
        <translation>GeoTIFF</translation>
    </message>
    <message>
        <source>From basemap</source>
        <translation>Do mapa base</translation>
    </message>
</context>
<context>
    <name>ImportImagesFileDialog</name>
    <message>
        <source>Select images</source>
        <translation>Selecionar imagens</translation>
    </message>
    <message>
        <source>Select a folder of images</source>
        <translation>Selecione uma pasta de imagens</translation>
    </message>
    <message>
        <source>Select a GeoTIFF file</source>
        <translation>Selecione um arquivo GeoTIFF</translation>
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
        <translation>Um índice personalizado é uma fórmula sobre as bandas da camada de origem, por exemplo (nir - red) / (nir + red). Clique em uma banda ou tecla para inseri-la no cursor; C limpa a fórmula. Visualize a fórmula no mapa e depois salve-a com o nome dela como nova camada: as fórmulas salvas voltam a ser oferecidas abaixo do campo de nome.</translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation>Camada de origem</translation>
    </message>
    <message>
        <source>No image layer</source>
        <translation>Sem camada de imagem</translation>
    </message>
    <message>
        <source>Name / load index</source>
        <translation>Nomear / carregar índice</translation>
    </message>
    <message>
        <source>Name or load a stored index</source>
        <translation>Nomeie ou carregue um índice salvo</translation>
    </message>
    <message>
        <source>An index with this name is stored with another formula.</source>
        <translation>Já existe um índice com este nome salvo com outra fórmula.</translation>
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
        <translation>por exemplo (nir - red) / (nir + red)</translation>
    </message>
    <message>
        <source>%1 (at character %2)</source>
        <translation>%1 (no caractere %2)</translation>
    </message>
    <message>
        <source>Clear the formula</source>
        <translation>Limpar a fórmula</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Aplicar</translation>
    </message>
    <message>
        <source>Preview the formula and give it a name to save it as a new index layer.</source>
        <translation>Visualize a fórmula e dê um nome a ela para salvá-la como nova camada de índice.</translation>
    </message>
</context>
<context>
    <name>IndexCalculatorBackend</name>
    <message>
        <source>The variable &quot;%1&quot; has the metric unit &quot;%2&quot; when evaluating the formula.</source>
        <translation>A variável &quot;%1&quot; tem a unidade métrica &quot;%2&quot; ao avaliar a fórmula.</translation>
    </message>
    <message>
        <source>Invalid formula</source>
        <translation>Fórmula inválida</translation>
    </message>
    <message>
        <source>Saving Custom Index…</source>
        <translation>Salvando índice personalizado…</translation>
    </message>
    <message>
        <source>Invalid character</source>
        <translation>Caractere inválido</translation>
    </message>
    <message>
        <source>Missing brackets</source>
        <translation>Parênteses faltando</translation>
    </message>
    <message>
        <source>Incorrect brackets</source>
        <translation>Parênteses incorretos</translation>
    </message>
    <message>
        <source>Incorrect argument count</source>
        <translation>Número de argumentos incorreto</translation>
    </message>
    <message>
        <source>Unexpected symbol</source>
        <translation>Símbolo inesperado</translation>
    </message>
    <message>
        <source>Variable not available</source>
        <translation>Variável indisponível</translation>
    </message>
    <message>
        <source>Syntax error</source>
        <translation>Erro de sintaxe</translation>
    </message>
</context>
<context>
    <name>IndexGenerator</name>
    <message>
        <source>Index generator</source>
        <translation>Gerador de índices</translation>
    </message>
    <message>
        <source>A vegetation index combines the bands of an image into one value per pixel that follows plant vigour: NDVI and NDRE need a near-infrared band, VARI and TGI work on ordinary colour photos. Each index you tick becomes a new layer, coloured with a legend on the map.</source>
        <translation>Um índice de vegetação combina as bandas de uma imagem em um valor por pixel que acompanha o vigor das plantas: NDVI e NDRE precisam de uma banda do infravermelho próximo; VARI e TGI funcionam com fotos coloridas comuns. Cada índice marcado vira uma nova camada, colorida com legenda no mapa.</translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation>Camada de origem</translation>
    </message>
    <message>
        <source>No image layer</source>
        <translation>Sem camada de imagem</translation>
    </message>
    <message>
        <source>Indices</source>
        <translation>Índices</translation>
    </message>
    <message>
        <source>%1 (already a layer)</source>
        <translation>%1 (já é uma camada)</translation>
    </message>
    <message>
        <source>Generating it again adds a copy under a new name.</source>
        <translation>Gerar novamente adiciona uma cópia com novo nome.</translation>
    </message>
    <message>
        <source>Add or import an image layer to generate indices from it.</source>
        <translation>Adicione ou importe uma camada de imagem para gerar índices a partir dela.</translation>
    </message>
    <message>
        <source>The bands of this layer give no built-in index.</source>
        <translation>As bandas desta camada não geram nenhum índice integrado.</translation>
    </message>
    <message>
        <source>Generate %1 indices</source>
        <translation>Gerar %1 índices</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Gerar</translation>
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
        <translation>Gerando índices…</translation>
    </message>
</context>
<context>
    <name>KwfCheckListWithTitle</name>
    <message>
        <source>Select all</source>
        <translation>Selecionar tudo</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Desmarcar tudo</translation>
    </message>
</context>
<context>
    <name>KwfDialogShowAgainCheckBox</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Não mostrar novamente</translation>
    </message>
</context>
<context>
    <name>KwfMapMouseLocationIndicator</name>
    <message>
        <source>Save as marker</source>
        <translation>Salvar como marcador</translation>
    </message>
</context>
<context>
    <name>KwfResetButton</name>
    <message>
        <source>Reset to default values</source>
        <translation>Restaurar valores padrão</translation>
    </message>
</context>
<context>
    <name>KwfTextContextMenuArea</name>
    <message>
        <source>Cut</source>
        <translation>Recortar</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Copiar</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Colar</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Selecionar tudo</translation>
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
        <translation>País/região</translation>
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
        <translation>Importar arquivo</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Copiar todas</translation>
    </message>
    <message>
        <source>Duplicate all on this layer</source>
        <translation>Duplicar todas nesta camada</translation>
    </message>
    <message>
        <source>Copy all to different layer</source>
        <translation>Copiar todas para outra camada</translation>
    </message>
    <message>
        <source>Convert all to boundaries (makes copies)</source>
        <translation>Converter todos em limites (cria cópias)</translation>
    </message>
    <message>
        <source>Convert all to obstacles (makes copies)</source>
        <translation>Converter todos em obstáculos (cria cópias)</translation>
    </message>
    <message>
        <source>No annotations yet. Add points, lines or areas with the Annotation tool over the map.</source>
        <translation>Ainda não há anotações. Adicione pontos, linhas ou áreas com a ferramenta de anotação no mapa.</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Sem nome</translation>
    </message>
    <message>
        <source>Duplicate on this layer</source>
        <translation>Duplicar nesta camada</translation>
    </message>
    <message>
        <source>Copy to different layer</source>
        <translation>Copiar para outra camada</translation>
    </message>
    <message>
        <source>Convert to boundary (makes copy)</source>
        <translation>Converter em limite (cria uma cópia)</translation>
    </message>
    <message>
        <source>Convert to obstacle (makes copy)</source>
        <translation>Converter em obstáculo (cria uma cópia)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Cor</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>Preenchido</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Anexos</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Ausente</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Remover</translation>
    </message>
    <message>
        <source>Add photo</source>
        <translation>Adicionar foto</translation>
    </message>
    <message>
        <source>Edit shape</source>
        <translation>Editar forma</translation>
    </message>
    <message>
        <source>Finish shape</source>
        <translation>Concluir forma</translation>
    </message>
    <message>
        <source>Copy as single parts</source>
        <translation>Copiar como partes separadas</translation>
    </message>
    <message>
        <source>Undo shape changes</source>
        <translation>Desfazer alterações da forma</translation>
    </message>
    <message>
        <source>Drag the corners on the map to change the shape.</source>
        <translation>Arraste os vértices no mapa para alterar a forma.</translation>
    </message>
</context>
<context>
    <name>LayerBoundarySelection</name>
    <message>
        <source>Choose the layer you want to use as a base layer for your operation</source>
        <translation>Escolha a camada que deseja usar como camada base da sua operação</translation>
    </message>
    <message>
        <source>No index layer yet</source>
        <translation>Ainda não há camada de índice</translation>
    </message>
    <message>
        <source>To pre-fill your operation with a zonation you need an index layer.</source>
        <translation>Para preencher previamente sua operação com um zoneamento, você precisa de uma camada de índice.</translation>
    </message>
    <message>
        <source>Base layer</source>
        <translation>Camada base</translation>
    </message>
</context>
<context>
    <name>LayerColorMapSettings</name>
    <message>
        <source>Colour map</source>
        <translation>Mapa de cores</translation>
    </message>
    <message>
        <source>Value range</source>
        <translation>Faixa de valores</translation>
    </message>
    <message>
        <source>Equalize histogram</source>
        <translation>Equalizar histograma</translation>
    </message>
    <message>
        <source>Colour values outside the range</source>
        <translation>Colorir valores fora da faixa</translation>
    </message>
    <message>
        <source>Reset colours</source>
        <translation>Redefinir cores</translation>
    </message>
</context>
<context>
    <name>LayerDisplaySettings</name>
    <message>
        <source>Show on map</source>
        <translation>Mostrar no mapa</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Opacidade</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Band composite</source>
        <translation>Composição de bandas</translation>
    </message>
    <message>
        <source>Red shows %1, green %2, blue %3.</source>
        <translation>O vermelho mostra %1, o verde %2 e o azul %3.</translation>
    </message>
</context>
<context>
    <name>LayerInformation</name>
    <message>
        <source>Kind</source>
        <translation>Tipo</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Fórmula</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Bandas</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Tipo de dados</translation>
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
        <translation>Tamanho do arquivo</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Arquivo</translation>
    </message>
    <message>
        <source>Processing options</source>
        <translation>Opções de processamento</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Processamento</translation>
    </message>
    <message>
        <source>Satellite imagery usage terms</source>
        <translation>Termos de uso das imagens de satélite</translation>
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
        <translation>Limites</translation>
    </message>
    <message>
        <source>Targeted operation</source>
        <translation>Operação direcionada</translation>
    </message>
    <message>
        <source>Satellite image</source>
        <translation>Imagem de satélite</translation>
    </message>
    <message>
        <source>Layer from basemap</source>
        <translation>Camada do mapa base</translation>
    </message>
    <message>
        <source>Orthomosaic</source>
        <translation>Ortomosaico</translation>
    </message>
    <message>
        <source>Vegetation index %1</source>
        <translation>Índice de vegetação %1</translation>
    </message>
    <message>
        <source>Vegetation index</source>
        <translation>Índice de vegetação</translation>
    </message>
    <message>
        <source>Surface model (heights)</source>
        <translation>Modelo de superfície (alturas)</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Sem imagem</translation>
    </message>
</context>
<context>
    <name>LayerPdfPages</name>
    <message>
        <source>Acquisition times are those of the photos used in each map.</source>
        <translation>Os horários de aquisição são os das fotos usadas em cada mapa.</translation>
    </message>
    <message>
        <source>Information not available</source>
        <translation>Informação indisponível</translation>
    </message>
    <message>
        <source>%1, photos used in the map</source>
        <translation>%1, fotos usadas no mapa</translation>
    </message>
</context>
<context>
    <name>LayerSettings</name>
    <message>
        <source>Colours</source>
        <translation>Cores</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Anotações</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Info</translation>
    </message>
    <message>
        <source>Layer settings</source>
        <translation>Configurações da camada</translation>
    </message>
    <message>
        <source>This layer is being processed.</source>
        <translation>Esta camada está sendo processada.</translation>
    </message>
    <message>
        <source>Targeted operation</source>
        <translation>Operação direcionada</translation>
    </message>
    <message>
        <source>Base layer</source>
        <translation>Camada base</translation>
    </message>
</context>
<context>
    <name>LayerTypeSelectionDialog</name>
    <message>
        <source>Layer type selection</source>
        <translation>Seleção do tipo de camada</translation>
    </message>
    <message>
        <source>Select which layer type you want to import:</source>
        <translation>Selecione o tipo de camada que deseja importar:</translation>
    </message>
    <message>
        <source>Vegetation index</source>
        <translation>Índice de vegetação</translation>
    </message>
    <message>
        <source>(e.g NDVI)</source>
        <translation>(ex.: NDVI)</translation>
    </message>
    <message>
        <source>DSM</source>
        <translation>MDS</translation>
    </message>
    <message>
        <source>Digital Surface Model</source>
        <translation>Modelo digital de superfície</translation>
    </message>
    <message>
        <source>(elevation data)</source>
        <translation>(dados de elevação)</translation>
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
        <translation>Camadas</translation>
    </message>
    <message>
        <source>Show boundaries</source>
        <translation>Mostrar limites</translation>
    </message>
    <message>
        <source>No layers yet. Use Import to add drone images or a GeoTIFF map.</source>
        <translation>Ainda não há camadas. Use Importar para adicionar imagens de drone ou um mapa GeoTIFF.</translation>
    </message>
    <message>
        <source>Processing…</source>
        <translation>Processando…</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>Magic</translation>
    </message>
    <message>
        <source>Magic selection tool</source>
        <translation>Ferramenta de seleção Magic</translation>
    </message>
    <message>
        <source>Plant</source>
        <translation>Plantas</translation>
    </message>
    <message>
        <source>Plant counting tool</source>
        <translation>Ferramenta de contagem de plantas</translation>
    </message>
    <message>
        <source>Show boundaries and obstacles</source>
        <translation>Mostrar limites e obstáculos</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Renomear</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Show on map</source>
        <translation>Mostrar no mapa</translation>
    </message>
</context>
<context>
    <name>LearnMoreLink</name>
    <message>
        <source>Learn more</source>
        <translation>Saiba mais</translation>
    </message>
</context>
<context>
    <name>LegalPage</name>
    <message>
        <source>Legal</source>
        <translation>Jurídico</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Termos de uso</translation>
    </message>
    <message>
        <source>Please read this software End-User License Agreement (the “EULA”) carefully before using the %1 software.</source>
        <translation>Leia atentamente este Contrato de Licença de Usuário Final (o &quot;EULA&quot;) antes de usar o software %1.</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Política de privacidade</translation>
    </message>
    <message>
        <source>This Privacy Policy supplements as an informational document to the End-User License Agreement (the “EULA”) governing the use of the %1 software solutions and products.</source>
        <translation>Esta Política de privacidade complementa, como documento informativo, o Contrato de Licença de Usuário Final (o &quot;EULA&quot;) que rege o uso das soluções de software e produtos %1.</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>Welcome</source>
        <translation>Boas-vindas</translation>
    </message>
    <message>
        <source>Language, unit and country/region settings</source>
        <translation>Configurações de idioma, unidade e país/região</translation>
    </message>
    <message>
        <source>Please select your preferred language, country/region and units of measurement or leave as default. You can change these later from the settings menu.</source>
        <extracomment>Description on the localization page</extracomment>
        <translation>Selecione seu idioma, país/região e unidades de medida preferidos ou mantenha o padrão. Você pode alterá-los depois no menu de configurações.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Idioma</translation>
    </message>
    <message>
        <source>Country/Region</source>
        <translation>País/região</translation>
    </message>
    <message>
        <source>(defines date, number and time format)</source>
        <translation>(define o formato de data, número e hora)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Unidade</translation>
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
        <translation>Sair</translation>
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
        <translation>Endereço de e-mail</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Digite um endereço de e-mail válido.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Senha</translation>
    </message>
    <message>
        <source>Forgot password</source>
        <translation>Esqueci a senha</translation>
    </message>
    <message>
        <source>Sign up here</source>
        <translation>Cadastre-se aqui</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Using multiple accounts?</source>
        <translation>Usa várias contas?</translation>
    </message>
    <message>
        <source>Please note projects can only be accessed by the account used to create them.</source>
        <translation>Observe que os projetos só podem ser acessados pela conta que os criou.</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Satellite imagery usage terms</source>
        <translation>Termos de uso das imagens de satélite</translation>
    </message>
    <message>
        <source>This project holds commercial satellite imagery. Its licence allows use for your own operations only; do not pass the exported imagery on to third parties.</source>
        <translation>Este projeto contém imagens de satélite comerciais. A licença delas permite o uso apenas em suas próprias operações; não repasse as imagens exportadas a terceiros.</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) exported to %1</source>
        <translation>
            <numerusform>%n projeto exportado para %1</numerusform>
            <numerusform>%n projetos exportados para %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Export log files</source>
        <translation>Exportar arquivos de log</translation>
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
        <translation>Mostrar minha posição</translation>
    </message>
</context>
<context>
    <name>MapMouseLocationIndicator</name>
    <message>
        <source>Pixel value</source>
        <translation>Valor do pixel</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Zona %1</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>Célula vazia</translation>
    </message>
    <message>
        <source>Not treated</source>
        <translation>Não tratado</translation>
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
        <translation>Digite uma URL de mapa base válida</translation>
    </message>
    <message>
        <source>&apos;%1&apos; not supported</source>
        <translation>&apos;%1&apos; não suportado</translation>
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
        <translation>Exibindo resolução de visualização (%1). A resolução total (%2) será criada quando você comprar os dados.</translation>
    </message>
    <message>
        <source>Minimum charged area is %1. Enable</source>
        <translation>A área mínima cobrada é %1. Ative</translation>
    </message>
    <message>
        <source>Buffer to %1</source>
        <translation>Margem de %1</translation>
    </message>
    <message>
        <source>to enlarge the downloaded area at no extra charge.</source>
        <translation>para ampliar a área baixada sem custo extra.</translation>
    </message>
</context>
<context>
    <name>MyJohnDeere</name>
    <message>
        <source>Login successful. Please go back to Tillora to continue. You can close this page.</source>
        <translation>Login realizado. Volte ao Tillora para continuar. Você pode fechar esta página.</translation>
    </message>
</context>
<context>
    <name>NewProjectCard</name>
    <message>
        <source>New project</source>
        <translation>Novo projeto</translation>
    </message>
</context>
<context>
    <name>NotificationBox</name>
    <message>
        <source>Learn more</source>
        <translation>Saiba mais</translation>
    </message>
</context>
<context>
    <name>NotificationService</name>
    <message>
        <source>Deletion failed</source>
        <translation>Falha ao excluir</translation>
    </message>
    <message>
        <source>Cannot remove project &apos;%1&apos;.</source>
        <translation>Não é possível remover o projeto &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Cannot remove: &apos;%1&apos;.</source>
        <translation>Não é possível remover: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Cannot remove the following project files: %1</source>
        <translation>Não é possível remover os seguintes arquivos do projeto: %1</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>Erro ao carregar arquivo</translation>
    </message>
    <message>
        <source>Cannot load the GeoTIFF file &apos;%1&apos;.</source>
        <translation>Não é possível carregar o arquivo GeoTIFF &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The map will now be discarded.</source>
        <translation>O mapa será descartado agora.</translation>
    </message>
    <message>
        <source>Do you want to save the log files (needed for further analysis by support)?</source>
        <translation>Deseja salvar os arquivos de log (necessários para análise do suporte)?</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation>Falha ao salvar</translation>
    </message>
    <message>
        <source>Could not save boundary &apos;%1&apos;.</source>
        <translation>Não foi possível salvar o limite &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Boundary error</source>
        <translation>Erro de limite</translation>
    </message>
    <message>
        <source>Failed to add a new boundary</source>
        <translation>Falha ao adicionar novo limite</translation>
    </message>
    <message>
        <source>Cannot load the file &apos;%1&apos;.</source>
        <translation>Não é possível carregar o arquivo &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to stitch images</source>
        <translation>Falha ao unir imagens</translation>
    </message>
    <message>
        <source>An error occurred while stitching the images.</source>
        <translation>Ocorreu um erro ao unir as imagens.</translation>
    </message>
    <message>
        <source>An error occurred while stitching the images. The map will now be discarded.</source>
        <translation>Ocorreu um erro ao unir as imagens. O mapa será descartado agora.</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Falha ao exportar</translation>
    </message>
    <message>
        <source>An error occurred while exporting.</source>
        <translation>Ocorreu um erro ao exportar.</translation>
    </message>
    <message>
        <source>Failed to trim layers</source>
        <translation>Falha ao recortar camadas</translation>
    </message>
    <message>
        <source>One or more layers could not be trimmed.</source>
        <translation>Não foi possível recortar uma ou mais camadas.</translation>
    </message>
    <message>
        <source>Index generation failed</source>
        <translation>Falha ao gerar índices</translation>
    </message>
    <message>
        <source>One or more indices could not be generated.</source>
        <translation>Não foi possível gerar um ou mais índices.</translation>
    </message>
    <message>
        <source>To access this project please download and install the latest version of %1.</source>
        <translation>Para acessar este projeto, baixe e instale a versão mais recente do %1.</translation>
    </message>
    <message>
        <source>Download now</source>
        <translation>Baixar agora</translation>
    </message>
    <message>
        <source>Failed to create folders</source>
        <translation>Falha ao criar pastas</translation>
    </message>
    <message>
        <source>Could not create required application folders.</source>
        <translation>Não foi possível criar as pastas necessárias do aplicativo.</translation>
    </message>
    <message>
        <source>Interacting with projects will not be possible.</source>
        <translation>Não será possível trabalhar com projetos.</translation>
    </message>
    <message>
        <source>Please make sure that you have write access to the storage folder or change the storage folder path from the settings menu</source>
        <translation>Verifique se você tem permissão de gravação na pasta de armazenamento ou altere o caminho da pasta de armazenamento no menu de configurações</translation>
    </message>
    <message>
        <source>Confirm to cancel download</source>
        <translation>Confirmar cancelamento do download</translation>
    </message>
    <message>
        <source>Stop downloading and leave the satellite data tool?</source>
        <translation>Interromper o download e sair da ferramenta de dados de satélite?</translation>
    </message>
    <message>
        <source>Grid preparation failed</source>
        <translation>Falha ao preparar a grade</translation>
    </message>
    <message>
        <source>Could not prepare the grid, please see log files for details.</source>
        <translation>Não foi possível preparar a grade; veja os arquivos de log para mais detalhes.</translation>
    </message>
    <message>
        <source>The annotations have an invalid format.</source>
        <translation>As anotações têm formato inválido.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not contain any supported geometry.</source>
        <translation>O arquivo &apos;%1&apos; não contém nenhuma geometria suportada.</translation>
    </message>
    <message>
        <source>Confirm to import project</source>
        <translation>Confirmar importação do projeto</translation>
    </message>
    <message>
        <source>Importing project &apos;%1&apos;.</source>
        <translation>Importando o projeto &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Satellite download limit reached</source>
        <translation>Limite de download de satélite atingido</translation>
    </message>
    <message>
        <source>You have reached your monthly satellite data download limit. Please contact support.</source>
        <translation>Você atingiu seu limite mensal de download de dados de satélite. Fale com o suporte.</translation>
    </message>
    <message>
        <source>Could not save obstacle &apos;%1&apos;.</source>
        <translation>Não foi possível salvar o obstáculo &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Obstacle error</source>
        <translation>Erro de obstáculo</translation>
    </message>
    <message>
        <source>Failed to add a new obstacle</source>
        <translation>Falha ao adicionar novo obstáculo</translation>
    </message>
    <message>
        <source>Failed to log in</source>
        <translation>Falha ao entrar</translation>
    </message>
    <message>
        <source>Could not log in.</source>
        <translation>Não foi possível entrar.</translation>
    </message>
    <message>
        <source>There was a problem retrieving your organizations from the server.</source>
        <translation>Houve um problema ao obter suas organizações do servidor.</translation>
    </message>
    <message>
        <source>The boundaries have an invalid format.</source>
        <translation>Os limites têm formato inválido.</translation>
    </message>
    <message>
        <source>The obstacles have an invalid format.</source>
        <translation>Os obstáculos têm formato inválido.</translation>
    </message>
    <message>
        <source>Failed to find folder</source>
        <translation>Pasta não encontrada</translation>
    </message>
    <message>
        <source>Failed to find the storage folder. Please make sure that the &apos;Data Storage Folder&apos; specified in the settings menu is accessible.</source>
        <translation>A pasta de armazenamento não foi encontrada. Verifique se a &quot;Pasta de armazenamento de dados&quot; indicada no menu de configurações está acessível.</translation>
    </message>
    <message>
        <source>Root folder selected</source>
        <translation>Pasta raiz selecionada</translation>
    </message>
    <message>
        <source>Selecting the root folder of a drive as the data storage folder is not supported (selected folder was &apos;%1&apos;).</source>
        <translation>Usar a pasta raiz de uma unidade como pasta de armazenamento de dados não é suportado (pasta selecionada: &apos;%1&apos;).</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Falha na importação</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; could not be imported due to insufficient storage space on device.</source>
        <translation>Não foi possível importar o projeto &apos;%1&apos; por falta de espaço de armazenamento no dispositivo.</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; already exists and will not be imported, please use the existing project.</source>
        <translation>O projeto &apos;%1&apos; já existe e não será importado; use o projeto existente.</translation>
    </message>
    <message>
        <source>Migration failed</source>
        <translation>Falha na migração</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; already exists and will not be migrated, please use the existing project.</source>
        <translation>O projeto &apos;%1&apos; já existe e não será migrado; use o projeto existente.</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; had errors while trying to import its content. Please check that the project was not already imported with a different name.</source>
        <translation>Ocorreram erros ao importar o conteúdo do projeto &apos;%1&apos;. Verifique se o projeto já não foi importado com outro nome.</translation>
    </message>
    <message>
        <source>An error occurred while exporting the project.</source>
        <translation>Ocorreu um erro ao exportar o projeto.</translation>
    </message>
    <message>
        <source>Failed to rename project</source>
        <translation>Falha ao renomear o projeto</translation>
    </message>
    <message>
        <source>Failed to rename project &apos;%1&apos; to &apos;%2&apos;.</source>
        <translation>Falha ao renomear o projeto &apos;%1&apos; para &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Failed to save project description: %1</source>
        <translation>Falha ao salvar a descrição do projeto: %1</translation>
    </message>
    <message>
        <source>Failed to add attachment</source>
        <translation>Falha ao adicionar anexo</translation>
    </message>
    <message>
        <source>Annotation attachment &apos;%1&apos; could not be added.</source>
        <translation>Não foi possível adicionar o anexo &apos;%1&apos; da anotação.</translation>
    </message>
    <message>
        <source>Copy and create single points</source>
        <translation>Copiar e criar pontos separados</translation>
    </message>
    <message>
        <source>Attachments and description text will not be copied when creating single points. The original annotation will not be affected.</source>
        <translation>Anexos e descrição não são copiados ao criar pontos separados. A anotação original não será alterada.</translation>
    </message>
    <message>
        <source>Cannot load old data</source>
        <translation>Não é possível carregar dados antigos</translation>
    </message>
    <message>
        <source>This version of %1 cannot load data that was generated with versions older than version %2. Please uninstall this version and install %1 %3.</source>
        <translation>Esta versão do %1 não carrega dados gerados com versões anteriores à %2. Desinstale esta versão e instale o %1 %3.</translation>
    </message>
    <message>
        <source>Click here to download</source>
        <translation>Clique aqui para baixar</translation>
    </message>
    <message>
        <source>Copy and create single polygons</source>
        <translation>Copiar e criar polígonos separados</translation>
    </message>
    <message>
        <source>Attachments and description text will not be copied when creating single polygons. The original annotation will not be affected.</source>
        <translation>Anexos e descrição não são copiados ao criar polígonos separados. A anotação original não será alterada.</translation>
    </message>
    <message>
        <source>Exceeded recommended image size</source>
        <translation>Tamanho de imagem recomendado excedido</translation>
    </message>
    <message>
        <source>A square image with file size not larger than 1MB is recommended.</source>
        <translation>Recomenda-se uma imagem quadrada com no máximo 1 MB.</translation>
    </message>
    <message>
        <source>Failed to save custom PDF logo file, please try again.</source>
        <translation>Falha ao salvar o arquivo de logotipo do PDF personalizado; tente novamente.</translation>
    </message>
    <message>
        <source>Failed to save custom PDF data, please try again.</source>
        <translation>Falha ao salvar os dados do PDF personalizado; tente novamente.</translation>
    </message>
    <message>
        <source>Please try again in a moment</source>
        <translation>Tente novamente em instantes</translation>
    </message>
    <message>
        <source>We are sorry, but the satellite servers are currently overloaded. Please wait at least 2 minutes and try again.</source>
        <translation>Desculpe, os servidores de satélite estão sobrecarregados no momento. Aguarde pelo menos 2 minutos e tente novamente.</translation>
    </message>
    <message>
        <source>Log file error</source>
        <translation>Erro nos arquivos de log</translation>
    </message>
    <message numerus="yes">
        <source>Failed to gather %n log file(s).</source>
        <translation>
            <numerusform>Falha ao reunir %n arquivo de log.</numerusform>
            <numerusform>Falha ao reunir %n arquivos de log.</numerusform>
        </translation>
    </message>
    <message>
        <source>Confirm to discard changes</source>
        <translation>Confirmar descarte das alterações</translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this obstacle?</source>
        <translation>Tem certeza de que deseja descartar as alterações deste obstáculo?</translation>
    </message>
    <message>
        <source>Unable to detect sufficient disk space</source>
        <translation>Não é possível verificar se há espaço em disco suficiente</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove farm &apos;%1&apos;.</source>
        <translation>
            <numerusform>%n projeto não conseguiu remover a fazenda &apos;%1&apos;.</numerusform>
            <numerusform>%n projetos não conseguiram remover a fazenda &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to load project</source>
        <translation>Falha ao carregar o projeto</translation>
    </message>
    <message>
        <source>An error occurred while creating the map &apos;%1&apos;, it will now be discarded.</source>
        <translation>Ocorreu um erro ao criar o mapa &apos;%1&apos;; ele será descartado agora.</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove client &apos;%1&apos;.</source>
        <translation>
            <numerusform>%n projeto não conseguiu remover o cliente &apos;%1&apos;.</numerusform>
            <numerusform>%n projetos não conseguiram remover o cliente &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove organization &apos;%1&apos;.</source>
        <translation>
            <numerusform>%n projeto não conseguiu remover a organização &apos;%1&apos;.</numerusform>
            <numerusform>%n projetos não conseguiram remover a organização &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove crop type &apos;%1&apos;.</source>
        <translation>
            <numerusform>%n projeto não conseguiu remover o tipo de cultura &apos;%1&apos;.</numerusform>
            <numerusform>%n projetos não conseguiram remover o tipo de cultura &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove crop variety &apos;%1&apos;.</source>
        <translation>
            <numerusform>%n projeto não conseguiu remover a cultivar &apos;%1&apos;.</numerusform>
            <numerusform>%n projetos não conseguiram remover a cultivar &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to set project group</source>
        <translation>Falha ao definir o grupo do projeto</translation>
    </message>
    <message>
        <source>Failed to set the farm to &apos;%1&apos;.</source>
        <translation>Falha ao definir a fazenda como &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to set the client to &apos;%1&apos;.</source>
        <translation>Falha ao definir o cliente como &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to set the organization to &apos;%1&apos;.</source>
        <translation>Falha ao definir a organização como &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to set the crop type to &apos;%1&apos;.</source>
        <translation>Falha ao definir o tipo de cultura como &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to set the crop variety to &apos;%1&apos;.</source>
        <translation>Falha ao definir a cultivar como &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Satellite data import failed</source>
        <translation>Falha na importação dos dados de satélite</translation>
    </message>
    <message>
        <source>Import of satellite data failed due to problems on the side of the satellite data provider.</source>
        <translation>A importação dos dados de satélite falhou por problemas no fornecedor dos dados de satélite.</translation>
    </message>
    <message>
        <source>Layer creation failed</source>
        <translation>Falha ao criar camadas</translation>
    </message>
    <message>
        <source>The creation of layers from the days you selected failed.</source>
        <translation>A criação de camadas a partir dos dias selecionados falhou.</translation>
    </message>
    <message>
        <source>Back to selection</source>
        <translation>Voltar à seleção</translation>
    </message>
    <message>
        <source>Projects were migrated, but one or more project groups failed to be migrated. Please check the groups as you may need to set them again manually</source>
        <translation>Os projetos foram migrados, mas um ou mais grupos de projetos não. Verifique os grupos, pois pode ser preciso defini-los novamente à mão</translation>
    </message>
    <message>
        <source>Failed to import images with GPS information as annotations.</source>
        <translation>Falha ao importar imagens com informações de GPS como anotações.</translation>
    </message>
    <message>
        <source>Partial import</source>
        <translation>Importação parcial</translation>
    </message>
    <message>
        <source>Failed to import one or more images with GPS information as annotations.</source>
        <translation>Falha ao importar uma ou mais imagens com informações de GPS como anotações.</translation>
    </message>
    <message>
        <source>Convert area annotations to obstacles</source>
        <translation>Converter anotações de área em obstáculos</translation>
    </message>
    <message>
        <source>This will copy all area annotations and convert them to obstacles on the boundaries layer. Line and point annotations will not be copied. Please note that any holes will not be copied as obstacles do not support them.</source>
        <translation>Todas as anotações de área serão copiadas e convertidas em obstáculos na camada de limites. Anotações de linha e de ponto não serão copiadas. Observe que os furos não serão copiados, pois os obstáculos não os suportam.</translation>
    </message>
    <message>
        <source>Low storage space detected</source>
        <translation>Pouco espaço de armazenamento</translation>
    </message>
    <message>
        <source>Low storage space detected for creating the temporary files. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Pouco espaço de armazenamento para criar os arquivos temporários. Parece que restam apenas %1 livres. Continuar mesmo assim?</translation>
    </message>
    <message>
        <source>Failed to generate preview</source>
        <translation>Falha ao gerar a visualização</translation>
    </message>
    <message>
        <source>An error occurred while generating the index preview.</source>
        <translation>Ocorreu um erro ao gerar a visualização do índice.</translation>
    </message>
    <message>
        <source>An error occurred while saving the custom index.</source>
        <translation>Ocorreu um erro ao salvar o índice personalizado.</translation>
    </message>
    <message>
        <source>Could not save layer &apos;%1&apos;.</source>
        <translation>Não foi possível salvar a camada &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Could not save project &apos;%1&apos;.</source>
        <translation>Não foi possível salvar o projeto &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Broken installation detected</source>
        <translation>Instalação danificada detectada</translation>
    </message>
    <message>
        <source>This installation of %1 is broken. Please close the app and re-install it. Please choose the &apos;repair&apos; option in the installer.</source>
        <translation>Esta instalação do %1 está danificada. Feche o aplicativo e reinstale-o. Escolha a opção &quot;Reparar&quot; no instalador.</translation>
    </message>
    <message>
        <source>Invalid area</source>
        <translation>Área inválida</translation>
    </message>
    <message>
        <source>This is not a valid area. Please modify it such that no lines cross each other.</source>
        <translation>Esta não é uma área válida. Modifique-a de modo que nenhuma linha cruze outra.</translation>
    </message>
    <message>
        <source>Application already running</source>
        <translation>Aplicativo já em execução</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already open, please close the current session to open a new session.</source>
        <translation>&apos;%1&apos; já está aberto; feche a sessão atual para abrir uma nova.</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>Falha no envio</translation>
    </message>
    <message>
        <source>An error occurred while uploading to KWARELcloud. Please try again. If the problem persists, please contact support.</source>
        <translation>Ocorreu um erro ao enviar para o KWARELcloud. Tente novamente. Se o problema continuar, fale com o suporte.</translation>
    </message>
    <message>
        <source>Project quota allowance exceeded</source>
        <translation>Cota de projetos excedida</translation>
    </message>
    <message>
        <source>The maximum number of projects uploaded to KWARELcloud has been reached. Please contact support.</source>
        <translation>O número máximo de projetos enviados ao KWARELcloud foi atingido. Fale com o suporte.</translation>
    </message>
    <message>
        <source>Cancelation not possible</source>
        <translation>Não é possível cancelar</translation>
    </message>
    <message>
        <source>The uploaded layers have already begun processing on KWARELcloud. Please manage your project directly on KWARELcloud.</source>
        <translation>As camadas enviadas já estão sendo processadas no KWARELcloud. Gerencie seu projeto diretamente no KWARELcloud.</translation>
    </message>
    <message>
        <source>Failed to export all items</source>
        <translation>Falha ao exportar todos os itens</translation>
    </message>
    <message>
        <source>One or more items might be missing.</source>
        <translation>Um ou mais itens podem estar faltando.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; contains geometry which is not supported and will not be displayed.</source>
        <translation>O arquivo &apos;%1&apos; contém geometria não suportada que não será exibida.</translation>
    </message>
    <message>
        <source>Cannot load project because it is not a %1 project.</source>
        <translation>Não é possível carregar o projeto porque ele não é um projeto do %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n layer(s) or boundary(s) could not be loaded.</source>
        <translation>
            <numerusform>Não foi possível carregar %n camada ou limite.</numerusform>
            <numerusform>Não foi possível carregar %n camadas ou limites.</numerusform>
        </translation>
    </message>
    <message>
        <source>There was a problem retrieving your account information from the server.</source>
        <translation>Houve um problema ao obter as informações da sua conta no servidor.</translation>
    </message>
    <message>
        <source>Please verify your email to confirm your account.</source>
        <translation>Verifique seu e-mail para confirmar sua conta.</translation>
    </message>
    <message>
        <source>Resend Email</source>
        <translation>Reenviar e-mail</translation>
    </message>
    <message>
        <source>Failed to send verification email</source>
        <translation>Falha ao enviar o e-mail de verificação</translation>
    </message>
    <message>
        <source>Could not send verification email. Please check your email and network connection.</source>
        <translation>Não foi possível enviar o e-mail de verificação. Verifique seu e-mail e sua conexão de rede.</translation>
    </message>
    <message>
        <source>There was a network issue.</source>
        <translation>Houve um problema de rede.</translation>
    </message>
    <message>
        <source>Unable to establish a secure connection.</source>
        <translation>Não foi possível estabelecer uma conexão segura.</translation>
    </message>
    <message>
        <source>Failed to authenticate</source>
        <translation>Falha na autenticação</translation>
    </message>
    <message>
        <source>Could not authenticate.</source>
        <translation>Não foi possível autenticar.</translation>
    </message>
    <message>
        <source>Invalid e-mail and password combination.</source>
        <translation>Combinação de e-mail e senha inválida.</translation>
    </message>
    <message>
        <source>Failed to log out</source>
        <translation>Falha ao sair</translation>
    </message>
    <message>
        <source>Log out failed. Check your network connection.</source>
        <translation>Não foi possível sair. Verifique sua conexão de rede.</translation>
    </message>
    <message>
        <source>One or more annotations could not be loaded.</source>
        <translation>Não foi possível carregar uma ou mais anotações.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the upload?</source>
        <translation>Tem certeza de que deseja cancelar o envio?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel uploading and discard any uploaded data?</source>
        <translation>Tem certeza de que deseja cancelar o envio e descartar os dados já enviados?</translation>
    </message>
    <message>
        <source>Yes, cancel upload</source>
        <translation>Sim, cancelar envio</translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this boundary?</source>
        <translation>Tem certeza de que deseja descartar as alterações deste limite?</translation>
    </message>
    <message>
        <source>Convert area annotations to boundaries</source>
        <translation>Converter anotações de área em limites</translation>
    </message>
    <message>
        <source>This will copy all area annotations and convert them to boundaries on the boundaries layer. Line and point annotations will not be copied.</source>
        <translation>Todas as anotações de área serão copiadas e convertidas em limites na camada de limites. Anotações de linha e de ponto não serão copiadas.</translation>
    </message>
    <message>
        <source>Some boundaries are hidden</source>
        <translation>Alguns limites estão ocultos</translation>
    </message>
    <message>
        <source>Some boundaries are either too small or too large for satellite data download. They were removed from the list of available boundaries.</source>
        <translation>Alguns limites são pequenos ou grandes demais para o download de dados de satélite. Eles foram removidos da lista de limites disponíveis.</translation>
    </message>
    <message>
        <source>Importing the GeoTIFF needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation>Importar o GeoTIFF requer %1 de espaço de armazenamento. Parece que restam apenas %2 livres. Continuar mesmo assim?</translation>
    </message>
    <message>
        <source>Exporting the project needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation>Exportar o projeto requer %1 de espaço de armazenamento. Parece que restam apenas %2 livres. Continuar mesmo assim?</translation>
    </message>
    <message>
        <source>Low storage space detected for exporting layers. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Pouco espaço de armazenamento para exportar camadas. Parece que restam apenas %1 livres. Continuar mesmo assim?</translation>
    </message>
    <message>
        <source>Low storage space detected for trimming. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Pouco espaço de armazenamento para recortar. Parece que restam apenas %1 livres. Continuar mesmo assim?</translation>
    </message>
    <message>
        <source>Low storage space detected for generating indices. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Pouco espaço de armazenamento para gerar índices. Parece que restam apenas %1 livres. Continuar mesmo assim?</translation>
    </message>
    <message>
        <source>Low storage space detected for saving custom index. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Pouco espaço de armazenamento para salvar o índice personalizado. Parece que restam apenas %1 livres. Continuar mesmo assim?</translation>
    </message>
    <message>
        <source>Confirm to duplicate all annotations on this layer</source>
        <translation>Confirmar duplicação de todas as anotações desta camada</translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all annotations and their attachments on this layer?</source>
        <translation>Tem certeza de que deseja duplicar todas as anotações e seus anexos nesta camada?</translation>
    </message>
    <message>
        <source>Yes, duplicate all</source>
        <translation>Sim, duplicar todas</translation>
    </message>
    <message>
        <source>Low storage space detected for image processing. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Pouco espaço de armazenamento para processar imagens. Parece que restam apenas %1 livres. Continuar mesmo assim?</translation>
    </message>
    <message>
        <source>Low storage space detected for overviews generation. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Pouco espaço de armazenamento para gerar visões gerais. Parece que restam apenas %1 livres. Continuar mesmo assim?</translation>
    </message>
    <message>
        <source>Camera not officially supported</source>
        <translation>Câmera sem suporte oficial</translation>
    </message>
    <message>
        <source>This camera is not officially supported, please double check the results carefully. Large location errors are possible.</source>
        <translation>Esta câmera não tem suporte oficial; confira os resultados com cuidado. Grandes erros de posição são possíveis.</translation>
    </message>
    <message>
        <source>Failed to generate overviews</source>
        <translation>Falha ao gerar visões gerais</translation>
    </message>
    <message>
        <source>Overviews could not be generated.</source>
        <translation>Não foi possível gerar as visões gerais.</translation>
    </message>
    <message>
        <source>Without the overviews you will not be able to see any image on the map.</source>
        <translation>Sem as visões gerais, você não verá nenhuma imagem no mapa.</translation>
    </message>
    <message>
        <source>Did you run out of disk space?</source>
        <translation>O espaço em disco acabou?</translation>
    </message>
    <message>
        <source>Hole removed</source>
        <translation>Furo removido</translation>
    </message>
    <message>
        <source>The selected boundary contains at least one hole which was removed for satellite data download. Please use the trim function on the resulting layers if you want to remove the hole area from the downloaded data.</source>
        <translation>O limite selecionado contém pelo menos um furo, que foi removido para o download de dados de satélite. Use a função de recorte nas camadas resultantes se quiser remover a área do furo dos dados baixados.</translation>
    </message>
    <message>
        <source>Generating the overviews was cancelled.</source>
        <translation>A geração das visões gerais foi cancelada.</translation>
    </message>
    <message>
        <source>MultiLineStrings are not supported yet. Only the first LineString in every MultiLineString was imported.</source>
        <translation>MultiLineStrings ainda não são suportados. Apenas o primeiro LineString de cada MultiLineString foi importado.</translation>
    </message>
    <message>
        <source>Missing data</source>
        <translation>Dados ausentes</translation>
    </message>
    <message>
        <source>The selected item has missing data.</source>
        <translation>Faltam dados no item selecionado.</translation>
    </message>
    <message>
        <source>Please select the correct data storage folder (Settings &gt; Data storage folder).</source>
        <translation>Selecione a pasta de armazenamento de dados correta (Configurações &gt; Pasta de armazenamento de dados).</translation>
    </message>
    <message>
        <source>Unsupported attachment type</source>
        <translation>Tipo de anexo não suportado</translation>
    </message>
    <message>
        <source>The file type &apos;*.%1&apos; of the selected attachment is unsupported.</source>
        <translation>O tipo de arquivo &apos;*.%1&apos; do anexo selecionado não é suportado.</translation>
    </message>
    <message>
        <source>Please choose a weather condition</source>
        <translation>Escolha uma condição do tempo</translation>
    </message>
    <message>
        <source>For more accurate radiometric correction, the weather condition during the flight should be specified.</source>
        <translation>Para uma correção radiométrica mais precisa, a condição do tempo durante o voo deve ser informada.</translation>
    </message>
    <message>
        <source>If weather conditions are unknown, leave unselected.</source>
        <translation>Se as condições do tempo forem desconhecidas, deixe sem seleção.</translation>
    </message>
    <message>
        <source>Apply without</source>
        <translation>Aplicar sem</translation>
    </message>
    <message>
        <source>At least one hole was removed from at least one obstacle.</source>
        <translation>Pelo menos um furo foi removido de pelo menos um obstáculo.</translation>
    </message>
    <message>
        <source>Graphics configuration not supported</source>
        <translation>Configuração gráfica não suportada</translation>
    </message>
    <message>
        <source>Old graphics card driver detected (Graphics card: %1, Renderer: %2, Driver version: %3). Please close %4 to download and update your graphics card driver. Otherwise you may encounter problems.</source>
        <translation>Driver de placa de vídeo antigo detectado (placa de vídeo: %1, renderizador: %2, versão do driver: %3). Feche o %4 para baixar e atualizar o driver da placa de vídeo. Caso contrário, podem ocorrer problemas.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Prosseguir</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Fechar aplicativo</translation>
    </message>
    <message>
        <source>Confirm to discard project</source>
        <translation>Confirmar descarte do projeto</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved project?</source>
        <translation>Tem certeza de que deseja descartar este projeto não salvo?</translation>
    </message>
    <message>
        <source>Confirm to discard boundary</source>
        <translation>Confirmar descarte do limite</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved boundary?</source>
        <translation>Tem certeza de que deseja descartar este limite não salvo?</translation>
    </message>
    <message>
        <source>Confirm to delete project</source>
        <translation>Confirmar exclusão do projeto</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Tem certeza de que deseja excluir &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Cannot upload layers with different coordinate reference systems (CRS) to KWARELcloud. Please select a different layer.</source>
        <translation>Não é possível enviar ao KWARELcloud camadas com sistemas de referência de coordenadas (SRC) diferentes. Selecione outra camada.</translation>
    </message>
    <message>
        <source>Confirm to discard obstacle</source>
        <translation>Confirmar descarte do obstáculo</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved obstacle?</source>
        <translation>Tem certeza de que deseja descartar este obstáculo não salvo?</translation>
    </message>
    <message>
        <source>Confirm to cancel processing</source>
        <translation>Confirmar cancelamento do processamento</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel processing?</source>
        <translation>Tem certeza de que deseja cancelar o processamento?</translation>
    </message>
    <message>
        <source>Confirm to delete layer</source>
        <translation>Confirmar exclusão da camada</translation>
    </message>
    <message>
        <source>Deleting layers cannot be undone.</source>
        <translation>A exclusão de camadas não pode ser desfeita.</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed?</source>
        <translation>Tem certeza de que deseja prosseguir?</translation>
    </message>
    <message>
        <source>Confirm to delete</source>
        <translation>Confirmar exclusão</translation>
    </message>
    <message>
        <source>This action is permanent and cannot be undone.</source>
        <translation>Esta ação é permanente e não pode ser desfeita.</translation>
    </message>
    <message>
        <source>This will create a copy of the data inside the data folder of %2. Click &apos;Continue&apos; to proceed or if you would like to move the data click &apos;Move&apos;.</source>
        <translation>Será criada uma cópia dos dados na pasta de dados do %2. Clique em &quot;Continuar&quot; para prosseguir ou em &quot;Mover&quot; se preferir mover os dados.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Mover</translation>
    </message>
    <message>
        <source>Failed to upload</source>
        <translation>Falha no envio</translation>
    </message>
    <message>
        <source>Failed to upload map layer &apos;%1&apos;.</source>
        <translation>Falha ao enviar a camada de mapa &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Confirm to export project</source>
        <translation>Confirmar exportação do projeto</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; contains one or more layer files which are unavailable. These layers will not be included in the export. Continue anyway?</source>
        <translation>O projeto &apos;%1&apos; contém um ou mais arquivos de camada indisponíveis. Essas camadas não serão exportadas. Continuar mesmo assim?</translation>
    </message>
    <message>
        <source>Confirm to delete index</source>
        <translation>Confirmar exclusão do índice</translation>
    </message>
    <message>
        <source>Confirm to delete crop variety</source>
        <translation>Confirmar exclusão da cultivar</translation>
    </message>
    <message>
        <source>This will ungroup any projects that have &apos;%1&apos; selected.</source>
        <translation>Isso vai desagrupar todos os projetos que tenham &apos;%1&apos; selecionado.</translation>
    </message>
    <message>
        <source>Confirm to delete crop type</source>
        <translation>Confirmar exclusão do tipo de cultura</translation>
    </message>
    <message>
        <source>Confirm to delete farm</source>
        <translation>Confirmar exclusão da fazenda</translation>
    </message>
    <message>
        <source>Confirm to delete client</source>
        <translation>Confirmar exclusão do cliente</translation>
    </message>
    <message>
        <source>Confirm to delete organization</source>
        <translation>Confirmar exclusão da organização</translation>
    </message>
    <message>
        <source>Could not find image files in the selected folder. No images were added.</source>
        <translation>Nenhum arquivo de imagem encontrado na pasta selecionada. Nenhuma imagem foi adicionada.</translation>
    </message>
    <message>
        <source>Failed to upload prescription map &apos;%1&apos;.</source>
        <translation>Falha ao enviar o mapa de prescrição &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Confirm to delete attachment</source>
        <translation>Confirmar exclusão do anexo</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this attachment?</source>
        <translation>Tem certeza de que deseja excluir este anexo?</translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this annotation?</source>
        <translation>Tem certeza de que deseja descartar as alterações desta anotação?</translation>
    </message>
    <message>
        <source>Revert change of area?</source>
        <translation>Reverter alteração da área?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to this area?</source>
        <translation>Tem certeza de que deseja reverter as alterações feitas nesta área?</translation>
    </message>
    <message>
        <source>Revert change of line?</source>
        <translation>Reverter alteração da linha?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to this line?</source>
        <translation>Tem certeza de que deseja reverter as alterações feitas nesta linha?</translation>
    </message>
    <message>
        <source>Revert point position?</source>
        <translation>Reverter posição do ponto?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert to the previous position of this point?</source>
        <translation>Tem certeza de que deseja voltar à posição anterior deste ponto?</translation>
    </message>
    <message>
        <source>Confirm to discard annotation</source>
        <translation>Confirmar descarte da anotação</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved annotation?</source>
        <translation>Tem certeza de que deseja descartar esta anotação não salva?</translation>
    </message>
    <message>
        <source>Zonation layers have been migrated</source>
        <translation>As camadas de zoneamento foram migradas</translation>
    </message>
    <message>
        <source>Your existing zonation layers have been converted to the new targeted operations system. The layers are now called &quot;operations&quot;. Operation layers are grid-based, support free editing of the rate distribution and can be exported to a growing number of tractors, sprayers and spray drones. For zonation layers that had annotations, orthomosaic layers have been created to store those annotations. The rate units were assumed to be &apos;%1&apos;. You can change the unit on the operation layers.</source>
        <translation>Suas camadas de zoneamento foram convertidas para o novo sistema de operações direcionadas. As camadas agora se chamam &quot;operações&quot;. As camadas de operação são baseadas em grade, permitem editar livremente a distribuição de doses e podem ser exportadas para um número crescente de tratores, pulverizadores e drones de pulverização. Para as camadas de zoneamento com anotações, foram criadas camadas de ortomosaico que guardam essas anotações. A unidade de dose adotada foi &apos;%1&apos;. Você pode alterar a unidade nas camadas de operação.</translation>
    </message>
    <message>
        <source>Projects and account notification</source>
        <translation>Aviso sobre projetos e conta</translation>
    </message>
    <message>
        <source>Projects created with this account will only be accessible with these credentials. If you log in with another account, you will not see these projects.</source>
        <translation>Os projetos criados com esta conta só poderão ser acessados com estas credenciais. Se você entrar com outra conta, não verá estes projetos.</translation>
    </message>
    <message>
        <source>Trimming not possible</source>
        <translation>Não é possível recortar</translation>
    </message>
    <message>
        <source>This boundary does not intersect with any layer.</source>
        <translation>Este limite não cruza nenhuma camada.</translation>
    </message>
    <message>
        <source>Confirm to delete all annotations on this layer</source>
        <translation>Confirmar exclusão de todas as anotações desta camada</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all annotations and their attachments from this layer?</source>
        <translation>Tem certeza de que deseja excluir todas as anotações e seus anexos desta camada?</translation>
    </message>
    <message>
        <source>Yes, delete all</source>
        <translation>Sim, excluir todas</translation>
    </message>
    <message>
        <source>Overviews could not be generated due to low storage space.</source>
        <translation>Não foi possível gerar as visões gerais por falta de espaço de armazenamento.</translation>
    </message>
    <message>
        <source>Imported file is not supported. Please import an orthomosaic.</source>
        <translation>O arquivo importado não é suportado. Importe um ortomosaico.</translation>
    </message>
    <message>
        <source>Confirm to overwrite files</source>
        <translation>Confirmar substituição de arquivos</translation>
    </message>
    <message>
        <source>Some files already exist. Are you sure you want to overwrite them?</source>
        <translation>Alguns arquivos já existem. Tem certeza de que deseja substituí-los?</translation>
    </message>
    <message>
        <source>An error occurred while exporting. %1</source>
        <translation>Ocorreu um erro ao exportar. %1</translation>
    </message>
    <message>
        <source>Confirm to remove image files</source>
        <translation>Confirmar remoção dos arquivos de imagem</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to remove %n image file(s)?</source>
        <translation>
            <numerusform>Tem certeza de que deseja remover %n arquivo de imagem?</numerusform>
            <numerusform>Tem certeza de que deseja remover %n arquivos de imagem?</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not find additional &apos;%1&apos; image files in the selected folder. No images were added.</source>
        <translation>Nenhum outro arquivo de imagem &apos;%1&apos; encontrado na pasta selecionada. Nenhuma imagem foi adicionada.</translation>
    </message>
    <message>
        <source>Radiometric correction type</source>
        <translation>Tipo de correção radiométrica</translation>
    </message>
    <message>
        <source>Data inconsistency detected. Radiometric correction has been disabled as radiometrically corrected results will be inconsistent. Continued processing is not advised.</source>
        <translation>Inconsistência de dados detectada. A correção radiométrica foi desativada porque os resultados corrigidos seriam inconsistentes. Não é recomendado continuar o processamento.</translation>
    </message>
    <message>
        <source>Data migration has failed.</source>
        <translation>A migração de dados falhou.</translation>
    </message>
    <message>
        <source>The migration of your data has failed.</source>
        <translation>A migração dos seus dados falhou.</translation>
    </message>
    <message>
        <source>Contact support for help</source>
        <translation>Pedir ajuda ao suporte</translation>
    </message>
    <message>
        <source>Confirm to delete all boundaries</source>
        <translation>Confirmar exclusão de todos os limites</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all boundaries?</source>
        <translation>Tem certeza de que deseja excluir todos os limites?</translation>
    </message>
    <message>
        <source>Confirm to delete all obstacles</source>
        <translation>Confirmar exclusão de todos os obstáculos</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all obstacles?</source>
        <translation>Tem certeza de que deseja excluir todos os obstáculos?</translation>
    </message>
    <message>
        <source>Confirm to duplicate all boundaries</source>
        <translation>Confirmar duplicação de todos os limites</translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all boundaries?</source>
        <translation>Tem certeza de que deseja duplicar todos os limites?</translation>
    </message>
    <message>
        <source>Confirm to duplicate all obstacles</source>
        <translation>Confirmar duplicação de todos os obstáculos</translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all obstacles?</source>
        <translation>Tem certeza de que deseja duplicar todos os obstáculos?</translation>
    </message>
    <message>
        <source>Revert change of count annotation?</source>
        <translation>Reverter alteração da anotação de contagem?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to the points?</source>
        <translation>Tem certeza de que deseja reverter as alterações feitas nos pontos?</translation>
    </message>
    <message>
        <source>Failed to upload boundary &apos;%1&apos;.</source>
        <translation>Falha ao enviar o limite &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Falha na conexão</translation>
    </message>
    <message>
        <source>Failed to connect to John Deere operation center.</source>
        <translation>Falha ao conectar ao John Deere Operations Center.</translation>
    </message>
    <message>
        <source>Disconnected organization</source>
        <translation>Organização desconectada</translation>
    </message>
    <message>
        <source>At least one organization is not connected. Please connect all missing organizations on the John Deere Operations Center.</source>
        <translation>Pelo menos uma organização não está conectada. Conecte todas as organizações que faltam no John Deere Operations Center.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Conectar</translation>
    </message>
    <message>
        <source>Retry connection</source>
        <translation>Tentar conectar novamente</translation>
    </message>
    <message>
        <source>Once you have connected the missing organizations on the John Deere Operations Center click OK to retry connecting.</source>
        <translation>Depois de conectar as organizações que faltam no John Deere Operations Center, clique em OK para tentar conectar novamente.</translation>
    </message>
    <message>
        <source>Report generation failed</source>
        <translation>Falha ao gerar relatório</translation>
    </message>
    <message>
        <source>Error generating Vadud Oravurov report.</source>
        <translation>Erro ao gerar o relatório Vadud Oravurov.</translation>
    </message>
    <message>
        <source>Please upgrade firmware</source>
        <translation>Atualize o firmware</translation>
    </message>
    <message>
        <source>The firmware version of the camera that was used to capture this dataset will likely not be supported by future %1 versions. Please upgrade the firmware to the latest version.</source>
        <translation>A versão do firmware da câmera usada neste conjunto de dados provavelmente não será suportada por versões futuras do %1. Atualize o firmware para a versão mais recente.</translation>
    </message>
    <message>
        <source>Confirm to export projects</source>
        <translation>Confirmar exportação dos projetos</translation>
    </message>
    <message>
        <source>Some projects contain one or more layer files which are unavailable. These layers will not be included in the export. Continue anyway?</source>
        <translation>Alguns projetos contêm um ou mais arquivos de camada indisponíveis. Essas camadas não serão exportadas. Continuar mesmo assim?</translation>
    </message>
    <message>
        <source>Exporting all the projects needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation>Exportar todos os projetos requer %1 de espaço de armazenamento. Parece que restam apenas %2 livres. Continuar mesmo assim?</translation>
    </message>
    <message>
        <source>Project import failed</source>
        <translation>Falha na importação do projeto</translation>
    </message>
    <message>
        <source>The data storage folder may not have sufficient disk space. Projects may fail to import correctly.</source>
        <translation>A pasta de armazenamento de dados pode não ter espaço em disco suficiente. Os projetos podem não ser importados corretamente.</translation>
    </message>
    <message>
        <source>Too many polygons</source>
        <translation>Polígonos demais</translation>
    </message>
    <message>
        <source>The file contains too many polygons or sub-polygons for %1 to import it as vector data.</source>
        <translation>O arquivo contém polígonos ou subpolígonos demais para o %1 importá-lo como dados vetoriais.</translation>
    </message>
    <message>
        <source>Cancel the import</source>
        <translation>Cancelar a importação</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the import?</source>
        <translation>Tem certeza de que deseja cancelar a importação?</translation>
    </message>
    <message>
        <source>Yes, cancel import</source>
        <translation>Sim, cancelar importação</translation>
    </message>
    <message>
        <source>Cancel the export</source>
        <translation>Cancelar a exportação</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the export?</source>
        <translation>Tem certeza de que deseja cancelar a exportação?</translation>
    </message>
    <message>
        <source>Yes, cancel export</source>
        <translation>Sim, cancelar exportação</translation>
    </message>
    <message>
        <source>Could not calculate area of imported annotation</source>
        <translation>Não foi possível calcular a área da anotação importada</translation>
    </message>
    <message>
        <source>At least one annotation was ignored during import because the area could not be calculated.</source>
        <translation>Pelo menos uma anotação foi ignorada na importação porque não foi possível calcular sua área.</translation>
    </message>
    <message>
        <source>Could not calculate area of imported boundary</source>
        <translation>Não foi possível calcular a área do limite importado</translation>
    </message>
    <message>
        <source>At least one boundary was ignored during import because the area could not be calculated.</source>
        <translation>Pelo menos um limite foi ignorado na importação porque não foi possível calcular sua área.</translation>
    </message>
    <message>
        <source>Could not calculate area of imported obstacle</source>
        <translation>Não foi possível calcular a área do obstáculo importado</translation>
    </message>
    <message>
        <source>At least one obstacle was ignored during import because the area could not be calculated.</source>
        <translation>Pelo menos um obstáculo foi ignorado na importação porque não foi possível calcular sua área.</translation>
    </message>
    <message>
        <source>Error in camera parameters file</source>
        <translation>Erro no arquivo de parâmetros da câmera</translation>
    </message>
    <message>
        <source>The camera parameters file has errors. Please check the log files for details.</source>
        <translation>O arquivo de parâmetros da câmera tem erros. Veja os arquivos de log para mais detalhes.</translation>
    </message>
    <message>
        <source>The camera parameters file has errors. Please check the log files for details. Ignoring the file.</source>
        <translation>O arquivo de parâmetros da câmera tem erros. Veja os arquivos de log para mais detalhes. O arquivo será ignorado.</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>Sem conexão com a internet</translation>
    </message>
    <message>
        <source>Cannot download the AI model. Please make sure you are connected to the internet.</source>
        <translation>Não é possível baixar o modelo de IA. Verifique se você está conectado à internet.</translation>
    </message>
    <message>
        <source>No longer in organization</source>
        <translation>Não pertence mais à organização</translation>
    </message>
    <message>
        <source>You are no longer a member of the organization &quot;%1&quot;. Please log out and back in again to select a different organization.</source>
        <translation>Você não é mais membro da organização &quot;%1&quot;. Saia e entre novamente para selecionar outra organização.</translation>
    </message>
    <message>
        <source>Insufficient permissions</source>
        <translation>Permissões insuficientes</translation>
    </message>
    <message>
        <source>You have insufficient permissions to upload data to projects of organization &quot;%1&quot;.</source>
        <translation>Você não tem permissões suficientes para enviar dados a projetos da organização &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Confirm to discard selection</source>
        <translation>Confirmar descarte da seleção</translation>
    </message>
    <message>
        <source>Changing the resolution will discard your selection of days</source>
        <translation>Alterar a resolução descartará sua seleção de dias</translation>
    </message>
    <message>
        <source>Discard selection</source>
        <translation>Descartar seleção</translation>
    </message>
    <message>
        <source>Cannot read user settings</source>
        <translation>Não é possível ler as configurações do usuário</translation>
    </message>
    <message>
        <source>Cannot read user settings. Please login again.</source>
        <translation>Não é possível ler as configurações do usuário. Entre novamente.</translation>
    </message>
    <message>
        <source>No valid projects found. Please select other files.</source>
        <translation>Nenhum projeto válido encontrado. Selecione outros arquivos.</translation>
    </message>
    <message>
        <source>To import a project, please either close &apos;%1&apos; or use the &apos;Import projects&apos; option from the settings menu.</source>
        <translation>Para importar um projeto, feche &apos;%1&apos; ou use a opção &quot;Importar projetos&quot; no menu de configurações.</translation>
    </message>
    <message>
        <source>Some boundaries were removed from the list of available boundaries because they were too large for satellite data download.</source>
        <translation>Alguns limites foram removidos da lista de limites disponíveis porque eram grandes demais para o download de dados de satélite.</translation>
    </message>
    <message>
        <source>Failed to create order</source>
        <translation>Falha ao criar pedido</translation>
    </message>
    <message>
        <source>We failed to create the satellite data order. This could be due to a network problem, or due to an error on our or the satellite data provider&apos;s server. No credits have been deducted.</source>
        <translation>Não conseguimos criar o pedido de dados de satélite. Isso pode ser um problema de rede ou um erro no nosso servidor ou no do fornecedor de dados de satélite. Nenhum crédito foi descontado.</translation>
    </message>
    <message>
        <source>You have insufficient permissions to view or spend credits for organization &quot;%1&quot;.</source>
        <translation>Você não tem permissões suficientes para ver ou gastar créditos da organização &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Missing coordinate reference system</source>
        <translation>Sistema de referência de coordenadas ausente</translation>
    </message>
    <message>
        <source>The selected file is missing a coordinate reference system (CRS). Would you like to assume the data is in WGS84?</source>
        <translation>O arquivo selecionado não tem sistema de referência de coordenadas (SRC). Deseja considerar que os dados estão em WGS84?</translation>
    </message>
    <message>
        <source>Use WGS84</source>
        <translation>Usar WGS84</translation>
    </message>
    <message>
        <source>An error occurred while creating the orthomosaic layer.</source>
        <translation>Ocorreu um erro ao criar a camada de ortomosaico.</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>Sessão expirada</translation>
    </message>
    <message>
        <source>Your session is expired. Please log in again to complete this action.</source>
        <translation>Sua sessão expirou. Entre novamente para concluir esta ação.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Entrar</translation>
    </message>
    <message>
        <source>Some boundaries were removed from the list of available boundaries because they were too large for basemap layer creation.</source>
        <translation>Alguns limites foram removidos da lista de limites disponíveis porque eram grandes demais para criar uma camada do mapa base.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit? Your unsaved changes will be discarded.</source>
        <translation>Tem certeza de que deseja sair? As alterações não salvas serão descartadas.</translation>
    </message>
    <message>
        <source>Zone grid could not be read</source>
        <translation>Não foi possível ler a grade de zonas</translation>
    </message>
    <message>
        <source>The zone grid file of an operation layer could not be read. It has been kept as &apos;%1&apos; and the grid has been filled again from the layer&apos;s boundaries.</source>
        <translation>Não foi possível ler o arquivo da grade de zonas de uma camada de operação. Ele foi mantido como &apos;%1&apos; e a grade foi preenchida novamente a partir dos limites da camada.</translation>
    </message>
    <message>
        <source>Data restored from a backup</source>
        <translation>Dados restaurados de um backup</translation>
    </message>
    <message>
        <source>A storage file could not be read and has been restored from its newest readable backup; changes made after that backup may be missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation>Não foi possível ler um arquivo de armazenamento, que foi restaurado do backup legível mais recente; alterações feitas depois desse backup podem estar faltando. O arquivo ilegível foi mantido como &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Data could not be restored</source>
        <translation>Não foi possível restaurar os dados</translation>
    </message>
    <message>
        <source>A storage file could not be read and none of its backups could be read either; the records it held are missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation>Não foi possível ler um arquivo de armazenamento nem nenhum de seus backups; os registros que ele continha estão faltando. O arquivo ilegível foi mantido como &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Processing did not finish</source>
        <translation>O processamento não terminou</translation>
    </message>
    <message>
        <source>The processing of the project &apos;%1&apos; was interrupted. Its unfinished results have been removed; import the images again to process them.</source>
        <translation>O processamento do projeto &apos;%1&apos; foi interrompido. Os resultados incompletos foram removidos; importe as imagens novamente para processá-las.</translation>
    </message>
    <message>
        <source>Processing finished</source>
        <translation>Processamento concluído</translation>
    </message>
    <message>
        <source>The project&apos;s layers were made. Check the result:&lt;br&gt;%1</source>
        <translation>As camadas do projeto foram criadas. Confira o resultado:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Data restored</source>
        <translation>Dados restaurados</translation>
    </message>
    <message>
        <source>A storage file could not be read and has been restored from the copy kept at its last write; no saved change is missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation>Um arquivo de armazenamento não pôde ser lido e foi restaurado a partir da cópia mantida em sua última gravação; nenhuma alteração salva está faltando. O arquivo ilegível foi mantido como &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>NotificationWindow</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Não mostrar novamente</translation>
    </message>
</context>
<context>
    <name>OperateOptionSelection</name>
    <message>
        <source>Select how you would like to create this targeted operation</source>
        <translation>Selecione como deseja criar esta operação direcionada</translation>
    </message>
    <message>
        <source>Go to Magic Tool</source>
        <translation>Ir para a ferramenta Magic</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>How to create the layer</source>
        <translation>Como criar a camada</translation>
    </message>
    <message>
        <source>Do not pre-fill grid cells</source>
        <translation>Não preencher previamente as células da grade</translation>
    </message>
    <message>
        <source>Use existing annotations to pre-fill the grid</source>
        <translation>Usar anotações existentes para preencher a grade</translation>
    </message>
    <message>
        <source>Zonation (pre-fill grid with an index layer)</source>
        <translation>Zoneamento (preencher a grade com uma camada de índice)</translation>
    </message>
    <message>
        <source>Use Magic Tool (pre-fill grid by marking example cells on an orthomosaic)</source>
        <translation>Usar a ferramenta Magic (preencher a grade marcando células de exemplo em um ortomosaico)</translation>
    </message>
</context>
<context>
    <name>OperationBoundary</name>
    <message>
        <source>Duplicate all boundaries</source>
        <translation>Duplicar todos os limites</translation>
    </message>
    <message>
        <source>Duplicate all obstacles</source>
        <translation>Duplicar todos os obstáculos</translation>
    </message>
    <message>
        <source>Convert all to obstacles</source>
        <translation>Converter todos em obstáculos</translation>
    </message>
    <message>
        <source>Convert all to boundaries</source>
        <translation>Converter todos em limites</translation>
    </message>
    <message>
        <source>Copy all to the field boundaries</source>
        <translation>Copiar todos para os limites do talhão</translation>
    </message>
    <message>
        <source>Copy all to the field obstacles</source>
        <translation>Copiar todos para os obstáculos do talhão</translation>
    </message>
    <message>
        <source>Convert all to annotations (makes copies)</source>
        <translation>Converter todos em anotações (cria cópias)</translation>
    </message>
    <message>
        <source>Delete all boundaries</source>
        <translation>Excluir todos os limites</translation>
    </message>
    <message>
        <source>Delete all obstacles</source>
        <translation>Excluir todos os obstáculos</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Sem nome</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Duplicar</translation>
    </message>
    <message>
        <source>Convert to obstacle</source>
        <translation>Converter em obstáculo</translation>
    </message>
    <message>
        <source>Convert to boundary</source>
        <translation>Converter em limite</translation>
    </message>
    <message>
        <source>Copy to the field boundaries</source>
        <translation>Copiar para os limites do talhão</translation>
    </message>
    <message>
        <source>Copy to the field obstacles</source>
        <translation>Copiar para os obstáculos do talhão</translation>
    </message>
    <message>
        <source>Convert to annotation (makes copy)</source>
        <translation>Converter em anotação (cria uma cópia)</translation>
    </message>
    <message>
        <source>This operation layer has no boundaries of its own.</source>
        <translation>Esta camada de operação não tem limites próprios.</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Obstáculos</translation>
    </message>
    <message>
        <source>This operation layer has no obstacles of its own.</source>
        <translation>Esta camada de operação não tem obstáculos próprios.</translation>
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
        <translation>Baixar todos</translation>
    </message>
</context>
<context>
    <name>OverviewsGenerator</name>
    <message>
        <source>Low storage space detected for overviews generation. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Pouco espaço de armazenamento para gerar visões gerais. Parece que restam apenas %1 livres. Continuar mesmo assim?</translation>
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
        <translation>Área</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Cobertura</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Média</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Total</translation>
    </message>
    <message>
        <source>Fill all empty cells</source>
        <translation>Preencher todas as células vazias</translation>
    </message>
    <message>
        <source>Fill all empty rate cells with:</source>
        <translation>Preencher todas as células de dose vazias com:</translation>
    </message>
    <message>
        <source>%1. rate</source>
        <translation>%1ª dose</translation>
    </message>
    <message>
        <source>New rate</source>
        <translation>Nova dose</translation>
    </message>
    <message>
        <source>Fill now</source>
        <translation>Preencher agora</translation>
    </message>
</context>
<context>
    <name>PrescriptionUnitSelection</name>
    <message>
        <source>Choose the unit for your prescription rates. You can still change it later.</source>
        <translation>Escolha a unidade das doses da sua prescrição. Você ainda pode alterá-la depois.</translation>
    </message>
    <message>
        <source>Prescription unit</source>
        <translation>Unidade da prescrição</translation>
    </message>
    <message>
        <source>Operation layer name</source>
        <translation>Nome da camada de operação</translation>
    </message>
    <message>
        <source>Enter operation name</source>
        <translation>Digite o nome da operação</translation>
    </message>
    <message>
        <source>The operation layer needs a name.</source>
        <translation>A camada de operação precisa de um nome.</translation>
    </message>
</context>
<context>
    <name>ProcessImagesWorker</name>
    <message>
        <source>Bundle adjustment…</source>
        <translation>Ajuste de feixes…</translation>
    </message>
    <message>
        <source>Accurate calibration…</source>
        <translation>Calibração precisa…</translation>
    </message>
    <message>
        <source>Creating DSM…</source>
        <translation>Criando MDS…</translation>
    </message>
    <message>
        <source>Stitching images…</source>
        <translation>Unindo imagens…</translation>
    </message>
    <message>
        <source>Importing images…</source>
        <translation>Importando imagens…</translation>
    </message>
</context>
<context>
    <name>ProcessingSettingsDialog</name>
    <message>
        <source>Processing options</source>
        <translation>Opções de processamento</translation>
    </message>
    <message>
        <source>Fast processing</source>
        <translation>Processamento rápido</translation>
    </message>
    <message>
        <source>Rapid results. Good orthomosaic and coarse height model.</source>
        <translation>Resultados rápidos. Bom ortomosaico e modelo de altura grosseiro.</translation>
    </message>
    <message>
        <source>Ideal for:</source>
        <translation>Ideal para:</translation>
    </message>
    <message>
        <source>In field results for scouting &amp; variable rate applications</source>
        <translation>Resultados no campo para monitoramento e aplicação em taxa variável</translation>
    </message>
    <message>
        <source>The &quot;fast&quot; processing option is not officially supported for this camera. Location errors are possible. Use &quot;accurate&quot; if possible.</source>
        <translation>A opção de processamento &quot;rápido&quot; não tem suporte oficial para esta câmera. Erros de posição são possíveis. Use &quot;preciso&quot; se possível.</translation>
    </message>
    <message>
        <source>Accurate processing</source>
        <translation>Processamento preciso</translation>
    </message>
    <message>
        <source>Accurate orthomosaic &amp; detailed height model.</source>
        <translation>Ortomosaico preciso e modelo de altura detalhado.</translation>
    </message>
    <message>
        <source>Measurements, trial plots, spot applications, elevation analysis</source>
        <translation>Medições, parcelas experimentais, aplicações localizadas, análise de relevo</translation>
    </message>
    <message>
        <source>Weather conditions during capture</source>
        <translation>Condições do tempo durante a captura</translation>
    </message>
    <message>
        <source>For more accurate radiometric correction, the weather condition during the flight should be specified.</source>
        <translation>Para uma correção radiométrica mais precisa, a condição do tempo durante o voo deve ser informada.</translation>
    </message>
    <message>
        <source>If weather conditions are unknown, leave unselected.</source>
        <translation>Se as condições do tempo forem desconhecidas, deixe sem seleção.</translation>
    </message>
    <message>
        <source>Overcast</source>
        <translation>Nublado</translation>
    </message>
    <message>
        <source>Clear sky</source>
        <translation>Céu limpo</translation>
    </message>
    <message>
        <source>The weather is not needed: this dataset has no radiometric correction.</source>
        <translation>O tempo não é necessário: este conjunto de dados não tem correção radiométrica.</translation>
    </message>
    <message>
        <source>Turn on radiometric correction under Advanced settings to choose the weather.</source>
        <translation>Ative a correção radiométrica em Configurações avançadas para escolher o tempo.</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Resolução</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Configurações avançadas</translation>
    </message>
    <message>
        <source>Full blending</source>
        <translation>Mesclagem completa</translation>
    </message>
    <message>
        <source>Slightly slower, but can improve color transitions and reduce &quot;honeycomb&quot; artifacts in some exceptional cases.</source>
        <translation>Um pouco mais lento, mas pode melhorar as transições de cor e reduzir artefatos em &quot;favo de mel&quot; em alguns casos excepcionais.</translation>
    </message>
    <message>
        <source>See example on the right.</source>
        <translation>Veja o exemplo à direita.</translation>
    </message>
    <message>
        <source>Rig relative calibration</source>
        <translation>Calibração relativa do conjunto de câmeras</translation>
    </message>
    <message>
        <source>Slightly slower, but can reduce &quot;rainbow&quot; artifacts caused by misaligned color bands.</source>
        <translation>Um pouco mais lento, mas pode reduzir artefatos de &quot;arco-íris&quot; causados por bandas de cor desalinhadas.</translation>
    </message>
    <message>
        <source>Radiometric correction</source>
        <translation>Correção radiométrica</translation>
    </message>
    <message>
        <source>GPU acceleration</source>
        <translation>Aceleração por GPU</translation>
    </message>
    <message>
        <source>GPU acceleration reduces processing time. Disable if you prefer to use CPU processing only. Available only for RGB datasets.</source>
        <translation>A aceleração por GPU reduz o tempo de processamento. Desative se preferir processar apenas com a CPU. Disponível somente para conjuntos de dados RGB.</translation>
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
        <translation>Interromper processamento</translation>
    </message>
    <message>
        <source>%1 | %2%</source>
        <translation>%1 | %2%</translation>
    </message>
    <message>
        <source>about %1 remaining</source>
        <translation>faltam cerca de %1</translation>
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
        <translation>Criando visões gerais…</translation>
    </message>
</context>
<context>
    <name>ProjectCard</name>
    <message>
        <source>Boundary area</source>
        <translation>Área do limite</translation>
    </message>
    <message>
        <source>This project has missing data</source>
        <translation>Faltam dados neste projeto</translation>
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
        <translation>Importando projeto…</translation>
    </message>
</context>
<context>
    <name>ProjectItemModel</name>
    <message>
        <source>Captured %1</source>
        <translation>Capturado em %1</translation>
    </message>
    <message>
        <source>Captured %1 to %2</source>
        <translation>Capturado de %1 a %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>De %1 a %2</translation>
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
        <translation>Duplo</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Dividido</translation>
    </message>
    <message>
        <source>Draw boundary</source>
        <translation>Desenhar limite</translation>
    </message>
    <message>
        <source>AI Boundary</source>
        <translation>Limite por IA</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>Obstáculo</translation>
    </message>
    <message>
        <source>AI Obstacle</source>
        <translation>Obstáculo por IA</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Anotação</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Ponto</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Contagem</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
    </message>
    <message>
        <source>AI Area</source>
        <translation>Área por IA</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Pesquisar</translation>
    </message>
    <message>
        <source>Search place or coordinates</source>
        <translation>Pesquisar local ou coordenadas</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Ruas</translation>
    </message>
</context>
<context>
    <name>ProjectSettingsPage</name>
    <message>
        <source>Project settings</source>
        <translation>Configurações do projeto</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Digite uma descrição</translation>
    </message>
    <message>
        <source>Crop information</source>
        <translation>Informações da cultura</translation>
    </message>
    <message>
        <source>Crop type</source>
        <translation>Tipo de cultura</translation>
    </message>
    <message>
        <source>Crop variety</source>
        <translation>Cultivar</translation>
    </message>
    <message>
        <source>Project structure</source>
        <translation>Estrutura do projeto</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organização</translation>
    </message>
    <message>
        <source>Farm</source>
        <translation>Fazenda</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>Data handling</source>
        <translation>Gestão de dados</translation>
    </message>
    <message>
        <source>Export project</source>
        <translation>Exportar projeto</translation>
    </message>
    <message>
        <source>Export log files</source>
        <translation>Exportar arquivos de log</translation>
    </message>
    <message>
        <source>To access this project please download and install the latest version of %1.</source>
        <translation>Para acessar este projeto, baixe e instale a versão mais recente do %1.</translation>
    </message>
    <message>
        <source>Delete project</source>
        <translation>Excluir projeto</translation>
    </message>
</context>
<context>
    <name>ProjectSummaryPdfPage</name>
    <message>
        <source>Layer name</source>
        <translation>Nome da camada</translation>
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
        <translation>Estatísticas</translation>
    </message>
</context>
<context>
    <name>ProjectViewSidebar</name>
    <message>
        <source>Information</source>
        <translation>Informações</translation>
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
        <translation>Operação</translation>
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
        <translation>Editar nome e descrição</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>Fechar projeto</translation>
    </message>
</context>
<context>
    <name>ProjectsExport</name>
    <message>
        <source>Export projects</source>
        <translation>Exportar projetos</translation>
    </message>
    <message>
        <source>Some selected projects have missing data</source>
        <translation>Faltam dados em alguns projetos selecionados</translation>
    </message>
    <message>
        <source>Do not export files that are stored in the data storage folder (advanced)</source>
        <translation>Não exportar arquivos guardados na pasta de armazenamento de dados (avançado)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>Export project(s)</source>
        <translation>
            <numerusform>Exportar projeto</numerusform>
            <numerusform>Exportar projetos</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectsImport</name>
    <message>
        <source>Import projects</source>
        <translation>Importar projetos</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Cancelar</translation>
    </message>
    <message numerus="yes">
        <source>Import project(s)</source>
        <translation>
            <numerusform>Importar projeto</numerusform>
            <numerusform>Importar projetos</numerusform>
        </translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Selecionar arquivos</translation>
    </message>
</context>
<context>
    <name>ProjectsLearnMoreLink</name>
    <message>
        <source>Learn more</source>
        <translation>Saiba mais</translation>
    </message>
</context>
<context>
    <name>ProjectsList</name>
    <message>
        <source>Select projects</source>
        <translation>Selecionar projetos</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size on disk</source>
        <translation>Tamanho em disco</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Criado</translation>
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
        <translation>Histograma e legenda</translation>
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
        <translation>O nome já existe; renomeie</translation>
    </message>
    <message>
        <source>Invalid characters, %1 not permitted</source>
        <translation>Caracteres inválidos, %1 não permitido</translation>
    </message>
    <message>
        <source>Invalid name</source>
        <translation>Nome inválido</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesDialog</name>
    <message>
        <source>Welcome to %1 %2</source>
        <translation>Boas-vindas ao %1 %2</translation>
    </message>
    <message>
        <source>Do not show this again</source>
        <translation>Não mostrar novamente</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Saiba mais</translation>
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
        <translation>Renomear anexo</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Enter a name for the attachment.</source>
        <translation>Digite um nome para o anexo.</translation>
    </message>
</context>
<context>
    <name>RenameProjectDialog</name>
    <message>
        <source>Enter a name for the project.</source>
        <translation>Digite um nome para o projeto.</translation>
    </message>
    <message>
        <source>A project name cannot contain any of these characters: /  : * ? &quot; &lt; &gt; |</source>
        <translation>O nome de um projeto não pode conter nenhum destes caracteres: /  : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>Another project already has this name.</source>
        <translation>Outro projeto já tem este nome.</translation>
    </message>
    <message>
        <source>Edit name &amp; description</source>
        <translation>Editar nome e descrição</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Digite uma descrição</translation>
    </message>
</context>
<context>
    <name>ReportData</name>
    <message>
        <source>Export PDF report</source>
        <translation>Exportar relatório PDF</translation>
    </message>
</context>
<context>
    <name>ReportDataContent</name>
    <message>
        <source>Help shape the future of Vadud Oravurov! Share your feedback here.</source>
        <translation>Ajude a construir o futuro do Vadud Oravurov! Deixe sua opinião aqui.</translation>
    </message>
    <message>
        <source>Note: You can always re-open this report from the index layer for which it was generated.</source>
        <translation>Observação: você sempre pode reabrir este relatório a partir da camada de índice para a qual ele foi gerado.</translation>
    </message>
</context>
<context>
    <name>ReportDateButton</name>
    <message>
        <source>Select date</source>
        <translation>Selecionar data</translation>
    </message>
</context>
<context>
    <name>ReportDetailsPage</name>
    <message>
        <source>Customize PDF report</source>
        <translation>Personalizar relatório PDF</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>(max. 40 characters)</source>
        <translation>(máx. 40 caracteres)</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Endereço</translation>
    </message>
    <message>
        <source>(max. 60 characters)</source>
        <translation>(máx. 60 caracteres)</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Endereço de e-mail</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Digite um endereço de e-mail válido.</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Telefone</translation>
    </message>
    <message>
        <source>Add logo</source>
        <translation>Adicionar logotipo</translation>
    </message>
    <message>
        <source>Delete logo</source>
        <translation>Excluir logotipo</translation>
    </message>
    <message>
        <source>Upload your own image to display as the logo in the PDF report. A square image less than 1MB in size is recommended.</source>
        <translation>Envie sua própria imagem para exibir como logotipo no relatório PDF. Recomenda-se uma imagem quadrada com menos de 1 MB.</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Selecionar imagem</translation>
    </message>
</context>
<context>
    <name>ReportOtherCrop</name>
    <message>
        <source>We are constantly adding more crop types. Please let us know which crop types you require by clicking here.</source>
        <translation>Estamos sempre adicionando mais tipos de cultura. Diga-nos de quais tipos de cultura você precisa clicando aqui.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Voltar</translation>
    </message>
</context>
<context>
    <name>ReportSettings</name>
    <message>
        <source>Vadud Oravurov leverages advanced AI models to provide estimations on the health and development of your crops. It draws on extensive data such as:</source>
        <translation>O Vadud Oravurov usa modelos avançados de IA para estimar a sanidade e o desenvolvimento das suas lavouras. Ele se baseia em dados amplos, como:</translation>
    </message>
    <message>
        <source>Weather patterns</source>
        <translation>Padrões climáticos</translation>
    </message>
    <message>
        <source>Soil conditions</source>
        <translation>Condições do solo</translation>
    </message>
    <message>
        <source>Our own crop growth model</source>
        <translation>Nosso próprio modelo de crescimento de culturas</translation>
    </message>
    <message>
        <source>You&apos;ll receive a customized report that empowers you to make informed decisions for your agricultural practices.</source>
        <translation>Você receberá um relatório personalizado que ajuda a tomar decisões bem informadas no manejo da lavoura.</translation>
    </message>
    <message>
        <source>Crop type on the field</source>
        <translation>Tipo de cultura no talhão</translation>
    </message>
    <message>
        <source>Planting date</source>
        <translation>Data de plantio</translation>
    </message>
    <message>
        <source>Image acquisition date</source>
        <translation>Data de aquisição da imagem</translation>
    </message>
    <message>
        <source>Image acquisition date (day of drone flight)</source>
        <translation>Data de aquisição da imagem (dia do voo do drone)</translation>
    </message>
    <message>
        <source>Field was artificially irrigated</source>
        <translation>O talhão foi irrigado</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
    </message>
</context>
<context>
    <name>ResolutionSettings</name>
    <message>
        <source>Low resolution</source>
        <translation>Baixa resolução</translation>
    </message>
    <message>
        <source>Ground sampling distance</source>
        <translation>Distância de amostragem no solo</translation>
    </message>
    <message>
        <source>Full resolution</source>
        <translation>Resolução total</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Tamanho do arquivo</translation>
    </message>
    <message>
        <source>Processing time</source>
        <translation>Tempo de processamento</translation>
    </message>
    <message>
        <source>Pansharpening</source>
        <translation>Pansharpening</translation>
    </message>
    <message>
        <source>Use panchromatic band to sharpen other channels.</source>
        <translation>Usar a banda pancromática para aumentar a nitidez dos demais canais.</translation>
    </message>
    <message>
        <source>Note: This may lower the accuracy of the radiometric correction.</source>
        <translation>Observação: isso pode reduzir a precisão da correção radiométrica.</translation>
    </message>
</context>
<context>
    <name>ResolutionToggle</name>
    <message>
        <source>Standard (%1)</source>
        <translation>Padrão (%1)</translation>
    </message>
    <message>
        <source>High resolution (%1)</source>
        <translation>Alta resolução (%1)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Novo</translation>
    </message>
</context>
<context>
    <name>RestrictScannedImageTypeDialog</name>
    <message>
        <source>Image type selection</source>
        <translation>Seleção do tipo de imagem</translation>
    </message>
    <message>
        <source>The chosen images are TIFF and JPEG files. Which of them should be processed?</source>
        <translation>As imagens escolhidas são arquivos TIFF e JPEG. Quais devem ser processados?</translation>
    </message>
    <message>
        <source>TIFF images</source>
        <translation>Imagens TIFF</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>Imagens JPEG</translation>
    </message>
    <message>
        <source>TIFF and JPG images</source>
        <translation>Imagens TIFF e JPG</translation>
    </message>
</context>
<context>
    <name>RightTools</name>
    <message>
        <source>Selected days</source>
        <translation>Dias selecionados</translation>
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
        <translation>CLIQUE ESQUERDO</translation>
    </message>
    <message>
        <source>RIGHT CLICK</source>
        <translation>CLIQUE DIREITO</translation>
    </message>
    <message>
        <source>Shape detail</source>
        <translation>Detalhe da forma</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Fino</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>Grosseiro</translation>
    </message>
    <message>
        <source>Add object to selection.</source>
        <translation>Adicionar objeto à seleção.</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>TAB</translation>
    </message>
    <message>
        <source>Finish object.</source>
        <translation>Concluir objeto.</translation>
    </message>
    <message>
        <source>Enlarge current object.</source>
        <translation>Ampliar o objeto atual.</translation>
    </message>
    <message>
        <source>Select what you do NOT want.</source>
        <translation>Selecione o que você NÃO quer.</translation>
    </message>
    <message>
        <source>(or ⇧ Shift + left click)</source>
        <translation>(ou ⇧ Shift + clique esquerdo)</translation>
    </message>
    <message>
        <source>CTRL + Z</source>
        <translation>CTRL + Z</translation>
    </message>
    <message>
        <source>Undo last step.</source>
        <translation>Desfazer a última etapa.</translation>
    </message>
    <message>
        <source>Shrink current object.</source>
        <translation>Reduzir o objeto atual.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Saiba mais</translation>
    </message>
</context>
<context>
    <name>SAMOverlay</name>
    <message>
        <source>Low accuracy, wait for higher accuracy</source>
        <translation>Baixa precisão, aguarde maior precisão</translation>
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
        <translation>As ferramentas de IA contornam formas com um modelo de segmentação, que não está neste computador e não pode ser baixado: esta instalação não tem nenhum serviço de modelos configurado. Copie os arquivos do modelo para %1 para usá-las.</translation>
    </message>
    <message>
        <source>AI tools not available</source>
        <translation>Ferramentas de IA indisponíveis</translation>
    </message>
</context>
<context>
    <name>ScanImagesBackend</name>
    <message>
        <source>none</source>
        <translation>nenhuma</translation>
    </message>
    <message>
        <source>camera only</source>
        <translation>somente câmera</translation>
    </message>
    <message>
        <source>sun sensor</source>
        <translation>sensor solar</translation>
    </message>
    <message>
        <source>sun sensor with the sun&apos;s angle (pose from the camera)</source>
        <translation>sensor solar com o ângulo do sol (posição da câmera)</translation>
    </message>
    <message>
        <source>sun sensor with the sun&apos;s angle (pose from the IMU)</source>
        <translation>sensor solar com o ângulo do sol (posição da IMU)</translation>
    </message>
    <message>
        <source>sun sensor&apos;s own illumination model</source>
        <translation>modelo de iluminação próprio do sensor solar</translation>
    </message>
</context>
<context>
    <name>ScanImagesSummary</name>
    <message>
        <source>Import details</source>
        <translation>Detalhes da importação</translation>
    </message>
    <message>
        <source>No images chosen.</source>
        <translation>Nenhuma imagem escolhida.</translation>
    </message>
    <message>
        <source>Images scanned.</source>
        <translation>Imagens verificadas.</translation>
    </message>
    <message>
        <source>Scanning images…</source>
        <translation>Verificando imagens…</translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation>Hora de aquisição</translation>
    </message>
    <message>
        <source>Processing options</source>
        <translation>Opções de processamento</translation>
    </message>
    <message>
        <source>Start processing</source>
        <translation>Iniciar processamento</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Tipo de arquivo</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Número de imagens</translation>
    </message>
    <message>
        <source>Storage size</source>
        <translation>Tamanho em disco</translation>
    </message>
    <message numerus="yes">
        <source>%1, all %n photo(s) scanned</source>
        <translation>
            <numerusform>%1, %n foto verificada</numerusform>
            <numerusform>%1, todas as %n fotos verificadas</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScanImagesWarningsDialog</name>
    <message>
        <source>Locate the thermal calibration file</source>
        <translation>Localizar o arquivo de calibração térmica</translation>
    </message>
    <message>
        <source>Detected issues in your dataset</source>
        <translation>Problemas detectados no seu conjunto de dados</translation>
    </message>
    <message>
        <source>Locate %1…</source>
        <translation>Localizar %1…</translation>
    </message>
    <message>
        <source>Solved: the file was added.</source>
        <translation>Resolvido: o arquivo foi adicionado.</translation>
    </message>
    <message>
        <source>No issues were found.</source>
        <translation>Nenhum problema encontrado.</translation>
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
        <translation>Criar camadas</translation>
    </message>
</context>
<context>
    <name>SessionValidationService</name>
    <message>
        <source>No cloud configured</source>
        <translation>Nenhuma nuvem configurada</translation>
    </message>
    <message>
        <source>This installation has no cloud configured, so this feature is not available.</source>
        <translation>Esta instalação não tem nuvem configurada, por isso este recurso não está disponível.</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Configurações</translation>
    </message>
    <message>
        <source>App settings</source>
        <translation>Configurações do aplicativo</translation>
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
        <translation>Padrão</translation>
    </message>
    <message>
        <source>Customize PDF report</source>
        <translation>Personalizar relatório PDF</translation>
    </message>
    <message>
        <source>Data handling</source>
        <translation>Gestão de dados</translation>
    </message>
    <message>
        <source>Data storage folder</source>
        <translation>Pasta de armazenamento de dados</translation>
    </message>
    <message>
        <source>Camera parameters file</source>
        <translation>Arquivo de parâmetros da câmera</translation>
    </message>
    <message>
        <source>Export projects</source>
        <translation>Exportar projetos</translation>
    </message>
    <message>
        <source>Import projects</source>
        <translation>Importar projetos</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Conta</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Sair</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Mais</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Jurídico</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Agradecimentos</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Selecionar arquivos</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
</context>
<context>
    <name>ShareMenu</name>
    <message>
        <source>Share</source>
        <translation>Compartilhar</translation>
    </message>
    <message>
        <source>Share to cloud</source>
        <translation>Compartilhar na nuvem</translation>
    </message>
    <message>
        <source>Share to John Deere</source>
        <translation>Compartilhar com a John Deere</translation>
    </message>
</context>
<context>
    <name>ShareToCloud</name>
    <message>
        <source>Share to cloud</source>
        <translation>Compartilhar na nuvem</translation>
    </message>
    <message>
        <source>No cloud is configured for this installation, so projects cannot be shared.</source>
        <translation>Nenhuma nuvem está configurada para esta instalação, por isso os projetos não podem ser compartilhados.</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>Sem conexão com a internet.</translation>
    </message>
    <message>
        <source>Surface model (DSM)</source>
        <translation>Modelo de superfície (MDS)</translation>
    </message>
    <message>
        <source>Index layer</source>
        <translation>Camada de índice</translation>
    </message>
    <message>
        <source>Annotations of</source>
        <translation>Anotações de</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Escala</translation>
    </message>
    <message>
        <source>Upload size (approx.):</source>
        <translation>Tamanho do envio (aprox.):</translation>
    </message>
    <message>
        <source>Cloud project name</source>
        <translation>Nome do projeto na nuvem</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Upload finished</source>
        <translation>Envio concluído</translation>
    </message>
    <message>
        <source>Open in the cloud</source>
        <translation>Abrir na nuvem</translation>
    </message>
</context>
<context>
    <name>ShareToCloudBackend</name>
    <message>
        <source>Uploading…</source>
        <translation>Enviando…</translation>
    </message>
</context>
<context>
    <name>ShareToJohnDeere</name>
    <message>
        <source>Upload to John Deere</source>
        <translation>Enviar para a John Deere</translation>
    </message>
    <message>
        <source>Upload to</source>
        <translation>Enviar para</translation>
    </message>
    <message>
        <source>Disconnect from John Deere</source>
        <translation>Desconectar da John Deere</translation>
    </message>
    <message>
        <source>You are not connected yet with the John Deere operation center.</source>
        <translation>Você ainda não está conectado ao John Deere Operations Center.</translation>
    </message>
    <message>
        <source>No John Deere connection is configured for this installation.</source>
        <translation>Nenhuma conexão com a John Deere está configurada para esta instalação.</translation>
    </message>
    <message>
        <source>Something went wrong, please contact the support team.</source>
        <translation>Algo deu errado; fale com a equipe de suporte.</translation>
    </message>
    <message>
        <source>Connect with John Deere</source>
        <translation>Conectar à John Deere</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Organização</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Cliente</translation>
    </message>
    <message>
        <source>Farm</source>
        <translation>Fazenda</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Talhão</translation>
    </message>
    <message>
        <source>What do you want to upload?</source>
        <translation>O que você deseja enviar?</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Camada</translation>
    </message>
    <message>
        <source>Prescription map</source>
        <translation>Mapa de prescrição</translation>
    </message>
    <message>
        <source>The selected organization is not connected</source>
        <translation>A organização selecionada não está conectada</translation>
    </message>
    <message>
        <source>The selected partner organization does not have permission to upload files.</source>
        <translation>A organização parceira selecionada não tem permissão para enviar arquivos.</translation>
    </message>
    <message>
        <source>DSM</source>
        <translation>MDS</translation>
    </message>
    <message>
        <source>Type of layer to upload</source>
        <translation>Tipo de camada a enviar</translation>
    </message>
    <message>
        <source>We downsampled the layer to %1% for the upload because the original size is not supported by My John Deere.</source>
        <translation>Reduzimos a camada para %1% para o envio porque o tamanho original não é suportado pelo My John Deere.</translation>
    </message>
    <message>
        <source>Selected layer</source>
        <translation>Camada selecionada</translation>
    </message>
    <message>
        <source>Summary name on John Deere</source>
        <translation>Nome do resumo na John Deere</translation>
    </message>
    <message>
        <source>Layer summary name is empty</source>
        <translation>O nome do resumo da camada está vazio</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Descrição:</translation>
    </message>
    <message>
        <source>Description too long</source>
        <translation>Descrição longa demais</translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation>Hora de aquisição</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>AAAA-MM-DD</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Enviar</translation>
    </message>
    <message>
        <source>Prescription map file name</source>
        <translation>Nome do arquivo do mapa de prescrição</translation>
    </message>
    <message>
        <source>Max. 65 charaters</source>
        <translation>Máx. 65 caracteres</translation>
    </message>
    <message>
        <source>Too short. Minimum 5 characters.</source>
        <translation>Curto demais. Mínimo de 5 caracteres.</translation>
    </message>
    <message>
        <source>Invalid characters, %1 not permitted</source>
        <translation>Caracteres inválidos, %1 não permitido</translation>
    </message>
    <message>
        <source>Select operation for upload</source>
        <translation>Selecione a operação a enviar</translation>
    </message>
    <message>
        <source>Some operation layers were excluded because all cells are empty.</source>
        <translation>Algumas camadas de operação foram excluídas porque todas as células estão vazias.</translation>
    </message>
    <message>
        <source>Prescription rates</source>
        <translation>Doses da prescrição</translation>
    </message>
    <message>
        <source>Note: Changes to rates only apply to this export and are not saved.</source>
        <translation>Observação: alterações nas doses valem apenas para esta exportação e não são salvas.</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Zona %1</translation>
    </message>
    <message>
        <source>Total amount: %1</source>
        <translation>Quantidade total: %1</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Tamanho da célula</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Visualizar</translation>
    </message>
    <message>
        <source>All rates are set to zero. Change at least one rate to upload.</source>
        <translation>Todas as doses estão em zero. Altere pelo menos uma dose para enviar.</translation>
    </message>
    <message>
        <source>John Deere boundary name</source>
        <translation>Nome do limite na John Deere</translation>
    </message>
    <message>
        <source>Max. 100 charaters</source>
        <translation>Máx. 100 caracteres</translation>
    </message>
    <message>
        <source>Boundary name is empty</source>
        <translation>O nome do limite está vazio</translation>
    </message>
    <message>
        <source>Boundary name already exists</source>
        <translation>O nome do limite já existe</translation>
    </message>
    <message>
        <source>Style of boundary holes</source>
        <translation>Estilo dos furos do limite</translation>
    </message>
    <message>
        <source>Keep as hole</source>
        <translation>Manter como furo</translation>
    </message>
    <message>
        <source>Convert to obstacle</source>
        <translation>Converter em obstáculo</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Obstáculos</translation>
    </message>
    <message>
        <source>Obstacle style on John Deere</source>
        <translation>Estilo de obstáculo na John Deere</translation>
    </message>
    <message>
        <source>Impassable</source>
        <translation>Intransponível</translation>
    </message>
    <message>
        <source>Passable</source>
        <translation>Transponível</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Layer from basemap</source>
        <translation>Camada do mapa base</translation>
    </message>
    <message>
        <source>Select at least one boundary to define the area for the basemap capture</source>
        <translation>Selecione pelo menos um limite para definir a área de captura do mapa base</translation>
    </message>
    <message>
        <source>Add buffer</source>
        <translation>Adicionar margem</translation>
    </message>
    <message>
        <source>Magic tool</source>
        <translation>Ferramenta Magic</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Etapa %1 de %2</translation>
    </message>
    <message>
        <source>Start magic</source>
        <translation>Iniciar Magic</translation>
    </message>
    <message>
        <source>Clean up</source>
        <translation>Limpar</translation>
    </message>
    <message>
        <source>Output settings</source>
        <translation>Configurações de saída</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Converter</translation>
    </message>
    <message>
        <source>Plant counting</source>
        <translation>Contagem de plantas</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Start counting</source>
        <translation>Iniciar contagem</translation>
    </message>
    <message>
        <source>Model key (64 hexadecimal digits)</source>
        <translation>Chave do modelo (64 dígitos hexadecimais)</translation>
    </message>
    <message>
        <source>Use key</source>
        <translation>Usar chave</translation>
    </message>
</context>
<context>
    <name>SidebarCleanUp</name>
    <message>
        <source>Finalize your selection</source>
        <translation>Finalize sua seleção</translation>
    </message>
    <message>
        <source>Reset selection</source>
        <translation>Redefinir seleção</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Pincel</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Adicionar</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>Margem</translation>
    </message>
</context>
<context>
    <name>SidebarCropSelection</name>
    <message>
        <source>Select crop details for this dataset, or choose &quot;Don&apos;t know&quot;. This can help improve the performance of the tool.</source>
        <translation>Selecione os detalhes da cultura deste conjunto de dados ou escolha &quot;Não sei&quot;. Isso pode melhorar o desempenho da ferramenta.</translation>
    </message>
    <message>
        <source>Crop type</source>
        <translation>Tipo de cultura</translation>
    </message>
    <message>
        <source>Specify crop type</source>
        <translation>Informe o tipo de cultura</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Cultura</translation>
    </message>
    <message>
        <source>Specify crop</source>
        <translation>Informe a cultura</translation>
    </message>
    <message>
        <source>Growth stage</source>
        <translation>Estádio fenológico</translation>
    </message>
    <message>
        <source>Specify growth stage</source>
        <translation>Informe o estádio fenológico</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Observações</translation>
    </message>
    <message>
        <source>E.g. &quot;weeds&quot;, &quot;replanting&quot;</source>
        <translation>Ex.: &quot;plantas daninhas&quot;, &quot;replantio&quot;</translation>
    </message>
</context>
<context>
    <name>SidebarGridSetup</name>
    <message>
        <source>Define the grid that your selection will be based on</source>
        <translation>Defina a grade em que sua seleção será baseada</translation>
    </message>
    <message>
        <source>Cell size (m)</source>
        <translation>Tamanho da célula (m)</translation>
    </message>
    <message>
        <source>Smaller cell sizes degrade selection performance. If possible, use a larger cell size or acquire higher-resolution data.</source>
        <translation>Células menores pioram o desempenho da seleção. Se possível, use um tamanho de célula maior ou obtenha dados de maior resolução.</translation>
    </message>
    <message>
        <source>Rotation (°)</source>
        <translation>Rotação (°)</translation>
    </message>
    <message>
        <source>Horizontal offset (m)</source>
        <translation>Deslocamento horizontal (m)</translation>
    </message>
    <message>
        <source>Vertical offset (m)</source>
        <translation>Deslocamento vertical (m)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Redefinir</translation>
    </message>
</context>
<context>
    <name>SidebarLabelSelection</name>
    <message>
        <source>Mark some grid cells you want and some you don&apos;t want selected - the tool will complete the selection for you</source>
        <translation>Marque algumas células da grade que você quer e algumas que não quer selecionar; a ferramenta completará a seleção para você</translation>
    </message>
    <message>
        <source>Wanted</source>
        <translation>Desejado</translation>
    </message>
    <message>
        <source>Not wanted</source>
        <translation>Não desejado</translation>
    </message>
    <message>
        <source>Mark at least 3 cells you want</source>
        <translation>Marque pelo menos 3 células desejadas</translation>
    </message>
    <message>
        <source>Mark at least 3 cells you don&apos;t want</source>
        <translation>Marque pelo menos 3 células não desejadas</translation>
    </message>
    <message>
        <source>Reset marked cells</source>
        <translation>Redefinir células marcadas</translation>
    </message>
    <message>
        <source>Mark examples</source>
        <translation>Marcar exemplos</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Contagem</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ignorar</translation>
    </message>
    <message>
        <source>Mark at least 3 plants to count</source>
        <translation>Marque pelo menos 3 plantas para contar</translation>
    </message>
    <message>
        <source>Mark at least 3 spots to ignore</source>
        <translation>Marque pelo menos 3 pontos para ignorar</translation>
    </message>
    <message>
        <source>Reset marked examples</source>
        <translation>Redefinir exemplos marcados</translation>
    </message>
    <message>
        <source>Switch between count and ignore</source>
        <translation>Alternar entre contar e ignorar</translation>
    </message>
    <message>
        <source>Click and drag to move the map</source>
        <translation>Clique e arraste para mover o mapa</translation>
    </message>
    <message>
        <source>Undo last action</source>
        <translation>Desfazer a última ação</translation>
    </message>
    <message>
        <source>Redo last action</source>
        <translation>Refazer a última ação</translation>
    </message>
    <message>
        <source>Random labels</source>
        <translation>Rótulos aleatórios</translation>
    </message>
    <message>
        <source>Mark every plant to count and some spots to ignore. No counting model is available here, so the count is the plants you mark.</source>
        <translation>Marque cada planta a contar e alguns pontos a ignorar. Nenhum modelo de contagem está disponível aqui, então a contagem são as plantas que você marcar.</translation>
    </message>
    <message>
        <source>Click a plant to circle it at the size placed last, or drag from its centre to its edge to size the circle.</source>
        <translation>Clique em uma planta para circulá-la no tamanho usado por último, ou arraste do centro até a borda para definir o tamanho do círculo.</translation>
    </message>
</context>
<context>
    <name>SidebarLayerSelection</name>
    <message>
        <source>Select the layer for the magic selection tool</source>
        <translation>Selecione a camada para a ferramenta de seleção Magic</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Obstáculos</translation>
    </message>
    <message>
        <source>The selected boundaries are not overlapping the layer.</source>
        <translation>Os limites selecionados não se sobrepõem à camada.</translation>
    </message>
    <message>
        <source>Select the layer for the plant counting tool</source>
        <translation>Selecione a camada para a ferramenta de contagem de plantas</translation>
    </message>
    <message>
        <source>Select at least one boundary to define the area where plants will be counted</source>
        <translation>Selecione pelo menos um limite para definir a área em que as plantas serão contadas</translation>
    </message>
</context>
<context>
    <name>SidebarSaveResult</name>
    <message>
        <source>Area annotation</source>
        <translation>Anotação de área</translation>
    </message>
    <message>
        <source>Operation layer</source>
        <translation>Camada de operação</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>Obstáculo</translation>
    </message>
    <message>
        <source>Annotation name</source>
        <translation>Nome da anotação</translation>
    </message>
    <message>
        <source>Operation layer name</source>
        <translation>Nome da camada de operação</translation>
    </message>
    <message>
        <source>Boundary name</source>
        <translation>Nome do limite</translation>
    </message>
    <message>
        <source>Obstacle name</source>
        <translation>Nome do obstáculo</translation>
    </message>
    <message>
        <source>Choose how you would like to convert your selection</source>
        <translation>Escolha como deseja converter sua seleção</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Converter em</translation>
    </message>
    <message>
        <source>One sub polygon per grid cell</source>
        <translation>Um subpolígono por célula da grade</translation>
    </message>
    <message>
        <source>Learn from my data</source>
        <translation>Aprender com meus dados</translation>
    </message>
    <message>
        <source>Choose how you would like to convert your plant count</source>
        <translation>Escolha como deseja converter sua contagem de plantas</translation>
    </message>
    <message>
        <source>Data sharing is not available for this build or account.</source>
        <translation>O compartilhamento de dados não está disponível para esta versão ou conta.</translation>
    </message>
    <message>
        <source>%1 will use your marked examples to enhance your future experience with the plant counting tool.</source>
        <translation>O %1 usará seus exemplos marcados para melhorar sua experiência futura com a ferramenta de contagem de plantas.</translation>
    </message>
</context>
<context>
    <name>SidebarSearchTerm</name>
    <message>
        <source>Optionally describe what you want to select; it can help the tool</source>
        <translation>Opcionalmente, descreva o que deseja selecionar; isso pode ajudar a ferramenta</translation>
    </message>
    <message>
        <source>What to select</source>
        <translation>O que selecionar</translation>
    </message>
    <message>
        <source>Enter search term</source>
        <translation>Digite um termo de pesquisa</translation>
    </message>
</context>
<context>
    <name>SidebarUnitSelection</name>
    <message>
        <source>Choose the unit for your prescription rates. You can still change it later.</source>
        <translation>Escolha a unidade das doses da sua prescrição. Você ainda pode alterá-la depois.</translation>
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
        <translation>Unidades</translation>
    </message>
</context>
<context>
    <name>StateSidebarBase</name>
    <message>
        <source>Next</source>
        <translation>Avançar</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Etapa %1 de %2</translation>
    </message>
</context>
<context>
    <name>StatisticsSummary</name>
    <message>
        <source>Calculating statistics…</source>
        <translation>Calculando estatísticas…</translation>
    </message>
    <message>
        <source>Mean ± standard deviation</source>
        <translation>Média ± desvio padrão</translation>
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
        <translation>Desvio</translation>
    </message>
    <message>
        <source>Difference of the mean index of this rate to the mean index of the whole boundary area</source>
        <translation>Diferença entre o índice médio desta dose e o índice médio de toda a área do limite</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Cobertura</translation>
    </message>
    <message>
        <source>How much of the total area of the boundary is covered by the cells with this rate</source>
        <translation>Quanto da área total do limite é coberto pelas células com esta dose</translation>
    </message>
</context>
<context>
    <name>StatusMessageService</name>
    <message>
        <source>Area is too large for satellite download</source>
        <translation>Área grande demais para download de satélite</translation>
    </message>
    <message>
        <source>Make the boundary area smaller to enable usage for satellite imagery download.</source>
        <translation>Reduza a área do limite para usá-lo no download de imagens de satélite.</translation>
    </message>
    <message>
        <source>Dimensions are too large for satellite download</source>
        <translation>Dimensões grandes demais para download de satélite</translation>
    </message>
    <message>
        <source>Reduce the width and/or height of the boundary to enable usage for satellite imagery download.</source>
        <translation>Reduza a largura e/ou a altura do limite para usá-lo no download de imagens de satélite.</translation>
    </message>
    <message>
        <source>Area is too large for basemap layer creation</source>
        <translation>Área grande demais para criar uma camada do mapa base</translation>
    </message>
    <message>
        <source>Make the boundary area smaller to enable basemap layer creation.</source>
        <translation>Reduza a área do limite para poder criar uma camada do mapa base.</translation>
    </message>
    <message>
        <source>Capture area is too large for basemap layer creation</source>
        <translation>Área de captura grande demais para criar uma camada do mapa base</translation>
    </message>
    <message>
        <source>The capture area exceeds the maximum allowed size. Reduce the selected boundaries or disable &apos;Add buffer&apos;.</source>
        <translation>A área de captura excede o tamanho máximo permitido. Reduza os limites selecionados ou desative &quot;Adicionar margem&quot;.</translation>
    </message>
</context>
<context>
    <name>StorageFolderPage</name>
    <message>
        <source>Data storage folder</source>
        <translation>Pasta de armazenamento de dados</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Escolher pasta</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Selecionar</translation>
    </message>
    <message>
        <source>There may not be enough disk space in this folder.</source>
        <translation>Pode não haver espaço em disco suficiente nesta pasta.</translation>
    </message>
    <message>
        <source>Changing your data storage folder will not move existing projects to the new location.</source>
        <translation>Alterar a pasta de armazenamento de dados não move os projetos existentes para o novo local.</translation>
    </message>
    <message>
        <source>Select the data storage folder</source>
        <translation>Selecione a pasta de armazenamento de dados</translation>
    </message>
</context>
<context>
    <name>TOpsAnnotationsPdfPages</name>
    <message>
        <source>Boundaries and obstacles</source>
        <translation>Limites e obstáculos</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Tipo</translation>
    </message>
    <message numerus="yes">
        <source>with %n boundary(s)</source>
        <translation>
            <numerusform>com %n limite</numerusform>
            <numerusform>com %n limites</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tops::entities::TOpsGeotiffGenerator</name>
    <message>
        <source>The operation layer has no raster to place the prescription on.</source>
        <translation>A camada de operação não tem um raster onde colocar a prescrição.</translation>
    </message>
</context>
<context>
    <name>TOpsOverlays</name>
    <message>
        <source>Hide zone statistics</source>
        <translation>Ocultar estatísticas das zonas</translation>
    </message>
    <message>
        <source>Zone statistics</source>
        <translation>Estatísticas das zonas</translation>
    </message>
</context>
<context>
    <name>TOpsPalette</name>
    <message>
        <source>Fill single cells of the selected rate with surrounding rate</source>
        <translation>Preencher células isoladas da dose selecionada com a dose vizinha</translation>
    </message>
    <message>
        <source>Add buffer around cells of the selected rate</source>
        <translation>Adicionar margem ao redor das células da dose selecionada</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Limpar tudo</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Tamanho do pincel</translation>
    </message>
    <message>
        <source>Grid colors</source>
        <translation>Cores da grade</translation>
    </message>
</context>
<context>
    <name>TOpsZonationSettings</name>
    <message>
        <source>Zonation settings</source>
        <translation>Configurações de zoneamento</translation>
    </message>
    <message>
        <source>The zones appear here once the zonation has been calculated.</source>
        <translation>As zonas aparecem aqui depois que o zoneamento é calculado.</translation>
    </message>
    <message>
        <source>Zone distribution</source>
        <translation>Distribuição das zonas</translation>
    </message>
    <message>
        <source>Equal intervals</source>
        <translation>Intervalos iguais</translation>
    </message>
    <message>
        <source>Quantile</source>
        <translation>Quantis</translation>
    </message>
    <message>
        <source>Manual intervals</source>
        <translation>Intervalos manuais</translation>
    </message>
    <message>
        <source>Rate brackets</source>
        <translation>Faixas de dose</translation>
    </message>
    <message>
        <source>Reset all</source>
        <translation>Redefinir tudo</translation>
    </message>
    <message>
        <source>Reset to default values</source>
        <translation>Restaurar valores padrão</translation>
    </message>
    <message>
        <source>Create operation layer</source>
        <translation>Criar camada de operação</translation>
    </message>
</context>
<context>
    <name>TrimLayers</name>
    <message>
        <source>Trim layers</source>
        <translation>Recortar camadas</translation>
    </message>
    <message>
        <source>Field boundary</source>
        <translation>Limite do talhão</translation>
    </message>
    <message>
        <source>No boundary</source>
        <translation>Sem limite</translation>
    </message>
    <message>
        <source>Select layers to trim</source>
        <translation>Selecione as camadas a recortar</translation>
    </message>
    <message>
        <source>This boundary does not intersect with any layer.</source>
        <translation>Este limite não cruza nenhuma camada.</translation>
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
        <translation>Meu primeiro mapa de índice de vegetação</translation>
    </message>
    <message>
        <source>Download the example imagery and learn how to create a vegetation index map.</source>
        <translation>Baixe as imagens de exemplo e aprenda a criar um mapa de índice de vegetação.</translation>
    </message>
    <message>
        <source>Weeds on fallow detection</source>
        <translation>Detecção de plantas daninhas em pousio</translation>
    </message>
    <message>
        <source>Detect weeds on fallow (Green on Brown) by using the Targeted Operation zonation feature.</source>
        <translation>Detecte plantas daninhas em pousio (verde sobre marrom) usando o zoneamento das operações direcionadas.</translation>
    </message>
    <message>
        <source>Pasture weeds detection</source>
        <translation>Detecção de plantas daninhas em pastagem</translation>
    </message>
    <message>
        <source>Detect weeds on pasture (Green on Green) by using the Magic Tool.</source>
        <translation>Detecte plantas daninhas em pastagem (verde sobre verde) usando a ferramenta Magic.</translation>
    </message>
    <message>
        <source>Ask our support assistant</source>
        <translation>Pergunte ao nosso assistente de suporte</translation>
    </message>
    <message>
        <source>Our support assistant is trained on all the technical documentation. If it cannot help you, it offers a link to create a support ticket.</source>
        <translation>Nosso assistente de suporte foi treinado com toda a documentação técnica. Se não puder ajudar, ele oferece um link para criar um ticket de suporte.</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Comunidade</translation>
    </message>
    <message>
        <source>Our user forum is a friendly place for discussion of drones, agriculture and related interests.</source>
        <translation>Nosso fórum de usuários é um lugar amigável para conversar sobre drones, agricultura e interesses relacionados.</translation>
    </message>
    <message>
        <source>Tutorial videos</source>
        <translation>Vídeos tutoriais</translation>
    </message>
    <message>
        <source>Explore Tillora with our tutorials, from beginner features to advanced use cases.</source>
        <translation>Conheça o TILLORA com nossos tutoriais, dos recursos básicos aos casos de uso avançados.</translation>
    </message>
    <message>
        <source>TILLORA Essentials certification</source>
        <translation>Certificação TILLORA Essentials</translation>
    </message>
    <message>
        <source>Take our online course to learn about the full TILLORA workflow, then get certified!</source>
        <translation>Faça nosso curso on-line para conhecer todo o fluxo de trabalho do TILLORA e receba sua certificação!</translation>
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
        <translation>Ex.: metro, hectare, litro</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Imperial</translation>
    </message>
    <message>
        <source>E.g. foot, acre, gallon</source>
        <translation>Ex.: pé, acre, galão</translation>
    </message>
</context>
<context>
    <name>UserConsentDialog</name>
    <message>
        <source>Learn from my data</source>
        <translation>Aprender com meus dados</translation>
    </message>
    <message>
        <source>This option will send the data of the cells you marked as &quot;wanted&quot; or &quot;not wanted&quot; to a private %1 server so that we can improve this and other tools for you and other users. We will send the following information for the marked cells:</source>
        <translation>Esta opção enviará os dados das células que você marcou como &quot;desejado&quot; ou &quot;não desejado&quot; para um servidor privado do %1, para que possamos melhorar esta e outras ferramentas para você e outros usuários. Enviaremos as seguintes informações das células marcadas:</translation>
    </message>
    <message>
        <source>Image data</source>
        <translation>Dados de imagem</translation>
    </message>
    <message>
        <source>Labeled as &quot;wanted&quot; or &quot;not wanted&quot;</source>
        <translation>Marcado como &quot;desejado&quot; ou &quot;não desejado&quot;</translation>
    </message>
    <message>
        <source>Position and shape of the cell on the earth</source>
        <translation>Posição e forma da célula na Terra</translation>
    </message>
    <message>
        <source>Name of the layer the grid was created on</source>
        <translation>Nome da camada em que a grade foi criada</translation>
    </message>
    <message>
        <source>Size of the layer (area)</source>
        <translation>Tamanho da camada (área)</translation>
    </message>
    <message>
        <source>Acquisition time of the layer (original image capture time)</source>
        <translation>Hora de aquisição da camada (hora original de captura da imagem)</translation>
    </message>
    <message>
        <source>Name of the created result</source>
        <translation>Nome do resultado criado</translation>
    </message>
    <message>
        <source>Name of the project</source>
        <translation>Nome do projeto</translation>
    </message>
    <message>
        <source>%1 user account number</source>
        <translation>Número da conta de usuário %1</translation>
    </message>
    <message>
        <source>Text entered for &quot;What to select&quot;</source>
        <translation>Texto digitado em &quot;O que selecionar&quot;</translation>
    </message>
</context>
<context>
    <name>WaterManagementExportMenu</name>
    <message>
        <source>Water management</source>
        <translation>Gestão de água</translation>
    </message>
    <message>
        <source>XYZ points</source>
        <translation>Pontos XYZ</translation>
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
        <translation>Preparando a grade…</translation>
    </message>
    <message>
        <source>Zonation failed</source>
        <translation>Falha no zoneamento</translation>
    </message>
    <message>
        <source>The index values of the grid cells could not be computed.</source>
        <translation>Não foi possível calcular os valores de índice das células da grade.</translation>
    </message>
</context>
<context>
    <name>ZonationSetup</name>
    <message>
        <source>Configure how the cells are pre-filled based on the index layer</source>
        <translation>Configure como as células são preenchidas a partir da camada de índice</translation>
    </message>
    <message>
        <source>Number of zones</source>
        <translation>Número de zonas</translation>
    </message>
    <message>
        <source>Index value of cell</source>
        <translation>Valor do índice da célula</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Média</translation>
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
        <translation>Detalhe das zonas</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Fino</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>Grosseiro</translation>
    </message>
</context>
<context>
    <name>application::exports::TrimbleMultiPlaneConverter</name>
    <message>
        <source>Start trimble converter…</source>
        <translation>Iniciando o conversor Trimble…</translation>
    </message>
</context>
<context>
    <name>basemap_layer::BasemapLayerBackend</name>
    <message>
        <source>Creating layer from basemap…</source>
        <translation>Criando camada a partir do mapa base…</translation>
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
        <translation>Tentar novamente</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Continuar</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Fechar</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Exportar</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Excluir</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Salvar</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Editar</translation>
    </message>
    <message>
        <source>Center on screen</source>
        <translation>Centralizar na tela</translation>
    </message>
    <message>
        <source>Edit area</source>
        <translation>Editar área</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Excluir tudo</translation>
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
        <translation>Criar novo</translation>
    </message>
    <message>
        <source>Create layer</source>
        <translation>Criar camada</translation>
    </message>
    <message>
        <source>Upload to John Deere</source>
        <translation>Enviar para a John Deere</translation>
    </message>
</context>
<context>
    <name>commonStrings::CompositeLabels</name>
    <message>
        <source>Color band display scheme</source>
        <translation>Esquema de exibição das bandas de cor</translation>
    </message>
    <message>
        <source>Displayed colors</source>
        <translation>Cores exibidas</translation>
    </message>
</context>
<context>
    <name>commonStrings::FileDialogTexts</name>
    <message>
        <source>The selected folder may not have sufficient disk space. Data may fail to save unexpectedly. Please ensure you have enough disk space and the necessary write permissions, or choose a different folder.</source>
        <translation>A pasta selecionada pode não ter espaço em disco suficiente. O salvamento dos dados pode falhar inesperadamente. Verifique se há espaço em disco suficiente e as permissões de gravação necessárias, ou escolha outra pasta.</translation>
    </message>
    <message>
        <source>Geometry files</source>
        <translation>Arquivos de geometria</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>Imagens JPEG</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Selecionar arquivos</translation>
    </message>
</context>
<context>
    <name>commonStrings::HeaderTexts</name>
    <message>
        <source>Upload to KWARELcloud</source>
        <translation>Enviar para o KWARELcloud</translation>
    </message>
    <message>
        <source>Upload to John Deere</source>
        <translation>Enviar para a John Deere</translation>
    </message>
    <message>
        <source>Upload finished</source>
        <translation>Envio concluído</translation>
    </message>
    <message>
        <source>Water management</source>
        <translation>Gestão de água</translation>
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
        <translation>Clicar e arrastar move o mapa</translation>
    </message>
    <message>
        <source>Mouse click shows pixel values</source>
        <translation>Clicar mostra os valores dos pixels</translation>
    </message>
    <message>
        <source>Switch between add and delete</source>
        <translation>Alternar entre adicionar e excluir</translation>
    </message>
    <message>
        <source>Hide grid and selection</source>
        <translation>Ocultar grade e seleção</translation>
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
        <translation>Espaço</translation>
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
        <translation>Elevação</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Índice</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Operação</translation>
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
        <translation>Camada do mapa base</translation>
    </message>
</context>
<context>
    <name>commonStrings::LinkTexts</name>
    <message>
        <source>Learn more</source>
        <translation>Saiba mais</translation>
    </message>
    <message>
        <source>Go to KWARELcloud project</source>
        <translation>Ir para o projeto no KWARELcloud</translation>
    </message>
</context>
<context>
    <name>commonStrings::ListLabels</name>
    <message>
        <source>Select layers</source>
        <translation>Selecionar camadas</translation>
    </message>
    <message>
        <source>Select layer</source>
        <translation>Selecionar camada</translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation>Camada de origem</translation>
    </message>
    <message>
        <source>No boundaries yet</source>
        <translation>Ainda não há limites</translation>
    </message>
    <message>
        <source>No obstacles yet</source>
        <translation>Ainda não há obstáculos</translation>
    </message>
    <message>
        <source>No surface model layers yet</source>
        <translation>Ainda não há camadas de modelo de superfície</translation>
    </message>
    <message>
        <source>No eligible layers</source>
        <translation>Nenhuma camada elegível</translation>
    </message>
    <message>
        <source>No uploads exist yet.</source>
        <translation>Ainda não há envios.</translation>
    </message>
</context>
<context>
    <name>commonStrings::MiscTexts</name>
    <message>
        <source>Project created in a newer version</source>
        <translation>Projeto criado em uma versão mais nova</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Inválido</translation>
    </message>
    <message>
        <source>Upload to</source>
        <translation>Enviar para</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Satélite</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Ruas</translation>
    </message>
    <message>
        <source>map</source>
        <translation>mapa</translation>
    </message>
    <message>
        <source>Map created in a newer version</source>
        <translation>Mapa criado em uma versão mais nova</translation>
    </message>
    <message>
        <source>Previous uploads to KWARELcloud.</source>
        <translation>Envios anteriores ao KWARELcloud.</translation>
    </message>
    <message>
        <source>Your data has been uploaded to a new KWARELcloud project. Sharing is managed directly on KWARELcloud.</source>
        <translation>Seus dados foram enviados para um novo projeto no KWARELcloud. O compartilhamento é gerenciado diretamente no KWARELcloud.</translation>
    </message>
    <message>
        <source>If needed, select obstacles (trees, waterways, poles etc.)</source>
        <translation>Se necessário, selecione obstáculos (árvores, cursos d&apos;água, postes etc.)</translation>
    </message>
    <message>
        <source>Data sharing is not available when using staging servers, or when using a non-Kwarel account with a non-release build.</source>
        <translation>O compartilhamento de dados não está disponível com servidores de teste, nem com uma conta que não seja Kwarel em uma versão que não seja de lançamento.</translation>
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
        <translation>Listando projetos…</translation>
    </message>
    <message>
        <source>Creating overviews…</source>
        <translation>Criando visões gerais…</translation>
    </message>
    <message>
        <source>Trimming…</source>
        <translation>Recortando…</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Pesquisando…</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Carregando…</translation>
    </message>
</context>
<context>
    <name>commonStrings::SatelliteLabels</name>
    <message>
        <source>Contains modified Copernicus Sentinel data (%1) processed by Sentinel Hub</source>
        <translation>Contém dados modificados do Copernicus Sentinel (%1) processados pelo Sentinel Hub</translation>
    </message>
    <message>
        <source>Satellite imagery</source>
        <translation>Imagens de satélite</translation>
    </message>
    <message>
        <source>14 days</source>
        <translation>14 dias</translation>
    </message>
    <message>
        <source>Please select, import or create a field boundary for which you want to display satellite imagery.</source>
        <translation>Selecione, importe ou crie um limite de talhão para exibir as imagens de satélite.</translation>
    </message>
    <message>
        <source>Cloud coverage</source>
        <translation>Cobertura de nuvens</translation>
    </message>
    <message>
        <source>Older</source>
        <translation>Mais antigas</translation>
    </message>
    <message>
        <source>Newer</source>
        <translation>Mais recentes</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Custo</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Saldo</translation>
    </message>
    <message>
        <source>Refresh balance</source>
        <translation>Atualizar saldo</translation>
    </message>
    <message>
        <source>The MultiPolygon boundary was expanded to include all of its sub-polygons</source>
        <translation>O limite MultiPolygon foi ampliado para incluir todos os seus subpolígonos</translation>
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
        <translation>Tamanho da célula</translation>
    </message>
</context>
<context>
    <name>commonStrings::SpatialEntityTexts</name>
    <message>
        <source>Annotations</source>
        <translation>Anotações</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Área</translation>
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
        <translation>Camadas</translation>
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
        <translation>Mostrar anotações</translation>
    </message>
    <message>
        <source>Show labels</source>
        <translation>Mostrar rótulos</translation>
    </message>
    <message>
        <source>Hide overlays</source>
        <translation>Ocultar sobreposições</translation>
    </message>
    <message>
        <source>Show basemap layer border</source>
        <translation>Mostrar borda da camada do mapa base</translation>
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
        <translation>Hora de aquisição</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Descrição</translation>
    </message>
    <message>
        <source>Mean index</source>
        <translation>Índice médio</translation>
    </message>
    <message>
        <source>Mean height</source>
        <translation>Altura média</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Nome</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Tamanho</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Criado</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Modificado</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Tamanho da célula</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Comprimento</translation>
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
        <translation>Contagem</translation>
    </message>
    <message>
        <source>Pixel value</source>
        <translation>Valor do pixel</translation>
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
        <translation>Padrão</translation>
    </message>
    <message>
        <source>This produces a natural-looking image that closely resembles how the human eye would see the Earth.</source>
        <translation>Produz uma imagem de aspecto natural, muito parecida com o que o olho humano veria da Terra.</translation>
    </message>
    <message>
        <source>The Red Edge Composite is designed to highlight vegetation dynamics, especially chlorophyll content and subtle canopy stress, by combining both visible and near-visible bands. By placing Red Edge, NIR, and Green into RGB channels respectively, this composite offers a balanced view of plant health, blending structural and pigment-related signals. The Red Edge band lies between the red and NIR regions, making it highly sensitive to early physiological changes in plants, especially before visible symptoms emerge.</source>
        <translation>A composição Red Edge destaca a dinâmica da vegetação, em especial o teor de clorofila e o estresse sutil do dossel, combinando bandas visíveis e quase visíveis. Ao colocar Red Edge, NIR e verde nos canais RGB, respectivamente, ela oferece uma visão equilibrada da sanidade das plantas, combinando sinais estruturais e de pigmentos. A banda Red Edge fica entre as regiões do vermelho e do NIR, o que a torna muito sensível a mudanças fisiológicas precoces, sobretudo antes de sintomas visíveis.</translation>
    </message>
    <message>
        <source>This composite emphasizes subtle changes in plant physiology—particularly in the early stages of crop stress. By mapping Near-Infrared (NIR), Red Edge (RE), and Red bands to RGB channels respectively, it reveals variations in chlorophyll content and internal leaf structure before visual symptoms appear. Because the Red Edge is sensitive to chlorophyll degradation and NIR captures structural changes in the canopy, this composite is powerful for pre-symptomatic stress detection.</source>
        <translation>Esta composição destaca mudanças sutis na fisiologia das plantas, principalmente nos estágios iniciais de estresse da lavoura. Ao mapear infravermelho próximo (NIR), Red Edge (RE) e vermelho nos canais RGB, respectivamente, revela variações no teor de clorofila e na estrutura interna da folha antes de sintomas visíveis. Como o Red Edge é sensível à degradação da clorofila e o NIR capta mudanças estruturais do dossel, a composição é útil para detectar estresse antes dos sintomas.</translation>
    </message>
    <message>
        <source>The traditional multispectral (MSP) composite uses Near-Infrared (NIR), Red, and Green bands to create a powerful visualization of vegetation health and biomass. Healthy vegetation reflects strongly in NIR and absorbs red light for photosynthesis. This band configuration exaggerates that contrast, making it easier to spot vital vs. stressed plant areas, even when they look similar in natural color. This composite is widely adopted in remote sensing due to its simplicity and effectiveness in vegetation and land cover assessment.</source>
        <translation>A composição multiespectral (MSP) tradicional usa as bandas infravermelho próximo (NIR), vermelho e verde para visualizar com clareza a sanidade e a biomassa da vegetação. A vegetação sadia reflete muito no NIR e absorve a luz vermelha na fotossíntese. Esta configuração de bandas acentua esse contraste e facilita distinguir áreas vigorosas de áreas estressadas, mesmo quando parecem iguais em cor natural. A composição é muito usada em sensoriamento remoto pela simplicidade e eficácia na avaliação da vegetação e da cobertura do solo.</translation>
    </message>
    <message>
        <source>This composite highlights vegetation vigor and biomass by leveraging the strong reflectance of plants in the near-infrared (NIR) band and their strong absorption in the red band. It makes healthy vegetation stand out clearly and allows for quick visual assessment of plant density, health, and growth stages. Because plants reflect much more NIR than other surfaces, this setup is highly effective in identifying subtle differences in canopy density or coverage.</source>
        <translation>Esta composição destaca o vigor e a biomassa da vegetação aproveitando a forte refletância das plantas no infravermelho próximo (NIR) e sua forte absorção no vermelho. A vegetação sadia se destaca claramente e permite avaliar a olho a densidade, a sanidade e os estádios das plantas. Como as plantas refletem muito mais NIR que outras superfícies, esta configuração identifica bem diferenças sutis de densidade ou cobertura do dossel.</translation>
    </message>
    <message>
        <source>This composite emphasizes subtle variations in plant health, especially before symptoms are visible in the Red/NIR spectrum. Because Red Edge is highly sensitive to chlorophyll content, it responds well to early-stage stress, nutrient deficiencies, or disease onset.</source>
        <translation>Esta composição destaca variações sutis na sanidade das plantas, sobretudo antes de os sintomas aparecerem no espectro vermelho/NIR. Como o Red Edge é muito sensível ao teor de clorofila, responde bem a estresse precoce, deficiências nutricionais ou início de doenças.</translation>
    </message>
    <message>
        <source>This composite maps Red, Green, and Red Edge bands to RGB channels respectively (Red: Red, Green: Green, Blue: Red Edge). It creates a high-contrast visualization, making it effective for delineating vegetation and other land cover types, especially when standard NIR bands are saturated or for detailed visual inspection.</source>
        <translation>Esta composição mapeia as bandas vermelho, verde e Red Edge nos canais RGB, respectivamente (vermelho: vermelho, verde: verde, azul: Red Edge). Cria uma visualização de alto contraste, eficaz para delimitar vegetação e outras coberturas do solo, sobretudo quando as bandas NIR padrão estão saturadas, ou para inspeção visual detalhada.</translation>
    </message>
    <message>
        <source>This composite combines strong vegetation reflectance (NIR), early stress sensitivity (RE), and visible spectrum (Green). Effective in discriminating crop types from each other or from weeds, especially in row crops.</source>
        <translation>Esta composição combina a forte refletância da vegetação (NIR), a sensibilidade precoce ao estresse (RE) e o espectro visível (verde). Eficaz para diferenciar culturas entre si ou de plantas daninhas, sobretudo em culturas em linha.</translation>
    </message>
    <message>
        <source>A reverse-style composite, swapping traditional roles to invert the look of vegetation. It&apos;s unconventional, but provides contrast boosts, making subtle vegetation patterns more apparent.</source>
        <translation>Uma composição invertida, que troca os papéis tradicionais e inverte o aspecto da vegetação. É pouco convencional, mas aumenta o contraste e deixa padrões sutis de vegetação mais evidentes.</translation>
    </message>
    <message>
        <source>This composite is great for highlighting biomass variability and subtle stress. Works well in areas where you need to detect early signs of plant aging or stress before NDVI shows anything.</source>
        <translation>Esta composição é ótima para destacar a variabilidade da biomassa e o estresse sutil. Funciona bem quando é preciso detectar sinais precoces de envelhecimento ou estresse das plantas antes que o NDVI mostre algo.</translation>
    </message>
    <message>
        <source>This composite combines two shortwave-infrared bands with visible blue light to provide detailed information on moisture content, thermal anomalies, and surface composition. Since SWIR-2 (B12) is more sensitive to thermal and moisture variations, and SWIR-1 (B11) detects plant and soil water content, the combination emphasizes dry or burned areas and helps distinguish natural vs. built-up surfaces. The blue band adds surface texture and contrast.</source>
        <translation>Esta composição une duas bandas do infravermelho de ondas curtas à luz azul visível para dar informações detalhadas sobre umidade, anomalias térmicas e composição da superfície. Como o SWIR-2 (B12) é mais sensível a variações térmicas e de umidade e o SWIR-1 (B11) detecta o teor de água de plantas e solo, a combinação destaca áreas secas ou queimadas e ajuda a distinguir superfícies naturais de construídas. A banda azul acrescenta textura e contraste.</translation>
    </message>
    <message>
        <source>This composite—commonly referred to as the Agriculture RGB Composite—leverages the moisture sensitivity of SWIR-1, the chlorophyll reflectance of NIR, and the surface visibility of the blue band to offer a powerful tool for monitoring agricultural conditions.</source>
        <translation>Esta composição, conhecida como composição RGB agrícola, aproveita a sensibilidade à umidade do SWIR-1, a refletância da clorofila no NIR e a visibilidade da superfície na banda azul, oferecendo uma ferramenta poderosa para monitorar as condições agrícolas.</translation>
    </message>
    <message>
        <source>This composite combines SWIR-2 (Band 12), SWIR-1 (Band 11), and Blue (Band 2), mapped to RGB respectively. It&apos;s highly effective for analyzing thermal features, moisture, burned areas, and geological formations. SWIR bands are sensitive to water content, mineral composition, and thermal radiation, making this composite especially useful for disaster monitoring, land surface characterization, and geological mapping.</source>
        <translation>Esta composição combina SWIR-2 (banda 12), SWIR-1 (banda 11) e azul (banda 2), mapeadas em RGB, respectivamente. É muito eficaz para analisar feições térmicas, umidade, áreas queimadas e formações geológicas. As bandas SWIR são sensíveis ao teor de água, à composição mineral e à radiação térmica, o que torna esta composição especialmente útil no monitoramento de desastres, na caracterização da superfície terrestre e no mapeamento geológico.</translation>
    </message>
    <message>
        <source>It emphasizes subtle differences in vegetation health and vigor, especially before visible symptoms emerge in the traditional Red-NIR spectrum. The addition of the Red Edge band (B06), which is highly sensitive to chlorophyll content, allows for earlier detection of plant stress.</source>
        <translation>Destaca diferenças sutis na sanidade e no vigor da vegetação, sobretudo antes de sintomas visíveis no espectro tradicional vermelho-NIR. A banda Red Edge adicionada (B06), muito sensível ao teor de clorofila, permite detectar o estresse das plantas mais cedo.</translation>
    </message>
    <message>
        <source>It highlights subtle variations in plant health and canopy structure by leveraging the sensitivity of Red Edge (B05) to chlorophyll and NIR (B08) to cell structure. This makes it ideal for detecting stress early, even before changes are visible in standard vegetation indices like NDVI.</source>
        <translation>Destaca variações sutis na sanidade das plantas e na estrutura do dossel aproveitando a sensibilidade do Red Edge (B05) à clorofila e do NIR (B08) à estrutura celular. É ideal para detectar estresse cedo, antes mesmo de as mudanças aparecerem em índices de vegetação padrão como o NDVI.</translation>
    </message>
    <message>
        <source>This composite highlights vegetation health (from NIR) while also including moisture sensitivity from SWIR. The red band helps distinguish bare soil, and the blend provides a balanced view of both biomass and plant water stress.</source>
        <translation>Esta composição destaca a sanidade da vegetação (pelo NIR) e inclui a sensibilidade à umidade do SWIR. A banda vermelha ajuda a distinguir solo exposto, e a combinação dá uma visão equilibrada da biomassa e do estresse hídrico das plantas.</translation>
    </message>
    <message>
        <source>A powerful composite for assessing vegetation moisture, burn scars, and soil dryness. Both SWIR bands (B11 &amp; B12) enhance sensitivity to water content, while NIR captures canopy structure.</source>
        <translation>Uma composição poderosa para avaliar a umidade da vegetação, cicatrizes de queimadas e a secura do solo. As duas bandas SWIR (B11 e B12) aumentam a sensibilidade ao teor de água, enquanto o NIR capta a estrutura do dossel.</translation>
    </message>
    <message>
        <source>This composite blends moisture, biomass, and photosynthetic activity in a single view. It&apos;s useful for monitoring crop water stress and plant health variations across large areas.</source>
        <translation>Esta composição reúne umidade, biomassa e atividade fotossintética em uma única vista. É útil para monitorar o estresse hídrico da lavoura e variações de sanidade em grandes áreas.</translation>
    </message>
    <message>
        <source>A qualitative visualization for RGB imagery: maps Red to R, Green to G, and sets Blue = (Red + Green) / 2 to dampen blue and highlight relative yellowness. Useful for scanning chlorosis/senescence gradients; not a biophysical index.</source>
        <translation>Uma visualização qualitativa para imagens RGB: mapeia vermelho em R, verde em G e define azul = (vermelho + verde) / 2 para atenuar o azul e realçar o amarelecimento relativo. Útil para examinar gradientes de clorose/senescência; não é um índice biofísico.</translation>
    </message>
    <message>
        <source>A simple rearrangement of RGB where Blue and Green are swapped. This creates enhanced contrast between vegetation and soil, making crop rows and field patterns more distinct. Used for visual enhancement and stylistic mapping.</source>
        <translation>Um simples rearranjo do RGB em que azul e verde são trocados. Aumenta o contraste entre vegetação e solo, deixando as linhas de plantio e os padrões do talhão mais nítidos. Usado para realce visual e mapeamento estilizado.</translation>
    </message>
    <message>
        <source>An inversion of the traditional RGB (Red: Green, Green: Red, Blue: Blue) that flips color meaning, creating strong contrast between vegetation and soil. This enhances the visibility of crop rows and canopy features for agricultural analysis.</source>
        <translation>Uma inversão do RGB tradicional (vermelho: verde, verde: vermelho, azul: azul) que troca o significado das cores e cria forte contraste entre vegetação e solo. Melhora a visibilidade das linhas de plantio e das feições do dossel na análise agronômica.</translation>
    </message>
    <message>
        <source>Uses the Excess Green Index (ExG) to highlight green vegetation, separating it from soil and man-made surfaces. Good for plant segmentation and weed detection.</source>
        <translation>Usa o índice de excesso de verde (ExG) para destacar a vegetação verde e separá-la do solo e de superfícies artificiais. Bom para segmentação de plantas e detecção de plantas daninhas.</translation>
    </message>
    <message>
        <source>Simulates traditional color infrared film. It&apos;s the most common false color composite in remote sensing, especially for vegetation.</source>
        <translation>Simula o filme infravermelho colorido tradicional. É a composição em falsa cor mais comum no sensoriamento remoto, sobretudo para vegetação.</translation>
    </message>
    <message>
        <source>Monitoring plant stress and nutrient variability. Tracking crop growth stages and vegetation density. Zoning fields by vigor or performance. Supporting variable rate application decisions (fertilizer, irrigation).</source>
        <translation>Monitoramento do estresse das plantas e da variabilidade nutricional. Acompanhamento dos estádios e da densidade da vegetação. Zoneamento de talhões por vigor ou produtividade. Apoio a decisões de aplicação em taxa variável (fertilizante, irrigação).</translation>
    </message>
    <message>
        <source>Early detection of nutrient deficiencies (e.g., nitrogen). Monitoring chlorophyll breakdown and photosynthetic activity. Distinguishing zones of plant vigor. Detecting disease onset or water stress before visible damage.</source>
        <translation>Detecção precoce de deficiências nutricionais (ex.: nitrogênio). Monitoramento da degradação da clorofila e da atividade fotossintética. Distinção de zonas de vigor. Detecção do início de doenças ou de estresse hídrico antes de danos visíveis.</translation>
    </message>
    <message>
        <source>General vegetation analysis. Crop health monitoring. Estimating biomass and canopy density. Land cover classification. Deforestation / reforestation tracking.</source>
        <translation>Análise geral da vegetação. Monitoramento da sanidade da lavoura. Estimativa de biomassa e densidade do dossel. Classificação da cobertura do solo. Acompanhamento de desmatamento / reflorestamento.</translation>
    </message>
    <message>
        <source>Vegetation monitoring and biomass estimation. Crop mapping and yield prediction. Differentiating healthy vs. sparse/stressed vegetation. Assessing reforestation or deforestation. Wetland and waterbody detection (water appears dark/black).</source>
        <translation>Monitoramento da vegetação e estimativa de biomassa. Mapeamento de culturas e previsão de produtividade. Diferenciação entre vegetação sadia e rala/estressada. Avaliação de reflorestamento ou desmatamento. Detecção de áreas úmidas e corpos d&apos;água (a água aparece escura/preta).</translation>
    </message>
    <message>
        <source>Early detection of plant stress. Monitoring nitrogen levels or chlorophyll breakdown. Distinguishing crop vigor zones.</source>
        <translation>Detecção precoce do estresse das plantas. Monitoramento dos níveis de nitrogênio ou da degradação da clorofila. Distinção de zonas de vigor da lavoura.</translation>
    </message>
    <message>
        <source>Excellent for high-contrast delineation of vegetation, bare ground. Useful for identifying crop rows, field boundaries, and water bodies. Provides a distinct visual for vegetation health assessment, particularly in areas where standard NIR saturation is an issue.</source>
        <translation>Excelente para delimitar com alto contraste vegetação e solo exposto. Útil para identificar linhas de plantio, limites de talhão e corpos d&apos;água. Oferece uma visualização distinta para avaliar a sanidade da vegetação, sobretudo onde a saturação do NIR padrão é um problema.</translation>
    </message>
    <message>
        <source>Crop vs. weed discrimination (especially for precision spraying). Differentiating field edges, weeds, or bare soil in green crops. Good for vegetation classification or segmentation.</source>
        <translation>Distinção entre cultura e plantas daninhas (sobretudo para pulverização de precisão). Diferenciação de bordas do talhão, plantas daninhas ou solo exposto em lavouras verdes. Boa para classificação ou segmentação da vegetação.</translation>
    </message>
    <message>
        <source>Highlight canopy structure or variability in high-biomass crops (like maize or forest plantations). Useful when standard composites are visually too uniform.</source>
        <translation>Destaca a estrutura ou a variabilidade do dossel em culturas de alta biomassa (como milho ou plantações florestais). Útil quando as composições padrão parecem uniformes demais.</translation>
    </message>
    <message>
        <source>Monitoring biomass accumulation. Canopy cover mapping or crop maturity analysis. Effective for time-series comparisons between growth stages.</source>
        <translation>Monitoramento do acúmulo de biomassa. Mapeamento da cobertura do dossel ou análise da maturação. Eficaz para comparar séries temporais entre estádios.</translation>
    </message>
    <message>
        <source>Burn scar and fire severity detection. Soil moisture and drought monitoring. Geological mapping. Ice vs. water cloud discrimination. Urban heat island and land cover classification.</source>
        <translation>Detecção de cicatrizes de queimadas e da severidade do fogo. Monitoramento da umidade do solo e da seca. Mapeamento geológico. Distinção entre nuvens de gelo e de água. Ilhas de calor urbanas e classificação da cobertura do solo.</translation>
    </message>
    <message>
        <source>Monitoring crop health and stress. Estimating plant and soil moisture levels. Detecting burn scars, drought impact, or irrigation issues. Separating vegetation, bare soil, and urban surfaces.</source>
        <translation>Monitoramento da sanidade e do estresse da lavoura. Estimativa da umidade das plantas e do solo. Detecção de cicatrizes de queimadas, efeitos da seca ou problemas de irrigação. Separação de vegetação, solo exposto e superfícies urbanas.</translation>
    </message>
    <message>
        <source>Burned area detection: Recently burned vegetation and charred land reflect strongly in B12 and B11, appearing bright. Moisture analysis: Water-rich soils and plants absorb SWIR and appear darker. Snow/ice discrimination: Unlike visible bands, SWIR distinguishes between ice, snow, and clouds. Geological mapping: Different rock and soil types show distinct spectral responses in SWIR, useful for mineral exploration.</source>
        <translation>Detecção de áreas queimadas: a vegetação recém-queimada e o terreno carbonizado refletem muito em B12 e B11 e aparecem claros. Análise de umidade: solos e plantas ricos em água absorvem o SWIR e aparecem mais escuros. Distinção de neve/gelo: ao contrário das bandas visíveis, o SWIR distingue gelo, neve e nuvens. Mapeamento geológico: tipos diferentes de rocha e solo têm respostas espectrais próprias no SWIR, úteis na exploração mineral.</translation>
    </message>
    <message>
        <source>Early detection of nutrient deficiencies or disease onset. Monitoring crop vigor and chlorophyll breakdown. Identifying variability within fields for precision agriculture. Supporting vegetation classification in complex landscapes.</source>
        <translation>Detecção precoce de deficiências nutricionais ou do início de doenças. Monitoramento do vigor da lavoura e da degradação da clorofila. Identificação da variabilidade dentro dos talhões para a agricultura de precisão. Apoio à classificação da vegetação em paisagens complexas.</translation>
    </message>
    <message>
        <source>Early crop stress detection (before it becomes visible in RGB). Chlorophyll sensitivity: helps monitor nitrogen content and plant aging. Precision agriculture: identifying zones of reduced vigor or health. Canopy density and structure analysis.</source>
        <translation>Detecção precoce do estresse da lavoura (antes de ficar visível no RGB). Sensibilidade à clorofila: ajuda a monitorar o teor de nitrogênio e o envelhecimento das plantas. Agricultura de precisão: identificação de zonas com menor vigor ou sanidade. Análise da densidade e da estrutura do dossel.</translation>
    </message>
    <message>
        <source>Crop condition and moisture status. Early drought stress detection. Fire scar detection and land degradation.</source>
        <translation>Condição e umidade da lavoura. Detecção precoce do estresse por seca. Detecção de cicatrizes de queimadas e da degradação do solo.</translation>
    </message>
    <message>
        <source>Burn severity mapping. Soil moisture and drought analysis. Fire damage and post-burn vegetation recovery.</source>
        <translation>Mapeamento da severidade das queimadas. Análise da umidade do solo e da seca. Danos do fogo e recuperação da vegetação após queimadas.</translation>
    </message>
    <message>
        <source>Identifying early vegetation stress or damage. Crop zoning and management. Vegetation type separation.</source>
        <translation>Identificação precoce de estresse ou danos na vegetação. Zoneamento e manejo de lavouras. Separação de tipos de vegetação.</translation>
    </message>
    <message>
        <source>Quick screening for chlorosis/senescence. Residue vs. canopy separation. Gradient-style stress visualization. Educational/stylistic views.</source>
        <translation>Triagem rápida de clorose/senescência. Separação entre palhada e dossel. Visualização do estresse em gradiente. Vistas didáticas/estilizadas.</translation>
    </message>
    <message>
        <source>Enhanced crop row visibility. Field pattern analysis. Soil vs. vegetation contrast. Agricultural field monitoring.</source>
        <translation>Melhor visibilidade das linhas de plantio. Análise dos padrões do talhão. Contraste entre solo e vegetação. Monitoramento de talhões agrícolas.</translation>
    </message>
    <message>
        <source>Clear delineation of crop rows. Enhanced visualization of canopy structure and density. Agricultural field mapping and monitoring.</source>
        <translation>Delimitação nítida das linhas de plantio. Melhor visualização da estrutura e da densidade do dossel. Mapeamento e monitoramento de talhões agrícolas.</translation>
    </message>
    <message>
        <source>Weed detection in crops. Vegetation segmentation. Canopy boundary detection.</source>
        <translation>Detecção de plantas daninhas nas lavouras. Segmentação da vegetação. Detecção das bordas do dossel.</translation>
    </message>
    <message>
        <source>Vegetation vigor and biomass monitoring. Forestry and deforestation detection. Crop health overview.</source>
        <translation>Monitoramento do vigor e da biomassa da vegetação. Silvicultura e detecção de desmatamento. Visão geral da sanidade da lavoura.</translation>
    </message>
    <message>
        <source>Healthy vegetation - intensely bright lime green. Soil/ground - purple tones (light lavender to dark purple). Water features - dark purple to deep blue. High contrast between vegetation and other land cover types.</source>
        <translation>Vegetação sadia: verde-limão muito brilhante. Solo: tons roxos (do lavanda claro ao roxo escuro). Água: do roxo escuro ao azul profundo. Alto contraste entre a vegetação e outras coberturas do solo.</translation>
    </message>
    <message>
        <source>Healthy vegetation - intensely bright yellow with granular texture. Stressed areas - subtle variations in yellow intensity or greenish-yellow. Non-vegetated areas - deep saturated blue. High contrast between vegetation and bare areas.</source>
        <translation>Vegetação sadia: amarelo muito brilhante com textura granulada. Áreas estressadas: variações sutis de intensidade do amarelo ou amarelo-esverdeado. Áreas sem vegetação: azul profundo saturado. Alto contraste entre vegetação e áreas expostas.</translation>
    </message>
    <message>
        <source>Healthy vegetation appears in bright red or crimson tones. Dry, sparse, or stressed vegetation appears in duller red or yellowish. Urban or built-up areas show as blue-gray or greenish. Water bodies appear very dark or black.</source>
        <translation>A vegetação sadia aparece em tons de vermelho vivo ou carmim. A vegetação seca, rala ou estressada aparece em vermelho mais opaco ou amarelado. Áreas urbanas ou construídas aparecem cinza-azuladas ou esverdeadas. A água aparece muito escura ou preta.</translation>
    </message>
    <message>
        <source>Healthy vegetation - vibrant magenta/pink with granular texture. Background/soil - cyan, magenta. High contrast between vegetation and soil.</source>
        <translation>Vegetação sadia: magenta/rosa vivo com textura granulada. Fundo/solo: ciano, magenta. Alto contraste entre vegetação e solo.</translation>
    </message>
    <message>
        <source>Healthy vegetation appears bright or distinct in red tones. Stressed areas may appear duller or washed out, especially in green-blue hues.</source>
        <translation>A vegetação sadia aparece clara ou nítida em tons de vermelho. Áreas estressadas podem parecer mais opacas ou desbotadas, sobretudo em tons verde-azulados.</translation>
    </message>
    <message>
        <source>Vegetation - intensely bright white to light blue, almost glowing. Soil/ground - distinct yellowish-orange lines. High contrast between vegetation and other land cover types.</source>
        <translation>Vegetação: branco muito brilhante a azul-claro, quase luminosa. Solo: linhas amarelo-alaranjadas nítidas. Alto contraste entre a vegetação e outras coberturas do solo.</translation>
    </message>
    <message>
        <source>Healthy vegetation (trees/shrubs) - vivid yellow/gold. Field crops - vibrant orange to reddish-brown with distinct rows. Non-vegetated areas/soil - dark blue to greenish-blue.</source>
        <translation>Vegetação sadia (árvores/arbustos): amarelo/dourado vivo. Lavouras: laranja vivo a marrom-avermelhado com linhas nítidas. Áreas sem vegetação/solo: azul-escuro a azul-esverdeado.</translation>
    </message>
    <message>
        <source>Vegetation (trees/dense areas) - vibrant orange/red tones. Field crops - muted reddish-brown with distinct light blue lines. Non-vegetated areas (roads, buildings) - bright cyan/light blue. Shadows - dark, almost black.</source>
        <translation>Vegetação (árvores/áreas densas): tons laranja/vermelho vivos. Lavouras: marrom-avermelhado suave com linhas azul-claras nítidas. Áreas sem vegetação (estradas, construções): ciano brilhante/azul-claro. Sombras: escuras, quase pretas.</translation>
    </message>
    <message>
        <source>Healthy vegetation - bright yellow-orange tones. Stressed vegetation - greenish or desaturated tones. Soil/paths - purple tones. Water features - dark blue to black. High contrast between healthy and stressed vegetation areas.</source>
        <translation>Vegetação sadia: tons amarelo-alaranjados brilhantes. Vegetação estressada: tons esverdeados ou dessaturados. Solo/caminhos: tons roxos. Água: azul-escuro a preto. Alto contraste entre vegetação sadia e estressada.</translation>
    </message>
    <message>
        <source>Burned/dry areas - bright yellow or white. Vegetated or moist areas - dark green to purple. Urban or rocky surfaces - light blue to magenta. Water bodies - very dark or black.</source>
        <translation>Áreas queimadas/secas: amarelo brilhante ou branco. Áreas com vegetação ou úmidas: verde-escuro a roxo. Superfícies urbanas ou rochosas: azul-claro a magenta. Água: muito escura ou preta.</translation>
    </message>
    <message>
        <source>Healthy, dense vegetation - Greenish tones. Stressed or dry vegetation - Yellow to brown. Bare soil or urban areas - Bluish to purple. Water bodies - Appear dark due to NIR and SWIR absorption.</source>
        <translation>Vegetação sadia e densa: tons esverdeados. Vegetação estressada ou seca: amarelo a marrom. Solo exposto ou áreas urbanas: azulado a roxo. Água: aparece escura pela absorção do NIR e do SWIR.</translation>
    </message>
    <message>
        <source>Burn scars and dry soils - appear bright yellow, orange, or pinkish. Vegetation - appears dark (low SWIR reflectance due to moisture). Snow and ice - appear light blue or cyan. Water bodies - appear black or very dark. Urban areas and exposed rock - vary from gray to magenta, depending on composition.</source>
        <translation>Cicatrizes de queimadas e solos secos: aparecem amarelo brilhante, laranja ou rosados. Vegetação: aparece escura (baixa refletância SWIR pela umidade). Neve e gelo: aparecem azul-claro ou ciano. Água: aparece preta ou muito escura. Áreas urbanas e rocha exposta: do cinza ao magenta, conforme a composição.</translation>
    </message>
    <message>
        <source>Healthy vegetation - appears bright red or pink. Stressed or sparse vegetation - appears dull red or purplish. Bare soil - often shows up as gray or brown. Water bodies - appear dark (low NIR reflectance).</source>
        <translation>Vegetação sadia: aparece vermelho vivo ou rosa. Vegetação estressada ou rala: aparece vermelho opaco ou arroxeada. Solo exposto: em geral cinza ou marrom. Água: aparece escura (baixa refletância NIR).</translation>
    </message>
    <message>
        <source>Healthy vegetation - bright red to pink tones. Stressed or senescent plants - dull red or brownish. Bare soil - appears blue-gray or faintly green. Water bodies - appear dark or black due to strong NIR absorption.</source>
        <translation>Vegetação sadia: tons vermelho vivo a rosa. Plantas estressadas ou senescentes: vermelho opaco ou amarronzado. Solo exposto: cinza-azulado ou levemente verde. Água: escura ou preta pela forte absorção do NIR.</translation>
    </message>
    <message>
        <source>Healthy vegetation - bright red. Dry or bare areas - blue to purple. Moist or dense areas - yellow/green.</source>
        <translation>Vegetação sadia: vermelho vivo. Áreas secas ou expostas: azul a roxo. Áreas úmidas ou densas: amarelo/verde.</translation>
    </message>
    <message>
        <source>Moist vegetation - reddish. Burned/dry areas - bright blue or cyan. Dense forest - deep red or dark tones.</source>
        <translation>Vegetação úmida: avermelhada. Áreas queimadas/secas: azul brilhante ou ciano. Mata densa: vermelho profundo ou tons escuros.</translation>
    </message>
    <message>
        <source>Healthy vegetation - green to yellow-green. Water-stressed areas - orange or brown. Dry soil or built-up - pink, magenta, or blue.</source>
        <translation>Vegetação sadia: verde a verde-amarelado. Áreas com estresse hídrico: laranja ou marrom. Solo seco ou construído: rosa, magenta ou azul.</translation>
    </message>
    <message>
        <source>Chlorotic/senescent or dry vegetation/residue - bright yellow/gold. Vigorous vegetation - green. Bare soil - tan/gray. Shadows/water - dark.</source>
        <translation>Vegetação clorótica/senescente ou seca/palhada: amarelo/dourado brilhante. Vegetação vigorosa: verde. Solo exposto: bege/cinza. Sombras/água: escuras.</translation>
    </message>
    <message>
        <source>Vegetation - vibrant purple/magenta tones. Soil - brownish-gray. Crop rows - clearly defined. Enhanced contrast between plant and soil areas.</source>
        <translation>Vegetação: tons roxo/magenta vivos. Solo: cinza-amarronzado. Linhas de plantio: bem definidas. Maior contraste entre plantas e solo.</translation>
    </message>
    <message>
        <source>Vegetation - vibrant orange/red tones. Soil/ground - dark green to grayish-green. Crop rows - highly distinct due to strong color contrast.</source>
        <translation>Vegetação: tons laranja/vermelho vivos. Solo: verde-escuro a verde-acinzentado. Linhas de plantio: muito nítidas pelo forte contraste de cor.</translation>
    </message>
    <message>
        <source>Vegetation - vibrant reddish-orange tones. Soil and residue - bluish-gray/cyan. Crop rows - highly distinct with strong contrast.</source>
        <translation>Vegetação: tons laranja-avermelhados vivos. Solo e palhada: cinza-azulado/ciano. Linhas de plantio: muito nítidas, com forte contraste.</translation>
    </message>
    <message>
        <source>Vegetation - bright white to light blue. Background/soil - deep saturated blue. High contrast between vegetation and ground areas.</source>
        <translation>Vegetação: branco brilhante a azul-claro. Fundo/solo: azul profundo saturado. Alto contraste entre vegetação e solo.</translation>
    </message>
</context>
<context>
    <name>didar_adar::utils</name>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel does not exist (%1).</source>
        <translation>A ferramenta Magic não pode iniciar: o arquivo de modelo indicado com --onnxmodel não existe (%1).</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel is not an enciphered model (.eonnx): %1.</source>
        <translation>A ferramenta Magic não pode iniciar: o arquivo de modelo indicado com --onnxmodel não é um modelo criptografado (.eonnx): %1.</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel cannot be read (%1).</source>
        <translation>A ferramenta Magic não pode iniciar: não é possível ler o arquivo de modelo indicado com --onnxmodel (%1).</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: its network is enciphered and no model key is configured.</source>
        <translation>A ferramenta Magic não pode iniciar: sua rede está criptografada e nenhuma chave de modelo está configurada.</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the configured model key is not 64 hexadecimal digits.</source>
        <translation>A ferramenta Magic não pode iniciar: a chave de modelo configurada não tem 64 dígitos hexadecimais.</translation>
    </message>
    <message>
        <source>A model key is 64 hexadecimal digits (0-9, a-f).</source>
        <translation>Uma chave de modelo tem 64 dígitos hexadecimais (0-9, a-f).</translation>
    </message>
    <message>
        <source>Give the 64 hexadecimal digits of the model key below; the key is then kept, enciphered, in the settings.</source>
        <translation>Informe abaixo os 64 dígitos hexadecimais da chave do modelo; a chave fica então guardada, cifrada, nas configurações.</translation>
    </message>
</context>
<context>
    <name>duzuzUvoCropNameStrings</name>
    <message>
        <source>Other</source>
        <translation>Outro</translation>
    </message>
</context>
<context>
    <name>duzuzUvoCropTypeStrings</name>
    <message>
        <source>Other</source>
        <translation>Outro</translation>
    </message>
</context>
<context>
    <name>duzuzUvoGrowthStageStrings</name>
    <message>
        <source>Other</source>
        <translation>Outro</translation>
    </message>
</context>
<context>
    <name>duzuzUvoStrings</name>
    <message>
        <source>Select...</source>
        <translation>Selecionar…</translation>
    </message>
    <message>
        <source>Don&apos;t know</source>
        <translation>Não sei</translation>
    </message>
    <message>
        <source>Nut &amp; fruit orchards</source>
        <translation>Pomares de frutas e nozes</translation>
    </message>
    <message>
        <source>Almonds</source>
        <translation>Amêndoas</translation>
    </message>
    <message>
        <source>Apples</source>
        <translation>Maçãs</translation>
    </message>
    <message>
        <source>Avocados</source>
        <translation>Abacates</translation>
    </message>
    <message>
        <source>Citrus</source>
        <translation>Citros</translation>
    </message>
    <message>
        <source>Hazelnuts</source>
        <translation>Avelãs</translation>
    </message>
    <message>
        <source>Olives</source>
        <translation>Azeitonas</translation>
    </message>
    <message>
        <source>Stone fruit</source>
        <translation>Frutas de caroço</translation>
    </message>
    <message>
        <source>Walnuts</source>
        <translation>Nozes</translation>
    </message>
    <message>
        <source>Dormant / sanitation (mummies)</source>
        <translation>Dormência / sanitização (frutos mumificados)</translation>
    </message>
    <message>
        <source>Popcorn (bud swell)</source>
        <translation>Inchamento das gemas (pipoca)</translation>
    </message>
    <message>
        <source>Bloom (full flower)</source>
        <translation>Floração (plena floração)</translation>
    </message>
    <message>
        <source>Petal fall / jacket</source>
        <translation>Queda das pétalas / casca</translation>
    </message>
    <message>
        <source>Fruit development (sizing)</source>
        <translation>Desenvolvimento do fruto (crescimento)</translation>
    </message>
    <message>
        <source>Hull split (maturation)</source>
        <translation>Abertura da casca (maturação)</translation>
    </message>
    <message>
        <source>Harvest (shaking/ground)</source>
        <translation>Colheita (vibração/chão)</translation>
    </message>
    <message>
        <source>Post-harvest (senescence)</source>
        <translation>Pós-colheita (senescência)</translation>
    </message>
    <message>
        <source>Dormant (pruning)</source>
        <translation>Dormência (poda)</translation>
    </message>
    <message>
        <source>Bud break (green tip)</source>
        <translation>Brotação (ponta verde)</translation>
    </message>
    <message>
        <source>Pink (tight cluster)</source>
        <translation>Botão rosado (inflorescência fechada)</translation>
    </message>
    <message>
        <source>Bloom (king bloom)</source>
        <translation>Floração (flor central)</translation>
    </message>
    <message>
        <source>Fruit development (green)</source>
        <translation>Desenvolvimento do fruto (verde)</translation>
    </message>
    <message>
        <source>Color change (ripening)</source>
        <translation>Mudança de cor (maturação)</translation>
    </message>
    <message>
        <source>Harvest ready</source>
        <translation>Pronto para colheita</translation>
    </message>
    <message>
        <source>Vegetative flush</source>
        <translation>Fluxo vegetativo</translation>
    </message>
    <message>
        <source>Bloom (panicle)</source>
        <translation>Floração (panícula)</translation>
    </message>
    <message>
        <source>Fruit set (pinhead)</source>
        <translation>Pegamento (cabeça de alfinete)</translation>
    </message>
    <message>
        <source>Fruit sizing</source>
        <translation>Crescimento do fruto</translation>
    </message>
    <message>
        <source>Harvest ready (dry matter)</source>
        <translation>Pronto para colheita (matéria seca)</translation>
    </message>
    <message>
        <source>Vegetative flush (new growth)</source>
        <translation>Fluxo vegetativo (novo crescimento)</translation>
    </message>
    <message>
        <source>Bloom (white)</source>
        <translation>Floração (branca)</translation>
    </message>
    <message>
        <source>Fruitlet fall (june drop)</source>
        <translation>Queda de frutinhos (queda de junho)</translation>
    </message>
    <message>
        <source>Color break (veraison)</source>
        <translation>Mudança de cor (veraison)</translation>
    </message>
    <message>
        <source>Dormant (catkin presence)</source>
        <translation>Dormência (amentilhos presentes)</translation>
    </message>
    <message>
        <source>Catkin elongation (male bloom)</source>
        <translation>Alongamento dos amentilhos (floração masculina)</translation>
    </message>
    <message>
        <source>Leaf out (vegetative)</source>
        <translation>Enfolhamento (vegetativo)</translation>
    </message>
    <message>
        <source>Nut development (cluster)</source>
        <translation>Desenvolvimento das nozes (cacho)</translation>
    </message>
    <message>
        <source>Maturation (brown husk)</source>
        <translation>Maturação (casca marrom)</translation>
    </message>
    <message>
        <source>Harvest (ground drop)</source>
        <translation>Colheita (queda ao chão)</translation>
    </message>
    <message>
        <source>Vegetative growth</source>
        <translation>Crescimento vegetativo</translation>
    </message>
    <message>
        <source>Flowering (inflorescence)</source>
        <translation>Floração (inflorescência)</translation>
    </message>
    <message>
        <source>Veraison (color change)</source>
        <translation>Veraison (mudança de cor)</translation>
    </message>
    <message>
        <source>Dormant</source>
        <translation>Dormência</translation>
    </message>
    <message>
        <source>Bloom (pink/white)</source>
        <translation>Floração (rosa/branca)</translation>
    </message>
    <message>
        <source>Shuck split</source>
        <translation>Queda do cálice</translation>
    </message>
    <message>
        <source>Pit hardening</source>
        <translation>Endurecimento do caroço</translation>
    </message>
    <message>
        <source>Final swell (color break)</source>
        <translation>Crescimento final (mudança de cor)</translation>
    </message>
    <message>
        <source>Dormant (leaf off)</source>
        <translation>Dormência (sem folhas)</translation>
    </message>
    <message>
        <source>Catkin expansion (male bloom)</source>
        <translation>Expansão dos amentilhos (floração masculina)</translation>
    </message>
    <message>
        <source>Leaf out / bloom (female)</source>
        <translation>Enfolhamento / floração (feminina)</translation>
    </message>
    <message>
        <source>Harvest (shaking)</source>
        <translation>Colheita (vibração)</translation>
    </message>
    <message>
        <source>Dormancy / resting phase</source>
        <translation>Dormência / repouso</translation>
    </message>
    <message>
        <source>Bud break / vegetative flush</source>
        <translation>Brotação / fluxo vegetativo</translation>
    </message>
    <message>
        <source>Flowering (bloom)</source>
        <translation>Floração</translation>
    </message>
    <message>
        <source>Fruit set (early development)</source>
        <translation>Pegamento (desenvolvimento inicial)</translation>
    </message>
    <message>
        <source>Fruit Sizing (filling)</source>
        <translation>Crescimento do fruto (enchimento)</translation>
    </message>
    <message>
        <source>Maturation (ripening)</source>
        <translation>Maturação</translation>
    </message>
    <message>
        <source>Post-harvest</source>
        <translation>Pós-colheita</translation>
    </message>
    <message>
        <source>Row crop</source>
        <translation>Culturas em linha</translation>
    </message>
    <message>
        <source>Cabbage</source>
        <translation>Repolho</translation>
    </message>
    <message>
        <source>Corn</source>
        <translation>Milho</translation>
    </message>
    <message>
        <source>Cotton</source>
        <translation>Algodão</translation>
    </message>
    <message>
        <source>Potatoes</source>
        <translation>Batata</translation>
    </message>
    <message>
        <source>Pumpkins</source>
        <translation>Abóbora</translation>
    </message>
    <message>
        <source>Soy</source>
        <translation>Soja</translation>
    </message>
    <message>
        <source>Sugar beet</source>
        <translation>Beterraba açucareira</translation>
    </message>
    <message>
        <source>Sugarcane</source>
        <translation>Cana-de-açúcar</translation>
    </message>
    <message>
        <source>Sunflower</source>
        <translation>Girassol</translation>
    </message>
    <message>
        <source>Tobacco</source>
        <translation>Tabaco</translation>
    </message>
    <message>
        <source>Tomatoes</source>
        <translation>Tomate</translation>
    </message>
    <message>
        <source>Establishment (transplanting)</source>
        <translation>Estabelecimento (transplantio)</translation>
    </message>
    <message>
        <source>Rosette (vegetative expansion)</source>
        <translation>Roseta (expansão vegetativa)</translation>
    </message>
    <message>
        <source>Cupping (head initiation)</source>
        <translation>Início da formação da cabeça</translation>
    </message>
    <message>
        <source>Head fill (sizing)</source>
        <translation>Enchimento da cabeça (crescimento)</translation>
    </message>
    <message>
        <source>Harvest ready (mature)</source>
        <translation>Pronto para colheita (maduro)</translation>
    </message>
    <message>
        <source>Over-mature (splitting)</source>
        <translation>Passado do ponto (rachadura)</translation>
    </message>
    <message>
        <source>Emergence (VE)</source>
        <translation>Emergência (VE)</translation>
    </message>
    <message>
        <source>Early vegetative (V1-V3)</source>
        <translation>Vegetativo inicial (V1-V3)</translation>
    </message>
    <message>
        <source>Mid-Vegetative (V4-V6)</source>
        <translation>Vegetativo médio (V4-V6)</translation>
    </message>
    <message>
        <source>Late vegetative / canopy closure (V7 to pre-VT)</source>
        <translation>Vegetativo final / fechamento do dossel (V7 a pré-VT)</translation>
    </message>
    <message>
        <source>Tasseling &amp; Silking (VT-R1)</source>
        <translation>Pendoamento e espigamento (VT-R1)</translation>
    </message>
    <message>
        <source>Grain fill (R2-R5)</source>
        <translation>Enchimento de grãos (R2-R5)</translation>
    </message>
    <message>
        <source>Maturity / senescence (R6)</source>
        <translation>Maturidade / senescência (R6)</translation>
    </message>
    <message>
        <source>Establishment (VC-V4)</source>
        <translation>Estabelecimento (VC-V4)</translation>
    </message>
    <message>
        <source>Vegetative / squaring (V5 to pre-bloom)</source>
        <translation>Vegetativo / abotoamento (V5 a pré-floração)</translation>
    </message>
    <message>
        <source>Boll development (cutout)</source>
        <translation>Desenvolvimento das maçãs (cutout)</translation>
    </message>
    <message>
        <source>Open boll (maturation)</source>
        <translation>Capulho aberto (maturação)</translation>
    </message>
    <message>
        <source>Harvest ready (defoliated)</source>
        <translation>Pronto para colheita (desfolhado)</translation>
    </message>
    <message>
        <source>Emergence (stage 1)</source>
        <translation>Emergência (estádio 1)</translation>
    </message>
    <message>
        <source>Vegetative growth (stage 2)</source>
        <translation>Crescimento vegetativo (estádio 2)</translation>
    </message>
    <message>
        <source>Canopy closure (stage 3)</source>
        <translation>Fechamento do dossel (estádio 3)</translation>
    </message>
    <message>
        <source>Flowering (optional)</source>
        <translation>Floração (opcional)</translation>
    </message>
    <message>
        <source>Canopy maintenance / tuber bulk (stage 4)</source>
        <translation>Manutenção do dossel / enchimento dos tubérculos (estádio 4)</translation>
    </message>
    <message>
        <source>Senescence (stage 5)</source>
        <translation>Senescência (estádio 5)</translation>
    </message>
    <message>
        <source>Vine kill / desiccation</source>
        <translation>Dessecação da rama</translation>
    </message>
    <message>
        <source>Emergence (cotyledon)</source>
        <translation>Emergência (cotilédone)</translation>
    </message>
    <message>
        <source>Establishment (rosette)</source>
        <translation>Estabelecimento (roseta)</translation>
    </message>
    <message>
        <source>Vine run (lateral growth)</source>
        <translation>Crescimento das ramas (lateral)</translation>
    </message>
    <message>
        <source>Fruit development (canopy max)</source>
        <translation>Desenvolvimento do fruto (dossel máximo)</translation>
    </message>
    <message>
        <source>Senescence (canopy die-back)</source>
        <translation>Senescência (morte das folhas)</translation>
    </message>
    <message>
        <source>Maturation (color change)</source>
        <translation>Maturação (mudança de cor)</translation>
    </message>
    <message>
        <source>Establishment (VC-V2)</source>
        <translation>Estabelecimento (VC-V2)</translation>
    </message>
    <message>
        <source>Vegetative growth (V3 to pre-bloom)</source>
        <translation>Crescimento vegetativo (V3 a pré-floração)</translation>
    </message>
    <message>
        <source>Flowering (R1-R2)</source>
        <translation>Floração (R1-R2)</translation>
    </message>
    <message>
        <source>Pod development (R3-R6)</source>
        <translation>Desenvolvimento de vagens (R3-R6)</translation>
    </message>
    <message>
        <source>Maturation / senescence (R7)</source>
        <translation>Maturidade / senescência (R7)</translation>
    </message>
    <message>
        <source>Harvest ready (R8)</source>
        <translation>Pronto para colheita (R8)</translation>
    </message>
    <message>
        <source>Establishment (seedling)</source>
        <translation>Estabelecimento (plântula)</translation>
    </message>
    <message>
        <source>Rapid growth (row cover)</source>
        <translation>Crescimento rápido (fechamento das linhas)</translation>
    </message>
    <message>
        <source>Canopy closure (V10+)</source>
        <translation>Fechamento do dossel (V10+)</translation>
    </message>
    <message>
        <source>Sugar accumulation (maintenance)</source>
        <translation>Acúmulo de açúcar (manutenção)</translation>
    </message>
    <message>
        <source>Senescence / pre-harvest</source>
        <translation>Senescência / pré-colheita</translation>
    </message>
    <message>
        <source>Harvest (topped)</source>
        <translation>Colheita (desponte)</translation>
    </message>
    <message>
        <source>Emergence (sprouting)</source>
        <translation>Emergência (brotação)</translation>
    </message>
    <message>
        <source>Tillering (canopy establishment)</source>
        <translation>Perfilhamento (formação do dossel)</translation>
    </message>
    <message>
        <source>Grand growth (stem elongation)</source>
        <translation>Grande crescimento (alongamento do colmo)</translation>
    </message>
    <message>
        <source>Flowering (tasseling)</source>
        <translation>Floração (pendoamento)</translation>
    </message>
    <message>
        <source>Lodging (structural change)</source>
        <translation>Acamamento (mudança estrutural)</translation>
    </message>
    <message>
        <source>Harvest ready (burnt/desiccated)</source>
        <translation>Pronto para colheita (queimado/dessecado)</translation>
    </message>
    <message>
        <source>Establishment (VC-V6)</source>
        <translation>Estabelecimento (VC-V6)</translation>
    </message>
    <message>
        <source>Vegetative growth (V8 to pre-bud)</source>
        <translation>Crescimento vegetativo (V8 a pré-botão)</translation>
    </message>
    <message>
        <source>Budding / star stage (R1-R3)</source>
        <translation>Botão / estrela (R1-R3)</translation>
    </message>
    <message>
        <source>Flowering (R4-R5)</source>
        <translation>Floração (R4-R5)</translation>
    </message>
    <message>
        <source>Maturation / senescence (R6-R8)</source>
        <translation>Maturidade / senescência (R6-R8)</translation>
    </message>
    <message>
        <source>Harvest ready (R9)</source>
        <translation>Pronto para colheita (R9)</translation>
    </message>
    <message>
        <source>Transplanting / recovery</source>
        <translation>Transplantio / pegamento</translation>
    </message>
    <message>
        <source>Rosette (early vegetative)</source>
        <translation>Roseta (vegetativo inicial)</translation>
    </message>
    <message>
        <source>Rapid growth / canopy fill</source>
        <translation>Crescimento rápido / fechamento do dossel</translation>
    </message>
    <message>
        <source>Buttoning (bud formation)</source>
        <translation>Abotoamento (formação do botão)</translation>
    </message>
    <message>
        <source>Flowering (late/missed)</source>
        <translation>Floração (tardia/perdida)</translation>
    </message>
    <message>
        <source>Topped (post-flower removal)</source>
        <translation>Capado (após remoção das flores)</translation>
    </message>
    <message>
        <source>Ripening (maturation)</source>
        <translation>Amadurecimento (maturação)</translation>
    </message>
    <message>
        <source>Harvest (priming/cut)</source>
        <translation>Colheita (apanha/corte)</translation>
    </message>
    <message>
        <source>Vegetative growth (canopy fill)</source>
        <translation>Crescimento vegetativo (fechamento do dossel)</translation>
    </message>
    <message>
        <source>Green fruit (development)</source>
        <translation>Fruto verde (desenvolvimento)</translation>
    </message>
    <message>
        <source>Breaker Stage (color break)</source>
        <translation>Estádio de viragem (mudança de cor)</translation>
    </message>
    <message>
        <source>Red ripe (maturation)</source>
        <translation>Vermelho maduro (maturação)</translation>
    </message>
    <message>
        <source>Harvest ready (vine senescence)</source>
        <translation>Pronto para colheita (senescência da planta)</translation>
    </message>
    <message>
        <source>Canopy closure (vegetative max)</source>
        <translation>Fechamento do dossel (máximo vegetativo)</translation>
    </message>
    <message>
        <source>Flowering / heading</source>
        <translation>Floração / espigamento</translation>
    </message>
    <message>
        <source>Fruit / grain filling</source>
        <translation>Enchimento do fruto / grão</translation>
    </message>
    <message>
        <source>Maturation (senescence)</source>
        <translation>Maturação (senescência)</translation>
    </message>
    <message>
        <source>Small grains</source>
        <translation>Cereais de inverno</translation>
    </message>
    <message>
        <source>Barley</source>
        <translation>Cevada</translation>
    </message>
    <message>
        <source>Oats</source>
        <translation>Aveia</translation>
    </message>
    <message>
        <source>Rice</source>
        <translation>Arroz</translation>
    </message>
    <message>
        <source>Rye</source>
        <translation>Centeio</translation>
    </message>
    <message>
        <source>Wheat</source>
        <translation>Trigo</translation>
    </message>
    <message>
        <source>Emergence (seedling)</source>
        <translation>Emergência (plântula)</translation>
    </message>
    <message>
        <source>Tillering (vegetative)</source>
        <translation>Perfilhamento (vegetativo)</translation>
    </message>
    <message>
        <source>Stem elongation</source>
        <translation>Alongamento</translation>
    </message>
    <message>
        <source>Heading (awn peep)</source>
        <translation>Espigamento (aristas visíveis)</translation>
    </message>
    <message>
        <source>Grain fill (upright)</source>
        <translation>Enchimento de grãos (ereto)</translation>
    </message>
    <message>
        <source>Maturation (nodding)</source>
        <translation>Maturação (espiga curvada)</translation>
    </message>
    <message>
        <source>Heading (panicle)</source>
        <translation>Emborrachamento (panícula)</translation>
    </message>
    <message>
        <source>Grain fill (green)</source>
        <translation>Enchimento de grãos (verde)</translation>
    </message>
    <message>
        <source>Maturation (whitening)</source>
        <translation>Maturação (esbranquiçado)</translation>
    </message>
    <message>
        <source>Transplanting / emergence</source>
        <translation>Transplantio / emergência</translation>
    </message>
    <message>
        <source>Stem elongation (green mass)</source>
        <translation>Alongamento (massa verde)</translation>
    </message>
    <message>
        <source>Heading (panicle exertion)</source>
        <translation>Emissão da panícula</translation>
    </message>
    <message>
        <source>Grain fill (drooping)</source>
        <translation>Enchimento de grãos (pendente)</translation>
    </message>
    <message>
        <source>Maturation (golden)</source>
        <translation>Maturação (dourado)</translation>
    </message>
    <message>
        <source>Emergence</source>
        <translation>Emergência</translation>
    </message>
    <message>
        <source>Tillering</source>
        <translation>Perfilhamento</translation>
    </message>
    <message>
        <source>Stem elongation (tall)</source>
        <translation>Alongamento (alto)</translation>
    </message>
    <message>
        <source>Heading (blue-green)</source>
        <translation>Espigamento (verde-azulado)</translation>
    </message>
    <message>
        <source>Flowering (pollen haze)</source>
        <translation>Floração (nuvem de pólen)</translation>
    </message>
    <message>
        <source>Maturation</source>
        <translation>Maturação</translation>
    </message>
    <message>
        <source>Tillering (canopy expansion)</source>
        <translation>Perfilhamento (expansão do dossel)</translation>
    </message>
    <message>
        <source>Stem elongation (jointing)</source>
        <translation>Alongamento (entrenós)</translation>
    </message>
    <message>
        <source>Heading (spike emergence)</source>
        <translation>Espigamento (emissão da espiga)</translation>
    </message>
    <message>
        <source>Flowering (anthesis)</source>
        <translation>Floração (antese)</translation>
    </message>
    <message>
        <source>Heading (head emergence)</source>
        <translation>Espigamento (emissão da espiga)</translation>
    </message>
    <message>
        <source>Grain filling (green)</source>
        <translation>Enchimento de grãos (verde)</translation>
    </message>
    <message>
        <source>Vineyards &amp; plantations</source>
        <translation>Vinhedos e plantações</translation>
    </message>
    <message>
        <source>Christmas Trees</source>
        <translation>Árvores de Natal</translation>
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
        <translation>Dendê</translation>
    </message>
    <message>
        <source>Seedling / establishment</source>
        <translation>Muda / estabelecimento</translation>
    </message>
    <message>
        <source>Freshly sheared (shaped)</source>
        <translation>Recém-podado (formado)</translation>
    </message>
    <message>
        <source>Market ready (harvest)</source>
        <translation>Pronto para venda (colheita)</translation>
    </message>
    <message>
        <source>Stumps (post-harvest)</source>
        <translation>Tocos (pós-colheita)</translation>
    </message>
    <message>
        <source>Dormancy / dry season</source>
        <translation>Dormência / estação seca</translation>
    </message>
    <message>
        <source>Flowering (blossom)</source>
        <translation>Floração (florada)</translation>
    </message>
    <message>
        <source>Green cherry (fruit fill)</source>
        <translation>Cereja verde (enchimento do fruto)</translation>
    </message>
    <message>
        <source>Ripening (color change)</source>
        <translation>Maturação (mudança de cor)</translation>
    </message>
    <message>
        <source>Harvest ready (cherry red)</source>
        <translation>Pronto para colheita (cereja vermelha)</translation>
    </message>
    <message>
        <source>Post-Harvest (strip picked)</source>
        <translation>Pós-colheita (derriça total)</translation>
    </message>
    <message>
        <source>Dormancy (winter pruning)</source>
        <translation>Dormência (poda de inverno)</translation>
    </message>
    <message>
        <source>Bud break / early shoot</source>
        <translation>Brotação / broto inicial</translation>
    </message>
    <message>
        <source>Canopy development (vegetative)</source>
        <translation>Desenvolvimento do dossel (vegetativo)</translation>
    </message>
    <message>
        <source>Harvest ready (sugar ripeness)</source>
        <translation>Pronto para colheita (maturação de açúcar)</translation>
    </message>
    <message>
        <source>Post-harvest (leaf fall)</source>
        <translation>Pós-colheita (queda das folhas)</translation>
    </message>
    <message>
        <source>Immature (0-3 years)</source>
        <translation>Imaturo (0-3 anos)</translation>
    </message>
    <message>
        <source>Young mature (scouting)</source>
        <translation>Jovem produtivo (monitoramento)</translation>
    </message>
    <message>
        <source>Prime mature (peak yield)</source>
        <translation>Plena produção (pico de produtividade)</translation>
    </message>
    <message>
        <source>Ripening (orange bunch)</source>
        <translation>Maturação (cacho laranja)</translation>
    </message>
    <message>
        <source>Old stand (replanting due)</source>
        <translation>Plantio antigo (renovação necessária)</translation>
    </message>
    <message>
        <source>Dormancy / maintenance</source>
        <translation>Dormência / manutenção</translation>
    </message>
    <message>
        <source>Bud break / flush</source>
        <translation>Brotação / fluxo</translation>
    </message>
    <message>
        <source>Early vegetative</source>
        <translation>Vegetativo inicial</translation>
    </message>
    <message>
        <source>Mid vegetative</source>
        <translation>Vegetativo médio</translation>
    </message>
    <message>
        <source>Pre-flowering</source>
        <translation>Pré-floração</translation>
    </message>
    <message>
        <source>Flowering</source>
        <translation>Floração</translation>
    </message>
    <message>
        <source>Fruit / boll / tuber set</source>
        <translation>Pegamento de frutos / maçãs / tubérculos</translation>
    </message>
    <message>
        <source>Bulking / fill</source>
        <translation>Enchimento / acúmulo</translation>
    </message>
</context>
<context>
    <name>exportAnnotationsPdfPages</name>
    <message>
        <source>Point</source>
        <translation>Ponto</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Pontos</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Linha</translation>
    </message>
</context>
<context>
    <name>exportHelpers</name>
    <message>
        <source>Export finished: the files are in %1</source>
        <translation>Exportação concluída: os arquivos estão em %1</translation>
    </message>
</context>
<context>
    <name>exportLayersPdf</name>
    <message>
        <source>Attachment to %1</source>
        <translation>Anexo de %1</translation>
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
        <translation>Modelo de superfície</translation>
    </message>
    <message>
        <source>Layer details</source>
        <translation>Detalhes da camada</translation>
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
        <translation>Visualização</translation>
    </message>
    <message>
        <source>Visualization settings</source>
        <translation>Configurações de visualização</translation>
    </message>
    <message>
        <source>Histogram equalization</source>
        <translation>Equalização do histograma</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Ligado</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Desligado</translation>
    </message>
    <message>
        <source>Selected minimum value</source>
        <translation>Valor mínimo selecionado</translation>
    </message>
    <message>
        <source>Selected maximum value</source>
        <translation>Valor máximo selecionado</translation>
    </message>
    <message>
        <source>Values out of range</source>
        <translation>Valores fora da faixa</translation>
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
        <translation>Estatísticas</translation>
    </message>
    <message>
        <source>Layer area</source>
        <translation>Área da camada</translation>
    </message>
    <message>
        <source>Height SD</source>
        <translation>DP da altura</translation>
    </message>
    <message>
        <source>Mean height (visible)</source>
        <translation>Altura média (visível)</translation>
    </message>
    <message>
        <source>Height SD (visible)</source>
        <translation>DP da altura (visível)</translation>
    </message>
    <message>
        <source>Index SD</source>
        <translation>DP do índice</translation>
    </message>
    <message>
        <source>Mean index (visible)</source>
        <translation>Índice médio (visível)</translation>
    </message>
    <message>
        <source>Index SD (visible)</source>
        <translation>DP do índice (visível)</translation>
    </message>
</context>
<context>
    <name>TOpsLayerPdfPages</name>
    <message>
        <source>Targeted operation and prescription</source>
        <translation>Operação direcionada e prescrição</translation>
    </message>
    <message>
        <source>Prescription table</source>
        <translation>Tabela da prescrição</translation>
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
        <translation>Quantidade</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Desvio</translation>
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
        <translation>Dose média (área aplicada)</translation>
    </message>
</context>
<context>
    <name>exportUI::utils::ExportPathResolver</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>A pasta %1 não existe.</translation>
    </message>
    <message>
        <source>%1 is a folder: type a file name.</source>
        <translation>%1 é uma pasta: digite um nome de arquivo.</translation>
    </message>
    <message>
        <source>A file name cannot start with a dot.</source>
        <translation>Um nome de arquivo não pode começar com ponto.</translation>
    </message>
    <message>
        <source>Type a name for the new folder.</source>
        <translation>Digite um nome para a nova pasta.</translation>
    </message>
    <message>
        <source>A folder name cannot hold / or \ or be . or ..</source>
        <translation>Um nome de pasta não pode conter / ou \ nem ser . ou ..</translation>
    </message>
    <message>
        <source>%1 is a file.</source>
        <translation>%1 é um arquivo.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Não foi possível criar a pasta %1.</translation>
    </message>
</context>
<context>
    <name>exports::SnapshotLabelSizeModel</name>
    <message>
        <source>Small (%1 px high)</source>
        <translation>Pequeno (%1 px de altura)</translation>
    </message>
    <message>
        <source>Large (%1 px high)</source>
        <translation>Grande (%1 px de altura)</translation>
    </message>
    <message>
        <source>Very large (%1 px high)</source>
        <translation>Muito grande (%1 px de altura)</translation>
    </message>
</context>
<context>
    <name>fileService</name>
    <message>
        <source>Failed to delete file &apos;%1&apos;.</source>
        <translation>Falha ao excluir o arquivo &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to delete directory &apos;%1&apos;.</source>
        <translation>Falha ao excluir o diretório &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to copy directory &apos;%1&apos;.</source>
        <translation>Falha ao copiar o diretório &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to copy file &apos;%1&apos;.</source>
        <translation>Falha ao copiar o arquivo &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to copy as file &apos;%1&apos; already exists.</source>
        <translation>Falha ao copiar porque o arquivo &apos;%1&apos; já existe.</translation>
    </message>
    <message>
        <source>Failed to write file &apos;%1&apos;.</source>
        <translation>Falha ao gravar o arquivo &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Cannot open file &apos;%1&apos;.</source>
        <translation>Não é possível abrir o arquivo &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to read file &apos;%1&apos;.</source>
        <translation>Falha ao ler o arquivo &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>helpers</name>
    <message>
        <source>Surface model</source>
        <translation>Modelo de superfície</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Importado</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Processado</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Desconhecido</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>cerca de %1</translation>
    </message>
</context>
<context>
    <name>helpers::colormode</name>
    <message>
        <source>Grayscale</source>
        <translation>Tons de cinza</translation>
    </message>
    <message>
        <source>Red-Green</source>
        <translation>Vermelho-verde</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>Brilho</translation>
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
        <translation>Informação indisponível</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Duração</translation>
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
        <translation>Falha ao criar o pedido.</translation>
    </message>
    <message>
        <source>Order is initiated.</source>
        <translation>Pedido iniciado.</translation>
    </message>
    <message>
        <source>Download to create layer &quot;%1&quot;.</source>
        <translation>Baixe para criar a camada &quot;%1&quot;.</translation>
    </message>
    <message>
        <source>Layer &quot;%1&quot; was created.</source>
        <translation>A camada &quot;%1&quot; foi criada.</translation>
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
        <translation>%1 NDVI: %2 Cobertura de nuvens: %3%</translation>
    </message>
</context>
<context>
    <name>myjohndeere::entities::UploadLayer</name>
    <message>
        <source>No layer selected</source>
        <translation>Nenhuma camada selecionada</translation>
    </message>
    <message>
        <source>Uploaded from Tillora.</source>
        <translation>Enviado pelo Tillora.</translation>
    </message>
</context>
<context>
    <name>myjohndeere::services::ItemUploadManager</name>
    <message>
        <source>Uploading…</source>
        <translation>Enviando…</translation>
    </message>
    <message>
        <source>Stop uploading</source>
        <translation>Interromper envio</translation>
    </message>
</context>
<context>
    <name>notificationWindowButtons</name>
    <message>
        <source>No</source>
        <translation>Não</translation>
    </message>
    <message>
        <source>Yes to all</source>
        <translation>Sim para todos</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Sim</translation>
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
        <translation>Mapa sem nome %1</translation>
    </message>
    <message>
        <source>Unnamed project %1</source>
        <translation>Projeto sem nome %1</translation>
    </message>
    <message>
        <source>Loading project…</source>
        <translation>Carregando projeto…</translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOBackend</name>
    <message>
        <source>Import errors</source>
        <translation>Erros de importação</translation>
    </message>
    <message>
        <source>The following projects encountered errors during import</source>
        <translation>Os projetos a seguir tiveram erros durante a importação</translation>
    </message>
    <message>
        <source>The following project files encountered errors during import</source>
        <translation>Os arquivos de projeto a seguir tiveram erros durante a importação</translation>
    </message>
    <message>
        <source>Stop exporting</source>
        <translation>Interromper exportação</translation>
    </message>
    <message>
        <source>Stop importing</source>
        <translation>Interromper importação</translation>
    </message>
    <message>
        <source>Export finished</source>
        <translation>Exportação concluída</translation>
    </message>
    <message>
        <source>Export errors</source>
        <translation>Erros de exportação</translation>
    </message>
    <message>
        <source>The following projects encountered errors during export</source>
        <translation>Os projetos a seguir tiveram erros durante a exportação</translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOController</name>
    <message>
        <source>No projects selected</source>
        <translation>Nenhum projeto selecionado</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n project(s) selected. Storage space required: ~%3</source>
        <translation>
            <numerusform>%1 de %n projeto selecionado. Espaço necessário: ~%3</numerusform>
            <numerusform>%1 de %n projetos selecionados. Espaço necessário: ~%3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOControllerBase</name>
    <message>
        <source>Storage space available: %1</source>
        <translation>Espaço disponível: %1</translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOModel</name>
    <message>
        <source>Any</source>
        <translation>Qualquer</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Não definido</translation>
    </message>
</context>
<context>
    <name>style::annotation::Annotation</name>
    <message>
        <source>Yellow</source>
        <translation>Amarelo</translation>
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
        <translation>Roxo</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Vermelho</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Laranja</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Magenta</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Fúcsia</translation>
    </message>
    <message>
        <source>Neon green</source>
        <translation>Verde neon</translation>
    </message>
    <message>
        <source>Bright green</source>
        <translation>Verde-claro</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::BasemapLayerController</name>
    <message>
        <source>No street basemap is configured</source>
        <translation>Nenhum mapa base de ruas configurado</translation>
    </message>
    <message>
        <source>No satellite basemap is configured</source>
        <translation>Nenhum mapa base de satélite configurado</translation>
    </message>
    <message>
        <source>%1: set %2 under [Deployment] in the settings file, or a custom basemap under Settings, Basemap.</source>
        <translation>%1: defina %2 em [Deployment] no arquivo de configurações, ou um mapa base personalizado em Configurações, Mapa base.</translation>
    </message>
    <message>
        <source>The map shows no basemap to make a layer from: choose Satellite or Street under the map.</source>
        <translation>O mapa não mostra nenhum mapa base para criar uma camada: escolha Satélite ou Ruas abaixo do mapa.</translation>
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
        <translation>Ruas</translation>
    </message>
    <message>
        <source>Basemap layer</source>
        <translation>Camada do mapa base</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::DashboardController</name>
    <message>
        <source>All projects</source>
        <translation>Todos os projetos</translation>
    </message>
    <message>
        <source>Farms</source>
        <translation>Fazendas</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Clientes</translation>
    </message>
    <message>
        <source>Organizations</source>
        <translation>Organizações</translation>
    </message>
    <message>
        <source>Crop types</source>
        <translation>Tipos de cultura</translation>
    </message>
    <message>
        <source>Crop varieties</source>
        <translation>Cultivares</translation>
    </message>
    <message>
        <source>Sort by modification date</source>
        <translation>Ordenar por data de modificação</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>Ordenar por nome</translation>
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
        <translation>Padrão (%1)</translation>
    </message>
    <message>
        <source>High resolution (%1)</source>
        <translation>Alta resolução (%1)</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::DuzuzUvoCropSelectionController</name>
    <message>
        <source>Select...</source>
        <translation>Selecionar…</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ExportTrimbleController</name>
    <message>
        <source>Point</source>
        <translation>Ponto</translation>
    </message>
    <message>
        <source>Getting intersecting items…</source>
        <translation>Obtendo itens que se cruzam…</translation>
    </message>
    <message>
        <source>Prepare selected items…</source>
        <translation>Preparando itens selecionados…</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ImportImagesController</name>
    <message>
        <source>TIFF images</source>
        <translation>Imagens TIFF</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>Imagens JPEG</translation>
    </message>
    <message>
        <source>TIFF and JPG images</source>
        <translation>Imagens TIFF e JPG</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>Imagem TIFF</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ProcessingOptionsController</name>
    <message>
        <source>about %1</source>
        <translation>cerca de %1</translation>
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
        <translation>Nenhuma nuvem está configurada, por isso não é possível pesquisar nem comprar imagens de satélite aqui: defina AccountHost em [Deployment] no arquivo de configurações e depois entre.</translation>
    </message>
    <message>
        <source>Compute convex hull and buffer…</source>
        <translation>Calculando envoltória convexa e margem…</translation>
    </message>
    <message>
        <source>Compute convex hull…</source>
        <translation>Calculando envoltória convexa…</translation>
    </message>
    <message>
        <source>Generate buffer…</source>
        <translation>Gerando margem…</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ShareToCloudController</name>
    <message>
        <source>None</source>
        <translation>Nenhum</translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one hole. Holes are currently not supported by KWARELcloud and will be removed during upload.</source>
        <translation>
            <numerusform>A anotação selecionada contém pelo menos um furo. Furos ainda não são suportados pelo KWARELcloud e serão removidos durante o envio.</numerusform>
            <numerusform>As anotações selecionadas contêm pelo menos um furo. Furos ainda não são suportados pelo KWARELcloud e serão removidos durante o envio.</numerusform>
        </translation>
    </message>
    <message>
        <source>At least one annotation was excluded because polygons with more than 1000 vertices are not yet supported by KWARELcloud.</source>
        <translation>Pelo menos uma anotação foi excluída porque o KWARELcloud ainda não suporta polígonos com mais de 1000 vértices.</translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one MultiShape. MultiShape annotations are not yet supported by KWARELcloud and will be split into single shapes during upload.</source>
        <translation>
            <numerusform>A anotação selecionada contém pelo menos uma MultiShape. Anotações MultiShape ainda não são suportadas pelo KWARELcloud e serão divididas em formas simples durante o envio.</numerusform>
            <numerusform>As anotações selecionadas contêm pelo menos uma MultiShape. Anotações MultiShape ainda não são suportadas pelo KWARELcloud e serão divididas em formas simples durante o envio.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one MultiShape with attachments. Attachments will only be applied to one of the resulting single shapes.</source>
        <translation>
            <numerusform>A anotação selecionada contém pelo menos uma MultiShape com anexos. Os anexos serão aplicados a apenas uma das formas simples resultantes.</numerusform>
            <numerusform>As anotações selecionadas contêm pelo menos uma MultiShape com anexos. Os anexos serão aplicados a apenas uma das formas simples resultantes.</numerusform>
        </translation>
    </message>
    <message>
        <source>KWARELcloud does not support multiple image attachments per annotation. Only the first image will be uploaded for one or more annotations.</source>
        <translation>O KWARELcloud não suporta vários anexos de imagem por anotação. Apenas a primeira imagem será enviada para uma ou mais anotações.</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::SnapshotController</name>
    <message>
        <source>about %1</source>
        <translation>cerca de %1</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::VadudOravurovOtherCropController</name>
    <message>
        <source>Sorry, currently the only supported crop types are:</source>
        <translation>Desculpe, no momento os únicos tipos de cultura suportados são:</translation>
    </message>
</context>
<context>
    <name>tops::entities::EAVisionGenerator</name>
    <message>
        <source>This export needs exactly one field boundary.</source>
        <translation>Esta exportação precisa de exatamente um limite de talhão.</translation>
    </message>
</context>
<context>
    <name>tops::entities::IsoxmlGenerator</name>
    <message>
        <source>The prescription rate %1 cannot be written to ISO-XML.</source>
        <translation>A dose de prescrição %1 não pode ser gravada em ISO-XML.</translation>
    </message>
    <message>
        <source>The operation has no field boundary to export.</source>
        <translation>A operação não tem limite de talhão para exportar.</translation>
    </message>
    <message>
        <source>The grid cannot be made with a cell size of %1 m.</source>
        <translation>Não é possível criar a grade com tamanho de célula de %1 m.</translation>
    </message>
    <message>
        <source>The grid of %1 m cells is too large for ISO-XML.</source>
        <translation>A grade de células de %1 m é grande demais para ISO-XML.</translation>
    </message>
</context>
<context>
    <name>tops::entities::TOpsExportBase</name>
    <message>
        <source>This export needs a field boundary.</source>
        <translation>Esta exportação precisa de um limite de talhão.</translation>
    </message>
</context>
<context>
    <name>tops::services::CreateOperationBackend</name>
    <message>
        <source>Creating operation…</source>
        <translation>Criando operação…</translation>
    </message>
    <message>
        <source>Creating operation layer…</source>
        <translation>Criando camada de operação…</translation>
    </message>
</context>
<context>
    <name>tops::services::TOpsExportService</name>
    <message>
        <source>The export could not create its temporary folder.</source>
        <translation>A exportação não conseguiu criar sua pasta temporária.</translation>
    </message>
    <message>
        <source>This export type is not available.</source>
        <translation>Este tipo de exportação não está disponível.</translation>
    </message>
</context>
<context>
    <name>tops::helpers</name>
    <message>
        <source>Gallons</source>
        <translation>Galões</translation>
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
        <translation>Quilogramas</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Sementes</translation>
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
        <translation>sementes</translation>
    </message>
</context>
<context>
    <name>vadud_oravurov::services::VadudOravurovService</name>
    <message>
        <source>Getting supported crops…</source>
        <translation>Obtendo culturas suportadas…</translation>
    </message>
    <message>
        <source>Generating report…</source>
        <translation>Gerando relatório…</translation>
    </message>
</context>
</TS>
