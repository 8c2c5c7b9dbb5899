<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="ru_RU">
<context>
    <name>AbstractAnnotationsPdfPages</name>
    <message>
        <source>Height</source>
        <translation>Высота</translation>
    </message>
    <message>
        <source>Mean height (visible)</source>
        <translation>Средняя высота (видимая)</translation>
    </message>
    <message>
        <source>Index value</source>
        <translation>Значение индекса</translation>
    </message>
    <message>
        <source>Mean index (visible)</source>
        <translation>Средний индекс (видимый)</translation>
    </message>
</context>
<context>
    <name>AbstractPdfReportGenerator</name>
    <message>
        <source>Generated in %1 %2 on %3, %4</source>
        <translation>Создано в %1 %2 %3, %4</translation>
    </message>
</context>
<context>
    <name>AcknowledgementsPage</name>
    <message>
        <source>Acknowledgements</source>
        <translation>Благодарности</translation>
    </message>
    <message>
        <source>Third party licenses</source>
        <translation>Лицензии сторонних разработчиков</translation>
    </message>
    <message>
        <source>%1 is based on proprietary technology developed by %2. However it also relies on open-source and free software that are acknowledged below:</source>
        <translation>%1 основан на собственной технологии, разработанной %2. Однако в нём также используется свободное программное обеспечение и ПО с открытым исходным кодом, перечисленное ниже:</translation>
    </message>
</context>
<context>
    <name>AnnotationBackend</name>
    <message>
        <source>Point</source>
        <translation>Точка</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Точки</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>Участки</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
</context>
<context>
    <name>AnnotationsPdfPages</name>
    <message>
        <source>Annotations</source>
        <translation>Аннотации</translation>
    </message>
    <message>
        <source>All area annotations</source>
        <translation>Все площадные аннотации</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Position, length, area or count</source>
        <translation>Положение, длина, площадь или количество</translation>
    </message>
    <message>
        <source>Attachm.</source>
        <translation>Влож.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Area annotations</source>
        <translation>Площадные аннотации</translation>
    </message>
    <message numerus="yes">
        <source>with %n annotation(s)</source>
        <translation>
            <numerusform>с %n аннотацией</numerusform>
            <numerusform>с %n аннотациями</numerusform>
            <numerusform>с %n аннотациями</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AnnotationsSelection</name>
    <message>
        <source>Choose the annotations that will pre-fill your grid with a single prescription rate</source>
        <translation>Выберите аннотации, которые предварительно заполнят сетку одной нормой внесения</translation>
    </message>
    <message>
        <source>Origin for annotations</source>
        <translation>Источник аннотаций</translation>
    </message>
    <message>
        <source>Select annotations</source>
        <translation>Выбрать аннотации</translation>
    </message>
    <message>
        <source>No annotations on this layer</source>
        <translation>На этом слое нет аннотаций</translation>
    </message>
</context>
<context>
    <name>ApplicationSettingsService</name>
    <message>
        <source>Migrating…</source>
        <translation>Перенос данных…</translation>
    </message>
</context>
<context>
    <name>AttachmentModel</name>
    <message>
        <source>Attachment %1</source>
        <translation>Вложение %1</translation>
    </message>
</context>
<context>
    <name>AttachmentsViewer</name>
    <message>
        <source>This photo cannot be shown.</source>
        <translation>Не удаётся показать эту фотографию.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 из %2</translation>
    </message>
</context>
<context>
    <name>BaseLayerHandler</name>
    <message>
        <source>Changing Base Layer…</source>
        <translation>Смена базового слоя…</translation>
    </message>
</context>
<context>
    <name>BaseLayerListModel</name>
    <message>
        <source>No base layer</source>
        <translation>Нет базового слоя</translation>
    </message>
    <message>
        <source>Current base layer</source>
        <translation>Текущий базовый слой</translation>
    </message>
</context>
<context>
    <name>BaseLayerSelection</name>
    <message>
        <source>Base layer</source>
        <translation>Базовый слой</translation>
    </message>
    <message>
        <source>Base layer not in project. Changing the base layer back will not be possible.</source>
        <translation>Базового слоя нет в проекте. Вернуть этот базовый слой будет невозможно.</translation>
    </message>
</context>
<context>
    <name>BasemapPage</name>
    <message>
        <source>Basemap</source>
        <translation>Подложка</translation>
    </message>
    <message>
        <source>Standard basemap</source>
        <translation>Стандартная подложка</translation>
    </message>
    <message>
        <source>Your custom basemap</source>
        <translation>Ваша подложка</translation>
    </message>
    <message>
        <source>e.g.</source>
        <translation>напр.</translation>
    </message>
    <message>
        <source>Please ensure that you have purchased or otherwise acquired the necessary rights to use the selected custom basemap layer content.</source>
        <translation>Убедитесь, что вы приобрели или иным образом получили права на использование выбранной собственной подложки.</translation>
    </message>
    <message>
        <source>No standard basemap is configured for this installation (SatelliteTileUrl or StreetTileUrl under [Deployment] in the settings file): the map shows your custom basemap, or none.</source>
        <translation>Для этой установки не настроена стандартная подложка (SatelliteTileUrl или StreetTileUrl в разделе [Deployment] файла настроек): на карте видна ваша собственная подложка или никакой.</translation>
    </message>
</context>
<context>
    <name>BottomPanelLeftTools</name>
    <message>
        <source>Select existing boundary</source>
        <translation>Выбрать существующую границу</translation>
    </message>
    <message>
        <source>No boundaries available</source>
        <translation>Нет доступных границ</translation>
    </message>
    <message>
        <source>Import shape</source>
        <translation>Импортировать контур</translation>
    </message>
    <message>
        <source>Select satellite imagery</source>
        <translation>Выбрать спутниковые снимки</translation>
    </message>
    <message>
        <source>Buffer to %1</source>
        <translation>Буфер до %1</translation>
    </message>
</context>
<context>
    <name>BoundariesMapOverlay</name>
    <message>
        <source>Use to trim</source>
        <translation>Использовать для обрезки</translation>
    </message>
</context>
<context>
    <name>BoundariesSelection</name>
    <message>
        <source>Select at least one boundary to define the area where cells will be created</source>
        <translation>Выберите хотя бы одну границу, чтобы задать область, в которой будут созданы ячейки</translation>
    </message>
    <message>
        <source>Field boundaries</source>
        <translation>Границы полей</translation>
    </message>
    <message>
        <source>None. Draw or import a field boundary first: the cells are created inside it.</source>
        <translation>Нет. Сначала нарисуйте или импортируйте границу поля: ячейки создаются внутри неё.</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Препятствия</translation>
    </message>
    <message>
        <source>The selected boundaries are not overlapping the layer.</source>
        <translation>Выбранные границы не пересекаются со слоем.</translation>
    </message>
</context>
<context>
    <name>BoundariesSettings</name>
    <message>
        <source>Trim</source>
        <translation>Обрезать</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Convert to obstacle (makes copy)</source>
        <translation>Преобразовать в препятствие (создаёт копию)</translation>
    </message>
    <message>
        <source>Convert to boundary (makes copy)</source>
        <translation>Преобразовать в границу (создаёт копию)</translation>
    </message>
    <message>
        <source>Convert to annotation (makes copy)</source>
        <translation>Преобразовать в аннотацию (создаёт копию)</translation>
    </message>
    <message>
        <source>Duplicate all</source>
        <translation>Дублировать все</translation>
    </message>
    <message>
        <source>Convert all to obstacles (makes copies)</source>
        <translation>Преобразовать все в препятствия (создаёт копии)</translation>
    </message>
    <message>
        <source>Convert all to annotations (makes copies)</source>
        <translation>Преобразовать все в аннотации (создаёт копии)</translation>
    </message>
    <message>
        <source>Convert all to boundaries (makes copies)</source>
        <translation>Преобразовать все в границы (создаёт копии)</translation>
    </message>
</context>
<context>
    <name>BuyMoreButton</name>
    <message>
        <source>Buy more</source>
        <translation>Купить ещё</translation>
    </message>
</context>
<context>
    <name>CameraParametersPage</name>
    <message>
        <source>Camera parameters file</source>
        <translation>Файл параметров камеры</translation>
    </message>
    <message>
        <source>Specify a file containing camera parameters to be used during processing.

Please refer to the Knowledge Base for the format of the file.</source>
        <translation>Укажите файл с параметрами камеры, которые будут использоваться при обработке.

Формат файла описан в базе знаний.</translation>
    </message>
    <message>
        <source>Currently linked file</source>
        <translation>Связанный файл</translation>
    </message>
    <message>
        <source>No file specified.</source>
        <translation>Файл не указан.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Select file</source>
        <translation>Выбрать файл</translation>
    </message>
    <message>
        <source>XML files</source>
        <translation>Файлы XML</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Все файлы</translation>
    </message>
</context>
<context>
    <name>CaptureEventCircleRenderBackend</name>
    <message>
        <source>Invalid altitude</source>
        <translation>Недопустимая высота полёта</translation>
    </message>
    <message>
        <source>Invalid location</source>
        <translation>Недопустимое местоположение</translation>
    </message>
</context>
<context>
    <name>CheckList</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>Compare</source>
        <translation>Сравнить</translation>
    </message>
    <message>
        <source>Left map: %1</source>
        <translation>Левая карта: %1</translation>
    </message>
    <message>
        <source>Right map: %1</source>
        <translation>Правая карта: %1</translation>
    </message>
</context>
<context>
    <name>CopyToLayersDialog</name>
    <message>
        <source>Copy to layers</source>
        <translation>Копировать в слои</translation>
    </message>
    <message>
        <source>Select the layers to copy to</source>
        <translation>Выберите слои, в которые нужно копировать</translation>
    </message>
    <message>
        <source>There is no other image layer to copy to.</source>
        <translation>Нет другого слоя изображения для копирования.</translation>
    </message>
</context>
<context>
    <name>CreateOperationLayer</name>
    <message>
        <source>Open a project with an image layer to create an operation layer.</source>
        <translation>Откройте проект со слоем изображения, чтобы создать слой обработки.</translation>
    </message>
    <message>
        <source>Create operation layer</source>
        <translation>Создать слой обработки</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Help</source>
        <translation>Справка</translation>
    </message>
    <message>
        <source>Help and Resources</source>
        <translation>Справка и ресурсы</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>Change organization</source>
        <translation>Сменить организацию</translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation>Без группы</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Проекты</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ресурсы</translation>
    </message>
    <message>
        <source>Storage folder</source>
        <translation>Папка хранения</translation>
    </message>
</context>
<context>
    <name>DashboardSection</name>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
</context>
<context>
    <name>DataPurchaseDialog</name>
    <message>
        <source>Purchase satellite data</source>
        <translation>Купить спутниковые данные</translation>
    </message>
    <message numerus="yes">
        <source>%n multispectral layer(s)</source>
        <translation>
            <numerusform>%n мультиспектральный слой</numerusform>
            <numerusform>%n мультиспектральных слоя</numerusform>
            <numerusform>%n мультиспектральных слоёв</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n NDVI layer(s)</source>
        <translation>
            <numerusform>%n слой NDVI</numerusform>
            <numerusform>%n слоя NDVI</numerusform>
            <numerusform>%n слоёв NDVI</numerusform>
        </translation>
    </message>
    <message>
        <source>Boundary area: %1 (buffered to %2)</source>
        <translation>Площадь границы: %1 (с буфером до %2)</translation>
    </message>
    <message>
        <source>Boundary area: %1</source>
        <translation>Площадь границы: %1</translation>
    </message>
    <message>
        <source>Total charged area: %1</source>
        <translation>Общая оплачиваемая площадь: %1</translation>
    </message>
    <message>
        <source>Your balance</source>
        <translation>Ваш баланс</translation>
    </message>
    <message>
        <source>New balance</source>
        <translation>Новый баланс</translation>
    </message>
    <message>
        <source>Not enough credits. Buy more to create layers.</source>
        <translation>Недостаточно кредитов. Купите ещё, чтобы создать слои.</translation>
    </message>
    <message numerus="yes">
        <source>We will notify you by mail once your layer(s) is/are ready for download into Tillora.</source>
        <translation>
            <numerusform>Мы сообщим вам по почте, когда слой будет готов к загрузке в Tillora.</numerusform>
            <numerusform>Мы сообщим вам по почте, когда слои будут готовы к загрузке в Tillora.</numerusform>
            <numerusform>Мы сообщим вам по почте, когда слои будут готовы к загрузке в Tillora.</numerusform>
        </translation>
    </message>
    <message>
        <source>Purchase and create layers</source>
        <translation>Купить и создать слои</translation>
    </message>
</context>
<context>
    <name>DisclaimerDialog</name>
    <message>
        <source>Check the prescription before you apply it</source>
        <translation>Проверьте карту-задание перед применением</translation>
    </message>
    <message>
        <source>The exported file is made from the imagery and the rates you chose. It is a suggestion, not a guarantee: check the zones, the rates and the field boundary, and the settings of the machine or drone that applies it. You are responsible for how the prescription is applied.</source>
        <translation>Экспортированный файл создаётся по снимкам и выбранным вами нормам внесения. Это рекомендация, а не гарантия: проверьте зоны, нормы и границу поля, а также настройки машины или дрона, которые её выполняют. Вы несёте ответственность за то, как применяется карта-задание.</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>Понятно</translation>
    </message>
</context>
<context>
    <name>DuzuzUvoConsentDialog</name>
    <message>
        <source>Learn from my data</source>
        <translation>Учиться на моих данных</translation>
    </message>
    <message>
        <source>This option will send data from the areas around marked examples to a private %1 server so that we can improve this and other tools for you and other users. We will send the following information:</source>
        <translation>Эта функция отправит данные участков вокруг отмеченных примеров на закрытый сервер %1, чтобы мы могли улучшать этот и другие инструменты для вас и других пользователей. Мы отправим следующие сведения:</translation>
    </message>
    <message>
        <source>Geolocated image data</source>
        <translation>Геопривязанные данные изображения</translation>
    </message>
    <message>
        <source>Geolocation and size of marked examples</source>
        <translation>Геопривязка и размер отмеченных примеров</translation>
    </message>
    <message>
        <source>Marked as count or ignore</source>
        <translation>Отметка «считать» или «игнорировать»</translation>
    </message>
    <message>
        <source>Name of the layer</source>
        <translation>Название слоя</translation>
    </message>
    <message>
        <source>Size of the layer (area)</source>
        <translation>Размер слоя (площадь)</translation>
    </message>
    <message>
        <source>Acquisition time of the layer (original image capture time)</source>
        <translation>Время съёмки слоя (исходное время съёмки изображения)</translation>
    </message>
    <message>
        <source>Crop type, crop, growth stage, and text entered for &quot;notes&quot;</source>
        <translation>Тип культуры, культура, фаза развития и текст в поле «заметки»</translation>
    </message>
    <message>
        <source>Name of the created result</source>
        <translation>Название созданного результата</translation>
    </message>
    <message>
        <source>Name of the project</source>
        <translation>Название проекта</translation>
    </message>
    <message>
        <source>%1 user account number</source>
        <translation>Номер учётной записи %1</translation>
    </message>
</context>
<context>
    <name>EditableGeometryButtons</name>
    <message>
        <source>Accept</source>
        <extracomment>Tooltip text for a button that will accept the changes to an annotation (verb)</extracomment>
        <translation>Принять</translation>
    </message>
</context>
<context>
    <name>EditableGeometryEditingTools</name>
    <message>
        <source>Add hole</source>
        <extracomment>Tooltip for a button that allows adding a hole to a sub-polygon of an area annotation</extracomment>
        <translation>Добавить отверстие</translation>
    </message>
    <message>
        <source>Add sub-polygon</source>
        <extracomment>Tooltip for a button that allows adding a sub-polygon to an area annotation</extracomment>
        <translation>Добавить подполигон</translation>
    </message>
    <message>
        <source>Show measurements</source>
        <extracomment>Tooltip for a button that allows showing measurements of an geometry item</extracomment>
        <translation>Показать размеры</translation>
    </message>
    <message>
        <source>Delete selected item</source>
        <extracomment>Tooltip for a button that allows the deletion of a sub-polygon of an area annotation</extracomment>
        <translation>Удалить выбранный элемент</translation>
    </message>
</context>
<context>
    <name>EmptyPage</name>
    <message>
        <source>This tool is not available in this build.</source>
        <translation>Этот инструмент недоступен в этой сборке.</translation>
    </message>
</context>
<context>
    <name>ExclusionStep</name>
    <message>
        <source>Limit which cells will be used in the zonation. This can be used to target only weed nest from a certain size upwards for spot spraying applications.</source>
        <translation>Ограничьте, какие ячейки будут использоваться при зонировании. Так при точечном опрыскивании можно обрабатывать только очаги сорняков начиная с определённого размера.</translation>
    </message>
    <message>
        <source>Minimum visible pixels per cell</source>
        <translation>Минимум видимых пикселей на ячейку</translation>
    </message>
    <message>
        <source>No exclusion</source>
        <translation>Без исключения</translation>
    </message>
    <message>
        <source>Full exclusion</source>
        <translation>Полное исключение</translation>
    </message>
</context>
<context>
    <name>ExportAnnotationsOptions</name>
    <message>
        <source>Export annotations</source>
        <translation>Экспорт аннотаций</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Слой</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Аннотации</translation>
    </message>
    <message>
        <source>This layer has no annotations.</source>
        <translation>На этом слое нет аннотаций.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
</context>
<context>
    <name>ExportBoundariesOptions</name>
    <message>
        <source>Export boundaries</source>
        <translation>Экспорт границ</translation>
    </message>
    <message>
        <source>No boundaries yet.</source>
        <translation>Границ пока нет.</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Препятствия</translation>
    </message>
    <message>
        <source>No obstacles yet.</source>
        <translation>Препятствий пока нет.</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Атрибуты</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Обычный</translation>
    </message>
    <message>
        <source>MyJohnDeere compatible</source>
        <translation>Совместимо с MyJohnDeere</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
</context>
<context>
    <name>ExportCheckList</name>
    <message>
        <source>Select all</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Снять выбор</translation>
    </message>
</context>
<context>
    <name>ExportCsvOptions</name>
    <message>
        <source>Export statistics</source>
        <translation>Экспорт статистики</translation>
    </message>
    <message>
        <source>Select layers</source>
        <translation>Выбрать слои</translation>
    </message>
    <message>
        <source>Statistics can be exported for surface models and index layers; this project has none.</source>
        <translation>Статистику можно экспортировать для моделей поверхности и слоёв индексов; в этом проекте их нет.</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Десятичный разделитель</translation>
    </message>
    <message>
        <source>Point (1.5)</source>
        <translation>Точка (1.5)</translation>
    </message>
    <message>
        <source>Comma (1,5)</source>
        <translation>Запятая (1,5)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
</context>
<context>
    <name>ExportFileDialog</name>
    <message>
        <source>Export as</source>
        <translation>Экспортировать как</translation>
    </message>
</context>
<context>
    <name>ExportFolderDialog</name>
    <message>
        <source>Select a destination folder</source>
        <translation>Выберите папку назначения</translation>
    </message>
</context>
<context>
    <name>ExportFormatChoice</name>
    <message>
        <source>File format</source>
        <translation>Формат файла</translation>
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
        <translation>Файлы KML</translation>
    </message>
    <message>
        <source>Shapefiles</source>
        <translation>Файлы Shapefile</translation>
    </message>
    <message>
        <source>GeoJSON files</source>
        <translation>Файлы GeoJSON</translation>
    </message>
    <message>
        <source>Export as</source>
        <translation>Экспортировать как</translation>
    </message>
</context>
<context>
    <name>ExportLayersOptions</name>
    <message>
        <source>Export layers</source>
        <translation>Экспорт слоёв</translation>
    </message>
    <message>
        <source>Select layers to export</source>
        <translation>Выберите слои для экспорта</translation>
    </message>
    <message>
        <source>This project has no image layers.</source>
        <translation>В этом проекте нет слоёв изображений.</translation>
    </message>
</context>
<context>
    <name>ExportLayersSettingsDialog</name>
    <message>
        <source>Export settings</source>
        <translation>Параметры экспорта</translation>
    </message>
    <message>
        <source>Export type</source>
        <translation>Тип экспорта</translation>
    </message>
    <message>
        <source>(displayed RGB data with JPEG-compression)</source>
        <translation>(отображаемые данные RGB со сжатием JPEG)</translation>
    </message>
    <message>
        <source>(all color bands, lossless compression)</source>
        <translation>(все цветовые каналы, сжатие без потерь)</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Оба</translation>
    </message>
    <message>
        <source>Overviews (image pyramids)</source>
        <translation>Обзоры (пирамиды изображения)</translation>
    </message>
    <message>
        <source>Overviews provide a more responsive viewing experience in applications that support them, but require extra disk space.</source>
        <translation>Обзоры ускоряют просмотр в приложениях, которые их поддерживают, но требуют дополнительного места на диске.</translation>
    </message>
    <message>
        <source>No overviews</source>
        <translation>Без обзоров</translation>
    </message>
    <message>
        <source>Embedded overviews</source>
        <translation>Встроенные обзоры</translation>
    </message>
    <message>
        <source>Image scale</source>
        <translation>Масштаб изображения</translation>
    </message>
    <message>
        <source>Total export size (approx.):</source>
        <translation>Общий размер экспорта (прибл.):</translation>
    </message>
    <message>
        <source>Calculating…</source>
        <translation>Вычисление…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
</context>
<context>
    <name>ExportMenu</name>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Слои</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Аннотации</translation>
    </message>
    <message>
        <source>Targeted operations</source>
        <translation>Адресные обработки</translation>
    </message>
    <message>
        <source>Statistics (CSV)</source>
        <translation>Статистика (CSV)</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок экрана</translation>
    </message>
    <message>
        <source>PDF report</source>
        <translation>Отчёт PDF</translation>
    </message>
    <message>
        <source>Water management</source>
        <translation>Управление водой</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Проект</translation>
    </message>
    <message>
        <source>Log files</source>
        <translation>Файлы журнала</translation>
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
        <translation>Миссия по границе XAG</translation>
    </message>
    <message>
        <source>XAG VRA mission</source>
        <translation>Миссия VRA XAG</translation>
    </message>
    <message>
        <source>DJI Agras (T-series)</source>
        <translation>DJI Agras (серия T)</translation>
    </message>
    <message>
        <source>DJI Agras boundary mission</source>
        <translation>Миссия по границе DJI Agras</translation>
    </message>
    <message>
        <source>DJI Agras VRA mission</source>
        <translation>Миссия VRA DJI Agras</translation>
    </message>
    <message>
        <source>TopXGun</source>
        <translation>TopXGun</translation>
    </message>
    <message>
        <source>TopXGun boundary mission</source>
        <translation>Миссия по границе TopXGun</translation>
    </message>
    <message>
        <source>TopXGun VRA mission</source>
        <translation>Миссия VRA TopXGun</translation>
    </message>
    <message>
        <source>Talos drones</source>
        <translation>Дроны Talos</translation>
    </message>
    <message>
        <source>Talos boundary mission</source>
        <translation>Миссия по границе Talos</translation>
    </message>
    <message>
        <source>Talos VRA mission</source>
        <translation>Миссия VRA Talos</translation>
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
        <translation>Миссия по границе AgroSol GCS</translation>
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
        <translation>Миссия по границе EAVision</translation>
    </message>
    <message>
        <source>EAVision VRA mission</source>
        <translation>Миссия VRA EAVision</translation>
    </message>
    <message>
        <source>ABZ Innovation (L &amp; S series)</source>
        <translation>ABZ Innovation (серии L и S)</translation>
    </message>
    <message>
        <source>John Deere</source>
        <translation>John Deere</translation>
    </message>
    <message>
        <source>Generic tractor/sprayer</source>
        <translation>Универсальный трактор/опрыскиватель</translation>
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
        <translation>Экспорт обработок</translation>
    </message>
    <message>
        <source>Operation layer</source>
        <translation>Слой обработки</translation>
    </message>
    <message>
        <source>This project has no operation layers: create one in the operations tool first.</source>
        <translation>В этом проекте нет слоёв обработки: сначала создайте слой инструментом обработок.</translation>
    </message>
    <message>
        <source>Export for</source>
        <translation>Экспорт для</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Формат файла</translation>
    </message>
    <message>
        <source>Shapefile export can not be used with this distribution of rates</source>
        <translation>Экспорт в Shapefile нельзя использовать при таком распределении норм</translation>
    </message>
    <message>
        <source>There are no rates assigned to any cell</source>
        <translation>Ни одной ячейке не назначена норма</translation>
    </message>
    <message>
        <source>This export format cannot export this many cells with a rate assigned. Please create an operation with a larger cell size.</source>
        <translation>Этот формат экспорта не может экспортировать столько ячеек с назначенной нормой. Создайте обработку с большим размером ячейки.</translation>
    </message>
    <message>
        <source>This export format supports a maximum of 3 rates.</source>
        <translation>Этот формат экспорта поддерживает не более 3 норм.</translation>
    </message>
    <message>
        <source>This export format supports only the following rate units: %1 and %2.</source>
        <translation>Этот формат экспорта поддерживает только следующие единицы нормы: %1 и %2.</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>объём</translation>
    </message>
    <message>
        <source>weight</source>
        <translation>масса</translation>
    </message>
    <message>
        <source>This export format only supports areas up to %1. The current area is %2.</source>
        <translation>Этот формат экспорта поддерживает площади только до %1. Текущая площадь: %2.</translation>
    </message>
    <message>
        <source>Invalid characters in operation name, %1 not permitted. Please rename and try again.</source>
        <translation>Недопустимые символы в названии обработки, %1 не допускается. Переименуйте и повторите попытку.</translation>
    </message>
    <message>
        <source>This export format supports only one rate.</source>
        <translation>Этот формат экспорта поддерживает только одну норму.</translation>
    </message>
    <message>
        <source>%1 missions do not support multiple boundaries or MultiPolygon boundaries.</source>
        <translation>Миссии %1 не поддерживают несколько границ и границы MultiPolygon.</translation>
    </message>
    <message>
        <source>This export format cannot export cells smaller than %1. Please create an operation with a larger cell size.</source>
        <translation>Этот формат экспорта не может экспортировать ячейки меньше %1. Создайте обработку с большим размером ячейки.</translation>
    </message>
    <message>
        <source>This export format cannot export cells larger than %1. Please create an operation with a smaller cell size.</source>
        <translation>Этот формат экспорта не может экспортировать ячейки больше %1. Создайте обработку с меньшим размером ячейки.</translation>
    </message>
    <message>
        <source>Add a zero-rate zone</source>
        <translation>Добавить зону с нулевой нормой</translation>
    </message>
    <message>
        <source>Holes as obstacles</source>
        <translation>Отверстия как препятствия</translation>
    </message>
    <message>
        <source>Holes as no-spray areas</source>
        <translation>Отверстия как зоны без опрыскивания</translation>
    </message>
    <message>
        <source>Cell size (m)</source>
        <translation>Размер ячейки (м)</translation>
    </message>
    <message>
        <source>Flight height</source>
        <translation>Высота полёта</translation>
    </message>
    <message>
        <source>m</source>
        <translation>м</translation>
    </message>
    <message>
        <source>Spray width</source>
        <translation>Ширина опрыскивания</translation>
    </message>
    <message>
        <source>The mission flies at this height and sprays lanes of this width.</source>
        <translation>Миссия летит на этой высоте и опрыскивает полосы этой ширины.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
</context>
<context>
    <name>ExportPathDialog</name>
    <message>
        <source>New folder</source>
        <translation>Новая папка</translation>
    </message>
    <message>
        <source>New folder name</source>
        <translation>Имя новой папки</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Имя файла</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Тип файлов</translation>
    </message>
    <message>
        <source>1 file chosen</source>
        <translation>Выбран 1 файл</translation>
    </message>
    <message>
        <source>%1 files chosen</source>
        <translation>Выбрано файлов: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Открыть</translation>
    </message>
</context>
<context>
    <name>ExportPdfOptions</name>
    <message>
        <source>Export PDF report</source>
        <translation>Экспорт отчёта PDF</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Select layers</source>
        <translation>Выбрать слои</translation>
    </message>
    <message>
        <source>This project has no layers to put in a report.</source>
        <translation>В этом проекте нет слоёв для отчёта.</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Аннотации</translation>
    </message>
    <message>
        <source>Include field report</source>
        <translation>Включить отчёт по полю</translation>
    </message>
    <message>
        <source>Include basemap</source>
        <translation>Включить подложку</translation>
    </message>
    <message>
        <source>Use my own contact details</source>
        <translation>Использовать мои контактные данные</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Размер бумаги</translation>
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
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>Файлы PDF</translation>
    </message>
</context>
<context>
    <name>ExportSnapshotOptions</name>
    <message>
        <source>Export snapshot</source>
        <translation>Экспорт снимка экрана</translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation>Изображения PNG</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>Изображения JPEG</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Снимок экрана</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Слой</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>Текущий вид</translation>
    </message>
    <message>
        <source>Full map</source>
        <translation>Вся карта</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Качество</translation>
    </message>
    <message>
        <source>GSD:</source>
        <translation>GSD:</translation>
    </message>
    <message>
        <source>Dimensions:</source>
        <translation>Размеры:</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>Размер файла:</translation>
    </message>
    <message>
        <source>Label size</source>
        <translation>Размер подписей</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Include basemap</source>
        <translation>Включить подложку</translation>
    </message>
    <message>
        <source>Include boundaries</source>
        <translation>Включить границы</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
</context>
<context>
    <name>ExportTrimbleOptions</name>
    <message>
        <source>Export Trimble multi-plane</source>
        <translation>Экспорт Trimble multi-plane</translation>
    </message>
    <message>
        <source>Select surface model</source>
        <translation>Выбрать модель поверхности</translation>
    </message>
    <message>
        <source>This project has no surface model.</source>
        <translation>В этом проекте нет модели поверхности.</translation>
    </message>
    <message>
        <source>Select field boundary</source>
        <translation>Выбрать границу поля</translation>
    </message>
    <message>
        <source>No field boundary lies on this surface model.</source>
        <translation>На этой модели поверхности нет границы поля.</translation>
    </message>
    <message>
        <source>Select master benchmark point</source>
        <translation>Выбрать главный опорный пункт</translation>
    </message>
    <message>
        <source>No master benchmark points yet</source>
        <translation>Главных опорных пунктов пока нет</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
</context>
<context>
    <name>ExportXYZController</name>
    <message>
        <source>about %1</source>
        <translation>около %1</translation>
    </message>
</context>
<context>
    <name>ExportXYZOptions</name>
    <message>
        <source>Export XYZ points</source>
        <translation>Экспорт точек XYZ</translation>
    </message>
    <message>
        <source>Surface model</source>
        <translation>Модель поверхности</translation>
    </message>
    <message>
        <source>This project has no surface model.</source>
        <translation>В этом проекте нет модели поверхности.</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Координаты</translation>
    </message>
    <message>
        <source>Projected (metres)</source>
        <translation>Проекционные (метры)</translation>
    </message>
    <message>
        <source>Geographic (latitude, longitude)</source>
        <translation>Географические (широта, долгота)</translation>
    </message>
    <message>
        <source>Grid resolution</source>
        <translation>Разрешение сетки</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Точки:</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>Размер файла:</translation>
    </message>
    <message>
        <source>Coordinate system:</source>
        <translation>Система координат:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
</context>
<context>
    <name>FieldInsightsButtons</name>
    <message>
        <source>Generate Vadud Oravurov</source>
        <translation>Создать Vadud Oravurov</translation>
    </message>
    <message>
        <source>You are offline</source>
        <translation>Нет подключения к сети</translation>
    </message>
    <message>
        <source>You are offline. Field insights are made by the cloud service: connect to the internet to generate them.</source>
        <translation>Нет подключения к сети. Аналитика по полям создаётся облачной службой: подключитесь к интернету, чтобы её получить.</translation>
    </message>
    <message>
        <source>Show Vadud Oravurov</source>
        <translation>Показать Vadud Oravurov</translation>
    </message>
    <message>
        <source>Delete Vadud Oravurov</source>
        <translation>Удалить Vadud Oravurov</translation>
    </message>
    <message>
        <source>No cloud service is configured</source>
        <translation>Облачный сервис не настроен</translation>
    </message>
    <message>
        <source>Field insights are made by a cloud service, and none is configured for this installation (AccountHost under [Deployment] in the settings file).</source>
        <translation>Анализ поля выполняет облачный сервис, а для этой установки он не настроен (AccountHost в разделе [Deployment] файла настроек).</translation>
    </message>
</context>
<context>
    <name>FilterRow</name>
    <message>
        <source>Filter by</source>
        <translation>Фильтр</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
</context>
<context>
    <name>GridSetup</name>
    <message>
        <source>Define the grid that will determine the granularity of the operation layer</source>
        <translation>Задайте сетку, определяющую детализацию слоя обработки</translation>
    </message>
    <message>
        <source>Show annotations</source>
        <translation>Показать аннотации</translation>
    </message>
    <message>
        <source>Show boundaries</source>
        <translation>Показать границы</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Размер ячейки</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Horizontal offset</source>
        <translation>Смещение по горизонтали</translation>
    </message>
    <message>
        <source>Vertical offset</source>
        <translation>Смещение по вертикали</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
</context>
<context>
    <name>GroupPickList</name>
    <message>
        <source>Farms</source>
        <translation>Хозяйства</translation>
    </message>
    <message>
        <source>Unnamed farm</source>
        <translation>Хозяйство без названия</translation>
    </message>
    <message>
        <source>New farm</source>
        <translation>Новое хозяйство</translation>
    </message>
    <message>
        <source>Edit farms</source>
        <translation>Изменить хозяйства</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Клиенты</translation>
    </message>
    <message>
        <source>Unnamed client</source>
        <translation>Клиент без названия</translation>
    </message>
    <message>
        <source>New client</source>
        <translation>Новый клиент</translation>
    </message>
    <message>
        <source>Edit clients</source>
        <translation>Изменить клиентов</translation>
    </message>
    <message>
        <source>Organizations</source>
        <translation>Организации</translation>
    </message>
    <message>
        <source>Unnamed organization</source>
        <translation>Организация без названия</translation>
    </message>
    <message>
        <source>New organization</source>
        <translation>Новая организация</translation>
    </message>
    <message>
        <source>Edit organizations</source>
        <translation>Изменить организации</translation>
    </message>
    <message>
        <source>Crop types</source>
        <translation>Культуры</translation>
    </message>
    <message>
        <source>Unnamed crop type</source>
        <translation>Культура без названия</translation>
    </message>
    <message>
        <source>New crop type</source>
        <translation>Новая культура</translation>
    </message>
    <message>
        <source>Edit crop types</source>
        <translation>Изменить культуры</translation>
    </message>
    <message>
        <source>Crop varieties</source>
        <translation>Сорта</translation>
    </message>
    <message>
        <source>Unnamed crop variety</source>
        <translation>Сорт без названия</translation>
    </message>
    <message>
        <source>New crop variety</source>
        <translation>Новый сорт</translation>
    </message>
    <message>
        <source>Edit crop varieties</source>
        <translation>Изменить сорта</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>HDChart</name>
    <message numerus="yes">
        <source>No results found in the last %n year(s)</source>
        <translation>
            <numerusform>Нет результатов за последний %n год</numerusform>
            <numerusform>Нет результатов за последние %n года</numerusform>
            <numerusform>Нет результатов за последние %n лет</numerusform>
        </translation>
    </message>
    <message>
        <source>Order new image</source>
        <translation>Заказать новый снимок</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help and resources</source>
        <translation>Справка и ресурсы</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версия</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версия %1</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Video tutorials</source>
        <translation>Видеоуроки</translation>
    </message>
    <message>
        <source>Webinars</source>
        <translation>Вебинары</translation>
    </message>
    <message>
        <source>Frequently asked questions</source>
        <translation>Часто задаваемые вопросы</translation>
    </message>
    <message>
        <source>Knowledge base</source>
        <translation>База знаний</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Сообщество</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>Связаться с поддержкой</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Обучение</translation>
    </message>
</context>
<context>
    <name>HistogramStep</name>
    <message>
        <source>Adjust the coloring and transparency of the index layer pixels. Only visible pixels will be used for the zonation. This can be used to mask out soil if needed.</source>
        <translation>Настройте окраску и прозрачность пикселей слоя индекса. Для зонирования используются только видимые пиксели. Так при необходимости можно скрыть почву.</translation>
    </message>
</context>
<context>
    <name>ImportGeoTiffBackend</name>
    <message>
        <source>Importing GeoTIFF…</source>
        <translation>Импорт GeoTIFF…</translation>
    </message>
</context>
<context>
    <name>ImportImages</name>
    <message>
        <source>Import files</source>
        <translation>Импорт файлов</translation>
    </message>
    <message>
        <source>Satellite data</source>
        <translation>Спутниковые данные</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Загрузить</translation>
    </message>
    <message>
        <source>Captured by drone</source>
        <translation>Снято дроном</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Изображения</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Папка</translation>
    </message>
    <message>
        <source>Other map</source>
        <translation>Другая карта</translation>
    </message>
    <message>
        <source>GeoTIFF</source>
        <translation>GeoTIFF</translation>
    </message>
    <message>
        <source>From basemap</source>
        <translation>Из подложки</translation>
    </message>
</context>
<context>
    <name>ImportImagesFileDialog</name>
    <message>
        <source>Select images</source>
        <translation>Выбрать изображения</translation>
    </message>
    <message>
        <source>Select a folder of images</source>
        <translation>Выберите папку с изображениями</translation>
    </message>
    <message>
        <source>Select a GeoTIFF file</source>
        <translation>Выберите файл GeoTIFF</translation>
    </message>
</context>
<context>
    <name>IndexCalculator</name>
    <message>
        <source>Index calculator</source>
        <translation>Калькулятор индексов</translation>
    </message>
    <message>
        <source>A custom index is a formula over the bands of the source layer, for example (nir - red) / (nir + red). Click a band or a key to insert it at the cursor; C clears the formula. Preview the formula on the map, then save it as a new layer under its name: saved formulas are offered again under the name field.</source>
        <translation>Собственный индекс — это формула по каналам исходного слоя, например (nir - red) / (nir + red). Щёлкните канал или клавишу, чтобы вставить их в позицию курсора; C очищает формулу. Просмотрите формулу на карте, затем сохраните её под своим именем как новый слой: сохранённые формулы снова предлагаются под полем имени.</translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation>Исходный слой</translation>
    </message>
    <message>
        <source>No image layer</source>
        <translation>Нет слоя изображения</translation>
    </message>
    <message>
        <source>Name / load index</source>
        <translation>Имя / загрузить индекс</translation>
    </message>
    <message>
        <source>Name or load a stored index</source>
        <translation>Задайте имя или загрузите сохранённый индекс</translation>
    </message>
    <message>
        <source>An index with this name is stored with another formula.</source>
        <translation>Индекс с таким именем сохранён с другой формулой.</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Формула</translation>
    </message>
    <message>
        <source>for example (nir - red) / (nir + red)</source>
        <translation>например (nir - red) / (nir + red)</translation>
    </message>
    <message>
        <source>%1 (at character %2)</source>
        <translation>%1 (в символе %2)</translation>
    </message>
    <message>
        <source>Clear the formula</source>
        <translation>Очистить формулу</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
    <message>
        <source>Preview the formula and give it a name to save it as a new index layer.</source>
        <translation>Просмотрите формулу и дайте ей имя, чтобы сохранить как новый слой индекса.</translation>
    </message>
</context>
<context>
    <name>IndexCalculatorBackend</name>
    <message>
        <source>The variable &quot;%1&quot; has the metric unit &quot;%2&quot; when evaluating the formula.</source>
        <translation>При вычислении формулы переменная «%1» имеет метрическую единицу «%2».</translation>
    </message>
    <message>
        <source>Invalid formula</source>
        <translation>Недопустимая формула</translation>
    </message>
    <message>
        <source>Saving Custom Index…</source>
        <translation>Сохранение собственного индекса…</translation>
    </message>
    <message>
        <source>Invalid character</source>
        <translation>Недопустимый символ</translation>
    </message>
    <message>
        <source>Missing brackets</source>
        <translation>Отсутствуют скобки</translation>
    </message>
    <message>
        <source>Incorrect brackets</source>
        <translation>Неверные скобки</translation>
    </message>
    <message>
        <source>Incorrect argument count</source>
        <translation>Неверное число аргументов</translation>
    </message>
    <message>
        <source>Unexpected symbol</source>
        <translation>Неожиданный символ</translation>
    </message>
    <message>
        <source>Variable not available</source>
        <translation>Переменная недоступна</translation>
    </message>
    <message>
        <source>Syntax error</source>
        <translation>Синтаксическая ошибка</translation>
    </message>
</context>
<context>
    <name>IndexGenerator</name>
    <message>
        <source>Index generator</source>
        <translation>Генератор индексов</translation>
    </message>
    <message>
        <source>A vegetation index combines the bands of an image into one value per pixel that follows plant vigour: NDVI and NDRE need a near-infrared band, VARI and TGI work on ordinary colour photos. Each index you tick becomes a new layer, coloured with a legend on the map.</source>
        <translation>Вегетационный индекс объединяет каналы изображения в одно значение на пиксель, отражающее состояние растений: для NDVI и NDRE нужен ближний инфракрасный канал, VARI и TGI работают с обычными цветными фото. Каждый отмеченный индекс становится новым слоем, окрашенным с легендой на карте.</translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation>Исходный слой</translation>
    </message>
    <message>
        <source>No image layer</source>
        <translation>Нет слоя изображения</translation>
    </message>
    <message>
        <source>Indices</source>
        <translation>Индексы</translation>
    </message>
    <message>
        <source>%1 (already a layer)</source>
        <translation>%1 (уже есть слой)</translation>
    </message>
    <message>
        <source>Generating it again adds a copy under a new name.</source>
        <translation>Повторное создание добавит копию под новым именем.</translation>
    </message>
    <message>
        <source>Add or import an image layer to generate indices from it.</source>
        <translation>Добавьте или импортируйте слой изображения, чтобы создать по нему индексы.</translation>
    </message>
    <message>
        <source>The bands of this layer give no built-in index.</source>
        <translation>Каналы этого слоя не дают ни одного встроенного индекса.</translation>
    </message>
    <message>
        <source>Generate %1 indices</source>
        <translation>Создать индексы: %1</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Создать</translation>
    </message>
    <message>
        <source>Custom index…</source>
        <translation>Собственный индекс…</translation>
    </message>
</context>
<context>
    <name>IndexGeneratorBackend</name>
    <message>
        <source>Generating indices…</source>
        <translation>Создание индексов…</translation>
    </message>
</context>
<context>
    <name>KwfCheckListWithTitle</name>
    <message>
        <source>Select all</source>
        <translation>Выбрать все</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Снять выбор</translation>
    </message>
</context>
<context>
    <name>KwfDialogShowAgainCheckBox</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Больше не показывать</translation>
    </message>
</context>
<context>
    <name>KwfMapMouseLocationIndicator</name>
    <message>
        <source>Save as marker</source>
        <translation>Сохранить как метку</translation>
    </message>
</context>
<context>
    <name>KwfResetButton</name>
    <message>
        <source>Reset to default values</source>
        <translation>Восстановить значения по умолчанию</translation>
    </message>
</context>
<context>
    <name>KwfTextContextMenuArea</name>
    <message>
        <source>Cut</source>
        <translation>Вырезать</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копировать</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставить</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Выделить всё</translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Country/Region</source>
        <translation>Страна/регион</translation>
    </message>
</context>
<context>
    <name>LayerAnnotations</name>
    <message>
        <source>Import photos</source>
        <translation>Импорт фотографий</translation>
    </message>
    <message>
        <source>Import file</source>
        <translation>Импорт файла</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Копировать все</translation>
    </message>
    <message>
        <source>Duplicate all on this layer</source>
        <translation>Дублировать все на этом слое</translation>
    </message>
    <message>
        <source>Copy all to different layer</source>
        <translation>Копировать все в другой слой</translation>
    </message>
    <message>
        <source>Convert all to boundaries (makes copies)</source>
        <translation>Преобразовать все в границы (создаёт копии)</translation>
    </message>
    <message>
        <source>Convert all to obstacles (makes copies)</source>
        <translation>Преобразовать все в препятствия (создаёт копии)</translation>
    </message>
    <message>
        <source>No annotations yet. Add points, lines or areas with the Annotation tool over the map.</source>
        <translation>Аннотаций пока нет. Добавьте точки, линии или площади инструментом аннотаций на карте.</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Без названия</translation>
    </message>
    <message>
        <source>Duplicate on this layer</source>
        <translation>Дублировать на этом слое</translation>
    </message>
    <message>
        <source>Copy to different layer</source>
        <translation>Копировать в другой слой</translation>
    </message>
    <message>
        <source>Convert to boundary (makes copy)</source>
        <translation>Преобразовать в границу (создаёт копию)</translation>
    </message>
    <message>
        <source>Convert to obstacle (makes copy)</source>
        <translation>Преобразовать в препятствие (создаёт копию)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Цвет</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>Заливка</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Вложения</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Отсутствует</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Add photo</source>
        <translation>Добавить фото</translation>
    </message>
    <message>
        <source>Edit shape</source>
        <translation>Изменить контур</translation>
    </message>
    <message>
        <source>Finish shape</source>
        <translation>Завершить контур</translation>
    </message>
    <message>
        <source>Copy as single parts</source>
        <translation>Копировать отдельными частями</translation>
    </message>
    <message>
        <source>Undo shape changes</source>
        <translation>Отменить изменения контура</translation>
    </message>
    <message>
        <source>Drag the corners on the map to change the shape.</source>
        <translation>Перетаскивайте вершины на карте, чтобы изменить контур.</translation>
    </message>
</context>
<context>
    <name>LayerBoundarySelection</name>
    <message>
        <source>Choose the layer you want to use as a base layer for your operation</source>
        <translation>Выберите слой, который будет базовым для вашей обработки</translation>
    </message>
    <message>
        <source>No index layer yet</source>
        <translation>Слоя индекса пока нет</translation>
    </message>
    <message>
        <source>To pre-fill your operation with a zonation you need an index layer.</source>
        <translation>Чтобы предварительно заполнить обработку зонированием, нужен слой индекса.</translation>
    </message>
    <message>
        <source>Base layer</source>
        <translation>Базовый слой</translation>
    </message>
</context>
<context>
    <name>LayerColorMapSettings</name>
    <message>
        <source>Colour map</source>
        <translation>Цветовая шкала</translation>
    </message>
    <message>
        <source>Value range</source>
        <translation>Диапазон значений</translation>
    </message>
    <message>
        <source>Equalize histogram</source>
        <translation>Выравнивание гистограммы</translation>
    </message>
    <message>
        <source>Colour values outside the range</source>
        <translation>Окрашивать значения вне диапазона</translation>
    </message>
    <message>
        <source>Reset colours</source>
        <translation>Сбросить цвета</translation>
    </message>
</context>
<context>
    <name>LayerDisplaySettings</name>
    <message>
        <source>Show on map</source>
        <translation>Показать на карте</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозрачность</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Band composite</source>
        <translation>Комбинация каналов</translation>
    </message>
    <message>
        <source>Red shows %1, green %2, blue %3.</source>
        <translation>Красный показывает %1, зелёный — %2, синий — %3.</translation>
    </message>
</context>
<context>
    <name>LayerInformation</name>
    <message>
        <source>Kind</source>
        <translation>Вид</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Формула</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Тип данных</translation>
    </message>
    <message>
        <source>Coordinate system</source>
        <translation>Система координат</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Дата съёмки</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Размер файла</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Processing options</source>
        <translation>Параметры обработки</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Спутник</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>Satellite imagery usage terms</source>
        <translation>Условия использования спутниковых снимков</translation>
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
        <translation>Границы</translation>
    </message>
    <message>
        <source>Targeted operation</source>
        <translation>Адресная обработка</translation>
    </message>
    <message>
        <source>Satellite image</source>
        <translation>Спутниковый снимок</translation>
    </message>
    <message>
        <source>Layer from basemap</source>
        <translation>Слой из подложки</translation>
    </message>
    <message>
        <source>Orthomosaic</source>
        <translation>Ортофотоплан</translation>
    </message>
    <message>
        <source>Vegetation index %1</source>
        <translation>Вегетационный индекс %1</translation>
    </message>
    <message>
        <source>Vegetation index</source>
        <translation>Вегетационный индекс</translation>
    </message>
    <message>
        <source>Surface model (heights)</source>
        <translation>Модель поверхности (высоты)</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Нет изображения</translation>
    </message>
</context>
<context>
    <name>LayerPdfPages</name>
    <message>
        <source>Acquisition times are those of the photos used in each map.</source>
        <translation>Время съёмки указано по снимкам, использованным в каждой карте.</translation>
    </message>
    <message>
        <source>Information not available</source>
        <translation>Сведения недоступны</translation>
    </message>
    <message>
        <source>%1, photos used in the map</source>
        <translation>%1, снимки, использованные в карте</translation>
    </message>
</context>
<context>
    <name>LayerSettings</name>
    <message>
        <source>Colours</source>
        <translation>Цвета</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Аннотации</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Сведения</translation>
    </message>
    <message>
        <source>Layer settings</source>
        <translation>Параметры слоя</translation>
    </message>
    <message>
        <source>This layer is being processed.</source>
        <translation>Этот слой обрабатывается.</translation>
    </message>
    <message>
        <source>Targeted operation</source>
        <translation>Адресная обработка</translation>
    </message>
    <message>
        <source>Base layer</source>
        <translation>Базовый слой</translation>
    </message>
</context>
<context>
    <name>LayerTypeSelectionDialog</name>
    <message>
        <source>Layer type selection</source>
        <translation>Выбор типа слоя</translation>
    </message>
    <message>
        <source>Select which layer type you want to import:</source>
        <translation>Выберите тип слоя для импорта:</translation>
    </message>
    <message>
        <source>Vegetation index</source>
        <translation>Вегетационный индекс</translation>
    </message>
    <message>
        <source>(e.g NDVI)</source>
        <translation>(напр. NDVI)</translation>
    </message>
    <message>
        <source>DSM</source>
        <translation>ЦМП</translation>
    </message>
    <message>
        <source>Digital Surface Model</source>
        <translation>Цифровая модель поверхности</translation>
    </message>
    <message>
        <source>(elevation data)</source>
        <translation>(данные высот)</translation>
    </message>
</context>
<context>
    <name>Layers</name>
    <message>
        <source>Annotate</source>
        <translation>Аннотировать</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Слои</translation>
    </message>
    <message>
        <source>Show boundaries</source>
        <translation>Показать границы</translation>
    </message>
    <message>
        <source>No layers yet. Use Import to add drone images or a GeoTIFF map.</source>
        <translation>Слоёв пока нет. Нажмите «Импорт», чтобы добавить снимки с дрона или карту GeoTIFF.</translation>
    </message>
    <message>
        <source>Processing…</source>
        <translation>Обработка…</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>Magic</translation>
    </message>
    <message>
        <source>Magic selection tool</source>
        <translation>Инструмент выделения Magic</translation>
    </message>
    <message>
        <source>Plant</source>
        <translation>Растения</translation>
    </message>
    <message>
        <source>Plant counting tool</source>
        <translation>Инструмент подсчёта растений</translation>
    </message>
    <message>
        <source>Show boundaries and obstacles</source>
        <translation>Показать границы и препятствия</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Переименовать</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Show on map</source>
        <translation>Показать на карте</translation>
    </message>
</context>
<context>
    <name>LearnMoreLink</name>
    <message>
        <source>Learn more</source>
        <translation>Подробнее</translation>
    </message>
</context>
<context>
    <name>LegalPage</name>
    <message>
        <source>Legal</source>
        <translation>Правовая информация</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Условия использования</translation>
    </message>
    <message>
        <source>Please read this software End-User License Agreement (the “EULA”) carefully before using the %1 software.</source>
        <translation>Перед использованием программы %1 внимательно прочитайте настоящее лицензионное соглашение с конечным пользователем («EULA»).</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Политика конфиденциальности</translation>
    </message>
    <message>
        <source>This Privacy Policy supplements as an informational document to the End-User License Agreement (the “EULA”) governing the use of the %1 software solutions and products.</source>
        <translation>Настоящая политика конфиденциальности в качестве информационного документа дополняет лицензионное соглашение с конечным пользователем («EULA»), регулирующее использование программных решений и продуктов %1.</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>Welcome</source>
        <translation>Добро пожаловать</translation>
    </message>
    <message>
        <source>Language, unit and country/region settings</source>
        <translation>Язык, единицы и страна/регион</translation>
    </message>
    <message>
        <source>Please select your preferred language, country/region and units of measurement or leave as default. You can change these later from the settings menu.</source>
        <extracomment>Description on the localization page</extracomment>
        <translation>Выберите предпочтительный язык, страну/регион и единицы измерения или оставьте значения по умолчанию. Их можно изменить позже в меню настроек.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Country/Region</source>
        <translation>Страна/регион</translation>
    </message>
    <message>
        <source>(defines date, number and time format)</source>
        <translation>(определяет формат даты, чисел и времени)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Метрические</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Имперские</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Email address</source>
        <translation>Адрес эл. почты</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Введите действительный адрес электронной почты.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Forgot password</source>
        <translation>Забыли пароль?</translation>
    </message>
    <message>
        <source>Sign up here</source>
        <translation>Зарегистрироваться</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Using multiple accounts?</source>
        <translation>Несколько учётных записей?</translation>
    </message>
    <message>
        <source>Please note projects can only be accessed by the account used to create them.</source>
        <translation>Учтите, что проекты доступны только под той учётной записью, под которой они созданы.</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Satellite imagery usage terms</source>
        <translation>Условия использования спутниковых снимков</translation>
    </message>
    <message>
        <source>This project holds commercial satellite imagery. Its licence allows use for your own operations only; do not pass the exported imagery on to third parties.</source>
        <translation>Этот проект содержит коммерческие спутниковые снимки. Их лицензия разрешает использование только для ваших собственных работ; не передавайте экспортированные снимки третьим лицам.</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) exported to %1</source>
        <translation>
            <numerusform>%n проект экспортирован в %1</numerusform>
            <numerusform>%n проекта экспортировано в %1</numerusform>
            <numerusform>%n проектов экспортировано в %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Export log files</source>
        <translation>Экспорт файлов журнала</translation>
    </message>
</context>
<context>
    <name>MapControls</name>
    <message>
        <source>Height (%1)</source>
        <translation>Высота (%1)</translation>
    </message>
    <message>
        <source>Show my position</source>
        <translation>Показать моё местоположение</translation>
    </message>
</context>
<context>
    <name>MapMouseLocationIndicator</name>
    <message>
        <source>Pixel value</source>
        <translation>Значение пикселя</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Зона %1</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>Пустая ячейка</translation>
    </message>
    <message>
        <source>Not treated</source>
        <translation>Не обрабатывается</translation>
    </message>
    <message>
        <source>Rate %1 %2</source>
        <translation>Норма %1 %2</translation>
    </message>
</context>
<context>
    <name>MapSettings</name>
    <message>
        <source>Please enter a valid basemap URL</source>
        <translation>Введите действительный URL подложки</translation>
    </message>
    <message>
        <source>&apos;%1&apos; not supported</source>
        <translation>&apos;%1&apos; не поддерживается</translation>
    </message>
</context>
<context>
    <name>MeasurementSystemHelper</name>
    <message>
        <source>ac</source>
        <translation>акр</translation>
    </message>
    <message>
        <source>ha</source>
        <translation>га</translation>
    </message>
    <message>
        <source>%1/px</source>
        <translation>%1/пикс.</translation>
    </message>
    <message>
        <source>in</source>
        <translation>дюйм</translation>
    </message>
    <message>
        <source>cm</source>
        <translation>см</translation>
    </message>
    <message>
        <source>ft</source>
        <translation>фут</translation>
    </message>
    <message>
        <source>m</source>
        <translation>м</translation>
    </message>
    <message>
        <source>ft²</source>
        <translation>фут²</translation>
    </message>
    <message>
        <source>km²</source>
        <translation>км²</translation>
    </message>
    <message>
        <source>m²</source>
        <translation>м²</translation>
    </message>
    <message>
        <source>km</source>
        <translation>км</translation>
    </message>
    <message>
        <source>mi</source>
        <translation>миля</translation>
    </message>
    <message>
        <source>%1 x %2 pixels</source>
        <translation>%1 x %2 пикселей</translation>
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
        <translation>Показано разрешение предпросмотра (%1). Полное разрешение (%2) будет создано после покупки данных.</translation>
    </message>
    <message>
        <source>Minimum charged area is %1. Enable</source>
        <translation>Минимальная оплачиваемая площадь — %1. Включите</translation>
    </message>
    <message>
        <source>Buffer to %1</source>
        <translation>Буфер до %1</translation>
    </message>
    <message>
        <source>to enlarge the downloaded area at no extra charge.</source>
        <translation>чтобы бесплатно увеличить загружаемую область.</translation>
    </message>
</context>
<context>
    <name>MyJohnDeere</name>
    <message>
        <source>Login successful. Please go back to Tillora to continue. You can close this page.</source>
        <translation>Вход выполнен. Вернитесь в Tillora, чтобы продолжить. Эту страницу можно закрыть.</translation>
    </message>
</context>
<context>
    <name>NewProjectCard</name>
    <message>
        <source>New project</source>
        <translation>Новый проект</translation>
    </message>
</context>
<context>
    <name>NotificationBox</name>
    <message>
        <source>Learn more</source>
        <translation>Подробнее</translation>
    </message>
</context>
<context>
    <name>NotificationService</name>
    <message>
        <source>Deletion failed</source>
        <translation>Не удалось удалить</translation>
    </message>
    <message>
        <source>Cannot remove project &apos;%1&apos;.</source>
        <translation>Не удаётся удалить проект &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Cannot remove: &apos;%1&apos;.</source>
        <translation>Не удаётся удалить: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Cannot remove the following project files: %1</source>
        <translation>Не удаётся удалить следующие файлы проекта: %1</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>Ошибка загрузки файла</translation>
    </message>
    <message>
        <source>Cannot load the GeoTIFF file &apos;%1&apos;.</source>
        <translation>Не удаётся загрузить файл GeoTIFF &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The map will now be discarded.</source>
        <translation>Карта будет удалена.</translation>
    </message>
    <message>
        <source>Do you want to save the log files (needed for further analysis by support)?</source>
        <translation>Сохранить файлы журнала (они нужны службе поддержки для анализа)?</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation>Не удалось сохранить</translation>
    </message>
    <message>
        <source>Could not save boundary &apos;%1&apos;.</source>
        <translation>Не удалось сохранить границу &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Boundary error</source>
        <translation>Ошибка границы</translation>
    </message>
    <message>
        <source>Failed to add a new boundary</source>
        <translation>Не удалось добавить новую границу</translation>
    </message>
    <message>
        <source>Cannot load the file &apos;%1&apos;.</source>
        <translation>Не удаётся загрузить файл &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to stitch images</source>
        <translation>Не удалось сшить изображения</translation>
    </message>
    <message>
        <source>An error occurred while stitching the images.</source>
        <translation>При сшивке изображений произошла ошибка.</translation>
    </message>
    <message>
        <source>An error occurred while stitching the images. The map will now be discarded.</source>
        <translation>При сшивке изображений произошла ошибка. Карта будет удалена.</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Не удалось экспортировать</translation>
    </message>
    <message>
        <source>An error occurred while exporting.</source>
        <translation>При экспорте произошла ошибка.</translation>
    </message>
    <message>
        <source>Failed to trim layers</source>
        <translation>Не удалось обрезать слои</translation>
    </message>
    <message>
        <source>One or more layers could not be trimmed.</source>
        <translation>Не удалось обрезать один или несколько слоёв.</translation>
    </message>
    <message>
        <source>Index generation failed</source>
        <translation>Не удалось создать индексы</translation>
    </message>
    <message>
        <source>One or more indices could not be generated.</source>
        <translation>Не удалось создать один или несколько индексов.</translation>
    </message>
    <message>
        <source>To access this project please download and install the latest version of %1.</source>
        <translation>Чтобы открыть этот проект, загрузите и установите последнюю версию %1.</translation>
    </message>
    <message>
        <source>Download now</source>
        <translation>Загрузить сейчас</translation>
    </message>
    <message>
        <source>Failed to create folders</source>
        <translation>Не удалось создать папки</translation>
    </message>
    <message>
        <source>Could not create required application folders.</source>
        <translation>Не удалось создать необходимые папки программы.</translation>
    </message>
    <message>
        <source>Interacting with projects will not be possible.</source>
        <translation>Работа с проектами будет невозможна.</translation>
    </message>
    <message>
        <source>Please make sure that you have write access to the storage folder or change the storage folder path from the settings menu</source>
        <translation>Убедитесь, что у вас есть права на запись в папку хранения, или измените путь к папке хранения в меню настроек</translation>
    </message>
    <message>
        <source>Confirm to cancel download</source>
        <translation>Подтвердите отмену загрузки</translation>
    </message>
    <message>
        <source>Stop downloading and leave the satellite data tool?</source>
        <translation>Остановить загрузку и закрыть инструмент спутниковых данных?</translation>
    </message>
    <message>
        <source>Grid preparation failed</source>
        <translation>Не удалось подготовить сетку</translation>
    </message>
    <message>
        <source>Could not prepare the grid, please see log files for details.</source>
        <translation>Не удалось подготовить сетку, подробности в файлах журнала.</translation>
    </message>
    <message>
        <source>The annotations have an invalid format.</source>
        <translation>Аннотации имеют недопустимый формат.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not contain any supported geometry.</source>
        <translation>Файл &apos;%1&apos; не содержит поддерживаемой геометрии.</translation>
    </message>
    <message>
        <source>Confirm to import project</source>
        <translation>Подтвердите импорт проекта</translation>
    </message>
    <message>
        <source>Importing project &apos;%1&apos;.</source>
        <translation>Импорт проекта &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Satellite download limit reached</source>
        <translation>Достигнут лимит загрузки спутниковых данных</translation>
    </message>
    <message>
        <source>You have reached your monthly satellite data download limit. Please contact support.</source>
        <translation>Вы достигли месячного лимита загрузки спутниковых данных. Обратитесь в службу поддержки.</translation>
    </message>
    <message>
        <source>Could not save obstacle &apos;%1&apos;.</source>
        <translation>Не удалось сохранить препятствие &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Obstacle error</source>
        <translation>Ошибка препятствия</translation>
    </message>
    <message>
        <source>Failed to add a new obstacle</source>
        <translation>Не удалось добавить новое препятствие</translation>
    </message>
    <message>
        <source>Failed to log in</source>
        <translation>Не удалось войти</translation>
    </message>
    <message>
        <source>Could not log in.</source>
        <translation>Не удалось выполнить вход.</translation>
    </message>
    <message>
        <source>There was a problem retrieving your organizations from the server.</source>
        <translation>Не удалось получить ваши организации с сервера.</translation>
    </message>
    <message>
        <source>The boundaries have an invalid format.</source>
        <translation>Границы имеют недопустимый формат.</translation>
    </message>
    <message>
        <source>The obstacles have an invalid format.</source>
        <translation>Препятствия имеют недопустимый формат.</translation>
    </message>
    <message>
        <source>Failed to find folder</source>
        <translation>Папка не найдена</translation>
    </message>
    <message>
        <source>Failed to find the storage folder. Please make sure that the &apos;Data Storage Folder&apos; specified in the settings menu is accessible.</source>
        <translation>Папка хранения не найдена. Убедитесь, что «Папка хранения данных», указанная в меню настроек, доступна.</translation>
    </message>
    <message>
        <source>Root folder selected</source>
        <translation>Выбрана корневая папка</translation>
    </message>
    <message>
        <source>Selecting the root folder of a drive as the data storage folder is not supported (selected folder was &apos;%1&apos;).</source>
        <translation>Корневую папку диска нельзя использовать как папку хранения данных (выбрана папка &apos;%1&apos;).</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Не удалось импортировать</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; could not be imported due to insufficient storage space on device.</source>
        <translation>Проект &apos;%1&apos; не удалось импортировать: недостаточно места на устройстве.</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; already exists and will not be imported, please use the existing project.</source>
        <translation>Проект &apos;%1&apos; уже существует и не будет импортирован; используйте существующий проект.</translation>
    </message>
    <message>
        <source>Migration failed</source>
        <translation>Не удалось перенести данные</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; already exists and will not be migrated, please use the existing project.</source>
        <translation>Проект &apos;%1&apos; уже существует и не будет перенесён; используйте существующий проект.</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; had errors while trying to import its content. Please check that the project was not already imported with a different name.</source>
        <translation>При импорте содержимого проекта &apos;%1&apos; возникли ошибки. Проверьте, не был ли проект уже импортирован под другим именем.</translation>
    </message>
    <message>
        <source>An error occurred while exporting the project.</source>
        <translation>При экспорте проекта произошла ошибка.</translation>
    </message>
    <message>
        <source>Failed to rename project</source>
        <translation>Не удалось переименовать проект</translation>
    </message>
    <message>
        <source>Failed to rename project &apos;%1&apos; to &apos;%2&apos;.</source>
        <translation>Не удалось переименовать проект &apos;%1&apos; в &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Failed to save project description: %1</source>
        <translation>Не удалось сохранить описание проекта: %1</translation>
    </message>
    <message>
        <source>Failed to add attachment</source>
        <translation>Не удалось добавить вложение</translation>
    </message>
    <message>
        <source>Annotation attachment &apos;%1&apos; could not be added.</source>
        <translation>Не удалось добавить вложение аннотации &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Copy and create single points</source>
        <translation>Копировать и создать отдельные точки</translation>
    </message>
    <message>
        <source>Attachments and description text will not be copied when creating single points. The original annotation will not be affected.</source>
        <translation>При создании отдельных точек вложения и описание не копируются. Исходная аннотация не изменится.</translation>
    </message>
    <message>
        <source>Cannot load old data</source>
        <translation>Не удаётся загрузить старые данные</translation>
    </message>
    <message>
        <source>This version of %1 cannot load data that was generated with versions older than version %2. Please uninstall this version and install %1 %3.</source>
        <translation>Эта версия %1 не может загрузить данные, созданные в версиях старше %2. Удалите эту версию и установите %1 %3.</translation>
    </message>
    <message>
        <source>Click here to download</source>
        <translation>Нажмите, чтобы загрузить</translation>
    </message>
    <message>
        <source>Copy and create single polygons</source>
        <translation>Копировать и создать отдельные полигоны</translation>
    </message>
    <message>
        <source>Attachments and description text will not be copied when creating single polygons. The original annotation will not be affected.</source>
        <translation>При создании отдельных полигонов вложения и описание не копируются. Исходная аннотация не изменится.</translation>
    </message>
    <message>
        <source>Exceeded recommended image size</source>
        <translation>Превышен рекомендуемый размер изображения</translation>
    </message>
    <message>
        <source>A square image with file size not larger than 1MB is recommended.</source>
        <translation>Рекомендуется квадратное изображение размером не более 1 МБ.</translation>
    </message>
    <message>
        <source>Failed to save custom PDF logo file, please try again.</source>
        <translation>Не удалось сохранить файл логотипа для PDF, повторите попытку.</translation>
    </message>
    <message>
        <source>Failed to save custom PDF data, please try again.</source>
        <translation>Не удалось сохранить данные для PDF, повторите попытку.</translation>
    </message>
    <message>
        <source>Please try again in a moment</source>
        <translation>Повторите попытку через минуту</translation>
    </message>
    <message>
        <source>We are sorry, but the satellite servers are currently overloaded. Please wait at least 2 minutes and try again.</source>
        <translation>К сожалению, спутниковые серверы сейчас перегружены. Подождите не менее 2 минут и повторите попытку.</translation>
    </message>
    <message>
        <source>Log file error</source>
        <translation>Ошибка файлов журнала</translation>
    </message>
    <message numerus="yes">
        <source>Failed to gather %n log file(s).</source>
        <translation>
            <numerusform>Не удалось собрать %n файл журнала.</numerusform>
            <numerusform>Не удалось собрать %n файла журнала.</numerusform>
            <numerusform>Не удалось собрать %n файлов журнала.</numerusform>
        </translation>
    </message>
    <message>
        <source>Confirm to discard changes</source>
        <translation>Подтвердите отмену изменений</translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this obstacle?</source>
        <translation>Отменить изменения этого препятствия?</translation>
    </message>
    <message>
        <source>Unable to detect sufficient disk space</source>
        <translation>Не удаётся определить, достаточно ли места на диске</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove farm &apos;%1&apos;.</source>
        <translation>
            <numerusform>В %n проекте не удалось удалить хозяйство &apos;%1&apos;.</numerusform>
            <numerusform>В %n проектах не удалось удалить хозяйство &apos;%1&apos;.</numerusform>
            <numerusform>В %n проектах не удалось удалить хозяйство &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to load project</source>
        <translation>Не удалось загрузить проект</translation>
    </message>
    <message>
        <source>An error occurred while creating the map &apos;%1&apos;, it will now be discarded.</source>
        <translation>При создании карты &apos;%1&apos; произошла ошибка, она будет удалена.</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove client &apos;%1&apos;.</source>
        <translation>
            <numerusform>В %n проекте не удалось удалить клиента &apos;%1&apos;.</numerusform>
            <numerusform>В %n проектах не удалось удалить клиента &apos;%1&apos;.</numerusform>
            <numerusform>В %n проектах не удалось удалить клиента &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove organization &apos;%1&apos;.</source>
        <translation>
            <numerusform>В %n проекте не удалось удалить организацию &apos;%1&apos;.</numerusform>
            <numerusform>В %n проектах не удалось удалить организацию &apos;%1&apos;.</numerusform>
            <numerusform>В %n проектах не удалось удалить организацию &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove crop type &apos;%1&apos;.</source>
        <translation>
            <numerusform>В %n проекте не удалось удалить культуру &apos;%1&apos;.</numerusform>
            <numerusform>В %n проектах не удалось удалить культуру &apos;%1&apos;.</numerusform>
            <numerusform>В %n проектах не удалось удалить культуру &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove crop variety &apos;%1&apos;.</source>
        <translation>
            <numerusform>В %n проекте не удалось удалить сорт &apos;%1&apos;.</numerusform>
            <numerusform>В %n проектах не удалось удалить сорт &apos;%1&apos;.</numerusform>
            <numerusform>В %n проектах не удалось удалить сорт &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to set project group</source>
        <translation>Не удалось задать группу проекта</translation>
    </message>
    <message>
        <source>Failed to set the farm to &apos;%1&apos;.</source>
        <translation>Не удалось задать хозяйство &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to set the client to &apos;%1&apos;.</source>
        <translation>Не удалось задать клиента &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to set the organization to &apos;%1&apos;.</source>
        <translation>Не удалось задать организацию &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to set the crop type to &apos;%1&apos;.</source>
        <translation>Не удалось задать культуру &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to set the crop variety to &apos;%1&apos;.</source>
        <translation>Не удалось задать сорт &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Satellite data import failed</source>
        <translation>Не удалось импортировать спутниковые данные</translation>
    </message>
    <message>
        <source>Import of satellite data failed due to problems on the side of the satellite data provider.</source>
        <translation>Импорт спутниковых данных не удался из-за проблем на стороне поставщика спутниковых данных.</translation>
    </message>
    <message>
        <source>Layer creation failed</source>
        <translation>Не удалось создать слои</translation>
    </message>
    <message>
        <source>The creation of layers from the days you selected failed.</source>
        <translation>Не удалось создать слои по выбранным дням.</translation>
    </message>
    <message>
        <source>Back to selection</source>
        <translation>Назад к выбору</translation>
    </message>
    <message>
        <source>Projects were migrated, but one or more project groups failed to be migrated. Please check the groups as you may need to set them again manually</source>
        <translation>Проекты перенесены, но одну или несколько групп проектов перенести не удалось. Проверьте группы: возможно, их придётся задать заново вручную</translation>
    </message>
    <message>
        <source>Failed to import images with GPS information as annotations.</source>
        <translation>Не удалось импортировать изображения с данными GPS как аннотации.</translation>
    </message>
    <message>
        <source>Partial import</source>
        <translation>Частичный импорт</translation>
    </message>
    <message>
        <source>Failed to import one or more images with GPS information as annotations.</source>
        <translation>Не удалось импортировать одно или несколько изображений с данными GPS как аннотации.</translation>
    </message>
    <message>
        <source>Convert area annotations to obstacles</source>
        <translation>Преобразовать площадные аннотации в препятствия</translation>
    </message>
    <message>
        <source>This will copy all area annotations and convert them to obstacles on the boundaries layer. Line and point annotations will not be copied. Please note that any holes will not be copied as obstacles do not support them.</source>
        <translation>Все площадные аннотации будут скопированы и преобразованы в препятствия на слое границ. Линейные и точечные аннотации не копируются. Отверстия не копируются, так как препятствия их не поддерживают.</translation>
    </message>
    <message>
        <source>Low storage space detected</source>
        <translation>Мало места на диске</translation>
    </message>
    <message>
        <source>Low storage space detected for creating the temporary files. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Мало места на диске для временных файлов. Похоже, свободно только %1. Всё равно продолжить?</translation>
    </message>
    <message>
        <source>Failed to generate preview</source>
        <translation>Не удалось создать предпросмотр</translation>
    </message>
    <message>
        <source>An error occurred while generating the index preview.</source>
        <translation>При создании предпросмотра индекса произошла ошибка.</translation>
    </message>
    <message>
        <source>An error occurred while saving the custom index.</source>
        <translation>При сохранении собственного индекса произошла ошибка.</translation>
    </message>
    <message>
        <source>Could not save layer &apos;%1&apos;.</source>
        <translation>Не удалось сохранить слой &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Could not save project &apos;%1&apos;.</source>
        <translation>Не удалось сохранить проект &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Broken installation detected</source>
        <translation>Обнаружена повреждённая установка</translation>
    </message>
    <message>
        <source>This installation of %1 is broken. Please close the app and re-install it. Please choose the &apos;repair&apos; option in the installer.</source>
        <translation>Эта установка %1 повреждена. Закройте программу и переустановите её. В установщике выберите вариант «Восстановить».</translation>
    </message>
    <message>
        <source>Invalid area</source>
        <translation>Недопустимая площадь</translation>
    </message>
    <message>
        <source>This is not a valid area. Please modify it such that no lines cross each other.</source>
        <translation>Это недопустимая площадь. Измените её так, чтобы линии не пересекались.</translation>
    </message>
    <message>
        <source>Application already running</source>
        <translation>Программа уже запущена</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already open, please close the current session to open a new session.</source>
        <translation>&apos;%1&apos; уже открыт; закройте текущий сеанс, чтобы открыть новый.</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>Не удалось выгрузить</translation>
    </message>
    <message>
        <source>An error occurred while uploading to KWARELcloud. Please try again. If the problem persists, please contact support.</source>
        <translation>При выгрузке в KWARELcloud произошла ошибка. Повторите попытку. Если проблема сохранится, обратитесь в службу поддержки.</translation>
    </message>
    <message>
        <source>Project quota allowance exceeded</source>
        <translation>Превышена квота проектов</translation>
    </message>
    <message>
        <source>The maximum number of projects uploaded to KWARELcloud has been reached. Please contact support.</source>
        <translation>Достигнуто максимальное число проектов, выгруженных в KWARELcloud. Обратитесь в службу поддержки.</translation>
    </message>
    <message>
        <source>Cancelation not possible</source>
        <translation>Отмена невозможна</translation>
    </message>
    <message>
        <source>The uploaded layers have already begun processing on KWARELcloud. Please manage your project directly on KWARELcloud.</source>
        <translation>Выгруженные слои уже обрабатываются в KWARELcloud. Управляйте проектом непосредственно в KWARELcloud.</translation>
    </message>
    <message>
        <source>Failed to export all items</source>
        <translation>Не удалось экспортировать все элементы</translation>
    </message>
    <message>
        <source>One or more items might be missing.</source>
        <translation>Один или несколько элементов могут отсутствовать.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; contains geometry which is not supported and will not be displayed.</source>
        <translation>Файл &apos;%1&apos; содержит неподдерживаемую геометрию, которая не будет отображаться.</translation>
    </message>
    <message>
        <source>Cannot load project because it is not a %1 project.</source>
        <translation>Не удаётся загрузить проект: это не проект %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n layer(s) or boundary(s) could not be loaded.</source>
        <translation>
            <numerusform>Не удалось загрузить %n слой или границу.</numerusform>
            <numerusform>Не удалось загрузить %n слоя или границы.</numerusform>
            <numerusform>Не удалось загрузить %n слоёв или границ.</numerusform>
        </translation>
    </message>
    <message>
        <source>There was a problem retrieving your account information from the server.</source>
        <translation>Не удалось получить сведения о вашей учётной записи с сервера.</translation>
    </message>
    <message>
        <source>Please verify your email to confirm your account.</source>
        <translation>Подтвердите адрес электронной почты, чтобы активировать учётную запись.</translation>
    </message>
    <message>
        <source>Resend Email</source>
        <translation>Отправить письмо повторно</translation>
    </message>
    <message>
        <source>Failed to send verification email</source>
        <translation>Не удалось отправить письмо для подтверждения</translation>
    </message>
    <message>
        <source>Could not send verification email. Please check your email and network connection.</source>
        <translation>Не удалось отправить письмо для подтверждения. Проверьте адрес электронной почты и подключение к сети.</translation>
    </message>
    <message>
        <source>There was a network issue.</source>
        <translation>Возникла проблема с сетью.</translation>
    </message>
    <message>
        <source>Unable to establish a secure connection.</source>
        <translation>Не удаётся установить защищённое соединение.</translation>
    </message>
    <message>
        <source>Failed to authenticate</source>
        <translation>Не удалось пройти проверку подлинности</translation>
    </message>
    <message>
        <source>Could not authenticate.</source>
        <translation>Проверка подлинности не удалась.</translation>
    </message>
    <message>
        <source>Invalid e-mail and password combination.</source>
        <translation>Неверное сочетание адреса эл. почты и пароля.</translation>
    </message>
    <message>
        <source>Failed to log out</source>
        <translation>Не удалось выйти</translation>
    </message>
    <message>
        <source>Log out failed. Check your network connection.</source>
        <translation>Не удалось выйти. Проверьте подключение к сети.</translation>
    </message>
    <message>
        <source>One or more annotations could not be loaded.</source>
        <translation>Не удалось загрузить одну или несколько аннотаций.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the upload?</source>
        <translation>Отменить выгрузку?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel uploading and discard any uploaded data?</source>
        <translation>Отменить выгрузку и удалить уже выгруженные данные?</translation>
    </message>
    <message>
        <source>Yes, cancel upload</source>
        <translation>Да, отменить выгрузку</translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this boundary?</source>
        <translation>Отменить изменения этой границы?</translation>
    </message>
    <message>
        <source>Convert area annotations to boundaries</source>
        <translation>Преобразовать площадные аннотации в границы</translation>
    </message>
    <message>
        <source>This will copy all area annotations and convert them to boundaries on the boundaries layer. Line and point annotations will not be copied.</source>
        <translation>Все площадные аннотации будут скопированы и преобразованы в границы на слое границ. Линейные и точечные аннотации не копируются.</translation>
    </message>
    <message>
        <source>Some boundaries are hidden</source>
        <translation>Некоторые границы скрыты</translation>
    </message>
    <message>
        <source>Some boundaries are either too small or too large for satellite data download. They were removed from the list of available boundaries.</source>
        <translation>Некоторые границы слишком малы или слишком велики для загрузки спутниковых данных. Они убраны из списка доступных границ.</translation>
    </message>
    <message>
        <source>Importing the GeoTIFF needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation>Для импорта GeoTIFF нужно %1 места на диске. Похоже, свободно только %2. Всё равно продолжить?</translation>
    </message>
    <message>
        <source>Exporting the project needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation>Для экспорта проекта нужно %1 места на диске. Похоже, свободно только %2. Всё равно продолжить?</translation>
    </message>
    <message>
        <source>Low storage space detected for exporting layers. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Мало места на диске для экспорта слоёв. Похоже, свободно только %1. Всё равно продолжить?</translation>
    </message>
    <message>
        <source>Low storage space detected for trimming. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Мало места на диске для обрезки. Похоже, свободно только %1. Всё равно продолжить?</translation>
    </message>
    <message>
        <source>Low storage space detected for generating indices. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Мало места на диске для создания индексов. Похоже, свободно только %1. Всё равно продолжить?</translation>
    </message>
    <message>
        <source>Low storage space detected for saving custom index. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Мало места на диске для сохранения собственного индекса. Похоже, свободно только %1. Всё равно продолжить?</translation>
    </message>
    <message>
        <source>Confirm to duplicate all annotations on this layer</source>
        <translation>Подтвердите дублирование всех аннотаций на этом слое</translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all annotations and their attachments on this layer?</source>
        <translation>Дублировать все аннотации и их вложения на этом слое?</translation>
    </message>
    <message>
        <source>Yes, duplicate all</source>
        <translation>Да, дублировать все</translation>
    </message>
    <message>
        <source>Low storage space detected for image processing. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Мало места на диске для обработки изображений. Похоже, свободно только %1. Всё равно продолжить?</translation>
    </message>
    <message>
        <source>Low storage space detected for overviews generation. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Мало места на диске для создания обзоров. Похоже, свободно только %1. Всё равно продолжить?</translation>
    </message>
    <message>
        <source>Camera not officially supported</source>
        <translation>Камера официально не поддерживается</translation>
    </message>
    <message>
        <source>This camera is not officially supported, please double check the results carefully. Large location errors are possible.</source>
        <translation>Эта камера официально не поддерживается, внимательно проверьте результаты. Возможны большие ошибки местоположения.</translation>
    </message>
    <message>
        <source>Failed to generate overviews</source>
        <translation>Не удалось создать обзоры</translation>
    </message>
    <message>
        <source>Overviews could not be generated.</source>
        <translation>Не удалось создать обзоры.</translation>
    </message>
    <message>
        <source>Without the overviews you will not be able to see any image on the map.</source>
        <translation>Без обзоров изображение на карте не будет видно.</translation>
    </message>
    <message>
        <source>Did you run out of disk space?</source>
        <translation>Возможно, закончилось место на диске?</translation>
    </message>
    <message>
        <source>Hole removed</source>
        <translation>Отверстие удалено</translation>
    </message>
    <message>
        <source>The selected boundary contains at least one hole which was removed for satellite data download. Please use the trim function on the resulting layers if you want to remove the hole area from the downloaded data.</source>
        <translation>Выбранная граница содержит хотя бы одно отверстие, удалённое для загрузки спутниковых данных. Если нужно убрать площадь отверстия из загруженных данных, используйте обрезку полученных слоёв.</translation>
    </message>
    <message>
        <source>Generating the overviews was cancelled.</source>
        <translation>Создание обзоров отменено.</translation>
    </message>
    <message>
        <source>MultiLineStrings are not supported yet. Only the first LineString in every MultiLineString was imported.</source>
        <translation>MultiLineString пока не поддерживается. Из каждого MultiLineString импортирован только первый LineString.</translation>
    </message>
    <message>
        <source>Missing data</source>
        <translation>Нет данных</translation>
    </message>
    <message>
        <source>The selected item has missing data.</source>
        <translation>У выбранного элемента отсутствуют данные.</translation>
    </message>
    <message>
        <source>Please select the correct data storage folder (Settings &gt; Data storage folder).</source>
        <translation>Выберите правильную папку хранения данных («Настройки» &gt; «Папка хранения данных»).</translation>
    </message>
    <message>
        <source>Unsupported attachment type</source>
        <translation>Неподдерживаемый тип вложения</translation>
    </message>
    <message>
        <source>The file type &apos;*.%1&apos; of the selected attachment is unsupported.</source>
        <translation>Тип файла &apos;*.%1&apos; выбранного вложения не поддерживается.</translation>
    </message>
    <message>
        <source>Please choose a weather condition</source>
        <translation>Выберите погодные условия</translation>
    </message>
    <message>
        <source>For more accurate radiometric correction, the weather condition during the flight should be specified.</source>
        <translation>Для более точной радиометрической коррекции следует указать погодные условия во время полёта.</translation>
    </message>
    <message>
        <source>If weather conditions are unknown, leave unselected.</source>
        <translation>Если погодные условия неизвестны, ничего не выбирайте.</translation>
    </message>
    <message>
        <source>Apply without</source>
        <translation>Применить без них</translation>
    </message>
    <message>
        <source>At least one hole was removed from at least one obstacle.</source>
        <translation>Из одного или нескольких препятствий удалено хотя бы одно отверстие.</translation>
    </message>
    <message>
        <source>Graphics configuration not supported</source>
        <translation>Графическая конфигурация не поддерживается</translation>
    </message>
    <message>
        <source>Old graphics card driver detected (Graphics card: %1, Renderer: %2, Driver version: %3). Please close %4 to download and update your graphics card driver. Otherwise you may encounter problems.</source>
        <translation>Обнаружен устаревший драйвер видеокарты (видеокарта: %1, рендерер: %2, версия драйвера: %3). Закройте %4, чтобы загрузить и обновить драйвер видеокарты. Иначе возможны проблемы.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Закрыть программу</translation>
    </message>
    <message>
        <source>Confirm to discard project</source>
        <translation>Подтвердите удаление проекта</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved project?</source>
        <translation>Удалить этот несохранённый проект?</translation>
    </message>
    <message>
        <source>Confirm to discard boundary</source>
        <translation>Подтвердите удаление границы</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved boundary?</source>
        <translation>Удалить эту несохранённую границу?</translation>
    </message>
    <message>
        <source>Confirm to delete project</source>
        <translation>Подтвердите удаление проекта</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Удалить &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Cannot upload layers with different coordinate reference systems (CRS) to KWARELcloud. Please select a different layer.</source>
        <translation>Нельзя выгрузить в KWARELcloud слои с разными системами координат (СК). Выберите другой слой.</translation>
    </message>
    <message>
        <source>Confirm to discard obstacle</source>
        <translation>Подтвердите удаление препятствия</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved obstacle?</source>
        <translation>Удалить это несохранённое препятствие?</translation>
    </message>
    <message>
        <source>Confirm to cancel processing</source>
        <translation>Подтвердите отмену обработки</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel processing?</source>
        <translation>Отменить обработку?</translation>
    </message>
    <message>
        <source>Confirm to delete layer</source>
        <translation>Подтвердите удаление слоя</translation>
    </message>
    <message>
        <source>Deleting layers cannot be undone.</source>
        <translation>Удаление слоёв нельзя отменить.</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed?</source>
        <translation>Продолжить?</translation>
    </message>
    <message>
        <source>Confirm to delete</source>
        <translation>Подтвердите удаление</translation>
    </message>
    <message>
        <source>This action is permanent and cannot be undone.</source>
        <translation>Это действие необратимо.</translation>
    </message>
    <message>
        <source>This will create a copy of the data inside the data folder of %2. Click &apos;Continue&apos; to proceed or if you would like to move the data click &apos;Move&apos;.</source>
        <translation>Будет создана копия данных в папке данных %2. Нажмите «Продолжить», чтобы продолжить, или «Переместить», если хотите переместить данные.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Переместить</translation>
    </message>
    <message>
        <source>Failed to upload</source>
        <translation>Не удалось выгрузить</translation>
    </message>
    <message>
        <source>Failed to upload map layer &apos;%1&apos;.</source>
        <translation>Не удалось выгрузить слой карты &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Confirm to export project</source>
        <translation>Подтвердите экспорт проекта</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; contains one or more layer files which are unavailable. These layers will not be included in the export. Continue anyway?</source>
        <translation>Проект &apos;%1&apos; содержит один или несколько недоступных файлов слоёв. Эти слои не будут экспортированы. Всё равно продолжить?</translation>
    </message>
    <message>
        <source>Confirm to delete index</source>
        <translation>Подтвердите удаление индекса</translation>
    </message>
    <message>
        <source>Confirm to delete crop variety</source>
        <translation>Подтвердите удаление сорта</translation>
    </message>
    <message>
        <source>This will ungroup any projects that have &apos;%1&apos; selected.</source>
        <translation>Все проекты, в которых выбрано &apos;%1&apos;, будут разгруппированы.</translation>
    </message>
    <message>
        <source>Confirm to delete crop type</source>
        <translation>Подтвердите удаление культуры</translation>
    </message>
    <message>
        <source>Confirm to delete farm</source>
        <translation>Подтвердите удаление хозяйства</translation>
    </message>
    <message>
        <source>Confirm to delete client</source>
        <translation>Подтвердите удаление клиента</translation>
    </message>
    <message>
        <source>Confirm to delete organization</source>
        <translation>Подтвердите удаление организации</translation>
    </message>
    <message>
        <source>Could not find image files in the selected folder. No images were added.</source>
        <translation>В выбранной папке не найдены файлы изображений. Изображения не добавлены.</translation>
    </message>
    <message>
        <source>Failed to upload prescription map &apos;%1&apos;.</source>
        <translation>Не удалось выгрузить карту-задание &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Confirm to delete attachment</source>
        <translation>Подтвердите удаление вложения</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this attachment?</source>
        <translation>Удалить это вложение?</translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this annotation?</source>
        <translation>Отменить изменения этой аннотации?</translation>
    </message>
    <message>
        <source>Revert change of area?</source>
        <translation>Отменить изменение площади?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to this area?</source>
        <translation>Отменить изменения этой площади?</translation>
    </message>
    <message>
        <source>Revert change of line?</source>
        <translation>Отменить изменение линии?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to this line?</source>
        <translation>Отменить изменения этой линии?</translation>
    </message>
    <message>
        <source>Revert point position?</source>
        <translation>Вернуть положение точки?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert to the previous position of this point?</source>
        <translation>Вернуть эту точку в прежнее положение?</translation>
    </message>
    <message>
        <source>Confirm to discard annotation</source>
        <translation>Подтвердите удаление аннотации</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved annotation?</source>
        <translation>Удалить эту несохранённую аннотацию?</translation>
    </message>
    <message>
        <source>Zonation layers have been migrated</source>
        <translation>Слои зонирования перенесены</translation>
    </message>
    <message>
        <source>Your existing zonation layers have been converted to the new targeted operations system. The layers are now called &quot;operations&quot;. Operation layers are grid-based, support free editing of the rate distribution and can be exported to a growing number of tractors, sprayers and spray drones. For zonation layers that had annotations, orthomosaic layers have been created to store those annotations. The rate units were assumed to be &apos;%1&apos;. You can change the unit on the operation layers.</source>
        <translation>Ваши слои зонирования преобразованы в новую систему адресных обработок. Теперь слои называются «обработками». Слои обработки основаны на сетке, позволяют свободно редактировать распределение норм и экспортируются во всё большее число тракторов, опрыскивателей и дронов-опрыскивателей. Для слоёв зонирования с аннотациями созданы слои ортофотоплана, хранящие эти аннотации. В качестве единицы нормы принято &apos;%1&apos;. Единицу можно изменить в слоях обработки.</translation>
    </message>
    <message>
        <source>Projects and account notification</source>
        <translation>Уведомление о проектах и учётной записи</translation>
    </message>
    <message>
        <source>Projects created with this account will only be accessible with these credentials. If you log in with another account, you will not see these projects.</source>
        <translation>Проекты, созданные под этой учётной записью, доступны только с этими учётными данными. Если войти под другой учётной записью, эти проекты не будут видны.</translation>
    </message>
    <message>
        <source>Trimming not possible</source>
        <translation>Обрезка невозможна</translation>
    </message>
    <message>
        <source>This boundary does not intersect with any layer.</source>
        <translation>Эта граница не пересекается ни с одним слоем.</translation>
    </message>
    <message>
        <source>Confirm to delete all annotations on this layer</source>
        <translation>Подтвердите удаление всех аннотаций на этом слое</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all annotations and their attachments from this layer?</source>
        <translation>Удалить все аннотации и их вложения с этого слоя?</translation>
    </message>
    <message>
        <source>Yes, delete all</source>
        <translation>Да, удалить все</translation>
    </message>
    <message>
        <source>Overviews could not be generated due to low storage space.</source>
        <translation>Не удалось создать обзоры из-за нехватки места на диске.</translation>
    </message>
    <message>
        <source>Imported file is not supported. Please import an orthomosaic.</source>
        <translation>Импортированный файл не поддерживается. Импортируйте ортофотоплан.</translation>
    </message>
    <message>
        <source>Confirm to overwrite files</source>
        <translation>Подтвердите перезапись файлов</translation>
    </message>
    <message>
        <source>Some files already exist. Are you sure you want to overwrite them?</source>
        <translation>Некоторые файлы уже существуют. Перезаписать их?</translation>
    </message>
    <message>
        <source>An error occurred while exporting. %1</source>
        <translation>При экспорте произошла ошибка. %1</translation>
    </message>
    <message>
        <source>Confirm to remove image files</source>
        <translation>Подтвердите удаление файлов изображений</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to remove %n image file(s)?</source>
        <translation>
            <numerusform>Удалить %n файл изображения?</numerusform>
            <numerusform>Удалить %n файла изображений?</numerusform>
            <numerusform>Удалить %n файлов изображений?</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not find additional &apos;%1&apos; image files in the selected folder. No images were added.</source>
        <translation>В выбранной папке не найдено других файлов изображений &apos;%1&apos;. Изображения не добавлены.</translation>
    </message>
    <message>
        <source>Radiometric correction type</source>
        <translation>Тип радиометрической коррекции</translation>
    </message>
    <message>
        <source>Data inconsistency detected. Radiometric correction has been disabled as radiometrically corrected results will be inconsistent. Continued processing is not advised.</source>
        <translation>Обнаружена несогласованность данных. Радиометрическая коррекция отключена, так как её результаты были бы несогласованными. Продолжать обработку не рекомендуется.</translation>
    </message>
    <message>
        <source>Data migration has failed.</source>
        <translation>Перенос данных не удался.</translation>
    </message>
    <message>
        <source>The migration of your data has failed.</source>
        <translation>Перенос ваших данных не удался.</translation>
    </message>
    <message>
        <source>Contact support for help</source>
        <translation>Обратиться в службу поддержки</translation>
    </message>
    <message>
        <source>Confirm to delete all boundaries</source>
        <translation>Подтвердите удаление всех границ</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all boundaries?</source>
        <translation>Удалить все границы?</translation>
    </message>
    <message>
        <source>Confirm to delete all obstacles</source>
        <translation>Подтвердите удаление всех препятствий</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all obstacles?</source>
        <translation>Удалить все препятствия?</translation>
    </message>
    <message>
        <source>Confirm to duplicate all boundaries</source>
        <translation>Подтвердите дублирование всех границ</translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all boundaries?</source>
        <translation>Дублировать все границы?</translation>
    </message>
    <message>
        <source>Confirm to duplicate all obstacles</source>
        <translation>Подтвердите дублирование всех препятствий</translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all obstacles?</source>
        <translation>Дублировать все препятствия?</translation>
    </message>
    <message>
        <source>Revert change of count annotation?</source>
        <translation>Отменить изменение аннотации подсчёта?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to the points?</source>
        <translation>Отменить изменения точек?</translation>
    </message>
    <message>
        <source>Failed to upload boundary &apos;%1&apos;.</source>
        <translation>Не удалось выгрузить границу &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Не удалось подключиться</translation>
    </message>
    <message>
        <source>Failed to connect to John Deere operation center.</source>
        <translation>Не удалось подключиться к John Deere Operations Center.</translation>
    </message>
    <message>
        <source>Disconnected organization</source>
        <translation>Организация не подключена</translation>
    </message>
    <message>
        <source>At least one organization is not connected. Please connect all missing organizations on the John Deere Operations Center.</source>
        <translation>Как минимум одна организация не подключена. Подключите все недостающие организации в John Deere Operations Center.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Подключить</translation>
    </message>
    <message>
        <source>Retry connection</source>
        <translation>Повторить подключение</translation>
    </message>
    <message>
        <source>Once you have connected the missing organizations on the John Deere Operations Center click OK to retry connecting.</source>
        <translation>Подключив недостающие организации в John Deere Operations Center, нажмите OK, чтобы повторить подключение.</translation>
    </message>
    <message>
        <source>Report generation failed</source>
        <translation>Не удалось создать отчёт</translation>
    </message>
    <message>
        <source>Error generating Vadud Oravurov report.</source>
        <translation>Ошибка создания отчёта Vadud Oravurov.</translation>
    </message>
    <message>
        <source>Please upgrade firmware</source>
        <translation>Обновите прошивку</translation>
    </message>
    <message>
        <source>The firmware version of the camera that was used to capture this dataset will likely not be supported by future %1 versions. Please upgrade the firmware to the latest version.</source>
        <translation>Версия прошивки камеры, которой снят этот набор данных, скорее всего не будет поддерживаться будущими версиями %1. Обновите прошивку до последней версии.</translation>
    </message>
    <message>
        <source>Confirm to export projects</source>
        <translation>Подтвердите экспорт проектов</translation>
    </message>
    <message>
        <source>Some projects contain one or more layer files which are unavailable. These layers will not be included in the export. Continue anyway?</source>
        <translation>Некоторые проекты содержат один или несколько недоступных файлов слоёв. Эти слои не будут экспортированы. Всё равно продолжить?</translation>
    </message>
    <message>
        <source>Exporting all the projects needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation>Для экспорта всех проектов нужно %1 места на диске. Похоже, свободно только %2. Всё равно продолжить?</translation>
    </message>
    <message>
        <source>Project import failed</source>
        <translation>Не удалось импортировать проект</translation>
    </message>
    <message>
        <source>The data storage folder may not have sufficient disk space. Projects may fail to import correctly.</source>
        <translation>В папке хранения данных может не хватить места. Проекты могут импортироваться неправильно.</translation>
    </message>
    <message>
        <source>Too many polygons</source>
        <translation>Слишком много полигонов</translation>
    </message>
    <message>
        <source>The file contains too many polygons or sub-polygons for %1 to import it as vector data.</source>
        <translation>Файл содержит слишком много полигонов или подполигонов, чтобы %1 мог импортировать его как векторные данные.</translation>
    </message>
    <message>
        <source>Cancel the import</source>
        <translation>Отменить импорт</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the import?</source>
        <translation>Отменить импорт?</translation>
    </message>
    <message>
        <source>Yes, cancel import</source>
        <translation>Да, отменить импорт</translation>
    </message>
    <message>
        <source>Cancel the export</source>
        <translation>Отменить экспорт</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the export?</source>
        <translation>Отменить экспорт?</translation>
    </message>
    <message>
        <source>Yes, cancel export</source>
        <translation>Да, отменить экспорт</translation>
    </message>
    <message>
        <source>Could not calculate area of imported annotation</source>
        <translation>Не удалось вычислить площадь импортированной аннотации</translation>
    </message>
    <message>
        <source>At least one annotation was ignored during import because the area could not be calculated.</source>
        <translation>Как минимум одна аннотация пропущена при импорте: не удалось вычислить её площадь.</translation>
    </message>
    <message>
        <source>Could not calculate area of imported boundary</source>
        <translation>Не удалось вычислить площадь импортированной границы</translation>
    </message>
    <message>
        <source>At least one boundary was ignored during import because the area could not be calculated.</source>
        <translation>Как минимум одна граница пропущена при импорте: не удалось вычислить её площадь.</translation>
    </message>
    <message>
        <source>Could not calculate area of imported obstacle</source>
        <translation>Не удалось вычислить площадь импортированного препятствия</translation>
    </message>
    <message>
        <source>At least one obstacle was ignored during import because the area could not be calculated.</source>
        <translation>Как минимум одно препятствие пропущено при импорте: не удалось вычислить его площадь.</translation>
    </message>
    <message>
        <source>Error in camera parameters file</source>
        <translation>Ошибка в файле параметров камеры</translation>
    </message>
    <message>
        <source>The camera parameters file has errors. Please check the log files for details.</source>
        <translation>Файл параметров камеры содержит ошибки. Подробности в файлах журнала.</translation>
    </message>
    <message>
        <source>The camera parameters file has errors. Please check the log files for details. Ignoring the file.</source>
        <translation>Файл параметров камеры содержит ошибки. Подробности в файлах журнала. Файл пропущен.</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>Нет подключения к интернету</translation>
    </message>
    <message>
        <source>Cannot download the AI model. Please make sure you are connected to the internet.</source>
        <translation>Не удаётся загрузить модель ИИ. Убедитесь, что есть подключение к интернету.</translation>
    </message>
    <message>
        <source>No longer in organization</source>
        <translation>Вы больше не в организации</translation>
    </message>
    <message>
        <source>You are no longer a member of the organization &quot;%1&quot;. Please log out and back in again to select a different organization.</source>
        <translation>Вы больше не состоите в организации «%1». Выйдите и войдите снова, чтобы выбрать другую организацию.</translation>
    </message>
    <message>
        <source>Insufficient permissions</source>
        <translation>Недостаточно прав</translation>
    </message>
    <message>
        <source>You have insufficient permissions to upload data to projects of organization &quot;%1&quot;.</source>
        <translation>У вас недостаточно прав, чтобы выгружать данные в проекты организации «%1».</translation>
    </message>
    <message>
        <source>Confirm to discard selection</source>
        <translation>Подтвердите отмену выбора</translation>
    </message>
    <message>
        <source>Changing the resolution will discard your selection of days</source>
        <translation>При изменении разрешения выбранные дни будут сброшены</translation>
    </message>
    <message>
        <source>Discard selection</source>
        <translation>Сбросить выбор</translation>
    </message>
    <message>
        <source>Cannot read user settings</source>
        <translation>Не удаётся прочитать настройки пользователя</translation>
    </message>
    <message>
        <source>Cannot read user settings. Please login again.</source>
        <translation>Не удаётся прочитать настройки пользователя. Войдите снова.</translation>
    </message>
    <message>
        <source>No valid projects found. Please select other files.</source>
        <translation>Действительные проекты не найдены. Выберите другие файлы.</translation>
    </message>
    <message>
        <source>To import a project, please either close &apos;%1&apos; or use the &apos;Import projects&apos; option from the settings menu.</source>
        <translation>Чтобы импортировать проект, закройте &apos;%1&apos; или используйте команду «Импорт проектов» в меню настроек.</translation>
    </message>
    <message>
        <source>Some boundaries were removed from the list of available boundaries because they were too large for satellite data download.</source>
        <translation>Некоторые границы убраны из списка доступных, так как слишком велики для загрузки спутниковых данных.</translation>
    </message>
    <message>
        <source>Failed to create order</source>
        <translation>Не удалось создать заказ</translation>
    </message>
    <message>
        <source>We failed to create the satellite data order. This could be due to a network problem, or due to an error on our or the satellite data provider&apos;s server. No credits have been deducted.</source>
        <translation>Не удалось создать заказ спутниковых данных. Причиной может быть проблема с сетью или ошибка на нашем сервере либо сервере поставщика спутниковых данных. Кредиты не списаны.</translation>
    </message>
    <message>
        <source>You have insufficient permissions to view or spend credits for organization &quot;%1&quot;.</source>
        <translation>У вас недостаточно прав, чтобы просматривать или тратить кредиты организации «%1».</translation>
    </message>
    <message>
        <source>Missing coordinate reference system</source>
        <translation>Нет системы координат</translation>
    </message>
    <message>
        <source>The selected file is missing a coordinate reference system (CRS). Would you like to assume the data is in WGS84?</source>
        <translation>В выбранном файле нет системы координат (СК). Считать, что данные заданы в WGS84?</translation>
    </message>
    <message>
        <source>Use WGS84</source>
        <translation>Использовать WGS84</translation>
    </message>
    <message>
        <source>An error occurred while creating the orthomosaic layer.</source>
        <translation>При создании слоя ортофотоплана произошла ошибка.</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>Сеанс истёк</translation>
    </message>
    <message>
        <source>Your session is expired. Please log in again to complete this action.</source>
        <translation>Ваш сеанс истёк. Войдите снова, чтобы завершить действие.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Войти</translation>
    </message>
    <message>
        <source>Some boundaries were removed from the list of available boundaries because they were too large for basemap layer creation.</source>
        <translation>Некоторые границы убраны из списка доступных, так как слишком велики для создания слоя из подложки.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit? Your unsaved changes will be discarded.</source>
        <translation>Выйти? Несохранённые изменения будут потеряны.</translation>
    </message>
    <message>
        <source>Zone grid could not be read</source>
        <translation>Не удалось прочитать сетку зон</translation>
    </message>
    <message>
        <source>The zone grid file of an operation layer could not be read. It has been kept as &apos;%1&apos; and the grid has been filled again from the layer&apos;s boundaries.</source>
        <translation>Не удалось прочитать файл сетки зон слоя обработки. Он сохранён как &apos;%1&apos;, а сетка заполнена заново по границам слоя.</translation>
    </message>
    <message>
        <source>Data restored from a backup</source>
        <translation>Данные восстановлены из резервной копии</translation>
    </message>
    <message>
        <source>A storage file could not be read and has been restored from its newest readable backup; changes made after that backup may be missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation>Не удалось прочитать файл хранения; он восстановлен из последней читаемой резервной копии, поэтому изменения после неё могут отсутствовать. Нечитаемый файл сохранён как &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Data could not be restored</source>
        <translation>Не удалось восстановить данные</translation>
    </message>
    <message>
        <source>A storage file could not be read and none of its backups could be read either; the records it held are missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation>Не удалось прочитать файл хранения и ни одну из его резервных копий; записи, которые в нём хранились, отсутствуют. Нечитаемый файл сохранён как &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Processing did not finish</source>
        <translation>Обработка не завершена</translation>
    </message>
    <message>
        <source>The processing of the project &apos;%1&apos; was interrupted. Its unfinished results have been removed; import the images again to process them.</source>
        <translation>Обработка проекта &apos;%1&apos; была прервана. Незавершённые результаты удалены; импортируйте изображения снова, чтобы обработать их.</translation>
    </message>
    <message>
        <source>Processing finished</source>
        <translation>Обработка завершена</translation>
    </message>
    <message>
        <source>The project&apos;s layers were made. Check the result:&lt;br&gt;%1</source>
        <translation>Слои проекта созданы. Проверьте результат:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Data restored</source>
        <translation>Данные восстановлены</translation>
    </message>
    <message>
        <source>A storage file could not be read and has been restored from the copy kept at its last write; no saved change is missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation>Не удалось прочитать файл хранилища; он восстановлен из копии, сохранённой при последней записи. Ни одно сохранённое изменение не потеряно. Нечитаемый файл сохранён как &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>NotificationWindow</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Больше не показывать</translation>
    </message>
</context>
<context>
    <name>OperateOptionSelection</name>
    <message>
        <source>Select how you would like to create this targeted operation</source>
        <translation>Выберите, как создать эту адресную обработку</translation>
    </message>
    <message>
        <source>Go to Magic Tool</source>
        <translation>Перейти к инструменту Magic</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>How to create the layer</source>
        <translation>Как создать слой</translation>
    </message>
    <message>
        <source>Do not pre-fill grid cells</source>
        <translation>Не заполнять ячейки сетки заранее</translation>
    </message>
    <message>
        <source>Use existing annotations to pre-fill the grid</source>
        <translation>Заполнить сетку по существующим аннотациям</translation>
    </message>
    <message>
        <source>Zonation (pre-fill grid with an index layer)</source>
        <translation>Зонирование (заполнить сетку по слою индекса)</translation>
    </message>
    <message>
        <source>Use Magic Tool (pre-fill grid by marking example cells on an orthomosaic)</source>
        <translation>Инструмент Magic (заполнить сетку, отметив ячейки-примеры на ортофотоплане)</translation>
    </message>
</context>
<context>
    <name>OperationBoundary</name>
    <message>
        <source>Duplicate all boundaries</source>
        <translation>Дублировать все границы</translation>
    </message>
    <message>
        <source>Duplicate all obstacles</source>
        <translation>Дублировать все препятствия</translation>
    </message>
    <message>
        <source>Convert all to obstacles</source>
        <translation>Преобразовать все в препятствия</translation>
    </message>
    <message>
        <source>Convert all to boundaries</source>
        <translation>Преобразовать все в границы</translation>
    </message>
    <message>
        <source>Copy all to the field boundaries</source>
        <translation>Копировать все в границы поля</translation>
    </message>
    <message>
        <source>Copy all to the field obstacles</source>
        <translation>Копировать все в препятствия поля</translation>
    </message>
    <message>
        <source>Convert all to annotations (makes copies)</source>
        <translation>Преобразовать все в аннотации (создаёт копии)</translation>
    </message>
    <message>
        <source>Delete all boundaries</source>
        <translation>Удалить все границы</translation>
    </message>
    <message>
        <source>Delete all obstacles</source>
        <translation>Удалить все препятствия</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Без названия</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублировать</translation>
    </message>
    <message>
        <source>Convert to obstacle</source>
        <translation>Преобразовать в препятствие</translation>
    </message>
    <message>
        <source>Convert to boundary</source>
        <translation>Преобразовать в границу</translation>
    </message>
    <message>
        <source>Copy to the field boundaries</source>
        <translation>Копировать в границы поля</translation>
    </message>
    <message>
        <source>Copy to the field obstacles</source>
        <translation>Копировать в препятствия поля</translation>
    </message>
    <message>
        <source>Convert to annotation (makes copy)</source>
        <translation>Преобразовать в аннотацию (создаёт копию)</translation>
    </message>
    <message>
        <source>This operation layer has no boundaries of its own.</source>
        <translation>У этого слоя обработки нет собственных границ.</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Препятствия</translation>
    </message>
    <message>
        <source>This operation layer has no obstacles of its own.</source>
        <translation>У этого слоя обработки нет собственных препятствий.</translation>
    </message>
</context>
<context>
    <name>OrdersList</name>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
    <message>
        <source>Download all</source>
        <translation>Загрузить все</translation>
    </message>
</context>
<context>
    <name>OverviewsGenerator</name>
    <message>
        <source>Low storage space detected for overviews generation. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Мало места на диске для создания обзоров. Похоже, свободно только %1. Всё равно продолжить?</translation>
    </message>
</context>
<context>
    <name>PrescriptionSummary</name>
    <message>
        <source>Zone</source>
        <translation>Зона</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Покрытие</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Итого</translation>
    </message>
    <message>
        <source>Fill all empty cells</source>
        <translation>Заполнить все пустые ячейки</translation>
    </message>
    <message>
        <source>Fill all empty rate cells with:</source>
        <translation>Заполнить все пустые ячейки нормой:</translation>
    </message>
    <message>
        <source>%1. rate</source>
        <translation>%1-я норма</translation>
    </message>
    <message>
        <source>New rate</source>
        <translation>Новая норма</translation>
    </message>
    <message>
        <source>Fill now</source>
        <translation>Заполнить</translation>
    </message>
</context>
<context>
    <name>PrescriptionUnitSelection</name>
    <message>
        <source>Choose the unit for your prescription rates. You can still change it later.</source>
        <translation>Выберите единицу норм для карты-задания. Её можно изменить позже.</translation>
    </message>
    <message>
        <source>Prescription unit</source>
        <translation>Единица карты-задания</translation>
    </message>
    <message>
        <source>Operation layer name</source>
        <translation>Название слоя обработки</translation>
    </message>
    <message>
        <source>Enter operation name</source>
        <translation>Введите название обработки</translation>
    </message>
    <message>
        <source>The operation layer needs a name.</source>
        <translation>У слоя обработки должно быть название.</translation>
    </message>
</context>
<context>
    <name>ProcessImagesWorker</name>
    <message>
        <source>Bundle adjustment…</source>
        <translation>Уравнивание связок…</translation>
    </message>
    <message>
        <source>Accurate calibration…</source>
        <translation>Точная калибровка…</translation>
    </message>
    <message>
        <source>Creating DSM…</source>
        <translation>Создание ЦМП…</translation>
    </message>
    <message>
        <source>Stitching images…</source>
        <translation>Сшивка изображений…</translation>
    </message>
    <message>
        <source>Importing images…</source>
        <translation>Импорт изображений…</translation>
    </message>
</context>
<context>
    <name>ProcessingSettingsDialog</name>
    <message>
        <source>Processing options</source>
        <translation>Параметры обработки</translation>
    </message>
    <message>
        <source>Fast processing</source>
        <translation>Быстрая обработка</translation>
    </message>
    <message>
        <source>Rapid results. Good orthomosaic and coarse height model.</source>
        <translation>Быстрый результат. Хороший ортофотоплан и грубая модель высот.</translation>
    </message>
    <message>
        <source>Ideal for:</source>
        <translation>Подходит для:</translation>
    </message>
    <message>
        <source>In field results for scouting &amp; variable rate applications</source>
        <translation>Результатов в поле для обследования и дифференцированного внесения</translation>
    </message>
    <message>
        <source>The &quot;fast&quot; processing option is not officially supported for this camera. Location errors are possible. Use &quot;accurate&quot; if possible.</source>
        <translation>Вариант обработки «быстрая» официально не поддерживается для этой камеры. Возможны ошибки местоположения. По возможности используйте «точную».</translation>
    </message>
    <message>
        <source>Accurate processing</source>
        <translation>Точная обработка</translation>
    </message>
    <message>
        <source>Accurate orthomosaic &amp; detailed height model.</source>
        <translation>Точный ортофотоплан и детальная модель высот.</translation>
    </message>
    <message>
        <source>Measurements, trial plots, spot applications, elevation analysis</source>
        <translation>Измерений, опытных делянок, точечных обработок, анализа рельефа</translation>
    </message>
    <message>
        <source>Weather conditions during capture</source>
        <translation>Погодные условия во время съёмки</translation>
    </message>
    <message>
        <source>For more accurate radiometric correction, the weather condition during the flight should be specified.</source>
        <translation>Для более точной радиометрической коррекции следует указать погодные условия во время полёта.</translation>
    </message>
    <message>
        <source>If weather conditions are unknown, leave unselected.</source>
        <translation>Если погодные условия неизвестны, ничего не выбирайте.</translation>
    </message>
    <message>
        <source>Overcast</source>
        <translation>Пасмурно</translation>
    </message>
    <message>
        <source>Clear sky</source>
        <translation>Ясно</translation>
    </message>
    <message>
        <source>The weather is not needed: this dataset has no radiometric correction.</source>
        <translation>Погода не нужна: у этого набора данных нет радиометрической коррекции.</translation>
    </message>
    <message>
        <source>Turn on radiometric correction under Advanced settings to choose the weather.</source>
        <translation>Включите радиометрическую коррекцию в дополнительных параметрах, чтобы выбрать погоду.</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Разрешение</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Дополнительные параметры</translation>
    </message>
    <message>
        <source>Full blending</source>
        <translation>Полное смешивание</translation>
    </message>
    <message>
        <source>Slightly slower, but can improve color transitions and reduce &quot;honeycomb&quot; artifacts in some exceptional cases.</source>
        <translation>Немного медленнее, но в отдельных случаях улучшает цветовые переходы и уменьшает артефакты «соты».</translation>
    </message>
    <message>
        <source>See example on the right.</source>
        <translation>См. пример справа.</translation>
    </message>
    <message>
        <source>Rig relative calibration</source>
        <translation>Относительная калибровка системы камер</translation>
    </message>
    <message>
        <source>Slightly slower, but can reduce &quot;rainbow&quot; artifacts caused by misaligned color bands.</source>
        <translation>Немного медленнее, но уменьшает артефакты «радуги» из-за смещения цветовых каналов.</translation>
    </message>
    <message>
        <source>Radiometric correction</source>
        <translation>Радиометрическая коррекция</translation>
    </message>
    <message>
        <source>GPU acceleration</source>
        <translation>Ускорение на GPU</translation>
    </message>
    <message>
        <source>GPU acceleration reduces processing time. Disable if you prefer to use CPU processing only. Available only for RGB datasets.</source>
        <translation>Ускорение на GPU сокращает время обработки. Отключите, если хотите обрабатывать только на CPU. Доступно только для наборов данных RGB.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Применить</translation>
    </message>
</context>
<context>
    <name>ProgressBackend</name>
    <message>
        <source>Stop processing</source>
        <translation>Остановить обработку</translation>
    </message>
    <message>
        <source>%1 | %2%</source>
        <translation>%1 | %2%</translation>
    </message>
    <message>
        <source>about %1 remaining</source>
        <translation>осталось около %1</translation>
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
        <translation>Создание обзоров…</translation>
    </message>
</context>
<context>
    <name>ProjectCard</name>
    <message>
        <source>Boundary area</source>
        <translation>Площадь границы</translation>
    </message>
    <message>
        <source>This project has missing data</source>
        <translation>В этом проекте отсутствуют данные</translation>
    </message>
</context>
<context>
    <name>ProjectImportService</name>
    <message>
        <source>Importing map…</source>
        <translation>Импорт карты…</translation>
    </message>
    <message>
        <source>Importing project…</source>
        <translation>Импорт проекта…</translation>
    </message>
</context>
<context>
    <name>ProjectItemModel</name>
    <message>
        <source>Captured %1</source>
        <translation>Снято %1</translation>
    </message>
    <message>
        <source>Captured %1 to %2</source>
        <translation>Снято с %1 по %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>С %1 по %2</translation>
    </message>
</context>
<context>
    <name>ProjectMapOverlayTools</name>
    <message>
        <source>Compare</source>
        <translation>Сравнить</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Двойной</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Разделённый</translation>
    </message>
    <message>
        <source>Draw boundary</source>
        <translation>Нарисовать границу</translation>
    </message>
    <message>
        <source>AI Boundary</source>
        <translation>Граница ИИ</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>Препятствие</translation>
    </message>
    <message>
        <source>AI Obstacle</source>
        <translation>Препятствие ИИ</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Аннотация</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Точка</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Подсчёт</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <source>AI Area</source>
        <translation>Площадь ИИ</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Поиск</translation>
    </message>
    <message>
        <source>Search place or coordinates</source>
        <translation>Поиск места или координат</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Улицы</translation>
    </message>
</context>
<context>
    <name>ProjectSettingsPage</name>
    <message>
        <source>Project settings</source>
        <translation>Параметры проекта</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Введите описание</translation>
    </message>
    <message>
        <source>Crop information</source>
        <translation>Сведения о культуре</translation>
    </message>
    <message>
        <source>Crop type</source>
        <translation>Культура</translation>
    </message>
    <message>
        <source>Crop variety</source>
        <translation>Сорт</translation>
    </message>
    <message>
        <source>Project structure</source>
        <translation>Структура проекта</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Клиент</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Организация</translation>
    </message>
    <message>
        <source>Farm</source>
        <translation>Хозяйство</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>Data handling</source>
        <translation>Работа с данными</translation>
    </message>
    <message>
        <source>Export project</source>
        <translation>Экспортировать проект</translation>
    </message>
    <message>
        <source>Export log files</source>
        <translation>Экспорт файлов журнала</translation>
    </message>
    <message>
        <source>To access this project please download and install the latest version of %1.</source>
        <translation>Чтобы открыть этот проект, загрузите и установите последнюю версию %1.</translation>
    </message>
    <message>
        <source>Delete project</source>
        <translation>Удалить проект</translation>
    </message>
</context>
<context>
    <name>ProjectSummaryPdfPage</name>
    <message>
        <source>Layer name</source>
        <translation>Название слоя</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Центр</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Страница</translation>
    </message>
</context>
<context>
    <name>ProjectViewRightSlideOutBoxes</name>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
</context>
<context>
    <name>ProjectViewSidebar</name>
    <message>
        <source>Information</source>
        <translation>Сведения</translation>
    </message>
</context>
<context>
    <name>ProjectViewToolbar</name>
    <message>
        <source>Import</source>
        <translation>Импорт</translation>
    </message>
    <message>
        <source>Indices</source>
        <translation>Индексы</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Измерить</translation>
    </message>
    <message>
        <source>Measure area</source>
        <translation>Измерить площадь</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Edit name &amp; description</source>
        <translation>Изменить название и описание</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>Закрыть проект</translation>
    </message>
</context>
<context>
    <name>ProjectsExport</name>
    <message>
        <source>Export projects</source>
        <translation>Экспорт проектов</translation>
    </message>
    <message>
        <source>Some selected projects have missing data</source>
        <translation>В некоторых выбранных проектах отсутствуют данные</translation>
    </message>
    <message>
        <source>Do not export files that are stored in the data storage folder (advanced)</source>
        <translation>Не экспортировать файлы, хранящиеся в папке хранения данных (дополнительно)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message numerus="yes">
        <source>Export project(s)</source>
        <translation>
            <numerusform>Экспортировать проект</numerusform>
            <numerusform>Экспортировать проекты</numerusform>
            <numerusform>Экспортировать проекты</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectsImport</name>
    <message>
        <source>Import projects</source>
        <translation>Импорт проектов</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message numerus="yes">
        <source>Import project(s)</source>
        <translation>
            <numerusform>Импортировать проект</numerusform>
            <numerusform>Импортировать проекты</numerusform>
            <numerusform>Импортировать проекты</numerusform>
        </translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Выбрать файлы</translation>
    </message>
</context>
<context>
    <name>ProjectsLearnMoreLink</name>
    <message>
        <source>Learn more</source>
        <translation>Подробнее</translation>
    </message>
</context>
<context>
    <name>ProjectsList</name>
    <message>
        <source>Select projects</source>
        <translation>Выбрать проекты</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Size on disk</source>
        <translation>Размер на диске</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создан</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Изменён</translation>
    </message>
    <message>
        <source>(duplicate)</source>
        <translation>(дубликат)</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Histogram and legend</source>
        <translation>Гистограмма и легенда</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>less than %1 GiB</source>
        <translation>менее %1 GiB</translation>
    </message>
</context>
<context>
    <name>QmlMisc</name>
    <message>
        <source>Name already exists, please rename</source>
        <translation>Такое имя уже есть, переименуйте</translation>
    </message>
    <message>
        <source>Invalid characters, %1 not permitted</source>
        <translation>Недопустимые символы, %1 не допускается</translation>
    </message>
    <message>
        <source>Invalid name</source>
        <translation>Недопустимое имя</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesDialog</name>
    <message>
        <source>Welcome to %1 %2</source>
        <translation>Добро пожаловать в %1 %2</translation>
    </message>
    <message>
        <source>Do not show this again</source>
        <translation>Больше не показывать</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Подробнее</translation>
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
        <translation>Переименовать вложение</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Enter a name for the attachment.</source>
        <translation>Введите название вложения.</translation>
    </message>
</context>
<context>
    <name>RenameProjectDialog</name>
    <message>
        <source>Enter a name for the project.</source>
        <translation>Введите название проекта.</translation>
    </message>
    <message>
        <source>A project name cannot contain any of these characters: /  : * ? &quot; &lt; &gt; |</source>
        <translation>Название проекта не может содержать символы: /  : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>Another project already has this name.</source>
        <translation>Проект с таким названием уже есть.</translation>
    </message>
    <message>
        <source>Edit name &amp; description</source>
        <translation>Изменить название и описание</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Введите описание</translation>
    </message>
</context>
<context>
    <name>ReportData</name>
    <message>
        <source>Export PDF report</source>
        <translation>Экспорт отчёта PDF</translation>
    </message>
</context>
<context>
    <name>ReportDataContent</name>
    <message>
        <source>Help shape the future of Vadud Oravurov! Share your feedback here.</source>
        <translation>Помогите развивать Vadud Oravurov! Поделитесь отзывом здесь.</translation>
    </message>
    <message>
        <source>Note: You can always re-open this report from the index layer for which it was generated.</source>
        <translation>Примечание: этот отчёт всегда можно снова открыть из слоя индекса, для которого он создан.</translation>
    </message>
</context>
<context>
    <name>ReportDateButton</name>
    <message>
        <source>Select date</source>
        <translation>Выбрать дату</translation>
    </message>
</context>
<context>
    <name>ReportDetailsPage</name>
    <message>
        <source>Customize PDF report</source>
        <translation>Настроить отчёт PDF</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>(max. 40 characters)</source>
        <translation>(не более 40 символов)</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адрес</translation>
    </message>
    <message>
        <source>(max. 60 characters)</source>
        <translation>(не более 60 символов)</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Адрес эл. почты</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Введите действительный адрес электронной почты.</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>Add logo</source>
        <translation>Добавить логотип</translation>
    </message>
    <message>
        <source>Delete logo</source>
        <translation>Удалить логотип</translation>
    </message>
    <message>
        <source>Upload your own image to display as the logo in the PDF report. A square image less than 1MB in size is recommended.</source>
        <translation>Загрузите своё изображение для логотипа в отчёте PDF. Рекомендуется квадратное изображение размером менее 1 МБ.</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Выбрать изображение</translation>
    </message>
</context>
<context>
    <name>ReportOtherCrop</name>
    <message>
        <source>We are constantly adding more crop types. Please let us know which crop types you require by clicking here.</source>
        <translation>Мы постоянно добавляем новые культуры. Сообщите, какие культуры вам нужны, нажав здесь.</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>Назад</translation>
    </message>
</context>
<context>
    <name>ReportSettings</name>
    <message>
        <source>Vadud Oravurov leverages advanced AI models to provide estimations on the health and development of your crops. It draws on extensive data such as:</source>
        <translation>Vadud Oravurov использует передовые модели ИИ для оценки состояния и развития ваших посевов. Он опирается на обширные данные, например:</translation>
    </message>
    <message>
        <source>Weather patterns</source>
        <translation>Погодные закономерности</translation>
    </message>
    <message>
        <source>Soil conditions</source>
        <translation>Почвенные условия</translation>
    </message>
    <message>
        <source>Our own crop growth model</source>
        <translation>Наша собственная модель роста культур</translation>
    </message>
    <message>
        <source>You&apos;ll receive a customized report that empowers you to make informed decisions for your agricultural practices.</source>
        <translation>Вы получите персональный отчёт, который поможет принимать обоснованные агрономические решения.</translation>
    </message>
    <message>
        <source>Crop type on the field</source>
        <translation>Культура на поле</translation>
    </message>
    <message>
        <source>Planting date</source>
        <translation>Дата посева</translation>
    </message>
    <message>
        <source>Image acquisition date</source>
        <translation>Дата съёмки</translation>
    </message>
    <message>
        <source>Image acquisition date (day of drone flight)</source>
        <translation>Дата съёмки (день полёта дрона)</translation>
    </message>
    <message>
        <source>Field was artificially irrigated</source>
        <translation>Поле орошалось</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
    </message>
</context>
<context>
    <name>ResolutionSettings</name>
    <message>
        <source>Low resolution</source>
        <translation>Низкое разрешение</translation>
    </message>
    <message>
        <source>Ground sampling distance</source>
        <translation>Пространственное разрешение на местности</translation>
    </message>
    <message>
        <source>Full resolution</source>
        <translation>Полное разрешение</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Размер файла</translation>
    </message>
    <message>
        <source>Processing time</source>
        <translation>Время обработки</translation>
    </message>
    <message>
        <source>Pansharpening</source>
        <translation>Паншарпенинг</translation>
    </message>
    <message>
        <source>Use panchromatic band to sharpen other channels.</source>
        <translation>Использовать панхроматический канал для повышения резкости других каналов.</translation>
    </message>
    <message>
        <source>Note: This may lower the accuracy of the radiometric correction.</source>
        <translation>Примечание: это может снизить точность радиометрической коррекции.</translation>
    </message>
</context>
<context>
    <name>ResolutionToggle</name>
    <message>
        <source>Standard (%1)</source>
        <translation>Стандартное (%1)</translation>
    </message>
    <message>
        <source>High resolution (%1)</source>
        <translation>Высокое разрешение (%1)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Новое</translation>
    </message>
</context>
<context>
    <name>RestrictScannedImageTypeDialog</name>
    <message>
        <source>Image type selection</source>
        <translation>Выбор типа изображений</translation>
    </message>
    <message>
        <source>The chosen images are TIFF and JPEG files. Which of them should be processed?</source>
        <translation>Выбранные изображения — файлы TIFF и JPEG. Какие из них обработать?</translation>
    </message>
    <message>
        <source>TIFF images</source>
        <translation>Изображения TIFF</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>Изображения JPEG</translation>
    </message>
    <message>
        <source>TIFF and JPG images</source>
        <translation>Изображения TIFF и JPG</translation>
    </message>
</context>
<context>
    <name>RightTools</name>
    <message>
        <source>Selected days</source>
        <translation>Выбранные дни</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>Покупки</translation>
    </message>
</context>
<context>
    <name>SAMHintsOverview</name>
    <message>
        <source>LEFT CLICK</source>
        <translation>ЛЕВЫЙ ЩЕЛЧОК</translation>
    </message>
    <message>
        <source>RIGHT CLICK</source>
        <translation>ПРАВЫЙ ЩЕЛЧОК</translation>
    </message>
    <message>
        <source>Shape detail</source>
        <translation>Детализация контура</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Мелкая</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>Грубая</translation>
    </message>
    <message>
        <source>Add object to selection.</source>
        <translation>Добавить объект к выделению.</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>TAB</translation>
    </message>
    <message>
        <source>Finish object.</source>
        <translation>Завершить объект.</translation>
    </message>
    <message>
        <source>Enlarge current object.</source>
        <translation>Увеличить текущий объект.</translation>
    </message>
    <message>
        <source>Select what you do NOT want.</source>
        <translation>Выберите то, что НЕ нужно.</translation>
    </message>
    <message>
        <source>(or ⇧ Shift + left click)</source>
        <translation>(или ⇧ Shift + левый щелчок)</translation>
    </message>
    <message>
        <source>CTRL + Z</source>
        <translation>CTRL + Z</translation>
    </message>
    <message>
        <source>Undo last step.</source>
        <translation>Отменить последний шаг.</translation>
    </message>
    <message>
        <source>Shrink current object.</source>
        <translation>Уменьшить текущий объект.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Подробнее</translation>
    </message>
</context>
<context>
    <name>SAMOverlay</name>
    <message>
        <source>Low accuracy, wait for higher accuracy</source>
        <translation>Низкая точность, подождите повышения точности</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>Готово</translation>
    </message>
</context>
<context>
    <name>SAMService</name>
    <message>
        <source>The AI tools outline shapes with a segmentation model, which is not on this computer and cannot be downloaded: this installation has no model service configured. Copy the model files into %1 to use them.</source>
        <translation>Инструменты ИИ обводят фигуры с помощью модели сегментации, которой нет на этом компьютере и которую нельзя загрузить: для этой установки не настроена служба моделей. Чтобы пользоваться ими, скопируйте файлы модели в %1.</translation>
    </message>
    <message>
        <source>AI tools not available</source>
        <translation>Инструменты ИИ недоступны</translation>
    </message>
</context>
<context>
    <name>ScanImagesBackend</name>
    <message>
        <source>none</source>
        <translation>нет</translation>
    </message>
    <message>
        <source>camera only</source>
        <translation>только камера</translation>
    </message>
    <message>
        <source>sun sensor</source>
        <translation>датчик освещённости</translation>
    </message>
    <message>
        <source>sun sensor with the sun&apos;s angle (pose from the camera)</source>
        <translation>датчик освещённости с углом солнца (положение по камере)</translation>
    </message>
    <message>
        <source>sun sensor with the sun&apos;s angle (pose from the IMU)</source>
        <translation>датчик освещённости с углом солнца (положение по IMU)</translation>
    </message>
    <message>
        <source>sun sensor&apos;s own illumination model</source>
        <translation>собственная модель освещения датчика освещённости</translation>
    </message>
</context>
<context>
    <name>ScanImagesSummary</name>
    <message>
        <source>Import details</source>
        <translation>Сведения об импорте</translation>
    </message>
    <message>
        <source>No images chosen.</source>
        <translation>Изображения не выбраны.</translation>
    </message>
    <message>
        <source>Images scanned.</source>
        <translation>Изображения просканированы.</translation>
    </message>
    <message>
        <source>Scanning images…</source>
        <translation>Сканирование изображений…</translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation>Время съёмки</translation>
    </message>
    <message>
        <source>Processing options</source>
        <translation>Параметры обработки</translation>
    </message>
    <message>
        <source>Start processing</source>
        <translation>Начать обработку</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Тип файла</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Число изображений</translation>
    </message>
    <message>
        <source>Storage size</source>
        <translation>Объём данных</translation>
    </message>
    <message numerus="yes">
        <source>%1, all %n photo(s) scanned</source>
        <translation>
            <numerusform>%1, просканированы все снимки: %n</numerusform>
            <numerusform>%1, просканированы все снимки: %n</numerusform>
            <numerusform>%1, просканированы все снимки: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScanImagesWarningsDialog</name>
    <message>
        <source>Locate the thermal calibration file</source>
        <translation>Найти файл тепловой калибровки</translation>
    </message>
    <message>
        <source>Detected issues in your dataset</source>
        <translation>В наборе данных обнаружены проблемы</translation>
    </message>
    <message>
        <source>Locate %1…</source>
        <translation>Найти %1…</translation>
    </message>
    <message>
        <source>Solved: the file was added.</source>
        <translation>Решено: файл добавлен.</translation>
    </message>
    <message>
        <source>No issues were found.</source>
        <translation>Проблем не обнаружено.</translation>
    </message>
</context>
<context>
    <name>SelectedDates</name>
    <message>
        <source>Orthomosaic and NDVI</source>
        <translation>Ортофотоплан и NDVI</translation>
    </message>
    <message>
        <source>Create layers</source>
        <translation>Создать слои</translation>
    </message>
</context>
<context>
    <name>SessionValidationService</name>
    <message>
        <source>No cloud configured</source>
        <translation>Облако не настроено</translation>
    </message>
    <message>
        <source>This installation has no cloud configured, so this feature is not available.</source>
        <translation>Для этой установки не настроено облако, поэтому функция недоступна.</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Настройки</translation>
    </message>
    <message>
        <source>App settings</source>
        <translation>Параметры программы</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Имперские</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Метрические</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Язык</translation>
    </message>
    <message>
        <source>Basemap</source>
        <translation>Подложка</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Свои</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандарт</translation>
    </message>
    <message>
        <source>Customize PDF report</source>
        <translation>Настроить отчёт PDF</translation>
    </message>
    <message>
        <source>Data handling</source>
        <translation>Работа с данными</translation>
    </message>
    <message>
        <source>Data storage folder</source>
        <translation>Папка хранения данных</translation>
    </message>
    <message>
        <source>Camera parameters file</source>
        <translation>Файл параметров камеры</translation>
    </message>
    <message>
        <source>Export projects</source>
        <translation>Экспорт проектов</translation>
    </message>
    <message>
        <source>Import projects</source>
        <translation>Импорт проектов</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Учётная запись</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Выйти</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Ещё</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Правовая информация</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Благодарности</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Выбрать файлы</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
</context>
<context>
    <name>ShareMenu</name>
    <message>
        <source>Share</source>
        <translation>Поделиться</translation>
    </message>
    <message>
        <source>Share to cloud</source>
        <translation>Поделиться в облаке</translation>
    </message>
    <message>
        <source>Share to John Deere</source>
        <translation>Поделиться с John Deere</translation>
    </message>
</context>
<context>
    <name>ShareToCloud</name>
    <message>
        <source>Share to cloud</source>
        <translation>Поделиться в облаке</translation>
    </message>
    <message>
        <source>No cloud is configured for this installation, so projects cannot be shared.</source>
        <translation>Для этой установки не настроено облако, поэтому делиться проектами нельзя.</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>Нет подключения к интернету.</translation>
    </message>
    <message>
        <source>Surface model (DSM)</source>
        <translation>Модель поверхности (ЦМП)</translation>
    </message>
    <message>
        <source>Index layer</source>
        <translation>Слой индекса</translation>
    </message>
    <message>
        <source>Annotations of</source>
        <translation>Аннотации слоя</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Upload size (approx.):</source>
        <translation>Объём выгрузки (прибл.):</translation>
    </message>
    <message>
        <source>Cloud project name</source>
        <translation>Название проекта в облаке</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Выгрузить</translation>
    </message>
    <message>
        <source>Upload finished</source>
        <translation>Выгрузка завершена</translation>
    </message>
    <message>
        <source>Open in the cloud</source>
        <translation>Открыть в облаке</translation>
    </message>
</context>
<context>
    <name>ShareToCloudBackend</name>
    <message>
        <source>Uploading…</source>
        <translation>Выгрузка…</translation>
    </message>
</context>
<context>
    <name>ShareToJohnDeere</name>
    <message>
        <source>Upload to John Deere</source>
        <translation>Выгрузить в John Deere</translation>
    </message>
    <message>
        <source>Upload to</source>
        <translation>Выгрузить в</translation>
    </message>
    <message>
        <source>Disconnect from John Deere</source>
        <translation>Отключиться от John Deere</translation>
    </message>
    <message>
        <source>You are not connected yet with the John Deere operation center.</source>
        <translation>Вы ещё не подключены к John Deere Operations Center.</translation>
    </message>
    <message>
        <source>No John Deere connection is configured for this installation.</source>
        <translation>Для этой установки не настроено подключение к John Deere.</translation>
    </message>
    <message>
        <source>Something went wrong, please contact the support team.</source>
        <translation>Что-то пошло не так, обратитесь в службу поддержки.</translation>
    </message>
    <message>
        <source>Connect with John Deere</source>
        <translation>Подключиться к John Deere</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Организация</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Клиент</translation>
    </message>
    <message>
        <source>Farm</source>
        <translation>Хозяйство</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>What do you want to upload?</source>
        <translation>Что вы хотите выгрузить?</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Слой</translation>
    </message>
    <message>
        <source>Prescription map</source>
        <translation>Карта-задание</translation>
    </message>
    <message>
        <source>The selected organization is not connected</source>
        <translation>Выбранная организация не подключена</translation>
    </message>
    <message>
        <source>The selected partner organization does not have permission to upload files.</source>
        <translation>У выбранной партнёрской организации нет прав на выгрузку файлов.</translation>
    </message>
    <message>
        <source>DSM</source>
        <translation>ЦМП</translation>
    </message>
    <message>
        <source>Type of layer to upload</source>
        <translation>Тип выгружаемого слоя</translation>
    </message>
    <message>
        <source>We downsampled the layer to %1% for the upload because the original size is not supported by My John Deere.</source>
        <translation>Мы уменьшили слой до %1% для выгрузки, так как My John Deere не поддерживает исходный размер.</translation>
    </message>
    <message>
        <source>Selected layer</source>
        <translation>Выбранный слой</translation>
    </message>
    <message>
        <source>Summary name on John Deere</source>
        <translation>Название сводки в John Deere</translation>
    </message>
    <message>
        <source>Layer summary name is empty</source>
        <translation>Название сводки слоя пустое</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Описание:</translation>
    </message>
    <message>
        <source>Description too long</source>
        <translation>Описание слишком длинное</translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation>Время съёмки</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>ГГГГ-ММ-ДД</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Выгрузить</translation>
    </message>
    <message>
        <source>Prescription map file name</source>
        <translation>Имя файла карты-задания</translation>
    </message>
    <message>
        <source>Max. 65 charaters</source>
        <translation>Не более 65 символов</translation>
    </message>
    <message>
        <source>Too short. Minimum 5 characters.</source>
        <translation>Слишком коротко. Не менее 5 символов.</translation>
    </message>
    <message>
        <source>Invalid characters, %1 not permitted</source>
        <translation>Недопустимые символы, %1 не допускается</translation>
    </message>
    <message>
        <source>Select operation for upload</source>
        <translation>Выберите обработку для выгрузки</translation>
    </message>
    <message>
        <source>Some operation layers were excluded because all cells are empty.</source>
        <translation>Некоторые слои обработки исключены, так как все их ячейки пусты.</translation>
    </message>
    <message>
        <source>Prescription rates</source>
        <translation>Нормы карты-задания</translation>
    </message>
    <message>
        <source>Note: Changes to rates only apply to this export and are not saved.</source>
        <translation>Примечание: изменения норм действуют только для этого экспорта и не сохраняются.</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Зона %1</translation>
    </message>
    <message>
        <source>Total amount: %1</source>
        <translation>Общее количество: %1</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Размер ячейки</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Просмотр</translation>
    </message>
    <message>
        <source>All rates are set to zero. Change at least one rate to upload.</source>
        <translation>Все нормы равны нулю. Измените хотя бы одну норму, чтобы выгрузить.</translation>
    </message>
    <message>
        <source>John Deere boundary name</source>
        <translation>Название границы в John Deere</translation>
    </message>
    <message>
        <source>Max. 100 charaters</source>
        <translation>Не более 100 символов</translation>
    </message>
    <message>
        <source>Boundary name is empty</source>
        <translation>Название границы пустое</translation>
    </message>
    <message>
        <source>Boundary name already exists</source>
        <translation>Граница с таким названием уже есть</translation>
    </message>
    <message>
        <source>Style of boundary holes</source>
        <translation>Вид отверстий в границе</translation>
    </message>
    <message>
        <source>Keep as hole</source>
        <translation>Оставить отверстием</translation>
    </message>
    <message>
        <source>Convert to obstacle</source>
        <translation>Преобразовать в препятствие</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Препятствия</translation>
    </message>
    <message>
        <source>Obstacle style on John Deere</source>
        <translation>Вид препятствий в John Deere</translation>
    </message>
    <message>
        <source>Impassable</source>
        <translation>Непроезжее</translation>
    </message>
    <message>
        <source>Passable</source>
        <translation>Проезжее</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Layer from basemap</source>
        <translation>Слой из подложки</translation>
    </message>
    <message>
        <source>Select at least one boundary to define the area for the basemap capture</source>
        <translation>Выберите хотя бы одну границу, чтобы задать область съёмки подложки</translation>
    </message>
    <message>
        <source>Add buffer</source>
        <translation>Добавить буфер</translation>
    </message>
    <message>
        <source>Magic tool</source>
        <translation>Инструмент Magic</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Шаг %1 из %2</translation>
    </message>
    <message>
        <source>Start magic</source>
        <translation>Запустить Magic</translation>
    </message>
    <message>
        <source>Clean up</source>
        <translation>Очистка</translation>
    </message>
    <message>
        <source>Output settings</source>
        <translation>Параметры результата</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Преобразовать</translation>
    </message>
    <message>
        <source>Plant counting</source>
        <translation>Подсчёт растений</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Start counting</source>
        <translation>Начать подсчёт</translation>
    </message>
    <message>
        <source>Model key (64 hexadecimal digits)</source>
        <translation>Ключ модели (64 шестнадцатеричные цифры)</translation>
    </message>
    <message>
        <source>Use key</source>
        <translation>Использовать ключ</translation>
    </message>
</context>
<context>
    <name>SidebarCleanUp</name>
    <message>
        <source>Finalize your selection</source>
        <translation>Завершите выделение</translation>
    </message>
    <message>
        <source>Reset selection</source>
        <translation>Сбросить выделение</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Кисть</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Добавить</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>Буфер</translation>
    </message>
</context>
<context>
    <name>SidebarCropSelection</name>
    <message>
        <source>Select crop details for this dataset, or choose &quot;Don&apos;t know&quot;. This can help improve the performance of the tool.</source>
        <translation>Укажите сведения о культуре для этого набора данных или выберите «Не знаю». Это может улучшить работу инструмента.</translation>
    </message>
    <message>
        <source>Crop type</source>
        <translation>Культура</translation>
    </message>
    <message>
        <source>Specify crop type</source>
        <translation>Укажите тип культуры</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Культура</translation>
    </message>
    <message>
        <source>Specify crop</source>
        <translation>Укажите культуру</translation>
    </message>
    <message>
        <source>Growth stage</source>
        <translation>Фаза развития</translation>
    </message>
    <message>
        <source>Specify growth stage</source>
        <translation>Укажите фазу развития</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Заметки</translation>
    </message>
    <message>
        <source>E.g. &quot;weeds&quot;, &quot;replanting&quot;</source>
        <translation>Напр. «сорняки», «пересев»</translation>
    </message>
</context>
<context>
    <name>SidebarGridSetup</name>
    <message>
        <source>Define the grid that your selection will be based on</source>
        <translation>Задайте сетку, на которой будет основано выделение</translation>
    </message>
    <message>
        <source>Cell size (m)</source>
        <translation>Размер ячейки (м)</translation>
    </message>
    <message>
        <source>Smaller cell sizes degrade selection performance. If possible, use a larger cell size or acquire higher-resolution data.</source>
        <translation>Меньший размер ячейки ухудшает качество выделения. По возможности используйте больший размер ячейки или данные более высокого разрешения.</translation>
    </message>
    <message>
        <source>Rotation (°)</source>
        <translation>Поворот (°)</translation>
    </message>
    <message>
        <source>Horizontal offset (m)</source>
        <translation>Смещение по горизонтали (м)</translation>
    </message>
    <message>
        <source>Vertical offset (m)</source>
        <translation>Смещение по вертикали (м)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Сбросить</translation>
    </message>
</context>
<context>
    <name>SidebarLabelSelection</name>
    <message>
        <source>Mark some grid cells you want and some you don&apos;t want selected - the tool will complete the selection for you</source>
        <translation>Отметьте несколько ячеек сетки, которые нужно выделить, и несколько ненужных — инструмент завершит выделение за вас</translation>
    </message>
    <message>
        <source>Wanted</source>
        <translation>Нужные</translation>
    </message>
    <message>
        <source>Not wanted</source>
        <translation>Ненужные</translation>
    </message>
    <message>
        <source>Mark at least 3 cells you want</source>
        <translation>Отметьте не менее 3 нужных ячеек</translation>
    </message>
    <message>
        <source>Mark at least 3 cells you don&apos;t want</source>
        <translation>Отметьте не менее 3 ненужных ячеек</translation>
    </message>
    <message>
        <source>Reset marked cells</source>
        <translation>Сбросить отмеченные ячейки</translation>
    </message>
    <message>
        <source>Mark examples</source>
        <translation>Отметить примеры</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Подсчёт</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Игнорировать</translation>
    </message>
    <message>
        <source>Mark at least 3 plants to count</source>
        <translation>Отметьте не менее 3 растений для подсчёта</translation>
    </message>
    <message>
        <source>Mark at least 3 spots to ignore</source>
        <translation>Отметьте не менее 3 мест, которые нужно игнорировать</translation>
    </message>
    <message>
        <source>Reset marked examples</source>
        <translation>Сбросить отмеченные примеры</translation>
    </message>
    <message>
        <source>Switch between count and ignore</source>
        <translation>Переключить подсчёт/игнорирование</translation>
    </message>
    <message>
        <source>Click and drag to move the map</source>
        <translation>Щёлкните и перетащите, чтобы сдвинуть карту</translation>
    </message>
    <message>
        <source>Undo last action</source>
        <translation>Отменить последнее действие</translation>
    </message>
    <message>
        <source>Redo last action</source>
        <translation>Повторить последнее действие</translation>
    </message>
    <message>
        <source>Random labels</source>
        <translation>Случайные метки</translation>
    </message>
    <message>
        <source>Mark every plant to count and some spots to ignore. No counting model is available here, so the count is the plants you mark.</source>
        <translation>Отметьте каждое растение для подсчёта и несколько мест, которые нужно пропустить. Модель подсчёта здесь недоступна, поэтому результат — это отмеченные вами растения.</translation>
    </message>
    <message>
        <source>Click a plant to circle it at the size placed last, or drag from its centre to its edge to size the circle.</source>
        <translation>Щёлкните растение, чтобы обвести его кругом последнего размера, или потяните от его центра к краю, чтобы задать размер круга.</translation>
    </message>
</context>
<context>
    <name>SidebarLayerSelection</name>
    <message>
        <source>Select the layer for the magic selection tool</source>
        <translation>Выберите слой для инструмента выделения Magic</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Препятствия</translation>
    </message>
    <message>
        <source>The selected boundaries are not overlapping the layer.</source>
        <translation>Выбранные границы не пересекаются со слоем.</translation>
    </message>
    <message>
        <source>Select the layer for the plant counting tool</source>
        <translation>Выберите слой для инструмента подсчёта растений</translation>
    </message>
    <message>
        <source>Select at least one boundary to define the area where plants will be counted</source>
        <translation>Выберите хотя бы одну границу, чтобы задать область подсчёта растений</translation>
    </message>
</context>
<context>
    <name>SidebarSaveResult</name>
    <message>
        <source>Area annotation</source>
        <translation>Площадная аннотация</translation>
    </message>
    <message>
        <source>Operation layer</source>
        <translation>Слой обработки</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>Препятствие</translation>
    </message>
    <message>
        <source>Annotation name</source>
        <translation>Название аннотации</translation>
    </message>
    <message>
        <source>Operation layer name</source>
        <translation>Название слоя обработки</translation>
    </message>
    <message>
        <source>Boundary name</source>
        <translation>Название границы</translation>
    </message>
    <message>
        <source>Obstacle name</source>
        <translation>Название препятствия</translation>
    </message>
    <message>
        <source>Choose how you would like to convert your selection</source>
        <translation>Выберите, как преобразовать выделение</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Преобразовать в</translation>
    </message>
    <message>
        <source>One sub polygon per grid cell</source>
        <translation>Один подполигон на ячейку сетки</translation>
    </message>
    <message>
        <source>Learn from my data</source>
        <translation>Учиться на моих данных</translation>
    </message>
    <message>
        <source>Choose how you would like to convert your plant count</source>
        <translation>Выберите, как преобразовать результат подсчёта растений</translation>
    </message>
    <message>
        <source>Data sharing is not available for this build or account.</source>
        <translation>Обмен данными недоступен для этой сборки или учётной записи.</translation>
    </message>
    <message>
        <source>%1 will use your marked examples to enhance your future experience with the plant counting tool.</source>
        <translation>%1 использует отмеченные вами примеры, чтобы улучшить работу инструмента подсчёта растений в будущем.</translation>
    </message>
</context>
<context>
    <name>SidebarSearchTerm</name>
    <message>
        <source>Optionally describe what you want to select; it can help the tool</source>
        <translation>При желании опишите, что нужно выделить; это может помочь инструменту</translation>
    </message>
    <message>
        <source>What to select</source>
        <translation>Что выделить</translation>
    </message>
    <message>
        <source>Enter search term</source>
        <translation>Введите поисковый запрос</translation>
    </message>
</context>
<context>
    <name>SidebarUnitSelection</name>
    <message>
        <source>Choose the unit for your prescription rates. You can still change it later.</source>
        <translation>Выберите единицу норм для карты-задания. Её можно изменить позже.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Объём</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Масса</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>Штуки</translation>
    </message>
</context>
<context>
    <name>StateSidebarBase</name>
    <message>
        <source>Next</source>
        <translation>Далее</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Шаг %1 из %2</translation>
    </message>
</context>
<context>
    <name>StatisticsSummary</name>
    <message>
        <source>Calculating statistics…</source>
        <translation>Вычисление статистики…</translation>
    </message>
    <message>
        <source>Mean ± standard deviation</source>
        <translation>Среднее ± стандартное отклонение</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
</context>
<context>
    <name>StatisticsTable</name>
    <message>
        <source>Deviation</source>
        <translation>Отклонение</translation>
    </message>
    <message>
        <source>Difference of the mean index of this rate to the mean index of the whole boundary area</source>
        <translation>Разница между средним индексом этой нормы и средним индексом всей площади границы</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Покрытие</translation>
    </message>
    <message>
        <source>How much of the total area of the boundary is covered by the cells with this rate</source>
        <translation>Какую часть общей площади границы покрывают ячейки с этой нормой</translation>
    </message>
</context>
<context>
    <name>StatusMessageService</name>
    <message>
        <source>Area is too large for satellite download</source>
        <translation>Площадь слишком велика для загрузки спутниковых данных</translation>
    </message>
    <message>
        <source>Make the boundary area smaller to enable usage for satellite imagery download.</source>
        <translation>Уменьшите площадь границы, чтобы использовать её для загрузки спутниковых снимков.</translation>
    </message>
    <message>
        <source>Dimensions are too large for satellite download</source>
        <translation>Размеры слишком велики для загрузки спутниковых данных</translation>
    </message>
    <message>
        <source>Reduce the width and/or height of the boundary to enable usage for satellite imagery download.</source>
        <translation>Уменьшите ширину и/или высоту границы, чтобы использовать её для загрузки спутниковых снимков.</translation>
    </message>
    <message>
        <source>Area is too large for basemap layer creation</source>
        <translation>Площадь слишком велика для создания слоя из подложки</translation>
    </message>
    <message>
        <source>Make the boundary area smaller to enable basemap layer creation.</source>
        <translation>Уменьшите площадь границы, чтобы создать слой из подложки.</translation>
    </message>
    <message>
        <source>Capture area is too large for basemap layer creation</source>
        <translation>Область съёмки слишком велика для создания слоя из подложки</translation>
    </message>
    <message>
        <source>The capture area exceeds the maximum allowed size. Reduce the selected boundaries or disable &apos;Add buffer&apos;.</source>
        <translation>Область съёмки превышает допустимый размер. Уменьшите выбранные границы или отключите «Добавить буфер».</translation>
    </message>
</context>
<context>
    <name>StorageFolderPage</name>
    <message>
        <source>Data storage folder</source>
        <translation>Папка хранения данных</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Выбрать папку</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Выбрать</translation>
    </message>
    <message>
        <source>There may not be enough disk space in this folder.</source>
        <translation>В этой папке может не хватить места на диске.</translation>
    </message>
    <message>
        <source>Changing your data storage folder will not move existing projects to the new location.</source>
        <translation>Смена папки хранения данных не перенесёт существующие проекты в новое место.</translation>
    </message>
    <message>
        <source>Select the data storage folder</source>
        <translation>Выберите папку хранения данных</translation>
    </message>
</context>
<context>
    <name>TOpsAnnotationsPdfPages</name>
    <message>
        <source>Boundaries and obstacles</source>
        <translation>Границы и препятствия</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message numerus="yes">
        <source>with %n boundary(s)</source>
        <translation>
            <numerusform>с %n границей</numerusform>
            <numerusform>с %n границами</numerusform>
            <numerusform>с %n границами</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tops::entities::TOpsGeotiffGenerator</name>
    <message>
        <source>The operation layer has no raster to place the prescription on.</source>
        <translation>У слоя обработки нет растра для размещения карты-задания.</translation>
    </message>
</context>
<context>
    <name>TOpsOverlays</name>
    <message>
        <source>Hide zone statistics</source>
        <translation>Скрыть статистику зон</translation>
    </message>
    <message>
        <source>Zone statistics</source>
        <translation>Статистика зон</translation>
    </message>
</context>
<context>
    <name>TOpsPalette</name>
    <message>
        <source>Fill single cells of the selected rate with surrounding rate</source>
        <translation>Заполнить отдельные ячейки выбранной нормы окружающей нормой</translation>
    </message>
    <message>
        <source>Add buffer around cells of the selected rate</source>
        <translation>Добавить буфер вокруг ячеек выбранной нормы</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Очистить все</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Размер кисти</translation>
    </message>
    <message>
        <source>Grid colors</source>
        <translation>Цвета сетки</translation>
    </message>
</context>
<context>
    <name>TOpsZonationSettings</name>
    <message>
        <source>Zonation settings</source>
        <translation>Параметры зонирования</translation>
    </message>
    <message>
        <source>The zones appear here once the zonation has been calculated.</source>
        <translation>Зоны появятся здесь после расчёта зонирования.</translation>
    </message>
    <message>
        <source>Zone distribution</source>
        <translation>Распределение зон</translation>
    </message>
    <message>
        <source>Equal intervals</source>
        <translation>Равные интервалы</translation>
    </message>
    <message>
        <source>Quantile</source>
        <translation>Квантили</translation>
    </message>
    <message>
        <source>Manual intervals</source>
        <translation>Ручные интервалы</translation>
    </message>
    <message>
        <source>Rate brackets</source>
        <translation>Диапазоны норм</translation>
    </message>
    <message>
        <source>Reset all</source>
        <translation>Сбросить все</translation>
    </message>
    <message>
        <source>Reset to default values</source>
        <translation>Восстановить значения по умолчанию</translation>
    </message>
    <message>
        <source>Create operation layer</source>
        <translation>Создать слой обработки</translation>
    </message>
</context>
<context>
    <name>TrimLayers</name>
    <message>
        <source>Trim layers</source>
        <translation>Обрезка слоёв</translation>
    </message>
    <message>
        <source>Field boundary</source>
        <translation>Граница поля</translation>
    </message>
    <message>
        <source>No boundary</source>
        <translation>Нет границы</translation>
    </message>
    <message>
        <source>Select layers to trim</source>
        <translation>Выберите слои для обрезки</translation>
    </message>
    <message>
        <source>This boundary does not intersect with any layer.</source>
        <translation>Эта граница не пересекается ни с одним слоем.</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Обрезать</translation>
    </message>
</context>
<context>
    <name>TutorialCards</name>
    <message>
        <source>My first vegetation index map</source>
        <translation>Моя первая карта вегетационного индекса</translation>
    </message>
    <message>
        <source>Download the example imagery and learn how to create a vegetation index map.</source>
        <translation>Загрузите пример снимков и узнайте, как создать карту вегетационного индекса.</translation>
    </message>
    <message>
        <source>Weeds on fallow detection</source>
        <translation>Обнаружение сорняков на пару</translation>
    </message>
    <message>
        <source>Detect weeds on fallow (Green on Brown) by using the Targeted Operation zonation feature.</source>
        <translation>Обнаруживайте сорняки на пару («зелёное на коричневом») с помощью зонирования адресных обработок.</translation>
    </message>
    <message>
        <source>Pasture weeds detection</source>
        <translation>Обнаружение сорняков на пастбище</translation>
    </message>
    <message>
        <source>Detect weeds on pasture (Green on Green) by using the Magic Tool.</source>
        <translation>Обнаруживайте сорняки на пастбище («зелёное на зелёном») инструментом Magic.</translation>
    </message>
    <message>
        <source>Ask our support assistant</source>
        <translation>Спросите нашего помощника поддержки</translation>
    </message>
    <message>
        <source>Our support assistant is trained on all the technical documentation. If it cannot help you, it offers a link to create a support ticket.</source>
        <translation>Наш помощник поддержки обучен на всей технической документации. Если он не сможет помочь, он предложит ссылку для создания обращения в службу поддержки.</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Сообщество</translation>
    </message>
    <message>
        <source>Our user forum is a friendly place for discussion of drones, agriculture and related interests.</source>
        <translation>Наш форум пользователей — дружелюбное место для обсуждения дронов, сельского хозяйства и смежных интересов.</translation>
    </message>
    <message>
        <source>Tutorial videos</source>
        <translation>Обучающие видео</translation>
    </message>
    <message>
        <source>Explore Tillora with our tutorials, from beginner features to advanced use cases.</source>
        <translation>Изучите TILLORA с нашими уроками — от базовых функций до сложных сценариев.</translation>
    </message>
    <message>
        <source>TILLORA Essentials certification</source>
        <translation>Сертификация TILLORA Essentials</translation>
    </message>
    <message>
        <source>Take our online course to learn about the full TILLORA workflow, then get certified!</source>
        <translation>Пройдите наш онлайн-курс, изучите весь рабочий процесс TILLORA и получите сертификат!</translation>
    </message>
</context>
<context>
    <name>UnitsPage</name>
    <message>
        <source>Units</source>
        <translation>Единицы</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Метрические</translation>
    </message>
    <message>
        <source>E.g. meter, hectare, liter</source>
        <translation>Напр. метр, гектар, литр</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Имперские</translation>
    </message>
    <message>
        <source>E.g. foot, acre, gallon</source>
        <translation>Напр. фут, акр, галлон</translation>
    </message>
</context>
<context>
    <name>UserConsentDialog</name>
    <message>
        <source>Learn from my data</source>
        <translation>Учиться на моих данных</translation>
    </message>
    <message>
        <source>This option will send the data of the cells you marked as &quot;wanted&quot; or &quot;not wanted&quot; to a private %1 server so that we can improve this and other tools for you and other users. We will send the following information for the marked cells:</source>
        <translation>Эта функция отправит данные ячеек, отмеченных как «нужные» или «ненужные», на закрытый сервер %1, чтобы мы могли улучшать этот и другие инструменты для вас и других пользователей. Для отмеченных ячеек мы отправим следующие сведения:</translation>
    </message>
    <message>
        <source>Image data</source>
        <translation>Данные изображения</translation>
    </message>
    <message>
        <source>Labeled as &quot;wanted&quot; or &quot;not wanted&quot;</source>
        <translation>Отметка «нужные» или «ненужные»</translation>
    </message>
    <message>
        <source>Position and shape of the cell on the earth</source>
        <translation>Положение и форма ячейки на земле</translation>
    </message>
    <message>
        <source>Name of the layer the grid was created on</source>
        <translation>Название слоя, на котором создана сетка</translation>
    </message>
    <message>
        <source>Size of the layer (area)</source>
        <translation>Размер слоя (площадь)</translation>
    </message>
    <message>
        <source>Acquisition time of the layer (original image capture time)</source>
        <translation>Время съёмки слоя (исходное время съёмки изображения)</translation>
    </message>
    <message>
        <source>Name of the created result</source>
        <translation>Название созданного результата</translation>
    </message>
    <message>
        <source>Name of the project</source>
        <translation>Название проекта</translation>
    </message>
    <message>
        <source>%1 user account number</source>
        <translation>Номер учётной записи %1</translation>
    </message>
    <message>
        <source>Text entered for &quot;What to select&quot;</source>
        <translation>Текст в поле «Что выделить»</translation>
    </message>
</context>
<context>
    <name>WaterManagementExportMenu</name>
    <message>
        <source>Water management</source>
        <translation>Управление водой</translation>
    </message>
    <message>
        <source>XYZ points</source>
        <translation>Точки XYZ</translation>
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
        <translation>Подготовка сетки…</translation>
    </message>
    <message>
        <source>Zonation failed</source>
        <translation>Не удалось выполнить зонирование</translation>
    </message>
    <message>
        <source>The index values of the grid cells could not be computed.</source>
        <translation>Не удалось вычислить значения индекса для ячеек сетки.</translation>
    </message>
</context>
<context>
    <name>ZonationSetup</name>
    <message>
        <source>Configure how the cells are pre-filled based on the index layer</source>
        <translation>Настройте, как ячейки предварительно заполняются по слою индекса</translation>
    </message>
    <message>
        <source>Number of zones</source>
        <translation>Число зон</translation>
    </message>
    <message>
        <source>Index value of cell</source>
        <translation>Значение индекса ячейки</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Среднее</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мин</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс</translation>
    </message>
    <message>
        <source>Zone detail</source>
        <translation>Детализация зон</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Мелкая</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>Грубая</translation>
    </message>
</context>
<context>
    <name>application::exports::TrimbleMultiPlaneConverter</name>
    <message>
        <source>Start trimble converter…</source>
        <translation>Запуск конвертера Trimble…</translation>
    </message>
</context>
<context>
    <name>basemap_layer::BasemapLayerBackend</name>
    <message>
        <source>Creating layer from basemap…</source>
        <translation>Создание слоя из подложки…</translation>
    </message>
</context>
<context>
    <name>commonStrings::ButtonTexts</name>
    <message>
        <source>Cancel</source>
        <translation>Отмена</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторить</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продолжить</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрыть</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Экспорт</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Удалить</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Сохранить</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Изменить</translation>
    </message>
    <message>
        <source>Center on screen</source>
        <translation>По центру экрана</translation>
    </message>
    <message>
        <source>Edit area</source>
        <translation>Изменить площадь</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Удалить все</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Отменить</translation>
    </message>
    <message>
        <source>Import shape</source>
        <translation>Импортировать контур</translation>
    </message>
    <message>
        <source>Create new</source>
        <translation>Создать новый</translation>
    </message>
    <message>
        <source>Create layer</source>
        <translation>Создать слой</translation>
    </message>
    <message>
        <source>Upload to John Deere</source>
        <translation>Выгрузить в John Deere</translation>
    </message>
</context>
<context>
    <name>commonStrings::CompositeLabels</name>
    <message>
        <source>Color band display scheme</source>
        <translation>Схема отображения цветовых каналов</translation>
    </message>
    <message>
        <source>Displayed colors</source>
        <translation>Отображаемые цвета</translation>
    </message>
</context>
<context>
    <name>commonStrings::FileDialogTexts</name>
    <message>
        <source>The selected folder may not have sufficient disk space. Data may fail to save unexpectedly. Please ensure you have enough disk space and the necessary write permissions, or choose a different folder.</source>
        <translation>В выбранной папке может не хватить места на диске. Сохранение данных может неожиданно завершиться ошибкой. Убедитесь, что места на диске достаточно и есть права на запись, или выберите другую папку.</translation>
    </message>
    <message>
        <source>Geometry files</source>
        <translation>Файлы геометрии</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>Изображения JPEG</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Выбрать файлы</translation>
    </message>
</context>
<context>
    <name>commonStrings::HeaderTexts</name>
    <message>
        <source>Upload to KWARELcloud</source>
        <translation>Выгрузить в KWARELcloud</translation>
    </message>
    <message>
        <source>Upload to John Deere</source>
        <translation>Выгрузить в John Deere</translation>
    </message>
    <message>
        <source>Upload finished</source>
        <translation>Выгрузка завершена</translation>
    </message>
    <message>
        <source>Water management</source>
        <translation>Управление водой</translation>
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
        <translation>Щелчок и перетаскивание сдвигают карту</translation>
    </message>
    <message>
        <source>Mouse click shows pixel values</source>
        <translation>Щелчок показывает значения пикселей</translation>
    </message>
    <message>
        <source>Switch between add and delete</source>
        <translation>Переключить добавление/удаление</translation>
    </message>
    <message>
        <source>Hide grid and selection</source>
        <translation>Скрыть сетку и выделение</translation>
    </message>
</context>
<context>
    <name>commonStrings::KeyboardShortcutLabels</name>
    <message>
        <source>Keys</source>
        <translation>Клавиши</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробел</translation>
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
        <translation>Рельеф</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Обработка</translation>
    </message>
    <message>
        <source>Orthomosaic</source>
        <translation>Ортофотоплан</translation>
    </message>
    <message>
        <source>Visual</source>
        <translation>Визуальный</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Basemap layer</source>
        <translation>Слой из подложки</translation>
    </message>
</context>
<context>
    <name>commonStrings::LinkTexts</name>
    <message>
        <source>Learn more</source>
        <translation>Подробнее</translation>
    </message>
    <message>
        <source>Go to KWARELcloud project</source>
        <translation>Перейти к проекту KWARELcloud</translation>
    </message>
</context>
<context>
    <name>commonStrings::ListLabels</name>
    <message>
        <source>Select layers</source>
        <translation>Выбрать слои</translation>
    </message>
    <message>
        <source>Select layer</source>
        <translation>Выберите слой</translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation>Исходный слой</translation>
    </message>
    <message>
        <source>No boundaries yet</source>
        <translation>Границ пока нет</translation>
    </message>
    <message>
        <source>No obstacles yet</source>
        <translation>Препятствий пока нет</translation>
    </message>
    <message>
        <source>No surface model layers yet</source>
        <translation>Слоёв модели поверхности пока нет</translation>
    </message>
    <message>
        <source>No eligible layers</source>
        <translation>Нет подходящих слоёв</translation>
    </message>
    <message>
        <source>No uploads exist yet.</source>
        <translation>Выгрузок пока нет.</translation>
    </message>
</context>
<context>
    <name>commonStrings::MiscTexts</name>
    <message>
        <source>Project created in a newer version</source>
        <translation>Проект создан в более новой версии</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Недопустимо</translation>
    </message>
    <message>
        <source>Upload to</source>
        <translation>Выгрузить в</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Спутник</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Улицы</translation>
    </message>
    <message>
        <source>map</source>
        <translation>карта</translation>
    </message>
    <message>
        <source>Map created in a newer version</source>
        <translation>Карта создана в более новой версии</translation>
    </message>
    <message>
        <source>Previous uploads to KWARELcloud.</source>
        <translation>Предыдущие выгрузки в KWARELcloud.</translation>
    </message>
    <message>
        <source>Your data has been uploaded to a new KWARELcloud project. Sharing is managed directly on KWARELcloud.</source>
        <translation>Ваши данные выгружены в новый проект KWARELcloud. Совместный доступ настраивается непосредственно в KWARELcloud.</translation>
    </message>
    <message>
        <source>If needed, select obstacles (trees, waterways, poles etc.)</source>
        <translation>При необходимости выберите препятствия (деревья, водотоки, столбы и т. п.)</translation>
    </message>
    <message>
        <source>Data sharing is not available when using staging servers, or when using a non-Kwarel account with a non-release build.</source>
        <translation>Обмен данными недоступен при использовании тестовых серверов, а также при использовании учётной записи не Kwarel в нерелизной сборке.</translation>
    </message>
</context>
<context>
    <name>commonStrings::ProgressBarTexts</name>
    <message>
        <source>Exporting…</source>
        <translation>Экспорт…</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Импорт…</translation>
    </message>
    <message>
        <source>Listing projects…</source>
        <translation>Получение списка проектов…</translation>
    </message>
    <message>
        <source>Creating overviews…</source>
        <translation>Создание обзоров…</translation>
    </message>
    <message>
        <source>Trimming…</source>
        <translation>Обрезка…</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Поиск…</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Загрузка…</translation>
    </message>
</context>
<context>
    <name>commonStrings::SatelliteLabels</name>
    <message>
        <source>Contains modified Copernicus Sentinel data (%1) processed by Sentinel Hub</source>
        <translation>Содержит изменённые данные Copernicus Sentinel (%1), обработанные Sentinel Hub</translation>
    </message>
    <message>
        <source>Satellite imagery</source>
        <translation>Спутниковые снимки</translation>
    </message>
    <message>
        <source>14 days</source>
        <translation>14 дней</translation>
    </message>
    <message>
        <source>Please select, import or create a field boundary for which you want to display satellite imagery.</source>
        <translation>Выберите, импортируйте или создайте границу поля, для которой нужно показать спутниковые снимки.</translation>
    </message>
    <message>
        <source>Cloud coverage</source>
        <translation>Облачность</translation>
    </message>
    <message>
        <source>Older</source>
        <translation>Старше</translation>
    </message>
    <message>
        <source>Newer</source>
        <translation>Новее</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Стоимость</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Баланс</translation>
    </message>
    <message>
        <source>Refresh balance</source>
        <translation>Обновить баланс</translation>
    </message>
    <message>
        <source>The MultiPolygon boundary was expanded to include all of its sub-polygons</source>
        <translation>Граница MultiPolygon расширена, чтобы включить все её подполигоны</translation>
    </message>
    <message numerus="yes">
        <source>%n credit(s)</source>
        <translation>
            <numerusform>%n кредит</numerusform>
            <numerusform>%n кредита</numerusform>
            <numerusform>%n кредитов</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>commonStrings::SliderLabels</name>
    <message>
        <source>Cell size</source>
        <translation>Размер ячейки</translation>
    </message>
</context>
<context>
    <name>commonStrings::SpatialEntityTexts</name>
    <message>
        <source>Annotations</source>
        <translation>Аннотации</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <source>Boundaries</source>
        <translation>Границы</translation>
    </message>
    <message>
        <source>Boundary</source>
        <translation>Граница</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Слои</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>Метки</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>Препятствие</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Препятствия</translation>
    </message>
</context>
<context>
    <name>commonStrings::ToggleSwitchLabels</name>
    <message>
        <source>Show annotations</source>
        <translation>Показать аннотации</translation>
    </message>
    <message>
        <source>Show labels</source>
        <translation>Показать подписи</translation>
    </message>
    <message>
        <source>Hide overlays</source>
        <translation>Скрыть наложения</translation>
    </message>
    <message>
        <source>Show basemap layer border</source>
        <translation>Показать контур слоя из подложки</translation>
    </message>
</context>
<context>
    <name>commonStrings::ValueLabels</name>
    <message>
        <source>Area</source>
        <translation>Площадь</translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation>Время съёмки</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Описание</translation>
    </message>
    <message>
        <source>Mean index</source>
        <translation>Средний индекс</translation>
    </message>
    <message>
        <source>Mean height</source>
        <translation>Средняя высота</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Название</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Размер</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Создан</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Изменён</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Размер ячейки</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Длина</translation>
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
        <translation>Подсчёт</translation>
    </message>
    <message>
        <source>Pixel value</source>
        <translation>Значение пикселя</translation>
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
        <translation>По умолчанию</translation>
    </message>
    <message>
        <source>This produces a natural-looking image that closely resembles how the human eye would see the Earth.</source>
        <translation>Даёт естественное изображение, очень близкое к тому, каким человеческий глаз видит Землю.</translation>
    </message>
    <message>
        <source>The Red Edge Composite is designed to highlight vegetation dynamics, especially chlorophyll content and subtle canopy stress, by combining both visible and near-visible bands. By placing Red Edge, NIR, and Green into RGB channels respectively, this composite offers a balanced view of plant health, blending structural and pigment-related signals. The Red Edge band lies between the red and NIR regions, making it highly sensitive to early physiological changes in plants, especially before visible symptoms emerge.</source>
        <translation>Комбинация Red Edge выделяет динамику растительности, особенно содержание хлорофилла и слабый стресс посевов, сочетая видимые и близкие к видимым каналы. Размещая Red Edge, NIR и зелёный соответственно в каналах RGB, она даёт сбалансированное представление о состоянии растений, объединяя структурные и пигментные сигналы. Канал Red Edge лежит между красной и NIR-областями, поэтому очень чувствителен к ранним физиологическим изменениям растений, особенно до появления видимых симптомов.</translation>
    </message>
    <message>
        <source>This composite emphasizes subtle changes in plant physiology—particularly in the early stages of crop stress. By mapping Near-Infrared (NIR), Red Edge (RE), and Red bands to RGB channels respectively, it reveals variations in chlorophyll content and internal leaf structure before visual symptoms appear. Because the Red Edge is sensitive to chlorophyll degradation and NIR captures structural changes in the canopy, this composite is powerful for pre-symptomatic stress detection.</source>
        <translation>Эта комбинация выделяет слабые изменения физиологии растений, особенно на ранних стадиях стресса посевов. Сопоставляя ближний инфракрасный (NIR), Red Edge (RE) и красный каналы соответственно с каналами RGB, она выявляет различия в содержании хлорофилла и внутренней структуре листа до появления видимых симптомов. Поскольку Red Edge чувствителен к разрушению хлорофилла, а NIR фиксирует структурные изменения посева, комбинация хорошо подходит для выявления стресса до появления симптомов.</translation>
    </message>
    <message>
        <source>The traditional multispectral (MSP) composite uses Near-Infrared (NIR), Red, and Green bands to create a powerful visualization of vegetation health and biomass. Healthy vegetation reflects strongly in NIR and absorbs red light for photosynthesis. This band configuration exaggerates that contrast, making it easier to spot vital vs. stressed plant areas, even when they look similar in natural color. This composite is widely adopted in remote sensing due to its simplicity and effectiveness in vegetation and land cover assessment.</source>
        <translation>Традиционная мультиспектральная комбинация (MSP) использует ближний инфракрасный (NIR), красный и зелёный каналы для наглядного отображения состояния и биомассы растительности. Здоровая растительность сильно отражает NIR и поглощает красный свет для фотосинтеза. Такая конфигурация каналов усиливает этот контраст и облегчает различение здоровых и угнетённых участков, даже если в естественных цветах они выглядят похоже. Комбинация широко применяется в дистанционном зондировании благодаря простоте и эффективности оценки растительности и земного покрова.</translation>
    </message>
    <message>
        <source>This composite highlights vegetation vigor and biomass by leveraging the strong reflectance of plants in the near-infrared (NIR) band and their strong absorption in the red band. It makes healthy vegetation stand out clearly and allows for quick visual assessment of plant density, health, and growth stages. Because plants reflect much more NIR than other surfaces, this setup is highly effective in identifying subtle differences in canopy density or coverage.</source>
        <translation>Эта комбинация выделяет вегетационную активность и биомассу, используя сильное отражение растений в ближнем инфракрасном (NIR) канале и сильное поглощение в красном. Здоровая растительность чётко выделяется, что позволяет быстро оценить на глаз густоту, состояние и фазы роста растений. Поскольку растения отражают гораздо больше NIR, чем другие поверхности, эта настройка хорошо выявляет слабые различия густоты или покрытия посева.</translation>
    </message>
    <message>
        <source>This composite emphasizes subtle variations in plant health, especially before symptoms are visible in the Red/NIR spectrum. Because Red Edge is highly sensitive to chlorophyll content, it responds well to early-stage stress, nutrient deficiencies, or disease onset.</source>
        <translation>Эта комбинация выделяет слабые различия состояния растений, особенно до появления симптомов в красном/NIR-спектре. Поскольку Red Edge очень чувствителен к содержанию хлорофилла, она хорошо реагирует на ранний стресс, дефицит питания или начало болезней.</translation>
    </message>
    <message>
        <source>This composite maps Red, Green, and Red Edge bands to RGB channels respectively (Red: Red, Green: Green, Blue: Red Edge). It creates a high-contrast visualization, making it effective for delineating vegetation and other land cover types, especially when standard NIR bands are saturated or for detailed visual inspection.</source>
        <translation>Эта комбинация сопоставляет красный, зелёный и Red Edge каналы соответственно с каналами RGB (красный: красный, зелёный: зелёный, синий: Red Edge). Она создаёт контрастное изображение, удобное для разграничения растительности и других типов покрова, особенно когда стандартные NIR-каналы насыщены, или для детального визуального осмотра.</translation>
    </message>
    <message>
        <source>This composite combines strong vegetation reflectance (NIR), early stress sensitivity (RE), and visible spectrum (Green). Effective in discriminating crop types from each other or from weeds, especially in row crops.</source>
        <translation>Эта комбинация объединяет сильное отражение растительности (NIR), раннюю чувствительность к стрессу (RE) и видимый спектр (зелёный). Эффективна для различения культур между собой или от сорняков, особенно в пропашных культурах.</translation>
    </message>
    <message>
        <source>A reverse-style composite, swapping traditional roles to invert the look of vegetation. It&apos;s unconventional, but provides contrast boosts, making subtle vegetation patterns more apparent.</source>
        <translation>Обратная комбинация, меняющая привычные роли каналов и инвертирующая вид растительности. Необычна, но усиливает контраст, делая слабые рисунки растительности заметнее.</translation>
    </message>
    <message>
        <source>This composite is great for highlighting biomass variability and subtle stress. Works well in areas where you need to detect early signs of plant aging or stress before NDVI shows anything.</source>
        <translation>Эта комбинация хорошо выделяет изменчивость биомассы и слабый стресс. Подходит там, где нужно заметить ранние признаки старения или стресса растений до того, как их покажет NDVI.</translation>
    </message>
    <message>
        <source>This composite combines two shortwave-infrared bands with visible blue light to provide detailed information on moisture content, thermal anomalies, and surface composition. Since SWIR-2 (B12) is more sensitive to thermal and moisture variations, and SWIR-1 (B11) detects plant and soil water content, the combination emphasizes dry or burned areas and helps distinguish natural vs. built-up surfaces. The blue band adds surface texture and contrast.</source>
        <translation>Эта комбинация объединяет два коротковолновых инфракрасных канала с видимым синим светом и даёт подробные сведения о влажности, тепловых аномалиях и составе поверхности. Поскольку SWIR-2 (B12) чувствительнее к тепловым изменениям и влажности, а SWIR-1 (B11) выявляет содержание воды в растениях и почве, комбинация выделяет сухие или выгоревшие участки и помогает отличать естественные поверхности от застроенных. Синий канал добавляет текстуру поверхности и контраст.</translation>
    </message>
    <message>
        <source>This composite—commonly referred to as the Agriculture RGB Composite—leverages the moisture sensitivity of SWIR-1, the chlorophyll reflectance of NIR, and the surface visibility of the blue band to offer a powerful tool for monitoring agricultural conditions.</source>
        <translation>Эта комбинация, известная как сельскохозяйственная комбинация RGB, использует чувствительность SWIR-1 к влажности, отражение хлорофилла в NIR и видимость поверхности в синем канале и служит мощным средством мониторинга состояния посевов.</translation>
    </message>
    <message>
        <source>This composite combines SWIR-2 (Band 12), SWIR-1 (Band 11), and Blue (Band 2), mapped to RGB respectively. It&apos;s highly effective for analyzing thermal features, moisture, burned areas, and geological formations. SWIR bands are sensitive to water content, mineral composition, and thermal radiation, making this composite especially useful for disaster monitoring, land surface characterization, and geological mapping.</source>
        <translation>Эта комбинация объединяет SWIR-2 (канал 12), SWIR-1 (канал 11) и синий (канал 2), сопоставленные соответственно с RGB. Она очень эффективна для анализа тепловых объектов, влажности, гарей и геологических образований. Каналы SWIR чувствительны к содержанию воды, минеральному составу и тепловому излучению, поэтому комбинация особенно полезна для мониторинга чрезвычайных ситуаций, характеристики земной поверхности и геологического картирования.</translation>
    </message>
    <message>
        <source>It emphasizes subtle differences in vegetation health and vigor, especially before visible symptoms emerge in the traditional Red-NIR spectrum. The addition of the Red Edge band (B06), which is highly sensitive to chlorophyll content, allows for earlier detection of plant stress.</source>
        <translation>Она выделяет слабые различия в состоянии и активности растительности, особенно до появления видимых симптомов в традиционном красном/NIR-спектре. Добавленный канал Red Edge (B06), очень чувствительный к содержанию хлорофилла, позволяет раньше выявлять стресс растений.</translation>
    </message>
    <message>
        <source>It highlights subtle variations in plant health and canopy structure by leveraging the sensitivity of Red Edge (B05) to chlorophyll and NIR (B08) to cell structure. This makes it ideal for detecting stress early, even before changes are visible in standard vegetation indices like NDVI.</source>
        <translation>Она выделяет слабые изменения состояния растений и структуры посева, используя чувствительность Red Edge (B05) к хлорофиллу и NIR (B08) к клеточной структуре. Поэтому она идеальна для раннего выявления стресса, ещё до того, как изменения станут видны в стандартных вегетационных индексах вроде NDVI.</translation>
    </message>
    <message>
        <source>This composite highlights vegetation health (from NIR) while also including moisture sensitivity from SWIR. The red band helps distinguish bare soil, and the blend provides a balanced view of both biomass and plant water stress.</source>
        <translation>Эта комбинация показывает состояние растительности (по NIR) и при этом учитывает чувствительность SWIR к влажности. Красный канал помогает отличить открытую почву, а в целом она даёт сбалансированное представление о биомассе и водном стрессе растений.</translation>
    </message>
    <message>
        <source>A powerful composite for assessing vegetation moisture, burn scars, and soil dryness. Both SWIR bands (B11 &amp; B12) enhance sensitivity to water content, while NIR captures canopy structure.</source>
        <translation>Эффективная комбинация для оценки влажности растительности, гарей и сухости почвы. Оба канала SWIR (B11 и B12) повышают чувствительность к содержанию воды, а NIR фиксирует структуру посева.</translation>
    </message>
    <message>
        <source>This composite blends moisture, biomass, and photosynthetic activity in a single view. It&apos;s useful for monitoring crop water stress and plant health variations across large areas.</source>
        <translation>Эта комбинация объединяет влажность, биомассу и фотосинтетическую активность в одном виде. Она полезна для мониторинга водного стресса посевов и различий в состоянии растений на больших площадях.</translation>
    </message>
    <message>
        <source>A qualitative visualization for RGB imagery: maps Red to R, Green to G, and sets Blue = (Red + Green) / 2 to dampen blue and highlight relative yellowness. Useful for scanning chlorosis/senescence gradients; not a biophysical index.</source>
        <translation>Качественная визуализация для снимков RGB: красный сопоставляется с R, зелёный с G, а синий = (красный + зелёный) / 2, что приглушает синий и подчёркивает относительное пожелтение. Полезна для просмотра градиентов хлороза/старения; это не биофизический индекс.</translation>
    </message>
    <message>
        <source>A simple rearrangement of RGB where Blue and Green are swapped. This creates enhanced contrast between vegetation and soil, making crop rows and field patterns more distinct. Used for visual enhancement and stylistic mapping.</source>
        <translation>Простая перестановка RGB, в которой поменяны местами синий и зелёный каналы. Это усиливает контраст между растительностью и почвой, делая рядки и рисунок поля чётче. Используется для визуального улучшения и стилизованного картирования.</translation>
    </message>
    <message>
        <source>An inversion of the traditional RGB (Red: Green, Green: Red, Blue: Blue) that flips color meaning, creating strong contrast between vegetation and soil. This enhances the visibility of crop rows and canopy features for agricultural analysis.</source>
        <translation>Инверсия традиционного RGB (красный: зелёный, зелёный: красный, синий: синий), меняющая смысл цветов и создающая сильный контраст между растительностью и почвой. Это улучшает видимость рядков и особенностей посева для агрономического анализа.</translation>
    </message>
    <message>
        <source>Uses the Excess Green Index (ExG) to highlight green vegetation, separating it from soil and man-made surfaces. Good for plant segmentation and weed detection.</source>
        <translation>Использует индекс избытка зелёного (ExG), чтобы выделить зелёную растительность и отделить её от почвы и искусственных поверхностей. Подходит для сегментации растений и выявления сорняков.</translation>
    </message>
    <message>
        <source>Simulates traditional color infrared film. It&apos;s the most common false color composite in remote sensing, especially for vegetation.</source>
        <translation>Имитирует традиционную цветную инфракрасную плёнку. Самая распространённая комбинация в псевдоцветах в дистанционном зондировании, особенно для растительности.</translation>
    </message>
    <message>
        <source>Monitoring plant stress and nutrient variability. Tracking crop growth stages and vegetation density. Zoning fields by vigor or performance. Supporting variable rate application decisions (fertilizer, irrigation).</source>
        <translation>Мониторинг стресса растений и неоднородности питания. Отслеживание фаз роста и густоты растительности. Зонирование полей по вегетационной активности или продуктивности. Поддержка решений о дифференцированном внесении (удобрения, орошение).</translation>
    </message>
    <message>
        <source>Early detection of nutrient deficiencies (e.g., nitrogen). Monitoring chlorophyll breakdown and photosynthetic activity. Distinguishing zones of plant vigor. Detecting disease onset or water stress before visible damage.</source>
        <translation>Раннее выявление дефицита питания (например, азота). Мониторинг разрушения хлорофилла и фотосинтетической активности. Выделение зон активности растений. Выявление начала болезней или водного стресса до видимых повреждений.</translation>
    </message>
    <message>
        <source>General vegetation analysis. Crop health monitoring. Estimating biomass and canopy density. Land cover classification. Deforestation / reforestation tracking.</source>
        <translation>Общий анализ растительности. Мониторинг состояния посевов. Оценка биомассы и густоты посева. Классификация земного покрова. Отслеживание вырубки / лесовосстановления.</translation>
    </message>
    <message>
        <source>Vegetation monitoring and biomass estimation. Crop mapping and yield prediction. Differentiating healthy vs. sparse/stressed vegetation. Assessing reforestation or deforestation. Wetland and waterbody detection (water appears dark/black).</source>
        <translation>Мониторинг растительности и оценка биомассы. Картирование культур и прогноз урожайности. Различение здоровой и разреженной/угнетённой растительности. Оценка лесовосстановления или вырубки. Выявление водно-болотных угодий и водоёмов (вода выглядит тёмной/чёрной).</translation>
    </message>
    <message>
        <source>Early detection of plant stress. Monitoring nitrogen levels or chlorophyll breakdown. Distinguishing crop vigor zones.</source>
        <translation>Раннее выявление стресса растений. Мониторинг уровня азота или разрушения хлорофилла. Выделение зон активности посевов.</translation>
    </message>
    <message>
        <source>Excellent for high-contrast delineation of vegetation, bare ground. Useful for identifying crop rows, field boundaries, and water bodies. Provides a distinct visual for vegetation health assessment, particularly in areas where standard NIR saturation is an issue.</source>
        <translation>Отлично подходит для контрастного разграничения растительности и открытой почвы. Полезна для выявления рядков, границ полей и водоёмов. Даёт отчётливое изображение для оценки состояния растительности, особенно там, где мешает насыщение стандартного NIR.</translation>
    </message>
    <message>
        <source>Crop vs. weed discrimination (especially for precision spraying). Differentiating field edges, weeds, or bare soil in green crops. Good for vegetation classification or segmentation.</source>
        <translation>Различение культуры и сорняков (особенно для точного опрыскивания). Различение краёв поля, сорняков или открытой почвы в зелёных посевах. Подходит для классификации или сегментации растительности.</translation>
    </message>
    <message>
        <source>Highlight canopy structure or variability in high-biomass crops (like maize or forest plantations). Useful when standard composites are visually too uniform.</source>
        <translation>Выделяет структуру или неоднородность посева у культур с большой биомассой (например, кукуруза или лесные плантации). Полезна, когда стандартные комбинации выглядят слишком однородно.</translation>
    </message>
    <message>
        <source>Monitoring biomass accumulation. Canopy cover mapping or crop maturity analysis. Effective for time-series comparisons between growth stages.</source>
        <translation>Мониторинг накопления биомассы. Картирование покрытия посева или анализ спелости. Эффективна для сравнения временных рядов между фазами роста.</translation>
    </message>
    <message>
        <source>Burn scar and fire severity detection. Soil moisture and drought monitoring. Geological mapping. Ice vs. water cloud discrimination. Urban heat island and land cover classification.</source>
        <translation>Выявление гарей и тяжести пожаров. Мониторинг влажности почвы и засухи. Геологическое картирование. Различение ледяных и водяных облаков. Городские острова тепла и классификация земного покрова.</translation>
    </message>
    <message>
        <source>Monitoring crop health and stress. Estimating plant and soil moisture levels. Detecting burn scars, drought impact, or irrigation issues. Separating vegetation, bare soil, and urban surfaces.</source>
        <translation>Мониторинг состояния и стресса посевов. Оценка влажности растений и почвы. Выявление гарей, последствий засухи или проблем орошения. Разделение растительности, открытой почвы и городских поверхностей.</translation>
    </message>
    <message>
        <source>Burned area detection: Recently burned vegetation and charred land reflect strongly in B12 and B11, appearing bright. Moisture analysis: Water-rich soils and plants absorb SWIR and appear darker. Snow/ice discrimination: Unlike visible bands, SWIR distinguishes between ice, snow, and clouds. Geological mapping: Different rock and soil types show distinct spectral responses in SWIR, useful for mineral exploration.</source>
        <translation>Выявление гарей: недавно сгоревшая растительность и обугленная земля сильно отражают в B12 и B11 и выглядят светлыми. Анализ влажности: богатые водой почвы и растения поглощают SWIR и выглядят темнее. Различение снега/льда: в отличие от видимых каналов, SWIR различает лёд, снег и облака. Геологическое картирование: разные породы и почвы дают в SWIR свои спектральные отклики, что полезно при поиске полезных ископаемых.</translation>
    </message>
    <message>
        <source>Early detection of nutrient deficiencies or disease onset. Monitoring crop vigor and chlorophyll breakdown. Identifying variability within fields for precision agriculture. Supporting vegetation classification in complex landscapes.</source>
        <translation>Раннее выявление дефицита питания или начала болезней. Мониторинг активности посевов и разрушения хлорофилла. Выявление неоднородности внутри полей для точного земледелия. Поддержка классификации растительности в сложных ландшафтах.</translation>
    </message>
    <message>
        <source>Early crop stress detection (before it becomes visible in RGB). Chlorophyll sensitivity: helps monitor nitrogen content and plant aging. Precision agriculture: identifying zones of reduced vigor or health. Canopy density and structure analysis.</source>
        <translation>Раннее выявление стресса посевов (до того, как он станет виден в RGB). Чувствительность к хлорофиллу: помогает отслеживать содержание азота и старение растений. Точное земледелие: выявление зон со сниженной активностью или состоянием. Анализ густоты и структуры посева.</translation>
    </message>
    <message>
        <source>Crop condition and moisture status. Early drought stress detection. Fire scar detection and land degradation.</source>
        <translation>Состояние и влажность посевов. Раннее выявление засухи. Выявление гарей и деградации почв.</translation>
    </message>
    <message>
        <source>Burn severity mapping. Soil moisture and drought analysis. Fire damage and post-burn vegetation recovery.</source>
        <translation>Картирование тяжести пожаров. Анализ влажности почвы и засухи. Ущерб от пожаров и восстановление растительности после них.</translation>
    </message>
    <message>
        <source>Identifying early vegetation stress or damage. Crop zoning and management. Vegetation type separation.</source>
        <translation>Выявление раннего стресса или повреждений растительности. Зонирование и управление посевами. Разделение типов растительности.</translation>
    </message>
    <message>
        <source>Quick screening for chlorosis/senescence. Residue vs. canopy separation. Gradient-style stress visualization. Educational/stylistic views.</source>
        <translation>Быстрый просмотр хлороза/старения. Разделение пожнивных остатков и посева. Градиентная визуализация стресса. Учебные/стилизованные виды.</translation>
    </message>
    <message>
        <source>Enhanced crop row visibility. Field pattern analysis. Soil vs. vegetation contrast. Agricultural field monitoring.</source>
        <translation>Лучшая видимость рядков. Анализ рисунка поля. Контраст почвы и растительности. Мониторинг сельскохозяйственных полей.</translation>
    </message>
    <message>
        <source>Clear delineation of crop rows. Enhanced visualization of canopy structure and density. Agricultural field mapping and monitoring.</source>
        <translation>Чёткое разграничение рядков. Улучшенное отображение структуры и густоты посева. Картирование и мониторинг сельскохозяйственных полей.</translation>
    </message>
    <message>
        <source>Weed detection in crops. Vegetation segmentation. Canopy boundary detection.</source>
        <translation>Выявление сорняков в посевах. Сегментация растительности. Выявление краёв посева.</translation>
    </message>
    <message>
        <source>Vegetation vigor and biomass monitoring. Forestry and deforestation detection. Crop health overview.</source>
        <translation>Мониторинг активности и биомассы растительности. Лесное хозяйство и выявление вырубок. Общий обзор состояния посевов.</translation>
    </message>
    <message>
        <source>Healthy vegetation - intensely bright lime green. Soil/ground - purple tones (light lavender to dark purple). Water features - dark purple to deep blue. High contrast between vegetation and other land cover types.</source>
        <translation>Здоровая растительность — ярко-лаймовая. Почва — фиолетовые тона (от светло-лавандового до тёмно-фиолетового). Водоёмы — от тёмно-фиолетового до глубокого синего. Высокий контраст между растительностью и другими типами покрова.</translation>
    </message>
    <message>
        <source>Healthy vegetation - intensely bright yellow with granular texture. Stressed areas - subtle variations in yellow intensity or greenish-yellow. Non-vegetated areas - deep saturated blue. High contrast between vegetation and bare areas.</source>
        <translation>Здоровая растительность — ярко-жёлтая с зернистой текстурой. Угнетённые участки — слабые различия в насыщенности жёлтого или зеленовато-жёлтые. Участки без растительности — глубокий насыщенный синий. Высокий контраст между растительностью и открытыми участками.</translation>
    </message>
    <message>
        <source>Healthy vegetation appears in bright red or crimson tones. Dry, sparse, or stressed vegetation appears in duller red or yellowish. Urban or built-up areas show as blue-gray or greenish. Water bodies appear very dark or black.</source>
        <translation>Здоровая растительность выглядит ярко-красной или малиновой. Сухая, разреженная или угнетённая растительность — тускло-красная или желтоватая. Городские и застроенные участки — серо-голубые или зеленоватые. Водоёмы — очень тёмные или чёрные.</translation>
    </message>
    <message>
        <source>Healthy vegetation - vibrant magenta/pink with granular texture. Background/soil - cyan, magenta. High contrast between vegetation and soil.</source>
        <translation>Здоровая растительность — яркая пурпурная/розовая с зернистой текстурой. Фон/почва — голубой, пурпурный. Высокий контраст между растительностью и почвой.</translation>
    </message>
    <message>
        <source>Healthy vegetation appears bright or distinct in red tones. Stressed areas may appear duller or washed out, especially in green-blue hues.</source>
        <translation>Здоровая растительность выглядит яркой или отчётливой в красных тонах. Угнетённые участки могут выглядеть тусклее или блёклыми, особенно в зелёно-голубых тонах.</translation>
    </message>
    <message>
        <source>Vegetation - intensely bright white to light blue, almost glowing. Soil/ground - distinct yellowish-orange lines. High contrast between vegetation and other land cover types.</source>
        <translation>Растительность — ярко-белая до светло-голубой, почти светящаяся. Почва — отчётливые жёлто-оранжевые линии. Высокий контраст между растительностью и другими типами покрова.</translation>
    </message>
    <message>
        <source>Healthy vegetation (trees/shrubs) - vivid yellow/gold. Field crops - vibrant orange to reddish-brown with distinct rows. Non-vegetated areas/soil - dark blue to greenish-blue.</source>
        <translation>Здоровая растительность (деревья/кустарники) — яркая жёлтая/золотистая. Полевые культуры — яркие от оранжевого до красно-коричневого с отчётливыми рядками. Участки без растительности/почва — от тёмно-синего до сине-зелёного.</translation>
    </message>
    <message>
        <source>Vegetation (trees/dense areas) - vibrant orange/red tones. Field crops - muted reddish-brown with distinct light blue lines. Non-vegetated areas (roads, buildings) - bright cyan/light blue. Shadows - dark, almost black.</source>
        <translation>Растительность (деревья/густые участки) — яркие оранжево-красные тона. Полевые культуры — приглушённый красно-коричневый с отчётливыми светло-голубыми линиями. Участки без растительности (дороги, здания) — ярко-голубые. Тени — тёмные, почти чёрные.</translation>
    </message>
    <message>
        <source>Healthy vegetation - bright yellow-orange tones. Stressed vegetation - greenish or desaturated tones. Soil/paths - purple tones. Water features - dark blue to black. High contrast between healthy and stressed vegetation areas.</source>
        <translation>Здоровая растительность — яркие жёлто-оранжевые тона. Угнетённая растительность — зеленоватые или блёклые тона. Почва/дороги — фиолетовые тона. Водоёмы — от тёмно-синего до чёрного. Высокий контраст между здоровой и угнетённой растительностью.</translation>
    </message>
    <message>
        <source>Burned/dry areas - bright yellow or white. Vegetated or moist areas - dark green to purple. Urban or rocky surfaces - light blue to magenta. Water bodies - very dark or black.</source>
        <translation>Выгоревшие/сухие участки — ярко-жёлтые или белые. Участки с растительностью или влажные — от тёмно-зелёного до фиолетового. Городские или каменистые поверхности — от светло-голубого до пурпурного. Водоёмы — очень тёмные или чёрные.</translation>
    </message>
    <message>
        <source>Healthy, dense vegetation - Greenish tones. Stressed or dry vegetation - Yellow to brown. Bare soil or urban areas - Bluish to purple. Water bodies - Appear dark due to NIR and SWIR absorption.</source>
        <translation>Здоровая густая растительность — зеленоватые тона. Угнетённая или сухая растительность — от жёлтого до коричневого. Открытая почва или городские участки — от голубоватого до фиолетового. Водоёмы — тёмные из-за поглощения NIR и SWIR.</translation>
    </message>
    <message>
        <source>Burn scars and dry soils - appear bright yellow, orange, or pinkish. Vegetation - appears dark (low SWIR reflectance due to moisture). Snow and ice - appear light blue or cyan. Water bodies - appear black or very dark. Urban areas and exposed rock - vary from gray to magenta, depending on composition.</source>
        <translation>Гари и сухие почвы — ярко-жёлтые, оранжевые или розоватые. Растительность — тёмная (низкое отражение SWIR из-за влаги). Снег и лёд — светло-голубые или бирюзовые. Водоёмы — чёрные или очень тёмные. Городские участки и открытые породы — от серого до пурпурного в зависимости от состава.</translation>
    </message>
    <message>
        <source>Healthy vegetation - appears bright red or pink. Stressed or sparse vegetation - appears dull red or purplish. Bare soil - often shows up as gray or brown. Water bodies - appear dark (low NIR reflectance).</source>
        <translation>Здоровая растительность — ярко-красная или розовая. Угнетённая или разреженная растительность — тускло-красная или фиолетовая. Открытая почва — обычно серая или коричневая. Водоёмы — тёмные (низкое отражение NIR).</translation>
    </message>
    <message>
        <source>Healthy vegetation - bright red to pink tones. Stressed or senescent plants - dull red or brownish. Bare soil - appears blue-gray or faintly green. Water bodies - appear dark or black due to strong NIR absorption.</source>
        <translation>Здоровая растительность — от ярко-красного до розового. Угнетённые или стареющие растения — тускло-красные или буроватые. Открытая почва — серо-голубая или слегка зелёная. Водоёмы — тёмные или чёрные из-за сильного поглощения NIR.</translation>
    </message>
    <message>
        <source>Healthy vegetation - bright red. Dry or bare areas - blue to purple. Moist or dense areas - yellow/green.</source>
        <translation>Здоровая растительность — ярко-красная. Сухие или открытые участки — от синего до фиолетового. Влажные или густые участки — жёлтые/зелёные.</translation>
    </message>
    <message>
        <source>Moist vegetation - reddish. Burned/dry areas - bright blue or cyan. Dense forest - deep red or dark tones.</source>
        <translation>Влажная растительность — красноватая. Выгоревшие/сухие участки — ярко-синие или голубые. Густой лес — тёмно-красные или тёмные тона.</translation>
    </message>
    <message>
        <source>Healthy vegetation - green to yellow-green. Water-stressed areas - orange or brown. Dry soil or built-up - pink, magenta, or blue.</source>
        <translation>Здоровая растительность — от зелёного до жёлто-зелёного. Участки с водным стрессом — оранжевые или коричневые. Сухая почва или застройка — розовые, пурпурные или синие.</translation>
    </message>
    <message>
        <source>Chlorotic/senescent or dry vegetation/residue - bright yellow/gold. Vigorous vegetation - green. Bare soil - tan/gray. Shadows/water - dark.</source>
        <translation>Хлорозная/стареющая или сухая растительность/остатки — ярко-жёлтые/золотистые. Активная растительность — зелёная. Открытая почва — бежевая/серая. Тени/вода — тёмные.</translation>
    </message>
    <message>
        <source>Vegetation - vibrant purple/magenta tones. Soil - brownish-gray. Crop rows - clearly defined. Enhanced contrast between plant and soil areas.</source>
        <translation>Растительность — яркие фиолетовые/пурпурные тона. Почва — буровато-серая. Рядки — чётко очерчены. Усиленный контраст между растениями и почвой.</translation>
    </message>
    <message>
        <source>Vegetation - vibrant orange/red tones. Soil/ground - dark green to grayish-green. Crop rows - highly distinct due to strong color contrast.</source>
        <translation>Растительность — яркие оранжево-красные тона. Почва — от тёмно-зелёного до серо-зелёного. Рядки — очень отчётливы благодаря сильному цветовому контрасту.</translation>
    </message>
    <message>
        <source>Vegetation - vibrant reddish-orange tones. Soil and residue - bluish-gray/cyan. Crop rows - highly distinct with strong contrast.</source>
        <translation>Растительность — яркие красновато-оранжевые тона. Почва и остатки — голубовато-серые/бирюзовые. Рядки — очень отчётливы, с сильным контрастом.</translation>
    </message>
    <message>
        <source>Vegetation - bright white to light blue. Background/soil - deep saturated blue. High contrast between vegetation and ground areas.</source>
        <translation>Растительность — от ярко-белой до светло-голубой. Фон/почва — глубокий насыщенный синий. Высокий контраст между растительностью и почвой.</translation>
    </message>
</context>
<context>
    <name>didar_adar::utils</name>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel does not exist (%1).</source>
        <translation>Инструмент Magic не может запуститься: файл модели, заданный параметром --onnxmodel, не существует (%1).</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel is not an enciphered model (.eonnx): %1.</source>
        <translation>Инструмент Magic не может запуститься: файл модели, заданный параметром --onnxmodel, не является зашифрованной моделью (.eonnx): %1.</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel cannot be read (%1).</source>
        <translation>Инструмент Magic не может запуститься: не удаётся прочитать файл модели, заданный параметром --onnxmodel (%1).</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: its network is enciphered and no model key is configured.</source>
        <translation>Инструмент Magic не может запуститься: его сеть зашифрована, а ключ модели не настроен.</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the configured model key is not 64 hexadecimal digits.</source>
        <translation>Инструмент Magic не может запуститься: настроенный ключ модели не состоит из 64 шестнадцатеричных цифр.</translation>
    </message>
    <message>
        <source>A model key is 64 hexadecimal digits (0-9, a-f).</source>
        <translation>Ключ модели состоит из 64 шестнадцатеричных цифр (0-9, a-f).</translation>
    </message>
    <message>
        <source>Give the 64 hexadecimal digits of the model key below; the key is then kept, enciphered, in the settings.</source>
        <translation>Введите ниже 64 шестнадцатеричные цифры ключа модели; после этого ключ хранится в настройках в зашифрованном виде.</translation>
    </message>
</context>
<context>
    <name>duzuzUvoCropNameStrings</name>
    <message>
        <source>Other</source>
        <translation>Другое</translation>
    </message>
</context>
<context>
    <name>duzuzUvoCropTypeStrings</name>
    <message>
        <source>Other</source>
        <translation>Другое</translation>
    </message>
</context>
<context>
    <name>duzuzUvoGrowthStageStrings</name>
    <message>
        <source>Other</source>
        <translation>Другое</translation>
    </message>
</context>
<context>
    <name>duzuzUvoStrings</name>
    <message>
        <source>Select...</source>
        <translation>Выберите…</translation>
    </message>
    <message>
        <source>Don&apos;t know</source>
        <translation>Не знаю</translation>
    </message>
    <message>
        <source>Nut &amp; fruit orchards</source>
        <translation>Орехоплодные и плодовые сады</translation>
    </message>
    <message>
        <source>Almonds</source>
        <translation>Миндаль</translation>
    </message>
    <message>
        <source>Apples</source>
        <translation>Яблоки</translation>
    </message>
    <message>
        <source>Avocados</source>
        <translation>Авокадо</translation>
    </message>
    <message>
        <source>Citrus</source>
        <translation>Цитрусовые</translation>
    </message>
    <message>
        <source>Hazelnuts</source>
        <translation>Фундук</translation>
    </message>
    <message>
        <source>Olives</source>
        <translation>Оливки</translation>
    </message>
    <message>
        <source>Stone fruit</source>
        <translation>Косточковые</translation>
    </message>
    <message>
        <source>Walnuts</source>
        <translation>Грецкий орех</translation>
    </message>
    <message>
        <source>Dormant / sanitation (mummies)</source>
        <translation>Покой / санитарная обработка (мумии)</translation>
    </message>
    <message>
        <source>Popcorn (bud swell)</source>
        <translation>Набухание почек («попкорн»)</translation>
    </message>
    <message>
        <source>Bloom (full flower)</source>
        <translation>Цветение (полное цветение)</translation>
    </message>
    <message>
        <source>Petal fall / jacket</source>
        <translation>Опадение лепестков / оболочка</translation>
    </message>
    <message>
        <source>Fruit development (sizing)</source>
        <translation>Развитие плодов (рост)</translation>
    </message>
    <message>
        <source>Hull split (maturation)</source>
        <translation>Растрескивание околоплодника (созревание)</translation>
    </message>
    <message>
        <source>Harvest (shaking/ground)</source>
        <translation>Уборка (встряхивание/с земли)</translation>
    </message>
    <message>
        <source>Post-harvest (senescence)</source>
        <translation>После уборки (старение)</translation>
    </message>
    <message>
        <source>Dormant (pruning)</source>
        <translation>Покой (обрезка)</translation>
    </message>
    <message>
        <source>Bud break (green tip)</source>
        <translation>Распускание почек (зелёный конус)</translation>
    </message>
    <message>
        <source>Pink (tight cluster)</source>
        <translation>Розовый бутон (плотное соцветие)</translation>
    </message>
    <message>
        <source>Bloom (king bloom)</source>
        <translation>Цветение (центральный цветок)</translation>
    </message>
    <message>
        <source>Fruit development (green)</source>
        <translation>Развитие плодов (зелёные)</translation>
    </message>
    <message>
        <source>Color change (ripening)</source>
        <translation>Смена окраски (созревание)</translation>
    </message>
    <message>
        <source>Harvest ready</source>
        <translation>Готово к уборке</translation>
    </message>
    <message>
        <source>Vegetative flush</source>
        <translation>Вегетативный прирост</translation>
    </message>
    <message>
        <source>Bloom (panicle)</source>
        <translation>Цветение (метёлка)</translation>
    </message>
    <message>
        <source>Fruit set (pinhead)</source>
        <translation>Завязывание плодов («булавочная головка»)</translation>
    </message>
    <message>
        <source>Fruit sizing</source>
        <translation>Рост плодов</translation>
    </message>
    <message>
        <source>Harvest ready (dry matter)</source>
        <translation>Готово к уборке (сухое вещество)</translation>
    </message>
    <message>
        <source>Vegetative flush (new growth)</source>
        <translation>Вегетативный прирост (новый рост)</translation>
    </message>
    <message>
        <source>Bloom (white)</source>
        <translation>Цветение (белое)</translation>
    </message>
    <message>
        <source>Fruitlet fall (june drop)</source>
        <translation>Опадение завязей (июньское опадение)</translation>
    </message>
    <message>
        <source>Color break (veraison)</source>
        <translation>Начало созревания (смена окраски)</translation>
    </message>
    <message>
        <source>Dormant (catkin presence)</source>
        <translation>Покой (серёжки)</translation>
    </message>
    <message>
        <source>Catkin elongation (male bloom)</source>
        <translation>Удлинение серёжек (мужское цветение)</translation>
    </message>
    <message>
        <source>Leaf out (vegetative)</source>
        <translation>Облиствение (вегетативное)</translation>
    </message>
    <message>
        <source>Nut development (cluster)</source>
        <translation>Развитие орехов (соплодие)</translation>
    </message>
    <message>
        <source>Maturation (brown husk)</source>
        <translation>Созревание (бурая обёртка)</translation>
    </message>
    <message>
        <source>Harvest (ground drop)</source>
        <translation>Уборка (опадение на землю)</translation>
    </message>
    <message>
        <source>Vegetative growth</source>
        <translation>Вегетативный рост</translation>
    </message>
    <message>
        <source>Flowering (inflorescence)</source>
        <translation>Цветение (соцветие)</translation>
    </message>
    <message>
        <source>Veraison (color change)</source>
        <translation>Смена окраски ягод</translation>
    </message>
    <message>
        <source>Dormant</source>
        <translation>Покой</translation>
    </message>
    <message>
        <source>Bloom (pink/white)</source>
        <translation>Цветение (розовое/белое)</translation>
    </message>
    <message>
        <source>Shuck split</source>
        <translation>Сбрасывание чашечки</translation>
    </message>
    <message>
        <source>Pit hardening</source>
        <translation>Одревеснение косточки</translation>
    </message>
    <message>
        <source>Final swell (color break)</source>
        <translation>Окончательный рост (смена окраски)</translation>
    </message>
    <message>
        <source>Dormant (leaf off)</source>
        <translation>Покой (без листьев)</translation>
    </message>
    <message>
        <source>Catkin expansion (male bloom)</source>
        <translation>Развитие серёжек (мужское цветение)</translation>
    </message>
    <message>
        <source>Leaf out / bloom (female)</source>
        <translation>Облиствение / цветение (женское)</translation>
    </message>
    <message>
        <source>Harvest (shaking)</source>
        <translation>Уборка (встряхивание)</translation>
    </message>
    <message>
        <source>Dormancy / resting phase</source>
        <translation>Покой / фаза отдыха</translation>
    </message>
    <message>
        <source>Bud break / vegetative flush</source>
        <translation>Распускание почек / вегетативный прирост</translation>
    </message>
    <message>
        <source>Flowering (bloom)</source>
        <translation>Цветение</translation>
    </message>
    <message>
        <source>Fruit set (early development)</source>
        <translation>Завязывание плодов (раннее развитие)</translation>
    </message>
    <message>
        <source>Fruit Sizing (filling)</source>
        <translation>Рост плодов (налив)</translation>
    </message>
    <message>
        <source>Maturation (ripening)</source>
        <translation>Созревание</translation>
    </message>
    <message>
        <source>Post-harvest</source>
        <translation>После уборки</translation>
    </message>
    <message>
        <source>Row crop</source>
        <translation>Пропашные культуры</translation>
    </message>
    <message>
        <source>Cabbage</source>
        <translation>Капуста</translation>
    </message>
    <message>
        <source>Corn</source>
        <translation>Кукуруза</translation>
    </message>
    <message>
        <source>Cotton</source>
        <translation>Хлопчатник</translation>
    </message>
    <message>
        <source>Potatoes</source>
        <translation>Картофель</translation>
    </message>
    <message>
        <source>Pumpkins</source>
        <translation>Тыква</translation>
    </message>
    <message>
        <source>Soy</source>
        <translation>Соя</translation>
    </message>
    <message>
        <source>Sugar beet</source>
        <translation>Сахарная свёкла</translation>
    </message>
    <message>
        <source>Sugarcane</source>
        <translation>Сахарный тростник</translation>
    </message>
    <message>
        <source>Sunflower</source>
        <translation>Подсолнечник</translation>
    </message>
    <message>
        <source>Tobacco</source>
        <translation>Табак</translation>
    </message>
    <message>
        <source>Tomatoes</source>
        <translation>Томаты</translation>
    </message>
    <message>
        <source>Establishment (transplanting)</source>
        <translation>Приживание (высадка)</translation>
    </message>
    <message>
        <source>Rosette (vegetative expansion)</source>
        <translation>Розетка (вегетативный рост)</translation>
    </message>
    <message>
        <source>Cupping (head initiation)</source>
        <translation>Начало завивания кочана</translation>
    </message>
    <message>
        <source>Head fill (sizing)</source>
        <translation>Налив кочана (рост)</translation>
    </message>
    <message>
        <source>Harvest ready (mature)</source>
        <translation>Готово к уборке (спелое)</translation>
    </message>
    <message>
        <source>Over-mature (splitting)</source>
        <translation>Перезревание (растрескивание)</translation>
    </message>
    <message>
        <source>Emergence (VE)</source>
        <translation>Всходы (VE)</translation>
    </message>
    <message>
        <source>Early vegetative (V1-V3)</source>
        <translation>Ранняя вегетация (V1-V3)</translation>
    </message>
    <message>
        <source>Mid-Vegetative (V4-V6)</source>
        <translation>Средняя вегетация (V4-V6)</translation>
    </message>
    <message>
        <source>Late vegetative / canopy closure (V7 to pre-VT)</source>
        <translation>Поздняя вегетация / смыкание рядков (V7 до VT)</translation>
    </message>
    <message>
        <source>Tasseling &amp; Silking (VT-R1)</source>
        <translation>Выметывание метёлки и нитей (VT-R1)</translation>
    </message>
    <message>
        <source>Grain fill (R2-R5)</source>
        <translation>Налив зерна (R2-R5)</translation>
    </message>
    <message>
        <source>Maturity / senescence (R6)</source>
        <translation>Спелость / старение (R6)</translation>
    </message>
    <message>
        <source>Establishment (VC-V4)</source>
        <translation>Приживание (VC-V4)</translation>
    </message>
    <message>
        <source>Vegetative / squaring (V5 to pre-bloom)</source>
        <translation>Вегетация / бутонизация (V5 до цветения)</translation>
    </message>
    <message>
        <source>Boll development (cutout)</source>
        <translation>Развитие коробочек (cutout)</translation>
    </message>
    <message>
        <source>Open boll (maturation)</source>
        <translation>Раскрытие коробочек (созревание)</translation>
    </message>
    <message>
        <source>Harvest ready (defoliated)</source>
        <translation>Готово к уборке (после дефолиации)</translation>
    </message>
    <message>
        <source>Emergence (stage 1)</source>
        <translation>Всходы (стадия 1)</translation>
    </message>
    <message>
        <source>Vegetative growth (stage 2)</source>
        <translation>Вегетативный рост (стадия 2)</translation>
    </message>
    <message>
        <source>Canopy closure (stage 3)</source>
        <translation>Смыкание рядков (стадия 3)</translation>
    </message>
    <message>
        <source>Flowering (optional)</source>
        <translation>Цветение (необязательно)</translation>
    </message>
    <message>
        <source>Canopy maintenance / tuber bulk (stage 4)</source>
        <translation>Поддержание ботвы / рост клубней (стадия 4)</translation>
    </message>
    <message>
        <source>Senescence (stage 5)</source>
        <translation>Старение (стадия 5)</translation>
    </message>
    <message>
        <source>Vine kill / desiccation</source>
        <translation>Удаление ботвы / десикация</translation>
    </message>
    <message>
        <source>Emergence (cotyledon)</source>
        <translation>Всходы (семядоли)</translation>
    </message>
    <message>
        <source>Establishment (rosette)</source>
        <translation>Приживание (розетка)</translation>
    </message>
    <message>
        <source>Vine run (lateral growth)</source>
        <translation>Рост плетей (боковой рост)</translation>
    </message>
    <message>
        <source>Fruit development (canopy max)</source>
        <translation>Развитие плодов (максимум листвы)</translation>
    </message>
    <message>
        <source>Senescence (canopy die-back)</source>
        <translation>Старение (отмирание листвы)</translation>
    </message>
    <message>
        <source>Maturation (color change)</source>
        <translation>Созревание (смена окраски)</translation>
    </message>
    <message>
        <source>Establishment (VC-V2)</source>
        <translation>Приживание (VC-V2)</translation>
    </message>
    <message>
        <source>Vegetative growth (V3 to pre-bloom)</source>
        <translation>Вегетативный рост (V3 до цветения)</translation>
    </message>
    <message>
        <source>Flowering (R1-R2)</source>
        <translation>Цветение (R1-R2)</translation>
    </message>
    <message>
        <source>Pod development (R3-R6)</source>
        <translation>Развитие бобов (R3-R6)</translation>
    </message>
    <message>
        <source>Maturation / senescence (R7)</source>
        <translation>Спелость / старение (R7)</translation>
    </message>
    <message>
        <source>Harvest ready (R8)</source>
        <translation>Готово к уборке (R8)</translation>
    </message>
    <message>
        <source>Establishment (seedling)</source>
        <translation>Приживание (всходы)</translation>
    </message>
    <message>
        <source>Rapid growth (row cover)</source>
        <translation>Быстрый рост (смыкание рядков)</translation>
    </message>
    <message>
        <source>Canopy closure (V10+)</source>
        <translation>Смыкание листьев (V10+)</translation>
    </message>
    <message>
        <source>Sugar accumulation (maintenance)</source>
        <translation>Накопление сахара (поддержание)</translation>
    </message>
    <message>
        <source>Senescence / pre-harvest</source>
        <translation>Старение / перед уборкой</translation>
    </message>
    <message>
        <source>Harvest (topped)</source>
        <translation>Уборка (с обрезкой ботвы)</translation>
    </message>
    <message>
        <source>Emergence (sprouting)</source>
        <translation>Всходы (прорастание)</translation>
    </message>
    <message>
        <source>Tillering (canopy establishment)</source>
        <translation>Кущение (формирование стеблестоя)</translation>
    </message>
    <message>
        <source>Grand growth (stem elongation)</source>
        <translation>Интенсивный рост (удлинение стебля)</translation>
    </message>
    <message>
        <source>Flowering (tasseling)</source>
        <translation>Цветение (выметывание)</translation>
    </message>
    <message>
        <source>Lodging (structural change)</source>
        <translation>Полегание (изменение структуры)</translation>
    </message>
    <message>
        <source>Harvest ready (burnt/desiccated)</source>
        <translation>Готово к уборке (выжжено/десиканты)</translation>
    </message>
    <message>
        <source>Establishment (VC-V6)</source>
        <translation>Приживание (VC-V6)</translation>
    </message>
    <message>
        <source>Vegetative growth (V8 to pre-bud)</source>
        <translation>Вегетативный рост (V8 до бутонизации)</translation>
    </message>
    <message>
        <source>Budding / star stage (R1-R3)</source>
        <translation>Бутонизация / стадия звезды (R1-R3)</translation>
    </message>
    <message>
        <source>Flowering (R4-R5)</source>
        <translation>Цветение (R4-R5)</translation>
    </message>
    <message>
        <source>Maturation / senescence (R6-R8)</source>
        <translation>Спелость / старение (R6-R8)</translation>
    </message>
    <message>
        <source>Harvest ready (R9)</source>
        <translation>Готово к уборке (R9)</translation>
    </message>
    <message>
        <source>Transplanting / recovery</source>
        <translation>Высадка / приживание</translation>
    </message>
    <message>
        <source>Rosette (early vegetative)</source>
        <translation>Розетка (ранняя вегетация)</translation>
    </message>
    <message>
        <source>Rapid growth / canopy fill</source>
        <translation>Быстрый рост / смыкание листвы</translation>
    </message>
    <message>
        <source>Buttoning (bud formation)</source>
        <translation>Бутонизация (формирование бутона)</translation>
    </message>
    <message>
        <source>Flowering (late/missed)</source>
        <translation>Цветение (позднее/пропущенное)</translation>
    </message>
    <message>
        <source>Topped (post-flower removal)</source>
        <translation>Вершкование (после удаления соцветий)</translation>
    </message>
    <message>
        <source>Ripening (maturation)</source>
        <translation>Созревание</translation>
    </message>
    <message>
        <source>Harvest (priming/cut)</source>
        <translation>Уборка (ломка листа/срезка)</translation>
    </message>
    <message>
        <source>Vegetative growth (canopy fill)</source>
        <translation>Вегетативный рост (смыкание листвы)</translation>
    </message>
    <message>
        <source>Green fruit (development)</source>
        <translation>Зелёный плод (развитие)</translation>
    </message>
    <message>
        <source>Breaker Stage (color break)</source>
        <translation>Стадия бланжевой спелости (смена окраски)</translation>
    </message>
    <message>
        <source>Red ripe (maturation)</source>
        <translation>Красная спелость (созревание)</translation>
    </message>
    <message>
        <source>Harvest ready (vine senescence)</source>
        <translation>Готово к уборке (старение растений)</translation>
    </message>
    <message>
        <source>Canopy closure (vegetative max)</source>
        <translation>Смыкание посева (вегетативный максимум)</translation>
    </message>
    <message>
        <source>Flowering / heading</source>
        <translation>Цветение / колошение</translation>
    </message>
    <message>
        <source>Fruit / grain filling</source>
        <translation>Налив плодов / зерна</translation>
    </message>
    <message>
        <source>Maturation (senescence)</source>
        <translation>Созревание (старение)</translation>
    </message>
    <message>
        <source>Small grains</source>
        <translation>Зерновые колосовые</translation>
    </message>
    <message>
        <source>Barley</source>
        <translation>Ячмень</translation>
    </message>
    <message>
        <source>Oats</source>
        <translation>Овёс</translation>
    </message>
    <message>
        <source>Rice</source>
        <translation>Рис</translation>
    </message>
    <message>
        <source>Rye</source>
        <translation>Рожь</translation>
    </message>
    <message>
        <source>Wheat</source>
        <translation>Пшеница</translation>
    </message>
    <message>
        <source>Emergence (seedling)</source>
        <translation>Всходы (проростки)</translation>
    </message>
    <message>
        <source>Tillering (vegetative)</source>
        <translation>Кущение (вегетация)</translation>
    </message>
    <message>
        <source>Stem elongation</source>
        <translation>Выход в трубку</translation>
    </message>
    <message>
        <source>Heading (awn peep)</source>
        <translation>Колошение (видны ости)</translation>
    </message>
    <message>
        <source>Grain fill (upright)</source>
        <translation>Налив зерна (колос прямой)</translation>
    </message>
    <message>
        <source>Maturation (nodding)</source>
        <translation>Созревание (колос наклонён)</translation>
    </message>
    <message>
        <source>Heading (panicle)</source>
        <translation>Выметывание метёлки</translation>
    </message>
    <message>
        <source>Grain fill (green)</source>
        <translation>Налив зерна (зелёный)</translation>
    </message>
    <message>
        <source>Maturation (whitening)</source>
        <translation>Созревание (побеление)</translation>
    </message>
    <message>
        <source>Transplanting / emergence</source>
        <translation>Высадка / всходы</translation>
    </message>
    <message>
        <source>Stem elongation (green mass)</source>
        <translation>Выход в трубку (зелёная масса)</translation>
    </message>
    <message>
        <source>Heading (panicle exertion)</source>
        <translation>Выметывание (появление метёлки)</translation>
    </message>
    <message>
        <source>Grain fill (drooping)</source>
        <translation>Налив зерна (метёлка поникает)</translation>
    </message>
    <message>
        <source>Maturation (golden)</source>
        <translation>Созревание (золотистое)</translation>
    </message>
    <message>
        <source>Emergence</source>
        <translation>Всходы</translation>
    </message>
    <message>
        <source>Tillering</source>
        <translation>Кущение</translation>
    </message>
    <message>
        <source>Stem elongation (tall)</source>
        <translation>Выход в трубку (высокий)</translation>
    </message>
    <message>
        <source>Heading (blue-green)</source>
        <translation>Колошение (сизо-зелёный)</translation>
    </message>
    <message>
        <source>Flowering (pollen haze)</source>
        <translation>Цветение (пыление)</translation>
    </message>
    <message>
        <source>Maturation</source>
        <translation>Созревание</translation>
    </message>
    <message>
        <source>Tillering (canopy expansion)</source>
        <translation>Кущение (разрастание стеблестоя)</translation>
    </message>
    <message>
        <source>Stem elongation (jointing)</source>
        <translation>Выход в трубку (образование узлов)</translation>
    </message>
    <message>
        <source>Heading (spike emergence)</source>
        <translation>Колошение (появление колоса)</translation>
    </message>
    <message>
        <source>Flowering (anthesis)</source>
        <translation>Цветение (антезис)</translation>
    </message>
    <message>
        <source>Heading (head emergence)</source>
        <translation>Колошение (появление соцветия)</translation>
    </message>
    <message>
        <source>Grain filling (green)</source>
        <translation>Налив зерна (зелёный)</translation>
    </message>
    <message>
        <source>Vineyards &amp; plantations</source>
        <translation>Виноградники и плантации</translation>
    </message>
    <message>
        <source>Christmas Trees</source>
        <translation>Новогодние ёлки</translation>
    </message>
    <message>
        <source>Coffee</source>
        <translation>Кофе</translation>
    </message>
    <message>
        <source>Grapes</source>
        <translation>Виноград</translation>
    </message>
    <message>
        <source>Oil Palms</source>
        <translation>Масличная пальма</translation>
    </message>
    <message>
        <source>Seedling / establishment</source>
        <translation>Саженец / приживание</translation>
    </message>
    <message>
        <source>Freshly sheared (shaped)</source>
        <translation>Свежая стрижка (формирование)</translation>
    </message>
    <message>
        <source>Market ready (harvest)</source>
        <translation>Товарная готовность (уборка)</translation>
    </message>
    <message>
        <source>Stumps (post-harvest)</source>
        <translation>Пни (после уборки)</translation>
    </message>
    <message>
        <source>Dormancy / dry season</source>
        <translation>Покой / сухой сезон</translation>
    </message>
    <message>
        <source>Flowering (blossom)</source>
        <translation>Цветение (цветки)</translation>
    </message>
    <message>
        <source>Green cherry (fruit fill)</source>
        <translation>Зелёная ягода (налив плодов)</translation>
    </message>
    <message>
        <source>Ripening (color change)</source>
        <translation>Созревание (смена окраски)</translation>
    </message>
    <message>
        <source>Harvest ready (cherry red)</source>
        <translation>Готово к уборке (красная ягода)</translation>
    </message>
    <message>
        <source>Post-Harvest (strip picked)</source>
        <translation>После уборки (сплошной сбор)</translation>
    </message>
    <message>
        <source>Dormancy (winter pruning)</source>
        <translation>Покой (зимняя обрезка)</translation>
    </message>
    <message>
        <source>Bud break / early shoot</source>
        <translation>Распускание почек / ранний побег</translation>
    </message>
    <message>
        <source>Canopy development (vegetative)</source>
        <translation>Развитие листовой стенки (вегетация)</translation>
    </message>
    <message>
        <source>Harvest ready (sugar ripeness)</source>
        <translation>Готово к уборке (сахаристость)</translation>
    </message>
    <message>
        <source>Post-harvest (leaf fall)</source>
        <translation>После уборки (листопад)</translation>
    </message>
    <message>
        <source>Immature (0-3 years)</source>
        <translation>Молодые (0-3 года)</translation>
    </message>
    <message>
        <source>Young mature (scouting)</source>
        <translation>Молодые плодоносящие (обследование)</translation>
    </message>
    <message>
        <source>Prime mature (peak yield)</source>
        <translation>Полное плодоношение (пик урожайности)</translation>
    </message>
    <message>
        <source>Ripening (orange bunch)</source>
        <translation>Созревание (оранжевые грозди)</translation>
    </message>
    <message>
        <source>Old stand (replanting due)</source>
        <translation>Старая плантация (нужна перекладка)</translation>
    </message>
    <message>
        <source>Dormancy / maintenance</source>
        <translation>Покой / уход</translation>
    </message>
    <message>
        <source>Bud break / flush</source>
        <translation>Распускание почек / прирост</translation>
    </message>
    <message>
        <source>Early vegetative</source>
        <translation>Ранняя вегетация</translation>
    </message>
    <message>
        <source>Mid vegetative</source>
        <translation>Средняя вегетация</translation>
    </message>
    <message>
        <source>Pre-flowering</source>
        <translation>Перед цветением</translation>
    </message>
    <message>
        <source>Flowering</source>
        <translation>Цветение</translation>
    </message>
    <message>
        <source>Fruit / boll / tuber set</source>
        <translation>Завязывание плодов / коробочек / клубней</translation>
    </message>
    <message>
        <source>Bulking / fill</source>
        <translation>Набор массы / налив</translation>
    </message>
</context>
<context>
    <name>exportAnnotationsPdfPages</name>
    <message>
        <source>Point</source>
        <translation>Точка</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>Точки</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Линия</translation>
    </message>
</context>
<context>
    <name>exportHelpers</name>
    <message>
        <source>Export finished: the files are in %1</source>
        <translation>Экспорт завершён: файлы находятся в %1</translation>
    </message>
</context>
<context>
    <name>exportLayersPdf</name>
    <message>
        <source>Attachment to %1</source>
        <translation>Вложение к %1</translation>
    </message>
</context>
<context>
    <name>ImageLayerPdfPages</name>
    <message>
        <source>Orthomosaic</source>
        <translation>Ортофотоплан</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Индекс</translation>
    </message>
    <message>
        <source>Surface model</source>
        <translation>Модель поверхности</translation>
    </message>
    <message>
        <source>Layer details</source>
        <translation>Сведения о слое</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Центр</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Каналы</translation>
    </message>
    <message>
        <source>Visualization</source>
        <translation>Отображение</translation>
    </message>
    <message>
        <source>Visualization settings</source>
        <translation>Параметры отображения</translation>
    </message>
    <message>
        <source>Histogram equalization</source>
        <translation>Выравнивание гистограммы</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Вкл.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Выкл.</translation>
    </message>
    <message>
        <source>Selected minimum value</source>
        <translation>Выбранное минимальное значение</translation>
    </message>
    <message>
        <source>Selected maximum value</source>
        <translation>Выбранное максимальное значение</translation>
    </message>
    <message>
        <source>Values out of range</source>
        <translation>Значения вне диапазона</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Сплошной</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Прозрачный</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Layer area</source>
        <translation>Площадь слоя</translation>
    </message>
    <message>
        <source>Height SD</source>
        <translation>СКО высоты</translation>
    </message>
    <message>
        <source>Mean height (visible)</source>
        <translation>Средняя высота (видимая)</translation>
    </message>
    <message>
        <source>Height SD (visible)</source>
        <translation>СКО высоты (видимое)</translation>
    </message>
    <message>
        <source>Index SD</source>
        <translation>СКО индекса</translation>
    </message>
    <message>
        <source>Mean index (visible)</source>
        <translation>Средний индекс (видимый)</translation>
    </message>
    <message>
        <source>Index SD (visible)</source>
        <translation>СКО индекса (видимое)</translation>
    </message>
</context>
<context>
    <name>TOpsLayerPdfPages</name>
    <message>
        <source>Targeted operation and prescription</source>
        <translation>Адресная обработка и карта-задание</translation>
    </message>
    <message>
        <source>Prescription table</source>
        <translation>Таблица карты-задания</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>Зона</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>Норма</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Количество</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Отклонение</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Покрытие</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Итого:</translation>
    </message>
    <message>
        <source>Applied area</source>
        <translation>Обработанная площадь</translation>
    </message>
    <message>
        <source>Mean rate (applied area)</source>
        <translation>Средняя норма (обработанная площадь)</translation>
    </message>
</context>
<context>
    <name>exportUI::utils::ExportPathResolver</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Папка %1 не существует.</translation>
    </message>
    <message>
        <source>%1 is a folder: type a file name.</source>
        <translation>%1 — это папка: введите имя файла.</translation>
    </message>
    <message>
        <source>A file name cannot start with a dot.</source>
        <translation>Имя файла не может начинаться с точки.</translation>
    </message>
    <message>
        <source>Type a name for the new folder.</source>
        <translation>Введите имя новой папки.</translation>
    </message>
    <message>
        <source>A folder name cannot hold / or \ or be . or ..</source>
        <translation>Имя папки не может содержать / или \ и не может быть . или ..</translation>
    </message>
    <message>
        <source>%1 is a file.</source>
        <translation>%1 — это файл.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Не удалось создать папку %1.</translation>
    </message>
</context>
<context>
    <name>exports::SnapshotLabelSizeModel</name>
    <message>
        <source>Small (%1 px high)</source>
        <translation>Маленький (высота %1 пикс.)</translation>
    </message>
    <message>
        <source>Large (%1 px high)</source>
        <translation>Большой (высота %1 пикс.)</translation>
    </message>
    <message>
        <source>Very large (%1 px high)</source>
        <translation>Очень большой (высота %1 пикс.)</translation>
    </message>
</context>
<context>
    <name>fileService</name>
    <message>
        <source>Failed to delete file &apos;%1&apos;.</source>
        <translation>Не удалось удалить файл &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to delete directory &apos;%1&apos;.</source>
        <translation>Не удалось удалить каталог &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to copy directory &apos;%1&apos;.</source>
        <translation>Не удалось скопировать каталог &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to copy file &apos;%1&apos;.</source>
        <translation>Не удалось скопировать файл &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to copy as file &apos;%1&apos; already exists.</source>
        <translation>Не удалось скопировать: файл &apos;%1&apos; уже существует.</translation>
    </message>
    <message>
        <source>Failed to write file &apos;%1&apos;.</source>
        <translation>Не удалось записать файл &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Cannot open file &apos;%1&apos;.</source>
        <translation>Не удаётся открыть файл &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to read file &apos;%1&apos;.</source>
        <translation>Не удалось прочитать файл &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>helpers</name>
    <message>
        <source>Surface model</source>
        <translation>Модель поверхности</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Импортировано</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Обработано</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Неизвестно</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>около %1</translation>
    </message>
</context>
<context>
    <name>helpers::colormode</name>
    <message>
        <source>Grayscale</source>
        <translation>Оттенки серого</translation>
    </message>
    <message>
        <source>Red-Green</source>
        <translation>Красно-зелёная</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>Свечение</translation>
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
        <translation>Сведения недоступны</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Длительность</translation>
    </message>
    <message numerus="yes">
        <source>%n sec(s)</source>
        <translation>
            <numerusform>%n с</numerusform>
            <numerusform>%n с</numerusform>
            <numerusform>%n с</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n ч</numerusform>
            <numerusform>%n ч</numerusform>
            <numerusform>%n ч</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min(s)</source>
        <translation>
            <numerusform>%n мин</numerusform>
            <numerusform>%n мин</numerusform>
            <numerusform>%n мин</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kwsatellite::models::OrdersModel</name>
    <message>
        <source>Order creation failed.</source>
        <translation>Не удалось создать заказ.</translation>
    </message>
    <message>
        <source>Order is initiated.</source>
        <translation>Заказ создан.</translation>
    </message>
    <message>
        <source>Download to create layer &quot;%1&quot;.</source>
        <translation>Загрузите, чтобы создать слой «%1».</translation>
    </message>
    <message>
        <source>Layer &quot;%1&quot; was created.</source>
        <translation>Слой «%1» создан.</translation>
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
        <translation>%1 NDVI: %2 Облачность: %3%</translation>
    </message>
</context>
<context>
    <name>myjohndeere::entities::UploadLayer</name>
    <message>
        <source>No layer selected</source>
        <translation>Слой не выбран</translation>
    </message>
    <message>
        <source>Uploaded from Tillora.</source>
        <translation>Выгружено из Tillora.</translation>
    </message>
</context>
<context>
    <name>myjohndeere::services::ItemUploadManager</name>
    <message>
        <source>Uploading…</source>
        <translation>Выгрузка…</translation>
    </message>
    <message>
        <source>Stop uploading</source>
        <translation>Остановить выгрузку</translation>
    </message>
</context>
<context>
    <name>notificationWindowButtons</name>
    <message>
        <source>No</source>
        <translation>Нет</translation>
    </message>
    <message>
        <source>Yes to all</source>
        <translation>Да для всех</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Да</translation>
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
        <translation>Карта без названия %1</translation>
    </message>
    <message>
        <source>Unnamed project %1</source>
        <translation>Проект без названия %1</translation>
    </message>
    <message>
        <source>Loading project…</source>
        <translation>Загрузка проекта…</translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOBackend</name>
    <message>
        <source>Import errors</source>
        <translation>Ошибки импорта</translation>
    </message>
    <message>
        <source>The following projects encountered errors during import</source>
        <translation>При импорте следующих проектов возникли ошибки</translation>
    </message>
    <message>
        <source>The following project files encountered errors during import</source>
        <translation>При импорте следующих файлов проектов возникли ошибки</translation>
    </message>
    <message>
        <source>Stop exporting</source>
        <translation>Остановить экспорт</translation>
    </message>
    <message>
        <source>Stop importing</source>
        <translation>Остановить импорт</translation>
    </message>
    <message>
        <source>Export finished</source>
        <translation>Экспорт завершён</translation>
    </message>
    <message>
        <source>Export errors</source>
        <translation>Ошибки экспорта</translation>
    </message>
    <message>
        <source>The following projects encountered errors during export</source>
        <translation>При экспорте следующих проектов возникли ошибки</translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOController</name>
    <message>
        <source>No projects selected</source>
        <translation>Проекты не выбраны</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n project(s) selected. Storage space required: ~%3</source>
        <translation>
            <numerusform>Выбрано %1 из %n проекта. Требуется места: ~%3</numerusform>
            <numerusform>Выбрано %1 из %n проектов. Требуется места: ~%3</numerusform>
            <numerusform>Выбрано %1 из %n проектов. Требуется места: ~%3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOControllerBase</name>
    <message>
        <source>Storage space available: %1</source>
        <translation>Доступно места: %1</translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOModel</name>
    <message>
        <source>Any</source>
        <translation>Любой</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>Не задано</translation>
    </message>
</context>
<context>
    <name>style::annotation::Annotation</name>
    <message>
        <source>Yellow</source>
        <translation>Жёлтый</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синий</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Бирюзовый</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Фиолетовый</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Красный</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Оранжевый</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Пурпурный</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Фуксия</translation>
    </message>
    <message>
        <source>Neon green</source>
        <translation>Неоново-зелёный</translation>
    </message>
    <message>
        <source>Bright green</source>
        <translation>Ярко-зелёный</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::BasemapLayerController</name>
    <message>
        <source>No street basemap is configured</source>
        <translation>Подложка с улицами не настроена</translation>
    </message>
    <message>
        <source>No satellite basemap is configured</source>
        <translation>Спутниковая подложка не настроена</translation>
    </message>
    <message>
        <source>%1: set %2 under [Deployment] in the settings file, or a custom basemap under Settings, Basemap.</source>
        <translation>%1: задайте %2 в разделе [Deployment] файла настроек или собственную подложку в разделе «Настройки», «Подложка».</translation>
    </message>
    <message>
        <source>The map shows no basemap to make a layer from: choose Satellite or Street under the map.</source>
        <translation>На карте нет подложки, из которой можно создать слой: выберите «Спутник» или «Улицы» под картой.</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Спутник</translation>
    </message>
    <message>
        <source>map</source>
        <translation>карта</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Улицы</translation>
    </message>
    <message>
        <source>Basemap layer</source>
        <translation>Слой из подложки</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::DashboardController</name>
    <message>
        <source>All projects</source>
        <translation>Все проекты</translation>
    </message>
    <message>
        <source>Farms</source>
        <translation>Хозяйства</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Клиенты</translation>
    </message>
    <message>
        <source>Organizations</source>
        <translation>Организации</translation>
    </message>
    <message>
        <source>Crop types</source>
        <translation>Культуры</translation>
    </message>
    <message>
        <source>Crop varieties</source>
        <translation>Сорта</translation>
    </message>
    <message>
        <source>Sort by modification date</source>
        <translation>Сортировать по дате изменения</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>Сортировать по названию</translation>
    </message>
    <message>
        <source>(reversed)</source>
        <translation>(в обратном порядке)</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::DataPurchaseController</name>
    <message>
        <source>Standard (%1)</source>
        <translation>Стандартное (%1)</translation>
    </message>
    <message>
        <source>High resolution (%1)</source>
        <translation>Высокое разрешение (%1)</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::DuzuzUvoCropSelectionController</name>
    <message>
        <source>Select...</source>
        <translation>Выберите…</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ExportTrimbleController</name>
    <message>
        <source>Point</source>
        <translation>Точка</translation>
    </message>
    <message>
        <source>Getting intersecting items…</source>
        <translation>Поиск пересекающихся элементов…</translation>
    </message>
    <message>
        <source>Prepare selected items…</source>
        <translation>Подготовка выбранных элементов…</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ImportImagesController</name>
    <message>
        <source>TIFF images</source>
        <translation>Изображения TIFF</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>Изображения JPEG</translation>
    </message>
    <message>
        <source>TIFF and JPG images</source>
        <translation>Изображения TIFF и JPG</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>Изображение TIFF</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ProcessingOptionsController</name>
    <message>
        <source>about %1</source>
        <translation>около %1</translation>
    </message>
    <message>
        <source>unlimited</source>
        <translation>без ограничений</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::SatelliteController</name>
    <message>
        <source>No cloud is configured, so satellite imagery cannot be searched or bought here: set AccountHost under [Deployment] in the settings file, then sign in.</source>
        <translation>Облако не настроено, поэтому здесь нельзя искать и покупать спутниковые снимки: задайте AccountHost в разделе [Deployment] файла настроек и войдите.</translation>
    </message>
    <message>
        <source>Compute convex hull and buffer…</source>
        <translation>Вычисление выпуклой оболочки и буфера…</translation>
    </message>
    <message>
        <source>Compute convex hull…</source>
        <translation>Вычисление выпуклой оболочки…</translation>
    </message>
    <message>
        <source>Generate buffer…</source>
        <translation>Создание буфера…</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ShareToCloudController</name>
    <message>
        <source>None</source>
        <translation>Нет</translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one hole. Holes are currently not supported by KWARELcloud and will be removed during upload.</source>
        <translation>
            <numerusform>Выбранная аннотация содержит хотя бы одно отверстие. KWARELcloud пока не поддерживает отверстия, они будут удалены при выгрузке.</numerusform>
            <numerusform>Выбранные аннотации содержат хотя бы одно отверстие. KWARELcloud пока не поддерживает отверстия, они будут удалены при выгрузке.</numerusform>
            <numerusform>Выбранные аннотации содержат хотя бы одно отверстие. KWARELcloud пока не поддерживает отверстия, они будут удалены при выгрузке.</numerusform>
        </translation>
    </message>
    <message>
        <source>At least one annotation was excluded because polygons with more than 1000 vertices are not yet supported by KWARELcloud.</source>
        <translation>Как минимум одна аннотация исключена: KWARELcloud пока не поддерживает полигоны более чем с 1000 вершинами.</translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one MultiShape. MultiShape annotations are not yet supported by KWARELcloud and will be split into single shapes during upload.</source>
        <translation>
            <numerusform>Выбранная аннотация содержит хотя бы один MultiShape. KWARELcloud пока не поддерживает аннотации MultiShape, при выгрузке они будут разделены на отдельные фигуры.</numerusform>
            <numerusform>Выбранные аннотации содержат хотя бы один MultiShape. KWARELcloud пока не поддерживает аннотации MultiShape, при выгрузке они будут разделены на отдельные фигуры.</numerusform>
            <numerusform>Выбранные аннотации содержат хотя бы один MultiShape. KWARELcloud пока не поддерживает аннотации MultiShape, при выгрузке они будут разделены на отдельные фигуры.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one MultiShape with attachments. Attachments will only be applied to one of the resulting single shapes.</source>
        <translation>
            <numerusform>Выбранная аннотация содержит хотя бы один MultiShape с вложениями. Вложения будут привязаны только к одной из получившихся фигур.</numerusform>
            <numerusform>Выбранные аннотации содержат хотя бы один MultiShape с вложениями. Вложения будут привязаны только к одной из получившихся фигур.</numerusform>
            <numerusform>Выбранные аннотации содержат хотя бы один MultiShape с вложениями. Вложения будут привязаны только к одной из получившихся фигур.</numerusform>
        </translation>
    </message>
    <message>
        <source>KWARELcloud does not support multiple image attachments per annotation. Only the first image will be uploaded for one or more annotations.</source>
        <translation>KWARELcloud не поддерживает несколько вложенных изображений в одной аннотации. Для одной или нескольких аннотаций будет выгружено только первое изображение.</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::SnapshotController</name>
    <message>
        <source>about %1</source>
        <translation>около %1</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::VadudOravurovOtherCropController</name>
    <message>
        <source>Sorry, currently the only supported crop types are:</source>
        <translation>К сожалению, сейчас поддерживаются только следующие культуры:</translation>
    </message>
</context>
<context>
    <name>tops::entities::EAVisionGenerator</name>
    <message>
        <source>This export needs exactly one field boundary.</source>
        <translation>Для этого экспорта нужна ровно одна граница поля.</translation>
    </message>
</context>
<context>
    <name>tops::entities::IsoxmlGenerator</name>
    <message>
        <source>The prescription rate %1 cannot be written to ISO-XML.</source>
        <translation>Норму %1 нельзя записать в ISO-XML.</translation>
    </message>
    <message>
        <source>The operation has no field boundary to export.</source>
        <translation>У обработки нет границы поля для экспорта.</translation>
    </message>
    <message>
        <source>The grid cannot be made with a cell size of %1 m.</source>
        <translation>Нельзя построить сетку с размером ячейки %1 м.</translation>
    </message>
    <message>
        <source>The grid of %1 m cells is too large for ISO-XML.</source>
        <translation>Сетка с ячейками %1 м слишком велика для ISO-XML.</translation>
    </message>
</context>
<context>
    <name>tops::entities::TOpsExportBase</name>
    <message>
        <source>This export needs a field boundary.</source>
        <translation>Для этого экспорта нужна граница поля.</translation>
    </message>
</context>
<context>
    <name>tops::services::CreateOperationBackend</name>
    <message>
        <source>Creating operation…</source>
        <translation>Создание обработки…</translation>
    </message>
    <message>
        <source>Creating operation layer…</source>
        <translation>Создание слоя обработки…</translation>
    </message>
</context>
<context>
    <name>tops::services::TOpsExportService</name>
    <message>
        <source>The export could not create its temporary folder.</source>
        <translation>Экспорт не смог создать временную папку.</translation>
    </message>
    <message>
        <source>This export type is not available.</source>
        <translation>Этот тип экспорта недоступен.</translation>
    </message>
</context>
<context>
    <name>tops::helpers</name>
    <message>
        <source>Gallons</source>
        <translation>Галлоны</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>Литры</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Фунты</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Килограммы</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Семена</translation>
    </message>
    <message>
        <source>gal</source>
        <translation>гал</translation>
    </message>
    <message>
        <source>L</source>
        <translation>л</translation>
    </message>
    <message>
        <source>lb</source>
        <translation>фунт</translation>
    </message>
    <message>
        <source>kg</source>
        <translation>кг</translation>
    </message>
    <message>
        <source>seeds</source>
        <translation>семян</translation>
    </message>
</context>
<context>
    <name>vadud_oravurov::services::VadudOravurovService</name>
    <message>
        <source>Getting supported crops…</source>
        <translation>Получение поддерживаемых культур…</translation>
    </message>
    <message>
        <source>Generating report…</source>
        <translation>Создание отчёта…</translation>
    </message>
</context>
</TS>
