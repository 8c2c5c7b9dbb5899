<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="uk_UA">
<context>
    <name>AbstractAnnotationsPdfPages</name>
    <message>
        <source>Height</source>
        <translation>Висота</translation>
    </message>
    <message>
        <source>Mean height (visible)</source>
        <translation>Середня висота (видима)</translation>
    </message>
    <message>
        <source>Index value</source>
        <translation>Значення індексу</translation>
    </message>
    <message>
        <source>Mean index (visible)</source>
        <translation>Середній індекс (видимий)</translation>
    </message>
</context>
<context>
    <name>AbstractPdfReportGenerator</name>
    <message>
        <source>Generated in %1 %2 on %3, %4</source>
        <translation>Створено в %1 %2 %3, %4</translation>
    </message>
</context>
<context>
    <name>AcknowledgementsPage</name>
    <message>
        <source>Acknowledgements</source>
        <translation>Подяки</translation>
    </message>
    <message>
        <source>Third party licenses</source>
        <translation>Ліцензії сторонніх розробників</translation>
    </message>
    <message>
        <source>%1 is based on proprietary technology developed by %2. However it also relies on open-source and free software that are acknowledged below:</source>
        <translation>%1 базується на власній технології, розробленій %2. Проте в ньому також використовується вільне програмне забезпечення та ПЗ з відкритим кодом, перелічене нижче:</translation>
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
        <translation>Лінія</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>Ділянки</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Площа</translation>
    </message>
</context>
<context>
    <name>AnnotationsPdfPages</name>
    <message>
        <source>Annotations</source>
        <translation>Анотації</translation>
    </message>
    <message>
        <source>All area annotations</source>
        <translation>Усі площинні анотації</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message>
        <source>Position, length, area or count</source>
        <translation>Положення, довжина, площа або кількість</translation>
    </message>
    <message>
        <source>Attachm.</source>
        <translation>Влад.</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>Колір</translation>
    </message>
    <message>
        <source>Area annotations</source>
        <translation>Площинні анотації</translation>
    </message>
    <message numerus="yes">
        <source>with %n annotation(s)</source>
        <translation>
            <numerusform>з %n анотацією</numerusform>
            <numerusform>з %n анотаціями</numerusform>
            <numerusform>з %n анотаціями</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AnnotationsSelection</name>
    <message>
        <source>Choose the annotations that will pre-fill your grid with a single prescription rate</source>
        <translation>Виберіть анотації, які попередньо заповнять сітку однією нормою внесення</translation>
    </message>
    <message>
        <source>Origin for annotations</source>
        <translation>Джерело анотацій</translation>
    </message>
    <message>
        <source>Select annotations</source>
        <translation>Вибрати анотації</translation>
    </message>
    <message>
        <source>No annotations on this layer</source>
        <translation>На цьому шарі немає анотацій</translation>
    </message>
</context>
<context>
    <name>ApplicationSettingsService</name>
    <message>
        <source>Migrating…</source>
        <translation>Перенесення даних…</translation>
    </message>
</context>
<context>
    <name>AttachmentModel</name>
    <message>
        <source>Attachment %1</source>
        <translation>Вкладення %1</translation>
    </message>
</context>
<context>
    <name>AttachmentsViewer</name>
    <message>
        <source>This photo cannot be shown.</source>
        <translation>Не вдається показати цю фотографію.</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>%1 з %2</translation>
    </message>
</context>
<context>
    <name>BaseLayerHandler</name>
    <message>
        <source>Changing Base Layer…</source>
        <translation>Зміна базового шару…</translation>
    </message>
</context>
<context>
    <name>BaseLayerListModel</name>
    <message>
        <source>No base layer</source>
        <translation>Немає базового шару</translation>
    </message>
    <message>
        <source>Current base layer</source>
        <translation>Поточний базовий шар</translation>
    </message>
</context>
<context>
    <name>BaseLayerSelection</name>
    <message>
        <source>Base layer</source>
        <translation>Базовий шар</translation>
    </message>
    <message>
        <source>Base layer not in project. Changing the base layer back will not be possible.</source>
        <translation>Базового шару немає в проєкті. Повернути цей базовий шар буде неможливо.</translation>
    </message>
</context>
<context>
    <name>BasemapPage</name>
    <message>
        <source>Basemap</source>
        <translation>Підкладка</translation>
    </message>
    <message>
        <source>Standard basemap</source>
        <translation>Стандартна підкладка</translation>
    </message>
    <message>
        <source>Your custom basemap</source>
        <translation>Ваша власна підкладка</translation>
    </message>
    <message>
        <source>e.g.</source>
        <translation>напр.</translation>
    </message>
    <message>
        <source>Please ensure that you have purchased or otherwise acquired the necessary rights to use the selected custom basemap layer content.</source>
        <translation>Переконайтеся, що ви придбали або іншим чином отримали права на використання вибраної власної підкладки.</translation>
    </message>
    <message>
        <source>No standard basemap is configured for this installation (SatelliteTileUrl or StreetTileUrl under [Deployment] in the settings file): the map shows your custom basemap, or none.</source>
        <translation>Для цієї інсталяції не налаштовано стандартну підкладку (SatelliteTileUrl або StreetTileUrl у розділі [Deployment] файлу налаштувань): на карті видно вашу власну підкладку або жодної.</translation>
    </message>
</context>
<context>
    <name>BottomPanelLeftTools</name>
    <message>
        <source>Select existing boundary</source>
        <translation>Вибрати наявну межу</translation>
    </message>
    <message>
        <source>No boundaries available</source>
        <translation>Немає доступних меж</translation>
    </message>
    <message>
        <source>Import shape</source>
        <translation>Імпортувати контур</translation>
    </message>
    <message>
        <source>Select satellite imagery</source>
        <translation>Вибрати супутникові знімки</translation>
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
        <translation>Використати для обрізання</translation>
    </message>
</context>
<context>
    <name>BoundariesSelection</name>
    <message>
        <source>Select at least one boundary to define the area where cells will be created</source>
        <translation>Виберіть принаймні одну межу, щоб задати область, у якій буде створено комірки</translation>
    </message>
    <message>
        <source>Field boundaries</source>
        <translation>Межі полів</translation>
    </message>
    <message>
        <source>None. Draw or import a field boundary first: the cells are created inside it.</source>
        <translation>Немає. Спочатку намалюйте або імпортуйте межу поля: комірки створюються всередині неї.</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Перешкоди</translation>
    </message>
    <message>
        <source>The selected boundaries are not overlapping the layer.</source>
        <translation>Вибрані межі не перетинаються з шаром.</translation>
    </message>
</context>
<context>
    <name>BoundariesSettings</name>
    <message>
        <source>Trim</source>
        <translation>Обрізати</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублювати</translation>
    </message>
    <message>
        <source>Convert to obstacle (makes copy)</source>
        <translation>Перетворити на перешкоду (створює копію)</translation>
    </message>
    <message>
        <source>Convert to boundary (makes copy)</source>
        <translation>Перетворити на межу (створює копію)</translation>
    </message>
    <message>
        <source>Convert to annotation (makes copy)</source>
        <translation>Перетворити на анотацію (створює копію)</translation>
    </message>
    <message>
        <source>Duplicate all</source>
        <translation>Дублювати всі</translation>
    </message>
    <message>
        <source>Convert all to obstacles (makes copies)</source>
        <translation>Перетворити всі на перешкоди (створює копії)</translation>
    </message>
    <message>
        <source>Convert all to annotations (makes copies)</source>
        <translation>Перетворити всі на анотації (створює копії)</translation>
    </message>
    <message>
        <source>Convert all to boundaries (makes copies)</source>
        <translation>Перетворити всі на межі (створює копії)</translation>
    </message>
</context>
<context>
    <name>BuyMoreButton</name>
    <message>
        <source>Buy more</source>
        <translation>Купити ще</translation>
    </message>
</context>
<context>
    <name>CameraParametersPage</name>
    <message>
        <source>Camera parameters file</source>
        <translation>Файл параметрів камери</translation>
    </message>
    <message>
        <source>Specify a file containing camera parameters to be used during processing.

Please refer to the Knowledge Base for the format of the file.</source>
        <translation>Укажіть файл із параметрами камери, які буде використано під час обробки.

Формат файлу описано в базі знань.</translation>
    </message>
    <message>
        <source>Currently linked file</source>
        <translation>Пов&apos;язаний файл</translation>
    </message>
    <message>
        <source>No file specified.</source>
        <translation>Файл не вказано.</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Select file</source>
        <translation>Вибрати файл</translation>
    </message>
    <message>
        <source>XML files</source>
        <translation>Файли XML</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>Усі файли</translation>
    </message>
</context>
<context>
    <name>CaptureEventCircleRenderBackend</name>
    <message>
        <source>Invalid altitude</source>
        <translation>Неприпустима висота польоту</translation>
    </message>
    <message>
        <source>Invalid location</source>
        <translation>Неприпустиме розташування</translation>
    </message>
</context>
<context>
    <name>CheckList</name>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>Compare</source>
        <translation>Порівняти</translation>
    </message>
    <message>
        <source>Left map: %1</source>
        <translation>Ліва карта: %1</translation>
    </message>
    <message>
        <source>Right map: %1</source>
        <translation>Права карта: %1</translation>
    </message>
</context>
<context>
    <name>CopyToLayersDialog</name>
    <message>
        <source>Copy to layers</source>
        <translation>Копіювати в шари</translation>
    </message>
    <message>
        <source>Select the layers to copy to</source>
        <translation>Виберіть шари, у які потрібно копіювати</translation>
    </message>
    <message>
        <source>There is no other image layer to copy to.</source>
        <translation>Немає іншого шару зображення для копіювання.</translation>
    </message>
</context>
<context>
    <name>CreateOperationLayer</name>
    <message>
        <source>Open a project with an image layer to create an operation layer.</source>
        <translation>Відкрийте проєкт із шаром зображення, щоб створити шар обробки.</translation>
    </message>
    <message>
        <source>Create operation layer</source>
        <translation>Створити шар обробки</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Help</source>
        <translation>Довідка</translation>
    </message>
    <message>
        <source>Help and Resources</source>
        <translation>Довідка та ресурси</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>Change organization</source>
        <translation>Змінити організацію</translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation>Без групи</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>Проєкти</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>Ресурси</translation>
    </message>
    <message>
        <source>Storage folder</source>
        <translation>Тека зберігання</translation>
    </message>
</context>
<context>
    <name>DashboardSection</name>
    <message>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
</context>
<context>
    <name>DataPurchaseDialog</name>
    <message>
        <source>Purchase satellite data</source>
        <translation>Купити супутникові дані</translation>
    </message>
    <message numerus="yes">
        <source>%n multispectral layer(s)</source>
        <translation>
            <numerusform>%n мультиспектральний шар</numerusform>
            <numerusform>%n мультиспектральні шари</numerusform>
            <numerusform>%n мультиспектральних шарів</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n NDVI layer(s)</source>
        <translation>
            <numerusform>%n шар NDVI</numerusform>
            <numerusform>%n шари NDVI</numerusform>
            <numerusform>%n шарів NDVI</numerusform>
        </translation>
    </message>
    <message>
        <source>Boundary area: %1 (buffered to %2)</source>
        <translation>Площа межі: %1 (з буфером до %2)</translation>
    </message>
    <message>
        <source>Boundary area: %1</source>
        <translation>Площа межі: %1</translation>
    </message>
    <message>
        <source>Total charged area: %1</source>
        <translation>Загальна оплачувана площа: %1</translation>
    </message>
    <message>
        <source>Your balance</source>
        <translation>Ваш баланс</translation>
    </message>
    <message>
        <source>New balance</source>
        <translation>Новий баланс</translation>
    </message>
    <message>
        <source>Not enough credits. Buy more to create layers.</source>
        <translation>Недостатньо кредитів. Купіть ще, щоб створити шари.</translation>
    </message>
    <message numerus="yes">
        <source>We will notify you by mail once your layer(s) is/are ready for download into Tillora.</source>
        <translation>
            <numerusform>Ми повідомимо вас поштою, коли шар буде готовий до завантаження в Tillora.</numerusform>
            <numerusform>Ми повідомимо вас поштою, коли шари будуть готові до завантаження в Tillora.</numerusform>
            <numerusform>Ми повідомимо вас поштою, коли шари будуть готові до завантаження в Tillora.</numerusform>
        </translation>
    </message>
    <message>
        <source>Purchase and create layers</source>
        <translation>Купити й створити шари</translation>
    </message>
</context>
<context>
    <name>DisclaimerDialog</name>
    <message>
        <source>Check the prescription before you apply it</source>
        <translation>Перевірте карту-завдання перед застосуванням</translation>
    </message>
    <message>
        <source>The exported file is made from the imagery and the rates you chose. It is a suggestion, not a guarantee: check the zones, the rates and the field boundary, and the settings of the machine or drone that applies it. You are responsible for how the prescription is applied.</source>
        <translation>Експортований файл створюється зі знімків і вибраних вами норм внесення. Це рекомендація, а не гарантія: перевірте зони, норми й межу поля, а також налаштування машини чи дрона, що її виконує. Ви відповідаєте за те, як застосовується карта-завдання.</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>Докладніше</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>Зрозуміло</translation>
    </message>
</context>
<context>
    <name>DuzuzUvoConsentDialog</name>
    <message>
        <source>Learn from my data</source>
        <translation>Навчатися на моїх даних</translation>
    </message>
    <message>
        <source>This option will send data from the areas around marked examples to a private %1 server so that we can improve this and other tools for you and other users. We will send the following information:</source>
        <translation>Ця функція надішле дані ділянок навколо позначених прикладів на закритий сервер %1, щоб ми могли покращувати цей та інші інструменти для вас та інших користувачів. Ми надішлемо такі відомості:</translation>
    </message>
    <message>
        <source>Geolocated image data</source>
        <translation>Геоприв&apos;язані дані зображення</translation>
    </message>
    <message>
        <source>Geolocation and size of marked examples</source>
        <translation>Геоприв&apos;язка та розмір позначених прикладів</translation>
    </message>
    <message>
        <source>Marked as count or ignore</source>
        <translation>Позначка «рахувати» або «ігнорувати»</translation>
    </message>
    <message>
        <source>Name of the layer</source>
        <translation>Назва шару</translation>
    </message>
    <message>
        <source>Size of the layer (area)</source>
        <translation>Розмір шару (площа)</translation>
    </message>
    <message>
        <source>Acquisition time of the layer (original image capture time)</source>
        <translation>Час знімання шару (початковий час знімання зображення)</translation>
    </message>
    <message>
        <source>Crop type, crop, growth stage, and text entered for &quot;notes&quot;</source>
        <translation>Тип культури, культура, фаза розвитку та текст у полі «нотатки»</translation>
    </message>
    <message>
        <source>Name of the created result</source>
        <translation>Назва створеного результату</translation>
    </message>
    <message>
        <source>Name of the project</source>
        <translation>Назва проєкту</translation>
    </message>
    <message>
        <source>%1 user account number</source>
        <translation>Номер облікового запису %1</translation>
    </message>
</context>
<context>
    <name>EditableGeometryButtons</name>
    <message>
        <source>Accept</source>
        <extracomment>Tooltip text for a button that will accept the changes to an annotation (verb)</extracomment>
        <translation>Прийняти</translation>
    </message>
</context>
<context>
    <name>EditableGeometryEditingTools</name>
    <message>
        <source>Add hole</source>
        <extracomment>Tooltip for a button that allows adding a hole to a sub-polygon of an area annotation</extracomment>
        <translation>Додати отвір</translation>
    </message>
    <message>
        <source>Add sub-polygon</source>
        <extracomment>Tooltip for a button that allows adding a sub-polygon to an area annotation</extracomment>
        <translation>Додати підполігон</translation>
    </message>
    <message>
        <source>Show measurements</source>
        <extracomment>Tooltip for a button that allows showing measurements of an geometry item</extracomment>
        <translation>Показати розміри</translation>
    </message>
    <message>
        <source>Delete selected item</source>
        <extracomment>Tooltip for a button that allows the deletion of a sub-polygon of an area annotation</extracomment>
        <translation>Видалити вибраний елемент</translation>
    </message>
</context>
<context>
    <name>EmptyPage</name>
    <message>
        <source>This tool is not available in this build.</source>
        <translation>Цей інструмент недоступний у цій збірці.</translation>
    </message>
</context>
<context>
    <name>ExclusionStep</name>
    <message>
        <source>Limit which cells will be used in the zonation. This can be used to target only weed nest from a certain size upwards for spot spraying applications.</source>
        <translation>Обмежте, які комірки використовуватимуться під час зонування. Так під час точкового обприскування можна обробляти лише осередки бур&apos;янів, починаючи з певного розміру.</translation>
    </message>
    <message>
        <source>Minimum visible pixels per cell</source>
        <translation>Мінімум видимих пікселів на комірку</translation>
    </message>
    <message>
        <source>No exclusion</source>
        <translation>Без виключення</translation>
    </message>
    <message>
        <source>Full exclusion</source>
        <translation>Повне виключення</translation>
    </message>
</context>
<context>
    <name>ExportAnnotationsOptions</name>
    <message>
        <source>Export annotations</source>
        <translation>Експорт анотацій</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Шар</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Анотації</translation>
    </message>
    <message>
        <source>This layer has no annotations.</source>
        <translation>На цьому шарі немає анотацій.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
</context>
<context>
    <name>ExportBoundariesOptions</name>
    <message>
        <source>Export boundaries</source>
        <translation>Експорт меж</translation>
    </message>
    <message>
        <source>No boundaries yet.</source>
        <translation>Меж поки немає.</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Перешкоди</translation>
    </message>
    <message>
        <source>No obstacles yet.</source>
        <translation>Перешкод поки немає.</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>Атрибути</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>Звичайний</translation>
    </message>
    <message>
        <source>MyJohnDeere compatible</source>
        <translation>Сумісно з MyJohnDeere</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
</context>
<context>
    <name>ExportCheckList</name>
    <message>
        <source>Select all</source>
        <translation>Вибрати все</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Зняти вибір</translation>
    </message>
</context>
<context>
    <name>ExportCsvOptions</name>
    <message>
        <source>Export statistics</source>
        <translation>Експорт статистики</translation>
    </message>
    <message>
        <source>Select layers</source>
        <translation>Вибрати шари</translation>
    </message>
    <message>
        <source>Statistics can be exported for surface models and index layers; this project has none.</source>
        <translation>Статистику можна експортувати для моделей поверхні та шарів індексів; у цьому проєкті їх немає.</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>Десятковий роздільник</translation>
    </message>
    <message>
        <source>Point (1.5)</source>
        <translation>Крапка (1.5)</translation>
    </message>
    <message>
        <source>Comma (1,5)</source>
        <translation>Кома (1,5)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
</context>
<context>
    <name>ExportFileDialog</name>
    <message>
        <source>Export as</source>
        <translation>Експортувати як</translation>
    </message>
</context>
<context>
    <name>ExportFolderDialog</name>
    <message>
        <source>Select a destination folder</source>
        <translation>Виберіть теку призначення</translation>
    </message>
</context>
<context>
    <name>ExportFormatChoice</name>
    <message>
        <source>File format</source>
        <translation>Формат файлу</translation>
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
        <translation>Файли KML</translation>
    </message>
    <message>
        <source>Shapefiles</source>
        <translation>Файли Shapefile</translation>
    </message>
    <message>
        <source>GeoJSON files</source>
        <translation>Файли GeoJSON</translation>
    </message>
    <message>
        <source>Export as</source>
        <translation>Експортувати як</translation>
    </message>
</context>
<context>
    <name>ExportLayersOptions</name>
    <message>
        <source>Export layers</source>
        <translation>Експорт шарів</translation>
    </message>
    <message>
        <source>Select layers to export</source>
        <translation>Виберіть шари для експорту</translation>
    </message>
    <message>
        <source>This project has no image layers.</source>
        <translation>У цьому проєкті немає шарів зображень.</translation>
    </message>
</context>
<context>
    <name>ExportLayersSettingsDialog</name>
    <message>
        <source>Export settings</source>
        <translation>Параметри експорту</translation>
    </message>
    <message>
        <source>Export type</source>
        <translation>Тип експорту</translation>
    </message>
    <message>
        <source>(displayed RGB data with JPEG-compression)</source>
        <translation>(відображувані дані RGB зі стисненням JPEG)</translation>
    </message>
    <message>
        <source>(all color bands, lossless compression)</source>
        <translation>(усі кольорові канали, стиснення без втрат)</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>Обидва</translation>
    </message>
    <message>
        <source>Overviews (image pyramids)</source>
        <translation>Огляди (піраміди зображення)</translation>
    </message>
    <message>
        <source>Overviews provide a more responsive viewing experience in applications that support them, but require extra disk space.</source>
        <translation>Огляди пришвидшують перегляд у застосунках, які їх підтримують, але потребують додаткового місця на диску.</translation>
    </message>
    <message>
        <source>No overviews</source>
        <translation>Без оглядів</translation>
    </message>
    <message>
        <source>Embedded overviews</source>
        <translation>Вбудовані огляди</translation>
    </message>
    <message>
        <source>Image scale</source>
        <translation>Масштаб зображення</translation>
    </message>
    <message>
        <source>Total export size (approx.):</source>
        <translation>Загальний розмір експорту (прибл.):</translation>
    </message>
    <message>
        <source>Calculating…</source>
        <translation>Обчислення…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
</context>
<context>
    <name>ExportMenu</name>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Шари</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Анотації</translation>
    </message>
    <message>
        <source>Targeted operations</source>
        <translation>Адресні обробки</translation>
    </message>
    <message>
        <source>Statistics (CSV)</source>
        <translation>Статистика (CSV)</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Знімок екрана</translation>
    </message>
    <message>
        <source>PDF report</source>
        <translation>Звіт PDF</translation>
    </message>
    <message>
        <source>Water management</source>
        <translation>Керування водою</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>Поділитися</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>Проєкт</translation>
    </message>
    <message>
        <source>Log files</source>
        <translation>Файли журналу</translation>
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
        <translation>Місія по межі XAG</translation>
    </message>
    <message>
        <source>XAG VRA mission</source>
        <translation>Місія VRA XAG</translation>
    </message>
    <message>
        <source>DJI Agras (T-series)</source>
        <translation>DJI Agras (серія T)</translation>
    </message>
    <message>
        <source>DJI Agras boundary mission</source>
        <translation>Місія по межі DJI Agras</translation>
    </message>
    <message>
        <source>DJI Agras VRA mission</source>
        <translation>Місія VRA DJI Agras</translation>
    </message>
    <message>
        <source>TopXGun</source>
        <translation>TopXGun</translation>
    </message>
    <message>
        <source>TopXGun boundary mission</source>
        <translation>Місія по межі TopXGun</translation>
    </message>
    <message>
        <source>TopXGun VRA mission</source>
        <translation>Місія VRA TopXGun</translation>
    </message>
    <message>
        <source>Talos drones</source>
        <translation>Дрони Talos</translation>
    </message>
    <message>
        <source>Talos boundary mission</source>
        <translation>Місія по межі Talos</translation>
    </message>
    <message>
        <source>Talos VRA mission</source>
        <translation>Місія VRA Talos</translation>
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
        <translation>Місія по межі AgroSol GCS</translation>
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
        <translation>Місія по межі EAVision</translation>
    </message>
    <message>
        <source>EAVision VRA mission</source>
        <translation>Місія VRA EAVision</translation>
    </message>
    <message>
        <source>ABZ Innovation (L &amp; S series)</source>
        <translation>ABZ Innovation (серії L і S)</translation>
    </message>
    <message>
        <source>John Deere</source>
        <translation>John Deere</translation>
    </message>
    <message>
        <source>Generic tractor/sprayer</source>
        <translation>Універсальний трактор/обприскувач</translation>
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
        <translation>Експорт обробок</translation>
    </message>
    <message>
        <source>Operation layer</source>
        <translation>Шар обробки</translation>
    </message>
    <message>
        <source>This project has no operation layers: create one in the operations tool first.</source>
        <translation>У цьому проєкті немає шарів обробки: спочатку створіть шар інструментом обробок.</translation>
    </message>
    <message>
        <source>Export for</source>
        <translation>Експорт для</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>Формат файлу</translation>
    </message>
    <message>
        <source>Shapefile export can not be used with this distribution of rates</source>
        <translation>Експорт у Shapefile не можна використати з таким розподілом норм</translation>
    </message>
    <message>
        <source>There are no rates assigned to any cell</source>
        <translation>Жодній комірці не призначено норму</translation>
    </message>
    <message>
        <source>This export format cannot export this many cells with a rate assigned. Please create an operation with a larger cell size.</source>
        <translation>Цей формат експорту не може експортувати стільки комірок із призначеною нормою. Створіть обробку з більшим розміром комірки.</translation>
    </message>
    <message>
        <source>This export format supports a maximum of 3 rates.</source>
        <translation>Цей формат експорту підтримує не більше 3 норм.</translation>
    </message>
    <message>
        <source>This export format supports only the following rate units: %1 and %2.</source>
        <translation>Цей формат експорту підтримує лише такі одиниці норми: %1 і %2.</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>об&apos;єм</translation>
    </message>
    <message>
        <source>weight</source>
        <translation>маса</translation>
    </message>
    <message>
        <source>This export format only supports areas up to %1. The current area is %2.</source>
        <translation>Цей формат експорту підтримує площі лише до %1. Поточна площа: %2.</translation>
    </message>
    <message>
        <source>Invalid characters in operation name, %1 not permitted. Please rename and try again.</source>
        <translation>Неприпустимі символи в назві обробки, %1 не дозволено. Перейменуйте й повторіть спробу.</translation>
    </message>
    <message>
        <source>This export format supports only one rate.</source>
        <translation>Цей формат експорту підтримує лише одну норму.</translation>
    </message>
    <message>
        <source>%1 missions do not support multiple boundaries or MultiPolygon boundaries.</source>
        <translation>Місії %1 не підтримують кілька меж і межі MultiPolygon.</translation>
    </message>
    <message>
        <source>This export format cannot export cells smaller than %1. Please create an operation with a larger cell size.</source>
        <translation>Цей формат експорту не може експортувати комірки менші за %1. Створіть обробку з більшим розміром комірки.</translation>
    </message>
    <message>
        <source>This export format cannot export cells larger than %1. Please create an operation with a smaller cell size.</source>
        <translation>Цей формат експорту не може експортувати комірки більші за %1. Створіть обробку з меншим розміром комірки.</translation>
    </message>
    <message>
        <source>Add a zero-rate zone</source>
        <translation>Додати зону з нульовою нормою</translation>
    </message>
    <message>
        <source>Holes as obstacles</source>
        <translation>Отвори як перешкоди</translation>
    </message>
    <message>
        <source>Holes as no-spray areas</source>
        <translation>Отвори як зони без обприскування</translation>
    </message>
    <message>
        <source>Cell size (m)</source>
        <translation>Розмір комірки (м)</translation>
    </message>
    <message>
        <source>Flight height</source>
        <translation>Висота польоту</translation>
    </message>
    <message>
        <source>m</source>
        <translation>м</translation>
    </message>
    <message>
        <source>Spray width</source>
        <translation>Ширина обприскування</translation>
    </message>
    <message>
        <source>The mission flies at this height and sprays lanes of this width.</source>
        <translation>Місія летить на цій висоті й обприскує смуги такої ширини.</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
</context>
<context>
    <name>ExportPathDialog</name>
    <message>
        <source>New folder</source>
        <translation>Нова тека</translation>
    </message>
    <message>
        <source>New folder name</source>
        <translation>Назва нової теки</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>Назва файлу</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>Тип файлів</translation>
    </message>
    <message>
        <source>1 file chosen</source>
        <translation>Вибрано 1 файл</translation>
    </message>
    <message>
        <source>%1 files chosen</source>
        <translation>Вибрано файлів: %1</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>Відкрити</translation>
    </message>
</context>
<context>
    <name>ExportPdfOptions</name>
    <message>
        <source>Export PDF report</source>
        <translation>Експорт звіту PDF</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>Заголовок</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Select layers</source>
        <translation>Вибрати шари</translation>
    </message>
    <message>
        <source>This project has no layers to put in a report.</source>
        <translation>У цьому проєкті немає шарів для звіту.</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Анотації</translation>
    </message>
    <message>
        <source>Include field report</source>
        <translation>Додати звіт по полю</translation>
    </message>
    <message>
        <source>Include basemap</source>
        <translation>Додати підкладку</translation>
    </message>
    <message>
        <source>Use my own contact details</source>
        <translation>Використати мої контактні дані</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>Розмір паперу</translation>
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
        <translation>Експорт</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>Файли PDF</translation>
    </message>
</context>
<context>
    <name>ExportSnapshotOptions</name>
    <message>
        <source>Export snapshot</source>
        <translation>Експорт знімка екрана</translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation>Зображення PNG</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>Зображення JPEG</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>Знімок екрана</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Шар</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>Поточний вигляд</translation>
    </message>
    <message>
        <source>Full map</source>
        <translation>Уся карта</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>Якість</translation>
    </message>
    <message>
        <source>GSD:</source>
        <translation>GSD:</translation>
    </message>
    <message>
        <source>Dimensions:</source>
        <translation>Розміри:</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>Розмір файлу:</translation>
    </message>
    <message>
        <source>Label size</source>
        <translation>Розмір підписів</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>Формат</translation>
    </message>
    <message>
        <source>Include basemap</source>
        <translation>Додати підкладку</translation>
    </message>
    <message>
        <source>Include boundaries</source>
        <translation>Додати межі</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
</context>
<context>
    <name>ExportTrimbleOptions</name>
    <message>
        <source>Export Trimble multi-plane</source>
        <translation>Експорт Trimble multi-plane</translation>
    </message>
    <message>
        <source>Select surface model</source>
        <translation>Вибрати модель поверхні</translation>
    </message>
    <message>
        <source>This project has no surface model.</source>
        <translation>У цьому проєкті немає моделі поверхні.</translation>
    </message>
    <message>
        <source>Select field boundary</source>
        <translation>Вибрати межу поля</translation>
    </message>
    <message>
        <source>No field boundary lies on this surface model.</source>
        <translation>На цій моделі поверхні немає межі поля.</translation>
    </message>
    <message>
        <source>Select master benchmark point</source>
        <translation>Вибрати головний опорний пункт</translation>
    </message>
    <message>
        <source>No master benchmark points yet</source>
        <translation>Головних опорних пунктів поки немає</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
</context>
<context>
    <name>ExportXYZController</name>
    <message>
        <source>about %1</source>
        <translation>близько %1</translation>
    </message>
</context>
<context>
    <name>ExportXYZOptions</name>
    <message>
        <source>Export XYZ points</source>
        <translation>Експорт точок XYZ</translation>
    </message>
    <message>
        <source>Surface model</source>
        <translation>Модель поверхні</translation>
    </message>
    <message>
        <source>This project has no surface model.</source>
        <translation>У цьому проєкті немає моделі поверхні.</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>Координати</translation>
    </message>
    <message>
        <source>Projected (metres)</source>
        <translation>Проєкційні (метри)</translation>
    </message>
    <message>
        <source>Geographic (latitude, longitude)</source>
        <translation>Географічні (широта, довгота)</translation>
    </message>
    <message>
        <source>Grid resolution</source>
        <translation>Роздільність сітки</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>Точки:</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>Розмір файлу:</translation>
    </message>
    <message>
        <source>Coordinate system:</source>
        <translation>Система координат:</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
</context>
<context>
    <name>FieldInsightsButtons</name>
    <message>
        <source>Generate Vadud Oravurov</source>
        <translation>Створити Vadud Oravurov</translation>
    </message>
    <message>
        <source>You are offline</source>
        <translation>Немає з&apos;єднання з мережею</translation>
    </message>
    <message>
        <source>You are offline. Field insights are made by the cloud service: connect to the internet to generate them.</source>
        <translation>Немає з&apos;єднання з мережею. Аналітику полів створює хмарна служба: під&apos;єднайтеся до інтернету, щоб її отримати.</translation>
    </message>
    <message>
        <source>Show Vadud Oravurov</source>
        <translation>Показати Vadud Oravurov</translation>
    </message>
    <message>
        <source>Delete Vadud Oravurov</source>
        <translation>Видалити Vadud Oravurov</translation>
    </message>
    <message>
        <source>No cloud service is configured</source>
        <translation>Хмарний сервіс не налаштовано</translation>
    </message>
    <message>
        <source>Field insights are made by a cloud service, and none is configured for this installation (AccountHost under [Deployment] in the settings file).</source>
        <translation>Аналіз поля виконує хмарний сервіс, а для цієї інсталяції його не налаштовано (AccountHost у розділі [Deployment] файлу налаштувань).</translation>
    </message>
</context>
<context>
    <name>FilterRow</name>
    <message>
        <source>Filter by</source>
        <translation>Фільтр</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Вибрати</translation>
    </message>
</context>
<context>
    <name>GridSetup</name>
    <message>
        <source>Define the grid that will determine the granularity of the operation layer</source>
        <translation>Задайте сітку, що визначає деталізацію шару обробки</translation>
    </message>
    <message>
        <source>Show annotations</source>
        <translation>Показати анотації</translation>
    </message>
    <message>
        <source>Show boundaries</source>
        <translation>Показати межі</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Розмір комірки</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>Поворот</translation>
    </message>
    <message>
        <source>Horizontal offset</source>
        <translation>Зсув по горизонталі</translation>
    </message>
    <message>
        <source>Vertical offset</source>
        <translation>Зсув по вертикалі</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
</context>
<context>
    <name>GroupPickList</name>
    <message>
        <source>Farms</source>
        <translation>Господарства</translation>
    </message>
    <message>
        <source>Unnamed farm</source>
        <translation>Господарство без назви</translation>
    </message>
    <message>
        <source>New farm</source>
        <translation>Нове господарство</translation>
    </message>
    <message>
        <source>Edit farms</source>
        <translation>Змінити господарства</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Клієнти</translation>
    </message>
    <message>
        <source>Unnamed client</source>
        <translation>Клієнт без назви</translation>
    </message>
    <message>
        <source>New client</source>
        <translation>Новий клієнт</translation>
    </message>
    <message>
        <source>Edit clients</source>
        <translation>Змінити клієнтів</translation>
    </message>
    <message>
        <source>Organizations</source>
        <translation>Організації</translation>
    </message>
    <message>
        <source>Unnamed organization</source>
        <translation>Організація без назви</translation>
    </message>
    <message>
        <source>New organization</source>
        <translation>Нова організація</translation>
    </message>
    <message>
        <source>Edit organizations</source>
        <translation>Змінити організації</translation>
    </message>
    <message>
        <source>Crop types</source>
        <translation>Культури</translation>
    </message>
    <message>
        <source>Unnamed crop type</source>
        <translation>Культура без назви</translation>
    </message>
    <message>
        <source>New crop type</source>
        <translation>Нова культура</translation>
    </message>
    <message>
        <source>Edit crop types</source>
        <translation>Змінити культури</translation>
    </message>
    <message>
        <source>Crop varieties</source>
        <translation>Сорти</translation>
    </message>
    <message>
        <source>Unnamed crop variety</source>
        <translation>Сорт без назви</translation>
    </message>
    <message>
        <source>New crop variety</source>
        <translation>Новий сорт</translation>
    </message>
    <message>
        <source>Edit crop varieties</source>
        <translation>Змінити сорти</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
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
            <numerusform>Немає результатів за останній %n рік</numerusform>
            <numerusform>Немає результатів за останні %n роки</numerusform>
            <numerusform>Немає результатів за останні %n років</numerusform>
        </translation>
    </message>
    <message>
        <source>Order new image</source>
        <translation>Замовити новий знімок</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help and resources</source>
        <translation>Довідка та ресурси</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>Версія</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>Версія %1</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Докладніше</translation>
    </message>
    <message>
        <source>Video tutorials</source>
        <translation>Відеоуроки</translation>
    </message>
    <message>
        <source>Webinars</source>
        <translation>Вебінари</translation>
    </message>
    <message>
        <source>Frequently asked questions</source>
        <translation>Поширені запитання</translation>
    </message>
    <message>
        <source>Knowledge base</source>
        <translation>База знань</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Спільнота</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>Зв&apos;язатися з підтримкою</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>Навчання</translation>
    </message>
</context>
<context>
    <name>HistogramStep</name>
    <message>
        <source>Adjust the coloring and transparency of the index layer pixels. Only visible pixels will be used for the zonation. This can be used to mask out soil if needed.</source>
        <translation>Налаштуйте забарвлення та прозорість пікселів шару індексу. Для зонування використовуються лише видимі пікселі. Так за потреби можна приховати ґрунт.</translation>
    </message>
</context>
<context>
    <name>ImportGeoTiffBackend</name>
    <message>
        <source>Importing GeoTIFF…</source>
        <translation>Імпорт GeoTIFF…</translation>
    </message>
</context>
<context>
    <name>ImportImages</name>
    <message>
        <source>Import files</source>
        <translation>Імпорт файлів</translation>
    </message>
    <message>
        <source>Satellite data</source>
        <translation>Супутникові дані</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>Завантажити</translation>
    </message>
    <message>
        <source>Captured by drone</source>
        <translation>Знято дроном</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>Зображення</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>Тека</translation>
    </message>
    <message>
        <source>Other map</source>
        <translation>Інша карта</translation>
    </message>
    <message>
        <source>GeoTIFF</source>
        <translation>GeoTIFF</translation>
    </message>
    <message>
        <source>From basemap</source>
        <translation>З підкладки</translation>
    </message>
</context>
<context>
    <name>ImportImagesFileDialog</name>
    <message>
        <source>Select images</source>
        <translation>Вибрати зображення</translation>
    </message>
    <message>
        <source>Select a folder of images</source>
        <translation>Виберіть теку із зображеннями</translation>
    </message>
    <message>
        <source>Select a GeoTIFF file</source>
        <translation>Виберіть файл GeoTIFF</translation>
    </message>
</context>
<context>
    <name>IndexCalculator</name>
    <message>
        <source>Index calculator</source>
        <translation>Калькулятор індексів</translation>
    </message>
    <message>
        <source>A custom index is a formula over the bands of the source layer, for example (nir - red) / (nir + red). Click a band or a key to insert it at the cursor; C clears the formula. Preview the formula on the map, then save it as a new layer under its name: saved formulas are offered again under the name field.</source>
        <translation>Власний індекс — це формула за каналами вихідного шару, наприклад (nir - red) / (nir + red). Клацніть канал або клавішу, щоб вставити їх у позицію курсора; C очищає формулу. Перегляньте формулу на карті, потім збережіть її під власною назвою як новий шар: збережені формули знову пропонуються під полем назви.</translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation>Вихідний шар</translation>
    </message>
    <message>
        <source>No image layer</source>
        <translation>Немає шару зображення</translation>
    </message>
    <message>
        <source>Name / load index</source>
        <translation>Назва / завантажити індекс</translation>
    </message>
    <message>
        <source>Name or load a stored index</source>
        <translation>Задайте назву або завантажте збережений індекс</translation>
    </message>
    <message>
        <source>An index with this name is stored with another formula.</source>
        <translation>Індекс із такою назвою збережено з іншою формулою.</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Канали</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>Формула</translation>
    </message>
    <message>
        <source>for example (nir - red) / (nir + red)</source>
        <translation>наприклад (nir - red) / (nir + red)</translation>
    </message>
    <message>
        <source>%1 (at character %2)</source>
        <translation>%1 (у символі %2)</translation>
    </message>
    <message>
        <source>Clear the formula</source>
        <translation>Очистити формулу</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Перегляд</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
    <message>
        <source>Preview the formula and give it a name to save it as a new index layer.</source>
        <translation>Перегляньте формулу та дайте їй назву, щоб зберегти як новий шар індексу.</translation>
    </message>
</context>
<context>
    <name>IndexCalculatorBackend</name>
    <message>
        <source>The variable &quot;%1&quot; has the metric unit &quot;%2&quot; when evaluating the formula.</source>
        <translation>Під час обчислення формули змінна «%1» має метричну одиницю «%2».</translation>
    </message>
    <message>
        <source>Invalid formula</source>
        <translation>Неприпустима формула</translation>
    </message>
    <message>
        <source>Saving Custom Index…</source>
        <translation>Збереження власного індексу…</translation>
    </message>
    <message>
        <source>Invalid character</source>
        <translation>Неприпустимий символ</translation>
    </message>
    <message>
        <source>Missing brackets</source>
        <translation>Бракує дужок</translation>
    </message>
    <message>
        <source>Incorrect brackets</source>
        <translation>Неправильні дужки</translation>
    </message>
    <message>
        <source>Incorrect argument count</source>
        <translation>Неправильна кількість аргументів</translation>
    </message>
    <message>
        <source>Unexpected symbol</source>
        <translation>Неочікуваний символ</translation>
    </message>
    <message>
        <source>Variable not available</source>
        <translation>Змінна недоступна</translation>
    </message>
    <message>
        <source>Syntax error</source>
        <translation>Синтаксична помилка</translation>
    </message>
</context>
<context>
    <name>IndexGenerator</name>
    <message>
        <source>Index generator</source>
        <translation>Генератор індексів</translation>
    </message>
    <message>
        <source>A vegetation index combines the bands of an image into one value per pixel that follows plant vigour: NDVI and NDRE need a near-infrared band, VARI and TGI work on ordinary colour photos. Each index you tick becomes a new layer, coloured with a legend on the map.</source>
        <translation>Вегетаційний індекс об&apos;єднує канали зображення в одне значення на піксель, що відображає стан рослин: для NDVI і NDRE потрібен ближній інфрачервоний канал, VARI і TGI працюють зі звичайними кольоровими фото. Кожен позначений індекс стає новим шаром, забарвленим з легендою на карті.</translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation>Вихідний шар</translation>
    </message>
    <message>
        <source>No image layer</source>
        <translation>Немає шару зображення</translation>
    </message>
    <message>
        <source>Indices</source>
        <translation>Індекси</translation>
    </message>
    <message>
        <source>%1 (already a layer)</source>
        <translation>%1 (уже є шаром)</translation>
    </message>
    <message>
        <source>Generating it again adds a copy under a new name.</source>
        <translation>Повторне створення додасть копію під новою назвою.</translation>
    </message>
    <message>
        <source>Add or import an image layer to generate indices from it.</source>
        <translation>Додайте або імпортуйте шар зображення, щоб створити з нього індекси.</translation>
    </message>
    <message>
        <source>The bands of this layer give no built-in index.</source>
        <translation>Канали цього шару не дають жодного вбудованого індексу.</translation>
    </message>
    <message>
        <source>Generate %1 indices</source>
        <translation>Створити індекси: %1</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>Створити</translation>
    </message>
    <message>
        <source>Custom index…</source>
        <translation>Власний індекс…</translation>
    </message>
</context>
<context>
    <name>IndexGeneratorBackend</name>
    <message>
        <source>Generating indices…</source>
        <translation>Створення індексів…</translation>
    </message>
</context>
<context>
    <name>KwfCheckListWithTitle</name>
    <message>
        <source>Select all</source>
        <translation>Вибрати все</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>Зняти вибір</translation>
    </message>
</context>
<context>
    <name>KwfDialogShowAgainCheckBox</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Більше не показувати</translation>
    </message>
</context>
<context>
    <name>KwfMapMouseLocationIndicator</name>
    <message>
        <source>Save as marker</source>
        <translation>Зберегти як мітку</translation>
    </message>
</context>
<context>
    <name>KwfResetButton</name>
    <message>
        <source>Reset to default values</source>
        <translation>Відновити типові значення</translation>
    </message>
</context>
<context>
    <name>KwfTextContextMenuArea</name>
    <message>
        <source>Cut</source>
        <translation>Вирізати</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>Копіювати</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>Вставити</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>Виділити все</translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Country/Region</source>
        <translation>Країна/регіон</translation>
    </message>
</context>
<context>
    <name>LayerAnnotations</name>
    <message>
        <source>Import photos</source>
        <translation>Імпорт фотографій</translation>
    </message>
    <message>
        <source>Import file</source>
        <translation>Імпорт файлу</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>Копіювати всі</translation>
    </message>
    <message>
        <source>Duplicate all on this layer</source>
        <translation>Дублювати всі на цьому шарі</translation>
    </message>
    <message>
        <source>Copy all to different layer</source>
        <translation>Копіювати всі в інший шар</translation>
    </message>
    <message>
        <source>Convert all to boundaries (makes copies)</source>
        <translation>Перетворити всі на межі (створює копії)</translation>
    </message>
    <message>
        <source>Convert all to obstacles (makes copies)</source>
        <translation>Перетворити всі на перешкоди (створює копії)</translation>
    </message>
    <message>
        <source>No annotations yet. Add points, lines or areas with the Annotation tool over the map.</source>
        <translation>Анотацій поки немає. Додайте точки, лінії або площі інструментом анотацій на карті.</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Без назви</translation>
    </message>
    <message>
        <source>Duplicate on this layer</source>
        <translation>Дублювати на цьому шарі</translation>
    </message>
    <message>
        <source>Copy to different layer</source>
        <translation>Копіювати в інший шар</translation>
    </message>
    <message>
        <source>Convert to boundary (makes copy)</source>
        <translation>Перетворити на межу (створює копію)</translation>
    </message>
    <message>
        <source>Convert to obstacle (makes copy)</source>
        <translation>Перетворити на перешкоду (створює копію)</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>Колір</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>Заливка</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>Вкладення</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>Відсутнє</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Add photo</source>
        <translation>Додати фото</translation>
    </message>
    <message>
        <source>Edit shape</source>
        <translation>Змінити контур</translation>
    </message>
    <message>
        <source>Finish shape</source>
        <translation>Завершити контур</translation>
    </message>
    <message>
        <source>Copy as single parts</source>
        <translation>Копіювати окремими частинами</translation>
    </message>
    <message>
        <source>Undo shape changes</source>
        <translation>Скасувати зміни контуру</translation>
    </message>
    <message>
        <source>Drag the corners on the map to change the shape.</source>
        <translation>Перетягуйте вершини на карті, щоб змінити контур.</translation>
    </message>
</context>
<context>
    <name>LayerBoundarySelection</name>
    <message>
        <source>Choose the layer you want to use as a base layer for your operation</source>
        <translation>Виберіть шар, який буде базовим для вашої обробки</translation>
    </message>
    <message>
        <source>No index layer yet</source>
        <translation>Шару індексу поки немає</translation>
    </message>
    <message>
        <source>To pre-fill your operation with a zonation you need an index layer.</source>
        <translation>Щоб попередньо заповнити обробку зонуванням, потрібен шар індексу.</translation>
    </message>
    <message>
        <source>Base layer</source>
        <translation>Базовий шар</translation>
    </message>
</context>
<context>
    <name>LayerColorMapSettings</name>
    <message>
        <source>Colour map</source>
        <translation>Колірна шкала</translation>
    </message>
    <message>
        <source>Value range</source>
        <translation>Діапазон значень</translation>
    </message>
    <message>
        <source>Equalize histogram</source>
        <translation>Вирівнювання гістограми</translation>
    </message>
    <message>
        <source>Colour values outside the range</source>
        <translation>Забарвлювати значення поза діапазоном</translation>
    </message>
    <message>
        <source>Reset colours</source>
        <translation>Скинути кольори</translation>
    </message>
</context>
<context>
    <name>LayerDisplaySettings</name>
    <message>
        <source>Show on map</source>
        <translation>Показати на карті</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>Непрозорість</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Band composite</source>
        <translation>Комбінація каналів</translation>
    </message>
    <message>
        <source>Red shows %1, green %2, blue %3.</source>
        <translation>Червоний показує %1, зелений — %2, синій — %3.</translation>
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
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Роздільність</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Канали</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>Тип даних</translation>
    </message>
    <message>
        <source>Coordinate system</source>
        <translation>Система координат</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>Дата знімання</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Розмір файлу</translation>
    </message>
    <message>
        <source>File</source>
        <translation>Файл</translation>
    </message>
    <message>
        <source>Processing options</source>
        <translation>Параметри обробки</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Супутник</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>Обробка</translation>
    </message>
    <message>
        <source>Satellite imagery usage terms</source>
        <translation>Умови використання супутникових знімків</translation>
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
        <translation>Межі</translation>
    </message>
    <message>
        <source>Targeted operation</source>
        <translation>Адресна обробка</translation>
    </message>
    <message>
        <source>Satellite image</source>
        <translation>Супутниковий знімок</translation>
    </message>
    <message>
        <source>Layer from basemap</source>
        <translation>Шар із підкладки</translation>
    </message>
    <message>
        <source>Orthomosaic</source>
        <translation>Ортофотоплан</translation>
    </message>
    <message>
        <source>Vegetation index %1</source>
        <translation>Вегетаційний індекс %1</translation>
    </message>
    <message>
        <source>Vegetation index</source>
        <translation>Вегетаційний індекс</translation>
    </message>
    <message>
        <source>Surface model (heights)</source>
        <translation>Модель поверхні (висоти)</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>Немає зображення</translation>
    </message>
</context>
<context>
    <name>LayerPdfPages</name>
    <message>
        <source>Acquisition times are those of the photos used in each map.</source>
        <translation>Час зйомки вказано за знімками, використаними в кожній карті.</translation>
    </message>
    <message>
        <source>Information not available</source>
        <translation>Відомості недоступні</translation>
    </message>
    <message>
        <source>%1, photos used in the map</source>
        <translation>%1, знімки, використані в карті</translation>
    </message>
</context>
<context>
    <name>LayerSettings</name>
    <message>
        <source>Colours</source>
        <translation>Кольори</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>Анотації</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>Відомості</translation>
    </message>
    <message>
        <source>Layer settings</source>
        <translation>Параметри шару</translation>
    </message>
    <message>
        <source>This layer is being processed.</source>
        <translation>Цей шар обробляється.</translation>
    </message>
    <message>
        <source>Targeted operation</source>
        <translation>Адресна обробка</translation>
    </message>
    <message>
        <source>Base layer</source>
        <translation>Базовий шар</translation>
    </message>
</context>
<context>
    <name>LayerTypeSelectionDialog</name>
    <message>
        <source>Layer type selection</source>
        <translation>Вибір типу шару</translation>
    </message>
    <message>
        <source>Select which layer type you want to import:</source>
        <translation>Виберіть тип шару для імпорту:</translation>
    </message>
    <message>
        <source>Vegetation index</source>
        <translation>Вегетаційний індекс</translation>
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
        <translation>Цифрова модель поверхні</translation>
    </message>
    <message>
        <source>(elevation data)</source>
        <translation>(дані висот)</translation>
    </message>
</context>
<context>
    <name>Layers</name>
    <message>
        <source>Annotate</source>
        <translation>Анотувати</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Шари</translation>
    </message>
    <message>
        <source>Show boundaries</source>
        <translation>Показати межі</translation>
    </message>
    <message>
        <source>No layers yet. Use Import to add drone images or a GeoTIFF map.</source>
        <translation>Шарів поки немає. Натисніть «Імпорт», щоб додати знімки з дрона або карту GeoTIFF.</translation>
    </message>
    <message>
        <source>Processing…</source>
        <translation>Обробка…</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>Magic</translation>
    </message>
    <message>
        <source>Magic selection tool</source>
        <translation>Інструмент виділення Magic</translation>
    </message>
    <message>
        <source>Plant</source>
        <translation>Рослини</translation>
    </message>
    <message>
        <source>Plant counting tool</source>
        <translation>Інструмент підрахунку рослин</translation>
    </message>
    <message>
        <source>Show boundaries and obstacles</source>
        <translation>Показати межі та перешкоди</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>Перейменувати</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Show on map</source>
        <translation>Показати на карті</translation>
    </message>
</context>
<context>
    <name>LearnMoreLink</name>
    <message>
        <source>Learn more</source>
        <translation>Докладніше</translation>
    </message>
</context>
<context>
    <name>LegalPage</name>
    <message>
        <source>Legal</source>
        <translation>Правова інформація</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>Умови використання</translation>
    </message>
    <message>
        <source>Please read this software End-User License Agreement (the “EULA”) carefully before using the %1 software.</source>
        <translation>Перед використанням програми %1 уважно прочитайте цю ліцензійну угоду з кінцевим користувачем («EULA»).</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>Політика конфіденційності</translation>
    </message>
    <message>
        <source>This Privacy Policy supplements as an informational document to the End-User License Agreement (the “EULA”) governing the use of the %1 software solutions and products.</source>
        <translation>Ця політика конфіденційності як інформаційний документ доповнює ліцензійну угоду з кінцевим користувачем («EULA»), що регулює використання програмних рішень і продуктів %1.</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>Welcome</source>
        <translation>Ласкаво просимо</translation>
    </message>
    <message>
        <source>Language, unit and country/region settings</source>
        <translation>Мова, одиниці та країна/регіон</translation>
    </message>
    <message>
        <source>Please select your preferred language, country/region and units of measurement or leave as default. You can change these later from the settings menu.</source>
        <extracomment>Description on the localization page</extracomment>
        <translation>Виберіть бажану мову, країну/регіон і одиниці вимірювання або залиште типові значення. Їх можна змінити пізніше в меню налаштувань.</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Country/Region</source>
        <translation>Країна/регіон</translation>
    </message>
    <message>
        <source>(defines date, number and time format)</source>
        <translation>(визначає формат дати, чисел і часу)</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>Одиниці</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Метричні</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Імперські</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Email address</source>
        <translation>Адреса ел. пошти</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Введіть дійсну адресу електронної пошти.</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>Пароль</translation>
    </message>
    <message>
        <source>Forgot password</source>
        <translation>Забули пароль?</translation>
    </message>
    <message>
        <source>Sign up here</source>
        <translation>Зареєструватися</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Увійти</translation>
    </message>
    <message>
        <source>Using multiple accounts?</source>
        <translation>Кілька облікових записів?</translation>
    </message>
    <message>
        <source>Please note projects can only be accessed by the account used to create them.</source>
        <translation>Зважте, що проєкти доступні лише з того облікового запису, у якому їх створено.</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Satellite imagery usage terms</source>
        <translation>Умови використання супутникових знімків</translation>
    </message>
    <message>
        <source>This project holds commercial satellite imagery. Its licence allows use for your own operations only; do not pass the exported imagery on to third parties.</source>
        <translation>Цей проєкт містить комерційні супутникові знімки. Їхня ліцензія дозволяє використання лише для ваших власних робіт; не передавайте експортовані знімки третім особам.</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) exported to %1</source>
        <translation>
            <numerusform>%n проєкт експортовано в %1</numerusform>
            <numerusform>%n проєкти експортовано в %1</numerusform>
            <numerusform>%n проєктів експортовано в %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Export log files</source>
        <translation>Експорт файлів журналу</translation>
    </message>
</context>
<context>
    <name>MapControls</name>
    <message>
        <source>Height (%1)</source>
        <translation>Висота (%1)</translation>
    </message>
    <message>
        <source>Show my position</source>
        <translation>Показати моє розташування</translation>
    </message>
</context>
<context>
    <name>MapMouseLocationIndicator</name>
    <message>
        <source>Pixel value</source>
        <translation>Значення пікселя</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Зона %1</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>Порожня клітинка</translation>
    </message>
    <message>
        <source>Not treated</source>
        <translation>Не обробляється</translation>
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
        <translation>Введіть дійсну URL-адресу підкладки</translation>
    </message>
    <message>
        <source>&apos;%1&apos; not supported</source>
        <translation>&apos;%1&apos; не підтримується</translation>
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
        <translation>%1/пікс.</translation>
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
        <translation>%1 x %2 пікселів</translation>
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
        <translation>Показано роздільність попереднього перегляду (%1). Повну роздільність (%2) буде створено після купівлі даних.</translation>
    </message>
    <message>
        <source>Minimum charged area is %1. Enable</source>
        <translation>Мінімальна оплачувана площа — %1. Увімкніть</translation>
    </message>
    <message>
        <source>Buffer to %1</source>
        <translation>Буфер до %1</translation>
    </message>
    <message>
        <source>to enlarge the downloaded area at no extra charge.</source>
        <translation>щоб безкоштовно збільшити завантажувану область.</translation>
    </message>
</context>
<context>
    <name>MyJohnDeere</name>
    <message>
        <source>Login successful. Please go back to Tillora to continue. You can close this page.</source>
        <translation>Вхід виконано. Поверніться до Tillora, щоб продовжити. Цю сторінку можна закрити.</translation>
    </message>
</context>
<context>
    <name>NewProjectCard</name>
    <message>
        <source>New project</source>
        <translation>Новий проєкт</translation>
    </message>
</context>
<context>
    <name>NotificationBox</name>
    <message>
        <source>Learn more</source>
        <translation>Докладніше</translation>
    </message>
</context>
<context>
    <name>NotificationService</name>
    <message>
        <source>Deletion failed</source>
        <translation>Не вдалося видалити</translation>
    </message>
    <message>
        <source>Cannot remove project &apos;%1&apos;.</source>
        <translation>Не вдається видалити проєкт &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Cannot remove: &apos;%1&apos;.</source>
        <translation>Не вдається видалити: &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Cannot remove the following project files: %1</source>
        <translation>Не вдається видалити такі файли проєкту: %1</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>Помилка завантаження файлу</translation>
    </message>
    <message>
        <source>Cannot load the GeoTIFF file &apos;%1&apos;.</source>
        <translation>Не вдається завантажити файл GeoTIFF &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>The map will now be discarded.</source>
        <translation>Карту буде відкинуто.</translation>
    </message>
    <message>
        <source>Do you want to save the log files (needed for further analysis by support)?</source>
        <translation>Зберегти файли журналу (вони потрібні службі підтримки для аналізу)?</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation>Не вдалося зберегти</translation>
    </message>
    <message>
        <source>Could not save boundary &apos;%1&apos;.</source>
        <translation>Не вдалося зберегти межу &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Boundary error</source>
        <translation>Помилка межі</translation>
    </message>
    <message>
        <source>Failed to add a new boundary</source>
        <translation>Не вдалося додати нову межу</translation>
    </message>
    <message>
        <source>Cannot load the file &apos;%1&apos;.</source>
        <translation>Не вдається завантажити файл &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to stitch images</source>
        <translation>Не вдалося зшити зображення</translation>
    </message>
    <message>
        <source>An error occurred while stitching the images.</source>
        <translation>Під час зшивання зображень сталася помилка.</translation>
    </message>
    <message>
        <source>An error occurred while stitching the images. The map will now be discarded.</source>
        <translation>Під час зшивання зображень сталася помилка. Карту буде відкинуто.</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>Не вдалося експортувати</translation>
    </message>
    <message>
        <source>An error occurred while exporting.</source>
        <translation>Під час експорту сталася помилка.</translation>
    </message>
    <message>
        <source>Failed to trim layers</source>
        <translation>Не вдалося обрізати шари</translation>
    </message>
    <message>
        <source>One or more layers could not be trimmed.</source>
        <translation>Не вдалося обрізати один або кілька шарів.</translation>
    </message>
    <message>
        <source>Index generation failed</source>
        <translation>Не вдалося створити індекси</translation>
    </message>
    <message>
        <source>One or more indices could not be generated.</source>
        <translation>Не вдалося створити один або кілька індексів.</translation>
    </message>
    <message>
        <source>To access this project please download and install the latest version of %1.</source>
        <translation>Щоб відкрити цей проєкт, завантажте та встановіть найновішу версію %1.</translation>
    </message>
    <message>
        <source>Download now</source>
        <translation>Завантажити зараз</translation>
    </message>
    <message>
        <source>Failed to create folders</source>
        <translation>Не вдалося створити теки</translation>
    </message>
    <message>
        <source>Could not create required application folders.</source>
        <translation>Не вдалося створити потрібні теки програми.</translation>
    </message>
    <message>
        <source>Interacting with projects will not be possible.</source>
        <translation>Робота з проєктами буде неможлива.</translation>
    </message>
    <message>
        <source>Please make sure that you have write access to the storage folder or change the storage folder path from the settings menu</source>
        <translation>Переконайтеся, що маєте право запису в теку зберігання, або змініть шлях до теки зберігання в меню налаштувань</translation>
    </message>
    <message>
        <source>Confirm to cancel download</source>
        <translation>Підтвердьте скасування завантаження</translation>
    </message>
    <message>
        <source>Stop downloading and leave the satellite data tool?</source>
        <translation>Зупинити завантаження й закрити інструмент супутникових даних?</translation>
    </message>
    <message>
        <source>Grid preparation failed</source>
        <translation>Не вдалося підготувати сітку</translation>
    </message>
    <message>
        <source>Could not prepare the grid, please see log files for details.</source>
        <translation>Не вдалося підготувати сітку, подробиці у файлах журналу.</translation>
    </message>
    <message>
        <source>The annotations have an invalid format.</source>
        <translation>Анотації мають неприпустимий формат.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not contain any supported geometry.</source>
        <translation>Файл &apos;%1&apos; не містить підтримуваної геометрії.</translation>
    </message>
    <message>
        <source>Confirm to import project</source>
        <translation>Підтвердьте імпорт проєкту</translation>
    </message>
    <message>
        <source>Importing project &apos;%1&apos;.</source>
        <translation>Імпорт проєкту &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Satellite download limit reached</source>
        <translation>Досягнуто ліміту завантаження супутникових даних</translation>
    </message>
    <message>
        <source>You have reached your monthly satellite data download limit. Please contact support.</source>
        <translation>Ви досягли місячного ліміту завантаження супутникових даних. Зверніться до служби підтримки.</translation>
    </message>
    <message>
        <source>Could not save obstacle &apos;%1&apos;.</source>
        <translation>Не вдалося зберегти перешкоду &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Obstacle error</source>
        <translation>Помилка перешкоди</translation>
    </message>
    <message>
        <source>Failed to add a new obstacle</source>
        <translation>Не вдалося додати нову перешкоду</translation>
    </message>
    <message>
        <source>Failed to log in</source>
        <translation>Не вдалося увійти</translation>
    </message>
    <message>
        <source>Could not log in.</source>
        <translation>Не вдалося виконати вхід.</translation>
    </message>
    <message>
        <source>There was a problem retrieving your organizations from the server.</source>
        <translation>Не вдалося отримати ваші організації із сервера.</translation>
    </message>
    <message>
        <source>The boundaries have an invalid format.</source>
        <translation>Межі мають неприпустимий формат.</translation>
    </message>
    <message>
        <source>The obstacles have an invalid format.</source>
        <translation>Перешкоди мають неприпустимий формат.</translation>
    </message>
    <message>
        <source>Failed to find folder</source>
        <translation>Теку не знайдено</translation>
    </message>
    <message>
        <source>Failed to find the storage folder. Please make sure that the &apos;Data Storage Folder&apos; specified in the settings menu is accessible.</source>
        <translation>Теку зберігання не знайдено. Переконайтеся, що «Тека зберігання даних», указана в меню налаштувань, доступна.</translation>
    </message>
    <message>
        <source>Root folder selected</source>
        <translation>Вибрано кореневу теку</translation>
    </message>
    <message>
        <source>Selecting the root folder of a drive as the data storage folder is not supported (selected folder was &apos;%1&apos;).</source>
        <translation>Кореневу теку диска не можна використовувати як теку зберігання даних (вибрано теку &apos;%1&apos;).</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>Не вдалося імпортувати</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; could not be imported due to insufficient storage space on device.</source>
        <translation>Проєкт &apos;%1&apos; не вдалося імпортувати: недостатньо місця на пристрої.</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; already exists and will not be imported, please use the existing project.</source>
        <translation>Проєкт &apos;%1&apos; уже існує й не буде імпортований; використовуйте наявний проєкт.</translation>
    </message>
    <message>
        <source>Migration failed</source>
        <translation>Не вдалося перенести дані</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; already exists and will not be migrated, please use the existing project.</source>
        <translation>Проєкт &apos;%1&apos; уже існує й не буде перенесений; використовуйте наявний проєкт.</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; had errors while trying to import its content. Please check that the project was not already imported with a different name.</source>
        <translation>Під час імпорту вмісту проєкту &apos;%1&apos; виникли помилки. Перевірте, чи проєкт не було вже імпортовано під іншою назвою.</translation>
    </message>
    <message>
        <source>An error occurred while exporting the project.</source>
        <translation>Під час експорту проєкту сталася помилка.</translation>
    </message>
    <message>
        <source>Failed to rename project</source>
        <translation>Не вдалося перейменувати проєкт</translation>
    </message>
    <message>
        <source>Failed to rename project &apos;%1&apos; to &apos;%2&apos;.</source>
        <translation>Не вдалося перейменувати проєкт &apos;%1&apos; на &apos;%2&apos;.</translation>
    </message>
    <message>
        <source>Failed to save project description: %1</source>
        <translation>Не вдалося зберегти опис проєкту: %1</translation>
    </message>
    <message>
        <source>Failed to add attachment</source>
        <translation>Не вдалося додати вкладення</translation>
    </message>
    <message>
        <source>Annotation attachment &apos;%1&apos; could not be added.</source>
        <translation>Не вдалося додати вкладення анотації &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Copy and create single points</source>
        <translation>Копіювати й створити окремі точки</translation>
    </message>
    <message>
        <source>Attachments and description text will not be copied when creating single points. The original annotation will not be affected.</source>
        <translation>Під час створення окремих точок вкладення й опис не копіюються. Вихідна анотація не зміниться.</translation>
    </message>
    <message>
        <source>Cannot load old data</source>
        <translation>Не вдається завантажити старі дані</translation>
    </message>
    <message>
        <source>This version of %1 cannot load data that was generated with versions older than version %2. Please uninstall this version and install %1 %3.</source>
        <translation>Ця версія %1 не може завантажити дані, створені у версіях, старіших за %2. Видаліть цю версію та встановіть %1 %3.</translation>
    </message>
    <message>
        <source>Click here to download</source>
        <translation>Натисніть, щоб завантажити</translation>
    </message>
    <message>
        <source>Copy and create single polygons</source>
        <translation>Копіювати й створити окремі полігони</translation>
    </message>
    <message>
        <source>Attachments and description text will not be copied when creating single polygons. The original annotation will not be affected.</source>
        <translation>Під час створення окремих полігонів вкладення й опис не копіюються. Вихідна анотація не зміниться.</translation>
    </message>
    <message>
        <source>Exceeded recommended image size</source>
        <translation>Перевищено рекомендований розмір зображення</translation>
    </message>
    <message>
        <source>A square image with file size not larger than 1MB is recommended.</source>
        <translation>Рекомендовано квадратне зображення розміром не більше 1 МБ.</translation>
    </message>
    <message>
        <source>Failed to save custom PDF logo file, please try again.</source>
        <translation>Не вдалося зберегти файл логотипа для PDF, повторіть спробу.</translation>
    </message>
    <message>
        <source>Failed to save custom PDF data, please try again.</source>
        <translation>Не вдалося зберегти дані для PDF, повторіть спробу.</translation>
    </message>
    <message>
        <source>Please try again in a moment</source>
        <translation>Повторіть спробу за хвилину</translation>
    </message>
    <message>
        <source>We are sorry, but the satellite servers are currently overloaded. Please wait at least 2 minutes and try again.</source>
        <translation>На жаль, супутникові сервери зараз перевантажені. Зачекайте щонайменше 2 хвилини й повторіть спробу.</translation>
    </message>
    <message>
        <source>Log file error</source>
        <translation>Помилка файлів журналу</translation>
    </message>
    <message numerus="yes">
        <source>Failed to gather %n log file(s).</source>
        <translation>
            <numerusform>Не вдалося зібрати %n файл журналу.</numerusform>
            <numerusform>Не вдалося зібрати %n файли журналу.</numerusform>
            <numerusform>Не вдалося зібрати %n файлів журналу.</numerusform>
        </translation>
    </message>
    <message>
        <source>Confirm to discard changes</source>
        <translation>Підтвердьте скасування змін</translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this obstacle?</source>
        <translation>Скасувати зміни цієї перешкоди?</translation>
    </message>
    <message>
        <source>Unable to detect sufficient disk space</source>
        <translation>Не вдається визначити, чи достатньо місця на диску</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove farm &apos;%1&apos;.</source>
        <translation>
            <numerusform>У %n проєкті не вдалося видалити господарство &apos;%1&apos;.</numerusform>
            <numerusform>У %n проєктах не вдалося видалити господарство &apos;%1&apos;.</numerusform>
            <numerusform>У %n проєктах не вдалося видалити господарство &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to load project</source>
        <translation>Не вдалося завантажити проєкт</translation>
    </message>
    <message>
        <source>An error occurred while creating the map &apos;%1&apos;, it will now be discarded.</source>
        <translation>Під час створення карти &apos;%1&apos; сталася помилка, її буде відкинуто.</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove client &apos;%1&apos;.</source>
        <translation>
            <numerusform>У %n проєкті не вдалося видалити клієнта &apos;%1&apos;.</numerusform>
            <numerusform>У %n проєктах не вдалося видалити клієнта &apos;%1&apos;.</numerusform>
            <numerusform>У %n проєктах не вдалося видалити клієнта &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove organization &apos;%1&apos;.</source>
        <translation>
            <numerusform>У %n проєкті не вдалося видалити організацію &apos;%1&apos;.</numerusform>
            <numerusform>У %n проєктах не вдалося видалити організацію &apos;%1&apos;.</numerusform>
            <numerusform>У %n проєктах не вдалося видалити організацію &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove crop type &apos;%1&apos;.</source>
        <translation>
            <numerusform>У %n проєкті не вдалося видалити культуру &apos;%1&apos;.</numerusform>
            <numerusform>У %n проєктах не вдалося видалити культуру &apos;%1&apos;.</numerusform>
            <numerusform>У %n проєктах не вдалося видалити культуру &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove crop variety &apos;%1&apos;.</source>
        <translation>
            <numerusform>У %n проєкті не вдалося видалити сорт &apos;%1&apos;.</numerusform>
            <numerusform>У %n проєктах не вдалося видалити сорт &apos;%1&apos;.</numerusform>
            <numerusform>У %n проєктах не вдалося видалити сорт &apos;%1&apos;.</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to set project group</source>
        <translation>Не вдалося задати групу проєкту</translation>
    </message>
    <message>
        <source>Failed to set the farm to &apos;%1&apos;.</source>
        <translation>Не вдалося задати господарство &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to set the client to &apos;%1&apos;.</source>
        <translation>Не вдалося задати клієнта &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to set the organization to &apos;%1&apos;.</source>
        <translation>Не вдалося задати організацію &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to set the crop type to &apos;%1&apos;.</source>
        <translation>Не вдалося задати культуру &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to set the crop variety to &apos;%1&apos;.</source>
        <translation>Не вдалося задати сорт &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Satellite data import failed</source>
        <translation>Не вдалося імпортувати супутникові дані</translation>
    </message>
    <message>
        <source>Import of satellite data failed due to problems on the side of the satellite data provider.</source>
        <translation>Імпорт супутникових даних не вдався через проблеми на боці постачальника супутникових даних.</translation>
    </message>
    <message>
        <source>Layer creation failed</source>
        <translation>Не вдалося створити шари</translation>
    </message>
    <message>
        <source>The creation of layers from the days you selected failed.</source>
        <translation>Не вдалося створити шари за вибраними днями.</translation>
    </message>
    <message>
        <source>Back to selection</source>
        <translation>Назад до вибору</translation>
    </message>
    <message>
        <source>Projects were migrated, but one or more project groups failed to be migrated. Please check the groups as you may need to set them again manually</source>
        <translation>Проєкти перенесено, але одну або кілька груп проєктів перенести не вдалося. Перевірте групи: можливо, їх доведеться задати знову вручну</translation>
    </message>
    <message>
        <source>Failed to import images with GPS information as annotations.</source>
        <translation>Не вдалося імпортувати зображення з даними GPS як анотації.</translation>
    </message>
    <message>
        <source>Partial import</source>
        <translation>Частковий імпорт</translation>
    </message>
    <message>
        <source>Failed to import one or more images with GPS information as annotations.</source>
        <translation>Не вдалося імпортувати одне або кілька зображень із даними GPS як анотації.</translation>
    </message>
    <message>
        <source>Convert area annotations to obstacles</source>
        <translation>Перетворити площинні анотації на перешкоди</translation>
    </message>
    <message>
        <source>This will copy all area annotations and convert them to obstacles on the boundaries layer. Line and point annotations will not be copied. Please note that any holes will not be copied as obstacles do not support them.</source>
        <translation>Усі площинні анотації буде скопійовано й перетворено на перешкоди на шарі меж. Лінійні та точкові анотації не копіюються. Отвори не копіюються, бо перешкоди їх не підтримують.</translation>
    </message>
    <message>
        <source>Low storage space detected</source>
        <translation>Мало місця на диску</translation>
    </message>
    <message>
        <source>Low storage space detected for creating the temporary files. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Мало місця на диску для тимчасових файлів. Схоже, вільно лише %1. Усе одно продовжити?</translation>
    </message>
    <message>
        <source>Failed to generate preview</source>
        <translation>Не вдалося створити попередній перегляд</translation>
    </message>
    <message>
        <source>An error occurred while generating the index preview.</source>
        <translation>Під час створення попереднього перегляду індексу сталася помилка.</translation>
    </message>
    <message>
        <source>An error occurred while saving the custom index.</source>
        <translation>Під час збереження власного індексу сталася помилка.</translation>
    </message>
    <message>
        <source>Could not save layer &apos;%1&apos;.</source>
        <translation>Не вдалося зберегти шар &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Could not save project &apos;%1&apos;.</source>
        <translation>Не вдалося зберегти проєкт &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Broken installation detected</source>
        <translation>Виявлено пошкоджене встановлення</translation>
    </message>
    <message>
        <source>This installation of %1 is broken. Please close the app and re-install it. Please choose the &apos;repair&apos; option in the installer.</source>
        <translation>Це встановлення %1 пошкоджене. Закрийте програму й перевстановіть її. В інсталяторі виберіть варіант «Відновити».</translation>
    </message>
    <message>
        <source>Invalid area</source>
        <translation>Неприпустима площа</translation>
    </message>
    <message>
        <source>This is not a valid area. Please modify it such that no lines cross each other.</source>
        <translation>Це неприпустима площа. Змініть її так, щоб лінії не перетиналися.</translation>
    </message>
    <message>
        <source>Application already running</source>
        <translation>Програму вже запущено</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already open, please close the current session to open a new session.</source>
        <translation>&apos;%1&apos; уже відкрито; закрийте поточний сеанс, щоб відкрити новий.</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>Не вдалося вивантажити</translation>
    </message>
    <message>
        <source>An error occurred while uploading to KWARELcloud. Please try again. If the problem persists, please contact support.</source>
        <translation>Під час вивантаження в KWARELcloud сталася помилка. Повторіть спробу. Якщо проблема не зникне, зверніться до служби підтримки.</translation>
    </message>
    <message>
        <source>Project quota allowance exceeded</source>
        <translation>Перевищено квоту проєктів</translation>
    </message>
    <message>
        <source>The maximum number of projects uploaded to KWARELcloud has been reached. Please contact support.</source>
        <translation>Досягнуто максимальної кількості проєктів, вивантажених у KWARELcloud. Зверніться до служби підтримки.</translation>
    </message>
    <message>
        <source>Cancelation not possible</source>
        <translation>Скасування неможливе</translation>
    </message>
    <message>
        <source>The uploaded layers have already begun processing on KWARELcloud. Please manage your project directly on KWARELcloud.</source>
        <translation>Вивантажені шари вже обробляються в KWARELcloud. Керуйте проєктом безпосередньо в KWARELcloud.</translation>
    </message>
    <message>
        <source>Failed to export all items</source>
        <translation>Не вдалося експортувати всі елементи</translation>
    </message>
    <message>
        <source>One or more items might be missing.</source>
        <translation>Один або кілька елементів можуть бути відсутні.</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; contains geometry which is not supported and will not be displayed.</source>
        <translation>Файл &apos;%1&apos; містить непідтримувану геометрію, яку не буде показано.</translation>
    </message>
    <message>
        <source>Cannot load project because it is not a %1 project.</source>
        <translation>Не вдається завантажити проєкт: це не проєкт %1.</translation>
    </message>
    <message numerus="yes">
        <source>%n layer(s) or boundary(s) could not be loaded.</source>
        <translation>
            <numerusform>Не вдалося завантажити %n шар або межу.</numerusform>
            <numerusform>Не вдалося завантажити %n шари або межі.</numerusform>
            <numerusform>Не вдалося завантажити %n шарів або меж.</numerusform>
        </translation>
    </message>
    <message>
        <source>There was a problem retrieving your account information from the server.</source>
        <translation>Не вдалося отримати відомості про ваш обліковий запис із сервера.</translation>
    </message>
    <message>
        <source>Please verify your email to confirm your account.</source>
        <translation>Підтвердьте адресу електронної пошти, щоб активувати обліковий запис.</translation>
    </message>
    <message>
        <source>Resend Email</source>
        <translation>Надіслати лист повторно</translation>
    </message>
    <message>
        <source>Failed to send verification email</source>
        <translation>Не вдалося надіслати лист для підтвердження</translation>
    </message>
    <message>
        <source>Could not send verification email. Please check your email and network connection.</source>
        <translation>Не вдалося надіслати лист для підтвердження. Перевірте адресу електронної пошти та з&apos;єднання з мережею.</translation>
    </message>
    <message>
        <source>There was a network issue.</source>
        <translation>Виникла проблема з мережею.</translation>
    </message>
    <message>
        <source>Unable to establish a secure connection.</source>
        <translation>Не вдається встановити захищене з&apos;єднання.</translation>
    </message>
    <message>
        <source>Failed to authenticate</source>
        <translation>Не вдалося пройти автентифікацію</translation>
    </message>
    <message>
        <source>Could not authenticate.</source>
        <translation>Автентифікація не вдалася.</translation>
    </message>
    <message>
        <source>Invalid e-mail and password combination.</source>
        <translation>Неправильне поєднання адреси ел. пошти та пароля.</translation>
    </message>
    <message>
        <source>Failed to log out</source>
        <translation>Не вдалося вийти</translation>
    </message>
    <message>
        <source>Log out failed. Check your network connection.</source>
        <translation>Не вдалося вийти. Перевірте з&apos;єднання з мережею.</translation>
    </message>
    <message>
        <source>One or more annotations could not be loaded.</source>
        <translation>Не вдалося завантажити одну або кілька анотацій.</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the upload?</source>
        <translation>Скасувати вивантаження?</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel uploading and discard any uploaded data?</source>
        <translation>Скасувати вивантаження й видалити вже вивантажені дані?</translation>
    </message>
    <message>
        <source>Yes, cancel upload</source>
        <translation>Так, скасувати вивантаження</translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this boundary?</source>
        <translation>Скасувати зміни цієї межі?</translation>
    </message>
    <message>
        <source>Convert area annotations to boundaries</source>
        <translation>Перетворити площинні анотації на межі</translation>
    </message>
    <message>
        <source>This will copy all area annotations and convert them to boundaries on the boundaries layer. Line and point annotations will not be copied.</source>
        <translation>Усі площинні анотації буде скопійовано й перетворено на межі на шарі меж. Лінійні та точкові анотації не копіюються.</translation>
    </message>
    <message>
        <source>Some boundaries are hidden</source>
        <translation>Деякі межі приховано</translation>
    </message>
    <message>
        <source>Some boundaries are either too small or too large for satellite data download. They were removed from the list of available boundaries.</source>
        <translation>Деякі межі замалі або завеликі для завантаження супутникових даних. Їх вилучено зі списку доступних меж.</translation>
    </message>
    <message>
        <source>Importing the GeoTIFF needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation>Для імпорту GeoTIFF потрібно %1 місця на диску. Схоже, вільно лише %2. Усе одно продовжити?</translation>
    </message>
    <message>
        <source>Exporting the project needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation>Для експорту проєкту потрібно %1 місця на диску. Схоже, вільно лише %2. Усе одно продовжити?</translation>
    </message>
    <message>
        <source>Low storage space detected for exporting layers. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Мало місця на диску для експорту шарів. Схоже, вільно лише %1. Усе одно продовжити?</translation>
    </message>
    <message>
        <source>Low storage space detected for trimming. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Мало місця на диску для обрізання. Схоже, вільно лише %1. Усе одно продовжити?</translation>
    </message>
    <message>
        <source>Low storage space detected for generating indices. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Мало місця на диску для створення індексів. Схоже, вільно лише %1. Усе одно продовжити?</translation>
    </message>
    <message>
        <source>Low storage space detected for saving custom index. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Мало місця на диску для збереження власного індексу. Схоже, вільно лише %1. Усе одно продовжити?</translation>
    </message>
    <message>
        <source>Confirm to duplicate all annotations on this layer</source>
        <translation>Підтвердьте дублювання всіх анотацій на цьому шарі</translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all annotations and their attachments on this layer?</source>
        <translation>Дублювати всі анотації та їхні вкладення на цьому шарі?</translation>
    </message>
    <message>
        <source>Yes, duplicate all</source>
        <translation>Так, дублювати всі</translation>
    </message>
    <message>
        <source>Low storage space detected for image processing. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Мало місця на диску для обробки зображень. Схоже, вільно лише %1. Усе одно продовжити?</translation>
    </message>
    <message>
        <source>Low storage space detected for overviews generation. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Мало місця на диску для створення оглядів. Схоже, вільно лише %1. Усе одно продовжити?</translation>
    </message>
    <message>
        <source>Camera not officially supported</source>
        <translation>Камера офіційно не підтримується</translation>
    </message>
    <message>
        <source>This camera is not officially supported, please double check the results carefully. Large location errors are possible.</source>
        <translation>Ця камера офіційно не підтримується, уважно перевірте результати. Можливі великі похибки розташування.</translation>
    </message>
    <message>
        <source>Failed to generate overviews</source>
        <translation>Не вдалося створити огляди</translation>
    </message>
    <message>
        <source>Overviews could not be generated.</source>
        <translation>Не вдалося створити огляди.</translation>
    </message>
    <message>
        <source>Without the overviews you will not be able to see any image on the map.</source>
        <translation>Без оглядів зображення на карті не буде видно.</translation>
    </message>
    <message>
        <source>Did you run out of disk space?</source>
        <translation>Можливо, закінчилося місце на диску?</translation>
    </message>
    <message>
        <source>Hole removed</source>
        <translation>Отвір видалено</translation>
    </message>
    <message>
        <source>The selected boundary contains at least one hole which was removed for satellite data download. Please use the trim function on the resulting layers if you want to remove the hole area from the downloaded data.</source>
        <translation>Вибрана межа містить принаймні один отвір, видалений для завантаження супутникових даних. Якщо потрібно прибрати площу отвору із завантажених даних, скористайтеся обрізанням отриманих шарів.</translation>
    </message>
    <message>
        <source>Generating the overviews was cancelled.</source>
        <translation>Створення оглядів скасовано.</translation>
    </message>
    <message>
        <source>MultiLineStrings are not supported yet. Only the first LineString in every MultiLineString was imported.</source>
        <translation>MultiLineString поки не підтримується. З кожного MultiLineString імпортовано лише перший LineString.</translation>
    </message>
    <message>
        <source>Missing data</source>
        <translation>Немає даних</translation>
    </message>
    <message>
        <source>The selected item has missing data.</source>
        <translation>У вибраного елемента бракує даних.</translation>
    </message>
    <message>
        <source>Please select the correct data storage folder (Settings &gt; Data storage folder).</source>
        <translation>Виберіть правильну теку зберігання даних («Налаштування» &gt; «Тека зберігання даних»).</translation>
    </message>
    <message>
        <source>Unsupported attachment type</source>
        <translation>Непідтримуваний тип вкладення</translation>
    </message>
    <message>
        <source>The file type &apos;*.%1&apos; of the selected attachment is unsupported.</source>
        <translation>Тип файлу &apos;*.%1&apos; вибраного вкладення не підтримується.</translation>
    </message>
    <message>
        <source>Please choose a weather condition</source>
        <translation>Виберіть погодні умови</translation>
    </message>
    <message>
        <source>For more accurate radiometric correction, the weather condition during the flight should be specified.</source>
        <translation>Для точнішої радіометричної корекції слід указати погодні умови під час польоту.</translation>
    </message>
    <message>
        <source>If weather conditions are unknown, leave unselected.</source>
        <translation>Якщо погодні умови невідомі, нічого не вибирайте.</translation>
    </message>
    <message>
        <source>Apply without</source>
        <translation>Застосувати без них</translation>
    </message>
    <message>
        <source>At least one hole was removed from at least one obstacle.</source>
        <translation>З однієї або кількох перешкод видалено принаймні один отвір.</translation>
    </message>
    <message>
        <source>Graphics configuration not supported</source>
        <translation>Графічна конфігурація не підтримується</translation>
    </message>
    <message>
        <source>Old graphics card driver detected (Graphics card: %1, Renderer: %2, Driver version: %3). Please close %4 to download and update your graphics card driver. Otherwise you may encounter problems.</source>
        <translation>Виявлено застарілий драйвер відеокарти (відеокарта: %1, рендерер: %2, версія драйвера: %3). Закрийте %4, щоб завантажити й оновити драйвер відеокарти. Інакше можливі проблеми.</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>Закрити програму</translation>
    </message>
    <message>
        <source>Confirm to discard project</source>
        <translation>Підтвердьте відкидання проєкту</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved project?</source>
        <translation>Відкинути цей незбережений проєкт?</translation>
    </message>
    <message>
        <source>Confirm to discard boundary</source>
        <translation>Підтвердьте відкидання межі</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved boundary?</source>
        <translation>Відкинути цю незбережену межу?</translation>
    </message>
    <message>
        <source>Confirm to delete project</source>
        <translation>Підтвердьте видалення проєкту</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>Видалити &apos;%1&apos;?</translation>
    </message>
    <message>
        <source>Cannot upload layers with different coordinate reference systems (CRS) to KWARELcloud. Please select a different layer.</source>
        <translation>Не можна вивантажити в KWARELcloud шари з різними системами координат (СК). Виберіть інший шар.</translation>
    </message>
    <message>
        <source>Confirm to discard obstacle</source>
        <translation>Підтвердьте відкидання перешкоди</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved obstacle?</source>
        <translation>Відкинути цю незбережену перешкоду?</translation>
    </message>
    <message>
        <source>Confirm to cancel processing</source>
        <translation>Підтвердьте скасування обробки</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel processing?</source>
        <translation>Скасувати обробку?</translation>
    </message>
    <message>
        <source>Confirm to delete layer</source>
        <translation>Підтвердьте видалення шару</translation>
    </message>
    <message>
        <source>Deleting layers cannot be undone.</source>
        <translation>Видалення шарів не можна скасувати.</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed?</source>
        <translation>Продовжити?</translation>
    </message>
    <message>
        <source>Confirm to delete</source>
        <translation>Підтвердьте видалення</translation>
    </message>
    <message>
        <source>This action is permanent and cannot be undone.</source>
        <translation>Ця дія незворотна.</translation>
    </message>
    <message>
        <source>This will create a copy of the data inside the data folder of %2. Click &apos;Continue&apos; to proceed or if you would like to move the data click &apos;Move&apos;.</source>
        <translation>Буде створено копію даних у теці даних %2. Натисніть «Продовжити», щоб продовжити, або «Перемістити», якщо хочете перемістити дані.</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>Перемістити</translation>
    </message>
    <message>
        <source>Failed to upload</source>
        <translation>Не вдалося вивантажити</translation>
    </message>
    <message>
        <source>Failed to upload map layer &apos;%1&apos;.</source>
        <translation>Не вдалося вивантажити шар карти &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Confirm to export project</source>
        <translation>Підтвердьте експорт проєкту</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; contains one or more layer files which are unavailable. These layers will not be included in the export. Continue anyway?</source>
        <translation>Проєкт &apos;%1&apos; містить один або кілька недоступних файлів шарів. Ці шари не буде експортовано. Усе одно продовжити?</translation>
    </message>
    <message>
        <source>Confirm to delete index</source>
        <translation>Підтвердьте видалення індексу</translation>
    </message>
    <message>
        <source>Confirm to delete crop variety</source>
        <translation>Підтвердьте видалення сорту</translation>
    </message>
    <message>
        <source>This will ungroup any projects that have &apos;%1&apos; selected.</source>
        <translation>Усі проєкти, у яких вибрано &apos;%1&apos;, буде розгруповано.</translation>
    </message>
    <message>
        <source>Confirm to delete crop type</source>
        <translation>Підтвердьте видалення культури</translation>
    </message>
    <message>
        <source>Confirm to delete farm</source>
        <translation>Підтвердьте видалення господарства</translation>
    </message>
    <message>
        <source>Confirm to delete client</source>
        <translation>Підтвердьте видалення клієнта</translation>
    </message>
    <message>
        <source>Confirm to delete organization</source>
        <translation>Підтвердьте видалення організації</translation>
    </message>
    <message>
        <source>Could not find image files in the selected folder. No images were added.</source>
        <translation>У вибраній теці не знайдено файлів зображень. Зображення не додано.</translation>
    </message>
    <message>
        <source>Failed to upload prescription map &apos;%1&apos;.</source>
        <translation>Не вдалося вивантажити карту-завдання &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Confirm to delete attachment</source>
        <translation>Підтвердьте видалення вкладення</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this attachment?</source>
        <translation>Видалити це вкладення?</translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this annotation?</source>
        <translation>Скасувати зміни цієї анотації?</translation>
    </message>
    <message>
        <source>Revert change of area?</source>
        <translation>Скасувати зміну площі?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to this area?</source>
        <translation>Скасувати зміни цієї площі?</translation>
    </message>
    <message>
        <source>Revert change of line?</source>
        <translation>Скасувати зміну лінії?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to this line?</source>
        <translation>Скасувати зміни цієї лінії?</translation>
    </message>
    <message>
        <source>Revert point position?</source>
        <translation>Повернути положення точки?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert to the previous position of this point?</source>
        <translation>Повернути цю точку в попереднє положення?</translation>
    </message>
    <message>
        <source>Confirm to discard annotation</source>
        <translation>Підтвердьте відкидання анотації</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved annotation?</source>
        <translation>Відкинути цю незбережену анотацію?</translation>
    </message>
    <message>
        <source>Zonation layers have been migrated</source>
        <translation>Шари зонування перенесено</translation>
    </message>
    <message>
        <source>Your existing zonation layers have been converted to the new targeted operations system. The layers are now called &quot;operations&quot;. Operation layers are grid-based, support free editing of the rate distribution and can be exported to a growing number of tractors, sprayers and spray drones. For zonation layers that had annotations, orthomosaic layers have been created to store those annotations. The rate units were assumed to be &apos;%1&apos;. You can change the unit on the operation layers.</source>
        <translation>Ваші шари зонування перетворено на нову систему адресних обробок. Тепер шари називаються «обробками». Шари обробки засновані на сітці, дають змогу вільно редагувати розподіл норм і експортуються до дедалі більшої кількості тракторів, обприскувачів і дронів-обприскувачів. Для шарів зонування з анотаціями створено шари ортофотоплану, що зберігають ці анотації. Як одиницю норми взято &apos;%1&apos;. Одиницю можна змінити в шарах обробки.</translation>
    </message>
    <message>
        <source>Projects and account notification</source>
        <translation>Повідомлення про проєкти й обліковий запис</translation>
    </message>
    <message>
        <source>Projects created with this account will only be accessible with these credentials. If you log in with another account, you will not see these projects.</source>
        <translation>Проєкти, створені в цьому обліковому записі, доступні лише з цими обліковими даними. Якщо увійти в інший обліковий запис, ці проєкти не буде видно.</translation>
    </message>
    <message>
        <source>Trimming not possible</source>
        <translation>Обрізання неможливе</translation>
    </message>
    <message>
        <source>This boundary does not intersect with any layer.</source>
        <translation>Ця межа не перетинається з жодним шаром.</translation>
    </message>
    <message>
        <source>Confirm to delete all annotations on this layer</source>
        <translation>Підтвердьте видалення всіх анотацій на цьому шарі</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all annotations and their attachments from this layer?</source>
        <translation>Видалити всі анотації та їхні вкладення з цього шару?</translation>
    </message>
    <message>
        <source>Yes, delete all</source>
        <translation>Так, видалити всі</translation>
    </message>
    <message>
        <source>Overviews could not be generated due to low storage space.</source>
        <translation>Не вдалося створити огляди через брак місця на диску.</translation>
    </message>
    <message>
        <source>Imported file is not supported. Please import an orthomosaic.</source>
        <translation>Імпортований файл не підтримується. Імпортуйте ортофотоплан.</translation>
    </message>
    <message>
        <source>Confirm to overwrite files</source>
        <translation>Підтвердьте перезапис файлів</translation>
    </message>
    <message>
        <source>Some files already exist. Are you sure you want to overwrite them?</source>
        <translation>Деякі файли вже існують. Перезаписати їх?</translation>
    </message>
    <message>
        <source>An error occurred while exporting. %1</source>
        <translation>Під час експорту сталася помилка. %1</translation>
    </message>
    <message>
        <source>Confirm to remove image files</source>
        <translation>Підтвердьте видалення файлів зображень</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to remove %n image file(s)?</source>
        <translation>
            <numerusform>Видалити %n файл зображення?</numerusform>
            <numerusform>Видалити %n файли зображень?</numerusform>
            <numerusform>Видалити %n файлів зображень?</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not find additional &apos;%1&apos; image files in the selected folder. No images were added.</source>
        <translation>У вибраній теці не знайдено інших файлів зображень &apos;%1&apos;. Зображення не додано.</translation>
    </message>
    <message>
        <source>Radiometric correction type</source>
        <translation>Тип радіометричної корекції</translation>
    </message>
    <message>
        <source>Data inconsistency detected. Radiometric correction has been disabled as radiometrically corrected results will be inconsistent. Continued processing is not advised.</source>
        <translation>Виявлено неузгодженість даних. Радіометричну корекцію вимкнено, бо її результати були б неузгодженими. Продовжувати обробку не рекомендується.</translation>
    </message>
    <message>
        <source>Data migration has failed.</source>
        <translation>Перенесення даних не вдалося.</translation>
    </message>
    <message>
        <source>The migration of your data has failed.</source>
        <translation>Перенесення ваших даних не вдалося.</translation>
    </message>
    <message>
        <source>Contact support for help</source>
        <translation>Звернутися до служби підтримки</translation>
    </message>
    <message>
        <source>Confirm to delete all boundaries</source>
        <translation>Підтвердьте видалення всіх меж</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all boundaries?</source>
        <translation>Видалити всі межі?</translation>
    </message>
    <message>
        <source>Confirm to delete all obstacles</source>
        <translation>Підтвердьте видалення всіх перешкод</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all obstacles?</source>
        <translation>Видалити всі перешкоди?</translation>
    </message>
    <message>
        <source>Confirm to duplicate all boundaries</source>
        <translation>Підтвердьте дублювання всіх меж</translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all boundaries?</source>
        <translation>Дублювати всі межі?</translation>
    </message>
    <message>
        <source>Confirm to duplicate all obstacles</source>
        <translation>Підтвердьте дублювання всіх перешкод</translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all obstacles?</source>
        <translation>Дублювати всі перешкоди?</translation>
    </message>
    <message>
        <source>Revert change of count annotation?</source>
        <translation>Скасувати зміну анотації підрахунку?</translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to the points?</source>
        <translation>Скасувати зміни точок?</translation>
    </message>
    <message>
        <source>Failed to upload boundary &apos;%1&apos;.</source>
        <translation>Не вдалося вивантажити межу &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>Не вдалося під&apos;єднатися</translation>
    </message>
    <message>
        <source>Failed to connect to John Deere operation center.</source>
        <translation>Не вдалося під&apos;єднатися до John Deere Operations Center.</translation>
    </message>
    <message>
        <source>Disconnected organization</source>
        <translation>Організацію не під&apos;єднано</translation>
    </message>
    <message>
        <source>At least one organization is not connected. Please connect all missing organizations on the John Deere Operations Center.</source>
        <translation>Принаймні одну організацію не під&apos;єднано. Під&apos;єднайте всі відсутні організації в John Deere Operations Center.</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>Під&apos;єднати</translation>
    </message>
    <message>
        <source>Retry connection</source>
        <translation>Повторити під&apos;єднання</translation>
    </message>
    <message>
        <source>Once you have connected the missing organizations on the John Deere Operations Center click OK to retry connecting.</source>
        <translation>Під&apos;єднавши відсутні організації в John Deere Operations Center, натисніть OK, щоб повторити під&apos;єднання.</translation>
    </message>
    <message>
        <source>Report generation failed</source>
        <translation>Не вдалося створити звіт</translation>
    </message>
    <message>
        <source>Error generating Vadud Oravurov report.</source>
        <translation>Помилка створення звіту Vadud Oravurov.</translation>
    </message>
    <message>
        <source>Please upgrade firmware</source>
        <translation>Оновіть мікропрограму</translation>
    </message>
    <message>
        <source>The firmware version of the camera that was used to capture this dataset will likely not be supported by future %1 versions. Please upgrade the firmware to the latest version.</source>
        <translation>Версія мікропрограми камери, якою знято цей набір даних, найімовірніше не підтримуватиметься майбутніми версіями %1. Оновіть мікропрограму до найновішої версії.</translation>
    </message>
    <message>
        <source>Confirm to export projects</source>
        <translation>Підтвердьте експорт проєктів</translation>
    </message>
    <message>
        <source>Some projects contain one or more layer files which are unavailable. These layers will not be included in the export. Continue anyway?</source>
        <translation>Деякі проєкти містять один або кілька недоступних файлів шарів. Ці шари не буде експортовано. Усе одно продовжити?</translation>
    </message>
    <message>
        <source>Exporting all the projects needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation>Для експорту всіх проєктів потрібно %1 місця на диску. Схоже, вільно лише %2. Усе одно продовжити?</translation>
    </message>
    <message>
        <source>Project import failed</source>
        <translation>Не вдалося імпортувати проєкт</translation>
    </message>
    <message>
        <source>The data storage folder may not have sufficient disk space. Projects may fail to import correctly.</source>
        <translation>У теці зберігання даних може бракувати місця. Проєкти можуть імпортуватися неправильно.</translation>
    </message>
    <message>
        <source>Too many polygons</source>
        <translation>Забагато полігонів</translation>
    </message>
    <message>
        <source>The file contains too many polygons or sub-polygons for %1 to import it as vector data.</source>
        <translation>Файл містить забагато полігонів або підполігонів, щоб %1 міг імпортувати його як векторні дані.</translation>
    </message>
    <message>
        <source>Cancel the import</source>
        <translation>Скасувати імпорт</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the import?</source>
        <translation>Скасувати імпорт?</translation>
    </message>
    <message>
        <source>Yes, cancel import</source>
        <translation>Так, скасувати імпорт</translation>
    </message>
    <message>
        <source>Cancel the export</source>
        <translation>Скасувати експорт</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the export?</source>
        <translation>Скасувати експорт?</translation>
    </message>
    <message>
        <source>Yes, cancel export</source>
        <translation>Так, скасувати експорт</translation>
    </message>
    <message>
        <source>Could not calculate area of imported annotation</source>
        <translation>Не вдалося обчислити площу імпортованої анотації</translation>
    </message>
    <message>
        <source>At least one annotation was ignored during import because the area could not be calculated.</source>
        <translation>Принаймні одну анотацію пропущено під час імпорту: не вдалося обчислити її площу.</translation>
    </message>
    <message>
        <source>Could not calculate area of imported boundary</source>
        <translation>Не вдалося обчислити площу імпортованої межі</translation>
    </message>
    <message>
        <source>At least one boundary was ignored during import because the area could not be calculated.</source>
        <translation>Принаймні одну межу пропущено під час імпорту: не вдалося обчислити її площу.</translation>
    </message>
    <message>
        <source>Could not calculate area of imported obstacle</source>
        <translation>Не вдалося обчислити площу імпортованої перешкоди</translation>
    </message>
    <message>
        <source>At least one obstacle was ignored during import because the area could not be calculated.</source>
        <translation>Принаймні одну перешкоду пропущено під час імпорту: не вдалося обчислити її площу.</translation>
    </message>
    <message>
        <source>Error in camera parameters file</source>
        <translation>Помилка у файлі параметрів камери</translation>
    </message>
    <message>
        <source>The camera parameters file has errors. Please check the log files for details.</source>
        <translation>Файл параметрів камери містить помилки. Подробиці у файлах журналу.</translation>
    </message>
    <message>
        <source>The camera parameters file has errors. Please check the log files for details. Ignoring the file.</source>
        <translation>Файл параметрів камери містить помилки. Подробиці у файлах журналу. Файл пропущено.</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>Немає з&apos;єднання з інтернетом</translation>
    </message>
    <message>
        <source>Cannot download the AI model. Please make sure you are connected to the internet.</source>
        <translation>Не вдається завантажити модель ШІ. Переконайтеся, що є з&apos;єднання з інтернетом.</translation>
    </message>
    <message>
        <source>No longer in organization</source>
        <translation>Ви більше не в організації</translation>
    </message>
    <message>
        <source>You are no longer a member of the organization &quot;%1&quot;. Please log out and back in again to select a different organization.</source>
        <translation>Ви більше не є членом організації «%1». Вийдіть і ввійдіть знову, щоб вибрати іншу організацію.</translation>
    </message>
    <message>
        <source>Insufficient permissions</source>
        <translation>Недостатньо прав</translation>
    </message>
    <message>
        <source>You have insufficient permissions to upload data to projects of organization &quot;%1&quot;.</source>
        <translation>У вас недостатньо прав, щоб вивантажувати дані в проєкти організації «%1».</translation>
    </message>
    <message>
        <source>Confirm to discard selection</source>
        <translation>Підтвердьте скасування вибору</translation>
    </message>
    <message>
        <source>Changing the resolution will discard your selection of days</source>
        <translation>Після зміни роздільності вибрані дні буде скинуто</translation>
    </message>
    <message>
        <source>Discard selection</source>
        <translation>Скинути вибір</translation>
    </message>
    <message>
        <source>Cannot read user settings</source>
        <translation>Не вдається прочитати налаштування користувача</translation>
    </message>
    <message>
        <source>Cannot read user settings. Please login again.</source>
        <translation>Не вдається прочитати налаштування користувача. Увійдіть знову.</translation>
    </message>
    <message>
        <source>No valid projects found. Please select other files.</source>
        <translation>Дійсних проєктів не знайдено. Виберіть інші файли.</translation>
    </message>
    <message>
        <source>To import a project, please either close &apos;%1&apos; or use the &apos;Import projects&apos; option from the settings menu.</source>
        <translation>Щоб імпортувати проєкт, закрийте &apos;%1&apos; або скористайтеся командою «Імпорт проєктів» у меню налаштувань.</translation>
    </message>
    <message>
        <source>Some boundaries were removed from the list of available boundaries because they were too large for satellite data download.</source>
        <translation>Деякі межі вилучено зі списку доступних, бо вони завеликі для завантаження супутникових даних.</translation>
    </message>
    <message>
        <source>Failed to create order</source>
        <translation>Не вдалося створити замовлення</translation>
    </message>
    <message>
        <source>We failed to create the satellite data order. This could be due to a network problem, or due to an error on our or the satellite data provider&apos;s server. No credits have been deducted.</source>
        <translation>Не вдалося створити замовлення супутникових даних. Причиною може бути проблема з мережею або помилка на нашому сервері чи сервері постачальника супутникових даних. Кредити не списано.</translation>
    </message>
    <message>
        <source>You have insufficient permissions to view or spend credits for organization &quot;%1&quot;.</source>
        <translation>У вас недостатньо прав, щоб переглядати або витрачати кредити організації «%1».</translation>
    </message>
    <message>
        <source>Missing coordinate reference system</source>
        <translation>Немає системи координат</translation>
    </message>
    <message>
        <source>The selected file is missing a coordinate reference system (CRS). Would you like to assume the data is in WGS84?</source>
        <translation>У вибраному файлі немає системи координат (СК). Вважати, що дані задано в WGS84?</translation>
    </message>
    <message>
        <source>Use WGS84</source>
        <translation>Використати WGS84</translation>
    </message>
    <message>
        <source>An error occurred while creating the orthomosaic layer.</source>
        <translation>Під час створення шару ортофотоплану сталася помилка.</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>Сеанс завершився</translation>
    </message>
    <message>
        <source>Your session is expired. Please log in again to complete this action.</source>
        <translation>Ваш сеанс завершився. Увійдіть знову, щоб завершити дію.</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>Увійти</translation>
    </message>
    <message>
        <source>Some boundaries were removed from the list of available boundaries because they were too large for basemap layer creation.</source>
        <translation>Деякі межі вилучено зі списку доступних, бо вони завеликі для створення шару з підкладки.</translation>
    </message>
    <message>
        <source>Are you sure you want to exit? Your unsaved changes will be discarded.</source>
        <translation>Вийти? Незбережені зміни буде втрачено.</translation>
    </message>
    <message>
        <source>Zone grid could not be read</source>
        <translation>Не вдалося прочитати сітку зон</translation>
    </message>
    <message>
        <source>The zone grid file of an operation layer could not be read. It has been kept as &apos;%1&apos; and the grid has been filled again from the layer&apos;s boundaries.</source>
        <translation>Не вдалося прочитати файл сітки зон шару обробки. Його збережено як &apos;%1&apos;, а сітку заповнено знову за межами шару.</translation>
    </message>
    <message>
        <source>Data restored from a backup</source>
        <translation>Дані відновлено з резервної копії</translation>
    </message>
    <message>
        <source>A storage file could not be read and has been restored from its newest readable backup; changes made after that backup may be missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation>Не вдалося прочитати файл зберігання; його відновлено з останньої читабельної резервної копії, тож зміни після неї можуть бути відсутні. Нечитабельний файл збережено як &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Data could not be restored</source>
        <translation>Не вдалося відновити дані</translation>
    </message>
    <message>
        <source>A storage file could not be read and none of its backups could be read either; the records it held are missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation>Не вдалося прочитати файл зберігання та жодну з його резервних копій; записи, що в ньому зберігалися, відсутні. Нечитабельний файл збережено як &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Processing did not finish</source>
        <translation>Обробку не завершено</translation>
    </message>
    <message>
        <source>The processing of the project &apos;%1&apos; was interrupted. Its unfinished results have been removed; import the images again to process them.</source>
        <translation>Обробку проєкту &apos;%1&apos; перервано. Незавершені результати видалено; імпортуйте зображення знову, щоб обробити їх.</translation>
    </message>
    <message>
        <source>Processing finished</source>
        <translation>Обробку завершено</translation>
    </message>
    <message>
        <source>The project&apos;s layers were made. Check the result:&lt;br&gt;%1</source>
        <translation>Шари проєкту створено. Перевірте результат:&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Data restored</source>
        <translation>Дані відновлено</translation>
    </message>
    <message>
        <source>A storage file could not be read and has been restored from the copy kept at its last write; no saved change is missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation>Не вдалося прочитати файл сховища; його відновлено з копії, збереженої під час останнього запису. Жодна збережена зміна не втрачена. Непрочитаний файл збережено як &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>NotificationWindow</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>Більше не показувати</translation>
    </message>
</context>
<context>
    <name>OperateOptionSelection</name>
    <message>
        <source>Select how you would like to create this targeted operation</source>
        <translation>Виберіть, як створити цю адресну обробку</translation>
    </message>
    <message>
        <source>Go to Magic Tool</source>
        <translation>Перейти до інструмента Magic</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>How to create the layer</source>
        <translation>Як створити шар</translation>
    </message>
    <message>
        <source>Do not pre-fill grid cells</source>
        <translation>Не заповнювати комірки сітки заздалегідь</translation>
    </message>
    <message>
        <source>Use existing annotations to pre-fill the grid</source>
        <translation>Заповнити сітку за наявними анотаціями</translation>
    </message>
    <message>
        <source>Zonation (pre-fill grid with an index layer)</source>
        <translation>Зонування (заповнити сітку за шаром індексу)</translation>
    </message>
    <message>
        <source>Use Magic Tool (pre-fill grid by marking example cells on an orthomosaic)</source>
        <translation>Інструмент Magic (заповнити сітку, позначивши комірки-приклади на ортофотоплані)</translation>
    </message>
</context>
<context>
    <name>OperationBoundary</name>
    <message>
        <source>Duplicate all boundaries</source>
        <translation>Дублювати всі межі</translation>
    </message>
    <message>
        <source>Duplicate all obstacles</source>
        <translation>Дублювати всі перешкоди</translation>
    </message>
    <message>
        <source>Convert all to obstacles</source>
        <translation>Перетворити всі на перешкоди</translation>
    </message>
    <message>
        <source>Convert all to boundaries</source>
        <translation>Перетворити всі на межі</translation>
    </message>
    <message>
        <source>Copy all to the field boundaries</source>
        <translation>Копіювати всі в межі поля</translation>
    </message>
    <message>
        <source>Copy all to the field obstacles</source>
        <translation>Копіювати всі в перешкоди поля</translation>
    </message>
    <message>
        <source>Convert all to annotations (makes copies)</source>
        <translation>Перетворити всі на анотації (створює копії)</translation>
    </message>
    <message>
        <source>Delete all boundaries</source>
        <translation>Видалити всі межі</translation>
    </message>
    <message>
        <source>Delete all obstacles</source>
        <translation>Видалити всі перешкоди</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>Без назви</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>Дублювати</translation>
    </message>
    <message>
        <source>Convert to obstacle</source>
        <translation>Перетворити на перешкоду</translation>
    </message>
    <message>
        <source>Convert to boundary</source>
        <translation>Перетворити на межу</translation>
    </message>
    <message>
        <source>Copy to the field boundaries</source>
        <translation>Копіювати в межі поля</translation>
    </message>
    <message>
        <source>Copy to the field obstacles</source>
        <translation>Копіювати в перешкоди поля</translation>
    </message>
    <message>
        <source>Convert to annotation (makes copy)</source>
        <translation>Перетворити на анотацію (створює копію)</translation>
    </message>
    <message>
        <source>This operation layer has no boundaries of its own.</source>
        <translation>Цей шар обробки не має власних меж.</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Перешкоди</translation>
    </message>
    <message>
        <source>This operation layer has no obstacles of its own.</source>
        <translation>Цей шар обробки не має власних перешкод.</translation>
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
        <translation>Завантажити всі</translation>
    </message>
</context>
<context>
    <name>OverviewsGenerator</name>
    <message>
        <source>Low storage space detected for overviews generation. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>Мало місця на диску для створення оглядів. Схоже, вільно лише %1. Усе одно продовжити?</translation>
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
        <translation>Площа</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>Кількість</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Покриття</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Середнє</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>Разом</translation>
    </message>
    <message>
        <source>Fill all empty cells</source>
        <translation>Заповнити всі порожні комірки</translation>
    </message>
    <message>
        <source>Fill all empty rate cells with:</source>
        <translation>Заповнити всі порожні комірки нормою:</translation>
    </message>
    <message>
        <source>%1. rate</source>
        <translation>%1-а норма</translation>
    </message>
    <message>
        <source>New rate</source>
        <translation>Нова норма</translation>
    </message>
    <message>
        <source>Fill now</source>
        <translation>Заповнити</translation>
    </message>
</context>
<context>
    <name>PrescriptionUnitSelection</name>
    <message>
        <source>Choose the unit for your prescription rates. You can still change it later.</source>
        <translation>Виберіть одиницю норм для карти-завдання. Її можна змінити пізніше.</translation>
    </message>
    <message>
        <source>Prescription unit</source>
        <translation>Одиниця карти-завдання</translation>
    </message>
    <message>
        <source>Operation layer name</source>
        <translation>Назва шару обробки</translation>
    </message>
    <message>
        <source>Enter operation name</source>
        <translation>Введіть назву обробки</translation>
    </message>
    <message>
        <source>The operation layer needs a name.</source>
        <translation>Шар обробки повинен мати назву.</translation>
    </message>
</context>
<context>
    <name>ProcessImagesWorker</name>
    <message>
        <source>Bundle adjustment…</source>
        <translation>Зрівнювання зв&apos;язок…</translation>
    </message>
    <message>
        <source>Accurate calibration…</source>
        <translation>Точне калібрування…</translation>
    </message>
    <message>
        <source>Creating DSM…</source>
        <translation>Створення ЦМП…</translation>
    </message>
    <message>
        <source>Stitching images…</source>
        <translation>Зшивання зображень…</translation>
    </message>
    <message>
        <source>Importing images…</source>
        <translation>Імпорт зображень…</translation>
    </message>
</context>
<context>
    <name>ProcessingSettingsDialog</name>
    <message>
        <source>Processing options</source>
        <translation>Параметри обробки</translation>
    </message>
    <message>
        <source>Fast processing</source>
        <translation>Швидка обробка</translation>
    </message>
    <message>
        <source>Rapid results. Good orthomosaic and coarse height model.</source>
        <translation>Швидкий результат. Добрий ортофотоплан і груба модель висот.</translation>
    </message>
    <message>
        <source>Ideal for:</source>
        <translation>Підходить для:</translation>
    </message>
    <message>
        <source>In field results for scouting &amp; variable rate applications</source>
        <translation>Результатів у полі для обстеження та диференційованого внесення</translation>
    </message>
    <message>
        <source>The &quot;fast&quot; processing option is not officially supported for this camera. Location errors are possible. Use &quot;accurate&quot; if possible.</source>
        <translation>Варіант обробки «швидка» офіційно не підтримується для цієї камери. Можливі похибки розташування. За можливості використовуйте «точну».</translation>
    </message>
    <message>
        <source>Accurate processing</source>
        <translation>Точна обробка</translation>
    </message>
    <message>
        <source>Accurate orthomosaic &amp; detailed height model.</source>
        <translation>Точний ортофотоплан і детальна модель висот.</translation>
    </message>
    <message>
        <source>Measurements, trial plots, spot applications, elevation analysis</source>
        <translation>Вимірювань, дослідних ділянок, точкових обробок, аналізу рельєфу</translation>
    </message>
    <message>
        <source>Weather conditions during capture</source>
        <translation>Погодні умови під час знімання</translation>
    </message>
    <message>
        <source>For more accurate radiometric correction, the weather condition during the flight should be specified.</source>
        <translation>Для точнішої радіометричної корекції слід указати погодні умови під час польоту.</translation>
    </message>
    <message>
        <source>If weather conditions are unknown, leave unselected.</source>
        <translation>Якщо погодні умови невідомі, нічого не вибирайте.</translation>
    </message>
    <message>
        <source>Overcast</source>
        <translation>Хмарно</translation>
    </message>
    <message>
        <source>Clear sky</source>
        <translation>Ясно</translation>
    </message>
    <message>
        <source>The weather is not needed: this dataset has no radiometric correction.</source>
        <translation>Погода не потрібна: у цього набору даних немає радіометричної корекції.</translation>
    </message>
    <message>
        <source>Turn on radiometric correction under Advanced settings to choose the weather.</source>
        <translation>Увімкніть радіометричну корекцію в додаткових параметрах, щоб вибрати погоду.</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>Роздільність</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>Додаткові параметри</translation>
    </message>
    <message>
        <source>Full blending</source>
        <translation>Повне змішування</translation>
    </message>
    <message>
        <source>Slightly slower, but can improve color transitions and reduce &quot;honeycomb&quot; artifacts in some exceptional cases.</source>
        <translation>Трохи повільніше, але в окремих випадках покращує колірні переходи й зменшує артефакти «стільники».</translation>
    </message>
    <message>
        <source>See example on the right.</source>
        <translation>Див. приклад праворуч.</translation>
    </message>
    <message>
        <source>Rig relative calibration</source>
        <translation>Відносне калібрування системи камер</translation>
    </message>
    <message>
        <source>Slightly slower, but can reduce &quot;rainbow&quot; artifacts caused by misaligned color bands.</source>
        <translation>Трохи повільніше, але зменшує артефакти «веселки» через зміщення колірних каналів.</translation>
    </message>
    <message>
        <source>Radiometric correction</source>
        <translation>Радіометрична корекція</translation>
    </message>
    <message>
        <source>GPU acceleration</source>
        <translation>Прискорення на GPU</translation>
    </message>
    <message>
        <source>GPU acceleration reduces processing time. Disable if you prefer to use CPU processing only. Available only for RGB datasets.</source>
        <translation>Прискорення на GPU скорочує час обробки. Вимкніть, якщо хочете обробляти лише на CPU. Доступно лише для наборів даних RGB.</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>Застосувати</translation>
    </message>
</context>
<context>
    <name>ProgressBackend</name>
    <message>
        <source>Stop processing</source>
        <translation>Зупинити обробку</translation>
    </message>
    <message>
        <source>%1 | %2%</source>
        <translation>%1 | %2%</translation>
    </message>
    <message>
        <source>about %1 remaining</source>
        <translation>залишилося близько %1</translation>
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
        <translation>Створення оглядів…</translation>
    </message>
</context>
<context>
    <name>ProjectCard</name>
    <message>
        <source>Boundary area</source>
        <translation>Площа межі</translation>
    </message>
    <message>
        <source>This project has missing data</source>
        <translation>У цьому проєкті бракує даних</translation>
    </message>
</context>
<context>
    <name>ProjectImportService</name>
    <message>
        <source>Importing map…</source>
        <translation>Імпорт карти…</translation>
    </message>
    <message>
        <source>Importing project…</source>
        <translation>Імпорт проєкту…</translation>
    </message>
</context>
<context>
    <name>ProjectItemModel</name>
    <message>
        <source>Captured %1</source>
        <translation>Знято %1</translation>
    </message>
    <message>
        <source>Captured %1 to %2</source>
        <translation>Знято з %1 по %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>З %1 по %2</translation>
    </message>
</context>
<context>
    <name>ProjectMapOverlayTools</name>
    <message>
        <source>Compare</source>
        <translation>Порівняти</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>Подвійний</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>Розділений</translation>
    </message>
    <message>
        <source>Draw boundary</source>
        <translation>Намалювати межу</translation>
    </message>
    <message>
        <source>AI Boundary</source>
        <translation>Межа ШІ</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>Перешкода</translation>
    </message>
    <message>
        <source>AI Obstacle</source>
        <translation>Перешкода ШІ</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>Анотація</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>Точка</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Підрахунок</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>Лінія</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Площа</translation>
    </message>
    <message>
        <source>AI Area</source>
        <translation>Площа ШІ</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>Пошук</translation>
    </message>
    <message>
        <source>Search place or coordinates</source>
        <translation>Пошук місця або координат</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Вулиці</translation>
    </message>
</context>
<context>
    <name>ProjectSettingsPage</name>
    <message>
        <source>Project settings</source>
        <translation>Параметри проєкту</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Введіть опис</translation>
    </message>
    <message>
        <source>Crop information</source>
        <translation>Відомості про культуру</translation>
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
        <translation>Структура проєкту</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Клієнт</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Організація</translation>
    </message>
    <message>
        <source>Farm</source>
        <translation>Господарство</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Вибрати</translation>
    </message>
    <message>
        <source>Data handling</source>
        <translation>Робота з даними</translation>
    </message>
    <message>
        <source>Export project</source>
        <translation>Експортувати проєкт</translation>
    </message>
    <message>
        <source>Export log files</source>
        <translation>Експорт файлів журналу</translation>
    </message>
    <message>
        <source>To access this project please download and install the latest version of %1.</source>
        <translation>Щоб відкрити цей проєкт, завантажте та встановіть найновішу версію %1.</translation>
    </message>
    <message>
        <source>Delete project</source>
        <translation>Видалити проєкт</translation>
    </message>
</context>
<context>
    <name>ProjectSummaryPdfPage</name>
    <message>
        <source>Layer name</source>
        <translation>Назва шару</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Центр</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>Сторінка</translation>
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
        <translation>Відомості</translation>
    </message>
</context>
<context>
    <name>ProjectViewToolbar</name>
    <message>
        <source>Import</source>
        <translation>Імпорт</translation>
    </message>
    <message>
        <source>Indices</source>
        <translation>Індекси</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Обробка</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>Виміряти</translation>
    </message>
    <message>
        <source>Measure area</source>
        <translation>Виміряти площу</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>Edit name &amp; description</source>
        <translation>Змінити назву й опис</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>Закрити проєкт</translation>
    </message>
</context>
<context>
    <name>ProjectsExport</name>
    <message>
        <source>Export projects</source>
        <translation>Експорт проєктів</translation>
    </message>
    <message>
        <source>Some selected projects have missing data</source>
        <translation>У деяких вибраних проєктах бракує даних</translation>
    </message>
    <message>
        <source>Do not export files that are stored in the data storage folder (advanced)</source>
        <translation>Не експортувати файли, що зберігаються в теці зберігання даних (додатково)</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message numerus="yes">
        <source>Export project(s)</source>
        <translation>
            <numerusform>Експортувати проєкт</numerusform>
            <numerusform>Експортувати проєкти</numerusform>
            <numerusform>Експортувати проєкти</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectsImport</name>
    <message>
        <source>Import projects</source>
        <translation>Імпорт проєктів</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message numerus="yes">
        <source>Import project(s)</source>
        <translation>
            <numerusform>Імпортувати проєкт</numerusform>
            <numerusform>Імпортувати проєкти</numerusform>
            <numerusform>Імпортувати проєкти</numerusform>
        </translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Вибрати файли</translation>
    </message>
</context>
<context>
    <name>ProjectsLearnMoreLink</name>
    <message>
        <source>Learn more</source>
        <translation>Докладніше</translation>
    </message>
</context>
<context>
    <name>ProjectsList</name>
    <message>
        <source>Select projects</source>
        <translation>Вибрати проєкти</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Size on disk</source>
        <translation>Розмір на диску</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Створено</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Змінено</translation>
    </message>
    <message>
        <source>(duplicate)</source>
        <translation>(дублікат)</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Histogram and legend</source>
        <translation>Гістограма й легенда</translation>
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
        <translation>менше %1 GiB</translation>
    </message>
</context>
<context>
    <name>QmlMisc</name>
    <message>
        <source>Name already exists, please rename</source>
        <translation>Така назва вже є, перейменуйте</translation>
    </message>
    <message>
        <source>Invalid characters, %1 not permitted</source>
        <translation>Неприпустимі символи, %1 не дозволено</translation>
    </message>
    <message>
        <source>Invalid name</source>
        <translation>Неприпустима назва</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesDialog</name>
    <message>
        <source>Welcome to %1 %2</source>
        <translation>Ласкаво просимо до %1 %2</translation>
    </message>
    <message>
        <source>Do not show this again</source>
        <translation>Більше не показувати</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Докладніше</translation>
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
        <translation>Перейменувати вкладення</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Enter a name for the attachment.</source>
        <translation>Введіть назву вкладення.</translation>
    </message>
</context>
<context>
    <name>RenameProjectDialog</name>
    <message>
        <source>Enter a name for the project.</source>
        <translation>Введіть назву проєкту.</translation>
    </message>
    <message>
        <source>A project name cannot contain any of these characters: /  : * ? &quot; &lt; &gt; |</source>
        <translation>Назва проєкту не може містити символи: /  : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>Another project already has this name.</source>
        <translation>Проєкт із такою назвою вже є.</translation>
    </message>
    <message>
        <source>Edit name &amp; description</source>
        <translation>Змінити назву й опис</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>Введіть опис</translation>
    </message>
</context>
<context>
    <name>ReportData</name>
    <message>
        <source>Export PDF report</source>
        <translation>Експорт звіту PDF</translation>
    </message>
</context>
<context>
    <name>ReportDataContent</name>
    <message>
        <source>Help shape the future of Vadud Oravurov! Share your feedback here.</source>
        <translation>Допоможіть розвивати Vadud Oravurov! Поділіться відгуком тут.</translation>
    </message>
    <message>
        <source>Note: You can always re-open this report from the index layer for which it was generated.</source>
        <translation>Примітка: цей звіт завжди можна знову відкрити із шару індексу, для якого його створено.</translation>
    </message>
</context>
<context>
    <name>ReportDateButton</name>
    <message>
        <source>Select date</source>
        <translation>Вибрати дату</translation>
    </message>
</context>
<context>
    <name>ReportDetailsPage</name>
    <message>
        <source>Customize PDF report</source>
        <translation>Налаштувати звіт PDF</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>(max. 40 characters)</source>
        <translation>(не більше 40 символів)</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>Адреса</translation>
    </message>
    <message>
        <source>(max. 60 characters)</source>
        <translation>(не більше 60 символів)</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>Адреса ел. пошти</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>Введіть дійсну адресу електронної пошти.</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>Телефон</translation>
    </message>
    <message>
        <source>Add logo</source>
        <translation>Додати логотип</translation>
    </message>
    <message>
        <source>Delete logo</source>
        <translation>Видалити логотип</translation>
    </message>
    <message>
        <source>Upload your own image to display as the logo in the PDF report. A square image less than 1MB in size is recommended.</source>
        <translation>Завантажте власне зображення для логотипа у звіті PDF. Рекомендовано квадратне зображення розміром менше 1 МБ.</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>Вибрати зображення</translation>
    </message>
</context>
<context>
    <name>ReportOtherCrop</name>
    <message>
        <source>We are constantly adding more crop types. Please let us know which crop types you require by clicking here.</source>
        <translation>Ми постійно додаємо нові культури. Повідомте, які культури вам потрібні, натиснувши тут.</translation>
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
        <translation>Vadud Oravurov використовує передові моделі ШІ для оцінки стану й розвитку ваших посівів. Він спирається на великі обсяги даних, як-от:</translation>
    </message>
    <message>
        <source>Weather patterns</source>
        <translation>Погодні закономірності</translation>
    </message>
    <message>
        <source>Soil conditions</source>
        <translation>Ґрунтові умови</translation>
    </message>
    <message>
        <source>Our own crop growth model</source>
        <translation>Наша власна модель росту культур</translation>
    </message>
    <message>
        <source>You&apos;ll receive a customized report that empowers you to make informed decisions for your agricultural practices.</source>
        <translation>Ви отримаєте персональний звіт, що допоможе ухвалювати обґрунтовані агрономічні рішення.</translation>
    </message>
    <message>
        <source>Crop type on the field</source>
        <translation>Культура на полі</translation>
    </message>
    <message>
        <source>Planting date</source>
        <translation>Дата сівби</translation>
    </message>
    <message>
        <source>Image acquisition date</source>
        <translation>Дата знімання</translation>
    </message>
    <message>
        <source>Image acquisition date (day of drone flight)</source>
        <translation>Дата знімання (день польоту дрона)</translation>
    </message>
    <message>
        <source>Field was artificially irrigated</source>
        <translation>Поле зрошувалося</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
    </message>
</context>
<context>
    <name>ResolutionSettings</name>
    <message>
        <source>Low resolution</source>
        <translation>Низька роздільність</translation>
    </message>
    <message>
        <source>Ground sampling distance</source>
        <translation>Просторова роздільність на місцевості</translation>
    </message>
    <message>
        <source>Full resolution</source>
        <translation>Повна роздільність</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>Розмір файлу</translation>
    </message>
    <message>
        <source>Processing time</source>
        <translation>Час обробки</translation>
    </message>
    <message>
        <source>Pansharpening</source>
        <translation>Паншарпенінг</translation>
    </message>
    <message>
        <source>Use panchromatic band to sharpen other channels.</source>
        <translation>Використати панхроматичний канал для підвищення різкості інших каналів.</translation>
    </message>
    <message>
        <source>Note: This may lower the accuracy of the radiometric correction.</source>
        <translation>Примітка: це може знизити точність радіометричної корекції.</translation>
    </message>
</context>
<context>
    <name>ResolutionToggle</name>
    <message>
        <source>Standard (%1)</source>
        <translation>Стандартна (%1)</translation>
    </message>
    <message>
        <source>High resolution (%1)</source>
        <translation>Висока роздільність (%1)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>Нове</translation>
    </message>
</context>
<context>
    <name>RestrictScannedImageTypeDialog</name>
    <message>
        <source>Image type selection</source>
        <translation>Вибір типу зображень</translation>
    </message>
    <message>
        <source>The chosen images are TIFF and JPEG files. Which of them should be processed?</source>
        <translation>Вибрані зображення — файли TIFF і JPEG. Які з них обробити?</translation>
    </message>
    <message>
        <source>TIFF images</source>
        <translation>Зображення TIFF</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>Зображення JPEG</translation>
    </message>
    <message>
        <source>TIFF and JPG images</source>
        <translation>Зображення TIFF і JPG</translation>
    </message>
</context>
<context>
    <name>RightTools</name>
    <message>
        <source>Selected days</source>
        <translation>Вибрані дні</translation>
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
        <translation>ЛІВЕ КЛАЦАННЯ</translation>
    </message>
    <message>
        <source>RIGHT CLICK</source>
        <translation>ПРАВЕ КЛАЦАННЯ</translation>
    </message>
    <message>
        <source>Shape detail</source>
        <translation>Деталізація контуру</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Дрібна</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>Груба</translation>
    </message>
    <message>
        <source>Add object to selection.</source>
        <translation>Додати об&apos;єкт до виділення.</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>TAB</translation>
    </message>
    <message>
        <source>Finish object.</source>
        <translation>Завершити об&apos;єкт.</translation>
    </message>
    <message>
        <source>Enlarge current object.</source>
        <translation>Збільшити поточний об&apos;єкт.</translation>
    </message>
    <message>
        <source>Select what you do NOT want.</source>
        <translation>Виберіть те, що НЕ потрібно.</translation>
    </message>
    <message>
        <source>(or ⇧ Shift + left click)</source>
        <translation>(або ⇧ Shift + ліве клацання)</translation>
    </message>
    <message>
        <source>CTRL + Z</source>
        <translation>CTRL + Z</translation>
    </message>
    <message>
        <source>Undo last step.</source>
        <translation>Скасувати останній крок.</translation>
    </message>
    <message>
        <source>Shrink current object.</source>
        <translation>Зменшити поточний об&apos;єкт.</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>Докладніше</translation>
    </message>
</context>
<context>
    <name>SAMOverlay</name>
    <message>
        <source>Low accuracy, wait for higher accuracy</source>
        <translation>Низька точність, зачекайте на вищу точність</translation>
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
        <translation>Інструменти ШІ обводять фігури за допомогою моделі сегментації, якої немає на цьому комп&apos;ютері і яку не можна завантажити: для цієї інсталяції не налаштовано службу моделей. Щоб користуватися ними, скопіюйте файли моделі до %1.</translation>
    </message>
    <message>
        <source>AI tools not available</source>
        <translation>Інструменти ШІ недоступні</translation>
    </message>
</context>
<context>
    <name>ScanImagesBackend</name>
    <message>
        <source>none</source>
        <translation>немає</translation>
    </message>
    <message>
        <source>camera only</source>
        <translation>лише камера</translation>
    </message>
    <message>
        <source>sun sensor</source>
        <translation>датчик освітленості</translation>
    </message>
    <message>
        <source>sun sensor with the sun&apos;s angle (pose from the camera)</source>
        <translation>датчик освітленості з кутом сонця (положення за камерою)</translation>
    </message>
    <message>
        <source>sun sensor with the sun&apos;s angle (pose from the IMU)</source>
        <translation>датчик освітленості з кутом сонця (положення за IMU)</translation>
    </message>
    <message>
        <source>sun sensor&apos;s own illumination model</source>
        <translation>власна модель освітлення датчика освітленості</translation>
    </message>
</context>
<context>
    <name>ScanImagesSummary</name>
    <message>
        <source>Import details</source>
        <translation>Відомості про імпорт</translation>
    </message>
    <message>
        <source>No images chosen.</source>
        <translation>Зображення не вибрано.</translation>
    </message>
    <message>
        <source>Images scanned.</source>
        <translation>Зображення проскановано.</translation>
    </message>
    <message>
        <source>Scanning images…</source>
        <translation>Сканування зображень…</translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation>Час знімання</translation>
    </message>
    <message>
        <source>Processing options</source>
        <translation>Параметри обробки</translation>
    </message>
    <message>
        <source>Start processing</source>
        <translation>Почати обробку</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>Тип файлу</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>Кількість зображень</translation>
    </message>
    <message>
        <source>Storage size</source>
        <translation>Обсяг даних</translation>
    </message>
    <message numerus="yes">
        <source>%1, all %n photo(s) scanned</source>
        <translation>
            <numerusform>%1, проскановано всі знімки: %n</numerusform>
            <numerusform>%1, проскановано всі знімки: %n</numerusform>
            <numerusform>%1, проскановано всі знімки: %n</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScanImagesWarningsDialog</name>
    <message>
        <source>Locate the thermal calibration file</source>
        <translation>Знайти файл теплового калібрування</translation>
    </message>
    <message>
        <source>Detected issues in your dataset</source>
        <translation>У наборі даних виявлено проблеми</translation>
    </message>
    <message>
        <source>Locate %1…</source>
        <translation>Знайти %1…</translation>
    </message>
    <message>
        <source>Solved: the file was added.</source>
        <translation>Вирішено: файл додано.</translation>
    </message>
    <message>
        <source>No issues were found.</source>
        <translation>Проблем не виявлено.</translation>
    </message>
</context>
<context>
    <name>SelectedDates</name>
    <message>
        <source>Orthomosaic and NDVI</source>
        <translation>Ортофотоплан і NDVI</translation>
    </message>
    <message>
        <source>Create layers</source>
        <translation>Створити шари</translation>
    </message>
</context>
<context>
    <name>SessionValidationService</name>
    <message>
        <source>No cloud configured</source>
        <translation>Хмару не налаштовано</translation>
    </message>
    <message>
        <source>This installation has no cloud configured, so this feature is not available.</source>
        <translation>Для цього встановлення не налаштовано хмару, тому функція недоступна.</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>Налаштування</translation>
    </message>
    <message>
        <source>App settings</source>
        <translation>Параметри програми</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>Одиниці</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Імперські</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Метричні</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>Мова</translation>
    </message>
    <message>
        <source>Basemap</source>
        <translation>Підкладка</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>Власні</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>Стандарт</translation>
    </message>
    <message>
        <source>Customize PDF report</source>
        <translation>Налаштувати звіт PDF</translation>
    </message>
    <message>
        <source>Data handling</source>
        <translation>Робота з даними</translation>
    </message>
    <message>
        <source>Data storage folder</source>
        <translation>Тека зберігання даних</translation>
    </message>
    <message>
        <source>Camera parameters file</source>
        <translation>Файл параметрів камери</translation>
    </message>
    <message>
        <source>Export projects</source>
        <translation>Експорт проєктів</translation>
    </message>
    <message>
        <source>Import projects</source>
        <translation>Імпорт проєктів</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>Обліковий запис</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>Вийти</translation>
    </message>
    <message>
        <source>More</source>
        <translation>Ще</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>Правова інформація</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>Подяки</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Вибрати файли</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
</context>
<context>
    <name>ShareMenu</name>
    <message>
        <source>Share</source>
        <translation>Поділитися</translation>
    </message>
    <message>
        <source>Share to cloud</source>
        <translation>Поділитися в хмарі</translation>
    </message>
    <message>
        <source>Share to John Deere</source>
        <translation>Поділитися з John Deere</translation>
    </message>
</context>
<context>
    <name>ShareToCloud</name>
    <message>
        <source>Share to cloud</source>
        <translation>Поділитися в хмарі</translation>
    </message>
    <message>
        <source>No cloud is configured for this installation, so projects cannot be shared.</source>
        <translation>Для цього встановлення не налаштовано хмару, тому ділитися проєктами не можна.</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>Немає з&apos;єднання з інтернетом.</translation>
    </message>
    <message>
        <source>Surface model (DSM)</source>
        <translation>Модель поверхні (ЦМП)</translation>
    </message>
    <message>
        <source>Index layer</source>
        <translation>Шар індексу</translation>
    </message>
    <message>
        <source>Annotations of</source>
        <translation>Анотації шару</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>Масштаб</translation>
    </message>
    <message>
        <source>Upload size (approx.):</source>
        <translation>Обсяг вивантаження (прибл.):</translation>
    </message>
    <message>
        <source>Cloud project name</source>
        <translation>Назва проєкту в хмарі</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Вивантажити</translation>
    </message>
    <message>
        <source>Upload finished</source>
        <translation>Вивантаження завершено</translation>
    </message>
    <message>
        <source>Open in the cloud</source>
        <translation>Відкрити в хмарі</translation>
    </message>
</context>
<context>
    <name>ShareToCloudBackend</name>
    <message>
        <source>Uploading…</source>
        <translation>Вивантаження…</translation>
    </message>
</context>
<context>
    <name>ShareToJohnDeere</name>
    <message>
        <source>Upload to John Deere</source>
        <translation>Вивантажити в John Deere</translation>
    </message>
    <message>
        <source>Upload to</source>
        <translation>Вивантажити в</translation>
    </message>
    <message>
        <source>Disconnect from John Deere</source>
        <translation>Від&apos;єднатися від John Deere</translation>
    </message>
    <message>
        <source>You are not connected yet with the John Deere operation center.</source>
        <translation>Ви ще не під&apos;єднані до John Deere Operations Center.</translation>
    </message>
    <message>
        <source>No John Deere connection is configured for this installation.</source>
        <translation>Для цього встановлення не налаштовано під&apos;єднання до John Deere.</translation>
    </message>
    <message>
        <source>Something went wrong, please contact the support team.</source>
        <translation>Щось пішло не так, зверніться до служби підтримки.</translation>
    </message>
    <message>
        <source>Connect with John Deere</source>
        <translation>Під&apos;єднатися до John Deere</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>Організація</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>Клієнт</translation>
    </message>
    <message>
        <source>Farm</source>
        <translation>Господарство</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>Поле</translation>
    </message>
    <message>
        <source>What do you want to upload?</source>
        <translation>Що ви хочете вивантажити?</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>Шар</translation>
    </message>
    <message>
        <source>Prescription map</source>
        <translation>Карта-завдання</translation>
    </message>
    <message>
        <source>The selected organization is not connected</source>
        <translation>Вибрану організацію не під&apos;єднано</translation>
    </message>
    <message>
        <source>The selected partner organization does not have permission to upload files.</source>
        <translation>Вибрана партнерська організація не має права вивантажувати файли.</translation>
    </message>
    <message>
        <source>DSM</source>
        <translation>ЦМП</translation>
    </message>
    <message>
        <source>Type of layer to upload</source>
        <translation>Тип шару для вивантаження</translation>
    </message>
    <message>
        <source>We downsampled the layer to %1% for the upload because the original size is not supported by My John Deere.</source>
        <translation>Ми зменшили шар до %1% для вивантаження, бо My John Deere не підтримує початковий розмір.</translation>
    </message>
    <message>
        <source>Selected layer</source>
        <translation>Вибраний шар</translation>
    </message>
    <message>
        <source>Summary name on John Deere</source>
        <translation>Назва зведення в John Deere</translation>
    </message>
    <message>
        <source>Layer summary name is empty</source>
        <translation>Назва зведення шару порожня</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>Опис:</translation>
    </message>
    <message>
        <source>Description too long</source>
        <translation>Опис задовгий</translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation>Час знімання</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>РРРР-ММ-ДД</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>Вивантажити</translation>
    </message>
    <message>
        <source>Prescription map file name</source>
        <translation>Назва файлу карти-завдання</translation>
    </message>
    <message>
        <source>Max. 65 charaters</source>
        <translation>Не більше 65 символів</translation>
    </message>
    <message>
        <source>Too short. Minimum 5 characters.</source>
        <translation>Закоротко. Щонайменше 5 символів.</translation>
    </message>
    <message>
        <source>Invalid characters, %1 not permitted</source>
        <translation>Неприпустимі символи, %1 не дозволено</translation>
    </message>
    <message>
        <source>Select operation for upload</source>
        <translation>Виберіть обробку для вивантаження</translation>
    </message>
    <message>
        <source>Some operation layers were excluded because all cells are empty.</source>
        <translation>Деякі шари обробки виключено, бо всі їхні комірки порожні.</translation>
    </message>
    <message>
        <source>Prescription rates</source>
        <translation>Норми карти-завдання</translation>
    </message>
    <message>
        <source>Note: Changes to rates only apply to this export and are not saved.</source>
        <translation>Примітка: зміни норм діють лише для цього експорту й не зберігаються.</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>Зона %1</translation>
    </message>
    <message>
        <source>Total amount: %1</source>
        <translation>Загальна кількість: %1</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Розмір комірки</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>Перегляд</translation>
    </message>
    <message>
        <source>All rates are set to zero. Change at least one rate to upload.</source>
        <translation>Усі норми дорівнюють нулю. Змініть принаймні одну норму, щоб вивантажити.</translation>
    </message>
    <message>
        <source>John Deere boundary name</source>
        <translation>Назва межі в John Deere</translation>
    </message>
    <message>
        <source>Max. 100 charaters</source>
        <translation>Не більше 100 символів</translation>
    </message>
    <message>
        <source>Boundary name is empty</source>
        <translation>Назва межі порожня</translation>
    </message>
    <message>
        <source>Boundary name already exists</source>
        <translation>Межа з такою назвою вже є</translation>
    </message>
    <message>
        <source>Style of boundary holes</source>
        <translation>Вигляд отворів у межі</translation>
    </message>
    <message>
        <source>Keep as hole</source>
        <translation>Залишити отвором</translation>
    </message>
    <message>
        <source>Convert to obstacle</source>
        <translation>Перетворити на перешкоду</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Перешкоди</translation>
    </message>
    <message>
        <source>Obstacle style on John Deere</source>
        <translation>Вигляд перешкод у John Deere</translation>
    </message>
    <message>
        <source>Impassable</source>
        <translation>Непроїзна</translation>
    </message>
    <message>
        <source>Passable</source>
        <translation>Проїзна</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Layer from basemap</source>
        <translation>Шар із підкладки</translation>
    </message>
    <message>
        <source>Select at least one boundary to define the area for the basemap capture</source>
        <translation>Виберіть принаймні одну межу, щоб задати область знімання підкладки</translation>
    </message>
    <message>
        <source>Add buffer</source>
        <translation>Додати буфер</translation>
    </message>
    <message>
        <source>Magic tool</source>
        <translation>Інструмент Magic</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Крок %1 з %2</translation>
    </message>
    <message>
        <source>Start magic</source>
        <translation>Запустити Magic</translation>
    </message>
    <message>
        <source>Clean up</source>
        <translation>Очищення</translation>
    </message>
    <message>
        <source>Output settings</source>
        <translation>Параметри результату</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>Перетворити</translation>
    </message>
    <message>
        <source>Plant counting</source>
        <translation>Підрахунок рослин</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>Далі</translation>
    </message>
    <message>
        <source>Start counting</source>
        <translation>Почати підрахунок</translation>
    </message>
    <message>
        <source>Model key (64 hexadecimal digits)</source>
        <translation>Ключ моделі (64 шістнадцяткові цифри)</translation>
    </message>
    <message>
        <source>Use key</source>
        <translation>Використати ключ</translation>
    </message>
</context>
<context>
    <name>SidebarCleanUp</name>
    <message>
        <source>Finalize your selection</source>
        <translation>Завершіть виділення</translation>
    </message>
    <message>
        <source>Reset selection</source>
        <translation>Скинути виділення</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>Пензель</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>Додати</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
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
        <translation>Укажіть відомості про культуру для цього набору даних або виберіть «Не знаю». Це може покращити роботу інструмента.</translation>
    </message>
    <message>
        <source>Crop type</source>
        <translation>Культура</translation>
    </message>
    <message>
        <source>Specify crop type</source>
        <translation>Укажіть тип культури</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>Культура</translation>
    </message>
    <message>
        <source>Specify crop</source>
        <translation>Укажіть культуру</translation>
    </message>
    <message>
        <source>Growth stage</source>
        <translation>Фаза розвитку</translation>
    </message>
    <message>
        <source>Specify growth stage</source>
        <translation>Укажіть фазу розвитку</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>Нотатки</translation>
    </message>
    <message>
        <source>E.g. &quot;weeds&quot;, &quot;replanting&quot;</source>
        <translation>Напр. «бур&apos;яни», «пересів»</translation>
    </message>
</context>
<context>
    <name>SidebarGridSetup</name>
    <message>
        <source>Define the grid that your selection will be based on</source>
        <translation>Задайте сітку, на якій ґрунтуватиметься виділення</translation>
    </message>
    <message>
        <source>Cell size (m)</source>
        <translation>Розмір комірки (м)</translation>
    </message>
    <message>
        <source>Smaller cell sizes degrade selection performance. If possible, use a larger cell size or acquire higher-resolution data.</source>
        <translation>Менший розмір комірки погіршує якість виділення. За можливості використовуйте більший розмір комірки або дані вищої роздільності.</translation>
    </message>
    <message>
        <source>Rotation (°)</source>
        <translation>Поворот (°)</translation>
    </message>
    <message>
        <source>Horizontal offset (m)</source>
        <translation>Зсув по горизонталі (м)</translation>
    </message>
    <message>
        <source>Vertical offset (m)</source>
        <translation>Зсув по вертикалі (м)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>Скинути</translation>
    </message>
</context>
<context>
    <name>SidebarLabelSelection</name>
    <message>
        <source>Mark some grid cells you want and some you don&apos;t want selected - the tool will complete the selection for you</source>
        <translation>Позначте кілька комірок сітки, які потрібно виділити, і кілька непотрібних — інструмент завершить виділення за вас</translation>
    </message>
    <message>
        <source>Wanted</source>
        <translation>Потрібні</translation>
    </message>
    <message>
        <source>Not wanted</source>
        <translation>Непотрібні</translation>
    </message>
    <message>
        <source>Mark at least 3 cells you want</source>
        <translation>Позначте щонайменше 3 потрібні комірки</translation>
    </message>
    <message>
        <source>Mark at least 3 cells you don&apos;t want</source>
        <translation>Позначте щонайменше 3 непотрібні комірки</translation>
    </message>
    <message>
        <source>Reset marked cells</source>
        <translation>Скинути позначені комірки</translation>
    </message>
    <message>
        <source>Mark examples</source>
        <translation>Позначити приклади</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>Підрахунок</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>Ігнорувати</translation>
    </message>
    <message>
        <source>Mark at least 3 plants to count</source>
        <translation>Позначте щонайменше 3 рослини для підрахунку</translation>
    </message>
    <message>
        <source>Mark at least 3 spots to ignore</source>
        <translation>Позначте щонайменше 3 місця, які слід ігнорувати</translation>
    </message>
    <message>
        <source>Reset marked examples</source>
        <translation>Скинути позначені приклади</translation>
    </message>
    <message>
        <source>Switch between count and ignore</source>
        <translation>Перемкнути підрахунок/ігнорування</translation>
    </message>
    <message>
        <source>Click and drag to move the map</source>
        <translation>Клацніть і перетягніть, щоб зсунути карту</translation>
    </message>
    <message>
        <source>Undo last action</source>
        <translation>Скасувати останню дію</translation>
    </message>
    <message>
        <source>Redo last action</source>
        <translation>Повторити останню дію</translation>
    </message>
    <message>
        <source>Random labels</source>
        <translation>Випадкові мітки</translation>
    </message>
    <message>
        <source>Mark every plant to count and some spots to ignore. No counting model is available here, so the count is the plants you mark.</source>
        <translation>Позначте кожну рослину для підрахунку та кілька місць, які слід пропустити. Модель підрахунку тут недоступна, тож результат — це позначені вами рослини.</translation>
    </message>
    <message>
        <source>Click a plant to circle it at the size placed last, or drag from its centre to its edge to size the circle.</source>
        <translation>Клацніть рослину, щоб обвести її колом останнього розміру, або потягніть від її центру до краю, щоб задати розмір кола.</translation>
    </message>
</context>
<context>
    <name>SidebarLayerSelection</name>
    <message>
        <source>Select the layer for the magic selection tool</source>
        <translation>Виберіть шар для інструмента виділення Magic</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Перешкоди</translation>
    </message>
    <message>
        <source>The selected boundaries are not overlapping the layer.</source>
        <translation>Вибрані межі не перетинаються з шаром.</translation>
    </message>
    <message>
        <source>Select the layer for the plant counting tool</source>
        <translation>Виберіть шар для інструмента підрахунку рослин</translation>
    </message>
    <message>
        <source>Select at least one boundary to define the area where plants will be counted</source>
        <translation>Виберіть принаймні одну межу, щоб задати область підрахунку рослин</translation>
    </message>
</context>
<context>
    <name>SidebarSaveResult</name>
    <message>
        <source>Area annotation</source>
        <translation>Площинна анотація</translation>
    </message>
    <message>
        <source>Operation layer</source>
        <translation>Шар обробки</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>Перешкода</translation>
    </message>
    <message>
        <source>Annotation name</source>
        <translation>Назва анотації</translation>
    </message>
    <message>
        <source>Operation layer name</source>
        <translation>Назва шару обробки</translation>
    </message>
    <message>
        <source>Boundary name</source>
        <translation>Назва межі</translation>
    </message>
    <message>
        <source>Obstacle name</source>
        <translation>Назва перешкоди</translation>
    </message>
    <message>
        <source>Choose how you would like to convert your selection</source>
        <translation>Виберіть, як перетворити виділення</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>Перетворити на</translation>
    </message>
    <message>
        <source>One sub polygon per grid cell</source>
        <translation>Один підполігон на комірку сітки</translation>
    </message>
    <message>
        <source>Learn from my data</source>
        <translation>Навчатися на моїх даних</translation>
    </message>
    <message>
        <source>Choose how you would like to convert your plant count</source>
        <translation>Виберіть, як перетворити результат підрахунку рослин</translation>
    </message>
    <message>
        <source>Data sharing is not available for this build or account.</source>
        <translation>Обмін даними недоступний для цієї збірки або облікового запису.</translation>
    </message>
    <message>
        <source>%1 will use your marked examples to enhance your future experience with the plant counting tool.</source>
        <translation>%1 використає позначені вами приклади, щоб покращити роботу інструмента підрахунку рослин у майбутньому.</translation>
    </message>
</context>
<context>
    <name>SidebarSearchTerm</name>
    <message>
        <source>Optionally describe what you want to select; it can help the tool</source>
        <translation>За бажання опишіть, що потрібно виділити; це може допомогти інструменту</translation>
    </message>
    <message>
        <source>What to select</source>
        <translation>Що виділити</translation>
    </message>
    <message>
        <source>Enter search term</source>
        <translation>Введіть пошуковий запит</translation>
    </message>
</context>
<context>
    <name>SidebarUnitSelection</name>
    <message>
        <source>Choose the unit for your prescription rates. You can still change it later.</source>
        <translation>Виберіть одиницю норм для карти-завдання. Її можна змінити пізніше.</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>Об&apos;єм</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>Маса</translation>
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
        <translation>Далі</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>Крок %1 з %2</translation>
    </message>
</context>
<context>
    <name>StatisticsSummary</name>
    <message>
        <source>Calculating statistics…</source>
        <translation>Обчислення статистики…</translation>
    </message>
    <message>
        <source>Mean ± standard deviation</source>
        <translation>Середнє ± стандартне відхилення</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Площа</translation>
    </message>
</context>
<context>
    <name>StatisticsTable</name>
    <message>
        <source>Deviation</source>
        <translation>Відхилення</translation>
    </message>
    <message>
        <source>Difference of the mean index of this rate to the mean index of the whole boundary area</source>
        <translation>Різниця між середнім індексом цієї норми та середнім індексом усієї площі межі</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Покриття</translation>
    </message>
    <message>
        <source>How much of the total area of the boundary is covered by the cells with this rate</source>
        <translation>Яку частину загальної площі межі вкривають комірки з цією нормою</translation>
    </message>
</context>
<context>
    <name>StatusMessageService</name>
    <message>
        <source>Area is too large for satellite download</source>
        <translation>Площа завелика для завантаження супутникових даних</translation>
    </message>
    <message>
        <source>Make the boundary area smaller to enable usage for satellite imagery download.</source>
        <translation>Зменште площу межі, щоб використати її для завантаження супутникових знімків.</translation>
    </message>
    <message>
        <source>Dimensions are too large for satellite download</source>
        <translation>Розміри завеликі для завантаження супутникових даних</translation>
    </message>
    <message>
        <source>Reduce the width and/or height of the boundary to enable usage for satellite imagery download.</source>
        <translation>Зменште ширину та/або висоту межі, щоб використати її для завантаження супутникових знімків.</translation>
    </message>
    <message>
        <source>Area is too large for basemap layer creation</source>
        <translation>Площа завелика для створення шару з підкладки</translation>
    </message>
    <message>
        <source>Make the boundary area smaller to enable basemap layer creation.</source>
        <translation>Зменште площу межі, щоб створити шар із підкладки.</translation>
    </message>
    <message>
        <source>Capture area is too large for basemap layer creation</source>
        <translation>Область знімання завелика для створення шару з підкладки</translation>
    </message>
    <message>
        <source>The capture area exceeds the maximum allowed size. Reduce the selected boundaries or disable &apos;Add buffer&apos;.</source>
        <translation>Область знімання перевищує допустимий розмір. Зменште вибрані межі або вимкніть «Додати буфер».</translation>
    </message>
</context>
<context>
    <name>StorageFolderPage</name>
    <message>
        <source>Data storage folder</source>
        <translation>Тека зберігання даних</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>Вибрати теку</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>Вибрати</translation>
    </message>
    <message>
        <source>There may not be enough disk space in this folder.</source>
        <translation>У цій теці може бракувати місця на диску.</translation>
    </message>
    <message>
        <source>Changing your data storage folder will not move existing projects to the new location.</source>
        <translation>Зміна теки зберігання даних не перенесе наявні проєкти в нове місце.</translation>
    </message>
    <message>
        <source>Select the data storage folder</source>
        <translation>Виберіть теку зберігання даних</translation>
    </message>
</context>
<context>
    <name>TOpsAnnotationsPdfPages</name>
    <message>
        <source>Boundaries and obstacles</source>
        <translation>Межі й перешкоди</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>Тип</translation>
    </message>
    <message numerus="yes">
        <source>with %n boundary(s)</source>
        <translation>
            <numerusform>з %n межею</numerusform>
            <numerusform>з %n межами</numerusform>
            <numerusform>з %n межами</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tops::entities::TOpsGeotiffGenerator</name>
    <message>
        <source>The operation layer has no raster to place the prescription on.</source>
        <translation>Шар обробки не має растра для розміщення карти-завдання.</translation>
    </message>
</context>
<context>
    <name>TOpsOverlays</name>
    <message>
        <source>Hide zone statistics</source>
        <translation>Сховати статистику зон</translation>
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
        <translation>Заповнити окремі комірки вибраної норми навколишньою нормою</translation>
    </message>
    <message>
        <source>Add buffer around cells of the selected rate</source>
        <translation>Додати буфер навколо комірок вибраної норми</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>Очистити все</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>Розмір пензля</translation>
    </message>
    <message>
        <source>Grid colors</source>
        <translation>Кольори сітки</translation>
    </message>
</context>
<context>
    <name>TOpsZonationSettings</name>
    <message>
        <source>Zonation settings</source>
        <translation>Параметри зонування</translation>
    </message>
    <message>
        <source>The zones appear here once the zonation has been calculated.</source>
        <translation>Зони з&apos;являться тут після розрахунку зонування.</translation>
    </message>
    <message>
        <source>Zone distribution</source>
        <translation>Розподіл зон</translation>
    </message>
    <message>
        <source>Equal intervals</source>
        <translation>Рівні інтервали</translation>
    </message>
    <message>
        <source>Quantile</source>
        <translation>Квантилі</translation>
    </message>
    <message>
        <source>Manual intervals</source>
        <translation>Ручні інтервали</translation>
    </message>
    <message>
        <source>Rate brackets</source>
        <translation>Діапазони норм</translation>
    </message>
    <message>
        <source>Reset all</source>
        <translation>Скинути все</translation>
    </message>
    <message>
        <source>Reset to default values</source>
        <translation>Відновити типові значення</translation>
    </message>
    <message>
        <source>Create operation layer</source>
        <translation>Створити шар обробки</translation>
    </message>
</context>
<context>
    <name>TrimLayers</name>
    <message>
        <source>Trim layers</source>
        <translation>Обрізання шарів</translation>
    </message>
    <message>
        <source>Field boundary</source>
        <translation>Межа поля</translation>
    </message>
    <message>
        <source>No boundary</source>
        <translation>Немає межі</translation>
    </message>
    <message>
        <source>Select layers to trim</source>
        <translation>Виберіть шари для обрізання</translation>
    </message>
    <message>
        <source>This boundary does not intersect with any layer.</source>
        <translation>Ця межа не перетинається з жодним шаром.</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>Обрізати</translation>
    </message>
</context>
<context>
    <name>TutorialCards</name>
    <message>
        <source>My first vegetation index map</source>
        <translation>Моя перша карта вегетаційного індексу</translation>
    </message>
    <message>
        <source>Download the example imagery and learn how to create a vegetation index map.</source>
        <translation>Завантажте приклад знімків і дізнайтеся, як створити карту вегетаційного індексу.</translation>
    </message>
    <message>
        <source>Weeds on fallow detection</source>
        <translation>Виявлення бур&apos;янів на пару</translation>
    </message>
    <message>
        <source>Detect weeds on fallow (Green on Brown) by using the Targeted Operation zonation feature.</source>
        <translation>Виявляйте бур&apos;яни на пару («зелене на коричневому») за допомогою зонування адресних обробок.</translation>
    </message>
    <message>
        <source>Pasture weeds detection</source>
        <translation>Виявлення бур&apos;янів на пасовищі</translation>
    </message>
    <message>
        <source>Detect weeds on pasture (Green on Green) by using the Magic Tool.</source>
        <translation>Виявляйте бур&apos;яни на пасовищі («зелене на зеленому») інструментом Magic.</translation>
    </message>
    <message>
        <source>Ask our support assistant</source>
        <translation>Запитайте нашого помічника підтримки</translation>
    </message>
    <message>
        <source>Our support assistant is trained on all the technical documentation. If it cannot help you, it offers a link to create a support ticket.</source>
        <translation>Наш помічник підтримки навчений на всій технічній документації. Якщо він не зможе допомогти, він запропонує посилання для створення звернення до служби підтримки.</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>Спільнота</translation>
    </message>
    <message>
        <source>Our user forum is a friendly place for discussion of drones, agriculture and related interests.</source>
        <translation>Наш форум користувачів — дружнє місце для обговорення дронів, сільського господарства та суміжних інтересів.</translation>
    </message>
    <message>
        <source>Tutorial videos</source>
        <translation>Навчальні відео</translation>
    </message>
    <message>
        <source>Explore Tillora with our tutorials, from beginner features to advanced use cases.</source>
        <translation>Вивчайте TILLORA з нашими уроками — від базових функцій до складних сценаріїв.</translation>
    </message>
    <message>
        <source>TILLORA Essentials certification</source>
        <translation>Сертифікація TILLORA Essentials</translation>
    </message>
    <message>
        <source>Take our online course to learn about the full TILLORA workflow, then get certified!</source>
        <translation>Пройдіть наш онлайн-курс, вивчіть увесь робочий процес TILLORA та отримайте сертифікат!</translation>
    </message>
</context>
<context>
    <name>UnitsPage</name>
    <message>
        <source>Units</source>
        <translation>Одиниці</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>Метричні</translation>
    </message>
    <message>
        <source>E.g. meter, hectare, liter</source>
        <translation>Напр. метр, гектар, літр</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>Імперські</translation>
    </message>
    <message>
        <source>E.g. foot, acre, gallon</source>
        <translation>Напр. фут, акр, галон</translation>
    </message>
</context>
<context>
    <name>UserConsentDialog</name>
    <message>
        <source>Learn from my data</source>
        <translation>Навчатися на моїх даних</translation>
    </message>
    <message>
        <source>This option will send the data of the cells you marked as &quot;wanted&quot; or &quot;not wanted&quot; to a private %1 server so that we can improve this and other tools for you and other users. We will send the following information for the marked cells:</source>
        <translation>Ця функція надішле дані комірок, позначених як «потрібні» або «непотрібні», на закритий сервер %1, щоб ми могли покращувати цей та інші інструменти для вас та інших користувачів. Для позначених комірок ми надішлемо такі відомості:</translation>
    </message>
    <message>
        <source>Image data</source>
        <translation>Дані зображення</translation>
    </message>
    <message>
        <source>Labeled as &quot;wanted&quot; or &quot;not wanted&quot;</source>
        <translation>Позначка «потрібні» або «непотрібні»</translation>
    </message>
    <message>
        <source>Position and shape of the cell on the earth</source>
        <translation>Положення та форма комірки на землі</translation>
    </message>
    <message>
        <source>Name of the layer the grid was created on</source>
        <translation>Назва шару, на якому створено сітку</translation>
    </message>
    <message>
        <source>Size of the layer (area)</source>
        <translation>Розмір шару (площа)</translation>
    </message>
    <message>
        <source>Acquisition time of the layer (original image capture time)</source>
        <translation>Час знімання шару (початковий час знімання зображення)</translation>
    </message>
    <message>
        <source>Name of the created result</source>
        <translation>Назва створеного результату</translation>
    </message>
    <message>
        <source>Name of the project</source>
        <translation>Назва проєкту</translation>
    </message>
    <message>
        <source>%1 user account number</source>
        <translation>Номер облікового запису %1</translation>
    </message>
    <message>
        <source>Text entered for &quot;What to select&quot;</source>
        <translation>Текст у полі «Що виділити»</translation>
    </message>
</context>
<context>
    <name>WaterManagementExportMenu</name>
    <message>
        <source>Water management</source>
        <translation>Керування водою</translation>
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
        <translation>Підготовка сітки…</translation>
    </message>
    <message>
        <source>Zonation failed</source>
        <translation>Не вдалося виконати зонування</translation>
    </message>
    <message>
        <source>The index values of the grid cells could not be computed.</source>
        <translation>Не вдалося обчислити значення індексу для комірок сітки.</translation>
    </message>
</context>
<context>
    <name>ZonationSetup</name>
    <message>
        <source>Configure how the cells are pre-filled based on the index layer</source>
        <translation>Налаштуйте, як комірки попередньо заповнюються за шаром індексу</translation>
    </message>
    <message>
        <source>Number of zones</source>
        <translation>Кількість зон</translation>
    </message>
    <message>
        <source>Index value of cell</source>
        <translation>Значення індексу комірки</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>Середнє</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>Мін</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>Макс</translation>
    </message>
    <message>
        <source>Zone detail</source>
        <translation>Деталізація зон</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>Дрібна</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>Груба</translation>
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
        <translation>Створення шару з підкладки…</translation>
    </message>
</context>
<context>
    <name>commonStrings::ButtonTexts</name>
    <message>
        <source>Cancel</source>
        <translation>Скасувати</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>Повторити</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>Продовжити</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>OK</translation>
    </message>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>Закрити</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>Експорт</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>Видалити</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>Зберегти</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>Змінити</translation>
    </message>
    <message>
        <source>Center on screen</source>
        <translation>По центру екрана</translation>
    </message>
    <message>
        <source>Edit area</source>
        <translation>Змінити площу</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>Видалити все</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>Відкинути</translation>
    </message>
    <message>
        <source>Import shape</source>
        <translation>Імпортувати контур</translation>
    </message>
    <message>
        <source>Create new</source>
        <translation>Створити новий</translation>
    </message>
    <message>
        <source>Create layer</source>
        <translation>Створити шар</translation>
    </message>
    <message>
        <source>Upload to John Deere</source>
        <translation>Вивантажити в John Deere</translation>
    </message>
</context>
<context>
    <name>commonStrings::CompositeLabels</name>
    <message>
        <source>Color band display scheme</source>
        <translation>Схема відображення колірних каналів</translation>
    </message>
    <message>
        <source>Displayed colors</source>
        <translation>Відображувані кольори</translation>
    </message>
</context>
<context>
    <name>commonStrings::FileDialogTexts</name>
    <message>
        <source>The selected folder may not have sufficient disk space. Data may fail to save unexpectedly. Please ensure you have enough disk space and the necessary write permissions, or choose a different folder.</source>
        <translation>У вибраній теці може бракувати місця на диску. Збереження даних може несподівано завершитися помилкою. Переконайтеся, що місця достатньо й є права на запис, або виберіть іншу теку.</translation>
    </message>
    <message>
        <source>Geometry files</source>
        <translation>Файли геометрії</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>Зображення JPEG</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>Вибрати файли</translation>
    </message>
</context>
<context>
    <name>commonStrings::HeaderTexts</name>
    <message>
        <source>Upload to KWARELcloud</source>
        <translation>Вивантажити в KWARELcloud</translation>
    </message>
    <message>
        <source>Upload to John Deere</source>
        <translation>Вивантажити в John Deere</translation>
    </message>
    <message>
        <source>Upload finished</source>
        <translation>Вивантаження завершено</translation>
    </message>
    <message>
        <source>Water management</source>
        <translation>Керування водою</translation>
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
        <translation>Клацання й перетягування зсуває карту</translation>
    </message>
    <message>
        <source>Mouse click shows pixel values</source>
        <translation>Клацання показує значення пікселів</translation>
    </message>
    <message>
        <source>Switch between add and delete</source>
        <translation>Перемкнути додавання/видалення</translation>
    </message>
    <message>
        <source>Hide grid and selection</source>
        <translation>Сховати сітку й виділення</translation>
    </message>
</context>
<context>
    <name>commonStrings::KeyboardShortcutLabels</name>
    <message>
        <source>Keys</source>
        <translation>Клавіші</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>Пробіл</translation>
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
        <translation>Рельєф</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>Індекс</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>Обробка</translation>
    </message>
    <message>
        <source>Orthomosaic</source>
        <translation>Ортофотоплан</translation>
    </message>
    <message>
        <source>Visual</source>
        <translation>Візуальний</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Basemap layer</source>
        <translation>Шар із підкладки</translation>
    </message>
</context>
<context>
    <name>commonStrings::LinkTexts</name>
    <message>
        <source>Learn more</source>
        <translation>Докладніше</translation>
    </message>
    <message>
        <source>Go to KWARELcloud project</source>
        <translation>Перейти до проєкту KWARELcloud</translation>
    </message>
</context>
<context>
    <name>commonStrings::ListLabels</name>
    <message>
        <source>Select layers</source>
        <translation>Вибрати шари</translation>
    </message>
    <message>
        <source>Select layer</source>
        <translation>Виберіть шар</translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation>Вихідний шар</translation>
    </message>
    <message>
        <source>No boundaries yet</source>
        <translation>Меж поки немає</translation>
    </message>
    <message>
        <source>No obstacles yet</source>
        <translation>Перешкод поки немає</translation>
    </message>
    <message>
        <source>No surface model layers yet</source>
        <translation>Шарів моделі поверхні поки немає</translation>
    </message>
    <message>
        <source>No eligible layers</source>
        <translation>Немає відповідних шарів</translation>
    </message>
    <message>
        <source>No uploads exist yet.</source>
        <translation>Вивантажень поки немає.</translation>
    </message>
</context>
<context>
    <name>commonStrings::MiscTexts</name>
    <message>
        <source>Project created in a newer version</source>
        <translation>Проєкт створено в новішій версії</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>Неприпустимо</translation>
    </message>
    <message>
        <source>Upload to</source>
        <translation>Вивантажити в</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Супутник</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Вулиці</translation>
    </message>
    <message>
        <source>map</source>
        <translation>карта</translation>
    </message>
    <message>
        <source>Map created in a newer version</source>
        <translation>Карту створено в новішій версії</translation>
    </message>
    <message>
        <source>Previous uploads to KWARELcloud.</source>
        <translation>Попередні вивантаження в KWARELcloud.</translation>
    </message>
    <message>
        <source>Your data has been uploaded to a new KWARELcloud project. Sharing is managed directly on KWARELcloud.</source>
        <translation>Ваші дані вивантажено в новий проєкт KWARELcloud. Спільний доступ налаштовується безпосередньо в KWARELcloud.</translation>
    </message>
    <message>
        <source>If needed, select obstacles (trees, waterways, poles etc.)</source>
        <translation>За потреби виберіть перешкоди (дерева, водотоки, стовпи тощо)</translation>
    </message>
    <message>
        <source>Data sharing is not available when using staging servers, or when using a non-Kwarel account with a non-release build.</source>
        <translation>Обмін даними недоступний у разі використання тестових серверів, а також облікового запису не Kwarel у нерелізній збірці.</translation>
    </message>
</context>
<context>
    <name>commonStrings::ProgressBarTexts</name>
    <message>
        <source>Exporting…</source>
        <translation>Експорт…</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>Імпорт…</translation>
    </message>
    <message>
        <source>Listing projects…</source>
        <translation>Отримання списку проєктів…</translation>
    </message>
    <message>
        <source>Creating overviews…</source>
        <translation>Створення оглядів…</translation>
    </message>
    <message>
        <source>Trimming…</source>
        <translation>Обрізання…</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>Пошук…</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>Завантаження…</translation>
    </message>
</context>
<context>
    <name>commonStrings::SatelliteLabels</name>
    <message>
        <source>Contains modified Copernicus Sentinel data (%1) processed by Sentinel Hub</source>
        <translation>Містить змінені дані Copernicus Sentinel (%1), оброблені Sentinel Hub</translation>
    </message>
    <message>
        <source>Satellite imagery</source>
        <translation>Супутникові знімки</translation>
    </message>
    <message>
        <source>14 days</source>
        <translation>14 днів</translation>
    </message>
    <message>
        <source>Please select, import or create a field boundary for which you want to display satellite imagery.</source>
        <translation>Виберіть, імпортуйте або створіть межу поля, для якої потрібно показати супутникові знімки.</translation>
    </message>
    <message>
        <source>Cloud coverage</source>
        <translation>Хмарність</translation>
    </message>
    <message>
        <source>Older</source>
        <translation>Старіші</translation>
    </message>
    <message>
        <source>Newer</source>
        <translation>Новіші</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>Вартість</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>Баланс</translation>
    </message>
    <message>
        <source>Refresh balance</source>
        <translation>Оновити баланс</translation>
    </message>
    <message>
        <source>The MultiPolygon boundary was expanded to include all of its sub-polygons</source>
        <translation>Межу MultiPolygon розширено, щоб охопити всі її підполігони</translation>
    </message>
    <message numerus="yes">
        <source>%n credit(s)</source>
        <translation>
            <numerusform>%n кредит</numerusform>
            <numerusform>%n кредити</numerusform>
            <numerusform>%n кредитів</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>commonStrings::SliderLabels</name>
    <message>
        <source>Cell size</source>
        <translation>Розмір комірки</translation>
    </message>
</context>
<context>
    <name>commonStrings::SpatialEntityTexts</name>
    <message>
        <source>Annotations</source>
        <translation>Анотації</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>Площа</translation>
    </message>
    <message>
        <source>Boundaries</source>
        <translation>Межі</translation>
    </message>
    <message>
        <source>Boundary</source>
        <translation>Межа</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>Шари</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>Мітки</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>Перешкода</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>Перешкоди</translation>
    </message>
</context>
<context>
    <name>commonStrings::ToggleSwitchLabels</name>
    <message>
        <source>Show annotations</source>
        <translation>Показати анотації</translation>
    </message>
    <message>
        <source>Show labels</source>
        <translation>Показати підписи</translation>
    </message>
    <message>
        <source>Hide overlays</source>
        <translation>Сховати накладання</translation>
    </message>
    <message>
        <source>Show basemap layer border</source>
        <translation>Показати контур шару з підкладки</translation>
    </message>
</context>
<context>
    <name>commonStrings::ValueLabels</name>
    <message>
        <source>Area</source>
        <translation>Площа</translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation>Час знімання</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>Опис</translation>
    </message>
    <message>
        <source>Mean index</source>
        <translation>Середній індекс</translation>
    </message>
    <message>
        <source>Mean height</source>
        <translation>Середня висота</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>Назва</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>Розмір</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>Створено</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>Змінено</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>Розмір комірки</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>Довжина</translation>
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
        <translation>Підрахунок</translation>
    </message>
    <message>
        <source>Pixel value</source>
        <translation>Значення пікселя</translation>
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
        <translation>За замовчуванням</translation>
    </message>
    <message>
        <source>This produces a natural-looking image that closely resembles how the human eye would see the Earth.</source>
        <translation>Дає природне зображення, дуже близьке до того, яким людське око бачить Землю.</translation>
    </message>
    <message>
        <source>The Red Edge Composite is designed to highlight vegetation dynamics, especially chlorophyll content and subtle canopy stress, by combining both visible and near-visible bands. By placing Red Edge, NIR, and Green into RGB channels respectively, this composite offers a balanced view of plant health, blending structural and pigment-related signals. The Red Edge band lies between the red and NIR regions, making it highly sensitive to early physiological changes in plants, especially before visible symptoms emerge.</source>
        <translation>Комбінація Red Edge виділяє динаміку рослинності, особливо вміст хлорофілу та слабкий стрес посівів, поєднуючи видимі й близькі до видимих канали. Розміщуючи Red Edge, NIR і зелений відповідно в каналах RGB, вона дає збалансоване уявлення про стан рослин, поєднуючи структурні та пігментні сигнали. Канал Red Edge лежить між червоною та NIR-областями, тому дуже чутливий до ранніх фізіологічних змін рослин, особливо до появи видимих симптомів.</translation>
    </message>
    <message>
        <source>This composite emphasizes subtle changes in plant physiology—particularly in the early stages of crop stress. By mapping Near-Infrared (NIR), Red Edge (RE), and Red bands to RGB channels respectively, it reveals variations in chlorophyll content and internal leaf structure before visual symptoms appear. Because the Red Edge is sensitive to chlorophyll degradation and NIR captures structural changes in the canopy, this composite is powerful for pre-symptomatic stress detection.</source>
        <translation>Ця комбінація виділяє слабкі зміни фізіології рослин, особливо на ранніх стадіях стресу посівів. Зіставляючи ближній інфрачервоний (NIR), Red Edge (RE) і червоний канали відповідно з каналами RGB, вона виявляє відмінності у вмісті хлорофілу та внутрішній будові листка до появи видимих симптомів. Оскільки Red Edge чутливий до руйнування хлорофілу, а NIR фіксує структурні зміни посіву, комбінація добре підходить для виявлення стресу до появи симптомів.</translation>
    </message>
    <message>
        <source>The traditional multispectral (MSP) composite uses Near-Infrared (NIR), Red, and Green bands to create a powerful visualization of vegetation health and biomass. Healthy vegetation reflects strongly in NIR and absorbs red light for photosynthesis. This band configuration exaggerates that contrast, making it easier to spot vital vs. stressed plant areas, even when they look similar in natural color. This composite is widely adopted in remote sensing due to its simplicity and effectiveness in vegetation and land cover assessment.</source>
        <translation>Традиційна мультиспектральна комбінація (MSP) використовує ближній інфрачервоний (NIR), червоний і зелений канали для наочного відображення стану та біомаси рослинності. Здорова рослинність сильно відбиває NIR і поглинає червоне світло для фотосинтезу. Така конфігурація каналів посилює цей контраст і полегшує розрізнення здорових і пригнічених ділянок, навіть якщо в природних кольорах вони схожі. Комбінація широко застосовується в дистанційному зондуванні завдяки простоті й ефективності оцінювання рослинності та земного покриву.</translation>
    </message>
    <message>
        <source>This composite highlights vegetation vigor and biomass by leveraging the strong reflectance of plants in the near-infrared (NIR) band and their strong absorption in the red band. It makes healthy vegetation stand out clearly and allows for quick visual assessment of plant density, health, and growth stages. Because plants reflect much more NIR than other surfaces, this setup is highly effective in identifying subtle differences in canopy density or coverage.</source>
        <translation>Ця комбінація виділяє вегетаційну активність і біомасу, використовуючи сильне відбиття рослин у ближньому інфрачервоному (NIR) каналі та сильне поглинання в червоному. Здорова рослинність чітко виділяється, що дає змогу швидко оцінити на око густоту, стан і фази росту рослин. Оскільки рослини відбивають набагато більше NIR, ніж інші поверхні, це налаштування добре виявляє слабкі відмінності густоти чи покриття посіву.</translation>
    </message>
    <message>
        <source>This composite emphasizes subtle variations in plant health, especially before symptoms are visible in the Red/NIR spectrum. Because Red Edge is highly sensitive to chlorophyll content, it responds well to early-stage stress, nutrient deficiencies, or disease onset.</source>
        <translation>Ця комбінація виділяє слабкі відмінності стану рослин, особливо до появи симптомів у червоному/NIR-спектрі. Оскільки Red Edge дуже чутливий до вмісту хлорофілу, вона добре реагує на ранній стрес, дефіцит живлення або початок хвороб.</translation>
    </message>
    <message>
        <source>This composite maps Red, Green, and Red Edge bands to RGB channels respectively (Red: Red, Green: Green, Blue: Red Edge). It creates a high-contrast visualization, making it effective for delineating vegetation and other land cover types, especially when standard NIR bands are saturated or for detailed visual inspection.</source>
        <translation>Ця комбінація зіставляє червоний, зелений і Red Edge канали відповідно з каналами RGB (червоний: червоний, зелений: зелений, синій: Red Edge). Вона створює контрастне зображення, зручне для розмежування рослинності та інших типів покриву, особливо коли стандартні NIR-канали насичені, або для детального візуального огляду.</translation>
    </message>
    <message>
        <source>This composite combines strong vegetation reflectance (NIR), early stress sensitivity (RE), and visible spectrum (Green). Effective in discriminating crop types from each other or from weeds, especially in row crops.</source>
        <translation>Ця комбінація поєднує сильне відбиття рослинності (NIR), ранню чутливість до стресу (RE) і видимий спектр (зелений). Ефективна для розрізнення культур між собою або від бур&apos;янів, особливо в просапних культурах.</translation>
    </message>
    <message>
        <source>A reverse-style composite, swapping traditional roles to invert the look of vegetation. It&apos;s unconventional, but provides contrast boosts, making subtle vegetation patterns more apparent.</source>
        <translation>Обернена комбінація, що міняє звичні ролі каналів і інвертує вигляд рослинності. Незвична, але посилює контраст, роблячи слабкі візерунки рослинності помітнішими.</translation>
    </message>
    <message>
        <source>This composite is great for highlighting biomass variability and subtle stress. Works well in areas where you need to detect early signs of plant aging or stress before NDVI shows anything.</source>
        <translation>Ця комбінація добре виділяє мінливість біомаси та слабкий стрес. Підходить там, де потрібно помітити ранні ознаки старіння або стресу рослин до того, як їх покаже NDVI.</translation>
    </message>
    <message>
        <source>This composite combines two shortwave-infrared bands with visible blue light to provide detailed information on moisture content, thermal anomalies, and surface composition. Since SWIR-2 (B12) is more sensitive to thermal and moisture variations, and SWIR-1 (B11) detects plant and soil water content, the combination emphasizes dry or burned areas and helps distinguish natural vs. built-up surfaces. The blue band adds surface texture and contrast.</source>
        <translation>Ця комбінація поєднує два короткохвильові інфрачервоні канали з видимим синім світлом і дає докладні відомості про вологість, теплові аномалії та склад поверхні. Оскільки SWIR-2 (B12) чутливіший до теплових змін і вологості, а SWIR-1 (B11) виявляє вміст води в рослинах і ґрунті, комбінація виділяє сухі чи вигорілі ділянки й допомагає відрізняти природні поверхні від забудованих. Синій канал додає текстуру поверхні та контраст.</translation>
    </message>
    <message>
        <source>This composite—commonly referred to as the Agriculture RGB Composite—leverages the moisture sensitivity of SWIR-1, the chlorophyll reflectance of NIR, and the surface visibility of the blue band to offer a powerful tool for monitoring agricultural conditions.</source>
        <translation>Ця комбінація, відома як сільськогосподарська комбінація RGB, використовує чутливість SWIR-1 до вологості, відбиття хлорофілу в NIR і видимість поверхні в синьому каналі та є потужним засобом моніторингу стану посівів.</translation>
    </message>
    <message>
        <source>This composite combines SWIR-2 (Band 12), SWIR-1 (Band 11), and Blue (Band 2), mapped to RGB respectively. It&apos;s highly effective for analyzing thermal features, moisture, burned areas, and geological formations. SWIR bands are sensitive to water content, mineral composition, and thermal radiation, making this composite especially useful for disaster monitoring, land surface characterization, and geological mapping.</source>
        <translation>Ця комбінація поєднує SWIR-2 (канал 12), SWIR-1 (канал 11) і синій (канал 2), зіставлені відповідно з RGB. Вона дуже ефективна для аналізу теплових об&apos;єктів, вологості, згарищ і геологічних утворень. Канали SWIR чутливі до вмісту води, мінерального складу й теплового випромінювання, тому комбінація особливо корисна для моніторингу надзвичайних ситуацій, характеристики земної поверхні та геологічного картографування.</translation>
    </message>
    <message>
        <source>It emphasizes subtle differences in vegetation health and vigor, especially before visible symptoms emerge in the traditional Red-NIR spectrum. The addition of the Red Edge band (B06), which is highly sensitive to chlorophyll content, allows for earlier detection of plant stress.</source>
        <translation>Вона виділяє слабкі відмінності у стані та активності рослинності, особливо до появи видимих симптомів у традиційному червоному/NIR-спектрі. Доданий канал Red Edge (B06), дуже чутливий до вмісту хлорофілу, дає змогу раніше виявляти стрес рослин.</translation>
    </message>
    <message>
        <source>It highlights subtle variations in plant health and canopy structure by leveraging the sensitivity of Red Edge (B05) to chlorophyll and NIR (B08) to cell structure. This makes it ideal for detecting stress early, even before changes are visible in standard vegetation indices like NDVI.</source>
        <translation>Вона виділяє слабкі зміни стану рослин і структури посіву, використовуючи чутливість Red Edge (B05) до хлорофілу та NIR (B08) до клітинної структури. Тому вона ідеальна для раннього виявлення стресу, ще до того, як зміни стануть помітні в стандартних вегетаційних індексах, як-от NDVI.</translation>
    </message>
    <message>
        <source>This composite highlights vegetation health (from NIR) while also including moisture sensitivity from SWIR. The red band helps distinguish bare soil, and the blend provides a balanced view of both biomass and plant water stress.</source>
        <translation>Ця комбінація показує стан рослинності (за NIR) і водночас ураховує чутливість SWIR до вологості. Червоний канал допомагає відрізнити відкритий ґрунт, а загалом вона дає збалансоване уявлення про біомасу й водний стрес рослин.</translation>
    </message>
    <message>
        <source>A powerful composite for assessing vegetation moisture, burn scars, and soil dryness. Both SWIR bands (B11 &amp; B12) enhance sensitivity to water content, while NIR captures canopy structure.</source>
        <translation>Ефективна комбінація для оцінювання вологості рослинності, згарищ і сухості ґрунту. Обидва канали SWIR (B11 і B12) підвищують чутливість до вмісту води, а NIR фіксує структуру посіву.</translation>
    </message>
    <message>
        <source>This composite blends moisture, biomass, and photosynthetic activity in a single view. It&apos;s useful for monitoring crop water stress and plant health variations across large areas.</source>
        <translation>Ця комбінація поєднує вологість, біомасу та фотосинтетичну активність в одному вигляді. Вона корисна для моніторингу водного стресу посівів і відмінностей стану рослин на великих площах.</translation>
    </message>
    <message>
        <source>A qualitative visualization for RGB imagery: maps Red to R, Green to G, and sets Blue = (Red + Green) / 2 to dampen blue and highlight relative yellowness. Useful for scanning chlorosis/senescence gradients; not a biophysical index.</source>
        <translation>Якісна візуалізація для знімків RGB: червоний зіставляється з R, зелений з G, а синій = (червоний + зелений) / 2, що приглушує синій і підкреслює відносне пожовтіння. Корисна для перегляду градієнтів хлорозу/старіння; це не біофізичний індекс.</translation>
    </message>
    <message>
        <source>A simple rearrangement of RGB where Blue and Green are swapped. This creates enhanced contrast between vegetation and soil, making crop rows and field patterns more distinct. Used for visual enhancement and stylistic mapping.</source>
        <translation>Проста перестановка RGB, у якій синій і зелений канали поміняно місцями. Це посилює контраст між рослинністю та ґрунтом, роблячи рядки й малюнок поля чіткішими. Використовується для візуального покращення й стилізованого картографування.</translation>
    </message>
    <message>
        <source>An inversion of the traditional RGB (Red: Green, Green: Red, Blue: Blue) that flips color meaning, creating strong contrast between vegetation and soil. This enhances the visibility of crop rows and canopy features for agricultural analysis.</source>
        <translation>Інверсія традиційного RGB (червоний: зелений, зелений: червоний, синій: синій), що змінює значення кольорів і створює сильний контраст між рослинністю та ґрунтом. Це покращує видимість рядків і особливостей посіву для агрономічного аналізу.</translation>
    </message>
    <message>
        <source>Uses the Excess Green Index (ExG) to highlight green vegetation, separating it from soil and man-made surfaces. Good for plant segmentation and weed detection.</source>
        <translation>Використовує індекс надлишку зеленого (ExG), щоб виділити зелену рослинність і відокремити її від ґрунту та штучних поверхонь. Підходить для сегментації рослин і виявлення бур&apos;янів.</translation>
    </message>
    <message>
        <source>Simulates traditional color infrared film. It&apos;s the most common false color composite in remote sensing, especially for vegetation.</source>
        <translation>Імітує традиційну кольорову інфрачервону плівку. Найпоширеніша комбінація в псевдокольорах у дистанційному зондуванні, особливо для рослинності.</translation>
    </message>
    <message>
        <source>Monitoring plant stress and nutrient variability. Tracking crop growth stages and vegetation density. Zoning fields by vigor or performance. Supporting variable rate application decisions (fertilizer, irrigation).</source>
        <translation>Моніторинг стресу рослин і неоднорідності живлення. Відстеження фаз росту та густоти рослинності. Зонування полів за вегетаційною активністю чи продуктивністю. Підтримка рішень щодо диференційованого внесення (добрива, зрошення).</translation>
    </message>
    <message>
        <source>Early detection of nutrient deficiencies (e.g., nitrogen). Monitoring chlorophyll breakdown and photosynthetic activity. Distinguishing zones of plant vigor. Detecting disease onset or water stress before visible damage.</source>
        <translation>Раннє виявлення дефіциту живлення (наприклад, азоту). Моніторинг руйнування хлорофілу та фотосинтетичної активності. Виділення зон активності рослин. Виявлення початку хвороб або водного стресу до видимих пошкоджень.</translation>
    </message>
    <message>
        <source>General vegetation analysis. Crop health monitoring. Estimating biomass and canopy density. Land cover classification. Deforestation / reforestation tracking.</source>
        <translation>Загальний аналіз рослинності. Моніторинг стану посівів. Оцінювання біомаси й густоти посіву. Класифікація земного покриву. Відстеження вирубування / лісовідновлення.</translation>
    </message>
    <message>
        <source>Vegetation monitoring and biomass estimation. Crop mapping and yield prediction. Differentiating healthy vs. sparse/stressed vegetation. Assessing reforestation or deforestation. Wetland and waterbody detection (water appears dark/black).</source>
        <translation>Моніторинг рослинності та оцінювання біомаси. Картографування культур і прогноз урожайності. Розрізнення здорової та розрідженої/пригніченої рослинності. Оцінювання лісовідновлення або вирубування. Виявлення водно-болотних угідь і водойм (вода темна/чорна).</translation>
    </message>
    <message>
        <source>Early detection of plant stress. Monitoring nitrogen levels or chlorophyll breakdown. Distinguishing crop vigor zones.</source>
        <translation>Раннє виявлення стресу рослин. Моніторинг рівня азоту або руйнування хлорофілу. Виділення зон активності посівів.</translation>
    </message>
    <message>
        <source>Excellent for high-contrast delineation of vegetation, bare ground. Useful for identifying crop rows, field boundaries, and water bodies. Provides a distinct visual for vegetation health assessment, particularly in areas where standard NIR saturation is an issue.</source>
        <translation>Чудово підходить для контрастного розмежування рослинності та відкритого ґрунту. Корисна для виявлення рядків, меж полів і водойм. Дає чітке зображення для оцінювання стану рослинності, особливо там, де заважає насичення стандартного NIR.</translation>
    </message>
    <message>
        <source>Crop vs. weed discrimination (especially for precision spraying). Differentiating field edges, weeds, or bare soil in green crops. Good for vegetation classification or segmentation.</source>
        <translation>Розрізнення культури та бур&apos;янів (особливо для точного обприскування). Розрізнення країв поля, бур&apos;янів або відкритого ґрунту в зелених посівах. Підходить для класифікації чи сегментації рослинності.</translation>
    </message>
    <message>
        <source>Highlight canopy structure or variability in high-biomass crops (like maize or forest plantations). Useful when standard composites are visually too uniform.</source>
        <translation>Виділяє структуру або неоднорідність посіву в культурах із великою біомасою (наприклад, кукурудза або лісові плантації). Корисна, коли стандартні комбінації виглядають надто однорідно.</translation>
    </message>
    <message>
        <source>Monitoring biomass accumulation. Canopy cover mapping or crop maturity analysis. Effective for time-series comparisons between growth stages.</source>
        <translation>Моніторинг накопичення біомаси. Картографування покриття посіву або аналіз стиглості. Ефективна для порівняння часових рядів між фазами росту.</translation>
    </message>
    <message>
        <source>Burn scar and fire severity detection. Soil moisture and drought monitoring. Geological mapping. Ice vs. water cloud discrimination. Urban heat island and land cover classification.</source>
        <translation>Виявлення згарищ і тяжкості пожеж. Моніторинг вологості ґрунту й посухи. Геологічне картографування. Розрізнення крижаних і водяних хмар. Міські острови тепла й класифікація земного покриву.</translation>
    </message>
    <message>
        <source>Monitoring crop health and stress. Estimating plant and soil moisture levels. Detecting burn scars, drought impact, or irrigation issues. Separating vegetation, bare soil, and urban surfaces.</source>
        <translation>Моніторинг стану й стресу посівів. Оцінювання вологості рослин і ґрунту. Виявлення згарищ, наслідків посухи чи проблем зрошення. Розділення рослинності, відкритого ґрунту та міських поверхонь.</translation>
    </message>
    <message>
        <source>Burned area detection: Recently burned vegetation and charred land reflect strongly in B12 and B11, appearing bright. Moisture analysis: Water-rich soils and plants absorb SWIR and appear darker. Snow/ice discrimination: Unlike visible bands, SWIR distinguishes between ice, snow, and clouds. Geological mapping: Different rock and soil types show distinct spectral responses in SWIR, useful for mineral exploration.</source>
        <translation>Виявлення згарищ: нещодавно згоріла рослинність і обвуглена земля сильно відбивають у B12 і B11 та виглядають світлими. Аналіз вологості: багаті на воду ґрунти й рослини поглинають SWIR і виглядають темнішими. Розрізнення снігу/льоду: на відміну від видимих каналів, SWIR розрізняє лід, сніг і хмари. Геологічне картографування: різні породи й ґрунти дають у SWIR власні спектральні відгуки, що корисно для пошуку корисних копалин.</translation>
    </message>
    <message>
        <source>Early detection of nutrient deficiencies or disease onset. Monitoring crop vigor and chlorophyll breakdown. Identifying variability within fields for precision agriculture. Supporting vegetation classification in complex landscapes.</source>
        <translation>Раннє виявлення дефіциту живлення або початку хвороб. Моніторинг активності посівів і руйнування хлорофілу. Виявлення неоднорідності всередині полів для точного землеробства. Підтримка класифікації рослинності у складних ландшафтах.</translation>
    </message>
    <message>
        <source>Early crop stress detection (before it becomes visible in RGB). Chlorophyll sensitivity: helps monitor nitrogen content and plant aging. Precision agriculture: identifying zones of reduced vigor or health. Canopy density and structure analysis.</source>
        <translation>Раннє виявлення стресу посівів (до того, як він стане видимим у RGB). Чутливість до хлорофілу: допомагає відстежувати вміст азоту й старіння рослин. Точне землеробство: виявлення зон зі зниженою активністю чи станом. Аналіз густоти та структури посіву.</translation>
    </message>
    <message>
        <source>Crop condition and moisture status. Early drought stress detection. Fire scar detection and land degradation.</source>
        <translation>Стан і вологість посівів. Раннє виявлення посухи. Виявлення згарищ і деградації ґрунтів.</translation>
    </message>
    <message>
        <source>Burn severity mapping. Soil moisture and drought analysis. Fire damage and post-burn vegetation recovery.</source>
        <translation>Картографування тяжкості пожеж. Аналіз вологості ґрунту й посухи. Шкода від пожеж і відновлення рослинності після них.</translation>
    </message>
    <message>
        <source>Identifying early vegetation stress or damage. Crop zoning and management. Vegetation type separation.</source>
        <translation>Виявлення раннього стресу чи пошкоджень рослинності. Зонування й керування посівами. Розділення типів рослинності.</translation>
    </message>
    <message>
        <source>Quick screening for chlorosis/senescence. Residue vs. canopy separation. Gradient-style stress visualization. Educational/stylistic views.</source>
        <translation>Швидкий перегляд хлорозу/старіння. Розділення пожнивних решток і посіву. Градієнтна візуалізація стресу. Навчальні/стилізовані види.</translation>
    </message>
    <message>
        <source>Enhanced crop row visibility. Field pattern analysis. Soil vs. vegetation contrast. Agricultural field monitoring.</source>
        <translation>Краща видимість рядків. Аналіз малюнка поля. Контраст ґрунту й рослинності. Моніторинг сільськогосподарських полів.</translation>
    </message>
    <message>
        <source>Clear delineation of crop rows. Enhanced visualization of canopy structure and density. Agricultural field mapping and monitoring.</source>
        <translation>Чітке розмежування рядків. Покращене відображення структури й густоти посіву. Картографування та моніторинг сільськогосподарських полів.</translation>
    </message>
    <message>
        <source>Weed detection in crops. Vegetation segmentation. Canopy boundary detection.</source>
        <translation>Виявлення бур&apos;янів у посівах. Сегментація рослинності. Виявлення країв посіву.</translation>
    </message>
    <message>
        <source>Vegetation vigor and biomass monitoring. Forestry and deforestation detection. Crop health overview.</source>
        <translation>Моніторинг активності й біомаси рослинності. Лісове господарство й виявлення вирубок. Загальний огляд стану посівів.</translation>
    </message>
    <message>
        <source>Healthy vegetation - intensely bright lime green. Soil/ground - purple tones (light lavender to dark purple). Water features - dark purple to deep blue. High contrast between vegetation and other land cover types.</source>
        <translation>Здорова рослинність — яскраво-лаймова. Ґрунт — фіолетові тони (від світло-лавандового до темно-фіолетового). Водойми — від темно-фіолетового до глибокого синього. Високий контраст між рослинністю та іншими типами покриву.</translation>
    </message>
    <message>
        <source>Healthy vegetation - intensely bright yellow with granular texture. Stressed areas - subtle variations in yellow intensity or greenish-yellow. Non-vegetated areas - deep saturated blue. High contrast between vegetation and bare areas.</source>
        <translation>Здорова рослинність — яскраво-жовта із зернистою текстурою. Пригнічені ділянки — слабкі відмінності в насиченості жовтого або зеленувато-жовті. Ділянки без рослинності — глибокий насичений синій. Високий контраст між рослинністю та відкритими ділянками.</translation>
    </message>
    <message>
        <source>Healthy vegetation appears in bright red or crimson tones. Dry, sparse, or stressed vegetation appears in duller red or yellowish. Urban or built-up areas show as blue-gray or greenish. Water bodies appear very dark or black.</source>
        <translation>Здорова рослинність виглядає яскраво-червоною або малиновою. Суха, розріджена чи пригнічена рослинність — тьмяно-червона або жовтувата. Міські та забудовані ділянки — сіро-блакитні або зеленуваті. Водойми — дуже темні або чорні.</translation>
    </message>
    <message>
        <source>Healthy vegetation - vibrant magenta/pink with granular texture. Background/soil - cyan, magenta. High contrast between vegetation and soil.</source>
        <translation>Здорова рослинність — яскрава пурпурова/рожева із зернистою текстурою. Фон/ґрунт — блакитний, пурпуровий. Високий контраст між рослинністю та ґрунтом.</translation>
    </message>
    <message>
        <source>Healthy vegetation appears bright or distinct in red tones. Stressed areas may appear duller or washed out, especially in green-blue hues.</source>
        <translation>Здорова рослинність виглядає яскравою або чіткою в червоних тонах. Пригнічені ділянки можуть виглядати тьмянішими чи вицвілими, особливо в зелено-блакитних тонах.</translation>
    </message>
    <message>
        <source>Vegetation - intensely bright white to light blue, almost glowing. Soil/ground - distinct yellowish-orange lines. High contrast between vegetation and other land cover types.</source>
        <translation>Рослинність — яскраво-біла до світло-блакитної, майже сяйлива. Ґрунт — чіткі жовто-помаранчеві лінії. Високий контраст між рослинністю та іншими типами покриву.</translation>
    </message>
    <message>
        <source>Healthy vegetation (trees/shrubs) - vivid yellow/gold. Field crops - vibrant orange to reddish-brown with distinct rows. Non-vegetated areas/soil - dark blue to greenish-blue.</source>
        <translation>Здорова рослинність (дерева/кущі) — яскрава жовта/золотиста. Польові культури — яскраві від помаранчевого до червоно-коричневого з чіткими рядками. Ділянки без рослинності/ґрунт — від темно-синього до синьо-зеленого.</translation>
    </message>
    <message>
        <source>Vegetation (trees/dense areas) - vibrant orange/red tones. Field crops - muted reddish-brown with distinct light blue lines. Non-vegetated areas (roads, buildings) - bright cyan/light blue. Shadows - dark, almost black.</source>
        <translation>Рослинність (дерева/густі ділянки) — яскраві помаранчево-червоні тони. Польові культури — приглушений червоно-коричневий із чіткими світло-блакитними лініями. Ділянки без рослинності (дороги, будівлі) — яскраво-блакитні. Тіні — темні, майже чорні.</translation>
    </message>
    <message>
        <source>Healthy vegetation - bright yellow-orange tones. Stressed vegetation - greenish or desaturated tones. Soil/paths - purple tones. Water features - dark blue to black. High contrast between healthy and stressed vegetation areas.</source>
        <translation>Здорова рослинність — яскраві жовто-помаранчеві тони. Пригнічена рослинність — зеленуваті чи бліді тони. Ґрунт/дороги — фіолетові тони. Водойми — від темно-синього до чорного. Високий контраст між здоровою та пригніченою рослинністю.</translation>
    </message>
    <message>
        <source>Burned/dry areas - bright yellow or white. Vegetated or moist areas - dark green to purple. Urban or rocky surfaces - light blue to magenta. Water bodies - very dark or black.</source>
        <translation>Вигорілі/сухі ділянки — яскраво-жовті або білі. Ділянки з рослинністю чи вологі — від темно-зеленого до фіолетового. Міські чи кам&apos;янисті поверхні — від світло-блакитного до пурпурового. Водойми — дуже темні або чорні.</translation>
    </message>
    <message>
        <source>Healthy, dense vegetation - Greenish tones. Stressed or dry vegetation - Yellow to brown. Bare soil or urban areas - Bluish to purple. Water bodies - Appear dark due to NIR and SWIR absorption.</source>
        <translation>Здорова густа рослинність — зеленуваті тони. Пригнічена чи суха рослинність — від жовтого до коричневого. Відкритий ґрунт або міські ділянки — від синюватого до фіолетового. Водойми — темні через поглинання NIR і SWIR.</translation>
    </message>
    <message>
        <source>Burn scars and dry soils - appear bright yellow, orange, or pinkish. Vegetation - appears dark (low SWIR reflectance due to moisture). Snow and ice - appear light blue or cyan. Water bodies - appear black or very dark. Urban areas and exposed rock - vary from gray to magenta, depending on composition.</source>
        <translation>Згарища й сухі ґрунти — яскраво-жовті, помаранчеві або рожеві. Рослинність — темна (низьке відбиття SWIR через вологу). Сніг і лід — світло-блакитні або бірюзові. Водойми — чорні або дуже темні. Міські ділянки й відкриті породи — від сірого до пурпурового залежно від складу.</translation>
    </message>
    <message>
        <source>Healthy vegetation - appears bright red or pink. Stressed or sparse vegetation - appears dull red or purplish. Bare soil - often shows up as gray or brown. Water bodies - appear dark (low NIR reflectance).</source>
        <translation>Здорова рослинність — яскраво-червона або рожева. Пригнічена чи розріджена рослинність — тьмяно-червона або фіолетова. Відкритий ґрунт — зазвичай сірий або коричневий. Водойми — темні (низьке відбиття NIR).</translation>
    </message>
    <message>
        <source>Healthy vegetation - bright red to pink tones. Stressed or senescent plants - dull red or brownish. Bare soil - appears blue-gray or faintly green. Water bodies - appear dark or black due to strong NIR absorption.</source>
        <translation>Здорова рослинність — від яскраво-червоного до рожевого. Пригнічені чи старіючі рослини — тьмяно-червоні або буруваті. Відкритий ґрунт — сіро-блакитний або злегка зелений. Водойми — темні або чорні через сильне поглинання NIR.</translation>
    </message>
    <message>
        <source>Healthy vegetation - bright red. Dry or bare areas - blue to purple. Moist or dense areas - yellow/green.</source>
        <translation>Здорова рослинність — яскраво-червона. Сухі чи відкриті ділянки — від синього до фіолетового. Вологі чи густі ділянки — жовті/зелені.</translation>
    </message>
    <message>
        <source>Moist vegetation - reddish. Burned/dry areas - bright blue or cyan. Dense forest - deep red or dark tones.</source>
        <translation>Волога рослинність — червонувата. Вигорілі/сухі ділянки — яскраво-сині або блакитні. Густий ліс — темно-червоні або темні тони.</translation>
    </message>
    <message>
        <source>Healthy vegetation - green to yellow-green. Water-stressed areas - orange or brown. Dry soil or built-up - pink, magenta, or blue.</source>
        <translation>Здорова рослинність — від зеленого до жовто-зеленого. Ділянки з водним стресом — помаранчеві або коричневі. Сухий ґрунт або забудова — рожеві, пурпурові чи сині.</translation>
    </message>
    <message>
        <source>Chlorotic/senescent or dry vegetation/residue - bright yellow/gold. Vigorous vegetation - green. Bare soil - tan/gray. Shadows/water - dark.</source>
        <translation>Хлорозна/старіюча чи суха рослинність/рештки — яскраво-жовті/золотисті. Активна рослинність — зелена. Відкритий ґрунт — бежевий/сірий. Тіні/вода — темні.</translation>
    </message>
    <message>
        <source>Vegetation - vibrant purple/magenta tones. Soil - brownish-gray. Crop rows - clearly defined. Enhanced contrast between plant and soil areas.</source>
        <translation>Рослинність — яскраві фіолетові/пурпурові тони. Ґрунт — буро-сірий. Рядки — чітко окреслені. Посилений контраст між рослинами та ґрунтом.</translation>
    </message>
    <message>
        <source>Vegetation - vibrant orange/red tones. Soil/ground - dark green to grayish-green. Crop rows - highly distinct due to strong color contrast.</source>
        <translation>Рослинність — яскраві помаранчево-червоні тони. Ґрунт — від темно-зеленого до сіро-зеленого. Рядки — дуже чіткі завдяки сильному колірному контрасту.</translation>
    </message>
    <message>
        <source>Vegetation - vibrant reddish-orange tones. Soil and residue - bluish-gray/cyan. Crop rows - highly distinct with strong contrast.</source>
        <translation>Рослинність — яскраві червонувато-помаранчеві тони. Ґрунт і рештки — блакитно-сірі/бірюзові. Рядки — дуже чіткі, із сильним контрастом.</translation>
    </message>
    <message>
        <source>Vegetation - bright white to light blue. Background/soil - deep saturated blue. High contrast between vegetation and ground areas.</source>
        <translation>Рослинність — від яскраво-білої до світло-блакитної. Фон/ґрунт — глибокий насичений синій. Високий контраст між рослинністю та ґрунтом.</translation>
    </message>
</context>
<context>
    <name>didar_adar::utils</name>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel does not exist (%1).</source>
        <translation>Інструмент Magic не може запуститися: файл моделі, заданий параметром --onnxmodel, не існує (%1).</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel is not an enciphered model (.eonnx): %1.</source>
        <translation>Інструмент Magic не може запуститися: файл моделі, заданий параметром --onnxmodel, не є зашифрованою моделлю (.eonnx): %1.</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel cannot be read (%1).</source>
        <translation>Інструмент Magic не може запуститися: не вдається прочитати файл моделі, заданий параметром --onnxmodel (%1).</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: its network is enciphered and no model key is configured.</source>
        <translation>Інструмент Magic не може запуститися: його мережу зашифровано, а ключ моделі не налаштовано.</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the configured model key is not 64 hexadecimal digits.</source>
        <translation>Інструмент Magic не може запуститися: налаштований ключ моделі не складається з 64 шістнадцяткових цифр.</translation>
    </message>
    <message>
        <source>A model key is 64 hexadecimal digits (0-9, a-f).</source>
        <translation>Ключ моделі складається з 64 шістнадцяткових цифр (0-9, a-f).</translation>
    </message>
    <message>
        <source>Give the 64 hexadecimal digits of the model key below; the key is then kept, enciphered, in the settings.</source>
        <translation>Введіть нижче 64 шістнадцяткові цифри ключа моделі; після цього ключ зберігається в налаштуваннях у зашифрованому вигляді.</translation>
    </message>
</context>
<context>
    <name>duzuzUvoCropNameStrings</name>
    <message>
        <source>Other</source>
        <translation>Інше</translation>
    </message>
</context>
<context>
    <name>duzuzUvoCropTypeStrings</name>
    <message>
        <source>Other</source>
        <translation>Інше</translation>
    </message>
</context>
<context>
    <name>duzuzUvoGrowthStageStrings</name>
    <message>
        <source>Other</source>
        <translation>Інше</translation>
    </message>
</context>
<context>
    <name>duzuzUvoStrings</name>
    <message>
        <source>Select...</source>
        <translation>Виберіть…</translation>
    </message>
    <message>
        <source>Don&apos;t know</source>
        <translation>Не знаю</translation>
    </message>
    <message>
        <source>Nut &amp; fruit orchards</source>
        <translation>Горіхоплідні та плодові сади</translation>
    </message>
    <message>
        <source>Almonds</source>
        <translation>Мигдаль</translation>
    </message>
    <message>
        <source>Apples</source>
        <translation>Яблука</translation>
    </message>
    <message>
        <source>Avocados</source>
        <translation>Авокадо</translation>
    </message>
    <message>
        <source>Citrus</source>
        <translation>Цитрусові</translation>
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
        <translation>Кісточкові</translation>
    </message>
    <message>
        <source>Walnuts</source>
        <translation>Волоський горіх</translation>
    </message>
    <message>
        <source>Dormant / sanitation (mummies)</source>
        <translation>Спокій / санітарна обробка (мумії)</translation>
    </message>
    <message>
        <source>Popcorn (bud swell)</source>
        <translation>Набрякання бруньок («попкорн»)</translation>
    </message>
    <message>
        <source>Bloom (full flower)</source>
        <translation>Цвітіння (повне цвітіння)</translation>
    </message>
    <message>
        <source>Petal fall / jacket</source>
        <translation>Опадання пелюсток / оболонка</translation>
    </message>
    <message>
        <source>Fruit development (sizing)</source>
        <translation>Розвиток плодів (ріст)</translation>
    </message>
    <message>
        <source>Hull split (maturation)</source>
        <translation>Розтріскування оплоднів (достигання)</translation>
    </message>
    <message>
        <source>Harvest (shaking/ground)</source>
        <translation>Збирання (струшування/із землі)</translation>
    </message>
    <message>
        <source>Post-harvest (senescence)</source>
        <translation>Після збирання (старіння)</translation>
    </message>
    <message>
        <source>Dormant (pruning)</source>
        <translation>Спокій (обрізування)</translation>
    </message>
    <message>
        <source>Bud break (green tip)</source>
        <translation>Розпускання бруньок (зелений конус)</translation>
    </message>
    <message>
        <source>Pink (tight cluster)</source>
        <translation>Рожевий бутон (щільне суцвіття)</translation>
    </message>
    <message>
        <source>Bloom (king bloom)</source>
        <translation>Цвітіння (центральна квітка)</translation>
    </message>
    <message>
        <source>Fruit development (green)</source>
        <translation>Розвиток плодів (зелені)</translation>
    </message>
    <message>
        <source>Color change (ripening)</source>
        <translation>Зміна забарвлення (достигання)</translation>
    </message>
    <message>
        <source>Harvest ready</source>
        <translation>Готово до збирання</translation>
    </message>
    <message>
        <source>Vegetative flush</source>
        <translation>Вегетативний приріст</translation>
    </message>
    <message>
        <source>Bloom (panicle)</source>
        <translation>Цвітіння (волоть)</translation>
    </message>
    <message>
        <source>Fruit set (pinhead)</source>
        <translation>Зав&apos;язування плодів («шпилькова голівка»)</translation>
    </message>
    <message>
        <source>Fruit sizing</source>
        <translation>Ріст плодів</translation>
    </message>
    <message>
        <source>Harvest ready (dry matter)</source>
        <translation>Готово до збирання (суха речовина)</translation>
    </message>
    <message>
        <source>Vegetative flush (new growth)</source>
        <translation>Вегетативний приріст (новий ріст)</translation>
    </message>
    <message>
        <source>Bloom (white)</source>
        <translation>Цвітіння (біле)</translation>
    </message>
    <message>
        <source>Fruitlet fall (june drop)</source>
        <translation>Опадання зав&apos;язі (червневе опадання)</translation>
    </message>
    <message>
        <source>Color break (veraison)</source>
        <translation>Початок достигання (зміна забарвлення)</translation>
    </message>
    <message>
        <source>Dormant (catkin presence)</source>
        <translation>Спокій (сережки)</translation>
    </message>
    <message>
        <source>Catkin elongation (male bloom)</source>
        <translation>Видовження сережок (чоловіче цвітіння)</translation>
    </message>
    <message>
        <source>Leaf out (vegetative)</source>
        <translation>Облиствлення (вегетативне)</translation>
    </message>
    <message>
        <source>Nut development (cluster)</source>
        <translation>Розвиток горіхів (супліддя)</translation>
    </message>
    <message>
        <source>Maturation (brown husk)</source>
        <translation>Достигання (бура обгортка)</translation>
    </message>
    <message>
        <source>Harvest (ground drop)</source>
        <translation>Збирання (опадання на землю)</translation>
    </message>
    <message>
        <source>Vegetative growth</source>
        <translation>Вегетативний ріст</translation>
    </message>
    <message>
        <source>Flowering (inflorescence)</source>
        <translation>Цвітіння (суцвіття)</translation>
    </message>
    <message>
        <source>Veraison (color change)</source>
        <translation>Зміна забарвлення ягід</translation>
    </message>
    <message>
        <source>Dormant</source>
        <translation>Спокій</translation>
    </message>
    <message>
        <source>Bloom (pink/white)</source>
        <translation>Цвітіння (рожеве/біле)</translation>
    </message>
    <message>
        <source>Shuck split</source>
        <translation>Скидання чашечки</translation>
    </message>
    <message>
        <source>Pit hardening</source>
        <translation>Здерев&apos;яніння кісточки</translation>
    </message>
    <message>
        <source>Final swell (color break)</source>
        <translation>Остаточний ріст (зміна забарвлення)</translation>
    </message>
    <message>
        <source>Dormant (leaf off)</source>
        <translation>Спокій (без листя)</translation>
    </message>
    <message>
        <source>Catkin expansion (male bloom)</source>
        <translation>Розвиток сережок (чоловіче цвітіння)</translation>
    </message>
    <message>
        <source>Leaf out / bloom (female)</source>
        <translation>Облиствлення / цвітіння (жіноче)</translation>
    </message>
    <message>
        <source>Harvest (shaking)</source>
        <translation>Збирання (струшування)</translation>
    </message>
    <message>
        <source>Dormancy / resting phase</source>
        <translation>Спокій / фаза відпочинку</translation>
    </message>
    <message>
        <source>Bud break / vegetative flush</source>
        <translation>Розпускання бруньок / вегетативний приріст</translation>
    </message>
    <message>
        <source>Flowering (bloom)</source>
        <translation>Цвітіння</translation>
    </message>
    <message>
        <source>Fruit set (early development)</source>
        <translation>Зав&apos;язування плодів (ранній розвиток)</translation>
    </message>
    <message>
        <source>Fruit Sizing (filling)</source>
        <translation>Ріст плодів (налив)</translation>
    </message>
    <message>
        <source>Maturation (ripening)</source>
        <translation>Достигання</translation>
    </message>
    <message>
        <source>Post-harvest</source>
        <translation>Після збирання</translation>
    </message>
    <message>
        <source>Row crop</source>
        <translation>Просапні культури</translation>
    </message>
    <message>
        <source>Cabbage</source>
        <translation>Капуста</translation>
    </message>
    <message>
        <source>Corn</source>
        <translation>Кукурудза</translation>
    </message>
    <message>
        <source>Cotton</source>
        <translation>Бавовник</translation>
    </message>
    <message>
        <source>Potatoes</source>
        <translation>Картопля</translation>
    </message>
    <message>
        <source>Pumpkins</source>
        <translation>Гарбуз</translation>
    </message>
    <message>
        <source>Soy</source>
        <translation>Соя</translation>
    </message>
    <message>
        <source>Sugar beet</source>
        <translation>Цукровий буряк</translation>
    </message>
    <message>
        <source>Sugarcane</source>
        <translation>Цукрова тростина</translation>
    </message>
    <message>
        <source>Sunflower</source>
        <translation>Соняшник</translation>
    </message>
    <message>
        <source>Tobacco</source>
        <translation>Тютюн</translation>
    </message>
    <message>
        <source>Tomatoes</source>
        <translation>Томати</translation>
    </message>
    <message>
        <source>Establishment (transplanting)</source>
        <translation>Приживлення (висаджування)</translation>
    </message>
    <message>
        <source>Rosette (vegetative expansion)</source>
        <translation>Розетка (вегетативний ріст)</translation>
    </message>
    <message>
        <source>Cupping (head initiation)</source>
        <translation>Початок завивання головки</translation>
    </message>
    <message>
        <source>Head fill (sizing)</source>
        <translation>Налив головки (ріст)</translation>
    </message>
    <message>
        <source>Harvest ready (mature)</source>
        <translation>Готово до збирання (стигле)</translation>
    </message>
    <message>
        <source>Over-mature (splitting)</source>
        <translation>Перестигання (розтріскування)</translation>
    </message>
    <message>
        <source>Emergence (VE)</source>
        <translation>Сходи (VE)</translation>
    </message>
    <message>
        <source>Early vegetative (V1-V3)</source>
        <translation>Рання вегетація (V1-V3)</translation>
    </message>
    <message>
        <source>Mid-Vegetative (V4-V6)</source>
        <translation>Середня вегетація (V4-V6)</translation>
    </message>
    <message>
        <source>Late vegetative / canopy closure (V7 to pre-VT)</source>
        <translation>Пізня вегетація / змикання рядків (V7 до VT)</translation>
    </message>
    <message>
        <source>Tasseling &amp; Silking (VT-R1)</source>
        <translation>Викидання волоті й ниток (VT-R1)</translation>
    </message>
    <message>
        <source>Grain fill (R2-R5)</source>
        <translation>Налив зерна (R2-R5)</translation>
    </message>
    <message>
        <source>Maturity / senescence (R6)</source>
        <translation>Стиглість / старіння (R6)</translation>
    </message>
    <message>
        <source>Establishment (VC-V4)</source>
        <translation>Приживлення (VC-V4)</translation>
    </message>
    <message>
        <source>Vegetative / squaring (V5 to pre-bloom)</source>
        <translation>Вегетація / бутонізація (V5 до цвітіння)</translation>
    </message>
    <message>
        <source>Boll development (cutout)</source>
        <translation>Розвиток коробочок (cutout)</translation>
    </message>
    <message>
        <source>Open boll (maturation)</source>
        <translation>Розкриття коробочок (достигання)</translation>
    </message>
    <message>
        <source>Harvest ready (defoliated)</source>
        <translation>Готово до збирання (після дефоліації)</translation>
    </message>
    <message>
        <source>Emergence (stage 1)</source>
        <translation>Сходи (стадія 1)</translation>
    </message>
    <message>
        <source>Vegetative growth (stage 2)</source>
        <translation>Вегетативний ріст (стадія 2)</translation>
    </message>
    <message>
        <source>Canopy closure (stage 3)</source>
        <translation>Змикання рядків (стадія 3)</translation>
    </message>
    <message>
        <source>Flowering (optional)</source>
        <translation>Цвітіння (необов&apos;язково)</translation>
    </message>
    <message>
        <source>Canopy maintenance / tuber bulk (stage 4)</source>
        <translation>Підтримання бадилля / ріст бульб (стадія 4)</translation>
    </message>
    <message>
        <source>Senescence (stage 5)</source>
        <translation>Старіння (стадія 5)</translation>
    </message>
    <message>
        <source>Vine kill / desiccation</source>
        <translation>Видалення бадилля / десикація</translation>
    </message>
    <message>
        <source>Emergence (cotyledon)</source>
        <translation>Сходи (сім&apos;ядолі)</translation>
    </message>
    <message>
        <source>Establishment (rosette)</source>
        <translation>Приживлення (розетка)</translation>
    </message>
    <message>
        <source>Vine run (lateral growth)</source>
        <translation>Ріст батогів (бічний ріст)</translation>
    </message>
    <message>
        <source>Fruit development (canopy max)</source>
        <translation>Розвиток плодів (максимум листя)</translation>
    </message>
    <message>
        <source>Senescence (canopy die-back)</source>
        <translation>Старіння (відмирання листя)</translation>
    </message>
    <message>
        <source>Maturation (color change)</source>
        <translation>Достигання (зміна забарвлення)</translation>
    </message>
    <message>
        <source>Establishment (VC-V2)</source>
        <translation>Приживлення (VC-V2)</translation>
    </message>
    <message>
        <source>Vegetative growth (V3 to pre-bloom)</source>
        <translation>Вегетативний ріст (V3 до цвітіння)</translation>
    </message>
    <message>
        <source>Flowering (R1-R2)</source>
        <translation>Цвітіння (R1-R2)</translation>
    </message>
    <message>
        <source>Pod development (R3-R6)</source>
        <translation>Розвиток бобів (R3-R6)</translation>
    </message>
    <message>
        <source>Maturation / senescence (R7)</source>
        <translation>Стиглість / старіння (R7)</translation>
    </message>
    <message>
        <source>Harvest ready (R8)</source>
        <translation>Готово до збирання (R8)</translation>
    </message>
    <message>
        <source>Establishment (seedling)</source>
        <translation>Приживлення (сходи)</translation>
    </message>
    <message>
        <source>Rapid growth (row cover)</source>
        <translation>Швидкий ріст (змикання рядків)</translation>
    </message>
    <message>
        <source>Canopy closure (V10+)</source>
        <translation>Змикання листя (V10+)</translation>
    </message>
    <message>
        <source>Sugar accumulation (maintenance)</source>
        <translation>Накопичення цукру (підтримання)</translation>
    </message>
    <message>
        <source>Senescence / pre-harvest</source>
        <translation>Старіння / перед збиранням</translation>
    </message>
    <message>
        <source>Harvest (topped)</source>
        <translation>Збирання (з обрізанням гичок)</translation>
    </message>
    <message>
        <source>Emergence (sprouting)</source>
        <translation>Сходи (проростання)</translation>
    </message>
    <message>
        <source>Tillering (canopy establishment)</source>
        <translation>Кущіння (формування стеблостою)</translation>
    </message>
    <message>
        <source>Grand growth (stem elongation)</source>
        <translation>Інтенсивний ріст (видовження стебла)</translation>
    </message>
    <message>
        <source>Flowering (tasseling)</source>
        <translation>Цвітіння (викидання волоті)</translation>
    </message>
    <message>
        <source>Lodging (structural change)</source>
        <translation>Вилягання (зміна структури)</translation>
    </message>
    <message>
        <source>Harvest ready (burnt/desiccated)</source>
        <translation>Готово до збирання (випалено/десиковано)</translation>
    </message>
    <message>
        <source>Establishment (VC-V6)</source>
        <translation>Приживлення (VC-V6)</translation>
    </message>
    <message>
        <source>Vegetative growth (V8 to pre-bud)</source>
        <translation>Вегетативний ріст (V8 до бутонізації)</translation>
    </message>
    <message>
        <source>Budding / star stage (R1-R3)</source>
        <translation>Бутонізація / стадія зірки (R1-R3)</translation>
    </message>
    <message>
        <source>Flowering (R4-R5)</source>
        <translation>Цвітіння (R4-R5)</translation>
    </message>
    <message>
        <source>Maturation / senescence (R6-R8)</source>
        <translation>Стиглість / старіння (R6-R8)</translation>
    </message>
    <message>
        <source>Harvest ready (R9)</source>
        <translation>Готово до збирання (R9)</translation>
    </message>
    <message>
        <source>Transplanting / recovery</source>
        <translation>Висаджування / приживлення</translation>
    </message>
    <message>
        <source>Rosette (early vegetative)</source>
        <translation>Розетка (рання вегетація)</translation>
    </message>
    <message>
        <source>Rapid growth / canopy fill</source>
        <translation>Швидкий ріст / змикання листя</translation>
    </message>
    <message>
        <source>Buttoning (bud formation)</source>
        <translation>Бутонізація (формування бутона)</translation>
    </message>
    <message>
        <source>Flowering (late/missed)</source>
        <translation>Цвітіння (пізнє/пропущене)</translation>
    </message>
    <message>
        <source>Topped (post-flower removal)</source>
        <translation>Вершкування (після видалення суцвіть)</translation>
    </message>
    <message>
        <source>Ripening (maturation)</source>
        <translation>Достигання</translation>
    </message>
    <message>
        <source>Harvest (priming/cut)</source>
        <translation>Збирання (ламання листя/зрізання)</translation>
    </message>
    <message>
        <source>Vegetative growth (canopy fill)</source>
        <translation>Вегетативний ріст (змикання листя)</translation>
    </message>
    <message>
        <source>Green fruit (development)</source>
        <translation>Зелений плід (розвиток)</translation>
    </message>
    <message>
        <source>Breaker Stage (color break)</source>
        <translation>Стадія бланжевої стиглості (зміна забарвлення)</translation>
    </message>
    <message>
        <source>Red ripe (maturation)</source>
        <translation>Червона стиглість (достигання)</translation>
    </message>
    <message>
        <source>Harvest ready (vine senescence)</source>
        <translation>Готово до збирання (старіння рослин)</translation>
    </message>
    <message>
        <source>Canopy closure (vegetative max)</source>
        <translation>Змикання посіву (вегетативний максимум)</translation>
    </message>
    <message>
        <source>Flowering / heading</source>
        <translation>Цвітіння / колосіння</translation>
    </message>
    <message>
        <source>Fruit / grain filling</source>
        <translation>Налив плодів / зерна</translation>
    </message>
    <message>
        <source>Maturation (senescence)</source>
        <translation>Достигання (старіння)</translation>
    </message>
    <message>
        <source>Small grains</source>
        <translation>Зернові колосові</translation>
    </message>
    <message>
        <source>Barley</source>
        <translation>Ячмінь</translation>
    </message>
    <message>
        <source>Oats</source>
        <translation>Овес</translation>
    </message>
    <message>
        <source>Rice</source>
        <translation>Рис</translation>
    </message>
    <message>
        <source>Rye</source>
        <translation>Жито</translation>
    </message>
    <message>
        <source>Wheat</source>
        <translation>Пшениця</translation>
    </message>
    <message>
        <source>Emergence (seedling)</source>
        <translation>Сходи (проростки)</translation>
    </message>
    <message>
        <source>Tillering (vegetative)</source>
        <translation>Кущіння (вегетація)</translation>
    </message>
    <message>
        <source>Stem elongation</source>
        <translation>Вихід у трубку</translation>
    </message>
    <message>
        <source>Heading (awn peep)</source>
        <translation>Колосіння (видно ості)</translation>
    </message>
    <message>
        <source>Grain fill (upright)</source>
        <translation>Налив зерна (колос прямий)</translation>
    </message>
    <message>
        <source>Maturation (nodding)</source>
        <translation>Достигання (колос нахилений)</translation>
    </message>
    <message>
        <source>Heading (panicle)</source>
        <translation>Викидання волоті</translation>
    </message>
    <message>
        <source>Grain fill (green)</source>
        <translation>Налив зерна (зелений)</translation>
    </message>
    <message>
        <source>Maturation (whitening)</source>
        <translation>Достигання (побіління)</translation>
    </message>
    <message>
        <source>Transplanting / emergence</source>
        <translation>Висаджування / сходи</translation>
    </message>
    <message>
        <source>Stem elongation (green mass)</source>
        <translation>Вихід у трубку (зелена маса)</translation>
    </message>
    <message>
        <source>Heading (panicle exertion)</source>
        <translation>Викидання (поява волоті)</translation>
    </message>
    <message>
        <source>Grain fill (drooping)</source>
        <translation>Налив зерна (волоть поникає)</translation>
    </message>
    <message>
        <source>Maturation (golden)</source>
        <translation>Достигання (золотисте)</translation>
    </message>
    <message>
        <source>Emergence</source>
        <translation>Сходи</translation>
    </message>
    <message>
        <source>Tillering</source>
        <translation>Кущіння</translation>
    </message>
    <message>
        <source>Stem elongation (tall)</source>
        <translation>Вихід у трубку (високий)</translation>
    </message>
    <message>
        <source>Heading (blue-green)</source>
        <translation>Колосіння (сизо-зелений)</translation>
    </message>
    <message>
        <source>Flowering (pollen haze)</source>
        <translation>Цвітіння (пилкування)</translation>
    </message>
    <message>
        <source>Maturation</source>
        <translation>Достигання</translation>
    </message>
    <message>
        <source>Tillering (canopy expansion)</source>
        <translation>Кущіння (розростання стеблостою)</translation>
    </message>
    <message>
        <source>Stem elongation (jointing)</source>
        <translation>Вихід у трубку (утворення вузлів)</translation>
    </message>
    <message>
        <source>Heading (spike emergence)</source>
        <translation>Колосіння (поява колоса)</translation>
    </message>
    <message>
        <source>Flowering (anthesis)</source>
        <translation>Цвітіння (антезис)</translation>
    </message>
    <message>
        <source>Heading (head emergence)</source>
        <translation>Колосіння (поява суцвіття)</translation>
    </message>
    <message>
        <source>Grain filling (green)</source>
        <translation>Налив зерна (зелений)</translation>
    </message>
    <message>
        <source>Vineyards &amp; plantations</source>
        <translation>Виноградники та плантації</translation>
    </message>
    <message>
        <source>Christmas Trees</source>
        <translation>Новорічні ялинки</translation>
    </message>
    <message>
        <source>Coffee</source>
        <translation>Кава</translation>
    </message>
    <message>
        <source>Grapes</source>
        <translation>Виноград</translation>
    </message>
    <message>
        <source>Oil Palms</source>
        <translation>Олійна пальма</translation>
    </message>
    <message>
        <source>Seedling / establishment</source>
        <translation>Саджанець / приживлення</translation>
    </message>
    <message>
        <source>Freshly sheared (shaped)</source>
        <translation>Свіже стриження (формування)</translation>
    </message>
    <message>
        <source>Market ready (harvest)</source>
        <translation>Товарна готовність (збирання)</translation>
    </message>
    <message>
        <source>Stumps (post-harvest)</source>
        <translation>Пні (після збирання)</translation>
    </message>
    <message>
        <source>Dormancy / dry season</source>
        <translation>Спокій / сухий сезон</translation>
    </message>
    <message>
        <source>Flowering (blossom)</source>
        <translation>Цвітіння (квітки)</translation>
    </message>
    <message>
        <source>Green cherry (fruit fill)</source>
        <translation>Зелена ягода (налив плодів)</translation>
    </message>
    <message>
        <source>Ripening (color change)</source>
        <translation>Достигання (зміна забарвлення)</translation>
    </message>
    <message>
        <source>Harvest ready (cherry red)</source>
        <translation>Готово до збирання (червона ягода)</translation>
    </message>
    <message>
        <source>Post-Harvest (strip picked)</source>
        <translation>Після збирання (суцільний збір)</translation>
    </message>
    <message>
        <source>Dormancy (winter pruning)</source>
        <translation>Спокій (зимове обрізування)</translation>
    </message>
    <message>
        <source>Bud break / early shoot</source>
        <translation>Розпускання бруньок / ранній пагін</translation>
    </message>
    <message>
        <source>Canopy development (vegetative)</source>
        <translation>Розвиток листової стінки (вегетація)</translation>
    </message>
    <message>
        <source>Harvest ready (sugar ripeness)</source>
        <translation>Готово до збирання (цукристість)</translation>
    </message>
    <message>
        <source>Post-harvest (leaf fall)</source>
        <translation>Після збирання (листопад)</translation>
    </message>
    <message>
        <source>Immature (0-3 years)</source>
        <translation>Молоді (0–3 роки)</translation>
    </message>
    <message>
        <source>Young mature (scouting)</source>
        <translation>Молоді плодоносні (обстеження)</translation>
    </message>
    <message>
        <source>Prime mature (peak yield)</source>
        <translation>Повне плодоношення (пік урожайності)</translation>
    </message>
    <message>
        <source>Ripening (orange bunch)</source>
        <translation>Достигання (помаранчеві грона)</translation>
    </message>
    <message>
        <source>Old stand (replanting due)</source>
        <translation>Стара плантація (потрібне перезакладання)</translation>
    </message>
    <message>
        <source>Dormancy / maintenance</source>
        <translation>Спокій / догляд</translation>
    </message>
    <message>
        <source>Bud break / flush</source>
        <translation>Розпускання бруньок / приріст</translation>
    </message>
    <message>
        <source>Early vegetative</source>
        <translation>Рання вегетація</translation>
    </message>
    <message>
        <source>Mid vegetative</source>
        <translation>Середня вегетація</translation>
    </message>
    <message>
        <source>Pre-flowering</source>
        <translation>Перед цвітінням</translation>
    </message>
    <message>
        <source>Flowering</source>
        <translation>Цвітіння</translation>
    </message>
    <message>
        <source>Fruit / boll / tuber set</source>
        <translation>Зав&apos;язування плодів / коробочок / бульб</translation>
    </message>
    <message>
        <source>Bulking / fill</source>
        <translation>Набір маси / налив</translation>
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
        <translation>Лінія</translation>
    </message>
</context>
<context>
    <name>exportHelpers</name>
    <message>
        <source>Export finished: the files are in %1</source>
        <translation>Експорт завершено: файли знаходяться в %1</translation>
    </message>
</context>
<context>
    <name>exportLayersPdf</name>
    <message>
        <source>Attachment to %1</source>
        <translation>Вкладення до %1</translation>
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
        <translation>Індекс</translation>
    </message>
    <message>
        <source>Surface model</source>
        <translation>Модель поверхні</translation>
    </message>
    <message>
        <source>Layer details</source>
        <translation>Відомості про шар</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>Центр</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>Канали</translation>
    </message>
    <message>
        <source>Visualization</source>
        <translation>Відображення</translation>
    </message>
    <message>
        <source>Visualization settings</source>
        <translation>Параметри відображення</translation>
    </message>
    <message>
        <source>Histogram equalization</source>
        <translation>Вирівнювання гістограми</translation>
    </message>
    <message>
        <source>On</source>
        <translation>Увімк.</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>Вимк.</translation>
    </message>
    <message>
        <source>Selected minimum value</source>
        <translation>Вибране мінімальне значення</translation>
    </message>
    <message>
        <source>Selected maximum value</source>
        <translation>Вибране максимальне значення</translation>
    </message>
    <message>
        <source>Values out of range</source>
        <translation>Значення поза діапазоном</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>Суцільний</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>Прозорий</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>Статистика</translation>
    </message>
    <message>
        <source>Layer area</source>
        <translation>Площа шару</translation>
    </message>
    <message>
        <source>Height SD</source>
        <translation>СКВ висоти</translation>
    </message>
    <message>
        <source>Mean height (visible)</source>
        <translation>Середня висота (видима)</translation>
    </message>
    <message>
        <source>Height SD (visible)</source>
        <translation>СКВ висоти (видиме)</translation>
    </message>
    <message>
        <source>Index SD</source>
        <translation>СКВ індексу</translation>
    </message>
    <message>
        <source>Mean index (visible)</source>
        <translation>Середній індекс (видимий)</translation>
    </message>
    <message>
        <source>Index SD (visible)</source>
        <translation>СКВ індексу (видиме)</translation>
    </message>
</context>
<context>
    <name>TOpsLayerPdfPages</name>
    <message>
        <source>Targeted operation and prescription</source>
        <translation>Адресна обробка та карта-завдання</translation>
    </message>
    <message>
        <source>Prescription table</source>
        <translation>Таблиця карти-завдання</translation>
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
        <translation>Кількість</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>Відхилення</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>Покриття</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>Разом:</translation>
    </message>
    <message>
        <source>Applied area</source>
        <translation>Оброблена площа</translation>
    </message>
    <message>
        <source>Mean rate (applied area)</source>
        <translation>Середня норма (оброблена площа)</translation>
    </message>
</context>
<context>
    <name>exportUI::utils::ExportPathResolver</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>Тека %1 не існує.</translation>
    </message>
    <message>
        <source>%1 is a folder: type a file name.</source>
        <translation>%1 — це тека: введіть назву файлу.</translation>
    </message>
    <message>
        <source>A file name cannot start with a dot.</source>
        <translation>Назва файлу не може починатися з крапки.</translation>
    </message>
    <message>
        <source>Type a name for the new folder.</source>
        <translation>Введіть назву нової теки.</translation>
    </message>
    <message>
        <source>A folder name cannot hold / or \ or be . or ..</source>
        <translation>Назва теки не може містити / або \ і не може бути . або ..</translation>
    </message>
    <message>
        <source>%1 is a file.</source>
        <translation>%1 — це файл.</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>Не вдалося створити теку %1.</translation>
    </message>
</context>
<context>
    <name>exports::SnapshotLabelSizeModel</name>
    <message>
        <source>Small (%1 px high)</source>
        <translation>Малий (висота %1 пікс.)</translation>
    </message>
    <message>
        <source>Large (%1 px high)</source>
        <translation>Великий (висота %1 пікс.)</translation>
    </message>
    <message>
        <source>Very large (%1 px high)</source>
        <translation>Дуже великий (висота %1 пікс.)</translation>
    </message>
</context>
<context>
    <name>fileService</name>
    <message>
        <source>Failed to delete file &apos;%1&apos;.</source>
        <translation>Не вдалося видалити файл &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to delete directory &apos;%1&apos;.</source>
        <translation>Не вдалося видалити каталог &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to copy directory &apos;%1&apos;.</source>
        <translation>Не вдалося скопіювати каталог &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to copy file &apos;%1&apos;.</source>
        <translation>Не вдалося скопіювати файл &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to copy as file &apos;%1&apos; already exists.</source>
        <translation>Не вдалося скопіювати: файл &apos;%1&apos; уже існує.</translation>
    </message>
    <message>
        <source>Failed to write file &apos;%1&apos;.</source>
        <translation>Не вдалося записати файл &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Cannot open file &apos;%1&apos;.</source>
        <translation>Не вдається відкрити файл &apos;%1&apos;.</translation>
    </message>
    <message>
        <source>Failed to read file &apos;%1&apos;.</source>
        <translation>Не вдалося прочитати файл &apos;%1&apos;.</translation>
    </message>
</context>
<context>
    <name>helpers</name>
    <message>
        <source>Surface model</source>
        <translation>Модель поверхні</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>Імпортовано</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>Оброблено</translation>
    </message>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>Невідомо</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>близько %1</translation>
    </message>
</context>
<context>
    <name>helpers::colormode</name>
    <message>
        <source>Grayscale</source>
        <translation>Відтінки сірого</translation>
    </message>
    <message>
        <source>Red-Green</source>
        <translation>Червоно-зелена</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>Світіння</translation>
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
        <translation>Відомості недоступні</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>Тривалість</translation>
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
            <numerusform>%n год</numerusform>
            <numerusform>%n год</numerusform>
            <numerusform>%n год</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min(s)</source>
        <translation>
            <numerusform>%n хв</numerusform>
            <numerusform>%n хв</numerusform>
            <numerusform>%n хв</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kwsatellite::models::OrdersModel</name>
    <message>
        <source>Order creation failed.</source>
        <translation>Не вдалося створити замовлення.</translation>
    </message>
    <message>
        <source>Order is initiated.</source>
        <translation>Замовлення створено.</translation>
    </message>
    <message>
        <source>Download to create layer &quot;%1&quot;.</source>
        <translation>Завантажте, щоб створити шар «%1».</translation>
    </message>
    <message>
        <source>Layer &quot;%1&quot; was created.</source>
        <translation>Шар «%1» створено.</translation>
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
        <translation>%1 NDVI: %2 Хмарність: %3%</translation>
    </message>
</context>
<context>
    <name>myjohndeere::entities::UploadLayer</name>
    <message>
        <source>No layer selected</source>
        <translation>Шар не вибрано</translation>
    </message>
    <message>
        <source>Uploaded from Tillora.</source>
        <translation>Вивантажено з Tillora.</translation>
    </message>
</context>
<context>
    <name>myjohndeere::services::ItemUploadManager</name>
    <message>
        <source>Uploading…</source>
        <translation>Вивантаження…</translation>
    </message>
    <message>
        <source>Stop uploading</source>
        <translation>Зупинити вивантаження</translation>
    </message>
</context>
<context>
    <name>notificationWindowButtons</name>
    <message>
        <source>No</source>
        <translation>Ні</translation>
    </message>
    <message>
        <source>Yes to all</source>
        <translation>Так для всіх</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>Так</translation>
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
        <translation>Карта без назви %1</translation>
    </message>
    <message>
        <source>Unnamed project %1</source>
        <translation>Проєкт без назви %1</translation>
    </message>
    <message>
        <source>Loading project…</source>
        <translation>Завантаження проєкту…</translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOBackend</name>
    <message>
        <source>Import errors</source>
        <translation>Помилки імпорту</translation>
    </message>
    <message>
        <source>The following projects encountered errors during import</source>
        <translation>Під час імпорту таких проєктів виникли помилки</translation>
    </message>
    <message>
        <source>The following project files encountered errors during import</source>
        <translation>Під час імпорту таких файлів проєктів виникли помилки</translation>
    </message>
    <message>
        <source>Stop exporting</source>
        <translation>Зупинити експорт</translation>
    </message>
    <message>
        <source>Stop importing</source>
        <translation>Зупинити імпорт</translation>
    </message>
    <message>
        <source>Export finished</source>
        <translation>Експорт завершено</translation>
    </message>
    <message>
        <source>Export errors</source>
        <translation>Помилки експорту</translation>
    </message>
    <message>
        <source>The following projects encountered errors during export</source>
        <translation>Під час експорту таких проєктів виникли помилки</translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOController</name>
    <message>
        <source>No projects selected</source>
        <translation>Проєкти не вибрано</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n project(s) selected. Storage space required: ~%3</source>
        <translation>
            <numerusform>Вибрано %1 з %n проєкту. Потрібно місця: ~%3</numerusform>
            <numerusform>Вибрано %1 з %n проєктів. Потрібно місця: ~%3</numerusform>
            <numerusform>Вибрано %1 з %n проєктів. Потрібно місця: ~%3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOControllerBase</name>
    <message>
        <source>Storage space available: %1</source>
        <translation>Доступно місця: %1</translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOModel</name>
    <message>
        <source>Any</source>
        <translation>Будь-який</translation>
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
        <translation>Жовтий</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>Синій</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>Бірюзовий</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>Фіолетовий</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>Червоний</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>Помаранчевий</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>Пурпуровий</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>Фуксія</translation>
    </message>
    <message>
        <source>Neon green</source>
        <translation>Неоново-зелений</translation>
    </message>
    <message>
        <source>Bright green</source>
        <translation>Яскраво-зелений</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::BasemapLayerController</name>
    <message>
        <source>No street basemap is configured</source>
        <translation>Підкладку з вулицями не налаштовано</translation>
    </message>
    <message>
        <source>No satellite basemap is configured</source>
        <translation>Супутникову підкладку не налаштовано</translation>
    </message>
    <message>
        <source>%1: set %2 under [Deployment] in the settings file, or a custom basemap under Settings, Basemap.</source>
        <translation>%1: задайте %2 у розділі [Deployment] файлу налаштувань або власну підкладку в розділі «Налаштування», «Підкладка».</translation>
    </message>
    <message>
        <source>The map shows no basemap to make a layer from: choose Satellite or Street under the map.</source>
        <translation>На карті немає підкладки, з якої можна створити шар: виберіть «Супутник» або «Вулиці» під картою.</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>Супутник</translation>
    </message>
    <message>
        <source>map</source>
        <translation>карта</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>Вулиці</translation>
    </message>
    <message>
        <source>Basemap layer</source>
        <translation>Шар із підкладки</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::DashboardController</name>
    <message>
        <source>All projects</source>
        <translation>Усі проєкти</translation>
    </message>
    <message>
        <source>Farms</source>
        <translation>Господарства</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>Клієнти</translation>
    </message>
    <message>
        <source>Organizations</source>
        <translation>Організації</translation>
    </message>
    <message>
        <source>Crop types</source>
        <translation>Культури</translation>
    </message>
    <message>
        <source>Crop varieties</source>
        <translation>Сорти</translation>
    </message>
    <message>
        <source>Sort by modification date</source>
        <translation>Сортувати за датою зміни</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>Сортувати за назвою</translation>
    </message>
    <message>
        <source>(reversed)</source>
        <translation>(у зворотному порядку)</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::DataPurchaseController</name>
    <message>
        <source>Standard (%1)</source>
        <translation>Стандартна (%1)</translation>
    </message>
    <message>
        <source>High resolution (%1)</source>
        <translation>Висока роздільність (%1)</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::DuzuzUvoCropSelectionController</name>
    <message>
        <source>Select...</source>
        <translation>Виберіть…</translation>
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
        <translation>Пошук елементів, що перетинаються…</translation>
    </message>
    <message>
        <source>Prepare selected items…</source>
        <translation>Підготовка вибраних елементів…</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ImportImagesController</name>
    <message>
        <source>TIFF images</source>
        <translation>Зображення TIFF</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>Зображення JPEG</translation>
    </message>
    <message>
        <source>TIFF and JPG images</source>
        <translation>Зображення TIFF і JPG</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>Зображення TIFF</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ProcessingOptionsController</name>
    <message>
        <source>about %1</source>
        <translation>близько %1</translation>
    </message>
    <message>
        <source>unlimited</source>
        <translation>без обмежень</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::SatelliteController</name>
    <message>
        <source>No cloud is configured, so satellite imagery cannot be searched or bought here: set AccountHost under [Deployment] in the settings file, then sign in.</source>
        <translation>Хмару не налаштовано, тому тут не можна шукати й купувати супутникові знімки: задайте AccountHost у розділі [Deployment] файлу налаштувань і ввійдіть.</translation>
    </message>
    <message>
        <source>Compute convex hull and buffer…</source>
        <translation>Обчислення опуклої оболонки й буфера…</translation>
    </message>
    <message>
        <source>Compute convex hull…</source>
        <translation>Обчислення опуклої оболонки…</translation>
    </message>
    <message>
        <source>Generate buffer…</source>
        <translation>Створення буфера…</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ShareToCloudController</name>
    <message>
        <source>None</source>
        <translation>Немає</translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one hole. Holes are currently not supported by KWARELcloud and will be removed during upload.</source>
        <translation>
            <numerusform>Вибрана анотація містить принаймні один отвір. KWARELcloud поки не підтримує отвори, їх буде видалено під час вивантаження.</numerusform>
            <numerusform>Вибрані анотації містять принаймні один отвір. KWARELcloud поки не підтримує отвори, їх буде видалено під час вивантаження.</numerusform>
            <numerusform>Вибрані анотації містять принаймні один отвір. KWARELcloud поки не підтримує отвори, їх буде видалено під час вивантаження.</numerusform>
        </translation>
    </message>
    <message>
        <source>At least one annotation was excluded because polygons with more than 1000 vertices are not yet supported by KWARELcloud.</source>
        <translation>Принаймні одну анотацію виключено: KWARELcloud поки не підтримує полігони з понад 1000 вершинами.</translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one MultiShape. MultiShape annotations are not yet supported by KWARELcloud and will be split into single shapes during upload.</source>
        <translation>
            <numerusform>Вибрана анотація містить принаймні один MultiShape. KWARELcloud поки не підтримує анотації MultiShape, під час вивантаження їх буде розділено на окремі фігури.</numerusform>
            <numerusform>Вибрані анотації містять принаймні один MultiShape. KWARELcloud поки не підтримує анотації MultiShape, під час вивантаження їх буде розділено на окремі фігури.</numerusform>
            <numerusform>Вибрані анотації містять принаймні один MultiShape. KWARELcloud поки не підтримує анотації MultiShape, під час вивантаження їх буде розділено на окремі фігури.</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one MultiShape with attachments. Attachments will only be applied to one of the resulting single shapes.</source>
        <translation>
            <numerusform>Вибрана анотація містить принаймні один MultiShape із вкладеннями. Вкладення буде прив&apos;язано лише до однієї з отриманих фігур.</numerusform>
            <numerusform>Вибрані анотації містять принаймні один MultiShape із вкладеннями. Вкладення буде прив&apos;язано лише до однієї з отриманих фігур.</numerusform>
            <numerusform>Вибрані анотації містять принаймні один MultiShape із вкладеннями. Вкладення буде прив&apos;язано лише до однієї з отриманих фігур.</numerusform>
        </translation>
    </message>
    <message>
        <source>KWARELcloud does not support multiple image attachments per annotation. Only the first image will be uploaded for one or more annotations.</source>
        <translation>KWARELcloud не підтримує кілька вкладених зображень в одній анотації. Для однієї або кількох анотацій буде вивантажено лише перше зображення.</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::SnapshotController</name>
    <message>
        <source>about %1</source>
        <translation>близько %1</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::VadudOravurovOtherCropController</name>
    <message>
        <source>Sorry, currently the only supported crop types are:</source>
        <translation>На жаль, зараз підтримуються лише такі культури:</translation>
    </message>
</context>
<context>
    <name>tops::entities::EAVisionGenerator</name>
    <message>
        <source>This export needs exactly one field boundary.</source>
        <translation>Для цього експорту потрібна рівно одна межа поля.</translation>
    </message>
</context>
<context>
    <name>tops::entities::IsoxmlGenerator</name>
    <message>
        <source>The prescription rate %1 cannot be written to ISO-XML.</source>
        <translation>Норму %1 не можна записати в ISO-XML.</translation>
    </message>
    <message>
        <source>The operation has no field boundary to export.</source>
        <translation>В обробки немає межі поля для експорту.</translation>
    </message>
    <message>
        <source>The grid cannot be made with a cell size of %1 m.</source>
        <translation>Не можна побудувати сітку з розміром комірки %1 м.</translation>
    </message>
    <message>
        <source>The grid of %1 m cells is too large for ISO-XML.</source>
        <translation>Сітка з комірками %1 м завелика для ISO-XML.</translation>
    </message>
</context>
<context>
    <name>tops::entities::TOpsExportBase</name>
    <message>
        <source>This export needs a field boundary.</source>
        <translation>Для цього експорту потрібна межа поля.</translation>
    </message>
</context>
<context>
    <name>tops::services::CreateOperationBackend</name>
    <message>
        <source>Creating operation…</source>
        <translation>Створення обробки…</translation>
    </message>
    <message>
        <source>Creating operation layer…</source>
        <translation>Створення шару обробки…</translation>
    </message>
</context>
<context>
    <name>tops::services::TOpsExportService</name>
    <message>
        <source>The export could not create its temporary folder.</source>
        <translation>Експорт не зміг створити тимчасову теку.</translation>
    </message>
    <message>
        <source>This export type is not available.</source>
        <translation>Цей тип експорту недоступний.</translation>
    </message>
</context>
<context>
    <name>tops::helpers</name>
    <message>
        <source>Gallons</source>
        <translation>Галони</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>Літри</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>Фунти</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>Кілограми</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>Насіння</translation>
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
        <translation>насінин</translation>
    </message>
</context>
<context>
    <name>vadud_oravurov::services::VadudOravurovService</name>
    <message>
        <source>Getting supported crops…</source>
        <translation>Отримання підтримуваних культур…</translation>
    </message>
    <message>
        <source>Generating report…</source>
        <translation>Створення звіту…</translation>
    </message>
</context>
</TS>
