<?xml version="1.0" encoding="utf-8"?>
<!DOCTYPE TS>
<TS version="2.1" language="zh_CN">
<context>
    <name>AbstractAnnotationsPdfPages</name>
    <message>
        <source>Height</source>
        <translation>高度</translation>
    </message>
    <message>
        <source>Mean height (visible)</source>
        <translation>平均高度（可见区域）</translation>
    </message>
    <message>
        <source>Index value</source>
        <translation>指数值</translation>
    </message>
    <message>
        <source>Mean index (visible)</source>
        <translation>平均指数（可见区域）</translation>
    </message>
</context>
<context>
    <name>AbstractPdfReportGenerator</name>
    <message>
        <source>Generated in %1 %2 on %3, %4</source>
        <translation>由 %1 %2 于 %3 %4 生成</translation>
    </message>
</context>
<context>
    <name>AcknowledgementsPage</name>
    <message>
        <source>Acknowledgements</source>
        <translation>致谢</translation>
    </message>
    <message>
        <source>Third party licenses</source>
        <translation>第三方许可</translation>
    </message>
    <message>
        <source>%1 is based on proprietary technology developed by %2. However it also relies on open-source and free software that are acknowledged below:</source>
        <translation>%1 基于 %2 开发的专有技术，同时也使用了下列自由及开源软件：</translation>
    </message>
</context>
<context>
    <name>AnnotationBackend</name>
    <message>
        <source>Point</source>
        <translation>点</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>点</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>线</translation>
    </message>
    <message>
        <source>Areas</source>
        <translation>区域</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面积</translation>
    </message>
</context>
<context>
    <name>AnnotationsPdfPages</name>
    <message>
        <source>Annotations</source>
        <translation>标注</translation>
    </message>
    <message>
        <source>All area annotations</source>
        <translation>所有面标注</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message>
        <source>Position, length, area or count</source>
        <translation>位置、长度、面积或数量</translation>
    </message>
    <message>
        <source>Attachm.</source>
        <translation>附件</translation>
    </message>
    <message>
        <source>Color</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Area annotations</source>
        <translation>面标注</translation>
    </message>
    <message numerus="yes">
        <source>with %n annotation(s)</source>
        <translation>
            <numerusform>含 %n 条标注</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>AnnotationsSelection</name>
    <message>
        <source>Choose the annotations that will pre-fill your grid with a single prescription rate</source>
        <translation>选择用于以单一施用量预填网格的标注</translation>
    </message>
    <message>
        <source>Origin for annotations</source>
        <translation>标注来源</translation>
    </message>
    <message>
        <source>Select annotations</source>
        <translation>选择标注</translation>
    </message>
    <message>
        <source>No annotations on this layer</source>
        <translation>此图层上没有标注</translation>
    </message>
</context>
<context>
    <name>ApplicationSettingsService</name>
    <message>
        <source>Migrating…</source>
        <translation>正在迁移…</translation>
    </message>
</context>
<context>
    <name>AttachmentModel</name>
    <message>
        <source>Attachment %1</source>
        <translation>附件 %1</translation>
    </message>
</context>
<context>
    <name>AttachmentsViewer</name>
    <message>
        <source>This photo cannot be shown.</source>
        <translation>无法显示此照片。</translation>
    </message>
    <message>
        <source>%1 of %2</source>
        <translation>第 %1 个，共 %2 个</translation>
    </message>
</context>
<context>
    <name>BaseLayerHandler</name>
    <message>
        <source>Changing Base Layer…</source>
        <translation>正在更改基础图层…</translation>
    </message>
</context>
<context>
    <name>BaseLayerListModel</name>
    <message>
        <source>No base layer</source>
        <translation>无基础图层</translation>
    </message>
    <message>
        <source>Current base layer</source>
        <translation>当前基础图层</translation>
    </message>
</context>
<context>
    <name>BaseLayerSelection</name>
    <message>
        <source>Base layer</source>
        <translation>基础图层</translation>
    </message>
    <message>
        <source>Base layer not in project. Changing the base layer back will not be possible.</source>
        <translation>底图层不在项目中。将无法改回此底图层。</translation>
    </message>
</context>
<context>
    <name>BasemapPage</name>
    <message>
        <source>Basemap</source>
        <translation>底图</translation>
    </message>
    <message>
        <source>Standard basemap</source>
        <translation>标准底图</translation>
    </message>
    <message>
        <source>Your custom basemap</source>
        <translation>自定义底图</translation>
    </message>
    <message>
        <source>e.g.</source>
        <translation>例如</translation>
    </message>
    <message>
        <source>Please ensure that you have purchased or otherwise acquired the necessary rights to use the selected custom basemap layer content.</source>
        <translation>请确保您已购买或以其他方式取得使用所选自定义底图内容所需的权利。</translation>
    </message>
    <message>
        <source>No standard basemap is configured for this installation (SatelliteTileUrl or StreetTileUrl under [Deployment] in the settings file): the map shows your custom basemap, or none.</source>
        <translation>此安装未配置标准底图（设置文件 [Deployment] 下的 SatelliteTileUrl 或 StreetTileUrl）：地图显示您的自定义底图，或不显示底图。</translation>
    </message>
</context>
<context>
    <name>BottomPanelLeftTools</name>
    <message>
        <source>Select existing boundary</source>
        <translation>选择已有边界</translation>
    </message>
    <message>
        <source>No boundaries available</source>
        <translation>没有可用的边界</translation>
    </message>
    <message>
        <source>Import shape</source>
        <translation>导入形状</translation>
    </message>
    <message>
        <source>Select satellite imagery</source>
        <translation>选择卫星影像</translation>
    </message>
    <message>
        <source>Buffer to %1</source>
        <translation>缓冲至 %1</translation>
    </message>
</context>
<context>
    <name>BoundariesMapOverlay</name>
    <message>
        <source>Use to trim</source>
        <translation>用于裁剪</translation>
    </message>
</context>
<context>
    <name>BoundariesSelection</name>
    <message>
        <source>Select at least one boundary to define the area where cells will be created</source>
        <translation>请至少选择一个边界，以确定创建网格单元的区域</translation>
    </message>
    <message>
        <source>Field boundaries</source>
        <translation>地块边界</translation>
    </message>
    <message>
        <source>None. Draw or import a field boundary first: the cells are created inside it.</source>
        <translation>无。请先绘制或导入地块边界：网格单元将在其内部创建。</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>障碍物</translation>
    </message>
    <message>
        <source>The selected boundaries are not overlapping the layer.</source>
        <translation>所选边界与图层不重叠。</translation>
    </message>
</context>
<context>
    <name>BoundariesSettings</name>
    <message>
        <source>Trim</source>
        <translation>裁剪</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Convert to obstacle (makes copy)</source>
        <translation>转换为障碍物（创建副本）</translation>
    </message>
    <message>
        <source>Convert to boundary (makes copy)</source>
        <translation>转换为边界（创建副本）</translation>
    </message>
    <message>
        <source>Convert to annotation (makes copy)</source>
        <translation>转换为标注（创建副本）</translation>
    </message>
    <message>
        <source>Duplicate all</source>
        <translation>全部复制</translation>
    </message>
    <message>
        <source>Convert all to obstacles (makes copies)</source>
        <translation>全部转换为障碍物（创建副本）</translation>
    </message>
    <message>
        <source>Convert all to annotations (makes copies)</source>
        <translation>全部转换为标注（创建副本）</translation>
    </message>
    <message>
        <source>Convert all to boundaries (makes copies)</source>
        <translation>全部转换为边界（创建副本）</translation>
    </message>
</context>
<context>
    <name>BuyMoreButton</name>
    <message>
        <source>Buy more</source>
        <translation>购买更多</translation>
    </message>
</context>
<context>
    <name>CameraParametersPage</name>
    <message>
        <source>Camera parameters file</source>
        <translation>相机参数文件</translation>
    </message>
    <message>
        <source>Specify a file containing camera parameters to be used during processing.

Please refer to the Knowledge Base for the format of the file.</source>
        <translation>指定一个包含处理时所用相机参数的文件。

文件格式请参阅知识库。</translation>
    </message>
    <message>
        <source>Currently linked file</source>
        <translation>当前关联的文件</translation>
    </message>
    <message>
        <source>No file specified.</source>
        <translation>未指定文件。</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Select file</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>XML files</source>
        <translation>XML 文件</translation>
    </message>
    <message>
        <source>All files</source>
        <translation>所有文件</translation>
    </message>
</context>
<context>
    <name>CaptureEventCircleRenderBackend</name>
    <message>
        <source>Invalid altitude</source>
        <translation>无效的高度</translation>
    </message>
    <message>
        <source>Invalid location</source>
        <translation>无效的位置</translation>
    </message>
</context>
<context>
    <name>CheckList</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>Comparison</name>
    <message>
        <source>Compare</source>
        <translation>对比</translation>
    </message>
    <message>
        <source>Left map: %1</source>
        <translation>左侧地图：%1</translation>
    </message>
    <message>
        <source>Right map: %1</source>
        <translation>右侧地图：%1</translation>
    </message>
</context>
<context>
    <name>CopyToLayersDialog</name>
    <message>
        <source>Copy to layers</source>
        <translation>复制到图层</translation>
    </message>
    <message>
        <source>Select the layers to copy to</source>
        <translation>选择要复制到的图层</translation>
    </message>
    <message>
        <source>There is no other image layer to copy to.</source>
        <translation>没有其他可复制到的影像图层。</translation>
    </message>
</context>
<context>
    <name>CreateOperationLayer</name>
    <message>
        <source>Open a project with an image layer to create an operation layer.</source>
        <translation>请打开包含影像图层的项目以创建作业图层。</translation>
    </message>
    <message>
        <source>Create operation layer</source>
        <translation>创建作业图层</translation>
    </message>
</context>
<context>
    <name>DashboardPage</name>
    <message>
        <source>Help</source>
        <translation>帮助</translation>
    </message>
    <message>
        <source>Help and Resources</source>
        <translation>帮助与资源</translation>
    </message>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>Change organization</source>
        <translation>切换组织</translation>
    </message>
    <message>
        <source>Ungrouped</source>
        <translation>未分组</translation>
    </message>
    <message>
        <source>Projects</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Resources</source>
        <translation>资源</translation>
    </message>
    <message>
        <source>Storage folder</source>
        <translation>存储文件夹</translation>
    </message>
</context>
<context>
    <name>DashboardSection</name>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
</context>
<context>
    <name>DataPurchaseDialog</name>
    <message>
        <source>Purchase satellite data</source>
        <translation>购买卫星数据</translation>
    </message>
    <message numerus="yes">
        <source>%n multispectral layer(s)</source>
        <translation>
            <numerusform>%n 个多光谱图层</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n NDVI layer(s)</source>
        <translation>
            <numerusform>%n 个 NDVI 图层</numerusform>
        </translation>
    </message>
    <message>
        <source>Boundary area: %1 (buffered to %2)</source>
        <translation>边界面积：%1（缓冲至 %2）</translation>
    </message>
    <message>
        <source>Boundary area: %1</source>
        <translation>边界面积：%1</translation>
    </message>
    <message>
        <source>Total charged area: %1</source>
        <translation>计费总面积：%1</translation>
    </message>
    <message>
        <source>Your balance</source>
        <translation>您的余额</translation>
    </message>
    <message>
        <source>New balance</source>
        <translation>新余额</translation>
    </message>
    <message>
        <source>Not enough credits. Buy more to create layers.</source>
        <translation>积分不足。请购买更多积分以创建图层。</translation>
    </message>
    <message numerus="yes">
        <source>We will notify you by mail once your layer(s) is/are ready for download into Tillora.</source>
        <translation>
            <numerusform>图层可下载到 Tillora 时，我们会通过邮件通知您。</numerusform>
        </translation>
    </message>
    <message>
        <source>Purchase and create layers</source>
        <translation>购买并创建图层</translation>
    </message>
</context>
<context>
    <name>DisclaimerDialog</name>
    <message>
        <source>Check the prescription before you apply it</source>
        <translation>应用前请检查处方图</translation>
    </message>
    <message>
        <source>The exported file is made from the imagery and the rates you chose. It is a suggestion, not a guarantee: check the zones, the rates and the field boundary, and the settings of the machine or drone that applies it. You are responsible for how the prescription is applied.</source>
        <translation>导出的文件由影像和您选择的施用量生成。它只是建议而非保证：请检查分区、施用量和地块边界，以及执行作业的机械或无人机的设置。您需对处方图的应用方式负责。</translation>
    </message>
    <message>
        <source>More information</source>
        <translation>更多信息</translation>
    </message>
    <message>
        <source>I understand</source>
        <translation>我已了解</translation>
    </message>
</context>
<context>
    <name>DuzuzUvoConsentDialog</name>
    <message>
        <source>Learn from my data</source>
        <translation>从我的数据中学习</translation>
    </message>
    <message>
        <source>This option will send data from the areas around marked examples to a private %1 server so that we can improve this and other tools for you and other users. We will send the following information:</source>
        <translation>此选项会将所标记示例周围区域的数据发送到 %1 的私有服务器，以便我们为您和其他用户改进此工具及其他工具。我们将发送以下信息：</translation>
    </message>
    <message>
        <source>Geolocated image data</source>
        <translation>带地理位置的影像数据</translation>
    </message>
    <message>
        <source>Geolocation and size of marked examples</source>
        <translation>所标记示例的位置和大小</translation>
    </message>
    <message>
        <source>Marked as count or ignore</source>
        <translation>标记为计数或忽略</translation>
    </message>
    <message>
        <source>Name of the layer</source>
        <translation>图层名称</translation>
    </message>
    <message>
        <source>Size of the layer (area)</source>
        <translation>图层大小（面积）</translation>
    </message>
    <message>
        <source>Acquisition time of the layer (original image capture time)</source>
        <translation>图层采集时间（原始拍摄时间）</translation>
    </message>
    <message>
        <source>Crop type, crop, growth stage, and text entered for &quot;notes&quot;</source>
        <translation>作物类型、作物、生育期以及“备注”中输入的文字</translation>
    </message>
    <message>
        <source>Name of the created result</source>
        <translation>所创建结果的名称</translation>
    </message>
    <message>
        <source>Name of the project</source>
        <translation>项目名称</translation>
    </message>
    <message>
        <source>%1 user account number</source>
        <translation>%1 用户账号</translation>
    </message>
</context>
<context>
    <name>EditableGeometryButtons</name>
    <message>
        <source>Accept</source>
        <extracomment>Tooltip text for a button that will accept the changes to an annotation (verb)</extracomment>
        <translation>确认</translation>
    </message>
</context>
<context>
    <name>EditableGeometryEditingTools</name>
    <message>
        <source>Add hole</source>
        <extracomment>Tooltip for a button that allows adding a hole to a sub-polygon of an area annotation</extracomment>
        <translation>添加孔洞</translation>
    </message>
    <message>
        <source>Add sub-polygon</source>
        <extracomment>Tooltip for a button that allows adding a sub-polygon to an area annotation</extracomment>
        <translation>添加子多边形</translation>
    </message>
    <message>
        <source>Show measurements</source>
        <extracomment>Tooltip for a button that allows showing measurements of an geometry item</extracomment>
        <translation>显示尺寸</translation>
    </message>
    <message>
        <source>Delete selected item</source>
        <extracomment>Tooltip for a button that allows the deletion of a sub-polygon of an area annotation</extracomment>
        <translation>删除所选项</translation>
    </message>
</context>
<context>
    <name>EmptyPage</name>
    <message>
        <source>This tool is not available in this build.</source>
        <translation>此工具在此版本中不可用。</translation>
    </message>
</context>
<context>
    <name>ExclusionStep</name>
    <message>
        <source>Limit which cells will be used in the zonation. This can be used to target only weed nest from a certain size upwards for spot spraying applications.</source>
        <translation>限制分区所用的网格单元。可用于点喷作业中只处理一定大小以上的杂草斑块。</translation>
    </message>
    <message>
        <source>Minimum visible pixels per cell</source>
        <translation>每个网格单元的最少可见像素</translation>
    </message>
    <message>
        <source>No exclusion</source>
        <translation>不排除</translation>
    </message>
    <message>
        <source>Full exclusion</source>
        <translation>完全排除</translation>
    </message>
</context>
<context>
    <name>ExportAnnotationsOptions</name>
    <message>
        <source>Export annotations</source>
        <translation>导出标注</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>图层</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>标注</translation>
    </message>
    <message>
        <source>This layer has no annotations.</source>
        <translation>此图层没有标注。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
</context>
<context>
    <name>ExportBoundariesOptions</name>
    <message>
        <source>Export boundaries</source>
        <translation>导出边界</translation>
    </message>
    <message>
        <source>No boundaries yet.</source>
        <translation>尚无边界。</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>障碍物</translation>
    </message>
    <message>
        <source>No obstacles yet.</source>
        <translation>尚无障碍物。</translation>
    </message>
    <message>
        <source>Attributes</source>
        <translation>属性</translation>
    </message>
    <message>
        <source>Regular</source>
        <translation>常规</translation>
    </message>
    <message>
        <source>MyJohnDeere compatible</source>
        <translation>兼容 MyJohnDeere</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
</context>
<context>
    <name>ExportCheckList</name>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>全部取消选择</translation>
    </message>
</context>
<context>
    <name>ExportCsvOptions</name>
    <message>
        <source>Export statistics</source>
        <translation>导出统计</translation>
    </message>
    <message>
        <source>Select layers</source>
        <translation>选择图层</translation>
    </message>
    <message>
        <source>Statistics can be exported for surface models and index layers; this project has none.</source>
        <translation>可导出表面模型和指数图层的统计数据；此项目中没有。</translation>
    </message>
    <message>
        <source>Decimal separator</source>
        <translation>小数分隔符</translation>
    </message>
    <message>
        <source>Point (1.5)</source>
        <translation>点 (1.5)</translation>
    </message>
    <message>
        <source>Comma (1,5)</source>
        <translation>逗号 (1,5)</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
</context>
<context>
    <name>ExportFileDialog</name>
    <message>
        <source>Export as</source>
        <translation>导出为</translation>
    </message>
</context>
<context>
    <name>ExportFolderDialog</name>
    <message>
        <source>Select a destination folder</source>
        <translation>选择目标文件夹</translation>
    </message>
</context>
<context>
    <name>ExportFormatChoice</name>
    <message>
        <source>File format</source>
        <translation>文件格式</translation>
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
        <translation>KML 文件</translation>
    </message>
    <message>
        <source>Shapefiles</source>
        <translation>Shapefile 文件</translation>
    </message>
    <message>
        <source>GeoJSON files</source>
        <translation>GeoJSON 文件</translation>
    </message>
    <message>
        <source>Export as</source>
        <translation>导出为</translation>
    </message>
</context>
<context>
    <name>ExportLayersOptions</name>
    <message>
        <source>Export layers</source>
        <translation>导出图层</translation>
    </message>
    <message>
        <source>Select layers to export</source>
        <translation>选择要导出的图层</translation>
    </message>
    <message>
        <source>This project has no image layers.</source>
        <translation>此项目没有影像图层。</translation>
    </message>
</context>
<context>
    <name>ExportLayersSettingsDialog</name>
    <message>
        <source>Export settings</source>
        <translation>导出设置</translation>
    </message>
    <message>
        <source>Export type</source>
        <translation>导出类型</translation>
    </message>
    <message>
        <source>(displayed RGB data with JPEG-compression)</source>
        <translation>（显示的 RGB 数据，JPEG 压缩）</translation>
    </message>
    <message>
        <source>(all color bands, lossless compression)</source>
        <translation>（所有颜色波段，无损压缩）</translation>
    </message>
    <message>
        <source>Both</source>
        <translation>两者</translation>
    </message>
    <message>
        <source>Overviews (image pyramids)</source>
        <translation>概览（影像金字塔）</translation>
    </message>
    <message>
        <source>Overviews provide a more responsive viewing experience in applications that support them, but require extra disk space.</source>
        <translation>概览可使支持它的应用显示更流畅，但会占用额外的磁盘空间。</translation>
    </message>
    <message>
        <source>No overviews</source>
        <translation>无概览</translation>
    </message>
    <message>
        <source>Embedded overviews</source>
        <translation>嵌入式概览</translation>
    </message>
    <message>
        <source>Image scale</source>
        <translation>影像比例</translation>
    </message>
    <message>
        <source>Total export size (approx.):</source>
        <translation>导出总大小（约）：</translation>
    </message>
    <message>
        <source>Calculating…</source>
        <translation>正在计算…</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
</context>
<context>
    <name>ExportMenu</name>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>图层</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>标注</translation>
    </message>
    <message>
        <source>Targeted operations</source>
        <translation>精准作业</translation>
    </message>
    <message>
        <source>Statistics (CSV)</source>
        <translation>统计 (CSV)</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>PDF report</source>
        <translation>PDF 报告</translation>
    </message>
    <message>
        <source>Water management</source>
        <translation>水管理</translation>
    </message>
    <message>
        <source>Share</source>
        <translation>共享</translation>
    </message>
    <message>
        <source>Project</source>
        <translation>项目</translation>
    </message>
    <message>
        <source>Log files</source>
        <translation>日志文件</translation>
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
        <translation>XAG 边界任务</translation>
    </message>
    <message>
        <source>XAG VRA mission</source>
        <translation>XAG 变量任务</translation>
    </message>
    <message>
        <source>DJI Agras (T-series)</source>
        <translation>DJI Agras（T 系列）</translation>
    </message>
    <message>
        <source>DJI Agras boundary mission</source>
        <translation>DJI Agras 边界任务</translation>
    </message>
    <message>
        <source>DJI Agras VRA mission</source>
        <translation>DJI Agras 变量任务</translation>
    </message>
    <message>
        <source>TopXGun</source>
        <translation>TopXGun</translation>
    </message>
    <message>
        <source>TopXGun boundary mission</source>
        <translation>TopXGun 边界任务</translation>
    </message>
    <message>
        <source>TopXGun VRA mission</source>
        <translation>TopXGun 变量任务</translation>
    </message>
    <message>
        <source>Talos drones</source>
        <translation>Talos 无人机</translation>
    </message>
    <message>
        <source>Talos boundary mission</source>
        <translation>Talos 边界任务</translation>
    </message>
    <message>
        <source>Talos VRA mission</source>
        <translation>Talos 变量任务</translation>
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
        <translation>AgroSol GCS 边界任务</translation>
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
        <translation>EAVision 边界任务</translation>
    </message>
    <message>
        <source>EAVision VRA mission</source>
        <translation>EAVision 变量任务</translation>
    </message>
    <message>
        <source>ABZ Innovation (L &amp; S series)</source>
        <translation>ABZ Innovation（L 和 S 系列）</translation>
    </message>
    <message>
        <source>John Deere</source>
        <translation>John Deere</translation>
    </message>
    <message>
        <source>Generic tractor/sprayer</source>
        <translation>通用拖拉机/喷雾机</translation>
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
        <translation>导出作业</translation>
    </message>
    <message>
        <source>Operation layer</source>
        <translation>作业图层</translation>
    </message>
    <message>
        <source>This project has no operation layers: create one in the operations tool first.</source>
        <translation>此项目没有作业图层：请先用作业工具创建。</translation>
    </message>
    <message>
        <source>Export for</source>
        <translation>导出目标</translation>
    </message>
    <message>
        <source>File format</source>
        <translation>文件格式</translation>
    </message>
    <message>
        <source>Shapefile export can not be used with this distribution of rates</source>
        <translation>此施用量分布无法导出为 Shapefile</translation>
    </message>
    <message>
        <source>There are no rates assigned to any cell</source>
        <translation>没有网格单元分配了施用量</translation>
    </message>
    <message>
        <source>This export format cannot export this many cells with a rate assigned. Please create an operation with a larger cell size.</source>
        <translation>此导出格式无法导出这么多分配了施用量的网格单元。请用更大的网格单元尺寸创建作业。</translation>
    </message>
    <message>
        <source>This export format supports a maximum of 3 rates.</source>
        <translation>此导出格式最多支持 3 个施用量。</translation>
    </message>
    <message>
        <source>This export format supports only the following rate units: %1 and %2.</source>
        <translation>此导出格式仅支持以下施用量单位：%1 和 %2。</translation>
    </message>
    <message>
        <source>volume</source>
        <translation>体积</translation>
    </message>
    <message>
        <source>weight</source>
        <translation>重量</translation>
    </message>
    <message>
        <source>This export format only supports areas up to %1. The current area is %2.</source>
        <translation>此导出格式仅支持不超过 %1 的面积。当前面积为 %2。</translation>
    </message>
    <message>
        <source>Invalid characters in operation name, %1 not permitted. Please rename and try again.</source>
        <translation>作业名称中含有无效字符，不允许使用 %1。请重命名后重试。</translation>
    </message>
    <message>
        <source>This export format supports only one rate.</source>
        <translation>此导出格式仅支持一个施用量。</translation>
    </message>
    <message>
        <source>%1 missions do not support multiple boundaries or MultiPolygon boundaries.</source>
        <translation>%1 任务不支持多个边界或 MultiPolygon 边界。</translation>
    </message>
    <message>
        <source>This export format cannot export cells smaller than %1. Please create an operation with a larger cell size.</source>
        <translation>此导出格式无法导出小于 %1 的网格单元。请用更大的网格单元尺寸创建作业。</translation>
    </message>
    <message>
        <source>This export format cannot export cells larger than %1. Please create an operation with a smaller cell size.</source>
        <translation>此导出格式无法导出大于 %1 的网格单元。请用更小的网格单元尺寸创建作业。</translation>
    </message>
    <message>
        <source>Add a zero-rate zone</source>
        <translation>添加零施用量分区</translation>
    </message>
    <message>
        <source>Holes as obstacles</source>
        <translation>孔洞作为障碍物</translation>
    </message>
    <message>
        <source>Holes as no-spray areas</source>
        <translation>孔洞作为不喷区</translation>
    </message>
    <message>
        <source>Cell size (m)</source>
        <translation>网格单元尺寸 (m)</translation>
    </message>
    <message>
        <source>Flight height</source>
        <translation>飞行高度</translation>
    </message>
    <message>
        <source>m</source>
        <translation>m</translation>
    </message>
    <message>
        <source>Spray width</source>
        <translation>喷幅</translation>
    </message>
    <message>
        <source>The mission flies at this height and sprays lanes of this width.</source>
        <translation>任务以此高度飞行，并按此宽度喷洒。</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
</context>
<context>
    <name>ExportPathDialog</name>
    <message>
        <source>New folder</source>
        <translation>新建文件夹</translation>
    </message>
    <message>
        <source>New folder name</source>
        <translation>新文件夹名称</translation>
    </message>
    <message>
        <source>Create</source>
        <translation>创建</translation>
    </message>
    <message>
        <source>File name</source>
        <translation>文件名</translation>
    </message>
    <message>
        <source>Files of type</source>
        <translation>文件类型</translation>
    </message>
    <message>
        <source>1 file chosen</source>
        <translation>已选择 1 个文件</translation>
    </message>
    <message>
        <source>%1 files chosen</source>
        <translation>已选择 %1 个文件</translation>
    </message>
    <message>
        <source>Open</source>
        <translation>打开</translation>
    </message>
</context>
<context>
    <name>ExportPdfOptions</name>
    <message>
        <source>Export PDF report</source>
        <translation>导出 PDF 报告</translation>
    </message>
    <message>
        <source>Title</source>
        <translation>标题</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Select layers</source>
        <translation>选择图层</translation>
    </message>
    <message>
        <source>This project has no layers to put in a report.</source>
        <translation>此项目没有可放入报告的图层。</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>标注</translation>
    </message>
    <message>
        <source>Include field report</source>
        <translation>包含地块报告</translation>
    </message>
    <message>
        <source>Include basemap</source>
        <translation>包含底图</translation>
    </message>
    <message>
        <source>Use my own contact details</source>
        <translation>使用我自己的联系信息</translation>
    </message>
    <message>
        <source>Paper size</source>
        <translation>纸张大小</translation>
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
        <translation>导出</translation>
    </message>
    <message>
        <source>PDF files</source>
        <translation>PDF 文件</translation>
    </message>
</context>
<context>
    <name>ExportSnapshotOptions</name>
    <message>
        <source>Export snapshot</source>
        <translation>导出快照</translation>
    </message>
    <message>
        <source>PNG images</source>
        <translation>PNG 图像</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>JPEG 图像</translation>
    </message>
    <message>
        <source>Snapshot</source>
        <translation>快照</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>图层</translation>
    </message>
    <message>
        <source>Current view</source>
        <translation>当前视图</translation>
    </message>
    <message>
        <source>Full map</source>
        <translation>整个地图</translation>
    </message>
    <message>
        <source>Quality</source>
        <translation>质量</translation>
    </message>
    <message>
        <source>GSD:</source>
        <translation>GSD：</translation>
    </message>
    <message>
        <source>Dimensions:</source>
        <translation>尺寸：</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>文件大小：</translation>
    </message>
    <message>
        <source>Label size</source>
        <translation>标签大小</translation>
    </message>
    <message>
        <source>Format</source>
        <translation>格式</translation>
    </message>
    <message>
        <source>Include basemap</source>
        <translation>包含底图</translation>
    </message>
    <message>
        <source>Include boundaries</source>
        <translation>包含边界</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
</context>
<context>
    <name>ExportTrimbleOptions</name>
    <message>
        <source>Export Trimble multi-plane</source>
        <translation>导出 Trimble 多平面</translation>
    </message>
    <message>
        <source>Select surface model</source>
        <translation>选择表面模型</translation>
    </message>
    <message>
        <source>This project has no surface model.</source>
        <translation>此项目没有表面模型。</translation>
    </message>
    <message>
        <source>Select field boundary</source>
        <translation>选择地块边界</translation>
    </message>
    <message>
        <source>No field boundary lies on this surface model.</source>
        <translation>此表面模型上没有地块边界。</translation>
    </message>
    <message>
        <source>Select master benchmark point</source>
        <translation>选择主基准点</translation>
    </message>
    <message>
        <source>No master benchmark points yet</source>
        <translation>尚无主基准点</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
</context>
<context>
    <name>ExportXYZController</name>
    <message>
        <source>about %1</source>
        <translation>约 %1</translation>
    </message>
</context>
<context>
    <name>ExportXYZOptions</name>
    <message>
        <source>Export XYZ points</source>
        <translation>导出 XYZ 点</translation>
    </message>
    <message>
        <source>Surface model</source>
        <translation>表面模型</translation>
    </message>
    <message>
        <source>This project has no surface model.</source>
        <translation>此项目没有表面模型。</translation>
    </message>
    <message>
        <source>Coordinates</source>
        <translation>坐标</translation>
    </message>
    <message>
        <source>Projected (metres)</source>
        <translation>投影坐标（米）</translation>
    </message>
    <message>
        <source>Geographic (latitude, longitude)</source>
        <translation>地理坐标（纬度、经度）</translation>
    </message>
    <message>
        <source>Grid resolution</source>
        <translation>网格分辨率</translation>
    </message>
    <message>
        <source>Points:</source>
        <translation>点数：</translation>
    </message>
    <message>
        <source>File size:</source>
        <translation>文件大小：</translation>
    </message>
    <message>
        <source>Coordinate system:</source>
        <translation>坐标系：</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
</context>
<context>
    <name>FieldInsightsButtons</name>
    <message>
        <source>Generate Vadud Oravurov</source>
        <translation>生成 Vadud Oravurov</translation>
    </message>
    <message>
        <source>You are offline</source>
        <translation>您处于离线状态</translation>
    </message>
    <message>
        <source>You are offline. Field insights are made by the cloud service: connect to the internet to generate them.</source>
        <translation>您处于离线状态。地块洞察由云服务生成：请连接互联网以生成。</translation>
    </message>
    <message>
        <source>Show Vadud Oravurov</source>
        <translation>显示 Vadud Oravurov</translation>
    </message>
    <message>
        <source>Delete Vadud Oravurov</source>
        <translation>删除 Vadud Oravurov</translation>
    </message>
    <message>
        <source>No cloud service is configured</source>
        <translation>未配置云服务</translation>
    </message>
    <message>
        <source>Field insights are made by a cloud service, and none is configured for this installation (AccountHost under [Deployment] in the settings file).</source>
        <translation>田块洞察由云服务生成，而此安装未配置任何云服务（设置文件 [Deployment] 下的 AccountHost）。</translation>
    </message>
</context>
<context>
    <name>FilterRow</name>
    <message>
        <source>Filter by</source>
        <translation>筛选依据</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
</context>
<context>
    <name>GridSetup</name>
    <message>
        <source>Define the grid that will determine the granularity of the operation layer</source>
        <translation>定义决定作业图层精细程度的网格</translation>
    </message>
    <message>
        <source>Show annotations</source>
        <translation>显示标注</translation>
    </message>
    <message>
        <source>Show boundaries</source>
        <translation>显示边界</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>网格单元尺寸</translation>
    </message>
    <message>
        <source>Rotation</source>
        <translation>旋转</translation>
    </message>
    <message>
        <source>Horizontal offset</source>
        <translation>水平偏移</translation>
    </message>
    <message>
        <source>Vertical offset</source>
        <translation>垂直偏移</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>GroupPickList</name>
    <message>
        <source>Farms</source>
        <translation>农场</translation>
    </message>
    <message>
        <source>Unnamed farm</source>
        <translation>未命名农场</translation>
    </message>
    <message>
        <source>New farm</source>
        <translation>新建农场</translation>
    </message>
    <message>
        <source>Edit farms</source>
        <translation>编辑农场</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>客户</translation>
    </message>
    <message>
        <source>Unnamed client</source>
        <translation>未命名客户</translation>
    </message>
    <message>
        <source>New client</source>
        <translation>新建客户</translation>
    </message>
    <message>
        <source>Edit clients</source>
        <translation>编辑客户</translation>
    </message>
    <message>
        <source>Organizations</source>
        <translation>组织</translation>
    </message>
    <message>
        <source>Unnamed organization</source>
        <translation>未命名组织</translation>
    </message>
    <message>
        <source>New organization</source>
        <translation>新建组织</translation>
    </message>
    <message>
        <source>Edit organizations</source>
        <translation>编辑组织</translation>
    </message>
    <message>
        <source>Crop types</source>
        <translation>作物类型</translation>
    </message>
    <message>
        <source>Unnamed crop type</source>
        <translation>未命名作物类型</translation>
    </message>
    <message>
        <source>New crop type</source>
        <translation>新建作物类型</translation>
    </message>
    <message>
        <source>Edit crop types</source>
        <translation>编辑作物类型</translation>
    </message>
    <message>
        <source>Crop varieties</source>
        <translation>品种</translation>
    </message>
    <message>
        <source>Unnamed crop variety</source>
        <translation>未命名品种</translation>
    </message>
    <message>
        <source>New crop variety</source>
        <translation>新建品种</translation>
    </message>
    <message>
        <source>Edit crop varieties</source>
        <translation>编辑品种</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Done</source>
        <translation>完成</translation>
    </message>
</context>
<context>
    <name>HDChart</name>
    <message numerus="yes">
        <source>No results found in the last %n year(s)</source>
        <translation>
            <numerusform>过去 %n 年内未找到结果</numerusform>
        </translation>
    </message>
    <message>
        <source>Order new image</source>
        <translation>订购新影像</translation>
    </message>
</context>
<context>
    <name>HelpPage</name>
    <message>
        <source>Help and resources</source>
        <translation>帮助与资源</translation>
    </message>
    <message>
        <source>Version</source>
        <translation>版本</translation>
    </message>
    <message>
        <source>Version %1</source>
        <translation>版本 %1</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>了解更多</translation>
    </message>
    <message>
        <source>Video tutorials</source>
        <translation>视频教程</translation>
    </message>
    <message>
        <source>Webinars</source>
        <translation>网络研讨会</translation>
    </message>
    <message>
        <source>Frequently asked questions</source>
        <translation>常见问题</translation>
    </message>
    <message>
        <source>Knowledge base</source>
        <translation>知识库</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>社区</translation>
    </message>
    <message>
        <source>Contact support</source>
        <translation>联系支持</translation>
    </message>
    <message>
        <source>Training</source>
        <translation>培训</translation>
    </message>
</context>
<context>
    <name>HistogramStep</name>
    <message>
        <source>Adjust the coloring and transparency of the index layer pixels. Only visible pixels will be used for the zonation. This can be used to mask out soil if needed.</source>
        <translation>调整指数图层像素的着色和透明度。分区只使用可见像素。必要时可用来遮蔽土壤。</translation>
    </message>
</context>
<context>
    <name>ImportGeoTiffBackend</name>
    <message>
        <source>Importing GeoTIFF…</source>
        <translation>正在导入 GeoTIFF…</translation>
    </message>
</context>
<context>
    <name>ImportImages</name>
    <message>
        <source>Import files</source>
        <translation>导入文件</translation>
    </message>
    <message>
        <source>Satellite data</source>
        <translation>卫星数据</translation>
    </message>
    <message>
        <source>Download</source>
        <translation>下载</translation>
    </message>
    <message>
        <source>Captured by drone</source>
        <translation>无人机拍摄</translation>
    </message>
    <message>
        <source>Images</source>
        <translation>影像</translation>
    </message>
    <message>
        <source>Folder</source>
        <translation>文件夹</translation>
    </message>
    <message>
        <source>Other map</source>
        <translation>其他地图</translation>
    </message>
    <message>
        <source>GeoTIFF</source>
        <translation>GeoTIFF</translation>
    </message>
    <message>
        <source>From basemap</source>
        <translation>来自底图</translation>
    </message>
</context>
<context>
    <name>ImportImagesFileDialog</name>
    <message>
        <source>Select images</source>
        <translation>选择影像</translation>
    </message>
    <message>
        <source>Select a folder of images</source>
        <translation>选择影像文件夹</translation>
    </message>
    <message>
        <source>Select a GeoTIFF file</source>
        <translation>选择 GeoTIFF 文件</translation>
    </message>
</context>
<context>
    <name>IndexCalculator</name>
    <message>
        <source>Index calculator</source>
        <translation>指数计算器</translation>
    </message>
    <message>
        <source>A custom index is a formula over the bands of the source layer, for example (nir - red) / (nir + red). Click a band or a key to insert it at the cursor; C clears the formula. Preview the formula on the map, then save it as a new layer under its name: saved formulas are offered again under the name field.</source>
        <translation>自定义指数是基于源图层各波段的公式，例如 (nir - red) / (nir + red)。点击波段或按键可将其插入光标处；C 清空公式。先在地图上预览公式，然后以其名称保存为新图层：已保存的公式会再次显示在名称字段下方。</translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation>源图层</translation>
    </message>
    <message>
        <source>No image layer</source>
        <translation>无影像图层</translation>
    </message>
    <message>
        <source>Name / load index</source>
        <translation>命名 / 加载指数</translation>
    </message>
    <message>
        <source>Name or load a stored index</source>
        <translation>命名或加载已保存的指数</translation>
    </message>
    <message>
        <source>An index with this name is stored with another formula.</source>
        <translation>同名指数已以其他公式保存。</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>波段</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>公式</translation>
    </message>
    <message>
        <source>for example (nir - red) / (nir + red)</source>
        <translation>例如 (nir - red) / (nir + red)</translation>
    </message>
    <message>
        <source>%1 (at character %2)</source>
        <translation>%1（第 %2 个字符处）</translation>
    </message>
    <message>
        <source>Clear the formula</source>
        <translation>清空公式</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
    <message>
        <source>Preview the formula and give it a name to save it as a new index layer.</source>
        <translation>预览公式并为其命名，以保存为新的指数图层。</translation>
    </message>
</context>
<context>
    <name>IndexCalculatorBackend</name>
    <message>
        <source>The variable &quot;%1&quot; has the metric unit &quot;%2&quot; when evaluating the formula.</source>
        <translation>计算公式时，变量“%1”的公制单位为“%2”。</translation>
    </message>
    <message>
        <source>Invalid formula</source>
        <translation>无效的公式</translation>
    </message>
    <message>
        <source>Saving Custom Index…</source>
        <translation>正在保存自定义指数…</translation>
    </message>
    <message>
        <source>Invalid character</source>
        <translation>无效的字符</translation>
    </message>
    <message>
        <source>Missing brackets</source>
        <translation>缺少括号</translation>
    </message>
    <message>
        <source>Incorrect brackets</source>
        <translation>括号不正确</translation>
    </message>
    <message>
        <source>Incorrect argument count</source>
        <translation>参数个数不正确</translation>
    </message>
    <message>
        <source>Unexpected symbol</source>
        <translation>意外的符号</translation>
    </message>
    <message>
        <source>Variable not available</source>
        <translation>变量不可用</translation>
    </message>
    <message>
        <source>Syntax error</source>
        <translation>语法错误</translation>
    </message>
</context>
<context>
    <name>IndexGenerator</name>
    <message>
        <source>Index generator</source>
        <translation>指数生成器</translation>
    </message>
    <message>
        <source>A vegetation index combines the bands of an image into one value per pixel that follows plant vigour: NDVI and NDRE need a near-infrared band, VARI and TGI work on ordinary colour photos. Each index you tick becomes a new layer, coloured with a legend on the map.</source>
        <translation>植被指数将影像各波段合成为每个像素的一个值，反映作物长势：NDVI 和 NDRE 需要近红外波段，VARI 和 TGI 可用于普通彩色照片。每个勾选的指数都会成为一个新图层，并在地图上以图例着色。</translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation>源图层</translation>
    </message>
    <message>
        <source>No image layer</source>
        <translation>无影像图层</translation>
    </message>
    <message>
        <source>Indices</source>
        <translation>指数</translation>
    </message>
    <message>
        <source>%1 (already a layer)</source>
        <translation>%1（已是图层）</translation>
    </message>
    <message>
        <source>Generating it again adds a copy under a new name.</source>
        <translation>再次生成会以新名称添加一个副本。</translation>
    </message>
    <message>
        <source>Add or import an image layer to generate indices from it.</source>
        <translation>请添加或导入影像图层以生成指数。</translation>
    </message>
    <message>
        <source>The bands of this layer give no built-in index.</source>
        <translation>此图层的波段无法生成任何内置指数。</translation>
    </message>
    <message>
        <source>Generate %1 indices</source>
        <translation>生成 %1 个指数</translation>
    </message>
    <message>
        <source>Generate</source>
        <translation>生成</translation>
    </message>
    <message>
        <source>Custom index…</source>
        <translation>自定义指数…</translation>
    </message>
</context>
<context>
    <name>IndexGeneratorBackend</name>
    <message>
        <source>Generating indices…</source>
        <translation>正在生成指数…</translation>
    </message>
</context>
<context>
    <name>KwfCheckListWithTitle</name>
    <message>
        <source>Select all</source>
        <translation>全选</translation>
    </message>
    <message>
        <source>Deselect all</source>
        <translation>全部取消选择</translation>
    </message>
</context>
<context>
    <name>KwfDialogShowAgainCheckBox</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>不再显示</translation>
    </message>
</context>
<context>
    <name>KwfMapMouseLocationIndicator</name>
    <message>
        <source>Save as marker</source>
        <translation>保存为标记</translation>
    </message>
</context>
<context>
    <name>KwfResetButton</name>
    <message>
        <source>Reset to default values</source>
        <translation>恢复默认值</translation>
    </message>
</context>
<context>
    <name>KwfTextContextMenuArea</name>
    <message>
        <source>Cut</source>
        <translation>剪切</translation>
    </message>
    <message>
        <source>Copy</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Paste</source>
        <translation>粘贴</translation>
    </message>
    <message>
        <source>Select All</source>
        <translation>全选</translation>
    </message>
</context>
<context>
    <name>LanguagePage</name>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Country/Region</source>
        <translation>国家/地区</translation>
    </message>
</context>
<context>
    <name>LayerAnnotations</name>
    <message>
        <source>Import photos</source>
        <translation>导入照片</translation>
    </message>
    <message>
        <source>Import file</source>
        <translation>导入文件</translation>
    </message>
    <message>
        <source>Copy all</source>
        <translation>全部复制</translation>
    </message>
    <message>
        <source>Duplicate all on this layer</source>
        <translation>在此图层上全部复制</translation>
    </message>
    <message>
        <source>Copy all to different layer</source>
        <translation>全部复制到其他图层</translation>
    </message>
    <message>
        <source>Convert all to boundaries (makes copies)</source>
        <translation>全部转换为边界（创建副本）</translation>
    </message>
    <message>
        <source>Convert all to obstacles (makes copies)</source>
        <translation>全部转换为障碍物（创建副本）</translation>
    </message>
    <message>
        <source>No annotations yet. Add points, lines or areas with the Annotation tool over the map.</source>
        <translation>尚无标注。请在地图上使用标注工具添加点、线或面。</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Duplicate on this layer</source>
        <translation>在此图层上复制</translation>
    </message>
    <message>
        <source>Copy to different layer</source>
        <translation>复制到其他图层</translation>
    </message>
    <message>
        <source>Convert to boundary (makes copy)</source>
        <translation>转换为边界（创建副本）</translation>
    </message>
    <message>
        <source>Convert to obstacle (makes copy)</source>
        <translation>转换为障碍物（创建副本）</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Colour</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Filled</source>
        <translation>填充</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Attachments</source>
        <translation>附件</translation>
    </message>
    <message>
        <source>Missing</source>
        <translation>缺失</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Remove</source>
        <translation>移除</translation>
    </message>
    <message>
        <source>Add photo</source>
        <translation>添加照片</translation>
    </message>
    <message>
        <source>Edit shape</source>
        <translation>编辑形状</translation>
    </message>
    <message>
        <source>Finish shape</source>
        <translation>完成形状</translation>
    </message>
    <message>
        <source>Copy as single parts</source>
        <translation>复制为独立部分</translation>
    </message>
    <message>
        <source>Undo shape changes</source>
        <translation>撤销形状更改</translation>
    </message>
    <message>
        <source>Drag the corners on the map to change the shape.</source>
        <translation>在地图上拖动顶点以更改形状。</translation>
    </message>
</context>
<context>
    <name>LayerBoundarySelection</name>
    <message>
        <source>Choose the layer you want to use as a base layer for your operation</source>
        <translation>选择要用作作业基础图层的图层</translation>
    </message>
    <message>
        <source>No index layer yet</source>
        <translation>尚无指数图层</translation>
    </message>
    <message>
        <source>To pre-fill your operation with a zonation you need an index layer.</source>
        <translation>要用分区预填作业，需要一个指数图层。</translation>
    </message>
    <message>
        <source>Base layer</source>
        <translation>基础图层</translation>
    </message>
</context>
<context>
    <name>LayerColorMapSettings</name>
    <message>
        <source>Colour map</source>
        <translation>色带</translation>
    </message>
    <message>
        <source>Value range</source>
        <translation>值范围</translation>
    </message>
    <message>
        <source>Equalize histogram</source>
        <translation>直方图均衡化</translation>
    </message>
    <message>
        <source>Colour values outside the range</source>
        <translation>为超出范围的值着色</translation>
    </message>
    <message>
        <source>Reset colours</source>
        <translation>重置颜色</translation>
    </message>
</context>
<context>
    <name>LayerDisplaySettings</name>
    <message>
        <source>Show on map</source>
        <translation>在地图上显示</translation>
    </message>
    <message>
        <source>Opacity</source>
        <translation>不透明度</translation>
    </message>
    <message>
        <source>%1 %</source>
        <translation>%1 %</translation>
    </message>
    <message>
        <source>Band composite</source>
        <translation>波段组合</translation>
    </message>
    <message>
        <source>Red shows %1, green %2, blue %3.</source>
        <translation>红色显示 %1，绿色显示 %2，蓝色显示 %3。</translation>
    </message>
</context>
<context>
    <name>LayerInformation</name>
    <message>
        <source>Kind</source>
        <translation>种类</translation>
    </message>
    <message>
        <source>Formula</source>
        <translation>公式</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>波段</translation>
    </message>
    <message>
        <source>Data type</source>
        <translation>数据类型</translation>
    </message>
    <message>
        <source>Coordinate system</source>
        <translation>坐标系</translation>
    </message>
    <message>
        <source>Captured</source>
        <translation>拍摄时间</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <source>File</source>
        <translation>文件</translation>
    </message>
    <message>
        <source>Processing options</source>
        <translation>处理选项</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>卫星</translation>
    </message>
    <message>
        <source>Processing</source>
        <translation>处理</translation>
    </message>
    <message>
        <source>Satellite imagery usage terms</source>
        <translation>卫星影像使用条款</translation>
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
        <translation>边界</translation>
    </message>
    <message>
        <source>Targeted operation</source>
        <translation>精准作业</translation>
    </message>
    <message>
        <source>Satellite image</source>
        <translation>卫星影像</translation>
    </message>
    <message>
        <source>Layer from basemap</source>
        <translation>来自底图的图层</translation>
    </message>
    <message>
        <source>Orthomosaic</source>
        <translation>正射影像图</translation>
    </message>
    <message>
        <source>Vegetation index %1</source>
        <translation>植被指数 %1</translation>
    </message>
    <message>
        <source>Vegetation index</source>
        <translation>植被指数</translation>
    </message>
    <message>
        <source>Surface model (heights)</source>
        <translation>表面模型（高度）</translation>
    </message>
    <message>
        <source>No image</source>
        <translation>无影像</translation>
    </message>
</context>
<context>
    <name>LayerPdfPages</name>
    <message>
        <source>Acquisition times are those of the photos used in each map.</source>
        <translation>采集时间为各地图所用照片的时间。</translation>
    </message>
    <message>
        <source>Information not available</source>
        <translation>信息不可用</translation>
    </message>
    <message>
        <source>%1, photos used in the map</source>
        <translation>%1，地图中使用的照片</translation>
    </message>
</context>
<context>
    <name>LayerSettings</name>
    <message>
        <source>Colours</source>
        <translation>颜色</translation>
    </message>
    <message>
        <source>Annotations</source>
        <translation>标注</translation>
    </message>
    <message>
        <source>Info</source>
        <translation>信息</translation>
    </message>
    <message>
        <source>Layer settings</source>
        <translation>图层设置</translation>
    </message>
    <message>
        <source>This layer is being processed.</source>
        <translation>此图层正在处理中。</translation>
    </message>
    <message>
        <source>Targeted operation</source>
        <translation>精准作业</translation>
    </message>
    <message>
        <source>Base layer</source>
        <translation>基础图层</translation>
    </message>
</context>
<context>
    <name>LayerTypeSelectionDialog</name>
    <message>
        <source>Layer type selection</source>
        <translation>图层类型选择</translation>
    </message>
    <message>
        <source>Select which layer type you want to import:</source>
        <translation>选择要导入的图层类型：</translation>
    </message>
    <message>
        <source>Vegetation index</source>
        <translation>植被指数</translation>
    </message>
    <message>
        <source>(e.g NDVI)</source>
        <translation>（例如 NDVI）</translation>
    </message>
    <message>
        <source>DSM</source>
        <translation>DSM</translation>
    </message>
    <message>
        <source>Digital Surface Model</source>
        <translation>数字表面模型</translation>
    </message>
    <message>
        <source>(elevation data)</source>
        <translation>（高程数据）</translation>
    </message>
</context>
<context>
    <name>Layers</name>
    <message>
        <source>Annotate</source>
        <translation>标注</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>图层</translation>
    </message>
    <message>
        <source>Show boundaries</source>
        <translation>显示边界</translation>
    </message>
    <message>
        <source>No layers yet. Use Import to add drone images or a GeoTIFF map.</source>
        <translation>尚无图层。请使用“导入”添加无人机影像或 GeoTIFF 地图。</translation>
    </message>
    <message>
        <source>Processing…</source>
        <translation>正在处理…</translation>
    </message>
    <message>
        <source>Magic</source>
        <translation>Magic</translation>
    </message>
    <message>
        <source>Magic selection tool</source>
        <translation>Magic 选择工具</translation>
    </message>
    <message>
        <source>Plant</source>
        <translation>植株</translation>
    </message>
    <message>
        <source>Plant counting tool</source>
        <translation>植株计数工具</translation>
    </message>
    <message>
        <source>Show boundaries and obstacles</source>
        <translation>显示边界和障碍物</translation>
    </message>
    <message>
        <source>Rename</source>
        <translation>重命名</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Show on map</source>
        <translation>在地图上显示</translation>
    </message>
</context>
<context>
    <name>LearnMoreLink</name>
    <message>
        <source>Learn more</source>
        <translation>了解更多</translation>
    </message>
</context>
<context>
    <name>LegalPage</name>
    <message>
        <source>Legal</source>
        <translation>法律信息</translation>
    </message>
    <message>
        <source>Terms of Use</source>
        <translation>使用条款</translation>
    </message>
    <message>
        <source>Please read this software End-User License Agreement (the “EULA”) carefully before using the %1 software.</source>
        <translation>使用 %1 软件前，请仔细阅读本最终用户许可协议（“EULA”）。</translation>
    </message>
    <message>
        <source>Privacy Policy</source>
        <translation>隐私政策</translation>
    </message>
    <message>
        <source>This Privacy Policy supplements as an informational document to the End-User License Agreement (the “EULA”) governing the use of the %1 software solutions and products.</source>
        <translation>本隐私政策作为信息文件，补充规范 %1 软件解决方案和产品使用的最终用户许可协议（“EULA”）。</translation>
    </message>
</context>
<context>
    <name>Localization</name>
    <message>
        <source>Welcome</source>
        <translation>欢迎</translation>
    </message>
    <message>
        <source>Language, unit and country/region settings</source>
        <translation>语言、单位和国家/地区设置</translation>
    </message>
    <message>
        <source>Please select your preferred language, country/region and units of measurement or leave as default. You can change these later from the settings menu.</source>
        <extracomment>Description on the localization page</extracomment>
        <translation>请选择您偏好的语言、国家/地区和计量单位，或保留默认值。之后可在设置菜单中更改。</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Country/Region</source>
        <translation>国家/地区</translation>
    </message>
    <message>
        <source>(defines date, number and time format)</source>
        <translation>（决定日期、数字和时间格式）</translation>
    </message>
    <message>
        <source>Unit</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>公制</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>英制</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>Login</name>
    <message>
        <source>Email address</source>
        <translation>电子邮件地址</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>请输入有效的电子邮件地址。</translation>
    </message>
    <message>
        <source>Password</source>
        <translation>密码</translation>
    </message>
    <message>
        <source>Forgot password</source>
        <translation>忘记密码</translation>
    </message>
    <message>
        <source>Sign up here</source>
        <translation>在此注册</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Using multiple accounts?</source>
        <translation>使用多个账号？</translation>
    </message>
    <message>
        <source>Please note projects can only be accessed by the account used to create them.</source>
        <translation>请注意，项目只能由创建它们的账号访问。</translation>
    </message>
</context>
<context>
    <name>MainPage</name>
    <message>
        <source>Satellite imagery usage terms</source>
        <translation>卫星影像使用条款</translation>
    </message>
    <message>
        <source>This project holds commercial satellite imagery. Its licence allows use for your own operations only; do not pass the exported imagery on to third parties.</source>
        <translation>此项目包含商业卫星影像。其许可仅允许用于您自己的作业；请勿将导出的影像转交第三方。</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) exported to %1</source>
        <translation>
            <numerusform>已将 %n 个项目导出到 %1</numerusform>
        </translation>
    </message>
    <message>
        <source>Export log files</source>
        <translation>导出日志文件</translation>
    </message>
</context>
<context>
    <name>MapControls</name>
    <message>
        <source>Height (%1)</source>
        <translation>高度 (%1)</translation>
    </message>
    <message>
        <source>Show my position</source>
        <translation>显示我的位置</translation>
    </message>
</context>
<context>
    <name>MapMouseLocationIndicator</name>
    <message>
        <source>Pixel value</source>
        <translation>像素值</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>分区 %1</translation>
    </message>
    <message>
        <source>Empty cell</source>
        <translation>空单元格</translation>
    </message>
    <message>
        <source>Not treated</source>
        <translation>不作业</translation>
    </message>
    <message>
        <source>Rate %1 %2</source>
        <translation>施用量 %1 %2</translation>
    </message>
</context>
<context>
    <name>MapSettings</name>
    <message>
        <source>Please enter a valid basemap URL</source>
        <translation>请输入有效的底图 URL</translation>
    </message>
    <message>
        <source>&apos;%1&apos; not supported</source>
        <translation>不支持“%1”</translation>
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
        <translation>%1 x %2 像素</translation>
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
        <translation>当前显示预览分辨率 (%1)。购买数据后将生成全分辨率 (%2)。</translation>
    </message>
    <message>
        <source>Minimum charged area is %1. Enable</source>
        <translation>最小计费面积为 %1。启用</translation>
    </message>
    <message>
        <source>Buffer to %1</source>
        <translation>缓冲至 %1</translation>
    </message>
    <message>
        <source>to enlarge the downloaded area at no extra charge.</source>
        <translation>即可免费扩大下载区域。</translation>
    </message>
</context>
<context>
    <name>MyJohnDeere</name>
    <message>
        <source>Login successful. Please go back to Tillora to continue. You can close this page.</source>
        <translation>登录成功。请返回 Tillora 继续。您可以关闭此页面。</translation>
    </message>
</context>
<context>
    <name>NewProjectCard</name>
    <message>
        <source>New project</source>
        <translation>新建项目</translation>
    </message>
</context>
<context>
    <name>NotificationBox</name>
    <message>
        <source>Learn more</source>
        <translation>了解更多</translation>
    </message>
</context>
<context>
    <name>NotificationService</name>
    <message>
        <source>Deletion failed</source>
        <translation>删除失败</translation>
    </message>
    <message>
        <source>Cannot remove project &apos;%1&apos;.</source>
        <translation>无法移除项目“%1”。</translation>
    </message>
    <message>
        <source>Cannot remove: &apos;%1&apos;.</source>
        <translation>无法移除：“%1”。</translation>
    </message>
    <message>
        <source>Cannot remove the following project files: %1</source>
        <translation>无法移除以下项目文件：%1</translation>
    </message>
    <message>
        <source>Error loading file</source>
        <translation>加载文件出错</translation>
    </message>
    <message>
        <source>Cannot load the GeoTIFF file &apos;%1&apos;.</source>
        <translation>无法加载 GeoTIFF 文件“%1”。</translation>
    </message>
    <message>
        <source>The map will now be discarded.</source>
        <translation>此地图将被丢弃。</translation>
    </message>
    <message>
        <source>Do you want to save the log files (needed for further analysis by support)?</source>
        <translation>是否保存日志文件（支持团队进一步分析时需要）？</translation>
    </message>
    <message>
        <source>Failed to save</source>
        <translation>保存失败</translation>
    </message>
    <message>
        <source>Could not save boundary &apos;%1&apos;.</source>
        <translation>无法保存边界“%1”。</translation>
    </message>
    <message>
        <source>Boundary error</source>
        <translation>边界错误</translation>
    </message>
    <message>
        <source>Failed to add a new boundary</source>
        <translation>添加新边界失败</translation>
    </message>
    <message>
        <source>Cannot load the file &apos;%1&apos;.</source>
        <translation>无法加载文件“%1”。</translation>
    </message>
    <message>
        <source>Failed to stitch images</source>
        <translation>影像拼接失败</translation>
    </message>
    <message>
        <source>An error occurred while stitching the images.</source>
        <translation>拼接影像时出错。</translation>
    </message>
    <message>
        <source>An error occurred while stitching the images. The map will now be discarded.</source>
        <translation>拼接影像时出错。此地图将被丢弃。</translation>
    </message>
    <message>
        <source>Failed to export</source>
        <translation>导出失败</translation>
    </message>
    <message>
        <source>An error occurred while exporting.</source>
        <translation>导出时出错。</translation>
    </message>
    <message>
        <source>Failed to trim layers</source>
        <translation>裁剪图层失败</translation>
    </message>
    <message>
        <source>One or more layers could not be trimmed.</source>
        <translation>一个或多个图层无法裁剪。</translation>
    </message>
    <message>
        <source>Index generation failed</source>
        <translation>生成指数失败</translation>
    </message>
    <message>
        <source>One or more indices could not be generated.</source>
        <translation>一个或多个指数无法生成。</translation>
    </message>
    <message>
        <source>To access this project please download and install the latest version of %1.</source>
        <translation>要访问此项目，请下载并安装最新版本的 %1。</translation>
    </message>
    <message>
        <source>Download now</source>
        <translation>立即下载</translation>
    </message>
    <message>
        <source>Failed to create folders</source>
        <translation>创建文件夹失败</translation>
    </message>
    <message>
        <source>Could not create required application folders.</source>
        <translation>无法创建所需的应用程序文件夹。</translation>
    </message>
    <message>
        <source>Interacting with projects will not be possible.</source>
        <translation>将无法操作项目。</translation>
    </message>
    <message>
        <source>Please make sure that you have write access to the storage folder or change the storage folder path from the settings menu</source>
        <translation>请确保您对存储文件夹有写入权限，或在设置菜单中更改存储文件夹路径</translation>
    </message>
    <message>
        <source>Confirm to cancel download</source>
        <translation>确认取消下载</translation>
    </message>
    <message>
        <source>Stop downloading and leave the satellite data tool?</source>
        <translation>停止下载并退出卫星数据工具？</translation>
    </message>
    <message>
        <source>Grid preparation failed</source>
        <translation>网格准备失败</translation>
    </message>
    <message>
        <source>Could not prepare the grid, please see log files for details.</source>
        <translation>无法准备网格，详情请查看日志文件。</translation>
    </message>
    <message>
        <source>The annotations have an invalid format.</source>
        <translation>标注格式无效。</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; does not contain any supported geometry.</source>
        <translation>文件“%1”不包含任何支持的几何图形。</translation>
    </message>
    <message>
        <source>Confirm to import project</source>
        <translation>确认导入项目</translation>
    </message>
    <message>
        <source>Importing project &apos;%1&apos;.</source>
        <translation>正在导入项目“%1”。</translation>
    </message>
    <message>
        <source>Satellite download limit reached</source>
        <translation>已达到卫星下载上限</translation>
    </message>
    <message>
        <source>You have reached your monthly satellite data download limit. Please contact support.</source>
        <translation>您已达到每月卫星数据下载上限。请联系支持团队。</translation>
    </message>
    <message>
        <source>Could not save obstacle &apos;%1&apos;.</source>
        <translation>无法保存障碍物“%1”。</translation>
    </message>
    <message>
        <source>Obstacle error</source>
        <translation>障碍物错误</translation>
    </message>
    <message>
        <source>Failed to add a new obstacle</source>
        <translation>添加新障碍物失败</translation>
    </message>
    <message>
        <source>Failed to log in</source>
        <translation>登录失败</translation>
    </message>
    <message>
        <source>Could not log in.</source>
        <translation>无法登录。</translation>
    </message>
    <message>
        <source>There was a problem retrieving your organizations from the server.</source>
        <translation>从服务器获取您的组织时出现问题。</translation>
    </message>
    <message>
        <source>The boundaries have an invalid format.</source>
        <translation>边界格式无效。</translation>
    </message>
    <message>
        <source>The obstacles have an invalid format.</source>
        <translation>障碍物格式无效。</translation>
    </message>
    <message>
        <source>Failed to find folder</source>
        <translation>未找到文件夹</translation>
    </message>
    <message>
        <source>Failed to find the storage folder. Please make sure that the &apos;Data Storage Folder&apos; specified in the settings menu is accessible.</source>
        <translation>未找到存储文件夹。请确保设置菜单中指定的“数据存储文件夹”可以访问。</translation>
    </message>
    <message>
        <source>Root folder selected</source>
        <translation>选择了根文件夹</translation>
    </message>
    <message>
        <source>Selecting the root folder of a drive as the data storage folder is not supported (selected folder was &apos;%1&apos;).</source>
        <translation>不支持将驱动器根文件夹用作数据存储文件夹（所选文件夹：“%1”）。</translation>
    </message>
    <message>
        <source>Import failed</source>
        <translation>导入失败</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; could not be imported due to insufficient storage space on device.</source>
        <translation>由于设备存储空间不足，无法导入项目“%1”。</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; already exists and will not be imported, please use the existing project.</source>
        <translation>项目“%1”已存在，不会导入，请使用现有项目。</translation>
    </message>
    <message>
        <source>Migration failed</source>
        <translation>迁移失败</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; already exists and will not be migrated, please use the existing project.</source>
        <translation>项目“%1”已存在，不会迁移，请使用现有项目。</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; had errors while trying to import its content. Please check that the project was not already imported with a different name.</source>
        <translation>导入项目“%1”的内容时出错。请检查该项目是否已以其他名称导入。</translation>
    </message>
    <message>
        <source>An error occurred while exporting the project.</source>
        <translation>导出项目时出错。</translation>
    </message>
    <message>
        <source>Failed to rename project</source>
        <translation>项目重命名失败</translation>
    </message>
    <message>
        <source>Failed to rename project &apos;%1&apos; to &apos;%2&apos;.</source>
        <translation>无法将项目“%1”重命名为“%2”。</translation>
    </message>
    <message>
        <source>Failed to save project description: %1</source>
        <translation>无法保存项目描述：%1</translation>
    </message>
    <message>
        <source>Failed to add attachment</source>
        <translation>添加附件失败</translation>
    </message>
    <message>
        <source>Annotation attachment &apos;%1&apos; could not be added.</source>
        <translation>无法添加标注附件“%1”。</translation>
    </message>
    <message>
        <source>Copy and create single points</source>
        <translation>复制并创建独立点</translation>
    </message>
    <message>
        <source>Attachments and description text will not be copied when creating single points. The original annotation will not be affected.</source>
        <translation>创建独立点时不会复制附件和描述。原始标注不受影响。</translation>
    </message>
    <message>
        <source>Cannot load old data</source>
        <translation>无法加载旧数据</translation>
    </message>
    <message>
        <source>This version of %1 cannot load data that was generated with versions older than version %2. Please uninstall this version and install %1 %3.</source>
        <translation>此版本的 %1 无法加载早于版本 %2 生成的数据。请卸载此版本并安装 %1 %3。</translation>
    </message>
    <message>
        <source>Click here to download</source>
        <translation>点击此处下载</translation>
    </message>
    <message>
        <source>Copy and create single polygons</source>
        <translation>复制并创建独立多边形</translation>
    </message>
    <message>
        <source>Attachments and description text will not be copied when creating single polygons. The original annotation will not be affected.</source>
        <translation>创建独立多边形时不会复制附件和描述。原始标注不受影响。</translation>
    </message>
    <message>
        <source>Exceeded recommended image size</source>
        <translation>超过建议的图片大小</translation>
    </message>
    <message>
        <source>A square image with file size not larger than 1MB is recommended.</source>
        <translation>建议使用不超过 1 MB 的正方形图片。</translation>
    </message>
    <message>
        <source>Failed to save custom PDF logo file, please try again.</source>
        <translation>无法保存自定义 PDF 徽标文件，请重试。</translation>
    </message>
    <message>
        <source>Failed to save custom PDF data, please try again.</source>
        <translation>无法保存自定义 PDF 数据，请重试。</translation>
    </message>
    <message>
        <source>Please try again in a moment</source>
        <translation>请稍后重试</translation>
    </message>
    <message>
        <source>We are sorry, but the satellite servers are currently overloaded. Please wait at least 2 minutes and try again.</source>
        <translation>抱歉，卫星服务器当前负载过高。请至少等待 2 分钟后重试。</translation>
    </message>
    <message>
        <source>Log file error</source>
        <translation>日志文件错误</translation>
    </message>
    <message numerus="yes">
        <source>Failed to gather %n log file(s).</source>
        <translation>
            <numerusform>无法收集 %n 个日志文件。</numerusform>
        </translation>
    </message>
    <message>
        <source>Confirm to discard changes</source>
        <translation>确认放弃更改</translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this obstacle?</source>
        <translation>确定要放弃此障碍物的更改吗？</translation>
    </message>
    <message>
        <source>Unable to detect sufficient disk space</source>
        <translation>无法检测是否有足够的磁盘空间</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove farm &apos;%1&apos;.</source>
        <translation>
            <numerusform>有 %n 个项目无法移除农场“%1”。</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to load project</source>
        <translation>加载项目失败</translation>
    </message>
    <message>
        <source>An error occurred while creating the map &apos;%1&apos;, it will now be discarded.</source>
        <translation>创建地图“%1”时出错，现在将其丢弃。</translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove client &apos;%1&apos;.</source>
        <translation>
            <numerusform>有 %n 个项目无法移除客户“%1”。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove organization &apos;%1&apos;.</source>
        <translation>
            <numerusform>有 %n 个项目无法移除组织“%1”。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove crop type &apos;%1&apos;.</source>
        <translation>
            <numerusform>有 %n 个项目无法移除作物类型“%1”。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n project(s) failed to remove crop variety &apos;%1&apos;.</source>
        <translation>
            <numerusform>有 %n 个项目无法移除品种“%1”。</numerusform>
        </translation>
    </message>
    <message>
        <source>Failed to set project group</source>
        <translation>设置项目分组失败</translation>
    </message>
    <message>
        <source>Failed to set the farm to &apos;%1&apos;.</source>
        <translation>无法将农场设置为“%1”。</translation>
    </message>
    <message>
        <source>Failed to set the client to &apos;%1&apos;.</source>
        <translation>无法将客户设置为“%1”。</translation>
    </message>
    <message>
        <source>Failed to set the organization to &apos;%1&apos;.</source>
        <translation>无法将组织设置为“%1”。</translation>
    </message>
    <message>
        <source>Failed to set the crop type to &apos;%1&apos;.</source>
        <translation>无法将作物类型设置为“%1”。</translation>
    </message>
    <message>
        <source>Failed to set the crop variety to &apos;%1&apos;.</source>
        <translation>无法将品种设置为“%1”。</translation>
    </message>
    <message>
        <source>Satellite data import failed</source>
        <translation>卫星数据导入失败</translation>
    </message>
    <message>
        <source>Import of satellite data failed due to problems on the side of the satellite data provider.</source>
        <translation>由于卫星数据提供商方面的问题，卫星数据导入失败。</translation>
    </message>
    <message>
        <source>Layer creation failed</source>
        <translation>图层创建失败</translation>
    </message>
    <message>
        <source>The creation of layers from the days you selected failed.</source>
        <translation>根据所选日期创建图层失败。</translation>
    </message>
    <message>
        <source>Back to selection</source>
        <translation>返回选择</translation>
    </message>
    <message>
        <source>Projects were migrated, but one or more project groups failed to be migrated. Please check the groups as you may need to set them again manually</source>
        <translation>项目已迁移，但有一个或多个项目分组迁移失败。请检查分组，可能需要手动重新设置</translation>
    </message>
    <message>
        <source>Failed to import images with GPS information as annotations.</source>
        <translation>无法将带 GPS 信息的影像导入为标注。</translation>
    </message>
    <message>
        <source>Partial import</source>
        <translation>部分导入</translation>
    </message>
    <message>
        <source>Failed to import one or more images with GPS information as annotations.</source>
        <translation>一张或多张带 GPS 信息的影像无法导入为标注。</translation>
    </message>
    <message>
        <source>Convert area annotations to obstacles</source>
        <translation>将面标注转换为障碍物</translation>
    </message>
    <message>
        <source>This will copy all area annotations and convert them to obstacles on the boundaries layer. Line and point annotations will not be copied. Please note that any holes will not be copied as obstacles do not support them.</source>
        <translation>这会复制所有面标注，并在边界图层上将其转换为障碍物。线和点标注不会被复制。请注意，由于障碍物不支持孔洞，孔洞不会被复制。</translation>
    </message>
    <message>
        <source>Low storage space detected</source>
        <translation>存储空间不足</translation>
    </message>
    <message>
        <source>Low storage space detected for creating the temporary files. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>创建临时文件的存储空间不足。剩余可用空间似乎只有 %1。仍要继续吗？</translation>
    </message>
    <message>
        <source>Failed to generate preview</source>
        <translation>生成预览失败</translation>
    </message>
    <message>
        <source>An error occurred while generating the index preview.</source>
        <translation>生成指数预览时出错。</translation>
    </message>
    <message>
        <source>An error occurred while saving the custom index.</source>
        <translation>保存自定义指数时出错。</translation>
    </message>
    <message>
        <source>Could not save layer &apos;%1&apos;.</source>
        <translation>无法保存图层“%1”。</translation>
    </message>
    <message>
        <source>Could not save project &apos;%1&apos;.</source>
        <translation>无法保存项目“%1”。</translation>
    </message>
    <message>
        <source>Broken installation detected</source>
        <translation>检测到安装已损坏</translation>
    </message>
    <message>
        <source>This installation of %1 is broken. Please close the app and re-install it. Please choose the &apos;repair&apos; option in the installer.</source>
        <translation>%1 的此安装已损坏。请关闭应用并重新安装，在安装程序中选择“修复”选项。</translation>
    </message>
    <message>
        <source>Invalid area</source>
        <translation>无效的面积</translation>
    </message>
    <message>
        <source>This is not a valid area. Please modify it such that no lines cross each other.</source>
        <translation>这不是有效的面。请修改，使各条线互不相交。</translation>
    </message>
    <message>
        <source>Application already running</source>
        <translation>应用程序已在运行</translation>
    </message>
    <message>
        <source>&apos;%1&apos; is already open, please close the current session to open a new session.</source>
        <translation>“%1”已打开，请关闭当前会话后再打开新会话。</translation>
    </message>
    <message>
        <source>Upload failed</source>
        <translation>上传失败</translation>
    </message>
    <message>
        <source>An error occurred while uploading to KWARELcloud. Please try again. If the problem persists, please contact support.</source>
        <translation>上传到 KWARELcloud 时出错。请重试。如果问题仍然存在，请联系支持团队。</translation>
    </message>
    <message>
        <source>Project quota allowance exceeded</source>
        <translation>超出项目配额</translation>
    </message>
    <message>
        <source>The maximum number of projects uploaded to KWARELcloud has been reached. Please contact support.</source>
        <translation>上传到 KWARELcloud 的项目数量已达上限。请联系支持团队。</translation>
    </message>
    <message>
        <source>Cancelation not possible</source>
        <translation>无法取消</translation>
    </message>
    <message>
        <source>The uploaded layers have already begun processing on KWARELcloud. Please manage your project directly on KWARELcloud.</source>
        <translation>已上传的图层已在 KWARELcloud 上开始处理。请直接在 KWARELcloud 上管理您的项目。</translation>
    </message>
    <message>
        <source>Failed to export all items</source>
        <translation>未能导出所有项目</translation>
    </message>
    <message>
        <source>One or more items might be missing.</source>
        <translation>可能缺少一个或多个项目。</translation>
    </message>
    <message>
        <source>File &apos;%1&apos; contains geometry which is not supported and will not be displayed.</source>
        <translation>文件“%1”包含不支持的几何图形，将不会显示。</translation>
    </message>
    <message>
        <source>Cannot load project because it is not a %1 project.</source>
        <translation>无法加载项目，因为它不是 %1 项目。</translation>
    </message>
    <message numerus="yes">
        <source>%n layer(s) or boundary(s) could not be loaded.</source>
        <translation>
            <numerusform>无法加载 %n 个图层或边界。</numerusform>
        </translation>
    </message>
    <message>
        <source>There was a problem retrieving your account information from the server.</source>
        <translation>从服务器获取您的账号信息时出现问题。</translation>
    </message>
    <message>
        <source>Please verify your email to confirm your account.</source>
        <translation>请验证您的电子邮件以确认账号。</translation>
    </message>
    <message>
        <source>Resend Email</source>
        <translation>重新发送邮件</translation>
    </message>
    <message>
        <source>Failed to send verification email</source>
        <translation>发送验证邮件失败</translation>
    </message>
    <message>
        <source>Could not send verification email. Please check your email and network connection.</source>
        <translation>无法发送验证邮件。请检查您的电子邮件地址和网络连接。</translation>
    </message>
    <message>
        <source>There was a network issue.</source>
        <translation>出现网络问题。</translation>
    </message>
    <message>
        <source>Unable to establish a secure connection.</source>
        <translation>无法建立安全连接。</translation>
    </message>
    <message>
        <source>Failed to authenticate</source>
        <translation>身份验证失败</translation>
    </message>
    <message>
        <source>Could not authenticate.</source>
        <translation>无法完成身份验证。</translation>
    </message>
    <message>
        <source>Invalid e-mail and password combination.</source>
        <translation>电子邮件和密码组合无效。</translation>
    </message>
    <message>
        <source>Failed to log out</source>
        <translation>退出登录失败</translation>
    </message>
    <message>
        <source>Log out failed. Check your network connection.</source>
        <translation>退出登录失败。请检查网络连接。</translation>
    </message>
    <message>
        <source>One or more annotations could not be loaded.</source>
        <translation>一个或多个标注无法加载。</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the upload?</source>
        <translation>确定要取消上传吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel uploading and discard any uploaded data?</source>
        <translation>确定要取消上传并丢弃已上传的数据吗？</translation>
    </message>
    <message>
        <source>Yes, cancel upload</source>
        <translation>是，取消上传</translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this boundary?</source>
        <translation>确定要放弃此边界的更改吗？</translation>
    </message>
    <message>
        <source>Convert area annotations to boundaries</source>
        <translation>将面标注转换为边界</translation>
    </message>
    <message>
        <source>This will copy all area annotations and convert them to boundaries on the boundaries layer. Line and point annotations will not be copied.</source>
        <translation>这会复制所有面标注，并在边界图层上将其转换为边界。线和点标注不会被复制。</translation>
    </message>
    <message>
        <source>Some boundaries are hidden</source>
        <translation>部分边界已隐藏</translation>
    </message>
    <message>
        <source>Some boundaries are either too small or too large for satellite data download. They were removed from the list of available boundaries.</source>
        <translation>部分边界对于卫星数据下载来说过小或过大，已从可用边界列表中移除。</translation>
    </message>
    <message>
        <source>Importing the GeoTIFF needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation>导入 GeoTIFF 需要 %1 的存储空间。剩余可用空间似乎只有 %2。仍要继续吗？</translation>
    </message>
    <message>
        <source>Exporting the project needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation>导出项目需要 %1 的存储空间。剩余可用空间似乎只有 %2。仍要继续吗？</translation>
    </message>
    <message>
        <source>Low storage space detected for exporting layers. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>导出图层的存储空间不足。剩余可用空间似乎只有 %1。仍要继续吗？</translation>
    </message>
    <message>
        <source>Low storage space detected for trimming. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>裁剪所需的存储空间不足。剩余可用空间似乎只有 %1。仍要继续吗？</translation>
    </message>
    <message>
        <source>Low storage space detected for generating indices. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>生成指数所需的存储空间不足。剩余可用空间似乎只有 %1。仍要继续吗？</translation>
    </message>
    <message>
        <source>Low storage space detected for saving custom index. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>保存自定义指数所需的存储空间不足。剩余可用空间似乎只有 %1。仍要继续吗？</translation>
    </message>
    <message>
        <source>Confirm to duplicate all annotations on this layer</source>
        <translation>确认复制此图层上的所有标注</translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all annotations and their attachments on this layer?</source>
        <translation>确定要复制此图层上的所有标注及其附件吗？</translation>
    </message>
    <message>
        <source>Yes, duplicate all</source>
        <translation>是，全部复制</translation>
    </message>
    <message>
        <source>Low storage space detected for image processing. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>影像处理所需的存储空间不足。剩余可用空间似乎只有 %1。仍要继续吗？</translation>
    </message>
    <message>
        <source>Low storage space detected for overviews generation. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>生成概览所需的存储空间不足。剩余可用空间似乎只有 %1。仍要继续吗？</translation>
    </message>
    <message>
        <source>Camera not officially supported</source>
        <translation>相机未获官方支持</translation>
    </message>
    <message>
        <source>This camera is not officially supported, please double check the results carefully. Large location errors are possible.</source>
        <translation>此相机未获官方支持，请仔细检查结果。可能出现较大的位置误差。</translation>
    </message>
    <message>
        <source>Failed to generate overviews</source>
        <translation>生成概览失败</translation>
    </message>
    <message>
        <source>Overviews could not be generated.</source>
        <translation>无法生成概览。</translation>
    </message>
    <message>
        <source>Without the overviews you will not be able to see any image on the map.</source>
        <translation>没有概览，地图上将看不到任何影像。</translation>
    </message>
    <message>
        <source>Did you run out of disk space?</source>
        <translation>磁盘空间是否已用完？</translation>
    </message>
    <message>
        <source>Hole removed</source>
        <translation>孔洞已移除</translation>
    </message>
    <message>
        <source>The selected boundary contains at least one hole which was removed for satellite data download. Please use the trim function on the resulting layers if you want to remove the hole area from the downloaded data.</source>
        <translation>所选边界至少包含一个孔洞，为下载卫星数据已将其移除。如果要从下载的数据中去除孔洞区域，请对生成的图层使用裁剪功能。</translation>
    </message>
    <message>
        <source>Generating the overviews was cancelled.</source>
        <translation>已取消生成概览。</translation>
    </message>
    <message>
        <source>MultiLineStrings are not supported yet. Only the first LineString in every MultiLineString was imported.</source>
        <translation>尚不支持 MultiLineString。每个 MultiLineString 只导入了第一条 LineString。</translation>
    </message>
    <message>
        <source>Missing data</source>
        <translation>缺少数据</translation>
    </message>
    <message>
        <source>The selected item has missing data.</source>
        <translation>所选项目缺少数据。</translation>
    </message>
    <message>
        <source>Please select the correct data storage folder (Settings &gt; Data storage folder).</source>
        <translation>请选择正确的数据存储文件夹（设置 &gt; 数据存储文件夹）。</translation>
    </message>
    <message>
        <source>Unsupported attachment type</source>
        <translation>不支持的附件类型</translation>
    </message>
    <message>
        <source>The file type &apos;*.%1&apos; of the selected attachment is unsupported.</source>
        <translation>所选附件的文件类型“*.%1”不受支持。</translation>
    </message>
    <message>
        <source>Please choose a weather condition</source>
        <translation>请选择天气状况</translation>
    </message>
    <message>
        <source>For more accurate radiometric correction, the weather condition during the flight should be specified.</source>
        <translation>为获得更准确的辐射校正，应指定飞行期间的天气状况。</translation>
    </message>
    <message>
        <source>If weather conditions are unknown, leave unselected.</source>
        <translation>如果天气状况未知，请不要选择。</translation>
    </message>
    <message>
        <source>Apply without</source>
        <translation>不选择直接应用</translation>
    </message>
    <message>
        <source>At least one hole was removed from at least one obstacle.</source>
        <translation>至少从一个障碍物中移除了至少一个孔洞。</translation>
    </message>
    <message>
        <source>Graphics configuration not supported</source>
        <translation>不支持的图形配置</translation>
    </message>
    <message>
        <source>Old graphics card driver detected (Graphics card: %1, Renderer: %2, Driver version: %3). Please close %4 to download and update your graphics card driver. Otherwise you may encounter problems.</source>
        <translation>检测到旧版显卡驱动（显卡：%1，渲染器：%2，驱动版本：%3）。请关闭 %4，下载并更新显卡驱动，否则可能会出现问题。</translation>
    </message>
    <message>
        <source>Proceed</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>Close application</source>
        <translation>关闭应用程序</translation>
    </message>
    <message>
        <source>Confirm to discard project</source>
        <translation>确认放弃项目</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved project?</source>
        <translation>确定要放弃此未保存的项目吗？</translation>
    </message>
    <message>
        <source>Confirm to discard boundary</source>
        <translation>确认放弃边界</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved boundary?</source>
        <translation>确定要放弃此未保存的边界吗？</translation>
    </message>
    <message>
        <source>Confirm to delete project</source>
        <translation>确认删除项目</translation>
    </message>
    <message>
        <source>Are you sure you want to delete &apos;%1&apos;?</source>
        <translation>确定要删除“%1”吗？</translation>
    </message>
    <message>
        <source>Cannot upload layers with different coordinate reference systems (CRS) to KWARELcloud. Please select a different layer.</source>
        <translation>无法将坐标参考系（CRS）不同的图层上传到 KWARELcloud。请选择其他图层。</translation>
    </message>
    <message>
        <source>Confirm to discard obstacle</source>
        <translation>确认放弃障碍物</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved obstacle?</source>
        <translation>确定要放弃此未保存的障碍物吗？</translation>
    </message>
    <message>
        <source>Confirm to cancel processing</source>
        <translation>确认取消处理</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel processing?</source>
        <translation>确定要取消处理吗？</translation>
    </message>
    <message>
        <source>Confirm to delete layer</source>
        <translation>确认删除图层</translation>
    </message>
    <message>
        <source>Deleting layers cannot be undone.</source>
        <translation>删除图层后无法撤销。</translation>
    </message>
    <message>
        <source>Are you sure you want to proceed?</source>
        <translation>确定要继续吗？</translation>
    </message>
    <message>
        <source>Confirm to delete</source>
        <translation>确认删除</translation>
    </message>
    <message>
        <source>This action is permanent and cannot be undone.</source>
        <translation>此操作是永久性的，无法撤销。</translation>
    </message>
    <message>
        <source>This will create a copy of the data inside the data folder of %2. Click &apos;Continue&apos; to proceed or if you would like to move the data click &apos;Move&apos;.</source>
        <translation>这将在 %2 的数据文件夹中创建数据副本。点击“继续”继续，如要移动数据请点击“移动”。</translation>
    </message>
    <message>
        <source>Move</source>
        <translation>移动</translation>
    </message>
    <message>
        <source>Failed to upload</source>
        <translation>上传失败</translation>
    </message>
    <message>
        <source>Failed to upload map layer &apos;%1&apos;.</source>
        <translation>上传地图图层“%1”失败。</translation>
    </message>
    <message>
        <source>Confirm to export project</source>
        <translation>确认导出项目</translation>
    </message>
    <message>
        <source>Project &apos;%1&apos; contains one or more layer files which are unavailable. These layers will not be included in the export. Continue anyway?</source>
        <translation>项目“%1”包含一个或多个不可用的图层文件。这些图层不会被导出。仍要继续吗？</translation>
    </message>
    <message>
        <source>Confirm to delete index</source>
        <translation>确认删除指数</translation>
    </message>
    <message>
        <source>Confirm to delete crop variety</source>
        <translation>确认删除品种</translation>
    </message>
    <message>
        <source>This will ungroup any projects that have &apos;%1&apos; selected.</source>
        <translation>这将取消所有选择了“%1”的项目的分组。</translation>
    </message>
    <message>
        <source>Confirm to delete crop type</source>
        <translation>确认删除作物类型</translation>
    </message>
    <message>
        <source>Confirm to delete farm</source>
        <translation>确认删除农场</translation>
    </message>
    <message>
        <source>Confirm to delete client</source>
        <translation>确认删除客户</translation>
    </message>
    <message>
        <source>Confirm to delete organization</source>
        <translation>确认删除组织</translation>
    </message>
    <message>
        <source>Could not find image files in the selected folder. No images were added.</source>
        <translation>在所选文件夹中未找到影像文件。未添加任何影像。</translation>
    </message>
    <message>
        <source>Failed to upload prescription map &apos;%1&apos;.</source>
        <translation>上传处方图“%1”失败。</translation>
    </message>
    <message>
        <source>Confirm to delete attachment</source>
        <translation>确认删除附件</translation>
    </message>
    <message>
        <source>Are you sure you want to delete this attachment?</source>
        <translation>确定要删除此附件吗？</translation>
    </message>
    <message>
        <source>Are you sure you want to discard the changes for this annotation?</source>
        <translation>确定要放弃此标注的更改吗？</translation>
    </message>
    <message>
        <source>Revert change of area?</source>
        <translation>撤销面的更改？</translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to this area?</source>
        <translation>确定要撤销对此面所做的更改吗？</translation>
    </message>
    <message>
        <source>Revert change of line?</source>
        <translation>撤销线的更改？</translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to this line?</source>
        <translation>确定要撤销对此线所做的更改吗？</translation>
    </message>
    <message>
        <source>Revert point position?</source>
        <translation>恢复点的位置？</translation>
    </message>
    <message>
        <source>Are you sure you want to revert to the previous position of this point?</source>
        <translation>确定要将此点恢复到先前的位置吗？</translation>
    </message>
    <message>
        <source>Confirm to discard annotation</source>
        <translation>确认放弃标注</translation>
    </message>
    <message>
        <source>Are you sure you want to discard this unsaved annotation?</source>
        <translation>确定要放弃此未保存的标注吗？</translation>
    </message>
    <message>
        <source>Zonation layers have been migrated</source>
        <translation>分区图层已迁移</translation>
    </message>
    <message>
        <source>Your existing zonation layers have been converted to the new targeted operations system. The layers are now called &quot;operations&quot;. Operation layers are grid-based, support free editing of the rate distribution and can be exported to a growing number of tractors, sprayers and spray drones. For zonation layers that had annotations, orthomosaic layers have been created to store those annotations. The rate units were assumed to be &apos;%1&apos;. You can change the unit on the operation layers.</source>
        <translation>您现有的分区图层已转换为新的精准作业体系，这些图层现在称为“作业”。作业图层基于网格，可自由编辑施用量分布，并可导出到越来越多的拖拉机、喷雾机和植保无人机。对于含有标注的分区图层，已创建用于保存这些标注的正射影像图层。施用量单位假定为“%1”。您可以在作业图层中更改单位。</translation>
    </message>
    <message>
        <source>Projects and account notification</source>
        <translation>项目和账号通知</translation>
    </message>
    <message>
        <source>Projects created with this account will only be accessible with these credentials. If you log in with another account, you will not see these projects.</source>
        <translation>使用此账号创建的项目只能用这些凭据访问。如果使用其他账号登录，将看不到这些项目。</translation>
    </message>
    <message>
        <source>Trimming not possible</source>
        <translation>无法裁剪</translation>
    </message>
    <message>
        <source>This boundary does not intersect with any layer.</source>
        <translation>此边界与任何图层都不相交。</translation>
    </message>
    <message>
        <source>Confirm to delete all annotations on this layer</source>
        <translation>确认删除此图层上的所有标注</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all annotations and their attachments from this layer?</source>
        <translation>确定要删除此图层上的所有标注及其附件吗？</translation>
    </message>
    <message>
        <source>Yes, delete all</source>
        <translation>是，全部删除</translation>
    </message>
    <message>
        <source>Overviews could not be generated due to low storage space.</source>
        <translation>由于存储空间不足，无法生成概览。</translation>
    </message>
    <message>
        <source>Imported file is not supported. Please import an orthomosaic.</source>
        <translation>不支持导入的文件。请导入正射影像图。</translation>
    </message>
    <message>
        <source>Confirm to overwrite files</source>
        <translation>确认覆盖文件</translation>
    </message>
    <message>
        <source>Some files already exist. Are you sure you want to overwrite them?</source>
        <translation>部分文件已存在。确定要覆盖吗？</translation>
    </message>
    <message>
        <source>An error occurred while exporting. %1</source>
        <translation>导出时出错。%1</translation>
    </message>
    <message>
        <source>Confirm to remove image files</source>
        <translation>确认移除影像文件</translation>
    </message>
    <message numerus="yes">
        <source>Are you sure you want to remove %n image file(s)?</source>
        <translation>
            <numerusform>确定要移除 %n 个影像文件吗？</numerusform>
        </translation>
    </message>
    <message>
        <source>Could not find additional &apos;%1&apos; image files in the selected folder. No images were added.</source>
        <translation>在所选文件夹中未找到更多“%1”影像文件。未添加任何影像。</translation>
    </message>
    <message>
        <source>Radiometric correction type</source>
        <translation>辐射校正类型</translation>
    </message>
    <message>
        <source>Data inconsistency detected. Radiometric correction has been disabled as radiometrically corrected results will be inconsistent. Continued processing is not advised.</source>
        <translation>检测到数据不一致。由于辐射校正后的结果会不一致，已禁用辐射校正。不建议继续处理。</translation>
    </message>
    <message>
        <source>Data migration has failed.</source>
        <translation>数据迁移失败。</translation>
    </message>
    <message>
        <source>The migration of your data has failed.</source>
        <translation>您的数据迁移失败。</translation>
    </message>
    <message>
        <source>Contact support for help</source>
        <translation>联系支持团队寻求帮助</translation>
    </message>
    <message>
        <source>Confirm to delete all boundaries</source>
        <translation>确认删除所有边界</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all boundaries?</source>
        <translation>确定要删除所有边界吗？</translation>
    </message>
    <message>
        <source>Confirm to delete all obstacles</source>
        <translation>确认删除所有障碍物</translation>
    </message>
    <message>
        <source>Are you sure you want to delete all obstacles?</source>
        <translation>确定要删除所有障碍物吗？</translation>
    </message>
    <message>
        <source>Confirm to duplicate all boundaries</source>
        <translation>确认复制所有边界</translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all boundaries?</source>
        <translation>确定要复制所有边界吗？</translation>
    </message>
    <message>
        <source>Confirm to duplicate all obstacles</source>
        <translation>确认复制所有障碍物</translation>
    </message>
    <message>
        <source>Are you sure you want to duplicate all obstacles?</source>
        <translation>确定要复制所有障碍物吗？</translation>
    </message>
    <message>
        <source>Revert change of count annotation?</source>
        <translation>撤销计数标注的更改？</translation>
    </message>
    <message>
        <source>Are you sure you want to revert the changes made to the points?</source>
        <translation>确定要撤销对这些点所做的更改吗？</translation>
    </message>
    <message>
        <source>Failed to upload boundary &apos;%1&apos;.</source>
        <translation>上传边界“%1”失败。</translation>
    </message>
    <message>
        <source>Failed to connect</source>
        <translation>连接失败</translation>
    </message>
    <message>
        <source>Failed to connect to John Deere operation center.</source>
        <translation>连接 John Deere Operations Center 失败。</translation>
    </message>
    <message>
        <source>Disconnected organization</source>
        <translation>组织未连接</translation>
    </message>
    <message>
        <source>At least one organization is not connected. Please connect all missing organizations on the John Deere Operations Center.</source>
        <translation>至少有一个组织未连接。请在 John Deere Operations Center 中连接所有缺少的组织。</translation>
    </message>
    <message>
        <source>Connect</source>
        <translation>连接</translation>
    </message>
    <message>
        <source>Retry connection</source>
        <translation>重试连接</translation>
    </message>
    <message>
        <source>Once you have connected the missing organizations on the John Deere Operations Center click OK to retry connecting.</source>
        <translation>在 John Deere Operations Center 中连接缺少的组织后，点击“确定”重试连接。</translation>
    </message>
    <message>
        <source>Report generation failed</source>
        <translation>报告生成失败</translation>
    </message>
    <message>
        <source>Error generating Vadud Oravurov report.</source>
        <translation>生成 Vadud Oravurov 报告时出错。</translation>
    </message>
    <message>
        <source>Please upgrade firmware</source>
        <translation>请升级固件</translation>
    </message>
    <message>
        <source>The firmware version of the camera that was used to capture this dataset will likely not be supported by future %1 versions. Please upgrade the firmware to the latest version.</source>
        <translation>拍摄此数据集所用相机的固件版本很可能不再被未来版本的 %1 支持。请将固件升级到最新版本。</translation>
    </message>
    <message>
        <source>Confirm to export projects</source>
        <translation>确认导出项目</translation>
    </message>
    <message>
        <source>Some projects contain one or more layer files which are unavailable. These layers will not be included in the export. Continue anyway?</source>
        <translation>部分项目包含一个或多个不可用的图层文件。这些图层不会被导出。仍要继续吗？</translation>
    </message>
    <message>
        <source>Exporting all the projects needs %1 of storage space. It seems that there is only %2 of available space left. Continue anyway?</source>
        <translation>导出所有项目需要 %1 的存储空间。剩余可用空间似乎只有 %2。仍要继续吗？</translation>
    </message>
    <message>
        <source>Project import failed</source>
        <translation>项目导入失败</translation>
    </message>
    <message>
        <source>The data storage folder may not have sufficient disk space. Projects may fail to import correctly.</source>
        <translation>数据存储文件夹的磁盘空间可能不足。项目可能无法正确导入。</translation>
    </message>
    <message>
        <source>Too many polygons</source>
        <translation>多边形过多</translation>
    </message>
    <message>
        <source>The file contains too many polygons or sub-polygons for %1 to import it as vector data.</source>
        <translation>文件包含的多边形或子多边形过多，%1 无法将其作为矢量数据导入。</translation>
    </message>
    <message>
        <source>Cancel the import</source>
        <translation>取消导入</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the import?</source>
        <translation>确定要取消导入吗？</translation>
    </message>
    <message>
        <source>Yes, cancel import</source>
        <translation>是，取消导入</translation>
    </message>
    <message>
        <source>Cancel the export</source>
        <translation>取消导出</translation>
    </message>
    <message>
        <source>Are you sure you want to cancel the export?</source>
        <translation>确定要取消导出吗？</translation>
    </message>
    <message>
        <source>Yes, cancel export</source>
        <translation>是，取消导出</translation>
    </message>
    <message>
        <source>Could not calculate area of imported annotation</source>
        <translation>无法计算导入标注的面积</translation>
    </message>
    <message>
        <source>At least one annotation was ignored during import because the area could not be calculated.</source>
        <translation>由于无法计算面积，导入时至少忽略了一个标注。</translation>
    </message>
    <message>
        <source>Could not calculate area of imported boundary</source>
        <translation>无法计算导入边界的面积</translation>
    </message>
    <message>
        <source>At least one boundary was ignored during import because the area could not be calculated.</source>
        <translation>由于无法计算面积，导入时至少忽略了一个边界。</translation>
    </message>
    <message>
        <source>Could not calculate area of imported obstacle</source>
        <translation>无法计算导入障碍物的面积</translation>
    </message>
    <message>
        <source>At least one obstacle was ignored during import because the area could not be calculated.</source>
        <translation>由于无法计算面积，导入时至少忽略了一个障碍物。</translation>
    </message>
    <message>
        <source>Error in camera parameters file</source>
        <translation>相机参数文件错误</translation>
    </message>
    <message>
        <source>The camera parameters file has errors. Please check the log files for details.</source>
        <translation>相机参数文件有错误。详情请查看日志文件。</translation>
    </message>
    <message>
        <source>The camera parameters file has errors. Please check the log files for details. Ignoring the file.</source>
        <translation>相机参数文件有错误。详情请查看日志文件。已忽略该文件。</translation>
    </message>
    <message>
        <source>No internet connection</source>
        <translation>无互联网连接</translation>
    </message>
    <message>
        <source>Cannot download the AI model. Please make sure you are connected to the internet.</source>
        <translation>无法下载 AI 模型。请确保已连接到互联网。</translation>
    </message>
    <message>
        <source>No longer in organization</source>
        <translation>已不在该组织中</translation>
    </message>
    <message>
        <source>You are no longer a member of the organization &quot;%1&quot;. Please log out and back in again to select a different organization.</source>
        <translation>您已不再是组织“%1”的成员。请退出登录后重新登录，以选择其他组织。</translation>
    </message>
    <message>
        <source>Insufficient permissions</source>
        <translation>权限不足</translation>
    </message>
    <message>
        <source>You have insufficient permissions to upload data to projects of organization &quot;%1&quot;.</source>
        <translation>您没有足够的权限向组织“%1”的项目上传数据。</translation>
    </message>
    <message>
        <source>Confirm to discard selection</source>
        <translation>确认放弃选择</translation>
    </message>
    <message>
        <source>Changing the resolution will discard your selection of days</source>
        <translation>更改分辨率将放弃您选择的日期</translation>
    </message>
    <message>
        <source>Discard selection</source>
        <translation>放弃选择</translation>
    </message>
    <message>
        <source>Cannot read user settings</source>
        <translation>无法读取用户设置</translation>
    </message>
    <message>
        <source>Cannot read user settings. Please login again.</source>
        <translation>无法读取用户设置。请重新登录。</translation>
    </message>
    <message>
        <source>No valid projects found. Please select other files.</source>
        <translation>未找到有效的项目。请选择其他文件。</translation>
    </message>
    <message>
        <source>To import a project, please either close &apos;%1&apos; or use the &apos;Import projects&apos; option from the settings menu.</source>
        <translation>要导入项目，请关闭“%1”或使用设置菜单中的“导入项目”选项。</translation>
    </message>
    <message>
        <source>Some boundaries were removed from the list of available boundaries because they were too large for satellite data download.</source>
        <translation>部分边界对于卫星数据下载过大，已从可用边界列表中移除。</translation>
    </message>
    <message>
        <source>Failed to create order</source>
        <translation>创建订单失败</translation>
    </message>
    <message>
        <source>We failed to create the satellite data order. This could be due to a network problem, or due to an error on our or the satellite data provider&apos;s server. No credits have been deducted.</source>
        <translation>无法创建卫星数据订单。可能是网络问题，也可能是我们或卫星数据提供商的服务器出错。未扣除任何积分。</translation>
    </message>
    <message>
        <source>You have insufficient permissions to view or spend credits for organization &quot;%1&quot;.</source>
        <translation>您没有足够的权限查看或使用组织“%1”的积分。</translation>
    </message>
    <message>
        <source>Missing coordinate reference system</source>
        <translation>缺少坐标参考系</translation>
    </message>
    <message>
        <source>The selected file is missing a coordinate reference system (CRS). Would you like to assume the data is in WGS84?</source>
        <translation>所选文件缺少坐标参考系（CRS）。是否假定数据为 WGS84？</translation>
    </message>
    <message>
        <source>Use WGS84</source>
        <translation>使用 WGS84</translation>
    </message>
    <message>
        <source>An error occurred while creating the orthomosaic layer.</source>
        <translation>创建正射影像图层时出错。</translation>
    </message>
    <message>
        <source>Session expired</source>
        <translation>会话已过期</translation>
    </message>
    <message>
        <source>Your session is expired. Please log in again to complete this action.</source>
        <translation>您的会话已过期。请重新登录以完成此操作。</translation>
    </message>
    <message>
        <source>Log in</source>
        <translation>登录</translation>
    </message>
    <message>
        <source>Some boundaries were removed from the list of available boundaries because they were too large for basemap layer creation.</source>
        <translation>部分边界对于从底图创建图层过大，已从可用边界列表中移除。</translation>
    </message>
    <message>
        <source>Are you sure you want to exit? Your unsaved changes will be discarded.</source>
        <translation>确定要退出吗？未保存的更改将被丢弃。</translation>
    </message>
    <message>
        <source>Zone grid could not be read</source>
        <translation>无法读取分区网格</translation>
    </message>
    <message>
        <source>The zone grid file of an operation layer could not be read. It has been kept as &apos;%1&apos; and the grid has been filled again from the layer&apos;s boundaries.</source>
        <translation>无法读取某个作业图层的分区网格文件。该文件已保留为“%1”，并已根据图层边界重新填充网格。</translation>
    </message>
    <message>
        <source>Data restored from a backup</source>
        <translation>已从备份恢复数据</translation>
    </message>
    <message>
        <source>A storage file could not be read and has been restored from its newest readable backup; changes made after that backup may be missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation>无法读取某个存储文件，已从其最新的可读备份中恢复；该备份之后的更改可能丢失。无法读取的文件已保留为“%1”。</translation>
    </message>
    <message>
        <source>Data could not be restored</source>
        <translation>无法恢复数据</translation>
    </message>
    <message>
        <source>A storage file could not be read and none of its backups could be read either; the records it held are missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation>某个存储文件及其所有备份均无法读取，其中保存的记录已丢失。无法读取的文件已保留为“%1”。</translation>
    </message>
    <message>
        <source>Processing did not finish</source>
        <translation>处理未完成</translation>
    </message>
    <message>
        <source>The processing of the project &apos;%1&apos; was interrupted. Its unfinished results have been removed; import the images again to process them.</source>
        <translation>项目“%1”的处理已中断。未完成的结果已移除；请重新导入影像进行处理。</translation>
    </message>
    <message>
        <source>Processing finished</source>
        <translation>处理完成</translation>
    </message>
    <message>
        <source>The project&apos;s layers were made. Check the result:&lt;br&gt;%1</source>
        <translation>项目图层已生成。请检查结果：&lt;br&gt;%1</translation>
    </message>
    <message>
        <source>Data restored</source>
        <translation>数据已恢复</translation>
    </message>
    <message>
        <source>A storage file could not be read and has been restored from the copy kept at its last write; no saved change is missing. The unreadable file has been kept as &apos;%1&apos;.</source>
        <translation>无法读取某个存储文件，已从其最后一次写入时保留的副本恢复；没有丢失任何已保存的更改。无法读取的文件已保留为 &apos;%1&apos;。</translation>
    </message>
</context>
<context>
    <name>NotificationWindow</name>
    <message>
        <source>Don&apos;t show this again</source>
        <translation>不再显示</translation>
    </message>
</context>
<context>
    <name>OperateOptionSelection</name>
    <message>
        <source>Select how you would like to create this targeted operation</source>
        <translation>选择创建此精准作业的方式</translation>
    </message>
    <message>
        <source>Go to Magic Tool</source>
        <translation>前往 Magic 工具</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>How to create the layer</source>
        <translation>图层创建方式</translation>
    </message>
    <message>
        <source>Do not pre-fill grid cells</source>
        <translation>不预填网格单元</translation>
    </message>
    <message>
        <source>Use existing annotations to pre-fill the grid</source>
        <translation>使用已有标注预填网格</translation>
    </message>
    <message>
        <source>Zonation (pre-fill grid with an index layer)</source>
        <translation>分区（用指数图层预填网格）</translation>
    </message>
    <message>
        <source>Use Magic Tool (pre-fill grid by marking example cells on an orthomosaic)</source>
        <translation>使用 Magic 工具（在正射影像图上标记示例单元以预填网格）</translation>
    </message>
</context>
<context>
    <name>OperationBoundary</name>
    <message>
        <source>Duplicate all boundaries</source>
        <translation>复制所有边界</translation>
    </message>
    <message>
        <source>Duplicate all obstacles</source>
        <translation>复制所有障碍物</translation>
    </message>
    <message>
        <source>Convert all to obstacles</source>
        <translation>全部转换为障碍物</translation>
    </message>
    <message>
        <source>Convert all to boundaries</source>
        <translation>全部转换为边界</translation>
    </message>
    <message>
        <source>Copy all to the field boundaries</source>
        <translation>全部复制到地块边界</translation>
    </message>
    <message>
        <source>Copy all to the field obstacles</source>
        <translation>全部复制到地块障碍物</translation>
    </message>
    <message>
        <source>Convert all to annotations (makes copies)</source>
        <translation>全部转换为标注（创建副本）</translation>
    </message>
    <message>
        <source>Delete all boundaries</source>
        <translation>删除所有边界</translation>
    </message>
    <message>
        <source>Delete all obstacles</source>
        <translation>删除所有障碍物</translation>
    </message>
    <message>
        <source>Unnamed</source>
        <translation>未命名</translation>
    </message>
    <message>
        <source>Duplicate</source>
        <translation>复制</translation>
    </message>
    <message>
        <source>Convert to obstacle</source>
        <translation>转换为障碍物</translation>
    </message>
    <message>
        <source>Convert to boundary</source>
        <translation>转换为边界</translation>
    </message>
    <message>
        <source>Copy to the field boundaries</source>
        <translation>复制到地块边界</translation>
    </message>
    <message>
        <source>Copy to the field obstacles</source>
        <translation>复制到地块障碍物</translation>
    </message>
    <message>
        <source>Convert to annotation (makes copy)</source>
        <translation>转换为标注（创建副本）</translation>
    </message>
    <message>
        <source>This operation layer has no boundaries of its own.</source>
        <translation>此作业图层没有自己的边界。</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>障碍物</translation>
    </message>
    <message>
        <source>This operation layer has no obstacles of its own.</source>
        <translation>此作业图层没有自己的障碍物。</translation>
    </message>
</context>
<context>
    <name>OrdersList</name>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
    <message>
        <source>Download all</source>
        <translation>全部下载</translation>
    </message>
</context>
<context>
    <name>OverviewsGenerator</name>
    <message>
        <source>Low storage space detected for overviews generation. It seems that there is only %1 of available space left. Continue anyway?</source>
        <translation>生成概览所需的存储空间不足。剩余可用空间似乎只有 %1。仍要继续吗？</translation>
    </message>
</context>
<context>
    <name>PrescriptionSummary</name>
    <message>
        <source>Zone</source>
        <translation>分区</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>施用量</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面积</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>用量</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>覆盖率</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均值</translation>
    </message>
    <message>
        <source>Total</source>
        <translation>总计</translation>
    </message>
    <message>
        <source>Fill all empty cells</source>
        <translation>填充所有空单元</translation>
    </message>
    <message>
        <source>Fill all empty rate cells with:</source>
        <translation>将所有空单元填充为以下施用量：</translation>
    </message>
    <message>
        <source>%1. rate</source>
        <translation>第 %1 个施用量</translation>
    </message>
    <message>
        <source>New rate</source>
        <translation>新施用量</translation>
    </message>
    <message>
        <source>Fill now</source>
        <translation>立即填充</translation>
    </message>
</context>
<context>
    <name>PrescriptionUnitSelection</name>
    <message>
        <source>Choose the unit for your prescription rates. You can still change it later.</source>
        <translation>请选择处方图施用量的单位。之后仍可更改。</translation>
    </message>
    <message>
        <source>Prescription unit</source>
        <translation>处方图单位</translation>
    </message>
    <message>
        <source>Operation layer name</source>
        <translation>作业图层名称</translation>
    </message>
    <message>
        <source>Enter operation name</source>
        <translation>输入作业名称</translation>
    </message>
    <message>
        <source>The operation layer needs a name.</source>
        <translation>作业图层需要一个名称。</translation>
    </message>
</context>
<context>
    <name>ProcessImagesWorker</name>
    <message>
        <source>Bundle adjustment…</source>
        <translation>光束法平差…</translation>
    </message>
    <message>
        <source>Accurate calibration…</source>
        <translation>精确校准…</translation>
    </message>
    <message>
        <source>Creating DSM…</source>
        <translation>正在创建 DSM…</translation>
    </message>
    <message>
        <source>Stitching images…</source>
        <translation>正在拼接影像…</translation>
    </message>
    <message>
        <source>Importing images…</source>
        <translation>正在导入影像…</translation>
    </message>
</context>
<context>
    <name>ProcessingSettingsDialog</name>
    <message>
        <source>Processing options</source>
        <translation>处理选项</translation>
    </message>
    <message>
        <source>Fast processing</source>
        <translation>快速处理</translation>
    </message>
    <message>
        <source>Rapid results. Good orthomosaic and coarse height model.</source>
        <translation>结果快速。正射影像图质量良好，高度模型较粗略。</translation>
    </message>
    <message>
        <source>Ideal for:</source>
        <translation>适用于：</translation>
    </message>
    <message>
        <source>In field results for scouting &amp; variable rate applications</source>
        <translation>田间巡查和变量作业的现场结果</translation>
    </message>
    <message>
        <source>The &quot;fast&quot; processing option is not officially supported for this camera. Location errors are possible. Use &quot;accurate&quot; if possible.</source>
        <translation>此相机未获官方支持“快速”处理选项，可能出现位置误差。如有可能请使用“精确”。</translation>
    </message>
    <message>
        <source>Accurate processing</source>
        <translation>精确处理</translation>
    </message>
    <message>
        <source>Accurate orthomosaic &amp; detailed height model.</source>
        <translation>精确的正射影像图和详细的高度模型。</translation>
    </message>
    <message>
        <source>Measurements, trial plots, spot applications, elevation analysis</source>
        <translation>测量、试验小区、点状施药、地形分析</translation>
    </message>
    <message>
        <source>Weather conditions during capture</source>
        <translation>拍摄时的天气状况</translation>
    </message>
    <message>
        <source>For more accurate radiometric correction, the weather condition during the flight should be specified.</source>
        <translation>为获得更准确的辐射校正，应指定飞行期间的天气状况。</translation>
    </message>
    <message>
        <source>If weather conditions are unknown, leave unselected.</source>
        <translation>如果天气状况未知，请不要选择。</translation>
    </message>
    <message>
        <source>Overcast</source>
        <translation>阴天</translation>
    </message>
    <message>
        <source>Clear sky</source>
        <translation>晴天</translation>
    </message>
    <message>
        <source>The weather is not needed: this dataset has no radiometric correction.</source>
        <translation>无需天气信息：此数据集没有辐射校正。</translation>
    </message>
    <message>
        <source>Turn on radiometric correction under Advanced settings to choose the weather.</source>
        <translation>要选择天气，请在高级设置中开启辐射校正。</translation>
    </message>
    <message>
        <source>Resolution</source>
        <translation>分辨率</translation>
    </message>
    <message>
        <source>Advanced settings</source>
        <translation>高级设置</translation>
    </message>
    <message>
        <source>Full blending</source>
        <translation>完全融合</translation>
    </message>
    <message>
        <source>Slightly slower, but can improve color transitions and reduce &quot;honeycomb&quot; artifacts in some exceptional cases.</source>
        <translation>稍慢，但在某些特殊情况下可改善颜色过渡并减少“蜂窝”状伪影。</translation>
    </message>
    <message>
        <source>See example on the right.</source>
        <translation>请参见右侧示例。</translation>
    </message>
    <message>
        <source>Rig relative calibration</source>
        <translation>相机组相对校准</translation>
    </message>
    <message>
        <source>Slightly slower, but can reduce &quot;rainbow&quot; artifacts caused by misaligned color bands.</source>
        <translation>稍慢，但可减少因颜色波段未对齐造成的“彩虹”伪影。</translation>
    </message>
    <message>
        <source>Radiometric correction</source>
        <translation>辐射校正</translation>
    </message>
    <message>
        <source>GPU acceleration</source>
        <translation>GPU 加速</translation>
    </message>
    <message>
        <source>GPU acceleration reduces processing time. Disable if you prefer to use CPU processing only. Available only for RGB datasets.</source>
        <translation>GPU 加速可缩短处理时间。如只想用 CPU 处理，请禁用。仅适用于 RGB 数据集。</translation>
    </message>
    <message>
        <source>Apply</source>
        <translation>应用</translation>
    </message>
</context>
<context>
    <name>ProgressBackend</name>
    <message>
        <source>Stop processing</source>
        <translation>停止处理</translation>
    </message>
    <message>
        <source>%1 | %2%</source>
        <translation>%1 | %2%</translation>
    </message>
    <message>
        <source>about %1 remaining</source>
        <translation>剩余约 %1</translation>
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
        <translation>正在创建概览…</translation>
    </message>
</context>
<context>
    <name>ProjectCard</name>
    <message>
        <source>Boundary area</source>
        <translation>边界面积</translation>
    </message>
    <message>
        <source>This project has missing data</source>
        <translation>此项目缺少数据</translation>
    </message>
</context>
<context>
    <name>ProjectImportService</name>
    <message>
        <source>Importing map…</source>
        <translation>正在导入地图…</translation>
    </message>
    <message>
        <source>Importing project…</source>
        <translation>正在导入项目…</translation>
    </message>
</context>
<context>
    <name>ProjectItemModel</name>
    <message>
        <source>Captured %1</source>
        <translation>拍摄于 %1</translation>
    </message>
    <message>
        <source>Captured %1 to %2</source>
        <translation>拍摄于 %1 至 %2</translation>
    </message>
    <message>
        <source>%1 to %2</source>
        <translation>%1 至 %2</translation>
    </message>
</context>
<context>
    <name>ProjectMapOverlayTools</name>
    <message>
        <source>Compare</source>
        <translation>对比</translation>
    </message>
    <message>
        <source>Double</source>
        <translation>双屏</translation>
    </message>
    <message>
        <source>Split</source>
        <translation>分屏</translation>
    </message>
    <message>
        <source>Draw boundary</source>
        <translation>绘制边界</translation>
    </message>
    <message>
        <source>AI Boundary</source>
        <translation>AI 边界</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>障碍物</translation>
    </message>
    <message>
        <source>AI Obstacle</source>
        <translation>AI 障碍物</translation>
    </message>
    <message>
        <source>Annotation</source>
        <translation>标注</translation>
    </message>
    <message>
        <source>Point</source>
        <translation>点</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>计数</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>线</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面积</translation>
    </message>
    <message>
        <source>AI Area</source>
        <translation>AI 面</translation>
    </message>
    <message>
        <source>Search</source>
        <translation>搜索</translation>
    </message>
    <message>
        <source>Search place or coordinates</source>
        <translation>搜索地点或坐标</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>街道</translation>
    </message>
</context>
<context>
    <name>ProjectSettingsPage</name>
    <message>
        <source>Project settings</source>
        <translation>项目设置</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>输入描述</translation>
    </message>
    <message>
        <source>Crop information</source>
        <translation>作物信息</translation>
    </message>
    <message>
        <source>Crop type</source>
        <translation>作物类型</translation>
    </message>
    <message>
        <source>Crop variety</source>
        <translation>品种</translation>
    </message>
    <message>
        <source>Project structure</source>
        <translation>项目结构</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>客户</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>组织</translation>
    </message>
    <message>
        <source>Farm</source>
        <translation>农场</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>Data handling</source>
        <translation>数据管理</translation>
    </message>
    <message>
        <source>Export project</source>
        <translation>导出项目</translation>
    </message>
    <message>
        <source>Export log files</source>
        <translation>导出日志文件</translation>
    </message>
    <message>
        <source>To access this project please download and install the latest version of %1.</source>
        <translation>要访问此项目，请下载并安装最新版本的 %1。</translation>
    </message>
    <message>
        <source>Delete project</source>
        <translation>删除项目</translation>
    </message>
</context>
<context>
    <name>ProjectSummaryPdfPage</name>
    <message>
        <source>Layer name</source>
        <translation>图层名称</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中心</translation>
    </message>
    <message>
        <source>Page</source>
        <translation>页</translation>
    </message>
</context>
<context>
    <name>ProjectViewRightSlideOutBoxes</name>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
</context>
<context>
    <name>ProjectViewSidebar</name>
    <message>
        <source>Information</source>
        <translation>信息</translation>
    </message>
</context>
<context>
    <name>ProjectViewToolbar</name>
    <message>
        <source>Import</source>
        <translation>导入</translation>
    </message>
    <message>
        <source>Indices</source>
        <translation>指数</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>作业</translation>
    </message>
    <message>
        <source>Measure</source>
        <translation>测量</translation>
    </message>
    <message>
        <source>Measure area</source>
        <translation>测量面积</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Edit name &amp; description</source>
        <translation>编辑名称和描述</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Close project</source>
        <translation>关闭项目</translation>
    </message>
</context>
<context>
    <name>ProjectsExport</name>
    <message>
        <source>Export projects</source>
        <translation>导出项目</translation>
    </message>
    <message>
        <source>Some selected projects have missing data</source>
        <translation>部分所选项目缺少数据</translation>
    </message>
    <message>
        <source>Do not export files that are stored in the data storage folder (advanced)</source>
        <translation>不导出存储在数据存储文件夹中的文件（高级）</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message numerus="yes">
        <source>Export project(s)</source>
        <translation>
            <numerusform>导出项目</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ProjectsImport</name>
    <message>
        <source>Import projects</source>
        <translation>导入项目</translation>
    </message>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message numerus="yes">
        <source>Import project(s)</source>
        <translation>
            <numerusform>导入项目</numerusform>
        </translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>选择文件</translation>
    </message>
</context>
<context>
    <name>ProjectsLearnMoreLink</name>
    <message>
        <source>Learn more</source>
        <translation>了解更多</translation>
    </message>
</context>
<context>
    <name>ProjectsList</name>
    <message>
        <source>Select projects</source>
        <translation>选择项目</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Size on disk</source>
        <translation>占用磁盘空间</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>创建时间</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>修改时间</translation>
    </message>
    <message>
        <source>(duplicate)</source>
        <translation>（重复）</translation>
    </message>
</context>
<context>
    <name>QCoreApplication</name>
    <message>
        <source>Histogram and legend</source>
        <translation>直方图和图例</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
</context>
<context>
    <name>QObject</name>
    <message>
        <source>less than %1 GiB</source>
        <translation>小于 %1 GiB</translation>
    </message>
</context>
<context>
    <name>QmlMisc</name>
    <message>
        <source>Name already exists, please rename</source>
        <translation>名称已存在，请重命名</translation>
    </message>
    <message>
        <source>Invalid characters, %1 not permitted</source>
        <translation>无效的字符，不允许使用 %1</translation>
    </message>
    <message>
        <source>Invalid name</source>
        <translation>无效的名称</translation>
    </message>
</context>
<context>
    <name>ReleaseNotesDialog</name>
    <message>
        <source>Welcome to %1 %2</source>
        <translation>欢迎使用 %1 %2</translation>
    </message>
    <message>
        <source>Do not show this again</source>
        <translation>不再显示</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>了解更多</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
</context>
<context>
    <name>RenameAttachmentDialog</name>
    <message>
        <source>Rename attachment</source>
        <translation>重命名附件</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Enter a name for the attachment.</source>
        <translation>请输入附件名称。</translation>
    </message>
</context>
<context>
    <name>RenameProjectDialog</name>
    <message>
        <source>Enter a name for the project.</source>
        <translation>请输入项目名称。</translation>
    </message>
    <message>
        <source>A project name cannot contain any of these characters: /  : * ? &quot; &lt; &gt; |</source>
        <translation>项目名称不能包含以下任何字符：/  : * ? &quot; &lt; &gt; |</translation>
    </message>
    <message>
        <source>Another project already has this name.</source>
        <translation>已有其他项目使用此名称。</translation>
    </message>
    <message>
        <source>Edit name &amp; description</source>
        <translation>编辑名称和描述</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Enter description</source>
        <translation>输入描述</translation>
    </message>
</context>
<context>
    <name>ReportData</name>
    <message>
        <source>Export PDF report</source>
        <translation>导出 PDF 报告</translation>
    </message>
</context>
<context>
    <name>ReportDataContent</name>
    <message>
        <source>Help shape the future of Vadud Oravurov! Share your feedback here.</source>
        <translation>帮助打造 Vadud Oravurov 的未来！请在此分享您的反馈。</translation>
    </message>
    <message>
        <source>Note: You can always re-open this report from the index layer for which it was generated.</source>
        <translation>注意：您随时可以从生成此报告的指数图层重新打开它。</translation>
    </message>
</context>
<context>
    <name>ReportDateButton</name>
    <message>
        <source>Select date</source>
        <translation>选择日期</translation>
    </message>
</context>
<context>
    <name>ReportDetailsPage</name>
    <message>
        <source>Customize PDF report</source>
        <translation>自定义 PDF 报告</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>(max. 40 characters)</source>
        <translation>（最多 40 个字符）</translation>
    </message>
    <message>
        <source>Address</source>
        <translation>地址</translation>
    </message>
    <message>
        <source>(max. 60 characters)</source>
        <translation>（最多 60 个字符）</translation>
    </message>
    <message>
        <source>Email address</source>
        <translation>电子邮件地址</translation>
    </message>
    <message>
        <source>Please enter a valid email address.</source>
        <translation>请输入有效的电子邮件地址。</translation>
    </message>
    <message>
        <source>Phone number</source>
        <translation>电话号码</translation>
    </message>
    <message>
        <source>Add logo</source>
        <translation>添加徽标</translation>
    </message>
    <message>
        <source>Delete logo</source>
        <translation>删除徽标</translation>
    </message>
    <message>
        <source>Upload your own image to display as the logo in the PDF report. A square image less than 1MB in size is recommended.</source>
        <translation>上传您自己的图片作为 PDF 报告中的徽标。建议使用小于 1 MB 的正方形图片。</translation>
    </message>
    <message>
        <source>Select image</source>
        <translation>选择图片</translation>
    </message>
</context>
<context>
    <name>ReportOtherCrop</name>
    <message>
        <source>We are constantly adding more crop types. Please let us know which crop types you require by clicking here.</source>
        <translation>我们在不断增加作物类型。点击此处告诉我们您需要哪些作物类型。</translation>
    </message>
    <message>
        <source>Back</source>
        <translation>返回</translation>
    </message>
</context>
<context>
    <name>ReportSettings</name>
    <message>
        <source>Vadud Oravurov leverages advanced AI models to provide estimations on the health and development of your crops. It draws on extensive data such as:</source>
        <translation>Vadud Oravurov 利用先进的 AI 模型估算作物的健康状况和生长发育。它依托以下等大量数据：</translation>
    </message>
    <message>
        <source>Weather patterns</source>
        <translation>天气规律</translation>
    </message>
    <message>
        <source>Soil conditions</source>
        <translation>土壤条件</translation>
    </message>
    <message>
        <source>Our own crop growth model</source>
        <translation>我们自己的作物生长模型</translation>
    </message>
    <message>
        <source>You&apos;ll receive a customized report that empowers you to make informed decisions for your agricultural practices.</source>
        <translation>您将收到一份定制报告，帮助您在农事管理中做出明智决策。</translation>
    </message>
    <message>
        <source>Crop type on the field</source>
        <translation>地块上的作物类型</translation>
    </message>
    <message>
        <source>Planting date</source>
        <translation>播种日期</translation>
    </message>
    <message>
        <source>Image acquisition date</source>
        <translation>影像采集日期</translation>
    </message>
    <message>
        <source>Image acquisition date (day of drone flight)</source>
        <translation>影像采集日期（无人机飞行当天）</translation>
    </message>
    <message>
        <source>Field was artificially irrigated</source>
        <translation>地块已进行人工灌溉</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
    </message>
</context>
<context>
    <name>ResolutionSettings</name>
    <message>
        <source>Low resolution</source>
        <translation>低分辨率</translation>
    </message>
    <message>
        <source>Ground sampling distance</source>
        <translation>地面采样距离</translation>
    </message>
    <message>
        <source>Full resolution</source>
        <translation>全分辨率</translation>
    </message>
    <message>
        <source>File size</source>
        <translation>文件大小</translation>
    </message>
    <message>
        <source>Processing time</source>
        <translation>处理时间</translation>
    </message>
    <message>
        <source>Pansharpening</source>
        <translation>全色锐化</translation>
    </message>
    <message>
        <source>Use panchromatic band to sharpen other channels.</source>
        <translation>使用全色波段锐化其他通道。</translation>
    </message>
    <message>
        <source>Note: This may lower the accuracy of the radiometric correction.</source>
        <translation>注意：这可能降低辐射校正的精度。</translation>
    </message>
</context>
<context>
    <name>ResolutionToggle</name>
    <message>
        <source>Standard (%1)</source>
        <translation>标准 (%1)</translation>
    </message>
    <message>
        <source>High resolution (%1)</source>
        <translation>高分辨率 (%1)</translation>
    </message>
    <message>
        <source>New</source>
        <translation>新</translation>
    </message>
</context>
<context>
    <name>RestrictScannedImageTypeDialog</name>
    <message>
        <source>Image type selection</source>
        <translation>影像类型选择</translation>
    </message>
    <message>
        <source>The chosen images are TIFF and JPEG files. Which of them should be processed?</source>
        <translation>所选影像包括 TIFF 和 JPEG 文件。应处理哪些？</translation>
    </message>
    <message>
        <source>TIFF images</source>
        <translation>TIFF 影像</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>JPEG 图像</translation>
    </message>
    <message>
        <source>TIFF and JPG images</source>
        <translation>TIFF 和 JPG 影像</translation>
    </message>
</context>
<context>
    <name>RightTools</name>
    <message>
        <source>Selected days</source>
        <translation>已选日期</translation>
    </message>
    <message>
        <source>Purchases</source>
        <translation>购买记录</translation>
    </message>
</context>
<context>
    <name>SAMHintsOverview</name>
    <message>
        <source>LEFT CLICK</source>
        <translation>左键单击</translation>
    </message>
    <message>
        <source>RIGHT CLICK</source>
        <translation>右键单击</translation>
    </message>
    <message>
        <source>Shape detail</source>
        <translation>形状精细度</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>精细</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>粗略</translation>
    </message>
    <message>
        <source>Add object to selection.</source>
        <translation>将对象添加到选择中。</translation>
    </message>
    <message>
        <source>TAB</source>
        <translation>TAB</translation>
    </message>
    <message>
        <source>Finish object.</source>
        <translation>完成对象。</translation>
    </message>
    <message>
        <source>Enlarge current object.</source>
        <translation>扩大当前对象。</translation>
    </message>
    <message>
        <source>Select what you do NOT want.</source>
        <translation>选择您不想要的部分。</translation>
    </message>
    <message>
        <source>(or ⇧ Shift + left click)</source>
        <translation>（或 ⇧ Shift + 左键单击）</translation>
    </message>
    <message>
        <source>CTRL + Z</source>
        <translation>CTRL + Z</translation>
    </message>
    <message>
        <source>Undo last step.</source>
        <translation>撤销上一步。</translation>
    </message>
    <message>
        <source>Shrink current object.</source>
        <translation>缩小当前对象。</translation>
    </message>
    <message>
        <source>Learn more</source>
        <translation>了解更多</translation>
    </message>
</context>
<context>
    <name>SAMOverlay</name>
    <message>
        <source>Low accuracy, wait for higher accuracy</source>
        <translation>精度较低，请等待更高精度</translation>
    </message>
    <message>
        <source>Ready</source>
        <translation>就绪</translation>
    </message>
</context>
<context>
    <name>SAMService</name>
    <message>
        <source>The AI tools outline shapes with a segmentation model, which is not on this computer and cannot be downloaded: this installation has no model service configured. Copy the model files into %1 to use them.</source>
        <translation>AI 工具使用分割模型勾勒形状，但此计算机上没有该模型，也无法下载：此安装未配置模型服务。要使用这些工具，请将模型文件复制到 %1。</translation>
    </message>
    <message>
        <source>AI tools not available</source>
        <translation>AI 工具不可用</translation>
    </message>
</context>
<context>
    <name>ScanImagesBackend</name>
    <message>
        <source>none</source>
        <translation>无</translation>
    </message>
    <message>
        <source>camera only</source>
        <translation>仅相机</translation>
    </message>
    <message>
        <source>sun sensor</source>
        <translation>光照传感器</translation>
    </message>
    <message>
        <source>sun sensor with the sun&apos;s angle (pose from the camera)</source>
        <translation>带太阳角度的光照传感器（相机姿态）</translation>
    </message>
    <message>
        <source>sun sensor with the sun&apos;s angle (pose from the IMU)</source>
        <translation>带太阳角度的光照传感器（IMU 姿态）</translation>
    </message>
    <message>
        <source>sun sensor&apos;s own illumination model</source>
        <translation>光照传感器自带的照度模型</translation>
    </message>
</context>
<context>
    <name>ScanImagesSummary</name>
    <message>
        <source>Import details</source>
        <translation>导入详情</translation>
    </message>
    <message>
        <source>No images chosen.</source>
        <translation>未选择影像。</translation>
    </message>
    <message>
        <source>Images scanned.</source>
        <translation>影像已扫描。</translation>
    </message>
    <message>
        <source>Scanning images…</source>
        <translation>正在扫描影像…</translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation>采集时间</translation>
    </message>
    <message>
        <source>Processing options</source>
        <translation>处理选项</translation>
    </message>
    <message>
        <source>Start processing</source>
        <translation>开始处理</translation>
    </message>
    <message>
        <source>File type</source>
        <translation>文件类型</translation>
    </message>
    <message>
        <source>Number of images</source>
        <translation>影像数量</translation>
    </message>
    <message>
        <source>Storage size</source>
        <translation>存储大小</translation>
    </message>
    <message numerus="yes">
        <source>%1, all %n photo(s) scanned</source>
        <translation>
            <numerusform>%1，已扫描全部 %n 张照片</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>ScanImagesWarningsDialog</name>
    <message>
        <source>Locate the thermal calibration file</source>
        <translation>查找热校准文件</translation>
    </message>
    <message>
        <source>Detected issues in your dataset</source>
        <translation>在您的数据集中发现问题</translation>
    </message>
    <message>
        <source>Locate %1…</source>
        <translation>查找 %1…</translation>
    </message>
    <message>
        <source>Solved: the file was added.</source>
        <translation>已解决：已添加文件。</translation>
    </message>
    <message>
        <source>No issues were found.</source>
        <translation>未发现问题。</translation>
    </message>
</context>
<context>
    <name>SelectedDates</name>
    <message>
        <source>Orthomosaic and NDVI</source>
        <translation>正射影像图和 NDVI</translation>
    </message>
    <message>
        <source>Create layers</source>
        <translation>创建图层</translation>
    </message>
</context>
<context>
    <name>SessionValidationService</name>
    <message>
        <source>No cloud configured</source>
        <translation>未配置云</translation>
    </message>
    <message>
        <source>This installation has no cloud configured, so this feature is not available.</source>
        <translation>此安装未配置云，因此此功能不可用。</translation>
    </message>
</context>
<context>
    <name>SettingsPage</name>
    <message>
        <source>Settings</source>
        <translation>设置</translation>
    </message>
    <message>
        <source>App settings</source>
        <translation>应用设置</translation>
    </message>
    <message>
        <source>Units</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>英制</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>公制</translation>
    </message>
    <message>
        <source>Language</source>
        <translation>语言</translation>
    </message>
    <message>
        <source>Basemap</source>
        <translation>底图</translation>
    </message>
    <message>
        <source>Custom</source>
        <translation>自定义</translation>
    </message>
    <message>
        <source>Standard</source>
        <translation>标准</translation>
    </message>
    <message>
        <source>Customize PDF report</source>
        <translation>自定义 PDF 报告</translation>
    </message>
    <message>
        <source>Data handling</source>
        <translation>数据管理</translation>
    </message>
    <message>
        <source>Data storage folder</source>
        <translation>数据存储文件夹</translation>
    </message>
    <message>
        <source>Camera parameters file</source>
        <translation>相机参数文件</translation>
    </message>
    <message>
        <source>Export projects</source>
        <translation>导出项目</translation>
    </message>
    <message>
        <source>Import projects</source>
        <translation>导入项目</translation>
    </message>
    <message>
        <source>Account</source>
        <translation>账号</translation>
    </message>
    <message>
        <source>Log out</source>
        <translation>退出登录</translation>
    </message>
    <message>
        <source>More</source>
        <translation>更多</translation>
    </message>
    <message>
        <source>Legal</source>
        <translation>法律信息</translation>
    </message>
    <message>
        <source>Acknowledgements</source>
        <translation>致谢</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>选择文件</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
</context>
<context>
    <name>ShareMenu</name>
    <message>
        <source>Share</source>
        <translation>共享</translation>
    </message>
    <message>
        <source>Share to cloud</source>
        <translation>共享到云</translation>
    </message>
    <message>
        <source>Share to John Deere</source>
        <translation>共享到 John Deere</translation>
    </message>
</context>
<context>
    <name>ShareToCloud</name>
    <message>
        <source>Share to cloud</source>
        <translation>共享到云</translation>
    </message>
    <message>
        <source>No cloud is configured for this installation, so projects cannot be shared.</source>
        <translation>此安装未配置云，因此无法共享项目。</translation>
    </message>
    <message>
        <source>No internet connection.</source>
        <translation>无互联网连接。</translation>
    </message>
    <message>
        <source>Surface model (DSM)</source>
        <translation>表面模型 (DSM)</translation>
    </message>
    <message>
        <source>Index layer</source>
        <translation>指数图层</translation>
    </message>
    <message>
        <source>Annotations of</source>
        <translation>标注来源</translation>
    </message>
    <message>
        <source>Scale</source>
        <translation>比例</translation>
    </message>
    <message>
        <source>Upload size (approx.):</source>
        <translation>上传大小（约）：</translation>
    </message>
    <message>
        <source>Cloud project name</source>
        <translation>云项目名称</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Upload finished</source>
        <translation>上传完成</translation>
    </message>
    <message>
        <source>Open in the cloud</source>
        <translation>在云中打开</translation>
    </message>
</context>
<context>
    <name>ShareToCloudBackend</name>
    <message>
        <source>Uploading…</source>
        <translation>正在上传…</translation>
    </message>
</context>
<context>
    <name>ShareToJohnDeere</name>
    <message>
        <source>Upload to John Deere</source>
        <translation>上传到 John Deere</translation>
    </message>
    <message>
        <source>Upload to</source>
        <translation>上传到</translation>
    </message>
    <message>
        <source>Disconnect from John Deere</source>
        <translation>断开与 John Deere 的连接</translation>
    </message>
    <message>
        <source>You are not connected yet with the John Deere operation center.</source>
        <translation>您尚未连接到 John Deere Operations Center。</translation>
    </message>
    <message>
        <source>No John Deere connection is configured for this installation.</source>
        <translation>此安装未配置 John Deere 连接。</translation>
    </message>
    <message>
        <source>Something went wrong, please contact the support team.</source>
        <translation>出现问题，请联系支持团队。</translation>
    </message>
    <message>
        <source>Connect with John Deere</source>
        <translation>连接 John Deere</translation>
    </message>
    <message>
        <source>Organization</source>
        <translation>组织</translation>
    </message>
    <message>
        <source>Client</source>
        <translation>客户</translation>
    </message>
    <message>
        <source>Farm</source>
        <translation>农场</translation>
    </message>
    <message>
        <source>Field</source>
        <translation>地块</translation>
    </message>
    <message>
        <source>What do you want to upload?</source>
        <translation>您想上传什么？</translation>
    </message>
    <message>
        <source>Layer</source>
        <translation>图层</translation>
    </message>
    <message>
        <source>Prescription map</source>
        <translation>处方图</translation>
    </message>
    <message>
        <source>The selected organization is not connected</source>
        <translation>所选组织未连接</translation>
    </message>
    <message>
        <source>The selected partner organization does not have permission to upload files.</source>
        <translation>所选合作组织没有上传文件的权限。</translation>
    </message>
    <message>
        <source>DSM</source>
        <translation>DSM</translation>
    </message>
    <message>
        <source>Type of layer to upload</source>
        <translation>要上传的图层类型</translation>
    </message>
    <message>
        <source>We downsampled the layer to %1% for the upload because the original size is not supported by My John Deere.</source>
        <translation>由于 My John Deere 不支持原始大小，我们已将图层缩小到 %1% 以便上传。</translation>
    </message>
    <message>
        <source>Selected layer</source>
        <translation>所选图层</translation>
    </message>
    <message>
        <source>Summary name on John Deere</source>
        <translation>John Deere 上的摘要名称</translation>
    </message>
    <message>
        <source>Layer summary name is empty</source>
        <translation>图层摘要名称为空</translation>
    </message>
    <message>
        <source>Description:</source>
        <translation>描述：</translation>
    </message>
    <message>
        <source>Description too long</source>
        <translation>描述过长</translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation>采集时间</translation>
    </message>
    <message>
        <source>YYYY-MM-DD</source>
        <translation>YYYY-MM-DD</translation>
    </message>
    <message>
        <source>Upload</source>
        <translation>上传</translation>
    </message>
    <message>
        <source>Prescription map file name</source>
        <translation>处方图文件名</translation>
    </message>
    <message>
        <source>Max. 65 charaters</source>
        <translation>最多 65 个字符</translation>
    </message>
    <message>
        <source>Too short. Minimum 5 characters.</source>
        <translation>过短。至少 5 个字符。</translation>
    </message>
    <message>
        <source>Invalid characters, %1 not permitted</source>
        <translation>无效的字符，不允许使用 %1</translation>
    </message>
    <message>
        <source>Select operation for upload</source>
        <translation>选择要上传的作业</translation>
    </message>
    <message>
        <source>Some operation layers were excluded because all cells are empty.</source>
        <translation>部分作业图层的所有单元均为空，已排除。</translation>
    </message>
    <message>
        <source>Prescription rates</source>
        <translation>处方施用量</translation>
    </message>
    <message>
        <source>Note: Changes to rates only apply to this export and are not saved.</source>
        <translation>注意：施用量的更改仅适用于本次导出，不会保存。</translation>
    </message>
    <message>
        <source>Zone %1</source>
        <translation>分区 %1</translation>
    </message>
    <message>
        <source>Total amount: %1</source>
        <translation>总用量：%1</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>网格单元尺寸</translation>
    </message>
    <message>
        <source>Preview</source>
        <translation>预览</translation>
    </message>
    <message>
        <source>All rates are set to zero. Change at least one rate to upload.</source>
        <translation>所有施用量均为零。请至少更改一个施用量后再上传。</translation>
    </message>
    <message>
        <source>John Deere boundary name</source>
        <translation>John Deere 上的边界名称</translation>
    </message>
    <message>
        <source>Max. 100 charaters</source>
        <translation>最多 100 个字符</translation>
    </message>
    <message>
        <source>Boundary name is empty</source>
        <translation>边界名称为空</translation>
    </message>
    <message>
        <source>Boundary name already exists</source>
        <translation>边界名称已存在</translation>
    </message>
    <message>
        <source>Style of boundary holes</source>
        <translation>边界孔洞样式</translation>
    </message>
    <message>
        <source>Keep as hole</source>
        <translation>保留为孔洞</translation>
    </message>
    <message>
        <source>Convert to obstacle</source>
        <translation>转换为障碍物</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>障碍物</translation>
    </message>
    <message>
        <source>Obstacle style on John Deere</source>
        <translation>John Deere 上的障碍物样式</translation>
    </message>
    <message>
        <source>Impassable</source>
        <translation>不可通行</translation>
    </message>
    <message>
        <source>Passable</source>
        <translation>可通行</translation>
    </message>
</context>
<context>
    <name>Sidebar</name>
    <message>
        <source>Layer from basemap</source>
        <translation>来自底图的图层</translation>
    </message>
    <message>
        <source>Select at least one boundary to define the area for the basemap capture</source>
        <translation>请至少选择一个边界，以确定底图采集区域</translation>
    </message>
    <message>
        <source>Add buffer</source>
        <translation>添加缓冲区</translation>
    </message>
    <message>
        <source>Magic tool</source>
        <translation>Magic 工具</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>第 %1 步，共 %2 步</translation>
    </message>
    <message>
        <source>Start magic</source>
        <translation>开始 Magic</translation>
    </message>
    <message>
        <source>Clean up</source>
        <translation>清理</translation>
    </message>
    <message>
        <source>Output settings</source>
        <translation>输出设置</translation>
    </message>
    <message>
        <source>Convert</source>
        <translation>转换</translation>
    </message>
    <message>
        <source>Plant counting</source>
        <translation>植株计数</translation>
    </message>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Start counting</source>
        <translation>开始计数</translation>
    </message>
    <message>
        <source>Model key (64 hexadecimal digits)</source>
        <translation>模型密钥（64 位十六进制数字）</translation>
    </message>
    <message>
        <source>Use key</source>
        <translation>使用密钥</translation>
    </message>
</context>
<context>
    <name>SidebarCleanUp</name>
    <message>
        <source>Finalize your selection</source>
        <translation>完成您的选择</translation>
    </message>
    <message>
        <source>Reset selection</source>
        <translation>重置选择</translation>
    </message>
    <message>
        <source>Brush</source>
        <translation>画笔</translation>
    </message>
    <message>
        <source>Add</source>
        <translation>添加</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Buffer</source>
        <translation>缓冲区</translation>
    </message>
</context>
<context>
    <name>SidebarCropSelection</name>
    <message>
        <source>Select crop details for this dataset, or choose &quot;Don&apos;t know&quot;. This can help improve the performance of the tool.</source>
        <translation>请为此数据集选择作物详情，或选择“不知道”。这有助于提升工具的效果。</translation>
    </message>
    <message>
        <source>Crop type</source>
        <translation>作物类型</translation>
    </message>
    <message>
        <source>Specify crop type</source>
        <translation>指定作物类型</translation>
    </message>
    <message>
        <source>Crop</source>
        <translation>作物</translation>
    </message>
    <message>
        <source>Specify crop</source>
        <translation>指定作物</translation>
    </message>
    <message>
        <source>Growth stage</source>
        <translation>生育期</translation>
    </message>
    <message>
        <source>Specify growth stage</source>
        <translation>指定生育期</translation>
    </message>
    <message>
        <source>Notes</source>
        <translation>备注</translation>
    </message>
    <message>
        <source>E.g. &quot;weeds&quot;, &quot;replanting&quot;</source>
        <translation>例如“杂草”、“补种”</translation>
    </message>
</context>
<context>
    <name>SidebarGridSetup</name>
    <message>
        <source>Define the grid that your selection will be based on</source>
        <translation>定义选择所依据的网格</translation>
    </message>
    <message>
        <source>Cell size (m)</source>
        <translation>网格单元尺寸 (m)</translation>
    </message>
    <message>
        <source>Smaller cell sizes degrade selection performance. If possible, use a larger cell size or acquire higher-resolution data.</source>
        <translation>网格单元越小，选择效果越差。如有可能，请使用更大的网格单元或获取更高分辨率的数据。</translation>
    </message>
    <message>
        <source>Rotation (°)</source>
        <translation>旋转 (°)</translation>
    </message>
    <message>
        <source>Horizontal offset (m)</source>
        <translation>水平偏移 (m)</translation>
    </message>
    <message>
        <source>Vertical offset (m)</source>
        <translation>垂直偏移 (m)</translation>
    </message>
    <message>
        <source>Reset</source>
        <translation>重置</translation>
    </message>
</context>
<context>
    <name>SidebarLabelSelection</name>
    <message>
        <source>Mark some grid cells you want and some you don&apos;t want selected - the tool will complete the selection for you</source>
        <translation>标记一些您想要和一些不想要选择的网格单元，工具会为您完成选择</translation>
    </message>
    <message>
        <source>Wanted</source>
        <translation>想要</translation>
    </message>
    <message>
        <source>Not wanted</source>
        <translation>不想要</translation>
    </message>
    <message>
        <source>Mark at least 3 cells you want</source>
        <translation>请至少标记 3 个想要的单元</translation>
    </message>
    <message>
        <source>Mark at least 3 cells you don&apos;t want</source>
        <translation>请至少标记 3 个不想要的单元</translation>
    </message>
    <message>
        <source>Reset marked cells</source>
        <translation>重置已标记的单元</translation>
    </message>
    <message>
        <source>Mark examples</source>
        <translation>标记示例</translation>
    </message>
    <message>
        <source>Count</source>
        <translation>计数</translation>
    </message>
    <message>
        <source>Ignore</source>
        <translation>忽略</translation>
    </message>
    <message>
        <source>Mark at least 3 plants to count</source>
        <translation>请至少标记 3 株要计数的植株</translation>
    </message>
    <message>
        <source>Mark at least 3 spots to ignore</source>
        <translation>请至少标记 3 个要忽略的位置</translation>
    </message>
    <message>
        <source>Reset marked examples</source>
        <translation>重置已标记的示例</translation>
    </message>
    <message>
        <source>Switch between count and ignore</source>
        <translation>在计数和忽略之间切换</translation>
    </message>
    <message>
        <source>Click and drag to move the map</source>
        <translation>点击并拖动以移动地图</translation>
    </message>
    <message>
        <source>Undo last action</source>
        <translation>撤销上一操作</translation>
    </message>
    <message>
        <source>Redo last action</source>
        <translation>重做上一操作</translation>
    </message>
    <message>
        <source>Random labels</source>
        <translation>随机标签</translation>
    </message>
    <message>
        <source>Mark every plant to count and some spots to ignore. No counting model is available here, so the count is the plants you mark.</source>
        <translation>请标记每一株要计数的植株以及一些要忽略的位置。此处没有可用的计数模型，因此计数即为您标记的植株。</translation>
    </message>
    <message>
        <source>Click a plant to circle it at the size placed last, or drag from its centre to its edge to size the circle.</source>
        <translation>单击植株即以上次使用的大小圈出它，或从其中心拖到边缘来确定圆的大小。</translation>
    </message>
</context>
<context>
    <name>SidebarLayerSelection</name>
    <message>
        <source>Select the layer for the magic selection tool</source>
        <translation>为 Magic 选择工具选择图层</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>障碍物</translation>
    </message>
    <message>
        <source>The selected boundaries are not overlapping the layer.</source>
        <translation>所选边界与图层不重叠。</translation>
    </message>
    <message>
        <source>Select the layer for the plant counting tool</source>
        <translation>为植株计数工具选择图层</translation>
    </message>
    <message>
        <source>Select at least one boundary to define the area where plants will be counted</source>
        <translation>请至少选择一个边界，以确定计数植株的区域</translation>
    </message>
</context>
<context>
    <name>SidebarSaveResult</name>
    <message>
        <source>Area annotation</source>
        <translation>面标注</translation>
    </message>
    <message>
        <source>Operation layer</source>
        <translation>作业图层</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>障碍物</translation>
    </message>
    <message>
        <source>Annotation name</source>
        <translation>标注名称</translation>
    </message>
    <message>
        <source>Operation layer name</source>
        <translation>作业图层名称</translation>
    </message>
    <message>
        <source>Boundary name</source>
        <translation>边界名称</translation>
    </message>
    <message>
        <source>Obstacle name</source>
        <translation>障碍物名称</translation>
    </message>
    <message>
        <source>Choose how you would like to convert your selection</source>
        <translation>选择转换您的选择的方式</translation>
    </message>
    <message>
        <source>Convert to</source>
        <translation>转换为</translation>
    </message>
    <message>
        <source>One sub polygon per grid cell</source>
        <translation>每个网格单元一个子多边形</translation>
    </message>
    <message>
        <source>Learn from my data</source>
        <translation>从我的数据中学习</translation>
    </message>
    <message>
        <source>Choose how you would like to convert your plant count</source>
        <translation>选择转换植株计数的方式</translation>
    </message>
    <message>
        <source>Data sharing is not available for this build or account.</source>
        <translation>此版本或账号不支持数据共享。</translation>
    </message>
    <message>
        <source>%1 will use your marked examples to enhance your future experience with the plant counting tool.</source>
        <translation>%1 将使用您标记的示例来改进您今后使用植株计数工具的体验。</translation>
    </message>
</context>
<context>
    <name>SidebarSearchTerm</name>
    <message>
        <source>Optionally describe what you want to select; it can help the tool</source>
        <translation>可选：描述您想选择的内容，这可能对工具有帮助</translation>
    </message>
    <message>
        <source>What to select</source>
        <translation>要选择的内容</translation>
    </message>
    <message>
        <source>Enter search term</source>
        <translation>输入搜索词</translation>
    </message>
</context>
<context>
    <name>SidebarUnitSelection</name>
    <message>
        <source>Choose the unit for your prescription rates. You can still change it later.</source>
        <translation>请选择处方图施用量的单位。之后仍可更改。</translation>
    </message>
    <message>
        <source>Volume</source>
        <translation>体积</translation>
    </message>
    <message>
        <source>Weight</source>
        <translation>重量</translation>
    </message>
    <message>
        <source>Pieces</source>
        <translation>件</translation>
    </message>
</context>
<context>
    <name>StateSidebarBase</name>
    <message>
        <source>Next</source>
        <translation>下一步</translation>
    </message>
    <message>
        <source>Step %1 of %2</source>
        <translation>第 %1 步，共 %2 步</translation>
    </message>
</context>
<context>
    <name>StatisticsSummary</name>
    <message>
        <source>Calculating statistics…</source>
        <translation>正在计算统计…</translation>
    </message>
    <message>
        <source>Mean ± standard deviation</source>
        <translation>平均值 ± 标准差</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面积</translation>
    </message>
</context>
<context>
    <name>StatisticsTable</name>
    <message>
        <source>Deviation</source>
        <translation>偏差</translation>
    </message>
    <message>
        <source>Difference of the mean index of this rate to the mean index of the whole boundary area</source>
        <translation>此施用量的平均指数与整个边界区域平均指数之差</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>覆盖率</translation>
    </message>
    <message>
        <source>How much of the total area of the boundary is covered by the cells with this rate</source>
        <translation>此施用量的单元覆盖边界总面积的比例</translation>
    </message>
</context>
<context>
    <name>StatusMessageService</name>
    <message>
        <source>Area is too large for satellite download</source>
        <translation>面积过大，无法下载卫星数据</translation>
    </message>
    <message>
        <source>Make the boundary area smaller to enable usage for satellite imagery download.</source>
        <translation>请缩小边界面积，以便用于下载卫星影像。</translation>
    </message>
    <message>
        <source>Dimensions are too large for satellite download</source>
        <translation>尺寸过大，无法下载卫星数据</translation>
    </message>
    <message>
        <source>Reduce the width and/or height of the boundary to enable usage for satellite imagery download.</source>
        <translation>请缩小边界的宽度和/或高度，以便用于下载卫星影像。</translation>
    </message>
    <message>
        <source>Area is too large for basemap layer creation</source>
        <translation>面积过大，无法从底图创建图层</translation>
    </message>
    <message>
        <source>Make the boundary area smaller to enable basemap layer creation.</source>
        <translation>请缩小边界面积，以便从底图创建图层。</translation>
    </message>
    <message>
        <source>Capture area is too large for basemap layer creation</source>
        <translation>采集区域过大，无法从底图创建图层</translation>
    </message>
    <message>
        <source>The capture area exceeds the maximum allowed size. Reduce the selected boundaries or disable &apos;Add buffer&apos;.</source>
        <translation>采集区域超过允许的最大尺寸。请减少所选边界或关闭“添加缓冲区”。</translation>
    </message>
</context>
<context>
    <name>StorageFolderPage</name>
    <message>
        <source>Data storage folder</source>
        <translation>数据存储文件夹</translation>
    </message>
    <message>
        <source>Choose folder</source>
        <translation>选择文件夹</translation>
    </message>
    <message>
        <source>Select</source>
        <translation>选择</translation>
    </message>
    <message>
        <source>There may not be enough disk space in this folder.</source>
        <translation>此文件夹的磁盘空间可能不足。</translation>
    </message>
    <message>
        <source>Changing your data storage folder will not move existing projects to the new location.</source>
        <translation>更改数据存储文件夹不会将现有项目移动到新位置。</translation>
    </message>
    <message>
        <source>Select the data storage folder</source>
        <translation>选择数据存储文件夹</translation>
    </message>
</context>
<context>
    <name>TOpsAnnotationsPdfPages</name>
    <message>
        <source>Boundaries and obstacles</source>
        <translation>边界和障碍物</translation>
    </message>
    <message>
        <source>Type</source>
        <translation>类型</translation>
    </message>
    <message numerus="yes">
        <source>with %n boundary(s)</source>
        <translation>
            <numerusform>含 %n 条边界</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>tops::entities::TOpsGeotiffGenerator</name>
    <message>
        <source>The operation layer has no raster to place the prescription on.</source>
        <translation>作业图层没有可放置处方图的栅格。</translation>
    </message>
</context>
<context>
    <name>TOpsOverlays</name>
    <message>
        <source>Hide zone statistics</source>
        <translation>隐藏分区统计</translation>
    </message>
    <message>
        <source>Zone statistics</source>
        <translation>分区统计</translation>
    </message>
</context>
<context>
    <name>TOpsPalette</name>
    <message>
        <source>Fill single cells of the selected rate with surrounding rate</source>
        <translation>用周围施用量填充所选施用量的孤立单元</translation>
    </message>
    <message>
        <source>Add buffer around cells of the selected rate</source>
        <translation>在所选施用量的单元周围添加缓冲区</translation>
    </message>
    <message>
        <source>Clear all</source>
        <translation>全部清除</translation>
    </message>
    <message>
        <source>Brush size</source>
        <translation>画笔大小</translation>
    </message>
    <message>
        <source>Grid colors</source>
        <translation>网格颜色</translation>
    </message>
</context>
<context>
    <name>TOpsZonationSettings</name>
    <message>
        <source>Zonation settings</source>
        <translation>分区设置</translation>
    </message>
    <message>
        <source>The zones appear here once the zonation has been calculated.</source>
        <translation>计算分区后，分区会显示在这里。</translation>
    </message>
    <message>
        <source>Zone distribution</source>
        <translation>分区分布</translation>
    </message>
    <message>
        <source>Equal intervals</source>
        <translation>等间距</translation>
    </message>
    <message>
        <source>Quantile</source>
        <translation>分位数</translation>
    </message>
    <message>
        <source>Manual intervals</source>
        <translation>手动间隔</translation>
    </message>
    <message>
        <source>Rate brackets</source>
        <translation>施用量档位</translation>
    </message>
    <message>
        <source>Reset all</source>
        <translation>全部重置</translation>
    </message>
    <message>
        <source>Reset to default values</source>
        <translation>恢复默认值</translation>
    </message>
    <message>
        <source>Create operation layer</source>
        <translation>创建作业图层</translation>
    </message>
</context>
<context>
    <name>TrimLayers</name>
    <message>
        <source>Trim layers</source>
        <translation>裁剪图层</translation>
    </message>
    <message>
        <source>Field boundary</source>
        <translation>地块边界</translation>
    </message>
    <message>
        <source>No boundary</source>
        <translation>无边界</translation>
    </message>
    <message>
        <source>Select layers to trim</source>
        <translation>选择要裁剪的图层</translation>
    </message>
    <message>
        <source>This boundary does not intersect with any layer.</source>
        <translation>此边界与任何图层都不相交。</translation>
    </message>
    <message>
        <source>Trim</source>
        <translation>裁剪</translation>
    </message>
</context>
<context>
    <name>TutorialCards</name>
    <message>
        <source>My first vegetation index map</source>
        <translation>我的第一张植被指数图</translation>
    </message>
    <message>
        <source>Download the example imagery and learn how to create a vegetation index map.</source>
        <translation>下载示例影像，了解如何创建植被指数图。</translation>
    </message>
    <message>
        <source>Weeds on fallow detection</source>
        <translation>休耕地杂草检测</translation>
    </message>
    <message>
        <source>Detect weeds on fallow (Green on Brown) by using the Targeted Operation zonation feature.</source>
        <translation>使用精准作业的分区功能检测休耕地上的杂草（棕中之绿）。</translation>
    </message>
    <message>
        <source>Pasture weeds detection</source>
        <translation>草场杂草检测</translation>
    </message>
    <message>
        <source>Detect weeds on pasture (Green on Green) by using the Magic Tool.</source>
        <translation>使用 Magic 工具检测草场中的杂草（绿中之绿）。</translation>
    </message>
    <message>
        <source>Ask our support assistant</source>
        <translation>向我们的支持助手提问</translation>
    </message>
    <message>
        <source>Our support assistant is trained on all the technical documentation. If it cannot help you, it offers a link to create a support ticket.</source>
        <translation>我们的支持助手已基于全部技术文档进行训练。如果它无法帮助您，会提供创建支持工单的链接。</translation>
    </message>
    <message>
        <source>Community</source>
        <translation>社区</translation>
    </message>
    <message>
        <source>Our user forum is a friendly place for discussion of drones, agriculture and related interests.</source>
        <translation>我们的用户论坛是一个友好的地方，可以讨论无人机、农业及相关话题。</translation>
    </message>
    <message>
        <source>Tutorial videos</source>
        <translation>教程视频</translation>
    </message>
    <message>
        <source>Explore Tillora with our tutorials, from beginner features to advanced use cases.</source>
        <translation>通过我们的教程探索 TILLORA，从入门功能到高级用法。</translation>
    </message>
    <message>
        <source>TILLORA Essentials certification</source>
        <translation>TILLORA Essentials 认证</translation>
    </message>
    <message>
        <source>Take our online course to learn about the full TILLORA workflow, then get certified!</source>
        <translation>参加我们的在线课程，了解完整的 TILLORA 工作流程，然后获得认证！</translation>
    </message>
</context>
<context>
    <name>UnitsPage</name>
    <message>
        <source>Units</source>
        <translation>单位</translation>
    </message>
    <message>
        <source>Metric</source>
        <translation>公制</translation>
    </message>
    <message>
        <source>E.g. meter, hectare, liter</source>
        <translation>例如 米、公顷、升</translation>
    </message>
    <message>
        <source>Imperial</source>
        <translation>英制</translation>
    </message>
    <message>
        <source>E.g. foot, acre, gallon</source>
        <translation>例如 英尺、英亩、加仑</translation>
    </message>
</context>
<context>
    <name>UserConsentDialog</name>
    <message>
        <source>Learn from my data</source>
        <translation>从我的数据中学习</translation>
    </message>
    <message>
        <source>This option will send the data of the cells you marked as &quot;wanted&quot; or &quot;not wanted&quot; to a private %1 server so that we can improve this and other tools for you and other users. We will send the following information for the marked cells:</source>
        <translation>此选项会将您标记为“想要”或“不想要”的单元数据发送到 %1 的私有服务器，以便我们为您和其他用户改进此工具及其他工具。对于已标记的单元，我们将发送以下信息：</translation>
    </message>
    <message>
        <source>Image data</source>
        <translation>影像数据</translation>
    </message>
    <message>
        <source>Labeled as &quot;wanted&quot; or &quot;not wanted&quot;</source>
        <translation>标记为“想要”或“不想要”</translation>
    </message>
    <message>
        <source>Position and shape of the cell on the earth</source>
        <translation>单元在地球上的位置和形状</translation>
    </message>
    <message>
        <source>Name of the layer the grid was created on</source>
        <translation>创建网格所用图层的名称</translation>
    </message>
    <message>
        <source>Size of the layer (area)</source>
        <translation>图层大小（面积）</translation>
    </message>
    <message>
        <source>Acquisition time of the layer (original image capture time)</source>
        <translation>图层采集时间（原始拍摄时间）</translation>
    </message>
    <message>
        <source>Name of the created result</source>
        <translation>所创建结果的名称</translation>
    </message>
    <message>
        <source>Name of the project</source>
        <translation>项目名称</translation>
    </message>
    <message>
        <source>%1 user account number</source>
        <translation>%1 用户账号</translation>
    </message>
    <message>
        <source>Text entered for &quot;What to select&quot;</source>
        <translation>在“要选择的内容”中输入的文字</translation>
    </message>
</context>
<context>
    <name>WaterManagementExportMenu</name>
    <message>
        <source>Water management</source>
        <translation>水管理</translation>
    </message>
    <message>
        <source>XYZ points</source>
        <translation>XYZ 点</translation>
    </message>
    <message>
        <source>Trimble multi-plane</source>
        <translation>Trimble 多平面</translation>
    </message>
</context>
<context>
    <name>ZonationService</name>
    <message>
        <source>Preparing grid…</source>
        <translation>正在准备网格…</translation>
    </message>
    <message>
        <source>Zonation failed</source>
        <translation>分区失败</translation>
    </message>
    <message>
        <source>The index values of the grid cells could not be computed.</source>
        <translation>无法计算网格单元的指数值。</translation>
    </message>
</context>
<context>
    <name>ZonationSetup</name>
    <message>
        <source>Configure how the cells are pre-filled based on the index layer</source>
        <translation>配置如何根据指数图层预填单元</translation>
    </message>
    <message>
        <source>Number of zones</source>
        <translation>分区数</translation>
    </message>
    <message>
        <source>Index value of cell</source>
        <translation>单元的指数值</translation>
    </message>
    <message>
        <source>Mean</source>
        <translation>平均值</translation>
    </message>
    <message>
        <source>Min</source>
        <translation>最小</translation>
    </message>
    <message>
        <source>Max</source>
        <translation>最大</translation>
    </message>
    <message>
        <source>Zone detail</source>
        <translation>分区精细度</translation>
    </message>
    <message>
        <source>Fine</source>
        <translation>精细</translation>
    </message>
    <message>
        <source>Coarse</source>
        <translation>粗略</translation>
    </message>
</context>
<context>
    <name>application::exports::TrimbleMultiPlaneConverter</name>
    <message>
        <source>Start trimble converter…</source>
        <translation>正在启动 Trimble 转换器…</translation>
    </message>
</context>
<context>
    <name>basemap_layer::BasemapLayerBackend</name>
    <message>
        <source>Creating layer from basemap…</source>
        <translation>正在从底图创建图层…</translation>
    </message>
</context>
<context>
    <name>commonStrings::ButtonTexts</name>
    <message>
        <source>Cancel</source>
        <translation>取消</translation>
    </message>
    <message>
        <source>Retry</source>
        <translation>重试</translation>
    </message>
    <message>
        <source>Continue</source>
        <translation>继续</translation>
    </message>
    <message>
        <source>OK</source>
        <translation>确定</translation>
    </message>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Close</source>
        <translation>关闭</translation>
    </message>
    <message>
        <source>Export</source>
        <translation>导出</translation>
    </message>
    <message>
        <source>Delete</source>
        <translation>删除</translation>
    </message>
    <message>
        <source>Save</source>
        <translation>保存</translation>
    </message>
    <message>
        <source>Edit</source>
        <translation>编辑</translation>
    </message>
    <message>
        <source>Center on screen</source>
        <translation>在屏幕上居中</translation>
    </message>
    <message>
        <source>Edit area</source>
        <translation>编辑面</translation>
    </message>
    <message>
        <source>Delete all</source>
        <translation>全部删除</translation>
    </message>
    <message>
        <source>Discard</source>
        <translation>放弃</translation>
    </message>
    <message>
        <source>Import shape</source>
        <translation>导入形状</translation>
    </message>
    <message>
        <source>Create new</source>
        <translation>新建</translation>
    </message>
    <message>
        <source>Create layer</source>
        <translation>创建图层</translation>
    </message>
    <message>
        <source>Upload to John Deere</source>
        <translation>上传到 John Deere</translation>
    </message>
</context>
<context>
    <name>commonStrings::CompositeLabels</name>
    <message>
        <source>Color band display scheme</source>
        <translation>颜色波段显示方案</translation>
    </message>
    <message>
        <source>Displayed colors</source>
        <translation>显示颜色</translation>
    </message>
</context>
<context>
    <name>commonStrings::FileDialogTexts</name>
    <message>
        <source>The selected folder may not have sufficient disk space. Data may fail to save unexpectedly. Please ensure you have enough disk space and the necessary write permissions, or choose a different folder.</source>
        <translation>所选文件夹的磁盘空间可能不足，数据保存可能意外失败。请确保有足够的磁盘空间和必要的写入权限，或选择其他文件夹。</translation>
    </message>
    <message>
        <source>Geometry files</source>
        <translation>几何文件</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>JPEG 图像</translation>
    </message>
    <message>
        <source>Select files</source>
        <translation>选择文件</translation>
    </message>
</context>
<context>
    <name>commonStrings::HeaderTexts</name>
    <message>
        <source>Upload to KWARELcloud</source>
        <translation>上传到 KWARELcloud</translation>
    </message>
    <message>
        <source>Upload to John Deere</source>
        <translation>上传到 John Deere</translation>
    </message>
    <message>
        <source>Upload finished</source>
        <translation>上传完成</translation>
    </message>
    <message>
        <source>Water management</source>
        <translation>水管理</translation>
    </message>
    <message>
        <source>XYZ</source>
        <translation>XYZ</translation>
    </message>
    <message>
        <source>Trimble Multiplane</source>
        <translation>Trimble 多平面</translation>
    </message>
</context>
<context>
    <name>commonStrings::KeyboardKeyExplanationLabels</name>
    <message>
        <source>Mouse click &amp; drag moves map</source>
        <translation>点击并拖动可移动地图</translation>
    </message>
    <message>
        <source>Mouse click shows pixel values</source>
        <translation>点击可显示像素值</translation>
    </message>
    <message>
        <source>Switch between add and delete</source>
        <translation>在添加和删除之间切换</translation>
    </message>
    <message>
        <source>Hide grid and selection</source>
        <translation>隐藏网格和选择</translation>
    </message>
</context>
<context>
    <name>commonStrings::KeyboardShortcutLabels</name>
    <message>
        <source>Keys</source>
        <translation>按键</translation>
    </message>
    <message>
        <source>Space</source>
        <translation>空格</translation>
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
        <translation>高程</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>指数</translation>
    </message>
    <message>
        <source>Operation</source>
        <translation>作业</translation>
    </message>
    <message>
        <source>Orthomosaic</source>
        <translation>正射影像图</translation>
    </message>
    <message>
        <source>Visual</source>
        <translation>可视</translation>
    </message>
    <message>
        <source>RGB</source>
        <translation>RGB</translation>
    </message>
    <message>
        <source>Basemap layer</source>
        <translation>底图图层</translation>
    </message>
</context>
<context>
    <name>commonStrings::LinkTexts</name>
    <message>
        <source>Learn more</source>
        <translation>了解更多</translation>
    </message>
    <message>
        <source>Go to KWARELcloud project</source>
        <translation>前往 KWARELcloud 项目</translation>
    </message>
</context>
<context>
    <name>commonStrings::ListLabels</name>
    <message>
        <source>Select layers</source>
        <translation>选择图层</translation>
    </message>
    <message>
        <source>Select layer</source>
        <translation>选择图层</translation>
    </message>
    <message>
        <source>Source layer</source>
        <translation>源图层</translation>
    </message>
    <message>
        <source>No boundaries yet</source>
        <translation>尚无边界</translation>
    </message>
    <message>
        <source>No obstacles yet</source>
        <translation>尚无障碍物</translation>
    </message>
    <message>
        <source>No surface model layers yet</source>
        <translation>尚无表面模型图层</translation>
    </message>
    <message>
        <source>No eligible layers</source>
        <translation>没有符合条件的图层</translation>
    </message>
    <message>
        <source>No uploads exist yet.</source>
        <translation>尚无上传记录。</translation>
    </message>
</context>
<context>
    <name>commonStrings::MiscTexts</name>
    <message>
        <source>Project created in a newer version</source>
        <translation>在较新版本中创建的项目</translation>
    </message>
    <message>
        <source>Invalid</source>
        <translation>无效</translation>
    </message>
    <message>
        <source>Upload to</source>
        <translation>上传到</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>卫星</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>街道</translation>
    </message>
    <message>
        <source>map</source>
        <translation>地图</translation>
    </message>
    <message>
        <source>Map created in a newer version</source>
        <translation>在较新版本中创建的地图</translation>
    </message>
    <message>
        <source>Previous uploads to KWARELcloud.</source>
        <translation>以前上传到 KWARELcloud 的内容。</translation>
    </message>
    <message>
        <source>Your data has been uploaded to a new KWARELcloud project. Sharing is managed directly on KWARELcloud.</source>
        <translation>您的数据已上传到新的 KWARELcloud 项目。共享直接在 KWARELcloud 上管理。</translation>
    </message>
    <message>
        <source>If needed, select obstacles (trees, waterways, poles etc.)</source>
        <translation>如有需要，请选择障碍物（树木、水道、电线杆等）</translation>
    </message>
    <message>
        <source>Data sharing is not available when using staging servers, or when using a non-Kwarel account with a non-release build.</source>
        <translation>使用测试服务器时，或在非正式版本中使用非 Kwarel 账号时，无法共享数据。</translation>
    </message>
</context>
<context>
    <name>commonStrings::ProgressBarTexts</name>
    <message>
        <source>Exporting…</source>
        <translation>正在导出…</translation>
    </message>
    <message>
        <source>Importing…</source>
        <translation>正在导入…</translation>
    </message>
    <message>
        <source>Listing projects…</source>
        <translation>正在列出项目…</translation>
    </message>
    <message>
        <source>Creating overviews…</source>
        <translation>正在创建概览…</translation>
    </message>
    <message>
        <source>Trimming…</source>
        <translation>正在裁剪…</translation>
    </message>
    <message>
        <source>Searching…</source>
        <translation>正在搜索…</translation>
    </message>
    <message>
        <source>Loading…</source>
        <translation>正在加载…</translation>
    </message>
</context>
<context>
    <name>commonStrings::SatelliteLabels</name>
    <message>
        <source>Contains modified Copernicus Sentinel data (%1) processed by Sentinel Hub</source>
        <translation>包含经 Sentinel Hub 处理的修改后 Copernicus Sentinel 数据 (%1)</translation>
    </message>
    <message>
        <source>Satellite imagery</source>
        <translation>卫星影像</translation>
    </message>
    <message>
        <source>14 days</source>
        <translation>14 天</translation>
    </message>
    <message>
        <source>Please select, import or create a field boundary for which you want to display satellite imagery.</source>
        <translation>请选择、导入或创建一个要显示卫星影像的地块边界。</translation>
    </message>
    <message>
        <source>Cloud coverage</source>
        <translation>云量</translation>
    </message>
    <message>
        <source>Older</source>
        <translation>较早</translation>
    </message>
    <message>
        <source>Newer</source>
        <translation>较新</translation>
    </message>
    <message>
        <source>Cost</source>
        <translation>费用</translation>
    </message>
    <message>
        <source>Balance</source>
        <translation>余额</translation>
    </message>
    <message>
        <source>Refresh balance</source>
        <translation>刷新余额</translation>
    </message>
    <message>
        <source>The MultiPolygon boundary was expanded to include all of its sub-polygons</source>
        <translation>MultiPolygon 边界已扩展为包含其所有子多边形</translation>
    </message>
    <message numerus="yes">
        <source>%n credit(s)</source>
        <translation>
            <numerusform>%n 个积分</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>commonStrings::SliderLabels</name>
    <message>
        <source>Cell size</source>
        <translation>网格单元尺寸</translation>
    </message>
</context>
<context>
    <name>commonStrings::SpatialEntityTexts</name>
    <message>
        <source>Annotations</source>
        <translation>标注</translation>
    </message>
    <message>
        <source>Area</source>
        <translation>面积</translation>
    </message>
    <message>
        <source>Boundaries</source>
        <translation>边界</translation>
    </message>
    <message>
        <source>Boundary</source>
        <translation>边界</translation>
    </message>
    <message>
        <source>Layers</source>
        <translation>图层</translation>
    </message>
    <message>
        <source>Markers</source>
        <translation>标记</translation>
    </message>
    <message>
        <source>Obstacle</source>
        <translation>障碍物</translation>
    </message>
    <message>
        <source>Obstacles</source>
        <translation>障碍物</translation>
    </message>
</context>
<context>
    <name>commonStrings::ToggleSwitchLabels</name>
    <message>
        <source>Show annotations</source>
        <translation>显示标注</translation>
    </message>
    <message>
        <source>Show labels</source>
        <translation>显示标签</translation>
    </message>
    <message>
        <source>Hide overlays</source>
        <translation>隐藏叠加层</translation>
    </message>
    <message>
        <source>Show basemap layer border</source>
        <translation>显示底图图层边框</translation>
    </message>
</context>
<context>
    <name>commonStrings::ValueLabels</name>
    <message>
        <source>Area</source>
        <translation>面积</translation>
    </message>
    <message>
        <source>Acquisition time</source>
        <translation>采集时间</translation>
    </message>
    <message>
        <source>Description</source>
        <translation>描述</translation>
    </message>
    <message>
        <source>Mean index</source>
        <translation>平均指数</translation>
    </message>
    <message>
        <source>Mean height</source>
        <translation>平均高度</translation>
    </message>
    <message>
        <source>Name</source>
        <translation>名称</translation>
    </message>
    <message>
        <source>Size</source>
        <translation>大小</translation>
    </message>
    <message>
        <source>Created</source>
        <translation>创建时间</translation>
    </message>
    <message>
        <source>Modified</source>
        <translation>修改时间</translation>
    </message>
    <message>
        <source>Cell size</source>
        <translation>网格单元尺寸</translation>
    </message>
    <message>
        <source>Length</source>
        <translation>长度</translation>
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
        <translation>计数</translation>
    </message>
    <message>
        <source>Pixel value</source>
        <translation>像素值</translation>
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
        <translation>默认</translation>
    </message>
    <message>
        <source>This produces a natural-looking image that closely resembles how the human eye would see the Earth.</source>
        <translation>生成外观自然的影像，与人眼看到的地球非常接近。</translation>
    </message>
    <message>
        <source>The Red Edge Composite is designed to highlight vegetation dynamics, especially chlorophyll content and subtle canopy stress, by combining both visible and near-visible bands. By placing Red Edge, NIR, and Green into RGB channels respectively, this composite offers a balanced view of plant health, blending structural and pigment-related signals. The Red Edge band lies between the red and NIR regions, making it highly sensitive to early physiological changes in plants, especially before visible symptoms emerge.</source>
        <translation>红边合成通过组合可见光与近可见光波段，突出植被动态，尤其是叶绿素含量和冠层的轻微胁迫。将红边、近红外和绿色分别放入 RGB 通道，可兼顾结构和色素信号，平衡地呈现作物健康状况。红边波段位于红光和近红外之间，因此对作物早期生理变化非常敏感，尤其是在出现可见症状之前。</translation>
    </message>
    <message>
        <source>This composite emphasizes subtle changes in plant physiology—particularly in the early stages of crop stress. By mapping Near-Infrared (NIR), Red Edge (RE), and Red bands to RGB channels respectively, it reveals variations in chlorophyll content and internal leaf structure before visual symptoms appear. Because the Red Edge is sensitive to chlorophyll degradation and NIR captures structural changes in the canopy, this composite is powerful for pre-symptomatic stress detection.</source>
        <translation>此合成突出作物生理的细微变化，尤其是在作物胁迫的早期阶段。将近红外（NIR）、红边（RE）和红光分别映射到 RGB 通道，可在可见症状出现之前揭示叶绿素含量和叶片内部结构的差异。由于红边对叶绿素降解敏感，而近红外能捕捉冠层结构变化，此合成非常适合在症状出现前检测胁迫。</translation>
    </message>
    <message>
        <source>The traditional multispectral (MSP) composite uses Near-Infrared (NIR), Red, and Green bands to create a powerful visualization of vegetation health and biomass. Healthy vegetation reflects strongly in NIR and absorbs red light for photosynthesis. This band configuration exaggerates that contrast, making it easier to spot vital vs. stressed plant areas, even when they look similar in natural color. This composite is widely adopted in remote sensing due to its simplicity and effectiveness in vegetation and land cover assessment.</source>
        <translation>传统多光谱（MSP）合成使用近红外（NIR）、红光和绿光波段，直观地显示植被健康状况和生物量。健康植被对近红外反射强烈，并吸收红光进行光合作用。这种波段配置放大了这种反差，即使在真彩色中看起来相似，也更容易区分长势旺盛与受胁迫的区域。由于简单有效，此合成在遥感中被广泛用于植被和土地覆盖评估。</translation>
    </message>
    <message>
        <source>This composite highlights vegetation vigor and biomass by leveraging the strong reflectance of plants in the near-infrared (NIR) band and their strong absorption in the red band. It makes healthy vegetation stand out clearly and allows for quick visual assessment of plant density, health, and growth stages. Because plants reflect much more NIR than other surfaces, this setup is highly effective in identifying subtle differences in canopy density or coverage.</source>
        <translation>此合成利用植物在近红外（NIR）波段的强反射和在红光波段的强吸收，突出植被活力和生物量。健康植被清晰可见，便于目视快速评估植株密度、健康状况和生育期。由于植物反射的近红外远多于其他地表，这种设置能很好地识别冠层密度或覆盖度的细微差异。</translation>
    </message>
    <message>
        <source>This composite emphasizes subtle variations in plant health, especially before symptoms are visible in the Red/NIR spectrum. Because Red Edge is highly sensitive to chlorophyll content, it responds well to early-stage stress, nutrient deficiencies, or disease onset.</source>
        <translation>此合成突出作物健康状况的细微差异，尤其是在红光/近红外光谱中出现症状之前。由于红边对叶绿素含量非常敏感，它对早期胁迫、养分缺乏或病害初发反应良好。</translation>
    </message>
    <message>
        <source>This composite maps Red, Green, and Red Edge bands to RGB channels respectively (Red: Red, Green: Green, Blue: Red Edge). It creates a high-contrast visualization, making it effective for delineating vegetation and other land cover types, especially when standard NIR bands are saturated or for detailed visual inspection.</source>
        <translation>此合成将红光、绿光和红边波段分别映射到 RGB 通道（红：红光，绿：绿光，蓝：红边）。它能产生高对比度的显示效果，特别是在标准近红外波段饱和或需要细致目视检查时，可有效区分植被与其他地表覆盖。</translation>
    </message>
    <message>
        <source>This composite combines strong vegetation reflectance (NIR), early stress sensitivity (RE), and visible spectrum (Green). Effective in discriminating crop types from each other or from weeds, especially in row crops.</source>
        <translation>此合成结合了植被的强反射（NIR）、对胁迫的早期敏感性（RE）和可见光谱（绿光）。可有效区分不同作物或作物与杂草，尤其适用于条播作物。</translation>
    </message>
    <message>
        <source>A reverse-style composite, swapping traditional roles to invert the look of vegetation. It&apos;s unconventional, but provides contrast boosts, making subtle vegetation patterns more apparent.</source>
        <translation>一种反向合成，互换了传统角色，使植被的外观反转。虽然不常见，但可提高对比度，使细微的植被格局更加明显。</translation>
    </message>
    <message>
        <source>This composite is great for highlighting biomass variability and subtle stress. Works well in areas where you need to detect early signs of plant aging or stress before NDVI shows anything.</source>
        <translation>此合成非常适合突出生物量的变异和轻微胁迫。在需要于 NDVI 显示任何变化之前发现作物衰老或胁迫早期迹象的地方效果很好。</translation>
    </message>
    <message>
        <source>This composite combines two shortwave-infrared bands with visible blue light to provide detailed information on moisture content, thermal anomalies, and surface composition. Since SWIR-2 (B12) is more sensitive to thermal and moisture variations, and SWIR-1 (B11) detects plant and soil water content, the combination emphasizes dry or burned areas and helps distinguish natural vs. built-up surfaces. The blue band adds surface texture and contrast.</source>
        <translation>此合成将两个短波红外波段与可见蓝光相结合，提供关于含水量、热异常和地表组成的详细信息。由于 SWIR-2（B12）对热和水分变化更敏感，而 SWIR-1（B11）可探测植物和土壤的含水量，这一组合能突出干燥或过火区域，并帮助区分自然地表与建成区。蓝光波段增加了地表纹理和对比度。</translation>
    </message>
    <message>
        <source>This composite—commonly referred to as the Agriculture RGB Composite—leverages the moisture sensitivity of SWIR-1, the chlorophyll reflectance of NIR, and the surface visibility of the blue band to offer a powerful tool for monitoring agricultural conditions.</source>
        <translation>此合成通常称为农业 RGB 合成，利用 SWIR-1 对水分的敏感性、近红外的叶绿素反射以及蓝光波段的地表可见性，是监测农业状况的有力工具。</translation>
    </message>
    <message>
        <source>This composite combines SWIR-2 (Band 12), SWIR-1 (Band 11), and Blue (Band 2), mapped to RGB respectively. It&apos;s highly effective for analyzing thermal features, moisture, burned areas, and geological formations. SWIR bands are sensitive to water content, mineral composition, and thermal radiation, making this composite especially useful for disaster monitoring, land surface characterization, and geological mapping.</source>
        <translation>此合成将 SWIR-2（波段 12）、SWIR-1（波段 11）和蓝光（波段 2）分别映射到 RGB。它在分析热特征、水分、过火区和地质构造方面非常有效。SWIR 波段对含水量、矿物组成和热辐射敏感，因此此合成特别适用于灾害监测、地表特征描述和地质制图。</translation>
    </message>
    <message>
        <source>It emphasizes subtle differences in vegetation health and vigor, especially before visible symptoms emerge in the traditional Red-NIR spectrum. The addition of the Red Edge band (B06), which is highly sensitive to chlorophyll content, allows for earlier detection of plant stress.</source>
        <translation>它突出植被健康和活力的细微差异，尤其是在传统红光-近红外光谱中出现可见症状之前。加入对叶绿素含量高度敏感的红边波段（B06），可更早地发现作物胁迫。</translation>
    </message>
    <message>
        <source>It highlights subtle variations in plant health and canopy structure by leveraging the sensitivity of Red Edge (B05) to chlorophyll and NIR (B08) to cell structure. This makes it ideal for detecting stress early, even before changes are visible in standard vegetation indices like NDVI.</source>
        <translation>它利用红边（B05）对叶绿素和近红外（B08）对细胞结构的敏感性，突出作物健康和冠层结构的细微变化。因此非常适合及早发现胁迫，甚至早于 NDVI 等标准植被指数显示出变化。</translation>
    </message>
    <message>
        <source>This composite highlights vegetation health (from NIR) while also including moisture sensitivity from SWIR. The red band helps distinguish bare soil, and the blend provides a balanced view of both biomass and plant water stress.</source>
        <translation>此合成在显示植被健康（来自近红外）的同时，也包含了 SWIR 对水分的敏感性。红光波段有助于区分裸土，整体上可平衡地呈现生物量和作物水分胁迫。</translation>
    </message>
    <message>
        <source>A powerful composite for assessing vegetation moisture, burn scars, and soil dryness. Both SWIR bands (B11 &amp; B12) enhance sensitivity to water content, while NIR captures canopy structure.</source>
        <translation>用于评估植被水分、火烧迹地和土壤干旱的有效合成。两个 SWIR 波段（B11 和 B12）提高了对含水量的敏感性，而近红外捕捉冠层结构。</translation>
    </message>
    <message>
        <source>This composite blends moisture, biomass, and photosynthetic activity in a single view. It&apos;s useful for monitoring crop water stress and plant health variations across large areas.</source>
        <translation>此合成在一个视图中融合了水分、生物量和光合活性，适用于大范围监测作物水分胁迫和健康差异。</translation>
    </message>
    <message>
        <source>A qualitative visualization for RGB imagery: maps Red to R, Green to G, and sets Blue = (Red + Green) / 2 to dampen blue and highlight relative yellowness. Useful for scanning chlorosis/senescence gradients; not a biophysical index.</source>
        <translation>用于 RGB 影像的定性显示：将红光映射到 R、绿光映射到 G，并设定蓝 = (红 + 绿) / 2，以减弱蓝色并突出相对的发黄程度。可用于查看失绿/衰老的渐变；不是生物物理指数。</translation>
    </message>
    <message>
        <source>A simple rearrangement of RGB where Blue and Green are swapped. This creates enhanced contrast between vegetation and soil, making crop rows and field patterns more distinct. Used for visual enhancement and stylistic mapping.</source>
        <translation>将蓝色和绿色互换的简单 RGB 重排。它增强了植被与土壤之间的对比度，使作物行和地块纹理更清晰。用于视觉增强和风格化制图。</translation>
    </message>
    <message>
        <source>An inversion of the traditional RGB (Red: Green, Green: Red, Blue: Blue) that flips color meaning, creating strong contrast between vegetation and soil. This enhances the visibility of crop rows and canopy features for agricultural analysis.</source>
        <translation>传统 RGB 的反转（红：绿，绿：红，蓝：蓝），互换颜色含义，在植被与土壤之间形成强烈对比，提高农业分析中作物行和冠层特征的可见度。</translation>
    </message>
    <message>
        <source>Uses the Excess Green Index (ExG) to highlight green vegetation, separating it from soil and man-made surfaces. Good for plant segmentation and weed detection.</source>
        <translation>使用超绿指数（ExG）突出绿色植被，将其与土壤和人工地表分开。适合植株分割和杂草检测。</translation>
    </message>
    <message>
        <source>Simulates traditional color infrared film. It&apos;s the most common false color composite in remote sensing, especially for vegetation.</source>
        <translation>模拟传统彩色红外胶片。是遥感中最常用的假彩色合成，尤其适用于植被。</translation>
    </message>
    <message>
        <source>Monitoring plant stress and nutrient variability. Tracking crop growth stages and vegetation density. Zoning fields by vigor or performance. Supporting variable rate application decisions (fertilizer, irrigation).</source>
        <translation>监测作物胁迫和养分差异。跟踪生育期和植被密度。按长势或产量对地块分区。支持变量作业（施肥、灌溉）决策。</translation>
    </message>
    <message>
        <source>Early detection of nutrient deficiencies (e.g., nitrogen). Monitoring chlorophyll breakdown and photosynthetic activity. Distinguishing zones of plant vigor. Detecting disease onset or water stress before visible damage.</source>
        <translation>及早发现养分缺乏（如氮）。监测叶绿素降解和光合活性。区分长势分区。在出现可见损害前发现病害初发或水分胁迫。</translation>
    </message>
    <message>
        <source>General vegetation analysis. Crop health monitoring. Estimating biomass and canopy density. Land cover classification. Deforestation / reforestation tracking.</source>
        <translation>植被综合分析。作物健康监测。估算生物量和冠层密度。土地覆盖分类。跟踪森林砍伐/再造林。</translation>
    </message>
    <message>
        <source>Vegetation monitoring and biomass estimation. Crop mapping and yield prediction. Differentiating healthy vs. sparse/stressed vegetation. Assessing reforestation or deforestation. Wetland and waterbody detection (water appears dark/black).</source>
        <translation>植被监测和生物量估算。作物制图和产量预测。区分健康植被与稀疏/受胁迫植被。评估再造林或森林砍伐。检测湿地和水体（水体显示为暗色/黑色）。</translation>
    </message>
    <message>
        <source>Early detection of plant stress. Monitoring nitrogen levels or chlorophyll breakdown. Distinguishing crop vigor zones.</source>
        <translation>及早发现作物胁迫。监测氮水平或叶绿素降解。区分作物长势分区。</translation>
    </message>
    <message>
        <source>Excellent for high-contrast delineation of vegetation, bare ground. Useful for identifying crop rows, field boundaries, and water bodies. Provides a distinct visual for vegetation health assessment, particularly in areas where standard NIR saturation is an issue.</source>
        <translation>非常适合以高对比度区分植被和裸土。有助于识别作物行、地块边界和水体。为评估植被健康提供独特的显示方式，尤其适用于标准近红外饱和成为问题的区域。</translation>
    </message>
    <message>
        <source>Crop vs. weed discrimination (especially for precision spraying). Differentiating field edges, weeds, or bare soil in green crops. Good for vegetation classification or segmentation.</source>
        <translation>区分作物与杂草（尤其用于精准喷洒）。在绿色作物中区分地块边缘、杂草或裸土。适合植被分类或分割。</translation>
    </message>
    <message>
        <source>Highlight canopy structure or variability in high-biomass crops (like maize or forest plantations). Useful when standard composites are visually too uniform.</source>
        <translation>突出高生物量作物（如玉米或人工林）的冠层结构或变异。当标准合成看起来过于均匀时很有用。</translation>
    </message>
    <message>
        <source>Monitoring biomass accumulation. Canopy cover mapping or crop maturity analysis. Effective for time-series comparisons between growth stages.</source>
        <translation>监测生物量积累。冠层覆盖制图或成熟度分析。适用于不同生育期之间的时间序列对比。</translation>
    </message>
    <message>
        <source>Burn scar and fire severity detection. Soil moisture and drought monitoring. Geological mapping. Ice vs. water cloud discrimination. Urban heat island and land cover classification.</source>
        <translation>检测火烧迹地和火灾严重程度。监测土壤水分和干旱。地质制图。区分冰云和水云。城市热岛和土地覆盖分类。</translation>
    </message>
    <message>
        <source>Monitoring crop health and stress. Estimating plant and soil moisture levels. Detecting burn scars, drought impact, or irrigation issues. Separating vegetation, bare soil, and urban surfaces.</source>
        <translation>监测作物健康和胁迫。估算植物和土壤水分。检测火烧迹地、干旱影响或灌溉问题。区分植被、裸土和城市地表。</translation>
    </message>
    <message>
        <source>Burned area detection: Recently burned vegetation and charred land reflect strongly in B12 and B11, appearing bright. Moisture analysis: Water-rich soils and plants absorb SWIR and appear darker. Snow/ice discrimination: Unlike visible bands, SWIR distinguishes between ice, snow, and clouds. Geological mapping: Different rock and soil types show distinct spectral responses in SWIR, useful for mineral exploration.</source>
        <translation>过火区检测：新近烧毁的植被和焦土在 B12 和 B11 中反射强烈，显得明亮。水分分析：富含水分的土壤和植物吸收 SWIR，显得较暗。雪/冰区分：与可见光波段不同，SWIR 可区分冰、雪和云。地质制图：不同岩石和土壤在 SWIR 中有各自的光谱响应，有助于矿产勘查。</translation>
    </message>
    <message>
        <source>Early detection of nutrient deficiencies or disease onset. Monitoring crop vigor and chlorophyll breakdown. Identifying variability within fields for precision agriculture. Supporting vegetation classification in complex landscapes.</source>
        <translation>及早发现养分缺乏或病害初发。监测作物长势和叶绿素降解。识别地块内部差异以用于精准农业。支持复杂景观中的植被分类。</translation>
    </message>
    <message>
        <source>Early crop stress detection (before it becomes visible in RGB). Chlorophyll sensitivity: helps monitor nitrogen content and plant aging. Precision agriculture: identifying zones of reduced vigor or health. Canopy density and structure analysis.</source>
        <translation>及早发现作物胁迫（在 RGB 中可见之前）。叶绿素敏感性：有助于监测氮含量和作物衰老。精准农业：识别长势或健康状况较差的分区。冠层密度和结构分析。</translation>
    </message>
    <message>
        <source>Crop condition and moisture status. Early drought stress detection. Fire scar detection and land degradation.</source>
        <translation>作物状况和水分状况。及早发现干旱胁迫。检测火烧迹地和土壤退化。</translation>
    </message>
    <message>
        <source>Burn severity mapping. Soil moisture and drought analysis. Fire damage and post-burn vegetation recovery.</source>
        <translation>火灾严重程度制图。土壤水分和干旱分析。火灾损害和火后植被恢复。</translation>
    </message>
    <message>
        <source>Identifying early vegetation stress or damage. Crop zoning and management. Vegetation type separation.</source>
        <translation>识别植被早期胁迫或损害。作物分区与管理。区分植被类型。</translation>
    </message>
    <message>
        <source>Quick screening for chlorosis/senescence. Residue vs. canopy separation. Gradient-style stress visualization. Educational/stylistic views.</source>
        <translation>快速筛查失绿/衰老。区分残茬与冠层。胁迫渐变显示。教学/风格化视图。</translation>
    </message>
    <message>
        <source>Enhanced crop row visibility. Field pattern analysis. Soil vs. vegetation contrast. Agricultural field monitoring.</source>
        <translation>提高作物行的可见度。地块纹理分析。土壤与植被对比。农田监测。</translation>
    </message>
    <message>
        <source>Clear delineation of crop rows. Enhanced visualization of canopy structure and density. Agricultural field mapping and monitoring.</source>
        <translation>清晰划分作物行。更好地显示冠层结构和密度。农田制图和监测。</translation>
    </message>
    <message>
        <source>Weed detection in crops. Vegetation segmentation. Canopy boundary detection.</source>
        <translation>作物中的杂草检测。植被分割。冠层边缘检测。</translation>
    </message>
    <message>
        <source>Vegetation vigor and biomass monitoring. Forestry and deforestation detection. Crop health overview.</source>
        <translation>监测植被活力和生物量。林业和森林砍伐检测。作物健康概览。</translation>
    </message>
    <message>
        <source>Healthy vegetation - intensely bright lime green. Soil/ground - purple tones (light lavender to dark purple). Water features - dark purple to deep blue. High contrast between vegetation and other land cover types.</source>
        <translation>健康植被：非常明亮的青柠绿。土壤：紫色调（从浅薰衣草色到深紫色）。水体：从深紫到深蓝。植被与其他地表覆盖对比强烈。</translation>
    </message>
    <message>
        <source>Healthy vegetation - intensely bright yellow with granular texture. Stressed areas - subtle variations in yellow intensity or greenish-yellow. Non-vegetated areas - deep saturated blue. High contrast between vegetation and bare areas.</source>
        <translation>健康植被：带颗粒纹理的非常明亮的黄色。受胁迫区域：黄色深浅的细微变化或黄绿色。无植被区域：饱和的深蓝色。植被与裸露区域对比强烈。</translation>
    </message>
    <message>
        <source>Healthy vegetation appears in bright red or crimson tones. Dry, sparse, or stressed vegetation appears in duller red or yellowish. Urban or built-up areas show as blue-gray or greenish. Water bodies appear very dark or black.</source>
        <translation>健康植被呈鲜红或深红色。干燥、稀疏或受胁迫的植被呈较暗的红色或偏黄。城市或建成区呈蓝灰色或偏绿。水体非常暗或呈黑色。</translation>
    </message>
    <message>
        <source>Healthy vegetation - vibrant magenta/pink with granular texture. Background/soil - cyan, magenta. High contrast between vegetation and soil.</source>
        <translation>健康植被：带颗粒纹理的鲜艳品红/粉红。背景/土壤：青色、品红。植被与土壤对比强烈。</translation>
    </message>
    <message>
        <source>Healthy vegetation appears bright or distinct in red tones. Stressed areas may appear duller or washed out, especially in green-blue hues.</source>
        <translation>健康植被在红色调中显得明亮或清晰。受胁迫区域可能显得较暗或褪色，尤其在青绿色调中。</translation>
    </message>
    <message>
        <source>Vegetation - intensely bright white to light blue, almost glowing. Soil/ground - distinct yellowish-orange lines. High contrast between vegetation and other land cover types.</source>
        <translation>植被：非常明亮的白色至浅蓝色，几乎像在发光。土壤：清晰的黄橙色线条。植被与其他地表覆盖对比强烈。</translation>
    </message>
    <message>
        <source>Healthy vegetation (trees/shrubs) - vivid yellow/gold. Field crops - vibrant orange to reddish-brown with distinct rows. Non-vegetated areas/soil - dark blue to greenish-blue.</source>
        <translation>健康植被（树木/灌木）：鲜艳的黄色/金色。大田作物：鲜艳的橙色至红褐色，作物行清晰。无植被区域/土壤：深蓝至青蓝色。</translation>
    </message>
    <message>
        <source>Vegetation (trees/dense areas) - vibrant orange/red tones. Field crops - muted reddish-brown with distinct light blue lines. Non-vegetated areas (roads, buildings) - bright cyan/light blue. Shadows - dark, almost black.</source>
        <translation>植被（树木/密集区域）：鲜艳的橙/红色调。大田作物：柔和的红褐色，带清晰的浅蓝色线条。无植被区域（道路、建筑）：明亮的青色/浅蓝色。阴影：暗，几乎为黑色。</translation>
    </message>
    <message>
        <source>Healthy vegetation - bright yellow-orange tones. Stressed vegetation - greenish or desaturated tones. Soil/paths - purple tones. Water features - dark blue to black. High contrast between healthy and stressed vegetation areas.</source>
        <translation>健康植被：明亮的黄橙色调。受胁迫植被：偏绿或低饱和色调。土壤/小路：紫色调。水体：深蓝至黑色。健康与受胁迫植被对比强烈。</translation>
    </message>
    <message>
        <source>Burned/dry areas - bright yellow or white. Vegetated or moist areas - dark green to purple. Urban or rocky surfaces - light blue to magenta. Water bodies - very dark or black.</source>
        <translation>过火/干燥区域：明亮的黄色或白色。有植被或湿润区域：深绿至紫色。城市或岩石地表：浅蓝至品红。水体：非常暗或黑色。</translation>
    </message>
    <message>
        <source>Healthy, dense vegetation - Greenish tones. Stressed or dry vegetation - Yellow to brown. Bare soil or urban areas - Bluish to purple. Water bodies - Appear dark due to NIR and SWIR absorption.</source>
        <translation>健康茂密植被：绿色调。受胁迫或干燥植被：黄色至棕色。裸土或城市区域：偏蓝至紫色。水体：因吸收近红外和短波红外而显暗。</translation>
    </message>
    <message>
        <source>Burn scars and dry soils - appear bright yellow, orange, or pinkish. Vegetation - appears dark (low SWIR reflectance due to moisture). Snow and ice - appear light blue or cyan. Water bodies - appear black or very dark. Urban areas and exposed rock - vary from gray to magenta, depending on composition.</source>
        <translation>火烧迹地和干燥土壤：呈明亮的黄色、橙色或粉色。植被：呈暗色（因含水而 SWIR 反射低）。雪和冰：呈浅蓝或青色。水体：呈黑色或非常暗。城市区域和裸露岩石：视组成从灰色到品红。</translation>
    </message>
    <message>
        <source>Healthy vegetation - appears bright red or pink. Stressed or sparse vegetation - appears dull red or purplish. Bare soil - often shows up as gray or brown. Water bodies - appear dark (low NIR reflectance).</source>
        <translation>健康植被：呈鲜红或粉红。受胁迫或稀疏植被：呈暗红或偏紫。裸土：通常为灰色或棕色。水体：呈暗色（近红外反射低）。</translation>
    </message>
    <message>
        <source>Healthy vegetation - bright red to pink tones. Stressed or senescent plants - dull red or brownish. Bare soil - appears blue-gray or faintly green. Water bodies - appear dark or black due to strong NIR absorption.</source>
        <translation>健康植被：鲜红至粉红色调。受胁迫或衰老的植株：暗红或偏褐。裸土：蓝灰色或淡绿色。水体：因近红外强吸收而呈暗色或黑色。</translation>
    </message>
    <message>
        <source>Healthy vegetation - bright red. Dry or bare areas - blue to purple. Moist or dense areas - yellow/green.</source>
        <translation>健康植被：鲜红色。干燥或裸露区域：蓝色至紫色。湿润或茂密区域：黄色/绿色。</translation>
    </message>
    <message>
        <source>Moist vegetation - reddish. Burned/dry areas - bright blue or cyan. Dense forest - deep red or dark tones.</source>
        <translation>湿润植被：偏红。过火/干燥区域：亮蓝或青色。茂密森林：深红或暗色调。</translation>
    </message>
    <message>
        <source>Healthy vegetation - green to yellow-green. Water-stressed areas - orange or brown. Dry soil or built-up - pink, magenta, or blue.</source>
        <translation>健康植被：绿色至黄绿色。水分胁迫区域：橙色或棕色。干燥土壤或建成区：粉红、品红或蓝色。</translation>
    </message>
    <message>
        <source>Chlorotic/senescent or dry vegetation/residue - bright yellow/gold. Vigorous vegetation - green. Bare soil - tan/gray. Shadows/water - dark.</source>
        <translation>失绿/衰老或干燥的植被/残茬：明亮的黄色/金色。旺盛植被：绿色。裸土：黄褐色/灰色。阴影/水体：暗色。</translation>
    </message>
    <message>
        <source>Vegetation - vibrant purple/magenta tones. Soil - brownish-gray. Crop rows - clearly defined. Enhanced contrast between plant and soil areas.</source>
        <translation>植被：鲜艳的紫色/品红色调。土壤：棕灰色。作物行：界限清晰。植株与土壤对比增强。</translation>
    </message>
    <message>
        <source>Vegetation - vibrant orange/red tones. Soil/ground - dark green to grayish-green. Crop rows - highly distinct due to strong color contrast.</source>
        <translation>植被：鲜艳的橙/红色调。土壤：深绿至灰绿色。作物行：因强烈色彩对比而非常清晰。</translation>
    </message>
    <message>
        <source>Vegetation - vibrant reddish-orange tones. Soil and residue - bluish-gray/cyan. Crop rows - highly distinct with strong contrast.</source>
        <translation>植被：鲜艳的红橙色调。土壤和残茬：蓝灰色/青色。作物行：对比强烈，非常清晰。</translation>
    </message>
    <message>
        <source>Vegetation - bright white to light blue. Background/soil - deep saturated blue. High contrast between vegetation and ground areas.</source>
        <translation>植被：明亮的白色至浅蓝色。背景/土壤：饱和的深蓝色。植被与地面对比强烈。</translation>
    </message>
</context>
<context>
    <name>didar_adar::utils</name>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel does not exist (%1).</source>
        <translation>Magic 工具无法启动：通过 --onnxmodel 指定的模型文件不存在 (%1)。</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel is not an enciphered model (.eonnx): %1.</source>
        <translation>Magic 工具无法启动：通过 --onnxmodel 指定的模型文件不是加密模型 (.eonnx)：%1。</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the model file given with --onnxmodel cannot be read (%1).</source>
        <translation>Magic 工具无法启动：无法读取通过 --onnxmodel 指定的模型文件 (%1)。</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: its network is enciphered and no model key is configured.</source>
        <translation>Magic 工具无法启动：其网络已加密，但未配置模型密钥。</translation>
    </message>
    <message>
        <source>The Magic tool cannot start: the configured model key is not 64 hexadecimal digits.</source>
        <translation>Magic 工具无法启动：配置的模型密钥不是 64 位十六进制数字。</translation>
    </message>
    <message>
        <source>A model key is 64 hexadecimal digits (0-9, a-f).</source>
        <translation>模型密钥为 64 位十六进制数字（0-9、a-f）。</translation>
    </message>
    <message>
        <source>Give the 64 hexadecimal digits of the model key below; the key is then kept, enciphered, in the settings.</source>
        <translation>请在下方输入模型密钥的 64 位十六进制数字；之后密钥将加密保存在设置中。</translation>
    </message>
</context>
<context>
    <name>duzuzUvoCropNameStrings</name>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
</context>
<context>
    <name>duzuzUvoCropTypeStrings</name>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
</context>
<context>
    <name>duzuzUvoGrowthStageStrings</name>
    <message>
        <source>Other</source>
        <translation>其他</translation>
    </message>
</context>
<context>
    <name>duzuzUvoStrings</name>
    <message>
        <source>Select...</source>
        <translation>请选择…</translation>
    </message>
    <message>
        <source>Don&apos;t know</source>
        <translation>不知道</translation>
    </message>
    <message>
        <source>Nut &amp; fruit orchards</source>
        <translation>坚果和果园</translation>
    </message>
    <message>
        <source>Almonds</source>
        <translation>扁桃</translation>
    </message>
    <message>
        <source>Apples</source>
        <translation>苹果</translation>
    </message>
    <message>
        <source>Avocados</source>
        <translation>牛油果</translation>
    </message>
    <message>
        <source>Citrus</source>
        <translation>柑橘</translation>
    </message>
    <message>
        <source>Hazelnuts</source>
        <translation>榛子</translation>
    </message>
    <message>
        <source>Olives</source>
        <translation>油橄榄</translation>
    </message>
    <message>
        <source>Stone fruit</source>
        <translation>核果类</translation>
    </message>
    <message>
        <source>Walnuts</source>
        <translation>核桃</translation>
    </message>
    <message>
        <source>Dormant / sanitation (mummies)</source>
        <translation>休眠期 / 清园（僵果）</translation>
    </message>
    <message>
        <source>Popcorn (bud swell)</source>
        <translation>芽膨大（爆米花期）</translation>
    </message>
    <message>
        <source>Bloom (full flower)</source>
        <translation>开花（盛花期）</translation>
    </message>
    <message>
        <source>Petal fall / jacket</source>
        <translation>落花 / 果皮</translation>
    </message>
    <message>
        <source>Fruit development (sizing)</source>
        <translation>果实发育（膨大）</translation>
    </message>
    <message>
        <source>Hull split (maturation)</source>
        <translation>外果皮开裂（成熟）</translation>
    </message>
    <message>
        <source>Harvest (shaking/ground)</source>
        <translation>采收（振落/地面）</translation>
    </message>
    <message>
        <source>Post-harvest (senescence)</source>
        <translation>采后（衰老）</translation>
    </message>
    <message>
        <source>Dormant (pruning)</source>
        <translation>休眠期（修剪）</translation>
    </message>
    <message>
        <source>Bud break (green tip)</source>
        <translation>萌芽（绿尖期）</translation>
    </message>
    <message>
        <source>Pink (tight cluster)</source>
        <translation>粉红期（花序紧密）</translation>
    </message>
    <message>
        <source>Bloom (king bloom)</source>
        <translation>开花（中心花）</translation>
    </message>
    <message>
        <source>Fruit development (green)</source>
        <translation>果实发育（绿果）</translation>
    </message>
    <message>
        <source>Color change (ripening)</source>
        <translation>转色（成熟）</translation>
    </message>
    <message>
        <source>Harvest ready</source>
        <translation>可采收</translation>
    </message>
    <message>
        <source>Vegetative flush</source>
        <translation>新梢生长</translation>
    </message>
    <message>
        <source>Bloom (panicle)</source>
        <translation>开花（圆锥花序）</translation>
    </message>
    <message>
        <source>Fruit set (pinhead)</source>
        <translation>坐果（针头期）</translation>
    </message>
    <message>
        <source>Fruit sizing</source>
        <translation>果实膨大</translation>
    </message>
    <message>
        <source>Harvest ready (dry matter)</source>
        <translation>可采收（干物质）</translation>
    </message>
    <message>
        <source>Vegetative flush (new growth)</source>
        <translation>新梢生长（新生长）</translation>
    </message>
    <message>
        <source>Bloom (white)</source>
        <translation>开花（白花）</translation>
    </message>
    <message>
        <source>Fruitlet fall (june drop)</source>
        <translation>生理落果（六月落果）</translation>
    </message>
    <message>
        <source>Color break (veraison)</source>
        <translation>转色期（着色）</translation>
    </message>
    <message>
        <source>Dormant (catkin presence)</source>
        <translation>休眠期（有葇荑花序）</translation>
    </message>
    <message>
        <source>Catkin elongation (male bloom)</source>
        <translation>葇荑花序伸长（雄花开放）</translation>
    </message>
    <message>
        <source>Leaf out (vegetative)</source>
        <translation>展叶（营养生长）</translation>
    </message>
    <message>
        <source>Nut development (cluster)</source>
        <translation>坚果发育（果簇）</translation>
    </message>
    <message>
        <source>Maturation (brown husk)</source>
        <translation>成熟（总苞变褐）</translation>
    </message>
    <message>
        <source>Harvest (ground drop)</source>
        <translation>采收（落地）</translation>
    </message>
    <message>
        <source>Vegetative growth</source>
        <translation>营养生长</translation>
    </message>
    <message>
        <source>Flowering (inflorescence)</source>
        <translation>开花（花序）</translation>
    </message>
    <message>
        <source>Veraison (color change)</source>
        <translation>转色期（着色）</translation>
    </message>
    <message>
        <source>Dormant</source>
        <translation>休眠期</translation>
    </message>
    <message>
        <source>Bloom (pink/white)</source>
        <translation>开花（粉/白）</translation>
    </message>
    <message>
        <source>Shuck split</source>
        <translation>萼片脱落</translation>
    </message>
    <message>
        <source>Pit hardening</source>
        <translation>硬核期</translation>
    </message>
    <message>
        <source>Final swell (color break)</source>
        <translation>最终膨大（着色）</translation>
    </message>
    <message>
        <source>Dormant (leaf off)</source>
        <translation>休眠期（落叶）</translation>
    </message>
    <message>
        <source>Catkin expansion (male bloom)</source>
        <translation>葇荑花序展开（雄花开放）</translation>
    </message>
    <message>
        <source>Leaf out / bloom (female)</source>
        <translation>展叶 / 开花（雌花）</translation>
    </message>
    <message>
        <source>Harvest (shaking)</source>
        <translation>采收（振落）</translation>
    </message>
    <message>
        <source>Dormancy / resting phase</source>
        <translation>休眠 / 静止期</translation>
    </message>
    <message>
        <source>Bud break / vegetative flush</source>
        <translation>萌芽 / 新梢生长</translation>
    </message>
    <message>
        <source>Flowering (bloom)</source>
        <translation>开花</translation>
    </message>
    <message>
        <source>Fruit set (early development)</source>
        <translation>坐果（早期发育）</translation>
    </message>
    <message>
        <source>Fruit Sizing (filling)</source>
        <translation>果实膨大（充实）</translation>
    </message>
    <message>
        <source>Maturation (ripening)</source>
        <translation>成熟</translation>
    </message>
    <message>
        <source>Post-harvest</source>
        <translation>采后</translation>
    </message>
    <message>
        <source>Row crop</source>
        <translation>行播作物</translation>
    </message>
    <message>
        <source>Cabbage</source>
        <translation>甘蓝</translation>
    </message>
    <message>
        <source>Corn</source>
        <translation>玉米</translation>
    </message>
    <message>
        <source>Cotton</source>
        <translation>棉花</translation>
    </message>
    <message>
        <source>Potatoes</source>
        <translation>马铃薯</translation>
    </message>
    <message>
        <source>Pumpkins</source>
        <translation>南瓜</translation>
    </message>
    <message>
        <source>Soy</source>
        <translation>大豆</translation>
    </message>
    <message>
        <source>Sugar beet</source>
        <translation>甜菜</translation>
    </message>
    <message>
        <source>Sugarcane</source>
        <translation>甘蔗</translation>
    </message>
    <message>
        <source>Sunflower</source>
        <translation>向日葵</translation>
    </message>
    <message>
        <source>Tobacco</source>
        <translation>烟草</translation>
    </message>
    <message>
        <source>Tomatoes</source>
        <translation>番茄</translation>
    </message>
    <message>
        <source>Establishment (transplanting)</source>
        <translation>定植（移栽）</translation>
    </message>
    <message>
        <source>Rosette (vegetative expansion)</source>
        <translation>莲座期（营养扩展）</translation>
    </message>
    <message>
        <source>Cupping (head initiation)</source>
        <translation>结球开始</translation>
    </message>
    <message>
        <source>Head fill (sizing)</source>
        <translation>结球充实（膨大）</translation>
    </message>
    <message>
        <source>Harvest ready (mature)</source>
        <translation>可采收（成熟）</translation>
    </message>
    <message>
        <source>Over-mature (splitting)</source>
        <translation>过熟（裂球）</translation>
    </message>
    <message>
        <source>Emergence (VE)</source>
        <translation>出苗 (VE)</translation>
    </message>
    <message>
        <source>Early vegetative (V1-V3)</source>
        <translation>营养生长前期 (V1-V3)</translation>
    </message>
    <message>
        <source>Mid-Vegetative (V4-V6)</source>
        <translation>营养生长中期 (V4-V6)</translation>
    </message>
    <message>
        <source>Late vegetative / canopy closure (V7 to pre-VT)</source>
        <translation>营养生长后期 / 封垄 (V7 至 VT 前)</translation>
    </message>
    <message>
        <source>Tasseling &amp; Silking (VT-R1)</source>
        <translation>抽雄吐丝 (VT-R1)</translation>
    </message>
    <message>
        <source>Grain fill (R2-R5)</source>
        <translation>灌浆 (R2-R5)</translation>
    </message>
    <message>
        <source>Maturity / senescence (R6)</source>
        <translation>成熟 / 衰老 (R6)</translation>
    </message>
    <message>
        <source>Establishment (VC-V4)</source>
        <translation>定植 (VC-V4)</translation>
    </message>
    <message>
        <source>Vegetative / squaring (V5 to pre-bloom)</source>
        <translation>营养生长 / 现蕾 (V5 至开花前)</translation>
    </message>
    <message>
        <source>Boll development (cutout)</source>
        <translation>铃发育（打顶期）</translation>
    </message>
    <message>
        <source>Open boll (maturation)</source>
        <translation>吐絮（成熟）</translation>
    </message>
    <message>
        <source>Harvest ready (defoliated)</source>
        <translation>可采收（已脱叶）</translation>
    </message>
    <message>
        <source>Emergence (stage 1)</source>
        <translation>出苗（阶段 1）</translation>
    </message>
    <message>
        <source>Vegetative growth (stage 2)</source>
        <translation>营养生长（阶段 2）</translation>
    </message>
    <message>
        <source>Canopy closure (stage 3)</source>
        <translation>封垄（阶段 3）</translation>
    </message>
    <message>
        <source>Flowering (optional)</source>
        <translation>开花（可选）</translation>
    </message>
    <message>
        <source>Canopy maintenance / tuber bulk (stage 4)</source>
        <translation>茎叶维持 / 块茎膨大（阶段 4）</translation>
    </message>
    <message>
        <source>Senescence (stage 5)</source>
        <translation>衰老（阶段 5）</translation>
    </message>
    <message>
        <source>Vine kill / desiccation</source>
        <translation>杀秧 / 干燥</translation>
    </message>
    <message>
        <source>Emergence (cotyledon)</source>
        <translation>出苗（子叶）</translation>
    </message>
    <message>
        <source>Establishment (rosette)</source>
        <translation>定植（莲座）</translation>
    </message>
    <message>
        <source>Vine run (lateral growth)</source>
        <translation>蔓延伸（侧向生长）</translation>
    </message>
    <message>
        <source>Fruit development (canopy max)</source>
        <translation>果实发育（茎叶最盛）</translation>
    </message>
    <message>
        <source>Senescence (canopy die-back)</source>
        <translation>衰老（茎叶枯萎）</translation>
    </message>
    <message>
        <source>Maturation (color change)</source>
        <translation>成熟（转色）</translation>
    </message>
    <message>
        <source>Establishment (VC-V2)</source>
        <translation>定植 (VC-V2)</translation>
    </message>
    <message>
        <source>Vegetative growth (V3 to pre-bloom)</source>
        <translation>营养生长 (V3 至开花前)</translation>
    </message>
    <message>
        <source>Flowering (R1-R2)</source>
        <translation>开花 (R1-R2)</translation>
    </message>
    <message>
        <source>Pod development (R3-R6)</source>
        <translation>结荚 (R3-R6)</translation>
    </message>
    <message>
        <source>Maturation / senescence (R7)</source>
        <translation>成熟 / 衰老 (R7)</translation>
    </message>
    <message>
        <source>Harvest ready (R8)</source>
        <translation>可采收 (R8)</translation>
    </message>
    <message>
        <source>Establishment (seedling)</source>
        <translation>定植（幼苗）</translation>
    </message>
    <message>
        <source>Rapid growth (row cover)</source>
        <translation>快速生长（覆行）</translation>
    </message>
    <message>
        <source>Canopy closure (V10+)</source>
        <translation>封垄 (V10+)</translation>
    </message>
    <message>
        <source>Sugar accumulation (maintenance)</source>
        <translation>糖分积累（维持）</translation>
    </message>
    <message>
        <source>Senescence / pre-harvest</source>
        <translation>衰老 / 收获前</translation>
    </message>
    <message>
        <source>Harvest (topped)</source>
        <translation>采收（切顶）</translation>
    </message>
    <message>
        <source>Emergence (sprouting)</source>
        <translation>出苗（萌发）</translation>
    </message>
    <message>
        <source>Tillering (canopy establishment)</source>
        <translation>分蘖（群体建立）</translation>
    </message>
    <message>
        <source>Grand growth (stem elongation)</source>
        <translation>旺盛生长（茎伸长）</translation>
    </message>
    <message>
        <source>Flowering (tasseling)</source>
        <translation>开花（抽穗）</translation>
    </message>
    <message>
        <source>Lodging (structural change)</source>
        <translation>倒伏（结构变化）</translation>
    </message>
    <message>
        <source>Harvest ready (burnt/desiccated)</source>
        <translation>可采收（焚烧/干燥）</translation>
    </message>
    <message>
        <source>Establishment (VC-V6)</source>
        <translation>定植 (VC-V6)</translation>
    </message>
    <message>
        <source>Vegetative growth (V8 to pre-bud)</source>
        <translation>营养生长 (V8 至现蕾前)</translation>
    </message>
    <message>
        <source>Budding / star stage (R1-R3)</source>
        <translation>现蕾 / 星形期 (R1-R3)</translation>
    </message>
    <message>
        <source>Flowering (R4-R5)</source>
        <translation>开花 (R4-R5)</translation>
    </message>
    <message>
        <source>Maturation / senescence (R6-R8)</source>
        <translation>成熟 / 衰老 (R6-R8)</translation>
    </message>
    <message>
        <source>Harvest ready (R9)</source>
        <translation>可采收 (R9)</translation>
    </message>
    <message>
        <source>Transplanting / recovery</source>
        <translation>移栽 / 还苗</translation>
    </message>
    <message>
        <source>Rosette (early vegetative)</source>
        <translation>莲座期（营养生长前期）</translation>
    </message>
    <message>
        <source>Rapid growth / canopy fill</source>
        <translation>快速生长 / 封行</translation>
    </message>
    <message>
        <source>Buttoning (bud formation)</source>
        <translation>现蕾（花蕾形成）</translation>
    </message>
    <message>
        <source>Flowering (late/missed)</source>
        <translation>开花（晚期/遗漏）</translation>
    </message>
    <message>
        <source>Topped (post-flower removal)</source>
        <translation>打顶（去除花后）</translation>
    </message>
    <message>
        <source>Ripening (maturation)</source>
        <translation>成熟</translation>
    </message>
    <message>
        <source>Harvest (priming/cut)</source>
        <translation>采收（采叶/砍收）</translation>
    </message>
    <message>
        <source>Vegetative growth (canopy fill)</source>
        <translation>营养生长（封行）</translation>
    </message>
    <message>
        <source>Green fruit (development)</source>
        <translation>青果（发育）</translation>
    </message>
    <message>
        <source>Breaker Stage (color break)</source>
        <translation>转色期（着色）</translation>
    </message>
    <message>
        <source>Red ripe (maturation)</source>
        <translation>红熟（成熟）</translation>
    </message>
    <message>
        <source>Harvest ready (vine senescence)</source>
        <translation>可采收（植株衰老）</translation>
    </message>
    <message>
        <source>Canopy closure (vegetative max)</source>
        <translation>封垄（营养生长最盛）</translation>
    </message>
    <message>
        <source>Flowering / heading</source>
        <translation>开花 / 抽穗</translation>
    </message>
    <message>
        <source>Fruit / grain filling</source>
        <translation>果实 / 籽粒充实</translation>
    </message>
    <message>
        <source>Maturation (senescence)</source>
        <translation>成熟（衰老）</translation>
    </message>
    <message>
        <source>Small grains</source>
        <translation>麦类</translation>
    </message>
    <message>
        <source>Barley</source>
        <translation>大麦</translation>
    </message>
    <message>
        <source>Oats</source>
        <translation>燕麦</translation>
    </message>
    <message>
        <source>Rice</source>
        <translation>水稻</translation>
    </message>
    <message>
        <source>Rye</source>
        <translation>黑麦</translation>
    </message>
    <message>
        <source>Wheat</source>
        <translation>小麦</translation>
    </message>
    <message>
        <source>Emergence (seedling)</source>
        <translation>出苗（幼苗）</translation>
    </message>
    <message>
        <source>Tillering (vegetative)</source>
        <translation>分蘖（营养生长）</translation>
    </message>
    <message>
        <source>Stem elongation</source>
        <translation>拔节</translation>
    </message>
    <message>
        <source>Heading (awn peep)</source>
        <translation>抽穗（露芒）</translation>
    </message>
    <message>
        <source>Grain fill (upright)</source>
        <translation>灌浆（直立）</translation>
    </message>
    <message>
        <source>Maturation (nodding)</source>
        <translation>成熟（穗下垂）</translation>
    </message>
    <message>
        <source>Heading (panicle)</source>
        <translation>抽穗（圆锥花序）</translation>
    </message>
    <message>
        <source>Grain fill (green)</source>
        <translation>灌浆（绿色）</translation>
    </message>
    <message>
        <source>Maturation (whitening)</source>
        <translation>成熟（变白）</translation>
    </message>
    <message>
        <source>Transplanting / emergence</source>
        <translation>移栽 / 出苗</translation>
    </message>
    <message>
        <source>Stem elongation (green mass)</source>
        <translation>拔节（绿色茎叶）</translation>
    </message>
    <message>
        <source>Heading (panicle exertion)</source>
        <translation>抽穗（穗伸出）</translation>
    </message>
    <message>
        <source>Grain fill (drooping)</source>
        <translation>灌浆（下垂）</translation>
    </message>
    <message>
        <source>Maturation (golden)</source>
        <translation>成熟（金黄）</translation>
    </message>
    <message>
        <source>Emergence</source>
        <translation>出苗</translation>
    </message>
    <message>
        <source>Tillering</source>
        <translation>分蘖</translation>
    </message>
    <message>
        <source>Stem elongation (tall)</source>
        <translation>拔节（高）</translation>
    </message>
    <message>
        <source>Heading (blue-green)</source>
        <translation>抽穗（蓝绿色）</translation>
    </message>
    <message>
        <source>Flowering (pollen haze)</source>
        <translation>开花（散粉）</translation>
    </message>
    <message>
        <source>Maturation</source>
        <translation>成熟</translation>
    </message>
    <message>
        <source>Tillering (canopy expansion)</source>
        <translation>分蘖（群体扩展）</translation>
    </message>
    <message>
        <source>Stem elongation (jointing)</source>
        <translation>拔节（节间伸长）</translation>
    </message>
    <message>
        <source>Heading (spike emergence)</source>
        <translation>抽穗（穗伸出）</translation>
    </message>
    <message>
        <source>Flowering (anthesis)</source>
        <translation>开花（扬花）</translation>
    </message>
    <message>
        <source>Heading (head emergence)</source>
        <translation>抽穗（穗伸出）</translation>
    </message>
    <message>
        <source>Grain filling (green)</source>
        <translation>灌浆（绿色）</translation>
    </message>
    <message>
        <source>Vineyards &amp; plantations</source>
        <translation>葡萄园和种植园</translation>
    </message>
    <message>
        <source>Christmas Trees</source>
        <translation>圣诞树</translation>
    </message>
    <message>
        <source>Coffee</source>
        <translation>咖啡</translation>
    </message>
    <message>
        <source>Grapes</source>
        <translation>葡萄</translation>
    </message>
    <message>
        <source>Oil Palms</source>
        <translation>油棕</translation>
    </message>
    <message>
        <source>Seedling / establishment</source>
        <translation>苗木 / 定植</translation>
    </message>
    <message>
        <source>Freshly sheared (shaped)</source>
        <translation>刚修剪（整形）</translation>
    </message>
    <message>
        <source>Market ready (harvest)</source>
        <translation>可上市（采收）</translation>
    </message>
    <message>
        <source>Stumps (post-harvest)</source>
        <translation>树桩（采后）</translation>
    </message>
    <message>
        <source>Dormancy / dry season</source>
        <translation>休眠 / 旱季</translation>
    </message>
    <message>
        <source>Flowering (blossom)</source>
        <translation>开花（花期）</translation>
    </message>
    <message>
        <source>Green cherry (fruit fill)</source>
        <translation>青果（果实充实）</translation>
    </message>
    <message>
        <source>Ripening (color change)</source>
        <translation>成熟（转色）</translation>
    </message>
    <message>
        <source>Harvest ready (cherry red)</source>
        <translation>可采收（红果）</translation>
    </message>
    <message>
        <source>Post-Harvest (strip picked)</source>
        <translation>采后（一次性采摘）</translation>
    </message>
    <message>
        <source>Dormancy (winter pruning)</source>
        <translation>休眠期（冬季修剪）</translation>
    </message>
    <message>
        <source>Bud break / early shoot</source>
        <translation>萌芽 / 早期新梢</translation>
    </message>
    <message>
        <source>Canopy development (vegetative)</source>
        <translation>叶幕发育（营养生长）</translation>
    </message>
    <message>
        <source>Harvest ready (sugar ripeness)</source>
        <translation>可采收（糖度成熟）</translation>
    </message>
    <message>
        <source>Post-harvest (leaf fall)</source>
        <translation>采后（落叶）</translation>
    </message>
    <message>
        <source>Immature (0-3 years)</source>
        <translation>幼龄（0-3 年）</translation>
    </message>
    <message>
        <source>Young mature (scouting)</source>
        <translation>初果期（巡查）</translation>
    </message>
    <message>
        <source>Prime mature (peak yield)</source>
        <translation>盛果期（产量最高）</translation>
    </message>
    <message>
        <source>Ripening (orange bunch)</source>
        <translation>成熟（橙色果串）</translation>
    </message>
    <message>
        <source>Old stand (replanting due)</source>
        <translation>老龄园（需更新）</translation>
    </message>
    <message>
        <source>Dormancy / maintenance</source>
        <translation>休眠 / 养护</translation>
    </message>
    <message>
        <source>Bud break / flush</source>
        <translation>萌芽 / 新梢</translation>
    </message>
    <message>
        <source>Early vegetative</source>
        <translation>营养生长前期</translation>
    </message>
    <message>
        <source>Mid vegetative</source>
        <translation>营养生长中期</translation>
    </message>
    <message>
        <source>Pre-flowering</source>
        <translation>开花前</translation>
    </message>
    <message>
        <source>Flowering</source>
        <translation>开花</translation>
    </message>
    <message>
        <source>Fruit / boll / tuber set</source>
        <translation>坐果 / 结铃 / 结薯</translation>
    </message>
    <message>
        <source>Bulking / fill</source>
        <translation>膨大 / 充实</translation>
    </message>
</context>
<context>
    <name>exportAnnotationsPdfPages</name>
    <message>
        <source>Point</source>
        <translation>点</translation>
    </message>
    <message>
        <source>Points</source>
        <translation>点</translation>
    </message>
    <message>
        <source>Line</source>
        <translation>线</translation>
    </message>
</context>
<context>
    <name>exportHelpers</name>
    <message>
        <source>Export finished: the files are in %1</source>
        <translation>导出完成：文件位于 %1</translation>
    </message>
</context>
<context>
    <name>exportLayersPdf</name>
    <message>
        <source>Attachment to %1</source>
        <translation>%1 的附件</translation>
    </message>
</context>
<context>
    <name>ImageLayerPdfPages</name>
    <message>
        <source>Orthomosaic</source>
        <translation>正射影像图</translation>
    </message>
    <message>
        <source>Index</source>
        <translation>指数</translation>
    </message>
    <message>
        <source>Surface model</source>
        <translation>表面模型</translation>
    </message>
    <message>
        <source>Layer details</source>
        <translation>图层详情</translation>
    </message>
    <message>
        <source>Center</source>
        <translation>中心</translation>
    </message>
    <message>
        <source>Bands</source>
        <translation>波段</translation>
    </message>
    <message>
        <source>Visualization</source>
        <translation>可视化</translation>
    </message>
    <message>
        <source>Visualization settings</source>
        <translation>可视化设置</translation>
    </message>
    <message>
        <source>Histogram equalization</source>
        <translation>直方图均衡化</translation>
    </message>
    <message>
        <source>On</source>
        <translation>开</translation>
    </message>
    <message>
        <source>Off</source>
        <translation>关</translation>
    </message>
    <message>
        <source>Selected minimum value</source>
        <translation>所选最小值</translation>
    </message>
    <message>
        <source>Selected maximum value</source>
        <translation>所选最大值</translation>
    </message>
    <message>
        <source>Values out of range</source>
        <translation>超出范围的值</translation>
    </message>
    <message>
        <source>Solid</source>
        <translation>实心</translation>
    </message>
    <message>
        <source>Transparent</source>
        <translation>透明</translation>
    </message>
    <message>
        <source>Statistics</source>
        <translation>统计</translation>
    </message>
    <message>
        <source>Layer area</source>
        <translation>图层面积</translation>
    </message>
    <message>
        <source>Height SD</source>
        <translation>高度标准差</translation>
    </message>
    <message>
        <source>Mean height (visible)</source>
        <translation>平均高度（可见区域）</translation>
    </message>
    <message>
        <source>Height SD (visible)</source>
        <translation>高度标准差（可见区域）</translation>
    </message>
    <message>
        <source>Index SD</source>
        <translation>指数标准差</translation>
    </message>
    <message>
        <source>Mean index (visible)</source>
        <translation>平均指数（可见区域）</translation>
    </message>
    <message>
        <source>Index SD (visible)</source>
        <translation>指数标准差（可见区域）</translation>
    </message>
</context>
<context>
    <name>TOpsLayerPdfPages</name>
    <message>
        <source>Targeted operation and prescription</source>
        <translation>精准作业和处方图</translation>
    </message>
    <message>
        <source>Prescription table</source>
        <translation>处方表</translation>
    </message>
    <message>
        <source>Zone</source>
        <translation>分区</translation>
    </message>
    <message>
        <source>Rate</source>
        <translation>施用量</translation>
    </message>
    <message>
        <source>Amount</source>
        <translation>用量</translation>
    </message>
    <message>
        <source>Deviation</source>
        <translation>偏差</translation>
    </message>
    <message>
        <source>Coverage</source>
        <translation>覆盖率</translation>
    </message>
    <message>
        <source>Total:</source>
        <translation>总计：</translation>
    </message>
    <message>
        <source>Applied area</source>
        <translation>作业面积</translation>
    </message>
    <message>
        <source>Mean rate (applied area)</source>
        <translation>平均施用量（作业面积）</translation>
    </message>
</context>
<context>
    <name>exportUI::utils::ExportPathResolver</name>
    <message>
        <source>The folder %1 does not exist.</source>
        <translation>文件夹 %1 不存在。</translation>
    </message>
    <message>
        <source>%1 is a folder: type a file name.</source>
        <translation>%1 是文件夹：请输入文件名。</translation>
    </message>
    <message>
        <source>A file name cannot start with a dot.</source>
        <translation>文件名不能以点开头。</translation>
    </message>
    <message>
        <source>Type a name for the new folder.</source>
        <translation>请输入新文件夹的名称。</translation>
    </message>
    <message>
        <source>A folder name cannot hold / or \ or be . or ..</source>
        <translation>文件夹名称不能包含 / 或 \，也不能是 . 或 ..</translation>
    </message>
    <message>
        <source>%1 is a file.</source>
        <translation>%1 是文件。</translation>
    </message>
    <message>
        <source>The folder %1 could not be created.</source>
        <translation>无法创建文件夹 %1。</translation>
    </message>
</context>
<context>
    <name>exports::SnapshotLabelSizeModel</name>
    <message>
        <source>Small (%1 px high)</source>
        <translation>小（高 %1 px）</translation>
    </message>
    <message>
        <source>Large (%1 px high)</source>
        <translation>大（高 %1 px）</translation>
    </message>
    <message>
        <source>Very large (%1 px high)</source>
        <translation>特大（高 %1 px）</translation>
    </message>
</context>
<context>
    <name>fileService</name>
    <message>
        <source>Failed to delete file &apos;%1&apos;.</source>
        <translation>无法删除文件“%1”。</translation>
    </message>
    <message>
        <source>Failed to delete directory &apos;%1&apos;.</source>
        <translation>无法删除目录“%1”。</translation>
    </message>
    <message>
        <source>Failed to copy directory &apos;%1&apos;.</source>
        <translation>无法复制目录“%1”。</translation>
    </message>
    <message>
        <source>Failed to copy file &apos;%1&apos;.</source>
        <translation>无法复制文件“%1”。</translation>
    </message>
    <message>
        <source>Failed to copy as file &apos;%1&apos; already exists.</source>
        <translation>由于文件“%1”已存在，复制失败。</translation>
    </message>
    <message>
        <source>Failed to write file &apos;%1&apos;.</source>
        <translation>无法写入文件“%1”。</translation>
    </message>
    <message>
        <source>Cannot open file &apos;%1&apos;.</source>
        <translation>无法打开文件“%1”。</translation>
    </message>
    <message>
        <source>Failed to read file &apos;%1&apos;.</source>
        <translation>无法读取文件“%1”。</translation>
    </message>
</context>
<context>
    <name>helpers</name>
    <message>
        <source>Surface model</source>
        <translation>表面模型</translation>
    </message>
    <message>
        <source>Imported</source>
        <translation>已导入</translation>
    </message>
    <message>
        <source>Processed</source>
        <translation>已处理</translation>
    </message>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message>
        <source>Unknown</source>
        <translation>未知</translation>
    </message>
    <message>
        <source>about %1</source>
        <translation>约 %1</translation>
    </message>
</context>
<context>
    <name>helpers::colormode</name>
    <message>
        <source>Grayscale</source>
        <translation>灰度</translation>
    </message>
    <message>
        <source>Red-Green</source>
        <translation>红-绿</translation>
    </message>
    <message>
        <source>Glow</source>
        <translation>辉光</translation>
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
        <translation>信息不可用</translation>
    </message>
    <message>
        <source>Duration</source>
        <translation>时长</translation>
    </message>
    <message numerus="yes">
        <source>%n sec(s)</source>
        <translation>
            <numerusform>%n 秒</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n hour(s)</source>
        <translation>
            <numerusform>%n 小时</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>%n min(s)</source>
        <translation>
            <numerusform>%n 分钟</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>kwsatellite::models::OrdersModel</name>
    <message>
        <source>Order creation failed.</source>
        <translation>创建订单失败。</translation>
    </message>
    <message>
        <source>Order is initiated.</source>
        <translation>订单已发起。</translation>
    </message>
    <message>
        <source>Download to create layer &quot;%1&quot;.</source>
        <translation>下载以创建图层“%1”。</translation>
    </message>
    <message>
        <source>Layer &quot;%1&quot; was created.</source>
        <translation>图层“%1”已创建。</translation>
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
        <translation>%1 NDVI：%2 云量：%3%</translation>
    </message>
</context>
<context>
    <name>myjohndeere::entities::UploadLayer</name>
    <message>
        <source>No layer selected</source>
        <translation>未选择图层</translation>
    </message>
    <message>
        <source>Uploaded from Tillora.</source>
        <translation>从 Tillora 上传。</translation>
    </message>
</context>
<context>
    <name>myjohndeere::services::ItemUploadManager</name>
    <message>
        <source>Uploading…</source>
        <translation>正在上传…</translation>
    </message>
    <message>
        <source>Stop uploading</source>
        <translation>停止上传</translation>
    </message>
</context>
<context>
    <name>notificationWindowButtons</name>
    <message>
        <source>No</source>
        <translation>否</translation>
    </message>
    <message>
        <source>Yes to all</source>
        <translation>全部是</translation>
    </message>
    <message>
        <source>Yes</source>
        <translation>是</translation>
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
        <translation>未命名地图 %1</translation>
    </message>
    <message>
        <source>Unnamed project %1</source>
        <translation>未命名项目 %1</translation>
    </message>
    <message>
        <source>Loading project…</source>
        <translation>正在加载项目…</translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOBackend</name>
    <message>
        <source>Import errors</source>
        <translation>导入错误</translation>
    </message>
    <message>
        <source>The following projects encountered errors during import</source>
        <translation>以下项目在导入时出错</translation>
    </message>
    <message>
        <source>The following project files encountered errors during import</source>
        <translation>以下项目文件在导入时出错</translation>
    </message>
    <message>
        <source>Stop exporting</source>
        <translation>停止导出</translation>
    </message>
    <message>
        <source>Stop importing</source>
        <translation>停止导入</translation>
    </message>
    <message>
        <source>Export finished</source>
        <translation>导出完成</translation>
    </message>
    <message>
        <source>Export errors</source>
        <translation>导出错误</translation>
    </message>
    <message>
        <source>The following projects encountered errors during export</source>
        <translation>以下项目在导出时出错</translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOController</name>
    <message>
        <source>No projects selected</source>
        <translation>未选择项目</translation>
    </message>
    <message numerus="yes">
        <source>%1 of %n project(s) selected. Storage space required: ~%3</source>
        <translation>
            <numerusform>已选择 %1 个项目，共 %n 个。所需存储空间：约 %3</numerusform>
        </translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOControllerBase</name>
    <message>
        <source>Storage space available: %1</source>
        <translation>可用存储空间：%1</translation>
    </message>
</context>
<context>
    <name>projectsIO::ProjectsIOModel</name>
    <message>
        <source>Any</source>
        <translation>任意</translation>
    </message>
    <message>
        <source>Not set</source>
        <translation>未设置</translation>
    </message>
</context>
<context>
    <name>style::annotation::Annotation</name>
    <message>
        <source>Yellow</source>
        <translation>黄色</translation>
    </message>
    <message>
        <source>Blue</source>
        <translation>蓝色</translation>
    </message>
    <message>
        <source>Turquoise</source>
        <translation>青绿色</translation>
    </message>
    <message>
        <source>Purple</source>
        <translation>紫色</translation>
    </message>
    <message>
        <source>Red</source>
        <translation>红色</translation>
    </message>
    <message>
        <source>Orange</source>
        <translation>橙色</translation>
    </message>
    <message>
        <source>Magenta</source>
        <translation>品红</translation>
    </message>
    <message>
        <source>Fuchsia</source>
        <translation>紫红</translation>
    </message>
    <message>
        <source>Neon green</source>
        <translation>荧光绿</translation>
    </message>
    <message>
        <source>Bright green</source>
        <translation>亮绿色</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::BasemapLayerController</name>
    <message>
        <source>No street basemap is configured</source>
        <translation>未配置街道底图</translation>
    </message>
    <message>
        <source>No satellite basemap is configured</source>
        <translation>未配置卫星底图</translation>
    </message>
    <message>
        <source>%1: set %2 under [Deployment] in the settings file, or a custom basemap under Settings, Basemap.</source>
        <translation>%1：请在设置文件的 [Deployment] 中设置 %2，或在“设置”、“底图”中设置自定义底图。</translation>
    </message>
    <message>
        <source>The map shows no basemap to make a layer from: choose Satellite or Street under the map.</source>
        <translation>地图未显示可用于创建图层的底图：请在地图下方选择“卫星”或“街道”。</translation>
    </message>
    <message>
        <source>Satellite</source>
        <translation>卫星</translation>
    </message>
    <message>
        <source>map</source>
        <translation>地图</translation>
    </message>
    <message>
        <source>Street</source>
        <translation>街道</translation>
    </message>
    <message>
        <source>Basemap layer</source>
        <translation>底图图层</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::DashboardController</name>
    <message>
        <source>All projects</source>
        <translation>所有项目</translation>
    </message>
    <message>
        <source>Farms</source>
        <translation>农场</translation>
    </message>
    <message>
        <source>Clients</source>
        <translation>客户</translation>
    </message>
    <message>
        <source>Organizations</source>
        <translation>组织</translation>
    </message>
    <message>
        <source>Crop types</source>
        <translation>作物类型</translation>
    </message>
    <message>
        <source>Crop varieties</source>
        <translation>品种</translation>
    </message>
    <message>
        <source>Sort by modification date</source>
        <translation>按修改日期排序</translation>
    </message>
    <message>
        <source>Sort by name</source>
        <translation>按名称排序</translation>
    </message>
    <message>
        <source>(reversed)</source>
        <translation>（倒序）</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::DataPurchaseController</name>
    <message>
        <source>Standard (%1)</source>
        <translation>标准 (%1)</translation>
    </message>
    <message>
        <source>High resolution (%1)</source>
        <translation>高分辨率 (%1)</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::DuzuzUvoCropSelectionController</name>
    <message>
        <source>Select...</source>
        <translation>请选择…</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ExportTrimbleController</name>
    <message>
        <source>Point</source>
        <translation>点</translation>
    </message>
    <message>
        <source>Getting intersecting items…</source>
        <translation>正在获取相交的项目…</translation>
    </message>
    <message>
        <source>Prepare selected items…</source>
        <translation>正在准备所选项目…</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ImportImagesController</name>
    <message>
        <source>TIFF images</source>
        <translation>TIFF 影像</translation>
    </message>
    <message>
        <source>JPEG images</source>
        <translation>JPEG 图像</translation>
    </message>
    <message>
        <source>TIFF and JPG images</source>
        <translation>TIFF 和 JPG 影像</translation>
    </message>
    <message>
        <source>TIFF image</source>
        <translation>TIFF 影像</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ProcessingOptionsController</name>
    <message>
        <source>about %1</source>
        <translation>约 %1</translation>
    </message>
    <message>
        <source>unlimited</source>
        <translation>无限制</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::SatelliteController</name>
    <message>
        <source>No cloud is configured, so satellite imagery cannot be searched or bought here: set AccountHost under [Deployment] in the settings file, then sign in.</source>
        <translation>未配置云，因此无法在此搜索或购买卫星影像：请在设置文件的 [Deployment] 中设置 AccountHost，然后登录。</translation>
    </message>
    <message>
        <source>Compute convex hull and buffer…</source>
        <translation>正在计算凸包和缓冲区…</translation>
    </message>
    <message>
        <source>Compute convex hull…</source>
        <translation>正在计算凸包…</translation>
    </message>
    <message>
        <source>Generate buffer…</source>
        <translation>正在生成缓冲区…</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::ShareToCloudController</name>
    <message>
        <source>None</source>
        <translation>无</translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one hole. Holes are currently not supported by KWARELcloud and will be removed during upload.</source>
        <translation>
            <numerusform>所选标注至少包含一个孔洞。KWARELcloud 目前不支持孔洞，上传时将被移除。</numerusform>
        </translation>
    </message>
    <message>
        <source>At least one annotation was excluded because polygons with more than 1000 vertices are not yet supported by KWARELcloud.</source>
        <translation>由于 KWARELcloud 尚不支持顶点超过 1000 个的多边形，至少排除了一个标注。</translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one MultiShape. MultiShape annotations are not yet supported by KWARELcloud and will be split into single shapes during upload.</source>
        <translation>
            <numerusform>所选标注至少包含一个 MultiShape。KWARELcloud 尚不支持 MultiShape 标注，上传时将被拆分为单个形状。</numerusform>
        </translation>
    </message>
    <message numerus="yes">
        <source>The selected annotation(s) contain(s) at least one MultiShape with attachments. Attachments will only be applied to one of the resulting single shapes.</source>
        <translation>
            <numerusform>所选标注至少包含一个带附件的 MultiShape。附件只会应用于拆分后的其中一个单个形状。</numerusform>
        </translation>
    </message>
    <message>
        <source>KWARELcloud does not support multiple image attachments per annotation. Only the first image will be uploaded for one or more annotations.</source>
        <translation>KWARELcloud 不支持每个标注有多个图片附件。对于一个或多个标注，只会上传第一张图片。</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::SnapshotController</name>
    <message>
        <source>about %1</source>
        <translation>约 %1</translation>
    </message>
</context>
<context>
    <name>tellan::controllers::VadudOravurovOtherCropController</name>
    <message>
        <source>Sorry, currently the only supported crop types are:</source>
        <translation>抱歉，目前仅支持以下作物类型：</translation>
    </message>
</context>
<context>
    <name>tops::entities::EAVisionGenerator</name>
    <message>
        <source>This export needs exactly one field boundary.</source>
        <translation>此导出需要恰好一个地块边界。</translation>
    </message>
</context>
<context>
    <name>tops::entities::IsoxmlGenerator</name>
    <message>
        <source>The prescription rate %1 cannot be written to ISO-XML.</source>
        <translation>处方施用量 %1 无法写入 ISO-XML。</translation>
    </message>
    <message>
        <source>The operation has no field boundary to export.</source>
        <translation>作业没有可导出的地块边界。</translation>
    </message>
    <message>
        <source>The grid cannot be made with a cell size of %1 m.</source>
        <translation>无法以 %1 m 的网格单元尺寸创建网格。</translation>
    </message>
    <message>
        <source>The grid of %1 m cells is too large for ISO-XML.</source>
        <translation>%1 m 单元的网格对于 ISO-XML 来说过大。</translation>
    </message>
</context>
<context>
    <name>tops::entities::TOpsExportBase</name>
    <message>
        <source>This export needs a field boundary.</source>
        <translation>此导出需要一个地块边界。</translation>
    </message>
</context>
<context>
    <name>tops::services::CreateOperationBackend</name>
    <message>
        <source>Creating operation…</source>
        <translation>正在创建作业…</translation>
    </message>
    <message>
        <source>Creating operation layer…</source>
        <translation>正在创建作业图层…</translation>
    </message>
</context>
<context>
    <name>tops::services::TOpsExportService</name>
    <message>
        <source>The export could not create its temporary folder.</source>
        <translation>导出无法创建其临时文件夹。</translation>
    </message>
    <message>
        <source>This export type is not available.</source>
        <translation>此导出类型不可用。</translation>
    </message>
</context>
<context>
    <name>tops::helpers</name>
    <message>
        <source>Gallons</source>
        <translation>加仑</translation>
    </message>
    <message>
        <source>Liters</source>
        <translation>升</translation>
    </message>
    <message>
        <source>Pounds</source>
        <translation>磅</translation>
    </message>
    <message>
        <source>Kilograms</source>
        <translation>千克</translation>
    </message>
    <message>
        <source>Seeds</source>
        <translation>粒</translation>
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
        <translation>粒</translation>
    </message>
</context>
<context>
    <name>vadud_oravurov::services::VadudOravurovService</name>
    <message>
        <source>Getting supported crops…</source>
        <translation>正在获取支持的作物…</translation>
    </message>
    <message>
        <source>Generating report…</source>
        <translation>正在生成报告…</translation>
    </message>
</context>
</TS>
